#pragma once
// TF_eDoc_Nativo ("Gerenciador e-Doc"): the e-document manager window that converts, signs
// and transmits NF-e, CT-e and MDF-e through the document kit inside the module. It is the
// server window with its kit components; what differs (creation, parameters, printer choice,
// emission modes, service status and certificate expiry) is overridden here. NFS-e still goes
// to the document-manager server.
#include <functional>
#include <memory>
#include <string>

#include "edoc/manager/U_eDoc.h"
#include "platform/edockit/SpdCTe.h"
#include "platform/edockit/SpdNFe.h"

// The state lists of the contingency servers.
inline constexpr const char* kEstadosSvcAnNFe =
    "AC, AL, AP, CE, DF, ES, MG, PA, PB, PI, RJ, RN, RO, RR, RS, SC, SE, SP, TO";
inline constexpr const char* kEstadosSvcRsNFe = "AM, BA, GO, MA, MS, MT, PE, PR";
inline constexpr const char* kEstadosSvcSpCTe = "AP, PE, RR, SP, PR, MG";
inline constexpr const char* kEstadosSvcRsCTe =
    "AC, AL, AM, BA, CE, DF, ES, GO, MA, PA, PB, PI, RJ, RN, RO, SC, SE, TO, MT, MS, RS";
// True when uf is one of the list's codes (compared whole, not as a piece of the text).
bool EstadoNaLista(const std::string& uf, const std::string& lista);

// A file the kit wrote in its folder ("<key>-nfe.xml", "<key>-caneve.xml"), read whole; empty
// when there is none.
std::string LeArquivoKit(const std::string& pasta, const std::string& nome);

// The kit's e-mail settings from an address row with the company's SMTP settings (EMAIL,
// SERVIDOR_SMTP, PORTA_SMTP, EMAIL_REMETENTE, USUARIO_AUT_SMTP, SENHA_EMAIL), no copies.
void PreencheEmailKit(edockit::TEmailSettings& e, data::TDataSet& q, const std::string& assunto,
                      const std::string& mensagem);

