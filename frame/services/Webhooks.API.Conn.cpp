#include "frame/services/Webhooks.API.Conn.h"

#include <cstdio>
#include <optional>

#include "frame/DataModuleLibrary.h"
#include "frame/routines/U_ZELTA.h"
#include "frame/services/Webhooks.API.Resposta.h"
#include "platform/net/Http.h"
#include "platform/net/NetLog.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Scrambler.h"
#include "platform/rtl/SysUtils.h"

namespace {

const char* const kMensagemForaPadrao =
    "Atenção Json fora do padrão esperado pelo Quorvex ERP! Campos esperados: status e message, "
    "por favor verifique!";

int Indice(const std::string& operacao) {
  switch (operacao.empty() ? ' ' : operacao[0]) {
    case 'I':
      return 0;
    case 'U':
      return 1;
    case 'G':
      return 2;
    case 'D':
      return 3;
    default:
      return 4;
  }
}

const char* PalavraLog(int indice) {
  static const char* const palavras[] = {"INCLUSÃO", "ALTERAÇÃO", "CONSULTA", "EXCLUSÃO", "PATCH"};
  return palavras[indice];
}

// What the log says of an exchange, by the HTTP status (or 10061, a refused connection).
struct TSituacao {
  const char* situacao;
  const char* ultimaMensagem;
  int resolve;
};

TSituacao SituacaoDe(int status, bool recusada) {
  if (recusada || (status >= 300 && status <= 414))
    return {"Integração Pendente (Cliente)", "Integração com pendências", 1};
  if (status >= 200 && status <= 299) return {"Integração Concluida", "Integração OK", 0};
  if (status >= 500 && status <= 511)
    return {"Integração Pendente (Servidor)", "Integração com pendências", 1};
  if (status == 10061)
    return {"Conexão Recusada (Servidor não está online)", "Não Houve Integração", 1};
  return {"ERRO DESCONHECIDO", "Integração com pendências", 1};
}

// A failure of the exchange that is raised after it was logged.
class EFalhaIntegracao : public rtl::Exception {
 public:
  EFalhaIntegracao(const std::string& texto, std::optional<std::string> resposta)
      : rtl::Exception(texto), resposta_(std::move(resposta)) {}
  const std::optional<std::string>& Resposta() const { return resposta_; }

 private:
  std::optional<std::string> resposta_;
};

}  // namespace

std::int64_t TConexao::ProximoLog() {
  // On the connection the row is written by: the shared session's work may yet be undone.
  const std::string nome = "ZELTA_MAT.SQ_INTEGRACAO_LOG";
  try {
    data::TQuery q(&conexao_);
    q.SetSQLText("SELECT " + nome + ".NEXTVAL SEQUENCIAL FROM DUAL");
    q.Open();
    return q.Fields()[0]->AsInteger();
  } catch (const std::exception&) {
    throw rtl::Exception("Sequence " + nome + " não existe!");
  }
}

TConexao::TConexao() : conexao_(ConexaoAutonoma()) {}

std::string TConexao::RespostaErro(const std::string& mensagem) {
  net::TJson r = net::TJson::object();
  r["errorCode"] = "404";
  r["status"] = "Erro";
  r["message"] = mensagem;
  return net::JsonText(r);
}

bool TConexao::RecursoHabilitado(const std::string& ANomeApi, const std::string& ANomeRecurso) {
  return RecursoIntegracaoHabilitado(ANomeApi, ANomeRecurso);
}

std::string TConexao::RetornaNomeServico(const std::string& ANomeApi,
                                         const std::string& ANomeRecurso) {
  data::TQuery q(&Database1());
  q.SetSQLText(
      "SELECT R.STORED_PROCEDURE FROM ZELTA_MAT.INTEGRACAO_RECURSO R, ZELTA_MAT.INTEGRACAO_API A"
      " WHERE A.ID_INTEGRACAO_API = R.ID_INTEGRACAO_API"
      " AND INSTR(UPPER(A.NOME), UPPER(:API)) > 0 AND A.URL IS NOT NULL"
      " AND UPPER(R.NOME_RECURSO) = UPPER(:RECURSO) ORDER BY R.ID_INTEGRACAO_RECURSO");
  q.ParamByName("API")->SetAsString(ANomeApi);
  q.ParamByName("RECURSO")->SetAsString(ANomeRecurso);
  q.Open();
  if (q.IsEmpty() || q.Fields()[0]->IsNull()) return ANomeRecurso;
  return q.Fields()[0]->AsString();
}

