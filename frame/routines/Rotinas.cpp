#include "frame/routines/Rotinas.h"

#include <cstdio>
#include <cstdlib>

#include "platform/net/Base64.h"
#include "platform/net/UrlEncode.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/FormatSettings.h"
#include "platform/rtl/Rounding.h"
#include "platform/rtl/Utf.h"

using rtl::Utf16ToUtf8;
using rtl::Utf8ToUtf16;

namespace {

std::u16string U(const std::string& s) {
  return Utf8ToUtf16(s);
}
std::string S(const std::u16string& s) {
  return Utf16ToUtf8(s);
}

std::u16string TrimBlanks(const std::u16string& s) {
  size_t b = s.find_first_not_of(u' ');
  if (b == std::u16string::npos) return {};
  size_t e = s.find_last_not_of(u' ');
  return s.substr(b, e - b + 1);
}

std::string Fill(const std::string& texto, int largura, char16_t fill, bool left) {
  std::u16string t = U(texto);
  int missing = largura - static_cast<int>(t.size());
  std::u16string pad(missing > 0 ? static_cast<size_t>(missing) : 0, fill);
  return left ? S(pad + TrimBlanks(t)) : S(TrimBlanks(t) + pad);
}

char16_t Replacement(char16_t c, const char16_t (*table)[2], size_t n) {
  for (size_t i = 0; i < n; ++i)
    if (table[i][0] == c) return table[i][1];
  return c;
}

}  // namespace

std::string ApenasDigitos(const std::string& texto) {
  std::string out;
  for (char c : texto)
    if (c >= '0' && c <= '9') out += c;
  return out;
}

std::string RemoveEspacosEsquerda(const std::string& texto) {
  size_t b = texto.find_first_not_of(' ');
  return b == std::string::npos ? std::string() : texto.substr(b);
}

std::string RemoveEspacosDireita(const std::string& texto) {
  size_t e = texto.find_last_not_of(' ');
  return e == std::string::npos ? std::string() : texto.substr(0, e + 1);
}

std::string RemoveEspacos(const std::string& texto) {
  return RemoveEspacosEsquerda(RemoveEspacosDireita(texto));
}

std::string Replica(const std::string& caractere, int quantidade) {
  return ReplicaTexto(caractere, quantidade);
}

std::string ReplicaTexto(const std::string& texto, int quantidade) {
  std::string out;
  for (int i = 0; i < quantidade; ++i) out += texto;
  return out;
}

std::string Espacos(int quantidade) {
  return std::string(quantidade > 0 ? static_cast<size_t>(quantidade) : 0, ' ');
}

std::string PreencheEsquerda(const std::string& texto, int largura) {
  return Fill(texto, largura, u' ', true);
}

std::string PreencheDireita(const std::string& texto, int largura) {
  return Fill(texto, largura, u' ', false);
}

std::string ZerosEsquerda(const std::string& texto, int largura) {
  return Fill(texto, largura, u'0', true);
}

std::string TrocaCaractere(const std::string& texto, const std::string& antigo,
                           const std::string& novo) {
  std::u16string t = U(texto), a = U(antigo), n = U(novo);
  if (a.size() != 1 || n.size() != 1) return texto;
  for (auto& c : t)
    if (c == a[0]) c = n[0];
  return S(t);
}

std::string RemoveTrecho(const std::string& texto, int posicao, int quantidade) {
  std::u16string t = U(texto);
  if (posicao < 1 || posicao > static_cast<int>(t.size()) || quantidade <= 0) return texto;
  t.erase(static_cast<size_t>(posicao - 1), static_cast<size_t>(quantidade));
  return S(t);
}

std::string SubstituiTexto(const std::string& texto, const std::string& antigo,
                           const std::string& novo) {
  if (antigo.empty()) return texto;
  std::string out;
  size_t pos = 0;
  for (size_t hit; (hit = texto.find(antigo, pos)) != std::string::npos; pos = hit + antigo.size())
    out += texto.substr(pos, hit - pos) + novo;
  return out + texto.substr(pos);
}

std::string CodificaURL(const std::string& texto) {
  return net::UrlEncode(texto);
}

std::string TextoEmUmaLinha(const std::string& texto) {
  rtl::TStringList lines;
  lines.SetText(texto);
  std::string out;
  for (const auto& l : lines) out += S(TrimBlanks(U(l))) + " ";
  return S(TrimBlanks(U(out)));
}

