// The billed-invoice list of a load as the clerk works it: buttons by invoice, hand-made
// invoices, deletes, release for a new print, undo and cancellation.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "billing/run/NotaFaturada.h"
#include "billing/run/U_AtualizaObservacaoNota.h"
#include "billing/run/U_Faturamento_Mensagem.h"
#include "billing/run/U_Faturamento_Nota_Saida.h"
#include "billing/run/U_Faturamento_Nota_Saida_Item.h"
#include "finance/receivables/JanelasFaturamento.h"
#include "finance/receivables/U_Titulo_Receber_Novo_Detalhe.h"
#include "frame/search/U_PesquisaGlobal2.h"
#include "billing/run/U_Nota_Faturada_Volumes.h"
#include "billing/run/U_Numero_Nota.h"
#include "billing/run/U_Nota_Faturada.h"
#include "billing/run/U_Nota_Fiscal_Cancela.h"
#include "frame/routines/U_ZELTA.h"
#include "platform/data/StoredCode.h"
#include "tests/billing/FaturamentoFixture.h"
#include "tests/support/Screenshot.h"

namespace {

class NotaFaturada : public FaturamentoTest {
 protected:
  NotaFaturada() {
    romaneio = Romaneio({});
    Exec("UPDATE ZELTA.CONFIG_ZELTA SET FATURAMENTO_MANUAL = 1, CONTROLA_FORMULARIO = 1,"
         " FORMA_FATURAMENTO = 'P', CALCULO_FATURAMENTO = 'METODO_C'");
  }
  ~NotaFaturada() override {
    if (lista) lista->Free();
  }

  std::int64_t NotaDoRomaneio(std::int64_t pedido, const char* situacao, std::int64_t numero,
                              int empresa = 1) {
    std::int64_t n = hostdb::NextVal(db(), "ZELTA_MAT.SQ_NOTA_SAIDA");
    Exec(
        "INSERT INTO ZELTA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA, NOTA_SAIDA,"
        " SITUACAO, SEQUENCIAL_PEDIDO, SEQUENCIAL_ROMANEIO, CODIGO_CLIENTE, SERIE, ESPECIE,"
        " VALOR_TOTAL, DATA_EMISSAO, DATA_SAIDA, ORIGEM)"
        " VALUES (:N, :E, :NUM, :S, :P, :R, :C, '1', 'NF', 100, :D, :D, 'A')",
        {{"N", n},
         {"E", empresa},
         {"NUM", numero},
         {"S", std::string(situacao)},
         {"P", pedido},
         {"R", romaneio},
         {"C", Cliente()},
         {"D", hoje}});
    return n;
  }

  TF_Nota_Faturada_Lista* AbreLista() {
    lista = vcl::Create<TF_Nota_Faturada_Lista>(nullptr);
    lista->FonteCarga = [this] {
      TCargaNotas c;
      c.sequencial_romaneio = romaneio;
      c.codigo_empresa = 1;
      c.empresa_escolhida = 1;
      c.zavarudi = zavarudi;
      c.distribuir = distribuir;
      c.distribuido = distribuido;
      return c;
    };
    lista->Show();
    return lista;
  }
  void VaiPara(std::int64_t nota) {
    ASSERT_TRUE(lista->Q_Nota_Fiscal->Locate("SEQUENCIAL_NOTA_SAIDA", rtl::Variant(nota)));
  }
  int Linha(std::int64_t nota) {
    return lista->Q_Nota_Fiscal->IndexOfBookmark([&] {
      data::TBookmark atual = lista->Q_Nota_Fiscal->GetBookmark();
      lista->Q_Nota_Fiscal->Locate("SEQUENCIAL_NOTA_SAIDA", rtl::Variant(nota));
      data::TBookmark b = lista->Q_Nota_Fiscal->GetBookmark();
      lista->Q_Nota_Fiscal->GotoBookmark(atual);
      return b;
    }());
  }
  // Ctrl+click on the invoice's row, as the clerk marks it.
  void Marca(std::int64_t nota) { lista->DBGrid1->UserClickCell(Linha(nota), 0, vcl::ssCtrl); }
  std::string Situacao(std::int64_t nota) {
    return Texto("SELECT SITUACAO FROM ZELTA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = :N",
                 {{"N", nota}});
  }
  std::int64_t Numero(std::int64_t nota) {
    return Scalar("SELECT NOTA_SAIDA FROM ZELTA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = :N",
                  {{"N", nota}})
        .AsInteger();
  }
  void Ramo(const char* ramo) {
    Exec("UPDATE ZELTA_FIS.EMPRESA SET RAMO_ATIVIDADE = :R WHERE CODIGO_EMPRESA = 1",
         {{"R", std::string(ramo)}});
  }
  void Direitos(int alterar, int cancelar) {
    Exec("UPDATE ZELTA_RH.FUNCIONARIO SET ALTERAR_NOTA_SAIDA = :A, CANCELAR_PEDIDO = :C"
         " WHERE USERNAME = 'MSILVA'",
         {{"A", alterar}, {"C", cancelar}});
  }

  std::int64_t romaneio = 0;
  double zavarudi = 0;
  std::string distribuir;
  bool distribuido = false;
  TF_Nota_Faturada_Lista* lista = nullptr;
};

// ---------------------------------------------------------------- buttons by invoice

TEST_F(NotaFaturada, ShowStepsAndRowRulesSetTheButtons) {
  struct Caso {
    const char* ramo;
    const char* situacao;
    int alterar, cancelar;
    bool ultima;          // the invoice is the load's last one
    bool distribuidoRun;  // opened from the invoice builder
    // expected
    bool adiciona, modifica, exclui, cancela, liberar, liberarVisivel, obs, desfazer;
  };
  const Caso casos[] = {
      {"FRIG", "G", 1, 1, true, false, true, true, true, false, false, true, true, true},
      {"FRIG", "G", 0, 1, true, false, false, false, false, false, false, true, true, true},
      {"FRIG", "I", 1, 1, true, false, true, false, false, true, true, true, false, false},
      {"FRIG", "I", 1, 0, false, false, true, false, false, false, true, true, false, false},
      {"FRIG", "C", 1, 1, false, false, true, false, false, false, false, true, false, false},
      {"FRIG", "R", 1, 1, true, false, true, false, false, false, false, true, false, true},
      {"FRIG", "G", 1, 1, false, true, false, true, true, false, false, true, true, false},
      {"OUTR", "I", 1, 1, true, false, true, false, false, true, false, false, false, false},
      {"OUTR", "G", 1, 1, false, false, true, true, true, false, false, false, true, false},
      {"AGRI", "I", 1, 1, true, false, true, false, false, true, false, false, false, false},
      {"AGRI", "C", 1, 1, true, false, true, false, false, false, false, false, false, true},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.ramo) + " " + c.situacao + " alterar " +
                 std::to_string(c.alterar) + " cancelar " + std::to_string(c.cancelar));
    Exec("DELETE FROM ZELTA_MAT.NOTA_SAIDA");
    Ramo(c.ramo);
    Direitos(c.alterar, c.cancelar);
    distribuido = c.distribuidoRun;
    std::int64_t p = Pedido(romaneio);
    std::int64_t nota = NotaDoRomaneio(p, c.situacao, 10);
    NotaDoRomaneio(Pedido(romaneio), "G", c.ultima ? 5 : 20);
    AbreLista();
    VaiPara(nota);
    EXPECT_EQ(lista->b_Adiciona->Enabled(), c.adiciona);
    EXPECT_EQ(lista->b_modifica->Enabled(), c.modifica);
    EXPECT_EQ(lista->b_excluir->Enabled(), c.exclui);
    EXPECT_EQ(lista->b_Cancelar->Enabled(), c.cancela);
    EXPECT_EQ(lista->SpeedButton1->Visible(), c.liberarVisivel);
    if (c.liberarVisivel) {
      EXPECT_EQ(lista->SpeedButton1->Enabled(), c.liberar);
    }
    EXPECT_EQ(lista->SpeedButton2->Enabled(), c.obs);
    EXPECT_EQ(lista->B_Desfazer->Enabled(), c.desfazer);
    EXPECT_TRUE(lista->B_Desfazer->Visible());  // billing mode "P"
    EXPECT_EQ(lista->b_volumes->Visible(), std::string(c.ramo) == "OUTR");
    EXPECT_EQ(lista->b_receituario->Visible(),
              std::string(c.ramo) == "AGRI" && std::string("CR").find(c.situacao) == std::string::npos);
    EXPECT_EQ(lista->b_ordem_entrega->Visible(), std::string(c.ramo) == "AGRI");
    // Form control on: a printed invoice is printed again only after its release.
    EXPECT_EQ(lista->b_imprime_nota->Enabled(), std::string(c.situacao) == "G");
    EXPECT_TRUE(lista->b_imprime_boleto->Enabled());
    lista->Free();
    lista = nullptr;
  }
}

TEST_F(NotaFaturada, ListShowsTheLoadsInvoicesWithTotalsAndColours) {
  std::int64_t p = Pedido(romaneio);
  NotaDoRomaneio(p, "G", 11);
  NotaDoRomaneio(p, "I", 12);
  NotaDoRomaneio(p, "C", 13);
  NotaDoRomaneio(p, "R", 14);
  AbreLista();
  EXPECT_EQ(lista->Caption(), "Notas Faturadas  -  Romaneio: " + std::to_string(romaneio));
  ASSERT_EQ(lista->DBGrid1->RowCount(), 4);
  EXPECT_EQ(lista->Label3->Caption(), "4");
  EXPECT_EQ(lista->Label4->Caption(), "200,00");  // cancelled and denied left out
  const vcl::TColor cores[] = {vcl::clGreen, vcl::clBlack, vcl::clGray,
                               static_cast<vcl::TColor>(10853917)};
  // The current row is drawn in white; the others in their situation's colour.
  lista->Q_Nota_Fiscal->Last();
  for (int linha = 0; linha < 3; ++linha)
    EXPECT_EQ(lista->DBGrid1->CellStyle(linha, 0).FontColor, cores[linha]) << linha;
  EXPECT_EQ(lista->DBGrid1->CellStyle(3, 0).FontColor, vcl::clWhite);
  lista->Q_Nota_Fiscal->First();
  EXPECT_EQ(lista->DBGrid1->CellStyle(3, 0).FontColor, cores[3]);
  // "FRIG": the trade name in place of the legal name.
  EXPECT_FALSE(lista->DBGrid1->Columns(4)->Visible);
  EXPECT_TRUE(lista->DBGrid1->Columns(5)->Visible);
  testsupport::Screenshot(*lista, "F_Nota_Faturada");
}

TEST_F(NotaFaturada, BillingWindowKeepsOneListOnItsCurrentLoad) {
  std::int64_t p = Pedido(romaneio, "F");
  NotaDoRomaneio(p, "I", 21);
  Abre();
  ASSERT_NE(F_Nota_Faturada, nullptr);
  PeriodoDoDia(10);
  ClicaCarga(romaneio);
  F_Nota_Faturada->Show();
  EXPECT_EQ(F_Nota_Faturada->Caption(),
            "Notas Faturadas  -  Romaneio: " + std::to_string(romaneio));
  EXPECT_EQ(F_Nota_Faturada->DBGrid1->RowCount(), 1);
  F_Nota_Faturada->Close();
  // Shown again on another load, the list is that load's.
  const std::int64_t primeiro = romaneio;
  romaneio = Romaneio({});
  std::int64_t outro = Pedido(romaneio, "F");
  NotaDoRomaneio(outro, "I", 22);
  NotaDoRomaneio(outro, "G", 23);
  PeriodoDoDia(10);
  ClicaCarga(romaneio);
  ASSERT_NE(romaneio, primeiro);
  F_Nota_Faturada->Show();
  EXPECT_EQ(F_Nota_Faturada->Caption(),
            "Notas Faturadas  -  Romaneio: " + std::to_string(romaneio));
  EXPECT_EQ(F_Nota_Faturada->DBGrid1->RowCount(), 2);
  EXPECT_EQ(F_Nota_Faturada->Label3->Caption(), "2");
  EXPECT_EQ(F_Nota_Faturada->Label4->Caption(), "200,00");
  F_Nota_Faturada->Close();
  janela->Free();
  janela = nullptr;
  EXPECT_EQ(F_Nota_Faturada, nullptr);
}

// ---------------------------------------------------------------- add, alter, delete

