#include "freight/U_Frete_CTRC_Nota.h"

#include <string>

#include "frame/routines/Consulta.h"
#include "frame/forms/ControlesJanela.h"
#include "frame/search/U_PesquisaGlobal2.h"
#include "frame/routines/U_ZELTA.h"
#include "freight/FretesCTRC.h"
#include "freight/U_Fretes_CTRC_Detalhe.h"

using namespace vcl;

namespace {

// The company's electronic invoices, authorised or issued in contingency.
constexpr const char* kPesquisaNotas =
    "SELECT NF.NUMERO_DOCUMENTO \"Nota Saida\", NF.SERIE \"Série\", NF.DATA_EMISSAO \"Data Emissão\",\n"
    "       NF.CHAVE_ACESSO \"Chave de Acesso\", N.SEQUENCIAL_NOTA_SAIDA \"Sequencial\"\n"
    "  FROM ZELTA_NFE.NOTA_FISCAL NF\n"
    "  JOIN ZELTA_MAT.NOTA_SAIDA N ON N.ID_NOTA_FISCAL = NF.ID_NOTA_FISCAL\n"
    " WHERE NF.SITUACAO = 'A' OR NF.FORMA_EMISSAO = 2";

// Below the model's group.
constexpr int kTopoPaineis = 90;

}  // namespace

TF_Frete_CTRC_Nota::TF_Frete_CTRC_Nota(TF_Fretes_CTRC_Detalhe* detalhe)
    : TF_DetailGrid2(detalhe), Detalhe(detalhe) {
  SetName("F_Frete_CTRC_Nota");
  SetCaption("Frete CTRC - Notas Fiscais Transportadas");
  SetPosition(poScreenCenter);
  SetClientWidth(560);
  SetClientHeight(214);
  data::TDataSource* ds = detalhe->DS_FreteCTRCNota;
  auto painel = [this](TWinControl* pai, const char* nome, int y, int h) {
    auto* p = new TPanel(this);
    p->SetName(nome);
    p->SetParent(pai);
    p->SetBounds(0, y, 560, h);
    p->SetBevelOuter(bvNone);
    p->SetCaption("");
    return p;
  };
  panelTipoNota = painel(this, "panelTipoNota", 36, 52);
  cxRadioEspecie = controles::Ligado<TDBRadioGroup>(this, panelTipoNota, "cxRadioEspecie", ds,
                                                    "MODELO_NF", 8, 0, 300, 50);
  cxRadioEspecie->SetCaption("  Espécie  ");
  cxRadioEspecie->SetColumns(2);
  cxRadioEspecie->Items()->Add("NFe");
  cxRadioEspecie->Items()->Add("NF Modelo 1A");
  cxRadioEspecie->Values.Add("55");
  cxRadioEspecie->Values.Add("1A");
  cxRadioEspecie->ItemsChanged();
  cxRadioEspecie->OnClick = [this](TObject*) {
    LimparCampos();
    Paineis(false);
  };

  panelNFe = painel(this, "panelNFe", kTopoPaineis, 110);
  checkNotaPropria = controles::Ligado<TDBCheckBox>(this, panelNFe, "checkNotaPropria", ds,
                                                    "NOTA_FISCAL_PROPRIA", 8, 4, 160, 18);
  checkNotaPropria->SetCaption("Nota Fiscal Própria");
  checkNotaPropria->ValueChecked = "1";
  checkNotaPropria->ValueUnchecked = "0";
  checkNotaPropria->OnClick = [this](TObject*) { Paineis(true); };
  panelPropria = painel(panelNFe, "panelPropria", 25, 60);
  controles::Rotulo(this, panelPropria, "Nota Saída", 8, 4, 80);
  DBEdit1 = controles::Ligado<TDBEdit>(this, panelPropria, "DBEdit1", ds, "NUMERO_DOCUMENTO", 8,
                                       20, 100);
  DBEdit1->OnExit = [this](TObject* s) { DBEdit1Exit(s); };
  b_nota_saida = controles::Pesquisa(this, panelPropria, "b_nota_saida", 112, 20);
  b_nota_saida->OnClick = [this](TObject* s) { b_nota_saidaClick(s); };
  Label46 = controles::Rotulo(this, panelPropria, "Label46", "", 144, 24, 400);
  panelTerceiro = painel(panelNFe, "panelTerceiro", 25, 60);
  controles::Rotulo(this, panelTerceiro, "Chave Acesso NFe", 8, 4, 120);
  DBEdit2 = controles::Ligado<TDBEdit>(this, panelTerceiro, "DBEdit2", ds, "CHAVE_ACESSO_NFE", 8,
                                       20, 380);
  panelTerceiro->SetVisible(false);

  panelNF = painel(this, "panelNF", kTopoPaineis, 200);
  panelNF->SetVisible(false);
  struct Campo {
    const char* nome;
    const char* coluna;
    const char* titulo;
    int x, y, w;
  };
  for (const Campo& c : {Campo{"DBEdit4", "NUMERO_DOCUMENTO", "Documento", 8, 4, 90},
                         Campo{"DBEdit3", "SERIE", "Série", 104, 4, 50},
                         Campo{"cxDBDateEdit1", "DATA_EMISSAO", "Data Emissão", 160, 4, 100},
                         Campo{"DBEdit12", "CODIGO_NATUREZA_OPERACAO", "CFOP", 266, 4, 70},
                         Campo{"DBEdit6", "BASE_CALCULO_ICMS", "BC Cálculo ICMS", 8, 50, 120},
                         Campo{"DBEdit7", "VALOR_ICMS", "ICMS", 134, 50, 120},
                         Campo{"DBEdit8", "BASE_CALCULO_ICMS_ST", "BC Cálculo ICMS ST", 260, 50, 130},
                         Campo{"DBEdit9", "VALOR_ICMS_ST", "ICMS ST", 396, 50, 120},
                         Campo{"DBEdit10", "VALOR_PRODUTOS", "Total Produtos", 8, 96, 120},
                         Campo{"DBEdit11", "VALOR_TOTAL_NF", "Total NF", 134, 96, 120}}) {
    controles::Rotulo(this, panelNF, c.titulo, c.x, c.y, c.w);
    controles::Ligado<TDBEdit>(this, panelNF, c.nome, ds, c.coluna, c.x, c.y + 16, c.w);
  }
}

