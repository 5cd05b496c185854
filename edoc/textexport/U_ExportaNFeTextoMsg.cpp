#include "edoc/textexport/U_ExportaNFeTextoMsg.h"

#include <algorithm>

using namespace vcl;

TF_NFe_Msg::TF_NFe_Msg(TComponent* AOwner) : TForm(AOwner) {
  SetName("F_NFe_Msg");
  SetCaption("Atenção");
  SetBorderStyle(bsDialog);
  SetClientWidth(720);
  SetHeight(233);

  Label1 = new TLabel(this);
  Label1->SetName("Label1");
  Label1->SetParent(this);
  Label1->SetCaption("Não foi gerado arquivo NF-e para a(s) nota(s) abaixo:");
  Label1->SetBounds(8, 8, 700, 16);

  StringGrid1 = new TStringGrid(this);
  StringGrid1->SetName("StringGrid1");
  StringGrid1->SetParent(this);
  StringGrid1->SetBounds(8, 28, 704, 132);
  StringGrid1->SetFixedRows(0);
  StringGrid1->SetFixedCols(0);
  StringGrid1->SetColCount(3);
  StringGrid1->SetRowCount(1);

  BitBtn_Dica = new TBitBtn(this);
  BitBtn_Dica->SetName("BitBtn_Dica");
  BitBtn_Dica->SetParent(this);
  BitBtn_Dica->SetCaption("Dica >>");
  BitBtn_Dica->SetBounds(8, 166, 90, 26);
  BitBtn_Dica->OnClick = [this](TObject* s) { BitBtn_DicaClick(s); };

  BitBtn_Ok = new TBitBtn(this);
  BitBtn_Ok->SetName("BitBtn_Ok");
  BitBtn_Ok->SetParent(this);
  BitBtn_Ok->SetCaption("OK");
  BitBtn_Ok->SetBounds(622, 166, 90, 26);
  BitBtn_Ok->OnClick = [this](TObject* s) { BitBtn_OkClick(s); };

  Panel_Dica = new TPanel(this);
  Panel_Dica->SetName("Panel_Dica");
  Panel_Dica->SetParent(this);
  Panel_Dica->SetCaption("");
  Panel_Dica->SetBounds(0, 198, 720, 140);
  GroupBox_Dica = new TGroupBox(this);
  GroupBox_Dica->SetName("GroupBox_Dica");
  GroupBox_Dica->SetParent(Panel_Dica);
  GroupBox_Dica->SetCaption("Dica");
  GroupBox_Dica->SetBounds(8, 0, 704, 138);
  Memo_Dica = new TMemo(this);
  Memo_Dica->SetName("Memo_Dica");
  Memo_Dica->SetParent(GroupBox_Dica);
  Memo_Dica->SetBounds(8, 16, 688, 118);
  Memo_Dica->SetReadOnly(true);
  for (const char* linha :
       {"Possivelmente as notas acima não foram geradas por ausência de dados obrigatórios para a "
        "Nota Fiscal ",
        "Eletrônica, por favor, verifique as seguintes situações:", "",
        "- No cadastro de Empresa/Cliente/Fornecedor, verifique se o campo CEP está relacionado a "
        "um CEP ",
        "cadastrado no sistema;", "",
        "- No cadastro de CEP verifique se o campo Cidade está preenchido;"})
    Memo_Dica->Lines()->Add(linha);

  OnShow = [this](TObject* s) { FormShow(s); };
}

void TF_NFe_Msg::preencher_grid(const TMnota& mtx_nota, int mtx_linha) {
  const int linhas = std::clamp(mtx_linha, 0, static_cast<int>(mtx_nota.size()));
  StringGrid1->SetRowCount(mtx_linha);
  StringGrid1->SetColCount(3);
  // Wide enough for a nine-digit number and a three-digit series in this desktop's font.
  StringGrid1->SetColWidth(0, 125);
  StringGrid1->SetColWidth(1, 80);
  StringGrid1->SetColWidth(2, 480);
  for (int r = 0; r < linhas; ++r)
    for (int c = 0; c < 3; ++c) StringGrid1->SetCells(c, r, mtx_nota[r][c + 1]);
}

void TF_NFe_Msg::FormShow(TObject*) {
  BitBtn_Dica->SetFocus();
  Panel_Dica->SetVisible(false);
  SetHeight(233);
}

void TF_NFe_Msg::BitBtn_DicaClick(TObject*) {
  const bool mostra = !Panel_Dica->Visible();
  Panel_Dica->SetVisible(mostra);
  BitBtn_Dica->SetCaption(mostra ? "Dica <<" : "Dica >>");
  SetHeight(mostra ? 370 : 233);
}

void TF_NFe_Msg::BitBtn_OkClick(TObject*) {
  Close();
}
