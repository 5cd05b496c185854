#pragma once
// The registry check of a load's clients before expedition, for folders below the e-document
// one (the manifest release): the e-document folder registers it when the module starts.
#include <functional>
#include <string>

// Checks the load's clients; blocked ones stop with `bloqueio` + CR + their codes (error),
// clients not consulted pass only when the clerk answers Yes to `pergunta` and an authorised
// user confirms with the password. A refusal aborts silently after its message.
using TExigeConsultaSefaz = std::function<void(double romaneio, const std::string& bloqueio,
                                               const std::string& pergunta)>;

TExigeConsultaSefaz SetExigeConsultaSefazExpedicao(TExigeConsultaSefaz hook);
// False when no module registered it.
bool ConsultaSefazExpedicaoDisponivel();
void ExigeConsultaSefazExpedicao(double romaneio, const std::string& bloqueio,
                                 const std::string& pergunta);
