#pragma once
// Company 1 on the demo with its freight-platform integration on: the CT-e the platform returned
// (a load's CT-e and complementary ones, each with its addressed document), the categories they
// book in, the cost distribution's account with cost centres and its cost object, the
// automatic entry-tax rules started a month ago; the intake list opened on its tab "Multi CTe"
// and worked as a clerk.
#include <string>

#include "hostdb/demo/inbound/DemoXmlImportacao.h"
#include "inbound/intake/MultiCTeNotaEntrada.h"
#include "tests/inbound/import/GravacaoImportacaoFixture.h"

class MultiCTeNotaEntradaTest : public GravacaoImportacaoTest {
 public:
  static constexpr std::int64_t kCategoriaComplementar = 69951;
  static constexpr std::int64_t kConta = 69951;
  static constexpr std::int64_t kObjetoCusto = 69951;

  // The carrier's CT-e are offered no advance: the demo's advances stay.
  MultiCTeNotaEntradaTest() : GravacaoImportacaoTest(false, false) {
    Exec("UPDATE ZELTA.CONFIG_ZELTA SET INICIO_IMPOSTO_ENTRADA_AUTO = :D", {{"D", Inicio()}});
    Exec(
        "INSERT INTO ZELTA_MAT.CATEGORIA_NOTA_ENTRADA (SEQUENCIAL_CATEGORIA_ENTRADA, DESCRICAO,"
        " DEVOLUCAO, ATUALIZA_ESTOQUE_ENTRADA) VALUES (:C, 'FRETE COMPLEMENTAR MULTI CTE', 0,"
        " 'N')",
        {{"C", kCategoriaComplementar}});
    // What the freight of each category maps to.
    std::int64_t id = 69950;
    for (std::int64_t categoria : {hostdb::kCategoriaFreteDemo, kCategoriaComplementar})
      Exec(
          "INSERT INTO ZELTA_MAT.PARAMETRO_IMPORT_XML_CTE (ID_PARAMETRO_IMPORT_XML_CTE,"
          " SEQUENCIAL_CATEGORIA_ENTRADA, MATERIAL_DESCRICAO_DE, CODIGO_MATERIAL, UNIDADE_MEDIDA,"
          " CST_ICMS, ALIQUOTA_ICMS, CST_IPI, CST_PIS_COFINS) VALUES (:I, :C, 'frete', 5002,"
          " 'UN', '000', 0, '049', '50')",
          {{"I", ++id}, {"C", categoria}});
    // The freight's operation and tax situations as each category books them.
    for (std::int64_t categoria : {hostdb::kCategoriaFreteDemo, kCategoriaComplementar}) {
      Exec(
          "INSERT INTO ZELTA_MAT.DEPARA_NATUREZA_OPERACAO (ID_DEPARA_NATUREZA_OPERACAO,"
          " SEQUENCIAL_CATEGORIA_ENTRADA, CODIGO_NATUREZA_OPERACAO_DE,"
          " CODIGO_NATUREZA_OPERACAO_PARA) VALUES (:I, :C, '5353', '1352')",
          {{"I", ++id}, {"C", categoria}});
      Exec(
          "INSERT INTO ZELTA_MAT.DEPARA_SITUACAO_TRIBUTARIA (ID_DEPARA_ST,"
          " SEQUENCIAL_CATEGORIA_ENTRADA, CODIGO_ST_DE, CODIGO_ST_PARA)"
          " VALUES (:I, :C, '000', '000')",
          {{"I", ++id}, {"C", categoria}});
    }
    Exec(
        "INSERT INTO ZELTA_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, CODIGO_EMPRESA, CONTA,"
        " POSSUI_CENTRO_CUSTO, DESCRICAO) VALUES (:C, 1, :C, 1, 'FRETES SOBRE COMPRAS')",
        {{"C", kConta}});
    Exec("INSERT INTO ZELTA_GER.EMPENHO (CODIGO_EMPENHO, DESCRICAO) VALUES (:C, 'FRETES')",
         {{"C", kConta}});
    Exec(
        "INSERT INTO ZELTA_GER.OBJETO_CUSTO (CODIGO_OBJETO_CUSTO, DESCRICAO) VALUES (:C, "
        "'LOGÍSTICA')",
        {{"C", kObjetoCusto}});
    Exec(
        "UPDATE ZELTA_VEN.PARAMETROS SET ATIVAR_INTEGRACAO_MULTI_CTE = 1,"
        " MULTICTE_CATEGORIA = :CAT, MULTICTE_COMP_CATEGORIA = :COMP,"
        " MULTICTE_CONTA_CONTABIL = :CC, MULTICTE_OBJETO_CUSTO = :OC WHERE CODIGO_EMPRESA = 1",
        {{"CAT", hostdb::kCategoriaFreteDemo},
         {"COMP", kCategoriaComplementar},
         {"CC", kConta},
         {"OC", kObjetoCusto}});
  }
  ~MultiCTeNotaEntradaTest() override {
    EXPECT_FALSE(vImportacaoAutomatica);
    EXPECT_FALSE(ImportacaoAutomatica);
  }

