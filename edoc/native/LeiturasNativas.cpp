#include "edoc/native/LeiturasNativas.h"

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"
#include "platform/xml/XmlDom.h"

TRetornoManager LeConsultaMDFe(const std::string& resposta, const std::string& chave) {
  TRetornoManager r;
  try {
    LerRetornoSefaz(resposta, r);
  } catch (const rtl::EAbort&) {
    throw;
  } catch (const std::exception&) {
    if (resposta.find("cStat") == std::string::npos) throw;
    ExtraiTextoEntre(resposta, "<cStat", "</cStat", r.situacao);
    ExtraiTextoEntre(resposta, "<nProt", "</nProt", r.protocolo);
    ExtraiTextoEntre(resposta, "<xMotivo", "</xMotivo", r.descricaoSituacao);
  }
  if (rtl::Trim(r.chaveAcesso).empty()) r.chaveAcesso = chave;
  return r;
}

std::string ElementoNFe(const std::string& armazenado) {
  xml::Document doc;
  doc.LoadFromString(armazenado);
  xml::Node raiz = doc.DocumentElement();
  if (raiz && raiz.LocalName() == "NFe") return raiz.Xml();
  for (xml::Node c = raiz ? raiz.FirstChild() : raiz; c; c = c.NextSibling())
    if (c.IsElement() && c.LocalName() == "NFe") return c.Xml();
  throw rtl::Exception("O XML armazenado não contém uma NF-e.");
}

std::optional<std::string> XmlLegivel(const std::string& texto) {
  if (rtl::Trim(texto).empty()) return std::nullopt;
  try {
    xml::Document d;
    d.LoadFromString(texto);
    if (!d.DocumentElement()) return std::nullopt;
  } catch (const xml::EDOMParseError&) {
    return std::nullopt;
  }
  return texto;
}
