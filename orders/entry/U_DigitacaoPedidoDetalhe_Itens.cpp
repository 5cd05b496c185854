// The order's items on the order detail window: the item list and its formats, the add, alter
// and delete buttons that open the item window, the item query's events (new-item defaults,
// before and after a delete, after a save, after opening), the order's weight, which buttons a
// row allows, and the lock of agent and client once the order has items.
#include <functional>

#include "frame/routines/Consulta.h"
#include "frame/forms/ControlesJanela.h"
#include "frame/DataModuleLibrary.h"
#include "frame/routines/U_ZELTA.h"
#include "frame/routines/U_ZELTA_Controles.h"
#include "orders/entry/CamposPedido.h"
#include "orders/entry/U_DigitacaoPedido.h"
#include "orders/entry/U_DigitacaoPedidoCorteProduto.h"
#include "orders/entry/U_DigitacaoPedidoDetalhe.h"
#include "orders/entry/U_DigitacaoPedidoListaCortesProdutos.h"
#include "orders/items/U_DigitacaoPedidoDetalheProduto.h"
#include "platform/rtl/Rounding.h"
#include "platform/rtl/SysUtils.h"

using namespace vcl;
using campos_pedido::Editando;
using campos_pedido::Num;
using campos_pedido::Txt;
using campos_pedido::Valor;

