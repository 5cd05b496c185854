// The item window's price side: the unit price a table gives, the total, the average weight,
// the commission and its rights, the price table of one item and the billing-criterion tab.
#include "frame/forms/ControlesJanela.h"
#include "frame/DataModuleLibrary.h"
#include "frame/routines/Mensagens.h"
#include "frame/routines/Rotinas.h"
#include "frame/routines/U_ZELTA.h"
#include "orders/entry/CabecalhoPedido.h"
#include "orders/entry/U_DigitacaoPedido.h"
#include "orders/entry/U_DigitacaoPedidoDetalhe.h"
#include "orders/items/ItemPreco.h"
#include "orders/items/U_DigitacaoPedidoDetalheProduto.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"

using namespace vcl;
using cabecalho::Define;
using cabecalho::EmEdicao;
using cabecalho::Num;
using cabecalho::Txt;
using cabecalho::Valor;
using controles::Ligado;
using controles::Rotulo;

namespace {

constexpr std::uint16_t kF3 = 114;

bool Vazio(data::TDataSet* d, const char* campo) {
  return Valor(d, campo).IsNull();
}
void Aviso(const std::string& texto) {
  MostraMensagemEmDialogo({tmAviso, "", texto});
}
void Informa(const std::string& texto) {
  MostraMensagemEmDialogo({tmInformacao, "", texto});
}
double NumQ(data::TQuery* q, const char* campo) {
  return Num(q, campo);
}
double Valido(const std::string& texto) {
  try {
    return rtl::StrToFloat(texto);
  } catch (const std::exception&) {
    return 0;
  }
}

// The clerk's commission rights, from her employee row.
void DireitosComissao(data::TQuery& q) {
  q.SetSQLText(
      "SELECT F.PERMITE_VISUALIZAR_COMISSAO, F.MODO_ALTERACAO_COMISSAO"
      "  FROM ZELTA_RH.FUNCIONARIO F WHERE UPPER(F.USERNAME) = UPPER(:USUARIO)");
  q.ParamByName("USUARIO")->SetValue(UsuarioAtual());
  q.Open();
}

}  // namespace

