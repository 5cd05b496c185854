// The demo's supplier documents booked as a clerk books them on the host that scripts/run.sh
// starts: each file picked from the demo database's folder in the README's order (NF-e 71001
// before its freight), the supplier's open advances declined, today's date and the demo's
// category given, the materials typed where the supplier's code was not learned, "&Importar"
// clicked and the dialogs answered. Each booked NF-e is confirmed to the demo's tax authority
// through the kit as the demo configures it and opened in its detail window; each booked note
// is worth what its document says, its payables are the document's instalments and the inbound
// invariants hold.

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "frame/search/U_PesquisaGlobal.h"
#include "hostdb/demo/inbound/DemoNotasEntrada.h"
#include "hostdb/demo/inbound/DemoXmlImportacao.h"
#include "inbound/import/AberturaImportacaoXml.h"
#include "tests/inbound/import/GravacaoImportacaoFixture.h"
#include "modules/InicioFatmod.h"
#include "tests/road/InvariantesEntrada.h"
#include "tests/support/MenuHost.h"
#include "tests/support/Roteiros.h"

namespace {

using vcl::DialogKind;

// The demo as the host creates it, the supplier's open advances included.
class GravacaoDemoImportacaoXml : public GravacaoImportacaoTest {
 public:
  GravacaoDemoImportacaoXml() : GravacaoImportacaoTest(true) {}

