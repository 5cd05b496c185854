// The REST exchange the trip-monitoring platforms share: the login and its token, the
// operation's resource, one request with the window's authentication, the status check and
// the member search in a reply; then PathFind's loading confirmation and trip release.
#include <cstdlib>

#include "freight/RespostasMonitoramento.h"
#include "freight/U_IntegracaoMonitoramentoViagens.h"
#include "frame/DataModuleLibrary.h"
#include "platform/net/Json.h"
#include "platform/net/UrlEncode.h"
#include "platform/rtl/Scrambler.h"
#include "platform/rtl/SysUtils.h"
#include "platform/rtl/Utf.h"

using namespace vcl;

namespace {

std::string Ambiente(const char* nome, const char* padrao) {
  const char* v = std::getenv(nome);
  return v && *v ? v : padrao;
}

// Every occurrence of de in texto.
std::string Substitui(std::string texto, const std::string& de, const std::string& para) {
  for (size_t p = texto.find(de); p != std::string::npos; p = texto.find(de, p + para.size()))
    texto.replace(p, de.size(), para);
  return texto;
}

}  // namespace

TAjustesMonitoramento& TAjustesMonitoramento::Atual() {
  static TAjustesMonitoramento a{Ambiente("ZELTA_TRAFEGUS_APP", "")};
  return a;
}

void TF_IntegracaoMonitoramentoViagens::ValidaStatusRetorno(int status) {
  if (status == 400 || status == 404)
    throw rtl::Exception("Falha de Comunicação, verifique a URL no Cadastro de API");
  if (status == 401)
    throw rtl::Exception("Acesso não Autorizado, verifique as Credenciais no Cadastro de API");
  if (status == 403)
    throw rtl::Exception("Falha de Comunicação, verifique as regras de Acesso a Internet");
  if (status == 402 || (status >= 405 && status <= 499))
    throw rtl::Exception("Falha de Comunicação");
}

std::string TF_IntegracaoMonitoramentoViagens::getCamposJsonString(const std::string& json,
                                                                   const std::string& value) {
  return monitoramento::CampoResposta(json, value);
}

double TF_IntegracaoMonitoramentoViagens::Sequence(const std::string& ANome_Sequence) {
  const std::string nome = rtl::Trim(ANome_Sequence);
  try {
    data::TQuery q(&Database1());
    q.SetSQLText("SELECT " + nome + ".NEXTVAL SEQUENCIAL FROM DUAL");
    q.Open();
    return q.FieldByName("SEQUENCIAL")->AsFloat();
  } catch (const rtl::Exception&) {
    throw rtl::Exception("Sequence " + nome + " não existe!");
  }
}

std::string TF_IntegracaoMonitoramentoViagens::Romaneio() const {
  return rtl::FloatToStr(vSequencialRomaneio);
}

std::string TF_IntegracaoMonitoramentoViagens::RecursoUrl() const {
  return Q_ParametrosIntegracao->FieldByName("RECURSO")->AsString();
}

void TF_IntegracaoMonitoramentoViagens::AtualizaStatus(const std::string& status) {
  data::TQuery q(&Database1());
  q.SetSQLText(
      "UPDATE ZELTA_VEN.ROMANEIO SET STATUS_MONITORAMENTO = :STATUS"
      " WHERE SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO");
  q.ParamByName("STATUS")->SetValue(rtl::Variant(status));
  q.ParamByName("SEQUENCIAL_ROMANEIO")->SetValue(rtl::Variant(vSequencialRomaneio));
  q.ExecSQL();
}

void TF_IntegracaoMonitoramentoViagens::PreVerificacao(const std::string& ARecurso, int AIdAPI,
                                                       const std::string& nomeFalha) {
  Q_ParametrosIntegracao->Close();
  Q_ParametrosIntegracao->ParamByName("ID_INTEGRACAO_API")->SetValue(rtl::Variant(AIdAPI));
  Q_ParametrosIntegracao->ParamByName("NOME_RECURSO")->SetValue(rtl::Variant(ARecurso));
  Q_ParametrosIntegracao->Open();
  if (!Q_ParametrosIntegracao->IsEmpty() &&
      !Q_ParametrosIntegracao->FieldByName("USUARIO")->AsString().empty() &&
      !Q_ParametrosIntegracao->FieldByName("SENHA")->AsString().empty())
    return;
  vStatusCode = 999;
  vRecurso = nomeFalha.empty() ? ARecurso : nomeFalha;
  vJsonEnvio.clear();
  vIdentificador = "Autenticação Pendente";
  exibirLog("Atenção, recurso login não parametrizado no Console de Integração", clRed);
  rtl::Abort();
}

