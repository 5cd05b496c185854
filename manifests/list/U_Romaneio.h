#pragma once
// The load-manifest module's main window: the manifests of a company by period, number and
// situation ("Romaneios"), their cancellation, and the planning of a day's loads
// ("Planejamento do Dia"): a manifest per delivery sector, orders moved in and out of the
// day's manifests and up and down their loading order.
//
// The window's behaviour that needs no window lives in Romaneio.h; its statements in
// ConsultasRomaneio.h. The planning tab's handlers are in U_Romaneio_Planejamento.cpp.
#include <cstdint>
#include <string>

#include "frame/forms/C_EntryGrid2.h"
#include "platform/data/DBTables.h"
#include "platform/vcl/NumEdit.h"
#include "platform/vcl/Vcl.h"

class TF_Romaneio_Detalhe;

class TF_Romaneio : public TF_EntryGrid2 {
  VCL_CLASS(TF_Romaneio, TF_EntryGrid2)
 public:
  explicit TF_Romaneio(vcl::TComponent* AOwner);
  ~TF_Romaneio() override;

  // ---- tool strip (besides the base's "&Novo", "&Altera", "&Cancelar", "&Imprime", "&Sair")
  vcl::TSpeedButton* B_Localiza;
  vcl::TSpeedButton* B_Legenda;
  vcl::TSpeedButton* B_ArquivoExpedicao;

  // ---- the company, above both tabs
  vcl::TPanel* Panel_Empresa;
  vcl::TLabel* Label_Empresa;
  vcl::TDBLookupComboBox* combo_empresas;
  data::TQuery* Q_Empresa;
  data::TDataSource* DS_Empresa;

  vcl::TPageControl* PageControl1;
  vcl::TTabSheet* tsRomaneios;
  vcl::TTabSheet* tsPlanejamento;

  // ---- "Romaneios"
  vcl::TPanel* Panel_Filtros;
  vcl::TLabel* Label_Periodo;
  vcl::TcxDateEdit* AdrockDateTimeEdit1;
  vcl::TLabel* Label_PeriodoA;
  vcl::TcxDateEdit* AdrockDateTimeEdit2;
  vcl::TLabel* Label_Romaneio;
  vcl::TNumEdit* NumEdit1;
  vcl::TSpeedButton* b_Romaneio;
  vcl::TRadioButton* RB_Ativos;
  vcl::TRadioButton* RB_Cancelados;
  vcl::TcxGrid* grdRomaneio;
  vcl::TcxGridDBTableView* grdRomaneioDBTableView1;
  vcl::TcxGridDBColumn* grdRomaneioDBTableView1SITUACAO_INTEGRACAO;
  vcl::TcxGridDBColumn* grdRomaneioDBTableView1SITUACAO_SAFETRACE;
  data::TQuery* Q_Romaneio;
  data::TUpdateSQL* U_Romaneio;
  data::TDataSource* DS_Romaneio;

  // ---- "Planejamento do Dia"
  vcl::TPanel* Panel_Planejamento;
  vcl::TLabel* Label_DataBase;
  vcl::TcxDateEdit* edtplanDataBase;
  vcl::TcxCheckBox* ckbplanDataEntrega;
  vcl::TcxDateEdit* edtplanDataEntregaInicial;
  vcl::TLabel* Label_DataEntregaA;
  vcl::TcxDateEdit* edtplanDataEntregaFinal;
  vcl::TcxRadioGroup* rgdplanFiltroSetorEntrega;
  vcl::TcxRadioGroup* rgdFiltroIdentificarClientes;
  vcl::TcxCheckBox* cbJanela;
  vcl::TNumEdit* edtJanela;
  vcl::TSpeedButton* btnJanela;
  vcl::TLabel* lblJanela;

  vcl::TPanel* Panel_Esquerda;
  vcl::TPanel* Panel_Setores;
  vcl::TcxGrid* cxGridPlanSetorEntrega;
  vcl::TcxGridDBTableView* cxGridPlanSetorEntregaDBTV;
  vcl::TButton* b_SelecionarTodosSetores;
  vcl::TButton* b_DesmarcarTodosSetores;
  vcl::TButton* b_InverterSelecaoSetores;
  vcl::TPanel* gbPedidos;  // the "Pedidos" group
  vcl::TcxGrid* cxGridPlanPedidos;
  vcl::TcxGridDBTableView* cxGridPlanPedidosDBTV;
  vcl::TButton* b_SelecionarTodosPedidosDisponiveis;
  vcl::TButton* b_DesmarcarTodosPedidosDisponiveis;
  vcl::TButton* b_InverterSelecaoPedidosDisponiveis;

