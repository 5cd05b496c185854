// The window's look-ups and checks: state codes, series, the paralysed service, collection
// guides and slaughter tallies, coupons, consultation lines and contingency readings, and the
// small database checks.
#include <gtest/gtest.h>

#include "edoc/manager/RespostasManager.h"
#include "edoc/manager/U_eDoc.h"
#include "edoc/manager/VerificacoesEdoc.h"
#include "tests/edoc/EdocFixture.h"

using namespace vcl;

namespace {

TEST(VerificacoesEdoc, StateCodesAreTheTwentySevenExactly) {
  struct Caso {
    const char* uf;
    bool valido;
  } casos[] = {{"SP", true}, {"RO", true},   {"rs", true},  {"", true},    {"PM", false},
               {"S", false}, {"SPM", false}, {"FN", false}, {"XX", false}, {" SP", false}};
  for (const Caso& c : casos) EXPECT_EQ(validarUF(c.uf), c.valido) << "'" << c.uf << "'";
}

TEST(VerificacoesEdoc, IndividualEmittersUseSeries920To969) {
  struct Caso {
    int serie;
    bool pessoaFisica;
    bool aceita;
  } casos[] = {{919, true, false}, {920, true, true}, {969, true, true},
               {970, true, false}, {1, true, false},  {1, false, true}};
  for (const Caso& c : casos) {
    if (c.aceita) {
      EXPECT_NO_THROW(validarSerieEmitentePessoaFisica(c.serie, c.pessoaFisica)) << c.serie;
      continue;
    }
    try {
      validarSerieEmitentePessoaFisica(c.serie, c.pessoaFisica);
      ADD_FAILURE() << c.serie;
    } catch (const rtl::Exception& e) {
      EXPECT_EQ(std::string(e.what()),
                "Atenção! Série " + std::to_string(c.serie) +
                    " não permitida para emitente Pessoa Física. Para este tipo de emitente "
                    "utilize série entre 920 e 969");
    }
  }
}

TEST(VerificacoesEdoc, TheXmlIsCutOutOfAnAnswer) {
  EXPECT_EQ(ExtraiXMLCancelamentoCTe("123456789<procEventoCTe>x</procEventoCTe>resto"),
            "<procEventoCTe>x</procEventoCTe>");
  EXPECT_EQ(ExtraiXMLCancelamentoCTe("123456789<semFim>abcdefghijklmnop"), "<semFim>abcdefg");
  EXPECT_EQ(ExtraiXML("OK|123456<nfeProc>a</nfeProc>|fim", "</nfeProc>"), "<nfeProc>a</nfeProc>");
}

TEST(VerificacoesEdoc, AConsultationLineBecomesAnAnswerRecord) {
  const std::string linha =
      "143260000123|43240187412356000110550010000015011000000019|100|Autorizado o uso da NF-e|"
      "AUTORIZADA|1|a@b.com||16/03/2026 09:00:00|1501|1||<nfeProc/>";
  TRetornoManager r = LerLinhaConsulta(linha, "|", 77);
  EXPECT_EQ(r.id_documento, 77);
  EXPECT_EQ(r.protocolo, "143260000123");
  EXPECT_EQ(r.digitoChaveAcesso, "9");
  EXPECT_EQ(r.codigoRetorno, "100");
  EXPECT_EQ(r.situacao, "A");
  EXPECT_EQ(r.dataAutorizacao, "16/03/2026 09:00:00");
  EXPECT_EQ(r.numero_documento, "1501");
  EXPECT_EQ(r.xmlDestinatario, "<nfeProc/>");
  struct Caso {
    const char* situacao;
    const char* descricao;
    const char* letra;
  } casos[] = {
      {"CANCELADA", "Cancelamento homologado", "C"},
      {"Denegada", "Uso denegado", "G"},
      {"REJEITADA", "Rejeição: CNPJ inválido", "D"},
      {"INUTILIZADA", "ok", "D"},
      {"REJEITADA", "Rejeição: Duplicidade de NF-e", "P"},
      {"", "Lote em processamento", "P"},
      {"AUTORIZADA", "Operation timed out", "P"},
      {"ENVIADA", "null", "P"},
      {"AUTORIZADA", "null", "A"},
      {"", "", ""},
  };
  for (const Caso& c : casos) {
    const std::string l = std::string("1|K|999|") + c.descricao + "|" + c.situacao + "|0|";
    EXPECT_EQ(LerLinhaConsulta(l, "|", 1).situacao, c.letra) << c.situacao << " " << c.descricao;
  }
}

class VerificacoesJanelaTest : public EdocTest {};

TEST_F(VerificacoesJanelaTest, APausedServiceIsReportedOnlyWithTheWordParalisado) {
  auto* j = Janela();
  struct Caso {
    const char* resposta;
    bool paralisado;
    const char* linha;
  } casos[] = {
      {"108|Serviço Paralisado Momentaneamente (curto prazo)", true,
       "SEFAZ: Serviço paralizado Momentaneamente"},
      {"109|servico paralisado sem previsao", true, "SEFAZ: Serviço paralizado sem Previsão"},
      {"108|Serviço em manutenção", false, ""},
      {"107|Serviço em Operação", false, ""},
  };
  for (const Caso& c : casos) {
    j->RichProgresso->Clear();
    EXPECT_EQ(j->verificarServicoParalisado(c.resposta), c.paralisado) << c.resposta;
    if (c.paralisado) {
      EXPECT_EQ(j->RichProgresso->Lines()->Get(0), c.linha);
      EXPECT_EQ(j->RichProgresso->LineAttributes(0).Color, clRed);
    } else {
      EXPECT_EQ(j->RichProgresso->Lines()->Count(), 0);
    }
  }
}

TEST_F(VerificacoesJanelaTest, TheCollectionGuideCheckAsksTheCompanyFirst) {
  auto* j = Janela();
  struct Caso {
    int informar;  // -1: no parameter row
    bool guia;
    bool resultado;
  } casos[] = {{-1, true, false}, {0, true, false}, {1, false, false}, {1, true, true}};
  for (const Caso& c : casos) {
    Exec("DELETE FROM ZELTA_PEC.PARAMETRO_ORDEM_COMPRA_GADO");
    Exec("DELETE FROM ZELTA_PEC.ORDEM_COMPRA_GUIA_REC_ICMS");
    if (c.informar >= 0)
      Exec("INSERT INTO ZELTA_PEC.PARAMETRO_ORDEM_COMPRA_GADO VALUES (1, :I)", {{"I", c.informar}});
    if (c.guia) Exec("INSERT INTO ZELTA_PEC.ORDEM_COMPRA_GUIA_REC_ICMS VALUES (1, 33, 'G-9')");
    EXPECT_EQ(j->verificaGuiaRecolhimento(33, 1), c.resultado) << c.informar << c.guia;
  }
  // A tally still open ("A") or without closing date blocks nothing.
  Exec("INSERT INTO ZELTA_PEC.ACERTO (ID_ACERTO, ID_ORDEM_COMPRA_GADO) VALUES (70, 33)");
  Exec("INSERT INTO ZELTA_PEC.LOTE_ABATE (ID_LOTE_ABATE, DATA) VALUES (5, :D)",
       {{"D", rtl::EncodeDate(2026, 3, 2)}});
  Exec("INSERT INTO ZELTA_PEC.ACERTO_LOTE VALUES (1, 70, 5)");
  Exec("INSERT INTO ZELTA_PCP.SIGSIF_APURACAO_ABATE_LOTE VALUES (1, 1, 5)");
  struct Apuracao {
    bool fechada;
    const char* situacao;
    bool bloqueia;
  } apuracoes[] = {{false, "F", false}, {true, "A", false}, {true, "F", true}};
  for (const Apuracao& a : apuracoes) {
    Exec("DELETE FROM ZELTA_PCP.SIGSIF_APURACAO_ABATE");
    Exec("INSERT INTO ZELTA_PCP.SIGSIF_APURACAO_ABATE VALUES (1, :D, :F, :S)",
         {{"D", rtl::EncodeDate(2026, 3, 2)},
          {"F", a.fechada ? rtl::Variant(rtl::EncodeDate(2026, 3, 3)) : rtl::Variant()},
          {"S", a.situacao}});
    EXPECT_EQ(j->verificarApuracaoSigSifFechada(33), a.bloqueia) << a.situacao;
  }
}

TEST_F(VerificacoesJanelaTest, TheTaxableUnitSettingGoesToThePreviousServer) {
  auto* j = JanelaConfigurada();
  j->VerificaVencimentoCertificado("nfe");
  const std::int64_t nota = PrimeiraNota();
  PoeNaChave(1, {nota});
  Exec(
      "INSERT INTO ZELTA_NFE.ITEM_NOTA (ID_ITEM_NOTA, ID_NOTA_FISCAL, UNIDADE_MEDIDA,"
      " UNIDADE_TRIBUTAVEL) VALUES (-1, :N, 'CX', 'CX')",
      {{"N", nota}});
  manager.RespondeCom("nfe/modo", [&](const testsupport::TPedidoManager& p) {
    return p.Consulta == "ImprimirUnidadeTributada=1"
               ? manager.Excecao("EspdManConfigException", "Não foi possível gravar")
               : std::string("OK");
  });
  j->configurarImpressaoUnidadeTributada();
  EXPECT_EQ(Pedidos("nfe/modo", "ImprimirUnidadeTributada=0"), 1);
  Exec(
      "INSERT INTO ZELTA_NFE.ITEM_NOTA (ID_ITEM_NOTA, ID_NOTA_FISCAL, UNIDADE_MEDIDA,"
      " UNIDADE_TRIBUTAVEL) VALUES (-2, :N, 'CX', 'KG')",
      {{"N", nota}});
  EXPECT_THROW(j->configurarImpressaoUnidadeTributada(), EManagerEdoc);
}

TEST_F(VerificacoesJanelaTest, ConsultationAndMailOfAKey) {
  auto* j = JanelaConfigurada();
  manager.Responde("nfe/consulta", "1432|K44|100|Texto|AUTORIZADA|0|||16/03/2026 09:00:00|1501|1|");
  manager.Responde("nfce/consulta", "1433|K45|150|Texto|AUTORIZADA|0|||16/03/2026 09:00:00|7|1|");
  manager.Responde("nfe/email", "OK|E-mail enviado");
  TRetornoManager r;
  j->consultarDocumentoChave("K44", true, r, 10);
  EXPECT_EQ(r.descricaoRetorno, "Autorizado o uso da NFe");
  EXPECT_EQ(r.situacao, "A");
  j->consultarDocumentoChave("K45", false, r, 11);
  EXPECT_EQ(r.descricaoRetorno, "Autorizado o uso da NFCe, Autorização Fora Do Prazo");
  EXPECT_EQ(manager.Pedidos("nfe/consulta")[0].Consulta,
            "limite=1&Campos=nprotenvio,chave,cstat,xmotivo,situacao,envemail,email,dtCancelamento,"
            "dtAutorizacao,nnf,serie,nprotcanc,xmldestinatario&Visao=TspdNFe&Filtro=chave=K44");
  EXPECT_EQ(j->enviarEmailDocumento("fiscal@cliente.com.br; compras@cliente.com.br", "K44", true),
            "OK|E-mail enviado");
  auto email = manager.Pedidos("nfe/email");
  ASSERT_EQ(email.size(), 1u);
  EXPECT_EQ(email[0].Corpo,
            "EmailDestinatario%3Dfiscal@cliente.com.br%3B+compras@cliente.com.br%0D%0A"
            "ChaveNota%3DK44%0D%0A");
  EXPECT_EQ(email[0].Campo("EmailDestinatario"), "fiscal@cliente.com.br; compras@cliente.com.br");
}

TEST_F(VerificacoesJanelaTest, CouponsAreReadAndMarkedOnThePointOfSaleConnection) {
  auto* j = Janela();
  dialogos.Expect(DialogKind::MessageDlg, mrOk,
                  "Ocorreu o seguinte erro ao buscar a situação da NFCe:Conexão do ponto de venda "
                  "não informada.");
  std::string descricao = "antes";
  j->retornaDescricaoSituacaoCupom("A", descricao);
  EXPECT_EQ(descricao, "antes");
  auto pdv = db().OpenSecondConnection();
  j->ConexaoPDV = pdv.get();
  PoeNaChave(14, {RomaneiosComNotas()[0]});
  j->Q_Romaneio->Open();
  j->setarParametrosEDoc();
  Exec("INSERT INTO ZELTA_PDV.CUPOM (ID_CUPOM, CODIGO_EMPRESA, SITUACAO) VALUES (12, 4, 'P')");
  EXPECT_EQ(j->retornaEmpresaCupom(12), 4);
  EXPECT_EQ(j->retornaEmpresaNotaFiscal(static_cast<double>(PrimeiraNota())), 1);
  EXPECT_THROW(j->retornaEmpresaCupom(13), data::EDatabaseError);
  j->retornaDescricaoSituacaoCupom("B", descricao);
  EXPECT_EQ(descricao, "Não Transmitido");
  db().StartTransaction();  // the shared session's pending work is not the coupon's
  j->setarSituacaoCupomNaoTransmitido(12);
  db().Rollback();
  EXPECT_EQ(Scalar("SELECT SITUACAO FROM ZELTA_PDV.CUPOM WHERE ID_CUPOM = 12").AsString(), "B");

  // A coupon's line read in contingency.
  struct Caso {
    const char* forma;
    const char* linha;
    const char* situacao;
    const char* codigo;
    const char* descricao;
  } casos[] = {
      {"FS-DA", "1|K|999|Registrada em contingência|REGISTRADA|0|", "REGISTRADA", "999",
       "NFCe emitida em Contingência FS-DA"},
      {"FS-DA", "1|K|100|Autorizado|AUTORIZADA|0|", "A", "100", "Autorizado"},
      {"DPEC", "1|K|124|DPEC recebido|RECEBIDA|0|", "RECEBIDA", "124",
       "NFCe emitida em Contingência DPEC"},
      {"OFFLINE", "1|K|0|Aguardando|ENVIADA|0|", "ENVIADA", "0", "Aguardando"},
      {"OFFLINE", "1|K|0|Registrada|REGISTRADA|0|", "R", "0",
       "NFCe emitida em Contingência OFFLINE"},
      {"FSDA", "1|K|0|Qualquer|D|0|", "P", "0", "NFCe emitida em Contingência FSDA"},
  };
  for (const Caso& c : casos) {
    TRetornoManager r;
    j->tratarRetornoContingencia(c.linha, r, c.forma, false, 12);
    EXPECT_EQ(r.situacao, c.situacao) << c.forma << " " << c.linha;
    EXPECT_EQ(r.codigoRetorno, c.codigo) << c.forma << " " << c.linha;
    EXPECT_EQ(r.descricaoRetorno, c.descricao) << c.forma << " " << c.linha;
    EXPECT_EQ(r.id_documento, 12);
  }
  TRetornoManager r;
  j->tratarRetornoContingencia("1|K|0|x|D|0|", r, "FSDA", true, 3);
  EXPECT_EQ(r.descricaoRetorno, "NFe emitida em Contingência FSDA");
  EXPECT_EQ(r.descricaoSituacao, "Processamento");
}

TEST_F(VerificacoesJanelaTest, SmallDatabaseChecksOfTheWindow) {
  auto* j = Janela();
  const std::int64_t nota = PrimeiraNota();
  Exec(
      "INSERT INTO ZELTA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO,"
      " SEQUENCIAL_PRODUTO) SELECT 9999, SEQUENCIAL_PEDIDO, 1 FROM ZELTA_NFE.NOTA_FISCAL"
      " WHERE ID_NOTA_FISCAL = :N",
      {{"N", nota}});
  EXPECT_FALSE(j->VerificaBO(static_cast<double>(nota)));
  Exec(
      "INSERT INTO ZELTA_VEN.BOLETIM_OCORRENCIA_DEV_ITEM (ID_BOLETIM_OCORRENCIA_DEV_ITEM,"
      " ID_BOLETIM_OCORRENCIA_DEV, SEQUENCIAL_ITEM_PEDIDO) VALUES (1, 1, 9999)");
  EXPECT_TRUE(j->VerificaBO(static_cast<double>(nota)));

  const std::int64_t saida = Scalar(
                                 "SELECT SEQUENCIAL_NOTA FROM ZELTA_NFE.NOTA_FISCAL"
                                 " WHERE ID_NOTA_FISCAL = :N",
                                 {{"N", nota}})
                                 .AsInteger();
  PoeNaChave(9, {saida});
  EXPECT_FALSE(j->semTitulosEmAberto());  // the demo invoice's two titles are open
  Exec("UPDATE ZELTA_FIN.TITULO_RECEBER SET DATA_BAIXA = SYSDATE");
  EXPECT_TRUE(j->semTitulosEmAberto());

  Exec("INSERT INTO ZELTA_FIS.CTE_TITULO_RECEBER VALUES (1, 50, 1)");
  EXPECT_FALSE(j->cteComTituloRecebido(50));
  Exec(
      "UPDATE ZELTA_FIN.TITULO_RECEBER SET VALOR_RECEBIDO = 10 WHERE SEQUENCIAL_TITULO_RECEBER = "
      "1");
  EXPECT_TRUE(j->cteComTituloRecebido(50));

  // The kit text is kept when it can be; a failure does not stop the send.
  TNFe nfe;
  nfe.id_nota = static_cast<std::int32_t>(nota);
  nfe.NFe = {"INCLUIR", "ID_A03=NFe43", "SALVAR"};
  j->gravarTX2(nfe);
  EXPECT_EQ(Scalar("SELECT ARQUIVO_TX2 FROM ZELTA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = :N",
                   {{"N", nota}})
                .AsString(),
            "INCLUIR\r\nID_A03=NFe43\r\nSALVAR\r\n");
  Exec("ALTER TABLE ZELTA_NFE.NOTA_FISCAL DROP COLUMN ARQUIVO_TX2");
  EXPECT_NO_THROW(j->gravarTX2(nfe));

  // Technical notes: the company's own date before the general one; none: never in force.
  Exec("INSERT INTO ZELTA_PDV.NOTA_TECNICA_VIGENCIA VALUES ('2020.006', 1, NULL, NULL, 'P', :D)",
       {{"D", rtl::EncodeDate(2021, 4, 5)}});
  Exec("INSERT INTO ZELTA_PDV.NOTA_TECNICA_VIGENCIA VALUES ('2020.006', 1, 1, '55', 'P', :D)",
       {{"D", rtl::EncodeDate(2021, 6, 1)}});
  EXPECT_EQ(dataVigenciaNotaTecnica("2020.006", "55", "P", 1, 1).Value,
            rtl::EncodeDate(2021, 6, 1).Value);
  EXPECT_EQ(dataVigenciaNotaTecnica("2020.006", "65", "P", 1, 1).Value,
            rtl::EncodeDate(2021, 4, 5).Value);
  EXPECT_EQ(dataVigenciaNotaTecnica("2019.001", "55", "H", 1, 1).Value,
            rtl::EncodeDate(2999, 12, 31).Value);
}

TEST(VerificacoesEdoc, ACTeWithFaultyVehicleOrTaxDataIsReported) {
  data::TMemoryTable veiculos, cte;
  for (const char* c : {"placa_334", "capKG_336", "uf_342", "UF_349"})
    veiculos.FieldDefs().Add(c, data::ftString, 20);
  for (const char* c :
       {"cst_609", "vBC_610", "pICMS_611", "vICMS_612", "cst_613", "pRedBC_614", "vBC_615",
        "pICMS_616", "vICMS_617", "cst_619", "vBCSTRet_620", "vICMSSTRet_621", "pICMSSTRet_622"})
    cte.FieldDefs().Add(c, data::ftString, 20);
  veiculos.CreateDataSet();
  cte.CreateDataSet();
  std::vector<std::pair<std::string, TColor>> log;
  auto registra = [&](const std::string& t, TColor c) { log.emplace_back(t, c); };

  // No vehicle and no tax group: only the black line, and the CT-e passes.
  EXPECT_TRUE(ValidarDadosCTe("123", veiculos, cte, registra));
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0].first, "ERRO CTE: 123. É necessário informar um veículo.");
  EXPECT_EQ(log[0].second, clBlack);

  log.clear();
  veiculos.Append();
  veiculos.FieldByName("placa_334")->SetAsString("IXT4B21");
  veiculos.FieldByName("capKG_336")->SetAsString("1234567");
  veiculos.FieldByName("uf_342")->SetAsString("RS");
  veiculos.FieldByName("UF_349")->SetAsString("PM");
  veiculos.Post();
  cte.Append();
  cte.FieldByName("cst_613")->SetAsString("20");
  cte.FieldByName("pRedBC_614")->SetAsString("0.00");
  cte.FieldByName("vBC_615")->SetAsString("100.00");
  cte.FieldByName("pICMS_616")->SetAsString("12.00");
  cte.Post();
  EXPECT_FALSE(ValidarDadosCTe("123", veiculos, cte, registra));
  std::vector<std::string> linhas;
  for (const auto& [t, c] : log) {
    linhas.push_back(t);
    EXPECT_EQ(c, clRed);
  }
  EXPECT_EQ(
      linhas,
      (std::vector<std::string>{
          "",
          "ERRO TAG CTe 123.O campo Capacidade (KG) do Veículo IXT4B21 ultrapassou 6 caracteres.",
          "ERRO TAG CTe 123.O campo UF do Proprietário do Veículo IXT4B21 está incorreto.",
          "ERRO TAG CTe 123.O campo Alíquota Redução ICMS deverá ser preenchido.",
          "ERRO TAG CTe 123.O campo Valor Imposto ICMS deverá ser preenchido."}));
}

}  // namespace
