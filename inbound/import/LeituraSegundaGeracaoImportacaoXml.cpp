#include "inbound/import/LeituraSegundaGeracaoImportacaoXml.h"

namespace importacaoxml {

namespace {

xml::Node Filho(xml::Node no, std::string_view nome) {
  if (!no) return {};
  for (xml::Node c = no.FirstChild(); c; c = c.NextSibling())
    if (c.IsElement() && c.LocalName() == nome) return c;
  return {};
}
std::string TextoNo(xml::Node no) {
  std::string s;
  if (!no) return s;
  for (xml::Node c = no.FirstChild(); c; c = c.NextSibling())
    if (c.IsTextLike()) s += c.Value();
  return s;
}
std::string TextoFilho(xml::Node no, std::string_view nome) {
  return TextoNo(Filho(no, nome));
}
// The first element of that name under the path and every element sibling after it.
std::vector<xml::Node> DesdeOPrimeiro(xml::Node pai, std::string_view nome) {
  std::vector<xml::Node> r;
  for (xml::Node c = Filho(pai, nome); c; c = c.NextSibling())
    if (c.IsElement() && c.LocalName() == nome) r.push_back(c);
  return r;
}
xml::Node InfDoc(xml::Node infCte) {
  return Filho(Filho(infCte, "infCTeNorm"), "infDoc");
}

}  // namespace

std::vector<TVencimentoLido> FaturasCTeSegundaGeracao(xml::Node infCte, const std::string& numero,
                                                      const std::string& emissao) {
  std::vector<TVencimentoLido> r;
  for (xml::Node fat : DesdeOPrimeiro(Filho(Filho(infCte, "infCTeNorm"), "cobr"), "fat"))
    r.push_back({numero, emissao, ValorXml(TextoFilho(fat, "vOrig"))});
  return r;
}

std::string EspecieNotaPapel(const std::string& modelo) {
  if (modelo == "01" || modelo == "1") return "NF";
  if (modelo == "04" || modelo == "4") return "NFP";
  return "";
}

std::vector<TNotaPapelCTe> NotasPapelCTe(xml::Node infCte) {
  std::vector<TNotaPapelCTe> r;
  for (xml::Node n : DesdeOPrimeiro(InfDoc(infCte), "infNF")) {
    TNotaPapelCTe p;
    p.dataEmissao = DataXmlParaTexto(TextoFilho(n, "dEmi"));
    p.serie = TextoFilho(n, "serie");
    p.numero = TextoFilho(n, "nDoc");
    p.modelo = TextoFilho(n, "mod");
    p.valor = TextoFilho(n, "vNF");
    p.especie = EspecieNotaPapel(p.modelo);
    r.push_back(p);
  }
  return r;
}

std::vector<std::string> ChavesNFeCTe(xml::Node infCte) {
  std::vector<std::string> r;
  for (xml::Node n : DesdeOPrimeiro(InfDoc(infCte), "infNFe")) r.push_back(TextoFilho(n, "chave"));
  return r;
}

}  // namespace importacaoxml
