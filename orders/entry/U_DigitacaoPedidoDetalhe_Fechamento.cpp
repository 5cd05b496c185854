// Closing and reopening an order from its window, the automatic closing of orders already on a
// load, the coloured situation text and what each state leaves the clerk to change.
#include <cmath>

#include "frame/forms/C_Global_Form.h"
#include "frame/routines/Consulta.h"
#include "frame/DataModuleLibrary.h"
#include "frame/routines/U_ZELTA.h"
#include "frame/routines/U_ZELTA_Controles.h"
#include "orders/entry/CabecalhoPedido.h"
#include "orders/entry/CamposPedido.h"
#include "orders/entry/PesquisaPedido.h"
#include "orders/entry/U_DigitacaoPedido.h"
#include "orders/entry/U_DigitacaoPedidoDetalhe.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"

using namespace vcl;
using cabecalho::EmEdicao;
using campos_pedido::Editando;
using cabecalho::Num;
using cabecalho::Txt;
using cabecalho::Valor;

namespace {

constexpr const char* kFechar = "&Fechar";
constexpr const char* kReabrir = "&Reabrir";

// Another clerk closed or reopened the order between the window's reading and this statement.
class EPedidoAlterado : public rtl::Exception {
 public:
  using rtl::Exception::Exception;
};

// The controls under `pai`, depth first.
void Controles(TWinControl* pai, std::vector<TControl*>& todos) {
  for (TControl* c : pai->ControlList()) {
    todos.push_back(c);
    if (auto* w = dynamic_cast<TWinControl*>(c)) Controles(w, todos);
  }
}

}  // namespace

void TF_DigitacaoPedidoDetalhe::CriaFechamento() {
  B_FecharPedido = NovoBotaoFerramenta(this, ToolBar1, "B_FecharPedido", kFechar, "Fechar Pedido");
  // Beside the save: the separator and the exit move over.
  B_FecharPedido->SetLeft(B_Grava->Left() + B_Grava->Width());
  Separador1->SetLeft(B_FecharPedido->Left() + B_FecharPedido->Width());
  B_Sair->SetLeft(Separador1->Left() + Separador1->Width());
  B_FecharPedido->OnClick = [this](TObject* s) { B_FecharPedidoClick(s); };

  txtSituacaoPedido = new TDBText(this);
  txtSituacaoPedido->SetName("txtSituacaoPedido");
  txtSituacaoPedido->SetParent(Panel_ToolBar);
  txtSituacaoPedido->SetDataSource(DS_Pedido);
  txtSituacaoPedido->SetDataField("SITUACAO_PED");
  txtSituacaoPedido->SetBounds(B_Sair->Left() + B_Sair->Width() + 24, 10, 240, 24);
  {
    TFont fonte = txtSituacaoPedido->Font();
    fonte.Style = fsBold;
    fonte.Size = 14;
    txtSituacaoPedido->SetFont(fonte);
  }
  // Which order this is, beside its situation (the header names its client and agent only).
  lblNumeroPedido = new TLabel(this);
  lblNumeroPedido->SetName("lblNumeroPedido");
  lblNumeroPedido->SetParent(Panel_ToolBar);
  lblNumeroPedido->SetCaption("");
  lblNumeroPedido->SetBounds(txtSituacaoPedido->Left() + txtSituacaoPedido->Width() + 16, 10, 220,
                             24);
  {
    TFont fonte = lblNumeroPedido->Font();
    fonte.Style = fsBold;
    fonte.Size = 14;
    lblNumeroPedido->SetFont(fonte);
  }

  Q_BuscaSituacao = Own<data::TQuery>(this, "Q_BuscaSituacao", "TQuery", &Database1());
  Q_BuscaSituacao->SetSQLText(pedidos::SqlListaPedidos());
  SubstituiTextoSQL(*Q_BuscaSituacao, "/*FILTRO_PEDIDO*/",
                    " AND PEDIDO.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO ");
  AdrockDBDateTimeEdit1->OnChange = [this](TObject* s) { AdrockDBDateTimeEdit1PropertiesChange(s); };
  DBEdit12->OnExit = [this](TObject* s) { DBEdit12Exit(s); };
}

