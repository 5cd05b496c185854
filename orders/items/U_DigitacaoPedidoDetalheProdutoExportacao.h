#pragma once
// "Detalhe Itens Exportação": one inbound note an item of an indirect export is exported from,
// with its export registration (R.E.) and the quantity. It edits the item window's list of
// referenced notes; the checks of a row before it is posted are the item window's.
#include <functional>

#include "frame/forms/C_DetailGrid5.h"
#include "platform/data/DBTables.h"
#include "platform/vcl/Vcl.h"

class TF_DigitacaoPedidoDetalheProdutoExportacao : public TF_DetailGrid5 {
  VCL_CLASS(TF_DigitacaoPedidoDetalheProdutoExportacao, TF_DetailGrid5)
 public:
  explicit TF_DigitacaoPedidoDetalheProdutoExportacao(vcl::TComponent* AOwner);

  data::TDataSource* DS_ItemPedidoExportacao;  // on the item window's list
  vcl::TDBEdit* DBEditRE;                      // "Número R.E."
  vcl::TDBEdit* DBEditnota;                    // "Chave Nota de Entrada"
  vcl::TSpeedButton* btnNE;
  vcl::TDBEdit* DBEditNotaEntrada;
  vcl::TDBEdit* DBEditSerie;
  vcl::TDBEdit* DBEditDataEntrada;
  vcl::TDBEdit* DBEditFornecedor;
  vcl::TDBEdit* DBEditQuantidade;  // "Quantidade Exportada"

  // The note search: inbound notes of an export nature of the item's material, with balance.
  void btnNEClick(vcl::TObject* Sender);
  void DBEditnotaExit(vcl::TObject* Sender);
  void DBEditnotaKeyDown(vcl::TObject* Sender, std::uint16_t& Key, vcl::TShiftState Shift);
};

// The item window's list of referenced notes: its statement and update statements, the keys of
// a new row (the item, its product's material) and the checks before a row is posted, which put
// the focus on the dialog's edit at fault.
void PreparaItemPedidoExportacao(data::TQuery& q, data::TUpdateSQL& u,
                                 TF_DigitacaoPedidoDetalheProdutoExportacao& dialogo,
                                 std::function<rtl::Variant()> item,
                                 std::function<rtl::Variant()> material);
