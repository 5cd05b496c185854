#include "orders/entry/U_DigitacaoPedidoListaCortesProdutos.h"

#include <algorithm>
#include <functional>

#include "frame/forms/C_Global_Form.h"
#include "frame/DataModuleLibrary.h"
#include "frame/routines/LinhasAlteradas.h"
#include "frame/routines/U_ZELTA.h"
#include "frame/routines/U_ZELTA_Controles.h"
#include "orders/entry/CamposPedido.h"
#include "orders/entry/U_DigitacaoPedidoCorteProduto.h"
#include "orders/entry/U_DigitacaoPedidoDetalhe.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Rounding.h"

using namespace vcl;
using campos_pedido::Num;
using campos_pedido::Txt;
using campos_pedido::Valor;

namespace {

// The still pending part of a cut, and the weight of one unit of the item.
constexpr const char* kRestante =
    "(NVL(IT.QUANTIDADE_CORTE, 0) - NVL(IT.QUANTIDADE_RESGATADA, 0))";
constexpr const char* kPesoUnidade =
    "NVL(NULLIF(IT.PESO_MEDIO_ESTOQUE, 0), NULLIF(PR.PESO_LIQUIDO, 0))";

std::string Figuras() {
  const std::string r = kRestante, p = kPesoUnidade;
  return "  CASE WHEN IT.TIPO_UNIDADE_MEDIDA = 'P' THEN " + r + " ELSE ROUND(" + r + " * " + p +
         ", 3) END PESO_CORTE,\n"
         "  CASE WHEN IT.TIPO_UNIDADE_MEDIDA = 'U' THEN " + r + " ELSE ROUND(" + r + " / " + p +
         " + 0.499, 0) END QTDE_CORTE,\n"
         "  CASE WHEN IT.TIPO_UNIDADE_MEDIDA = 'P' THEN 'KG' ELSE 'UN' END CODIGO_UNIDADE_MEDIDO,\n";
}

// The client's cuts (0: every client's), of every order or only the open one.
constexpr const char* kFiltro =
    " WHERE (:CODIGO_CLIENTE = 0 OR PE.CODIGO_CLIENTE = :CODIGO_CLIENTE)\n"
    "   AND (:LISTA_PEDIDOS = 0 OR PE.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO)\n";

// Pending: neither discarded nor wholly recovered (columns of the item, with its alias).
std::string Pendente(const std::string& a) {
  return "   AND " + a + "DATA_DESCARTE IS NULL AND " + a + "USUARIO_DESCARTE IS NULL\n"
         "   AND NVL(" + a + "QUANTIDADE_CORTE, 0) > 0\n"
         "   AND NVL(" + a + "QUANTIDADE_CORTE, 0) - NVL(" + a +
         "QUANTIDADE_RESGATADA, 0) > 0.0005\n";
}

std::string SqlPendentes() {
  return "SELECT /*PRG #8959*/ X.*,\n"
         "  CASE WHEN X.UNIDADE_MEDIDA_PRODUTO = 'KG' THEN ROUND(X.PESO_CORTE * X.VALOR_UNITARIO, 2)\n"
         "   ELSE ROUND(X.QTDE_CORTE * X.VALOR_UNITARIO, 2) END VALOR_TOTAL_ITEM\n"
         " FROM (SELECT 0 FLAG, PR.CODIGO_PRODUTO, PR.DESCRICAO DESCRICAO_PRODUTO,\n"
         "  NVL(PR.UNIDADE, NVL(PR.CODIGO_UNIDADE_PESO, PR.CODIGO_UNIDADE_MEDIDA))"
         " UNIDADE_MEDIDA_PRODUTO,\n"
         "  PE.NUMERO_PEDIDO,\n" +
         Figuras() +
         "  IT.VALOR_UNITARIO, S.QTDE_DISPONIVEL_PRODUCAO DISPONIVEL_CAIXA,\n"
         "  S.PESO_DISPONIVEL_PRODUCAO DISPONIVEL_PESO, IT.DATA_CORTE, IT.USUARIO_CORTE,\n"
         "  IT.JUSTIFICATIVA_CORTE, IT.DATA_DESCARTE, IT.USUARIO_DESCARTE,"
         " IT.SEQUENCIAL_ITEM_PEDIDO,\n"
         "  IT.TIPO_UNIDADE_MEDIDA, NVL(IT.QUANTIDADE_CORTE, 0) QUANTIDADE_CORTE,\n"
         "  NVL(IT.QUANTIDADE_RESGATADA, 0) QUANTIDADE_RESGATADA\n"
         "  FROM ZELTA_VEN.ITEM_PEDIDO IT\n"
         "  JOIN ZELTA_VEN.PEDIDO PE ON PE.SEQUENCIAL_PEDIDO = IT.SEQUENCIAL_PEDIDO\n"
         "  JOIN ZELTA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = IT.SEQUENCIAL_PRODUTO\n"
         "  JOIN ZELTA_VEN.SALDO_CORTE_PENDENTE S ON S.CODIGO_EMPRESA = PE.CODIGO_EMPRESA\n"
         "   AND S.SEQUENCIAL_PRODUTO = IT.SEQUENCIAL_PRODUTO\n" +
         kFiltro + Pendente("IT.") +
         ") X\n"
         " ORDER BY TO_NUMBER(X.CODIGO_PRODUTO), X.DATA_CORTE, X.SEQUENCIAL_ITEM_PEDIDO";
}

std::string SqlDescartados() {
  return "SELECT /*PRG #8959*/ PR.CODIGO_PRODUTO, PR.DESCRICAO DESCRICAO_PRODUTO,"
         " PE.NUMERO_PEDIDO,\n" +
         Figuras() +
         "  IT.VALOR_UNITARIO, IT.DATA_DESCARTE, IT.USUARIO_DESCARTE, IT.SEQUENCIAL_ITEM_PEDIDO\n"
         "  FROM ZELTA_VEN.ITEM_PEDIDO IT\n"
         "  JOIN ZELTA_VEN.PEDIDO PE ON PE.SEQUENCIAL_PEDIDO = IT.SEQUENCIAL_PEDIDO\n"
         "  JOIN ZELTA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = IT.SEQUENCIAL_PRODUTO\n" +
         kFiltro +
         "   AND IT.DATA_DESCARTE IS NOT NULL AND IT.USUARIO_DESCARTE IS NOT NULL\n"
         " ORDER BY TO_NUMBER(PR.CODIGO_PRODUTO), IT.DATA_DESCARTE DESC,"
         " IT.SEQUENCIAL_ITEM_PEDIDO";
}

// Runs at the end of the scope, however it is left.
struct AoFim {
  std::function<void()> f;
  ~AoFim() { f(); }
};

double Numero(const rtl::Variant& v) {
  return v.IsNull() ? 0.0 : v.AsFloat();
}

}  // namespace

