// "Importar Multi CTe" on 100 CT-e the freight platform returned, one click per row as the
// clerk gives them on the tab: the log cleared, the checks, the import window filled and its
// booking run unattended with the commit, the note's closing and its opening in the detail
// window (left at once), and the tab's search after each. Each repetition books rows of its own
// (new numbers, so new keys), inserted outside the measured time; the median of 5 repetitions.
// Goal: under 5 s for the 100 rows.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "bench/BenchDatabase.h"
#include "bench/inbound/BancoDemoEntrada.h"
#include "hostdb/demo/inbound/DemoNotasEntrada.h"
#include "hostdb/demo/inbound/DemoXmlImportacao.h"
#include "platform/data/Driver.h"
#include "platform/vcl/ScriptedResponder.h"

namespace {

constexpr int kLinhas = 100;
constexpr int kConta = 74001;
const rtl::TDateTime kHoje = rtl::EncodeDate(2026, 3, 16);

struct Banco : benchentrada::TBancoDemo {
  Banco() : TBancoDemo(kHoje) {
    db.StartTransaction();
    auto exec = [this](const std::string& sql, hostdb::Binds b = {}) { hostdb::Exec(db, sql, b); };
    const std::int64_t categoria = hostdb::kCategoriaFreteDemo;
    exec("UPDATE ZELTA.CONFIG_ZELTA SET INICIO_IMPOSTO_ENTRADA_AUTO = :D", {{"D", kHoje - 30}});
    exec(
        "INSERT INTO ZELTA_MAT.PARAMETRO_IMPORT_XML_CTE (ID_PARAMETRO_IMPORT_XML_CTE,"
        " SEQUENCIAL_CATEGORIA_ENTRADA, MATERIAL_DESCRICAO_DE, CODIGO_MATERIAL, UNIDADE_MEDIDA,"
        " CST_ICMS, ALIQUOTA_ICMS, CST_IPI, CST_PIS_COFINS) VALUES (74001, :C, 'frete', 5002,"
        " 'UN', '000', 0, '049', '50')",
        {{"C", categoria}});
    exec(
        "INSERT INTO ZELTA_MAT.DEPARA_NATUREZA_OPERACAO (ID_DEPARA_NATUREZA_OPERACAO,"
        " SEQUENCIAL_CATEGORIA_ENTRADA, CODIGO_NATUREZA_OPERACAO_DE,"
        " CODIGO_NATUREZA_OPERACAO_PARA) VALUES (74001, :C, '5353', '1352')",
        {{"C", categoria}});
    exec(
        "INSERT INTO ZELTA_MAT.DEPARA_SITUACAO_TRIBUTARIA (ID_DEPARA_ST,"
        " SEQUENCIAL_CATEGORIA_ENTRADA, CODIGO_ST_DE, CODIGO_ST_PARA)"
        " VALUES (74001, :C, '000', '000')",
        {{"C", categoria}});
    exec(
        "INSERT INTO ZELTA_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, CODIGO_EMPRESA, CONTA,"
        " POSSUI_CENTRO_CUSTO, DESCRICAO) VALUES (:C, 1, :C, 1, 'FRETES SOBRE COMPRAS')",
        {{"C", kConta}});
    exec("INSERT INTO ZELTA_GER.EMPENHO (CODIGO_EMPENHO, DESCRICAO) VALUES (:C, 'FRETES')",
         {{"C", kConta}});
    exec(
        "INSERT INTO ZELTA_GER.OBJETO_CUSTO (CODIGO_OBJETO_CUSTO, DESCRICAO) VALUES (:C, "
        "'LOGÍSTICA')",
        {{"C", kConta}});
    exec(
        "UPDATE ZELTA_VEN.PARAMETROS SET ATIVAR_INTEGRACAO_MULTI_CTE = 1, MULTICTE_CATEGORIA = :C,"
        " MULTICTE_CONTA_CONTABIL = :CC, MULTICTE_OBJETO_CUSTO = :CC WHERE CODIGO_EMPRESA = 1",
        {{"C", categoria}, {"CC", kConta}});
    db.Commit();
    EntregaAoModulo();
  }

