#include "finance/receivables/U_Instrucao_Titulo.h"

#include "finance/receivables/U_Titulo_Receber_Novo_Detalhe_Instrucao.h"
#include "frame/routines/Consulta.h"
#include "frame/forms/ControlesJanela.h"
#include "frame/DataModuleLibrary.h"
#include "frame/search/PesquisaSQL.h"
#include "frame/search/U_PesquisaGlobal.h"
#include "frame/routines/U_ZELTA.h"
#include "platform/rtl/SysUtils.h"

using namespace vcl;

namespace {

constexpr const char* kNenhum = "< Nenhum >";
constexpr const char* kAtencao = ".:: Atenção ::.";

// The open titles of a company (0: all) and local company (0: all).
constexpr const char* kSqlTitulos =
    "SELECT T.SEQUENCIAL_TITULO_RECEBER \"Chave\", T.NUMERO_TITULO \"Numero\","
    " T.CODIGO_EMPRESA \"Codigo Empresa\", E.CODIGO_ESPECIE \"Especie\","
    " SUBSTR(C.RAZAO_SOCIAL, 1, 40) \"Favorecido\", T.DATA_VENCIMENTO \"Vencimento\","
    " T.VALOR \"Valor\", T.CODIGO_CLIENTE \"Codigo Cliente\", T.DATA_EMISSAO \"Data Emissão\","
    " T.ORIGEM \"Origem\", T.CODIGO_BANCO \"Codigo Banco\", T.ABATIMENTO, T.NUMERO_TITULO_BANCO,"
    " CAST(NULL AS NUMBER) \"Borderô\","
    " ZELTA_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO(T.SEQUENCIAL_TITULO_RECEBER) VALOR_ABERTO"
    " FROM ZELTA_FIN.TITULO_RECEBER T"
    " LEFT JOIN ZELTA_FIN.ESPECIE_TITULO E"
    "   ON E.SEQUENCIAL_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO"
    " LEFT JOIN ZELTA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = T.CODIGO_CLIENTE"
    " WHERE T.DATA_BAIXA IS NULL AND (:EMPRESA = 0 OR T.CODIGO_EMPRESA = :EMPRESA)"
    " AND (:LOCAL = 0 OR T.CODIGO_EMPRESA_LOCAL = :LOCAL)";

// Closed folders: open titles whose orders went on a settled load, of a title species sent to
// the bank and a collection species of an account, with no instruction that goes in a
// remittance yet.
constexpr const char* kSqlPastasFechadas =
    "SELECT T.SEQUENCIAL_TITULO_RECEBER \"Chave\", T.NUMERO_TITULO \"Numero\","
    " T.CODIGO_EMPRESA \"Codigo Empresa\", E.CODIGO_ESPECIE \"Especie\","
    " SUBSTR(ZELTA_FIN.DESCRICAO_TITULO_RECEBER(T.SEQUENCIAL_TITULO_RECEBER), 1, 40)"
    " \"Favorecido\", T.DATA_VENCIMENTO \"Vencimento\", T.VALOR \"Valor\","
    " T.CODIGO_CLIENTE \"Codigo Cliente\", T.DATA_EMISSAO \"Data Emissão\","
    " T.ORIGEM \"Origem\", T.CODIGO_BANCO \"Codigo Banco\", T.ABATIMENTO, T.NUMERO_TITULO_BANCO,"
    " CAST(NULL AS NUMBER) \"Borderô\","
    " ZELTA_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO(T.SEQUENCIAL_TITULO_RECEBER) VALOR_ABERTO"
    " FROM ZELTA_FIN.TITULO_RECEBER T"
    " JOIN ZELTA_FIN.ESPECIE_TITULO E ON E.SEQUENCIAL_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO"
    " JOIN ZELTA_FIN.ESPECIE_COBRANCA EC ON EC.ID_ESPECIE_COBRANCA = T.ID_ESPECIE_COBRANCA"
    " WHERE T.DATA_BAIXA IS NULL AND E.REMESSA_BANCARIA = 1 AND EC.TIPO = 'CO'"
    " AND (:EMPRESA = 0 OR T.CODIGO_EMPRESA = :EMPRESA)"
    " AND (:LOCAL = 0 OR T.CODIGO_EMPRESA_LOCAL = :LOCAL)"
    " AND EXISTS (SELECT 1 FROM ZELTA_FIN.RELACIONAMENTO_TITULO_RECEBER R"
    "   JOIN ZELTA_VEN.ITEM_ROMANEIO IR ON IR.SEQUENCIAL_PEDIDO = R.SEQUENCIAL_PEDIDO"
    "   JOIN ZELTA_VEN.ROMANEIO RO ON RO.SEQUENCIAL_ROMANEIO = IR.SEQUENCIAL_ROMANEIO"
    "   WHERE R.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER"
    "   AND RO.DATA_BAIXA IS NOT NULL)"
    " AND NOT EXISTS (SELECT 1 FROM ZELTA_FIN.INSTRUCAO_TITULO I"
    "   JOIN ZELTA_FIN.INSTRUCAO_COBRANCA IC"
    "     ON IC.CODIGO_INSTRUCAO_COBRANCA = I.CODIGO_INSTRUCAO_COBRANCA"
    "   WHERE I.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER AND IC.GERA_REMESSA = 1)";

void Atencao(const std::string& texto, int icone = MB_ICONWARNING) {
  Application->MessageBox(texto, kAtencao, MB_OK | icone);
}

// A word search over `sql`; the chosen row's field `campo` (1-based), null when cancelled.
rtl::Variant PesquisaPalavra(TComponent* dono, const char* sql, int campo) {
  auto* p = Create<TF_PesquisaGlobal>(dono);
  p->Query->SetSQLText(sql);
  p->ResultField = campo;
  p->WordSearch = true;
  const rtl::Variant v = p->Open();
  p->Free();
  return v;
}

std::string Numero(double v) {
  return rtl::FormatFloat("0", v);
}

}  // namespace

void TContaCorrente::carregaDados(const rtl::Variant& chave) {
  limpaDados();
  if (chave.IsNull()) return;
  data::TQuery q(&Database1());
  q.SetSQLText(
      "SELECT CC.SEQUENCIAL_CONTA_CORRENTE, CC.NUMERO_CONTA, CC.NOME, A.CODIGO_BANCO,"
      " B.NOME NOME_BANCO, A.NUMERO_AGENCIA, A.NOME NOME_AGENCIA"
      " FROM ZELTA_FIN.CONTA_CORRENTE CC JOIN ZELTA_FIN.AGENCIA A"
      "   ON A.SEQUENCIAL_AGENCIA = CC.SEQUENCIAL_AGENCIA"
      " JOIN ZELTA_FIN.BANCO B ON B.CODIGO_BANCO = A.CODIGO_BANCO"
      " WHERE CC.SEQUENCIAL_CONTA_CORRENTE = :CHAVE");
  q.ParamByName("CHAVE")->SetValue(chave);
  q.Open();
  if (q.IsEmpty()) return;
  sequencialContaCorrente = q.FieldByName("SEQUENCIAL_CONTA_CORRENTE")->AsFloat();
  numeroConta = rtl::StrToFloatDef(q.FieldByName("NUMERO_CONTA")->AsString(), 0);
  codigoBanco = q.FieldByName("CODIGO_BANCO")->AsFloat();
  descricaoConta = q.FieldByName("NOME")->AsString();
  nomeBanco = q.FieldByName("NOME_BANCO")->AsString();
  codigoAgencia = q.FieldByName("NUMERO_AGENCIA")->AsString();
  nomeAgencia = q.FieldByName("NOME_AGENCIA")->AsString();
}