void TF_DigitacaoPedidoDetalhe::AbreBuscaSituacao() {
  data::TQuery& q = *Q_BuscaSituacao;
  q.Close();
  q.ParamByName("SOMENTE_AGUARDANDO_LIBERACAO")->SetAsInteger(0);
  q.ParamByName("REGIAO_VENDA")->SetAsFloat(0);
  q.ParamByName("CODIGO_EQUIPE_VENDA")->SetAsFloat(0);
  q.ParamByName("CONSULTA")->SetAsInteger(1);
  q.ParamByName("CODIGO_EMPRESA")->SetValue(Valor(MainTable, "CODIGO_EMPRESA"));
  q.ParamByName("SEQUENCIAL_PEDIDO")->SetValue(Valor(MainTable, "SEQUENCIAL_PEDIDO"));
  q.Open();
}

bool TF_DigitacaoPedidoDetalhe::CorSituacaoPedido(const std::string& situacao, TColor& cor) {
  static const struct {
    const char* texto;
    TColor cor;
  } cores[] = {{"Pendente", RGB(30, 144, 255)},  {"Incompleto", RGB(255, 0, 0)},
               {"Em Expedição", RGB(60, 179, 113)}, {"Expedido", RGB(0, 128, 0)},
               {"Aprovado", RGB(0, 0, 255)},       {"Cancelado", RGB(140, 0, 140)},
               {"Faturado", RGB(128, 128, 128)},   {"Reprovado", RGB(255, 111, 40)}};
  for (const auto& c : cores)
    if (situacao == c.texto) {
      cor = c.cor;
      return true;
    }
  return false;
}

void TF_DigitacaoPedidoDetalhe::atualizaCorSituacaoPedido() {
  TColor cor;
  if (!CorSituacaoPedido(Txt(MainTable, "SITUACAO_PED"), cor)) return;
  TFont fonte = txtSituacaoPedido->Font();
  fonte.Color = cor;
  txtSituacaoPedido->SetFont(fonte);
}

void TF_DigitacaoPedidoDetalhe::atualizaSituacao() {
  data::TDataSet* d = MainTable;
  AbreBuscaSituacao();
  if (Editando(d) && !Q_BuscaSituacao->IsEmpty()) {
    cabecalho::Define(d, "SITUACAO_PED", Q_BuscaSituacao->FieldByName("SITUACAO_PED")->Value());
    cabecalho::Define(d, "CONDICAO_PEDIDO",
                      Q_BuscaSituacao->FieldByName("CONDICAO_PEDIDO")->Value());
  }
  atualizaCorSituacaoPedido();
  habilitaControlesSituacao();
}

void TF_DigitacaoPedidoDetalhe::BloqueiaControles() {
  if (estadoAberto_.empty()) {
    std::vector<TControl*> todos;
    Controles(this, todos);
    for (TControl* c : todos) {
      auto* e = dynamic_cast<TCustomEdit*>(c);
      estadoAberto_.push_back({c, c->Enabled(), e && e->ReadOnly()});
    }
  }
  HabilitaControles(this, false);
}

void TF_DigitacaoPedidoDetalhe::RestauraControles() {
  for (const EstadoControle& e : estadoAberto_) {
    e.controle->SetEnabled(e.habilitado);
    if (auto* edit = dynamic_cast<TCustomEdit*>(e.controle)) edit->SetReadOnly(e.somenteLeitura);
  }
  estadoAberto_.clear();
}

