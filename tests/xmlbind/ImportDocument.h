#pragma once
// The document settings of the windows that import received NF-e and CT-e,
// and small probes of a bound element's children.
#include <functional>
#include <string>
#include <vector>

#include "xmlbind/XMLBinding.h"

namespace xmlbind_test {

inline void UseImportOptions(xmlbind::TXMLDocument& doc) {
  doc.Options = xmlbind::doNodeAutoCreate | xmlbind::doNodeAutoIndent | xmlbind::doAutoPrefix |
                xmlbind::doNamespaceDecl;
  doc.NodeIndentStr = "\t";
}

// Names of the element children of a node, in document order.
inline std::vector<std::string> ElementNames(xmlbind::IXMLNode* node) {
  std::vector<std::string> names;
  xmlbind::IXMLNodeList* kids = node->ChildNodes();
  for (int i = 0; i < kids->Count(); ++i)
    if (kids->Get(i)->NodeType() == xml::NodeType::Element)
      names.push_back(kids->Get(i)->NodeName());
  return names;
}

// The message of the exception that call throws; empty when it throws none.
inline std::string ErrorOf(const std::function<void()>& call) {
  try {
    call();
  } catch (const std::exception& e) {
    return e.what();
  }
  return {};
}

}  // namespace xmlbind_test
