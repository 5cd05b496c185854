#include "edoc/manager/U_eDocCancelamento.h"

#include "edoc/manager/U_eDoc.h"
#include "frame/forms/ControlesJanela.h"
#include "frame/DataModuleLibrary.h"
#include "frame/search/U_PesquisaGlobal5.h"
#include "frame/routines/U_ZELTA.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Dialogs.h"

using namespace vcl;

namespace {

TCriaTransferenciaExpedicao& CriaTransferencia() {
  static TCriaTransferenciaExpedicao cria;
  return cria;
}

constexpr const char* kRestaramItens =
    "Não é possível prosseguir com o Cancelamento porque restaram itens da expedição pra serem "
    "transferidos para o Pedido de Destino! Por favor, clique novamente em \"Transferência "
    "Expedição\"";

double Numero(const std::string& texto) {
  return rtl::StrToFloatDef(rtl::Trim(texto), 0);
}

TPanel* Painel(TForm* dono, const char* nome, int y, int altura) {
  auto* p = new TPanel(dono);
  p->SetName(nome);
  p->SetParent(dono);
  p->SetBevelOuter(bvNone);
  p->SetBounds(0, y, 520, altura);
  p->SetCaption("");
  return p;
}

TSpeedButton* BotaoPesquisa(TForm* dono, TWinControl* pai, const char* nome, int x, int y) {
  auto* b = new TSpeedButton(dono);
  b->SetName(nome);
  b->SetParent(pai);
  b->SetCaption("...");
  b->SetBounds(x, y, 24, 22);
  return b;
}

// The counts of the destination order's check: rows found, its load shipped, labels on the
// other orders of the load and on its own items.
struct TDadosPedidoDestino {
  int total = 0, expedido = 0, expedidoPedido = 0, expedidoPedidoAtual = 0;
};

TDadosPedidoDestino DadosPedidoDestino(double destino, double empresa) {
  data::TQuery q(&Database1());
  q.SetSQLText(
      "SELECT COUNT(*) TOTAL, MAX(NVL(R.EXPEDIDO,0)) EXPEDIDO,\n"
      "       MAX((SELECT COUNT(*) FROM ZELTA_VEN.PEDIDO P2, ZELTA_VEN.ITEM_PEDIDO I2,\n"
      "                                 ZELTA_VEN.ITEM_PEDIDO_LOTE L2\n"
      "             WHERE P2.SEQUENCIAL_ROMANEIO = P.SEQUENCIAL_ROMANEIO\n"
      "               AND P2.SEQUENCIAL_PEDIDO <> P.SEQUENCIAL_PEDIDO\n"
      "               AND I2.SEQUENCIAL_PEDIDO = P2.SEQUENCIAL_PEDIDO\n"
      "               AND L2.SEQUENCIAL_ITEM_PEDIDO = I2.SEQUENCIAL_ITEM_PEDIDO)) EXPEDIDO_PEDIDO,\n"
      "       MAX((SELECT COUNT(*) FROM ZELTA_VEN.ITEM_PEDIDO I3, ZELTA_VEN.ITEM_PEDIDO_LOTE L3\n"
      "             WHERE I3.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO\n"
      "               AND L3.SEQUENCIAL_ITEM_PEDIDO = I3.SEQUENCIAL_ITEM_PEDIDO))\n"
      "           EXPEDIDO_PEDIDO_ATUAL\n"
      "  FROM ZELTA_VEN.PEDIDO P\n"
      "  JOIN ZELTA_VEN.ROMANEIO R ON R.SEQUENCIAL_ROMANEIO = P.SEQUENCIAL_ROMANEIO\n"
      " WHERE P.SEQUENCIAL_PEDIDO = :PEDIDO AND P.SITUACAO = 'A'\n"
      "   AND P.CODIGO_EMPRESA = :EMPRESA");
  q.ParamByName("PEDIDO")->SetAsFloat(destino);
  q.ParamByName("EMPRESA")->SetAsFloat(empresa);
  q.Open();
  TDadosPedidoDestino d;
  d.total = static_cast<int>(q.FieldByName("TOTAL")->AsInteger());
  d.expedido = static_cast<int>(q.FieldByName("EXPEDIDO")->AsInteger());
  d.expedidoPedido = static_cast<int>(q.FieldByName("EXPEDIDO_PEDIDO")->AsInteger());
  d.expedidoPedidoAtual = static_cast<int>(q.FieldByName("EXPEDIDO_PEDIDO_ATUAL")->AsInteger());
  return d;
}

}  // namespace

void DefineTransferenciaExpedicao(TCriaTransferenciaExpedicao cria) {
  CriaTransferencia() = std::move(cria);
}

