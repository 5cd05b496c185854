#include "xmlbind/procNFe_v400.h"

namespace procNFe_v400 {

const xmlbind::FamilyInfo kFamily = {"procNFe_v400", "nfeProc", kNFeNamespace,
                                     xmlbind::RootDeclaration::WhenNamespaceDeclOption};

#define NFE_V4(x) x
#define NFE_V3(x)
#define XMLBIND_TYPES NFE_TYPES
#include "xmlbind/DefineFamily.inc"
#undef XMLBIND_TYPES
#undef NFE_V4
#undef NFE_V3

IXMLTNfeProc* BindNfeProc400(xmlbind::TXMLDocument& Doc) {
  return xmlbind::BindRoot<IXMLTNfeProc>(Doc, kFamily);
}

}  // namespace procNFe_v400