TEST_F(NotaFaturada, HandAddedFrigInvoiceNeedsAnOrderOfTheLoad) {
  Exec("UPDATE ZELTA_VEN.PARAMETROS SET SERIE = '1' WHERE CODIGO_EMPRESA = 1");
  std::int64_t p = Pedido(romaneio);
  NotaDoRomaneio(p, "G", 40);
  // Numbers handed out past the company's last invoice (their invoices not saved yet): the new
  // invoice takes the one after them.
  // (NF and NFE draw from one counter, kept as NFE.)
  const std::int64_t proxima =
      Scalar(
          "SELECT MAX(NOTA_SAIDA) + 6 FROM ZELTA_MAT.NOTA_SAIDA"
          " WHERE CODIGO_EMPRESA = 1 AND ESPECIE IN ('NF', 'NFE') AND SERIE = '1'")
          .AsInteger();
  Exec(
      "DELETE FROM ZELTA_MAT.NOTA_SAIDA_SEQUENCIA_SERIE WHERE CODIGO_EMPRESA = 1"
      " AND ESPECIE IN ('NF', 'NFE') AND SERIE = '1'");
  Exec(
      "INSERT INTO ZELTA_MAT.NOTA_SAIDA_SEQUENCIA_SERIE (CODIGO_EMPRESA, ESPECIE, SERIE,"
      " SEQUENCIA_NOTA) VALUES (1, 'NFE', '1', :N)",
      {{"N", proxima - 1}});
  AbreLista();
  const auto antes = Scalar("SELECT COUNT(*) FROM ZELTA_MAT.NOTA_SAIDA").AsInteger();
  dialogos.Modal("F_Faturamento_Nota_Saida", [&](vcl::TForm& f) {
    auto& j = static_cast<TF_Faturamento_Nota_Saida&>(f);
    testsupport::Screenshot(j, "F_Faturamento_Nota_Saida");
    EXPECT_EQ(j.E_Pedido->Text(), "");  // order key 0: no order yet
    dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrOk,
                    "O Pedido digitado não consta no Romaneio a ser Faturado !");
    vcl::UserClick(j.B_Grava);
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ZELTA_MAT.NOTA_SAIDA").AsInteger(), antes);
    // An order of another load is refused as it is typed.
    const std::int64_t outro = Pedido(Romaneio({}));
    j.E_Pedido->UserType(std::to_string(outro));
    dialogos.Expect(vcl::DialogKind::ShowMessage, vcl::mrOk,
                    "O Pedido digitado não consta no Romaneio a ser Faturado !!!");
    vcl::UserKey(j.E_Pedido, vcl::VK_TAB);
    vcl::UserKey(j.E_Pedido, 'A', vcl::ssCtrl);  // the caret came back to the refused order
    j.E_Pedido->UserType(std::to_string(p));
    vcl::UserKey(j.E_Pedido, vcl::VK_TAB);
    vcl::UserClick(j.B_Grava);
    j.SetModalResult(vcl::mrOk);
  });
  vcl::UserClick(lista->b_Adiciona);
  EXPECT_TRUE(erros.empty()) << (erros.empty() ? "" : erros[0]);
  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ZELTA_MAT.NOTA_SAIDA").AsInteger(), antes + 1);
  EXPECT_EQ(Texto("SELECT MAX(ESPECIE_VOLUMES) FROM ZELTA_MAT.NOTA_SAIDA"
                  " WHERE NOTA_SAIDA = :NUM AND SEQUENCIAL_PEDIDO = :P AND SITUACAO = 'G'",
                  {{"NUM", proxima}, {"P", p}}),
            "CARNE BOVINA");
  EXPECT_EQ(lista->DBGrid1->RowCount(), 2);
  EXPECT_EQ(lista->novo_registro, 0);  // the next row again only through "Adiciona"
}

TEST_F(NotaFaturada, RowSavedWithoutNumberDisappears) {
  Ramo("OUTR");
  std::int64_t p = Pedido(romaneio);
  NotaDoRomaneio(p, "G", 40);
  AbreLista();
  dialogos.Modal("F_Faturamento_Nota_Saida", [&](vcl::TForm& f) {
    auto& j = static_cast<TF_Faturamento_Nota_Saida&>(f);
    j.E_Pedido->UserType(std::to_string(p));
    vcl::UserClick(j.E_Volumes);
    vcl::UserClick(j.B_Grava);
    j.SetModalResult(vcl::mrOk);
  });
  vcl::UserClick(lista->b_Adiciona);
  EXPECT_TRUE(erros.empty()) << (erros.empty() ? "" : erros[0]);
  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ZELTA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_ROMANEIO = :R",
                   {{"R", romaneio}})
                .AsInteger(),
            1);
  EXPECT_EQ(lista->DBGrid1->RowCount(), 1);
}

TEST_F(NotaFaturada, AlterationIsWrittenOnceAndASealPrintedElsewhereIsRefused) {
  Exec("UPDATE ZELTA_VEN.PARAMETROS SET UTILIZA_SELO_FISCAL = 1 WHERE CODIGO_EMPRESA = 1");
  std::int64_t p = Pedido(romaneio);
  std::int64_t impressa = NotaDoRomaneio(p, "I", 30);
  std::int64_t nota = NotaDoRomaneio(p, "G", 31);
  Exec("UPDATE ZELTA_MAT.NOTA_SAIDA SET SELO_FISCAL = 'AB_12' WHERE SEQUENCIAL_NOTA_SAIDA = :N",
       {{"N", impressa}});
  AbreLista();
  VaiPara(nota);
  data::TQuery& q = *lista->Q_Nota_Fiscal;
  // A typed "_" is no wildcard: "AB-12" is a seal of its own.
  q.Edit();
  q.FieldByName("SELO_FISCAL")->SetAsString("AB-12");
  q.Post();
  EXPECT_EQ(Texto("SELECT SELO_FISCAL FROM ZELTA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = :N",
                  {{"N", nota}}),
            "AB-12");
  q.Edit();
  q.FieldByName("SELO_FISCAL")->SetAsString("AB_12");
  dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrOk, "Este número de Selo Fiscal já foi impresso");
  EXPECT_THROW(q.Post(), rtl::EAbort);
  EXPECT_EQ(q.State(), data::dsEdit);
  q.Cancel();
  EXPECT_EQ(Texto("SELECT SELO_FISCAL FROM ZELTA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = :N",
                  {{"N", nota}}),
            "AB-12");
  // Through the edit window: one update statement (each run of it counts in VALOR_IPI).
  std::string altera = kSqlNotaAltera;
  altera.replace(altera.find(" WHERE SEQUENCIAL_NOTA_SAIDA"), 0, ", VALOR_IPI = NVL(VALOR_IPI, 0) + 1");
  lista->Upd_Nota_Fiscal->SetModifySQL(rtl::TStringList{altera});
  dialogos.Modal("F_Faturamento_Nota_Saida", [&](vcl::TForm& f) {
    auto& j = static_cast<TF_Faturamento_Nota_Saida&>(f);
    j.E_Volumes->UserType("7");
    vcl::UserClick(j.B_Grava);
    j.SetModalResult(vcl::mrOk);
  });
  vcl::UserClick(lista->b_modifica);
  EXPECT_TRUE(erros.empty()) << (erros.empty() ? "" : erros[0]);
  EXPECT_EQ(Scalar("SELECT VALOR_IPI FROM ZELTA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = :N",
                   {{"N", nota}}).AsInteger(),
            1);
  EXPECT_EQ(Scalar("SELECT QUANTIDADE_VOLUMES FROM ZELTA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = :N",
                   {{"N", nota}})
                .AsInteger(),
            7);
}

TEST_F(NotaFaturada, FrigDeleteFailingAfterTheTitlesDeletesNothing) {
  zavarudi = 1;
  std::int64_t p = Pedido(romaneio);
  std::int64_t nota = NotaDoRomaneio(p, "G", 50);
  std::int64_t titulo = hostdb::NextVal(db(), "ZELTA_FIN.SQ_TITULO_RECEBER");
  Exec("INSERT INTO ZELTA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPRESA,"
       " NUMERO_TITULO) VALUES (:T, 1, 'X-1')",
       {{"T", titulo}});
  Exec("INSERT INTO ZELTA_FIN.RELACIONAMENTO_TITULO_RECEBER (ID_RELACIONAMENTO_TITULO_RECEB,"
       " SEQUENCIAL_TITULO_RECEBER, SEQUENCIAL_PEDIDO, SEQUENCIAL_NOTA_SAIDA)"
       " VALUES (990001, :T, :P, :N)",
       {{"T", titulo}, {"P", p}, {"N", nota}});
  AbreLista();
  VaiPara(nota);
  ASSERT_TRUE(lista->b_excluir->Enabled());
  lista->Upd_Nota_Fiscal->SetDeleteSQL(
      rtl::TStringList{"DELETE FROM ZELTA_MAT.TABELA_QUE_NAO_EXISTE WHERE X = :OLD_SEQUENCIAL_NOTA_SAIDA"});
  dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrYes, "Deseja excluir registro?");
  vcl::UserClick(lista->b_excluir);
  EXPECT_EQ(erros.size(), 1u);
  erros.clear();
  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ZELTA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = :T",
                   {{"T", titulo}})
                .AsInteger(),
            1);
  EXPECT_EQ(Situacao(nota), "G");
  EXPECT_EQ(lista->DBGrid1->RowCount(), 1);
  // With the statement restored the invoice goes with its title.
  lista->Upd_Nota_Fiscal->SetDeleteSQL(rtl::TStringList{kSqlNotaExclui});
  dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrYes, "Deseja excluir registro?");
  vcl::UserClick(lista->b_excluir);
  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ZELTA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = :T",
                   {{"T", titulo}})
                .AsInteger(),
            0);
  EXPECT_EQ(Situacao(nota), "<null>");
}

// ---------------------------------------------------------------- release for a new print

TEST_F(NotaFaturada, ReleaseMovesOnlyPrintedInvoicesOfTheSelection) {
  std::int64_t p = Pedido(romaneio);
  std::int64_t g = NotaDoRomaneio(p, "G", 60);
  std::int64_t i1 = NotaDoRomaneio(p, "I", 61);
  std::int64_t c = NotaDoRomaneio(p, "C", 62);
  std::int64_t i2 = NotaDoRomaneio(p, "I", 63);
  AbreLista();
  ASSERT_TRUE(lista->SpeedButton1->Visible());
  vcl::UserClick(lista->b_Selecionar);
  EXPECT_EQ(lista->DBGrid1->SelectedRows().Count(), 4);
  VaiPara(i2);
  dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrYes, "Deseja liberar as Notas Selecionadas");
  dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrOk, "Processo concluído com sucesso!");
  vcl::UserClick(lista->SpeedButton1);
  EXPECT_EQ(Numero(g), 60);
  EXPECT_EQ(Situacao(g), "G");
  EXPECT_EQ(Numero(i1), 1061);
  EXPECT_EQ(Situacao(i1), "G");
  EXPECT_EQ(Numero(c), 62);
  EXPECT_EQ(Situacao(c), "C");
  EXPECT_EQ(Numero(i2), 1063);
}

TEST_F(NotaFaturada, ReleaseRefusesATakenNumberAndAnUnselectedCurrentRow) {
  std::int64_t p = Pedido(romaneio);
  std::int64_t i1 = NotaDoRomaneio(p, "I", 70);
  std::int64_t i2 = NotaDoRomaneio(p, "I", 71);
  NotaDoRomaneio(Pedido(0), "G", 1071);  // another load's invoice holds 71 + 1000
  AbreLista();
  Marca(i1);
  VaiPara(i2);
  dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrOk,
                  "ATENÇÃO: É necessário selecionar a(s) nota(s) !");
  vcl::UserClick(lista->SpeedButton1);
  EXPECT_EQ(Numero(i1), 70);
  Marca(i2);
  dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrYes, "Deseja liberar");
  dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrOk, "A nota 71 não pode ser liberada");
  vcl::UserClick(lista->SpeedButton1);
  EXPECT_EQ(Numero(i1), 70);
  EXPECT_EQ(Situacao(i1), "I");
  EXPECT_EQ(Numero(i2), 71);
}

// ---------------------------------------------------------------- undo