void TF_DigitacaoPedidoDetalheProduto::CriaControlesPreco() {
  data::TDataSource* ds = DS_Item();
  Q_TabelaPreco = Own<data::TQuery>(this, "Q_TabelaPreco", "TQuery", &Database1());
  Q_TabelaPreco->SetSQLText("SELECT * FROM ZELTA_VEN.Tabela_Preco T");
  DS_TabelaPreco = Own<data::TDataSource>(this, "DS_TabelaPreco", "TDataSource");
  DS_TabelaPreco->SetDataSet(Q_TabelaPreco);
  cmbTabelaPreco = Ligado<TDBLookupComboBox>(this, pnlTabelaPreco, "cmbTabelaPreco", ds,
                                             "SEQUENCIAL_TABELA_PRECO", 106, 4, 400);
  cmbTabelaPreco->KeyField = "SEQUENCIAL_TABELA_PRECO";
  cmbTabelaPreco->ListField = "DESCRICAO";
  cmbTabelaPreco->SetListSource(DS_TabelaPreco);
  cmbTabelaPreco->OnCloseUp = [this](TObject* s) { cmbTabelaPrecoCloseUp(s); };
  cmbTabelaPreco->OnExit = [this](TObject* s) { cmbTabelaPrecoExit(s); };
  pnlTabelaPreco->SetVisible(false);

  Q_Comissao = Own<data::TQuery>(this, "Q_Comissao", "TQuery", &Database1());
  Q_Comissao->SetSQLText(
      "SELECT NVL(CFG.UTILIZA_COMISSAO_PEDIDO, 0) UTILIZA_COMISSAO_PEDIDO,\n"
      "       R.ID_TIPO_COMISSAO, TC.COMPOSICAO,\n"
      "       NVL(PA.ALTERA_COMISSAO_ITEM_PEDIDO, 0) ALTERA_COMISSAO_ITEM_PEDIDO\n"
      "  FROM ZELTA_VEN.PEDIDO P\n"
      "  JOIN ZELTA_VEN.CATEGORIA_PEDIDO C\n"
      "    ON C.SEQUENCIAL_CATEGORIA_PEDIDO = P.SEQUENCIAL_CATEGORIA_PEDIDO\n"
      "  JOIN ZELTA_FIN.REPRESENTANTE R ON R.CODIGO_REPRESENTANTE = P.CODIGO_REPRESENTANTE\n"
      "  LEFT JOIN ZELTA_VEN.TIPO_COMISSAO TC ON TC.ID_TIPO_COMISSAO = R.ID_TIPO_COMISSAO\n"
      "  JOIN ZELTA_VEN.PARAMETROS PA ON PA.CODIGO_EMPRESA = P.CODIGO_EMPRESA\n"
      "  LEFT JOIN ZELTA.CONFIG_ZELTA CFG ON 1 = 1\n"
      " WHERE P.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO");

  // ---- Critério Faturamento
  TTabSheet* t = tabCriterioFaturamento;
  Rotulo(this, t, "lblProdutoFaturamento", "Produto Faturamento", 8, 16, 130);
  DBEdit4 = Ligado<TDBEdit>(this, t, "DBEdit4", ds, "CODIGO_PRODUTO_FATURAMENTO", 140, 12, 90);
  b_DescFaturamento = controles::Pesquisa(this, t, "b_DescFaturamento", 234, 12);
  DBEditNomeFaturamento = Ligado<TDBEdit>(this, t, "DBEditNomeFaturamento", ds,
                                          "NOME_PRODUTO_FATURAMENTO", 262, 12, 420);
  DBEditNomeFaturamento->SetReadOnly(true);
  DBEditNomeFaturamento->SetTabStop(false);
  Rotulo(this, t, "lblUnidadeFaturamento", "Unidade Medida", 8, 48, 130);
  DBEdit6 = Ligado<TDBEdit>(this, t, "DBEdit6", ds, "UNIDADE_MEDIDA_FATURAMENTO", 140, 44, 60);
  DBEdit6->SetCharCase(ecUpperCase);
  btnUnidade = controles::Pesquisa(this, t, "btnUnidade", 204, 44);
  DBEditDescUnidadeFat = Ligado<TDBEdit>(this, t, "DBEditDescUnidadeFat", ds,
                                         "DESC_UNIDADE_MEDIDA_FAT", 232, 44, 300);
  DBEditDescUnidadeFat->SetReadOnly(true);
  DBEditDescUnidadeFat->SetTabStop(false);
  Rotulo(this, t, "lblQuantidadeFaturamento", "Quantidade", 8, 80, 130);
  DBEdit7 = Ligado<TDBEdit>(this, t, "DBEdit7", ds, "QUANTIDADE_FATURAMENTO", 140, 76, 110);
  Rotulo(this, t, "lblValorUnitarioFaturamento", "Valor Unitário", 8, 112, 130);
  DBEdit8 =
      Ligado<TDBEdit>(this, t, "DBEdit8", ds, "VALOR_UNITARIO_FATURAMENTO", 140, 108, 110);
  Rotulo(this, t, "lblValorTotalFaturamento", "Valor Total", 8, 144, 130);
  DBEditTotalFaturamento = Ligado<TDBEdit>(this, t, "DBEditTotalFaturamento", ds,
                                           "VALOR_TOTAL_FATURAMENTO", 140, 140, 130);
  DBEditTotalFaturamento->SetReadOnly(true);
  DBEditTotalFaturamento->SetTabStop(false);
  b_DescFaturamento->OnClick = [this](TObject* s) { b_DescFaturamentoClick(s); };
  btnUnidade->OnClick = [this](TObject* s) { btnUnidadeClick(s); };
  DBEdit4->OnExit = [this](TObject* s) { DBEdit4Exit(s); };
  DBEdit4->OnKeyDown = [this](TObject* s, Word& k, TShiftState) { DBEdit4KeyDown(s, k); };
  DBEdit6->OnExit = [this](TObject* s) { DBEdit6Exit(s); };
  DBEdit6->OnKeyDown = [this](TObject* s, Word& k, TShiftState) { DBEdit6KeyDown(s, k); };
  DBEdit7->OnExit = [this](TObject* s) { DBEdit7Exit(s); };
  DBEdit8->OnExit = [this](TObject* s) { DBEdit8Exit(s); };
}

double TF_DigitacaoPedidoDetalheProduto::ArredondaValor(int casas, double valor) {
  return Arredonda(casas, valor);
}

