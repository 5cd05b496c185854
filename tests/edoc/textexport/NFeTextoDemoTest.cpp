// The demo plant that hands its NF-e to an outside emitter: every kind of its invoices reaches
// the file from the windows that start the export, none is left out by the export's joins.
#include "billing/run/NFeTextoImpressao.h"
#include "billing/run/U_Nota_Faturada.h"
#include "edoc/textexport/ExportaNFeTextoRegistros.h"
#include "hostdb/Demo.h"
#include "tests/edoc/Gabarito.h"
#include "tests/edoc/textexport/NFeTextoFixture.h"

namespace {

using testsupport::ScriptedDialogs;

class NFeTextoDemoTest : public NFeTextoTest {
 protected:
  NFeTextoDemoTest() : NFeTextoTest("MSILVA", hostdb::kEmpresaNFeTexto, true) {
    // A folder of the test's own, so that tests side by side do not write one file.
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

  // An outbound invoice of the plant by its number (its key comes from the sequence).
  std::int64_t Saida(int numero) {
    return Scalar("SELECT SEQUENCIAL_NOTA_SAIDA FROM ZELTA_MAT.NOTA_SAIDA"
                  " WHERE CODIGO_EMPRESA = :E AND NOTA_SAIDA = :N",
                  {{"E", hostdb::kEmpresaNFeTexto}, {"N", numero}})
        .AsInteger();
  }
};

// The plant's town reaches every invoice from its postal code.
constexpr const char* kEmitente =
    "C05|Rua Ramiro Barcelos|1450| |Industrial|4312401|Montenegro|RS|95780000|1058|BRASIL|"
    "5136324100|";

// The inbound notes' keys are the demo's own: their texts are kept whole.
TEST_F(NFeTextoDemoTest, EveryInboundKindOfThePlantReachesTheFileAsItsGoldenSays) {
  struct Caso {
    const char* tipo;
    std::int64_t nota;
    const char* numero;
    const char* gabarito;
  };
  const Caso casos[] = {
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
    EXPECT_EQ(Copia(c.nota, false), texto);
    EXPECT_EQ(Registro(texto, "C05"), kEmitente);
    EXPECT_EQ(Gabarito(c.gabarito, texto), texto);
  }
}

// The outbound invoices' keys follow the demo's sequence: their records are checked one by one.
TEST_F(NFeTextoDemoTest, TheStandaloneInvoiceAndTheReturnToTheSupplierReachTheFile) {
  const std::int64_t avulsa = Saida(hostdb::kNFeTextoNumeroA);
  const std::string a = GeraSemFalta(avulsa, "A");
  EXPECT_EQ(Nome(arquivo), "NFe_102-102_MSILVA_16032026093000.txt");
  ConfereChave(a);
  EXPECT_EQ(Copia(avulsa), a);
  EXPECT_EQ(Registro(a, "C05"), kEmitente);
  EXPECT_EQ(Registro(a, "E05"),
            "E05|Avenida Julio de Castilhos|820| |Centro|4312401|Montenegro|RS|95780000|1058|"
            "BRASIL|5136321010|");
  EXPECT_EQ(Registros(a, "I"),
            std::vector<std::string>{"I|5701| |Coxao mole em peca (2)|02013000| | |5949|KG|"
                                     "10.0000|32.0000|320.00| |KG|10.0000|32.0000| | |10.00|"});
  EXPECT_EQ(Campo(Registro(a, "W02"), 8), "10.00") << "the invoice's discount row";
  EXPECT_EQ(Registro(a, "X18"), "X18|IUK5A71|RS| |");

  const std::int64_t devolucao = Saida(hostdb::kNFeTextoNumeroDE);
  const std::string de = GeraSemFalta(devolucao, "DE");
  EXPECT_EQ(Nome(arquivo), "NFe_103-103_MSILVA_16032026093000.txt");
  ConfereChave(de);
  EXPECT_EQ(Copia(devolucao), de);
  EXPECT_EQ(Registro(de, "B14"), "B14|43|2603|29471635000159|01|1|201|")
      << "the supply note it gives back";
  EXPECT_EQ(Registro(de, "E02"), "E02|58236914000136|");
  EXPECT_EQ(Registros(de, "I"),
            std::vector<std::string>{"I|570001| |FILME STRETCH 500MM| | | |5202|RL|1.0000|"
                                     "48.5000|48.50| |RL|1.0000|48.5000| | | |"});
  EXPECT_EQ(Registro(de, "X26"), "X26|1|ROLO| | | | |");
}

TEST_F(NFeTextoDemoTest, TheBilledInvoiceListExportsTheLoadsInvoiceWithTheProducerLine) {
  RegistraNFeTextoImpressao();
  std::vector<std::int64_t> nronf(kMaximoNotasNFe, 0);
  const std::int64_t nota = Saida(hostdb::kNFeTextoNumeroF);
  nronf[0] = nota;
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
  const std::string romaneio =
      Scalar("SELECT SEQUENCIAL_ROMANEIO FROM ZELTA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = :S",
             {{"S", nota}})
          .AsString();
  EXPECT_EQ(caminho.filename().string(),
            "NFe_101-101_MSILVA_16032026093000(Romaneio_" + romaneio + ").txt");
  const std::string texto = Copia(nota);
  ConfereChave(texto);
  EXPECT_EQ(Registro(texto, "C05"), kEmitente);
  EXPECT_EQ(Registro(texto, "E05"),
            "E05|Avenida Julio de Castilhos|820| |Centro|4312401|Montenegro|RS|95780000|1058|"
            "BRASIL|5136321010|");
  EXPECT_EQ(Registros(texto, "H").size(), 2u);
  EXPECT_EQ(Registro(texto, "W02"),
            "W02|1244.00|149.28|0.00|0.00|1244.00|0.00| |0.00| |0.00|0.00|0.00|0.00|1244.00|");
  EXPECT_EQ(Registro(texto, "X04"), "X04|63419258000147|") << "the invoice's carrier";
  EXPECT_EQ(Registro(texto, "X33"), "X33|570-0091|");
  EXPECT_EQ(Registro(texto, "Z"),
            "Z||MERCADORIA PRODUZIDA POR Coxilha Rica Alimentos SIF 3571. Romaneio: " + romaneio +
                ". Nro pedido: 5701. Nro lacre: 570-0091. Manter refrigerado de 0 a 4 graus. |");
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
       "|Romaneio: "},
      {"not listed", "DELETE FROM ZELTA_VEN.PLANTA_PRODUTORA", "|Romaneio: "},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    db().StartTransaction();
    Exec(c.sql);
    const std::string z = Registro(GeraSemFalta(Saida(hostdb::kNFeTextoNumeroF), "F"), "Z");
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
  EXPECT_EQ(Campo(Registro(fazenda, "E"), 2), "0570098769");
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
