// The README's demo roads walked on the demo the host creates, with the numbers the README's
// table gives: the billing of the ready loads, a load weighed and closed, the NF-e of the first
// of January sent, and the billed invoices of two days back; each ending, where money moves,
// with the invariants over the whole database.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "billing/detail/U_Faturamento_Detalhe_Romaneio.h"
#include "billing/run/U_Faturamento_Nota_Saida.h"
#include "billing/run/U_Nota_Faturada.h"
#include "billing/run/U_Nota_Faturada_Detalhe_Impressao.h"
#include "finance/receivables/U_Titulo_Receber_Novo_Detalhe.h"
#include "frame/routines/Rotinas.h"
#include "tests/road/EstradaFixture.h"
#include "tests/support/Roteiros.h"

namespace {

using testsupport::Roteiro;

class Roteiros : public Estrada {
 protected:
  // The NF-e of the load's invoices that are not authorised.
  std::int64_t NaoAutorizadas(std::int64_t romaneio) {
    return Scalar(
               "SELECT COUNT(*) FROM ZELTA_MAT.NOTA_SAIDA N"
               "  JOIN ZELTA_NFE.NOTA_FISCAL NF ON NF.ID_NOTA_FISCAL = N.ID_NOTA_FISCAL"
               " WHERE N.SEQUENCIAL_ROMANEIO = :R AND NVL(N.SITUACAO, 'G') <> 'C'"
               "   AND NF.SITUACAO <> 'A'",
               {{"R", romaneio}})
        .AsInteger();
  }
  void InvariantesDoBanco() { estrada::VerificaInvariantesBanco(db()); }
};

// How a row's segments read: numbers, ranges and days.
TEST(RoteiroLido, SegmentsGiveTheirNumbersRangesAndDays) {
  const testsupport::TRoteiro r{
      "x", "y", "company: 10; day: 3 days back; loads: 3 to 6, 39 to 41; with its MDF-e: 47",
      "z"};
  EXPECT_EQ(r.Numero("company"), 10);
  EXPECT_EQ(r.DiasAtras(), 3);
  EXPECT_EQ(r.Numeros("loads"), (std::vector<std::int64_t>{3, 4, 5, 6, 39, 40, 41}));
  EXPECT_EQ(r.Numero("with its MDF-e"), 47);
  const testsupport::TRoteiro hoje{"x", "y", "day: today", "z"};
  EXPECT_EQ(hoje.DiasAtras(), 0);
}

// Words in parentheses describe the number before them and give none of their own; a code is
// read as written.
TEST(RoteiroLido, ParenthesesDescribeTheirNumberAndCodesReadAsWritten) {
  const testsupport::TRoteiro r{
      "x", "y",
      "note: 6812 (two motors of 1.500,00 (each)); NF-e: 72001 (pending), 72006 (downloaded,"
      " layout 4.00), 72007; order: 2026/887951",
      "z"};
  EXPECT_EQ(r.Numeros("note"), (std::vector<std::int64_t>{6812}));
  using D = std::vector<std::pair<std::int64_t, std::string>>;
  EXPECT_EQ(r.Descritos("NF-e"),
            (D{{72001, "pending"}, {72006, "downloaded, layout 4.00"}, {72007, ""}}));
  EXPECT_EQ(r.Texto("order"), "2026/887951");
  EXPECT_TRUE(r.Tem("order"));
  EXPECT_FALSE(r.Tem("orders"));
  EXPECT_EQ(r.Rotulos(), (std::vector<std::string>{"note", "NF-e", "order"}));
}

// Every company a road names is one the demo's clerk works for, and the billing window offers it.
TEST_F(Roteiros, TheClerkWorksForEveryCompanyTheRoadsName) {
  std::set<std::int64_t> empresas;
  for (const testsupport::TRoteiro& r : testsupport::Roteiros()) {
    for (const std::string& segmento : {std::string("company")})
      if (r.linhas.find(segmento + ":") != std::string::npos) empresas.insert(r.Numero(segmento));
    if (r.linhas.find("companies:") != std::string::npos)
      for (std::int64_t e : r.Numeros("companies")) empresas.insert(e);
    // "company 11, by quantity: 50" names company 11.
    for (size_t em = r.linhas.find("company "); em != std::string::npos;
         em = r.linhas.find("company ", em + 1))
      empresas.insert(std::atoll(r.linhas.c_str() + em + 8));
  }
  empresas.erase(0);
  ASSERT_GE(empresas.size(), 8u);
  Abre();
  std::set<std::int64_t> oferecidas;
  for (int i = 0; i < janela->combo_empresas->ItemCount(); ++i) {
    const std::string texto = janela->combo_empresas->ItemText(i);
    if (texto.rfind("( ", 0) == 0) oferecidas.insert(std::atoll(texto.c_str() + 2));
  }
  for (std::int64_t e : empresas) {
    SCOPED_TRACE(e);
    EXPECT_EQ(Scalar("SELECT ZELTA.PERMISSAO_EMPRESA(:E) FROM DUAL", {{"E", e}}).AsInteger(), 1);
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ZELTA.USUARIO_EMPRESA WHERE USERNAME = 'MSILVA'"
                     " AND CODIGO_EMPRESA = :E",
                     {{"E", e}})
                  .AsInteger(),
              1);
    EXPECT_TRUE(oferecidas.count(e)) << "the billing window does not offer company " << e;
  }
}

