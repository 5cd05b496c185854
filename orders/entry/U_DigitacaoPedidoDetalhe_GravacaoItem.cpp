// What an order item passes before it is written: agent's line, price table, minimum and
// maximum prices, credit limits, grouping, billed order and the client's required codes; and
// the derived columns it takes on the way (effective table, table and minimum prices, shipped
// flag, truncated unit price, billing product, counts and weights).
#include <cmath>

#include "frame/routines/Consulta.h"
#include "frame/DataModuleLibrary.h"
#include "frame/routines/Rotinas.h"
#include "frame/routines/U_ZELTA_Controles.h"
#include "frame/routines/U_ZELTA.h"
#include "orders/entry/CabecalhoPedido.h"
#include "orders/entry/U_DigitacaoPedido.h"
#include "orders/entry/U_DigitacaoPedidoDetalhe.h"
#include "orders/items/U_DigitacaoPedidoDetalheProduto.h"
#include "platform/rtl/FormatSettings.h"
#include "platform/rtl/Rounding.h"
#include "platform/rtl/SysUtils.h"

using namespace vcl;
using cabecalho::Define;
using cabecalho::EmEdicao;
using cabecalho::Num;
using cabecalho::Txt;
using cabecalho::Valor;

namespace {

rtl::Variant Antigo(data::TDataSet& d, const char* campo) {
  data::TField* f = d.FindField(campo);
  return f ? f->OldValue() : rtl::Variant();
}

bool Diferentes(const rtl::Variant& a, const rtl::Variant& b) {
  if (a.IsNull() || b.IsNull()) return a.IsNull() != b.IsNull();
  auto numero = [](const rtl::Variant& v) {
    return v.Type() == rtl::VarType::Integer || v.Type() == rtl::VarType::Float;
  };
  if (numero(a) && numero(b)) return a.AsFloat() != b.AsFloat();
  return a.AsString() != b.AsString();
}

// On edit: the field differs from the value it was read with.
bool Mudou(data::TDataSet& d, const char* campo) {
  return d.State() == data::dsEdit && Diferentes(Valor(&d, campo), Antigo(d, campo));
}

double Numero(const rtl::Variant& v) {
  return v.IsNull() ? 0.0 : v.AsFloat();
}

// The number a label shows, in the module's format; 0 when it holds none.
double NumeroDoTexto(const std::string& texto) {
  std::string t;
  const char decimal = rtl::FormatSettings().DecimalSeparator;
  for (char c : texto) {
    if ((c >= '0' && c <= '9') || c == '-') t += c;
    else if (c == decimal) t += ',';
  }
  return rtl::StrToFloatDef(t, 0);
}

// A price with four places and no thousands separator, as the refusals show it.
std::string Quatro(double v) {
  return rtl::FormatFloat("0.0000", v);
}

}  // namespace

void TF_DigitacaoPedidoDetalhe::CriaGravacaoItem() {
  Q_PPL_TABELA_PRECO = Own<data::TQuery>(this, "Q_PPL_TABELA_PRECO", "TQuery", &Database1());
  Q_PPL_TABELA_PRECO->SetSQLText(
      "SELECT * FROM TABLE(ZELTA_VEN.PKG_TABELA_PRECO.PPL_TABELA_PRECO(:SEQ_TABELA_PRECO,"
      " :SEQ_PRODUTO, :CODIGO_EMPRESA, :CODIGO_CLIENTE, :SEQ_CONDICAO_PAGAMENTO, :DATA,"
      " :SEQUENCIAL_LINHA, :SEQUENCIAL_REGIAO_VENDA, :CODIGO_REPRESENTANTE,"
      " :SEQ_ESPECIE_COBRANCA, :ID_SECAO_COMERCIAL, :PESO, :QUANTIDADE_PREVISTA,"
      " :SEQUENCIAL_ITEM_PEDIDO, :ID_CAMPANHA_FIFO))");
  Q_Item_Pedido->BeforePost = [this](data::TDataSet& item) { Q_Item_PedidoBeforePost(item); };
}

void TF_DigitacaoPedidoDetalhe::LeConfiguracaoGravacaoItem() {
  limite_itens_pedido = static_cast<int>(Numero(LeConfiguracao("limite_itens_pedido")));
  v_codigo_pais_empresa = Numero(LeConfiguracao("codigo_pais_empresa"));
  v_total_itens_nota = Numero(LeConfiguracao("total_itens_nota"));
  totalPendente_ = {};
}

