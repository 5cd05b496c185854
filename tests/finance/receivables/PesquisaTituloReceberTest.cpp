// The list's query preparation and search: situations, key, company, the user's right, the
// field criteria with their operators and values, and the check-box rule.
#include <algorithm>

#include "frame/routines/U_ZELTA.h"
#include "platform/vcl/Simulate.h"
#include "tests/finance/Maos.h"
#include "tests/finance/receivables/TituloReceberFixture.h"
#include "tests/support/Screenshot.h"

namespace {

class PesquisaTituloReceber : public TituloReceberTest {
 protected:
  void SetUp() override {
    aVencer = Titulo(1, "A-100", 10, 100);
    vencido = Titulo(1, "V-200", -5, 200);
    liquidado = Titulo(1, "L-300", -2, 300, true);
    outraEmpresa = Titulo(2, "A-400", 10, 400);
    deOutroUsuario = Titulo(1, "O-500", 10, 500, false, "JSOUZA");
  }
  // Opens as a caller does: parameters set on the closed query.
  std::vector<std::int64_t> Abre(const std::string& a, const std::string& l, const std::string& v,
                                 double chave, int empresa) {
    data::TQuery& q = *Lista()->Q_Titulo_Receber;
    q.Close();
    q.ParamByName("ABERTO")->SetAsString(a);
    q.ParamByName("LIQUIDADO")->SetAsString(l);
    q.ParamByName("VENCIDO")->SetAsString(v);
    q.ParamByName("CHAVE")->SetAsFloat(chave);
    q.ParamByName("EMPRESA")->SetAsInteger(empresa);
    q.Open();
    auto r = Chaves();
    std::sort(r.begin(), r.end());
    return r;
  }
  std::int64_t aVencer = 0, vencido = 0, liquidado = 0, outraEmpresa = 0, deOutroUsuario = 0;
};

TEST_F(PesquisaTituloReceber, SituationsKeyCompanyAndUserPickTheRows) {
  enum Usuario { ComDireito, SemDireito, SemLinha };
  struct Caso {
    const char *a, *l, *v;
    double chave;
    int empresa;
    Usuario usuario;
    std::vector<std::int64_t> esperado;
  };
  const std::vector<Caso> casos = {
      {"S", "N", "N", 0, 1, ComDireito, {aVencer, deOutroUsuario}},
      {"S", "S", "N", 0, 1, ComDireito, {aVencer, liquidado, deOutroUsuario}},
      {"S", "N", "S", 0, 1, ComDireito, {aVencer, vencido, deOutroUsuario}},
      {"N", "S", "N", 0, 1, ComDireito, {liquidado}},
      {"N", "S", "S", 0, 1, ComDireito, {vencido, liquidado}},
      {"N", "N", "S", 0, 1, ComDireito, {vencido}},
      {"S", "S", "S", 0, 1, ComDireito, {aVencer, vencido, liquidado, deOutroUsuario}},
      {"N", "N", "N", 0, 1, ComDireito, {aVencer, vencido, liquidado, deOutroUsuario}},
      {"S",
       "S",
       "S",
       0,
       0,
       ComDireito,
       {aVencer, vencido, liquidado, outraEmpresa, deOutroUsuario}},
      // A key gives that title whatever the situations; the company still applies.
      {"S", "N", "N", static_cast<double>(liquidado), 1, ComDireito, {liquidado}},
      {"S", "N", "N", static_cast<double>(liquidado), 0, ComDireito, {liquidado}},
      {"S", "S", "S", static_cast<double>(outraEmpresa), 1, ComDireito, {}},
      // Without the right, or without an employee row, only one's own titles.
      {"S", "S", "S", 0, 1, SemDireito, {aVencer, vencido, liquidado}},
      {"S", "S", "S", 0, 1, SemLinha, {aVencer, vencido, liquidado}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.a) + c.l + c.v + " chave " + std::to_string(c.chave) + " empresa " +
                 std::to_string(c.empresa) + " usuario " + std::to_string(c.usuario));
    Exec("DELETE FROM ZELTA_RH.FUNCIONARIO");
    if (c.usuario != SemLinha)
      Exec(
          "INSERT INTO ZELTA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, NOME, USERNAME,"
          " VISUALIZAR_TITULO_RECEBER) VALUES (1, 'Maria Silva', 'MSILVA', :V)",
          {{"V", c.usuario == ComDireito ? 1 : 0}});
    EXPECT_EQ(Abre(c.a, c.l, c.v, c.chave, c.empresa), c.esperado);
    data::TQuery& q = *lista->Q_Titulo_Receber;
    // The values are bound, each also read back as a P_ column.
    EXPECT_EQ(q.ParamByName("USUARIO")->AsString(), "MSILVA");
    EXPECT_EQ(q.ParamByName("HOJE")->AsDateTime(), rtl::DateOf(host_.Clock()));
    if (!q.IsEmpty()) {
      EXPECT_EQ(q.FieldByName("P_ABERTO")->AsString(), c.a);
      EXPECT_EQ(q.FieldByName("P_EMPRESA")->AsInteger(), c.empresa);
      EXPECT_EQ(q.FieldByName("P_USUARIO")->AsString(), "MSILVA");
    }
    if (c.chave != 0) {
      EXPECT_EQ(lista->ComboBox2->Text(), "=");
    }
  }
}

