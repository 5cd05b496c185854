// The re-billing order's items: copied from the returned goods, replaced by a product's
// components, edited in the grid and checked against the price table on post; the window's
// own "&Novo" and "&Grava", and the close that drops an empty or unpriced order and puts the
// saved orders on one released load.
#include "frame/routines/Consulta.h"
#include "frame/forms/ControlesJanela.h"
#include "frame/DataModuleLibrary.h"
#include "frame/routines/Mensagens.h"
#include "frame/routines/U_ZELTA.h"
#include "frame/routines/U_ZELTA_Controles.h"
#include "platform/rtl/Rounding.h"
#include "platform/rtl/SysUtils.h"
#include "returns/U_DevolucaoDigitacaoPedido.h"

using namespace vcl;

namespace {

bool Editando(const data::TDataSet* ds) {
  return ds && ds->Editing();
}

constexpr int kColunaQuantidade = 3;
constexpr int kColunaUnidade = 4;
constexpr int kColunaUnitario = 5;
constexpr int kColunaTotal = 6;

rtl::Variant Valor(data::TDataSet& d, const char* campo) {
  data::TField* f = d.FindField(campo);
  return f ? f->Value() : rtl::Variant();
}

double Num(const rtl::Variant& v) {
  return v.IsNull() || rtl::Trim(v.AsString()).empty() ? 0 : v.AsFloat();
}

std::string TextoDe(const rtl::Variant& v) {
  return v.IsNull() ? "" : rtl::Trim(v.AsString());
}

[[noreturn]] void Recusa(TTipoMensagem tipo, const std::string& texto) {
  MostraEPara({tipo, "", texto});
}

std::string Preco(double v) {
  char b[64];
  std::snprintf(b, sizeof b, "%.2f", v);
  std::string s = b;
  for (char& c : s)
    if (c == '.') c = ',';
  return "Valor unitário não pode ser menor que " + s + " !";
}

}  // namespace

double TF_DevolucaoDigitacaoPedido::ArredondaValor(double valor) {
  return rtl::RoundDecimal(valor, 2, rtl::TieBreak::HalfEven);
}

