#include "finance/payables/U_Titulo_Pagar.h"

#include <string>
#include <tuple>
#include <vector>

#include "finance/payables/ConsultaPagar.h"
#include "finance/payables/SqlTituloPagar.h"
#include "frame/routines/Rotinas.h"
#include "frame/DataModuleLibrary.h"
#include "frame/routines/U_ZELTA.h"
#include "frame/routines/U_ZELTA_Controles.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"

using namespace vcl;

TF_Titulo_Pagar* F_Titulo_Pagar = nullptr;

namespace {

TCriaTituloPagarDetalhe& CriaDetalhe() {
  static TCriaTituloPagarDetalhe cria;
  return cria;
}

// The search fields by item of ComboBox1: the parameter each one fills and how its text
// converts.
enum class Conversao { Texto, Numero, Data };
struct CampoPesquisa {
  const char* item;
  const char* parametro;
  Conversao conversao;
};
constexpr CampoPesquisa kCamposPesquisa[] = {
    {"Numero_Titulo", "NUMERO_TITULO", Conversao::Texto},
    {"Sequencial_Titulo_Pagar", "CHAVE", Conversao::Numero},
    {"Codigo_Especie", "CODIGO_ESPECIE", Conversao::Texto},
    {"Numero_Titulo_Banco", "NUMERO_TITULO_BANCO", Conversao::Texto},
    {"Favorecido", "FAVORECIDO", Conversao::Texto},
    {"Nome_Fantasia_Fornecedor", "NOME_FANTASIA", Conversao::Texto},
    {"Data_Emissao", "DATA_EMISSAO", Conversao::Data},
    {"Data_Vencimento", "DATA_VENCIMENTO", Conversao::Data},
    {"Data_Baixa", "DATA_BAIXA", Conversao::Data},
    {"Valor", "VALOR", Conversao::Numero},
    {"Código Fornecedor", "CODIGO_FORNECEDOR", Conversao::Texto},
    {"No. Ordem Venda", "NUMERO_ORDEM_VENDA", Conversao::Texto},
    {"No. Referência Frigorifico", "NUMERO_REFERENCIA_FRIGORIFICO", Conversao::Texto},
    {"No. Referência Cliente", "NUMERO_REFERENCIA_CLIENTE", Conversao::Texto},
};
constexpr const char* kOperadores[] = {"Contendo", "Iniciado", "Finalizado", "=", "<",
                                       "<=",       ">",        ">=",         "<>"};

// The parameters of the list and their types, so that a parameter nobody set still binds.
struct ParametroLista {
  const char* nome;
  data::TFieldType tipo;
};
constexpr ParametroLista kParametros[] = {
    {"HOJE", data::ftDateTime},
    {"ABERTO", data::ftString},
    {"LIQUIDADO", data::ftString},
    {"VENCIDO", data::ftString},
    {"CHAVE", data::ftFloat},
    {"USUARIO", data::ftString},
    {"EMPRESA", data::ftFloat},
    {"RETORNO_PAGFOR", data::ftInteger},
    {"NUMERO_TITULO", data::ftString},
    {"CODIGO_ESPECIE", data::ftString},
    {"NUMERO_TITULO_BANCO", data::ftString},
    {"FAVORECIDO", data::ftString},
    {"NOME_FANTASIA", data::ftString},
    {"DATA_EMISSAO", data::ftDateTime},
    {"DATA_VENCIMENTO", data::ftDateTime},
    {"DATA_BAIXA", data::ftDateTime},
    {"VALOR", data::ftFloat},
    {"CODIGO_FORNECEDOR", data::ftString},
    {"NUMERO_ORDEM_VENDA", data::ftString},
    {"NUMERO_REFERENCIA_FRIGORIFICO", data::ftString},
    {"NUMERO_REFERENCIA_CLIENTE", data::ftString},
};

std::string Texto(const rtl::Variant& v) {
  return v.IsNull() ? std::string() : v.AsString();
}
double Numero(const rtl::Variant& v) {
  return v.IsNull() ? 0.0 : v.AsFloat();
}

TCheckBox* Caixa(TComponent* dono, TWinControl* pai, const char* nome, const char* legenda, int x,
                 bool marcada) {
  auto* c = new TCheckBox(dono);
  c->SetName(nome);
  c->SetParent(pai);
  c->SetCaption(legenda);
  c->SetBounds(x, 36, 96, 20);
  c->SetChecked(marcada);
  return c;
}

TRadioButton* Opcao(TComponent* dono, TWinControl* pai, const char* nome, const char* legenda,
                    int x, bool marcada) {
  auto* r = new TRadioButton(dono);
  r->SetName(nome);
  r->SetParent(pai);
  r->SetCaption(legenda);
  r->SetBounds(x, 64, 104, 20);
  r->SetChecked(marcada);
  return r;
}

}  // namespace

