// The intake list driven as a clerk: the notes of a company by situation and entry period,
// "<Todas>", the search by field, operator and content, and what the configuration changes.
#include <algorithm>
#include <set>

#include "tests/inbound/NotasEntradaFixture.h"

using notaentrada::cpChaveAcesso;
using notaentrada::cpCnpjEmitente;
using notaentrada::cpCodigoEmitente;
using notaentrada::cpDocumento;
using notaentrada::cpNomeEmitente;

namespace {

constexpr int kContendo = 0, kIniciado = 1, kIgual = 3, kMaior = 6;

std::set<std::int64_t> Conjunto(const std::vector<std::int64_t>& v) {
  return {v.begin(), v.end()};
}

}  // namespace

TEST_F(NotasEntradaTest, ShownTheListHoldsTheCompanysOpenNotesOfTheLastSixtyDays) {
  Abre();
  testsupport::Screenshot(*lista, "nota_entrada_lista");
  EXPECT_EQ(lista->Caption(), "Notas Entrada");
  EXPECT_EQ(lista->Combo_Empresa->KeyValue().AsInteger(), 1);
  // The default boxes: open, divergent, warnings, awaiting analysis and analysed.
  EXPECT_EQ(Conjunto(Numeros()),
            (std::set<std::int64_t>{45101, 45102, 45103, 45104, 45105, 45106, 45108, 8801, 3301,
                                    771, 2201, 2450, 6801, 6802, 6803, 6804, 6805, 6806, 6807,
                                    6808, 63001, 63002, 63003, 63004, 63005, 63006, 63007, 63008,
                                    64001, 64002, 64003, 67001, 6809, 6811, 6812}));
  // The legend comes from the database, each box in its colour.
  EXPECT_EQ(lista->CkbAbertas->Caption(), "Abertas");
  EXPECT_EQ(lista->CkbDivergentes->Caption(), "Divergentes");
  EXPECT_EQ(lista->CkbDivergentes->Font().Color, vcl::clRed);
  // The package flag of supply notes is on while the list is open.
  EXPECT_EQ(Scalar("SELECT ZELTA_MAT.PKG_NOTA_ENTRADA.GET_NOTA_SUPRIMENTO FROM DUAL").AsInteger(),
            1);
  EXPECT_TRUE(lista->ChkAgAnalise->Visible()) << "company 1 works with the divergence console";
  // Each row in its situation's words and colour.
  Posiciona(45103);
  EXPECT_EQ(Notas().FieldByName("DESC_SITUACAO")->AsString(), "Divergências");
  EXPECT_EQ(Notas().FieldByName("NOME_CLIENTE_FORNECEDOR")->AsString(),
            "FRIGOMAQ EQUIPAMENTOS INDUSTRIAIS LTDA");
  const int coluna = 0;
  const int linha = lista->view_NotasEntrada->FocusedRow();
  EXPECT_EQ(lista->view_NotasEntrada->CellPaint(linha, coluna).Own.FontColor, vcl::clRed);
}

TEST_F(NotasEntradaTest, TheSituationBoxesChooseTheNotesAndAReleasedNoteIsClosed) {
  Abre();
  struct Caso {
    const char* nome;
    std::vector<vcl::TCheckBox*> caixas;
    std::set<std::int64_t> notas;
  } casos[] = {
      {"fechadas", {lista->CkbFechadas}, {45107, 45108}},
      {"canceladas e denegadas", {lista->CkbCanceladas, lista->CkbDenegadas}, {45109, 45110}},
      {"advertências", {lista->CkbAdvertencia}, {45104}},
      {"em análise", {lista->ChkAgAnalise, lista->ChkAnalisado}, {45105, 45106}},
  };
  std::vector<vcl::TCheckBox*> todas = {
      lista->CkbAbertas,   lista->CkbAdvertencia, lista->CkbDivergentes, lista->CkbCanceladas,
      lista->CkbDenegadas, lista->CkbFechadas,    lista->ChkAgAnalise,   lista->ChkAnalisado};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    for (vcl::TCheckBox* b : todas)
      if (b->Checked() != (std::find(c.caixas.begin(), c.caixas.end(), b) != c.caixas.end()))
        vcl::UserClick(b);
    vcl::UserClick(lista->btnLocaliza);
    EXPECT_EQ(Conjunto(Numeros()), c.notas);
  }
  // The note whose divergences were released reads closed, whatever its letter.
  for (vcl::TCheckBox* b : todas)
    if (b->Checked() != (b == lista->CkbFechadas)) vcl::UserClick(b);
  vcl::UserClick(lista->btnLocaliza);
  Posiciona(45108);
  EXPECT_EQ(Notas().FieldByName("SITUACAO")->AsString(), "D");
  EXPECT_EQ(Notas().FieldByName("DESCRICAO_SITUACAO")->AsString(), "FECHADA");
}

