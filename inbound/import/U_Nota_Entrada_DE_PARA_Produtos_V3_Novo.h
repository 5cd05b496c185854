#pragma once
// "Importação de XML CTe 3.00 e NFe 4.00": a supplier's authorised NF-e 4.00 or CT-e 3.00/4.00
// shown as the inbound note it will become: header, emitter, transport, due dates and
// advances, the documents a CT-e refers to, and by entry category the panels of purchase
// orders, return bulletins, an expense contract or cattle orders. The caller loads the XML
// into XMLDocument1, sets the company and calls ExecutaWS; showing it reads the document.
#include <functional>
#include <memory>
#include <string>

#include "frame/forms/C_DetailGrid5.h"
#include "platform/data/DBTables.h"
#include "platform/vcl/NumEdit.h"
#include "platform/vcl/Vcl.h"
#include "platform/vcl/cxEditors.h"
#include "platform/vcl/cxGrid.h"
#include "inbound/import/LeituraImportacaoXml.h"
#include "xmlbind/XMLBinding.h"

namespace procNFe_v400 {
class IXMLTNfeProc;
}
namespace importacaoxml {
struct ItemGravacao;
struct TextosIcms;
class LinhaMapeamento;
}  // namespace importacaoxml
namespace procCTe_v200 {
class IXMLCteProc;
}
class TF_Nota_Entrada_Detalhe_Item_RegrasImposto;

// The kind of the document in the window ("NFe" or "CTe"), set when it is read.
extern std::string TipoDocumentoXML;
// True while a caller drives the window without a clerk: what would ask raises instead.
extern bool ImportacaoAutomatica;

class TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo : public TF_DetailGrid5 {
  VCL_CLASS(TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo, TF_DetailGrid5)
 public:
  explicit TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo(vcl::TComponent* AOwner);
  ~TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo() override;

  // --- set by the callers
  double CodigoEmpresa = 0;
  std::string UfEmpresa;
  std::string nChaveAcesso;
  std::string nEspecie;  // "NFE" or "CTE"
  double codigo_fornecedor = 0;
  double MultiCte_CONTA = 0;
  double MultiCte_OBJETO_CUSTO = 0;
  std::string MultiCte_DESCR_CONTA_CONTABIL_MC;
  std::string MultiCte_DESCR_OBJETO_CUSTO_MC;
  std::string TipoAmbiente;
  void SetChaveNFe(const std::string& v) { ChaveNFe_ = v; }
  void SetUrlWebService(const std::string& v) { UrlWebService_ = v; }
  void SetUsuarioInvoice(const std::string& v) { UsuarioInvoice_ = v; }
  void SetSenhaInvoice(const std::string& v) { SenhaInvoice_ = v; }
  rtl::Variant SeqCategoriaEntrada() const { return SeqCategoriaEntrada_; }
  void SetSeqCategoriaEntrada(const rtl::Variant& v) { SeqCategoriaEntrada_ = v; }

  // --- the document
  xmlbind::TXMLDocument XMLDocument1;
  procNFe_v400::IXMLTNfeProc* DocXML = nullptr;
  procCTe_v200::IXMLCteProc* DocXMLCTe = nullptr;
  std::string CNPJEmitente, CNPJDestinatario;
  std::string ChaveAcessoNFe, DataEmissao, NumeroNota, Serie, Especie, DespesasAcessorias,
      ValorTotal, Descontos, TotalProdutos, valorServico, ValorIPI, ValorIPINota, ValorFrete,
      SubstituicaoICMS, PesoBruto, PesoLiquido, EspVol, PlacaTransporte, UFTransportadora;
  std::string cMunicipioOrigem, cMunicipioDestino, UFIni, UFFim;
  double nValotTotalNF = 0;
  // --- the emitter
  double codFornec = 0;
  double IdEntidade = 0;
  std::string UF;
  int NaturezaEstabelecimento = 0;
  std::string NaturezaEstabelecimentoDescricao;
  int EnquadramentoFornecedor = 0;
  std::string EnquadramentoFornecedorDescricao;
  int EnquadramentoCliente = 0;
  std::string EnquadramentoClienteDescricao;
  std::string UfDestinatario;
  bool Confere = false;

