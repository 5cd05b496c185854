// The tab "Multi CTe" driven as a clerk: the platform's CT-e listed with their notes, "Importar
// Multi CTe" booking the chosen one without a clerk or refusing it with the text on its row,
// the application's error handler during and after the booking, two workstations on one row,
// and the freight platform's booking through the same road.

#include <regex>

#include "freightplatform/ImportacaoCTeMultiCTe.h"
#include "platform/data/DBTables.h"
#include "tests/support/ContaComandos.h"
#include "tests/inbound/intake/MultiCTeNotaEntradaFixture.h"
#include "tests/support/OutraEstacao.h"

namespace {

constexpr const char* kAnterior =
    "Data de Emissão é \"anterior\" a data de ativação das Regras de Imposto Automático";

}  // namespace

TEST_F(MultiCTeNotaEntradaTest, ARefusedRowShowsItsTextInTheErrorColumnAndBooksNothing) {
  struct Caso {
    const char* nome;
    TCTe cte;
    std::string sql;  // the configuration the case changes
    std::string texto;
  };
  const Caso casos[] = {
      {"a day before the rules' start", {69901, Inicio() - 1}, "", kAnterior},
      {"no automatic rules",
       {69902, Hoje() - 2},
       "UPDATE ZELTA.CONFIG_ZELTA SET INICIO_IMPOSTO_ENTRADA_AUTO = NULL",
       "É necessário ativar as Regras de Imposto Automático para realizar a importação do Multi "
       "Cte"},
      {"complementary without its category",
       {69903, Hoje() - 2, true},
       "UPDATE ZELTA_VEN.PARAMETROS SET MULTICTE_COMP_CATEGORIA = NULL WHERE CODIGO_EMPRESA = " +
           std::to_string(kEmpresa),
       "Não foi configurado uma \"Categoria de Entrada\" para a importação do Multi Cte!\r"
       "Verifique em: Parâmetros Módulo de Vendas -> Aba \"Multi CTe\" -> \"Categoria CTe\"."},
      {"an account of another company",
       {69904, Hoje() - 2},
       "UPDATE ZELTA_FIS.CONTA_CONTABIL SET CODIGO_EMPRESA = 2 WHERE CODIGO_CONTA_CONTABIL = " +
           std::to_string(contaContabil),
       "Não foi configurado uma \"Conta Contábil\" para a importação do Multi Cte!\r"
       "Verifique em: Parâmetros Módulo de Vendas -> Aba \"Multi CTe\" -> Distribuição "
       "Financeira -> \"Conta Contábil\"."},
      {"cost centres without a cost object",
       {69905, Hoje() - 2},
       "UPDATE ZELTA_VEN.PARAMETROS SET MULTICTE_OBJETO_CUSTO = NULL WHERE CODIGO_EMPRESA = " +
           std::to_string(kEmpresa),
       "Não foi configurado um \"Objeto de Custo\" para a importação do Multi Cte!\r"
       "Verifique em: Parâmetros Módulo de Vendas -> Aba \"Multi CTe\" -> Distribuição "
       "Financeira -> \"Objeto de Custo\"."},
      {"layout 2.00", {69906, Hoje() - 2, false, "2.00"}, "", ""},
      {"no XML", {69907, Hoje() - 2, false, "3.00", true}, "", ""},
      {"a transport-value guide",
       {69908, Hoje() - 2, false, "3.00", false,
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><GTVeProc "
        "xmlns=\"http://www.portalfiscal.inf.br/cte\" versao=\"4.00\"><GTVe/></GTVeProc>"},
       "",
       ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    const std::string chave = Linha(c.cte);
    std::string texto = c.texto;
    if (c.cte.versao != "3.00")
      texto =
          "Erro ao importar XML: Versão de XML não suportada! Apenas permitida versão 4.00 "
          "do layout da NFe! - Chave de Acesso: " +
          chave;
    if (c.cte.semXml)
      texto = "Erro ao importar XML do CTe: Chave de Acesso: " + chave + " não encontrada!";
    if (!c.cte.xml.empty()) texto = "Erro ao importar XML: Tipo GTVe! - Chave de Acesso: " + chave;
    if (!c.sql.empty()) Exec(c.sql);
    if (!lista) AbreAba();
    vcl::UserClick(lista->btnLocaliza);
    Importa(chave);
    EXPECT_EQ(Log(chave, c.cte.complementar), texto);
    EXPECT_EQ(Celula(chave, "Erro"), texto);
    EXPECT_EQ(Celula(chave, "Documento", 1), "");
    EXPECT_EQ(NotasDaChave(chave), 0);
    EXPECT_FALSE(lista->pnlGerandoNota->Visible());
    // The guide's addressed document leaves the import list for good.
    if (!c.cte.xml.empty()) {
      EXPECT_EQ(Texto("SELECT SITUACAO_NFE || ARQUIVO_XML_INVALIDO || IGNORAR_IMPORTACAO"
                      " FROM ZELTA_FIS.MDE_CONSULTARETORNO WHERE CHAVE = :C",
                      {{"C", chave}}),
                "GTVeS1");
    }
    if (c.cte.numero == 69901) testsupport::Screenshot(*lista, "nota_entrada_multicte_recusa");
    // Back to the configuration every case starts from.
    Exec("UPDATE ZELTA.CONFIG_ZELTA SET INICIO_IMPOSTO_ENTRADA_AUTO = :D", {{"D", Inicio()}});
    Exec("UPDATE ZELTA_FIS.CONTA_CONTABIL SET CODIGO_EMPRESA = :E WHERE CODIGO_CONTA_CONTABIL = :C",
         {{"E", kEmpresa}, {"C", contaContabil}});
    Exec(
        "UPDATE ZELTA_VEN.PARAMETROS SET MULTICTE_COMP_CATEGORIA = :COMP,"
        " MULTICTE_OBJETO_CUSTO = :OC WHERE CODIGO_EMPRESA = :E",
        {{"COMP", categoriaComplementar}, {"OC", objetoCusto}, {"E", kEmpresa}});
  }
  EXPECT_TRUE(erros.empty()) << erros.front();
}

// Each kind books in its own category, both dates the CT-e's emission; the grid then shows the
// note in its band and an empty "Erro". The panel stands while the note is made.
TEST_F(MultiCTeNotaEntradaTest, EachKindIsBookedInItsCategoryAndTheGridShowsTheNote) {
  struct Caso {
    const char* nome;
    TCTe cte;
    std::int64_t categoria;
  };
  const Caso casos[] = {
      {"a load's CT-e", {69911, Hoje() - 3}, categoria},
      {"a complementary CT-e", {69912, Hoje() - 2, true}, categoriaComplementar},
  };
  std::vector<std::string> chaves;
  for (const Caso& c : casos) chaves.push_back(Linha(c.cte));
  AbreAba();
  EXPECT_EQ(Celula(chaves[1], "Tipo"), "MultiCTe Complementar");
  EXPECT_EQ(Celula(chaves[0], "Tipo"), "MultiCTe");
  EXPECT_EQ(Celula(chaves[0], "Situação"), "Autorizada");
  testsupport::Screenshot(*lista, "nota_entrada_multicte");
  for (std::size_t i = 0; i < std::size(casos); ++i) {
    const Caso& c = casos[i];
    SCOPED_TRACE(c.nome);
    bool painel = false;
    DetalheAoFim([&](TF_Nota_Entrada_Detalhe_Novo&) { painel = lista->pnlGerandoNota->Visible(); });
    Importa(chaves[i]);
    ASSERT_TRUE(erros.empty()) << erros.front();
    EXPECT_EQ(Log(chaves[i], c.cte.complementar), "<null>");
    const std::int64_t nota = NotaDaChave(chaves[i]);
    ASSERT_NE(nota, 0);
    EXPECT_TRUE(painel);
    EXPECT_FALSE(lista->pnlGerandoNota->Visible());
    EXPECT_EQ(Scalar("SELECT SEQUENCIAL_CATEGORIA_ENTRADA FROM ZELTA_MAT.NOTA_ENTRADA"
                     " WHERE SEQUENCIAL_NOTA_ENTRADA = :N",
                     {{"N", nota}})
                  .AsInteger(),
              c.categoria);
    EXPECT_EQ(Texto("SELECT TO_CHAR(DATA_EMISSAO, 'DD/MM/YYYY') || ' ' ||"
                    " TO_CHAR(DATA_ENTRADA, 'DD/MM/YYYY') FROM ZELTA_MAT.NOTA_ENTRADA"
                    " WHERE SEQUENCIAL_NOTA_ENTRADA = :N",
                    {{"N", nota}}),
              rtl::FormatDateTime("dd/mm/yyyy", c.cte.emissao) + " " +
                  rtl::FormatDateTime("dd/mm/yyyy", c.cte.emissao));
    EXPECT_EQ(Celula(chaves[i], "Erro"), "");
    EXPECT_EQ(Celula(chaves[i], "Documento", 1), std::to_string(c.cte.numero));
  }
  testsupport::Screenshot(*lista, "nota_entrada_multicte_lancados");
}

// A row's booking, its closing included, reads the install's settings once, and a key column
// whose type the session has learnt is not asked again: on the server each of those was a
// round trip, a dozen and ten a row.
TEST_F(MultiCTeNotaEntradaTest, ARowReadsTheSettingsOnceAndNoKeyColumnTwice) {
  const std::string primeira = Linha({69941, Hoje() - 3});
  const std::string segunda = Linha({69942, Hoje() - 2});
  AbreAba();
  DetalheAoFim();
  Importa(primeira);
  ASSERT_NE(NotaDaChave(primeira), 0);
  // As the engine receives them: a table's name, on the embedded one, with its alias.
  const std::regex configuracao(R"(^SELECT .* FROM ZELTA(\.|__)CONFIG_ZELTA( CONFIG_ZELTA)?$)",
                                std::regex::icase);
  const std::regex tipoDaChave(R"(^SELECT \w+ FROM [\w.]+( \w+)? WHERE 1 = 0$)", std::regex::icase);
  {
    testsupport::ComandosQue leituras(
        [&](const std::string& sql) { return std::regex_search(sql, configuracao); });
    testsupport::ComandosQue tipos(
        [&](const std::string& sql) { return std::regex_search(sql, tipoDaChave); });
    DetalheAoFim();
    Importa(segunda);
    EXPECT_EQ(leituras.n, 1);
    EXPECT_EQ(tipos.n, 0);
  }
  EXPECT_NE(NotaDaChave(segunda), 0);
  EXPECT_EQ(Log(segunda), "<null>");
  EXPECT_TRUE(erros.empty()) << erros.front();
}

// A second attempt starts from an empty log: the first failure's text is gone, whatever the
// second one gives.
TEST_F(MultiCTeNotaEntradaTest, ASecondAttemptClearsTheFirstText) {
  const std::string chave = Linha({69921, Hoje() - 2});
  Exec("UPDATE ZELTA.CONFIG_ZELTA SET INICIO_IMPOSTO_ENTRADA_AUTO = :D", {{"D", Hoje()}});
  AbreAba();
  Importa(chave);
  EXPECT_EQ(Celula(chave, "Erro"), kAnterior);
  Exec("UPDATE ZELTA.CONFIG_ZELTA SET INICIO_IMPOSTO_ENTRADA_AUTO = :D", {{"D", Inicio()}});
  DetalheAoFim();
  Importa(chave);
  EXPECT_EQ(Celula(chave, "Erro"), "");
  EXPECT_EQ(Log(chave), "<null>");
  EXPECT_NE(NotaDaChave(chave), 0);
  // A third attempt of a booked CT-e is refused by its key, and says so on the row.
  Importa(chave);
  EXPECT_NE(Log(chave).find("já existe cadastrada no sistema"), std::string::npos) << Log(chave);
  EXPECT_EQ(NotasDaChave(chave), 1);
  EXPECT_TRUE(erros.empty()) << erros.front();
}

// While the window books, an error that reaches the application lands on the row; afterwards,
// after a booking and after a failed one, errors reach the application's own handler again.
TEST_F(MultiCTeNotaEntradaTest, TheApplicationsHandlerIsBackAfterEveryBooking) {
  const std::string chave = Linha({69931, Hoje() - 2, true});
  AbreAba();
  auto falha = [](const char* texto) {
    vcl::Application->HandleException(nullptr, std::make_exception_ptr(rtl::Exception(texto)));
  };
  DetalheAoFim([&](TF_Nota_Entrada_Detalhe_Novo&) { falha("Falha durante a gravação"); });
  Importa(chave);
  EXPECT_TRUE(erros.empty()) << erros.front();
  EXPECT_EQ(Log(chave, true), "Falha durante a gravação");
  falha("depois do lançamento");
  EXPECT_EQ(erros, std::vector<std::string>{"depois do lançamento"});
  erros.clear();
  // Booked already: this time the booking itself fails.
  Importa(chave);
  EXPECT_NE(Log(chave, true).find("já existe cadastrada no sistema"), std::string::npos);
  falha("depois da falha");
  EXPECT_EQ(erros, std::vector<std::string>{"depois da falha"});
  erros.clear();
}

// "Posicionar na Inconsistência" and the grid's double click: the CT-e's key in the search, the
// tab of its document, and the clerk's search put back.
TEST_F(MultiCTeNotaEntradaTest, PositioningGoesToTheCTesDocumentAndPutsTheSearchBack) {
  const std::string semNota = Linha({69941, Hoje() - 2});
  const std::string comNota = Linha({69942, Hoje() - 2});
  Exec(
      "INSERT INTO ZELTA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA,"
      " NOTA_ENTRADA, DATA_ENTRADA, DATA_EMISSAO, CHAVE_ACESSO_NFE, SITUACAO)"
      " VALUES (69942, :E, 69942, :D, :D, :C, 'A')",
      {{"E", kEmpresa}, {"D", Hoje() - 2}, {"C", comNota}});
  AbreAba();
  vcl::UserKey(lista->Word_Search, 'A', vcl::ssCtrl);
  vcl::UserKey(lista->Word_Search, vcl::VK_DELETE);
  auto duploClique = [&](const std::string& chave) {
    if (lista->pgPrincipal->ActivePage() != lista->tsMultiCte) {
      ASSERT_TRUE(lista->pgPrincipal->UserSelectTab(lista->tsMultiCte));
    }
    const int r = LinhaGrade(chave);
    ASSERT_GE(r, 0);
    lista->grd_MultiCte->UserDblClickShownCell(r, 0);
  };
  duploClique(semNota);
  EXPECT_EQ(lista->pgPrincipal->ActivePage(), lista->tsImportacaoXML);
  EXPECT_EQ(lista->Word_Search->Text(), "");
  bool detalhe = false;
  dialogos.Modal(kDetalhe, [&](vcl::TForm& f) {
    detalhe = true;
    auto& d = dynamic_cast<TF_Nota_Entrada_Detalhe_Novo&>(f);
    d.Cancela();
    d.SetModalResult(vcl::mrCancel);
  });
  duploClique(comNota);
  EXPECT_EQ(lista->pgPrincipal->ActivePage(), lista->tsNotasEntrada);
  EXPECT_TRUE(detalhe);
  EXPECT_EQ(lista->Word_Search->Text(), "");
  EXPECT_EQ(Celula(comNota, "Documento", 1), "69942");
  EXPECT_TRUE(erros.empty()) << erros.front();
}

// The freight platform's "Resolve" books through the same road: without a list open, one of its
// own lives around the booking and goes with it; the note's key comes back. Nobody waits at the
// window, so the booked note is closed but not opened (the responder refuses any window).
TEST_F(MultiCTeNotaEntradaTest, ThePlatformsBookingMakesTheNoteThroughAListOfItsOwn) {
  const hostdb::TCTeXmlDemo doc = hostdb::CTePlataformaDemo(69961, Hoje() - 2, 31000);
  multicte::TImportacaoCTe d;
  d.codigoEmpresa = kEmpresa;
  d.ufEmpresa = "RS";
  d.chaveAcesso = doc.Chave();
  d.xml = hostdb::XmlCTePlataformaDemo(doc);
  d.dataEmissao = doc.emissao;
  d.dataEntrada = Hoje();
  d.categoriaEntrada = categoria;
  d.conta = contaNumero;
  d.objetoCusto = objetoCusto;
  ASSERT_EQ(F_Nota_Entrada_Novo, nullptr);
  const std::int64_t nota = multictentrada::ImportaCTePlataforma(db(), dono.get(), d);
  EXPECT_EQ(nota, NotaDaChave(doc.Chave()));
  EXPECT_EQ(Texto("SELECT SITUACAO FROM ZELTA_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :N",
                  {{"N", nota}}),
            "F");
  EXPECT_EQ(F_Nota_Entrada_Novo, nullptr);
  EXPECT_EQ(dono->ComponentCount(), 0);
  EXPECT_TRUE(erros.empty()) << erros.front();
}

// A CT-e the platform hands over changed after its carrier signed it books nothing: the
// booking stops with the reason, which the platform's row takes.
TEST_F(MultiCTeNotaEntradaTest, APlatformsCTeChangedAfterSigningBooksNothing) {
  const hostdb::TCTeXmlDemo doc = hostdb::CTePlataformaDemo(69962, Hoje() - 2, 31000);
  multicte::TImportacaoCTe d;
  d.codigoEmpresa = kEmpresa;
  d.ufEmpresa = "RS";
  d.chaveAcesso = doc.Chave();
  d.xml = hostdb::XmlCTePlataformaDemo(doc);
  const std::string valor = "<vTPrest>" + hostdb::DecimalXmlDemo(doc.valorCentavos);
  ASSERT_NE(d.xml.find(valor), std::string::npos);
  d.xml.replace(d.xml.find(valor), valor.size(), "<vTPrest>3100.00");
  d.dataEmissao = doc.emissao;
  d.dataEntrada = Hoje();
  d.categoriaEntrada = categoria;
  d.conta = contaNumero;
  d.objetoCusto = objetoCusto;
  const std::int64_t notas = Scalar("SELECT COUNT(*) FROM ZELTA_MAT.NOTA_ENTRADA").AsInteger();
  try {
    multictentrada::ImportaCTePlataforma(db(), dono.get(), d);
    ADD_FAILURE() << "booked";
  } catch (const rtl::Exception& e) {
    EXPECT_STREQ(e.what(),
                 "O XML foi alterado depois de assinado: a assinatura digital do documento não "
                 "confere. Nada foi gravado.");
  }
  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ZELTA_MAT.NOTA_ENTRADA").AsInteger(), notas);
  EXPECT_EQ(dono->ComponentCount(), 0);
}

// Two clerks book the same row, each on a connection of its own: the other workstation's
// booking holds the company until it commits; this one waits for it and is refused by the key,
// the refusal on the row. One note.
TEST_F(MultiCTeNotaEntradaTest, TwoClerksBookingTheSameRowMakeOneNote) {
  const std::string chave = Linha({69971, Hoje() - 2});
  AbreAba();
  std::unique_ptr<data::TDatabase> outra = db().OpenSecondConnection();
  const testsupport::TOutraEstacao r = testsupport::ComOutraEstacao(
      *outra,
      [&](data::TDatabase& o) {
        hostdb::Exec(o,
                     "SELECT CODIGO_EMPRESA FROM ZELTA_FIS.EMPRESA WHERE CODIGO_EMPRESA = :E"
                     " FOR UPDATE",
                     {{"E", kEmpresa}});
        hostdb::Exec(o,
                     "INSERT INTO ZELTA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA,"
                     " NOTA_ENTRADA, DATA_ENTRADA, CHAVE_ACESSO_NFE, SITUACAO)"
                     " VALUES (69971, :E, 69971, :D, :C, 'A')",
                     {{"E", kEmpresa}, {"D", Hoje()}, {"C", chave}});
      },
      [&] { Importa(chave); });
  EXPECT_EQ(r.falha, "");
  EXPECT_NE(Log(chave).find("já existe cadastrada no sistema"), std::string::npos) << Log(chave);
  EXPECT_EQ(Celula(chave, "Documento", 1), "69971");
  EXPECT_EQ(NotasDaChave(chave), 1);
  EXPECT_TRUE(erros.empty()) << erros.front();
}
