// The demo plant that hands its NF-e to an outside emitter: every kind of its invoices reaches
// the file from the windows that start the export, none is left out by the export's joins.
#include "billing/NFeTextoImpressao.h"
#include "billing/U_Nota_Faturada.h"
#include "edoc/ExportaNFeTextoRegistros.h"
#include "hostdb/DemoNFeTexto.h"
#include "tests/edoc/Gabarito.h"
#include "tests/edoc/NFeTextoFixture.h"

namespace {

using testsupport::ScriptedDialogs;

class NFeTextoDemoTest : public NFeTextoTest {
 protected:
  NFeTextoDemoTest() : NFeTextoTest("MSILVA", hostdb::kEmpresaNFeTexto) {
    Exec("UPDATE ZELTA_VEN.PARAMETROS SET PASTA_DESTINO_NFE = :P WHERE CODIGO_EMPRESA = :E",
         {{"P", pasta.string()}, {"E", hostdb::kEmpresaNFeTexto}});
  }

  // The file of a run through the export window, which must list no invoice as left out.
  std::string GeraSemFalta(std::int64_t nota, const std::string& tipo) {
    ScriptedDialogs d;
    d.Expect(vcl::DialogKind::MessageDlg, vcl::mrOk, "gerado com sucesso!");
    return Gera({nota}, tipo);
  }

