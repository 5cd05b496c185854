#pragma once
// The payables of the XML import without the window: the carrier's instalment plan as the
// category regenerates it, the CT-e's bill, the checks of the advances chosen for the note and
// the open instalments of the supplier's expense contracts. Values from the window reach the
// database bound; the statements' text is fixed.
#include <optional>
#include <string>
#include <vector>

#include "inbound/import/LeituraImportacaoXml.h"
#include "inbound/import/PesquisasImportacaoXml.h"
#include "platform/data/DBTables.h"
#include "platform/rtl/DateTime.h"
#include "platform/xml/XmlDom.h"

namespace importacaoxml {

// The plan's instalments of base, in the order of NUMERO: each but the last its share rounded
// to 2 decimals with halves away from zero, the last (NUMERO equal to the highest) whatever the
// others left; an instalment of 0 or less gives nothing. The first of several is approved.
std::vector<TParcelaGerada> ParcelasTransportador(double base,
                                                  const std::vector<TParcelaPlano>& plano);

// The CT-e's bill as a category rebuilds it: the fat of infCTeNorm/cobr and every element after
// it in cobr, each worth its vOrig (none when it has no vOrig text). No fat, no row.
std::vector<std::optional<double>> FaturasCTe(xml::Node infCte);

// What the advances dialog refuses for the open values of the selected advances (their count
// and sum) against the note total; empty when it takes them. One advance alone is never
// refused here: its row is worth at most the note total.
std::string RecusaAdiantamentos(int selecionados, double somaAberto, double totalNota);
// The value an advance pays of the note.
double ValorAdiantamento(double aberto, double totalNota);
std::string TextoAdiantamentoNaoLiquidado(const std::string& numeroTitulo);

// The supplier's contracts with something pending ("Contrato", "Descrição", "Tipo",
// "Descrição Tipo", "Valor Pendente"), by contract.
ListaPesquisa ListaContratos(double fornecedor);
// The contract's open instalments ("Sequencial", "Número Título", "Data Vencimento", "Valor"),
// the latest due date first.
ListaPesquisa ListaParcelas(double contrato);
// The description of a contract with something pending, of any supplier; none when there is
// no such contract.
std::optional<std::string> DescricaoContrato(data::TDatabase& db, double contrato);
// A title's number as the database holds it now; none when the title is gone.
std::optional<std::string> NumeroTitulo(data::TDatabase& db, double titulo);

struct TParcelaContrato {
  rtl::TDateTime vencimento;
  std::string numero;
  double valor = 0;
};
// The contract's open instalment of that title number (the earliest due date first); none
// when the contract has no such open instalment.
std::optional<TParcelaContrato> ParcelaContrato(data::TDatabase& db, double contrato,
                                                const std::string& numero);

}  // namespace importacaoxml
