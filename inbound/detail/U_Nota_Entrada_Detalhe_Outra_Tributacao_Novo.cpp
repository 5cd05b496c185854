#include "inbound/detail/U_Nota_Entrada_Detalhe_Outra_Tributacao_Novo.h"

#include "frame/forms/ControlesJanela.h"
#include "frame/DataModuleLibrary.h"
#include "frame/routines/Rotinas.h"
#include "frame/search/U_PesquisaGlobal.h"
#include "frame/routines/U_ZELTA_Controles.h"
#include "inbound/detail/U_Nota_Entrada_Detalhe_Novo.h"
#include "inbound/intake/U_Nota_Entrada_Novo.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"

using namespace vcl;

namespace {

std::string Txt(const rtl::Variant& v) {
  return v.IsNull() ? std::string() : v.AsString();
}
double Num(const rtl::Variant& v) {
  return v.IsNull() ? 0.0 : v.AsFloat();
}

void Habilita(TWinControl* c, bool habilita) {
  c->SetEnabled(habilita);
  c->SetColor(habilita ? clWindow : clBtnFace);
  TFont f = c->Font();
  f.Color = habilita ? clWindowText : clGrayText;
  c->SetFont(f);
}

bool Foca(TWinControl* c) {
  if (!c->CanFocus()) return false;
  c->SetFocus();
  return true;
}

constexpr TColor kCorValorLiberado = RGB(255, 255, 128);

}  // namespace

std::string OrigemTiposImpostoEntrada(const std::string& excluidos) {
  std::string s =
      " FROM ZELTA_FIS.PAIS P"
      " JOIN ZELTA_FIS.PAIS_TIPO_IMPOSTO PT ON PT.ID_PAIS = P.ID_PAIS"
      " JOIN ZELTA_FIS.TIPO_IMPOSTO T ON T.CODIGO_TIPO_IMPOSTO = PT.CODIGO_TIPO_IMPOSTO"
      " WHERE P.CODIGO_PAIS = :PAIS AND T.ENTRADA = 1"
      "   AND (NVL(T.PERMITIR_TODAS_CATEGORIAS, 1) = 1 OR EXISTS (SELECT 1"
      "        FROM ZELTA_FIS.TIPO_IMPOSTO_CATEGORIA_ENTRADA C"
      "       WHERE C.CODIGO_TIPO_IMPOSTO = T.CODIGO_TIPO_IMPOSTO"
      "         AND C.SEQUENCIAL_CATEGORIA_ENTRADA = :CATEGORIA))";
  if (!excluidos.empty()) s += " AND T.CODIGO_TIPO_IMPOSTO NOT IN (" + excluidos + ")";
  return s;
}

TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo::TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo(
    TF_Nota_Entrada_Detalhe_Novo& janela)
    : TF_DetailGrid2(&janela), janela_(janela) {
  SetName("F_Nota_Entrada_Detalhe_Outra_Tributacao_Novo");
  SetCaption("Detalhes Imposto");
  SetPosition(poScreenCenter);
  SetClientWidth(600);
  SetClientHeight(250);
  using controles::Ligado;
  using controles::Rotulo;
  data::TDataSource* ds = janela.DS_Outra_Tributacao;
  Rotulo(this, this, "lblImposto", "Imposto", 12, 64, 110);
  DBEdit4 = Ligado<TDBEdit>(this, this, "DBEdit4", ds, "CODIGO_TIPO_IMPOSTO", 126, 60, 60);
  b_imposto = controles::Pesquisa(this, this, "b_imposto", 190, 60);
  DBText3 = Ligado<TDBText>(this, this, "DBText3", ds, "NOME_IMPOSTO", 220, 63, 370, 16);
  PanelCodigoRetencao = new TPanel(this);
  PanelCodigoRetencao->SetName("PanelCodigoRetencao");
  PanelCodigoRetencao->SetParent(this);
  PanelCodigoRetencao->SetBounds(0, 88, 600, 30);
  PanelCodigoRetencao->SetCaption("");
  Rotulo(this, PanelCodigoRetencao, "lblCodigoRetencao", "Código Retenção", 12, 8, 110);
  DBEdit5 =
      Ligado<TDBEdit>(this, PanelCodigoRetencao, "DBEdit5", ds, "CODIGO_RETENCAO", 126, 4, 60);
  b_CodigoRetencao = controles::Pesquisa(this, PanelCodigoRetencao, "b_CodigoRetencao", 190, 4);
  DBText1 = Ligado<TDBText>(this, PanelCodigoRetencao, "DBText1", ds, "DESCRICAO_CODIGO_RETENCAO",
                            220, 7, 370, 16);
  Rotulo(this, this, "lblBase", "Base Cálculo", 12, 128, 110);
  DBEdit1 = Ligado<TDBEdit>(this, this, "DBEdit1", ds, "BASE_CALCULO", 126, 124, 130);
  Rotulo(this, this, "lblAliquota", "Alíquota", 12, 160, 110);
  DBEdit2 = Ligado<TDBEdit>(this, this, "DBEdit2", ds, "ALIQUOTA", 126, 156, 80);
  Rotulo(this, this, "lblPercentual", "%", 210, 160, 14);
  Rotulo(this, this, "lblValor", "Valor", 12, 192, 110);
  DBEdit3 = Ligado<TDBEdit>(this, this, "DBEdit3", ds, "IMPOSTO_CREDITADO", 126, 188, 130);
  chkLiberadoImposto = Ligado<TDBCheckBox>(this, this, "chkLiberadoImposto", ds,
                                           "LIBERADO_IMPOSTO_CREDITADO", 262, 190, 240);
  chkLiberadoImposto->SetCaption("Alterar o valor do imposto");
  chkLiberadoImposto->SetHint("Alterar o valor do imposto");
  chkLiberadoImposto->SetShowHint(true);
  chkLiberadoImposto->ValueChecked = "1";
  chkLiberadoImposto->ValueUnchecked = "0";
  FirstTabField = DBEdit4;

  DBEdit4->OnExit = [this](TObject* s) { DBEdit4Exit(s); };
  DBEdit4->OnKeyDown = [this](TObject*, Word& Key, TShiftState) {
    if (Key == VK_F3 && b_imposto->Enabled()) b_imposto->Click();
  };
  b_imposto->OnClick = [this](TObject* s) { b_impostoClick(s); };
  DBEdit5->OnExit = [this](TObject* s) { DBEdit5Exit(s); };
  DBEdit5->OnKeyDown = [this](TObject*, Word& Key, TShiftState) {
    if (Key == VK_F3) b_CodigoRetencao->Click();
  };
  b_CodigoRetencao->OnClick = [this](TObject* s) { b_CodigoRetencaoClick(s); };
  DBEdit1->OnExit = [this](TObject* s) { DBEdit1Exit(s); };
  DBEdit2->OnExit = [this](TObject* s) { DBEdit2Exit(s); };
  chkLiberadoImposto->OnClick = [this](TObject* s) { chkLiberadoImpostoClick(s); };
}

data::TDataSet& TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo::Linha() const {
  return *janela_.Q_Outra_Tributacao;
}

bool TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo::NotaFechada() const {
  const std::string s = janela_.Situacao();
  return s == "F" || s == "C";
}

// --------------------------------------------------------------------------------- show

void TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo::FormShow(TObject* Sender) {
  FirstTabField = DBEdit4;
  TF_DetailGrid2::FormShow(Sender);
  data::TDataSet& l = Linha();
  if (Num(l.FieldByName("CODIGO_TIPO_IMPOSTO")->Value()) > 0) MostraTipoImposto(false);
  if (NotaFechada()) {
    for (TMenuItem* m : {Adiciona1, Novo1, Grava1, Modifica1}) m->SetEnabled(false);
    B_Novo->SetEnabled(false);
    B_Grava->SetEnabled(false);
    for (TWinControl* c : std::vector<TWinControl*>{DBEdit4, DBEdit5, DBEdit1, DBEdit2, DBEdit3})
      Habilita(c, false);
    b_imposto->SetEnabled(false);
    b_CodigoRetencao->SetEnabled(false);
    chkLiberadoImposto->SetEnabled(false);
  } else {
    for (TMenuItem* m : {Adiciona1, Novo1, Grava1, Modifica1}) m->SetEnabled(true);
    B_Novo->SetEnabled(true);
    B_Grava->SetEnabled(true);
    const bool inserindo = l.State() == data::dsInsert;
    Habilita(DBEdit1, true);
    Habilita(DBEdit2, true);
    Habilita(DBEdit3, true);
    chkLiberadoImposto->SetEnabled(true);
    Habilita(DBEdit4, inserindo);
    Habilita(DBEdit5, inserindo);
    b_imposto->SetEnabled(inserindo);
    b_CodigoRetencao->SetEnabled(inserindo);
    if (!inserindo && Txt(l.FieldByName("TIPO_ALIQUOTA_IMP_RETENCAO")->Value()) == "F")
      Habilita(DBEdit2, false);
  }
  if (!Foca(DBEdit4)) Foca(DBEdit1);
  baseCalculo_Old = Num(l.FieldByName("BASE_CALCULO")->Value());
  aliquota_Old = Num(l.FieldByName("ALIQUOTA")->Value());
  baseCalculo_New = aliquota_New = 0;
  chkLiberadoImpostoClick(chkLiberadoImposto);
}

void TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo::FormClose(TObject* Sender,
                                                              TCloseAction& Action) {
  TF_DetailGrid2::FormClose(Sender, Action);
  // The dialog is shown again for the next line: no field is left to be exited then.
  if (Action != caNone) SetActiveControl(nullptr);
}

// ----------------------------------------------------------------------------- tax type

void TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo::DBEdit4Exit(TObject*) {
  // A stored line's type is not the clerk's to change: its show told of a refused type, and
  // the show moving the focus on from the disabled field is no leaving it.
  if (!DBEdit4->Enabled()) return;
  MostraTipoImposto(true);
}

void TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo::MostraTipoImposto(bool paraSeRecusado) {
  data::TDataSet& l = Linha();
  const bool editando = l.Editing();
  data::TQuery q(&Database1());
  q.SetSQLText(std::string("SELECT T.DESCRICAO, T.RETENCAO_FONTE, T.INCLUIR_DIRF,"
                           " T.TIPO_ALIQUOTA_IMP_RETENCAO, T.ALIQUOTA_FIXA_IMP_RETENCAO,"
                           " NVL(T.PERMITIR_TODAS_CATEGORIAS, 1) PERMITIR_TODAS_CATEGORIAS,"
                           " (SELECT COUNT(*) FROM ZELTA_FIS.TIPO_IMPOSTO_CATEGORIA_ENTRADA C"
                           "   WHERE C.CODIGO_TIPO_IMPOSTO = T.CODIGO_TIPO_IMPOSTO"
                           "     AND C.SEQUENCIAL_CATEGORIA_ENTRADA = :CATEGORIA) LISTADA"
                           "  FROM ZELTA_FIS.TIPO_IMPOSTO T WHERE T.CODIGO_TIPO_IMPOSTO = :TIPO"
                           "   AND T.CODIGO_TIPO_IMPOSTO NOT IN (") +
               (janela_.NotaFrete() ? "1, 2" : "1, 2, 3, 4, 8, 11") + ")");
  q.ParamByName("TIPO")->SetAsFloat(Num(l.FieldByName("CODIGO_TIPO_IMPOSTO")->Value()));
  q.ParamByName("CATEGORIA")
      ->SetAsFloat(Num(janela_.MainTable->FieldByName("SEQUENCIAL_CATEGORIA_ENTRADA")->Value()));
  q.Open();
  double dirf = 0;
  if (!q.IsEmpty()) {
    if (editando) l.FieldByName("NOME_IMPOSTO")->SetValue(q.FieldByName("DESCRICAO")->Value());
    if (editando && Num(q.FieldByName("PERMITIR_TODAS_CATEGORIAS")->Value()) == 0 &&
        Num(q.FieldByName("LISTADA")->Value()) == 0) {
      MessageDlg(
          "Atenção! Este tipo de imposto não é permitido para esta operação de entrada! "
          "Verifique o cadastro de Tipo Imposto!",
          mtWarning, {mbOK});
      if (paraSeRecusado) rtl::Abort();
    }
    if (Txt(q.FieldByName("TIPO_ALIQUOTA_IMP_RETENCAO")->Value()) == "F") {
      Habilita(DBEdit2, false);
      if (editando)
        l.FieldByName("ALIQUOTA")->SetValue(q.FieldByName("ALIQUOTA_FIXA_IMP_RETENCAO")->Value());
    } else {
      Habilita(DBEdit2, !NotaFechada());
    }
    dirf = Num(q.FieldByName("INCLUIR_DIRF")->Value());
  }
  // The focus moves on only while the clerk types the line (not while it is shown or left):
  // the show places it itself.
  const bool digitando = editando && paraSeRecusado && Visible();
  if (dirf != 1) {
    PanelCodigoRetencao->SetVisible(false);
    if (editando) l.FieldByName("CODIGO_RETENCAO")->Clear();
    if (digitando) Foca(DBEdit1);
  } else {
    PanelCodigoRetencao->SetVisible(true);
    if (digitando) Foca(DBEdit5);
  }
}

void TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo::b_impostoClick(TObject*) {
  Foca(DBEdit4);
  if (!F_PesquisaGlobal) Application->CreateForm(F_PesquisaGlobal);
  data::TQuery& q = *F_PesquisaGlobal->Query;
  q.Close();
  q.SetSQLText("SELECT T.CODIGO_TIPO_IMPOSTO \"Código\", T.DESCRICAO \"Nome\"" +
               OrigemTiposImpostoEntrada(janela_.NotaFrete() ? "1, 2" : "1, 2, 3, 4, 8, 11") +
               " ORDER BY T.CODIGO_TIPO_IMPOSTO");
  q.ParamByName("PAIS")->SetAsFloat(
      Num(janela_.Q_Outra_Tributacao->ParamByName("CODIGO_PAIS")->Value()));
  q.ParamByName("CATEGORIA")
      ->SetAsFloat(Num(janela_.MainTable->FieldByName("SEQUENCIAL_CATEGORIA_ENTRADA")->Value()));
  F_PesquisaGlobal->ResultField = 1;
  F_PesquisaGlobal->WordSearch = false;
  const rtl::Variant escolhido = F_PesquisaGlobal->Open();
  if (escolhido.IsNull() || !Linha().Editing()) return;
  Linha().FieldByName("CODIGO_TIPO_IMPOSTO")->SetValue(escolhido);
  DBEdit4Exit(DBEdit4);
}

// ----------------------------------------------------------------------- withholding code

void TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo::DBEdit5Exit(TObject*) {
  data::TDataSet& l = Linha();
  // A line given up is not checked.
  if (!l.Editing()) return;
  const double codigo = Num(l.FieldByName("CODIGO_RETENCAO")->Value());
  if (codigo <= 0) {
    MessageDlg("Atenção! Código Retenção não localizado. Por favor verifique.", mtWarning, {mbOK});
    rtl::Abort();
  }
  data::TQuery q(&Database1());
  q.SetSQLText(
      "SELECT R.ID_TIPO_RETENCAO_IRRF, R.DESCRICAO FROM ZELTA_FIS.TIPO_IMPOSTO_RET_PERMITIDO P"
      "  JOIN ZELTA_FIS.TIPO_RETENCAO_IRRF R ON R.ID_TIPO_RETENCAO_IRRF = P.ID_TIPO_RETENCAO_IRRF"
      " WHERE R.CODIGO_RETENCAO = :CODIGO AND P.CODIGO_TIPO_IMPOSTO = :TIPO");
  q.ParamByName("CODIGO")->SetAsFloat(codigo);
  q.ParamByName("TIPO")->SetAsFloat(Num(l.FieldByName("CODIGO_TIPO_IMPOSTO")->Value()));
  q.Open();
  if (q.IsEmpty()) {
    MessageDlg(
        "Atenção! Este tipo de retenção não é permitido para este imposto! Verifique o cadastro "
        "de Tipo Imposto!",
        mtWarning, {mbOK});
    rtl::Abort();
  }
  if (l.Editing())
    l.FieldByName("DESCRICAO_CODIGO_RETENCAO")->SetValue(q.FieldByName("DESCRICAO")->Value());
  Foca(DBEdit1);
}

void TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo::b_CodigoRetencaoClick(TObject*) {
  if (!F_PesquisaGlobal) Application->CreateForm(F_PesquisaGlobal);
  data::TQuery& q = *F_PesquisaGlobal->Query;
  q.Close();
  q.SetSQLText(
      "SELECT R.CODIGO_RETENCAO \"Código Retenção\", R.DESCRICAO \"Descrição\""
      "  FROM ZELTA_FIS.TIPO_IMPOSTO_RET_PERMITIDO P"
      "  JOIN ZELTA_FIS.TIPO_RETENCAO_IRRF R ON R.ID_TIPO_RETENCAO_IRRF = P.ID_TIPO_RETENCAO_IRRF"
      " WHERE P.CODIGO_TIPO_IMPOSTO = :TIPO ORDER BY R.CODIGO_RETENCAO");
  q.ParamByName("TIPO")->SetAsFloat(Num(Linha().FieldByName("CODIGO_TIPO_IMPOSTO")->Value()));
  F_PesquisaGlobal->ResultField = 1;
  F_PesquisaGlobal->WordSearch = false;
  const rtl::Variant escolhido = F_PesquisaGlobal->Open();
  if (escolhido.IsNull() || !Linha().Editing()) return;
  Linha().FieldByName("CODIGO_RETENCAO")->SetValue(escolhido);
  DBEdit5Exit(DBEdit5);
}

// ------------------------------------------------------------------------- base and rate

void TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo::CalculaValor() {
  data::TDataSet& l = Linha();
  if (!l.Editing()) return;
  const double aliquota = Num(l.FieldByName("ALIQUOTA")->Value());
  if (aliquota == 0 || Txt(l.FieldByName("LIBERADO_IMPOSTO_CREDITADO")->Value()) == "1") return;
  // Money: two decimals, as the payables take it.
  l.FieldByName("IMPOSTO_CREDITADO")
      ->SetAsFloat(Arredonda(2, aliquota / 100 * Num(l.FieldByName("BASE_CALCULO")->Value())));
}

void TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo::BaseOuAliquotaAlterada(bool base) {
  data::TDataSet& l = Linha();
  if (!l.Editing()) return;
  const double novo = Num(l.FieldByName(base ? "BASE_CALCULO" : "ALIQUOTA")->Value());
  double& antigo = base ? baseCalculo_Old : aliquota_Old;
  (base ? baseCalculo_New : aliquota_New) = novo;
  if (novo != antigo) l.FieldByName("LIBERADO_IMPOSTO_CREDITADO")->SetAsString("0");
  CalculaValor();
  antigo = novo;
}

void TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo::DBEdit1Exit(TObject*) {
  BaseOuAliquotaAlterada(true);
}

void TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo::DBEdit2Exit(TObject*) {
  BaseOuAliquotaAlterada(false);
}

void TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo::chkLiberadoImpostoClick(TObject*) {
  data::TDataSet& l = Linha();
  if (!l.Editing()) return;
  const bool marcado = chkLiberadoImposto->Checked();
  if (Txt(l.FieldByName("LIBERADO_IMPOSTO_CREDITADO")->Value()) != (marcado ? "1" : "0"))
    l.FieldByName("LIBERADO_IMPOSTO_CREDITADO")->SetAsString(marcado ? "1" : "0");
  DBEdit3->SetReadOnly(!marcado);
  DBEdit3->SetColor(marcado ? kCorValorLiberado : clBtnFace);
  if (marcado)
    Foca(DBEdit3);
  else
    CalculaValor();
}