rtl::TStringList SeparaTexto(const std::string& texto, const std::string& delimitadores) {
  rtl::TStringList out;
  std::u16string t, d = U(delimitadores);
  for (char16_t c : U(texto))
    if (c != u'\r' && c != u'\n') t += c;
  if (t.empty()) return out;
  std::u16string cur;
  for (char16_t c : t) {
    if (d.find(c) != std::u16string::npos) {
      out.Add(S(cur));
      cur.clear();
    } else {
      cur += c;
    }
  }
  out.Add(S(cur));
  return out;
}

std::string LimpaLeituraCheque(const std::string& texto) {
  static const std::u16string kNoise = u"!:<>?\u00C7\u00E7";
  std::u16string out;
  for (char16_t c : U(texto))
    if (kNoise.find(c) == std::u16string::npos) out += c;
  return S(out);
}

std::string RemoveAcentos(const std::string& texto) {
  static const char16_t kTable[][2] = {
      {0x22, ' '},  {0x27, ' '},  {0xA3, ' '},  {0xA4, ' '},   {0xA9, ' '},   {0xAC, ' '},
      {0xB1, ' '},  {0xB6, ' '},  {0xBC, ' '},  {0xBD, ' '},   {0xBE, ' '},   {0xBF, ' '},
      {0xDE, ' '},  {0xF7, ' '},  {0xFE, ' '},  {0x201D, ' '}, {0x2020, ' '}, {0x2021, ' '},
      {0xC0, 'A'},  {0xC1, 'A'},  {0xC2, 'A'},  {0xC3, 'A'},   {0xC4, 'A'},   {0xC5, 'A'},
      {0xC6, 'A'},  {0xA6, 'a'},  {0xAA, 'a'},  {0xE0, 'a'},   {0xE1, 'a'},   {0xE2, 'a'},
      {0xE3, 'a'},  {0xE4, 'a'},  {0xE5, 'a'},  {0xE6, 'a'},   {0xC7, 'C'},   {0xA2, 'c'},
      {0xE7, 'c'},  {0xC8, 'E'},  {0xC9, 'E'},  {0xCA, 'E'},   {0xCB, 'E'},   {0xE8, 'e'},
      {0xE9, 'e'},  {0xEA, 'e'},  {0xEB, 'e'},  {0xA1, 'I'},   {0xCC, 'I'},   {0xCD, 'I'},
      {0xCE, 'I'},  {0xCF, 'I'},  {0xEC, 'i'},  {0xED, 'i'},   {0xEE, 'i'},   {0xEF, 'i'},
      {0xD0, 'D'},  {0xD1, 'N'},  {0xF1, 'n'},  {0xD2, 'O'},   {0xD3, 'O'},   {0xD4, 'O'},
      {0xD5, 'O'},  {0xD6, 'O'},  {0xD8, 'O'},  {0xA7, 'o'},   {0xB0, 'o'},   {0xBA, 'o'},
      {0xF2, 'o'},  {0xF3, 'o'},  {0xF4, 'o'},  {0xF5, 'o'},   {0xF6, 'o'},   {0xF8, 'o'},
      {0xD9, 'U'},  {0xDA, 'U'},  {0xDB, 'U'},  {0xB5, 'u'},   {0xF9, 'u'},   {0xFA, 'u'},
      {0xFB, 'u'},  {0xDD, 'Y'},  {0x178, 'Y'}, {0xA5, 'y'},   {0xFD, 'y'},   {0xFF, 'y'},
      {0xDF, 'b'},  {0x152, 'R'}, {0x153, 'S'}, {0x160, 'S'},  {0x17D, 'Z'},  {0x17E, 'z'},
      {0x192, 'f'}, {0xB2, '2'},  {0xB3, '3'},
  };
  std::u16string t = U(texto);
  for (auto& c : t) c = Replacement(c, kTable, sizeof kTable / sizeof kTable[0]);
  return S(t);
}

