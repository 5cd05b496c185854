#include "frame/ConsultaSefazRomaneio.h"

#include "platform/rtl/Exceptions.h"

namespace {

TExigeConsultaSefaz& Hook() {
  static TExigeConsultaSefaz hook;
  return hook;
}

}  // namespace

TExigeConsultaSefaz SetExigeConsultaSefazExpedicao(TExigeConsultaSefaz hook) {
  TExigeConsultaSefaz antigo = std::move(Hook());
  Hook() = std::move(hook);
  return antigo;
}

bool ConsultaSefazExpedicaoDisponivel() { return static_cast<bool>(Hook()); }

void ExigeConsultaSefazExpedicao(double romaneio, const std::string& bloqueio,
                                 const std::string& pergunta) {
  if (!Hook()) throw rtl::Exception("A consulta dos clientes na Sefaz não está disponível.");
  Hook()(romaneio, bloqueio, pergunta);
}