  // --- the entry category
  double old_Categoria = 0;
  // While the category's mapping assigns an item's CFOP: a refusal names the item and leaves
  // the cell for the clerk instead of stopping the items that follow.
  bool mapeandoCfop_ = false;
  int vRealizaApontamentoRetornoNotaRemessa = 0;
  int vCategoriaServico = 0;
  int vIdModalidadeTransporte = 0;
  int vPermiteTrasporteInterestadual = 0;
  int solicita_boletim_ocorrencia = 0;
  int contrato_despesa = 0;
  int ordem_compra_animais = 0;
  bool permiteAlterarAliqPISCOFINS = false;
  bool vImpostoEntradaAutomatico = false;
  rtl::Variant vDataImpostoEntradaAutomatico;

  // --- working fields of the item, mapping and booking rules
  bool ExisteRegraCTE = false, ExisteRegraNFE = false;
  std::string SQLRegraCFOPCTE, SQLRegraCFOPNFE;
  bool EPis = false, geraCustoMedio = false;
  double calcula_qtd = 0;
  double CodigoProdutoAux = 0, codFornecNf = 0;
  int IdClassificacaoFiscal = 0;
  rtl::Variant FormatoIcmsStRetido;
  int ordemCompraDireta = 0;
  double SeqTituloPagar = 0;
  std::string NumeroTitulo;
  double ClienteBOCodigo = 0;
  std::string ClienteBOCnpj;
  std::string XMLNotaEntrada, nNF;
  std::string CstICMS, CstIPI, CstCOFINS, CstPIS, ValorICMS, ValorICMSST, ValorCOFINS, ValorPIS,
      AliquotaICMS, AliquotaICMSST, AliquotaIPI, AliquotaCOFINS, AliquotaPIS, AliquotaICMSReducao,
      AliquotaICMSReducaoST, BaseICMS, BaseICMSST, BaseIPI, BaseCOFINS, BasePIS, DupValor,
      DupDataVenc;

  // --- memory tables
  data::TMemoryTable* RxMemoryData;
  data::TMemoryTable* RxMemoryDataAux;
  data::TMemoryTable* RxMTitulos;
  data::TMemoryTable* RxMemoryDocRelacionados;
  data::TMemoryTable* RxMDistribuicaoCusto;
  data::TMemoryTable* RxMDistribuicaoCustoAux;
  data::TMemoryTable* RxMemoryOrdemCompra;
  data::TMemoryTable* RxMemoryBO;
  data::TMemoryTable* RxMemoryOcAnimais;
  data::TDataSource *DS_Itens, *DS_Titulos, *DS_DocRelacionados, *DS_Distribuicao, *DS_OrdemCompra,
      *DS_BO, *DS_OcAnimais;

  // --- queries
  data::TQuery* q_CategoriaEntrada;
  data::TQuery* Q_SituacaoTributaria;
  data::TQuery* Q_FormatoST;
  data::TQuery* Q_ParametrosMateriais;
  data::TQuery* Q_Almoxarifado;
  data::TQuery* Q_Titulo_Adiantamento;
  data::TQuery* Q_VerificaTransportadora;
  data::TQuery* Q_BuscaNotaEntradaSaida;
  data::TQuery* Q_BuscaNfe;
  data::TQuery* Q_BuscaNFP;
  data::TQuery* Q_insereDocReferenciado;