void TF_DevolucaoDigitacaoPedido::MontaItens() {
  Q_Item_Pedido = Own<data::TQuery>(this, "Q_Item_Pedido", "TQuery");
  Q_Item_Pedido->SetDatabase(&Database1());
  // The order total is the sum of the items' own totals, each by its own unit.
  Q_Item_Pedido->SetSQLText(
      "SELECT I.SEQUENCIAL_ITEM_PEDIDO, I.SEQUENCIAL_PRODUTO, I.SEQUENCIAL_PEDIDO, I.QUANTIDADE,"
      " I.VALOR_UNITARIO, I.VALOR_UNITARIO_TABELA, I.ACRESCIMO_FINANCEIRO, I.DESCONTO,"
      " I.DATA_VALIDADE, I.MODO_EMBARQUE, I.PRECO_CUSTO, I.EXPEDIDO EXPEDIDO_ITEM, I.ROTULO,"
      " I.QUANTIDADE_FATURAMENTO, I.UNIDADE_MEDIDA_FATURAMENTO, I.VALOR_UNITARIO_FATURAMENTO,"
      " I.PESO_MINIMO_NEGOCIADO, I.VALOR_UNITARIO_MINIMO,"
      " CASE WHEN I.TIPO_UNIDADE_MEDIDA = 'U' THEN 'UN' WHEN I.TIPO_UNIDADE_MEDIDA = 'P'"
      " THEN 'KG' ELSE I.TIPO_UNIDADE_MEDIDA END TIPO_UNIDADE_MEDIDA,"
      " CASE WHEN I.TIPO_UNIDADE_MEDIDA = 'U' THEN 'UNIDADE' ELSE 'QUILOS' END DESC_UNIDADE,"
      " P.CODIGO_PRODUTO, P.DESCRICAO NOME, P.SEQUENCIAL_LINHA, P.PESO_BRUTO,"
      " ROUND(CASE WHEN I.TIPO_UNIDADE_MEDIDA = 'U'"
      " THEN NVL(I.QUANTIDADE, 0) * NVL(P.PESO_LIQUIDO, 0) * NVL(I.VALOR_UNITARIO, 0)"
      " ELSE NVL(I.QUANTIDADE, 0) * NVL(I.VALOR_UNITARIO, 0) END, 2) VALOR_TOTAL,"
      " (SELECT ROUND(SUM(CASE WHEN I2.TIPO_UNIDADE_MEDIDA = 'U'"
      " THEN NVL(I2.QUANTIDADE, 0) * NVL(P2.PESO_LIQUIDO, 0) * NVL(I2.VALOR_UNITARIO, 0)"
      " ELSE NVL(I2.QUANTIDADE, 0) * NVL(I2.VALOR_UNITARIO, 0) END), 2)"
      " FROM ZELTA_VEN.ITEM_PEDIDO I2, ZELTA_VEN.PRODUTO P2"
      " WHERE P2.SEQUENCIAL_PRODUTO = I2.SEQUENCIAL_PRODUTO"
      " AND I2.SEQUENCIAL_PEDIDO = I.SEQUENCIAL_PEDIDO AND I2.SEQUENCIAL_ITEM_PEDIDO > 0)"
      " VALOR_TOTAL_GERAL,"
      " (SELECT COUNT(*) FROM ZELTA_VEN.ITEM_PEDIDO_LOTE L"
      " WHERE L.SEQUENCIAL_ITEM_PEDIDO = I.SEQUENCIAL_ITEM_PEDIDO"
      " AND L.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO) EXPEDIDO"
      " FROM ZELTA_VEN.ITEM_PEDIDO I, ZELTA_VEN.PRODUTO P"
      " WHERE P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO"
      " AND I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO AND I.SEQUENCIAL_ITEM_PEDIDO > 0"
      " ORDER BY I.SEQUENCIAL_ITEM_PEDIDO");
  Q_Item_Pedido->ParamByName("SEQUENCIAL_PEDIDO")->SetDataType(data::ftFloat);
  UpdQ_Item_Pedido = Own<data::TUpdateSQL>(this, "UpdQ_Item_Pedido", "TUpdateSQL");
  UpdQ_Item_Pedido->SetModifySQL(
      {"UPDATE ZELTA_VEN.ITEM_PEDIDO SET QUANTIDADE = :QUANTIDADE,",
       " VALOR_UNITARIO = :VALOR_UNITARIO, VALOR_UNITARIO_TABELA = :VALOR_UNITARIO_TABELA,",
       " PRECO_CUSTO = :PRECO_CUSTO, TIPO_UNIDADE_MEDIDA = :TIPO_UNIDADE_MEDIDA,",
       " VALOR_UNITARIO_FATURAMENTO = :VALOR_UNITARIO_FATURAMENTO,",
       " UNIDADE_MEDIDA_FATURAMENTO = :UNIDADE_MEDIDA_FATURAMENTO,",
       " QUANTIDADE_FATURAMENTO = :QUANTIDADE_FATURAMENTO,",
       " PESO_MINIMO_NEGOCIADO = :PESO_MINIMO_NEGOCIADO,",
       " VALOR_UNITARIO_MINIMO = :VALOR_UNITARIO_MINIMO",
       " WHERE SEQUENCIAL_ITEM_PEDIDO = :OLD_SEQUENCIAL_ITEM_PEDIDO"});
  UpdQ_Item_Pedido->SetDeleteSQL(
      {"DELETE FROM ZELTA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_ITEM_PEDIDO ="
       " :OLD_SEQUENCIAL_ITEM_PEDIDO"});
  Q_Item_Pedido->SetCachedUpdates(true);
  Q_Item_Pedido->SetUpdateObject(UpdQ_Item_Pedido);
  Q_Item_Pedido->AfterOpen = [this](data::TDataSet& d) {
    for (const char* c : {"VALOR_TOTAL", "DESCONTO"})
      d.FieldByName(c)->SetDisplayFormat("#,###,###,##0.00");
    for (const char* c : {"VALOR_UNITARIO", "VALOR_TOTAL_GERAL", "PRECO_CUSTO", "QUANTIDADE",
                          "VALOR_UNITARIO_FATURAMENTO", "QUANTIDADE_FATURAMENTO"})
      d.FieldByName(c)->SetDisplayFormat("###,##0.00");
  };
  // Items only come from the return and from compositions.
  Q_Item_Pedido->AfterInsert = [](data::TDataSet&) { rtl::Abort(); };
  Q_Item_Pedido->BeforePost = [this](data::TDataSet& d) { Q_Item_PedidoBeforePost(d); };
  Q_Item_Pedido->AfterPost = [this](data::TDataSet& d) { Q_Item_PedidoAfterPost(d); };
  Q_Item_Pedido->AfterScroll = [this](data::TDataSet& d) {
    lbValorTotalPedido->SetCaption(d.IsEmpty() ? "0,00"
                                               : d.FieldByName("VALOR_TOTAL_GERAL")->DisplayText());
  };
  DS_Item_Pedido = Own<data::TDataSource>(this, "DS_Item_Pedido", "TDataSource");
  DS_Item_Pedido->SetDataSet(Q_Item_Pedido);
  Q_Peso = Own<data::TQuery>(this, "Q_Peso", "TQuery");
  Q_Peso->SetDatabase(&Database1());
  Q_Peso->SetSQLText(
      "SELECT NVL(SUM(CASE WHEN I.TIPO_UNIDADE_MEDIDA = 'P' THEN NVL(I.QUANTIDADE, 0)"
      " ELSE NVL(P.PESO_LIQUIDO, 0) * NVL(I.QUANTIDADE, 0) END), 0) PESO_BRUTO"
      " FROM ZELTA_VEN.ITEM_PEDIDO I, ZELTA_VEN.PRODUTO P"
      " WHERE P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO AND I.SEQUENCIAL_PEDIDO = :PEDIDO"
      " AND I.SEQUENCIAL_ITEM_PEDIDO > 0");
  Q_Peso->ParamByName("PEDIDO")->SetDataType(data::ftFloat);

  b_adiciona = new TSpeedButton(this);
  b_adiciona->SetName("b_adiciona");
  b_adiciona->SetParent(TabProdutos);
  b_adiciona->SetCaption("&Adiciona Itens");
  b_adiciona->SetBounds(8, 6, 130, 26);
  b_adiciona->OnClick = [this](TObject* s) { b_adicionaClick(s); };
  b_Composicao = new TSpeedButton(this);
  b_Composicao->SetName("b_Composicao");
  b_Composicao->SetParent(TabProdutos);
  b_Composicao->SetCaption("&Composição");
  b_Composicao->SetHint("Inclui Produto Composição");
  b_Composicao->SetShowHint(true);
  b_Composicao->SetBounds(144, 6, 120, 26);
  b_Composicao->SetEnabled(false);
  b_Composicao->OnClick = [this](TObject* s) { b_ComposicaoClick(s); };
  b_devolucao = new TSpeedButton(this);
  b_devolucao->SetName("b_devolucao");
  b_devolucao->SetParent(TabProdutos);
  b_devolucao->SetCaption("&Devolução");
  b_devolucao->SetBounds(270, 6, 110, 26);
  b_devolucao->SetVisible(false);
  DBGrid1 = new TDBGrid(this);
  DBGrid1->SetName("DBGrid1");
  DBGrid1->SetParent(TabProdutos);
  DBGrid1->SetBounds(8, 38, 780, 170);
  DBGrid1->SetDataSource(DS_Item_Pedido);
  struct Coluna {
    const char* campo;
    const char* titulo;
    int largura;
    bool leitura;
  };
  const Coluna colunas[] = {{"CODIGO_PRODUTO", "Produto", 70, true},
                            {"NOME", "Descrição", 220, true},
                            {"DATA_VALIDADE", "Validade", 75, true},
                            {"QUANTIDADE", "Quantidade", 80, false},
                            {"TIPO_UNIDADE_MEDIDA", "Und", 40, true},
                            {"VALOR_UNITARIO", "Unitário", 80, false},
                            {"VALOR_TOTAL", "Total", 90, true},
                            {"UNIDADE_MEDIDA_FATURAMENTO", "Unidade Faturamento", 80, false},
                            {"QUANTIDADE_FATURAMENTO", "Quantidade Faturamento", 90, false},
                            {"VALOR_UNITARIO_FATURAMENTO", "Vr. Unitário Faturamento", 100, false}};
  for (const Coluna& c : colunas) DBGrid1->AddColumn(c.campo, c.titulo, c.largura)->ReadOnly = c.leitura;
  DBGrid1->OnColEnter = [this](TObject* s) { DBGrid1ColEnter(s); };
  DBGrid1->OnKeyDown = [this](TObject* s, std::uint16_t& k, TShiftState sh) {
    DBGrid1KeyDown(s, k, sh);
  };
  SpeedButton4 = new TSpeedButton(this);
  SpeedButton4->SetName("SpeedButton4");
  SpeedButton4->SetParent(TabProdutos);
  SpeedButton4->SetCaption("Exclui Item");
  SpeedButton4->SetBounds(8, 214, 100, 24);
  SpeedButton4->OnClick = [this](TObject* s) { SpeedButton4Click(s); };
  controles::Rotulo(this, TabProdutos, "Valor Total Pedido", 400, 218);
  lbValorTotalPedido = controles::Rotulo(this, TabProdutos, "lbValorTotalPedido", "0,00", 530, 218, 90);
  controles::Rotulo(this, TabProdutos, "Peso Total Pedido", 400, 238);
  lbPesoTotalPedido = controles::Rotulo(this, TabProdutos, "lbPesoTotalPedido", "0,00", 530, 238, 90);
}

