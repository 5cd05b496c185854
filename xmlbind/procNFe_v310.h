#pragma once
// NF-e binding, layout 3.10: typed access to an authorised NF-e (root nfeProc).
// A family of its own: its types share names, not objects, with layout 4.00.
#include "xmlbind/NFeTypes.h"
#include "xmlbind/XMLBinding.h"

namespace procNFe_v310 {

inline constexpr const char* kNFeNamespace = "http://www.portalfiscal.inf.br/nfe";

#define NFE_V3(x) x
#define NFE_V4(x)
#define XMLBIND_TYPES NFE_TYPES
#include "xmlbind/DeclareFamily.inc"
#undef XMLBIND_TYPES
#undef NFE_V3
#undef NFE_V4

extern const xmlbind::FamilyInfo kFamily;

// The document element nfeProc as the layout 3.10 root; fails with
// "Interface not supported" when the document holds anything else.
IXMLTNfeProc* BindNfeProc310(xmlbind::TXMLDocument& Doc);

}  // namespace procNFe_v310