void TContaCorrente::limpaDados() {
  *this = TContaCorrente();
}

TF_Instrucao_Titulo::TF_Instrucao_Titulo(TComponent* AOwner) : TF_Single_Form(AOwner) {
  SetName("F_Instrucao_Titulo");
  SetCaption("Instruções");
  SetClientWidth(980);
  SetClientHeight(670);
  using controles::Rotulo;
  auto* topo = new TPanel(this);
  topo->SetName("pnTopo");
  topo->SetParent(this);
  topo->SetBounds(0, 40, 980, 150);
  topo->SetCaption("");
  Rotulo(this, topo, "Instrução", 8, 12);
  edInstrucao = controles::Campo(this, topo, "edInstrucao", 110, 9, 60);
  b_instrucao = controles::Pesquisa(this, topo, "b_instrucao", 174, 9);
  lbInstrucao = Rotulo(this, topo, "lbInstrucao", kNenhum, 204, 12, 300);
  Rotulo(this, topo, "Espécie Cobrança", 8, 44);
  edEspecie = controles::Campo(this, topo, "edEspecie", 110, 41, 60);
  b_especie = controles::Pesquisa(this, topo, "b_especie", 174, 41);
  lbEspecie = Rotulo(this, topo, "lbEspecie", kNenhum, 204, 44, 300);
  pnMultaMora = new TPanel(this);
  pnMultaMora->SetName("pnMultaMora");
  pnMultaMora->SetParent(topo);
  pnMultaMora->SetBounds(520, 6, 240, 60);
  pnMultaMora->SetCaption("");
  Rotulo(this, pnMultaMora, "Mora Diária (%)", 8, 8);
  lbMora = Rotulo(this, pnMultaMora, "lbMora", "0,00", 130, 8, 90);
  Rotulo(this, pnMultaMora, "Multa", 8, 34);
  lbMulta = Rotulo(this, pnMultaMora, "lbMulta", "0,00", 130, 34, 90);
  pnConta = new TPanel(this);
  pnConta->SetName("pnConta");
  pnConta->SetParent(topo);
  pnConta->SetBounds(0, 70, 980, 78);
  pnConta->SetCaption("");
  Rotulo(this, pnConta, "Empresa Local", 8, 10);
  edEmpresaLocal = controles::Campo(this, pnConta, "edEmpresaLocal", 110, 7, 60);
  b_empresaLocal = controles::Pesquisa(this, pnConta, "b_empresaLocal", 174, 7);
  lbEmpresaLocal = Rotulo(this, pnConta, "lbEmpresaLocal", kNenhum, 204, 10, 300);
  Rotulo(this, pnConta, "Conta Corrente", 8, 42);
  edConta = controles::Campo(this, pnConta, "edConta", 110, 39, 90);
  b_conta = controles::Pesquisa(this, pnConta, "b_conta", 204, 39);
  lbConta = Rotulo(this, pnConta, "lbConta", kNenhum, 234, 42, 220);
  lbBanco = Rotulo(this, pnConta, "lbBanco", "", 460, 42, 240);
  lbAgencia = Rotulo(this, pnConta, "lbAgencia", "", 710, 42, 260);

  auto* filtro = new TPanel(this);
  filtro->SetName("pnFiltro");
  filtro->SetParent(this);
  filtro->SetBounds(0, 190, 980, 94);
  filtro->SetCaption("");
  Rotulo(this, filtro, "Empresa", 8, 10);
  cbEmpresa = new TComboBox(this);
  cbEmpresa->SetName("cbEmpresa");
  cbEmpresa->SetParent(filtro);
  cbEmpresa->SetBounds(70, 7, 300, 22);
  cbColuna = new TComboBox(this);
  cbColuna->SetName("cbColuna");
  cbColuna->SetParent(filtro);
  cbColuna->SetBounds(380, 7, 150, 22);
  cbOperador = new TComboBox(this);
  cbOperador->SetName("cbOperador");
  cbOperador->SetParent(filtro);
  cbOperador->SetBounds(536, 7, 100, 22);
  for (const char* o : {"Contendo", "Iniciado", "Finalizado", "=", "<", "<=", ">", ">=", "<>"})
    cbOperador->Items()->Add(o);
  edPalavra = controles::Campo(this, filtro, "edPalavra", 642, 7, 180);
  auto radio = [this, filtro](const char* nome, const char* texto, int x) {
    auto* r = new TRadioButton(this);
    r->SetName(nome);
    r->SetParent(filtro);
    r->SetCaption(texto);
    r->SetBounds(x, 38, 110, 20);
    return r;
  };
  rbMaiusculas = radio("rbMaiusculas", "&Maiúsculas", 404);
  rbMinusculas = radio("rbMinusculas", "Mi&núsculas", 514);
  rbIdentico = radio("rbIdentico", "Idêntico", 624);
  rbMaiusculas->SetChecked(true);
  cbPeriodo = new TCheckBox(this);
  cbPeriodo->SetName("cbPeriodo");
  cbPeriodo->SetParent(filtro);
  cbPeriodo->SetCaption("Período");
  cbPeriodo->SetBounds(8, 38, 70, 20);
  dtInicial = new TcxDateEdit(this);
  dtInicial->SetName("dtInicial");
  dtInicial->SetParent(filtro);
  dtInicial->SetBounds(80, 36, 100, 22);
  dtFinal = new TcxDateEdit(this);
  dtFinal->SetName("dtFinal");
  dtFinal->SetParent(filtro);
  dtFinal->SetBounds(184, 36, 100, 22);
  cbData = new TComboBox(this);
  cbData->SetName("cbData");
  cbData->SetParent(filtro);
  cbData->SetBounds(288, 36, 108, 22);
  cbData->Items()->Add("Vencimento");
  cbData->Items()->Add("Emissão");
  cbData->SetItemIndex(0);
  for (TControl* c : std::initializer_list<TControl*>{dtInicial, dtFinal, cbData})
    c->SetVisible(false);
  cbPeriodo->OnClick = [this](TObject* s) { cbPeriodoClick(s); };
  cbPastasFechadas = new TCheckBox(this);
  cbPastasFechadas->SetName("cbPastasFechadas");
  cbPastasFechadas->SetParent(filtro);
  cbPastasFechadas->SetCaption("Todos os Títulos de Pastas Fechadas");
  cbPastasFechadas->SetBounds(8, 68, 250, 20);
  cbEspecieTitulo = new TCheckBox(this);
  cbEspecieTitulo->SetName("cbEspecieTitulo");
  cbEspecieTitulo->SetParent(filtro);
  cbEspecieTitulo->SetCaption("Espécie");
  cbEspecieTitulo->SetBounds(264, 68, 76, 20);
  edEspecieTitulo = controles::Campo(this, filtro, "edEspecieTitulo", 342, 66, 60);
  b_especieTitulo = controles::Pesquisa(this, filtro, "b_especieTitulo", 406, 66);
  lbEspecieTitulo = Rotulo(this, filtro, "lbEspecieTitulo", "", 436, 69, 380);
  for (TControl* c : std::initializer_list<TControl*>{cbEspecieTitulo, edEspecieTitulo,
                                                      b_especieTitulo, lbEspecieTitulo})
    c->SetVisible(false);
  cbPastasFechadas->OnClick = [this](TObject* s) { cbPastasFechadasClick(s); };
  cbEspecieTitulo->OnClick = [this](TObject* s) { cbEspecieTituloClick(s); };
  edEspecieTitulo->OnExit = [this](TObject* s) { edEspecieTituloExit(s); };
  b_especieTitulo->OnClick = [this](TObject* s) { b_especieTituloClick(s); };
  B_Pesquisar = controles::Botao(this, filtro, "B_Pesquisar", "&Pesquisar", 830, 4, 140);
  B_PesquisarIncluir =
      controles::Botao(this, filtro, "B_PesquisarIncluir", "Pesquisar e &Incluir", 830, 34, 140);

  Q_Titulo = Own<data::TQuery>(this, "Q_Titulo", "TQuery");
  Q_Titulo->SetDatabase(&Database1());
  Q_Titulo->SetSQLText(kSqlTitulos);
  // Money shows as the clerk reads it elsewhere: thousands and cents.
  Q_Titulo->AfterOpen = [](data::TDataSet& t) {
    for (const char* c : {"Valor", "VALOR_ABERTO"})
      if (data::TField* f = t.FindField(c)) f->SetDisplayFormat(",0.00");
  };
  sql_anterior_titulo = kSqlTitulos;
  DS_Titulo = Own<data::TDataSource>(this, "DS_Titulo", "TDataSource");
  DS_Titulo->SetDataSet(Q_Titulo);
  grdTitulo = new TDBGrid(this);
  grdTitulo->SetName("grdTitulo");
  grdTitulo->SetParent(this);
  grdTitulo->SetBounds(4, 288, 972, 170);
  grdTitulo->SetDataSource(DS_Titulo);
  grdTitulo->SetReadOnly(true);
  grdTitulo->SetOptions(grdTitulo->Options() | dgMultiSelect);
  grdTitulo->OnTitleClick = [this](TColumn* c) { OrdenaTitulos(c->FieldName); };
  for (auto [campo, titulo, largura] :
       {std::tuple{"Chave", "Chave", 60}, std::tuple{"Numero", "Número", 100},
        std::tuple{"Codigo Empresa", "Empresa", 60}, std::tuple{"Especie", "Espécie", 60},
        std::tuple{"Favorecido", "Favorecido", 220}, std::tuple{"Vencimento", "Vencimento", 90},
        std::tuple{"Valor", "Valor", 90}, std::tuple{"Codigo Cliente", "Cliente", 60},
        std::tuple{"Origem", "Origem", 50}, std::tuple{"Codigo Banco", "Banco", 50},
        std::tuple{"VALOR_ABERTO", "Valor Aberto", 90}})
    grdTitulo->AddColumn(campo, titulo, largura);
  B_Adiciona = controles::Botao(this, this, "B_Adiciona", "&Adiciona", 4, 462, 110);
  B_SelecionarTodos =
      controles::Botao(this, this, "B_SelecionarTodos", "Selecionar &Todos", 120, 462, 140);

  Q_Instrucao = Own<data::TMemoryTable>(this, "Q_Instrucao", "TMemoryTable");
  data::TFieldDefs& d = Q_Instrucao->FieldDefs();
  d.Add("SEQUENCIAL_TITULO_RECEBER", data::ftFloat);
  d.Add("NUMERO_TITULO", data::ftString, 30);
  d.Add("NUMERO_TITULO_BANCO", data::ftString, 30);
  d.Add("DATA_VENCIMENTO", data::ftDateTime);
  d.Add("VALOR", data::ftFloat);
  d.Add("FAVORECIDO", data::ftString, 40);
  d.Add("CODIGO_INSTRUCAO_COBRANCA", data::ftFloat);
  d.Add("DATA", data::ftDateTime);
  d.Add("USUARIO", data::ftFloat);
  d.Add("COMPLEMENTO", data::ftString, 30);
  d.Add("DESCRICAO_INSTRUCAO", data::ftString, 40);
  d.Add("ID_ESPECIE_COBRANCA", data::ftFloat);
  d.Add("OBSERVACAO", data::ftString, 1024);
  d.Add("SEQUENCIAL_CONTA_CORRENTE", data::ftFloat);
  Q_Instrucao->CreateDataSet();
  Q_Instrucao->FieldByName("VALOR")->SetDisplayFormat(",0.00");
  DS_Instrucao = Own<data::TDataSource>(this, "DS_Instrucao", "TDataSource");
  DS_Instrucao->SetDataSet(Q_Instrucao);
  grdInstrucao = new TDBGrid(this);
  grdInstrucao->SetName("grdInstrucao");
  grdInstrucao->SetParent(this);
  grdInstrucao->SetBounds(4, 494, 972, 136);
  grdInstrucao->SetDataSource(DS_Instrucao);
  grdInstrucao->SetReadOnly(true);
  grdInstrucao->AddColumn("SEQUENCIAL_TITULO_RECEBER", "Chave", 60);
  grdInstrucao->AddColumn("NUMERO_TITULO", "Número", 110);
  grdInstrucao->AddColumn("NUMERO_TITULO_BANCO", "Número Banco", 110);
  grdInstrucao->AddColumn("DATA_VENCIMENTO", "Vencimento", 90);
  grdInstrucao->AddColumn("VALOR", "Valor", 90);
  grdInstrucao->AddColumn("DESCRICAO_INSTRUCAO", "Instrução", 200);
  grdInstrucao->AddColumn("COMPLEMENTO", "Complemento", 110);
  grdInstrucao->AddColumn("OBSERVACAO", "Observação", 180);
  B_Remove = controles::Botao(this, this, "B_Remove", "&Remove", 4, 636, 110);
  B_Confirmar = controles::Botao(this, this, "B_Confirmar", "&Confirmar", 120, 636, 110);
  Rotulo(this, this, "Total", 760, 641);
  lbTotal = Rotulo(this, this, "lbTotal", "0.00", 810, 641, 160);

  edInstrucao->OnExit = [this](TObject* s) { edInstrucaoExit(s); };
  edEspecie->OnExit = [this](TObject* s) { edEspecieExit(s); };
  edEmpresaLocal->OnExit = [this](TObject* s) { edEmpresaLocalExit(s); };
  edConta->OnExit = [this](TObject* s) { edContaExit(s); };
  b_conta->OnClick = [this](TObject* s) { b_contaClick(s); };
  b_empresaLocal->OnClick = [this](TObject* s) { b_empresaLocalClick(s); };
  b_instrucao->OnClick = [this](TObject*) {
    auto* p = Create<TF_PesquisaGlobal>(this);
    const rtl::Variant limite = BuscaValor("ZELTA_FIN.PARAMETROS", "CODIGO_INSTRUCAO_COBRANCA",
                                           "CODIGO_EMPRESA", EmpresaAtual());
    p->Query->SetSQLText(
        std::string("SELECT UPPER(DESCRICAO) \"Descrição\", CODIGO_INSTRUCAO_COBRANCA \"Código\""
                    " FROM ZELTA_FIN.INSTRUCAO_COBRANCA"
                    " WHERE ZELTA_FIN.PKG_INSTRUCAO_COBRANCA.PERMISSAO_USUARIO("
                    "CODIGO_INSTRUCAO_COBRANCA) = 1 AND UPPER(DESCRICAO) LIKE :WordSearch") +
        (limite.IsNull() ? "" : " AND CODIGO_INSTRUCAO_COBRANCA <= :LIMITE") +
        " ORDER BY DESCRICAO");
    if (!limite.IsNull()) p->Query->ParamByName("LIMITE")->SetValue(limite);
    p->ResultField = 2;
    p->WordSearch = true;
    const rtl::Variant v = p->Open();
    p->Free();
    if (v.IsNull()) return;
    edInstrucao->SetText(v.AsString());
    edInstrucaoExit(edInstrucao);
  };
  b_especie->OnClick = [this](TObject*) {
    const rtl::Variant v =
        PesquisaPalavra(this,
                        "SELECT ID_ESPECIE_COBRANCA \"Código\", DESCRICAO \"Descrição\""
                        " FROM ZELTA_FIN.ESPECIE_COBRANCA WHERE UPPER(DESCRICAO) LIKE :WordSearch"
                        " ORDER BY DESCRICAO",
                        1);
    if (v.IsNull()) return;
    edEspecie->SetText(v.AsString());
    edEspecieExit(edEspecie);
  };
  for (auto [edit, botao] : {std::pair{edInstrucao, b_instrucao}, std::pair{edEspecie, b_especie},
                             std::pair{edEmpresaLocal, b_empresaLocal}, std::pair{edConta, b_conta},
                             std::pair{edEspecieTitulo, b_especieTitulo}}) {
    TSpeedButton* b = botao;
    edit->OnKeyDown = [b](TObject*, Word& Key, TShiftState) {
      if (Key == VK_F3 && b->Enabled()) b->Click();
    };
  }
  B_Pesquisar->OnClick = [this](TObject* s) { B_PesquisarClick(s); };
  B_PesquisarIncluir->OnClick = [this](TObject* s) { B_PesquisarIncluirClick(s); };
  B_Adiciona->OnClick = [this](TObject* s) { B_AdicionaClick(s); };
  B_Remove->OnClick = [this](TObject* s) { B_RemoveClick(s); };
  B_SelecionarTodos->OnClick = [this](TObject* s) { B_SelecionarTodosClick(s); };
  B_Confirmar->OnClick = [this](TObject* s) { B_ConfirmarClick(s); };
  PopupMenu_Titulo = new TPopupMenu(this);
  PopupMenu_Titulo->SetName("PopupMenu_Titulo");
  Adiciona1 = NewItem(this, PopupMenu_Titulo->Items(), "Adiciona1", "&Adiciona",
                      TextToShortCut("Ins"), [this](TObject*) {
                        if (B_Adiciona->Enabled()) B_Adiciona->Click();
                      });
  grdTitulo->SetPopupMenu(PopupMenu_Titulo);
  PopupMenu_Instrucao = new TPopupMenu(this);
  PopupMenu_Instrucao->SetName("PopupMenu_Instrucao");
  Remove1 = NewItem(this, PopupMenu_Instrucao->Items(), "Remove1", "&Remove",
                    TextToShortCut("Ctrl+Del"), [this](TObject*) {
                      if (B_Remove->Enabled()) B_Remove->Click();
                    });
  grdInstrucao->SetPopupMenu(PopupMenu_Instrucao);
  F_Detalhe = Create<TF_Instrucao_Titulo_Detalhe>(this);
}

