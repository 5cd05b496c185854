#include "printouts/duplicatas/Boletos.h"

#include <cmath>
#include <mutex>
#include <utility>

#include "frame/routines/Mensagens.h"
#include "frame/routines/U_ZELTA.h"
#include "platform/data/DBTables.h"
#include "platform/data/Driver.h"
#include "platform/data/Session.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/FormatSettings.h"
#include "platform/rtl/SysUtils.h"

namespace impressao {

namespace {

std::mutex& GuardaGancho() {
  static std::mutex m;
  return m;
}

std::function<void(double, const std::string&)>& Gancho() {
  static std::function<void(double, const std::string&)> g;
  return g;
}

void AvisaNumerado(double titulo, const std::string& numero) {
  std::function<void(double, const std::string&)> g;
  {
    std::lock_guard<std::mutex> lock(GuardaGancho());
    g = Gancho();
  }
  if (g) g(titulo, numero);
}

constexpr const char* kObservacoes =
    "Select Observacao2 from Zelta_Fin.Titulo_Receber_Observacao \n"
    " where sequencial_titulo_receber = :seq ";

constexpr const char* kAtualiza =
    "update ZELTA_FIN.TITULO_RECEBER\n"
    "set NUMERO_TITULO_BANCO = :numero_titulo_banco, SITUACAO = 'I'\n"
    "where SEQUENCIAL_TITULO_RECEBER = :sequencial_titulo_receber";

std::string SoDigitos(const std::string& t) {
  if (t.empty()) return t;
  for (char c : t)
    if (c < '0' || c > '9') return std::string();
  return t;
}

// The slip number as printed: grouped without decimals when it is a number.
std::string NumeroImpresso(const std::string& numero) {
  if (SoDigitos(numero).empty()) return numero;
  return rtl::FormatFloat("#,##0", rtl::StrToFloat(numero));
}

bool Cooperativa() {
  rtl::Variant v = LeConfiguracao("CODIGO_COOPERATIVA");
  if (v.IsNull()) return false;
  try {
    return v.AsFloat() > 0;
  } catch (const rtl::Exception&) {
    return false;
  }
}

std::string ObservacaoTitulo(data::TDatabase& db, const TRegistro& titulo) {
  data::TQuery q(&db);
  q.SetSQLText(kObservacoes);
  q.ParamByName("seq")->SetValue(rtl::Variant(
      static_cast<long long>(std::llround(titulo.Numero("SEQUENCIAL_TITULO_RECEBER")))));
  q.Open();
  std::string texto;
  for (q.First(); !q.Eof(); q.Next()) {
    std::string o = q.Fields()[0]->IsNull() ? std::string() : q.Fields()[0]->AsString();
    texto += texto.empty() ? "Nota Fiscal: " + o : "/" + o;
  }
  return texto;
}

void Valores(TContexto& ctx, const std::string& numero, const std::string& observacao) {
  const TRegistro& t = ctx.Cabecalho;
  auto& v = ctx.Valores;
  v.clear();
  v["NUMERO_BOLETO"] = NumeroImpresso(numero);
  v["MORA_DIARIA_MOEDA"] = Moeda(t.Numero("MORA_DIARIA"));
  v["PERMANENCIA"] = "Permanencia por dia: " + Moeda(t.Numero("MORA_DIARIA"));
  v["JUROS"] = Moeda(t.Numero("VALOR") * t.Numero("MORA"));
  v["VALOR_DESCONTO_MOEDA"] = Moeda(t.Numero("VALOR_DESCONTO"));
  v["CNPJ_CEDENTE_BB"] = "CNPJ cedente : " + t.Texto("CNPJ");
  v["CNPJ_CEDENTE"] = "CNPJ cedente: " + t.Texto("CNPJ");
  v["TAXA"] = "Taxa Adicional: " + rtl::FormatFloat("###,##0.00", t.Numero("TAXA_ADICIONAL"));
  v["COBRA_TAXA"] = t.Numero("VALOR_MINIMO_BOLETO") > t.Numero("VALOR") ? "S" : "N";
  v["PAGADOR"] = t.Texto("RAZAO_SOCIAL") + " - " + t.Texto("CNPJ_CLIENTE");
  v["ENDERECO_BAIRRO"] = t.Texto("ENDERECO") + " - " + t.Texto("BAIRRO");
  v["CEP_CIDADE"] = t.Texto("CEP") + " - " + t.Texto("CIDADE");
  v["CEP_CIDADE_UF"] = t.Texto("CEP") + " - " + t.Texto("CIDADE") + " - " + t.Texto("UF");
  v["CLIENTE_REPRESENTANTE"] = t.Texto("CODIGO_CLIENTE") + "/" + t.Texto("CODIGO_REPRESENTANTE");
  v["OBSERVACAO"] = observacao;
}

// The row lock of a bank, which serialises the slip numbers of its titles
// among workstations; a wait for another one's lock is announced first.
void TravaBanco(data::TDatabase& db, const rtl::Variant& banco) {
  const std::string sql =
      "SELECT CODIGO_BANCO FROM ZELTA_FIN.BANCO WHERE CODIGO_BANCO = :banco FOR UPDATE";
  data::Session& s = db.GetSession();
  s.Savepoint("ZELTA_TRAVA_BANCO");
  try {
    data::TQuery q(&db);
    q.SetSQLText(sql + " NOWAIT");
    q.ParamByName("banco")->SetValue(banco);
    q.Open();
    s.ReleaseSavepoint("ZELTA_TRAVA_BANCO");
    return;
  } catch (const data::EDatabaseError& e) {
    s.RollbackToSavepoint("ZELTA_TRAVA_BANCO");
    if (std::string(e.what()).find("ORA-00054") == std::string::npos) throw;
  }
  data::NotifyLockWait();
  data::TQuery q(&db);
  q.SetSQLText(sql);
  q.ParamByName("banco")->SetValue(banco);
  q.Open();
}

bool NumeroDeOutroTitulo(data::TDatabase& db, const rtl::Variant& banco, const std::string& numero,
                         const rtl::Variant& titulo) {
  data::TQuery q(&db);
  q.SetSQLText(std::string("SELECT COUNT(*) FROM ZELTA_FIN.TITULO_RECEBER"
                           " WHERE NUMERO_TITULO_BANCO = :numero"
                           " AND SEQUENCIAL_TITULO_RECEBER <> :titulo AND ") +
               (banco.IsNull() ? "CODIGO_BANCO IS NULL" : "CODIGO_BANCO = :banco"));
  q.ParamByName("numero")->SetAsString(numero);
  q.ParamByName("titulo")->SetValue(titulo);
  if (!banco.IsNull()) q.ParamByName("banco")->SetValue(banco);
  q.Open();
  return q.Fields()[0]->AsInteger() > 0;
}

struct TExecucaoBoletos {
  data::TDatabase& Db;
  print::TRDprint& Rd;
  const TLayoutBoleto& Layout;
  const std::vector<TRegistro>& Titulos;
  double Primeiro;
  bool Observacoes;
};

void Compoe(TExecucaoBoletos& ex, const TRegistro& titulo, const std::string& numero) {
  TContexto ctx;
  ctx.Db = &ex.Db;
  ctx.Rd = &ex.Rd;
  ctx.Cabecalho = titulo;
  Valores(ctx, numero, ex.Observacoes ? ObservacaoTitulo(ex.Db, titulo) : std::string());
  ColocaCampos(ctx, ex.Layout.Campos);
}

// One title of a printing run, in its own step: its row locked and read
// again, the number it keeps or takes, its slip and its mark. Answers
// whether it took the counter's number.
bool ImprimeTitulo(TExecucaoBoletos& ex, const TRegistro& titulo, double contador) {
  bool tomou = false;
  data::EmPasso(ex.Db, [&] {
    const rtl::Variant seq = titulo.Valor("SEQUENCIAL_TITULO_RECEBER");
    data::TQuery trava(&ex.Db);
    trava.SetSQLText(
        "SELECT NUMERO_TITULO_BANCO, CODIGO_BANCO FROM ZELTA_FIN.TITULO_RECEBER"
        " WHERE SEQUENCIAL_TITULO_RECEBER = :titulo FOR UPDATE");
    trava.ParamByName("titulo")->SetValue(seq);
    trava.Open();
    if (trava.Eof())
      throw ERecusa("O título " + titulo.Texto("NUMERO_TITULO") +
                        " não existe mais. Os boletos anteriores a ele foram impressos.",
                    true);
    std::string numero = rtl::Trim(trava.FieldByName("NUMERO_TITULO_BANCO")->IsNull()
                                       ? std::string()
                                       : trava.FieldByName("NUMERO_TITULO_BANCO")->AsString());
    const rtl::Variant banco = trava.FieldByName("CODIGO_BANCO")->Value();
    trava.Close();
    if (numero.empty()) {
      numero = TextoInteiro(contador);
      if (!banco.IsNull()) TravaBanco(ex.Db, banco);
      if (NumeroDeOutroTitulo(ex.Db, banco, numero, seq))
        throw ERecusa("O boleto número " + NumeroImpresso(numero) +
                          " já foi dado a outro título deste banco. Os boletos anteriores foram "
                          "impressos; confira o número do primeiro boleto e imprima os títulos "
                          "restantes.",
                      true);
      tomou = true;
      AvisaNumerado(titulo.Numero("SEQUENCIAL_TITULO_RECEBER"), numero);
    }
    Compoe(ex, titulo, numero);
    data::TQuery q(&ex.Db);
    q.SetSQLText(kAtualiza);
    q.ParamByName("numero_titulo_banco")->SetAsString(numero);
    q.ParamByName("sequencial_titulo_receber")->SetValue(seq);
    q.ExecSQL();
  });
  return tomou;
}

// The job: printing, or a preview that shows the numbers the titles would
// take and writes nothing. True when the preview's print button was pressed.
bool Roda(TExecucaoBoletos& ex, bool comSetup) {
  print::TRDprint& rd = ex.Rd;
  rd.Abrir();
  if (comSetup && !rd.Setup()) return false;  // cancelled: nothing numbered, nothing printed
  const bool preview = rd.OpcoesPreview.Preview;
  bool imprimir = false;
  rd.OnImprimirPreview = nullptr;
  if (preview && rd.OpcoesPreview.BotaoImprimir == print::Ativo)
    rd.OnImprimirPreview = [&] { imprimir = true; };
  double contador = ex.Primeiro;
  try {
    for (size_t i = 0; i < ex.Titulos.size(); ++i) {
      const TRegistro& t = ex.Titulos[i];
      if (i > 0) rd.Novapagina();
      print::TRDprint::TMarca marca = rd.Marca();
      try {
        if (preview) {
          std::string numero = rtl::Trim(t.Texto("NUMERO_TITULO_BANCO"));
          if (numero.empty()) {
            numero = TextoInteiro(contador);
            contador += 1;
          }
          Compoe(ex, t, numero);
        } else if (ImprimeTitulo(ex, t, contador)) {
          contador += 1;
        }
      } catch (...) {
        rd.DescartaDesde(marca);
        throw;
      }
    }
  } catch (const ERecusa& r) {
    // What was committed before the refused title is printed.
    rd.OnImprimirPreview = nullptr;
    rd.Fechar();
    TMensagem m;
    m.Tipo = r.Aviso() ? tmAviso : tmInformacao;
    m.Texto = r.what();
    MostraMensagem(m);
    rtl::Abort();
  } catch (...) {
    rd.OnImprimirPreview = nullptr;
    rd.Fechar();
    throw;
  }
  rd.Fechar();
  rd.OnImprimirPreview = nullptr;
  return imprimir;
}

}  // namespace

std::function<void(double, const std::string&)> SetGanchoBoletoNumerado(
    std::function<void(double, const std::string&)> gancho) {
  std::lock_guard<std::mutex> lock(GuardaGancho());
  return std::exchange(Gancho(), std::move(gancho));
}

std::string Moeda(double valor) {
  std::string t =
      rtl::FormatSettings().CurrencyString + " " + rtl::FormatFloat("#,##0.00", std::fabs(valor));
  return valor < 0 && rtl::FormatFloat("0.00", std::fabs(valor)) != "0,00" ? "-" + t : t;
}

void ImprimeBoletos(data::TQuery& consulta, print::TRDprint& rd, const TLayoutBoleto& lay) {
  data::TDatabase& db = *consulta.Database();
  consulta.Open();
  std::vector<TRegistro> titulos;
  double primeiro = 0;
  consulta.First();
  if (!consulta.Eof()) {
    // Columns the run cannot go without: a slip query lacking one fails here.
    primeiro = consulta.FieldByName("NUMERO_PRIMEIRO_BOLETO")->AsFloat();
    consulta.FieldByName("SEQUENCIAL_TITULO_RECEBER");
  }
  for (; !consulta.Eof(); consulta.Next()) titulos.emplace_back().Le(consulta);
  const bool observacoes = lay.Observacoes && !titulos.empty() && Cooperativa();

  rd.TamanhoQteLinhas = lay.Linhas;
  rd.TamanhoQteColunas = lay.Colunas;
  rd.TamanhoQteLPP = lay.Lpp;
  rd.FonteTamanhoPadrao = lay.Pitch;
  TExecucaoBoletos ex{db, rd, lay, titulos, primeiro, observacoes};
  if (!Roda(ex, true)) return;
  // Printing from the preview is a printing run: numbers taken and written.
  const bool antes = rd.OpcoesPreview.Preview;
  rd.OpcoesPreview.Preview = false;
  try {
    Roda(ex, false);
  } catch (...) {
    rd.OpcoesPreview.Preview = antes;
    throw;
  }
  rd.OpcoesPreview.Preview = antes;
}

std::vector<const TLayoutBoleto*> TodosLayoutsBoleto() {
  return {&LayoutBoletoBancoDoBrasil(), &LayoutBoletoBradesco(), &LayoutBoletoCredinosp(),
          &LayoutBoletoReal(), &LayoutBoletoVarnel()};
}

}  // namespace impressao