void TF_DevolucaoDigitacaoPedido::AbreItens() {
  const rtl::Variant pedido = Valor(Pedido(), "SEQUENCIAL_PEDIDO");
  Q_Item_Pedido->Close();
  Q_Item_Pedido->ParamByName("SEQUENCIAL_PEDIDO")->SetValue(pedido);
  Q_Item_Pedido->Open();
  lbValorTotalPedido->SetCaption(Q_Item_Pedido->IsEmpty()
                                     ? "0,00"
                                     : Q_Item_Pedido->FieldByName("VALOR_TOTAL_GERAL")->DisplayText());
  Q_Peso->Close();
  Q_Peso->ParamByName("PEDIDO")->SetAsFloat(Assistente->pedido);
  Q_Peso->Open();
  lbPesoTotalPedido->SetCaption(rtl::FormatFloat("###,##0.00", Num(Q_Peso->Fields()[0]->Value())));
}

void TF_DevolucaoDigitacaoPedido::GravaPedido() {
  data::TQuery& p = Pedido();
  data::EmPasso(Database1(), [&] {
    if (Editando(&p)) p.Post();
    p.ApplyUpdates();
  });
  p.CommitUpdates();
}

// One link row per order and return, whatever the number of times the items are added.
void TF_DevolucaoDigitacaoPedido::VinculaDevolucao() {
  const rtl::Variant devolucao(Assistente->Contexto ? Assistente->Contexto->IdDevolucao() : 0.0);
  const rtl::Variant pedido = Valor(Pedido(), "SEQUENCIAL_PEDIDO");
  if (!ValorConsulta("SELECT 1 FROM ZELTA_VEN.DEVOLUCAO_PEDIDO_REFATURADO"
                     " WHERE ID_DEVOLUCAO_PEDIDO = :D AND SEQUENCIAL_PEDIDO = :P",
                     {{"D", devolucao}, {"P", pedido}})
           .IsNull())
    return;
  ExecutaComando(
      "INSERT INTO ZELTA_VEN.DEVOLUCAO_PEDIDO_REFATURADO (ID_DEVOLUCAO_PEDIDO_REFATURADO,"
      " ID_DEVOLUCAO_PEDIDO, SEQUENCIAL_PEDIDO) VALUES (:ID, :D, :P)",
      {{"ID", rtl::Variant(static_cast<double>(
                  ProximoSequencial("ZELTA_VEN.SQ_DEVOLUCAO_PEDIDO_REFATURADO")))},
       {"D", devolucao},
       {"P", pedido}});
}