TEST_F(NotaFaturada, UndoOnlyOnTheLastUnprintedInvoice) {
  std::int64_t p1 = Pedido(romaneio);
  std::int64_t p2 = Pedido(romaneio);
  std::int64_t primeira = NotaDoRomaneio(p1, "G", 80);
  std::int64_t ultima = NotaDoRomaneio(p2, "G", 81);
  Exec("UPDATE ZELTA_VEN.PEDIDO SET SITUACAO = 'F'");
  AbreLista();
  VaiPara(primeira);
  EXPECT_FALSE(lista->B_Desfazer->Enabled());
  VaiPara(ultima);
  ASSERT_TRUE(lista->B_Desfazer->Enabled());
  dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrYes, "Deseja desfazer faturamento?");
  dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrOk, "Processamento Concluído!");
  vcl::UserClick(lista->B_Desfazer);
  EXPECT_EQ(Situacao(ultima), "<null>");
  EXPECT_EQ(Situacao(primeira), "G");
  EXPECT_EQ(Texto("SELECT SITUACAO FROM ZELTA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = :P", {{"P", p2}}),
            "A");
  EXPECT_EQ(lista->DBGrid1->RowCount(), 1);
  EXPECT_EQ(lista->Label3->Caption(), "1");
}

// ---------------------------------------------------------------- cancellation

TEST_F(NotaFaturada, CancellationByActivityMethodAndDistribution) {
  struct Caso {
    const char* ramo;
    const char* calculo;
    bool reimprimir;
    const char* distribuir;
    bool outraNota;  // another live invoice of the order
    // expected
    bool pacote, lotesLivres, pedidoCancelado;
  };
  const Caso casos[] = {
      {"FRIG", "METODO_C", false, "", false, true, false, true},
      {"FRIG", "METODO_C", false, "C", false, true, true, true},
      {"FRIG", "METODO_C", false, "C", true, true, true, false},
      // The reprint copy is a live invoice of the order: the order stays.
      {"FRIG", "METODO_C", true, "C", false, true, false, false},
      {"FRIG", "METODO_H", true, "C", false, true, true, true},  // no reprint under METODO_H
      {"OUTR", "METODO_C", false, "", true, false, false, true},
      {"OUTR", "METODO_B", false, "", true, true, false, false},
  };
  std::vector<std::string> chamadas;
  db().StoredCode().OnCall = [&](const data::StoredCall& c) { chamadas.push_back(c.Routine()); };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.ramo) + " " + c.calculo + (c.reimprimir ? " reimprimir " : " ") +
                 c.distribuir + (c.outraNota ? " outra nota" : ""));
    Ramo(c.ramo);
    Exec("UPDATE ZELTA.CONFIG_ZELTA SET CALCULO_FATURAMENTO = :C",
         {{"C", std::string(c.calculo)}});
    distribuir = c.distribuir;
    std::int64_t p = Pedido(romaneio, "F");
    // Each case's invoices numbered apart: a number is never taken twice.
    const std::int64_t numero = 90 + 10 * (&c - casos);
    std::int64_t nota = NotaDoRomaneio(p, "I", numero);
    if (c.outraNota) NotaDoRomaneio(p, "G", numero + 1);
    std::int64_t item = hostdb::NextVal(db(), "ZELTA_VEN.SQ_ITEM_SAIDA_PRODUTO");
    Exec("INSERT INTO ZELTA_VEN.ITEM_SAIDA_PRODUTO (ID_ITEM_SAIDA_PRODUTO, SEQUENCIAL_NOTA_SAIDA,"
         " QUANTIDADE, SEQUENCIAL_PRODUTO) VALUES (:I, :N, 1, :PROD)",
         {{"I", item}, {"N", nota}, {"PROD", Produto()}});
    std::int64_t lote = hostdb::NextVal(db(), "ZELTA_VEN.SQ_ITEM_PEDIDO_LOTE");
    Exec("INSERT INTO ZELTA_VEN.ITEM_PEDIDO_LOTE (ID_ITEM_PEDIDO_LOTE, DISTRIBUIDO,"
         " ID_ITEM_SAIDA_PRODUTO, SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PRODUTO)"
         " SELECT :L, 1, :I, MIN(SEQUENCIAL_ITEM_PEDIDO), MIN(SEQUENCIAL_PRODUTO)"
         "   FROM ZELTA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = :P",
         {{"L", lote}, {"I", item}, {"P", p}});
    AbreLista();
    VaiPara(nota);
    ASSERT_TRUE(lista->b_Cancelar->Enabled());
    chamadas.clear();
    dialogos.Modal("F_Nota_Fiscal_Cancela", [&](vcl::TForm& f) {
      auto& d = static_cast<TF_Nota_Fiscal_Cancela&>(f);
      d.Edit1->UserType("Cliente desistiu");
      if (d.CheckBox1->Enabled() && c.reimprimir) vcl::UserClick(d.CheckBox1);
      dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrYes, "Confirma o cancelamento");
      dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrOk, "Cancelamento Concluído!");
      vcl::UserClick(d.B_OK);
    });
    vcl::UserClick(lista->b_Cancelar);
    EXPECT_TRUE(erros.empty()) << (erros.empty() ? "" : erros[0]);
    EXPECT_EQ(Situacao(nota), "C");
    EXPECT_EQ(Texto("SELECT OBSERVACOES_LIVROS_FISCAIS FROM ZELTA_MAT.NOTA_SAIDA"
                    " WHERE SEQUENCIAL_NOTA_SAIDA = :N",
                    {{"N", nota}}),
              "Cliente desistiu");
    bool pacote = false;
    for (const std::string& r : chamadas) pacote |= r.find("CANCELAR_NOTA_SAIDA") != std::string::npos;
    EXPECT_EQ(pacote, c.pacote);
    EXPECT_EQ(Scalar("SELECT DISTRIBUIDO FROM ZELTA_VEN.ITEM_PEDIDO_LOTE WHERE ID_ITEM_PEDIDO_LOTE = :L",
                     {{"L", lote}})
                      .AsInteger() == 0,
              c.lotesLivres);
    EXPECT_EQ(Texto("SELECT SITUACAO FROM ZELTA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = :P", {{"P", p}}) ==
                  "C",
              c.pedidoCancelado);
    lista->Free();
    lista = nullptr;
    erros.clear();
  }
  db().StoredCode().OnCall = nullptr;
}

TEST_F(NotaFaturada, CancellationFailureLeavesNothingAndProductionNFeIsRefused) {
  std::int64_t p = Pedido(romaneio, "F");
  std::int64_t nota = NotaDoRomaneio(p, "I", 95);
  db().StoredCode().Register("ZELTA_VEN.PKG_PEDIDO.CANCELAR_NOTA_SAIDA", [](data::StoredCall&) -> rtl::Variant {
    data::RaiseApplicationError(20001, "Falha no cancelamento");
  });
  AbreLista();
  VaiPara(nota);
  dialogos.Modal("F_Nota_Fiscal_Cancela", [&](vcl::TForm& f) {
    auto& d = static_cast<TF_Nota_Fiscal_Cancela&>(f);
    testsupport::Screenshot(d, "F_Nota_Fiscal_Cancela");
    d.Edit1->UserType("Erro de digitação");
    dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrYes, "Confirma o cancelamento");
    vcl::UserClick(d.B_OK);
  });
  vcl::UserClick(lista->b_Cancelar);
  ASSERT_EQ(erros.size(), 1u);
  EXPECT_NE(erros[0].find("Falha no cancelamento"), std::string::npos);
  erros.clear();
  EXPECT_EQ(Situacao(nota), "I");
  EXPECT_EQ(Texto("SELECT OBSERVACOES_LIVROS_FISCAIS FROM ZELTA_MAT.NOTA_SAIDA"
                  " WHERE SEQUENCIAL_NOTA_SAIDA = :N",
                  {{"N", nota}}),
            "<null>");
  EXPECT_EQ(Texto("SELECT SITUACAO FROM ZELTA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = :P", {{"P", p}}),
            "F");
  lista->Free();
  lista = nullptr;

  Exec("UPDATE ZELTA_VEN.PARAMETROS SET UTILIZA_NFE = 1, IDENTIFICACAO_AMBIENTE_NFE = 1,"
       " TIPO_EMISSOR = 1 WHERE CODIGO_EMPRESA = 1");
  AbreLista();
  VaiPara(nota);
  dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrOk,
                  "Para cancelar a(s) nota(s) selecionada(s) utilize o Emissor Zelta.");
  vcl::UserClick(lista->b_Cancelar);
  EXPECT_EQ(Situacao(nota), "I");
  // The company's own emitter in production: no release for reprint either.
  EXPECT_FALSE(lista->SpeedButton1->Visible());
}

// ---------------------------------------------------------------- another clerk meanwhile

// The invoice as another clerk leaves it, on a connection of their own, after this list was read.
void NaOutraEstacao(data::TDatabase& db, const std::string& sql, hostdb::Binds binds) {
  std::unique_ptr<data::TDatabase> outra = db.OpenSecondConnection();
  outra->StartTransaction();
  hostdb::Exec(*outra, sql, binds);
  outra->Commit();
}

TEST_F(NotaFaturada, AnInvoiceCancelledMeanwhileIsNotCancelledAgain) {
  std::int64_t p = Pedido(romaneio, "F");
  std::int64_t nota = NotaDoRomaneio(p, "I", 95);
  AbreLista();
  VaiPara(nota);
  NaOutraEstacao(db(),
                 "UPDATE ZELTA_MAT.NOTA_SAIDA SET SITUACAO = 'C' WHERE SEQUENCIAL_NOTA_SAIDA = :N",
                 {{"N", nota}});
  const std::string notas = Texto("SELECT COUNT(*) FROM ZELTA_MAT.NOTA_SAIDA");
  dialogos.Modal("F_Nota_Fiscal_Cancela", [&](vcl::TForm& f) {
    auto& d = static_cast<TF_Nota_Fiscal_Cancela&>(f);
    d.Edit1->UserType("Erro de digitação");
    dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrYes, "Confirma o cancelamento");
    dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrOk,
                    "Atenção! A nota 95 foi cancelada por outro usuário depois que a lista foi "
                    "lida. Nada foi gravado.");
    vcl::UserClick(d.B_OK);
  });
  vcl::UserClick(lista->b_Cancelar);
  EXPECT_TRUE(erros.empty()) << erros.front();
  EXPECT_EQ(Texto("SELECT OBSERVACOES_LIVROS_FISCAIS FROM ZELTA_MAT.NOTA_SAIDA"
                  " WHERE SEQUENCIAL_NOTA_SAIDA = :N",
                  {{"N", nota}}),
            "<null>");
  EXPECT_EQ(Texto("SELECT COUNT(*) FROM ZELTA_MAT.NOTA_SAIDA"), notas);
  EXPECT_EQ(Texto("SELECT SITUACAO FROM ZELTA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = :P", {{"P", p}}),
            "F");
  EXPECT_FALSE(Database1().InTransaction());
}

TEST_F(NotaFaturada, AnInvoicePrintedMeanwhileIsNotDeleted) {
  std::int64_t p = Pedido(romaneio);
  std::int64_t nota = NotaDoRomaneio(p, "G", 50);
  AbreLista();
  VaiPara(nota);
  ASSERT_TRUE(lista->b_excluir->Enabled());
  NaOutraEstacao(db(),
                 "UPDATE ZELTA_MAT.NOTA_SAIDA SET SITUACAO = 'I' WHERE SEQUENCIAL_NOTA_SAIDA = :N",
                 {{"N", nota}});
  dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrYes, "Deseja excluir registro?");
  dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrOk,
                  "Atenção! A nota 50 foi alterada por outro usuário depois que a lista foi lida. "
                  "Nada foi gravado.");
  vcl::UserClick(lista->b_excluir);
  EXPECT_TRUE(erros.empty()) << erros.front();
  EXPECT_EQ(Situacao(nota), "I");
  // The list was read again: the invoice is there as the other clerk left it.
  EXPECT_EQ(lista->DBGrid1->RowCount(), 1);
  EXPECT_FALSE(Database1().InTransaction());
}

