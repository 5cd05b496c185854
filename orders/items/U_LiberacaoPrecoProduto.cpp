#include "orders/items/U_LiberacaoPrecoProduto.h"

#include <memory>

#include "frame/forms/ControlesJanela.h"
#include "frame/DataModuleLibrary.h"
#include "frame/routines/Rotinas.h"
#include "frame/search/U_PesquisaGlobal5.h"
#include "frame/routines/U_ZELTA.h"
#include "orders/items/LiberacaoPreco.h"
#include "orders/items/U_LiberacaoPrecoProdutoPadrao.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Dialogs.h"

using namespace vcl;

namespace {

const char* const kDicaVendaLiberada =
    "* Forçar Venda Liberada: A Venda para o produto ficará liberada independentemente de estar"
    " bloqueada na tabela de preço";
const char* const kCondicaoInvalida =
    "Esta Condição de Pagamento não está cadastrada para a tabela de preço informada !";
const char* const kEmpresaTodas =
    "Escolha a empresa da liberação: com \"<Todas>\" a planilha apenas consulta e não libera"
    " preços.";

const char* const kSqlEmpresas =
    "SELECT E.CODIGO_EMPRESA, '(' || TO_CHAR(E.CODIGO_EMPRESA, '09') || ') ' || E.RAZAO_SOCIAL"
    " RAZAO_SOCIAL\n"
    "  FROM ZELTA_FIS.EMPRESA E\n"
    " WHERE ZELTA.PERMISSAO_EMPRESA(E.CODIGO_EMPRESA) = 1\n"
    "UNION\n"
    "SELECT 0, '<Todas>' FROM DUAL\n"
    " ORDER BY 2";

// A release of the spreadsheet's parties whose period covers the spreadsheet's (alias L).
#define CASA_LIBERACAO                                                             \
  "L.CODIGO_EMPRESA = :EMPRESA AND L.CODIGO_REPRESENTANTE = :REPRESENTANTE"        \
  " AND L.CODIGO_CLIENTE = :CLIENTE AND L.SEQUENCIAL_TABELA_PRECO = :TABELA_PRECO" \
  " AND NVL(L.SEQUENCIAL_CONDICAO_PAGAMENTO, 0) = :CONDICAO_PAGAMENTO"             \
  " AND :DATA_VENCIMENTO BETWEEN L.DATA_VENCIMENTO"                                \
  " AND NVL(L.DATA_VENCIMENTO_FINAL, L.DATA_VENCIMENTO)"                           \
  " AND :DATA_VENCIMENTO_FINAL BETWEEN L.DATA_VENCIMENTO"                          \
  " AND NVL(L.DATA_VENCIMENTO_FINAL, L.DATA_VENCIMENTO)"

#define ORDEM_PRODUTO "TO_NUMBER(SUBSTR(ZELTA.SO_NUMERO(P.CODIGO_PRODUTO), 1, 50))"

#define LIBERACOES_AGRUPADAS(padrao, existe)                                             \
  "SELECT P.SEQUENCIAL_PRODUTO, P.CODIGO_PRODUTO, P.DESCRICAO,\n"                        \
  "       NVL(L.SEQUENCIAL_CONDICAO_PAGAMENTO, 0) SEQUENCIAL_CONDICAO_PAGAMENTO,\n"      \
  "       NVL(L.VENDA_LIBERADA, 0) VENDA_LIBERADA,\n"                                    \
  "       MIN(L.PRECO_ANTERIOR) PRECO_ANTERIOR, MIN(L.PRECO_LIBERADO) PRECO_LIBERADO,\n" \
  "       MAX(L.ALTERA_COMISSAO) ALTERA_COMISSAO, MAX(L.COMISSAO) COMISSAO,\n"           \
  "       MAX(L.PESO_MINIMO_LIBERACAO) PESO_MINIMO_LIBERACAO, " padrao                   \
  " PADRAO,\n"                                                                           \
  "       " ORDEM_PRODUTO                                                                \
  " ORDEM\n"                                                                             \
  "  FROM ZELTA_VEN.LIBERACAO_PRECO L\n"                                                 \
  "  JOIN ZELTA_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = L.SEQUENCIAL_PRODUTO\n"          \
  " WHERE " CASA_LIBERACAO                                                               \
  "\n"                                                                                   \
  "   AND " existe                                                                       \
  " (SELECT 1 FROM ZELTA_VEN.LIBERACAO_PRECO_PRODUTO D"                                  \
  " WHERE D.SEQUENCIAL_PRODUTO = L.SEQUENCIAL_PRODUTO)\n"                                \
  " GROUP BY P.SEQUENCIAL_PRODUTO, P.CODIGO_PRODUTO, P.DESCRICAO,"                       \
  " NVL(L.SEQUENCIAL_CONDICAO_PAGAMENTO, 0), NVL(L.VENDA_LIBERADA, 0)\n"

// The releases of default products, the default products still without one priced from the
// table, and the releases of other products. Without a table there is no price to ask for.
std::string SqlProdutos(bool comTabela) {
  const std::string preco =
      comTabela ? "ZELTA_VEN.PKG_TABELA_PRECO.PRECO_MINIMO(:TABELA_PRECO, P.SEQUENCIAL_PRODUTO,"
                  " :EMPRESA, :CLIENTE, :CONDICAO_PAGAMENTO, :DATA_VENCIMENTO, P.SEQUENCIAL_LINHA,"
                  " C.SEQUENCIAL_REGIAO_VENDA, :REPRESENTANTE)"
                : "0";
  return "SELECT /*PRG #6575*/ X.* FROM (\n" LIBERACOES_AGRUPADAS("1", "EXISTS")
         "UNION ALL\n"
         "SELECT P.SEQUENCIAL_PRODUTO, P.CODIGO_PRODUTO, P.DESCRICAO,\n"
         "       0 SEQUENCIAL_CONDICAO_PAGAMENTO, 0 VENDA_LIBERADA,\n"
         "       " + preco + " PRECO_ANTERIOR,\n"
         "       0 PRECO_LIBERADO, 0 ALTERA_COMISSAO, 0 COMISSAO, 0 PESO_MINIMO_LIBERACAO,"
         " 1 PADRAO,\n"
         "       " ORDEM_PRODUTO " ORDEM\n"
         "  FROM ZELTA_VEN.LIBERACAO_PRECO_PRODUTO D\n"
         "  JOIN ZELTA_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = D.SEQUENCIAL_PRODUTO\n"
         "  LEFT JOIN ZELTA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = :CLIENTE\n"
         " WHERE NOT EXISTS (SELECT 1 FROM ZELTA_VEN.LIBERACAO_PRECO L"
         " WHERE L.SEQUENCIAL_PRODUTO = D.SEQUENCIAL_PRODUTO AND " CASA_LIBERACAO ")\n"
         "UNION ALL\n" LIBERACOES_AGRUPADAS("0", "NOT EXISTS") ") X\n"
         " ORDER BY X.ORDEM, X.CODIGO_PRODUTO";
}

// The row's release of the spreadsheet's parties and period brought to what the row shows, or a
// new one when there is none. No commit: the caller makes it a step of its own.
const char* const kSqlAtualiza =
    "BEGIN\n"
    "  UPDATE ZELTA_VEN.LIBERACAO_PRECO L\n"
    "     SET PRECO_ANTERIOR = :PRECO_ANTERIOR, PRECO_LIBERADO = :PRECO_LIBERADO,\n"
    "         PESO_MINIMO_LIBERACAO = DECODE(:REDE, 1, NULL, CAST(:PESO_MINIMO_LIBERACAO AS "
    "NUMBER)),\n"
    "         DATA_VENCIMENTO = :DATA_VENCIMENTO, DATA_VENCIMENTO_FINAL = :DATA_VENCIMENTO_FINAL,\n"
    "         COMISSAO = :COMISSAO, ALTERA_COMISSAO = :ALTERA_COMISSAO, REDE = :REDE,\n"
    "         VENDA_LIBERADA = :VENDA_LIBERADA,\n"
    "         LIBERADO_PRECO_FORA_ALCADA = :LIBERADO_PRECO_FORA_ALCADA\n"
    "   WHERE L.SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO AND " CASA_LIBERACAO
    ";\n"
    "  INSERT INTO ZELTA_VEN.LIBERACAO_PRECO (ID_LIBERACAO_PRECO, CODIGO_CLIENTE, CODIGO_EMPRESA,\n"
    "         CODIGO_REPRESENTANTE, SEQUENCIAL_TABELA_PRECO, SEQUENCIAL_CONDICAO_PAGAMENTO,\n"
    "         SEQUENCIAL_PRODUTO, PRECO_ANTERIOR, PRECO_LIBERADO, PESO_MINIMO_LIBERACAO,\n"
    "         DATA_VENCIMENTO, DATA_VENCIMENTO_FINAL, COMISSAO, ALTERA_COMISSAO, REDE,\n"
    "         VENDA_LIBERADA, LIBERADO_PRECO_FORA_ALCADA)\n"
    "  SELECT :ID_LIBERACAO_PRECO, :CLIENTE, :EMPRESA, :REPRESENTANTE, :TABELA_PRECO,\n"
    "         DECODE(:CONDICAO_PAGAMENTO, 0, NULL, :CONDICAO_PAGAMENTO), :SEQUENCIAL_PRODUTO,\n"
    "         :PRECO_ANTERIOR, :PRECO_LIBERADO, DECODE(:REDE, 1, NULL, CAST(:PESO_MINIMO_LIBERACAO "
    "AS NUMBER)),\n"
    "         :DATA_VENCIMENTO, :DATA_VENCIMENTO_FINAL, :COMISSAO, :ALTERA_COMISSAO, :REDE,\n"
    "         :VENDA_LIBERADA, :LIBERADO_PRECO_FORA_ALCADA\n"
    "    FROM DUAL\n"
    "   WHERE NOT EXISTS (SELECT 1 FROM ZELTA_VEN.LIBERACAO_PRECO L"
    " WHERE L.SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO AND " CASA_LIBERACAO
    ");\n"
    "END;";

const char* const kSqlExclui =
    "DELETE FROM ZELTA_VEN.LIBERACAO_PRECO L"
    " WHERE L.SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO AND " CASA_LIBERACAO;

const char* const kSqlCarregaProduto =
    "SELECT P.SEQUENCIAL_PRODUTO, P.DESCRICAO,\n"
    "       ZELTA_VEN.PKG_TABELA_PRECO.PRECO_MINIMO(:TABELA_PRECO, P.SEQUENCIAL_PRODUTO, :EMPRESA,"
    " :CLIENTE, :CONDICAO_PAGAMENTO, :DATA_VENCIMENTO, P.SEQUENCIAL_LINHA,"
    " C.SEQUENCIAL_REGIAO_VENDA) PRECO_ANTERIOR\n"
    "  FROM ZELTA_VEN.PRODUTO P\n"
    "  LEFT JOIN ZELTA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = :CLIENTE\n"
    " WHERE P.CODIGO_PRODUTO = :CODIGO_PRODUTO";

// The tables of a company a representative may sell by, not cancelled.
const char* const kSqlTabelasRepresentante =
    "SELECT T.NUMERO_TABELA \"Número Tabela\", T.DESCRICAO \"Descrição\"\n"
    "  FROM ZELTA_VEN.TABELA_PRECO T\n"
    "  JOIN ZELTA_VEN.TABELA_PRECO_REPRESENTANTE TR"
    " ON TR.SEQUENCIAL_TABELA_PRECO = T.SEQUENCIAL_TABELA_PRECO\n"
    " WHERE TR.CODIGO_REPRESENTANTE = :REPRESENTANTE AND T.CODIGO_EMPRESA = :EMPRESA\n"
    "   AND NVL(T.CANCELADO, 0) = 0\n"
    " ORDER BY 1";

// Products the spreadsheet does not always list.
const char* const kSqlProdutosNaoPadrao =
    "SELECT P.CODIGO_PRODUTO \"Código\", P.DESCRICAO \"Descrição\"\n"
    "  FROM ZELTA_VEN.PRODUTO P\n"
    " WHERE NOT EXISTS (SELECT 1 FROM ZELTA_VEN.LIBERACAO_PRECO_PRODUTO D"
    " WHERE D.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO)\n"
    " ORDER BY 2";

double Numero(data::TDataSet* d, const char* campo) {
  data::TField* f = d->FindField(campo);
  return !f || f->IsNull() ? 0.0 : f->AsFloat();
}

bool Editando(data::TDataSet* d) {
  return d->State() == data::dsEdit || d->State() == data::dsInsert;
}

void Foca(TWinControl* c) {
  if (c->CanFocus()) c->SetFocus();
}

rtl::Variant Inteiro(double v) {
  return rtl::Variant(static_cast<std::int64_t>(v));
}

std::unique_ptr<data::TQuery> Consulta(const std::string& sql) {
  auto q = std::make_unique<data::TQuery>(&Database1());
  q->SetSQLText(sql);
  return q;
}

rtl::Variant Pesquisa(const std::string& sql, const data::TParams& parametros, int campo) {
  if (!F_PesquisaGlobal5) Application->CreateForm(F_PesquisaGlobal5);
  return F_PesquisaGlobal5->Open(sql, parametros, campo, 1, 3, pgWordSearch, "");
}

}  // namespace

