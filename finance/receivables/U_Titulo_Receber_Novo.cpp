#include "finance/receivables/U_Titulo_Receber_Novo.h"

#include <utility>

#include "finance/receivables/SqlTituloReceber.h"
#include "frame/forms/ControlesJanela.h"
#include "frame/DataModuleLibrary.h"
#include "frame/routines/U_ZELTA.h"
#include "frame/routines/U_ZELTA_Controles.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"

using namespace vcl;

TF_Titulo_Receber_Novo* F_Titulo_Receber_Novo = nullptr;
TDetalheTituloReceber* F_Titulo_Receber_Novo_Detalhe = nullptr;

namespace {

TCriaDetalheTituloReceber criaDetalhe;

// How a field's search value is converted before it is bound.
enum class TConversao { Texto, Numero, NumeroOuZero, Data, Periodo };
struct TCampoPesquisa {
  const char* parametro;
  TConversao conversao;
};
// By ComboBox1's index; the condition of index i is "CRITERIO-" + i in two digits.
constexpr TCampoPesquisa kCampos[22] = {
    {"NUMERO_TITULO", TConversao::Texto},
    {"CHAVE", TConversao::Numero},
    {"CODIGO_ESPECIE", TConversao::Texto},
    {"NUMERO_TITULO_BANCO", TConversao::Texto},
    {"FAVORECIDO", TConversao::Texto},
    {"NOME_FANTAZIA", TConversao::Texto},
    {"nota_saida", TConversao::Numero},
    {"DATA_EMISSAO", TConversao::Data},
    {"DATA_VENCIMENTO", TConversao::Data},
    {"DATA_VENCIMENTO_ORIGINAL", TConversao::Data},
    {"DATA_BAIXA", TConversao::Data},
    {"VALOR", TConversao::Numero},
    {"AGENTE", TConversao::Texto},
    {"EMPENHO", TConversao::Texto},
    {"BORDERO", TConversao::NumeroOuZero},
    {"CODIGO_CLIENTE", TConversao::Texto},
    {"NUMERO_INVOICE", TConversao::Texto},
    {"NUMERO_ORDEM_VENDA", TConversao::NumeroOuZero},
    {"NUMERO_REFERENCIA_FRIGORIFICO", TConversao::Texto},
    {"NUMERO_REFERENCIA_CLIENTE", TConversao::Texto},
    {"GERADO", TConversao::Texto},
    {"", TConversao::Periodo},
};
constexpr int kCampoBoleto = 20;
constexpr int kCampoPeriodo = 21;

std::string Trecho(int campo) {
  char nome[16];
  std::snprintf(nome, sizeof nome, "CRITERIO-%02d", campo);
  return nome;
}

bool Curinga(const std::string& operador) {
  return operador == "Contendo" || operador == "Iniciado" || operador == "Finalizado";
}

// Each "==" of the lines that name the condition becomes the chosen operator; a line already
// substituted keeps the operator it got.
void SubstituiOperador(data::TQuery& query, const std::string& trecho,
                       const std::string& operador) {
  const std::string novo = Curinga(operador) ? "LIKE" : operador;
  rtl::TStringList linhas = query.SQL();
  for (int i = 0; i < linhas.Count(); ++i) {
    std::string l = linhas[i];
    if (l.find(trecho) == std::string::npos) continue;
    for (size_t p = l.find("=="); p != std::string::npos; p = l.find("==", p + novo.size()))
      l.replace(p, 2, novo);
    linhas[i] = l;
  }
  query.Close();
  query.SetSQL(linhas);
}

// "Entre" compares the condition's column with two bound values: its own parameter and a second
// one of the same name ended by "_ATE"; the operator box's text itself is no SQL.
void SubstituiEntre(data::TQuery& query, const std::string& trecho, const std::string& parametro) {
  const std::string antes = "== :" + parametro;
  const std::string depois = "BETWEEN :" + parametro + " AND :" + parametro + "_ATE";
  rtl::TStringList linhas = query.SQL();
  for (int i = 0; i < linhas.Count(); ++i) {
    std::string l = linhas[i];
    if (l.find(trecho) == std::string::npos) continue;
    for (size_t p = l.find(antes); p != std::string::npos; p = l.find(antes, p + depois.size()))
      l.replace(p, antes.size(), depois);
    linhas[i] = l;
  }
  query.Close();
  query.SetSQL(linhas);
}

// The two values of "Entre", typed as "first;last".
std::pair<std::string, std::string> ValoresEntre(const std::string& texto) {
  const size_t p = texto.find(';');
  const std::string primeiro = p == std::string::npos ? "" : rtl::Trim(texto.substr(0, p));
  const std::string ultimo = p == std::string::npos ? "" : rtl::Trim(texto.substr(p + 1));
  if (primeiro.empty() || ultimo.empty() || ultimo.find(';') != std::string::npos)
    throw rtl::Exception(
        "Para o operador \"Entre\" informe os dois valores separados por ponto e vírgula"
        " (exemplo: 01/01/2026;31/01/2026).");
  return {primeiro, ultimo};
}

std::string Maiusculas(const std::string& s) {
  return rtl::AnsiUpperCase(s);
}

void AtivaTrecho(data::TQuery& q, const std::string& nome) {
  AtivaTrechoSQL(q, {nome}, true);
}

}  // namespace

