#include "hostdb/demo/billing/DemoMonitoramento.h"

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "hostdb/demo/billing/DemoNotas.h"
#include "hostdb/standins/Passwords.h"
#include "hostdb/standins/Sql.h"
#include "platform/data/DBTables.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Scrambler.h"
#include "platform/rtl/SysUtils.h"

namespace hostdb {

namespace {

constexpr const char* kPlaca = "IXT4B21";
constexpr int kMotorista = 101;

struct TCargaDemo {
  const char* status;      // nullptr: never sent
  const char* observacao;  // the clerk's remark for the trip, sent to the platforms as it is
  const char* viagem;      // Trafegus trip id, Apisul "<number>/<year>" (year added)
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
       {{nullptr, "Carga refrigerada: manter entre 0 e 4 °C", nullptr},
        {"1", "Descarga paletizada, agendar com o recebimento", "5101"},
        {"2", "Conferir o lacre na chegada", "5102"},
        {"3", "Motorista retorna com as caixas vazias", "5103"}}},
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
       {{nullptr, "Entregar pela manhã, portão lateral", nullptr},
        {"1", "Cliente pede a nota impressa na entrega", nullptr},
        {"2", "Carga refrigerada: manter entre 0 e 4 °C", nullptr},
        {"3", "Descarga por conta do cliente", nullptr}}},
      {kEmpresaApisul,
       "Frigorífico Vale do Taquari Ltda - Filial Arroio do Meio",
       "A",
       "ID_API_APISUL",
       83,
       "APISUL",
       Local(kPortaApisulDemo),
       {{"SMP", "/smp"}},
       {{nullptr, "Rota pela BR-386, paradas só em posto credenciado", nullptr},
        {"7", "Pernoite do motorista em Lajeado", "880001"},
        {"0", "Carga refrigerada: manter entre 0 e 4 °C", nullptr}}},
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
        {"T", *p.layout == 'A' ? rtl::Variant(rtl::StoredSecret(TokenApisul())) : rtl::Variant()}});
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
        {"CNPJ", *p.layout == 'A' ? rtl::Variant(CnpjEmpresaDemo(p.empresa)) : rtl::Variant()},
        {"A", p.api},
        {"E", p.empresa}});
}

// The order's authorised NF-e and its invoice on the load.
struct TNotaCargaDemo {
  int empresa;
  int numero;
  std::int64_t pedido, cliente, carga;
  rtl::TDateTime saida;
  double valor;
  rtl::Variant pesoBruto, pesoLiquido, volumes;  // null unless given
};

// The NF-e's id.
std::int64_t NotaAutorizadaDemo(data::TDatabase& db, const TNotaCargaDemo& n) {
  const std::int64_t nfe = NextVal(db, "ZELTA_NFE.SQ_NOTA_FISCAL");
  const std::int64_t nota = NextVal(db, "ZELTA_MAT.SQ_NOTA_SAIDA");
  Exec(db,
       "INSERT INTO ZELTA_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, SITUACAO, FORMA_EMISSAO,"
       " CODIGO_EMPRESA, SEQUENCIAL_NOTA, ESPECIE, SERIE, NUMERO_DOCUMENTO, CHAVE_ACESSO,"
       " VALOR_TOTAL) VALUES (:I, 'A', 1, :E, :NS, 'NF', '1', :N, :C, :V)",
       {{"I", nfe},
        {"E", n.empresa},
        {"NS", nota},
        {"N", n.numero},
        {"C", ChaveNFeDemo(CnpjEmpresaDemo(n.empresa), n.numero, 1, n.saida)},
        {"V", n.valor}});
  Exec(db,
       "INSERT INTO ZELTA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA, NOTA_SAIDA,"
       " SITUACAO, SEQUENCIAL_PEDIDO, ID_NOTA_FISCAL, CODIGO_CLIENTE,"
       " SEQUENCIAL_CATEGORIA_PEDIDO, SEQUENCIAL_ROMANEIO, ESPECIE, SERIE, DATA_EMISSAO,"
       " DATA_SAIDA, VALOR_TOTAL, PESO_BRUTO, PESO_LIQUIDO, QUANTIDADE_VOLUMES, ORIGEM)"
       " VALUES (:I, :E, :N, 'I', :P, :NFE, :C, 2, :R, 'NF', '1', :D, :D, :V, :PB, :PL, :VOL,"
       " 'A')",
       {{"I", nota},
        {"E", n.empresa},
        {"N", n.numero},
        {"P", n.pedido},
        {"NFE", nfe},
        {"C", n.cliente},
        {"R", n.carga},
        {"D", n.saida},
        {"V", n.valor},
        {"PB", n.pesoBruto},
        {"PL", n.pesoLiquido},
        {"VOL", n.volumes}});
  CompletaNotaDoPedidoDemo(db, nota);
  return nfe;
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
      NotaAutorizadaDemo(db, {p.empresa, numero, pedido, cliente, carga, saida, 200, {}, {}, {}});
    }
  }
}