TEST_F(NotasEntradaTest, TheEntryPeriodLimitsTheListAndCountsOnTheServersDay) {
  // The workstation's clock a day behind the server's: the period is the server's.
  host_.FixClock(rtl::Now() + 1.0);
  Abre();
  const rtl::TDateTime servidor = rtl::DateOf(rtl::Now() + 1.0);
  EXPECT_EQ(lista->DataFinalEd->Date().Value, servidor.Value);
  EXPECT_EQ(lista->DataInicialEd->Date().Value, servidor.Value - 60);
  EXPECT_EQ(lista->DataFinalXml->Date().Value, servidor.Value);
  host_.FixClock(Hoje() + 0.4);
  // Five days back from the 16th: the notes entered on the 11th to the 16th.
  vcl::UserTypeDate(lista->DataInicialEd, Hoje() - 5);
  vcl::UserTypeDate(lista->DataFinalEd, Hoje());
  vcl::UserClick(lista->btnLocaliza);
  EXPECT_EQ(Conjunto(Numeros()),
            (std::set<std::int64_t>{45101, 45102, 45103, 45104, 45105, 8801, 3301, 6801, 6802,
                                    6803, 6805, 6806, 6807, 6809, 63001, 63002, 63003, 63004,
                                    63005, 63006, 63007, 63008, 64001, 64002, 64003, 67001, 6811,
                                    6812}));
}

TEST_F(NotasEntradaTest, AllCompaniesListEveryPermittedCompanyAndRefuseANewNoteAndTheOtherTabs) {
  Abre();
  Empresa(0);
  vcl::UserClick(lista->btnLocaliza);
  EXPECT_TRUE(Lista(45201));
  EXPECT_TRUE(Lista(45101));
  dialogos.Expect(vcl::DialogKind::MessageBox, vcl::mrOk, "Empresa não foi selecionada.");
  vcl::UserClick(lista->B_Novo);
  dialogos.Expect(vcl::DialogKind::MessageBox, vcl::mrOk, "Empresa não foi selecionada.");
  lista->pgPrincipal->UserSelectTab(lista->tsImportacaoXML);
  ASSERT_EQ(dialogos.Shown().size(), 2u);
  for (const vcl::ShownDialog& s : dialogos.Shown()) {
    EXPECT_EQ(s.text, "Empresa não foi selecionada.");
    EXPECT_EQ(s.caption, "Informação");
  }
  // A company the user may not see is in no list: she is left company 1 alone.
  Exec("DELETE FROM ZELTA.USUARIO_EMPRESA WHERE USERNAME = 'MSILVA' AND CODIGO_EMPRESA <> 1");
  ASSERT_EQ(Scalar("SELECT COUNT(*) FROM ZELTA.USUARIO_EMPRESA WHERE USERNAME = 'MSILVA'")
                .AsInteger(),
            1);
  lista->pgPrincipal->UserSelectTab(lista->tsNotasEntrada);
  vcl::UserClick(lista->btnLocaliza);
  EXPECT_TRUE(Lista(45101));
  EXPECT_FALSE(Lista(45201));
}