void TF_DevolucaoDigitacaoPedido::b_adicionaClick(TObject*) {
  if (!b_adiciona->Enabled() || !b_adiciona->Visible()) return;
  data::TQuery& p = Pedido();
  ContextoDevolucao* contexto = Assistente->Contexto;
  if (Editando(&p)) {
    GravaPedido();
    VinculaDevolucao();
    p.Edit();
  }
  const rtl::Variant pedido = Valor(p, "SEQUENCIAL_PEDIDO");
  if (contexto) {
    data::TDataSet& itens = contexto->ItensDevolvidos();
    const bool refaturamento = contexto->TipoDevolucao() == 1;
    for (itens.First(); !itens.Eof(); itens.Next()) {
      const rtl::Variant produto = Valor(itens, "SEQUENCIAL_PRODUTO");
      const rtl::Variant producaoDia = BuscaValor(
          "ZELTA_VEN.PRODUTO", "PERMITE_CARREGAR_PRODUCAO_DIA", "SEQUENCIAL_PRODUTO", produto);
      rtl::Variant existente;
      try {
        existente = BuscaValor("ZELTA_VEN.ITEM_PEDIDO", "SEQUENCIAL_ITEM_PEDIDO",
                               "SEQUENCIAL_PRODUTO", produto,
                               "SEQUENCIAL_PEDIDO = " + rtl::FormatFloat("0", Num(pedido)));
      } catch (const rtl::EAbort&) {
        throw;
      } catch (const std::exception&) {
      }
      if (!existente.IsNull()) continue;
      const std::string unidade = TextoDe(Valor(itens, "TIPO_UNIDADE_MEDIDA"));
      const bool semUnidadeFaturamento = TextoDe(Valor(itens, "UNIDADE_MEDIDA_FATURAMENTO")).empty();
      data::TQuery insere(&Database1());
      insere.SetSQLText(
          std::string("INSERT INTO ZELTA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO,"
                      " SEQUENCIAL_PEDIDO, SEQUENCIAL_PRODUTO, QUANTIDADE, VALOR_UNITARIO,"
                      " TIPO_UNIDADE_MEDIDA, MODO_EMBARQUE, PERMITE_CARREGAR_PRODUCAO_DIA, EXPEDIDO,"
                      " UNIDADE_MEDIDA_FATURAMENTO, VALOR_UNITARIO_FATURAMENTO,"
                      " QUANTIDADE_FATURAMENTO") +
          (refaturamento ? ", VALOR_UNITARIO_TABELA" : "") +
          ") VALUES (:I, :P, :PR, :Q, :V, :U, 'B', :D, 1, :UF, :VF, :QF" +
          (refaturamento ? ", :VT" : "") + ")");
      const std::pair<const char*, rtl::Variant> valores[] = {
          {"I", rtl::Variant(static_cast<double>(ProximoSequencial("ZELTA_VEN.SQ_ITEM_PEDIDO")))},
          {"P", pedido},
          {"PR", produto},
          {"Q", unidade == "U" ? Valor(itens, "QUANTIDADE_CAIXAS") : Valor(itens, "QUANTIDADE")},
          {"V", semUnidadeFaturamento ? rtl::Variant(0.0) : Valor(itens, "VALOR_UNITARIO")},
          {"U", rtl::Variant(unidade)},
          {"D", rtl::Variant(Num(producaoDia))},
          {"UF", Valor(itens, "UNIDADE_MEDIDA_FATURAMENTO")},
          {"VF", Valor(itens, "VALOR_UNITARIO_FATURAMENTO")},
          {"QF", Valor(itens, "QUANTIDADE_FATURAMENTO")},
          {"VT", Valor(itens, "VALOR_UNITARIO_TABELA")}};
      for (const auto& [nome, v] : valores) {
        if (!refaturamento && std::string(nome) == "VT") continue;
        data::TParam* par = insere.ParamByName(nome);
        if (v.IsNull()) par->SetDataType(std::string(nome) == "UF" ? data::ftString : data::ftFloat);
        par->SetValue(v);
      }
      insere.ExecSQL();
    }
  }
  AbreItens();
  if (!Q_Item_Pedido->IsEmpty()) Q_Item_Pedido->Edit();
  DBGrid1->SetSelectedIndex(kColunaQuantidade);
  b_adiciona->SetEnabled(false);
  b_Composicao->SetEnabled(true);
}

