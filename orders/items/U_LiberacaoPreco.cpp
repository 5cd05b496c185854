#include "orders/items/U_LiberacaoPreco.h"

#include <memory>

#include "frame/forms/ControlesJanela.h"
#include "frame/DataModuleLibrary.h"
#include "frame/routines/U_ZELTA.h"
#include "orders/items/U_LiberacaoPrecoDetalhe.h"
#include "orders/items/U_LiberacaoPrecoProduto.h"
#include "platform/rtl/SysUtils.h"

using namespace vcl;

TF_LiberacaoPreco* F_LiberacaoPreco = nullptr;

namespace {

// The releases with what the windows show of their parties, table, product and condition.
// The release's own date and prices come twice: under the names the windows use, and under
// the column names the update statements write (copied over when a row is posted).
constexpr const char* kColunas =
    "SELECT /*PRG#295*/ L.ID_LIBERACAO_PRECO, L.CODIGO_EMPRESA, L.CODIGO_CLIENTE,\n"
    "  EC.CODIGO_ENTIDADE CODIGO_ENTIDADE_CLIENTE, C.CGC CGC_CLIENTE,\n"
    "  NVL(EC.FANTASIA, C.NOME_FANTAZIA) \"Cliente\", C.RAZAO_SOCIAL RAZAO_SOCIAL_CLIENTE,\n"
    "  L.SEQUENCIAL_PRODUTO, P.CODIGO_PRODUTO, P.DESCRICAO \"Produto\",\n"
    "  L.CODIGO_REPRESENTANTE, ER.CODIGO_ENTIDADE CODIGO_ENTIDADE_REPRESENTANTE,\n"
    "  NVL(ER.NOME, R.NOME) RAZAO_SOCIAL_REPRESENTANTE,\n"
    "  NVL(ER.FANTASIA, R.NOME_FANTASIA) \"Representante\",\n"
    "  L.DATA_VENCIMENTO \"Data\", L.PRECO_ANTERIOR \"Preço Anterior\",\n"
    "  L.PRECO_LIBERADO \"Preço Liberado\", L.SEQUENCIAL_TABELA_PRECO, L.ALTERA_COMISSAO,\n"
    "  L.SEQUENCIAL_CONDICAO_PAGAMENTO, L.COMISSAO, L.PRECO_CUSTO_ANTERIOR,\n"
    "  L.PRECO_CUSTO_LIBERADO, L.ALTERA_PRECO_CUSTO, NVL(L.VENDA_LIBERADA, 1) VENDA_LIBERADA,\n"
    "  L.LIBERADO_PRECO_FORA_ALCADA, L.PESO_MINIMO_LIBERACAO, L.REDE, L.SEQUENCIAL_ITEM_PEDIDO,\n"
    "  L.USUARIO \"Usuário Liberação\", T.NUMERO_TABELA \"Número Tabela\",\n"
    "  T.DESCRICAO \"Tabela Preço\", NVL(T.VARIACAO_UNIDADE_VENDIDA, 0) VARIACAO_UNIDADE_VENDIDA,\n"
    "  CP.CODIGO_CONDICAO_PAGAMENTO, CP.DESCRICAO \"Condição Pagamento\",\n"
    "  L.DATA_VENCIMENTO, L.PRECO_ANTERIOR, L.PRECO_LIBERADO, L.USUARIO\n";
constexpr const char* kOrigem =
    "  FROM ZELTA_VEN.LIBERACAO_PRECO L\n"
    "  LEFT JOIN ZELTA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = L.CODIGO_CLIENTE\n"
    "  LEFT JOIN ZELTA_VEN.ENTIDADE EC ON EC.ID_ENTIDADE = C.ID_ENTIDADE\n"
    "  LEFT JOIN ZELTA_FIN.REPRESENTANTE R ON R.CODIGO_REPRESENTANTE = L.CODIGO_REPRESENTANTE\n"
    "  LEFT JOIN ZELTA_VEN.ENTIDADE ER ON ER.ID_ENTIDADE = R.ID_ENTIDADE\n"
    "  LEFT JOIN ZELTA_VEN.TABELA_PRECO T ON T.SEQUENCIAL_TABELA_PRECO = "
    "L.SEQUENCIAL_TABELA_PRECO\n"
    "  LEFT JOIN ZELTA_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = L.SEQUENCIAL_PRODUTO\n"
    "  LEFT JOIN ZELTA_VEN.CONDICAO_PAGAMENTO CP\n"
    "    ON CP.SEQUENCIAL_CONDICAO_PAGAMENTO = L.SEQUENCIAL_CONDICAO_PAGAMENTO\n"
    " WHERE L.CODIGO_EMPRESA = :CODIGO_EMPRESA\n";
constexpr const char* kOrdem = " ORDER BY L.DATA_VENCIMENTO DESC, L.ID_LIBERACAO_PRECO DESC";

const std::string& SqlLiberacaoPreco() {
  static const std::string sql =
      std::string(kColunas) + kOrigem + "/* Clausula ORDER BY */\n" + (kOrdem + 1);
  return sql;
}

bool Nulo(data::TDataSet& ds, const char* campo) {
  return ds.FieldByName(campo)->IsNull();
}
double Num(data::TDataSet& ds, const char* campo) {
  const rtl::Variant v = ds.FieldByName(campo)->Value();
  return v.IsNull() ? 0.0 : v.AsFloat();
}

// A check failed: the clerk is told, the post stops silently, the row stays as typed.
[[noreturn]] void Recusa(const std::string& texto, TMsgDlgType tipo, TWinControl* foco = nullptr) {
  MessageDlg(texto, tipo, {mbOK});
  if (foco && foco->CanFocus()) foco->SetFocus();
  rtl::Abort();
}

// An entity code of the row whose entity is inactive.
bool EntidadeInativa(data::TDataSet& ds, const char* campo) {
  const rtl::Variant codigo = ds.FieldByName(campo)->Value();
  if (codigo.IsNull() || codigo.AsFloat() == 0) return false;
  const rtl::Variant id =
      BuscaValor("ZELTA_VEN.ENTIDADE", "ID_ENTIDADE", "CODIGO_ENTIDADE", codigo);
  if (id.IsNull()) return false;
  return EntidadeAtiva(static_cast<std::int64_t>(id.AsFloat())) == 0;
}

}  // namespace

