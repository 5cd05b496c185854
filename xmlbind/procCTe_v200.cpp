#include "xmlbind/procCTe_v200.h"

namespace procCTe_v200 {

// A new, empty document gets its cteProc with the namespace always declared.
const xmlbind::FamilyInfo kFamily = {"procCTe_v200", "cteProc", kCTeNamespace,
                                     xmlbind::RootDeclaration::Always};

#define XMLBIND_TYPES PROCCTE_V200_TYPES
#include "xmlbind/DefineFamily.inc"
#undef XMLBIND_TYPES

IXMLCteProc* BindCteProc200(xmlbind::TXMLDocument& Doc) {
  return xmlbind::BindRoot<IXMLCteProc>(Doc, kFamily);
}

}  // namespace procCTe_v200
