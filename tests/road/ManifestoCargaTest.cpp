// The manifest of a billed load: the clerk bills the demo's load ready today, sends its NF-e
// from "&eDoc", generates the load's MDF-e on the billing window's MDF-e tab, opens the manager
// from that tab's "eDoc" and sends the manifest to the document-manager server, then closes it
// ("Encerra") at the end of the trip. The money of the load is what it was.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "tests/road/EstradaFixture.h"
#include "tests/support/Roteiros.h"
#include "tests/support/Screenshot.h"

namespace {

using vcl::DialogKind;

class ManifestoCarga : public Estrada {
 protected:
  // Company 1's load ready today.
  const std::int64_t liberado = testsupport::Roteiro("Load manifest").Numero("load");

  ManifestoCarga() {
    // The demo's load goes on carrier 1's truck, which has the MDF-e issued in the company's
    // name: through the company's own fleet, registered under its CNPJ.
    const testsupport::TRoteiro& r = testsupport::Roteiro("Load manifest");
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ZELTA_VEN.ROMANEIO R, ZELTA_VEN.TRANSPORTADORA T"
                     " WHERE R.SEQUENCIAL_ROMANEIO = :R AND R.SEQUENCIAL_TRANSPORTADORA = :T"
                     " AND T.SEQUENCIAL_TRANSPORTADORA = :T AND T.GERAR_CONHECIMENTO_TRANSPORTE = 0",
                     {{"R", liberado}, {"T", r.Numero("carrier")}})
                  .AsInteger(),
              1);
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ZELTA_VEN.TRANSPORTADORA T, ZELTA_FIS.EMPRESA E"
                     " WHERE T.SEQUENCIAL_TRANSPORTADORA = :T AND T.CGC = E.CNPJ"
                     " AND E.CODIGO_EMPRESA = :E",
                     {{"T", r.Numero("own fleet")}, {"E", r.Numero("company")}})
                  .AsInteger(),
              1);
    manager.SimulaMDFe();
    ModoMDFe();
  }
  // Settings, mode changes and a certificate good for a year more (after SimulaMDFe, which
  // answers them too).
  void ModoMDFe() {
    manager.RespondeCom("mdfe/modo", [this](const testsupport::TPedidoManager& p) {
      if (p.Consulta.find("GETVENCIMENTOCERTIFICADO") != std::string::npos)
        return testsupport::FakeManagerEdoc::VencimentoCertificado(host_.Clock() + 400);
      if (p.Consulta.find("Modo=") == 0) return manager.ModoAlterado(p.Consulta.substr(5));
      return testsupport::FakeManagerEdoc::Configuracao(
          {{"ModoOperacao", "Normal"}, {"NumeroAutomatico", "0"}});
    });
  }

  // The MDF-e tab on the load's day, listing the loads in the situations ticked.
  void AbaMDFe(std::int64_t romaneio, vcl::TCheckBox* situacao) {
    janela->pgcPrincipal->UserSelectTab(janela->tbsMDFe);
    janela->comboPeriodoMDfe->UserSelect(pPersonalizado);
    vcl::UserTypeDate(janela->DataIniMDFe, hoje - DiasAtras(romaneio));
    vcl::UserTypeDate(janela->DataFimMDFe, hoje - DiasAtras(romaneio));
    for (vcl::TCheckBox* c : {janela->cbSemMDFe, janela->cbMDFeAbertos, janela->cbMDFeEmitidos,
                              janela->cbMDFeEncerrados})
      if (c->Checked() != (c == situacao)) vcl::UserClick(c);
    vcl::UserClick(janela->B_Localiza);
  }
  // Ticks the load on the MDF-e tab as the clerk clicks its box; false when not listed.
  bool MarcaNaAbaMDFe(std::int64_t romaneio) {
    vcl::TcxGridDBTableView* v = janela->grdMDFeDBTableView1;
    for (int r = 0; r < v->ViewRowCount(); ++r) {
      bool achou = false;
      {
        data::TRowPeek peek(*janela->Q_MDFe, v->RecordIndex(r));
        achou = janela->Q_MDFe->FieldByName("SEQUENCIAL_ROMANEIO")->AsInteger() == romaneio;
      }
      if (achou) {
        v->UserToggleCheck(r, 0);
        return true;
      }
    }
    return false;
  }
  std::string Manifesto(const std::string& coluna) {
    return Texto("SELECT M." + coluna +
                     " FROM ZELTA_FIS.MDFE M JOIN ZELTA_VEN.ROMANEIO R ON R.ID_MDFE = M.ID_MDFE"
                     " WHERE R.SEQUENCIAL_ROMANEIO = :R",
                 {{"R", liberado}});
  }
};

