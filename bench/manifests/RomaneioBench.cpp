// The manifest list and the four planning queries on a company's history: per year 10,000
// manifests holding 200,000 orders (invoices for most of them, a delivery control for some), and
// 5,000 closed orders waiting in ten delivery sectors, one of them large, for the day's 40
// manifests. Each list runs on one and on two years of history: what it shows stays the same, so
// its time should too.
#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <string>

#include "hostdb/Schema.h"
#include "hostdb/Sql.h"
#include "hostdb/StandIns.h"
#include "manifests/ConsultasRomaneio.h"
#include "manifests/Romaneio.h"
#include "platform/data/DBTables.h"

namespace {

constexpr int kRomaneiosAno = 10000;
constexpr int kPedidosPorRomaneio = 20;  // 200,000 orders on manifests
constexpr int kPedidosAbertos = 5000;
constexpr int kRomaneiosDoDia = 40;
constexpr int kSetores = 10;
const rtl::TDateTime kHoje = rtl::EncodeDate(2026, 3, 16);

class Base {
 public:
  explicit Base(int anos) : romaneios(kRomaneiosAno * anos) {
    db.Params().SetValue("DATABASE NAME", ":memory:");
    db.Params().SetValue("USER NAME", "MSILVA");
    db.Open();
    db.SetClock([] { return kHoje + 0.4; });
    hostdb::CreateSchema(db);
    hostdb::RegisterStandIns(db);
    db.StartTransaction();
    Cadastros();
    Historico();
    Abertos();
    db.Commit();
  }

  data::TDatabase db;
  const int romaneios;

 private:
  void Sql(const char* sql) { db.Execute(sql); }

  void Cadastros() {
    Sql("INSERT INTO ZELTA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (1, 'FRIGORIFICO')");
    Sql("INSERT INTO ZELTA_VEN.PARAMETROS (CODIGO_EMPRESA) VALUES (1)");
    Sql("INSERT INTO ZELTA_VEN.CATEGORIA_PEDIDO (SEQUENCIAL_CATEGORIA_PEDIDO, OPERACAO) VALUES (1, "
        "'V')");
    Sql("INSERT INTO ZELTA_FIN.REPRESENTANTE (CODIGO_REPRESENTANTE, NOME, COMPOSICAO) VALUES (1, "
        "'REP', 'S')");
    Sql("INSERT INTO ZELTA_FIN.ESPECIE_COBRANCA (ID_ESPECIE_COBRANCA, DESCRICAO) VALUES (1, "
        "'BOLETO')");
    Sql("INSERT INTO ZELTA_VEN.TRANSPORTADORA (SEQUENCIAL_TRANSPORTADORA, RAZAO_SOCIAL, "
        "CAPACIDADE_CARGA) VALUES (1, 'ROTA SUL', 14000)");
    data::TQuery q(&db);
    q.SetSQLText(
        "INSERT INTO ZELTA_VEN.SETOR_ENTREGA (ID_SETOR_ENTREGA, CODIGO_SETOR_ENTREGA, DESCRICAO)"
        " VALUES (:I, :I, 'SETOR ' || :I)");
    for (int s = 1; s <= kSetores; ++s) {
      q.ParamByName("I")->SetAsInteger(s);
      q.ExecSQL();
    }
    q.SetSQLText(
        "INSERT INTO ZELTA_FRO.EQUIPAMENTO (CODIGO_EQUIPAMENTO, DESCRICAO, NUMERO_PLACA, "
        "CAPACIDADE_CARGA)"
        " VALUES (:I, 'CAMINHAO ' || :I, 'ABC' || :I, 12000)");
    for (int v = 1; v <= 20; ++v) {
      q.ParamByName("I")->SetAsInteger(v);
      q.ExecSQL();
    }
    // 2,000 clients: sector by number (a tenth without a sector), two delivery windows.
    q.SetSQLText(
        "INSERT INTO ZELTA_FIN.CLIENTE (CODIGO_CLIENTE, ID_ENTIDADE, RAZAO_SOCIAL, NOME_FANTAZIA,"
        " ENDERECO, NUMERO, CIDADE, UF, ID_SETOR_ENTREGA, ID_JANELA_ENTREGA)"
        " VALUES (:C, :C, 'CLIENTE ' || :C, 'FANTASIA ' || :C, 'RUA ' || :C, '1', 'LAJEADO',"
        " 'RS', :S, :J)");
    data::TQuery e(&db);
    e.SetSQLText(
        "INSERT INTO ZELTA_VEN.ENTIDADE (ID_ENTIDADE, NOME, CEP, CIDADE, BAIRRO)"
        " VALUES (:C, 'CLIENTE ' || :C, '95900000', 'LAJEADO', 'CENTRO')");
    for (int c = 1; c <= 2000; ++c) {
      q.ParamByName("C")->SetAsInteger(c);
      // Sector 1 is the large one: half of the clients.
      int setor = c % 10 == 0 ? 0 : (c % 2 == 0 ? 1 : 2 + c % (kSetores - 1));
      data::TParam* s = q.ParamByName("S");
      s->SetDataType(data::ftInteger);
      if (setor)
        s->SetAsInteger(setor);
      else
        s->Clear();
      q.ParamByName("J")->SetAsInteger(1 + c % 2);
      q.ExecSQL();
      e.ParamByName("C")->SetAsInteger(c);
      e.ExecSQL();
    }
    q.SetSQLText(
        "INSERT INTO ZELTA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO,"
        " CODIGO_UNIDADE_MEDIDA, PESO_LIQUIDO, PESO_BRUTO, QUANTIDADE_CAIXA, CODIGO_MATERIAL,"
        " VOLUME, QUANTIDADE_EMBALAGEM) VALUES (:P, :P, 'PRODUTO', :U, 1, 1.02, :Q, :M, 0.003, 1)");
    for (int p = 1; p <= 30; ++p) {
      q.ParamByName("P")->SetAsInteger(p);
      q.ParamByName("U")->SetAsString(p % 3 == 0 ? "UN" : "KG");
      q.ParamByName("Q")->SetAsInteger(p % 3 == 0 ? 12 : 1);
      q.ParamByName("M")->SetAsInteger(p % 3 == 0 ? p - 1 : p);
      q.ExecSQL();
    }
  }

