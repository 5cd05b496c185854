// The manager window of a company that does not issue NF-e, as a clerk uses it: invoices in
// typing printed on 18 x 18 cm forms by the layout of their category and marked as printed,
// the selection's limits, a category without layout, and printed invoices cancelled whole
// ("Integral") or only as paper form ("Formulário").
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "edoc/manager/U_eDoc.h"
#include "edoc/manager/U_eDocCancelamento.h"
#include "edoc/manager/U_eDocValidaNumeroNota.h"
#include "hostdb/Demo.h"
#include "hostdb/StandIns.h"
#include "platform/print/ReportRender.h"
#include "tests/edoc/EdocFixture.h"

using namespace vcl;

namespace {

class NotaImpressaTest : public EdocTest {
 protected:
  NotaImpressaTest() {
    anterior_ = print::SetReportPrinter(
        [this](const print::TReportDocument& doc, const std::string& impressora, int) {
          impressos.push_back(doc);
          impressoras.push_back(impressora);
        });
    db().StoredCode().OnCall = [this](const data::StoredCall& c) {
      if (c.Routine().find("CANCELAR_NFE") != std::string::npos)
        reimpressoes.push_back(c.Arg(1).AsInteger());
    };
  }
  ~NotaImpressaTest() override {
    db().StoredCode().OnCall = nullptr;
    print::SetReportPrinter(anterior_);
  }

  std::vector<std::int64_t> Notas(int n, int categoria = hostdb::kCategoriaNotaImpressa,
                                  std::int64_t romaneio = 0) {
    return hostdb::CriaNotasImpressasDemo(db(), n, romaneio, categoria);
  }
  std::int64_t Romaneio(std::int64_t nota) {
    return Scalar(
               "SELECT NS.SEQUENCIAL_ROMANEIO FROM ZELTA_MAT.NOTA_SAIDA NS"
               "  JOIN ZELTA_NFE.NOTA_FISCAL NF ON NF.SEQUENCIAL_NOTA = NS.SEQUENCIAL_NOTA_SAIDA"
               " WHERE NF.ID_NOTA_FISCAL = :N",
               {{"N", nota}})
        .AsInteger();
  }
  std::string Situacao(std::int64_t nota) {
    return Scalar("SELECT SITUACAO FROM ZELTA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = :N",
                  {{"N", nota}})
        .AsString();
  }
  std::string Numero(std::int64_t nota) {
    return Scalar("SELECT NUMERO_DOCUMENTO FROM ZELTA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = :N",
                  {{"N", nota}})
        .AsString();
  }
  int Situacoes(const std::vector<std::int64_t>& notas, const std::string& situacao) {
    int n = 0;
    for (std::int64_t id : notas) n += Situacao(id) == situacao;
    return n;
  }
  void Imprimem(const std::vector<std::int64_t>& notas) {
    for (std::int64_t id : notas)
      Exec("UPDATE ZELTA_NFE.NOTA_FISCAL SET SITUACAO = 'A' WHERE ID_NOTA_FISCAL = :N",
           {{"N", id}});
  }

  // The load tab on the invoices' load, all ticked (answering the 50-rows question with
  // `somente50` when there are more).
  void NaAbaRomaneio(std::int64_t romaneio, const std::function<void(TF_eDoc&)>& passo,
                     std::optional<bool> somente50 = std::nullopt) {
    PoeNaChave(14, {romaneio});
    auto* j = Janela();
    dialogos.Modal("F_eDoc", [&, j](TForm& f) {
      if (somente50)
        dialogos.Expect(DialogKind::MessageBox, *somente50 ? mrYes : mrNo,
                        "Deseja selecionar apenas as 50 primeiras NFe´s ?");
      UserClick(j->b_SelecionarTodos);
      passo(*j);
      Fecha(f);
    });
    j->gerenciarRomaneio();
  }
  // The number of the form in the printer confirmed (the number of the first invoice).
  void ConfirmaFormulario(const std::string& numero) {
    dialogos.Modal("F_eDocValidaNumeroNota", [numero](TForm& f) {
      auto& d = static_cast<TF_eDocValidaNumeroNota&>(f);
      vcl::UserReplaceText(d.Edit1, numero);
      UserClick(d.B_OK);
    });
  }

  std::vector<print::TReportDocument> impressos;
  std::vector<std::string> impressoras;
  std::vector<std::int64_t> reimpressoes;  // CANCELAR_NFE's reprint argument, call by call

