#pragma once
// The global routine library's database side: look-ups and configuration
// values, temporary key lists, the audit log, user preferences and the fiscal
// and financial rules that ask the database. Every routine runs on the shared
// session (Database1()) with a query of its own, created and freed in the
// call. Kept are only whether a key column holds text (per connection, asked
// again after the connection's DDL) and, inside a TConfiguracaoDaOperacao, the
// configuration row. Database errors propagate unless stated otherwise.
//
// Names of tables, columns and sequences passed in come from the calling
// code; they are still checked as plain identifiers before they are written
// into a statement, and every value is bound.
#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "frame/routines/Mensagens.h"
#include "platform/data/DBTables.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Variant.h"

namespace vcl {
class TWinControl;
}
class TLeiturasNota;

// ------------------------------------------------ look-ups and configuration

std::string UsuarioAtual();
std::int64_t CodigoUsuarioAtual();
// The session's current company (null when the host has set none).
rtl::Variant EmpresaAtual();
// "<Todas>" for a code of 0 or less; else the legal name in capitals, empty
// when the company does not exist.
std::string NomeEmpresa(std::int64_t codigoEmpresa);
std::string RamoAtividadeEmpresa(std::int64_t codigoEmpresa);
// The current company's logo as stored (the picture's bytes, for the window
// layer to load); nothing when there is no row, no picture or any failure.
std::optional<rtl::Bytes> LogotipoEmpresa();
std::string NomeInstalacao();
rtl::TDateTime DataServidor();
// The column of the configuration row; null when the table has no row. A
// column the table lacks fails with the database's error.
rtl::Variant LeConfiguracao(const std::string& coluna);
// The same on a session given: inside a TConfiguracaoDaOperacao on that session, the row read
// once.
rtl::Variant LeConfiguracao(data::TDatabase& db, const std::string& coluna);
// While one lives (nested ones belong to the outermost), LeConfiguracao reads the
// configuration row of Database1()'s session once and answers from it: for a unit of work (a
// booking, a note's closing) that changes no setting itself. A setting another clerk changes
// meanwhile is seen by the next unit; what guards money or numbering is not read through it
// but checked again in its own statement.
class TConfiguracaoDaOperacao {
 public:
  TConfiguracaoDaOperacao();
  ~TConfiguracaoDaOperacao();
  TConfiguracaoDaOperacao(const TConfiguracaoDaOperacao&) = delete;
  TConfiguracaoDaOperacao& operator=(const TConfiguracaoDaOperacao&) = delete;
};
// First column of the row of Tabela whose Chave equals Valor (and Extra, a
// condition written by the calling code, when not empty); null when none.
// A number or date key compared with a text column is its text in the
// module's format: 1.5 finds '1,5'.
rtl::Variant BuscaValor(const std::string& tabela, const std::string& coluna,
                        const std::string& chave, const rtl::Variant& valor,
                        const std::string& extra = "");
// The same for a comma-separated column list, the key bound as it is: one
// param per column, named and typed like it, holding its value as text (empty
// for null), in column order; nullptr when there is no row.
std::unique_ptr<data::TParams> BuscaValores(const std::string& tabela, const std::string& colunas,
                                            const std::string& chave, const rtl::Variant& valor,
                                            const std::string& extra = "");
// The days back that the issue date of a new miscellaneous title, receivable or payable, may lie
// ("p$dias_emissao_titulo_avulso" of the installation); 0 when unset.
int DiasEmissaoTituloAvulso();
// Next value of a sequence (name trimmed); any failure raises
// "Sequence <name> não existe!".
std::int64_t ProximoSequencial(const std::string& sequencia);
// An open query on the shared session; the caller owns it.
std::unique_ptr<data::TQuery> AbreQuery(const std::string& sql);
// The entity's active flag; 0 when there is no such entity.
std::int64_t EntidadeAtiva(std::int64_t idEntidade);
// Friendly text of a package message; the message itself when the package
// has none.
std::string MensagemErroPacote(const std::string& mensagem);
// An API (name matched as a part, ignoring case) with a URL and the resource
// (matched whole, ignoring case).
bool RecursoIntegracaoHabilitado(const std::string& api, const std::string& recurso);
// The host's "*BDE*" session rows as name=value lines (marker removed), in
// n_value order; the rows are deleted (not committed: the host settles it).
std::string ParametrosSessaoBanco();

