// The hand-out of the item's assets to its locations, which the close asks for and the item's
// save writes.
#include "frame/DataModuleLibrary.h"
#include "inbound/item/U_Nota_Entrada_Detalhe_Item_Novo.h"

using namespace vcl;

// The assets made of the item are handed to its locations in order, each location taking as
// many as its quantity; it runs inside the item's save.
void TF_Nota_Entrada_Detalhe_Item_Novo::DistribuiObjetoCustoBens() {
  const rtl::Variant item = Item().FieldByName("SEQUENCIAL_ITEM_ENTRADA")->Value();
  Q_Bens->Close();
  Q_Bens->ParamByName("SEQUENCIAL_ITEM_ENTRADA")->SetValue(item);
  Q_Bens->Open();
  if (!Q_Localizacao_Bem->Active()) return;
  data::TQuery grava(&Database1());
  grava.SetSQLText(
      "UPDATE ZELTA_FIS.BEM SET CODIGO_OBJETO_CUSTO = :CODIGO_OBJETO_CUSTO WHERE ID_BEM = :ID_BEM");
  Q_Bens->First();
  for (Q_Localizacao_Bem->First(); !Q_Localizacao_Bem->Eof() && !Q_Bens->Eof();
       Q_Localizacao_Bem->Next()) {
    const int quantos = Q_Localizacao_Bem->FieldByName("QUANTIDADE")->Value().IsNull()
                            ? 0
                            : Q_Localizacao_Bem->FieldByName("QUANTIDADE")->Value().AsInteger();
    for (int i = 0; i < quantos && !Q_Bens->Eof(); ++i, Q_Bens->Next()) {
      grava.ParamByName("CODIGO_OBJETO_CUSTO")
          ->SetValue(Q_Localizacao_Bem->FieldByName("CODIGO_OBJETO_CUSTO")->Value());
      grava.ParamByName("ID_BEM")->SetValue(Q_Bens->FieldByName("ID_BEM")->Value());
      grava.ExecSQL();
    }
  }
}
