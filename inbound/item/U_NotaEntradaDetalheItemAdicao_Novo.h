#pragma once
// "Adição": one addition of an item's import declaration — its number, the manufacturer
// (typed by supplier code) and the discount — edited on the item window's additions query and
// saved by itself, after the item was stored.
#include "frame/forms/C_DetailGrid5.h"
#include "platform/data/DBTables.h"
#include "platform/vcl/Vcl.h"

class TF_NotaEntradaDetalheItemAdicao_Novo : public TF_DetailGrid5 {
  VCL_CLASS(TF_NotaEntradaDetalheItemAdicao_Novo, TF_DetailGrid5)
 public:
  // `adicoes`: the item window's data source of the additions.
  TF_NotaEntradaDetalheItemAdicao_Novo(vcl::TComponent* AOwner, data::TDataSource* adicoes);
  ~TF_NotaEntradaDetalheItemAdicao_Novo() override;

  vcl::TDBEdit* DBEdit1;             // NUMERO_ADICAO
  vcl::TDBEdit* DBEdtCodFabricante;  // CODIGO_FORNECEDOR
  vcl::TSpeedButton* B_CodFabricante;
  vcl::TDBText* DBTxtEsportador;  // RAZAO_SOCIAL_FABRICANTE
  vcl::TDBEdit* DBEdit3;          // DESCONTO

  void B_CodFabricanteClick(vcl::TObject* Sender);
  void DBEdtCodFabricanteExit(vcl::TObject* Sender);
};

extern TF_NotaEntradaDetalheItemAdicao_Novo* F_NotaEntradaDetalheItemAdicao_Novo;
