// "&Grava" on the window for NF-e 2.00 and CT-e 1.04: rows of one material grouped only with
// equal codes and rates, the payables against the items to the cent, the situations looked up
// in three digits, the freight type, direct application without orders, the messages after
// the commit, a failing commit leaving nothing, a failure after it naming the booked note, and
// a key booked once, also by two clerks at once.
#include <gtest/gtest.h>

#include "inbound/import/GravacaoImportacaoXml.h"
#include "inbound/import/GravacaoPrimeiraGeracaoImportacaoXml.h"
#include "frame/routines/U_ZELTA.h"
#include "tests/inbound/import/PrimeiraGeracaoFixture.h"
#include "tests/support/OutraEstacao.h"
#include "tests/support/Screenshot.h"
#include "tests/support/TestDatabase.h"

namespace {

using primeirageracao::TCTe104;
using primeirageracao::TItem;
using primeirageracao::TNFe200;
using vcl::DialogKind;

constexpr const char* kSucesso = "Dados Importados com sucesso.";

class PrimeiraGeracaoGravacao : public PrimeiraGeracaoTest {
 public:
  ~PrimeiraGeracaoGravacao() override {
    TJanela::ConfirmaTransacao = [](data::TDatabase& d) { d.Commit(); };
  }
  // The clerk completes the rows, books, and is told it is done.
  void GravaComSucesso(TJanela& j) {
    Completa(j);
    dialogos.Expect(DialogKind::MessageBox, vcl::mrOk, kSucesso);
    Grava(j);
    EXPECT_TRUE(j.NotaGravada);
    EXPECT_FALSE(j.B_Grava->Enabled());
  }
  std::vector<std::string> Itens(std::int64_t nota) {
    std::vector<std::string> r;
    data::TQuery q(&db());
    q.SetSQLText(
        "SELECT CODIGO_MATERIAL, QUANTIDADE, QUANTIDADE_CONVERSAO, VALOR_MERCADORIA, VALOR_FRETE,"
        " ICMS FROM ZELTA_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :N"
        " ORDER BY ICMS, SEQUENCIAL_ITEM_ENTRADA");
    q.ParamByName("N")->SetAsInteger(nota);
    for (q.Open(); !q.Eof(); q.Next()) {
      std::string l;
      for (int i = 0; i < q.FieldCount(); ++i)
        l += (i ? "|" : "") + rtl::FormatFloat("0.##", q.Fields()[i]->AsFloat());
      r.push_back(l);
    }
    return r;
  }
};

TEST(AgrupamentoPrimeiraGeracao, RowsOfAMaterialAreSummedOnlyWithEqualCodesAndRates) {
  using importacaoxml::LinhaPrimeiraGeracao;
  auto linha = [](const char* material, double valor, double qtde, double frete, double icms) {
    LinhaPrimeiraGeracao l;
    l.item.ProdutoPara = material;
    l.item.ProdutoValor = valor;
    l.item.ProdutoQtde = qtde;
    l.item.QuantidadeConvertida = qtde;
    l.item.ValorFrete = frete;
    l.item.AliquotaIcms = icms;
    l.item.CfopPara = "1102";
    return l;
  };
  const auto a = importacaoxml::AgrupaItensPrimeiraGeracao(
      {linha("69201", 10, 2, 1, 12), linha("69201", 15, 3, 2, 12), linha("69201", 7, 1, 0, 7),
       linha("69204", 4, 4, 0, 12)},
      false);
  ASSERT_FALSE(a.semQuantidade);
  ASSERT_EQ(a.itens.size(), 3u);
  EXPECT_EQ(a.itens[0].ProdutoValor, 25);
  EXPECT_EQ(a.itens[0].QuantidadeConvertida, 5);
  EXPECT_EQ(a.itens[0].ValorFrete, 2);  // the last row's
  EXPECT_EQ(a.itens[0].ProdutoUnitario, 5);
  EXPECT_EQ(a.itens[1].AliquotaIcms, 7);
  EXPECT_EQ(a.itens[2].ProdutoPara, "69204");

  struct Caso {
    double quantidade;
    bool vazia, complemento, recusa;
  };
  for (const Caso& c : {Caso{0, false, false, true},
                        {0, false, true, false},
                        {0, true, true, true},
                        {1, false, false, false}}) {
    LinhaPrimeiraGeracao l = linha("69201", 10, 1, 0, 12);
    l.item.QuantidadeConvertida = c.quantidade;
    l.quantidadeVazia = c.vazia;
    EXPECT_EQ(importacaoxml::AgrupaItensPrimeiraGeracao({l}, c.complemento).semQuantidade, c.recusa)
        << c.quantidade << c.vazia << c.complemento;
  }
}

TEST_F(PrimeiraGeracaoGravacao, TwoRowsOfOneMaterialBecomeOneItemUnlessTheirRatesDiffer) {
  TNFe200 nfe;
  nfe.itens.assign(3, TItem{});
  nfe.itens[0].vFrete = "1.00";
  nfe.itens[1].vProd = "15.00";
  nfe.itens[1].qCom = "6.0000";
  nfe.itens[1].vFrete = "2.00";
  nfe.itens[2].vProd = "5.00";
  nfe.itens[2].qCom = "1.0000";
  Abre(nfe, [&](TJanela& j) {
    Preenche(j);
    Completa(j);
    data::TMemoryTable& t = *j.RxMemoryData;
    for (t.First(); !t.Eof(); t.Next())
      Poe(t, "AliquotaIcms", t.FieldByName("ProdutoValor")->AsFloat() == 5 ? "7" : "12");
    if (t.Editing()) t.Post();
    testsupport::Screenshot(j, "importacao_xml_primeira_geracao_gravacao");
    GravaComSucesso(j);
  });
  EXPECT_EQ(Itens(NotaDaChave(nfe.ChaveAcesso())),
            (std::vector<std::string>{"69201|1|1|5|0|7", "69201|16|16|40|2|12"}));
  EXPECT_TRUE(chaveLimpa);
}

TEST_F(PrimeiraGeracaoGravacao, PayablesThatDifferFromTheItemsByACentAreRefused) {
  TNFe200 nfe;
  nfe.dups = {{"001", "2026-04-10", "24.99"}};
  Abre(nfe, [&](TJanela& j) {
    Preenche(j);
    Completa(j);
    dialogos.Expect(DialogKind::MessageBox, vcl::mrOk,
                    "Valor dos Títulos não confere com os itens da nota.");
    Grava(j);
    EXPECT_FALSE(j.NotaGravada);
  });
  EXPECT_EQ(NotaDaChave(nfe.ChaveAcesso()), 0);
  EXPECT_FALSE(db().InTransaction());
}

TEST_F(PrimeiraGeracaoGravacao, ThePayablesTakeTheCompanysLocalCompanyWhenTheUserHasNone) {
  Exec("DELETE FROM ZELTA_FIN.PARAMETRO_LOCAL_COBRANCA WHERE CODIGO_EMPRESA = 1");
  Exec(
      "UPDATE ZELTA_FIN.PARAMETROS SET CODIGO_EMPRESA_LOCAL_TIT_PAGAR = 4 WHERE CODIGO_EMPRESA = "
      "1");
  ASSERT_EQ(
      Scalar("SELECT COUNT(*) FROM ZELTA_FIN.PARAMETROS WHERE CODIGO_EMPRESA = 1").AsInteger(), 1);
  TNFe200 nfe;
  nfe.numero = 69851;
  nfe.dups = {{"001", "2026-04-10", "10.00"}, {"002", "2026-05-10", "15.00"}};
  Abre(nfe, [&](TJanela& j) {
    Preenche(j);
    GravaComSucesso(j);
  });
  data::TQuery q(&db());
  q.SetSQLText(
      "SELECT NUMERO_TITULO, CODIGO_EMPRESA_LOCAL, CODIGO_FORNECEDOR FROM ZELTA_FIN.TITULO_PAGAR"
      " WHERE SEQUENCIAL_NOTA_ENTRADA = :N ORDER BY NUMERO_TITULO");
  q.ParamByName("N")->SetAsInteger(NotaDaChave(nfe.ChaveAcesso()));
  std::vector<std::string> titulos;
  for (q.Open(); !q.Eof(); q.Next())
    titulos.push_back(q.Fields()[0]->AsString() + "|" +
                      rtl::FormatFloat("0", q.Fields()[1]->AsFloat()) + "|" +
                      rtl::FormatFloat("0", q.Fields()[2]->AsFloat()));
  EXPECT_EQ(titulos, (std::vector<std::string>{"69851-1|4|887001", "69851-2|4|887001"}));
}

TEST_F(PrimeiraGeracaoGravacao, ASituationTypedAsOneIsLookedUpAsZeroZeroOne) {
  // "1" would credit; "001", the one the code stands for, does not.
  for (auto [codigo, tipo] : {std::pair{"1", 1}, {"001", 2}})
    Exec(
        "INSERT INTO ZELTA_FIS.SITUACAO_TRIBUTARIA_IPI (CODIGO_SITUACAO_IPI, DESCRICAO, OPERACAO,"
        " CODIGO_TIPO_TRIBUTACAO) SELECT :C, 'IPI ' || :C, 'E', :T FROM DUAL WHERE NOT EXISTS"
        " (SELECT 1 FROM ZELTA_FIS.SITUACAO_TRIBUTARIA_IPI WHERE CODIGO_SITUACAO_IPI = :C)",
        {{"C", codigo}, {"T", tipo}});
  Exec(
      "UPDATE ZELTA_FIS.SITUACAO_TRIBUTARIA_IPI SET CODIGO_TIPO_TRIBUTACAO = 2"
      " WHERE CODIGO_SITUACAO_IPI = '001'");
  TNFe200 nfe;
  Abre(nfe, [&](TJanela& j) {
    Preenche(j);
    data::TMemoryTable& t = *j.RxMemoryData;
    t.First();
    Poe(t, "IpiPara", "1");
    Poe(t, "ValorIPI", "1.5");
    t.Post();
    GravaComSucesso(j);
  });
  const std::int64_t nota = NotaDaChave(nfe.ChaveAcesso());
  for (auto [coluna, valor] : {std::pair{"CREDITA_IPI", 0.0},
                               {"VALOR_IPI", 1.5},
                               {"LIBERADO_VALOR_PIS_NFE", 1.0},
                               {"LIBERADO_VALOR_COFINS_NFE", 1.0},
                               {"DESTACA_IPI_BASE_CALCULO_ICMS", 0.0}})
    EXPECT_EQ(Scalar(std::string("SELECT ") + coluna +
                         " FROM ZELTA_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :N",
                     {{"N", nota}})
                  .AsFloat(),
              valor)
        << coluna;
}

TEST_F(PrimeiraGeracaoGravacao, TheFreightTypeFollowsTheTransportModality) {
  struct Caso {
    std::string modFrete, tipo;
  };
  long numero = 69811;
  for (const Caso& c : {Caso{"0", "C"}, {"1", "F"}, {"9", "F"}}) {
    TNFe200 nfe;
    nfe.numero = numero++;
    nfe.modFrete = c.modFrete;
    Abre(nfe, [&](TJanela& j) {
      Preenche(j);
      GravaComSucesso(j);
    });
    EXPECT_EQ(Texto("SELECT TIPO_FRETE FROM ZELTA_MAT.NOTA_ENTRADA WHERE CHAVE_ACESSO_NFE = :C",
                    {{"C", nfe.ChaveAcesso()}}),
              c.tipo)
        << c.modFrete;
  }
  TCTe104 cte;
  Abre(cte, [&](TJanela& j) {
    Preenche(j, kFrete);
    GravaComSucesso(j);
  });
  EXPECT_EQ(Texto("SELECT TIPO_FRETE FROM ZELTA_MAT.NOTA_ENTRADA WHERE CHAVE_ACESSO_NFE = :C",
                  {{"C", cte.ChaveAcesso()}}),
            "C");
  for (auto [coluna, valor] : {std::pair{"VALOR_SERVICO", 100.0}, {"TOTAL_PRODUTOS", 0.0}})
    EXPECT_EQ(Scalar(std::string("SELECT ") + coluna +
                         " FROM ZELTA_MAT.NOTA_ENTRADA WHERE CHAVE_ACESSO_NFE = :C",
                     {{"C", cte.ChaveAcesso()}})
                  .AsFloat(),
              valor)
        << coluna;
  // The freight bill teaches its component's parameter.
  EXPECT_EQ(
      Texto("SELECT CODIGO_MATERIAL FROM ZELTA_MAT.PARAMETRO_IMPORT_XML_CTE"
            " WHERE SEQUENCIAL_CATEGORIA_ENTRADA = :C AND MATERIAL_DESCRICAO_DE = 'FRETE PESO'",
            {{"C", kFrete}}),
      "69201");
}

// A CT-e of two value components: each description not known yet learns its parameter, from
// the item its row was booked in, whether the rows were summed into one item or kept apart.
TEST_F(PrimeiraGeracaoGravacao, EachFreightComponentLearnsItsParameterFromItsOwnItem) {
  struct Caso {
    std::string icmsPedagio;
    std::size_t itens;
  };
  long numero = 69861;
  for (const Caso& c : {Caso{"12", 1}, {"7", 2}}) {
    Exec("DELETE FROM ZELTA_MAT.PARAMETRO_IMPORT_XML_CTE WHERE SEQUENCIAL_CATEGORIA_ENTRADA = :C",
         {{"C", kFrete}});
    TCTe104 cte;
    cte.numero = numero++;
    cte.componentes = {{"FRETE PESO", "60.00"}, {"PEDAGIO", "40.00"}};
    Abre(cte, [&](TJanela& j) {
      Preenche(j, kFrete);
      Completa(j);
      data::TMemoryTable& t = *j.RxMemoryData;
      for (t.First(); !t.Eof(); t.Next())
        Poe(t, "AliquotaIcms",
            t.FieldByName("ProdutoDescricao")->AsString() == "PEDAGIO" ? c.icmsPedagio : "12");
      if (t.Editing()) t.Post();
      GravaComSucesso(j);
    });
    EXPECT_EQ(Itens(NotaDaChave(cte.ChaveAcesso())).size(), c.itens) << c.icmsPedagio;
    EXPECT_EQ(
        Texto("SELECT MATERIAL_DESCRICAO_DE || ':' || CODIGO_MATERIAL || ':' ||"
              " ALIQUOTA_ICMS FROM ZELTA_MAT.PARAMETRO_IMPORT_XML_CTE"
              " WHERE SEQUENCIAL_CATEGORIA_ENTRADA = :C AND MATERIAL_DESCRICAO_DE = 'PEDAGIO'",
              {{"C", kFrete}}),
        "PEDAGIO:69201:" + c.icmsPedagio);
    EXPECT_EQ(
        Texto("SELECT COUNT(*) FROM ZELTA_MAT.PARAMETRO_IMPORT_XML_CTE"
              " WHERE SEQUENCIAL_CATEGORIA_ENTRADA = :C AND MATERIAL_DESCRICAO_DE = 'FRETE PESO'"
              " AND ALIQUOTA_ICMS = 12",
              {{"C", kFrete}}),
        "1");
  }
}

TEST_F(PrimeiraGeracaoGravacao, ADirectApplicationItemWithoutALinkedOrderGetsNoCostRows) {
  Exec("UPDATE ZELTA_MAT.MATERIAL SET APLICACAO_DIRETA = 1 WHERE CODIGO_MATERIAL = 69201");
  TNFe200 nfe;
  Abre(nfe, [&](TJanela& j) {
    Preenche(j);
    Completa(j);
    dialogos.Expect(DialogKind::MessageBox, vcl::mrOk, kSucesso)
        .Expect(DialogKind::MessageBox, vcl::mrOk, "existem itens de aplicação direta");
    Grava(j);
  });
  const std::int64_t nota = NotaDaChave(nfe.ChaveAcesso());
  ASSERT_NE(nota, 0);
  EXPECT_EQ(Scalar("SELECT APLICACAO_DIRETA FROM ZELTA_MAT.ITEM_ENTRADA"
                   " WHERE SEQUENCIAL_NOTA_ENTRADA = :N",
                   {{"N", nota}})
                .AsInteger(),
            1);
  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ZELTA_MAT.OBJETO_CUSTO_ITEM_ENTRADA"
                   " WHERE SEQUENCIAL_NOTA_ENTRADA = :N",
                   {{"N", nota}})
                .AsInteger(),
            0);
}