TEST_F(NotaFaturada, AReleaseFindingAnInvoiceReleasedMeanwhileReleasesNone) {
  std::int64_t p = Pedido(romaneio);
  std::int64_t i1 = NotaDoRomaneio(p, "I", 64);
  std::int64_t i2 = NotaDoRomaneio(p, "I", 65);
  AbreLista();
  vcl::UserClick(lista->b_Selecionar);
  VaiPara(i1);
  NaOutraEstacao(db(),
                 "UPDATE ZELTA_MAT.NOTA_SAIDA SET NOTA_SAIDA = NOTA_SAIDA + 1000, SITUACAO = 'G'"
                 " WHERE SEQUENCIAL_NOTA_SAIDA = :N",
                 {{"N", i2}});
  dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrYes, "Deseja liberar");
  dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrOk,
                  "Atenção! A nota 65 foi alterada por outro usuário depois que a lista foi lida. "
                  "Nada foi gravado.");
  vcl::UserClick(lista->SpeedButton1);
  EXPECT_TRUE(erros.empty()) << erros.front();
  EXPECT_EQ(Numero(i1), 64);
  EXPECT_EQ(Situacao(i1), "I");
  // Released once, by the other clerk.
  EXPECT_EQ(Numero(i2), 1065);
}

TEST_F(NotaFaturada, AnUndoOfAnInvoiceUndoneMeanwhileReportsNoSuccess) {
  std::int64_t p = Pedido(romaneio, "F");
  std::int64_t nota = NotaDoRomaneio(p, "G", 81);
  AbreLista();
  VaiPara(nota);
  ASSERT_TRUE(lista->B_Desfazer->Enabled());
  NaOutraEstacao(db(),
                 "BEGIN ZELTA_VEN.PKG_NOTA_SAIDA.DESFAZER_FATURAMENTO(:R, :P); END;",
                 {{"R", romaneio}, {"P", p}});
  dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrYes, "Deseja desfazer faturamento?");
  dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrOk,
                  "Atenção! A nota 81 foi excluída por outro usuário depois que a lista foi lida. "
                  "Nada foi gravado.");
  vcl::UserClick(lista->B_Desfazer);
  EXPECT_TRUE(erros.empty()) << erros.front();
  EXPECT_EQ(lista->DBGrid1->RowCount(), 0);
  EXPECT_FALSE(Database1().InTransaction());
}

// ---------------------------------------------------------------- remarks

TEST_F(NotaFaturada, RemarksChangeOnlyGeneratedInvoices) {
  std::int64_t p = Pedido(romaneio);
  std::int64_t vazia = NotaDoRomaneio(p, "G", 100);
  std::int64_t escrita = NotaDoRomaneio(p, "G", 101);
  std::int64_t impressa = NotaDoRomaneio(p, "I", 102);
  Exec("UPDATE ZELTA_MAT.NOTA_SAIDA SET OBSERVACOES_CORPO = 'Frágil'"
       " WHERE SEQUENCIAL_NOTA_SAIDA IN (:A, :B)",
       {{"A", escrita}, {"B", impressa}});
  auto obs = [&](std::int64_t n) {
    return Texto("SELECT OBSERVACOES_CORPO FROM ZELTA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = :N",
                 {{"N", n}});
  };
  AbreLista();
  for (std::int64_t n : {vazia, escrita, impressa}) Marca(n);
  VaiPara(vazia);
  ASSERT_TRUE(lista->SpeedButton2->Enabled());
  dialogos.Modal("F_AtualizaObservacaoNota", [&](vcl::TForm& f) {
    auto& d = static_cast<TF_AtualizaObservacaoNota&>(f);
    EXPECT_TRUE(d.AdrockRadioButton1->Checked());
    EXPECT_EQ(d.Memo1->Text(), "");
    vcl::UserClick(d.AdrockRadioButton2);
    d.Memo1->UserType("Entregar cedo");
    testsupport::Screenshot(d, "F_AtualizaObservacaoNota");
    vcl::UserClick(d.B_OK);
  });
  vcl::UserClick(lista->SpeedButton2);
  EXPECT_EQ(obs(vazia), " Entregar cedo");
  EXPECT_EQ(obs(escrita), "Frágil Entregar cedo");
  EXPECT_EQ(obs(impressa), "Frágil");
  // "Sobrepor" replaces the text; the memo starts with the current invoice's remarks.
  lista->DBGrid1->SelectedRows().Clear();
  lista->Ativa_Query(romaneio);
  VaiPara(escrita);
  Marca(escrita);
  dialogos.Modal("F_AtualizaObservacaoNota", [&](vcl::TForm& f) {
    auto& d = static_cast<TF_AtualizaObservacaoNota&>(f);
    EXPECT_EQ(d.Memo1->Text(), "Frágil Entregar cedo");
    vcl::UserReplaceText(d.Memo1, "Pallet");
    vcl::UserClick(d.B_OK);
  });
  vcl::UserClick(lista->SpeedButton2);
  EXPECT_EQ(obs(escrita), "Pallet");
  EXPECT_EQ(obs(vazia), " Entregar cedo");
}

// ---------------------------------------------------------------- invoice edit: titles, client

TEST_F(NotaFaturada, TitlesAreRefusedWithoutTheirDataAndGeneratedOnce) {
  Exec("INSERT INTO ZELTA_VEN.CONDICAO_PAGAMENTO (SEQUENCIAL_CONDICAO_PAGAMENTO,"
       " CODIGO_CONDICAO_PAGAMENTO, DESCRICAO) VALUES (7, '30', '30 dias')");
  const std::string agente =
      Scalar("SELECT MIN(CODIGO_REPRESENTANTE) FROM ZELTA_FIN.REPRESENTANTE").AsString();
  std::int64_t p = Pedido(romaneio);
  std::int64_t nota = NotaDoRomaneio(p, "G", 120);
  AbreLista();
  VaiPara(nota);
  struct Caso {
    std::string especie, agente, condicao;
    const char* mensagem;
  };
  const Caso casos[] = {
      {"1", "0", "30", "Agente de Vendas deve ser informado!"},
      {"0", agente, "30", "Espécie de cobrança deve ser informada!"},
      {"1", agente, "0", "Condição de Pagamento deve ser informada!"},
      {"1", agente, "99", "Condição de Pagamento não cadastrada!"},
      {"1", agente, "30", nullptr},
  };
  auto titulos = [&] {
    return Scalar("SELECT COUNT(*) FROM ZELTA_FIN.RELACIONAMENTO_TITULO_RECEBER"
                  " WHERE SEQUENCIAL_NOTA_SAIDA = :N",
                  {{"N", nota}})
        .AsInteger();
  };
  dialogos.Modal("F_Faturamento_Nota_Saida", [&](vcl::TForm& f) {
    auto& j = static_cast<TF_Faturamento_Nota_Saida&>(f);
    j.PageControl1->UserSelectTab(j.TS_Titulos);
    EXPECT_EQ(j.DBGrid_Titulos->Columns(5)->TitleCaption(), "Empenho");  // no unified chart
    EXPECT_EQ(j.Edit3->Text(), "0");
    EXPECT_TRUE(j.b_GerarTitulo->Enabled());
    EXPECT_TRUE(j.b_adicionartitulo->Enabled());
    for (const Caso& c : casos) {
      SCOPED_TRACE(c.especie + " " + c.agente + " " + c.condicao);
      for (auto [e, texto] :
           {std::pair{j.Edit1, c.especie}, {j.Edit2, c.agente}, {j.Edit3, c.condicao}}) {
        vcl::UserKey(e, 'A', vcl::ssCtrl);
        if (texto.empty())
          vcl::UserKey(e, vcl::VK_DELETE);
        else
          e->UserType(texto);
      }
      if (c.mensagem) dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrOk, c.mensagem);
      vcl::UserClick(j.b_GerarTitulo);
      EXPECT_EQ(titulos(), c.mensagem ? 0 : 1);
    }
    // With a title the generation and its three fields are locked.
    EXPECT_FALSE(j.b_GerarTitulo->Enabled());
    EXPECT_FALSE(j.Edit1->Enabled());
    EXPECT_EQ(j.DBGrid_Titulos->RowCount(), 1);
    EXPECT_EQ(j.Edit2->Text(), agente);
    // The tab lists its titles with their commitment, read from the one commitment table;
    // while the window exists the receivables rules see it.
    EXPECT_EQ(F_Faturamento_Nota_Saida, &j);
    EXPECT_TRUE(FaturamentoNotaSaidaExiste());
    Exec("INSERT INTO ZELTA_GER.EMPENHO (CODIGO_EMPENHO, DESCRICAO) VALUES (3199, 'Receita de serviços')");
    Exec("UPDATE ZELTA_FIN.TITULO_RECEBER SET CODIGO_EMPENHO = 3199 WHERE SEQUENCIAL_TITULO_RECEBER IN"
         " (SELECT SEQUENCIAL_TITULO_RECEBER FROM ZELTA_FIN.RELACIONAMENTO_TITULO_RECEBER"
         "   WHERE SEQUENCIAL_NOTA_SAIDA = :N)",
         {{"N", nota}});
    j.Q_Titulos->Close();
    j.Q_Titulos->Open();
    EXPECT_EQ(j.Q_Titulos->FieldByName("DESCRICAO_EMPENHO")->AsString(), "Receita de serviços");
    testsupport::Screenshot(j, "F_Faturamento_Nota_Saida_Titulos");
    j.SetModalResult(vcl::mrCancel);
  });
  vcl::UserClick(lista->b_modifica);
  EXPECT_TRUE(erros.empty()) << (erros.empty() ? "" : erros[0]);
  EXPECT_EQ(F_Faturamento_Nota_Saida, nullptr);
  EXPECT_FALSE(FaturamentoNotaSaidaExiste());
  EXPECT_EQ(Texto("SELECT T.NUMERO_TITULO FROM ZELTA_FIN.TITULO_RECEBER T,"
                  " ZELTA_FIN.RELACIONAMENTO_TITULO_RECEBER R"
                  " WHERE R.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER"
                  "   AND R.SEQUENCIAL_NOTA_SAIDA = :N",
                  {{"N", nota}}),
            "120-1");
}

TEST_F(NotaFaturada, FrigInvoiceTakesAHandAddedTitleAndAltersIt) {
  Ramo("FRIG");
  // The clerk sees every receivable, not only those he created.
  Exec("UPDATE ZELTA_RH.FUNCIONARIO SET VISUALIZAR_TITULO_RECEBER = 1 WHERE USERNAME = 'MSILVA'");
  const std::string agente =
      Scalar("SELECT MIN(CODIGO_REPRESENTANTE) FROM ZELTA_FIN.REPRESENTANTE").AsString();
  const std::int64_t p = Pedido(romaneio);
  const std::int64_t nota = NotaDoRomaneio(p, "G", 120);
  AbreLista();
  VaiPara(nota);
  auto titulo = [&](const char* coluna) {
    return Scalar(std::string("SELECT T.") + coluna +
                      " FROM ZELTA_FIN.TITULO_RECEBER T, ZELTA_FIN.RELACIONAMENTO_TITULO_RECEBER R"
                      " WHERE R.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER"
                      "   AND R.SEQUENCIAL_NOTA_SAIDA = :N AND R.SEQUENCIAL_PEDIDO = :P",
                  {{"N", nota}, {"P", p}});
  };
  dialogos.Modal("F_Faturamento_Nota_Saida", [&](vcl::TForm& f) {
    auto& j = static_cast<TF_Faturamento_Nota_Saida&>(f);
    j.PageControl1->UserSelectTab(j.TS_Titulos);
    ASSERT_TRUE(j.b_adicionartitulo->Enabled());
    vcl::UserReplaceText(j.Edit1, "2");
    vcl::UserReplaceText(j.Edit2, agente);
    dialogos.Modal("F_Titulo_Receber_Novo_Detalhe", [&](vcl::TForm& d) {
      auto& t = dynamic_cast<TF_Titulo_Receber_Novo_Detalhe&>(d);
      data::TQuery& q = t.Titulo();
      EXPECT_EQ(q.State(), data::dsInsert);
      EXPECT_EQ(q.FieldByName("ORIGEM")->AsString(), "F");
      EXPECT_DOUBLE_EQ(q.FieldByName("VALOR")->AsFloat(), 100);
      EXPECT_EQ(q.FieldByName("NUMERO_TITULO")->AsString(), "120-1");
      EXPECT_EQ(q.FieldByName("CODIGO_EMPENHO")->AsInteger(), 3101);
      EXPECT_FALSE(t.B_Novo->Visible());
      EXPECT_FALSE(t.AdrockDBRadioGroup1->Enabled());
      q.FieldByName("DATA_VENCIMENTO_ORIGINAL")->SetAsDateTime(hoje + 30);
      q.FieldByName("DATA_VENCIMENTO")->SetAsDateTime(hoje + 30);
      vcl::UserClick(t.B_Grava);
      EXPECT_NE(t.ModalResult(), vcl::mrNone);
    });
    vcl::UserClick(j.b_adicionartitulo);
    EXPECT_EQ(j.DBGrid_Titulos->RowCount(), 1);
    dialogos.Modal("F_Titulo_Receber_Novo_Detalhe", [&](vcl::TForm& d) {
      auto& t = dynamic_cast<TF_Titulo_Receber_Novo_Detalhe&>(d);
      data::TQuery& q = t.Titulo();
      EXPECT_EQ(q.State(), data::dsEdit);
      EXPECT_EQ(q.FieldByName("NUMERO_TITULO")->AsString(), "120-1");
      EXPECT_FALSE(t.B_Novo->Visible());
      // A billing title keeps its number; its value changes while the invoice is open.
      EXPECT_TRUE(t.DBEdit_Numero->ReadOnly());
      EXPECT_FALSE(t.DBEdit_Valor->ReadOnly());
      q.FieldByName("VALOR")->SetAsFloat(95.5);
      vcl::UserClick(t.B_Grava);
    });
    vcl::UserClick(j.b_modificartitulo);
    testsupport::Screenshot(j, "F_Faturamento_Nota_Saida_TituloAdicionado");
    j.SetModalResult(vcl::mrCancel);
  });
  vcl::UserClick(lista->b_modifica);
  EXPECT_TRUE(erros.empty()) << (erros.empty() ? "" : erros[0]);
  EXPECT_EQ(F_Titulo_Receber_Novo_Detalhe, nullptr);
  EXPECT_EQ(titulo("NUMERO_TITULO").AsString(), "120-1");
  EXPECT_DOUBLE_EQ(titulo("VALOR").AsFloat(), 95.5);
  EXPECT_EQ(titulo("ORIGEM").AsString(), "F");
  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ZELTA_FIN.RELACIONAMENTO_TITULO_RECEBER"
                   " WHERE SEQUENCIAL_NOTA_SAIDA = :N",
                   {{"N", nota}})
                .AsInteger(),
            1);
}

