#pragma once
// What the binding targets do with a bound document besides reading its members: every child
// and attribute under a node, to a bounded depth.
#include "xmlbind/XMLBinding.h"

namespace fuzzxml {

inline void Walk(xmlbind::IXMLNode* node, int depth = 0) {
  if (!node || depth > 64) return;
  node->NodeName();
  node->AttributeNodes();
  if (node->IsTextElement()) node->Text();
  xmlbind::IXMLNodeList* kids = node->ChildNodes();
  for (int i = 0; i < kids->Count(); ++i) Walk(kids->Get(i), depth + 1);
}

}  // namespace fuzzxml
