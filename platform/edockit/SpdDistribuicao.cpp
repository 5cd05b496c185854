// The national distribution of documents addressed to a company, and the CT-e taker's
// disagreement events.
#include <zlib.h>

#include <algorithm>
#include <cctype>

#include "platform/edockit/LeiauteCTe.h"
#include "platform/edockit/Sefaz.h"
#include "platform/edockit/SpdCTe.h"
#include "platform/edockit/SpdNFe.h"
#include "platform/net/Base64.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"
#include "platform/xml/XmlDom.h"

namespace edockit {

namespace {

constexpr const char* kInvalido = "Documento compactado inválido: ";

// The network layer's decoder skips what is not of the alphabet; a docZip must be nothing else.
bool Base64Estrito(const std::string& texto) {
  size_t simbolos = 0, preenchimento = 0;
  for (const char c : texto) {
    const unsigned char u = static_cast<unsigned char>(c);
    if (std::isspace(u)) continue;
    if (c == '=') {
      ++preenchimento;
    } else if (preenchimento > 0 || !(std::isalnum(u) || c == '+' || c == '/')) {
      return false;
    }
    ++simbolos;
  }
  return simbolos > 0 && simbolos % 4 == 0 && preenchimento <= 2;
}

std::string Inflado(const std::string& compactado, size_t maximo) {
  z_stream z{};
  if (inflateInit2(&z, 16 + MAX_WBITS) != Z_OK)
    throw rtl::Exception(std::string(kInvalido) + "não foi possível iniciar a descompactação.");
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(compactado.data()));
  z.avail_in = static_cast<uInt>(compactado.size());
  std::string saida;
  int rc = Z_OK;
  constexpr size_t kBloco = 64u * 1024u;
  while (rc == Z_OK) {
    // Never more than one byte past the cap: a bomb stops here, not in memory.
    const size_t bloco = std::min(kBloco, maximo + 1 - saida.size());
    const size_t antes = saida.size();
    saida.resize(antes + bloco);
    z.next_out = reinterpret_cast<Bytef*>(saida.data() + antes);
    z.avail_out = static_cast<uInt>(bloco);
    rc = inflate(&z, Z_NO_FLUSH);
    saida.resize(antes + bloco - z.avail_out);
    if (saida.size() > maximo) {
      inflateEnd(&z);
      throw rtl::Exception("O documento descompactado excede o tamanho máximo de " +
                           std::to_string(maximo / (1024u * 1024u)) + " MB e não foi lido.");
    }
  }
  inflateEnd(&z);
  if (rc != Z_STREAM_END)
    throw rtl::Exception(std::string(kInvalido) + "o conteúdo não é um gzip íntegro.");
  return saida;
}

bool SoDigitos(const std::string& texto, size_t tamanho) {
  return texto.size() == tamanho && std::all_of(texto.begin(), texto.end(), [](char c) {
           return std::isdigit(static_cast<unsigned char>(c)) != 0;
         });
}

void ConfereConsulta(const std::string& codigoUf, const std::string& cnpj) {
  if (!SoDigitos(codigoUf, 2)) throw rtl::Exception("Código da UF inválido: " + codigoUf);
  if (!SoDigitos(cnpj, 14)) throw rtl::Exception("CNPJ inválido para a consulta: " + cnpj);
}

}  // namespace

std::string TspdComponente::DescompactarXMLZip(const std::string& docZip) const {
  if (!Base64Estrito(docZip))
    throw rtl::Exception(std::string(kInvalido) + "o conteúdo não está em Base64.");
  const std::string xml = Inflado(net::Base64Decode(docZip), kTamanhoMaximoXmlDistribuicao);
  bool aceito = false;
  try {
    xml::Document doc;
    doc.LoadFromString(xml);
    aceito = static_cast<bool>(doc.DocumentElement());
  } catch (const xml::EDOMParseError&) {
  }
  if (!aceito)
    throw rtl::Exception(std::string(kInvalido) +
                         "o conteúdo não é um XML aceito (mal formado ou com DOCTYPE).");
  return xml;
}

