#pragma once
// What the payables list window and the rules of its record reach of the payable detail window
// (TF_Titulo_Pagar_Detalhe), which edits the list's current record. The list creates it with
// itself through the maker the detail window's unit installs; without one the list runs
// without a detail window, and the steps that touch it are skipped.
#include <functional>

#include "platform/data/DBTables.h"
#include "platform/vcl/Vcl.h"

class TF_Titulo_Pagar;

class TJanelaTituloPagarDetalhe {
 public:
  virtual ~TJanelaTituloPagarDetalhe() = default;

  // The window may edit the title (1) or only shows it (0).
  virtual void SetAtivaOuDesativa(int valor) = 0;
  // Cost distribution of the title and the advance totals of its inbound invoices.
  virtual data::TQuery* Q_Custo_Titulo_Pagar() = 0;
  virtual data::TQuery* Q_Total() = 0;
  // "G&erar Parcelas".
  virtual vcl::TControl* b_parcela() = 0;
  // Sales order of the title.
  virtual vcl::TLabel* lblOrdemVenda() = 0;
  // Editors of the species, company, issue date and discount date, the company button and the
  // origin group.
  virtual vcl::TWinControl* DBEdit15() = 0;
  virtual vcl::TDBEdit* DBEdit20() = 0;
  virtual vcl::TControl* b_Empresa() = 0;
  virtual vcl::TWinControl* DBDateEdit1() = 0;
  virtual vcl::TWinControl* DBDateEdit4() = 0;
  virtual vcl::TCustomRadioGroup* RG_Origem() = 0;

  // Builds the title's cost distribution.
  virtual void GeraCustoTituloPagar() = 0;
  // Opens the window on the query's current record for alteration (the base detail window's
  // protocol).
  virtual void AlteraRegistro(data::TQuery* query) = 0;
  // Shows the window modally, for viewing.
  virtual int ShowModal() = 0;
  // Asks "Deseja excluir registro?" and deletes the query's current title in a transaction
  // (a window that cannot delete does nothing).
  virtual void ExcluiRegistro(data::TQuery*) {}
  // Releases the window (the list does so when it goes).
  virtual void Libera() = 0;

  // What the inbound note sets before it opens the window on one of its titles: the window's
  // "&Novo" button (B_Novo) and menu item (Novo1), and whether the note is closed or its
  // titles come from the carrier's plan (v_nota_entrada_fechado), which restricts editing.
  // A window without them answers null.
  virtual vcl::TControl* BotaoNovo() { return nullptr; }
  virtual vcl::TMenuItem* MenuNovo() { return nullptr; }
  virtual void SetNotaEntradaFechado(bool) {}
};

// Makes the detail window for a list being created; installed by the detail window's unit.
using TCriaTituloPagarDetalhe = std::function<TJanelaTituloPagarDetalhe*(TF_Titulo_Pagar& lista)>;
// Installs the maker (empty: none); returns the one replaced.
TCriaTituloPagarDetalhe SetCriaTituloPagarDetalhe(TCriaTituloPagarDetalhe cria);
