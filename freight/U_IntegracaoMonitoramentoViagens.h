#pragma once
// Trip monitoring of a billed load (TF_IntegracaoMonitoramentoViagens, "Integração Monitoramento
// de Viagem"): the load, the company's monitoring parameters and the progress log; send,
// resolve and cancel checked against the load's monitoring state and the integration console's
// login resource, then the exchanges with PathFind and Trafegus over REST.
#include <string>

#include "freight/ApisulLog.h"
#include "platform/data/DBTables.h"
#include "platform/net/Http.h"
#include "platform/net/Json.h"
#include "platform/vcl/Vcl.h"

// Settings of the exchanges; each read once from the environment, tests set them directly.
struct TAjustesMonitoramento {
  // Application code Trafegus assigns to the integrating system (X-App-Trafegus).
  std::string AppTrafegus;
  static TAjustesMonitoramento& Atual();
};

class TF_IntegracaoMonitoramentoViagens : public vcl::TForm {
  VCL_CLASS(TF_IntegracaoMonitoramentoViagens, vcl::TForm)
 public:
  explicit TF_IntegracaoMonitoramentoViagens(vcl::TComponent* AOwner);

  vcl::TSpeedButton* B_Sair;
  vcl::TMenuItem* Sair1;  // Esc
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
  data::TQuery* Q_ValidaToken;
  data::TQuery* Q_BuscaAjudanteRomaneio;
  data::TQuery* Q_InserirViagemTrafegus;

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
  std::string vRecurso, vJsonEnvio, vJsonRetorno, vIdentificador, vMsgRetorno;
  std::string accessToken;
  int token = 0;  // Apisul
  apisul::THTTPRIO HTTPRIO;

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

  // REST exchange shared by the platforms.
  static void ValidaStatusRetorno(int status);
  static std::string getCamposJsonString(const std::string& json, const std::string& value);
  double Sequence(const std::string& ANome_Sequence);

  // Copies the SMP request about to go into mmRequest.
  void HTTPRIOBeforeExecute(const std::string& envelope);
  // Equipment code of the active vehicle with that plate; an unknown plate is recorded as an
  // inconsistency of the load and stops the import.
  double ObterVeiculoPlaca(const std::string& placa, int empresa, double romaneio);

  // Apisul.
  void btnApisulEnviaClick(vcl::TObject* Sender);
  void btnApisulBuscaClick(vcl::TObject* Sender);
  void btnApisulCancelaClick(vcl::TObject* Sender);

  // PathFind.
  bool ConfirmarCarregamento(const std::string& ARecurso, int AIdAPI);
  bool LiberarViagem(const std::string& ARecurso, int AIdAPI);
  bool ConsultarLiberacaoViagem(const std::string& ARecurso, int AIdAPI);
  bool ReverterLiberacaoViagem(const std::string& ARecurso, int AIdAPI);

  // Trafegus.
  bool BuscarVeiculoTrafegus(const std::string& ARecurso, int AIdAPI);
  bool EnviarVeiculoTrafegus(const std::string& ARecurso, int AIdAPI);
  bool BuscarMotorista(const std::string& ARecurso, int AIdAPI);
  bool EnviarMotorista(const std::string& ARecurso, int AIdAPI);
  bool BuscarAjudante(const std::string& ARecurso, int AIdAPI);
  bool EnviarAjudante(const std::string& ARecurso, int AIdAPI);
  bool BuscarTransportador(const std::string& ARecurso, int AIdAPI);
  bool EnviarTransportador(const std::string& ARecurso, int AIdAPI);
  bool InserirViagem(const std::string& ARecurso, int AIdAPI);
  bool AtualizarViagem(const std::string& ARecurso, int AIdAPI);
  bool CancelarViagem(const std::string& ARecurso, int AIdAPI);
  // The trip body of the load (indented JSON).
  std::string CorpoViagemTrafegus();

