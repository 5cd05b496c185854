// The load billing detail: the freight of the load's orders and its payment.
#include "billing/detail/U_Faturamento_Detalhe_Romaneio.h"

#include <chrono>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <thread>

#include "billing/detail/ComponentesJanela.h"
#include "billing/detail/ArquivoPesagem.h"
#include "frame/routines/Consulta.h"
#include "billing/detail/RemessaArmazenagem.h"
#include "billing/detail/PagamentoFrete.h"
#include "billing/detail/RemessaFormacaoLote.h"
#include "billing/detail/U_Faturamento_Detalhe_RomaneioPagamentoFrete.h"
#include "billing/detail/U_FaturamentoRemessaFormacaoLote.h"
#include "billing/run/EdicaoRomaneio.h"
#include "billing/detail/FreteRomaneio.h"
#include "billing/detail/ItensRomaneio.h"
#include "billing/detail/TransporteRomaneio.h"
#include "billing/detail/U_ControlePallet.h"
#include "billing/detail/U_Faturamento_Detalhe_RomaneioValePedagio.h"
#include "billing/detail/U_Faturamento_Detalhe_Romaneio_Frete.h"
#include "billing/detail/U_Faturamento_Detalhe_Romaneio_Remessa.h"
#include "frame/DataModuleLibrary.h"
#include "frame/forms/U_Login_Confirmacao.h"
#include "frame/search/U_PesquisaGlobal.h"
#include "frame/search/U_PesquisaGlobal5.h"
#include "frame/routines/U_ZELTA.h"
#include "frame/routines/U_ZELTA_Controles.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Vcl.h"
#include "billing/detail/U_Faturamento_Detalhe_Romaneio_Componentes.h"

using namespace vcl;
using namespace montagem_detalhe_romaneio;

// ------------------------------------------------------------------ freight hooks and pallets

void TF_Faturamento_Detalhe_Romaneio::MontaFrete() {
  data::TDataSource* ds = Faturamento().FonteRomaneio();
  auto* esquerda = Cria<TPanel>(this, TBS_frete, "pnlValoresFrete");
  esquerda->SetAlign(alLeft);
  esquerda->SetWidth(356);
  esquerda->SetCaption("");
  gbTabelaFrete = Cria<TGroupBox>(this, esquerda, "gbTabelaFrete");
  gbTabelaFrete->SetCaption("Tabela Frete");
  gbTabelaFrete->SetBounds(8, 8, 340, 150);
  lblTabela = Rotulo(this, gbTabelaFrete, "lblTabela", "", 12, 22, 316);
  lblTipoFrota = Rotulo(this, gbTabelaFrete, "lblTipoFrota", "", 12, 46, 316);
  lblTipoValor = Rotulo(this, gbTabelaFrete, "lblTipoValor", "", 12, 70, 316);
  lblValorTabela = Rotulo(this, gbTabelaFrete, "lblValorTabela", "", 12, 94, 316);
  lblFatorKm = Rotulo(this, gbTabelaFrete, "lblFatorKm", "", 12, 94, 316);
  lblFatorKm->SetWordWrap(true);
  lblFatorKm->SetHeight(38);
  // The tariff band holding the trip's km: "Faixa: 400,00 Km  R$ 4,50 por Km".
  pnlFaixaKm = Cria<TPanel>(this, gbTabelaFrete, "pnlFaixaKm");
  pnlFaixaKm->SetBevelOuter(bvNone);
  pnlFaixaKm->SetCaption("");
  pnlFaixaKm->SetBounds(12, 118, 316, 20);
  Rotulo(this, pnlFaixaKm, "lblFaixa", "Faixa:", 0, 1, 44);
  lblDistanciaFaixa = Rotulo(this, pnlFaixaKm, "lblDistanciaFaixa", "", 44, 1, 76);
  lblDistanciaFaixa->SetAlignment(taRightJustify);
  Rotulo(this, pnlFaixaKm, "lblKm", "Km", 124, 1, 26);
  Rotulo(this, pnlFaixaKm, "lblRS", "R$", 156, 1, 24);
  lblValorKm = Rotulo(this, pnlFaixaKm, "lblValorKm", "", 180, 1, 70);
  lblValorKm->SetAlignment(taRightJustify);
  Rotulo(this, pnlFaixaKm, "lblPorKm", "por Km", 256, 1, 60);
  lblCapacidadeTabela = Rotulo(this, gbTabelaFrete, "lblCapacidadeTabela", "", 12, 142, 316);
  // A closed value with bonus: the value, the bonuses by km and by weight and their total.
  pnlBonus = Cria<TPanel>(this, gbTabelaFrete, "pnlBonus");
  pnlBonus->SetBevelOuter(bvNone);
  pnlBonus->SetCaption("");
  pnlBonus->SetBounds(12, 166, 316, 118);
  auto bonus = [this](const char* nome, const char* rotulo, int y) {
    Rotulo(this, pnlBonus, std::string("Lb") + nome, rotulo, 0, y, 140);
    TLabel* l = Rotulo(this, pnlBonus, nome, "", 150, y, 160);
    l->SetAlignment(taRightJustify);
    return l;
  };
  lblValorFechado = bonus("lblValorFechado", "Valor Fechado", 0);
  lblBonusKm = bonus("lblBonusKm", "Bônus KM", 22);
  lblBonusPeso = bonus("lblBonusPeso", "Bônus Peso", 44);
  lblTotalFreteTabela = bonus("lblTotalFreteTabela", "Total Frete", 66);
  lblPesoAcima = Rotulo(this, pnlBonus, "lblPesoAcima", "", 0, 90, 310);

  auto* valores = Cria<TGroupBox>(this, esquerda, "gbValoresFrete");
  gbValoresFrete = valores;
  valores->SetCaption("Fretes");
  valores->SetBounds(8, 166, 340, 470);
  int y = 24;
  auto texto = [&](const char* nome, const char* rotulo) {
    Rotulo(this, valores, std::string("Lb") + nome, rotulo, 12, y + 4, 150);
    TLabel* l = Rotulo(this, valores, nome, "", 170, y + 4, 150);
    l->SetAlignment(taRightJustify);
    y += 32;
    return l;
  };
  lblDistanciaKm = texto("lblDistanciaKm", "Distância Km");
  lblPesoLiquido = texto("lblPesoLiquido", "Peso Liquido Romaneio");
  lblPesoBruto = texto("lblPesoBruto", "Peso Bruto Romaneio");
  lblPesoBalancao = texto("lblPesoBalancao", "Peso Balanção");
  Rotulo(this, valores, "LbCapacidade", "Capacidade Veículo", 12, y + 4, 150);
  edtCapacidade = Cria<TEdit>(this, valores, "edtCapacidade");
  edtCapacidade->SetBounds(170, y, 150, 24);
  edtCapacidade->SetReadOnly(true);
  edtCapacidade->SetColor(clBtnFace);
  y += 32;
  auto edit = [&](const char* nome, const char* rotulo, const char* campo) {
    TLabel* r = Rotulo(this, valores, std::string("Lb") + (nome + 3), rotulo, 12, y + 4, 150);
    auto* e = CampoDB<TDBEdit>(this, valores, nome, ds, campo, 170, y, 150);
    y += 32;
    return std::make_pair(r, e);
  };
  std::tie(LbValorFrete, edtValorFrete) =
      edit("edtValorFrete", "Valor Frete", "VALOR_FRETE_TABELA");
  edtValorFrete->OnExit = [this](TObject* s) { edtValorFreteExit(s); };
  cbPagarEntrega =
      CampoDB<TDBCheckBox>(this, valores, "cbPagarEntrega", ds, "PAGAR_ENTREGA", 12, y, 200);
  cbPagarEntrega->SetCaption("Pagar Taxa No. Entregas");
  cbPagarEntrega->ValueChecked = "1";
  cbPagarEntrega->ValueUnchecked = "0";
  lblValorEntrega = Rotulo(this, valores, "lblValorEntrega", "", 220, y + 4, 100);
  lblValorEntrega->SetAlignment(taRightJustify);
  y += 32;
  edtValorDescarga = edit("edtValorDescarga", "Valor Descarga", "VALOR_DESCARGA").second;
  edtValorPedagio = edit("edtValorPedagio", "Valor Pedágio", "VALOR_PEDAGIO").second;
  edtValorSeguro = edit("edtValorSeguro", "Valor Seguro", "VALOR_SEGURO").second;
  TDBEdit* despesa =
      edit("edtDespesaAdicional", "Desp. Adicional", "DESPESA_ADICIONAL_FRETE").second;
  despesa->SetReadOnly(true);
  despesa->SetColor(clBtnFace);
  lblTotalFrete = texto("lblTotalFrete", "Total Frete");
  btnAlterarFrete = Cria<TButton>(this, valores, "btnAlterarFrete");
  btnAlterarFrete->SetCaption("&Alterar");
  btnAlterarFrete->SetBounds(170, y + 8, 150, 28);
  btnAlterarFrete->OnClick = [this](TObject* s) { b_AlterarFreteClick(s); };
  MontaFretePedidos();
}

