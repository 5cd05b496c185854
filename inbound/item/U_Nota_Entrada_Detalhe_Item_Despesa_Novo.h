#pragma once
// "Distribuição Financiera de Despesa": the supplier's trip expenses not yet charged anywhere,
// of accounts of the note's company, picked to become distribution lines of the item being
// edited. Each picked expense gives one line and is linked to it, all in one step.
#include <string>
#include <unordered_map>

#include "frame/forms/C_EntryGrid2.h"
#include "platform/vcl/Vcl.h"
#include "platform/vcl/cxGrid.h"

class TF_Nota_Entrada_Detalhe_Item_Novo;

class TF_Nota_Entrada_Detalhe_Item_Despesa_Novo : public TF_EntryGrid2 {
  VCL_CLASS(TF_Nota_Entrada_Detalhe_Item_Despesa_Novo, TF_EntryGrid2)
 public:
  explicit TF_Nota_Entrada_Detalhe_Item_Despesa_Novo(TF_Nota_Entrada_Detalhe_Item_Novo& item);
  ~TF_Nota_Entrada_Detalhe_Item_Despesa_Novo() override;

  data::TQuery* Q_ViagemDespesa;
  data::TUpdateSQL* UpdateSQL1;
  data::TDataSource* DS_ViagemDespesa;
  vcl::TcxGrid* grdClientes;
  vcl::TcxGridDBBandedTableView* grdClientesView;
  vcl::TLabel* lblTotal = nullptr;
  vcl::TButton* btnMarcarTodosImportar;     // "Selecionar Todos"
  vcl::TButton* btnDesmarcarTodosImportar;  // "Desmarcar Todos"
  vcl::TButton* btnInverterTodosImportar;   // "Inverter Seleção"
  vcl::TComboBox* ComboCampo;
  vcl::TComboBox* ComboBox2;
  vcl::TEdit* edPesquisa;
  vcl::TSpeedButton* btnGravar;     // "&Grava"
  vcl::TSpeedButton* btnLocalizar;  // "&Localizar"

  // The list of the note's company and supplier.
  void AbreLista(double codigoEmpresa, double codigoFornecedor);

  void FormShow(vcl::TObject* Sender) override;
  void btnGravarClick(vcl::TObject* Sender);
  void btnLocalizarClick(vcl::TObject* Sender);
  // The list filtered by program; a bound value of the condition travels as PALAVRA_PESQUISA.
  void AplicaFiltro(const std::string& Condicao);
  void btnMarcarTodosImportarClick(vcl::TObject* Sender);
  void btnDesmarcarTodosImportarClick(vcl::TObject* Sender);
  void btnInverterTodosImportarClick(vcl::TObject* Sender);
  // The typed value for a field: upper case for text, a number for numeric fields ("Valor
  // Inválido!" and a silent stop when it is none).
  rtl::Variant FormataValorFiltro(const std::string& campo, const std::string& valor);

 private:
  // Sets each shown row's mark by what `muda` answers for its current mark.
  void Marca(bool (*muda)(bool marcado));
  void MostraTotal();
  // One distribution line of the item for the current expense, checked as any line is.
  void GravaLinha();

  TF_Nota_Entrada_Detalhe_Item_Novo& item_;
  rtl::Variant valorFiltro_;  // the bound value of the condition being applied
  rtl::Variant abertoCom_;    // the bound value the list was last opened with
  // What each posted row adds to the selected total, by expense, so that a post costs one row.
  std::unordered_map<double, double> parcelas_;
  double total_ = 0;
};

extern TF_Nota_Entrada_Detalhe_Item_Despesa_Novo* F_Nota_Entrada_Detalhe_Item_Despesa_Novo;
