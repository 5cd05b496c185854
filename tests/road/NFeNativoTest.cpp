// A load of a company that transmits in process: the clerk bills the demo's load released for
// billing, and "&eDoc" opens the in-process manager window, whose "Envia" converts, signs and
// sends the load's invoices through the kit to the fake tax authority in one lot; each comes
// back authorised with its protocol and the signed XML, and the document-manager server hears
// nothing.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "edoc/native/U_eDoc_Nativo.h"
#include "platform/edockit/Assinatura.h"
#include "tests/edoc/native/KitNativo.h"
#include "tests/road/EstradaFixture.h"
#include "tests/support/Screenshot.h"

namespace {

constexpr std::int64_t kLiberado = 14;  // company 1's load released by the freight closing

class NFeNativo : public Estrada, public TKitNativo {
 protected:
  NFeNativo() { EmpresaNoKit(db(), 1); }

  // The load ticked and "&eDoc" clicked: the in-process window sends what it lists.
  void EnviaNoKit(std::int64_t romaneio) {
    PeriodoDoDia(DiasAtras(romaneio));
    Marca(romaneio);
    dialogos.Modal("F_eDoc_Nativo", [this](vcl::TForm& f) {
      auto& j = dynamic_cast<TF_eDoc_Nativo&>(f);
      j.Aguarda = [this](int ms) { esperas.push_back(ms); };
      vcl::UserClick(j.btnEnvia);
      testsupport::Screenshot(j, "estrada_nfe_nativo");
      progresso = j.RichProgresso->Text();
      vcl::UserClick(j.B_Sair);
    });
    vcl::UserClick(janela->b_eDoc);
  }

  std::vector<int> esperas;
  std::string progresso;
};

TEST_F(NFeNativo, TheBilledLoadIsSentThroughTheKitAndEachInvoiceAuthorised) {
  Abre();
  Fatura(kLiberado);
  ASSERT_TRUE(erros.empty()) << erros.front();
  data::TQuery notas(&db());
  notas.SetSQLText(
      "SELECT NF.ID_NOTA_FISCAL FROM ZELTA_NFE.NOTA_FISCAL NF"
      "  JOIN ZELTA_MAT.NOTA_SAIDA N ON N.ID_NOTA_FISCAL = NF.ID_NOTA_FISCAL"
      " WHERE N.SEQUENCIAL_ROMANEIO = :R ORDER BY NF.ID_NOTA_FISCAL");
  notas.ParamByName("R")->SetAsInteger(kLiberado);
  notas.Open();
  std::vector<std::int64_t> ids;
  for (; !notas.Eof(); notas.Next()) ids.push_back(notas.Fields()[0]->AsInteger());
  notas.Close();
  ASSERT_FALSE(ids.empty());

  EnviaNoKit(kLiberado);
  ASSERT_TRUE(erros.empty()) << erros.front();
  EXPECT_TRUE(manager.Lotes().empty());
  const auto envios = sefaz.Pedidos("NFeAutorizacao");
  ASSERT_EQ(envios.size(), 1u) << progresso;
  EXPECT_TRUE(envios[0].AssinaturaValida) << envios[0].MotivoAssinatura;
  EXPECT_EQ(esperas, std::vector<int>{5000});

  std::ifstream arquivo(certificado.ArquivoCertificado(), std::ios::binary);
  std::ostringstream cert;
  cert << arquivo.rdbuf();
  for (std::int64_t id : ids) {
    SCOPED_TRACE("NF-e " + std::to_string(id));
    auto coluna = [&](const std::string& c) {
      return Texto("SELECT " + c + " FROM ZELTA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = :N",
                   {{"N", id}});
    };
    EXPECT_EQ(coluna("SITUACAO"), "A") << progresso;
    EXPECT_EQ(coluna("NUMERO_PROTOCOLO").size(), 15u);
    const std::string xml = coluna("ARQUIVO_NFE");
    EXPECT_NE(xml.find("<chNFe>" + coluna("CHAVE_ACESSO") + "</chNFe>"), std::string::npos);
    std::string motivo;
    EXPECT_TRUE(edockit::VerificaAssinaturas(xml, cert.str(), motivo)) << motivo;
    EXPECT_TRUE(HaEsquemas());
    EXPECT_NO_THROW(edockit::ValidaXml(xml, PastaEsquemas() + "/procNFe_v4.00.xsd"));
  }
  Invariantes({kLiberado});
}

}  // namespace
