// "&Gerar Nota Entrada" clicked as a clerk against the fake tax authority: one authorised row
// at a time, the authority's situation read as it is (a cancellation marks the row, any other
// answer is its reason), the stored layout checked, a GTVe left out of the tab, the recipient
// and the booked key checked, the import window shown, and one row taken by one clerk.
#include <memory>

#include "frame/DataModuleLibrary.h"
#include "inbound/intake/GeracaoNotaEntradaDFe.h"
#include "platform/data/DBTables.h"
#include "tests/inbound/import/XmlImportacaoFixture.h"
#include "tests/inbound/intake/GeracaoNotaEntradaFixture.h"
#include "tests/support/Screenshot.h"

namespace {

using vcl::DialogKind;

std::string Troca(std::string s, const std::string& de, const std::string& para) {
  const auto p = s.find(de);
  if (p != std::string::npos) s.replace(p, de.size(), para);
  return s;
}

}  // namespace

TEST_F(GeracaoNotaEntradaTest, TwoAuthorisedRowsAreRefusedBeforeTheAuthorityIsAsked) {
  const hostdb::TNFeXmlDemo a = Compra(72101), b = Compra(72102);
  Linha(a.Chave(), "NFE", a.Xml());
  Linha(b.Chave(), "NFE", b.Xml());
  AbreAba();
  Gera();
  EXPECT_EQ(Log(), std::vector<std::string>{"Nenhuma nota foi selecionada para gerar a entrada!"});
  Marca(a.Chave());
  Marca(b.Chave());
  const char* kUma = "Não é permitido selecionar mais que 1 nota simultaneamente!";
  dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk, kUma);
  Gera();
  EXPECT_EQ(Log().back(), kUma);
  testsupport::Screenshot(*lista, "nota_entrada_gerar_nota_log");
  EXPECT_EQ(lista->redtResultado->LineAttributes(static_cast<int>(Log().size()) - 1).Color,
            vcl::clRed);
  EXPECT_TRUE(kit.sefaz.Pedidos("NFeConsultaProtocolo").empty());
}

TEST_F(GeracaoNotaEntradaTest, TheAuthoritysAnswerIsReadAsItIsAndOnlyACancellationMarksTheRow) {
  struct Caso {
    std::int64_t numero;
    const char* cStat;
    const char* xMotivo;
    const char* situacao;  // of the row afterwards
    std::string linha;     // the log's last line ("" : the reason)
  } casos[] = {
      {72201, "653", "Rejeicao: NF-e Cancelada, arquivo indisponivel para download", "CANCELADA",
       "Essa NFe foi cancelada na SEFAZ! Chave de acesso: "},
      {72202, "137", "Nenhum documento localizado para o Destinatario", "AUTORIZADA", ""},
      {72203, "656", "Rejeicao: Consumo Indevido", "AUTORIZADA", ""},
      {72204, "110", "Uso Denegado", "AUTORIZADA", ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.cStat);
    const hostdb::TNFeXmlDemo n = Compra(c.numero);
    Linha(n.Chave(), "NFE", n.Xml());
    ConsultaResponde(c.cStat, c.xMotivo);
    AbreAba();
    Marca(n.Chave());
    Gera();
    const std::vector<std::string> log = Log();
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0], "Consultando situação da NFe na Sefaz.");
    EXPECT_EQ(log[1], c.linha.empty() ? std::string(c.xMotivo) : c.linha + n.Chave());
    EXPECT_EQ(lista->redtResultado->LineAttributes(1).Color, vcl::clRed);
    EXPECT_EQ(Marcas(n.Chave()), std::string(c.situacao) + "|-|0|S");
    EXPECT_TRUE(dialogos.Shown().empty()) << "no window opened";
    EXPECT_EQ(NotasDaChave(n.Chave()), 0);
    lista->Free();
    lista = nullptr;
  }
}

TEST_F(GeracaoNotaEntradaTest, AStoredLayoutOtherThanTheOnesTakenIsRefused) {
  const hostdb::TNFeXmlDemo n = Compra(72301);
  kit.sefaz.RecebeNFe(n.Chave(), "143260072301001", cnpjEmpresa);
  Linha(n.Chave(), "NFE", Troca(n.Xml(), "versao=\"4.00\"", "versao=\"3.10\""));
  AbreAba();
  Marca(n.Chave());
  Gera();
  EXPECT_EQ(Log().back(),
            "Versão de XML não suportada! Apenas permitida versão 4.00 do layout da NFe! Chave de "
            "Acesso: " +
                n.Chave());
  EXPECT_TRUE(dialogos.Shown().empty());
}

