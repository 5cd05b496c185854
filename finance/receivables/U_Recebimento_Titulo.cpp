#include "finance/receivables/U_Recebimento_Titulo.h"

#include <algorithm>
#include <cmath>

#include "finance/receivables/ConfereRecebimento.h"
#include "finance/receivables/U_Recebimento_Titulo_Banco.h"
#include "finance/receivables/U_Recebimento_Titulo_Cheque.h"
#include "finance/receivables/U_Recebimento_Titulo_Conversao.h"
#include "finance/receivables/U_Recebimento_Titulo_Liquidados.h"
#include "finance/receivables/U_Titulo_Receber_Novo.h"
#include "finance/receivables/U_Titulo_Receber_Novo_Detalhe.h"
#include "frame/forms/C_EntryGrid2.h"
#include "frame/forms/ControlesJanela.h"
#include "frame/DataModuleLibrary.h"
#include "frame/search/U_PesquisaGlobal.h"
#include "frame/routines/U_ZELTA.h"
#include "frame/routines/U_ZELTA_Controles.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/FocusTarget.h"

using namespace vcl;

namespace {

// The open titles with what they are worth at the base date. LOCAL 0 stands for every local
// company (return mode); the criteria append their conditions.
constexpr const char* kSqlPendentes =
    "SELECT V.SEQUENCIAL_TITULO_RECEBER, V.CODIGO_EMPRESA, V.CODIGO_EMPRESA_LOCAL,"
    " V.CODIGO_ESPECIE, V.NUMERO_TITULO, V.DESCRICAO, V.DATA_VENCIMENTO, V.VALOR,"
    " V.VALOR_RECEBIDO, V.VALOR_ABERTO, V.ACRESCIMO1, V.DESCONTO1, V.DATA_DESCONTO, V.DESCONTO,"
    " V.ABATIMENTO, V.CODIGO_CLIENTE, V.CODIGO_REPRESENTANTE, V.ID_ESPECIE_COBRANCA,"
    " ZELTA_FIN.PKG_TITULO_RECEBER.DIAS_ATRASO(V.SEQUENCIAL_TITULO_RECEBER, :DATA_BASE)"
    " DIAS_ATRASO,"
    " ZELTA_FIN.PKG_TITULO_RECEBER.VALOR_MULTA(V.SEQUENCIAL_TITULO_RECEBER, :DATA_BASE)"
    " VALOR_MULTA,"
    " ZELTA_FIN.PKG_TITULO_RECEBER.VALOR_MORA(V.SEQUENCIAL_TITULO_RECEBER, :DATA_BASE)"
    " VALOR_MORA,"
    " ZELTA_FIN.PKG_TITULO_RECEBER.VALOR_ATUALIZADO(V.SEQUENCIAL_TITULO_RECEBER, :DATA_BASE)"
    " VALOR_ATUALIZADO"
    " FROM ZELTA_FIN.V_TITULO_RECEBER_ABERTO V"
    " WHERE (:EMPRESA = 0 OR V.CODIGO_EMPRESA = :EMPRESA)"
    " AND V.CODIGO_EMPRESA_LOCAL = DECODE(:LOCAL, 0, V.CODIGO_EMPRESA_LOCAL, :LOCAL)"
    " AND ZELTA.PERMISSAO_EMPRESA(V.CODIGO_EMPRESA) = 1 ";

// Titles in key order unless the clerk sorted by a column: without an order the server gives them
// as it reads them, which changes as titles are updated.
std::string EmOrdem(const std::string& sql) {
  return rtl::UpperCase(sql).find("ORDER BY") == std::string::npos
             ? sql + " ORDER BY SEQUENCIAL_TITULO_RECEBER"
             : sql;
}

constexpr const char* kCondicaoPeriodo = " AND (DATA_VENCIMENTO BETWEEN :INICIAL AND :FINAL) ";

// This receipt's work rows with their titles.
constexpr const char* kSqlTrabalho =
    "SELECT W.ID_RECEBIMENTO_ANDAMENTO, W.SEQUENCIAL_MOVIMENTO_BANCARIO, W.SEQUENCIAL_CHEQUE_PRE,"
    " W.SEQUENCIAL_TITULO_RECEBER, W.CONTA_ACRESCIMO1, W.CODIGO_TIPO_BAIXA, W.VALOR_BRUTO,"
    " W.VALOR_LIQUIDO, W.ACRESCIMO1, W.ACRESCIMO2, W.DESCONTO1, W.DESCONTO2, W.DATA,"
    " W.CONTA_ACRESCIMO2, W.CONTA_DESCONTO1, W.CONTA_DESCONTO2, W.OBSERVACAO,"
    " T.CODIGO_CLIENTE, T.CODIGO_EMPRESA, T.NUMERO_TITULO, T.DATA_VENCIMENTO,"
    " T.CODIGO_REPRESENTANTE, T.ID_ESPECIE_COBRANCA, E.CODIGO_ESPECIE, T.VALOR, T.CODIGO_EMPENHO,"
    " NVL(T.VALOR, 0) - NVL(T.VALOR_RECEBIDO, 0) VALOR_ABERTO,"
    " CA1.CONTA CONTA_CA1, CA2.CONTA CONTA_CA2, CD1.CONTA CONTA_CD1, CD2.CONTA CONTA_CD2,"
    " NVL(W.ACRESCIMO1, 0) + NVL(W.ACRESCIMO2, 0) ACRESCIMOS,"
    " NVL(W.DESCONTO1, 0) + NVL(W.DESCONTO2, 0) DESCONTOS"
    " FROM ZELTA_FIN.WORK_RECEBIMENTO W"
    " JOIN ZELTA_FIN.TITULO_RECEBER T ON T.SEQUENCIAL_TITULO_RECEBER = W.SEQUENCIAL_TITULO_RECEBER"
    " LEFT JOIN ZELTA_FIN.ESPECIE_TITULO E"
    "   ON E.SEQUENCIAL_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO"
    " LEFT JOIN ZELTA_FIS.CONTA_CONTABIL CA1 ON CA1.CODIGO_CONTA_CONTABIL = W.CONTA_ACRESCIMO1"
    " LEFT JOIN ZELTA_FIS.CONTA_CONTABIL CA2 ON CA2.CODIGO_CONTA_CONTABIL = W.CONTA_ACRESCIMO2"
    " LEFT JOIN ZELTA_FIS.CONTA_CONTABIL CD1 ON CD1.CODIGO_CONTA_CONTABIL = W.CONTA_DESCONTO1"
    " LEFT JOIN ZELTA_FIS.CONTA_CONTABIL CD2 ON CD2.CODIGO_CONTA_CONTABIL = W.CONTA_DESCONTO2"
    " WHERE W.ID_RECEBIMENTO_ANDAMENTO = :ID ORDER BY W.SEQUENCIAL_TITULO_RECEBER";

constexpr const char* kTipoInvalido = "Tipo de baixa inválida !";

const std::vector<std::string> kCriterios = {"Chave",         "Número Título", "Cliente",
                                             "Período",       "Código Barras", "Representante"};

double Num(data::TDataSet& q, const char* campo) {
  data::TField* f = q.FieldByName(campo);
  return f->IsNull() ? 0.0 : f->AsFloat();
}

double Centavos(double v) {
  return std::round(v * 100) / 100;
}

rtl::Variant ContaSe(double valor, const rtl::Variant& conta) {
  return valor != 0 ? conta : rtl::Variant();
}

void Erro(const std::string& texto) {
  MessageDlg(texto, mtError, {mbOK});
}

void Informa(const std::string& texto) {
  MessageDlg(texto, mtInformation, {mbOK});
}

}  // namespace

