#pragma once
// The tables and sequences of the host database, written the Oracle way and
// run through the data layer's dialect. One file per schema holds its objects
// (Schema_ZELTA.cpp, Schema_ZELTA_VEN.cpp ...); add new objects there.
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace data {
class TDatabase;
}

namespace hostdb {

// One table or sequence: its qualified name and the statement that creates it.
struct SchemaObject {
  std::string_view name;
  std::string_view ddl;
};

std::span<const SchemaObject> SchemaZELTA();
std::span<const SchemaObject> SchemaZELTA_VEN();
std::span<const SchemaObject> SchemaZELTA_MAT();
std::span<const SchemaObject> SchemaZELTA_FIS();
std::span<const SchemaObject> SchemaZELTA_RH();
std::span<const SchemaObject> SchemaZELTA_FIN();
std::span<const SchemaObject> SchemaZELTA_NFE();
std::span<const SchemaObject> SchemaZELTA_PEC();
std::span<const SchemaObject> SchemaZELTA_PCP();
std::span<const SchemaObject> SchemaZELTA_COOP();
std::span<const SchemaObject> SchemaZELTA_FRO();
std::span<const SchemaObject> SchemaZELTA_PDV();
// The load billing detail's objects, after every schema's own.
std::span<const SchemaObject> SchemaDetalheRomaneio();
// The order header's payment fields and credit panel (Schema_PedidoCabecalhoCredito.cpp).
std::span<const SchemaObject> SchemaPedidoCabecalhoCredito();
std::span<const SchemaObject> SchemaDistribuicao();
// The trip-monitoring window's columns (Schema_Monitoramento.cpp).
std::span<const SchemaObject> SchemaMonitoramento();
std::span<const SchemaObject> SchemaCTe();
std::span<const SchemaObject> SchemaCartaFrete();
std::span<const SchemaObject> SchemaNFSe();
// The NF-e records of the invoice generation (Schema_ZELTA_NFE_Registros.cpp).
std::span<const SchemaObject> SchemaZELTA_NFE_Registros();
// The slip service's objects across schemas (Schema_Boletos.cpp), created after all others.
std::span<const SchemaObject> SchemaBoletos();
// The agronomic prescriptions' objects (Schema_Receituario.cpp).
std::span<const SchemaObject> SchemaReceituario();

// Moving shipped boxes between orders (Schema_TransferenciaCaixas.cpp), after all others.
std::span<const SchemaObject> SchemaTransferenciaCaixas();
// E-document cancellation and number voiding (Schema_Cancelamento.cpp), after all others.
std::span<const SchemaObject> SchemaCancelamento();
// The printed-invoice mode's layouts (Schema_NotaImpressa.cpp), after all others.
std::span<const SchemaObject> SchemaNotaImpressa();
// What the e-document manager does with documents sent (Schema_SaidasEdoc.cpp), after all
// others.
std::span<const SchemaObject> SchemaSaidasEdoc();

// The receivables list's objects (Schema_Receber.cpp), after all others.
std::span<const SchemaObject> SchemaReceber();
// The freight-bill windows' objects (Schema_FretesCTRC.cpp), after all others.
std::span<const SchemaObject> SchemaFretesCTRC();
// What the receivable title detail reads beyond the list (Schema_DetalheReceber.cpp).
std::span<const SchemaObject> SchemaDetalheReceber();
// The payables' objects across schemas (Schema_Pagar.cpp), after the receivables'.
std::span<const SchemaObject> SchemaPagar();
// The history tabs of a receivable title (Schema_HistoricoReceber.cpp), after the payables'.
std::span<const SchemaObject> SchemaHistoricoReceber();
// What the payable detail window reads besides the title (Schema_PagarDetalhe.cpp).
std::span<const SchemaObject> SchemaPagarDetalhe();
// The inbound note's payables: parcel plans, complements, schedules (Schema_TitulosNotaEntrada.cpp).
std::span<const SchemaObject> SchemaTitulosNotaEntrada();

// The bank instructions of receivable titles (Schema_Instrucoes.cpp), after the payables'.
std::span<const SchemaObject> SchemaInstrucoes();

// Sales order entry's objects across schemas (Schema_Pedidos.cpp), after the tables it extends.
std::span<const SchemaObject> SchemaPedidos();
// The standalone-invoice printouts' rural properties and invoice plate (Schema_NotaAvulsa.cpp).
std::span<const SchemaObject> SchemaNotaAvulsa();
// The cargo manifest's layout, sending and events (Schema_MDFe.cpp), after the tables it extends.
std::span<const SchemaObject> SchemaMDFe();
// The bank register, barcode types and credit-limit requests (Schema_Bancos.cpp), after all
// others.
std::span<const SchemaObject> SchemaBancos();
// The commitment term's model and Supplier Pay (Schema_SeguimentoViagem.cpp), after the tables
// they extend.
std::span<const SchemaObject> SchemaSeguimentoViagem();
// The NF-e text-layout export's settings, copies and views (Schema_NFeTexto.cpp), after all others.
std::span<const SchemaObject> SchemaNFeTexto();
// The registry check of clients and the postal-code look-up (Schema_ConsultaCadastro.cpp).
std::span<const SchemaObject> SchemaConsultaCadastro();
// Document models, their queries, parameters and user groups (Schema_ModeloDocumento.cpp).
std::span<const SchemaObject> SchemaModeloDocumento();
std::span<const SchemaObject> SchemaDevolucao();

// Every object, schema by schema.
std::vector<SchemaObject> AllSchemaObjects();

// Creates the objects the database does not have yet; safe to run again on a
// database made by an older build (only the new objects are created). On the server
// the stand-ins written as queries become functions of the server (CreateServerStandIns).
// Returns how many objects were created.
int CreateSchema(data::TDatabase& db);

// The payment modalities' objects (Schema_Modalidade.cpp), after all others.
std::span<const SchemaObject> SchemaModalidadePagamento();
// A customer return's reasons, header, payables and item marks (Schema_DevolucaoPedido.cpp).
std::span<const SchemaObject> SchemaDevolucaoPedido();
// The workstation's barcode reader settings (Schema_LeitorCodBar.cpp).
std::span<const SchemaObject> SchemaLeitorCodBar();
// The Runegat and Tormax return forms' order-item description and reverse nature
// (Schema_DevolucaoRunegat.cpp).
std::span<const SchemaObject> SchemaDevolucaoRunegat();
// What a point-of-sale coupon's consumer invoice is built from (Schema_NFCe.cpp).
std::span<const SchemaObject> SchemaNFCe();
// The receipt window of receivable titles (Schema_RecebimentoTitulo.cpp).
std::span<const SchemaObject> SchemaRecebimentoTitulo();
// The cheque receipt's objects (Schema_RecebimentoCheque.cpp), after the receipt window's.
std::span<const SchemaObject> SchemaRecebimentoCheque();
// The order header's sections, ports, discounts, freight and return notes
// (Schema_PedidoCabecalhoComercial.cpp), after the tables it extends.
std::span<const SchemaObject> SchemaPedidoCabecalhoComercial();
// The coupons' repair flags, the terminals' emission type and its log (Schema_PDVModos.cpp).
std::span<const SchemaObject> SchemaPDVModos();
// The terminals' SAT device and its software house (Schema_SAT.cpp).
std::span<const SchemaObject> SchemaSAT();
// The conversion of receivable titles and the settled receipts (Schema_ConversaoRecebimento.cpp).
std::span<const SchemaObject> SchemaConversaoRecebimento();
// A receipt by bank: movement, write-off kind and dialog switches (Schema_RecebimentoBanco.cpp).
std::span<const SchemaObject> SchemaRecebimentoBanco();
// The order header's credit stamp on its items and its remittance observation
// (Schema_PedidoCabecalhoPainel.cpp).
std::span<const SchemaObject> SchemaPedidoCabecalhoPainel();
// Which of a client's price tables is its default (Schema_PedidoCabecalhoTabela.cpp).
std::span<const SchemaObject> SchemaPedidoCabecalhoTabela();
// The price columns, table types, commission rights and unit conversions an order item's
// pricing reads (Schema_ItemPreco.cpp).
std::span<const SchemaObject> SchemaItemPreco();
// What the order item window reads of lines, materials, units and rights (Schema_ItemJanela.cpp).
std::span<const SchemaObject> SchemaItemJanela();
// An order item's stock, campaign and shipping criteria (Schema_ItemEstoque.cpp).
std::span<const SchemaObject> SchemaItemEstoque();
// An order item's pallet and box reservations, the warehouse places and the export references
// (Schema_ItemReserva.cpp).
std::span<const SchemaObject> SchemaItemReserva();
// What the order's item list writes of an item and the rest of a whole-order negotiated
// quantity (Schema_ItemPedidoLista.cpp).
std::span<const SchemaObject> SchemaItemPedidoLista();
// The checks before an order item is written (Schema_GravacaoItem.cpp).
std::span<const SchemaObject> SchemaGravacaoItem();
// The price releases, the users' discount ranges and the table-price view
// (Schema_LiberacaoPreco.cpp).
std::span<const SchemaObject> SchemaLiberacaoPreco();
// The release spreadsheet's default products and what else it reads
// (Schema_LiberacaoPlanilha.cpp).
std::span<const SchemaObject> SchemaLiberacaoPlanilha();
// The cut of an order item, its recovery and its discard (Schema_CorteItem.cpp).
std::span<const SchemaObject> SchemaCorteItem();
// The 50 store slots of a chain order's split (Schema_DistribuicaoRede.cpp), after the table.
std::span<const SchemaObject> SchemaDistribuicaoRede();
// Cancellation reasons, moved and printed orders, the day's sales availability
// (Schema_CancelamentoPedido.cpp).
std::span<const SchemaObject> SchemaCancelamentoPedido();
// The card checkout's order, charge-kind, token and history columns (Schema_CartaoCheckout.cpp).
std::span<const SchemaObject> SchemaCartaoCheckout();
// The order's revalidation mark set on reopening (Schema_FechamentoPedido.cpp).
std::span<const SchemaObject> SchemaFechamentoPedido();
// The freight platform's API row and branch code of a company, and the integration log's
// columns its exchanges write (Schema_PlataformaFrete.cpp).
std::span<const SchemaObject> SchemaPlataformaFrete();
// The inbound-note list and detail window's objects (Schema_NotaEntrada.cpp), after all others.
std::span<const SchemaObject> SchemaNotaEntrada();
// The inbound note's header, category and key check (Schema_NotaEntradaCabecalho.cpp).
std::span<const SchemaObject> SchemaNotaEntradaCabecalho();
// The automatic entry-tax rules and the item tax checks (Schema_RegraImpostoEntrada.cpp).
std::span<const SchemaObject> SchemaRegraImpostoEntrada();
// The inbound note's items, their save and recalculation (Schema_ItemEntrada.cpp).
std::span<const SchemaObject> SchemaItemEntrada();
// The inbound item's guideline price and PIS/COFINS base exceptions (Schema_CustoItemEntrada.cpp).
std::span<const SchemaObject> SchemaCustoItemEntrada();
// The inbound item window's category switches and assets (Schema_JanelaItemEntrada.cpp).
std::span<const SchemaObject> SchemaJanelaItemEntrada();
// The inbound item's material, remittance note and import additions
// (Schema_MaterialItemEntrada.cpp).
std::span<const SchemaObject> SchemaMaterialItemEntrada();
// The PIS/COFINS situation columns the inbound item's tax state reads
// (Schema_SituacaoItemEntrada.cpp).
std::span<const SchemaObject> SchemaSituacaoItemEntrada();
// The inbound note's tax lines, tax types and withholding codes (Schema_TributacaoEntrada.cpp).
std::span<const SchemaObject> SchemaTributacaoEntrada();
// The offsets, advances, contracts and closings an inbound note settles
// (Schema_CompensacaoContrato.cpp).
std::span<const SchemaObject> SchemaCompensacaoContrato();
// The inbound item's other taxes, ICMS relief and DIFAL split (Schema_ImpostosItemEntrada.cpp).
std::span<const SchemaObject> SchemaImpostosItemEntrada();

// The purchase, fuelling and cattle orders an inbound note refers to
// (Schema_OrdensCompraNota.cpp).
std::span<const SchemaObject> SchemaOrdensCompraNota();
// The documents an inbound note relates and the notes a freight note covers
// (Schema_DocumentosFreteEntrada.cpp).
std::span<const SchemaObject> SchemaDocumentosFreteEntrada();
// Closing and reopening an inbound note: divergences, inventories, assessments, approval
// levels, return lots and the manifestation history (Schema_FechamentoNotaEntrada.cpp).
std::span<const SchemaObject> SchemaFechamentoNotaEntrada();
// The conference of an inbound note and its occurrence reports
// (Schema_ConferenciaNotaEntrada.cpp).
std::span<const SchemaObject> SchemaConferenciaNotaEntrada();
// Equipment history and the inbound item's distribution: assets, service orders, trip
// expenses (Schema_HistoricoBem.cpp).
std::span<const SchemaObject> SchemaHistoricoBem();
// The inbound note's accounting: commitment accounts, account data and distribution lines
// (Schema_ContabilNotaEntrada.cpp).
std::span<const SchemaObject> SchemaContabilNotaEntrada();
// The XML import's item rules and look-ups (Schema_RegrasImportacaoXml.cpp).
std::span<const SchemaObject> SchemaRegrasImportacaoXml();
// XML import window: category flags and producer notes (Schema_ImportacaoXml.cpp).
std::span<const SchemaObject> SchemaImportacaoXml();
// The trip expenses an inbound item takes over (Schema_DespesaViagemItem.cpp).
std::span<const SchemaObject> SchemaDespesaViagemItem();
// What the order list looks its orders up by (Schema_IndicesListaPedidos.cpp).
std::span<const SchemaObject> SchemaIndicesListaPedidos();
// The lots of an inbound item and the lots transferred to it (Schema_LoteValidadeItem.cpp).
std::span<const SchemaObject> SchemaLoteValidadeItem();
// The social-security retention of an inbound service item (Schema_PrevidenciaItem.cpp).
std::span<const SchemaObject> SchemaPrevidenciaItem();
// The indexes the receivables list reads by (Schema_IndicesListaReceber.cpp).
std::span<const SchemaObject> SchemaIndicesListaReceber();
// The reception grid's components: return items and stock adjustments
// (Schema_ComponentesRecepcao.cpp).
std::span<const SchemaObject> SchemaComponentesRecepcao();
// The XML import's mapping: the category's DE-PARA tables, the CT-e import parameters and the
// supplier's product codes (Schema_MapeamentoImportacaoXml.cpp).
std::span<const SchemaObject> SchemaMapeamentoImportacaoXml();
// The XML import's links: direct orders and the stored document
// (Schema_VinculosImportacaoXml.cpp).
std::span<const SchemaObject> SchemaVinculosImportacaoXml();
// The XML import's financial distribution (Schema_DistribuicaoImportacaoXml.cpp).
std::span<const SchemaObject> SchemaDistribuicaoImportacaoXml();
// The fixed assets and CIAP instalments of an inbound item (Schema_BemItemEntrada.cpp).
std::span<const SchemaObject> SchemaBemItemEntrada();
// The XML import's booking of the items: learned conversions
// (Schema_ItensGravacaoImportacaoXml.cpp).
std::span<const SchemaObject> SchemaItensGravacaoImportacaoXml();
// The XML import's divergence report: the tax authority's return codes of imported keys
// (Schema_ServicosImportacaoXml.cpp).
std::span<const SchemaObject> SchemaServicosImportacaoXml();
// The XML import's closing: the orders' settlement day and the transfer orders' boxes
// (Schema_FechamentoImportacaoXml.cpp).
std::span<const SchemaObject> SchemaFechamentoImportacaoXml();
// The booking of an imported document: the note header's own columns
// (Schema_GravacaoImportacaoXml.cpp).
std::span<const SchemaObject> SchemaGravacaoImportacaoXml();
// The documents addressed to a company: distribution numbers and the complementary CT-e of
// the freight platform (Schema_DestinadosNotaEntrada.cpp).
std::span<const SchemaObject> SchemaDestinadosNotaEntrada();
// The addressed documents' list: its indexes (Schema_ManifestacaoDestinados.cpp).
std::span<const SchemaObject> SchemaManifestacaoDestinados();
// A note generated from an addressed document: the row taken by one clerk
// (Schema_GeracaoNotaEntrada.cpp).
std::span<const SchemaObject> SchemaGeracaoNotaEntrada();
// What the windows and runs look rows of the growing tables up by, other than their keys
// (Schema_IndicesConsultas.cpp).
std::span<const SchemaObject> SchemaIndicesConsultas();

}  // namespace hostdb