// The linked order's lines of the material share the item's value by their commitment and
// cost object: by the purchase requests of an ordinary order, by the cost rows of a direct one.
TEST_F(PrimeiraGeracaoGravacao, ADirectApplicationItemSharesItsCostOverTheLinkedOrder) {
  struct Caso {
    int direta;
    long numero;
  };
  {
    const Caso c{0, 69841};  // an ordinary order, shared by its purchase requests
    const long ordem = 5500 + c.direta;
    Exec(
        "INSERT INTO ZELTA_MAT.ORDEM_COMPRA (SEQUENCIAL_ORDEM_COMPRA, CODIGO_EMPRESA,"
        " NUMERO_ORDEM_COMPRA, ANO_ORDEM_COMPRA, CODIGO_FORNECEDOR, DATA_EMISSAO, DIRETA)"
        " VALUES (:O, 1, :O, 2026, :F, :D, :DIR)",
        {{"O", ordem}, {"F", kMesmoEstado}, {"D", Hoje() - 10}, {"DIR", c.direta}});
    // Lines of 30.00 (commitment 11, object 21) and 10.00 (commitment 12, no object).
    for (auto [linha, valor, empenho, objeto] : {std::tuple{1, 30.0, 11, 21}, {2, 10.0, 12, 0}}) {
      const long item = ordem * 10 + linha;
      // Bought for direct application: the order line says so, or its purchase request.
      Exec(
          "INSERT INTO ZELTA_MAT.ITEM_COMPRA (SEQUENCIAL_ITEM_COMPRA, SEQUENCIAL_ORDEM_COMPRA,"
          " CODIGO_MATERIAL, QUANTIDADE, VALOR_UNITARIO, VALOR_TOTAL, TIPO_APLICACAO)"
          " VALUES (:I, :O, 69201, 1, :V, :V, 'A')",
          {{"I", item}, {"O", ordem}, {"V", valor}});
      if (c.direta)
        Exec(
            "INSERT INTO ZELTA_MAT.ITEM_COMPRA_CUSTO (ID_ITEM_COMPRA_CUSTO, ID_ITEM_COMPRA,"
            " CODIGO_EMPENHO, CODIGO_OBJETO_CUSTO, VALOR) VALUES (:I, :I, :E, :OB, :V)",
            {{"I", item},
             {"E", empenho},
             {"OB", objeto == 0 ? rtl::Variant() : rtl::Variant(objeto)},
             {"V", valor}});
      else
        Exec(
            "INSERT INTO ZELTA_MAT.SOLICITACAO_COMPRA (ID_SOLICITACAO_COMPRA, ID_ITEM_COMPRA,"
            " CODIGO_MATERIAL, TIPO, CODIGO_EMPENHO, CODIGO_OBJETO_CUSTO)"
            " VALUES (:I, :I, 69201, 2, :E, :OB)",
            {{"I", item},
             {"E", empenho},
             {"OB", objeto == 0 ? rtl::Variant() : rtl::Variant(objeto)}});
    }
    TNFe200 nfe;
    nfe.numero = c.numero;
    Abre(nfe, [&](TJanela& j) {
      Preenche(j);
      // As the order search leaves it: the memo's line and whether the order is a direct one.
      j.Memo_OrdemCompra->Lines()->Add("2026/" + std::to_string(ordem));
      j.ordemCompraDireta = c.direta;
      Completa(j);
      dialogos.Expect(DialogKind::MessageBox, vcl::mrOk, kSucesso)
          .Expect(DialogKind::MessageBox, vcl::mrOk, "existem itens de aplicação direta");
      Grava(j);
    });
    std::vector<std::string> rateio;
    data::TQuery q(&db());
    q.SetSQLText(
        "SELECT CODIGO_EMPENHO, NVL(CODIGO_OBJETO_CUSTO, 0), VALOR, CODIGO_ALMOXARIFADO"
        " FROM ZELTA_MAT.OBJETO_CUSTO_ITEM_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :N"
        " ORDER BY CODIGO_EMPENHO");
    q.ParamByName("N")->SetAsInteger(NotaDaChave(nfe.ChaveAcesso()));
    for (q.Open(); !q.Eof(); q.Next())
      rateio.push_back(rtl::FormatFloat("0", q.Fields()[0]->AsFloat()) + "|" +
                       rtl::FormatFloat("0", q.Fields()[1]->AsFloat()) + "|" +
                       rtl::FormatFloat("0.00", q.Fields()[2]->AsFloat()) + "|" +
                       rtl::FormatFloat("0", q.Fields()[3]->AsFloat()));
    EXPECT_EQ(rateio, (std::vector<std::string>{"11|21|18,75|69201", "12|0|6,25|69201"}))
        << "direta " << c.direta;
  }
  // A direct order shares by its lines' cost rows.
  const long direta = 5501;
  Exec(
      "INSERT INTO ZELTA_MAT.ORDEM_COMPRA (SEQUENCIAL_ORDEM_COMPRA, CODIGO_EMPRESA,"
      " NUMERO_ORDEM_COMPRA, ANO_ORDEM_COMPRA, CODIGO_FORNECEDOR, DATA_EMISSAO, DIRETA)"
      " VALUES (:O, 1, :O, 2026, :F, :D, 1)",
      {{"O", direta}, {"F", kMesmoEstado}, {"D", Hoje() - 10}});
  Exec(
      "INSERT INTO ZELTA_MAT.ITEM_COMPRA (SEQUENCIAL_ITEM_COMPRA, SEQUENCIAL_ORDEM_COMPRA,"
      " CODIGO_MATERIAL, QUANTIDADE, VALOR_UNITARIO, VALOR_TOTAL) VALUES (55011, :O, 69201, 1,"
      " 40, 40)",
      {{"O", direta}});
  for (auto [id, empenho, valor] : {std::tuple{1, 11, 10.0}, {2, 13, 30.0}})
    Exec(
        "INSERT INTO ZELTA_MAT.ITEM_COMPRA_CUSTO (ID_ITEM_COMPRA_CUSTO, ID_ITEM_COMPRA,"
        " CODIGO_EMPENHO, VALOR) VALUES (:I, 55011, :E, :V)",
        {{"I", id}, {"E", empenho}, {"V", valor}});
  LimpaClausulaIn(0);
  InsereClausulaIn(0, rtl::Variant(std::string("2026/5501")));
  importacaoxml::ItemGravacao g;
  g.ProdutoValor = 25;
  g.DescontoItem = 1;
  g.ValorFrete = 2;
  std::vector<std::string> partes;
  for (const auto& r : importacaoxml::RateioOrdensCompra(69201, true, g))
    partes.push_back(rtl::FormatFloat("0", r.empenho) + "|" + rtl::FormatFloat("0.00", r.valor));
  // 25% and 75% of 25.00 - 1.00 + 2.00, each part in cents.
  EXPECT_EQ(partes, (std::vector<std::string>{"11|6,50", "13|19,50"}));
  LimpaClausulaIn(0);
}