TF_eDocCancelamento::TF_eDocCancelamento(TComponent* AOwner)
    : TF_Single_Form5(AOwner), janela_(dynamic_cast<TF_eDoc*>(AOwner)) {
  if (!janela_) janela_ = F_eDoc;
  SetName("F_eDocCancelamento");
  SetCaption("Cancelamento");
  SetBorderStyle(bsSingle);
  SetClientWidth(520);
  SetClientHeight(430);
  B_OK = NovoBotaoFerramenta(this, ToolBar1, "B_OK", "&OK", "Confirma os dados");
  B_OK->OnClick = [this](TObject* s) { B_OKClick(s); };
  B_OK->SetLeft(0);  // before "&Sair"
  B_Sair->SetHint("Fecha a tela");

  lblJustificativa = controles::Rotulo(this, this, "Justificativa", 12, 48, 120);
  MemoJustificativaCancelamento = new TMemo(this);
  MemoJustificativaCancelamento->SetName("MemoJustificativaCancelamento");
  MemoJustificativaCancelamento->SetParent(this);
  MemoJustificativaCancelamento->SetBounds(12, 66, 496, 70);
  MemoJustificativaCancelamento->SetMaxLength(255);

  pnlMotivo = Painel(this, "pnlMotivo", 140, 44);
  controles::Rotulo(this, pnlMotivo, "Motivo", 12, 2, 120);
  rbDesistenciaVenda = new TRadioButton(this);
  rbDesistenciaVenda->SetName("rbDesistenciaVenda");
  rbDesistenciaVenda->SetParent(pnlMotivo);
  rbDesistenciaVenda->SetCaption("Desistência da Venda");
  rbDesistenciaVenda->SetBounds(12, 20, 170, 20);
  rbDesistenciaVenda->SetChecked(true);
  rbDesistenciaVenda->OnClick = [this](TObject* s) { rbDesistenciaVendaClick(s); };
  rbNovoFaturamento = new TRadioButton(this);
  rbNovoFaturamento->SetName("rbNovoFaturamento");
  rbNovoFaturamento->SetParent(pnlMotivo);
  rbNovoFaturamento->SetCaption("Novo Faturamento");
  rbNovoFaturamento->SetBounds(200, 20, 170, 20);
  rbNovoFaturamento->OnClick = [this](TObject* s) { rbNovoFaturamentoClick(s); };

  pnlRecepcao = Painel(this, "pnlRecepcao", 186, 44);
  controles::Rotulo(this, pnlRecepcao, "Recepção Física", 12, 2, 150);
  edtRecepcaoFisica = controles::Campo(this, pnlRecepcao, "edtRecepcaoFisica", 12, 20, 120);
  edtRecepcaoFisica->OnExit = [this](TObject* s) { edtRecepcaoFisicaExit(s); };
  edtRecepcaoFisica->OnKeyDown = [this](TObject*, Word& k, TShiftState) {
    if (k == VK_F3 && btnPesquisaRecepcao->Enabled()) btnPesquisaRecepcaoClick(nullptr);
  };
  btnPesquisaRecepcao = BotaoPesquisa(this, pnlRecepcao, "btnPesquisaRecepcao", 136, 20);
  btnPesquisaRecepcao->OnClick = [this](TObject* s) { btnPesquisaRecepcaoClick(s); };

  pnlPedidoDestino = Painel(this, "pnlPedidoDestino", 232, 44);
  controles::Rotulo(this, pnlPedidoDestino, "Pedido Destino", 12, 2, 150);
  edtPedidoDestino = controles::Campo(this, pnlPedidoDestino, "edtPedidoDestino", 12, 20, 120);
  edtPedidoDestino->OnExit = [this](TObject* s) { edtPedidoDestinoExit(s); };
  edtPedidoDestino->OnKeyDown = [this](TObject*, Word& k, TShiftState) {
    if (k == VK_F3 && btnPesquisaPedidoDestino->Enabled()) btnPesquisaPedidoDestinoClick(nullptr);
  };
  btnPesquisaPedidoDestino =
      BotaoPesquisa(this, pnlPedidoDestino, "btnPesquisaPedidoDestino", 136, 20);
  btnPesquisaPedidoDestino->OnClick = [this](TObject* s) { btnPesquisaPedidoDestinoClick(s); };
  btnTransferirExpedicao = new TButton(this);
  btnTransferirExpedicao->SetName("btnTransferirExpedicao");
  btnTransferirExpedicao->SetParent(pnlPedidoDestino);
  btnTransferirExpedicao->SetCaption("Transferir Expedição");
  btnTransferirExpedicao->SetHint("Transferir Expedição do Pedido Origem para o Pedido Destino");
  btnTransferirExpedicao->SetShowHint(true);
  btnTransferirExpedicao->SetBounds(172, 18, 150, 25);
  btnTransferirExpedicao->OnClick = [this](TObject* s) { btnTransferirExpedicaoClick(s); };

  pnlTransferencia = Painel(this, "pnlTransferencia", 278, 26);
  chkTransferencia = new TCheckBox(this);
  chkTransferencia->SetName("chkTransferencia");
  chkTransferencia->SetParent(pnlTransferencia);
  chkTransferencia->SetCaption("Realizou Transferência dos Produtos Expedidos");
  chkTransferencia->SetBounds(12, 3, 320, 20);
  chkTransferencia->SetEnabled(false);  // read-only: the transfer window sets it

  pnlGrade = Painel(this, "pnlGrade", 304, 126);
  GroupDocumentos = new TGroupBox(this);
  GroupDocumentos->SetName("GroupDocumentos");
  GroupDocumentos->SetParent(pnlGrade);
  GroupDocumentos->SetCaption(" Documentos com Leitor ");
  GroupDocumentos->SetBounds(8, 0, 504, 122);
  DS_NFeSelecionada = Own<data::TDataSource>(this, "DS_NFeSelecionada", "TDataSource");
  grdDocumentos = new TDBGrid(this);
  grdDocumentos->SetName("grdDocumentos");
  grdDocumentos->SetParent(GroupDocumentos);
  grdDocumentos->SetBounds(8, 18, 488, 96);
  grdDocumentos->SetOptions(grdDocumentos->Options() | dgMultiSelect);
  grdDocumentos->SetDataSource(DS_NFeSelecionada);
  struct Coluna {
    const char* campo;
    const char* titulo;
    int largura;
    bool leitura;
  };
  for (const Coluna& c : {Coluna{"NUMERO_DOCUMENTO", "Documento", 80, true},
                          Coluna{"ID_RECEPCAO_PRODUTO", "Recepção Física", 110, false},
                          Coluna{"SEQUENCIAL_PEDIDO_DESTINO", "Pedido Destino", 110, false},
                          Coluna{"FINALIZADA_TRANFERENCIA_PEDIDO", "Transferência Expedição", 165,
                                 true},
                          Coluna{"BOTAO_TRANFERENCIA_PEDIDO", " ", 80, true}}) {
    TColumn* col = grdDocumentos->AddColumn(c.campo, c.titulo, c.largura);
    col->ReadOnly = c.leitura;
  }
  grdDocumentos->Columns(3)->CheckBox = true;
  grdDocumentos->ColumnsChanged();
  grdDocumentos->OnCellClick = [this](TColumn* c) {
    if (c && c->FieldName == "BOTAO_TRANFERENCIA_PEDIDO") transferirLinha();
  };
  grdDocumentos->OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) {
    grdDocumentosKeyDown(s, k, sh);
  };

  OnCloseQuery = [this](TObject* s, bool& can) { FormCloseQuery(s, can); };
}

