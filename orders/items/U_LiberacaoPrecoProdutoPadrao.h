#pragma once
// "Produtos Padrão": the products the release spreadsheet always lists. Each add or removal
// is a step of its own.
#include "frame/forms/C_Form5.h"
#include "platform/data/DBTables.h"
#include "platform/vcl/Vcl.h"
#include "platform/vcl/cxGrid.h"

class TF_LiberacaoPrecoProdutoPadrao : public TF_Single_Form5 {
  VCL_CLASS(TF_LiberacaoPrecoProdutoPadrao, TF_Single_Form5)
 public:
  explicit TF_LiberacaoPrecoProdutoPadrao(vcl::TComponent* AOwner);

  vcl::TcxGrid* grdProdutosPadrao = nullptr;
  vcl::TcxGridDBTableView* DTVProdutosPadrao = nullptr;
  vcl::TPanel* pnlBotoes = nullptr;
  vcl::TButton* B_Adiciona = nullptr;
  vcl::TButton* B_Exclui = nullptr;
  data::TQuery* Q_ProdutosPadrao = nullptr;
  data::TDataSource* DS_ProdutosPadrao = nullptr;

  void FormShow(vcl::TObject* Sender) override;
  void B_AdicionaClick(vcl::TObject* Sender);
  void B_ExcluiClick(vcl::TObject* Sender);

 private:
  void Reabre();
};
