// The freight-platform load window sends the demo's billed load as a clerk does: note by note
// in document order, the last one closing the load on the platform; a refusal ends the run in
// red with what was registered kept and the exchange left pending; notes that cannot go stop
// the run before any call, the configuration's gaps are named; a reply of 500 counts only with
// its result; and the selection boxes with the 50-row question.
#include <gtest/gtest.h>

#include "tests/freightplatform/MultiCTeFixture.h"

namespace {

using namespace testefp;
using vcl::DialogKind;

TEST_F(MultiCTe, ThreeNotesGoInDocumentOrderAndOnlyTheLastClosesTheLoad) {
  AceitaCargas();
  Situacao("AgNFe");
  Abre();
  EXPECT_EQ(mc->btnEnviarNFe->Caption(), "Envia");
  EXPECT_FALSE(mc->btnResolveNFe->Enabled());
  EXPECT_FALSE(mc->btnCancelaNFe->Enabled());
  EXPECT_EQ(mc->txtSituacaoCarga->Caption(), "Aguardando Envio");
  EXPECT_EQ(mc->txtRomaneio->Caption(), std::to_string(romaneio));
  EXPECT_EQ(mc->txtTransportador->Caption(), "963 - Rodovia Sul Transportes Ltda");
  EXPECT_EQ(mc->txtPlaca->Caption(), "IWT4F21");
  EXPECT_EQ(mc->txtMDFeSituacao->Caption(), "Não Emitido");
  ASSERT_EQ(mc->Q_NotasFiscais->RecordCount(), 3);
  testsupport::Screenshot(*mc, "MultiCTe_Aberta");

  vcl::UserClick(mc->btnEnviarNFe);
  ASSERT_TRUE(erros.empty()) << erros.front();
  const auto cargas = Chamadas("AdicionarCarga");
  ASSERT_EQ(cargas.size(), 3u) << Progresso();
  for (size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(Carga(cargas[i], "NumeroPedidoEmbarcador"), std::to_string(pedidos[i]));
    EXPECT_EQ(Carga(cargas[i], "NumeroCarga"), std::to_string(romaneio));
    EXPECT_EQ(Carga(cargas[i], "FecharCargaAutomaticamente"), i == 2 ? "true" : "false");
    // The last loaded is delivered first.
    EXPECT_EQ(Carga(cargas[i], "OrdemEntrega"), std::to_string(3 - i));
  }
  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ZELTA_VEN.ITEM_MULTICTE WHERE SEQUENCIAL_ROMANEIO = :R"
                   " AND INTEGRADO = 0 AND PROTOCOLO_INTEGRACAO_CARGA = 8812"
                   " AND PROTOCOLO_INTEGRACAO BETWEEN 40211 AND 40213",
                   {{"R", romaneio}})
                .AsInteger(),
            3);
  EXPECT_EQ(Texto("SELECT PROTOCOLO_INTEGRACAO || '/' || SITUACAO_CARGA_MULTICTE"
                  " FROM ZELTA_VEN.ROMANEIO_MULTICTE WHERE SEQUENCIAL_ROMANEIO = :R",
                  {{"R", romaneio}}),
            "8812/AgNFe");
  // The situation was asked of the load's protocol.
  ASSERT_EQ(Chamadas("BuscarSituacaoCarga").size(), 1u);
  EXPECT_NE(Chamadas("BuscarSituacaoCarga")[0].OperacaoXml().find("protocoloIntegracaoCarga>8812<"),
            std::string::npos);
  EXPECT_EQ(mc->btnEnviarNFe->Caption(), "Reenvia");
  EXPECT_TRUE(mc->btnResolveNFe->Enabled());
  EXPECT_TRUE(mc->btnCancelaNFe->Enabled());
  EXPECT_EQ(mc->txtSituacaoCarga->Caption(), "Aguardando NFe");
  const std::string p = Progresso();
  for (const std::string& linha : {std::string("Iniciando Validação das configurações da API."),
                                   std::string("Validação das configurações da API concluído."),
                                   std::string("Iniciando o Envio da Carga."),
                                   std::string("Validação da situação das NFe(s) concluída."),
                                   "Preparando o envio da NFe: " + numeros[0],
                                   "NFe: " + numeros[2] + " adicionada a carga com sucesso!"})
    EXPECT_NE(p.find(linha), std::string::npos) << linha << "\n" << p;
  EXPECT_EQ(Cor("adicionada a carga com sucesso!"), static_cast<long>(vcl::clGreen));
  EXPECT_EQ(Cor("Iniciando o Envio da Carga."), static_cast<long>(vcl::clBlack));
  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ZELTA_MAT.INTEGRACAO_LOG WHERE RESOLVE_INTEGRACAO = 0"
                   " AND MENSAGEM_RETORNO = '200 - Carga integrada.'"
                   " AND IDENTIFICADOR LIKE 'Adicionar Cargar: Romaneio(%) Nota Fiscal (%)"
                   " Protocolo Integracao (4021_)'")
                .AsInteger(),
            3);
  // Nothing of the token reaches the log.
  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ZELTA_MAT.INTEGRACAO_LOG WHERE INSTR(JSON_ENVIO, :T) > 0",
                   {{"T", token}})
                .AsInteger(),
            0);
  testsupport::Screenshot(*mc, "MultiCTe_Enviada");

  // "Reenvia" registers every note again; with all of them attached none closes the load.
  vcl::UserClick(mc->btnEnviarNFe);
  EXPECT_NE(Progresso().find("Preparando o reenvio da NFe: " + numeros[1]), std::string::npos);
  EXPECT_EQ(Chamadas("AdicionarCarga").size(), 6u);
  EXPECT_EQ(Carga(Chamadas("AdicionarCarga")[5], "FecharCargaAutomaticamente"), "true");
  Exec("UPDATE ZELTA_VEN.ITEM_MULTICTE SET INTEGRADO = 1 WHERE SEQUENCIAL_ROMANEIO = :R",
       {{"R", romaneio}});
  vcl::UserClick(mc->btnEnviarNFe);
  const auto todas = Chamadas("AdicionarCarga");
  ASSERT_EQ(todas.size(), 9u);
  for (size_t i = 6; i < 9; ++i)
    EXPECT_EQ(Carga(todas[i], "FecharCargaAutomaticamente"), "false") << i;
}

