// The older documents reach the older import windows: each caller (the XML-import dialog by key
// and by file, the freight-platform window unattended, the host's menu) creates the window its
// version names, fills it as that generation is filled, and makes an NF-e's checks on every
// NF-e path, whichever window reads it.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "inbound/import/AberturaImportacaoXml.h"
#include "inbound/import/DialogoDadosXml.h"
#include "inbound/import/U_Nota_Entrada_DE_PARA_Produtos.h"
#include "inbound/import/U_Nota_Entrada_DE_PARA_Produtos_V2_Novo.h"
#include "tests/inbound/NotasEntradaFixture.h"
#include "tests/inbound/import/XmlImportacaoFixture.h"
#include "tests/support/ChamadorImportacaoXml.h"
#include "tests/support/DialogoDadosXmlTeste.h"
#include "tests/support/Screenshot.h"

namespace {

using importacaoxml::TGeracao;
using testsupport::TChamadaImportacao;
using vcl::DialogKind;
using TJanela = TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo;

constexpr const char* kTerceira = "Importação de XML CTe 3.00 e NFe 4.00";
constexpr const char* kSegunda = "Importação de XML CTe 2.00 e NFe 3.10";
constexpr const char* kPrimeira = "Importação de XML";

class AberturaGeracoesTest : public NotasEntradaTest {
 public:
  AberturaGeracoesTest() : dono(std::make_unique<vcl::TComponent>(nullptr)) {}
  ~AberturaGeracoesTest() override { EXPECT_EQ(dono->ComponentCount(), 0); }

  // The window's turn while shown: what it is and what it was given, then cancelled.
  struct Vista {
    std::string titulo, nEspecie, remetente;
    double empresa = -1, fornecedor = -1;
    TGeracao geracao = TGeracao::Nenhuma;
    bool dialogo = false;  // F_Dados_XML_Novo was set while it was shown
  };
  void Olha(Vista& v, const std::string& foto = "") {
    dialogos.Modal("", [&v, foto](vcl::TForm& f) {
      auto& j = dynamic_cast<TJanela&>(f);
      v.titulo = j.Caption();
      v.geracao = j.Geracao();
      v.nEspecie = j.nEspecie;
      v.empresa = j.CodigoEmpresa;
      v.fornecedor = j.codigo_fornecedor;
      v.remetente = j.L_Remetente->Caption();
      v.dialogo = F_Dados_XML_Novo != nullptr;
      if (!foto.empty()) testsupport::Screenshot(j, foto);
      f.SetModalResult(vcl::mrCancel);
    });
  }
  std::filesystem::path Arquivo(const std::string& xml) {
    const std::filesystem::path a = std::filesystem::temp_directory_path() /
                                    ("geracoes-" + std::to_string(::getpid()) + ".xml");
    std::ofstream(a) << xml;
    return a;
  }

  std::unique_ptr<vcl::TComponent> dono;
};

xmlteste::TNFe NFe(const std::string& versao, long numero) {
  xmlteste::TNFe n;
  n.versao = versao;
  n.numero = numero;
  return n;
}
xmlteste::TCTe CTe(const std::string& versao, long numero) {
  xmlteste::TCTe c;
  c.versao = versao;
  c.numero = numero;
  return c;
}

// Which window each version opens in, and how it was filled, window by window.
TEST_F(AberturaGeracoesTest, EachVersionIsCreatedInItsGenerationFilledAsThatGenerationIsFilled) {
  struct Caso {
    std::string xml, especie;
    TGeracao geracao;
    const char* titulo;
  };
  const Caso casos[] = {
      {NFe("4.00", 69301).Xml(), "NFE", TGeracao::Terceira, kTerceira},
      {NFe("3.10", 69302).Xml(), "NFE", TGeracao::Segunda, kSegunda},
      {NFe("2.00", 69303).Xml(), "NFE", TGeracao::Primeira, kPrimeira},
      {CTe("3.00", 69351).Xml(), "CTE", TGeracao::Terceira, kTerceira},
      {CTe("2.00", 69352).Xml(), "CTE", TGeracao::Segunda, kSegunda},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.titulo + std::string(" ") + c.especie);
    testsupport::TDialogoDadosXmlTeste dialogo(1, c.especie == "NFE" ? 0 : 1);
    std::unique_ptr<TJanela> j(importacaoxml::CriaJanelaImportacao(
        dono.get(), c.xml, 1, "RS", "  43260300000000000000000000000000000000000000 ", c.especie,
        c.geracao));
    EXPECT_EQ(j->Geracao(), c.geracao);
    EXPECT_EQ(j->Caption(), c.titulo);
    EXPECT_EQ(j->CodigoEmpresa, 1);
    EXPECT_EQ(j->nEspecie, c.especie);
    // The later generations take the key as the caller knows it; the first through ChaveNFe.
    EXPECT_EQ(j->nChaveAcesso, c.geracao == TGeracao::Primeira
                                   ? ""
                                   : "  43260300000000000000000000000000000000000000 ");
    EXPECT_EQ(j->CNPJEmitente,
              c.especie == "NFE" ? xmlteste::CnpjFornecedor() : xmlteste::CnpjTransportador());
  }

