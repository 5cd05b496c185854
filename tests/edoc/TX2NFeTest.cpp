// The NF-e text layout: the row-to-lines rule, the technician's hash, and the blocks of small
// fixture invoices of each kind against golden files (ZELTA_UPDATE_GOLDEN rewrites them).
#include <gtest/gtest.h>

#include "edoc/TX2NFe.h"
#include "frame/DataModuleLibrary.h"
#include "hostdb/DemoNFe.h"
#include "hostdb/Sql.h"
#include "platform/rtl/Exceptions.h"
#include "tests/edoc/Gabarito.h"
#include "tests/support/HostDatabase.h"

namespace {

class TX2NFe : public testsupport::HostDatabaseTest {
 protected:
  TX2NFe() {
    SetDatabase1(&db());
    host_.FixClock(rtl::EncodeDate(2024, 3, 1) + 10.0 / 24);
    gerador.Ambiente = "Homologação";
    gerador.Log = [this](const std::string& t, vcl::TColor) { log.push_back(t); };
    gerador.SetarDigitacao = [this](double id) { digitacao.push_back(id); };
  }
  ~TX2NFe() override { SetDatabase1(nullptr); }

  std::int64_t Exec(const std::string& sql, hostdb::Binds b = {}) {
    return hostdb::Exec(db(), sql, b);
  }
  std::string Gera(std::int64_t nota) {
    TNFe nfe;
    nfe.id_nota = static_cast<std::int32_t>(nota);
    gerador.gerarTX2NFe(nfe);
    chave = nfe.chave_acesso;
    return nfe.NFe.Text();
  }
  static bool Tem(const std::string& texto, const std::string& linha) {
    return ("\n" + texto).find("\n" + linha + "\n") != std::string::npos;
  }
  static bool TemCampo(const std::string& texto, const std::string& nome) {
    return ("\n" + texto).find("\n" + nome + "=") != std::string::npos;
  }

