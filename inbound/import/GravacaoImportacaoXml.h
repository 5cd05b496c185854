#pragma once
// What the booking of an import decides without the window: the header's derived values, the
// comparisons of its checks and the refusal of a key the company has already booked.
#include <optional>
#include <string>

#include "platform/data/DBTables.h"

#include "inbound/import/AberturaImportacaoXml.h"
#include "inbound/import/RegrasItemImportacaoXml.h"

namespace importacaoxml {

// One of the document's amounts as the reading kept it ("." decimals): empty or not a number
// is 0.
double ValorDecimal(const std::string& texto);
// The note's kind from the document's model: "NFe" (55), "CTe" (57), else "NF".
std::string EspecieNota(const std::string& especie);
// "C" for a CT-e, and for an NF-e whose modFrete is "0"; otherwise "F".
std::string TipoFreteNota(bool cte, const std::string& modFrete);
// The access key with every "NFe" taken out.
std::string ChaveSemPrefixo(const std::string& chave);
// Cents, halves to even: 1000.005 is 1000.00, 1000.015 is 1000.02.
double CentavosPar(double valor);
// The payables' sum against the note's total, both in cents.
bool TitulosConferem(double somaTitulos, const std::string& valorTotal);
// The distribution's message when its sum, in the default decimal text, differs from the
// items' sum; nothing when they agree.
std::optional<std::string> DivergenciaDistribuicao(const std::string& nNF,
                                                   const std::string& produto, double somaItens,
                                                   double somaDistribuicao);

// The window's state as the item rules read it (kept beside the grid's handlers).
ContextoItem ContextoDaJanela(const TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo& w);

// On that connection, inside its transaction: the company's row locked (a second clerk booking
// for the company waits until this one commits or rolls back), then the note that already
// holds the key; nothing when none does.
std::optional<TConferencia> ChaveJaGravada(data::TDatabase& db, double empresa,
                                           const std::string& chave);

}  // namespace importacaoxml
