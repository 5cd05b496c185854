// The item rows the forms print from the window's item queries: the nature of
// operation of each product's ICMS group, the order's delivery place, the
// client's SUFRAMA code; and the Marvex forms' delivery footer, exchange rate
// and due dates.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hostdb/Demo.h"
#include "platform/data/DBTables.h"
#include "printouts/ConsultasNotaFaturada.h"
#include "printouts/saida/Layouts.h"
#include "tests/printouts/Fixtures.h"
#include "tests/printouts/NotaFaturadaDupla.h"

namespace {

using testeimpressao::BancoArquivo;
using testeimpressao::Impressora;
using testeimpressao::Linha;
using testeimpressao::Texto;

using Rotina = void (*)(TF_Nota_Faturada*&);

class ConsultasItensTest : public ::testing::Test {
 protected:
  hostdb::TNotaCriada Nota(int empresa, std::int64_t numero, const std::string& uf = "RS") {
    hostdb::TNotaDemo n;
    n.Empresa = empresa;
    n.NumeroNota = numero;
    n.Itens = hostdb::ItensDemo(2);
    n.Uf = uf;
    if (uf == "EX") n.TipoPessoa = "E";
    return hostdb::CriaNotaDemo(banco.Db(), n);
  }
  std::vector<std::vector<print::TTextPage>> Imprime(Rotina rotina, std::int64_t nota) {
    impressora.impressos.clear();
    janela.Seleciona({nota});
    janela.Corrente(nota);
    TF_Nota_Faturada* f = &janela;
    rotina(f);
    return impressora.impressos;
  }
  // The order goes to a branch of its client; the company prints a note above it.
  void LocalEntrega(const hostdb::TNotaCriada& nota, int empresa) {
    hostdb::Exec(banco.Db(),
                 "INSERT INTO ZELTA_FIN.LOCAL_ENTREGA (SEQUENCIAL_LOCAL_ENTREGA, CODIGO_CLIENTE,"
                 " NOME, ENDERECO, NUMERO, BAIRRO, CIDADE, UF, CEP)"
                 " SELECT 9100 + :E, CODIGO_CLIENTE, 'Filial Norte', 'Rua Julio de Castilhos',"
                 " '99', 'Moinhos', 'Lajeado', 'RS', '95900000' FROM ZELTA_MAT.NOTA_SAIDA"
                 " WHERE SEQUENCIAL_NOTA_SAIDA = :S",
                 {{"E", empresa}, {"S", nota.Sequencial}});
    hostdb::Exec(banco.Db(),
                 "UPDATE ZELTA_VEN.PEDIDO SET SEQUENCIAL_LOCAL_ENTREGA = 9100 + :E"
                 " WHERE SEQUENCIAL_PEDIDO = :P",
                 {{"E", empresa}, {"P", nota.Pedido}});
    hostdb::Exec(banco.Db(),
                 "UPDATE ZELTA_VEN.PARAMETROS SET OBSERVACAO_LOCAL_ENTREGA ="
                 " 'MERCADORIA ENTREGUE NA FILIAL ABAIXO' WHERE CODIGO_EMPRESA = :E",
                 {{"E", empresa}});
  }
  // A client with a SUFRAMA registration valid on the issue date, a category
  // that validates it and the invoice's SUFRAMA discount.
  void Suframa(const hostdb::TNotaCriada& nota) {
    hostdb::Exec(banco.Db(),
                 "UPDATE ZELTA_FIN.CLIENTE SET SUFRAMA = '200123456',"
                 " DATA_VALIDADE_SUFRAMA = :V WHERE CODIGO_CLIENTE ="
                 " (SELECT CODIGO_CLIENTE FROM ZELTA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = :S)",
                 {{"V", rtl::TDateTime(45700.0)}, {"S", nota.Sequencial}});
    hostdb::Exec(banco.Db(),
                 "UPDATE ZELTA_VEN.CATEGORIA_PEDIDO SET VALIDA_SUFRAMA = 1"
                 " WHERE SEQUENCIAL_CATEGORIA_PEDIDO = 1");
    hostdb::Exec(banco.Db(),
                 "INSERT INTO ZELTA_MAT.NOTA_SAIDA_DESCONTO (ID_NOTA_SAIDA_DESCONTO,"
                 " SEQUENCIAL_NOTA_SAIDA, TIPO, PERCENTUAL, VALOR)"
                 " VALUES (ZELTA_MAT.SQ_NOTA_SAIDA_DESCONTO.NEXTVAL, :S, 'SF', 7, 28)",
                 {{"S", nota.Sequencial}});
  }
  void Desconto(const hostdb::TNotaCriada& nota, const char* tipo, double percentual,
                double valor) {
    hostdb::Exec(banco.Db(),
                 "INSERT INTO ZELTA_MAT.NOTA_SAIDA_DESCONTO (ID_NOTA_SAIDA_DESCONTO,"
                 " SEQUENCIAL_NOTA_SAIDA, TIPO, PERCENTUAL, VALOR)"
                 " VALUES (ZELTA_MAT.SQ_NOTA_SAIDA_DESCONTO.NEXTVAL, :S, :T, :P, :V)",
                 {{"S", nota.Sequencial}, {"T", tipo}, {"P", percentual}, {"V", valor}});
  }
  // The first product's ICMS group, with the rate given for category 1 and the
  // region of the client's state.
  void GrupoComAliquota(const hostdb::TNotaCriada& nota, double aliquota) {
    data::TDatabase& db = banco.Db();
    if (hostdb::Scalar(db, "SELECT COUNT(*) FROM ZELTA_MAT.ESTADO WHERE UF = 'RS'").AsInteger() ==
        0)
      hostdb::Exec(db,
                   "INSERT INTO ZELTA_MAT.ESTADO (UF, NOME) VALUES ('RS', 'RIO GRANDE DO SUL')");
    hostdb::Exec(db, "UPDATE ZELTA_MAT.ESTADO SET CODIGO_REGIAO_UF = 93 WHERE UF = 'RS'");
    hostdb::Exec(db,
                 "INSERT INTO ZELTA_VEN.GRUPO_ICMS (SEQUENCIAL_GRUPO_ICMS, CODIGO_GRUPO, DESCRICAO)"
                 " VALUES (932, '932', 'TRIBUTADO')");
    hostdb::Exec(db,
                 "INSERT INTO ZELTA_VEN.ITEM_GRUPO_ICMS (SEQUENCIAL_ITEM_GRUPO_ICMS,"
                 " SEQUENCIAL_GRUPO_ICMS, SEQUENCIAL_CATEGORIA_PEDIDO, DESTINO,"
                 " CODIGO_SITUACAO_TRIBUTARIA, ALIQUOTA, REDUCAO, CODIGO_NATUREZA_OPERACAO)"
                 " VALUES (9321, 932, 1, 93, '000', :A, 0, 5101)",
                 {{"A", aliquota}});
    hostdb::Exec(
        db,
        "UPDATE ZELTA_VEN.PRODUTO SET SEQUENCIAL_GRUPO_ICMS = 932 WHERE SEQUENCIAL_PRODUTO ="
        " (SELECT MIN(SEQUENCIAL_PRODUTO) FROM ZELTA_VEN.ITEM_SAIDA_PRODUTO"
        "   WHERE SEQUENCIAL_NOTA_SAIDA = :S)",
        {{"S", nota.Sequencial}});
  }
  // The rows of an item query without a product: kind, text and amount.
  struct TLinhaTexto {
    int tipo;
    std::string texto;
    double total, suframa;
    bool operator==(const TLinhaTexto&) const = default;
  };
  std::vector<TLinhaTexto> LinhasDeTexto(const std::string& sql, std::int64_t nota) {
    data::TQuery q(&banco.Db());
    q.SetSQLText(sql);
    q.ParamByName("SEQUENCIAL_NOTA_SAIDA")->SetValue(rtl::Variant(nota));
    q.Open();
    std::vector<TLinhaTexto> r;
    for (; !q.Eof(); q.Next()) {
      if (!q.FieldByName("CODIGO_PRODUTO")->IsNull()) continue;
      std::string texto = q.FieldByName("OBSERVACAO_CORPO")->IsNull()
                              ? q.FieldByName("DESCRICAO")->AsString()
                              : q.FieldByName("OBSERVACAO_CORPO")->AsString();
      r.push_back({static_cast<int>(q.FieldByName("TIPO")->AsInteger()), texto,
                   q.FieldByName("TOTAL_ITEM")->AsFloat(),
                   q.FieldByName("DESCONTO_SUFRAMA")->AsFloat()});
    }
    return r;
  }
  // Where a text starts on a page, as (line, column); (0, 0) when it is not there.
  static std::pair<int, int> Onde(const print::TTextPage& p, const std::string& texto) {
    for (int l = 1; l <= p.Linhas(); ++l) {
      size_t c = Linha(p, l).find(texto);
      if (c != std::string::npos) return {l, static_cast<int>(c) + 1};
    }
    return {0, 0};
  }
  std::string Coluna(const print::TTextPage& p, int linha, int coluna, int n) {
    std::string l = Linha(p, linha);
    return l.size() >= static_cast<size_t>(coluna) ? l.substr(coluna - 1, n) : "";
  }