void TF_Faturamento_Detalhe_Romaneio::MontaFreteUmaVez() {
  if (!gbTabelaFrete) MontaFrete();
}

void TF_Faturamento_Detalhe_Romaneio::MontaFretePedidos() {
  pgcFretePedidos = Cria<TPageControl>(this, TBS_frete, "pgcFretePedidos");
  pgcFretePedidos->SetAlign(alClient);
  auto pagina = [this](const char* nome) {
    auto* t = Cria<TTabSheet>(this, pgcFretePedidos, nome);
    t->SetPageControl(pgcFretePedidos);
    t->SetCaption("Fretes por Pedido");
    return t;
  };
  tbsFreteAutomatico = pagina("tbsFreteAutomatico");
  tbsFreteManual = pagina("tbsFreteManual");
  auto grade = [this](TTabSheet* pagina, const char* nome, data::TDataSource* fonte,
                      TcxGridDBTableView*& view) {
    auto* g = Cria<TcxGrid>(this, pagina, nome);
    g->SetAlign(alClient);
    view = new TcxGridDBTableView(this);
    view->SetName(std::string(nome) + "View");
    g->SetActiveView(view);
    view->SetDataSource(fonte);
    return g;
  };
  auto coluna = [](TcxGridDBTableView* v, const std::string& prefixo, const char* campo,
                   const char* titulo, int largura, bool edita = false) {
    TcxGridDBColumn* c = v->CreateColumn();
    c->SetName(prefixo + campo);
    c->FieldName = campo;
    c->Caption = titulo;
    c->Width = largura;
    c->Editing = edita;
    return c;
  };
  grdFretePedidoAutomatico = grade(tbsFreteAutomatico, "grdFretePedidoAutomatico",
                                   DS_FretePedidoAutomatico, grdFretePedidoAutomaticoView);
  TcxGridDBTableView* a = grdFretePedidoAutomaticoView;
  // Each grid is laid out once, with all its columns.
  a->BeginUpdate();
  coluna(a, "colAuto", "NUMERO_PEDIDO", "Pedido", 70);
  coluna(a, "colAuto", "NOME_CLIENTE", "Cliente", 220);
  coluna(a, "colAuto", "CIDADE", "Cidade", 120);
  coluna(a, "colAuto", "UF", "UF", 30);
  coluna(a, "colAuto", "PESO_BRUTO", "Peso Bruto", 90)->Alignment = taRightJustify;
  colAutoFreteCliente = coluna(a, "colAuto", "VALOR_FRETE", "Frete à Receber Cliente", 140, true);
  colAutoFretePagar = coluna(a, "colAuto", "VALOR_FRETE_PAGAR", "Frete à Pagar Transp.", 140);
  colAutoRateio = coluna(a, "colAuto", "RATEIO_FRETE", "Rateio Frete", 80, true);
  colAutoRateio->CheckBox = true;
  for (TcxGridDBColumn* c : {colAutoFreteCliente, colAutoFretePagar}) c->Alignment = taRightJustify;
  a->AddFooterSummary(colAutoFretePagar, skSum, ",0.00");
  a->EndUpdate();

  grdPedidoFrete = grade(tbsFreteManual, "grdPedidoFrete", DS_PedidoFrete, grdPedidoFreteView);
  // The orders' rows are written apart from the load: entering the grid saves the load first,
  // leaving it writes the row the clerk typed in (a click on the window's "Sair" would lose it).
  grdPedidoFrete->OnEnter = [this](TObject*) {
    if (Romaneio().Editing()) {
      Grava();
      EditaRomaneio();
    }
  };
  grdPedidoFrete->OnExit = [this](TObject*) {
    if (!Q_PedidoFrete->Active()) return;
    if (Q_PedidoFrete->Editing()) Q_PedidoFrete->Post();
    ReabreFrete(Q_PedidoFrete);
  };
  TcxGridDBTableView* m = grdPedidoFreteView;
  m->BeginUpdate();
  coluna(m, "col", "NUMERO_PEDIDO", "Pedido", 70);
  coluna(m, "col", "NOME_CLIENTE", "Cliente", 200);
  coluna(m, "col", "UF", "UF", 30);
  coluna(m, "col", "PESO_BRUTO", "Peso Bruto", 90)->Alignment = taRightJustify;
  colFreteCliente = coluna(m, "col", "VALOR_FRETE", "Frete à Receber Cliente", 140, true);
  colFretePagar = coluna(m, "col", "VALOR_FRETE_PAGAR", "Frete à Pagar Transp.", 140);
  colRateio = coluna(m, "col", "RATEIO_FRETE", "Rateio Frete", 80, true);
  colRateio->CheckBox = true;
  coluna(m, "col", "DESPESA_ADICIONAL", "Despesa Adicional", 110, true)->Alignment = taRightJustify;
  m->EndUpdate();
  coluna(m, "col", "FRETE_PEDIDO", "Frete Pedido", 100)->Alignment = taRightJustify;
  colBaseRetencao = coluna(m, "col", "FRETE_BASE_ICMS_RETENCAO", "Base Retenção ICMS", 120, true);
  colAliquotaRetencao =
      coluna(m, "col", "FRETE_ALIQUOTA_ICMS_RETENCAO", "Alíquota Retenção", 110, true);
  colValorRetencao = coluna(m, "col", "FRETE_VALOR_ICMS_RETENCAO", "Valor ICMS Retido", 110);
  colCfopRetencao = coluna(m, "col", "FRETE_CFOP_RETENCAO", "Nat. Operação", 90, true);
  for (TcxGridDBColumn* c :
       {colFreteCliente, colFretePagar, colBaseRetencao, colAliquotaRetencao, colValorRetencao})
    c->Alignment = taRightJustify;
  m->AddFooterSummary(colFretePagar, skSum, "#,###,###,##0.00");
}

