#pragma once
// The criteria box both order pickers show over their order lists: "F&iltro", two criteria with
// their value pickers, "&Filtrar", and the billing-preference controls (kept hidden, set from
// the configuration at each showing), turned into one query with bound values.
#include <functional>
#include <string>

#include "manifests/assembly/MontagemCarga.h"
#include "platform/data/DBTables.h"
#include "platform/vcl/Vcl.h"

struct TCaixaCriterios {
  vcl::TCheckBox* CheckBox1 = nullptr;  // "F&iltro"
  vcl::TComboBox* Criterio1 = nullptr;
  vcl::TComboBox* Criterio2 = nullptr;
  vcl::TDBLookupComboBox* LookupValor1 = nullptr;
  vcl::TDBLookupComboBox* LookupValor2 = nullptr;
  data::TQuery* Q_Valor1 = nullptr;
  data::TQuery* Q_Valor2 = nullptr;
  data::TDataSource* DS_Valor1 = nullptr;
  data::TDataSource* DS_Valor2 = nullptr;
  vcl::TButton* b_executa = nullptr;  // "&Filtrar"
  vcl::TCheckBox* CheckBox2 = nullptr;        // "Preferência Faturamento"
  vcl::TRadioButton* RadioButton1 = nullptr;  // "Vencidas"
  vcl::TRadioButton* RadioButton2 = nullptr;  // "A Vencer"

  // The company's order-typing filter mode ("E" and "R" enable the criteria).
  std::string filtroDigitacao;
  rtl::Variant CodigoEmpresa;
  // Runs the list's filter ("&Filtrar", and unchecking "F&iltro").
  std::function<void()> Filtra;

  // The controls on `pai`, from its top-left corner (about 650 × 56 pixels).
  void Monta(vcl::TForm* dono, vcl::TWinControl* pai);
  // At each showing: the company's typing mode, "F&iltro" checked with both criteria on
  // "< Nenhum >", the preference controls from filtro_preferencia_fat_carga.
  void Prepara(const rtl::Variant& empresa);
  void CheckBox1Click();
  void CriterioChange(int n);
  // The preference condition the hidden controls stand for.
  TPreferenciaFaturamento Preferencia() const;
  TConsultaPedidos Consulta(const std::string& base, const std::string& ordem,
                            rtl::TDateTime dataPreferencia) const;

 private:
  TCriterioPedido Escolhido(vcl::TComboBox* c) const;
  TFiltroCriterio Filtro(vcl::TComboBox* c, vcl::TDBLookupComboBox* l) const;
};
