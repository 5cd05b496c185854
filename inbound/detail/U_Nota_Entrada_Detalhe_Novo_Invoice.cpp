// The tab "Invoices" of the inbound-note detail window: the note's value spread as expenses
// over the export invoices of the company's sales orders. A line goes to the database as soon
// as it is posted or deleted, apart from the note's own save, and only while nothing else of
// the session is pending.
#include <cmath>

#include "frame/routines/Consulta.h"
#include "frame/forms/ControlesJanela.h"
#include "frame/DataModuleLibrary.h"
#include "frame/search/U_PesquisaGlobal5.h"
#include "frame/routines/U_ZELTA.h"
#include "inbound/detail/U_Nota_Entrada_Detalhe_Novo.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"

using namespace vcl;

namespace {

double Num(const rtl::Variant& v) {
  return v.IsNull() ? 0.0 : v.AsFloat();
}

// Every invoice with its sales order, as the search and a chosen line read it.
constexpr const char* kSqlInvoices =
    "SELECT O.CODIGO_EMPRESA \"Empresa\", V.ID_INVOICE \"Código\","
    " V.NUMERO_INVOICE \"Número Invoice\", V.ID_ORDEM_VENDA \"Ordem de Venda\","
    " O.DESCRICAO \"Descrição\" FROM ZELTA_VEN.INVOICE V"
    " JOIN ZELTA_VEN.ORDEM_VENDA O ON O.ID_ORDEM_VENDA = V.ID_ORDEM_VENDA";

}  // namespace