// ------------------------------------------------------- temporary key lists

void LimpaClausulaIn(std::int64_t chave);
// Inserts one member under the key in the column of its type: numbers in
// NUMERO, dates in DATA, texts in CARACTER. Null and bytes raise
// "Tipo de dado inválido!" and insert nothing.
void InsereClausulaIn(std::int64_t chave, const rtl::Variant& valor);
// A boolean is no list member (a plain `true` would otherwise pass as 1).
template <class T>
requires std::same_as<T, bool>
void InsereClausulaIn(std::int64_t /*chave*/, T /*valor*/) {
  throw rtl::Exception("Tipo de dado inválido!");
}

// ----------------------------------------------------------------- audit log

// The module-wide audit switch: off when the library loads, turned on by the
// creation of any list window and never off again (tests turn it off).
void SetLogAuditoriaLigado(bool ligado);
bool LogAuditoriaLigado();

// Writes one row of ZELTA.LOG_ZELTA when ativa_log_auditoria is 0, the session
// user is not ZELTA and the switch is on. The row goes through a connection
// of its own that commits it at once, so the caller's pending work is neither
// committed nor lost with it; a failure to write it goes to RegistraFalha.
// Failures reading the configuration or the user propagate. log is left as it was.
void GravaLogAuditoria(std::string& log, const std::string& acao, const std::string& janela);

// ---------------------------------------------------------- user preferences

// The ticked state of every check box under caixa (a window's group box of
// status filters), nested ones included, saved for the session user and window
// (no commit). Stored as an initialisation file: one [name] section per box
// with Checked=True/False, CR LF lines, 8-bit code page.
void GravaPreferenciaUsuario(const std::string& janela, const vcl::TWinControl* caixa);
// Restores the saved states into the check boxes under caixa; a box without a
// saved state, or whose saved value is not a boolean, keeps its own.
void LePreferenciaUsuario(const std::string& janela, vcl::TWinControl* caixa);

// ------------------------------------------- fiscal and financial routines

// Formats the digits of texto as ##.###.###/####-## (###.###.###-## for CPF),
// zero-filled on the left; texto is replaced by the result. A text without
// any digit raises rtl::EConvertError.
std::string FormataCNPJ(std::string& texto);
std::string FormataCPF(std::string& texto);
// The database's check of a CNPJ or CPF; the placeholder 99.999.999/9999-99 is never valid.
bool CNPJValido(const std::string& cnpj);
// The problems between an access key and the invoice's typed data, one per
// line; empty when none. Only the check digit is verified when cnpj is empty.
std::string ValidaChaveAcesso(const std::string& chave, int estado, const std::string& cnpj,
                              rtl::TDateTime data, int modelo, int serie, std::int64_t numero,
                              const std::string& segundoDocumento);

// What a rule decided and, when the user must be told, what.
struct TDecisao {
  bool Permitido = true;
  std::vector<TMensagem> Mensagens;
};

// Slip printing is homologated for the collection kind and current account.
TDecisao VerificaBoletoHomologado(const std::string& conta, bool avisa, std::int64_t especie,
                                  std::int64_t contaCorrente);
TDecisao VerificaBoletoTitulo(std::int64_t titulo);
TDecisao VerificaCategoriaAtiva(std::int64_t categoria);
TDecisao VerificaPermissaoCTe();

// The same rules, showing their messages through MostraMensagem.
bool BoletoHomologado(const std::string& conta, bool avisa, std::int64_t especie,
                      std::int64_t contaCorrente);
