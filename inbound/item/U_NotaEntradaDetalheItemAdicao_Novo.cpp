#include "inbound/item/U_NotaEntradaDetalheItemAdicao_Novo.h"

#include "frame/forms/ControlesJanela.h"
#include "frame/search/U_PesquisaGlobal2.h"
#include "platform/rtl/SysUtils.h"

using namespace vcl;
using controles::Ligado;
using controles::Rotulo;

TF_NotaEntradaDetalheItemAdicao_Novo* F_NotaEntradaDetalheItemAdicao_Novo = nullptr;

TF_NotaEntradaDetalheItemAdicao_Novo::TF_NotaEntradaDetalheItemAdicao_Novo(
    TComponent* AOwner, data::TDataSource* adicoes)
    : TF_DetailGrid5(AOwner) {
  SetName("F_NotaEntradaDetalheItemAdicao_Novo");
  SetCaption("Adição");
  SetBorderStyle(bsDialog);
  SetPosition(poScreenCenter);
  SetClientWidth(470);
  SetClientHeight(150);
  B_Novo->SetVisible(false);
  Novo1->SetVisible(false);
  Rotulo(this, this, "lblNumeroAdicao", "Número Adição", 12, 48, 110);
  DBEdit1 = Ligado<TDBEdit>(this, this, "DBEdit1", adicoes, "NUMERO_ADICAO", 12, 64, 60);
  DBEdit1->SetMaxLength(3);
  Rotulo(this, this, "lblCodFabricante", "Código Fabricante", 12, 92, 120);
  DBEdtCodFabricante =
      Ligado<TDBEdit>(this, this, "DBEdtCodFabricante", adicoes, "CODIGO_FORNECEDOR", 12, 108, 80);
  B_CodFabricante = controles::Pesquisa(this, this, "B_CodFabricante", 94, 108);
  DBTxtEsportador =
      Ligado<TDBText>(this, this, "DBTxtEsportador", adicoes, "RAZAO_SOCIAL_FABRICANTE", 122, 112,
                      230, 17);
  Rotulo(this, this, "lblDesconto", "Desconto", 360, 92, 90);
  DBEdit3 = Ligado<TDBEdit>(this, this, "DBEdit3", adicoes, "DESCONTO", 360, 108, 100);
  FirstTabField = DBEdit1;
  B_CodFabricante->OnClick = [this](TObject* s) { B_CodFabricanteClick(s); };
  DBEdtCodFabricante->OnExit = [this](TObject* s) { DBEdtCodFabricanteExit(s); };
  DBEdtCodFabricante->OnKeyDown = [this](TObject*, Word& k, TShiftState) {
    if (k == VK_F3 && B_CodFabricante->Enabled()) B_CodFabricante->Click();
  };
  F_NotaEntradaDetalheItemAdicao_Novo = this;
}

TF_NotaEntradaDetalheItemAdicao_Novo::~TF_NotaEntradaDetalheItemAdicao_Novo() {
  if (F_NotaEntradaDetalheItemAdicao_Novo == this) F_NotaEntradaDetalheItemAdicao_Novo = nullptr;
}

void TF_NotaEntradaDetalheItemAdicao_Novo::B_CodFabricanteClick(TObject*) {
  const rtl::Variant codigo = PesquisaGlobal2(
      this,
      "SELECT CODIGO_FORNECEDOR \"Código\", RAZAO_SOCIAL \"Razão Social\", CGC \"CGC\","
      " NOME_FANTASIA \"Fantasia\" FROM ZELTA_MAT.FORNECEDOR WHERE SITUACAO = 'A'"
      " ORDER BY RAZAO_SOCIAL",
      1, 1, 1);
  if (codigo.IsNull() || !MainTable) return;
  if (MainTable->State() == data::dsBrowse) MainTable->Edit();
  MainTable->FieldByName("CODIGO_FORNECEDOR")->SetValue(codigo);
  DBEdtCodFabricanteExit(DBEdtCodFabricante);
}

void TF_NotaEntradaDetalheItemAdicao_Novo::DBEdtCodFabricanteExit(TObject*) {
  if (!MainTable || MainTable->State() == data::dsBrowse) return;
  data::TField* codigo = MainTable->FieldByName("CODIGO_FORNECEDOR");
  data::TQuery q(MainTable->Database());
  q.SetSQLText(
      "SELECT RAZAO_SOCIAL, ID_ENTIDADE FROM ZELTA_MAT.FORNECEDOR"
      " WHERE SITUACAO = 'A' AND CODIGO_FORNECEDOR = :CODIGO");
  q.ParamByName("CODIGO")->SetAsFloat(
      codigo->IsNull() ? -1 : rtl::StrToFloatDef(codigo->AsString(), -1));
  q.Open();
  MainTable->FieldByName("RAZAO_SOCIAL_FABRICANTE")
      ->SetValue(q.IsEmpty() ? rtl::Variant() : q.FieldByName("RAZAO_SOCIAL")->Value());
  MainTable->FieldByName("CODIGO_FABRICANTE")
      ->SetValue(q.IsEmpty() ? rtl::Variant() : q.FieldByName("ID_ENTIDADE")->Value());
}