// The billing window opens on today's pending loads; the ready ones show once "Aptos a Faturar"
// is ticked, and each, ticked and billed, is listed as billed with one invoice per order; the
// money adds up over the whole database.
TEST_F(Roteiros, BillingTheReadyLoads) {
  const testsupport::TRoteiro& r = Roteiro("Billing");
  ASSERT_EQ(r.Numero("company"), 1);
  ASSERT_EQ(r.DiasAtras(), 0);
  Abre();
  EXPECT_TRUE(janela->cbPendentes->Checked());
  for (vcl::TCheckBox* c : {janela->cbAptosFaturar, janela->cbFaturados, janela->cbAutorizados})
    EXPECT_FALSE(c->Checked()) << c->Caption();
  std::map<std::int64_t, std::string> situacoes = Situacoes();
  for (std::int64_t c : r.Numeros("waiting for its seal")) EXPECT_EQ(situacoes[c], "P") << c;
  for (std::int64_t c : r.Numeros("ready loads")) EXPECT_FALSE(situacoes.count(c)) << c;
  vcl::UserClick(janela->cbAptosFaturar);
  situacoes = Situacoes();
  for (std::int64_t c : r.Numeros("ready loads")) EXPECT_EQ(situacoes[c], "A") << c;
  for (std::int64_t c : r.Numeros("cancelled")) EXPECT_FALSE(situacoes.count(c)) << c;

  for (std::int64_t c : r.Numeros("ready loads")) {
    SCOPED_TRACE(c);
    SoMarcada(c);
    dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrYes, "Confirma a geração do Faturamento ?");
    dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrOk, "Processamento Concluído!");
    vcl::UserClick(janela->b_faturar);
    ASSERT_TRUE(erros.empty()) << erros.front();
    EXPECT_EQ(dialogos.Pending(), 0);
    // One invoice per order, each with its titles.
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ZELTA_VEN.PEDIDO P WHERE P.SEQUENCIAL_ROMANEIO = :R"
                     " AND (SELECT COUNT(*) FROM ZELTA_MAT.NOTA_SAIDA N"
                     "       WHERE N.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO) <> 1",
                     {{"R", c}})
                  .AsInteger(),
              0);
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ZELTA_MAT.NOTA_SAIDA N WHERE N.SEQUENCIAL_ROMANEIO = :R"
                     " AND NOT EXISTS (SELECT 1 FROM ZELTA_FIN.RELACIONAMENTO_TITULO_RECEBER T"
                     "                  WHERE T.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA)",
                     {{"R", c}})
                  .AsInteger(),
              0);
  }
  // "Faturados" ticked: the loads listed as billed.
  vcl::UserClick(janela->cbFaturados);
  situacoes = Situacoes();
  for (std::int64_t c : r.Numeros("ready loads")) EXPECT_EQ(situacoes[c], "F") << c;
  // Yesterday's loads in their situations.
  PeriodoDoDia(r.DiasAtras() + 1);
  situacoes = Situacoes();
  for (std::int64_t c : r.Numeros("billed, yesterday")) EXPECT_EQ(situacoes[c], "F") << c;
  for (std::int64_t c : r.Numeros("authorised, yesterday")) EXPECT_EQ(situacoes[c], "I") << c;
  InvariantesDoBanco();
}

