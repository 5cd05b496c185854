// "Resolve" of a load of 50 orders on the freight platform (a fake on loopback): every NF-e file
// attached already, the 50 CT-e fetched in one page with their XML and a 300 KB PDF each, the
// load's MDF-e, and each CT-e booked as an inbound freight note through the import windows'
// double. Each iteration starts from the CT-e not fetched and nothing booked.
//
// Goal: the whole "Resolve" under 3 s.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include "freightplatform/ImportacaoCTeMultiCTe.h"
#include "freightplatform/IntegracaoMultiCTe.h"
#include "freightplatform/WSCTe.h"
#include "freightplatform/WSCargas.h"
#include "freightplatform/WSMDFe.h"
#include "freightplatform/WSNFe.h"
#include "hostdb/Demo.h"
#include "hostdb/Schema.h"
#include "hostdb/StandIns.h"
#include "hostdb/standins/Sql.h"
#include "platform/data/DBTables.h"
#include "platform/rtl/SysUtils.h"
#include "tests/support/FakePlataformaFrete.h"

namespace {

constexpr int kPedidos = 50;

std::string Chave(int numero) {
  char corpo[48];
  std::snprintf(corpo, sizeof corpo, "43260334217865000126570010%08d1%08d", numero,
                10000000 + numero);
  const std::string c(corpo);
  return c + hostdb::DigitoChaveAcesso(c);
}

// A PDF of about 300 KB: one page whose content stream is padded with comments.
std::string Pdf(int numero) {
  std::string conteudo = "BT /F1 12 Tf 40 780 Td (CTe " + std::to_string(numero) + ") Tj ET\n";
  while (conteudo.size() < 300 * 1024) conteudo += "% preenchimento do documento auxiliar\n";
  return "%PDF-1.4\n1 0 obj\n<< /Type /Catalog /Pages 2 0 R >>\nendobj\n2 0 obj\n<< /Type"
         " /Pages /Kids [3 0 R] /Count 1 >>\nendobj\n3 0 obj\n<< /Type /Page /Parent 2 0 R"
         " /MediaBox [0 0 595 842] /Contents 4 0 R >>\nendobj\n4 0 obj\n<< /Length " +
         std::to_string(conteudo.size()) + " >>\nstream\n" + conteudo +
         "endstream\nendobj\ntrailer\n<< /Root 1 0 R >>\n%%EOF\n";
}

std::string Xml(int numero) {
  const std::string chave = Chave(numero);
  return "<cteProc versao=\"3.00\" xmlns=\"http://www.portalfiscal.inf.br/cte\"><CTe><infCte"
         " versao=\"3.00\" Id=\"CTe" +
         chave + "\"><ide><mod>57</mod><serie>1</serie><nCT>" + std::to_string(numero) +
         "</nCT></ide><vPrest><vTPrest>406.20</vTPrest></vPrest></infCte></CTe><protCTe"
         " versao=\"3.00\"><infProt><chCTe>" +
         chave + "</chCTe><cStat>100</cStat></infProt></protCTe></cteProc>";
}

struct Carga {
  Carga() {
    db.Params().SetValue("DATABASE NAME", ":memory:");
    db.Params().SetValue("USER NAME", "MSILVA");
    db.Open();
    hostdb::CreateSchema(db);
    hostdb::RegisterStandIns(db);
    hostdb::LoadDemoData(db, "bench-demo");
    romaneio = hostdb::RomaneioMultiCTeDemo(db);
    db.StartTransaction();
    // The demo load's first note copied into 47 more orders of the load: 50 in all.
    const rtl::Variant nota =
        hostdb::Scalar(db,
                       "SELECT MIN(N.SEQUENCIAL_NOTA_SAIDA) FROM ZELTA_MAT.NOTA_SAIDA N"
                       " WHERE N.SEQUENCIAL_ROMANEIO = :R",
                       {{"R", romaneio}});
    for (int i = 3; i < kPedidos; ++i) {
      const std::int64_t pedido = hostdb::NextVal(db, "ZELTA_VEN.SQ_PEDIDO");
      const std::int64_t nfe = hostdb::NextVal(db, "ZELTA_NFE.SQ_NOTA_FISCAL");
      const std::int64_t saida = hostdb::NextVal(db, "ZELTA_MAT.SQ_NOTA_SAIDA");
      hostdb::Exec(
          db,
          "INSERT INTO ZELTA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, NUMERO_PEDIDO,"
          " DATA_EMISSAO, CODIGO_CLIENTE, SITUACAO, SEQUENCIAL_CATEGORIA_PEDIDO,"
          " SEQUENCIAL_ROMANEIO, ORDEM_CARREGAMENTO)"
          " SELECT :P, P.CODIGO_EMPRESA, :P, P.DATA_EMISSAO, P.CODIGO_CLIENTE, 'F',"
          " P.SEQUENCIAL_CATEGORIA_PEDIDO, P.SEQUENCIAL_ROMANEIO, :O"
          " FROM ZELTA_VEN.PEDIDO P, ZELTA_MAT.NOTA_SAIDA N"
          " WHERE N.SEQUENCIAL_NOTA_SAIDA = :N AND P.SEQUENCIAL_PEDIDO = N.SEQUENCIAL_PEDIDO",
          {{"P", pedido}, {"O", i + 1}, {"N", nota}});
      hostdb::Exec(db,
                   "INSERT INTO ZELTA_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, SITUACAO, CODIGO_EMPRESA,"
                   " ESPECIE, SERIE, NUMERO_DOCUMENTO, MODELO, ID_ENTIDADE_DESTINATARIO,"
                   " VALOR_TOTAL) SELECT :I, 'A', F.CODIGO_EMPRESA, F.ESPECIE, F.SERIE, 9000 + :K,"
                   " F.MODELO, F.ID_ENTIDADE_DESTINATARIO, F.VALOR_TOTAL"
                   " FROM ZELTA_NFE.NOTA_FISCAL F, ZELTA_MAT.NOTA_SAIDA N"
                   " WHERE N.SEQUENCIAL_NOTA_SAIDA = :N AND F.ID_NOTA_FISCAL = N.ID_NOTA_FISCAL",
                   {{"I", nfe}, {"K", i}, {"N", nota}});
      hostdb::Exec(db,
                   "INSERT INTO ZELTA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA,"
                   " NOTA_SAIDA, SITUACAO, SEQUENCIAL_PEDIDO, ID_NOTA_FISCAL, SEQUENCIAL_ROMANEIO,"
                   " ESPECIE, SERIE) SELECT :S, CODIGO_EMPRESA, 9000 + :K, 'I', :P, :I,"
                   " SEQUENCIAL_ROMANEIO, ESPECIE, SERIE FROM ZELTA_MAT.NOTA_SAIDA"
                   " WHERE SEQUENCIAL_NOTA_SAIDA = :N",
                   {{"S", saida}, {"K", i}, {"P", pedido}, {"I", nfe}, {"N", nota}});
    }
    // Every order registered and its file attached; the load's record with its protocol.
    data::TQuery q(&db);
    q.SetSQLText(
        "SELECT SEQUENCIAL_PEDIDO FROM ZELTA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_ROMANEIO = :R"
        " ORDER BY SEQUENCIAL_PEDIDO");
    q.ParamByName("R")->SetAsInteger(romaneio);
    q.Open();
    int protocolo = 50001;
    std::vector<testsupport::FakePlataformaFrete::TCTe> ctes;
    const std::string dia = rtl::FormatDateTime("dd/mm/yyyy", rtl::DateOf(db.Now()) - 1);
    for (; !q.Eof(); q.Next(), ++protocolo) {
      hostdb::Exec(
          db,
          "INSERT INTO ZELTA_VEN.ITEM_MULTICTE (ID_ITEM_MULTICTE, SEQUENCIAL_ROMANEIO,"
          " SEQUENCIAL_PEDIDO, INTEGRADO, PROTOCOLO_INTEGRACAO, PROTOCOLO_INTEGRACAO_CARGA)"
          " VALUES (ZELTA_VEN.SQ_ITEM_MULTICTE.NEXTVAL, :R, :P, 1, :PR, 8812)",
          {{"R", romaneio}, {"P", q.Fields()[0]->Value()}, {"PR", protocolo}});
      testsupport::FakePlataformaFrete::TCTe c;
      c.Numero = protocolo - 50000;
      c.Chave = Chave(c.Numero);
      c.DataEmissao = dia + " 08:00:00";
      c.ProtocolosDePedidos = {protocolo};
      c.Xml = Xml(c.Numero);
      c.Pdf = Pdf(c.Numero);
      ctes.push_back(c);
    }
    hostdb::Exec(
        db,
        "INSERT INTO ZELTA_VEN.ROMANEIO_MULTICTE (ID_ROMANEIO_MULTICTE, SEQUENCIAL_ROMANEIO,"
        " PROTOCOLO_INTEGRACAO, SITUACAO_CARGA_MULTICTE)"
        " VALUES (ZELTA_VEN.SQ_ROMANEIO_MULTICTE.NEXTVAL, :R, 8812, 'AgImpressaoDocumentos')",
        {{"R", romaneio}});
    hostdb::Exec(db, "UPDATE ZELTA_MAT.INTEGRACAO_API SET URL = :U WHERE ID_INTEGRACAO_API = :I",
                 {{"U", plataforma.Url()}, {"I", hostdb::kApiPlataformaFreteDemo}});
    db.Commit();
    testsupport::TRespostaPlataforma pagina;
    pagina.ObjetoXml = testsupport::FakePlataformaFrete::PaginaCTes(ctes);
    plataforma.Responde("BuscarCTesPorCarga", pagina);
    testsupport::FakePlataformaFrete::TMDFe m;
    m.Numero = 901;
    m.Chave = Chave(901);
    m.DataEmissao = dia + " 09:00:00";
    m.Pdf = Pdf(901);
    testsupport::TRespostaPlataforma mdfe;
    mdfe.ObjetoXml = testsupport::FakePlataformaFrete::PaginaMDFes({m});
    plataforma.Responde("BuscarMDFesPorCarga", mdfe);
    multicte::RegistraCargas();
    multicte::RegistraNFe();
    multicte::RegistraCTe();
    multicte::RegistraMDFe();
    multicte::RegistraFabricaCargas(&multicte::NewCargasServiceProxy);
    // The import windows' double: the booked note's header.
    multicte::RegistraImportacaoCTe(
        [](data::TDatabase& s, vcl::TComponent*, const multicte::TImportacaoCTe& d) {
          const std::int64_t n = hostdb::NextVal(s, "ZELTA_MAT.SQ_NOTA_ENTRADA");
          hostdb::Exec(
              s,
              "INSERT INTO ZELTA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA,"
              " ESPECIE, DATA_EMISSAO, SEQUENCIAL_CATEGORIA_ENTRADA)"
              " VALUES (:N, :E, 'CTe', :D, :C)",
              {{"N", n}, {"E", d.codigoEmpresa}, {"D", d.dataEmissao}, {"C", d.categoriaEntrada}});
          return n;
        });
  }

