#pragma once
// "Multi CTe" (TF_MultiCTe): one billed load on the freight platform. The load's notes with
// what the platform knows of each order, the sending order by order, "Resolve" (files attached,
// CT-e and MDF-e fetched, authorised CT-e booked), the cancellation and the CT-e and MDF-e PDFs;
// every step is a line of the progress box, never a dialog. The billing window opens it modally
// on the ticked load (AbreMultiCTe).
#include <cstdint>
#include <memory>
#include <string>

#include "frame/forms/C_Form5.h"
#include "freightplatform/IntegracaoMultiCTe.h"
#include "platform/data/DBTables.h"
#include "platform/vcl/Vcl.h"
#include "platform/vcl/cxGrid.h"

class TF_MultiCTe : public TF_Single_Form5 {
  VCL_CLASS(TF_MultiCTe, TF_Single_Form5)
 public:
  explicit TF_MultiCTe(vcl::TComponent* AOwner);
  ~TF_MultiCTe() override;

  // The load; set by the opener before the window is shown.
  std::int64_t SequencialRomaneio = 0;

  vcl::TSpeedButton* B_Localiza;  // "&Localiza"
  vcl::TPanel* pnlCabecalho;
  vcl::TDBText* txtRomaneio;
  vcl::TDBText* txtTransportador;
  vcl::TDBText* txtPlaca;
  vcl::TDBText* txtSituacaoCarga;
  vcl::TGroupBox* gbMDFeCabecalho;
  vcl::TDBText* txtMDFeNumero;
  vcl::TDBText* txtMDFeSituacao;
  vcl::TcxGrid* cxGrid1;
  vcl::TcxGridDBBandedTableView* cxGrid1DBBandedTableView1;
  vcl::TPanel* pnlSelecao;
  vcl::TButton* b_SelecionarTodos;
  vcl::TButton* b_DesmarcarTodos;
  vcl::TButton* b_InverterSelecao;
  vcl::TPanel* pnlOperacoes;
  vcl::TGroupBox* gbOperacoes;
  vcl::TButton* btnEnviarNFe;  // "Envia" or "Reenvia"
  vcl::TButton* btnResolveNFe;
  vcl::TButton* btnCancelaNFe;
  vcl::TGroupBox* gbCTe;
  vcl::TButton* btnVisualizaCTe;
  vcl::TButton* btnImprimeCTe;
  vcl::TGroupBox* gbMDFe;
  vcl::TButton* btnVisualizaMDFe;
  vcl::TButton* btnImprimeMDFe;
  vcl::TGroupBox* gbProgresso;
  vcl::TRichEdit* RichProgresso;

  // The window's queries (the integration's own).
  data::TQuery* Q_Romaneio;
  data::TQuery* Q_NotasFiscais;
  data::TQuery* Q_DadosAPI;
  data::TQuery* Q_RomaneioMultiCTe;
  data::TQuery* Q_ItemMultiCTe;
  data::TDataSource* DS_Romaneio;
  data::TDataSource* DS_NotasFiscais;

  multicte::TIntegracaoMultiCTe& Integracao() { return *integracao_; }

  void FormCreate(vcl::TObject* Sender) override;
  void FormShow(vcl::TObject* Sender) override;
  void FormDestroy(vcl::TObject* Sender) override;
  void B_LocalizaClick(vcl::TObject* Sender);
  void btnEnviarNFeClick(vcl::TObject* Sender);
  void btnResolveNFeClick(vcl::TObject* Sender);
  void btnCancelaNFeClick(vcl::TObject* Sender);
  void btnVisualizaCTeClick(vcl::TObject* Sender);
  void btnImprimeCTeClick(vcl::TObject* Sender);
  void btnVisualizaMDFeClick(vcl::TObject* Sender);
  void btnImprimeMDFeClick(vcl::TObject* Sender);
  void b_SelecionarTodosClick(vcl::TObject* Sender);
  void b_DesmarcarTodosClick(vcl::TObject* Sender);
  void b_InverterSelecaoClick(vcl::TObject* Sender);

  // A line of the progress box: black, or bold green or red; shown at once.
  void exibirLog(const std::string& texto, vcl::TColor cor);
  void MarcarTodos(int v);
  void InverterSelecao();
  int ContarSelecionados();
  void VisualizarImprimirPDF(bool imprimir, multicte::TTipoPDF tipo);
  // The application's exception handler while a CT-e is booked: the error goes on its row.
  void NotificarErroMultiCTE(vcl::TObject* Sender, const std::exception& E, std::int64_t protocolo);

 private:
  // Runs an action with every other one disabled, then restores them and, when asked, ends
  // with the refresh.
  void Acao(const std::function<void()>& acao, bool atualiza = true);
  std::int64_t ImportaComJanela(const multicte::TImportacaoCTe& dados);

  std::unique_ptr<multicte::TIntegracaoMultiCTe> integracao_;
  bool emAcao_ = false;
};

// The billing window's opener: the window on the load, shown modally and released.
void AbreMultiCTe(vcl::TComponent* dono, std::int64_t romaneio);