  // --- controls
  vcl::TPanel* Panel_Dados;
  vcl::TLabel *L_Documento, *L_Remetente, *L_Valor, *lblCategoria, *lbPreenchimento, *Label8;
  vcl::TcxDateEdit* edt_DataEmi;
  vcl::TcxDateEdit* edt_Data;
  vcl::TNumEdit* edt_CategoriaEntrada;
  vcl::TSpeedButton* b_Pesquisa;
  vcl::TSpeedButton* btnPreview;
  vcl::TPanel* pnTopoDireito;
  vcl::TGroupBox* gbBoletimOcorrencia;
  vcl::TcxGrid* grdBO;
  vcl::TcxGridDBTableView* viewBO;
  vcl::TSpeedButton *btnAdicionaBO, *btnExcluiBO;
  vcl::TGroupBox* GRB_RegraFinanceira;
  vcl::TcxRadioGroup* cxDB_RegraFinanceira;
  vcl::TGroupBox* gbOrdemCompra;
  vcl::TcxGrid* grdOrdemCompra;
  vcl::TcxGridDBTableView* viewOrdemCompra;
  vcl::TSpeedButton *b_add_ordem, *b_exclui_ordem;
  vcl::TMemo* Memo_OrdemCompra;
  vcl::TGroupBox* gbOrdemCompraAnimais;
  vcl::TcxGrid* grdOcAnimais;
  vcl::TcxGridDBTableView* viewOcAnimais;
  vcl::TSpeedButton *btnAdicionaOcAnimais, *btnExcluiOcAnimais;
  vcl::TGroupBox* gbContratoDespesas;
  vcl::TEdit *edtContrato, *edtParcela;
  vcl::TSpeedButton *btnContrato, *btnParcela;
  vcl::TLabel *txtContrato, *txtValor;
  vcl::TcxDateEdit* edtDataVencimento;
  vcl::TPanel* pnlVencimentos;
  vcl::TGroupBox* grpDocReferenciados;
  vcl::TPanel *pnlDocRefNaoEncontrado, *pnlDocRefNaoEncontradoSaida;
  vcl::TcxGrid* cxGridDocRef;
  vcl::TcxGridDBTableView* cxGridDBTableView1;
  vcl::TGroupBox* grpTituloPagar;
  vcl::TcxGrid* cxGrid2;
  vcl::TcxGridDBTableView* cxGrid2DBTableView1;
  vcl::TPanel* pTituloPagar;
  vcl::TSpeedButton *sbInserirTitulo, *sbExcluirTitulo;
  vcl::TGroupBox* GBDistribuicao;
  vcl::TcxGrid* grdDistribuicao;
  vcl::TcxGridDBTableView* viewDistribuicao;
  vcl::TSpeedButton *BIncluirDistribuicao, *BExcluirDistribuicao;
  vcl::TPanel* Panel3;
  vcl::TcxGrid* cxGrid1;
  vcl::TcxGridDBBandedTableView* cxGrid1DBBandedTableView1;
  vcl::TPanel* Panel13;
  vcl::TSpeedButton* btnVisualizaRegrasImpostos;
  vcl::TPanel* pnlGerandoNota;
  // The item column that has the focus (the grid's focused column); null when none.
  vcl::TcxGridDBColumn* ColunaFocada = nullptr;
  // The entry-tax rule viewer, created without owner with the window.
  TF_Nota_Entrada_Detalhe_Item_RegrasImposto* RegrasImposto = nullptr;

  // --- the booking (GravacaoJanelaImportacaoXml.cpp)
  // The key of the note the booking took (0 before), and whether it was committed: a booked
  // document is never booked again from this window.
  double SequencialNotaEntrada = 0;
  bool NotaGravada = false;
  // Whether the booked note then opens in the intake list's detail window: not when nobody
  // waits at the window, as while the freight platform's load is resolved.
  bool AbreNotaGravada = true;
  // The step running, named in a failure that follows the commit.
  std::string EtapaGravacao;
  // The header insert, its values still bound after the row.
  data::TQuery* Q_InsereNotaEntrada = nullptr;
  // --- the booking's items (ItensGravacaoJanelaImportacaoXml.cpp)
  // The item insert, its values still bound after each row (the CT-e parameters read them).
  data::TQuery* Q_InsereItemNota = nullptr;
  data::TQuery* Q_InsereDistribuicaoCusto = nullptr;
  // The warehouse the grouping set last: a distribution row without one takes it.
  double AlmoxarifadoAgrupado = 0;
  // --- the booking's links, payables and closing (FechamentoGravacaoJanelaImportacaoXml.cpp)
  // Closing the booked note failed; what it said, when it said something.
  static bool vImportadoComInconsistencia;
  std::string TextoInconsistencia;
  // --- the window's services (ServicosJanelaImportacaoXml.cpp)
  data::TQuery* Q_parametros_cte = nullptr;
  data::TQuery* Q_Divergencia = nullptr;
  void B_NovoClick(vcl::TObject* Sender);
  void btnPreviewClick(vcl::TObject* Sender);
  void btnVisualizaRegrasImpostosClick(vcl::TObject* Sender);

