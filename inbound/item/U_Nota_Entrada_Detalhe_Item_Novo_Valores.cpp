// The window's side of the item's values and tax state: it reads the row into the window-free
// computations, calls them, writes their results back and applies what they decided to its
// controls.
#include <cmath>

#include "frame/DataModuleLibrary.h"
#include "frame/routines/U_ZELTA.h"
#include "frame/routines/U_ZELTA_Controles.h"
#include "inbound/detail/U_ChecaImpostoItemEntrada.h"
#include "inbound/item/SituacaoImpostoItemEntrada.h"
#include "inbound/item/U_Nota_Entrada_Detalhe_Item_Novo.h"
#include "inbound/item/ValoresItemEntrada.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"

using namespace vcl;
namespace ie = itementrada;

namespace {

double Num(const rtl::Variant& v) {
  if (v.IsNull()) return 0;
  try {
    return v.AsFloat();
  } catch (const rtl::Exception&) {
    return 0;
  }
}

}  // namespace

double TF_Nota_Entrada_Detalhe_Item_Novo::Redonda(int casasDecimais, double VR) {
  return ie::Redonda(casasDecimais, VR);
}
double TF_Nota_Entrada_Detalhe_Item_Novo::RedondaValores(int Casas, double Vr) {
  return ie::RedondaValores(Casas, Vr);
}

// ------------------------------------------------------------------------------ values

void TF_Nota_Entrada_Detalhe_Item_Novo::Valor_Total_Item() {
  if (!ItemEditando()) return;
  ie::TValoresItem v = ie::LeValoresItem(Item());
  const bool ok = ie::Valor_Total_Item(v);
  ie::GravaValoresItem(v, Item());
  if (!ok) {
    MessageDlg(ie::kMsgDescontoMaiorQueTotal, mtWarning, {mbOK});
    if (DBEdit17->CanFocus()) DBEdit17->SetFocus();
  }
}

void TF_Nota_Entrada_Detalhe_Item_Novo::Valor_Total() {
  if (!ItemEditando()) return;
  ie::TValoresItem v = ie::LeValoresItem(Item());
  ie::Valor_Total(v);
  ie::GravaValoresItem(v, Item());
  old_total_item = new_total_item;
  new_total_item = v.ValorTotal;
}

void TF_Nota_Entrada_Detalhe_Item_Novo::Valor_Unitario_Item() {
  if (!ItemEditando()) return;
  ie::TValoresItem v = ie::LeValoresItem(Item());
  ie::Valor_Unitario_Item(v);
  ie::GravaValoresItem(v, Item());
}