std::string RemoveAcentosTexto(const std::string& texto) {
  static const char16_t kTable[][2] = {
      {0xC0, 'A'}, {0xC1, 'A'}, {0xC2, 'A'}, {0xC3, 'A'}, {0xC4, 'A'}, {0xC7, 'C'}, {0xC8, 'E'},
      {0xC9, 'E'}, {0xCA, 'E'}, {0xCB, 'E'}, {0xCC, 'I'}, {0xCD, 'I'}, {0xCE, 'I'}, {0xCF, 'I'},
      {0xD1, 'N'}, {0xD2, 'O'}, {0xD3, 'O'}, {0xD4, 'O'}, {0xD5, 'O'}, {0xD6, 'O'}, {0xD9, 'U'},
      {0xDA, 'U'}, {0xDB, 'U'}, {0xDC, 'U'}, {0xE0, 'a'}, {0xE1, 'a'}, {0xE2, 'a'}, {0xE3, 'a'},
      {0xE4, 'a'}, {0xE7, 'c'}, {0xE8, 'e'}, {0xE9, 'e'}, {0xEA, 'e'}, {0xEB, 'e'}, {0xEC, 'i'},
      {0xED, 'i'}, {0xEE, 'i'}, {0xEF, 'i'}, {0xF1, 'n'}, {0xF2, 'o'}, {0xF3, 'o'}, {0xF4, 'o'},
      {0xF5, 'o'}, {0xF6, 'o'}, {0xF9, 'u'}, {0xFA, 'u'}, {0xFB, 'u'}, {0xFC, 'u'},
  };
  std::u16string t = U(texto);
  for (auto& c : t) c = Replacement(c, kTable, sizeof kTable / sizeof kTable[0]);
  return S(t);
}

std::string NumeroQuinzeDigitos(const std::string& texto) {
  std::string digits = ApenasDigitos(texto);
  size_t first = digits.find_first_not_of('0');
  digits = first == std::string::npos ? std::string() : digits.substr(first);
  // Past fifteen significant digits the number was read as a float and lost precision.
  if (digits.size() > 15) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.0f", std::strtod(digits.c_str(), nullptr));
    return buf;
  }
  return std::string(15 - digits.size(), '0') + digits;
}

double TextoParaValor(const std::string& texto, double padrao) {
  if (rtl::FormatSettings().DecimalSeparator != ',') return padrao;
  std::string t;
  for (char c : texto)
    if (c != '.') t += (c == ',') ? '.' : c;
  size_t b = t.find_first_not_of(' ');
  size_t e = t.find_last_not_of(' ');
  if (b == std::string::npos) return padrao;
  t = t.substr(b, e - b + 1);
  char* end = nullptr;
  double v = std::strtod(t.c_str(), &end);
  if (end == t.c_str() || *end != '\0' || t.find_first_of("xXpPnNiI") != std::string::npos)
    return padrao;
  return v;
}

std::string NomeMes(int mes) {
  static const char* kMeses[] = {"Janeiro",  "Fevereiro", "Março",    "Abril",
                                 "Maio",     "Junho",     "Julho",    "Agosto",
                                 "Setembro", "Outubro",   "Novembro", "Dezembro"};
  return kMeses[mes - 1];
}

std::string MesPorExtenso(int mes) {
  return NomeMes(mes);
}

rtl::TDateTime PrimeiroDiaMes(rtl::TDateTime data) {
  int y, m, d;
  rtl::DecodeDate(data, y, m, d);
  return rtl::EncodeDate(y, m, 1);
}

void DecodificaDataHora(rtl::TDateTime dataHora, TDataHora& partes) {
  int y, mo, d, h, mi, s, ms;
  rtl::DecodeDate(dataHora, y, mo, d);
  rtl::DecodeTime(dataHora, h, mi, s, ms);
  partes = {static_cast<std::uint16_t>(y),  static_cast<std::uint16_t>(mo),
            static_cast<std::uint16_t>(d),  static_cast<std::uint16_t>(h),
            static_cast<std::uint16_t>(mi), static_cast<std::uint16_t>(s),
            static_cast<std::uint16_t>(ms)};
}

double Arredonda(int casas, double valor) {
  return rtl::RoundDecimal(valor, casas, rtl::TieBreak::HalfEven);
}

// ---- SHA-1 (FIPS 180-4) ----
namespace {
std::uint32_t Rol(std::uint32_t x, int n) {
  return (x << n) | (x >> (32 - n));
}
}  // namespace

void Sha1Inicia(TSha1Contexto& ctx) {
  ctx.Estado[0] = 0x67452301;
  ctx.Estado[1] = 0xEFCDAB89;
  ctx.Estado[2] = 0x98BADCFE;
  ctx.Estado[3] = 0x10325476;
  ctx.Estado[4] = 0xC3D2E1F0;
  ctx.TamanhoBaixo = ctx.TamanhoAlto = 0;
  ctx.BytesNoBloco = 0;
}