TResgateCorte CalculaResgate(const TCortePendente& c) {
  TResgateCorte r;
  if (c.DisponivelCaixa <= 0 || c.DisponivelPeso <= 0 || c.QtdeCorte <= 0) return r;
  r.Unidades = std::min(c.QtdeCorte, c.DisponivelCaixa);
  // The kilos of the units recovered: all of them for the whole cut, else in proportion.
  const double quilos = r.Unidades >= c.QtdeCorte
                            ? c.PesoCorte
                            : rtl::RoundDecimal(c.PesoCorte * r.Unidades / c.QtdeCorte, 3);
  r.Quilos = std::min(quilos, c.DisponivelPeso);
  r.ResgateOrigem = c.Peso ? r.Quilos : r.Unidades;
  return r;
}

std::string RecuperaCortes(data::TDatabase& db, const rtl::Variant& pedido,
                           const std::vector<TCortePendente>& cortes) {
  std::string alterado;
  try {
    data::EmPasso(db, [&] {
      for (const TCortePendente& c : cortes) {
        const TResgateCorte r = CalculaResgate(c);
        if (r.ResgateOrigem <= 0) continue;
        // The cut first, re-checked as it was read: a second clerk recovering or discarding
        // it at the same time finds it changed (and waits for the first one's row lock).
        std::int64_t linhas = 0;
        EmModoReplicacao(db, [&] {
          linhas = ExecutaCorte(
              db,
              "UPDATE /*PRG #8959*/ ZELTA_VEN.ITEM_PEDIDO\n"
              "   SET QUANTIDADE_RESGATADA = NVL(QUANTIDADE_RESGATADA, 0) + :RESGATE\n"
              " WHERE SEQUENCIAL_ITEM_PEDIDO = :ITEM\n"
              "   AND DATA_DESCARTE IS NULL AND USUARIO_DESCARTE IS NULL\n"
              "   AND NVL(QUANTIDADE_CORTE, 0) = :CORTE_LIDO\n"
              "   AND NVL(QUANTIDADE_RESGATADA, 0) = :RESGATADA_LIDA",
              {{"ITEM", c.Item},
               {"RESGATE", rtl::Variant(r.ResgateOrigem)},
               {"CORTE_LIDO", rtl::Variant(c.QuantidadeCorte)},
               {"RESGATADA_LIDA", rtl::Variant(c.QuantidadeResgatada)}});
        });
        if (linhas != 1) {
          alterado = "O corte do produto " + c.Produto + " do pedido " +
                     c.NumeroPedido.AsString() + " foi recuperado ou descartado";
          rtl::Abort();
        }
        // One item of the product receives it (the first), so that two lines of the same
        // product do not both grow by the whole amount.
        const std::int64_t recebidos = ExecutaCorte(
            db,
            "UPDATE /*PRG #8959*/ ZELTA_VEN.ITEM_PEDIDO\n"
            "   SET QUANTIDADE = NVL(QUANTIDADE, 0)\n"
            "         + CASE WHEN TIPO_UNIDADE_MEDIDA = 'P' THEN :QUILOS ELSE :UNIDADES END,\n"
            "       EXPEDIDO = CASE WHEN NVL(QUANTIDADE, 0)\n"
            "         + CASE WHEN TIPO_UNIDADE_MEDIDA = 'P' THEN :QUILOS ELSE :UNIDADES END = 0\n"
            "         THEN 1 ELSE 0 END\n"
            " WHERE SEQUENCIAL_ITEM_PEDIDO = (SELECT MIN(D.SEQUENCIAL_ITEM_PEDIDO)\n"
            "          FROM ZELTA_VEN.ITEM_PEDIDO D, ZELTA_VEN.ITEM_PEDIDO O\n"
            "         WHERE D.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO\n"
            "           AND D.SEQUENCIAL_PRODUTO = O.SEQUENCIAL_PRODUTO\n"
            "           AND O.SEQUENCIAL_ITEM_PEDIDO = :ITEM)",
            {{"SEQUENCIAL_PEDIDO", pedido},
             {"ITEM", c.Item},
             {"QUILOS", rtl::Variant(r.Quilos)},
             {"UNIDADES", rtl::Variant(r.Unidades)}});
        if (recebidos == 0)
          ExecutaCorte(db,
                       "INSERT INTO ZELTA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO,"
                       " SEQUENCIAL_PRODUTO, SEQUENCIAL_PEDIDO, QUANTIDADE, VALOR_UNITARIO,"
                       " MODO_EMBARQUE, VALOR_UNITARIO_TABELA, TIPO_UNIDADE_MEDIDA, EXPEDIDO)\n"
                       "SELECT /*PRG #8959*/ ZELTA_VEN.SQ_ITEM_PEDIDO.NEXTVAL, O.SEQUENCIAL_PRODUTO,"
                       " :SEQUENCIAL_PEDIDO, :QUANTIDADE, O.VALOR_UNITARIO, O.MODO_EMBARQUE,"
                       " O.VALOR_UNITARIO_TABELA, O.TIPO_UNIDADE_MEDIDA, 0\n"
                       "  FROM ZELTA_VEN.ITEM_PEDIDO O WHERE O.SEQUENCIAL_ITEM_PEDIDO = :ITEM",
                       {{"SEQUENCIAL_PEDIDO", pedido},
                        {"ITEM", c.Item},
                        {"QUANTIDADE", rtl::Variant(r.ResgateOrigem)}});
        // The receiving item, grown or new, takes its total, and its order moves with it.
        data::TQuery recebe(&db);
        recebe.SetSQLText(
            "SELECT MIN(D.SEQUENCIAL_ITEM_PEDIDO) FROM ZELTA_VEN.ITEM_PEDIDO D,"
            " ZELTA_VEN.ITEM_PEDIDO O\n"
            " WHERE D.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO\n"
            "   AND D.SEQUENCIAL_PRODUTO = O.SEQUENCIAL_PRODUTO\n"
            "   AND O.SEQUENCIAL_ITEM_PEDIDO = :ITEM");
        recebe.ParamByName("SEQUENCIAL_PEDIDO")->SetValue(pedido);
        recebe.ParamByName("ITEM")->SetValue(c.Item);
        recebe.Open();
        const rtl::Variant recebedor = recebe.Eof() ? rtl::Variant() : recebe.Fields()[0]->Value();
        recebe.Close();
        if (!recebedor.IsNull()) AtualizaTotalItemPedido(db, recebedor);
      }
    });
  } catch (const rtl::EAbort&) {
    if (alterado.empty()) throw;
  }
  return alterado;
}

