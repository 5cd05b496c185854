// The order window's client credit panel and the limits tested when value is added to an
// order: the client row, the credit row from the live package functions or from the
// replicated history, the per-order, per-day and credit limits, the species minimum and the
// clerk's request to synchronise the client's credit with the head office.
#include <chrono>
#include <thread>

#include "frame/forms/ControlesJanela.h"
#include "frame/DataModuleLibrary.h"
#include "frame/routines/U_ZELTA.h"
#include "orders/entry/CreditoCliente.h"
#include "orders/entry/CamposPedido.h"
#include "orders/entry/U_DigitacaoPedido.h"
#include "orders/entry/U_DigitacaoPedidoDetalhe.h"
#include "platform/rtl/SysUtils.h"

using namespace vcl;
using namespace campos_pedido;
using controles::Ligado;
using controles::Rotulo;

std::function<void()> TF_DigitacaoPedidoDetalhe::EsperaHistoricoCredito = [] {
  std::this_thread::sleep_for(std::chrono::milliseconds(1000));
};

namespace {

constexpr const char* kSqlClienteColunas =
    "SELECT E.ID_ENTIDADE, C.CGC_MATRIZ, C.TIPO_LIMITE_PEDIDO, C.CODIGO_CLIENTE, C.UF,\n"
    "       ZELTA_FIN.PKG_CLIENTE.RETORNA_NOME_CLIENTE(C.CODIGO_CLIENTE, :CODIGO_EMPRESA) NOME,\n"
    "       C.EXIGE_INF_PEDIDO_COMPRA_XML,\n"
    "       (SELECT COUNT(*) FROM ZELTA_VEN.SECAO_COMERCIAL_CLIENTE S\n"
    "         WHERE S.CODIGO_CLIENTE = C.CODIGO_CLIENTE) TEM_SECAO,\n"
    "       NVL(C.IGNORAR_LIMITE_CREDITO_MATRIZ, 0) IGNORAR_LIMITE_CREDITO_MATRIZ\n";

constexpr int kAlturaLogoAnaliseCredito = 44;

}  // namespace