namespace {

// Every computed column reads the stored item through the same expressions: the weight of one
// unit, and the count a shipped item went out with.
constexpr const char* kPesoUnidade = "NVL(IT.PESO_MEDIO_ESTOQUE, NVL(PR.PESO_LIQUIDO, 0))";

std::string SqlItens() {
  const std::string peso = kPesoUnidade;
  const std::string expedidos =
      "CASE WHEN NVL(IT.QUANTIDADE_EXPEDIDO, 0) = 0 THEN IT.QUANTIDADE"
      " ELSE IT.QUANTIDADE_EXPEDIDO END";
  const std::string unidades =
      "CASE WHEN IT.EXPEDIDO = 1 THEN " + expedidos +
      " WHEN IT.TIPO_UNIDADE_MEDIDA = 'U' THEN IT.QUANTIDADE"
      " ELSE IT.QUANTIDADE / NULLIF(" + peso + ", 0) END";
  return
      "SELECT X.*, ROW_NUMBER() OVER (ORDER BY X.SEQUENCIAL_ITEM_PEDIDO) - 1 NUM_LINHA,\n"
      " SUM(CASE WHEN NVL(X.ROTULO, ' ') <> 'CANCELADO' THEN X.VALOR_TOTAL ELSE 0 END) OVER ()"
      " VALOR_TOTAL_GERAL_PEDIDO,\n"
      " SUM(CASE WHEN NVL(X.ROTULO, ' ') <> 'CANCELADO' THEN X.QUANTIDADE_ITEM_FATOR ELSE 0 END)"
      " OVER () TOTAL_QUANTIDADE_ITEM\n"
      " FROM (SELECT IT.SEQUENCIAL_ITEM_PEDIDO, IT.SEQUENCIAL_PEDIDO, IT.SEQUENCIAL_PRODUTO,\n"
      "  PR.CODIGO_PRODUTO, PR.DESCRICAO NOME, PR.SEQUENCIAL_LINHA, PR.TIPO_CLASSIFICACAO,\n"
      "  PR.QUANTIDADE_EMBALAGEM, ROUND(IT.QUANTIDADE, 3) QUANTIDADE,\n"
      "  ROUND(IT.QUANTIDADE_ORIGINAL, 3) QUANTIDADE_ORIGINAL, IT.QUANTIDADE_PESO,\n"
      "  IT.QUANTIDADE_PESO_BRUTO, IT.QUANTIDADE_EXPEDIDO, IT.VALOR_UNITARIO,\n"
      "  IT.VALOR_UNITARIO_TABELA, IT.ACRESCIMO_FINANCEIRO, IT.DESCONTO, IT.COMISSAO,\n"
      "  DECODE(IT.TIPO_UNIDADE_MEDIDA, 'U', 'UN', 'P', 'KG', IT.TIPO_UNIDADE_MEDIDA)"
      " TIPO_UNIDADE_MEDIDA,\n"
      "  DECODE(IT.TIPO_UNIDADE_MEDIDA, 'U', 'UNIDADE', 'QUILOS') DESC_UNIDADE,\n"
      "  NVL(PR.CODIGO_UNIDADE_PESO, PR.CODIGO_UNIDADE_MEDIDA) CODIGO_UNIDADE_MEDIDA,\n"
      "  UP.DESCRICAO DESC_UNIDADE_PRODUTO, IT.DATA_VALIDADE, IT.MODO_EMBARQUE, IT.PRECO_CUSTO,\n"
      "  IT.EXPEDIDO EXPEDIDO_ITEM,\n"
      "  (SELECT COUNT(*) FROM ZELTA_VEN.ITEM_PEDIDO_LOTE L"
      " WHERE L.SEQUENCIAL_ITEM_PEDIDO = IT.SEQUENCIAL_ITEM_PEDIDO) EXPEDIDO,\n"
      "  IT.PESO_MINIMO_EXPEDICAO, IT.PERMITE_CARREGAR_PRODUCAO_DIA,\n"
      "  DECODE(IT.PERMITE_CARREGAR_PRODUCAO_DIA, 1, 'Sim', 'Não') SITUACAO_PERMITE_CARREGAR,\n"
      "  CASE WHEN NVL(PR.CODIGO_UNIDADE_PESO, PR.CODIGO_UNIDADE_MEDIDA) = 'KG' THEN PR.PESO_LIQUIDO\n"
      "   ELSE PR.PESO_LIQUIDO / NULLIF(PR.QUANTIDADE_EMBALAGEM, 0) END PESO_BRUTO,\n"
      "  CASE WHEN IT.EXPEDIDO = 1 AND IT.QUANTIDADE_PESO > 0 THEN IT.QUANTIDADE_PESO\n"
      "   WHEN IT.TIPO_UNIDADE_MEDIDA = 'U' THEN IT.QUANTIDADE * " + peso + "\n"
      "   ELSE NVL(IT.QUANTIDADE, 0) END PESO_ITEM,\n"
      "  CASE WHEN IT.EXPEDIDO = 1 THEN " + expedidos + "\n"
      "   WHEN IT.TIPO_UNIDADE_MEDIDA = 'U' THEN NVL(IT.QUANTIDADE, 1)\n"
      "   WHEN IT.QUANTIDADE / NULLIF(" + peso + ", 0) >= 1"
      " THEN ROUND(IT.QUANTIDADE / NULLIF(" + peso + ", 0))\n"
      "   ELSE 1 END QUANTIDADE_ITEM,\n"
      "  TO_NUMBER(ZELTA_VEN.PKG_ITEM_PRECO.CALCULA_FATOR(NVL(IT.SEQUENCIAL_TABELA_PRECO,"
      " PE.SEQUENCIAL_TABELA_PRECO), IT.SEQUENCIAL_PRODUTO, " + unidades + "))"
      " QUANTIDADE_ITEM_FATOR,\n"
      "  TO_NUMBER(ZELTA_VEN.PKG_ITEM_PEDIDO.CALCULAR_VALOR_TOTAL(IT.EXPEDIDO,\n"
      "   IT.TIPO_UNIDADE_MEDIDA, IT.QUANTIDADE_PESO, IT.VALOR_UNITARIO, IT.QUANTIDADE_EXPEDIDO,\n"
      "   IT.QUANTIDADE, IT.PESO_MEDIO_ESTOQUE, PR.CODIGO_UNIDADE_PESO, PR.UNIDADE, PR.PESO_LIQUIDO,\n"
      "   CFG.CODIGO_PAIS_EMPRESA, :V_INDICE_DOLAR, CFG.MOEDA_ESTRANGEIRA1, 2)) VALOR_TOTAL,\n"
      "  IT.SEQUENCIAL_PRODUTO_FATURAMENTO, PF.CODIGO_PRODUTO CODIGO_PRODUTO_FATURAMENTO,\n"
      "  PF.DESCRICAO NOME_PRODUTO_FATURAMENTO, IT.UNIDADE_MEDIDA_FATURAMENTO,\n"
      "  UF.DESCRICAO DESC_UNIDADE_MEDIDA_FAT, IT.QUANTIDADE_FATURAMENTO,\n"
      "  IT.VALOR_UNITARIO_FATURAMENTO,\n"
      "  IT.QUANTIDADE_FATURAMENTO * IT.VALOR_UNITARIO_FATURAMENTO VALOR_TOTAL_FATURAMENTO,\n"
      "  IT.VALOR_UNITARIO_US,\n"
      "  IT.VALOR_UNITARIO_US - IT.ACRESCIMO_FINANCEIRO * IT.QUANTIDADE VALOR_TOTAL_US,\n"
      "  '0.0000' PRECO_MINIMO, NVL(IT.PESO_MEDIO_ESTOQUE, PR.PESO_LIQUIDO) PESO_MEDIO,\n"
      "  TP.SEQUENCIAL_TABELA_PRECO, TP.NUMERO_TABELA, TP.DESCRICAO DESCRICAO_TABELA,\n"
      "  IT.LIMITE_CREDITO_CLIENTE, IT.PESO_MINIMO_NEGOCIADO, IT.VALOR_UNITARIO_MINIMO,\n"
      "  IT.CODIGO_ITEM_PEDIDO_CLIENTE, IT.CODIGO_PRODUTO_CLIENTE, IT.QUANTIDADE_AUXILIAR,\n"
      "  IT.OBSERVACAO, IT.PESO_MEDIO_ESTOQUE, IT.NUMERO_DRAWBACK, IT.ROTULO,\n"
      "  NVL(IT.QUANTIDADE_CORTE, 0) QUANTIDADE_CORTE, NVL(IT.ID_CAMPANHA_FIFO, 0)"
      " ID_CAMPANHA_FIFO,\n"
      "  CF.DESCRICAO DESCRICAO_CAMPANHA, NVL(IT.DESATIVAR_CONTRATO, 0) DESATIVAR_CONTRATO,\n"
      "  IT.ID_ORDEM_VENDA, OV.DESCRICAO DESC_ORDEM_VENDA, IT.ID_DESTINO_ABATE,\n"
      "  DA.DESCRICAO DESCRICAO_DESTINO_ABATE\n"
      "  FROM ZELTA_VEN.ITEM_PEDIDO IT\n"
      "  JOIN ZELTA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = IT.SEQUENCIAL_PRODUTO\n"
      "  JOIN ZELTA_VEN.PEDIDO PE ON PE.SEQUENCIAL_PEDIDO = IT.SEQUENCIAL_PEDIDO\n"
      "  LEFT JOIN ZELTA.CONFIG_ZELTA CFG ON 1 = 1\n"
      "  LEFT JOIN ZELTA_VEN.TABELA_PRECO TP\n"
      "   ON TP.SEQUENCIAL_TABELA_PRECO = NVL(IT.SEQUENCIAL_TABELA_PRECO, PE.SEQUENCIAL_TABELA_PRECO)\n"
      "  LEFT JOIN ZELTA_VEN.PRODUTO PF ON PF.SEQUENCIAL_PRODUTO = IT.SEQUENCIAL_PRODUTO_FATURAMENTO\n"
      "  LEFT JOIN ZELTA_VEN.UNIDADE_MEDIDA UF"
      " ON UF.CODIGO_UNIDADE_MEDIDA = IT.UNIDADE_MEDIDA_FATURAMENTO\n"
      "  LEFT JOIN ZELTA_VEN.UNIDADE_MEDIDA UP"
      " ON UP.CODIGO_UNIDADE_MEDIDA = NVL(PR.CODIGO_UNIDADE_PESO, PR.CODIGO_UNIDADE_MEDIDA)\n"
      "  LEFT JOIN ZELTA_VEN.CAMPANHA_FIFO CF ON CF.ID_CAMPANHA_FIFO = IT.ID_CAMPANHA_FIFO\n"
      "  LEFT JOIN ZELTA_VEN.ORDEM_VENDA OV ON OV.ID_ORDEM_VENDA = IT.ID_ORDEM_VENDA\n"
      "  LEFT JOIN ZELTA_PEC.DESTINO_ABATE DA ON DA.ID_DESTINO_ABATE = IT.ID_DESTINO_ABATE\n"
      " WHERE IT.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO AND IT.SEQUENCIAL_ITEM_PEDIDO > 0) X\n"
      " ORDER BY X.SEQUENCIAL_ITEM_PEDIDO";
}

// What an item writes (the list shows the unit as "UN"/"KG"; the row keeps "U"/"P"). Its value
// too: the load lists and the manifests sum it, and an item saved without it counted 0,00.
constexpr const char* kColunasGravadas =
    "SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO, QUANTIDADE = :QUANTIDADE,"
    " VALOR_UNITARIO = :VALOR_UNITARIO, VALOR_TOTAL = :VALOR_TOTAL,"
    " VALOR_UNITARIO_TABELA = :VALOR_UNITARIO_TABELA,"
    " ACRESCIMO_FINANCEIRO = NVL(:ACRESCIMO_FINANCEIRO, 0), DESCONTO = :DESCONTO,"
    " TIPO_UNIDADE_MEDIDA = DECODE(:TIPO_UNIDADE_MEDIDA, 'UN', 'U', 'KG', 'P',"
    " :TIPO_UNIDADE_MEDIDA),"
    " DATA_VALIDADE = :DATA_VALIDADE, MODO_EMBARQUE = :MODO_EMBARQUE, PRECO_CUSTO = :PRECO_CUSTO,"
    " EXPEDIDO = :EXPEDIDO_ITEM, PESO_MINIMO_EXPEDICAO = :PESO_MINIMO_EXPEDICAO,"
    " PERMITE_CARREGAR_PRODUCAO_DIA = :PERMITE_CARREGAR_PRODUCAO_DIA, PESO_BRUTO = :PESO_BRUTO,"
    " SEQUENCIAL_PRODUTO_FATURAMENTO = :SEQUENCIAL_PRODUTO_FATURAMENTO,"
    " UNIDADE_MEDIDA_FATURAMENTO = :UNIDADE_MEDIDA_FATURAMENTO,"
    " QUANTIDADE_FATURAMENTO = :QUANTIDADE_FATURAMENTO,"
    " VALOR_UNITARIO_FATURAMENTO = :VALOR_UNITARIO_FATURAMENTO,"
    " DESATIVAR_CONTRATO = NVL(:DESATIVAR_CONTRATO, 0), ID_ORDEM_VENDA = :ID_ORDEM_VENDA,"
    " LIMITE_CREDITO_CLIENTE = :LIMITE_CREDITO_CLIENTE, ID_DESTINO_ABATE = :ID_DESTINO_ABATE,"
    " QUANTIDADE_PESO_BRUTO = :QUANTIDADE_PESO_BRUTO, QUANTIDADE_EXPEDIDO = :QUANTIDADE_EXPEDIDO,"
    " QUANTIDADE_PESO = :QUANTIDADE_PESO, PESO_MINIMO_NEGOCIADO = :PESO_MINIMO_NEGOCIADO,"
    " VALOR_UNITARIO_MINIMO = :VALOR_UNITARIO_MINIMO,"
    " CODIGO_ITEM_PEDIDO_CLIENTE = :CODIGO_ITEM_PEDIDO_CLIENTE,"
    " CODIGO_PRODUTO_CLIENTE = :CODIGO_PRODUTO_CLIENTE,"
    " QUANTIDADE_AUXILIAR = :QUANTIDADE_AUXILIAR, OBSERVACAO = :OBSERVACAO,"
    " PESO_MEDIO_ESTOQUE = :PESO_MEDIO_ESTOQUE, NUMERO_DRAWBACK = :NUMERO_DRAWBACK,"
    " SEQUENCIAL_TABELA_PRECO = :SEQUENCIAL_TABELA_PRECO";

constexpr const char* kInsereItem =
    "INSERT INTO ZELTA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO,"
    " SEQUENCIAL_PRODUTO, QUANTIDADE, VALOR_UNITARIO, VALOR_TOTAL, VALOR_UNITARIO_TABELA,"
    " ACRESCIMO_FINANCEIRO,"
    " DESCONTO, TIPO_UNIDADE_MEDIDA, MODO_EMBARQUE, PRECO_CUSTO, EXPEDIDO, PESO_MINIMO_EXPEDICAO,"
    " PERMITE_CARREGAR_PRODUCAO_DIA, PESO_BRUTO, SEQUENCIAL_PRODUTO_FATURAMENTO,"
    " UNIDADE_MEDIDA_FATURAMENTO, QUANTIDADE_FATURAMENTO, VALOR_UNITARIO_FATURAMENTO,"
    " DESATIVAR_CONTRATO, ID_ORDEM_VENDA, LIMITE_CREDITO_CLIENTE, ID_DESTINO_ABATE,"
    " PESO_MINIMO_NEGOCIADO, VALOR_UNITARIO_MINIMO,"
    " CODIGO_ITEM_PEDIDO_CLIENTE, CODIGO_PRODUTO_CLIENTE, QUANTIDADE_AUXILIAR, OBSERVACAO,"
    " PESO_MEDIO_ESTOQUE, NUMERO_DRAWBACK, SEQUENCIAL_TABELA_PRECO, COMISSAO, ID_CAMPANHA_FIFO,"
    " QUANTIDADE_ORIGINAL)"
    " VALUES (:SEQUENCIAL_ITEM_PEDIDO, :SEQUENCIAL_PEDIDO, :SEQUENCIAL_PRODUTO, :QUANTIDADE,"
    " :VALOR_UNITARIO, :VALOR_TOTAL, :VALOR_UNITARIO_TABELA, NVL(:ACRESCIMO_FINANCEIRO, 0),"
    " :DESCONTO,"
    " DECODE(:TIPO_UNIDADE_MEDIDA, 'UN', 'U', 'KG', 'P', :TIPO_UNIDADE_MEDIDA), :MODO_EMBARQUE,"
    " :PRECO_CUSTO, :EXPEDIDO_ITEM, :PESO_MINIMO_EXPEDICAO, :PERMITE_CARREGAR_PRODUCAO_DIA,"
    " :PESO_BRUTO, :SEQUENCIAL_PRODUTO_FATURAMENTO, :UNIDADE_MEDIDA_FATURAMENTO,"
    " :QUANTIDADE_FATURAMENTO, :VALOR_UNITARIO_FATURAMENTO, NVL(:DESATIVAR_CONTRATO, 0),"
    " :ID_ORDEM_VENDA, :LIMITE_CREDITO_CLIENTE, :ID_DESTINO_ABATE,"
    " :PESO_MINIMO_NEGOCIADO, :VALOR_UNITARIO_MINIMO, :CODIGO_ITEM_PEDIDO_CLIENTE,"
    " :CODIGO_PRODUTO_CLIENTE, :QUANTIDADE_AUXILIAR, :OBSERVACAO, :PESO_MEDIO_ESTOQUE,"
    " :NUMERO_DRAWBACK, :SEQUENCIAL_TABELA_PRECO, :COMISSAO, NULLIF(:ID_CAMPANHA_FIFO, 0),"
    " :QUANTIDADE)";

struct AoFim {
  std::function<void()> f;
  ~AoFim() { f(); }
};

void Formato(data::TDataSet& d, const char* campo, const char* formato) {
  if (data::TField* f = d.FindField(campo)) f->SetDisplayFormat(formato);
}

// Runs `f` with the handler of `botao` detached, so that a second click while the item window
// is open starts nothing; the handler comes back whatever happens.
template <class F>
void SemSegundoClique(TButton* botao, TMenuItem* menu, F f) {
  TNotifyEvent clique = botao->OnClick;
  TNotifyEvent menuClique = menu ? menu->OnClick : TNotifyEvent();
  botao->OnClick = nullptr;
  if (menu) menu->OnClick = nullptr;
  AoFim devolve{[&] {
    botao->OnClick = clique;
    if (menu) menu->OnClick = menuClique;
  }};
  f();
}

// The item window of one click, freed (its global reference first) however the click ends.
struct JanelaItem {
  TF_DigitacaoPedidoDetalheProduto* janela;
  explicit JanelaItem(TF_DigitacaoPedidoDetalhe* dono)
      : janela(vcl::Create<TF_DigitacaoPedidoDetalheProduto>(dono)) {
    F_DigitacaoPedidoDetalheProduto = janela;
  }
  ~JanelaItem() {
    if (F_DigitacaoPedidoDetalheProduto == janela) F_DigitacaoPedidoDetalheProduto = nullptr;
    janela->Free();
  }
};

}  // namespace

