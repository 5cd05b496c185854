// The XML import window over the demo as its callers drive it: the window created on a
// supplier's document, ExecutaWS binding it and CarregaDadosNotaFiscal reading it into the
// header, emitter and due dates. An NF-e of 500 items with five due dates; a CT-e referring to
// 200 NF-e, half of them inbound notes of the company, each looked up in turn; each also at
// twice that size.
// Goal: under 200 ms each at the first size.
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
constexpr int kDocumentos = 200;
const rtl::TDateTime kHoje = rtl::EncodeDate(2026, 3, 16);

hostdb::TNFeXmlDemo Nfe(int itens) {
  hostdb::TNFeXmlDemo n;
  n.numero = 72001;
  n.emissao = kHoje - 3;
  for (int i = 0; i < itens; ++i)
    n.itens.push_back({i % 2 ? "5003" : "5001", "", "ITEM " + std::to_string(i + 1), "UN",
                       2 + i % 5, 125 + i % 7});
  const std::int64_t total = n.TotalCentavos();
  for (int p = 1; p <= 5; ++p)
    n.dups.push_back({"00" + std::to_string(p), n.emissao + 30 * p,
                      p < 5 ? total / 5 : total - 4 * (total / 5)});
  return n;
}

hostdb::TCTeXmlDemo Cte(int documentos) {
  hostdb::TCTeXmlDemo c;
  c.numero = 72051;
  c.emissao = kHoje - 3;
  c.valorCentavos = 480000;
  for (int i = 0; i < documentos; ++i) {
    hostdb::TNFeXmlDemo n;
    n.numero = 72100 + i;
    n.emissao = c.emissao;
    c.chavesNFe.push_back(n.Chave());
  }
  return c;
}

struct Banco : benchentrada::TBancoDemo {
  Banco() : TBancoDemo(kHoje) {
    db.StartTransaction();
    // The supplier's advances are settled, so the reading asks nothing.
    hostdb::Exec(db, "UPDATE ZELTA_FIN.TITULO_PAGAR SET ORIGEM = 'M' WHERE ORIGEM IN ('A', 'T')");
    const hostdb::TCTeXmlDemo c = Cte(2 * kDocumentos);
    for (int i = 0; i < 2 * kDocumentos; i += 2)
      hostdb::Exec(db,
                   "INSERT INTO ZELTA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA,"
                   " NOTA_ENTRADA, SERIE, DATA_EMISSAO, CHAVE_ACESSO_NFE, SITUACAO)"
                   " VALUES (:S, 1, :N, '1', :D, :C, 'F')",
                   {{"S", 7210000 + i}, {"N", 72100 + i}, {"D", c.emissao}, {"C", c.chavesNFe[i]}});
    db.Commit();
    EntregaAoModulo();
  }
};

std::unique_ptr<Banco> banco;

void Le(benchmark::State& state, const std::string& xml, const std::string& chave,
        const char* especie, int linhas) {
  if (!banco) banco = std::make_unique<Banco>();
  vcl::ScriptedResponder respostas;
  int lidas = 0;
  for (auto _ : state) {
    std::unique_ptr<TJanela> j(
        importacaoxml::CriaJanelaImportacao(nullptr, xml, 1, "RS", chave, especie));
    j->CarregaDadosNotaFiscal();
    lidas = std::string(especie) == "NFE" ? j->RxMTitulos->RecordCount()
                                          : j->RxMemoryDocRelacionados->RecordCount();
  }
  if (lidas != linhas) state.SkipWithError("a leitura não trouxe o que o documento tem");
  state.counters["linhas"] = lidas;
}

void BM_LeNFe(benchmark::State& state) {
  const hostdb::TNFeXmlDemo n = Nfe(static_cast<int>(state.range(0)));
  Le(state, n.Xml(), n.Chave(), "NFE", 5);
}
BENCHMARK(BM_LeNFe)
    ->Arg(kItens)
    ->Arg(2 * kItens)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

void BM_LeCTe(benchmark::State& state) {
  const int documentos = static_cast<int>(state.range(0));
  const hostdb::TCTeXmlDemo c = Cte(documentos);
  Le(state, c.Xml(), "", "CTE", documentos);
}
BENCHMARK(BM_LeCTe)
    ->Arg(kDocumentos)
    ->Arg(2 * kDocumentos)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

}  // namespace

int main(int argc, char** argv) {
  return benchdb::Executa(argc, argv, [] { banco.reset(); });
}
