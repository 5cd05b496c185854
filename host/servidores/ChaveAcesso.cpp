#include "host/servidores/ChaveAcesso.h"

namespace testsupport {

char DigitoChaveAcesso(const std::string& chave43) {
  int soma = 0, peso = 2;
  for (auto it = chave43.rbegin(); it != chave43.rend(); ++it) {
    soma += (*it - '0') * peso;
    peso = peso == 9 ? 2 : peso + 1;
  }
  const int resto = soma % 11;
  return static_cast<char>('0' + (resto < 2 ? 0 : 11 - resto));
}

bool ChaveAcessoValida(const std::string& chave) {
  if (chave.size() != 44) return false;
  for (char c : chave)
    if (c < '0' || c > '9') return false;
  return DigitoChaveAcesso(chave.substr(0, 43)) == chave[43];
}

}  // namespace testsupport
