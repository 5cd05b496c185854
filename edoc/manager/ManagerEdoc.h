#pragma once
// Access to the document-manager server: its address and credentials from the company's
// e-document parameters, the three ways a form body is encoded, and the reading of its
// "EXCEPTION" answers. Answers are texts whose fields are separated by the company's
// delimiter. The credentials travel only in the cookie header: they are never logged, shown
// or put into an address.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "edoc/manager/RespostasManager.h"
#include "platform/net/HttpClient.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Variant.h"

// How the fields of a POST become its body:
//   V  name=value pairs joined by "&", each value URL-encoded;
//   W  the lines name=value, each ended by CR LF, URL-encoded together as the whole body;
//   N  name=value pairs joined by "&" as they stand.
enum class TCodificacaoCorpo { V, W, N };

using TCamposFormulario = std::vector<std::pair<std::string, std::string>>;

std::string CorpoFormulario(const TCamposFormulario& campos, TCodificacaoCorpo codificacao);

// The company's server settings as its parameter row holds them (null when unset).
struct TParametrosManager {
  rtl::Variant Host, Porta, Grupo, Usuario, Senha, Delimitador;
  bool Https = false;  // EDOC_HTTPS = 1
};

// Runs one exchange with the server at url (a full address, or a path of serverURL). A server
// that does not answer, or whose answer code the HTTP layer refuses, becomes a Portuguese
// message naming the operation ("a impressão da NF-e") and the code; the transport's own line
// goes to the log only.
std::string TrocaComManager(const std::string& url, const std::string& serverURL,
                            const std::function<std::string()>& troca);

class TConexaoManager {
 public:
  // Takes the settings for the company (or a CT-e or MDF-e emitter) of that tax number.
  // Stops at the first setting missing, in the order host, port, group, user, password,
  // delimiter, with "Atenção! Host não configurado!" and its siblings; the connection keeps
  // what it had.
  void Configura(const TParametrosManager& p, const std::string& cnpj);
  bool Configurada() const { return !serverURL_.empty(); }
  // "http://host:port" ("https://" when the company asks for it).
  const std::string& ServerURL() const { return serverURL_; }
  const std::string& Delimitador() const { return delimitador_; }

  // url is a full address or a path alone; a path goes to the host of the previous request.
  std::string Get(const std::string& url);
  std::string Post(const std::string& url, const TCamposFormulario& campos,
                   TCodificacaoCorpo codificacao);
  // A whole text as the body, URL-encoded as one.
  std::string PostTexto(const std::string& url, const std::string& texto);

  net::THttpClient& Cliente() { return cliente_; }

 private:
  net::THttpClient cliente_;
  std::string serverURL_;
  std::string delimitador_;
};

// The PDF at the address a print request answered, fetched only from this connection's own
// server and written to destino (returned). An answer with "EXCEPTION" is raised.
std::string BaixaPDFManager(TConexaoManager& manager, const std::string& resposta,
                            const std::string& destino);
