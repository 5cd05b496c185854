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
// Every occurrence of `de` replaced, the text put in unencoded (the URL placeholders).
std::string TrocaTodos(std::string texto, const std::string& de, const std::string& para);
// A number's text with its first decimal comma as a point.
std::string PontoDecimal(std::string texto);
// A value put into a URL: letters, digits and "-._~" stay, every other byte as "%XX", so a
// name with a blank, a slash or a question mark stays one value.
std::string ValorUrl(const std::string& texto);

}  // namespace monitoramento
