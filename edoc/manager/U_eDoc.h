#pragma once
// TF_eDoc ("Gerenciador e-Doc"): the e-document manager window that works through the
// document-manager server. Callers get it from RetornaGerenciadorEdoc and call one entry
// operation, which fills one tab and shows the window modally. This window is the frame of
// both variants: what the in-process variant does differently (creation and parameters,
// entry points, transmission, status, modes, certificate) is virtual. Operations whose
// functions are not in this build say so to the clerk and do nothing else.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "edoc/manager/ManagerEdoc.h"
#include "edoc/manager/RespostasManager.h"
#include "edoc/manager/TX2CTe.h"
#include "edoc/manager/TX2MDFe.h"
#include "edoc/manager/TX2NFe.h"
#include "edoc/manager/U_AverbacaoSeguro.h"
#include "edoc/manager/U_ControleTipoDocumento.h"
#include "frame/forms/C_Form5.h"
#include "frame/services/RetornoManager.h"
#include "platform/print/Report.h"
#include "platform/data/DBTables.h"
#include "platform/vcl/ComCtrls.h"
#include "platform/vcl/cxGrid.h"

inline constexpr const char* kIdentificadorNotaEntrada = "Ex_F_Nota_Entrada_Novo";

class TF_eDocCancelamento;
namespace print {
class TReport;
}

// Where the consumer-invoice operations take the server's parameters from, what a coupon is
// sent as, and who drives them (which decides where their log lines go).
enum class TTipoConexao { tcBDE = 0, tcDBE = 1 };
enum class TTipoEnvioNFCe { teNFCE = 0, TeNFE = 1, TeCFE = 2 };
enum class TOrigemEnvio_Log { oePDV = 0, oeGerenciadoreDOC = 1, oeThreadEnvio = 2 };

// One coupon on its way to the server: its document in the kit's text layout and what the
// server said of it.
struct TNFCe {
  double id_NFCe = 0;
  rtl::TStringList NFCe;
  std::string chave_acesso;
  std::string situacao;
  std::string descricao_situacao;
  TTipoEnvioNFCe TipoEnvio = TTipoEnvioNFCe::teNFCE;
};

class TF_eDoc : public TF_Single_Form5, public IImplementsEdoc {
  VCL_CLASS(TF_eDoc, TF_Single_Form5)
 public:
  explicit TF_eDoc(vcl::TComponent* AOwner);

  // --- tabs and their lists
  vcl::TPageControl* PageControl1;
  vcl::TTabSheet* TabSheetNFe;
  vcl::TTabSheet* TabSheetRomaneio;
  vcl::TTabSheet* TabSheetOrdemCompra;
  vcl::TTabSheet* TabSheetCTe;
  vcl::TTabSheet* TabSheetViagem;
  vcl::TTabSheet* TabSheetNFSe;
  vcl::TTabSheet* TabSheetMDFe;
  vcl::TTabSheet* TabSheetDFe;
  vcl::TGroupBox* GroupNFe;  // the invoice's fields on the NF-e tab
  vcl::TLabel* lblNFeDocumento;
  vcl::TLabel* lblNFeSituacao;
  vcl::TLabel* lblNFeModo;
  vcl::TLabel* lblNFeDestinatario;
  vcl::TLabel* lblNFeEmissao;
  vcl::TLabel* lblNFeValor;
  vcl::TLabel* lblNFeChave;
  vcl::TGroupBox* GroupCancelamento;
  vcl::TLabel* lblProtocoloCancelamento;
  vcl::TLabel* lblUsuarioCancelamento;
  vcl::TcxGrid* cxGrid2;  // loads
  vcl::TcxGridDBTableView* cxGrid2DBTableView1;
  vcl::TcxGrid* cxGridOrdemCompra;
  vcl::TcxGridDBTableView* cxGridDBTOrdemCompra;
  vcl::TcxGrid* cxGridCTe;
  vcl::TcxGridDBTableView* cxGridDBTCTeAvulso;
  vcl::TcxGrid* cxGridViagem;
  vcl::TcxGridDBTableView* cxGridDBTViagem;
  vcl::TcxGrid* cxGridNFSe;
  vcl::TcxGridDBTableView* cxGridDBTNFSe;
  vcl::TcxGrid* cxGridMDFe;
  vcl::TcxGridDBTableView* cxGridDBTMDFe;
  vcl::TLabel* lblDFe;

  // --- certificate, alert and selection strips
  vcl::TPanel* pnlVerificaCertificado;
  vcl::TLabel* lblInfoCertificado;
  vcl::TLabel* lblInfoDataCertificado;
  vcl::TPanel* Panel4;
  vcl::TSpeedButton* b_SelecionarTodos;
  vcl::TSpeedButton* b_DesmarcarTodos;
  vcl::TSpeedButton* b_InverterSelecao;
  vcl::TSpeedButton* btnExportaRomaneioExcel;

  // --- operations panel
  vcl::TPanel* Panel1;
  vcl::TLabel* LblOperacoes;
  vcl::TLabel* LblExtras;
  vcl::TLabel* LblDanfeDacte;
  vcl::TSpeedButton* btnEnvia;
  vcl::TSpeedButton* btnResolve;
  vcl::TSpeedButton* btnCancela;
  vcl::TSpeedButton* btnInutiliza;
  vcl::TSpeedButton* btnEncerra;
  vcl::TSpeedButton* btnInserirCondutor;
  vcl::TSpeedButton* btnImprime;
  vcl::TSpeedButton* btnPreview;
  vcl::TSpeedButton* btnReenvia;
  vcl::TSpeedButton* btnExporta;
  vcl::TSpeedButton* btnDocumentos;
  vcl::TSpeedButton* BtnCertificados;
  vcl::TSpeedButton* btnComprovante;
  vcl::TSpeedButton* BtnMonitoramento;
  vcl::TSpeedButton* btnTermoCompromisso;
  vcl::TSpeedButton* btnObservacoesRomaneio;
  vcl::TSpeedButton* btnObservacoesCompraGado;
  vcl::TCheckBox* CheckUtilizaImpressaoEdoc;
  vcl::TComboBox* ComboBoxImpressoras;
  vcl::TGroupBox* GroupBoxEdoc;
  vcl::TLabel* lblTituloAmbiente;
  vcl::TLabel* lblAmbiente;
  vcl::TLabel* lblTituloModo;
  vcl::TComboBox* comboModo;
  vcl::TSpeedButton* btnAtualizaStatus;
  vcl::TLabel* lblTituloSefaz;
  vcl::TLabel* lblSefaz;
  vcl::TLabel* lblTituloScan;
  vcl::TLabel* lblScan;
  vcl::TGroupBox* GroupBoxMotivoContingencia;
  vcl::TComboBox* ComboBoxMotivoContingencia;
  vcl::TPanel* pnlAlerta;
  vcl::TLabel* lblTextoDocumentosPendentes;
  vcl::TSpeedButton* btnContingencia;
  vcl::TGroupBox* GroupBoxProgresso;
  vcl::TRichEdit* RichProgresso;
  vcl::TPanel* pnlStatusComunicacaoManager;
  vcl::TMemo* MemoMensagemFalhaComunicacao;

  // --- print-only panel (companies that do not use NF-e; U_eDocNotaImpressa.cpp)
  vcl::TPanel* Pnl_Impressao;
  vcl::TSpeedButton* btnImprimeNota;
  vcl::TSpeedButton* BtnCancelaIntegral;
  vcl::TSpeedButton* BtnCancelaFormulario;
  vcl::TSpeedButton* btnComprovantePy;
  vcl::TSpeedButton* btnDocumentosPy;