void TF_Nota_Entrada_Detalhe_Novo::MontaInvoices() {
  auto botao = [&](const char* nome, const char* legenda, const char* dica, int x) {
    auto* b = new TSpeedButton(this);
    b->SetName(nome);
    b->SetParent(pnlInvoice);
    b->SetCaption(legenda);
    b->SetHint(dica);
    b->SetBounds(x, 4, 84, 24);
    return b;
  };
  SpeedButton4 = botao("SpeedButton4", "&Adicionar", "Adiciona registro ", 8);
  SpeedButton6 = botao("SpeedButton6", "&Excluir", "Exclui registro ", 96);
  using controles::Coluna;
  Coluna(viewInvoice, "CODIGO_EMPRESA", "Empresa", 70);
  Coluna(viewInvoice, "NUMERO_INVOICE", "Número Invoice", 140);
  Coluna(viewInvoice, "ID_ORDEM_VENDA", "Ordem de Venda", 110);
  Coluna(viewInvoice, "DESCRICAO", "Descrição", 320);
  TcxGridDBColumn* valor = Coluna(viewInvoice, "VALOR", "Valor Despesa", 120);
  valor->Editing = true;
  valor->Alignment = taRightJustify;
  viewInvoice->Editing = true;
  viewInvoice->AddFooterSummary(valor, skSum, "0.00");
  PopupInvoice = new TPopupMenu(this);
  PopupInvoice->SetName("PopupInvoice");
  MenuItem12 = NewItem(this, PopupInvoice->Items(), "MenuItem12", "Adiciona", ShortCut(VK_INSERT, 0),
                       [this](TObject* s) { SpeedButton4Click(s); });
  MenuItem14 = NewItem(this, PopupInvoice->Items(), "MenuItem14", "Exclui",
                       ShortCut(VK_DELETE, ssCtrl), [this](TObject* s) { SpeedButton6Click(s); });
  grdInvoice->SetPopupMenu(PopupInvoice);
  SpeedButton4->OnClick = [this](TObject* s) { SpeedButton4Click(s); };
  SpeedButton6->OnClick = [this](TObject* s) { SpeedButton6Click(s); };
  // The grid's keys: F3 searches the line's invoice; Enter posts the line, as leaving it does.
  grdInvoice->OnKeyDown = [this](TObject* s, Word& key, TShiftState) {
    if (key == VK_F3) {
      key = 0;
      cxGrid1DBTableView1NUMERO_INVOICEPropertiesButtonClick(s);
    } else if (key == VK_RETURN && Q_NotaEntradaInvoice->Editing()) {
      key = 0;
      Q_NotaEntradaInvoice->Post();
    }
  };
  viewInvoice->OnCellDblClick = [this](TcxGridDBTableView*, TcxGridDBColumn* c) {
    if (c && c->FieldName == "NUMERO_INVOICE")
      cxGrid1DBTableView1NUMERO_INVOICEPropertiesButtonClick(grdInvoice);
  };

  data::TQuery& q = *Q_NotaEntradaInvoice;
  q.SetCachedUpdates(true);
  Upd_NotaEntradaInvoice = std::make_unique<data::TUpdateSQL>();
  Upd_NotaEntradaInvoice->SetInsertSQL(rtl::TStringList{
      "INSERT INTO ZELTA_MAT.NOTA_ENTRADA_INVOICE (ID_NOTA_ENTRADA_INVOICE,"
      " SEQUENCIAL_NOTA_ENTRADA, ID_INVOICE, VALOR) VALUES (:ID_NOTA_ENTRADA_INVOICE,"
      " :SEQUENCIAL_NOTA_ENTRADA, :ID_INVOICE, :VALOR)"});
  Upd_NotaEntradaInvoice->SetModifySQL(rtl::TStringList{
      "UPDATE ZELTA_MAT.NOTA_ENTRADA_INVOICE SET ID_INVOICE = :ID_INVOICE, VALOR = :VALOR"
      " WHERE ID_NOTA_ENTRADA_INVOICE = :OLD_ID_NOTA_ENTRADA_INVOICE"});
  Upd_NotaEntradaInvoice->SetDeleteSQL(rtl::TStringList{
      "DELETE FROM ZELTA_MAT.NOTA_ENTRADA_INVOICE"
      " WHERE ID_NOTA_ENTRADA_INVOICE = :OLD_ID_NOTA_ENTRADA_INVOICE"});
  Upd_NotaEntradaInvoice->SetModifyNoRowMessage(
      "A invoice da nota foi excluída por outro usuário. Feche e abra a nota novamente.");
  Upd_NotaEntradaInvoice->SetDeleteNoRowMessage(
      "A invoice da nota já foi excluída por outro usuário. Feche e abra a nota novamente.");
  q.SetUpdateObject(Upd_NotaEntradaInvoice.get());
  q.AfterOpen = [this](data::TDataSet& d) {
    d.FieldByName("VALOR")->SetDisplayFormat("###,###,##0.00");
    RodapeInvoice();
  };
  q.AfterInsert = [this](data::TDataSet& d) { Q_NotaEntradaInvoiceAfterInsert(d); };
  q.BeforePost = [this](data::TDataSet& d) { Q_NotaEntradaInvoiceBeforePost(d); };
  // The posted line or the deletion is written and committed by itself.
  auto grava = [this](data::TDataSet&) {
    data::TQuery& l = *Q_NotaEntradaInvoice;
    try {
      data::EmPasso(Database1(), [&] { l.ApplyUpdates(); });
    } catch (...) {
      l.CancelUpdates();
      ReabreDaNota(l);
      throw;
    }
    l.CommitUpdates();
    RodapeInvoice();
  };
  q.AfterPost = grava;
  q.AfterDelete = grava;
}

void TF_Nota_Entrada_Detalhe_Novo::SpeedButton4Click(TObject*) {
  if (!SpeedButton4->Enabled()) return;
  GravaEEdita();
  ExigeSessaoLivre();
  if (!Q_NotaEntradaInvoice->Active()) ReabreDaNota(*Q_NotaEntradaInvoice);
  if (grdInvoice->CanFocus()) grdInvoice->SetFocus();
  Q_NotaEntradaInvoice->Append();
}

void TF_Nota_Entrada_Detalhe_Novo::SpeedButton6Click(TObject*) {
  data::TQuery& q = *Q_NotaEntradaInvoice;
  if (!SpeedButton6->Enabled() || !q.Active() || q.IsEmpty()) return;
  GravaEEdita();
  ExigeSessaoLivre();
  if (MessageDlg("Deseja excluir registro?", mtConfirmation, {mbYes, mbNo}) != mrYes) return;
  q.Delete();
}