void TF_DevolucaoDigitacaoPedido::b_ComposicaoClick(TObject*) {
  if (Q_Item_Pedido->IsEmpty() || Q_Item_Pedido->State() == data::dsInsert) return;
  data::TQuery& p = Pedido();
  if (Editando(&p)) {
    GravaPedido();
    p.Edit();
  }
  const rtl::Variant produto = Valor(*Q_Item_Pedido, "SEQUENCIAL_PRODUTO");
  data::TQuery composicao(&Database1());
  composicao.SetSQLText(
      "SELECT SEQUENCIAL_PRODUTO_FILHO, QUANTIDADE FROM ZELTA_VEN.COMPOSICAO"
      " WHERE SEQUENCIAL_PRODUTO = :P");
  composicao.ParamByName("P")->SetValue(produto);
  composicao.Open();
  if (composicao.IsEmpty()) Recusa(tmInformacao, "Este produto não possui composição!");
  if (Q_Item_Pedido->State() == data::dsEdit) Q_Item_Pedido->Cancel();
  Q_Item_Pedido->Delete();
  Q_Item_Pedido->ApplyUpdates();
  Q_Item_Pedido->CommitUpdates();
  rtl::Variant unidade;
  if (Assistente->Contexto) unidade = Valor(Assistente->Contexto->ItensDevolvidos(), "TIPO_UNIDADE_MEDIDA");
  for (; !composicao.Eof(); composicao.Next()) {
    const rtl::Variant filho = composicao.Fields()[0]->Value();
    ExecutaComando(
        "INSERT INTO ZELTA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO,"
        " SEQUENCIAL_PRODUTO, QUANTIDADE, VALOR_UNITARIO, TIPO_UNIDADE_MEDIDA, MODO_EMBARQUE,"
        " PERMITE_CARREGAR_PRODUCAO_DIA) VALUES (ZELTA_VEN.SQ_ITEM_PEDIDO.NEXTVAL, :P, :PR, 0, 0,"
        " :U, 'B', :D)",
        {{"P", Valor(p, "SEQUENCIAL_PEDIDO")},
         {"PR", filho},
         {"U", unidade},
         {"D", rtl::Variant(Num(BuscaValor("ZELTA_VEN.PRODUTO", "PERMITE_CARREGAR_PRODUCAO_DIA",
                                           "SEQUENCIAL_PRODUTO", filho)))}});
  }
  AbreItens();
  if (!Q_Item_Pedido->IsEmpty()) Q_Item_Pedido->Edit();
  DBGrid1->SetSelectedIndex(kColunaQuantidade);
}

void TF_DevolucaoDigitacaoPedido::SpeedButton4Click(TObject*) {
  if (Q_Item_Pedido->IsEmpty()) return;
  if (Q_Item_Pedido->State() == data::dsEdit) Q_Item_Pedido->Cancel();
  Q_Item_Pedido->Delete();
  Q_Item_Pedido->ApplyUpdates();
  Q_Item_Pedido->CommitUpdates();
  b_adiciona->SetEnabled(true);
  Q_Peso->Close();
  Q_Peso->Open();
  lbPesoTotalPedido->SetCaption(rtl::FormatFloat("###,##0.00", Num(Q_Peso->Fields()[0]->Value())));
}

void TF_DevolucaoDigitacaoPedido::DBGrid1ColEnter(TObject*) {
  if (colunaAtual_ >= 0) DBGrid1ColExit(colunaAtual_);
  colunaAtual_ = DBGrid1->SelectedIndex();
  if (!Q_Item_Pedido->IsEmpty() && !Editando(Q_Item_Pedido)) Q_Item_Pedido->Edit();
}

void TF_DevolucaoDigitacaoPedido::DBGrid1ColExit(int coluna) {
  if (coluna != kColunaQuantidade && coluna != kColunaUnitario) return;
  data::TQuery& i = *Q_Item_Pedido;
  if (i.IsEmpty() || !Editando(&i)) return;
  const double quantidade = Num(Valor(i, "QUANTIDADE")), unitario = Num(Valor(i, "VALOR_UNITARIO"));
  const double total = TextoDe(Valor(i, "TIPO_UNIDADE_MEDIDA")) == "U" ||
                               TextoDe(Valor(i, "TIPO_UNIDADE_MEDIDA")) == "UN"
                           ? quantidade * Num(Valor(i, "PESO_BRUTO")) * unitario
                           : unitario * quantidade;
  i.FieldByName("VALOR_TOTAL")->SetAsFloat(ArredondaValor(total));
}

