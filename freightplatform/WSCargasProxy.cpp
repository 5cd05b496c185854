// The cargo service's proxy and its factory (declared in WSCargas.h): apart from the binding
// so that rommod, which registers the binding and calls nothing, carries no proxy.
#include <cstdlib>

#include "freightplatform/WSCargas.h"
#include "freightplatform/XmlRegistros.h"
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

class TProxyCargas final : public ICargas {
 public:
  explicit TProxyCargas(std::unique_ptr<THTTPRIO> transporte)
      : transporte_(std::move(transporte)) {}

  std::unique_ptr<TRegistro> Chama(std::string_view operacao,
                                   const std::vector<TValorParametro>& valores) override {
    const TServicoInfo& servico = kServicoCargas;
    const TOperacaoInfo* op = servico.Operacao(operacao);
    if (!op)
      throw EContrato("O serviço de cargas não tem a operação " + std::string(operacao) + ".");
    const TRegistroTipos& tipos = TRegistroTipos::Global();
    TRequisicao requisicao = EscreveRequisicao(servico, *op, valores, tipos);
    net::TSoapEnvelopeOptions opcoes;
    opcoes.FragmentsAsWritten = true;
    std::string envelope = net::BuildSoapEnvelope(servico.versao, requisicao.corpo,
                                                  transporte_->CabecalhoSoap, opcoes);
    if (transporte_->AntesDeEnviar) transporte_->AntesDeEnviar(op->nome, envelope);
    ultimaRequisicao_ = envelope;
    segredos_ = std::move(requisicao.segredos);
    ultimaResposta_.clear();
    avisos_.clear();
    net::Log(net::TLogLevel::Debug,
             std::string("ICargas.") + op->nome + ": " + UltimaRequisicaoParaLog());

    net::THttpRequest pedido = transporte_->Requisicao;
    pedido.Url = transporte_->URL;
    net::TSoapReply r;
    try {
      r = net::SoapCall(pedido, servico.versao, servico.Acao(*op, tipos), envelope);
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

  const std::string& UltimaRequisicao() const override { return ultimaRequisicao_; }
  std::string UltimaRequisicaoParaLog() const override {
    return net::RedactSecrets(ultimaRequisicao_, segredos_);
  }
  const std::string& UltimaResposta() const override { return ultimaResposta_; }
  const std::vector<std::string>& Avisos() const override { return avisos_; }
  THTTPRIO& Transporte() override { return *transporte_; }

 private:
  std::unique_ptr<THTTPRIO> transporte_;
  std::string ultimaRequisicao_;
  std::vector<std::string> segredos_;
  std::string ultimaResposta_;
  std::vector<std::string> avisos_;
};

// The address a proxy binds to when its caller names none; no host is built in.
std::string EnderecoConfigurado() {
  const char* v = std::getenv("ZELTA_MULTICTE_URL");
  if (!v || !*v)
    throw EContrato(
        "O endereço do serviço de cargas da plataforma de frete não está configurado "
        "(ZELTA_MULTICTE_URL).");
  return v;
}

}  // namespace

std::shared_ptr<ICargas> NewCargasServiceProxy(bool useWSDL, const std::string& addr,
                                               std::unique_ptr<THTTPRIO>&& transporte) {
  if (useWSDL)
    throw EContrato(
        "O serviço de cargas da plataforma de frete não é acessado pela sua descrição (WSDL); "
        "informe o endereço do serviço.");
  const std::string endereco = addr.empty() ? EnderecoConfigurado() : addr;
  // A transport made here goes with the failure; one given stays with its caller until the
  // proxy holds it.
  std::unique_ptr<THTTPRIO> proprio;
  THTTPRIO* t = transporte.get();
  if (!t) {
    proprio = std::make_unique<THTTPRIO>();
    t = proprio.get();
  }
  if (!t->Oferece(kServicoCargas))
    throw EContrato("O transporte não oferece a interface ICargas da plataforma de frete.");
  t->URL = endereco;
  return std::make_shared<TProxyCargas>(proprio ? std::move(proprio) : std::move(transporte));
}

}  // namespace multicte
