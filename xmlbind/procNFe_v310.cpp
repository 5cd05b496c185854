#include "xmlbind/procNFe_v310.h"

namespace procNFe_v310 {

const xmlbind::FamilyInfo kFamily = {"procNFe_v310", "nfeProc", kNFeNamespace,
                                     xmlbind::RootDeclaration::WhenNamespaceDeclOption};

#define NFE_V3(x) x
#define NFE_V4(x)
#define XMLBIND_TYPES NFE_TYPES
#include "xmlbind/DefineFamily.inc"
#undef XMLBIND_TYPES
#undef NFE_V3
#undef NFE_V4

IXMLTNfeProc* BindNfeProc310(xmlbind::TXMLDocument& Doc) {
  return xmlbind::BindRoot<IXMLTNfeProc>(Doc, kFamily);
}

}  // namespace procNFe_v310
