#pragma once
// Automation objects reached late-bound, by member name, as the desktop's component objects
// are: a program registers a maker under the object's ProgID and CreateOleObject makes one.
// Members are written as dotted paths ("PadroesBoleto.PadroesBoletoImpresso.MargemSuperior");
// a member the object does not publish raises EOleError, as an unknown name does.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Variant.h"

namespace rtl {

class EOleError : public Exception {
 public:
  using Exception::Exception;
};

class TObjetoAutomacao {
 public:
  virtual ~TObjetoAutomacao() = default;
  virtual Variant Get(const std::string& membro) = 0;
  virtual void Set(const std::string& membro, const Variant& valor) = 0;
  // A method; returns the object it gives back (a collection's new item), or nullptr.
  virtual std::shared_ptr<TObjetoAutomacao> Chama(const std::string& metodo,
                                                  const std::vector<Variant>& args = {}) = 0;
};

using TFabricaAutomacao = std::function<std::shared_ptr<TObjetoAutomacao>()>;

// Registers (or, with an empty maker, removes) the maker of a ProgID.
void RegistraObjetoAutomacao(const std::string& progId, TFabricaAutomacao fabrica);
// "Classe não registrada: <ProgID>" (EOleError) when nothing is registered under it.
std::shared_ptr<TObjetoAutomacao> CreateOleObject(const std::string& progId);

}  // namespace rtl