void TF_DigitacaoPedidoDetalhe::AbreTabelaPrecoItem(
    const rtl::Variant& tabela, const rtl::Variant& produto, const rtl::Variant& empresa,
    const rtl::Variant& cliente, const rtl::Variant& condicao, const rtl::Variant& data,
    const rtl::Variant& linha, const rtl::Variant& regiao, const rtl::Variant& representante,
    const rtl::Variant& especie, const rtl::Variant& secao, const rtl::Variant& peso,
    const rtl::Variant& quantidadePrevista, const rtl::Variant& item,
    const rtl::Variant& campanhaFifo) {
  data::TQuery* q = Q_PPL_TABELA_PRECO;
  q->Close();
  q->ParamByName("SEQ_TABELA_PRECO")->SetValue(tabela);
  q->ParamByName("SEQ_PRODUTO")->SetValue(produto);
  q->ParamByName("CODIGO_EMPRESA")->SetValue(empresa);
  q->ParamByName("CODIGO_CLIENTE")->SetValue(cliente);
  q->ParamByName("SEQ_CONDICAO_PAGAMENTO")->SetValue(condicao);
  q->ParamByName("DATA")->SetValue(data);
  q->ParamByName("SEQUENCIAL_LINHA")->SetValue(linha);
  q->ParamByName("SEQUENCIAL_REGIAO_VENDA")->SetValue(regiao);
  q->ParamByName("CODIGO_REPRESENTANTE")->SetValue(representante);
  q->ParamByName("SEQ_ESPECIE_COBRANCA")->SetValue(especie);
  q->ParamByName("ID_SECAO_COMERCIAL")->SetValue(secao);
  q->ParamByName("PESO")->SetValue(peso);
  q->ParamByName("QUANTIDADE_PREVISTA")->SetValue(quantidadePrevista);
  q->ParamByName("SEQUENCIAL_ITEM_PEDIDO")->SetValue(item);
  q->ParamByName("ID_CAMPANHA_FIFO")->SetValue(campanhaFifo);
  q->Open();
}