 private:
  print::TReportPrinter anterior_;
};

TEST_F(NotaImpressaTest, FiftyInvoicesInTypingArePrintedOnTheirFormsAndMarkedPrinted) {
  const std::vector<std::int64_t> notas = Notas(50);
  // The user's printer preference names the printer.
  const double entidade =
      Scalar(
          "SELECT NVL(MAX(ID_ENTIDADE), 0) FROM ZELTA_RH.FUNCIONARIO WHERE UPPER(USERNAME) ="
          " 'MSILVA'")
          .AsFloat();
  Exec("DELETE FROM ZELTA.USUARIO_PREFERENCIAS WHERE ID_ENTIDADE = :E", {{"E", entidade}});
  Exec(
      "INSERT INTO ZELTA.USUARIO_PREFERENCIAS (ID_USUARIO_PREFERENCIAS, UTILIZA_IMPRESSAO_EDOC,"
      " IMPRESSORA, ID_ENTIDADE) VALUES (ZELTA.SQ_USUARIO_PREFERENCIAS.NEXTVAL, 0,"
      " '  Epson LX-300  ', :E)",
      {{"E", entidade}});
  NaAbaRomaneio(Romaneio(notas[0]), [&](TF_eDoc& j) {
    EXPECT_TRUE(j.Pnl_Impressao->Visible());
    EXPECT_FALSE(j.Panel1->Visible());
    EXPECT_TRUE(j.BtnCancelaFormulario->Enabled());  // the load tab
    testsupport::Screenshot(j, "edoc_nota_impressa_painel");
    ConfirmaFormulario(Numero(notas[0]));
    for (size_t k = 0; k < notas.size(); ++k) dialogos.AnswerPrint(1);
    UserClick(j.btnImprimeNota);
  });
  ASSERT_EQ(impressos.size(), 50u);
  EXPECT_EQ(Situacoes(notas, "A"), 50);
  EXPECT_EQ(impressoras.front(), "Epson LX-300");
  const print::TReportDocument& primeiro = impressos.front();
  ASSERT_EQ(primeiro.Pages.size(), 1u);
  const print::TReportPage& pagina = primeiro.Pages[0];
  EXPECT_DOUBLE_EQ(pagina.Width, 180);
  EXPECT_DOUBLE_EQ(pagina.Height, 180);
  testsupport::Screenshot(pagina, "edoc_nota_impressa_pagina");
  const std::string texto = pagina.AllText();
  // Three items of 10 kg at 20,00: one at 10 %, one at 5 %, one exempt.
  for (const std::string& t :
       {Numero(notas[0]), std::string("Supermercado Asunción S.R.L."), std::string("PRODUTO 01"),
        std::string("PRODUTO 03"), std::string("CONTADO"), std::string("600.00"),
        std::string("SEISCIENTOS CON 00/100"), std::string("SIX HUNDRED AND 00/100"),
        std::string("EMBARQUE No.: ")})
    EXPECT_NE(texto.find(t), std::string::npos) << t << " in " << texto;
  EXPECT_EQ(pagina.Find("dbIva5")->Text, "10.00");
  EXPECT_EQ(pagina.Find("dbIva10")->Text, "20.00");
  EXPECT_EQ(pagina.Find("dbIva")->Text, "30.00");
  // Each page its own invoice, in number order.
  EXPECT_EQ(impressos.back().Pages[0].Find("dbNumero")->Text, Numero(notas.back()));
}

// A return printed on its form: the layout of its inbound category, the order its return
// bulletin names, and its items exempt, by quantity, with no weight.
TEST_F(NotaImpressaTest, AReturnPrintsTheOrderOfItsBulletinAndItsItemsExempt) {
  const std::int64_t nota = Notas(1)[0];
  const std::int64_t layout = hostdb::CriaEmpresaNotaImpressaDemo(db());
  const std::int64_t pedido =
      Scalar(
          "SELECT NS.SEQUENCIAL_PEDIDO FROM ZELTA_MAT.NOTA_SAIDA NS"
          "  JOIN ZELTA_NFE.NOTA_FISCAL NF ON NF.SEQUENCIAL_NOTA = NS.SEQUENCIAL_NOTA_SAIDA"
          " WHERE NF.ID_NOTA_FISCAL = :N",
          {{"N", nota}})
          .AsInteger();
  Exec(
      "INSERT INTO ZELTA_MAT.CATEGORIA_NOTA_ENTRADA (SEQUENCIAL_CATEGORIA_ENTRADA, DESCRICAO,"
      " ID_LAYOUT_NOTA_FISCAL) VALUES (9601, 'DEVOLUCAO NOTA IMPRESSA', :L)",
      {{"L", layout}});
  Exec(
      "INSERT INTO ZELTA_VEN.BOLETIM_OCORRENCIA_DEV (ID_BOLETIM_OCORRENCIA_DEV,"
      " SEQUENCIAL_PEDIDO, CODIGO_EMPRESA) VALUES (9603, :P, :E)",
      {{"P", pedido}, {"E", hostdb::kEmpresaNotaImpressa}});
  Exec(
      "INSERT INTO ZELTA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA,"
      " SEQUENCIAL_CATEGORIA_ENTRADA, ID_BOLETIM_OCORRENCIA_DEV, VALOR_TOTAL, ID_NOTA_FISCAL)"
      " VALUES (9602, :E, 9601, 9603, 84, :N)",
      {{"E", hostdb::kEmpresaNotaImpressa}, {"N", nota}});
  Exec(
      "INSERT INTO ZELTA_MAT.ITEM_ENTRADA (SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA,"
      " CODIGO_MATERIAL, QUANTIDADE, VALOR_TOTAL) VALUES (9604, 9602, NULL, 4, 84)");
  // The invoice is now the return's, without an order of its own.
  Exec(
      "UPDATE ZELTA_NFE.NOTA_FISCAL SET TIPO_DOCUMENTO = 0, SEQUENCIAL_NOTA = 9602,"
      " SEQUENCIAL_PEDIDO = NULL, VALOR_TOTAL = 84 WHERE ID_NOTA_FISCAL = :N",
      {{"N", nota}});
  auto* j = Janela();
  dialogos.Modal("F_eDoc", [&](TForm& f) {
    EXPECT_TRUE(j->Pnl_Impressao->Visible());
    ConfirmaFormulario(Numero(nota));
    dialogos.AnswerPrint(1);
    UserClick(j->btnImprimeNota);
    Fecha(f);
  });
  j->gerenciarNFe(static_cast<int>(nota));
  ASSERT_EQ(impressos.size(), 1u);
  ASSERT_EQ(impressos[0].Pages.size(), 1u);
  const print::TReportPage& pagina = impressos[0].Pages[0];
  testsupport::Screenshot(pagina, "edoc_nota_impressa_devolucao");
  EXPECT_EQ(pagina.Find("dbPedido")->Text, std::to_string(pedido));
  EXPECT_NE(pagina.Find("dbRodape")->Text.find("PEDIDO: " + std::to_string(pedido)),
            std::string::npos)
      << pagina.Find("dbRodape")->Text;
  EXPECT_EQ(pagina.Find("dbEntrada")->Text, "X");
  EXPECT_EQ(pagina.Find("dbQuantidade")->Text, "4");
  EXPECT_EQ(pagina.Find("dbPesoItem")->Text, "0");
  EXPECT_EQ(pagina.Find("dbIsentas")->Text, "84.00");
  EXPECT_EQ(pagina.Find("dbCinco")->Text, "0.00");
  EXPECT_EQ(pagina.Find("dbDez")->Text, "0.00");
  EXPECT_EQ(Situacao(nota), "A");
}

TEST_F(NotaImpressaTest, FiftyOneInvoicesAreRefusedAndNothingPrints) {
  const std::vector<std::int64_t> notas = Notas(51);
  NaAbaRomaneio(
      Romaneio(notas[0]),
      [&](TF_eDoc& j) {
        dialogos.Expect(DialogKind::MessageDlg, mrOk,
                        "Atenção! Envio não permitido, selecione no máximo 50 Notas");
        UserClick(j.btnImprimeNota);
      },
      false);
  EXPECT_TRUE(impressos.empty());
  EXPECT_EQ(Situacoes(notas, "D"), 51);
}

TEST_F(NotaImpressaTest, OneInvoiceNotInTypingRefusesTheWholeSelection) {
  const std::vector<std::int64_t> notas = Notas(3);
  Imprimem({notas[1]});
  NaAbaRomaneio(Romaneio(notas[0]), [&](TF_eDoc& j) {
    dialogos.Expect(DialogKind::MessageDlg, mrOk,
                    "Atenção! Somente é permitido imprimir Notas em Digitação!");
    UserClick(j.btnImprimeNota);
  });
  EXPECT_TRUE(impressos.empty());
  EXPECT_EQ(Situacao(notas[0]), "D");
  EXPECT_EQ(Situacao(notas[2]), "D");
}

TEST_F(NotaImpressaTest, NothingSelectedIsRefused) {
  const std::vector<std::int64_t> notas = Notas(1);
  NaAbaRomaneio(Romaneio(notas[0]), [&](TF_eDoc& j) {
    UserClick(j.b_DesmarcarTodos);
    dialogos.Expect(DialogKind::MessageDlg, mrOk, "Atenção! Selecione uma nota para prosseguir! ");
    UserClick(j.btnImprimeNota);
  });
  EXPECT_TRUE(impressos.empty());
}

TEST_F(NotaImpressaTest, ACategoryWithoutLayoutStopsTheRunAfterThePrintedOnes) {
  const std::vector<std::int64_t> com = Notas(1);
  const std::vector<std::int64_t> sem = Notas(2, hostdb::kCategoriaSemLayout, Romaneio(com[0]));
  NaAbaRomaneio(Romaneio(com[0]), [&](TF_eDoc& j) {
    ConfirmaFormulario(Numero(com[0]));
    dialogos.AnswerPrint(1);
    dialogos.Expect(DialogKind::MessageDlg, mrOk,
                    "Layout não cadastrado na Categoria VENDA SEM LAYOUT! Por favor, verifique!");
    UserClick(j.btnImprimeNota);
  });
  EXPECT_EQ(impressos.size(), 1u);
  EXPECT_EQ(Situacao(com[0]), "A");
  EXPECT_EQ(Situacoes(sem, "D"), 2);
}

TEST_F(NotaImpressaTest, AnInvoiceItsLayoutPrintsNoPageOfIsNotMarked) {
  const std::vector<std::int64_t> notas = Notas(1);
  Exec(
      "DELETE FROM ZELTA_VEN.ITEM_SAIDA_PRODUTO WHERE SEQUENCIAL_NOTA_SAIDA ="
      " (SELECT SEQUENCIAL_NOTA FROM ZELTA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = :N)",
      {{"N", notas[0]}});
  NaAbaRomaneio(Romaneio(notas[0]), [&](TF_eDoc& j) {
    ConfirmaFormulario(Numero(notas[0]));
    dialogos.AnswerPrint(1);
    dialogos.Expect(DialogKind::MessageDlg, mrOk,
                    "Nota " + Numero(notas[0]) +
                        ": O layout NOTA FISCAL 18X18 não gerou nenhuma página para a nota.");
    UserClick(j.btnImprimeNota);
  });
  EXPECT_TRUE(impressos.empty());
  EXPECT_EQ(Situacao(notas[0]), "D");
}

TEST_F(NotaImpressaTest, AFormNotConfirmedOrAPrintCancelledMarksNothing) {
  const std::vector<std::int64_t> notas = Notas(2);
  NaAbaRomaneio(Romaneio(notas[0]), [&](TF_eDoc& j) {
    // The wrong number is refused; the dialog left without confirming prints nothing.
    dialogos.Modal("F_eDocValidaNumeroNota", [&](TForm& f) {
      auto& d = static_cast<TF_eDocValidaNumeroNota&>(f);
      vcl::UserReplaceText(d.Edit1, "1");
      dialogos.Expect(DialogKind::MessageDlg, mrOk, "não corresponde com a Sequencia correta");
      UserClick(d.B_OK);
      UserClick(d.B_Sair);
    });
    UserClick(j.btnImprimeNota);
    EXPECT_TRUE(impressos.empty());
    // The print dialog cancelled at the first invoice: the run stops there.
    ConfirmaFormulario(Numero(notas[0]));
    dialogos.Expect(DialogKind::Print, mrCancel);
    UserClick(j.btnImprimeNota);
  });
  EXPECT_TRUE(impressos.empty());
  EXPECT_EQ(Situacoes(notas, "D"), 2);
}

TEST_F(NotaImpressaTest, AnInvoicePrintedAtAnotherWorkstationMeanwhileStopsTheRun) {
  const std::vector<std::int64_t> notas = Notas(2);
  std::unique_ptr<data::TDatabase> outra = db().OpenSecondConnection();
  NaAbaRomaneio(Romaneio(notas[0]), [&](TF_eDoc& j) {
    dialogos.Modal("F_eDocValidaNumeroNota", [&](TForm& f) {
      hostdb::Exec(*outra,
                   "UPDATE ZELTA_NFE.NOTA_FISCAL SET SITUACAO = 'A' WHERE ID_NOTA_FISCAL = :N",
                   {{"N", notas[1]}});
      auto& d = static_cast<TF_eDocValidaNumeroNota&>(f);
      vcl::UserReplaceText(d.Edit1, Numero(notas[0]));
      UserClick(d.B_OK);
    });
    dialogos.AnswerPrint(1);
    dialogos.Expect(DialogKind::MessageDlg, mrOk,
                    "foi alterada por outro usuário e não está mais em digitação");
    UserClick(j.btnImprimeNota);
  });
  EXPECT_EQ(impressos.size(), 1u);
  EXPECT_EQ(Situacao(notas[0]), "A");
}

// ------------------------------------------------------------------ cancellation

TEST_F(NotaImpressaTest, PrintedInvoicesAreCancelledWholeOrAsTheirPaperForm) {
  const struct {
    const char* botao;
    std::int64_t reimprime;
  } casos[] = {{"BtnCancelaIntegral", 0}, {"BtnCancelaFormulario", 1}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.botao);
    reimpressoes.clear();
    const std::vector<std::int64_t> notas = Notas(2);
    Imprimem(notas);
    NaAbaRomaneio(Romaneio(notas[0]), [&](TF_eDoc& j) {
      auto* botao = static_cast<TSpeedButton*>(j.FindComponent(c.botao));
      ASSERT_TRUE(botao->Enabled());
      dialogos.Expect(DialogKind::MessageDlg, mrYes, "Deseja realmente Cancelar esta(s) Nota(s)?");
      dialogos.Modal("F_eDocCancelamento", [&](TForm& f) {
        auto& d = static_cast<TF_eDocCancelamento&>(f);
        EXPECT_EQ(d.imprime, c.reimprime);
        vcl::UserReplaceText(d.MemoJustificativaCancelamento, "Formulário danificado na impressora");
        UserClick(d.B_OK);
      });
      UserClick(botao);
      EXPECT_TRUE(j.BtnCancelaIntegral->Enabled());
    });
    EXPECT_EQ(reimpressoes, (std::vector<std::int64_t>{c.reimprime, c.reimprime}));
    EXPECT_EQ(Situacoes(notas, "C"), 2);
    EXPECT_EQ(Scalar("SELECT JUSTIFICATIVA_CANCELAMENTO FROM ZELTA_NFE.NOTA_FISCAL"
                     " WHERE ID_NOTA_FISCAL = :N",
                     {{"N", notas[0]}})
                  .AsString(),
              "Formulário danificado na impressora");
  }
}

