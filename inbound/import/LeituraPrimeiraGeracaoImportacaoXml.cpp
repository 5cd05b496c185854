#include "inbound/import/LeituraPrimeiraGeracaoImportacaoXml.h"

#include "inbound/import/LeituraImportacaoXml.h"
#include "platform/rtl/Exceptions.h"

namespace importacaoxml {

namespace {

// A value the titles cannot go without: its absence is said, not turned into a bare error.
double ValorObrigatorio(xml::Node pai, const char* elemento, const char* grupo, int posicao) {
  const std::string texto = TextoDoNo(NoFilho(pai, elemento));
  if (const auto v = ValorXml(texto)) return *v;
  throw rtl::Exception(
      std::string("O elemento ") + elemento + " da " + grupo + " " + std::to_string(posicao) +
      (texto.empty() ? " não foi informado no XML." : " não é um valor válido: " + texto) +
      " Não é possível gerar os títulos do documento.");
}

}  // namespace

std::vector<DuplicataLida> DuplicatasPrimeiraGeracao(xml::Node cobr) {
  std::vector<DuplicataLida> r;
  int posicao = 0;
  for (xml::Node dup : NoEIrmaos(cobr, "dup")) {
    ++posicao;
    if (dup.LocalName() != "dup") continue;
    r.push_back({TextoDoNo(NoFilho(dup, "nDup")),
                 DataXmlParaTexto(TextoDoNo(NoFilho(dup, "dVenc"))),
                 ValorObrigatorio(dup, "vDup", "duplicata", posicao)});
  }
  return r;
}

std::vector<double> FaturasPrimeiraGeracao(xml::Node infCte) {
  std::vector<double> r;
  int posicao = 0;
  for (xml::Node fat : NoEIrmaos(NoDoCaminho(infCte, {"infCTeNorm", "cobr"}), "fat")) {
    if (fat.LocalName() != "fat") continue;
    r.push_back(ValorObrigatorio(fat, "vOrig", "fatura", ++posicao));
  }
  return r;
}

std::vector<DocumentoRemetente> DocumentosRemetentePrimeiraGeracao(xml::Node infCte) {
  std::vector<DocumentoRemetente> r;
  const xml::Node rem = NoFilho(infCte, "rem");
  xml::Node papel = NoFilho(rem, "infNF") ? rem : NoFilho(infCte, "infCTeNorm");
  for (xml::Node nf : NoEIrmaos(papel, "infNF")) {
    if (nf.LocalName() != "infNF") continue;
    DocumentoRemetente d;
    d.emissao = DataXmlParaTexto(TextoDoNo(NoFilho(nf, "dEmi")));
    d.serie = TextoDoNo(NoFilho(nf, "serie"));
    d.numero = TextoDoNo(NoFilho(nf, "nDoc"));
    d.modelo = TextoDoNo(NoFilho(nf, "mod"));
    d.valor = TextoDoNo(NoFilho(nf, "vNF"));
    if (d.modelo == "01" || d.modelo == "1")
      d.especie = "NF";
    else if (d.modelo == "04" || d.modelo == "4")
      d.especie = "NFP";
    r.push_back(d);
  }
  for (xml::Node nfe : NoEIrmaos(rem, "infNFe")) {
    if (nfe.LocalName() != "infNFe") continue;
    DocumentoRemetente d;
    d.chave = TextoDoNo(NoFilho(nfe, "chave"));
    d.especie = "NFe";
    r.push_back(d);
  }
  return r;
}

TomadorCTe TomadorPrimeiraGeracao(xml::Node infCte) {
  const xml::Node ide = NoFilho(infCte, "ide");
  std::string toma = TextoDoNo(NoDoCaminho(ide, {"toma3", "toma"}));
  if (toma.empty()) toma = TextoDoNo(NoDoCaminho(ide, {"toma03", "toma"}));
  auto cnpj = [&](const char* parte) { return TextoDoNo(NoDoCaminho(infCte, {parte, "CNPJ"})); };
  if (toma == "1") return {cnpj("exped"), "Expedidor"};
  if (toma == "2") return {cnpj("receb"), "Recebedor"};
  if (toma == "3") return {cnpj("dest"), "Destinatario"};
  if (toma == "4") return {TextoDoNo(NoDoCaminho(ide, {"toma4", "CNPJ"})), "Tomador"};
  return {cnpj("rem"), "Remetente"};
}

std::vector<ComponenteCTe> ComponentesPrimeiraGeracao(xml::Node infCte) {
  std::vector<ComponenteCTe> r;
  const xml::Node vPrest = NoFilho(infCte, "vPrest");
  for (xml::Node c : NoEIrmaos(vPrest, "Comp"))
    if (c.LocalName() == "Comp")
      r.push_back({TextoDoNo(NoFilho(c, "xNome")), TextoDoNo(NoFilho(c, "vComp"))});
  if (r.empty()) r.push_back({"FRETE", TextoDoNo(NoFilho(vPrest, "vTPrest"))});
  return r;
}

}  // namespace importacaoxml