TCriaTituloPagarDetalhe SetCriaTituloPagarDetalhe(TCriaTituloPagarDetalhe cria) {
  TCriaTituloPagarDetalhe antigo = std::move(CriaDetalhe());
  CriaDetalhe() = std::move(cria);
  return antigo;
}

TF_Titulo_Pagar::TF_Titulo_Pagar(TComponent* AOwner) : TF_EntryGrid2(AOwner) {
  F_Titulo_Pagar = this;
  SetName("F_Titulo_Pagar");
  SetCaption("Título a Pagar");
  SetBounds(0, 0, 900, 480);

  Q_TituloPagar = Own<data::TQuery>(this, "Q_TituloPagar", "TQuery", &Database1());
  Q_TituloPagar->SetSQLText(SqlTituloPagar());
  for (const ParametroLista& p : kParametros)
    Q_TituloPagar->ParamByName(p.nome)->SetDataType(p.tipo);
  UpdateSQL1 = Own<data::TUpdateSQL>(this, "UpdateSQL1", "TUpdateSQL");
  UpdateSQL1->SetInsertSQL(rtl::TStringList{kSqlTituloPagarInsere});
  UpdateSQL1->SetModifySQL(rtl::TStringList{kSqlTituloPagarAltera});
  // Only the inbound note deletes through the list (its detail window's delete).
  UpdateSQL1->SetDeleteSQL(rtl::TStringList{kSqlTituloPagarExclui});
  UpdateSQL1->SetModifyNoRowMessage(
      "O título foi aprovado ou vistado por outro usuário enquanto era alterado: a alteração"
      " não foi gravada.");
  Q_TituloPagar->SetCachedUpdates(true);
  Q_TituloPagar->SetUpdateObject(UpdateSQL1);
  Q_TituloPagar->BeforeOpen = [this](data::TDataSet& d) { Q_TituloPagarBeforeOpen(d); };
  Q_TituloPagar->AfterOpen = [this](data::TDataSet& d) { Q_TituloPagarAfterOpen(d); };
  Q_TituloPagar->AfterScroll = [this](data::TDataSet& d) { Q_TituloPagarAfterScroll(d); };
  Q_TituloPagar->AfterEdit = [this](data::TDataSet& d) { Q_TituloPagarAfterEdit(d); };
  Q_TituloPagar->AfterPost = [this](data::TDataSet& d) { Q_TituloPagarAfterPost(d); };
  Q_TituloPagar->AfterInsert = [this](data::TDataSet& d) { Q_TituloPagarAfterInsert(d); };
  Q_TituloPagar->BeforePost = [this](data::TDataSet& d) { Q_TituloPagarBeforePost(d); };
  DS_TituloPagar = Own<data::TDataSource>(this, "DS_TituloPagar", "TDataSource");
  DS_TituloPagar->SetDataSet(Q_TituloPagar);
  MainTable = Q_TituloPagar;

  auto consulta = [this](const char* nome, const char* sql) {
    auto* q = Own<data::TQuery>(this, nome, "TQuery", &Database1());
    q->SetSQLText(sql);
    return q;
  };
  Q_Empresa = consulta("Q_Empresa", kSqlEmpresasTituloPagar);
  DSEmpresa = Own<data::TDataSource>(this, "DSEmpresa", "TDataSource");
  DSEmpresa->SetDataSet(Q_Empresa);
  Q_BloqueiaAlteracaoTitulo = consulta("Q_BloqueiaAlteracaoTitulo", kSqlBloqueiaAlteracaoTitulo);
  Q_BloqueiaAlteracaoTitulo->ParamByName("CODIGO_EMPRESA")->SetDataType(data::ftFloat);
  Q_Ocorrencias = consulta("Q_Ocorrencias", kSqlOcorrenciasAbatimento);
  Q_ValidaEmpresa = consulta("Q_ValidaEmpresa", kSqlValidaEmpresa);

  // The filter inputs the callers set before a search.
  auto* filtros = new TPanel(this);
  filtros->SetName("Panel_Filtros");
  filtros->SetParent(this);
  filtros->SetAlign(alTop);
  filtros->SetHeight(96);
  filtros->SetCaption("");
  auto* rotulo = new TLabel(this);
  rotulo->SetName("Label_Empresa");
  rotulo->SetParent(filtros);
  rotulo->SetCaption("Empresa");
  rotulo->SetBounds(8, 12, 60, 16);
  Combo_Empresa = new TDBLookupComboBox(this);
  Combo_Empresa->SetName("Combo_Empresa");
  Combo_Empresa->SetParent(filtros);
  Combo_Empresa->SetBounds(72, 8, 320, 22);
  Combo_Empresa->KeyField = "CODIGO_EMPRESA";
  Combo_Empresa->ListField = "RAZAO_SOCIAL";
  Combo_Empresa->SetListSource(DSEmpresa);
  // The company chosen is the company list's current row, which the search reads.
  Combo_Empresa->OnClick = [this](TObject*) {
    if (Q_Empresa->Active()) Q_Empresa->Locate("CODIGO_EMPRESA", Combo_Empresa->KeyValue());
  };
  Q_Empresa->AfterScroll = [this](data::TDataSet& d) {
    Combo_Empresa->SetKeyValue(d.FieldByName("CODIGO_EMPRESA")->Value());
  };
  CheckBox1 = Caixa(this, filtros, "CheckBox1", "Abertos", 8, true);
  CheckBox2 = Caixa(this, filtros, "CheckBox2", "Liquidados", 108, false);
  CheckBox3 = Caixa(this, filtros, "CheckBox3", "Vencidos", 208, false);
  CheckBox4 = Caixa(this, filtros, "CheckBox4", "PagFor", 308, false);
  ComboBox1 = new TComboBox(this);
  ComboBox1->SetName("ComboBox1");
  ComboBox1->SetParent(filtros);
  ComboBox1->SetBounds(408, 8, 200, 22);
  for (const CampoPesquisa& c : kCamposPesquisa) ComboBox1->Items()->Add(c.item);
  ComboBox1->SetItemIndex(0);
  ComboBox2 = new TComboBox(this);
  ComboBox2->SetName("ComboBox2");
  ComboBox2->SetParent(filtros);
  ComboBox2->SetBounds(616, 8, 100, 22);
  for (const char* o : kOperadores) ComboBox2->Items()->Add(o);
  ComboBox2->SetItemIndex(0);
  Word_Search = new TEdit(this);
  Word_Search->SetName("Word_Search");
  Word_Search->SetParent(filtros);
  Word_Search->SetBounds(408, 34, 308, 22);
  Word_Search->SetText("");
  RadioMaiuscula = Opcao(this, filtros, "RadioMaiuscula", "&Maiúsculas", 408, true);
  RadioMinuscula = Opcao(this, filtros, "RadioMinuscula", "Mi&núsculas", 516, false);
  RadioIdentico = Opcao(this, filtros, "RadioIdentico", "&Idêntico", 624, false);
  B_Pesquisa = new TSpeedButton(this);
  B_Pesquisa->SetName("B_Pesquisa");
  B_Pesquisa->SetParent(filtros);
  B_Pesquisa->SetCaption("&Pesquisa");
  B_Pesquisa->SetBounds(728, 8, 96, 48);
  B_Pesquisa->OnClick = [this](TObject* s) { B_PesquisaClick(s); };

  DBGrid1 = new TDBGrid(this);
  DBGrid1->SetName("DBGrid1");
  DBGrid1->SetParent(this);
  DBGrid1->SetAlign(alClient);
  DBGrid1->SetDataSource(DS_TituloPagar);
  for (auto [campo, titulo, largura] :
       {std::tuple{"SEQUENCIAL_TITULO_PAGAR", "Chave", 70}, {"NUMERO_TITULO", "Número", 90},
        {"CODIGO_ESPECIE", "Espécie", 56}, {"FAVORECIDO", "Fornecedor", 220},
        {"DATA_EMISSAO", "Emissão", 80}, {"DATA_VENCIMENTO", "Vencimento", 80},
        {"VALOR", "Valor", 90}, {"VALOR_ABERTO", "Aberto", 90}, {"SITUACAO", "Situação", 90}})
    DBGrid1->AddColumn(campo, titulo, largura);
  Grid = DBGrid1;
}