  vcl::TTimer* TimerAtualizaStatus;
  vcl::TTimer* TimerStandBy;

  // --- queries (shared session)
  data::TQuery* Q_NFe;
  data::TQuery* Q_Romaneio;
  data::TQuery* Q_OrdemCompra;
  data::TQuery* Q_NotasDestinadas;
  data::TQuery* Q_Cte;
  data::TQuery* Q_Viagem;
  data::TQuery* Q_NFSe;
  data::TQuery* Q_MDFe;
  data::TQuery* Q_NFeSelecionada;
  data::TQuery* Q_CTeSelecionado;
  data::TQuery* Q_Parametros;
  data::TQuery* Q_ParametrosVendas;
  data::TQuery* Q_UsuarioPreferencias;
  data::TUpdateSQL* UpdUsuarioPreferencias;

  // --- state
  TConexaoManager Manager;  // ServerURL, cookie and delimiter of the server
  bool utilizaSistemaMonitoramento = false;
  bool utilizaIntegracaoSafeTrace = false;
  bool V_ExistGuiaRecolhimento = false;
  bool V_ValidaSigSifApuracaoFechamentoAbate = false;
  int V_QtdeReentradaSelecionado = 0;
  std::string vIdentificador;
  bool FSemControle = false;
  bool vPermiteContigenciaFSDA = true;
  int vParametroDataFaturamento = 0;
  std::string vDataFaturamento;
  int vCodigoEmpresa = 0;
  double FEmitente_CTe = 0;
  double vSequencialRomaneio = 0;  // the load of the load list's current row
  double vIdEntidadeUsuario = 0;   // the user's entity, for the printing preference
  // The point-of-sale connection of a point-of-sale caller (never owned by the window).
  data::TDatabase* ConexaoPDV = nullptr;

  // --- IImplementsEdoc
  void parametroControleDataFaturamento(int pParametroDataFaturamento,
                                        const std::string& pDataFaturamento,
                                        int pCodigoEmpresa) override;
  void gerenciarRomaneio() override;
  void gerenciarCTe() override;
  void gerenciarMDFe() override;
  void gerenciarViagem() override;
  void gerenciarNFSe(int id_nota_fiscal) override;
  void gerenciarOrdemCompra(int id_ordem_compra) override;
  TNFe gerenciarNFe(int id_nota_fiscal) override;
  void fncSetIdentificador(const std::string& pIdentificador) override;
  void fncSetEmitenteCTe(double pEmitente) override;
  data::TQuery* selecionarNFe() override;
  data::TQuery* selecionarCTe() override;
  void parametroControleCTe(double vEmitente_CTe);

  // --- frame
  void FormCreate(vcl::TObject* Sender) override;
  void FormShow(vcl::TObject* Sender) override;
  void FormClose(vcl::TObject* Sender, vcl::TCloseAction& Action);
  void FormCloseQuery(vcl::TObject* Sender, bool& CanClose);
  virtual void PageControl1Change(vcl::TObject* Sender);
  // Appends one line to the progress log (bold unless black).
  void exibirLog(const std::string& texto, vcl::TColor cor);
  // Enables or disables the operation buttons together; keepExtras enables the observation,
  // document, commitment-term and receipt buttons again afterwards. A button whose command is
  // not built stays disabled.
  void habilitarBotoes(bool habilita, bool mantemExtras);
  void btnExportaRomaneioExcelClick(vcl::TObject* Sender);
  vcl::TcxGridDBTableView* gridAtiva(vcl::TcxGridDBTableView* view);
  // The first list holding a row (the addressed documents only for the inbound caller).
  data::TQuery* queryDocumentosAtiva();
  // The list whose codigo_empresa names the company of the documents shown.
  data::TQuery* retornaQueryDocumento();
  double empresaDocumentos();
  bool abaCTeAtiva() const;
  bool abaMDFeAtiva() const;
  bool abaNFSeAtiva() const;
  void b_SelecionarTodosClick(vcl::TObject* Sender);
  void b_DesmarcarTodosClick(vcl::TObject* Sender);
  void b_InverterSelecaoClick(vcl::TObject* Sender);

  // --- server access
  // Reopens the company's parameters and configures address, cookie and delimiter for the
  // company (or the emitter of that tax number); a failure is shown, not raised.
  virtual void setarParametrosEDoc(const std::string& cnpjEmitente = "");
  // The server's address for a path (the path alone when the server is not configured).
  std::string urlManager(const std::string& caminho) const;
  void validaException(const std::string& resposta) const;
  std::string retornaNumeracaoAutomatica(const std::string& tipoDocumento);
  void configurarImpressaoUnidadeTributada();

  // --- dispatch by tab
  void enviarFacade();
  void resolverFacade();
  void atualizarStatusFacade();
  void alterarModoFacade();

  // --- modes and contingency
  virtual void carregarModosNFe();
  void carregarMotivosContingencia(const std::string& texto);
  TFormaEmissao formaEmissaoSelecionada() const;
  std::string justificativaContingencia() const;
  virtual void alterarModoNFe(const std::string& nomeModo);
  void validarModo(const std::string& resposta);
  virtual void atualizarStatusServicoNFe();
  std::string validarStatus(const std::string& resposta);
  virtual void lerModoOperacaoInicial();
  void TrataIndicadoresContingencia(const TFormaEmissao& forma);
  void HabilitarControleContingenciaEPEC(bool Habilitar);
  void desabilitarItemModo(vcl::TComboBox* combo, int indice, bool liga);
  bool permiteContingenciaFSDA(double codigoEmpresa);
  void setarFormaEmissao(double idNota, int forma);
  void setarContingenciaNFe(TNFe& nfe);
  void comboModoChange(vcl::TObject* Sender);
  void comboModoCloseUp(vcl::TObject* Sender);
  void comboModoDrawItem();
  void btnAtualizaStatusClick(vcl::TObject* Sender);
  void TimerAtualizaStatusTimer(vcl::TObject* Sender);
  void TimerStandByTimer(vcl::TObject* Sender);
  void btnContingenciaClick(vcl::TObject* Sender);
  void setarSituacaoCupomNaoTransmitido(double idCupom);
  void Registra_Log_Retorno(const std::string& form, const std::string& action,
                            const std::string& texto);

  // --- certificate and communication panel
  virtual void VerificaVencimentoCertificado(const std::string& tipo);
  // The expiry date in the date label and the notice of the days left (the database counts
  // them); dataHora is "dd/mm/yyyy hh:mm:ss".
  void mostrarVencimentoCertificado(const std::string& textoData, const std::string& dataHora);
  void exibeMensagemComunicacao(bool exibe, const std::string& texto);
  bool verificarCertificadoVencido(const std::string& resposta);

  // --- printing preference
  virtual void carregarPreferenciasImpressao();
  void CheckUtilizaImpressaoEdocClick(vcl::TObject* Sender);
  void ComboBoxImpressorasCloseUp(vcl::TObject* Sender);
  void carregarImpressoras(const std::string& impressoras, const std::string& preferida);
  void salvarPreferenciasImpressao();
  std::string impressoraSelecionada() const;

