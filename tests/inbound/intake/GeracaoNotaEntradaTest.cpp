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

// A CT-e whose ide names its service taker: toma3 "3" the recipient, "0" the sender, or toma4
// with its own CNPJ.
// Signed after the taker goes in, as its carrier signs it.
std::string TomadoPor(const xmlteste::TCTe& cte, const std::string& toma) {
  return hostdb::AssinaDocumentoFornecedorDemo(
      Troca(cte.Texto(), "</UFFim></ide>", "</UFFim>" + toma + "</ide>"));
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
  Linha(n.Chave(), "NFE",
        hostdb::AssinaDocumentoFornecedorDemo(
            Troca(n.Texto(), "versao=\"4.00\"", "versao=\"3.10\"")));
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
  Linha(n.Chave(), "NFE",
        hostdb::AssinaDocumentoFornecedorDemo(
            Troca(n.Texto(), "<dest><CNPJ>" + cnpjEmpresa, "<dest><CNPJ>" + outra)));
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
  // The supplier's open advances are offered first; the clerk keeps the due dates.
  dialogos.Expect(DialogKind::MessageDlg, vcl::mrNo, kAdiantamentos);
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
  ASSERT_EQ(NotasDaChave(n.Chave()), 1) << testing::PrintToString(Log());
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

// An authorised NF-e whose XML is not stored yet: downloaded from the national distribution
// after the recipient's manifestation, kept with the row's marks, then shown for booking.
TEST_F(GeracaoNotaEntradaTest, AMissingXmlIsDownloadedKeptAndHandedOver) {
  const hostdb::TNFeXmlDemo n = Compra(72801);
  kit.sefaz.ArmazenaNFeDestinada(n.Chave(), n.Xml(), cnpjEmpresa);
  Manifesta(n.Chave());
  const double id = Linha(n.Chave(), "NFE", "");
  AbreAba();
  Marca(n.Chave());
  bool mostrada = false;
  dialogos.Expect(DialogKind::MessageDlg, vcl::mrNo, kAdiantamentos);
  Mostra([&](TJanela& j) {
    mostrada = true;
    EXPECT_EQ(j.nChaveAcesso, n.Chave());
    EXPECT_EQ(j.CNPJDestinatario, cnpjEmpresa);
    // What the clerk has read so far, before the window took over.
    EXPECT_EQ(Log(), (std::vector<std::string>{
                         "Consultando situação da NFe na Sefaz.", "Buscando xml pendente de importação.",
                         "Executando download da NFe.", "Download da NFE concluído."}));
    EXPECT_EQ(lista->redtResultado->LineAttributes(3).Color, vcl::clGreen);
  });
  Gera();
  EXPECT_TRUE(mostrada);
  EXPECT_EQ(Texto("SELECT ARQUIVO_XML FROM ZELTA_FIS.MDE_XMLNFE WHERE CHAVE = :C"
                  " AND ID_MDECONSULTARETORNO = :I AND TIPO_CONSULTA = 'NFE'",
                  {{"C", n.Chave()}, {"I", id}}),
            n.Xml());
  EXPECT_EQ(Texto("SELECT CIENCIAOPERACAO_CONFIRMADA || XML_DOWNLOAD || XML_EXPORTADO || '|' ||"
                  " WEBSERVICE_RETORNO FROM ZELTA_FIS.MDE_CONSULTARETORNO WHERE CHAVE = :C",
                  {{"C", n.Chave()}}),
            "SSS|Download NFe gerado a partir da importação");
  const auto pedidos = kit.sefaz.Pedidos("NFeDistribuicaoDFe");
  ASSERT_EQ(pedidos.size(), 1u);
  EXPECT_NE(pedidos[0].Mensagem.find("<chNFe>" + n.Chave() + "</chNFe>"), std::string::npos);
  EXPECT_NE(pedidos[0].Mensagem.find("<CNPJ>" + cnpjEmpresa + "</CNPJ>"), std::string::npos);
}

// What the distribution answers instead of the document: each refusal in the log or as the
// cancellation's warning, nothing kept and no window.
TEST_F(GeracaoNotaEntradaTest, ADownloadThatBringsNoDocumentStopsTheGeneration) {
  const size_t maximo = edockit::TspdComponente::kTamanhoMaximoXmlDistribuicao;
  const std::string grande = "<a>" + std::string(maximo - 6, ' ') + "</a>";
  struct Caso {
    const char* nome;
    std::int64_t numero;
    bool manifesta;
    std::string forca;   // the distribution's status for every request
    std::string docZip;  // a scripted docZip (138)
    std::string linha;   // the log's last line, the key after it
    const char* aviso;   // or the warning shown
    const char* situacao;
  } casos[] = {
      {"a summary before any manifestation", 72901, false, "", "",
       "A Sefaz enviou apenas o resumo do documento: envie a manifestação do destinatário antes "
       "de gerar a entrada. Chave de acesso: ",
       nullptr, "AUTORIZADA"},
      {"refused before any manifestation", 72906, false, "633", "",
       "Rejeição: NF-e indisponível para download devido a ausência de Manifestação do "
       "Destinatário Chave de acesso: ",
       nullptr, "AUTORIZADA"},
      {"cancelled", 72902, true, "653", "", "", "Chave de acesso foi cancelada pelo emitente.",
       "CANCELADA"},
      {"no document", 72903, true, "137", "", "Nenhum documento localizado Chave de acesso: ",
       nullptr, "AUTORIZADA"},
      {"a DOCTYPE", 72904, true, "",
       testsupport::FakeSefaz::CompactaDocZip("<!DOCTYPE r [<!ENTITY e \"x\">]><nfeProc>&e;</nfeProc>"),
       "Erro ao importar XML: Documento compactado inválido: o conteúdo não é um XML aceito (mal "
       "formado ou com DOCTYPE). - Chave de Acesso: ",
       nullptr, "AUTORIZADA"},
      {"past the cap", 72905, true, "", testsupport::FakeSefaz::CompactaDocZip(grande),
       "Erro ao importar XML: O documento descompactado excede o tamanho máximo de 16 MB e não "
       "foi lido. - Chave de Acesso: ",
       nullptr, "AUTORIZADA"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    const hostdb::TNFeXmlDemo n = Compra(c.numero);
    kit.sefaz.SimulaDistribuicao();
    kit.sefaz.ArmazenaNFeDestinada(n.Chave(), n.Xml(), cnpjEmpresa);
    if (c.manifesta) Manifesta(n.Chave());
    kit.sefaz.ForcaRespostaDistribuicao(c.forca);
    if (!c.docZip.empty())
      kit.sefaz.Responde("NFeDistribuicaoDFe", [&c](const testsupport::TPedidoSefaz&) {
        return "<retDistDFeInt xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"1.01\">"
               "<tpAmb>2</tpAmb><verAplic>FAKE</verAplic><cStat>138</cStat><xMotivo>Documento "
               "localizado</xMotivo><dhResp>2026-03-16T09:00:00-03:00</dhResp><ultNSU>"
               "000000000000001</ultNSU><maxNSU>000000000000001</maxNSU><loteDistDFeInt>"
               "<docZip NSU=\"000000000000001\" schema=\"procNFe_v4.00.xsd\">" +
               c.docZip + "</docZip></loteDistDFeInt></retDistDFeInt>";
      });
    Linha(n.Chave(), "NFE", "");
    AbreAba();
    Marca(n.Chave());
    if (c.aviso) dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk, c.aviso);
    Gera();
    if (!c.linha.empty()) {
      EXPECT_EQ(Log().back(), c.linha + n.Chave());
      EXPECT_EQ(lista->redtResultado->LineAttributes(static_cast<int>(Log().size()) - 1).Color,
                vcl::clRed);
    }
    EXPECT_EQ(Marcas(n.Chave()), std::string(c.situacao) + "|-|0|N");
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ZELTA_FIS.MDE_XMLNFE WHERE CHAVE = :C",
                     {{"C", n.Chave()}})
                  .AsInteger(),
              0);
    EXPECT_EQ(dialogos.Shown().size(), c.aviso ? 1u : 0u);
    kit.sefaz.ForcaRespostaDistribuicao("");
    dialogos.Clear();
    lista->Free();
    lista = nullptr;
  }
}