TF_Titulo_Pagar::~TF_Titulo_Pagar() {
  if (F_Titulo_Pagar_Detalhe) F_Titulo_Pagar_Detalhe->Libera();
  F_Titulo_Pagar_Detalhe = nullptr;
  if (F_Titulo_Pagar == this) F_Titulo_Pagar = nullptr;
}

void TF_Titulo_Pagar::FormCreate(TObject* Sender) {
  TF_EntryGrid2::FormCreate(Sender);
  if (CriaDetalhe()) F_Titulo_Pagar_Detalhe = CriaDetalhe()(*this);
  MainTable = Q_TituloPagar;
  sql_titulo_pagar = Q_TituloPagar->SQL().Text();
  Q_BloqueiaAlteracaoTitulo->Close();
  Q_BloqueiaAlteracaoTitulo->ParamByName("CODIGO_EMPRESA")->SetValue(EmpresaAtual());
  Q_BloqueiaAlteracaoTitulo->Open();
}

// ------------------------------------------------------------------ filter selection

bool TF_Titulo_Pagar::SomenteTitulosDoUsuario() {
  auto q = AbreQuery(
      "SELECT NVL(VISUALIZAR_TITULO_PAGAR, 0) FROM ZELTA_RH.FUNCIONARIO"
      " WHERE USERNAME = TRIM(USER)");
  return q->IsEmpty() || q->Fields()[0]->AsInteger() == 0;
}