const char* const kSqlLiberacaoPreco = SqlLiberacaoPreco().c_str();

TF_LiberacaoPreco::TF_LiberacaoPreco(TComponent* AOwner) : TCF_LiberacaoPreco(AOwner) {
  F_LiberacaoPreco = this;
  SetName("F_LiberacaoPreco");
  SetCaption("Liberação de Preço");
  SetClientWidth(940);
  SetClientHeight(520);

  Q_Empresa = Own<data::TQuery>(this, "Q_Empresa", "TQuery", &Database1());
  Q_Empresa->SetSQLText(
      "SELECT E.CODIGO_EMPRESA,\n"
      "  '(' || LPAD(TO_CHAR(E.CODIGO_EMPRESA), 2, '0') || ') ' || E.RAZAO_SOCIAL RAZAO_SOCIAL\n"
      " FROM ZELTA_FIS.EMPRESA E\n"
      " WHERE ZELTA.PERMISSAO_EMPRESA(E.CODIGO_EMPRESA) = 1\n"
      " ORDER BY 2");
  DS_Empresa = Own<data::TDataSource>(this, "DS_Empresa", "TDataSource");
  DS_Empresa->SetDataSet(Q_Empresa);
  Q_Parametros = Own<data::TQuery>(this, "Q_Parametros", "TQuery", &Database1());
  Q_Parametros->SetSQLText(
      "SELECT CODIGO_EMPRESA, NVL(TABELA_PRECO_DESCENTRALIZADA, 0) TABELA_PRECO_DESCENTRALIZADA"
      " FROM ZELTA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA");

  MainTable->SetDatabase(&Database1());
  MainTable->SetSQLText(SqlLiberacaoPreco());
  MainTable->SetCachedUpdates(true);
  MainTable->SetUpdateObject(UPD_MainTable);
  UPD_MainTable->SetInsertSQL(
      {"INSERT INTO ZELTA_VEN.LIBERACAO_PRECO (ID_LIBERACAO_PRECO, CODIGO_CLIENTE, CODIGO_EMPRESA,",
       " CODIGO_REPRESENTANTE, SEQUENCIAL_TABELA_PRECO, SEQUENCIAL_CONDICAO_PAGAMENTO,",
       " SEQUENCIAL_PRODUTO, PRECO_ANTERIOR, PRECO_LIBERADO, DATA_VENCIMENTO, COMISSAO,",
       " ALTERA_COMISSAO, PRECO_CUSTO_ANTERIOR, PRECO_CUSTO_LIBERADO, ALTERA_PRECO_CUSTO,",
       " VENDA_LIBERADA, LIBERADO_PRECO_FORA_ALCADA, PESO_MINIMO_LIBERACAO, REDE,",
       " SEQUENCIAL_ITEM_PEDIDO, USUARIO) VALUES (:ID_LIBERACAO_PRECO, :CODIGO_CLIENTE,",
       " :CODIGO_EMPRESA, :CODIGO_REPRESENTANTE, :SEQUENCIAL_TABELA_PRECO,",
       " :SEQUENCIAL_CONDICAO_PAGAMENTO, :SEQUENCIAL_PRODUTO, :PRECO_ANTERIOR, :PRECO_LIBERADO,",
       " :DATA_VENCIMENTO, :COMISSAO, :ALTERA_COMISSAO, :PRECO_CUSTO_ANTERIOR,",
       " :PRECO_CUSTO_LIBERADO, :ALTERA_PRECO_CUSTO, :VENDA_LIBERADA, :LIBERADO_PRECO_FORA_ALCADA,",
       " :PESO_MINIMO_LIBERACAO, :REDE, :SEQUENCIAL_ITEM_PEDIDO, :USUARIO)"});
  UPD_MainTable->SetModifySQL(
      {"UPDATE ZELTA_VEN.LIBERACAO_PRECO SET PRECO_LIBERADO = :PRECO_LIBERADO,",
       " PRECO_CUSTO_LIBERADO = :PRECO_CUSTO_LIBERADO, ALTERA_PRECO_CUSTO = :ALTERA_PRECO_CUSTO,",
       " ALTERA_COMISSAO = :ALTERA_COMISSAO, COMISSAO = :COMISSAO,",
       " VENDA_LIBERADA = :VENDA_LIBERADA, LIBERADO_PRECO_FORA_ALCADA = "
       ":LIBERADO_PRECO_FORA_ALCADA,",
       " PESO_MINIMO_LIBERACAO = :PESO_MINIMO_LIBERACAO, REDE = :REDE, USUARIO = :USUARIO",
       " WHERE ID_LIBERACAO_PRECO = :OLD_ID_LIBERACAO_PRECO"});
  UPD_MainTable->SetDeleteSQL(
      {"DELETE FROM ZELTA_VEN.LIBERACAO_PRECO WHERE ID_LIBERACAO_PRECO = :OLD_ID_LIBERACAO_PRECO"});
  UPD_MainTable->SetModifyNoRowMessage(
      "Esta liberação de preço foi excluída por outro usuário. Atualize a lista.");
  UPD_MainTable->SetDeleteNoRowMessage(
      "Esta liberação de preço já foi excluída por outro usuário. Atualize a lista.");
  MainTable->BeforeOpen = [this](data::TDataSet&) {
    MainTable->ParamByName("CODIGO_EMPRESA")->SetAsFloat(CodigoEmpresa());
  };
  MainTable->AfterOpen = [this](data::TDataSet& ds) { MainTableAfterOpen(ds); };
  MainTable->AfterInsert = [this](data::TDataSet& ds) { MainTableAfterInsert(ds); };
  MainTable->BeforePost = [this](data::TDataSet& ds) { MainTableBeforePost(ds); };

  using controles::Rotulo;
  pnlEmpresa = new TPanel(this);
  pnlEmpresa->SetName("pnlEmpresa");
  pnlEmpresa->SetParent(this);
  pnlEmpresa->SetAlign(alTop);
  pnlEmpresa->SetHeight(40);
  pnlEmpresa->SetCaption("");
  lblEmpresa = Rotulo(this, pnlEmpresa, "lblEmpresa", "Empresa", 8, 12, 56);
  DBLookupComboBox1 = new TDBLookupComboBox(this);
  DBLookupComboBox1->SetName("DBLookupComboBox1");
  DBLookupComboBox1->SetParent(pnlEmpresa);
  DBLookupComboBox1->SetBounds(68, 9, 420, 22);
  DBLookupComboBox1->KeyField = "CODIGO_EMPRESA";
  DBLookupComboBox1->ListField = "RAZAO_SOCIAL";
  DBLookupComboBox1->SetListSource(DS_Empresa);
  DBLookupComboBox1->OnCloseUp = [this](TObject* s) { DBLookupComboBox1CloseUp(s); };

  pnlRodape = new TPanel(this);
  pnlRodape->SetName("pnlRodape");
  pnlRodape->SetParent(this);
  pnlRodape->SetAlign(alBottom);
  pnlRodape->SetHeight(40);
  pnlRodape->SetCaption("");
  SpeedButton1 =
      controles::Botao(this, pnlRodape, "SpeedButton1", "Planilha de Liberação", 8, 7, 180);
  SpeedButton1->OnClick = [this](TObject* s) { SpeedButton1Click(s); };

  DBGrid1 = new TDBGrid(this);
  DBGrid1->SetName("DBGrid1");
  DBGrid1->SetParent(this);
  DBGrid1->SetAlign(alClient);
  DBGrid1->SetDataSource(DS_MainTable);
  DBGrid1->SetReadOnly(true);
  DBGrid1->AddColumn("Data", "Data", 90);
  DBGrid1->AddColumn("Cliente", "Cliente", 220);
  DBGrid1->AddColumn("Produto", "Produto", 220);
  DBGrid1->AddColumn("Preço Anterior", "Anterior", 100)->Alignment = taRightJustify;
  DBGrid1->AddColumn("Preço Liberado", "Liberado", 100)->Alignment = taRightJustify;
  DBGrid1->AddColumn("Representante", "Representante", 180);
  DBGrid1->OnTitleClick = [this](TColumn* c) { DBGrid1TitleClick(c); };
  DBGrid1->OnDblClick = [this](TObject*) { B_NovoClick(DBGrid1); };
  Grid = DBGrid1;

  Localiza1 = new TMenuItem(this);
  Localiza1->SetName("Localiza1");
  Localiza1->SetCaption("&Localiza");
  Localiza1->SetShortCut(ShortCut(VK_F9, 0));
  Localiza1->OnClick = [this](TObject* s) { B_LocalizaClick(s); };
  PopupMenu1->Items()->Add(Localiza1);

  B_Novo->OnClick = [this](TObject* s) { B_NovoClick(s); };
}