void TF_DigitacaoPedidoDetalhe::habilitaControlesSituacao() {
  data::TDataSet* d = MainTable;
  try {
    // Opened for consultation: only the exit and the card history.
    if (lista_->origem != "CA") {
      BloqueiaControles();
      B_Sair->SetEnabled(true);
      btnSituacaoPagamento->SetEnabled(true);
      return;
    }
    const std::string condicao = Txt(d, "CONDICAO_PEDIDO");
    const bool temOrigem = !Valor(d, "SEQUENCIAL_PEDIDO_ORIGEM").IsNull();
    const bool rede = Num(d, "DISTRIBUICAO_REDE") == 1;
    if (Num(d, "FECHADO") != 1 && condicao != "FATURADO" && condicao != "CANCELADO" &&
        Num(d, "PEDIDO_REFATURADO") != 1) {
      MudaLegendaBotao(B_FecharPedido, kFechar);
      if (!temOrigem) {
        RestauraControles();
        // The distribution box follows the client's chain.
        ExibeLimitesRede();
      }
      const bool inserindo = d->State() == data::dsInsert;
      DBEdit9->SetReadOnly(!inserindo);
      DBEdit9->SetColor(inserindo ? kCorEditavel : kCorSomenteLeitura);
      b_secao->SetEnabled(inserindo);
      const bool tabela = inserindo && Valor(d, "tabela_cliente").IsNull();
      DBEdit5->SetReadOnly(!tabela);
      B_TabelaPreco->SetEnabled(tabela);
      HabilitaCondicaoPagamento();
      // The items are priced by the table: it stays while there are any.
      const bool semItens = !Q_Item_Pedido->Active() || Q_Item_Pedido->IsEmpty();
      DBEdit5->SetReadOnly(!semItens);
      DBEdit5->SetColor(semItens ? kCorEditavel : kCorSomenteLeitura);
      B_TabelaPreco->SetEnabled(semItens);
      if (rede)
        for (int n = 1; n <= 50; ++n) ColunaQuantidadeRede(n)->Editing = true;
    } else {
      if (Num(d, "FECHADO") == 1) {
        MudaLegendaBotao(B_FecharPedido, kReabrir);
        BloqueiaControles();
        grdItens->SetEnabled(true);
        btnSituacaoPagamento->SetEnabled(true);
      }
      B_Sair->SetEnabled(true);
      B_FecharPedido->SetEnabled(!(Txt(d, "SITUACAO") == "C" && !rede) && condicao != "FATURADO");
      exibeMensagem = false;
      // An invoice still being typed: its observations may still be completed.
      if (ValorConsulta("SELECT COUNT(*) FROM ZELTA_NFE.NOTA_FISCAL NF"
                        " JOIN ZELTA_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_NOTA_SAIDA = NF.SEQUENCIAL_NOTA"
                        " WHERE NS.SEQUENCIAL_PEDIDO = :P AND NF.SITUACAO = 'D'",
                        {{"P", Valor(d, "SEQUENCIAL_PEDIDO")}})
              .AsInteger() > 0) {
        for (int i = 0; i < ComponentCount(); ++i) {
          auto* campo = dynamic_cast<TDBFieldBinding*>(Components(i));
          auto* controle = dynamic_cast<TControl*>(Components(i));
          if (!campo || !controle || campo->DataSource() != DS_Pedido ||
              campo->DataField() != "OBSERVACAO_PEDIDO")
            continue;
          controle->SetEnabled(true);
          if (auto* e = dynamic_cast<TCustomEdit*>(controle)) e->SetReadOnly(false);
        }
        B_Grava->SetEnabled(true);
        exibeMensagem = true;
      }
      if (rede)
        for (int n = 1; n <= 50; ++n) ColunaQuantidadeRede(n)->Editing = false;
      if (Q_Item_Pedido->Active()) Q_Item_PedidoAfterScroll(*Q_Item_Pedido);
    }
    if (!Valor(d, "ID_ESPECIE_COBRANCA").IsNull() && Num(d, "FECHADO") == 0 &&
        !Valor(d, "FECHADO").IsNull()) {
      const std::int64_t especies =
          ValorConsulta(
              "SELECT COUNT(*) FROM ZELTA_FIN.ESPECIE_COBRANCA_CLIENTE EC WHERE EC.CODIGO_CLIENTE = :C"
              " AND ZELTA_FIN.PKG_ESPECIE_COBRANCA.ESPECIE_COBRANCA_PERMITIDA(EC.ID_ESPECIE_COBRANCA,"
              " :CONDICAO) = 1",
              {{"C", Valor(d, "CODIGO_CLIENTE")},
               {"CONDICAO", Valor(d, "SEQUENCIAL_CONDICAO_PAGAMENTO")}})
              .AsInteger();
      bool livre = false;
      if (especies != 1 && !temOrigem)
        livre = Num(lista_->Q_Parametros, "BUSCA_ESPECIE_COBRANCA_VENDA") == 0;
      DBEdit11->SetReadOnly(!livre);
      DBEdit11->SetColor(livre ? kCorEditavel : kCorSomenteLeitura);
      B_EspeciePagamento->SetEnabled(livre);
    }
    if (temOrigem) {
      B_FecharPedido->SetEnabled(false);
      if (condicao != "FATURADO") {
        CheckBox1->SetChecked(!Valor(d, "DATA_ENTREGA").IsNull());
        CheckBox1->SetEnabled(true);
        AdrockDBDateTimeEdit1->SetEnabled(true);
        AdrockDBDateTimeEdit1->SetReadOnly(false);
      }
    }
    habilitaObservacoesDistribuicao();
  } catch (const std::exception&) {
    // The controls keep whatever state was reached.
  }
}

