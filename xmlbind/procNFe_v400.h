#pragma once
// NF-e binding, layout 4.00: typed access to an authorised NF-e (root nfeProc).
#include "xmlbind/NFeTypes.h"
#include "xmlbind/XMLBinding.h"

namespace procNFe_v400 {

inline constexpr const char* kNFeNamespace = "http://www.portalfiscal.inf.br/nfe";

#define NFE_V4(x) x
#define NFE_V3(x)
#define XMLBIND_TYPES NFE_TYPES
#include "xmlbind/DeclareFamily.inc"
#undef XMLBIND_TYPES
#undef NFE_V4
#undef NFE_V3

extern const xmlbind::FamilyInfo kFamily;

// The document element nfeProc as the layout 4.00 root; fails with
// "Interface not supported" when the document holds anything else.
IXMLTNfeProc* BindNfeProc400(xmlbind::TXMLDocument& Doc);

}  // namespace procNFe_v400