TF_LiberacaoPreco::~TF_LiberacaoPreco() {
  if (F_LiberacaoPreco == this) F_LiberacaoPreco = nullptr;
}

void TF_LiberacaoPreco::FormCreate(TObject* Sender) {
  TCF_LiberacaoPreco::FormCreate(Sender);
  detalhe_ = Create<TF_LiberacaoPrecoDetalhe>(this, DS_MainTable);
  Q_Empresa->Open();
  DBLookupComboBox1->RefreshList();
  if (!Q_Empresa->IsEmpty())
    DBLookupComboBox1->SetKeyValue(Q_Empresa->FieldByName("CODIGO_EMPRESA")->Value());
  AbreParametros();
}

void TF_LiberacaoPreco::FormShow(TObject* Sender) {
  DBLookupComboBox1->SetKeyValue(EmpresaAtual());
  TCF_LiberacaoPreco::FormShow(Sender);
  B_LocalizaClick(B_Localiza);
}

void TF_LiberacaoPreco::FormDestroy(TObject* Sender) {
  TCF_LiberacaoPreco::FormDestroy(Sender);
  if (TF_LiberacaoPrecoDetalhe* detalhe = detalhe_) {
    detalhe_ = nullptr;
    detalhe->Free();
  }
}

void TF_LiberacaoPreco::B_LocalizaClick(TObject* Sender) {
  TCF_LiberacaoPreco::B_LocalizaClick(Sender);
  MainTable->Close();
  // The parameters follow the company searched, also when the order window set the box.
  AbreParametros();
  MainTable->Open();
}

