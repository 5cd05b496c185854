#include "finance/payables/RegrasModalidade.h"

#include <algorithm>
#include <cctype>

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"

namespace modalidade_pagar {

namespace {

std::string SoDigitos(const std::string& documento, bool& estranho) {
  std::string d;
  estranho = false;
  for (char c : documento) {
    if (std::isdigit(static_cast<unsigned char>(c)))
      d += c;
    else if (c != '.' && c != '-' && c != '/' && c != ' ')
      estranho = true;
  }
  return d;
}

// Modulo 11 over the digits with the given weights, left to right: 0 for a remainder below 2.
int Digito11(const std::string& digitos, int pesoInicial) {
  int soma = 0, peso = pesoInicial;
  for (char c : digitos) {
    soma += (c - '0') * peso;
    peso = peso == 2 ? 9 : peso - 1;
  }
  const int r = soma % 11;
  return r < 2 ? 0 : 11 - r;
}

bool Repetido(const std::string& d) {
  return std::all_of(d.begin(), d.end(), [&](char c) { return c == d[0]; });
}

}  // namespace

bool CpfValido(const std::string& documento) {
  bool estranho = false;
  const std::string d = SoDigitos(documento, estranho);
  if (estranho || d.size() != 11 || Repetido(d)) return false;
  // Weights 10..2 and 11..2: the CPF's weights never wrap back to 9.
  auto digito = [&](std::size_t n) {
    int soma = 0;
    for (std::size_t i = 0; i < n; ++i) soma += (d[i] - '0') * static_cast<int>(n + 1 - i);
    const int r = soma % 11;
    return r < 2 ? 0 : 11 - r;
  };
  return digito(9) == d[9] - '0' && digito(10) == d[10] - '0';
}

bool CnpjValido(const std::string& documento) {
  bool estranho = false;
  const std::string d = SoDigitos(documento, estranho);
  if (estranho || d.size() != 14 || Repetido(d)) return false;
  return Digito11(d.substr(0, 12), 5) == d[12] - '0' && Digito11(d.substr(0, 13), 6) == d[13] - '0';
}

std::string DigitoBradesco(const std::string& numero) {
  int soma = 0, peso = 2;
  for (auto it = numero.rbegin(); it != numero.rend(); ++it) {
    if (!std::isdigit(static_cast<unsigned char>(*it)))
      throw rtl::EConvertError("'" + numero + "' não é um número válido");
    soma += (*it - '0') * peso;
    peso = peso == 7 ? 2 : peso + 1;
  }
  const int r = soma % 11;
  if (r == 0) return "0";
  if (r == 1) return "P";
  return std::to_string(11 - r);
}

int TamanhoChavePix(const std::string& tipoChave) {
  if (tipoChave == "01") return 14;
  if (tipoChave == "02") return 77;
  if (tipoChave == "03") return 14;
  return 40;
}

std::string DigitaChavePix(const std::string& tipoChave, const std::string& chave, char tecla) {
  const bool numerica = tipoChave == "01" || tipoChave == "03";
  if (tecla == '\b') return chave.empty() ? chave : chave.substr(0, chave.size() - 1);
  if (numerica && !std::isdigit(static_cast<unsigned char>(tecla))) return chave;
  std::string nova = chave;
  if (tipoChave == "01" && nova.size() == 1 && std::isdigit(static_cast<unsigned char>(nova[0])))
    nova = "+55" + nova;
  if (static_cast<int>(nova.size()) >= TamanhoChavePix(tipoChave)) return nova;
  return nova + tecla;
}

namespace {

bool Hexadecimal(char c) {
  return std::isxdigit(static_cast<unsigned char>(c)) != 0;
}

// An e-mail key: one "@" with a name before it and a domain with a dot after it, no spaces.
bool EmailPix(const std::string& chave) {
  const std::size_t arroba = chave.find('@');
  if (arroba == 0 || arroba == std::string::npos ||
      chave.find('@', arroba + 1) != std::string::npos)
    return false;
  if (chave.find_first_of(" \t") != std::string::npos) return false;
  const std::string dominio = chave.substr(arroba + 1);
  const std::size_t ponto = dominio.find('.');
  return ponto != std::string::npos && ponto > 0 && dominio.back() != '.';
}

// A random key is the 36 characters of a UUID: 8-4-4-4-12 hexadecimal digits (either case: the
// key is stored in upper case).
bool AleatoriaPix(const std::string& chave) {
  if (chave.size() != 36) return false;
  for (std::size_t i = 0; i < chave.size(); ++i) {
    const bool hifen = i == 8 || i == 13 || i == 18 || i == 23;
    if (hifen ? chave[i] != '-' : !Hexadecimal(chave[i])) return false;
  }
  return true;
}

// What the key editors let through but the bank's directory refuses: a CPF or CNPJ key is paid
// to whoever holds that number, so its check digits are the guard against a mistyped digit.
std::optional<TRecusa> FormatoChavePix(const std::string& tipoChave, const std::string& limpa) {
  if (tipoChave == "01") {
    const bool celular = limpa.size() == 14 && limpa.compare(0, 3, "+55") == 0 &&
                         std::all_of(limpa.begin() + 3, limpa.end(), [](char c) {
                           return std::isdigit(static_cast<unsigned char>(c));
                         });
    if (!celular)
      return TRecusa{
          "Tipo Chave Telefone precisa conter +55, o DDD e os 9 dígitos do"
          " celular!\r\nFavor verificar.",
          vcl::mtError};
  }
  if (tipoChave == "02" && !EmailPix(limpa))
    return TRecusa{"O padrão do Tipo Chave E-mail está incorreto\r\nFavor verificar.",
                   vcl::mtError};
  if (tipoChave == "03" && limpa.size() == 11 && !CpfValido(limpa))
    return TRecusa{
        "O CPF informado na Chave PIX é inválido: os dígitos verificadores não"
        " conferem!\r\nFavor verificar.",
        vcl::mtError};
  if (tipoChave == "03" && limpa.size() == 14 && !CnpjValido(limpa))
    return TRecusa{
        "O CNPJ informado na Chave PIX é inválido: os dígitos verificadores não"
        " conferem!\r\nFavor verificar.",
        vcl::mtError};
  if (tipoChave == "04" && !AleatoriaPix(limpa))
    return TRecusa{
        "Tipo Chave Aleatória precisa conter os 36 caracteres da chave"
        " (8-4-4-4-12, números e letras de A a F)!\r\nFavor verificar.",
        vcl::mtError};
  return std::nullopt;
}

}  // namespace

std::optional<TRecusa> ChecaChavePix(const std::string& tipoChave, const std::string& chave) {
  const std::string limpa = rtl::Trim(chave);
  if (limpa.empty()) return std::nullopt;
  if (tipoChave == "03" && limpa.size() != 14 && limpa.size() != 11)
    return TRecusa{"Tipo Chave CPF/CNPJ precisa conter 11 ou 14 caracteres!\r\nFavor verificar.",
                   vcl::mtError};
  return FormatoChavePix(tipoChave, limpa);
}

std::string MaiusculasPix(const std::string& chave) {
  return rtl::AnsiUpperCase(chave);
}

std::string TipoContaPix(const std::string& tipoConta) {
  if (tipoConta == "1") return "01";
  if (tipoConta == "2") return "02";
  return tipoConta;
}

std::optional<TRecusa> ChecaLinhaPix(const TLinhaPix& l) {
  if (l.banco != 237 && l.banco != 341) return std::nullopt;
  const bool bradesco = l.banco == 237;
  if (l.modalidade == "45") {
    if (!l.tipoChave.empty() && l.chave.empty())
      return TRecusa{"O tipo de chave está marcado, necessário informar a chave pix.", vcl::mtWarning};
    if (l.tipoChave == "02" && l.chave.find('@') == std::string::npos)
      return TRecusa{"O padrão do Tipo Chave E-mail está incorreto\r\nFavor verificar.",
                     vcl::mtError};
    const std::string limpa = rtl::Trim(l.chave);
    if (l.tipoChave == "03" && limpa.size() != 14 && limpa.size() != 11)
      return TRecusa{
          "Tipo Chave CPF/CNPJ precisa conter 11 ou 14 caracteres!\r\nFavor verificar.",
          vcl::mtError};
    if (!limpa.empty())
      if (auto r = FormatoChavePix(l.tipoChave, limpa)) return r;
    if (bradesco && (l.tipoChave.empty() || l.chave.empty() || l.tipoConta.empty() ||
                     l.servico.empty()))
      return TRecusa{
          "Os Campos: Tipo de Chave, Chave Pix, Tipo de Conta e Tipo de serviço são obrigatórios"
          " para a modalidade 45.\r\nFavor Verificar!",
          vcl::mtWarning};
    if (!bradesco && (l.tipoChave.empty() || l.chave.empty() || l.servico.empty()))
      return TRecusa{
          "Os Campos: Tipo de Chave, Chave Pix e Tipo de serviço são obrigatórios para a"
          " modalidade 45.\r\nFavor Verificar!",
          vcl::mtWarning};
  } else if (l.modalidade == "47") {
    if (bradesco && (l.qrcode.empty() || l.tipoConta.empty() || l.servico.empty()))
      return TRecusa{
          "Os Campos: Pix QR-CODE, Tipo de Conta e Tipo de serviço são obrigatórios para a"
          " modalidade 47.\r\nFavor Verificar!",
          vcl::mtWarning};
    if (!bradesco && (l.qrcode.empty() || l.servico.empty()))
      return TRecusa{
          "Os Campos: Pix QR-CODE e Tipo de serviço são obrigatórios para a modalidade"
          " 47.\r\nFavor Verificar!",
          vcl::mtWarning};
  }
  return std::nullopt;
}

}  // namespace modalidade_pagar
