#include "inbound/detail/U_Nota_Entrada_Detalhe_Titulos_Compensacao.h"

#include <vector>

#include "frame/forms/C_Global_Form.h"
#include "frame/DataModuleLibrary.h"
#include "frame/routines/U_ZELTA.h"
#include "frame/routines/U_ZELTA_Controles.h"
#include "platform/data/DBTables.h"

using namespace vcl;

namespace {

// The client's open receivables of the currency and company (0 or null: any) not yet offset
// against the note; the open value is read once per title.
constexpr const char* kSqlTitulos =
    "SELECT X.* FROM (\n"
    "SELECT 0 SELECIONADO, E.CODIGO_ESPECIE, T.SEQUENCIAL_TITULO_RECEBER, T.NUMERO_TITULO,\n"
    "       T.DATA_EMISSAO, T.DATA_VENCIMENTO,\n"
    "       SUBSTR(NVL(C.RAZAO_SOCIAL, EM.DESCRICAO), 1, 40) FAVORECIDO,\n"
    "       ZELTA_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO(T.SEQUENCIAL_TITULO_RECEBER) VALOR_ABERTO,\n"
    "       T.CODIGO_EMPRESA, T.CODIGO_EMPRESA_LOCAL, I.CIFRA\n"
    "  FROM ZELTA_FIN.TITULO_RECEBER T\n"
    "  LEFT JOIN ZELTA_FIN.ESPECIE_TITULO E\n"
    "    ON E.SEQUENCIAL_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO\n"
    "  LEFT JOIN ZELTA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = T.CODIGO_CLIENTE\n"
    "  LEFT JOIN ZELTA_GER.EMPENHO EM ON EM.CODIGO_EMPENHO = T.CODIGO_EMPENHO\n"
    "  LEFT JOIN ZELTA_FIN.INDICE I ON I.CODIGO_INDICE = T.CODIGO_INDICE\n"
    " WHERE T.CODIGO_CLIENTE = :CODIGO_CLIENTE\n"
    "   AND T.DATA_BAIXA IS NULL\n"
    "   AND (NVL(:MOEDA, 0) = 0 OR T.CODIGO_INDICE = :MOEDA)\n"
    "   AND (NVL(:CODIGO_EMPRESA, 0) = 0 OR T.CODIGO_EMPRESA = :CODIGO_EMPRESA)\n"
    "   AND NOT EXISTS (SELECT 1 FROM ZELTA_MAT.NOTA_ENTRADA_COMPENSACAO NC\n"
    "                    WHERE NC.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA\n"
    "                      AND NC.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER)\n"
    ") X\n"
    " WHERE X.VALOR_ABERTO > 0\n"
    " ORDER BY X.DATA_VENCIMENTO, X.SEQUENCIAL_TITULO_RECEBER";

// The receivables listed under the key, by due date: each becomes an offset of the note, unless
// it already is one (a second clerk's at the same time).
constexpr const char* kSqlListados =
    "SELECT T.SEQUENCIAL_TITULO_RECEBER FROM ZELTA_FIN.TITULO_RECEBER T\n"
    " WHERE T.SEQUENCIAL_TITULO_RECEBER IN\n"
    "       (SELECT C.NUMERO FROM ZELTA.CLAUSULA_IN C WHERE C.CHAVE = :CHAVE)\n"
    " ORDER BY T.DATA_VENCIMENTO, T.SEQUENCIAL_TITULO_RECEBER";
constexpr const char* kSqlInsereCompensacao =
    "INSERT INTO ZELTA_MAT.NOTA_ENTRADA_COMPENSACAO (ID_NOTA_ENTRADA_COMPENSACAO,\n"
    "       SEQUENCIAL_NOTA_ENTRADA, SEQUENCIAL_TITULO_RECEBER, SEQUENCIAL_TITULO_PAGAR)\n"
    "SELECT ZELTA_MAT.SQ_NOTA_ENTRADA_COMPENSACAO.NEXTVAL, :NOTA, :TITULO, NULL FROM DUAL\n"
    " WHERE NOT EXISTS (SELECT 1 FROM ZELTA_MAT.NOTA_ENTRADA_COMPENSACAO NC\n"
    "                    WHERE NC.SEQUENCIAL_NOTA_ENTRADA = :NOTA\n"
    "                      AND NC.SEQUENCIAL_TITULO_RECEBER = :TITULO)";

// Runs at the end of the scope, however it is left.
struct AoFim {
  std::function<void()> f;
  ~AoFim() { f(); }
};

TButton* BotaoSelecao(TForm* dono, TWinControl* pai, const char* nome, const char* texto,
                      int esquerda) {
  auto* b = new TButton(dono);
  b->SetName(nome);
  b->SetParent(pai);
  b->SetCaption(texto);
  b->SetBounds(esquerda, 6, 120, 25);
  return b;
}

}  // namespace

