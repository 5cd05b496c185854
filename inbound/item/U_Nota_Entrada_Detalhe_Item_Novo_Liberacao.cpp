// The release switches of the computed tax values and the change triggers of the tax edits:
// the one click handler of the seven release boxes, the enter/exit pairs that tell a real
// change (an empty field counts as 0), what each exit withdraws and recomputes, the F3 search
// keys, the focus of the tax tabs and the entry-tax rule viewer.
#include "frame/DataModuleLibrary.h"
#include "frame/routines/U_ZELTA_Controles.h"
#include "inbound/detail/U_ChecaImpostoItemEntrada.h"
#include "inbound/detail/U_Nota_Entrada_Detalhe_Item_RegrasImposto.h"
#include "inbound/item/U_Nota_Entrada_Detalhe_Item_Novo.h"
#include "platform/rtl/SysUtils.h"

using namespace vcl;

namespace {

double Num(const rtl::Variant& v) {
  if (v.IsNull()) return 0;
  try {
    return v.AsFloat();
  } catch (const rtl::Exception&) {
    return 0;
  }
}

// A value edit locked for want of what it needs.
void Trava(TDBEdit* e) {
  e->SetReadOnly(true);
  e->SetColor(clBtnFace);
}

}  // namespace

void TF_Nota_Entrada_Detalhe_Item_Novo::LigaEventos() {
  PageControl1->OnChange = [this](TObject* s) { PageControl1Change(s); };
  PageControl4->OnChange = [this](TObject* s) { PageControl4Change(s); };
  Despesa1->OnClick = [this](TObject* s) { Despesa1Click(s); };
  OnDestroy = [this](TObject* s) { FormDestroy(s); };

  for (TDBCheckBox* c : CaixasLiberacao())
    c->OnClick = [this](TObject* s) { chkLiberadoICMSClick(s); };
  for (TDBCheckBox* c : {cbIcms, cbIpi, cbPis, cbCofins, CBICMSST, cbxDifAliquota})
    c->OnClick = [this](TObject* s) { CreditoClick(s); };
  cbNaoConsideraDesconto->OnClick = [this](TObject* s) { cbNaoConsideraDescontoClick(s); };

  // The value edits of the value panel.
  DBEdit3->OnEnter = [this](TObject* s) { DBEdit3Enter(s); };
  DBEdit3->OnExit = [this](TObject* s) { DBEdit3Exit(s); };
  DBEdit12->OnEnter = [this](TObject* s) { DBEdit12Enter(s); };
  DBEdit12->OnExit = [this](TObject* s) { DBEdit12Exit(s); };
  DBEdit14->OnEnter = [this](TObject* s) { DBEdit14Enter(s); };
  DBEdit14->OnExit = [this](TObject* s) { DBEdit14Exit(s); };
  DBEdit17->OnEnter = [this](TObject* s) { DBEdit17Enter(s); };
  DBEdit17->OnExit = [this](TObject* s) { DBEdit17Exit(s); };
  DBEdit13->OnEnter = [this](TObject* s) { DBEdit13Enter(s); };
  DBEdit13->OnExit = [this](TObject* s) { DBEdit13Exit(s); };
  DBEdit46->OnEnter = [this](TObject* s) { DBEdit46Enter(s); };
  DBEdit46->OnExit = [this](TObject* s) { DBEdit46Exit(s); };

  // The tax edits of the table of exits.
  for (TDBEdit* e : {DBEdit4, DBEdit16, DBEdit43, DBEdit44, Edt_ValorIcmsDestacadoNfe,
                     edtIcmsDiferido, Edt_AliquotaDesoneracao, DBEdit5, DBEdit47, DBEdit15,
                     DBEdit52, Edt_BaseCalculoCofins, DBEdit53, DBEdit54, DBEdit58, DBEdit59,
                     DBEditBaseIVA, DBEditAliquotaIVA, DBEditImpostoIVA}) {
    e->OnEnter = [this](TObject* s) { TaxEditEnter(s); };
    e->OnExit = [this](TObject* s) { TaxEditExit(s); };
  }
  DBEdit44->OnChange = [this](TObject* s) { DBEdit44Change(s); };

  // F3 in a code edit clicks its search button.
  for (TDBEdit* e : {DBEdit18, DBEdit20, DBEdit38, DBEdit49, DBEdit50, DBEdit51, DBEditRubro})
    e->OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) { CodigoKeyDown(s, k, sh); };
  DBEdit20->OnKeyPress = [this](TObject* s, char16_t& k) { DBEdit20KeyPress(s, k); };
  btnVisualizaRegrasImpostos->OnClick = [this](TObject* s) { btnVisualizaRegrasImpostosClick(s); };

  // The CFOP and the ICMS situation.
  b_cfop->OnClick = [this](TObject* s) { b_cfopClick(s); };
  DBEdit18->OnEnter = [this](TObject* s) { DBEdit18Enter(s); };
  DBEdit18->OnExit = [this](TObject* s) { DBEdit18Exit(s); };
  b_STributaria->OnClick = [this](TObject* s) { b_STributariaClick(s); };
  DBEdit20->OnEnter = [this](TObject* s) { DBEdit20Enter(s); };
  DBEdit20->OnExit = [this](TObject* s) { DBEdit20Exit(s); };
  for (TDBCheckBox* c : {dbCheckImprimeObsLivros, ckbBaseICMSPauta, ckbBaseICMSSTPauta})
    c->OnClick = [this](TObject* s) { dbCheckImprimeObsLivrosClick(s); };
  b_cst_obsicms->OnClick = [this](TObject* s) { b_cst_obsicmsClick(s); };
  DBEditCSTOBS->OnExit = [this](TObject* s) { DBEditCSTOBSExit(s); };
  DBLCBFormatoICMSST->OnCloseUp = [this](TObject* s) { DBLCBFormatoICMSSTCloseUp(s); };
  for (TDBEdit* e : {DbEdtValorSAproveitamentoICMSST, DbEdtValorAproveitamentoICMSST})
    e->OnExit = [this](TObject* s) { DbEdtValorSAproveitamentoICMSSTExit(s); };

  // The areas of later work: their searches wait for them.
  for (TControl* c : std::vector<TControl*>{btnNotaRemessa}) MarcaIndisponivel(c);
  CriaAbasOutrosImpostos();
  LigaMaterialImportacao();
}

