// The proxy of the platform's services and their factory's transport (ProxySoap.h).
#include "freightplatform/ProxySoap.h"

#include <cstdlib>

#include "platform/net/NetLog.h"

namespace multicte {

namespace {

std::string MensagemRede(const net::ENetError& e, const std::string& operacao) {
  switch (e.Kind()) {
    case net::TNetErrorKind::Refused:
      return "Não foi possível conectar à plataforma de frete para " + operacao +
             ": a conexão foi recusada.";
    case net::TNetErrorKind::Timeout:
      return "A plataforma de frete não respondeu a tempo a " + operacao + ".";
    case net::TNetErrorKind::Resolve:
      return "O endereço da plataforma de frete não foi encontrado (" + operacao + ").";
    case net::TNetErrorKind::Tls:
      return "A conexão segura com a plataforma de frete falhou (" + operacao + ").";
    case net::TNetErrorKind::Other:
      break;
  }
  return "Falha de comunicação com a plataforma de frete em " + operacao + ".";
}

}  // namespace

TChamadorSoap::TChamadorSoap(const TServicoInfo& servico, std::unique_ptr<THTTPRIO> transporte)
    : servico_(servico), transporte_(std::move(transporte)) {}

std::string TChamadorSoap::UltimaRequisicaoParaLog() const {
  return net::RedactSecrets(ultimaRequisicao_, segredos_);
}

std::unique_ptr<TRegistro> TChamadorSoap::Chama(std::string_view operacao,
                                                const std::vector<TValorParametro>& valores) {
  const TOperacaoInfo* op = servico_.Operacao(operacao);
  if (!op)
    throw EContrato(std::string("O serviço ") + servico_.nome + " não tem a operação " +
                    std::string(operacao) + ".");
  const TRegistroTipos& tipos = TRegistroTipos::Global();
  const net::TSoapVersion versao = transporte_->Versao.value_or(servico_.versao);
  TRequisicao requisicao = EscreveRequisicao(servico_, *op, valores, tipos);
  net::TSoapEnvelopeOptions opcoes;
  opcoes.Prefix = transporte_->PrefixoEnvelope;
  opcoes.FragmentsAsWritten = true;
  std::string envelope =
      net::BuildSoapEnvelope(versao, requisicao.corpo, transporte_->CabecalhoSoap, opcoes);
  if (transporte_->AntesDeEnviar) transporte_->AntesDeEnviar(op->nome, envelope);
  ultimaRequisicao_ = envelope;
  segredos_ = std::move(requisicao.segredos);
  ultimaResposta_.clear();
  avisos_.clear();
  net::Log(net::TLogLevel::Debug,
           std::string(servico_.nome) + "." + op->nome + ": " + UltimaRequisicaoParaLog());

  net::THttpRequest pedido = transporte_->Requisicao;
  pedido.Url = transporte_->URL;
  net::TSoapReply r;
  try {
    r = net::SoapCall(pedido, versao, servico_.Acao(*op, tipos), envelope);
  } catch (const net::ENetError& e) {
    throw EFalhaPlataforma(MensagemRede(e, op->nome), e.what());
  }
  ultimaResposta_ = r.Envelope;
  if (transporte_->AposReceber) transporte_->AposReceber(op->nome, r.Envelope);
  if (r.IsFault)
    throw EFalhaPlataforma(
        std::string("A plataforma de frete devolveu uma falha ao executar ") + op->nome + ".",
        r.Fault.Code + ": " + r.Fault.Reason);
  if (r.StatusCode < 200 || r.StatusCode > 299)
    throw EFalhaPlataforma(std::string("A plataforma de frete respondeu a ") + op->nome +
                               " com o código HTTP " + std::to_string(r.StatusCode) + ".",
                           r.Envelope.substr(0, 400));
  TLeitura leitura;
  std::unique_ptr<TRegistro> resposta = LeResposta(*op, r.Envelope, leitura, tipos);
  avisos_ = std::move(leitura.avisos);
  return resposta;
}

std::unique_ptr<THTTPRIO> TransporteDoProxy(const TServicoInfo& servico, bool useWSDL,
                                            const std::string& addr,
                                            std::unique_ptr<THTTPRIO>&& transporte) {
  if (useWSDL)
    throw EContrato(std::string("O serviço ") + servico.nome +
                    " da plataforma de frete não é acessado pela sua descrição (WSDL); "
                    "informe o endereço do serviço.");
  std::string endereco = addr;
  if (endereco.empty()) {
    const char* v = std::getenv(servico.ajusteEndereco);
    if (!v || !*v)
      throw EContrato(std::string("O endereço do serviço ") + servico.nome +
                      " da plataforma de frete não está configurado (" + servico.ajusteEndereco +
                      ").");
    endereco = v;
  }
  // A transport made here goes with the failure; one given stays with its caller until the
  // proxy holds it.
  std::unique_ptr<THTTPRIO> proprio;
  THTTPRIO* t = transporte.get();
  if (!t) {
    proprio = std::make_unique<THTTPRIO>();
    t = proprio.get();
  }
  if (!t->Oferece(servico))
    throw EContrato(std::string("O transporte não oferece a interface ") + servico.nome +
                    " da plataforma de frete.");
  t->URL = endereco;
  return proprio ? std::move(proprio) : std::move(transporte);
}

}  // namespace multicte
