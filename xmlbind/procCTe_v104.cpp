#include "xmlbind/procCTe_v104.h"

namespace procCTe_v104 {

// A new, empty document gets its cteProc with the namespace always declared.
const xmlbind::FamilyInfo kFamily = {"procCTe_v104", "cteProc", kCTeNamespace,
                                     xmlbind::RootDeclaration::Always};

#define XMLBIND_TYPES PROCCTE_V104_TYPES
#include "xmlbind/DefineFamily.inc"
#undef XMLBIND_TYPES

IXMLCteProc* BindCteProc104(xmlbind::TXMLDocument& Doc) {
  return xmlbind::BindRoot<IXMLCteProc>(Doc, kFamily);
}

}  // namespace procCTe_v104