void Sha1Bloco(TSha1Contexto& ctx) {
  std::uint32_t w[80];
  for (int i = 0; i < 16; ++i)
    w[i] = (std::uint32_t(ctx.Bloco[i * 4]) << 24) | (std::uint32_t(ctx.Bloco[i * 4 + 1]) << 16) |
           (std::uint32_t(ctx.Bloco[i * 4 + 2]) << 8) | std::uint32_t(ctx.Bloco[i * 4 + 3]);
  for (int i = 16; i < 80; ++i) w[i] = Rol(w[i - 3] ^ w[i - 8] ^ w[i - 14] ^ w[i - 16], 1);
  std::uint32_t a = ctx.Estado[0], b = ctx.Estado[1], c = ctx.Estado[2], d = ctx.Estado[3],
                e = ctx.Estado[4];
  for (int i = 0; i < 80; ++i) {
    std::uint32_t f, k;
    if (i < 20) {
      f = (b & c) | (~b & d);
      k = 0x5A827999;
    } else if (i < 40) {
      f = b ^ c ^ d;
      k = 0x6ED9EBA1;
    } else if (i < 60) {
      f = (b & c) | (b & d) | (c & d);
      k = 0x8F1BBCDC;
    } else {
      f = b ^ c ^ d;
      k = 0xCA62C1D6;
    }
    std::uint32_t t = Rol(a, 5) + f + e + k + w[i];
    e = d;
    d = c;
    c = Rol(b, 30);
    b = a;
    a = t;
  }
  ctx.Estado[0] += a;
  ctx.Estado[1] += b;
  ctx.Estado[2] += c;
  ctx.Estado[3] += d;
  ctx.Estado[4] += e;
  ctx.BytesNoBloco = 0;
}

void Sha1Atualiza(TSha1Contexto& ctx, const std::uint8_t* dados, std::size_t tamanho) {
  for (std::size_t i = 0; i < tamanho; ++i) {
    ctx.Bloco[ctx.BytesNoBloco++] = dados[i];
    std::uint32_t before = ctx.TamanhoBaixo;
    ctx.TamanhoBaixo += 8;
    if (ctx.TamanhoBaixo < before) ++ctx.TamanhoAlto;
    if (ctx.BytesNoBloco == 64) Sha1Bloco(ctx);
  }
}

void Sha1Finaliza(TSha1Contexto& ctx, TSha1Digest& digest) {
  std::uint32_t low = ctx.TamanhoBaixo, high = ctx.TamanhoAlto;
  ctx.Bloco[ctx.BytesNoBloco++] = 0x80;
  if (ctx.BytesNoBloco > 56) {
    while (ctx.BytesNoBloco < 64) ctx.Bloco[ctx.BytesNoBloco++] = 0;
    Sha1Bloco(ctx);
  }
  while (ctx.BytesNoBloco < 56) ctx.Bloco[ctx.BytesNoBloco++] = 0;
  for (int i = 0; i < 4; ++i) {
    ctx.Bloco[56 + i] = static_cast<std::uint8_t>(high >> (24 - 8 * i));
    ctx.Bloco[60 + i] = static_cast<std::uint8_t>(low >> (24 - 8 * i));
  }
  Sha1Bloco(ctx);
  for (int i = 0; i < 20; ++i)
    digest[static_cast<size_t>(i)] =
        static_cast<std::uint8_t>(ctx.Estado[i / 4] >> (24 - 8 * (i % 4)));
  ctx = TSha1Contexto{};
}