void CriaRavexDemo(data::TDatabase& db) {
  const int empresa = kEmpresaRavex;
  const int api = 84;
  const rtl::TDateTime dia = rtl::DateOf(db.Now()) - kDiasMonitoramento;
  const std::int64_t produto =
      Scalar(db, "SELECT MIN(SEQUENCIAL_PRODUTO) FROM ZELTA_VEN.PRODUTO").AsInteger();
  const std::int64_t veiculo =
      Scalar(db,
             "SELECT MIN(CODIGO_EQUIPAMENTO) FROM ZELTA_FRO.EQUIPAMENTO WHERE NUMERO_PLACA = :P",
             {{"P", std::string(kPlaca)}})
          .AsInteger();
  // The first two clients, as the other branches use them; the planner's orders need their
  // client's type.
  std::vector<std::int64_t> clientes;
  {
    data::TQuery q(&db);
    q.SetSQLText("SELECT CODIGO_CLIENTE FROM ZELTA_FIN.CLIENTE ORDER BY CODIGO_CLIENTE");
    q.Open();
    for (; !q.Eof() && clientes.size() < 2; q.Next())
      clientes.push_back(q.FieldByName("CODIGO_CLIENTE")->AsInteger());
  }
  if (clientes.empty()) return;
  if (clientes.size() < 2) clientes.push_back(clientes[0]);
  Exec(db,
       "INSERT INTO ZELTA_FIN.TIPO_CLIENTE (SEQUENCIAL_TIPO_CLIENTE, DESCRICAO)"
       " VALUES (940, 'SUPERMERCADO')");
  for (std::int64_t c : clientes)
    Exec(db,
         "UPDATE ZELTA_FIN.CLIENTE SET SEQUENCIAL_TIPO_CLIENTE = 940"
         " WHERE CODIGO_CLIENTE = :C AND SEQUENCIAL_TIPO_CLIENTE IS NULL",
         {{"C", c}});

  int numero = 47100;
  CriaEmpresaDemo(db, empresa, "Frigorífico Vale do Taquari Ltda - Filial Estrela", "FRIG",
                  numero);
  Exec(db,
       "UPDATE ZELTA_FIS.EMPRESA SET NOME_FANTASIA = 'VALE DO TAQUARI', ENDERECO ="
       " 'RUA JÚLIO DE CASTILHOS', NUMERO = '100', BAIRRO = 'CENTRO', CEP = '95900000'"
       " WHERE CODIGO_EMPRESA = :E",
       {{"E", empresa}});
  Exec(db,
       "UPDATE ZELTA_VEN.PARAMETROS SET UTILIZA_MONITORAMENTO_VIAGEM = 1, LAYOUT_INTEGRACAO = 'X',"
       " ID_API_RAVEX = :A, ID_EMPRESA_RAVEX = 'UN-ESTRELA', ID_EMBARCADOR_RAVEX = 'EMB-VT'"
       " WHERE CODIGO_EMPRESA = :E",
       {{"A", api}, {"E", empresa}});
  TPlataformaDemo ravex{
      empresa,
      "",
      "X",
      "ID_API_RAVEX",
      api,
      "RAVEX",
      Local(kPortaRavexDemo),
      {{"Authenticate", "/login"},
       {"localizarViagemFaturadaIdentificador", "/viagens/identificador/"},
       {"enviarViagemFaturada", "/viagens"},
       {"localizarEntrega",
        "/viagens/:id_viagem_monitoramento/entregas/:id_integracao_ravex_pedido"},
       {"enviarEntregas", "/viagens/:id_viagem_monitoramento/entregas"},
       {"enviarNotasFiscais",
        "/viagens/:id_viagem_monitoramento/entregas/:id_entrega_monitoramento/notas"},
       {"enviarItensNotasFiscais",
        "/viagens/:id_viagem_monitoramento/entregas/:id_entrega_monitoramento/notas/"
        ":id_integracao_monitoramento_nota/itens"},
       {"cancelarViagemFaturada", "/viagens/:id_viagem_monitoramento/cancelar"},
       {"enviarTipoVeiculo", "/tiposveiculo"},
       {"localizarTransportadora", "/transportadoras/"},
       {"enviarVeiculo", "/veiculos"},
       {"obterRotas", "/rotas?"},
       {"obterItensRota", "/rotas/:id_rota/itens"},
       {"cancelarRota", "/rotas/:roteiro_integracao_ravex/cancelar"},
       {"cancelarPedido", "/rotas/:roteiro_integracao_ravex/pedidos/cancelar"},
       {"enviarGrupoReferencia", "/gruposreferencia"},
       {"obterEstado", "/estados?sigla=:sigla&pais=:pais"},
       {"obterCidade", "/estados/:estadoId/cidades?nome=:nome"},
       {"enviarPontoReferencia", "/pontosreferencia"},
       {"enviarProdutos", "/produtos"},
       {"enviarPedido", "/pedidos"},
       {"enviarItensPedido", "/pedidos/:id_pedido/itens"}},
      {}};
  Console(db, ravex);

  const std::int64_t carga = NextVal(db, "ZELTA_VEN.SQ_ROMANEIO");
  const rtl::TDateTime saida = dia + 7 / 24.0;
  Exec(db,
       "INSERT INTO ZELTA_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA, DATA, DATA_SAIDA,"
       " HORARIO_SAIDA, SITUACAO, TRANSBORDO_CARGA, PLACA_VEICULO, CODIGO_VEICULO,"
       " CODIGO_MOTORISTA, NUMERO_LACRE, CODIGO_MODALIDADE_FRETE, LOCAL_EXPEDICAO, LIBERADO,"
       " EXPEDIDO, SEQUENCIAL_TRANSPORTADORA, OBSERVACOES, KM_FINAL, USUARIO_INCLUSAO,"
       " DATA_INCLUSAO) VALUES (:R, :E, :D, :D, :H, 'A', 0, :P, :V, :M, :L, 0, 'L', 1, 1, 1,"
       " 'Entrega com agendamento, conferir o lacre', 184.5, 'RSOUZA', :D)",
       {{"R", carga},
        {"E", empresa},
        {"D", saida},
        {"H", rtl::EncodeDate(1899, 12, 30) + 7 / 24.0},
        {"P", std::string(kPlaca)},
        {"V", veiculo},
        {"M", kMotorista},
        {"L", "LC-" + std::to_string(numero)}});
  auto pedidoDemo = [&](std::int64_t cliente, rtl::Variant romaneio, const char* situacao,
                        int ordem) {
    const std::int64_t pedido = NextVal(db, "ZELTA_VEN.SQ_PEDIDO");
    Exec(db,
         "INSERT INTO ZELTA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, NUMERO_PEDIDO,"
         " DATA_EMISSAO, DATA_ENTREGA, CODIGO_CLIENTE, SITUACAO, SEQUENCIAL_CATEGORIA_PEDIDO,"
         " SEQUENCIAL_ROMANEIO, ID_ESPECIE_COBRANCA, EXPEDIDO, CODIGO_MODALIDADE_FRETE,"
         " VALOR_TOTAL, ORDEM_CARREGAMENTO, USUARIO_DIGITACAO)"
         " VALUES (:P, :E, :N, :D, :ENT, :C, :S, 2, :R, 2, :EXP, 0, 400, :O, 'RSOUZA')",
         {{"P", pedido},
          {"E", empresa},
          {"N", ++numero},
          {"D", saida - 2},
          {"ENT", saida + 1},
          {"C", cliente},
          {"S", std::string(situacao)},
          {"R", romaneio},
          {"EXP", romaneio.IsNull() ? 0 : 1},
          {"O", ordem}});
    for (int i = 0; i < 2; ++i)
      Exec(db,
           "INSERT INTO ZELTA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO,"
           " SEQUENCIAL_PRODUTO, QUANTIDADE, QUANTIDADE_FATURAR, QUANTIDADE_EXPEDIDO,"
           " QUANTIDADE_PESO, MODO_EMBARQUE, EXPEDIDO, VALOR_UNITARIO, VALOR_TOTAL)"
           " VALUES (ZELTA_VEN.SQ_ITEM_PEDIDO.NEXTVAL, :P, :PROD, 10, 10, 10, 10, 'B', :EXP, 20,"
           " 200)",
           {{"P", pedido}, {"PROD", produto}, {"EXP", romaneio.IsNull() ? 0 : 1}});
    return pedido;
  };
  int ordem = 0;
  for (std::int64_t cliente : clientes) {
    const std::int64_t pedido = pedidoDemo(cliente, rtl::Variant(carga), "F", ++ordem);
    const std::int64_t nfe = NotaAutorizadaDemo(
        db, {empresa, numero, pedido, cliente, carga, saida, 400, 21, 20, 4});
    for (int i = 0; i < 2; ++i)
      Exec(db,
           "INSERT INTO ZELTA_NFE.ITEM_NOTA (ID_ITEM_NOTA, ID_NOTA_FISCAL, NUMERO_ITEM,"
           " SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, UNIDADE_MEDIDA, QUANTIDADE,"
           " VALOR_UNITARIO) SELECT :I, :N, :NI, P.SEQUENCIAL_PRODUTO, P.CODIGO_PRODUTO,"
           " P.DESCRICAO, 'KG', 10, 20 FROM ZELTA_VEN.PRODUTO P WHERE P.SEQUENCIAL_PRODUTO = :PR",
           {{"I", NextVal(db, "ZELTA_NFE.SQ_ITEM_NOTA")},
            {"N", nfe},
            {"NI", i + 1},
            {"PR", produto}});
  }
  // Open orders the route planner receives and hands back as routes.
  for (int i = 0; i < 3; ++i) pedidoDemo(clientes[i % clientes.size()], rtl::Variant(), "A", 0);
}

}  // namespace hostdb