  // Without the dialog it reads, the first generation is not created.
  EXPECT_THROW(importacaoxml::CriaJanelaImportacao(dono.get(), NFe("2.00", 69304).Xml(), 1, "RS",
                                                   "", "NFE", TGeracao::Primeira),
               rtl::Exception);
  EXPECT_EQ(dono->ComponentCount(), 0);
}

// The dialog's paths by key and by file: the version names the window, the NF-e's checks run
// on every NF-e path, and the first generation reads a dialog alive while it is shown.
TEST_F(AberturaGeracoesTest, TheDialogsPathsOpenEachVersionInItsWindow) {
  struct Caso {
    bool nfe;
    std::string versao;
    long numero;
    TGeracao geracao;
    const char* titulo;
  };
  const Caso casos[] = {
      {true, "4.00", 69311, TGeracao::Terceira, kTerceira},
      {true, "3.10", 69312, TGeracao::Segunda, kSegunda},
      {true, "2.00", 69313, TGeracao::Primeira, kPrimeira},
      {false, "4.00", 69361, TGeracao::Terceira, kTerceira},
      {false, "2.00", 69362, TGeracao::Segunda, kSegunda},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.versao + (c.nfe ? " NF-e" : " CT-e"));
    Vista v;
    // The current window offers the demo supplier's open advances first; the clerk keeps the
    // document's due dates.
    if (c.nfe && c.geracao == TGeracao::Terceira)
      dialogos.Expect(DialogKind::MessageDlg, vcl::mrNo, xmlteste::kAdiantamentos);
    Olha(v);
    const TChamadaImportacao r =
        c.nfe ? testsupport::ImportaNFePorChave(dono.get(), NFe(c.versao, c.numero).Xml(), 1,
                                                NFe(c.versao, c.numero).ChaveAcesso())
              : testsupport::ImportaCTeArquivo(dono.get(), CTe(c.versao, c.numero).Xml(), 1);
    EXPECT_EQ(r.geracao, c.geracao);
    EXPECT_EQ(r.titulo, c.titulo);
    EXPECT_TRUE(r.mostrada);
    EXPECT_EQ(v.titulo, c.titulo);
    EXPECT_EQ(v.nEspecie, c.nfe ? "NFE" : "CTE");
    EXPECT_EQ(v.dialogo, c.geracao == TGeracao::Primeira);
    // The NF-e's supplier check found the demo's supplier for the window; the first
    // generation's reading keeps the supplier's entity there instead.
    if (c.nfe) {
      const double esperado =
          c.geracao != TGeracao::Primeira
              ? static_cast<double>(hostdb::kFornecedorEntradaDemo)
              : Scalar("SELECT ID_ENTIDADE FROM ZELTA_MAT.FORNECEDOR WHERE CODIGO_FORNECEDOR = :F",
                       {{"F", hostdb::kFornecedorEntradaDemo}})
                    .AsFloat();
      EXPECT_EQ(v.fornecedor, esperado);
    }
    EXPECT_EQ(F_Dados_XML_Novo, nullptr);
  }

  // The NF-e's refusals stop the older windows too, before they are shown.
  struct Recusa {
    std::string versao;
    xmlteste::TNFe nfe;
    DialogKind tipo;
    const char* texto;
  };
  xmlteste::TNFe outraEmpresa = NFe("3.10", 69321);
  outraEmpresa.destinatario = hostdb::CnpjComDigitos("998887770001");
  xmlteste::TNFe semFornecedor = NFe("2.00", 69322);
  semFornecedor.emitente = hostdb::CnpjComDigitos("776665550001");
  Exec("UPDATE ZELTA_VEN.PARAMETROS SET IDENTIFICACAO_AMBIENTE_NFE = '1' WHERE CODIGO_EMPRESA = 1");
  const Recusa recusas[] = {
      {"3.10", outraEmpresa, DialogKind::MessageBox, "CNPJ do Destinatário da Nota não confere"},
      {"2.00", semFornecedor, DialogKind::MessageBox, "Fornecedor não cadastrado"},
  };
  for (const Recusa& c : recusas) {
    SCOPED_TRACE(c.texto);
    dialogos.Expect(c.tipo, vcl::mrOk, c.texto);
    const TChamadaImportacao r =
        testsupport::ImportaNFePorChave(dono.get(), c.nfe.Xml(), 1, c.nfe.ChaveAcesso());
    EXPECT_FALSE(r.mostrada);
    EXPECT_EQ(r.passos.back(), "liberada");
  }
}