TSha1Digest Sha1Texto(const std::string& texto) {
  std::string bytes = rtl::Utf8ToCp1252(texto);
  TSha1Contexto ctx;
  Sha1Inicia(ctx);
  Sha1Atualiza(ctx, reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
  TSha1Digest d{};
  Sha1Finaliza(ctx, d);
  return d;
}

std::string Sha1Hex(const TSha1Digest& digest) {
  static const char kHex[] = "0123456789abcdef";
  std::string out;
  for (auto b : digest) {
    out += kHex[b >> 4];
    out += kHex[b & 15];
  }
  return out;
}

// ---- Base64 ----
namespace {
// The module's own order; whoever decodes it uses this same table.
const char kAlfabetoProprio[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz+/";
}  // namespace

std::string Base64Proprio(const std::string& texto) {
  std::string out;
  std::uint32_t acc = 0;
  int bits = 0;
  for (char16_t c : Utf8ToUtf16(texto)) {
    acc = (acc << 8) | (c & 0xFF);
    bits += 8;
    while (bits >= 6) {
      bits -= 6;
      out += kAlfabetoProprio[(acc >> bits) & 63];
    }
  }
  if (bits > 0) out += kAlfabetoProprio[(acc << (6 - bits)) & 63];
  return out;
}

std::string CodificaBase64(const std::string& texto) {
  const std::string codificado = net::Base64Encode(texto);
  std::string out;
  for (size_t i = 0; i < codificado.size(); i += 76) {
    if (i > 0) out += "\r\n";
    out += codificado.substr(i, 76);
  }
  return out;
}

rtl::Variant Nvl(const rtl::Variant& valor, const rtl::Variant& padrao) {
  return valor.IsNull() ? padrao : valor;
}

rtl::Variant IIf(bool condicao, const rtl::Variant& verdadeiro, const rtl::Variant& falso) {
  return condicao ? verdadeiro : falso;
}

// ---- check digits ----

namespace {

[[noreturn]] __attribute__((noinline)) void NaoEhDigito(char c) {
  throw rtl::EConvertError("'" + std::string(1, c) + "' is not a valid integer value");
}

inline int Digito(char c) {
  if (c < '0' || c > '9') NaoEhDigito(c);
  return c - '0';
}

std::string TextoDoDigito(int d) {
  return d < 10 ? std::string(1, static_cast<char>('0' + d)) : std::to_string(d);
}

// Sum of the digits of each product, weights 2,1,2,... from the right.
int SomaModulo10(const char* p, size_t n) {
  int soma = 0;
  int peso = 2;
  for (size_t i = n; i-- > 0;) {
    int produto = Digito(p[i]) * peso;
    soma += produto / 10 + produto % 10;
    peso = 3 - peso;
  }
  return soma;
}

int DigitoDaSomaModulo10(int soma) {
  int r = soma % 10;
  return r == 0 ? 0 : 10 - r;
}

}  // namespace

std::string Modulo11(const std::string& digitos, int pesoMaximo, bool resto) {
  int soma = 0;
  int peso = 2;
  for (size_t i = digitos.size(); i-- > 0;) {
    soma += Digito(digitos[i]) * peso;
    peso = peso >= pesoMaximo ? 2 : peso + 1;
  }
  int r = soma % 11;
  if (resto) return TextoDoDigito(r);
  int d = 11 - r;
  return TextoDoDigito(d > 9 ? 0 : d);
}

int DigitoModulo(const std::string& digitos, int modulo) {
  int soma = 0;
  int peso = 2;
  if (modulo == 10) {
    for (size_t i = digitos.size(); i-- > 0;) {
      unsigned d = static_cast<unsigned char>(digitos[i]) - '0';
      if (d > 9) continue;
      int produto = static_cast<int>(d) * peso;
      soma += produto / 10 + produto % 10;
      peso = 3 - peso;
    }
    return DigitoDaSomaModulo10(soma < 1 ? 0 : soma);
  }
  if (modulo == 11) {
    for (size_t i = digitos.size(); i-- > 0;) {
      unsigned d = static_cast<unsigned char>(digitos[i]) - '0';
      if (d > 9) continue;
      soma += static_cast<int>(d) * peso;
      peso = peso == 9 ? 2 : peso + 1;
    }
    int r = (soma < 1 ? 0 : soma) % 11;
    return r <= 1 ? 0 : 11 - r;
  }
  return 0;
}

std::string DigitoAgenciaConta(const std::string& numero) {
  static const int kPesos[7] = {2, 7, 6, 5, 4, 3, 2};
  std::string n = numero.size() < 7 ? std::string(7 - numero.size(), '0') + numero : numero;
  if (n.size() > 7)
    throw rtl::EConvertError("'" + numero + "' has more than 7 digits for a branch or account");
  int soma = 0;
  for (int i = 0; i < 7; ++i) soma += Digito(n[static_cast<size_t>(i)]) * kPesos[i];
  int r = soma % 11;
  return std::to_string(r <= 1 ? 0 : 11 - r);
}

bool ValidaCodigoBarras(const std::string& codigo) {
  if (codigo.size() != 44) return false;
  int soma = 0;
  int peso = 2;
  for (size_t i = 44; i-- > 0;) {
    if (i == 4) continue;
    soma += Digito(codigo[i]) * peso;
    peso = peso == 9 ? 2 : peso + 1;
  }
  int r = soma % 11;
  int esperado = (r <= 1 || r == 10) ? 1 : 11 - r;
  return Digito(codigo[4]) == esperado;
}

bool ValidaLinhaDigitavel(const std::string& linha) {
  if (linha.size() != 47) return false;
  struct Campo {
    size_t inicio, tamanho, digito;
  };
  static const Campo kCampos[3] = {{0, 9, 9}, {10, 10, 20}, {21, 10, 31}};
  for (const Campo& c : kCampos) {
    int esperado = DigitoDaSomaModulo10(SomaModulo10(linha.data() + c.inicio, c.tamanho));
    if (Digito(linha[c.digito]) != esperado) return false;
  }
  return true;
}