data::TQuery& TF_Frete_CTRC_Nota::Notas() const {
  return *Detalhe->Q_FreteCTRCNota;
}

void TF_Frete_CTRC_Nota::FormShow(TObject* Sender) {
  TF_DetailGrid2::FormShow(Sender);
  SetClientHeight(214);
  Paineis(false);
}

void TF_Frete_CTRC_Nota::FormClose(TObject* Sender, TCloseAction& Action) {
  TF_DetailGrid2::FormClose(Sender, Action);
  Detalhe->ReabreNotas();
}

void TF_Frete_CTRC_Nota::Paineis(bool caixa) {
  // The controls, not the row: a click runs before the field takes the choice.
  if (cxRadioEspecie->ItemIndex() == 1) {
    SetClientHeight(300);
    panelNF->SetTop(kTopoPaineis);
    panelNF->SetVisible(true);
    panelNFe->SetVisible(false);
    return;
  }
  SetClientHeight(200);
  panelNFe->SetTop(kTopoPaineis);
  panelNFe->SetVisible(true);
  panelNF->SetVisible(false);
  const bool propria = checkNotaPropria->Checked();
  panelPropria->SetVisible(propria);
  panelTerceiro->SetVisible(!propria);
  if (caixa) panelTerceiro->SetTop(25);
}

void TF_Frete_CTRC_Nota::LimparCampos() {
  data::TQuery& n = Notas();
  for (const char* c : {"DATA_EMISSAO", "CODIGO_NATUREZA_OPERACAO", "NUMERO_DOCUMENTO",
                        "CHAVE_ACESSO_NFE", "SERIE", "BASE_CALCULO_ICMS", "VALOR_ICMS",
                        "BASE_CALCULO_ICMS_ST", "VALOR_ICMS_ST", "VALOR_PRODUTOS",
                        "VALOR_TOTAL_NF"})
    n.FieldByName(c)->SetValue(rtl::Variant());
}

void TF_Frete_CTRC_Nota::b_nota_saidaClick(TObject*) {
  const rtl::Variant v = PesquisaGlobal2(this, kPesquisaNotas, 5, 2, 3);
  if (!v.IsNull()) EscolheNotaSaida(v);
}

void TF_Frete_CTRC_Nota::EscolheNotaSaida(const rtl::Variant& sequencial) {
  data::TQuery& n = Notas();
  n.FieldByName("SEQUENCIAL_NOTA_SAIDA")->SetValue(sequencial);
  n.FieldByName("NUMERO_DOCUMENTO")
      ->SetValue(BuscaValor("ZELTA_MAT.NOTA_SAIDA", "NOTA_SAIDA", "SEQUENCIAL_NOTA_SAIDA",
                            sequencial));
  DBEdit1Exit(DBEdit1);
}

void TF_Frete_CTRC_Nota::DBEdit1Exit(TObject*) {
  const rtl::Variant numero = Notas().FieldByName("NUMERO_DOCUMENTO")->Value();
  if (TextoDe(numero).empty()) return;
  const rtl::Variant chave = ValorConsulta(
      "SELECT CHAVE_ACESSO FROM ZELTA_NFE.NOTA_FISCAL WHERE NUMERO_DOCUMENTO = :N"
      " ORDER BY ID_NOTA_FISCAL",
      {{"N", numero}});
  Notas().FieldByName("CHAVE_ACESSO")->SetValue(chave);
  Label46->SetCaption(TextoDe(chave));
}
