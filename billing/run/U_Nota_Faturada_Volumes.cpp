#include "billing/run/U_Nota_Faturada_Volumes.h"

using namespace vcl;

TF_Nota_Faturada_Volumes::TF_Nota_Faturada_Volumes(TComponent* AOwner,
                                                   data::TDataSource* DS_Nota_Fiscal)
    : TF_DetailGrid2(AOwner) {
  SetName("F_Nota_Faturada_Volumes");
  SetCaption("Alterar Volumes Nota Fiscal Saída");
  SetPosition(poScreenCenter);
  SetClientWidth(580);
  SetClientHeight(320);
  B_Novo->SetVisible(false);
  Novo1->SetVisible(false);
  DBGrid1 = new TDBGrid(this);
  DBGrid1->SetName("DBGrid1");
  DBGrid1->SetParent(this);
  DBGrid1->SetAlign(alClient);
  DBGrid1->SetDataSource(DS_Nota_Fiscal);
  struct Coluna {
    const char* campo;
    const char* titulo;
    int largura;
    bool somenteLeitura;
  };
  for (const Coluna& c : {Coluna{"NUMERO_PEDIDO", "No. Pedido", 76, true},
                          Coluna{"NOTA_SAIDA", "No. Nota", 67, true},
                          Coluna{"RAZAO_SOCIAL", "Razão Social Cliente", 321, true},
                          Coluna{"QUANTIDADE_VOLUMES", "Volume", 69, false}})
    DBGrid1->AddColumn(c.campo, c.titulo, c.largura)->ReadOnly = c.somenteLeitura;
}

void TF_Nota_Faturada_Volumes::FormCreate(TObject* Sender) {
  TF_DetailGrid2::FormCreate(Sender);
  FirstTabField = DBGrid1;
}