void TF_Nota_Entrada_Detalhe_Novo::cxGrid1DBTableView1NUMERO_INVOICEPropertiesButtonClick(
    TObject*) {
  data::TQuery& q = *Q_NotaEntradaInvoice;
  if (!q.Active() || !viewInvoice->Editing) return;
  if (!F_PesquisaGlobal5) Application->CreateForm(F_PesquisaGlobal5);
  const rtl::Variant v = F_PesquisaGlobal5->Open(kSqlInvoices, 2, 3, 3, pgWordSearch, "");
  if (v.IsNull()) return;
  if (!q.Editing()) q.Edit();
  data::TQuery i(&Database1());
  i.SetSQLText(std::string(kSqlInvoices) + " WHERE V.ID_INVOICE = :I");
  i.ParamByName("I")->SetAsFloat(Num(v));
  i.Open();
  q.FieldByName("ID_INVOICE")->SetValue(v);
  q.FieldByName("CODIGO_EMPRESA")->SetValue(i.IsEmpty() ? rtl::Variant() : i.Fields()[0]->Value());
  q.FieldByName("NUMERO_INVOICE")->SetValue(i.IsEmpty() ? rtl::Variant() : i.Fields()[2]->Value());
  q.FieldByName("ID_ORDEM_VENDA")->SetValue(i.IsEmpty() ? rtl::Variant() : i.Fields()[3]->Value());
  q.FieldByName("DESCRICAO")->SetValue(i.IsEmpty() ? rtl::Variant() : i.Fields()[4]->Value());
}

void TF_Nota_Entrada_Detalhe_Novo::Q_NotaEntradaInvoiceAfterInsert(data::TDataSet& d) {
  d.FieldByName("SEQUENCIAL_NOTA_ENTRADA")->SetAsFloat(SequencialNota());
  d.FieldByName("ID_NOTA_ENTRADA_INVOICE")
      ->SetAsFloat(static_cast<double>(ProximoSequencial("ZELTA_MAT.SQ_NOTA_ENTRADA_INVOICE")));
}

void TF_Nota_Entrada_Detalhe_Novo::Q_NotaEntradaInvoiceBeforePost(data::TDataSet& d) {
  if (!TabInvoice->TabVisible()) return;
  const rtl::Variant outras = ValorConsulta(
      "SELECT COUNT(*) FROM ZELTA_MAT.NOTA_ENTRADA_INVOICE WHERE SEQUENCIAL_NOTA_ENTRADA = :N"
      " AND ID_INVOICE = :I AND ID_NOTA_ENTRADA_INVOICE <> :K",
      {{"N", rtl::Variant(SequencialNota())},
       {"I", rtl::Variant(Num(d.FieldByName("ID_INVOICE")->Value()))},
       {"K", rtl::Variant(Num(d.FieldByName("ID_NOTA_ENTRADA_INVOICE")->Value()))}});
  if (Num(outras) == 0) return;
  MessageDlg(
      "Operação não permitida ! Selecione uma invoice que não esteja relacionada para esta Nota "
      "de Entrada !",
      mtWarning, {mbOK});
  d.Cancel();
  rtl::Abort();
}

void TF_Nota_Entrada_Detalhe_Novo::RodapeInvoice() {
  if (!viewInvoice || viewInvoice->FooterSummaryItems().empty()) return;
  valor_total_invoice = rtl::Variant(Num(viewInvoice->FooterSummaryValue(0)));
  if (!TabInvoice->TabVisible() || PageControl1->ActivePage() != TabInvoice || !MainTable ||
      !MainTable->Active())
    return;
  // Sums of cents compared as cents: 1.000,00 over the lines is exactly the note's 1.000,00.
  const long long soma = std::llround(Num(valor_total_invoice) * 100);
  if (soma > 0 && soma > std::llround(Num(MainTable->FieldByName("VALOR_TOTAL")->Value()) * 100)) {
    MessageDlg("A soma das despesas por Invoice não pode ultrapassar o Valor Total da Nota! ",
               mtError, {mbOK});
    if (grdInvoice->CanFocus()) grdInvoice->SetFocus();
  }
}
