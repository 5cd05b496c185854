// Cargo manifests: a new manifest started from the freight-bill list, its number taken at save
// in one series for all companies, the bill's invoices added once, the buttons and colours by
// status, cancel and release, and the printout that marks it printed only once it went out (a
// printer error or a manifest without invoices leaves it generated).
#include <gtest/gtest.h>

#include <stdexcept>

#include "freight/ManifestoCarga.h"
#include "freight/U_ManifestoCarga.h"
#include "freight/U_ManifestoCargaDetalhe.h"
#include "platform/print/RDprint.h"
#include "tests/freight/FretesFixture.h"
#include "tests/support/Screenshot.h"

namespace {

using testsupport::ScriptedDialogs;
using vcl::DialogKind;

class ManifestoTest : public FretesTest {
 protected:
  ManifestoTest() {
    antes_ = print::SetTextPrinterOutput([this](const print::TTextPrintJob& job) {
      if (!falha.empty()) throw std::runtime_error(falha);
      jobs.push_back(*job.Paginas);
    });
    Exec(
        "INSERT INTO ZELTA_FIN.CLIENTE (CODIGO_CLIENTE, RAZAO_SOCIAL)"
        " VALUES (99002, 'Açougue Boa Carne Ltda')");
    // Invoice 8101 exists once; 8102 in two series of the company; 8103 once.
    for (auto [n, serie, valor] :
         {std::tuple{8101, "1", 500.0}, {8102, "1", 600.0}, {8102, "2", 650.0}, {8103, "1", 700.0}})
      Exec(
          "INSERT INTO ZELTA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA, NOTA_SAIDA,"
          " SERIE, SITUACAO, CODIGO_CLIENTE, VALOR_TOTAL)"
          " VALUES (ZELTA_MAT.SQ_NOTA_SAIDA.NEXTVAL, 1, :N, :S, 'F', 99002, :V)",
          {{"N", n}, {"S", serie}, {"V", valor}});
  }
  ~ManifestoTest() override { print::SetTextPrinterOutput(antes_); }

  // A printed bill carrying these invoice numbers, under the list's cursor.
  long long FreteImpresso(long long numero, const char* notas) {
    const long long id = Frete({.numero = numero, .situacao = "I"});
    Exec(
        "UPDATE ZELTA_PEC.FRETE_CTRC SET NOTAS_MANIFESTO = :N, PLACA = 'IAB1C23'"
        " WHERE ID_FRETE_CTRC = :ID",
        {{"N", notas}, {"ID", id}});
    return id;
  }
  static TF_ManifestoCargaDetalhe& Detalhe(vcl::TForm& f) {
    return static_cast<TF_ManifestoCargaDetalhe&>(f);
  }
  // The manifests of the case's own bills (the demo's manifest stays as the host has it), and
  // their items.
  long long Manifestos() {
    return Conta("SELECT COUNT(*) FROM ZELTA_PEC.MANIFESTO_CARGA WHERE ID_FRETE_CTRC > :U",
                 {{"U", ultimoDemo}});
  }
  long long Itens() {
    return Conta(
        "SELECT COUNT(*) FROM ZELTA_PEC.ITEM_MANIFESTO_CARGA I JOIN ZELTA_PEC.MANIFESTO_CARGA M"
        " ON M.ID_MANIFESTO_CARGA = I.ID_MANIFESTO_CARGA WHERE M.ID_FRETE_CTRC > :U",
        {{"U", ultimoDemo}});
  }

  std::vector<std::vector<print::TTextPage>> jobs;
  std::string falha;

