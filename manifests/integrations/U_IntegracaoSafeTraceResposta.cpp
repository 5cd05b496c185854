#include "manifests/integrations/U_IntegracaoSafeTraceResposta.h"

#include "platform/rtl/SysUtils.h"
#include "platform/rtl/Utf.h"

std::string TextoRespostaSafeTrace(const char* resposta) {
  return resposta ? rtl::Cp1252ToUtf8(resposta) : std::string();
}

bool RespostaSafeTraceFalhou(const std::string& resposta) {
  return rtl::UpperCase(resposta).find("FALHA") != std::string::npos;
}