  // The years of manifests, 20 orders each with two items; most billed.
  void Historico() {
    data::TQuery r(&db), p(&db), i(&db), n(&db);
    r.SetSQLText(
        "INSERT INTO ZELTA_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA, DATA, SITUACAO,"
        " LIBERADO, CODIGO_VEICULO, SEQUENCIAL_TRANSPORTADORA, ID_SETOR_ENTREGA, OBSERVACOES)"
        " VALUES (:R, 1, :D, :S, :L, :V, 1, :SE, 'ROMANEIO ' || :R)");
    p.SetSQLText(
        "INSERT INTO ZELTA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, NUMERO_PEDIDO,"
        " DATA_EMISSAO, CODIGO_CLIENTE, SITUACAO, SEQUENCIAL_ROMANEIO, ORDEM_CARREGAMENTO, FECHADO,"
        " DATA_ENTREGA, SEQUENCIAL_CATEGORIA_PEDIDO, CODIGO_REPRESENTANTE, ID_ESPECIE_COBRANCA)"
        " VALUES (:P, 1, :P, :D, :C, :S, :R, :O, 1, :D, 1, 1, 1)");
    i.SetSQLText(
        "INSERT INTO ZELTA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO,"
        " SEQUENCIAL_PRODUTO, TIPO_UNIDADE_MEDIDA, QUANTIDADE, QUANTIDADE_FATURAR, VALOR_UNITARIO,"
        " EXPEDIDO, QUANTIDADE_PESO) VALUES (:I, :P, :PR, :T, 10, 10, 12.5, :E, :QP)");
    n.SetSQLText(
        "INSERT INTO ZELTA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA, SITUACAO,"
        " SEQUENCIAL_PEDIDO, SEQUENCIAL_ROMANEIO) VALUES (:N, 1, 'I', :P, :R)");
    int pedido = 0, item = 0;
    for (int k = 1; k <= romaneios; ++k) {
      // Spread over the years before today; the last 40 are the day's manifests.
      bool doDia = k > romaneios - kRomaneiosDoDia;
      rtl::TDateTime dia = doDia ? kHoje + 0.3 : kHoje - 1 - (romaneios - k) * 365 / kRomaneiosAno;
      bool faturado = !doDia && k % 10 < 7;
      r.ParamByName("R")->SetAsInteger(k);
      r.ParamByName("D")->SetAsDateTime(dia);
      r.ParamByName("S")->SetAsString(k % 97 == 0 ? "C" : "A");
      r.ParamByName("L")->SetAsInteger(k % 3 == 0 ? 1 : 0);
      r.ParamByName("V")->SetAsInteger(1 + k % 20);
      r.ParamByName("SE")->SetAsInteger(1 + k % kSetores);
      r.ExecSQL();
      int pedidos = doDia ? 25 : kPedidosPorRomaneio;
      for (int o = 1; o <= pedidos; ++o) {
        ++pedido;
        p.ParamByName("P")->SetAsInteger(pedido);
        p.ParamByName("D")->SetAsDateTime(rtl::DateOf(dia));
        p.ParamByName("C")->SetAsInteger(1 + pedido % 2000);
        p.ParamByName("S")->SetAsString(faturado ? "F" : "A");
        p.ParamByName("R")->SetAsInteger(k);
        p.ParamByName("O")->SetAsInteger(o);
        p.ExecSQL();
        for (int t = 0; t < 2; ++t) {
          i.ParamByName("I")->SetAsInteger(++item);
          i.ParamByName("P")->SetAsInteger(pedido);
          i.ParamByName("PR")->SetAsInteger(1 + (pedido + t) % 30);
          i.ParamByName("T")->SetAsString(t == 0 ? "P" : "U");
          i.ParamByName("E")->SetAsInteger(faturado ? 1 : 0);
          i.ParamByName("QP")->SetAsFloat(faturado ? 9.8 : 0);
          i.ExecSQL();
        }
        if (faturado) {
          n.ParamByName("N")->SetAsInteger(pedido);
          n.ParamByName("P")->SetAsInteger(pedido);
          n.ParamByName("R")->SetAsInteger(k);
          n.ExecSQL();
        }
      }
    }
    Sql("INSERT INTO ZELTA_VEN.CONTROLE_PEDIDO_ENTREGAS (ID_CONTROLE_PEDIDO_ENTREGAS,"
        " SEQUENCIAL_PEDIDO, SEQUENCIAL_ROMANEIO, SEQUENCIAL_ROMANEIO_REENTREGA, SITUACAO)"
        " SELECT SEQUENCIAL_PEDIDO, SEQUENCIAL_PEDIDO, SEQUENCIAL_ROMANEIO,"
        " SEQUENCIAL_ROMANEIO + 1, 'F' FROM ZELTA_VEN.PEDIDO WHERE MOD(SEQUENCIAL_PEDIDO, 50) = 0");
    proximoPedido_ = pedido;
    proximoItem_ = item;
  }