// A situation reply naming no situation the window knows (one of a newer platform, or none at
// all) leaves the load in the situation it had: it is never taken for "Na Logística".
TEST_F(MultiCTe, ASituationReplyWithoutAKnownSituationKeepsTheStoredOne) {
  const struct {
    const char* caso;
    std::string objeto;
  } casos[] = {
      {"desconhecida", FakePlataformaFrete::SituacoesCarga({{8812, "EmAnaliseFiscal"}})},
      {"ausente",
       "<c:CargaSituacao><c:Mensagem i:nil=\"true\"/><c:NumeroCarga>8812</c:NumeroCarga>"
       "<c:ProtocoloCarga>8812</c:ProtocoloCarga></c:CargaSituacao>"},
  };
  Registrada("AgImpressaoDocumentos");
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    AceitaCargas();
    TRespostaPlataforma r;
    r.ObjetoXml = c.objeto;
    plataforma.Responde("BuscarSituacaoCarga", r);
    if (mc) mc->Free();
    Abre();
    ASSERT_EQ(mc->btnEnviarNFe->Caption(), "Reenvia");
    vcl::UserClick(mc->btnEnviarNFe);
    ASSERT_TRUE(erros.empty()) << erros.front();
    EXPECT_EQ(Texto("SELECT SITUACAO_CARGA_MULTICTE FROM ZELTA_VEN.ROMANEIO_MULTICTE"
                    " WHERE SEQUENCIAL_ROMANEIO = :R",
                    {{"R", romaneio}}),
              "AgImpressaoDocumentos");
    EXPECT_EQ(mc->txtSituacaoCarga->Caption(), "Aguardando Impressão dos Documentos");
  }
}