  // --- small operations of the other Parts of the window
  void gravarTX2(const TNFe& nfe);
  std::string extrairXMLProcessado(const std::string& resposta);
  void atualizarNumeroDocumento(data::TDataSet& selecao);
  bool VerificaBO(double AID_NFe);
  bool semTitulosEmAberto();
  bool cteComTituloRecebido(double idCte);
  void consultarDocumentoChave(const std::string& chave, bool nfe, TRetornoManager& retorno,
                               double id);
  std::string enviarEmailDocumento(const std::string& email, const std::string& chave, bool nfe);
  bool verificarServicoParalisado(const std::string& resposta);
  bool verificarApuracaoSigSifFechada(double idOrdemCompra);
  bool verificaGuiaRecolhimento(double idOrdemCompra, double codigoEmpresa);
  std::int64_t retornaEmpresaNotaFiscal(double idNota);
  std::int64_t retornaEmpresaCupom(double idCupom);
  void retornaDescricaoSituacaoCupom(const std::string& situacao, std::string& descricao);
  void tratarRetornoContingencia(const std::string& linha, TRetornoManager& retorno,
                                 const std::string& formaEmissao, bool nfe, double id);

  // The server's status text read by its markers (the environment of the payment blocks).
  TStatusNFCe ValidarStatusNFeParametros(const std::string& retorno) {
    return ::ValidarStatusNFeParametros(retorno);
  }

  // --- consumer invoices of point-of-sale coupons at the server (U_eDocNFCe.cpp); a caller
  // that holds the point-of-sale connection drives them one coupon at a time.
  TTipoConexao FtipoConexao = TTipoConexao::tcBDE;
  TOrigemEnvio_Log fOrigemEnvioNota = TOrigemEnvio_Log::oeGerenciadoreDOC;
  bool exceptionStandBy = false;
  data::TQuery* Q_Parametros_NFCe_DBE = nullptr;  // on the point-of-sale connection
  // The server connection from the point-of-sale schema's parameters (tcDBE, of the terminal,
  // any terminal for 0) or the shared session's (tcBDE). No row changes nothing; a blank
  // setting raises its message and the connection keeps what it had.
  void setarParametrosEDocNFCe(int empresa, TTipoConexao tipoConexao, double Sequencial_PDV,
                               TOrigemEnvio_Log Origem_Envio_log);
  TStatusNFCe ConsultarStatusNFCe(vcl::TRichEdit* mmFita);
  TStatusNFCe ConsultarStatusNFe(vcl::TRichEdit* mmFita);
  TStatusNFCe ValidarStatusNFCe(const std::string& retorno) {
    return ::ValidarStatusNFCe(retorno);
  }
  void CarregarMotivosContingenciaNFCe(vcl::TComboBox* Combo);
  // A progress line on the tape (three blanks first) and, for a coupon above 0 driven by the
  // terminal or a background send, in the coupon's log columns; "Gravar" only stores the tape.
  void RegistrarLogNFCe(const std::string& Ocorrencia, vcl::TRichEdit* mmFita, double idCupom);

  // --- a coupon's NFC-e (or NF-e) in the kit's text layout (U_eDocNFCeTexto.cpp)
  double GerarNFCeNumeroLote(TTipoEnvioNFCe TipoEnvio);
  // Fills nfce.NFCe from "INCLUIR" to "SALVAR" (and the change line of layout 3.10).
  void gerarNFCe(TNFCe& nfce, vcl::TRichEdit* mmFita);
  void gerarNFCeItens(rtl::TStringList& tx2, vcl::TRichEdit* mmFita, double idCupom);
  // Payments (YA) and intermediary (YB); may drop the header's intermediary line. Payment codes
  // 16 to 19 before their technical note is in force end the build (EAbort) after a red line.
  void gerarNFCePagamentos(rtl::TStringList& tx2, double idCupom);
  void gerarNFCeEmail(TNFCe& nfce);
  // The whole text on the coupon; a failure only loses the stored copy.
  void gravarTX2NFCe(const TNFCe& nfce);
  // The environment shown, else the server's; "" when neither says.
  std::string ambienteNFCe();
  std::string retornaModeloDocumentoCupom(double idCupom);
  double retornaCategoriaCupom(double idCupom);
  std::string retornaCNPJIntermediadorCupom(double categoria);
  std::string retornaPerfilCupom(double categoria);

  // --- a coupon's NFC-e at the server: send, situation, resolve, discard (U_eDocNFCeEnvio.cpp)
  // True when the coupon ended authorised or denied, or went in a contingency mode.
  bool EnviarNFCe(double idCupom, vcl::TRichEdit* mmFita, const TFormaEmissao& FormaEmissaoSelecionada,
                  TTipoEnvioNFCe TipoEnvio);
  std::string ResolverNFCe(double id_cupom, const std::string& chave_Acesso, vcl::TRichEdit* mmFita,
                           TTipoEnvioNFCe TipoEnvio);
  void DescartarNFCe(double id_cupom, const std::string& chave_Acesso, vcl::TRichEdit* mmFita,
                     TTipoEnvioNFCe TipoEnvio);
  TRetornoManager ConsultarNFCe(double id_Cupom, const std::string& chave_Acesso,
                                vcl::TRichEdit* mmFita, TTipoEnvioNFCe TipoEnvio);
  bool validarSituacaoEnvioNFCe(data::TDataSet& q, const std::string& operacao,
                                const TFormaEmissao& forma);
  // A send error is caught: logged in red and given back as the record's descricaoRetorno.
  void transmitirNFCe(vcl::TRichEdit* mmFita, const TFormaEmissao& forma, TRetornoManager& retorno,
                      TTipoEnvioNFCe TipoEnvio, double idCupom);
  void atualizarSituacaoNFCe(const TRetornoManager& retorno, vcl::TRichEdit* mmFita,
                             TTipoEnvioNFCe TipoEnvio);
  void setarNFCeAutorizada(const TRetornoManager& retorno);
  void setarNFCeDenegada(double idCupom);
  void setarNFCeDigitacao(double idCupom);
  void setarNFCeProcessamento(double idCupom);
  void atualizarDataEmissaoCupom(double idCupom);
  void GravarXMLRetornoSefaz(double idCupom, const std::string& xml, const std::string& retorno);
  static std::string removerCDATA(const std::string& xml);

  // --- after the server: cancel, void, XML, e-mail, print (U_eDocNFCeCancelamento.cpp)
  // Cancels an authorised coupon in one transaction of the point-of-sale connection, committed
  // only when the server confirms; a failure is shown, logged in red and ends in EAbort.
  void CancelarNFCe(double id_Cupom, const std::string& chave_Acesso,
                    const std::string& Justificativa, vcl::TRichEdit* mmFita,
                    const std::string& UserName, TTipoEnvioNFCe TipoEnvio);
  TRetornoManager InutilizarNFCe(const std::string& Serie, const std::string& NotaIni,
                                 const std::string& NotaFin, const std::string& motivo,
                                 bool MostrarExcecao, TTipoEnvioNFCe TipoEnvio);
  void RecuperarXMLNFCe(const std::string& chave_acesso, vcl::TRichEdit* mmFita, double id_Cupom,
                        TTipoEnvioNFCe TipoEnvio);
  void EnviarEmailNFCe(double idCupom, const std::string& Emails, const std::string& Chave_Acesso,
                       vcl::TRichEdit* mmFita, TTipoEnvioNFCe TipoEnvio);
  void ImprimirNFCe(const std::string& chave_acesso, vcl::TRichEdit* mmFita);
  void PreviewNFCe(const std::string& chave_acesso, vcl::TRichEdit* mmFita);
  // By the terminal's print form: "E" the server's printer, "L" a PDF printed here, "P" the
  // print manager; "I" first print, "R" reprint. The server's answer where there is one.
  std::string ImprimirNFe_NFCeManagerEdoc(const std::string& ID_CUPOM,
                                          const std::string& chave_acesso,
                                          TTipoEnvioNFCe TipoEnvio,
                                          const std::string& TipoImpressao);
  bool caixaFechadoAposCupom(double idCupom);
  void atualizarCupomCancelado(const std::string& data, const std::string& motivo,
                               const std::string& usuario, double idCupom);
  void gravarProtocoloCancelamentoNFCe(const std::string& chave, const std::string& protocolo,
                                       double idCupom);
  rtl::TDateTime dataServidorPDV();
  std::string arquivoTemporarioCupom(const std::string& chave, const char* extensao);
  // Protocol, code and the rest of a cancellation or voiding answer.
  TRetornoManager lerRetornoCancelamentoNFCe(const std::string& retorno);
  void lerRetornoInutilizacaoNFCe(const std::string& retorno, TRetornoManager& saida);
  // Raises a voiding answer that carries an exception, a rejection or code 102.
  void validarRetornoInutilizacaoNFCe(const std::string& retorno);