void TF_DigitacaoPedidoDetalhe::GravaEmEdicao() {
  Grava();
  EmEdicao(MainTable);
}

void TF_DigitacaoPedidoDetalhe::SincronizaEstadoPedido() {
  data::TDataSet* d = MainTable;
  data::TQuery q(&Database1());
  q.SetSQLText(
      "SELECT NVL(FECHADO, 0) FECHADO, SITUACAO FROM ZELTA_VEN.PEDIDO"
      " WHERE SEQUENCIAL_PEDIDO = :P");
  q.ParamByName("P")->SetValue(Valor(d, "SEQUENCIAL_PEDIDO"));
  q.Open();
  if (q.IsEmpty()) return;
  for (const char* c : {"FECHADO", "SITUACAO"})
    d->FieldByName(c)->SetReadValue(q.FieldByName(c)->Value());
}

void TF_DigitacaoPedidoDetalhe::fecharPedido() {
  data::TDataSet* d = MainTable;
  if (Q_ItemDistribuicaoRede->Active() && Q_ItemDistribuicaoRede->Editing())
    Q_ItemDistribuicaoRede->Post();
  if (Editando(d)) {
    if (!CheckBox1->Checked()) cabecalho::Define(d, "DATA_ENTREGA", {});
    GravaEmEdicao();
    if (tabRemessaContaOrdem->TabVisible() && Num(d, "CODIGO_CLIENTE_REMESSA") <= 0) {
      MessageDlg(
          "Atenção! É necessário informar o Cliente na aba Remessa por Conta e Ordem. Por favor "
          "verifique.",
          mtWarning, {mbOK});
      rtl::Abort();
    }
    if (!Q_Item_Pedido->Active() || Q_Item_Pedido->IsEmpty()) AbreItens();
    if (Q_Item_Pedido->IsEmpty()) {
      MessageDlg("Atenção! É Necessário informar os itens do pedido.", mtWarning, {mbOK});
      rtl::Abort();
    }
    const bool mix = lista_->vExibirQtdeNegociadaMixProduto;
    if (mix) {
      edtQuantidadePrevistaExit(edtQuantidadePrevista);
      if (Num(d, "QUANTIDADE_PREVISTA") > Num(Q_Item_Pedido, "TOTAL_QUANTIDADE_ITEM")) {
        MessageDlg(
            "Atenção! O Total de itens do Pedido não atingiu a quantidade Prevista! Ajuste a "
            "Quantidade Prevista para realizar o Fechamento do Pedido!",
            mtError, {mbOK});
        rtl::Abort();
      }
    }
    const rtl::Variant pedido = Valor(d, "SEQUENCIAL_PEDIDO");
    const std::string numero = Txt(d, "NUMERO_PEDIDO");
    try {
      // The closing is a step of its own: a refusal leaves nothing of it, and whatever else
      // the session holds is not committed by it.
      data::EmPasso(Database1(), [&] {
        const rtl::Variant texto = ValorConsulta(
            "SELECT ZELTA_VEN.PKG_PEDIDO.VALIDAR_PEDIDO(:P) FROM DUAL", {{"P", pedido}});
        if (!texto.IsNull() && !rtl::Trim(texto.AsString()).empty())
          data::RaiseApplicationError(-20001, texto.AsString());
        if (ExecutaComando("UPDATE ZELTA_VEN.PEDIDO SET FECHADO = 1, REVALIDAR_PEDIDO = 0"
                           " WHERE SEQUENCIAL_PEDIDO = :P AND NVL(FECHADO, 0) = 0",
                           {{"P", pedido}}) == 0)
          throw EPedidoAlterado("O pedido " + numero +
                                " já foi fechado por outro usuário. Nada foi alterado.");
        ExecutaComando("BEGIN ZELTA_VEN.PKG_PEDIDO.GERA_PEDIDO_DISTRIBUICAO_REDE(:P); END;",
                       {{"P", pedido}});
      });
    } catch (const EPedidoAlterado& e) {
      MessageDlg(e.what(), mtWarning, {mbOK});
      rtl::Abort();
    }
    // The row takes what the closing wrote (closed; a chain order may be cancelled by its
    // distribution), so that the save that follows finds the order as the window holds it.
    SincronizaEstadoPedido();
    if (mix)
      cabecalho::Define(d, "QUANTIDADE_PREVISTA",
                        rtl::Variant(std::round(Num(Q_Item_Pedido, "TOTAL_QUANTIDADE_ITEM"))));
    GravaEmEdicao();
    btnCalcular->SetEnabled(false);
    MudaLegendaBotao(B_FecharPedido, kReabrir);
  }
  atualizaPrecoMinimoGrid();
  exibeMensagem = false;
}