void TF_DigitacaoPedidoDetalhe::MontaSituacaoCliente(TWinControl* cabecalho) {
  SetWidth(Width() + 296);
  gbSituacaoCliente = new TGroupBox(this);
  gbSituacaoCliente->SetName("gbSituacaoCliente");
  gbSituacaoCliente->SetParent(cabecalho);
  gbSituacaoCliente->SetCaption("Situação do Cliente ");
  gbSituacaoCliente->SetAlign(alRight);
  gbSituacaoCliente->SetWidth(290);
  Q_Cliente = Own<data::TQuery>(this, "Q_Cliente", "TQuery", &Database1());
  // The client row, reopened by the client step, shows the section panel of a client with
  // sections (and locks the table a section brings on a new order).
  Q_Cliente->AfterOpen = [this](data::TDataSet& c) { Q_ClienteAfterOpen(c); };
  Q_Credito_Cliente = Own<data::TQuery>(this, "Q_Credito_Cliente", "TQuery", &Database1());
  Q_Credito_Cliente->AfterOpen = [this](data::TDataSet& q) {
    FormataCreditoCliente(q);
    MostraAnaliseCredito(Num(&q, "FORMA_ANALISE_CREDITO") == 2);
  };
  Q_LogoAnaliseCredito = Own<data::TQuery>(this, "Q_LogoAnaliseCredito", "TQuery", &Database1());
  Q_LogoAnaliseCredito->SetSQLText(
      "SELECT T.SUPPLIER_LOGOTIPO FROM ZELTA_FIN.TIPO_ANALISE_CREDITO T"
      " JOIN ZELTA_FIN.CLIENTE C ON C.FORMA_ANALISE_CREDITO = T.ID_TIPO_ANALISE_CREDITO"
      " WHERE C.CODIGO_CLIENTE = :CODIGO_CLIENTE");
  Q_Categoria = Own<data::TQuery>(this, "Q_Categoria", "TQuery", &Database1());
  Q_Categoria->SetSQLText(
      "SELECT NVL(BLOQUEIO_POR_LIMITE, 0) BLOQUEIO_POR_LIMITE, NECESSITA_APROVACAO,"
      " SUB_OPERACAO, GERAR_NOTA_REMESSA FROM ZELTA_VEN.CATEGORIA_PEDIDO WHERE "
      "SEQUENCIAL_CATEGORIA_PEDIDO = :CATEGORIA");
  DS_Credito_Cliente = Own<data::TDataSource>(this, "DS_Credito_Cliente", "TDataSource");
  DS_Credito_Cliente->SetDataSet(Q_Credito_Cliente);

  pnlSituacaoCliente = new TPanel(this);
  pnlSituacaoCliente->SetName("pnlSituacaoCliente");
  pnlSituacaoCliente->SetParent(gbSituacaoCliente);
  pnlSituacaoCliente->SetCaption("");
  pnlSituacaoCliente->SetBevelOuter(bvNone);
  pnlSituacaoCliente->SetAlign(alTop);
  pnlSituacaoCliente->SetHeight(116);
  const char* rotulos[] = {"Limite Crédito",    "Débito",           "Saldo", "Limite p/ Pedido",
                           "Pedidos Pendentes", "Tolerância Categ."};
  const char* campos[] = {"VALOR_CREDITO_TOTAL",       "VALOR_DEBITO_FINANCEIRO",
                          "VALOR_DISPONIVEL_EXIBICAO", "VALOR_LIMITE_PEDIDO",
                          "VALOR_DEBITO_PED_EXIBICAO", "VALOR_TOLERANCIA_CTG"};
  TDBText** cliente[] = {&dbLimiteCreditoC, &dbDebitoC,      &dbSaldoC,
                         &dbLimitePedidoC,  &dbPedPendenteC, &dbTolLimiteCreditoC};
  TDBText** rede[] = {&dbLimiteCreditoR, &dbDebitoR,      &dbSaldoR,
                      &dbLimitePedidoR,  &dbPedPendenteR, &dbTolLimiteCreditoR};
  const char* sufixos[] = {"LimiteCredito", "Debito",      "Saldo",
                           "LimitePedido",  "PedPendente", "TolLimiteCredito"};
  for (int i = 0; i < 6; ++i) {
    const int y = 2 + i * 18;
    TLabel* l = Rotulo(this, pnlSituacaoCliente, std::string("lblCredito") + sufixos[i], rotulos[i],
                       8, y, 130);
    if (i == 3) lblLimitePedido = l;
    *cliente[i] = Ligado<TDBText>(this, pnlSituacaoCliente, std::string("db") + sufixos[i] + "C",
                                  DS_Credito_Cliente, campos[i], 140, y, 130, 16);
    *rede[i] = Ligado<TDBText>(this, pnlSituacaoCliente, std::string("db") + sufixos[i] + "R",
                               DS_Credito_Cliente, i == 3 ? "VALOR_LIMITE_PEDIDO_REDE" : campos[i],
                               140, y, 130, 16);
    (*cliente[i])->SetAlignment(taRightJustify);
    (*rede[i])->SetAlignment(taRightJustify);
    (*rede[i])->SetVisible(false);
  }
  btnAtualizaLimiteCredito = new TSpeedButton(this);
  btnAtualizaLimiteCredito->SetName("btnAtualizaLimiteCredito");
  btnAtualizaLimiteCredito->SetParent(pnlSituacaoCliente);
  btnAtualizaLimiteCredito->SetBounds(254, 0, 24, 22);
  btnAtualizaLimiteCredito->SetGlyph(TStockGlyph::Refresh);
  btnAtualizaLimiteCredito->SetHint("Atualizar Situação do Cliente");
  btnAtualizaLimiteCredito->SetShowHint(true);
  btnAtualizaLimiteCredito->SetVisible(false);
  btnAtualizaLimiteCredito->OnClick = [this](TObject* s) { btnAtualizaLimiteCreditoClick(s); };
  dbObservacaoAtualizacao =
      Ligado<TDBText>(this, pnlSituacaoCliente, "dbObservacaoAtualizacao", DS_Credito_Cliente,
                      "OBSERVACAO_ATUALIZACAO", 8, 2 + 6 * 18, 270, 16);
  {
    TFont f = dbObservacaoAtualizacao->Font();
    f.Style = fsBold;
    f.Color = clRed;
    dbObservacaoAtualizacao->SetFont(f);
  }
  auto* situacao = new TPanel(this);
  situacao->SetName("pnlSituacaoDescricao");
  situacao->SetParent(gbSituacaoCliente);
  situacao->SetCaption("");
  situacao->SetBevelOuter(bvNone);
  situacao->SetAlign(alTop);
  situacao->SetHeight(20);
  Rotulo(this, situacao, "lblSituacaoCliente", "Situação Cliente", 8, 2, 130);
  dbSituacaoCliente = Ligado<TDBText>(this, situacao, "dbSituacaoCliente", DS_Credito_Cliente,
                                      "DESCRICAO_SITUACAO", 140, 2, 140, 16);
  pnlVencimentos = new TPanel(this);
  pnlVencimentos->SetName("pnlVencimentos");
  pnlVencimentos->SetParent(gbSituacaoCliente);
  pnlVencimentos->SetCaption("");
  pnlVencimentos->SetBevelOuter(bvNone);
  pnlVencimentos->SetAlign(alTop);
  pnlVencimentos->SetHeight(35);
  Rotulo(this, pnlVencimentos, "lblVencimentos", "Vencimentos", 8, 0, 130);
  dbVencimentos = Ligado<TDBText>(this, pnlVencimentos, "dbVencimentos", DS_Credito_Cliente,
                                  "VENCIMENTOS", 8, 16, 274, 16);
  pnlCartao = new TPanel(this);
  pnlCartao->SetName("pnlCartao");
  pnlCartao->SetParent(gbSituacaoCliente);
  pnlCartao->SetCaption("");
  pnlCartao->SetBevelOuter(bvNone);
  pnlCartao->SetAlign(alTop);
  // The link's situation is a sentence: it gets the panel's width under its caption.
  pnlCartao->SetHeight(35);
  pnlCartao->SetVisible(false);
  Rotulo(this, pnlCartao, "lblSituacaoPagamento", "Situação Pagamento", 8, 0, 130);
  dbCartaoSituacao = Ligado<TDBText>(this, pnlCartao, "dbCartaoSituacao", DS_Pedido,
                                     "DESCRICAO_CARTAO_SITUACAO", 8, 16, 274, 16);
  pnlLogoAnaliseCredito = new TPanel(this);
  pnlLogoAnaliseCredito->SetName("pnlLogoAnaliseCredito");
  pnlLogoAnaliseCredito->SetParent(gbSituacaoCliente);
  pnlLogoAnaliseCredito->SetCaption("");
  pnlLogoAnaliseCredito->SetBevelOuter(bvNone);
  pnlLogoAnaliseCredito->SetAlign(alTop);
  pnlLogoAnaliseCredito->SetHeight(kAlturaLogoAnaliseCredito);
  pnlLogoAnaliseCredito->SetVisible(false);
  imgLogoAnaliseCredito = new TImage(this);
  imgLogoAnaliseCredito->SetName("imgLogoAnaliseCredito");
  imgLogoAnaliseCredito->SetParent(pnlLogoAnaliseCredito);
  imgLogoAnaliseCredito->SetBounds(8, 2, 274, kAlturaLogoAnaliseCredito - 4);
  imgLogoAnaliseCredito->SetStretch(true);
}

