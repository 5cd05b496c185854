#pragma once
// What the second generation reads of a CT-e differently, without the window: its bill (a
// fat without vOrig keeps no value) and the documents it carries (paper notes, then keys).
#include <string>
#include <vector>

#include "inbound/import/LeituraImportacaoXml.h"
#include "platform/xml/XmlDom.h"

namespace importacaoxml {

// One due date per fat of infCTeNorm/cobr, worth its vOrig; none when the fat has no vOrig.
std::vector<TVencimentoLido> FaturasCTeSegundaGeracao(xml::Node infCte, const std::string& numero,
                                                      const std::string& emissao);

// A paper note (infNF) of infCTeNorm/infDoc as the related-documents grid shows it.
struct TNotaPapelCTe {
  std::string dataEmissao;  // dd/mm/yyyy
  std::string serie, numero, modelo, valor;
  std::string especie;  // "NF" (model 01), "NFP" (model 04), else empty
};
std::vector<TNotaPapelCTe> NotasPapelCTe(xml::Node infCte);
// The kind of a paper note's model: "NF" for 01, "NFP" for 04, else empty.
std::string EspecieNotaPapel(const std::string& modelo);
// The NF-e keys (infNFe/chave) of infCTeNorm/infDoc, in document order.
std::vector<std::string> ChavesNFeCTe(xml::Node infCte);

}  // namespace importacaoxml