  // The closed orders no manifest holds yet, three items each.
  void Abertos() {
    data::TQuery p(&db), i(&db);
    p.SetSQLText(
        "INSERT INTO ZELTA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, NUMERO_PEDIDO,"
        " DATA_EMISSAO, CODIGO_CLIENTE, SITUACAO, ORDEM_CARREGAMENTO, FECHADO, DATA_ENTREGA,"
        " SEQUENCIAL_CATEGORIA_PEDIDO, CODIGO_REPRESENTANTE, ID_ESPECIE_COBRANCA,"
        " USUARIO_DIGITACAO) VALUES (:P, 1, :P, :D, :C, 'A', 0, 1, :D, 1, 1, 1, 'MSILVA')");
    i.SetSQLText(
        "INSERT INTO ZELTA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO,"
        " SEQUENCIAL_PRODUTO, TIPO_UNIDADE_MEDIDA, QUANTIDADE, QUANTIDADE_FATURAR, VALOR_UNITARIO,"
        " EXPEDIDO, QUANTIDADE_PESO) VALUES (:I, :P, :PR, :T, 12, 12, 20.75, 0, 0)");
    int pedido = proximoPedido_, item = proximoItem_;
    for (int k = 0; k < kPedidosAbertos; ++k) {
      ++pedido;
      p.ParamByName("P")->SetAsInteger(pedido);
      p.ParamByName("D")->SetAsDateTime(kHoje + k % 3);
      p.ParamByName("C")->SetAsInteger(1 + k % 2000);
      p.ExecSQL();
      for (int t = 0; t < 3; ++t) {
        i.ParamByName("I")->SetAsInteger(++item);
        i.ParamByName("P")->SetAsInteger(pedido);
        i.ParamByName("PR")->SetAsInteger(1 + (pedido + t) % 30);
        i.ParamByName("T")->SetAsString(t == 2 ? "U" : "P");
        i.ExecSQL();
      }
    }
  }

