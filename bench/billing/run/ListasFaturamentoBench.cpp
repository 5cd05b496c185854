// The lists a billing clerk opens around one load or one day, on a company's history of one
// and of two years: per year 250 days of 20 loads of 4 orders, each billed with an authorised
// NF-e and its title, and half of the loads with an MDF-e (20,000 invoices a year, ten times the
// demo's). On today a large load of 200 billed orders and a ready one of 200 orders of 5 items
// wait.
//
// Goals, on the embedded engine: a list of one load or one day under 20 ms whatever the
// history (two years no slower than one); the month's MDF-e tab (600 loads) under 150 ms and
// at most 2.2 times its one-year figure on two years.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/BenchDatabase.h"
#include "billing/detail/U_Faturamento_Detalhe_Romaneio.h"
#include "billing/run/ConsultaNFe.h"
#include "billing/run/ConsultasFaturamento.h"
#include "billing/run/ListaMDFe.h"
#include "billing/run/U_Faturamento.h"
#include "billing/run/U_Nota_Faturada.h"
#include "edoc/manager/U_eDoc.h"
#include "frame/DataModuleLibrary.h"
#include "frame/routines/U_ZELTA.h"
#include "hostdb/Schema.h"
#include "hostdb/StandIns.h"
#include "platform/data/DBTables.h"
#include "platform/rtl/DateTime.h"
#include "platform/vcl/ScriptedResponder.h"
#include "platform/vcl/Vcl.h"

namespace {

constexpr int kDiasAno = 250;
constexpr int kCargasDia = 20;
constexpr int kPedidosCarga = 4;
constexpr int kPedidosGrande = 200;
constexpr int kItensPronta = 5;
const rtl::TDateTime kHoje = rtl::EncodeDateTime(2026, 3, 16, 9, 30, 0);

class Historico {
 public:
  explicit Historico(int anos) {
    benchdb::AbreHost(db, kHoje);
    db.StartTransaction();
    Cadastros();
    Cargas(kDiasAno * anos);
    db.Commit();
    benchdb::Manutencao(db);
    hostdb::Exec(db, "BEGIN ZELTA.PKG_ZELTA.SET_EMPRESA(1); END;");
  }

  data::TDatabase db;
  std::int64_t grande = 0, pronta = 0;

 private:
  void Sql(const char* sql) { hostdb::Exec(db, sql); }
  void Sql(const std::string& sql, hostdb::Binds binds) { hostdb::Exec(db, sql, binds); }

  void Cadastros() {
    Sql("INSERT INTO ZELTA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, CNPJ, UF, RAMO_ATIVIDADE)"
        " VALUES (1, 'Frigorífico de Teste Ltda', '87412356000110', 'RS', 'FRIG')");
    Sql("INSERT INTO ZELTA_VEN.PARAMETROS (CODIGO_EMPRESA, UTILIZA_NFE,"
        " IDENTIFICACAO_AMBIENTE_NFE, ATIVAR_CONTROLE_DT_FATURAMENTO) VALUES (1, 1, 1, 1)");
    Sql("INSERT INTO ZELTA.CONFIG_ZELTA (FORMA_FATURAMENTO) VALUES ('N')");
    Sql("INSERT INTO ZELTA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, NOME, USERNAME, CODIGO_EMPRESA,"
        " ALTERAR_NOTA_SAIDA) VALUES (1, 'Maria Silva', 'MSILVA', 1, 1)");
    Sql("INSERT INTO ZELTA_VEN.CATEGORIA_PEDIDO (SEQUENCIAL_CATEGORIA_PEDIDO, DESCRICAO, SERIE,"
        " ESPECIE, OPERACAO) VALUES (2, 'VENDA', '1', 'NF', 'V')");
    Sql("INSERT INTO ZELTA_FIN.ESPECIE_COBRANCA (ID_ESPECIE_COBRANCA, DESCRICAO, TIPO)"
        " VALUES (2, 'DUPLICATA EM CARTEIRA', 'CA')");
    Sql("INSERT INTO ZELTA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME)"
        " VALUES (9001, 9001, 'Rota Sul Transportes Ltda')");
    Sql("INSERT INTO ZELTA_VEN.TRANSPORTADORA (SEQUENCIAL_TRANSPORTADORA, RAZAO_SOCIAL,"
        " GERAR_CONHECIMENTO_TRANSPORTE, ID_ENTIDADE) VALUES (1, 'Rota Sul Transportes Ltda', 0,"
        " 9001)");
    Sql("INSERT INTO ZELTA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO,"
        " CODIGO_UNIDADE_MEDIDA) VALUES (1, '1001', 'PICANHA', 'KG')");
  }

