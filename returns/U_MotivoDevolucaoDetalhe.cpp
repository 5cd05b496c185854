#include "returns/U_MotivoDevolucaoDetalhe.h"

#include "frame/forms/ControlesJanela.h"
#include "frame/DataModuleLibrary.h"
#include "returns/U_MotivoDevolucao.h"

using namespace vcl;

TF_MotivoDevolucaoDetalhe::TF_MotivoDevolucaoDetalhe(TF_MotivoDevolucao* lista,
                                                     data::TDataSource* DS_MotivoDevolucao)
    : TF_DetailGrid2(lista), lista_(lista) {
  SetName("F_MotivoDevolucaoDetalhe");
  SetCaption("Motivo Devolução Detalhe");
  SetClientWidth(520);
  SetClientHeight(230);
  SetPosition(poScreenCenter);
  using controles::Ligado;
  using controles::Rotulo;
  data::TDataSource* ds = DS_MotivoDevolucao;
  Rotulo(this, this, "Código", 12, 60);
  DBText1 =
      Ligado<TDBText>(this, this, "DBText1", ds, "CODIGO_MOTIVO_DEVOLUCAO_VENDA", 130, 60, 80, 16);
  Rotulo(this, this, "Descrição", 12, 90);
  DBEdit1 = Ligado<TDBEdit>(this, this, "DBEdit1", ds, "DESCRICAO", 130, 87, 370);

  qrySetorOcorrenciaDevolucao = Own<data::TQuery>(this, "qrySetorOcorrenciaDevolucao", "TQuery");
  qrySetorOcorrenciaDevolucao->SetDatabase(&Database1());
  qrySetorOcorrenciaDevolucao->SetSQLText(
      "SELECT ID_SETOR_OCORRENCIA_DEVOLUCAO, DESCRICAO FROM ZELTA_VEN.SETOR_OCORRENCIA_DEVOLUCAO"
      " ORDER BY DESCRICAO");
  dsSetorOcorrenciaDevolucao =
      Own<data::TDataSource>(this, "dsSetorOcorrenciaDevolucao", "TDataSource");
  dsSetorOcorrenciaDevolucao->SetDataSet(qrySetorOcorrenciaDevolucao);
  Rotulo(this, this, "Setor Ocorrência", 12, 120);
  cmbSetorOcorrenciaDevolucao =
      Ligado<TDBLookupComboBox>(this, this, "cmbSetorOcorrenciaDevolucao", ds,
                                "ID_SETOR_OCORRENCIA_DEVOLUCAO", 130, 117, 370);
  cmbSetorOcorrenciaDevolucao->KeyField = "ID_SETOR_OCORRENCIA_DEVOLUCAO";
  cmbSetorOcorrenciaDevolucao->ListField = "DESCRICAO";
  cmbSetorOcorrenciaDevolucao->SetListSource(dsSetorOcorrenciaDevolucao);

  auto marca = [&](const char* nome, const char* campo, const char* texto, int x, int y,
                   int largura) {
    auto* c = Ligado<TDBCheckBox>(this, this, nome, ds, campo, x, y, largura);
    c->SetCaption(texto);
    c->ValueChecked = "1";
    c->ValueUnchecked = "0";
    return c;
  };
  ckbQuebraPeso = marca("ckbQuebraPeso", "QUEBRA_PESO", "Quebra de Peso", 130, 150, 140);
  ckbConfirmar = marca("ckbConfirmar", "CONFIRMAR_MOTIVO", "Confirmar Motivo na Recepção Física",
                       130, 175, 300);
  ckbAtivo = marca("ckbAtivo", "ATIVO", "Ativo", 130, 200, 100);
  FirstTabField = DBEdit1;
}

void TF_MotivoDevolucaoDetalhe::FormShow(TObject* Sender) {
  TF_DetailGrid2::FormShow(Sender);
  // A weight-loss reason already saved cannot become an ordinary one.
  ckbQuebraPeso->SetReadOnly(MainTable && MainTable->State() != data::dsInsert &&
                             MainTable->FieldByName("QUEBRA_PESO")->AsFloat() == 1);
  qrySetorOcorrenciaDevolucao->Close();
  qrySetorOcorrenciaDevolucao->Open();
  cmbSetorOcorrenciaDevolucao->RefreshList();
}

void TF_MotivoDevolucaoDetalhe::FormClose(TObject* Sender, TCloseAction& Action) {
  TF_DetailGrid2::FormClose(Sender, Action);
  if (Action == caNone) return;
  qrySetorOcorrenciaDevolucao->Close();
  if (lista_ && !(MainTable && MainTable->Editing())) {
    lista_->AbreLista();
    if (lista_->DBGrid1->CanFocus()) lista_->DBGrid1->SetFocus();
  }
}

void TF_MotivoDevolucaoDetalhe::Grava() {
  data::TDatabase* db = MainTable->Database();
  if (!db->InTransaction()) {
    TF_DetailGrid2::Grava();
    return;
  }
  ExecutaOnExit();
  try {
    data::EmPasso(*db, [&] {
      if (MainTable->Editing()) MainTable->Post();
      MainTable->ApplyUpdates();
      if (OnCommit) OnCommit(false);
    });
  } catch (...) {
    Altera();
    throw;
  }
  MainTable->CommitUpdates();
}

void TF_MotivoDevolucaoDetalhe::ExcluiMotivo(data::TQuery& MTable) {
  data::TDatabase* db = MTable.Database();
  if (!db->InTransaction()) {
    ExcluiRegistro(MTable);
    return;
  }
  if (MessageDlg(Texto("IDS_0"), mtConfirmation, mbYesNo) != mrYes) return;
  MainTable = &MTable;
  try {
    data::EmPasso(*db, [&] {
      MTable.Delete();
      MTable.ApplyUpdates();
      if (OnCommit) OnCommit(true);
    });
  } catch (...) {
    MTable.CancelUpdates();
    throw;
  }
  MTable.CommitUpdates();
}