TEST_F(MultiCTe, ARefusalOfTheSecondNoteKeepsTheFirstAndLeavesItsExchangePending) {
  TRespostaPlataforma aceite;
  aceite.ObjetoXml = FakePlataformaFrete::Protocolos(8812, 40211);
  plataforma.Responde("AdicionarCarga", aceite);
  TRespostaPlataforma recusa;
  recusa.CodigoMensagem = 300;
  recusa.Mensagem = "Destinatário sem endereço de entrega.";
  recusa.Objeto = TRespostaPlataforma::TObjeto::Ausente;
  plataforma.Responde("AdicionarCarga", recusa);
  Abre();
  vcl::UserClick(mc->btnEnviarNFe);
  ASSERT_TRUE(erros.empty()) << erros.front();
  EXPECT_EQ(Chamadas("AdicionarCarga").size(), 2u);
  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ZELTA_VEN.ITEM_MULTICTE WHERE SEQUENCIAL_ROMANEIO = :R",
                   {{"R", romaneio}})
                .AsInteger(),
            1);
  EXPECT_EQ(Scalar("SELECT SEQUENCIAL_PEDIDO FROM ZELTA_VEN.ITEM_MULTICTE"
                   " WHERE SEQUENCIAL_ROMANEIO = :R",
                   {{"R", romaneio}})
                .AsInteger(),
            pedidos[0]);
  EXPECT_EQ(
      Scalar("SELECT COUNT(*) FROM ZELTA_VEN.ROMANEIO_MULTICTE WHERE SEQUENCIAL_ROMANEIO = :R",
             {{"R", romaneio}})
          .AsInteger(),
      0);
  EXPECT_NE(Texto().find(
                "Erro no envio da Carga. (\nCódigo Retorno: 300 Mensagem: Destinatário sem endereço"
                " de entrega.)"),
            std::string::npos)
      << Texto();
  EXPECT_EQ(Cor("Erro no envio da Carga. ("), static_cast<long>(vcl::clRed));
  EXPECT_EQ(Texto("SELECT SITUACAO || '|' || RESOLVE_INTEGRACAO || '|' || MENSAGEM_RETORNO"
                  " FROM ZELTA_MAT.INTEGRACAO_LOG WHERE CHAVE = :C",
                  {{"C", std::to_string(notas[1])}}),
            "Integração Pendente|1|300 - Destinatário sem endereço de entrega.");
  ASSERT_EQ(Chamadas("BuscarSituacaoCarga").size(), 1u);
  EXPECT_NE(Chamadas("BuscarSituacaoCarga")[0].OperacaoXml().find("protocoloIntegracaoCarga>0<"),
            std::string::npos);
  EXPECT_EQ(mc->btnEnviarNFe->Caption(), "Envia");
}

// Which notes go: "A" and "T" are sent, "C" and "G" pass unsent (the last sent one closes the
// load), and a note still to be authorised stops the run before any call.
TEST_F(MultiCTe, TheNotesSituationsDecideWhatGoes) {
  struct Caso {
    const char* situacao;  // of the second note
    size_t enviadas;
    bool para;
  } const casos[] = {{"T", 3, false}, {"C", 2, false}, {"G", 2, false}, {"P", 0, true},
                     {"V", 0, true},  {"I", 0, true},  {"D", 0, true}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.situacao);
    Exec("DELETE FROM ZELTA_VEN.ITEM_MULTICTE WHERE SEQUENCIAL_ROMANEIO = :R", {{"R", romaneio}});
    Exec("DELETE FROM ZELTA_VEN.ROMANEIO_MULTICTE WHERE SEQUENCIAL_ROMANEIO = :R",
         {{"R", romaneio}});
    Exec("UPDATE ZELTA_NFE.NOTA_FISCAL SET SITUACAO = :S WHERE ID_NOTA_FISCAL = :N",
         {{"S", std::string(c.situacao)}, {"N", notas[1]}});
    const size_t antes = Chamadas("AdicionarCarga").size();
    AceitaCargas();
    Abre();
    vcl::UserClick(mc->btnEnviarNFe);
    const auto cargas = Chamadas("AdicionarCarga");
    ASSERT_EQ(cargas.size() - antes, c.enviadas) << Progresso();
    if (c.para) {
      EXPECT_NE(Progresso().find("Existe(m) Nota(s) com a situação \"" +
                                 Texto("SELECT ZELTA_NFE.DESCRICAO_SITUACAO(:S) FROM DUAL",
                                       {{"S", std::string(c.situacao)}}) +
                                 "\". Para o envio do Multi CTe todas as notas deverão estar com a"
                                 " situação \"Autorizada\"."),
                std::string::npos)
          << Progresso();
    } else {
      EXPECT_EQ(Carga(cargas.back(), "FecharCargaAutomaticamente"), "true");
      EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ZELTA_VEN.ROMANEIO_MULTICTE"
                       " WHERE SEQUENCIAL_ROMANEIO = :R AND PROTOCOLO_INTEGRACAO = 8812",
                       {{"R", romaneio}})
                    .AsInteger(),
                1);
    }
    mc->Free();
    mc = nullptr;
  }
}

