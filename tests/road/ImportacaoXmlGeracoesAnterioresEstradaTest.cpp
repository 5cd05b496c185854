// The inbound road of documents of the older layouts on the demo: with the intake list open,
// the clerk picks a supplier's NF-e 3.10 and then the carrier's CT-e 2.00 of its freight from
// the host's menu and books each through the window of those layouts; each note is shown in the
// detail window, and the inbound invariants hold. The same file again is refused before any
// window opens.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "hostdb/demo/inbound/DemoNotasEntrada.h"
#include "hostdb/demo/inbound/DemoXmlImportacao.h"
#include "inbound/import/U_Nota_Entrada_DE_PARA_Produtos_V2_Novo.h"
#include "modules/InicioFatmod.h"
#include "tests/inbound/import/GravacaoImportacaoFixture.h"
#include "tests/road/InvariantesEntrada.h"
#include "tests/support/MenuHost.h"
#include "tests/support/Screenshot.h"

namespace {

using vcl::DialogKind;
using TJanelaV2 = TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo;

// Every `de` of the text as `para`.
std::string TrocaTodos(std::string texto, const std::string& de, const std::string& para) {
  for (auto p = texto.find(de); p != std::string::npos; p = texto.find(de, p + para.size()))
    texto.replace(p, de.size(), para);
  return texto;
}

class ImportacaoXmlGeracoesAnterioresEstrada : public GravacaoImportacaoTest {
 protected:
  ImportacaoXmlGeracoesAnterioresEstrada() : GravacaoImportacaoTest(true) {
    compra.numero = 71301;
    compra.emissao = Hoje() - 2;
    compra.itens = {{"5001", "", "EMBALAGEM PLASTICA A VACUO 30X40", "UN", 300, 125},
                    {"5003", "", "FACA DE DESOSSA 6 POL.", "UN", 12, 4590}};
    const std::int64_t total = compra.TotalCentavos();
    compra.dups = {{"001", Hoje() + 28, total / 2}, {"002", Hoje() + 58, total - total / 2}};
    frete.numero = 71351;
    frete.emissao = Hoje() - 1;
    frete.valorCentavos = 36000;
    frete.chavesNFe = {compra.Chave()};
    IniciaFatmod();
    pasta_ = std::filesystem::temp_directory_path() /
             ("geracoes-anteriores-" + std::to_string(::getpid()));
    std::filesystem::create_directories(pasta_);
  }
  ~ImportacaoXmlGeracoesAnterioresEstrada() override {
    std::error_code erro;
    std::filesystem::remove_all(pasta_, erro);
  }

  // The supplier's file picked from the host's menu; the window of the older layouts it opens
  // gets `passo`, the clerk's work in it (none: the file is refused with `recusa` before any
  // window).
  void Importa(const std::string& xml, const std::string& arquivo,
               const std::function<void(TJanelaV2&)>& passo, const std::string& recusa = "") {
    const std::filesystem::path caminho = pasta_ / arquivo;
    std::ofstream(caminho, std::ios::binary) << xml;
    bool mostrada = false;
    dialogos.AnswerFile(caminho.string(), 1);
    if (!recusa.empty()) dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk, recusa);
    if (passo)
      dialogos.Modal("F_Nota_Entrada_DE_PARA_Produtos_V2_Novo", [&](vcl::TForm& f) {
        mostrada = true;
        passo(dynamic_cast<TJanelaV2&>(f));
        if (f.ModalResult() == vcl::mrNone) f.SetModalResult(vcl::mrCancel);
      });
    testsupport::MenuHost menu;
    menu.Escolhe("Importação de XML de Entrada");
    EXPECT_EQ(mostrada, static_cast<bool>(passo));
  }
  // The clerk's work: date, category, materials, "&Importar", the words of success and the
  // booked note in its window.
  void Completa(TJanelaV2& j, std::int64_t categoria, std::int64_t numero) {
    DataECategoria(j, Hoje(), categoria);
    DigitaMateriais(j, {{"5001", 5001}, {"5003", 5003}, {"", 5002}});
    testsupport::Screenshot(j, "Estrada_ImportacaoXml_" + std::to_string(numero));
    dialogos.Expect(DialogKind::MessageBox, vcl::mrOk,
                    "Documento " + std::to_string(numero) + " - Dados Importados com sucesso.");
    DetalheAoFim();
    GravacaoImportacaoTest::Importa(j);
  }
  std::string CompraXml() const {
    return hostdb::AssinaDocumentoFornecedorDemo(
        TrocaTodos(compra.Texto(), "versao=\"4.00\"", "versao=\"3.10\""));
  }
  std::string FreteXml() const {
    return hostdb::AssinaDocumentoFornecedorDemo(
        TrocaTodos(frete.Texto(), "versao=\"3.00\"", "versao=\"2.00\""));
  }