// The freight platform's CT-e other than 3.00 and 4.00 runs unattended in the second window,
// without the newest one's separate tax switch and reading calls; the intake list refuses it.
TEST_F(AberturaGeracoesTest, TheFreightPlatformsOlderCTeRunsInTheSecondWindow) {
  testsupport::TCTePlataforma d;
  d.xml = CTe("2.00", 69371).Xml();
  d.chave = CTe("2.00", 69371).ChaveAcesso();
  d.dataEmissao = d.dataEntrada = Hoje();
  const TChamadaImportacao lista = testsupport::ImportaCTeAutomatico(dono.get(), d);
  EXPECT_EQ(lista.log, std::vector<std::string>{"Versão de XML não suportada!"});
  EXPECT_EQ(lista.geracao, TGeracao::Nenhuma);

  const TChamadaImportacao r =
      testsupport::ImportaCTeAutomatico(dono.get(), d, importacaoxml::TChamador::PlataformaFrete);
  EXPECT_EQ(r.geracao, TGeracao::Segunda);
  EXPECT_EQ(r.titulo, kSegunda);
  EXPECT_FALSE(r.mostrada);
  ASSERT_GE(r.passos.size(), 2u);
  EXPECT_EQ(r.passos[0], "ExecutaWS");
  EXPECT_EQ(r.passos[1], "FormShow");
  EXPECT_EQ(r.passos.back(), "liberada");
  EXPECT_FALSE(ImportacaoAutomatica);
}

// The host's menu: every version the dialog takes opens from a chosen file in its window, the
// first generation reading the menu as its dialog (the session's company, the file's kind).
TEST_F(AberturaGeracoesTest, TheHostsMenuOpensEachVersionInItsWindow) {
  struct Caso {
    std::string xml;
    const char* titulo;
    bool nfe, primeira;
    const char* foto;
  };
  const Caso casos[] = {
      {NFe("3.10", 69331).Xml(), kSegunda, true, false, "abertura-menu-nfe310"},
      {NFe("2.00", 69332).Xml(), kPrimeira, true, true, "abertura-menu-nfe200"},
      {CTe("2.00", 69381).Xml(), kSegunda, false, false, "abertura-menu-cte200"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.titulo);
    const std::filesystem::path arquivo = Arquivo(c.xml);
    dialogos.AnswerFile(arquivo.string(), 1);
    Vista v;
    int tipo = -1;
    double empresaDialogo = -1;
    dialogos.Modal("", [&](vcl::TForm& f) {
      auto& j = dynamic_cast<TJanela&>(f);
      v.titulo = j.Caption();
      v.nEspecie = j.nEspecie;
      v.remetente = j.L_Remetente->Caption();
      if (F_Dados_XML_Novo) {
        tipo = F_Dados_XML_Novo->RGPTIPO();
        empresaDialogo = F_Dados_XML_Novo->codEmpresa().AsFloat();
      }
      testsupport::Screenshot(j, c.foto);
      f.SetModalResult(vcl::mrCancel);
    });
    importacaoxml::AbreImportacaoXml(dono.get());
    EXPECT_EQ(v.titulo, c.titulo);
    EXPECT_EQ(v.nEspecie, c.nfe ? "NFE" : "CTE");
    EXPECT_EQ(tipo, c.primeira ? 0 : -1);
    EXPECT_EQ(empresaDialogo, c.primeira ? 1 : -1);
    EXPECT_EQ(F_Dados_XML_Novo, nullptr);
    std::filesystem::remove(arquivo);
  }

  // An NF-e of a version no window takes is refused before any window.
  const std::filesystem::path arquivo = Arquivo(NFe("1.10", 69333).Xml());
  dialogos.AnswerFile(arquivo.string(), 1);
  dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk, "Versão de XML não suportada!");
  importacaoxml::AbreImportacaoXml(dono.get());
  std::filesystem::remove(arquivo);
}

// A CT-e 1.04 opens in the first window from the dialog's file path and from the menu, the
// window reading the dialog's CT-e choice and writing the destination into it.
TEST_F(AberturaGeracoesTest, ACTe104OpensInTheFirstWindowReadingTheDialog) {
  testsupport::TDialogoDadosXmlTeste dialogo(1, 1);
  Vista v;
  Olha(v, "abertura-cte104");
  const TChamadaImportacao r =
      testsupport::ImportaCTeArquivo(dono.get(), CTe("1.04", 69391).Xml(), 1, &dialogo);
  EXPECT_EQ(r.geracao, TGeracao::Primeira);
  EXPECT_EQ(v.titulo, kPrimeira);
  EXPECT_TRUE(v.dialogo);
  EXPECT_EQ(dialogo.CNPJDestinatario, xmlteste::kCnpjEmpresa);

  const std::filesystem::path arquivo = Arquivo(CTe("1.04", 69392).Xml());
  dialogos.AnswerFile(arquivo.string(), 1);
  Vista menu;
  Olha(menu);
  importacaoxml::AbreImportacaoXml(dono.get());
  EXPECT_EQ(menu.titulo, kPrimeira);
  EXPECT_EQ(menu.remetente, "TRANSPORTES SERRA GAÚCHA LTDA");
  std::filesystem::remove(arquivo);
}

}  // namespace
