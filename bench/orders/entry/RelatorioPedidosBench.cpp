// The graphic sales-order report ("Venda", continuous) of the orders a clerk selected in the
// order list, printed to a PDF file from the report dialog: the orders and their items read,
// the pages laid out and drawn, the orders marked printed. 200 orders of 12 items, and 400 to
// see the cost follow the orders; 200 again beside 50,000 earlier orders of the company, which
// the report has no reason to read (BM_RelatorioPedidosPdfComHistorico).
// Goal: under 3 s for 200 orders.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>

#include "bench/BenchDatabase.h"
#include "frame/DataModuleLibrary.h"
#include "frame/Modulo.h"
#include "frame/routines/U_ZELTA.h"
#include "frame/routines/U_ZELTA_Controles.h"
#include "hostdb/StandIns.h"
#include "orders/entry/U_DigitacaoPedidoParametroRelatorio.h"
#include "platform/print/ReportRender.h"
#include "platform/vcl/ScriptedResponder.h"
#include "platform/vcl/Simulate.h"
#include "platform/vcl/Vcl.h"

namespace {

const rtl::TDateTime kHoje = rtl::EncodeDate(2026, 3, 16);
constexpr int kItens = 12;
constexpr int kHistorico = 100000;

class Base {
 public:
  // chave: the orders selected, plus kHistorico times the number of earlier orders in 50,000s.
  explicit Base(int chave) {
    const int pedidos = chave % kHistorico;
    const int historico = chave / kHistorico * 50000;
    benchdb::AbreHost(db, kHoje + 0.4);
    db.StartTransaction();
    Cadastros();
    benchdb::Numeros(db, std::max(pedidos * kItens, historico));
    hostdb::Exec(db,
                 "INSERT INTO ZELTA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, NUMERO_PEDIDO,"
                 " DATA_EMISSAO, CODIGO_CLIENTE, SITUACAO, FECHADO, SEQUENCIAL_CATEGORIA_PEDIDO)"
                 " SELECT 100000 + I, 1, 100000 + I, :D - MOD(I, 300), 100, 'F', 1, 1"
                 " FROM BENCH_NUMERO WHERE I <= :N",
                 {{"D", kHoje - 1}, {"N", historico}});
    hostdb::Exec(db,
                 "INSERT INTO ZELTA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, NUMERO_PEDIDO,"
                 " DATA_EMISSAO, CODIGO_CLIENTE, SITUACAO, FECHADO, SEQUENCIAL_CATEGORIA_PEDIDO,"
                 " CODIGO_REPRESENTANTE, SEQUENCIAL_CONDICAO_PAGAMENTO, ID_ESPECIE_COBRANCA,"
                 " SEQUENCIAL_TABELA_PRECO, USUARIO_DIGITACAO, OBSERVACAO_PEDIDO)"
                 " SELECT 1000 + I, 1, 1000 + I, :D, 100, 'A', 1, 1, 1, 1, 1, 1, 'MSILVA',"
                 " 'ENTREGAR PELA MANHÃ' FROM BENCH_NUMERO WHERE I <= :N",
                 {{"D", kHoje}, {"N", pedidos}});
    hostdb::Exec(db,
                 "INSERT INTO ZELTA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO,"
                 " SEQUENCIAL_PRODUTO, QUANTIDADE, VALOR_UNITARIO, VALOR_TOTAL,"
                 " TIPO_UNIDADE_MEDIDA) SELECT I, 1001 + TRUNC((I - 1) / :K), 1, 10, 12.5, 125,"
                 " 'P' FROM BENCH_NUMERO WHERE I <= :N",
                 {{"K", kItens}, {"N", pedidos * kItens}});
    for (int p = 1; p <= pedidos; ++p)
      hostdb::Exec(db, "INSERT INTO ZELTA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (2, :P)",
                   {{"P", 1000 + p}});
    db.Commit();
    benchdb::Manutencao(db);
    hostdb::Exec(db, "BEGIN ZELTA.PKG_ZELTA.SET_EMPRESA(:EMPRESA); END;", {{"EMPRESA", 1}});
  }
  data::TDatabase db;