void TF_DigitacaoPedidoDetalhe::Q_Item_PedidoBeforePost(data::TDataSet& item) {
  data::TDataSet* it = &item;
  data::TDataSet* pedido = MainTable;
  TF_DigitacaoPedidoDetalheProduto* janela = F_DigitacaoPedidoDetalheProduto;
  // Items are typed in the item window; without it the post only writes back the credit an
  // item was accepted against (the header's save).
  if (!janela) return;
  const bool inserindo = item.State() == data::dsInsert;
  const bool editando = item.State() == data::dsEdit;
  // The grid and the item window show the item once the chain is done, not after every
  // column it fills.
  struct Controles {
    data::TDataSet* d;
    explicit Controles(data::TDataSet* ds) : d(ds) {
      if (d) d->DisableControls();
    }
    ~Controles() {
      if (d) d->EnableControls();
    }
  } controlesItem(&item), controlesPedido(MainTable);

  auto foca = [janela] {
    if (janela && janela->Visible()) janela->FocaEditAposMensagem();
  };
  auto focaControle = [janela](TWinControl* c) {
    if (janela && janela->Visible() && c && c->CanFocus()) c->SetFocus();
  };
  auto voltaJanela = [janela] {
    if (janela && janela->Visible() && janela->CanFocus()) janela->SetFocus();
  };
  // A refusal: its message, the focus back where the clerk types, and the silent stop.
  auto recusa = [&](const std::string& texto, TMsgDlgType tipo = mtWarning) {
    MessageDlg(texto, tipo, {mbOK});
    foca();
    rtl::Abort();
  };
  auto recusaEm = [&](const std::string& texto, TMsgDlgType tipo, TWinControl* c) {
    MessageDlg(texto, tipo, {mbOK});
    if (janela && janela->Visible() && c && c->CanFocus())
      c->SetFocus();
    else
      foca();
    rtl::Abort();
  };
  auto r4 = [](double v) { return Arredonda(4, v); };
  auto t4 = [](double v) { return rtl::TruncDecimal(v, 4); };

  // 1. The effective price table: an item keeps its own only when it differs from the order's.
  const double tabelaPedido = Num(pedido, "SEQUENCIAL_TABELA_PRECO");
  double tabela = tabelaPedido;
  if (!Valor(it, "SEQUENCIAL_TABELA_PRECO").IsNull()) {
    tabela = Num(it, "SEQUENCIAL_TABELA_PRECO");
    if (tabela == tabelaPedido) Define(it, "SEQUENCIAL_TABELA_PRECO", {});
    if (!Valor(it, "SEQUENCIAL_TABELA_PRECO").IsNull() && janela &&
        !janela->validaTabelaPrecoItem())
      rtl::Abort();
  }

  // 2. The average label loses its thousands separators.
  if (janela && janela->lbMedia) {
    const char decimal = rtl::FormatSettings().DecimalSeparator;
    const char fora = decimal == ',' ? '.' : ',';
    std::string texto = janela->lbMedia->Caption();
    std::erase(texto, fora);
    janela->lbMedia->SetCaption(texto);
  }

  // 3. The header refreshes the client's credit history again for a changed value.
  if (inserindo || Mudou(item, "VALOR_TOTAL")) vExecutouAtualizacaoLimiteCredCliente = false;

  // 4. Item count.
  const rtl::Variant chavePedido = Valor(pedido, "SEQUENCIAL_PEDIDO");
  if (limite_itens_pedido > 0 && inserindo &&
      QuantidadeItensPedido(Numero(chavePedido)) >= limite_itens_pedido)
    recusa("Quantidade de itens maior que a quantidade permitida.");

  // 5.
  if (old_sequencial_produto == 0) old_sequencial_produto = Num(it, "SEQUENCIAL_PRODUTO");

  // 6. An item already read by the expedition keeps its shipping form.
  if (editando && Mudou(item, "MODO_EMBARQUE") &&
      Numero(ValorConsulta("SELECT COUNT(*) FROM ZELTA_VEN.ITEM_PEDIDO_LOTE"
                           " WHERE SEQUENCIAL_ITEM_PEDIDO = :I",
                           {{"I", Valor(it, "SEQUENCIAL_ITEM_PEDIDO")}})) > 0) {
    voltaJanela();
    throw rtl::Exception(
        "Existe Expedição efetuada para este item!\rFaça o estorno para poder alterar a "
        "\"Forma de Expedição\"!");
  }

  // 7. Quantity.
  const double quantidade = Num(it, "QUANTIDADE");
  if (quantidade <= 0)
    recusa("Valor inválido para o campo quantidade.\rValor informado: " +
           rtl::FloatToStr(quantidade));

  // 8. The product's line must be released to the order's agent.
  const rtl::Variant codigoProduto = Valor(it, "CODIGO_PRODUTO");
  if (Numero(ValorConsulta(
          "SELECT COUNT(*) FROM ZELTA_VEN.PRODUTO P JOIN ZELTA_VEN.LINHA_REPRESENTANTE L"
          " ON L.SEQUENCIAL_LINHA = P.SEQUENCIAL_LINHA AND L.CODIGO_REPRESENTANTE = :R"
          " WHERE P.CODIGO_PRODUTO = :C",
          {{"R", Valor(pedido, "CODIGO_REPRESENTANTE")}, {"C", codigoProduto}})) == 0)
    recusa(
        "Este produto pertence a uma linha que não está liberada para o agente.\rVerifique as "
        "preferências do cadastro do agente.");

  // 9. Count and weight, stored at the end.
  const bool unidades = Txt(it, "TIPO_UNIDADE_MEDIDA") == "U";
  const double contagem = unidades ? quantidade : (janela ? janela->MediaQuantidade : 0);
  const double peso = unidades ? (janela ? janela->MediaPeso : 0) : quantidade;

  // 10. The product and its net weight.
  rtl::Variant produto;
  {
    data::TQuery q(&Database1());
    q.SetSQLText(
        "SELECT P.SEQUENCIAL_PRODUTO SEQUENCIAL, P.PESO_LIQUIDO, M.TIPO_MATERIAL"
        " FROM ZELTA_VEN.PRODUTO P LEFT JOIN ZELTA_MAT.MATERIAL M"
        " ON M.CODIGO_MATERIAL = P.CODIGO_MATERIAL WHERE P.CODIGO_PRODUTO = :C");
    q.ParamByName("C")->SetValue(codigoProduto);
    q.Open();
    if (q.IsEmpty()) recusa("Produto sem Peso Líquido Cadastrado!");
    produto = Valor(&q, "SEQUENCIAL");
    Define(it, "SEQUENCIAL_PRODUTO", produto);
    if (Num(&q, "PESO_LIQUIDO") <= 0 && Txt(&q, "TIPO_MATERIAL") != "S")
      recusa("Produto sem Peso Líquido Cadastrado!");
  }

  // 11. The quantity the table prices by.
  double quantidadePreco;
  if (lista_->vExibirQtdeNegociadaMixProduto) {
    quantidadePreco = std::max(quantidade, Num(pedido, "QUANTIDADE_PREVISTA"));
  } else if (inserindo || Mudou(item, "QUANTIDADE")) {
    const std::string tipo = Txt(it, "TIPO_UNIDADE_MEDIDA");
    double base = quantidade;
    if (!tipo.empty() && std::string("KG,P").find(tipo) != std::string::npos)
      base = janela && janela->lbMedia ? NumeroDoTexto(janela->lbMedia->Caption()) : 0;
    quantidadePreco = Numero(ValorConsulta(
        "SELECT ZELTA_VEN.PKG_ITEM_PRECO.CALCULA_FATOR(:T, :P, :Q) QUANTIDADE_FATOR FROM DUAL",
        {{"T", tabela}, {"P", produto}, {"Q", base}}));
  } else {
    quantidadePreco = Num(it, "QUANTIDADE_ITEM_FATOR");
  }

  // 12. The product's row of the price table.
  AbreTabelaPrecoItem(tabela, produto, Valor(lista_->Q_Empresa, "CODIGO_EMPRESA"),
                      Valor(pedido, "CODIGO_CLIENTE"),
                      Valor(pedido, "SEQUENCIAL_CONDICAO_PAGAMENTO"),
                      Valor(pedido, "DATA_EMISSAO"), sequencial_linha,
                      Valor(pedido, "SEQUENCIAL_REGIAO_VENDA"),
                      Valor(pedido, "CODIGO_REPRESENTANTE"), Valor(pedido, "ID_ESPECIE_COBRANCA"),
                      Valor(pedido, "ID_SECAO_COMERCIAL"), 0.0, quantidadePreco,
                      Valor(it, "SEQUENCIAL_ITEM_PEDIDO"), Valor(it, "ID_CAMPANHA_FIFO"));
  data::TDataSet* preco = Q_PPL_TABELA_PRECO;
  auto col = [preco](const char* c) { return Num(preco, c); };
  if (col("VENDA_LIBERADA") != 1) {
    voltaJanela();
    recusa("Este produto não está liberado na tabela de preço ! ");
  }

  // 13. The floor of the FIFO campaign.
  const double campanha = Num(it, "ID_CAMPANHA_FIFO");
  const double precoFifo =
      (Numero(codigoProduto) > 0 && campanha > 0) ? col("PRECO_FIFO") : 0;
  if (precoFifo > 0 && r4(Num(it, "VALOR_UNITARIO")) < r4(precoFifo)) {
    Define(it, "QUANTIDADE", {});
    Define(it, "VALOR_UNITARIO", {});
    recusa("Valor unitário não pode ser menor que o valor cadastrado na Campanha Fifo (R$ " +
           Quatro(precoFifo) + " ) !");
  }

  // 14. Minimum prices, then the maximum.
  TWinControl* editPreco = janela ? janela->DBEdit3 : nullptr;
  auto minimo = [&](double comparado, double limite) {
    if (campanha != 0 || comparado >= limite) return;
    recusaEm("Valor unitário não pode ser menor que " + Quatro(limite) + " !", mtWarning,
             editPreco);
  };
  const double unitario = Num(it, "VALOR_UNITARIO");
  auto maximo = [&] {
    // A row without a maximum price caps nothing (else every price would be above 0).
    if (r4(col("PRECO_MAXIMO")) <= 0) return;
    validaPrecoMaximoItem(r4(unitario), r4(col("PRECO_LIBERADO")), r4(col("PRECO_MAXIMO")),
                          campanha);
  };
  double abaixoTabela = 0;
  if (lista_->Q_Parametros && lista_->Q_Parametros->Active())
    abaixoTabela = Num(lista_->Q_Parametros, "ITEM_PEDIDO_ABAIXO_TABELA");
  if (abaixoTabela != 0) {
    Define(it, "VALOR_UNITARIO_TABELA", Valor(preco, "PRECO_MINIMO_TABELA"));
  } else if (Num(pedido, "CONDICAO_DESCONTO_ACRESCER") == 1) {
    if (col("PRECO_LIBERADO") <= 0) {
      minimo(r4(t4(unitario)), r4(col("PRECO_ACORDO")));
    } else {
      Define(it, "PESO_MINIMO_NEGOCIADO", Valor(preco, "PESO_MINIMO_NEGOCIADO"));
      minimo(r4(t4(unitario)), r4(col("PRECO_LIBERADO")));
    }
    maximo();
  } else if (ValidaTabelaPreco()) {
    if (col("TABELA_PRECO_BASE") != 0) {
      if (Valor(preco, "SEQUENCIAL_PRODUTO_BASE").IsNull() && campanha == 0)
        recusaEm("O Produto " + Txt(it, "CODIGO_PRODUTO") + " não está informado na Tabela Base " +
                     Txt(preco, "NUMERO_TABELA_BASE") + " .Verifique!",
                 mtWarning, janela ? janela->Codigo_Produto : nullptr);
      const double comparado = r4(t4(unitario));
      if (r4(col("PRECO_BASE")) > comparado) {
        if (col("PRECO_LIBERADO") <= 0) {
          if (col("PRECO_PROMOCAO") > 0) minimo(r4(unitario), r4(col("PRECO_PROMOCAO")));
          minimo(t4(unitario), r4(col("PRECO_TABELA")));
        } else {
          Define(it, "PESO_MINIMO_NEGOCIADO", Valor(preco, "PESO_MINIMO_NEGOCIADO"));
          minimo(t4(unitario), r4(t4(col("PRECO_LIBERADO"))));
        }
      }
    } else {
      minimo(r4(unitario), r4(col("PRECO_MINIMO")));
    }
    Define(it, "PESO_MINIMO_NEGOCIADO", Valor(preco, "PESO_MINIMO_NEGOCIADO"));
    Define(it, "VALOR_UNITARIO_TABELA", Valor(preco, "PRECO_MINIMO_TABELA"));
    Define(it, "VALOR_UNITARIO_MINIMO", Valor(preco, "PRECO_MINIMO"));
    maximo();
  }

  // 15. An agent paid on the table price keeps it on the item.
  {
    const rtl::Variant composicao = ValorConsulta(
        "SELECT T.COMPOSICAO FROM ZELTA_FIN.REPRESENTANTE R JOIN ZELTA_VEN.TIPO_COMISSAO T"
        " ON T.ID_TIPO_COMISSAO = R.ID_TIPO_COMISSAO WHERE R.CODIGO_REPRESENTANTE = :R",
        {{"R", Valor(pedido, "CODIGO_REPRESENTANTE")}});
    if (!composicao.IsNull() && composicao.AsString() == "O") {
      const rtl::Variant origem = LeConfiguracao("valor_unitario_tabela_preco");
      if (origem.IsNull() || origem.AsString() != "T") {
        Define(it, "VALOR_UNITARIO_TABELA", Valor(preco, "PRECO_MINIMO_TABELA"));
      } else {
        Define(it, "VALOR_UNITARIO_TABELA",
               ValorConsulta("SELECT ZELTA_VEN.PKG_TABELA_PRECO.VALOR_UNITARIO_TABELA(:T, :P, :L,"
                             " :CP, :C, :RG) VALOR_TABELA FROM DUAL",
                             {{"T", tabela},
                              {"P", produto},
                              {"L", sequencial_linha},
                              {"CP", Valor(pedido, "SEQUENCIAL_CONDICAO_PAGAMENTO")},
                              {"C", Valor(pedido, "CODIGO_CLIENTE")},
                              {"RG", Valor(pedido, "SEQUENCIAL_REGIAO_VENDA")}}));
      }
    }
  }

  // 16. What the item adds to the order.
  const double totalItem = Num(it, "VALOR_TOTAL");
  const double totalItemAntigo = inserindo ? 0 : Numero(Antigo(item, "VALOR_TOTAL"));
  const double diferenca = Arredonda(2, totalItem - totalItemAntigo);

  // 17. Credit limits.
  if (inserindo || diferenca > 0) {
    // The client row read again (its query is bound to the order's client and company).
    if (Q_Cliente->SQL().Count() == 0) {
      CarregaCreditoCliente();
    } else {
      Q_Cliente->Close();
      Q_Cliente->Open();
    }
    auto limite = [&](const char* texto) {
      Application->MessageBox(texto, ".:: Advertência ::.", MB_ICONWARNING);
      voltaJanela();
      foca();
      rtl::Abort();
    };
    if (UltrapassouLimiteCredito(true, diferenca))
      limite("Valor do Pedido Ultrapassou o limite de Crédito do Cliente !");
    if (Txt(Q_Cliente, "TIPO_LIMITE_PEDIDO") != "D") {
      if (UltrapassouLimitePedido(diferenca))
        limite("Valor do Pedido Ultrapassou o limite por Pedido do Cliente !");
    } else if (UltrapassouLimiteDia(diferenca)) {
      limite("Valor do Pedido Ultrapassou o limite por Dia do Cliente !");
    }
  }

  // 18. The order total moves only once the whole chain has passed (below).

  // 19. The product must be in the table.
  if (Numero(ValorConsulta("SELECT COUNT(*) FROM ZELTA_VEN.ITEM_PRECO"
                           " WHERE SEQUENCIAL_PRODUTO = :P AND SEQUENCIAL_TABELA_PRECO = :T",
                           {{"P", produto}, {"T", tabela}})) == 0)
    recusa("Este produto não pertence à esta tabela! ");

  // 20. What the expedition already read of the item.
  {
    data::TQuery q(&Database1());
    q.SetSQLText(
        "SELECT IT.QUANTIDADE_EXPEDIDO, IT.QUANTIDADE_PESO, IT.EXPEDIDO,"
        " (SELECT COUNT(*) FROM ZELTA_VEN.ITEM_PEDIDO_LOTE L"
        "   WHERE L.SEQUENCIAL_ITEM_PEDIDO = IT.SEQUENCIAL_ITEM_PEDIDO) TEM_ITEM_LOTE"
        " FROM ZELTA_VEN.ITEM_PEDIDO IT WHERE IT.SEQUENCIAL_ITEM_PEDIDO = :I");
    q.ParamByName("I")->SetValue(Valor(it, "SEQUENCIAL_ITEM_PEDIDO"));
    q.Open();
    if (!q.IsEmpty() && Num(&q, "TEM_ITEM_LOTE") >= 1) {
      Define(it, "QUANTIDADE_EXPEDIDO", Valor(&q, "QUANTIDADE_EXPEDIDO"));
      Define(it, "QUANTIDADE_PESO", Valor(&q, "QUANTIDADE_PESO"));
      Define(it, "EXPEDIDO_ITEM", Valor(&q, "EXPEDIDO"));
    } else {
      for (const char* c : {"QUANTIDADE_EXPEDIDO", "QUANTIDADE_PESO", "EXPEDIDO_ITEM"})
        Define(it, c, 0.0);
    }
  }

  // 21-22. The shipped flag.
  if (janela && quantidade > janela->Quantidade) Define(it, "EXPEDIDO_ITEM", 0.0);
  if (!lista_->ProcessoSimplificadoExpedicaoManual) {
    const std::string modo = Txt(it, "MODO_EMBARQUE");
    if (modo == "B")
      Define(it, "EXPEDIDO_ITEM", 1.0);
    else if (modo == "L" && Num(it, "QUANTIDADE_EXPEDIDO") == 0 && Num(it, "QUANTIDADE_PESO") == 0)
      Define(it, "EXPEDIDO_ITEM", 0.0);
  }

  // 23. The unit price: raised to the campaign's, else cut to four places by the database.
  if (campanha != 0 && Num(it, "VALOR_UNITARIO") < precoFifo) {
    Define(it, "VALOR_UNITARIO", precoFifo);
  } else {
    Define(it, "VALOR_UNITARIO",
           ValorConsulta("select /*PRG#270*/ trunc(:valor,4) valor from dual",
                         {{"valor", Valor(it, "VALOR_UNITARIO")}}));
  }

  // 24.
  if (Num(it, "VALOR_UNITARIO") == 0) {
    MessageDlg("O item está com o valor unitário zerado. Verifique!", mtError, {mbOK});
    focaControle(editPreco);
    rtl::Abort();
  }

  // 25. The billing product.
  const std::string produtoFaturamento = rtl::Trim(Txt(it, "CODIGO_PRODUTO_FATURAMENTO"));
  if (Valor(it, "CODIGO_PRODUTO_FATURAMENTO").IsNull())
    Define(it, "SEQUENCIAL_PRODUTO_FATURAMENTO", {});
  else
    Define(it, "SEQUENCIAL_PRODUTO_FATURAMENTO",
           BuscaValor("zelta_ven.produto", "sequencial_produto", "codigo_produto",
                      Valor(it, "CODIGO_PRODUTO_FATURAMENTO")));

  // 26. The billing unit must be one the product converts to.
  const std::string unidadeFaturamento = rtl::Trim(Txt(it, "UNIDADE_MEDIDA_FATURAMENTO"));
  if (!unidadeFaturamento.empty()) {
    const rtl::Variant codigo = produtoFaturamento.empty() ? codigoProduto
                                                           : rtl::Variant(produtoFaturamento);
    if (Numero(ValorConsulta(
            "SELECT COUNT(*) FROM ZELTA_MAT.CONVERSAO_UNIDADE C"
            " JOIN ZELTA_VEN.PRODUTO P ON P.CODIGO_MATERIAL = C.CODIGO_MATERIAL"
            " JOIN ZELTA_MAT.UNIDADE_MEDIDA U"
            "   ON U.CODIGO_UNIDADE_MEDIDA = C.UNIDADE_MEDIDA_CONVERSAO"
            " WHERE P.CODIGO_PRODUTO = :C AND C.UNIDADE_MEDIDA_CONVERSAO = :U",
            {{"C", codigo}, {"U", unidadeFaturamento}})) == 0)
      recusa(
          "Unidade de Medida não permitida! É preciso cadastrar esta unidade de medida nas "
          "conversões de unidade do cadastro de produto.");
  }

  // 27.
  if (janela && janela->vVisualizaCriterioFat == 1 &&
      Txt(it, "UNIDADE_MEDIDA_FATURAMENTO") == janela->vUnidadeMedida) {
    MessageDlg(
        "A unidade de medida do critério de faturamento tem que ser diferente da unidade de "
        "medida informada no folder geral opção \"Tipo de Medida\".",
        mtError, {mbOK});
    auto* edit = dynamic_cast<TWinControl*>(janela->FindComponent("DBEdit6"));
    if (edit && edit->CanFocus())
      edit->SetFocus();
    else
      foca();
    rtl::Abort();
  }

  // 28-29. The item window's expedition check and the commission right.
  if (janela) {
    janela->VerificaExpedicao();
    if (editando && !janela->ValidaPermissaoUsuario(Num(it, "COMISSAO"))) rtl::Abort();
  }

  // 30. An order grouped by the order-grouping program, or generated by it, keeps its items.
  const bool criterioFat = janela && janela->vVisualizaCriterioFat == 1;
  bool mudouAgrupamento = false;
  for (const char* c : {"SEQUENCIAL_PRODUTO_FATURAMENTO", "UNIDADE_MEDIDA_FATURAMENTO",
                        "QUANTIDADE_FATURAMENTO", "VALOR_UNITARIO_FATURAMENTO",
                        "SEQUENCIAL_PRODUTO", "QUANTIDADE"})
    mudouAgrupamento = mudouAgrupamento || Mudou(item, c);
  if (criterioFat && Mudou(item, "VALOR_UNITARIO")) mudouAgrupamento = true;
  if (editando && mudouAgrupamento) {
    const rtl::Variant plataforma = LeConfiguracao("utiliza_pedido_plataforma");
    if (!plataforma.IsNull() && plataforma.AsString() == "1") {
      if (Num(pedido, "PEDIDO_PLATAFORMA") == 1) {
        data::TQuery q(&Database1());
        q.SetSQLText(
            "SELECT COUNT(*) LINHAS, SUM(CASE WHEN NS.SEQUENCIAL_NOTA_SAIDA IS NULL OR"
            " NS.SITUACAO <> 'C' THEN 1 ELSE 0 END) ABERTAS"
            " FROM ZELTA_VEN.ITEM_DISTRIBUICAO_PEDIDO I"
            " JOIN ZELTA_VEN.DISTRIBUICAO_PEDIDO D"
            "   ON D.ID_DISTRIBUICAO_PEDIDO = I.ID_DISTRIBUICAO_PEDIDO"
            " LEFT JOIN ZELTA_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_PEDIDO = D.SEQUENCIAL_PEDIDO"
            " WHERE I.SEQUENCIAL_PEDIDO = :P");
        q.ParamByName("P")->SetValue(chavePedido);
        q.Open();
        if (Num(&q, "LINHAS") > 0 && Num(&q, "ABERTAS") == 1)
          recusa(
              "Alteração não permitida! O Pedido já foi agrupado pelo programa de Agrupamento "
              "de Pedidos!",
              mtError);
      } else if (Numero(ValorConsulta(
                     "SELECT COUNT(*) FROM ZELTA_VEN.DISTRIBUICAO_PEDIDO WHERE SEQUENCIAL_PEDIDO = :P",
                     {{"P", chavePedido}})) > 0) {
        recusa(
            "Alteração não permitida! Este Pedido foi gerado pelo Agrupamento de Pedidos. É "
            "necessário Desfazer o Agrupamento para efetuar a alteração!",
            mtError);
      }
    }
  }

  // 31. A billed order.
  {
    const rtl::Variant situacao =
        ValorConsulta("SELECT SITUACAO FROM ZELTA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = :P",
                      {{"P", chavePedido}});
    if (!situacao.IsNull() && situacao.AsString() == "F")
      recusa("Alteração não permitida! O Pedido já foi faturado!", mtError);
  }

  // 32. Items per invoice.
  if (v_codigo_pais_empresa == 5860 && v_total_itens_nota > 0) {
    const double outros = Numero(ValorConsulta(
        "SELECT COUNT(*) FROM ZELTA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = :P"
        " AND SEQUENCIAL_ITEM_PEDIDO <> :I",
        {{"P", chavePedido}, {"I", Valor(it, "SEQUENCIAL_ITEM_PEDIDO")}}));
    if (outros + 1 > v_total_itens_nota)
      recusa("Este pedido excedeu o total de " + rtl::FloatToStr(v_total_itens_nota) +
                 " itens! Por favor, gere um novo pedido! ",
             mtError);
  }

  // 33. The client's purchase-order codes.
  if (vExigeInfPedidoCompraXML == 1) {
    if (Num(it, "CODIGO_ITEM_PEDIDO_CLIENTE") <= 0)
      recusaEm("ATENÇÃO! É obrigatório informar o Item Pedido Cliente. Por favor verifique!",
               mtWarning, janela ? janela->DBEditItemCliente : nullptr);
    if (rtl::Trim(Txt(it, "CODIGO_PRODUTO_CLIENTE")).empty())
      recusaEm("ATENÇÃO! É obrigatório informar o Código Produto Cliente. Por favor verifique!",
               mtWarning, janela ? janela->DBEditProdutoCliente : nullptr);
  }

  // 34. Auxiliary quantity.
  if (vExigeInfQtdeAuxiliar == 1 && Txt(it, "MODO_EMBARQUE") == "B" &&
      Num(it, "QUANTIDADE_AUXILIAR") <= 0)
    recusa("ATENÇÃO! É obrigatório informar a Quantidade Auxiliar. Por favor verifique!");

  // 35. Final fields.
  const std::string tipo = Txt(it, "TIPO_UNIDADE_MEDIDA");
  if (tipo == "P" && janela) Define(it, "PESO_MEDIO_ESTOQUE", janela->xPeso);
  Define(it, "QUANTIDADE_ITEM", contagem);
  Define(it, "PESO_ITEM", peso);
  if (tipo == "KG") Define(it, "TIPO_UNIDADE_MEDIDA", "P");
  if (tipo == "UN") Define(it, "TIPO_UNIDADE_MEDIDA", "U");

  // 18, once: the order total takes the item's value from the total it had before the item's
  // first attempt, so a save refused and tried again, or a post that failed after the chain,
  // does not count the item twice.
  if (pedido) {
    TotalItemPendente& p = totalPendente_;
    const rtl::Variant chaveItem = Valor(it, "SEQUENCIAL_ITEM_PEDIDO");
    const double totalAtual = Num(pedido, "VALOR_TOTAL");
    const bool mesmaTentativa = p.valido && !Diferentes(p.item, chaveItem) &&
                                p.estado == item.State() &&
                                p.totalItemAntigo == totalItemAntigo &&
                                Arredonda(2, p.totalPedidoAplicado) == Arredonda(2, totalAtual);
    if (!mesmaTentativa) p.totalPedidoBase = totalAtual;
    p.valido = true;
    p.item = chaveItem;
    p.estado = item.State();
    p.totalItemAntigo = totalItemAntigo;
    p.totalPedidoAplicado = Arredonda(2, p.totalPedidoBase + diferenca);
    EmEdicao(pedido);
    Define(pedido, "VALOR_TOTAL", p.totalPedidoAplicado);
  }
}
