// The CFOP and ICMS situation of the item: their searches and exits, the DIFAL tab, the fiscal
// books' observation box and the substitution tab's retained value. The decisions are the
// window-free ones of CfopItemEntrada; here the row is read, they are called and what changed
// is written back, and the controls follow.
#include <string>

#include "frame/search/U_PesquisaGlobal2.h"
#include "inbound/detail/U_ChecaImpostoItemEntrada.h"
#include "inbound/item/CamposItemEntrada.h"
#include "inbound/item/CfopItemEntrada.h"
#include "inbound/item/SituacaoImpostoItemEntrada.h"
#include "inbound/item/U_Nota_Entrada_Detalhe_Item_Novo.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"

using namespace vcl;
using namespace itementrada;

namespace {

using campositem::Escreve;
using campositem::Num;
using campositem::TextoOuNulo;
using campositem::Txt;
using campositem::Valor;

ItemCfopEntrada LeCfop(data::TDataSet& q) {
  ItemCfopEntrada c;
  c.cfop = Valor(q, "CODIGO_NATUREZA_OPERACAO");
  c.descricao = Valor(q, "DESCRICAO_NATUREZA_OPERACAO");
  c.credito.base = Valor(q, "CODIGO_BASE_CREDITO");
  c.credito.descricaoBase = Valor(q, "DESCRICAO_BASE_CREDITO");
  c.credito.tipo = Valor(q, "CODIGO_TIPO_CREDITO");
  c.credito.descricaoTipo = Valor(q, "DESCRICAO_TIPO_CREDITO");
  return c;
}
void EscreveCfop(data::TDataSet& q, const ItemCfopEntrada& c) {
  Escreve(q, "CODIGO_NATUREZA_OPERACAO", c.cfop);
  Escreve(q, "DESCRICAO_NATUREZA_OPERACAO", c.descricao);
  Escreve(q, "CODIGO_BASE_CREDITO", c.credito.base);
  Escreve(q, "DESCRICAO_BASE_CREDITO", c.credito.descricaoBase);
  Escreve(q, "CODIGO_TIPO_CREDITO", c.credito.tipo);
  Escreve(q, "DESCRICAO_TIPO_CREDITO", c.credito.descricaoTipo);
}

NotaCfopEntrada NotaCfop(TF_Nota_Entrada_Detalhe_Item_Novo& j) {
  data::TQuery& n = j.Nota();
  NotaCfopEntrada nota;
  nota.ehFrete = static_cast<int>(Num(Valor(n, "EH_FRETE")));
  nota.ufEmpresa = Txt(Valor(n, "UF_EMPRESA"));
  nota.ufParte = Txt(Valor(n, "UF_CLIENTE_FORNECEDOR"));
  nota.paisEmpresa = j.CodigoPaisEmpresa();
  return nota;
}

// The observation box writes fields that its own state follows: one pass at a time.
bool g_observacaoEmCurso = false;

}  // namespace

// ---------------------------------------------------------------------------------- CFOP