TF_LiberacaoPrecoProduto::TF_LiberacaoPrecoProduto(TComponent* AOwner) : TF_Single_Form5(AOwner) {
  using namespace controles;
  SetName("F_LiberacaoPrecoProduto");
  SetCaption("Planilha de Liberação");
  SetClientWidth(1000);
  SetClientHeight(620);

  data::TDatabase* db = &Database1();
  QEmpresa = Own<data::TQuery>(this, "QEmpresa", "TQuery", db);
  QEmpresa->SetSQLText(kSqlEmpresas);
  DS_Empresa = Own<data::TDataSource>(this, "DS_Empresa", "TDataSource");
  DS_Empresa->SetDataSet(QEmpresa);
  Q_Produtos = Own<data::TQuery>(this, "Q_Produtos", "TQuery", db);
  Q_Produtos->SetSQLText(SqlProdutos(false));
  // Each posted row is saved by its own block; the cache is never applied.
  Q_Produtos->SetCachedUpdates(true);
  DS_Produtos = Own<data::TDataSource>(this, "DS_Produtos", "TDataSource");
  DS_Produtos->SetDataSet(Q_Produtos);
  Q_Parametros = Own<data::TQuery>(this, "Q_Parametros", "TQuery", db);
  Q_Parametros->SetSQLText(
      "SELECT NVL(LIBERAR_PRECO_ACORDO_QTDE_NEG, 0) LIBERAR_PRECO_ACORDO_QTDE_NEG"
      "  FROM ZELTA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :EMPRESA");
  Q_Entidade = Own<data::TQuery>(this, "Q_Entidade", "TQuery", db);
  Q_Entidade->SetSQLText(
      "SELECT ID_ENTIDADE, NVL(FANTASIA, NOME) FANTASIA FROM ZELTA_VEN.ENTIDADE"
      " WHERE CODIGO_ENTIDADE = :CODIGO_ENTIDADE");
  Q_Atualiza = Own<data::TQuery>(this, "Q_Atualiza", "TQuery", db);
  Q_Atualiza->SetSQLText(kSqlAtualiza);

  // Header.
  pnlCabecalho = new TPanel(this);
  pnlCabecalho->SetName("pnlCabecalho");
  pnlCabecalho->SetParent(this);
  pnlCabecalho->SetAlign(alTop);
  pnlCabecalho->SetHeight(164);
  pnlCabecalho->SetCaption("");
  TPanel* c = pnlCabecalho;
  lblEmpresa = Rotulo(this, c, "lblEmpresa", "Empresa", 12, 14, 100);
  dblEmpresa = new TDBLookupComboBox(this);
  dblEmpresa->SetName("dblEmpresa");
  dblEmpresa->SetParent(c);
  dblEmpresa->SetBounds(120, 10, 390, 24);
  dblEmpresa->KeyField = "CODIGO_EMPRESA";
  dblEmpresa->ListField = "RAZAO_SOCIAL";
  dblEmpresa->SetListSource(DS_Empresa);
  dblEmpresa->OnClick = [this](TObject* s) { dblEmpresaClick(s); };

  struct TLinha {
    const char* rotulo;
    const char* nomeRotulo;
    TLabel** lbl;
    TSpeedButton** botao;
    const char* nomeBotao;
    const char* dica;
    TLabel** nome;
    const char* nomeNome;
  };
  const TLinha linhas[] = {
      {"Cliente", "lblCliente", &lblCliente, &SpeedButton8, "SpeedButton8", "Pesquisa Clientes",
       &lblNomeCliente, "lblNomeCliente"},
      {"Representante", "lblRepresentante", &lblRepresentante, &SpeedButton2, "SpeedButton2",
       "Pesquisa Representantes", &lblNomeRepresentante, "lblNomeRepresentante"},
      {"Tabela de Preço", "lblTabela", &lblTabela, &SpeedButton3, "SpeedButton3",
       "Pesquisa Tabela de Preços", &lblDescricaoTabela, "lblDescricaoTabela"},
      {"Condição", "lblCondicao", &lblCondicao, &SpeedButton4, "SpeedButton4",
       "Pesquisa Condições de Pagamento", &lblDescricaoCondicao, "lblDescricaoCondicao"},
  };
  NumEdit2 = Numero(this, c, "NumEdit2", 120, 42, 90);
  NumEdit1 = Numero(this, c, "NumEdit1", 120, 72, 90);
  NumEdit3 = Campo(this, c, "NumEdit3", 120, 102, 90);
  NumEdit4 = Campo(this, c, "NumEdit4", 120, 132, 90);
  TWinControl* edits[] = {NumEdit2, NumEdit1, NumEdit3, NumEdit4};
  for (int i = 0; i < 4; ++i) {
    const TLinha& l = linhas[i];
    const int y = 42 + i * 30;
    *l.lbl = Rotulo(this, c, l.nomeRotulo, l.rotulo, 12, y + 4, 104);
    *l.botao = Pesquisa(this, c, l.nomeBotao, 214, y);
    (*l.botao)->SetHint(l.dica);
    *l.nome = Rotulo(this, c, l.nomeNome, "", 244, y + 4, 300);
    edits[i]->OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) { NumEditKeyDown(s, k, sh); };
  }
  NumEdit2->OnExit = [this](TObject* s) { NumEdit2Exit(s); };
  NumEdit1->OnExit = [this](TObject* s) { NumEdit1Exit(s); };
  NumEdit3->OnExit = [this](TObject* s) { NumEdit3Exit(s); };
  NumEdit4->OnExit = [this](TObject* s) { NumEdit4Exit(s); };
  SpeedButton8->OnClick = [this](TObject* s) { SpeedButton8Click(s); };
  SpeedButton2->OnClick = [this](TObject* s) { SpeedButton2Click(s); };
  SpeedButton3->OnClick = [this](TObject* s) { SpeedButton3Click(s); };
  SpeedButton4->OnClick = [this](TObject* s) { SpeedButton4Click(s); };

  CheckBox1 = new TCheckBox(this);
  CheckBox1->SetName("CheckBox1");
  CheckBox1->SetParent(c);
  CheckBox1->SetCaption("Rede");
  CheckBox1->SetBounds(600, 44, 80, 20);
  CheckBox1->OnClick = [this](TObject* s) { CheckBox1Click(s); };
  lblData = Rotulo(this, c, "lblData", "Data", 600, 76, 40);
  AdrockDateTimeEdit1 = new TDateTimePicker(this);
  AdrockDateTimeEdit1->SetName("AdrockDateTimeEdit1");
  AdrockDateTimeEdit1->SetParent(c);
  AdrockDateTimeEdit1->SetBounds(644, 72, 120, 24);
  AdrockDateTimeEdit1->SetFormat("dd/MM/yyyy");
  lblAte = Rotulo(this, c, "lblAte", "até", 772, 76, 26);
  AdrockDateTimeEdit2 = new TDateTimePicker(this);
  AdrockDateTimeEdit2->SetName("AdrockDateTimeEdit2");
  AdrockDateTimeEdit2->SetParent(c);
  AdrockDateTimeEdit2->SetBounds(802, 72, 120, 24);
  AdrockDateTimeEdit2->SetFormat("dd/MM/yyyy");
  AdrockDateTimeEdit2->OnExit = [this](TObject* s) { AdrockDateTimeEdit2Exit(s); };
  b_execute = Botao(this, c, "b_execute", "Executar (F9)", 644, 110, 120);
  b_execute->OnClick = [this](TObject* s) { b_executeClick(s); };
  Execute1 = NewItem(this, PopupMenu3->Items(), "Execute1", "Execute", TextToShortCut("F9"),
                     [this](TObject* s) { b_executeClick(s); });

  // Side buttons.
  pnlBotoes = new TPanel(this);
  pnlBotoes->SetName("pnlBotoes");
  pnlBotoes->SetParent(this);
  pnlBotoes->SetAlign(alRight);
  pnlBotoes->SetWidth(140);
  pnlBotoes->SetCaption("");
  B_Adiciona = Botao(this, pnlBotoes, "B_Adiciona", "&Incluir", 10, 20, 120);
  B_Adiciona->OnClick = [this](TObject* s) { B_AdicionaClick(s); };
  B_Exclui = Botao(this, pnlBotoes, "B_Exclui", "&Excluir", 10, 54, 120);
  B_Exclui->OnClick = [this](TObject* s) { B_ExcluiClick(s); };
  B_Exclui->SetEnabled(false);
  b_produtos = Botao(this, pnlBotoes, "b_produtos", "Produtos Padrão", 10, 88, 120);
  b_produtos->OnClick = [this](TObject* s) { b_produtosClick(s); };

  lblDica = new TLabel(this);
  lblDica->SetName("lblDica");
  lblDica->SetParent(this);
  lblDica->SetAlign(alBottom);
  lblDica->SetHeight(20);
  lblDica->SetCaption("");

  gbProdutos = new TGroupBox(this);
  gbProdutos->SetName("gbProdutos");
  gbProdutos->SetParent(this);
  gbProdutos->SetAlign(alClient);
  gbProdutos->SetCaption(" Produtos ");

  DTVProduto = new TcxGridDBTableView(this);
  DTVProduto->SetName("DTVProduto");
  DTVProduto->SetDataSource(DS_Produtos);
  struct TColuna {
    TcxGridDBColumn** coluna;
    const char* nome;
    const char* campo;
    const char* titulo;
    int largura;
  };
  const TColuna colunas[] = {
      {&DTVProdutoCODIGO_PRODUTO, "DTVProdutoCODIGO_PRODUTO", "CODIGO_PRODUTO", "Código", 80},
      {&DTVProdutoDESCRICAO, "DTVProdutoDESCRICAO", "DESCRICAO", "Descrição", 220},
      {&DTVProdutoPESO_MINIMO, "DTVProdutoPESO_MINIMO", "PESO_MINIMO_LIBERACAO", "Peso Mínimo", 90},
      {&DTVProdutoPRECO_ANTERIOR, "DTVProdutoPRECO_ANTERIOR", "PRECO_ANTERIOR", "Preço Tabela", 90},
      {&DTVProdutoPRECO_LIBERADO, "DTVProdutoPRECO_LIBERADO", "PRECO_LIBERADO", "Preço Liberado",
       100},
      {&DTVProdutoVENDA_LIBERADA, "DTVProdutoVENDA_LIBERADA", "VENDA_LIBERADA",
       "Forçar Venda Liberada", 140},
      {&DTVProdutoALTERA_COMISSAO, "DTVProdutoALTERA_COMISSAO", "ALTERA_COMISSAO", " ", 26},
      {&DTVProdutoCOMISSAO, "DTVProdutoCOMISSAO", "COMISSAO", "Comissão", 80},
  };
  for (const TColuna& col : colunas) {
    TcxGridDBColumn* k = DTVProduto->CreateColumn();
    k->SetName(col.nome);
    k->FieldName = col.campo;
    k->Caption = col.titulo;
    k->Width = col.largura;
    *col.coluna = k;
  }
  DTVProdutoDESCRICAO->Editing = false;
  DTVProdutoPRECO_ANTERIOR->Editing = false;
  DTVProdutoPESO_MINIMO->Editing = false;
  for (TcxGridDBColumn* k : {DTVProdutoPESO_MINIMO, DTVProdutoPRECO_ANTERIOR,
                             DTVProdutoPRECO_LIBERADO, DTVProdutoCOMISSAO})
    k->Alignment = taRightJustify;
  for (TcxGridDBColumn* k : {DTVProdutoVENDA_LIBERADA, DTVProdutoALTERA_COMISSAO}) {
    k->CheckBox = true;
    k->ValueChecked = "1";
    k->ValueUnchecked = "0";
  }
  DTVProdutoCODIGO_PRODUTO->OnValidate = [this](TcxGridDBColumn*, rtl::Variant& v,
                                                std::string& texto, bool& erro) {
    DTVProdutoCODIGO_PRODUTOPropertiesValidate(v, texto, erro);
  };
  DTVProdutoPESO_MINIMO->OnValidate = [this](TcxGridDBColumn*, rtl::Variant& v, std::string& texto,
                                             bool& erro) {
    DTVProdutoPESO_MINIMOPropertiesValidate(v, texto, erro);
  };
  DTVProduto->OnCellClick = [this](TcxGridDBTableView*, TcxGridDBColumn* k) {
    DTVProdutoFocusedItemChanged(k);
  };
  DTVProduto->OnFocusedRecordChanged = [this](TObject*) {
    DTVProdutoFocusedItemChanged(colunaFocada_);
  };
  DTVProduto->AddFooterSummary(DTVProdutoCODIGO_PRODUTO, skCount, "0");
  grdProdutos = new TcxGrid(this);
  grdProdutos->SetName("grdProdutos");
  grdProdutos->SetParent(gbProdutos);
  grdProdutos->SetAlign(alClient);
  grdProdutos->SetActiveView(DTVProduto);
  grdProdutos->OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) {
    DTVProdutoKeyDown(s, k, sh);
  };
  grdProdutos->OnDblClick = [this](TObject* s) { SpeedButton8Click(s); };

  PopupMenu1 = new TPopupMenu(this);
  PopupMenu1->SetName("PopupMenu1");
  Incluir1 = NewItem(this, PopupMenu1->Items(), "Incluir1", "&Incluir", TextToShortCut("Ctrl+Ins"),
                     [this](TObject* s) { B_AdicionaClick(s); });
  Excluir1 = NewItem(this, PopupMenu1->Items(), "Excluir1", "&Excluir", TextToShortCut("Ctrl+Del"),
                     [this](TObject* s) { B_ExcluiClick(s); });
  ProdutosPadrao1 = NewItem(this, PopupMenu1->Items(), "ProdutosPadrao1", "&Produtos Padrão", 0,
                            [this](TObject* s) { b_produtosClick(s); });
  grdProdutos->SetPopupMenu(PopupMenu1);

  Q_Produtos->BeforeOpen = [this](data::TDataSet& d) { Q_ProdutosBeforeOpen(&d); };
  Q_Produtos->AfterOpen = [this](data::TDataSet& d) { Q_ProdutosAfterOpen(&d); };
  Q_Produtos->AfterScroll = [this](data::TDataSet& d) { Q_ProdutosAfterScroll(&d); };
  Q_Produtos->AfterInsert = [this](data::TDataSet& d) { Q_ProdutosAfterInsert(&d); };
  Q_Produtos->BeforePost = [this](data::TDataSet& d) { Q_ProdutosBeforePost(&d); };
}