std::string TspdNFe::ConsultarDistribuicaoDFeChave(const std::string& codigoUf,
                                                   const std::string& cnpj,
                                                   const std::string& chave) {
  ConfereConsulta(codigoUf, cnpj);
  if (!SoDigitos(chave, 44)) throw rtl::Exception("Chave de acesso inválida: " + chave);
  const std::string mensagem =
      "<distDFeInt xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"1.01\"><tpAmb>" +
      std::to_string(TpAmb(Ambiente)) + "</tpAmb><cUFAutor>" + codigoUf + "</cUFAutor><CNPJ>" +
      cnpj + "</CNPJ><consChNFe><chNFe>" + chave + "</chNFe></consChNFe></distDFeInt>";
  // Not signed: the national service knows the company by its client certificate.
  return ChamaServicoWsdl(*this, UrlServico("NFeDistribuicaoDFe", "AN"),
                          "http://www.portalfiscal.inf.br/nfe/wsdl/NFeDistribuicaoDFe",
                          "nfeDistDFeInteresse/nfeDadosMsg",
                          "nfeDistDFeInteresseResponse/nfeDistDFeInteresseResult",
                          "nfeDistDFeInteresse", mensagem);
}

std::string TspdCTe::ConsultarDistribuicaoDFe(const std::string& codigoUf, const std::string& cnpj,
                                              const std::string& nsu, TTipoNsu tipoNsu) {
  ConfereConsulta(codigoUf, cnpj);
  const std::string numero = nsu.empty() ? std::string("0") : nsu;
  if (numero.size() > 15 || !SoDigitos(numero, numero.size()))
    throw rtl::Exception("NSU inválido: " + nsu);
  const std::string nsu15 = std::string(15 - numero.size(), '0') + numero;
  const std::string pedido = tipoNsu == TTipoNsu::kNsuEspecifico
                                 ? "<consNSU><NSU>" + nsu15 + "</NSU></consNSU>"
                                 : "<distNSU><ultNSU>" + nsu15 + "</ultNSU></distNSU>";
  const std::string mensagem = std::string("<distDFeInt xmlns=\"") + kNamespaceCTe +
                               "\" versao=\"1.00\"><tpAmb>" + std::to_string(TpAmb(Ambiente)) +
                               "</tpAmb><cUFAutor>" + codigoUf + "</cUFAutor><CNPJ>" + cnpj +
                               "</CNPJ>" + pedido + "</distDFeInt>";
  return ChamaServicoWsdl(*this, UrlServico("CTeDistribuicaoDFe", "AN"),
                          "http://www.portalfiscal.inf.br/cte/wsdl/CTeDistribuicaoDFe",
                          "cteDistDFeInteresse/cteDadosMsg",
                          "cteDistDFeInteresseResponse/cteDistDFeInteresseResult",
                          "cteDistDFeInteresse", mensagem);
}

namespace {

// The event's group with the clerk's text set through the XML layer, which escapes it.
std::string GrupoEvento(const std::string& esqueleto, std::string_view campo,
                        const std::string& texto) {
  xml::Document doc;
  doc.LoadFromString(esqueleto);
  for (xml::Node c = doc.DocumentElement().FirstChild(); c; c = c.NextSibling())
    if (c.IsElement() && c.LocalName() == campo) c.AppendText(texto);
  return doc.DocumentElement().Xml();
}

int Sequencia(const std::string& sequencia) {
  return static_cast<int>(rtl::StrToIntDef(rtl::Trim(sequencia), 1));
}

}  // namespace

std::string TspdCTe::EnviarDesacordo(const std::string& chave, const std::string& dataHoraEvento,
                                     const std::string& observacao, const std::string& sequencia) {
  return EventoCTe(chave, "610110", Sequencia(sequencia), dataHoraEvento,
                   GrupoEvento("<evPrestDesacordo><descEvento>Prestação do Serviço em Desacordo"
                               "</descEvento><indDesacordoOper>1</indDesacordoOper><xObs/>"
                               "</evPrestDesacordo>",
                               "xObs", observacao));
}

std::string TspdCTe::CancelarDesacordo(const std::string& chave, const std::string& dataHoraEvento,
                                       const std::string& protocoloDesacordo,
                                       const std::string& sequencia) {
  if (!SoDigitos(protocoloDesacordo, 15))
    throw rtl::Exception("Protocolo do desacordo inválido: " + protocoloDesacordo);
  return EventoCTe(chave, "610111", Sequencia(sequencia), dataHoraEvento,
                   "<evCancPrestDesacordo><descEvento>Cancelamento Prestação do Serviço em "
                   "Desacordo</descEvento><nProtEvPrestDes>" +
                       protocoloDesacordo + "</nProtEvPrestDes></evCancPrestDesacordo>");
}

}  // namespace edockit