TEST_F(PrimeiraGeracaoGravacao, TheSuccessComesAfterTheCommitAndAFailedCommitLeavesNothing) {
  TNFe200 nfe;
  bool confirmada = false;
  TJanela::ConfirmaTransacao = [&](data::TDatabase& d) {
    // Nothing has told the clerk it is done while the note may still be lost.
    for (const std::string& t : dialogos.Texts()) EXPECT_EQ(t.find(kSucesso), std::string::npos);
    d.Commit();
    confirmada = true;
  };
  Abre(nfe, [&](TJanela& j) {
    Preenche(j);
    GravaComSucesso(j);
  });
  EXPECT_TRUE(confirmada);
  EXPECT_EQ(NotasDaChave(nfe.ChaveAcesso()), 1);

  TNFe200 outra;
  outra.numero = 69821;
  TJanela::ConfirmaTransacao = [](data::TDatabase&) {
    throw rtl::Exception("A conexão com o banco de dados foi perdida.");
  };
  Abre(outra, [&](TJanela& j) {
    Preenche(j);
    Completa(j);
    Grava(j);
    EXPECT_FALSE(j.NotaGravada);
    EXPECT_TRUE(j.B_Grava->Enabled());
  });
  EXPECT_EQ(Erro(), "A conexão com o banco de dados foi perdida.");
  EXPECT_EQ(NotasDaChave(outra.ChaveAcesso()), 0);
  EXPECT_FALSE(db().InTransaction());
}