bool TF_Faturamento_Detalhe_Romaneio::DireitoFrete() const {
  return Q_Funcionario->Active() && !Q_Funcionario->IsEmpty() &&
         Numero(Q_Funcionario->FieldByName("PERMITE_FECHAMENTO_FRETE_VENDA")) == 1;
}

void TF_Faturamento_Detalhe_Romaneio::HabilitaBotoesFrete() {
  MontaFreteUmaVez();
  const std::string modo = Parametro("CALCULA_FRETE_AUTOMATICO");
  const int calcula = modo == "1" ? 1 : modo == "0" ? 0 : -1;
  data::TField* modalidade = Campo("CODIGO_MODALIDADE_FRETE");
  const bool modalidadeZero = !modalidade->IsNull() && Numero(modalidade) == 0;
  const bool aberto = FreteAberto();
  const TEstadoFrete e = EstadoBotoesFrete(calcula, modalidadeZero, DireitoFrete(), aberto);
  if (e.Calcular) b_CalcularFrete->SetEnabled(*e.Calcular);
  if (e.Fechar) {
    b_FecharFrete->SetEnabled(*e.Fechar);
    if (*e.Fechar && Parametro("VALIDAR_FRETE_PREV_REALIZADO") == "0")
      b_FecharFrete->SetVisible(true);
  }
  if (e.LegendaFechar) b_FecharFrete->SetCaption(*e.LegendaFechar);
  if (e.Alterar) {
    TBS_frete->SetEnabled(*e.Alterar);
    btnAlterarFrete->SetEnabled(*e.Alterar);
  }
  if (e.PainelTransporte) Panel1->SetEnabled(*e.PainelTransporte);
  if (!Faturamento().Frete() || calcula != 1) return;
  // Writable clears a lock, editable leaves it: a column locked by a closed freight stays
  // locked after reopening.
  if (e.Celulas == TCelulasFrete::Gravaveis) celulasSomenteLeitura_ = false;
  if (e.Celulas == TCelulasFrete::SomenteLeitura) celulasSomenteLeitura_ = true;
  if (modalidadeZero && DireitoFrete() && aberto) {
    for (data::TQuery* q : {Qr_TipoTabelaFrete, Q_Distancia_km, Q_TabelaPreco}) ReabreFrete(q);
    MostraTabelaPreco();
  }
  const int codigo = static_cast<int>(Numero(modalidade));
  rateioGravavel_ = !modalidade->IsNull() && (codigo == 0 || codigo == 3) &&
                    Q_FretePedidoAutomatico->Active() &&
                    Q_FretePedidoAutomatico->RecordCount() == 1;
  CelulasFreteAutomatico();
}

void TF_Faturamento_Detalhe_Romaneio::CelulasFreteAutomatico() {
  MontaFreteUmaVez();
  data::TQuery& q = *Q_FretePedidoAutomatico;
  const bool habilita =
      q.Active() && !q.IsEmpty() && Numero(q.FieldByName("HABILITA_FRETE_CLIENTE")) != 0;
  colAutoFreteCliente->Editing = habilita && FreteAberto() && !celulasSomenteLeitura_;
  colAutoRateio->Editing = rateioGravavel_ || !celulasSomenteLeitura_;
}

void TF_Faturamento_Detalhe_Romaneio::b_FecharFreteClick(TObject*) {
  if (Numero(Campo("SEQUENCIAL_TRANSPORTADORA")) == 0)
    Para({tmAviso, "", "Atenção! É necessário informar a Transportadora. Por favor verifique."});
  if (Numero(Campo("CODIGO_VEICULO")) == 0)
    Para({tmAviso, "", "Atenção! É necessário informar o Veículo. Por favor verifique."});
  const bool aberto = Campo("DATA_FECHAMENTO_FRETE")->IsNull();
  if (!Confirma(aberto ? "Deseja fechar o cálculo do frete ?"
                       : "Deseja desfazer o fechamento do cálculo do frete ?"))
    return;
  // This window puts the load row in edit on demand, as every other write of it does.
  EditaRomaneio();
  if (aberto) {
    Campo("DATA_FECHAMENTO_FRETE")->SetAsDateTime(DataServidor());
    Campo("USUARIO_FECHAMENTO_FRETE")->SetAsString(UsuarioAtual());
  } else {
    Campo("DATA_FECHAMENTO_FRETE")->Clear();
    Campo("USUARIO_FECHAMENTO_FRETE")->Clear();
  }
  Grava();
  EditaRomaneio();
  HabilitaBotoesFrete();
}

