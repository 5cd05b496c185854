#pragma once
// "Lista de Cortes de Produtos": the pending cuts of the open order's client, with the day's
// stock of each product, are recovered into the open order or discarded; the discarded ones are
// listed apart. Ticks are the clerk's own, kept in the cached list only; the ticked items go to
// the database under key 19 of the session's key lists.
#include <cstdint>
#include <string>
#include <vector>

#include "frame/forms/C_Form5.h"
#include "platform/data/DBTables.h"
#include "platform/vcl/Vcl.h"
#include "platform/vcl/cxGrid.h"

class TF_DigitacaoPedidoDetalhe;

// Key of the session's key lists that carries the ticked items.
inline constexpr std::int64_t kChaveCortesMarcados = 19;

// A ticked pending cut as the list read it.
struct TCortePendente {
  rtl::Variant Item;  // SEQUENCIAL_ITEM_PEDIDO
  double QtdeCorte = 0;  // whole units still pending
  double PesoCorte = 0;  // kilos still pending
  double DisponivelCaixa = 0;
  double DisponivelPeso = 0;
  // The item's cut and recovered totals when read: the recovery re-checks them.
  double QuantidadeCorte = 0;
  double QuantidadeResgatada = 0;
  bool Peso = false;  // a weight item (kilos), else units
  std::string Produto;  // code, for the clerk
  rtl::Variant NumeroPedido;
};

// What the recovery brings back of one cut: whole units no more than the stock's boxes, and
// the kilos of those units no more than the stock's kilos. `ResgateOrigem` is the amount in the
// cut item's own unit, as recorded in QUANTIDADE_RESGATADA.
struct TResgateCorte {
  double Unidades = 0;
  double Quilos = 0;
  double ResgateOrigem = 0;
};
TResgateCorte CalculaResgate(const TCortePendente& c);

// The recovery as one step of its own (nested in an open save): for each cut, the open order's
// items of its product grow by what stock allows (kilos for a weight item, units otherwise), or
// a new item of the product takes it; the cut records the same amount as recovered. Empty when
// done; otherwise the cut found recovered or discarded by another clerk since it was read, and
// nothing was written.
std::string RecuperaCortes(data::TDatabase& db, const rtl::Variant& pedido,
                           const std::vector<TCortePendente>& cortes);

// Discards the cuts listed under key 19 as one step of its own. Empty when done; otherwise the
// cut found recovered or discarded meanwhile, and nothing was written.
std::string DescartaCortes(data::TDatabase& db);

class TF_DigitacaoPedidoListaCortesProdutos : public TF_Single_Form5 {
  VCL_CLASS(TF_DigitacaoPedidoListaCortesProdutos, TF_Single_Form5)
 public:
  // The owner is the order detail: its open order, client and credit checks.
  explicit TF_DigitacaoPedidoListaCortesProdutos(vcl::TComponent* AOwner);

  vcl::TSpeedButton* btnRecuperar;  // "&Recuperar"
  vcl::TSpeedButton* btnDescartar;  // "&Descartar"
  vcl::TMenuItem* Recuperar1;
  vcl::TMenuItem* Descartar1;
  vcl::TRadioGroup* rdgTipoFiltro;  // "Todos" = 0, "Meu Pedido" = 1
  vcl::TPageControl* pgcCortes;
  vcl::TTabSheet* tabPendentes;
  vcl::TTabSheet* tabDescartados;
  vcl::TPanel* pnlBotoes;
  vcl::TButton* btnSelecionarTodos;
  vcl::TButton* btnDesmarcarTodos;
  vcl::TButton* btnInverterSelecao;
  vcl::TcxGrid* grdPendentes;
  vcl::TcxGridDBBandedTableView* grdPendentesDBBandedTableView1;
  vcl::TcxGrid* grdDescartados;
  vcl::TcxGridDBTableView* grdDescartadosDBTableView1;
  data::TQuery* Q_Pendentes;
  data::TDataSource* DS_Pendentes;
  data::TQuery* Q_Descartados;
  data::TDataSource* DS_Descartados;

  void FormShow(vcl::TObject* Sender) override;
  void Q_PendentesBeforeOpen(data::TDataSet& DataSet);
  void Q_PendentesAfterOpen(data::TDataSet& DataSet);
  void Q_DescartadosBeforeOpen(data::TDataSet& DataSet);
  void Q_DescartadosAfterOpen(data::TDataSet& DataSet);
  void rdgTipoFiltroClick(vcl::TObject* Sender);
  void btnSelecionarTodosClick(vcl::TObject* Sender);
  void btnDesmarcarTodosClick(vcl::TObject* Sender);
  void btnInverterSelecaoClick(vcl::TObject* Sender);
  void btnDescartarClick(vcl::TObject* Sender);
  void btnRecuperarClick(vcl::TObject* Sender);

 private:
  TF_DigitacaoPedidoDetalhe* detalhe_;
  // 1, 0, or -1 to invert, over every row the grid shows.
  void Marca(int flag);
  void HabilitaPendentes(bool v);
  void AbreListas();
  // The day's stock of the products of the client's pending cuts, in the session's table.
  void CarregaSaldos();
  rtl::Variant Cliente() const;
  rtl::Variant Pedido() const;
};