  vcl::TPanel* Panel_Botoes;
  vcl::TButton* btnAdicionarRomaneio;
  vcl::TButton* btnAdicionarPedidosRomaneio;
  vcl::TButton* btnRemoverPedidosRomaneio;

  vcl::TPageControl* cxPageControl1;
  vcl::TTabSheet* cxTabRomaneios;
  vcl::TTabSheet* cxTabPedidos;
  vcl::TcxGrid* cxGridPlanRomaneio;
  vcl::TcxGridDBTableView* cxGridPlanRomaneioDBTV;
  vcl::TPanel* Panel_CabecalhoRomaneio;
  vcl::TSpeedButton* SpeedButton4;  // previous planned manifest
  vcl::TSpeedButton* SpeedButton3;  // next planned manifest
  vcl::TLabel* Label_PlanRomaneio;
  vcl::TDBText* txtPlanRomaneio;
  vcl::TLabel* Label_PlanObservacoes;
  vcl::TDBText* txtPlanObservacoes;
  vcl::TcxGrid* cxGridPlanPedidosRomaneio;
  vcl::TcxGridDBTableView* cxGridPlanPedidosRomaneioDBTV;
  vcl::TSpeedButton* btnAdiantaOrdemPedido;
  vcl::TSpeedButton* btnAtrasaOrdemPedido;
  vcl::TButton* b_SelecionarTodosPedidosRomaneio;
  vcl::TButton* b_DeselecionarTodosPedidosRomaneio;
  vcl::TButton* b_InverterSelecaoPedidosRomaneio;

  data::TQuery* Q_SetorEntrega;
  data::TDataSource* DS_SetorEntrega;
  data::TQuery* Q_PedidoDisponivel;
  data::TDataSource* DS_PedidoDisponivel;
  data::TQuery* Q_RomaneioPlanejado;
  data::TUpdateSQL* U_RomaneioPlanejado;
  data::TDataSource* DS_RomaneioPlanejado;
  data::TQuery* Q_PedidoRomaneioPlanejado;
  data::TDataSource* DS_PedidoRomaneioPlanejado;

  // ---- the manifest detail, created with the list (U_Romaneio_Gravacao.cpp)
  TF_Romaneio_Detalhe* Detalhe = nullptr;
  void B_NovoClick(vcl::TObject* Sender);
  void B_AlteraClick(vcl::TObject* Sender) override;

  // ---- state read by the manifest detail
  int flag = 0;  // 1 after "&Novo", 2 after "&Altera"
  double LiberadoOld = 0;
  double LiberadoNew = 0;

  // The company chosen in the combo (null when none).
  rtl::Variant EmpresaEscolhida() const;

  // ---- list handlers
  void FormShow(vcl::TObject* Sender) override;
  void B_LocalizaClick(vcl::TObject* Sender);
  void RB_AtivosClick(vcl::TObject* Sender);
  void RB_CanceladosClick(vcl::TObject* Sender);
  void combo_empresasCloseUp(vcl::TObject* Sender);
  void b_RomaneioClick(vcl::TObject* Sender);
  void NumEdit1KeyDown(vcl::TObject* Sender, vcl::Word& Key, vcl::TShiftState Shift);
  void B_ExcluiClick(vcl::TObject* Sender) override;
  void B_LegendaClick(vcl::TObject* Sender);
  void B_ArquivoExpedicaoClick(vcl::TObject* Sender);
  void B_PrintClick(vcl::TObject* Sender) override;
  void grdRomaneioDBTableView1DblClick(vcl::TObject* Sender);
  void PageControl1Change(vcl::TObject* Sender);
  void Q_RomaneioAfterOpen(data::TDataSet& DataSet);
  void Q_RomaneioAfterInsert(data::TDataSet& DataSet);
  void Q_RomaneioAfterScroll(data::TDataSet& DataSet);
  // The posting rules of a manifest row, which the manifest detail saves through this list.
  virtual void Q_RomaneioBeforePost(data::TDataSet& DataSet);
  void Q_RomaneioBeforeDelete(data::TDataSet& DataSet);
  void grdRomaneioDBTableView1CustomDrawCell(vcl::TcxGridDBTableView* Sender,
                                             vcl::TcxGridDBColumn* Column, bool Selected,
                                             vcl::TCellStyle& Style);
  // Puts the list on the manifest chosen on the planning tab (nothing on the list tab).
  void LocalizaRomaneioPlanejado();