std::string DescartaCortes(data::TDatabase& db) {
  std::string alterado;
  try {
    data::EmPasso(db, [&] {
      const double marcados = Numero([&] {
        data::TQuery q(&db);
        q.SetSQLText(
            "SELECT COUNT(DISTINCT NUMERO) FROM ZELTA.CLAUSULA_IN WHERE CHAVE = :CHAVE");
        q.ParamByName("CHAVE")->SetAsInteger(kChaveCortesMarcados);
        q.Open();
        return q.Fields()[0]->Value();
      }());
      const std::int64_t linhas = ExecutaCorte(
          db,
          // The state is the row's own, re-read as the row is locked.
          "UPDATE /*PRG #8959*/ ZELTA_VEN.ITEM_PEDIDO\n"
          "   SET DATA_DESCARTE = SYSDATE, USUARIO_DESCARTE = USER\n"
          " WHERE SEQUENCIAL_ITEM_PEDIDO IN (SELECT C.NUMERO FROM ZELTA.CLAUSULA_IN C"
          " WHERE C.CHAVE = :CHAVE)\n" +
              Pendente(""),
          {{"CHAVE", rtl::Variant(static_cast<long long>(kChaveCortesMarcados))}});
      if (static_cast<double>(linhas) != marcados) {
        alterado = "Um dos cortes selecionados foi recuperado ou descartado";
        rtl::Abort();
      }
    });
  } catch (const rtl::EAbort&) {
    if (alterado.empty()) throw;
  }
  return alterado;
}

