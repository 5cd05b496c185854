#pragma once
// The access key of an electronic fiscal document as the tax authority checks it: 44 digits,
// the last the modulus-11 check digit of the other 43 (weights 2 to 9 from the right, a
// remainder of 0 or 1 giving 0). The fake servers refuse a key that fails it, so no fixture
// can carry one.
#include <string>

namespace testsupport {

char DigitoChaveAcesso(const std::string& chave43);
bool ChaveAcessoValida(const std::string& chave);
// The 43 digits with their check digit after them.
inline std::string ComDigito(const std::string& chave43) {
  return chave43 + DigitoChaveAcesso(chave43);
}

// The authority's answer to a key that fails the check.
inline constexpr const char* kCodigoChaveInvalida = "253";
inline constexpr const char* kMotivoChaveInvalida =
    "Rejeição: Digito Verificador da chave de acesso composta inválida";

}  // namespace testsupport
