#pragma once
// A JSON-over-HTTP client driven by the integration rows: the outside API is found by name in
// ZELTA_MAT.INTEGRACAO_API, the operation in INTEGRACAO_RECURSO; the reply must carry
// "status" and "message". Every exchange is written to INTEGRACAO_LOG through a connection
// of its own that commits at once, so the log stays when the caller's work is rolled back.
// The API's password and token are sent, never logged, stored or handed back.
#include <cstdint>
#include <string>

#include "platform/data/DBTables.h"
#include "platform/net/Json.h"

// How a request by API id authenticates: the API's user and password, or its bearer token.
enum class TAutenticacao { BASIC, OAUTH2 };

class TConexao {
 public:
  // Takes the module's connection of its own; raises when none can be had.
  TConexao();
  // On a connection of its own given by the caller.
  explicit TConexao(data::TDatabase& conexao) : conexao_(conexao) {}

  // A resource of that name (letter case ignored) for an API whose name contains ANomeApi
  // and whose URL is set.
  bool RecursoHabilitado(const std::string& ANomeApi, const std::string& ANomeRecurso);
  // That resource's path (STORED_PROCEDURE); ANomeRecurso itself when there is none.
  std::string RetornaNomeServico(const std::string& ANomeApi, const std::string& ANomeRecurso);
  // "insert", "update" or "delete" for an operation letter.
  static std::string RetornaOperacao(const std::string& AOperacao);
  net::TJson RetornaHeadJson(const std::string& ADocumento, const std::string& AOperacao,
                             const std::string& Aid_integracao);

  // Sends AJson to the resource path AServico of the API ANomeApi: POST for "I", PUT for "U",
  // DELETE for "D" (nothing for the others). AStatusCode gets the HTTP status. AMetodoLog is
  // the operation letter recorded in the log. With AJsonRetorno "N" the result is "OK" for an
  // accepted notice, otherwise the reply text. A refusal, a reply out of the expected form or
  // a failure to reach the hub is logged and raised with its text; an HTTP error status is
  // logged and its body returned.
  std::string RequestJson(const std::string& ANomeApi, const std::string& AOperacao,
                          const std::string& AServico, const std::string& Aid_integracao,
                          const net::TJson& AJson, int& AStatusCode, const std::string& AMetodoLog,
                          const std::string& AJsonRetorno);

  // The answer the connector builds itself: errorCode "404", status "Erro" and the message.
  static std::string RespostaErro(const std::string& mensagem);

  // By the API's id (the card checkout). A resource of that name (letter case ignored) of the
  // API AIdAPI, which has a URL.
  bool RecursoHabilitadoId(const std::string& AIdAPI, const std::string& ANomeRecurso);
  // That resource's path; ANomeRecurso when there is none. A non-numeric id raises.
  std::string RetornaNomeServicoId(const std::string& AIdAPI, const std::string& ANomeRecurso);
  // Sends AJson to AServico (+ "/" + AParametro) of the API AIdAPI by the method of the
  // operation letter (POST, PUT, GET, DELETE, any other PATCH) and logs the exchange under the
  // resource ARecurso (nothing when it has no row). Answers "OK", or RespostaErro of the
  // failure; never raises. AStatusCode gets the status (500 without a URL, 10061 for a refused
  // connection), AJsonRetorno the reply. With AVerificaVigencia, a 404 with an empty body for a
  // link no longer valid (ADataVigente false) is answered by JsonLinkExpirado.
  std::string RequestJsonId(const std::string& AIdAPI, const std::string& AOperacao,
                            const std::string& AServico, const std::string& ARecurso,
                            const std::string& Aid_integracao, const net::TJson& AJson,
                            const std::string& AParametro, int& AStatusCode,
                            std::string& AJsonRetorno, const std::string& AMetodoLog,
                            TAutenticacao AAutenticacao, bool AVerificaVigencia,
                            bool ADataVigente);
  // What the card service would say of a payment link that no longer exists: one order whose
  // payment is "EXPIRED".
  static std::string JsonLinkExpirado();

  // The connection of its own the connector works on.
  data::TDatabase& Conexao() { return conexao_; }

 private:
  struct TApi {
    bool achada = false;
    std::string url, usuario, senha, token;
  };
  TApi LeApi(const std::string& nome);
  TApi LeApiId(const std::string& id);
  std::int64_t ProximoLog();
  // Writes one exchange; `recusada` logs a 2xx reply whose status was not "OK" as pending.
  void GravaLog(const std::string& api, const std::string& servico, char metodo, int status,
                bool recusada, const std::string& chave, const std::string& envio,
                const std::string& retorno, const std::string& mensagem);
  // One log row for the resource idRecurso, and its pointer. With `resolveAnteriores` the
  // resource's pending rows of that operation and key are marked resolved by this one, and the
  // pointer moves only when there were none.
  void GravaLinha(std::int64_t idRecurso, const std::string& identificador, int status,
                  bool recusada, const std::string& chave, const std::string& envio,
                  const std::string& retorno, const std::string& mensagem,
                  bool resolveAnteriores);
  // The exchange itself; RequestJson takes the secrets out of what it returns or raises.
  std::string Troca(const std::string& ANomeApi, const std::string& AOperacao,
                    const std::string& AServico, const std::string& Aid_integracao,
                    const net::TJson& AJson, int& AStatusCode, const std::string& AMetodoLog,
                    const std::string& AJsonRetorno);
  // The text without the API's password, token or Basic credentials, in any spelling.
  std::string SemSegredos(const std::string& texto) const;

  data::TDatabase& conexao_;
  TApi api_;
};