const char* const kOperadoresTituloReceber[10] = {
    "Contendo", "Iniciado", "Finalizado", "=", "<", "<=", ">", ">=", "<>", "Entre"};
const char* const kCamposTituloReceber[22] = {"Numero Titulo",
                                              "Chave",
                                              "Codigo Especie",
                                              "Numero Titulo Banco",
                                              "Favorecido",
                                              "Nome Fantasia Cliente",
                                              "Nota Saida",
                                              "Data Emissao",
                                              "Data Vencimento",
                                              "Vencimento Original",
                                              "Data Baixa",
                                              "Valor",
                                              "Agente",
                                              "Conta Contabil - Empenho",
                                              "Borderô",
                                              "Código Cliente",
                                              "Invoice",
                                              "No. Ordem Venda",
                                              "No. Referência Frigorífico",
                                              "No. Referência Cliente",
                                              "Boleto Gerado",
                                              "Data Vencimento (Período)"};

void DefineCriaDetalheTituloReceber(TCriaDetalheTituloReceber cria) {
  criaDetalhe = std::move(cria);
}

TDetalheTituloReceber* CriaDetalheTituloReceber(TF_Titulo_Receber_Novo& lista) {
  return criaDetalhe ? criaDetalhe(lista) : nullptr;
}

void PreparaTituloReceber(data::TQuery& q, TPesquisaTituloReceber& pesquisa) {
  std::vector<std::string> todos(sqltituloreceber::kTrechos,
                                 sqltituloreceber::kTrechos + sqltituloreceber::kTotalTrechos);
  AtivaTrechoSQL(q, todos, false);
  q.ParamByName("HOJE")->SetAsDate(rtl::DateOf(DataServidor()));
  const std::string usuario = rtl::Trim(UsuarioAtual());
  q.ParamByName("USUARIO")->SetAsString(usuario);

  // A user without the right, or without an employee row, sees only the titles he created.
  const rtl::Variant ve =
      BuscaValor("ZELTA_RH.FUNCIONARIO", "VISUALIZAR_TITULO_RECEBER", "USERNAME", usuario);
  if (ve.IsNull() || ve.AsInteger() == 0) AtivaTrecho(q, "CRITERIO-U");

  const rtl::Variant empresa = q.ParamByName("EMPRESA")->Value();
  if (!empresa.IsNull() && empresa.AsFloat() != 0) AtivaTrecho(q, "CRITERIO-E");

  const rtl::Variant chave = q.ParamByName("CHAVE")->Value();
  if (!chave.IsNull() && chave.AsFloat() != 0) {
    AtivaTrecho(q, "CRITERIO-01");
    pesquisa.Operador = "=";
    SubstituiOperador(q, "CRITERIO-01", "=");
  } else {
    auto sim = [&](const char* p) { return q.ParamByName(p)->AsString() == "S"; };
    const bool aberto = sim("ABERTO"), liquidado = sim("LIQUIDADO"), vencido = sim("VENCIDO");
    std::vector<std::string> trechos;
    if (aberto && !liquidado && !vencido) trechos = {"CRITERIO-A", "CRITERIO-B"};
    if (aberto && liquidado && !vencido) trechos = {"CRITERIO-F"};
    if (aberto && !liquidado && vencido) trechos = {"CRITERIO-A"};
    if (!aberto && liquidado && !vencido) trechos = {"CRITERIO-D"};
    if (!aberto && liquidado && vencido) trechos = {"CRITERIO-C"};
    if (!aberto && !liquidado && vencido) trechos = {"CRITERIO-A", "CRITERIO-C"};
    if (!trechos.empty()) AtivaTrechoSQL(q, trechos, true);
  }

  const int campo = pesquisa.Campo;
  if (!pesquisa.Texto.empty() && campo >= 0 && campo < kCampoPeriodo) {
    const std::string trecho = Trecho(campo);
    const TCampoPesquisa& criterio = kCampos[campo];
    const bool entre = pesquisa.Operador == "Entre";
    AtivaTrecho(q, trecho);
    if (entre)
      SubstituiEntre(q, trecho, criterio.parametro);
    else
      SubstituiOperador(q, trecho, pesquisa.Operador);
    auto prepara = [&](const std::string& texto) {
      if (campo == kCampoBoleto) return rtl::Trim(texto);
      return rtl::Trim(pesquisa.Caixa == TCaixaPesquisa::Maiusculas   ? Maiusculas(texto)
                       : pesquisa.Caixa == TCaixaPesquisa::Minusculas ? rtl::AnsiLowerCase(texto)
                                                                      : texto);
    };
    auto liga = [&](data::TParam* p, const std::string& valor) {
      switch (criterio.conversao) {
        case TConversao::Texto:
          p->SetAsString(valor);
          break;
        case TConversao::Numero:
          p->SetAsFloat(rtl::StrToFloat(valor));
          break;
        case TConversao::NumeroOuZero: {
          double n = 0;
          try {
            n = rtl::StrToFloat(valor);
          } catch (const rtl::EConvertError&) {
          }
          p->SetAsFloat(n);
          break;
        }
        case TConversao::Data:
          p->SetAsDate(rtl::StrToDate(valor));
          break;
        case TConversao::Periodo:
          break;
      }
    };
    if (entre) {
      const auto [primeiro, ultimo] = ValoresEntre(pesquisa.Texto);
      liga(q.ParamByName(criterio.parametro), prepara(primeiro));
      liga(q.ParamByName(std::string(criterio.parametro) + "_ATE"), prepara(ultimo));
    } else {
      std::string valor = prepara(pesquisa.Texto);
      if (pesquisa.Operador == "Contendo") valor = "%" + valor + "%";
      if (pesquisa.Operador == "Iniciado") valor += "%";
      if (pesquisa.Operador == "Finalizado") valor = "%" + valor;
      liga(q.ParamByName(criterio.parametro), valor);
    }
  }
  if (campo == kCampoPeriodo) {
    AtivaTrecho(q, "CRITERIO-21");
    q.ParamByName("DATA_INICIAL")->SetAsDate(rtl::StrToDate(rtl::Trim(pesquisa.DataInicial)));
    q.ParamByName("DATA_FINAL")->SetAsDate(rtl::StrToDate(rtl::Trim(pesquisa.DataFinal)));
  }
}

