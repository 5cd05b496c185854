#include "billing/detail/U_FaturamentoRemessaFormacaoLote.h"

#include "billing/detail/ComponentesJanela.h"
#include "billing/detail/RemessaFormacaoLote.h"
#include "frame/DataModuleLibrary.h"
#include "frame/routines/Mensagens.h"
#include "frame/search/U_PesquisaGlobal5.h"
#include "frame/routines/U_ZELTA.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Vcl.h"

using namespace vcl;

namespace {

using janela::Cria;
using janela::Rotulo;
using janela::Erro;

std::string TextoDe(const data::TField* f) {
  return !f || f->IsNull() ? std::string() : f->AsString();
}

std::string Numero(double v) {
  return rtl::FormatFloat("0", v);
}

}  // namespace

TF_FaturamentoRemessaFormacaoLote::TF_FaturamentoRemessaFormacaoLote(TComponent* AOwner)
    : TF_Single_Form5(AOwner) {
  SetName("F_FaturamentoRemessaFormacaoLote");
  SetCaption("Remessa Formação Lote");
  SetClientWidth(900);
  SetClientHeight(520);
  Q_Itens = Own<data::TQuery>(this, "Q_Itens", "TQuery");
  Q_Itens->SetName("Q_Itens");
  Q_Itens->SetDatabase(&Database1());
  PreparaItensRemessaFormacaoLote(*Q_Itens);
  Q_Itens->BeforePost = [this](data::TDataSet& ds) { Q_ItensBeforePost(ds); };
  Q_Itens->BeforeInsert = [](data::TDataSet&) { rtl::Abort(); };
  Q_Itens->AfterOpen = [](data::TDataSet& ds) {
    for (const char* c : {"SALDO_REMESSA", "QTDE_EXPORTADA"})
      ds.FieldByName(c)->SetDisplayFormat(",0.000");
  };
  DS_Itens = Own<data::TDataSource>(this, "DS_Itens", "TDataSource");
  DS_Itens->SetDataSet(Q_Itens);

  auto* topo = Cria<TPanel>(this, this, "pnlDados");
  topo->SetAlign(alTop);
  topo->SetHeight(140);
  topo->SetCaption("");
  Rotulo(this, topo, "lblRomaneioTitulo", "Romaneio", 12, 14, 90);
  lblRomaneio = Rotulo(this, topo, "lblRomaneio", "", 110, 14, 120);
  Rotulo(this, topo, "lblPedido", "Pedido", 12, 46, 90);
  edtPedido = Cria<TEdit>(this, topo, "edtPedido");
  edtPedido->SetBounds(110, 42, 110, 24);
  btnPedido = Cria<TSpeedButton>(this, topo, "btnPedido");
  btnPedido->SetCaption("...");
  btnPedido->SetBounds(222, 42, 26, 24);
  lblCliente = Rotulo(this, topo, "lblCliente", "", 256, 46, 400);
  Rotulo(this, topo, "lblNFeLote", "NFe Lote", 12, 78, 90);
  edtNFeLote = Cria<TEdit>(this, topo, "edtNFeLote");
  edtNFeLote->SetBounds(110, 74, 110, 24);
  btnNFeLote = Cria<TSpeedButton>(this, topo, "btnNFeLote");
  btnNFeLote->SetCaption("...");
  btnNFeLote->SetBounds(222, 74, 26, 24);
  lblDestinatario = Rotulo(this, topo, "lblDestinatario", "", 256, 78, 400);
  Rotulo(this, topo, "lblNumeroRE", "Número RE", 12, 110, 90);
  edtNumeroRE = Cria<TEdit>(this, topo, "edtNumeroRE");
  edtNumeroRE->SetBounds(110, 106, 240, 24);
  edtNumeroRE->SetMaxLength(30);
  for (TSpeedButton* b : {btnPedido, btnNFeLote}) {
    b->SetHint("Pesquisar (F3)");
    b->SetShowHint(true);
  }
  edtPedido->OnExit = [this](TObject* s) { edtPedidoExit(s); };
  btnPedido->OnClick = [this](TObject* s) { btnPedidoClick(s); };
  edtNFeLote->OnEnter = [this](TObject* s) { edtNFeLoteEnter(s); };
  edtNFeLote->OnExit = [this](TObject* s) { edtNFeLoteExit(s); };
  btnNFeLote->OnClick = [this](TObject* s) { btnNFeLoteClick(s); };
  edtNumeroRE->OnExit = [this](TObject* s) { edtNumeroREExit(s); };
  auto f3 = [](TSpeedButton* b) {
    return [b](TObject*, std::uint16_t& Key, TShiftState) {
      if (Key == VK_F3) b->Click();
    };
  };
  edtPedido->OnKeyDown = f3(btnPedido);
  edtNFeLote->OnKeyDown = f3(btnNFeLote);

  auto* rodape = Cria<TPanel>(this, this, "pnlBotoes");
  rodape->SetAlign(alBottom);
  rodape->SetHeight(44);
  rodape->SetCaption("");
  B_Confirmar = Cria<TButton>(this, rodape, "B_Confirmar");
  B_Confirmar->SetCaption("&Ok");
  B_Confirmar->SetHint("Confirmar Remessa Formação Lote");
  B_Confirmar->SetShowHint(true);
  B_Confirmar->SetBounds(660, 8, 110, 28);
  B_Confirmar->OnClick = [this](TObject* s) { B_ConfirmarClick(s); };
  B_Cancelar = Cria<TButton>(this, rodape, "B_Cancelar");
  B_Cancelar->SetCaption("&Cancelar");
  B_Cancelar->SetBounds(776, 8, 110, 28);
  B_Cancelar->OnClick = [this](TObject*) { Close(); };

  grdItens = Cria<TcxGrid>(this, this, "grdItens");
  grdItens->SetAlign(alClient);
  grdItensView = new TcxGridDBTableView(this);
  grdItensView->SetName("grdItensView");
  grdItens->SetActiveView(grdItensView);
  TcxGridDBTableView* v = grdItensView;
  v->SetDataSource(DS_Itens);
  auto coluna = [v](const char* campo, const char* titulo, int largura, bool edita) {
    TcxGridDBColumn* c = v->CreateColumn();
    c->SetName(std::string("col") + campo);
    c->FieldName = campo;
    c->Caption = titulo;
    c->Width = largura;
    c->Editing = edita;
    return c;
  };
  coluna("CODIGO_PRODUTO", "Produto", 80, false);
  coluna("DESCRICAO_PRODUTO", "Descrição", 280, false);
  coluna("UNIDADE_MEDIDA", "Unidade", 70, false);
  coluna("SALDO_REMESSA", "Qtde Lote", 110, false)->Alignment = taRightJustify;
  coluna("QTDE_EXPORTADA", "Qtde Exportada", 120, true)->Alignment = taRightJustify;
  coluna("NUMERO_RE", "Número RE", 200, true);

  // Created last, so it lies over everything while the invoice's items are read.
  pnlAguarde = Cria<TPanel>(this, this, "pnlAguarde");
  pnlAguarde->SetCaption("Por favor aguarde... Localizando os dados da NFe Lote Informada");
  TFont fonte = pnlAguarde->Font();
  fonte.Size = 12;
  fonte.Style = fsBold;
  pnlAguarde->SetFont(fonte);
  pnlAguarde->SetColor(clBtnFace);
  pnlAguarde->SetVisible(false);
}