void TF_DigitacaoPedidoDetalhe::CriaListaItens() {
  Q_Item_Pedido->SetSQLText(SqlItens());
  updateItens_->ModifySQL().SetText(std::string("UPDATE ZELTA_VEN.ITEM_PEDIDO SET ") +
                                    kColunasGravadas +
                                    " WHERE SEQUENCIAL_ITEM_PEDIDO = :OLD_SEQUENCIAL_ITEM_PEDIDO");
  updateItens_->InsertSQL().SetText(kInsereItem);
  updateItens_->DeleteSQL().SetText(
      "DELETE FROM ZELTA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_ITEM_PEDIDO = :OLD_SEQUENCIAL_ITEM_PEDIDO");
  Q_Item_Pedido->AfterOpen = [this](data::TDataSet& d) { Q_Item_PedidoAfterOpen(d); };
  Q_Item_Pedido->BeforeInsert = [this](data::TDataSet& d) { Q_Item_PedidoBeforeInsert(d); };
  Q_Item_Pedido->AfterInsert = [this](data::TDataSet& d) { Q_Item_PedidoAfterInsert(d); };
  Q_Item_Pedido->BeforeDelete = [this](data::TDataSet& d) { Q_Item_PedidoBeforeDelete(d); };
  Q_Item_Pedido->AfterDelete = [this](data::TDataSet& d) { Q_Item_PedidoAfterDelete(d); };
  Q_Item_Pedido->AfterPost = [this](data::TDataSet& d) { Q_Item_PedidoAfterPost(d); };
  Q_Item_Pedido->AfterScroll = [this](data::TDataSet& d) { Q_Item_PedidoAfterScroll(d); };

  Q_Peso = Own<data::TQuery>(this, "Q_Peso", "TQuery", &Database1());
  Q_Peso->SetSQLText(
      "SELECT SUM(CASE WHEN IT.TIPO_UNIDADE_MEDIDA = 'P' THEN IT.QUANTIDADE\n"
      "  WHEN NVL(PR.CODIGO_UNIDADE_PESO, PR.CODIGO_UNIDADE_MEDIDA) = 'KG'"
      " THEN IT.QUANTIDADE * PR.PESO_LIQUIDO\n"
      "  ELSE IT.QUANTIDADE * PR.PESO_LIQUIDO / NVL(NULLIF(PR.QUANTIDADE_EMBALAGEM, 0), 1)"
      " END) PESO_BRUTO\n"
      " FROM ZELTA_VEN.ITEM_PEDIDO IT\n"
      " JOIN ZELTA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = IT.SEQUENCIAL_PRODUTO\n"
      " WHERE IT.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO AND NVL(IT.ROTULO, ' ') <> 'CANCELADO'");
  Q_Peso->AfterOpen = [this](data::TDataSet& d) { Q_PesoAfterOpen(d); };
  DS_Peso = Own<data::TDataSource>(this, "DS_Peso", "TDataSource");
  DS_Peso->SetDataSet(Q_Peso);
  {
    auto formata = Q_Credito_Cliente->AfterOpen;
    Q_Credito_Cliente->AfterOpen = [this, formata](data::TDataSet& q) {
      if (formata) formata(q);
      Q_Credito_ClienteAfterOpen(q);
    };
  }

  viewItens->OnCellDblClick = [this](TcxGridDBTableView*, TcxGridDBColumn*) {
    cxGridItensDBTVDblClick(viewItens);
  };
  struct TColuna {
    const char* campo;
    const char* titulo;
    int largura;
    bool visivel;
    TAlignment alinhamento;
  };
  const TColuna colunas[] = {
      {"CODIGO_PRODUTO", "Produto", 70, true, taLeftJustify},
      {"NOME", "Descrição", 260, true, taLeftJustify},
      {"DATA_VALIDADE", "Validade", 80, true, taLeftJustify},
      {"QUANTIDADE_ITEM_FATOR", "Nº Itens", 70, false, taRightJustify},
      {"QUANTIDADE_ITEM", "Quantidade", 80, true, taRightJustify},
      {"PESO_ITEM", "Peso", 90, true, taRightJustify},
      {"TIPO_UNIDADE_MEDIDA", "Und", 40, true, taCenter},
      {"VALOR_UNITARIO", "Unitário", 90, true, taRightJustify},
      {"PRECO_MINIMO", "Preço Mínimo", 90, false, taRightJustify},
      {"VALOR_TOTAL", "Total", 100, true, taRightJustify},
      {"QUANTIDADE_ORIGINAL", "Qtde Original", 90, true, taRightJustify},
      {"QUANTIDADE_EXPEDIDO", "Unidade", 70, true, taRightJustify},
      {"NUMERO_TABELA", "Código", 60, true, taRightJustify},
      {"DESCRICAO_TABELA", "Tabela de Preço", 160, true, taLeftJustify},
      {"SEQUENCIAL_ITEM_PEDIDO", "Item", 60, false, taRightJustify},
      {"SEQUENCIAL_PRODUTO", "Seq. Produto", 60, false, taRightJustify},
  };
  for (const TColuna& c : colunas) {
    TcxGridDBColumn* col = controles::Coluna(viewItens, c.campo, c.titulo, c.largura);
    col->SetVisible(c.visivel);
    col->Alignment = c.alinhamento;
  }
  viewItens->KeyFieldNames = "SEQUENCIAL_ITEM_PEDIDO";
  viewItens->AddFooterSummary(viewItens->GetColumnByFieldName("PESO_ITEM"), skSum, "###,##0.000");
  viewItens->AddFooterSummary(viewItens->GetColumnByFieldName("VALOR_TOTAL"), skSum, "###,##0.00");
  viewItens->AddFooterSummary(viewItens->GetColumnByFieldName("QUANTIDADE_ITEM"), skSum, "###,##0");
  viewItens->AddFooterSummary(viewItens->GetColumnByFieldName("QUANTIDADE_ORIGINAL"), skSum,
                              "###,##0.000");
  viewItens->AddFooterSummary(viewItens->GetColumnByFieldName("QUANTIDADE_ITEM_FATOR"), skSum,
                              "###,##0");
  CriaBotoesItens();
}