  void Desfaz() {
    hostdb::Exec(db,
                 "UPDATE ZELTA_VEN.ITEM_MULTICTE SET CTE_NUMERO = NULL, CTE_SITUACAO = NULL,"
                 " CTE_CHAVE_ACESSO = NULL, CTE_XML = NULL, CTE_PDF = NULL");
    hostdb::Exec(db, "DELETE FROM ZELTA_FIS.MDE_CONSULTARETORNO");
    hostdb::Exec(db, "DELETE FROM ZELTA_MAT.NOTA_ENTRADA WHERE ESPECIE = 'CTe'");
  }

  data::TDatabase db;
  testsupport::FakePlataformaFrete plataforma;
  std::int64_t romaneio = 0;
};

void BM_ResolveCinquentaPedidos(benchmark::State& state) {
  static Carga carga;
  long long lancados = 0;
  for (auto _ : state) {
    state.PauseTiming();
    carga.Desfaz();
    state.ResumeTiming();
    multicte::TIntegracaoMultiCTe integracao(carga.db,
                                             [&]() -> data::TDatabase& { return carga.db; });
    integracao.SequencialRomaneio = carga.romaneio;
    std::string erro;
    integracao.Linha = [&erro](const std::string& t, multicte::TCorLinha c) {
      if (c == multicte::TCorLinha::Vermelho && erro.empty()) erro = t;
    };
    integracao.AbreConsultas();
    integracao.Resolve();
    if (!erro.empty()) {
      state.SkipWithError(erro.c_str());
      break;
    }
    state.PauseTiming();
    lancados = hostdb::Scalar(carga.db,
                              "SELECT COUNT(*) FROM ZELTA_MAT.NOTA_ENTRADA WHERE ESPECIE = 'CTe'")
                   .AsInteger();
    state.ResumeTiming();
  }
  state.counters["CTe lançados"] = static_cast<double>(lancados);
}
BENCHMARK(BM_ResolveCinquentaPedidos)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