class TF_eDocNFeCancelamento;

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
  void configurarAbaAtiva();
  // Mode list, "Normal", service status, contingency group and environment.
  void blocoStatusKit();

  // "eDOC.ini" in the temporary folder.
  static std::string ArquivoImpressora();

  // --- NF-e through the kit (U_eDoc_NativoNFe.cpp): send, resolve, status, export, e-mail
  // Every wait between a send and its receipt goes through here (tests never wait).
  std::function<void(int milissegundos)> Aguarda;
  void enviarNFeFacade(data::TQuery* selecao) override;
  void resolverNFeFacade(data::TQuery* selecao) override;
  void enviarLoteNFe(data::TQuery* selecao, TRetornoManager& retorno);
  void enviarNFeIndividual(const std::string& idNota, TRetornoManager& retorno);
  void montarTX2NFe(TNFe& nfe);
  void tratarRetornoNFe(double idNota, const TRetornoManager& resposta,
                        TRetornoManager& resultado, const std::string& formaEmissao);
  void atualizarSituacaoNFe(const TRetornoManager& resultado, bool permiteEnvio);
  void setarXMLNFe(double idNota, const std::string& xml);
  void setarReciboNFe(double idNota, const std::string& recibo);
  void resolverNFe(double idNota, const std::string& chave, TRetornoManager& resultado,
                   const TRetornoManager& resposta);
  void consultarNFe(const std::string& chave, TRetornoManager& resultado, double idNota);
  void converterRetornoNFe(const TRetornoManager& resposta, TRetornoManager& resultado,
                           double idNota);
  // The server discards its copy; the kit keeps none.
  void descartarNFe(double) {}
  void atualizarStatusServico();
  bool exportarXMLNFe(const std::string& chave, const std::string& pasta, double idNota) override;
  void enviarEmailNFe(const std::string& chave, const std::string& nome_dest,
                      const std::string& numero, double id_entidade_dest) override;
  void enviarEmailNFe(const std::string& chave, bool exibeLog, const std::string& xml,
                      double codigoEmpresa, const std::string& nome_dest,
                      const std::string& numero, double id_entidade_dest);
  // The kit writes layout 4.00 only: a company on another layout is refused (and false).
  bool leiauteAceito(double codigoEmpresa);
  // The CT-e of this window comes with the kit's CT-e component.
  void enviarCTeFacade() override;
  void resolverCTeFacade() override;
  void atualizarStatusServicoCTe() override;

  // --- CT-e and trips through the kit (U_eDoc_NativoCTe.cpp)
  void gerenciarCTe() override;
  void gerenciarViagem() override;
  void prepararAbaCTe(vcl::TTabSheet* aba);
  // Parameters, certificate, reasons, modes and the kit's status for the list's emitter.
  void prepararKitCTe(data::TQuery& lista);
  void carregarModosCTe();
  void verificarStatusServicoCTe();
  void verificarStatusServicoMDFe();
  // The code and description of the mode chosen; with none chosen the record stays as given.
  void retornaFormaEmissaoCTe(TFormaEmissao& forma) const;
  TFormaEmissao formaEmissaoSelecionadaCTe() const override;
  void alterarModoCTe() override;
  void alterarModoCTe(const std::string& nomeModo);
  void gerenciaEnvioCTe(data::TQuery* selecao);
  void enviarCTe(data::TQuery* selecao, TRetornoManager& retorno);
  bool verificaSelecaoCTe(const std::string& operacao) { return verificaSelecaoEnvioCTe(operacao); }
  void gerarCTe(TCTe& cte);
  void setarXMLCTe(const rtl::TStringList& xml, double idCte);
  void consultarCTe(const std::string& chave, TRetornoManager& retorno, double idCte);
  void atualizarSituacaoCTe(const TRetornoManager& retorno, bool digitacao);
  void setarSituacaoCTeCancelado(const std::string& chave, const std::string& origem,
                                 const std::string& dataCancelamento, const std::string& xml,
                                 double idCte);
  void resolverCTe(double idCte, const std::string& chave, TRetornoManager& retorno);
  void gerenciaResolucaoCTe(data::TQuery* selecao);
  void consultarStatusCTe();

  // --- manifests and the EPEC batch through the kit (U_eDoc_NativoMDFe.cpp)
  void prepararModosMDFe() override;
  // btnPreview under the print label, btnImprime 5 pixels right of it (or in its place).
  void posicionarBotoesImpressao();
  void alterarModoMDFe() override;
  void alterarModoMDFe(const std::string& descricao);
  void atualizarStatusServicoMDFe() override;
  void consultarStatusMDFe() override;
  bool statusAntesDoEnvioMDFe() const override { return false; }
  TRetornoManager enviarMDFe(data::TQuery* selecao) override;
  void setarXMLMDFe(double id, const rtl::TStringList& xml);
  TRetornoManager consultarMDFe(const std::string& chave, double id);
  TRetornoManager resolverMDFe(double id, const std::string& chave) override;
  void atualizarSituacaoMDFe(const TRetornoManager& retorno, bool resolvendo);
  void setarSituacaoMDFeCancelado(double id, const std::string& chave,
                                  const std::string& pXmlCancelamento,
                                  const std::string& dataCancelamento);
  void gerenciaCancelamentoMDFe(data::TQuery* selecao) override;
  void cancelarMDFe(double id) override;
  // 135 records the cancellation in the caller's transaction; any other code raises the
  // authority's message and nothing is written.
  std::string validaRetornoCancelamentoMDFe(const std::string& p_numero_protocolo,
                                            const std::string& p_codigo_retorno_sefaz,
                                            const std::string& p_mensagem_cancelamento,
                                            const std::string& p_justificativa_cancelamento,
                                            double id_mdfe, const std::string& pDataCancelamento);
  void gerenciaEncerramentoMDFe(data::TQuery* selecao) override;
  void encerrarMDFe(double id) override;
  // The stored NF-e from the query's current row to its end (columns ARQUIVO_NFE,
  // CHAVE_ACESSO, ID_NOTA_FISCAL) sent as one batch; the receipt applied to each invoice.
  void enviar_nfeEpec_completo(data::TQuery* documentos);
  // The DAMDFE made by the kit from the manifest's stored XML; none, after a red line, when
  // there is no XML that reads.
  std::string pdfPreviewMDFe(data::TQuery& selecao) override;
  // The e-mail of the manifests from their stored XML, sent by the kit; right after an
  // authorisation only the authorised ones, without dialog or log line.
  void verificaSelecaoReenviarEmailMDFe(data::TQuery* selecao, bool pEnviandoAposAutorizacao);
  void gerenciaReenvioEmailsMDFe(data::TQuery* selecao, bool pEnviandoAposAutorizacao);
  void enviarEmailMDFe(const std::string& chave, double id, const std::string& numero) override;
  void enviarEmailMDFe(const std::string& chave, double id, bool exibeLog,
                       const rtl::TStringList& xml, double codigoEmpresa,
                       const std::string& numero);
  // The driver event goes to the document-manager server at the company's address.
  void inserirCondutorMDFe() override;

  // --- cancellation and voiding through the kit (U_eDoc_NativoCancelamento.cpp)
  void cancelarFacade() override;
  void gerenciaCancelamento(data::TQuery* selecao);
  void gerenciaCancelamentoCTe(data::TQuery* selecao) override;
  // One authorised CT-e cancelled by the kit's event, the database cancellation inside the
  // transaction the authority's 101 or 135 commits.
  void cancelarCTe(double idCte);
  // 101 or 135 records the cancellation in the caller's transaction; any other code raises
  // the authority's message and nothing is written.
  std::string validaRetornoCancelamentoCTe(const std::string& p_numero_protocolo,
                                           const std::string& p_codigo_retorno_sefaz,
                                           const std::string& p_mensagem_cancelamento,
                                           const std::string& p_justificativa_cancelamento,
                                           double id_cte, const std::string& pDataCancelamento);
  void InformacoesDoCancelamento(vcl::TObject* sender);
  void cancelarNFe(double idNota);
  // The cancellation in the database with the dialog's answers, in the caller's transaction.
  void cancelarNFeBanco(double idNota, rtl::TDateTime dataCancelamento);
  void setarSituacaoNFeCancelada(const std::string& protocoloCancelamento,
                                 const std::string& dataCancelamento,
                                 const std::string& xmlCancelamento, double idNota);
  void inutilizarFacade() override;
  TRetornoManager InutilizarNFe(const std::string& aAno, const std::string& aCNPJCPF,
                                const std::string& aModelo, const std::string& aSerie,
                                const std::string& aNFIni, const std::string& aNFFin,
                                const std::string& aJustificativa);
  // The document type of the selection, for the dialog's reprint check.
  std::string tipoDocumentoCancelamento = "0";

  // --- printing, previews, XML export and e-mail through the kit (U_eDoc_NativoSaidas.cpp);
  // NFS-e still through the document-manager server, at the company's address.
  void imprimeFacade() override;
  void previewNFe() override;
  void previewCTe() override;
  // From the stored XML; a document without one that reads is skipped with a red line.
  bool exportarXMLCTe(const std::string& chave, const std::string& pasta) override;
  bool exportarXMLMDFe(const std::string& chave, const std::string& pasta) override;
  void reenviarEmailFacade() override;
  void reenviarBoletosNFe(data::TQuery* selecao) override;
  // The CT-e mails of the selection; right after an authorisation only the authorised ones,
  // silently.
  void gerenciaReenvioEmailsCte(data::TQuery* selecao, bool pEnviandoAposAutorizacao);
  void enviarEmailCTe(const std::string& chave, const std::string& nome, const std::string& numero,
                      double entidade) override;
  void btnDocumentosClick(vcl::TObject* Sender) override;
  // "PG" when the default account is registered at the bank-slip service, else its type.
  std::string tipoRemessaContaPadrao() override;
  // The DANFE template: the kit's folder + "Danfe/retrato.rtm", derived once.
  const std::string& caminhoRTM();
  // The document-manager server's address and cookie from the company's parameters, for NFS-e.
  void configurarServidorNFSe();
  bool enviandoAposAutorizacao_ = false;

  // --- NFS-e at the company's document-manager server, with the slips after a send
  void enviarNFSeFacade() override;
  void resolverNFSeFacade() override;
  // The printer line of the user's preference, unless it says 0 or 1.
  void adicionarImpressoraTX2(TNFe& nfe) override;

 protected:
  void prepararModosNFe() override { blocoStatusKit(); }
  // The in-process window leaves its queries open after the loads' management.
  bool fechaConsultasAposRomaneio() const override { return false; }
  bool emProcesso() const override { return true; }
  // The certificate's expiry and the kit's status also for an imported addressed document.
  void prepararNotaEntrada() override;

 private:
  struct TTrocaModo {
    bool contingencia;  // the component left normal mode
    bool mostraMotivo;  // the contingency-reason box is shown
  };
  // A kit component's mode switched by `troca`, the reason box and the clerk's message; an
  // error is shown in its dialog.
  void trocarModoKit(const std::string& nomeModo, const std::function<TTrocaModo()>& troca);
  std::unique_ptr<TGeradorTX2CTe> geradorTX2CTeKit_;
  std::unique_ptr<TGeradorTX2MDFe> geradorTX2MDFeKit_;
  TGeradorTX2MDFe& geradorMDFe();
  TGeradorTX2CTe& geradorCTe();
  TF_eDocNFeCancelamento* dialogoCancelamento_ = nullptr;  // while a cancellation runs
  struct TDialogoNativo;  // creates and releases the dialog of one cancellation run
  void cancelarCTesSelecionados();
  std::unique_ptr<TGeradorTX2NFe> geradorTX2Kit_;  // its queries kept prepared across a lot
};

extern TF_eDoc_Nativo* F_eDoc_Nativo;