TEST_F(PesquisaTituloReceber, FieldCriteriaBindTheirValuesWithTheChosenOperator) {
  Exec("INSERT INTO ZELTA_FIN.BORDERO (SEQUENCIAL_BORDERO) VALUES (77)");
  Exec(
      "UPDATE ZELTA_FIN.TITULO_RECEBER SET SEQUENCIAL_BORDERO = 77 WHERE"
      " SEQUENCIAL_TITULO_RECEBER = :T",
      {{"T", vencido}});
  Exec(
      "INSERT INTO ZELTA_FIN.TITULO_RECEBER_BOLETO (ID_TITULO_RECEBER_BOLETO,"
      " SEQUENCIAL_TITULO_RECEBER) VALUES (1, :T)",
      {{"T", aVencer}});
  TF_Titulo_Receber_Novo* j = Lista();
  maos::Marca(j->CheckBox2, true);
  maos::Marca(j->CheckBox3, true);
  const std::string vence = rtl::DateToStr(rtl::DateOf(host_.Clock()) + 10);
  struct Caso {
    int campo;
    const char* operador;
    std::string texto;
    TCaixaPesquisa caixa;
    const char* parametro;
    rtl::Variant valor;
    std::vector<std::int64_t> esperado;
  };
  const std::vector<Caso> casos = {
      {0,
       "Contendo",
       "a-",
       TCaixaPesquisa::Maiusculas,
       "NUMERO_TITULO",
       "%A-%",
       {aVencer, outraEmpresa}},
      {0, "Iniciado", " l ", TCaixaPesquisa::Maiusculas, "NUMERO_TITULO", "L%", {liquidado}},
      {0,
       "Finalizado",
       "00",
       TCaixaPesquisa::Identico,
       "NUMERO_TITULO",
       "%00",
       {aVencer, vencido, liquidado, outraEmpresa, deOutroUsuario}},
      {0, "Contendo", "a-", TCaixaPesquisa::Minusculas, "NUMERO_TITULO", "%a-%", {}},
      {1,
       "=",
       std::to_string(vencido),
       TCaixaPesquisa::Maiusculas,
       "CHAVE",
       static_cast<double>(vencido),
       {vencido}},
      {8,
       "=",
       vence,
       TCaixaPesquisa::Maiusculas,
       "DATA_VENCIMENTO",
       rtl::DateOf(host_.Clock()) + 10,
       {aVencer, outraEmpresa, deOutroUsuario}},
      {11,
       ">=",
       "300",
       TCaixaPesquisa::Maiusculas,
       "VALOR",
       300.0,
       {liquidado, outraEmpresa, deOutroUsuario}},
      {14, "=", "77", TCaixaPesquisa::Maiusculas, "BORDERO", 77.0, {vencido}},
      {14, "=", "x", TCaixaPesquisa::Maiusculas, "BORDERO", 0.0, {}},
      {20, "=", "sim", TCaixaPesquisa::Minusculas, "GERADO", "Sim", {aVencer}},
      {15,
       "=",
       "500",
       TCaixaPesquisa::Maiusculas,
       "CODIGO_CLIENTE",
       "500",
       {aVencer, vencido, liquidado, outraEmpresa, deOutroUsuario}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::to_string(c.campo) + " " + c.operador + " " + c.texto);
    j->ComboBox1->UserSelect(c.campo);
    j->ComboBox2->UserSelect(j->ComboBox2->Items()->IndexOf(c.operador));
    maos::Sobre(j->Word_Search, c.texto);
    vcl::UserClick(c.caixa == TCaixaPesquisa::Maiusculas   ? j->RadioMaiuscula
                   : c.caixa == TCaixaPesquisa::Minusculas ? j->RadioMinuscula
                                                           : j->RadioIdentico);
    vcl::UserClick(j->B_Pesquisa);
    auto chaves = Chaves();
    std::sort(chaves.begin(), chaves.end());
    EXPECT_EQ(chaves, c.esperado);
    EXPECT_EQ(j->Q_Titulo_Receber->ParamByName(c.parametro)->Value(), c.valor);
    // The condition's line carries the operator in place of its placeholder.
    char nome[16];
    std::snprintf(nome, sizeof nome, "CRITERIO-%02d", c.campo);
    const std::string sql = j->Q_Titulo_Receber->SQL().Text();
    const size_t inicio = sql.find(std::string("/*") + nome + "(I)*/");
    ASSERT_NE(inicio, std::string::npos);
    const std::string linha = sql.substr(inicio, sql.find("(F)*/", inicio) - inicio);
    const std::string operador = std::string(c.operador) == "Contendo" ||
                                         std::string(c.operador) == "Iniciado" ||
                                         std::string(c.operador) == "Finalizado"
                                     ? " LIKE "
                                     : std::string(" ") + c.operador + " ";
    EXPECT_NE(linha.find(operador), std::string::npos) << linha;
    EXPECT_EQ(linha.find("=="), std::string::npos) << linha;
  }
  // The due-date period whatever the search text holds.
  j->ComboBox1->UserSelect(21);
  maos::Sobre(j->Word_Search, "");
  maos::Sobre(j->edtDataInicial, rtl::DateToStr(rtl::DateOf(host_.Clock()) - 6));
  maos::Sobre(j->edtDataFinal, rtl::DateToStr(rtl::DateOf(host_.Clock()) - 1));
  vcl::UserClick(j->B_Pesquisa);
  auto chaves = Chaves();
  std::sort(chaves.begin(), chaves.end());
  EXPECT_EQ(chaves, (std::vector<std::int64_t>{vencido, liquidado}));
  testsupport::Screenshot(*j, "F_Titulo_Receber_Novo");
}

