#pragma once
// "Exportar XML": the stored XML of booked inbound notes copied into the company's folder of
// the fiscal books, one folder per month of entry under the company's CNPJ. A file already
// there is never written over; the clerk is told how many were written and how many kept.
#include <string>

#include "frame/forms/C_Form.h"
#include "platform/data/DBTables.h"
#include "platform/vcl/Vcl.h"
#include "platform/vcl/cxGrid.h"

class TF_Nota_Entrada_Novo;

class TF_Nota_Entrada_ExportarXml : public TF_Single_Form {
  VCL_CLASS(TF_Nota_Entrada_ExportarXml, TF_Single_Form)
 public:
  TF_Nota_Entrada_ExportarXml(vcl::TComponent* AOwner, TF_Nota_Entrada_Novo* lista);

  vcl::TSpeedButton* B_Grava;  // "&Exportar"
  vcl::TPanel* pnFiltros;
  vcl::TDBLookupComboBox* Combo_Empresa;
  vcl::TDateTimePicker* DataInicialEd;
  vcl::TDateTimePicker* DataFinalEd;
  vcl::TLabel* lbCaminho;
  vcl::TLabel* lblAbertas;
  vcl::TLabel* lblDivergentes;
  vcl::TLabel* lblCanceladas;
  vcl::TLabel* lblFechadas;
  vcl::TLabel* lblAdvertencias;
  vcl::TLabel* lblDenegadas;
  vcl::TcxGrid* grdNotas;
  vcl::TcxGridDBTableView* viewNotas;
  vcl::TPanel* pnRodape;
  vcl::TButton* btnSelecionarTodos;
  vcl::TButton* btnDesmarcarTodos;
  vcl::TButton* btnInverterSelecao;

  data::TQuery* Q_Nota_Entrada;
  data::TDataSource* DS_Nota_Entrada;
  data::TQuery* Q_Empresa;
  data::TDataSource* DS_Empresa;

  void FormShow(vcl::TObject* Sender) override;
  void AtualizaDados();
  void B_GravaClick(vcl::TObject* Sender);

  // What the last export did: files written and files already there.
  int Gravados = 0, Existentes = 0;

 private:
  void ReabreNotas(const rtl::Variant& empresa);
  void MarcaTodos(int como);  // 1 checks, 0 clears, -1 inverts
  TF_Nota_Entrada_Novo* lista_;
};

// Opens the dialog over the list's company and frees it when it closes.
void AbreExportarXml(TF_Nota_Entrada_Novo* lista);