net::THttpResponse TF_IntegracaoMonitoramentoViagens::Executa(const std::string& metodo,
                                                              const std::string& url,
                                                              const std::string& corpo,
                                                              const std::string& tipo) {
  net::THttpRequest rq;
  rq.Method = metodo;
  rq.Url = url;
  rq.TimeoutMs = 30000;
  rq.FollowRedirects = true;
  if (metodo != "GET") {
    rq.Body = corpo;
    rq.ContentType = tipo;
  }
  rq.Auth = autenticacao_;
  if (autenticacao_ == net::TAuthKind::Basic) {
    rq.UserName = usuario_;
    rq.Password = senha_;
  } else if (autenticacao_ == net::TAuthKind::Bearer) {
    rq.Token = accessToken;
  }
  if (Layout() == "T")
    rq.Headers.push_back({"X-App-Trafegus", TAjustesMonitoramento::Atual().AppTrafegus});
  ultimoStatus_ = 0;
  ultimaResposta_.clear();
  net::THttpResponse r = net::Execute(rq);
  ultimoStatus_ = r.StatusCode;
  ultimaResposta_ = r.Body;
  if (r.StatusCode >= 500)
    throw rtl::Exception("Falha no servidor do sistema de monitoramento (HTTP " +
                         std::to_string(r.StatusCode) + ")");
  return r;
}

bool TF_IntegracaoMonitoramentoViagens::EtapaToken(const std::string& ARecurso, int AIdAPI) {
  Q_ValidaToken->Close();
  Q_ValidaToken->ParamByName("ID_INTEGRACAO_API")->SetValue(rtl::Variant(AIdAPI));
  Q_ValidaToken->ParamByName("NOME_RECURSO")->SetValue(rtl::Variant(ARecurso));
  Q_ValidaToken->Open();
  if (!Q_ValidaToken->IsEmpty()) {
    const std::string token = rtl::SecretFromStore(Q_ValidaToken->FieldByName("TOKEN")->AsString());
    data::TField* ponteiro = Q_ValidaToken->FieldByName("PONTEIRO");
    if (!token.empty() && !ponteiro->IsNull() &&
        rtl::Now() <= ponteiro->AsDateTime() + 120.0 / (24 * 60)) {
      accessToken = token;
      return true;
    }
  }
  const bool ravex = Layout() == "X";
  const std::string usuario = Q_ParametrosIntegracao->FieldByName("USUARIO")->AsString();
  const std::string senha =
      rtl::SecretFromStore(Q_ParametrosIntegracao->FieldByName("SENHA")->AsString());
  std::string corpo, logado, tipo;
  // The log keeps the login without its password.
  if (ravex) {
    corpo =
        net::FormEncode({{"password", senha}, {"username", usuario}, {"grant_type", "password"}});
    logado = "{}";
    tipo = "application/x-www-form-urlencoded";
  } else {
    net::TJson j = net::TJson::object();
    j["operationCode"] = Q_ParametrosIntegracao->FieldByName("OPERADOR")->AsString();
    j["userCode"] = usuario;
    j["uuid"] = senha;
    corpo = net::JsonText(j);
    j.erase("uuid");
    logado = net::JsonText(j);
    tipo = "application/json";
  }
  const char* membro = ravex ? "access_token" : "token";
  autenticacao_ = net::TAuthKind::None;
  try {
    const net::THttpResponse r = Executa("POST", RecursoUrl(), corpo, tipo);
    const std::optional<std::string> token = monitoramento::TokenResposta(r.Body, membro);
    if (!token) throw rtl::Exception("Resposta sem token do sistema de monitoramento");
    accessToken = *token;
    auto objeto = net::ParseJsonObject(r.Body);
    data::TQuery q(&Database1());
    q.SetSQLText(
        "UPDATE ZELTA_MAT.INTEGRACAO_API SET TOKEN = :TOKEN"
        " WHERE ID_INTEGRACAO_API = :ID_INTEGRACAO_API");
    q.ParamByName("TOKEN")->SetValue(rtl::Variant(rtl::StoredSecret(accessToken)));
    q.ParamByName("ID_INTEGRACAO_API")
        ->SetValue(Q_ParametrosIntegracao->FieldByName("ID_INTEGRACAO_API")->Value());
    q.ExecSQL();
    objeto->erase(membro);
    GravarLogIntegracao(ARecurso, kLogInclusao, "Atualização Token", net::JsonText(*objeto), logado,
                        Romaneio(), r.StatusCode, AIdAPI);
    return true;
  } catch (const rtl::Exception&) {
    vStatusCode = ultimoStatus_;
    vRecurso = "Authenticate";
    vJsonEnvio = logado;
    vIdentificador = "Validação Token Pendente";
    exibirLog("Erro ao executar " + ultimaResposta_, clRed);
    vErro = true;
    GravarLogIntegracao(ARecurso, kLogInclusao, "Atualização Token Falha", ultimaResposta_, logado,
                        Romaneio(), 999, AIdAPI);
    return false;
  }
}

