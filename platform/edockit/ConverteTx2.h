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

}  // namespace edockit