TEST_F(ManifestoCarga, TheBilledLoadsManifestIsSentFromTheBillingTabAndClosed) {
  Abre();
  Fatura(liberado);
  ASSERT_TRUE(erros.empty()) << erros.front();
  EnviaNFe(liberado);
  ASSERT_TRUE(erros.empty()) << erros.front();
  ASSERT_EQ(Texto("SELECT COUNT(*) FROM ZELTA_NFE.NOTA_FISCAL NF"
                  "  JOIN ZELTA_MAT.NOTA_SAIDA N ON N.ID_NOTA_FISCAL = NF.ID_NOTA_FISCAL"
                  " WHERE N.SEQUENCIAL_ROMANEIO = :R AND NF.SITUACAO = 'A'",
                  {{"R", liberado}}),
            "1");

  // Its outbound invoice issued with the NF-e: the load, still without MDF-e, gets one.
  ASSERT_EQ(Texto("SELECT SITUACAO FROM ZELTA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_ROMANEIO = :R",
                  {{"R", liberado}}),
            "I");
  AbaMDFe(liberado, janela->cbSemMDFe);
  ASSERT_TRUE(MarcaNaAbaMDFe(liberado));
  dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk, "Operação concluída.");
  vcl::UserClick(janela->btnGerarMDFe);
  ASSERT_TRUE(erros.empty()) << erros.front();
  ASSERT_EQ(Manifesto("SITUACAO"), "D");

  // Open, it is sent from the manager the tab's "eDoc" opens, and comes back authorised.
  AbaMDFe(liberado, janela->cbMDFeAbertos);
  ASSERT_TRUE(MarcaNaAbaMDFe(liberado));
  dialogos.Modal("F_eDoc", [&](vcl::TForm& f) {
    auto& j = dynamic_cast<TF_eDoc&>(f);
    EXPECT_TRUE(j.TabSheetMDFe->TabVisible());
    EXPECT_EQ(j.cxGridDBTMDFe->ViewRowCount(), 1);
    vcl::UserClick(j.btnEnvia);
    EXPECT_EQ(Manifesto("SITUACAO"), "A") << j.RichProgresso->Text();
    testsupport::Screenshot(j, "estrada_mdfe_autorizado");
    // At the end of the trip the clerk closes it; the server's consultation confirms it.
    manager.Responde("mdfe/encerra", "158240000055555|135|Encerramento homologado");
    manager.SimulaMDFe([&](const std::string& chave, bool) {
      return manager.LinhaMDFe(chave, "132", "Encerramento de MDF-e homologado", "ENCERRADA");
    });
    ModoMDFe();
    dialogos.Expect(DialogKind::MessageDlg, vcl::mrYes, "Deseja realmente Encerrar esta(s) MDFe(s)?");
    vcl::UserClick(j.btnEncerra);
    vcl::UserClick(j.B_Sair);
  });
  vcl::UserClick(janela->b_eDocMDFe);
  ASSERT_TRUE(erros.empty()) << erros.front();
  ASSERT_EQ(manager.LotesMDFe().size(), 1u);
  EXPECT_EQ(manager.LotesMDFe()[0].Chaves, std::vector<std::string>{Manifesto("CHAVE_ACESSO")});
  EXPECT_EQ(Manifesto("SITUACAO"), "E");
  // The text kept is the one sent, and counts the load's invoice and its value.
  const std::string texto = manager.LotesMDFe()[0].Texto;
  EXPECT_NE(texto.find(Manifesto("ARQUIVO_TX2")), std::string::npos) << texto;
  const double valor = Scalar(
                           "SELECT SUM(NF.VALOR_TOTAL) FROM ZELTA_NFE.NOTA_FISCAL NF"
                           "  JOIN ZELTA_MAT.NOTA_SAIDA N ON N.ID_NOTA_FISCAL = NF.ID_NOTA_FISCAL"
                           " WHERE N.SEQUENCIAL_ROMANEIO = :R",
                           {{"R", liberado}})
                           .AsFloat();
  char carga[40];
  std::snprintf(carga, sizeof carga, "\nVCARGA_73=%.2f\r\n", valor);
  EXPECT_NE(texto.find("\nQNFE_71=1\r\n"), std::string::npos) << texto;
  EXPECT_NE(texto.find(carga), std::string::npos) << carga << texto;

  // Closed, it is listed under the closed ones.
  AbaMDFe(liberado, janela->cbMDFeEncerrados);
  EXPECT_TRUE(MarcaNaAbaMDFe(liberado));
  Invariantes({liberado});
}

}  // namespace