TF_Titulo_Receber_Novo::TF_Titulo_Receber_Novo(TComponent* AOwner) : TF_EntryGrid2(AOwner) {
  F_Titulo_Receber_Novo = this;
  SetName("F_Titulo_Receber_Novo");
  SetCaption("Títulos a Receber");
  SetBounds(0, 0, 980, 520);

  Q_Titulo_Receber = Own<data::TQuery>(this, "Q_Titulo_Receber", "TQuery", &Database1());
  Q_Titulo_Receber->SetSQLText(sqltituloreceber::TituloReceber());
  Upd_Titulo_Receber = Own<data::TUpdateSQL>(this, "Upd_Titulo_Receber", "TUpdateSQL");
  Upd_Titulo_Receber->SetInsertSQL(rtl::TStringList{sqltituloreceber::kInsere});
  Upd_Titulo_Receber->SetModifySQL(rtl::TStringList{sqltituloreceber::kAltera});
  Upd_Titulo_Receber->SetModifyNoRowMessage(
      "O título foi baixado por outro usuário enquanto era alterado: a alteração não foi"
      " gravada.");
  Upd_Titulo_Receber->SetDeleteSQL(rtl::TStringList{sqltituloreceber::kExclui});
  Q_Titulo_Receber->SetCachedUpdates(true);
  Q_Titulo_Receber->SetUpdateObject(Upd_Titulo_Receber);
  Q_Titulo_Receber->BeforeOpen = [this](data::TDataSet& d) { Q_Titulo_ReceberBeforeOpen(d); };
  Q_Titulo_Receber->AfterOpen = [this](data::TDataSet& d) { Q_Titulo_ReceberAfterOpen(d); };
  Q_Titulo_Receber->AfterInsert = [this](data::TDataSet& d) { Q_Titulo_ReceberAfterInsert(d); };
  Q_Titulo_Receber->AfterEdit = [this](data::TDataSet& d) { Q_Titulo_ReceberAfterEdit(d); };
  Q_Titulo_Receber->BeforePost = [this](data::TDataSet& d) { Q_Titulo_ReceberBeforePost(d); };
  Q_Titulo_Receber->AfterPost = [this](data::TDataSet& d) { Q_Titulo_ReceberAfterPost(d); };
  for (const char* p : {"ABERTO", "VENCIDO", "LIQUIDADO"}) {
    Q_Titulo_Receber->ParamByName(p)->SetDataType(data::ftString);
    Q_Titulo_Receber->ParamByName(p)->SetAsString("S");
  }
  Q_Titulo_Receber->ParamByName("CHAVE")->SetAsFloat(0);
  Q_Titulo_Receber->ParamByName("EMPRESA")->SetDataType(data::ftInteger);
  Q_Titulo_Receber->ParamByName("HOJE")->SetDataType(data::ftDate);
  Q_Titulo_Receber->ParamByName("USUARIO")->SetDataType(data::ftString);
  for (const TCampoPesquisa& c : kCampos) {
    if (!*c.parametro) continue;
    data::TParam* p = Q_Titulo_Receber->Params().FindParam(c.parametro);
    if (!p || p->DataType() != data::ftUnknown) continue;
    p->SetDataType(c.conversao == TConversao::Texto  ? data::ftString
                   : c.conversao == TConversao::Data ? data::ftDate
                                                     : data::ftFloat);
  }
  DS_Titulo_Receber = Own<data::TDataSource>(this, "DS_Titulo_Receber", "TDataSource");
  DS_Titulo_Receber->SetDataSet(Q_Titulo_Receber);

  Q_Empresa = Own<data::TQuery>(this, "Q_Empresa", "TQuery", &Database1());
  Q_Empresa->SetSQLText(sqltituloreceber::kEmpresa);
  DSEmpresa = Own<data::TDataSource>(this, "DSEmpresa", "TDataSource");
  DSEmpresa->SetDataSet(Q_Empresa);

  Q_RelatorioTituloReceber =
      Own<data::TQuery>(this, "Q_RelatorioTituloReceber", "TQuery", &Database1());
  Q_RelatorioTituloReceber->SetSQLText(sqltituloreceber::RelatorioTituloReceber());
  Q_RelatorioTituloReceber->ParamByName("CHAVE")->SetDataType(data::ftFloat);
  Q_RelatorioTituloReceber->ParamByName("HOJE")->SetDataType(data::ftDate);
  DS_RelatorioTituloReceber =
      Own<data::TDataSource>(this, "DS_RelatorioTituloReceber", "TDataSource");
  DS_RelatorioTituloReceber->SetDataSet(Q_RelatorioTituloReceber);

  Panel_Pesquisa = new TPanel(this);
  Panel_Pesquisa->SetName("Panel_Pesquisa");
  Panel_Pesquisa->SetParent(this);
  Panel_Pesquisa->SetAlign(alTop);
  Panel_Pesquisa->SetHeight(96);
  Panel_Pesquisa->SetCaption("");
  auto rotulo = [this](const char* texto, int x, int y) {
    controles::Rotulo(this, Panel_Pesquisa, texto, x, y, 110);
  };
  rotulo("Empresa", 8, 6);
  DBLookupComboBox1 = new TDBLookupComboBox(this);
  DBLookupComboBox1->SetName("DBLookupComboBox1");
  DBLookupComboBox1->SetParent(Panel_Pesquisa);
  DBLookupComboBox1->SetBounds(8, 24, 300, 24);
  DBLookupComboBox1->KeyField = "CODIGO_EMPRESA";
  DBLookupComboBox1->ListField = "RAZAO_SOCIAL";
  DBLookupComboBox1->SetListSource(DSEmpresa);
  rotulo("Campo", 318, 6);
  ComboBox1 = new TComboBox(this);
  ComboBox1->SetName("ComboBox1");
  ComboBox1->SetParent(Panel_Pesquisa);
  ComboBox1->SetStyle(csDropDownList);
  ComboBox1->SetBounds(318, 24, 200, 24);
  for (const char* c : kCamposTituloReceber) ComboBox1->Items()->Add(c);
  ComboBox1->SetItemIndex(0);
  rotulo("Operador", 526, 6);
  ComboBox2 = new TComboBox(this);
  ComboBox2->SetName("ComboBox2");
  ComboBox2->SetParent(Panel_Pesquisa);
  ComboBox2->SetStyle(csDropDownList);
  ComboBox2->SetBounds(526, 24, 100, 24);
  for (const char* o : kOperadoresTituloReceber) ComboBox2->Items()->Add(o);
  ComboBox2->SetItemIndex(0);
  rotulo("Pesquisa", 634, 6);
  Word_Search = new TEdit(this);
  Word_Search->SetName("Word_Search");
  Word_Search->SetParent(Panel_Pesquisa);
  Word_Search->SetBounds(634, 24, 200, 24);
  Word_Search->SetText("");
  B_Pesquisa = new TSpeedButton(this);
  B_Pesquisa->SetName("B_Pesquisa");
  B_Pesquisa->SetParent(Panel_Pesquisa);
  B_Pesquisa->SetCaption("&Pesquisa");
  B_Pesquisa->SetBounds(842, 22, 90, 26);
  B_Pesquisa->OnClick = [this](TObject* s) { B_PesquisaClick(s); };
  b_Boleto = new TSpeedButton(this);
  b_Boleto->SetName("b_Boleto");
  b_Boleto->SetParent(Panel_Pesquisa);
  b_Boleto->SetCaption("&Boleto");
  b_Boleto->SetBounds(886, 50, 90, 26);
  b_Boleto->OnClick = [this](TObject* s) { b_BoletoClick(s); };
  rotulo("Período", 634, 52);
  edtDataInicial = new TEdit(this);
  edtDataInicial->SetName("edtDataInicial");
  edtDataInicial->SetParent(Panel_Pesquisa);
  edtDataInicial->SetBounds(694, 50, 90, 24);
  edtDataInicial->SetText("");
  edtDataFinal = new TEdit(this);
  edtDataFinal->SetName("edtDataFinal");
  edtDataFinal->SetParent(Panel_Pesquisa);
  edtDataFinal->SetBounds(790, 50, 90, 24);
  edtDataFinal->SetText("");
  auto radio = [this](const char* nome, const char* texto, int x) {
    auto* r = new TRadioButton(this);
    r->SetName(nome);
    r->SetParent(Panel_Pesquisa);
    r->SetCaption(texto);
    r->SetBounds(x, 56, 110, 20);
    return r;
  };
  RadioMaiuscula = radio("RadioMaiuscula", "&Maiúsculas", 8);
  RadioMinuscula = radio("RadioMinuscula", "Minúsc&ulas", 118);
  RadioIdentico = radio("RadioIdentico", "I&dêntico", 228);
  RadioMaiuscula->SetChecked(true);
  auto caixa = [this](const char* nome, const char* texto, int x) {
    auto* c = new TCheckBox(this);
    c->SetName(nome);
    c->SetParent(Panel_Pesquisa);
    c->SetCaption(texto);
    c->SetBounds(x, 56, 96, 20);
    c->OnClick = [this](TObject* s) { CheckBoxClick(s); };
    return c;
  };
  CheckBox1 = caixa("CheckBox1", "Abertos", 336);
  CheckBox2 = caixa("CheckBox2", "Liquidados", 432);
  CheckBox3 = caixa("CheckBox3", "Vencidos", 528);
  CheckBox1->SetChecked(true);

  DBGrid1 = new TDBGrid(this);
  DBGrid1->SetName("DBGrid1");
  DBGrid1->SetParent(this);
  DBGrid1->SetAlign(alClient);
  DBGrid1->SetReadOnly(true);
  DBGrid1->SetDataSource(DS_Titulo_Receber);
  DBGrid1->AddColumn("CHAVE", "Chave", 70);
  DBGrid1->AddColumn("NUMERO_TITULO", "Número", 100);
  DBGrid1->AddColumn("CODIGO_ESPECIE", "Espécie", 60);
  DBGrid1->AddColumn("FAVORECIDO", "Favorecido", 220);
  DBGrid1->AddColumn("DATA_EMISSAO", "Emissão", 84);
  DBGrid1->AddColumn("DATA_VENCIMENTO", "Vencimento", 84);
  DBGrid1->AddColumn("VALOR", "Valor", 90);
  DBGrid1->AddColumn("VALOR_ABERTO", "Valor Aberto", 90);
  DBGrid1->AddColumn("DATA_BAIXA", "Baixa", 84);
  DBGrid1->AddColumn("GERADO", "Boleto", 60);
  Grid = DBGrid1;

  B_Novo->OnClick = [this](TObject* s) { B_NovoClick(s); };
  Novo1->OnClick = [this](TObject* s) { B_NovoClick(s); };
}