// A client typed into a new invoice is refused when its latest block-history row blocks it: the
// clerk is kept on the client and its name is not filled; nothing is saved.
TEST_F(NotaFaturada, ABlockedClientIsRefusedByItsLatestHistoryRow) {
  const std::int64_t cliente = Cliente();
  auto historico = [&](int id, int dias, const char* tipo) {
    Exec("INSERT INTO ZELTA_FIN.HISTORICO_BLOQUEIO_CLIENTE (ID_HISTORICO_BLOQUEIO, CODIGO_CLIENTE,"
         " DATA, TIPO) VALUES (:I, :C, :D, :T)",
         {{"I", id}, {"C", cliente}, {"D", hoje - dias}, {"T", std::string(tipo)}});
  };
  NotaDoRomaneio(Pedido(romaneio), "G", 130);
  AbreLista();
  const auto notas = Scalar("SELECT COUNT(*) FROM ZELTA_MAT.NOTA_SAIDA").AsInteger();
  const std::string nome = Texto(
      "SELECT RAZAO_SOCIAL FROM ZELTA_FIN.CLIENTE WHERE CODIGO_CLIENTE = :C", {{"C", cliente}});
  struct Caso {
    std::function<void()> prepara;
    bool bloqueado;
  };
  const Caso casos[] = {
      {[] {}, false},
      {[&] { historico(1, 10, "B"); }, true},
      {[&] { historico(2, 5, "L"); }, false},
      // Two rows of the latest day: the higher key decides.
      {[&] {
         historico(4, 1, "B");
         historico(3, 1, "L");
       },
       true},
  };
  for (const Caso& c : casos) {
    c.prepara();
    dialogos.Modal("F_Faturamento_Nota_Saida", [&](vcl::TForm& f) {
      auto& j = static_cast<TF_Faturamento_Nota_Saida&>(f);
      j.E_Cliente->UserType(std::to_string(cliente));
      if (c.bloqueado)
        dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrOk,
                        "Não é possível realizar esta operação com um cliente bloqueado !");
      vcl::UserClick(j.E_Volumes);
      EXPECT_EQ(j.ActiveControl(), c.bloqueado ? static_cast<vcl::TWinControl*>(j.E_Cliente)
                                               : static_cast<vcl::TWinControl*>(j.E_Volumes));
      EXPECT_EQ(j.DS_Nota->DataSet()->FieldByName("RAZAO_SOCIAL")->AsString(),
                c.bloqueado ? "" : nome);
      dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrNo, "Dados alterados");
      j.SetModalResult(vcl::mrCancel);
    });
    vcl::UserClick(lista->b_Adiciona);
  }
  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ZELTA_MAT.NOTA_SAIDA").AsInteger(), notas);
}

TEST_F(NotaFaturada, TotalsByActivityMethodFreightAndTaxes) {
  struct Caso {
    const char* ramo;
    const char* calculo;
    bool lotes;      // the item has weighed batches
    int freteFixo;   // the category's fixed freight
    double produtos, descontos, total, quantidade;
  };
  const Caso casos[] = {
      {"OUTR", "METODO_C", false, 0, 45.00, 3.00, 52.00, 10},    // + freight
      {"OUTR", "METODO_D", false, 0, 45.00, 3.00, 45.00, 10},    // + IPI, no freight
      {"OUTR", "METODO_C", true, 0, 32.85, 3.00, 39.85, 7.3},    // the batches' weight
      {"FRIG", "METODO_C", false, 0, 56.25, 2.00, 61.25, 10},    // 'ES' out; IPI and ICMS ST
      {"FRIG", "METODO_C", false, 1, 56.25, 2.00, 71.25, 10},    // the category's fixed freight
  };
  const std::int64_t produto = Produto();
  Exec("UPDATE ZELTA_VEN.PRODUTO SET UNIDADE = 'KG' WHERE SEQUENCIAL_PRODUTO = :P", {{"P", produto}});
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.ramo) + " " + c.calculo + (c.lotes ? " lotes" : "") +
                 (c.freteFixo ? " frete fixo" : ""));
    Exec("UPDATE ZELTA_VEN.CATEGORIA_PEDIDO SET FRETE_VALOR_FIXO = :F WHERE SEQUENCIAL_CATEGORIA_PEDIDO = 2",
         {{"F", c.freteFixo}});
    std::int64_t nota = NotaDoRomaneio(Pedido(romaneio), "G", 140 + (&c - casos));
    Exec("UPDATE ZELTA_MAT.NOTA_SAIDA SET SEQUENCIAL_CATEGORIA_PEDIDO = 2 WHERE SEQUENCIAL_NOTA_SAIDA = :N",
         {{"N", nota}});
    std::int64_t item = hostdb::NextVal(db(), "ZELTA_VEN.SQ_ITEM_SAIDA_PRODUTO");
    Exec("INSERT INTO ZELTA_VEN.ITEM_SAIDA_PRODUTO (ID_ITEM_SAIDA_PRODUTO, SEQUENCIAL_NOTA_SAIDA,"
         " SEQUENCIAL_PRODUTO, QUANTIDADE, VALOR_UNITARIO, DESCONTO, PESO)"
         " VALUES (:I, :N, :P, 10, 5, 10, 12.5)",
         {{"I", item}, {"N", nota}, {"P", produto}});
    if (c.lotes)
      for (auto [id, peso] : {std::pair{1, 3.2}, std::pair{2, 4.1}})
        Exec("INSERT INTO ZELTA_VEN.ITEM_SAIDA_PRODUTO_LOTE (ID_ITEM_SAIDA_PRODUTO_LOTE,"
             " ID_ITEM_SAIDA_PRODUTO, PESO) VALUES (:L, :I, :PESO)",
             {{"L", item * 10 + id}, {"I", item}, {"PESO", peso}});
    int desconto = 0;
    for (auto [tipo, valor] : {std::pair{"PR", 2.0}, std::pair{"ES", 1.0}})
      Exec("INSERT INTO ZELTA_MAT.NOTA_SAIDA_DESCONTO (ID_NOTA_SAIDA_DESCONTO, SEQUENCIAL_NOTA_SAIDA,"
           " TIPO, VALOR) VALUES (:D, :N, :T, :V)",
           {{"D", nota * 10 + ++desconto}, {"N", nota}, {"T", std::string(tipo)}, {"V", valor}});
    for (auto [tipo, tributacao, valor] : {std::tuple{2, 1, 3.0}, std::tuple{1, 5, 4.0}})
      Exec("INSERT INTO ZELTA_FIS.TRIBUTACAO_SAIDA (ID_TRIBUTACAO_SAIDA, SEQUENCIAL_NOTA_SAIDA,"
           " CODIGO_TIPO_IMPOSTO, CODIGO_TIPO_TRIBUTACAO, IMPOSTO_DEBITADO)"
           " VALUES (ZELTA_FIS.SQ_TRIBUTACAO_SAIDA.NEXTVAL, :N, :T, :TR, :V)",
           {{"N", nota}, {"T", tipo}, {"TR", tributacao}, {"V", valor}});
    TTotaisNota t = TotaisNotaSaida(db(), rtl::Variant(nota), 10, c.ramo, c.calculo);
    EXPECT_DOUBLE_EQ(t.total_produtos, c.produtos);
    EXPECT_DOUBLE_EQ(t.total_descontos, c.descontos);
    EXPECT_DOUBLE_EQ(t.total_nota, c.total);
    EXPECT_DOUBLE_EQ(t.quantidade, c.quantidade);
  }
}

TEST_F(NotaFaturada, TypedFreightRecomputesTheTotalSavedWithTheInvoice) {
  Ramo("OUTR");
  distribuir = "C";  // freight changes only on a distributed load
  std::int64_t nota = NotaDoRomaneio(Pedido(romaneio), "G", 150);
  Exec("INSERT INTO ZELTA_VEN.ITEM_SAIDA_PRODUTO (ID_ITEM_SAIDA_PRODUTO, SEQUENCIAL_NOTA_SAIDA,"
       " SEQUENCIAL_PRODUTO, QUANTIDADE, VALOR_UNITARIO, DESCONTO)"
       " VALUES (ZELTA_VEN.SQ_ITEM_SAIDA_PRODUTO.NEXTVAL, :N, :P, 4, 2.5, 0)",
       {{"N", nota}, {"P", Produto()}});
  AbreLista();
  VaiPara(nota);
  dialogos.Modal("F_Faturamento_Nota_Saida", [&](vcl::TForm& f) {
    auto& j = static_cast<TF_Faturamento_Nota_Saida&>(f);
    j.PageControl1->UserSelectTab(j.TS_Transporte);
    j.E_Frete->UserType("7,5");
    vcl::UserClick(j.E_AliquotaFrete);
    testsupport::Screenshot(j, "F_Faturamento_Nota_Saida_Transporte");
    EXPECT_EQ(j.E_ValorTotal->Text(), "17,50");
    vcl::UserClick(j.B_Grava);
    j.SetModalResult(vcl::mrOk);
  });
  vcl::UserClick(lista->b_modifica);
  EXPECT_TRUE(erros.empty()) << (erros.empty() ? "" : erros[0]);
  EXPECT_DOUBLE_EQ(Scalar("SELECT VALOR_TOTAL FROM ZELTA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = :N",
                          {{"N", nota}})
                       .AsFloat(),
                   17.5);
}

