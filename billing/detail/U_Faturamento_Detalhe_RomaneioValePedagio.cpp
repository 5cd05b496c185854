#include "billing/detail/U_Faturamento_Detalhe_RomaneioValePedagio.h"

#include "frame/DataModuleLibrary.h"
#include "frame/routines/Mensagens.h"
#include "frame/routines/U_ZELTA.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Vcl.h"

using namespace vcl;

namespace {

template <class T>
T* CampoVale(TComponent* o, TWinControl* p, const std::string& nome, data::TDataSource* fonte,
             const std::string& campo, const std::string& rotulo, int y, int largura) {
  auto* l = new TLabel(o);
  l->SetName("lbl" + nome);
  l->SetParent(p);
  l->SetCaption(rotulo);
  l->SetBounds(16, y + 4, 200, 18);
  auto* e = new T(o);
  e->SetName(nome);
  e->SetParent(p);
  e->SetDataSource(fonte);
  e->SetDataField(campo);
  e->SetBounds(220, y, largura, 24);
  return e;
}

}  // namespace

TF_Faturamento_Detalhe_RomaneioValePedagio::TF_Faturamento_Detalhe_RomaneioValePedagio(
    TComponent* AOwner, std::int64_t romaneio, const std::string& mascaraCnpj)
    : TF_DetailGrid5(AOwner), romaneio_(romaneio) {
  SetName("F_Faturamento_Detalhe_RomaneioValePedagio");
  SetCaption("Detalhes CT-e Vale Pedagio");
  SetClientWidth(540);
  SetClientHeight(260);
  B_Novo->SetVisible(false);
  Novo1->SetVisible(false);
  fonte_ = Own<data::TDataSource>(this, "DS_CteValePedagio", "TDataSource");
  auto lista = [this](const char* nome, const char* tabela) {
    auto* q = Own<data::TQuery>(this, nome, "TQuery");
    q->SetName(nome);
    q->SetDatabase(&Database1());
    q->SetSQLText(std::string("SELECT CODIGO, CODIGO || ' - ' || DESCRICAO DESCRICAO FROM ") +
                  tabela + " ORDER BY CODIGO");
    return q;
  };
  Q_TipoValePedagio = lista("Q_TipoValePedagio", "ZELTA_FIS.V_TIPO_VALE_PEDAGIO");
  Q_CombinacaoVeicular = lista("Q_CombinacaoVeicular", "ZELTA_FIS.V_COMBINACAO_VEICULAR");
  edtFornecedorCnpj = CampoVale<TDBEdit>(this, this, "edtFornecedorCnpj", fonte_, "FORNECEDOR_CNPJ",
                                         "CNPJ Fornecedor", 50, 180);
  edtNumComprovante = CampoVale<TDBEdit>(this, this, "edtNumComprovante", fonte_, "NUM_COMPROVANTE",
                                         "Número Comprovante", 80, 180);
  edtResponsavelCnpj =
      CampoVale<TDBEdit>(this, this, "edtResponsavelCnpj", fonte_, "RESPONSAVEL_CNPJ",
                         "CNPJ Responsável Pagamento", 110, 180);
  edtValor =
      CampoVale<TDBEdit>(this, this, "edtValor", fonte_, "VALOR", "Valor Vale Pedágio", 140, 120);
  cmbTipo = CampoVale<TDBLookupComboBox>(this, this, "cmbTipo", fonte_, "TIPO", "Tipo", 170, 280);
  cmbCombinacaoVeicular =
      CampoVale<TDBLookupComboBox>(this, this, "cmbCombinacaoVeicular", fonte_,
                                   "COMBINACAO_VEICULAR", "Combinação Veicular", 200, 280);
  for (TDBLookupComboBox* c : {cmbTipo, cmbCombinacaoVeicular}) {
    c->KeyField = "CODIGO";
    c->ListField = "DESCRICAO";
  }
  auto* fTipo = Own<data::TDataSource>(this, "DS_TipoValePedagio", "TDataSource");
  fTipo->SetDataSet(Q_TipoValePedagio);
  cmbTipo->SetListSource(fTipo);
  auto* fComb = Own<data::TDataSource>(this, "DS_CombinacaoVeicular", "TDataSource");
  fComb->SetDataSet(Q_CombinacaoVeicular);
  cmbCombinacaoVeicular->SetListSource(fComb);
  for (TDBEdit* e : {edtFornecedorCnpj, edtNumComprovante, edtResponsavelCnpj})
    e->SetCharCase(ecUpperCase);
  for (TDBEdit* e : {edtFornecedorCnpj, edtResponsavelCnpj}) e->SetEditMask(mascaraCnpj);
  FirstTabField = edtFornecedorCnpj;
}

void TF_Faturamento_Detalhe_RomaneioValePedagio::Liga(data::TQuery& vales) {
  fonte_->SetDataSet(&vales);
  vales.OnNewRecord = [this](data::TDataSet& ds) {
    ds.FieldByName("ID_ROMANEIO_VALE_PEDAGIO")
        ->SetAsInteger(ProximoSequencial("ZELTA_FIS.sq_ROMANEIO_VALE_PEDAGIO"));
    ds.FieldByName("SEQUENCIAL_ROMANEIO")->SetAsInteger(romaneio_);
  };
  vales.BeforePost = [](data::TDataSet& ds) {
    for (const char* c : {"FORNECEDOR_CNPJ", "NUM_COMPROVANTE", "RESPONSAVEL_CNPJ", "VALOR"})
      if (ds.FieldByName(c)->IsNull() || rtl::Trim(ds.FieldByName(c)->AsString()).empty()) {
        MostraMensagemEmDialogo({tmErro, "", "Todos os campos são de preenchimento obrigatório"});
        rtl::Abort();
      }
  };
}

void TF_Faturamento_Detalhe_RomaneioValePedagio::FormShow(TObject* Sender) {
  for (data::TQuery* q : {Q_TipoValePedagio, Q_CombinacaoVeicular}) {
    q->Close();
    q->Open();
  }
  TF_DetailGrid5::FormShow(Sender);
}