void TF_DevolucaoDigitacaoPedido::DBGrid1KeyDown(TObject*, std::uint16_t& Key, TShiftState) {
  if (DBGrid1->SelectedIndex() != kColunaUnidade || !Editando(Q_Item_Pedido)) return;
  const char c = static_cast<char>(std::toupper(static_cast<unsigned char>(Key)));
  if (c == 'G' || c == 'K' || c == 'P')
    Q_Item_Pedido->FieldByName("TIPO_UNIDADE_MEDIDA")->SetAsString("KG");
  else if (c == 'N' || c == 'U')
    Q_Item_Pedido->FieldByName("TIPO_UNIDADE_MEDIDA")->SetAsString("UN");
}

bool TF_DevolucaoDigitacaoPedido::ValidaTabelaPreco() {
  try {
    return TextoDe(LeConfiguracao("UTILIZA_TABELA_PRECO")) == "1";
  } catch (const rtl::EAbort&) {
    throw;
  } catch (const std::exception&) {
    return false;
  }
}

void TF_DevolucaoDigitacaoPedido::Q_Item_PedidoBeforePost(data::TDataSet& d) {
  data::TQuery& p = Pedido();
  data::TField* unidade = d.FieldByName("TIPO_UNIDADE_MEDIDA");
  if (unidade->AsString() == "KG")
    unidade->SetAsString("P");
  else if (unidade->AsString() == "UN")
    unidade->SetAsString("U");
  const rtl::Variant pedido = Valor(p, "SEQUENCIAL_PEDIDO");
  // An empty or 0 limit means no limit.
  if (LimiteItensPedido > 0) {
    const double itens = Num(ValorConsulta(
        "SELECT COUNT(*) FROM ZELTA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = :P", {{"P", pedido}}));
    if (itens > LimiteItensPedido)
      Recusa(tmAviso, "Quantidade de itens maior que a quantidade permitida.");
  }
  const rtl::Variant produto = Valor(d, "SEQUENCIAL_PRODUTO");
  const rtl::Variant tabela = Valor(p, "SEQUENCIAL_TABELA_PRECO");
  if (ValorConsulta("SELECT 1 FROM ZELTA_VEN.ITEM_PRECO WHERE SEQUENCIAL_PRODUTO = :P"
                    " AND SEQUENCIAL_TABELA_PRECO = :T",
                    {{"P", produto}, {"T", tabela}})
          .IsNull())
    Recusa(tmErro, "Este produto não pertence à esta tabela! ");
  const rtl::Variant tabelaAnterior = Valor(d, "VALOR_UNITARIO_TABELA");
  double precoMinimo = 0;
  if (ValidaTabelaPreco()) {
    const std::string tipoPreco = TextoDe(ValorConsulta(
        "SELECT TIPO_PRECO FROM ZELTA_VEN.TABELA_PRECO WHERE SEQUENCIAL_TABELA_PRECO = :T",
        {{"T", tabela}}));
    const double vista = Num(LeConfiguracao("CONDICAO_PAGAMENTO_VISTA"));
    const rtl::Variant condicao = (tipoPreco == "CA" || tipoPreco == "CO") && vista != 0
                                      ? rtl::Variant(vista)
                                      : Valor(p, "SEQUENCIAL_CONDICAO_PAGAMENTO");
    const double quantidade = Num(Valor(d, "QUANTIDADE"));
    const double peso =
        unidade->AsString() != "P" ? quantidade * Num(Valor(d, "PESO_BRUTO")) : quantidade;
    data::TStoredProc lista(&Database1());
    lista.SetStoredProcName("ZELTA_VEN.PKG_TABELA_PRECO.PPL_TABELA_PRECO");
    const std::pair<const char*, rtl::Variant> entradas[] = {
        {"P_TABELA", tabela},
        {"P_PRODUTO", produto},
        {"P_EMPRESA", Valor(p, "CODIGO_EMPRESA")},
        {"P_CLIENTE", Valor(p, "CODIGO_CLIENTE")},
        {"P_CONDICAO", condicao},
        {"P_DATA", Valor(p, "DATA_EMISSAO")},
        {"P_LINHA", rtl::Variant(static_cast<double>(sequencial_linha))},
        {"P_REGIAO", Valor(p, "SEQUENCIAL_REGIAO_VENDA")},
        {"P_REPRESENTANTE", Valor(p, "CODIGO_REPRESENTANTE")},
        {"P_ESPECIE", Valor(p, "ID_ESPECIE_COBRANCA")},
        {"P_SECAO", Valor(p, "ID_SECAO_COMERCIAL")},
        {"P_PESO", rtl::Variant(peso)}};
    for (const auto& [nome, v] : entradas) {
      data::TParam* par = lista.Params().CreateParam(
          nome == std::string("P_DATA") ? data::ftDateTime : data::ftFloat, nome);
      par->SetValue(v);
    }
    for (const char* saida : {"PRECO_MINIMO", "TABELA_PRECO_BASE", "SEQUENCIAL_PRODUTO_BASE",
                              "NUMERO_TABELA_BASE", "PRECO_BASE", "PRECO_LIBERADO",
                              "PRECO_PROMOCAO", "PESO_MINIMO_NEGOCIADO"})
      lista.Params().CreateParam(data::ftFloat, saida)->SetParamType(data::ptOutput);
    lista.ExecProc();
    auto saida = [&](const char* n) { return lista.ParamByName(n)->Value(); };
    precoMinimo = Num(saida("PRECO_MINIMO"));
    const double unitario = ArredondaValor(Num(Valor(d, "VALOR_UNITARIO")));
    if (Num(saida("TABELA_PRECO_BASE")) != 0) {
      if (TextoDe(saida("SEQUENCIAL_PRODUTO_BASE")).empty())
        Recusa(tmAviso, "O Produto " + TextoDe(Valor(d, "CODIGO_PRODUTO")) +
                            " não está informado na Tabela Base " +
                            rtl::FormatFloat("0", Num(saida("NUMERO_TABELA_BASE"))) +
                            " .Verifique!");
      const double base = ArredondaValor(Num(saida("PRECO_BASE")));
      if (base > unitario) {
        const double liberado = Num(saida("PRECO_LIBERADO"));
        if (liberado <= 0) {
          const double promocao = ArredondaValor(Num(saida("PRECO_PROMOCAO")));
          if (promocao <= 0) Recusa(tmAviso, Preco(Num(saida("PRECO_BASE"))));
          if (unitario < promocao) Recusa(tmAviso, Preco(Num(saida("PRECO_PROMOCAO"))));
        } else if (ArredondaValor(liberado) > unitario) {
          Recusa(tmAviso, Preco(liberado));
        }
      }
    } else if (ArredondaValor(precoMinimo) > unitario) {
      Recusa(tmAviso, Preco(precoMinimo));
    }
    d.FieldByName("VALOR_UNITARIO_TABELA")->SetAsFloat(precoMinimo);
    d.FieldByName("PESO_MINIMO_NEGOCIADO")->SetValue(saida("PESO_MINIMO_NEGOCIADO"));
    d.FieldByName("VALOR_UNITARIO_MINIMO")->SetAsFloat(precoMinimo);
  }
  ContextoDevolucao* contexto = Assistente->Contexto;
  if (contexto && contexto->TipoDevolucao() == 1) {
    d.FieldByName("VALOR_UNITARIO_TABELA")->SetValue(tabelaAnterior);
    return;
  }
  const std::string composicao = TextoDe(ValorConsulta(
      "SELECT T.COMPOSICAO FROM ZELTA_VEN.TIPO_COMISSAO T, ZELTA_FIN.REPRESENTANTE R"
      " WHERE T.ID_TIPO_COMISSAO = R.ID_TIPO_COMISSAO AND R.CODIGO_REPRESENTANTE = :R",
      {{"R", Valor(p, "CODIGO_REPRESENTANTE")}}));
  if (composicao != "O") return;
  if (TextoDe(LeConfiguracao("VALOR_UNITARIO_TABELA_PRECO")) == "T") {
    data::TQuery q(&Database1());
    q.SetSQLText(
        "SELECT ZELTA_VEN.PKG_TABELA_PRECO.VALOR_UNITARIO_TABELA(:T, :P, :L, :C, :CL, :R)"
        " VALOR_TABELA FROM DUAL");
    q.ParamByName("T")->SetValue(tabela);
    q.ParamByName("P")->SetValue(produto);
    q.ParamByName("L")->SetAsFloat(sequencial_linha);
    q.ParamByName("C")->SetValue(Valor(p, "SEQUENCIAL_CONDICAO_PAGAMENTO"));
    q.ParamByName("CL")->SetValue(Valor(p, "CODIGO_CLIENTE"));
    q.ParamByName("R")->SetValue(Valor(p, "SEQUENCIAL_REGIAO_VENDA"));
    q.Open();
    d.FieldByName("VALOR_UNITARIO_TABELA")->SetValue(q.Fields()[0]->Value());
  } else {
    d.FieldByName("VALOR_UNITARIO_TABELA")->SetAsFloat(precoMinimo);
  }
}