TEST_F(GeracaoNotaEntradaTest, AGTVeIsMarkedAndLeavesTheTab) {
  const std::string chave = xmlteste::Chave(xmlteste::CnpjTransportador(), "64", 72401);
  kit.sefaz.SimulaCTe();
  kit.sefaz.AutorizaCTe(chave, "143260072401001");
  const std::string gtve =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?><GTVeProc "
      "xmlns=\"http://www.portalfiscal.inf.br/cte\" versao=\"4.00\"><GTVe><infCte Id=\"CTe" +
      chave + "\" versao=\"4.00\"/></GTVe></GTVeProc>";
  Linha(chave, "CTE", gtve);
  AbreAba();
  Marca(chave);
  Gera();
  const std::vector<std::string> log = Log();
  ASSERT_GE(log.size(), 3u);
  EXPECT_EQ(log[0], "Consultando situação do CTe na Sefaz.");
  EXPECT_EQ(log[log.size() - 2], "Erro ao importar XML - Tipo GTVe!");
  EXPECT_EQ(log.back(),
            "Chave de Acesso Removida da Listagem, Clique no botão Localizar para atualizar!");
  EXPECT_EQ(Marcas(chave), "GTVe|S|1|S");
  EXPECT_FALSE(NaLista(chave));
  EXPECT_TRUE(dialogos.Shown().empty());
}

TEST_F(GeracaoNotaEntradaTest, AnNFeOfAnotherRecipientIsRefused) {
  const hostdb::TNFeXmlDemo n = Compra(72501);
  const std::string outra = hostdb::CnpjComDigitos("334445550001");
  kit.sefaz.RecebeNFe(n.Chave(), "143260072501001", outra);
  Linha(n.Chave(), "NFE", Troca(n.Xml(), "<dest><CNPJ>" + cnpjEmpresa, "<dest><CNPJ>" + outra));
  AbreAba();
  Marca(n.Chave());
  Gera();
  EXPECT_EQ(Log().back(),
            "CNPJ do Destinatário da Nota não confere com a Empresa selecionada. Chave de Acesso: " +
                n.Chave());
  EXPECT_TRUE(dialogos.Shown().empty());
}

TEST_F(GeracaoNotaEntradaTest, PendingWorkOfTheSessionStopsBeforeAnythingIsAsked) {
  const hostdb::TNFeXmlDemo n = Compra(72601);
  Linha(n.Chave(), "NFE", n.Xml());
  AbreAba();
  Marca(n.Chave());
  db().StartTransaction();
  Exec("UPDATE ZELTA_MAT.NOTA_ENTRADA SET VALOR_TOTAL = VALOR_TOTAL + 1 WHERE NOTA_ENTRADA = 45101");
  Gera();
  EXPECT_NE(Log().back().find("Existem alterações ainda não gravadas"), std::string::npos)
      << Log().back();
  EXPECT_TRUE(db().InTransaction()) << "nothing committed";
  db().Rollback();
  EXPECT_TRUE(kit.sefaz.Pedidos("NFeConsultaProtocolo").empty());
}