TF_Instrucao_Titulo::~TF_Instrucao_Titulo() = default;

void TF_Instrucao_Titulo::FormShow(TObject* Sender) {
  TF_Single_Form::FormShow(Sender);
  LimpaClausulaIn(0);
  LimpaClausulaIn(5);
  pnConta->SetVisible(false);
  pnMultaMora->SetVisible(false);
  for (TLabel* l : {lbEspecie, lbEmpresaLocal, lbConta}) l->SetCaption(kNenhum);
  if (!devolucao) lbInstrucao->SetCaption(kNenhum);
  // The companies the user may see, and every company.
  cbEmpresa->Items()->Clear();
  empresas_.clear();
  cbEmpresa->Items()->Add("<Todas>");
  empresas_.push_back(0);
  data::TQuery e(&Database1());
  e.SetSQLText(
      "SELECT CODIGO_EMPRESA, RAZAO_SOCIAL FROM ZELTA_FIS.EMPRESA"
      " WHERE ZELTA.PERMISSAO_EMPRESA(CODIGO_EMPRESA) = 1 ORDER BY CODIGO_EMPRESA");
  e.Open();
  for (; !e.Eof(); e.Next()) {
    cbEmpresa->Items()->Add("(" +
                            rtl::FormatFloat("00", e.FieldByName("CODIGO_EMPRESA")->AsFloat()) +
                            ") " + e.FieldByName("RAZAO_SOCIAL")->AsString());
    empresas_.push_back(e.FieldByName("CODIGO_EMPRESA")->AsFloat());
  }
  cbEmpresa->SetItemIndex(0);
  if (!devolucao) {
    sql_apos_pesquisa.clear();
    AbreTitulos(sql_anterior_titulo);
  }
  cbColuna->Items()->Clear();
  for (int i = 0; i < Q_Titulo->FieldCount(); ++i)
    cbColuna->Items()->Add(Q_Titulo->Fields().Fields(i)->FieldName());
  cbColuna->SetItemIndex(cbColuna->Items()->Count() > 4 ? 4 : 0);
  cbOperador->SetItemIndex(0);
  Q_Instrucao->EmptyTable();
  valor_total = 0;
  AtualizaBotoes();
}