TF_DigitacaoPedidoListaCortesProdutos::TF_DigitacaoPedidoListaCortesProdutos(TComponent* AOwner)
    : TF_Single_Form5(AOwner), detalhe_(dynamic_cast<TF_DigitacaoPedidoDetalhe*>(AOwner)) {
  SetName("F_DigitacaoPedidoListaCortesProdutos");
  SetCaption("Lista de Cortes de Produtos");
  SetClientWidth(1270);
  SetClientHeight(520);
  btnRecuperar = NovoBotaoFerramenta(this, ToolBar1, "btnRecuperar", "&Recuperar",
                                     "Recuperar os cortes selecionados no pedido");
  btnDescartar = NovoBotaoFerramenta(this, ToolBar1, "btnDescartar", "&Descartar",
                                     "Descartar os cortes selecionados");
  btnRecuperar->OnClick = [this](TObject* s) { btnRecuperarClick(s); };
  btnDescartar->OnClick = [this](TObject* s) { btnDescartarClick(s); };
  Recuperar1 = new TMenuItem(this);
  Recuperar1->SetName("Recuperar1");
  Recuperar1->SetCaption("Recuperar ");
  Recuperar1->OnClick = [this](TObject* s) { btnRecuperarClick(s); };
  Descartar1 = new TMenuItem(this);
  Descartar1->SetName("Descartar1");
  Descartar1->SetCaption("Descartar");
  Descartar1->OnClick = [this](TObject* s) { btnDescartarClick(s); };
  PopupMenu3->Items()->Add(Recuperar1);
  PopupMenu3->Items()->Add(Descartar1);

  Q_Pendentes = Own<data::TQuery>(this, "Q_Pendentes", "TQuery", &Database1());
  Q_Pendentes->SetSQLText(SqlPendentes());
  // The ticks are the clerk's own: never written anywhere.
  Q_Pendentes->SetCachedUpdates(true);
  Q_Pendentes->BeforeOpen = [this](data::TDataSet& d) { Q_PendentesBeforeOpen(d); };
  Q_Pendentes->AfterOpen = [this](data::TDataSet& d) { Q_PendentesAfterOpen(d); };
  DS_Pendentes = Own<data::TDataSource>(this, "DS_Pendentes", "TDataSource");
  DS_Pendentes->SetDataSet(Q_Pendentes);
  Q_Descartados = Own<data::TQuery>(this, "Q_Descartados", "TQuery", &Database1());
  Q_Descartados->SetSQLText(SqlDescartados());
  Q_Descartados->BeforeOpen = [this](data::TDataSet& d) { Q_DescartadosBeforeOpen(d); };
  Q_Descartados->AfterOpen = [this](data::TDataSet& d) { Q_DescartadosAfterOpen(d); };
  DS_Descartados = Own<data::TDataSource>(this, "DS_Descartados", "TDataSource");
  DS_Descartados->SetDataSet(Q_Descartados);

  rdgTipoFiltro = new TRadioGroup(this);
  rdgTipoFiltro->SetName("rdgTipoFiltro");
  rdgTipoFiltro->SetParent(this);
  rdgTipoFiltro->SetAlign(alTop);
  rdgTipoFiltro->SetHeight(58);
  rdgTipoFiltro->SetCaption("Filtro");
  rdgTipoFiltro->SetColumns(2);
  rdgTipoFiltro->Items()->Add("Todos");
  rdgTipoFiltro->Items()->Add("Meu Pedido");
  rdgTipoFiltro->ItemsChanged();
  rdgTipoFiltro->SetItemIndex(0);
  rdgTipoFiltro->OnClick = [this](TObject* s) { rdgTipoFiltroClick(s); };

  pgcCortes = new TPageControl(this);
  pgcCortes->SetName("pgcCortes");
  pgcCortes->SetParent(this);
  pgcCortes->SetAlign(alClient);
  tabPendentes = new TTabSheet(this);
  tabPendentes->SetName("tabPendentes");
  tabPendentes->SetPageControl(pgcCortes);
  tabPendentes->SetCaption("Pendentes");
  tabDescartados = new TTabSheet(this);
  tabDescartados->SetName("tabDescartados");
  tabDescartados->SetPageControl(pgcCortes);
  tabDescartados->SetCaption("Descartados");

  pnlBotoes = new TPanel(this);
  pnlBotoes->SetName("pnlBotoes");
  pnlBotoes->SetParent(tabPendentes);
  pnlBotoes->SetAlign(alTop);
  pnlBotoes->SetHeight(36);
  pnlBotoes->SetCaption("");
  auto botao = [this](const char* nome, const char* texto, int x) {
    auto* b = new TButton(this);
    b->SetName(nome);
    b->SetParent(pnlBotoes);
    b->SetCaption(texto);
    b->SetBounds(x, 5, 140, 26);
    return b;
  };
  btnSelecionarTodos = botao("btnSelecionarTodos", "Selecionar Todos", 8);
  btnDesmarcarTodos = botao("btnDesmarcarTodos", "Desmarcar Todos", 154);
  btnInverterSelecao = botao("btnInverterSelecao", "Inverter Seleção", 300);
  btnSelecionarTodos->OnClick = [this](TObject* s) { btnSelecionarTodosClick(s); };
  btnDesmarcarTodos->OnClick = [this](TObject* s) { btnDesmarcarTodosClick(s); };
  btnInverterSelecao->OnClick = [this](TObject* s) { btnInverterSelecaoClick(s); };

  auto* v = new TcxGridDBBandedTableView(this);
  grdPendentesDBBandedTableView1 = v;
  v->SetName("grdPendentesDBBandedTableView1");
  v->SetDataSource(DS_Pendentes);
  v->KeyFieldNames = "SEQUENCIAL_ITEM_PEDIDO";
  const int corte = v->AddBand("Corte");
  const int estoque = v->AddBand("Estoque Diponível");
  const int registro = v->AddBand("");
  struct TColuna {
    const char* campo;
    const char* titulo;
    int largura;
    int banda;
    TAlignment alinhamento;
  };
  const TColuna colunas[] = {
      {"CODIGO_PRODUTO", "Código", 64, corte, taLeftJustify},
      {"DESCRICAO_PRODUTO", "Descrição", 180, corte, taLeftJustify},
      {"NUMERO_PEDIDO", "Pedido", 70, corte, taRightJustify},
      {"QTDE_CORTE", "Qtde", 56, corte, taRightJustify},
      {"PESO_CORTE", "KG", 80, corte, taRightJustify},
      {"CODIGO_UNIDADE_MEDIDO", "Unid.", 44, corte, taCenter},
      {"VALOR_UNITARIO", "Vlr. Unit.", 84, corte, taRightJustify},
      {"VALOR_TOTAL_ITEM", "Vlr. Total Item", 100, corte, taRightJustify},
      {"DISPONIVEL_CAIXA", "Qtde", 60, estoque, taRightJustify},
      {"DISPONIVEL_PESO", "KG", 84, estoque, taRightJustify},
      {"DATA_CORTE", "Data Corte", 96, registro, taLeftJustify},
      {"USUARIO_CORTE", "Usuário Corte", 100, registro, taLeftJustify},
      {"JUSTIFICATIVA_CORTE", "Justificativa Corte", 200, registro, taLeftJustify},
  };
  TcxGridDBColumn* marca = v->CreateColumn();
  marca->FieldName = "FLAG";
  marca->Caption = "...";
  marca->Width = 30;
  marca->CheckBox = true;
  marca->SetBandIndex(corte);
  for (const TColuna& c : colunas) {
    TcxGridDBColumn* col = v->CreateColumn();
    col->FieldName = c.campo;
    col->Caption = c.titulo;
    col->Width = c.largura;
    col->Editing = false;
    col->Alignment = c.alinhamento;
    col->SetBandIndex(c.banda);
  }
  v->AddFooterSummary(v->GetColumnByFieldName("QTDE_CORTE"), skSum, "###,##0");
  v->AddFooterSummary(v->GetColumnByFieldName("PESO_CORTE"), skSum, "###,##0.000");
  v->AddFooterSummary(v->GetColumnByFieldName("DISPONIVEL_CAIXA"), skSum, "###,##0");
  v->AddFooterSummary(v->GetColumnByFieldName("DISPONIVEL_PESO"), skSum, "###,##0.000");
  grdPendentes = new TcxGrid(this);
  grdPendentes->SetName("grdPendentes");
  grdPendentes->SetParent(tabPendentes);
  grdPendentes->SetAlign(alClient);
  grdPendentes->SetActiveView(v);

  auto* d = new TcxGridDBTableView(this);
  grdDescartadosDBTableView1 = d;
  d->SetName("grdDescartadosDBTableView1");
  d->SetDataSource(DS_Descartados);
  d->Editing = false;
  const TColuna descartados[] = {
      {"CODIGO_PRODUTO", "Código", 64, 0, taLeftJustify},
      {"DESCRICAO_PRODUTO", "Descrição", 240, 0, taLeftJustify},
      {"NUMERO_PEDIDO", "Pedido", 70, 0, taRightJustify},
      {"QTDE_CORTE", "Qtde", 56, 0, taRightJustify},
      {"PESO_CORTE", "KG", 80, 0, taRightJustify},
      {"CODIGO_UNIDADE_MEDIDO", "Unid.", 44, 0, taCenter},
      {"VALOR_UNITARIO", "Vlr. Unit.", 84, 0, taRightJustify},
      {"DATA_DESCARTE", "Data Descarte", 130, 0, taLeftJustify},
      {"USUARIO_DESCARTE", "Usuário Descarte", 120, 0, taLeftJustify},
  };
  for (const TColuna& c : descartados) {
    TcxGridDBColumn* col = d->CreateColumn();
    col->FieldName = c.campo;
    col->Caption = c.titulo;
    col->Width = c.largura;
    col->Editing = false;
    col->Alignment = c.alinhamento;
  }
  grdDescartados = new TcxGrid(this);
  grdDescartados->SetName("grdDescartados");
  grdDescartados->SetParent(tabDescartados);
  grdDescartados->SetAlign(alClient);
  grdDescartados->SetActiveView(d);
}

