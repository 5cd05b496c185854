// The item's taxes beside ICMS (the IPI, PIS/COFINS, ISS and IVA tabs), the ICMS relief and the
// DIFAL: the searches and exits of their codes, the relief by the company's method, and the
// rate differential's group and split tab. The decisions are the window-free ones of
// OutrosImpostosItemEntrada, DesoneracaoItemEntrada and DifalItemEntrada; here the row is
// read, they are called and what changed is written back, and the controls follow.
#include <string>

#include "frame/forms/ControlesJanela.h"
#include "frame/search/U_PesquisaGlobal2.h"
#include "frame/routines/U_ZELTA.h"
#include "inbound/detail/U_ChecaImpostoItemEntrada.h"
#include "inbound/item/CamposItemEntrada.h"
#include "inbound/item/CfopItemEntrada.h"
#include "inbound/item/DesoneracaoItemEntrada.h"
#include "inbound/item/DifalItemEntrada.h"
#include "inbound/item/OutrosImpostosItemEntrada.h"
#include "inbound/item/SituacaoImpostoItemEntrada.h"
#include "inbound/item/U_Nota_Entrada_Detalhe_Item_Novo.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"

using namespace vcl;
using namespace itementrada;

namespace {

using campositem::Escreve;
using campositem::EscreveNum;
using campositem::Num;
using campositem::TextoOuNulo;
using campositem::Txt;
using campositem::Valor;

TDBEdit* Editor(TForm* dono, TWinControl* pai, const char* nome, data::TDataSource* ds,
                const char* campo, const char* titulo, int x, int y, int w) {
  controles::Rotulo(dono, pai, titulo, x, y, w + 40);
  return controles::Ligado<TDBEdit>(dono, pai, nome, ds, campo, x, y + 15, w);
}

// The search of a code whose list depends on the item's CFOP.
rtl::Variant PesquisaPorCfop(TComponent* dono, const std::string& sql, const rtl::Variant& cfop) {
  data::TParams p;
  p.CreateParam(data::ftFloat, "CFOP")->SetValue(rtl::Variant(Num(cfop)));
  return PesquisaGlobal2(dono, sql, 1, 2, 1, &p);
}

}  // namespace

// ------------------------------------------------------------------------------ controls

