// The tab "Importação XML" opened on a busy company: 10,000 documents addressed to it in the
// period shown, each key with two manifestation events, one in five a CT-e whose emitter is
// read from its stored XML, with as many documents of a second company beside them; then the
// doubled history: as many documents again, emitted a year before the period, the rows shown
// the same. The clerk searches the tab and the grid is filled: every shown cell's text and
// every row's colour decision.
// Goal: under 250 ms for 10,000 documents, and no slower at the doubled history. Beside them,
// the same run's yardstick: 1,000 one-row reads on the same engine.
#include <benchmark/benchmark.h>

#include <stdexcept>
#include <string>

#include "bench/BenchDatabase.h"
#include "frame/DataModuleLibrary.h"
#include "hostdb/Demo.h"
#include "hostdb/Schema.h"
#include "hostdb/StandIns.h"
#include "inbound/intake/U_Nota_Entrada_Novo.h"
#include "platform/data/DBTables.h"
#include "platform/rtl/DateTime.h"
#include "platform/vcl/Simulate.h"
#include "platform/vcl/Vcl.h"

namespace {

constexpr int kDocumentos = 10000;
constexpr int kDias = 30;
const rtl::TDateTime kHoje = rtl::EncodeDate(2026, 3, 16);

// A CT-e as the distribution stores it: the emitter and the service's total are read from it.
std::string XmlCTe() {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
         "<cteProc xmlns=\"http://www.portalfiscal.inf.br/cte\" versao=\"4.00\"><CTe><infCte "
         "versao=\"4.00\"><ide><mod>57</mod></ide><emit><CNPJ>22333444000181</CNPJ><xNome>"
         "TRANSPORTES SERRA GAÚCHA LTDA</xNome></emit><vPrest><vTPrest>812.40</vTPrest>"
         "</vPrest></infCte></CTe></cteProc>";
}

// The check digit (mod 11, weights 2 to 9 from the right) of the 43 digits in the column, as
// SQL: the fixture writes its keys in a few statements.
std::string DigitoChave(const std::string& coluna) {
  std::string soma;
  for (int p = 1; p <= 43; ++p) {
    if (!soma.empty()) soma += " + ";
    soma += "TO_NUMBER(SUBSTR(" + coluna + ", " + std::to_string(p) + ", 1)) * " +
            std::to_string(2 + (43 - p) % 8);
  }
  return "CASE WHEN MOD(" + soma + ", 11) < 2 THEN '0' ELSE TO_CHAR(11 - MOD(" + soma +
         ", 11)) END";
}

struct Banco {
  explicit Banco(int historico) {
    benchdb::AbreHost(db, kHoje + 0.4);
    auto exec = [this](const std::string& sql, hostdb::Binds b = {}) { hostdb::Exec(db, sql, b); };
    const int porEmpresa = kDocumentos * historico;
    db.StartTransaction();
    benchdb::Numeros(db, 2 * porEmpresa);
    exec(
        "INSERT INTO ZELTA.CONFIG_ZELTA (ATIVA_LOG_AUDITORIA, CODIGO_PAIS_EMPRESA) VALUES (0, "
        "1058)");
    exec("INSERT INTO ZELTA_FIS.PAIS (ID_PAIS, CODIGO_PAIS, DESCRICAO) VALUES (1, 1058, 'BRASIL')");
    for (int e : {1, 2})
      exec(
          "INSERT INTO ZELTA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, UF, CNPJ, ID_PAIS)"
          " VALUES (:E, :N, 'RS', '87412356000110', 1)",
          {{"E", e}, {"N", e == 1 ? "Frigorífico Vale do Taquari Ltda" : "Filial Norte Ltda"}});
    exec("INSERT INTO ZELTA_VEN.PARAMETROS (CODIGO_EMPRESA) VALUES (1)");
    // 500 suppliers with valid tax numbers, the emitters of the documents.
    {
      data::TQuery f(&db);
      f.SetSQLText(
          "INSERT INTO ZELTA_MAT.FORNECEDOR (CODIGO_FORNECEDOR, RAZAO_SOCIAL, CGC, UF, SITUACAO)"
          " VALUES (:I, :N, :C, 'RS', 'A')");
      for (int i = 1; i <= 500; ++i) {
        f.ParamByName("I")->SetAsInteger(i);
        f.ParamByName("N")->SetAsString("FORNECEDOR " + std::to_string(i));
        const std::string base = std::to_string(11222000 + i);
        f.ParamByName("C")->SetAsString(hostdb::CnpjComDigitos(base + "0001"));
        f.ExecSQL();
      }
    }
    // Both companies' documents in the period, one in five a CT-e, every tenth named only by
    // its supplier, every twentieth cancelled; the keys of state 43, March 2026, the
    // supplier, the model, series 1 and the number, with their check digit.
    exec(
        "INSERT INTO ZELTA_FIS.MDE_CONSULTARETORNO (ID_MDECONSULTARETORNO, CODIGO_EMPRESA, CHAVE,"
        " ESPECIE, SITUACAO_NFE, IMPORTADA, TIPO_CONSULTA, DHEMI, SERIE, NNF, VALOR_TOTAL,"
        " CNPJ_EMITENTE, NOME_EMITENTE, XML_DOWNLOAD, IGNORAR_IMPORTACAO, ARQUIVO_XML_INVALIDO,"
        " CIENCIAOPERACAO_CONFIRMADA, NSU)"
        " SELECT I, MOD(I, 2) + 1,"
        " '432603' || F.CGC || DECODE(MOD(I, 5), 0, '57', '55') || '001' ||"
        " LPAD(TO_CHAR(I), 9, '0') || '1' || LPAD(TO_CHAR(I), 8, '0'),"
        " DECODE(MOD(I, 5), 0, 'CTE', 'NFE'),"
        " DECODE(MOD(I, 20), 0, 'CANCELADA', 'AUTORIZADA'), 0, DECODE(MOD(I, 5), 0, 'CTE', 'NFE'),"
        " :H - MOD(I, :DIAS) + 0.5 - DECODE(SIGN(I - :MOSTRADOS), 1, 400, 0), '1', I,"
        " DECODE(MOD(I, 5), 0, NULL, 100 + MOD(I, 900)),"
        " F.CGC, DECODE(MOD(I, 10), 0, NULL, 'EMITENTE ' || MOD(I, 500)),"
        " DECODE(MOD(I, 2), 0, 'S', 'N'), NULL, 'N', DECODE(MOD(I, 3), 0, 'N', 'S'), I"
        " FROM BENCH_NUMERO JOIN ZELTA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = MOD(I, 500) + 1",
        {{"H", kHoje}, {"DIAS", kDias}, {"MOSTRADOS", 2 * kDocumentos}});
    exec("UPDATE ZELTA_FIS.MDE_CONSULTARETORNO SET CHAVE = CHAVE || " + DigitoChave("CHAVE"));
    for (int i : {1, 10, porEmpresa}) {
      const std::string chave = hostdb::Scalar(db,
                                               "SELECT CHAVE FROM ZELTA_FIS.MDE_CONSULTARETORNO"
                                               " WHERE ID_MDECONSULTARETORNO = :I",
                                               {{"I", i}})
                                    .AsString();
      if (chave != hostdb::ChaveComDigito(chave.substr(0, 43)))
        throw std::runtime_error("chave sem dígito válido: " + chave);
    }
    exec(
        "INSERT INTO ZELTA_FIS.MDE_XMLNFE (CHAVE, ID_MDECONSULTARETORNO, TIPO_CONSULTA, "
        "ARQUIVO_XML)"
        " SELECT CHAVE, ID_MDECONSULTARETORNO, TIPO_CONSULTA, :X"
        " FROM ZELTA_FIS.MDE_CONSULTARETORNO WHERE MOD(ID_MDECONSULTARETORNO, 2) = 0",
        {{"X", XmlCTe()}});
    // Two events per key: awareness, then (for most) confirmation or another.
    exec(
        "INSERT INTO ZELTA_NFE.HISTORICO_MANIFESTO (ID_HISTORICO_MANIFESTO, CHAVE_ACESSO,"
        " DATA_EVENTO, EVENTO, USUARIO, WEBSERVICE_RETORNO)"
        " SELECT ID_MDECONSULTARETORNO, CHAVE, :H - 1, '2', 'MSILVA', '<retEnvEvento/>'"
        " FROM ZELTA_FIS.MDE_CONSULTARETORNO",
        {{"H", kHoje}});
    exec(
        "INSERT INTO ZELTA_NFE.HISTORICO_MANIFESTO (ID_HISTORICO_MANIFESTO, CHAVE_ACESSO,"
        " DATA_EVENTO, EVENTO, USUARIO, WEBSERVICE_RETORNO)"
        " SELECT ID_MDECONSULTARETORNO + :N, CHAVE, :H, DECODE(MOD(ID_MDECONSULTARETORNO, 4),"
        " 0, '1', 1, '3', 2, 'X', '2'), 'MSILVA', '<retEnvEvento/>'"
        " FROM ZELTA_FIS.MDE_CONSULTARETORNO",
        {{"H", kHoje}, {"N", 2 * porEmpresa}});
    db.Commit();
    benchdb::Manutencao(db);
    hostdb::Exec(db, "BEGIN ZELTA.PKG_ZELTA.SET_EMPRESA(1); END;");
    SetDatabase1(&db);
    lista = vcl::Create<TF_Nota_Entrada_Novo>(nullptr);
    F_Nota_Entrada_Novo = lista;
    lista->FormShow(lista);
    lista->pgPrincipal->SetActivePage(lista->tsImportacaoXML);
    lista->DataInicialXml->SetDate(kHoje - kDias);
    lista->DataFinalXml->SetDate(kHoje);
  }
  ~Banco() {
    // The window turns the session's flag off as it closes: on its own database, which
    // another size's fixture may have replaced.
    SetDatabase1(&db);
    lista->Free();
    vcl::Application->ProcessMessages();
    F_Nota_Entrada_Novo = nullptr;
    SetDatabase1(nullptr);
  }
  data::TDatabase db;
  TF_Nota_Entrada_Novo* lista = nullptr;
};

benchdb::PorTamanho<Banco> bancos;

void BM_AbaImportacaoXML(benchmark::State& state) {
  Banco& b = bancos.De(static_cast<int>(state.range(0)));
  TF_Nota_Entrada_Novo& lista = *b.lista;
  // The search and every cell the grid draws, with its colour.
  auto localiza = [&lista] {
    vcl::UserClick(lista.btnLocaliza);
    vcl::TcxGridDBTableView& v = *lista.view_ImportacaoXML;
    v.Invalidate();
    const int linhas = v.ViewRowCount();
    std::size_t texto = 0;
    unsigned cores = 0;
    for (int r = 0; r < linhas; ++r) {
      for (int c = 0; c < v.VisibleColumnCount(); ++c) texto += v.CellText(r, c).size();
      cores += static_cast<unsigned>(v.CellPaint(r, 1).Own.FontColor);
    }
    benchmark::DoNotOptimize(texto);
    benchmark::DoNotOptimize(cores);
    return linhas;
  };
  benchdb::Aquece(localiza);
  int linhas = 0;
  for (auto _ : state) linhas = localiza();
  state.counters["documentos"] = linhas;
}
BENCHMARK(BM_AbaImportacaoXML)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->Iterations(5);

// The yardstick: one bound one-row read per document.
void BM_ReguaLeituras(benchmark::State& state) {
  Banco& b = bancos.De(1);
  data::TQuery q(&b.db);
  q.SetSQLText("SELECT NNF FROM ZELTA_FIS.MDE_CONSULTARETORNO WHERE ID_MDECONSULTARETORNO = :I");
  double soma = 0;
  for (auto _ : state) {
    soma = 0;
    for (int i = 1; i <= 1000; ++i) {
      q.Close();
      q.ParamByName("I")->SetAsInteger(i);
      q.Open();
      soma += q.Fields()[0]->AsFloat();
    }
  }
  state.counters["soma"] = soma;
}
BENCHMARK(BM_ReguaLeituras)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char** argv) {
  return benchdb::Executa(argc, argv, [] { bancos.Fecha(); });
}