// ------------------------------------------------------------------ PathFind

namespace {

enum class TPassoPathFind { Confirmacao, Liberacao, Consulta, Reversao };

struct TOperacaoPathFind {
  TPassoPathFind passo;
  const char* nome;  // resource under which a failure is recorded
  const char* inicio;
  const char* metodo;
  const char* estado;
  const char* identSucesso;
  const char* textoSucesso;
  const char* identFalha;
  const char* textoFalha;
};

const TOperacaoPathFind kPathFind[] = {
    {TPassoPathFind::Confirmacao, "confirmarCarregamento", "Enviando Carregamento dos Pedidos",
     "POST", "1", "Confirmação de Careregamento Concluído", "Carregamento de Pedidos confirmado",
     "Confirmação de Careregamento Pendente",
     "Atenção! Falha na Confirmação do Carregamento de Pedidos - "},
    {TPassoPathFind::Liberacao, "liberarViagem", "Enviando Liberação de Viagem", "POST", "2",
     "Liberação de Viagem Concluído",
     "Liberação de Viagem enviada, utilize o botão Resolve para verificar se a Viagem foi "
     "Liberada pelo sistema de monitoramento",
     "Liberação de Viagem Pendente", "Atenção! Falha na Liberação da Viagem - "},
    {TPassoPathFind::Consulta, "ConsultarLiberacaoViagem", "Consultando Liberação de Viagem", "GET",
     "3", "Processo de Liberação de Viagem Concluído", "Processo de Liberação de Viagem Concluído",
     "Processo de Liberação de Viagem Pendente", "Atenção! Falha na Liberação da Viagem - "},
    {TPassoPathFind::Reversao, "ReverterLiberacaoViagem", "Cancelando Liberação de Viagem", "POST",
     "0", "Processo de Cancelamento da Liberação de Viagem Concluído",
     "Liberação de Viagem Cancelada", "Processo de Cancelamento da Liberação de Viagem Pendente",
     "Atenção! Falha no Cancelamento da Liberação da Viagem - "},
};

}  // namespace

