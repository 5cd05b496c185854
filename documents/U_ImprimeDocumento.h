#pragma once
// TF_ImprimeDocumento ("Impressão de Documentos"): a document model picked by number among the
// user's, its parameters typed in controls built from the parameter rows, then previewed or
// printed. The headless entries fill a model from named values without showing the window
// (the commitment term of the e-document windows).
#include <memory>
#include <string>

#include "documents/ModeloDocumento.h"
#include "frame/forms/C_Print_Form5.h"
#include "platform/vcl/Vcl.h"

class TF_ImprimeDocumento : public TF_Print_Form5 {
  VCL_CLASS(TF_ImprimeDocumento, TF_Print_Form5)
 public:
  explicit TF_ImprimeDocumento(vcl::TComponent* AOwner);
  ~TF_ImprimeDocumento() override;

  vcl::TLabel* lblModelo;
  vcl::TEdit* edtDocumento;
  vcl::TSpeedButton* btnDocumento;
  vcl::TLabel* lblDocumento;
  vcl::TGroupBox* gbParametros;
  data::TQuery* Q_Reports;
  data::TQuery* qryParametros;

  std::string NovoDocumento;
  std::string AntigoDocumento;
  modelos::TMotorModelos Motor;

  // Model ID with the values of Params (by parameter name); Sender is the button the office
  // steps take as having started the action. A number the user may not use shows the
  // not-found message and ends with a silent abort.
  void VisualizaDocumentoSemTela(double ID, const data::TParams& Params, vcl::TObject* Sender);
  void ImprimeDocumentoSemTela(double ID, const data::TParams& Params, vcl::TObject* Sender);

  void FormCreate(vcl::TObject* Sender) override;
  void FormClose(vcl::TObject* Sender, vcl::TCloseAction& Action);
  void btnDocumentoClick(vcl::TObject* Sender);
  void edtDocumentoExit(vcl::TObject* Sender);
  void edtDocumentoKeyDown(vcl::TObject* Sender, vcl::Word& Key, vcl::TShiftState Shift);
  void B_VisualizaClick(vcl::TObject* Sender) override;
  void MontaParametros(double id);
  void LimpaParametros();
  void PesquisaParametroClick(vcl::TObject* Sender);
  void PesquisaListaClick(vcl::TObject* Sender);
  void ParametroExit(vcl::TObject* Sender);
  void ParametroKeyDown(vcl::TObject* Sender, vcl::Word& Key, vcl::TShiftState Shift);
  std::string BuscaComandoPesquisa(double id, const std::string& nome);

  void AtribuiParametrosConsultas(const std::string& tipo, double id);
  void VisualizaDocumentoOffice(vcl::TObject* Botao, double id);
  void ImprimeDocumentoOffice(vcl::TObject* Botao, double id);
  void VisualizaRelatorioModelo(double id);
  void ImprimeRelatorioModelo(double id);

 private:
  double NumeroModelo() const;
  void Executa(bool visualiza, vcl::TObject* Sender);
  void SemTela(double ID, const data::TParams& Params, vcl::TObject* Sender, bool visualiza);
  bool GeraDocumento(double id);
  void PreparaRelatorio(double id);
};

extern TF_ImprimeDocumento* F_ImprimeDocumento;

// The models the session's user may print: a member of the group of the model's folder,
// compared exactly (a stored pattern admits nobody else).
std::string SqlModelosUsuario();
