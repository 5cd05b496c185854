#pragma once
// A JSON-over-HTTP client driven by the integration rows: the outside API is found by name in
// ZELTA_MAT.INTEGRACAO_API, the operation in INTEGRACAO_RECURSO; the reply must carry
// "status" and "message". Every exchange is written to INTEGRACAO_LOG through a connection
// of its own that commits at once, so the log stays when the caller's work is rolled back.
// The API's password and token are sent, never logged, stored or handed back.
#include <string>

#include "platform/data/DBTables.h"
#include "platform/net/Json.h"

class TConexao {
 public:
  // Takes the module's connection of its own; raises when none can be had.
  TConexao();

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

 private:
  struct TApi {
    bool achada = false;
    std::string url, usuario, senha, token;
  };
  TApi LeApi(const std::string& nome);
  // Writes one exchange; `recusada` logs a 2xx reply whose status was not "OK" as pending.
  void GravaLog(const std::string& api, const std::string& servico, char metodo, int status,
                bool recusada, const std::string& chave, const std::string& envio,
                const std::string& retorno, const std::string& mensagem);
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