 private:
  print::TTextPrinterOutput antes_;
};

TEST_F(ManifestoTest, AManifestOfTheBillTakesItsNumberAtSaveAndItsInvoicesOnce) {
  const long long frete = FreteImpresso(70, "8101, 8102 ,8103,8104");
  AbreLista();
  ClicaFrete(frete);
  EXPECT_TRUE(lista->SpeedButton1->Enabled());
  ScriptedDialogs dialogs;
  dialogs.Modal("F_ManifestoCargaDetalhe", [&](vcl::TForm& f) {
    TF_ManifestoCargaDetalhe& d = Detalhe(f);
    data::TQuery& m = *d.Lista->Q_ManifestoCarga;
    // The next of the one series of all companies, after the demo's manifest 1 of its freight
    // company; the bill's number, today.
    EXPECT_EQ(TextoDe(m.FieldByName("NUMERO_MANIFESTO")->Value()), "2");
    EXPECT_EQ(TextoDe(m.FieldByName("NUMERO_CTRC")->Value()), "70");
    EXPECT_FALSE(m.FieldByName("DATA_EMISSAO")->IsNull());
    vcl::UserReplaceText(d.DBMemo1, "lacre 4471");
    // F8 twice: the invoices go in once; the doubtful and the missing numbers are named.
    dialogs.Expect(DialogKind::MessageDlg, vcl::mrOk, "mesmo número, não incluídas: 8102");
    vcl::UserClick(d.SpeedButton2);
    EXPECT_NE(dialogs.Shown().back().text.find("não encontradas: 8104"), std::string::npos);
    dialogs.Expect(DialogKind::MessageDlg, vcl::mrOk, "8102");
    vcl::UserClick(d.SpeedButton2);
    EXPECT_EQ(d.Q_ManifestoCargaItem->RecordCount(), 2);
    testsupport::Screenshot(d, "manifesto_carga_detalhe");
    // An item deleted goes at once.
    dialogs.Expect(DialogKind::MessageDlg, vcl::mrYes, "Deseja excluir registro?");
    vcl::UserClick(d.b_Exclui);
    EXPECT_EQ(d.Q_ManifestoCargaItem->RecordCount(), 1);
    vcl::UserClick(d.B_Grava);
    EXPECT_NE(f.ModalResult(), vcl::mrNone);  // the save closes the window
  });
  vcl::UserClick(lista->SpeedButton1);
  EXPECT_TRUE(erros.empty()) << erros.front();
  EXPECT_EQ(Texto("SELECT NUMERO_MANIFESTO || SITUACAO || OBSERVACAO || '/' || ID_FRETE_CTRC"
                  " FROM ZELTA_PEC.MANIFESTO_CARGA WHERE ID_FRETE_CTRC = :F",
                  {{"F", frete}}),
            "2GLACRE 4471/" + std::to_string(frete));
  EXPECT_EQ(Itens(), 1);
  EXPECT_EQ(Manifestos(), 1);
}

TEST_F(ManifestoTest, ABillWithoutInvoiceNumbersAddsNothing) {
  FreteImpresso(71, " , ");
  AbreLista();
  ScriptedDialogs dialogs;
  dialogs.Modal("F_ManifestoCargaDetalhe", [&](vcl::TForm& f) {
    dialogs.Expect(DialogKind::MessageDlg, vcl::mrOk,
                   "Nenhuma Nota Fiscal Encontrada para o Frete Informado!");
    vcl::UserClick(Detalhe(f).SpeedButton2);
    vcl::UserCloseWindow(&f);
  });
  vcl::UserClick(lista->SpeedButton1);
  EXPECT_EQ(Itens(), 0);
}

TEST_F(ManifestoTest, ManifestNumbersAreOneSeriesAndTwoSavesAtOnceTakeTwo) {
  Exec(
      "INSERT INTO ZELTA_PEC.MANIFESTO_CARGA (ID_MANIFESTO_CARGA, NUMERO_MANIFESTO, SITUACAO,"
      " CODIGO_EMPRESA) VALUES (900, 7, 'G', 2)");
  EXPECT_EQ(ProximoNumeroManifesto(db()), 8);
  // Two clerks: the first holds the series in its transaction; the second waits for it.
  std::unique_ptr<data::TDatabase> outra = db().OpenSecondConnection();
  db().StartTransaction();
  const std::int64_t primeiro = TomaNumeroManifesto(db());
  hostdb::Exec(db(),
               "INSERT INTO ZELTA_PEC.MANIFESTO_CARGA (ID_MANIFESTO_CARGA, NUMERO_MANIFESTO,"
               " SITUACAO, CODIGO_EMPRESA) VALUES (901, :N, 'G', 1)",
               {{"N", static_cast<long long>(primeiro)}});
  db().Commit();
  outra->StartTransaction();
  const std::int64_t segundo = TomaNumeroManifesto(*outra);
  hostdb::Exec(*outra,
               "INSERT INTO ZELTA_PEC.MANIFESTO_CARGA (ID_MANIFESTO_CARGA, NUMERO_MANIFESTO,"
               " SITUACAO, CODIGO_EMPRESA) VALUES (902, :N, 'G', 1)",
               {{"N", static_cast<long long>(segundo)}});
  outra->Commit();
  EXPECT_EQ(primeiro, 8);
  EXPECT_EQ(segundo, 9);
  // The number is unique whatever writes it.
  EXPECT_THROW(Exec("INSERT INTO ZELTA_PEC.MANIFESTO_CARGA (ID_MANIFESTO_CARGA, NUMERO_MANIFESTO,"
                    " SITUACAO, CODIGO_EMPRESA) VALUES (903, 9, 'G', 2)"),
               rtl::Exception);
}

TEST_F(ManifestoTest, TheListsButtonsColoursCancelReleaseAndPrintFollowTheStatus) {
  const long long frete = FreteImpresso(72, "8101");
  auto manifesto = [&](long long id, long long numero, const char* situacao) {
    Exec(
        "INSERT INTO ZELTA_PEC.MANIFESTO_CARGA (ID_MANIFESTO_CARGA, NUMERO_MANIFESTO,"
        " DATA_EMISSAO, SITUACAO, ID_FRETE_CTRC, CODIGO_EMPRESA, OBSERVACAO)"
        " VALUES (:ID, :N, :D, :S, :F, 1, 'CONFERIR')",
        {{"ID", id}, {"N", numero}, {"D", hoje}, {"S", situacao}, {"F", frete}});
  };
  manifesto(910, 30, "G");
  manifesto(911, 31, "I");
  manifesto(912, 32, "C");
  // A generated manifest of a bill whose manifests hold no invoice.
  const long long semNotas = FreteImpresso(73, "8103");
  Exec(
      "INSERT INTO ZELTA_PEC.MANIFESTO_CARGA (ID_MANIFESTO_CARGA, NUMERO_MANIFESTO,"
      " DATA_EMISSAO, SITUACAO, ID_FRETE_CTRC, CODIGO_EMPRESA) VALUES (913, 33, :D, 'G', :F, 1)",
      {{"D", hoje}, {"F", semNotas}});
  Exec(
      "INSERT INTO ZELTA_PEC.ITEM_MANIFESTO_CARGA (ID_ITEM_MANIFESTO_CARGA,"
      " SEQUENCIAL_NOTA_SAIDA, VALOR_NOTA, ID_MANIFESTO_CARGA)"
      " SELECT :I, MIN(SEQUENCIAL_NOTA_SAIDA), 500, 910 FROM ZELTA_MAT.NOTA_SAIDA"
      " WHERE NOTA_SAIDA = 8101",
      {{"I", hostdb::NextVal(db(), "ZELTA_PEC.SQ_ITEM_MANIFESTO_CARGA")}});
  auto* m = vcl::Create<TF_ManifestoCarga>(nullptr);
  struct Libera {
    TF_ManifestoCarga* m;
    ~Libera() { m->Free(); }
  } libera{m};
  m->Show();
  // A click on the manifest's line of the grid, found by the clerk among the lines.
  auto clica = [m](long long id) {
    const int linha = Linha(*m->Q_ManifestoCarga, "ID_MANIFESTO_CARGA", rtl::Variant(id));
    if (linha < 0) return false;
    m->DBGrid1->UserClickCell(linha, 0);
    return m->Q_ManifestoCarga->FieldByName("ID_MANIFESTO_CARGA")->AsInteger() == id;
  };
  // Each box lists again as it is ticked.
  vcl::UserClick(m->cbImpressos);
  vcl::UserClick(m->cbCancelados);
  testsupport::Screenshot(*m, "manifesto_carga_lista");
  struct Caso {
    long long id;
    bool altera, libera, cancela;
    vcl::TColor cor;
  };
  const Caso casos[] = {Caso{910, true, false, true, vcl::clBlue},
                        Caso{911, false, true, true, vcl::clBlack},
                        Caso{912, false, true, false, vcl::clRed}};
  // The colour a line is painted in.
  auto cor = [m](long long id) {
    return m->DBGrid1->CellStyle(Linha(*m->Q_ManifestoCarga, "ID_MANIFESTO_CARGA", rtl::Variant(id)), 0)
        .FontColor;
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.id);
    ASSERT_TRUE(clica(c.id));
    EXPECT_EQ(m->B_Altera->Enabled(), c.altera);
    EXPECT_EQ(m->B_Exclui->Enabled(), c.altera);
    EXPECT_EQ(m->B_Print->Enabled(), c.altera);
    EXPECT_EQ(m->B_Libera->Enabled(), c.libera);
    EXPECT_EQ(m->B_Cancela->Enabled(), c.cancela);
    // The current line shows highlighted; the others in their status' colour.
    EXPECT_EQ(cor(c.id), vcl::clWhite);
    for (const Caso& outro : casos) {
      if (outro.id != c.id) {
        EXPECT_EQ(cor(outro.id), outro.cor) << outro.id;
      }
    }
  }
  auto situacao = [this](long long id) {
    return Texto("SELECT SITUACAO FROM ZELTA_PEC.MANIFESTO_CARGA WHERE ID_MANIFESTO_CARGA = :ID",
                 {{"ID", id}});
  };
  // Each print first hands the grid to the list's own listing, then prints the manifest.
  std::vector<std::string> listagens;
  TListagemHook anterior = SetListagemHook([&](const TPedidoListagem& p) {
    EXPECT_EQ(p.Grid, m->DBGrid1);
    listagens.push_back(p.Titulo + " (" + std::to_string(jobs.size()) + " impressos)");
  });
  struct Restaura {
    TListagemHook h;
    ~Restaura() { SetListagemHook(h); }
  } restaura{anterior};
  ScriptedDialogs dialogs;
  // What printed nothing leaves the manifest generated, with a message saying so.
  struct SemImpressao {
    const char* nome;
    long long id;
    const char* falha;
    const char* mensagem;
  };
  for (const SemImpressao& c :
       {SemImpressao{"printer error", 910, "impressora desligada", "impressora desligada"},
        SemImpressao{"no invoices", 913, "",
                     "O manifesto não tem notas fiscais: nada foi impresso e ele continua "
                     "gerado."}}) {
    SCOPED_TRACE(c.nome);
    falha = c.falha;
    ASSERT_TRUE(clica(c.id));
    dialogs.Expect(DialogKind::MessageDlg, vcl::mrOk, c.mensagem);
    vcl::UserClick(m->B_Print);
    EXPECT_EQ(situacao(c.id), "G");
    EXPECT_TRUE(jobs.empty());
  }
  falha.clear();
  ASSERT_TRUE(clica(910));
  vcl::UserClick(m->B_Print);
  ASSERT_EQ(jobs.size(), 1u);
  EXPECT_NE(jobs[0][0].TextoLinha(9).find("8101"), std::string::npos);
  EXPECT_EQ(situacao(910), "I");
  EXPECT_EQ(listagens, std::vector<std::string>(
                           3, "Listagem Emissão de Manifesto Carga  (0 impressos)"));
  // Cancel, then back to generated.
  ASSERT_TRUE(clica(911));
  dialogs.Expect(DialogKind::MessageDlg, vcl::mrYes, "Deseja Realmente Cancelar o MANIFESTO ??");
  vcl::UserClick(m->B_Cancela);
  EXPECT_EQ(situacao(911), "C");
  EXPECT_EQ(Texto("SELECT USUARIO_CANCELAMENTO FROM ZELTA_PEC.MANIFESTO_CARGA"
                  " WHERE ID_MANIFESTO_CARGA = 911"),
            "MSILVA");
  ASSERT_TRUE(clica(911));
  dialogs.Expect(DialogKind::MessageDlg, vcl::mrYes,
                 "Deseja Voltar o MANIFESTO para a Situação Gerada ??");
  vcl::UserClick(m->B_Libera);
  EXPECT_EQ(situacao(911), "G");
  EXPECT_TRUE(erros.empty()) << erros.front();
}

}  // namespace
