#pragma once
// The proxy of a freight-platform service over a transport, and the factory every service's
// New...ServiceProxy is. Included by the factories' units only, so that a module that creates
// no proxy carries none.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "freightplatform/ServicoSoap.h"

namespace multicte {

// One call at a time over one transport, and the last exchange.
class TChamadorSoap {
 public:
  TChamadorSoap(const TServicoInfo& servico, std::unique_ptr<THTTPRIO> transporte);

  std::unique_ptr<TRegistro> Chama(std::string_view operacao,
                                   const std::vector<TValorParametro>& valores);
  const std::string& UltimaRequisicao() const { return ultimaRequisicao_; }
  std::string UltimaRequisicaoParaLog() const;
  const std::string& UltimaResposta() const { return ultimaResposta_; }
  const std::vector<std::string>& Avisos() const { return avisos_; }
  THTTPRIO& Transporte() { return *transporte_; }

 private:
  const TServicoInfo& servico_;
  std::unique_ptr<THTTPRIO> transporte_;
  std::string ultimaRequisicao_;
  std::vector<std::string> segredos_;
  std::string ultimaResposta_;
  std::vector<std::string> avisos_;
};

template <class I>
class TProxySoap final : public I {
 public:
  TProxySoap(const TServicoInfo& servico, std::unique_ptr<THTTPRIO> transporte)
      : chamador_(servico, std::move(transporte)) {}

  std::unique_ptr<TRegistro> Chama(std::string_view operacao,
                                   const std::vector<TValorParametro>& valores) override {
    return chamador_.Chama(operacao, valores);
  }
  const std::string& UltimaRequisicao() const override { return chamador_.UltimaRequisicao(); }
  std::string UltimaRequisicaoParaLog() const override {
    return chamador_.UltimaRequisicaoParaLog();
  }
  const std::string& UltimaResposta() const override { return chamador_.UltimaResposta(); }
  const std::vector<std::string>& Avisos() const override { return chamador_.Avisos(); }
  THTTPRIO& Transporte() override { return chamador_.Transporte(); }

 private:
  TChamadorSoap chamador_;
};

// The transport a new proxy of the service takes: URL mode only (WSDL mode raises EContrato);
// an empty address is the service's setting (none is built in), a given one is used as it is;
// the given transport, or one made here. When the transport cannot serve the port type this
// raises, freeing only a transport it made: a given one stays with the caller.
std::unique_ptr<THTTPRIO> TransporteDoProxy(const TServicoInfo& servico, bool useWSDL,
                                            const std::string& addr,
                                            std::unique_ptr<THTTPRIO>&& transporte);

template <class I>
std::shared_ptr<I> NovoProxy(const TServicoInfo& servico, bool useWSDL, const std::string& addr,
                             std::unique_ptr<THTTPRIO>&& transporte) {
  return std::make_shared<TProxySoap<I>>(
      servico, TransporteDoProxy(servico, useWSDL, addr, std::move(transporte)));
}

}  // namespace multicte
