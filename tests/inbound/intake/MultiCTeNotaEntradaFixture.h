#pragma once
// The demo's company 96, whose freight-platform integration is on, as the host has it: the
// categories its CT-e and complementary CT-e book in, the cost distribution's account with cost
// centres and its cost object, the automatic entry-tax rules started a month ago. The CT-e the
// platform returned are each test's own (a load's CT-e on the company's delivered load and
// complementary ones, each with its addressed document); the intake list opened on its tab
// "Multi CTe" and worked as a clerk.
#include <string>

#include "hostdb/demo/billing/DemoPlataformaFrete.h"
#include "hostdb/demo/inbound/DemoDestinados.h"
#include "hostdb/demo/inbound/DemoXmlImportacao.h"
#include "inbound/intake/MultiCTeNotaEntrada.h"
#include "tests/inbound/import/GravacaoImportacaoFixture.h"

class MultiCTeNotaEntradaTest : public GravacaoImportacaoTest {
 public:
  static constexpr int kEmpresa = hostdb::kEmpresaMultiCTeDemo;

  // The demo as the host has it, the carrier's CT-e offered no advance; the clerk's session on
  // company 96, as `bash scripts/run.sh --company 96` starts it.
  MultiCTeNotaEntradaTest() : GravacaoImportacaoTest(true) {
    Exec("BEGIN ZELTA.PKG_ZELTA.SET_EMPRESA(:E); END;", {{"E", kEmpresa}});
    auto parametro = [this](const std::string& coluna) {
      return Scalar("SELECT " + coluna + " FROM ZELTA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :E",
                    {{"E", kEmpresa}})
          .AsInteger();
    };
    categoria = parametro("MULTICTE_CATEGORIA");
    categoriaComplementar = parametro("MULTICTE_COMP_CATEGORIA");
    contaContabil = parametro("MULTICTE_CONTA_CONTABIL");
    objetoCusto = parametro("MULTICTE_OBJETO_CUSTO");
    contaNumero =
        Scalar("SELECT CONTA FROM ZELTA_FIS.CONTA_CONTABIL WHERE CODIGO_CONTA_CONTABIL = :C",
               {{"C", contaContabil}})
            .AsInteger();
    EXPECT_EQ(categoriaComplementar, hostdb::kCategoriaMultiCTeComplementarDemo);
    // The rules' start the cases change and put back is the demo's.
    inicio = rtl::DateOf(
        Scalar("SELECT INICIO_IMPOSTO_ENTRADA_AUTO FROM ZELTA.CONFIG_ZELTA").AsDateTime());
    carga = Scalar(
                "SELECT SEQUENCIAL_ROMANEIO FROM ZELTA_VEN.ROMANEIO WHERE CODIGO_EMPRESA = :E"
                " AND OBSERVACOES = :O",
                {{"E", kEmpresa}, {"O", std::string(hostdb::kObservacaoCargaCTeDevolvidosDemo)}})
                .AsInteger();
    EXPECT_NE(carga, 0);
  }
  ~MultiCTeNotaEntradaTest() override {
    EXPECT_FALSE(vImportacaoAutomatica);
    EXPECT_FALSE(ImportacaoAutomatica);
  }

  // The company's settings, as the demo gives them; the account's number in the chart.
  std::int64_t categoria = 0, categoriaComplementar = 0, contaContabil = 0, objetoCusto = 0;
  std::int64_t contaNumero = 0;
  // Its delivered load whose CT-e the platform returned.
  std::int64_t carga = 0;
  rtl::TDateTime inicio;

  std::int64_t NotaDaChave(const std::string& chave) {
    return GravacaoImportacaoTest::NotaDaChave(chave, kEmpresa);
  }

  rtl::TDateTime Inicio() const { return inicio; }

