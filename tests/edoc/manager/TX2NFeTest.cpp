// The NF-e text layout: the row-to-lines rule, the technician's hash, and the blocks of small
// fixture invoices of each kind against golden files (ZELTA_UPDATE_GOLDEN rewrites them).
#include <gtest/gtest.h>

#include "edoc/manager/TX2NFe.h"
#include "frame/DataModuleLibrary.h"
#include "hostdb/Demo.h"
#include "hostdb/StandIns.h"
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

// The export invoice of the demo with its containers gone, so that only the source under test
// gives export rows; its outbound note, order and first item.
class TX2NFeExportacao : public TX2NFe {
 protected:
  TX2NFeExportacao() {
    nota = hostdb::CriaNFeDemo(db(), hostdb::TTipoNFeDemo::Exportacao);
    saida = hostdb::Scalar(db(),
                           "SELECT SEQUENCIAL_NOTA FROM ZELTA_NFE.NOTA_FISCAL"
                           " WHERE ID_NOTA_FISCAL = :N",
                           {{"N", nota}})
                .AsInteger();
    pedido = hostdb::Scalar(db(),
                            "SELECT SEQUENCIAL_PEDIDO FROM ZELTA_NFE.NOTA_FISCAL"
                            " WHERE ID_NOTA_FISCAL = :N",
                            {{"N", nota}})
                 .AsInteger();
    item = hostdb::Scalar(db(),
                          "SELECT MIN(ID_ITEM_NOTA) FROM ZELTA_NFE.ITEM_NOTA"
                          " WHERE ID_NOTA_FISCAL = :N",
                          {{"N", nota}})
               .AsInteger();
    Exec("DELETE FROM ZELTA_VEN.CONTAINER_EXPORT_INDIRETA WHERE SEQUENCIAL_PEDIDO = :P",
         {{"P", pedido}});
    Exec(
        "UPDATE ZELTA_NFE.ITEM_NOTA SET NUMERO_DRAWBACK = NULL, CODIGO_MATERIAL = 7001"
        " WHERE ID_NOTA_FISCAL = :N",
        {{"N", nota}});
    // The order's item the exported goods are declared on.
    itemPedido = hostdb::NextVal(db(), "ZELTA_VEN.SQ_ITEM_PEDIDO");
    Exec(
        "INSERT INTO ZELTA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO,"
        " SEQUENCIAL_PRODUTO, QUANTIDADE) SELECT :IP, :P, SEQUENCIAL_PRODUTO, QUANTIDADE"
        " FROM ZELTA_NFE.ITEM_NOTA WHERE ID_ITEM_NOTA = :I",
        {{"IP", itemPedido}, {"P", pedido}, {"I", item}});
  }
  // An inbound note whose NF-e carries the key.
  std::int64_t NotaEntrada(const std::string& chaveEntrada) {
    const std::int64_t id = 990000 + ++contador;
    Exec(
        "INSERT INTO ZELTA_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, SITUACAO, CHAVE_ACESSO)"
        " VALUES (:I, 'A', :C)",
        {{"I", id}, {"C", chaveEntrada}});
    Exec(
        "INSERT INTO ZELTA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA,"
        " ID_NOTA_FISCAL) VALUES (:I, 1, :I)",
        {{"I", id}});
    return id;
  }
  // An outbound note of the batch, with the key of its own NF-e.
  std::pair<std::int64_t, std::string> NotaSaidaLote() {
    const std::int64_t outra = hostdb::CriaNFeDemo(db(), hostdb::TTipoNFeDemo::Simples);
    Gera(outra);
    Exec("UPDATE ZELTA_NFE.NOTA_FISCAL SET CHAVE_ACESSO = :C WHERE ID_NOTA_FISCAL = :N",
         {{"C", chave}, {"N", outra}});
    return {hostdb::Scalar(db(),
                           "SELECT SEQUENCIAL_NOTA FROM ZELTA_NFE.NOTA_FISCAL"
                           " WHERE ID_NOTA_FISCAL = :N",
                           {{"N", outra}})
                .AsInteger(),
            chave};
  }
  void Categoria(bool indireta, const char* origem) {
    Exec(
        "UPDATE ZELTA_VEN.CATEGORIA_PEDIDO SET VENDA_EXPORTACAO_INDIRETA = :I,"
        " VENDA_EXPORTACAO_LOTE = :L WHERE SEQUENCIAL_CATEGORIA_PEDIDO = 92",
        {{"I", indireta ? 1 : 0}, {"L", indireta ? 0 : 1}});
    Exec("UPDATE ZELTA_NFE.NOTA_FISCAL SET ORIGEM = :O WHERE ID_NOTA_FISCAL = :N",
         {{"O", std::string(origem)}, {"N", nota}});
  }

