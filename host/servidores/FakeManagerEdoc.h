#pragma once
// A document-manager server on 127.0.0.1 (tests and the demo): answers the paths under
// /ManagerAPIWeb/ from its script, checks the credentials cookie, and records every request
// with its form decoded. Paths are written without the prefix ("nfe/status"); a path nobody scripted
// gets 404, and a request with another cookie gets an "EXCEPTION" answer.
#include <functional>
#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "host/servidores/FakeHttpServer.h"
#include "platform/rtl/DateTime.h"

namespace testsupport {

struct TPedidoManager {
  std::string Metodo;
  std::string Caminho;   // below /ManagerAPIWeb/, e.g. "nfe/modo"
  std::string Consulta;  // the query as sent, without "?"
  std::string Cookie;
  std::string Corpo;  // as sent
  // The form's fields decoded: name=value pairs joined by "&", or one encoded text of lines.
  std::vector<std::pair<std::string, std::string>> Formulario;
  std::string Campo(const std::string& nome) const;  // "" when absent
  THeaderList Cabecalhos;  // every header as received
  std::string Cabecalho(const std::string& nome) const;  // case-insensitive, "" when absent
};

class FakeManagerEdoc {
 public:
  using TResposta = std::function<std::string(const TPedidoManager&)>;

  // Port 0 takes a free port.
  explicit FakeManagerEdoc(std::string delimitador = "|", int porta = 0);
  int Porta() const { return http_.Port(); }
  const std::string& Delimitador() const { return delimitador_; }

  // The cookie every request must carry; empty accepts any.
  void EsperaCookie(std::string cookie);
  // A group's companies: each signs in under its own CNPJ with the group's user and password,
  // so every request must carry the cookie of one of these CNPJs (each must pass its check
  // digits, else this throws); another group, user, password or CNPJ is refused.
  void EsperaGrupo(const std::vector<std::string>& cnpjs, const std::string& grupo,
                   const std::string& usuario, const std::string& senha);
  // Every request must carry "Authorization: Basic" with these credentials, else it gets 401
  // (recorded all the same); an empty user accepts any.
  void ExigeCredenciaisBasicas(std::string usuario, std::string senha);
  // Every request to the path gets this answer (the query does not matter).
  void Responde(const std::string& caminho, std::string resposta);
  // Successive requests get successive answers; the last one repeats.
  void RespondeEmSequencia(const std::string& caminho, std::vector<std::string> respostas);
  void RespondeCom(const std::string& caminho, TResposta resposta);
  // Every request to the path gets this reply as it stands: status, headers (a content type of
  // another kind) and a body that may be cut short.
  void RespondeBruto(const std::string& caminho, TScriptedReply resposta);

  // An NF-e service: "nfe/envia" keeps each lot (its number, the keys of its ID_A03 lines, and
  // whether it ends with "ignorarmodo=true"); "nfe/consulta" answers a lot (Filtro=lote=N) with
  // one line per key of the lot, or a key (Filtro=chave=K) with its line; "nfe/resolve",
  // "nfe/descarta" answer "OK", "nfe/xml" the authorised document alone (no header) and
  // "nfce/status" homologation. The
  // line of a key is what `linha` gives (chave, ignorarModo); by default an authorisation.
  using TLinhaNFe = std::function<std::string(const std::string& chave, bool ignorarModo)>;
  void SimulaNFe(TLinhaNFe linha = nullptr);
  struct TLoteNFe {
    std::string Numero;
    std::vector<std::string> Chaves;
    bool IgnorarModo = false;
    std::string Texto;
  };
  std::vector<TLoteNFe> Lotes() const;
  // A consultation line: nprotenvio, chave, cstat, xmotivo, situacao, envemail, email,
  // dtCancelamento, dtAutorizacao, nnf, serie, nprotcanc and the recipient's XML. The NF-e,
  // NFC-e, CT-e and MDF-e consultations answer a key whose check digit is wrong with the
  // authority's rejection (253), whatever `linha` gives.
  std::string LinhaNFe(const std::string& chave, const std::string& cstat,
                       const std::string& motivo, const std::string& situacao,
                       const std::string& xml = "") const;
  // The consultation line's XML field: a 9-character header and the document.
  static std::string XmlAutorizado(const std::string& chave);
  // The authorised document as the server keeps it.
  static std::string XmlDocumentoNFe(const std::string& chave);

