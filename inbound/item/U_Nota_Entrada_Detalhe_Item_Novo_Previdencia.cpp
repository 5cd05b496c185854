// The item's social-security retention: the tab "Previdência" with the tax and service types,
// the principal retention on the service base and the additional one on the special-retirement
// bases, both computed by the item package, less what subcontractors withheld and what
// processes keep from being withheld; the processes in their own dialog.
#include <vector>

#include "frame/forms/ControlesJanela.h"
#include "frame/DataModuleLibrary.h"
#include "frame/search/U_PesquisaGlobal2.h"
#include "frame/routines/U_ZELTA.h"
#include "frame/routines/U_ZELTA_Controles.h"
#include "inbound/detail/U_ChecaImpostoItemEntrada.h"
#include "inbound/item/CamposItemEntrada.h"
#include "inbound/item/U_Nota_Entrada_Detalhe_Item_Novo.h"
#include "inbound/item/U_Nota_Entrada_Detalhe_Item_Processos.h"
#include "platform/rtl/Rounding.h"

using namespace vcl;
using campositem::Escreve;
using campositem::EscreveNum;
using campositem::Num;
using campositem::Txt;

namespace {

using controles::Aba;
using controles::Caixa;
using controles::Painel;

// The retention's tax types the note's category may use.
constexpr const char* kCondicaoTiposImposto =
    " WHERE T.ENTRADA = 1 AND T.REINF_RETENCAO_PREVIDENCIARIA = 1"
    "   AND (NVL(T.PERMITIR_TODAS_CATEGORIAS, 1) = 1"
    "        OR (T.PERMITIR_TODAS_CATEGORIAS = 0 AND EXISTS (SELECT 1"
    "              FROM ZELTA_FIS.TIPO_IMPOSTO_CATEGORIA_ENTRADA C"
    "             WHERE C.CODIGO_TIPO_IMPOSTO = T.CODIGO_TIPO_IMPOSTO"
    "               AND C.SEQUENCIAL_CATEGORIA_ENTRADA = :CATEGORIA)))";

// A value with its caption on its left.
TDBEdit* Valor(TForm* dono, TWinControl* pai, const char* nome, data::TDataSource* ds,
               const char* campo, const char* titulo, int x, int y, int wTitulo, int w) {
  controles::Rotulo(dono, pai, titulo, x, y + 3, wTitulo);
  return controles::Ligado<TDBEdit>(dono, pai, nome, ds, campo, x + wTitulo + 2, y, w);
}

// A link of the tab: blue and underlined.
TLabel* Link(TForm* dono, TWinControl* pai, const char* nome, int x, int y) {
  TLabel* l = controles::Rotulo(dono, pai, nome, "Detalhes", x, y + 3, 60);
  TFont f = l->Font();
  f.Color = clBlue;
  f.Style = {fsUnderline};
  l->SetFont(f);
  return l;
}

}  // namespace