TF_Titulo_Receber_Novo::~TF_Titulo_Receber_Novo() {
  if (F_Titulo_Receber_Novo == this) F_Titulo_Receber_Novo = nullptr;
}

void TF_Titulo_Receber_Novo::FormCreate(TObject* Sender) {
  TF_EntryGrid2::FormCreate(Sender);
  id_adiantamento_fornecedor = 0;
  detalhe_ = CriaDetalheTituloReceber(*this);
  F_Titulo_Receber_Novo_Detalhe = detalhe_;
  MainTable = Q_Titulo_Receber;
  sql_anterior = Q_Titulo_Receber->SQL().Text();
  Q_Empresa->Open();
  DBLookupComboBox1->SetKeyValue(rtl::Variant(0LL));
  Q_Empresa->Locate("CODIGO_EMPRESA", rtl::Variant(0LL));
  // The detail's instalment generator lists the titles it creates under this key.
  LimpaClausulaIn(33);
}

void TF_Titulo_Receber_Novo::FormShow(TObject* Sender) {
  TF_EntryGrid2::FormShow(Sender);
}

void TF_Titulo_Receber_Novo::FormDestroy(TObject* Sender) {
  TF_EntryGrid2::FormDestroy(Sender);
  if (detalhe_) {
    TDetalheTituloReceber* detalhe = detalhe_;
    detalhe_ = nullptr;
    if (F_Titulo_Receber_Novo_Detalhe == detalhe) F_Titulo_Receber_Novo_Detalhe = nullptr;
    detalhe->Libera();
  }
}

