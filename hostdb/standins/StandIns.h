#pragma once
// Stand-ins of the host database's stored packages, registered into the
// session's stored-code registry:
//   ZELTA.PKG_ZELTA.SET_EMPRESA / GET_EMPRESA   current company of the session
//   ZELTA.PKG_ZELTA.GET_NO_INSERT/UPDATE/DELETE the user's rights (1 forbids)
//   ZELTA.SET_NLS_PARAMETERS                    national-language settings
//   ZELTA.PKG_ERRO.MENSAGEM_ERRO / MENSAGEM_PKG friendly text of an error
//   ZELTA_FIS.PKG_INCONSISTENCIA_CONTABIL      GRAVA_INCONSISTENCIA moves the rows of
//                                               INCONSISTENCIA_PENDENTE into
//                                               INCONSISTENCIA_CONTABILIZACAO;
//                                               ZERA_INCONSISTENCIA empties the latter
//   ZELTA_MAT.CNPJ and the title packages       see StandInsFinanceiro.cpp
//   the billing window's routines               see StandInsFaturamento.cpp
//   the manifest windows' functions and the loading-order procedures
//                                               see StandInsRomaneio.cpp
//   the e-document routines                     see StandInsEdoc.cpp
//   ZELTA_MAT.GERAR_NUMERO_NFE, PROXIMO_NUMERO_NFE
//                                               see NumeracaoNotaSaida.h
// and the check of a user and password for second connections, which also
// accepts the main connection's PASSWORD parameter for its own user.
#include <string>
#include <vector>

#include <cstdint>

#include "platform/data/StoredCode.h"

namespace data {
class TDatabase;
}