void TF_Instrucao_Titulo::AtualizaBotoes() {
  lbTotal->SetCaption(rtl::FormatFloat("0.00", valor_total));
  const bool pendentes = !Q_Instrucao->IsEmpty();
  B_Remove->SetEnabled(pendentes);
  B_Confirmar->SetEnabled(pendentes);
  B_Adiciona->SetEnabled(Q_Titulo->Active() && !Q_Titulo->IsEmpty());
}

std::string TF_Instrucao_Titulo::CondicaoPendentes() const {
  // Our own list's keys, numbers read from the database.
  std::string chaves;
  data::TMemoryTable& q = *Q_Instrucao;
  const data::TBookmark marca = q.GetBookmark();
  for (q.First(); !q.Eof(); q.Next())
    chaves += (chaves.empty() ? "" : ", ") +
              Numero(q.FieldByName("SEQUENCIAL_TITULO_RECEBER")->AsFloat());
  if (!q.IsEmpty()) q.GotoBookmark(marca);
  return chaves.empty() ? "" : " WHERE X.\"Chave\" NOT IN (" + chaves + ")";
}

void TF_Instrucao_Titulo::AbreTitulos(const std::string& sql) {
  fonteAtual_ = sql;
  const double local =
      pnConta->Visible() ? rtl::StrToFloatDef(rtl::Trim(edEmpresaLocal->Text()), 0) : 0;
  const int i = cbEmpresa->ItemIndex();
  const double empresa = i >= 0 && i < static_cast<int>(empresas_.size()) ? empresas_[i] : 0;
  const std::string palavra = rtl::Trim(edPalavra->Text());
  Q_Titulo->Close();
  Q_Titulo->SetSQLText("SELECT * FROM (SELECT * FROM ( " + sql + " ) X" + CondicaoPendentes() +
                       ") Y\n" + kMarcadorWhere + "\n\n" + kMarcadorOrderBy + "\n");
  if (!sql_apos_pesquisa.empty())
    AplicaPesquisa(*Q_Titulo, cbColuna->Text(),
                   rbMaiusculas->Checked()   ? TCaixaPesquisa::Maiusculas
                   : rbMinusculas->Checked() ? TCaixaPesquisa::Minusculas
                                             : TCaixaPesquisa::Identico,
                   cbOperador->Text(), palavra);
  if (Q_Titulo->Params().FindParam("EMPRESA"))
    Q_Titulo->ParamByName("EMPRESA")->SetAsFloat(empresa);
  if (Q_Titulo->Params().FindParam("LOCAL")) Q_Titulo->ParamByName("LOCAL")->SetAsFloat(local);
  if (Q_Titulo->Params().FindParam("CODIGO_ESPECIE"))
    Q_Titulo->ParamByName("CODIGO_ESPECIE")->SetAsString(rtl::Trim(edEspecieTitulo->Text()));
  if (Q_Titulo->Params().FindParam("data_inicial")) {
    Q_Titulo->ParamByName("data_inicial")->SetAsDateTime(rtl::DateOf(dtInicial->Date()));
    // The whole last day.
    Q_Titulo->ParamByName("data_final")->SetAsDateTime(rtl::DateOf(dtFinal->Date()) + 0.99999);
  }
  Q_Titulo->Open();
  AtualizaBotoes();
}

