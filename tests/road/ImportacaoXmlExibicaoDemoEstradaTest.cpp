// What the clerk reads in the import window on the demo's supplier files (the XML import road),
// each picked from the folder the host writes beside the demo database in the window that the
// host's "Janelas" menu opens: the document's total in the header in the same notation as the
// grids, and the items' quantities and values once the date and the category loaded them.
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "hostdb/demo/inbound/DemoNotasEntrada.h"
#include "hostdb/demo/inbound/DemoXmlImportacao.h"
#include "modules/InicioFatmod.h"
#include "tests/inbound/import/GravacaoImportacaoFixture.h"
#include "tests/support/MenuHost.h"
#include "tests/support/Screenshot.h"

namespace {

using vcl::DialogKind;

class ExibicaoDemoImportacaoXml : public GravacaoImportacaoTest {
 public:
  ExibicaoDemoImportacaoXml() : GravacaoImportacaoTest(true) { IniciaFatmod(); }

  // The file picked in the dialog the menu's window opens; `passo` sees the import window,
  // which the clerk then leaves.
  void AbreDoMenu(const hostdb::TArquivoXmlDemo& a, const std::function<void(TJanela&)>& passo) {
    dialogos.AnswerFile(demo->Arquivo(a.arquivo), 1);
    if (a.arquivo.rfind("nfe", 0) == 0)
      dialogos.Expect(DialogKind::MessageDlg, vcl::mrNo, kAdiantamentos);
    Mostra(passo);
    {
      testsupport::MenuHost menu;
      menu.Escolhe("Importação de XML de Entrada");
    }
    EXPECT_TRUE(erros.empty()) << (erros.empty() ? "" : erros.front());
    erros.clear();
    EXPECT_EQ(dialogos.Pending(), 0);
    dialogos.Clear();
  }
  // The texts of one column of the item grid, as drawn, sorted.
  static std::vector<std::string> Coluna(TJanela& j, const char* campo) {
    vcl::TcxGridDBBandedTableView* v = j.cxGrid1DBBandedTableView1;
    const int c = GravacaoImportacaoTest::Coluna(j, campo);
    std::vector<std::string> r;
    for (int linha = 0; linha < v->ViewRowCount(); ++linha) r.push_back(v->CellText(linha, c));
    std::sort(r.begin(), r.end());
    return r;
  }
};

TEST_F(ExibicaoDemoImportacaoXml, TheHeaderShowsTheDocumentsTotalAsTheGridsDo) {
  const std::map<std::int64_t, std::string> totais = {{71001, "1.601,60"},
                                                      {71002, "2.654,00"},
                                                      {71003, "2.360,00"},
                                                      {71004, "1.080,00"},
                                                      {71051, "480,00"}};
  ASSERT_EQ(demo->arquivos.size(), totais.size());
  for (const hostdb::TArquivoXmlDemo& a : demo->arquivos) {
    SCOPED_TRACE(a.arquivo);
    std::string mostrado;
    int largura = 0, altura = 0;
    AbreDoMenu(a, [&](TJanela& j) {
      mostrado = j.L_Valor->Caption();
      largura = j.Width();
      altura = j.Height();
    });
    EXPECT_EQ(mostrado, totais.at(a.numero));
    // Whole on a 1366 x 768 screen, its title bar too.
    EXPECT_LE(largura, 1366);
    EXPECT_LE(altura, 768 - 30);
  }
}

TEST_F(ExibicaoDemoImportacaoXml, TheItemsShowTheirQuantitiesAndValuesInTheClerksNotation) {
  const hostdb::TArquivoXmlDemo& parcelada = demo->arquivos.front();
  ASSERT_EQ(parcelada.numero, 71001);
  AbreDoMenu(parcelada, [&](TJanela& j) {
    DataECategoria(j, Hoje(), hostdb::kCategoriaCompraDemo);
    ASSERT_EQ(j.RxMemoryData->RecordCount(), 2);
    // 400 bags at 1,25 and 24 knives at 45,90.
    EXPECT_EQ(Coluna(j, "ProdutoQtde"), (std::vector<std::string>{"24,00", "400,00"}));
    EXPECT_EQ(Coluna(j, "ProdutoUnitario"), (std::vector<std::string>{"1,25", "45,90"}));
    EXPECT_EQ(Coluna(j, "ProdutoValorLiquido"), (std::vector<std::string>{"1.101,60", "500,00"}));
    EXPECT_EQ(j.cxGrid1DBBandedTableView1->FooterSummaryText(0), "1.601,60");
    EXPECT_EQ(j.L_Valor->Caption(), "1.601,60");
    testsupport::Screenshot(j, "importacao_xml_demo_itens");
  });
}

}  // namespace