  TGeradorTX2NFe gerador{db()};
  std::vector<std::string> log;
  std::vector<double> digitacao;
  std::string chave;
};

TEST(TX2NFeLinhas, ARowBecomesOneLinePerFilledColumnButTheLast) {
  testsupport::HostDatabase banco;
  struct Caso {
    const char* select;
    const char* linhas;
  } casos[] = {
      {"SELECT 'A' \"nome_X01\", 'K' chave FROM DUAL", "nome_X01=A\n"},
      {"SELECT NULL \"vazio_X01\", 'B' \"cheio_X02\", 'K' chave FROM DUAL", "cheio_X02=B\n"},
      {"SELECT '  um' || CHR(13) || CHR(10) || ' dois  ' || CHR(10) || 'tres ' \"texto_Z03\","
       " 'K' chave FROM DUAL",
       "texto_Z03=um dois tres\n"},
      {"SELECT 'A' \"nome_X01\", 'nunca' ultima FROM DUAL", "nome_X01=A\n"},
      {"SELECT 'so a chave' chave FROM DUAL", ""},
      {"SELECT '   ' \"branco_E02\", 'K' chave FROM DUAL", "branco_E02=\n"},
  };
  for (const Caso& c : casos) {
    data::TQuery q(&banco.Db());
    q.SetSQLText(c.select);
    q.Open();
    rtl::TStringList tx2;
    adicionarCamposTX2(tx2, q);
    EXPECT_EQ(tx2.Text(), c.linhas) << c.select;
  }
}

TEST(TX2NFeHash, MatchesTheWorkedExampleOfTechnicalNote2018005) {
  EXPECT_EQ(hashCSRT("G8063VRTNDMO886SFNK5LDUDEI24XJ22YIPO",
                     "41180678393592000146558900000006041028190697"),
            "aWv6LeEM4X6u4+qBI2OYZ8grigw=");
}

TEST_F(TX2NFe, EachKindOfInvoiceMatchesItsGoldenFile) {
  struct Caso {
    hostdb::TTipoNFeDemo tipo;
    const char* arquivo;
  } casos[] = {{hostdb::TTipoNFeDemo::Simples, "nfe_simples.tx2"},
               {hostdb::TTipoNFeDemo::Parcelada, "nfe_parcelada.tx2"},
               {hostdb::TTipoNFeDemo::Importacao, "nfe_importacao.tx2"},
               {hostdb::TTipoNFeDemo::Exportacao, "nfe_exportacao.tx2"},
               {hostdb::TTipoNFeDemo::CartaoIntermed, "nfe_cartao_intermediador.tx2"}};
  for (const Caso& c : casos) {
    const std::string texto = Gera(hostdb::CriaNFeDemo(db(), c.tipo));
    EXPECT_EQ(texto, Gabarito(c.arquivo, texto)) << c.arquivo;
    EXPECT_EQ(chave.size(), 44u);
  }
}

TEST_F(TX2NFe, InstalmentsArePositiveOnesNumberedInThreeDigits) {
  const std::string texto = Gera(hostdb::CriaNFeDemo(db(), hostdb::TTipoNFeDemo::Parcelada));
  EXPECT_TRUE(Tem(texto, "nDup_Y08=001"));
  EXPECT_TRUE(Tem(texto, "nDup_Y08=002"));
  EXPECT_FALSE(Tem(texto, "nDup_Y08=003"));  // the instalment of value zero
  EXPECT_FALSE(Tem(texto, "vDup_Y10=0.00"));
}

TEST_F(TX2NFe, WithoutTheInvoiceRecordNoBillingIsWrittenEvenWithInstalments) {
  const std::int64_t nota = hostdb::CriaNFeDemo(db(), hostdb::TTipoNFeDemo::Parcelada);
  Exec("DELETE FROM ZELTA_NFE.NOTA_FISCAL_FATURA WHERE ID_NOTA_FISCAL = :N", {{"N", nota}});
  const std::string texto = Gera(nota);
  EXPECT_FALSE(Tem(texto, "INCLUIRCOBRANCA"));
  EXPECT_FALSE(TemCampo(texto, "nDup_Y08"));
}

TEST_F(TX2NFe, DeferredIcmsWithoutBaseWritesZeroBase) {
  const std::int64_t nota = hostdb::CriaNFeDemo(db(), hostdb::TTipoNFeDemo::Simples);
  Exec(
      "UPDATE ZELTA_NFE.ITEM_NOTA SET CST_ICMS = '051', BASE_ICMS = 0, VALOR_ICMS = 0"
      " WHERE ID_NOTA_FISCAL = :N",
      {{"N", nota}});
  Exec(
      "UPDATE ZELTA_NFE.NOTA_FISCAL SET VALOR_BASE_ICMS = 0, VALOR_ICMS = 0"
      " WHERE ID_NOTA_FISCAL = :N",
      {{"N", nota}});
  const std::string texto = Gera(nota);
  EXPECT_TRUE(Tem(texto, "vBC_W03=0"));
  EXPECT_TRUE(Tem(texto, "vICMS_W04=0"));
  EXPECT_TRUE(Tem(texto, "CST_N12=51"));
}

TEST_F(TX2NFe, TheTechnicianHashFollowsItsSwitchAndNeverCarriesTheCode) {
  const std::int64_t nota = hostdb::CriaNFeDemo(db(), hostdb::TTipoNFeDemo::Simples);
  const std::string csrt = "G8063VRTNDMO886SFNK5LDUDEI24XJ22YIPO";
  Exec(
      "UPDATE ZELTA_NFE.PARAMETROS SET ID_CSRT_RESP_TECNICO = '01', CSRT_RESP_TECNICO = :C"
      " WHERE CODIGO_EMPRESA = 1",
      {{"C", csrt}});
  std::string texto = Gera(nota);
  EXPECT_FALSE(TemCampo(texto, "idCSRT_ZD08"));
  EXPECT_FALSE(TemCampo(texto, "hashCSRT_ZD09"));
  Exec("UPDATE ZELTA_NFE.PARAMETROS SET ENVIA_HASH_RESP_TECNICO = 1 WHERE CODIGO_EMPRESA = 1");
  texto = Gera(nota);
  EXPECT_TRUE(Tem(texto, "idCSRT_ZD08=01"));
  EXPECT_TRUE(Tem(texto, "hashCSRT_ZD09=" + hashCSRT(csrt, chave)));
  EXPECT_EQ(texto.find(csrt), std::string::npos);
}

TEST_F(TX2NFe, TheRecipientNameTellsHomologation) {
  const std::int64_t nota = hostdb::CriaNFeDemo(db(), hostdb::TTipoNFeDemo::Simples);
  EXPECT_TRUE(
      Tem(Gera(nota), "xNome_E04=NF-E EMITIDA EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL"));
  Exec("UPDATE ZELTA_VEN.PARAMETROS SET IDENTIFICACAO_AMBIENTE_NFE = 1 WHERE CODIGO_EMPRESA = 1");
  EXPECT_TRUE(Tem(Gera(nota), "xNome_E04=Açougue Bom Corte Ltda"));
}

TEST_F(TX2NFe, Layout310HasItsOwnFieldsAndNoPaymentGroupOrHash) {
  const std::int64_t nota = hostdb::CriaNFeDemo(db(), hostdb::TTipoNFeDemo::Simples);
  Exec(
      "UPDATE ZELTA_NFE.PARAMETROS SET ENVIA_HASH_RESP_TECNICO = 1, ID_CSRT_RESP_TECNICO = '01',"
      " CSRT_RESP_TECNICO = 'ABC' WHERE CODIGO_EMPRESA = 1");
  Exec("UPDATE ZELTA_VEN.PARAMETROS SET VERSAO_XML_NFE = '3.10' WHERE CODIGO_EMPRESA = 1");
  const std::string texto = Gera(nota);
  EXPECT_TRUE(Tem(texto, "indPag_B05=0"));
  for (const char* campo :
       {"vFCP_W04h", "vFCPST_W06a", "vIPIDevol_W12a", "hashCSRT_ZD09", "idCSRT_ZD08", "TPAG_YA02"})
    EXPECT_FALSE(TemCampo(texto, campo)) << campo;
  EXPECT_TRUE(Tem(texto, "vICMS_W04=48.00"));
}

TEST_F(TX2NFe, ABlankKeyStopsTheBlock) {
  const std::int64_t nota = hostdb::CriaNFeDemo(db(), hostdb::TTipoNFeDemo::Simples);
  Exec("UPDATE ZELTA_NFE.NOTA_FISCAL SET CHAVE_ACESSO = NULL WHERE ID_NOTA_FISCAL = :N",
       {{"N", nota}});
  try {
    Gera(nota);
    ADD_FAILURE() << "sem chave";
  } catch (const rtl::Exception& e) {
    EXPECT_STREQ(e.what(), "Atenção! A Chave de acesso não foi gerada corretamente!");
  }
}

TEST_F(TX2NFe, ContainersShareTheQuantityTheFirstTakingTheRemainder) {
  const std::int64_t nota = hostdb::CriaNFeDemo(db(), hostdb::TTipoNFeDemo::Exportacao);
  const std::string texto = Gera(nota);
  const size_t a = texto.find("qExport_I55=3.3334");
  const size_t b = texto.find("qExport_I55=3.3333", a);
  const size_t c = texto.find("qExport_I55=3.3333", b + 1);
  EXPECT_NE(a, std::string::npos);
  EXPECT_NE(b, std::string::npos);
  EXPECT_NE(c, std::string::npos);
  EXPECT_TRUE(Tem(texto, "nDraw_I51=20230012345"));
  // A meat product has no fuel group, so no fuel origin either.
  EXPECT_FALSE(Tem(texto, "INCLUIRPARTE=LA18"));
}

TEST_F(TX2NFe, AProductWithFuelOriginsGetsOneGroupPerState) {
  const std::int64_t nota = hostdb::CriaNFeDemo(db(), hostdb::TTipoNFeDemo::Simples);
  const rtl::Variant produto = hostdb::Scalar(
      db(), "SELECT MAX(SEQUENCIAL_PRODUTO) FROM ZELTA_NFE.ITEM_NOTA WHERE ID_NOTA_FISCAL = :N",
      {{"N", nota}});
  int id = 0;
  for (const auto& [uf, percentual] : {std::pair{"RS", 60.0}, std::pair{"SC", 40.0}})
    hostdb::Exec(db(),
                 "INSERT INTO ZELTA_VEN.PRODUTO_ORIGEM_COMBUSTIVEL (ID_PRODUTO_ORIGEM_COMBUSTIVEL,"
                 " SEQUENCIAL_PRODUTO, INDICADOR_EXPORTACAO, UF_ORIGEM, PERCENTUAL_ORIGEM_UF)"
                 " VALUES (:ID, :P, 0, :U, :PC)",
                 {{"ID", ++id}, {"P", produto}, {"U", std::string(uf)}, {"PC", percentual}});
  const std::string texto = Gera(nota);
  EXPECT_TRUE(Tem(texto, "INCLUIRPARTE=LA18\nindImport_LA19=0\ncUFOrig_LA20=43\n"
                         "pOrig_LA21=60.0000\nSALVARPARTE=LA18\nINCLUIRPARTE=LA18\n"
                         "indImport_LA19=0\ncUFOrig_LA20=42\npOrig_LA21=40.0000\nSALVARPARTE=LA18"))
      << texto;
}

TEST_F(TX2NFe, CardBrandsAreCodedByTheTableAmericanExpressBothSpellings) {
  const std::int64_t nota = hostdb::CriaNFeDemo(db(), hostdb::TTipoNFeDemo::CartaoIntermed);
  struct Caso {
    const char* bandeira;
    const char* codigo;
  } casos[] = {{"Visa", "01"},
               {"AMERICAN EXPRESS", "03"},
               {"Amereican Express", "03"},
               {"ticket", "27"},
               {"Banricompras", "99"}};
  for (const Caso& c : casos) {
    Exec("UPDATE ZELTA_VEN.HISTORICO_TRANSACAO_CARTAO SET BANDEIRA = :B", {{"B", c.bandeira}});
    EXPECT_TRUE(Tem(Gera(nota), std::string("TBAND_YA06=") + c.codigo)) << c.bandeira;
  }
}

TEST_F(TX2NFe, PaymentCodesSixteenToNineteenBeforeTheirDateReturnTheInvoiceToTyping) {
  const std::int64_t nota = hostdb::CriaNFeDemo(db(), hostdb::TTipoNFeDemo::Simples);
  Exec("UPDATE ZELTA_NFE.NOTA_FISCAL SET FORMA_PGTO_SEFAZ = '17' WHERE ID_NOTA_FISCAL = :N",
       {{"N", nota}});
  Exec(
      "UPDATE ZELTA_PDV.NOTA_TECNICA_VIGENCIA SET DATA_VIGENCIA = :D"
      " WHERE CODIGO = '2020.006' AND VERSAO = 1",
      {{"D", rtl::EncodeDate(2999, 1, 1)}});
  EXPECT_THROW(Gera(nota), rtl::EAbort);
  ASSERT_EQ(digitacao.size(), 1u);
  EXPECT_EQ(digitacao[0], static_cast<double>(nota));
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0],
            "Atenção! Os Códigos de Meio de Pagamento (16, 17, 18 e 19) só estarão válidos a "
            "partir do dia 01/01/2999 00:00:00 para o ambiente de Homologação.");
}

