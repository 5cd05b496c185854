#pragma once
// What one title's slip says, from the current row of a title query and the parameter rows
// read for it: the engine's title (payee, payer, values, wallet), its instruction lines with
// the bank's observation and its placeholders, and the bank-slip component's account and
// document. The slip window and the billed invoices' slip dialog both fill their slips here;
// the few ways their rules differ are the TRegrasBoleto they pass.
#include <functional>
#include <memory>
#include <string>

#include "finance/slipengine/BltCobranca.h"
#include "platform/data/DBTables.h"
#include "platform/rtl/ComObj.h"
#include "platform/rtl/Variant.h"

// Fields of a row read as the slip rules read them: null as empty, 0 or day 0.
namespace campo {
std::string Texto(const data::TDataSet& q, const char* nome);
double Numero(const data::TDataSet& q, const char* nome);
long long Inteiro(const data::TDataSet& q, const char* nome);
rtl::TDateTime Data(const data::TDataSet& q, const char* nome);
}  // namespace campo

struct TRegrasBoleto {
  // Payee rules of banks 033, 104, 224, 246, 604, 643 and 707, the account's own nosso-número
  // rule, responsibility, agency post and payer's-receipt line; the document number made a
  // file name (the slip is stored under it).
  bool CedenteEstendido;
  // The daily interest of a percentage rule rounded to cents (else kept to four places).
  bool MoraEmCentavos;
  // The observation is read at the title's default account and at any correspondent bank;
  // otherwise at the account whose range is checked, and the engine's only at "320".
  bool ObservacaoNaContaDoTitulo;
  // Placeholders beyond invoice, order, client, agent, reduction and fine; the account's
  // standard-texts switch; the two lines of a slip due on the base date.
  bool MarcadoresEstendidos;
  // A reduction the observation already tells is not given again as the slip's discount.
  bool AbatimentoDaObservacaoNaoRepete;
  // The guarantor's document is the account's (else the company's).
  bool AvalistaDaConta;
  // A person payer's CPF goes as read (else through NumeroQuinzeDigitos, as a CNPJ).
  bool CpfComoLido;
  // Under METODO_E the protest line follows the payment-order line and is left out when the
  // observation tells the protest; bank 001 gets no fine line.
  bool ProtestoAposOrdem;
};

// The slip window's rules and those of the billed invoices' laser print.
extern const TRegrasBoleto kRegrasEmissaoBoleto;
extern const TRegrasBoleto kRegrasImpressaoLaser;

// The rows and values a title's slip is made of. Titulo is on the title's row; Agencia,
// Cedente, Parametros and ParametrosFinanceiro are open for it (the last two may be empty).
struct TFonteBoleto {
  const data::TDataSet* Titulo = nullptr;
  data::TQuery* Agencia = nullptr;
  const data::TDataSet* Cedente = nullptr;
  const data::TDataSet* Parametros = nullptr;
  const data::TDataSet* ParametrosFinanceiro = nullptr;
  data::TQuery* ObservacaoBanco = nullptr;  // :BANCO, :SEQUENCIAL_CONTA_CORRENTE
  rtl::Variant CodigoBanco, BancoCorrespondente;
  rtl::Variant SequencialConta;  // the account whose range is checked
  std::string NossoNumero;
  std::string MetodoFaturamento, CalculoMora, CalculoMulta;
};

class TConteudoBoleto {
 public:
  TConteudoBoleto(const TFonteBoleto& fonte, const TRegrasBoleto& regras) : f_(fonte), r_(regras) {}

  // The engine's title, from a title reset to its design values by the caller.
  void PreencheTitulo(TBltTitulo& t, int OpcaoValor);
  // Observation, lines by billing method, species, payer, discount, guarantor, receipt.
  void Instrucoes(TBltTitulo& t, int OpcaoValor);
  // The observation with its placeholders replaced; a failing look-up leaves its placeholder.
  std::string SubstituiVariaveis(const std::string& observacao, int OpcaoValor, int gerarObsPadrao);
  // Opens the agency row of the title's default and correspondent accounts.
  void AbreAgencia();

  // The bank-slip component: a new object, its account, the one document, printed. A stop
  // ("É necessário informar o caminho das imagens nos Parâmetros Financeiro! ", "Nosso Número
  // em branco ou Inválido (...)") goes to para, which must not return.
  void ImprimeCobreBemX(const std::function<void(const std::string&)>& para);
  void ConfiguraContaCobreBemX(const std::function<void(const std::string&)>& para);
  void IncluiDocumentoCobreBemX(const std::function<void(const std::string&)>& para);

  // ---- what the steps leave for the caller
  int ObservacaoValorAbatimento = 0;  // the observation holds "<valor abatimento>"
  int ObservacaoDiasProtesto = 0;     // the observation holds "<dias protesto>"
  std::string ObservacaoBoleto;       // the observation as read
  std::string ObservacaoTitulo;       // after its placeholders; empty without one
  std::string PostoAgencia, DadosAgenciaBoleto;
  std::string CaminhoExe;
  std::shared_ptr<rtl::TObjetoAutomacao> CobreBemX;

 private:
  const TFonteBoleto& f_;
  const TRegrasBoleto& r_;
};
