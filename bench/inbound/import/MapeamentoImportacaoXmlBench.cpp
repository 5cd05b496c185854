// The entry category applied to an NF-e of 500 items while the automatic entry-tax rules are in
// force, as the clerk leaving the category field starts it: every item loaded, its product found
// among the supplier's learned codes (the material's rules filling the row), its three rules
// looked up and each assignment checked by the item table's rules. The window is created and the
// document read outside the measured time; also at twice the size.
// Goal: under 1 s at the first size.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench/BenchDatabase.h"
#include "bench/inbound/BancoDemoEntrada.h"
#include "hostdb/Demo.h"
#include "hostdb/demo/inbound/DemoXmlImportacao.h"
#include "inbound/import/AberturaImportacaoXml.h"
#include "inbound/import/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"
#include "platform/rtl/DateTime.h"
#include "platform/vcl/ScriptedResponder.h"

namespace {

using TJanela = TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo;

constexpr int kItens = 500;
constexpr int kCodigos = 50;  // distinct supplier codes, each learned as a material
constexpr int kCategoria = 72901;
const rtl::TDateTime kHoje = rtl::EncodeDate(2026, 3, 16);

hostdb::TNFeXmlDemo Nfe(int itens) {
  hostdb::TNFeXmlDemo n;
  n.numero = 72901;
  n.emissao = kHoje - 3;
  for (int i = 0; i < itens; ++i)
    n.itens.push_back({"MB-" + std::to_string(i % kCodigos), "", "ITEM " + std::to_string(i + 1),
                       "UN", 2 + i % 5, 125 + i % 7});
  return n;
}

struct Banco : benchentrada::TBancoDemo {
  Banco() : TBancoDemo(kHoje) {
    db.StartTransaction();
    auto exec = [this](const std::string& sql, hostdb::Binds b = {}) { hostdb::Exec(db, sql, b); };
    exec("UPDATE ZELTA_FIN.TITULO_PAGAR SET ORIGEM = 'M' WHERE ORIGEM IN ('A', 'T')");
    exec("UPDATE ZELTA.CONFIG_ZELTA SET INICIO_IMPOSTO_ENTRADA_AUTO = :D", {{"D", kHoje - 30}});
    exec(
        "INSERT INTO ZELTA_MAT.CATEGORIA_NOTA_ENTRADA (SEQUENCIAL_CATEGORIA_ENTRADA, DESCRICAO)"
        " VALUES (:C, 'COMPRA PARA REVENDA')",
        {{"C", kCategoria}});
    exec(
        "INSERT INTO ZELTA_MAT.ALMOXARIFADO (CODIGO_ALMOXARIFADO, DESCRICAO, CODIGO_EMPRESA)"
        " VALUES (72901, 'ALMOX. REVENDA', 1)");
    exec(
        "INSERT INTO ZELTA_MAT.V_ALMOXARIFADO (CODIGO_ALMOXARIFADO, DESCRICAO, NOME,"
        " CODIGO_EMPRESA) VALUES (72901, 'ALMOX. REVENDA', 'ALMOX. REVENDA', 1)");
    for (int i = 0; i < kCodigos; ++i) {
      const int material = 72901 + i;
      exec(
          "INSERT INTO ZELTA_MAT.MATERIAL (CODIGO_MATERIAL, NOME, CODIGO_UNIDADE_MEDIDA,"
          " CODIGO_ALMOXARIFADO, SITUACAO, APLICACAO_DIRETA) VALUES (:M, :N, 'UN', 72901, 'D', 0)",
          {{"M", material}, {"N", "MATERIAL DE REVENDA " + std::to_string(i)}});
      exec(
          "INSERT INTO ZELTA_MAT.CONVERSAO_UNIDADE (ID_CONVERSAO_UNIDADE, CODIGO_MATERIAL,"
          " CODIGO_UNIDADE_MEDIDA, UNIDADE_MEDIDA_CONVERSAO, FATOR) VALUES (:M, :M, 'UN', 'UN', 1)",
          {{"M", material}});
      exec("INSERT INTO ZELTA_MAT.ESTOQUE (CODIGO_MATERIAL, CODIGO_ALMOXARIFADO) VALUES (:M, 72901)",
           {{"M", material}});
      exec(
          "INSERT INTO ZELTA_MAT.MATERIAL_FORNECEDOR (SEQUENCIAL_MATERIAL_FORNECEDOR,"
          " CODIGO_MATERIAL, CODIGO_FORNECEDOR,"
          " CODIGO_MATERIAL_FORNECEDOR) VALUES (:M, :M, :F, :P)",
          {{"M", material},
           {"F", hostdb::kFornecedorEntradaDemo},
           {"P", "MB-" + std::to_string(i)}});
    }
    exec(
        "INSERT INTO ZELTA_FIS.PARAMETRO_IMP_ENT_ICMS (ID_PARAMETRO_IMP_ENT_ICMS,"
        " SEQUENCIAL_CATEGORIA_ENTRADA, UF_ORIGEM, UF_DESTINO, DATA_INICIAL,"
        " CODIGO_NATUREZA_OPERACAO, CODIGO_SITUACAO_TRIBUTARIA, ALIQUOTA)"
        " VALUES (72901, :C, 'RS', 'RS', :D, 1102, '000', 17)",
        {{"C", kCategoria}, {"D", kHoje - 30}});
    exec(
        "INSERT INTO ZELTA_FIS.PARAMETRO_IMP_ENT_IPI (ID_PARAMETRO_IMP_ENT_IPI,"
        " SEQUENCIAL_CATEGORIA_ENTRADA, DATA_INICIAL, CODIGO_SITUACAO_TRIBUTARIA, ALIQUOTA)"
        " VALUES (72901, :C, :D, '049', 0)",
        {{"C", kCategoria}, {"D", kHoje - 30}});
    exec(
        "INSERT INTO ZELTA_FIS.PARAMETRO_IMP_ENT_PISCOFINS (ID_PARAMETRO_IMP_ENT_PISCOFINS,"
        " SEQUENCIAL_CATEGORIA_ENTRADA, DATA_INICIAL, CODIGO_SITUACAO_TRIBUTARIA, ALIQUOTA_PIS,"
        " ALIQUOTA_COFINS) VALUES (72901, :C, :D, '50', 1.65, 7.6)",
        {{"C", kCategoria}, {"D", kHoje - 30}});
    db.Commit();
    EntregaAoModulo();
  }
};

std::unique_ptr<Banco> banco;

void BM_AplicaCategoria(benchmark::State& state) {
  if (!banco) banco = std::make_unique<Banco>();
  const int itens = static_cast<int>(state.range(0));
  const hostdb::TNFeXmlDemo n = Nfe(itens);
  const std::string xml = n.Xml();
  vcl::ScriptedResponder respostas;
  int mapeados = 0;
  std::string ultimo;
  for (auto _ : state) {
    state.PauseTiming();
    std::unique_ptr<TJanela> j(
        importacaoxml::CriaJanelaImportacao(nullptr, xml, 1, "RS", n.Chave(), "NFE"));
    j->CarregaDadosNotaFiscal();
    j->edt_Data->SetDate(kHoje);
    j->HabilitaDesabilitaImpostoEntradaAutomatico();
    j->edt_CategoriaEntrada->SetText(std::to_string(kCategoria));
    state.ResumeTiming();
    j->edt_CategoriaEntradaExit(j->edt_CategoriaEntrada);
    state.PauseTiming();
    data::TMemoryTable& t = *j->RxMemoryData;
    mapeados = t.RecordCount();
    t.Last();
    ultimo = t.FieldByName("ProdutoPara")->AsString() + "|" +
             t.FieldByName("IcmsPara")->AsString() + "|" + t.FieldByName("IpiPara")->AsString() +
             "|" + t.FieldByName("CofinsPara")->AsString();
    j.reset();
    state.ResumeTiming();
  }
  const std::string esperado =
      std::to_string(72901 + (itens - 1) % kCodigos) + "|000|049|50";
  if (mapeados != itens || ultimo != esperado)
    state.SkipWithError("o mapeamento não trouxe os itens com as regras");
  state.counters["itens"] = mapeados;
}
BENCHMARK(BM_AplicaCategoria)
    ->Arg(kItens)
    ->Arg(2 * kItens)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

// The yardstick: one bound one-row read per item of the document.
void BM_ReguaLeituras(benchmark::State& state) {
  if (!banco) banco = std::make_unique<Banco>();
  data::TQuery q(&banco->db);
  q.SetSQLText("SELECT NOME FROM ZELTA_MAT.MATERIAL WHERE CODIGO_MATERIAL = :M");
  std::size_t lidos = 0;
  for (auto _ : state) {
    lidos = 0;
    for (int i = 0; i < kItens; ++i) {
      q.Close();
      q.ParamByName("M")->SetAsInteger(72901 + i % kCodigos);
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