TEST_F(NotaFaturada, HeaderChangesOnlyOnADistributedLoadWithoutDistributedBatches) {
  struct Caso {
    const char* distribuir;
    bool loteDistribuido;
    bool alteravel;
  };
  const Caso casos[] = {{"", false, false}, {"C", true, false}, {"C", false, true}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string("distribuir '") + c.distribuir + "'" +
                 (c.loteDistribuido ? " lote distribuído" : ""));
    distribuir = c.distribuir;
    Exec("DELETE FROM ZELTA_VEN.ITEM_PEDIDO_LOTE");
    std::int64_t p = Pedido(romaneio);
    std::int64_t nota = NotaDoRomaneio(p, "G", 160 + (&c - casos));
    if (c.loteDistribuido)
      Exec("INSERT INTO ZELTA_VEN.ITEM_PEDIDO_LOTE (ID_ITEM_PEDIDO_LOTE, DISTRIBUIDO,"
           " ID_ITEM_SAIDA_PRODUTO, SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PRODUTO)"
           " SELECT 990001, 1, 1, MIN(SEQUENCIAL_ITEM_PEDIDO), MIN(SEQUENCIAL_PRODUTO)"
           "   FROM ZELTA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = :P",
           {{"P", p}});
    AbreLista();
    VaiPara(nota);
    dialogos.Modal("F_Faturamento_Nota_Saida", [&](vcl::TForm& f) {
      auto& j = static_cast<TF_Faturamento_Nota_Saida&>(f);
      for (vcl::TDBEdit* e : {j.E_Nota, j.E_Emissao, j.E_Saida, j.E_Pedido, j.E_Cliente, j.E_Frete,
                              j.E_Serie})
        EXPECT_EQ(e->Enabled(), c.alteravel) << e->Name();
      EXPECT_TRUE(j.E_Volumes->Enabled());
      EXPECT_TRUE(j.E_Observacoes->Enabled());
      j.SetModalResult(vcl::mrCancel);
    });
    vcl::UserClick(lista->b_modifica);
    lista->Free();
    lista = nullptr;
  }
}

// ---------------------------------------------------------------- print and volume dialogs

TEST_F(NotaFaturada, NumberingAndMessageDialogsAnswerTheirCaller) {
  AbreLista();
  lista->v_numero_aux = 150;
  for (bool confirma : {true, false}) {
    auto* d = vcl::Create<TF_Numero_Nota>(lista, *lista);
    dialogos.Modal("F_Numero_Nota", [&](vcl::TForm& f) {
      auto& n = static_cast<TF_Numero_Nota&>(f);
      EXPECT_EQ(n.CurrencyEdit1->Text(), "150");
      n.CurrencyEdit1->UserType("151");
      if (confirma) testsupport::Screenshot(n, "F_Numero_Nota");
      vcl::UserClick(confirma ? n.B_OK : n.B_Cancela);
    });
    d->ShowModal();
    EXPECT_EQ(d->ok, confirma);
    EXPECT_EQ(lista->v_aux, "151");  // kept even when cancelled
    d->Free();
  }
  for (bool simVisivel : {true, false}) {
    auto* m = vcl::Create<TF_Faturamento_Mensagem>(lista);
    m->Label1->SetCaption("O valor do pedido difere do valor da nota.");
    m->Label2->SetCaption("Deseja imprimir assim mesmo?");
    m->BitBtn3->SetVisible(simVisivel);
    dialogos.Modal("F_Faturamento_Mensagem", [&](vcl::TForm& f) {
      auto& j = static_cast<TF_Faturamento_Mensagem&>(f);
      if (simVisivel) testsupport::Screenshot(j, "F_Faturamento_Mensagem");
      vcl::UserKey(&j, 13);
      // Enter closes only a message without "&Sim".
      EXPECT_EQ(j.ModalResult() != vcl::mrNone, !simVisivel);
      if (simVisivel) vcl::UserClick(j.BitBtn3);
    });
    m->ShowModal();
    EXPECT_EQ(m->confirma, simVisivel);
    m->Free();
  }
}

TEST_F(NotaFaturada, VolumesAreWrittenFromTheListRows) {
  Ramo("OUTR");
  std::int64_t p = Pedido(romaneio);
  std::int64_t nota = NotaDoRomaneio(p, "G", 110);
  AbreLista();
  ASSERT_TRUE(lista->b_volumes->Visible());
  dialogos.Modal("F_Nota_Faturada_Volumes", [&](vcl::TForm& f) {
    auto& v = static_cast<TF_Nota_Faturada_Volumes&>(f);
    v.DBGrid1->UserEditCell(0, 3, "12");
    testsupport::Screenshot(v, "F_Nota_Faturada_Volumes");
    vcl::UserClick(v.B_Grava);
    v.SetModalResult(vcl::mrOk);
  });
  vcl::UserClick(lista->b_volumes);
  EXPECT_TRUE(erros.empty()) << (erros.empty() ? "" : erros[0]);
  EXPECT_EQ(Scalar("SELECT QUANTIDADE_VOLUMES FROM ZELTA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = :N",
                   {{"N", nota}})
                .AsInteger(),
            12);
}

// Each row shows its own invoice's nature of operation, cut to twenty characters, and nothing
// where the invoice has none or the code is not registered.
TEST_F(NotaFaturada, EachRowShowsItsOwnInvoicesNatureOfOperation) {
  Exec(
      "INSERT INTO ZELTA_MAT.NATUREZA_OPERACAO (CODIGO_NATUREZA_OPERACAO, TIPO_NATUREZA,"
      " DESCRICAO) VALUES (7101, 'S', 'VENDA DE PRODUCAO DO ESTABELECIMENTO')");
  Exec(
      "INSERT INTO ZELTA_MAT.NATUREZA_OPERACAO (CODIGO_NATUREZA_OPERACAO, TIPO_NATUREZA,"
      " DESCRICAO) VALUES (7127, 'S', 'VENDA AO EXTERIOR')");
  struct Caso {
    rtl::Variant natureza;
    const char* codigo;
    const char* descricao;
  } casos[] = {
      {rtl::Variant(7101), "7101", "VENDA DE PRODUCAO DO"},
      {rtl::Variant(7127), "7127", "VENDA AO EXTERIOR"},
      {rtl::Variant(7999), "7999", ""},
      {rtl::Variant(), "", ""},
  };
  std::int64_t p = Pedido(romaneio);
  std::vector<std::int64_t> notas;
  for (const Caso& c : casos) {
    std::int64_t n = NotaDoRomaneio(p, "G", 120 + static_cast<int>(notas.size()));
    Exec(
        "UPDATE ZELTA_MAT.NOTA_SAIDA SET CODIGO_NATUREZA_OPERACAO = :C"
        " WHERE SEQUENCIAL_NOTA_SAIDA = :N",
        {{"C", c.natureza}, {"N", n}});
    notas.push_back(n);
  }
  AbreLista();
  for (size_t i = 0; i < notas.size(); ++i) {
    SCOPED_TRACE(casos[i].codigo);
    VaiPara(notas[i]);
    EXPECT_EQ(lista->Q_Nota_Fiscal->FieldByName("CODIGO_NATUREZA_OPERACAO")->AsString(),
              casos[i].codigo);
    EXPECT_EQ(lista->Q_Nota_Fiscal->FieldByName("DESCRICAO_NATUREZA_OPERACAO")->AsString(),
              casos[i].descricao);
  }
}

// ---------------------------------------------------------------- invoice edit: items

// An invoice of a distributed load without distributed batches (items and discounts open) of a
// "SOAP" company, whose items are listed as stored and whose weighings are in view.
class NotaSaidaItens : public NotaFaturada {
 protected:
  NotaSaidaItens() {
    Ramo("SOAP");
    distribuir = "C";
    Metodo("METODO_A");
    nota = NotaDoRomaneio(Pedido(romaneio), "G", 170);
    Exec("UPDATE ZELTA_MAT.NOTA_SAIDA SET PESO_LIQUIDO = 100, SEQUENCIAL_CATEGORIA_PEDIDO = 2"
         " WHERE SEQUENCIAL_NOTA_SAIDA = :N",
         {{"N", nota}});
  }
  void Metodo(const char* m) {
    Exec("UPDATE ZELTA.CONFIG_ZELTA SET CALCULO_FATURAMENTO = :M", {{"M", std::string(m)}});
  }
  // An item of the invoice; the three tax columns filled unless told otherwise.
  std::int64_t Item(double quantidade, const char* tipo, bool tributado = true) {
    std::int64_t i = hostdb::NextVal(db(), "ZELTA_VEN.SQ_ITEM_SAIDA_PRODUTO");
    Exec("INSERT INTO ZELTA_VEN.ITEM_SAIDA_PRODUTO (ID_ITEM_SAIDA_PRODUTO, SEQUENCIAL_NOTA_SAIDA,"
         " SEQUENCIAL_PRODUTO, QUANTIDADE, VALOR_UNITARIO, DESCONTO, PESO, TIPO_UNIDADE_MEDIDA,"
         " CODIGO_NATUREZA_OPERACAO, ALIQUOTA_ICMS, ALIQUOTA_REDUCAO)"
         " VALUES (:I, :N, :P, :Q, 2, 0, :Q, :T, :NAT, :AL, :RED)",
         {{"I", i},
          {"N", nota},
          {"P", Produto()},
          {"Q", quantidade},
          {"T", std::string(tipo)},
          {"NAT", tributado ? rtl::Variant(5102) : rtl::Variant()},
          {"AL", tributado ? rtl::Variant(12) : rtl::Variant()},
          {"RED", tributado ? rtl::Variant(0) : rtl::Variant()}});
    return i;
  }
  void Pesagens(std::int64_t item, const std::vector<double>& pesos) {
    for (double p : pesos)
      Exec("INSERT INTO ZELTA_VEN.ITEM_SAIDA_PRODUTO_LOTE (ID_ITEM_SAIDA_PRODUTO_LOTE,"
           " ID_ITEM_SAIDA_PRODUTO, PESO) VALUES (ZELTA_VEN.SQ_ITEM_SAIDA_PRODUTO_LOTE.NEXTVAL, :I, :P)",
           {{"I", item}, {"P", p}});
  }
  // Opens the invoice's edit window, runs `passo` on it and leaves it as `saida` says.
  void Edita(const std::function<void(TF_Faturamento_Nota_Saida&)>& passo) {
    if (!lista) AbreLista();
    VaiPara(nota);
    dialogos.Modal("F_Faturamento_Nota_Saida", [&](vcl::TForm& f) {
      auto& j = static_cast<TF_Faturamento_Nota_Saida&>(f);
      passo(j);
      // The totals follow every item action: the clerk saves what the window shows.
      if (j.DS_Nota->DataSet()->State() == data::dsEdit) vcl::UserClick(j.B_Grava);
      j.SetModalResult(vcl::mrOk);
    });
    vcl::UserClick(lista->b_modifica);
  }
  double Campo(const char* sql) {
    return Scalar(sql, {{"N", nota}}).AsFloat();
  }
  std::int64_t nota = 0;
};

TEST_F(NotaSaidaItens, WeighingCheckOnClosingTheItem) {
  struct Caso {
    const char* tipo;  // P by weight, U by unit
    std::vector<double> pesos;
    const char* quantidade;
    const char* mensagem;  // nullptr: the item closes
  };
  const Caso casos[] = {
      {"U", {}, "7", nullptr},  // no weighing: no check
      {"U", {3.5, 3.5, 3.5}, "3", nullptr},
      {"U", {3.5, 3.5, 3.5}, "4",
       "O total de pesagens ( 3 ), não confere com a quantidade do item ( 4 ) !"},
      {"P", {4.25, 6.25}, "10,5", nullptr},
      {"P", {4.25, 6.25}, "10,5004", nullptr},  // beyond the third decimal
      {"P", {4.25, 6.25}, "10,6",
       "O total de pesagens ( 10,500 ), não confere com a quantidade do item ( 10,600 ) !"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.tipo) + " " + c.quantidade);
    Exec("DELETE FROM ZELTA_VEN.ITEM_SAIDA_PRODUTO_LOTE");
    Exec("DELETE FROM ZELTA_VEN.ITEM_SAIDA_PRODUTO");
    std::int64_t item = Item(1, c.tipo);
    Pesagens(item, c.pesos);
    Edita([&](TF_Faturamento_Nota_Saida& j) {
      ASSERT_TRUE(j.B_Modifica->Enabled());
      dialogos.Modal("F_Faturamento_Nota_Saida_Item", [&](vcl::TForm& f) {
        auto& d = static_cast<TF_Faturamento_Nota_Saida_Item&>(f);
        EXPECT_FALSE(d.DBEdit1->Enabled());  // an existing item keeps its product
        EXPECT_EQ(d.DBGrid1->RowCount(), static_cast<int>(c.pesos.size()));
        d.DBEdit3->UserType(c.quantidade);
        vcl::UserClick(d.DBEdit4);
        vcl::UserClick(d.B_Grava);
        d.SetModalResult(vcl::mrOk);
      });
      if (c.mensagem) dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrOk, c.mensagem);
      if (c.mensagem)  // refused: the item stays open in editing until it agrees
        dialogos.Modal("F_Faturamento_Nota_Saida_Item", [&](vcl::TForm& f) {
          auto& d = static_cast<TF_Faturamento_Nota_Saida_Item&>(f);
          EXPECT_EQ(j.Q_Item_Saida->State(), data::dsEdit);
          d.DBEdit3->UserType(c.pesos.size() == 3 ? "3" : "10,5");
          vcl::UserClick(d.DBEdit4);
          vcl::UserClick(d.B_Grava);
          d.SetModalResult(vcl::mrOk);
        });
      vcl::UserClick(j.B_Modifica);
    });
    EXPECT_TRUE(erros.empty()) << (erros.empty() ? "" : erros[0]);
    erros.clear();
  }
}

