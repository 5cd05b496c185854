#pragma once
// The freight platform's SOAP services on loopback, as the platform answers them: at
// /SGT.WebService/<service>.svc the cargo service (SOAP 1.1 or 1.2, its four operations the
// system calls) and the NF-e, CT-e and MDF-e services (SOAP 1.2, the operations the system
// calls). It refuses what the platform refuses (another path or method, another content type,
// an action that is not the operation's, an operation it does not serve, a body that is no XML,
// and, once a token is required, a request without it in the header element Token of the
// namespace Token), answers
// each operation from a per-test script (envelope with a code, a message and the payload
// present, absent or nil; a missing or nil result; a SOAP fault) and records every request.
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
  // The text of a parameter element (its children's text when it holds a record).
  std::string Parametro(const std::string& nome) const;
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

  // The service's base address ("http://127.0.0.1:<port>/SGT.WebService") and the cargo
  // service's endpoint.
  std::string Url() const { return http_.BaseUrl() + "/SGT.WebService"; }
  std::string UrlCargas() const { return Url() + "/Cargas.svc"; }
  const std::string& CertificateFile() const { return http_.CertificateFile(); }

  // The next answers of an operation (the last one repeats); an operation without any answers
  // an envelope with code 200 and no Objeto.
  void Responde(const std::string& operacao, TRespostaPlataforma resposta);
  std::vector<TChamadaPlataforma> Chamadas() const;
  // From now on every request must carry this token.
  void ExigeToken(const std::string& token);

  // Payloads as the platform writes them.
  static std::string Protocolos(int carga, int pedido);
  static std::string SituacoesCarga(const std::vector<std::pair<int, std::string>>& situacoes);
  static std::string Cancelamento(const std::string& situacao, const std::string& motivo);

 private:
  TScriptedReply Atende(const TRecordedRequest& r);

  mutable std::mutex m_;
  std::map<std::string, std::vector<TRespostaPlataforma>> respostas_;
  std::map<std::string, size_t> proximas_;
  std::vector<TChamadaPlataforma> chamadas_;
  std::string token_;
  FakeHttpServer http_;
};

}  // namespace testsupport
