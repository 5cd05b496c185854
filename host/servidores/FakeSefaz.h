#pragma once
// A fake tax authority on loopback: HTTPS that requires the company's client certificate,
// the NF-e web services under "/<authority>/<service>" (e.g. "/RS/NFeStatusServico",
// "/SVC-AN/NFeAutorizacao"), SOAP 1.2 with the message in nfeDadosMsg. Each test scripts the
// answers per service, and the demo's tax authority (AutoridadeFiscalDemo) is one of them;
// every request is recorded with the message it carried.
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "host/servidores/FakeHttpServer.h"

namespace testsupport {

struct TPedidoSefaz {
  std::string Autorizador;  // "RS", "SVC-AN", ...
  std::string Servico;      // "NFeStatusServico", ...
  std::string Acao;         // the action of the content type
  std::string Mensagem;     // what nfeDadosMsg held
  // A signed message: whether every signature verifies with the certificate it carries.
  bool Assinada = false;
  bool AssinaturaValida = false;
  std::string MotivoAssinatura;
};

class FakeSefaz {
 public:
  using TResposta = std::function<std::string(const TPedidoSefaz&)>;

  // Clients must show a certificate of the authority in caFile (PEM); with none, any
  // certificate they show. Port 0 takes a free port.
  explicit FakeSefaz(const std::string& caFile, int porta = 0);

  // Run before each request is answered (outside the fake's lock): lets the holder tell the
  // fake of documents issued since it started.
  void AntesDeAtender(std::function<void()> f);
  int Porta() const { return http_.Port(); }
  // The environment the authority serves (1 production, 2 homologation): a message of the
  // other is refused, whatever the script, with 252 at the root of the service's answer.
  void ServeAmbiente(int tpAmb);

  // The answer (the element inside nfeResultMsg) for a service, whatever the authority.
  void Responde(const std::string& servico, TResposta resposta);
  std::vector<TPedidoSefaz> Pedidos() const;
  std::vector<TPedidoSefaz> Pedidos(const std::string& servico) const;

  std::string Url(const std::string& autorizador, const std::string& servico) const;
  // PEM of the server's certificate, for the kit's CaFile.
  const std::string& CertificadoServidor() const { return http_.CertificateFile(); }
  // The [Kit] and [Servidores] sections of a kit configuration pointing at this service, for
  // the authorities RS, SVC-AN, SVC-RS and AN in homologation (2) and production (1).
  // linhasKit go into the [Kit] section as they stand ("UF=SP\n").
  std::string Configuracao(const std::string& linhasKit = "") const;

  // A status answer with the given code and reason.
  static std::string Status(const std::string& cStat, const std::string& xMotivo);

  // Answers every NF-e service as the authority would: a lot is received (103) and its
  // receipt processed at once (104, each NF-e authorised with its protocol), the consultation
  // reports what was authorised or cancelled, a cancellation event of an authorised NF-e is
  // registered (135) and a voiding accepted (102). Scripts set afterwards replace a service.
  void SimulaAutorizacao();
  // Whatever the script, each NF-e of a lot is checked as the authority does; one that fails
  // is answered in the receipt with its rejection instead of the script's: a signature that
  // does not verify (297), a check digit that is wrong (253), an Id that disagrees with the
  // document's fields (502), another key for a number already authorised (539).
  // The access key with its check digit (mod 11) for the first 43 digits.
  static std::string ChaveComDigito(const std::string& chave43);
  // The keys the fake holds as authorised.
  std::vector<std::string> Autorizadas() const;
  // An NF-e another issuer had authorised, addressed to the company of that CNPJ: the
  // consultation reports it (100), and its recipient may manifest about it.
  void RecebeNFe(const std::string& chave, const std::string& protocolo,
                 const std::string& cnpjDestinatario);
  // The authority holds that NF-e as cancelled (101) or its use as denied (110).
  void CancelaNFe(const std::string& chave);
  void DenegaNFe(const std::string& chave);
  // The recipient's manifestations (210200, 210210, 210220, 210240) go to the national
  // service: registered (135) once per kind, and refused for a signature that does not
  // verify (297), an organ other than 91 (250), an unknown key (494), an author other than the
  // NF-e's recipient (574), a cancelled or denied NF-e (650), "not performed" without a
  // justification of 15 to 255 characters (225) and a kind already registered (573).
  // The kinds registered for a key, in order.
  std::vector<std::string> Manifestacoes(const std::string& chave) const;
  // The authority holds that manifestation kind as registered for the key (sent earlier).
  void RegistraManifestacao(const std::string& chave, const std::string& tipo);

 // --- CT-e (services "CTeRecepcaoSinc", "CTeConsulta", "CTeStatusServico",
  // "CTeRecepcaoEvento") and MDF-e ("MDFeStatusServico"), SOAP with cteDadosMsg / mdfeDadosMsg.
  static std::string StatusCTe(const std::string& cStat, const std::string& xMotivo);
  static std::string StatusMDFe(const std::string& cStat, const std::string& xMotivo);
  // A synchronous CT-e is authorised (100) with a protocol and the consultation reports it;
  // whatever the script, a CT-e whose signature does not verify is answered 297 and one whose
  // key's check digit is wrong 253.
  void SimulaCTe();
  std::vector<std::string> AutorizadosCTe() const;
  // The authority holds the CT-e as authorised; a cancellation event of it is registered
  // (135) once, and refused for a wrong protocol (222), an unknown key (217) or a signature
  // that does not verify (297).
  void AutorizaCTe(const std::string& chave, const std::string& protocolo);
  // The access key of a CTe message (its infCte's Id without "CTe").
  static std::string ChaveCTe(const std::string& mensagem);