// Two clerks on connections of their own: while one has the row in the import window the
// other cannot take it, and once the first booked it the key names the note.
TEST_F(GeracaoNotaEntradaTest, TwoClerksGeneratingFromOneRowMakeOneNote) {
  const hostdb::TNFeXmlDemo n = Compra(72701);
  kit.sefaz.RecebeNFe(n.Chave(), "143260072701001", cnpjEmpresa);
  const double id = Linha(n.Chave(), "NFE", n.Xml());
  std::unique_ptr<data::TDatabase> outra = db().OpenSecondConnection();
  AbreAba();
  Marca(n.Chave());
  {
    // The other clerk has it first.
    geracaodfe::TReservaLinha dela(*outra, id);
    ASSERT_TRUE(dela.Tomada());
    Gera();
    EXPECT_EQ(Log().back(), geracaodfe::kLinhaEmUso + n.Chave());
    EXPECT_TRUE(kit.sefaz.Pedidos("NFeConsultaProtocolo").empty());
  }
  Marca(n.Chave());
  Mostra([&](TJanela& j) {
    testsupport::Screenshot(j, "nota_entrada_gerar_nota");
    EXPECT_EQ(j.nChaveAcesso, n.Chave());
    EXPECT_EQ(j.nEspecie, "NFE");
    EXPECT_EQ(j.codigo_fornecedor, hostdb::kFornecedorEntradaDemo);
    EXPECT_FALSE(geracaodfe::TReservaLinha(*outra, id).Tomada());
    DataECategoria(j, Hoje(), hostdb::kCategoriaCompraDemo);
    DigitaMateriais(j, {{"5001", 5001}});
    dialogos.Expect(DialogKind::MessageBox, vcl::mrOk,
                    "Documento 72701 - Dados Importados com sucesso.");
    DetalheAoFim();
    Importa(j);
  });
  Gera();
  EXPECT_EQ(NotasDaChave(n.Chave()), 1);
  EXPECT_FALSE(NaLista(n.Chave()));
  // The other clerk, whose list still shows the row, now takes it and is told of the note.
  geracaodfe::TReservaLinha dela(*outra, id);
  EXPECT_TRUE(dela.Tomada());
  lista->ImportaDocumentoDFe(1, n.Chave(), "NFE");
  const std::string nota = Texto(
      "SELECT NOTA_ENTRADA FROM ZELTA_MAT.NOTA_ENTRADA WHERE CHAVE_ACESSO_NFE = :C",
      {{"C", n.Chave()}});
  // The log shows the text's line breaks as lines.
  const std::vector<std::string> log = Log();
  ASSERT_GE(log.size(), 5u);
  EXPECT_EQ(std::vector<std::string>(log.end() - 5, log.end()),
            (std::vector<std::string>{
                "Uma nota de entrada com esta chave de acesso já existe cadastrada no sistema", "",
                "Documento: " + nota, "Data de Entrada: " + rtl::FormatDateTime("dd/mm/yyyy", Hoje()),
                "Chave de Acesso: " + n.Chave()}));
  EXPECT_EQ(NotasDaChave(n.Chave()), 1);
}

TEST(GeracaoNotaEntradaDFe, TheLayoutIsTheRootsAndAGTVeIsNoCTe) {
  const std::string nfe = xmlteste::TNFe().Xml();
  xmlteste::TCTe cte4;
  cte4.versao = "4.00";
  struct Caso {
    const char* nome;
    std::string xml;
    const char* especie;
    const char* versao;
    bool gtve, aceita;
  } casos[] = {
      {"NF-e 4.00", nfe, "NFE", "4.00", false, true},
      {"NF-e 3.10", Troca(nfe, "versao=\"4.00\"", "versao=\"3.10\""), "NFE", "3.10", false, false},
      {"a 4.00 in the text only", Troca(nfe, "versao=\"4.00\"", "versao=\"3.10\" x=\"versao=&quot;4.00&quot;\""),
       "NFE", "3.10", false, false},
      {"CT-e 3.00", xmlteste::TCTe().Xml(), "CTE", "3.00", false, true},
      {"CT-e 4.00", cte4.Xml(), "CTE", "4.00", false, true},
      {"a CT-e called an NF-e", xmlteste::TCTe().Xml(), "NFE", "", false, false},
      {"GTVe", "<GTVeProc versao=\"4.00\"><GTVe/></GTVeProc>", "CTE", "", true, false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    const geracaodfe::TVersaoDFe v = geracaodfe::VersaoDFe(c.xml, c.especie);
    EXPECT_EQ(v.versao, c.versao);
    EXPECT_EQ(v.gtve, c.gtve);
    EXPECT_EQ(geracaodfe::VersaoAceita(v.versao, c.especie), c.aceita);
  }
  xmlteste::TNFe doctype;
  doctype.antesDoRaiz = "<!DOCTYPE nfeProc [<!ENTITY x \"y\">]>";
  EXPECT_THROW(geracaodfe::VersaoDFe(doctype.Xml(), "NFE"), rtl::Exception);
}

TEST(GeracaoNotaEntradaDFe, OnlyTheStatusesThatDenyReadAsADenial) {
  struct Caso {
    const char* cStat;
    const char* situacao;
  } casos[] = {{"100", "AUTORIZADA"}, {"138", "AUTORIZADA"}, {"101", "CANCELADA"},
               {"653", "CANCELADA"},  {"110", "DENEGADA"},   {"301", "DENEGADA"},
               {"137", ""},           {"656", ""},           {"633", ""},
               {"", ""}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.cStat);
    EXPECT_EQ(geracaodfe::SituacaoDoStatus(geracaodfe::StatusDaResposta(c.cStat)), c.situacao);
  }
}

TEST_F(GeracaoNotaEntradaTest, TheStateAndItsAuthorityCodeGoBothWays) {
  EXPECT_EQ(geracaodfe::UFPorCodigoOrgao(db(), "43"), "RS");
  EXPECT_EQ(geracaodfe::CodigoOrgaoPorUF(db(), "RS"), "43");
  EXPECT_EQ(geracaodfe::UFPorCodigoOrgao(db(), "00"), "");
}