std::vector<TDBCheckBox*> TF_Nota_Entrada_Detalhe_Item_Novo::CaixasLiberacao() {
  return {chkLiberadaBaseICMS,
          chkLiberadoICMS,
          chkLiberadoIPI,
          chkLiberadoPIS,
          chkLiberadoCOFINS,
          chkLiberadoISS,
          chkLiberadaValorDesoneracao};
}

bool TF_Nota_Entrada_Detalhe_Item_Novo::Liberado(TDBCheckBox* box) const {
  return box->Checked();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::RetiraLiberacao(TDBCheckBox* box) {
  if (box->Checked())
    box->SetChecked(false);  // its click handler runs through the change
  else
    chkLiberadoICMSClick(box);
}

// ------------------------------------------------------------------ the release handler

void TF_Nota_Entrada_Detalhe_Item_Novo::chkLiberadoICMSClick(TObject* Sender) {
  if (!ItemEditando()) return;
  auto* box = dynamic_cast<TDBCheckBox*>(Sender);
  if (!box) {
    VerificaImpostoEntradaAutomatico();
    return;
  }
  data::TQuery& item = Item();
  const std::string campo = box->DataField();
  const bool clicou = ActiveControl() == box;
  auto guarda = [&](TDBCheckBox* b) {
    if (data::TField* f = item.FindField(b->DataField())) {
      const double v = b->Checked() ? 1 : 0;
      if (f->IsNull() || Num(f->Value()) != v) f->SetValue(v);
    }
  };
  // Unchecks a box for want of what it needs, without running its handler again.
  auto desmarca = [&](TDBCheckBox* b) {
    TNotifyEvent h = b->OnClick;
    b->OnClick = nullptr;
    b->SetChecked(false);
    b->OnClick = h;
    guarda(b);
  };
  const std::string cstIcms = rtl::Trim(TxtItem("CODIGO_SITUACAO_TRIBUTARIA"));

  if (campo == "TRIBUTACAO_ALTERADA_MANUAL") {
    guarda(box);
    HabilitaEditPorCheck(DBEdit43, box);
    if (box->Checked() && DBEdit43->CanFocus()) DBEdit43->SetFocus();
    if (clicou) {
      if (chkLiberadoICMS->Checked()) chkLiberadoICMS->SetChecked(false);
      TAtualizacoes a;
      a.atualiza_valor_imposto = true;
      if (!box->Checked())
        a.atualiza_base = a.atualiza_base_pis_cofins = a.atualiza_valor_pis =
            a.atualiza_valor_cofins = true;
      verifica_situacao(a);
    }
  } else if (campo == "LIBERADO_VALOR_ICMS_NFE1") {
    guarda(box);
    if (cstIcms.empty()) {
      desmarca(box);
      Trava(DBEdit44);
      return;
    }
    DBEdit44->SetReadOnly(false);
    ValidaCstIcmsEntrada(
        Banco(), cstIcms, false, DBEdit4, CategoriaInt("NOTA_TRANSFERENCIA_ICMS"), DBEdit44, box,
        rtl::Variant(Nota().FieldByName("SEQUENCIAL_CATEGORIA_ENTRADA")->Value()).AsString(),
        CategoriaInt("POSSUI_REGIME_ESPECIAL"));
    if (box->Checked() && DBEdit44->CanFocus()) DBEdit44->SetFocus();
    if (!box->Checked() && clicou) {
      TAtualizacoes a;
      a.atualiza_valor_imposto = true;
      verifica_situacao(a);
    }
  } else if (campo == "LIBERADO_VALOR_IPI_NFE1") {
    guarda(box);
    const std::string cst = rtl::Trim(TxtItem("SITUACAO_TRIBUTARIA_IPI"));
    if (cst.empty()) {
      desmarca(box);
      Trava(DBEdit5);
      return;
    }
    DBEdit5->SetReadOnly(false);
    ValidaCstIpiEntrada(Banco(), cst, false, DBEdit5, DBEdit48, box);
    if (box->Checked() && DBEdit48->CanFocus()) {
      DBEdit48->SetFocus();
      VerificaImpostoEntradaAutomatico();
      return;
    }
    if (!box->Checked() && clicou) {
      TAtualizacoes a;
      a.atualiza_valor_ipi = true;
      verifica_situacao(a);
    }
  } else if (campo == "LIBERADO_VALOR_ISS1") {
    guarda(box);
    if (NumItem("BASE_CALCULO_ISS") <= 0 || NumItem("ALIQUOTA_ISS") <= 0) {
      desmarca(box);
      Trava(DBEdit60);
      return;
    }
    DBEdit60->SetReadOnly(false);
    HabilitaCheckPorValores(DBEdit58, DBEdit59, DBEdit60, box);
    if (box->Checked() && DBEdit60->CanFocus()) {
      DBEdit60->SetFocus();
      VerificaImpostoEntradaAutomatico();
      return;
    }
    if (!box->Checked() && clicou) {
      TAtualizacoes a;
      a.atualiza_valor_iss = true;
      verifica_situacao(a);
    }
  } else if (campo == "LIBERADO_VALOR_PIS_NFE1" || campo == "LIBERADO_VALOR_COFINS_NFE1") {
    guarda(chkLiberadoPIS);
    guarda(chkLiberadoCOFINS);
    const std::string cst = rtl::Trim(TxtItem("SITUACAO_TRIBUTARIA_PIS"));
    if (cst.empty()) {
      desmarca(chkLiberadoPIS);
      desmarca(chkLiberadoCOFINS);
      Trava(DBEdit56);
      Trava(DBEdit57);
      return;
    }
    DBEdit56->SetReadOnly(false);
    DBEdit57->SetReadOnly(false);
    ValidaCstPisCofinsEntrada(Banco(), cst, false, DBEdit53, DBEdit54, DBEdit56, DBEdit57,
                              chkLiberadoCOFINS, chkLiberadoPIS);
    const bool pis = box == chkLiberadoPIS;
    TDBEdit* valor = pis ? DBEdit56 : DBEdit57;
    if (box->Checked()) {
      if (valor->CanFocus()) valor->SetFocus();
    } else if (clicou) {
      TAtualizacoes a;
      (pis ? a.atualiza_valor_pis : a.atualiza_valor_cofins) = true;
      verifica_situacao(a);
    }
  } else if (campo == "LIBERA_VALOR_DESONERACAO1") {
    guarda(box);
    HabilitaEditPorCheck(Edt_ValorDesoneracao, box);
    if (cstIcms.empty()) {
      desmarca(box);
      Trava(Edt_ValorDesoneracao);
      return;
    }
    Edt_ValorDesoneracao->SetReadOnly(false);
    if (box->Checked() && Edt_ValorDesoneracao->CanFocus()) Edt_ValorDesoneracao->SetFocus();
    if (!box->Checked() && clicou) {
      TAtualizacoes a;
      a.atualiza_valor_desoneracao = true;
      verifica_situacao(a);
    }
    const bool liberado = box->Checked();
    Edt_ValorDesoneracao->SetEnabled(liberado);
    Edt_ValorDesoneracao->SetColor(liberado ? kCorImpostoLiberado : clBtnFace);
    TFont f = Edt_ValorDesoneracao->Font();
    f.Color = liberado ? clBlack : clGray;
    Edt_ValorDesoneracao->SetFont(f);
  }
  VerificaImpostoEntradaAutomatico();
}

// ------------------------------------------------------------------ enter and exit of the tax
// edits

void TF_Nota_Entrada_Detalhe_Item_Novo::TaxEditEnter(TObject* Sender) {
  auto* e = dynamic_cast<TDBEdit*>(Sender);
  if (!e || e == edtIcmsDiferido) return;
  const double v = NumItem(e->DataField().c_str());
  if (e == DBEdit4 || e == DBEditAliquotaIVA)
    aliq_Old = v;
  else if (e == DBEdit16)
    aliq_red_Old = v;
  else if (e == DBEdit43 || e == DBEditBaseIVA)
    base_Old = v;
  else if (e == DBEdit44 || e == DBEditImpostoIVA)
    valor_icms_old = v;
  else if (e == Edt_ValorIcmsDestacadoNfe)
    Valor_Icms_Destacado_Nfe_Old = v;
  else if (e == Edt_AliquotaDesoneracao)
    aliq_Desoneracao_Old = v;
  else if (e == DBEdit5)
    aliq_IPI_Old = v;
  else if (e == DBEdit47)
    base_ipi_old = v;
  else if (e == DBEdit15)
    valor_ipi_Old = v;
  else if (e == DBEdit52)
    base_pis_cofins_old = v;
  else if (e == Edt_BaseCalculoCofins)
    Base_Calculo_Cofins_old = v;
  else if (e == DBEdit53)
    aliq_pis_old = v;
  else if (e == DBEdit54)
    aliq_cofins_old = v;
  else if (e == DBEdit58)
    base_iss_old = v;
  else if (e == DBEdit59)
    aliq_iss_old = v;
}

void TF_Nota_Entrada_Detalhe_Item_Novo::TaxEditExit(TObject* Sender) {
  auto* e = dynamic_cast<TDBEdit*>(Sender);
  if (!e) return;
  // The new value of the edit's pair, and whether it differs from the value on entry.
  auto muda = [&](double& antigo, double& novo) {
    novo = NumItem(e->DataField().c_str());
    return novo != antigo;
  };
  auto livre = [this](TDBCheckBox* b) { return !Liberado(b); };
  TAtualizacoes a;

  if (e == DBEdit4) {
    Valor_Unitario();
    if (muda(aliq_Old, aliq_New)) RetiraLiberacao(chkLiberadoICMS);
    a.atualiza_valor_imposto = livre(chkLiberadoICMS);
    verifica_situacao(a);
    // Untaxed situations with a typed rate ("090" of a transfer) keep their fields open.
    if (TxtItem("CODIGO_SITUACAO_TRIBUTARIA") == "090" &&
        (CategoriaInt("NOTA_TRANSFERENCIA_ICMS") == 1 ||
         CategoriaInt("POSSUI_REGIME_ESPECIAL") == 1)) {
      DBEdit43->SetEnabled(true);
      DBEdit43->SetColor(clWhite);
      chkLiberadoICMS->SetEnabled(true);
      if (!vImpostoEntradaAutomatico) {
        DBEdit4->SetEnabled(true);
        DBEdit4->SetColor(clWhite);
      }
    }
    HabilitaCamposDesoneracao(CategoriaInt("POSSUI_REGIME_ESPECIAL"));
  } else if (e == DBEdit16) {
    const bool mudou = muda(aliq_red_Old, aliq_red_New);
    if (mudou) RetiraLiberacao(chkLiberadoICMS);
    a.atualiza_base = livre(chkLiberadaBaseICMS);
    a.atualiza_valor_imposto = livre(chkLiberadoICMS);
    verifica_situacao(a);
    if (mudou) CalculaDesoneracao();
  } else if (e == DBEdit43) {
    const bool mudou = muda(base_Old, base_New);
    if (mudou)
      for (TDBCheckBox* b : {chkLiberadoICMS, chkLiberadoPIS, chkLiberadoCOFINS})
        RetiraLiberacao(b);
    a.atualiza_valor_imposto = livre(chkLiberadoICMS);
    a.atualiza_base_pis_cofins = a.atualiza_valor_pis = a.atualiza_valor_cofins = mudou;
    verifica_situacao(a);
    if (ItemEditando()) CalculaDiferencialAliquotaItem();
  } else if (e == DBEdit44) {
    if (muda(valor_icms_old, valor_icms_new)) AtualizaIcmsDestacado();
  } else if (e == Edt_ValorIcmsDestacadoNfe) {
    if (muda(Valor_Icms_Destacado_Nfe_Old, Valor_Icms_Destacado_Nfe_New)) {
      a.atualiza_valor_pis = livre(chkLiberadoPIS);
      a.atualiza_valor_cofins = livre(chkLiberadoCOFINS);
      a.atualiza_base_pis_cofins = true;
      verifica_situacao(a);
    }
  } else if (e == edtIcmsDiferido) {
    a.atualiza_valor_imposto = livre(chkLiberadoICMS);
    verifica_situacao(a);
  } else if (e == Edt_AliquotaDesoneracao) {
    const bool mudou = muda(aliq_Desoneracao_Old, aliq_Desoneracao_New);
    if (mudou) RetiraLiberacao(chkLiberadaValorDesoneracao);
    a.atualiza_valor_desoneracao = livre(chkLiberadaValorDesoneracao);
    verifica_situacao(a);
    if (mudou) CalculaDesoneracao();
  } else if (e == DBEdit5) {
    if (muda(aliq_IPI_Old, aliq_IPI_New)) RetiraLiberacao(chkLiberadoIPI);
    a.atualiza_valor_ipi = livre(chkLiberadoIPI);
    verifica_situacao(a);
    Valor_Unitario();
  } else if (e == DBEdit47) {
    if (muda(base_ipi_old, base_ipi_New)) RetiraLiberacao(chkLiberadoIPI);
    a.atualiza_valor_ipi = livre(chkLiberadoIPI);
    verifica_situacao(a);
  } else if (e == DBEdit15) {
    if (!DBEdit15->Enabled() || DBEdit15->ReadOnly()) return;
    Valor_Total();
    Valor_Unitario();
    const bool mudou = muda(valor_ipi_Old, valor_ipi_New);
    if (mudou)
      for (TDBCheckBox* b : {chkLiberadaBaseICMS, chkLiberadoICMS, chkLiberadoIPI})
        RetiraLiberacao(b);
    a.atualiza_base = livre(chkLiberadaBaseICMS);
    a.atualiza_valor_imposto = livre(chkLiberadoICMS);
    a.atualiza_base_ipi = mudou;
    a.atualiza_valor_ipi = livre(chkLiberadoIPI);
    verifica_situacao(a);
  } else if (e == DBEdit52) {
    if (muda(base_pis_cofins_old, base_pis_cofins_new)) {
      RetiraLiberacao(chkLiberadoPIS);
      RetiraLiberacao(chkLiberadoCOFINS);
    }
    a.atualiza_valor_pis = livre(chkLiberadoPIS);
    a.atualiza_valor_cofins = livre(chkLiberadoCOFINS);
    verifica_situacao(a);
  } else if (e == Edt_BaseCalculoCofins) {
    if (muda(Base_Calculo_Cofins_old, Base_Calculo_Cofins_new)) RetiraLiberacao(chkLiberadoCOFINS);
    a.atualiza_valor_pis = livre(chkLiberadoPIS);
    a.atualiza_valor_cofins = livre(chkLiberadoCOFINS);
    verifica_situacao(a);
  } else if (e == DBEdit53) {
    if (muda(aliq_pis_old, aliq_pis_new)) RetiraLiberacao(chkLiberadoPIS);
    a.atualiza_valor_pis = livre(chkLiberadoPIS);
    verifica_situacao(a);
    Valor_Unitario();
  } else if (e == DBEdit54) {
    if (muda(aliq_cofins_old, aliq_cofins_new)) RetiraLiberacao(chkLiberadoCOFINS);
    a.atualiza_valor_cofins = livre(chkLiberadoCOFINS);
    verifica_situacao(a);
    Valor_Unitario();
  } else if (e == DBEdit58 || e == DBEdit59) {
    if (e == DBEdit58 ? muda(base_iss_old, base_iss_new) : muda(aliq_iss_old, aliq_iss_new))
      RetiraLiberacao(chkLiberadoISS);
    a.atualiza_valor_iss = livre(chkLiberadoISS);
    verifica_situacao(a);
  } else if (e == DBEditBaseIVA) {
    if (muda(base_Old, base_New)) {
      Item().FieldByName("TRIBUTACAO_ALTERADA_MANUAL")->SetValue(1.0);
      a.atualiza_valor_imposto = true;
      verifica_situacao(a);
    }
  } else if (e == DBEditAliquotaIVA) {
    Valor_Unitario();
    if (muda(aliq_Old, aliq_New)) {
      a.atualiza_base = a.atualiza_valor_imposto = true;
      verifica_situacao(a);
    }
  } else if (e == DBEditImpostoIVA) {
    if (muda(valor_icms_old, valor_icms_new))
      Item().FieldByName("TRIBUTACAO_ALTERADA_MANUAL")->SetValue(1.0);
  }
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit44Change(TObject*) {
  // Every keystroke of the ICMS value moves the highlighted ICMS along.
  if (naTela_ && ActiveControl() == DBEdit44) AtualizaIcmsDestacado();
}

// ------------------------------------------------------------------ keys, tabs and the viewer

void TF_Nota_Entrada_Detalhe_Item_Novo::CodigoKeyDown(TObject* Sender, Word& Key, TShiftState) {
  if (Key != VK_F3) return;
  TControl* botao = nullptr;
  if (Sender == DBEdit18)
    botao = b_cfop;
  else if (Sender == DBEdit20)
    botao = b_STributaria;
  else if (Sender == DBEdit38)
    botao = SpeedButton11;
  else if (Sender == DBEdit49)
    botao = b_base_credito;
  else if (Sender == DBEdit50)
    botao = b_tipo_credito;
  else if (Sender == DBEdit51)
    botao = b_sit_pis_cofins;
  else if (Sender == DBEditRubro)
    botao = B_Rubro;
  if (botao && botao->Enabled()) botao->Click();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit20KeyPress(TObject*, char16_t& Key) {
  if (!((Key >= u'0' && Key <= u'9') || Key == VK_BACK)) Key = 0;
}

void TF_Nota_Entrada_Detalhe_Item_Novo::PageControl4Change(TObject*) {
  TTabSheet* aba = PageControl4->ActivePage();
  TWinControl* primeiro = nullptr;
  if (aba == TabSheet10)
    primeiro = DBEdit20;
  else if (aba == TSICMSST)
    primeiro = DbEdtAliquotaAproveitamentoICMSST;
  else if (aba == TabSheet12)
    primeiro = DBEdit38;
  else if (aba == TabSheet13)
    primeiro = DBEdit51;
  else if (aba == TabSheet14)
    primeiro = DBEdit58;
  else if (aba == TabIVA)
    primeiro = DBEditRubro;
  if (primeiro && primeiro->CanFocus()) primeiro->SetFocus();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::btnVisualizaRegrasImpostosClick(TObject*) {
  if (!F_Nota_Entrada_Detalhe_Item_RegrasImposto)
    F_Nota_Entrada_Detalhe_Item_RegrasImposto =
        vcl::Create<TF_Nota_Entrada_Detalhe_Item_RegrasImposto>(this);
  F_Nota_Entrada_Detalhe_Item_RegrasImposto->ChamaTela(NumItem("ID_PARAMETRO_IMP_ENT_ICMS"),
                                                       NumItem("ID_PARAMETRO_IMP_ENT_IPI"),
                                                       NumItem("ID_PARAMETRO_IMP_ENT_PISCOFINS"));
}