void TF_DigitacaoPedidoDetalhe::MostraAnaliseCredito(bool financiador) {
  pnlLogoAnaliseCredito->SetVisible(financiador);
  imgLogoAnaliseCredito->ClearPicture();
  if (financiador) {
    Q_LogoAnaliseCredito->Close();
    Q_LogoAnaliseCredito->ParamByName("CODIGO_CLIENTE")
        ->SetValue(Valor(Q_Cliente, "CODIGO_CLIENTE"));
    Q_LogoAnaliseCredito->Open();
    if (!Q_LogoAnaliseCredito->IsEmpty() && !Q_LogoAnaliseCredito->Fields()[0]->IsNull())
      imgLogoAnaliseCredito->LoadFromBytes(Q_LogoAnaliseCredito->Fields()[0]->AsBytes());
    // The financier decides the credit: nothing to refresh nor to ask for here.
    dbObservacaoAtualizacao->SetVisible(false);
    btnAtualizaLimiteCredito->SetVisible(false);
    if (B_SolicitaCredito) B_SolicitaCredito->SetVisible(false);
  } else {
    // Asking the head office again makes sense only where the history is replicated.
    if (vUtilizaLimiteCreditoRpl == 1) {
      dbObservacaoAtualizacao->SetVisible(true);
      btnAtualizaLimiteCredito->SetVisible(true);
    }
    if (B_SolicitaCredito) ValidaBotaoSolicitaCredito();
  }
  AjustaPainelSituacaoCliente();
}