void TF_Nota_Entrada_Detalhe_Item_Novo::MontaPrevidencia() {
  data::TDataSource* ds = DS_Item;
  TTabSheet* t = tbPrevidencia;
  chkPossuiContribuicao = Caixa(this, t, "chkPossuiContribuicao", ds, "PREV_POSSUI_CONTRIBUICAO",
                                "Possui Retenção da Contribuição Previdenciária", 8, 4, 330);
  pnlPrevClient = Painel(this, t, "pnlPrevClient", 0, 26, 990, 132);
  TWinControl* p = pnlPrevClient;
  controles::Rotulo(this, p, "Tipo Imposto", 8, 0, 120);
  edtTipoImposto =
      controles::Ligado<TDBEdit>(this, p, "edtTipoImposto", ds, "CODIGO_TIPO_IMPOSTO", 8, 15, 50);
  btnTipoImposto = controles::Pesquisa(this, p, "btnTipoImposto", 60, 15);
  txtTipoImposto = controles::Ligado<TDBText>(this, p, "txtTipoImposto", ds,
                                              "DESCRICAO_TIPO_IMPOSTO", 88, 18, 264, 17);
  controles::Rotulo(this, p, "Tipo Serviço", 8, 42, 120);
  edtTipoServico =
      controles::Ligado<TDBEdit>(this, p, "edtTipoServico", ds, "CODIGO_TIPO_SERVICO", 8, 57, 80);
  btnTipoServico = controles::Pesquisa(this, p, "btnTipoServico", 90, 57);
  txtTipoServico = controles::Ligado<TDBText>(this, p, "txtTipoServico", ds,
                                              "DESCRICAO_TIPO_SERVICO", 118, 60, 234, 17);
  pnlTotalPrev = Painel(this, p, "pnlTotalPrev", 0, 90, 356, 40);
  edtTotalGeralPrevidencia = Valor(this, pnlTotalPrev, "edtTotalGeralPrevidencia", ds,
                                   "PREV_TOTAL_GERAL", "Total Retenção", 8, 8, 110, 110);

  PageControlRetencao = new TPageControl(this);
  PageControlRetencao->SetName("PageControlRetencao");
  PageControlRetencao->SetParent(p);
  PageControlRetencao->SetBounds(360, 0, 626, 130);
  tbPrincipal = Aba(this, PageControlRetencao, "tbPrincipal", "Retenção Principal");
  tbAdicional = Aba(this, PageControlRetencao, "tbAdicional", "Retenção Adicional");
  // Two columns of three values each; a release box or a link beside some of them.
  constexpr int c1 = 6, c2 = 266, w1 = 140, w2 = 196, wValor = 90, y1 = 6, y2 = 34, y3 = 62;
  constexpr int aoLado1 = c1 + w1 + 2 + wValor + 4, aoLado2 = c2 + w2 + 2 + wValor + 4;
  t = tbPrincipal;
  edtPrevBaseCalculo = Valor(this, t, "edtPrevBaseCalculo", ds, "PREV_BASE_CALCULO",
                             "Base Retenção", c1, y1, w1, wValor);
  edtPrincipalAliq =
      Valor(this, t, "edtPrincipalAliq", ds, "PREV_ALIQUOTA", "Alíquota", c1, y2, w1, wValor);
  edtPrincipalRetApurada = Valor(this, t, "edtPrincipalRetApurada", ds, "PREV_RETENCAO_PRINCIPAL",
                                 "Retenção Apurada (+)", c1, y3, w1, wValor);
  chkLiberaRetencaoPrincipal = Caixa(this, t, "chkLiberaRetencaoPrincipal", ds,
                                     "LIBERA_RETENCAO_PRINCIPAL", "", aoLado1, y3 + 2, 18);
  chkLiberaRetencaoPrincipal->SetHint("Alterar o valor da retenção");
  chkLiberaRetencaoPrincipal->SetShowHint(true);
  edtPrincipalSub = Valor(this, t, "edtPrincipalSub", ds, "PREV_RETENCAO_SUBCONTRATADO",
                          "Ret. Subcontratados (-)", c2, y1, w2, wValor);
  edtPrincipalRetido = Valor(this, t, "edtPrincipalRetido", ds, "PREV_VALOR_PROCESSO_PRINCIPAL",
                             "Não Retidos por Processos (-)", c2, y2, w2, wValor);
  lblPrevProcessoPrincipal = Link(this, t, "lblPrevProcessoPrincipal", aoLado2, y2);
  edtPrincipalTotal = Valor(this, t, "edtPrincipalTotal", ds, "PREV_TOTAL_PRINCIPAL",
                            "TOTAL   = ", c2, y3, w2, wValor);
  t = tbAdicional;
  struct {
    TDBEdit** base;
    TDBEdit** aliquota;
    const char* nomeBase;
    const char* nomeAliquota;
    const char* campoBase;
    const char* campoAliquota;
    const char* titulo;
    int y;
  } anos[] = {{&edt15Anos, &edtAliq15Anos, "edt15Anos", "edtAliq15Anos", "PREV_BASE_15_ANOS",
               "PREV_ALIQUOTA_15_ANOS", "15 anos", y1},
              {&edt20anos, &edtAliq20Anos, "edt20anos", "edtAliq20Anos", "PREV_BASE_20_ANOS",
               "PREV_ALIQUOTA_20_ANOS", "20 anos", y2},
              {&edt25Anos, &edtAliq25Anos, "edt25Anos", "edtAliq25Anos", "PREV_BASE_25_ANOS",
               "PREV_ALIQUOTA_25_ANOS", "25 anos", y3}};
  for (const auto& a : anos) {
    *a.base = Valor(this, t, a.nomeBase, ds, a.campoBase, a.titulo, c1, a.y, 60, wValor);
    *a.aliquota = controles::Ligado<TDBEdit>(this, t, a.nomeAliquota, ds, a.campoAliquota,
                                             c1 + 62 + wValor + 6, a.y, 80);
  }
  edtAdicionalApurada = Valor(this, t, "edtAdicionalApurada", ds, "PREV_RETENCAO_ADICIONAL",
                              "Retenção Apurada (+)", c2, y1, w2, wValor);
  chkLiberaRetencaoAdicional = Caixa(this, t, "chkLiberaRetencaoAdicional", ds,
                                     "LIBERA_RETENCAO_ADICIONAL", "", aoLado2, y1 + 2, 18);
  chkLiberaRetencaoAdicional->SetHint("Alterar o valor da retenção");
  chkLiberaRetencaoAdicional->SetShowHint(true);
  edtValorProcessoAdicional =
      Valor(this, t, "edtValorProcessoAdicional", ds, "PREV_VALOR_PROCESSO_ADICIONAL",
            "Não Retido por Processo (-)", c2, y2, w2, wValor);
  lblPrevProcessoAdicional = Link(this, t, "lblPrevProcessoAdicional", aoLado2, y2);
  edtAdicionalTotal = Valor(this, t, "edtAdicionalTotal", ds, "PREV_TOTAL_ADICIONAL",
                            "TOTAL    =", c2, y3, w2, wValor);

  // What the clerk types; the amounts are computed.
  for (TDBEdit* e : {edtTipoImposto, edtTipoServico, edtPrevBaseCalculo, edtPrincipalSub, edt15Anos,
                     edt20anos, edt25Anos})
    e->SetTag(1);
  for (TDBEdit* e :
       {edtPrincipalRetApurada, edtPrincipalRetido, edtPrincipalTotal, edtAdicionalApurada,
        edtValorProcessoAdicional, edtAdicionalTotal, edtTotalGeralPrevidencia}) {
    e->SetReadOnly(true);
    e->SetColor(clBtnFace);
    e->SetTabStop(false);
  }

  for (TDBEdit* e : {edtPrevBaseCalculo, edtPrincipalSub, edt15Anos, edt20anos, edt25Anos,
                     edtPrincipalAliq, edtAliq15Anos, edtAliq20Anos, edtAliq25Anos})
    e->OnExit = [this](TObject*) { CalculaPrevidencia(); };
  for (TDBEdit* e : {edtPrincipalRetApurada, edtAdicionalApurada})
    e->OnExit = [this](TObject*) { TotalizaPrevidencia(); };
  edtTipoImposto->OnExit = [this](TObject* s) { edtTipoImpostoExit(s); };
  edtTipoServico->OnExit = [this](TObject* s) { edtTipoServicoExit(s); };
  edtTipoImposto->OnKeyDown = [this](TObject*, Word& Key, TShiftState) {
    if (Key == VK_F3 && btnTipoImposto->Enabled()) btnTipoImposto->Click();
  };
  edtTipoServico->OnKeyDown = [this](TObject*, Word& Key, TShiftState) {
    if (Key == VK_F3 && btnTipoServico->Enabled()) btnTipoServico->Click();
  };
  chkPossuiContribuicao->OnClick = [this](TObject* s) { chkPossuiContribuicaoClick(s); };
  for (TDBCheckBox* c : {chkLiberaRetencaoPrincipal, chkLiberaRetencaoAdicional})
    c->OnClick = [this](TObject* s) { chkLiberaRetencaoClick(s); };
  tbPrevidencia->OnShow = [this](TObject* s) { tbPrevidenciaShow(s); };
  HabilitaPrevidencia(false);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::MostraPrevidencia() {
  data::TQuery& item = Item();
  for (const char* c :
       {"PREV_ALIQUOTA", "PREV_ALIQUOTA_15_ANOS", "PREV_ALIQUOTA_20_ANOS", "PREV_ALIQUOTA_25_ANOS"})
    if (data::TField* f = item.FindField(c)) f->SetDisplayFormat(",0.00 %");
  for (const char* c :
       {"PREV_BASE_CALCULO", "PREV_RETENCAO_PRINCIPAL", "PREV_RETENCAO_SUBCONTRATADO",
        "PREV_VALOR_PROCESSO_PRINCIPAL", "PREV_TOTAL_PRINCIPAL", "PREV_BASE_15_ANOS",
        "PREV_BASE_20_ANOS", "PREV_BASE_25_ANOS", "PREV_RETENCAO_ADICIONAL",
        "PREV_VALOR_PROCESSO_ADICIONAL", "PREV_TOTAL_ADICIONAL", "PREV_TOTAL_GERAL"})
    if (data::TField* f = item.FindField(c)) f->SetDisplayFormat(",0.00");
  TotalizaPrevidencia();
  PageControlRetencao->SetActivePage(tbPrincipal);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::HabilitaAliquotasPrevidencia(bool diversas) {
  for (TDBEdit* e : {edtPrincipalAliq, edtAliq15Anos, edtAliq20Anos, edtAliq25Anos}) {
    e->SetReadOnly(!diversas);
    e->SetColor(diversas ? clWindow : clBtnFace);
  }
}

void TF_Nota_Entrada_Detalhe_Item_Novo::tbPrevidenciaShow(TObject*) {
  HabilitaAliquotasPrevidencia(NumItem("PERMITIR_ALIQUOTAS_DIVERSAS") != 0);
}

// ------------------------------------------------------------------ tax and service types

void TF_Nota_Entrada_Detalhe_Item_Novo::btnTipoImpostoClick(TObject*) {
  data::TParams parametros;
  parametros.CreateParam(data::ftFloat, "CATEGORIA", data::ptInput)
      ->SetValue(Nota().FieldByName("SEQUENCIAL_CATEGORIA_ENTRADA")->Value());
  const rtl::Variant codigo =
      PesquisaGlobal2(this,
                      std::string("SELECT T.CODIGO_TIPO_IMPOSTO \"Código\", T.DESCRICAO \"Nome\""
                                  " FROM ZELTA_FIS.TIPO_IMPOSTO T") +
                          kCondicaoTiposImposto,
                      1, 2, 1, &parametros);
  if (codigo.IsNull()) return;
  Escreve(Item(), "CODIGO_TIPO_IMPOSTO", codigo);
  edtTipoImpostoExit(edtTipoImposto);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::edtTipoImpostoExit(TObject*) {
  data::TQuery& item = Item();
  if (rtl::Trim(edtTipoImposto->Text()).empty()) {
    Escreve(item, "DESCRICAO_TIPO_IMPOSTO", rtl::Variant());
    return;
  }
  data::TQuery tipo(&Banco());
  tipo.SetSQLText(
      "SELECT T.DESCRICAO, T.REINF_ALIQUOTA_PRINCIPAL, T.REINF_ALIQUOTA_CPRB,"
      " T.REINF_ALIQUOTA_15_ANOS, T.REINF_ALIQUOTA_20_ANOS, T.REINF_ALIQUOTA_25_ANOS,"
      " T.PERMITIR_ALIQUOTAS_DIVERSAS FROM ZELTA_FIS.TIPO_IMPOSTO T" +
      std::string(kCondicaoTiposImposto) + " AND T.CODIGO_TIPO_IMPOSTO = :CODIGO");
  tipo.ParamByName("CATEGORIA")
      ->SetValue(Nota().FieldByName("SEQUENCIAL_CATEGORIA_ENTRADA")->Value());
  tipo.ParamByName("CODIGO")->SetValue(item.FieldByName("CODIGO_TIPO_IMPOSTO")->Value());
  tipo.Open();
  if (tipo.IsEmpty()) {
    Escreve(item, "DESCRICAO_TIPO_IMPOSTO", rtl::Variant());
    MessageDlg(
        "Código tipo imposto informado não foi encontrado.\r Verifique o cadastro de Tipo "
        "Imposto!",
        mtWarning, {mbOK});
    if (edtTipoImposto->CanFocus()) edtTipoImposto->SetFocus();
    return;
  }
  Escreve(item, "DESCRICAO_TIPO_IMPOSTO", tipo.FieldByName("DESCRICAO")->Value());
  // A supplier paying its contribution on gross revenue is withheld at the CPRB rate.
  const bool cprb =
      Num(BuscaValor("ZELTA_MAT.FORNECEDOR", "PREVIDENCIA_SOBRE_RECEITA_BRU", "CODIGO_FORNECEDOR",
                     Nota().FieldByName("CODIGO_FORNECEDOR")->Value())) == 1;
  Escreve(item, "PREV_ALIQUOTA",
          tipo.FieldByName(cprb ? "REINF_ALIQUOTA_CPRB" : "REINF_ALIQUOTA_PRINCIPAL")->Value());
  Escreve(item, "PREV_ALIQUOTA_15_ANOS", tipo.FieldByName("REINF_ALIQUOTA_15_ANOS")->Value());
  Escreve(item, "PREV_ALIQUOTA_20_ANOS", tipo.FieldByName("REINF_ALIQUOTA_20_ANOS")->Value());
  Escreve(item, "PREV_ALIQUOTA_25_ANOS", tipo.FieldByName("REINF_ALIQUOTA_25_ANOS")->Value());
  Escreve(item, "PERMITIR_ALIQUOTAS_DIVERSAS",
          tipo.FieldByName("PERMITIR_ALIQUOTAS_DIVERSAS")->Value());
  for (const char* c : {"PREV_BASE_CALCULO", "PREV_RETENCAO_SUBCONTRATADO", "PREV_BASE_15_ANOS",
                        "PREV_BASE_20_ANOS", "PREV_BASE_25_ANOS", "PREV_RETENCAO_ADICIONAL"})
    if (item.FieldByName(c)->IsNull()) Escreve(item, c, rtl::Variant(0.0));
  CalculaPrevidencia();
  HabilitaAliquotasPrevidencia(Num(tipo.FieldByName("PERMITIR_ALIQUOTAS_DIVERSAS")->Value()) != 0);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::btnTipoServicoClick(TObject*) {
  const rtl::Variant codigo = PesquisaGlobal2(this,
                                              "SELECT CODIGO \"Código\", DESCRICAO \"Descrição\" "
                                              "FROM ZELTA_FIS.V_REINF_CLASSIFICACAO_SERVICOS",
                                              1, 2, 1);
  if (codigo.IsNull()) return;
  Escreve(Item(), "CODIGO_TIPO_SERVICO", codigo);
  edtTipoServicoExit(edtTipoServico);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::edtTipoServicoExit(TObject*) {
  data::TQuery& item = Item();
  if (rtl::Trim(edtTipoServico->Text()).empty()) {
    Escreve(item, "DESCRICAO_TIPO_SERVICO", rtl::Variant());
    return;
  }
  const rtl::Variant descricao =
      BuscaValor("ZELTA_FIS.V_REINF_CLASSIFICACAO_SERVICOS", "DESCRICAO", "CODIGO",
                 item.FieldByName("CODIGO_TIPO_SERVICO")->Value());
  Escreve(item, "DESCRICAO_TIPO_SERVICO", descricao);
  if (descricao.IsNull()) {
    MessageDlg("Código tipo serviço informado não foi encontrado.", mtWarning, {mbOK});
    if (edtTipoServico->CanFocus()) edtTipoServico->SetFocus();
  }
}

// ------------------------------------------------------------------ amounts

void TF_Nota_Entrada_Detalhe_Item_Novo::CalculaPrevidencia() {
  data::TStoredProc sp(&Banco());
  sp.SetStoredProcName("ZELTA_MAT.PKG_ITEM_ENTRADA.CALCULAR_IMPOSTOS_PREVIDENCIA");
  auto entrada = [&](const char* nome, double valor, data::TParamType tipo = data::ptInput) {
    sp.Params().CreateParam(data::ftFloat, nome, tipo)->SetAsFloat(valor);
  };
  entrada("p_prev_base_calculo", NumItem("PREV_BASE_CALCULO"));
  entrada("p_prev_aliquota", NumItem("PREV_ALIQUOTA"));
  entrada("p_valor_principal", 0, data::ptInputOutput);
  entrada("p_prev_base_15_anos", NumItem("PREV_BASE_15_ANOS"));
  entrada("p_prev_aliquota_15_anos", NumItem("PREV_ALIQUOTA_15_ANOS"));
  entrada("p_prev_base_20_anos", NumItem("PREV_BASE_20_ANOS"));
  entrada("p_prev_aliquota_20_anos", NumItem("PREV_ALIQUOTA_20_ANOS"));
  entrada("p_prev_base_25_anos", NumItem("PREV_BASE_25_ANOS"));
  entrada("p_prev_aliquota_25_anos", NumItem("PREV_ALIQUOTA_25_ANOS"));
  entrada("p_valor_adicional", 0, data::ptInputOutput);
  sp.ExecProc();
  if (!ItemEditando()) return;
  data::TQuery& item = Item();
  // A released amount keeps what the clerk typed.
  if (!chkLiberaRetencaoPrincipal->Checked())
    EscreveNum(item, "PREV_RETENCAO_PRINCIPAL", Num(sp.ParamByName("p_valor_principal")->Value()));
  if (!chkLiberaRetencaoAdicional->Checked())
    EscreveNum(item, "PREV_RETENCAO_ADICIONAL", Num(sp.ParamByName("p_valor_adicional")->Value()));
  TotalizaPrevidencia();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::TotalizaPrevidencia() {
  if (!ItemEditando()) return;
  data::TQuery& item = Item();
  const double principal = NumItem("PREV_RETENCAO_PRINCIPAL") -
                           NumItem("PREV_RETENCAO_SUBCONTRATADO") -
                           NumItem("PREV_VALOR_PROCESSO_PRINCIPAL");
  const double adicional =
      NumItem("PREV_RETENCAO_ADICIONAL") - NumItem("PREV_VALOR_PROCESSO_ADICIONAL");
  EscreveNum(item, "PREV_TOTAL_PRINCIPAL", principal);
  EscreveNum(item, "PREV_TOTAL_ADICIONAL", adicional);
  EscreveNum(item, "PREV_TOTAL_GERAL", principal + adicional);
}

// ------------------------------------------------------------------ check boxes

void TF_Nota_Entrada_Detalhe_Item_Novo::chkPossuiContribuicaoClick(TObject*) {
  data::TQuery& item = Item();
  const bool editando = item.Active() && ItemEditando();
  // A closed note's retention is only looked at.
  if (editando && Txt(Nota().FieldByName("SITUACAO")->Value()) == "F") return;
  const bool marcado = chkPossuiContribuicao->Checked();
  HabilitaPrevidencia(marcado);
  if (editando && marcado && NumItem("PREV_BASE_CALCULO") == 0) {
    double base = NumItem("VALOR_MERCADORIA") + NumItem("DESPESAS_ACESSORIAS");
    if (!cbNaoConsideraDesconto->Checked()) base -= NumItem("DESCONTO_NOTA");
    EscreveNum(item, "PREV_BASE_CALCULO", rtl::RoundDecimal(base, 2));
  }
  chkLiberaRetencaoPrincipal->SetEnabled(marcado);
  chkLiberaRetencaoAdicional->SetEnabled(marcado);
  // The released amounts keep their own look.
  MostraLiberacaoRetencao(chkLiberaRetencaoPrincipal, edtPrincipalRetApurada);
  MostraLiberacaoRetencao(chkLiberaRetencaoAdicional, edtAdicionalApurada);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::MostraLiberacaoRetencao(TDBCheckBox* box, TDBEdit* edit) {
  edit->SetEnabled(box->Checked());
  HabilitaEditPorCheck(edit, box);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::chkLiberaRetencaoClick(TObject* Sender) {
  const bool principal = Sender == chkLiberaRetencaoPrincipal;
  TDBCheckBox* box = principal ? chkLiberaRetencaoPrincipal : chkLiberaRetencaoAdicional;
  MostraLiberacaoRetencao(box, principal ? edtPrincipalRetApurada : edtAdicionalApurada);
  // Withdrawn, the amount is computed again.
  if (!box->Checked() && Item().Active() && !Item().IsEmpty()) CalculaPrevidencia();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::HabilitaPrevidencia(bool habilita) {
  if (habilita) {
    btnTipoImposto->OnClick = [this](TObject* s) { btnTipoImpostoClick(s); };
    btnTipoServico->OnClick = [this](TObject* s) { btnTipoServicoClick(s); };
    lblPrevProcessoPrincipal->OnClick = [this](TObject*) {
      AbreProcessosRetencao(0, "PREV_VALOR_PROCESSO_PRINCIPAL",
                            Num(Nota().FieldByName("CODIGO_EMPRESA")->Value()),
                            NumItem("SEQUENCIAL_ITEM_ENTRADA"));
    };
    lblPrevProcessoAdicional->OnClick = [this](TObject*) {
      AbreProcessosRetencao(1, "PREV_VALOR_PROCESSO_ADICIONAL",
                            Num(Nota().FieldByName("CODIGO_EMPRESA")->Value()),
                            NumItem("SEQUENCIAL_ITEM_ENTRADA"));
    };
  } else {
    for (TControl* c : std::vector<TControl*>{btnTipoImposto, btnTipoServico,
                                              lblPrevProcessoPrincipal, lblPrevProcessoAdicional})
      c->OnClick = nullptr;
  }
  for (TWinControl* painel :
       std::vector<TWinControl*>{pnlPrevClient, pnlTotalPrev, tbPrincipal, tbAdicional})
    for (TControl* c : std::vector<TControl*>(painel->ControlList())) {
      auto* edit = dynamic_cast<TDBEdit*>(c);
      if (!edit && !dynamic_cast<TLabel*>(c) && !dynamic_cast<TSpeedButton*>(c)) continue;
      c->SetEnabled(habilita);
      if (edit && edit->Tag() == 1) {
        edit->SetReadOnly(!habilita);
        edit->SetColor(habilita ? clWhite : clBtnFace);
      }
    }
}

// ------------------------------------------------------------------ processes

std::string TF_Nota_Entrada_Detalhe_Item_Novo::TipoProcessoRetencao(int tipo) {
  return tipo == 0 ? "P" : tipo == 1 ? "A" : "";
}

void TF_Nota_Entrada_Detalhe_Item_Novo::AbreProcessosRetencao(int tipo, const std::string& campo,
                                                              double empresa, double item) {
  // The rows refer to a stored item.
  GravaParaRegistroLateral();
  auto* dialogo =
      new TF_Nota_Entrada_Detalhe_Item_Processos(this, empresa, TipoProcessoRetencao(tipo), item);
  try {
    dialogo->ShowModal();
    Escreve(Item(), campo.c_str(), rtl::Variant(dialogo->valorTotalDosProcessos()));
    CalculaPrevidencia();
  } catch (...) {
    dialogo->Free();
    throw;
  }
  dialogo->Free();
}
