#pragma once
// How names and addresses of a load's places travel to the monitoring platforms.
#include <cstddef>
#include <string>

#include "platform/rtl/DateTime.h"

namespace monitoramento {

// Without the cedilla and the tilde of A and O ("Ç", "Ã", "Õ" become "C", "A", "O").
std::string SemAcento(const std::string& s);
// The first n characters.
std::string Primeiros(const std::string& s, size_t n);
std::string SoNumero(const std::string& s);
// Street (without accents, trimmed), a comma and the number in at most 50 characters; the
// number always stays whole.
std::string EnderecoComNumero(const std::string& endereco, const std::string& numero);
// A local date and time as the instant it is, in UTC with milliseconds and the "Z"
// (2026-03-16T12:30:00.000Z for 09:30 in São Paulo).
std::string DataHoraUtc(rtl::TDateTime local);

}  // namespace monitoramento
