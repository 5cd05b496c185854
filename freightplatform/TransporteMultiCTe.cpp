#include "freightplatform/TransporteMultiCTe.h"

#include "platform/data/DBTables.h"
#include "platform/net/NetLog.h"
#include "platform/rtl/SysUtils.h"

namespace multicte {

namespace {

std::string EscapaXml(const std::string& s) {
  std::string r;
  for (char c : s) {
    switch (c) {
      case '&':
        r += "&amp;";
        break;
      case '<':
        r += "&lt;";
        break;
      case '>':
        r += "&gt;";
        break;
      default:
        r += c;
    }
  }
  return r;
}

// A blank text column holds one blank, as the log has always kept an absent text.
std::string OuBranco(const std::string& s) {
  return s.empty() ? std::string(" ") : s;
}

}  // namespace

std::string NomeServicoMultiCTe(int servico) {
  switch (servico) {
    case 0:
      return "Cargas.svc";
    case 1:
      return "NFe.svc";
    case 2:
      return "CTe.svc";
    case 3:
      return "MDFe.svc";
  }
  return "";
}

std::string URLServicoMultiCTe(int servico, const std::string& url, const std::string& nomeApi) {
  if (rtl::Trim(url).empty())
    throw EContrato("O endereço (URL) da API de integração " + nomeApi +
                    " não está preenchido; a plataforma de frete não pode ser chamada.");
  return url + "/" + NomeServicoMultiCTe(servico);
}

std::unique_ptr<THTTPRIO> CriarTransporteMultiCTe(const std::string& token, TTrocaMultiCTe& troca) {
  auto t = std::make_unique<THTTPRIO>();
  t->Versao = net::TSoapVersion::Soap12;
  t->PrefixoEnvelope = "SOAP-ENV";
  t->CabecalhoSoap = "<Token xmlns=\"Token\">" + EscapaXml(token) + "</Token>";
  t->AntesDeEnviar = [&troca](const std::string&, std::string& requisicao) {
    troca.requisicao = requisicao;
  };
  t->AposReceber = [&troca](const std::string&, const std::string& resposta) {
    troca.resposta = resposta;
  };
  return t;
}

bool GravarLogIntegracao(data::TDatabase& conexao, const TLogMultiCTe& log,
                         const TLinhaProgresso& linha) {
  try {
    data::TQuery recurso(&conexao);
    recurso.SetSQLText(
        "SELECT MIN(ID_INTEGRACAO_RECURSO) FROM ZELTA_MAT.INTEGRACAO_RECURSO"
        " WHERE ID_INTEGRACAO_API = :API AND UPPER(NOME_RECURSO) = UPPER(:OPERACAO)");
    recurso.ParamByName("API")->SetAsInteger(log.idApi);
    recurso.ParamByName("OPERACAO")->SetAsString(log.operacao);
    recurso.Open();
    const std::int64_t idRecurso =
        recurso.IsEmpty() || recurso.Fields()[0]->IsNull() ? 0 : recurso.Fields()[0]->AsInteger();
    recurso.Close();
    if (idRecurso <= 0)
      throw rtl::Exception("Não foi possível gerar log do recurso:" + log.operacao +
                           ". Verifique se está cadastrado no Console de Integração.");

    const std::string envio = OuBranco(net::RedactSecrets(log.requisicao, log.segredos));
    const std::string retorno = OuBranco(net::RedactSecrets(log.resposta, log.segredos));
    const std::string mensagem = rtl::Copy(net::RedactSecrets(log.mensagem, log.segredos), 1, 4000);
    const std::string identificador = rtl::Copy(log.identificador, 1, 100);
    const std::string situacao = log.pendente ? "Integração Pendente" : "Integração Concluída";

    // Each statement stands alone on the connection of its own (it commits by itself, so the
    // caller's work may yet be undone); the pending row is re-checked by the update itself.
    data::TQuery carrega(&conexao);
    carrega.SetSQLText(
        "UPDATE ZELTA_MAT.INTEGRACAO_LOG SET TIMESTAMP_LOG = SYSDATE,"
        " IDENTIFICADOR = :IDENTIFICADOR, SITUACAO = :SITUACAO, JSON_RETORNO = :RETORNO,"
        " MENSAGEM_RETORNO = :MENSAGEM, RESOLVE_INTEGRACAO = :RESOLVE, JSON_ENVIO = :ENVIO"
        " WHERE CHAVE = :CHAVE AND ID_INTEGRACAO_RECURSO = :RECURSO"
        " AND RESOLVE_INTEGRACAO = 1");
    carrega.ParamByName("IDENTIFICADOR")->SetAsString(identificador);
    carrega.ParamByName("SITUACAO")->SetAsString(situacao);
    carrega.ParamByName("RETORNO")->SetAsMemo(retorno);
    carrega.ParamByName("MENSAGEM")->SetAsString(mensagem);
    carrega.ParamByName("RESOLVE")->SetAsInteger(log.pendente ? 1 : 0);
    carrega.ParamByName("ENVIO")->SetAsMemo(envio);
    carrega.ParamByName("CHAVE")->SetAsString(log.chave);
    carrega.ParamByName("RECURSO")->SetAsInteger(idRecurso);
    carrega.ExecSQL();
    if (carrega.RowsAffected() == 0) {
      data::TQuery sequencia(&conexao);
      sequencia.SetSQLText("SELECT ZELTA_MAT.SQ_INTEGRACAO_LOG.NEXTVAL FROM DUAL");
      sequencia.Open();
      const std::int64_t id = sequencia.Fields()[0]->AsInteger();
      sequencia.Close();
      data::TQuery novo(&conexao);
      novo.SetSQLText(
          "INSERT INTO ZELTA_MAT.INTEGRACAO_LOG (ID_INTEGRACAO_LOG, ID_INTEGRACAO_RECURSO,"
          " TIMESTAMP_LOG, IDENTIFICADOR, SITUACAO, CAMPO1, JSON_RETORNO, MENSAGEM_RETORNO,"
          " RESOLVE_INTEGRACAO, ID_RESOLVE_INTEGRACAO, JSON_ENVIO, CHAVE, DATA_CRIACAO_LOG)"
          " VALUES (:ID, :RECURSO, SYSDATE, :IDENTIFICADOR,"
          " :SITUACAO, NULL, :RETORNO, :MENSAGEM, :RESOLVE, NULL, :ENVIO, :CHAVE,"
          " TRUNC(SYSDATE))");
      novo.ParamByName("ID")->SetAsInteger(id);
      novo.ParamByName("RECURSO")->SetAsInteger(idRecurso);
      novo.ParamByName("IDENTIFICADOR")->SetAsString(identificador);
      novo.ParamByName("SITUACAO")->SetAsString(situacao);
      novo.ParamByName("RETORNO")->SetAsMemo(retorno);
      novo.ParamByName("MENSAGEM")->SetAsString(mensagem);
      novo.ParamByName("RESOLVE")->SetAsInteger(log.pendente ? 1 : 0);
      novo.ParamByName("ENVIO")->SetAsMemo(envio);
      novo.ParamByName("CHAVE")->SetAsString(log.chave);
      novo.ExecSQL();
    }
    return true;
  } catch (const std::exception& e) {
    if (linha) {
      linha("", TCorLinha::Preto);
      linha(std::string("Erro na Geração do Log. (\r\n") + e.what() + "\r\n)", TCorLinha::Vermelho);
    }
    return false;
  }
}

}  // namespace multicte
