#pragma once
// "Titulo Adiantamento": the supplier's advance and contract titles that still have an open
// balance, over the supplier's head office and branches and the company's. "Adiciona no
// Vencimento" attaches the selected liquidated ones to the note being edited, so that what
// was paid in advance reduces what the note still owes. The add of a payable creates it for
// one use and releases it afterwards.
#include <string>

#include "frame/forms/C_Form.h"
#include "platform/data/DBTables.h"
#include "platform/vcl/DBGrids.h"
#include "platform/vcl/Vcl.h"

class TF_Nota_Entrada_Detalhe_Novo;

// The read-only list of a supplier's advance titles, rows picked many at once, that both
// advance dialogs show filling the window.
vcl::TDBGrid* GradeAdiantamentos(vcl::TForm* dono, data::TDataSource* ds);
// Both dialogs' width: the list's columns whole inside a 1366-pixel screen.
inline constexpr int kLarguraAdiantamentos = 1340;

class TF_Nota_Entrada_Detalhe_Titulo_Adiantamento : public TF_Single_Form {
  VCL_CLASS(TF_Nota_Entrada_Detalhe_Titulo_Adiantamento, TF_Single_Form)
 public:
  // `detalhe`: the window whose note the titles are attached to (and whose title list is read
  // again after an attachment).
  TF_Nota_Entrada_Detalhe_Titulo_Adiantamento(vcl::TComponent* AOwner,
                                              TF_Nota_Entrada_Detalhe_Novo* detalhe);
  ~TF_Nota_Entrada_Detalhe_Titulo_Adiantamento() override;

  vcl::TSpeedButton* SpeedButton1;  // "Adiciona no Vencimento"
  vcl::TDBGrid* DBGrid1;            // several rows selectable
  // Parameters CGC_FORNECEDOR and CODIGO_EMPRESA.
  data::TQuery* Q_Titulo_Adiantamento;
  data::TDataSource* DS_Titulo_Adiantamento;

  // Opens the list for a supplier's CNPJ/CPF and a company; true when it has rows.
  bool AbreTitulos(const std::string& cgcFornecedor, const rtl::Variant& codigoEmpresa);

  void FormShow(vcl::TObject* Sender) override;
  void Q_Titulo_AdiantamentoAfterOpen(data::TDataSet* DataSet);
  void DBGrid1TitleClick(vcl::TColumn* Column);
  void SpeedButton1Click(vcl::TObject* Sender);

 private:
  TF_Nota_Entrada_Detalhe_Novo* detalhe_;
};
