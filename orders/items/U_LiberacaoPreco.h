#pragma once
// "Liberação de Preço": the price releases of one company, newest first. A release lets one
// product be sold to one client, through one representative, table and condition, at a price
// other than the table's. The order window keeps this list hidden for its whole life and
// opens the release detail from an item; shown, it is an ordinary list.
#include <string>

#include "orders/items/C_LiberacaoPreco.h"
#include "orders/items/LiberacaoPreco.h"
#include "platform/data/DBTables.h"
#include "platform/vcl/DBCtrls.h"
#include "platform/vcl/DBGrids.h"
#include "platform/vcl/Menus.h"
#include "platform/vcl/Vcl.h"

class TF_LiberacaoPrecoDetalhe;

// The list's query: the releases of :CODIGO_EMPRESA with their parties, table, product and
// condition, under the names the windows use.
extern const char* const kSqlLiberacaoPreco;

class TF_LiberacaoPreco : public TCF_LiberacaoPreco {
  VCL_CLASS(TF_LiberacaoPreco, TCF_LiberacaoPreco)
 public:
  explicit TF_LiberacaoPreco(vcl::TComponent* AOwner);
  ~TF_LiberacaoPreco() override;

  vcl::TPanel* pnlEmpresa = nullptr;
  vcl::TLabel* lblEmpresa = nullptr;
  vcl::TDBLookupComboBox* DBLookupComboBox1 = nullptr;  // "Empresa"; key CODIGO_EMPRESA
  vcl::TDBGrid* DBGrid1 = nullptr;
  vcl::TPanel* pnlRodape = nullptr;
  vcl::TButton* SpeedButton1 = nullptr;  // "Planilha de Liberação"
  vcl::TMenuItem* Localiza1 = nullptr;

  data::TQuery* Q_Empresa = nullptr;
  data::TDataSource* DS_Empresa = nullptr;
  data::TQuery* Q_Parametros = nullptr;        // the chosen company's sales parameters

  void FormCreate(vcl::TObject* Sender) override;
  void FormShow(vcl::TObject* Sender) override;
  void FormDestroy(vcl::TObject* Sender) override;
  void B_LocalizaClick(vcl::TObject* Sender) override;
  void DBLookupComboBox1CloseUp(vcl::TObject* Sender);
  // "&Novo", "&Altera", "&Exclui" and a double click on the grid, told apart by the sender.
  void B_NovoClick(vcl::TObject* Sender);
  void B_AlteraClick(vcl::TObject* Sender) override;
  void B_ExcluiClick(vcl::TObject* Sender) override;
  void MainTableAfterInsert(data::TDataSet& DataSet);
  void MainTableBeforePost(data::TDataSet& DataSet);
  void MainTableAfterOpen(data::TDataSet& DataSet);
  void DBGrid1TitleClick(vcl::TColumn* Column);
  void B_PrintClick(vcl::TObject* Sender) override;
  void SpeedButton1Click(vcl::TObject* Sender);

  // The company of the company box (0 without one).
  double CodigoEmpresa() const;
  // Price tables belong to a company: every table look-up also requires the box's company.
  bool TabelaPrecoDescentralizada() const;
  // The release detail this list made.
  TF_LiberacaoPrecoDetalhe* Detalhe() const { return detalhe_; }

 private:
  TF_LiberacaoPrecoDetalhe* detalhe_ = nullptr;
  void AbreParametros();
  void CopiaUltimaLiberacao(data::TDataSet& ds);
};

extern TF_LiberacaoPreco* F_LiberacaoPreco;