bool TF_Faturamento_Detalhe_Romaneio::FreteAberto() const {
  return Campo("DATA_FECHAMENTO_FRETE")->IsNull();
}

void TF_Faturamento_Detalhe_Romaneio::ReabreFrete(data::TQuery* q) {
  q->Close();
  q->ParamByName("SEQUENCIAL_ROMANEIO")->SetAsInteger(Romaneio_());
  q->Open();
}

namespace {

std::string TextoExibido(data::TQuery* q, const char* campo) {
  if (!q->Active() || q->IsEmpty()) return "";
  return q->FieldByName(campo)->DisplayText();
}

}  // namespace

void TF_Faturamento_Detalhe_Romaneio::MostraTabelaPreco() {
  MontaFreteUmaVez();
  data::TQuery* t = Q_TabelaPreco;
  const bool tem = t->Active() && !t->IsEmpty();
  auto texto = [t, tem](const char* campo) {
    return tem ? TextoDe(t->FieldByName(campo)) : std::string();
  };
  const std::string tipo = texto("TIPO_VALOR");
  lblTabela->SetCaption(tem ? texto("TABELA") : "Sem tabela de frete");
  lblTipoFrota->SetCaption(tem ? "Tipo Frota: " + texto("TIPO_FROTA") : "");
  lblTipoValor->SetCaption(tem ? "Tipo: " + texto("DESCRICAO_TIPO_VALOR") : "");
  lblValorTabela->SetCaption(tem ? "Valor: " + TextoExibido(t, "VALOR") : "");
  lblCapacidadeTabela->SetCaption(tem ? "Capacidade: " + TextoExibido(t, "CAPACIDADE") : "");
  // A km-band table has no single value: the band's factor tells how it takes the weight.
  const bool porKm = tem && tipo == "M";
  lblFatorKm->SetCaption(porKm ? RotuloFatorKm(TextoExibido(t, "FATOR"), texto("TIPO")) : "");
  const bool comBonus = tem && tipo == "FB";
  lblFatorKm->SetVisible(porKm);
  lblValorTabela->SetVisible(tem && !porKm && !comBonus);
  lblTipoValor->SetVisible(!comBonus);
  pnlFaixaKm->SetVisible(tem && tipo == "V");
  lblDistanciaFaixa->SetCaption(TextoExibido(t, "DISTANCIA_KM_VIAGEM"));
  lblValorKm->SetCaption(TextoExibido(t, "VALOR_KM"));
  pnlBonus->SetVisible(comBonus);
  lblValorFechado->SetCaption(TextoExibido(t, "VALOR"));
  lblBonusKm->SetCaption(TextoExibido(t, "BONUS_KM"));
  lblBonusPeso->SetCaption(TextoExibido(t, "BONUS_PESO"));
  lblTotalFreteTabela->SetCaption(TextoExibido(t, "VALOR_TOTAL_FRETE"));
  lblPesoAcima->SetCaption(comBonus ? RotuloPesoAcima(Numero(t->FieldByName("PESO_MAXIMO"))) : "");
  // The shown lines one under the other; the values below the table follow its height.
  int y = 22;
  for (TControl* c :
       std::initializer_list<TControl*>{lblTabela, lblTipoFrota, lblTipoValor, lblValorTabela,
                                        lblFatorKm, pnlFaixaKm, lblCapacidadeTabela, pnlBonus}) {
    if (!c->Visible()) continue;
    c->SetTop(y);
    y += c == pnlBonus ? pnlBonus->Height() : c == lblFatorKm ? 40 : 24;
  }
  gbTabelaFrete->SetHeight(y + 6);
  gbValoresFrete->SetTop(gbTabelaFrete->Top() + gbTabelaFrete->Height() + 8);
}

double TF_Faturamento_Detalhe_Romaneio::PesoBrutoRomaneio() const {
  data::TQuery* q = Q_PedidoFrete;
  return q->Active() && !q->IsEmpty() ? Numero(q->FieldByName("PESO_BRUTO_TOTAL")) : 0;
}

void TF_Faturamento_Detalhe_Romaneio::MostraValoresFrete() {
  MontaFreteUmaVez();
  lblDistanciaKm->SetCaption(TextoExibido(Q_Distancia_km, "DISTANCIA_KM"));
  lblPesoBruto->SetCaption(rtl::FormatFloat(",0.00", PesoBrutoRomaneio()));
  const rtl::Variant liquido = ValorConsulta(
      "SELECT SUM(NVL(I.QUANTIDADE_PESO, 0)) FROM ZELTA_VEN.ITEM_PEDIDO I\n"
      "  JOIN ZELTA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = I.SEQUENCIAL_PEDIDO\n"
      " WHERE P.SEQUENCIAL_ROMANEIO = :ROMANEIO",
      {{"ROMANEIO", rtl::Variant(static_cast<long long>(Romaneio_()))}});
  lblPesoLiquido->SetCaption(rtl::FormatFloat(",0.00", liquido.IsNull() ? 0 : liquido.AsFloat()));
  const rtl::Variant balancao =
      Campo("ID_PESAGEM")->IsNull()
          ? rtl::Variant()
          : ValorConsulta("SELECT PESO_LIQUIDO FROM ZELTA_PEC.PESAGEM WHERE ID_PESAGEM = :P",
                          {{"P", Campo("ID_PESAGEM")->Value()}});
  lblPesoBalancao->SetCaption(
      rtl::FormatFloat(",0.00", balancao.IsNull() ? 0 : balancao.AsFloat()));
  edtCapacidade->SetText(rtl::FormatFloat(",0.000", Numero(Campo("CAPACIDADE_CARGA"))));
  lblTotalFrete->SetCaption(TextoExibido(Q_ValorFrete, "VALOR_FRETE"));
  data::TQuery* v = Q_ValoresTelaAutomatico;
  lblValorEntrega->SetCaption(
      v->Active() && !v->IsEmpty()
          ? rtl::FormatFloat(",0.00", Numero(v->FieldByName("VALOR_ENTREGA")))
          : "");
}