TF_LiberacaoPrecoProduto::~TF_LiberacaoPrecoProduto() = default;

void TF_LiberacaoPrecoProduto::FormCreate(TObject* Sender) {
  TF_Single_Form5::FormCreate(Sender);
}

void TF_LiberacaoPrecoProduto::FormShow(TObject* Sender) {
  TF_Single_Form5::FormShow(Sender);
  rtl::Variant empresa = EmpresaAtual();
  v_codigo_empresa = empresa.IsNull() ? 0 : empresa.AsFloat();
  AdrockDateTimeEdit1->SetDate(rtl::DateOf(DataServidor()));
  AdrockDateTimeEdit2->SetDate(AdrockDateTimeEdit1->Date());
  QEmpresa->Close();
  QEmpresa->Open();
  dblEmpresa->RefreshList();
  dblEmpresa->SetKeyValue(Inteiro(v_codigo_empresa));
  // Opening the products opens the company's parameters as well.
  AbreProdutos();
  Foca(dblEmpresa);
  lblDica->SetCaption("");
}

void TF_LiberacaoPrecoProduto::B_SairClick(TObject* Sender) {
  if (Q_Produtos->Active()) Q_Produtos->CheckBrowseMode();
  TF_Single_Form5::B_SairClick(Sender);
}

