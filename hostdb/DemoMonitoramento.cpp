#include "hostdb/DemoMonitoramento.h"

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "hostdb/DemoNotas.h"
#include "hostdb/Passwords.h"
#include "hostdb/Sql.h"
#include "platform/data/DBTables.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Scrambler.h"
#include "platform/rtl/SysUtils.h"

namespace hostdb {

namespace {

constexpr const char* kCnpj = "11444777000161";
constexpr const char* kPlaca = "IXT4B21";
constexpr int kMotorista = 101;

struct TCargaDemo {
  const char* status;  // nullptr: never sent
  const char* observacao;
  const char* viagem;  // Trafegus trip id, Apisul "<number>/<year>" (year added)
};

struct TRecursoDemo {
  const char* nome;
  const char* caminho;
};

struct TPlataformaDemo {
  int empresa;
  const char* razao;
  const char* layout;
  const char* coluna;  // the API column of the parameters
  int api;
  const char* nome;
  std::string url;
  std::vector<TRecursoDemo> recursos;
  std::vector<TCargaDemo> cargas;
};

std::string Local(int porta) {
  return "http://127.0.0.1:" + std::to_string(porta);
}

std::vector<TPlataformaDemo> Plataformas() {
  return {
      {kEmpresaTrafegus,
       "Frigorífico Vale do Taquari Ltda - Filial Teutônia",
       "T",
       "ID_API_CARGA_TRAFEGUS",
       81,
       "TRAFEGUS",
       Local(kPortaTrafegusDemo),
       {{"Authenticate", "/login"},
        {"BuscarVeiculo", "/veiculo/"},
        {"EnviarVeiculo", "/veiculo"},
        {"BuscarMotorista", "/motorista/"},
        {"EnviarMotorista", "/motorista"},
        {"BuscarAjudante", "/ajudante/"},
        {"EnviarAjudante", "/ajudante"},
        {"BuscarTransportador", "/transportador/"},
        {"EnviarTransportador", "/transportador"},
        {"InserirViagem", "/viagem"},
        {"AtualizarViagem", "/viagem/:id_viagem/status"},
        {"cancelarViagem", "/viagem/:id_viagem/cancelar"}},
       {{nullptr, "Trafegus: viagem a enviar", nullptr},
        {"1", "Trafegus: viagem agendada", "5101"},
        {"2", "Trafegus: viagem efetivada", "5102"},
        {"3", "Trafegus: viagem cancelada", "5103"}}},
      {kEmpresaPathFind,
       "Frigorífico Vale do Taquari Ltda - Filial Encantado",
       "P",
       "ID_API_CARGA_PATHFIND",
       82,
       "PATHFIND",
       Local(kPortaPathFindDemo),
       {{"Authenticate", "/login"},
        {"confirmarCarregamento", "/carregamento"},
        {"consultarliberacaoViagem", "/rotas/:idRoute/liberar/:idRoute"},
        {"liberarViagem", "/rotas/:idRoute/liberar/:idRoute"},
        {"consultaliberacaoViagem", "/rotas/:idRoute/liberacao"},
        {"reverterliberacaoViagem", "/rotas/:idRoute/reverter"}},
       {{nullptr, "PathFind: carregamento a confirmar", nullptr},
        {"1", "PathFind: carregamento confirmado", nullptr},
        {"2", "PathFind: viagem em liberação", nullptr},
        {"3", "PathFind: viagem liberada", nullptr}}},
      {kEmpresaApisul,
       "Frigorífico Vale do Taquari Ltda - Filial Arroio do Meio",
       "A",
       "ID_API_APISUL",
       83,
       "APISUL",
       Local(kPortaApisulDemo),
       {{"SMP", "/smp"}},
       {{nullptr, "Apisul: SMP a enviar", nullptr},
        {"7", "Apisul: SMP em processamento", "880001"},
        {"0", "Apisul: SMP cancelada", nullptr}}},
  };
}

// The number Apisul hands the shipper as its token.
std::string TokenApisul() {
  std::random_device r;
  return std::to_string(100000 + r() % 900000);
}

void Console(data::TDatabase& db, const TPlataformaDemo& p) {
  Exec(db,
       "INSERT INTO ZELTA_MAT.INTEGRACAO_API (ID_INTEGRACAO_API, NOME, URL, DOMINIO, USUARIO,"
       " SENHA, TOKEN) VALUES (:I, :N, :U, :D, :USU, :S, :T)",
       {{"I", p.api},
        {"N", std::string(p.nome)},
        {"U", p.url},
        {"D", *p.layout == 'P' ? rtl::Variant("OP-VT") : rtl::Variant()},
        {"USU", "valetaquari." + std::to_string(p.empresa)},
        {"S", rtl::StoredSecret(RandomPassword())},
        {"T", *p.layout == 'A' ? rtl::Variant(TokenApisul()) : rtl::Variant()}});
  int id = p.api * 100;
  for (const TRecursoDemo& r : p.recursos)
    Exec(db,
         "INSERT INTO ZELTA_MAT.INTEGRACAO_RECURSO (ID_INTEGRACAO_RECURSO, ID_INTEGRACAO_API,"
         " NOME_RECURSO, STORED_PROCEDURE) VALUES (:R, :I, :N, :C)",
         {{"R", id++}, {"I", p.api}, {"N", std::string(r.nome)}, {"C", std::string(r.caminho)}});
}

void Parametros(data::TDatabase& db, const TPlataformaDemo& p) {
  Exec(db,
       std::string("UPDATE ZELTA_VEN.PARAMETROS SET UTILIZA_MONITORAMENTO_VIAGEM = 1,"
                   " LAYOUT_INTEGRACAO = :L, CODIGO_PGR_PADRAO = :PGR,"
                   " CNPJ_EMBARCADOR_APISULLOG = :CNPJ, ") +
           p.coluna + " = :A WHERE CODIGO_EMPRESA = :E",
       {{"L", std::string(p.layout)},
        {"PGR", *p.layout == 'T' ? rtl::Variant("PGR-VT91") : rtl::Variant()},
        {"CNPJ", *p.layout == 'A' ? rtl::Variant(std::string(kCnpj)) : rtl::Variant()},
        {"A", p.api},
        {"E", p.empresa}});
}

}  // namespace

void CriaMonitoramentoDemo(data::TDatabase& db) {
  const rtl::TDateTime dia = rtl::DateOf(db.Now()) - kDiasMonitoramento;
  const std::string ano = rtl::FormatDateTime("yyyy", dia);
  const std::int64_t cliente =
      Scalar(db, "SELECT MIN(CODIGO_CLIENTE) FROM ZELTA_FIN.CLIENTE").AsInteger();
  const std::int64_t produto =
      Scalar(db, "SELECT MIN(SEQUENCIAL_PRODUTO) FROM ZELTA_VEN.PRODUTO").AsInteger();
  const std::int64_t veiculo =
      Scalar(db,
             "SELECT MIN(CODIGO_EQUIPAMENTO) FROM ZELTA_FRO.EQUIPAMENTO WHERE NUMERO_PLACA = :P",
             {{"P", std::string(kPlaca)}})
          .AsInteger();
  // Apisul reads the departure in the company's state's offset, the vehicle's tracker and the
  // kind of transport operation.
  Exec(db,
       "UPDATE ZELTA_MAT.ESTADO SET FUSO_HORARIO = '-03:00' WHERE UF = 'RS'"
       " AND FUSO_HORARIO IS NULL");
  Exec(db,
       "UPDATE ZELTA_FRO.EQUIPAMENTO SET RASTREADOR = NVL(RASTREADOR, 'OM-208877'),"
       " ID_FABRICANTE = NVL(ID_FABRICANTE, 4), ID_TIPO_COMUNICACAO = NVL(ID_TIPO_COMUNICACAO, 2)"
       " WHERE CODIGO_EQUIPAMENTO = :V",
       {{"V", veiculo}});
  const std::int64_t operacao =
      Scalar(db,
             "SELECT NVL(MAX(ID_TIPO_OPERACAO_TRANSP), 0) + 1 FROM ZELTA_VEN.TIPO_OPERACAO_TRANSP")
          .AsInteger();
  Exec(db,
       "INSERT INTO ZELTA_VEN.TIPO_OPERACAO_TRANSP (ID_TIPO_OPERACAO_TRANSP, DESCRICAO,"
       " CODIGO_INTEGRACAO_APISULLOG) VALUES (:I, 'DISTRIBUIÇÃO REFRIGERADA', 3)",
       {{"I", operacao}});

  int numero = 47000;
  for (const TPlataformaDemo& p : Plataformas()) {
    CriaEmpresaDemo(db, p.empresa, p.razao, "FRIG", numero);
    Exec(db,
         "UPDATE ZELTA_FIS.EMPRESA SET NOME_FANTASIA = 'VALE DO TAQUARI', ENDERECO ="
         " 'RUA JÚLIO DE CASTILHOS', NUMERO = '100', BAIRRO = 'CENTRO', CEP = '95900000'"
         " WHERE CODIGO_EMPRESA = :E",
         {{"E", p.empresa}});
    Parametros(db, p);
    Console(db, p);
    // No load names its plate's state (the vehicle row has it), so the demo's counts of loads
    // of other kinds hold.
    int hora = 6;
    for (const TCargaDemo& c : p.cargas) {
      ++numero;
      const std::int64_t carga = NextVal(db, "ZELTA_VEN.SQ_ROMANEIO");
      const rtl::TDateTime saida = dia + (hora++) / 24.0;
      rtl::Variant viagem, smp;
      if (c.viagem && *p.layout == 'T') viagem = std::string(c.viagem);
      if (c.viagem && *p.layout == 'A') smp = std::string(c.viagem) + "/" + ano;
      Exec(db,
           "INSERT INTO ZELTA_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA, DATA, DATA_SAIDA,"
           " HORARIO_SAIDA, SITUACAO, TRANSBORDO_CARGA, PLACA_VEICULO, UF_PLACA, CODIGO_VEICULO,"
           " CODIGO_MOTORISTA, NUMERO_LACRE, CODIGO_MODALIDADE_FRETE, LOCAL_EXPEDICAO, LIBERADO,"
           " EXPEDIDO, SEQUENCIAL_TRANSPORTADORA, OBSERVACOES, STATUS_MONITORAMENTO,"
           " ID_VIAGEM_TRAFEGUS, ID_INTEGRACAO_APISUL, ID_TIPO_OPERACAO_TRANSP,"
           " USUARIO_INCLUSAO, DATA_INCLUSAO)"
           " VALUES (:R, :E, :D, :D, :H, 'A', 0, :P, NULL, :V, :M, :L, 0, 'L', 1, 1, 1, :O, :S,"
           " :VIAGEM, :SMP, :OP, 'RSOUZA', :D)",
           {{"R", carga},
            {"E", p.empresa},
            {"D", saida},
            {"H", rtl::EncodeDate(1899, 12, 30) + (hora - 1) / 24.0},
            {"P", std::string(kPlaca)},
            {"V", veiculo},
            {"M", kMotorista},
            {"L", "LC-" + std::to_string(numero)},
            {"O", std::string(c.observacao)},
            {"S", c.status ? rtl::Variant(c.status) : rtl::Variant()},
            {"VIAGEM", viagem},
            {"SMP", smp},
            {"OP", operacao}});
      const std::int64_t pedido = NextVal(db, "ZELTA_VEN.SQ_PEDIDO");
      const std::string rota = "RT-" + std::to_string(numero);
      Exec(db,
           "INSERT INTO ZELTA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, NUMERO_PEDIDO,"
           " DATA_EMISSAO, CODIGO_CLIENTE, SITUACAO, SEQUENCIAL_CATEGORIA_PEDIDO,"
           " SEQUENCIAL_ROMANEIO, ID_ESPECIE_COBRANCA, EXPEDIDO, CODIGO_MODALIDADE_FRETE,"
           " VALOR_TOTAL, ORDEM_CARREGAMENTO, ROTA_MONITORAMENTO_ID, ROTA_MONITORAMENTO_POI)"
           " VALUES (:P, :E, :N, :D, :C, 'F', 2, :R, 2, 1, 0, 200, 1, :ROTA, :POI)",
           {{"P", pedido},
            {"E", p.empresa},
            {"N", numero},
            {"D", saida - 2},
            {"C", cliente},
            {"R", carga},
            {"ROTA", *p.layout == 'P' ? rtl::Variant(rota) : rtl::Variant()},
            {"POI",
             *p.layout == 'P' ? rtl::Variant("POI-" + std::to_string(cliente)) : rtl::Variant()}});
      Exec(db,
           "INSERT INTO ZELTA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO,"
           " SEQUENCIAL_PRODUTO, QUANTIDADE, QUANTIDADE_FATURAR, QUANTIDADE_EXPEDIDO,"
           " QUANTIDADE_PESO, MODO_EMBARQUE, EXPEDIDO, VALOR_UNITARIO, VALOR_TOTAL)"
           " VALUES (ZELTA_VEN.SQ_ITEM_PEDIDO.NEXTVAL, :P, :PROD, 10, 10, 10, 10, 'B', 1, 20, 200)",
           {{"P", pedido}, {"PROD", produto}});
      const std::int64_t nfe = NextVal(db, "ZELTA_NFE.SQ_NOTA_FISCAL");
      const std::int64_t nota = NextVal(db, "ZELTA_MAT.SQ_NOTA_SAIDA");
      Exec(db,
           "INSERT INTO ZELTA_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, SITUACAO, FORMA_EMISSAO,"
           " CODIGO_EMPRESA, SEQUENCIAL_NOTA, ESPECIE, SERIE, NUMERO_DOCUMENTO, CHAVE_ACESSO,"
           " VALOR_TOTAL) VALUES (:I, 'A', 1, :E, :NS, 'NF', '1', :N, :C, 200)",
           {{"I", nfe},
            {"E", p.empresa},
            {"NS", nota},
            {"N", numero},
            {"C", ChaveNFeDemo(kCnpj, numero, 1, saida)}});
      Exec(db,
           "INSERT INTO ZELTA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA, NOTA_SAIDA,"
           " SITUACAO, SEQUENCIAL_PEDIDO, ID_NOTA_FISCAL, CODIGO_CLIENTE,"
           " SEQUENCIAL_CATEGORIA_PEDIDO, SEQUENCIAL_ROMANEIO, ESPECIE, SERIE, DATA_EMISSAO,"
           " DATA_SAIDA, VALOR_TOTAL, ORIGEM)"
           " VALUES (:I, :E, :N, 'I', :P, :NFE, :C, 2, :R, 'NF', '1', :D, :D, 200, 'A')",
           {{"I", nota},
            {"E", p.empresa},
            {"N", numero},
            {"P", pedido},
            {"NFE", nfe},
            {"C", cliente},
            {"R", carga},
            {"D", saida}});
    }
  }
}

}  // namespace hostdb