  BancoArquivo banco;
  Impressora impressora;
  NotaFaturadaDupla janela{banco.Db()};
};

// Each product row carries the nature of operation of its own ICMS group for
// the order's category and the client's state, not the invoice's.
TEST_F(ConsultasItensTest, ProductRowsTakeTheNatureOfOperationOfTheirIcmsGroup) {
  auto nota = Nota(1, 9301);
  data::TDatabase& db = banco.Db();
  if (hostdb::Scalar(db, "SELECT COUNT(*) FROM ZELTA_MAT.ESTADO WHERE UF = 'RS'").AsInteger() == 0)
    hostdb::Exec(db, "INSERT INTO ZELTA_MAT.ESTADO (UF, NOME) VALUES ('RS', 'RIO GRANDE DO SUL')");
  hostdb::Exec(db, "UPDATE ZELTA_MAT.ESTADO SET CODIGO_REGIAO_UF = 93 WHERE UF = 'RS'");
  hostdb::Exec(db,
               "INSERT INTO ZELTA_VEN.GRUPO_ICMS (SEQUENCIAL_GRUPO_ICMS, CODIGO_GRUPO, DESCRICAO)"
               " VALUES (931, '931', 'SUBSTITUICAO TRIBUTARIA')");
  // The group's rows for another category and another region must not count.
  const struct {
    int id, categoria, destino;
    double natureza;
  } linhas[] = {{9311, 1, 93, 5405}, {9312, 2, 93, 5102}, {9313, 1, 94, 6102}};
  for (const auto& r : linhas)
    hostdb::Exec(db,
                 "INSERT INTO ZELTA_VEN.ITEM_GRUPO_ICMS (SEQUENCIAL_ITEM_GRUPO_ICMS,"
                 " SEQUENCIAL_GRUPO_ICMS, SEQUENCIAL_CATEGORIA_PEDIDO, DESTINO,"
                 " CODIGO_SITUACAO_TRIBUTARIA, ALIQUOTA, REDUCAO, CODIGO_NATUREZA_OPERACAO)"
                 " VALUES (:I, 931, :C, :D, '060', 0, 0, :N)",
                 {{"I", r.id}, {"C", r.categoria}, {"D", r.destino}, {"N", r.natureza}});
  hostdb::Exec(db,
               "UPDATE ZELTA_VEN.PRODUTO SET SEQUENCIAL_GRUPO_ICMS = 931 WHERE SEQUENCIAL_PRODUTO ="
               " (SELECT MIN(SEQUENCIAL_PRODUTO) FROM ZELTA_VEN.ITEM_SAIDA_PRODUTO"
               "   WHERE SEQUENCIAL_NOTA_SAIDA = :S)",
               {{"S", nota.Sequencial}});

  // Both item queries, with a whole code and with a decimal one.
  for (double natureza : {5405.0, 5405.5}) {
    hostdb::Exec(db,
                 "UPDATE ZELTA_VEN.ITEM_GRUPO_ICMS SET CODIGO_NATUREZA_OPERACAO = :N"
                 " WHERE SEQUENCIAL_ITEM_GRUPO_ICMS = 9311",
                 {{"N", natureza}});
    const std::string esperado = natureza == 5405.0 ? "5405" : "5405.5";
    for (const std::string* sql : {&consultas::ItemNotaRunegat(), &consultas::ItemNotaGeral()}) {
      data::TQuery q(&db);
      q.SetSQLText(*sql);
      q.ParamByName("SEQUENCIAL_NOTA_SAIDA")->SetValue(rtl::Variant(nota.Sequencial));
      q.Open();
      std::vector<std::string> naturezas;
      for (; !q.Eof(); q.Next())
        naturezas.push_back(q.FieldByName("CODIGO_NATUREZA_OPERACAO")->IsNull()
                                ? "<null>"
                                : q.FieldByName("CODIGO_NATUREZA_OPERACAO")->AsString());
      // The second product has no group: no nature of operation of its own.
      EXPECT_EQ(naturezas, (std::vector<std::string>{esperado, "<null>"}));
    }
  }
  // And Runegat prints it in its product rows.
  auto jobs = Imprime(ImprimeNotaSaidaRunegat, nota.Sequencial);
  ASSERT_EQ(jobs.size(), 1u);
  EXPECT_EQ(Coluna(jobs[0][0], 25, 31, 6), "5405.5");
  EXPECT_EQ(Coluna(jobs[0][0], 26, 31, 6), "      ");
}

struct CasoEntrega {
  const char* forma;
  Rotina rotina;
  int empresa;
  int coluna;  // where the form prints a body-observation row
};

class EntregaNasFormas : public ConsultasItensTest,
                         public ::testing::WithParamInterface<CasoEntrega> {};

// The order's delivery place is three rows of the item area under the products.
TEST_P(EntregaNasFormas, TheDeliveryPlaceRowsPrintUnderTheProducts) {
  const CasoEntrega& c = GetParam();
  auto nota = Nota(c.empresa, 9401);
  LocalEntrega(nota, c.empresa);
  auto jobs = Imprime(c.rotina, nota.Sequencial);
  ASSERT_EQ(jobs.size(), 1u);
  const auto& p = jobs[0][0];
  auto produto = Onde(p, "PRODUTO 02");
  auto nota7 = Onde(p, "MERCADORIA ENTREGUE NA FILIAL ABAIXO");
  auto nome = Onde(p, "Local de Entrega: Filial Norte Endereco: Rua Julio de Castilhos 99");
  auto bairro = Onde(p, "Bairro: Moinhos Cidade: Lajeado Cep: 95900000 UF: RS");
  ASSERT_GT(produto.first, 0);
  EXPECT_GT(nota7.first, produto.first);
  EXPECT_EQ(nome.first, nota7.first + 1);
  EXPECT_EQ(bairro.first, nota7.first + 2);
  for (const auto& onde : {nota7, nome, bairro}) EXPECT_EQ(onde.second, c.coluna);
}

INSTANTIATE_TEST_SUITE_P(
    Formas, EntregaNasFormas,
    ::testing::Values(CasoEntrega{"Tessul", ImprimeNotaSaidaCorvaneTessul, 1, 11},
                      CasoEntrega{"Marvex", ImprimeNotaSaidaMarvex, 8, 2},
                      CasoEntrega{"MarvexQuimica", ImprimeNotaSaidaMarvex, 6, 3},
                      CasoEntrega{"Delvast", ImprimeNotaSaidaDelvast, 1, 20},
                      CasoEntrega{"Olvik", ImprimeNotaSaidaOlvik, 1, 20},
                      CasoEntrega{"Runegat", ImprimeNotaSaidaRunegat, 1, 2},
                      CasoEntrega{"Tormax", ImprimeNotaSaidaTormax, 1, 2}),
    [](const ::testing::TestParamInfo<CasoEntrega>& i) { return std::string(i.param.forma); });

// Runegat's and Tormax's rows end with the client's SUFRAMA code under its discount.
TEST_F(ConsultasItensTest, TheSuframaCodeRowFollowsTheSuframaDiscount) {
  for (Rotina r : {ImprimeNotaSaidaRunegat, ImprimeNotaSaidaTormax}) {
    auto nota = Nota(1, r == ImprimeNotaSaidaRunegat ? 9501 : 9502);
    Suframa(nota);
    auto jobs = Imprime(r, nota.Sequencial);
    ASSERT_EQ(jobs.size(), 1u);
    auto desconto = Onde(jobs[0][0], "Desconto de 7.00% (Art. 84 do anexo I do RICMS)");
    auto codigo = Onde(jobs[0][0], "Cod. Suframa: 200123456");
    ASSERT_GT(desconto.first, 0);
    EXPECT_EQ(codigo, std::make_pair(desconto.first + 1, 2));
  }
  // Without the discount (a registration no longer valid) neither row.
  auto vencida = Nota(1, 9503);
  Suframa(vencida);
  hostdb::Exec(banco.Db(),
               "UPDATE ZELTA_FIN.CLIENTE SET DATA_VALIDADE_SUFRAMA = :V WHERE CODIGO_CLIENTE ="
               " (SELECT CODIGO_CLIENTE FROM ZELTA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = :S)",
               {{"V", rtl::TDateTime(45200.0)}, {"S", vencida.Sequencial}});
  auto jobs = Imprime(ImprimeNotaSaidaRunegat, vencida.Sequencial);
  ASSERT_EQ(jobs.size(), 1u);
  EXPECT_EQ(Onde(jobs[0][0], "Cod. Suframa").first, 0);
}

// The invoice's discounts of every kind on a SUFRAMA client. The Frig rows
// list promotional and granted discounts as discount rows and the SUFRAMA,
// waived-ICMS, PIS and COFINS ones as text rows with their amounts, never as
// discounts too; the special discount is in none.
TEST_F(ConsultasItensTest, TheFrigRowsKeepEachDiscountKindInItsOwnRow) {
  auto nota = Nota(1, 9801);
  Suframa(nota);  // 'SF' 7% of 28
  const struct {
    const char* tipo;
    double percentual, valor;
  } descontos[] = {{"PR", 2, 10},  {"CO", 1, 5},      {"ES", 3, 15},
                   {"IC", 12, 48}, {"SP", 0.65, 2.6}, {"SC", 3, 12}};
  for (const auto& d : descontos) Desconto(nota, d.tipo, d.percentual, d.valor);
  using L = TLinhaTexto;
  EXPECT_EQ(LinhasDeTexto(consultas::ItemNotaFrig(), nota.Sequencial),
            (std::vector<L>{{2, "DESCONTO PROMOCIONAL.....:  2%", 10, 0},
                            {2, "DESCONTO CONCEDIDO.......:  1%", 5, 0},
                            {10, "Desconto Referente ICMS Suframa", 0, 28},
                            {11, "ICMS DISPENSADO", 0, 48},
                            {12, "Desconto Referente PIS Suframa: 0.65%", 0, 2.6},
                            {13, "Desconto Referente Cofins Suframa: 3.00%", 0, 12}}));

  // A form of the family prints them under the products, each amount on its row.
  auto jobs = Imprime(ImprimeNotaSaidaDelvast, nota.Sequencial);
  ASSERT_EQ(jobs.size(), 1u);
  const auto& p = jobs[0][0];
  for (const char* t : {"ICMS DISPENSADO", "Desconto Referente PIS Suframa: 0.65%",
                        "Desconto Referente Cofins Suframa: 3.00%"}) {
    auto onde = Onde(p, t);
    EXPECT_EQ(onde.second, 20) << t;
    EXPECT_GT(onde.first, Onde(p, "PRODUTO 02").first) << t;
  }
  EXPECT_EQ(Onde(p, "DESCONTO CONCEDIDO.......:  3%").first, 0);
  EXPECT_EQ(Onde(p, "DESCONTO CONCEDIDO.......:  12%").first, 0);
  EXPECT_EQ(Coluna(p, Onde(p, "ICMS DISPENSADO").first, 145, 10), "     48,00");
}

struct CasoArt84 {
  double aliquotaGrupo;  // 0: the product has no ICMS group
  const char* texto;
};

class DescontoSuframaArt84 : public ConsultasItensTest,
                             public ::testing::WithParamInterface<CasoArt84> {};

// Runegat's and Tormax's rows name the SUFRAMA discount by the ICMS rate of
// the products' group and the article that grants it, then the client's
// code; their discount rows leave out only the special and SUFRAMA kinds.
TEST_P(DescontoSuframaArt84, TheSuframaDiscountNamesTheRateAndTheArticle) {
  const CasoArt84& c = GetParam();
  auto nota = Nota(1, 9811);
  Suframa(nota);
  Desconto(nota, "PR", 2, 10);
  Desconto(nota, "ES", 3, 15);
  Desconto(nota, "IC", 12, 48);
  if (c.aliquotaGrupo > 0) GrupoComAliquota(nota, c.aliquotaGrupo);
  using L = TLinhaTexto;
  const std::vector<L> esperado{{2, "DESCONTO PROMOCIONAL.....:  2%", 10, 0},
                                {2, "DESCONTO CONCEDIDO.......:  12%", 48, 0},
                                {10, c.texto, 0, 28},
                                {11, "Cod. Suframa: 200123456", 0, 0}};
  EXPECT_EQ(LinhasDeTexto(consultas::ItemNotaRunegat(), nota.Sequencial), esperado);
  EXPECT_EQ(LinhasDeTexto(consultas::ItemNotaGeral(), nota.Sequencial), esperado);
  for (Rotina r : {ImprimeNotaSaidaRunegat, ImprimeNotaSaidaTormax}) {
    auto jobs = Imprime(r, nota.Sequencial);
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_GT(Onde(jobs[0][0], c.texto).first, 0);
    EXPECT_EQ(Onde(jobs[0][0], "Desconto Referente ICMS Suframa").first, 0);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Aliquota, DescontoSuframaArt84,
    ::testing::Values(CasoArt84{12, "Desconto de 12.00% (Art. 84 do anexo I do RICMS)"},
                      // No group row: the discount's own percentage.
                      CasoArt84{0, "Desconto de 7.00% (Art. 84 do anexo I do RICMS)"}));

struct CasoRodape {
  int empresa;
  int coluna;
};

class RodapeMarvex : public ConsultasItensTest, public ::testing::WithParamInterface<CasoRodape> {};

// Both Marvex forms name the delivery branch in the footer of every sheet, and
// show the exchange rate of the order's containers for a client abroad.
TEST_P(RodapeMarvex, DeliveryFooterAndExchangeRate) {
  const CasoRodape& c = GetParam();
  auto nota = Nota(c.empresa, 9601, "EX");
  auto jobs = Imprime(ImprimeNotaSaidaMarvex, nota.Sequencial);
  ASSERT_EQ(jobs.size(), 1u);
  EXPECT_EQ(Onde(jobs[0][0], "Local de Entrega").first, 0);
  EXPECT_EQ(Onde(jobs[0][0], "COTACAO").first, 0);

  auto outra = Nota(c.empresa, 9602, "EX");
  LocalEntrega(outra, c.empresa);
  hostdb::CriaCotacaoDemo(banco.Db(), outra.Pedido, "DOLAR", 5.1234);
  jobs = Imprime(ImprimeNotaSaidaMarvex, outra.Sequencial);
  ASSERT_EQ(jobs.size(), 1u);
  const auto& p = jobs[0][0];
  EXPECT_EQ(Onde(p, "Local de Entrega: Filial Norte - Lajeado/RS"), std::make_pair(62, c.coluna));
  EXPECT_EQ(Coluna(p, 53, 2, 22), "COTACAO DOLAR R$5,123");
}

INSTANTIATE_TEST_SUITE_P(Marvex, RodapeMarvex,
                         ::testing::Values(CasoRodape{8, 30}, CasoRodape{6, 31}));

struct CasoVencimentos {
  std::vector<int> dias;  // the due dates of the titles as raised, days after the issue
  const char* linha;
};

class VencimentosQuimica : public ConsultasItensTest,
                           public ::testing::WithParamInterface<CasoVencimentos> {};

// The chemical unit's due-date line takes one date when the first date's rows
// number no further than 1, else every date after " / ".
TEST_P(VencimentosQuimica, TheHighestRowNumberOfTheFirstDateDecides) {
  const CasoVencimentos& c = GetParam();
  auto nota = Nota(6, 9701);
  data::TDatabase& db = banco.Db();
  hostdb::Exec(db,
               "DELETE FROM ZELTA_FIN.RELACIONAMENTO_TITULO_RECEBER WHERE SEQUENCIAL_NOTA_SAIDA = :S",
               {{"S", nota.Sequencial}});
  for (size_t k = 0; k < c.dias.size(); ++k) {
    hostdb::Exec(db,
                 "INSERT INTO ZELTA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPRESA,"
                 " NUMERO_TITULO, ID_ESPECIE_COBRANCA, VALOR, DATA_VENCIMENTO,"
                 " DATA_VENCIMENTO_ORIGINAL) VALUES (:T, 6, :N, 1, 100, :D, :D)",
                 {{"T", static_cast<long long>(97010 + k)},
                  {"N", "9701-" + std::to_string(k + 1)},
                  {"D", rtl::TDateTime(45292.0 + c.dias[k])}});
    hostdb::Exec(db,
                 "INSERT INTO ZELTA_FIN.RELACIONAMENTO_TITULO_RECEBER"
                 " (ID_RELACIONAMENTO_TITULO_RECEB, SEQUENCIAL_TITULO_RECEBER, SEQUENCIAL_PEDIDO,"
                 " SEQUENCIAL_NOTA_SAIDA) VALUES (:I, :T, :P, :S)",
                 {{"I", static_cast<long long>(97010 + k)},
                  {"T", static_cast<long long>(97010 + k)},
                  {"P", nota.Pedido},
                  {"S", nota.Sequencial}});
  }
  auto jobs = Imprime(ImprimeNotaSaidaMarvex, nota.Sequencial);
  ASSERT_EQ(jobs.size(), 1u);
  std::string linha = Linha(jobs[0][0], 56);
  EXPECT_EQ(linha.size() >= 4 ? linha.substr(4, 60) : "", std::string(c.linha));
}

INSTANTIATE_TEST_SUITE_P(
    Quimica, VencimentosQuimica,
    ::testing::Values(CasoVencimentos{{}, "Data Vencimento:"},
                      CasoVencimentos{{28}, "Data Vencimento: 29/01/2024"},
                      // The earlier date raised first: its rows number 1.
                      CasoVencimentos{{28, 56}, "Data Vencimento: 29/01/2024"},
                      // Raised the other way round: the earlier date's row is the second.
                      CasoVencimentos{{56, 28}, "Data Vencimento:  / 29/01/2024 / 26/02/2024"},
                      CasoVencimentos{{28, 28}, "Data Vencimento:  / 29/01/2024"}));

}  // namespace