void TF_LiberacaoPreco::DBLookupComboBox1CloseUp(TObject* Sender) {
  // The search reopens the chosen company's parameters too.
  B_LocalizaClick(Sender);
}

void TF_LiberacaoPreco::B_NovoClick(TObject* Sender) {
  TF_LiberacaoPrecoDetalhe* detalhe = detalhe_;
  if (!detalhe) return;
  if (Sender == B_Novo) {
    detalhe->NovoRegistro(*MainTable);
  } else if (Sender == B_Altera || Sender == DBGrid1) {
    if (!MainTable->Active() || MainTable->IsEmpty()) return;
    detalhe->AlteraRegistro(*MainTable);
  } else if (Sender == B_Exclui) {
    if (!B_Exclui->Enabled() || !MainTable->Active() || MainTable->IsEmpty()) return;
    detalhe->ExcluiRegistro(*MainTable);
  }
  Ativa_Desativa_Botoes();
}

void TF_LiberacaoPreco::B_AlteraClick(TObject*) {
  B_NovoClick(B_Altera);
}

void TF_LiberacaoPreco::B_ExcluiClick(TObject*) {
  B_NovoClick(B_Exclui);
}

void TF_LiberacaoPreco::MainTableAfterInsert(data::TDataSet& ds) {
  ds.FieldByName("ID_LIBERACAO_PRECO")
      ->SetAsFloat(static_cast<double>(ProximoSequencial("ZELTA_VEN.SQ_LIBERACAO_PRECO")));
  ds.FieldByName("CODIGO_EMPRESA")->SetAsFloat(CodigoEmpresa());
  ds.FieldByName("Data")->SetAsDateTime(rtl::DateOf(DataServidor()));
  for (const char* campo : {"ALTERA_COMISSAO", "ALTERA_PRECO_CUSTO", "VENDA_LIBERADA", "REDE"})
    ds.FieldByName(campo)->SetAsFloat(0);
  ds.FieldByName("Usuário Liberação")->SetAsString(UsuarioAtual());
  const rtl::Variant metodo = LeConfiguracao("calculo_faturamento");
  if (!metodo.IsNull() && metodo.AsString() == "METODO_C") CopiaUltimaLiberacao(ds);
}