TValoresRecebimento ValoresRecebimento(const TTituloPendente& t, const TParametrosRecebimento& p,
                                       double dataBase) {
  TValoresRecebimento v;
  v.bruto = t.valorAberto;
  v.liquido = t.valorAtualizado;
  if (t.diasAtraso > 0) {
    if (p.acrescimo1Multa) v.acrescimo1 += t.multa;
    if (p.acrescimo1Mora) v.acrescimo1 += t.mora;
    if (p.acrescimo2Multa) v.acrescimo2 += t.multa;
    if (p.acrescimo2Mora) v.acrescimo2 += t.mora;
  }
  // A title without a discount date never earns the percentage discount.
  if (t.dataDesconto != 0 && std::floor(dataBase) <= std::floor(t.dataDesconto)) {
    const double desconto = Centavos(t.desconto / 100 * v.bruto);
    if (p.desconto1Ate) v.desconto1 += desconto;
    if (p.desconto2Ate) v.desconto2 += desconto;
  }
  if (p.desconto1Abatimento) v.desconto1 += t.abatimento;
  if (p.desconto2Abatimento) v.desconto2 += t.abatimento;
  return v;
}

TF_Recebimento_Titulo::TF_Recebimento_Titulo(TComponent* AOwner) : TF_Single_Form(AOwner) {
  SetName("F_Recebimento_Titulo");
  SetCaption("Recebimento de Títulos");
  SetClientWidth(980);
  SetClientHeight(620);
  using controles::Rotulo;
  PageControl1 = new TPageControl(this);
  PageControl1->SetName("PageControl1");
  PageControl1->SetParent(this);
  PageControl1->SetBounds(0, 40, 980, 580);
  TabPendentes = new TTabSheet(this);
  TabPendentes->SetName("TabPendentes");
  TabPendentes->SetPageControl(PageControl1);
  TabPendentes->SetCaption("Pendentes");
  TabLiquidados = new TTabSheet(this);
  TabLiquidados->SetName("TabLiquidados");
  TabLiquidados->SetPageControl(PageControl1);
  TabLiquidados->SetCaption("Liquidados");

  TWinControl* p = TabPendentes;
  Rotulo(this, p, "Local", 8, 10);
  DBLookupComboBox1 = new TComboBox(this);
  DBLookupComboBox1->SetName("DBLookupComboBox1");
  DBLookupComboBox1->SetParent(p);
  DBLookupComboBox1->SetBounds(70, 7, 330, 22);
  Rotulo(this, p, "Empresa", 410, 10);
  DBLookupComboBox2 = new TComboBox(this);
  DBLookupComboBox2->SetName("DBLookupComboBox2");
  DBLookupComboBox2->SetParent(p);
  DBLookupComboBox2->SetBounds(476, 7, 330, 22);
  Rotulo(this, p, "Data Base", 816, 10);
  DataBase = new TcxDateEdit(this);
  DataBase->SetName("DataBase");
  DataBase->SetParent(p);
  DataBase->SetBounds(876, 7, 96, 22);

  Rotulo(this, p, "Critério", 8, 42);
  ComboBox1 = new TComboBox(this);
  ComboBox1->SetName("ComboBox1");
  ComboBox1->SetParent(p);
  ComboBox1->SetBounds(70, 39, 150, 22);
  for (const auto& c : kCriterios) ComboBox1->Items()->Add(c);
  Edit1 = controles::Campo(this, p, "Edit1", 230, 39, 120);
  Edit4 = controles::Campo(this, p, "Edit4", 230, 39, 200);
  Edit2 = controles::Campo(this, p, "Edit2", 230, 39, 80);
  b_cliente = controles::Pesquisa(this, p, "b_cliente", 314, 39);
  Label_Codigo = Rotulo(this, p, "Label_Codigo", "", 344, 42, 330);
  Label_Mes = Rotulo(this, p, "Label_Mes", "Mês", 684, 42, 30);
  Edit_Mes = controles::Campo(this, p, "Edit_Mes", 716, 39, 36);
  DataInicial = new TcxDateEdit(this);
  DataInicial->SetName("DataInicial");
  DataInicial->SetParent(p);
  DataInicial->SetBounds(230, 39, 100, 22);
  DataFinal = new TcxDateEdit(this);
  DataFinal->SetName("DataFinal");
  DataFinal->SetParent(p);
  DataFinal->SetBounds(340, 39, 100, 22);
  b_executa = controles::Botao(this, p, "b_executa", "Executa", 770, 37, 90);

  Q_Titulo = Own<data::TQuery>(this, "Q_Titulo", "TQuery");
  Q_Titulo->SetDatabase(&Database1());
  Q_Titulo->SetSQLText(kSqlPendentes);
  sql_anterior_titulo = kSqlPendentes;
  DS_Titulo = Own<data::TDataSource>(this, "DS_Titulo", "TDataSource");
  DS_Titulo->SetDataSet(Q_Titulo);
  DBGrid3 = new TDBGrid(this);
  DBGrid3->SetName("DBGrid3");
  DBGrid3->SetParent(p);
  DBGrid3->SetBounds(8, 72, 964, 420);
  DBGrid3->SetDataSource(DS_Titulo);
  DBGrid3->SetReadOnly(true);
  DBGrid3->AddColumn("CODIGO_EMPRESA", "Empresa", 60);
  DBGrid3->AddColumn("SEQUENCIAL_TITULO_RECEBER", "Chave", 70);
  DBGrid3->AddColumn("CODIGO_ESPECIE", "Espécie", 60);
  DBGrid3->AddColumn("NUMERO_TITULO", "Título", 110);
  DBGrid3->AddColumn("DESCRICAO", "Favorecido", 250);
  DBGrid3->AddColumn("DATA_VENCIMENTO", "Vencimento", 90);
  DBGrid3->AddColumn("VALOR", "Valor", 100);
  DBGrid3->AddColumn("VALOR_ABERTO", "Valor Aberto", 100);
  DBGrid3->AddColumn("VALOR_ATUALIZADO", "Valor Atualizado", 110);
  Q_Titulo->AfterOpen = [this](data::TDataSet& q) {
    for (const char* c : {"VALOR", "VALOR_ABERTO", "VALOR_ATUALIZADO"})
      if (data::TField* f = q.FindField(c)) f->SetDisplayFormat("##,###,##0.00");
  };

  Rotulo(this, p, "Tipo Baixa", 8, 506);
  Edit3 = controles::Campo(this, p, "Edit3", 80, 503, 60);
  b_tipobaixa = controles::Pesquisa(this, p, "b_tipobaixa", 144, 503);
  Label_TipoBaixa = Rotulo(this, p, "Label_TipoBaixa", "", 174, 506, 300);
  b_baixar = controles::Botao(this, p, "b_baixar", "&Baixar", 490, 501, 100);
  lbTotal = Rotulo(this, p, "lbTotal", "", 600, 506, 300);

  b_detalhes = new TSpeedButton(this);
  b_detalhes->SetName("b_detalhes");
  b_detalhes->SetParent(this);
  b_detalhes->SetCaption("&Detalhes");
  b_detalhes->SetBounds(80, 6, 90, 28);

  Q_Recebimento_Titulo = Own<data::TQuery>(this, "Q_Recebimento_Titulo", "TQuery");
  Q_Recebimento_Titulo->SetDatabase(&Database1());
  Q_Recebimento_Titulo->SetSQLText(kSqlTrabalho);
  // Edited in the receipt dialog; its own statement writes the row back.
  Q_Recebimento_Titulo->SetCachedUpdates(true);
  Upd_Recebimento_Titulo.ModifySQL().SetText(
      "UPDATE ZELTA_FIN.WORK_RECEBIMENTO SET SEQUENCIAL_MOVIMENTO_BANCARIO ="
      " :SEQUENCIAL_MOVIMENTO_BANCARIO, SEQUENCIAL_CHEQUE_PRE = :SEQUENCIAL_CHEQUE_PRE,"
      " CONTA_ACRESCIMO1 = :CONTA_ACRESCIMO1, VALOR_BRUTO = :VALOR_BRUTO,"
      " VALOR_LIQUIDO = :VALOR_LIQUIDO, ACRESCIMO1 = :ACRESCIMO1, ACRESCIMO2 = :ACRESCIMO2,"
      " DESCONTO1 = :DESCONTO1, DESCONTO2 = :DESCONTO2, DATA = TRUNC(:DATA),"
      " CONTA_ACRESCIMO2 = :CONTA_ACRESCIMO2, CONTA_DESCONTO1 = :CONTA_DESCONTO1,"
      " CONTA_DESCONTO2 = :CONTA_DESCONTO2, OBSERVACAO = :OBSERVACAO"
      " WHERE ID_RECEBIMENTO_ANDAMENTO = :OLD_ID_RECEBIMENTO_ANDAMENTO"
      " AND SEQUENCIAL_TITULO_RECEBER = :OLD_SEQUENCIAL_TITULO_RECEBER");
  Upd_Recebimento_Titulo.DeleteSQL().SetText(
      "DELETE FROM ZELTA_FIN.WORK_RECEBIMENTO"
      " WHERE ID_RECEBIMENTO_ANDAMENTO = :OLD_ID_RECEBIMENTO_ANDAMENTO"
      " AND SEQUENCIAL_TITULO_RECEBER = :OLD_SEQUENCIAL_TITULO_RECEBER");
  Q_Recebimento_Titulo->SetUpdateObject(&Upd_Recebimento_Titulo);
  Q_Recebimento_Titulo->AfterOpen = [](data::TDataSet& q) {
    for (const char* c : {"VALOR_BRUTO", "VALOR_LIQUIDO", "ACRESCIMO1", "ACRESCIMO2", "DESCONTO1",
                          "DESCONTO2", "VALOR", "VALOR_ABERTO", "ACRESCIMOS", "DESCONTOS"})
      if (data::TField* f = q.FindField(c)) f->SetDisplayFormat("##,###,##0.00");
  };
  DS_Recebimento_Titulo =
      Own<data::TDataSource>(this, "DS_Recebimento_Titulo", "TDataSource");
  DS_Recebimento_Titulo->SetDataSet(Q_Recebimento_Titulo);

  ComboBox1->OnChange = [this](TObject* s) { ComboBox1Change(s); };
  Edit1->OnExit = [this](TObject* s) { Edit1Exit(s); };
  Edit4->OnExit = [this](TObject* s) { Edit4Exit(s); };
  Edit2->OnExit = [this](TObject* s) { Edit2Exit(s); };
  Edit2->OnKeyDown = [this](TObject*, Word& Key, TShiftState) {
    if (Key == VK_F3 && b_cliente->Enabled()) b_cliente->Click();
  };
  Edit3->OnKeyDown = [this](TObject*, Word& Key, TShiftState) {
    if (Key == VK_F3 && b_tipobaixa->Enabled()) b_tipobaixa->Click();
  };
  b_cliente->OnClick = [this](TObject* s) { b_clienteClick(s); };
  Edit_Mes->OnExit = [this](TObject*) { b_executa->Click(); };
  b_executa->OnClick = [this](TObject* s) { b_executaClick(s); };
  b_detalhes->OnClick = [this](TObject* s) { b_detalhesClick(s); };
  // The order chosen stays through every refresh of the same list.
  DBGrid3->OnTitleClick = [this](TColumn* c) {
    OrdenaGrid(c);
    sql_atual_ = Q_Titulo->SQL().Text();
  };
  DBGrid3->OnDblClick = [this](TObject*) {
    if (b_detalhes->Enabled()) b_detalhes->Click();
  };
  DataBase->OnEnter = [this](TObject*) { v_data_base = DataBase->Date(); };
  DataBase->OnExit = [this](TObject* s) { DataBaseExit(s); };
  DBLookupComboBox1->OnCloseUp = [this](TObject*) { EmpresaDoLocal(); };
  DBLookupComboBox1->OnExit = [this](TObject*) { EmpresaDoLocal(); };
  // Insert adds the typed title as leaving the edit does.
  for (auto [edit, nome] : {std::pair{Edit1, "PopupMenu_Chave"}, std::pair{Edit4, "PopupMenu_Numero"}}) {
    auto* menu = new TPopupMenu(this);
    menu->SetName(nome);
    TEdit* e = edit;
    NewItem(this, menu->Items(), std::string("InsereTitulos") + (e == Edit1 ? "1" : "4"),
            "Insere Títulos", TextToShortCut("Ins"), [this, e](TObject* s) {
              if (e == Edit1) Edit1Exit(s); else Edit4Exit(s);
            });
    e->SetPopupMenu(menu);
  }
  auto* menuPendentes = new TPopupMenu(this);
  menuPendentes->SetName("PopupMenu_Pendentes");
  NewItem(this, menuPendentes->Items(), "ExecutaConsulta1", "Executa Consulta",
          TextToShortCut("F9"), [this](TObject*) {
            if (b_executa->Visible()) b_executa->Click();
          });
  TabPendentes->SetPopupMenu(menuPendentes);
  // Selected rows keep a readable font on the highlight.
  // The current row and the marked ones.
  DBGrid3->OnDrawColumnCell = [](TDBGrid*, TColumn*, bool selecionada, TCellStyle& st) {
    if (selecionada) st.FontColor = clWhite;
  };
  PageControl1->OnChange = [this](TObject* s) { PageControl1Change(s); };
  Edit3->OnExit = [this](TObject* s) { Edit3Exit(s); };
  b_tipobaixa->OnClick = [this](TObject* s) { b_tipobaixaClick(s); };
  b_baixar->OnClick = [this](TObject* s) { b_baixarClick(s); };

  // The receipt's own key: its work rows are found by it alone. Taking it commits nothing.
  id_recebimento = ProximoSequencial("ZELTA_FIN.SQ_WORK_RECEBIMENTO");
  DialogoRecebimento = [](TF_Recebimento_Titulo& j) {
    auto* d = new TF_Recebimento_Titulo_Banco_Detalhe(&j, j.DS_Recebimento_Titulo);
    d->devolucao = j.devolucao;
    d->empresa_local = j.LocalRecebimento();
    d->HabilitaData();
    d->AlteraRegistro(*j.Q_Recebimento_Titulo);
    const bool gravado = d->Tag() == 1;
    d->Free();
    return gravado;
  };
  JanelaRecebimento = [](TF_Recebimento_Titulo& j, const std::string& tipo) {
    if (tipo == "B") RecebimentoPorBanco(j);
    if (tipo == "C") RecebimentoPorCheque(j);
    if (tipo == "V") {
      auto* c = new TF_Recebimento_Titulo_Conversao(&j, j);
      c->ShowModal();
      c->Free();
    }
  };
  CarregaEmpresas();
  Liquidados = new TAbaRecebimentosLiquidados(*this);
}