TF_Nota_Entrada_Detalhe_Titulos_Compensacao::TF_Nota_Entrada_Detalhe_Titulos_Compensacao(
    TComponent* AOwner)
    : TF_Single_Form(AOwner) {
  SetName("F_Nota_Entrada_Detalhe_Titulos_Compensacao");
  SetCaption("Adicionar Títulos a Receber");
  SetClientWidth(980);
  SetClientHeight(440);
  SetPosition(poScreenCenter);

  btnAdiciona = NovoBotaoFerramenta(this, ToolBar1, "btnAdiciona", "&OK", "Adiciona à Compensação");
  btnAdiciona->SetTag(1);
  btnAdiciona->OnClick = [this](TObject* s) { btnAdicionaClick(s); };
  MudaLegendaBotao(B_Sair, "&Cancela");
  B_Sair->SetHint("Cancela");
  B_Sair->SetTag(2);

  Q_Titulo_Compensacao = Own<data::TQuery>(this, "Q_Titulo_Compensacao", "TQuery", &Database1());
  Q_Titulo_Compensacao->SetSQLText(kSqlTitulos);
  for (const char* p : {"CODIGO_CLIENTE", "MOEDA", "CODIGO_EMPRESA", "SEQUENCIAL_NOTA_ENTRADA"})
    Q_Titulo_Compensacao->ParamByName(p)->SetDataType(data::ftFloat);
  // The ticks are the clerk's own: posted into the cache, never written anywhere.
  Q_Titulo_Compensacao->SetCachedUpdates(true);
  Q_Titulo_Compensacao->BeforeOpen = [this](data::TDataSet& d) {
    Q_Titulo_CompensacaoBeforeOpen(&d);
  };
  Q_Titulo_Compensacao->AfterOpen = [this](data::TDataSet& d) {
    Q_Titulo_CompensacaoAfterOpen(&d);
  };
  DS_Titulo_Compensacao = Own<data::TDataSource>(this, "DS_Titulo_Compensacao", "TDataSource");
  DS_Titulo_Compensacao->SetDataSet(Q_Titulo_Compensacao);

  pnSelecao = new TPanel(this);
  pnSelecao->SetName("pnSelecao");
  pnSelecao->SetParent(this);
  pnSelecao->SetAlign(alBottom);
  pnSelecao->SetHeight(37);
  pnSelecao->SetCaption("");
  b_MarcarTodos = BotaoSelecao(this, pnSelecao, "b_MarcarTodos", "Selecionar Todos", 8);
  b_DesmarcarTodos = BotaoSelecao(this, pnSelecao, "b_DesmarcarTodos", "Desmarcar Todos", 136);
  b_InverterSelecao = BotaoSelecao(this, pnSelecao, "b_InverterSelecao", "Inverter Seleção", 264);
  b_MarcarTodos->OnClick = [this](TObject* s) { b_MarcarTodosClick(s); };
  b_DesmarcarTodos->OnClick = [this](TObject* s) { b_DesmarcarTodosClick(s); };
  b_InverterSelecao->OnClick = [this](TObject* s) { b_InverterSelecaoClick(s); };

  view_Titulo = new TcxGridDBTableView(this);
  view_Titulo->SetName("view_Titulo");
  view_Titulo->SetDataSource(DS_Titulo_Compensacao);
  TcxGridDBColumn* marca = view_Titulo->CreateColumn();
  marca->FieldName = "SELECIONADO";
  marca->Caption = "...";
  marca->Width = 30;
  marca->CheckBox = true;
  struct TColuna {
    const char* campo;
    const char* titulo;
    int largura;
    TAlignment alinhamento;
  };
  for (const TColuna& c : {TColuna{"DATA_VENCIMENTO", "Vencimento", 80, taLeftJustify},
                           {"NUMERO_TITULO", "Título", 90, taLeftJustify},
                           {"CODIGO_ESPECIE", "Espécie", 60, taLeftJustify},
                           {"SEQUENCIAL_TITULO_RECEBER", "Chave", 70, taRightJustify},
                           {"DATA_EMISSAO", "Emissão", 80, taLeftJustify},
                           {"FAVORECIDO", "Favorecido", 260, taLeftJustify},
                           {"CODIGO_EMPRESA", "Empresa", 60, taRightJustify},
                           {"CODIGO_EMPRESA_LOCAL", "Empresa Local", 90, taRightJustify},
                           {"CIFRA", "Moeda", 50, taLeftJustify},
                           {"VALOR_ABERTO", "Valor", 100, taRightJustify}}) {
    TcxGridDBColumn* col = view_Titulo->CreateColumn();
    col->FieldName = c.campo;
    col->Caption = c.titulo;
    col->Width = c.largura;
    col->Alignment = c.alinhamento;
    col->Editing = false;
  }
  view_Titulo->AddFooterSummary(view_Titulo->GetColumnByFieldName("VALOR_ABERTO"), skSum, ",0.00");
  grdTitulo = new TcxGrid(this);
  grdTitulo->SetName("grdTitulo");
  grdTitulo->SetParent(this);
  grdTitulo->SetAlign(alClient);
  grdTitulo->SetActiveView(view_Titulo);
}