void TF_Nota_Entrada_Detalhe_Item_Novo::CriaAbasOutrosImpostos() {
  data::TDataSource* ds = DS_Item;
  DBText16 = controles::Ligado<TDBText>(this, TabSheet13, "DBText16", ds,
                                        "DESCRICAO_SITUACAO_PIS_COFINS", 90, 22, 898, 17);
  DBText20 = controles::Ligado<TDBText>(this, TabIVA, "DBText20", ds,
                                        "DESCRICAO_SITUACAO_TRIBUTARIA", 90, 22, 400, 17);
  DBEditInciso = Editor(this, TabIVA, "DBEditInciso", ds, "IVA_INCISO", "Inciso", 300, 46, 70);
  DBEditCasilla = Editor(this, TabIVA, "DBEditCasilla", ds, "IVA_CAIXA", "Casilla", 376, 46, 70);

  // The split of the differential between the states, computed by its button.
  gbDifalPartilha = new TGroupBox(this);
  gbDifalPartilha->SetName("gbDifalPartilha");
  gbDifalPartilha->SetParent(tbDifal);
  gbDifalPartilha->SetBounds(4, 4, 982, 92);
  gbDifalPartilha->SetCaption("Partilha");
  TWinControl* t = gbDifalPartilha;
  edtDifaAliquotaUFDestino =
      Editor(this, t, "edtDifaAliquotaUFDestino", ds, "DIFAL_ALIQUOTA_ICMS_DESTINO",
             "Alíquota UF Término", 8, 14, 110);
  edtDifaAliquotaInterEstadual =
      Editor(this, t, "edtDifaAliquotaInterEstadual", ds, "DIFAL_ALIQUOTA_INTERESTADUAL",
             "Alíquota InterEstadual", 166, 14, 110);
  edtDifaPercentualPartilha =
      Editor(this, t, "edtDifaPercentualPartilha", ds, "DIFAL_PERCENTUAL_PARTILHA",
             "Percentual Partilha", 324, 14, 110);
  edtAliquotaReducaoUfDest =
      Editor(this, t, "edtAliquotaReducaoUfDest", ds, "DIFAL_ALIQUOTA_REDUCAO_DESTINO",
             "Alíq. Redução UF Término", 482, 14, 120);
  edtDifaPercentualPobreza = Editor(this, t, "edtDifaPercentualPobreza", ds,
                                    "DIFAL_PERCENTUAL_POBREZA", "% Combate Pobreza", 650, 14, 110);
  edtDifaBaseCalcUFTermino = Editor(this, t, "edtDifaBaseCalcUFTermino", ds,
                                    "DIFAL_BASE_ICMS_DESTINO", "Base Calc. UF Término", 8, 52, 110);
  edtDifaValorICMSInicio = Editor(this, t, "edtDifaValorICMSInicio", ds, "DIFAL_VALOR_ICMS_INICIO",
                                  "Valor ICMS Início", 166, 52, 110);
  edtDifaValorICMSDestino = Editor(this, t, "edtDifaValorICMSDestino", ds,
                                   "DIFAL_VALOR_ICMS_DESTINO", "Valor ICMS Término", 324, 52, 110);
  edtDifaValorCombatePobreza =
      Editor(this, t, "edtDifaValorCombatePobreza", ds, "DIFAL_VALOR_COMBATE_POBREZA",
             "Valor Combate Pobreza", 482, 52, 120);
  btnCalculoDifal = controles::Botao(this, t, "btnCalculoDifal", "Calcular", 810, 28, 100);

  // IPI and PIS/COFINS.
  SpeedButton11->OnClick = [this](TObject* s) { SpeedButton11Click(s); };
  DBEdit38->OnEnter = [this](TObject* s) { DBEdit38Enter(s); };
  DBEdit38->OnExit = [this](TObject* s) { DBEdit38Exit(s); };
  b_base_credito->OnClick = [this](TObject* s) { b_base_creditoClick(s); };
  DBEdit49->OnExit = [this](TObject* s) { DBEdit49Exit(s); };
  b_tipo_credito->OnClick = [this](TObject* s) { b_tipo_creditoClick(s); };
  DBEdit50->OnExit = [this](TObject* s) { DBEdit50Exit(s); };
  b_sit_pis_cofins->OnClick = [this](TObject* s) { b_sit_pis_cofinsClick(s); };
  DBEdit51->OnEnter = [this](TObject* s) { DBEdit51Enter(s); };
  DBEdit51->OnExit = [this](TObject* s) { DBEdit51Exit(s); };
  // IVA.
  B_Rubro->OnClick = [this](TObject* s) { B_RubroClick(s); };
  DBEditRubro->OnEnter = [this](TObject* s) { DBEditRubroEnter(s); };
  DBEditRubro->OnExit = [this](TObject* s) { DBEditRubroExit(s); };
  // DIFAL.
  DBEdit37->OnEnter = [this](TObject* s) { DBEdit37Enter(s); };
  DBEdit37->OnExit = [this](TObject* s) { DBEdit37Exit(s); };
  Edt_AliquotaEstadoOrigem->OnEnter = [this](TObject* s) { Edt_AliquotaEstadoOrigemEnter(s); };
  Edt_AliquotaEstadoOrigem->OnExit = [this](TObject* s) { Edt_AliquotaEstadoOrigemExit(s); };
  DBEditBASEDIFERENCIAL->OnExit = [this](TObject* s) { DBEditBASEDIFERENCIALExit(s); };
  DBEdit45->OnExit = [this](TObject* s) { DBEdit45Exit(s); };
  CKLIBERABASEDIF->OnClick = [this](TObject* s) { CKLIBERABASEDIFClick(s); };
  tbDifal->OnShow = [this](TObject* s) { tbDifalShow(s); };
  btnCalculoDifal->OnClick = [this](TObject* s) { btnCalculoDifalClick(s); };
  edtDifaValorCombatePobreza->OnExit = [this](TObject* s) { edtDifaValorCombatePobrezaExit(s); };
}

// ---------------------------------------------------------------------------------- IPI

