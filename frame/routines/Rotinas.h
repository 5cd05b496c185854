#pragma once
// Pure routines on texts, numbers and dates shared by every window and
// printout. Texts are UTF-8; widths and positions count 16-bit code units,
// as the fixed-width layouts always did.
#include <array>
#include <cstdint>
#include <string>

#include "platform/rtl/DateTime.h"
#include "platform/rtl/StringList.h"
#include "platform/rtl/Variant.h"

// --- texts ---
std::string ApenasDigitos(const std::string& texto);
std::string RemoveEspacosEsquerda(const std::string& texto);
std::string RemoveEspacosDireita(const std::string& texto);
std::string RemoveEspacos(const std::string& texto);
std::string Replica(const std::string& caractere, int quantidade);
std::string ReplicaTexto(const std::string& texto, int quantidade);
std::string Espacos(int quantidade);
// The fill counts the untrimmed length, and the trimmed text is written:
// fixed-width layouts were laid out against that behaviour.
std::string PreencheEsquerda(const std::string& texto, int largura);
std::string PreencheDireita(const std::string& texto, int largura);
std::string ZerosEsquerda(const std::string& texto, int largura);
std::string TrocaCaractere(const std::string& texto, const std::string& antigo,
                           const std::string& novo);
std::string RemoveTrecho(const std::string& texto, int posicao, int quantidade);
std::string SubstituiTexto(const std::string& texto, const std::string& antigo,
                           const std::string& novo);
std::string TextoEmUmaLinha(const std::string& texto);
// Percent-encoding of form and query values: ASCII letters, digits and * @ . _ - $ ! ' ( )
// stay, a blank becomes "+", every other byte of the UTF-8 text "%" and two upper-case hex
// digits.
std::string CodificaURL(const std::string& texto);
rtl::TStringList SeparaTexto(const std::string& texto, const std::string& delimitadores);
std::string LimpaLeituraCheque(const std::string& texto);
std::string RemoveAcentos(const std::string& texto);
std::string RemoveAcentosTexto(const std::string& texto);
std::string NumeroQuinzeDigitos(const std::string& texto);
double TextoParaValor(const std::string& texto, double padrao);

// --- dates ---
std::string NomeMes(int mes);
std::string MesPorExtenso(int mes);
rtl::TDateTime PrimeiroDiaMes(rtl::TDateTime data);

struct TDataHora {
  std::uint16_t Ano, Mes, Dia, Hora, Minuto, Segundo, Milissegundo;
};
void DecodificaDataHora(rtl::TDateTime dataHora, TDataHora& partes);

// --- numbers ---
// Rounds the value's decimal form, halves to the even neighbour (the Brazilian
// rounding rule): 2.675 is the decimal 2.675 and gives 2.68, where rounding the
// binary product value * 10^n would see 267.49999... and give 2.67.
double Arredonda(int casas, double valor);

// --- check digits ---
// Every routine but DigitoModulo reads each character as a digit and throws
// rtl::EConvertError on anything else.

// Weights 2..pesoMaximo from the right, cycling. With `resto` the remainder of
// the sum mod 11 (0..10, so possibly two characters); otherwise 11 - r, or 0
// when r is 0 or 1.
std::string Modulo11(const std::string& digitos, int pesoMaximo, bool resto);
// Modulo 10 (weights 2,1 from the right, digits of each product added) or 11
// (weights 2..9). Characters that are not digits are skipped.
int DigitoModulo(const std::string& digitos, int modulo);
// Branch or account number of at most 7 digits, weights 2,7,6,5,4,3,2.
std::string DigitoAgenciaConta(const std::string& numero);
// 44-digit bank-slip barcode: true when the general check digit (5th) is right.
bool ValidaCodigoBarras(const std::string& codigo);
// 47-digit typeable line: true when the digits of its first three fields are right.
bool ValidaLinhaDigitavel(const std::string& linha);

// --- SHA-1 and Base64 ---
struct TSha1Contexto {
  std::uint32_t Estado[5];
  std::uint32_t TamanhoBaixo, TamanhoAlto;  // message length in bits
  std::uint8_t Bloco[64];
  std::uint32_t BytesNoBloco;
};
using TSha1Digest = std::array<std::uint8_t, 20>;

void Sha1Inicia(TSha1Contexto& ctx);
void Sha1Atualiza(TSha1Contexto& ctx, const std::uint8_t* dados, std::size_t tamanho);
void Sha1Finaliza(TSha1Contexto& ctx, TSha1Digest& digest);
void Sha1Bloco(TSha1Contexto& ctx);
// One byte per character in the desktops' 8-bit code page.
TSha1Digest Sha1Texto(const std::string& texto);
std::string Sha1Hex(const TSha1Digest& digest);

std::string Base64Proprio(const std::string& texto);
std::string CodificaBase64(const std::string& texto);

// --- variants ---
rtl::Variant Nvl(const rtl::Variant& valor, const rtl::Variant& padrao);
rtl::Variant IIf(bool condicao, const rtl::Variant& verdadeiro, const rtl::Variant& falso);