rtl::Variant TF_DigitacaoPedidoListaCortesProdutos::Cliente() const {
  return detalhe_ ? Valor(detalhe_->MainTable, "CODIGO_CLIENTE") : rtl::Variant();
}

rtl::Variant TF_DigitacaoPedidoListaCortesProdutos::Pedido() const {
  return detalhe_ ? Valor(detalhe_->MainTable, "SEQUENCIAL_PEDIDO") : rtl::Variant();
}

void TF_DigitacaoPedidoListaCortesProdutos::FormShow(TObject* Sender) {
  TF_Single_Form5::FormShow(Sender);
  pgcCortes->SetActivePage(tabPendentes);
  AbreListas();
}

void TF_DigitacaoPedidoListaCortesProdutos::AbreListas() {
  Q_Pendentes->Close();
  Q_Pendentes->Open();
  Q_Descartados->Close();
  Q_Descartados->Open();
}

void TF_DigitacaoPedidoListaCortesProdutos::CarregaSaldos() {
  data::TDatabase& db = Database1();
  ExecutaCorte(db, "DELETE FROM ZELTA_VEN.SALDO_CORTE_PENDENTE", {});
  // The stock function takes one material at a time: once per company and material.
  data::TQuery materiais(&db);
  materiais.SetSQLText(
      "SELECT DISTINCT PE.CODIGO_EMPRESA, PR.CODIGO_MATERIAL\n"
      "  FROM ZELTA_VEN.ITEM_PEDIDO IT\n"
      "  JOIN ZELTA_VEN.PEDIDO PE ON PE.SEQUENCIAL_PEDIDO = IT.SEQUENCIAL_PEDIDO\n"
      "  JOIN ZELTA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = IT.SEQUENCIAL_PRODUTO\n" +
      std::string(kFiltro) + Pendente("IT.") + "   AND PR.CODIGO_MATERIAL IS NOT NULL");
  for (const char* p : {"CODIGO_CLIENTE", "LISTA_PEDIDOS", "SEQUENCIAL_PEDIDO"})
    materiais.ParamByName(p)->SetValue(Q_Pendentes->ParamByName(p)->Value());
  materiais.Open();
  const rtl::Variant hoje(rtl::DateOf(db.Now()));
  for (; !materiais.Eof(); materiais.Next()) {
    const rtl::Variant empresa = materiais.Fields()[0]->Value();
    data::TQuery saldo(&db);
    saldo.SetSQLText(
        "SELECT S.SEQUENCIAL_PRODUTO, S.QTDE_DISPONIVEL_PRODUCAO, S.PESO_DISPONIVEL_PRODUCAO\n"
        "  FROM TABLE(ZELTA_MAT.PKG_SALDO_ESTOQUE.PPL_SALDO_DISPONIVEL(:CODIGO_EMPRESA, 0,"
        " :CODIGO_MATERIAL, :HOJE, NULL)) S");
    saldo.ParamByName("CODIGO_EMPRESA")->SetValue(empresa);
    saldo.ParamByName("CODIGO_MATERIAL")->SetValue(materiais.Fields()[1]->Value());
    saldo.ParamByName("HOJE")->SetValue(hoje);
    saldo.Open();
    for (; !saldo.Eof(); saldo.Next())
      ExecutaCorte(db,
                   "INSERT INTO ZELTA_VEN.SALDO_CORTE_PENDENTE (CODIGO_EMPRESA, SEQUENCIAL_PRODUTO,"
                   " QTDE_DISPONIVEL_PRODUCAO, PESO_DISPONIVEL_PRODUCAO) VALUES (:E, :P, :Q, :K)",
                   {{"E", empresa},
                    {"P", saldo.Fields()[0]->Value()},
                    {"Q", saldo.Fields()[1]->Value()},
                    {"K", saldo.Fields()[2]->Value()}});
  }
}