data::TQuery* TF_eDocCancelamento::selecao() const {
  return janela_ ? janela_->Q_NFeSelecionada : nullptr;
}

double TF_eDocCancelamento::numeroLinha(const char* campo) const {
  data::TQuery* q = selecao();
  if (!q || !q->Active() || q->IsEmpty()) return 0;
  data::TField* f = q->FindField(campo);
  return f && !f->IsNull() ? f->AsFloat() : 0;
}

double TF_eDocCancelamento::origemAtual() const {
  return numeroLinha("SEQUENCIAL_PEDIDO");
}

void TF_eDocCancelamento::validaReimpressao(const std::string&) {}

// ------------------------------------------------------------------ opening

void TF_eDocCancelamento::FormShow(TObject* Sender) {
  TF_Single_Form5::FormShow(Sender);
  oldPedido = 0;
  newPedido = 0;
  edtRecepcaoFisica->SetText("");
  edtPedidoDestino->SetText("");
  chkTransferencia->SetChecked(false);
  verificaPedidoItensLeitor();
  limpaDocumentosComLeitor();
  configuraTelaCancelamento();
  habilitaCamposMotivo();
  if (data::TQuery* q = selecao(); q && q->Active()) {
    q->SetFilter("QTD_ITENS_LEITOR >= 1");
    q->SetFiltered(true);
    q->First();
  }
  DS_NFeSelecionada->SetDataSet(selecao());
  if (data::TQuery* q = selecao(); q && q->Active())
    if (data::TField* f = q->FindField("BOTAO_TRANFERENCIA_PEDIDO"))
      f->OnGetText = [](data::TField&, std::string& texto, bool) { texto = "Transferir"; };
  habilitaTransferencia();
  if (MemoJustificativaCancelamento->CanFocus()) MemoJustificativaCancelamento->SetFocus();
}

void TF_eDocCancelamento::verificaPedidoItensLeitor() {
  vExistePedidoItensLeitor = false;
  data::TQuery* q = selecao();
  if (!q || !q->Active()) return;
  for (q->First(); !q->Eof(); q->Next())
    if (q->FieldByName("QTD_ITENS_LEITOR")->AsInteger() > 0) {
      vExistePedidoItensLeitor = true;
      break;
    }
}

void TF_eDocCancelamento::limpaDocumentosComLeitor() {
  vQtdNfeSelecComLeitor = 0;
  data::TQuery* q = selecao();
  if (!q || !q->Active()) return;
  for (q->First(); !q->Eof(); q->Next()) {
    q->Edit();
    q->FieldByName("ID_RECEPCAO_PRODUTO")->Clear();
    q->FieldByName("SEQUENCIAL_PEDIDO_DESTINO")->Clear();
    q->Post();
    if (q->FieldByName("QTD_ITENS_LEITOR")->AsInteger() > 0) ++vQtdNfeSelecComLeitor;
  }
  q->First();
}

void TF_eDocCancelamento::configuraTelaCancelamento() {
  data::TQuery* q = selecao();
  if (!q || !q->Active()) {
    for (TPanel* p : {pnlMotivo, pnlRecepcao, pnlPedidoDestino, pnlGrade}) p->SetVisible(false);
    vVariosDocumentosComLeitor = false;
    return;
  }
  q->First();
  {
    data::TQuery p(&Database1());
    p.SetSQLText(
        "SELECT NVL(EXIGE_RECEPCAO_CANCELAMENTO,0) EXIGE, NVL(REALIZA_RECEPCAO_AUTO,0) AUTO\n"
        "  FROM ZELTA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :EMPRESA");
    p.ParamByName("EMPRESA")->SetAsFloat(numeroLinha("CODIGO_EMPRESA"));
    p.Open();
    vExigeRecepcaoFisicaDesistencia = !p.IsEmpty() && p.FieldByName("EXIGE")->AsInteger() == 1;
    vRecepcaoAutomatica = !p.IsEmpty() && p.FieldByName("AUTO")->AsInteger() == 1;
  }
  vNotaFaturamento = janela_ && janela_->TabSheetRomaneio->TabVisible();
  const bool E = vExigeRecepcaoFisicaDesistencia, X = vExistePedidoItensLeitor;
  const int Q = vQtdNfeSelecComLeitor;
  pnlMotivo->SetVisible(X);
  pnlRecepcao->SetVisible(E && X && Q == 1);
  pnlRecepcao->SetEnabled(E && X && Q == 1);
  edtRecepcaoFisica->SetEnabled(E && X && Q == 1);
  btnPesquisaRecepcao->SetEnabled(edtRecepcaoFisica->Enabled());
  pnlPedidoDestino->SetVisible(X && Q == 1);
  pnlGrade->SetVisible(E && Q > 1);
  vVariosDocumentosComLeitor = pnlGrade->Visible();
  if (!vNotaFaturamento)
    for (TPanel* p : {pnlMotivo, pnlRecepcao, pnlPedidoDestino, pnlGrade}) p->SetVisible(false);
}