void TF_Nota_Entrada_Detalhe_Item_Novo::Valor_Unitario() {
  data::TQuery& item = Item();
  if (!item.Active() || !ItemEditando()) return;
  ie::TValoresItem v = ie::LeValoresItem(item);
  const ie::TCustoMedio c = ie::Valor_Unitario(Banco(), ie::LeNotaCusto(Nota()), v, {},
                                               ie::TModoCusto::Janela, detalhe_.LeiturasNota());
  ie::GravaValoresItem(v, item);
  Custo_medio_unit_old = c.Anterior;
  Custo_medio_unit_new = c.Novo;
  Base_Depreciacao_Bem();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::configurarCampoDesconto(double sequencialItem,
                                                                double descontoItem,
                                                                const std::string& gravarValor) {
  detalhe_.configurarCampoDesconto(gravarValor, descontoItem, sequencialItem);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::verificaBoletimNotaEntrada() {
  const ie::TBoletimNota b = ie::verificaBoletimNotaEntrada(
      detalhe_.FsolicitarBoletimOcorrencia(),
      detalhe_.FsolicitarBoletimOcorrencia() == 1 && detalhe_.TemBoletimOcorrencia());
  if (!b.Verificado) return;
  if (b.Avisa) MessageDlg(ie::kMsgBoletimOcorrencia, mtWarning, {mbOK});
  for (TDBEdit* e : {DBEdit13, DBEdit3, DBEdit14}) e->SetEnabled(b.HabilitaEdits);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit3Enter(TObject*) {
  verificaBoletimNotaEntrada();
  valor_unitario_Old = NumItem("VALOR_UNITARIO_ITEM");
}
void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit12Enter(TObject*) {
  desconto_Old = NumItem("PERCENTUAL_DESCONTO_ITEM");
}
void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit14Enter(TObject*) {
  verificaBoletimNotaEntrada();
  valor_total_Old = NumItem("VALOR_MERCADORIA");
}
void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit17Enter(TObject*) {
  valorDescontoOld = NumItem("VALOR_DESCONTO_ITEM");
}
void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit46Enter(TObject*) {
  valor_frete_Old = NumItem("VALOR_FRETE");
}

namespace {

bool Livre(TDBEdit* e) {
  return e->Enabled() && !e->ReadOnly();
}

}  // namespace

namespace {

// After a value exit: the releases go when the value changed, then the taxes.
void AposValor(TF_Nota_Entrada_Detalhe_Item_Novo& j, bool mudou, bool desoneracao) {
  if (mudou) {
    for (TDBCheckBox* b : {j.chkLiberadaBaseICMS, j.chkLiberadoICMS, j.chkLiberadoIPI,
                           j.chkLiberadoCOFINS, j.chkLiberadoPIS, j.chkLiberadoISS})
      j.RetiraLiberacao(b);
    if (desoneracao) j.RetiraLiberacao(j.chkLiberadaValorDesoneracao);
  }
  TF_Nota_Entrada_Detalhe_Item_Novo::TAtualizacoes a;
  a.atualiza_base = !j.Liberado(j.chkLiberadaBaseICMS);
  a.atualiza_valor_imposto = !j.Liberado(j.chkLiberadoICMS);
  a.atualiza_base_ipi = a.atualiza_base_pis_cofins = a.atualiza_base_iss = mudou;
  a.atualiza_valor_ipi = !j.Liberado(j.chkLiberadoIPI);
  a.atualiza_valor_pis = !j.Liberado(j.chkLiberadoPIS);
  a.atualiza_valor_cofins = !j.Liberado(j.chkLiberadoCOFINS);
  a.atualiza_valor_iss = !j.Liberado(j.chkLiberadoISS);
  j.verifica_situacao(a);
}

}  // namespace

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit3Exit(TObject*) {
  if (!Livre(DBEdit3)) return;
  valor_unitario_new = NumItem("VALOR_UNITARIO_ITEM");
  Valor_Total_Item();
  Valor_Total();
  Valor_Unitario();
  AposValor(*this, valor_unitario_new != valor_unitario_Old, true);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit12Exit(TObject*) {
  if (!Livre(DBEdit12)) return;
  Valor_Total_Item();
  Valor_Total();
  Valor_Unitario();
  desconto_New = NumItem("PERCENTUAL_DESCONTO_ITEM");
  AposValor(*this, desconto_New != desconto_Old, false);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit14Exit(TObject*) {
  if (!Livre(DBEdit14)) return;
  Valor_Total();
  if (detalhe_.Estoque() == 1) {
    Valor_Unitario();
    Valor_Unitario_Item();
  }
  valor_total_New = NumItem("VALOR_MERCADORIA");
  AposValor(*this, valor_total_New != valor_total_Old, false);
  ValorUnitarioAntigo = NumItem("VALOR_UNITARIO");
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit17Exit(TObject*) {
  if (!Livre(DBEdit17)) return;
  valorDescontoNew = NumItem("VALOR_DESCONTO_ITEM");
  const bool mudou = valorDescontoNew != valorDescontoOld;
  if (mudou) {
    configurarCampoDesconto(NumItem("SEQUENCIAL_ITEM_ENTRADA"), valorDescontoNew, "S");
    Valor_Total_Item();
    Valor_Total();
    Valor_Unitario();
  }
  AposValor(*this, mudou, false);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit13Enter(TObject*) {
  verificaBoletimNotaEntrada();
  quantidade_Old = NumItem("QUANTIDADE_CONVERSAO");
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit13Exit(TObject*) {
  if (!Livre(DBEdit13)) return;
  quantidade_new = NumItem("QUANTIDADE_CONVERSAO");
  if (quantidade_new < 0 && ItemEditando()) {
    // No purchase has a quantity below zero: the typed value is undone before any value or
    // tax follows it.
    Item().FieldByName("QUANTIDADE_CONVERSAO")->SetValue(quantidade_Old);
    quantidade_new = quantidade_Old;
    MessageDlg(ie::kMsgQuantidadeNegativa, mtWarning, {mbOK});
    if (DBEdit13->CanFocus()) DBEdit13->SetFocus();
    rtl::Abort();
  }
  if (vCalculaQtdeEstoque && ItemEditando()) {
    // Stock units of one purchase unit, as the database converts them.
    data::TQuery q(&Banco());
    q.SetSQLText("SELECT ZELTA_MAT.F_FATOR_CONVERSAO_COMPRA(:MATERIAL, :UNIDADE) FROM DUAL");
    q.ParamByName("MATERIAL")->SetValue(Item().FieldByName("CODIGO_MATERIAL")->Value());
    q.ParamByName("UNIDADE")->SetAsString(TxtItem("CODIGO_UNIDADE_MEDIDA"));
    q.Open();
    const rtl::Variant fator = q.IsEmpty() ? rtl::Variant() : q.Fields()[0]->Value();
    const double estoque = quantidade_new * (fator.IsNull() ? 1.0 : Num(fator));
    if (data::TField* f = Item().FindField("QUANTIDADE_UND"))
      if (Num(f->Value()) != estoque || f->IsNull()) f->SetValue(estoque);
  }
  Valor_Total_Item();
  Valor_Total();
  Valor_Unitario();
  AposValor(*this, quantidade_new != quantidade_Old, false);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit46Exit(TObject*) {
  if (!Livre(DBEdit46)) return;
  Valor_Total();
  Valor_Unitario();
  valor_frete_New = NumItem("VALOR_FRETE");
  AposValor(*this, valor_frete_New != valor_frete_Old, false);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::cbNaoConsideraDescontoClick(TObject*) {
  if (!naTela_ || !ItemEditando()) return;
  for (TDBCheckBox* b : {chkLiberadaBaseICMS, chkLiberadoICMS, chkLiberadoIPI, chkLiberadoCOFINS,
                         chkLiberadoPIS, chkLiberadoISS})
    RetiraLiberacao(b);
  TAtualizacoes a;
  a.atualiza_base = a.atualiza_valor_imposto = a.atualiza_base_ipi = a.atualiza_valor_ipi =
      a.atualiza_base_pis_cofins = a.atualiza_valor_pis = a.atualiza_valor_cofins =
          a.atualiza_base_iss = a.atualiza_valor_iss = true;
  verifica_situacao(a);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::CreditoClick(TObject*) {
  // The box has written its flag; the cost follows.
  if (ItemEditando()) Valor_Unitario();
}

// ------------------------------------------------------------------------------ tax state

namespace {

ie::TEstadoImposto Estado(const TF_Nota_Entrada_Detalhe_Item_Novo& j) {
  ie::TEstadoImposto e;
  e.ExecutaVerificaSituacao = j.executaVerificaSituacao;
  e.ImpostoEntradaAutomatico = j.vImpostoEntradaAutomatico;
  e.DataImpostoEntradaAutomatico = j.vDataImpostoEntradaAutomatico;
  e.CteDifal = j.V_CteDifal;
  e.CategoriaCreditaIcms = j.V_Categoria_CreditaICMS;
  e.CategoriaCreditaIpi = j.V_Categoria_CreditaIPI;
  e.CodigoTipoTributacao = j.V_CodigoTipoTributacao;
  e.Diferimento = j.V_Diferimento;
  e.CodigoTipoReducao = j.V_CodigoTipoReducao;
  e.CodigoSituacaoTributaria = j.V_CodigoSituacaoTributaria;
  e.ValorIcms = j.V_Valor_ICMS;
  e.ValorDesonerado = j.V_Valor_Desonerado;
  e.AliqOld = j.aliq_Old;
  e.AliqNew = j.aliq_New;
  e.SitTribOld = j.sit_trib_Old;
  e.SitTribNew = j.sit_trib_New;
  e.SitTribIpiOld = j.sitTribIPIOld;
  e.SitTribIpiNew = j.sitTribIPINew;
  e.SitTribPisCofinsOld = j.sit_trib_pis_cofins_old;
  e.SitTribPisCofinsNew = j.sit_trib_pis_cofins_new;
  return e;
}

void DeEstado(TF_Nota_Entrada_Detalhe_Item_Novo& j, const ie::TEstadoImposto& e) {
  j.executaVerificaSituacao = e.ExecutaVerificaSituacao;
  j.V_CteDifal = e.CteDifal;
  j.V_Categoria_CreditaICMS = e.CategoriaCreditaIcms;
  j.V_Categoria_CreditaIPI = e.CategoriaCreditaIpi;
  j.V_CodigoTipoTributacao = e.CodigoTipoTributacao;
  j.V_Diferimento = e.Diferimento;
  j.V_CodigoTipoReducao = e.CodigoTipoReducao;
  j.V_CodigoSituacaoTributaria = e.CodigoSituacaoTributaria;
  j.V_Valor_ICMS = e.ValorIcms;
  j.V_Valor_Desonerado = e.ValorDesonerado;
  j.sit_trib_Old = e.SitTribOld;
  j.sit_trib_New = e.SitTribNew;
  j.sitTribIPIOld = e.SitTribIpiOld;
  j.sitTribIPINew = e.SitTribIpiNew;
  j.sit_trib_pis_cofins_old = e.SitTribPisCofinsOld;
  j.sit_trib_pis_cofins_new = e.SitTribPisCofinsNew;
}

void Habilita(TWinControl* c, bool sim, TColor desligado = clInactiveBorder) {
  c->SetEnabled(sim);
  c->SetColor(sim ? clWindow : desligado);
}

}  // namespace

void TF_Nota_Entrada_Detalhe_Item_Novo::verifica_situacao(const std::string&, const std::string&,
                                                          const std::string&) {
  // The detail window's call: the window's flags all off (the situations are the row's).
  verifica_situacao(TAtualizacoes{});
}

void TF_Nota_Entrada_Detalhe_Item_Novo::verifica_situacao(const TAtualizacoes& a) {
  if (AoVerificarSituacao) AoVerificarSituacao(a);
  data::TQuery& item = Item();
  if (!item.Active()) return;
  ie::TFlagsVerificaSituacao f;
  f.atualiza_base = a.atualiza_base;
  f.atualiza_valor_imposto = a.atualiza_valor_imposto;
  f.atualiza_base_ipi = a.atualiza_base_ipi;
  f.atualiza_valor_ipi = a.atualiza_valor_ipi;
  f.atualiza_base_pis_cofins = a.atualiza_base_pis_cofins;
  f.atualiza_base_iss = a.atualiza_base_iss;
  f.atualiza_valor_pis = a.atualiza_valor_pis;
  f.atualiza_valor_cofins = a.atualiza_valor_cofins;
  f.atualiza_valor_iss = a.atualiza_valor_iss;
  f.atualiza_valor_desoneracao = a.atualiza_valor_desoneracao;
  ie::TImpostoItem it = ie::LeImpostoItem(item);
  const ie::TNotaImposto nota = ie::LeNotaImposto(Nota());
  ie::TCategoriaImposto cat;
  cat.NotaTransferenciaIcms = CategoriaInt("NOTA_TRANSFERENCIA_ICMS");
  cat.PossuiRegimeEspecial = CategoriaInt("POSSUI_REGIME_ESPECIAL");
  ie::TContextoImposto ctx;
  ctx.ItemEmEdicao = ItemEditando();
  ctx.NaoConsideraDesconto = cbNaoConsideraDesconto->Checked();
  if (TWinControl* d = detalhe_.CampoDescontoNota()) {
    ctx.CampoDescontoNotaHabilitado = d->Enabled();
    ctx.CampoDescontoNota = Num(Nota().FieldByName("DESCONTOS")->Value());
  }
  ie::TEstadoImposto e = Estado(*this);
  const ie::TResultadoVerificaSituacao r =
      ie::verifica_situacao(Banco(), it.CodigoSituacaoTributaria, it.SituacaoTributariaIpi,
                            it.SituacaoTributariaPis, f, it, nota, cat, ctx, e,
                            detalhe_.LeiturasNota());
  DeEstado(*this, e);
  if (!r.Executou) return;
  if (ItemEditando()) ie::GravaImpostoItem(it, item);
  if (r.ReducaoHabilitada) Habilita(DBEdit16, *r.ReducaoHabilitada);
  // The substitution tab: the credit group or the retained group.
  GBAproveitamentoCreditoICMSST->SetEnabled(r.Substituicao);
  for (TDBEdit* c : {DbEdtBaseAproveitamentoICMSST, DbEdtValorAproveitamentoICMSST})
    Habilita(c, r.Substituicao);
  if (!vImpostoEntradaAutomatico)
    for (TDBEdit* c : {DbEdtAliquotaAproveitamentoICMSST, DbEdtAliquotaRedAproveitamentoICMSST})
      Habilita(c, r.Substituicao);
  GBSemAproveitamentoCreditoICMSST->SetEnabled(!r.Substituicao);
  Habilita(DBLCBFormatoICMSST, !r.Substituicao);
  Habilita(DbEdtValorSAproveitamentoICMSST, !r.Substituicao);
  for (TDBEdit* c : {DbEdtBaseSAproveitamentoICMSST, DbEdtAliquotaSAproveitamentoICMSST,
                     DbEdtAliquotaRedSAproveitamentoICMSST})
    Habilita(c, !r.Substituicao && r.RetidoDetalhado);
  HabilitaCampoDiferimento(it.CodigoSituacaoTributaria, edtIcmsDiferido);
  if (r.IcmsRecalculado) RecalculaDiferencialAliquota();
  if (r.Creditos && !vImpostoEntradaAutomatico) {
    // Each box is set and its click follows (the cost).
    auto marca = [this](TDBCheckBox* b, bool v) {
      if (b->Checked() != v)
        b->SetChecked(v);
      else
        CreditoClick(b);
    };
    marca(cbIcms, r.Creditos->Icms);
    marca(CBICMSST, r.Creditos->IcmsSt);
    marca(cbIpi, r.Creditos->Ipi);
    marca(cbPis, r.Creditos->Pis);
    marca(cbCofins, r.Creditos->Cofins);
  }
}

void TF_Nota_Entrada_Detalhe_Item_Novo::VerificaImpostoEntradaAutomatico() {
  data::TQuery& nota = Nota();
  const ie::TImpostoAutomatico r = ie::VerificaImpostoEntradaAutomatico(
      Banco(),
      static_cast<std::int64_t>(Num(nota.FieldByName("SEQUENCIAL_CATEGORIA_ENTRADA")->Value())),
      nota.FieldByName("DATA_ENTRADA")->Value().IsNull()
          ? rtl::TDateTime()
          : nota.FieldByName("DATA_ENTRADA")->AsDateTime());
  vImpostoEntradaAutomatico = r.Automatico;
  vDataImpostoEntradaAutomatico = r.DataInicio;
  btnVisualizaRegrasImpostos->SetVisible(r.MostraBotaoRegras);
  if (r.BloqueiaCampos) BloqueiaCamposImpostos();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::AtualizaIcmsDestacado() {
  ie::TImpostoItem it = ie::LeImpostoItem(Item());
  const std::optional<ie::TFlagsVerificaSituacao> f = ie::AtualizaIcmsDestacado(
      Banco(), it, ie::LeNotaImposto(Nota()), Estado(*this), ItemEditando(),
      Liberado(chkLiberadoPIS), Liberado(chkLiberadoCOFINS));
  if (!f) return;
  ie::GravaImpostoItem(it, Item());
  TAtualizacoes a;
  a.atualiza_base = f->atualiza_base;
  a.atualiza_valor_imposto = f->atualiza_valor_imposto;
  a.atualiza_base_ipi = f->atualiza_base_ipi;
  a.atualiza_valor_ipi = f->atualiza_valor_ipi;
  a.atualiza_base_pis_cofins = f->atualiza_base_pis_cofins;
  a.atualiza_base_iss = f->atualiza_base_iss;
  a.atualiza_valor_pis = f->atualiza_valor_pis;
  a.atualiza_valor_cofins = f->atualiza_valor_cofins;
  a.atualiza_valor_iss = f->atualiza_valor_iss;
  a.atualiza_valor_desoneracao = f->atualiza_valor_desoneracao;
  verifica_situacao(a);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::HabilitaIcmsDestacado(int tipoTributacao) {
  data::TField* s = Nota().FindField("SITUACAO");
  const bool sim =
      ie::HabilitaIcmsDestacado(s ? rtl::Trim(s->AsString()) : std::string(), tipoTributacao);
  Edt_ValorIcmsDestacadoNfe->SetEnabled(sim);
  Edt_ValorIcmsDestacadoNfe->SetReadOnly(!sim);
  Edt_ValorIcmsDestacadoNfe->SetColor(sim ? clWindow : clMenu);
  TFont f = Edt_ValorIcmsDestacadoNfe->Font();
  f.Color = sim ? clBlack : clWindowText;
  Edt_ValorIcmsDestacadoNfe->SetFont(f);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::BuscaCreditosCategoria() {
  ie::BuscaCreditosCategoria(
      Banco(),
      static_cast<std::int64_t>(Num(Nota().FieldByName("SEQUENCIAL_CATEGORIA_ENTRADA")->Value())),
      V_Categoria_CreditaIPI, V_Categoria_CreditaICMS);
}

bool TF_Nota_Entrada_Detalhe_Item_Novo::NotaCteCalculaDifal() {
  data::TField* m = Nota().FindField("CODIGO_MODELO_DOCUMENTO");
  return ie::NotaCteCalculaDifal(
      Banco(), m ? rtl::Trim(m->AsString()) : std::string(),
      static_cast<std::int64_t>(Num(Nota().FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value())));
}