TF_Recebimento_Titulo::~TF_Recebimento_Titulo() = default;

void TF_Recebimento_Titulo::CarregaEmpresas() {
  data::TQuery q(&Database1());
  q.SetSQLText(
      "SELECT CODIGO_EMPRESA, RAZAO_SOCIAL FROM ZELTA_FIS.EMPRESA"
      " WHERE ZELTA.PERMISSAO_EMPRESA(CODIGO_EMPRESA) = 1 ORDER BY CODIGO_EMPRESA");
  q.Open();
  DBLookupComboBox1->Items()->Clear();
  DBLookupComboBox2->Items()->Clear();
  locais_.clear();
  empresas_ = {0};
  DBLookupComboBox2->Items()->Add("(0) <Todas> ");
  for (; !q.Eof(); q.Next()) {
    const double codigo = Num(q, "CODIGO_EMPRESA");
    const std::string texto =
        "(" + rtl::FormatFloat("00", codigo) + ") " + q.FieldByName("RAZAO_SOCIAL")->AsString();
    locais_.push_back(codigo);
    empresas_.push_back(codigo);
    DBLookupComboBox1->Items()->Add(texto);
    DBLookupComboBox2->Items()->Add(texto);
  }
}

double TF_Recebimento_Titulo::Local() const {
  if (devolucao) {
    const int i = DBLookupComboBox1->ItemIndex();
    return i > 0 && i < static_cast<int>(empresas_.size()) ? empresas_[static_cast<size_t>(i)] : 0;
  }
  const int i = DBLookupComboBox1->ItemIndex();
  return i >= 0 && i < static_cast<int>(locais_.size()) ? locais_[static_cast<size_t>(i)] : 0;
}