// Company 1's road ends with its slips: the ready load billed, its NF-e sent from "&eDoc", a
// slip per title at the account of its charge kind, the invoice issued in its billed-invoice list,
// and the title found again through the host's "Título a Receber" with its bank and typeable line.
TEST_F(Roteiros, SlipsEndCompany1sRoad) {
  const testsupport::TRoteiro& r = Roteiro("Slips");
  ASSERT_EQ(r.Numero("company"), 1);
  const std::int64_t carga = r.Numero("load");
  Abre();
  Fatura(carga);
  ASSERT_TRUE(erros.empty()) << erros.front();
  EnviaNFe(carga);
  ASSERT_TRUE(erros.empty()) << erros.front();
  EXPECT_EQ(NaoAutorizadas(carga), 0);
  data::TQuery titulos(&db());
  titulos.SetSQLText(
      "SELECT T.SEQUENCIAL_TITULO_RECEBER, T.NUMERO_TITULO, T.CODIGO_BANCO,"
      "       T.LINHA_DIGITAVEL_BOLETO, RT.SEQUENCIAL_NOTA_SAIDA,"
      "       (SELECT COUNT(*) FROM ZELTA_FIN.TITULO_RECEBER_BOLETO B"
      "         WHERE B.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER) BOLETOS"
      "  FROM ZELTA_FIN.TITULO_RECEBER T"
      "  JOIN ZELTA_FIN.RELACIONAMENTO_TITULO_RECEBER RT"
      "    ON RT.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER"
      "  JOIN ZELTA_MAT.NOTA_SAIDA N ON N.SEQUENCIAL_NOTA_SAIDA = RT.SEQUENCIAL_NOTA_SAIDA"
      " WHERE N.SEQUENCIAL_ROMANEIO = :R ORDER BY T.SEQUENCIAL_TITULO_RECEBER");
  titulos.ParamByName("R")->SetAsInteger(carga);
  titulos.Open();
  ASSERT_FALSE(titulos.IsEmpty());
  const std::int64_t nota = titulos.FieldByName("SEQUENCIAL_NOTA_SAIDA")->AsInteger();
  const std::int64_t titulo = titulos.FieldByName("SEQUENCIAL_TITULO_RECEBER")->AsInteger();
  const std::string numero = titulos.FieldByName("NUMERO_TITULO")->AsString();
  const std::string linha = titulos.FieldByName("LINHA_DIGITAVEL_BOLETO")->AsString();
  for (; !titulos.Eof(); titulos.Next()) {
    SCOPED_TRACE(titulos.FieldByName("NUMERO_TITULO")->AsString());
    EXPECT_EQ(titulos.FieldByName("BOLETOS")->AsInteger(), 1);
    EXPECT_EQ(titulos.FieldByName("CODIGO_BANCO")->AsInteger(), 341);
    EXPECT_TRUE(ValidaLinhaDigitavel(
        ApenasDigitos(titulos.FieldByName("LINHA_DIGITAVEL_BOLETO")->AsString())));
  }
  // "Notas Faturadas" of the host's menu on the ticked load: the invoice issued with its NF-e,
  // which "&Modifica" no longer changes.
  std::string situacao;
  bool modifica = true;
  NotasFaturadas(carga, [&](TF_Nota_Faturada_Lista& lista) {
    ASSERT_TRUE(lista.Q_Nota_Fiscal->Locate("SEQUENCIAL_NOTA_SAIDA", rtl::Variant(nota)));
    situacao = lista.Q_Nota_Fiscal->FieldByName("DESCRICAO_SITUACAO")->AsString();
    modifica = lista.b_modifica->Enabled();
  });
  EXPECT_EQ(situacao, "Impressa");
  EXPECT_FALSE(modifica);
  // The title, by its sequential number in "Título a Receber" of the host's menu.
  std::string aberto, banco, mostrada;
  dialogos.AnswerText(std::to_string(titulo));
  dialogos.Modal("F_Titulo_Receber_Novo_Detalhe", [&](vcl::TForm& d) {
    auto& t = dynamic_cast<TF_Titulo_Receber_Novo_Detalhe&>(d);
    aberto = t.Titulo().FieldByName("NUMERO_TITULO")->AsString();
    banco = t.DBEdit_Banco->Text();
    mostrada = t.Titulo().FieldByName("LINHA_DIGITAVEL_BOLETO")->AsString();
    // Looked at and left: nothing to save, nothing asked.
    vcl::UserClick(t.B_Sair);
  });
  testsupport::MenuHost menu;
  menu.Escolhe("Título a Receber");
  ASSERT_TRUE(erros.empty()) << erros.front();
  EXPECT_EQ(dialogos.Pending(), 0);
  EXPECT_EQ(aberto, numero);
  EXPECT_EQ(banco, "341");
  EXPECT_EQ(mostrada, linha);
  InvariantesDoBanco();
}