std::string TConexao::RetornaOperacao(const std::string& AOperacao) {
  switch (Indice(AOperacao)) {
    case 0:
      return "insert";
    case 3:
      return "delete";
    default:
      return "update";
  }
}

net::TJson TConexao::RetornaHeadJson(const std::string& ADocumento, const std::string& AOperacao,
                                     const std::string& Aid_integracao) {
  net::TJson j = net::TJson::object();
  j["documento"] = ADocumento;
  j["operacao"] = RetornaOperacao(AOperacao);
  j["id_integracao"] = rtl::StrToFloatDef(Aid_integracao, 0);
  return j;
}

TConexao::TApi TConexao::LeApi(const std::string& nome) {
  data::TQuery q(&conexao_);
  q.SetSQLText(
      "SELECT URL, USUARIO, SENHA, TOKEN FROM ZELTA_MAT.INTEGRACAO_API"
      " WHERE UPPER(NOME) = UPPER(:NOME) ORDER BY ID_INTEGRACAO_API");
  q.ParamByName("NOME")->SetAsString(nome);
  q.Open();
  TApi api;
  if (q.IsEmpty() || q.FieldByName("URL")->IsNull()) return api;
  api.achada = true;
  api.url = q.FieldByName("URL")->AsString();
  api.usuario = rtl::Trim(q.FieldByName("USUARIO")->AsString());
  api.senha = rtl::SecretFromStore(rtl::Trim(q.FieldByName("SENHA")->AsString()));
  api.token = rtl::SecretFromStore(rtl::Trim(q.FieldByName("TOKEN")->AsString()));
  return api;
}

std::string TConexao::SemSegredos(const std::string& texto) const {
  return net::RedactSecrets(texto, net::CredentialSecrets(api_.usuario, api_.senha, api_.token));
}

std::string TConexao::RequestJson(const std::string& ANomeApi, const std::string& AOperacao,
                                  const std::string& AServico, const std::string& Aid_integracao,
                                  const net::TJson& AJson, int& AStatusCode,
                                  const std::string& AMetodoLog, const std::string& AJsonRetorno) {
  // What the hub answers goes to the caller, who shows or raises it: an echo of the
  // credentials stays here.
  try {
    return SemSegredos(Troca(ANomeApi, AOperacao, AServico, Aid_integracao, AJson, AStatusCode,
                             AMetodoLog, AJsonRetorno));
  } catch (const rtl::Exception& e) {
    const std::string texto = SemSegredos(e.what());
    if (texto == e.what()) throw;
    throw rtl::Exception(texto);
  }
}

