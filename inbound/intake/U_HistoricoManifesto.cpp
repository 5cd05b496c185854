#include "inbound/intake/U_HistoricoManifesto.h"

#include "frame/forms/ControlesJanela.h"
#include "frame/DataModuleLibrary.h"

using namespace vcl;

namespace {

constexpr const char* kSqlHistorico =
    "SELECT H.ID_HISTORICO_MANIFESTO, H.CHAVE_ACESSO, H.DATA_EVENTO, H.EVENTO,\n"
    "       DECODE(H.EVENTO, '1', 'Confirmação da Operação', 'CO', 'Confirmação da Operação',\n"
    "              '2', 'Ciência da Operação', 'CC', 'Ciência da Operação',\n"
    "              '3', 'Desconhecimento', 'DO', 'Desconhecimento',\n"
    "              '4', 'Operação não Realizada', 'OR', 'Operação não Realizada',\n"
    "              'X', 'Desacordo') DESCRICAO_EVENTO,\n"
    "       H.USUARIO, H.JUSTIFICATIVA, H.WEBSERVICE_RETORNO\n"
    "  FROM ZELTA_NFE.HISTORICO_MANIFESTO H\n"
    " WHERE H.CHAVE_ACESSO = :CHAVE\n"
    " ORDER BY H.DATA_EVENTO DESC, H.ID_HISTORICO_MANIFESTO DESC";

}  // namespace

TF_HistoricoManifesto::TF_HistoricoManifesto(TComponent* AOwner) : TForm(AOwner) {
  SetName("F_HistoricoManifesto");
  SetCaption("Histórico de Manifestação do Destinatário");
  SetPosition(poScreenCenter);
  SetClientWidth(900);
  SetClientHeight(480);
  Q_Historico = Own<data::TQuery>(this, "Q_Historico", "TQuery", &Database1());
  Q_Historico->SetSQLText(kSqlHistorico);
  Q_Historico->ParamByName("CHAVE")->SetDataType(data::ftString);
  DS_Historico = Own<data::TDataSource>(this, "DS_Historico", "TDataSource");
  DS_Historico->SetDataSet(Q_Historico);

  pnTopo = controles::Painel(this, this, "pnTopo", alTop, 36);
  btnSincronizar = controles::Botao(this, pnTopo, "btnSincronizar", "&Sincronizar", 8, 5, 110);
  btnSincronizar->OnClick = [this](TObject* s) { btnSincronizarClick(s); };
  auto* rodape = controles::Painel(this, this, "pnRodape", alBottom, 36);
  btnFechar = controles::Botao(this, rodape, "btnFechar", "&Fechar", 792, 5, 100);
  btnFechar->ModalResult = mrOk;
  btnFechar->Cancel = true;
  gbRetorno = controles::Grupo(this, this, "gbRetorno", "Retorno Web Service", alBottom, 150);
  mmRetorno = new TDBMemo(this);
  mmRetorno->SetName("mmRetorno");
  mmRetorno->SetParent(gbRetorno);
  mmRetorno->SetAlign(alClient);
  mmRetorno->SetReadOnly(true);
  mmRetorno->SetScrollBars(ssVertical);
  mmRetorno->SetDataSource(DS_Historico);
  mmRetorno->SetDataField("WEBSERVICE_RETORNO");

  grdHistorico = new TcxGrid(this);
  grdHistorico->SetName("grdHistorico");
  grdHistorico->SetParent(this);
  grdHistorico->SetAlign(alClient);
  viewHistorico = new TcxGridDBTableView(this);
  viewHistorico->SetName("viewHistorico");
  viewHistorico->SetDataSource(DS_Historico);
  viewHistorico->Editing = false;
  using controles::Coluna;
  Coluna(viewHistorico, "CHAVE_ACESSO", "Chave", 0);
  Coluna(viewHistorico, "DESCRICAO_EVENTO", "Evento", 0);
  Coluna(viewHistorico, "DATA_EVENTO", "Data Evento", 0);
  Coluna(viewHistorico, "USUARIO", "Usuário", 0);
  Coluna(viewHistorico, "JUSTIFICATIVA", "Justificativa", 0);
  grdHistorico->SetActiveView(viewHistorico);
}

void TF_HistoricoManifesto::Mostra(const std::string& chave, bool sincronizar) {
  chave_ = chave;
  btnSincronizar->SetVisible(sincronizar);
  pnTopo->SetVisible(sincronizar);
  btnSincronizarClick(this);
  ShowModal();
}

void TF_HistoricoManifesto::btnSincronizarClick(TObject*) {
  Q_Historico->Close();
  Q_Historico->ParamByName("CHAVE")->SetAsString(chave_);
  Q_Historico->Open();
  if (data::TField* f = Q_Historico->FindField("DATA_EVENTO"))
    f->SetDisplayFormat("dd/mm/yyyy hh:nn:ss");
}