// The load to weigh is closed in its detail on today's weighing and billed at the weighed kilos;
// the container load waits on its day for its seals.
TEST_F(Roteiros, ClosingALoadOnItsWeighing) {
  const testsupport::TRoteiro& r = Roteiro("Closing");
  ASSERT_EQ(r.Numero("company"), 1);
  const std::int64_t carga = r.Numero("to weigh and close");
  EXPECT_EQ(DiasAtras(carga), r.DiasAtras());
  EXPECT_EQ(DiasAtras(r.Numero("container load")), r.DiasAtras());
  for (const char* rotulo : {"freight load, 90 days back", "warehouse load, 89 days back",
                             "export load, 88 days back"}) {
    const std::string texto = rotulo;
    const int dias = std::atoi(texto.c_str() + texto.find(", ") + 2);
    EXPECT_EQ(DiasAtras(r.Numero(rotulo)), dias) << rotulo;
  }
  // The reader-less item typed as the scale gave it: 2 boxes, 40,4 kg.
  FechaNaPesagem(carga, "LC-0027001", [](TF_Faturamento_Detalhe_Romaneio& d) {
    vcl::TcxGridDBTableView* v = d.grdFamiliaGrupoDBTableView1;
    const int ultima = v->ViewRowCount() - 1;
    EXPECT_TRUE(v->UserEditCell(ultima, ColunaItens(d, "QUANTIDADE_EXPEDIDO"), "2"));
    EXPECT_TRUE(v->UserEditCell(ultima, ColunaItens(d, "QUANTIDADE_PESO"), "40,4"));
  });
  ASSERT_TRUE(erros.empty()) << erros.front();
  PeriodoDoDia(DiasAtras(carga));
  ASSERT_EQ(Situacoes()[carga], "A");
  Fatura(carga);
  ASSERT_TRUE(erros.empty()) << erros.front();
  EXPECT_EQ(Situacoes()[carga], "F");
  InvariantesDoBanco();
}

// The NF-e of the first of January are sent from "&eDoc" and authorised, load by load.
TEST_F(Roteiros, SendingTheNFeOfTheFirstOfJanuary) {
  const testsupport::TRoteiro& r = Roteiro("NF-e");
  ASSERT_EQ(r.Numero("company"), 1);
  Abre();
  for (std::int64_t c : r.Numeros("loads")) {
    SCOPED_TRACE(c);
    EXPECT_EQ(rtl::FormatDateTime("dd/mm/yyyy", Scalar("SELECT DATA FROM ZELTA_VEN.ROMANEIO"
                                                       " WHERE SEQUENCIAL_ROMANEIO = :R",
                                                       {{"R", c}})
                                                    .AsDateTime()),
              "01/01/2024");
    ASSERT_GT(NaoAutorizadas(c), 0);
    EnviaNFe(c);
    ASSERT_TRUE(erros.empty()) << erros.front();
    EXPECT_EQ(NaoAutorizadas(c), 0);
  }
  InvariantesDoBanco();
}

