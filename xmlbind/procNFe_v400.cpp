#include "xmlbind/procNFe_v400.h"

namespace procNFe_v400 {

const xmlbind::FamilyInfo kFamily = {"procNFe_v400", "nfeProc", kNFeNamespace,
                                     xmlbind::RootDeclaration::WhenNamespaceDeclOption};

#define XMLBIND_TYPES PROCNFE_V400_TYPES
#include "xmlbind/DefineFamily.inc"
#undef XMLBIND_TYPES

IXMLTNfeProc* BindNfeProc400(xmlbind::TXMLDocument& Doc) {
  return xmlbind::BindRoot<IXMLTNfeProc>(Doc, kFamily);
}

}  // namespace procNFe_v400