void TF_LiberacaoPreco::CopiaUltimaLiberacao(data::TDataSet& ds) {
  data::TQuery q(&Database1());
  q.SetSQLText(std::string(kColunas) + kOrigem + "   AND NVL(T.CANCELADO, 0) = 0\n" + kOrdem);
  q.ParamByName("CODIGO_EMPRESA")->SetAsFloat(CodigoEmpresa());
  q.Open();
  if (q.Eof()) return;
  for (const char* campo : {"CODIGO_REPRESENTANTE", "CODIGO_CLIENTE", "SEQUENCIAL_TABELA_PRECO",
                            "SEQUENCIAL_CONDICAO_PAGAMENTO", "CODIGO_ENTIDADE_REPRESENTANTE",
                            "Representante", "CODIGO_ENTIDADE_CLIENTE", "Cliente", "Número Tabela",
                            "Tabela Preço", "Condição Pagamento", "CODIGO_CONDICAO_PAGAMENTO"})
    ds.FieldByName(campo)->SetValue(q.FieldByName(campo)->Value());
}

void TF_LiberacaoPreco::MainTableBeforePost(data::TDataSet& ds) {
  TF_LiberacaoPrecoDetalhe* detalhe = detalhe_;
  if (EntidadeInativa(ds, "CODIGO_ENTIDADE_CLIENTE"))
    Recusa(
        "Atenção! Esse Cliente encontra-se inativado no Sistema. Verificar o Cadastro de "
        "Entidades! ",
        mtError);
  if (EntidadeInativa(ds, "CODIGO_ENTIDADE_REPRESENTANTE"))
    Recusa(
        "Atenção! Esse Agente encontra-se inativado no Sistema. Verificar o Cadastro de "
        "Entidades! ",
        mtError);
  if (Nulo(ds, "SEQUENCIAL_PRODUTO"))
    Recusa("Não foi informado o produto. Por favor, verifique!", mtError,
           detalhe ? detalhe->edtCodigoProduto : nullptr);
  if (Nulo(ds, "Preço Liberado"))
    Recusa("Não foi informado o Preço Liberado. Por favor, verifique!", mtError,
           detalhe ? detalhe->edtPrecoLiberado : nullptr);
  ds.FieldByName("LIBERADO_PRECO_FORA_ALCADA")->SetAsFloat(0);
  const double anterior = Num(ds, "Preço Anterior");
  const double liberado = Num(ds, "Preço Liberado");
  if (anterior > liberado) {
    const liberacao::TVerificacaoFaixa v = liberacao::VerificaFaixaUsuario(Database1(), anterior, liberado);
    if (v.Resultado == liberacao::TResultadoFaixa::Recusada) Recusa(v.Mensagem, mtWarning);
    ds.FieldByName("Usuário Liberação")->SetAsString(UsuarioAtual());
    if (v.Resultado == liberacao::TResultadoFaixa::ForaFaixa)
      ds.FieldByName("LIBERADO_PRECO_FORA_ALCADA")->SetAsFloat(1);
  }
  // A release within the user's ranges passes the same checks of table, price, condition
  // and quantity as any other.
  data::TQuery tabela(&Database1());
  std::string sql =
      "SELECT SEQUENCIAL_TABELA_PRECO, TIPO_PRECO FROM ZELTA_VEN.TABELA_PRECO"
      " WHERE NUMERO_TABELA = :NUMERO_TABELA";
  if (TabelaPrecoDescentralizada()) sql += " AND CODIGO_EMPRESA = :CODIGO_EMPRESA";
  tabela.SetSQLText(sql);
  tabela.ParamByName("NUMERO_TABELA")->SetValue(ds.FieldByName("Número Tabela")->Value());
  if (TabelaPrecoDescentralizada())
    tabela.ParamByName("CODIGO_EMPRESA")->SetValue(ds.FieldByName("CODIGO_EMPRESA")->Value());
  tabela.Open();
  if (ds.FieldByName("Número Tabela")->IsNull() || tabela.Eof())
    Recusa("Tabela de Preço não existente ou não permitida para a empresa selecionada! ", mtError);

  const bool inserindo = ds.State() == data::dsInsert;
  auto mudou = [&ds](const char* campo) {
    return ds.FieldByName(campo)->OldValue() != ds.FieldByName(campo)->Value();
  };
  if (inserindo || mudou("SEQUENCIAL_PRODUTO") || mudou("SEQUENCIAL_TABELA_PRECO")) {
    const double quantidade =
        Num(ds, "VARIACAO_UNIDADE_VENDIDA") == 1 ? Num(ds, "PESO_MINIMO_LIBERACAO") : 0;
    if (auto preco = liberacao::PrecoTabelaProduto(
            Database1(), ds.FieldByName("SEQUENCIAL_TABELA_PRECO")->Value(),
            ds.FieldByName("SEQUENCIAL_PRODUTO")->Value(),
            ds.FieldByName("SEQUENCIAL_CONDICAO_PAGAMENTO")->Value(), quantidade)) {
      ds.FieldByName("Preço Anterior")->SetAsFloat(preco->PRECO);
      ds.FieldByName("PRECO_CUSTO_ANTERIOR")->SetAsFloat(preco->PRECO_CUSTO);
    }
  }
  const rtl::Variant tipo = tabela.FieldByName("TIPO_PRECO")->Value();
  if (!tipo.IsNull() && tipo.AsString() == "UN") {
    for (const char* campo :
         {"SEQUENCIAL_CONDICAO_PAGAMENTO", "CODIGO_CONDICAO_PAGAMENTO", "Condição Pagamento"})
      ds.FieldByName(campo)->Clear();
  } else if (!liberacao::CondicaoValida(Database1(), ds.FieldByName("CODIGO_CLIENTE")->Value(),
                                        tabela.FieldByName("SEQUENCIAL_TABELA_PRECO")->Value(),
                                        ds.FieldByName("SEQUENCIAL_CONDICAO_PAGAMENTO")->Value())) {
    Recusa("Esta Condição de Pagamento não está cadastrada para a tabela de preço informada !",
           mtWarning);
  }
  if (Num(ds, "VARIACAO_UNIDADE_VENDIDA") == 1 && Num(ds, "PESO_MINIMO_LIBERACAO") <= 0)
    Recusa(
        "A Tabela de Preço informada exige que seja informado a Quantidade Prevista. Por "
        "favor verifique.",
        mtError);
  // What the update statements write.
  ds.FieldByName("DATA_VENCIMENTO")->SetValue(ds.FieldByName("Data")->Value());
  ds.FieldByName("PRECO_ANTERIOR")->SetValue(ds.FieldByName("Preço Anterior")->Value());
  ds.FieldByName("PRECO_LIBERADO")->SetValue(ds.FieldByName("Preço Liberado")->Value());
  ds.FieldByName("USUARIO")->SetValue(ds.FieldByName("Usuário Liberação")->Value());
}