void TF_Nota_Entrada_Detalhe_Item_Novo::SpeedButton11Click(TObject*) {
  if (DBEdit38->CanFocus()) DBEdit38->SetFocus();
  const rtl::Variant cst = PesquisaGlobal2(this, SqlPesquisaSituacaoIpi(), 2, 1, 1);
  if (cst.IsNull()) return;
  Escreve(Item(), "SITUACAO_TRIBUTARIA_IPI", rtl::Variant(Txt(cst)));
  DBEdit38Exit(DBEdit38);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit38Enter(TObject*) {
  sitTribIPIOld = TxtItem("SITUACAO_TRIBUTARIA_IPI");
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit38Exit(TObject* Sender) {
  data::TQuery& item = Item();
  sitTribIPINew = rtl::Trim(TxtItem("SITUACAO_TRIBUTARIA_IPI"));
  if (sitTribIPINew.empty()) {
    Escreve(item, "DESCRICAO_SITUACAO_IPI", rtl::Variant());
    return;
  }
  const bool mudou = sitTribIPINew != rtl::Trim(sitTribIPIOld);
  if (mudou) RetiraLiberacao(chkLiberadoIPI);
  if (!ValidaCstIpiEntrada(Banco(), sitTribIPINew, false, DBEdit5, DBEdit48, chkLiberadoIPI) &&
      CodigoPaisEmpresa() != kPaisEmpresaIva) {
    PageControl4->SetActivePage(TabSheet12);
    // From the show the tab alone comes forward: a focus taken there would be lost again and
    // tell the clerk twice.
    if (Sender && DBEdit38->CanFocus()) DBEdit38->SetFocus();
    return;
  }
  Escreve(item, "DESCRICAO_SITUACAO_IPI",
          TextoOuNulo(Txt(BuscaValor("ZELTA_FIS.SITUACAO_TRIBUTARIA_IPI", "DESCRICAO",
                                     "CODIGO_SITUACAO_IPI", rtl::Variant(sitTribIPINew)))));
  TAtualizacoes a;
  a.atualiza_valor_ipi = !Liberado(chkLiberadoIPI);
  a.atualiza_base_ipi = mudou;
  verifica_situacao(a);
}

// --------------------------------------------------------- PIS/COFINS credit base and type

void TF_Nota_Entrada_Detalhe_Item_Novo::b_base_creditoClick(TObject*) {
  if (DBEdit49->CanFocus()) DBEdit49->SetFocus();
  const rtl::Variant c =
      PesquisaPorCfop(this, SqlPesquisaBaseCredito(), Valor(Item(), "CODIGO_NATUREZA_OPERACAO"));
  if (c.IsNull()) return;
  Escreve(Item(), "CODIGO_BASE_CREDITO", rtl::Variant(Txt(c)));
  DBEdit49Exit(DBEdit49);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit49Exit(TObject* Sender) {
  const std::string codigo = rtl::Trim(DBEdit49->Text());
  if (codigo.empty()) {
    Escreve(Item(), "DESCRICAO_BASE_CREDITO", rtl::Variant());
    return;
  }
  if (!ValidaBaseCreditoCfop(Banco(), DBText14, NumItem("CODIGO_NATUREZA_OPERACAO"), codigo)) {
    if (DBEdit49->CanFocus()) DBEdit49->SetFocus();
    if (Sender) rtl::Abort();
  }
}

void TF_Nota_Entrada_Detalhe_Item_Novo::b_tipo_creditoClick(TObject*) {
  if (DBEdit50->CanFocus()) DBEdit50->SetFocus();
  const rtl::Variant c =
      PesquisaPorCfop(this, SqlPesquisaTipoCredito(), Valor(Item(), "CODIGO_NATUREZA_OPERACAO"));
  if (c.IsNull()) return;
  Escreve(Item(), "CODIGO_TIPO_CREDITO", rtl::Variant(Txt(c)));
  DBEdit50Exit(DBEdit50);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit50Exit(TObject* Sender) {
  const std::string codigo = rtl::Trim(DBEdit50->Text());
  if (codigo.empty()) {
    Escreve(Item(), "DESCRICAO_TIPO_CREDITO", rtl::Variant());
    return;
  }
  if (!ValidaTipoCreditoCfop(Banco(), DBText15, NumItem("CODIGO_NATUREZA_OPERACAO"), codigo)) {
    if (DBEdit50->CanFocus()) DBEdit50->SetFocus();
    if (Sender) rtl::Abort();
  }
}

// ------------------------------------------------------------------ PIS/COFINS situation

void TF_Nota_Entrada_Detalhe_Item_Novo::b_sit_pis_cofinsClick(TObject*) {
  if (DBEdit51->CanFocus()) DBEdit51->SetFocus();
  const rtl::Variant cst = PesquisaGlobal2(this, SqlPesquisaSituacaoPisCofins(), 1, 2, 1);
  if (cst.IsNull()) return;
  Escreve(Item(), "SITUACAO_TRIBUTARIA_PIS", rtl::Variant(Txt(cst)));
  Escreve(Item(), "SITUACAO_TRIBUTARIA_COFINS", rtl::Variant(Txt(cst)));
  DBEdit51Exit(DBEdit51);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit51Enter(TObject*) {
  sit_trib_pis_cofins_old = TxtItem("SITUACAO_TRIBUTARIA_PIS");
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit51Exit(TObject* Sender) {
  data::TQuery& item = Item();
  const std::string cst = rtl::Trim(TxtItem("SITUACAO_TRIBUTARIA_PIS"));
  if (cst.empty()) {
    Escreve(item, "DESCRICAO_SITUACAO_PIS_COFINS", rtl::Variant());
    return;
  }
  sit_trib_pis_cofins_new = cst;
  const bool mudou = cst != rtl::Trim(sit_trib_pis_cofins_old);
  if (mudou) {
    RetiraLiberacao(chkLiberadoPIS);
    RetiraLiberacao(chkLiberadoCOFINS);
  }
  if (!ValidaCstPisCofinsEntrada(Banco(), cst, false, DBEdit53, DBEdit54, DBEdit56, DBEdit57,
                                 chkLiberadoCOFINS, chkLiberadoPIS) &&
      CodigoPaisEmpresa() != kPaisEmpresaIva) {
    PageControl4->SetActivePage(TabSheet13);
    // From the show the tab alone comes forward: a focus taken there would be lost again and
    // tell the clerk twice.
    if (Sender && DBEdit51->CanFocus()) DBEdit51->SetFocus();
    return;
  }
  Escreve(item, "DESCRICAO_SITUACAO_PIS_COFINS",
          TextoOuNulo(
              Txt(BuscaValor("ZELTA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS", "DESCRICAO",
                             "CODIGO_SITUACAO_PIS_COFINS", rtl::Variant(cst), "OPERACAO = 'E'"))));
  data::TDataSet& nota = detalhe_.Nota();
  if (nota.Active() && Txt(Valor(nota, "SITUACAO")) != "F") {
    if (const auto p = PadraoSituacaoPisCofins(Banco(), cst, Valor(nota, "CODIGO_EMPRESA"))) {
      // The boxes' handlers store the credit flags.
      for (TDBCheckBox* b : {cbPis, cbCofins}) {
        if (b->Checked() != p->Credita()) b->SetChecked(p->Credita());
        b->SetEnabled(false);
      }
      if (ItemEditando()) {
        Escreve(item, "POSSUI_EXCECAO_BASE_PIS_COFINS", rtl::Variant(p->PossuiExcecaoBase));
        Escreve(item, "DEDUZ_ICMS_BASE_PIS", rtl::Variant(p->DeduzIcmsBasePis));
        Escreve(item, "DEDUZ_ICMS_BASE_COFINS", rtl::Variant(p->DeduzIcmsBaseCofins));
        Escreve(item, "DEDUZ_FECP_BASE_PIS", rtl::Variant(p->DeduzFecpBasePis));
        Escreve(item, "DEDUZ_FECP_BASE_COFINS", rtl::Variant(p->DeduzFecpBaseCofins));
        if (mudou) {
          Escreve(item, "ALIQUOTA_PERCENTUAL_PIS", p->AliquotaPis);
          Escreve(item, "ALIQUOTA_PERCENTUAL_COFINS", p->AliquotaCofins);
        }
      }
    }
  }
  TAtualizacoes a;
  a.atualiza_valor_pis = !Liberado(chkLiberadoPIS);
  a.atualiza_valor_cofins = !Liberado(chkLiberadoCOFINS);
  a.atualiza_base_pis_cofins = mudou;
  verifica_situacao(a);
}

double TF_Nota_Entrada_Detalhe_Item_Novo::BuscaAliquotaPisCofins(data::TDataSet& QueryItem,
                                                                 int Imposto) {
  return itementrada::BuscaAliquotaPisCofins(Banco(), Valor(QueryItem, "CODIGO_MATERIAL"),
                                             Valor(QueryItem, "CODIGO_EMPRESA"),
                                             Valor(QueryItem, "CODIGO_NATUREZA_OPERACAO"), Imposto);
}

// ---------------------------------------------------------------------------------- IVA

void TF_Nota_Entrada_Detalhe_Item_Novo::B_RubroClick(TObject*) {
  if (DBEditRubro->CanFocus()) DBEditRubro->SetFocus();
  const rtl::Variant cst = PesquisaGlobal2(this, SqlPesquisaSituacaoIcms(), 2, 1, 1);
  if (cst.IsNull()) return;
  Escreve(Item(), "CODIGO_SITUACAO_TRIBUTARIA", rtl::Variant(Txt(cst)));
  DBEditRubroExit(DBEditRubro);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEditRubroEnter(TObject*) {
  sit_trib_Old = TxtItem("CODIGO_SITUACAO_TRIBUTARIA");
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEditRubroExit(TObject* Sender) {
  data::TQuery& item = Item();
  const std::string cst = rtl::Trim(TxtItem("CODIGO_SITUACAO_TRIBUTARIA"));
  if (cst.empty()) {
    Escreve(item, "DESCRICAO_SITUACAO_TRIBUTARIA", rtl::Variant());
    if (Sender) rtl::Abort();
    return;
  }
  const SituacaoIcmsEntrada nova = ConsultaSituacaoIcms(Banco(), cst);
  Escreve(item, "DESCRICAO_SITUACAO_TRIBUTARIA", TextoOuNulo(nova.descricao));
  sit_trib_New = cst;
  const std::string anterior = rtl::Trim(sit_trib_Old);
  const bool mudou = cst != anterior;
  const char letra = LetraSituacao();
  if (letra != 'F') {
    const bool aliquotaAberta = DBEditAliquotaIVA->Enabled();
    dbCheckImprimeObsLivros->SetEnabled(!aliquotaAberta);
    if (mudou) {
      const std::string tipoAnterior =
          anterior.empty() ? std::string() : ConsultaSituacaoIcms(Banco(), anterior).tipoTributacao;
      const ObservacaoLivrosNaSaida obs = ObservacaoLivrosSaidaSituacao(
          letra ? std::string(1, letra) : std::string(), aliquotaAberta, mudou, anterior,
          tipoAnterior, nova.tipoTributacao);
      if (obs.acao == ObservacaoLivrosNaSaida::Acao::Clique)
        dbCheckImprimeObsLivrosClick(dbCheckImprimeObsLivros);
      else if (obs.acao == ObservacaoLivrosNaSaida::Acao::Marca)
        dbCheckImprimeObsLivros->SetChecked(obs.marcada);
    }
  } else {
    dbCheckImprimeObsLivros->SetEnabled(false);
  }
  TAtualizacoes a;
  if (mudou || DBEditInciso->CanFocus()) a.atualiza_base = a.atualiza_valor_imposto = true;
  verifica_situacao(a);
  Valor_Unitario();
}

// ------------------------------------------------------------------------------- relief

void TF_Nota_Entrada_Detalhe_Item_Novo::CalculaDesoneracao() {
  if (!ItemEditando()) return;
  data::TQuery& item = Item();
  data::TDataSet& nota = Nota();
  const rtl::Variant empresa = Valor(nota, "CODIGO_EMPRESA");
  TEntradaDesoneracao e;
  e.Metodo = Txt(LeConfiguracao("CALCULO_FATURAMENTO"));
  e.Aliquota = NumItem("ALIQUOTA_DESONERACAO");
  e.BaseIcms = NumItem("BASE_CALCULO_ICMS");
  e.Mercadoria = NumItem("VALOR_MERCADORIA");
  e.Reducao = NumItem("REDUCAO_ICMS");
  e.TipoTributacao = V_CodigoTipoTributacao;
  e.Diferimento = V_Diferimento;
  e.TipoReducao = V_CodigoTipoReducao;
  e.ResolucaoSefaz = NumItem("POSSUI_RESOLUCAO_ICMS_SEFAZ");
  e.SuframaPreenchido = !Txt(Valor(nota, "SUFRAMA")).empty();
  const rtl::Variant validade = Valor(nota, "DATA_VALIDADE_SUFRAMA");
  const rtl::Variant entrada = Valor(nota, "DATA_ENTRADA");
  e.SuframaVigente =
      !validade.IsNull() && !entrada.IsNull() && entrada.AsDateTime() <= validade.AsDateTime();
  e.OrgaoPublico = Num(Valor(nota, "ORGAO_PUBLICO")) == 1;
  e.BeneficioConcedido = EmpresaExigeBeneficioFiscal(Banco(), empresa) == 1 && e.Aliquota > 0 &&
                         EmpresaPossuiBeneficioIcms(Banco(), V_CodigoSituacaoTributaria, empresa);
  e.CodigoAjuste = rtl::Trim(TxtItem("COD_AJUSTE_ICMS_DESONERADO"));
  if (e.CodigoAjuste.empty())
    e.CodigoAjuste = BuscaCodigoAjusteDesoneracao(Banco(), Txt(Valor(nota, "UF_EMPRESA")),
                                                  Valor(nota, "SEQUENCIAL_CATEGORIA_ENTRADA"));
  TDesoneracao d;
  d.Valor = NumItem("VALOR_DESONERACAO");
  d.Motivo = Valor(item, "MOTIVO_DESONERACAO_ICMS");
  d.Ajuste = Valor(item, "COD_AJUSTE_ICMS_DESONERADO");
  itementrada::CalculaDesoneracao(e, d);
  EscreveNum(item, "VALOR_DESONERACAO", d.Valor);
  Escreve(item, "MOTIVO_DESONERACAO_ICMS", d.Motivo);
  Escreve(item, "COD_AJUSTE_ICMS_DESONERADO", d.Ajuste);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::HabilitaCamposDesoneracao(int regimeEspecial) {
  const bool boletim = detalhe_.solicita_boletim_ocorrencia() == 1;
  const bool semMotivo = Txt(Valor(Item(), "MOTIVO_DESONERACAO_ICMS")).empty();
  const rtl::Variant empresa = Valor(Nota(), "CODIGO_EMPRESA");
  const bool aberta = boletim && (!semMotivo || EmpresaExigeBeneficioFiscal(Banco(), empresa) == 1)
                          ? true
                          : regimeEspecial == 1;
  Edt_AliquotaDesoneracao->SetEnabled(aberta);
  Edt_AliquotaDesoneracao->SetColor(aberta ? clWindow : clMenu);
  const bool valor = chkLiberadaValorDesoneracao->Checked();
  Edt_ValorDesoneracao->SetEnabled(valor);
  Edt_ValorDesoneracao->SetColor(valor ? clWindow : clMenu);
  chkLiberadaValorDesoneracao->SetEnabled(aberta);
  if (!boletim && semMotivo && regimeEspecial == 0 && ItemEditando()) {
    data::TQuery& item = Item();
    for (const char* c : {"VALOR_DESONERACAO", "ALIQUOTA_DESONERACAO", "LIBERA_VALOR_DESONERACAO1"})
      EscreveNum(item, c, 0);
  }
}

// -------------------------------------------------------------------------------- DIFAL

namespace {

bool NotaTravada(char letra) {
  return letra == 'C' || letra == 'F' || letra == 'O' || letra == 'R';
}

std::string FormaDifal(TF_Nota_Entrada_Detalhe_Item_Novo& j, data::TDataSet& nota,
                       int solicitaBoletim, bool& reutilizada) {
  data::TDataSet& item = j.Item();
  reutilizada = solicitaBoletim == 1;
  if (reutilizada) return Txt(Valor(item, "FORMA_CALCULO_DIFAL"));
  auto inteiro = [](const rtl::Variant& v) { return static_cast<std::int64_t>(Num(v)); };
  const rtl::Variant entrada = Valor(nota, "DATA_ENTRADA");
  return RetornaFormaCalculoDifal(
      j.Banco(), Txt(Valor(item, "CODIGO_SITUACAO_TRIBUTARIA")),
      Txt(Valor(nota, "UF_CLIENTE_FORNECEDOR")), Txt(Valor(nota, "UF_EMPRESA")),
      inteiro(Valor(nota, "CODIGO_FORNECEDOR")), inteiro(Valor(item, "CODIGO_MATERIAL")),
      inteiro(Valor(nota, "SEQUENCIAL_CATEGORIA_ENTRADA")),
      inteiro(Valor(nota, "NATUREZA_ESTABELECIMENTO")), inteiro(Valor(nota, "ENQUADRAMENTO")),
      inteiro(Valor(item, "ID_CLASSIFICACAO_FISCAL")), Num(Valor(item, "CODIGO_NATUREZA_OPERACAO")),
      entrada.IsNull() ? rtl::TDateTime() : entrada.AsDateTime());
}

// The group's base and value of the window's item row.
void CalculaGrupo(TF_Nota_Entrada_Detalhe_Item_Novo& j, data::TDataSet& nota, int solicitaBoletim) {
  data::TDataSet& item = j.Item();
  bool reutilizada = false;
  const std::string forma = FormaDifal(j, nota, solicitaBoletim, reutilizada);
  if (!reutilizada) Escreve(item, "FORMA_CALCULO_DIFAL", TextoOuNulo(forma));
  double base = 0, valor = 0;
  if (!CalculaGrupoDifal(
          j.Banco(), forma, Num(Valor(item, "VALOR_MERCADORIA")),
          Num(Valor(item, "BASE_CALCULO_ICMS")), Num(Valor(item, "DIFERENCIAL_ALIQUOTA")),
          Num(Valor(item, "ALIQUOTA_ESTADO_ORIGEM")), Num(Valor(item, "ALIQUOTA_ICMS_INTERNO")),
          j.CKLIBERABASEDIF->Checked(), Num(Valor(item, "BASE_DIFERENCIAL_ALIQUOTA")), base, valor))
    return;
  EscreveNum(item, "VALOR_DIFERENCIAL_ALIQUOTA", valor);
  EscreveNum(item, "BASE_DIFERENCIAL_ALIQUOTA", base);
}

}  // namespace

void TF_Nota_Entrada_Detalhe_Item_Novo::AtualizaDiferencialAliquota() {
  if (NotaTravada(LetraSituacao()) || !ItemEditando()) return;
  data::TQuery& item = Item();
  EscreveNum(item, "DIFERENCIAL_ALIQUOTA",
             CalculaDiferencialAliquota(Banco(), Valor(item, "ALIQUOTA_ICMS_INTERNO"),
                                        Valor(item, "ALIQUOTA_ESTADO_ORIGEM")));
  MarcaCreditoDifal();
}

bool TF_Nota_Entrada_Detalhe_Item_Novo::EmpresaMarcaDifalAutomatico(const rtl::Variant& empresa) {
  return Num(BuscaValor("ZELTA_MAT.PARAMETRO_MATERIAIS", "MARCAR_AUTO_NOTA_ENTRADA_DIFAL",
                        "CODIGO_EMPRESA", empresa)) > 0;
}

void TF_Nota_Entrada_Detalhe_Item_Novo::MarcaCreditoDifal() {
  if (NotaTravada(LetraSituacao()) || !ItemEditando()) return;
  const bool marca = EmpresaMarcaDifalAutomatico(Valor(Nota(), "CODIGO_EMPRESA")) &&
                     NumItem("DIFERENCIAL_ALIQUOTA") > 0;
  // The box's handler writes the credit flag and recomputes the cost.
  if (cbxDifAliquota->Checked() != marca) cbxDifAliquota->SetChecked(marca);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::RecalculaDiferencialAliquota() {
  if (NotaTravada(LetraSituacao()) || !ItemEditando()) return;
  for (const char* c : {"CODIGO_MATERIAL", "ID_CLASSIFICACAO_FISCAL", "CODIGO_NATUREZA_OPERACAO",
                        "CODIGO_SITUACAO_TRIBUTARIA"})
    if (rtl::Trim(TxtItem(c)).empty()) return;
  CalculaDiferencialAliquotaItem();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::CalculaDiferencialAliquotaItem() {
  if (!Item().Active()) return;
  CalculaGrupo(*this, Nota(), detalhe_.solicita_boletim_ocorrencia());
}

void TF_Nota_Entrada_Detalhe_Item_Novo::CalculaDiferencialAliquotaDePara(data::TDataSet& nota,
                                                                         int solicitaBoletim) {
  if (!Item().Active()) return;
  CalculaGrupo(*this, nota, solicitaBoletim);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::CalculaDifalPartilha() {
  data::TQuery& item = Item();
  bool reutilizada = false;
  const std::string forma =
      FormaDifal(*this, Nota(), detalhe_.solicita_boletim_ocorrencia(), reutilizada);
  TEntradaPartilha e;
  e.AliquotaDestino = Valor(item, "DIFAL_ALIQUOTA_ICMS_DESTINO");
  e.Interestadual = Valor(item, "DIFAL_ALIQUOTA_INTERESTADUAL");
  e.Partilha = Valor(item, "DIFAL_PERCENTUAL_PARTILHA");
  e.Pobreza = Valor(item, "DIFAL_PERCENTUAL_POBREZA");
  e.ReducaoDestino = Valor(item, "DIFAL_ALIQUOTA_REDUCAO_DESTINO");
  e.BaseIcms = NumItem("BASE_CALCULO_ICMS");
  e.Mercadoria = NumItem("VALOR_MERCADORIA");
  const TPartilha p = itementrada::CalculaDifalPartilha(Banco(), forma, e);
  Escreve(item, "FORMA_CALCULO_DIFAL", TextoOuNulo(forma));
  if (p.Resultado == ResultadoPartilha::Recusada) {
    MessageDlg(kMsgAliquotaDestinoInvalida, mtWarning, {mbOK});
    if (edtDifaAliquotaUFDestino->CanFocus()) edtDifaAliquotaUFDestino->SetFocus();
    return;
  }
  Escreve(item, "DIFAL_PERCENTUAL_PARTILHA", rtl::Variant(p.Partilha));
  Escreve(item, "DIFAL_PERCENTUAL_POBREZA", rtl::Variant(p.Pobreza));
  if (p.Resultado == ResultadoPartilha::SemMercadoria) return;
  Escreve(item, "DIFAL_BASE_ICMS_DESTINO", rtl::Variant(p.BaseDestino));
  Escreve(item, "DIFAL_VALOR_ICMS_INICIO", rtl::Variant(p.ValorInicio));
  Escreve(item, "DIFAL_VALOR_ICMS_DESTINO", rtl::Variant(p.ValorDestino));
  Escreve(item, "DIFAL_VALOR_COMBATE_POBREZA", rtl::Variant(p.ValorPobreza));
  if (p.Resultado == ResultadoPartilha::SemAliquotaDestino) {
    MessageDlg(kMsgAliquotaDestinoFalta, mtWarning, {mbOK});
    if (edtDifaAliquotaUFDestino->CanFocus()) edtDifaAliquotaUFDestino->SetFocus();
  }
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit37Enter(TObject*) {
  aliq_icms_interno_old = NumItem("ALIQUOTA_ICMS_INTERNO");
}
void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit37Exit(TObject*) {
  aliq_icms_interno_new = NumItem("ALIQUOTA_ICMS_INTERNO");
  if (aliq_icms_interno_new == aliq_icms_interno_old) return;
  AtualizaDiferencialAliquota();
  RecalculaDiferencialAliquota();
}
void TF_Nota_Entrada_Detalhe_Item_Novo::Edt_AliquotaEstadoOrigemEnter(TObject*) {
  aliq_estado_origem_old = NumItem("ALIQUOTA_ESTADO_ORIGEM");
}
void TF_Nota_Entrada_Detalhe_Item_Novo::Edt_AliquotaEstadoOrigemExit(TObject*) {
  aliq_estado_origem_new = NumItem("ALIQUOTA_ESTADO_ORIGEM");
  if (aliq_estado_origem_new == aliq_estado_origem_old) return;
  AtualizaDiferencialAliquota();
  RecalculaDiferencialAliquota();
}
void TF_Nota_Entrada_Detalhe_Item_Novo::DBEditBASEDIFERENCIALExit(TObject*) {
  AtualizaDiferencialAliquota();
  RecalculaDiferencialAliquota();
}
void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit45Exit(TObject*) {
  Valor_Unitario();
  MarcaCreditoDifal();
}
void TF_Nota_Entrada_Detalhe_Item_Novo::CKLIBERABASEDIFClick(TObject*) {
  if (!ItemEditando()) return;
  if (!CKLIBERABASEDIF->Checked() && DBEditBASEDIFERENCIAL->CanFocus())
    CalculaDiferencialAliquotaItem();
  HabilitaEditPorCheck(DBEditBASEDIFERENCIAL, CKLIBERABASEDIF);
}
void TF_Nota_Entrada_Detalhe_Item_Novo::tbDifalShow(TObject*) {
  if (edtDifaBaseCalcUFTermino->CanFocus()) edtDifaBaseCalcUFTermino->SetFocus();
}
void TF_Nota_Entrada_Detalhe_Item_Novo::btnCalculoDifalClick(TObject* Sender) {
  CalculaDifalPartilha();
  edtDifaValorCombatePobrezaExit(Sender);
}
void TF_Nota_Entrada_Detalhe_Item_Novo::edtDifaValorCombatePobrezaExit(TObject*) {
  if (FornecedorPossuiLiminar(
          Banco(), static_cast<std::int64_t>(Num(Valor(Nota(), "CODIGO_FORNECEDOR")))) != 1 ||
      NumItem("VALOR_ICMS_DESTACADO_NFE") <= 0)
    return;
  TAtualizacoes a;
  a.atualiza_base_pis_cofins = true;
  a.atualiza_valor_pis = !Liberado(chkLiberadoPIS);
  a.atualiza_valor_cofins = !Liberado(chkLiberadoCOFINS);
  verifica_situacao(a);
}