  static std::string Nome(const std::string& caminho) {
    return std::filesystem::path(caminho).filename().string();
  }
};

TEST_F(NFeTextoDemoTest, EveryKindOfThePlantsInvoicesReachesTheFileAsItsGoldenSays) {
  struct Caso {
    const char* tipo;
    std::int64_t nota;
    const char* numero;
    const char* gabarito;
  };
  const Caso casos[] = {
      {"A", hostdb::kNFeTextoNotaA, "102", "nfetexto_demo_A.txt"},
      {"DE", hostdb::kNFeTextoNotaDE, "103", "nfetexto_demo_DE.txt"},
      {"FE", hostdb::kNFeTextoNotaFE, "203", "nfetexto_demo_FE.txt"},
      {"DS", hostdb::kNFeTextoNotaDS, "204", "nfetexto_demo_DS.txt"},
      {"EC", hostdb::kNFeTextoNotaEC, "205", "nfetexto_demo_EC.txt"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.tipo);
    const std::string texto = GeraSemFalta(c.nota, c.tipo);
    ASSERT_EQ(texto.rfind("NOTA FISCAL|1|\r", 0), 0u);
    EXPECT_EQ(Nome(arquivo), std::string("NFe_") + c.numero + "-" + c.numero +
                                 "_MSILVA_16032026093000.txt");
    ConfereChave(texto);
    EXPECT_EQ(Copia(c.nota, nfetexto::TipoSaida(c.tipo)), texto);
    // The plant's town reaches every invoice from its postal code.
    EXPECT_EQ(Registro(texto, "C05"), "C05|Rua Ramiro Barcelos|1450| |Industrial|4312401|Montenegro|RS|95780000|1058|BRASIL|"
                                     "5136324100|");
    EXPECT_EQ(Gabarito(c.gabarito, texto), texto);
  }
}

TEST_F(NFeTextoDemoTest, TheBilledInvoiceListExportsTheLoadsInvoiceWithTheProducerLine) {
  RegistraNFeTextoImpressao();
  std::vector<std::int64_t> nronf(kMaximoNotasNFe, 0);
  nronf[0] = hostdb::kNFeTextoNotaF;
  {
    ScriptedDialogs d;
    d.Expect(vcl::DialogKind::MessageDlg, vcl::mrOk, "gerado com sucesso!");
    CriaNFeImpressao(nullptr)->gerarNFe(nronf, 1, 1, -1, "F");
  }
  CriaNFeImpressao = nullptr;
  ASSERT_EQ(std::distance(std::filesystem::directory_iterator(pasta),
                          std::filesystem::directory_iterator()),
            1);
  const std::filesystem::path caminho = *std::filesystem::directory_iterator(pasta);
  EXPECT_EQ(caminho.filename().string(), "NFe_101-101_MSILVA_16032026093000(Romaneio_570001).txt");
  const std::string texto = Copia(hostdb::kNFeTextoNotaF);
  ConfereChave(texto);
  EXPECT_EQ(Gabarito("nfetexto_demo_F.txt", texto), texto);
  EXPECT_NE(Registro(texto, "Z").find("|MERCADORIA PRODUZIDA POR Coxilha Rica Alimentos SIF 3571."
                                      " Romaneio: 570001. "),
            std::string::npos)
      << Registro(texto, "Z");
}

// The producer line needs the plant listed and its SIF; the listed name, else the legal name.
TEST_F(NFeTextoDemoTest, TheProducerLineFollowsThePlantListAndTheSif) {
  struct Caso {
    const char* nome;
    const char* sql;
    const char* esperado;
  };
  const Caso casos[] = {
      {"no name listed", "UPDATE ZELTA_VEN.PLANTA_PRODUTORA SET NOME_PRODUTOR = NULL",
       "|MERCADORIA PRODUZIDA POR Frigorifico Coxilha Rica Ltda SIF 3571. Romaneio:"},
      {"no SIF", "UPDATE ZELTA_FIS.EMPRESA SET SIF = ' ' WHERE CODIGO_EMPRESA = 57",
       "|Romaneio: 570001. "},
      {"not listed", "DELETE FROM ZELTA_VEN.PLANTA_PRODUTORA", "|Romaneio: 570001. "},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    db().StartTransaction();
    Exec(c.sql);
    const std::string z = Registro(GeraSemFalta(hostdb::kNFeTextoNotaF, "F"), "Z");
    EXPECT_NE(z.find(c.esperado), std::string::npos) << z;
    db().Rollback();
  }
}

TEST_F(NFeTextoDemoTest, TheInboundListExportsSupplyNotesWithTheLivestockPropertysAddress) {
  {
    ScriptedDialogs d;
    d.Expect(vcl::DialogKind::MessageDlg, vcl::mrOk, "gerado com sucesso!");
    ASSERT_TRUE(GeraNFeNotaEntrada(nullptr, hostdb::kNFeTextoNotaES));
  }
  const std::string fornecedor = Copia(hostdb::kNFeTextoNotaES, false);
  ConfereChave(fornecedor);
  EXPECT_EQ(Gabarito("nfetexto_demo_ES.txt", fornecedor), fornecedor);
  EXPECT_EQ(Registro(fornecedor, "E05"),
            "E05|Rua das Industrias|77| |Distrito Industrial|4312401|Montenegro|RS|95780000|1058|"
            "BRASIL|5136322020|");

  // Firewood from the farmer's property: its producer registration, street, district and
  // postal code; the number only an entity's; the entity's phone before the property's.
  {
    ScriptedDialogs d;
    d.Expect(vcl::DialogKind::MessageDlg, vcl::mrOk, "gerado com sucesso!");
    ASSERT_TRUE(GeraNFeNotaEntrada(nullptr, hostdb::kNFeTextoNotaESPropriedade));
  }
  const std::string fazenda = Copia(hostdb::kNFeTextoNotaESPropriedade, false);
  ConfereChave(fazenda);
  EXPECT_EQ(Campo(Registro(fazenda, "E"), 2), "0570098765");
  EXPECT_EQ(Registro(fazenda, "E05"),
            "E05|Estrada da Coxilha|SN| |Linha Bonita|4312401|Montenegro|RS|95780000|1058|BRASIL|"
            "1998765432|");
  Exec("UPDATE ZELTA_VEN.ENTIDADE SET FONE = NULL WHERE ID_ENTIDADE = 570003");
  EXPECT_NE(Registro(GeraSemFalta(hostdb::kNFeTextoNotaESPropriedade, "ES"), "E05")
                .find("|BRASIL|5136325050|"),
            std::string::npos)
      << "the property's phone when the entity has none";
}

}  // namespace
