#pragma once
// The kit's text layout of one CT-e ("Formato=tx2", then blocks opened by "incluir<block>" and
// closed by "salvar<block>", each holding field lines "<element>_<number>=<value>") turned into
// the published CT-e layout (versions 3.00 and 4.00), and what that layout fixes of a signed
// CT-e checked without its schema package. Both are driven by one table of the layout's
// groups in schema order and one table of where each field of each block goes.
#include <string>

namespace edockit {

inline constexpr const char* kNamespaceCTe = "http://www.portalfiscal.inf.br/cte";

// The CTe element (no declaration). Raises rtl::Exception for a field the block does not
// know, a block left open or closed without being opened, or a text without a CTe block.
std::string ConverteCTeTx2ParaXml(const std::string& texto);

// Root CTe in the CT-e namespace, one infCte whose Id is "CTe" and 44 digits and whose
// version is 3.00 or 4.00, every group's children known, in the layout's order and within
// their occurrences, and the Signature (XML-DSig) as the last child of CTe. Raises
// rtl::Exception "Falha na validação do XML: ..." naming the first fault.
void VerificaEstruturaCTe(const std::string& xml);

}  // namespace edockit