void TF_Recebimento_Titulo::EmpresaDoLocal() {
  // Going to a date keeps the company the clerk chose.
  TWinControl* destino = ExitFocusTarget(this);
  for (TWinControl* d : std::initializer_list<TWinControl*>{DataBase, DataInicial, DataFinal})
    if (destino == d) return;
  if (Liquidados && (destino == Liquidados->DataInicial || destino == Liquidados->DataFinal))
    return;
  const auto it = std::find(empresas_.begin(), empresas_.end(), Local());
  if (it != empresas_.end()) DBLookupComboBox2->SetItemIndex(static_cast<int>(it - empresas_.begin()));
}

double TF_Recebimento_Titulo::LocalRecebimento() const {
  // In return mode the local company is the title's own.
  return devolucao && Q_Titulo->Active() && !Q_Titulo->IsEmpty()
             ? Num(*Q_Titulo, "CODIGO_EMPRESA_LOCAL")
             : Local();
}

double TF_Recebimento_Titulo::Empresa() const {
  const int i = DBLookupComboBox2->ItemIndex();
  return i > 0 && i < static_cast<int>(empresas_.size()) ? empresas_[static_cast<size_t>(i)] : 0;
}

void TF_Recebimento_Titulo::PreparaDevolucao(const TDevolucaoRecebimento& d) {
  devolucao = true;
  devolucao_integral = d.Integral();
  // "Local" offers the row 0 of every local company, as "Empresa" does.
  DBLookupComboBox1->Items()->Clear();
  for (int i = 0; i < DBLookupComboBox2->Items()->Count(); ++i)
    DBLookupComboBox1->Items()->Add(DBLookupComboBox2->Items()->Get(i));
  DBLookupComboBox1->SetItemIndex(0);
  DBLookupComboBox2->SetItemIndex(0);
  // Fines and interest run to the base date: the server's day, not the workstation's clock.
  DataBase->SetDate(rtl::DateOf(DataServidor()));
  ComboBox1->SetItemIndex(2);
  ComboBox1Change(ComboBox1);
  Edit2->SetText(rtl::FormatFloat("0", d.Cliente()));
  Label_Codigo->SetCaption(BuscaValor("ZELTA_FIN.CLIENTE", "RAZAO_SOCIAL", "CODIGO_CLIENTE",
                                      rtl::Variant(d.Cliente()))
                               .AsString());
  for (TControl* c : std::initializer_list<TControl*>{DBLookupComboBox1, DBLookupComboBox2,
                                                      DataBase, ComboBox1, Edit2, Edit_Mes,
                                                      b_cliente})
    c->SetEnabled(false);
}

void TF_Recebimento_Titulo::FormShow(TObject* Sender) {
  TF_Single_Form::FormShow(Sender);
  PageControl1->SetActivePage(TabPendentes);
  if (devolucao) {
    b_executa->Click();
  } else {
    const rtl::Variant atual = EmpresaAtual();
    const auto it = std::find(locais_.begin(), locais_.end(), atual.IsNull() ? -1 : atual.AsFloat());
    DBLookupComboBox1->SetItemIndex(it == locais_.end() ? 0 : static_cast<int>(it - locais_.begin()));
    DBLookupComboBox2->SetItemIndex(0);
    DataBase->SetDate(rtl::DateOf(DataServidor()));
    ComboBox1->SetItemIndex(0);
    ComboBox1Change(ComboBox1);
    b_detalhes->SetEnabled(false);
    b_baixar->SetEnabled(false);
    if (DataBase->CanFocus()) DataBase->SetFocus();
  }
  const rtl::Variant pode = BuscaValor("ZELTA_RH.FUNCIONARIO", "CANCELAR_LIQUIDACAO", "USERNAME",
                                       rtl::Variant(Database1().UserName()));
  permite_cancelar = pode.IsNull() ? 0 : static_cast<int>(pode.AsInteger());
}

