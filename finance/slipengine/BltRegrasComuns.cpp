#include "finance/slipengine/BltRegrasComuns.h"

#include <cmath>
#include <cstdio>

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Rounding.h"
#include "platform/rtl/Utf.h"
#include "platform/rtl/Variant.h"

std::string Aparado(const std::string& texto) {
  size_t ini = 0, fim = texto.size();
  while (ini < fim && static_cast<unsigned char>(texto[ini]) <= ' ') ++ini;
  while (fim > ini && static_cast<unsigned char>(texto[fim - 1]) <= ' ') --fim;
  return texto.substr(ini, fim - ini);
}

bool EmBranco(const std::string& texto) {
  return Aparado(texto).empty();
}

std::string Prefixo(const std::string& texto, size_t n) {
  size_t caracteres = 0;
  for (size_t i = 0; i < texto.size(); ++i) {
    if ((static_cast<unsigned char>(texto[i]) & 0xC0) == 0x80) continue;
    if (++caracteres > n) return texto.substr(0, i);
  }
  return texto;
}

std::string Copia(const std::string& texto, size_t inicio, size_t n) {
  if (inicio < 1 || inicio > texto.size()) return "";
  return texto.substr(inicio - 1, n);
}

std::string FormatarMensagem(const std::string& modelo, std::initializer_list<std::string> args) {
  std::string r;
  auto arg = args.begin();
  for (size_t i = 0; i < modelo.size(); ++i) {
    if (modelo[i] == '%' && i + 1 < modelo.size() &&
        (modelo[i + 1] == 's' || modelo[i + 1] == 'd') && arg != args.end()) {
      r += *arg++;
      ++i;
    } else {
      r += modelo[i];
    }
  }
  return r;
}

std::string InscricaoCnab400(TTipoInscricao tipo) {
  return tipo == tiPessoaFisica ? "01" : tipo == tiPessoaJuridica ? "02" : "03";
}

TTipoInscricao LerInscricaoCnab400(const std::string& codigo) {
  return codigo == "01" ? tiPessoaFisica : codigo == "02" ? tiPessoaJuridica : tiOutro;
}

std::string ValorEmCentavos(double valor, int largura) {
  double centavos = std::round(rtl::RoundDecimal(valor, 2) * 100.0);
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.0f", centavos);
  return CampoZeros(buf, largura);
}

long long LerInteiro(const std::string& campo) {
  std::string t = Aparado(campo);
  size_t i = (!t.empty() && (t[0] == '-' || t[0] == '+')) ? 1 : 0;
  if (i == t.size()) throw rtl::EConvertError("'" + campo + "' não é um número inteiro válido");
  long long v = 0;
  for (size_t k = i; k < t.size(); ++k) {
    if (t[k] < '0' || t[k] > '9')
      throw rtl::EConvertError("'" + campo + "' não é um número inteiro válido");
    v = v * 10 + (t[k] - '0');
  }
  return t[0] == '-' ? -v : v;
}

double LerValorCentavos(const std::string& campo) {
  // Read as the platform's integer conversion reads it: blanks before the
  // digits are skipped, none may follow them, and a blank field is no number.
  const size_t inicio = campo.find_first_not_of(' ');
  if (inicio == std::string::npos || campo.find(' ', inicio) != std::string::npos)
    throw rtl::EConvertError("'" + campo + "' não é um número inteiro válido");
  return rtl::RoundDecimal(static_cast<double>(LerInteiro(campo)) / 100.0, 2);
}

std::string FormatarValor(double valor) {
  double centavos = std::round(rtl::RoundDecimal(std::fabs(valor), 2) * 100.0);
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.0f", centavos);
  std::string d = buf;
  if (d.size() < 3) d.insert(0, 3 - d.size(), '0');
  std::string inteiro = d.substr(0, d.size() - 2);
  std::string r;
  for (size_t i = 0; i < inteiro.size(); ++i) {
    if (i > 0 && (inteiro.size() - i) % 3 == 0) r += '.';
    r += inteiro[i];
  }
  r += ',' + d.substr(d.size() - 2);
  return (valor < 0 && centavos > 0 ? "-" : "") + r;
}

namespace {

std::string DoisDigitos(int n) {
  char buf[8];
  std::snprintf(buf, sizeof buf, "%02d", n % 100);
  return buf;
}

rtl::TDateTime LerData(const std::string& campo, bool anoComQuatro) {
  std::string t = Aparado(campo);
  if (t.empty() || t.find_first_not_of('0') == std::string::npos) return rtl::TDateTime();
  size_t tamanho = anoComQuatro ? 8 : 6;
  if (t.size() != tamanho || t.find_first_not_of("0123456789") != std::string::npos)
    throw rtl::EConvertError("'" + campo + "' não é uma data válida");
  int dia = std::stoi(t.substr(0, 2));
  int mes = std::stoi(t.substr(2, 2));
  int ano = std::stoi(t.substr(4));
  if (!anoComQuatro) ano += ano > 69 ? 1900 : 2000;
  return rtl::EncodeDate(ano, mes, dia);
}

}  // namespace

std::string DataDDMMAA(rtl::TDateTime data) {
  int a, m, d;
  rtl::DecodeDate(data, a, m, d);
  return DoisDigitos(d) + DoisDigitos(m) + DoisDigitos(a);
}

std::string DataDDMMAAAA(rtl::TDateTime data) {
  int a, m, d;
  rtl::DecodeDate(data, a, m, d);
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02d%02d%04d", d, m, a);
  return buf;
}

std::string HoraHHMMSS(rtl::TDateTime data) {
  int h, n, s, ms;
  rtl::DecodeTime(data, h, n, s, ms);
  return DoisDigitos(h) + DoisDigitos(n) + DoisDigitos(s);
}