void TF_Faturamento_Detalhe_Romaneio::AtribuiRomaneio(const char* campo, const rtl::Variant& v) {
  data::TField* f = Campo(campo);
  if (f->Value() == v) return;
  // An empty amount and zero mean the same: a load only looked at is left unchanged.
  if ((f->IsNull() || f->AsFloat() == 0) && (v.IsNull() || v.AsFloat() == 0)) return;
  EditaRomaneio();
  f->SetValue(v);
}

void TF_Faturamento_Detalhe_Romaneio::TotalFreteDosPedidos(data::TDataSet& ds, const char* total) {
  FormataFretePedidos(ds);
  if (!MainTable || !FreteAberto() || ds.IsEmpty()) return;
  AtribuiRomaneio("VALOR_FRETE", rtl::Variant(Numero(ds.FieldByName(total))));
}

void TF_Faturamento_Detalhe_Romaneio::AbreModoFrete() {
  MontaFreteUmaVez();
  ReabreFrete(Q_PedidoFrete);
  TBS_frete->SetTabVisible(true);
  for (data::TQuery* q : {Qr_TipoTabelaFrete, Q_Distancia_km, Q_TabelaPreco, Q_ValorFrete})
    ReabreFrete(q);
  const bool automatico = AutomaticoFrete();
  for (TDBEdit* e : {edtValorFrete, edtValorDescarga, edtValorPedagio, edtValorSeguro}) {
    e->SetReadOnly(automatico);
    e->SetColor(automatico ? clBtnFace : clWindow);
  }
  btnAlterarFrete->SetVisible(automatico);
  tbsFreteAutomatico->SetTabVisible(automatico);
  tbsFreteManual->SetTabVisible(!automatico);
  b_CalcularFrete->SetVisible(automatico);
  b_FecharFrete->SetVisible(Parametro("VALIDAR_FRETE_PREV_REALIZADO") != "1");
  pgcFretePedidos->SetActivePage(automatico ? tbsFreteAutomatico : tbsFreteManual);
  ExibeSetorEntrega(automatico);
  vReterICMSFrete = false;
  if (automatico) {
    ReabreFrete(Q_FretePedidoAutomatico);
    AtualizaValoresTela();
    HabilitaBotoesFrete();
    AtualizaFretePedidos();
  } else {
    if (Parametro("CALCULA_FRETE_AUTOMATICO") == "0" && !Q_PedidoFrete->IsEmpty())
      vReterICMSFrete = Numero(Q_PedidoFrete->FieldByName("POSSUI_PEDIDO_INTERESTADUAL")) >= 1 &&
                        Parametro("RETENCAO_ICMS_FRETE") == "1" &&
                        TextoDe(Q_PedidoFrete->FieldByName("FRETE")) == "E";
    for (TcxGridDBColumn* c :
         {colBaseRetencao, colAliquotaRetencao, colValorRetencao, colCfopRetencao})
      c->SetVisible(vReterICMSFrete);
    AtualizaFretePedidos();
    HabilitaBotoesFrete();
    // Only modalities 0 and 3 let the clerk type the freight value.
    const std::string modalidade = TextoDe(Campo("CODIGO_MODALIDADE_FRETE"));
    const char primeiro = modalidade.empty() ? ' ' : modalidade[0];
    if (std::string("1249").find(primeiro) != std::string::npos) {
      edtValorFrete->SetEnabled(false);
      edtValorFrete->SetColor(clMenu);
    } else if (primeiro == '0' || primeiro == '3') {
      edtValorFrete->SetEnabled(true);
      edtValorFrete->SetColor(clWindow);
    }
  }
  MostraTabelaPreco();
  MostraValoresFrete();
}

void TF_Faturamento_Detalhe_Romaneio::AtualizaValoresTela() {
  vPermiteAlterarPedagio = vPermiteAlterarSeguro = false;
  vPermiteAlterarDescarga = vPermiteAlterarDespAdic = false;
  // This window puts the load row in edit when it writes, so the proposal runs whenever the
  // automatic grid is open.
  if (!Q_Parametros->Active() || !MainTable || !Q_FretePedidoAutomatico->Active() ||
      Parametro("CALCULA_FRETE_AUTOMATICO") != "1")
    return;
  MontaFreteUmaVez();
  data::TQuery& v = *Q_ValoresTelaAutomatico;
  auto chave = [this](const char* campo) {
    return Campo(campo)->IsNull() ? -1.0 : Numero(Campo(campo));
  };
  v.Close();
  v.ParamByName("CODIGO_EMPRESA")->SetAsFloat(chave("CODIGO_EMPRESA"));
  v.ParamByName("SEQUENCIAL_TRANSPORTADORA")->SetAsFloat(chave("SEQUENCIAL_TRANSPORTADORA"));
  v.ParamByName("ID_SETOR_ENTREGA")->SetAsFloat(chave("ID_SETOR_ENTREGA"));
  v.ParamByName("CODIGO_VEICULO")->SetAsFloat(chave("CODIGO_VEICULO"));
  v.ParamByName("PAGAR_ENTREGA")->SetAsInteger(TextoDe(Campo("PAGAR_ENTREGA")) == "1" ? 1 : 0);
  data::TQuery& a = *Q_FretePedidoAutomatico;
  v.ParamByName("QUANTIDADE_PEDIDO")
      ->SetAsInteger(a.IsEmpty() ? 0
                                 : static_cast<int>(Numero(a.FieldByName("QUANTIDADE_PEDIDO"))));
  v.Open();
  ReabreFrete(Qr_TipoTabelaFrete);
  MostraValoresFrete();
  if (v.IsEmpty()) return;
  auto um = [&v](const char* campo) { return Numero(v.FieldByName(campo)) == 1; };
  vPermiteAlterarPedagio = um("UTILIZA_DESPESAS_PEDAGIO") && um("PERMITE_ALTERAR_PEDAGIO");
  vPermiteAlterarSeguro = um("UTILIZA_DESPESAS_SEGURO") && um("PERMITE_ALTERAR_SEGURO");
  vPermiteAlterarDescarga = um("UTILIZA_DESPESAS_DESCARGA") && um("PERMITE_ALTERAR_DESCARGA");
  vPermiteAlterarDespAdic = um("UTILIZA_DESPESAS_ADICIONAIS") && um("PERMITE_ALTERAR_DESP_ADICIO");
  LbValorFrete->SetCaption(TextoDe(v.FieldByName("LABEL_FRETE")));
  // A closed freight or values set by hand under a justification are not proposed again.
  if (!FreteAberto() || !TextoDe(Campo("JUSTIFICATIVA_ALTERACAO_FRETE")).empty()) return;
  const bool porKm = Qr_TipoTabelaFrete->Active() && !Qr_TipoTabelaFrete->IsEmpty() &&
                     Numero(Qr_TipoTabelaFrete->FieldByName("TIPO_CALCULO_TABELA_FRETE")) == 1;
  AtribuiRomaneio("VALOR_FRETE_TABELA",
                  porKm ? Qr_TipoTabelaFrete->FieldByName("VALOR_FRETE_ROMANEIO_FAIXA_KM")->Value()
                        : v.FieldByName("VALOR_FRETE")->Value());
  AtribuiRomaneio("VALOR_PEDAGIO", v.FieldByName("VALOR_PEDAGIO")->Value());
  AtribuiRomaneio("VALOR_SEGURO", v.FieldByName("VALOR_SEGURO")->Value());
  AtribuiRomaneio("DESPESA_ADICIONAL_FRETE", v.FieldByName("VALOR_DESPESAS_ADICIONAIS")->Value());
  AtribuiRomaneio("VALOR_DESCARGA", rtl::Variant(ValorDescargaFrete(
                                        Numero(v.FieldByName("VALOR_DESCARGA_TONELADA")),
                                        Numero(Campo("CAPACIDADE_CARGA")), PesoBrutoRomaneio(),
                                        um("DESCONSIDERAR_CAPACIDADE"))));
}