double TF_LiberacaoPrecoProduto::EmpresaEscolhida() const {
  rtl::Variant k = dblEmpresa->KeyValue();
  return k.IsNull() ? 0 : k.AsFloat();
}

bool TF_LiberacaoPrecoProduto::PartesEscolhidas() const {
  return v_codigo_representante != 0 && v_codigo_cliente != 0 && v_sequencial_tabela_preco != 0;
}

bool TF_LiberacaoPrecoProduto::PermiteQuantidadeNegociada() const {
  return Q_Parametros->Active() && !Q_Parametros->IsEmpty() &&
         Q_Parametros->FieldByName("LIBERAR_PRECO_ACORDO_QTDE_NEG")->AsInteger() == 1;
}

void TF_LiberacaoPrecoProduto::AbreParametros() {
  Q_Parametros->Close();
  Q_Parametros->ParamByName("EMPRESA")->SetValue(Inteiro(EmpresaEscolhida()));
  Q_Parametros->Open();
}

void TF_LiberacaoPrecoProduto::AbreProdutos() {
  Q_Produtos->Close();
  Q_Produtos->SetSQLText(SqlProdutos(v_sequencial_tabela_preco != 0));
  Q_Produtos->Open();
}

void TF_LiberacaoPrecoProduto::BindPartes(data::TParams& p, bool todas) const {
  auto poe = [&p](const char* nome, const rtl::Variant& v) {
    if (data::TParam* x = p.FindParam(nome)) x->SetValue(v);
  };
  poe("EMPRESA", Inteiro(todas ? EmpresaEscolhida() : v_codigo_empresa));
  poe("REPRESENTANTE", Inteiro(v_codigo_representante));
  poe("CLIENTE", Inteiro(v_codigo_cliente));
  poe("TABELA_PRECO", Inteiro(v_sequencial_tabela_preco));
  poe("CONDICAO_PAGAMENTO", Inteiro(v_sequencial_condicao_pagamento));
  poe("DATA_VENCIMENTO", rtl::Variant(AdrockDateTimeEdit1->Date()));
  poe("DATA_VENCIMENTO_FINAL", rtl::Variant(AdrockDateTimeEdit2->Date()));
}