std::string TConexao::Troca(const std::string& ANomeApi, const std::string& AOperacao,
                            const std::string& AServico, const std::string& Aid_integracao,
                            const net::TJson& AJson, int& AStatusCode,
                            const std::string& AMetodoLog, const std::string& AJsonRetorno) {
  const std::string envio = net::JsonText(AJson);
  const int indice = Indice(AOperacao);
  const char metodo = AMetodoLog.empty() ? ' ' : AMetodoLog[0];
  api_ = LeApi(ANomeApi);
  if (!api_.achada) return RespostaErro("URL API não informado.");

  std::string url = api_.url;
  if (!url.empty() && url.back() == '/') url.pop_back();
  url += "/" + AServico;
  std::optional<std::string> mantida;  // the reply, when one came back
  try {
    std::string resposta;
    if (indice == 0 || indice == 1 || indice == 3) {
      net::THttpRequest req;
      req.Method = indice == 0 ? "POST" : indice == 1 ? "PUT" : "DELETE";
      req.Url = url;
      req.Body = envio;
      req.ContentType = "application/json";
      req.Headers = {{"Content-Encoding", "UTF-8"},
                     {"Accept", "text/html,application/xhtml+xml,application/xml;q=0.9,*/*;q=0.8"}};
      req.Auth = net::TAuthKind::Basic;
      req.UserName = api_.usuario;
      req.Password = api_.senha;
      req.UserAgent = "Mozilla/3.0 (compatible; Indy Library)";
      const net::THttpResponse r = net::Execute(req);
      AStatusCode = r.StatusCode;
      if (r.StatusCode < 200 || r.StatusCode >= 300) {
        // The hub answered with an error status: its body is the answer.
        std::string corpo = r.Body;
        if (r.StatusCode == 403 && corpo.empty()) corpo = RespostaErro("403 : Permissão negada");
        GravaLog(ANomeApi, AServico, metodo, r.StatusCode, false, Aid_integracao, envio, corpo, "");
        return corpo;
      }
      resposta = r.Body;
    } else {
      AStatusCode = 0;
    }
    const TRespostaHub lida = LeRespostaHub(resposta);
    resposta = lida.texto;
    mantida = resposta;
    if (!lida.noPadrao) throw EFalhaIntegracao(kMensagemForaPadrao, resposta);
    if (lida.recusada) {
      // A refusal inside a successful reply is logged as the refusal it is.
      GravaLog(ANomeApi, AServico, metodo, AStatusCode, true, Aid_integracao, envio, resposta,
               lida.motivo);
      if (AJsonRetorno != "N") return resposta;
      throw rtl::Exception(lida.motivo);
    }
    GravaLog(ANomeApi, AServico, metodo, AStatusCode, false, Aid_integracao, envio, resposta, "");
    if (AJsonRetorno != "N") return resposta;
    if (!lida.json)
      throw EFalhaIntegracao("Resposta do integrador não é um objeto JSON.", resposta);
    return lida.aceita ? "OK" : resposta;
  } catch (const EFalhaIntegracao& e) {
    const std::string texto = e.what();
    const std::string resultado = e.Resposta() ? *e.Resposta() : RespostaErro(texto);
    const std::string aparado = rtl::Trim(texto);
    const int status = aparado.size() >= 20 && aparado.substr(15, 5) == "10061" ? 10061 : 404;
    GravaLog(ANomeApi, AServico, metodo, status, false, Aid_integracao, envio, resultado,
             e.Resposta() ? texto : "");
    throw rtl::Exception(texto);
  } catch (const net::ENetError& e) {
    const std::string texto = e.what();
    const std::string aparado = rtl::Trim(texto);
    const int status = aparado.size() >= 20 && aparado.substr(15, 5) == "10061" ? 10061 : 404;
    GravaLog(ANomeApi, AServico, metodo, status, false, Aid_integracao, envio, RespostaErro(texto),
             "");
    throw rtl::Exception(texto);
  }
}

void TConexao::GravaLog(const std::string& api, const std::string& servico, char metodo, int status,
                        bool recusada, const std::string& chave, const std::string& envio,
                        const std::string& retorno, const std::string& mensagem) {
  const std::string identificador = PalavraLog(Indice(std::string(1, metodo)));

  data::TQuery nome(&conexao_);
  nome.SetSQLText(
      "SELECT R.NOME_RECURSO FROM ZELTA_MAT.INTEGRACAO_RECURSO R, ZELTA_MAT.INTEGRACAO_API A"
      " WHERE A.ID_INTEGRACAO_API = R.ID_INTEGRACAO_API"
      " AND INSTR(UPPER(A.NOME), UPPER(:API)) > 0 AND A.URL IS NOT NULL"
      " AND UPPER(R.STORED_PROCEDURE) = UPPER(:SERVICO) ORDER BY R.ID_INTEGRACAO_RECURSO");
  nome.ParamByName("API")->SetAsString(api);
  nome.ParamByName("SERVICO")->SetAsString(servico);
  nome.Open();
  const std::string recurso = nome.IsEmpty() ? servico : nome.Fields()[0]->AsString();

  data::TQuery linha(&conexao_);
  linha.SetSQLText(
      "SELECT ID_INTEGRACAO_RECURSO FROM ZELTA_MAT.INTEGRACAO_RECURSO"
      " WHERE UPPER(NOME_RECURSO) = UPPER(:NOME)"
      " AND INSTR(UPPER(STORED_PROCEDURE), UPPER(:SERVICO)) > 0 ORDER BY ID_INTEGRACAO_RECURSO");
  linha.ParamByName("NOME")->SetAsString(recurso);
  linha.ParamByName("SERVICO")->SetAsString(servico);
  linha.Open();
  if (linha.IsEmpty()) return;

  GravaLinha(linha.Fields()[0]->AsInteger(), identificador, status, recusada, chave, envio, retorno,
             mensagem, true);
}

