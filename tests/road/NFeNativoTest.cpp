// The README's road "In process" on the host that scripts/run.sh starts: company 4, which sends
// its NF-e through the kit inside the module, picked in the billing window; on its load's day
// the billed load ticked and "&eDoc" clicked open the in-process manager window, whose "Envia"
// converts, signs and sends the load's invoices, with the demo's certificate and the kit's
// configuration the demo writes, to the demo's tax authority in one lot; each comes back
// authorised with its protocol and the signed XML, and the document-manager server hears
// nothing.
#include <gtest/gtest.h>

#include "edoc/native/U_eDoc_Nativo.h"
#include "frame/routines/U_ZELTA_Arquivos.h"
#include "platform/edockit/Assinatura.h"
#include "tests/edoc/Esquemas.h"
#include "tests/edoc/native/DemoNoHost.h"
#include "tests/road/EstradaFixture.h"
#include "tests/support/Roteiros.h"
#include "tests/support/Screenshot.h"

namespace {

class NFeNativo : public Estrada {
 protected:
  NFeNativo() : demo(db()) {}
  ~NFeNativo() override {
    F_eDoc_Nativo = nullptr;
    SetLancaPrograma(antes);
  }

  // The load ticked and "&eDoc" clicked: the in-process window sends what it lists.
  void EnviaNoKit(std::int64_t romaneio) {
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

  TDemoNoHost demo;
  // The files handed to the office's print queue.
  std::vector<std::string> impressos;
  TLancaPrograma antes = SetLancaPrograma([this](const std::vector<std::string>& argv) {
    if (!argv.empty() && argv[0] == "lp") impressos.push_back(argv.back());
    return true;
  });
  std::vector<int> esperas;
  std::string progresso;
};

TEST_F(NFeNativo, TheBilledLoadIsSentThroughTheKitAndEachInvoiceAuthorised) {
  const testsupport::TRoteiro& r = testsupport::Roteiro("In process");
  const int empresa = static_cast<int>(r.Numero("company"));
  const std::int64_t romaneio = r.Numero("load");
  data::TQuery notas(&db());
  notas.SetSQLText(
      "SELECT NF.ID_NOTA_FISCAL FROM ZELTA_NFE.NOTA_FISCAL NF"
      "  JOIN ZELTA_MAT.NOTA_SAIDA N ON N.ID_NOTA_FISCAL = NF.ID_NOTA_FISCAL"
      " WHERE N.SEQUENCIAL_ROMANEIO = :R ORDER BY NF.ID_NOTA_FISCAL");
  notas.ParamByName("R")->SetAsInteger(romaneio);
  notas.Open();
  std::vector<std::int64_t> ids;
  for (; !notas.Eof(); notas.Next()) ids.push_back(notas.Fields()[0]->AsInteger());
  notas.Close();
  ASSERT_FALSE(ids.empty());
  // The company issues its NF-e itself, and the load's wait in typing.
  EXPECT_EQ(Scalar("SELECT UTILIZA_NFE FROM ZELTA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :E",
                   {{"E", empresa}})
                .AsInteger(),
            1);
  for (std::int64_t id : ids)
    EXPECT_EQ(Texto("SELECT SITUACAO FROM ZELTA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = :N",
                    {{"N", id}}),
              "D");

  Abre();
  Escolhe(empresa);
  EXPECT_EQ(DiasAtras(romaneio), r.DiasAtras());
  // The day, with "Faturados" ticked beside the "Pendentes" the window starts with.
  janela->ComboPeriodo->UserSelect(pPersonalizado);
  vcl::UserTypeDate(janela->DataInicial, hoje - r.DiasAtras());
  vcl::UserTypeDate(janela->DataFinal, hoje - r.DiasAtras());
  ASSERT_FALSE(janela->cbFaturados->Checked());
  vcl::UserClick(janela->cbFaturados);
  vcl::UserClick(janela->B_Localiza);
  EnviaNoKit(romaneio);
  ASSERT_TRUE(erros.empty()) << erros.front();
  EXPECT_TRUE(manager.Pedidos().empty());
  const auto envios = demo.Sefaz().Pedidos("NFeAutorizacao");
  ASSERT_EQ(envios.size(), 1u) << progresso;
  EXPECT_TRUE(envios[0].AssinaturaValida) << envios[0].MotivoAssinatura;
  EXPECT_EQ(esperas, std::vector<int>{5000});
  // The NF-e is mailed to its recipient at the company's mail server, which the office has not
  // configured, and the clerk is told so; then the slips of its titles are drawn and printed.
  EXPECT_NE(progresso.find("Nenhum servidor SMTP configurado."), std::string::npos) << progresso;
  EXPECT_NE(progresso.find("Geração dos Boletos Concluída..."), std::string::npos) << progresso;
  EXPECT_EQ(impressos.size(), 1u);
  auto conta = [&](const std::string& juncao) {
    return Scalar("SELECT COUNT(*) FROM ZELTA_FIN.TITULO_RECEBER T"
                  "  JOIN ZELTA_FIN.RELACIONAMENTO_TITULO_RECEBER RT"
                  "    ON RT.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER"
                  "  JOIN ZELTA_MAT.NOTA_SAIDA N"
                  "    ON N.SEQUENCIAL_NOTA_SAIDA = RT.SEQUENCIAL_NOTA_SAIDA" +
                      juncao + " WHERE N.SEQUENCIAL_ROMANEIO = :R",
                  {{"R", romaneio}})
        .AsInteger();
  };
  const std::int64_t titulos = conta("");
  EXPECT_GT(titulos, 0);
  EXPECT_EQ(conta(" JOIN ZELTA_FIN.TITULO_RECEBER_BOLETO B"
                  "   ON B.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER"),
            titulos)
      << "a slip for every title";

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
    EXPECT_TRUE(HaEsquemas());
    EXPECT_NO_THROW(edockit::ValidaXml(xml, PastaEsquemas() + "/procNFe_v4.00.xsd"));
  }
  Invariantes({romaneio});
}

}  // namespace