rtl::TDateTime LerDataDDMMAA(const std::string& campo) {
  return LerData(campo, false);
}
rtl::TDateTime LerDataDDMMAAAA(const std::string& campo) {
  return LerData(campo, true);
}

std::string DataTexto(rtl::TDateTime data) {
  return rtl::Variant(data).AsString();
}

std::string Posicoes(const std::string& linha, size_t primeira, size_t ultima) {
  size_t n = ultima - primeira + 1;
  std::string r = primeira - 1 < linha.size() ? linha.substr(primeira - 1, n) : std::string();
  if (r.size() < n) r.append(n - r.size(), ' ');
  return r;
}

std::string TextoDoArquivo(const std::string& bytes) {
  return rtl::Cp1252ToUtf8(bytes);
}

std::string TextoParaArquivo(const std::string& texto) {
  return rtl::Utf8ToCp1252(texto);
}

std::string EnderecoSacadoRemessa400(const TBltTitulo& t) {
  const TBltEndereco& e = t.Sacado.Endereco;
  return CampoDireita(e.Rua + " " + e.Numero + " " + e.Complemento, 40) +
         CampoDireita(e.Bairro, 12) + CampoDireita(e.CEP, 8, '0') + CampoDireita(e.Cidade, 15) +
         CampoEspacos(e.Estado, 2);
}

void LerDetalheRetorno400(TBltTitulo& t, const std::string& l) {
  t.Cedente.TipoInscricao = LerInscricaoCnab400(Posicoes(l, 2, 3));
  t.Cedente.NumeroCPFCGC = Posicoes(l, 4, 17);
  t.Cedente.ContaBancaria.CodigoAgencia = Posicoes(l, 18, 21);
  t.SeuNumero = TextoDoArquivo(Posicoes(l, 38, 62));
  t.ValorDocumento = LerValorCentavos(Posicoes(l, 153, 165));
  t.ValorDespesaCobranca = LerValorCentavos(Posicoes(l, 176, 188));
  t.ValorIOF = LerValorCentavos(Posicoes(l, 215, 227));
  t.ValorAbatimento = LerValorCentavos(Posicoes(l, 228, 240));
  t.ValorDesconto = LerValorCentavos(Posicoes(l, 241, 253));
  t.ValorMoraJuros = LerValorCentavos(Posicoes(l, 267, 279));
  t.ValorOutrosCreditos = LerValorCentavos(Aparado(Posicoes(l, 280, 292)));
  t.Sacado.Nome = TextoDoArquivo(Posicoes(l, 325, 354));
}

void LerRetorno400(TBltCobranca& ACobranca, const rtl::TStringList& Retorno,
                   size_t inicioNumeroArquivo,
                   const std::function<void(TBltTitulo&, const std::string&)>& lerDetalhe) {
  const std::string& header = Retorno[0];
  std::string codigoBanco = Posicoes(header, 77, 79);
  std::string nomeCedente = Aparado(TextoDoArquivo(Posicoes(header, 47, 76)));
  ACobranca.DataArquivo = LerDataDDMMAA(Posicoes(header, 95, 100));
  ACobranca.NumeroArquivo =
      static_cast<int>(LerInteiro(Posicoes(header, inicioNumeroArquivo, inicioNumeroArquivo + 4)));

  TBltTitulo t;
  for (int i = 1; i < Retorno.Count() - 1; ++i) {
    const std::string& l = Retorno[i];
    if (l.empty() || l[0] != '1') continue;
    t.Cedente.ContaBancaria.Banco.SetCodigo(codigoBanco);
    t.Cedente.Nome = nomeCedente;
    LerDetalheRetorno400(t, l);
    lerDetalhe(t, l);
    ACobranca.Titulos.Add(t);
  }
}

std::string DigitoModulo11P(const std::string& digitos) {
  int r = std::stoi(CalcularModulo11(digitos, 7, true));
  if (r == 0) return "0";
  if (r == 1) return "P";
  return std::to_string(11 - r);
}

std::string TBltRegrasAgenciaCarteira::CalcularDigitoNossoNumero(const TBltTitulo& t) const {
  const TBltContaBancaria& c = t.Cedente.ContaBancaria;
  return CalcularModulo10(CampoZeros(c.CodigoAgencia, 4) + CampoZeros(t.Carteira, 3) +
                          CampoZeros(t.NossoNumero, 10));
}

std::string TBltRegrasAgenciaCarteira::GetCampoLivreCodigoBarra(const TBltTitulo& t) const {
  const TBltContaBancaria& c = t.Cedente.ContaBancaria;
  return CampoZeros(c.CodigoAgencia, 4) + CampoZeros(t.Carteira, 3) +
         CampoZeros(t.Cedente.CodigoConvenio, 7) + CampoZeros(t.NossoNumero, 10) +
         CalcularDigitoNossoNumero(t);
}

std::string TBltRegrasCarteiraOnzeDigitos::CalcularDigitoNossoNumero(const TBltTitulo& t) const {
  return DigitoModulo11P(CampoZeros(t.Carteira, 2) + CampoZeros(t.NossoNumero, 11));
}

std::string TBltRegrasCarteiraOnzeDigitos::GetCampoLivreCodigoBarra(const TBltTitulo& t) const {
  const TBltContaBancaria& c = t.Cedente.ContaBancaria;
  return CampoZeros(c.CodigoAgencia, 4) + CampoZeros(t.Carteira, 2) +
         CampoZeros(t.NossoNumero, 11) + CampoZeros(c.NumeroConta, 7) + "0";
}

int LarguraCodigoCedente(const TBltTitulo& t) {
  int n = static_cast<int>(t.Cedente.CodigoCedente.size());
  return n < 8 ? 7 : n;
}