void TF_DigitacaoPedidoDetalhe::CriaBotoesItens() {
  pnlBotoesItens = new TPanel(this);
  pnlBotoesItens->SetName("pnlBotoesItens");
  pnlBotoesItens->SetParent(tabProdutos);
  pnlBotoesItens->SetCaption("");
  pnlBotoesItens->SetAlign(alTop);
  pnlBotoesItens->SetHeight(34);
  auto botao = [this](const char* nome, const char* texto, int x, int largura) {
    TButton* b = controles::Botao(this, pnlBotoesItens, nome, texto, x, 4, largura);
    b->SetShowHint(true);
    return b;
  };
  B_Adiciona = botao("B_Adiciona", "Incluir", 4, 90);
  B_Adiciona->SetHint("Inclui Itens Pedido");
  B_Adiciona->OnClick = [this](TObject* s) { B_AdicionaClick(s); };
  // The alteration button was made with the header; it joins its row here.
  B_AlteraItem->SetParent(pnlBotoesItens);
  B_AlteraItem->SetAlign(alNone);
  B_AlteraItem->SetCaption("Alterar");
  B_AlteraItem->SetBounds(98, 4, 90, 26);
  B_AlteraItem->SetHint("Altera Itens Pedido");
  B_Exclui = botao("B_Exclui", "Excluir", 192, 90);
  B_Exclui->SetHint("Exclui Itens Pedido");
  B_Exclui->OnClick = [this](TObject* s) { B_ExcluiClick(s); };
  btnListaCortesProdutos = botao("btnListaCortesProdutos", "Lista de Cortes", 300, 120);
  btnCortarProdutoPedido = botao("btnCortarProdutoPedido", "Cortar Produto", 424, 120);
  btnListaCortesProdutos->OnClick = [this](TObject* s) { btnListaCortesProdutosClick(s); };
  btnCortarProdutoPedido->OnClick = [this](TObject* s) { btnCortarProdutoPedidoClick(s); };
  // Weight and total of the order under the list.
  pnlTotaisItens = new TPanel(this);
  pnlTotaisItens->SetName("pnlTotaisItens");
  pnlTotaisItens->SetParent(tabProdutos);
  pnlTotaisItens->SetCaption("");
  pnlTotaisItens->SetAlign(alBottom);
  pnlTotaisItens->SetHeight(28);
  controles::Rotulo(this, pnlTotaisItens, "lblPesoPedido", "Peso Bruto", 8, 6, 80);
  dbPesoPedido = controles::Ligado<TDBText>(this, pnlTotaisItens, "dbPesoPedido", DS_Peso,
                                            "PESO_BRUTO", 92, 6, 120);
  controles::Rotulo(this, pnlTotaisItens, "lblTotalPedido", "Total do Pedido", 240, 6, 100);
  dbTotalPedido = controles::Ligado<TDBText>(this, pnlTotaisItens, "dbTotalPedido", DS_Pedido,
                                             "VALOR_TOTAL", 344, 6, 120);

  Adiciona1->SetCaption("&Adiciona");
  Adiciona1->SetShortCut(ShortCut(VK_INSERT, 0));
  Adiciona1->OnClick = [this](TObject* s) { B_AdicionaClick(s); };
  Modifica1->SetCaption("&Modifica");
  Modifica1->OnClick = [this](TObject* s) { B_AlteraClick(s); };
  Exclui1->SetCaption("Exclui");
  Exclui1->SetShortCut(ShortCut(VK_DELETE, ssCtrl));
  Exclui1->OnClick = [this](TObject* s) { B_ExcluiClick(s); };
  ListaCortes1 = new TMenuItem(this);
  ListaCortes1->SetName("ListaCortes1");
  ListaCortes1->SetCaption("Lista de Cortes de Produtos");
  ListaCortes1->OnClick = [this](TObject* s) { btnListaCortesProdutosClick(s); };
  CortarProduto1 = new TMenuItem(this);
  CortarProduto1->SetName("CortarProduto1");
  CortarProduto1->SetCaption("Cortar Produto");
  CortarProduto1->OnClick = [this](TObject* s) { btnCortarProdutoPedidoClick(s); };
  PopupMenu2->Items()->Add(ListaCortes1);
  PopupMenu2->Items()->Add(CortarProduto1);
  btnListaCortesProdutos->SetHint("Lista de Cortes de Produtos");
  btnCortarProdutoPedido->SetHint("Cortar Produto do Pedido");
  AbreInclusaoItens = [this] {
    if (inclusaoItensAberta_) return;
    inclusaoItensAberta_ = true;
    B_AdicionaClick(B_Adiciona);
  };
}

