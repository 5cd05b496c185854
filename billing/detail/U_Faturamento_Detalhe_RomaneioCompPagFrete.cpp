#include "billing/detail/U_Faturamento_Detalhe_RomaneioCompPagFrete.h"

#include "frame/DataModuleLibrary.h"
#include "billing/detail/LinhasPagamentoFrete.h"
#include "platform/vcl/Vcl.h"

using namespace vcl;

using pagamento_frete::Campo;
using pagamento_frete::Rotulo;

TF_Faturamento_Detalhe_RomaneioCompPagFrete::TF_Faturamento_Detalhe_RomaneioCompPagFrete(
    TComponent* AOwner, data::TDataSource* fonte)
    : TF_DetailGrid5(AOwner) {
  SetName("F_Faturamento_Detalhe_RomaneioCompPagFrete");
  SetCaption("Detalhes Componentes do Pagamento do Frete");
  SetClientWidth(560);
  SetClientHeight(190);
  B_Novo->SetVisible(false);
  Novo1->SetVisible(false);
  Q_TipoComponente = Own<data::TQuery>(this, "Q_TipoComponente", "TQuery");
  Q_TipoComponente->SetName("Q_TipoComponente");
  Q_TipoComponente->SetDatabase(&Database1());
  Q_TipoComponente->SetSQLText(
      "SELECT CODIGO, CODIGO || ' - ' || DESCRICAO DESCRICAO\n"
      "  FROM ZELTA_FIS.V_TIPO_COMPONENTE_FRETE ORDER BY CODIGO");
  auto* lista = Own<data::TDataSource>(this, "DS_TipoComponente", "TDataSource");
  lista->SetDataSet(Q_TipoComponente);
  auto* painel = new TPanel(this);
  painel->SetName("pnlComponente");
  painel->SetParent(this);
  painel->SetAlign(alClient);
  painel->SetCaption("");
  Rotulo(painel, "lblTipo", "Tipo", 16);
  DBLK_Tipo = Campo<TDBLookupComboBox>(painel, "DBLK_Tipo", fonte, "TIPO_COMPONENTE", 16, 380);
  DBLK_Tipo->SetListSource(lista);
  DBLK_Tipo->KeyField = "CODIGO";
  DBLK_Tipo->ListField = "DESCRICAO";
  Rotulo(painel, "lblValor", "Valor Componente", 48);
  DBEValor = Campo<TDBEdit>(painel, "DBEValor", fonte, "VALOR_COMPONENTE", 48, 140);
  Rotulo(painel, "lblDescricao", "Descrição", 80);
  DBEDescricao = Campo<TDBEdit>(painel, "DBEDescricao", fonte, "DESCRICAO", 80, 380);
  DBEDescricao->SetMaxLength(60);
  DBLK_Tipo->OnCloseUp = [this](TObject*) { TipoEscolhido(); };
  DBLK_Tipo->OnExit = [this](TObject*) { TipoEscolhido(); };
  FirstTabField = DBLK_Tipo;
}

void TF_Faturamento_Detalhe_RomaneioCompPagFrete::FormShow(TObject* Sender) {
  Q_TipoComponente->Close();
  Q_TipoComponente->Open();
  TF_DetailGrid5::FormShow(Sender);
  TipoEscolhido();
}

void TF_Faturamento_Detalhe_RomaneioCompPagFrete::TipoEscolhido() {
  if (!MainTable) return;
  data::TField* tipo = MainTable->FieldByName("TIPO_COMPONENTE");
  const bool livre = !tipo->IsNull() && tipo->AsString() == "99";
  DBEDescricao->SetReadOnly(!livre);
  DBEDescricao->SetColor(livre ? clWindow : clBtnFace);
  data::TField* descricao = MainTable->FieldByName("DESCRICAO");
  if (!livre && !descricao->IsNull() &&
      (MainTable->State() == data::dsEdit || MainTable->State() == data::dsInsert))
    descricao->Clear();
}
