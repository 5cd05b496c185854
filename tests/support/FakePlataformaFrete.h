#pragma once
// The freight platform's SOAP services on loopback, as the platform answers them: at
// /SGT.WebService/<service>.svc the cargo service (SOAP 1.1 or 1.2, its four operations the
// system calls) and the NF-e, CT-e and MDF-e services (SOAP 1.2, the operations the system
// calls). It refuses what the platform refuses (another path or method, another content type,
// an action that is not the operation's, an operation it does not serve, a body that is no XML,
// and, once a token is required, a request without it in the header element Token of the
// namespace Token; an NF-e file that is not an NF-e's XML in UTF-16LE), answers
// each operation from a per-test script (envelope with a code, a message and the payload
// present, absent or nil; a missing or nil result; a SOAP fault) or a responder of the test's
// own, and records every request.
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "host/servidores/FakeHttpServer.h"

namespace testsupport {

struct TChamadaPlataforma {
  std::string Caminho;     // "/SGT.WebService/Cargas.svc"
  std::string Operacao;    // the body's first element, local name
  std::string SoapAction;  // as sent, quotes removed (SOAP 1.2: the content type's action)
  std::string ContentType;
  std::string Corpo;                  // the whole envelope as received
  std::string Token, NamespaceToken;  // of the header element Token
  // The operation element with its parameters, as XML.
  std::string OperacaoXml() const;
  // What the platform reads of the request, as its serializer does: a parameter in the
  // service's namespace, a member of a record in its data contract's namespace; an element in
  // another namespace, or nil, is not there (empty text, no member).
  // The text of a parameter element.
  std::string Parametro(const std::string& nome) const;
  // The members of a record parameter with their text, those of the namespace `contrato`.
  using TRegistro = std::map<std::string, std::string>;
  TRegistro Registro(const std::string& parametro, const std::string& contrato) const;
  // The items of an array parameter, each as a record of that namespace.
  std::vector<TRegistro> Itens(const std::string& parametro, const std::string& contrato) const;
};

struct TRespostaPlataforma {
  enum class TObjeto { Presente, Ausente, Nulo };
  int CodigoMensagem = 200;
  std::string Mensagem = "Sucesso";
  TObjeto Objeto = TObjeto::Presente;
  // The Objeto element's content as XML; prefixes c (WebService.Carga), e (the shipper's
  // enumerations), t (WebService.CTe) and m (WebService.MDFe) are declared on it.
  std::string ObjetoXml;
  bool SemResultado = false;  // the Response element without its Result
  bool ResultadoNulo = false;
  bool Falha = false;  // a SOAP fault with FaltaTexto
  std::string FalhaTexto;
};

class FakePlataformaFrete {
 public:
  explicit FakePlataformaFrete(FakeHttpServer::TMode modo = FakeHttpServer::TMode::Http,
                               int porta = 0);

  // The data-contract namespaces of the records the system sends.
  static const char* const kContratoCarga;  // Protocolos, CargaIntegracao
  static const char* const kContratoNFe;    // TokenNF

  // The service's base address ("http://127.0.0.1:<port>/SGT.WebService") and the cargo
  // service's endpoint.
  std::string Url() const { return http_.BaseUrl() + "/SGT.WebService"; }
  std::string UrlCargas() const { return Url() + "/Cargas.svc"; }
  const std::string& CertificateFile() const { return http_.CertificateFile(); }

  // The next answers of an operation (the last one repeats); an operation without any answers
  // an envelope with code 200 and no Objeto.
  void Responde(const std::string& operacao, TRespostaPlataforma resposta);
  // Every answer of the operation from the request (instead of the script); runs on the
  // server's thread.
  using TResponde = std::function<TRespostaPlataforma(const TChamadaPlataforma&)>;
  void RespondeCom(const std::string& operacao, TResponde responde);
  std::vector<TChamadaPlataforma> Chamadas() const;
  // From now on every request must carry this token.
  void ExigeToken(const std::string& token);
  // Called on the server's thread after each request is answered, with a line that tells how:
  // "200 - <Mensagem>", "falha SOAP: <texto>", "HTTP 404".
  using TObserva = std::function<void(const TChamadaPlataforma&, const std::string& resposta)>;
  void Observa(TObserva observa);