void TF_eDocCancelamento::habilitaCamposMotivo() {
  edtRecepcaoFisica->SetEnabled(false);
  edtPedidoDestino->SetEnabled(false);
  btnPesquisaRecepcao->SetEnabled(false);
  btnPesquisaPedidoDestino->SetEnabled(false);
  if (!vNotaFaturamento || !vExistePedidoItensLeitor) return;
  const bool E = vExigeRecepcaoFisicaDesistencia;
  const int Q = vQtdNfeSelecComLeitor;
  const bool desistencia = rbDesistenciaVenda->Checked();
  const bool novo = rbNovoFaturamento->Checked();
  if (Q == 1) {
    if (desistencia) {
      if (!edtPedidoDestino->Text().empty()) {
        edtPedidoDestino->SetText("");
        chkTransferencia->SetChecked(false);
      }
      pnlRecepcao->SetVisible(true);
      const bool habilita = E && pnlRecepcao->Visible();
      edtRecepcaoFisica->SetEnabled(habilita);
      btnPesquisaRecepcao->SetEnabled(habilita);
    } else if (novo) {
      if (!edtRecepcaoFisica->Text().empty()) edtRecepcaoFisica->SetText("");
      edtPedidoDestino->SetEnabled(true);
      btnPesquisaPedidoDestino->SetEnabled(true);
    }
    return;
  }
  if (desistencia)
    pnlGrade->SetVisible(E ? Q > 1 : vRecepcaoAutomatica && Q > 1);
  else if (novo)
    pnlGrade->SetVisible(Q > 1);
  else
    pnlGrade->SetVisible(false);
  grdDocumentos->Columns(1)->Visible = desistencia;
  grdDocumentos->Columns(1)->ReadOnly = vRecepcaoAutomatica;
  grdDocumentos->Columns(2)->Visible = novo;
  if (vRecepcaoAutomatica)
    pnlGrade->SetVisible(GroupDocumentos->Visible());
  else if (!E)
    pnlGrade->SetVisible(novo);
  grdDocumentos->ColumnsChanged();
  vVariosDocumentosComLeitor = pnlGrade->Visible();
}

void TF_eDocCancelamento::habilitaTransferencia() {
  const bool novo = rbNovoFaturamento->Checked();
  const bool grade = pnlGrade->Visible();
  btnTransferirExpedicao->SetVisible(!grade && novo);
  pnlTransferencia->SetVisible(!grade && novo && vNotaFaturamento && vExistePedidoItensLeitor);
  grdDocumentos->Columns(3)->Visible = grade && novo;
  grdDocumentos->Columns(4)->Visible = grade && novo;
  grdDocumentos->ColumnsChanged();
  arrumaPaineis();
}

void TF_eDocCancelamento::arrumaPaineis() {
  // The shown panels one under the other, the dialog no taller than they are.
  int y = 140;
  for (TPanel* p : {pnlMotivo, pnlRecepcao, pnlPedidoDestino, pnlTransferencia, pnlGrade})
    if (p->Visible()) {
      p->SetTop(y);
      y += p->Height();
    }
  SetClientHeight(y + 8);
}

// ------------------------------------------------------------------ reasons

void TF_eDocCancelamento::rbNovoFaturamentoClick(TObject*) {
  habilitaCamposMotivo();
  habilitaTransferencia();
}

void TF_eDocCancelamento::rbDesistenciaVendaClick(TObject*) {
  if (!desfazTransferencias()) {
    rbNovoFaturamento->SetChecked(true);
    rtl::Abort();
  }
  habilitaCamposMotivo();
  habilitaTransferencia();
}

// ------------------------------------------------------------------ checks

void TF_eDocCancelamento::validaJustificativa(const std::string& justificativa) {
  if (rtl::Length(justificativa) < 15) {
    MessageDlg("A justificativa deve conter mais de 15 caracteres!", mtError, {mbOK});
    rtl::Abort();
  }
}

void TF_eDocCancelamento::ValidarRecepcaoFisica() {
  const std::string texto = rtl::Trim(edtRecepcaoFisica->Text());
  const double recepcao = !modoGrade() && !texto.empty() ? rtl::StrToFloat(texto)
                                                          : numeroLinha("ID_RECEPCAO_PRODUTO");
  if (recepcao == 0) return;
  data::TQuery q(&Database1());
  q.SetSQLText(
      "SELECT COUNT(*) QTDE FROM ZELTA_VEN.RECEPCAO_PRODUTO R\n"
      " WHERE R.ID_RECEPCAO_PRODUTO = :RECEPCAO AND R.TIPO_RECEPCAO = 'N'\n"
      "   AND R.DATA_ENCERRAMENTO IS NOT NULL AND R.CODIGO_EMPRESA = :EMPRESA\n"
      "   AND EXISTS (SELECT 1 FROM ZELTA_VEN.ITEM_RECEPCAO_PRODUTO I\n"
      "                WHERE I.ID_RECEPCAO_PRODUTO = R.ID_RECEPCAO_PRODUTO)\n"
      "   AND R.SEQUENCIAL_NOTA_SAIDA = :NOTA\n"
      "   AND EXISTS (SELECT 1 FROM ZELTA_MAT.NOTA_SAIDA NS, ZELTA_VEN.ITEM_PEDIDO IP\n"
      "                WHERE NS.SEQUENCIAL_NOTA_SAIDA = R.SEQUENCIAL_NOTA_SAIDA\n"
      "                  AND IP.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO\n"
      "                  AND IP.MODO_EMBARQUE = 'L')");
  q.ParamByName("RECEPCAO")->SetAsFloat(recepcao);
  q.ParamByName("EMPRESA")->SetAsFloat(numeroLinha("CODIGO_EMPRESA"));
  q.ParamByName("NOTA")->SetAsFloat(numeroLinha("SEQUENCIAL_NOTA"));
  q.Open();
  if (q.FieldByName("QTDE")->AsInteger() > 0) return;
  const std::string texto2 =
      "não será possível cancelar a Nota porque a Recepção Física informada não foi Encerrado! "
      "Por favor, verifique!";
  if (modoGrade())
    MessageDlg("Documento Nº " + selecao()->FieldByName("NUMERO_DOCUMENTO")->AsString() + ", " +
                   texto2,
               mtWarning, {mbOK});
  else
    MessageDlg(
        "Não é possível cancelar a Nota porque a Recepção Física informada não foi Encerrado! "
        "Por favor, verifique!",
        mtWarning, {mbOK});
  rtl::Abort();
}

