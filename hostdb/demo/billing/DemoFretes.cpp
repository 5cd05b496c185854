#include "hostdb/demo/billing/DemoFretes.h"

#include <cstdint>
#include <string>
#include <tuple>

#include "hostdb/demo/billing/DemoFaturamento.h"
#include "hostdb/demo/billing/DemoNotas.h"
#include "hostdb/standins/Sql.h"
#include "platform/data/DBTables.h"

namespace hostdb {

namespace {

// A demo client by its CNPJ.
std::int64_t Cliente(data::TDatabase& db, const char* cnpj) {
  return Scalar(db, "SELECT CODIGO_CLIENTE FROM ZELTA_FIN.CLIENTE WHERE CGC = :C", {{"C", cnpj}})
      .AsInteger();
}

struct Frete {
  long long id, numero;
  std::int64_t transportada, notaFrete;                 // notaFrete 0: none
  std::int64_t remetente, destinatario, consignatario;  // 0: none
  long long propriedadeDestinatario;                    // 0: a firm
  int quemPaga;
  double pesoFrete, subtotal, despesas, pedagio, aliquota, icms;
  long long volumes;
  const char* observacao;
};

void Insere(data::TDatabase& db, const Frete& f) {
  auto opcional = [](std::int64_t v) {
    return v ? rtl::Variant(static_cast<long long>(v)) : rtl::Variant();
  };
  double total = f.subtotal + f.despesas + f.pedagio;
  Exec(db,
       "INSERT INTO ZELTA_PEC.FRETE_CTRC (ID_FRETE_CTRC, SEQUENCIAL_NOTA_SAIDA, SITUACAO_CTE,"
       " NUMERO_CTRC, DATA_EMISSAO, CODIGO_NATUREZA_OPERACAO, DESCRICAO_NATUREZA,"
       " CODIGO_REMETENTE, CODIGO_DESTINATARIO, ID_PROPRIEDADE_DESTINATARIO,"
       " CODIGO_CONSIGNATARIO, QUEMPAGA, SEQUENCIAL_NOTA_SAIDA_FRETE, PESO_FRETE, VALOR_SUBTOTAL,"
       " VALOR_SEC_CAT, VALOR_DESPESAS, VALOR_PEDAGIO, VALOR_OUTROS, VALOR_TOTAL, BASE_CALCULO,"
       " ALIQUOTA, VALOR_ICMS, QTDE_VOLUMES, ESPECIE, M3_LITROS, OBSERVACAO,"
       " SEQUENCIAL_TRANSPORTADORA, NOME_MOTORISTA, CNH_MOTORISTA, RG_MOTORISTA, CPF_MOTORISTA,"
       " FONE_MOTORISTA, PLACA, PLACA_CARRETA, CIDADE_PLACA)"
       " VALUES (:ID, :TRANSPORTADA, 'A', :NUMERO, :EMISSAO, '5.353', 'FRETE RODOVIARIO',"
       " :REMETENTE, :DESTINATARIO, :PROPRIEDADE, :CONSIGNATARIO, :QUEMPAGA, :NOTAFRETE, :PESO,"
       " :SUBTOTAL, 0, :DESPESAS, :PEDAGIO, 0, :TOTAL, :TOTAL, :ALIQUOTA, :ICMS, :VOLUMES,"
       " 'CAIXAS', '38', :OBSERVACAO, 1, 'João da Silva', '01234567890', '1012345678',"
       " '12345678909', '51999990000', 'IAB1C23', 'IAB4D56', 'Lajeado')",
       {{"ID", f.id},
        {"TRANSPORTADA", f.transportada},
        {"NUMERO", f.numero},
        {"EMISSAO", rtl::TDateTime(46097.0)},  // 2026-03-16
        {"REMETENTE", opcional(f.remetente)},
        {"DESTINATARIO", opcional(f.destinatario)},
        {"PROPRIEDADE", opcional(f.propriedadeDestinatario)},
        {"CONSIGNATARIO", opcional(f.consignatario)},
        {"QUEMPAGA", f.quemPaga},
        {"NOTAFRETE", opcional(f.notaFrete)},
        {"PESO", f.pesoFrete},
        {"SUBTOTAL", f.subtotal},
        {"DESPESAS", f.despesas},
        {"PEDAGIO", f.pedagio},
        {"TOTAL", total},
        {"ALIQUOTA", f.aliquota},
        {"ICMS", f.icms},
        {"VOLUMES", f.volumes},
        {"OBSERVACAO", f.observacao}});
}

// The entity of a demo client: its own when it has one, else one made from the client row.
std::int64_t EntidadeDoCliente(data::TDatabase& db, std::int64_t cliente) {
  rtl::Variant id = Scalar(db, "SELECT ID_ENTIDADE FROM ZELTA_FIN.CLIENTE WHERE CODIGO_CLIENTE = :C",
                           {{"C", static_cast<long long>(cliente)}});
  if (!id.IsNull()) return id.AsInteger();
  const std::int64_t novo = NextVal(db, "ZELTA_VEN.SQ_ENTIDADE");
  Exec(db,
       "INSERT INTO ZELTA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, TIPO_PESSOA, CPF_CNPJ,"
       " ENDERECO, CIDADE, UF, RG_INSCRICAO)"
       " SELECT :ID, :ID, RAZAO_SOCIAL, 'J', CGC, ENDERECO, CIDADE, UF, INSCRICAO_ESTADUAL"
       "   FROM ZELTA_FIN.CLIENTE WHERE CODIGO_CLIENTE = :C",
       {{"ID", static_cast<long long>(novo)}, {"C", static_cast<long long>(cliente)}});
  Exec(db, "UPDATE ZELTA_FIN.CLIENTE SET ID_ENTIDADE = :ID WHERE CODIGO_CLIENTE = :C",
       {{"ID", static_cast<long long>(novo)}, {"C", static_cast<long long>(cliente)}});
  return novo;
}

// What the freight-bill list needs of the demo's bills: parties as entities, the nature of
// cargo, the pick-up and delivery cities, the company's series, and the three print states; the
// company issues paper bills, with the standard remark and a price table.
void CompletaFretesDemo(data::TDatabase& db, std::int64_t remetente, std::int64_t destinatario,
                        std::int64_t consignatario) {
  Exec(db,
       "INSERT INTO ZELTA_FIN.CIDADE (ID_CIDADE, CODIGO, DESCRICAO, UF)"
       " VALUES (8801, 4311403, 'Lajeado', 'RS')");
  Exec(db,
       "INSERT INTO ZELTA_FIN.CIDADE (ID_CIDADE, CODIGO, DESCRICAO, UF)"
       " VALUES (8802, 4314902, 'Porto Alegre', 'RS')");
  Exec(db,
       "INSERT INTO ZELTA_PEC.NATUREZA_CARGA (ID_NATUREZA_CARGA, DESCRICAO)"
       " VALUES (1, 'CARNE BOVINA RESFRIADA')");
  Exec(db,
       "INSERT INTO ZELTA_PEC.NATUREZA_CARGA (ID_NATUREZA_CARGA, DESCRICAO)"
       " VALUES (2, 'MIUDOS CONGELADOS')");
  for (auto [id, cidade, tipo, valor, pedagio] :
       {std::tuple{1, "Porto Alegre", 1, 95.0, 18.6}, {2, "Caxias do Sul", 1, 110.0, 24.3},
        {3, "Santa Cruz do Sul", 2, 70.0, 0.0}})
    Exec(db,
         "INSERT INTO ZELTA_PEC.PRECO_FRETE (ID_PRECO_FRETE, CODIGO_EMPRESA, COMPLEMENTO_CIDADE,"
         " TIPO_FRETE, VALOR_FRETE, VALOR_PEDAGIO) VALUES (:ID, 1, :C, :T, :V, :P)",
         {{"ID", id}, {"C", cidade}, {"T", tipo}, {"V", valor}, {"P", pedagio}});
  Exec(db,
       "INSERT INTO ZELTA_MAT.NATUREZA_OPERACAO (CODIGO_NATUREZA_OPERACAO, TIPO_NATUREZA,"
       " DESCRICAO, OPERACAO, NOME) VALUES (5352, 'FR', 'PRESTACAO DE SERVICO DE TRANSPORTE',"
       " 'S', 'Frete dentro do estado')");
  Exec(db,
       "INSERT INTO ZELTA_VEN.NATUREZA_OPERACAO_FRETE (ID_NATUREZA_OPERACAO_FRETE, CODIGO_EMPRESA,"
       " UF_REMETENTE, UF_DESTINATARIO, CODIGO_NATUREZA_OPERACAO) VALUES (101, 1, 'RS', 'RS', 5352)");
  if (Scalar(db, "SELECT COUNT(*) FROM ZELTA_MAT.FORNECEDOR WHERE CODIGO_FORNECEDOR = 8800")
          .AsInteger() == 0)
    Exec(db,
         "INSERT INTO ZELTA_MAT.FORNECEDOR (CODIGO_FORNECEDOR, RAZAO_SOCIAL)"
         " VALUES (8800, 'Frota própria')");
  Exec(db,
       "UPDATE ZELTA_VEN.PARAMETROS SET FORNECEDOR_FRETE = 8800, FORNECEDOR_TITULO_FRETE = 8800,"
       " CONTROLA_CTRC_EMPRESA = 1, UTILIZA_CTE = 0, OBSERVACAO_CTRC = 'MERCADORIA TRANSPORTADA"
       " SOB REFRIGERACAO.' WHERE CODIGO_EMPRESA = 1");
  // How the demo's meat keeps, as its products' names say: a bill's special conditions tell the
  // carrier the temperature of its own invoice's goods.
  Exec(db,
       "INSERT INTO ZELTA_VEN.TIPO_CONSERVACAO (ID_TIPO_CONSERVACAO, DESCRICAO)"
       " VALUES (1, 'RESFRIADO')");
  Exec(db,
       "INSERT INTO ZELTA_VEN.TIPO_CONSERVACAO (ID_TIPO_CONSERVACAO, DESCRICAO)"
       " VALUES (2, 'CONGELADO')");
  Exec(db,
       "UPDATE ZELTA_VEN.PRODUTO SET ID_TIPO_CONSERVACAO = CASE WHEN UPPER(DESCRICAO) LIKE"
       " '%CONGELAD%' THEN 2 ELSE 1 END WHERE ID_TIPO_CONSERVACAO IS NULL AND"
       " (UPPER(DESCRICAO) LIKE '%CONGELAD%' OR UPPER(DESCRICAO) LIKE '%RESFRIAD%')");
  // The office bills its loads' road freight: the billed-invoice list offers its freight bills.
  Exec(db, "UPDATE ZELTA.CONFIG_ZELTA SET EXPORTACAO_FRETE = 1");
  const auto completa = [&](long long id, const char* situacao, std::int64_t consig) {
    Exec(db,
         "UPDATE ZELTA_PEC.FRETE_CTRC SET CODIGO_EMPRESA = 1, SERIE = 'U', SITUACAO = :S,"
         " LIBERADO = 0, ID_ENTIDADE_REMETENTE = :R, ID_ENTIDADE_DESTINATARIO = :D,"
         " ID_ENTIDADE_CONSIGNATARIO = :C, ID_NATUREZA_CARGA = 1, ID_CIDADE_COLETA = 8801,"
         " ID_CIDADE_ENTREGA = 8802, TRANSPORTADORA = SEQUENCIAL_TRANSPORTADORA,"
         " TIPO_CONHECIMENTO = 'N', TIPO_FRETE = 'P',"
         " TIPO_VIAGEM = 'I', TIPO_SERVICO = 0, TIPO_PRECO = 1, NOTA_PROPRIA = 1,"
         " DATA_INCLUSAO = DATA_EMISSAO, USUARIO_INCLUSAO = 'ZELTA' WHERE ID_FRETE_CTRC = :ID",
         {{"S", situacao},
          {"R", static_cast<long long>(remetente)},
          {"D", static_cast<long long>(destinatario)},
          {"C", consig ? rtl::Variant(static_cast<long long>(consig)) : rtl::Variant()},
          {"ID", id}});
  };
  completa(1, "I", consignatario);
  completa(2, "P", 0);
  // A cancelled bill of the same day.
  Exec(db,
       "INSERT INTO ZELTA_PEC.FRETE_CTRC (ID_FRETE_CTRC, NUMERO_CTRC, DATA_EMISSAO, QUEMPAGA,"
       " PESO_FRETE, VALOR_SUBTOTAL, VALOR_TOTAL, BASE_CALCULO, SITUACAO_CTE,"
       " USUARIO_CANCELAMENTO, DATA_CANCELAMENTO)"
       " VALUES (3, 1203, :D, 0, 800, 76, 76, 76, 'D', 'ZELTA', :D)",
       {{"D", rtl::TDateTime(46097.0)}});
  completa(3, "C", 0);
}

}  // namespace

// Only rows of their own: the transported and the freight invoice are invoices the demo already
// has, so nothing else of the demo moves.
void CriaFretesDemo(data::TDatabase& db) {
  // The highest numbered billed invoice of company 1 is the one carried.
  std::int64_t transportada =
      Scalar(
          db,
          "SELECT MAX(SEQUENCIAL_NOTA_SAIDA) FROM ZELTA_MAT.NOTA_SAIDA WHERE CODIGO_EMPRESA = 1"
          " AND SITUACAO = 'F' AND NOTA_SAIDA = (SELECT MAX(NOTA_SAIDA) FROM ZELTA_MAT.NOTA_SAIDA"
          " WHERE CODIGO_EMPRESA = 1 AND SITUACAO = 'F')")
          .AsInteger();
  std::int64_t notaFrete = Scalar(db,
                                  "SELECT MIN(N.SEQUENCIAL_NOTA_SAIDA) FROM ZELTA_MAT.NOTA_SAIDA N"
                                  " WHERE N.CODIGO_EMPRESA = 1 AND EXISTS (SELECT 1 FROM"
                                  " ZELTA_FIN.RELACIONAMENTO_TITULO_RECEBER R"
                                  " WHERE R.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA)")
                               .AsInteger();
  std::int64_t remetente = Cliente(db, "60931487000158");
  std::int64_t destinatario = Cliente(db, "55298731000157");
  std::int64_t consignatario = Cliente(db, "73825014000118");

  Exec(db,
       "INSERT INTO ZELTA_COOP.PROPRIEDADE_RURAL (ID_PROPRIEDADE_RURAL, NOME, CIDADE, UF,"
       " CPF_CNPJ, INSCRICAO_PRODUTOR) VALUES (901, 'Fazenda Boa Vista', 'Arroio do Meio', 'RS',"
       " '52998224725', '0870012345')");
  Insere(db,
         {1, 1201, transportada, notaFrete, remetente, destinatario, consignatario, 0, 0, 12500,
          1800.5, 35.25, 48.1, 12, 226.06, 420, "Entregar pela manhã.\r\nDescarga paletizada."});
  Insere(db, {2, 1202, transportada, 0, remetente, destinatario, 0, 901, 1, 3200, 640, 0, 22.4, 12,
              79.49, 110, ""});
  CompletaFretesDemo(db, EntidadeDoCliente(db, remetente), EntidadeDoCliente(db, destinatario),
                     EntidadeDoCliente(db, consignatario));
}

void CriaFretesCTeDemo(data::TDatabase& db) {
  constexpr int kEmpresa = kEmpresaFretesCTeDemo;
  CriaEmpresaDemo(db, kEmpresa, "Frigorífico Vale do Taquari Ltda - Filial Transportes", "FRIG",
                  7700);
  Exec(db,
       "UPDATE ZELTA_FIS.EMPRESA SET NOME_FANTASIA = 'Vale do Taquari Transportes',"
       " CNPJ = '87412356007719', INSCRICAO_ESTADUAL = '0960077014',"
       " ENDERECO = 'Rodovia BR-386, km 350', NUMERO = '1200', BAIRRO = 'Distrito Industrial',"
       " CIDADE = 'Lajeado', UF = 'RS', CEP = '95900000', CODIGO_PAIS = 1058"
       " WHERE CODIGO_EMPRESA = :E",
       {{"E", kEmpresa}});
  // Its invoices are NF-e of the test environment; its freight bills are CT-e of the test
  // environment too, numbered by the company in the CT-e series, from its own freight supplier,
  // with the standard remark; the receivables of freight take its first collection type.
  Exec(db,
       "UPDATE ZELTA_VEN.PARAMETROS SET UTILIZA_NFE = 1, IDENTIFICACAO_AMBIENTE_NFE = 2,"
       " TIPO_NOME_CLIENTE = 'R', FORNECEDOR_FRETE = 8800, FORNECEDOR_TITULO_FRETE = 8800,"
       " CONTROLA_CTRC_EMPRESA = 1, UTILIZA_CTE = 1, IDENTIFICACAO_AMBIENTE_CTE = 2,"
       " SERIE_CTE = '1', ESPECIE_COBRANCA_FRETE = 1, OBSERVACAO_CTRC = 'MERCADORIA"
       " TRANSPORTADA SOB REFRIGERACAO.' WHERE CODIGO_EMPRESA = :E",
       {{"E", kEmpresa}});
  // The branch as an entity, by its CNPJ: the sender of its own loads' freight bills.
  Exec(db,
       "INSERT INTO ZELTA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, TIPO_PESSOA, CPF_CNPJ,"
       " ENDERECO, NUMERO, CIDADE, UF, RG_INSCRICAO) VALUES (877001, 877001,"
       " 'Frigorífico Vale do Taquari Ltda - Filial Transportes', 'J', '87412356007719',"
       " 'Rodovia BR-386, km 350', '1200', 'Lajeado', 'RS', '0960077014')");
  // Its price table and the CFOP of a freight inside the state.
  for (auto [id, cidade, tipo, valor, pedagio] :
       {std::tuple{7701, "Porto Alegre", 1, 95.0, 18.6}, {7702, "Caxias do Sul", 1, 110.0, 24.3}})
    Exec(db,
         "INSERT INTO ZELTA_PEC.PRECO_FRETE (ID_PRECO_FRETE, CODIGO_EMPRESA, COMPLEMENTO_CIDADE,"
         " TIPO_FRETE, VALOR_FRETE, VALOR_PEDAGIO) VALUES (:ID, :E, :C, :T, :V, :P)",
         {{"ID", id}, {"E", kEmpresa}, {"C", cidade}, {"T", tipo}, {"V", valor}, {"P", pedagio}});
  Exec(db,
       "INSERT INTO ZELTA_VEN.NATUREZA_OPERACAO_FRETE (ID_NATUREZA_OPERACAO_FRETE, CODIGO_EMPRESA,"
       " UF_REMETENTE, UF_DESTINATARIO, CODIGO_NATUREZA_OPERACAO) VALUES (7701, :E, 'RS', 'RS',"
       " 5352)",
       {{"E", kEmpresa}});
  // The truck a CT-e names, with the carrier registration a CT-e needs.
  Exec(db,
       "INSERT INTO ZELTA_FRO.EQUIPAMENTO (CODIGO_EQUIPAMENTO, DESCRICAO, NUMERO_PLACA, RNTRC)"
       " VALUES (7701, 'Caminhão frigorífico', 'IVT7A01', '45997701')");
  Exec(db, "INSERT INTO ZELTA.USUARIO_EMPRESA (USERNAME, CODIGO_EMPRESA) VALUES ('MSILVA', :E)",
       {{"E", kEmpresa}});
  // The load the clerk bills and whose freight bill he releases for issue.
  CriaCargaRetiraDemo(db, kEmpresa, 77001, "LC-0077001");

  // The freight windows' entity searches list the entity types of the clerk's setup: the demo's
  // clerks work with clients, the freight bills' parties and the ranchers.
  Exec(db,
       "INSERT INTO ZELTA_VEN.TIPO_ENTIDADE (ID_TIPO_ENTIDADE, CODIGO_TIPO_ENTIDADE, DESCRICAO)"
       " VALUES (1, 1, 'CLIENTE')");
  Exec(db,
       "INSERT INTO ZELTA_VEN.RELACIONAMENTO_ENTIDADE (ID_ENTIDADE, ID_TIPO_ENTIDADE)"
       " SELECT DISTINCT E.ID_ENTIDADE, 1 FROM ZELTA_VEN.ENTIDADE E"
       "  WHERE EXISTS (SELECT 1 FROM ZELTA_FIN.CLIENTE C WHERE C.ID_ENTIDADE = E.ID_ENTIDADE)"
       "     OR EXISTS (SELECT 1 FROM ZELTA_PEC.FRETE_CTRC F"
       "                 WHERE E.ID_ENTIDADE IN (F.ID_ENTIDADE_REMETENTE,"
       "                       F.ID_ENTIDADE_DESTINATARIO, F.ID_ENTIDADE_CONSIGNATARIO))");
  long long setup = 0;
  for (const char* usuario : {"ZELTA", "MSILVA", "RSOUZA"}) {
    ++setup;
    Exec(db, "INSERT INTO ZELTA_VEN.SETUP_ENTIDADE (ID_SETUP_ENTIDADE, USERNAME) VALUES (:S, :U)",
         {{"S", setup}, {"U", usuario}});
    for (int tipo : {1, 5})
      Exec(db,
           "INSERT INTO ZELTA_VEN.ITEM_SETUP_ENTIDADE (ID_SETUP_ENTIDADE, ID_TIPO_ENTIDADE)"
           " VALUES (:S, :T)",
           {{"S", setup}, {"T", tipo}});
  }
}

}  // namespace hostdb
