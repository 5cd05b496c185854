#pragma once
// What the box and pallet selection dialogs of an order item share: the list of stock the
// item's product may reserve, with a tick per row kept in memory only, the search by box or
// pallet number, "Selecionar Todos" and "Desmarcar Todos" over the rows the grid shows, and the
// save button that reserves the ticked rows.
#include <initializer_list>
#include <string>

#include "frame/forms/C_DetailGrid5.h"
#include "orders/items/ReservasItem.h"
#include "platform/data/DBTables.h"
#include "platform/vcl/cxGrid.h"

class TSelecaoReservaItem : public TF_DetailGrid5 {
  VCL_CLASS(TSelecaoReservaItem, TF_DetailGrid5)
 public:
  data::TQuery* Q_Selecao;
  data::TDataSource* DS_Selecao;
  vcl::TPanel* pnlPesquisa;
  vcl::TLabel* lblPesquisa;
  vcl::TEdit* Word_Search;
  vcl::TButton* B_Pesquisa;
  vcl::TcxGrid* grdSelecao;
  vcl::TcxGridDBTableView* grdSelecaoDBTableView1;
  vcl::TPanel* pnlMarcacao;
  vcl::TButton* b_SelecionarTodos;
  vcl::TButton* b_DesmarcarTodos;

  // The selection statement as designed; each search starts from it.
  std::string SQL_Original;
  // The item the dialog reserves for.
  TItemReserva Item;

  // Reopens the list for the item's product with the search typed, if any.
  void B_PesquisaClick(vcl::TObject* Sender);
  void Word_SearchKeyDown(vcl::TObject* Sender, std::uint16_t& Key, vcl::TShiftState Shift);
  void b_SelecionarTodosClick(vcl::TObject* Sender);
  void b_DesmarcarTodosClick(vcl::TObject* Sender);
  // Sets the tick of every row the grid shows, in its order.
  void MarcaSelecao(int Flag);
  void FormKeyPress(vcl::TObject* Sender, char16_t& Key) override;

 protected:
  TSelecaoReservaItem(vcl::TComponent* AOwner, const std::string& nome, const std::string& sql,
                      const std::string& chave, const std::string& colunaPesquisa,
                      const std::string& legendaPesquisa);
  // Reloads the item window's lists and closes the dialog.
  void Conclui();
  bool Marcado() const;

  struct TColuna {
    const char* campo;
    const char* titulo;
    int largura;
  };
  // The list's read-only columns after the tick.
  void Colunas(std::initializer_list<TColuna> colunas);

  std::string chave_;
  std::string colunaPesquisa_;
};
