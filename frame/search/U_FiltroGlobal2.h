#pragma once
// The fifth-generation filter dialog: rows of field, operator, values and connector; after OK
// it rewrites the list's query between the "/* Clausula WHERE */" and "/* Clausula ORDER BY */"
// markers, tests it and reopens the list. Every value is bound.
#include <string>
#include <vector>

#include "frame/forms/C_Global_Form.h"
#include "platform/data/DBTables.h"
#include "platform/vcl/DBCGrids.h"
#include "platform/vcl/DBNavigator.h"

class TF_FiltroGlobal2 : public vcl::TForm {
  VCL_CLASS(TF_FiltroGlobal2, vcl::TForm)
 public:
  explicit TF_FiltroGlobal2(vcl::TComponent* AOwner);

  vcl::TPanel* Panel_ToolBar;
  vcl::TPanel* Panel_TopToolBar;
  vcl::TToolBar* ToolBar1;
  vcl::TBevel* Bevel_Panel;
  vcl::TSpeedButton* B_OK;
  vcl::TSpeedButton* B_Cancela;
  vcl::TPanel* PanelTitulo;  // "Critério de Seleção" and the column titles
  vcl::TDBCtrlGrid* DBCtrlGrid1;
  vcl::TDBComboBox* DBComboBox1;  // CAMPO
  vcl::TDBComboBox* DBComboBox2;  // OPERADOR
  vcl::TDBEdit* DBEdit1;          // VALOR1
  vcl::TDBEdit* DBEdit2;          // VALOR2
  vcl::TDBComboBox* DBComboBox3;  // CONECTOR
  vcl::TDBNavigator* DBNavigator1;
  data::TMemoryTable* Q_Criterio;  // conector, campo, operador, valor1, valor2: memory only
  data::TDataSource* DS_Criterio;
  data::TQuery* QryTeste;

  bool OK = false;  // the last Filtro applied a new selection

  // Shows the dialog on the list's query; after OK and a successful test the query has its new
  // criteria and is open again.
  void Filtro(data::TQuery& MTable);

  void B_OK1Click(vcl::TObject* Sender);
  void B_Cancela1Click(vcl::TObject* Sender);
  void Q_CriterioAfterInsert(data::TDataSet& DataSet);
  void DBEdit1Click(vcl::TObject* Sender);
  void DBEdit2Click(vcl::TObject* Sender);
  void DBComboBox2Change(vcl::TObject* Sender);

 private:
  void Aplica(data::TQuery& MTable);
  std::string CampoDefault;
  std::vector<rtl::Variant> ParametersValues;
};

// Makes `criterios` the table shape of the filter rows.
void DefineTabelaCriterios(data::TMemoryTable& criterios);

// What the list windows call: the dialog, owned by the list, on a copy of the list's criteria
// rows (copied back when the user confirmed and the filter ran); true then.
bool ExecutaFiltroGlobal2(vcl::TForm& dono, data::TQuery& query, data::TMemoryTable& criterios);
