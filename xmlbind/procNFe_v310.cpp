#include "xmlbind/procNFe_v310.h"

namespace procNFe_v310 {

const xmlbind::FamilyInfo kFamily = {"procNFe_v310", "nfeProc", kNFeNamespace,
                                     xmlbind::RootDeclaration::WhenNamespaceDeclOption};

#define XMLBIND_TYPES PROCNFE_V310_TYPES
#include "xmlbind/DefineFamily.inc"
#undef XMLBIND_TYPES

IXMLTNfeProc* BindNfeProc310(xmlbind::TXMLDocument& Doc) {
  return xmlbind::BindRoot<IXMLTNfeProc>(Doc, kFamily);
}

}  // namespace procNFe_v310