 private:
  void Sql(const char* sql) { db.Execute(sql); }
  void Cadastros() {
    Sql("INSERT INTO ZELTA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, CNPJ) VALUES (1,"
        " 'FRIGORÍFICO SERRA AZUL LTDA', '11222333000181')");
    Sql("INSERT INTO ZELTA_VEN.PARAMETROS (CODIGO_EMPRESA, FRETE_PADRAO, TIPO_NOME_CLIENTE,"
        " DIAS_MAXIMO_ENTREGA) VALUES (1, 0, 'F', 30)");
    Sql("INSERT INTO ZELTA.CONFIG_ZELTA (ATIVA_LOG_AUDITORIA) VALUES (0)");
    Sql("INSERT INTO ZELTA_VEN.CATEGORIA_PEDIDO (SEQUENCIAL_CATEGORIA_PEDIDO, DESCRICAO, ATIVA)"
        " VALUES (1, 'VENDA', 1)");
    Sql("INSERT INTO ZELTA_FIN.CLIENTE (CODIGO_CLIENTE, RAZAO_SOCIAL, NOME_FANTAZIA, CGC, UF,"
        " ENDERECO, NUMERO, BAIRRO, CIDADE, CEP) VALUES (100, 'MERCADO BOA VISTA LTDA',"
        " 'MERCADO BOA VISTA', '12345678000100', 'SC', 'RUA DAS GAIVOTAS', '120', 'CENTRO',"
        " 'FLORIANÓPOLIS', '88000000')");
    Sql("INSERT INTO ZELTA_FIN.REPRESENTANTE (CODIGO_REPRESENTANTE, NOME, NOME_FANTASIA) VALUES"
        " (1, 'JOÃO REPRESENTAÇÕES', 'JOÃO')");
    Sql("INSERT INTO ZELTA_VEN.CONDICAO_PAGAMENTO (SEQUENCIAL_CONDICAO_PAGAMENTO,"
        " CODIGO_CONDICAO_PAGAMENTO, DESCRICAO) VALUES (1, 28, '28 DIAS')");
    Sql("INSERT INTO ZELTA_FIN.ESPECIE_COBRANCA (ID_ESPECIE_COBRANCA, DESCRICAO, TIPO) VALUES (1,"
        " 'BOLETO', 'BL')");
    Sql("INSERT INTO ZELTA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO,"
        " PESO_LIQUIDO) VALUES (1, '1001', 'PICANHA RESFRIADA', 1)");
    Sql("INSERT INTO ZELTA_VEN.TABELA_PRECO (SEQUENCIAL_TABELA_PRECO, DESCRICAO, CODIGO_INDICE,"
        " NUMERO_TABELA, TIPO_PRECO) VALUES (1, 'TABELA SUL', 1, 10, 'UN')");
  }
};

benchdb::PorTamanho<Base> bases;

void RelatorioPedidosPdf(benchmark::State& state, int chave) {
  Base& b = bases.De(chave);
  IniciaModulo();
  SincronizaModulo(b.db.Handle());
  const std::string pdf =
      (std::filesystem::temp_directory_path() / "bench_relatorio_pedidos.pdf").string();
  int paginas = 0;
  auto anterior =
      print::SetReportPrinter([&](const print::TReportDocument& doc, const std::string&, int) {
        paginas = static_cast<int>(doc.Pages.size());
        print::SalvaPdf(doc, pdf);
      });
  vcl::ScriptedResponder respostas;
  std::string erro;
  respostas.OnFailure = [&](const std::string& m) { erro = m; };
  auto* janela = vcl::Create<TF_DigitacaoPedidoParametroRelatorio>(nullptr);
  SubstituiTextoSQL(
      *janela->Q_Pedidos, "/*FILTRO*/",
      " AND PEDIDO.SEQUENCIAL_PEDIDO IN (SELECT NUMERO FROM ZELTA.CLAUSULA_IN WHERE CHAVE = 2) ");
  janela->Show();
  for (auto _ : state) {
    vcl::UserClick(janela->B_Imprime);
    if (!erro.empty()) {
      state.SkipWithError(erro.c_str());
      break;
    }
  }
  if (paginas == 0 && !state.error_occurred()) state.SkipWithError("nothing was printed");
  state.counters["paginas"] = paginas;
  janela->Free();
  print::SetReportPrinter(anterior);
  std::remove(pdf.c_str());
  FinalizaModulo();
}
void BM_RelatorioPedidosPdf(benchmark::State& state) {
  RelatorioPedidosPdf(state, static_cast<int>(state.range(0)));
}
BENCHMARK(BM_RelatorioPedidosPdf)->Arg(200)->Arg(400)->Unit(benchmark::kMillisecond);

void BM_RelatorioPedidosPdfComHistorico(benchmark::State& state) {
  RelatorioPedidosPdf(state, kHistorico + static_cast<int>(state.range(0)));
}
BENCHMARK(BM_RelatorioPedidosPdfComHistorico)->Arg(200)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return benchdb::Executa(argc, argv, [] {
    SetDatabase1(nullptr);
    bases.Fecha();
  });
}
