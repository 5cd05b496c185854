#include "returns/U_MotivoDevolucao.h"

#include "frame/DataModuleLibrary.h"
#include "frame/routines/U_ZELTA.h"
#include "returns/U_MotivoDevolucaoDetalhe.h"

using namespace vcl;

TF_MotivoDevolucao* F_MotivoDevolucao = nullptr;

TF_MotivoDevolucao::TF_MotivoDevolucao(TComponent* AOwner) : TF_EntryGrid2(AOwner) {
  F_MotivoDevolucao = this;
  SetName("F_MotivoDevolucao");
  SetCaption("Motivo Devolução");
  SetClientWidth(640);
  SetClientHeight(420);
  SetPosition(poScreenCenter);
  Q_MotivoDevolucao = Own<data::TQuery>(this, "Q_MotivoDevolucao", "TQuery");
  Q_MotivoDevolucao->SetDatabase(&Database1());
  Q_MotivoDevolucao->SetSQLText(
      "SELECT M.CODIGO_MOTIVO_DEVOLUCAO_VENDA, M.DESCRICAO, M.QUEBRA_PESO, M.CONFIRMAR_MOTIVO,"
      " M.ID_SETOR_OCORRENCIA_DEVOLUCAO, M.ATIVO, M.GERA_ENTRADA_ESTOQUE,"
      " M.EFETUA_ABATIMENTO_TITULO, M.CODIGO_BAIXA_DEVOLUCAO, M.DEDUZIR_COTA_VENDA,"
      " M.GERA_DEBITO_COMISSAO_AGENTE, M.INSTRUCAO_COBRANCA_COM_ENVIO,"
      " M.INSTRUCAO_COBRANCA_SEM_ENVIO,"
      " DECODE(M.QUEBRA_PESO, 0, 'Não', 'Sim') DESCRICAO_QUEBRA_PESO,"
      " DECODE(M.CONFIRMAR_MOTIVO, 0, 'Não', 'Sim') DESCRICAO_CONFIRMAR"
      " FROM ZELTA_VEN.MOTIVO_DEVOLUCAO_VENDA M"
      " WHERE M.ATIVO = :ATIVO\n"
      "/* Clausula ORDER BY */\n"
      "ORDER BY M.CODIGO_MOTIVO_DEVOLUCAO_VENDA");
  UPD_MotivoDevolucao = Own<data::TUpdateSQL>(this, "UPD_MotivoDevolucao", "TUpdateSQL");
  UPD_MotivoDevolucao->SetInsertSQL(
      {"INSERT INTO ZELTA_VEN.MOTIVO_DEVOLUCAO_VENDA (CODIGO_MOTIVO_DEVOLUCAO_VENDA, DESCRICAO,",
       " QUEBRA_PESO, CONFIRMAR_MOTIVO, ID_SETOR_OCORRENCIA_DEVOLUCAO, ATIVO)",
       " VALUES (:CODIGO_MOTIVO_DEVOLUCAO_VENDA, :DESCRICAO, :QUEBRA_PESO, :CONFIRMAR_MOTIVO,",
       " :ID_SETOR_OCORRENCIA_DEVOLUCAO, :ATIVO)"});
  UPD_MotivoDevolucao->SetModifySQL(
      {"UPDATE ZELTA_VEN.MOTIVO_DEVOLUCAO_VENDA SET DESCRICAO = :DESCRICAO,",
       " QUEBRA_PESO = :QUEBRA_PESO, CONFIRMAR_MOTIVO = :CONFIRMAR_MOTIVO,",
       " ID_SETOR_OCORRENCIA_DEVOLUCAO = :ID_SETOR_OCORRENCIA_DEVOLUCAO, ATIVO = :ATIVO",
       " WHERE CODIGO_MOTIVO_DEVOLUCAO_VENDA = :OLD_CODIGO_MOTIVO_DEVOLUCAO_VENDA"});
  UPD_MotivoDevolucao->SetDeleteSQL(
      {"DELETE FROM ZELTA_VEN.MOTIVO_DEVOLUCAO_VENDA",
       " WHERE CODIGO_MOTIVO_DEVOLUCAO_VENDA = :OLD_CODIGO_MOTIVO_DEVOLUCAO_VENDA"});
  Q_MotivoDevolucao->SetCachedUpdates(true);
  Q_MotivoDevolucao->SetUpdateObject(UPD_MotivoDevolucao);
  Q_MotivoDevolucao->OnNewRecord = [this](data::TDataSet& d) { NovoMotivo(d); };
  Q_MotivoDevolucao->BeforePost = [](data::TDataSet& d) {
    d.FieldByName("DESCRICAO_QUEBRA_PESO")
        ->SetAsString(d.FieldByName("QUEBRA_PESO")->AsFloat() != 0 ? "Sim" : "Não");
    d.FieldByName("DESCRICAO_CONFIRMAR")
        ->SetAsString(d.FieldByName("CONFIRMAR_MOTIVO")->AsFloat() != 0 ? "Sim" : "Não");
  };
  DS_MotivoDevolucao = Own<data::TDataSource>(this, "DS_MotivoDevolucao", "TDataSource");
  DS_MotivoDevolucao->SetDataSet(Q_MotivoDevolucao);

  rdgAtivos = new TRadioGroup(this);
  rdgAtivos->SetName("rdgAtivos");
  rdgAtivos->SetParent(this);
  rdgAtivos->SetBounds(8, 48, 240, 44);
  rdgAtivos->SetColumns(2);
  rdgAtivos->Items()->Add("Ativo");
  rdgAtivos->Items()->Add("Inativo");
  rdgAtivos->ItemsChanged();
  rdgAtivos->SetItemIndex(0);
  rdgAtivos->OnClick = [this](TObject* s) { rdgAtivosClick(s); };

  DBGrid1 = new TDBGrid(this);
  DBGrid1->SetName("DBGrid1");
  DBGrid1->SetParent(this);
  DBGrid1->SetBounds(8, 98, 624, 314);
  DBGrid1->SetDataSource(DS_MotivoDevolucao);
  DBGrid1->SetReadOnly(true);
  DBGrid1->AddColumn("CODIGO_MOTIVO_DEVOLUCAO_VENDA", "Código", 60);
  DBGrid1->AddColumn("DESCRICAO", "Descrição", 300);
  DBGrid1->AddColumn("DESCRICAO_QUEBRA_PESO", "Quebra de Peso", 110);
  DBGrid1->AddColumn("DESCRICAO_CONFIRMAR", "Confirmar Motivo", 120);
  DBGrid1->OnTitleClick = [this](TColumn* c) { OnCliqueTitulo(c); };
  DBGrid1->OnDblClick = [this](TObject*) {
    if (B_Altera->Enabled()) B_AlteraClick(B_Altera);
  };
  Grid = DBGrid1;
  MainTable = Q_MotivoDevolucao;
  B_Novo->OnClick = [this](TObject* s) { B_NovoClick(s); };
  try {
    F_MotivoDevolucaoDetalhe = Create<TF_MotivoDevolucaoDetalhe>(this, DS_MotivoDevolucao);
  } catch (const std::exception&) {
    // The list still lists without its detail.
    F_MotivoDevolucaoDetalhe = nullptr;
  }
}