void TF_DigitacaoPedidoDetalhe::reabrirPedido() {
  data::TDataSet* d = MainTable;
  if (Editando(d)) {
    const rtl::Variant pedido = Valor(d, "SEQUENCIAL_PEDIDO");
    const std::string numero = Txt(d, "NUMERO_PEDIDO");
    const std::string abertura = "Atenção! Este pedido possui Distribuição de Rede e o pedido filho ";
    auto recusa = [](const std::string& texto, TMsgDlgType tipo) {
      MessageDlg(texto, tipo, {mbOK});
      rtl::Abort();
    };
    {
      data::TQuery filho(&Database1());
      filho.SetSQLText(
          "SELECT NUMERO_PEDIDO, SEQUENCIAL_ROMANEIO FROM ZELTA_VEN.PEDIDO"
          " WHERE SEQUENCIAL_PEDIDO_ORIGEM = :P AND SEQUENCIAL_ROMANEIO IS NOT NULL"
          " ORDER BY SEQUENCIAL_PEDIDO");
      filho.ParamByName("P")->SetValue(pedido);
      filho.Open();
      if (!filho.IsEmpty())
        recusa(abertura + "\"" + filho.Fields()[0]->AsString() + "\" está adicionado ao romaneio " +
                   filho.Fields()[1]->AsString() + "." +
                   " Remova o pedido filho da carga para que seja possível reabrir o pedido "
                   "principal.",
               mtWarning);
    }
    {
      data::TQuery movido(&Database1());
      movido.SetSQLText(
          "SELECT NUMERO_PEDIDO, CODIGO_EMPRESA_MOVIDO, CODIGO_EMPRESA FROM ZELTA_VEN.PEDIDO"
          " WHERE SEQUENCIAL_PEDIDO_ORIGEM = :P AND CODIGO_EMPRESA_MOVIDO IS NOT NULL"
          " ORDER BY SEQUENCIAL_PEDIDO");
      movido.ParamByName("P")->SetValue(pedido);
      movido.Open();
      if (!movido.IsEmpty())
        recusa(abertura + "\"" + movido.Fields()[0]->AsString() + "\" foi movido da Empresa " +
                   movido.Fields()[1]->AsString() + " para a empresa " +
                   movido.Fields()[2]->AsString() +
                   ". Desfaça a movimentação inicial para que seja possível reabri-lo.",
               mtWarning);
    }
    const rtl::Variant permite = ValorConsulta(
        "SELECT NVL(PERMITE_REABRIR_PEDIDO, 0) FROM ZELTA_RH.FUNCIONARIO WHERE USERNAME = USER");
    if (permite.IsNull() || permite.AsFloat() != 1)
      recusa("Atenção! Usuário sem permissão para Reabrir pedido. Verifique!", mtWarning);
    const std::string tipoEspecie = rtl::Trim(
        ValorConsulta("SELECT TIPO FROM ZELTA_FIN.ESPECIE_COBRANCA WHERE ID_ESPECIE_COBRANCA = :E",
                      {{"E", Valor(d, "ID_ESPECIE_COBRANCA")}})
            .AsString());
    const std::string cartao = rtl::Trim(
        ValorConsulta("SELECT CARTAO_SITUACAO FROM ZELTA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = :P",
                      {{"P", pedido}})
            .AsString());
    if (tipoEspecie == "CT" && !cartao.empty())
      recusa(
          "Operação não permitida! Não é permitido Reabrir e/ou Alterar um Pedido que possui "
          "Pagamento por meio de Cartão de Crédito, porque já foi enviado Requisição de "
          "Pré-Autorização para a Operadora do Cartão!",
          mtError);
    if (ValorConsulta("SELECT COUNT(*) FROM ZELTA_PCP.ORDEM_TRANSFERENCIA"
                      " WHERE TRANSF_SEQUENCIAL_PEDIDO = :P",
                      {{"P", pedido}})
            .AsInteger() > 0)
      recusa("Operação não permitida! O Pedido " + numero +
                 " é proveniente de uma transferência e não pode ser alterado nesta tela.",
             mtError);
    if (ValorConsulta("SELECT COUNT(*) FROM ZELTA_VEN.PEDIDO P JOIN ZELTA_VEN.ROMANEIO R"
                      " ON R.SEQUENCIAL_ROMANEIO = P.SEQUENCIAL_ROMANEIO"
                      " WHERE P.SEQUENCIAL_PEDIDO = :P AND R.PLACA_VEICULO IS NOT NULL"
                      " AND R.NUMERO_LACRE IS NOT NULL",
                      {{"P", pedido}})
            .AsInteger() > 0)
      recusa("Operação não permitida! O Pedido " + numero +
                 " já teve seu romaneio encerrado ao receber o lacre.",
             mtError);
    const bool distribuido = possuiPedidosDistribuidos();
    try {
      // One step of its own, the revalidation mark with it: nothing is left pending in the
      // session for whatever commits next.
      data::EmPasso(Database1(), [&] {
        const char* sql =
            distribuido
                ? "UPDATE ZELTA_VEN.PEDIDO SET SITUACAO = 'A', DATA_CANCELAMENTO = NULL,"
                  " SEQUENCIAL_MOTIVO_CANCELAMENTO = NULL, FECHADO = 0"
                  " WHERE SEQUENCIAL_PEDIDO = :P AND NVL(FECHADO, 0) = 1"
                : "UPDATE ZELTA_VEN.PEDIDO SET FECHADO = 0, REVALIDAR_PEDIDO = 1"
                  " WHERE SEQUENCIAL_PEDIDO = :P AND NVL(FECHADO, 0) = 1";
        if (ExecutaComando(sql, {{"P", pedido}}) == 0)
          throw EPedidoAlterado("O pedido " + numero +
                                " já foi reaberto por outro usuário. Nada foi alterado.");
        if (distribuido)
          ExecutaComando("BEGIN ZELTA_VEN.PKG_PEDIDO.DESFAZ_PEDIDO_DISTRIB_REDE(:P); END;",
                         {{"P", pedido}});
      });
    } catch (const EPedidoAlterado& e) {
      MessageDlg(e.what(), mtWarning, {mbOK});
      rtl::Abort();
    }
    SincronizaEstadoPedido();
    if (!distribuido) {
      if (Valor(d, "SEQUENCIAL_PEDIDO_ORIGEM").IsNull()) {
        RestauraControles();
        grdItens->SetEnabled(true);
        pnlBotoesItens->SetEnabled(true);
      } else {
        CheckBox1->SetEnabled(true);
        AdrockDBDateTimeEdit1->SetEnabled(true);
      }
      EmEdicao(d);
    }
    btnCalcular->SetEnabled(false);
  }
  MudaLegendaBotao(B_FecharPedido, kFechar);
  exibeMensagem = true;
}