void TF_eDocCancelamento::recusaDestino(const std::string& mensagem) {
  MessageDlg(mensagem, mtWarning, {mbOK});
  if (edtPedidoDestino->Visible() && edtPedidoDestino->CanFocus() &&
      !edtPedidoDestino->Text().empty()) {
    edtPedidoDestino->SetText("");
    chkTransferencia->SetChecked(false);
  } else if (data::TQuery* q = selecao();
             q && q->Active() && !q->IsEmpty() &&
             !q->FieldByName("SEQUENCIAL_PEDIDO_DESTINO")->IsNull()) {
    q->Edit();
    q->FieldByName("SEQUENCIAL_PEDIDO_DESTINO")->Clear();
    q->Post();
  }
  rtl::Abort();
}

void TF_eDocCancelamento::ValidaPedidoDestino() {
  const std::string texto = rtl::Trim(edtPedidoDestino->Text());
  const double destino = !modoGrade() && !texto.empty() ? Numero(texto)
                                                         : numeroLinha("SEQUENCIAL_PEDIDO_DESTINO");
  data::TQuery* q = selecao();
  const bool transferido =
      rbNovoFaturamento->Visible() && rbNovoFaturamento->Checked() &&
      ((pnlTransferencia->Visible() && chkTransferencia->Checked()) ||
       (pnlGrade->Visible() && q && q->Active() &&
        numeroLinha("FINALIZADA_TRANFERENCIA_PEDIDO") > 0));
  if (destino == 0 || transferido) return;
  const TDadosPedidoDestino d = DadosPedidoDestino(destino, numeroLinha("CODIGO_EMPRESA"));
  if (d.total == 0) {
    MessageDlg(
        "Não é possível cancelar a Nota porque o Pedido informado não é valido, não possui "
        "Romaneio ou não está na situação de Aprovado! Por favor, verifique!",
        mtWarning, {mbOK});
    rtl::Abort();
  }
  if (d.expedido == 1 && d.expedidoPedido > 0)
    recusaDestino(
        "Não é possível cancelar a Nota porque o Pedido informado possui Romaneio Expedido! Por "
        "favor, verifique!");
  if (d.expedido == 1 && d.expedidoPedidoAtual > 0)
    recusaDestino(
        "Não é possível cancelar a Nota porque o Pedido informado possui expedição! Por favor, "
        "verifique!");
  {
    data::TQuery s(&Database1());
    s.SetSQLText(
        "SELECT COUNT(*) QTDE FROM ZELTA_VEN.ITEM_PEDIDO I\n"
        " WHERE I.SEQUENCIAL_PEDIDO = :PEDIDO\n"
        "   AND EXISTS (SELECT 1 FROM ZELTA_VEN.GRUPO_PRODUTO G\n"
        "                WHERE G.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO\n"
        "                   OR G.PRODUTO_SUBSTITUIDO = I.SEQUENCIAL_PRODUTO)");
    s.ParamByName("PEDIDO")->SetAsFloat(destino);
    s.Open();
    if (s.FieldByName("QTDE")->AsInteger() > 0) {
      MessageDlg(
          "O Pedido de Destino informado possui itens de Composição ou Similares e será obrigado "
          "a fazer a transferência de produtos Expedidos manualmente! ",
          mtWarning, {mbOK});
      rtl::Abort();
    }
  }
  data::TQuery c(&Database1());
  c.SetSQLText(
      "SELECT NVL(P.ROMANEIO_COMPOSICAO,0) ROMANEIO_COMPOSICAO,\n"
      "       NVL(ZELTA_MAT.COMPOSICAO_VIRTUAL(P.CODIGO_MATERIAL),0) COMPOSICAO_VIRTUAL\n"
      "  FROM ZELTA_VEN.ITEM_PEDIDO I\n"
      "  JOIN ZELTA_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO\n"
      " WHERE I.SEQUENCIAL_PEDIDO = :PEDIDO\n"
      " ORDER BY I.SEQUENCIAL_ITEM_PEDIDO");
  c.ParamByName("PEDIDO")->SetAsFloat(destino);
  c.Open();
  if (!c.IsEmpty() && (c.FieldByName("ROMANEIO_COMPOSICAO")->AsInteger() == 1 ||
                       c.FieldByName("COMPOSICAO_VIRTUAL")->AsInteger() == 1)) {
    MessageDlg(
        "O Pedido de Destino informado possui itens de Composição ou Similares e será obrigado a "
        "fazer a transferência de produtos Expedidos manualmente!",
        mtWarning, {mbOK});
    rtl::Abort();
  }
}

bool TF_eDocCancelamento::ValidaPedido(double vOrigem, double vDestino, double vOldDestino) {
  if (vOrigem == vDestino) {
    MessageDlg("O Pedido de Destino informado não pode ser o mesmo que o Pedido Origem! ",
               mtWarning, {mbOK});
    return false;
  }
  if (vDestino != vOldDestino &&
      DadosPedidoDestino(vDestino, numeroLinha("CODIGO_EMPRESA")).expedidoPedidoAtual > 0) {
    MessageDlg(
        "Não é possível cancelar a Nota porque o Pedido informado já esta expedido! Por favor, "
        "verifique!",
        mtWarning, {mbOK});
    return false;
  }
  return true;
}

