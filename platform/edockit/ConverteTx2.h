#pragma once
// The kit's text layout of a lot of NF-e ("NumLote=", then per document a block between
// "INCLUIR" and "SALVAR": field lines "<element>_<identifier>=<value>", items between
// "INCLUIRITEM" and "SALVARITEM", repeated groups between "INCLUIRPARTE=<name>" and
// "SALVARPARTE=<name>" or "INCLUIRCOBRANCA" and "SALVARCOBRANCA") turned into the lot's XML
// (enviNFe), element by element as the published layout 4.00 orders them.
#include <string>

namespace edockit {

// Raises rtl::Exception for a line of no known field, a block left open or a tax situation
// the layout has no group for, naming the document and the line.
std::string ConverteLoteTx2ParaXml(const std::string& texto);

// What the published layout fixes of a signed lot, checked without the schema package: the
// root enviNFe in the NF-e namespace with idLote and indSinc, each NFe with one infNFe whose Id
// is "NFe" and 44 digits, followed by its Signature in the XML-DSig namespace, and the groups
// of infNFe in the layout's order and within their occurrences. Raises rtl::Exception
// "Falha na validação do XML: ..." naming the first fault.
void VerificaEstruturaLote(const std::string& xml);

}  // namespace edockit
