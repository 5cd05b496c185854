#include "frame/reports/U_Preview.h"

#include "platform/rtl/SysUtils.h"

using namespace vcl;

TF_Preview* F_Preview = nullptr;

namespace {

TSpeedButton* Botao(TForm* dono, TWinControl* pai, const char* nome, const std::string& texto,
                    const std::string& dica, int x, int y, int w, int h) {
  auto* b = new TSpeedButton(dono);
  b->SetName(nome);
  b->SetParent(pai);
  b->SetCaption(texto);
  b->SetHint(dica);
  b->SetShowHint(true);
  b->SetFlat(true);
  b->SetBounds(x, y, w, h);
  return b;
}

}  // namespace

TF_Preview::TF_Preview(TComponent* AOwner) : TForm(AOwner) {
  SetName("F_Preview");
  SetCaption("Visualização");
  SetKeyPreview(true);
  // Opens maximized.
  SetBounds(0, 0, std::max(Screen->Width(), 800), std::max(Screen->Height(), 600));

  Panel_ToolBar = new TPanel(this);
  Panel_ToolBar->SetName("Panel_ToolBar");
  Panel_ToolBar->SetParent(this);
  Panel_ToolBar->SetAlign(alTop);
  Panel_ToolBar->SetHeight(50);
  Panel_ToolBar->SetColor(clWhite);
  Panel_ToolBar->SetBevelOuter(bvNone);
  B_Sair = Botao(this, Panel_ToolBar, "B_Sair", "&Sair", "Fechar a janela", 4, 10, 70, 30);
  B_Imprime =
      Botao(this, Panel_ToolBar, "B_Imprime", "&Imprime", "Imprimir o relatório", 78, 10, 70, 30);
  GroupPaginacao = new TGroupBox(this);
  GroupPaginacao->SetName("GroupPaginacao");
  GroupPaginacao->SetParent(Panel_ToolBar);
  GroupPaginacao->SetCaption("Paginação");
  GroupPaginacao->SetBounds(160, 2, 220, 46);
  B_Primeira = Botao(this, GroupPaginacao, "B_Primeira", "|<", "Primeira página", 6, 16, 28, 24);
  B_Anterior = Botao(this, GroupPaginacao, "B_Anterior", "<", "Página anterior", 36, 16, 28, 24);
  NumEdit1 = new TNumEdit(this);
  NumEdit1->SetName("NumEdit1");
  NumEdit1->SetParent(GroupPaginacao);
  NumEdit1->SetBounds(68, 17, 80, 22);
  NumEdit1->SetAlignment(taCenter);
  NumEdit1->SetDecimals(0);
  NumEdit1->SetShowSeparator(true);
  NumEdit1->SetValue(1);
  NumEdit1->SetHint("Ir para a página ...");
  NumEdit1->SetShowHint(true);
  NumEdit1->SetTabOrder(0);
  B_Proxima = Botao(this, GroupPaginacao, "B_Proxima", ">", "Próxima página", 152, 16, 28, 24);
  B_Ultima = Botao(this, GroupPaginacao, "B_Ultima", ">|", "Última página", 182, 16, 28, 24);
  GroupZoom = new TGroupBox(this);
  GroupZoom->SetName("GroupZoom");
  GroupZoom->SetParent(Panel_ToolBar);
  GroupZoom->SetCaption("Zoom");
  GroupZoom->SetBounds(386, 2, 170, 46);
  AdrockComboBox1 = new TComboBox(this);
  AdrockComboBox1->SetName("AdrockComboBox1");
  AdrockComboBox1->SetParent(GroupZoom);
  AdrockComboBox1->SetStyle(csDropDownList);
  AdrockComboBox1->SetBounds(8, 17, 154, 22);
  AdrockComboBox1->SetHint("Zoom");
  AdrockComboBox1->SetShowHint(true);
  AdrockComboBox1->SetTabOrder(1);
  for (const char* z : {"Largura da Página", "Página Inteira", "Tamanho Normal", "10%", "25%",
                        "50%", "75%", "100%", "150%"})
    AdrockComboBox1->Items()->Add(z);

  PanelStatus = new TPanel(this);
  PanelStatus->SetName("PanelStatus");
  PanelStatus->SetParent(this);
  PanelStatus->SetAlign(alBottom);
  PanelStatus->SetHeight(22);
  PanelStatus->SetBevelOuter(bvLowered);
  L_Status = new TLabel(this);
  L_Status->SetName("L_Status");
  L_Status->SetParent(PanelStatus);
  L_Status->SetCaption("...");
  L_Status->SetBounds(6, 3, 400, 16);

  ppViewer1 = new TReportViewer(this);
  ppViewer1->SetName("ppViewer1");
  ppViewer1->SetParent(this);
  ppViewer1->SetAlign(alClient);
  ppViewer1->SetColor(clBtnShadow);
  ppViewer1->OnPageChange = [this](TObject*) { NumEdit1->SetValue(ppViewer1->AbsolutePageNo()); };
  ppViewer1->OnStatusChange = [this](TObject*) { L_Status->SetCaption(ppViewer1->Status()); };

  PopupMenu1 = new TPopupMenu(this);
  PopupMenu1->SetName("PopupMenu1");
  Imprime1 = NewItem(this, PopupMenu1->Items(), "Imprime1", "Imprime", TextToShortCut("Ctrl+P"),
                     [this](TObject* Sender) { B_ImprimeClick(Sender); });
  IrPagina1 = NewItem(this, PopupMenu1->Items(), "IrPagina1", "Ir para página ...",
                      TextToShortCut("Ctrl+G"), [this](TObject*) { NumEdit1->SetFocus(); });
  Zoom1 = NewItem(this, PopupMenu1->Items(), "Zoom1", "Zoom", TextToShortCut("Ctrl+Z"),
                  [this](TObject*) { AdrockComboBox1->SetFocus(); });
  Sair1 = NewItem(this, PopupMenu1->Items(), "Sair1", "Sair", TextToShortCut("Esc"),
                  [this](TObject* Sender) { B_SairClick(Sender); });
  SetPopupMenu(PopupMenu1);

  B_Sair->OnClick = [this](TObject* Sender) { B_SairClick(Sender); };
  B_Imprime->OnClick = [this](TObject* Sender) { B_ImprimeClick(Sender); };
  B_Primeira->OnClick = [this](TObject*) { ppViewer1->FirstPage(); };
  B_Anterior->OnClick = [this](TObject*) { ppViewer1->PriorPage(); };
  B_Proxima->OnClick = [this](TObject*) { ppViewer1->NextPage(); };
  B_Ultima->OnClick = [this](TObject*) { ppViewer1->LastPage(); };
  NumEdit1->OnEnter = [this](TObject* Sender) { NumEdit1Enter(Sender); };
  NumEdit1->OnExit = [this](TObject* Sender) { NumEdit1Exit(Sender); };
  NumEdit1->OnKeyDown = [this](TObject* Sender, Word& Key, TShiftState Shift) {
    NumEdit1KeyDown(Sender, Key, Shift);
  };
  AdrockComboBox1->OnChange = [this](TObject* Sender) { AdrockComboBox1Change(Sender); };
  OnShow = [this](TObject* Sender) { FormShow(Sender); };
}