// ------------------------------------------------------------------------- header exits

void TF_LiberacaoPrecoProduto::NumEdit2Exit(TObject*) {
  v_codigo_cliente = 0;
  Q_Entidade->Close();
  Q_Entidade->ParamByName("CODIGO_ENTIDADE")
      ->SetValue(Inteiro(static_cast<double>(NumEdit2->Value())));
  Q_Entidade->Open();
  rtl::Variant idEntidade;
  std::string fantasia;
  if (!Q_Entidade->IsEmpty()) {
    idEntidade = Q_Entidade->FieldByName("ID_ENTIDADE")->Value();
    fantasia = Q_Entidade->FieldByName("FANTASIA")->AsString();
    rtl::Variant cliente =
        BuscaValor("ZELTA_FIN.CLIENTE", "CODIGO_CLIENTE", "ID_ENTIDADE", idEntidade);
    if (!cliente.IsNull()) v_codigo_cliente = cliente.AsFloat();
  }
  lblNomeCliente->SetCaption(fantasia);
  if (!idEntidade.IsNull() && idEntidade.AsInteger() != 0 &&
      EntidadeAtiva(idEntidade.AsInteger()) == 0) {
    MessageDlg(
        "Atenção! Esse Cliente encontra-se inativado no Sistema. Verificar o Cadastro de "
        "Entidades! ",
        mtError, {mbOK});
    v_codigo_cliente = 0;
    rtl::Abort();
  }
  auto links = Consulta(
      "SELECT E.CODIGO_ENTIDADE\n"
      "  FROM ZELTA_FIN.CLIENTE_REPRESENTANTE CR\n"
      "  JOIN ZELTA_FIN.REPRESENTANTE R ON R.CODIGO_REPRESENTANTE = CR.CODIGO_REPRESENTANTE\n"
      "  JOIN ZELTA_VEN.ENTIDADE E ON E.ID_ENTIDADE = R.ID_ENTIDADE\n"
      " WHERE CR.CODIGO_CLIENTE = :CLIENTE AND CR.DATA_EXCLUSAO IS NULL"
      " AND CR.USUARIO_EXCLUSAO IS NULL\n"
      " ORDER BY E.CODIGO_ENTIDADE DESC");
  links->ParamByName("CLIENTE")->SetValue(Inteiro(v_codigo_cliente));
  links->Open();
  if (links->IsEmpty()) {
    MessageDlg(
        "Atenção! O cliente informado não está parametrizado em nenhum Representante. Por favor, "
        "verifique!",
        mtError, {mbOK});
    rtl::Abort();
  }
  NumEdit1->SetValue(links->Fields()[0]->AsFloat());
  NumEdit1Exit(NumEdit1);
  auto tabelas = Consulta(kSqlTabelasRepresentante);
  tabelas->ParamByName("REPRESENTANTE")->SetValue(Inteiro(v_codigo_representante));
  tabelas->ParamByName("EMPRESA")->SetValue(Inteiro(EmpresaEscolhida()));
  tabelas->Open();
  NumEdit3->SetText(tabelas->IsEmpty() ? std::string() : tabelas->Fields()[0]->AsString());
  NumEdit3Exit(NumEdit3);
}

void TF_LiberacaoPrecoProduto::NumEdit1Exit(TObject*) {
  v_codigo_representante = 0;
  Q_Entidade->Close();
  Q_Entidade->ParamByName("CODIGO_ENTIDADE")
      ->SetValue(Inteiro(static_cast<double>(NumEdit1->Value())));
  Q_Entidade->Open();
  std::string fantasia;
  if (!Q_Entidade->IsEmpty()) {
    const rtl::Variant idEntidade = Q_Entidade->FieldByName("ID_ENTIDADE")->Value();
    fantasia = Q_Entidade->FieldByName("FANTASIA")->AsString();
    rtl::Variant representante =
        BuscaValor("ZELTA_FIN.REPRESENTANTE", "CODIGO_REPRESENTANTE", "ID_ENTIDADE", idEntidade);
    if (!representante.IsNull()) {
      v_codigo_representante = representante.AsFloat();
      if (idEntidade.AsInteger() != 0 && EntidadeAtiva(idEntidade.AsInteger()) == 0) {
        lblNomeRepresentante->SetCaption(fantasia);
        MessageDlg(
            "Atenção! Esse Agente encontra-se inativado no Sistema. Verificar o Cadastro de "
            "Entidades! ",
            mtError, {mbOK});
        v_codigo_representante = 0;
        rtl::Abort();
      }
    }
  }
  lblNomeRepresentante->SetCaption(fantasia);
}