void TConexao::GravaLinha(std::int64_t idRecurso, const std::string& identificador, int status,
                          bool recusada, const std::string& chave, const std::string& envio,
                          const std::string& retorno, const std::string& mensagem,
                          bool resolveAnteriores) {
  const TSituacao s = SituacaoDe(status, recusada);
  const std::string mensagemLog = SemSegredos(mensagem.empty() ? retorno : mensagem);
  const std::int64_t id = ProximoLog();
  bool resolveuAnterior = false;
  if (resolveAnteriores) {
    data::TQuery resolve(&conexao_);
    resolve.SetSQLText(
        "UPDATE ZELTA_MAT.INTEGRACAO_LOG SET ID_RESOLVE_INTEGRACAO = :NOVO, RESOLVE_INTEGRACAO = 0"
        " WHERE ID_INTEGRACAO_RECURSO = :RECURSO AND IDENTIFICADOR = :IDENTIFICADOR"
        " AND CHAVE = :CHAVE AND RESOLVE_INTEGRACAO = 1");
    resolve.ParamByName("NOVO")->SetAsInteger(id);
    resolve.ParamByName("RECURSO")->SetAsInteger(idRecurso);
    resolve.ParamByName("IDENTIFICADOR")->SetAsString(identificador);
    resolve.ParamByName("CHAVE")->SetAsString(chave);
    resolve.ExecSQL();
    resolveuAnterior = resolve.RowsAffected() > 0;
  }

  data::TQuery novo(&conexao_);
  novo.SetSQLText(
      "INSERT INTO ZELTA_MAT.INTEGRACAO_LOG (ID_INTEGRACAO_LOG, ID_INTEGRACAO_RECURSO,"
      " TIMESTAMP_LOG, IDENTIFICADOR, CHAVE, SITUACAO, JSON_ENVIO, JSON_RETORNO,"
      " MENSAGEM_RETORNO, RESOLVE_INTEGRACAO) VALUES (:ID, :RECURSO, :MOMENTO, :IDENTIFICADOR,"
      " :CHAVE, :SITUACAO, :ENVIO, :RETORNO, :MENSAGEM, :RESOLVE)");
  novo.ParamByName("ID")->SetAsInteger(id);
  novo.ParamByName("RECURSO")->SetAsInteger(idRecurso);
  novo.ParamByName("MOMENTO")->SetAsDateTime(rtl::Now());
  novo.ParamByName("IDENTIFICADOR")->SetAsString(identificador);
  novo.ParamByName("CHAVE")->SetAsString(chave);
  novo.ParamByName("SITUACAO")->SetAsString(s.situacao);
  novo.ParamByName("ENVIO")->SetAsMemo(SemSegredos(envio));
  novo.ParamByName("RETORNO")->SetAsMemo(SemSegredos(retorno));
  novo.ParamByName("MENSAGEM")->SetAsString(rtl::Copy(mensagemLog, 1, 4000));
  novo.ParamByName("RESOLVE")->SetAsInteger(s.resolve);
  novo.ExecSQL();

  if (resolveuAnterior) return;
  data::TQuery ponteiro(&conexao_);
  ponteiro.SetSQLText(
      "UPDATE ZELTA_MAT.INTEGRACAO_RECURSO SET PONTEIRO_INTEGRACAO = :MOMENTO,"
      " ULTIMA_MENSAGEM = :MENSAGEM WHERE ID_INTEGRACAO_RECURSO = :RECURSO");
  ponteiro.ParamByName("MOMENTO")->SetAsDateTime(rtl::Now());
  ponteiro.ParamByName("MENSAGEM")->SetAsString(s.ultimaMensagem);
  ponteiro.ParamByName("RECURSO")->SetAsInteger(idRecurso);
  ponteiro.ExecSQL();
}

// ----------------------------------------------------------------- by the API's id