double TF_DigitacaoPedidoDetalheProduto::PrecoItemTabela(const std::string& produto) {
  lb_descricao_preco->SetCaption("");
  double fator = Valido(lbMedia->Caption());
  if (fator <= 0) {
    CalculaPesoMedio();
    fator = Valido(lbMedia->Caption());
  }
  if (fator <= 0) fator = 1;
  data::TDataSet* item = Item();
  data::TDataSet* pedido = Pedido();
  TF_DigitacaoPedido* lista = Lista();
  double peso = 0, prevista = 0;
  if (lista && lista->vExibirQtdeNegociadaMixProduto) {
    const double total = Num(item, "TOTAL_QUANTIDADE_ITEM");
    const double doPedido = Num(pedido, "QUANTIDADE_PREVISTA");
    prevista = total > doPedido ? total : doPedido;
  } else {
    peso = Txt(item, "TIPO_UNIDADE_MEDIDA") == "P" ? Num(item, "QUANTIDADE")
                                                   : Num(item, "QUANTIDADE") * fator;
  }
  data::TQuery q(&Database1());
  q.SetSQLText(
      "SELECT * FROM TABLE(ZELTA_VEN.PKG_TABELA_PRECO.PPL_TABELA_PRECO(:SEQ_TABELA_PRECO,"
      " :SEQ_PRODUTO, :CODIGO_EMPRESA, :CODIGO_CLIENTE, :SEQ_CONDICAO_PAGAMENTO, :DATA,"
      " :SEQUENCIAL_LINHA, :SEQUENCIAL_REGIAO_VENDA, :CODIGO_REPRESENTANTE,"
      " :SEQ_ESPECIE_COBRANCA, :ID_SECAO_COMERCIAL, :PESO, :QUANTIDADE_PREVISTA,"
      " :SEQUENCIAL_ITEM_PEDIDO, :ID_CAMPANHA_FIFO))");
  const rtl::Variant linha =
      BuscaValor("ZELTA_VEN.PRODUTO", "SEQUENCIAL_LINHA", "CODIGO_PRODUTO", produto);
  const std::pair<const char*, rtl::Variant> valores[] = {
      {"SEQ_TABELA_PRECO", vSequencialTabelaPreco},
      {"SEQ_PRODUTO", sequencial_produto},
      {"CODIGO_EMPRESA", lista ? Valor(lista->Q_Empresa, "CODIGO_EMPRESA") : Valor(pedido, "CODIGO_EMPRESA")},
      {"CODIGO_CLIENTE", Valor(pedido, "CODIGO_CLIENTE")},
      {"SEQ_CONDICAO_PAGAMENTO", Valor(pedido, "SEQUENCIAL_CONDICAO_PAGAMENTO")},
      {"DATA", Valor(pedido, "DATA_EMISSAO")},
      {"SEQUENCIAL_LINHA", linha},
      {"SEQUENCIAL_REGIAO_VENDA", Valor(pedido, "SEQUENCIAL_REGIAO_VENDA")},
      {"CODIGO_REPRESENTANTE", Valor(pedido, "CODIGO_REPRESENTANTE")},
      {"SEQ_ESPECIE_COBRANCA", Valor(pedido, "ID_ESPECIE_COBRANCA")},
      {"ID_SECAO_COMERCIAL", Valor(pedido, "ID_SECAO_COMERCIAL")},
      {"PESO", peso},
      {"QUANTIDADE_PREVISTA", prevista},
      {"SEQUENCIAL_ITEM_PEDIDO", Valor(item, "SEQUENCIAL_ITEM_PEDIDO")},
      {"ID_CAMPANHA_FIFO", Valor(item, "ID_CAMPANHA_FIFO")}};
  for (const auto& [nome, v] : valores) q.ParamByName(nome)->SetValue(v);
  q.Open();
  itempreco::TPrecosTabela precos;
  if (!q.Eof()) {
    precos.minimo = NumQ(&q, "PRECO_MINIMO");
    precos.tabela = NumQ(&q, "PRECO_TABELA");
    precos.liberado = NumQ(&q, "PRECO_LIBERADO");
    precos.promocao = NumQ(&q, "PRECO_PROMOCAO");
    precos.acordo = NumQ(&q, "PRECO_ACORDO");
  }
  const itempreco::TPrecoItem r = itempreco::EscolhePreco(precos);
  v_preco_tabela = r.precoTabela;
  lb_descricao_preco->SetCaption(r.rotulo);
  return r.preco;
}