  // --- a coupon's repair or resend, and its NF-e at the server (U_eDocNFCeReenvio.cpp)
  // True when the coupon ends authorised or otherwise in order at both ends.
  bool ReenviarNFCe(double idCupom, vcl::TRichEdit* mmFita,
                    const TFormaEmissao& FormaEmissaoSelecionada, const std::string& UserName,
                    TTipoEnvioNFCe TipoEnvio, int docPendente);
  // Failures end on the tape in red and in retorno.descricaoRetorno, never raised.
  void enviarNFeCupom(vcl::TRichEdit* mmFita, const TFormaEmissao& forma, TRetornoManager& retorno,
                      TTipoEnvioNFCe TipoEnvio, double idCupom);
  void TratarRejeicaoManagerNFCe(const std::string& retorno, double idCupom);
  rtl::TDateTime fDataServidor();

  // --- emission mode at the server and on the company's terminals (U_eDocModosEmissao.cpp)
  bool verificarManagerAtivoNFCe();
  std::string ConsultaFormaEmissaoNFCE();
  std::string ConsultaFormaEmissaoNFE();
  // True when the server accepted the change; a refusal is shown as the failure it is.
  bool SetarModoManagerNFCe(const std::string& modo);
  void AtualizarTipoEmissaoPDVs(const std::string& TipoEmissao, TTipoConexao TipoConexao,
                                double Codigo_Empresa, const std::string& Motivo_Contingencia,
                                rtl::TDateTime Data_Contingencia);
  void InserirLogTipoEmissao(double SequencialPDV, double TipoEmissao, double IdUsuario,
                             double CodigoEmpresa, const std::string& Motivo,
                             const std::string& Usuario, const std::string& ContingenciaForma,
                             TTipoConexao TipoConexao);
  bool AlterarModoNFeParametros(const std::string& modo);
  data::TDatabase& conexaoTerminais(TTipoConexao TipoConexao);
  // The server's NF-e status answer; empty when it reports an expired certificate.
  std::string ConsultarStatusNFeParametros();
  // The database server's date-time on the point-of-sale connection; a failure as it came.
  rtl::TDateTime ServerDate() { return dataServidorPDV(); }

  // --- a coupon as a CF-e through the terminal's SAT device (U_eDocCFeSAT.cpp)
  // Failures end on the tape in red and in the answer's descricaoRetorno, never raised.
  TRetornoManager EnviarCFeSAT(double id_Cupom, vcl::TRichEdit* mmFita,
                               const TFormaEmissao& FormaEmissaoSelecionada,
                               TTipoEnvioNFCe TipoEnvio);
  // True when the device has the coupon authorised or cancelled, or a new send authorised it.
  bool ReenviarCFe(double idCupom, vcl::TRichEdit* mmFita,
                   const TFormaEmissao& FormaEmissaoSelecionada, const std::string& UserName,
                   TTipoEnvioNFCe TipoEnvio);
  // The coupon's cancellation is kept only when the device confirms it.
  void CancelarCFe(double id_Cupom, const std::string& chave_Acesso,
                   const std::string& Justificativa, vcl::TRichEdit* mmFita,
                   const std::string& UserName, TTipoEnvioNFCe TipoEnvio);

 private:
  // A coupon cancellation that failed (already undone): the message, the tape in red, the log.
  void FalhaCancelamentoCupom(const std::string& mensagem, vcl::TRichEdit* mmFita,
                              double idCupom);
  void setarSituacaoNFCe(double idCupom, const char* situacao, const std::string& erro);
  // Typing to processing in one statement; raises when the coupon left typing meanwhile.
  void tomarCupomParaEnvio(double idCupom);
  // "Formato" and "NumLote" lines of a new lot; raises while the server numbers the kind itself.
  std::string inicioLoteCupom(TTipoEnvioNFCe tipo);
  // Sends a mode change; a refusal is shown and gives false.
  bool pedirModo(const std::string& caminho);

 public:

  // --- NF-e send, answers, resolve and discard (U_eDocNFe.cpp)
  void btnEnviaClick(vcl::TObject* Sender);
  void btnResolveClick(vcl::TObject* Sender);
  bool verificaSelecaoEnvio(const std::string& operacao);  // "E" send, "R" resolve
  TRetornoManager enviarLoteNFe(data::TQuery* selecao);
  TRetornoManager enviarNFeIgnorandoModo(double idNota, const std::string& chave);
  TRetornoManager lerRetornoDocumento(const std::string& linha, double idDocumento);
  TRetornoManager interpretarRetornoNFe(double idDocumento, const std::string& chave, bool resolve,
                                        const std::string& modo, const std::string& linha);
  void atualizarSituacaoNFe(const TRetornoManager& retorno, bool permiteReenvio);
  TRetornoManager consultarNFe(const std::string& chave, double idDocumento);
  void descartarNFe(const std::string& chave);
  void resolverNFe(const std::string& chave, double idDocumento);
  void reselecionarDocumentos(const std::vector<double>& processadas);
  void exibirRetornoDocumento(const TRetornoManager& retorno, const std::string& documento);
  void validarCategoriaNotaEntrada(double idNota);
  void validarRegraTransportadora(double idNota);
  void setarSituacaoNFeProcessamento(double idNota);
  void setarSituacaoNFeAutorizada(const TRetornoManager& retorno);
  void setarSituacaoNFeDigitacao(double idNota);
  void setarSituacaoNFeDenegada(double idNota);
  void gravarXMLNFe(const TRetornoManager& retorno);
  void gerarTX2NFe(TNFe& nfe);
  // The billing-day control of the send and resolve buttons (aborts after its message).
  void controleDataFaturamento();
  // On the purchase-order tab an entry and a return invoice go in separate lots: true (after
  // the error dialog) when the selection holds both.
  bool entradaEDevolucaoMisturadas(data::TQuery* selecao);
  // What follows a sent lot on the window: the slips, the pallet voucher, the selection marked
  // again and the load's reports to monitoring and traceability.
  void aposEnvioNFe(data::TQuery* selecao, const std::vector<double>& processadas);
  // The number of the last lot sent.
  std::int64_t ultimoLote = 0;