void TF_DigitacaoPedidoDetalhe::MostraSituacaoCliente() {
  rtl::Variant rpl = Valor(lista_->Q_Parametros, "UTILIZA_LIMITE_CREDITO_RPL");
  vUtilizaLimiteCreditoRpl = rpl.IsNull() ? 0 : static_cast<int>(rpl.AsInteger());
  vExecutouAtualizacaoLimiteCredCliente = false;
  pnlCartao->SetVisible(Txt(MainTable, "TIPO_ESPECIE_COBRANCA") == "CT");
  CarregaCreditoCliente();
  ExibeLimitesRede();
}

void TF_DigitacaoPedidoDetalhe::AjustaPainelSituacaoCliente() {
  pnlSituacaoCliente->SetHeight(116);
  // The credit request sits under the maturities; without it their panel keeps one line.
  const bool solicita = B_SolicitaCredito && B_SolicitaCredito->Visible();
  pnlVencimentos->SetHeight(solicita ? 35 : 35 - (B_SolicitaCredito ? B_SolicitaCredito->Height() : 0));
  gbSituacaoCliente->SetHeight(168 + (pnlCartao->Visible() ? pnlCartao->Height() : 0) +
                               (pnlVencimentos->Visible() ? pnlVencimentos->Height() : 0) +
                               (pnlLogoAnaliseCredito && pnlLogoAnaliseCredito->Visible()
                                    ? pnlLogoAnaliseCredito->Height()
                                    : 0));
  gbSefaz->SetLeft(gbSituacaoCliente->Left());
  gbSefaz->SetTop(gbSituacaoCliente->Top() + gbSituacaoCliente->Height());
}