void TF_Preview::Execute(print::TReport& Report) {
  report_ = &Report;
  ShowModal();
}

void TF_Preview::FormShow(TObject*) {
  Executed = false;
  AdrockComboBox1->SetItemIndex(0);
  ppViewer1->SetZoomSetting(zsPageWidth);
  if (NumEdit1->CanFocus()) NumEdit1->SetFocus();
}

void TF_Preview::NumEdit1Enter(TObject*) {
  // The report is produced the first time the window opens on the page box.
  if (Executed || !report_) return;
  Executed = true;
  ppViewer1->SetDocument(report_->Prepare());
}

void TF_Preview::VaiParaPagina() {
  ppViewer1->GotoPage(static_cast<int>(NumEdit1->Value()));
  NumEdit1->SetValue(ppViewer1->AbsolutePageNo());
}

void TF_Preview::NumEdit1Exit(TObject*) {
  VaiParaPagina();
}

void TF_Preview::NumEdit1KeyDown(TObject*, Word& Key, TShiftState Shift) {
  TReportViewer* v = ppViewer1;
  switch (Key) {
    case VK_RETURN:
      VaiParaPagina();
      break;
    case VK_PRIOR:
      if (!v->AtTop()) {
        v->ScrollBy(-10);
      } else if (v->AbsolutePageNo() > 1) {
        v->PriorPage();
        v->ScrollToBottom();
      }
      break;
    case VK_NEXT:
      if (!v->AtBottom()) {
        v->ScrollBy(10);
      } else if (v->AbsolutePageNo() < v->PageCount()) {
        v->NextPage();
        v->ScrollToTop();
      }
      break;
    case VK_HOME:
      if (Shift & ssCtrl)
        v->FirstPage();
      else
        v->ScrollToTop();
      break;
    case VK_END:
      if (Shift & ssCtrl)
        v->LastPage();
      else
        v->ScrollToBottom();
      break;
    case VK_UP:
      v->ScrollBy(-1);
      break;
    case VK_DOWN:
      v->ScrollBy(1);
      break;
    case VK_LEFT:
      v->ScrollHorzBy(-1);
      break;
    case VK_RIGHT:
      v->ScrollHorzBy(1);
      break;
    default:
      return;
  }
  Key = 0;
}

void TF_Preview::AdrockComboBox1Change(TObject*) {
  const std::string escolha = AdrockComboBox1->Text();
  if (escolha == "Largura da Página")
    ppViewer1->SetZoomSetting(zsPageWidth);
  else if (escolha == "Página Inteira")
    ppViewer1->SetZoomSetting(zsWholePage);
  else if (escolha == "Tamanho Normal")
    ppViewer1->SetZoomSetting(zs100Percent);
  else if (!escolha.empty())
    ppViewer1->SetZoomPercentage(
        static_cast<int>(rtl::StrToIntDef(escolha.substr(0, escolha.size() - 1), 100)));
  if (NumEdit1->CanFocus()) NumEdit1->SetFocus();
}

void TF_Preview::B_ImprimeClick(TObject*) {
  if (ppViewer1->Print() && report_ && report_->AfterPrint) report_->AfterPrint();
}

void TF_Preview::B_SairClick(TObject*) {
  Close();
}

void VisualizaRelatorio(print::TReport& Report) {
  Application->CreateForm(F_Preview);
  TF_Preview* janela = F_Preview;
  try {
    janela->Execute(Report);
  } catch (...) {
    if (F_Preview == janela) F_Preview = nullptr;
    janela->Free();
    throw;
  }
  if (F_Preview == janela) F_Preview = nullptr;
  janela->Free();
}
