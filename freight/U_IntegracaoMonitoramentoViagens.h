#pragma once
// Trip monitoring of a billed load (TF_IntegracaoMonitoramentoViagens, "Integração Monioramento
// de Viagem"): the load, the company's monitoring parameters and the progress log; send,
// resolve and cancel checked against the load's monitoring state and the integration console's
// login resource. The exchanges with the REST platforms and with Apisul are not in this
// version: once the checks pass, the log says the load was not sent.
#include <string>

#include "platform/data/DBTables.h"
#include "platform/vcl/Vcl.h"

class TF_IntegracaoMonitoramentoViagens : public vcl::TForm {
  VCL_CLASS(TF_IntegracaoMonitoramentoViagens, vcl::TForm)
 public:
  explicit TF_IntegracaoMonitoramentoViagens(vcl::TComponent* AOwner);

  vcl::TPanel* pnlRomaneio;
  vcl::TDBText* DBText1;  // load
  vcl::TDBText* DBText2;  // driver code
  vcl::TDBText* DBText3;  // driver name
  vcl::TDBText* DBText4;  // plate
  vcl::TGroupBox* GroupBox1;
  vcl::TRichEdit* memoRetorno;
  vcl::TMemo* mmRequest;
  vcl::TPanel* pnlOperacoes;
  vcl::TButton* btn_Envia;
  vcl::TButton* btnCorrige;
  vcl::TButton* btnCancela;
  vcl::TButton* btnEnviaCarga;
  vcl::TButton* btnProcessaRetorno;
  vcl::TButton* btnCancelaRota;
  vcl::TButton* btnEnviaPedidos;
  vcl::TButton* btnApisulEnvia;
  vcl::TButton* btnApisulCancela;
  vcl::TButton* btnApisulBusca;

  data::TQuery* Q_Parametros;
  data::TQuery* Q_Romaneio;
  data::TDataSource* DS_Romaneio;
  data::TQuery* Q_ValidaStatusRomaneio;
  data::TQuery* Q_ValidaRotaIdRomaneio;
  data::TQuery* Q_ValidaRotaMonitoramentoPOI;
  data::TQuery* Q_ParametrosIntegracao;

  // Set by the opener.
  int vCodigoEmpresa = 0;
  double vSequencialRomaneio = 0;
  std::string vForm;
  // Set by FormShow and the actions.
  int vIdApi = 0;
  std::string actionButton;
  bool vErro = false;
  int vViagemFaturada = 0;
  int vStatusCode = 0;
  std::string vRecurso, vJsonEnvio, vJsonRetorno, vIdentificador;

  void FormShow(vcl::TObject* Sender);
  void CarregaDadosRomaneio(double romaneio, int empresa);
  bool ValidaParametrizacao(const std::string& AIntegracao, int AIdAPI);
  bool Autenticacao(const std::string& ARecurso, int AIdAPI);
  void OperacaoEnvia(const std::string& AIntegracao, int AIdAPI);
  void OperacaoResolve(const std::string& AIntegracao, int AIdAPI);
  void OperacaoCancela(const std::string& AIntegracao, int AIdAPI);
  void btn_EnviaClick(vcl::TObject* Sender);
  void btnCorrigeClick(vcl::TObject* Sender);
  void btnCancelaClick(vcl::TObject* Sender);
  void exibirLog(const std::string& texto, vcl::TColor cor);
  // One record of an exchange in ZELTA_MAT.INTEGRACAO_LOG; nothing when the API has no
  // resource of that name.
  void GravarLogIntegracao(const std::string& recurso, const std::string& operacao,
                           const std::string& identificador, const std::string& retorno,
                           const std::string& envio, const std::string& chave, int status,
                           int idApi);

  std::string Layout() const;

 private:
  // Marks a refused check: its label, detail and message.
  void Recusa(const std::string& rotulo, const std::string& detalhe, const std::string& mensagem);
  void LimpaTroca();
  // The platform exchanges of the layout are not in this version.
  void SemIntegracao();
  std::string MensagemFalha(const std::string& erro, bool semUrl404) const;
};

extern TF_IntegracaoMonitoramentoViagens* F_IntegracaoMonitoramentoViagens;

// Operation words of the integration log.
inline constexpr const char* kLogInclusao = "INCLUSÃO";