  std::int64_t nota = 0, saida = 0, pedido = 0, item = 0, itemPedido = 0;
  int contador = 0;
};

TEST_F(TX2NFeExportacao, EachSourceGivesItsRowsWithTheKeyOfItsNote) {
  const std::string kEntrada = "43240111444777000161550010000077011000770117";
  struct Caso {
    const char* nome;
    bool indireta;
    const char* origem;
    bool daNota;  // the service line's rows; else the order item's
  } casos[] = {{"service line, indirect", true, "A", true},
               {"service line, batch", false, "A", true},
               {"order item, indirect", true, "F", false},
               {"order item, batch", false, "F", false}};
  const std::int64_t entrada = NotaEntrada(kEntrada);
  const auto [lote, chaveLote] = NotaSaidaLote();
  const std::int64_t servico =
      hostdb::Scalar(
          db(),
          "SELECT NVL(MAX(SEQUENCIAL_ITEM_NOTA_SERVICO), 0) + 1 FROM ZELTA_MAT.ITEM_NOTA_SERVICO")
          .AsInteger();
  Exec(
      "INSERT INTO ZELTA_MAT.ITEM_NOTA_SERVICO (SEQUENCIAL_ITEM_NOTA_SERVICO,"
      " SEQUENCIAL_NOTA_SAIDA, QUANTIDADE) VALUES (:S, :N, 10)",
      {{"S", servico}, {"N", saida}});
  Exec("UPDATE ZELTA_NFE.ITEM_NOTA SET SEQUENCIAL_ITEM_NOTA_SERVICO = :S WHERE ID_ITEM_NOTA = :I",
       {{"S", servico}, {"I", item}});
  // Two export rows on the service line, one on an order item of the same material and one of
  // another material, which is not this item's.
  for (int r = 1; r <= 2; ++r)
    Exec(
        "INSERT INTO ZELTA_MAT.ITEM_NOTA_EXPORTACAO (SEQUENCIAL_ITEM_NOTA_EXPORTACAO,"
        " SEQUENCIAL_ITEM_NOTA_SERVICO, NUMERO_RE, QUANTIDADE_EXPORTADA,"
        " SEQUENCIAL_NOTA_ENTRADA, SEQUENCIAL_NOTA_SAIDA) VALUES (:ID, :S, :RE, :Q, :E, :L)",
        {{"ID", r},
         {"S", servico},
         {"RE", "24011234567" + std::to_string(r) + "99"},
         {"Q", r * 2.5},
         {"E", entrada},
         {"L", lote}});
  for (const auto& [id, material] : {std::pair{801, 7001}, std::pair{802, 7002}})
    Exec(
        "INSERT INTO ZELTA_VEN.ITEM_PEDIDO_EXPORTACAO (ID_ITEM_PEDIDO_EXPORTACAO,"
        " SEQUENCIAL_ITEM_PEDIDO, CODIGO_MATERIAL, QUANTIDADE_EXPORTADA, NUMERO_RE,"
        " SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_NOTA_ENTRADA) VALUES (:ID, :IP, :M, 4, :RE, :L, :E)",
        {{"ID", id},
         {"IP", itemPedido},
         {"M", material},
         {"RE", "RE-" + std::to_string(material)},
         {"L", lote},
         {"E", entrada}});

  for (const Caso& c : casos) {
    Categoria(c.indireta, c.origem);
    rtl::TStringList tx2;
    gerador.gerarExportacaoItemNFe(tx2, static_cast<double>(item));
    const std::string texto = tx2.Text();
    const std::string chaveNota = c.indireta ? kEntrada : chaveLote;
    std::string esperado;
    auto bloco = [&](const std::string& re, const char* quantidade) {
      esperado += "INCLUIRPARTE=detExport\nINCLUIRPARTE=ExportInd\nnRE_I53=" + re +
                  "\nchNFe_I54=" + chaveNota + "\nqExport_I55=" + quantidade +
                  "\nSALVARPARTE=ExportInd\nSALVARPARTE=detExport\n";
    };
    if (c.daNota) {
      bloco("240112345671", "2.5000");  // the registration cut to 12 characters
      bloco("240112345672", "5.0000");
    } else {
      bloco("RE-7001", "4.0000");
    }
    EXPECT_EQ(texto, esperado) << c.nome;
  }

  // A purpose other than export has no export rows at all.
  Exec(
      "UPDATE ZELTA_VEN.CATEGORIA_PEDIDO SET SUB_OPERACAO = 'VEN'"
      " WHERE SEQUENCIAL_CATEGORIA_PEDIDO = 92");
  rtl::TStringList vazio;
  gerador.gerarExportacaoItemNFe(vazio, static_cast<double>(item));
  EXPECT_EQ(vazio.Count(), 0);
}