void TF_DigitacaoPedidoDetalhe::MostraItens() {
  inclusaoItensAberta_ = false;
  modifica_item = false;
  inseriu = false;
  for (TMenuItem* m : {Adiciona1, Modifica1, Exclui1}) m->SetEnabled(true);
  B_AlteraItem->SetEnabled(true);
  B_AlteraItem->OnClick = [this](TObject* s) { B_AlteraClick(s); };
  const rtl::Variant corte = Valor(lista_->Q_Parametros, "CORTE_AUTOMATICO_PEDIDO");
  const bool cortes = !corte.IsNull() && corte.AsFloat() != 0;
  btnListaCortesProdutos->SetVisible(cortes);
  btnCortarProdutoPedido->SetVisible(cortes);
  ListaCortes1->SetVisible(cortes);
  CortarProduto1->SetVisible(cortes);
  // The order's total reads as money under the item list, as the list's column does.
  if (MainTable) Formato(*MainTable, "VALOR_TOTAL", "###,##0.00");
  AbrePeso();
  TravaAgenteCliente();
  if (Q_Item_Pedido->Active()) Q_Item_PedidoAfterScroll(*Q_Item_Pedido);
}

void TF_DigitacaoPedidoDetalhe::AbreItens() {
  Q_Item_Pedido->Close();
  Q_Item_Pedido->ParamByName("SEQUENCIAL_PEDIDO")->SetValue(Valor(MainTable, "SEQUENCIAL_PEDIDO"));
  Q_Item_Pedido->Open();
}

void TF_DigitacaoPedidoDetalhe::AbrePeso() {
  Q_Peso->Close();
  Q_Peso->ParamByName("SEQUENCIAL_PEDIDO")->SetValue(Valor(MainTable, "SEQUENCIAL_PEDIDO"));
  Q_Peso->Open();
}

void TF_DigitacaoPedidoDetalhe::Q_PesoAfterOpen(data::TDataSet& peso) {
  Formato(peso, "PESO_BRUTO", "#,###,###,##0.000");
}

void TF_DigitacaoPedidoDetalhe::Q_Credito_ClienteAfterOpen(data::TDataSet& credito) {
  auto cor = [](TControl* c, TColor cor) {
    auto* texto = dynamic_cast<TLabel*>(c);
    if (!texto) return;
    TFont fonte = texto->Font();
    fonte.Color = cor;
    texto->SetFont(fonte);
  };
  const bool atualizado = Num(&credito, "SITUACAO_ATUALIZACAO") != 0;
  cor(dbObservacaoAtualizacao, atualizado ? clBlack : clRed);
  const TColor saldo = Num(&credito, "VALOR_DISPONIVEL") <= 0 ? clRed : clNavy;
  cor(dbSaldoC, saldo);
  cor(dbSaldoR, saldo);
}