  static rtl::TDateTime Inicio() { return Hoje() - 30; }

  // One CT-e the platform returned to company 1.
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
    std::string xml = doc.Xml();
    const std::string de = "versao=\"3.00\"", para = "versao=\"" + c.versao + "\"";
    for (std::size_t p = xml.find(de); p != std::string::npos; p = xml.find(de, p + para.size()))
      xml.replace(p, de.size(), para);
    if (!c.xml.empty()) xml = c.xml;
    const rtl::Variant conteudo = c.semXml ? rtl::Variant() : rtl::Variant(xml);
    Exec(
        "INSERT INTO ZELTA_FIS.MDE_CONSULTARETORNO (ID_MDECONSULTARETORNO, CODIGO_EMPRESA, CHAVE,"
        " TIPO_CONSULTA, SITUACAO_NFE, CNPJ_EMITENTE, DHEMI, SERIE, NNF, VALOR_TOTAL)"
        " VALUES (:I, 1, :C, 'CTE', 'AUTORIZADA', :J, :D, 1, :I, 250)",
        {{"I", c.numero}, {"C", chave}, {"J", chave.substr(6, 14)}, {"D", c.emissao}});
    if (c.complementar)
      Exec(
          "INSERT INTO ZELTA_VEN.MULTICTE_COMPLEMENTAR (ID_MULTICTE_COMPLEMENTAR, CODIGO_EMPRESA,"
          " PROTOCOLO_INTEGRACAO, INTEGRADO, CTE_NUMERO, CTE_SERIE, CTE_CHAVE_ACESSO,"
          " CTE_DATA_EMISSAO, CTE_SITUACAO, CTE_XML, CTE_FINALIZADO)"
          " VALUES (:I, 1, :I, 1, :I, 1, :C, :D, 'A', :X, 0)",
          {{"I", c.numero}, {"C", chave}, {"D", c.emissao}, {"X", conteudo}});
    else
      Exec(
          "INSERT INTO ZELTA_VEN.ITEM_MULTICTE (ID_ITEM_MULTICTE, SEQUENCIAL_ROMANEIO,"
          " SEQUENCIAL_PEDIDO, INTEGRADO, PROTOCOLO_INTEGRACAO, CTE_NUMERO, CTE_SERIE,"
          " CTE_CHAVE_ACESSO, CTE_DATA_EMISSAO, CTE_SITUACAO, CTE_XML, CTE_FINALIZADO)"
          " VALUES (:I, 69901, 69901, 1, :I, :I, 1, :C, :D, 'A', :X, 0)",
          {{"I", c.numero}, {"C", chave}, {"D", c.emissao}, {"X", conteudo}});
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