void TF_DigitacaoPedidoDetalheProduto::Valor_Total() {
  CalculaPesoMedio();
  data::TDataSet* item = Item();
  const rtl::Variant pais = LeConfiguracao("CODIGO_PAIS_EMPRESA");
  const rtl::Variant moeda = LeConfiguracao("MOEDA_ESTRANGEIRA1");
  const bool semArredondar = !pais.IsNull() && pais.AsFloat() == 5860 && !moeda.IsNull() &&
                             moeda.AsFloat() == TF_DigitacaoPedidoDetalhe::IndiceDolar;
  const double total = itempreco::TotalItem(
      Num(item, "VALOR_UNITARIO"), Num(item, "QUANTIDADE"), Num(item, "DESCONTO"),
      Txt(item, "TIPO_UNIDADE_MEDIDA"), Txt(item, "CODIGO_UNIDADE_MEDIDA"), xPeso, semArredondar);
  EmEdicao(item);
  Define(item, "VALOR_TOTAL", total);
}

void TF_DigitacaoPedidoDetalheProduto::CalculaPesoMedio() {
  xPeso = MediaPeso = 0;
  MediaQuantidade = 0;
  data::TDataSet* item = Item();
  data::TQuery somas(&Database1());
  somas.SetSQLText(
      "SELECT NVL(SUM(QUANTIDADE_PESO), 0) PESO, NVL(SUM(QUANTIDADE_EXPEDIDO), 0) QUANTIDADE"
      "  FROM ZELTA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_ITEM_PEDIDO = :ITEM");
  somas.ParamByName("ITEM")->SetValue(Valor(item, "SEQUENCIAL_ITEM_PEDIDO"));
  somas.Open();
  const double peso = NumQ(&somas, "PESO"), contagem = NumQ(&somas, "QUANTIDADE");
  xPeso = MediaPeso = peso;
  const std::string tipo = Txt(item, "TIPO_UNIDADE_MEDIDA");
  const bool emKg = Txt(item, "CODIGO_UNIDADE_MEDIDA") == "KG";
  if (Num(item, "EXPEDIDO_ITEM") == 1 && peso != 0 && contagem != 0) {
    if (tipo == "U") {
      lbDescMedia->SetCaption("Peso Médio :");
      xPeso = emKg ? peso / contagem : xPeso;
      lbMedia->SetCaption(emKg ? rtl::FormatFloat(",0.000", peso / contagem) : "0,000");
    } else {
      lbDescMedia->SetCaption("Unidade Média :");
      MediaQuantidade = static_cast<int>(Arredonda(0, contagem));
      lbMedia->SetCaption(rtl::FormatFloat(",0", MediaQuantidade));
    }
    return;
  }
  const std::string produto = Txt(item, "CODIGO_PRODUTO");
  TF_DigitacaoPedido* lista = Lista();
  const bool reservado = lista && Num(lista->Q_Parametros, "UTILIZA_ESTOQUE_RESERVADO") == 1;
  bool achou = false;
  if (!reservado) {
    const rtl::Variant v =
        BuscaValor("ZELTA_VEN.PRODUTO", "PESO_LIQUIDO", "CODIGO_PRODUTO", produto);
    if (!v.IsNull()) {
      achou = true;
      xPeso = MediaPeso = v.AsFloat();
    }
  } else {
    data::TQuery q(&Database1());
    q.SetSQLText(
        "SELECT ZELTA_VEN.PKG_ITEM_PEDIDO.PESO_MEDIO(P.SEQUENCIAL_PRODUTO, :EMPRESA, :DATA,"
        " :ALMOXARIFADO) PESO FROM ZELTA_VEN.PRODUTO P WHERE P.CODIGO_PRODUTO = :PRODUTO");
    q.ParamByName("EMPRESA")->SetValue(Valor(Pedido(), "CODIGO_EMPRESA"));
    q.ParamByName("DATA")->SetValue(DataServidor());
    q.ParamByName("ALMOXARIFADO")->SetValue(Codigo_Almoxarifado);
    q.ParamByName("PRODUTO")->SetValue(produto);
    q.Open();
    if (!q.Eof() && !Vazio(&q, "PESO")) {
      achou = true;
      xPeso = MediaPeso = NumQ(&q, "PESO");
    }
  }
  if (!achou || (xPeso == 0 && reservado)) {
    const rtl::Variant v =
        BuscaValor("ZELTA_VEN.PRODUTO", "PESO_LIQUIDO", "CODIGO_PRODUTO", produto);
    xPeso = v.IsNull() ? 0 : v.AsFloat();
    MediaPeso = xPeso * Num(item, "QUANTIDADE");
  }
  if (tipo != "U") {
    lbDescMedia->SetCaption("Unidade Média :");
    MediaQuantidade = itempreco::MediaUnidades(Num(item, "QUANTIDADE"), xPeso);
    lbMedia->SetCaption(rtl::FormatFloat(",0", MediaQuantidade));
  } else {
    lbDescMedia->SetCaption("Peso Médio :");
    lbMedia->SetCaption(emKg ? rtl::FormatFloat(",0.000", xPeso) : "0,000");
  }
}