  // The days of history, oldest first: 20 loads a day of 4 billed orders of one item, each with
  // its authorised invoice, and an MDF-e for every other load; then today's large billed load
  // of 200 orders and the ready one of 200 orders of 5 items. Written a table at a time.
  void Cargas(int dias) {
    const int historico = dias * kCargasDia;  // loads
    const int pedidosHistorico = historico * kPedidosCarga;
    grande = historico + 1;
    pronta = historico + 2;
    const int faturados = pedidosHistorico + kPedidosGrande;  // orders with an invoice
    const int pedidos = faturados + kPedidosGrande;
    benchdb::Numeros(db, std::max(pedidos, kClientes));
    Sql("INSERT INTO ZELTA_FIN.CLIENTE (CODIGO_CLIENTE, ID_ENTIDADE, RAZAO_SOCIAL, UF)"
        " SELECT I, I, 'Açougue ' || I || ' Ltda', 'RS' FROM BENCH_NUMERO WHERE I <= :C",
        {{"C", kClientes}});
    Sql("INSERT INTO ZELTA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME)"
        " SELECT I, I, 'Açougue ' || I || ' Ltda' FROM BENCH_NUMERO WHERE I <= :C",
        {{"C", kClientes}});
    // Load r of the history is of day (r - 1) / 20 counted from the oldest.
    const std::string diaCarga = "CAST(:HOJE AS DATE) - (:DIAS - 1 - FLOOR((R.I - 1) / :CD))";
    Sql("INSERT INTO ZELTA_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA, DATA, SITUACAO,"
        " PLACA_VEICULO, UF_PLACA, NUMERO_LACRE, CODIGO_MODALIDADE_FRETE,"
        " SEQUENCIAL_TRANSPORTADORA, ID_MDFE, OBSERVACOES)"
        " SELECT R.I, 1, CASE WHEN R.I > :H THEN CAST(:HOJE AS DATE) ELSE " +
            diaCarga +
            " END + 0.3, 'A', 'IXT4B21', 'RS', 'LC-' || R.I, 0, 1,"
            " CASE WHEN MOD(R.I, 2) = 0 AND R.I <= :G THEN R.I END, 'Carga do dia'"
            " FROM BENCH_NUMERO R WHERE R.I <= :P ORDER BY R.I",
        {{"HOJE", rtl::DateOf(kHoje)},
         {"DIAS", dias},
         {"CD", kCargasDia},
         {"H", historico},
         {"G", grande},
         {"P", pronta}});
    Sql("INSERT INTO ZELTA_FIS.MDFE (ID_MDFE, CODIGO_EMPRESA, SEQUENCIAL_ROMANEIO, SITUACAO,"
        " MODELO_CODIGO_DOCUMENTO, DATA_EMISSAO, NUMERO_MDFE, SERIE, FORMA_EMISSAO)"
        " SELECT R.ID_MDFE, 1, R.SEQUENCIAL_ROMANEIO, 'A', '58', R.DATA, R.ID_MDFE, '1', 1"
        " FROM ZELTA_VEN.ROMANEIO R WHERE R.ID_MDFE IS NOT NULL ORDER BY R.SEQUENCIAL_ROMANEIO",
        {});
    // Order p: of history load (p - 1) / 4 + 1, then of the large load, then of the ready one;
    // dated the day before its load.
    const std::string carga =
        "CASE WHEN P.I <= :PH THEN FLOOR((P.I - 1) / :PC) + 1"
        " WHEN P.I <= :F THEN :G ELSE :R END";
    Sql("INSERT INTO ZELTA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, NUMERO_PEDIDO,"
        " DATA_EMISSAO, CODIGO_CLIENTE, SITUACAO, SEQUENCIAL_ROMANEIO,"
        " SEQUENCIAL_CATEGORIA_PEDIDO, ID_ESPECIE_COBRANCA, ORDEM_CARREGAMENTO)"
        " SELECT X.P, 1, X.P, TRUNC(R.DATA) - 1, 1 + MOD(X.P, :C),"
        " CASE WHEN X.P <= :F THEN 'F' ELSE 'A' END, X.R, 2, 2, X.P"
        " FROM (SELECT P.I P, " +
            carga +
            " R FROM BENCH_NUMERO P WHERE P.I <= :N) X"
            " JOIN ZELTA_VEN.ROMANEIO R ON R.SEQUENCIAL_ROMANEIO = X.R ORDER BY X.P",
        {{"PH", pedidosHistorico},
         {"PC", kPedidosCarga},
         {"F", faturados},
         {"G", grande},
         {"R", pronta},
         {"C", kClientes},
         {"N", pedidos}});
    // One item for each billed order (its key the order's), five for each of the ready load's.
    Sql("INSERT INTO ZELTA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO,"
        " SEQUENCIAL_PRODUTO, QUANTIDADE, QUANTIDADE_FATURAR, QUANTIDADE_PESO,"
        " QUANTIDADE_PESO_BRUTO, VALOR_UNITARIO, MODO_EMBARQUE, EXPEDIDO)"
        " SELECT CASE WHEN P.SEQUENCIAL_PEDIDO <= :F THEN P.SEQUENCIAL_PEDIDO"
        " ELSE :F + (P.SEQUENCIAL_PEDIDO - :F - 1) * :K + J.I END, P.SEQUENCIAL_PEDIDO, 1, 12.5,"
        " 12.5, 12.5, 12.75, 31.9, 'B', 1"
        " FROM ZELTA_VEN.PEDIDO P JOIN BENCH_NUMERO J"
        " ON J.I <= CASE WHEN P.SEQUENCIAL_PEDIDO <= :F THEN 1 ELSE :K END ORDER BY 1",
        {{"F", faturados}, {"K", kItensPronta}});
    Sql("INSERT INTO ZELTA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA, NOTA_SAIDA,"
        " ESPECIE, SERIE, SITUACAO, SEQUENCIAL_PEDIDO, SEQUENCIAL_ROMANEIO, CODIGO_CLIENTE,"
        " SEQUENCIAL_CATEGORIA_PEDIDO, DATA_SAIDA, DATA_EMISSAO, VALOR_TOTAL, TOTAL_PRODUTOS,"
        " PESO_LIQUIDO, PESO_BRUTO, ID_NOTA_FISCAL, ORIGEM)"
        " SELECT P.SEQUENCIAL_PEDIDO, 1, P.SEQUENCIAL_PEDIDO, 'NF', '1', 'I', P.SEQUENCIAL_PEDIDO,"
        " P.SEQUENCIAL_ROMANEIO, P.CODIGO_CLIENTE, 2, TRUNC(R.DATA), TRUNC(R.DATA), 398.75,"
        " 398.75, 12.5, 12.75, P.SEQUENCIAL_PEDIDO, 'A'"
        " FROM ZELTA_VEN.PEDIDO P JOIN ZELTA_VEN.ROMANEIO R"
        " ON R.SEQUENCIAL_ROMANEIO = P.SEQUENCIAL_ROMANEIO"
        " WHERE P.SEQUENCIAL_PEDIDO <= :F ORDER BY 1",
        {{"F", faturados}});
    // Each invoice's title, its link naming the order and the invoice; those due before today
    // are paid.
    Sql("INSERT INTO ZELTA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPRESA,"
        " CODIGO_EMPRESA_LOCAL, NUMERO_TITULO, CODIGO_CLIENTE, ID_ESPECIE_COBRANCA, DATA_EMISSAO,"
        " DATA_VENCIMENTO, VALOR, VALOR_RECEBIDO, DATA_BAIXA)"
        " SELECT N.SEQUENCIAL_NOTA_SAIDA, 1, 1, N.NOTA_SAIDA || '-1', N.CODIGO_CLIENTE, 2,"
        " N.DATA_EMISSAO, N.DATA_EMISSAO + 28, N.VALOR_TOTAL,"
        " CASE WHEN N.DATA_EMISSAO + 28 < :HOJE THEN N.VALOR_TOTAL END,"
        " CASE WHEN N.DATA_EMISSAO + 28 < :HOJE THEN N.DATA_EMISSAO + 28 END"
        " FROM ZELTA_MAT.NOTA_SAIDA N ORDER BY 1",
        {{"HOJE", rtl::DateOf(kHoje)}});
    Sql("INSERT INTO ZELTA_FIN.RELACIONAMENTO_TITULO_RECEBER (ID_RELACIONAMENTO_TITULO_RECEB,"
        " SEQUENCIAL_TITULO_RECEBER, SEQUENCIAL_PEDIDO, SEQUENCIAL_NOTA_SAIDA)"
        " SELECT N.SEQUENCIAL_NOTA_SAIDA, N.SEQUENCIAL_NOTA_SAIDA, N.SEQUENCIAL_PEDIDO,"
        " N.SEQUENCIAL_NOTA_SAIDA FROM ZELTA_MAT.NOTA_SAIDA N ORDER BY 1",
        {});
    Sql("INSERT INTO ZELTA_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, CODIGO_EMPRESA, SITUACAO,"
        " FORMA_EMISSAO, TIPO_DOCUMENTO, SEQUENCIAL_NOTA, SEQUENCIAL_PEDIDO, ESPECIE, SERIE,"
        " NUMERO_DOCUMENTO, CHAVE_ACESSO, DATA_EMISSAO, VALOR_TOTAL, PESO_BRUTO,"
        " ID_ENTIDADE_DESTINATARIO)"
        " SELECT N.SEQUENCIAL_NOTA_SAIDA, 1, 'A', 1, 1, N.SEQUENCIAL_NOTA_SAIDA,"
        " N.SEQUENCIAL_PEDIDO, 'NF', '1', N.SEQUENCIAL_NOTA_SAIDA,"
        " '4326038741235600011055001' || (100000000 + N.SEQUENCIAL_NOTA_SAIDA) || '1777777777',"
        " N.DATA_EMISSAO, 398.75, 12.75, N.CODIGO_CLIENTE FROM ZELTA_MAT.NOTA_SAIDA N ORDER BY 1",
        {});
    Sql("INSERT INTO ZELTA_VEN.ITEM_SAIDA_PRODUTO (ID_ITEM_SAIDA_PRODUTO, SEQUENCIAL_NOTA_SAIDA,"
        " SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PRODUTO, QUANTIDADE, PESO_LIQUIDO, VALOR_UNITARIO)"
        " SELECT N.SEQUENCIAL_NOTA_SAIDA, N.SEQUENCIAL_NOTA_SAIDA, N.SEQUENCIAL_PEDIDO, 1, 12.5,"
        " 12.5, 31.9 FROM ZELTA_MAT.NOTA_SAIDA N ORDER BY 1",
        {});
  }