TEST_F(NotaSaidaItens, FreeMethodChecksTheWeighingsOnNewOnly) {
  Metodo("METODO_C");
  std::int64_t item = Item(4, "U");
  Pesagens(item, {3.5, 3.5, 3.5});
  const char* mensagem = "O total de pesagens ( 3 ), não confere com a quantidade do item ( 4 ) !";
  Edita([&](TF_Faturamento_Nota_Saida& j) {
    // Closing lets the difference through ...
    dialogos.Modal("F_Faturamento_Nota_Saida_Item", [&](vcl::TForm& f) {
      f.SetModalResult(vcl::mrCancel);
    });
    vcl::UserClick(j.B_Modifica);
    // ... "&Novo" does not: the item stays in editing and no new one starts.
    dialogos.Modal("F_Faturamento_Nota_Saida_Item", [&](vcl::TForm& f) {
      auto& d = static_cast<TF_Faturamento_Nota_Saida_Item&>(f);
      dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrOk, mensagem);
      vcl::UserClick(d.B_Novo);
      EXPECT_EQ(j.Q_Item_Saida->State(), data::dsEdit);
      EXPECT_EQ(j.Q_Item_Saida->FieldByName("ID_ITEM_SAIDA_PRODUTO")->AsInteger(), item);
      d.SetModalResult(vcl::mrCancel);
    });
    vcl::UserClick(j.B_Modifica);
  });
  EXPECT_TRUE(erros.empty()) << (erros.empty() ? "" : erros[0]);  // "&Novo" stops silently
}

TEST_F(NotaSaidaItens, NewItemTakesItsIcmsGroupOrIsRefused) {
  const std::int64_t cliente = Cliente();
  Exec("UPDATE ZELTA_VEN.PRODUTO SET SEQUENCIAL_GRUPO_ICMS = 78");
  Exec("UPDATE ZELTA_FIN.CLIENTE SET UF = 'RS' WHERE CODIGO_CLIENTE = :C", {{"C", cliente}});
  Exec("DELETE FROM ZELTA_MAT.ESTADO WHERE UF = 'RS'");
  Exec("INSERT INTO ZELTA_MAT.ESTADO (UF, NOME, CODIGO_REGIAO_UF) VALUES ('RS', 'RS', 1)");
  const std::string codigo = Texto("SELECT CODIGO_PRODUTO FROM ZELTA_VEN.PRODUTO WHERE SEQUENCIAL_PRODUTO = :P",
                                   {{"P", Produto()}});
  auto grupo = [&] {
    Exec("INSERT INTO ZELTA_VEN.ITEM_GRUPO_ICMS (SEQUENCIAL_ITEM_GRUPO_ICMS, SEQUENCIAL_GRUPO_ICMS,"
         " SEQUENCIAL_CATEGORIA_PEDIDO, DESTINO, ALIQUOTA, REDUCAO, CODIGO_NATUREZA_OPERACAO)"
         " VALUES (7802, 78, 2, 1, 17, 10, 5101)");
  };
  auto itens = [&] {
    return Scalar("SELECT COUNT(*) FROM ZELTA_VEN.ITEM_SAIDA_PRODUTO WHERE SEQUENCIAL_NOTA_SAIDA = :N",
                  {{"N", nota}})
        .AsInteger();
  };
  auto novo = [&](TF_Faturamento_Nota_Saida& j, bool recusado) {
    dialogos.Modal("F_Faturamento_Nota_Saida_Item", [&](vcl::TForm& f) {
      auto& d = static_cast<TF_Faturamento_Nota_Saida_Item&>(f);
      EXPECT_TRUE(d.DBEdit1->Enabled());
      d.DBEdit1->UserType(codigo);
      d.DBEdit3->UserType("2");
      d.DBEdit4->UserType("5");
      vcl::UserClick(d.DBEdit3);
      EXPECT_EQ(d.DBText_ValorTotal->Caption(), "10,00");
      if (recusado) {
        dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrOk, "Grupo Icms não encontrado para o produto!");
        vcl::UserClick(d.B_Grava);
        testsupport::Screenshot(d, "F_Faturamento_Nota_Saida_Item");
        d.SetModalResult(vcl::mrCancel);
        dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrNo, "");  // leave without saving
      } else {
        vcl::UserClick(d.B_Grava);
        d.SetModalResult(vcl::mrOk);
      }
    });
    vcl::UserClick(j.B_Adiciona);
  };
  // No group for the product, category and region: nothing saved.
  Edita([&](TF_Faturamento_Nota_Saida& j) { novo(j, true); });
  EXPECT_EQ(itens(), 0);
  grupo();
  Edita([&](TF_Faturamento_Nota_Saida& j) {
    novo(j, false);
    EXPECT_EQ(j.DBGrid1->RowCount(), 1);
  });
  EXPECT_TRUE(erros.empty()) << (erros.empty() ? "" : erros[0]);
  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ZELTA_VEN.ITEM_SAIDA_PRODUTO WHERE SEQUENCIAL_NOTA_SAIDA = :N"
                   " AND CODIGO_NATUREZA_OPERACAO = 5101 AND ALIQUOTA_ICMS = 17 AND ALIQUOTA_REDUCAO = 10",
                   {{"N", nota}})
                .AsInteger(),
            1);
  // An item carrying all three keeps them; one missing any takes all three from the group.
  Exec("DELETE FROM ZELTA_VEN.ITEM_SAIDA_PRODUTO");
  const std::int64_t completo = Item(1, "U");
  const std::int64_t incompleto = Item(1, "U");
  Exec("UPDATE ZELTA_VEN.ITEM_SAIDA_PRODUTO SET ALIQUOTA_REDUCAO = NULL WHERE ID_ITEM_SAIDA_PRODUTO = :I",
       {{"I", incompleto}});
  for (std::int64_t i : {completo, incompleto})
    Edita([&](TF_Faturamento_Nota_Saida& j) {
      ASSERT_TRUE(j.Q_Item_Saida->Locate("ID_ITEM_SAIDA_PRODUTO", rtl::Variant(i)));
      dialogos.Modal("F_Faturamento_Nota_Saida_Item", [&](vcl::TForm& f) {
        auto& d = static_cast<TF_Faturamento_Nota_Saida_Item&>(f);
        d.DBEdit3->UserType("3");
        vcl::UserClick(d.DBEdit4);
        vcl::UserClick(d.B_Grava);
        d.SetModalResult(vcl::mrOk);
      });
      vcl::UserClick(j.B_Modifica);
    });
  auto impostos = [&](std::int64_t i, int natureza, int aliquota, int reducao) {
    return Scalar("SELECT COUNT(*) FROM ZELTA_VEN.ITEM_SAIDA_PRODUTO WHERE ID_ITEM_SAIDA_PRODUTO = :I"
                  " AND CODIGO_NATUREZA_OPERACAO = :NAT AND ALIQUOTA_ICMS = :AL"
                  " AND ALIQUOTA_REDUCAO = :RED",
                  {{"I", i}, {"NAT", natureza}, {"AL", aliquota}, {"RED", reducao}})
               .AsInteger() == 1;
  };
  EXPECT_TRUE(impostos(completo, 5102, 12, 0));
  EXPECT_TRUE(impostos(incompleto, 5101, 17, 10));
  // Each item action leaves its audit line under the invoice window's name.
  for (const char* acao : {"(Inclusão - Itens NF) - Nota Saída: 170", "(Alteração - Itens NF) - ID",
                           "(Alteração - Itens NF [Gravação]) - ID"})
    EXPECT_GT(Scalar("SELECT COUNT(*) FROM ZELTA.LOG_ZELTA WHERE FORM = 'F_Faturamento_Nota_Saida'"
                     " AND OBSERVACAO LIKE :A",
                     {{"A", std::string(acao) + "%"}})
                  .AsInteger(),
              0)
        << acao;
  EXPECT_TRUE(erros.empty()) << (erros.empty() ? "" : erros[0]);
}

TEST_F(NotaSaidaItens, NetWeightFollowsTheWeighingRows) {
  std::int64_t item = Item(2, "U");
  Edita(
      [&](TF_Faturamento_Nota_Saida& j) {
        dialogos.Modal("F_Faturamento_Nota_Saida_Item", [&](vcl::TForm& f) {
          auto& d = static_cast<TF_Faturamento_Nota_Saida_Item&>(f);
          data::TDataSet& n = *j.DS_Nota->DataSet();
          auto liquido = [&] { return n.FieldByName("PESO_LIQUIDO")->AsFloat(); };
          vcl::UserClick(d.B_Adiciona);
          d.DBGrid1->UserEditCell(0, 1, "12,5");
          vcl::UserClick(d.B_Adiciona);  // the first row is written, a second one starts
          d.DBGrid1->UserEditCell(1, 1, "7");
          vcl::UserClick(d.B_Modifica);  // the second row written; editing it again
          d.Q_Item_Lote->Cancel();
          EXPECT_DOUBLE_EQ(liquido(), 119.5);
          // An edited row adds only its difference.
          d.DBGrid1->UserClickCell(0, 1);
          vcl::UserClick(d.B_Modifica);
          d.DBGrid1->UserEditCell(0, 1, "13");
          d.Q_Item_Lote->Post();
          EXPECT_DOUBLE_EQ(liquido(), 120);
          // A deleted row takes its weight off.
          d.DBGrid1->UserClickCell(1, 1);
          vcl::UserClick(d.B_Exclui);
          EXPECT_DOUBLE_EQ(liquido(), 113);
          EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ZELTA_VEN.ITEM_SAIDA_PRODUTO_LOTE"
                           " WHERE ID_ITEM_SAIDA_PRODUTO = :I",
                           {{"I", item}})
                        .AsInteger(),
                    1);
          testsupport::Screenshot(d, "F_Faturamento_Nota_Saida_Item_Pesagens");
          // One weighing against two units: the item is refused on closing.
          d.SetModalResult(vcl::mrCancel);
        });
        dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrYes, "Deseja excluir registro?");
        dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrOk,
                        "O total de pesagens ( 1 ), não confere com a quantidade do item ( 2 ) !");
        dialogos.Modal("F_Faturamento_Nota_Saida_Item", [&](vcl::TForm& f) {
          auto& d = static_cast<TF_Faturamento_Nota_Saida_Item&>(f);
          d.DBEdit3->UserType("1");
          vcl::UserClick(d.DBEdit4);
          vcl::UserClick(d.B_Grava);
          d.SetModalResult(vcl::mrOk);
        });
        vcl::UserClick(j.B_Modifica);
        EXPECT_EQ(j.E_PesoLiquido->Text(), "113,00");
      });
  EXPECT_TRUE(erros.empty()) << (erros.empty() ? "" : erros[0]);
  EXPECT_DOUBLE_EQ(Campo("SELECT PESO_LIQUIDO FROM ZELTA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = :N"),
                   113);
}

// A removed item takes its weighings with it, and their weight leaves the invoice's net weight.
TEST_F(NotaSaidaItens, RemovingAnItemRemovesItsWeighingsAndTheirWeight) {
  std::int64_t fica = Item(1, "U");
  std::int64_t sai = Item(2, "U");
  Pesagens(fica, {20});
  Pesagens(sai, {4, 6});
  Edita(
      [&](TF_Faturamento_Nota_Saida& j) {
        ASSERT_EQ(j.DBGrid1->RowCount(), 2);
        j.DBGrid1->UserClickCell(1, 0);
        ASSERT_EQ(j.Q_Item_Saida->FieldByName("ID_ITEM_SAIDA_PRODUTO")->AsInteger(), sai);
        dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrYes, "Deseja excluir registro?");
        vcl::UserClick(j.B_Exclui);
        EXPECT_EQ(j.DBGrid1->RowCount(), 1);
        EXPECT_EQ(j.E_PesoLiquido->Text(), "90,00");
      });
  EXPECT_TRUE(erros.empty()) << (erros.empty() ? "" : erros[0]);
  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ZELTA_VEN.ITEM_SAIDA_PRODUTO_LOTE WHERE ID_ITEM_SAIDA_PRODUTO = :I",
                   {{"I", sai}})
                .AsInteger(),
            0);
  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ZELTA_VEN.ITEM_SAIDA_PRODUTO_LOTE WHERE ID_ITEM_SAIDA_PRODUTO = :I",
                   {{"I", fica}})
                .AsInteger(),
            1);
  EXPECT_DOUBLE_EQ(Campo("SELECT PESO_LIQUIDO FROM ZELTA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = :N"),
                   90);
}

