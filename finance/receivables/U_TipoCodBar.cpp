#include "finance/receivables/U_TipoCodBar.h"

#include "finance/receivables/RegrasBanco.h"
#include "finance/receivables/U_Config_Boleto.h"
#include "frame/forms/ControlesJanela.h"
#include "frame/DataModuleLibrary.h"
#include "frame/routines/U_ZELTA.h"
#include "platform/rtl/SysUtils.h"

using namespace vcl;

TF_TipoCodBar::TF_TipoCodBar(TComponent* AOwner, data::TDataSource* DS_TipoCodBar,
                             data::TDataSet* banco)
    : TF_DetailGrid2(AOwner), ds_(DS_TipoCodBar), banco_(banco) {
  SetName("F_TipoCodBar");
  SetCaption("Tipo de CodBar");
  SetClientWidth(640);
  SetClientHeight(420);
  SetPosition(poScreenCenter);
  using controles::Ligado;
  using controles::Rotulo;
  Rotulo(this, this, "Descrição", 12, 60);
  edDescricao = Ligado<TDBEdit>(this, this, "edDescricao", ds_, "DESCRICAO", 90, 57, 400);
  cbPadrao = Ligado<TDBCheckBox>(this, this, "cbPadrao", ds_, "CODIGO_BARRA_PADRAO", 510, 59, 100);
  cbPadrao->SetCaption("Padrão");
  cbPadrao->ValueChecked = "1";
  cbPadrao->ValueUnchecked = "0";

  Q_Config = Own<data::TQuery>(this, "Q_Config", "TQuery");
  Q_Config->SetDatabase(&Database1());
  Q_Config->SetSQLText(
      "SELECT SEQUENCIAL_CONFIG_BOLETO, ID_TIPO_CODBAR, CODIGO_BANCO, ORDEM, NOME_CAMPO,"
      " DESCRICAO, POSICAO, TAMANHO, TIPO, DESCRICAO_TIPO FROM ZELTA_FIN.V_CONFIG_BOLETO"
      " WHERE ID_TIPO_CODBAR = :ID_TIPO_CODBAR ORDER BY TIPO, ORDEM");
  Upd_Config = Own<data::TUpdateSQL>(this, "Upd_Config", "TUpdateSQL");
  Upd_Config->SetInsertSQL(
      {"INSERT INTO ZELTA_FIN.CONFIG_BOLETO (SEQUENCIAL_CONFIG_BOLETO, ID_TIPO_CODBAR,",
       " CODIGO_BANCO, ORDEM, NOME_CAMPO, DESCRICAO, POSICAO, TAMANHO, TIPO) VALUES",
       " (:SEQUENCIAL_CONFIG_BOLETO, :ID_TIPO_CODBAR, :CODIGO_BANCO, :ORDEM, :NOME_CAMPO,",
       " :DESCRICAO, :POSICAO, :TAMANHO, :TIPO)"});
  Upd_Config->SetModifySQL(
      {"UPDATE ZELTA_FIN.CONFIG_BOLETO SET ORDEM = :ORDEM, NOME_CAMPO = :NOME_CAMPO,",
       " DESCRICAO = :DESCRICAO, POSICAO = :POSICAO, TAMANHO = :TAMANHO, TIPO = :TIPO",
       " WHERE SEQUENCIAL_CONFIG_BOLETO = :OLD_SEQUENCIAL_CONFIG_BOLETO"});
  Upd_Config->SetDeleteSQL({"DELETE FROM ZELTA_FIN.CONFIG_BOLETO",
                            " WHERE SEQUENCIAL_CONFIG_BOLETO = :OLD_SEQUENCIAL_CONFIG_BOLETO"});
  Q_Config->SetCachedUpdates(true);
  Q_Config->SetUpdateObject(Upd_Config);
  Q_Config->OnNewRecord = [this](data::TDataSet& d) { NovoCampo(d); };
  Q_Config->BeforePost = [this](data::TDataSet& d) { AntesGravarCampo(d); };
  DS_Config = Own<data::TDataSource>(this, "DS_Config", "TDataSource");
  DS_Config->SetDataSet(Q_Config);

  grdConfig = new TcxGrid(this);
  grdConfig->SetName("grdConfig");
  grdConfig->SetParent(this);
  grdConfig->SetBounds(12, 92, 616, 280);
  viewConfig = new TcxGridDBTableView(this);
  viewConfig->SetName("viewConfig");
  viewConfig->SetDataSource(DS_Config);
  viewConfig->KeyFieldNames = "SEQUENCIAL_CONFIG_BOLETO";
  viewConfig->Editing = false;
  controles::Coluna(viewConfig, "DESCRICAO_TIPO", "Tipo", 110)->SetGroupIndex(0);
  controles::Coluna(viewConfig, "ORDEM", "Ordem", 50);
  controles::Coluna(viewConfig, "NOME_CAMPO", "Campo", 160);
  controles::Coluna(viewConfig, "DESCRICAO", "Descrição Campo", 150);
  controles::Coluna(viewConfig, "POSICAO", "Posição", 60);
  controles::Coluna(viewConfig, "TAMANHO", "Tamanho", 60);
  grdConfig->SetActiveView(viewConfig);
  b_adiciona = controles::Botao(this, this, "b_adiciona", "Adiciona", 12, 382, 90);
  b_modifica = controles::Botao(this, this, "b_modifica", "Modifica", 108, 382, 90);
  b_exclui = controles::Botao(this, this, "b_exclui", "Exclui", 204, 382, 90);
  for (TButton* b : {b_adiciona, b_modifica, b_exclui})
    b->OnClick = [this](TObject* s) { b_campoClick(s); };
  viewConfig->OnCellDblClick = [this](TcxGridDBTableView*, TcxGridDBColumn*) {
    if (b_modifica->Enabled()) b_campoClick(b_modifica);
  };
  F_Config_Boleto = Create<TF_Config_Boleto>(this, DS_Config);
  FirstTabField = edDescricao;

  // The bank window's type query takes its rules from here.
  if (auto* tipos = ds_->DataSet()) {
    tipos->OnNewRecord = [this](data::TDataSet& d) { NovoTipo(d); };
    tipos->BeforePost = [this](data::TDataSet& d) { AntesGravarTipo(d); };
  }
}

