#include "hostdb/demo/billing/DemoDetalheRomaneio.h"

#include <string>
#include <tuple>

#include "hostdb/standins/Sql.h"
#include "platform/data/DBTables.h"
#include "platform/rtl/DateTime.h"

namespace hostdb {

namespace {

std::int64_t ProdutoDemo(data::TDatabase& db, const char* codigo) {
  return Scalar(db,
                "SELECT MIN(SEQUENCIAL_PRODUTO) FROM ZELTA_VEN.PRODUTO WHERE CODIGO_PRODUTO = :C",
                {{"C", std::string(codigo)}})
      .AsInteger();
}

std::int64_t CargaParaFechar(data::TDatabase& db, rtl::TDateTime dia, const char* observacao) {
  std::int64_t r = NextVal(db, "ZELTA_VEN.SQ_ROMANEIO");
  Exec(db,
       "INSERT INTO ZELTA_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA, DATA, DATA_SAIDA,"
       " SITUACAO, PLACA_VEICULO, UF_PLACA, SEQUENCIAL_TRANSPORTADORA, CODIGO_VEICULO,"
       " CODIGO_MOTORISTA, CODIGO_MODALIDADE_FRETE, LOCAL_EXPEDICAO, OBSERVACOES,"
       " ID_SETOR_ENTREGA)"
       " VALUES (:R, 1, :D, :D, 'A', NULL, NULL, 2, 12, 102, 1, 'L', :O,"
       " (SELECT MIN(ID_SETOR_ENTREGA) FROM ZELTA_VEN.SETOR_ENTREGA))",
       {{"R", r}, {"D", dia}, {"O", std::string(observacao)}});
  return r;
}

// `chave` and `numero`: a key kept apart from the order sequence and its number, or 0 for the
// sequence's next, numbered 5200 + the key.
std::int64_t PedidoParaFechar(data::TDatabase& db, std::int64_t romaneio, std::int64_t cliente,
                              rtl::TDateTime dia, int ordem, std::int64_t chave = 0,
                              int numero = 0) {
  std::int64_t p = chave ? chave : NextVal(db, "ZELTA_VEN.SQ_PEDIDO");
  Exec(db,
       "INSERT INTO ZELTA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, NUMERO_PEDIDO,"
       " DATA_EMISSAO, CODIGO_CLIENTE, SITUACAO, SEQUENCIAL_CATEGORIA_PEDIDO, SEQUENCIAL_ROMANEIO,"
       " ORDEM_CARREGAMENTO, EXPEDIDO, CODIGO_MODALIDADE_FRETE, ID_ESPECIE_COBRANCA)"
       " VALUES (:P, 1, :N, :D, :C, 'A', 2, :R, :O, 1, 1, 1)",
       {{"P", p},
        {"N", chave ? numero : 5200 + p},
        {"D", dia - 2},
        {"C", cliente},
        {"R", romaneio},
        {"O", ordem}});
  return p;
}

// An item sold by the kilo ('P', its quantity the kilos ordered, 20 kg to the box) or by the box
// ('U', its quantity the boxes); weighed when `peso` is given.
void ItemParaFechar(data::TDatabase& db, std::int64_t pedido, const char* produto,
                    double quantidade, double preco, double peso, int cancelado,
                    const char* tipo = "P") {
  const bool porCaixa = std::string(tipo) == "U";
  Exec(db,
       "INSERT INTO ZELTA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO,"
       " SEQUENCIAL_PRODUTO, QUANTIDADE, QUANTIDADE_ORIGINAL, QUANTIDADE_FATURAR,"
       " QUANTIDADE_PESO, QUANTIDADE_EXPEDIDO, VALOR_UNITARIO, VALOR_TOTAL, MODO_EMBARQUE,"
       " EXPEDIDO, TIPO_UNIDADE_MEDIDA, CANCELADO, ROTULO)"
       " VALUES (ZELTA_VEN.SQ_ITEM_PEDIDO.NEXTVAL, :P, :PROD, :Q, :Q, :Q, :W, :E, :V, :T, 'B', 0,"
       " :TIPO, :X, :ROT)",
       {{"P", pedido},
        {"PROD", ProdutoDemo(db, produto)},
        {"Q", quantidade},
        {"W", peso},
        {"E", peso > 0 ? (porCaixa ? quantidade : quantidade / 20) : 0.0},
        {"TIPO", std::string(tipo)},
        {"V", preco},
        {"T", quantidade * preco},
        {"X", cancelado},
        {"ROT", cancelado ? rtl::Variant("CANCELADO") : rtl::Variant()}});
}

}  // namespace

void CriaDetalheRomaneioDemo(data::TDatabase& db) {
  const rtl::TDateTime hoje = rtl::DateOf(db.Now());
  // Two months back, clear of the days the billing list's own demo loads fill.
  const rtl::TDateTime dia = hoje - 60 + 8.0 / 24;
  Exec(db, "UPDATE ZELTA_VEN.PARAMETROS SET UTILIZA_CONTROLE_CSN = 1 WHERE CODIGO_EMPRESA = 1");
  Exec(db,
       "INSERT INTO ZELTA_VEN.EMBALAGEM (ID_EMBALAGEM, DESCRICAO, PESO)"
       " VALUES (1, 'Caixa de papelão 20 kg', 0.45)");
  Exec(db, "UPDATE ZELTA_VEN.PRODUTO SET ID_EMBALAGEM = 1");
  for (const char* cep : {"95900000", "95880000", "90010000", "88010000"})
    Exec(db, "INSERT INTO ZELTA_FIN.CEP (CEP, LOGRADOURO) VALUES (:C, 'Centro')",
         {{"C", std::string(cep)}});
  for (auto [codigo, descricao] :
       {std::pair{"01", "Granel sólido"}, std::pair{"05", "Frigorificada"}})
    Exec(db, "INSERT INTO ZELTA_FIS.V_TIPO_CARGA (CODIGO, DESCRICAO) VALUES (:C, :D)",
         {{"C", std::string(codigo)}, {"D", std::string(descricao)}});
  for (auto [codigo, descricao] : {std::pair{"01", "Cartão"}, std::pair{"02", "Cupom"}})
    Exec(db, "INSERT INTO ZELTA_FIS.V_TIPO_VALE_PEDAGIO (CODIGO, DESCRICAO) VALUES (:C, :D)",
         {{"C", std::string(codigo)}, {"D", std::string(descricao)}});
  for (auto [codigo, descricao] :
       {std::pair{"02", "Veículo Comercial 2 eixos"}, std::pair{"06", "Veículo Comercial 6 eixos"}})
    Exec(db, "INSERT INTO ZELTA_FIS.V_COMBINACAO_VEICULAR (CODIGO, DESCRICAO) VALUES (:C, :D)",
         {{"C", std::string(codigo)}, {"D", std::string(descricao)}});

  // Two clients' orders loaded without the reader: one item weighed, one missing, one to type.
  std::int64_t serra = Scalar(db, "SELECT MIN(CODIGO_CLIENTE) FROM ZELTA_FIN.CLIENTE").AsInteger();
  std::int64_t outro = Scalar(db, "SELECT MAX(CODIGO_CLIENTE) FROM ZELTA_FIN.CLIENTE").AsInteger();
  std::int64_t carga = CargaParaFechar(db, dia, "Pesar e fechar para faturamento.");
  std::int64_t p1 = PedidoParaFechar(db, carga, serra, dia, 1);
  ItemParaFechar(db, p1, "1002", 200, 54.90, 201.4, 0);
  ItemParaFechar(db, p1, "1003", 60, 24.80, 0, 1);
  std::int64_t p2 = PedidoParaFechar(db, carga, outro, dia, 2);
  ItemParaFechar(db, p2, "1001", 40, 71.50, 0, 0);

  // The weighbridge: a category the billing checks, today's weighing of the load's truck (what
  // the load ships, about 247 kg with its boxes, within the fleet's tolerance) and one too old.
  Exec(db,
       "INSERT INTO ZELTA_PEC.CATEGORIA_PESAGEM (ID_CATEGORIA_PESAGEM, DESCRICAO,"
       " CONFERE_FATURAMENTO) VALUES (1, 'Expedição', 1)");
  Exec(db,
       "INSERT INTO ZELTA_PEC.PESAGEM (ID_PESAGEM, CODIGO_EMPRESA, ID_CATEGORIA_PESAGEM,"
       " DATA_CRIACAO, DATA_TARA, TARA, CANCELADO, PLACA, UF_PLACA, PESO_BRUTO, DATA_PESO_BRUTO,"
       " PESO_LIQUIDO, OBSERVACAO) VALUES (4, 1, 1, :H, :H, 14800, 0, 'IYQ7C35', 'RS', 15050, :H,"
       " 250, 'Saída doca 2')",
       {{"H", hoje + 7.5 / 24}});
  Exec(db,
       "INSERT INTO ZELTA_PEC.PESAGEM (ID_PESAGEM, CODIGO_EMPRESA, ID_CATEGORIA_PESAGEM,"
       " DATA_CRIACAO, DATA_TARA, TARA, CANCELADO, PLACA, UF_PLACA, OBSERVACAO)"
       " VALUES (2, 1, 1, :H, :H, 15100, 0, 'IXT4B21', 'RS', 'Semana passada')",
       {{"H", hoje - 8 + 0.4}});
}

void CriaCargaContainerDemo(data::TDatabase& db) {
  // The same day as the load above: a load shipped in the order's container, whose agency seal
  // came with it; the ship and inspection seals are typed when it is closed.
  const rtl::TDateTime dia = rtl::DateOf(db.Now()) - 60 + 9.0 / 24;
  std::int64_t cliente =
      Scalar(db, "SELECT MIN(CODIGO_CLIENTE) FROM ZELTA_FIN.CLIENTE").AsInteger();
  std::int64_t carga = CargaParaFechar(db, dia, "Container: conferir os lacres e fechar.");
  std::int64_t pedido = PedidoParaFechar(db, carga, cliente, dia, 1);
  ItemParaFechar(db, pedido, "1002", 400, 54.90, 401.2, 0);
  ItemParaFechar(db, pedido, "1003", 120, 24.80, 119.6, 0);
  Exec(db,
       "INSERT INTO ZELTA_VEN.CONTAINER (ID_CONTAINER, SEQUENCIAL_PEDIDO, NUMERO_CONTAINER, LACRE)"
       " VALUES (7001, :P, 'MSKU1234565', 'AG-550137')",
       {{"P", pedido}});
  Exec(db,
       "UPDATE ZELTA_VEN.ROMANEIO SET NUMERO_CONTAINER = 'MSKU1234565',"
       " NUMERO_LACRE_AGENCIA = 'AG-550137' WHERE SEQUENCIAL_ROMANEIO = :R",
       {{"R", carga}});
}

void CriaCargaPorCaixaDemo(data::TDatabase& db) {
  const rtl::TDateTime hoje = rtl::DateOf(db.Now());
  const rtl::TDateTime dia = hoje - 60 + 10.0 / 24;
  // The two cuts of the load above in boxes of 20 kg, sold, shipped and billed by the box: the box
  // is their unit, with no weight unit, and the box's price is 20 kg at the kilo's.
  for (auto [codigo, origem, descricao] :
       {std::tuple{"1011", "1001", "PICANHA BOVINA RESFRIADA CX 20 KG"},
        std::tuple{"1012", "1002", "CONTRAFILE BOVINO RESFRIADO CX 20 KG"}}) {
    data::TQuery produto(&db);
    produto.SetSQLText("SELECT * FROM ZELTA_VEN.PRODUTO WHERE CODIGO_PRODUTO = :C");
    produto.ParamByName("C")->SetAsString(origem);
    produto.Open();
    CopiaLinhas(db, "ZELTA_VEN.PRODUTO", produto, {},
                {{"SEQUENCIAL_PRODUTO", rtl::Variant(NextVal(db, "ZELTA_VEN.SQ_PRODUTO"))},
                 {"CODIGO_PRODUTO", rtl::Variant(codigo)},
                 {"DESCRICAO", rtl::Variant(descricao)},
                 {"DESCRICAO_FATURAMENTO", rtl::Variant(descricao)},
                 {"UNIDADE", rtl::Variant("CX")},
                 {"CODIGO_UNIDADE_MEDIDA", rtl::Variant("CX")},
                 {"CODIGO_UNIDADE_PESO", rtl::Variant()},
                 {"TIPO_UNIDADE_EXPEDICAO", rtl::Variant("U")},
                 {"PESO_LIQUIDO", rtl::Variant(20.0)},
                 {"PESO_BRUTO", rtl::Variant(20.4)}});
  }
  // The same two clients' orders on the fleet's other truck: the contrafilé's boxes weighed, the
  // picanha's to count and weigh.
  std::int64_t serra = Scalar(db, "SELECT MIN(CODIGO_CLIENTE) FROM ZELTA_FIN.CLIENTE").AsInteger();
  std::int64_t outro = Scalar(db, "SELECT MAX(CODIGO_CLIENTE) FROM ZELTA_FIN.CLIENTE").AsInteger();
  std::int64_t carga = CargaParaFechar(db, dia, "Pesar e fechar, vendida por caixa.");
  Exec(db,
       "UPDATE ZELTA_VEN.ROMANEIO SET CODIGO_VEICULO = 11, CODIGO_MOTORISTA = 101"
       " WHERE SEQUENCIAL_ROMANEIO = :R",
       {{"R", carga}});
  // Keyed far above the order sequence, whose next values the fixtures after the demo take.
  std::int64_t p1 = PedidoParaFechar(db, carga, serra, dia, 1, 88600201, 5193);
  ItemParaFechar(db, p1, "1012", 10, 1098.00, 201.4, 0, "U");
  std::int64_t p2 = PedidoParaFechar(db, carga, outro, dia, 2, 88600202, 5194);
  ItemParaFechar(db, p2, "1011", 2, 1430.00, 0, 0, "U");
  // Today's weighing of that truck, what the load ships with its boxes.
  Exec(db,
       "INSERT INTO ZELTA_PEC.PESAGEM (ID_PESAGEM, CODIGO_EMPRESA, ID_CATEGORIA_PESAGEM,"
       " DATA_CRIACAO, DATA_TARA, TARA, CANCELADO, PLACA, UF_PLACA, PESO_BRUTO, DATA_PESO_BRUTO,"
       " PESO_LIQUIDO, OBSERVACAO) VALUES (3, 1, 1, :H, :H, 15600, 0, 'IXT4B21', 'RS', 15850, :H,"
       " 250, 'Saída doca 3')",
       {{"H", hoje + 7.25 / 24}});
}

}  // namespace hostdb
