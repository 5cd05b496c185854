#include "finance/payables/CodBarFebraban.h"

#include <algorithm>
#include <cctype>

#include "frame/routines/Rotinas.h"

namespace modalidade_pagar {

namespace {

bool SoDigitos(const std::string& s) {
  return std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isdigit(c) != 0; });
}

// Positions are counted from 1.
std::string Trecho(const std::string& s, std::size_t posicao, std::size_t tamanho) {
  return posicao - 1 < s.size() ? s.substr(posicao - 1, tamanho) : std::string();
}

// YYYYMMDD; 0 when it is no date.
rtl::TDateTime DataDe(const std::string& aaaammdd) {
  if (aaaammdd.size() != 8 || !SoDigitos(aaaammdd)) return rtl::TDateTime(0.0);
  const int ano = std::stoi(aaaammdd.substr(0, 4));
  const int mes = std::stoi(aaaammdd.substr(4, 2));
  const int dia = std::stoi(aaaammdd.substr(6, 2));
  if (!rtl::IsValidDate(ano, mes, dia)) return rtl::TDateTime(0.0);
  return rtl::EncodeDate(ano, mes, dia);
}

}  // namespace

std::string TCodBarFEBRABAN::LinhaDigitavel() const {
  return linhaDigitavelBloco[0] + linhaDigitavelBloco[1] + linhaDigitavelBloco[2] +
         linhaDigitavelBloco[3];
}

int ModuloFebraban(const std::string& codigo) {
  return codigo.size() >= 3 && (codigo[2] == '6' || codigo[2] == '7') ? 10 : 11;
}

std::variant<TCodBarFEBRABAN, TRecusa> DecompoeCodBarFebraban(const std::string& codigo,
                                                            rtl::TDateTime emissao) {
  // A shorter code would reach the check digits with positions missing; a scanner's stray
  // byte is no digit.
  if (codigo.size() != 44 || !SoDigitos(codigo))
    return TRecusa{"Atenção! Quantidade de dígitos do Código de Barra Incorreta!", vcl::mtError};
  if (codigo[0] != '8')
    return TRecusa{"Atenção! Código de barras de Contas e Tributos deve iniciar com 8!",
                   vcl::mtError};
  TCodBarFEBRABAN r;
  r.codigoBarra = codigo;
  r.Valor = static_cast<double>(std::stoll(Trecho(codigo, 5, 11))) / 100.0;
  const std::string data = Trecho(codigo, codigo[1] == '6' ? 24 : 20, 8);
  const rtl::TDateTime vencimento = DataDe(data);
  if (vencimento.Value > 0 && emissao.Value > 0 && emissao.Value <= vencimento.Value)
    r.DataVencimento = vencimento;
  const int modulo = ModuloFebraban(codigo);
  if (DigitoModulo(codigo.substr(0, 3) + codigo.substr(4), modulo) != codigo[3] - '0')
    return TRecusa{"Atenção! Dígito Verificador não confere!", vcl::mtError};
  for (int i = 0; i < 4; ++i) {
    const std::string bloco = codigo.substr(static_cast<std::size_t>(i) * 11, 11);
    r.linhaDigitavelBloco[i] = bloco + std::to_string(DigitoModulo(bloco, modulo));
  }
  return r;
}

bool CodBarPossuiVencimento(const std::string& codigo, rtl::TDateTime emissao) {
  if (codigo.size() != 44 || !SoDigitos(codigo)) return false;
  const rtl::TDateTime d = DataDe(Trecho(codigo, codigo[1] == '6' ? 24 : 20, 8));
  return d.Value > 0 && emissao.Value > 0 && emissao.Value <= d.Value;
}

std::optional<TRecusa> ChecaBlocoFebraban(const std::string& bloco1, const std::string& bloco) {
  if (bloco.size() != 12 || !SoDigitos(bloco))
    return TRecusa{"Atenção! O Bloco da Linha digitável deverá conter 12 dígitos. Por favor"
                   " verifique.",
                   vcl::mtWarning};
  if (bloco1.size() < 12)
    return TRecusa{"Atenção! O Bloco 1 deve ser preenchido antes de preencher os demais blocos."
                   " Por favor verifique.",
                   vcl::mtWarning};
  if (DigitoModulo(bloco.substr(0, 11), ModuloFebraban(bloco1)) != bloco[11] - '0')
    return TRecusa{"Atenção! Dígito Verificardo não confere!", vcl::mtError};
  return std::nullopt;
}

}  // namespace modalidade_pagar
