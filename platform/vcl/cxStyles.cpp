#include "platform/vcl/cxStyles.h"

namespace vcl {

TcxStyle* TcxStyleRepository::CreateStyle(const std::string& name) {
  auto* s = new TcxStyle(this);
  s->SetName(name);
  return s;
}

}  // namespace vcl