  int proximoPedido_ = 0;
  int proximoItem_ = 0;
};

Base& Dados(int anos) {
  static std::map<int, std::unique_ptr<Base>> bases;
  auto& b = bases[anos];
  if (!b) b = std::make_unique<Base>(anos);
  return *b;
}

void Abre(benchmark::State& state, data::TQuery& q) {
  int linhas = 0;
  for (auto _ : state) {
    q.Close();
    q.Open();
    linhas = q.RecordCount();
    benchmark::DoNotOptimize(linhas);
  }
  state.counters["linhas"] = linhas;
}

// The list of manifests from range(0) days back to today: the whole year, a month, the day;
// range(1) years of history.
void BM_ListaRomaneios(benchmark::State& state) {
  Base& b = Dados(static_cast<int>(state.range(1)));
  data::TQuery q(&b.db);
  MontaConsultaRomaneios(q);
  q.ParamByName("CODIGO_EMPRESA")->SetAsInteger(1);
  q.ParamByName("DATA_INICIAL")->SetAsDate(kHoje - static_cast<double>(state.range(0)));
  q.ParamByName("DATA_FINAL")->SetAsDate(kHoje);
  q.ParamByName("SEQUENCIAL_ROMANEIO")->SetAsInteger(0);
  q.ParamByName("SITUACAO")->SetAsString("A");
  Abre(state, q);
}
BENCHMARK(BM_ListaRomaneios)->ArgsProduct({{366, 30, 0}, {1, 2}})->Unit(benchmark::kMillisecond);

void Filtros(data::TQuery& q) {
  q.ParamByName("CODIGO_EMPRESA")->SetAsInteger(1);
  q.ParamByName("DATA_ENTREGA")->SetAsInteger(0);
  q.ParamByName("DATA_INICIAL")->SetAsDate(kHoje);
  q.ParamByName("DATA_FINAL")->SetAsDate(kHoje);
  q.ParamByName("ID_JANELA_ENTREGA")->SetAsInteger(0);
}

void BM_SetoresEntrega(benchmark::State& state) {
  data::TQuery q(&Dados(static_cast<int>(state.range(0))).db);
  q.SetSQLText(kSqlSetoresEntrega);
  Filtros(q);
  q.ParamByName("EXIBIR_TODOS")->SetAsInteger(1);
  Abre(state, q);
}
BENCHMARK(BM_SetoresEntrega)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// The orders on offer in the large sector (half of the open orders) and in a small one.
void BM_PedidosDisponiveis(benchmark::State& state) {
  data::TQuery q(&Dados(static_cast<int>(state.range(1))).db);
  q.SetSQLText(kSqlPedidosDisponiveis);
  Filtros(q);
  q.ParamByName("ID_SETOR_ENTREGA")->SetAsInteger(state.range(0));
  Abre(state, q);
}
BENCHMARK(BM_PedidosDisponiveis)->ArgsProduct({{1, 5}, {1, 2}})->Unit(benchmark::kMillisecond);

void BM_RomaneiosPlanejados(benchmark::State& state) {
  data::TQuery q(&Dados(static_cast<int>(state.range(0))).db);
  q.SetSQLText(kSqlRomaneiosPlanejados);
  q.ParamByName("CODIGO_EMPRESA")->SetAsInteger(1);
  q.ParamByName("DATA_BASE")->SetAsDate(kHoje);
  q.ParamByName("ID_JANELA_ENTREGA")->SetAsInteger(0);
  Abre(state, q);
}
BENCHMARK(BM_RomaneiosPlanejados)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

void BM_PedidosRomaneioPlanejado(benchmark::State& state) {
  Base& b = Dados(static_cast<int>(state.range(0)));
  data::TQuery q(&b.db);
  q.SetSQLText(kSqlPedidosRomaneioPlanejado);
  q.ParamByName("CODIGO_EMPRESA")->SetAsInteger(1);
  q.ParamByName("ROMANEIO")->SetAsInteger(b.romaneios);
  Abre(state, q);
}
BENCHMARK(BM_PedidosRomaneioPlanejado)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace
