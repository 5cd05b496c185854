#include "billing/detail/U_Faturamento_Detalhe_RomaneioInfoPagPrazo.h"

#include "billing/detail/LinhasPagamentoFrete.h"
#include "platform/vcl/Vcl.h"

using namespace vcl;

using pagamento_frete::Campo;
using pagamento_frete::Rotulo;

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