  // ---- planning handlers (U_Romaneio_Planejamento.cpp)
  void edtplanDataBaseExit(vcl::TObject* Sender);
  void edtplanDataEntregaFinalExit(vcl::TObject* Sender);
  void ckbplanDataEntregaClick(vcl::TObject* Sender);
  void rgdplanFiltroSetorEntregaPropertiesChange(vcl::TObject* Sender);
  void rgdFiltroIdentificarClientesClick(vcl::TObject* Sender);
  void cbJanelaClick(vcl::TObject* Sender);
  void btnJanelaClick(vcl::TObject* Sender);
  void edtJanelaExit(vcl::TObject* Sender);
  void edtJanelaKeyDown(vcl::TObject* Sender, vcl::Word& Key, vcl::TShiftState Shift);
  void Q_SetorEntregaBeforeOpen(data::TDataSet& DataSet);
  void Q_SetorEntregaAfterOpen(data::TDataSet& DataSet);
  void Q_SetorEntregaAfterScroll(data::TDataSet& DataSet);
  void cxGridPlanSetorEntregaDBTVCellClick(vcl::TcxGridDBTableView* Sender,
                                           vcl::TcxGridDBColumn* Column);
  void Q_PedidoDisponivelAfterOpen(data::TDataSet& DataSet);
  void Q_RomaneioPlanejadoAfterOpen(data::TDataSet& DataSet);
  void Q_RomaneioPlanejadoAfterPost(data::TDataSet& DataSet);
  void Q_PedidoRomaneioPlanejadoAfterOpen(data::TDataSet& DataSet);
  void cxPageControl1Change(vcl::TObject* Sender);
  void cxGridPlanRomaneioDBTVCellDblClick(vcl::TcxGridDBTableView* Sender,
                                          vcl::TcxGridDBColumn* Column);
  void SpeedButton4Click(vcl::TObject* Sender);
  void SpeedButton3Click(vcl::TObject* Sender);
  void btnAdicionarRomaneioClick(vcl::TObject* Sender);
  void btnAdicionarPedidosRomaneioClick(vcl::TObject* Sender);
  void btnRemoverPedidosRomaneioClick(vcl::TObject* Sender);
  void btnAdiantaOrdemPedidoClick(vcl::TObject* Sender);
  void btnAtrasaOrdemPedidoClick(vcl::TObject* Sender);

  // The planning's lists, reloaded with the filters of the tab.
  void CarregaSetoresEntrega();
  void CarregaPedidosDisponiveis();
  void CarregaRomaneiosPlanejados();
  // Ticks (0), unticks (1) or inverts (2) every row of a tick list.
  void AlteraSelecao(data::TQuery& lista, int modo);

 private:
  void CriaDetalhe();
  bool Selecionando = false;
  // The sector list is being reloaded: its scrolls load no orders.
  bool recarregandoSetores_ = false;

  static vcl::TcxGridDBColumn* NovaColuna(vcl::TcxGridDBTableView* view, const std::string& campo,
                                          const std::string& titulo, bool visivel = true);
  static vcl::TcxGridDBColumn* NovaColunaNumero(vcl::TcxGridDBTableView* view,
                                                const std::string& campo, const std::string& titulo,
                                                bool visivel = true);
  void MontaLista();
  // The list with the filters on the tab.
  void AbreRomaneios();
  void MontaPlanejamento();
  void AtualizaColunasIntegracao();
  void EstadoBarraLinha();
  bool PermiteCancelarRomaneio();
  bool RomaneioSemPedidos(std::int64_t romaneio);
  void GravaCancelamentoRomaneio(std::int64_t motivo, std::int64_t romaneio);
  std::int64_t IdJanelaEntrega() const;
  void ReabrePedidosRomaneio();
  void MoveOrdem(bool adianta);
};

extern TF_Romaneio* F_Romaneio;

// The module's main window, as its export opens it.
vcl::TForm* CriaRomaneio(vcl::TComponent* owner);