 // Manifests ("MDFeRecepcaoSinc", "MDFeConsulta"): authorised (100) with a protocol when the
  // signature verifies (else 297) and the key's check digit is right (else 253); the
  // consultation reports what was authorised.
  void SimulaMDFe();
  // The authority holds the manifest as authorised (as if sent by another workstation).
  void AutorizaMDFe(const std::string& chave, const std::string& protocolo);

  // --- the national distribution ("NFeDistribuicaoDFe", "CTeDistribuicaoDFe", SOAP with the
  // message in nfeDistDFeInteresse/nfeDadosMsg) and the taker's disagreement (610110, 610111
  // on "CTeRecepcaoEvento", whatever the script). Set up by the constructor; a test's
  // Responde replaces a service and SimulaDistribuicao brings the authority's answers back.
  // An NF-e received (RecebeNFe or ArmazenaNFeDestinada) is answered to its recipient (138)
  // with a summary (resNFe) until a manifestation of any kind is registered, and with the
  // whole procNFe held after; an unknown key 137, another CNPJ than the recipient's 640, a
  // cancelled NF-e 653, a denied one 654, and while ExigeManifestacaoParaDownload a key
  // without manifestation 633. Each document goes in a docZip (Base64 of gzip) with its NSU
  // and schema.
  void SimulaDistribuicao();
  // The NF-e (the whole nfeProc text) addressed to that CNPJ, authorised with the protocol its
  // protNFe carries.
  void ArmazenaNFeDestinada(const std::string& chave, const std::string& xmlProc,
                            const std::string& cnpjDestinatario);
  void ExigeManifestacaoParaDownload(bool exige);
  // A CT-e (cteProc) whose taker is that CNPJ: held as authorised with its protocol and
  // distributed under the NSU given (the next one when empty) and returned in 15 digits, by
  // that NSU (consNSU) or after a lower one (distNSU, 50 at most); none: 137.
  std::string ArmazenaCTeDestinado(const std::string& chave, const std::string& xmlProc,
                                   const std::string& cnpjTomador, const std::string& nsu = "");
  // Every distribution answers that status ("137", "653", "656" Consumo Indevido, ...) until
  // called again with an empty one.
  void ForcaRespostaDistribuicao(const std::string& cStat);
  // A disagreement with an authorised CT-e is registered (135) once, a second while it stands
  // refused as a duplicate (631); its cancellation is registered only with the protocol of the
  // standing disagreement (else 866). Both refused for a signature that does not verify (297)
  // or an unknown CT-e (217). The kinds registered for a key, in order.
  std::vector<std::string> Desacordos(const std::string& chave) const;
  // The authority holds a standing disagreement with the CT-e under that protocol (empty: the
  // one standing was cancelled).
  void RegistraDesacordo(const std::string& chave, const std::string& protocolo);
  // Base64 of the gzip of a text, as the distribution carries each document.
  static std::string CompactaDocZip(const std::string& xml);

 private:
  std::map<std::string, std::string> protocolosMDFe_;  // authorised MDF-e key -> nProt
  std::map<std::string, std::string> eventosMDFe_;     // key -> event registered on it
  void ConfereCTe(const TPedidoSefaz& p);
  std::string AplicaRejeicaoCTe(const std::string& resposta);
  std::map<std::string, std::string> protocolosCTe_;  // authorised CT-e key -> nProt
  std::map<std::string, std::string> eventosCTe_;     // key -> event registered on it
  struct {
    std::string cStat, xMotivo;
  } rejeicaoCTe_;
  TScriptedReply Atende(const TRecordedRequest& r);
  void ConfereLote(const TPedidoSefaz& p);
  std::string AplicaRejeicoes(const std::string& resposta);
  struct TRejeicao {
    std::string cStat, xMotivo;
  };
  std::map<std::string, TRejeicao> rejeicoes_;      // key -> how the authority refused it
  std::map<std::string, std::string> autorizadas_;  // CNPJ|mod|serie|nNF -> authorised key
  std::map<std::string, std::string> protocolos_;   // authorised key -> nProt
  std::map<std::string, std::string> canceladas_;   // cancelled key -> event's nProt
  std::map<std::string, std::string> destinatarios_;  // received key -> recipient's CNPJ
  std::map<std::string, bool> denegadas_;             // keys whose use was denied
  std::map<std::string, std::vector<std::string>> manifestacoes_;  // key -> kinds registered
  std::string Manifesta(const TPedidoSefaz& p);
  std::map<std::string, std::vector<std::string>> lotes_;  // nRec -> keys
  long long sequencia_ = 0;

  FakeHttpServer http_;
  mutable std::mutex mutex_;
  std::map<std::string, TResposta> respostas_;
  std::function<void()> antesDeAtender_;
  int ambiente_ = 0;  // 0: both
  std::vector<TPedidoSefaz> pedidos_;

  std::string DistribuiNFe(const TPedidoSefaz& p);
  std::string DistribuiCTe(const TPedidoSefaz& p);
  std::string Desacordo(const TPedidoSefaz& p);
  struct TDocumentoDestinado {
    std::string Xml, Cnpj, Nsu;
  };
  std::map<std::string, TDocumentoDestinado> nfeDestinadas_;  // key -> nfeProc held
  std::map<std::string, std::string> nsuNFe_;                 // received key -> its NSU
  std::map<std::string, TDocumentoDestinado> cteDestinados_;  // NSU -> cteProc held
  std::map<std::string, std::string> desacordoVigente_;       // CT-e key -> its protocol
  std::map<std::string, std::vector<std::string>> desacordos_;  // key -> kinds registered
  std::string statusForcado_;
  bool exigeManifestacao_ = false;
  long long nsu_ = 0;
};

}  // namespace testsupport