  // --- what follows a send on the load tab (U_eDocSeguimentoEnvio.cpp): slips of the new
  // invoices, the carriers' notices, trip monitoring and traceability. Each runs after the
  // invoices' own state was committed and never undoes it: a failure is a red line.
  void gerarBoletosDocumentos(data::TQuery* selecao);
  // operacao: 0 new slips, 1 slips whose typeable line was made before the send, 2 return
  // invoices.
  void gerarBoletosNotas(data::TQuery* selecao, int operacao);
  bool contasBoletoHomologadas();
  // Slips of accounts registered at the bank-slip service: every title without a bank number
  // gets one, then the slips are registered and printed.
  void incluirBoletosPlugBoleto();
  void imprimirBoletosRegistrados();
  // False (after a red line) when the title got no bank number.
  bool gerarNossoNumero(double titulo);
  void reabrirNotasPlugBoleto();
  void reabrirParametrosPlugBoleto();
  void fecharConsultasPlugBoleto();
  std::string FSQLPlugBoleto;  // the slip-data text as made with the window
  data::TQuery* Q_NotasPlugBoleto = nullptr;
  data::TQuery* Q_NotaSaidaPlugBoleto = nullptr;
  data::TQuery* Q_ParametrosPlugBoleto = nullptr;
  data::TQuery* Q_Obs_Bancos = nullptr;
  data::TQuery* Q_SolicitaPlugBoleto = nullptr;
  void MontaBoletosEnvio();  // the queries above, made with the window
  void EnviarEmailTransportadora(data::TQuery* query);
  void enviarXMLMonitoramentoViagem();
  void enviarXMLSafeTrace();
  void cancelarIntegracaoViagem();
  void BtnMonitoramentoClick(vcl::TObject* Sender);
  // The clients that take the expedition file by e-mail get it for each of their invoices
  // (U_eDocArquivoExpedicao.cpp).
  void enviarLayoutExpedicaoEmail(data::TQuery* selecao);
  // Builds one invoice's file in the layout's kind and queues it to each billing address.
  void enviarArquivoExpedicaoEmail(data::TQuery& campos, const std::string& numeroNota,
                                   double codigoEmpresa, const std::string& nomeDestinatario,
                                   double idLayout, double idNota, double idEntidade);
  int FcontrolaExibicaoMSGExpedicao = 0;

  // --- the trip tab of a load, CT-e ticks and the commitment term (U_eDocViagemRomaneio.cpp)
  double v_sequencial_romaneio_selecionado = 0;  // the load whose CT-e were looked up last
  double v_id_viagem_romaneio = 0;
  double v_sequencial_romaneio_viagem = 0;
  data::TQuery* Q_ViagemCteNfe = nullptr;  // the CT-e of one load's invoices
  vcl::TSpeedButton* btnObservacoesViagem = nullptr;
  void MontaViagemRomaneio();
  void Q_RomaneioAfterScroll();
  void verificaCTeViagemRomaneio(double romaneio);
  void habilitaEdoc_Nfe_Cte(double sequencial_romaneio);
  void btnObservacoesViagemClick(vcl::TObject* Sender);
  bool verificaSelecaoObservacaoCTe(data::TQuery* selecao);
  void cxGridDBTViagemSelPropertiesEditValueChanged(vcl::TObject* Sender);
  void cxGridDBTCTeAvulsoSelPropertiesEditValueChanged(vcl::TObject* Sender);
  // The buttons by the last ticked CT-e: all for an electronic one, printing only for a
  // typed one, none without a tick.
  void habilitaBotoesCTeMarcado();
  void btnTermoCompromissoClick(vcl::TObject* Sender);
  // The fuelling orders of the ticked CT-e's trips: to the printer, or to the preview with the
  // buttons held off meanwhile.
  void previewAbastecimentoViagem(bool p_imprimir);

  // --- Supplier Pay steps of the invoices in key 1 (U_eDocSupplierPay.cpp)
  // Raises (with the package's friendly text) when an invoice is refused: nothing is sent.
  void validarSupplierPayPreAutorizacao();
  void enviarSupplierPayFaturamento();
  void solicitarSupplierPayBoletos();
  // Raises when the cancellation is refused; the invoice is then back in processing.
  void cancelarSupplierPay(double idNota);

  // --- CT-e and trips (U_eDocCTe.cpp)
  vcl::TPanel* pnlAverbacaoCTe;
  vcl::TPanel* pnlAverbacaoViagem;
  vcl::TSpeedButton* btnAverbarSeguroManual;  // CT-e tab
  vcl::TSpeedButton* btnAverbarSeguro;        // trip tab
  data::TQuery* Q_VerificaFat_NFe_CTe;
  data::TQuery* Q_buscaNotaporCte;
  data::TQuery* Q_CtePendenteAverbacaoSeguro;
  void carregarModosCTe();
  // The mode chosen in the CT-e tabs' list (the in-process list reads its entries by text).
  virtual TFormaEmissao formaEmissaoSelecionadaCTe() const;
  void setarSituacaoCTeDigitacao(double idCte);
  void setarSituacaoCTeProcessamento(double idCte);
  // Typing to processing for a send, only while the row is still closed and in typing.
  bool reservarCTeEnvio(double idCte);
  void setarSituacaoCTeAutorizado(const TRetornoManager& retorno);
  void setarSituacaoCTeDenegado(double idCte);
  void setarSituacaoCTeCancelado(const std::string& chave, const std::string& tipo, double idCte);
  // The cancellation answer: its status code; 101 and 135 are recorded (no commit), any other
  // raises the server's message. The message is also given back.
  std::string validaRetornoCancelamentoCTe(const std::string& resposta, double idCte,
                                           const std::string& justificativa,
                                           std::string& mensagem);
  void verificaSelecaoCancelamentoCTe(data::TQuery* selecao);
  void verificaSelecaoExportaXMLCTe(data::TQuery* selecao);
  void verificaSelecaoReenviarEmailCTe(data::TQuery* selecao);
  bool verificaSelecaoEnvioCTe(const std::string& operacao);  // "E" send, "R" resolve
  void reselecionarCTe(const std::vector<double>& processados);
  void setarFormaEmissaoCTe(TCTe& cte);
  void gerarTX2CTe(TCTe& cte);
  // The text sent stays on the row; a failure to keep it does not stop the send.
  void gravarTX2CTe(const TCTe& cte);
  std::int64_t gerarLoteCTe(rtl::TStringList& lote);
  TRetornoManager enviarLoteCTe(data::TQuery* selecao);
  void atualizarSituacaoCTe(const TRetornoManager& retorno, bool resolvendo);
  void gravarXMLCTe(const TRetornoManager& retorno);
  void exibirRetornoCTe(const TRetornoManager& retorno);
  TRetornoManager consultarCTe(const std::string& chave, double idCte);
  TRetornoManager resolverCTe(double idCte, const std::string& chave);
  void descartarCTe(const std::string& chave);
  void lerStatusServicoCTe(const std::string& resposta);
  void alterarModoCTe(const std::string& nomeModo);
  // Status when asked, endorsement of the processed and of the pending CT-e, selection back.
  void finalizarProcessamentoCTe(data::TQuery* selecao, bool comStatus);
  void averbarSeguroCTe(data::TQuery* selecao);
  void gravarRetornoAverbacao(const TXMLAverbacao& retorno, bool cancelamento, double idCte);
  data::TQuery* selecionarCTeAverbacaoPendente();
  void btnAverbarSeguroClick(vcl::TObject* Sender);
  double retornaDocumentoEmitidoForaSistema(double idCte);

  // --- NFS-e (U_eDocNFSe.cpp)
  data::TQuery* selecionarNFSe();
  void gerarNFSe(TNFe& nfe);
  virtual void adicionarImpressoraTX2(TNFe& nfe);
  void enviarLoteNFSe(data::TQuery* selecao);
  void resolverNFSe(data::TQuery* selecao);
  void descartarNFSe(double idNota);
  std::string buscarHandleNFSe(double idNota);
  std::string consultarNFSeHandle(const std::string& handle);
  std::string consultarNFSeIdIntegracao(double idNota);
  std::string consultarNFSeRps(const std::string& cnpj, const std::string& numero,
                               const std::string& serie);
  std::string consultarNFSeExistente(const std::string& linha);
  TRetornoManager lerRetornoNFSe(const std::string& resposta, double idNota);
  void atualizarSituacaoNFSe(const TRetornoManager& retorno);
  bool nfseLocalizada(const std::string& resposta);
  void gerenciaReenvioemailsNFSe(data::TQuery* selecao);
  bool verificaSelecaoReenviarEmailNFSe(data::TQuery* selecao);
  void enviarEmailNFSe(double idNota, const std::string& nome_dest,
                       const std::string& numero_documento, double id_entidade_dest);