  // One CT-e the platform returned to company 96.
  struct TCTe {
    std::int64_t numero = 0;
    rtl::TDateTime emissao;
    bool complementar = false;
    std::string versao = "3.00";
    bool semXml = false;
    std::string xml = std::string();  // another document in its place
  };
  // Its row (protocol = its number) and its addressed document; returns its key.
  std::string Linha(const TCTe& c) {
    hostdb::TCTeXmlDemo doc;
    doc.numero = c.numero;
    doc.emissao = c.emissao;
    doc.valorCentavos = 25000;
    const std::string chave = doc.Chave();
    std::string xml = hostdb::XmlCTePlataformaDemo(doc);
    const std::string de = "versao=\"3.00\"", para = "versao=\"" + c.versao + "\"";
    for (std::size_t p = xml.find(de); p != std::string::npos; p = xml.find(de, p + para.size()))
      xml.replace(p, de.size(), para);
    if (!c.xml.empty()) xml = c.xml;
    const rtl::Variant conteudo = c.semXml ? rtl::Variant() : rtl::Variant(xml);
    Exec(
        "INSERT INTO ZELTA_FIS.MDE_CONSULTARETORNO (ID_MDECONSULTARETORNO, CODIGO_EMPRESA, CHAVE,"
        " TIPO_CONSULTA, SITUACAO_NFE, CNPJ_EMITENTE, DHEMI, SERIE, NNF, VALOR_TOTAL)"
        " VALUES (:I, :E, :C, 'CTE', 'AUTORIZADA', :J, :D, 1, :I, 250)",
        {{"I", c.numero},
         {"E", kEmpresa},
         {"C", chave},
         {"J", chave.substr(6, 14)},
         {"D", c.emissao}});
    if (c.complementar)
      Exec(
          "INSERT INTO ZELTA_VEN.MULTICTE_COMPLEMENTAR (ID_MULTICTE_COMPLEMENTAR, CODIGO_EMPRESA,"
          " PROTOCOLO_INTEGRACAO, INTEGRADO, CTE_NUMERO, CTE_SERIE, CTE_CHAVE_ACESSO,"
          " CTE_DATA_EMISSAO, CTE_SITUACAO, CTE_XML, CTE_FINALIZADO)"
          " VALUES (:I, :E, :I, 1, :I, 1, :C, :D, 'A', :X, 0)",
          {{"I", c.numero}, {"E", kEmpresa}, {"C", chave}, {"D", c.emissao}, {"X", conteudo}});
    else
      Exec(
          "INSERT INTO ZELTA_VEN.ITEM_MULTICTE (ID_ITEM_MULTICTE, SEQUENCIAL_ROMANEIO,"
          " INTEGRADO, PROTOCOLO_INTEGRACAO, CTE_NUMERO, CTE_SERIE, CTE_CHAVE_ACESSO,"
          " CTE_DATA_EMISSAO, CTE_SITUACAO, CTE_XML, CTE_FINALIZADO)"
          " VALUES (:I, :R, 1, :I, :I, 1, :C, :D, 'A', :X, 0)",
          {{"I", c.numero}, {"R", carga}, {"C", chave}, {"D", c.emissao}, {"X", conteudo}});
    return chave;
  }
  // The error log of the row of that key.
  std::string Log(const std::string& chave, bool complementar = false) {
    return Texto(
        std::string("SELECT CTE_LOG_ERROS FROM ") +
            (complementar ? "ZELTA_VEN.MULTICTE_COMPLEMENTAR" : "ZELTA_VEN.ITEM_MULTICTE") +
            " WHERE CTE_CHAVE_ACESSO = :C",
        {{"C", chave}});
  }

  // The list open on the tab, over the last sixty days.
  void AbreAba() {
    Abre();
    ASSERT_TRUE(lista->tsMultiCte->TabVisible());
    ASSERT_TRUE(lista->pgPrincipal->UserSelectTab(lista->tsMultiCte));
    vcl::UserTypeDate(lista->DataInicialMultiCte, Hoje() - 60);
    vcl::UserTypeDate(lista->DataFinalMultiCte, Hoje());
    vcl::UserClick(lista->btnLocaliza);
  }
  // The grid's column of that title in a band, and the shown row of that key (-1: none).
  int ColunaGrade(const std::string& titulo, int ocorrencia = 0) {
    vcl::TcxGrid* g = lista->grd_MultiCte;
    for (int c = 0; c < g->ShownColumnCount(); ++c)
      if (g->ShownHeader(c) == titulo && ocorrencia-- == 0) return c;
    ADD_FAILURE() << titulo << " is not shown";
    return 0;
  }
  int LinhaGrade(const std::string& chave) {
    vcl::TcxGrid* g = lista->grd_MultiCte;
    const int coluna = ColunaGrade("Chave de Acesso");
    for (int r = 0; r < g->ShownRowCount(); ++r)
      if (g->ShownText(r, coluna) == chave) return r;
    return -1;
  }
  std::string Celula(const std::string& chave, const std::string& titulo, int ocorrencia = 0) {
    const int r = LinhaGrade(chave);
    if (r < 0) return "<sem linha>";
    return lista->grd_MultiCte->ShownText(r, ColunaGrade(titulo, ocorrencia));
  }
  // The clerk picks the row and clicks "Importar Multi CTe".
  void Importa(const std::string& chave) {
    const int r = LinhaGrade(chave);
    ASSERT_GE(r, 0) << chave;
    lista->grd_MultiCte->UserClickShownCell(r, 0);
    ASSERT_EQ(lista->Q_MultiCte->FieldByName("CTE_CHAVE_ACESSO")->AsString(), chave);
    vcl::UserClick(lista->btnImportarMultiCTE);
  }
};
