#include "billing/U_Faturamento_Detalhe_RomaneioInfoPagPrazo.h"

#include "platform/vcl/Vcl.h"

using namespace vcl;

namespace {

TLabel* Rotulo(TWinControl* p, const char* nome, const char* texto, int y) {
  auto* l = new TLabel(p);
  l->SetName(nome);
  l->SetParent(p);
  l->SetCaption(texto);
  l->SetBounds(16, y + 4, 130, 18);
  return l;
}

template <class T>
T* Campo(TWinControl* p, const char* nome, data::TDataSource* fonte, const char* campo, int y,
         int largura) {
  auto* e = new T(p);
  e->SetName(nome);
  e->SetParent(p);
  e->SetDataSource(fonte);
  e->SetDataField(campo);
  e->SetBounds(150, y, largura, 24);
  return e;
}

}  // namespace

TF_Faturamento_Detalhe_RomaneioInfoPagPrazo::TF_Faturamento_Detalhe_RomaneioInfoPagPrazo(
    TComponent* AOwner, data::TDataSource* fonte)
    : TF_DetailGrid5(AOwner) {
  SetName("F_Faturamento_Detalhe_RomaneioInfoPagPrazo");
  SetCaption("Detalhes Informações do Pagamento a Prazo");
  SetClientWidth(420);
  SetClientHeight(150);
  B_Novo->SetVisible(false);
  Novo1->SetVisible(false);
  auto* painel = new TPanel(this);
  painel->SetName("pnlParcela");
  painel->SetParent(this);
  painel->SetAlign(alClient);
  painel->SetCaption("");
  Rotulo(painel, "lblVencimento", "Vencimento", 16);
  DBEVencimento = Campo<TDBDateEdit>(painel, "DBEVencimento", fonte, "DATA_VENCIMENTO", 16, 140);
  Rotulo(painel, "lblValorParcela", "Valor Parcela", 48);
  DBEValorParcela = Campo<TDBEdit>(painel, "DBEValorParcela", fonte, "VALOR_PARCELA", 48, 140);
  FirstTabField = DBEVencimento;
}