void TF_Recebimento_Titulo::ComboBox1Change(TObject*) {
  clausula_in_titulo.clear();
  chaves_.clear();
  extra_.clear();
  Q_Titulo->Close();
  sql_atual_.clear();
  b_detalhes->SetEnabled(false);
  const std::string c = Criterio();
  const bool codigo = c == "Cliente" || c == "Representante";
  const bool periodo = c == "Período";
  DataInicial->SetVisible(periodo);
  DataFinal->SetVisible(periodo);
  b_executa->SetVisible(codigo || periodo);
  Edit2->SetVisible(codigo);
  Label_Codigo->SetVisible(codigo);
  b_cliente->SetVisible(codigo);
  Edit_Mes->SetVisible(codigo);
  Label_Mes->SetVisible(codigo);
  Edit1->SetVisible(c == "Chave");
  Edit4->SetVisible(c == "Número Título" || c == "Código Barras");
  Edit1->Clear();
  Edit4->Clear();
  if (codigo) {
    Edit2->Clear();
    Label_Codigo->SetCaption("");
  }
  if (periodo) {
    DataInicial->Clear();
    DataFinal->Clear();
  }
}

void TF_Recebimento_Titulo::AbrePendentes(
    const std::string& sql, const std::vector<std::pair<std::string, rtl::Variant>>& extra) {
  Q_Titulo->Close();
  Q_Titulo->SetSQLText(EmOrdem(sql));
  Q_Titulo->ParamByName("EMPRESA")->SetAsFloat(Empresa());
  Q_Titulo->ParamByName("LOCAL")->SetAsFloat(Local());
  Q_Titulo->ParamByName("DATA_BASE")->SetAsDateTime(DataBase->Date());
  for (const auto& [nome, valor] : extra) Q_Titulo->ParamByName(nome)->SetValue(valor);
  extra_ = extra;
  sql_atual_ = sql;
  Q_Titulo->Open();
}

void TF_Recebimento_Titulo::AcrescentaTitulo(TEdit* edit, const std::string& coluna,
                                             const std::string& mensagem, bool abertos) {
  const std::string valor = rtl::Trim(edit->Text());
  if (coluna == "SEQUENCIAL_TITULO_RECEBER" ? rtl::StrToFloatDef(valor, 0) == 0 : valor.empty())
    return;
  data::TQuery q(&Database1());
  q.SetSQLText("SELECT SEQUENCIAL_TITULO_RECEBER FROM ZELTA_FIN.TITULO_RECEBER WHERE " + coluna +
               " = :VALOR AND (:EMPRESA = 0 OR CODIGO_EMPRESA = :EMPRESA)"
               " AND CODIGO_EMPRESA_LOCAL = :LOCAL" +
               (abertos ? " AND DATA_BAIXA IS NULL" : "") +
               " ORDER BY SEQUENCIAL_TITULO_RECEBER");
  if (coluna == "SEQUENCIAL_TITULO_RECEBER")
    q.ParamByName("VALOR")->SetAsFloat(rtl::StrToFloatDef(valor, 0));
  else
    q.ParamByName("VALOR")->SetAsString(valor);
  q.ParamByName("EMPRESA")->SetAsFloat(Empresa());
  q.ParamByName("LOCAL")->SetAsFloat(Local());
  q.Open();
  if (q.Eof()) {
    Erro(mensagem);
    if (edit->CanFocus()) edit->SetFocus();
    return;
  }
  const auto chave = static_cast<std::int64_t>(Num(q, "SEQUENCIAL_TITULO_RECEBER"));
  if (std::find(chaves_.begin(), chaves_.end(), chave) == chaves_.end()) chaves_.push_back(chave);
  clausula_in_titulo.clear();
  // The gathered keys are bound, one parameter each.
  std::string lista;
  std::vector<std::pair<std::string, rtl::Variant>> binds;
  for (size_t i = 0; i < chaves_.size(); ++i) {
    const std::string nome = "K" + std::to_string(i);
    clausula_in_titulo += (i ? "," : "") + std::to_string(chaves_[i]);
    lista += (i ? ", :" : ":") + nome;
    binds.emplace_back(nome, rtl::Variant(static_cast<long long>(chaves_[i])));
  }
  AbrePendentes(sql_anterior_titulo + " AND SEQUENCIAL_TITULO_RECEBER IN (" + lista + ")", binds);
  edit->Clear();
  if (edit->CanFocus()) edit->SetFocus();
  b_detalhes->SetEnabled(!Q_Titulo->IsEmpty());
}

void TF_Recebimento_Titulo::Edit1Exit(TObject*) {
  AcrescentaTitulo(Edit1, "SEQUENCIAL_TITULO_RECEBER",
                   "Título receber inexistente nesta empresa ou já liquidado !", true);
}

void TF_Recebimento_Titulo::Edit4Exit(TObject*) {
  if (Criterio() == "Código Barras")
    AcrescentaTitulo(Edit4, "NUMERO_TITULO_BANCO", "Título receber inexistente nesta empresa!",
                     false);
  else
    AcrescentaTitulo(Edit4, "NUMERO_TITULO",
                     "Título receber inexistente nesta empresa ou já liquidado!", true);
}

void TF_Recebimento_Titulo::Edit2Exit(TObject*) {
  const double codigo = rtl::StrToFloatDef(rtl::Trim(Edit2->Text()), 0);
  const bool cliente = Criterio() == "Cliente";
  Label_Codigo->SetCaption(
      codigo == 0 ? std::string()
                  : BuscaValor(cliente ? "ZELTA_FIN.CLIENTE" : "ZELTA_FIN.REPRESENTANTE",
                               "RAZAO_SOCIAL",
                               cliente ? "CODIGO_CLIENTE" : "CODIGO_REPRESENTANTE",
                               rtl::Variant(codigo))
                        .AsString());
}

void TF_Recebimento_Titulo::b_clienteClick(TObject*) {
  auto* p = Create<TF_PesquisaGlobal>(this);
  if (Criterio() == "Cliente")
    p->Query->SetSQLText(
        "SELECT razao_social \"Razão Social\", codigo_cliente \"Código\","
        " nome_fantazia \"Fantasia\" FROM ZELTA_FIN.Cliente"
        " WHERE UPPER(razao_social) LIKE :WordSearch ORDER BY razao_social");
  else
    p->Query->SetSQLText(
        "SELECT razao_social \"Razão Social\", codigo_representante \"Código\","
        " nome_fantasia \"Fantasia\" FROM ZELTA_FIN.Representante"
        " WHERE UPPER(razao_social) LIKE :WordSearch ORDER BY razao_social");
  p->ResultField = 2;
  p->WordSearch = true;
  const rtl::Variant v = p->Open();
  p->Free();
  if (v.IsNull()) return;
  Edit2->SetText(v.AsString());
  Edit2Exit(Edit2);
}