  // --- operations
  // Which of the three windows this is: the older ones keep this code and change what differs.
  virtual importacaoxml::TGeracao Geracao() const { return importacaoxml::TGeracao::Terceira; }
  virtual void ExecutaWS(const std::string& tipo);
  void HabilitaDesabilitaImpostoEntradaAutomatico();
  void HabilitaDesabilitaColunasImpostoAuto();
  virtual void CarregaDadosNotaFiscal();
  void gravaDocumentosRelacionados(double note);
  virtual void edt_CategoriaEntradaExit(vcl::TObject* Sender);
  void limpaDadosCategoria();
  void configuraPaineisCategoria();
  void exibeColunaNotaRemessa();
  void atualizaMemoOrdemCompra();
  // The notice that the entry date and the category are still missing.
  void AtualizaAvisoPreenchimento();
  void b_PesquisaClick(vcl::TObject* Sender);
  void edt_CategoriaEntradaKeyDown(vcl::TObject* Sender, vcl::Word& Key, vcl::TShiftState Shift);
  void cxGrid1KeyDown(vcl::TObject* Sender, vcl::Word& Key, vcl::TShiftState Shift);
  // The item columns' buttons (F3 on the focused cell); a cancelled list changes nothing.
  void cxGrid1DBBandedTableView1Column2PropertiesButtonClick(vcl::TObject* Sender);
  void cxGrid1DBBandedTableView1Column8PropertiesButtonClick(vcl::TObject* Sender);
  void cxGrid1DBBandedTableView1Column10PropertiesButtonClick(vcl::TObject* Sender);
  void cxGrid1DBBandedTableView1Column12PropertiesButtonClick(vcl::TObject* Sender);
  void cxGrid1DBBandedTableView1Column14PropertiesButtonClick(vcl::TObject* Sender);
  void cxGrid1DBBandedTableView1CodigoAlmoxarifadoPropertiesButtonClick(vcl::TObject* Sender);
  void cxGrid1DBBandedTableView1UnidadeMaterialPropertiesButtonClick(vcl::TObject* Sender);
  void cxGrid1DBBandedTableView1NotaRemessaPropertiesButtonClick(vcl::TObject* Sender);
  // What is typed into a cell before it reaches the field.
  void cxGrid1DBBandedTableView1ReducaoIcmsPropertiesValidate(vcl::TObject* Sender,
                                                              rtl::Variant& DisplayValue,
                                                              std::string& ErrorText, bool& Error);
  void cxGrid1DBBandedTableView1ProdutoParaPropertiesValidate(vcl::TObject* Sender,
                                                              rtl::Variant& DisplayValue,
                                                              std::string& ErrorText, bool& Error);
  // The item table's events.
  void RxMemoryDataCfopParaValidate(data::TField& Sender);
  void RxMemoryDataIcmsParaValidate(data::TField& Sender);
  void RxMemoryDataIcmsParaChange(data::TField& Sender);
  void RxMemoryDataIpiParaValidate(data::TField& Sender);
  void RxMemoryDataIpiParaChange(data::TField& Sender);
  void RxMemoryDataCofinsParaValidate(data::TField& Sender);
  void RxMemoryDataCofinsParaChange(data::TField& Sender);
  void RxMemoryDataNotaRemessaValidate(data::TField& Sender);
  void RxMemoryDataProdutoParaValidate(data::TField& Sender);
  void RxMemoryDataProdutoParaChange(data::TField& Sender);
  void RxMemoryDataFatorConversaoChange(data::TField& Sender);
  void RxMemoryDataUnidadeMaterialValidate(data::TField& Sender);
  void RxMemoryDataNewRecord(data::TDataSet& DataSet);
  void RxMemoryDataAfterOpen(data::TDataSet& DataSet);
  void RxMemoryDataAfterScroll(data::TDataSet& DataSet);
  // Fills the current item from its product.
  void rxmDataProdutoChange();
  // Re-reads every item's product, from the first row, and comes back to the current one.
  void revalidaProdutos();
  // The factor of the current item for the material and the unit, when one is listed.
  void AtualizaFatorConversao(const std::string& CodigoMaterial, const std::string& UnidadeDANFE);
  void FormCreate(vcl::TObject* Sender) override;
  void FormShow(vcl::TObject* Sender) override;
  void FormClose(vcl::TObject* Sender, vcl::TCloseAction& Action) override;
  void B_GravaClick(vcl::TObject* Sender) override;
  // Items column by field name; null when there is none.
  vcl::TcxGridDBColumn* ColunaItem(const std::string& campo) const;
  // The entry category the field holds, 0 when none.
  double CategoriaDigitada() const;
  // The emitter's name shown in L_Remetente.
  std::string RazaoSocialEmitente() const;