double TF_FaturamentoRemessaFormacaoLote::Valor(TEdit* e) const {
  return rtl::StrToFloatDef(rtl::Trim(e->Text()), 0);
}

void TF_FaturamentoRemessaFormacaoLote::FormShow(TObject* Sender) {
  TF_Single_Form5::FormShow(Sender);
  lblRomaneio->SetCaption(Numero(FSequencialRomaneio));
  FIDNotaFiscalOld = FIDNotaFiscal = FNumeroNFe = FNumeroNFeOld = 0;
  edtPedido->SetText("0");
  edtNFeLote->SetText("0");
  lblCliente->SetCaption("");
  lblDestinatario->SetCaption("");
  edtNumeroRE->SetText("");
  edtNumeroRE->SetEnabled(false);
  data::TQuery q(&Database1());
  q.SetSQLText(SqlPedidosExportacaoLote());
  q.ParamByName("SEQUENCIAL_ROMANEIO")->SetAsFloat(FSequencialRomaneio);
  q.Open();
  if (q.RecordCount() == 1) {
    edtPedido->SetText(q.Fields()[0]->AsString());
    edtPedidoExit(nullptr);
  }
}

void TF_FaturamentoRemessaFormacaoLote::edtPedidoExit(TObject*) {
  FSequencialPedido = Valor(edtPedido);
  auto semPedido = [this] {
    FSequencialPedidoOLD = 0;
    edtNFeLote->SetText("0");
    edtNFeLoteExit(nullptr);
  };
  if (FSequencialPedido <= 0) {
    lblCliente->SetCaption("");
    semPedido();
    return;
  }
  data::TQuery q(&Database1());
  q.SetSQLText("SELECT X.* FROM (" + SqlPedidosExportacaoLote() +
               ") X WHERE X.\"Pedido\" = :PEDIDO");
  q.ParamByName("SEQUENCIAL_ROMANEIO")->SetAsFloat(FSequencialRomaneio);
  q.ParamByName("PEDIDO")->SetAsFloat(FSequencialPedido);
  q.Open();
  if (q.IsEmpty()) {
    lblCliente->SetCaption("");
    semPedido();
    Erro("Atenção! Pedido não localizado. Por favor verifique! ");
  }
  lblCliente->SetCaption(TextoDe(q.Fields()[1]));
  if (FSequencialPedido != FSequencialPedidoOLD) {
    // Another order: its invoice and items are chosen again.
    edtNFeLote->SetText("0");
    FIDNotaFiscal = 0;
    edtNFeLoteExit(nullptr);
  }
  FSequencialPedidoOLD = FSequencialPedido;
}