void TF_DigitacaoPedidoDetalhe::Q_Item_PedidoAfterOpen(data::TDataSet& itens) {
  Formato(itens, "DESCONTO", "#,###,###,##0.00");
  for (const char* c : {"VALOR_UNITARIO", "VALOR_UNITARIO_FATURAMENTO"})
    Formato(itens, c, "###,##0.0000");
  for (const char* c : {"PRECO_CUSTO", "PESO_MINIMO_EXPEDICAO", "VALOR_TOTAL_FATURAMENTO"})
    Formato(itens, c, "###,##0.00");
  for (const char* c :
       {"QUANTIDADE_FATURAMENTO", "QUANTIDADE_AUXILIAR", "QUANTIDADE_EXPEDIDO", "PESO_ITEM"})
    Formato(itens, c, "###,###0.000");
  Formato(itens, "QUANTIDADE_ITEM", "###,##0.#");
  Formato(itens, "QUANTIDADE_ORIGINAL", "###,##0.000");
  const rtl::Variant pais = LeConfiguracao("CODIGO_PAIS_EMPRESA");
  const rtl::Variant moeda = LeConfiguracao("MOEDA_ESTRANGEIRA1");
  // Companies of country 5860 that bill in the local currency show totals to three places.
  const bool tresCasas = !pais.IsNull() && pais.AsFloat() == 5860 &&
                         (moeda.IsNull() ? 0 : moeda.AsFloat()) == 0;
  Formato(itens, "VALOR_TOTAL", tresCasas ? "###,###0.000" : "#,###,###,##0.00");
  Formato(itens, "VALOR_TOTAL_GERAL_PEDIDO", tresCasas ? "###,##0.000" : "###,##0.00");
  if (lista_->vExibirQtdeNegociadaMixProduto && MainTable && MainTable->FindField("RESTANTE_MIX_PRODUTO")) {
    const double total = itens.IsEmpty() ? 0 : Num(&itens, "TOTAL_QUANTIDADE_ITEM");
    // The items' whole quantity counts, halves to the even neighbour (98.5 counts 98).
    double restante = Num(MainTable, "QUANTIDADE_PREVISTA") -
                      rtl::RoundDecimal(total, 0, rtl::TieBreak::HalfEven);
    if (restante < 0) restante = 0;
    if (Num(MainTable, "RESTANTE_MIX_PRODUTO") != restante ||
        Valor(MainTable, "RESTANTE_MIX_PRODUTO").IsNull()) {
      cabecalho::EmEdicao(MainTable);
      MainTable->FieldByName("RESTANTE_MIX_PRODUTO")->SetAsFloat(restante);
    }
  }
  atualizaPrecoMinimoGrid();
}

void TF_DigitacaoPedidoDetalhe::Q_Item_PedidoBeforeInsert(data::TDataSet&) {
  if (Txt(MainTable, "SITUACAO_SINTEGRA") == "B") {
    MessageDlg("Operação não permitida! O Cliente está com a Situação Bloqueado na Sefaz", mtError,
               {mbOK});
    rtl::Abort();
  }
  if (lista_->vExibirQtdeNegociadaMixProduto && Num(MainTable, "QUANTIDADE_PREVISTA") <= 0) {
    MessageDlg(
        "Operação não permitida, foi utilizado Tabela de Preço que possui Quantidade Negociada por "
        "Pedido (Mix de Produtos) e não foi informado a Quantidade Prevista!",
        mtError, {mbOK});
    rtl::Abort();
  }
}

void TF_DigitacaoPedidoDetalhe::Q_Item_PedidoAfterInsert(data::TDataSet& itens) {
  auto define = [&itens](const char* campo, const rtl::Variant& v) { cabecalho::Define(&itens, campo, v); };
  define("SEQUENCIAL_ITEM_PEDIDO", rtl::Variant(ProximoSequencial("zelta_ven.SQ_ITEM_PEDIDO")));
  define("SEQUENCIAL_PEDIDO", Valor(MainTable, "SEQUENCIAL_PEDIDO"));
  define("TIPO_UNIDADE_MEDIDA", rtl::Variant("U"));
  define("DESCONTO", rtl::Variant(0.0));
  define("PRECO_CUSTO", rtl::Variant(0.0));
  define("DESATIVAR_CONTRATO", rtl::Variant(0.0));
  const bool manual = lista_->ProcessoSimplificadoExpedicaoManual || pnlNotaDevolucao->Visible();
  define("MODO_EMBARQUE", rtl::Variant(manual ? "B" : "L"));
  const rtl::Variant calculo = LeConfiguracao("CALCULO_FATURAMENTO");
  define("PERMITE_CARREGAR_PRODUCAO_DIA",
         rtl::Variant(!calculo.IsNull() && calculo.AsString() == "METODO_J" ? 1.0 : 0.0));
  if (Q_Credito_Cliente->Active()) {
    Q_Credito_Cliente->Close();
    Q_Credito_Cliente->Open();
  }
}

void TF_DigitacaoPedidoDetalhe::Q_Item_PedidoBeforeDelete(data::TDataSet& itens) {
  old_sequencial_produto = Num(&itens, "SEQUENCIAL_PRODUTO");
  const rtl::Variant item = Valor(&itens, "SEQUENCIAL_ITEM_PEDIDO");
  const double valorItem = Num(&itens, "VALOR_TOTAL");
  if (MainTable && MainTable->Active()) {
    cabecalho::EmEdicao(MainTable);
    MainTable->FieldByName("VALOR_TOTAL")
        ->SetAsFloat(rtl::RoundDecimal(Num(MainTable, "VALOR_TOTAL") - valorItem, 2));
  }
  // Inside the delete's own transaction: the header's save is a step of it, not a commit.
  if (Editando(MainTable)) {
    Grava();
    MainTable->Edit();
  }
  // The header's save leaves the total alone: it goes down from what is stored.
  ExecutaComando(
      "UPDATE ZELTA_VEN.PEDIDO SET VALOR_TOTAL = ROUND(NVL(VALOR_TOTAL, 0) - :V, 2)"
      " WHERE SEQUENCIAL_PEDIDO = :P",
      {{"V", rtl::Variant(valorItem)}, {"P", Valor(MainTable, "SEQUENCIAL_PEDIDO")}});
  ExecutaComando("DELETE FROM ZELTA_VEN.ITEM_PEDIDO_EXPORTACAO WHERE SEQUENCIAL_ITEM_PEDIDO = :I",
                 {{"I", item}});
  ExecutaComando(
      "BEGIN DELETE FROM ZELTA_VEN.PEDIDO_DISTRIBUICAO_REDE WHERE SEQUENCIAL_ITEM_PEDIDO = :I; END;",
      {{"I", item}});
}

void TF_DigitacaoPedidoDetalhe::Q_Item_PedidoAfterDelete(data::TDataSet& itens) {
  auto& q = static_cast<data::TQuery&>(itens);
  // Applied once: the save or delete that follows finds nothing left to write.
  if (q.UpdatesPending()) {
    q.ApplyUpdates();
    q.CommitUpdates();
  }
  HabilitaCondicaoPagamento();
  vExecutouAtualizacaoLimiteCredCliente = false;
  atualizaSituacaoCliente();
}