void TF_Nota_Entrada_Detalhe_Item_Novo::b_cfopClick(TObject*) {
  if (DBEdit18->CanFocus()) DBEdit18->SetFocus();
  const rtl::Variant cfop = PesquisaGlobal2(this, SqlPesquisaCfopEntrada(NotaCfop(*this)), 2, 1, 1);
  if (cfop.IsNull()) return;
  Escreve(Item(), "CODIGO_NATUREZA_OPERACAO", rtl::Variant(Num(cfop)));
  DBEdit18Exit(DBEdit18);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit18Enter(TObject*) {
  Cfop_Old = NumItem("CODIGO_NATUREZA_OPERACAO");
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit18Exit(TObject* Sender) {
  // Only the clerk leaving the field, or saving from it (the save runs the field's exit with
  // no control focused), is held there by a refusal, and the save stops. The detail window's
  // copy of the last item's CFOP into a new item, before the window shows, is only told: the
  // new item gets the rest of its defaults and the clerk corrects the CFOP in the window.
  const bool peloCampo =
      Sender != nullptr && NaTela() && (ActiveControl() == DBEdit18 || ActiveControl() == nullptr);
  SaidaCfop saida = SaidaCfop::Aceita;
  try {
    data::TQuery& item = Item();
    CFOP_new = NumItem("CODIGO_NATUREZA_OPERACAO");
    ItemCfopEntrada cfop = LeCfop(item);
    if (peloCampo && rtl::Trim(DBEdit18->Text()).empty()) cfop.cfop = rtl::Variant();
    saida = SaiCfopItemEntrada(Banco(), NotaCfop(*this), Cfop_Old, cfop);
    EscreveCfop(item, cfop);
  } catch (...) {
    HabilitaAbaDifal();
    throw;
  }
  HabilitaAbaDifal();
  if (saida == SaidaCfop::Vazia) return;
  if (saida == SaidaCfop::Recusada) {
    if (DBEdit18->CanFocus()) DBEdit18->SetFocus();
    if (peloCampo) rtl::Abort();
    return;
  }
  Valor_Unitario();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::HabilitaAbaDifal() {
  // Shown by the CFOP; the tab is usable once its own content exists (it is marked so until
  // then).
  tbDifal->SetTabVisible(AbaDifalVisivel(Valor(Item(), "CODIGO_NATUREZA_OPERACAO"), V_CteDifal));
}

// ---------------------------------------------------------------------- ICMS situation

void TF_Nota_Entrada_Detalhe_Item_Novo::b_STributariaClick(TObject*) {
  if (DBEdit20->CanFocus()) DBEdit20->SetFocus();
  const rtl::Variant cst = PesquisaGlobal2(this, SqlPesquisaSituacaoIcms(), 2, 1, 1);
  if (cst.IsNull()) return;
  Escreve(Item(), "CODIGO_SITUACAO_TRIBUTARIA", rtl::Variant(Txt(cst)));
  DBEdit20Exit(DBEdit20);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit20Enter(TObject*) {
  sit_trib_Old = TxtItem("CODIGO_SITUACAO_TRIBUTARIA");
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit20Exit(TObject*) {
  data::TQuery& item = Item();
  const std::string cst = rtl::Trim(TxtItem("CODIGO_SITUACAO_TRIBUTARIA"));
  if (cst.empty()) {
    Escreve(item, "DESCRICAO_SITUACAO_TRIBUTARIA", rtl::Variant());
    return;
  }
  sit_trib_New = cst;
  const bool mudou = sit_trib_New != rtl::Trim(sit_trib_Old);
  const int transferencia = CategoriaInt("NOTA_TRANSFERENCIA_ICMS");
  const int regimeEspecial = CategoriaInt("POSSUI_REGIME_ESPECIAL");
  const bool regra090 = (transferencia == 1 || regimeEspecial == 1) && cst == "090";
  const bool iva = CodigoPaisEmpresa() == kPaisEmpresaIva;
  const SituacaoIcmsEntrada nova = ConsultaSituacaoIcms(Banco(), cst);
  // The release's handler checks the situation too: a situation without a row is told once,
  // below, and the release goes when the clerk leaves a registered one.
  if (mudou && (nova.cadastrada || regra090 || iva)) RetiraLiberacao(chkLiberadoICMS);

  if (regra090) {
    if (!vImpostoEntradaAutomatico) {
      vHabilitaCheck = true;
      for (TDBEdit* e : {DBEdit4, DBEdit43}) {
        e->SetEnabled(true);
        e->SetColor(clWindow);
      }
    }
  } else if (!ValidaCstIcmsEntrada(
                 Banco(), cst, false, DBEdit4, transferencia, DBEdit44, chkLiberadoICMS,
                 std::to_string(
                     static_cast<std::int64_t>(Num(Valor(Nota(), "SEQUENCIAL_CATEGORIA_ENTRADA")))),
                 regimeEspecial)) {
    vHabilitaCheck = false;
    if (!iva) {
      PageControl4->SetActivePage(TabSheet10);
      if (DBEdit20->CanFocus()) DBEdit20->SetFocus();
      return;
    }
  }

  HabilitaCamposDesoneracao(regimeEspecial);
  Escreve(item, "DESCRICAO_SITUACAO_TRIBUTARIA", TextoOuNulo(nova.descricao));
  V_CodigoTipoTributacao = nova.tipo;

  const char letra = LetraSituacao();
  if (letra != 'F') {
    const std::string anterior = rtl::Trim(sit_trib_Old);
    const std::string tipoAnterior = mudou && !anterior.empty()
                                         ? ConsultaSituacaoIcms(Banco(), anterior).tipoTributacao
                                         : std::string();
    const ObservacaoLivrosNaSaida obs =
        ObservacaoLivrosSaidaSituacao(letra ? std::string(1, letra) : std::string(), vHabilitaCheck,
                                      mudou, anterior, tipoAnterior, nova.tipoTributacao);
    dbCheckImprimeObsLivros->SetEnabled(obs.habilitada);
    if (obs.acao == ObservacaoLivrosNaSaida::Acao::Clique)
      dbCheckImprimeObsLivrosClick(dbCheckImprimeObsLivros);
    else if (obs.acao == ObservacaoLivrosNaSaida::Acao::Marca)
      dbCheckImprimeObsLivros->SetChecked(obs.marcada);
  } else {
    dbCheckImprimeObsLivros->SetEnabled(false);
  }

  if (mudou) Escreve(item, "VALOR_ICMS_DESTACADO_NFE", rtl::Variant(0.0));
  TAtualizacoes valorIcms;
  valorIcms.atualiza_valor_imposto = !Liberado(chkLiberadoICMS);
  verifica_situacao(valorIcms);
  Valor_Unitario();
  CalculaDiferencialAliquotaItem();
  HabilitaIcmsDestacado(V_CodigoTipoTributacao);
  if (mudou && FornecedorPossuiLiminar(Banco(), static_cast<std::int64_t>(Num(
                                                    Valor(Nota(), "CODIGO_FORNECEDOR")))) == 1) {
    TAtualizacoes pisCofins;
    pisCofins.atualiza_base_pis_cofins = true;
    pisCofins.atualiza_valor_pis = !Liberado(chkLiberadoPIS);
    pisCofins.atualiza_valor_cofins = !Liberado(chkLiberadoCOFINS);
    verifica_situacao(pisCofins);
  }
  if (mudou) CalculaDesoneracao();
}

// -------------------------------------------------------------------- book observations

void TF_Nota_Entrada_Detalhe_Item_Novo::HabilitaObservacaoLivros(bool habilita) {
  for (TDBEdit* e :
       {DBEditCSTOBS, DBEditObsAliq, DBEditObsAliqRed, DBEditObsBase, DBEditObsValor}) {
    e->SetEnabled(habilita);
    e->SetColor(habilita ? clWindow : clMenu);
  }
  b_cst_obsicms->SetEnabled(habilita);
  if (habilita || !ItemEditando()) return;
  // Switched off: nothing of the item is printed in the books.
  ObservacaoLivrosItem obs;
  LimpaObservacaoLivros(obs);
  data::TQuery& item = Item();
  Escreve(item, "DESC_CST_OBS_ICMS", rtl::Variant());
  Escreve(item, "IMPRIME_OBS_ALIQUOTA_ICMS", obs.aliquota);
  Escreve(item, "IMPRIME_OBS_VALOR_ICMS", obs.valor);
  Escreve(item, "IMPRIME_OBS_BASE_CALCULO_ICMS", obs.base);
  Escreve(item, "IMPRIME_OBS_ALIQUOTA_REDUCAO", obs.aliquotaReducao);
  Escreve(item, "IMPRIME_OBS_LIVROS", obs.imprime);
  Escreve(item, "IMPRIME_OBS_CST_ICMS_NOTA", obs.cst);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::dbCheckImprimeObsLivrosClick(TObject*) {
  if (!NaTela() || g_observacaoEmCurso) return;
  g_observacaoEmCurso = true;
  try {
    HabilitaObservacaoLivros(dbCheckImprimeObsLivros->Checked());
  } catch (...) {
    g_observacaoEmCurso = false;
    throw;
  }
  g_observacaoEmCurso = false;
}

void TF_Nota_Entrada_Detalhe_Item_Novo::b_cst_obsicmsClick(TObject*) {
  if (DBEditCSTOBS->CanFocus()) DBEditCSTOBS->SetFocus();
  const rtl::Variant cst = PesquisaGlobal2(this, SqlPesquisaSituacaoIcms(), 2, 1, 1);
  if (cst.IsNull()) return;
  Escreve(Item(), "IMPRIME_OBS_CST_ICMS_NOTA", rtl::Variant(Txt(cst)));
  DBEditCSTOBSExit(DBEditCSTOBS);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEditCSTOBSExit(TObject*) {
  // An empty CST is no refusal: the clerk may leave it, and the item's save asks for it.
  const std::string cst = TxtItem("IMPRIME_OBS_CST_ICMS_NOTA");
  Escreve(Item(), "DESC_CST_OBS_ICMS",
          cst.empty() ? rtl::Variant() : TextoOuNulo(ConsultaSituacaoIcms(Banco(), cst).descricao));
}

void TF_Nota_Entrada_Detalhe_Item_Novo::LimpaObservacaoIcms() {
  if (!ItemEditando()) return;
  ObservacaoLivrosItem obs;
  LimpaObservacaoLivros(obs);
  data::TQuery& item = Item();
  Escreve(item, "IMPRIME_OBS_LIVROS", obs.imprime);
  Escreve(item, "IMPRIME_OBS_CST_ICMS_NOTA", obs.cst);
  Escreve(item, "DESC_CST_OBS_ICMS", rtl::Variant());
  Escreve(item, "IMPRIME_OBS_ALIQUOTA_ICMS", obs.aliquota);
  Escreve(item, "IMPRIME_OBS_ALIQUOTA_REDUCAO", obs.aliquotaReducao);
  Escreve(item, "IMPRIME_OBS_BASE_CALCULO_ICMS", obs.base);
  Escreve(item, "IMPRIME_OBS_VALOR_ICMS", obs.valor);
}

// ------------------------------------------------------------------------- substitution

void TF_Nota_Entrada_Detalhe_Item_Novo::DBLCBFormatoICMSSTCloseUp(TObject* Sender) {
  verifica_situacao(TAtualizacoes{});
  DbEdtValorSAproveitamentoICMSSTExit(Sender);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DbEdtValorSAproveitamentoICMSSTExit(TObject*) {
  data::TQuery& item = Item();
  if (StRetidoEhValorSt(Valor(item, "FORMATO_ICMS_ST_RETIDO")))
    Escreve(item, "VALOR_ICMS_ST", Valor(item, "VALOR_ICMS_ST_RETIDO"));
  Valor_Total();
  Valor_Unitario();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::ReabreFormatoICMSSTRetido() {
  Q_FormatoICMSSTRetido->Close();
  Q_FormatoICMSSTRetido->SetSQLText(SqlFormatoIcmsStRetido());
  Q_FormatoICMSSTRetido->Open();
  DBLCBFormatoICMSST->RefreshList();
}