bool TF_DigitacaoPedidoDetalheProduto::PermiteAlterarPreco(double tabela) {
  return itempreco::PermiteAlterarPreco(Database1(), tabela);
}

bool TF_DigitacaoPedidoDetalheProduto::ValidaPermissaoUsuario(double comissao) {
  data::TQuery f(&Database1());
  DireitosComissao(f);
  const std::string recusa =
      itempreco::RecusaComissao(static_cast<int>(Num(&f, "PERMITE_VISUALIZAR_COMISSAO")),
                                Valor(&f, "MODO_ALTERACAO_COMISSAO"), comissao, OldComissao);
  if (recusa.empty()) return true;
  Informa(recusa);
  return false;
}

bool TF_DigitacaoPedidoDetalheProduto::validaTabelaPrecoItem() {
  itempreco::TTabelaItem t;
  t.numeroTabela = Valor(Q_TabelaPreco, "NUMERO_TABELA");
  data::TDataSet* pedido = Pedido();
  t.condicao = Valor(pedido, "SEQUENCIAL_CONDICAO_PAGAMENTO");
  t.representante = Valor(pedido, "CODIGO_REPRESENTANTE");
  t.cliente = Valor(pedido, "CODIGO_CLIENTE");
  TF_DigitacaoPedido* lista = Lista();
  t.empresa = lista ? Valor(lista->Q_Empresa, "CODIGO_EMPRESA") : Valor(pedido, "CODIGO_EMPRESA");
  t.porEmpresa = lista && Num(lista->Q_Parametros, "TABELA_PRECO_DESCENTRALIZADA") == 1;
  const std::string recusa = itempreco::RecusaTabelaItem(Database1(), t);
  if (recusa.empty()) return true;
  Aviso(recusa);
  rtl::Abort();
}

void TF_DigitacaoPedidoDetalheProduto::CalculaValorFaturamento() {
  data::TDataSet* item = Item();
  EmEdicao(item);
  Define(item, "VALOR_TOTAL_FATURAMENTO",
      Num(item, "QUANTIDADE_FATURAMENTO") * Num(item, "VALOR_UNITARIO_FATURAMENTO"));
}

void TF_DigitacaoPedidoDetalheProduto::PreparaListaTabelaPreco() {
  pnlTabelaPreco->SetVisible(vMultiTabelaAppPedido);
  if (!vMultiTabelaAppPedido) return;
  data::TDataSet* pedido = Pedido();
  std::string sql;
  data::TParams parametros;
  Detalhe()->alimentaSqlTabelaPreco("P", sql, parametros);
  sql = "SELECT TMP.* FROM (" + sql +
        ") TMP WHERE TMP.VARIACAO_UNIDADE_VENDIDA = :VARIACAO_UNIDADE_VENDIDA";
  const bool porTipo = Num(pedido, "VARIACAO_UNIDADE_VENDIDA") == 1;
  if (porTipo) sql += " AND TMP.TIPO_QTDE_NEGOCIADA = :TIPO_QTDE_NEGOCIADA";
  Q_TabelaPreco->Close();
  Q_TabelaPreco->SetSQLText(sql);
  for (int i = 0; i < parametros.Count(); ++i)
    if (data::TParam* p = Q_TabelaPreco->Params().FindParam(parametros.Items(i)->Name()))
      p->SetValue(parametros.Items(i)->Value());
  Q_TabelaPreco->ParamByName("VARIACAO_UNIDADE_VENDIDA")
      ->SetValue(rtl::Variant(Num(pedido, "VARIACAO_UNIDADE_VENDIDA")));
  if (porTipo)
    Q_TabelaPreco->ParamByName("TIPO_QTDE_NEGOCIADA")
        ->SetValue(Valor(pedido, "TIPO_QTDE_NEGOCIADA"));
  Q_TabelaPreco->Open();
  cmbTabelaPreco->RefreshList();
  data::TDataSet* item = Item();
  if (Inserindo()) {
    cmbTabelaPreco->SetEnabled(true);
    const rtl::Variant daOrdem = Valor(pedido, "SEQUENCIAL_TABELA_PRECO");
    Q_TabelaPreco->Locate("SEQUENCIAL_TABELA_PRECO", daOrdem);
    cmbTabelaPreco->SetKeyValue(daOrdem);
    Define(item, "SEQUENCIAL_TABELA_PRECO", Valor(Q_TabelaPreco, "SEQUENCIAL_TABELA_PRECO"));
  } else {
    cmbTabelaPreco->SetEnabled(false);
    Q_TabelaPreco->Locate("SEQUENCIAL_TABELA_PRECO", Valor(item, "SEQUENCIAL_TABELA_PRECO"));
  }
}