  // Ravex fleet registration and route planner. The route-planning window that drives them is
  // not part of the system: the opener supplies the vehicle to register and the freight
  // modality of the loads a route import makes.
  data::TQuery* Q_TipoVeiculo;
  data::TQuery* Q_Veiculo;
  double vCodigoEquipamento = 0;
  std::string vFretePadrao;  // empty: "0"
  bool vExisteTransportadora = false;
  std::string vIdRota;
  // Equipment code read by the last cargo send, the key of a route cancellation's records.
  std::string vEquipamentoLido;
  void OperacaoEnviaCarga(const std::string& AIntegracao, std::string& AResultado, int AIdAPI);
  bool enviarTipoVeiculo(const std::string& ARecurso, int AIdAPI);
  bool localizarTransportadora(const std::string& ARecurso, int AIdAPI);
  bool enviarVeiculoRavex(const std::string& ARecurso, int AIdAPI);
  void OperacaoRoteirizadorRetorno(const std::string& AIntegracao, std::string& AResultado,
                                   int AIdAPI);
  bool obterRotas(const std::string& ARecurso, int AIdAPI);
  bool obterItensRota(const std::string& ARecurso, const std::string& APlaca,
                      double AIdRetornoRoteirizador, int AIdAPI);
  void OperacaoRoteirizadorCancelaRotas(const std::string& AIntegracao, std::string& AResultado,
                                        int AIdAPI);
  bool cancelarRota(const std::string& ARecurso, int AIdAPI);
  bool cancelarPedido(const std::string& ARecurso, int AIdAPI);
  void btnEnviaCargaClick(vcl::TObject* Sender);
  // Ravex billed trip: the trip, a delivery per order, the authorised invoices and their items.
  data::TQuery* Q_ViagemFaturada;
  data::TQuery* Q_Entregas;
  data::TQuery* Q_NotasFiscais;
  data::TQuery* Q_ItensNotasFiscais;
  double vSequencialPedido = 0;
  double vSequencialNota = 0;
  double vSequencialItemNota = 0;
  void openQuerys(const std::string& vProcesso);
  bool localizarViagemFaturadaIdentificador(const std::string& ARecurso, int AIdAPI);
  bool enviarViagemFaturada(const std::string& ARecurso, int AIdAPI);
  bool localizarEntrega(const std::string& ARecurso, int AIdAPI);
  bool enviarEntrega(const std::string& ARecurso, int AIdAPI);
  bool enviarNotasFiscais(const std::string& ARecurso, int AIdAPI);
  bool enviarItensNotasFiscais(const std::string& ARecurso, int AIdAPI);
  bool cancelarViagemFaturada(const std::string& ARecurso, int AIdAPI);
  void btnProcessaRetornoClick(vcl::TObject* Sender);
  void btnCancelaRotaClick(vcl::TObject* Sender);
  // Ravex route planner's order send: the orders under key 1 of ZELTA.CLAUSULA_IN with what
  // they refer to. The opener may give the name of a new reference group (empty: the client
  // type's own description).
  data::TQuery* Q_Pedido;
  data::TQuery* Q_ValidaClienteRavex;
  data::TQuery* Q_ItemPedido;
  data::TQuery* Q_Peso;
  data::TQuery* Q_PedidoIntegracao;
  std::string vDescricaoTipoCliente;
  double vCodigoCliente = 0;
  double vSequencialTipoCliente = 0;
  double vSequencialProduto = 0;
  double vSequencialItemPedido = 0;
  void OperacaoEnviaPedido(const std::string& AIntegracao, std::string& AResultado, int AIdAPI);
  bool enviarGrupoReferencia(const std::string& ARecurso, int AIdAPI);
  bool ObterEstado(const std::string& ARecurso, int AIdAPI);
  bool ObterCidade(const std::string& ARecurso, int AIdAPI);
  bool enviarPontoReferencia(const std::string& ARecurso, int AIdAPI);
  bool enviarProdutos(const std::string& ARecurso, int AIdAPI);
  bool enviarPedido(const std::string& ARecurso, int AIdAPI);
  bool enviarItensPedido(const std::string& ARecurso, int AIdAPI);
  void btnEnviaPedidosClick(vcl::TObject* Sender);

 private:
  // Marks a refused check: its label, detail and message.
  void Recusa(const std::string& rotulo, const std::string& detalhe, const std::string& mensagem);
  void LimpaTroca();
  // Layout "X" is not reached by this version.
  void SemIntegracao();
  // The load's state as the last validation read it.
  std::string StatusValidado() const;
  std::string MensagemFalha(const std::string& erro, bool semUrl404) const;