TEST_F(MultiCTe, TheConfigurationsGapsAreNamedBeforeAnyCall) {
  struct Caso {
    const char* sql;
    const char* mensagem;
  } const casos[] = {
      {"UPDATE ZELTA_VEN.PARAMETROS SET ID_INTEGRACAO_API_MULTI_CTE = NULL"
       " WHERE CODIGO_EMPRESA = 96",
       "Processo abortado! É necessário configurar a API de Integração Multi CTe."},
      {"UPDATE ZELTA_VEN.PARAMETROS SET CODIGO_FILIAL_INTEG_MULTI_CTE = '0'"
       " WHERE CODIGO_EMPRESA = 96",
       "Processo abortado! É necessário configurar o Código Filial da Integração Multi CTe."},
      {"UPDATE ZELTA_VEN.PARAMETROS SET CODIGO_FILIAL_INTEG_MULTI_CTE = NULL"
       " WHERE CODIGO_EMPRESA = 96",
       "Processo abortado! É necessário configurar o Código Filial da Integração Multi CTe."},
      {"UPDATE ZELTA_MAT.INTEGRACAO_API SET TOKEN = NULL WHERE ID_INTEGRACAO_API = 9630001",
       "Processo abortado! É necessário configurar o Token de Integração Multi CTe na API MULTI"
       " CTE."},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.mensagem);
    Exec(
        "UPDATE ZELTA_VEN.PARAMETROS SET ID_INTEGRACAO_API_MULTI_CTE = 9630001,"
        " CODIGO_FILIAL_INTEG_MULTI_CTE = '1' WHERE CODIGO_EMPRESA = 96");
    Exec("UPDATE ZELTA_MAT.INTEGRACAO_API SET TOKEN = :T WHERE ID_INTEGRACAO_API = 9630001",
         {{"T", tokenGuardado}});
    Exec(c.sql);
    Abre();
    vcl::UserClick(mc->btnEnviarNFe);
    EXPECT_NE(Progresso().find(c.mensagem), std::string::npos) << Progresso();
    EXPECT_EQ(Cor(c.mensagem), static_cast<long>(vcl::clRed));
    EXPECT_TRUE(Chamadas("AdicionarCarga").empty());
    mc->Free();
    mc = nullptr;
  }
}

// 500 is the platform's success only when the reply carries its protocols.
TEST_F(MultiCTe, AReplyOf500CountsOnlyWithItsResult) {
  AceitaCargas(8812, 40211, 500);
  Situacao("AgNFe");
  Abre();
  vcl::UserClick(mc->btnEnviarNFe);
  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ZELTA_VEN.ITEM_MULTICTE WHERE SEQUENCIAL_ROMANEIO = :R",
                   {{"R", romaneio}})
                .AsInteger(),
            3);
  EXPECT_EQ(mc->btnEnviarNFe->Caption(), "Reenvia");
  EXPECT_EQ(Cor("Erro no"), -1);

  TRespostaPlataforma semObjeto;
  semObjeto.CodigoMensagem = 500;
  semObjeto.Mensagem = "Erro interno.";
  semObjeto.Objeto = TRespostaPlataforma::TObjeto::Nulo;
  FakePlataformaFrete outra;
  outra.ExigeToken(token);
  outra.Responde("AdicionarCarga", semObjeto);
  Exec("UPDATE ZELTA_MAT.INTEGRACAO_API SET URL = :U WHERE ID_INTEGRACAO_API = 9630001",
       {{"U", outra.Url()}});
  vcl::UserClick(mc->B_Localiza);
  vcl::UserClick(mc->btnEnviarNFe);
  EXPECT_NE(
      Texto().find("Erro no reenvio da Carga. (\nCódigo Retorno: 500 Mensagem: Erro interno."),
      std::string::npos)
      << Texto();
  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ZELTA_MAT.INTEGRACAO_LOG WHERE RESOLVE_INTEGRACAO = 1"
                   " AND MENSAGEM_RETORNO = '500 - Erro interno.'")
                .AsInteger(),
            1);
}