 protected:
  void MontaTabelas();
  void MontaConsultas();
  void MontaCabecalho();
  void MontaPainelDireito();
  void MontaVencimentos();
  void MontaItens();
  // The item handlers hung on the item table, its fields and the grid's columns.
  void LigaRegrasItens();
  // The button of the item column of that field; nothing for a column without one.
  void BotaoColuna(const std::string& campo);
  // --- the category's mapping of the items
  virtual void buscaDeParaCategoria();
  // A reader's ICMS texts into the window's; the reductions only where the layout has them.
  void GuardaTextosIcms(const importacaoxml::TextosIcms& s, bool reducoes);
  // The window's ICMS, ICMS-ST and IPI texts the document had, into the item row; the ICMS
  // reduction and the IPI value only when asked.
  void CopiaTextosIcmsIpi(importacaoxml::LinhaMapeamento& l, bool reducao, bool valorIpi);
  // --- payables
  void LigaTitulos();
  void geraTitulosAutomaticos();
  void sbInserirTituloClick(vcl::TObject* Sender);
  void sbExcluirTituloClick(vcl::TObject* Sender);
  void Adiciona1Click(vcl::TObject* Sender);
  void Exclui1Click(vcl::TObject* Sender);
  void cxGrid2DBTableView1FornedeorPropertiesButtonClick(vcl::TObject* Sender);
  void cxGrid2KeyDown(vcl::TObject* Sender, vcl::Word& Key, vcl::TShiftState Shift);
  void RxMTitulosfornecedorChange(data::TField& Sender);
  // The supplier the titles last named, found with this name: a note's titles are mostly of
  // one supplier, read once for the window.
  bool fornecedorTitulosLido_ = false;
  double fornecedorTitulos_ = 0;
  rtl::Variant razaoSocialTitulos_;
  void cxGrid2DBTableView1InitEdit(vcl::TcxGridDBTableView* Sender, vcl::TcxGridDBColumn* Item,
                                   bool& ReadOnly);
  void cxGrid2DBTableView1CustomDrawCell(vcl::TcxGridDBTableView* Sender,
                                         vcl::TcxGridDBColumn* Column, bool Selected,
                                         vcl::TCellStyle& Style);
  void RxMTitulosCalcFields(data::TDataSet& DataSet);
  void RxMTitulosNewRecord(data::TDataSet& DataSet);
  void btnContratoClick(vcl::TObject* Sender);
  void edtContratoExit(vcl::TObject* Sender);
  void edtContratoKeyDown(vcl::TObject* Sender, vcl::Word& Key, vcl::TShiftState Shift);
  void btnParcelaClick(vcl::TObject* Sender);
  void edtParcelaExit(vcl::TObject* Sender);
  void edtParcelaKeyDown(vcl::TObject* Sender, vcl::Word& Key, vcl::TShiftState Shift);
  void edtDataVencimentoExit(vcl::TObject* Sender);
  // The clerk's rows by hand: the two buttons, their popup items and editing in the grid.
  void PermiteTitulosManuais(bool permite);
  // Empties the five controls of the expense-contract box.
  void LimpaContrato();
  // The contract number typed (0 when it is none).
  double ContratoDigitado() const;
  // --- purchase-order, return-bulletin and cattle-order links
  void LigaVinculos();
  void unificaOrdensCompra();
  void b_add_ordemClick(vcl::TObject* Sender);
  // The supplier's open purchase orders in the global search; the row picked (Null: none).
  rtl::Variant EscolheOrdemCompra();
  void b_exclui_ordemClick(vcl::TObject* Sender);
  void btnAdicionaBOClick(vcl::TObject* Sender);
  void btnExcluiBOClick(vcl::TObject* Sender);
  void btnAdicionaOcAnimaisClick(vcl::TObject* Sender);
  void btnExcluiOcAnimaisClick(vcl::TObject* Sender);
  void cxGridDBTableView1CustomDrawCell(vcl::TcxGridDBTableView* Sender,
                                        vcl::TcxGridDBColumn* Column, bool Selected,
                                        vcl::TCellStyle& Style);
  // ordemCompraDireta from the memo's orders.
  void verificaOrdemCompraDireta();
  // The document as the window holds it, stored whole in the note (no commit of its own).
  void gravaArquivoXML(double nota);
  vcl::TLabel* lbDocRefNaoEncontrado = nullptr;
  // The order grid's own context menu: its items run the order buttons.
  vcl::TPopupMenu* PopupOrdemCompra = nullptr;
  // --- financial distribution
  void LigaDistribuicao();
  void BIncluirDistribuicaoClick(vcl::TObject* Sender);
  void BExcluirDistribuicaoClick(vcl::TObject* Sender);
  // The account and cost-object columns' buttons (F3 on the clicked cell).
  void cxGrid5DBCodigoContaContabilPropertiesButtonClick(vcl::TObject* Sender);
  void cxGrid5DBCodObjetoCustoPropertiesButtonClick(vcl::TObject* Sender);
  void RxMDistribuicaoCustoCodigoContaContabilValidate(data::TField& Sender);
  void RxMDistribuicaoCustoCodigoObjetoCustoValidate(data::TField& Sender);
  void RxMDistribuicaoCustoCodigoContaContabilChange(data::TField& Sender);
  void RxMDistribuicaoCustoCodigoObjetoCustoChange(data::TField& Sender);
  void RxMDistribuicaoCustoBeforePost(data::TDataSet& DataSet);
  void RxMDistribuicaoCustoAfterOpen(data::TDataSet& DataSet);
  void RxMDistribuicaoCustoFilterRecord(data::TDataSet& DataSet, bool& Accept);
  void RxMDistribuicaoCustoAuxFilterRecord(data::TDataSet& DataSet, bool& Accept);
  vcl::TcxGridDBColumn* ColunaDistribuicaoFocada_ = nullptr;
  // A refused distribution code or value: raised, or as the older window tells it.
  [[noreturn]] void RecusaDistribuicao(const std::string& texto);