void TF_Titulo_Receber_Novo::B_NovoClick(TObject*) {
  if (!F_Titulo_Receber_Novo_Detalhe) return;
  F_Titulo_Receber_Novo_Detalhe->b_parcelaSetEnabled(true);
  F_Titulo_Receber_Novo_Detalhe->NovoRegistro(*Q_Titulo_Receber);
}

void TF_Titulo_Receber_Novo::B_AlteraClick(TObject*) {
  if (!F_Titulo_Receber_Novo_Detalhe) return;
  F_Titulo_Receber_Novo_Detalhe->b_parcelaSetEnabled(false);
  F_Titulo_Receber_Novo_Detalhe->AlteraRegistro(*Q_Titulo_Receber);
}

void TF_Titulo_Receber_Novo::B_PesquisaClick(TObject*) {
  if (!rtl::Trim(Word_Search->Text()).empty() && ComboBox1->ItemIndex() == kCampoBoleto) {
    const std::string v = rtl::AnsiLowerCase(rtl::Trim(Word_Search->Text()));
    if (v == "sim") Word_Search->SetText("Sim");
    if (v == "não" || v == "nao") Word_Search->SetText("Não");
  }
  TWaitCursor espera;
  Q_Titulo_Receber->SetSQLText(sql_anterior);
  const rtl::Variant empresa = Q_Empresa->Active() && !Q_Empresa->IsEmpty()
                                   ? Q_Empresa->FieldByName("CODIGO_EMPRESA")->Value()
                                   : rtl::Variant(0LL);
  Q_Titulo_Receber->ParamByName("EMPRESA")->SetAsInteger(empresa.IsNull() ? 0
                                                                          : empresa.AsInteger());
  Q_Titulo_Receber->ParamByName("CHAVE")->SetAsFloat(0);
  Q_Titulo_Receber->ParamByName("ABERTO")->SetAsString(CheckBox1->Checked() ? "S" : "N");
  Q_Titulo_Receber->ParamByName("LIQUIDADO")->SetAsString(CheckBox2->Checked() ? "S" : "N");
  Q_Titulo_Receber->ParamByName("VENCIDO")->SetAsString(CheckBox3->Checked() ? "S" : "N");
  Q_Titulo_Receber->Open();
}