void TF_LiberacaoPrecoProduto::NumEdit3Exit(TObject*) {
  v_sequencial_tabela_preco = 0;
  auto t = Consulta(
      "SELECT SEQUENCIAL_TABELA_PRECO, DESCRICAO, NVL(VARIACAO_UNIDADE_VENDIDA, 0)"
      " VARIACAO_UNIDADE_VENDIDA, TIPO_PRECO\n"
      "  FROM ZELTA_VEN.TABELA_PRECO\n"
      " WHERE CODIGO_EMPRESA = :EMPRESA AND TO_CHAR(NUMERO_TABELA) = :NUMERO");
  t->ParamByName("EMPRESA")->SetValue(Inteiro(EmpresaEscolhida()));
  t->ParamByName("NUMERO")->SetAsString(rtl::Trim(NumEdit3->Text()));
  t->Open();
  if (!t->IsEmpty()) {
    v_sequencial_tabela_preco = t->FieldByName("SEQUENCIAL_TABELA_PRECO")->AsFloat();
    lblDescricaoTabela->SetCaption(t->FieldByName("DESCRICAO")->AsString());
    v_variacao_unidade_vendida = t->FieldByName("VARIACAO_UNIDADE_VENDIDA")->AsFloat();
    const bool unico = t->FieldByName("TIPO_PRECO")->AsString() == "UN";
    NumEdit4->SetEnabled(!unico);
    SpeedButton4->SetEnabled(!unico);
    if (unico) {
      NumEdit4->SetText("");
      v_sequencial_condicao_pagamento = 0;
      lblDescricaoCondicao->SetCaption("");
    } else {
      auto cond = Consulta(
          "SELECT CP.CODIGO_CONDICAO_PAGAMENTO\n"
          "  FROM ZELTA_FIN.CLIENTE C\n"
          "  JOIN ZELTA_FIN.CONDICAO_SITUACAO CS"
          " ON CS.SEQUENCIAL_SITUACAO_CLIENTE = C.SEQUENCIAL_SITUACAO_CLIENTE\n"
          "  JOIN ZELTA_VEN.CONDICAO_PAGAMENTO CP"
          " ON CP.SEQUENCIAL_CONDICAO_PAGAMENTO = CS.SEQUENCIAL_CONDICAO_PAGAMENTO\n"
          " WHERE C.CODIGO_CLIENTE = :CLIENTE\n"
          " ORDER BY CP.CODIGO_CONDICAO_PAGAMENTO");
      cond->ParamByName("CLIENTE")->SetValue(Inteiro(v_codigo_cliente));
      cond->Open();
      NumEdit4->SetText(cond->IsEmpty() ? std::string() : cond->Fields()[0]->AsString());
      NumEdit4Exit(NumEdit4);
    }
    return;
  }
  auto c = Consulta(
      "SELECT T.SEQUENCIAL_TABELA_PRECO, T.NUMERO_TABELA, T.DESCRICAO,"
      " NVL(T.VARIACAO_UNIDADE_VENDIDA, 0) VARIACAO_UNIDADE_VENDIDA\n"
      "  FROM ZELTA_FIN.CLIENTE_TABELA_PRECO CT\n"
      "  JOIN ZELTA_VEN.TABELA_PRECO T ON T.SEQUENCIAL_TABELA_PRECO = CT.SEQUENCIAL_TABELA_PRECO\n"
      " WHERE CT.CODIGO_CLIENTE = :CLIENTE AND NVL(T.CANCELADO, 0) = 0\n"
      " ORDER BY NVL(CT.PADRAO, 0) DESC, T.NUMERO_TABELA");
  c->ParamByName("CLIENTE")->SetValue(Inteiro(v_codigo_cliente));
  c->Open();
  if (c->IsEmpty()) {
    lblDescricaoTabela->SetCaption("");
    return;
  }
  v_sequencial_tabela_preco = c->FieldByName("SEQUENCIAL_TABELA_PRECO")->AsFloat();
  v_variacao_unidade_vendida = c->FieldByName("VARIACAO_UNIDADE_VENDIDA")->AsFloat();
  NumEdit3->SetText(c->FieldByName("NUMERO_TABELA")->AsString());
  lblDescricaoTabela->SetCaption(c->FieldByName("DESCRICAO")->AsString());
}

void TF_LiberacaoPrecoProduto::NumEdit4Exit(TObject*) {
  v_sequencial_condicao_pagamento = 0;
  const std::string codigo = rtl::Trim(NumEdit4->Text());
  if (codigo.empty()) {
    lblDescricaoCondicao->SetCaption("");
    return;
  }
  rtl::Variant condicao =
      BuscaValor("ZELTA_VEN.CONDICAO_PAGAMENTO", "SEQUENCIAL_CONDICAO_PAGAMENTO",
                 "CODIGO_CONDICAO_PAGAMENTO", rtl::Variant(codigo));
  if (condicao.IsNull()) {
    lblDescricaoCondicao->SetCaption("");
    Application->MessageBox("Condição não informada ou não cadastrada!", "Atenção",
                            MB_OK | MB_ICONWARNING);
    Foca(NumEdit4);
    return;
  }
  v_sequencial_condicao_pagamento = condicao.AsFloat();
  if (liberacao::CondicaoValida(Database1(), Inteiro(v_codigo_cliente),
                                Inteiro(v_sequencial_tabela_preco), condicao)) {
    lblDescricaoCondicao->SetCaption(BuscaValor("ZELTA_VEN.CONDICAO_PAGAMENTO", "DESCRICAO",
                                                "SEQUENCIAL_CONDICAO_PAGAMENTO", condicao)
                                         .AsString());
    b_execute->Click();
    return;
  }
  MessageDlg(kCondicaoInvalida, mtWarning, {mbOK});
  v_sequencial_condicao_pagamento = 0;
  lblDescricaoCondicao->SetCaption("");
  Foca(NumEdit4);
}

// ---------------------------------------------------------------------------- searches

void TF_LiberacaoPrecoProduto::SpeedButton8Click(TObject*) {
  data::TParams p;
  rtl::Variant v = Pesquisa(
      "SELECT DISTINCT E.CODIGO_ENTIDADE \"Código\", E.FANTASIA \"Fantasia\","
      " C.RAZAO_SOCIAL \"Razão Social\", C.CGC \"CNPJ\"\n"
      "  FROM ZELTA_FIN.CLIENTE_REPRESENTANTE CR\n"
      "  JOIN ZELTA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = CR.CODIGO_CLIENTE\n"
      "  JOIN ZELTA_VEN.ENTIDADE E ON E.ID_ENTIDADE = C.ID_ENTIDADE\n"
      " WHERE CR.DATA_EXCLUSAO IS NULL AND CR.USUARIO_EXCLUSAO IS NULL\n"
      " ORDER BY 2",
      p, 1);
  if (v.IsNull() || v.AsString().empty()) return;
  NumEdit2->SetValue(v.AsFloat());
  NumEdit2Exit(NumEdit2);
}

void TF_LiberacaoPrecoProduto::SpeedButton2Click(TObject*) {
  data::TParams p;
  p.CreateParam(data::ftFloat, "CLIENTE", data::ptInput)->SetValue(Inteiro(v_codigo_cliente));
  rtl::Variant v = Pesquisa(
      "SELECT DISTINCT E.CODIGO_ENTIDADE \"Código\", E.FANTASIA \"Fantasia\","
      " R.NOME \"Razão Social\", E.CPF_CNPJ \"CNPJ\"\n"
      "  FROM ZELTA_FIN.CLIENTE_REPRESENTANTE CR\n"
      "  JOIN ZELTA_FIN.REPRESENTANTE R ON R.CODIGO_REPRESENTANTE = CR.CODIGO_REPRESENTANTE\n"
      "  JOIN ZELTA_VEN.ENTIDADE E ON E.ID_ENTIDADE = R.ID_ENTIDADE\n"
      " WHERE CR.CODIGO_CLIENTE = :CLIENTE AND CR.DATA_EXCLUSAO IS NULL"
      " AND CR.USUARIO_EXCLUSAO IS NULL\n"
      " ORDER BY 2",
      p, 1);
  if (v.IsNull() || v.AsString().empty()) return;
  NumEdit1->SetValue(v.AsFloat());
  NumEdit1Exit(NumEdit1);
}

void TF_LiberacaoPrecoProduto::SpeedButton3Click(TObject*) {
  data::TParams p;
  p.CreateParam(data::ftFloat, "REPRESENTANTE", data::ptInput)
      ->SetValue(Inteiro(v_codigo_representante));
  p.CreateParam(data::ftFloat, "EMPRESA", data::ptInput)->SetValue(Inteiro(EmpresaEscolhida()));
  rtl::Variant v = Pesquisa(kSqlTabelasRepresentante, p, 1);
  if (v.IsNull() || v.AsString().empty()) return;
  NumEdit3->SetText(v.AsString());
  NumEdit3Exit(NumEdit3);
}