void TF_Faturamento_Detalhe_Romaneio::AtualizaFretePedidos() {
  MontaFreteUmaVez();
  if (!Q_Parametros->Active()) return;
  data::TField* modalidade = Campo("CODIGO_MODALIDADE_FRETE");
  const bool modalidadeZero = !modalidade->IsNull() && Numero(modalidade) == 0;
  if (Parametro("CALCULA_FRETE_AUTOMATICO") != "0") {
    ReabreFrete(Q_FretePedidoAutomatico);
    data::TQuery& a = *Q_FretePedidoAutomatico;
    colAutoFretePagar->SetVisible(modalidadeZero);
    colAutoRateio->SetVisible(modalidadeZero);
    colAutoFreteCliente->SetVisible(!a.IsEmpty() &&
                                    Numero(a.FieldByName("COBRAR_FRETE_VENDA")) > 0);
    CelulasFreteAutomatico();
    return;
  }
  ReabreFrete(Qr_TipoTabelaFrete);
  data::TField* tabela = Campo("VALOR_FRETE_TABELA");
  const bool porKm = !Qr_TipoTabelaFrete->IsEmpty() &&
                     Numero(Qr_TipoTabelaFrete->FieldByName("TIPO_CALCULO_TABELA_FRETE")) == 1;
  if (tabela->IsNull()) {
    if (!porKm) {
      AtribuiRomaneio("VALOR_FRETE", rtl::Variant(0.0));
    } else if (Romaneio().Editing()) {
      tabela->SetValue(Qr_TipoTabelaFrete->FieldByName("VALOR_FRETE_ROMANEIO_FAIXA_KM")->Value());
      Grava();
      EditaRomaneio();
    }
  } else if (Numero(tabela) <= 0 || Numero(Campo("CODIGO_VEICULO")) == 0) {
    AtribuiRomaneio("VALOR_FRETE", rtl::Variant(0.0));
    ReabreFrete(Q_PedidoFrete);
  } else {
    if (Romaneio().Editing()) {
      Grava();
      EditaRomaneio();
    }
    if (Q_PedidoFrete->Editing()) Q_PedidoFrete->Post();
    try {
      ExecutaComando(
          "BEGIN ZELTA_VEN.PKG_ROMANEIO.CALCULAR_FRETE_MANUAL(:SEQUENCIAL_ROMANEIO); END;",
          {{"SEQUENCIAL_ROMANEIO", rtl::Variant(static_cast<long long>(Romaneio_()))}});
    } catch (...) {
      ReabreFrete(Q_PedidoFrete);
      throw;
    }
    ReabreFrete(Q_PedidoFrete);
  }
  data::TQuery& m = *Q_PedidoFrete;
  colFretePagar->SetVisible(modalidadeZero);
  colRateio->SetVisible(modalidadeZero);
  colFreteCliente->SetVisible(m.Active() && !m.IsEmpty() &&
                              Numero(m.FieldByName("COBRAR_FRETE_VENDA")) > 0);
  ReabreFrete(Q_ValorFrete);
  MostraValoresFrete();
}

void TF_Faturamento_Detalhe_Romaneio::validarFreteContainer(bool recalcularTotal) {
  MontaFreteUmaVez();
  data::TQuery q(&Database1());
  PreparaFreteContainer(q);
  q.ParamByName("SEQUENCIAL_ROMANEIO")->SetAsInteger(Romaneio_());
  q.Open();
  if (Numero(q.FieldByName("QUANTIDADE")) == 0) return;
  const double container = Numero(q.FieldByName("VALOR_FRETE"));
  data::TField* frete = Campo("VALOR_FRETE");
  const double carga = Numero(frete);
  if (carga == container) return;
  const std::string formato =
      frete->DisplayFormat().empty() ? "##,##0.0000" : frete->DisplayFormat();
  const std::string pergunta =
      "O Valor do Frete informado no Container(" + rtl::FormatFloat(formato, container) +
      ") está diferente do valor informado no Fechamento dessa tela(" +
      rtl::FormatFloat(formato, carga) + ").\rDeseja usar o valor informado no Container?";
  if (Application->MessageBox(pergunta, ".:: Atenção ::.", MB_YESNO | MB_ICONWARNING) != IDYES)
    return;
  EditaRomaneio();
  frete->SetAsFloat(container);
  if (recalcularTotal) AtualizaFretePedidos();
}