void TF_Titulo_Receber_Novo::CheckBoxClick(TObject* Sender) {
  // One situation stays ticked: a search never runs with none.
  if (retornoCheck_) return;
  if (CheckBox1->Checked() || CheckBox2->Checked() || CheckBox3->Checked()) return;
  retornoCheck_ = true;
  (Sender == CheckBox1 ? CheckBox2 : CheckBox1)->SetChecked(true);
  retornoCheck_ = false;
}

void TF_Titulo_Receber_Novo::Q_Titulo_ReceberBeforeOpen(data::TDataSet&) {
  TPesquisaTituloReceber pesquisa;
  pesquisa.Campo = ComboBox1->ItemIndex();
  pesquisa.Operador = ComboBox2->Text();
  pesquisa.Texto = Word_Search->Text();
  pesquisa.Caixa = RadioMinuscula->Checked()  ? TCaixaPesquisa::Minusculas
                   : RadioIdentico->Checked() ? TCaixaPesquisa::Identico
                                              : TCaixaPesquisa::Maiusculas;
  pesquisa.DataInicial = edtDataInicial->Text();
  pesquisa.DataFinal = edtDataFinal->Text();
  const std::string operador = pesquisa.Operador;
  PreparaTituloReceber(*Q_Titulo_Receber, pesquisa);
  if (pesquisa.Operador != operador)
    ComboBox2->SetItemIndex(ComboBox2->Items()->IndexOf(pesquisa.Operador));
}

