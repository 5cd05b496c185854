#pragma once
// The kit's text layout of one MDF-e ("Formato=tx2", the enviMDFe block with the lot's number
// and version, then the loading places, route, unloading places with their documents, seals,
// road modal, freight-operation codes, drivers, trailers, toll vouchers, contracting parties,
// insurance with endorsements and the freight payment) turned into the published MDF-e
// layout 3.00, and what that layout fixes of a signed MDF-e checked without its schema
// package.
#include <string>

namespace edockit {

inline constexpr const char* kNamespaceMDFe = "http://www.portalfiscal.inf.br/mdfe";

std::string ConverteMDFeTx2ParaXml(const std::string& texto);
void VerificaEstruturaMDFe(const std::string& xml);

}  // namespace edockit
