#pragma once
// The entry-tax rule viewer ("Regras de Impostos de Entrada"): the ICMS, IPI and PIS/COFINS
// rules an inbound item took its taxes from, by their ids, read-only and side by side. Its
// callers create it at their own creation, without an owner, into the global instance, and
// show it again for each request; an id of 0 (no rule) leaves its grid empty.
#include "platform/data/DBTables.h"
#include "platform/vcl/Vcl.h"
#include "platform/vcl/cxVGrid.h"

class TF_Nota_Entrada_Detalhe_Item_RegrasImposto : public vcl::TForm {
  VCL_CLASS(TF_Nota_Entrada_Detalhe_Item_RegrasImposto, vcl::TForm)
 public:
  explicit TF_Nota_Entrada_Detalhe_Item_RegrasImposto(vcl::TComponent* AOwner);
  ~TF_Nota_Entrada_Detalhe_Item_RegrasImposto() override;

  // Shows the three rules modally and closes the window when the modal show returns.
  void ChamaTela(double idIcms, double idIpi, double idPisCofins);

  double vID_ParametroICMS = 0;
  double vID_ParametroIPI = 0;
  double vID_ParametroPISCOFINS = 0;

  vcl::TPanel* Panel_ToolBar;
  vcl::TToolBar* ToolBar1;
  vcl::TSpeedButton* B_Sair;
  vcl::TGroupBox* GroupBoxICMS;
  vcl::TGroupBox* GroupBoxIPI;
  vcl::TGroupBox* GroupBoxPISCOFINS;
  vcl::TcxDBVerticalGrid* cxDBVerticalGridICMS;
  vcl::TcxDBVerticalGrid* cxDBVerticalGridIPI;
  vcl::TcxDBVerticalGrid* cxDBVerticalGridPISCOFINS;

  data::TQuery* Q_ICMS;
  data::TQuery* Q_IPI;
  data::TQuery* Q_PISCOFINS;
  data::TDataSource* DS_ICMS;
  data::TDataSource* DS_IPI;
  data::TDataSource* DS_PISCOFINS;

  void FormShow(vcl::TObject* Sender);
  void FormResize(vcl::TObject* Sender);
  void B_SairClick(vcl::TObject* Sender);
};

extern TF_Nota_Entrada_Detalhe_Item_RegrasImposto* F_Nota_Entrada_Detalhe_Item_RegrasImposto;

// The host's menu: the rules of the latest inbound item of the session's company that took
// automatic rules, in the global viewer (created on first use, without an owner). Without such
// an item the clerk is told so.
void AbreRegrasImpostoUltimoItem();
