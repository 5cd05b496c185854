#pragma once
// Building blocks shared by the bank rule sets: fixed-width fields, messages,
// the file text of remittance and return records, and the rules that several
// banks have in common.
#include <functional>
#include <initializer_list>
#include <string>

#include "finance/slipengine/BltCobranca.h"
#include "platform/rtl/DateTime.h"

// FormatarCampo zero-filled on the left (cut to the rightmost n).
inline std::string CampoZeros(const std::string& texto, int n) {
  return FormatarCampo(texto, n, false, '0');
}
// Blank-filled on the left (cut to the rightmost n).
inline std::string CampoEspacos(const std::string& texto, int n) {
  return FormatarCampo(texto, n, false, ' ');
}
// Filled on the right (cut to the first n).
inline std::string CampoDireita(const std::string& texto, int n, char preenchimento = ' ') {
  return FormatarCampo(texto, n, true, preenchimento);
}
std::string Aparado(const std::string& texto);  // without surrounding blanks and controls
bool EmBranco(const std::string& texto);
std::string Prefixo(const std::string& texto, size_t n);  // the first n characters
// n characters from the 1-based position `inicio`, fewer near the end.
std::string Copia(const std::string& texto, size_t inicio, size_t n);

// Each "%s" or "%d" in turn replaced by the next argument.
std::string FormatarMensagem(const std::string& modelo, std::initializer_list<std::string> args);

// Registration kind as written in remittance files.
std::string InscricaoCnab400(TTipoInscricao tipo);  // 01 / 02 / 03
TTipoInscricao LerInscricaoCnab400(const std::string& codigo);

// Amount in cents, zero-filled to `largura`.
std::string ValorEmCentavos(double valor, int largura);
// A field of cents read back as an amount; a field that is not a number
// (blank, or blanks after the digits) raises the conversion error.
double LerValorCentavos(const std::string& campo);
long long LerInteiro(const std::string& campo);  // throws rtl::EConvertError
// "#,##0.00" with decimal comma.
std::string FormatarValor(double valor);

std::string DataDDMMAA(rtl::TDateTime data);
std::string DataDDMMAAAA(rtl::TDateTime data);
std::string HoraHHMMSS(rtl::TDateTime data);
rtl::TDateTime LerDataDDMMAA(const std::string& campo);  // yy > 69 is 19yy; blank or zeros is 0
rtl::TDateTime LerDataDDMMAAAA(const std::string& campo);
std::string DataTexto(rtl::TDateTime data);  // dd/mm/yyyy[ hh:nn:ss]

// Characters first..last (1-based, inclusive) of a record, blank-padded when short.
std::string Posicoes(const std::string& linha, size_t primeira, size_t ultima);
// Record bytes are in the desktops' 8-bit code page; titles hold UTF-8.
std::string TextoDoArquivo(const std::string& bytes);
std::string TextoParaArquivo(const std::string& texto);

// The payer's address of a CNAB 400 remittance detail, positions 275 to 351.
std::string EnderecoSacadoRemessa400(const TBltTitulo& t);
// What every CNAB 400 return detail carries at the same places: payee
// registration, agency, the payee's number, the amounts and the payer's name.
void LerDetalheRetorno400(TBltTitulo& t, const std::string& linha);
// Reads a checked CNAB 400 return: the header's payee name, date and file
// number (5 characters from `inicioNumeroArquivo`), and one title per detail
// line ("1") between header and trailer. The working title carries what a
// detail does not set over to the next; `lerDetalhe` reads the bank's own fields.
void LerRetorno400(TBltCobranca& ACobranca, const rtl::TStringList& Retorno,
                   size_t inicioNumeroArquivo,
                   const std::function<void(TBltTitulo&, const std::string&)>& lerDetalhe);

// Remainder of the weights 2..7; 0 gives "0", 1 gives "P", else 11 - r.
std::string DigitoModulo11P(const std::string& digitos);

// Banks 212, 224, 246, 604, 643 and 707: agency, wallet, agreement and nosso número.
class TBltRegrasAgenciaCarteira : public TBltRegrasBanco {
 public:
  std::string CalcularDigitoNossoNumero(const TBltTitulo& ATitulo) const override;
  std::string GetCampoLivreCodigoBarra(const TBltTitulo& ATitulo) const override;
};

// Banks 329 and 457: wallet and eleven-digit nosso número.
class TBltRegrasCarteiraOnzeDigitos : public TBltRegrasBanco {
 public:
  std::string CalcularDigitoNossoNumero(const TBltTitulo& ATitulo) const override;
  std::string GetCampoLivreCodigoBarra(const TBltTitulo& ATitulo) const override;
};

// Width of the printed payee code of banks 094, 329 and 457: 7, or all of it when longer.
int LarguraCodigoCedente(const TBltTitulo& ATitulo);