void TF_Titulo_Pagar::AjustaOperadorPesquisa(const std::string& trecho,
                                             const std::string& operador) {
  const bool semelhante =
      operador == "Contendo" || operador == "Iniciado" || operador == "Finalizado";
  const std::string novo = semelhante ? "LIKE" : operador;
  std::string texto = Q_TituloPagar->SQL().Text(), saida;
  size_t inicio = 0;
  while (inicio < texto.size()) {
    size_t fim = texto.find('\n', inicio);
    std::string linha = texto.substr(inicio, fim == std::string::npos ? std::string::npos
                                                                       : fim - inicio + 1);
    if (linha.find(trecho) != std::string::npos) linha = SubstituiTexto(linha, "=", novo);
    saida += linha;
    if (fim == std::string::npos) break;
    inicio = fim + 1;
  }
  Q_TituloPagar->SetSQLText(saida);
}

void TF_Titulo_Pagar::Q_TituloPagarBeforeOpen(data::TDataSet&) {
  data::TQuery& q = *Q_TituloPagar;
  // A reopen starts from the text as loaded, so that an operator an earlier search wrote into
  // a comparison is not rewritten a second time ("<=" into "<<=").
  if (!sql_titulo_pagar.empty() && q.SQL().Text() != sql_titulo_pagar)
    q.SetSQLText(sql_titulo_pagar);
  AtivaTrechoSQL(q, TrechosTituloPagar(), false);
  q.ParamByName("HOJE")->SetAsDateTime(rtl::DateOf(DataServidor()));
  q.ParamByName("USUARIO")->SetAsString(rtl::Trim(UsuarioAtual()));
  if (SomenteTitulosDoUsuario()) AtivaTrechoSQL(q, {"CRITERIO-U"}, true);
  AtivaTrechoSQL(q, {"CRITERIO-U2"}, true);
  if (Numero(q.ParamByName("EMPRESA")->Value()) != 0) AtivaTrechoSQL(q, {"CRITERIO-E"}, true);
  if (Numero(q.ParamByName("RETORNO_PAGFOR")->Value()) == 1)
    AtivaTrechoSQL(q, {"CRITERIO-R"}, true);

  if (Numero(q.ParamByName("CHAVE")->Value()) != 0) {
    AtivaTrechoSQL(q, {"CRITERIO-01"}, true);
  } else {
    const std::string flags = Texto(q.ParamByName("ABERTO")->Value()) + "/" +
                              Texto(q.ParamByName("LIQUIDADO")->Value()) + "/" +
                              Texto(q.ParamByName("VENCIDO")->Value());
    std::vector<std::string> situacao;
    if (flags == "S/N/N") situacao = {"CRITERIO-A", "CRITERIO-B"};
    else if (flags == "S/S/N") situacao = {"CRITERIO-F"};
    else if (flags == "S/N/S") situacao = {"CRITERIO-A"};
    else if (flags == "N/S/N") situacao = {"CRITERIO-D"};
    else if (flags == "N/S/S") situacao = {"CRITERIO-C"};
    else if (flags == "N/N/S") situacao = {"CRITERIO-A", "CRITERIO-C"};
    if (!situacao.empty()) AtivaTrechoSQL(q, situacao, true);
  }

  const std::string palavra = Word_Search->Text();
  const int item = ComboBox1->ItemIndex();
  if (palavra.empty() || item < 0 || item >= static_cast<int>(std::size(kCamposPesquisa))) return;
  const std::string trecho = std::string("CRITERIO-") + (item < 10 ? "0" : "") + std::to_string(item);
  const int indiceOperador = ComboBox2->ItemIndex();
  const std::string operador = indiceOperador >= 0 && indiceOperador < ComboBox2->Items()->Count()
                                   ? ComboBox2->Items()->Get(indiceOperador)
                                   : std::string("=");
  AtivaTrechoSQL(q, {trecho}, true);
  AjustaOperadorPesquisa(trecho, operador);

  std::string valor = RadioMaiuscula->Checked()   ? rtl::AnsiUpperCase(palavra)
                      : RadioMinuscula->Checked() ? rtl::AnsiLowerCase(palavra)
                                                  : palavra;
  valor = rtl::Trim(valor);
  if (operador == "Contendo") valor = "%" + valor + "%";
  else if (operador == "Iniciado") valor += "%";
  else if (operador == "Finalizado") valor = "%" + valor;
  const CampoPesquisa& campo = kCamposPesquisa[item];
  data::TParam* p = q.ParamByName(campo.parametro);
  switch (campo.conversao) {
    case Conversao::Numero:
      p->SetAsFloat(rtl::StrToFloat(valor));
      break;
    case Conversao::Data:
      p->SetAsDateTime(rtl::StrToDate(valor));
      break;
    case Conversao::Texto:
      p->SetAsString(valor);
      break;
  }
}

