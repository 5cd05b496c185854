#pragma once
// The document kit's components (NF-e, CT-e, MDF-e): what they share. A component holds the
// emitter's tax number, state and certificate, the environment and operating mode, its
// folders, and the tax authority's addresses per service, state and environment, all read
// from the kit's configuration file by LoadConfig and overridden by the caller afterwards.
// The certificate password lives only in memory: nothing of the kit writes or logs it.
//
// Configuration file (profile format):
//   [Kit]       Ambiente (1 production, 2 homologation), ModoOperacao (as below), CNPJ, UF,
//   CaminhoCertificado, DiretorioXmlDestinatario,
//               DiretorioTemplates, DiretorioEsquemas, DiretorioLog, TimeoutMs, CaFile
//   [Servidores] <authority>.<environment>.<service>=<URL>, where authority is a state
//               ("RS"), "SVRS" (states without their own), "SVC-AN", "SVC-RS", "SVC-SP" or
//               "AN" (the national service, for EPEC).
#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "platform/rtl/DateTime.h"

namespace edockit {

enum class TAmbiente { akProducao, akHomologacao };
// tpAmb of the documents: 1 production, 2 homologation.
int TpAmb(TAmbiente ambiente);
// One list for the three kinds: NF-e uses Normal, SVC-AN, SVC-RS and EPEC; CT-e Normal, FS-DA,
// SVC-RS, SVC-SP, EPEC and NFF; MDF-e Normal and Contingencia.
enum class TModoOperacao {
  moNormal,
  moSVCAN,
  moSVCRS,
  moSVCSP,
  moEPEC,
  moFSDA,
  moNFF,
  moContingencia
};

// "Normal", "SVC-AN", "SVC-RS", "SVC-SP", "EPEC", "FS-DA", "NFF", "Contingencia"; unknown text
// raises rtl::Exception.
TModoOperacao ModoOperacaoDeTexto(const std::string& texto);
std::string TextoDoModoOperacao(TModoOperacao modo);

// Printing settings of a document kind (DANFE, DACTE, DAMDFE).
struct TImpressaoSettings {
  std::string LogotipoEmitente;
  std::string ArquivoTemplate;
  int QtdeCopias = 1;
  std::string FraseContingencia;
  std::string FraseHomologacao;
};

struct TEmailSettings {
  std::string ServidorSmtp;
  int Porta = 25;
  std::string Usuario;
  std::string Senha;  // memory only
  std::string Remetente;
  bool Tls = false;  // from the first byte on port 465, by STARTTLS on any other
  std::string CaFile;
  std::string Destinatario;  // addresses separated by ";"
  std::string ComCopia;
  std::string ComCopiaOculta;
  std::string Assunto;
  std::string Mensagem;
};

// Sends the e-mail of the settings with the files attached (empty names left out); raises
// rtl::Exception when it has no recipient or the server refuses it.
void EnviaEmailComAnexos(const TEmailSettings& e, const std::vector<std::string>& anexos,
                         const std::string& documento);

class TspdComponente {
 public:
  explicit TspdComponente(std::string secaoDocumento);
  virtual ~TspdComponente() = default;
  TspdComponente(const TspdComponente&) = delete;
  TspdComponente& operator=(const TspdComponente&) = delete;

  // --- set-up
  bool AtualizarArquivoServidores = true;
  std::string CNPJ;
  std::string UF;
  std::string CaminhoCertificado;
  std::string SenhaCertificado;
  TAmbiente Ambiente = TAmbiente::akHomologacao;
  TModoOperacao ModoOperacao = TModoOperacao::moNormal;
  std::string VersaoManual;
  std::string DiretorioXmlDestinatario;
  std::string DiretorioTemplates;
  std::string DiretorioEsquemas;
  std::string DiretorioLog;
  std::string CaFile;  // trusted authorities of the tax authority's servers (PEM); empty: system
  long TimeoutMs = 60000;
  int TamanhoLote = 500;
  TEmailSettings EmailSettings;

  // Reads the configuration file; a missing file raises rtl::Exception. Values the file does
  // not name keep the component's.
  void LoadConfig(const std::string& arquivo);
  const std::string& ArquivoConfig() const { return arquivoConfig_; }

  // The address of a service for the current state, environment and mode; raises
  // rtl::Exception naming the service when none is configured.
  std::string UrlServico(const std::string& servico) const;
  std::string UrlServico(const std::string& servico, const std::string& autorizador) const;
  void DefineServidor(const std::string& autorizador, TAmbiente ambiente,
                      const std::string& servico, const std::string& url);

  // The certificate's end of validity (local time), read from the PKCS#12 file.
  rtl::TDateTime VencimentoCertificado() const;

  // The document inside a docZip of the national distribution service: Base64, then gzip.
  // The content is the outside's: an expanded size over the cap, a Base64 or gzip that does
  // not decode, or a text that is no XML raise rtl::Exception in Portuguese.
  std::string DescompactarXMLZip(const std::string& docZip) const;
  static constexpr std::size_t kTamanhoMaximoXmlDistribuicao = 16u * 1024u * 1024u;

 protected:
  std::string secao_;
  std::string arquivoConfig_;
  std::map<std::string, std::string> servidores_;
};

}  // namespace edockit
