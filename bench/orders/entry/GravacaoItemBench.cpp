// Saving one item of an order of 300 items from the order window, as the item window's save
// does it once the clerk has changed the item's unit price: the item posted through every
// check before it is written (product line, price-table row of the pipelined price, prices,
// credit limits, grouping, billed order) and what follows its post in the order window, its
// cached change applied and committed. The second run leaves the item list's grid out: the
// grid fits its columns to the 300 rows on every change of the item, which the first pays.
// Goal: under 50 ms.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/BenchDatabase.h"
#include "frame/DataModuleLibrary.h"
#include "frame/Modulo.h"
#include "frame/routines/Rotinas.h"
#include "hostdb/Schema.h"
#include "hostdb/StandIns.h"
#include "orders/entry/PesquisaPedido.h"
#include "orders/entry/U_DigitacaoPedido.h"
#include "orders/entry/U_DigitacaoPedidoDetalhe.h"
#include "orders/items/U_DigitacaoPedidoDetalheProduto.h"
#include "platform/vcl/ScriptedResponder.h"
#include "platform/vcl/Simulate.h"
#include "platform/vcl/Vcl.h"

namespace {

const rtl::TDateTime kHoje = rtl::EncodeDate(2026, 3, 16);
constexpr int kPedido = 1201;

class Base {
 public:
  explicit Base(int itens) {
    benchdb::AbreHost(db, kHoje + 0.4);
    db.StartTransaction();
    Cadastros();
    benchdb::Numeros(db, itens);
    hostdb::Exec(db,
                 "INSERT INTO ZELTA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, NUMERO_PEDIDO,"
                 " DATA_EMISSAO, CODIGO_CLIENTE, SITUACAO, FECHADO, SEQUENCIAL_CATEGORIA_PEDIDO,"
                 " CODIGO_REPRESENTANTE, SEQUENCIAL_CONDICAO_PAGAMENTO, ID_ESPECIE_COBRANCA,"
                 " SEQUENCIAL_REGIAO_VENDA, USUARIO_DIGITACAO, CODIGO_MODALIDADE_FRETE,"
                 " COBRAR_FRETE_VENDA, DATA_CRIACAO, SEQUENCIAL_TABELA_PRECO, VALOR_TOTAL)"
                 " VALUES (:K, 1, :K, :D, 100, 'A', 0, 1, 1, 1, 1, 1, 'MSILVA', 0, 0, :D, 1, :T)",
                 {{"K", kPedido}, {"D", kHoje}, {"T", 125.0 * itens}});
    hostdb::Exec(db,
                 "INSERT INTO ZELTA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO,"
                 " SEQUENCIAL_PRODUTO, QUANTIDADE, VALOR_UNITARIO, VALOR_TOTAL, EXPEDIDO,"
                 " QUANTIDADE_PESO, QUANTIDADE_EXPEDIDO, TIPO_UNIDADE_MEDIDA, MODO_EMBARQUE,"
                 " QUANTIDADE_ORIGINAL) SELECT I, :K, 1, 10, 12.5, 125, 0, 0, 0, 'P', 'B', 10"
                 " FROM BENCH_NUMERO",
                 {{"K", kPedido}});
    db.Commit();
    benchdb::Manutencao(db);
    hostdb::Exec(db, "BEGIN ZELTA.PKG_ZELTA.SET_EMPRESA(:EMPRESA); END;", {{"EMPRESA", 1}});
  }
  data::TDatabase db;