// "Entre" binds its two values, typed "first;last", to the condition's parameter and its "_ATE"
// twin; the operator's caption never reaches the SQL.
TEST_F(PesquisaTituloReceber, BetweenBindsTwoValuesOfTextNumbersAndDates) {
  TF_Titulo_Receber_Novo* j = Lista();
  maos::Marca(j->CheckBox2, true);
  maos::Marca(j->CheckBox3, true);
  const rtl::TDateTime hoje = rtl::DateOf(host_.Clock());
  struct Caso {
    int campo;
    std::string texto;
    const char* parametro;
    rtl::Variant primeiro, ultimo;
    std::vector<std::int64_t> esperado;
  };
  const std::vector<Caso> casos = {
      {0, " a-100 ; l-300 ", "NUMERO_TITULO", "A-100", "L-300", {aVencer, liquidado, outraEmpresa}},
      {11, "150;350", "VALOR", 150.0, 350.0, {vencido, liquidado}},
      {8,
       rtl::DateToStr(hoje - 6) + ";" + rtl::DateToStr(hoje - 1),
       "DATA_VENCIMENTO",
       hoje - 6,
       hoje - 1,
       {vencido, liquidado}},
      {11, "350;150", "VALOR", 350.0, 150.0, {}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::to_string(c.campo) + " " + c.texto);
    j->ComboBox1->UserSelect(c.campo);
    j->ComboBox2->UserSelect(j->ComboBox2->Items()->IndexOf("Entre"));
    maos::Sobre(j->Word_Search, c.texto);
    vcl::UserClick(j->B_Pesquisa);
    ASSERT_TRUE(erros.empty()) << erros.front();
    auto chaves = Chaves();
    std::sort(chaves.begin(), chaves.end());
    EXPECT_EQ(chaves, c.esperado);
    data::TQuery& q = *j->Q_Titulo_Receber;
    EXPECT_EQ(q.ParamByName(c.parametro)->Value(), c.primeiro);
    EXPECT_EQ(q.ParamByName(std::string(c.parametro) + "_ATE")->Value(), c.ultimo);
    const std::string sql = q.SQL().Text();
    EXPECT_NE(sql.find(std::string("BETWEEN :") + c.parametro + " AND :" + c.parametro + "_ATE"),
              std::string::npos);
    EXPECT_EQ(sql.find("Entre"), std::string::npos);
  }
  // One value alone, or three, is told in Portuguese and leaves the query closed.
  for (const char* texto : {"300", "100;200;300", ";300"}) {
    SCOPED_TRACE(texto);
    erros.clear();
    j->ComboBox1->UserSelect(11);
    maos::Sobre(j->Word_Search, texto);
    vcl::UserClick(j->B_Pesquisa);
    ASSERT_EQ(erros.size(), 1u);
    EXPECT_NE(erros[0].find("Para o operador \"Entre\" informe os dois valores separados por"
                            " ponto e vírgula"),
              std::string::npos)
        << erros[0];
    EXPECT_FALSE(j->Q_Titulo_Receber->Active());
  }
  // The next search starts again from the untouched text.
  erros.clear();
  j->ComboBox2->UserSelect(j->ComboBox2->Items()->IndexOf("="));
  maos::Sobre(j->Word_Search, "200");
  vcl::UserClick(j->B_Pesquisa);
  EXPECT_TRUE(erros.empty());
  EXPECT_EQ(Chaves(), std::vector<std::int64_t>{vencido});
}