// The branch's MDF-e road: the MDF-e tab of its day lists the load with its MDF-e issued and the
// one of its own fleet without; that one gets its MDF-e, which the manager the tab's "eDoc" opens
// sends to the document-manager server and gets authorised.
TEST_F(Roteiros, TheBranchsManifestIsGeneratedAndSent) {
  const testsupport::TRoteiro& r = Roteiro("MDF-e");
  const int empresa = static_cast<int>(r.Numero("company"));
  const std::int64_t emitido = r.Numero("with its MDF-e"), aguarda = r.Numero("waiting for it");
  EXPECT_EQ(DiasAtras(emitido), r.DiasAtras());
  EXPECT_EQ(DiasAtras(aguarda), r.DiasAtras());
  // Its fleet is registered under its own CNPJ and issues its MDF-e.
  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ZELTA_VEN.ROMANEIO R"
                   "  JOIN ZELTA_VEN.TRANSPORTADORA T"
                   "    ON T.SEQUENCIAL_TRANSPORTADORA = R.SEQUENCIAL_TRANSPORTADORA"
                   "  JOIN ZELTA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = R.CODIGO_EMPRESA"
                   " WHERE R.SEQUENCIAL_ROMANEIO = :R AND T.CGC = E.CNPJ"
                   "   AND T.GERA_MDFE_AUTOMATICO = 1",
                   {{"R", aguarda}})
                .AsInteger(),
            1);
  Abre();
  Escolhe(empresa);
  auto aba = [&](vcl::TCheckBox* situacao) {
    janela->pgcPrincipal->UserSelectTab(janela->tbsMDFe);
    janela->comboPeriodoMDfe->UserSelect(pPersonalizado);
    vcl::UserTypeDate(janela->DataIniMDFe, hoje - r.DiasAtras());
    vcl::UserTypeDate(janela->DataFimMDFe, hoje - r.DiasAtras());
    for (vcl::TCheckBox* c : {janela->cbSemMDFe, janela->cbMDFeAbertos, janela->cbMDFeEmitidos,
                              janela->cbMDFeEncerrados})
      if (c->Checked() != (c == situacao)) vcl::UserClick(c);
    vcl::UserClick(janela->B_Localiza);
  };
  auto listadas = [&] {
    std::set<std::int64_t> l;
    vcl::TcxGridDBTableView* v = janela->grdMDFeDBTableView1;
    for (int i = 0; i < v->ViewRowCount(); ++i) {
      data::TRowPeek peek(*janela->Q_MDFe, v->RecordIndex(i));
      l.insert(janela->Q_MDFe->FieldByName("SEQUENCIAL_ROMANEIO")->AsInteger());
    }
    return l;
  };
  auto marca = [&](std::int64_t romaneio) {
    vcl::TcxGridDBTableView* v = janela->grdMDFeDBTableView1;
    for (int i = 0; i < v->ViewRowCount(); ++i) {
      bool achou = false;
      {
        data::TRowPeek peek(*janela->Q_MDFe, v->RecordIndex(i));
        achou = janela->Q_MDFe->FieldByName("SEQUENCIAL_ROMANEIO")->AsInteger() == romaneio;
      }
      if (achou) {
        v->UserToggleCheck(i, 0);
        return true;
      }
    }
    return false;
  };
  aba(janela->cbMDFeEmitidos);
  EXPECT_TRUE(listadas().count(emitido));
  aba(janela->cbSemMDFe);
  ASSERT_TRUE(listadas().count(aguarda));
  ASSERT_TRUE(marca(aguarda));
  dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrOk, "Operação concluída.");
  vcl::UserClick(janela->btnGerarMDFe);
  ASSERT_TRUE(erros.empty()) << erros.front();
  auto situacao = [&] {
    return Texto(
        "SELECT M.SITUACAO FROM ZELTA_FIS.MDFE M JOIN ZELTA_VEN.ROMANEIO R"
        " ON R.ID_MDFE = M.ID_MDFE WHERE R.SEQUENCIAL_ROMANEIO = :R",
        {{"R", aguarda}});
  };
  ASSERT_EQ(situacao(), "D");
  aba(janela->cbMDFeAbertos);
  ASSERT_TRUE(marca(aguarda));
  dialogos.Modal("F_eDoc", [&](vcl::TForm& f) {
    auto& j = dynamic_cast<TF_eDoc&>(f);
    EXPECT_TRUE(j.TabSheetMDFe->TabVisible());
    vcl::UserClick(j.btnEnvia);
    EXPECT_EQ(situacao(), "A") << j.RichProgresso->Text();
    vcl::UserClick(j.B_Sair);
  });
  vcl::UserClick(janela->b_eDocMDFe);
  ASSERT_TRUE(erros.empty()) << erros.front();
  EXPECT_EQ(situacao(), "A");
  EXPECT_EQ(manager.LotesMDFe().size(), 1u);
  InvariantesDoBanco();
}