TEST_F(TX2NFeExportacao, TheDrawbackComesFromTheServiceLineElseTheOrderAndTheContainerProduct) {
  Exec(
      "UPDATE ZELTA_VEN.ITEM_PEDIDO SET NUMERO_DRAWBACK = '20249990001'"
      " WHERE SEQUENCIAL_PEDIDO = :P",
      {{"P", pedido}});
  auto blocos = [&] {
    rtl::TStringList tx2;
    gerador.gerarExportacaoItemNFe(tx2, static_cast<double>(item));
    return tx2.Text();
  };
  // Without a service line, the order's items give the number: a block with it alone.
  EXPECT_EQ(blocos(), "INCLUIRPARTE=detExport\nnDraw_I51=20249990001\nSALVARPARTE=detExport\n");

  // A service line without a number comes first: no drawback, so no block.
  Exec(
      "INSERT INTO ZELTA_MAT.ITEM_NOTA_SERVICO (SEQUENCIAL_ITEM_NOTA_SERVICO,"
      " SEQUENCIAL_NOTA_SAIDA) VALUES (880001, :N)",
      {{"N", saida}});
  Exec(
      "UPDATE ZELTA_NFE.ITEM_NOTA SET SEQUENCIAL_ITEM_NOTA_SERVICO = 880001"
      " WHERE ID_ITEM_NOTA = :I",
      {{"I", item}});
  EXPECT_EQ(blocos(), "");
  Exec(
      "UPDATE ZELTA_MAT.ITEM_NOTA_SERVICO SET NUMERO_DRAWBACK = '20241110002'"
      " WHERE SEQUENCIAL_ITEM_NOTA_SERVICO = 880001");
  EXPECT_EQ(blocos(), "INCLUIRPARTE=detExport\nnDraw_I51=20241110002\nSALVARPARTE=detExport\n");

  // The item's own export fields carry the drawback of its product in the order's container.
  Exec(
      "INSERT INTO ZELTA_VEN.CONTAINER (ID_CONTAINER, SEQUENCIAL_PEDIDO, NUMERO_CONTAINER)"
      " VALUES (770001, :P, 'MSCU1234565')",
      {{"P", pedido}});
  Exec(
      "INSERT INTO ZELTA_VEN.CONTAINER_PRODUTO (ID_CONTAINER_PRODUTO, ID_CONTAINER,"
      " SEQUENCIAL_PRODUTO, NUMERO_DRAWBACK) SELECT 770001, 770001, SEQUENCIAL_PRODUTO,"
      " '20245550003' FROM ZELTA_NFE.ITEM_NOTA WHERE ID_ITEM_NOTA = :I",
      {{"I", item}});
  rtl::TStringList campos;
  gerador.incluirExportacaoItemNFe(campos, static_cast<double>(item));
  EXPECT_TRUE(Tem(campos.Text(), "nDraw_I51=20245550003")) << campos.Text();
  // Another item of the invoice, of another product, has none.
  const rtl::Variant outro = hostdb::Scalar(
      db(),
      "SELECT MAX(ID_ITEM_NOTA) FROM ZELTA_NFE.ITEM_NOTA WHERE ID_NOTA_FISCAL = :N AND"
      " SEQUENCIAL_PRODUTO <> (SELECT SEQUENCIAL_PRODUTO FROM ZELTA_NFE.ITEM_NOTA"
      " WHERE ID_ITEM_NOTA = :I)",
      {{"N", nota}, {"I", item}});
  if (!outro.IsNull()) {
    rtl::TStringList semDrawback;
    gerador.incluirExportacaoItemNFe(semDrawback, outro.AsFloat());
    EXPECT_FALSE(TemCampo(semDrawback.Text(), "nDraw_I51")) << semDrawback.Text();
  }
}

