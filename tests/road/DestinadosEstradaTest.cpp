// The road of one of the demo's addressed documents on the host that scripts/run.sh starts,
// driven through the windows: the first pending NF-e of FRIGOMAQ the README names, on the tab
// "Importação XML" of the list the host's menu opens; the clerk sends the acknowledgement from
// "Manifestação" to the demo's tax authority, "&Gerar Nota Entrada" consults the document,
// downloads it and hands it to the import window, where the clerk gives the date and the
// README's category, picks its order, types its materials and clicks "&Importar"; the booking
// closes the note, confirms it to the authority and opens it in the detail window. The booked
// note is worth what the document says, the row leaves the tab and the inbound invariants hold.
#include <map>
#include <string>
#include <vector>

#include "frame/search/U_PesquisaGlobal.h"
#include "hostdb/demo/inbound/DemoDestinados.h"
#include "inbound/intake/U_Notas_Destinadas_Mde.h"
#include "tests/inbound/intake/GeracaoNotaEntradaFixture.h"
#include "tests/road/InvariantesEntrada.h"
#include "tests/road/ListaEntradaMenu.h"
#include "tests/support/Roteiros.h"

namespace {

using vcl::DialogKind;

class DestinadosEstrada : public GeracaoNotaEntradaTest {
 public:
  DestinadosEstrada() : GeracaoNotaEntradaTest(true) {}

  // The tab's "Manifestação" with the acknowledgement chosen and sent.
  void Ciencia() {
    dialogos.Modal("F_Notas_Destinadas_Mde", [](vcl::TForm& f) {
      auto& m = dynamic_cast<TF_Notas_Destinadas_Mde&>(f);
      EXPECT_EQ(m.cbEvento->Text(), "Conhecimento da Operação");
      vcl::UserClick(m.btnEnvia);
    });
    vcl::UserClick(lista->b_mde);
  }

  std::unique_ptr<testsupport::MenuHost> menu;
};

TEST_F(DestinadosEstrada, TheDemosPendingNFeIsManifestedDownloadedBookedAndConfirmed) {
  // The README's road: its first pending NF-e of FRIGOMAQ, the category, order and materials.
  const testsupport::TRoteiro& r = testsupport::Roteiro("Addressed documents");
  ASSERT_EQ(r.Numero("company"), 1);
  std::int64_t numero = 0;
  for (const auto& [n, estado] : r.Descritos("FRIGOMAQ's NF-e"))
    if (!numero && estado == "pending") numero = n;
  ASSERT_NE(numero, 0);
  const std::int64_t categoria = r.Numero("category");
  const std::string ordem = r.Texto("purchase order");
  std::map<std::string, std::int64_t> materiais;
  for (std::int64_t m : r.Numeros("materials typed")) materiais[std::to_string(m)] = m;
  const std::string chave =
      Texto("SELECT MIN(CHAVE) FROM ZELTA_FIS.MDE_CONSULTARETORNO"
            " WHERE CODIGO_EMPRESA = 1 AND NNF = :N AND NOTA_ENTRADA IS NULL",
            {{"N", numero}});
  // The list from the host's menu, on the tab, searched for today's documents.
  lista = ListaEntradaDoMenu(menu);
  ASSERT_NE(lista, nullptr);
  lista->pgPrincipal->UserSelectTab(lista->tsImportacaoXML);
  vcl::UserClick(lista->btnLocaliza);
  ASSERT_TRUE(NaLista(chave));

  // (1) The acknowledgement, registered at the authority and in the key's history.
  Marca(chave);
  Ciencia();
  EXPECT_EQ(demo->Sefaz().Manifestacoes(chave), std::vector<std::string>{"210210"});
  EXPECT_EQ(Texto("SELECT COUNT(*) FROM ZELTA_NFE.HISTORICO_MANIFESTO"
                  " WHERE CHAVE_ACESSO = :C AND EVENTO = '2'",
                  {{"C", chave}}),
            "1");

  // (2) and (3): the note generated, the document downloaded and booked through the window.
  vcl::UserClick(lista->btnLocaliza);
  Marca(chave);
  bool mostrada = false;
  dialogos.Expect(DialogKind::MessageDlg, vcl::mrNo, kAdiantamentos);
  Mostra([&](TJanela& j) {
    mostrada = true;
    EXPECT_EQ(j.nChaveAcesso, chave);
    DataECategoria(j, Hoje(), categoria);
    // The purchase category demands the supplier's order: the clerk picks it in the search.
    dialogos.Modal("", [&ordem](vcl::TForm& form) {
      auto& f = dynamic_cast<TF_PesquisaGlobal&>(form);
      ASSERT_TRUE(f.Query->Locate("Documento", rtl::Variant(ordem))) << ordem;
      vcl::UserClick(f.B_OK);
    });
    vcl::UserClick(j.b_add_ordem);
    DigitaMateriais(j, materiais);
    dialogos.Expect(DialogKind::MessageBox, vcl::mrOk,
                    "Documento " + std::to_string(numero) + " - Dados Importados com sucesso.");
    DetalheAoFim();
    Importa(j);
  });
  Gera();
  ASSERT_TRUE(mostrada) << Log().back();
  EXPECT_TRUE(erros.empty()) << (erros.empty() ? "" : erros.front());
  erros.clear();

  // The document downloaded whole, as its supplier issued it, and kept with the row's marks.
  EXPECT_EQ(Texto("SELECT ARQUIVO_XML FROM ZELTA_FIS.MDE_XMLNFE WHERE CHAVE = :C", {{"C", chave}}),
            hostdb::XmlNFeDestinadaDemo(numero, Hoje()));
  EXPECT_EQ(Texto("SELECT CIENCIAOPERACAO_CONFIRMADA || XML_DOWNLOAD FROM"
                  " ZELTA_FIS.MDE_CONSULTARETORNO WHERE CHAVE = :C",
                  {{"C", chave}}),
            "SS");
  // One note, worth the document, closed; the recipient's confirmation sent after the
  // acknowledgement.
  EXPECT_EQ(NotasDaChave(chave), 1);
  const std::int64_t nota = NotaDaChave(chave);
  ASSERT_NE(nota, 0);
  EXPECT_EQ(Dinheiro("SELECT VALOR_TOTAL FROM ZELTA_MAT.NOTA_ENTRADA"
                     " WHERE SEQUENCIAL_NOTA_ENTRADA = :N",
                     nota),
            "308.60");
  EXPECT_EQ(Titulos(nota).size(), 1u);  // the document's one instalment
  EXPECT_EQ(Texto("SELECT SITUACAO FROM ZELTA_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :N",
                  {{"N", nota}}),
            "F");
  EXPECT_EQ(demo->Sefaz().Manifestacoes(chave), (std::vector<std::string>{"210210", "210200"}));
  // The row leaves the tab once the note holds its key.
  vcl::UserClick(lista->btnLocaliza);
  EXPECT_FALSE(NaLista(chave));
  estrada::VerificaInvariantesEntrada(db(), {nota});
}

}  // namespace