void TF_DigitacaoPedidoDetalhe::Q_Item_PedidoAfterPost(data::TDataSet& itens) {
  auto& q = static_cast<data::TQuery&>(itens);
  // What the item held before this save, read before the cache forgets it.
  double quantidadeAnterior = 0;
  if (data::TField* f = itens.FindField("QUANTIDADE"); f && !f->OldValue().IsNull())
    quantidadeAnterior = f->OldValue().AsFloat();
  // Applied once: the save or delete that follows finds nothing left to write.
  if (q.UpdatesPending()) {
    q.ApplyUpdates();
    q.CommitUpdates();
  }
  // The order's total the item's checks moved goes with the item, in its save's transaction:
  // the header's own save leaves the total alone.
  if (MainTable && MainTable->Active() && MainTable->FindField("VALOR_TOTAL"))
    ExecutaComando("UPDATE ZELTA_VEN.PEDIDO SET VALOR_TOTAL = :V WHERE SEQUENCIAL_PEDIDO = :P",
                   {{"V", rtl::Variant(rtl::RoundDecimal(Num(MainTable, "VALOR_TOTAL"), 2))},
                    {"P", Valor(MainTable, "SEQUENCIAL_PEDIDO")}});
  AbrePeso();
  vExecutouAtualizacaoLimiteCredCliente = false;
  HabilitaCondicaoPagamento();
  CarregaCreditoCliente();
  const rtl::Variant corte = Valor(lista_->Q_Parametros, "CORTE_AUTOMATICO_PEDIDO");
  if (!corte.IsNull() && corte.AsFloat() == 1 && Txt(&itens, "MODO_EMBARQUE") == "L" &&
      F_DigitacaoPedidoDetalheProduto) {
    data::TQuery* estoque = F_DigitacaoPedidoDetalheProduto->Q_Estoque_venda;
    const std::string unidade = Txt(&itens, "TIPO_UNIDADE_MEDIDA");
    const bool peso = unidade == "P" || unidade == "KG";
    double disponivel = 0;
    if (estoque && estoque->Active() && !estoque->IsEmpty())
      disponivel = Num(estoque, peso ? "DISPONIVEL_PESO" : "DISPONIVEL_CAIXA");
    if (modifica_item) disponivel += quantidadeAnterior;
    if (Num(&itens, "QUANTIDADE") > disponivel)
      MessageDlg(
          "Estoque disponível insuficiente, a quantidade remanescente será incluída no corte de "
          "pedidos!",
          mtInformation, {mbOK});
  }
  CriaDistribuicaoItem(Valor(&itens, "SEQUENCIAL_ITEM_PEDIDO"));
}

void TF_DigitacaoPedidoDetalhe::Q_Item_PedidoAfterScroll(data::TDataSet& itens) {
  if (!pnlBotoesItens) return;
  data::TDataSet* d = MainTable;
  const bool emExpedicao = itens.Active() && !itens.IsEmpty() && Num(&itens, "EXPEDIDO") > 0;
  auto cortes = [this](bool v) {
    btnListaCortesProdutos->SetEnabled(v);
    btnCortarProdutoPedido->SetEnabled(v);
  };
  auto painel = [&](bool v) {
    HabilitaControles(pnlBotoesItens, v);
    if (v) pnlBotoesItens->SetEnabled(true);
  };
  // The pop-up menu follows the buttons, whichever rule set them.
  struct MenuSegueBotoes {
    TF_DigitacaoPedidoDetalhe* w;
    ~MenuSegueBotoes() {
      w->ListaCortes1->SetEnabled(w->btnListaCortesProdutos->Enabled());
      w->CortarProduto1->SetEnabled(w->btnCortarProdutoPedido->Enabled());
      w->Adiciona1->SetEnabled(w->B_Adiciona->Enabled());
      w->Modifica1->SetEnabled(w->B_AlteraItem->Enabled());
      w->Exclui1->SetEnabled(w->B_Exclui->Enabled());
    }
  } menu{this};
  // Consulted from a load: the items are only looked at.
  if (lista_->origem == "CO") {
    for (TControl* c : std::initializer_list<TControl*>{B_Adiciona, B_AlteraItem, B_Exclui})
      c->SetEnabled(false);
    cortes(false);
    return;
  }
  if (Num(d, "FECHADO") == 1 || !Valor(d, "SEQUENCIAL_PEDIDO_ORIGEM").IsNull()) {
    B_Adiciona->SetEnabled(false);
    B_Exclui->SetEnabled(false);
    cortes(false);
    B_AlteraItem->SetEnabled(true);
    grdItens->SetEnabled(false);
    return;
  }
  const rtl::Variant calculo = LeConfiguracao("CALCULO_FATURAMENTO");
  if (!calculo.IsNull() && calculo.AsString() == "METODO_C") return;
  const rtl::Variant forma = LeConfiguracao("FORMA_FATURAMENTO");
  if (forma.IsNull() || forma.AsString() != "R") {
    if (Txt(d, "CONDICAO_PEDIDO") == "FATURADO" || Num(d, "PEDIDO_REFATURADO") == 1) {
      B_Adiciona->SetEnabled(false);
      B_Exclui->SetEnabled(false);
      cortes(false);
      grdItens->SetEnabled(false);
    } else if (!emExpedicao) {
      painel(true);
      grdItens->SetEnabled(true);
    } else {
      B_AlteraItem->SetEnabled(true);
      B_Exclui->SetEnabled(false);
      cortes(false);
    }
  } else {
    const bool lacreOuOrigem = !Valor(d, "NUMERO_LACRE").IsNull() || lista_->origem != "CA";
    const bool aindaNaoFaturado = Num(d, "MODO_EMBARQUE") > 0 &&
                                  Txt(d, "SITUACAO_PED") != "Faturado" &&
                                  Num(d, "PEDIDO_REFATURADO") != 1;
    if (lacreOuOrigem && !aindaNaoFaturado) {
      B_AlteraItem->SetEnabled(true);
      cortes(true);
    } else {
      B_Adiciona->SetEnabled(true);
      if (!emExpedicao) {
        painel(true);
        grdItens->SetEnabled(true);
      } else {
        B_AlteraItem->SetEnabled(true);
        B_Exclui->SetEnabled(false);
        cortes(false);
        grdItens->SetEnabled(false);
      }
    }
  }
  if (lista_->vExibirQtdeNegociadaMixProduto && btnCalcular)
    btnCalcular->SetEnabled(itens.Active() && !itens.IsEmpty());
}

void TF_DigitacaoPedidoDetalhe::TravaAgenteCliente() {
  const bool temItens = Q_Item_Pedido->Active() && !Q_Item_Pedido->IsEmpty();
  if (temItens) {
    for (TDBEdit* e : {DBEdit1, DBEdit4}) {
      e->SetEnabled(false);
      e->SetColor(clMenu);
    }
    B_Representante->SetEnabled(false);
    B_Cliente->SetEnabled(false);
    realiza_consulta = false;
    return;
  }
  // An altered order keeps its agent and client whatever its items (the show-time rule).
  if (MainTable && MainTable->State() != data::dsInsert) return;
  for (TDBEdit* e : {DBEdit1, DBEdit4}) {
    e->SetEnabled(true);
    e->SetColor(clWindow);
  }
  B_Cliente->SetEnabled(true);
  const bool soGerente = vFiltro_digitacao_pedido == "E" && vRepresentanteDigitando;
  if (!soGerente) {
    B_Representante->SetEnabled(true);
    return;
  }
  const rtl::Variant tipo = ValorConsulta(
      "SELECT R.TIPO_REPRESENTANTE FROM ZELTA_FIN.REPRESENTANTE R JOIN ZELTA_RH.FUNCIONARIO F"
      " ON F.ID_ENTIDADE = R.ID_ENTIDADE WHERE F.USERNAME = TRIM(USER)");
  const std::string t = tipo.IsNull() ? std::string() : tipo.AsString();
  B_Representante->SetEnabled(t == "S" || t == "G");
}