void TF_Faturamento_Detalhe_Romaneio::b_CalcularFreteClick(TObject*) {
  if (!Confirma("Deseja calcular o frete ?")) return;
  if (Romaneio().Editing()) {
    Grava();
    EditaRomaneio();
  }
  ReabreFrete(Q_VerificaTipoTabelaFrete);
  if (!Q_VerificaTipoTabelaFrete->IsEmpty() &&
      TextoDe(Q_VerificaTipoTabelaFrete->FieldByName("TIPO_VALOR")) == "K")
    Para({tmErro, "",
          "ATENÇÃO: Tabela Preço Frete configurada como \"Faixa Kg\". O Frete poderá ser "
          "calculado somente no programa de Fechamento Frete Venda."});
  if (!FreteAberto())
    Para({tmErro, "",
          "ATENÇÃO: Este romaneio já foi fechado e não poderá ser recalculado. Para realizar "
          "esta operação deverá ser desfeito o fechamento do mesmo !"});
  if (Numero(Campo("VALOR_FRETE_TABELA")) == 0)
    Para({tmErro, "",
          "ATENÇÃO: Para calcular o frete é necessário informar o " + LbValorFrete->Caption() +
              ", existente no quadro \"Fretes\" !"});
  validarFreteContainer(false);
  if (Q_FretePedidoAutomatico->Editing()) Q_FretePedidoAutomatico->Post();
  ExecutaComando(
      "BEGIN ZELTA_VEN.PKG_ROMANEIO.CALCULAR_FRETE_AUTOMATICO(:SEQUENCIAL_ROMANEIO); END;",
      {{"SEQUENCIAL_ROMANEIO", rtl::Variant(static_cast<long long>(Romaneio_()))}});
  for (data::TQuery* q :
       {Q_FretePedidoAutomatico, Qr_TipoTabelaFrete, Q_Distancia_km, Q_ValorFrete})
    ReabreFrete(q);
  MostraValoresFrete();
  MostraMensagemEmDialogo({tmInformacao, "", "Frete Calculado !"});
  ReabreFrete(Q_TabelaPreco);
  MostraTabelaPreco();
}

void TF_Faturamento_Detalhe_Romaneio::b_AlterarFreteClick(TObject*) {
  MontaFreteUmaVez();
  IFaturamentoDoDetalhe& fat = Faturamento();
  if (Romaneio().Editing()) {
    Grava();
    EditaRomaneio();
  }
  Application->CreateForm(F_Login_Confirmacao);
  TF_Login_Confirmacao* login = F_Login_Confirmacao;
  AoSair libera{[login] {
    if (F_Login_Confirmacao == login) F_Login_Confirmacao = nullptr;
    login->Free();
  }};
  login->ShowModal();
  if (!login->conectou) return;
  const rtl::Variant permite = ValorConsulta(
      "SELECT PERMITE_FECHAMENTO_FRETE_VENDA FROM ZELTA_RH.FUNCIONARIO WHERE USERNAME = :USUARIO",
      {{"USUARIO", rtl::Variant(login->current_user)}});
  if (permite.IsNull() || permite.AsFloat() == 0)
    Para({tmErro, "", "Usuário sem permissão para alterar o frete !"});
  fat.DefineGravandoFreteRomaneio(true);
  auto* dialogo =
      Create<TF_Faturamento_Detalhe_Romaneio_Frete>(this, Faturamento().FonteRomaneio());
  AoSair fim{[&] {
    fat.DefineGravandoFreteRomaneio(false);
    dialogo->Free();
    EditaRomaneio();
  }};
  data::TQuery* v = Q_ValoresTelaAutomatico;
  if (v->Active() && !v->IsEmpty())
    dialogo->LbValorFrete->SetCaption(TextoDe(v->FieldByName("LABEL_FRETE")));
  dialogo->Permite(vPermiteAlterarDescarga, vPermiteAlterarPedagio, vPermiteAlterarSeguro,
                   vPermiteAlterarDespAdic);
  dialogo->GravaRomaneio = [this] { Grava(); };
  dialogo->SaidaValorFrete = [this] { validarFreteContainer(false); };
  dialogo->AlteraRegistro(Romaneio());
}

void TF_Faturamento_Detalhe_Romaneio::edtValorFreteExit(TObject*) {
  MontaFreteUmaVez();
  IFaturamentoDoDetalhe& fat = Faturamento();
  fat.DefineGravaRomaneio(false);
  if (!fat.Frete()) return;
  if (Parametro("CALCULA_FRETE_AUTOMATICO") == "0") {
    if (Numero(Campo("CODIGO_VEICULO")) == 0)
      Para({tmAviso, "", "ATENÇÃO! É necessário informar o veículo."});
    validarFreteContainer(false);
    AtualizaFretePedidos();
    if (vReterICMSFrete) RecalculaRetencaoICMSFrete();
  }
  ReabreFrete(Q_ValorFrete);
  MostraValoresFrete();
}

void TF_Faturamento_Detalhe_Romaneio::RecalculaRetencaoICMSFrete() {
  MontaFreteUmaVez();
  data::TQuery& q = *Q_PedidoFrete;
  const double aliquotaPadrao = rtl::StrToFloatDef(Parametro("RETENCAO_ICMS_FRETE_ALIQUOTA"), 0);
  const double cfopPadrao = rtl::StrToFloatDef(Parametro("RETENCAO_ICMS_FRETE_CFOP"), 0);
  for (q.First(); !q.Eof(); q.Next()) {
    if (Numero(q.FieldByName("PEDIDO_INTERESTADUAL")) != 1) continue;
    cPedidoFrete.FSeqPedido = Numero(q.FieldByName("SEQUENCIAL_PEDIDO"));
    cPedidoFrete.FBase = Numero(q.FieldByName("FRETE_PEDIDO"));
    const double aliquota = Numero(q.FieldByName("FRETE_ALIQUOTA_ICMS_RETENCAO"));
    cPedidoFrete.FAliquota = aliquota > 0 ? aliquota : aliquotaPadrao;
    const double cfop = Numero(q.FieldByName("FRETE_CFOP_RETENCAO"));
    cPedidoFrete.FCFOP = cfop > 0 ? cfop : cfopPadrao;
    cPedidoFrete.CalcularManualRetencaoICMSFrete(true, &Database1());
  }
  ReabreFrete(Q_PedidoFrete);
}