TF_Nota_Entrada_Detalhe_Titulos_Compensacao::~TF_Nota_Entrada_Detalhe_Titulos_Compensacao() =
    default;

bool TF_Nota_Entrada_Detalhe_Titulos_Compensacao::AbreTitulos(const rtl::Variant& codigoCliente,
                                                              const rtl::Variant& moeda,
                                                              const rtl::Variant& codigoEmpresa) {
  data::TQuery& q = *Q_Titulo_Compensacao;
  q.Close();
  q.ParamByName("CODIGO_CLIENTE")->SetValue(codigoCliente);
  q.ParamByName("MOEDA")->SetValue(moeda);
  q.ParamByName("CODIGO_EMPRESA")->SetValue(codigoEmpresa);
  q.Open();
  return !q.IsEmpty();
}

void TF_Nota_Entrada_Detalhe_Titulos_Compensacao::FormShow(TObject* Sender) {
  TF_Single_Form::FormShow(Sender);
  OrganizaToolBar(ToolBar1);
  InseriuCompensacao = false;
}

void TF_Nota_Entrada_Detalhe_Titulos_Compensacao::Q_Titulo_CompensacaoBeforeOpen(data::TDataSet*) {
  Q_Titulo_Compensacao->ParamByName("SEQUENCIAL_NOTA_ENTRADA")->SetAsFloat(vSequencialNotaEntrada);
}

void TF_Nota_Entrada_Detalhe_Titulos_Compensacao::Q_Titulo_CompensacaoAfterOpen(data::TDataSet*) {
  if (data::TField* f = Q_Titulo_Compensacao->FindField("VALOR_ABERTO"))
    f->SetDisplayFormat("###,###,##0.00");
}

void TF_Nota_Entrada_Detalhe_Titulos_Compensacao::b_MarcarTodosClick(TObject*) {
  marcaSelecao(1);
}

void TF_Nota_Entrada_Detalhe_Titulos_Compensacao::b_DesmarcarTodosClick(TObject*) {
  marcaSelecao(0);
}

void TF_Nota_Entrada_Detalhe_Titulos_Compensacao::b_InverterSelecaoClick(TObject*) {
  inverteSelecao();
}

namespace {

// The keys of the data rows the view shows, in its order (after its filter and sort).
std::vector<rtl::Variant> ChavesVisiveis(TcxGridDBTableView& v, data::TDataSet& d) {
  std::vector<rtl::Variant> chaves;
  for (int r : v.VisibleRecords()) {
    d.PeekRow(r);
    chaves.push_back(d.FieldByName("SEQUENCIAL_TITULO_RECEBER")->Value());
    d.EndPeek();
  }
  return chaves;
}

bool Marcado(data::TDataSet& d) {
  return d.FieldByName("SELECIONADO")->AsString() == "1";
}

}  // namespace