bool PermiteBoletoTitulo(std::int64_t titulo);
// Asks PermiteBoletoTitulo for the first title of each collection kind and
// account of the invoice; yes only when every one answered yes.
bool PermiteBoletosNota(std::int64_t notaSaida);
bool CategoriaAtiva(std::int64_t categoria);
// Shows the warning and aborts silently when the user may not issue CT-e.
void ValidaPermissaoCTe();

// The problems of using a weighing for a load, one per line; empty when none.
std::string ValidaPesagemRomaneio(std::int64_t pesagem, std::int64_t romaneio);
std::int64_t LiberacaoVencimentoPagar(const std::string& numeroTitulo,
                                      const std::string& usuarioLiberado,
                                      std::int64_t codigoEmpresa, std::int64_t codigoFornecedor,
                                      rtl::TDateTime dataVencimento);
std::string FormataNumeroTituloReceber(const std::string& numeroTitulo,
                                       const std::string& separador, const std::string& formato,
                                       std::int64_t codigoEmpresa, std::int64_t parcela);
// tiposNatureza: quoted kinds written by the calling code, e.g. "'DE','FE'".
// The code for operations without tax when valorImposto is 0; null when the
// nature is not among those kinds.
rtl::Variant OperacaoSTDief(const std::string& tiposNatureza, double valorImposto,
                            std::int64_t codigoNatureza);
// Currency amount (4 decimals) to a whole number: halves up; negative
// amounts toward zero.
std::int32_t ArredondaMoeda(double valor);

// ------------------------------------------------ ICMS of an inbound item

// Arguments of CalculaICMSItemEntrada; the flags are 1 or 0 as the windows keep them.
struct TICMSItemEntrada {
  // in/out
  double Aliquota = 0;  // percent; 0 for an untaxed item
  double Reducao = 0;   // base reduction, percent; 0 for an untaxed item
  double Base = 0;      // recomputed when 0 or when AtualizaBase is 1
  // out
  double Valor = 0;
  double DespesasItem = 0;      // the item's share of the note's expenses
  double DescontoNotaItem = 0;  // the item's share of the note's discount
  // in
  double DescontosNota = 0;    // the note's total discount
  double ValorMercadoria = 0;  // after the item's own discount
  double TotalNota = 0;        // products plus services of the note
  double DespesasNota = 0;     // the note's accessory expenses
  double Frete = 0;            // the item's freight
  double IPI = 0;              // the item's IPI when it enters the base, else 0
  int TipoTributacao = 0;      // 1 = taxed
  int Rateia = 0;              // 1 = give the apportionment remainder
  int AtualizaBase = 0;        // 1 = recompute a filled base
  int CalculaValor = 0;        // 1 = compute the value
  std::int64_t SequencialNotaEntrada = 0;
  std::int64_t SequencialItemEntrada = 0;
  int IgnoraDesconto = 0;           // non-zero: the note's discount does not lower the base
  int ValorSobreBaseInformada = 0;  // 1 = untaxed, but the value on the given base
  double Diferimento = 0;           // deferred ICMS, percent
  double DescontoItem = 0;          // the item's own discount
  int ModalidadeBase = 0;           // 1 = list price ("pauta")
  double ValorPauta = 0;            // list-price value of the item, or 0
  // Item save and recalculation speed: the pass over the note's items, if any, that reads the
  // other items' shares and the company's country once.
  TLeiturasNota* Leituras = nullptr;
};

void CalculaICMSItemEntrada(TICMSItemEntrada& item);
// Tests watch what the inbound item's callers pass to the routine here (empty otherwise).
extern std::function<void(const TICMSItemEntrada&)> ObservaCalculaICMSItemEntrada;
// Gives the remainder of the note's discount and expenses to the note's
// item of highest value, so that the shares add up to the note's totals.
void AjustaRateioItemEntrada(double& descontoNotaItem, double& despesasItem, double valorBruto,
                             double descontosNota, double despesasNota, std::int64_t itemEntrada,
                             std::int64_t notaEntrada, TLeiturasNota* leituras = nullptr);