TEST_F(PesquisaTituloReceber, ATitleOfTwoOrdersIsTwoRowsAndTheComputedColumnsFollowIt) {
  Exec(
      "INSERT INTO ZELTA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, ESPECIE, SERIE)"
      " VALUES (900, 4501, 'NFE', '1')");
  for (auto [id, pedido] : {std::pair{1, 31}, {2, 32}})
    Exec(
        "INSERT INTO ZELTA_FIN.RELACIONAMENTO_TITULO_RECEBER (ID_RELACIONAMENTO_TITULO_RECEB,"
        " SEQUENCIAL_TITULO_RECEBER, SEQUENCIAL_PEDIDO, SEQUENCIAL_NOTA_SAIDA)"
        " VALUES (:I, :T, :P, 900)",
        {{"I", id}, {"T", aVencer}, {"P", pedido}});
  // A title in dollars, half received.
  Exec(
      "UPDATE ZELTA_FIN.TITULO_RECEBER SET CODIGO_INDICE = 2, VALOR_RECEBIDO = 40"
      " WHERE SEQUENCIAL_TITULO_RECEBER = :T",
      {{"T", vencido}});
  EXPECT_EQ(Abre("S", "S", "S", static_cast<double>(aVencer), 0),
            (std::vector<std::int64_t>{aVencer, aVencer}));
  data::TQuery& q = *lista->Q_Titulo_Receber;
  EXPECT_EQ(q.FieldByName("NOTA_SAIDA")->AsInteger(), 4501);
  EXPECT_EQ(q.FieldByName("FAVORECIDO")->AsString(), "MERCADO BOA VISTA LTDA");
  EXPECT_EQ(q.FieldByName("CODIGO_ESPECIE")->AsString(), "DUP");
  EXPECT_EQ(q.FieldByName("DESCRICAO_SITUACAO_APROVACAO")->AsString(), "Aprovado");
  EXPECT_EQ(q.FieldByName("SITUACAO_APROVA")->AsString(), "A");
  EXPECT_EQ(q.FieldByName("USUARIO_APROVA")->AsString(), "MSILVA");
  EXPECT_EQ(q.FieldByName("GERADO")->AsString(), "Não");
  EXPECT_EQ(q.FieldByName("CIFRA_MOEDA_NACIONAL")->AsString(), "R$");
  EXPECT_DOUBLE_EQ(q.FieldByName("VALOR_CONVERTIDO")->AsFloat(), 100);
  EXPECT_EQ(q.FieldByName("VALOR")->DisplayText(), "100,00");
  EXPECT_EQ(detalhe->chamadas.back(), "AbreConsultasTitulo");
  // A slip run's error recorded against the title is counted, and the slip is no longer taken
  // as generated.
  Exec(
      "INSERT INTO ZELTA_FIN.TITULO_RECEBER_BOLETO (ID_TITULO_RECEBER_BOLETO,"
      " SEQUENCIAL_TITULO_RECEBER) VALUES (1, :T)",
      {{"T", aVencer}});
  Abre("S", "S", "S", static_cast<double>(aVencer), 0);
  EXPECT_EQ(q.FieldByName("GERADO")->AsString(), "Sim");
  lista->InsereInconsistencia("Conta corrente sem convênio de cobrança",
                              static_cast<double>(aVencer));
  Abre("S", "S", "S", static_cast<double>(aVencer), 0);
  EXPECT_EQ(q.FieldByName("GERADO")->AsString(), "Não");
  EXPECT_EQ(q.FieldByName("QTDE_INCONSISTENCIAS")->AsInteger(), 1);
  EXPECT_EQ(q.FieldByName("QTDE_BOLETOS")->AsInteger(), 1);
  EXPECT_EQ(Scalar("SELECT MENSAGEM FROM ZELTA_FIN.TITULO_RECEB_INCONSISTENCIA").AsString(),
            "Conta corrente sem convênio de cobrança");

  EXPECT_EQ(Abre("S", "S", "S", static_cast<double>(vencido), 0),
            (std::vector<std::int64_t>{vencido}));
  // A foreign currency of the configuration: the value times the exchange rate.
  EXPECT_DOUBLE_EQ(q.FieldByName("VALOR_CONVERTIDO")->AsFloat(), 1000);
  EXPECT_DOUBLE_EQ(q.FieldByName("VALOR_CAMBIO")->AsFloat(), 5);
  EXPECT_EQ(q.FieldByName("CIFRA")->AsString(), "US$");
  EXPECT_EQ(q.FieldByName("COTACAO_DIA")->AsString(),
            rtl::DateToStr(rtl::DateOf(host_.Clock())) + " - 5,00000");
  // In another currency (euro) the open value is converted at today's rate.
  Exec("UPDATE ZELTA_FIN.TITULO_RECEBER SET CODIGO_INDICE = 3 WHERE SEQUENCIAL_TITULO_RECEBER = :T",
       {{"T", vencido}});
  Abre("S", "S", "S", static_cast<double>(vencido), 0);
  EXPECT_DOUBLE_EQ(q.FieldByName("VALOR_ATUALIZADO")->AsFloat(), (200 - 40) * 6.0);
  EXPECT_DOUBLE_EQ(q.FieldByName("VALOR_ABERTO_DOLAR")->AsFloat(), 160);
}

