#pragma once
// The second-generation filter dialog: the clerk builds a criterion from the list's field
// names, operators and typed values (or writes one) and chooses a sort order; the dialog
// returns the list's SQL wrapped with that WHERE and ORDER BY, tested before it is used.
#include <string>
#include <vector>

#include "frame/forms/C_EntryGrid2.h"
#include "frame/forms/C_Global_Form.h"
#include "platform/data/DBTables.h"

// One parameter of the list's query, as the dialog keeps it.
struct TValorParametro {
  rtl::Variant Valor;
  std::string Nome;
  data::TFieldType Tipo = data::ftUnknown;
};

class TF_FiltroGlobal : public vcl::TForm {
  VCL_CLASS(TF_FiltroGlobal, vcl::TForm)
 public:
  explicit TF_FiltroGlobal(vcl::TComponent* AOwner);

  vcl::TPanel* Panel_ToolBar;
  vcl::TPanel* Panel_TopToolBar;
  vcl::TToolBar* ToolBar1;
  vcl::TBevel* Bevel_Panel;
  vcl::TSpeedButton* B_OK;
  vcl::TSpeedButton* B_Cancela;
  vcl::TPageControl* PageControl1;
  vcl::TTabSheet* TabCriterio;
  vcl::TTabSheet* TabClassificacao;
  vcl::TListBox* ListFieldWhere;
  vcl::TMemo* MemoWhere;
  vcl::TSpeedButton* SpeedButton1;  // "&Limpar"
  vcl::TSpeedButton* SpeedButton2;  // "&Restaurar"
  vcl::TGroupBox* GroupOperadores;
  vcl::TSpeedButton* B_Igual;
  vcl::TSpeedButton* B_Diferente;
  vcl::TSpeedButton* B_Menor;
  vcl::TSpeedButton* B_Maior;
  vcl::TSpeedButton* B_MenorIgual;
  vcl::TSpeedButton* B_MaiorIgual;
  vcl::TSpeedButton* B_Iniciado;
  vcl::TSpeedButton* B_Contendo;
  vcl::TSpeedButton* B_Finalizado;
  vcl::TSpeedButton* B_Periodo;
  vcl::TSpeedButton* B_E;
  vcl::TSpeedButton* B_Ou;
  vcl::TSpeedButton* B_AbreParenteses;
  vcl::TSpeedButton* B_FechaParenteses;
  vcl::TListBox* ListFieldOrder;
  vcl::TListBox* ListFieldOrderSelect;
  vcl::TCheckBox* ckDesc;
  vcl::TButton* B_adiciona;
  vcl::TButton* B_Remove;
  data::TQuery* Query1;

  std::string SQL_MAINTABLE;
  std::string CONDICAO_EXTRA;  // always ANDed to the criterion, never shown
  std::string ResultCommand;
  int ParametersCount = 0;
  std::vector<TValorParametro> ParametersValues;
  // The values of the criterion's own text literals, bound by name in ResultCommand.
  data::TParams ParametrosCriterio;

  // The SQL the list must use: the built one after OK (at once, without the dialog, when
  // Oculto), or the query's current SQL after Cancel. An invalid hidden filter shows the OK
  // step's message and stops silently.
  std::string Filtro(data::TQuery& MainTable, bool Oculto);
  // One comparison of the selected field with a typed value; empty when nothing is added.
  std::string Expressao(const std::string& titulo, const std::string& operador);
  // A LIKE comparison: 1 starts with, 2 contains, 3 ends with.
  std::string ExpressaoLike(int opcao);
  std::string Periodo();

  void B_OKClick(vcl::TObject* Sender);
  void B_CancelaClick(vcl::TObject* Sender);
  void B_adicionaClick(vcl::TObject* Sender);
  void B_RemoveClick(vcl::TObject* Sender);

 private:
  // The field selected in ListFieldWhere, or empty.
  std::string CampoSelecionado() const;
  // The typed value as the SQL literal of the field's kind.
  std::string Literal(const std::string& campo, const std::string& valor) const;
  void Acrescenta(const std::string& texto);
  // Builds ResultCommand and tests it; false (after the message) when it does not run.
  bool Monta();

  data::TQuery* MTable = nullptr;
  std::string StrWhere;
};

// What the list windows call: the dialog created for one use.
TRespostaFiltroGlobal ExecutaFiltroGlobal(const TPedidoFiltroGlobal& pedido);