void TF_DigitacaoPedidoDetalhe::CarregaCreditoCliente() {
  // The financier's logo belongs to the client whose credit row opens below.
  pnlLogoAnaliseCredito->SetVisible(false);
  AjustaPainelSituacaoCliente();
  data::TDataSet* d = MainTable;
  Q_Credito_Cliente->Close();
  Q_Cliente->Close();
  // The row is found by the client's entity code; an order typed by client code has none yet.
  const rtl::Variant entidade = Valor(d, "CODIGO_ENTIDADE_CLIENTE");
  if (!entidade.IsNull()) {
    Q_Cliente->SetSQLText(std::string(kSqlClienteColunas) +
                          "  FROM ZELTA_VEN.ENTIDADE E\n"
                          "  LEFT JOIN ZELTA_FIN.CLIENTE C ON C.ID_ENTIDADE = E.ID_ENTIDADE\n"
                          " WHERE E.CODIGO_ENTIDADE = :CODIGO_ENTIDADE");
    Q_Cliente->ParamByName("CODIGO_ENTIDADE")->SetValue(entidade);
  } else {
    Q_Cliente->SetSQLText(std::string(kSqlClienteColunas) +
                          "  FROM ZELTA_FIN.CLIENTE C\n"
                          "  LEFT JOIN ZELTA_VEN.ENTIDADE E ON E.ID_ENTIDADE = C.ID_ENTIDADE\n"
                          " WHERE C.CODIGO_CLIENTE = :CODIGO_CLIENTE");
    Q_Cliente->ParamByName("CODIGO_CLIENTE")->SetValue(Valor(d, "CODIGO_CLIENTE"));
  }
  Q_Cliente->ParamByName("CODIGO_EMPRESA")->SetValue(Valor(d, "CODIGO_EMPRESA"));
  Q_Cliente->Open();
  const rtl::Variant cliente = Valor(Q_Cliente, "CODIGO_CLIENTE");
  if (Q_Cliente->IsEmpty() || cliente.IsNull()) return;
  if (vUtilizaLimiteCreditoRpl != 1) {
    Q_Credito_Cliente->SetSQLText(SqlCreditoCliente());
  } else {
    Q_Credito_Cliente->SetSQLText(SqlCreditoClienteRPL());
    if (!vExecutouAtualizacaoLimiteCredCliente) {
      AtualizaHistoricoCredito(cliente, Valor(d, "CODIGO_EMPRESA"), EsperaHistoricoCredito);
      vExecutouAtualizacaoLimiteCredCliente = true;
    }
    Q_Credito_Cliente->ParamByName("SEQUENCIAL_PEDIDO")->SetValue(Valor(d, "SEQUENCIAL_PEDIDO"));
  }
  Q_Credito_Cliente->ParamByName("CODIGO_CLIENTE")->SetValue(cliente);
  Q_Credito_Cliente->ParamByName("DATA_ENTREGA")->SetValue(Valor(d, "DATA_ENTREGA"));
  Q_Credito_Cliente->ParamByName("SEQUENCIAL_CONDICAO_PAGAMENTO")
      ->SetValue(Valor(d, "SEQUENCIAL_CONDICAO_PAGAMENTO"));
  Q_Credito_Cliente->ParamByName("CODIGO_EMPRESA")->SetValue(Valor(d, "CODIGO_EMPRESA"));
  Q_Credito_Cliente->ParamByName("SEQUENCIAL_CATEGORIA_PEDIDO")
      ->SetValue(Valor(d, "SEQUENCIAL_CATEGORIA_PEDIDO"));
  Q_Credito_Cliente->Open();
  lblLimitePedido->SetCaption(Txt(Q_Cliente, "TIPO_LIMITE_PEDIDO") == "D" ? "Limite p/ Dia"
                                                                          : "Limite p/ Pedido");
  // The formats are the query's own, set as it opens: the panel reads them again.
  for (int i = 0; i < pnlSituacaoCliente->ControlCount(); ++i)
    if (auto* t = dynamic_cast<TDBText*>(pnlSituacaoCliente->Controls(i))) t->DataChange();
}

void TF_DigitacaoPedidoDetalhe::ExibeLimitesRede() {
  const bool rede = !rtl::Trim(Txt(Q_Cliente, "CGC_MATRIZ")).empty() &&
                    Num(Q_Cliente, "IGNORAR_LIMITE_CREDITO_MATRIZ") != 1;
  for (TDBText* t : {dbLimiteCreditoR, dbDebitoR, dbSaldoR, dbLimitePedidoR, dbPedPendenteR,
                     dbTolLimiteCreditoR})
    t->SetVisible(rede);
  for (TDBText* t : {dbLimiteCreditoC, dbDebitoC, dbSaldoC, dbLimitePedidoC, dbPedPendenteC,
                     dbTolLimiteCreditoC})
    t->SetVisible(!rede);
  // Only a branch of a chain distributes over the chain's stores, and an order copied from
  // another never does. A disabled box writes nothing to the order.
  if (rede) {
    ckbDistribuicaoRede->SetEnabled(Valor(MainTable, "SEQUENCIAL_PEDIDO_ORIGEM").IsNull());
  } else {
    ckbDistribuicaoRede->SetEnabled(false);
    ckbDistribuicaoRede->SetChecked(false);
  }
}

