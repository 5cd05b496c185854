// The host's title functions the receivables list calls on every row: the list (the engine
// running them inside its statement), a plain query and a block (a statement of the session)
// give the same answers for open, part-paid, cancelled and late titles, and one open of the list
// asks the engine for a handful of statements whatever the number of titles.
#include <string>

#include "platform/data/Driver.h"
#include "tests/finance/receivables/TituloReceberFixture.h"

namespace {

class FuncoesTituloReceber : public TituloReceberTest {
 protected:
  // Opens the list on one title (0: every title of company 1).
  data::TQuery& Abre(double chave) {
    data::TQuery& q = *Lista()->Q_Titulo_Receber;
    q.Close();
    for (const char* p : {"ABERTO", "LIQUIDADO", "VENCIDO"}) q.ParamByName(p)->SetAsString("S");
    q.ParamByName("CHAVE")->SetAsFloat(chave);
    q.ParamByName("EMPRESA")->SetAsInteger(1);
    q.Open();
    return q;
  }
  double NoBloco(const std::string& funcao, std::int64_t titulo, rtl::TDateTime dia) {
    data::TQuery q(&db());
    q.SetSQLText("BEGIN :V := " + funcao + "(:T, :D); END;");
    q.ParamByName("T")->SetAsInteger(titulo);
    q.ParamByName("D")->SetAsDateTime(dia);
    q.ParamByName("V")->SetDataType(data::ftFloat);
    q.ExecSQL();
    return q.ParamByName("V")->AsFloat();
  }
  double NaConsulta(const std::string& funcao, std::int64_t titulo, rtl::TDateTime dia) {
    return Scalar("SELECT " + funcao +
                      "(T.SEQUENCIAL_TITULO_RECEBER, :D) FROM ZELTA_FIN.TITULO_RECEBER T"
                      " WHERE T.SEQUENCIAL_TITULO_RECEBER = :T",
                  {{"T", titulo}, {"D", dia}})
        .AsFloat();
  }
};

TEST_F(FuncoesTituloReceber, ListQueryAndBlockAgreeOnEveryKindOfTitle) {
  struct Caso {
    const char* nome;
    int vence;  // days from today
    double valor, recebido;
    const char* situacao;
    double multa, mora, lucroPerda;
    double aberto, atualizado, cancelado, comLucroPerda;
  };
  const Caso casos[] = {
      {"em aberto", 10, 1000, 0, "A", 2, 0.033, 0, 1000, 1000, 0, 1000},
      {"pago em parte", 3, 1000, 400, "A", 2, 0.033, 0, 600, 600, 0, 1000},
      {"cancelado", 5, 250, 0, "C", 0, 0, 0, 250, 250, 250, 250},
      // 10 days late: 2 % fine and 0.033 % a day on the open value.
      {"vencido com juros", -10, 1000, 0, "A", 2, 0.033, 0, 1000, 1023.3, 0, 1000},
      {"vencido e pago em parte", -15, 800, 200, "A", 2, 0.1, 0, 600, 621, 0, 800},
      {"vence hoje", 0, 500, 0, "A", 2, 0.5, 0, 500, 500, 0, 500},
      {"com variação cambial", 7, 300, 0, "A", 0, 0, -12.5, 300, 300, 0, 287.5},
  };
  const rtl::TDateTime hoje = rtl::DateOf(host_.Clock());
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    const std::int64_t t = Titulo(1, c.nome, c.vence, c.valor);
    Exec(
        "UPDATE ZELTA_FIN.TITULO_RECEBER SET VALOR_RECEBIDO = :R, SITUACAO = :S, MULTA = :M,"
        " MORA_DIARIA = :J, VALOR_LUCRO_PERDA = :L WHERE SEQUENCIAL_TITULO_RECEBER = :T",
        {{"R", c.recebido},
         {"S", std::string(c.situacao)},
         {"M", c.multa},
         {"J", c.mora},
         {"L", c.lucroPerda},
         {"T", t}});
    data::TQuery& q = Abre(static_cast<double>(t));
    ASSERT_EQ(q.RecordCount(), 1);
    EXPECT_DOUBLE_EQ(q.FieldByName("VALOR_ABERTO")->AsFloat(), c.aberto);
    EXPECT_DOUBLE_EQ(q.FieldByName("VALOR_ATUALIZADO")->AsFloat(), c.atualizado);
    EXPECT_DOUBLE_EQ(q.FieldByName("VALOR_CANCELADO")->AsFloat(), c.cancelado);
    EXPECT_DOUBLE_EQ(q.FieldByName("VALOR_RECEBIDO_GRID")->AsFloat(), c.recebido);
    EXPECT_DOUBLE_EQ(q.FieldByName("CALC_LIQUIDADO")->AsFloat(), c.recebido);
    EXPECT_DOUBLE_EQ(q.FieldByName("CALC_INDICE_EMISSAO")->AsFloat(), 1);
    if (c.lucroPerda != 0) {
      Exec(
          "UPDATE ZELTA_FIN.TITULO_RECEBER SET CODIGO_INDICE_LUCRO_PERDA = 2"
          " WHERE SEQUENCIAL_TITULO_RECEBER = :T",
          {{"T", t}});
      EXPECT_DOUBLE_EQ(Abre(static_cast<double>(t)).FieldByName("VALOR_CONVERTIDO")->AsFloat(),
                       c.comLucroPerda);
    }
    struct Funcao {
      const char* nome;
      double esperado;
    };
    for (const Funcao& f : {Funcao{"ZELTA_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO", c.aberto},
                            {"ZELTA_FIN.PKG_TITULO_RECEBER.VALOR_ATUALIZADO", c.atualizado},
                            {"ZELTA_FIN.PKG_TITULO_RECEBER.VALOR_LIQUIDADO", c.recebido},
                            {"ZELTA_FIN.VALOR_TITULO_LUCRO_PERDA", c.comLucroPerda}}) {
      SCOPED_TRACE(f.nome);
      EXPECT_DOUBLE_EQ(NaConsulta(f.nome, t, hoje), f.esperado);
      EXPECT_DOUBLE_EQ(NoBloco(f.nome, t, hoje + 0.7), f.esperado);
    }
  }
  // A title that is not there is worth nothing, and a day's index is the last value up to it.
  EXPECT_DOUBLE_EQ(NoBloco("ZELTA_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO", 999999, hoje), 0);
  Exec("INSERT INTO ZELTA_FIN.INDICE_VALOR (CODIGO_INDICE, DATA, VALOR) VALUES (2, :D, 5.4)",
       {{"D", hoje - 2}});
  for (auto [dia, valor] : {std::pair{hoje - 3, 5.0}, {hoje - 2, 5.4}, {hoje, 5.4}}) {
    EXPECT_DOUBLE_EQ(Scalar("SELECT ZELTA_FIN.VALOR_INDICE(I.CODIGO_INDICE, :D) FROM"
                            " ZELTA_FIN.INDICE I WHERE I.CODIGO_INDICE = 2",
                            {{"D", dia}})
                         .AsFloat(),
                     valor);
    EXPECT_DOUBLE_EQ(NoBloco("ZELTA_FIN.VALOR_INDICE", 2, dia), valor);
  }
}

TEST_F(FuncoesTituloReceber, OneOpenOfTheCompanysListIsAHandfulOfStatements) {
  auto comandos = [this](int titulos) {
    db().StartTransaction();
    for (int i = static_cast<int>(Conta("SELECT COUNT(*) FROM ZELTA_FIN.TITULO_RECEBER"));
         i < titulos; ++i)
      Titulo(1, "T-" + std::to_string(i), i % 20 - 10, 100 + i);
    db().Commit();
    Abre(0);  // prepared
    int n = 0;
    data::StatementHook antes = data::SetStatementHook([&n](const std::string&) { ++n; });
    const int linhas = Abre(0).RecordCount();
    data::SetStatementHook(antes);
    EXPECT_EQ(linhas, titulos);
    return n;
  };
  const int dez = comandos(10);
  const int trezentos = comandos(300);
  EXPECT_LE(dez, 5);
  EXPECT_EQ(trezentos, dez);
}

}  // namespace