void TF_Recebimento_Titulo::b_executaClick(TObject*) {
  Q_Titulo->Close();
  const std::string c = Criterio();
  if (c == "Período") {
    if (DataFinal->Date() < DataInicial->Date()) {
      Erro("Data Inicial não pode ser maior que Data Final !");
      DataInicial->Clear();
      if (DataInicial->CanFocus()) DataInicial->SetFocus();
      return;
    }
    AbrePendentes(sql_anterior_titulo + kCondicaoPeriodo,
                  {{"INICIAL", rtl::Variant(DataInicial->Date())},
                   {"FINAL", rtl::Variant(DataFinal->Date())}});
  } else if (c == "Cliente" || c == "Representante") {
    const double codigo = rtl::StrToFloatDef(rtl::Trim(Edit2->Text()), 0);
    if (codigo != 0) {
      const auto mes = static_cast<int>(rtl::StrToIntDef(rtl::Trim(Edit_Mes->Text()), 0));
      const std::string sql =
          sql_anterior_titulo +
          (c == "Cliente" ? "AND CODIGO_CLIENTE = :codigo " : "AND CODIGO_REPRESENTANTE = :codigo ") +
          "AND TO_CHAR(Data_Vencimento, 'MM') = DECODE( :MES, '00',"
          " TO_CHAR(Data_Vencimento, 'MM'), :MES ) ";
      AbrePendentes(sql, {{"CODIGO", rtl::Variant(codigo)},
                          {"MES", rtl::Variant(rtl::FormatFloat("00", mes >= 0 && mes <= 12 ? mes : 0))}});
    }
  }
  PageControl1->SetActivePage(TabPendentes);
  b_detalhes->SetEnabled(Q_Titulo->Active() && !Q_Titulo->IsEmpty());
}

void TF_Recebimento_Titulo::Reativa_Sql(TObject*) {
  Q_Titulo->Close();
  if (Criterio() == "Período") {
    AbrePendentes(sql_anterior_titulo + kCondicaoPeriodo,
                  {{"INICIAL", rtl::Variant(DataInicial->Date())},
                   {"FINAL", rtl::Variant(DataFinal->Date())}});
  } else if (!sql_atual_.empty()) {
    AbrePendentes(sql_atual_, extra_);
  }
  b_detalhes->SetEnabled(PageControl1->ActivePage() == TabPendentes && Q_Titulo->Active() &&
                         !Q_Titulo->IsEmpty());
}

void TF_Recebimento_Titulo::DataBaseExit(TObject* Sender) {
  if (DataBase->Date() == v_data_base) return;
  v_data_base = DataBase->Date();
  if (Q_Titulo->Active()) Reativa_Sql(Sender);
}

void TF_Recebimento_Titulo::PageControl1Change(TObject*) {
  if (PageControl1->ActivePage() == TabPendentes)
    b_detalhes->SetEnabled(Q_Titulo->Active() && !Q_Titulo->IsEmpty());
  else
    b_detalhes->SetEnabled(false);
}

void TF_Recebimento_Titulo::b_detalhesClick(TObject*) {
  if (!Q_Titulo->Active() || Q_Titulo->IsEmpty()) return;
  RegistraTituloReceberNovoDetalhe();
  auto* lista = Create<TF_Titulo_Receber_Novo>(this);
  data::TQuery& q = *lista->Q_Titulo_Receber;
  q.Close();
  q.ParamByName("EMPRESA")->SetAsFloat(Num(*Q_Titulo, "CODIGO_EMPRESA"));
  q.ParamByName("CHAVE")->SetAsFloat(Num(*Q_Titulo, "SEQUENCIAL_TITULO_RECEBER"));
  for (const char* p : {"ABERTO", "LIQUIDADO", "VENCIDO"}) q.ParamByName(p)->SetAsString("S");
  q.Open();
  if (TF_Titulo_Receber_Novo_Detalhe* d = DetalheTituloReceberAtual()) {
    HabilitaControles(d, false);
    d->B_Sair->SetEnabled(true);
    d->ShowModal();
  }
  lista->Free();
}

void TF_Recebimento_Titulo::Edit3Exit(TObject*) {
  const double codigo = rtl::StrToFloatDef(rtl::Trim(Edit3->Text()), 0);
  v_tipo_baixa.clear();
  Label_TipoBaixa->SetCaption("");
  if (codigo == 0) {
    b_baixar->SetEnabled(false);
    return;
  }
  const std::string permitido =
      "RECEBER = 1 AND zelta_fin.pkg_tipo_baixa.permissao_usuario(codigo_tipo_baixa) = 1";
  const rtl::Variant letra =
      BuscaValor("ZELTA_FIN.Tipo_Baixa", "TIPO", "codigo_tipo_baixa", rtl::Variant(codigo), permitido);
  Label_TipoBaixa->SetCaption(BuscaValor("ZELTA_FIN.Tipo_Baixa", "DESCRICAO", "codigo_tipo_baixa",
                                         rtl::Variant(codigo), permitido)
                                  .AsString());
  v_tipo_baixa = letra.IsNull() ? std::string() : letra.AsString();
  if (v_tipo_baixa.empty()) {
    b_baixar->SetEnabled(false);
    return;
  }
  if (std::string("BCDFNV").find(v_tipo_baixa) == std::string::npos || v_tipo_baixa.size() != 1) {
    Informa(std::string(kTipoInvalido) +
            "\nSó serão permitidas os tipos de baixa 'Cheque Pré-Datado', 'Banco', "
            "'Cancelamento', 'Desconto Folha', 'Conversão' e 'A Vista'.");
    v_tipo_baixa.clear();
    b_baixar->SetEnabled(false);
    if (Edit3->CanFocus()) Edit3->SetFocus();
    return;
  }
  const bool varios = v_tipo_baixa == "B" || v_tipo_baixa == "C" || v_tipo_baixa == "V";
  const TDBGridOptions o = DBGrid3->Options();
  DBGrid3->SetOptions(varios ? (o | dgMultiSelect) : (o & ~static_cast<unsigned>(dgMultiSelect)));
  if (!varios) DBGrid3->SelectedRows().Clear();
  b_baixar->SetEnabled(true);
}

void TF_Recebimento_Titulo::b_tipobaixaClick(TObject*) {
  auto* p = Create<TF_PesquisaGlobal>(this);
  p->Query->SetSQLText(
      "SELECT Descricao \"Descrição\", codigo_tipo_baixa \"Código\","
      " DECODE(TIPO, 'D', 'A Vista', 'F', 'Desconto Folha', 'N', 'Cancelamento', 'B', 'Banco',"
      " 'C', 'Cheque Pré-Datado', 'V', 'Conversão', TIPO) \"Tipo\" FROM ZELTA_FIN.Tipo_Baixa"
      " WHERE RECEBER = 1 AND zelta_fin.pkg_tipo_baixa.permissao_usuario(codigo_tipo_baixa) = 1"
      " AND UPPER(Descricao) LIKE :WordSearch ORDER BY Descricao");
  p->ResultField = 2;
  p->WordSearch = true;
  const rtl::Variant v = p->Open();
  p->Free();
  if (v.IsNull()) return;
  Edit3->SetText(v.AsString());
  Edit3Exit(Edit3);
}

