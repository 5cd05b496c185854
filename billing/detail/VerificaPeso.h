#pragma once
// The weight check (TF_VerificaPeso, "Verificação de Pesos") belongs to the load
// billing detail's unit: it reads the billing window's weighing datasets and
// parameters through F_Faturamento and releases a weight difference. The billing
// run reaches it only through the factory that unit registers; while none is
// registered a load whose difference needs a release is not billed.
#include <functional>

namespace vcl {
class TForm;
}  // namespace vcl

// Creates the window through the application object (the caller shows it modally and frees it).
using TCriaVerificaPeso = std::function<vcl::TForm*()>;

// Registered by the unit (tests register a stand-in); empty clears it.
void RegistraVerificaPeso(TCriaVerificaPeso cria);
bool VerificaPesoDisponivel();
// Creates the window into F_VerificaPeso; nullptr while none is registered.
vcl::TForm* CriaVerificaPeso();

// The global instance while the window exists.
extern vcl::TForm* F_VerificaPeso;