TEST_F(TX2NFe, WithoutAnEnvironmentShownTheServerIsAskedAndPStandsForNone) {
  const std::int64_t nota = hostdb::CriaNFeDemo(db(), hostdb::TTipoNFeDemo::Simples);
  Exec("UPDATE ZELTA_NFE.NOTA_FISCAL SET FORMA_PGTO_SEFAZ = '16' WHERE ID_NOTA_FISCAL = :N",
       {{"N", nota}});
  Exec("UPDATE ZELTA_PDV.NOTA_TECNICA_VIGENCIA SET DATA_VIGENCIA = :D WHERE CODIGO = '2020.006'",
       {{"D", rtl::EncodeDate(2999, 1, 1)}});
  for (const char* servidor : {"Produção", ""}) {
    TGeradorTX2NFe g(db());
    int perguntas = 0;
    g.AmbienteServidor = [&] {
      ++perguntas;
      return std::string(servidor);
    };
    g.Log = gerador.Log;
    log.clear();
    TNFe nfe;
    nfe.id_nota = static_cast<std::int32_t>(nota);
    EXPECT_THROW(g.gerarTX2NFe(nfe), rtl::EAbort);
    EXPECT_EQ(perguntas, 1);
    ASSERT_EQ(log.size(), 1u);
    const std::string fim =
        std::string(" para o ambiente de ") + (*servidor ? servidor : "P") + ".";
    EXPECT_EQ(log[0].substr(log[0].size() - fim.size()), fim);
  }
}