void TF_eDocCancelamento::edtRecepcaoFisicaExit(TObject*) {
  ValidarRecepcaoFisica();
}

void TF_eDocCancelamento::edtPedidoDestinoExit(TObject*) {
  ValidaPedidoDestino();
  const std::string texto = rtl::Trim(edtPedidoDestino->Text());
  newPedido = texto.empty() ? 0 : Numero(texto);
  if (newPedido > 0 && !ValidaPedido(origemAtual(), newPedido, oldPedido)) newPedido = oldPedido;
  if (oldPedido > 0 && oldPedido != newPedido && !desfazTransferencias()) {
    edtPedidoDestino->SetText(rtl::FloatToStr(oldPedido));
    newPedido = oldPedido;
  }
  oldPedido = newPedido;
}

// ------------------------------------------------------------------ searches

rtl::Variant TF_eDocCancelamento::pesquisa(const std::string& sql, int campoPadrao) {
  if (!F_PesquisaGlobal5) Application->CreateForm(F_PesquisaGlobal5);
  data::TParams parametros;
  parametros.CreateParam(data::ftFloat, "EMPRESA", data::ptInput)
      ->SetAsFloat(numeroLinha("CODIGO_EMPRESA"));
  if (sql == sqlPesquisaRecepcaoFisica())
    parametros.CreateParam(data::ftFloat, "NOTA", data::ptInput)
        ->SetAsFloat(numeroLinha("SEQUENCIAL_NOTA"));
  return F_PesquisaGlobal5->Open(sql, parametros, 1, campoPadrao, 3, pgWordSearch, "");
}

std::string TF_eDocCancelamento::sqlPesquisaRecepcaoFisica() const {
  return "SELECT R.ID_RECEPCAO_PRODUTO \"Nº Recepção Física\", R.DATA_RECEPCAO \"Data Recepção\"\n"
         "  FROM ZELTA_VEN.RECEPCAO_PRODUTO R\n"
         " WHERE R.TIPO_RECEPCAO = 'N' AND R.DATA_ENCERRAMENTO IS NOT NULL\n"
         "   AND R.CODIGO_EMPRESA = :EMPRESA\n"
         "   AND EXISTS (SELECT 1 FROM ZELTA_VEN.ITEM_RECEPCAO_PRODUTO I\n"
         "                WHERE I.ID_RECEPCAO_PRODUTO = R.ID_RECEPCAO_PRODUTO)\n"
         "   AND R.SEQUENCIAL_NOTA_SAIDA = :NOTA\n"
         "   AND EXISTS (SELECT 1 FROM ZELTA_MAT.NOTA_SAIDA NS, ZELTA_VEN.ITEM_PEDIDO IP\n"
         "                WHERE NS.SEQUENCIAL_NOTA_SAIDA = R.SEQUENCIAL_NOTA_SAIDA\n"
         "                  AND IP.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO\n"
         "                  AND IP.MODO_EMBARQUE = 'L')\n"
         " ORDER BY R.ID_RECEPCAO_PRODUTO DESC";
}

std::string TF_eDocCancelamento::sqlPesquisaPedidoDestino() const {
  return "SELECT P.SEQUENCIAL_PEDIDO \"Nº Pedido Destino\", P.CODIGO_CLIENTE \"Cliente\",\n"
         "       E.FANTASIA \"Nome Fantasia\", P.DATA_EMISSAO \"Data Emissao\"\n"
         "  FROM ZELTA_VEN.PEDIDO P\n"
         "  LEFT JOIN ZELTA_VEN.ENTIDADE E ON E.ID_ENTIDADE = P.CODIGO_CLIENTE\n"
         " WHERE P.CODIGO_EMPRESA = :EMPRESA AND P.SITUACAO = 'A'\n"
         "   AND P.SEQUENCIAL_ROMANEIO IS NOT NULL\n"
         "   AND NOT EXISTS (SELECT 1 FROM ZELTA_VEN.ITEM_PEDIDO I, ZELTA_VEN.ITEM_PEDIDO_LOTE L\n"
         "                    WHERE I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO\n"
         "                      AND L.SEQUENCIAL_ITEM_PEDIDO = I.SEQUENCIAL_ITEM_PEDIDO)\n"
         " ORDER BY P.SEQUENCIAL_PEDIDO DESC";
}

void TF_eDocCancelamento::btnPesquisaRecepcaoClick(TObject*) {
  if (edtRecepcaoFisica->CanFocus()) edtRecepcaoFisica->SetFocus();
  const rtl::Variant v = pesquisa(sqlPesquisaRecepcaoFisica(), 1);
  if (v.IsNull()) return;
  edtRecepcaoFisica->SetText(v.AsString());
  edtRecepcaoFisicaExit(edtRecepcaoFisica);
}

void TF_eDocCancelamento::btnPesquisaPedidoDestinoClick(TObject*) {
  if (edtPedidoDestino->CanFocus()) edtPedidoDestino->SetFocus();
  const rtl::Variant v = pesquisa(sqlPesquisaPedidoDestino(), 2);
  if (v.IsNull()) return;
  edtPedidoDestino->SetText(v.AsString());
  edtPedidoDestinoExit(edtPedidoDestino);
}

void TF_eDocCancelamento::pesquisarLinha() {
  data::TQuery* q = selecao();
  if (!q || !q->Active() || q->IsEmpty()) return;
  const bool recepcao = rbDesistenciaVenda->Checked();
  if (recepcao && vRecepcaoAutomatica) return;
  const rtl::Variant v =
      pesquisa(recepcao ? sqlPesquisaRecepcaoFisica() : sqlPesquisaPedidoDestino(), 1);
  if (v.IsNull()) return;
  q->Edit();
  q->FieldByName(recepcao ? "ID_RECEPCAO_PRODUTO" : "SEQUENCIAL_PEDIDO_DESTINO")->SetValue(v);
  q->Post();
  if (recepcao) ValidarRecepcaoFisica();
}