 private:
  void Sql(const char* sql) { db.Execute(sql); }
  void Cadastros() {
    Sql("INSERT INTO ZELTA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (1,"
        " 'FRIGORÍFICO SERRA AZUL LTDA')");
    Sql("INSERT INTO ZELTA_VEN.PARAMETROS (CODIGO_EMPRESA, FRETE_PADRAO, TIPO_NOME_CLIENTE,"
        " DIAS_MAXIMO_ENTREGA) VALUES (1, 0, 'F', 30)");
    Sql("INSERT INTO ZELTA.CONFIG_ZELTA (ATIVA_LOG_AUDITORIA, UTILIZA_TABELA_PRECO,"
        " UTILIZA_PEDIDO_PLATAFORMA, LIMITE_ITENS_PEDIDO) VALUES (0, 1, '1', 500)");
    Sql("INSERT INTO ZELTA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, ATIVA) VALUES (90,"
        " 900, 'MARIA SILVA', 1)");
    Sql("INSERT INTO ZELTA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, ID_ENTIDADE, NOME, USERNAME,"
        " VISUALIZAR_PEDIDOS, ALTERAR_PEDIDOS, ALTERA_PEDIDO_APROVADO, CANCELAR_PEDIDO)"
        " VALUES (1, 90, 'MARIA SILVA', 'MSILVA', 1, 1, 1, 1)");
    Sql("INSERT INTO ZELTA_VEN.CATEGORIA_PEDIDO (SEQUENCIAL_CATEGORIA_PEDIDO, DESCRICAO, ATIVA,"
        " CONSULTA_SIT_CLIENTE_SEFAZ, BLOQUEIO_POR_LIMITE) VALUES (1, 'VENDA', 1, 0, 1)");
    Sql("INSERT INTO ZELTA_FIN.REGIAO_VENDA (SEQUENCIAL_REGIAO_VENDA, DESCRICAO,"
        " SEQUENCIAL_SETOR_VENDA) VALUES (1, 'LITORAL', 3)");
    Sql("INSERT INTO ZELTA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, ATIVA) VALUES (10,"
        " 100, 'MERCADO BOA VISTA', 1)");
    Sql("INSERT INTO ZELTA_FIN.CLIENTE (CODIGO_CLIENTE, ID_ENTIDADE, RAZAO_SOCIAL, NOME_FANTAZIA,"
        " CGC, UF, SEQUENCIAL_SITUACAO_CLIENTE, SEQUENCIAL_REGIAO_VENDA, LIMITE_CREDITO,"
        " BLOQUEIO_LIMITE, LIMITE_PEDIDO, TIPO_LIMITE_PEDIDO) VALUES (100, 10,"
        " 'MERCADO BOA VISTA', 'MERCADO BOA VISTA', '12345678000100', 'SC', 1, 1, 1000000, 1,"
        " 0, 'P')");
    Sql("INSERT INTO ZELTA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, ATIVA) VALUES (20,"
        " 200, 'JOÃO REPRESENTAÇÕES', 1)");
    Sql("INSERT INTO ZELTA_FIN.REPRESENTANTE (CODIGO_REPRESENTANTE, NOME, NOME_FANTASIA,"
        " ID_ENTIDADE) VALUES (1, 'JOÃO REPRESENTAÇÕES', 'JOÃO', 20)");
    Sql("INSERT INTO ZELTA_FIN.CLIENTE_REPRESENTANTE (CODIGO_CLIENTE, CODIGO_REPRESENTANTE)"
        " VALUES (100, 1)");
    Sql("INSERT INTO ZELTA_VEN.CONDICAO_PAGAMENTO (SEQUENCIAL_CONDICAO_PAGAMENTO,"
        " CODIGO_CONDICAO_PAGAMENTO, DESCRICAO) VALUES (1, 28, '28 DIAS')");
    Sql("INSERT INTO ZELTA_FIN.ESPECIE_COBRANCA (ID_ESPECIE_COBRANCA, DESCRICAO, TIPO) VALUES (1,"
        " 'BOLETO', 'BL')");
    Sql("INSERT INTO ZELTA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO,"
        " PESO_LIQUIDO, SEQUENCIAL_LINHA) VALUES (1, '1001', 'PICANHA RESFRIADA', 1, 7)");
    Sql("INSERT INTO ZELTA_VEN.LINHA_REPRESENTANTE (SEQUENCIAL_LINHA, CODIGO_REPRESENTANTE)"
        " VALUES (7, 1)");
    Sql("INSERT INTO ZELTA_VEN.TABELA_PRECO (SEQUENCIAL_TABELA_PRECO, DESCRICAO, CODIGO_INDICE,"
        " NUMERO_TABELA, TIPO_PRECO) VALUES (1, 'TABELA SUL', 1, 10, 'UN')");
    Sql("INSERT INTO ZELTA_VEN.TABELA_PRECO_REPRESENTANTE (SEQUENCIAL_TABELA_PRECO,"
        " CODIGO_REPRESENTANTE) VALUES (1, 1)");
    Sql("INSERT INTO ZELTA_VEN.ITEM_PRECO (ID_ITEM_PRECO, SEQUENCIAL_TABELA_PRECO,"
        " SEQUENCIAL_PRODUTO, PRECO, PRECO_MINIMO, PRECO_MAXIMO) VALUES (1, 1, 1, 12, 12, 20)");
  }
};

benchdb::PorTamanho<Base> bases;

void BM_GravaItem(benchmark::State& state) {
  const int itens = static_cast<int>(state.range(0));
  Base& b = bases.De(itens);
  IniciaModulo();
  SincronizaModulo(b.db.Handle());
  auto* lista = vcl::Create<TF_DigitacaoPedido>(nullptr);
  lista->Show();
  lista->ComboCampo->UserSelect(pedidos::cpNumeroPedido);
  lista->Word_Search->SetText(std::to_string(kPedido));
  vcl::UserClick(lista->B_Localiza);
  if (lista->MainTable->IsEmpty()) {
    state.SkipWithError("the order is not listed");
    lista->Free();
    FinalizaModulo();
    return;
  }
  int gravados = 0;
  std::string erro;
  vcl::ScriptedResponder respostas;
  respostas.Modal("F_DigitacaoPedidoDetalhe", [&](vcl::TForm& form) {
    auto& d = dynamic_cast<TF_DigitacaoPedidoDetalhe&>(form);
    data::TQuery* q = d.Q_Item_Pedido;
    // range(1) 0: the item list's grid left out, to tell the checks' cost from its redraw.
    if (state.range(1) == 0) d.viewItens->SetDataSource(nullptr);
    // The item window open on the item, as the order window's change button leaves it.
    auto* janela = new TF_DigitacaoPedidoDetalheProduto(&d);
    F_DigitacaoPedidoDetalheProduto = janela;
    double preco = 12.5;
    respostas.OnFailure = [&](const std::string& m) { erro = m; };
    for (auto _ : state) {
      if (!erro.empty()) {
        state.SkipWithError(erro.c_str());
        break;
      }
      if (!q->Locate("SEQUENCIAL_ITEM_PEDIDO", itens / 2)) {
        state.SkipWithError("item not found");
        break;
      }
      // The clerk's typing is not the save.
      state.PauseTiming();
      preco = preco == 12.5 ? 12.75 : 12.5;
      q->Edit();
      q->FieldByName("VALOR_UNITARIO")->SetAsFloat(preco);
      q->FieldByName("VALOR_TOTAL")->SetAsFloat(Arredonda(2, 10 * preco));
      state.ResumeTiming();
      b.db.StartTransaction();
      try {
        q->Post();
      } catch (const std::exception& e) {
        erro = std::string("item not saved: ") + e.what();
        b.db.Rollback();
        continue;
      }
      if (q->UpdatesPending()) {
        q->ApplyUpdates();
        q->CommitUpdates();
      }
      b.db.Commit();
      ++gravados;
    }
    delete janela;
    F_DigitacaoPedidoDetalheProduto = nullptr;
    d.Cancela();
    d.SetModalResult(vcl::mrCancel);
  });
  vcl::UserClick(lista->B_Altera);
  if (gravados == 0 && !state.error_occurred()) {
    std::string visto;
    for (const std::string& t : respostas.Texts()) visto += " [" + t + "]";
    state.SkipWithError(("the order window did not save:" + visto + " " + erro).c_str());
  }
  state.counters["gravados"] = gravados;
  lista->Free();
  FinalizaModulo();
}
BENCHMARK(BM_GravaItem)->Args({300, 1})->Args({300, 0})->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return benchdb::Executa(argc, argv, [] {
    SetDatabase1(nullptr);
    bases.Fecha();
  });
}