bool TF_DigitacaoPedidoDetalhe::UltrapassouLimiteCredito(bool atualizaItem, double valorPendente) {
  data::TDataSet* d = MainTable;
  if (Txt(d, "TIPO_ESPECIE_COBRANCA") == "CT") return false;
  if (!Q_Credito_Cliente->Active() || vUtilizaLimiteCreditoRpl == 0) CarregaCreditoCliente();
  if (!Q_Credito_Cliente->Active() || Q_Credito_Cliente->IsEmpty()) return false;
  const double disponivel = Num(Q_Credito_Cliente, "VALOR_DISPONIVEL");
  if (atualizaItem && Q_Item_Pedido->Active() && !Q_Item_Pedido->IsEmpty()) {
    if (data::TField* f = Q_Item_Pedido->FindField("LIMITE_CREDITO_CLIENTE")) {
      if (!Q_Item_Pedido->Editing()) Q_Item_Pedido->Edit();
      f->SetAsFloat(disponivel);
    }
  }
  Q_Categoria->Close();
  Q_Categoria->ParamByName("CATEGORIA")->SetValue(Valor(d, "SEQUENCIAL_CATEGORIA_PEDIDO"));
  Q_Categoria->Open();
  return Num(Q_Categoria, "BLOQUEIO_POR_LIMITE") == 1 &&
         Num(Q_Credito_Cliente, "BLOQUEIO_LIMITE_CLIENTE") == 1 && valorPendente > disponivel;
}

bool TF_DigitacaoPedidoDetalhe::UltrapassouLimitePedido(double valorPendente) {
  data::TDataSet* d = MainTable;
  if (Txt(d, "TIPO_ESPECIE_COBRANCA") == "CT") return false;
  if (!Q_Credito_Cliente->Active()) CarregaCreditoCliente();
  const double limite = LimitePedidoCliente(Num(Q_Credito_Cliente, "VALOR_LIMITE_PEDIDO"),
                                            Num(Q_Credito_Cliente, "VALOR_LIMITE_PEDIDO_REDE"));
  return ::UltrapassouLimitePedido(limite, Num(d, "VALOR_TOTAL") + valorPendente);
}

bool TF_DigitacaoPedidoDetalhe::UltrapassouLimiteDia(double valorPendente) {
  data::TDataSet* d = MainTable;
  if (!Q_Credito_Cliente->Active()) CarregaCreditoCliente();
  const double limiteRede = Num(Q_Credito_Cliente, "VALOR_LIMITE_PEDIDO_REDE");
  const double limite =
      LimitePedidoCliente(Num(Q_Credito_Cliente, "VALOR_LIMITE_PEDIDO"), limiteRede);
  if (limite <= 0) return false;
  const rtl::Variant emissao = Valor(d, "DATA_EMISSAO");
  const double outros =
      ValorPedidosDia(Valor(Q_Cliente, "CODIGO_CLIENTE"), Valor(d, "SEQUENCIAL_PEDIDO"),
                      emissao.IsNull() ? DataServidor() : emissao.AsDateTime(), limiteRede > 0);
  return ::UltrapassouLimiteDia(limite, outros, Num(d, "VALOR_TOTAL"), valorPendente);
}

bool TF_DigitacaoPedidoDetalhe::ValidaPedidoMinimoEspecie() {
  validaValorMinimoPedido();
  return true;
}

void TF_DigitacaoPedidoDetalhe::btnAtualizaLimiteCreditoClick(TObject*) {
  if (Application->MessageBox(
          "Deseja sincronizar os dados do cliente (Informações de Crédito) de acordo com a "
          "Matriz?",
          ".:: Atenção ::.", MB_YESNO | MB_ICONWARNING) != IDYES)
    return;
  if (rtl::Trim(Txt(MainTable, "CODIGO_CLIENTE")).empty()) {
    Application->MessageBox("É necessário informar o cliente para poder atualizar a Situação !!",
                            ".:: Advertência ::.", MB_ICONWARNING);
    if (DBEdit4->CanFocus())
      DBEdit4->SetFocus();
    else if (Panel_AgenteCliente->CanFocus())
      Panel_AgenteCliente->SetFocus();
    return;
  }
  if (vExecutouAtualizacaoLimiteCredCliente &&
      Application->MessageBox(
          "O cliente deste pedido já atualizou os dados recentemente. Deseja realmente atualizar "
          "os dados novamente?",
          ".:: Atenção ::.", MB_YESNO | MB_ICONQUESTION) == IDYES)
    vExecutouAtualizacaoLimiteCredCliente = false;
  CarregaCreditoCliente();
}
