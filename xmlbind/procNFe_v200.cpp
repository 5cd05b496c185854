#include "xmlbind/procNFe_v200.h"

namespace procNFe_v200 {

// A new, empty document gets its nfeProc with the namespace always declared.
const xmlbind::FamilyInfo kFamily = {"procNFe_v200", "nfeProc", kNFeNamespace,
                                     xmlbind::RootDeclaration::Always};

#define XMLBIND_TYPES PROCNFE_V200_TYPES
#include "xmlbind/DefineFamily.inc"
#undef XMLBIND_TYPES

IXMLTNfeProc* BindNfeProc200(xmlbind::TXMLDocument& Doc) {
  return xmlbind::BindRoot<IXMLTNfeProc>(Doc, kFamily);
}

}  // namespace procNFe_v200