// ------------------------------------------------------------------ the search

void TF_Titulo_Pagar::B_PesquisaClick(TObject*) {
  TWaitCursor espera;
  data::TQuery& q = *Q_TituloPagar;
  q.Close();
  q.SetSQLText(sql_titulo_pagar);
  q.ParamByName("EMPRESA")->SetValue(Q_Empresa->FieldByName("CODIGO_EMPRESA")->Value());
  q.ParamByName("USUARIO")->SetAsString(UsuarioAtual());
  q.ParamByName("CHAVE")->SetAsFloat(0);
  q.ParamByName("ABERTO")->SetAsString(CheckBox1->Checked() ? "S" : "N");
  q.ParamByName("LIQUIDADO")->SetAsString(CheckBox2->Checked() ? "S" : "N");
  q.ParamByName("VENCIDO")->SetAsString(CheckBox3->Checked() ? "S" : "N");
  q.ParamByName("RETORNO_PAGFOR")->SetAsInteger(CheckBox4->Checked() ? 1 : 0);
  q.Open();
}

// ------------------------------------------------------------------ the alteration entry

void TF_Titulo_Pagar::B_AlteraClick(TObject*) {
  if (!F_Titulo_Pagar_Detalhe)
    throw rtl::Exception("A janela de detalhe do título a pagar não está disponível.");
  data::TQuery& q = *Q_TituloPagar;
  const rtl::Variant chave = q.FieldByName("SEQUENCIAL_TITULO_PAGAR")->Value();
  // The state as stored now, not as loaded: another clerk may have approved it since.
  auto estado = ConsultaPagar(kSqlAprovacaoTitulo, {{"CHAVE", chave}});
  bool altera = Numero(estado->FieldByName("EXISTE_APROVACAO")->Value()) <= 0 &&
                Numero(estado->FieldByName("EXISTE_VISTO")->Value()) <= 0;
  if (!altera) {
    // An approved or vistoed title is altered only where the company allows it.
    Q_BloqueiaAlteracaoTitulo->Close();
    Q_BloqueiaAlteracaoTitulo->ParamByName("CODIGO_EMPRESA")
        ->SetValue(q.FieldByName("CODIGO_EMPRESA")->Value());
    Q_BloqueiaAlteracaoTitulo->Open();
    altera = !Q_BloqueiaAlteracaoTitulo->IsEmpty() &&
             Numero(Q_BloqueiaAlteracaoTitulo->FieldByName("ALTERA_TITULO_PAGAR")->Value()) != 0;
  }
  if (altera) {
    F_Titulo_Pagar_Detalhe->SetAtivaOuDesativa(1);
    F_Titulo_Pagar_Detalhe->b_parcela()->SetEnabled(false);
    F_Titulo_Pagar_Detalhe->AlteraRegistro(MainTable);
  } else {
    F_Titulo_Pagar_Detalhe->SetAtivaOuDesativa(0);
    F_Titulo_Pagar_Detalhe->ShowModal();
  }
  data::TQuery* total = F_Titulo_Pagar_Detalhe->Q_Total();
  total->Close();
  total->ParamByName("Chave")->SetValue(chave);
  total->Open();
}