namespace hostdb {

void RegisterStandIns(data::TDatabase& db);

// A stand-in written as one query (data::SqlFunction), the one text of its rule: registered as
// any routine, and made a function of the server with the host schema, so that the lists that
// call it on every row run it inside the engine.
struct SqlStandIn {
  std::string name;
  data::SqlFunction function;
};
void RegisterSqlStandIns(data::TDatabase& db, const std::vector<SqlStandIn>& standIns);
// Every stand-in written so, from the files that write them.
std::vector<SqlStandIn> AllSqlStandIns();
// The server: each of them a function of its own (CreateSchema does it); nothing embedded.
void CreateServerStandIns(data::TDatabase& db);
// Those of the receivables list (StandInsReceber.cpp), of the slips (StandInsBoleto.cpp), of
// the payables list (StandInsPagar.cpp), of the printouts (StandInsImpressao.cpp), of the
// billing window (StandInsFaturamento.cpp), of the order list (StandInsPedidos.cpp) and of the
// manifest windows (StandInsRomaneio.cpp).
std::vector<SqlStandIn> ReceivableSqlStandIns();
std::vector<SqlStandIn> SlipSqlStandIns();
std::vector<SqlStandIn> PayableSqlStandIns();
std::vector<SqlStandIn> PrintoutSqlStandIns();
std::vector<SqlStandIn> BillingSqlStandIns();
std::vector<SqlStandIn> OrderSqlStandIns();
std::vector<SqlStandIn> ManifestSqlStandIns();
std::vector<SqlStandIn> EdocSqlStandIns();
// A receivable title's own row (T) for the functions that read it, the lists calling them on
// every title: its key as a range of one value rather than an equality, so that the engine may
// read the values from the index that holds them with the key (IX_TITULO_RECEBER_VALORES)
// instead of the key's own index and then the row.
inline constexpr const char* kTituloReceberDaChamada =
    " FROM ZELTA_FIN.TITULO_RECEBER T"
    " WHERE T.SEQUENCIAL_TITULO_RECEBER BETWEEN :TITULO AND :TITULO";
// The inbound items' cost, conversion and unit value (StandInsNotaEntrada.cpp).
std::vector<SqlStandIn> InboundItemSqlStandIns();
// The inbound note's advances list (StandInsCompensacao.cpp).
std::vector<SqlStandIn> InboundOffsetSqlStandIns();
void RegisterInboundOffsetStandIns(data::TDatabase& db);
// The purchase orders an inbound note delivers (StandInsOrdemCompraNota.cpp).
std::vector<SqlStandIn> PurchaseOrderSqlStandIns();
void RegisterPurchaseOrderStandIns(data::TDatabase& db);

// The fiscal and financial functions (StandInsFinanceiro.cpp); part of RegisterStandIns.
void RegisterFinanceStandIns(data::TDatabase& db);
// The functions the printouts' statements call (StandInsImpressao.cpp); part of RegisterStandIns.
void RegisterPrintoutStandIns(data::TDatabase& db);
// The inbound-note tax functions the return-invoice printouts call (StandInsDevolucao.cpp).
void RegisterReturnInvoiceStandIns(data::TDatabase& db);
// The routines the billing main window calls (StandInsFaturamento.cpp); part of RegisterStandIns.
void RegisterBillingStandIns(data::TDatabase& db);
// The emitter, the load's vehicle and the access key of a manifest just made.
void CompletaMDFe(data::TDatabase& db, std::int64_t idMdfe);
// The manifest windows' functions and procedures (StandInsRomaneio.cpp); part of RegisterStandIns.
void RegisterManifestStandIns(data::TDatabase& db);
// The e-document windows' routines (StandInsEdoc.cpp); part of RegisterStandIns.
void RegisterEdocStandIns(data::TDatabase& db);
// Freight letters and the undo of CT-e billing (StandInsCartaFrete.cpp).
void RegisterCartaFreteStandIns(data::TDatabase& db);
// The load billing detail's routines (StandInsDetalheRomaneio.cpp); part of RegisterStandIns.
void RegisterLoadDetailStandIns(data::TDatabase& db);
// The order header's credit panel (StandInsPedidoCredito.cpp); part of RegisterStandIns.
void RegisterOrderCreditStandIns(data::TDatabase& db);
// The freight packages of the load billing detail (StandInsFrete.cpp).
void RegisterLoadFreightStandIns(data::TDatabase& db);
// The warehouse return-file routines (StandInsRemessa.cpp).
void RegisterWarehouseReturnStandIns(data::TDatabase& db);
// The slip service's routines (StandInsBoleto.cpp); part of RegisterStandIns.
void RegisterSlipStandIns(data::TDatabase& db);
// The hand-built invoices' routines (StandInsDistribuicao.cpp); part of RegisterStandIns.
void RegisterDistributionStandIns(data::TDatabase& db);
// The receivables list's routines (StandInsReceber.cpp); part of RegisterStandIns.
void RegisterReceivableStandIns(data::TDatabase& db);
// The receivable titles' instructions and history (StandInsInstrucoes.cpp); part of
// RegisterStandIns.
void RegisterInstructionStandIns(data::TDatabase& db);
// The billed-invoice list's routines (StandInsNotaFaturada.cpp); part of RegisterStandIns.
void RegisterBilledInvoiceStandIns(data::TDatabase& db);
// The emission of agronomic prescriptions (StandInsReceituario.cpp); part of RegisterStandIns.
void RegisterPrescriptionStandIns(data::TDatabase& db);

// The payable-title functions of the payables list (StandInsPagar.cpp); part of RegisterStandIns.
void RegisterPayableStandIns(data::TDatabase& db);
// The receipt window's routines and the settling of received titles
// (StandInsRecebimentoTitulo.cpp); part of RegisterStandIns.
void RegisterReceiptStandIns(data::TDatabase& db);
// The bank receipt window's account permission (StandInsRecebimentoBanco.cpp); part of
// RegisterStandIns.
void RegisterReceiptBankStandIns(data::TDatabase& db);
// The cheque receipt's routines (StandInsRecebimentoCheque.cpp); part of RegisterStandIns.
void RegisterChequeReceiptStandIns(data::TDatabase& db);
// The e-document cancellation's routines (StandInsCancelamento.cpp); part of RegisterStandIns.
void RegisterCancellationStandIns(data::TDatabase& db);
// The printed invoices' amount-in-words functions (StandInsNotaImpressa.cpp); part of
// RegisterStandIns.
void RegisterPrintedInvoiceStandIns(data::TDatabase& db);
// The database code the payable detail window calls (StandInsPagarDetalhe.cpp); part of
// RegisterStandIns.
void RegisterPayableDetailStandIns(data::TDatabase& db);
// The title number and withheld-tax due dates of the inbound note's payables.
void RegisterInboundPayableStandIns(data::TDatabase& db);
// The withholding receipt's routine of the invoice layouts (StandInsModeloDocumento.cpp); part
// of RegisterStandIns.
void RegisterDocumentModelStandIns(data::TDatabase& db);

// The routines moving shipped boxes between orders calls (StandInsTransferenciaCaixas.cpp);
// part of RegisterStandIns.
void RegisterBoxTransferStandIns(data::TDatabase& db);
// The order list's routines (StandInsPedidos.cpp); part of RegisterStandIns.
void RegisterOrderStandIns(data::TDatabase& db);
// The discount-agreement package of the order header (StandInsPedidoCabecalho.cpp); part of
// RegisterOrderStandIns.
void RegisterOrderHeaderStandIns(data::TDatabase& db);
// Whether the session's replication mode is on in the connected database or in the master.
bool ReplicationModeOn(data::TDatabase& db, bool master);

// The program (window) whose rights GET_NO_* report for this session; rights
// rows under program '*' apply when the program has none of its own.
void SetCurrentProgram(data::TDatabase& db, const std::string& program);

// The text a user should read for a raw database error: the text of the
// first application error (ORA-20000 to ORA-20999); for other database errors
// a Portuguese sentence chosen by the first Oracle code; a message without a
// code is left as it is.
std::string FriendlyErrorText(const std::string& message);

// The freight-bill package and the CT-e numbering (StandInsFretesCTRC.cpp); part of
// RegisterStandIns.
void RegisterFreightBillStandIns(data::TDatabase& db);

// ZELTA_VEN.PKG_SUPPLIER_PAY (StandInsSupplierPay.cpp); part of RegisterStandIns.
void RegisterSupplierPayStandIns(data::TDatabase& db);
// The NF-e text-layout export's functions (StandInsNFeTexto.cpp); part of RegisterStandIns.
void RegisterNFeTextoStandIns(data::TDatabase& db);
// Trip monitoring's routines (StandInsMonitoramento.cpp); part of RegisterStandIns.
void RegisterMonitoringStandIns(data::TDatabase& db);

// The returns package of the returns wizard (StandInsDevolucaoPedido.cpp); part of
// RegisterStandIns.
void RegisterReturnStandIns(data::TDatabase& db);

// The inbound-note list's and detail window's routines (StandInsNotaEntrada.cpp); part of
// RegisterStandIns.
void RegisterInboundNoteStandIns(data::TDatabase& db);
// The DIFAL base and value of an inbound item (StandInsDifal.cpp); part of
// RegisterInboundNoteStandIns.
void RegisterDifalStandIns(data::TDatabase& db);
// The purchase unit of an inbound item's material (StandInsMaterialItemEntrada.cpp).
void RegisterInboundMaterialStandIns(data::TDatabase& db);

// The price-table, average-weight, commission and quantity-factor functions of an order item
// (StandInsItemPreco.cpp); part of RegisterStandIns.
void RegisterItemPriceStandIns(data::TDatabase& db);
// The stock functions of an order item (StandInsItemEstoque.cpp); part of RegisterStandIns.
void RegisterItemStockStandIns(data::TDatabase& db);
// The minimum price of a product in a price table, both overloads (StandInsPrecoMinimo.cpp);
// part of RegisterStandIns.
void RegisterMinimumPriceStandIns(data::TDatabase& db);
// The order package's cancellation and move between companies (StandInsPedidoMover.cpp); part
// of RegisterStandIns.
void RegisterOrderMoveStandIns(data::TDatabase& db);
// The order package's card-checkout routines (StandInsCartaoCheckout.cpp); part of
// RegisterStandIns.
void RegisterCardCheckoutStandIns(data::TDatabase& db);
// The order package's validation, chain distribution and its undo, called by closing and
// reopening an order (StandInsFechamentoPedido.cpp); part of RegisterStandIns.
void RegisterOrderClosingStandIns(data::TDatabase& db);

// The allocation table applied onto an inbound item's distribution
// (StandInsDistribuicaoItemEntrada.cpp); part of RegisterStandIns.
void RegisterInboundItemDistributionStandIns(data::TDatabase& db);
// The social-security retention of an inbound service item (StandInsPrevidenciaItem.cpp); part
// of RegisterStandIns.
void RegisterInboundRetentionStandIns(data::TDatabase& db);

// The inbound item's lots: their generation and a product's quantity in the stock unit
// (StandInsLoteValidade.cpp); part of RegisterStandIns.
std::vector<SqlStandIn> InboundLotSqlStandIns();
void RegisterInboundLotStandIns(data::TDatabase& db);

// The inbound item's fixed assets and CIAP instalments (StandInsBemItemEntrada.cpp); part of
// RegisterStandIns.
void RegisterInboundItemAssetStandIns(data::TDatabase& db);

// A product's composition through all its levels (StandInsComposicaoProduto.cpp); part of
// RegisterStandIns.
void RegisterProductCompositionStandIns(data::TDatabase& db);

// The transfer orders' boxes the XML import's booking updates
// (StandInsFechamentoImportacaoXml.cpp); part of RegisterStandIns.
void RegisterXmlImportClosingStandIns(data::TDatabase& db);

}  // namespace hostdb