void TF_LiberacaoPrecoProduto::SpeedButton4Click(TObject*) {
  if (!SpeedButton4->Enabled()) return;
  data::TParams p;
  p.CreateParam(data::ftFloat, "CODIGO_CLIENTE", data::ptInput)
      ->SetValue(Inteiro(v_codigo_cliente));
  p.CreateParam(data::ftFloat, "SEQUENCIAL_TABELA_PRECO", data::ptInput)
      ->SetValue(Inteiro(v_sequencial_tabela_preco));
  rtl::Variant v = Pesquisa(std::string("SELECT X.DESCRICAO \"Descrição\","
                                        " X.CODIGO_CONDICAO_PAGAMENTO \"Código\"\n"
                                        "  FROM (") +
                                liberacao::kSqlCondicoesValidas + ") X\n ORDER BY 1",
                            p, 2);
  if (v.IsNull() || v.AsString().empty()) return;
  NumEdit4->SetText(v.AsString());
  NumEdit4Exit(NumEdit4);
}

void TF_LiberacaoPrecoProduto::NumEditKeyDown(TObject* Sender, Word& Key, TShiftState) {
  if (Key != VK_F3) return;
  Key = 0;
  if (Sender == NumEdit2) SpeedButton8->Click();
  if (Sender == NumEdit1) SpeedButton2->Click();
  if (Sender == NumEdit3) SpeedButton3->Click();
  if (Sender == NumEdit4) SpeedButton4->Click();
}

// ------------------------------------------------------------------------------- grid

void TF_LiberacaoPrecoProduto::b_executeClick(TObject*) {
  if (Q_Produtos->Active() && Editando(Q_Produtos)) Q_Produtos->Post();
  AbreProdutos();
}

void TF_LiberacaoPrecoProduto::AdrockDateTimeEdit2Exit(TObject*) {
  b_execute->Click();
}

void TF_LiberacaoPrecoProduto::dblEmpresaClick(TObject*) {
  // The company shown is the one whose releases are listed and written.
  v_codigo_empresa = EmpresaEscolhida();
  b_execute->Click();
}

void TF_LiberacaoPrecoProduto::CheckBox1Click(TObject*) {
  DTVProdutoPESO_MINIMO->Editing =
      (!CheckBox1->Checked() && PermiteQuantidadeNegociada()) || v_variacao_unidade_vendida != 0;
  DTVProduto->ColumnChanged();
}

void TF_LiberacaoPrecoProduto::Q_ProdutosBeforeOpen(data::TDataSet*) {
  BindPartes(Q_Produtos->Params(), true);
  AbreParametros();
}

void TF_LiberacaoPrecoProduto::Q_ProdutosAfterOpen(data::TDataSet*) {
  const bool escolhidas = PartesEscolhidas();
  B_Adiciona->SetEnabled(escolhidas);
  grdProdutos->SetEnabled(escolhidas);
  DTVProduto->Editing = escolhidas;
  B_Exclui->SetEnabled(escolhidas && !Q_Produtos->IsEmpty() && Numero(Q_Produtos, "PADRAO") == 0);
  for (const char* campo : {"PRECO_ANTERIOR", "PRECO_LIBERADO", "COMISSAO"})
    Q_Produtos->FieldByName(campo)->SetDisplayFormat(",0.00");
  data::TField* peso = Q_Produtos->FieldByName("PESO_MINIMO_LIBERACAO");
  peso->SetDisplayFormat(",0.000");
  const bool negociada = !CheckBox1->Checked() && PermiteQuantidadeNegociada();
  DTVProdutoPESO_MINIMO->Editing = negociada || v_variacao_unidade_vendida != 0;
  if (v_variacao_unidade_vendida == 1) {
    DTVProdutoPESO_MINIMO->Caption = "Qtde Prevista";
    peso->SetDisplayFormat(",0");
  } else if (negociada) {
    DTVProdutoPESO_MINIMO->Caption = "Peso Mínimo";
    peso->SetDisplayFormat(",0.000");
  }
  DTVProduto->ColumnChanged();
}

void TF_LiberacaoPrecoProduto::Q_ProdutosAfterScroll(data::TDataSet*) {
  B_Exclui->SetEnabled(Numero(Q_Produtos, "PADRAO") == 0 && PartesEscolhidas() &&
                       !Q_Produtos->IsEmpty());
}

void TF_LiberacaoPrecoProduto::Q_ProdutosAfterInsert(data::TDataSet*) {
  Q_Produtos->FieldByName("PADRAO")->SetAsInteger(0);
  Q_Produtos->FieldByName("ALTERA_COMISSAO")->SetAsInteger(0);
  Q_Produtos->FieldByName("VENDA_LIBERADA")->SetAsInteger(0);
}

void TF_LiberacaoPrecoProduto::Q_ProdutosBeforePost(data::TDataSet*) {
  data::TQuery* q = Q_Produtos;
  if (rtl::Trim(q->FieldByName("CODIGO_PRODUTO")->AsString()).empty()) {
    q->Cancel();
    rtl::Abort();
  }
  if (v_codigo_empresa == 0) {
    MessageDlg(kEmpresaTodas, mtWarning, {mbOK});
    rtl::Abort();
  }
  if (Numero(q, "PRECO_LIBERADO") == 0) {
    q->FieldByName("COMISSAO")->SetAsFloat(0);
    q->FieldByName("ALTERA_COMISSAO")->SetAsInteger(0);
  }
  if (v_sequencial_condicao_pagamento != 0 &&
      !liberacao::CondicaoValida(Database1(), Inteiro(v_codigo_cliente),
                                 Inteiro(v_sequencial_tabela_preco),
                                 Inteiro(v_sequencial_condicao_pagamento))) {
    MessageDlg(kCondicaoInvalida, mtWarning, {mbOK});
    rtl::Abort();
  }
  int foraAlcada = 0;
  const double anterior = Numero(q, "PRECO_ANTERIOR");
  const double liberado = Numero(q, "PRECO_LIBERADO");
  if (anterior > liberado) {
    // Any of the user's ranges lets the discount pass, tried lowest minimum first.
    const liberacao::TVerificacaoFaixa v =
        liberacao::VerificaFaixaUsuario(Database1(), anterior, liberado);
    if (v.Resultado == liberacao::TResultadoFaixa::Recusada) {
      MessageDlg(v.Mensagem, mtWarning, {mbOK});
      rtl::Abort();
    }
    if (v.Resultado == liberacao::TResultadoFaixa::ForaFaixa) foraAlcada = 1;
  }
  // A price of 0 leaves the release as it is.
  if (liberado == 0) return;
  data::TParams& p = Q_Atualiza->Params();
  p.ParamByName("ID_LIBERACAO_PRECO")
      ->SetValue(rtl::Variant(ProximoSequencial("ZELTA_VEN.SQ_LIBERACAO_PRECO")));
  BindPartes(p, false);
  p.ParamByName("SEQUENCIAL_PRODUTO")->SetValue(q->FieldByName("SEQUENCIAL_PRODUTO")->Value());
  p.ParamByName("PRECO_ANTERIOR")->SetAsFloat(anterior);
  p.ParamByName("PRECO_LIBERADO")->SetAsFloat(liberado);
  // A number even when empty: the server types the null by it.
  p.ParamByName("PESO_MINIMO_LIBERACAO")->SetDataType(data::ftFloat);
  p.ParamByName("PESO_MINIMO_LIBERACAO")
      ->SetValue(q->FieldByName("PESO_MINIMO_LIBERACAO")->Value());
  p.ParamByName("COMISSAO")->SetAsFloat(Numero(q, "COMISSAO"));
  p.ParamByName("ALTERA_COMISSAO")->SetValue(Inteiro(Numero(q, "ALTERA_COMISSAO")));
  p.ParamByName("REDE")->SetValue(rtl::Variant(std::int64_t{CheckBox1->Checked() ? 1 : 0}));
  p.ParamByName("VENDA_LIBERADA")->SetValue(Inteiro(Numero(q, "VENDA_LIBERADA")));
  p.ParamByName("LIBERADO_PRECO_FORA_ALCADA")->SetValue(rtl::Variant(std::int64_t{foraAlcada}));
  // One step of its own: whatever else the session has pending is neither committed nor lost.
  data::EmPasso(Database1(), [this] { Q_Atualiza->ExecSQL(); });
}