bool TF_IntegracaoMonitoramentoViagens::PathFind(int passo, const std::string& ARecurso,
                                                 int AIdAPI) {
  const TOperacaoPathFind& op = kPathFind[passo];
  const bool confirmacao = op.passo == TPassoPathFind::Confirmacao;
  exibirLog(op.inicio, clBlack);
  PreVerificacao(ARecurso, AIdAPI, op.nome);
  std::string url = RecursoUrl();
  std::string corpo = "{}";
  if (confirmacao) {
    // One route with its points of interest, sent as a one-element array.
    net::TJson rota = net::TJson::object();
    net::TJson pois = net::TJson::array();
    Q_ValidaRotaMonitoramentoPOI->First();
    rota["idRoute"] =
        Q_ValidaRotaMonitoramentoPOI->IsEmpty()
            ? std::string()
            : Q_ValidaRotaMonitoramentoPOI->FieldByName("ROTA_MONITORAMENTO_ID")->AsString();
    for (; !Q_ValidaRotaMonitoramentoPOI->Eof(); Q_ValidaRotaMonitoramentoPOI->Next())
      pois.push_back(
          Q_ValidaRotaMonitoramentoPOI->FieldByName("ROTA_MONITORAMENTO_POI")->AsString());
    rota["pois"] = pois;
    corpo = "[" + net::JsonText(rota) + "]";
  } else {
    url = Substitui(url, ":idRoute",
                    Q_Romaneio->IsEmpty()
                        ? std::string()
                        : Q_Romaneio->FieldByName("ROTA_MONITORAMENTO_ID")->AsString());
  }
  const std::string enviado = confirmacao ? corpo : url;
  try {
    const net::THttpResponse r = Executa(op.metodo, url, corpo);
    if (op.passo == TPassoPathFind::Confirmacao || op.passo == TPassoPathFind::Liberacao) {
      const int esperado = confirmacao ? 200 : 202;
      if (r.StatusCode != esperado)
        throw rtl::Exception("Status " + std::to_string(r.StatusCode) + " inesperado");
      if (!monitoramento::RespostaPathFindLegivel(r.Body))
        throw rtl::Exception("Resposta do sistema de monitoramento ilegível");
    } else {
      const std::optional<std::string> lido = monitoramento::StatusPathFind(r.Body);
      if (!lido) throw rtl::Exception("Resposta do sistema de monitoramento sem status");
      const std::string status = *lido;
      const bool consulta = op.passo == TPassoPathFind::Consulta;
      if (status != (consulta ? "DONE" : "REVERTED")) {
        if (consulta)
          exibirLog("Processo de Liberação Viagem pendente no Pathfind", clHighlight);
        else
          exibirLog("statuscode: " + std::to_string(r.StatusCode) + " error: " + r.Body, clRed);
        return true;
      }
    }
    vStatusCode = r.StatusCode;
    AtualizaStatus(op.estado);
    const TColor cor = op.passo == TPassoPathFind::Liberacao ? clHighlight : clGreen;
    if (!confirmacao) exibirLog(op.textoSucesso, cor);
    GravarLogIntegracao(ARecurso, kLogInclusao, op.identSucesso, r.Body, enviado, Romaneio(),
                        r.StatusCode, AIdAPI);
    if (confirmacao) exibirLog(op.textoSucesso, cor);
    return true;
  } catch (const rtl::EAbort&) {
    throw;
  } catch (const rtl::Exception&) {
    vStatusCode = ultimoStatus_;
    vRecurso = op.nome;
    vJsonEnvio = confirmacao ? corpo : "Apenas url: " + url;
    vIdentificador = op.identFalha;
    exibirLog(std::string(op.textoFalha) + ultimaResposta_ +
                  (confirmacao ? ", verique no console de integração" : ""),
              clRed);
    if (op.passo != TPassoPathFind::Reversao) rtl::Abort();
    return false;
  }
}

bool TF_IntegracaoMonitoramentoViagens::ConfirmarCarregamento(const std::string& ARecurso,
                                                              int AIdAPI) {
  return PathFind(0, ARecurso, AIdAPI);
}

bool TF_IntegracaoMonitoramentoViagens::LiberarViagem(const std::string& ARecurso, int AIdAPI) {
  return PathFind(1, ARecurso, AIdAPI);
}

bool TF_IntegracaoMonitoramentoViagens::ConsultarLiberacaoViagem(const std::string& ARecurso,
                                                                 int AIdAPI) {
  return PathFind(2, ARecurso, AIdAPI);
}

bool TF_IntegracaoMonitoramentoViagens::ReverterLiberacaoViagem(const std::string& ARecurso,
                                                                int AIdAPI) {
  return PathFind(3, ARecurso, AIdAPI);
}