TEST_F(NotaImpressaTest, TheInvoiceTabCancelsWholeOnlyAndTheDialogsSairChangesNothing) {
  const std::vector<std::int64_t> notas = Notas(1);
  Imprimem(notas);
  auto* j = Janela();
  dialogos.Modal("F_eDoc", [&](TForm& f) {
    EXPECT_FALSE(j->BtnCancelaFormulario->Enabled());
    EXPECT_TRUE(j->BtnCancelaIntegral->Enabled());
    dialogos.Expect(DialogKind::MessageDlg, mrYes, "Deseja realmente Cancelar esta(s) Nota(s)?");
    dialogos.Modal("F_eDocCancelamento",
                   [&](TForm& d) { UserClick(static_cast<TF_eDocCancelamento&>(d).B_Sair); });
    UserClick(j->BtnCancelaIntegral);
    EXPECT_FALSE(j->GroupCancelamento->Visible());
    EXPECT_TRUE(reimpressoes.empty());
    EXPECT_EQ(Situacao(notas[0]), "A");
    // Confirmed: the cancellation group shows, without the protocol a printed invoice has not.
    dialogos.Expect(DialogKind::MessageDlg, mrYes, "Deseja realmente Cancelar esta(s) Nota(s)?");
    dialogos.Modal("F_eDocCancelamento", [&](TForm& d) {
      auto& c = static_cast<TF_eDocCancelamento&>(d);
      vcl::UserReplaceText(c.MemoJustificativaCancelamento, "Formulário danificado na impressora");
      UserClick(c.B_OK);
    });
    UserClick(j->BtnCancelaIntegral);
    EXPECT_TRUE(j->GroupCancelamento->Visible());
    EXPECT_EQ(j->GroupCancelamento->Height(), 50);
    EXPECT_FALSE(j->lblProtocoloCancelamento->Visible());
    Fecha(f);
  });
  j->gerenciarNFe(static_cast<int>(notas[0]));
  EXPECT_EQ(reimpressoes, (std::vector<std::int64_t>{0}));
  EXPECT_EQ(Situacao(notas[0]), "C");
}