// ------------------------------------------------------------------ dataset events

void TF_Titulo_Pagar::Q_TituloPagarAfterOpen(data::TDataSet& d) {
  for (const char* campo :
       {"VALOR", "VALOR_TITULO", "VALOR_PAGO", "VALOR_LIQUIDO", "DESPESAS", "ABATIMENTO",
        "DESCONTO", "MULTA", "MORA_DIARIA", "JUROS_MULTA", "JUROS_MORA", "DESCONTO_DIARIO",
        "VALOR_JUROS", "VALOR_CARTEIRA", "TAXA_BOLETO", "VALOR_ATUALIZADO",
        "VALOR_ATUALIZADO_DOLAR", "VALOR_TOTAL", "VALOR_LIQUIDO_DOLAR", "VALOR_ABERTO"})
    if (data::TField* f = d.FindField(campo)) f->SetDisplayFormat(",0.00");
  for (const char* campo : {"VALOR_FECHAMENTO_CAMBIO", "VALOR_CAMBIO", "COTACAO_HOJE"})
    if (data::TField* f = d.FindField(campo)) f->SetDisplayFormat(",0.0000");
}

void TF_Titulo_Pagar::Q_TituloPagarAfterScroll(data::TDataSet& d) {
  if (!F_Titulo_Pagar_Detalhe) return;
  const rtl::Variant ordem = d.FieldByName("ID_ORDEM_VENDA")->Value();
  F_Titulo_Pagar_Detalhe->lblOrdemVenda()->SetCaption(
      ordem.IsNull()
          ? std::string()
          : Texto(BuscaValor("zelta_ven.ordem_venda", "Descricao", "id_ordem_venda", ordem)));
}