namespace {

// A failure of a request by id: its text is what the caller gets inside RespostaErro.
class EFalhaRequisicao : public rtl::Exception {
 public:
  using rtl::Exception::Exception;
};

bool IdNumerico(const std::string& id, std::int64_t& valor) {
  const std::string t = rtl::Trim(id);
  if (t.empty()) return false;
  for (char c : t)
    if (c < '0' || c > '9') return false;
  valor = std::stoll(t);
  return true;
}

std::string AgoraIso() {
  int a, m, d, h, n, s, z;
  const rtl::TDateTime agora = rtl::Now();
  rtl::DecodeDate(agora, a, m, d);
  rtl::DecodeTime(agora, h, n, s, z);
  char texto[40];
  std::snprintf(texto, sizeof texto, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", a, m, d, h, n, s, z);
  return texto;
}

}  // namespace

bool TConexao::RecursoHabilitadoId(const std::string& AIdAPI, const std::string& ANomeRecurso) {
  std::int64_t id = 0;
  if (!IdNumerico(AIdAPI, id)) return false;
  data::TQuery q(&conexao_);
  q.SetSQLText(
      "SELECT 1 FROM ZELTA_MAT.INTEGRACAO_API IA, ZELTA_MAT.INTEGRACAO_RECURSO IR"
      " WHERE IR.ID_INTEGRACAO_API = IA.ID_INTEGRACAO_API AND IA.ID_INTEGRACAO_API = :ID"
      " AND UPPER(IR.NOME_RECURSO) = UPPER(:RECURSO) AND IA.URL IS NOT NULL");
  q.ParamByName("ID")->SetAsInteger(id);
  q.ParamByName("RECURSO")->SetAsString(ANomeRecurso);
  q.Open();
  return !q.IsEmpty();
}

std::string TConexao::RetornaNomeServicoId(const std::string& AIdAPI,
                                           const std::string& ANomeRecurso) {
  std::int64_t id = 0;
  if (!IdNumerico(AIdAPI, id))
    throw rtl::EConvertError("'" + AIdAPI + "' is not a valid integer value");
  data::TQuery q(&conexao_);
  q.SetSQLText(
      "SELECT IR.STORED_PROCEDURE FROM ZELTA_MAT.INTEGRACAO_API IA,"
      " ZELTA_MAT.INTEGRACAO_RECURSO IR WHERE IR.ID_INTEGRACAO_API = IA.ID_INTEGRACAO_API"
      " AND IA.ID_INTEGRACAO_API = :ID AND UPPER(IR.NOME_RECURSO) = UPPER(:RECURSO)"
      " AND IA.URL IS NOT NULL ORDER BY IR.ID_INTEGRACAO_RECURSO");
  q.ParamByName("ID")->SetAsInteger(id);
  q.ParamByName("RECURSO")->SetAsString(ANomeRecurso);
  q.Open();
  if (q.IsEmpty()) return ANomeRecurso;
  return q.Fields()[0]->AsString();
}

std::string TConexao::JsonLinkExpirado() {
  const std::string agora = AgoraIso();
  net::TJson pagamento = net::TJson::object();
  pagamento["$id"] = "3";
  pagamento["price"] = "0";
  pagamento["numberOfPayments"] = "1";
  pagamento["createdDate"] = agora;
  pagamento["status"] = "EXPIRED";
  net::TJson pedido = net::TJson::object();
  pedido["$id"] = "2";
  pedido["orderNumber"] = "";
  pedido["createdDate"] = agora;
  pedido["payment"] = pagamento;
  net::TJson raiz = net::TJson::object();
  raiz["$id"] = "1";
  raiz["productId"] = "";
  raiz["createdDate"] = agora;
  raiz["orders"] = net::TJson::array({pedido});
  return net::JsonText(raiz);
}

TConexao::TApi TConexao::LeApiId(const std::string& id) {
  TApi api;
  std::int64_t valor = 0;
  if (!IdNumerico(id, valor)) return api;
  data::TQuery q(&conexao_);
  q.SetSQLText(
      "SELECT URL, USUARIO, SENHA, TOKEN FROM ZELTA_MAT.INTEGRACAO_API"
      " WHERE ID_INTEGRACAO_API = :ID");
  q.ParamByName("ID")->SetAsInteger(valor);
  q.Open();
  if (q.IsEmpty() || rtl::Trim(q.FieldByName("URL")->AsString()).empty()) return api;
  api.achada = true;
  api.url = rtl::Trim(q.FieldByName("URL")->AsString());
  if (!api.url.empty() && api.url.back() == '/') api.url.pop_back();
  api.usuario = rtl::Trim(q.FieldByName("USUARIO")->AsString());
  api.senha = rtl::SecretFromStore(rtl::Trim(q.FieldByName("SENHA")->AsString()));
  api.token = rtl::SecretFromStore(rtl::Trim(q.FieldByName("TOKEN")->AsString()));
  return api;
}

std::string TConexao::RequestJsonId(const std::string& AIdAPI, const std::string& AOperacao,
                                    const std::string& AServico, const std::string& ARecurso,
                                    const std::string& Aid_integracao, const net::TJson& AJson,
                                    const std::string& AParametro, int& AStatusCode,
                                    std::string& AJsonRetorno, const std::string& AMetodoLog,
                                    TAutenticacao AAutenticacao, bool AVerificaVigencia,
                                    bool ADataVigente) {
  AJsonRetorno.clear();
  std::string resultado = "OK";
  const int indice = Indice(AOperacao);
  const std::string identificador = PalavraLog(Indice(AMetodoLog));
  std::string envio;
  api_ = TApi{};
  // The exchange's log row; a failure to write it never fails the request.
  auto grava = [&](const std::string& retorno) {
    try {
      std::int64_t id = 0;
      if (!IdNumerico(AIdAPI, id)) return;
      data::TQuery recurso(&conexao_);
      recurso.SetSQLText(
          "SELECT ID_INTEGRACAO_RECURSO FROM ZELTA_MAT.INTEGRACAO_RECURSO"
          " WHERE UPPER(NOME_RECURSO) = UPPER(:NOME_RECURSO)"
          " AND ID_INTEGRACAO_API = :ID_INTEGRACAO_API ORDER BY ID_INTEGRACAO_RECURSO");
      recurso.ParamByName("NOME_RECURSO")->SetAsString(ARecurso);
      recurso.ParamByName("ID_INTEGRACAO_API")->SetAsInteger(id);
      recurso.Open();
      if (recurso.IsEmpty()) return;
      GravaLinha(recurso.Fields()[0]->AsInteger(), identificador, AStatusCode, false,
                 Aid_integracao, envio, retorno, "", false);
    } catch (const std::exception&) {
    }
  };
  try {
    envio = net::JsonText(AJson);
    api_ = LeApiId(AIdAPI);
    if (!api_.achada) {
      AStatusCode = 500;
      AJsonRetorno = RespostaErro("URL API não informado.");
      throw EFalhaRequisicao("URL API não informado.");
    }
    static const char* const metodos[] = {"POST", "PUT", "GET", "DELETE", "PATCH"};
    net::THttpRequest req;
    req.Method = metodos[indice];
    req.Url = api_.url + "/" + (AParametro.empty() ? AServico : AServico + "/" + AParametro);
    req.Body = envio;
    req.ContentType = "application/json";
    if (AAutenticacao == TAutenticacao::OAUTH2) {
      req.Auth = net::TAuthKind::Bearer;
      req.Token = api_.token;
    } else {
      req.Auth = net::TAuthKind::Basic;
      req.UserName = api_.usuario;
      req.Password = api_.senha;
    }
    req.FollowRedirects = true;
    net::THttpResponse r;
    try {
      r = net::Execute(req);
    } catch (const net::ENetError& e) {
      if (e.Kind() == net::TNetErrorKind::Refused) AStatusCode = 10061;
      throw EFalhaRequisicao("Erro ao executar ");
    }
    AJsonRetorno = SemSegredos(r.Body);
    AStatusCode = r.StatusCode;
    if (r.StatusCode > 299) {
      if (AVerificaVigencia && r.Body.empty() && r.StatusCode == 404 && !ADataVigente)
        AJsonRetorno = JsonLinkExpirado();
      else
        throw EFalhaRequisicao("Erro ao executar " + AJsonRetorno);
    }
    grava(SemSegredos(r.Body));
  } catch (const std::exception& e) {
    resultado = RespostaErro(SemSegredos(e.what()));
    grava(resultado);
  }
  return resultado;
}