  // The distribution panel shows the current item's rows (of `produto` while the product is
  // being assigned) when it is a direct application.
  void MostraDistribuicao(const std::string& produto = "");
  // The reading's steps.
  void LeCabecalho();
  // An NF-e's header in any layout's binding, the emission left to the caller: every volume
  // in turn, so the last one's weights remain; the IPI total into `valorIpi`.
  template <class InfNFe>
  void LeCabecalhoNFe(InfNFe* inf, std::string& valorIpi) {
    ChaveAcessoNFe = inf->Id();
    NumeroNota = inf->ide()->nNF();
    Serie = inf->ide()->serie();
    Especie = inf->ide()->mod();
    auto* tot = inf->total()->ICMSTot();
    DespesasAcessorias = tot->vOutro();
    ValorTotal = tot->vNF();
    Descontos = tot->vDesc();
    TotalProdutos = tot->vProd();
    valorIpi = tot->vIPI();
    ValorFrete = tot->vFrete();
    SubstituicaoICMS = tot->vST();
    auto* vols = inf->transp()->vol();
    for (int i = 0; i < vols->Count(); ++i) {
      PesoBruto = vols->Items(i)->pesoB();
      EspVol = vols->Items(i)->esp();
      PesoLiquido = vols->Items(i)->pesoL();
    }
    PlacaTransporte = inf->transp()->veicTransp()->placa();
    UFTransportadora = inf->transp()->transporta()->UF();
  }
  bool LeEmitente();
  void LeAdiantamentos();
  void LeVencimentos(double adiantamentos);
  void LeDocumentosReferenciados();
  void NovoVencimento(const std::string& numero, const rtl::Variant& valor,
                      const rtl::Variant& vencimento, int aprovado);
  double somaTitulosAdiantamento();
  // A message that needs a clerk: shown, or raised while no clerk is there.
  void Avisa(const std::string& texto, const std::string& titulo);

