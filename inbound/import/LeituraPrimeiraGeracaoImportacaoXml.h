#pragma once
// What the first generation reads of an NF-e 2.00 or a CT-e 1.04 without the window: the due
// dates (a value missing is refused by its element's name), the notes a CT-e's sender shipped,
// the CT-e's service taker and the value components that become its item rows.
#include <string>
#include <vector>

#include "platform/xml/XmlDom.h"

namespace importacaoxml {

// Each dup of the NF-e's cobr from the first one on: number, date (dd/mm/yyyy) and value.
struct DuplicataLida {
  std::string numero, vencimento;
  double valor = 0;
};
std::vector<DuplicataLida> DuplicatasPrimeiraGeracao(xml::Node cobr);
// The vOrig of each fat of the CT-e's infCTeNorm/cobr from the first one on.
std::vector<double> FaturasPrimeiraGeracao(xml::Node infCte);

// A note the CT-e's sender shipped: a paper note (infNF, no key) or an electronic one (infNFe).
struct DocumentoRemetente {
  std::string chave;
  std::string emissao, serie, numero, modelo, valor;  // paper notes
  std::string especie;                                // "NF", "NFP" or empty for a paper note
};
// The paper notes of rem (of infCTeNorm when rem has none), then the electronic ones of rem.
std::vector<DocumentoRemetente> DocumentosRemetentePrimeiraGeracao(xml::Node infCte);

// The CT-e's service taker: its CNPJ and its role ("Remetente", "Expedidor", "Recebedor",
// "Destinatario", "Tomador"), by ide/toma03/toma (ide/toma3/toma when that one has a value).
struct TomadorCTe {
  std::string cnpj, papel;
};
TomadorCTe TomadorPrimeiraGeracao(xml::Node infCte);

// One item row of a CT-e: each vPrest/Comp with its xNome and vComp, or one "FRETE" of
// vTPrest when it has none.
struct ComponenteCTe {
  std::string descricao, valor;
};
std::vector<ComponenteCTe> ComponentesPrimeiraGeracao(xml::Node infCte);

}  // namespace importacaoxml