bool TF_Recebimento_Titulo::LeParametros(TParametrosRecebimento& p) {
  data::TQuery q(&Database1());
  q.SetSQLText(
      "SELECT REC_ACRESCIMO1, REC_ACRESCIMO2, REC_DESCONTO1, REC_DESCONTO2,"
      " NVL(REC_ACRESCIMO1_MULTA, 0) A1M, NVL(REC_ACRESCIMO1_MORA, 0) A1J,"
      " NVL(REC_ACRESCIMO2_MULTA, 0) A2M, NVL(REC_ACRESCIMO2_MORA, 0) A2J,"
      " NVL(REC_DESCONTO1_DESCONTO_ATE, 0) D1D, NVL(REC_DESCONTO1_ABATIMENTO, 0) D1A,"
      " NVL(REC_DESCONTO2_DESCONTO_ATE, 0) D2D, NVL(REC_DESCONTO2_ABATIMENTO, 0) D2A"
      " FROM ZELTA_FIN.PARAMETROS WHERE CODIGO_EMPRESA = :EMPRESA");
  q.ParamByName("EMPRESA")->SetAsFloat(LocalRecebimento());
  q.Open();
  if (q.Eof()) {
    MessageDlg("Atenção! É preciso configurar a tabela de parâmetros financeiros!", mtWarning,
               {mbOK});
    return false;
  }
  p.contaAcrescimo1 = q.FieldByName("REC_ACRESCIMO1")->Value();
  p.contaAcrescimo2 = q.FieldByName("REC_ACRESCIMO2")->Value();
  p.contaDesconto1 = q.FieldByName("REC_DESCONTO1")->Value();
  p.contaDesconto2 = q.FieldByName("REC_DESCONTO2")->Value();
  p.acrescimo1Multa = Num(q, "A1M") == 1;
  p.acrescimo1Mora = Num(q, "A1J") == 1;
  p.acrescimo2Multa = Num(q, "A2M") == 1;
  p.acrescimo2Mora = Num(q, "A2J") == 1;
  p.desconto1Ate = Num(q, "D1D") == 1;
  p.desconto1Abatimento = Num(q, "D1A") == 1;
  p.desconto2Ate = Num(q, "D2D") == 1;
  p.desconto2Abatimento = Num(q, "D2A") == 1;
  return true;
}

void TF_Recebimento_Titulo::InsereTrabalho(const TParametrosRecebimento& p, double codigoTipo,
                                           bool zerado) {
  data::TDataSet& t = *Q_Titulo;
  TTituloPendente pend;
  pend.valorAberto = Num(t, "VALOR_ABERTO");
  pend.valorAtualizado = Num(t, "VALOR_ATUALIZADO");
  pend.multa = Num(t, "VALOR_MULTA");
  pend.mora = Num(t, "VALOR_MORA");
  pend.diasAtraso = Num(t, "DIAS_ATRASO");
  pend.dataDesconto = Num(t, "DATA_DESCONTO");
  pend.desconto = Num(t, "DESCONTO");
  pend.abatimento = Num(t, "ABATIMENTO");
  const TValoresRecebimento v =
      zerado ? TValoresRecebimento{} : ValoresRecebimento(pend, p, DataBase->Date().Value);
  auto conta = [zerado](double valor, const rtl::Variant& c) {
    return zerado ? rtl::Variant() : ContaSe(valor, c);
  };
  data::TQuery q(&Database1());
  q.SetSQLText(
      "INSERT INTO ZELTA_FIN.WORK_RECEBIMENTO (ID_RECEBIMENTO_ANDAMENTO,"
      " SEQUENCIAL_MOVIMENTO_BANCARIO, SEQUENCIAL_CHEQUE_PRE, SEQUENCIAL_TITULO_RECEBER,"
      " CONTA_ACRESCIMO1, CODIGO_TIPO_BAIXA, VALOR_BRUTO, VALOR_LIQUIDO, ACRESCIMO1, ACRESCIMO2,"
      " DESCONTO1, DESCONTO2, DATA, CONTA_ACRESCIMO2, CONTA_DESCONTO1, CONTA_DESCONTO2)"
      " VALUES (:ID, 1, 1, :T, :CA1, :K, :B, :L, :A1, :A2, :D1, :D2, TRUNC(:DATA), :CA2, :CD1,"
      " :CD2)");
  q.ParamByName("ID")->SetAsFloat(static_cast<double>(id_recebimento));
  q.ParamByName("T")->SetAsFloat(Num(t, "SEQUENCIAL_TITULO_RECEBER"));
  q.ParamByName("K")->SetAsFloat(codigoTipo);
  q.ParamByName("B")->SetAsFloat(v.bruto);
  q.ParamByName("L")->SetAsFloat(v.liquido);
  q.ParamByName("A1")->SetAsFloat(v.acrescimo1);
  q.ParamByName("A2")->SetAsFloat(v.acrescimo2);
  q.ParamByName("D1")->SetAsFloat(v.desconto1);
  q.ParamByName("D2")->SetAsFloat(v.desconto2);
  q.ParamByName("DATA")->SetAsDateTime(DataBase->Date());
  q.ParamByName("CA1")->SetValue(conta(v.acrescimo1, p.contaAcrescimo1));
  q.ParamByName("CA2")->SetValue(conta(v.acrescimo2, p.contaAcrescimo2));
  q.ParamByName("CD1")->SetValue(conta(v.desconto1, p.contaDesconto1));
  q.ParamByName("CD2")->SetValue(conta(v.desconto2, p.contaDesconto2));
  q.ExecSQL();
}

void TF_Recebimento_Titulo::AbreTrabalho() {
  Q_Recebimento_Titulo->Close();
  Q_Recebimento_Titulo->ParamByName("ID")->SetAsFloat(static_cast<double>(id_recebimento));
  Q_Recebimento_Titulo->Open();
}