void TF_Instrucao_Titulo::OrdenaTitulos(const std::string& campo) {
  // Only a field of the list's own is written into the statement.
  if (!Q_Titulo->FindField(campo) || campo.find('"') != std::string::npos) return;
  TWaitCursor espera;
  std::string sql = Q_Titulo->SQL().Text();
  const std::size_t marca = sql.find("/* Clausula ORDER BY T */");
  if (marca != std::string::npos)
    sql.erase(marca);
  else
    sql = "SELECT * FROM (" + sql + ") X\n";
  data::TParams antes = Q_Titulo->Params();
  Q_Titulo->Close();
  Q_Titulo->SetSQLText(sql + "/* Clausula ORDER BY T */\nORDER BY \"" + campo + "\"");
  for (int i = 0; i < antes.Count(); ++i)
    if (data::TParam* p = Q_Titulo->Params().FindParam(antes[i].Name()))
      p->SetValue(antes[i].Value());
  Q_Titulo->Open();
}

void TF_Instrucao_Titulo::cbPeriodoClick(TObject*) {
  const bool periodo = cbPeriodo->Checked();
  for (TControl* c : std::initializer_list<TControl*>{dtInicial, dtFinal, cbData})
    c->SetVisible(periodo);
  if (periodo) {
    const rtl::TDateTime hoje = rtl::DateOf(DataServidor());
    dtInicial->SetDate(hoje);
    dtFinal->SetDate(hoje);
    cbPastasFechadas->SetChecked(false);
  }
}

void TF_Instrucao_Titulo::cbPastasFechadasClick(TObject*) {
  const bool pastas = cbPastasFechadas->Checked();
  for (TControl* c : std::initializer_list<TControl*>{cbEspecieTitulo, edEspecieTitulo,
                                                      b_especieTitulo, lbEspecieTitulo})
    c->SetVisible(pastas);
  if (!pastas) return;
  cbEspecieTitulo->SetChecked(false);
  cbEspecieTituloClick(cbEspecieTitulo);
  cbPeriodo->SetChecked(false);
}

void TF_Instrucao_Titulo::cbEspecieTituloClick(TObject*) {
  const bool especie = cbEspecieTitulo->Checked();
  edEspecieTitulo->SetEnabled(especie);
  edEspecieTitulo->SetColor(especie ? clWindow : clBtnFace);
  b_especieTitulo->SetEnabled(especie);
}

void TF_Instrucao_Titulo::edEspecieTituloExit(TObject*) {
  const std::string codigo = rtl::Trim(edEspecieTitulo->Text());
  const rtl::Variant descricao = codigo.empty()
                                     ? rtl::Variant()
                                     : BuscaValor("ZELTA_FIN.ESPECIE_TITULO", "DESCRICAO",
                                                  "CODIGO_ESPECIE", rtl::Variant(codigo));
  lbEspecieTitulo->SetCaption(descricao.IsNull() ? "" : descricao.AsString());
}

void TF_Instrucao_Titulo::b_especieTituloClick(TObject*) {
  const rtl::Variant v = PesquisaPalavra(
      this,
      "SELECT DESCRICAO \"Descrição\", CODIGO_ESPECIE \"Código\" FROM ZELTA_FIN.ESPECIE_TITULO"
      " WHERE UPPER(DESCRICAO) LIKE :WordSearch ORDER BY DESCRICAO",
      2);
  if (v.IsNull()) return;
  edEspecieTitulo->SetText(v.AsString());
  edEspecieTituloExit(edEspecieTitulo);
}

std::string TF_Instrucao_Titulo::FontePesquisa() const {
  if (!cbPeriodo->Checked() && cbPastasFechadas->Checked())
    return std::string(kSqlPastasFechadas) +
           (cbEspecieTitulo->Checked() ? " AND E.CODIGO_ESPECIE = :CODIGO_ESPECIE" : "");
  if (!cbPeriodo->Checked()) return sql_anterior_titulo;
  // The dates are the edits' own, bound by AbreTitulos.
  return std::string("SELECT * FROM (") + sql_anterior_titulo + ") P WHERE P.\"" +
         (cbData->ItemIndex() == 1 ? "Data Emissão" : "Vencimento") +
         "\" BETWEEN :data_inicial AND :data_final";
}

void TF_Instrucao_Titulo::B_PesquisarClick(TObject*) {
  if (devolucao) return;
  sql_apos_pesquisa = FontePesquisa();
  AbreTitulos(sql_apos_pesquisa);
}

void TF_Instrucao_Titulo::b_empresaLocalClick(TObject*) {
  const rtl::Variant v = PesquisaPalavra(
      this,
      "SELECT CODIGO_EMPRESA \"Código\", RAZAO_SOCIAL \"Razão Social\" FROM ZELTA_FIS.EMPRESA"
      " WHERE UPPER(RAZAO_SOCIAL) LIKE :WordSearch ORDER BY CODIGO_EMPRESA",
      1);
  if (v.IsNull()) return;
  edEmpresaLocal->SetText(v.AsString());
  edEmpresaLocalExit(edEmpresaLocal);
}

void TF_Instrucao_Titulo::B_PesquisarIncluirClick(TObject*) {
  if (devolucao) return;
  sql_apos_pesquisa = FontePesquisa();
  // The titles found join those found before under key 0, in one statement with the
  // search's own binds.
  AbreTitulos(sql_apos_pesquisa);
  const bool achou = !Q_Titulo->IsEmpty();
  data::TQuery inclui(&Database1());
  inclui.SetSQLText("INSERT INTO ZELTA.CLAUSULA_IN (CHAVE, NUMERO) SELECT 0, Z.\"Chave\" FROM (" +
                    Q_Titulo->SQL().Text() +
                    ") Z WHERE NOT EXISTS (SELECT 1 FROM ZELTA.CLAUSULA_IN C"
                    " WHERE C.CHAVE = 0 AND C.NUMERO = Z.\"Chave\")");
  for (int i = 0; i < Q_Titulo->Params().Count(); ++i)
    if (data::TParam* p = inclui.Params().FindParam(Q_Titulo->Params()[i].Name()))
      p->SetValue(Q_Titulo->Params()[i].Value());
  data::EmPasso(Database1(), [&] { inclui.ExecSQL(); });
  const std::string palavra = edPalavra->Text();
  edPalavra->SetText("");
  sql_apos_pesquisa.clear();
  AbreTitulos(std::string("SELECT * FROM (") + sql_anterior_titulo +
              ") K WHERE K.\"Chave\" IN (SELECT NUMERO FROM ZELTA.CLAUSULA_IN WHERE CHAVE = 0)");
  edPalavra->SetText(palavra);
  if (achou && !Q_Titulo->IsEmpty()) B_AdicionaClick(B_Adiciona);
}