TEST_F(GeracaoNotaEntradaTest, AMissingCTeIsDownloadedByItsNsuAndOpensAsACTe) {
  xmlteste::TCTe cte;
  cte.numero = 73001;
  kit.sefaz.SimulaCTe();
  const std::string nsu = kit.sefaz.ArmazenaCTeDestinado(
      cte.ChaveAcesso(), TomadoPor(cte, "<toma3><toma>3</toma></toma3>"), cnpjEmpresa);
  Linha(cte.ChaveAcesso(), "CTE", "", std::stoll(nsu));
  AbreAba();
  Marca(cte.ChaveAcesso());
  bool mostrada = false;
  Mostra([&](TJanela& j) {
    mostrada = true;
    EXPECT_EQ(j.nEspecie, "CTE");
    EXPECT_EQ(j.nChaveAcesso, cte.ChaveAcesso());
  });
  Gera();
  EXPECT_TRUE(mostrada) << testing::PrintToString(Log());
  const auto pedidos = kit.sefaz.Pedidos("CTeDistribuicaoDFe");
  ASSERT_EQ(pedidos.size(), 1u);
  EXPECT_NE(pedidos[0].Mensagem.find("<NSU>" + nsu + "</NSU>"), std::string::npos)
      << pedidos[0].Mensagem;
  EXPECT_EQ(Texto("SELECT TIPO_CONSULTA FROM ZELTA_FIS.MDE_XMLNFE WHERE CHAVE = :C",
                  {{"C", cte.ChaveAcesso()}}),
            "CTE");
}