namespace {

// Where the commission edit goes: under the discount when that shows, else in its place.
void PosicionaComissao(TF_DigitacaoPedidoDetalheProduto& w) {
  const int desloca = w.DBEditDesconto->Visible() ? 32 : 0;
  w.lblComissao->SetTop(w.lblDesconto->Top() + desloca);
  w.DBEdit1->SetTop(w.DBEditDesconto->Top() + desloca);
  w.lblPctComissao->SetTop(w.lblPctDesconto->Top() + desloca);
  for (TControl* c : {static_cast<TControl*>(w.lblComissao), static_cast<TControl*>(w.DBEdit1),
                      static_cast<TControl*>(w.lblPctComissao)})
    c->SetVisible(true);
}

}  // namespace

bool TF_DigitacaoPedidoDetalheProduto::ComissaoVisivel() {
  Q_Comissao->Close();
  Q_Comissao->ParamByName("SEQUENCIAL_PEDIDO")->SetValue(Valor(Pedido(), "SEQUENCIAL_PEDIDO"));
  Q_Comissao->Open();
  data::TQuery f(&Database1());
  DireitosComissao(f);
  return Num(Q_Comissao, "ALTERA_COMISSAO_ITEM_PEDIDO") == 1 &&
         Num(&f, "PERMITE_VISUALIZAR_COMISSAO") == 1;
}

rtl::Variant TF_DigitacaoPedidoDetalheProduto::ComissaoProposta() {
  data::TQuery q(&Database1());
  q.SetSQLText(
      "SELECT ZELTA_VEN.PKG_PEDIDO.COMISSAO(:PEDIDO, P.SEQUENCIAL_PRODUTO, :TABELA) COMISSAO"
      "  FROM ZELTA_VEN.PRODUTO P WHERE P.CODIGO_PRODUTO = :PRODUTO");
  q.ParamByName("PEDIDO")->SetValue(Valor(Pedido(), "SEQUENCIAL_PEDIDO"));
  q.ParamByName("TABELA")->SetValue(Valor(Item(), "SEQUENCIAL_TABELA_PRECO"));
  q.ParamByName("PRODUTO")->SetValue(Txt(Item(), "CODIGO_PRODUTO"));
  q.Open();
  return q.Eof() ? rtl::Variant() : q.Fields().Fields(0)->Value();
}

void TF_DigitacaoPedidoDetalheProduto::MostraComissao() {
  for (TControl* c : {static_cast<TControl*>(lblComissao), static_cast<TControl*>(DBEdit1),
                      static_cast<TControl*>(lblPctComissao)})
    c->SetVisible(false);
  if (Inserindo() || !Editando()) return;
  if (!ComissaoVisivel()) return;
  // An item opened for alteration gets no product entry: the commission the database proposes
  // now is the baseline its rights are checked against.
  const rtl::Variant proposta = ComissaoProposta();
  OldComissao = proposta.IsNull() ? Num(Item(), "COMISSAO") : proposta.AsFloat();
  PosicionaComissao(*this);
}

void TF_DigitacaoPedidoDetalheProduto::PrecoEntradaProduto() {
  data::TDataSet* item = Item();
  data::TDataSet* pedido = Pedido();
  TF_DigitacaoPedido* lista = Lista();
  const std::string produto = Txt(item, "CODIGO_PRODUTO");
  const bool acrescer = Num(pedido, "CONDICAO_DESCONTO_ACRESCER") == 1;
  if (lista && lista->vQtdeNegociadaPorItem) {
    Define(item, "VALOR_UNITARIO", PrecoItemTabela(produto));
  } else if (Inserindo()) {
    const char* unidade =
        Detalhe()->vExigeInfQtdeAuxiliar == 1 ? "CODIGO_UNIDADE_PESO" : "UNIDADE";
    Define(item, "CODIGO_UNIDADE_MEDIDA",
        BuscaValor("ZELTA_VEN.PRODUTO", unidade, "CODIGO_PRODUTO", produto));
    if (!(AlteraPreco && !acrescer)) Define(item, "VALOR_UNITARIO", PrecoItemTabela(produto));
  } else if (produto != Old_produto ||
             (Vazio(item, "VALOR_UNITARIO") && (!AlteraPreco || acrescer))) {
    Define(item, "VALOR_UNITARIO", PrecoItemTabela(produto));
  }
}

