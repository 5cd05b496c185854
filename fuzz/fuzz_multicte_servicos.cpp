// The freight platform's NF-e, CT-e and MDF-e services on any text: a reply envelope unwrapped
// (either SOAP version) into the record of each operation its Body names, and a bare element
// read into every record of the three services; what was read is written back.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "freightplatform/TiposServicos.h"
#include "freightplatform/WSCTe.h"
#include "freightplatform/WSCargas.h"
#include "freightplatform/WSMDFe.h"
#include "freightplatform/WSNFe.h"
#include "freightplatform/XmlRegistros.h"
#include "platform/net/NetLog.h"
#include "platform/rtl/Exceptions.h"

namespace {

const multicte::TServicoInfo* const kServicos[] = {&multicte::kServicoNFe, &multicte::kServicoCTe,
                                                   &multicte::kServicoMDFe,
                                                   &multicte::kServicoCargas};

xml::Node PrimeiroElemento(xml::Node no) {
  for (xml::Node c = no ? no.FirstChild() : xml::Node(); c; c = c.NextSibling())
    if (c.IsElement()) return c;
  return xml::Node();
}

void Resposta(const multicte::TOperacaoInfo& op, const std::string& envelope) {
  try {
    multicte::TLeitura leitura;
    if (auto r = multicte::LeResposta(op, envelope, leitura)) multicte::XmlRegistro(*r);
  } catch (const rtl::Exception&) {
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool pronto = [] {
    net::SetLogSink([](net::TLogLevel, const std::string&) {});
    multicte::RegistraNFe();
    multicte::RegistraCTe();
    multicte::RegistraMDFe();
    multicte::RegistraCargas();
    return true;
  }();
  (void)pronto;
  const std::string texto(reinterpret_cast<const char*>(data), size);
  // Text that is no envelope (or no XML) is refused by the unwrap itself.
  Resposta(multicte::kServicoCTe.operacoes[0], texto);
  xml::Document doc;
  try {
    doc.LoadFromString(texto);
  } catch (const rtl::Exception&) {
    return 0;
  }
  const xml::Node raiz = doc.DocumentElement();
  if (!raiz) return 0;
  // The operation whose reply the Body holds, in whichever service names it.
  xml::Node corpo;
  for (xml::Node c = raiz.FirstChild(); c; c = c.NextSibling())
    if (c.IsElement() && c.LocalName() == "Body") {
      corpo = c;
      break;
    }
  const std::string_view resposta = corpo ? PrimeiroElemento(corpo).LocalName() : "";
  constexpr std::string_view kSufixo = "Response";
  if (resposta.size() > kSufixo.size() && resposta.ends_with(kSufixo)) {
    const std::string_view nome = resposta.substr(0, resposta.size() - kSufixo.size());
    for (const multicte::TServicoInfo* s : kServicos)
      if (const multicte::TOperacaoInfo* op = s->Operacao(nome)) Resposta(*op, texto);
  }
  for (const multicte::TTiposServico* tipos :
       {&multicte::servicos::kTiposNFe, &multicte::servicos::kTiposCTe,
        &multicte::servicos::kTiposMDFe}) {
    for (int k = 0; k < tipos->quantidadeRegistros; ++k) {
      try {
        multicte::TLeitura leitura;
        if (auto r = multicte::LeNovoRegistro(raiz, *tipos->registros[k], leitura))
          multicte::XmlRegistro(*r);
      } catch (const rtl::Exception&) {
      }
    }
  }
  return 0;
}