TEST_F(PrimeiraGeracaoGravacao, AFailureAfterTheCommitNamesTheBookedNote) {
  TNFe200 nfe;
  auto antes = data::SetStatementHook([](const std::string& sql) {
    if (sql.find("SET VALOR_UNITARIO") != std::string::npos)
      throw rtl::Exception("falha ao gravar o custo");
  });
  double chave = 0;
  Abre(nfe, [&](TJanela& j) {
    Preenche(j);
    Completa(j);
    Grava(j);
    chave = j.SequencialNotaEntrada;
    EXPECT_TRUE(j.NotaGravada);
    EXPECT_FALSE(j.B_Grava->Enabled());
  });
  data::SetStatementHook(antes);
  EXPECT_EQ(Erro(), "A nota 69801 está gravada (sequencial " + rtl::FormatFloat("0", chave) +
                        "), mas a etapa \"custo médio dos itens\" falhou: falha ao gravar o custo");
  EXPECT_EQ(NotaDaChave(nfe.ChaveAcesso()), static_cast<std::int64_t>(chave));
}

TEST_F(PrimeiraGeracaoGravacao, TheSameKeyIsBookedOnce) {
  TNFe200 nfe;
  Abre(nfe, [&](TJanela& j) {
    Preenche(j);
    GravaComSucesso(j);
  });
  Abre(nfe, [&](TJanela& j) {
    Preenche(j);
    Completa(j);
    Grava(j);
    EXPECT_FALSE(j.NotaGravada);
  });
  EXPECT_EQ(Erro().rfind("Uma nota de entrada com esta chave de acesso já existe cadastrada", 0),
            0u);
  EXPECT_EQ(NotasDaChave(nfe.ChaveAcesso()), 1);
}