TEST_F(NotaSaidaItens, TaxesDiscountsAndTheWeightMethodWriteAsTheClerkActs) {
  Metodo("METODO_B");
  Item(10, "U");
  Item(5, "U");
  Exec("UPDATE ZELTA_VEN.ITEM_SAIDA_PRODUTO SET PESO = 9.5, PESO_EMBALAGEM = 0.5");
  Edita(
      [&](TF_Faturamento_Nota_Saida& j) {
        EXPECT_EQ(j.DBGrid1->RowCount(), 2);
        EXPECT_EQ(j.DBGrid1->CellText(0, 8), "19,00");  // its weight: the product is sold by kilo
        // Taxes: the record is saved, the database recomputes, the grid shows the rows.
        j.PageControl1->UserSelectTab(j.TS_Valores);
        vcl::UserClick(j.b_gerar);
        ASSERT_EQ(j.DBGrid_Tributacao->RowCount(), 1);
        EXPECT_EQ(j.DBGrid_Tributacao->CellText(0, 0), "ICMS");
        EXPECT_EQ(j.DBGrid_Tributacao->CellText(0, 1), "Tributado");
        EXPECT_EQ(j.DBGrid_Tributacao->CellText(0, 3), "30,00");
        EXPECT_EQ(j.DBGrid_Tributacao->CellText(0, 5), "3,60");
        // A discount is written as it is posted and the totals follow.
        vcl::UserClick(j.b_adiciona_desconto);
        j.Q_Desconto_Nota->FieldByName("DESCRICAO_TIPO")->SetAsString("Concedido");
        j.Q_Desconto_Nota->FieldByName("VALOR")->SetAsFloat(1.5);
        j.Q_Desconto_Nota->Post();
        EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ZELTA_MAT.NOTA_SAIDA_DESCONTO"
                         " WHERE SEQUENCIAL_NOTA_SAIDA = :N AND TIPO = 'CO' AND VALOR = 1.5",
                         {{"N", nota}})
                      .AsInteger(),
                  1);
        EXPECT_EQ(j.Label_TotalDesconto->Caption(), "Descontos: 1,50");
        testsupport::Screenshot(j, "F_Faturamento_Nota_Saida_Valores");
        // A second one removed again: written at once, the totals follow.
        vcl::UserClick(j.b_adiciona_desconto);
        j.Q_Desconto_Nota->FieldByName("VALOR")->SetAsFloat(4);
        j.Q_Desconto_Nota->Post();
        EXPECT_EQ(j.Label_TotalDesconto->Caption(), "Descontos: 5,50");
        j.DBGrid_Desconto->UserClickCell(1, 0);
        dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrYes, "Deseja excluir registro?");
        vcl::UserClick(j.b_exclui_desconto);
        EXPECT_EQ(j.Label_TotalDesconto->Caption(), "Descontos: 1,50");
        // Removing an item: the weight method recomputes the weights into the record.
        j.PageControl1->UserSelectTab(j.TS_Itens);
        j.DBGrid1->UserClickCell(1, 0);
        dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrYes, "Deseja excluir registro?");
        vcl::UserClick(j.B_Exclui);
        EXPECT_EQ(j.DBGrid1->RowCount(), 1);
        EXPECT_EQ(j.E_PesoLiquido->Text(), "9,50");
        testsupport::Screenshot(j, "F_Faturamento_Nota_Saida_Itens");
      });
  EXPECT_TRUE(erros.empty()) << (erros.empty() ? "" : erros[0]);
  EXPECT_DOUBLE_EQ(Campo("SELECT PESO_LIQUIDO FROM ZELTA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = :N"),
                   9.5);
  EXPECT_DOUBLE_EQ(Campo("SELECT PESO_BRUTO FROM ZELTA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = :N"), 10);
  EXPECT_DOUBLE_EQ(Campo("SELECT VALOR_TOTAL FROM ZELTA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = :N"),
                   17.5);
}

// The line value shown while typing: a "FRIG" item sold by weight prices its weight (typed in
// the dialog, whose weighings are out of view), any other item its quantity.
TEST_F(NotaSaidaItens, LineValueByActivityAndUnitType) {
  struct Caso {
    const char* ramo;
    int tipo;  // radio index: 0 weight, 1 unit
    const char* valor;
  };
  const Caso casos[] = {
      {"FRIG", 0, "25,00"}, {"FRIG", 1, "8,00"}, {"SOAP", 0, "8,00"}, {"SOAP", 1, "8,00"}};
  Item(4, "U");
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.ramo) + " " + std::to_string(c.tipo));
    Ramo(c.ramo);
    if (lista) lista->Free();
    lista = nullptr;
    Edita([&](TF_Faturamento_Nota_Saida& j) {
      dialogos.Modal("F_Faturamento_Nota_Saida_Item", [&](vcl::TForm& f) {
        auto& d = static_cast<TF_Faturamento_Nota_Saida_Item&>(f);
        const bool frig = std::string(c.ramo) == "FRIG";
        EXPECT_EQ(d.DBEdit2->Enabled(), frig);
        EXPECT_EQ(d.GroupBox1->Top() < d.Height(), !frig);  // weighings in view
        if (frig) {
          d.DBEdit2->UserType("12,5");
        }
        d.AdrockDBRadioGroup1->UserSelect(c.tipo);
        vcl::UserClick(d.DBEdit3);
        vcl::UserClick(d.DBEdit4);
        EXPECT_EQ(d.DBText_ValorTotal->Caption(), c.valor);
        if (frig && c.tipo == 0) testsupport::Screenshot(d, "F_Faturamento_Nota_Saida_Item_FRIG");
        j.Q_Item_Saida->Cancel();
        d.SetModalResult(vcl::mrCancel);
      });
      vcl::UserClick(j.B_Modifica);
    });
  }
  EXPECT_TRUE(erros.empty()) << (erros.empty() ? "" : erros[0]);
}

// The searches write their choice into the record or the title fields; a category chosen in its
// search opens a new item at once.
TEST_F(NotaSaidaItens, SearchesFillTheirFieldsAndACategoryStartsAnItem) {
  const std::string agente =
      Scalar("SELECT MIN(CODIGO_REPRESENTANTE) FROM ZELTA_FIN.REPRESENTANTE").AsString();
  const std::string nomeAgente = "Carlos Representações";
  Exec("UPDATE ZELTA_FIN.REPRESENTANTE SET RAZAO_SOCIAL = :N WHERE CODIGO_REPRESENTANTE = :A",
       {{"N", nomeAgente}, {"A", agente}});
  auto escolhe = [&](const char* coluna, const std::string& valor) {
    dialogos.Modal("F_PesquisaGlobal2", [coluna, valor](vcl::TForm& f) {
      auto& p = dynamic_cast<TF_PesquisaGlobal2&>(f);
      ASSERT_TRUE(p.Query->Locate(coluna, rtl::Variant(valor)));
      vcl::UserClick(p.B_OK);
    });
  };
  Edita([&](TF_Faturamento_Nota_Saida& j) {
    j.PageControl1->UserSelectTab(j.TS_Titulos);
    escolhe("Código", agente);
    vcl::UserClick(j.b_agente);
    EXPECT_EQ(j.Edit2->Text(), agente);
    EXPECT_EQ(j.Label25->Caption(), nomeAgente);
    // The category search, then the item dialog for a new item.
    escolhe("Código", "2");
    dialogos.Modal("F_Faturamento_Nota_Saida_Item", [&](vcl::TForm& f) {
      EXPECT_EQ(j.Q_Item_Saida->State(), data::dsInsert);
      f.SetModalResult(vcl::mrCancel);
    });
    dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrNo, "Deseja gravar o registro?");
    vcl::UserClick(j.b_categoria);
    EXPECT_EQ(j.DBText_Categoria->Caption(),
              Texto("SELECT DESCRICAO FROM ZELTA_VEN.CATEGORIA_PEDIDO WHERE SEQUENCIAL_CATEGORIA_PEDIDO = 2"));
  });
  EXPECT_TRUE(erros.empty()) << (erros.empty() ? "" : erros[0]);
}

// Opened from the billing run (which holds its transaction), the item save, the weighing, the
// discount, the taxes, the weight method and the invoice's save are steps of the run: its
// rollback takes them all back, its commit keeps them.
TEST_F(NotaSaidaItens, EditsWithinAHeldRunFollowItsEnd) {
  Metodo("METODO_B");
  const std::int64_t item = Item(2, "P");
  auto conta = [&](const std::string& sql) {
    return sql.find(":I") != std::string::npos ? Scalar(sql, {{"I", item}}).AsInteger()
                                               : Scalar(sql, {{"N", nota}}).AsInteger();
  };
  for (bool sucesso : {false, true}) {
    SCOPED_TRACE(sucesso ? "commit" : "rollback");
    data::TDatabase& banco = Database1();
    banco.StartTransaction();
    banco.HoldTransaction(true);
    Edita(
        [&](TF_Faturamento_Nota_Saida& j) {
          dialogos.Modal("F_Faturamento_Nota_Saida_Item", [&](vcl::TForm& f) {
            auto& d = static_cast<TF_Faturamento_Nota_Saida_Item&>(f);
            d.DBEdit3->UserType("3");
            vcl::UserClick(d.DBEdit4);
            vcl::UserClick(d.B_Adiciona);  // saves the item, then the weighing
            d.DBGrid1->UserEditCell(0, 1, "3");
            vcl::UserClick(d.B_Grava);
            d.SetModalResult(vcl::mrOk);
          });
          vcl::UserClick(j.B_Modifica);
          vcl::UserClick(j.b_gerar);
          vcl::UserClick(j.b_adiciona_desconto);
          j.Q_Desconto_Nota->FieldByName("VALOR")->SetAsFloat(1);
          j.Q_Desconto_Nota->Post();
          j.CalculaPesoB();
          j.E_Volumes->UserType("9");
        });
    EXPECT_TRUE(erros.empty()) << (erros.empty() ? "" : erros[0]);
    ASSERT_TRUE(banco.InTransaction());
    banco.HoldTransaction(false);
    sucesso ? banco.Commit() : banco.Rollback();
    const int n = sucesso ? 1 : 0;
    EXPECT_EQ(conta("SELECT COUNT(*) FROM ZELTA_VEN.ITEM_SAIDA_PRODUTO WHERE ID_ITEM_SAIDA_PRODUTO = :I"
                    " AND QUANTIDADE = 3"),
              n);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM ZELTA_VEN.ITEM_SAIDA_PRODUTO_LOTE WHERE ID_ITEM_SAIDA_PRODUTO = :I"),
              n);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM ZELTA_MAT.NOTA_SAIDA_DESCONTO WHERE SEQUENCIAL_NOTA_SAIDA = :N"), n);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM ZELTA_FIS.TRIBUTACAO_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = :N"), n);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM ZELTA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = :N"
                    " AND QUANTIDADE_VOLUMES = 9 AND PESO_BRUTO = 2"),
              n);
  }
}

// ---------------------------------------------------------------- rules without the window

TEST(RegrasNotaFaturada, DuplicataFollowsTheRowOutsideFrigAndSoap) {
  TLinhaNota l;
  l.ramo = "OUTR";
  l.situacao = "G";
  l.duplicata = "Sim";
  EXPECT_TRUE(RegrasLinhaNota(l, {}).duplicata);
  l.duplicata = "Não";
  EXPECT_FALSE(RegrasLinhaNota(l, {}).duplicata);
  l.vazia = true;
  EXPECT_FALSE(RegrasLinhaNota(l, {}).nota_fiscal);
}

}  // namespace