  // --- the booking (GravacaoJanelaImportacaoXml.cpp)
  void LigaGravacao();
  // The checks before the transaction; false when one stopped the booking (its message shown).
  bool ConfereAntesDaGravacao();
  // The entry and emission dates and the category `categoria` typed, each refused with its
  // message and focus; false after a refusal.
  bool ConfereDatasECategoria(double categoria);
  // The checks inside it, before any write: they raise or stop silently.
  void ConfereDentroDaGravacao();
  // The note key (SequencialNotaEntrada) and the header row.
  void GravaCabecalhoNota();
  // The NF-e's modFrete as the bound layout reads it.
  virtual std::string ModalidadeFreteDocumento() const;
  // A refusal of the checks before the transaction: the information box, the focus, false.
  bool RecusaGravacao(const std::string& texto, vcl::TWinControl* foco = nullptr);
  // The referenced documents of a CT-e each booked and settled; false after the error shown.
  bool ConfereDocumentosReferenciados();
  // The message box of a check inside the transaction, then the silent stop.
  [[noreturn]] void InterrompeGravacao(const std::string& texto);
  // The client of a return note, found by the entity check (0 before).
  double CodigoClienteNota_ = 0;
  // --- the booking's items (ItensGravacaoJanelaImportacaoXml.cpp)
  void LigaItensGravacao();
  void gravaMateriaisFornecedor();
  void agrupaItens();
  void gravaConversoesDePara();
  void gravaItensNota();
  // Each item just inserted under its key: what an older window writes its own way.
  virtual void ItemGravado(double /*chaveItem*/, const importacaoxml::ItemGravacao& /*g*/) {}
  void gravaDistribuicaoCusto();
  // --- the booking's links, payables and closing (FechamentoGravacaoJanelaImportacaoXml.cpp)
  void LigaFechamentoGravacao();
  void gravaOrdensCompraAnimais();
  void gravaBoletinsOcorrencia();
  void gravaOrdensCompraMemo();
  void gravaTitulosPagar();
  // The local company the payables are kept under.
  virtual double EmpresaLocalTitulos() const;
  // The related documents, the transfer orders' boxes and the flags, up to the commit.
  void concluiGravacao();
  // After the commit: the intake list, the closing, the confirmation, the messages.
  void aposGravacao();
  // The intake list's notes reopened on the booked one; the detail window closes it.
  void fechaNotaGravada();
  // The recipient's confirmation of the NF-e; false when the authority refused it (said).
  bool confirmaRecebimento();
  // --- the window's services (ServicosJanelaImportacaoXml.cpp)
  void LigaServicos();
  void gravaParametrosCte();
  // The booking (its note key) whose CT-e parameters were already looked up or recorded.
  double ParametroCteNota_ = 0;

  std::string ChaveNFe_, UrlWebService_, UsuarioInvoice_, SenhaInvoice_;
  rtl::Variant SeqCategoriaEntrada_;
  int contadorVencimentos_ = 1;
};