void TF_eDocCancelamento::grdDocumentosKeyDown(TObject*, Word& Key, TShiftState) {
  data::TQuery* q = selecao();
  if (!q || !q->Active() || q->IsEmpty()) return;
  if (Key == VK_F3) {
    pesquisarLinha();
    Key = 0;
    return;
  }
  if (Key != VK_RETURN) return;
  const bool desistencia = rbDesistenciaVenda->Checked();
  data::TField* campo = grdDocumentos->SelectedField();
  const std::string esperado = desistencia ? "ID_RECEPCAO_PRODUTO" : "SEQUENCIAL_PEDIDO_DESTINO";
  if (!campo || rtl::UpperCase(campo->FieldName()) != esperado) return;
  if (desistencia) {
    if (q->State() == data::dsEdit) q->Post();
    ValidarRecepcaoFisica();
  } else {
    // The row's destination before this edit: the posted one while the row is being edited.
    data::TField* f = q->FieldByName("SEQUENCIAL_PEDIDO_DESTINO");
    const rtl::Variant antes = q->State() == data::dsEdit ? f->OldValue() : rtl::Variant();
    const double anterior =
        q->State() == data::dsEdit ? (antes.IsNull() ? 0 : antes.AsFloat()) : destinoAntesDaEdicao_;
    if (q->State() == data::dsEdit) q->Post();
    const double atual = f->IsNull() ? 0 : f->AsFloat();
    if (anterior > 0 && anterior != atual && !desfazTransferenciaPedido(anterior, origemAtual())) {
      q->Edit();
      f->SetAsFloat(anterior);
      q->Post();
    } else if (anterior > 0 && anterior != atual) {
      q->Edit();
      q->FieldByName("FINALIZADA_TRANFERENCIA_PEDIDO")->SetAsInteger(0);
      q->Post();
    }
    ValidaPedidoDestino();
  }
  q->Next();
  if (q->Eof()) q->Last();
  destinoAntesDaEdicao_ = numeroLinha("SEQUENCIAL_PEDIDO_DESTINO");
  Key = 0;
}

// ------------------------------------------------------------------ transfers

std::unique_ptr<ITransferenciaExpedicao> TF_eDocCancelamento::criaTransferencia() {
  if (!CriaTransferencia()) {
    MessageDlg("Esta função ainda não está disponível: transferência da expedição.",
               mtInformation, {mbOK});
    rtl::Abort();
  }
  return CriaTransferencia()(this);
}

void TF_eDocCancelamento::atualizaDadosCancelamento() {
  vMotivoCancelamento = rbDesistenciaVenda->Checked() ? "D" : "N";
  vRecepcaoFisica =
      rbDesistenciaVenda->Checked() ? static_cast<int>(Numero(edtRecepcaoFisica->Text())) : 0;
  vPedidoDestino =
      rbNovoFaturamento->Checked() ? static_cast<int>(Numero(edtPedidoDestino->Text())) : 0;
}

void TF_eDocCancelamento::btnTransferirExpedicaoClick(TObject*) {
  atualizaDadosCancelamento();
  data::TQuery* q = selecao();
  if (vPedidoDestino < 1 || !q || !q->Active()) return;
  bool finalizada = false;
  {
    std::unique_ptr<ITransferenciaExpedicao> t = criaTransferencia();
    finalizada = t->Transferir(origemAtual(), vPedidoDestino);
  }
  chkTransferencia->SetChecked(finalizada);
  oldPedido = vPedidoDestino;
  if (finalizada)
    MessageDlg("Transferência Concluída", mtInformation, {mbOK});
  else
    MessageDlg(kRestaramItens, mtWarning, {mbOK});
}

void TF_eDocCancelamento::transferirLinha() {
  data::TQuery* q = selecao();
  const double destino =
      rbNovoFaturamento->Checked() ? numeroLinha("SEQUENCIAL_PEDIDO_DESTINO") : 0;
  vPedidoDestino = static_cast<int>(destino);
  if (destino <= 0 || !q || !q->Active()) return;
  bool finalizada = false;
  {
    std::unique_ptr<ITransferenciaExpedicao> t = criaTransferencia();
    finalizada = t->Transferir(origemAtual(), destino);
  }
  if (finalizada) MessageDlg("Transferência Concluída", mtInformation, {mbOK});
  q->Edit();
  q->FieldByName("FINALIZADA_TRANFERENCIA_PEDIDO")->SetAsInteger(finalizada ? 1 : 0);
  q->Post();
  destinoAntesDaEdicao_ = destino;
}

bool TF_eDocCancelamento::desfazTransferencias() {
  data::TQuery* q = selecao();
  if (!vNotaFaturamento || !q || !q->Active() || vConfirma) return true;
  if (edtPedidoDestino->CanFocus() && vPedidoDestino > 0) {
    std::unique_ptr<ITransferenciaExpedicao> t = criaTransferencia();
    return t->Desfazer(origemAtual(), vPedidoDestino);
  }
  if (!pnlGrade->Visible()) return true;
  bool ok = true;
  for (q->First(); !q->Eof(); q->Next()) {
    const double destino =
        rbNovoFaturamento->Checked() ? numeroLinha("SEQUENCIAL_PEDIDO_DESTINO") : 0;
    vPedidoDestino = static_cast<int>(destino);
    if (destino <= 0 || !ok) continue;
    std::unique_ptr<ITransferenciaExpedicao> t = criaTransferencia();
    ok = t->Desfazer(origemAtual(), destino);
    if (ok) {
      q->Edit();
      q->FieldByName("FINALIZADA_TRANFERENCIA_PEDIDO")->SetAsInteger(0);
      q->Post();
    }
  }
  q->First();
  return ok;
}