void TF_DigitacaoPedidoDetalhe::B_FecharPedidoClick(TObject* Sender) {
  data::TDataSet* d = MainTable;
  if (B_FecharPedido->Caption() != kFechar) {
    reabrirPedido();
  } else {
    if (Num(d, "DISTRIBUICAO_REDE") == 1 && Q_ItemDistribuicaoRede->Active() &&
        Q_ItemDistribuicaoRede->Editing())
      Q_ItemDistribuicaoRede->Post();
    FechandoPedido = true;
    struct Fim {
      bool& f;
      ~Fim() { f = false; }
    } fim{FechandoPedido};
    validaValorMinimoPedido();
    GeraSuperLinkCartao();
    fecharPedido();
    if (Num(d, "FECHADO") == 1 && Sender == B_FecharPedido) {
      if (Num(d, "DISTRIBUICAO_REDE") == 1) {
        AbreBuscaSituacao();
        const std::string situacao = Txt(Q_BuscaSituacao, "SITUACAO_PED");
        if (situacao == "Pendente")
          MessageDlg(
              "Atenção! Para gerar a Distribuição o pedido precisa primeiro ser Aprovado, sendo "
              "que no momento da aprovação a distribuição será gerada automativamente!",
              mtWarning, {mbOK});
        else if (situacao == "Cancelado")
          MessageDlg(
              "Atenção! A Distribuição Rede foi gerada com sucesso! Este pedido será cancelado.",
              mtInformation, {mbOK});
      }
      // Leaving from within the window's own closing, the window is already going.
      if (!fechandoJanela_) Close();
    }
  }
  AtualizaQuantidadeNegociada();
  if (Q_Item_Pedido->Active()) Q_Item_PedidoAfterScroll(*Q_Item_Pedido);
  btnLiberarPrecoVenda->SetEnabled(B_FecharPedido->Caption() == kFechar &&
                                   Valor(d, "SEQUENCIAL_PEDIDO_ORIGEM").IsNull());
  atualizaSituacao();
  dblkModalidadeFreteCloseUp();
  if (FEdicaoDoRomaneio) B_Novo->SetEnabled(false);
}