TF_MotivoDevolucao::~TF_MotivoDevolucao() {
  if (F_MotivoDevolucao == this) F_MotivoDevolucao = nullptr;
}

void TF_MotivoDevolucao::NovoMotivo(data::TDataSet& d) {
  d.FieldByName("CODIGO_MOTIVO_DEVOLUCAO_VENDA")
      ->SetAsFloat(static_cast<double>(ProximoSequencial("ZELTA_Ven.Sq_Motivo_Devolucao_Venda")));
  d.FieldByName("QUEBRA_PESO")->SetAsInteger(0);
  d.FieldByName("CONFIRMAR_MOTIVO")->SetAsInteger(1);
  d.FieldByName("DESCRICAO_CONFIRMAR")->SetAsString("Sim");
  d.FieldByName("DESCRICAO_QUEBRA_PESO")->SetAsString("Não");
  d.FieldByName("ATIVO")->SetAsInteger(1);
}

void TF_MotivoDevolucao::AbreLista() {
  Q_MotivoDevolucao->Close();
  Q_MotivoDevolucao->ParamByName("ATIVO")->SetAsInteger(rdgAtivos->ItemIndex() == 1 ? 0 : 1);
  Q_MotivoDevolucao->Open();
}

void TF_MotivoDevolucao::FormShow(TObject* Sender) {
  TF_EntryGrid2::FormShow(Sender);
  AbreLista();
}

void TF_MotivoDevolucao::rdgAtivosClick(TObject*) {
  if (!Q_MotivoDevolucao->Active()) return;  // the initial choice, before the list is shown
  AbreLista();
  if (DBGrid1->CanFocus()) DBGrid1->SetFocus();
}

void TF_MotivoDevolucao::B_NovoClick(TObject*) {
  if (F_MotivoDevolucaoDetalhe) F_MotivoDevolucaoDetalhe->NovoRegistro(*Q_MotivoDevolucao);
}

void TF_MotivoDevolucao::B_AlteraClick(TObject*) {
  if (!F_MotivoDevolucaoDetalhe || Q_MotivoDevolucao->IsEmpty()) return;
  F_MotivoDevolucaoDetalhe->AlteraRegistro(*Q_MotivoDevolucao);
}

void TF_MotivoDevolucao::B_ExcluiClick(TObject*) {
  if (!F_MotivoDevolucaoDetalhe || Q_MotivoDevolucao->IsEmpty()) return;
  F_MotivoDevolucaoDetalhe->ExcluiMotivo(*Q_MotivoDevolucao);
}
