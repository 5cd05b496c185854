#include "platform/rtl/ComObj.h"

#include <map>

namespace rtl {

namespace {

std::map<std::string, TFabricaAutomacao>& Registro() {
  static std::map<std::string, TFabricaAutomacao> registro;
  return registro;
}

}  // namespace

void RegistraObjetoAutomacao(const std::string& progId, TFabricaAutomacao fabrica) {
  if (fabrica)
    Registro()[progId] = std::move(fabrica);
  else
    Registro().erase(progId);
}

std::shared_ptr<TObjetoAutomacao> CreateOleObject(const std::string& progId) {
  auto it = Registro().find(progId);
  if (it == Registro().end()) throw EOleError("Classe não registrada: " + progId);
  return it->second();
}

}  // namespace rtl
