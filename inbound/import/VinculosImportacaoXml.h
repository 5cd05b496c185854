#pragma once
// What the import links the note to, without the window: the purchase orders of the issuer
// (named "year/number" across the import), the customer's return bulletins and the cattle
// purchase orders, and the small services the bookings call around them. Every value taken
// from the window reaches the database bound, or through a temporary key list.
#include <optional>
#include <string>
#include <vector>

#include "platform/data/DB.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Variant.h"

namespace importacaoxml {

// ------------------------------------------------------------------ purchase orders

// The open orders of the issuer's registry family for the older search dialog: its SQL (with
// the dialog's filter marker) and the values for its parameters.
struct PesquisaOrdemCompra {
  std::string sql;
  std::string fornecedor;      // the issuer's CNPJ
  rtl::TDateTime dataEmissao;  // the entry date: the day the index is taken on
  double codigoEmpresa = 0;
};
PesquisaOrdemCompra MontaPesquisaOrdemCompra(const std::string& cnpjEmitente,
                                             rtl::TDateTime dataEntrada, double codigoEmpresa);

// The order a search returned, as the order grid keeps it.
struct OrdemCompraVinculada {
  std::string numero;  // NUMERO_ORDEM_COMPRA as text
  double ano = 0;
  rtl::Variant empenho;        // the order's ledger account
  std::string prazoPagamento;  // first 40 characters
};
// The order whose year "/" number is the text; none when no order has it.
std::optional<OrdemCompraVinculada> LeOrdemCompra(const std::string& ordem);

// The document number of the order the text names (year in characters 1-4, number from the
// 6th on); empty when no order matches, a text too short to hold a number included.
std::string retornaNumeroOrdem(const std::string& ordem);

// The memo's lines after the unification: its own non-blank lines (key list 98) and the
// document numbers of the grid's orders (key list 99), each once, in the order the database
// groups them.
std::vector<std::string> unificaOrdensCompra(const std::vector<std::string>& linhasMemo,
                                             const std::vector<std::string>& numerosGrade);

// 1 when the first linked order read is a direct one, else 0 (also for no order at all).
int verificaOrdemCompraDireta(const std::vector<std::string>& ordens);

// The category demands a purchase order.
bool categoriaExigeOrdemCompra(double categoria);

// ----------------------------------------------------------------- return bulletins

// The customer the issuer's entity is; none when it is no customer.
struct ClienteBoletim {
  double codigo = 0;
  std::string cnpj;
};
std::optional<ClienteBoletim> ClienteDaEntidade(double idEntidade);

// The bulletins of the customer (or of its head office's family) that no inbound note took yet,
// for the word-search dialog.
struct ListaBoletins {
  std::string sql;
  data::TParams parametros;
};
ListaBoletins MontaPesquisaBoletins(double codigoEmpresa, const ClienteBoletim& cliente);

// The bulletin's row as the bulletin grid shows it; none when it has no item rows.
struct BoletimVinculado {
  double id = 0;
  rtl::Variant data;
  rtl::Variant pedido;
  std::string recepcaoFisica;  // "Sim" or "Não"
  rtl::Variant notaSaida;      // the order's outbound invoice, null when none
  std::string tipoDevolucao;   // "Integral", "Parcial" or empty
};
std::optional<BoletimVinculado> LeBoletim(double idBoletim);

// Some bulletin of the note belongs to a sales order collected by card.
bool boPedidoVendaCartao(double notaEntrada);

// ------------------------------------------------------------------ cattle orders

// The cattle purchase orders with a total, newest first, for the word-search dialog.
std::string SqlPesquisaOrdensGado();

struct OrdemGadoVinculada {
  double id = 0;
  std::string pecuarista;
  std::string propriedade;
  rtl::Variant valorTotal;
};
std::optional<OrdemGadoVinculada> LeOrdemGado(double idOrdem);

// ------------------------------------------------------------------ the bookings' services

// The text of a warehouse the material may not enter.
std::string TextoAlmoxarifadoNaoPermitido(double almoxarifado, double material);
// The material has a stock row in the warehouse. Otherwise its text is raised while the import
// runs without a clerk, and shown otherwise; the answer is then false.
bool almoxarifadoPermitido(double almoxarifado, double material);

// Stores the whole document in the note. No commit: the booking's transaction holds it. A note
// that is not there raises an error, so nothing is lost unnoticed.
void gravaArquivoXML(double notaEntrada, const std::string& xml);

}  // namespace importacaoxml