TEST_F(NotasEntradaTest, TheSearchComparesTheFieldWithTheContentAsTyped) {
  // A supplier whose name holds a quote, and a note of the R situation entered long ago.
  Exec(
      "INSERT INTO ZELTA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, ATIVA) VALUES (97999,"
      " 7999, 'COMERCIAL D''OESTE LTDA', 1)");
  Exec(
      "INSERT INTO ZELTA_MAT.FORNECEDOR (CODIGO_FORNECEDOR, RAZAO_SOCIAL, CGC, UF, SITUACAO,"
      " ID_ENTIDADE) VALUES (7999, 'COMERCIAL D''OESTE LTDA', :CGC, 'RS', 'A', 97999)",
      {{"CGC", hostdb::CnpjComDigitos("778889990001")}});
  Exec("UPDATE ZELTA_MAT.NOTA_ENTRADA SET CODIGO_FORNECEDOR = 7999 WHERE NOTA_ENTRADA = 45104");
  Exec(
      "UPDATE ZELTA_MAT.NOTA_ENTRADA SET DATA_ENTRADA = DATA_ENTRADA - 200 WHERE NOTA_ENTRADA = "
      "45110");
  const std::string chave =
      Texto("SELECT CHAVE_ACESSO_NFE FROM ZELTA_MAT.NOTA_ENTRADA WHERE NOTA_ENTRADA = 45110");
  Abre();
  struct Caso {
    int campo;
    int operador;
    std::string conteudo;
    std::set<std::int64_t> notas;
  } casos[] = {
      {cpDocumento, kIgual, "45103", {45103}},
      {cpDocumento, kIniciado, "4510", {45101, 45102, 45103, 45104, 45105, 45106, 45108}},
      {cpDocumento, kMaior, "45105",
       {45106, 45108, 63001, 63002, 63003, 63004, 63005, 63006, 63007, 63008, 64001, 64002,
        64003, 67001}},
      {cpNomeEmitente, kContendo, "D'OESTE", {45104}},
      {cpCodigoEmitente, kIgual, "7999", {45104}},
      {cpCnpjEmitente,
       kIgual,
       hostdb::CnpjComDigitos("778889990001")
           .insert(2, ".")
           .insert(6, ".")
           .insert(10, "/")
           .insert(15, "-"),
       {45104}},
      // A key lists its note whatever its entry date and situation.
      {cpChaveAcesso, kIgual, chave, {45110}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(notaentrada::kCampos[c.campo] + (" " + c.conteudo));
    Procura(c.campo, c.operador, c.conteudo);
    EXPECT_EQ(Conjunto(Numeros()), c.notas);
  }
  EXPECT_TRUE(dialogos.Shown().empty());
}

TEST_F(NotasEntradaTest, ContentThatIsNoNumberForANumberFieldLeavesTheListClosed) {
  Abre();
  for (int campo : {cpDocumento, cpCodigoEmitente}) {
    SCOPED_TRACE(notaentrada::kCampos[campo]);
    dialogos.Clear();
    dialogos.Expect(vcl::DialogKind::MessageBox, vcl::mrOk);
    Procura(campo, kIgual, "12A");
    ASSERT_EQ(dialogos.Shown().size(), 1u);
    EXPECT_EQ(dialogos.Shown()[0].text,
              std::string("Conteúdo digitado é inválido para pesquisar o campo \"") +
                  notaentrada::kCampos[campo] + "\".");
    EXPECT_EQ(dialogos.Shown()[0].caption, "Informação");
    EXPECT_FALSE(Notas().Active());
  }
  // Typing a key turns the period and situation filters off, and emptying it on again.
  Procura(cpChaveAcesso, kIgual, "4326");
  EXPECT_FALSE(lista->CkbAbertas->Enabled());
  EXPECT_FALSE(lista->DataInicialEd->Enabled());
  vcl::UserKey(lista->Word_Search, 'A', vcl::ssCtrl);
  vcl::UserKey(lista->Word_Search, vcl::VK_DELETE);
  EXPECT_TRUE(lista->CkbAbertas->Enabled());
}

// Leaving an issuer code names its supplier; a content that is no code names no one, on the
// server too (which refuses to compare it with a numeric code).
TEST_F(NotasEntradaTest, LeavingAnIssuerCodeNamesItsSupplierAndAnythingElseNoOne) {
  Abre();
  lista->ComboCampo->UserSelect(cpCodigoEmitente);
  const std::string codigo = std::to_string(hostdb::kFornecedorEntradaDemo);
  const std::string nome =
      Texto("SELECT RAZAO_SOCIAL FROM ZELTA_MAT.FORNECEDOR WHERE CODIGO_FORNECEDOR = :C",
            {{"C", hostdb::kFornecedorEntradaDemo}});
  ASSERT_FALSE(nome.empty());
  for (const auto& [digitado, mostrado] :
       {std::pair{codigo, nome}, std::pair{std::string("12A"), std::string()},
        std::pair{std::string("99999999"), std::string()}}) {
    SCOPED_TRACE(digitado);
    vcl::UserReplaceText(lista->Word_Search, digitado);
    vcl::UserKey(lista->Word_Search, vcl::VK_TAB);
    EXPECT_EQ(lista->lbEmitente->Caption(), mostrado);
  }
}

TEST_F(NotasEntradaTest, AParaguayanCompanyTypesTheNumberWithItsMask) {
  Exec("UPDATE ZELTA.CONFIG_ZELTA SET CODIGO_PAIS_EMPRESA = 5860");
  Exec("UPDATE ZELTA_MAT.NOTA_ENTRADA_PARAMETROS SET MASCARA_NUMERO_DOCUMENTO = '###-###-#######'"
       " WHERE CODIGO_EMPRESA = 1");
  Abre();
  EXPECT_EQ(Notas().FieldByName("NOTA_ENTRADA")->DisplayFormat(), "###-###-#######");
  EXPECT_EQ(Notas().FieldByName("NOTA_ENTRADA")->EditMask(), "###-###-#######");
}

TEST_F(NotasEntradaTest, ABrazilianCompanyShowsThePlainNumber) {
  Abre();
  EXPECT_EQ(Notas().FieldByName("NOTA_ENTRADA")->DisplayFormat(), "");
}

TEST_F(NotasEntradaTest, SwitchedOffByConfigurationTheWindowSaysSoAndDoesNotOpen) {
  Exec("UPDATE ZELTA.CONFIG_ZELTA SET ATIVA_NOTA_ENTRADA_UNIFICADA = 0");
  dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrOk);
  EXPECT_EQ(AbreNotasEntrada(nullptr), nullptr);
  ASSERT_EQ(dialogos.Shown().size(), 1u);
  EXPECT_NE(dialogos.Shown()[0].text.find("Ative o parâmetro \"Ativa Nota de Entrada Unificada\""),
            std::string::npos);
  EXPECT_EQ(F_Nota_Entrada_Novo, nullptr);
}

TEST_F(NotasEntradaTest, EDocWithoutTheNotesOwnNFeSaysSo) {
  Abre();
  Posiciona(45101);
  dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrOk);
  vcl::UserClick(lista->BtneDoc);
  ASSERT_EQ(dialogos.Shown().size(), 1u);
  EXPECT_EQ(dialogos.Shown()[0].text,
            "Nenhum Documento Selecionado ou Documento Não Possui Uma NFe Correspondente!");
}

TEST_F(NotasEntradaTest, ClosingTheListTurnsTheSupplyFlagOff) {
  Abre();
  lista->Free();
  lista = nullptr;
  EXPECT_EQ(F_Nota_Entrada_Novo, nullptr);
  EXPECT_EQ(Scalar("SELECT ZELTA_MAT.PKG_NOTA_ENTRADA.GET_NOTA_SUPRIMENTO FROM DUAL").AsInteger(),
            0);
  // The payables see no inbound note any more.
  EXPECT_EQ(F_Nota_Entrada_Detalhe_Novo, nullptr);
}