void TF_DevolucaoDigitacaoPedido::Q_Item_PedidoAfterPost(data::TDataSet& d) {
  const rtl::Variant chave = Valor(d, "SEQUENCIAL_ITEM_PEDIDO");
  Q_Item_Pedido->ApplyUpdates();
  Q_Item_Pedido->CommitUpdates();
  AbreItens();
  Q_Item_Pedido->Locate("SEQUENCIAL_ITEM_PEDIDO", chave);
  DBGrid1->SetSelectedIndex(kColunaQuantidade);
  if (!Q_Item_Pedido->IsEmpty()) Q_Item_Pedido->Edit();
}

// ------------------------------------------------------------ new, save and close

void TF_DevolucaoDigitacaoPedido::B_NovoClick(TObject*) {
  data::TQuery& p = Pedido();
  ExecutaOnExit();
  if (!Editando(&p)) p.Edit();
  GravaPedido();
  p.Insert();
  FormShow(this);
  b_adiciona->SetEnabled(true);
  b_Composicao->SetEnabled(false);
}

void TF_DevolucaoDigitacaoPedido::B_GravaClick(TObject*) {
  data::TQuery& p = Pedido();
  ExecutaOnExit();
  if (Editando(Q_Item_Pedido) && Q_Item_Pedido->Modified()) Q_Item_Pedido->Post();
  if (!Editando(&p)) p.Edit();
  GravaPedido();
  // Only a saved order goes on the load.
  efetivado = true;
  Close();
}