namespace {

void ParametrosFiltro(data::TQuery& q, const rtl::Variant& cliente, const rtl::Variant& pedido,
                      int filtro) {
  q.ParamByName("CODIGO_CLIENTE")->SetValue(cliente.IsNull() ? rtl::Variant(0LL) : cliente);
  q.ParamByName("SEQUENCIAL_PEDIDO")->SetValue(pedido.IsNull() ? rtl::Variant(0LL) : pedido);
  q.ParamByName("LISTA_PEDIDOS")->SetAsInteger(filtro == 1 ? 1 : 0);
}

void Formato(data::TDataSet& d, const char* campo, const char* formato) {
  if (data::TField* f = d.FindField(campo)) f->SetDisplayFormat(formato);
}

}  // namespace

void TF_DigitacaoPedidoListaCortesProdutos::Q_PendentesBeforeOpen(data::TDataSet&) {
  ParametrosFiltro(*Q_Pendentes, Cliente(), Pedido(), rdgTipoFiltro->ItemIndex());
  CarregaSaldos();
}

void TF_DigitacaoPedidoListaCortesProdutos::Q_PendentesAfterOpen(data::TDataSet& d) {
  HabilitaPendentes(true);
  Formato(d, "VALOR_UNITARIO", "###,##0.0000");
  Formato(d, "VALOR_TOTAL_ITEM", "###,##0.00");
  Formato(d, "PESO_CORTE", "###,##0.000");
  Formato(d, "DISPONIVEL_PESO", "###,##0.000");
  grdPendentesDBBandedTableView1->Invalidate();
}