  // The login of PathFind and Ravex, reusing a token younger than 120 minutes.
  bool EtapaToken(const std::string& ARecurso, int AIdAPI);
  // Looks the operation's resource up; without it or its login the operation stops.
  void PreVerificacao(const std::string& ARecurso, int AIdAPI, const std::string& nomeFalha = "");
  // One exchange with the current authentication; 5xx and transport failures raise.
  net::THttpResponse Executa(const std::string& metodo, const std::string& url,
                             const std::string& corpo,
                             const std::string& tipo = "application/json");
  // One of the four PathFind operations (0 confirmation, 1 release, 2 query, 3 reversal).
  bool PathFind(int passo, const std::string& ARecurso, int AIdAPI);
  std::string RecursoUrl() const;
  std::string Romaneio() const;
  void AtualizaStatus(const std::string& status);
  bool BuscaTrafegus(int tipo, const std::string& ARecurso, int AIdAPI);
  bool EnviaTrafegus(int tipo, const std::string& ARecurso, int AIdAPI);
  std::string ChaveCadastro(int tipo) const;
  std::string ChaveLogCadastro(int tipo) const;
  std::string IdentCadastro(int tipo, bool busca) const;
  void GuardaCodigo(int tipo, const std::string& codigo);
  bool MudaViagemTrafegus(bool efetiva, const std::string& ARecurso, int AIdAPI);
  // Ravex: the route a load came from, one route imported as one transaction, and the
  // route named by a cancellation.
  std::string RotaDoRomaneio() const;
  bool ImportaRota(const net::TJson& rota, int AIdAPI, bool& bloqueada);
  void FalhaRavex(const std::string& recurso, const std::string& identificador,
                  const std::string& mensagem, bool rollback);
  std::string ChaveCancelamentoRota() const;
  void CriaConsultasRavex();
  void CriaConsultasViagemRavex();
  void CriaConsultasPedidoRavex();
  // Q_ItemPedido on the order in vSequencialPedido.
  void AbreItensPedido();
  // The state or city look-up: the identifier found on the delivery place or the client.
  bool LocalizaRavex(bool cidade, const std::string& ARecurso, int AIdAPI);
  // The order's mark in PEDIDO_INTEGRACAO as at Ravex.
  void MarcaPedidoIntegrado();
  // Status 200 with "success" exactly true.
  static bool RavexAceitou(const net::THttpResponse& r);
  std::string vRotaCancelada;
  int vinculadosRota_ = 0;  // orders the last route's items linked
  // The billed-trip walk of the send.
  void EnviaViagemRavex(int AIdAPI);
  void AbreItens();
  bool ItensDaNota(int AIdAPI, const char* titulo);
  // An object Ravex accepted: its identifier on its row, the green line and the log record.
  void GuardaIdRavex(const char* update, const rtl::Variant& chave, const net::THttpResponse& r,
                     const char* sucesso, const char* identificador, const std::string& envio,
                     const std::string& chaveLog, const std::string& recurso, int AIdAPI);
  // The look-ups and the trip and delivery sends end with false, not the silent abort, when
  // their resource is missing.
  bool PreVerificacaoViagem(const std::string& ARecurso, int AIdAPI,
                            const std::string& nomeFalha = "");
  // An exchange that reached no reply of the platform: its red line and the exchange state.
  bool FalhaViagem(const net::THttpResponse& r, const std::string& recurso,
                   const std::string& envio, const char* identificador,
                   const std::string& mensagem, bool marcaErro);
  // One Ravex exchange; a failure to reach the platform gives status 0 and its text.
  net::THttpResponse TrocaRavex(const std::string& metodo, const std::string& url,
                                const std::string& corpo);

  struct TSMPRomaneio {
    std::string numero, ano;  // empty: null
    bool temNumero = false, temAno = false;
  };
  TSMPRomaneio LeSMP();
  void LinhasMensagens(const apisul::TRegistro& r, const char* lista, const char* separador,
                       vcl::TColor cor);
  void GravaLogApisul(const std::string& ident, const std::string& retorno,
                      const std::string& envio, int status);
  int LeToken();

  net::TAuthKind autenticacao_ = net::TAuthKind::None;
  std::string usuario_, senha_;
  int ultimoStatus_ = 0;
  std::string ultimaResposta_;
};

extern TF_IntegracaoMonitoramentoViagens* F_IntegracaoMonitoramentoViagens;

// Operation words of the integration log.
inline constexpr const char* kLogInclusao = "INCLUSÃO";
inline constexpr const char* kLogAlteracao = "ALTERAÇÃO";
inline constexpr const char* kLogConsulta = "CONSULTA";
