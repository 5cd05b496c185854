#include "billing/detail/U_Faturamento_Detalhe_Romaneio_Frete.h"

#include "platform/vcl/Vcl.h"

using namespace vcl;

TF_Faturamento_Detalhe_Romaneio_Frete::TF_Faturamento_Detalhe_Romaneio_Frete(
    TComponent* AOwner, data::TDataSource* fonte)
    : TF_DetailGrid2(AOwner) {
  SetName("F_Faturamento_Detalhe_Romaneio_Frete");
  SetCaption("Valor Frete");
  SetClientWidth(460);
  SetClientHeight(380);
  B_Novo->SetVisible(false);
  B_Novo->SetEnabled(false);
  Novo1->SetVisible(false);
  auto* painel = new TPanel(this);
  painel->SetName("pnlFrete");
  painel->SetParent(this);
  painel->SetAlign(alClient);
  painel->SetCaption("");
  auto campo = [&](const char* nome, const char* rotulo, const char* coluna, int y) {
    auto* l = new TLabel(this);
    l->SetName(std::string("Lb") + (nome + 3));
    l->SetParent(painel);
    l->SetCaption(rotulo);
    l->SetBounds(16, y + 4, 150, 18);
    auto* e = new TDBEdit(this);
    e->SetName(nome);
    e->SetParent(painel);
    e->SetDataSource(fonte);
    e->SetDataField(coluna);
    e->SetBounds(170, y, 140, 24);
    return std::make_pair(l, e);
  };
  auto [lf, ef] = campo("edtValorFrete", "Valor Frete", "VALOR_FRETE_TABELA", 16);
  LbValorFrete = lf;
  edtValorFrete = ef;
  edtValorDescarga = campo("edtValorDescarga", "Valor Descarga", "VALOR_DESCARGA", 48).second;
  edtValorPedagio = campo("edtValorPedagio", "Valor Pedágio", "VALOR_PEDAGIO", 80).second;
  edtValorSeguro = campo("edtValorSeguro", "Valor Seguro", "VALOR_SEGURO", 112).second;
  edtDespesaAdicional =
      campo("edtDespesaAdicional", "Desp. Adicional", "DESPESA_ADICIONAL_FRETE", 144).second;
  auto* lj = new TLabel(this);
  lj->SetName("LbJustificativa");
  lj->SetParent(painel);
  lj->SetCaption("Justificativa");
  lj->SetBounds(16, 180, 150, 18);
  DBMemo1 = new TDBMemo(this);
  DBMemo1->SetName("DBMemo1");
  DBMemo1->SetParent(painel);
  DBMemo1->SetDataSource(fonte);
  DBMemo1->SetDataField("JUSTIFICATIVA_ALTERACAO_FRETE");
  DBMemo1->SetBounds(16, 200, 420, 110);
  edtValorFrete->OnExit = [this](TObject*) {
    if (SaidaValorFrete) SaidaValorFrete();
  };
  FirstTabField = edtValorFrete;
}

void TF_Faturamento_Detalhe_Romaneio_Frete::Permite(bool descarga, bool pedagio, bool seguro,
                                                    bool despesa) {
  const std::pair<TDBEdit*, bool> edits[] = {{edtValorDescarga, descarga},
                                              {edtValorPedagio, pedagio},
                                              {edtValorSeguro, seguro},
                                              {edtDespesaAdicional, despesa}};
  for (const auto& [e, pode] : edits) {
    e->SetReadOnly(!pode);
    e->SetColor(pode ? clWindow : clBtnFace);
  }
}

void TF_Faturamento_Detalhe_Romaneio_Frete::Grava() {
  ExecutaOnExit();
  if (GravaRomaneio)
    GravaRomaneio();
  else
    TF_DetailGrid2::Grava();
}