// The slip company's loads of the first of January: each one's billed-invoice list opens the
// slip dialog ("&Boleto") on its invoices, ready for their banks.
TEST_F(Roteiros, TheSlipCompanysLoadsOpenTheSlipDialog) {
  const testsupport::TRoteiro& r = Roteiro("Bank slips");
  const int empresa = static_cast<int>(r.Numero("company"));
  Abre();
  Escolhe(empresa);
  for (std::int64_t c : r.Numeros("loads")) {
    SCOPED_TRACE(c);
    EXPECT_EQ(Texto("SELECT TO_CHAR(DATA, 'DD/MM/YYYY') || ' ' || CODIGO_EMPRESA FROM"
                    " ZELTA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = :R",
                    {{"R", c}}),
              "01/01/2024 " + std::to_string(empresa));
    PeriodoDoDia(DiasAtras(c));
    int notas = 0;
    NotasFaturadas(c, [&](TF_Nota_Faturada_Lista& lista) {
      dialogos.Modal("F_Nota_Faturada_Detalhe_Impressao", [&](vcl::TForm& f) {
        auto& d = dynamic_cast<TF_Nota_Faturada_Detalhe_Impressao&>(f);
        notas = d.Q_Nota->RecordCount();
        vcl::UserClick(d.b_Sair);
        if (d.ModalResult() == vcl::mrNone) d.SetModalResult(vcl::mrCancel);
      });
      vcl::UserClick(lista.b_imprime_boleto);
    });
    EXPECT_EQ(dialogos.Pending(), 0);
    EXPECT_EQ(notas, Scalar("SELECT COUNT(*) FROM ZELTA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_ROMANEIO"
                            " = :R",
                            {{"R", c}})
                         .AsInteger());
  }
  EXPECT_TRUE(erros.empty()) << erros.front();
}

// The billed-invoice list of each load of two days back shows its invoices with their
// situations; what it lists adds up to the load's invoices.
TEST_F(Roteiros, TheBilledInvoicesOfTwoDaysBack) {
  const testsupport::TRoteiro& r = Roteiro("Billed invoices");
  ASSERT_EQ(r.Numero("company"), 1);
  Abre();
  for (std::int64_t c : r.Numeros("loads")) {
    SCOPED_TRACE(c);
    EXPECT_EQ(DiasAtras(c), r.DiasAtras());
    PeriodoDoDia(r.DiasAtras());
    ASSERT_EQ(Situacoes()[c], "F");
    std::int64_t linhas = 0;
    NotasFaturadas(c, [&](TF_Nota_Faturada_Lista& lista) {
      data::TQuery& q = *lista.Q_Nota_Fiscal;
      for (q.First(); !q.Eof(); q.Next()) ++linhas;
    });
    EXPECT_EQ(linhas, Scalar("SELECT COUNT(*) FROM ZELTA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_ROMANEIO"
                             " = :R",
                             {{"R", c}})
                          .AsInteger());
    EXPECT_GT(linhas, 0);
  }
  EXPECT_TRUE(erros.empty()) << erros.front();
}

// With no billing window open the host's menu asks for the load: the list of the load the clerk
// names, and a load that does not exist named back to the clerk.
TEST_F(Roteiros, TheBilledInvoicesOfALoadTheClerkNames) {
  const std::int64_t c = Roteiro("Billed invoices").Numeros("loads").front();
  std::int64_t linhas = 0;
  dialogos.AnswerText(std::to_string(c));
  dialogos.Modal("F_Nota_Faturada", [&](vcl::TForm& f) {
    auto& lista = dynamic_cast<TF_Nota_Faturada_Lista&>(f);
    EXPECT_EQ(lista.Caption(), "Notas Faturadas  -  Romaneio: " + std::to_string(c));
    data::TQuery& q = *lista.Q_Nota_Fiscal;
    for (q.First(); !q.Eof(); q.Next()) ++linhas;
    vcl::UserClick(lista.B_Sair);
    if (lista.ModalResult() == vcl::mrNone) lista.SetModalResult(vcl::mrCancel);
  });
  testsupport::MenuHost menu;
  menu.Escolhe("Notas Faturadas");
  EXPECT_EQ(dialogos.Pending(), 0);
  EXPECT_EQ(linhas, Scalar("SELECT COUNT(*) FROM ZELTA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_ROMANEIO"
                           " = :R",
                           {{"R", c}})
                        .AsInteger());
  EXPECT_GT(linhas, 0);
  dialogos.AnswerText("999999");
  menu.Escolhe("Notas Faturadas");
  EXPECT_EQ(erros, std::vector<std::string>{"Romaneio 999999 não encontrado."});
  erros.clear();
}

}  // namespace