void TF_LiberacaoPrecoProduto::B_AdicionaClick(TObject*) {
  if (!B_Adiciona->Enabled()) return;
  if (Editando(Q_Produtos)) Q_Produtos->Post();
  Q_Produtos->Append();
  Foca(grdProdutos);
}

void TF_LiberacaoPrecoProduto::B_ExcluiClick(TObject*) {
  if (!B_Exclui->Enabled()) return;
  if (MessageDlg("Deseja excluir registro?", mtConfirmation, mbYesNo) != mrYes) return;
  if (Q_Produtos->State() == data::dsInsert) Q_Produtos->Cancel();
  if (Q_Produtos->State() == data::dsEdit) Q_Produtos->Post();
  if (v_codigo_empresa == 0) {
    MessageDlg(kEmpresaTodas, mtWarning, {mbOK});
    rtl::Abort();
  }
  const rtl::Variant produto = Q_Produtos->FieldByName("SEQUENCIAL_PRODUTO")->Value();
  data::EmPasso(Database1(), [&] {
    data::TQuery d(&Database1());
    d.SetSQLText(kSqlExclui);
    BindPartes(d.Params(), false);
    d.ParamByName("SEQUENCIAL_PRODUTO")->SetValue(produto);
    d.ExecSQL();
  });
  AbreProdutos();
}

void TF_LiberacaoPrecoProduto::b_produtosClick(TObject*) {
  auto* padrao = Create<TF_LiberacaoPrecoProdutoPadrao>(this);
  try {
    padrao->ShowModal();
  } catch (...) {
    padrao->Release();
    throw;
  }
  padrao->Release();
  AbreProdutos();
}

void TF_LiberacaoPrecoProduto::DTVProdutoCODIGO_PRODUTOPropertiesButtonClick(TObject*) {
  data::TParams p;
  rtl::Variant v = Pesquisa(kSqlProdutosNaoPadrao, p, 1);
  if (v.IsNull() || v.AsString().empty()) return;
  if (!Editando(Q_Produtos)) Q_Produtos->Edit();
  Q_Produtos->FieldByName("CODIGO_PRODUTO")->SetAsString(v.AsString());
  CarregaProduto();
}

void TF_LiberacaoPrecoProduto::DTVProdutoCODIGO_PRODUTOPropertiesValidate(rtl::Variant& Value,
                                                                          std::string& ErrorText,
                                                                          bool& Error) {
  // Typing into a row starts editing it.
  if (!Editando(Q_Produtos)) Q_Produtos->Edit();
  Q_Produtos->FieldByName("CODIGO_PRODUTO")->SetAsString(Value.IsNull() ? "" : Value.AsString());
  if (!CarregaProduto()) {
    // The row was cancelled: nothing of the typed code stays.
    Error = true;
    ErrorText.clear();
  }
}

void TF_LiberacaoPrecoProduto::DTVProdutoPESO_MINIMOPropertiesValidate(rtl::Variant& Value,
                                                                       std::string&, bool&) {
  if (v_variacao_unidade_vendida != 1) return;
  if (!Editando(Q_Produtos)) Q_Produtos->Edit();
  const double quantidade = TextoParaValor(Value.IsNull() ? std::string() : Value.AsString(), 0);
  auto preco = liberacao::PrecoTabelaProduto(Database1(), Inteiro(v_sequencial_tabela_preco),
                                             Q_Produtos->FieldByName("SEQUENCIAL_PRODUTO")->Value(),
                                             Inteiro(v_sequencial_condicao_pagamento), quantidade);
  if (!preco) return;
  Q_Produtos->FieldByName("PRECO_ANTERIOR")->SetAsFloat(preco->PRECO);
  Q_Produtos->FieldByName("PESO_MINIMO_LIBERACAO")->SetAsFloat(quantidade);
  Value = rtl::Variant(quantidade);
}

void TF_LiberacaoPrecoProduto::DTVProdutoKeyDown(TObject* Sender, Word& Key, TShiftState Shift) {
  if (Key == VK_F3 && colunaFocada_ == DTVProdutoCODIGO_PRODUTO) {
    Key = 0;
    DTVProdutoCODIGO_PRODUTOPropertiesButtonClick(DTVProdutoCODIGO_PRODUTO);
  }
  // The grid keeps Tab and Enter: leaving the last cell of a new row is seen here.
  if (Key == VK_TAB || Key == VK_RETURN) FormKeyUp(Sender, Key, Shift);
}

void TF_LiberacaoPrecoProduto::DTVProdutoFocusedItemChanged(TcxGridDBColumn* Column) {
  colunaFocada_ = Column;
  lblDica->SetCaption(Column && Column == DTVProdutoVENDA_LIBERADA ? kDicaVendaLiberada : "");
}

void TF_LiberacaoPrecoProduto::FormKeyUp(TObject*, Word& Key, TShiftState) {
  if ((Key != VK_TAB && Key != VK_RETURN) || colunaFocada_ != DTVProdutoCOMISSAO ||
      Q_Produtos->State() != data::dsInsert)
    return;
  Q_Produtos->Post();
  Q_Produtos->Append();
  DTVProdutoFocusedItemChanged(DTVProdutoCODIGO_PRODUTO);
  Foca(grdProdutos);
}

bool TF_LiberacaoPrecoProduto::CarregaProduto() {
  auto p = Consulta(kSqlCarregaProduto);
  BindPartes(p->Params(), false);
  p->ParamByName("CODIGO_PRODUTO")
      ->SetAsString(rtl::Trim(Q_Produtos->FieldByName("CODIGO_PRODUTO")->AsString()));
  p->Open();
  if (p->IsEmpty()) {
    MessageDlg("Produto não encontrado!", mtError, {mbOK});
    Q_Produtos->FieldByName("CODIGO_PRODUTO")->Clear();
    try {
      Q_Produtos->Post();
    } catch (const rtl::EAbort&) {
      // A row without a product is cancelled, not saved.
    }
    return false;
  }
  Q_Produtos->FieldByName("DESCRICAO")->SetValue(p->FieldByName("DESCRICAO")->Value());
  Q_Produtos->FieldByName("SEQUENCIAL_PRODUTO")
      ->SetValue(p->FieldByName("SEQUENCIAL_PRODUTO")->Value());
  const rtl::Variant preco = p->FieldByName("PRECO_ANTERIOR")->Value();
  Q_Produtos->FieldByName("PRECO_ANTERIOR")->SetAsFloat(preco.IsNull() ? 0 : preco.AsFloat());
  Q_Produtos->FieldByName("PRECO_LIBERADO")->SetAsFloat(0);
  Q_Produtos->FieldByName("COMISSAO")->SetAsFloat(0);
  Q_Produtos->FieldByName("ALTERA_COMISSAO")->SetAsInteger(0);
  return true;
}