  // --- operations whose functions are not in this build (the in-process variant and later
  // issues give them their behaviour)
  virtual void enviarNFeFacade(data::TQuery* selecao);
  virtual void resolverNFeFacade(data::TQuery* selecao);
  virtual void enviarCTeFacade();
  virtual void resolverCTeFacade();
  virtual void atualizarStatusServicoCTe();
  virtual std::string retornaModoCTe();
  virtual void alterarModoCTe();
  virtual void enviarMDFeFacade();
  virtual void resolverMDFeFacade();
  virtual void atualizarStatusServicoMDFe();
  virtual void alterarModoMDFe();
  virtual void enviarNFSeFacade();
  virtual void resolverNFSeFacade();
  virtual void atualizarStatusNFSe();
  virtual void marcarSelecaoOutrasAbas(int marca);  // the MDF-e grid

  // --- MDF-e tab: list, ticks, status, modes, send, resolve, writes, export (U_eDocMDFe.cpp)
  data::TQuery* Q_MDFeSelecionado = nullptr;
  data::TQuery* Q_MDFeRomaneioViagem = nullptr;  // the manifests of a load or trip
  vcl::TPanel* pnlMDFe = nullptr;
  vcl::TSpeedButton* btnObservacaoMDFe = nullptr;
  data::TQuery* Q_ObservacoesMDFe = nullptr;  // the text the observation editor shows
  void MontaMDFe();
  void configurarAbaMDFe();
  void abaMDFeMostrada();  // the clerk came back to the tab
  data::TQuery* selecionarMDFe() override;
  void marcarSelecaoMDFe(int valor);
  void inverterSelecaoMDFe();
  void carregarModosMDFe();
  TFormaEmissao retornaFormaEmissaoMDFe() const;
  virtual void consultarStatusMDFe();
  // The server's status asked before a manifest's send or resolve (the kit in process asks
  // none).
  virtual bool statusAntesDoEnvioMDFe() const { return true; }
  void validarStatusMDFe(const std::string& resposta);
  void alterarModoMDFe(const std::string& descricao);
  void gerenciaEnvioMDFe(data::TQuery* selecao);
  bool verificaSelecaoMDFe(const std::string& operacao);  // "E" send, "R" resolve
  virtual TRetornoManager enviarMDFe(data::TQuery* selecao);
  std::int64_t proximoLoteMDFe();
  void setarFormaEmissaoMDFe(TMDFe& mdfe);
  void setarSituacaoMDFeProcessamento(double id);
  // Typing to processing for a send, only while the row is still in typing.
  bool reservarMDFeEnvio(double id);
  void gerenciaResolucaoMDFe(data::TQuery* selecao);
  virtual TRetornoManager resolverMDFe(double id, const std::string& chave);
  TRetornoManager consultarMDFe(const std::string& chave, double id);
  void atualizarSituacaoMDFe(const TRetornoManager& retorno, bool resolvendo);
  void setarXMLMDFe(const TRetornoManager& retorno);
  void exibirRetornoMDFe(const TRetornoManager& retorno);
  void setarSituacaoMDFeAutorizado(const TRetornoManager& retorno);
  void setarSituacaoMDFeEncerrado(const TRetornoManager& retorno);
  void setarSituacaoMDFeDenegado(double id);
  void setarSituacaoMDFeDigitacao(double id);
  void setarSituacaoMDFeCancelado(double id, const std::string& chave);
  std::string retornaXMLCancelamentoMDFe(const std::string& chave);
  void descartarMDFe(const std::string& chave);
  // Re-ticks the processed manifests in the list; rolls back only a transaction an MDF-e event
  // of this window opened.
  void remarcarSelecaoMDFe(data::TQuery* selecao);
  void verificaSelecaoExportaXMLMDFe(data::TQuery* selecao);
  // False when the document was skipped (its red line says why).
  virtual bool exportarXMLMDFe(const std::string& chave, const std::string& pasta);
  void verificaSelecaoObservacaoMDFe(data::TQuery* selecao);
  void btnObservacaoMDFeClick(vcl::TObject* Sender);
  void previewMDFe();
  // The DAMDFE of the selection's current manifest as a PDF file; empty when it gives none.
  virtual std::string pdfPreviewMDFe(data::TQuery& selecao);

  // --- the access key's menu, the NFS-e e-mail run and the conference reports' events
  // (U_eDocGanchos.cpp)
  vcl::TPopupMenu* ppChaveAcesso = nullptr;
  vcl::TMenuItem* CopiarChaveAcesso1 = nullptr;
  void MontaGanchos();
  void DBText4Click(vcl::TObject* Sender);
  void CopiarChaveAcesso1Click(vcl::TObject* Sender);
  // Columns: id_entidade_dest, numero_documento, nome_dest, id_nota_fiscal, chave_acesso.
  void gerenciaEnvioemailsNFSe(data::TQuery* notas);
  // The company logo into the band's image, when that image is shown.
  void carregarLogoRelatorio(print::TReportBand& banda, const char* imagem);
  void ppGroupHeaderBand9BeforePrint();  // the service invoice's instalments
  void ppDetailBand19BeforePrint();      // its items
  // --- MDF-e events, e-mail, loads and trips (U_eDocMDFeEventos.cpp)
  void iniciarTransacaoEventoMDFe();  // only when the session has none open
  void concluirTransacaoEventoMDFe(bool grava);
  void cancelarMDFeFacade();
  void verificaSelecaoCancelamentoMDFe(data::TQuery* selecao);
  virtual void gerenciaCancelamentoMDFe(data::TQuery* selecao);
  virtual void cancelarMDFe(double id);
  // The status code of the cancellation answer; another than 135 raises its message.
  std::string validaRetornoCancelamentoMDFe(const std::string& retorno, double id);
  void btnEncerraClick(vcl::TObject* Sender);
  void encerrarFacade();
  virtual void gerenciaEncerramentoMDFe(data::TQuery* selecao);
  virtual void encerrarMDFe(double id);
  void btnInserirCondutorClick(vcl::TObject* Sender);
  virtual void inserirCondutorMDFe();
  rtl::Variant pesquisarCondutor();  // null when the search was cancelled
  void gravarCondutorMDFe(data::TQuery& condutor, double id);
  void reenviarEmailMDFeFacade();
  void verificaSelecaoReenviarEmailMDFe(data::TQuery* selecao);
  void gerenciaReenvioEmailsMDFe(data::TQuery* selecao);
  virtual void enviarEmailMDFe(const std::string& chave, double id, const std::string& numero);
  // The distinct 'FA' addresses (EMAIL) of a manifest's parties; parameter ID_MDFE.
  static const char* sqlEmailsMDFe();
  void verificaViagemRomaneio(double romaneio, double viagem);
  void habilitaEdocViagem(double romaneio, double viagem);
  void Q_ViagemAfterScroll(data::TDataSet& viagens);
  bool verificaVinculoMDFe(double idCte, double idNota);
  // A CT-e on a manifest still running is refused with the manifest's situation: true.
  bool cteEmMDFeAtivo(double idCte);
  // The invoiced loads of key 14 to trip monitoring, each logged; never raises for a load.
  void enviarMonitoramentoViagem();
  double v_sequencial_viagem_selecionada = 0;  // the trip whose manifests were looked up last
  double romaneioMDFeConsultado_ = 0;  // the load whose manifests were looked up last
  std::unique_ptr<TGeradorTX2MDFe> geradorTX2MDFe_;  // its queries kept prepared across a lot
  bool transacaoEventoMDFe_ = false;  // an MDF-e event of this window opened the transaction

