#pragma once
// The registry check of a load's clients, shared by the billing and the expedition windows:
// each order's client (and remittance client) is asked of the taxpayer registry, one line per
// row goes into the result box, every query into the client's occurrences, the outcome into
// the order, and a client not enabled is blocked. The caller reads bloqueado,
// qtdeNaoConsultado and sMsg, and may let an authorised user release a load not fully checked
// through validarPedidosSemConsulta.
#include <string>

#include "edoc/manager/U_SEFAZ.h"
#include "frame/forms/C_Form5.h"
#include "platform/vcl/ComCtrls.h"
#include "platform/vcl/StdCtrls.h"

enum class TVarianteConsultaSefaz { Faturamento, Expedicao };

class TF_ConsultaClienteSefaz : public TF_Single_Form5 {
  VCL_CLASS(TF_ConsultaClienteSefaz, TF_Single_Form5)
 public:
  TF_ConsultaClienteSefaz(vcl::TComponent* AOwner, TVarianteConsultaSefaz variante);
  ~TF_ConsultaClienteSefaz() override;

  double romaneioConsulta = 0;
  bool bloqueado = false;
  double qtdeNaoConsultado = 0;
  std::string sMsg;
  TF_SEFAZ* F_SEFAZ = nullptr;

  vcl::TLabel* lblConsultandoRomaneio;
  vcl::TProgressBar* barraProgressoConsulta;
  vcl::TRichEdit* redtResultado;

  void gerenciaConsultaClienteSefaz(double romaneio);
  void executaConsultaSefaz();
  bool validarPedidosSemConsulta();

  void FormShow(vcl::TObject* Sender) override;
  void FormActivate(vcl::TObject* Sender);

  // Whether any order category of the load asks for the check (an empty flag counts as yes).
  bool romaneioExigeConsulta(double romaneio);

 private:
  void consultarClientesRomaneio(double romaneio);
  void limparResultado();
  void escreverLinhaResultado(const std::string& texto, vcl::TColor cor, vcl::TFontStyles estilo = 0);
  std::string buscarTipoUltimoBloqueio(double cliente);
  void gravarOcorrenciaCliente(const std::string& cgc, const std::string& historico,
                               const std::string& arquivo, double cliente);
  void gravarHistoricoBloqueio(double cliente);
  void atualizarSituacaoSefazPedido(const std::string& situacao, int tipo, double pedido);
  std::string SqlConsulta() const;

  TVarianteConsultaSefaz variante_;
};

// How every caller uses the check: the window on the load (through gerenciaConsultaClienteSefaz,
// or shown at once when gerencia is false), blocked clients stop with `bloqueio` + CR + sMsg
// (error), clients not consulted pass only when the clerk answers Yes to `pergunta` and
// validarPedidosSemConsulta allows it. A refusal aborts silently after its message; the window
// is released in every case.
void ExigeConsultaSefazRomaneio(TVarianteConsultaSefaz variante, double romaneio, bool gerencia,
                                const std::string& bloqueio, const std::string& pergunta);
// Makes the expedition check reachable from the folders below this one.
void RegistraConsultaSefazRomaneio();

inline constexpr const char* kLinhaSeparadoraSefaz =
    "+--------+-------------------------------+-----------------+------------+";
inline constexpr const char* kLinhaTituloSefaz =
    "| PEDIDO | CLIENTE                       | SITUAÇÃO SEFAZ  |  BLOQUEADO |";
inline constexpr const char* kErroConsultaSefaz = "***ERRO NA CONSULTA A SEFAZ***";
