// "&Grava" on the window for NF-e 2.00 of 500 items, as the clerk's click starts it: the checks,
// the header, the supplier codes learned, the rows grouped and the items written with their
// taxes, the database's taxation of the items, the payables, the XML, the commit and then the
// average unit cost of every item. Each repetition books a document of its own (a new number,
// so a new key); the window is created, the document read, the demo's category applied and the
// target codes the mapping left empty completed outside the measured time; also at twice the
// size.
// Goal: under 2 s at the first size.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench/BenchDatabase.h"
#include "bench/inbound/BancoDemoEntrada.h"
#include "frame/routines/Rotinas.h"
#include "hostdb/Demo.h"
#include "hostdb/demo/inbound/DemoNotasEntrada.h"
#include "hostdb/demo/inbound/DemoXmlImportacao.h"
#include "inbound/import/U_Nota_Entrada_DE_PARA_Produtos.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/ScriptedResponder.h"
#include "tests/support/DialogoDadosXmlTeste.h"

namespace {

using TJanela = TF_Nota_Entrada_DE_PARA_Produtos;

constexpr int kItens = 500;
// Every row its own material, so no two are grouped into one item.
constexpr int kCodigos = 2 * kItens;
constexpr int kMaterial = 74001;
const rtl::TDateTime kHoje = rtl::EncodeDate(2026, 3, 16);

// The demo's NF-e written in layout 2.00: its version and the emission as a date.
std::string Xml200(const hostdb::TNFeXmlDemo& n) {
  std::string s = SubstituiTexto(n.Xml(), "versao=\"4.00\"", "versao=\"2.00\"");
  const auto i = s.find("<dhEmi>");
  const auto f = s.find("</dhEmi>");
  if (i != std::string::npos && f != std::string::npos)
    s = s.substr(0, i) + "<dEmi>" + s.substr(i + 7, 10) + "</dEmi>" + s.substr(f + 8);
  return s;
}

hostdb::TNFeXmlDemo Nfe(int numero, int itens) {
  hostdb::TNFeXmlDemo n;
  n.numero = numero;
  n.emissao = kHoje - 3;
  for (int i = 0; i < itens; ++i)
    n.itens.push_back({"PG-" + std::to_string(i % kCodigos), "", "ITEM " + std::to_string(i + 1),
                       "UN", 2 + i % 5, 125 + i % 7});
  const std::int64_t total = n.TotalCentavos();
  for (int p = 1; p <= 3; ++p)
    n.dups.push_back({"00" + std::to_string(p), n.emissao + 30 * p,
                      p < 3 ? total / 3 : total - 2 * (total / 3)});
  return n;
}

struct Banco : benchentrada::TBancoDemo {
  Banco() : TBancoDemo(kHoje) {
    db.StartTransaction();
    auto exec = [this](const std::string& sql, hostdb::Binds b = {}) { hostdb::Exec(db, sql, b); };
    exec("UPDATE ZELTA_FIN.TITULO_PAGAR SET ORIGEM = 'M' WHERE ORIGEM IN ('A', 'T')");
    exec(
        "INSERT INTO ZELTA_MAT.ALMOXARIFADO (CODIGO_ALMOXARIFADO, DESCRICAO, CODIGO_EMPRESA)"
        " VALUES (74001, 'ALMOX. REVENDA', 1)");
    exec(
        "INSERT INTO ZELTA_MAT.V_ALMOXARIFADO (CODIGO_ALMOXARIFADO, DESCRICAO, NOME,"
        " CODIGO_EMPRESA) VALUES (74001, 'ALMOX. REVENDA', 'ALMOX. REVENDA', 1)");
    for (int i = 0; i < kCodigos; ++i) {
      const int material = kMaterial + i;
      exec(
          "INSERT INTO ZELTA_MAT.MATERIAL (CODIGO_MATERIAL, NOME, CODIGO_UNIDADE_MEDIDA,"
          " CODIGO_ALMOXARIFADO, SITUACAO, APLICACAO_DIRETA) VALUES (:M, :N, 'UN', 74001, 'D', 0)",
          {{"M", material}, {"N", "MATERIAL DE REVENDA " + std::to_string(i)}});
      exec(
          "INSERT INTO ZELTA_MAT.CONVERSAO_UNIDADE (ID_CONVERSAO_UNIDADE, CODIGO_MATERIAL,"
          " CODIGO_UNIDADE_MEDIDA, UNIDADE_MEDIDA_CONVERSAO, FATOR) VALUES (:M, :M, 'UN', 'UN', 1)",
          {{"M", material}});
      exec("INSERT INTO ZELTA_MAT.ESTOQUE (CODIGO_MATERIAL, CODIGO_ALMOXARIFADO) VALUES (:M, 74001)",
           {{"M", material}});
      exec(
          "INSERT INTO ZELTA_MAT.MATERIAL_FORNECEDOR (SEQUENCIAL_MATERIAL_FORNECEDOR,"
          " CODIGO_MATERIAL, CODIGO_FORNECEDOR, CODIGO_MATERIAL_FORNECEDOR) VALUES (:M, :M, :F, :P)",
          {{"M", material},
           {"F", hostdb::kFornecedorEntradaDemo},
           {"P", "PG-" + std::to_string(i)}});
    }
    db.Commit();
    EntregaAoModulo();
  }
};

std::unique_ptr<Banco> banco;
int proximoNumero = 74001;

// What the mapping left empty, as the clerk completes it.
void Completa(TJanela& j) {
  data::TMemoryTable& t = *j.RxMemoryData;
  for (t.First(); !t.Eof(); t.Next()) {
    for (auto [campo, valor] : {std::pair{"CfopPara", "1102"}, {"IcmsPara", "000"},
                                {"IpiPara", "000"}, {"CofinsPara", "50"}})
      if (rtl::Trim(t.FieldByName(campo)->AsString()).empty()) {
        if (!t.Editing()) t.Edit();
        t.FieldByName(campo)->SetAsString(valor);
      }
    if (t.Editing()) t.Post();
  }
}

void BM_GravaNFe200(benchmark::State& state) {
  if (!banco) banco = std::make_unique<Banco>();
  const int itens = static_cast<int>(state.range(0));
  vcl::ScriptedResponder respostas;
  respostas.OnFailure = [](const std::string&) {};
  std::string falha;
  std::int64_t gravados = 0;
  for (auto _ : state) {
    state.PauseTiming();
    const hostdb::TNFeXmlDemo n = Nfe(proximoNumero++, itens);
    testsupport::TDialogoDadosXmlTeste dialogo(1, 0);
    std::unique_ptr<TJanela> j(vcl::Create<TJanela>(nullptr));
    try {
      j->XMLDocument1.SetXML(Xml200(n));
      j->SetChaveNFe(n.Chave());
      j->ExecutaWS();
      j->codigo_fornecedor = hostdb::kFornecedorEntradaDemo;
      j->CarregaDadosNotaFiscal();
      j->edt_Data->SetDate(kHoje);
      j->edt_CategoriaEntrada->SetText(std::to_string(hostdb::kCategoriaCompraDemo));
      j->edt_CategoriaEntradaExit(j->edt_CategoriaEntrada);
      Completa(*j);
    } catch (const std::exception& e) {
      falha = e.what();
      break;
    }
    respostas.Clear();
    respostas.Expect(vcl::DialogKind::MessageBox, vcl::mrOk, "Dados Importados com sucesso.");
    state.ResumeTiming();
    try {
      j->B_GravaClick(j->B_Grava);
    } catch (const std::exception& e) {
      falha = e.what();
    }
    state.PauseTiming();
    if (falha.empty() && !respostas.Failures().empty()) falha = respostas.Failures().front();
    gravados = hostdb::Scalar(banco->db,
                              "SELECT COUNT(*) FROM ZELTA_MAT.ITEM_ENTRADA I"
                              "  JOIN ZELTA_MAT.NOTA_ENTRADA N"
                              "    ON N.SEQUENCIAL_NOTA_ENTRADA = I.SEQUENCIAL_NOTA_ENTRADA"
                              " WHERE N.CODIGO_EMPRESA = 1 AND N.CHAVE_ACESSO_NFE = :C"
                              "   AND I.VALOR_UNITARIO > 0",
                              {{"C", n.Chave()}})
                   .AsInteger();
    j.reset();
    state.ResumeTiming();
    if (!falha.empty()) break;
  }
  if (!falha.empty())
    state.SkipWithError(falha.c_str());
  else if (gravados == 0)
    state.SkipWithError("a nota não foi gravada com seus itens");
  state.counters["itens"] = static_cast<double>(gravados);
}
BENCHMARK(BM_GravaNFe200)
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
      q.ParamByName("M")->SetAsInteger(kMaterial + i % kCodigos);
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