  // The text of the first element `nome` under the first element `grupo` of the document.
  static std::string Elemento(const std::string& xml, const std::string& grupo,
                              const std::string& nome) {
    const std::size_t g = xml.find("<" + grupo + ">");
    if (g == std::string::npos) return "";
    const std::size_t i = xml.find("<" + nome + ">", g);
    if (i == std::string::npos) return "";
    const std::size_t inicio = i + nome.size() + 2;
    return xml.substr(inicio, xml.find("</" + nome + ">", inicio) - inicio);
  }
  // The document's instalments as "value|dd/mm/yyyy", by due date.
  static std::vector<std::string> Duplicatas(const std::string& xml) {
    std::vector<std::string> r;
    for (std::size_t p = xml.find("<dup>"); p != std::string::npos; p = xml.find("<dup>", p + 1)) {
      const std::string dup = xml.substr(p, xml.find("</dup>", p) - p);
      const std::string venc = Elemento("<x>" + dup, "x", "dVenc");
      r.push_back(Elemento("<x>" + dup, "x", "vDup") + "|" + venc.substr(8, 2) + "/" +
                  venc.substr(5, 2) + "/" + venc.substr(0, 4));
    }
    return r;
  }
};

// The README's road names the files the host writes beside the demo database, in the order it
// writes them, each with its document's number.
TEST_F(GravacaoDemoImportacaoXml, TheReadmeNamesEachFileTheHostWritesWithItsNumber) {
  const testsupport::TRoteiro& r = testsupport::Roteiro("XML import");
  std::vector<std::string> nomeados;
  for (const std::string& rotulo : r.Rotulos())
    if (rotulo.front() == '`') nomeados.push_back(rotulo.substr(1, rotulo.size() - 2));
  std::vector<std::string> escritos;
  for (const auto* lista : {&demo->arquivos, &demo->anteriores})
    for (const hostdb::TArquivoXmlDemo& a : *lista) {
      escritos.push_back(a.arquivo);
      EXPECT_EQ(r.Numeros("`" + a.arquivo + "`"), std::vector<std::int64_t>{a.numero})
          << a.arquivo;
    }
  EXPECT_EQ(nomeados, escritos);
}

TEST_F(GravacaoDemoImportacaoXml, EachDemoDocumentIsBookedWorthWhatItSays) {
  const testsupport::TRoteiro& r = testsupport::Roteiro("XML import");
  ASSERT_EQ(r.Numero("company"), 1);
  const auto& arquivos = demo->arquivos;
  // The README's categories, order and materials, by what they are for.
  std::map<std::string, std::int64_t> categorias, tipos;
  for (const auto& [c, para] : r.Descritos("categories")) categorias[para] = c;
  for (const auto& [m, para] : r.Descritos("materials typed")) tipos[para] = m;
  const std::string ordem = r.Texto("purchase order");
  ASSERT_EQ(categorias.size(), 2u);
  ASSERT_EQ(tipos.size(), 3u);
  // The supplier's codes the demo has not learned, as the clerk knows them.
  const std::map<std::string, std::int64_t> materiais = {{"5001", tipos["packaging"]},
                                                         {"5003", tipos["knife"]},
                                                         {"FRG-EMB-3040", tipos["packaging"]},
                                                         {"FRG-FD6", tipos["knife"]},
                                                         {"", tipos["freight"]}};
  // The host's module, whose "Janelas" menu opens the import (`--janela importacao-xml`).
  IniciaFatmod();
  std::vector<std::int64_t> notas;
  for (const hostdb::TArquivoXmlDemo& a : arquivos) {
    SCOPED_TRACE(a.arquivo);
    const std::string arquivo = demo->Arquivo(a.arquivo);
    const bool cte = a.arquivo.rfind("cte", 0) == 0;
    std::ifstream f(arquivo);
    const std::string xml((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    dialogos.AnswerFile(arquivo, 1);
    if (!cte) dialogos.Expect(DialogKind::MessageDlg, vcl::mrNo, kAdiantamentos);
    Mostra([&](TJanela& j) {
      DataECategoria(j, Hoje(), categorias[cte ? "freight" : "purchase"]);
      // The purchase category demands the supplier's order: the clerk picks it in the search.
      if (!cte) {
        ASSERT_TRUE(j.gbOrdemCompra->Visible());
        dialogos.Modal("", [&ordem](vcl::TForm& form) {
          auto& f = dynamic_cast<TF_PesquisaGlobal&>(form);
          ASSERT_TRUE(f.Query->Locate("Documento", rtl::Variant(ordem))) << ordem;
          vcl::UserClick(f.B_OK);
        });
        vcl::UserClick(j.b_add_ordem);
        EXPECT_EQ(rtl::Trim(j.Memo_OrdemCompra->Text()), ordem);
      }
      DigitaMateriais(j, materiais);
      dialogos.Expect(DialogKind::MessageBox, vcl::mrOk,
                      "Documento " + std::to_string(a.numero) + " - Dados Importados com sucesso.");
      DetalheAoFim();
      // The supplier-coded document closes divergent from the order: leaving it asks.
      if (a.numero == 71002)
        dialogos.Expect(DialogKind::MessageDlg, vcl::mrYes,
                        "Ainda possue(m) divergência(s) para esta nota. Deseja realmente sair?");
      Importa(j);
    });
    const std::size_t mostrados = dialogos.Shown().size();
    {
      testsupport::MenuHost menu;
      menu.Escolhe("Importação de XML de Entrada");
    }
    EXPECT_TRUE(erros.empty()) << (erros.empty() ? "" : erros.front());
    erros.clear();
    // The file dialog opens in the folder of the suppliers' files beside the demo database.
    ASSERT_GT(dialogos.Shown().size(), mostrados);
    EXPECT_EQ(dialogos.Shown()[mostrados].kind, DialogKind::OpenFile);
    EXPECT_EQ(dialogos.Shown()[mostrados].initialDir,
              (std::filesystem::path(demo->pasta) / hostdb::kPastaXmlImportacaoDemo).string());
    const std::int64_t nota = NotaDaChave(a.chave);
    ASSERT_NE(nota, 0);
    // Issued the README's day, by the README's supplier or carrier.
    EXPECT_EQ(Elemento(xml, "ide", "dhEmi").substr(0, 10),
              rtl::FormatDateTime("yyyy-mm-dd", rtl::TDateTime(rtl::DateOf(rtl::Now()).Value -
                                                               r.DiasAtras())));
    EXPECT_EQ(Scalar("SELECT CODIGO_FORNECEDOR FROM ZELTA_MAT.NOTA_ENTRADA"
                     " WHERE SEQUENCIAL_NOTA_ENTRADA = :N",
                     {{"N", nota}})
                  .AsInteger(),
              r.Numero(cte ? "carrier" : "supplier"));
    // The recipient's confirmation registered by the tax authority the run command starts.
    EXPECT_EQ(demo->Sefaz().Manifestacoes(a.chave),
              cte ? std::vector<std::string>{} : std::vector<std::string>{"210200"});
    auto coluna = [&](const std::string& c) {
      return Dinheiro("SELECT " + c + " FROM ZELTA_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :N",
                      nota);
    };
    // The payables: an NF-e's are its instalments, value and date; a CT-e's follow the carrier's
    // plan and add up to the bill.
    std::vector<std::string> titulos;
    for (const std::string& t : Titulos(nota)) titulos.push_back(t.substr(t.find('|') + 1));
    if (cte) {
      EXPECT_EQ(coluna("VALOR_TOTAL"), Elemento(xml, "vPrest", "vTPrest"));
      EXPECT_EQ(Dinheiro("SELECT SUM(VALOR) FROM ZELTA_FIN.TITULO_PAGAR"
                         " WHERE SEQUENCIAL_NOTA_ENTRADA = :N",
                         nota),
                Elemento(xml, "vPrest", "vTPrest"));
    } else {
      EXPECT_EQ(coluna("TOTAL_PRODUTOS"), Elemento(xml, "ICMSTot", "vProd"));
      EXPECT_EQ(coluna("VALOR_IPI"), Elemento(xml, "ICMSTot", "vIPI"));
      EXPECT_EQ(coluna("FRETE"), Elemento(xml, "ICMSTot", "vFrete"));
      EXPECT_EQ(coluna("VALOR_TOTAL"), Elemento(xml, "ICMSTot", "vNF"));
      EXPECT_EQ(titulos, Duplicatas(xml));
    }
    // A document without instalments is booked open to its payables, typed in the note later.
    if (!titulos.empty()) notas.push_back(nota);
  }
  // The first document again: refused, as booked.
  dialogos.Clear();
  dialogos.AnswerFile(demo->Arquivo(arquivos.front().arquivo), 1);
  dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk,
                  "Uma nota de entrada com esta chave de acesso já existe cadastrada no sistema");
  {
    testsupport::MenuHost menu;
    menu.Escolhe("Importação de XML de Entrada");
  }
  EXPECT_EQ(NotasDaChave(arquivos.front().chave), 1);
  estrada::VerificaInvariantesEntrada(db(), notas);
}

}  // namespace