  // --- cancellation and voiding (U_eDocCancelamentoNFe.cpp)
  // The answers of the cancellation dialog, kept until the next cancellation.
  struct TDadosCancelamento {
    std::string justificativa;
    std::string motivo = "D";
    int reimprime = 0;
    int recepcao = 0;
    int pedidoDestino = 0;
    bool confirmado = false;
  } cancelamento;
  TF_eDocCancelamento* F_eDocCancelamento = nullptr;  // while a cancellation runs
  data::TQuery* Q_cancelamento = nullptr;    // made on first use
  data::TQuery* Q_MDFeDocumentos = nullptr;  // made on first use
  void btnCancelaClick(vcl::TObject* Sender);
  void btnInutilizaClick(vcl::TObject* Sender);
  virtual void cancelarFacade();
  virtual void inutilizarFacade();
  bool verificaSelecaoCancelamento(data::TQuery* selecao);
  void gerenciaCancelamento(data::TQuery* selecao);
  virtual void gerenciaCancelamentoCTe(data::TQuery* selecao);
  // The invoice to cancel read into Q_cancelamento: key, number, series, situation,
  // justification, issue date and the cancellation date (now when it has none).
  void abreNotaCancelamento(double idNota);
  void cancelarNFeNFSe(const std::string& chave, double idNota);
  // The invoice read into Q_cancelamento may be cancelled: authorised and on no open manifest
  // (otherwise the warning is shown and false).
  bool notaCancelavel(double idNota);
  void dadosCancelamento(const std::string& justificativa, const std::string& motivo,
                         int reimprime, int recepcao, int pedidoDestino, bool confirmado);
  TRetornoManager validaRetornoCancelamento(const std::string& resposta, const std::string& chave,
                                            double id);
  void setarSituacaoNFeCancelada(const std::string& chave, const std::string& protocolo,
                                 const std::string& dataCancelamento, double id);
  std::string buscarXMLCancelamentoNFe(const std::string& chave);
  // The cancellation in the database with the dialog's answers, in the caller's transaction.
  void registrarCancelamentoNFe(double idNota, rtl::TDateTime dataCancelamento);
  // The invoice (or CT-e) travels on a manifest neither cancelled nor in typing.
  bool documentoVinculadoMDFe(double idCte, double idNota);
  std::string retornoCancelamento;
  data::TQuery* Q_cancelamentoCTe = nullptr;  // made on first use
  void cancelarCTeFacade();
  void cancelarCTe(double idCte);
  void registrarCancelamentoCTe(double idCte, const std::string& dataCancelamento);  // the result message of the last cancellation

  // --- freight letters, undo of CT-e billing, expedition notices (U_eDocCartaFrete.cpp)
  vcl::TSpeedButton* btnDesfazerFaturamentoCTe;  // trip tab
  data::TQuery* Q_CartaFrete = nullptr;          // letters never printed (keys 1 and 6)
  data::TQuery* Q_CartaFreteImpressa = nullptr;  // letters printed before (keys 1 and 5)
  data::TQuery* qryImpressaocartaFrete = nullptr;
  data::TUpdateSQL* updImpressaoCartaFrete = nullptr;
  bool vExisteAutoTexto = false;
  void imprimeCartaFrete(bool p_imprimir);
  void registrarEmissaoCartaFrete(double sequencialCartaFrete);
  void reimprimirCartaFrete(bool p_imprimir);
  void imprimirCartaFreteImpressa(bool p_imprimir);
  void geraNotaEntradaCartaFrete();
  void btnDesfazerFaturamentoCTeClick(vcl::TObject* Sender);
  void desfaturarCTe(double idViagem, double idCte);
  void gerarNotificacaoArquivoExpedicao(const std::string& arquivo, const std::string& email,
                                        double codigoEmpresa, const std::string& numeroNota,
                                        const std::string& idNota);
  // --- delivery receipts, stub list and pallet voucher (U_eDocComprovantes.cpp)
  void btnComprovanteClick(vcl::TObject* Sender);
  void imprimeComprovante(int linhas, bool Visualiza);
  void imprimeRelacaoCanhotos(bool Visualiza);
  int documentoSemValidadeFiscal(double idNota);
  // The pallet voucher of the invoice on screen when its order has pallets; never raises.
  void previewValePallet(double idNota);
  // --- printed-invoice mode: invoices printed on paper forms by the layout of their order
  // category, and their cancellation (U_eDocNotaImpressa.cpp)
  data::TQuery* Q_NotaFiscal;  // one invoice with everything its layouts print
  data::TQuery* Q_ItemNota;    // its items
  data::TQuery* ppQ_Reports;   // the layout row of a category
  std::shared_ptr<print::TReport> CurrentReport;
  void btnImprimeNotaClick(vcl::TObject* Sender);
  // Prints the selected invoices (in typing) one by one on the paper forms, each marked as
  // printed once it went to the printer.
  void imprimirNotasLayout(data::TQuery* selecao);
  bool verificaSelecaoImpressao();
  void CriaNovoReport();
  void criarPipelinesNota(double idNota);
  void removerPipelinesNota();
  void Q_NotaFiscalAfterScroll(data::TDataSet& DataSet);
  void AtribuiPropriedadesImpressora();
  void setarSituacaoNotaImpressa(double idNota);
  // Cancels the selected printed invoices through the cancellation dialog: 0 the whole
  // invoice ("Integral"), 1 only its paper form ("Formulário").
  void cancelarImpressao(int pImprime);
  void habilitaControlesImpressao(bool habilitar, bool habilitarCasoException);
  void BtnCancelaIntegralClick(vcl::TObject* Sender);
  void BtnCancelaFormularioClick(vcl::TObject* Sender);
  void cancelarNotaImpressa(double idNota);
  // --- printing, previews, XML export and e-mail of documents (U_eDocSaidas.cpp)
  vcl::TSpeedButton* btnDesfazer;  // undo billing, load tab
  std::string vTipo;               // "Imprimir", "Visualizar" or "Exportar"
  std::vector<std::string> sDanfes;  // the PDF files downloaded by the last preview
  int contadorPaginasDacte = 0;
  data::TQuery* Q_DanfeConferencia;
  data::TQuery* Q_DanfeConferenciaItem;
  data::TQuery* Q_DanfeConferenciaFatura;
  data::TQuery* Q_DanfeConferenciaNFSe;
  data::TQuery* Q_DacteConferencia;
  data::TQuery* Q_DocDacte;
  data::TQuery* Q_ServicoDacte;
  data::TQuery* Q_DacteTransportador;
  data::TQuery* Q_XMLMDeExportados;
  data::TQuery* Q_email;
  // The conference reports over those queries (made with the window).
  std::unique_ptr<print::TReport> Relatorio;
  std::unique_ptr<print::TReport> RelatorioNFSe;
  std::unique_ptr<print::TReport> DacteConferencia;
  std::unique_ptr<print::TReport> ppRCT;
  void btnImprimeClick(vcl::TObject* Sender);
  void btnPreviewClick(vcl::TObject* Sender);
  void btnExportaClick(vcl::TObject* Sender);
  virtual void imprimeFacade();
  void previewFacade();
  void exportarXmlFacade();
  virtual void reenviarEmailFacade();
  // The slips of the selected invoices sent again, after their e-mail was resent.
  virtual void reenviarBoletosNFe(data::TQuery* selecao);
  virtual void previewNFe();
  void previewNFSe();
  virtual void previewCTe();
  void gerenciarDocumentoDestinado();
  // False when the document was skipped (its red line says why).
  virtual bool exportarXMLCTe(const std::string& chave, const std::string& pasta);
  void gerenciaReenvioEmailsCte(data::TQuery* selecao);
  virtual void enviarEmailCTe(const std::string& chave, const std::string& nome,
                              const std::string& numero, double entidade);
  // Mails the document's XML and PDF to every address of the recipient, one server call each;
  // semEmail is logged when there is none, sufixo after each server answer. Errors are logged.
  void enviarEmailEletronico(const std::string& chave, double entidade, const std::string& assunto,
                             const std::string& texto, const std::string& semEmail,
                             const std::string& caminho, const std::string& sufixo,
                             bool mantemExtras);
  // Fetches the PDF whose address the server gave into the temporary folder under nomeArquivo;
  // only from the company's own server and only a PDF. Raises with the reason.
  std::string baixarPDF(const std::string& resposta, const std::string& nomeArquivo);
  // The PDF of one accepted document (the answer to a "url=1" print request), downloaded.
  std::string pdfDocumento(const std::string& caminho, const std::string& nomeArquivo);
  // The server's print path of the service invoice of that row (number, series, key).
  std::string caminhoImpressaoNFSe(data::TDataSet& nota);
  // Joins the files into "<prefixo>ddmmyyyyhhmmss.pdf" of the window's temporary folder.
  std::string unirPDFs(const std::vector<std::string>& arquivos, const std::string& prefixo);
  void setarTarjaConferencia(bool cancelada);
  // Prints a conference report to the printer, or shows it in the preview.
  void emitirConferencia(print::TReport& relatorio, bool imprime);
  void ppHeaderBand1BeforePrint();
  // The company's logo for the conference reports, written once per window to the temporary
  // folder; empty when the company has none.
  const std::string& logoConferencia();
  bool logoConferenciaLido_ = false;
  std::string logoConferencia_;
  // The window's own temporary folder (made on first use), where PDFs are downloaded and joined.
  std::string GetNomeDiretorioTemp();
  std::string pastaTemporaria_;