void InsereRecebimentoFatura(data::TDataSet& w) {
  const rtl::Variant titulo = w.FieldByName("SEQUENCIAL_TITULO_RECEBER")->Value();
  data::TQuery q(&Database1());
  q.SetSQLText(
      "INSERT INTO ZELTA_FIN.RECEBIMENTO_FATURA (SEQUENCIAL_RECEBIMENTO_FATURA,"
      " SEQUENCIAL_TITULO_RECEBER, CONTA_ACRESCIMO1, CODIGO_TIPO_BAIXA, VALOR_BRUTO,"
      " VALOR_LIQUIDO, ACRESCIMO1, ACRESCIMO2, DESCONTO1, DESCONTO2, DATA, CONTA_ACRESCIMO2,"
      " CONTA_DESCONTO1, CONTA_DESCONTO2, OBSERVACAO, USUARIO, DATA_CRIACAO)"
      " VALUES (ZELTA_FIN.SQ_RECEBIMENTO_FATURA.NEXTVAL, :T, :CA1, :K, :B, :L, :A1, :A2, :D1,"
      " :D2, :DATA, :CA2, :CD1, :CD2, :OBS, USER, SYSDATE)");
  q.ParamByName("T")->SetValue(titulo);
  const std::pair<const char*, const char*> numeros[] = {
      {"CA1", "CONTA_ACRESCIMO1"}, {"K", "CODIGO_TIPO_BAIXA"}, {"B", "VALOR_BRUTO"},
      {"L", "VALOR_LIQUIDO"},      {"A1", "ACRESCIMO1"},       {"A2", "ACRESCIMO2"},
      {"D1", "DESCONTO1"},         {"D2", "DESCONTO2"},        {"CA2", "CONTA_ACRESCIMO2"},
      {"CD1", "CONTA_DESCONTO1"},  {"CD2", "CONTA_DESCONTO2"}};
  for (const auto& [param, campo] : numeros) q.ParamByName(param)->SetAsFloat(Num(w, campo));
  q.ParamByName("DATA")->SetAsDateTime(w.FieldByName("DATA")->AsDateTime());
  q.ParamByName("OBS")->SetAsString(w.FieldByName("OBSERVACAO")->AsString());
  q.ExecSQL();
  data::TQuery l(&Database1());
  l.SetSQLText("BEGIN ZELTA_FIN.PKG_TITULO_RECEBER.LIQUIDA(:T); END;");
  l.ParamByName("T")->SetValue(titulo);
  l.ExecSQL();
}

void TF_Recebimento_Titulo::GravaRecebimentoFatura() {
  data::TDataSet& w = *Q_Recebimento_Titulo;
  data::EmPasso(Database1(), [&] {
    // Read again under its row lock: a title settled meanwhile, or a gross value above what
    // is open, refuses the receipt.
    ConfereTituloAberto(Database1(), w.FieldByName("SEQUENCIAL_TITULO_RECEBER")->Value(),
                        Num(w, "VALOR_BRUTO"));
    InsereRecebimentoFatura(w);
  });
}

void TF_Recebimento_Titulo::b_baixarClick(TObject* Sender) {
  const double codigo = rtl::StrToFloatDef(rtl::Trim(Edit3->Text()), 0);
  if (codigo == 0) {
    Informa(kTipoInvalido);
    b_baixar->SetEnabled(false);
    if (Edit3->CanFocus()) Edit3->SetFocus();
    return;
  }
  Edit3Exit(Edit3);
  if (v_tipo_baixa.empty() || !Q_Titulo->Active() || Q_Titulo->IsEmpty()) return;
  {
    data::TQuery d(&Database1());
    d.SetSQLText("DELETE FROM ZELTA_FIN.WORK_RECEBIMENTO WHERE ID_RECEBIMENTO_ANDAMENTO = :ID");
    d.ParamByName("ID")->SetAsFloat(static_cast<double>(id_recebimento));
    d.ExecSQL();
  }
  const bool varios = v_tipo_baixa == "B" || v_tipo_baixa == "C" || v_tipo_baixa == "V";
  const std::string c = Criterio();
  const data::TBookmark atual = Q_Titulo->GetBookmark();
  // Every title taken: the marked ones, and the current one when the criterion gathers titles
  // one by one or nothing is marked.
  std::vector<data::TBookmark> tomados;
  if (varios) tomados = DBGrid3->SelectedRows().List();
  const bool umAUm = c == "Chave" || c == "Número Título" || c == "Código Barras";
  if (!varios || tomados.empty() || umAUm)
    if (std::find(tomados.begin(), tomados.end(), atual) == tomados.end()) tomados.push_back(atual);
  std::vector<std::string> proibidos;
  for (const data::TBookmark& b : tomados) {
    Q_Titulo->GotoBookmark(b);
    data::TQuery e(&Database1());
    e.SetSQLText(
        "SELECT COUNT(*) N FROM ZELTA_FIN.TIPO_BAIXA_ESPECIE_COBRANCA"
        " WHERE CODIGO_TIPO_BAIXA = :K AND ID_ESPECIE_COBRANCA = :E");
    e.ParamByName("K")->SetAsFloat(codigo);
    e.ParamByName("E")->SetAsFloat(Num(*Q_Titulo, "ID_ESPECIE_COBRANCA"));
    e.Open();
    if (Num(e, "N") > 0) proibidos.push_back(Q_Titulo->FieldByName("NUMERO_TITULO")->AsString());
  }
  Q_Titulo->GotoBookmark(atual);
  if (!proibidos.empty()) {
    std::string lista;
    for (const auto& n : proibidos) lista += (lista.empty() ? "" : ", ") + n;
    Informa("O tipo de baixa selecionado não é permitido para a espécie de cobrança do(s) título(s): " +
            lista + "!");
    return;
  }
  TParametrosRecebimento p;
  if (!LeParametros(p)) return;

  if (!varios) {
    InsereTrabalho(p, codigo, devolucao_integral);
    AbreTrabalho();
    if (DialogoRecebimento && DialogoRecebimento(*this)) {
      AbreTrabalho();
      GravaRecebimentoFatura();
    }
  } else {
    double total = 0;
    for (const data::TBookmark& b : tomados) {
      Q_Titulo->GotoBookmark(b);
      InsereTrabalho(p, codigo, false);
    }
    DBGrid3->SelectedRows().Clear();
    AbreTrabalho();
    for (Q_Recebimento_Titulo->First(); !Q_Recebimento_Titulo->Eof(); Q_Recebimento_Titulo->Next())
      total += Num(*Q_Recebimento_Titulo, "VALOR_LIQUIDO");
    Q_Recebimento_Titulo->First();
    lbTotal->SetCaption("Total: " + rtl::FormatFloat("#,###,###,##0.00", total));
    if (v_tipo_baixa == "V") {
      data::TQuery k(&Database1());
      k.SetSQLText(
          "SELECT COUNT(DISTINCT T.CODIGO_CLIENTE) N FROM ZELTA_FIN.WORK_RECEBIMENTO W"
          " JOIN ZELTA_FIN.TITULO_RECEBER T"
          "   ON T.SEQUENCIAL_TITULO_RECEBER = W.SEQUENCIAL_TITULO_RECEBER"
          " WHERE W.ID_RECEBIMENTO_ANDAMENTO = :ID");
      k.ParamByName("ID")->SetAsFloat(static_cast<double>(id_recebimento));
      k.Open();
      if (Num(k, "N") > 1) {
        Erro("ATENÇÃO: Os titulos devem ser do mesmo cliente !");
        return;
      }
    }
    if (JanelaRecebimento) JanelaRecebimento(*this, v_tipo_baixa);
  }
  Reativa_Sql(Sender);
}