// The boxes live in the list only: all, none, inverted, and the question past 50 rows.
TEST_F(MultiCTe, SelectingTicksTheFirstFiftyWhenAsked) {
  // 48 more authorised notes of the first order: 51 rows.
  for (int i = 0; i < 48; ++i) {
    const std::int64_t nfe = hostdb::NextVal(db(), "ZELTA_NFE.SQ_NOTA_FISCAL");
    const std::int64_t nota = hostdb::NextVal(db(), "ZELTA_MAT.SQ_NOTA_SAIDA");
    Exec(
        "INSERT INTO ZELTA_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, SITUACAO, CODIGO_EMPRESA, ESPECIE,"
        " SERIE, NUMERO_DOCUMENTO, MODELO, ID_ENTIDADE_DESTINATARIO)"
        " SELECT :I, 'A', CODIGO_EMPRESA, ESPECIE, SERIE, 100 + :K, MODELO,"
        " ID_ENTIDADE_DESTINATARIO FROM ZELTA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = :N",
        {{"I", nfe}, {"K", i}, {"N", notas[0]}});
    Exec(
        "INSERT INTO ZELTA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA, NOTA_SAIDA,"
        " SITUACAO, SEQUENCIAL_PEDIDO, ID_NOTA_FISCAL, SEQUENCIAL_ROMANEIO, ESPECIE, SERIE)"
        " SELECT :S, CODIGO_EMPRESA, 100 + :K, 'I', SEQUENCIAL_PEDIDO, :I, SEQUENCIAL_ROMANEIO,"
        " 'NF', '9' FROM ZELTA_MAT.NOTA_SAIDA WHERE ID_NOTA_FISCAL = :N",
        {{"S", nota}, {"K", i}, {"I", nfe}, {"N", notas[0]}});
  }
  // One of them is still in typing: its box comes ticked.
  Exec("UPDATE ZELTA_NFE.NOTA_FISCAL SET SITUACAO = 'D' WHERE NUMERO_DOCUMENTO = 120");
  Abre();
  ASSERT_EQ(mc->Q_NotasFiscais->RecordCount(), 51);
  EXPECT_EQ(mc->ContarSelecionados(), 1);
  auto marcados = [this] {
    std::vector<std::string> r;
    for (int i = 0; i < mc->Q_NotasFiscais->RecordCount(); ++i) {
      data::TRowPeek linha(*mc->Q_NotasFiscais, i);
      if (mc->Q_NotasFiscais->FieldByName("SEL")->AsInteger() == 1)
        r.push_back(mc->Q_NotasFiscais->FieldByName("NUMERO_DOCUMENTO")->AsString());
    }
    return r;
  };
  dialogos.Expect(DialogKind::MessageBox, vcl::mrYes,
                  "Deseja selecionar apenas as 50 primeiras NFe´s ?");
  vcl::UserClick(mc->b_SelecionarTodos);
  EXPECT_EQ(dialogos.Shown().back().caption, "Atenção");
  const std::vector<std::string> cinquenta = marcados();
  ASSERT_EQ(cinquenta.size(), 50u);
  EXPECT_EQ(cinquenta.front(), numeros[0]);
  EXPECT_EQ(cinquenta.back(), "146");  // the 51st row stays out
  dialogos.Expect(DialogKind::MessageBox, vcl::mrNo,
                  "Deseja selecionar apenas as 50 primeiras NFe´s ?");
  vcl::UserClick(mc->b_SelecionarTodos);
  EXPECT_EQ(mc->ContarSelecionados(), 51);
  vcl::UserClick(mc->b_DesmarcarTodos);
  EXPECT_EQ(mc->ContarSelecionados(), 0);
  // A click on a box ticks that note alone; inverting ticks all the others.
  vcl::TcxGridDBTableView* v = mc->cxGrid1DBBandedTableView1;
  int caixa = 0;
  while (v->VisibleColumns(caixa)->FieldName != "SEL") ++caixa;
  v->UserToggleCheck(0, caixa);
  EXPECT_EQ(mc->ContarSelecionados(), 1);
  vcl::UserClick(mc->b_InverterSelecao);
  EXPECT_EQ(mc->ContarSelecionados(), 50);
  // The list is the query's: no title sorts it.
  v->UserClickTitle(0);
  EXPECT_EQ(v->VisibleColumns(0)->SortOrder(), vcl::soNone);
  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ZELTA_VEN.ITEM_MULTICTE WHERE SEQUENCIAL_ROMANEIO = :R",
                   {{"R", romaneio}})
                .AsInteger(),
            0);
}

}  // namespace
