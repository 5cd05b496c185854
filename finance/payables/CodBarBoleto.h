#pragma once
// Bank-slip entry on the modality window's slip pages: which controls each paying bank's page
// has, the check of a typed or scanned barcode or typeable line, the Santander conversion of a
// line into its barcode, and the cut of the entry into the record's columns by the barcode
// type's field rows.
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "finance/payables/RegrasModalidade.h"

namespace modalidade_pagar {

// One slip page: its paying bank (237 twice, by layout) and the names of its controls.
struct TPaginaBoleto {
  int banco;
  int leiaute;
  const char* codBar;        // the plain barcode edit
  const char* grupo;         // " Tipo Lay-Out ": 0 barcode, 1 typeable line
  const char* codigos;       // the entry forms whose entry is checked
  bool codigoContido;        // the form is looked for as a part of `codigos`
  const char* tipo;          // the barcode type edit
  const char* rotuloTipo;    // the type's description
  const char* pesquisaTipo;  // the type's search button
  const char* bancoForn;     // the payee-bank edit
  // Banrisul, Safra, Sofisa and SICOOB: the payee bank before the entry, the text kept on show,
  // a failed type look-up reported.
  bool exigeBancoForn;
};
std::span<const TPaginaBoleto> PaginasBoleto();
// The page of a paying bank; nullptr for a bank without slip controls.
const TPaginaBoleto* PaginaBoletoDoBanco(int banco, const std::string& leiautePagfor);
// Whether the entry of this form is checked on leaving the edit.
bool ModalidadeChecada(const TPaginaBoleto& pagina, const std::string& modalidade);

enum TTipoEntrada { teCodigoBarra = 0, teLinhaDigitavel = 1 };

// The entry as left: exactly 44 (barcode) or 47 (line) digits with their check digits right, or,
// for a utility bill or tax (first digit 8), 44 or 48 digits by the collection layout's moduli;
// nullopt when it passes.
std::optional<TRecusa> ChecaEntradaBoleto(TTipoEntrada tipo, const std::string& texto);

// The 44-digit barcode of a slip's 47-digit typeable line (or of a bill's 48-digit one); a
// malformed line or wrong check digits come back as the line's refusal.
std::variant<std::string, TRecusa> LinhaDigitavelParaCodBarra(const std::string& linha);

// A field row of a barcode type, in its order.
struct TCampoBoleto {
  std::string nome;  // the record's column
  std::string descricao;
  int posicao = 0;   // 1-based
  int tamanho = 0;
};
// What the rows ask of the text: the last position they read.
int PosicaoMaxima(const std::vector<TCampoBoleto>& campos);
// Each column named by the rows with its pieces joined in row order, as text.
struct TCorte {
  std::vector<std::pair<std::string, std::string>> colunas;
};
// Cuts the text; an entry shorter than the rows' last position is refused with both numbers.
std::variant<TCorte, TRecusa> CortaCodBar(const std::vector<TCampoBoleto>& campos,
                                          const std::string& texto);
// "VALOR_DOCUMENTO" holds its piece in cents; nullopt when the digits are no amount.
std::optional<double> ValorEmCentavos(const std::string& digitos);

}  // namespace modalidade_pagar