void TF_Faturamento_Detalhe_Romaneio::Q_PedidoFreteAfterPost(data::TDataSet& ds) {
  MontaFreteUmaVez();
  Q_PedidoFrete->ApplyUpdates();
  Q_PedidoFrete->CommitUpdates();
  const rtl::Variant rateio = ds.FieldByName("RATEIO_FRETE")->Value();
  const double despesaTotal = Numero(ds.FieldByName("DESPESA_ADICIONAL_TOTAL"));
  ReabreFrete(Q_PedidoFrete);
  // This window edits the load row on demand: the totals follow whatever its state.
  if (Romaneio().Editing()) {
    Grava();
    EditaRomaneio();
  }
  const double novoTotal = Q_PedidoFrete->IsEmpty()
                               ? despesaTotal
                               : Numero(Q_PedidoFrete->FieldByName("DESPESA_ADICIONAL_TOTAL"));
  if (novoTotal != Numero(Campo("DESPESA_ADICIONAL_PEDIDO"))) {
    AtribuiRomaneio("DESPESA_ADICIONAL_PEDIDO", rtl::Variant(novoTotal));
    AtribuiRomaneio("DESPESA_ADICIONAL_FRETE", rtl::Variant(novoTotal));
    AtualizaFretePedidos();
  } else if (rateio != oldRateioFreteManual) {
    AtualizaFretePedidos();
  }
  ReabreFrete(Q_PedidoFrete);
}

void TF_Faturamento_Detalhe_Romaneio::pgc_dados_geraisChange(TObject*) {
  if (!TBS_frete->TabVisible() || !Faturamento().Frete()) return;
  // Written through the window's save, so that the row's values read back are the stored ones.
  if (Romaneio().Editing()) {
    Grava();
    EditaRomaneio();
  }
  AtualizaValoresTela();
  HabilitaBotoesFrete();
  for (data::TQuery* q : {Qr_TipoTabelaFrete, Q_Distancia_km, Q_TabelaPreco}) ReabreFrete(q);
  MostraTabelaPreco();
  MostraValoresFrete();
}

// ------------------------------------------------------------------ freight payment

void TF_Faturamento_Detalhe_Romaneio::MontaPagamentoFrete() {
  auto* botoes = Cria<TPanel>(this, tbsPagamentoFrete, "pnlPagamentoFrete");
  botoes->SetBevelOuter(bvNone);
  botoes->SetAlign(alRight);
  botoes->SetWidth(104);
  auto botao = [&](const char* nome, const char* texto, int y) {
    auto* b = Cria<TButton>(this, botoes, nome);
    b->SetCaption(texto);
    b->SetBounds(6, y, 92, 28);
    return b;
  };
  B_AddPagFrete = botao("B_AddPagFrete", "Incluir", 8);
  B_ModPagFrete = botao("B_ModPagFrete", "Alterar", 42);
  B_ExcluiPagFrete = botao("B_ExcluiPagFrete", "Excluir", 76);
  B_AddPagFrete->OnClick = [this](TObject* s) { B_AddPagFreteClick(s); };
  B_ModPagFrete->OnClick = [this](TObject* s) { B_ModPagFreteClick(s); };
  B_ExcluiPagFrete->OnClick = [this](TObject* s) { B_ExcluiPagFreteClick(s); };
  grdPagamentoFrete = Cria<TcxGrid>(this, tbsPagamentoFrete, "grdPagamentoFrete");
  grdPagamentoFrete->SetAlign(alClient);
  grdPagamentoFreteView = new TcxGridDBTableView(this);
  grdPagamentoFreteView->SetName("grdPagamentoFreteView");
  grdPagamentoFrete->SetActiveView(grdPagamentoFreteView);
  TcxGridDBTableView* v = grdPagamentoFreteView;
  v->SetDataSource(DS_PagamentoFrete);
  v->Editing = false;
  auto coluna = [v](const char* campo, const char* titulo, int largura) {
    TcxGridDBColumn* c = v->CreateColumn();
    c->SetName(std::string("colPagamento") + campo);
    c->FieldName = campo;
    c->Caption = titulo;
    c->Width = largura;
    c->Editing = false;
    return c;
  };
  coluna("FANTASIA", "Responsável Pagamento", 260);
  coluna("DESC_PAGAMENTO", "Tipo Pagamento", 180);
  coluna("VALOR_TOTAL_FRETE", "Valor Frete", 130)->Alignment = taRightJustify;
  v->OnCellDblClick = [this](TcxGridDBTableView*, TcxGridDBColumn*) {
    B_ModPagFreteClick(nullptr);
  };
}

void TF_Faturamento_Detalhe_Romaneio::ReabrePagamentoFrete() {
  ReabreFrete(Q_PagamentoFrete);
  const bool tem = !Q_PagamentoFrete->IsEmpty();
  B_ModPagFrete->SetEnabled(tem);
  B_ExcluiPagFrete->SetEnabled(tem);
}

void TF_Faturamento_Detalhe_Romaneio::EditaPagamentoFrete(int acao) {
  auto* dialogo = Create<TF_Faturamento_Detalhe_RomaneioPagamentoFrete>(this, DS_PagamentoFrete);
  AoSair fim{[this, dialogo] {
    dialogo->Free();
    ReabrePagamentoFrete();
  }};
  if (acao == 0) {
    dialogo->NovoRegistro(*Q_PagamentoFrete);
  } else if (acao == 1) {
    dialogo->AlteraRegistro(*Q_PagamentoFrete);
  } else {
    // The payment's components and instalments go in the same transaction as the payment.
    const rtl::Variant id = Q_PagamentoFrete->FieldByName("ID_ROMANEIO_PAGAMENTO_FRETE")->Value();
    dialogo->OnCommit = [id](bool excluindo) {
      if (!excluindo) return;
      for (const char* tabela :
           {"ZELTA_FIS.ROM_COMPONENTES_PAG_FRETE", "ZELTA_FIS.ROMANEIO_PAGAMENTO_PRAZO"})
        ExecutaComando(
            std::string("DELETE FROM ") + tabela + " WHERE ID_ROMANEIO_PAGAMENTO_FRETE = :P",
            {{"P", id}});
    };
    dialogo->ExcluiRegistro(*Q_PagamentoFrete);
  }
}

void TF_Faturamento_Detalhe_Romaneio::B_AddPagFreteClick(TObject*) {
  if (!B_AddPagFrete->Enabled()) return;
  if (Romaneio().Editing()) {
    Grava();
    EditaRomaneio();
  }
  EditaPagamentoFrete(0);
}

void TF_Faturamento_Detalhe_Romaneio::B_ModPagFreteClick(TObject*) {
  if (!B_ModPagFrete->Enabled() || Q_PagamentoFrete->IsEmpty()) return;
  EditaPagamentoFrete(1);
}

void TF_Faturamento_Detalhe_Romaneio::B_ExcluiPagFreteClick(TObject*) {
  if (!B_ExcluiPagFrete->Enabled() || Q_PagamentoFrete->IsEmpty()) return;
  EditaPagamentoFrete(2);
}
