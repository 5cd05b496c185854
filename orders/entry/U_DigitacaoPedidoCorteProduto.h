#pragma once
// "Cortar Produto do Pedido": part of the order detail's current item that cannot be served is
// cut off its quantity, with a justification; the cut stays pending on the item until it is
// recovered into an order of the same client or discarded (the list of cuts).
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>

#include "frame/forms/C_Form5.h"
#include "platform/data/DBTables.h"
#include "platform/vcl/NumEdit.h"
#include "platform/vcl/Vcl.h"

class TF_DigitacaoPedidoDetalhe;

// What became of a cut.
enum class TResultadoCorte {
  Cortado,
  // The item no longer allows it: another clerk cut it, or it went into expedition, since it
  // was read. Nothing was written.
  ItemAlterado,
};

// Runs `trabalho` with the session in replication mode, switched off again whatever happens, so
// that the cut columns written inside reach the other databases as they are.
void EmModoReplicacao(data::TDatabase& db, const std::function<void()>& trabalho);

// A statement on the session with its values bound by name; the rows it touched.
std::int64_t ExecutaCorte(data::TDatabase& db, const std::string& sql,
                          std::initializer_list<std::pair<const char*, rtl::Variant>> valores);

// Cuts `corte` (the item's unit) off the item as one step of its own, nested in an open save:
// the quantity drops, never below 0, and the cut total, date, user and justification are
// recorded; a quantity of 0 marks the item shipped. The statement itself re-checks that the
// item still has `corteLido` cut, no expedition lots, and room for the cut.
TResultadoCorte CortaItemPedido(data::TDatabase& db, const rtl::Variant& item, double corte,
                                double corteLido, const std::string& justificativa);

// Inside the caller's step: the item's VALOR_TOTAL computed again from its stored quantity as
// the item save computes it, and its order's VALOR_TOTAL moved by the item's change, so the
// order stays the sum of its items.
void AtualizaTotalItemPedido(data::TDatabase& db, const rtl::Variant& item);

// The order's stored total, for a window that holds the order's row.
double TotalPedidoGravado(data::TDatabase& db, const rtl::Variant& pedido);

class TF_DigitacaoPedidoCorteProduto : public TF_Single_Form5 {
  VCL_CLASS(TF_DigitacaoPedidoCorteProduto, TF_Single_Form5)
 public:
  // The owner is the order detail, whose current item is cut.
  explicit TF_DigitacaoPedidoCorteProduto(vcl::TComponent* AOwner);

  vcl::TSpeedButton* btnCortarProduto;  // "&Cortar Produto"
  vcl::TMenuItem* CortarProduto1;       // popup "Cortar Produto"
  vcl::TPanel* pnlItem;
  vcl::TLabel* lblProduto;
  vcl::TEdit* edtCodigoProduto;
  vcl::TEdit* edtNomeProduto;
  vcl::TLabel* lblQuantidade;
  vcl::TEdit* edtQuantidade;
  vcl::TEdit* edtUnidade;
  vcl::TLabel* lblValorUnitario;
  vcl::TEdit* edtValorUnitario;
  vcl::TLabel* lblQuantidadeOriginal;
  vcl::TEdit* edtQuantidadeOriginal;
  vcl::TLabel* lblQuantidadeCortada;
  vcl::TEdit* edtQuantidadeCortada;
  vcl::TLabel* lblQtdeCortar;
  vcl::TNumEdit* nedtQtdeCortar;  // "Quantidade à Cortar"
  vcl::TLabel* lblJustificativa;
  vcl::TMemo* mmJustificativa;  // at most 100 characters

  void FormShow(vcl::TObject* Sender) override;
  void btnCortarProdutoClick(vcl::TObject* Sender);
  // Enter or Tab with a quantity and a justification cuts at once.
  void FormKeyUp(vcl::TObject* Sender, vcl::Word& Key, vcl::TShiftState Shift);

 private:
  TF_DigitacaoPedidoDetalhe* detalhe_;
  data::TDataSet* Item() const;
  bool Peso() const;
};