void TF_FaturamentoRemessaFormacaoLote::btnPedidoClick(TObject*) {
  data::TParams params;
  params.CreateParam(data::ftFloat, "SEQUENCIAL_ROMANEIO")->SetAsFloat(FSequencialRomaneio);
  if (!F_PesquisaGlobal5) Application->CreateForm(F_PesquisaGlobal5);
  rtl::Variant v = F_PesquisaGlobal5->Open(SqlPedidosExportacaoLote(), params, 1, 1, 1,
                                           pgWordSearch, "");
  if (v.IsNull()) return;
  edtPedido->SetText(v.AsString());
  edtPedidoExit(nullptr);
}

void TF_FaturamentoRemessaFormacaoLote::edtNFeLoteEnter(TObject*) {
  FNumeroNFeOld = Valor(edtNFeLote);
}

void TF_FaturamentoRemessaFormacaoLote::edtNFeLoteExit(TObject*) {
  FNumeroNFe = Valor(edtNFeLote);
  if (FIDNotaFiscalOld == FIDNotaFiscal && FNumeroNFe == FNumeroNFeOld) return;
  if (FIDNotaFiscal <= 0 && FNumeroNFe <= 0) {
    edtNFeLote->SetText("0");
    lblDestinatario->SetCaption("");
    FIDNotaFiscalOld = FIDNotaFiscal;
    FNumeroNFeOld = FNumeroNFe;
    Q_Itens->Close();
    edtNumeroRE->SetEnabled(false);
    return;
  }
  Q_Itens->Close();
  Q_Itens->ParamByName("SEQUENCIAL_PEDIDO")->SetAsFloat(FSequencialPedido);
  Q_Itens->ParamByName("ID_NOTA_FISCAL")->SetAsFloat(FIDNotaFiscal);
  Q_Itens->ParamByName("NUMERO_NFE")->SetAsFloat(FNumeroNFe);
  Q_Itens->ParamByName("NUMERO_RE")->SetAsString(rtl::Trim(edtNumeroRE->Text()));
  pnlAguarde->SetBounds(0, 0, ClientWidth(), ClientHeight());
  pnlAguarde->SetVisible(true);
  Application->ProcessMessages();
  try {
    Q_Itens->Open();
  } catch (...) {
    pnlAguarde->SetVisible(false);
    throw;
  }
  pnlAguarde->SetVisible(false);
  edtNumeroRE->SetEnabled(!Q_Itens->IsEmpty());
  if (Q_Itens->IsEmpty())
    Erro("Atenção! NFe Lote não localizada ou não possuem Qtde a Serem Exportada. Por favor "
         "verifique! ");
  lblDestinatario->SetCaption(TextoDe(Q_Itens->FieldByName("NOME_DEST")));
  // The key stays in FIDNotaFiscal; the edit shows the document number the clerk knows.
  FIDNotaFiscal = FIDNotaFiscalOld = Q_Itens->FieldByName("ID_NOTA_FISCAL")->AsFloat();
  FNumeroNFe = FNumeroNFeOld = Q_Itens->FieldByName("NUMERO_DOCUMENTO")->AsFloat();
  edtNFeLote->SetText(Numero(FNumeroNFe));
}

