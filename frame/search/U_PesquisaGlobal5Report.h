#pragma once
// The search dialog for report parameters: like the fifth-generation search, driven by a
// parameter record, it returns either every column of one row or, with ticks, one column of
// every ticked row; a column of active flags lets the user list active rows, inactive rows
// or both.
#include <memory>
#include <string>
#include <vector>

#include "frame/forms/C_Global_Form.h"
#include "frame/search/PesquisaSQL.h"
#include "platform/data/DBTables.h"

struct TParametrosPesquisa {
  std::string Sql;
  rtl::Variant ResultField = 1;      // multi-select: 0-based column returned per ticked row
  rtl::Variant DefaultField = 2;     // 1-based entry of the column list
  rtl::Variant DefaultOperator = 3;  // 1-based entry of the operator list ("Contendo")
  std::string nomeCampoAtivo;        // upper case; empty: no active flag
  pgStyle Style = pgWordSearch;      // kept; the search panel is always offered
  bool utilizaMultiplasSelecao = false;
};

class TF_PesquisaGlobal5Report : public vcl::TForm {
  VCL_CLASS(TF_PesquisaGlobal5Report, vcl::TForm)
 public:
  explicit TF_PesquisaGlobal5Report(vcl::TComponent* AOwner);
  // It goes with the application object, not at LibExit: the global must not outlive it.
  ~TF_PesquisaGlobal5Report() override;

  vcl::TPanel* Panel_ToolBar;
  vcl::TPanel* Panel_TopToolBar;
  vcl::TToolBar* ToolBar1;
  vcl::TBevel* Bevel_Panel;
  vcl::TSpeedButton* B_OK;
  vcl::TSpeedButton* B_Cancela;
  vcl::TSpeedButton* B_Localiza;
  vcl::TPanel* Panel1;
  vcl::TComboBox* ComboBox1;
  vcl::TComboBox* ComboBox2;
  vcl::TEdit* Word_Search;
  vcl::TRadioButton* RadioMaiuscula;
  vcl::TRadioButton* RadioMinuscula;
  vcl::TRadioButton* RadioIdentico;
  vcl::TPanel* pnlAtivo;
  vcl::TCheckBox* chkAtivos;
  vcl::TCheckBox* chkInativos;
  vcl::TPanel* pnlMultiplasSelecao;
  vcl::TSpeedButton* b_SelecionarTodos;
  vcl::TSpeedButton* b_DesmarcarTodos;
  vcl::TSpeedButton* b_InverterSelecao;
  vcl::TcxGrid* cxGrid1;
  vcl::TcxGridDBTableView* cxGrid1DBTableView1;
  vcl::TcxGridDBColumn* grdColunSelecionado;        // the tick, "1" or "0"
  std::vector<vcl::TcxGridDBColumn*> ColunasDados;  // Column2 .. Column10 (more when needed)
  vcl::TcxGridDBColumn* grdAtivo;                   // always hidden
  vcl::TPopupMenu* PopupMenu1;  // the form's: Localizar (F3), OK (Enter), Cancela (Esc)
  vcl::TPopupMenu* PopupMenu2;  // the word's: Localizar (Enter)
  data::TQuery* Query;          // ticks stay in its cache
  data::TUpdateSQL* UPD_Query;
  data::TDataSource* DataSource1;

  TParametrosPesquisa parametrosPesquisa;

  // Shows the dialog. On OK a new list (the caller owns it): single mode, every column of the
  // current row; multi-select with one row in the result, every column of it (SEL included);
  // otherwise column ResultField of each ticked row. Nothing on cancel. The parameters are
  // reset afterwards. An error is raised to the caller after the reset.
  std::unique_ptr<rtl::TStringList> Open();

  TPredicado Predicado(const std::string& operador, const std::string& valor) const {
    return PredicadoPesquisa(operador, valor);
  }
  void B_LocalizaClick(vcl::TObject* Sender);
  void FormShow(vcl::TObject* Sender);
  void b_SelecionarTodosClick(vcl::TObject* Sender);
  void b_DesmarcarTodosClick(vcl::TObject* Sender);
  void b_InverterSelecaoClick(vcl::TObject* Sender);

  // The parameters as after creation.
  void ResetaParametros();

 private:
  enum class TMarca { Todos, Nenhum, Inverte };
  void Marca(TMarca marca);
  void MontaQuery();
  void Aceita();
  std::unique_ptr<rtl::TStringList> Resultado();
  vcl::TcxGridDBColumn* ColunaVisao(int i);
  bool pesquisando_ = false;
};

extern TF_PesquisaGlobal5Report* F_PesquisaGlobal5Report;
