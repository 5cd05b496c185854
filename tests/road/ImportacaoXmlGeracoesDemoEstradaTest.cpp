// The demo's supplier documents of the older layouts, as the host writes them beside the demo
// database, picked from the host's menu as a clerk picks them: each opens in the import window
// of its generation, showing its number, its emitter and its total, with nothing refused on the
// way; the README gives each file its document's layout.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include "hostdb/demo/inbound/DemoXmlImportacao.h"
#include "inbound/import/AberturaImportacaoXml.h"
#include "modules/InicioFatmod.h"
#include "tests/inbound/import/GravacaoImportacaoFixture.h"
#include "tests/support/MenuHost.h"
#include "tests/support/Roteiros.h"
#include "tests/support/Screenshot.h"

namespace {

using vcl::DialogKind;

class GeracoesDemoImportacaoXml : public GravacaoImportacaoTest {
 public:
  GeracoesDemoImportacaoXml() : GravacaoImportacaoTest(true) {}
  struct Aberta {
    std::string titulo, documento, remetente, valor;
  };
  // The file picked from the menu; the window's turn records what it shows and cancels it.
  Aberta AbreDoMenu(const std::filesystem::path& arquivo, const std::string& foto) {
    Aberta a;
    dialogos.AnswerFile(arquivo.string(), 1);
    dialogos.Modal("", [&a, foto](vcl::TForm& f) {
      auto& j = dynamic_cast<TJanela&>(f);
      a.titulo = j.Caption();
      a.documento = j.L_Documento->Caption();
      a.remetente = j.L_Remetente->Caption();
      a.valor = j.L_Valor->Caption();
      testsupport::Screenshot(j, foto);
      f.SetModalResult(vcl::mrCancel);
    });
    {
      testsupport::MenuHost menu;
      menu.Escolhe("Importação de XML de Entrada");
    }
    // Nothing refused or asked beyond the file and the window.
    for (const auto& d : dialogos.Shown())
      EXPECT_TRUE(d.kind == DialogKind::OpenFile || d.kind == DialogKind::ShowModal) << d.text;
    dialogos.Clear();
    EXPECT_TRUE(erros.empty()) << (erros.empty() ? "" : erros.front());
    erros.clear();
    return a;
  }

  struct Esperado {
    const char* titulo;
    const char* remetente;
    const char* valor;
  };
  // Each older document: its window, its emitter and its total.
  static const std::map<std::string, Esperado>& Esperados() {
    static const std::map<std::string, Esperado> e = {
        {"nfe-310.xml",
         {"Importação de XML CTe 2.00 e NFe 3.10", "FRIGOMAQ EQUIPAMENTOS INDUSTRIAIS LTDA",
          "650,40"}},
        {"nfe-200.xml", {"Importação de XML", "FRIGOMAQ EQUIPAMENTOS INDUSTRIAIS LTDA", "364,00"}},
        {"cte-200.xml",
         {"Importação de XML CTe 2.00 e NFe 3.10", "TRANSPORTES SERRA GAÚCHA LTDA", "215,00"}},
        {"cte-104.xml", {"Importação de XML", "TRANSPORTES SERRA GAÚCHA LTDA", "98,00"}},
    };
    return e;
  }
  void Confere(const hostdb::TArquivoXmlDemo& a) {
    SCOPED_TRACE(a.arquivo);
    EXPECT_EQ(hostdb::ChaveComDigito(a.chave.substr(0, 43)), a.chave);
    // The layout the README gives the file is the one its document carries.
    const auto descritos = testsupport::Roteiro("XML import").Descritos("`" + a.arquivo + "`");
    ASSERT_EQ(descritos.size(), 1u);
    const std::string& nota = descritos.front().second;
    ASSERT_EQ(nota.rfind("layout ", 0), 0u) << nota;
    std::ifstream f(demo->Arquivo(a.arquivo));
    const std::string xml((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    EXPECT_NE(xml.find("versao=\"" + nota.substr(7, 4) + "\""), std::string::npos) << nota;
    const Esperado& e = Esperados().at(a.arquivo);
    const Aberta aberta = AbreDoMenu(demo->Arquivo(a.arquivo),
                                     "demo-geracoes-" + a.arquivo.substr(0, a.arquivo.size() - 4));
    EXPECT_EQ(aberta.titulo, e.titulo);
    EXPECT_EQ(aberta.documento, std::to_string(a.numero));
    EXPECT_EQ(aberta.remetente, e.remetente);
    EXPECT_EQ(aberta.valor, e.valor);
  }
};

TEST_F(GeracoesDemoImportacaoXml, EachOlderDemoDocumentOpensFromTheMenuInItsWindow) {
  ASSERT_EQ(demo->anteriores.size(), 4u);
  // The host's module, whose "Janelas" menu opens the import (`--janela importacao-xml`).
  IniciaFatmod();
  for (const hostdb::TArquivoXmlDemo& a : demo->anteriores) Confere(a);
}

}  // namespace
