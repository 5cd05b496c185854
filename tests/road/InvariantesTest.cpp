// The invariants routine itself: on the demo's load 14 billed by the database, each kind of
// break is reported, once, and a sound billing reports nothing; over the whole demo, each break
// of an inbound note or of a series' counter is reported once.
#include <gtest/gtest.h>

#include <vector>

#include "tests/billing/FaturamentoFixture.h"
#include "tests/road/Invariantes.h"
#include "tests/road/InvariantesEntrada.h"

namespace {

constexpr std::int64_t kLiberado = 14;

struct Quebra {
  const char* nome;
  std::vector<const char*> sql;  // run after the billing, breaking one invariant (or none)
  const char* mensagem;          // a part of the only break reported ("" for none)
  const char* tambem = nullptr;  // a part of breaks the change brings along, left aside
};

void PrintTo(const Quebra& q, std::ostream* os) {
  *os << q.nome;
}

class Invariantes : public FaturamentoTest, public ::testing::WithParamInterface<Quebra> {};

TEST_P(Invariantes, EachBreakIsReportedOnce) {
  Exec("BEGIN ZELTA_VEN.PKG_NOTA_SAIDA.FATURAMENTO(:R); END;", {{"R", kLiberado}});
  for (const char* sql : GetParam().sql) Exec(sql, {{"R", kLiberado}});
  std::vector<std::string> quebras = estrada::QuebrasInvariantes(db(), {kLiberado});
  if (const char* tambem = GetParam().tambem)
    std::erase_if(quebras, [&](const std::string& q) { return q.find(tambem) != q.npos; });
  if (!*GetParam().mensagem) {
    EXPECT_TRUE(quebras.empty()) << quebras.front();
    return;
  }
  ASSERT_EQ(quebras.size(), 1u);
  EXPECT_NE(quebras[0].find(GetParam().mensagem), std::string::npos) << quebras[0];
}

INSTANTIATE_TEST_SUITE_P(
    Casos, Invariantes,
    ::testing::Values(
        Quebra{"Integro", {}, ""},
        Quebra{"ItemForaDoTotal",
               {"UPDATE ZELTA_VEN.ITEM_SAIDA_PRODUTO SET VALOR_UNITARIO = VALOR_UNITARIO + 1"
                " WHERE SEQUENCIAL_NOTA_SAIDA IN (SELECT SEQUENCIAL_NOTA_SAIDA"
                " FROM ZELTA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_ROMANEIO = :R)"},
               "items add up to 5394, its products' total is 5364"},
        Quebra{"SemSerie",
               {"UPDATE ZELTA_MAT.NOTA_SAIDA SET SERIE = NULL WHERE SEQUENCIAL_ROMANEIO = :R"},
               "has no series"},
        Quebra{"SemNFe",
               {"UPDATE ZELTA_MAT.NOTA_SAIDA SET ID_NOTA_FISCAL = NULL"
                " WHERE SEQUENCIAL_ROMANEIO = :R"},
               "has no NF-e"},
        Quebra{"NFeForaDoTotal",
               {"UPDATE ZELTA_NFE.NOTA_FISCAL SET VALOR_PRODUTOS = VALOR_PRODUTOS + 1"
                " WHERE ID_NOTA_FISCAL IN (SELECT ID_NOTA_FISCAL FROM ZELTA_MAT.NOTA_SAIDA"
                " WHERE SEQUENCIAL_ROMANEIO = :R)"},
               "its NF-e's products are 5365, its products' total is 5364"},
        Quebra{"TituloForaDoTotal",
               {"UPDATE ZELTA_FIN.TITULO_RECEBER SET VALOR = VALOR - 0.01"
                " WHERE SEQUENCIAL_TITULO_RECEBER IN (SELECT SEQUENCIAL_TITULO_RECEBER"
                " FROM ZELTA_FIN.RELACIONAMENTO_TITULO_RECEBER WHERE SEQUENCIAL_NOTA_SAIDA IN"
                " (SELECT SEQUENCIAL_NOTA_SAIDA FROM ZELTA_MAT.NOTA_SAIDA"
                " WHERE SEQUENCIAL_ROMANEIO = :R))"},
               "receivable titles add up to 5363.98, its total is 5364"},  // two instalments
        Quebra{
            "ParcelasDaCondicao",
            {"INSERT INTO ZELTA_VEN.CONDICAO_PAGAMENTO (SEQUENCIAL_CONDICAO_PAGAMENTO,"
             " CODIGO_CONDICAO_PAGAMENTO, DESCRICAO) VALUES (901, '30/60/90', '30, 60 E 90 DIAS')",
             "UPDATE ZELTA_VEN.PEDIDO SET SEQUENCIAL_CONDICAO_PAGAMENTO = 901"
             " WHERE SEQUENCIAL_ROMANEIO = :R",
             "UPDATE ZELTA_MAT.NOTA_SAIDA SET SEQUENCIAL_CONDICAO_PAGAMENTO = 901"
             " WHERE SEQUENCIAL_ROMANEIO = :R"},
            "2 receivable title(s) for payment terms \"30/60/90\""},
        Quebra{"PedidoVendeMais",
               {"UPDATE ZELTA_VEN.ITEM_PEDIDO SET VALOR_UNITARIO = VALOR_UNITARIO + 1"
                " WHERE SEQUENCIAL_PEDIDO IN (SELECT SEQUENCIAL_PEDIDO FROM ZELTA_VEN.PEDIDO"
                " WHERE SEQUENCIAL_ROMANEIO = :R)"},
               "load 14: its invoices add up to 5364, its billed orders sell 5394"},
        // The unique index refuses a number twice in a series: two invoices without one.
        Quebra{"NumeroRepetido",
               {"UPDATE ZELTA_MAT.NOTA_SAIDA SET NOTA_SAIDA = 1503, SERIE = NULL"
                " WHERE SEQUENCIAL_ROMANEIO = :R",
                "UPDATE ZELTA_MAT.NOTA_SAIDA SET NOTA_SAIDA = 1503, ESPECIE = 'NF', SERIE = NULL"
                " WHERE SEQUENCIAL_NOTA_SAIDA = (SELECT MIN(N.SEQUENCIAL_NOTA_SAIDA)"
                " FROM ZELTA_MAT.NOTA_SAIDA N WHERE N.CODIGO_EMPRESA = 1"
                " AND NVL(N.SEQUENCIAL_ROMANEIO, 0) <> :R)"},
               "company 1, species NFE, series : number 1503 on 2 outbound invoices",
               "has no series"},
        // NF and NFE are one model: an NF-e number another invoice of the series holds as NF.
        Quebra{"NFENoNumeroDeUmaNF",
               {"UPDATE ZELTA_MAT.NOTA_SAIDA SET ESPECIE = 'NFE', NOTA_SAIDA = (SELECT"
                " MIN(N.NOTA_SAIDA) FROM ZELTA_MAT.NOTA_SAIDA N WHERE N.SEQUENCIAL_ROMANEIO = :R)"
                " WHERE SEQUENCIAL_NOTA_SAIDA = (SELECT MIN(N.SEQUENCIAL_NOTA_SAIDA)"
                " FROM ZELTA_MAT.NOTA_SAIDA N WHERE N.CODIGO_EMPRESA = 1 AND N.SERIE = '1'"
                " AND N.ESPECIE = 'NF' AND NVL(N.SEQUENCIAL_ROMANEIO, 0) <> :R)"},
               "company 1, species NFE, series 1: number "},
        Quebra{"FaturadoEApto",
               {"UPDATE ZELTA_MAT.NOTA_SAIDA SET DATA_SAIDA = NULL WHERE SEQUENCIAL_ROMANEIO = :R"},
               "load 14 is billed and the billing list shows it ready to bill"}),
    [](const auto& info) { return std::string(info.param.nome); });

class InvariantesDemo : public FaturamentoTest, public ::testing::WithParamInterface<Quebra> {};

TEST_P(InvariantesDemo, EachBreakIsReportedOnce) {
  for (const char* sql : GetParam().sql) Exec(sql);
  std::vector<std::string> quebras = estrada::QuebrasInvariantesBanco(db());
  for (const std::string& q : estrada::QuebrasInvariantesEntradaBanco(db())) quebras.push_back(q);
  if (const char* tambem = GetParam().tambem)
    std::erase_if(quebras, [&](const std::string& q) { return q.find(tambem) != q.npos; });
  if (!*GetParam().mensagem) {
    EXPECT_TRUE(quebras.empty()) << quebras.front();
    return;
  }
  ASSERT_EQ(quebras.size(), 1u) << quebras.front();
  EXPECT_NE(quebras[0].find(GetParam().mensagem), std::string::npos) << quebras[0];
}

INSTANTIATE_TEST_SUITE_P(
    Casos, InvariantesDemo,
    ::testing::Values(
        Quebra{"Integro", {}, ""},
        Quebra{"SemEspecie",
               {"UPDATE ZELTA_MAT.NOTA_ENTRADA SET ESPECIE = NULL WHERE NOTA_ENTRADA = 63001"},
               "inbound note 63001 of company 1 (key "},
        Quebra{"ValeZero",
               {"UPDATE ZELTA_MAT.NOTA_ENTRADA SET VALOR_TOTAL = 0 WHERE NOTA_ENTRADA = 63002"},
               "worth 0,00 over items of 250,00"},
        Quebra{"ItensForaDoTotal",
               {"UPDATE ZELTA_MAT.ITEM_ENTRADA SET VALOR_TOTAL = VALOR_TOTAL + 1,"
                " VALOR_MERCADORIA = VALOR_MERCADORIA + 1"
                " WHERE SEQUENCIAL_NOTA_ENTRADA = (SELECT SEQUENCIAL_NOTA_ENTRADA"
                " FROM ZELTA_MAT.NOTA_ENTRADA WHERE NOTA_ENTRADA = 63003)"},
               "items 61,00, products 60,00"},
        // An item's total carries its IPI and its goods are net of its own discount: neither
        // is off the products' total (the IPI lines are another invariant's).
        Quebra{"IpiEDescontoDoItem",
               {"UPDATE ZELTA_MAT.ITEM_ENTRADA SET VALOR_IPI = 6, VALOR_TOTAL = VALOR_TOTAL + 5,"
                " VALOR_DESCONTO_ITEM = 1, VALOR_MERCADORIA = VALOR_MERCADORIA - 1"
                " WHERE SEQUENCIAL_NOTA_ENTRADA = (SELECT SEQUENCIAL_NOTA_ENTRADA"
                " FROM ZELTA_MAT.NOTA_ENTRADA WHERE NOTA_ENTRADA = 63003)"},
               "", "IPI lines"},
        // The return's goods are its returned items.
        Quebra{"DevolucaoForaDoTotal",
               {"UPDATE ZELTA_VEN.DEVOLUCAO_CLIENTE_ITEM SET VALOR_UNITARIO = VALOR_UNITARIO + 1"
                " WHERE ID_DEVOLUCAO_CLIENTE_NOTA IN (SELECT DN.ID_DEVOLUCAO_CLIENTE_NOTA"
                " FROM ZELTA_VEN.DEVOLUCAO_CLIENTE_NOTA DN JOIN ZELTA_VEN.DEVOLUCAO_CLIENTE D"
                " ON D.ID_DEVOLUCAO_CLIENTE = DN.ID_DEVOLUCAO_CLIENTE JOIN ZELTA_MAT.NOTA_ENTRADA N"
                " ON N.SEQUENCIAL_NOTA_ENTRADA = D.SEQUENCIAL_NOTA_ENTRADA"
                " WHERE N.NOTA_ENTRADA = 204)"},
               "items 165,00, products 160,00"},
        Quebra{"ImpostoForaDosItens",
               {"INSERT INTO ZELTA_MAT.TRIBUTACAO_ENTRADA (ID_TRIBUTACAO_ENTRADA,"
                " SEQUENCIAL_NOTA_ENTRADA, CODIGO_NATUREZA_OPERACAO, CODIGO_TIPO_IMPOSTO,"
                " CODIGO_TIPO_TRIBUTACAO, BASE_CALCULO, ALIQUOTA, IMPOSTO_CREDITADO, ORIGEM)"
                " SELECT 869001, SEQUENCIAL_NOTA_ENTRADA, 1101, 1, 1, 100, 12, 11, 'A'"
                " FROM ZELTA_MAT.NOTA_ENTRADA WHERE NOTA_ENTRADA = 63001"},
               "ICMS lines 11,00, items' ICMS 12,00"},
        Quebra{"PagaMenos",
               {"UPDATE ZELTA_MAT.VENCIMENTOS_NOTA SET VALOR_PAGO = 4000"
                " WHERE SEQUENCIAL_TITULO_PAGAR = (SELECT MIN(T.SEQUENCIAL_TITULO_PAGAR)"
                " FROM ZELTA_FIN.TITULO_PAGAR T WHERE T.NUMERO_TITULO = '18452-1')"},
               "payables 8200,00, total 8400,00"},
        Quebra{"CategoriaSemEstoqueExigeOrdem",
               {"UPDATE ZELTA_MAT.CATEGORIA_NOTA_ENTRADA SET ESTOQUE = 0,"
                " OBRIGATORIO_ORDEM_COMPRA = 1 WHERE SEQUENCIAL_CATEGORIA_ENTRADA = 887924"},
               "its category locks its items' quantities at 0", "demands a purchase order"},
        // An item's PIS/COFINS credit base and type are ones its CFOP allows.
        Quebra{"BaseCreditoForaDoCfop",
               {"UPDATE ZELTA_MAT.ITEM_ENTRADA SET CODIGO_BASE_CREDITO = '14'"
                " WHERE SEQUENCIAL_ITEM_ENTRADA = (SELECT MIN(I.SEQUENCIAL_ITEM_ENTRADA)"
                " FROM ZELTA_MAT.ITEM_ENTRADA I JOIN ZELTA_MAT.NOTA_ENTRADA N"
                " ON N.SEQUENCIAL_NOTA_ENTRADA = I.SEQUENCIAL_NOTA_ENTRADA"
                " WHERE N.NOTA_ENTRADA = 63001)"},
               "has credit base 14, which the CFOP does not allow"},
        Quebra{"SemTipoCredito",
               {"UPDATE ZELTA_MAT.ITEM_ENTRADA SET CODIGO_TIPO_CREDITO = NULL"
                " WHERE SEQUENCIAL_ITEM_ENTRADA = (SELECT MIN(I.SEQUENCIAL_ITEM_ENTRADA)"
                " FROM ZELTA_MAT.ITEM_ENTRADA I JOIN ZELTA_MAT.NOTA_ENTRADA N"
                " ON N.SEQUENCIAL_NOTA_ENTRADA = I.SEQUENCIAL_NOTA_ENTRADA"
                " WHERE N.NOTA_ENTRADA = 63001)"},
               "has credit type none, which the CFOP does not allow"},
        Quebra{"ContadorAbaixo",
               {"UPDATE ZELTA_MAT.NOTA_SAIDA_SEQUENCIA_SERIE SET SEQUENCIA_NOTA = 6100"
                " WHERE CODIGO_EMPRESA = 6 AND SERIE = '6'"},
               "company 6, species NFE, series 6: counter 6100, its notes reach 6101"},
        Quebra{"SemContador",
               {"DELETE FROM ZELTA_MAT.NOTA_SAIDA_SEQUENCIA_SERIE"
                " WHERE CODIGO_EMPRESA = 8 AND SERIE = '6'"},
               "company 8, species NFE, series 6: no counter, its notes reach 6120"}),
    [](const auto& info) { return std::string(info.param.nome); });

}  // namespace