void TF_FaturamentoRemessaFormacaoLote::btnNFeLoteClick(TObject*) {
  if (Valor(edtPedido) <= 0) {
    if (edtPedido->CanFocus()) edtPedido->SetFocus();
    Erro("Atenção! É necessário informa o Pedido. Por favor verifique! ");
  }
  data::TParams params;
  params.CreateParam(data::ftFloat, "SEQUENCIAL_PEDIDO")->SetAsFloat(Valor(edtPedido));
  if (!F_PesquisaGlobal5) Application->CreateForm(F_PesquisaGlobal5);
  rtl::Variant v =
      F_PesquisaGlobal5->Open(SqlPesquisaNFeLote(), params, 1, 1, 1, pgWordSearch, "");
  if (v.IsNull()) return;
  FIDNotaFiscal = v.AsFloat();
  FIDNotaFiscalOld = FNumeroNFe = FNumeroNFeOld = 0;
  edtNFeLote->SetText("0");
  edtNFeLoteExit(nullptr);
}

void TF_FaturamentoRemessaFormacaoLote::edtNumeroREExit(TObject*) {
  const std::string re = rtl::Trim(edtNumeroRE->Text());
  if (re.empty() || !Q_Itens->Active()) return;
  data::TQuery& q = *Q_Itens;
  if (q.State() != data::dsBrowse) q.Post();
  for (q.First(); !q.Eof(); q.Next())
    if (rtl::Trim(TextoDe(q.FieldByName("NUMERO_RE"))).empty()) {
      q.Edit();
      q.FieldByName("NUMERO_RE")->SetAsString(re);
      q.Post();
    }
  q.First();
}

void TF_FaturamentoRemessaFormacaoLote::Q_ItensBeforePost(data::TDataSet& ds) {
  auto recusa = [&ds](const char* texto) {
    ds.Cancel();
    Erro(texto);
  };
  if (ds.FieldByName("QTDE_EXPORTADA")->AsFloat() > ds.FieldByName("SALDO_REMESSA")->AsFloat())
    recusa("Atenção! A Qtde Exportada deve ser menor ou igual a Qtde Lote. Por favor verifique! ");
  if (rtl::Trim(TextoDe(ds.FieldByName("NUMERO_RE"))).empty())
    recusa("Atenção! É obrigatório informar o Número RE. Por favor verifique! ");
}

void TF_FaturamentoRemessaFormacaoLote::B_ConfirmarClick(TObject*) {
  auto falta = [](TWinControl* foco, const char* texto) {
    if (foco->CanFocus()) foco->SetFocus();
    Erro(texto);
  };
  if (Valor(edtPedido) <= 0) falta(edtPedido, "É obrigatório informar o Pedido.");
  if (Valor(edtNFeLote) <= 0) falta(edtNFeLote, "É obrigatório informar a NFe Lote.");
  if (rtl::Trim(edtNumeroRE->Text()).empty())
    falta(edtNumeroRE, "É obrigatório informar o Número RE.");
  if (!Q_Itens->Active() || Q_Itens->IsEmpty())
    falta(edtNumeroRE, "Não existem itens para serem incluídos.");
  data::TQuery& q = *Q_Itens;
  if (q.State() != data::dsBrowse) q.Post();
  std::vector<TVinculoRemessa> vinculos;
  for (q.First(); !q.Eof(); q.Next())
    vinculos.push_back({q.FieldByName("SEQUENCIAL_ITEM_PEDIDO")->AsInteger(),
                        q.FieldByName("CODIGO_MATERIAL")->AsFloat(),
                        q.FieldByName("QTDE_EXPORTADA")->AsFloat(),
                        rtl::Trim(TextoDe(q.FieldByName("NUMERO_RE"))),
                        q.FieldByName("SEQUENCIAL_NOTA_SAIDA")->AsInteger()});
  try {
    GravaRemessaFormacaoLote(Database1(), vinculos);
  } catch (const rtl::EAbort&) {
    throw;
  } catch (const std::exception& e) {
    MostraMensagemEmDialogo(
        {tmErro, "", std::string("Falha ao inserir a Remessa Formação Lote. Erro: ") + e.what()});
    return;
  }
  Close();
}