void TF_DigitacaoPedidoListaCortesProdutos::Q_DescartadosBeforeOpen(data::TDataSet&) {
  ParametrosFiltro(*Q_Descartados, Cliente(), Pedido(), rdgTipoFiltro->ItemIndex());
}

void TF_DigitacaoPedidoListaCortesProdutos::Q_DescartadosAfterOpen(data::TDataSet& d) {
  Formato(d, "VALOR_UNITARIO", "###,##0.0000");
  Formato(d, "PESO_CORTE", "###,##0.000");
  grdDescartadosDBTableView1->Invalidate();
}

void TF_DigitacaoPedidoListaCortesProdutos::HabilitaPendentes(bool v) {
  const bool linhas = v && Q_Pendentes->Active() && !Q_Pendentes->IsEmpty();
  for (TControl* c : std::initializer_list<TControl*>{btnRecuperar, btnDescartar,
                                                      btnSelecionarTodos, btnDesmarcarTodos,
                                                      btnInverterSelecao})
    c->SetEnabled(linhas);
  Recuperar1->SetEnabled(linhas);
  Descartar1->SetEnabled(linhas);
  grdPendentes->SetEnabled(v);
}

void TF_DigitacaoPedidoListaCortesProdutos::rdgTipoFiltroClick(TObject*) {
  if (!Visible()) return;
  AbreListas();
}

void TF_DigitacaoPedidoListaCortesProdutos::Marca(int flag) {
  if (!Q_Pendentes->Active()) return;
  if (Q_Pendentes->Editing()) Q_Pendentes->Post();
  TcxGridDBTableView* v = grdPendentesDBBandedTableView1;
  std::vector<rtl::Variant> chaves;
  for (int linha = 0; linha < v->ViewRowCount(); ++linha) {
    if (v->IsGroupRow(linha)) continue;
    v->SetFocusedRow(linha);
    chaves.push_back(Q_Pendentes->FieldByName("SEQUENCIAL_ITEM_PEDIDO")->Value());
  }
  for (const rtl::Variant& chave : chaves) {
    if (!Q_Pendentes->Locate("SEQUENCIAL_ITEM_PEDIDO", chave)) continue;
    data::TField* f = Q_Pendentes->FieldByName("FLAG");
    const int atual = f->IsNull() ? 0 : static_cast<int>(f->AsInteger());
    Q_Pendentes->Edit();
    f->SetAsInteger(flag < 0 ? (atual == 1 ? 0 : 1) : flag);
    Q_Pendentes->Post();
  }
  v->Invalidate();
}

void TF_DigitacaoPedidoListaCortesProdutos::btnSelecionarTodosClick(TObject*) {
  Marca(1);
}

void TF_DigitacaoPedidoListaCortesProdutos::btnDesmarcarTodosClick(TObject*) {
  Marca(0);
}

void TF_DigitacaoPedidoListaCortesProdutos::btnInverterSelecaoClick(TObject*) {
  Marca(-1);
}

namespace {

bool Marcada(data::TDataSet& d) {
  data::TField* f = d.FieldByName("FLAG");
  return !f->IsNull() && f->AsInteger() == 1;
}

}  // namespace