  // Printing: "nfe/imprime", "cte/imprime", "nfce/imprime" and "nfse/imprime" with url=1 answer the address
  // of the document's PDF on this server ("pdf?nome=<kind> <key or RPS number>"), otherwise
  // "OK" (printed at the server); "pdf" answers a one-page PDF that reads "Documento <name>".
  void SimulaImpressao();
  static std::string PdfTexto(const std::string& texto);

  // Cancellation on top of SimulaNFe: "nfe/cancela" cancels the posted key (its consultation
  // line turns "CANCELADA" with protocol 135240000098765 and the date the request came) and
  // answers OK; "nfse/cancela" answers OK; "nfe/consulta" with Campos=xmlcancdestinatario
  // gives the cancellation XML of a key after a 9-character header.
  void SimulaCancelamento();
  std::string LinhaNFeCancelada(const std::string& chave) const;
  static std::string XmlCancelamento(const std::string& chave);

  // A CT-e service beside it: "cte/envia" keeps each lot (the number of its "idLote=" line,
  // empty for a CT-e sent alone, and the keys of its ID_3 lines); "cte/consulta" answers a lot
  // or a key with the line `linha` gives (by default an authorisation), and the cancellation
  // event for the field xmlctecancelamento; "cte/resolve" and "cte/descarta" answer "OK",
  // "cte/xml" an authorised XML.
  void SimulaCTe(TLinhaNFe linha = nullptr);
  std::vector<TLoteNFe> LotesCTe() const;
  static std::string XmlCTeAutorizado(const std::string& chave);
  static std::string XmlCTeCancelamento(const std::string& chave);

  // An NFS-e service: "nfse/envia" keeps each batch text and answers one line per RPS, its
  // integration id as the handle; "nfse/consulta" answers the line `linha` gives for the
  // query's filter (by default an authorisation of the integration id or handle, or of the
  // RPS number and series, with the RPS's number and series; serving all routes, with the
  // city's key at the head of its own protocol);
  // "nfse/resolve", "nfse/descarta" and "nfse/email" answer "OK", and the handle query the
  // integration id.
  using TLinhaNFSe = std::function<std::string(const std::string& filtro)>;
  void SimulaNFSe(TLinhaNFSe linha = nullptr);
  std::vector<std::string> LotesNFSe() const;

  // An MDF-e service: "mdfe/envia" keeps each lot (the number of its "idLote=" line and the
  // keys of its ID_3 lines) and answers "OK" and the key per manifest; "mdfe/consulta" answers a
  // key with the line `linha` gives (by default an authorisation), and its XML for Campos=xml or
  // Campos=xmlcancdestinatario; "mdfe/resolve", "mdfe/descarta" answer "OK", "mdfe/status"
  // homologation in normal mode, "mdfe/modo" its settings (numbering not automatic) or the
  // change asked, "mdfe/xml" the authorised document and "mdfe/imprime" with Url=1 the address
  // of its PDF ("pdf" as in SimulaImpressao), otherwise "OK" (printed at the server).
  void SimulaMDFe(TLinhaNFe linha = nullptr);
  std::vector<TLoteNFe> LotesMDFe() const;
  // A consultation line of a manifest, in the order of LinhaNFe up to the cancellation
  // protocol, then its closing date and protocol.
  std::string LinhaMDFe(const std::string& chave, const std::string& cstat,
                        const std::string& motivo, const std::string& situacao) const;
  static std::string XmlMDFeAutorizado(const std::string& chave);
  static std::string XmlMDFeCancelamento(const std::string& chave);

  // An NFC-e service: "nfce/envia" keeps each lot (its number, the keys of its ID_A03=NFCE
  // lines, whether it carries "ignorarmodo=true", its text); "nfce/consulta" answers a key
  // (Filtro=chave=K) with the line `linha` gives for it and the last lot's ignorarModo (by
  // default an authorisation); "nfce/resolve", "nfce/descarta" answer "OK", "nfce/modo" its
  // settings (numbering not automatic) and "nfce/status" homologation.
  void SimulaNFCe(TLinhaNFe linha = nullptr);
  std::vector<TLoteNFe> LotesNFCe() const;