TEST_F(PesquisaTituloReceber, TheCompanyPickedInItsChoiceIsTheOneSearched) {
  TF_Titulo_Receber_Novo* j = Lista();
  struct Caso {
    int empresa;
    std::vector<std::int64_t> esperado;
  };
  for (const Caso& c : {Caso{2, {outraEmpresa}}, Caso{1, {aVencer, deOutroUsuario}},
                        Caso{0, {aVencer, outraEmpresa, deOutroUsuario}}}) {
    SCOPED_TRACE(c.empresa);
    maos::EscolheEmpresa(j->DBLookupComboBox1, c.empresa);
    vcl::UserClick(j->B_Pesquisa);
    auto chaves = Chaves();
    std::sort(chaves.begin(), chaves.end());
    EXPECT_EQ(chaves, c.esperado);
  }
}

TEST_F(PesquisaTituloReceber, TheLastBoxStaysTickedAndAnImpossibleDateClosesTheQuery) {
  TF_Titulo_Receber_Novo* j = Lista();
  EXPECT_EQ(j->DBLookupComboBox1->KeyValue().AsInteger(), 0);
  EXPECT_EQ(j->Q_Empresa->FieldByName("RAZAO_SOCIAL")->AsString(), "<Todas>");
  EXPECT_EQ(j->Q_Empresa->RecordCount(), 3);
  struct Caso {
    bool a, l, v;
    vcl::TCheckBox* desmarcada;
    bool ea, el, ev;
  };
  const Caso casos[] = {
      {true, false, false, j->CheckBox1, false, true, false},
      {false, true, false, j->CheckBox2, true, false, false},
      {false, false, true, j->CheckBox3, true, false, false},
      {true, true, false, j->CheckBox1, false, true, false},
  };
  for (const Caso& c : casos) {
    // Ticked first, unticked after: the clerk never meets the rule on her way there.
    for (auto [caixa, marcada] : {std::pair{j->CheckBox1, c.a}, {j->CheckBox2, c.l},
                                  {j->CheckBox3, c.v}})
      if (marcada) maos::Marca(caixa, true);
    for (auto [caixa, marcada] : {std::pair{j->CheckBox1, c.a}, {j->CheckBox2, c.l},
                                  {j->CheckBox3, c.v}})
      if (!marcada) maos::Marca(caixa, false);
    vcl::UserClick(c.desmarcada);
    EXPECT_EQ(j->CheckBox1->Checked(), c.ea);
    EXPECT_EQ(j->CheckBox2->Checked(), c.el);
    EXPECT_EQ(j->CheckBox3->Checked(), c.ev);
  }
  j->ComboBox1->UserSelect(7);
  j->ComboBox2->UserSelect(3);
  maos::Sobre(j->Word_Search, "31/02/2026");
  vcl::UserClick(j->B_Pesquisa);
  ASSERT_EQ(erros.size(), 1u);
  EXPECT_EQ(erros[0], "'31/02/2026' não é uma data válida");
  erros.clear();
  EXPECT_FALSE(j->Q_Titulo_Receber->Active());
  EXPECT_EQ(vcl::Screen->Cursor(), vcl::crDefault);
  maos::Sobre(j->Word_Search, "");
  vcl::UserClick(j->B_Pesquisa);
  EXPECT_TRUE(j->Q_Titulo_Receber->Active());
  // Creation emptied the instalment generator's key list.
  EXPECT_EQ(Conta("SELECT COUNT(*) FROM ZELTA.CLAUSULA_IN WHERE CHAVE = 33"), 0);
}

}  // namespace