void TF_Nota_Entrada_Detalhe_Titulos_Compensacao::marcaSelecao(int valor) {
  data::TQuery& q = *Q_Titulo_Compensacao;
  if (!q.Active()) return;
  if (q.Editing()) q.Post();
  const std::vector<rtl::Variant> chaves = ChavesVisiveis(*view_Titulo, q);
  const data::TBookmark atual = q.GetBookmark();
  q.DisableControls();
  AoFim fim{[&] {
    q.GotoBookmark(atual);
    q.EnableControls();
    view_Titulo->Invalidate();
  }};
  for (const rtl::Variant& chave : chaves) {
    if (!q.Locate("SEQUENCIAL_TITULO_RECEBER", chave)) continue;
    if (q.FieldByName("SELECIONADO")->AsInteger() == valor) continue;
    q.Edit();
    q.FieldByName("SELECIONADO")->SetAsInteger(valor);
    q.Post();
  }
}

void TF_Nota_Entrada_Detalhe_Titulos_Compensacao::inverteSelecao() {
  data::TQuery& q = *Q_Titulo_Compensacao;
  if (!q.Active()) return;
  if (q.Editing()) q.Post();
  const std::vector<rtl::Variant> chaves = ChavesVisiveis(*view_Titulo, q);
  const data::TBookmark atual = q.GetBookmark();
  q.DisableControls();
  AoFim fim{[&] {
    q.GotoBookmark(atual);
    q.EnableControls();
    view_Titulo->Invalidate();
  }};
  for (const rtl::Variant& chave : chaves) {
    if (!q.Locate("SEQUENCIAL_TITULO_RECEBER", chave)) continue;
    const bool marcado = Marcado(q);
    q.Edit();
    q.FieldByName("SELECIONADO")->SetAsInteger(marcado ? 0 : 1);
    q.Post();
  }
}

int TF_Nota_Entrada_Detalhe_Titulos_Compensacao::contaSelecionados() const {
  data::TQuery& q = *Q_Titulo_Compensacao;
  if (!q.Active()) return 0;
  int n = 0;
  for (int r : view_Titulo->VisibleRecords()) {
    q.PeekRow(r);
    if (Marcado(q)) ++n;
    q.EndPeek();
  }
  return n;
}

void TF_Nota_Entrada_Detalhe_Titulos_Compensacao::btnAdicionaClick(TObject*) {
  data::TQuery& q = *Q_Titulo_Compensacao;
  if (q.Active() && q.Editing()) q.Post();
  if (contaSelecionados() == 0) {
    MessageDlg("Não há Títulos selecionados!", mtWarning, {mbOK});
    return;
  }
  std::vector<rtl::Variant> escolhidos;
  for (int r : view_Titulo->VisibleRecords()) {
    q.PeekRow(r);
    if (Marcado(q)) escolhidos.push_back(q.FieldByName("SEQUENCIAL_TITULO_RECEBER")->Value());
    q.EndPeek();
  }
  data::EmPasso(Database1(), [&] {
    LimpaClausulaIn(kChaveClausulaIn);
    for (const rtl::Variant& chave : escolhidos) {
      InsereClausulaIn(kChaveClausulaIn, rtl::Variant(chave.AsFloat()));
      InseriuCompensacao = true;
    }
    data::TQuery listados(&Database1());
    listados.SetSQLText(kSqlListados);
    listados.ParamByName("CHAVE")->SetAsInteger(kChaveClausulaIn);
    listados.Open();
    data::TQuery ins(&Database1());
    ins.SetSQLText(kSqlInsereCompensacao);
    for (; !listados.Eof(); listados.Next()) {
      ins.ParamByName("NOTA")->SetAsFloat(vSequencialNotaEntrada);
      ins.ParamByName("TITULO")->SetValue(listados.Fields()[0]->Value());
      ins.ExecSQL();
    }
  });
  SetModalResult(mrOk);
}

void TF_Nota_Entrada_Detalhe_Titulos_Compensacao::B_SairClick(TObject* Sender) {
  TF_Single_Form::B_SairClick(Sender);
  InseriuCompensacao = false;
}
