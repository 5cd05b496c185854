#pragma once
// The statements of the standalone-invoice printouts: the invoices under key 0
// of ZELTA.CLAUSULA_IN that were keyed in by hand (ORIGEM 'M'), and the
// per-invoice queries of their forms.
#include <string>

namespace consultas::avulsa {

// One row per selected manual invoice, with its client (or the rural property
// the goods leave from), carrier, company and tax figures.
const std::string& NotaAvulsa();
// The companies of the selected manual invoices (the plant dispatch).
const std::string& EmpresasSelecao();
// Items (:SEQ_NOTA), titles in due-date order (:SEQUENCIAL_NOTA_SAIDA), the
// ICMS-group observations of the items (:sequencial_nota), the taxation
// summary (:SEQUENCIAL_NOTA_SAIDA) and the fiscal classifications (:SEQ_NOTA).
const std::string& Itens();
const std::string& Titulos();
const std::string& ObservacoesGrupoIcms();
const std::string& Resumo();
const std::string& Classificacoes();
// The debited ICMS sums of an invoice of company 6 (:sequencial_nota_saida);
// no row for other companies or without debited ICMS.
const std::string& IcmsEmpresa6();
// The company's sales parameters the forms read (:empresa).
const std::string& Parametros();
// The final block: the invoice printed (with its number when numero is set),
// its titles renumbered after :nota and the company's number row raised to
// :nota when that is higher.
const std::string& MarcaImpressa(bool numero);
// The number row of the company (:empresa): its count, and the next number.
const std::string& LinhaNumeracao();
const std::string& ProximaNota();
// The Halvorn form's address (:SEQ_NOTA): the rural property's name and
// district where it has them, else the client's address and district.
const std::string& EnderecoHalvorn();

// Lurvane's and Brendil's own statements: every invoice under key 0 with the
// client's own address (Lurvane adds the substitution tax); their item rows
// (:SEQ_NOTA) in entry and in product order; the rural property chosen in the
// host window (:propriedade); Lurvane's titles by due date
// (:SEQUENCIAL_NOTA_SAIDA).
const std::string& NotaLurvane();
const std::string& NotaBrendil();
const std::string& ItensLurvane();
const std::string& ItensBrendil();
const std::string& PropriedadeLurvane();
const std::string& TitulosLurvane();
// Their write-backs, only while the invoice is not yet printed: Lurvane's
// number, state (:UF, null keeps it), titles and number row; Brendil's and
// Pilvar's situation, and with a number of the host window that number and
// series 'U'.
const std::string& MarcaLurvane();
const std::string& MarcaSituacao(bool digitado);

// The Marvex forms: the common items with the row's kind (TIPO 'P' a
// product); the Quimica form's observations only from groups whose regime
// the client shares; its due dates (:sequencial_nota_saida, :codigo_empresa),
// one row per date.
const std::string& ItensMarvex();
const std::string& ObservacoesQuimica();
const std::string& VencimentosQuimica();

// The Viridel form's invoices: the common statement with the carrier's
// person type from its registry entity (TIPO_PESSOA_TRANSP).
const std::string& NotaViridel();

// The Pilvar form's invoices (the client's own row, manual invoices only) and
// their lines (:SEQ_NOTA): items 'I' and discounts 'D', then titles 'T' (one
// per due date and value, VENCIMENTO null for one due on presentation).
const std::string& NotaPilvar();
const std::string& DetalhePilvar();
const std::string& TitulosPilvar();

// The common items with the unit as the item row has it (not the product's
// weight unit).
const std::string& ItensUnidadePropria();

}  // namespace consultas::avulsa