TEST_F(NotaImpressaTest, OnlyPrintedInvoicesAreCancelled) {
  const std::vector<std::int64_t> notas = Notas(2);
  Imprimem({notas[0]});
  NaAbaRomaneio(Romaneio(notas[0]), [&](TF_eDoc& j) {
    dialogos.Expect(DialogKind::MessageDlg, mrOk,
                    "Não é permitido o cancelamento da(s) nota(s) " + Numero(notas[1]) +
                        " pois somente é permitido o cancelamento de notas fiscais Autorizadas! ");
    UserClick(j.BtnCancelaIntegral);
  });
  EXPECT_TRUE(reimpressoes.empty());
  EXPECT_EQ(Situacao(notas[0]), "A");
  // Cancelled at another workstation after the selection was checked: reported, not cancelled
  // twice.
  std::unique_ptr<data::TDatabase> outra = db().OpenSecondConnection();
  NaAbaRomaneio(Romaneio(notas[0]), [&](TF_eDoc& j) {
    UserClick(j.b_DesmarcarTodos);
    MarcaNaLista(j.cxGrid2DBTableView1, *j.Q_Romaneio, "ID_NOTA_FISCAL", notas[0], 1);
    dialogos.Expect(DialogKind::MessageDlg, mrYes, "Deseja realmente Cancelar esta(s) Nota(s)?");
    dialogos.Modal("F_eDocCancelamento", [&](TForm& f) {
      hostdb::Exec(*outra,
                   "UPDATE ZELTA_NFE.NOTA_FISCAL SET SITUACAO = 'C' WHERE ID_NOTA_FISCAL = :N",
                   {{"N", notas[0]}});
      auto& d = static_cast<TF_eDocCancelamento&>(f);
      vcl::UserReplaceText(d.MemoJustificativaCancelamento, "Formulário danificado na impressora");
      UserClick(d.B_OK);
    });
    dialogos.Expect(DialogKind::MessageDlg, mrOk,
                    "Atenção! Somente é permitido cancelar uma nota fiscal eletrônica na situação "
                    "\"Impressa\"!");
    UserClick(j.BtnCancelaIntegral);
  });
  EXPECT_TRUE(reimpressoes.empty());
}