void TF_Titulo_Receber_Novo::Q_Titulo_ReceberAfterOpen(data::TDataSet& d) {
  for (const char* campo :
       {"VALOR", "VALOR_CONVERTIDO", "VALOR_CANCELADO", "VALOR_RECEBIDO", "VALOR_LUCRO_PERDA",
        "ABATIMENTO", "DESCONTO", "MULTA", "VALOR_ATUALIZADO", "VALOR_ABERTO",
        "VALOR_RECEBIDO_GRID", "VALOR_TOTAL_CONVERTIDO", "VALOR_ATUALIZADO_DOLAR",
        "VALOR_ABERTO_DOLAR"})
    if (data::TField* f = d.FindField(campo)) f->SetDisplayFormat(",0.00");
  for (const char* campo :
       {"MORA_DIARIA", "VALOR_FECHAMENTO_CAMBIO", "VALOR_CAMBIO", "COTACAO_HOJE"})
    if (data::TField* f = d.FindField(campo)) f->SetDisplayFormat(",0.0000");
  MostraDataCalculada(d, "DATA_APROVA");
  if (F_Titulo_Receber_Novo_Detalhe) F_Titulo_Receber_Novo_Detalhe->AbreConsultasTitulo();
}

void MostraDataCalculada(data::TDataSet& d, const char* campo) {
  data::TField* f = d.FindField(campo);
  if (!f || data::IsDateType(f->DataType())) return;
  f->OnGetText = [](data::TField& c, std::string& texto, bool) {
    if (!c.IsNull()) texto = rtl::FormatDateTime("dd/mm/yyyy", rtl::TDateTime(c.AsFloat()));
  };
}