bool TF_DigitacaoPedidoDetalheProduto::ComissaoEntradaProduto() {
  if (!ComissaoVisivel()) return true;
  const rtl::Variant comissao = ComissaoProposta();
  if (comissao.IsNull() && Num(Q_Comissao, "UTILIZA_COMISSAO_PEDIDO") == 0 &&
      !Vazio(Q_Comissao, "ID_TIPO_COMISSAO") && Txt(Q_Comissao, "COMPOSICAO") != "R") {
    Aviso("Verifique a configuração do Tipo de Comissão do Agente: !");
    return false;
  }
  data::TDataSet* item = Item();
  const bool inserindo = Inserindo();
  EmEdicao(item);
  if (inserindo || Vazio(item, "COMISSAO")) {
    Define(item, "COMISSAO", comissao);
    OldComissao = comissao.IsNull() ? 0 : comissao.AsFloat();
  } else {
    OldComissao = comissao.IsNull() ? 0 : comissao.AsFloat();
  }
  PosicionaComissao(*this);
  return true;
}

void TF_DigitacaoPedidoDetalheProduto::PrecoMudancaQuantidade() {
  data::TDataSet* item = Item();
  TF_DigitacaoPedido* lista = Lista();
  const std::string produto = Txt(item, "CODIGO_PRODUTO");
  const bool acrescer = Num(Pedido(), "CONDICAO_DESCONTO_ACRESCER") == 1;
  if (lista && lista->vQtdeNegociadaPorItem) {
    Define(item, "VALOR_UNITARIO", PrecoItemTabela(produto));
  } else if ((Inserindo() && Detalhe()->vExigeInfQtdeAuxiliar == 1) ||
             (!Inserindo() && Vazio(item, "VALOR_UNITARIO"))) {
    if (!(AlteraPreco && !acrescer)) Define(item, "VALOR_UNITARIO", PrecoItemTabela(produto));
  }
  if (Num(item, "ID_CAMPANHA_FIFO") != 0) Define(item, "VALOR_UNITARIO", PrecoItemTabela(produto));
}

void TF_DigitacaoPedidoDetalheProduto::TrocaTabelaItem(bool entradaProduto) {
  const double escolhida = Num(Q_TabelaPreco, "SEQUENCIAL_TABELA_PRECO");
  if (escolhida == vSequencialTabelaPreco) return;
  vSequencialTabelaPreco = escolhida;
  data::TDataSet* item = Item();
  EmEdicao(item);
  Define(item, "CODIGO_PRODUTO", {});
  Define(item, "NOME", {});
  if (entradaProduto) Codigo_ProdutoExit(Codigo_Produto);
  validaTabelaPrecoItem();
}

void TF_DigitacaoPedidoDetalheProduto::cmbTabelaPrecoCloseUp(TObject*) {
  Q_TabelaPreco->Locate("SEQUENCIAL_TABELA_PRECO", cmbTabelaPreco->KeyValue());
  TrocaTabelaItem(true);
}

void TF_DigitacaoPedidoDetalheProduto::cmbTabelaPrecoExit(TObject*) {
  Q_TabelaPreco->Locate("SEQUENCIAL_TABELA_PRECO", cmbTabelaPreco->KeyValue());
  TrocaTabelaItem(false);
}

void TF_DigitacaoPedidoDetalheProduto::DBEdit1Exit(TObject*) {
  Valor_Total();
  Codigo_Produto->SetEnabled(true);
  GravaENovoItem();
}

void TF_DigitacaoPedidoDetalheProduto::b_DescFaturamentoClick(TObject*) {
  data::TParams nenhum;
  const rtl::Variant escolhido = cabecalho::Pesquisa(
      "SELECT DESCRICAO \"Descrição\", CODIGO_PRODUTO \"Cod. Produto\" FROM ZELTA_VEN.PRODUTO"
      " ORDER BY DESCRICAO",
      nenhum, 2, 1, cabecalho::kContendo);
  if (cabecalho::Escolhe(Item(), "CODIGO_PRODUTO_FATURAMENTO", escolhido)) DBEdit4Exit(DBEdit4);
}