  // --- invoice follow-ups (U_eDocDocumentos.cpp)
  bool verificaSelecaoReenviarEmail(data::TQuery* selecao);
  bool verificaSelecaoExportaXml(data::TQuery* selecao);
  bool verificaSelecaoObservacoes(data::TQuery* selecao);
  bool verificaSelecaoAutorizada(data::TQuery* selecao);
  bool verificaSelecaoFaturamento(data::TQuery* selecao);
  void gerenciaReenvioemails(data::TQuery* selecao);
  virtual void enviarEmailNFe(const std::string& chave, const std::string& nome_dest,
                              const std::string& numero, double id_entidade_dest);
  // The number of documents left out.
  int gerenciaExportacao(data::TQuery* selecao, const std::string& pasta);
  // False when the document was skipped (its red line says why).
  virtual bool exportarXMLNFe(const std::string& chave, const std::string& pasta, double idNota);
  void observacoes();
  void gerenciaObservacoes() {}
  void btnObservacoesRomaneioClick(vcl::TObject* Sender);
  void btnObservacoesCompraGadoClick(vcl::TObject* Sender);
  virtual void btnDocumentosClick(vcl::TObject* Sender);
  void BtnCertificadosClick(vcl::TObject* Sender);
  void btnDesfazerClick(vcl::TObject* Sender);
  void btnReenviaClick(vcl::TObject* Sender);
  virtual std::string tipoRemessaContaPadrao();
  bool devolucaoEntradaBoleto(double codigoEmpresa);
  bool romaneioPossuiReclassificacao(double romaneio);
  void enviarReclassificacaoWebhook(const std::string& AId_Reclassificacao,
                                    const std::string& AOperacao);
  void recalcularICMSSTRetido(const std::string& notaSaida);
  void excluirControleICMSSTRetido(double notaSaida);
  data::TQuery* Q_Observacoes;
  data::TQuery* Q_Documentos_Financeiros;
  data::TQuery* Q_VerificaZavarudi;
  data::TQuery* QVoucher;
  data::TQuery* Q_VerificaControle;
  data::TQuery* Q_Duplicata;  // the standard trade bill's rows
  std::unique_ptr<print::TReport> ppRpDuplicata;
  std::unique_ptr<print::TReport> ppVoucher;
  void MontaDocumentos();
  std::unique_ptr<print::TReport> MontaDuplicataPadrao();
  std::unique_ptr<print::TReport> MontaVoucher();
  // Writes the document of that root from a server answer; false (with a red line naming it)
  // when the answer holds no whole document that reads without a DTD.
  bool gravarXmlExportado(const std::string& resposta, const std::string& raiz,
                          const std::string& arquivo, const std::string& documento);
  std::vector<std::shared_ptr<print::TReportPipeline>> pipelines_;

 protected:
  // Tells the clerk that a function is not in this build.
  void FuncaoIndisponivel(const std::string& funcao);
  // What the entry operations share when the company uses NF-e (or not).
  void PreparaPainelNFe(int alturaComNFe);
  void AbreParametrosEmpresa(double codigoEmpresa);
  bool UtilizaNFe() const;
  double CodigoPaisEmpresa() const;
  void MarcaGrade(int marca);  // 1 all, 0 none, -1 invert
  void MostraDadosNFe();
  // The mode list (and, in process, the kit's status) just before an NF-e entry point shows
  // the window.
  virtual void prepararModosNFe() { carregarModosNFe(); }
  // The same for the MDF-e tab's entry point.
  virtual void prepararModosMDFe() { carregarModosMDFe(); }
  // The in-process variant: an account tied to the bank-slip service by its id registers there,
  // and its registered slip prints through the slip window.
  virtual bool emProcesso() const { return false; }
  // Whether the loads' management closes the window's queries when it ends.
  virtual bool fechaConsultasAposRomaneio() const { return true; }
  // An imported addressed document of a company that uses NF-e, before it is shown.
  virtual void prepararNotaEntrada() {}

 private:
  std::unique_ptr<TGeradorTX2NFe> geradorTX2_;  // its queries kept prepared across a lot
  std::unique_ptr<TGeradorTX2CTe> geradorTX2CTe_;
  void MontaCTe();  // the CT-e and trip lists, grids and endorsement buttons
  void MontaCartaFrete();  // freight letters, CT-e billing undo and receipt buttons
  void MontaPainelImpressao();  // the print-only panel and its queries
  struct TPipelinesNota;
  std::shared_ptr<TPipelinesNota> pipelinesNota_;  // the current invoice's, while it prints
  void MontaTela();
  void MontaPainelOperacoes();
  void MontaConsultas();
  void MontaSaidas();  // the conference queries and reports
  int indiceModoAceito_ = 0;  // the box's entry the server is in, for a declined change
  std::vector<vcl::TControl*> indisponiveis_;  // buttons of commands not built yet
  void HabilitaBotao(vcl::TControl* botao, bool habilita);

 protected:
  // A button whose command is built: enabled and without the "not available" hint.
  void Disponibiliza(vcl::TControl* botao);

 public:
  // U_eDocCartao.cpp: the card payments of a load's invoices paid through the card checkout,
  // checked before the send and captured after it (and after a resolve).
  void consultarPagamentosCartao();
  void capturarTransacoesCartao();

 private:
  // Holds the invoice in processing and logs why in red.
  void seguraNotaCartao(double idNota, const std::string& motivo);
};

extern TF_eDoc* F_eDoc;