void TF_DevolucaoDigitacaoPedido::FormClose(TObject* Sender, TCloseAction& Action) {
  if (somenteLeitura) return;
  if (Editando(Q_Item_Pedido)) Q_Item_Pedido->Cancel();
  TF_DetailGrid2::FormClose(Sender, Action);
  if (Action == caNone) return;
  const rtl::Variant devolucao(Assistente->Contexto ? Assistente->Contexto->IdDevolucao() : 0.0);
  const rtl::Variant atual(Assistente->pedido);
  auto excluiPedido = [&](const rtl::Variant& pedido) {
    ExecutaComando("DELETE FROM ZELTA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = :P",
                   {{"P", pedido}});
    ExecutaComando(
        "DELETE FROM ZELTA_VEN.DEVOLUCAO_PEDIDO_REFATURADO WHERE SEQUENCIAL_PEDIDO = :P"
        " AND ID_DEVOLUCAO_PEDIDO = :D",
        {{"P", pedido}, {"D", devolucao}});
    ExecutaComando("DELETE FROM ZELTA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = :P", {{"P", pedido}});
  };
  AbreItens();
  if (Q_Item_Pedido->IsEmpty()) {
    excluiPedido(atual);
  } else {
    bool excluido = false;
    for (Q_Item_Pedido->First(); !Q_Item_Pedido->Eof() && !excluido; Q_Item_Pedido->Next()) {
      if (Num(Valor(*Q_Item_Pedido, "VALOR_UNITARIO")) > 0) continue;
      if (MessageDlg("Há produto(s) com valor unitário zerado! Se abandonar a tela seu pedido "
                     "será excluído. Deseja continuar?",
                     mtConfirmation, {mbYes, mbNo}) != mrYes) {
        Action = caNone;
        return;
      }
      excluiPedido(Valor(*Q_Item_Pedido, "SEQUENCIAL_PEDIDO"));
      excluido = true;
    }
  }
  if (!efetivado) return;
  // The load takes the orders listed under key 0 that are still there.
  const double presentes = Num(ValorConsulta(
      "SELECT COUNT(*) FROM ZELTA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO IN"
      " (SELECT NUMERO FROM ZELTA.CLAUSULA_IN WHERE CHAVE = 0)"));
  if (presentes == 0) return;
  data::TQuery& p = Pedido();
  const double romaneio = static_cast<double>(ProximoSequencial("ZELTA_VEN.SQ_Romaneio"));
  ExecutaComando(
      "INSERT INTO ZELTA_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA, DATA, DATA_SAIDA,"
      " SEQUENCIAL_REGIAO_VENDA, USUARIO_VISTO, OBSERVACOES, PLACA_VEICULO, NUMERO_LACRE,"
      " SEQUENCIAL_TRANSPORTADORA, LIBERADO) VALUES (:R, :E, SYSDATE, :S, :G, :U, :O, :PL, :L,"
      " :T, 1)",
      {{"R", rtl::Variant(romaneio)},
       {"E", Valor(p, "CODIGO_EMPRESA")},
       {"S", Valor(p, "DATA_EMISSAO")},
       {"G", Valor(p, "SEQUENCIAL_REGIAO_VENDA")},
       {"U", rtl::Variant(UsuarioAtual())},
       {"O", rtl::Variant(MemoObsRomaneio->Text())},
       {"PL", rtl::Variant(Assistente->Contexto ? Assistente->Contexto->Placa() : "")},
       {"L", rtl::Variant(Assistente->Contexto ? Assistente->Contexto->Lacre() : "")},
       {"T", Assistente->Contexto && Assistente->Contexto->Transportadora() != 0
                 ? rtl::Variant(Assistente->Contexto->Transportadora())
                 : rtl::Variant()}});
  ExecutaComando(
      "UPDATE ZELTA_VEN.PEDIDO SET ORDEM_CARREGAMENTO = 0, SEQUENCIAL_ROMANEIO = :R"
      " WHERE SEQUENCIAL_PEDIDO IN (SELECT NUMERO FROM ZELTA.CLAUSULA_IN WHERE CHAVE = 0)",
      {{"R", rtl::Variant(romaneio)}});
}