void TF_DigitacaoPedidoDetalheProduto::DBEdit4Exit(TObject*) {
  data::TDataSet* item = Item();
  const std::string codigo = Txt(item, "CODIGO_PRODUTO_FATURAMENTO");
  const rtl::Variant nome = codigo.empty() ? rtl::Variant()
                                           : BuscaValor("ZELTA_VEN.PRODUTO", "DESCRICAO",
                                                        "CODIGO_PRODUTO", codigo);
  if (Txt(item, "NOME_PRODUTO_FATURAMENTO") == (nome.IsNull() ? "" : nome.AsString())) return;
  EmEdicao(item);
  Define(item, "NOME_PRODUTO_FATURAMENTO", nome);
}

void TF_DigitacaoPedidoDetalheProduto::DBEdit4KeyDown(TObject*, std::uint16_t& Key) {
  if (Key == kF3) b_DescFaturamento->Click();
}

std::string TF_DigitacaoPedidoDetalheProduto::SqlUnidadesFaturamento() const {
  return "SELECT U.DESCRICAO \"Descrição\", U.CODIGO_UNIDADE_MEDIDA \"Código\""
         "  FROM ZELTA_MAT.CONVERSAO_UNIDADE C"
         "  JOIN ZELTA_MAT.UNIDADE_MEDIDA U ON U.CODIGO_UNIDADE_MEDIDA = C.CODIGO_UNIDADE_MEDIDA"
         "  JOIN ZELTA_VEN.PRODUTO P ON P.CODIGO_MATERIAL = C.CODIGO_MATERIAL"
         " WHERE P.CODIGO_PRODUTO = :PRODUTO";
}

void TF_DigitacaoPedidoDetalheProduto::btnUnidadeClick(TObject*) {
  data::TDataSet* item = Item();
  std::string produto = Txt(item, "CODIGO_PRODUTO_FATURAMENTO");
  if (produto.empty()) produto = Txt(item, "CODIGO_PRODUTO");
  data::TParams p;
  p.CreateParam(data::ftString, "PRODUTO")->SetValue(produto);
  const rtl::Variant escolhido =
      cabecalho::Pesquisa(SqlUnidadesFaturamento() + " ORDER BY U.DESCRICAO", p, 2, 1,
                          cabecalho::kContendo);
  if (cabecalho::Escolhe(item, "UNIDADE_MEDIDA_FATURAMENTO", escolhido)) DBEdit6Exit(DBEdit6);
}

void TF_DigitacaoPedidoDetalheProduto::DBEdit6Exit(TObject*) {
  data::TDataSet* item = Item();
  const std::string unidade = Txt(item, "UNIDADE_MEDIDA_FATURAMENTO");
  if (unidade.empty()) {
    if (!Vazio(item, "DESC_UNIDADE_MEDIDA_FAT")) {
      EmEdicao(item);
      Define(item, "DESC_UNIDADE_MEDIDA_FAT", {});
    }
    return;
  }
  std::string produto = Txt(item, "CODIGO_PRODUTO_FATURAMENTO");
  if (produto.empty()) produto = Txt(item, "CODIGO_PRODUTO");
  data::TQuery q(&Database1());
  q.SetSQLText(SqlUnidadesFaturamento() + " AND U.CODIGO_UNIDADE_MEDIDA = :UNIDADE");
  q.ParamByName("PRODUTO")->SetValue(produto);
  q.ParamByName("UNIDADE")->SetValue(unidade);
  q.Open();
  EmEdicao(item);
  if (q.Eof()) {
    Define(item, "DESC_UNIDADE_MEDIDA_FAT", {});
    Aviso("Unidade de Medida não permitida! É preciso cadastrar esta unidade de medida nas "
          "conversões de unidade do cadastro de produto.");
    rtl::Abort();
  }
  Define(item, "DESC_UNIDADE_MEDIDA_FAT", q.Fields().Fields(0)->Value());
}

void TF_DigitacaoPedidoDetalheProduto::DBEdit6KeyDown(TObject*, std::uint16_t& Key) {
  if (Key == kF3) btnUnidade->Click();
}

void TF_DigitacaoPedidoDetalheProduto::DBEdit7Exit(TObject*) { CalculaValorFaturamento(); }
void TF_DigitacaoPedidoDetalheProduto::DBEdit8Exit(TObject*) { CalculaValorFaturamento(); }