void TF_Instrucao_Titulo::AtualizaMultaMora() {
  const bool mostra = edEspecie->Enabled() && rtl::StrToFloatDef(edEspecie->Text(), 0) > 0;
  pnMultaMora->SetVisible(mostra);
  if (!mostra) return;
  data::TQuery q(&Database1());
  q.SetSQLText(
      "SELECT PERCENTUAL_MORA_DIARIA, MULTA FROM ZELTA_FIN.ESPECIE_COBRANCA"
      " WHERE ID_ESPECIE_COBRANCA = :E");
  q.ParamByName("E")->SetAsFloat(rtl::StrToFloatDef(edEspecie->Text(), 0));
  q.Open();
  lbMora->SetCaption(
      q.IsEmpty() ? "0,00"
                  : rtl::FormatFloat(",0.00", q.FieldByName("PERCENTUAL_MORA_DIARIA")->AsFloat()));
  lbMulta->SetCaption(q.IsEmpty() ? "0,00"
                                  : rtl::FormatFloat(",0.00", q.FieldByName("MULTA")->AsFloat()));
}

TInstrucaoCobranca TF_Instrucao_Titulo::InstrucaoValida() {
  const TInstrucaoCobranca i =
      LeInstrucaoCobranca(rtl::Variant(rtl::StrToFloatDef(rtl::Trim(edInstrucao->Text()), -1)));
  if (!i.Encontrada) {
    MessageDlg("Instrução cobrança inválida !", mtError, {mbOK});
    if (edInstrucao->CanFocus()) edInstrucao->SetFocus();
    rtl::Abort();
  }
  if (!i.Permitida) {
    MessageDlg(MensagemSemPermissaoInstrucao(i.Descricao), mtInformation, {mbOK});
    rtl::Abort();
  }
  return i;
}

void TF_Instrucao_Titulo::edInstrucaoExit(TObject*) {
  // Focusing the species below leaves this edit again: once is enough.
  if (saindoInstrucao_) return;
  saindoInstrucao_ = true;
  struct TFim {
    bool& b;
    ~TFim() { b = false; }
  } fim{saindoInstrucao_};
  lbInstrucao->SetCaption(kNenhum);
  if (rtl::Trim(edInstrucao->Text()).empty()) return;
  const TInstrucaoCobranca i = InstrucaoValida();
  lbInstrucao->SetCaption(i.Descricao);
  if (i.CampoModificacao != "I") {
    edEspecie->SetEnabled(false);
    b_especie->SetEnabled(false);
    for (TEdit* e : {edEmpresaLocal, edConta, edEspecie}) e->Clear();
    for (TLabel* l : {lbEmpresaLocal, lbConta, lbEspecie, lbBanco, lbAgencia}) l->SetCaption("");
    pnConta->SetVisible(false);
  } else {
    edEspecie->SetEnabled(true);
    b_especie->SetEnabled(true);
    if (edEspecie->CanFocus()) edEspecie->SetFocus();
  }
  AtualizaMultaMora();
}

void TF_Instrucao_Titulo::edEspecieExit(TObject*) {
  // Locked by an instruction that keeps the species (a Tab from the instruction may still have
  // chosen it): there is nothing to ask for.
  if (!edEspecie->Enabled()) return;
  if (rtl::Trim(edEspecie->Text()).empty()) {
    MessageDlg("É necessário selecionar uma Espécie Cobrança!", mtWarning, {mbOK});
    rtl::Abort();
  }
  AtualizaMultaMora();
  data::TQuery q(&Database1());
  q.SetSQLText(
      "SELECT DESCRICAO, TIPO, NVL(COBRANCA_ELETRONICA, 0) COBRANCA_ELETRONICA"
      " FROM ZELTA_FIN.ESPECIE_COBRANCA WHERE ID_ESPECIE_COBRANCA = :E");
  q.ParamByName("E")->SetAsFloat(rtl::StrToFloatDef(edEspecie->Text(), -1));
  q.Open();
  lbEspecie->SetCaption(q.IsEmpty() ? "" : q.FieldByName("DESCRICAO")->AsString());
  pnConta->SetVisible(!q.IsEmpty() && q.FieldByName("TIPO")->AsString() == "CO");
  if (!devolucao || !dadosDevolucao || q.IsEmpty()) return;
  // Returns mode: the instruction follows the return and the species.
  const std::string coluna = ColunaInstrucaoDevolucao(
      *dadosDevolucao, q.FieldByName("COBRANCA_ELETRONICA")->AsInteger() == 1);
  if (coluna.empty()) return;
  const rtl::Variant instrucao = dadosDevolucao->Parametro(coluna);
  if (instrucao.IsNull()) return;
  edInstrucao->SetText(Numero(instrucao.AsFloat()));
  lbInstrucao->SetCaption(LeInstrucaoCobranca(instrucao).Descricao);
}

void TF_Instrucao_Titulo::edEmpresaLocalExit(TObject*) {
  const std::string codigo = rtl::Trim(edEmpresaLocal->Text());
  if (codigo.empty()) {
    lbEmpresaLocal->SetCaption("");
    return;
  }
  const rtl::Variant nome =
      BuscaValor("ZELTA_FIS.EMPRESA", "RAZAO_SOCIAL", "CODIGO_EMPRESA", rtl::Variant(codigo));
  if (nome.IsNull()) {
    Atencao("Empresa Local não cadastrada!");
    lbEmpresaLocal->SetCaption("");
    if (edEmpresaLocal->CanFocus()) edEmpresaLocal->SetFocus();
    rtl::Abort();
  }
  lbEmpresaLocal->SetCaption(nome.AsString());
  if (!devolucao) AbreTitulos(sql_anterior_titulo);
}