void TF_DigitacaoPedidoDetalhe::ValidaFecharAutomatico() {
  data::TDataSet* d = MainTable;
  if (!d || !d->Active() || Valor(d, "SEQUENCIAL_PEDIDO").IsNull()) return;
  const rtl::Variant romaneio =
      ValorConsulta("SELECT NVL(SEQUENCIAL_ROMANEIO, 0) FROM ZELTA_VEN.PEDIDO"
                    " WHERE SEQUENCIAL_PEDIDO = :P",
                    {{"P", Valor(d, "SEQUENCIAL_PEDIDO")}});
  if (B_FecharPedido->Caption() != kFechar || romaneio.IsNull() || romaneio.AsFloat() <= 0) return;
  EmEdicao(d);
  B_FecharPedido->Click();
}

void TF_DigitacaoPedidoDetalhe::MostraFechamento() {
  MudaLegendaBotao(B_FecharPedido, Num(MainTable, "FECHADO") == 1 ? kReabrir : kFechar);
  B_FecharPedido->SetEnabled(true);
  habilitaControlesSituacao();
  atualizaCorSituacaoPedido();
  // A copied order keeps the client's purchase-order number open until its invoice is out.
  if (lista_->origem == "CA" && permiteAlterarPedidoCliente()) {
    DBEdit12->SetEnabled(true);
    DBEdit12->SetReadOnly(false);
  }
}

void TF_DigitacaoPedidoDetalhe::AdrockDBDateTimeEdit1PropertiesChange(TObject*) {
  data::TDataSet* d = MainTable;
  if (!d || Valor(d, "SEQUENCIAL_PEDIDO_ORIGEM").IsNull() || B_FecharPedido->Enabled()) return;
  try {
    AdrockDBDateTimeEdit1->UpdateData();
  } catch (const std::exception&) {
    return;  // a date still being typed
  }
  if (!d->Modified()) return;
  GravaEmEdicao();
}

void TF_DigitacaoPedidoDetalhe::DBEdit12Exit(TObject*) {
  const std::string numero = rtl::Trim(Txt(MainTable, "PEDIDO_CLIENTE"));
  if (numero.empty() || !permiteAlterarPedidoCliente()) return;
  ExecutaComando("UPDATE ZELTA_VEN.PEDIDO SET PEDIDO_CLIENTE = :N WHERE SEQUENCIAL_PEDIDO = :P",
                 {{"N", numero}, {"P", Valor(MainTable, "SEQUENCIAL_PEDIDO")}});
}