  // Payloads as the platform writes them.
  static std::string Protocolos(int carga, int pedido);
  static std::string SituacoesCarga(const std::vector<std::pair<int, std::string>>& situacoes);
  static std::string Cancelamento(const std::string& situacao, const std::string& motivo,
                                  const std::string& rejeicao = "");
  // A page of CT-e (BuscarCTesPorCarga) and of MDF-e (BuscarMDFesPorCarga); the PDFs as bytes.
  struct TCTe {
    std::string Chave;
    int Numero = 0;
    int Serie = 1;
    std::string DataEmissao;  // "16/03/2026 08:00:00"
    std::vector<int> ProtocolosDePedidos;
    std::string SituacaoCTeSefaz = "Autorizada";
    std::string Xml;
    std::string Pdf;
  };
  static std::string PaginaCTes(const std::vector<TCTe>& ctes, int total = -1);
  struct TMDFe {
    std::string Chave;
    int Numero = 0;
    int Serie = 1;
    std::string DataEmissao;
    std::string StatusMDFe = "Autorizado";
    std::string Pdf;
  };
  static std::string PaginaMDFes(const std::vector<TMDFe>& mdfes);
  // The UTF-8 text of an uploaded NF-e file (the Base64 parameter arquivo, UTF-16LE); empty
  // when it is not that.
  static std::string TextoArquivo(const TChamadaPlataforma& chamada);

 private:
  TScriptedReply Atende(const TRecordedRequest& r);
  TScriptedReply Responde(const TChamadaPlataforma& c, const TRecordedRequest& r);
  static TScriptedReply Envelope(const TChamadaPlataforma& c, bool soap12, const char* versao,
                                 const TRespostaPlataforma& resp);

  mutable std::mutex m_;
  std::map<std::string, std::vector<TRespostaPlataforma>> respostas_;
  std::map<std::string, TResponde> respondentes_;
  std::map<std::string, size_t> proximas_;
  std::vector<TChamadaPlataforma> chamadas_;
  std::string token_;
  TObserva observa_;
  FakeHttpServer http_;
};

// The platform as the demo's program plays it (fake_plataforma_frete), with a carrier that does
// its part at once. Each order of a load (the shipper's load and order numbers) is registered
// under a protocol of its own, the load's once, again the same when sent again; the order that
// closes the load closes it, and a closed load takes no new order. An NF-e file is kept under a
// token; the token attached to its order. Once every order of a closed load has its file, the
// load waits for its documents to be printed and its CT-e (one per order, of the demo's carrier,
// layout 3.00, 406,20, issued when its NF-e was, naming it) and its MDF-e are there to fetch, a
// page at a time. A cancellation asked is granted. Refused, as the platform refuses them: a
// load, an order or a token it does not know, an order of another load, a token attached
// already, a load record without its number, its order's number or the shipper's branch.
class PlataformaFreteDemo {
 public:
  // Answers every operation of `plataforma` the system calls; `filial` is the shipper's branch
  // code the platform knows.
  PlataformaFreteDemo(FakePlataformaFrete& plataforma, std::string filial);

 private:
  struct TArquivo {
    std::string chave;    // the NF-e's access key
    std::string emissao;  // its dhEmi
    int pedido = 0;       // the order it was attached to (0: none yet)
  };
  struct TCarga {
    std::string numero;  // the shipper's
    std::map<std::string, int> pedidos;  // the shipper's order number -> protocol
    bool fechada = false, cancelada = false;
    std::string motivo;
  };
  TRespostaPlataforma AdicionarCarga(const TChamadaPlataforma& c);
  TRespostaPlataforma BuscarSituacaoCarga(const TChamadaPlataforma& c);
  TRespostaPlataforma EnviarArquivoXMLNFe(const TChamadaPlataforma& c);
  TRespostaPlataforma IntegrarNotasFiscais(const TChamadaPlataforma& c);
  TRespostaPlataforma BuscarCTesPorCarga(const TChamadaPlataforma& c);
  TRespostaPlataforma BuscarMDFesPorCarga(const TChamadaPlataforma& c);
  TRespostaPlataforma SolicitarCancelamento(const TChamadaPlataforma& c);
  TRespostaPlataforma ConsultarCancelamento(const TChamadaPlataforma& c);
  // The load of that protocol; null when the platform has none.
  TCarga* Carga(int protocolo);
  // Every order of the load has its file, the load closed.
  bool Documentos(int protocolo);
  // When the order's files were issued (the latest), as the platform writes dates.
  std::string Emissao(int pedido) const;

  std::string filial_;
  std::mutex m_;
  int proximaCarga_ = 8801, proximoPedido_ = 40201, proximoToken_ = 1;
  std::map<int, TCarga> cargas_;
  std::map<std::string, TArquivo> arquivos_;  // by token
};

}  // namespace testsupport