void TF_DigitacaoPedidoListaCortesProdutos::btnDescartarClick(TObject*) {
  if (!btnDescartar->Enabled()) return;
  if (Q_Pendentes->Editing()) Q_Pendentes->Post();
  int marcadas = 0;
  HabilitaPendentes(false);
  {
    const rtl::Variant posicao = Q_Pendentes->FieldByName("SEQUENCIAL_ITEM_PEDIDO")->Value();
    AoFim reabilita{[&] {
      Q_Pendentes->Locate("SEQUENCIAL_ITEM_PEDIDO", posicao);
      HabilitaPendentes(true);
    }};
    LimpaClausulaIn(kChaveCortesMarcados);
    for (Q_Pendentes->First(); !Q_Pendentes->Eof(); Q_Pendentes->Next())
      if (Marcada(*Q_Pendentes)) {
        ++marcadas;
        InsereClausulaIn(kChaveCortesMarcados,
                         Q_Pendentes->FieldByName("SEQUENCIAL_ITEM_PEDIDO")->Value());
      }
  }
  if (marcadas == 0) {
    MessageDlg("Não há itens selecionados para realizar o descarte!", mtWarning, {mbOK});
    return;
  }
  if (MessageDlg("Os itens selecionados serão descartados e não aparecerão mais como corte a ser "
                 "resgatado. Confirma Operação?",
                 mtConfirmation, mbYesNo) != mrYes)
    return;
  const std::string alterado = DescartaCortes(Database1());
  AbreListas();
  if (!alterado.empty()) RecusaLinhaAlterada(alterado);
}

void TF_DigitacaoPedidoListaCortesProdutos::btnRecuperarClick(TObject*) {
  if (!btnRecuperar->Enabled()) return;
  if (Q_Pendentes->Editing()) Q_Pendentes->Post();
  // The list comes back on every way out.
  AoFim reabilita{[&] { HabilitaPendentes(true); }};
  HabilitaPendentes(false);
  int marcadas = 0;
  double pendente = 0;
  std::vector<TCortePendente> cortes;
  {
    const rtl::Variant posicao = Q_Pendentes->FieldByName("SEQUENCIAL_ITEM_PEDIDO")->Value();
    LimpaClausulaIn(kChaveCortesMarcados);
    for (Q_Pendentes->First(); !Q_Pendentes->Eof(); Q_Pendentes->Next()) {
      if (!Marcada(*Q_Pendentes)) continue;
      ++marcadas;
      data::TDataSet* d = Q_Pendentes;
      if (Num(d, "DISPONIVEL_PESO") > 0 && Num(d, "DISPONIVEL_CAIXA") > 0) {
        InsereClausulaIn(kChaveCortesMarcados, Valor(d, "SEQUENCIAL_ITEM_PEDIDO"));
        pendente += Num(d, "VALOR_TOTAL_ITEM");
        TCortePendente c;
        c.Item = Valor(d, "SEQUENCIAL_ITEM_PEDIDO");
        c.QtdeCorte = Num(d, "QTDE_CORTE");
        c.PesoCorte = Num(d, "PESO_CORTE");
        c.DisponivelCaixa = Num(d, "DISPONIVEL_CAIXA");
        c.DisponivelPeso = Num(d, "DISPONIVEL_PESO");
        c.QuantidadeCorte = Num(d, "QUANTIDADE_CORTE");
        c.QuantidadeResgatada = Num(d, "QUANTIDADE_RESGATADA");
        c.Peso = Txt(d, "TIPO_UNIDADE_MEDIDA") == "P";
        c.Produto = Txt(d, "CODIGO_PRODUTO");
        c.NumeroPedido = Valor(d, "NUMERO_PEDIDO");
        cortes.push_back(c);
      }
    }
    Q_Pendentes->Locate("SEQUENCIAL_ITEM_PEDIDO", posicao);
  }
  if (detalhe_) {
    detalhe_->CarregaCreditoCliente();
    auto recusa = [](const std::string& texto) {
      Application->MessageBox(texto, ".:: Advertência ::.", MB_ICONWARNING);
      rtl::Abort();
    };
    if (detalhe_->UltrapassouLimiteCredito(true, pendente))
      recusa("Valor do Pedido Ultrapassou o limite de Crédito do Cliente !");
    if (Txt(detalhe_->Q_Cliente, "TIPO_LIMITE_PEDIDO") != "D") {
      if (detalhe_->UltrapassouLimitePedido(pendente))
        recusa("Valor do Pedido Ultrapassou o limite por Pedido do Cliente !");
    } else if (detalhe_->UltrapassouLimiteDia(pendente)) {
      recusa("Valor do Pedido Ultrapassou o limite por Dia do Cliente !");
    }
  }
  if (marcadas == 0) {
    MessageDlg("Não há itens selecionados para recuperar!", mtWarning, {mbOK});
    return;
  }
  const std::string alterado = RecuperaCortes(Database1(), Pedido(), cortes);
  AbreListas();
  if (!alterado.empty()) RecusaLinhaAlterada(alterado);
  Close();
}
