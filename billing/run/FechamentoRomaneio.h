#pragma once
// What the load closing of the billing window asks the database, and the
// check of a bank account's range of bank numbers ("nosso número") that the
// slip window runs before a slip takes its next number.
#include <optional>
#include <string>

#include "platform/rtl/Variant.h"

// A slaughter transfer order names the load: it was closed by that process.
bool OrdemTransferenciaAbate(const rtl::Variant& romaneio);
// Some order of the load (its own orders) charges freight to the client.
bool CobraFreteCliente(const rtl::Variant& romaneio);
// Some item of the load's own orders read by the loading reader is not closed in the expedition.
bool ItensLeitorPendentes(const rtl::Variant& romaneio);
// Some item of the orders of the load or of its transshipment children has weight, expedited
// quantity or quantity to bill.
bool RomaneioComQuantidades(const rtl::Variant& romaneio);

// The bank and account row of the range check.
struct TFaixaNossoNumero {
  std::string TipoNumeracao;  // 'B' per bank, 'C' per current account
  double NumeroBoleto = 0;    // the last number used
  std::string NomeBanco;
  std::string NomeConta;  // "number-digit(name)"
  std::optional<double> NossoNumeroFim;
  std::string TextoNossoNumeroFim;  // the end as the field shows it
  int FlagMensagem = 0;
  double QuantidadeRestaMsg = 0;
};

struct TDecisaoFaixa {
  bool Acabou = false;   // no number left to hand out
  std::string Mensagem;  // empty: nothing to tell
};

// Reads the row; nothing when the bank and account are not found.
std::optional<TFaixaNossoNumero> LeFaixaNossoNumero(const rtl::Variant& codigoBanco,
                                                    const rtl::Variant& seqContaCorrente);
// Used up (the next number is past the end), running out (the warning zone) or fine.
TDecisaoFaixa DecideFaixaNossoNumero(const TFaixaNossoNumero& faixa);

// The whole check: reads, decides and shows its message in TF_MensagemNossoNumero. Never
// raises; a failure leaves the answer decided so far (no unless the range was used up).
bool AcabouFaixaNN(const rtl::Variant& CodigoBanco, const rtl::Variant& SeqContaCorrente);