bool TF_eDocCancelamento::desfazTransferenciaPedido(double destino, double origem) {
  data::TQuery* q = selecao();
  if (!vNotaFaturamento || !q || !q->Active() || vConfirma || destino <= 0 || origem <= 0)
    return true;
  std::unique_ptr<ITransferenciaExpedicao> t = criaTransferencia();
  return t->Desfazer(origem, destino);
}

bool TF_eDocCancelamento::validaTransferenciaRealizada() {
  try {
    if (pnlTransferencia->Visible() && vNotaFaturamento) return chkTransferencia->Checked();
    data::TQuery* q = selecao();
    if (!modoGrade() || !q || !q->Active()) return false;
    bool todas = true;
    for (q->First(); !q->Eof(); q->Next())
      todas = todas && q->FieldByName("FINALIZADA_TRANFERENCIA_PEDIDO")->AsInteger() == 1;
    q->First();
    return todas;
  } catch (const rtl::EAbort&) {
    throw;
  } catch (const rtl::Exception&) {
    return false;
  }
}

// ------------------------------------------------------------------ closing

void TF_eDocCancelamento::removeFiltro() {
  if (data::TQuery* q = selecao(); q && q->Active()) {
    q->SetFiltered(false);
    q->SetFilter("");
    q->First();
  }
}

void TF_eDocCancelamento::B_OKClick(TObject*) {
  validaJustificativa(MemoJustificativaCancelamento->Text());
  data::TQuery* q = selecao();
  if (vNotaFaturamento) {
    const bool desistencia = rbDesistenciaVenda->Checked(), novo = rbNovoFaturamento->Checked();
    if (!desistencia && !novo) {
      MessageDlg("ATENÇÃO! Informe o Motivo do Cancelamento. Por favor verifique!", mtWarning,
                 {mbOK});
      rtl::Abort();
    }
    if (modoGrade() && q && q->Active()) {
      for (q->First(); !q->Eof(); q->Next()) {
        const std::string numero = q->FieldByName("NUMERO_DOCUMENTO")->AsString();
        if (desistencia && q->FieldByName("ID_RECEPCAO_PRODUTO")->IsNull() &&
            vExigeRecepcaoFisicaDesistencia) {
          MessageDlg(
              "ATENÇÃO!\rPara o motivo \"Desistência da Venda\" é obrigatório informar uma "
              "Recepção Física encerrada para Documento Nº " +
                  numero + ",\r e a mesma se encontra sem preenchimento! Por favor, verifique!",
              mtWarning, {mbOK});
          rtl::Abort();
        }
        if (novo && q->FieldByName("SEQUENCIAL_PEDIDO_DESTINO")->IsNull()) {
          MessageDlg(
              "ATENÇÃO!\rPara o motivo \"Novo Faturamento\" é obrigatório informar um Pedido de "
              "Destino para Documento Nº " +
                  numero + ",\r e o mesmo se encontra sem preenchimento! Por favor, verifique!",
              mtWarning, {mbOK});
          rtl::Abort();
        }
      }
      q->First();
    } else {
      if (desistencia && vExistePedidoItensLeitor && vExigeRecepcaoFisicaDesistencia &&
          rtl::Trim(edtRecepcaoFisica->Text()).empty()) {
        MessageDlg(
            "ATENÇÃO! Para o motivo \"Desistência da Venda\" é obrigatório informar uma Recepção "
            "Física encerrada e a mesma se encontra sem preenchimento! Por favor, verifique!",
            mtWarning, {mbOK});
        if (edtRecepcaoFisica->CanFocus()) edtRecepcaoFisica->SetFocus();
        rtl::Abort();
      }
      if (novo && rtl::Trim(edtPedidoDestino->Text()).empty()) {
        MessageDlg(
            "ATENÇÃO! Para o motivo \"Novo Faturamento\" é obrigatório informar uma Pedido de "
            "Destino e o mesmo se encontra sem preenchimento! Por favor, verifique!",
            mtWarning, {mbOK});
        if (edtPedidoDestino->CanFocus()) edtPedidoDestino->SetFocus();
        rtl::Abort();
      }
    }
    if (novo && !validaTransferenciaRealizada()) {
      MessageDlg(
          "ATENÇÃO!\rNão é possível prosseguir com o Cancelamento porque restaram itens da "
          "expedição pra serem transferidos para o Pedido de Destino! Por favor, clique "
          "novamente em \"Transferência Expedição.",
          mtWarning, {mbOK});
      rtl::Abort();
    }
  }
  removeFiltro();
  if (janela_ && janela_->Q_ParametrosVendas->Active() && !janela_->Q_ParametrosVendas->IsEmpty() &&
      janela_->Q_ParametrosVendas->FieldByName("UTILIZA_NFE")->AsInteger() == 1)
    imprime = 0;
  atualizaDadosCancelamento();
  entregaRespostas(imprime, true);
  vConfirma = true;
  SetModalResult(mrOk);
}

void TF_eDocCancelamento::entregaRespostas(int reimprime, bool confirmado) {
  if (janela_)
    janela_->dadosCancelamento(MemoJustificativaCancelamento->Text(), vMotivoCancelamento,
                               reimprime, vRecepcaoFisica, vPedidoDestino, confirmado);
}

void TF_eDocCancelamento::B_SairClick(TObject*) {
  atualizaDadosCancelamento();
  entregaRespostas(0, false);
  removeFiltro();
  Close();
}

void TF_eDocCancelamento::FormCloseQuery(TObject*, bool& CanClose) {
  CanClose = true;
  if (vConfirma) return;
  atualizaDadosCancelamento();
  if (!desfazTransferencias()) CanClose = false;
  if (CanClose) removeFiltro();
}
