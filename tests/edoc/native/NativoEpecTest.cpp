// The public batch send of NF-e already stored on their invoices: the documents from the
// query's current row, one batch through the kit, the receipt applied to each invoice it names.
#include "tests/edoc/native/NativoFixture.h"

namespace {

using testsupport::FakeSefaz;

// The golden invoice under another number, with its key's check digit.
std::string Chave(int numero) {
  char n[8];
  std::snprintf(n, sizeof n, "%05d", numero);
  return FakeSefaz::ChaveComDigito("43240111444777000161550010000" + std::string(n) +
                                   "100007932");
}

std::string OutraNota(const std::string& tx2, int numero) {
  std::istringstream in(tx2);
  std::string linha, saida;
  while (std::getline(in, linha)) {
    if (linha.rfind("ID_A03=", 0) == 0)
      linha = "ID_A03=NFe" + Chave(numero);
    else if (linha.rfind("nNF_B08=", 0) == 0)
      linha = "nNF_B08=" + std::to_string(numero);
    else if (linha.rfind("cDV_B23=", 0) == 0)
      linha = "cDV_B23=" + Chave(numero).substr(43);
    saida += linha + "\n";
  }
  return saida;
}

class NativoEpecTest : public NativoTest {
 protected:
  // Invoices whose signed document (registered by EPEC) is stored on them, in processing.
  std::vector<std::int64_t> NotasComXml(int n) {
    janela = Nativo();
    const std::vector<std::int64_t> notas = Notas(n);
    const char* raiz = std::getenv("ZELTA_SOURCE_DIR");
    const std::string simples =
        LeArquivoTeste(std::string(raiz ? raiz : ".") + "/tests/edoc/golden/nfe_simples.tx2");
    for (int i = 0; i < n; ++i) {
      const std::string lote = janela->spdNFe->AssinarNota(janela->spdNFe->ConverterLoteParaXml(
          "NumLote=1\r\n" + OutraNota(simples, 1500 + i), edockit::TTipoLayout::lkTXTDataSet, ""));
      const size_t inicio = lote.find("<NFe "), fim = lote.rfind("</NFe>") + 6;
      Exec("UPDATE ZELTA_NFE.NOTA_FISCAL SET ARQUIVO_NFE = :X, CHAVE_ACESSO = :C,"
           " SITUACAO = 'P' WHERE ID_NOTA_FISCAL = :N",
           {{"X", lote.substr(inicio, fim - inicio)}, {"C", Chave(1500 + i)}, {"N", notas[i]}});
    }
    return notas;
  }
  data::TQuery& Documentos(const std::vector<std::int64_t>& notas) {
    consulta = std::make_unique<data::TQuery>(&db());
    consulta->SetSQLText(
        "SELECT ARQUIVO_NFE, CHAVE_ACESSO, ID_NOTA_FISCAL FROM ZELTA_NFE.NOTA_FISCAL"
        " WHERE ID_NOTA_FISCAL IN (:A, :B) ORDER BY ID_NOTA_FISCAL");
    consulta->ParamByName("A")->SetAsInteger(notas.front());
    consulta->ParamByName("B")->SetAsInteger(notas.back());
    consulta->Open();
    return *consulta;
  }
  static std::string Recibo(const std::string& chave) {
    return "<retConsReciNFe xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\">"
           "<tpAmb>2</tpAmb><nRec>431000000000099</nRec><cStat>104</cStat><xMotivo>Lote "
           "processado</xMotivo><protNFe versao=\"4.00\"><infProt><tpAmb>2</tpAmb><chNFe>" +
           chave +
           "</chNFe><dhRecbto>2024-05-10T14:30:00-03:00</dhRecbto><nProt>143240000009999"
           "</nProt><cStat>100</cStat><xMotivo>Autorizado o uso da NF-e</xMotivo></infProt>"
           "</protNFe></retConsReciNFe>";
  }

  TF_eDoc_Nativo* janela = nullptr;
  std::unique_ptr<data::TQuery> consulta;
};

TEST_F(NativoEpecTest, AQueryOnItsLastRowSendsOneDocumentAndAppliesItsReceipt) {
  const std::vector<std::int64_t> notas = NotasComXml(2);
  data::TQuery& q = Documentos(notas);
  q.Last();
  janela->enviar_nfeEpec_completo(&q);
  const auto envios = sefaz.Pedidos("NFeAutorizacao");
  ASSERT_EQ(envios.size(), 1u);
  EXPECT_EQ(envios[0].Mensagem.find("<NFe "), envios[0].Mensagem.rfind("<NFe "));
  EXPECT_NE(envios[0].Mensagem.find(Chave(1501)), std::string::npos);
  EXPECT_EQ(Situacao(notas[1]), "A");
  EXPECT_FALSE(Coluna(notas[1], "NUMERO_RECIBO").empty());
  EXPECT_EQ(Situacao(notas[0]), "P");
  EXPECT_TRUE(LogTem(*janela, "Processando retorno...")) << Log(*janela);
}

TEST_F(NativoEpecTest, ARefusedBatchOrAnUnknownKeyChangesNothing) {
  const std::vector<std::int64_t> notas = NotasComXml(2);
  // The batch not received: only the log line.
  sefaz.Responde("NFeAutorizacao", [](const testsupport::TPedidoSefaz&) {
    return std::string(
        "<retEnviNFe xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\"><tpAmb>2"
        "</tpAmb><cStat>225</cStat><xMotivo>Rejeição: Falha no Schema XML</xMotivo>"
        "</retEnviNFe>");
  });
  data::TQuery& q = Documentos(notas);
  janela->enviar_nfeEpec_completo(&q);
  EXPECT_EQ(Log(*janela), "Processando retorno...");
  EXPECT_TRUE(sefaz.Pedidos("NFeRetAutorizacao").empty());
  EXPECT_EQ(Situacao(notas[0]), "P");
  EXPECT_EQ(Situacao(notas[1]), "P");

  // Received, but the receipt names a document of no row.
  sefaz.SimulaAutorizacao();
  sefaz.Responde("NFeRetAutorizacao", [](const testsupport::TPedidoSefaz&) {
    return Recibo(Chave(1777));
  });
  q.First();
  janela->enviar_nfeEpec_completo(&q);
  EXPECT_EQ(Situacao(notas[0]), "P");
  EXPECT_EQ(Situacao(notas[1]), "P");
  EXPECT_EQ(Coluna(notas[0], "NUMERO_RECIBO"), "");
}

TEST_F(NativoEpecTest, AnAnswerWithoutReceiptNumberIsStillApplied) {
  const std::vector<std::int64_t> notas = NotasComXml(2);
  sefaz.Responde("NFeAutorizacao", [](const testsupport::TPedidoSefaz&) {
    return std::string(
        "<retEnviNFe xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\"><tpAmb>2"
        "</tpAmb><cStat>103</cStat><xMotivo>Lote recebido com sucesso</xMotivo></retEnviNFe>");
  });
  sefaz.Responde("NFeRetAutorizacao", [](const testsupport::TPedidoSefaz&) {
    return Recibo(Chave(1500));
  });
  data::TQuery& q = Documentos(notas);
  janela->enviar_nfeEpec_completo(&q);
  EXPECT_EQ(Situacao(notas[0]), "A");
  EXPECT_EQ(Coluna(notas[0], "NUMERO_PROTOCOLO"), "143240000009999");
  EXPECT_EQ(Coluna(notas[0], "NUMERO_RECIBO"), "");
  EXPECT_EQ(Situacao(notas[1]), "P");
}

}  // namespace
