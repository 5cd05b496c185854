// The NF-e text export of a full selection: 200 billed invoices of 20 items each written into
// one file for the outside emitter, each with its stored copy. What the clerk waits for after
// "&Nota Fiscal" on a whole day's loads. Goal: under 1 s.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "bench/BenchDatabase.h"
#include "edoc/textexport/U_ExportaNFeTexto.h"
#include "frame/DataModuleLibrary.h"
#include "hostdb/Demo.h"
#include "hostdb/Schema.h"
#include "hostdb/StandIns.h"
#include "platform/vcl/Dialogs.h"
#include "platform/vcl/ScriptedResponder.h"
#include "platform/vcl/Vcl.h"

namespace {

constexpr int kNotas = 200;
constexpr int kItens = 20;

void Prepara(data::TDatabase& db, const std::string& pasta) {
  benchdb::UsaBanco(db);
  db.Params().SetValue("USER NAME", "MSILVA");
  db.Open();
  hostdb::CreateSchema(db);
  hostdb::RegisterStandIns(db);
  SetDatabase1(&db);
  hostdb::CriaNFeDemo(db, hostdb::TTipoNFeDemo::Simples);  // the company and its settings
  hostdb::Exec(db, "BEGIN ZELTA.PKG_ZELTA.SET_EMPRESA(1); END;");
  auto x = [&](const std::string& sql, hostdb::Binds b = {}) { hostdb::Exec(db, sql, b); };
  x("INSERT INTO ZELTA_FIN.CIDADE (ID_CIDADE, CODIGO, DESCRICAO, UF, CODIGO_MUNICIPIO_IBGE)"
    " VALUES (95001, 95001, 'LAJEADO', 'RS', 4311403)");
  x("INSERT INTO ZELTA_FIN.CEP (CEP, LOGRADOURO, CODIGO_CIDADE) VALUES ('95900950', 'X', 95001)");
  x("UPDATE ZELTA_FIS.EMPRESA SET CEP = '95900950', UF = 'RS' WHERE CODIGO_EMPRESA = 1");
  x("UPDATE ZELTA_VEN.PARAMETROS SET PASTA_DESTINO_NFE = :P, TIPO_EMISSOR = 2,"
    " IDENTIFICACAO_AMBIENTE_NFE = 2, IMPRIME_DANFE_CONFERENCIA = 0 WHERE CODIGO_EMPRESA = 1",
    {{"P", pasta}});
  x("INSERT INTO ZELTA_VEN.ENTIDADE (ID_ENTIDADE, NOME, TIPO_PESSOA, CPF_CNPJ)"
    " VALUES (95001, 'Cliente', 'J', '12345678000195')");
  x("INSERT INTO ZELTA_FIN.CLIENTE (CODIGO_CLIENTE, ID_ENTIDADE, RAZAO_SOCIAL, CGC, UF, CEP,"
    " TIPO_PESSOA) VALUES (95001, 95001, 'Cliente', '12345678000195', 'RS', '95900950', 'J')");
  x("INSERT INTO ZELTA_VEN.CATEGORIA_PEDIDO (SEQUENCIAL_CATEGORIA_PEDIDO, DESCRICAO)"
    " VALUES (95001, 'VENDA')");
  x("INSERT INTO ZELTA_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA, DATA)"
    " VALUES (95001, 1, SYSDATE)");
  x("INSERT INTO ZELTA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO)"
    " VALUES (95001, '1010', 'PICANHA')");
  benchdb::Numeros(db, kNotas * kItens);
  x("INSERT INTO ZELTA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA, NOTA_SAIDA,"
    " CODIGO_CLIENTE, SEQUENCIAL_CATEGORIA_PEDIDO, SEQUENCIAL_ROMANEIO, SERIE, DATA_EMISSAO,"
    " DATA_SAIDA, TOTAL_PRODUTOS, VALOR_TOTAL, TIPO_FRETE)"
    " SELECT 900000 + I, 1, 1000 + I, 95001, 95001, 95001, '1', SYSDATE, SYSDATE, 850, 850, 'F'"
    "   FROM BENCH_NUMERO WHERE I <= :N",
    {{"N", kNotas}});
  x("INSERT INTO ZELTA_FIS.TRIBUTACAO_SAIDA (ID_TRIBUTACAO_SAIDA, SEQUENCIAL_NOTA_SAIDA,"
    " CODIGO_TIPO_IMPOSTO, CODIGO_TIPO_TRIBUTACAO, CODIGO_NATUREZA_OPERACAO, BASE_CALCULO,"
    " ALIQUOTA, IMPOSTO_DEBITADO)"
    " SELECT 900000 + I, 900000 + I, 1, 1, 5101, 850, 12, 102 FROM BENCH_NUMERO WHERE I <= :N",
    {{"N", kNotas}});
  x("INSERT INTO ZELTA_VEN.ITEM_SAIDA_PRODUTO (ID_ITEM_SAIDA_PRODUTO, SEQUENCIAL_NOTA_SAIDA,"
    " SEQUENCIAL_PRODUTO, QUANTIDADE, PESO, VALOR_UNITARIO, TIPO_UNIDADE_MEDIDA,"
    " CODIGO_NATUREZA_OPERACAO, SITUACAO_TRIBUTARIA_ICMS, SITUACAO_TRIBUTARIA_PIS,"
    " SITUACAO_TRIBUTARIA_COFINS, BASE_CALCULO_ICMS, ALIQUOTA_ICMS_NFE, VALOR_ICMS_NFE)"
    " SELECT 900000 + I, 900000 + TRUNC((I - 1) / :K) + 1, 95001, 1, 1, 42.5, 'P', 5101, '000',"
    " '01', '01', 42.5, 12, 5.1 FROM BENCH_NUMERO",
    {{"K", kItens}});
  x("INSERT INTO ZELTA.CONFIG_ZELTA (RECUPERA_IPI) SELECT 0 FROM DUAL"
    " WHERE NOT EXISTS (SELECT 1 FROM ZELTA.CONFIG_ZELTA)");
  benchdb::Manutencao(db);
}

void BM_ExportaTextoNFe(benchmark::State& state) {
  const std::filesystem::path pasta = std::filesystem::temp_directory_path() / "bench-nfetexto";
  std::filesystem::create_directories(pasta);
  data::TDatabase db;
  Prepara(db, pasta.string());
  TNronf nronf(kMaximoNotasNFe, 0);
  for (int i = 0; i < kNotas; ++i) nronf[static_cast<size_t>(i)] = 900001 + i;
  vcl::ScriptedResponder respostas;
  std::size_t tamanho = 0;
  for (auto _ : state) {
    state.PauseTiming();
    respostas.Answer(vcl::mrOk);  // the success message
    auto* janela = vcl::Create<TF_NFe>(nullptr);
    state.ResumeTiming();
    janela->gerarNFe(nronf, kNotas, "F", -1, 1);
    state.PauseTiming();
    tamanho = std::filesystem::file_size(janela->ArquivoGerado());
    std::filesystem::remove(janela->ArquivoGerado());
    janela->Free();
    state.ResumeTiming();
  }
  state.counters["bytes"] = static_cast<double>(tamanho);
  SetDatabase1(nullptr);
  std::filesystem::remove_all(pasta);
}
BENCHMARK(BM_ExportaTextoNFe)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char** argv) {
  // Windows without a screen of their own.
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
