#include "frame/reports/U_RelatorioExportar.h"

#include "frame/forms/C_Print_Form5.h"

using namespace vcl;

TF_RelatorioExportar* F_RelatorioExportar = nullptr;

TF_RelatorioExportar::TF_RelatorioExportar(TComponent* AOwner) : TF_Consult_Form5(AOwner) {
  SetName("F_RelatorioExportar");
  SetCaption("Exportar");
  SetBounds(0, 0, 460, 170);
  B_Localiza->SetCaption("&Salvar");
  B_Localiza->SetHint("Salvar");
  b_detalhe->SetVisible(false);
  b_imprime->SetVisible(false);

  L_Caminho = new TLabel(this);
  L_Caminho->SetName("L_Caminho");
  L_Caminho->SetParent(this);
  L_Caminho->SetCaption("Caminho");
  L_Caminho->SetBounds(12, 48, 200, 16);
  caminho = new TEdit(this);
  caminho->SetName("caminho");
  caminho->SetParent(this);
  caminho->SetBounds(12, 66, 400, 22);
  caminho->SetTabOrder(0);
  b_arquivo = new TSpeedButton(this);
  b_arquivo->SetName("b_arquivo");
  b_arquivo->SetParent(this);
  b_arquivo->SetCaption("...");
  b_arquivo->SetHint("Escolher o arquivo");
  b_arquivo->SetShowHint(true);
  b_arquivo->SetBounds(416, 65, 28, 24);
  b_arquivo->OnClick = [this](TObject* Sender) { b_arquivoClick(Sender); };
  L_Formato = new TLabel(this);
  L_Formato->SetName("L_Formato");
  L_Formato->SetParent(this);
  L_Formato->SetCaption("Formato");
  L_Formato->SetBounds(12, 96, 200, 16);
  cxComboFormaExportar = new TComboBox(this);
  cxComboFormaExportar->SetName("cxComboFormaExportar");
  cxComboFormaExportar->SetParent(this);
  cxComboFormaExportar->SetStyle(csDropDownList);
  cxComboFormaExportar->SetBounds(12, 114, 150, 22);
  cxComboFormaExportar->Items()->Add("Excel");
  cxComboFormaExportar->Items()->Add("PDF");
  cxComboFormaExportar->SetTabOrder(1);
  SaveDialog1 = new TSaveDialog(this);
  SaveDialog1->SetName("SaveDialog1");
  SaveDialog1->DefaultExt = "xlsx";
  SaveDialog1->Filter = "Planilha|*.xlsx|PDF|*.pdf";

  exportador_ = Create<TF_Print_Form5>(Application);
  F_Print_Form5 = exportador_;
  FreeNotification(exportador_);  // the application may free it first
}

TF_RelatorioExportar::~TF_RelatorioExportar() {
  if (!exportador_) return;
  if (F_Print_Form5 == exportador_) F_Print_Form5 = nullptr;
  TF_Print_Form5* e = exportador_;
  exportador_ = nullptr;
  RemoveFreeNotification(e);
  e->Free();
}

void TF_RelatorioExportar::Notification(TComponent* component) {
  TF_Consult_Form5::Notification(component);
  if (component == exportador_) {
    if (F_Print_Form5 == exportador_) F_Print_Form5 = nullptr;
    exportador_ = nullptr;
  }
}

void TF_RelatorioExportar::FormShow(TObject* Sender) {
  TF_Consult_Form5::FormShow(Sender);
  cxComboFormaExportar->SetItemIndex(0);
}

void TF_RelatorioExportar::b_arquivoClick(TObject*) {
  if (SaveDialog1->Execute()) caminho->SetText(SaveDialog1->FileName);
}

void TF_RelatorioExportar::B_LocalizaClick(TObject* Sender) {
  TF_Consult_Form5::B_LocalizaClick(Sender);
  const std::string arquivo = caminho->Text();
  if (arquivo.empty()) {
    MessageDlg("Não foi informado o caminho para salvar o arquivo. Por favor, verifique!",
               mtInformation, {mbOK});
    caminho->SetFocus();
    return;
  }
  if (!exportador_) return;
  if (cxComboFormaExportar->Text() == "PDF") {
    if (ppRelatorio) exportador_->exportar_pdf(*ppRelatorio, arquivo + ".pdf");
  } else if (Q_Registro) {
    exportador_->exportar_excel2(*Q_Registro, arquivo);
  }
}