void TF_DigitacaoPedidoDetalhe::ReabreItensPesoSituacao() {
  // A cut or a recovery moved the order's stored total: the row held here takes it as read,
  // so the next item save adds to it and nothing writes the old one back.
  if (MainTable && MainTable->Active() && MainTable->FindField("VALOR_TOTAL"))
    MainTable->TakeStoredValue(
        MainTable->FieldByName("VALOR_TOTAL"),
        rtl::Variant(TotalPedidoGravado(Database1(), Valor(MainTable, "SEQUENCIAL_PEDIDO"))));
  AbreItens();
  AbrePeso();
  atualizaSituacaoCliente();
}

void TF_DigitacaoPedidoDetalhe::B_AdicionaClick(TObject*) {
  if (lista_->vExibirQtdeNegociadaMixProduto && edtQuantidadePrevista) {
    const std::string prevista = rtl::Trim(edtQuantidadePrevista->Text());
    if (prevista.empty() || prevista == "0") {
      MessageDlg("Por favor Informe a Quantidade Prevista, não pode ser 0", mtInformation, {mbOK});
      return;
    }
  }
  Visualiza_Descontos();
  SemSegundoClique(B_Adiciona, Adiciona1, [&] {
    AoFim fim{[&] {
      AbreItens();
      TravaAgenteCliente();
    }};
    JanelaItem item(this);
    if (B_Adiciona->Enabled()) {
      if (Editando(MainTable)) {
        modifica_item = false;
        Grava();
        MainTable->Edit();
      }
      if (Q_Item_Pedido->UpdatesPending()) Q_Item_Pedido->CancelUpdates();
      item.janela->NovoRegistro(*Q_Item_Pedido);
    }
    AbrePeso();
  });
}

void TF_DigitacaoPedidoDetalhe::B_AlteraClick(TObject*) {
  if (!Q_Item_Pedido->Active() || Q_Item_Pedido->IsEmpty()) {
    realiza_consulta = true;
    return;
  }
  realiza_consulta = false;
  SemSegundoClique(B_AlteraItem, Modifica1, [&] {
    JanelaItem item(this);
    if (B_AlteraItem->Enabled()) {
      if (Editando(MainTable)) {
        modifica_item = true;
        if (alterarPedido())
          Grava();
        else
          MainTable->Cancel();
        MainTable->Edit();
      }
      // The grid keeps the clerk's row: the item window edits it where it stands.
      item.janela->AlteraRegistro(*Q_Item_Pedido);
      AbreItens();
    }
    AbrePeso();
  });
}

void TF_DigitacaoPedidoDetalhe::cxGridItensDBTVDblClick(TObject* Sender) {
  if (B_AlteraItem->OnClick) B_AlteraItem->OnClick(Sender);
}

void TF_DigitacaoPedidoDetalhe::B_ExcluiClick(TObject*) {
  if (!Q_Item_Pedido->Active() || Q_Item_Pedido->IsEmpty()) {
    realiza_consulta = true;
    return;
  }
  realiza_consulta = false;
  SemSegundoClique(B_Exclui, Exclui1, [&] {
    AoFim fim{[&] { AbrePeso(); }};
    JanelaItem item(this);
    if (!B_Exclui->Enabled()) return;
    // The header's pending save, the item, its export references and its distribution row go
    // in one transaction: every save inside it is a step, and only the end commits.
    data::TDatabase& db = Database1();
    const bool proprio = !db.InTransaction();
    if (proprio) db.StartTransaction();
    db.HoldTransaction(true);
    try {
      if (Editando(MainTable)) {
        Grava();
        MainTable->Edit();
      }
      item.janela->ExcluiRegistro(*Q_Item_Pedido);
      db.HoldTransaction(false);
      if (proprio && db.InTransaction()) db.Commit();
    } catch (...) {
      db.HoldTransaction(false);
      if (proprio && db.InTransaction()) db.Rollback();
      // The header row shows again what the database holds.
      if (MainTable && MainTable->Editing()) MainTable->Cancel();
      AbreItens();
      throw;
    }
    AbreItens();
  });
}

bool TF_DigitacaoPedidoDetalhe::permiteCortarProduto(double item) {
  data::TQuery q(&Database1());
  q.SetSQLText(
      "SELECT P.CODIGO_PRODUTO || ' - ' || P.DESCRICAO PRODUTO,"
      " COUNT(L.ID_ITEM_PEDIDO_LOTE) LOTES"
      " FROM ZELTA_VEN.ITEM_PEDIDO I"
      " JOIN ZELTA_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO"
      " LEFT JOIN ZELTA_VEN.ITEM_PEDIDO_LOTE L ON L.SEQUENCIAL_ITEM_PEDIDO = I.SEQUENCIAL_ITEM_PEDIDO"
      " WHERE I.SEQUENCIAL_ITEM_PEDIDO = :I GROUP BY P.CODIGO_PRODUTO, P.DESCRICAO");
  q.ParamByName("I")->SetAsFloat(item);
  q.Open();
  if (q.IsEmpty() || q.Fields()[1]->AsInteger() == 0) return true;
  MessageDlg("ATENÇÃO: O produto " + q.Fields()[0]->AsString() +
                 " encontra-se em expedição! Não será possível realizar o corte de produtos.",
             mtInformation, {mbOK});
  return false;
}

void TF_DigitacaoPedidoDetalhe::btnListaCortesProdutosClick(TObject*) {
  if (!btnListaCortesProdutos->Enabled()) return;
  AoFim fim{[&] { ReabreItensPesoSituacao(); }};
  auto* lista = new TF_DigitacaoPedidoListaCortesProdutos(this);
  AoFim libera{[&] { delete lista; }};
  lista->ShowModal();
}

void TF_DigitacaoPedidoDetalhe::btnCortarProdutoPedidoClick(TObject*) {
  if (!btnCortarProdutoPedido->Enabled()) return;
  if (!permiteCortarProduto(Num(Q_Item_Pedido, "SEQUENCIAL_ITEM_PEDIDO"))) rtl::Abort();
  AoFim fim{[&] { ReabreItensPesoSituacao(); }};
  auto* corte = new TF_DigitacaoPedidoCorteProduto(this);
  AoFim libera{[&] { delete corte; }};
  corte->ShowModal();
}
