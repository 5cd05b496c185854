#pragma once
// What the booking of an XML import writes after its items, without the window: the cattle
// orders and return bulletins of the note, the purchase orders the memo names, the payables
// numbered by due date, the transfer orders' boxes, and the recipient's confirmation of an
// NF-e to the tax authority. Every value reaches the database bound.
#include <string>
#include <vector>

#include "platform/rtl/DateTime.h"

namespace importacaoxml {

// ------------------------------------------------------------------ links

void GravaOrdemCompraAnimais(double nota, double ordem);

// The bulletin takes the note (and, when the category prints no return note, is marked as
// entered), unless it sends the order out again (OPERACAO 'R'): that one is left as it is.
void VinculaBoletim(double nota, double boletim, bool marcaNotaEntrada);
// The link undone under the same conditions.
void DesfazVinculoBoletim(double boletim, bool marcaNotaEntrada);
// The return's financial rule becomes a refund.
void MarcaReembolsoDevolucao(double nota);

// An order the memo names ("year/number").
struct OrdemDoMemo {
  double sequencial = 0;
  double ano = 0;
  double numero = 0;
};
// The orders of the memo's lines, each once, in the memo's order; a line that names no order
// gives nothing.
std::vector<OrdemDoMemo> OrdensDoMemo(const std::vector<std::string>& linhas);
// The delivery of the order by the note; the order's received quantities follow it when the
// entry date is before the configured start of the closing's own settlement (or none is set).
void RegistraOrdemEntregue(double nota, const OrdemDoMemo& ordem, rtl::TDateTime dataEntrada);

// ------------------------------------------------------------------ payables

// A row of the payables grid.
struct TituloImportacao {
  double fornecedor = 0;
  rtl::TDateTime vencimento;
  double valor = 0;
  bool aprovado = false;
  bool adiantamento = false;
  double sequencialTitulo = 0;  // the advance's title
};
// The rows in due-date order (the grid's order among equal dates), each with its position
// from 1: an advance keeps its place in the numbering.
struct PosicaoTitulo {
  TituloImportacao titulo;
  int posicao = 0;
};
std::vector<PosicaoTitulo> OrdenaPorVencimento(const std::vector<TituloImportacao>& linhas);

// The collection company of the connection's user for the company; the company itself when
// none is set.
double EmpresaCobranca(double empresa);
// The older windows' payables: the user's collection company for the company, else the
// company's own setting for payables, else the company itself.
double EmpresaCobrancaTitulosPagar(double empresa);

// The note the payables belong to.
struct NotaTitulos {
  double nota = 0;
  std::string nNF;         // the prefix of the refusals
  std::string NumeroNota;  // the titles' number before "-" and the position
  double empresa = 0;
  double empresaLocal = 0;  // the titles' local company; 0: the user's collection company
  double totalNota = 0;
  rtl::TDateTime dataEntrada;
};
// Every row, in due-date order: its supplier must be active; an advance takes the note (and
// the note's paid sum is checked against its total), any other row becomes a new title; each
// gets its cost from the note's distribution and, when approved, its approval. Raises the
// refusal's text.
void GravaTitulosPagar(const NotaTitulos& nota, const std::vector<TituloImportacao>& linhas);

// ------------------------------------------------------------------ the last writes

// The transfer orders of the note take its boxes.
void AtualizaCaixasTransferencia(double nota);
// A note worth something whose category takes payables, booked without any: closed, it could
// take none any more, so it is left open for the clerk to type them.
bool AguardaTitulosPagar(double nota);
inline constexpr const char* kTextoSemTitulosPagar =
    "A nota não possui títulos a pagar, pois o XML não traz duplicatas. Informe os títulos na "
    "aba Financeiro e feche a nota.";

// ------------------------------------------------------------------ the recipient's confirmation

// A confirmation (event 1) is already recorded for the key.
bool ConfirmacaoRegistrada(const std::string& chave);
// The event's date-time as the authority reads it: "yyyy-mm-ddThh:nn:ss".
std::string DataHoraEvento(rtl::TDateTime momento);

struct TConfirmacao {
  std::string situacao;   // "135": registered
  std::string descricao;  // the authority's reason
  std::string resposta;   // the answer as it came
};
// The confirmation of the operation signed and sent by the company's kit; what it answered.
TConfirmacao EnviaConfirmacao(int empresa, const std::string& chave, const std::string& cnpj);
// The registered confirmation kept in the history, with the authority's answer.
void RegistraConfirmacao(const std::string& chave, const std::string& resposta);
std::string TextoConfirmacaoRecusada(const std::string& chave, const std::string& motivo);

}  // namespace importacaoxml
