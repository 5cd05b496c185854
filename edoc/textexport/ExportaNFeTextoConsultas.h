#pragma once
// The SQL of the NF-e text-layout export, per document kind: the selection summary, the
// invoices of key list 1, their items, titles, references and additional information. Every
// field column is text in the layout's format (a missing value mostly a single blank).
#include <string>

namespace nfetexto {

struct TConsultasTipo {
  std::string resumo;        // :SEQUENCIAL_NOTA -> SEQUENCIAL_NOTA, NOTA, SERIE, DESTINATARIO
  std::string notas;         // every invoice of key list 1, in the kind's order
  std::string itens;         // :SEQUENCIAL_NOTA -> one row per item
  std::string referencias;   // :SEQUENCIAL_NOTA -> referenced documents; empty when none
  bool titulos = false;      // record Y from the title query
  bool informacoes = false;  // extra text from the additional-information query
};

// The queries of a kind; nullptr for a kind the export does not know.
const TConsultasTipo* ConsultasTipo(const std::string& tpnf);

// :SEQUENCIAL_NOTA, :NFAT -> every title linked to the outbound invoice: NFAT, NDup, DVenc, VDup
// as text, VALOR_AJUSTADO and DESCONTO as numbers, and REPRESENTANTE_VALIDO (1 for the titles
// the layout lists).
extern const char* const kTitulos;
// :SEQUENCIAL_NOTA, :CODIGO_EMPRESA, :TPNF -> OBSERVACAO.
extern const char* const kInformacoes;
// Cattle purchases, :SEQUENCIAL_NOTA -> OBSERVACAO: the total of the producer notes with cattle
// on the note (no row when none), and each payment form of its settlement in date order.
extern const char* const kTotalNFP;
extern const char* const kNPR;

}  // namespace nfetexto