TEST_F(NotaImpressaTest, ACancellationTheDatabaseRefusesIsShownAndLeavesTheInvoicePrinted) {
  const std::vector<std::int64_t> notas = Notas(2);
  Imprimem(notas);
  db().StoredCode().Register(
      "ZELTA_NFE.PKG_NOTA_FISCAL.CANCELAR_NFE", [](data::StoredCall& c) -> rtl::Variant {
        hostdb::Exec(c.Database(), "UPDATE ZELTA_NFE.NOTA_FISCAL SET SITUACAO = 'C'");
        data::RaiseApplicationError(20009, "Período fiscal encerrado.");
      });
  NaAbaRomaneio(Romaneio(notas[0]), [&](TF_eDoc& j) {
    dialogos.Expect(DialogKind::MessageDlg, mrYes, "Deseja realmente Cancelar esta(s) Nota(s)?");
    dialogos.Modal("F_eDocCancelamento", [&](TForm& f) {
      auto& d = static_cast<TF_eDocCancelamento&>(f);
      vcl::UserReplaceText(d.MemoJustificativaCancelamento, "Formulário danificado na impressora");
      UserClick(d.B_OK);
    });
    dialogos.Expect(DialogKind::MessageDlg, mrOk, "Período fiscal encerrado.");
    UserClick(j.BtnCancelaIntegral);
    EXPECT_NE(j.RichProgresso->Text().find("Período fiscal encerrado."), std::string::npos);
    EXPECT_TRUE(j.BtnCancelaIntegral->Enabled());
  });
  // Nothing of the refused cancellation stays; the run stopped at the first invoice.
  EXPECT_EQ(Situacoes(notas, "A"), 2);
}

}  // namespace