  hostdb::TNFeXmlDemo compra;
  hostdb::TCTeXmlDemo frete;

 private:
  std::filesystem::path pasta_;
};

TEST_F(ImportacaoXmlGeracoesAnterioresEstrada, AnNFe310AndItsCTe200AreBookedThroughTheOlderWindow) {
  GravacaoImportacaoTest::Abre();
  Importa(CompraXml(), "nfe-71301.xml",
          [&](TJanelaV2& j) { Completa(j, hostdb::kCategoriaCompraDemo, compra.numero); });
  ASSERT_TRUE(erros.empty()) << erros.front();
  const std::int64_t nfe = NotaDaChave(compra.Chave());
  ASSERT_NE(nfe, 0);
  // The window does not close the note: it stays open for the clerk's check.
  EXPECT_EQ(Texto("SELECT SITUACAO FROM ZELTA_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :N",
                  {{"N", nfe}}),
            "A");
  EXPECT_EQ(Numeros(), std::vector<std::int64_t>{compra.numero});
  EXPECT_EQ(Titulos(nfe),
            (std::vector<std::string>{
                "71301-1|" + hostdb::DecimalXmlDemo(compra.dups[0].valorCentavos) + "|" +
                    rtl::FormatDateTime("dd/mm/yyyy", compra.dups[0].vencimento),
                "71301-2|" + hostdb::DecimalXmlDemo(compra.dups[1].valorCentavos) + "|" +
                    rtl::FormatDateTime("dd/mm/yyyy", compra.dups[1].vencimento)}));
  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ZELTA_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :N",
                   {{"N", nfe}})
                .AsInteger(),
            2);
  // No recipient's confirmation from this window.
  EXPECT_TRUE(kit.sefaz.Manifestacoes(compra.Chave()).empty());

  dialogos.Clear();
  Importa(FreteXml(), "cte-71351.xml",
          [&](TJanelaV2& j) { Completa(j, hostdb::kCategoriaFreteDemo, frete.numero); });
  ASSERT_TRUE(erros.empty()) << erros.front();
  const std::int64_t cte = NotaDaChave(frete.Chave());
  ASSERT_NE(cte, 0);
  EXPECT_EQ(
      Texto("SELECT TIPO_FRETE FROM ZELTA_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :N",
            {{"N", cte}}),
      "C");
  EXPECT_EQ(Dinheiro("SELECT VALOR_TOTAL FROM ZELTA_MAT.NOTA_ENTRADA"
                     " WHERE SEQUENCIAL_NOTA_ENTRADA = :N",
                     cte),
            "360.00");
  EXPECT_EQ(Dinheiro("SELECT VALOR_SERVICO FROM ZELTA_MAT.NOTA_ENTRADA"
                     " WHERE SEQUENCIAL_NOTA_ENTRADA = :N",
                     cte),
            "360.00");
  EXPECT_EQ(Numeros(), std::vector<std::int64_t>{frete.numero});

  // The same NF-e again: refused with the note that has its key, before any window opens.
  dialogos.Clear();
  Importa(CompraXml(), "nfe-71301-de-novo.xml", nullptr,
          "Uma nota de entrada com esta chave de acesso já existe cadastrada no sistema");
  EXPECT_EQ(dialogos.Pending(), 0);
  EXPECT_TRUE(erros.empty()) << erros.front();
  EXPECT_EQ(NotasDaChave(compra.Chave()), 1);
  estrada::VerificaInvariantesEntrada(db(), {nfe, cte});
}

}  // namespace
