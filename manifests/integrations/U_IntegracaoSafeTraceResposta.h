#pragma once
// The traceability library's answer to a sent order, read apart from the sending: it is
// outside text (Windows-1252, or no answer at all).
#include <string>

// The answer as UTF-8 text; empty when there is none.
std::string TextoRespostaSafeTrace(const char* resposta);
// The answer reports a failure: it says "falha", in any letter case.
bool RespostaSafeTraceFalhou(const std::string& resposta);
