#pragma once
// TF_eDoc_Nativo ("Gerenciador e-Doc"): the e-document manager window that converts, signs
// and transmits NF-e, CT-e and MDF-e through the document kit inside the module. It is the
// server window with its kit components; what differs (creation, parameters, printer choice,
// emission modes, service status and certificate expiry) is overridden here. NFS-e still goes
// to the document-manager server.
#include <memory>
#include <string>

#include "edoc/U_eDoc.h"
#include "platform/edockit/SpdCTe.h"
#include "platform/edockit/SpdNFe.h"

// The state lists of the contingency servers.
inline constexpr const char* kEstadosSvcAnNFe =
    "AC, AL, AP, CE, DF, ES, MG, PA, PB, PI, RJ, RN, RO, RR, RS, SC, SE, SP, TO";
inline constexpr const char* kEstadosSvcRsNFe = "AM, BA, GO, MA, MS, MT, PE, PR";
// True when uf is one of the list's codes (compared whole, not as a piece of the text).
bool EstadoNaLista(const std::string& uf, const std::string& lista);

class TF_eDoc_Nativo : public TF_eDoc {
  VCL_CLASS(TF_eDoc_Nativo, TF_eDoc)
 public:
  explicit TF_eDoc_Nativo(vcl::TComponent* AOwner);

  // --- the kit's components (configured by the chooser)
  std::unique_ptr<edockit::TspdNFe> spdNFe;
  std::unique_ptr<edockit::TspdCTe> spdCTe;
  std::unique_ptr<edockit::TspdMDFe> spdMDFe;

  vcl::TLabel* lblImpressoras;
  vcl::TComboBox* cmbImpressoras;
  vcl::TLabel* Label22;  // caption of the contingency server's status line

  int FIntervaloConsultaSefaz = 5000;
  int FNumeroTentativas = 2;
  std::string FNomeImpressora;
  std::string Caminho_Logo;
  std::string Caminho_RTM;

  void FormCreate(vcl::TObject* Sender) override;
  void Q_ParametrosAfterOpen();
  void selecionarImpressoraPadrao();
  void gravarImpressoraPadrao();
  void cmbImpressorasCloseUp(vcl::TObject* Sender);

  // Parameter refresh: only the company's parameters; no server address is built.
  void setarParametrosEDoc(const std::string& cnpjEmitente = "") override;
  void carregarModosNFe() override;
  void verificarStatusServico();
  void alterarModoNFe(const std::string& nomeModo) override;
  void atualizarStatusServicoNFe() override;
  void lerModoOperacaoInicial() override;
  void VerificaVencimentoCertificado(const std::string& tipo) override;
  // The user's preference row, as the server window reads it.
  void carregarPreferenciasImpressao() override;
  // The tab change: the buttons, the print label and the mode list of the tab shown.
  void PageControl1Change(vcl::TObject* Sender) override;
  // Cancelling through the kit is not in this build; the server's cancellation is not this
  // variant's.
  void cancelarFacade() override;
  void configurarAbaAtiva();
  // Mode list, "Normal", service status, contingency group and environment.
  void blocoStatusKit();

  // "eDOC.ini" in the temporary folder.
  static std::string ArquivoImpressora();

 protected:
  void prepararModosNFe() override { blocoStatusKit(); }
  // The in-process window leaves its queries open after the loads' management.
  bool fechaConsultasAposRomaneio() const override { return false; }
  // The certificate's expiry and the kit's status also for an imported addressed document.
  void prepararNotaEntrada() override;
};

extern TF_eDoc_Nativo* F_eDoc_Nativo;