// Another clerk books the key on a connection of their own while this one clicks: this
// booking waits for the other's lock, then refuses. One note.
TEST_F(PrimeiraGeracaoGravacao, TwoClerksBookingTheSameKeyMakeOneNote) {
  std::unique_ptr<data::TDatabase> outra = db().OpenSecondConnection();
  TNFe200 nfe;
  nfe.numero = 69830;
  testsupport::TOutraEstacao r;
  Abre(nfe, [&](TJanela& j) {
    Preenche(j);
    Completa(j);
    r = testsupport::ComOutraEstacao(
        *outra,
        [&](data::TDatabase& o) {
          EXPECT_FALSE(importacaoxml::ChaveJaGravada(o, 1, nfe.ChaveAcesso()));
          hostdb::Exec(o,
                       "INSERT INTO ZELTA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA,"
                       " CODIGO_EMPRESA, NOTA_ENTRADA, DATA_ENTRADA, CHAVE_ACESSO_NFE, SITUACAO)"
                       " VALUES (69830, 1, 69830, :D, :C, 'A')",
                       {{"D", Hoje()}, {"C", nfe.ChaveAcesso()}});
        },
        [&] { Grava(j); });
    EXPECT_FALSE(j.NotaGravada);
  });
  EXPECT_EQ(r.falha, "");
  EXPECT_EQ(Erro().rfind("Uma nota de entrada com esta chave de acesso já existe cadastrada", 0),
            0u);
  EXPECT_EQ(NotasDaChave(nfe.ChaveAcesso()), 1);
  if (!testsupport::OnServer()) {
    EXPECT_TRUE(r.esperou);
  }
}

}  // namespace