void TF_TipoCodBar::NovoTipo(data::TDataSet& d) {
  d.FieldByName("ID_TIPO_CODBAR")
      ->SetAsFloat(static_cast<double>(ProximoSequencial("ZELTA_FIN.SQ_TIPO_CODBAR")));
  d.FieldByName("CODIGO_BANCO")->SetValue(banco_->FieldByName("CODIGO_BANCO")->Value());
  d.FieldByName("CODIGO_BARRA_PADRAO")->SetAsInteger(0);
}

void TF_TipoCodBar::AntesGravarTipo(data::TDataSet& d) {
  if (!cbPadrao->Checked()) return;
  if (OutroTipoCodBarPadrao(d.FieldByName("CODIGO_BANCO")->Value(),
                            d.FieldByName("ID_TIPO_CODBAR")->Value())) {
    Application->MessageBox(
        "Operação não permitida! Já existe um Tipo de Codigo de Barras Padrão para este Banco.",
        ".:: Informação ::.", MB_OK | MB_ICONINFORMATION);
    rtl::Abort();
  }
  d.FieldByName("CODIGO_BARRA_PADRAO")->SetAsInteger(1);
}

void TF_TipoCodBar::NovoCampo(data::TDataSet& d) {
  const rtl::Variant tipo = ds_->DataSet()->FieldByName("ID_TIPO_CODBAR")->Value();
  d.FieldByName("SEQUENCIAL_CONFIG_BOLETO")
      ->SetAsFloat(static_cast<double>(ProximoSequencial("ZELTA_FIN.SQ_CONFIG_BOLETO")));
  d.FieldByName("ID_TIPO_CODBAR")->SetValue(tipo);
  d.FieldByName("TIPO")->SetAsInteger(0);
  d.FieldByName("ORDEM")->SetAsFloat(static_cast<double>(ProximaOrdemCampoBoleto(tipo)));
}

void TF_TipoCodBar::AntesGravarCampo(data::TDataSet& d) {
  VerificaNomeCampoBoleto(d.FieldByName("NOME_CAMPO")->AsString());
}

void TF_TipoCodBar::AbreCampos() {
  Q_Config->Close();
  Q_Config->ParamByName("ID_TIPO_CODBAR")
      ->SetValue(ds_->DataSet()->FieldByName("ID_TIPO_CODBAR")->Value());
  Q_Config->Open();
  if (!Q_Config->IsEmpty()) viewConfig->FullExpand();
}

void TF_TipoCodBar::FormShow(TObject* Sender) {
  FirstTabField = edDescricao;
  TF_DetailGrid2::FormShow(Sender);
  AbreCampos();
}

void TF_TipoCodBar::b_campoClick(TObject* Sender) {
  data::TDataSet& tipo = *ds_->DataSet();
  if (Sender == b_exclui) {
    if (Q_Config->IsEmpty()) return;
    F_Config_Boleto->ExcluiRegistro(*Q_Config);
    if (tipo.State() == data::dsBrowse) tipo.Edit();
    return;
  }
  // The fields hang on a saved type.
  if (tipo.State() == data::dsInsert || tipo.State() == data::dsEdit) Grava();
  if (tipo.State() == data::dsBrowse) tipo.Edit();
  const rtl::Variant atual = Q_Config->IsEmpty()
                                 ? rtl::Variant()
                                 : Q_Config->FieldByName("SEQUENCIAL_CONFIG_BOLETO")->Value();
  if (Sender == b_adiciona) {
    F_Config_Boleto->NovoRegistro(*Q_Config);
  } else {
    if (Q_Config->IsEmpty()) return;
    F_Config_Boleto->AlteraRegistro(*Q_Config);
  }
  AbreCampos();
  if (!atual.IsNull()) Q_Config->Locate("SEQUENCIAL_CONFIG_BOLETO", atual);
}