void TF_LiberacaoPreco::MainTableAfterOpen(data::TDataSet& ds) {
  Ativa_Desativa_Botoes();
  for (const char* campo :
       {"Preço Anterior", "Preço Liberado", "PRECO_CUSTO_ANTERIOR", "PRECO_CUSTO_LIBERADO"})
    ds.FieldByName(campo)->SetDisplayFormat("##,###,##0.0000");
  ds.FieldByName("COMISSAO")->SetDisplayFormat("##,###,##0.00");
}

void TF_LiberacaoPreco::DBGrid1TitleClick(TColumn* Column) {
  CliqueTitulo(Column);
}

void TF_LiberacaoPreco::B_PrintClick(TObject* Sender) {
  Grid = DBGrid1;
  TCF_LiberacaoPreco::B_PrintClick(Sender);
}

void TF_LiberacaoPreco::SpeedButton1Click(TObject*) {
  std::unique_ptr<TF_LiberacaoPrecoProduto> planilha(Create<TF_LiberacaoPrecoProduto>(this));
  planilha->ShowModal();
  planilha.reset();
  MainTable->Close();
  MainTable->Open();
}

double TF_LiberacaoPreco::CodigoEmpresa() const {
  const rtl::Variant v = DBLookupComboBox1 ? DBLookupComboBox1->KeyValue() : rtl::Variant();
  return v.IsNull() ? 0.0 : v.AsFloat();
}

void TF_LiberacaoPreco::AbreParametros() {
  Q_Parametros->Close();
  Q_Parametros->ParamByName("CODIGO_EMPRESA")->SetAsFloat(CodigoEmpresa());
  Q_Parametros->Open();
}

bool TF_LiberacaoPreco::TabelaPrecoDescentralizada() const {
  return Q_Parametros->Active() && !Q_Parametros->IsEmpty() &&
         Q_Parametros->FieldByName("TABELA_PRECO_DESCENTRALIZADA")->AsFloat() == 1;
}

