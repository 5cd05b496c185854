// "Exportar XML" over a month of 2,000 booked notes of one company, each with its stored XML
// of about 3 KB: every note checked and exported into an empty folder tree, then again with
// every file already there (nothing written, each file only looked at).
// Goal: under 5 s each.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "bench/BenchDatabase.h"
#include "frame/DataModuleLibrary.h"
#include "hostdb/Schema.h"
#include "hostdb/StandIns.h"
#include "inbound/intake/U_Nota_Entrada_ExportarXml.h"
#include "inbound/intake/U_Nota_Entrada_Novo.h"
#include "platform/data/DBTables.h"
#include "platform/rtl/DateTime.h"
#include "platform/vcl/ScriptedResponder.h"
#include "platform/vcl/Simulate.h"
#include "platform/vcl/Vcl.h"

namespace {

constexpr int kNotas = 2000;
const rtl::TDateTime kHoje = rtl::EncodeDate(2026, 3, 31);

struct Banco {
  explicit Banco(int) {
    base = std::filesystem::temp_directory_path() / ("bench-xml-" + std::to_string(::getpid()));
    std::filesystem::remove_all(base);
    benchdb::AbreHost(db, kHoje + 0.4);
    auto exec = [this](const std::string& sql, hostdb::Binds b = {}) { hostdb::Exec(db, sql, b); };
    db.StartTransaction();
    benchdb::Numeros(db, kNotas);
    exec(
        "INSERT INTO ZELTA.CONFIG_ZELTA (ATIVA_LOG_AUDITORIA, CODIGO_PAIS_EMPRESA) VALUES (0, "
        "1058)");
    exec("INSERT INTO ZELTA_FIS.PAIS (ID_PAIS, CODIGO_PAIS, DESCRICAO) VALUES (1, 1058, 'BRASIL')");
    exec(
        "INSERT INTO ZELTA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, UF, CNPJ, ID_PAIS)"
        " VALUES (1, 'Frigorífico Vale do Taquari Ltda', 'RS', '87412356000110', 1)");
    exec("INSERT INTO ZELTA_FIS.PARAMETRO_LIVROS (CODIGO_EMPRESA, CAMINHO_BASE) VALUES (1, :B)",
         {{"B", base.string()}});
    exec("INSERT INTO ZELTA_VEN.PARAMETROS (CODIGO_EMPRESA) VALUES (1)");
    exec("INSERT INTO ZELTA_FIN.INDICE (CODIGO_INDICE, DESCRICAO) VALUES (1, 'Real')");
    exec(
        "INSERT INTO ZELTA_FIS.MODELO_DOCUMENTO_EFD (ID_MODELO_DOCUMENTO_EFD, CODIGO, DESCRICAO)"
        " VALUES (1, '55', 'Nota Fiscal Eletrônica')");
    exec(
        "INSERT INTO ZELTA_MAT.CATEGORIA_NOTA_ENTRADA (SEQUENCIAL_CATEGORIA_ENTRADA, DESCRICAO, "
        "ATIVA) VALUES (1, 'COMPRA DE INSUMOS', 1)");
    exec(
        "INSERT INTO ZELTA_MAT.FORNECEDOR (CODIGO_FORNECEDOR, RAZAO_SOCIAL, CGC, UF, SITUACAO)"
        " VALUES (1, 'FORNECEDOR DE INSUMOS LTDA', '11222333000181', 'RS', 'A')");
    // The keys only need to be distinct 44-digit numbers here; the notes are spread over March.
    exec(
        "INSERT INTO ZELTA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA,"
        " CODIGO_FORNECEDOR, NOTA_ENTRADA, SERIE, ESPECIE, DATA_EMISSAO, DATA_ENTRADA,"
        " TOTAL_PRODUTOS, VALOR_TOTAL, ORIGEM, SITUACAO, SEQUENCIAL_CATEGORIA_ENTRADA,"
        " CODIGO_INDICE, ID_MODELO_DOCUMENTO_EFD, CHAVE_ACESSO_NFE, IMPORTADA)"
        " SELECT I, 1, 1, I, '1', 'NFE', :H - MOD(I, 30) - 1, :H - MOD(I, 30), 100, 100, 'M', 'F',"
        " 1, 1, 1, '4326031122233300018155001' || LPAD(TO_CHAR(I), 19, '0'), 1 FROM BENCH_NUMERO",
        {{"H", kHoje}});
    exec(
        "INSERT INTO ZELTA_FIS.MDE_XMLNFE (CHAVE, TIPO_CONSULTA, ARQUIVO_XML)"
        " SELECT CHAVE_ACESSO_NFE, 'NFE', RPAD('<nfeProc>', 3000, 'x') || '</nfeProc>'"
        " FROM ZELTA_MAT.NOTA_ENTRADA");
    db.Commit();
    benchdb::Manutencao(db);
    hostdb::Exec(db, "BEGIN ZELTA.PKG_ZELTA.SET_EMPRESA(1); END;");
    SetDatabase1(&db);
    lista = vcl::Create<TF_Nota_Entrada_Novo>(nullptr);
    F_Nota_Entrada_Novo = lista;
    lista->FormShow(lista);
  }
  ~Banco() {
    lista->Free();
    F_Nota_Entrada_Novo = nullptr;
    SetDatabase1(nullptr);
    std::filesystem::remove_all(base);
  }
  // One export of every note of March, answering the dialog's question and report.
  int Exporta() {
    vcl::ScriptedResponder respostas;
    respostas.Answer(vcl::mrYes).Answer(vcl::mrOk);
    auto* x = new TF_Nota_Entrada_ExportarXml(lista, lista);
    x->FormShow(x);
    x->DataInicialEd->SetDate(rtl::EncodeDate(2026, 3, 1));
    vcl::UserTypeDate(x->DataFinalEd, kHoje);
    vcl::UserClick(x->btnSelecionarTodos);
    vcl::UserClick(x->B_Grava);
    const int feitos = x->Gravados + x->Existentes;
    x->Free();
    return feitos;
  }
  data::TDatabase db;
  TF_Nota_Entrada_Novo* lista = nullptr;
  std::filesystem::path base;
};

benchdb::PorTamanho<Banco> bancos;

void BM_ExportaPastasVazias(benchmark::State& state) {
  Banco& b = bancos.De(1);
  int notas = 0;
  for (auto _ : state) {
    state.PauseTiming();
    std::filesystem::remove_all(b.base);
    state.ResumeTiming();
    notas = b.Exporta();
  }
  state.counters["notas"] = notas;
}
BENCHMARK(BM_ExportaPastasVazias)->Unit(benchmark::kMillisecond);

void BM_ExportaArquivosPresentes(benchmark::State& state) {
  Banco& b = bancos.De(1);
  b.Exporta();
  int notas = 0;
  for (auto _ : state) notas = b.Exporta();
  state.counters["notas"] = notas;
}
BENCHMARK(BM_ExportaArquivosPresentes)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return benchdb::Executa(argc, argv, [] { bancos.Fecha(); });
}
