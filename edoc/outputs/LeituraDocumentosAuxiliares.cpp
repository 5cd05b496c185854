#include "edoc/outputs/LeituraDocumentosAuxiliares.h"

#include <algorithm>
#include <cctype>
#include <string_view>

#include "platform/rtl/Exceptions.h"
#include "platform/xml/XmlDom.h"

namespace {

// The first element of that local name under n (n itself included), depth first.
xml::Node Busca(xml::Node n, std::string_view nome) {
  if (!n) return n;
  if (n.IsElement() && n.LocalName() == nome) return n;
  for (xml::Node c = n.FirstChild(); c; c = c.NextSibling()) {
    xml::Node achado = Busca(c, nome);
    if (achado) return achado;
  }
  return xml::Node();
}

std::string Texto(xml::Node n) {
  std::string r;
  for (xml::Node c = n ? n.FirstChild() : xml::Node(); c; c = c.NextSibling())
    if (c.IsTextLike()) r += std::string(c.Value());
  return r;
}

// The text of the first element of that name under the first one of `grupo` (or anywhere).
std::string Valor(xml::Node raiz, std::string_view grupo, std::string_view nome) {
  xml::Node g = grupo.empty() ? raiz : Busca(raiz, grupo);
  return g ? Texto(Busca(g, nome)) : std::string();
}

std::string DataHora(const std::string& s) {
  if (s.size() < 10) return s;
  std::string r = s.substr(8, 2) + "/" + s.substr(5, 2) + "/" + s.substr(0, 4);
  if (s.size() >= 19) r += " " + s.substr(11, 8);
  return r;
}

bool SoDigitos(const std::string& s) {
  return !s.empty() &&
         std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isdigit(c); });
}

// What both documents print, from the infCte / infMDFe element and its protocol.
TDocumentoAuxiliar Le(const std::string& texto, const char* raizInf, const char* prefixoId,
                      const char* protocolo, const char* numero, const char* documento) {
  xml::Document doc;
  try {
    doc.LoadFromString(texto);
  } catch (const xml::EDOMParseError& e) {
    throw rtl::Exception(std::string("XML do ") + documento + " ilegível: " + e.what());
  }
  xml::Node inf = Busca(doc.DocumentElement(), raizInf);
  if (!inf) throw rtl::Exception(std::string("O XML não é de um ") + documento + ".");
  TDocumentoAuxiliar d;
  const xml::Attr atributo = inf.FindAttribute("Id");
  std::string id = atributo ? std::string(atributo.Value()) : std::string();
  if (id.rfind(prefixoId, 0) == 0) id = id.substr(std::string(prefixoId).size());
  d.chave =
      SoDigitos(id) ? id : Valor(doc.DocumentElement(), protocolo, "ch" + std::string(prefixoId));
  if (d.chave.size() != 44 || !SoDigitos(d.chave))
    throw rtl::Exception(std::string("XML do ") + documento + " sem a chave de acesso.");
  d.numero = Valor(inf, "ide", numero);
  d.serie = Valor(inf, "ide", "serie");
  d.emissao = DataHora(Valor(inf, "ide", "dhEmi"));
  d.tpAmb = Valor(inf, "ide", "tpAmb");
  d.tpEmis = Valor(inf, "ide", "tpEmis");
  d.ufIni = Valor(inf, "ide", "UFIni");
  d.ufFim = Valor(inf, "ide", "UFFim");
  d.emitente = Valor(inf, "emit", "xNome");
  d.cnpj = Valor(inf, "emit", "CNPJ");
  xml::Node prot = Busca(doc.DocumentElement(), protocolo);
  if (prot) {
    const std::string recebido = DataHora(Valor(prot, "", "dhRecbto"));
    d.protocolo = Valor(prot, "", "nProt") + (recebido.empty() ? "" : " - " + recebido);
  }
  return d;
}

}  // namespace

TDocumentoAuxiliar LeDacte(const std::string& xml) {
  TDocumentoAuxiliar d = Le(xml, "infCte", "CTe", "protCTe", "nCT", "CT-e");
  d.titulo = "DACTE";
  d.descricao = "Documento Auxiliar do\nConhecimento de\nTransporte Eletrônico";
  xml::Document doc;
  doc.LoadFromString(xml);
  const xml::Node inf = Busca(doc.DocumentElement(), "infCte");
  d.campos = {{"NATUREZA DA OPERAÇÃO", Valor(inf, "ide", "natOp")},
              {"CFOP", Valor(inf, "ide", "CFOP")},
              {"REMETENTE", Valor(inf, "rem", "xNome")},
              {"DESTINATÁRIO", Valor(inf, "dest", "xNome")},
              {"PRODUTO PREDOMINANTE", Valor(inf, "infCarga", "proPred")},
              {"VALOR TOTAL DA CARGA", Valor(inf, "infCarga", "vCarga"), true},
              {"VALOR TOTAL DA PRESTAÇÃO DO SERVIÇO", Valor(inf, "vPrest", "vTPrest"), true},
              {"VALOR A RECEBER", Valor(inf, "vPrest", "vRec"), true}};
  return d;
}

TDocumentoAuxiliar LeDamdfe(const std::string& xml) {
  TDocumentoAuxiliar d = Le(xml, "infMDFe", "MDFe", "protMDFe", "nMDF", "MDF-e");
  d.titulo = "DAMDFE";
  d.descricao = "Documento Auxiliar de\nManifesto Eletrônico de\nDocumentos Fiscais";
  xml::Document doc;
  doc.LoadFromString(xml);
  const xml::Node inf = Busca(doc.DocumentElement(), "infMDFe");
  d.campos = {{"QUANTIDADE DE CT-e", Valor(inf, "tot", "qCTe")},
              {"QUANTIDADE DE NF-e", Valor(inf, "tot", "qNFe")},
              {"PESO TOTAL DA CARGA", Valor(inf, "tot", "qCarga"), true},
              {"VALOR TOTAL DA CARGA", Valor(inf, "tot", "vCarga"), true},
              {"PLACA DO VEÍCULO", Valor(inf, "veicTracao", "placa")},
              {"CONDUTOR", Valor(inf, "condutor", "xNome")}};
  return d;
}