void TF_Titulo_Receber_Novo::b_BoletoClick(TObject*) {
  data::TQuery& q = *Q_Titulo_Receber;
  int marcados = 0, novos = 0;
  if (q.Active()) {
    const rtl::Variant atual =
        q.IsEmpty() ? rtl::Variant() : q.FieldByName("SEQUENCIAL_TITULO_RECEBER")->Value();
    q.DisableControls();
    for (q.First(); !q.Eof(); q.Next()) {
      if (q.FieldByName("check")->AsInteger() != 1) continue;
      ++marcados;
      if (q.FieldByName("QTDE_BOLETOS")->AsInteger() == 0) ++novos;
    }
    if (!atual.IsNull()) q.Locate("SEQUENCIAL_TITULO_RECEBER", atual);
    q.EnableControls();
  }
  if (marcados == 0) {
    MessageDlg("Nenhum título foi selecionado.", mtInformation, {mbOK});
    return;
  }
  const std::string pergunta =
      marcados == 1 ? std::string("Confirma a geração do boleto do título selecionado?")
                    : "Confirma a geração dos boletos dos " + std::to_string(marcados) +
                          " títulos selecionados?";
  if (MessageDlg(pergunta, mtConfirmation, mbYesNo) != mrYes) return;
  BoletosNovos = novos;
  if (detalhe_) detalhe_->GeraBoletosDaLista(novos);
}

void TF_Titulo_Receber_Novo::InsereInconsistencia(const std::string& mensagem, double chave) {
  data::TQuery q(&Database1());
  q.SetSQLText(
      "INSERT INTO ZELTA_FIN.TITULO_RECEB_INCONSISTENCIA (ID_TITULO_RECEB_INCONSISTENCIA,"
      " SEQUENCIAL_TITULO_RECEBER, MENSAGEM)"
      " VALUES (ZELTA_FIN.SQ_TITULO_RECEB_INCONSISTENCIA.NEXTVAL, :CHAVE, :MENSAGEM)");
  q.ParamByName("CHAVE")->SetAsFloat(chave);
  q.ParamByName("MENSAGEM")->SetAsString(mensagem);
  q.ExecSQL();
}
