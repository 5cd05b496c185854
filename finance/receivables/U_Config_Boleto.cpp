#include "finance/receivables/U_Config_Boleto.h"

#include "finance/receivables/RegrasBanco.h"
#include "frame/forms/ControlesJanela.h"
#include "frame/search/U_PesquisaGlobal.h"
#include "platform/rtl/SysUtils.h"

using namespace vcl;

void VerificaNomeCampoBoleto(const std::string& nome) {
  if (NomeCampoModalidadeValido(nome)) return;
  MessageDlg("Nome de Campo Inválido!", mtError, {mbOK});
  rtl::Abort();
}

TF_Config_Boleto::TF_Config_Boleto(TComponent* AOwner, data::TDataSource* DS_Config)
    : TF_DetailGrid2(AOwner), ds_(DS_Config) {
  SetName("F_Config_Boleto");
  SetCaption("Detalhes Pagamento Eletrônico");
  SetClientWidth(520);
  SetClientHeight(250);
  SetPosition(poScreenCenter);
  using controles::Ligado;
  using controles::Rotulo;
  Rotulo(this, this, "Campo", 12, 60);
  edNomeCampo = Ligado<TDBEdit>(this, this, "edNomeCampo", ds_, "NOME_CAMPO", 120, 57, 240);
  edNomeCampo->SetCharCase(ecUpperCase);
  b_campo = controles::Pesquisa(this, this, "b_campo", 364, 57);
  Rotulo(this, this, "Descrição Campo", 12, 92);
  edDescricao = Ligado<TDBEdit>(this, this, "edDescricao", ds_, "DESCRICAO", 120, 89, 380);
  Rotulo(this, this, "Ordem", 12, 124);
  edOrdem = Ligado<TDBEdit>(this, this, "edOrdem", ds_, "ORDEM", 120, 121, 60);
  Rotulo(this, this, "Posição", 200, 124);
  edPosicao = Ligado<TDBEdit>(this, this, "edPosicao", ds_, "POSICAO", 260, 121, 60);
  Rotulo(this, this, "Tamanho", 340, 124);
  edTamanho = Ligado<TDBEdit>(this, this, "edTamanho", ds_, "TAMANHO", 410, 121, 60);
  rgTipo = Ligado<TDBRadioGroup>(this, this, "rgTipo", ds_, "TIPO", 120, 156, 380, 70);
  rgTipo->SetCaption("Tipo");
  rgTipo->Items()->Add("Código Barra");
  rgTipo->Items()->Add("Linha Digitável");
  rgTipo->Values.Add("0");
  rgTipo->Values.Add("1");
  FirstTabField = edNomeCampo;

  edNomeCampo->OnExit = [this](TObject* s) { edNomeCampoExit(s); };
  edNomeCampo->OnKeyDown = [this](TObject*, Word& Key, TShiftState) {
    if (Key == VK_F3 && b_campo->Enabled()) b_campo->Click();
  };
  b_campo->OnClick = [this](TObject* s) { b_campoClick(s); };
}

void TF_Config_Boleto::FormShow(TObject* Sender) {
  FirstTabField = edNomeCampo;
  TF_DetailGrid2::FormShow(Sender);
}

void TF_Config_Boleto::edNomeCampoExit(TObject*) {
  data::TDataSet& d = *ds_->DataSet();
  const std::string nome = rtl::Trim(d.FieldByName("NOME_CAMPO")->AsString());
  if (nome.empty()) return;
  VerificaNomeCampoBoleto(nome);
  // A new field is described by its column's name until the clerk says otherwise.
  if (d.State() == data::dsInsert && rtl::Trim(d.FieldByName("DESCRICAO")->AsString()).empty())
    d.FieldByName("DESCRICAO")->SetAsString(rtl::UpperCase(nome));
}

void TF_Config_Boleto::b_campoClick(TObject*) {
  auto* p = Create<TF_PesquisaGlobal>(this);
  p->Query->SetSQLText(kSqlCamposModalidade);
  p->ResultField = 1;
  p->WordSearch = true;
  const rtl::Variant v = p->Open();
  p->Free();
  if (v.IsNull()) return;
  data::TDataSet& d = *ds_->DataSet();
  if (d.State() == data::dsBrowse) d.Edit();
  d.FieldByName("NOME_CAMPO")->SetAsString(v.AsString());
  edNomeCampoExit(edNomeCampo);
}