  // The platform's rows of the next repetition, with their addressed documents; their keys.
  std::vector<std::string> Linhas(int& numero) {
    std::vector<std::string> chaves;
    db.StartTransaction();
    for (int i = 0; i < kLinhas; ++i, ++numero) {
      hostdb::TCTeXmlDemo doc;
      doc.numero = numero;
      doc.emissao = kHoje - 2;
      doc.valorCentavos = 18000 + i;
      const std::string chave = doc.Chave();
      hostdb::Exec(db,
                   "INSERT INTO ZELTA_FIS.MDE_CONSULTARETORNO (ID_MDECONSULTARETORNO,"
                   " CODIGO_EMPRESA, CHAVE, TIPO_CONSULTA, SITUACAO_NFE, CNPJ_EMITENTE, DHEMI)"
                   " VALUES (:I, 1, :C, 'CTE', 'AUTORIZADA', :J, :D)",
                   {{"I", numero}, {"C", chave}, {"J", chave.substr(6, 14)}, {"D", doc.emissao}});
      hostdb::Exec(db,
                   "INSERT INTO ZELTA_VEN.ITEM_MULTICTE (ID_ITEM_MULTICTE, SEQUENCIAL_ROMANEIO,"
                   " INTEGRADO, PROTOCOLO_INTEGRACAO, CTE_NUMERO, CTE_SERIE, CTE_CHAVE_ACESSO,"
                   " CTE_DATA_EMISSAO, CTE_SITUACAO, CTE_XML, CTE_FINALIZADO)"
                   " VALUES (:I, 74001, 1, :I, :I, 1, :C, :D, 'A', :X, 0)",
                   {{"I", numero}, {"C", chave}, {"D", doc.emissao}, {"X", doc.Xml()}});
      chaves.push_back(chave);
    }
    db.Commit();
    return chaves;
  }
};

std::unique_ptr<Banco> banco;
int proximoNumero = 74001;

// The commands the measured bookings hand the engine, by text: with ZELTA_BENCH_COMANDOS set to
// a file, the texts sent more than once a row are written there, most sent first.
struct TComandos {
  std::int64_t total = 0;
  std::map<std::string, int> porTexto;
  bool textos = std::getenv("ZELTA_BENCH_COMANDOS") != nullptr;
  void Conta(const std::string& sql) {
    ++total;
    if (textos) ++porTexto[sql];
  }
  void Escreve(int linhas) const {
    if (!textos) return;
    std::multimap<int, const std::string*, std::greater<>> ordem;
    for (const auto& [sql, n] : porTexto) ordem.emplace(n, &sql);
    if (FILE* f = std::fopen(std::getenv("ZELTA_BENCH_COMANDOS"), "w")) {
      std::fprintf(f, "%lld comandos, %zu textos, %d linhas\n", static_cast<long long>(total),
                   porTexto.size(), linhas);
      for (const auto& [n, sql] : ordem) std::fprintf(f, "%7.2f  %s\n", double(n) / linhas, sql->c_str());
      std::fclose(f);
    }
  }
};

void BM_ImportaMultiCTe(benchmark::State& state) {
  if (!banco) banco = std::make_unique<Banco>();
  vcl::ScriptedResponder respostas;
  respostas.OnFailure = [](const std::string&) {};
  TF_Nota_Entrada_Novo* lista = AbreNotasEntrada(nullptr);
  lista->DataInicialMultiCte->SetDate(kHoje - 30);
  lista->DataFinalMultiCte->SetDate(kHoje);
  lista->pgPrincipal->UserSelectTab(lista->tsMultiCte);
  std::string falha;
  std::int64_t notas = 0;
  TComandos comandos;
  int linhas = 0;
  for (auto _ : state) {
    state.PauseTiming();
    const std::vector<std::string> chaves = banco->Linhas(proximoNumero);
    vcl::UserClick(lista->btnLocaliza);
    state.ResumeTiming();
    data::StatementHook antes =
        data::SetStatementHook([&comandos](const std::string& sql) { comandos.Conta(sql); });
    for (const std::string& chave : chaves) {
      lista->Q_MultiCte->Locate("CTE_CHAVE_ACESSO", rtl::Variant(chave));
      respostas.Modal("F_Nota_Entrada_Detalhe_Novo", [](vcl::TForm& f) {
        auto& d = dynamic_cast<TF_Nota_Entrada_Detalhe_Novo&>(f);
        d.Cancela();
        d.SetModalResult(vcl::mrCancel);
      });
      vcl::UserClick(lista->btnImportarMultiCTE);
    }
    data::SetStatementHook(antes);
    linhas += kLinhas;
    state.PauseTiming();
    notas = 0;
    for (const std::string& chave : chaves) {
      notas += hostdb::Scalar(banco->db,
                              "SELECT COUNT(*) FROM ZELTA_MAT.NOTA_ENTRADA"
                              " WHERE CODIGO_EMPRESA = 1 AND CHAVE_ACESSO_NFE = :C",
                              {{"C", chave}})
                   .AsInteger();
      const rtl::Variant log = hostdb::Scalar(
          banco->db,
          "SELECT CTE_LOG_ERROS FROM ZELTA_VEN.ITEM_MULTICTE WHERE CTE_CHAVE_ACESSO = :C",
          {{"C", chave}});
      if (falha.empty() && !log.IsNull()) falha = log.AsString();
    }
    // The next repetition's list holds only its own rows.
    hostdb::Exec(banco->db, "UPDATE ZELTA_VEN.ITEM_MULTICTE SET CTE_FINALIZADO = 1");
    state.ResumeTiming();
    if (!falha.empty()) break;
  }
  lista->Free();
  if (!falha.empty())
    state.SkipWithError(falha.c_str());
  else if (notas != kLinhas)
    state.SkipWithError("nem todas as linhas viraram nota");
  state.counters["notas"] = static_cast<double>(notas);
  if (linhas) state.counters["comandos_por_nota"] = double(comandos.total) / linhas;
  comandos.Escreve(linhas);
}
BENCHMARK(BM_ImportaMultiCTe)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// The yardstick: one bound one-row read per row booked.
void BM_ReguaLeituras(benchmark::State& state) {
  if (!banco) banco = std::make_unique<Banco>();
  data::TQuery q(&banco->db);
  q.SetSQLText("SELECT RAZAO_SOCIAL FROM ZELTA_FIS.EMPRESA WHERE CODIGO_EMPRESA = :E");
  std::size_t lidos = 0;
  for (auto _ : state) {
    lidos = 0;
    for (int i = 0; i < kLinhas; ++i) {
      q.Close();
      q.ParamByName("E")->SetAsInteger(1);
      q.Open();
      lidos += q.Fields()[0]->AsString().size();
    }
  }
  state.counters["lidos"] = static_cast<double>(lidos);
}
BENCHMARK(BM_ReguaLeituras)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char** argv) {
  return benchdb::Executa(argc, argv, [] { banco.reset(); });
}