TEST_F(TX2NFe, TheIntermediaryLineGoesWhenItsNoteIsNotInForceAndNoCardPays) {
  const std::int64_t nota = hostdb::CriaNFeDemo(db(), hostdb::TTipoNFeDemo::CartaoIntermed);
  Exec("DELETE FROM ZELTA_VEN.HISTORICO_TRANSACAO_CARTAO");
  std::string texto = Gera(nota);
  EXPECT_TRUE(Tem(texto, "indIntermed_B25c=1"));
  EXPECT_TRUE(Tem(texto, "INCLUIRPARTE=YB"));
  // Version 1.10 keeps the field in the header; version 1 (the payment blocks' date) is not in
  // force yet.
  Exec(
      "UPDATE ZELTA_PDV.NOTA_TECNICA_VIGENCIA SET DATA_VIGENCIA = :D"
      " WHERE CODIGO = '2020.006' AND VERSAO = 1",
      {{"D", rtl::EncodeDate(2999, 1, 1)}});
  texto = Gera(nota);
  EXPECT_FALSE(TemCampo(texto, "indIntermed_B25c"));
  EXPECT_FALSE(Tem(texto, "INCLUIRPARTE=YB"));
  EXPECT_TRUE(Tem(texto, "INCLUIRPARTE=YA"));
}

}  // namespace