void TF_Titulo_Pagar::Q_TituloPagarAfterEdit(data::TDataSet& d) {
  d.FieldByName("VALOR_LIQUIDO")->SetDisplayFormat("##,###,##0.00");
  AjustaOrigens();
  // The approval state and due date as stored now: another clerk may have changed them.
  auto q = ConsultaPagar(
      "SELECT situacao_aprovacao, DECODE(situacao_aprovacao, 'N', 'Pendente', 'V', 'Vistado',"
      " 'A', 'Aprovado', 'R', 'Não Aprovado') SITUACAO, DATA_VENCIMENTO"
      " FROM zelta_fin.titulo_pagar WHERE sequencial_titulo_pagar = :CHAVE",
      {{"CHAVE", d.FieldByName("SEQUENCIAL_TITULO_PAGAR")->Value()}});
  if (q->IsEmpty()) return;
  d.FieldByName("SITUACAO_APROVACAO")->SetValue(q->FieldByName("situacao_aprovacao")->Value());
  d.FieldByName("SITUACAO")->SetValue(q->FieldByName("SITUACAO")->Value());
  const rtl::Variant vencimento = q->FieldByName("DATA_VENCIMENTO")->Value();
  data::TField* campo = d.FieldByName("DATA_VENCIMENTO");
  if (vencimento.IsNull() != campo->IsNull() ||
      (!vencimento.IsNull() && vencimento.AsFloat() != campo->AsFloat()))
    campo->SetValue(vencimento);
}

void TF_Titulo_Pagar::Q_TituloPagarAfterPost(data::TDataSet& d) {
  if (!F_Titulo_Pagar_Detalhe) return;
  F_Titulo_Pagar_Detalhe->GeraCustoTituloPagar();
  if (Numero(LeConfiguracao("utiliza_replicacao_dados")) == 1 &&
      !d.FieldByName("CODIGO_EMPRESA")->IsNull()) {
    F_Titulo_Pagar_Detalhe->DBEdit20()->SetReadOnly(true);
    F_Titulo_Pagar_Detalhe->DBEdit20()->SetColor(clBtnFace);
    F_Titulo_Pagar_Detalhe->b_Empresa()->SetEnabled(false);
  }
  AjustaOrigens();
}

void TF_Titulo_Pagar::AjustaOrigens() {
  if (!F_Titulo_Pagar_Detalhe) return;
  TCustomRadioGroup* grupo = F_Titulo_Pagar_Detalhe->RG_Origem();
  const bool academico = Numero(LeConfiguracao("utiliza_academico")) == 1;
  // Items by caption: the detail window lists "Acadêmico" only where it is used.
  auto desliga = [grupo](const char* legenda) {
    const int i = grupo->Items()->IndexOf(legenda);
    if (i >= 0) grupo->SetItemEnabled(i, false);
  };
  if (Texto(Q_TituloPagar->FieldByName("ORIGEM")->Value()) == "O") {
    grupo->SetEnabled(false);
  } else {
    desliga(academico ? "Conversão" : "Acadêmico");
  }
  desliga(academico ? "Folha Pagamento" : "Conversão");
  desliga("Adiantamento");
}