  // Every route the server variant of the manager window calls, as the demo's server plays
  // them: the services above (NF-e with cancellation, printing, CT-e, MDF-e, NFS-e, NFC-e) and
  // e-mail, number voiding, CT-e, NFC-e and MDF-e cancellation, MDF-e closing and driver
  // inclusion, the transmission mode each service keeps as the clerk switches it, the
  // service status, the certificate's expiry (40 days ahead), the taxpayer registry and the
  // NFS-e XML export. Each authorised or cancelled document gets a protocol of its own and
  // the moment it happened, and its whole XML: the document the lot carried, in the published
  // layout, with the authority's protocol. A key whose check digit is wrong is rejected (253)
  // by every service, whatever this method's callers script.
  void SimulaTodasAsRotas();
  // The synchronisation of the documents addressed to the company: "nfe/envia" whose field
  // arquivo is the Base64 of "Documento=dfe" answers the next of the status codes (the last
  // one repeats): "137" nothing more to fetch, "138" more documents wait, "656" refused for
  // overuse, each with its reason. Any other lot goes to the NF-e service simulated before, or
  // without one gets an exception answer. SimulaTodasAsRotas answers "137".
  void SimulaSincronismoDFe(std::vector<std::string> codigos);
  // Requests whose path starts with `prefixo` go to another service on the same port (the
  // demo's stored-XML service): neither checked nor recorded here.
  void AtendeOutroServico(const std::string& prefixo, FakeHttpServer::THandler atende);
  // The authorised document as the server keeps it after SimulaTodasAsRotas: nfeProc, cteProc
  // or mdfeProc of the key's lot, empty when no lot carried it.
  std::string DocumentoAutorizado(const std::string& chave) const;

  std::vector<TPedidoManager> Pedidos() const;
  std::vector<TPedidoManager> Pedidos(const std::string& caminho) const;

  // Answer builders.
  std::string Linha(const std::vector<std::string>& campos) const;
  std::string Excecao(const std::string& classe, const std::string& mensagem) const;
  std::string ModoAlterado(const std::string& modo) const;
  // A status text: "AMBIENTE=", "MODOATUAL=", "SCAN=" and "NORMAL=" (each service with its
  // three-digit code and the delimiter before its text) and "[Estatística]".
  std::string Status(const std::string& ambiente, const std::string& modo,
                     const std::string& scan = "Serviço em Operação",
                     const std::string& normal = "Serviço em Operação") const;
  // name=value lines as the configuration query answers.
  static std::string Configuracao(const std::vector<std::pair<std::string, std::string>>& valores);
  // The certificate's expiry as the server writes it ("dd/mm/yyyy hh:mm:ss").
  static std::string VencimentoCertificado(rtl::TDateTime quando);

 private:
  TScriptedReply Atende(const TRecordedRequest& r);

  std::string delimitador_;
  mutable std::mutex mutex_;
  std::vector<std::string> cookies_;  // those accepted; none accepts any
  std::string credenciais_;  // "user:password" of ExigeCredenciaisBasicas
  std::map<std::string, TResposta> respostas_;
  std::map<std::string, TScriptedReply> brutas_;
  std::map<std::string, FakeHttpServer::THandler> outros_;
  std::vector<TPedidoManager> pedidos_;
  std::vector<TLoteNFe> lotes_;
  std::vector<std::string> canceladas_;
  std::vector<TLoteNFe> lotesCTe_;
  std::vector<std::string> lotesNFSe_;
  std::vector<TLoteNFe> lotesMDFe_;
  std::vector<TLoteNFe> lotesNFCe_;
  // SimulaTodasAsRotas: protocols and moments of each key's authorisation and of its
  // cancellation or closing, and the state that later consultations report.
  struct TEvento {
    std::string Protocolo, Momento;
  };
  std::atomic<bool> proprios_{false};
  mutable std::map<std::string, TEvento> autorizacoes_;
  std::map<std::string, TEvento> eventos_;
  std::map<std::string, std::string> estados_;  // "CANCELADA", "ENCERRADA"
  mutable long long sequencia_ = 0;
  TEvento NovoEvento(const std::string& chave) const;  // under mutex_
  TEvento Autorizacao(const std::string& chave) const;
  void RegistraEvento(const std::string& chave, const std::string& estado);
  std::string EstadoDe(const std::string& chave) const;
  std::string LoteDe(const std::string& chave) const;
  FakeHttpServer http_;  // last: stopped before what its handler reads goes away
};

}  // namespace testsupport