bool TF_Instrucao_Titulo::VerificaConta(bool pesquisa) {
  const double especie = rtl::StrToFloatDef(rtl::Trim(edEspecie->Text()), 0);
  if (especie == 0) {
    Atencao("Informe a Epécie de Cobrança!");
    return false;
  }
  const rtl::Variant banco = ValorConsulta(
      "SELECT NVL(CODIGO_BANCO, 0) FROM ZELTA_FIN.ESPECIE_COBRANCA WHERE ID_ESPECIE_COBRANCA = :E",
      {{"E", especie}});
  if (banco.IsNull()) {
    Atencao("Espécie de Cobrança não cadastrada!");
    return false;
  }
  if (banco.AsFloat() == 0) {
    Atencao("Banco não informado na Epécie de Cobrança!");
    return false;
  }
  const double local = rtl::StrToFloatDef(rtl::Trim(edEmpresaLocal->Text()), 0);
  if (rtl::Trim(edEmpresaLocal->Text()).empty()) {
    Atencao("Informe a Empresa Local!", MB_ICONINFORMATION);
    return false;
  }
  if (!pesquisa && rtl::Trim(edConta->Text()).empty()) {
    Atencao(
        "Conta Corrente não Informada!\nPreenchimento obrigatório para Instruções de "
        "alteração de Espécie de Cobrança.");
    return false;
  }
  const std::string candidatas =
      "SELECT CC.NUMERO_CONTA \"Número\", CC.NOME \"Descrição\", A.CODIGO_BANCO \"Banco\","
      " B.NOME \"Nome Banco\", A.NUMERO_AGENCIA \"Agência\", A.NOME \"Nome Agência\","
      " CC.SEQUENCIAL_CONTA_CORRENTE \"Chave\" FROM ZELTA_FIN.CONTA_CORRENTE CC"
      " JOIN ZELTA_FIN.AGENCIA A ON A.SEQUENCIAL_AGENCIA = CC.SEQUENCIAL_AGENCIA"
      " JOIN ZELTA_FIN.BANCO B ON B.CODIGO_BANCO = A.CODIGO_BANCO"
      " WHERE A.CODIGO_BANCO = :BANCO AND (CC.CODIGO_EMPRESA = :LOCAL OR CC.CODIGO_EMPRESA IN"
      " (SELECT F.CODIGO_EMPRESA FROM ZELTA_FIS.FILIAL F WHERE F.CODIGO_EMPRESA_FILIAL = :LOCAL))";
  auto escolhe = [&](const std::string& sql, double numero, double chave) {
    auto* p = Create<TF_PesquisaGlobal>(this);
    p->Query->SetDatabase(&Database1());
    p->Query->SetSQLText(
        "SELECT * FROM (" + sql +
        ") X WHERE (:NUMERO = 0 OR X.\"Número\" = :NUMERO_TEXTO)"
        " AND (:CHAVE = 0 OR X.\"Chave\" = :CHAVE) ORDER BY X.\"Banco\", X.\"Número\"");
    p->Query->ParamByName("BANCO")->SetValue(banco);
    p->Query->ParamByName("LOCAL")->SetAsFloat(local);
    p->Query->ParamByName("NUMERO")->SetAsFloat(numero);
    p->Query->ParamByName("NUMERO_TEXTO")->SetAsString(Numero(numero));
    p->Query->ParamByName("CHAVE")->SetAsFloat(chave);
    p->ResultField = 7;
    p->WordSearch = false;
    return p;
  };
  double chave = 0;
  if (pesquisa) {
    auto* p = escolhe(candidatas, 0, 0);
    const rtl::Variant v = p->Open();
    p->Free();
    if (v.IsNull()) return false;
    chave = v.AsFloat();
  }
  const double numero = pesquisa ? 0 : rtl::StrToFloatDef(rtl::Trim(edConta->Text()), -1);
  auto* p = escolhe(candidatas, numero, chave);
  p->Query->Open();
  const int linhas = p->Query->RecordCount();
  rtl::Variant escolhida;
  if (linhas == 1) escolhida = p->Query->FieldByName("Chave")->Value();
  p->Query->Close();
  if (linhas > 1) escolhida = p->Open();
  p->Free();
  if (linhas == 0) {
    Atencao("Conta Corrente não cadastrada ou não pertence ao banco da Espécie de Cobrança!");
    return false;
  }
  if (escolhida.IsNull()) return false;
  contaCorrenteSelecionada.carregaDados(escolhida);
  const TContaCorrente& c = contaCorrenteSelecionada;
  if (c.getSequencialContaCorrente() <= 0) return false;
  lbConta->SetCaption(c.descricaoConta);
  lbBanco->SetCaption(Numero(c.codigoBanco) + " - " + c.nomeBanco);
  lbAgencia->SetCaption(c.codigoAgencia + " - " + c.nomeAgencia);
  edConta->SetText(Numero(c.numeroConta));
  return true;
}

void TF_Instrucao_Titulo::edContaExit(TObject*) {
  if (!VerificaConta(false)) rtl::Abort();
}

void TF_Instrucao_Titulo::b_contaClick(TObject*) {
  VerificaConta(true);
}

bool TF_Instrucao_Titulo::PedeComplemento(const TInstrucaoCobranca& i, std::string& complemento,
                                          rtl::TDateTime& data, std::string& observacao) {
  data = rtl::DateOf(rtl::Now());
  if (edEspecie->Enabled()) {
    complemento = rtl::Trim(edEspecie->Text());
    observacao = ".";
    return true;
  }
  TF_Instrucao_Titulo_Detalhe& d = *F_Detalhe;
  d.TipoComplemento = i.TipoComplemento;
  d.edComplemento->SetEditMask("");
  d.edComplemento->SetReadOnly(false);
  d.edComplemento->SetText("");
  d.meObservacao->Clear();
  if (i.TemComplemento) {
    d.edComplemento->SetEnabled(true);
    d.edComplemento->SetColor(clWindow);
    if (i.TipoComplemento == "D") d.edComplemento->SetEditMask("99/99/0000");
    if (i.TipoComplemento == "V") {
      d.edComplemento->SetText(".");
      d.edComplemento->SetReadOnly(true);
    }
    if (devolucao && dadosDevolucao && !Q_Titulo->IsEmpty())
      d.edComplemento->SetText(
          ComplementoDevolucao(*dadosDevolucao, Q_Titulo->FieldByName("Valor")->AsFloat(),
                               Q_Titulo->FieldByName("ABATIMENTO")->AsFloat(),
                               Q_Titulo->FieldByName("VALOR_ABERTO")->AsFloat()));
  } else {
    d.edComplemento->SetText(".");
    d.edComplemento->SetEnabled(false);
  }
  if (d.ShowModal() != mrOk) return false;
  complemento = d.edComplemento->Text();
  data = d.dtData->Date();
  observacao = d.meObservacao->Text();
  return true;
}

void TF_Instrucao_Titulo::PreencheLinha(const std::string& complemento, rtl::TDateTime data,
                                        const std::string& observacao) {
  data::TMemoryTable& l = *Q_Instrucao;
  data::TQuery& t = *Q_Titulo;
  l.Append();
  l.FieldByName("SEQUENCIAL_TITULO_RECEBER")->SetValue(t.FieldByName("Chave")->Value());
  l.FieldByName("NUMERO_TITULO")->SetValue(t.FieldByName("Numero")->Value());
  l.FieldByName("NUMERO_TITULO_BANCO")->SetValue(t.FieldByName("NUMERO_TITULO_BANCO")->Value());
  l.FieldByName("DATA_VENCIMENTO")->SetValue(t.FieldByName("Vencimento")->Value());
  l.FieldByName("VALOR")->SetValue(t.FieldByName("Valor")->Value());
  l.FieldByName("FAVORECIDO")->SetValue(t.FieldByName("Favorecido")->Value());
  l.FieldByName("CODIGO_INSTRUCAO_COBRANCA")
      ->SetAsFloat(rtl::StrToFloatDef(edInstrucao->Text(), 0));
  l.FieldByName("DATA")->SetAsDateTime(data);
  l.FieldByName("DESCRICAO_INSTRUCAO")->SetAsString(lbInstrucao->Caption());
  if (edEspecie->Enabled())
    l.FieldByName("ID_ESPECIE_COBRANCA")->SetAsFloat(rtl::StrToFloatDef(edEspecie->Text(), 0));
  if (pnConta->Visible())
    l.FieldByName("SEQUENCIAL_CONTA_CORRENTE")
        ->SetAsFloat(contaCorrenteSelecionada.getSequencialContaCorrente());
  l.FieldByName("COMPLEMENTO")->SetAsString(complemento);
  l.FieldByName("OBSERVACAO")->SetAsString(observacao);
  l.Post();
  valor_total += t.FieldByName("Valor")->AsFloat();
}

void TF_Instrucao_Titulo::B_AdicionaClick(TObject*) {
  if (!Q_Titulo->Active() || Q_Titulo->IsEmpty()) return;
  if (pnConta->Visible() && !VerificaConta(false)) return;
  const TInstrucaoCobranca i = InstrucaoValida();
  std::string complemento, observacao;
  rtl::TDateTime data;
  TBookmarkList& marcados = grdTitulo->SelectedRows();
  if (marcados.Count() < 2) {
    if (!PedeComplemento(i, complemento, data, observacao)) return;
    PreencheLinha(complemento, data, observacao);
  } else {
    // One answer for every marked title.
    if (!PedeComplemento(i, complemento, data, observacao)) return;
    const std::vector<data::TBookmark> lista = marcados.List();
    for (const data::TBookmark& b : lista) {
      Q_Titulo->GotoBookmark(b);
      PreencheLinha(complemento, data, observacao);
    }
    marcados.Clear();
  }
  if (!devolucao) AbreTitulos(fonteAtual_);
  AtualizaBotoes();
}