TEST_F(GeracaoNotaEntradaTest, ARowLeftTakenByAWorkstationThatDiedIsFreeAfterHalfADay) {
  const hostdb::TNFeXmlDemo n = Compra(73101);
  const double id = Linha(n.Chave(), "NFE", n.Xml());
  struct Caso {
    const char* desde;
    bool tomada;
  } casos[] = {{"SYSDATE - 0.1", false}, {"SYSDATE - 0.6", true}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.desde);
    Exec(std::string("UPDATE ZELTA_FIS.MDE_CONSULTARETORNO SET GERACAO_RESERVA = 'outra-1-1',"
                     " GERACAO_RESERVA_DATA = ") +
             c.desde + " WHERE ID_MDECONSULTARETORNO = :I",
         {{"I", id}});
    EXPECT_EQ(geracaodfe::TReservaLinha(db(), id).Tomada(), c.tomada);
  }
  EXPECT_EQ(Texto("SELECT NVL(GERACAO_RESERVA, '-') FROM ZELTA_FIS.MDE_CONSULTARETORNO"
                  " WHERE ID_MDECONSULTARETORNO = :I",
                  {{"I", id}}),
            "-")
      << "freed when the generation ends";
}

// The freight the company pays is booked in it: a CT-e taken by the company, as its recipient
// or named in toma4, opens the import window; one whose taker is its sender or another company
// is refused in the log.
TEST_F(GeracaoNotaEntradaTest, ACTeIsBookedOnlyByTheCompanyThatTakesItsService) {
  const std::string outra = hostdb::CnpjComDigitos("334445550001");
  struct Caso {
    const char* nome;
    std::string toma;
    bool aceito;
  } const casos[] = {
      {"o destinatário", "<toma3><toma>3</toma></toma3>", true},
      {"a empresa em toma4", "<toma4><toma>4</toma><CNPJ>" + cnpjEmpresa + "</CNPJ></toma4>", true},
      {"o remetente", "<toma3><toma>0</toma></toma3>", false},
      {"outra empresa em toma4", "<toma4><toma>4</toma><CNPJ>" + outra + "</CNPJ></toma4>", false},
  };
  long numero = 73201;
  kit.sefaz.SimulaCTe();
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    xmlteste::TCTe cte;
    cte.numero = numero++;
    kit.sefaz.AutorizaCTe(cte.ChaveAcesso(), "14326" + std::to_string(cte.numero) + "0001");
    Linha(cte.ChaveAcesso(), "CTE", TomadoPor(cte, c.toma));
    AbreAba();
    Marca(cte.ChaveAcesso());
    bool mostrada = false;
    if (c.aceito) Mostra([&](TJanela&) { mostrada = true; });
    Gera();
    EXPECT_EQ(mostrada, c.aceito) << testing::PrintToString(Log());
    if (!c.aceito) {
      EXPECT_EQ(Log().back(),
                "CNPJ do Tomador do CTe não confere com a Empresa selecionada. Chave de Acesso: " +
                    cte.ChaveAcesso());
    }
    EXPECT_TRUE(NaLista(cte.ChaveAcesso())) << "nothing booked";
    EXPECT_EQ(dialogos.Pending(), 0);
  }
}