// Technical note 2023.004 names who paid and who received: the card acquirer and the issuing
// company, or the bank of a slip.
TEST_F(TX2NFe, PaymentPartiesAreWrittenOnceTheirNoteIsInForce) {
  auto vigencia = [&](int ano) {
    Exec("DELETE FROM ZELTA_PDV.NOTA_TECNICA_VIGENCIA WHERE CODIGO = '2023.004'");
    for (const char* ambiente : {"H", "P"})
      Exec(
          "INSERT INTO ZELTA_PDV.NOTA_TECNICA_VIGENCIA (CODIGO, VERSAO, AMBIENTE,"
          " DATA_VIGENCIA) VALUES ('2023.004', 1.11, :A, :D)",
          {{"A", std::string(ambiente)}, {"D", rtl::EncodeDate(ano, 1, 1)}});
  };
  const std::int64_t cartao = hostdb::CriaNFeDemo(db(), hostdb::TTipoNFeDemo::CartaoIntermed);
  std::string cnpjEmpresa;
  for (char ch :
       hostdb::Scalar(db(),
                      "SELECT E.CNPJ FROM ZELTA_FIS.EMPRESA E JOIN ZELTA_NFE.NOTA_FISCAL N"
                      " ON N.CODIGO_EMPRESA = E.CODIGO_EMPRESA WHERE N.ID_NOTA_FISCAL = :N",
                      {{"N", cartao}})
           .AsString())
    if (ch >= '0' && ch <= '9') cnpjEmpresa += ch;

  vigencia(2999);
  std::string texto = Gera(cartao);
  for (const char* campo : {"CNPJPag_YA03c", "UFPag_YA03d", "CNPJReceb_YA07a"})
    EXPECT_FALSE(TemCampo(texto, campo)) << campo;

  vigencia(2024);
  texto = Gera(cartao);
  EXPECT_TRUE(Tem(texto, "CNPJPag_YA03c=01027058000191")) << texto;
  EXPECT_TRUE(
      Tem(texto, "CNPJReceb_YA07a=" + std::string(14 - cnpjEmpresa.size(), '0') + cnpjEmpresa));
  EXPECT_FALSE(TemCampo(texto, "UFPag_YA03d"));
  // An individual emitter names no receiver; an acquirer's short number is no CNPJ.
  Exec(
      "UPDATE ZELTA_VEN.PARAMETROS SET TIPO_PESSOA = 'F' WHERE CODIGO_EMPRESA ="
      " (SELECT CODIGO_EMPRESA FROM ZELTA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = :N)",
      {{"N", cartao}});
  Exec("UPDATE ZELTA_NFE.NOTA_FISCAL SET SERIE = '920' WHERE ID_NOTA_FISCAL = :N", {{"N", cartao}});
  Exec("UPDATE ZELTA_VEN.HISTORICO_TRANSACAO_CARTAO SET CNPJ_CREDENCIADORA = '12345678901'");
  texto = Gera(cartao);
  EXPECT_FALSE(TemCampo(texto, "CNPJReceb_YA07a"));
  EXPECT_FALSE(TemCampo(texto, "CNPJPag_YA03c"));
  Exec("UPDATE ZELTA_VEN.PARAMETROS SET TIPO_PESSOA = 'J'");

  // A bank slip: the branch of the first title's current account.
  const std::int64_t boleto = hostdb::CriaNFeDemo(db(), hostdb::TTipoNFeDemo::Parcelada);
  Exec("UPDATE ZELTA_NFE.NOTA_FISCAL SET FORMA_PGTO_SEFAZ = '15' WHERE ID_NOTA_FISCAL = :N",
       {{"N", boleto}});
  Exec(
      "INSERT INTO ZELTA_FIN.AGENCIA (SEQUENCIAL_AGENCIA, CODIGO_BANCO, NUMERO_AGENCIA, CNPJ, UF)"
      " VALUES (660001, 41, '0100', '92.702.067/0001-96', 'RS')");
  Exec(
      "INSERT INTO ZELTA_FIN.AGENCIA (SEQUENCIAL_AGENCIA, CODIGO_BANCO, NUMERO_AGENCIA, CNPJ, UF)"
      " VALUES (660002, 1, '0200', '00000000000191', 'DF')");
  Exec(
      "INSERT INTO ZELTA_FIN.CONTA_CORRENTE (SEQUENCIAL_CONTA_CORRENTE, CODIGO_BANCO,"
      " SEQUENCIAL_AGENCIA) VALUES (660001, 41, 660001)");
  Exec(
      "INSERT INTO ZELTA_FIN.CONTA_CORRENTE (SEQUENCIAL_CONTA_CORRENTE, CODIGO_BANCO,"
      " SEQUENCIAL_AGENCIA) VALUES (660002, 1, 660002)");
  const std::string titulos =
      "SELECT R.SEQUENCIAL_TITULO_RECEBER FROM ZELTA_FIN.RELACIONAMENTO_TITULO_RECEBER R"
      "  JOIN ZELTA_NFE.NOTA_FISCAL N ON N.SEQUENCIAL_NOTA = R.SEQUENCIAL_NOTA_SAIDA"
      " WHERE N.ID_NOTA_FISCAL = :N";
  Exec(
      "UPDATE ZELTA_FIN.TITULO_RECEBER SET SEQUENCIAL_CONTA_CORRENTE = 660002"
      " WHERE SEQUENCIAL_TITULO_RECEBER IN (" +
          titulos + ")",
      {{"N", boleto}});
  Exec(
      "UPDATE ZELTA_FIN.TITULO_RECEBER SET SEQUENCIAL_CONTA_CORRENTE = 660001"
      " WHERE SEQUENCIAL_TITULO_RECEBER = (SELECT MIN(R.SEQUENCIAL_TITULO_RECEBER)"
      " FROM ZELTA_FIN.RELACIONAMENTO_TITULO_RECEBER R JOIN ZELTA_NFE.NOTA_FISCAL N"
      " ON N.SEQUENCIAL_NOTA = R.SEQUENCIAL_NOTA_SAIDA WHERE N.ID_NOTA_FISCAL = :N)",
      {{"N", boleto}});
  texto = Gera(boleto);
  EXPECT_TRUE(Tem(texto, "CNPJPag_YA03c=92702067000196")) << texto;
  EXPECT_TRUE(Tem(texto, "UFPag_YA03d=RS"));
  EXPECT_FALSE(TemCampo(texto, "CNPJReceb_YA07a"));
  // Another payment form names no bank.
  Exec("UPDATE ZELTA_NFE.NOTA_FISCAL SET FORMA_PGTO_SEFAZ = '01' WHERE ID_NOTA_FISCAL = :N",
       {{"N", boleto}});
  texto = Gera(boleto);
  EXPECT_FALSE(TemCampo(texto, "CNPJPag_YA03c"));
  EXPECT_FALSE(TemCampo(texto, "UFPag_YA03d"));
}

}  // namespace