  static constexpr int kClientes = 500;
};

// One history of each size, dropped by main; the session's database follows the benchmark.
benchdb::PorTamanho<Historico> bases;

Historico& Dados(int anos) {
  Historico& h = bases.De(anos);
  SetDatabase1(&h.db);
  return h;
}

// A grid on the query, as the windows show their lists.
struct Grade {
  explicit Grade(data::TQuery& q, std::initializer_list<const char*> colunas) : fonte(&q) {
    dono = new vcl::TForm(nullptr);
    grade = new vcl::TcxGrid(dono);
    grade->SetParent(dono);
    visao = new vcl::TcxGridDBTableView(dono);
    visao->SetDataSource(&fonte);
    for (const char* c : colunas) visao->CreateColumn()->FieldName = c;
    grade->SetActiveView(visao);
  }
  ~Grade() { dono->Free(); }
  int Linhas() const { return grade->ShownRowCount(); }
  data::TDataSource fonte;
  vcl::TForm* dono;
  vcl::TcxGrid* grade;
  vcl::TcxGridDBTableView* visao;
};

// The billed-invoice list of the large load (200 invoices): the window's show, which opens the
// list and everything its footer and buttons read. range(0): years of history.
void BM_NotasFaturadas(benchmark::State& state) {
  Historico& h = Dados(static_cast<int>(state.range(0)));
  auto* lista = vcl::Create<TF_Nota_Faturada_Lista>(nullptr);
  lista->FonteCarga = [&h] {
    TCargaNotas c;
    c.sequencial_romaneio = rtl::Variant(static_cast<long long>(h.grande));
    c.codigo_empresa = 1;
    c.empresa_escolhida = 1;
    return c;
  };
  lista->Show();
  auto abre = [lista] {
    lista->FormShow(lista);
    return lista->Q_Nota_Fiscal->RecordCount();
  };
  benchdb::Aquece(abre);
  int linhas = 0;
  for (auto _ : state) {
    linhas = abre();
    benchmark::DoNotOptimize(linhas);
  }
  state.counters["invoices"] = linhas;
  lista->Free();
}
BENCHMARK(BM_NotasFaturadas)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// What printing the large load's invoices checks first, invoice by invoice (200): the order's
// value against the sum of its titles. range(0): years of history.
void BM_ConfereTitulosParaImprimir(benchmark::State& state) {
  Historico& h = Dados(static_cast<int>(state.range(0)));
  data::TQuery q(&h.db);
  q.SetSQLText(
      "SELECT SEQUENCIAL_PEDIDO FROM ZELTA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_ROMANEIO = :R"
      " ORDER BY SEQUENCIAL_NOTA_SAIDA");
  q.ParamByName("R")->SetAsInteger(h.grande);
  q.Open();
  std::vector<rtl::Variant> pedidos;
  for (; !q.Eof(); q.Next()) pedidos.push_back(q.Fields()[0]->Value());
  int conferem = 0;
  for (auto _ : state) {
    conferem = 0;
    for (const rtl::Variant& p : pedidos) {
      const TValoresPedido v = ValoresPedido(h.db, p);
      if (std::llround(v.pedido * 100) == std::llround(v.titulos * 100)) ++conferem;
    }
  }
  // Every order's titles add up to its invoice.
  if (conferem != static_cast<int>(pedidos.size())) state.SkipWithError("valores divergentes");
  state.counters["invoices"] = static_cast<double>(pedidos.size());
}
BENCHMARK(BM_ConfereTitulosParaImprimir)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// The MDF-e tab with every situation ticked, for range(0) days back to today (the day: 22
// loads, 12 of them with an MDF-e; the month: 600); range(1): years of history.
void BM_ListaMDFe(benchmark::State& state) {
  Dados(static_cast<int>(state.range(1)));
  data::TQuery q(&Database1());
  PreparaListaMDFe(q);
  Grade g(q, {"SELECAO", "SEQUENCIAL_ROMANEIO", "DATA_ROMANEIO", "NOME_TRANSPORTADORA",
              "SITUACAO_DESCRICAO", "NUMERO_MDFE", "DATA_EMISSAO"});
  TFiltroMDFe f;
  f.Inicio = kHoje - static_cast<double>(state.range(0));
  f.Fim = kHoje;
  f.Empresa = 1;
  f.SemMDFe = f.Abertos = f.Emitidos = f.Denegados = f.Cancelados = f.Encerrados = true;
  auto abre = [&] {
    AbreListaMDFe(q, f);
    return g.Linhas();
  };
  benchdb::Aquece(abre);
  int linhas = 0;
  for (auto _ : state) {
    linhas = abre();
    benchmark::DoNotOptimize(linhas);
  }
  state.counters["loads"] = linhas;
}
BENCHMARK(BM_ListaMDFe)->ArgsProduct({{0, 29}, {1, 2}})->Unit(benchmark::kMillisecond);

// The billing window's NF-e dashboard of today: the counts by situation and emission form.
void BM_PainelNotas(benchmark::State& state) {
  Dados(static_cast<int>(state.range(0)));
  data::TQuery q(&Database1());
  PreparaPainelNotas(q);
  std::int64_t faturadas = 0;
  for (auto _ : state) {
    q.Close();
    q.ParamByName("DATA_FATURAMENTO")->SetAsDateTime(rtl::DateOf(kHoje));
    q.ParamByName("CODIGO_EMPRESA")->SetAsInteger(1);
    q.Open();
    faturadas = q.FieldByName("QTD_FATURADA")->AsInteger();
    benchmark::DoNotOptimize(faturadas);
  }
  state.counters["invoices"] = static_cast<double>(faturadas);
}
BENCHMARK(BM_PainelNotas)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// The e-document manager's list of the loads the billing window hands it (key 14): the large
// load's 200 invoices, as "Gerenciar" of one load opens it, with the grid's rows.
void BM_GerenciadorEdoc(benchmark::State& state) {
  Historico& h = Dados(static_cast<int>(state.range(0)));
  auto* janela = vcl::Create<TF_eDoc>(nullptr);
  int linhas = 0;
  for (auto _ : state) {
    LimpaClausulaIn(14);
    InsereClausulaIn(14, rtl::Variant(static_cast<long long>(h.grande)));
    janela->Q_Romaneio->Close();
    janela->Q_Romaneio->Open();
    linhas = janela->cxGrid2->ShownRowCount();
    benchmark::DoNotOptimize(linhas);
  }
  LimpaClausulaIn(14);
  state.counters["invoices"] = linhas;
  janela->Free();
}
BENCHMARK(BM_GerenciadorEdoc)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// "F&echamento" of the ready load of 200 orders of 5 items: the load billing detail created
// on the billing window's row, shown and left with "Sair".
void BM_DetalheRomaneio(benchmark::State& state) {
  Historico& h = Dados(static_cast<int>(state.range(0)));
  CriaFaturamento(nullptr);
  TF_Faturamento* fat = F_Faturamento;
  fat->Show();
  for (vcl::TCheckBox* c : {fat->cbPendentes, fat->cbAptosFaturar, fat->cbFaturados,
                            fat->cbAutorizados})
    c->SetChecked(true);
  fat->ComboPeriodo->SetItemIndex(pHoje);
  fat->AtualizaFaturamento();
  if (!fat->Q_Romaneio->Locate("SEQUENCIAL_ROMANEIO",
                               rtl::Variant(static_cast<long long>(h.pronta)))) {
    state.SkipWithError("the ready load is not in the billing list");
    fat->Free();
    return;
  }
  vcl::ScriptedResponder respostas;
  int itens = 0;
  // The detail shown and left; freed by the caller, outside the time.
  auto mostra = [&] {
    auto* detalhe = vcl::Create<TF_Faturamento_Detalhe_Romaneio>(nullptr);
    respostas.Modal("F_Faturamento_Detalhe_Romaneio", [&](vcl::TForm& f) {
      itens = detalhe->Q_Item_Pedido->Active() ? detalhe->Q_Item_Pedido->RecordCount() : 0;
      f.SetModalResult(vcl::mrCancel);
    });
    detalhe->AlteraRegistro(*fat->Q_Romaneio);
    return detalhe;
  };
  benchdb::Aquece([&] {
    mostra()->Free();
    return itens;
  });
  for (auto _ : state) {
    auto* detalhe = mostra();
    state.PauseTiming();
    detalhe->Free();
    state.ResumeTiming();
  }
  state.counters["items"] = itens;
  fat->Free();
}
BENCHMARK(BM_DetalheRomaneio)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return benchdb::Executa(argc, argv, [] {
    SetDatabase1(nullptr);
    bases.Fecha();
  });
}