void TF_Instrucao_Titulo::B_RemoveClick(TObject*) {
  if (Q_Instrucao->IsEmpty()) return;
  // Exactly the current line goes, in both modes.
  valor_total -= Q_Instrucao->FieldByName("VALOR")->AsFloat();
  Q_Instrucao->Delete();
  if (!devolucao) AbreTitulos(fonteAtual_);
  AtualizaBotoes();
}

void TF_Instrucao_Titulo::B_SelecionarTodosClick(TObject*) {
  TBookmarkList& marcados = grdTitulo->SelectedRows();
  for (Q_Titulo->First(); !Q_Titulo->Eof(); Q_Titulo->Next())
    marcados.Toggle(Q_Titulo->GetBookmark(), true);
  Q_Titulo->First();
}

void TF_Instrucao_Titulo::B_ConfirmarClick(TObject*) {
  std::vector<TLinhaInstrucao> linhas;
  for (Q_Instrucao->First(); !Q_Instrucao->Eof(); Q_Instrucao->Next()) {
    TLinhaInstrucao l;
    l.Titulo = Q_Instrucao->FieldByName("SEQUENCIAL_TITULO_RECEBER")->Value();
    l.Instrucao = Q_Instrucao->FieldByName("CODIGO_INSTRUCAO_COBRANCA")->Value();
    l.Data = Q_Instrucao->FieldByName("DATA")->AsDateTime();
    l.Complemento = Q_Instrucao->FieldByName("COMPLEMENTO")->AsString();
    l.Observacao = Q_Instrucao->FieldByName("OBSERVACAO")->AsString();
    l.EspecieCobranca = Q_Instrucao->FieldByName("ID_ESPECIE_COBRANCA")->Value();
    l.ContaCorrente = Q_Instrucao->FieldByName("SEQUENCIAL_CONTA_CORRENTE")->Value();
    l.Valor = Q_Instrucao->FieldByName("VALOR")->AsFloat();
    linhas.push_back(l);
  }
  if (linhas.empty()) return;
  ConfirmaInstrucoes(linhas, devolucao ? dadosDevolucao : nullptr);
  Q_Instrucao->EmptyTable();
  valor_total = 0;
  if (!devolucao) {
    edInstrucao->Clear();
    lbInstrucao->SetCaption(kNenhum);
  }
  for (TEdit* e : {edEspecie, edEmpresaLocal, edConta}) e->Clear();
  for (TLabel* l : {lbEspecie, lbEmpresaLocal, lbConta}) l->SetCaption(kNenhum);
  lbBanco->SetCaption("");
  lbAgencia->SetCaption("");
  contaCorrenteSelecionada.limpaDados();
  pnConta->SetVisible(false);
  if (devolucao) {
    // Titles already instructed leave the list.
    data::TParams antes = Q_Titulo->Params();
    const std::string sql = Q_Titulo->SQL().Text();
    Q_Titulo->Close();
    Q_Titulo->SetSQLText("SELECT * FROM (" + sql +
                         ") D WHERE D.\"Chave\" NOT IN (SELECT NUMERO FROM ZELTA.CLAUSULA_IN"
                         " WHERE CHAVE = 5)");
    for (int i = 0; i < antes.Count(); ++i)
      if (data::TParam* p = Q_Titulo->Params().FindParam(antes[i].Name()))
        p->SetValue(antes[i].Value());
    Q_Titulo->Open();
  } else {
    AbreTitulos(fonteAtual_);
    if (edInstrucao->CanFocus()) edInstrucao->SetFocus();
  }
  AtualizaBotoes();
  MessageDlg("Operação confirmada !", mtInformation, {mbOK});
}

void TF_Instrucao_Titulo::B_SairClick(TObject* Sender) {
  if (!FechaDevolucao()) rtl::Abort();
  TF_Single_Form::B_SairClick(Sender);
}

bool TF_Instrucao_Titulo::FechaDevolucao() {
  if (!devolucao || !dadosDevolucao) return true;
  const TFechamentoDevolucao f = VerificaFechamentoDevolucao(*dadosDevolucao);
  if (f.Confere) return true;
  if (MessageDlg(f.Pergunta, mtConfirmation, {mbYes, mbNo}) == mrYes) return true;
  ExcluiInstrucoesDevolucao(*dadosDevolucao);
  return false;
}

TF_Instrucao_Titulo_Detalhe::TF_Instrucao_Titulo_Detalhe(TComponent* AOwner) : TFilter(AOwner) {
  SetName("F_Instrucao_Titulo_Detalhe");
  SetCaption("Detalhes Instrução");
  SetClientWidth(480);
  SetClientHeight(220);
  SetPosition(poScreenCenter);
  using controles::Rotulo;
  Rotulo(this, this, "Complemento", 12, 60);
  edComplemento = new TMaskEdit(this);
  edComplemento->SetName("edComplemento");
  edComplemento->SetParent(this);
  edComplemento->SetBounds(110, 57, 200, 22);
  Rotulo(this, this, "Data", 12, 92);
  dtData = new TcxDateEdit(this);
  dtData->SetName("dtData");
  dtData->SetParent(this);
  dtData->SetBounds(110, 89, 110, 22);
  Rotulo(this, this, "Observação", 12, 124);
  meObservacao = new TMemo(this);
  meObservacao->SetName("meObservacao");
  meObservacao->SetParent(this);
  meObservacao->SetBounds(110, 121, 358, 90);
  meObservacao->SetMaxLength(1024);
  PopupMenu1 = new TPopupMenu(this);
  PopupMenu1->SetName("PopupMenu1");
  OK1 = NewItem(this, PopupMenu1->Items(), "OK1", "&OK", TextToShortCut("Ins"), [this](TObject*) {
    if (B_OK->Enabled()) B_OK->Click();
  });
  Cancela1 = NewItem(this, PopupMenu1->Items(), "Cancela1", "&Cancela", TextToShortCut("Esc"),
                     [this](TObject*) {
                       if (B_Cancela->Enabled()) B_Cancela->Click();
                     });
  SetPopupMenu(PopupMenu1);
  OnShow = [this](TObject* s) { FormShow(s); };
}

void TF_Instrucao_Titulo_Detalhe::FormShow(TObject*) {
  if (edComplemento->CanFocus()) edComplemento->SetFocus();
  dtData->SetDate(rtl::DateOf(DataServidor()));
  dtData->SetEnabled(false);
}

void TF_Instrucao_Titulo_Detalhe::B_OKClick(TObject*) {
  const std::string complemento = rtl::Trim(edComplemento->Text());
  if (TipoComplemento == "D") {
    try {
      rtl::StrToDate(complemento);
    } catch (const std::exception&) {
      MessageDlg("Data inválida. Por favor, verifique!", mtError, {mbOK});
      if (edComplemento->CanFocus()) edComplemento->SetFocus();
      return;
    }
  } else if (TipoComplemento == "N" && rtl::StrToFloatDef(complemento, 0) < 0) {
    MessageDlg("Não são permitidos valores negativos!", mtWarning, {mbOK});
    return;
  }
  SetModalResult(mrOk);
}
