// A point-of-sale coupon issued, issued again and cancelled as a CF-e through the terminal's
// SAT device, against the point of sale's manager on loopback. All coupon SQL on the
// point-of-sale connection.
#include <gtest/gtest.h>

#include <filesystem>

#include "edoc/coupons/U_SAT.h"
#include "edoc/native/U_eDoc_Nativo.h"
#include "hostdb/Demo.h"
#include "frame/routines/U_ZELTA_Arquivos.h"
#include "platform/rtl/Scrambler.h"
#include "tests/edoc/EdocFixture.h"
#include "tests/edoc/Gabarito.h"
#include "tests/support/FakeSatManager.h"

using namespace vcl;

namespace {

// A coupon of two items paid in cash with change, by card through the terminal and by PIX,
// for a named consumer of Porto Alegre whose address carries accents.
class SATTest : public EdocTest {
 protected:
  SATTest() : pdv_(db().OpenSecondConnection()) {
    sat.EsperaCookie(CookieDemo());
    Exec("INSERT INTO ZELTA_PDV.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, CGC, INSCRICAO_ESTADUAL)"
         " VALUES (1, 'FRIGORIFICO VALE DO TAQUARI', '87.412.356/0001-10', '096/0012346')");
    Exec("INSERT INTO ZELTA_PDV.PARAMETROS (CODIGO_EMPRESA, EDOC_USUARIO, EDOC_HOST, EDOC_PORTA,"
         " EDOC_GRUPO, EDOC_SENHA, EDOC_DELIMITADOR, SAT_DELIMITADOR, IDENTIFICACAO_AMBIENTE_NFCE)"
         " VALUES (1, 'faturamento', '127.0.0.1', :PORTA, 'VALETAQUARI', :SENHA, '|', '|', 1)",
         {{"PORTA", std::to_string(manager.Porta())},
          {"SENHA", rtl::StoredSecret(testsupport::kDemoEdocPassword)}});
    Exec("INSERT INTO ZELTA_PDV.PARAMETRO_EMPRESA VALUES (1, '16716114000172')");
    Exec("INSERT INTO ZELTA_PDV.PDV (SEQUENCIAL_PDV, CODIGO_EMPRESA, SERIE_NOTA, FORMA_IMPRESSAO,"
         " NFCE_IMPRESSORA, SAT_IP, SAT_PORTA, SAT_SERIE, SAT_VERSAO, SAT_SIGN_AC,"
         " SAT_ID_MODELO_DOCUMENTO) VALUES (7, 1, '3', 'E', 'CAIXA 07', '127.0.0.1', :PORTA,"
         " '001', ' 0.08 ', ' SGR-SAT SISTEMA DE GESTAO E RETAGUARDA DO SAT ', '59')",
         {{"PORTA", std::to_string(sat.Porta())}});
    Exec("INSERT INTO ZELTA_PDV.CIDADE VALUES (2, 'PORTO ALEGRE', 'RS', 4314902)");
    Exec("INSERT INTO ZELTA_PDV.CEP VALUES ('90010-000', 2)");
    Exec("INSERT INTO ZELTA_PDV.CLASSIFICACAO_FISCAL VALUES (1, '0201.30.00', '17.084.00')");
    Exec("INSERT INTO ZELTA_PDV.CLASSIFICACAO_FISCAL VALUES (2, '99', NULL)");
    Exec("INSERT INTO ZELTA_PDV.PRODUTO VALUES (1, '1001', 'PICANHA BOVINA Nº 1', 'KG', 1)");
    Exec("INSERT INTO ZELTA_PDV.PRODUTO VALUES (2, '2040', 'LINGUIÇA TOSCANA', 'KG', 2)");
    Exec("INSERT INTO ZELTA_PDV.CLIENTE (ID_CLIENTE, RAZAO_SOCIAL, TIPO_PESSOA, ENDERECO, NUMERO,"
         " BAIRRO, CEP, CIDADE, UF) VALUES (4, 'JOÃO DA CONCEIÇÃO', 'F', 'RUA SÃO JOSÉ ', NULL,"
         " ' CENTRO HISTÓRICO ', '90010-000', ' PORTO ALEGRE', 'RS')");
    Exec("INSERT INTO ZELTA_PDV.CUPOM (ID_CUPOM, CODIGO_EMPRESA, NUMERO_CUPOM, SITUACAO,"
         " SEQUENCIAL_PDV, CPF, ID_CLIENTE, VALOR_TROCO, CRIACAO_DATA)"
         " VALUES (12, 1, 501, 'D', 7, '12345678909', 4, 10, :D)",
         {{"D", rtl::EncodeDateTime(2026, 3, 16, 9, 0, 0, 0)}});
    Exec("INSERT INTO ZELTA_PDV.CUPOM_ITEM (ID_CUPOM_ITEM, ID_CUPOM, SEQUENCIAL_INS,"
         " SEQUENCIAL_PRODUTO, CODIGO_NATUREZA_OPERACAO, QUANTIDADE, VALOR_UNITARIO, VALOR_BRUTO,"
         " VALOR_TOTAL, ORIGEM, ICMS_CST, ICMS_ALIQUOTA, PIS_CST, PIS_BASE_CALCULO, PIS_ALIQUOTA,"
         " PIS_VALOR, COFINS_CST, COFINS_BASE_CALCULO, COFINS_ALIQUOTA, COFINS_VALOR,"
         " VALOR_DESCONTO, VALOR_APROXIMADO_TRIBUTOS)"
         " VALUES (31, 12, 1, 1, 5102, 1.234, 69.9, 86.26, 86.26, 0, '000', 12, '01', 86.26,"
         " 1.65, 1.42, '01', 86.26, 7.6, 6.56, 1.26, 25.4)");
    Exec("INSERT INTO ZELTA_PDV.CUPOM_ITEM (ID_CUPOM_ITEM, ID_CUPOM, SEQUENCIAL_INS,"
         " SEQUENCIAL_PRODUTO, CODIGO_NATUREZA_OPERACAO, QUANTIDADE, VALOR_UNITARIO, VALOR_BRUTO,"
         " VALOR_TOTAL, ORIGEM, ICMS_CST, PIS_CST, PIS_VALOR, COFINS_CST, COFINS_VALOR,"
         " VALOR_ACRESCIMO_VENDA, VALOR_TOTAL_TRIBUTOS)"
         " VALUES (32, 12, 2, 2, 5405, 1, 24.99, 24.99, 24.99, 9, '060', '03', 0.41, '03', 1.9,"
         " 0.01, 7.1)");
    for (const char* forma : {"1, 'DINHEIRO', '01'", "2, 'CARTÃO DE CRÉDITO', '03'", "3, 'PIX', '17'"})
      Exec(std::string("INSERT INTO ZELTA_PDV.FORMA_PAGAMENTO (ID_FORMA_PAGAMENTO, DESCRICAO,"
                       " CODIGO_FORMA_PGTO_SEFAZ) VALUES (") + forma + ")");
    // Cash first in the rows, the card and the PIX after: the text puts them card, PIX, cash.
    Exec("INSERT INTO ZELTA_PDV.CUPOM_RECEBIMENTO (ID_CUPOM_RECEBIMENTO, ID_CUPOM,"
         " ID_FORMA_PAGAMENTO, ORIGEM, VALOR) VALUES (41, 12, 1, 'M', 40)");
    Exec("INSERT INTO ZELTA_PDV.CUPOM_RECEBIMENTO (ID_CUPOM_RECEBIMENTO, ID_CUPOM,"
         " ID_FORMA_PAGAMENTO, ORIGEM, VALOR) VALUES (42, 12, 3, NULL, 10)");
    Exec("INSERT INTO ZELTA_PDV.CUPOM_RECEBIMENTO (ID_CUPOM_RECEBIMENTO, ID_CUPOM,"
         " ID_FORMA_PAGAMENTO, ORIGEM, VALOR) VALUES (43, 12, 2, 'T', 60)");
    Exec("INSERT INTO ZELTA_PDV.TEF_OPERACAO VALUES (1, 43, 'CRT')");
  }
  TF_eDoc* Caixa() {
    TF_eDoc* j = Janela();
    j->ConexaoPDV = pdv_.get();
    j->setarParametrosEDocNFCe(1, TTipoConexao::tcDBE, 7, TOrigemEnvio_Log::oePDV);
    return j;
  }
  std::string Coluna(const char* coluna) {
    const rtl::Variant v =
        Scalar(std::string("SELECT ") + coluna + " FROM ZELTA_PDV.CUPOM WHERE ID_CUPOM = 12");
    return v.IsNull() ? std::string() : v.AsString();
  }
  std::string Texto() {
    TSAT s(12, TTipoConexao::tcDBE, pdv_.get());
    TNFCe n;
    n.id_NFCe = 12;
    TF_eDoc* j = Caixa();
    s.GerarTX2Sat(false, n, j->Q_Parametros_NFCe_DBE, nullptr);
    return n.NFCe.Text();
  }
  static bool Tem(const std::string& texto, const std::string& linha) {
    return ("\n" + texto + "\n").find("\n" + linha + "\n") != std::string::npos;
  }
  static bool TemCampo(const std::string& texto, const std::string& nome) {
    return ("\n" + texto).find("\n" + nome + "=") != std::string::npos;
  }
  static std::string Fita(TF_eDoc& j) { return j.RichProgresso->Text(); }
  // The colour of the tape's last line holding the text.
  static TColor CorDa(TF_eDoc& j, const std::string& texto) {
    for (int i = j.RichProgresso->Lines()->Count() - 1; i >= 0; --i)
      if (j.RichProgresso->Lines()->Get(i).find(texto) != std::string::npos)
        return j.RichProgresso->LineAttributes(i).Color;
    ADD_FAILURE() << "not on the tape: " << texto;
    return clNone;
  }

  testsupport::FakeSatManager sat;
  std::unique_ptr<data::TDatabase> pdv_;
};

TEST_F(SATTest, FoldingAndTheLinesOfARow) {
  EXPECT_EQ(TF_SAT::ReplaceCaracteres("áàâã éèêë íìî óòôõ úùûü ç ÁÀÂÃ ÉÈÊË ÍÌÎ ÓÒÔÕ ÚÙÛÜ Ç º ª"),
            "aaaa eeee iii oooo uuuu c AAAA EEEE III OOOO UUUU C . .");
  // Letters outside the table stay.
  EXPECT_EQ(TF_SAT::ReplaceCaracteres("Muñoz Ñ ÿ ø"), "Muñoz Ñ ÿ ø");

  data::TQuery q(&db());
  q.SetSQLText(
      "SELECT 'Ação ' || CHR(13) || CHR(10) || ' nº 2' A, NULL B, ' ' C, 'x' FIM, 'y' D"
      " FROM DUAL");
  q.Open();
  rtl::TStringList linhas;
  TF_SAT::GerarTags(linhas, q);
  EXPECT_EQ(linhas.Text(), "A=Acao n. 2\nC=\n");
}

TEST_F(SATTest, EachCheckOfTheCouponsParametersInOrder) {
  // Everything missing; each step supplies what the last message asked for.
  Exec("UPDATE ZELTA_PDV.PDV SET SAT_IP = NULL, SAT_PORTA = ' ', SAT_VERSAO = NULL,"
       " SAT_SIGN_AC = ' ', SAT_ID_MODELO_DOCUMENTO = NULL");
  Exec("UPDATE ZELTA_PDV.PARAMETROS SET SAT_DELIMITADOR = NULL");
  Exec("UPDATE ZELTA_PDV.PARAMETRO_EMPRESA SET CNPJ_SOFTWARE_HOUSE = NULL");
  Exec("UPDATE ZELTA_PDV.CLIENTE SET ENDERECO = NULL, BAIRRO = ' ', CIDADE = NULL, CEP = NULL"
       " WHERE ID_CLIENTE = 4");
  const struct {
    const char* mensagem;
    const char* conserto;
  } passos[] = {
      {"Os parâmetros de comunicação do SAT não estão informados na Tela Parametros de PDV, aba "
       "SAT.",
       "UPDATE ZELTA_PDV.PDV SET SAT_IP = '127.0.0.1', SAT_PORTA = '1'"},
      {"O delimitador de campo utilizado na leitura do arquivo de retorno não está configurado na "
       "zelta_pdv.parametros campo sat_delimitador.",
       "UPDATE ZELTA_PDV.PARAMETROS SET SAT_DELIMITADOR = '|'"},
      {"O CNPJ da Software House não está parametrizado.",
       "UPDATE ZELTA_PDV.PARAMETRO_EMPRESA SET CNPJ_SOFTWARE_HOUSE = '16716114000172'"},
      {"A versão do SAT utilizado não está parametrizada.",
       "UPDATE ZELTA_PDV.PDV SET SAT_VERSAO = '0.08'"},
      {"O modelo de documento utilizado para o SAT não está parametrizado.",
       "UPDATE ZELTA_PDV.PDV SET SAT_ID_MODELO_DOCUMENTO = '59'"},
      {"A assinatura do SAT não está parametrizada.",
       "UPDATE ZELTA_PDV.PDV SET SAT_SIGN_AC = 'ASSINATURA'"},
      {"A UF do cliente não foi informada. Por favor verifique se o CEP do cliente está "
       "cadastrado.",
       "UPDATE ZELTA_PDV.CLIENTE SET CEP = '90010-000'"},
      {"O município do cliente não foi informado. Por favor verifique se o município está "
       "informado no cadastro do cliente.",
       "UPDATE ZELTA_PDV.CLIENTE SET CIDADE = 'PORTO ALEGRE'"},
      {"O bairro do cliente não foi informado. Por favor verifique se o bairro está informado no "
       "cadastro do cliente.",
       "UPDATE ZELTA_PDV.CLIENTE SET BAIRRO = 'CENTRO'"},
      {"O endereço do cliente não foi informado. Por favor verifique se o endereço está "
       "informado no cadastro do cliente.",
       "UPDATE ZELTA_PDV.CLIENTE SET ENDERECO = 'RUA A'"},
  };
  for (const auto& p : passos) {
    SCOPED_TRACE(p.mensagem);
    try {
      TSAT s(12, TTipoConexao::tcDBE, pdv_.get());
      ADD_FAILURE() << "no error";
    } catch (const rtl::Exception& e) {
      EXPECT_EQ(std::string(e.what()), p.mensagem);
    }
    Exec(p.conserto);
  }
  EXPECT_NO_THROW(TSAT(12, TTipoConexao::tcDBE, pdv_.get()));
  // An anonymous buyer's address is not asked for.
  Exec("UPDATE ZELTA_PDV.CLIENTE SET ENDERECO = NULL, CEP = NULL WHERE ID_CLIENTE = 4");
  Exec("UPDATE ZELTA_PDV.CUPOM SET CPF = '00000000000' WHERE ID_CUPOM = 12");
  EXPECT_NO_THROW(TSAT(12, TTipoConexao::tcDBE, pdv_.get()));
  // Through the shared session too.
  EXPECT_NO_THROW(TSAT(12, TTipoConexao::tcBDE, nullptr));

  // The terminal alone asks only for the address.
  Exec("UPDATE ZELTA_PDV.PARAMETROS SET SAT_DELIMITADOR = NULL");
  EXPECT_NO_THROW(TSAT(7.0, *pdv_));
  Exec("UPDATE ZELTA_PDV.PDV SET SAT_IP = ' '");
  try {
    TSAT s(7.0, *pdv_);
    ADD_FAILURE() << "no error";
  } catch (const rtl::Exception& e) {
    EXPECT_EQ(std::string(e.what()), passos[0].mensagem);
  }
}

TEST_F(SATTest, ACouponBecomesItsSATText) {
  const std::string texto = Texto();
  EXPECT_EQ(texto, Gabarito("sat_cupom.tx2", texto));

  // A test-environment company sends the published test numbers instead of its own.
  Exec("UPDATE ZELTA_PDV.PARAMETROS SET IDENTIFICACAO_AMBIENTE_NFCE = 2");
  const std::string teste = Texto();
  for (const char* linha :
       {"CNPJ_B11=22222222222222", "CNPJ_C02=11111111111111", "IE_C12=111111111111"})
    EXPECT_TRUE(Tem(teste, linha)) << linha << "\n" << teste;

  // An anonymous buyer: no identification and no address.
  Exec("UPDATE ZELTA_PDV.CUPOM SET CPF = '00000000000' WHERE ID_CUPOM = 12");
  const std::string anonimo = Texto();
  EXPECT_TRUE(Tem(anonimo, "CNPJ_E02=")) << anonimo;
  for (const char* campo : {"CPF_E03", "XLGR_G02", "NRO_G03", "XBAIRRO_G05", "XMUN_G06", "UF_G07"})
    EXPECT_FALSE(TemCampo(anonimo, campo)) << campo;

  // A rural property with a tax number gives its digits as the buyer's.
  Exec("INSERT INTO ZELTA_PDV.PROPRIEDADE_RURAL (ID_PROPRIEDADE_RURAL, NOME, CPF_CNPJ, ENDERECO,"
       " BAIRRO, CEP) VALUES (6, 'FAZENDA BOA VISTA', '87.412.356/0002-00', 'ESTRADA GERAL',"
       " 'INTERIOR', '90010-000')");
  Exec("UPDATE ZELTA_PDV.CUPOM SET CPF = '12345678909', ID_PROPRIEDADE_RURAL = 6"
       " WHERE ID_CUPOM = 12");
  const std::string rural = Texto();
  EXPECT_TRUE(Tem(rural, "CNPJ_E02=87412356000200")) << rural;
  EXPECT_FALSE(TemCampo(rural, "CPF_E03"));
  EXPECT_TRUE(Tem(rural, "XLGR_G02=ESTRADA GERAL"));
}

TEST_F(SATTest, ASendIssuesRecordsAndPrintsTheCoupon) {
  TF_eDoc* j = Caixa();
  j->RichProgresso->Clear();
  const TRetornoManager r = j->EnviarCFeSAT(12, j->RichProgresso, TFormaEmissao{},
                                            TTipoEnvioNFCe::TeCFE);
  EXPECT_EQ(r.situacao, "A") << r.descricaoRetorno;
  EXPECT_EQ(r.codigoRetorno, "100");
  const testsupport::TCupomSat noSat = sat.Cupom("12");
  EXPECT_EQ(r.chaveAcesso, noSat.chave);
  EXPECT_EQ(Coluna("SITUACAO"), "A");
  EXPECT_EQ(Coluna("CHAVE_ACESSO"), noSat.chave);
  EXPECT_EQ(Coluna("NUMERO_DOCUMENTO"), "1001");
  EXPECT_EQ(Coluna("SERIE_NFE"), "001");
  EXPECT_EQ(Scalar("SELECT DATA_AUTORIZACAO FROM ZELTA_PDV.CUPOM WHERE ID_CUPOM = 12")
                .AsDateTime(),
            rtl::EncodeDateTime(2026, 3, 16, 9, 31, 5, 0));
  // The text sent is the text stored, with the terminal's printer.
  ASSERT_EQ(sat.Pedidos("nfce/envia").size(), 1u);
  const std::string enviado = sat.Pedidos("nfce/envia")[0].Corpo;
  EXPECT_EQ(Coluna("TXT2"), enviado);
  EXPECT_EQ(enviado.rfind("Formato=tx2\r\nIdIntegracao=12\r\nINCLUIR\r\n", 0), 0u) << enviado;
  EXPECT_NE(enviado.find("\r\nImpressora=CAIXA 07\r\nSALVAR\r\n"), std::string::npos);
  // Printed on the manager's printer; the account only in the cookie.
  ASSERT_EQ(sat.Pedidos("nfce/imprime").size(), 1u);
  EXPECT_EQ(sat.Pedidos("nfce/imprime")[0].Consulta,
            "ChaveNota=" + noSat.chave +
                "&Url=0&ModoImpressao=impressora&Impressora=CAIXA+07&quantidade=1");
  for (const auto& p : sat.Pedidos()) EXPECT_EQ(p.Cookie, CookieDemo());
  for (const std::string& t : {Fita(*j), logRede, Coluna("LOG_OPERACAO_VENDA")})
    EXPECT_EQ(t.find(testsupport::kDemoEdocPassword), std::string::npos);
  EXPECT_EQ(CorDa(*j, "Autorizado o uso da CFe"), clGreen);
  EXPECT_NE(Fita(*j).find("Início do Envio da CFe ao SAT"), std::string::npos);
  EXPECT_NE(Fita(*j).find("Término do Envio da CFe ao SAT"), std::string::npos);

  // A repeated query with the coupon already authorised changes no row.
  Exec("UPDATE ZELTA_PDV.CUPOM SET NUMERO_DOCUMENTO = 77 WHERE ID_CUPOM = 12");
  testsupport::TCupomSat outro = noSat;
  outro.data = "2026-03-17";
  sat.Conhece("12", outro);
  TSAT s(12, TTipoConexao::tcDBE, pdv_.get());
  TRetornoManager de_novo;
  s.ConsultarCFeSAT(de_novo);
  EXPECT_EQ(de_novo.situacao, "A");
  EXPECT_EQ(Coluna("NUMERO_DOCUMENTO"), "77");
  EXPECT_EQ(Scalar("SELECT DATA_AUTORIZACAO FROM ZELTA_PDV.CUPOM WHERE ID_CUPOM = 12")
                .AsDateTime(),
            rtl::EncodeDateTime(2026, 3, 16, 9, 31, 5, 0));

  // As a PDF on this computer's printer when the terminal does not print at the manager.
  Exec("UPDATE ZELTA_PDV.PDV SET FORMA_IMPRESSAO = 'L'");
  std::vector<std::string> impressos;
  TLancaPrograma antigo = SetLancaPrograma([&](const std::vector<std::string>& argv) {
    impressos.push_back(argv.back());
    return true;
  });
  TSAT pdf(12, TTipoConexao::tcDBE, pdv_.get());
  pdf.ImprimirCFE(noSat.chave);
  SetLancaPrograma(antigo);
  EXPECT_EQ(sat.Pedidos("nfce/imprime").back().Consulta,
            "ChaveNota=" + noSat.chave + "&Url=1&ModoImpressao=PDF");
  const std::string arquivo = DiretorioTemporario() + noSat.chave + ".pdf";
  EXPECT_TRUE(std::filesystem::exists(arquivo)) << arquivo;
  std::filesystem::remove(arquivo);
}

TEST_F(SATTest, WhatTheDeviceRefusesEndsOnTheTapeAndTheTextStaysStored) {
  TF_eDoc* j = Caixa();
  sat.Responde("envia", "P1|CFe35|06010|Codigo de regime tributario invalido");
  j->RichProgresso->Clear();
  TRetornoManager r =
      j->EnviarCFeSAT(12, j->RichProgresso, TFormaEmissao{}, TTipoEnvioNFCe::TeCFE);
  EXPECT_EQ(r.situacao, "");
  EXPECT_EQ(r.descricaoRetorno,
            "Ocorreu um erro ao enviar o CF-e ao SAT. Segue abaixo o erro retornado.\r"
            "Problema ao Enviar CFe ao SAT: P1|CFe35|06010|Codigo de regime tributario invalido");
  EXPECT_EQ(Coluna("TXT2"), sat.Pedidos("nfce/envia")[0].Corpo);
  EXPECT_EQ(Coluna("SITUACAO"), "P");
  EXPECT_EQ(CorDa(*j, "Codigo de regime tributario invalido"), clRed);
  EXPECT_TRUE(sat.Pedidos("nfce/imprime").empty());

  // Answers the delimiter does not split, an empty answer and the manager's exception.
  const struct {
    const char* resposta;
    const char* mensagem;
  } casos[] = {
      {"P1;CFe35;06000;ok",
       "O Delimitador de arquivo, para documentos do tipo CFE, configurado no sitema está "
       "diferente do Delimitador configurado no NeverStop, por favor verifique."},
      {"", "Problema ao Enviar CFe ao SAT: O retorno não foi preenchido pelo SAT"},
      {"EXCEPTION|EspdManSatException|SAT bloqueado", " SAT bloqueado"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.resposta);
    sat.Responde("envia", c.resposta);
    Exec("UPDATE ZELTA_PDV.CUPOM SET SITUACAO = 'D' WHERE ID_CUPOM = 12");
    r = j->EnviarCFeSAT(12, j->RichProgresso, TFormaEmissao{}, TTipoEnvioNFCe::TeCFE);
    EXPECT_EQ(r.descricaoRetorno,
              std::string("Ocorreu um erro ao enviar o CF-e ao SAT. Segue abaixo o erro "
                          "retornado.\r") +
                  c.mensagem);
  }

  // A device out of reach never took it: back to typing, ready for a new send.
  {
    testsupport::RefusingPort fechada;
    Exec("UPDATE ZELTA_PDV.PDV SET SAT_PORTA = :P", {{"P", std::to_string(fechada.Port())}});
    Exec("UPDATE ZELTA_PDV.CUPOM SET SITUACAO = 'D' WHERE ID_CUPOM = 12");
    r = j->EnviarCFeSAT(12, j->RichProgresso, TFormaEmissao{}, TTipoEnvioNFCe::TeCFE);
    EXPECT_NE(r.descricaoRetorno.find("não responde"), std::string::npos) << r.descricaoRetorno;
    EXPECT_EQ(Coluna("SITUACAO"), "D");
    Exec("UPDATE ZELTA_PDV.PDV SET SAT_PORTA = :P", {{"P", std::to_string(sat.Porta())}});
  }

  // Without a tape: the coupon's send log only, the tape untouched.
  Exec("UPDATE ZELTA_PDV.CUPOM SET SITUACAO = 'D' WHERE ID_CUPOM = 12");
  j->RichProgresso->Clear();
  const std::string venda = Coluna("LOG_OPERACAO_VENDA");
  j->EnviarCFeSAT(12, nullptr, TFormaEmissao{}, TTipoEnvioNFCe::TeCFE);
  EXPECT_EQ(Fita(*j), "");
  EXPECT_EQ(Coluna("LOG_OPERACAO_ENVIO"), "----------------------------------------");
  EXPECT_EQ(Coluna("LOG_OPERACAO_VENDA"), venda);
}

TEST_F(SATTest, TheInProcessWindowSendsTheSameWay) {
  auto* j = vcl::Create<TF_eDoc_Nativo>(nullptr);
  janelas.push_back(j);
  j->ConexaoPDV = pdv_.get();
  j->setarParametrosEDocNFCe(1, TTipoConexao::tcDBE, 7, TOrigemEnvio_Log::oePDV);
  EXPECT_EQ(j->EnviarCFeSAT(12, j->RichProgresso, TFormaEmissao{}, TTipoEnvioNFCe::TeCFE).situacao,
            "A");
  EXPECT_EQ(sat.Pedidos("nfce/envia").size(), 1u);
  EXPECT_EQ(Coluna("SITUACAO"), "A");
}

TEST_F(SATTest, ACouponAnotherConnectionTookIsNotIssuedTwice) {
  TF_eDoc* j = Caixa();
  std::unique_ptr<data::TDatabase> outro = db().OpenSecondConnection();
  hostdb::Exec(*outro, "UPDATE ZELTA_PDV.CUPOM SET SITUACAO = 'P' WHERE ID_CUPOM = 12");
  j->RichProgresso->Clear();
  const TRetornoManager r =
      j->EnviarCFeSAT(12, j->RichProgresso, TFormaEmissao{}, TTipoEnvioNFCe::TeCFE);
  EXPECT_EQ(r.descricaoRetorno,
            "Atenção! O cupom não está mais em Digitação: outra estação já o enviou ou alterou.");
  EXPECT_TRUE(sat.Pedidos("nfce/envia").empty());
  EXPECT_EQ(Coluna("SITUACAO"), "P");
  EXPECT_EQ(CorDa(*j, "outra estação já o enviou"), clRed);
}

TEST_F(SATTest, TheResendAsksTheDeviceFirst) {
  TF_eDoc* j = Caixa();
  // Unknown to the device and left in processing: back to typing, sent, true when issued.
  Exec("UPDATE ZELTA_PDV.CUPOM SET SITUACAO = 'P' WHERE ID_CUPOM = 12");
  EXPECT_TRUE(j->ReenviarCFe(12, j->RichProgresso, TFormaEmissao{}, "CAIXA07",
                             TTipoEnvioNFCe::TeCFE));
  EXPECT_EQ(sat.Pedidos("nfce/envia").size(), 1u);
  EXPECT_EQ(Coluna("SITUACAO"), "A");

  // Known to the device: recorded, not sent again.
  j->RichProgresso->Clear();
  Exec("UPDATE ZELTA_PDV.CUPOM SET SITUACAO = 'D' WHERE ID_CUPOM = 12");
  EXPECT_TRUE(j->ReenviarCFe(12, j->RichProgresso, TFormaEmissao{}, "CAIXA07",
                             TTipoEnvioNFCe::TeCFE));
  EXPECT_EQ(sat.Pedidos("nfce/envia").size(), 1u);
  EXPECT_EQ(Coluna("SITUACAO"), "A");
  EXPECT_NE(Fita(*j).find("Atualização realizada!\n   Autorizado o uso da CFe pelo SAT."),
            std::string::npos)
      << Fita(*j);

  // Unknown again and refused by the device: false.
  sat.Responde("consultaoffline", "nenhum REGISTRO foi encontrado");
  sat.Responde("envia", "P2|CFe35|06098|SAT em processamento");
  Exec("UPDATE ZELTA_PDV.CUPOM SET SITUACAO = 'D' WHERE ID_CUPOM = 12");
  EXPECT_FALSE(j->ReenviarCFe(12, j->RichProgresso, TFormaEmissao{}, "CAIXA07",
                              TTipoEnvioNFCe::TeCFE));
  EXPECT_EQ(sat.Pedidos("nfce/envia").size(), 2u);

  // Any other failure of the query reaches the caller.
  sat.Responde("consultaoffline", "");
  try {
    j->ReenviarCFe(12, j->RichProgresso, TFormaEmissao{}, "CAIXA07", TTipoEnvioNFCe::TeCFE);
    ADD_FAILURE() << "no error";
  } catch (const rtl::Exception& e) {
    EXPECT_EQ(std::string(e.what()),
              "Problema ao Consultar CFe no SAT: O retorno não foi preenchido pelo SAT");
  }
  EXPECT_EQ(sat.Pedidos("nfce/envia").size(), 2u);
}

TEST_F(SATTest, ACancellationIsKeptOnlyWhenTheDeviceConfirmsIt) {
  TF_eDoc* j = Caixa();
  auto cancela = [&] {
    j->CancelarCFe(12, sat.Cupom("12").chave, "Cliente desistiu", j->RichProgresso, "MSILVA",
                   TTipoEnvioNFCe::TeCFE);
  };
  // Not authorised: refused, untouched.
  dialogos.Expect(DialogKind::MessageDlg, mrOk,
                  "Atenção! Somente é permitido cancelar um CFe-SAT na situação \"Autorizada\"!");
  cancela();
  EXPECT_EQ(Coluna("SITUACAO"), "D");
  EXPECT_TRUE(sat.Pedidos("nfce/cancela").empty());

  j->EnviarCFeSAT(12, j->RichProgresso, TFormaEmissao{}, TTipoEnvioNFCe::TeCFE);
  ASSERT_EQ(Coluna("SITUACAO"), "A");
  const std::string chave = sat.Cupom("12").chave;

  // Refused by the device: as it was, the device's text in red.
  sat.Responde("cancela", "|07007|Prazo de cancelamento excedido");
  j->RichProgresso->Clear();
  cancela();
  EXPECT_EQ(Coluna("SITUACAO"), "A");
  EXPECT_EQ(Coluna("CANCELAMENTO_USER"), "");
  EXPECT_FALSE(pdv_->InTransaction());
  EXPECT_EQ(CorDa(*j, "Problema ao Cancelar CFe pelo SAT."), clRed);
  EXPECT_NE(Fita(*j).find("07007: Prazo de cancelamento excedido"), std::string::npos) << Fita(*j);
  ASSERT_EQ(sat.Pedidos("nfce/cancela").size(), 1u);
  EXPECT_EQ(sat.Pedidos("nfce/cancela")[0].Corpo, "chavenota=" + chave);

  // Confirmed: cancelled with the user and the reason, committed.
  sat.Responde("cancela", "C1001|07000|Cupom cancelado com sucesso");
  cancela();
  EXPECT_EQ(Coluna("SITUACAO"), "C");
  EXPECT_EQ(Coluna("CANCELAMENTO_USER"), "MSILVA");
  EXPECT_EQ(Coluna("CANCELAMENTO_MOTIVO"), "Cliente desistiu");
  EXPECT_FALSE(pdv_->InTransaction());
  EXPECT_EQ(CorDa(*j, "Evento Registrado e Vinculado a CFe!"), clGreen);

  // A cash closing after the coupon: the error dialog, nothing kept, a silent abort.
  Exec("UPDATE ZELTA_PDV.CUPOM SET SITUACAO = 'A', CANCELAMENTO_USER = NULL WHERE ID_CUPOM = 12");
  Exec("INSERT INTO ZELTA_PDV.FECHAMENTO VALUES (1, 7, :D)",
       {{"D", rtl::EncodeDateTime(2026, 3, 16, 22, 0, 0, 0)}});
  dialogos.Expect(DialogKind::MessageDlg, mrOk,
                  "Ocorreu um erro durante o cancelamento do Cupom! Fechamento de caixa já "
                  "realizado.");
  EXPECT_THROW(cancela(), rtl::EAbort);
  EXPECT_EQ(Coluna("SITUACAO"), "A");
  EXPECT_EQ(sat.Pedidos("nfce/cancela").size(), 2u);
  EXPECT_FALSE(pdv_->InTransaction());
}

TEST_F(SATTest, TheDemoShopsCouponsTakeTheirSATPaths) {
  // The fakes' own ports, so that tests side by side do not share one server.
  Exec("UPDATE ZELTA_PDV.PDV SET SAT_PORTA = :P WHERE SEQUENCIAL_PDV = 72",
       {{"P", std::to_string(sat.Porta())}});
  Exec("UPDATE ZELTA_PDV.PARAMETROS SET EDOC_PORTA = :P WHERE CODIGO_EMPRESA = 71",
       {{"P", std::to_string(manager.Porta())}});
  TF_eDoc* j = Janela();
  j->ConexaoPDV = pdv_.get();
  j->setarParametrosEDocNFCe(hostdb::kEmpresaLojaDemo, TTipoConexao::tcDBE, 72,
                             TOrigemEnvio_Log::oePDV);
  auto situacao = [&](int id) {
    return Scalar("SELECT SITUACAO FROM ZELTA_PDV.CUPOM WHERE ID_CUPOM = :I", {{"I", id}})
        .AsString();
  };
  // The coupon to send: anonymous address checks aside, a named buyer of Lajeado.
  EXPECT_EQ(j->EnviarCFeSAT(7104, j->RichProgresso, TFormaEmissao{}, TTipoEnvioNFCe::TeCFE)
                .situacao,
            "A")
      << Fita(*j);
  EXPECT_EQ(situacao(7104), "A");
  EXPECT_NE(sat.Pedidos("nfce/envia")[0].Corpo.find("XNOME_E04=MARIA DA CONCEICAO"),
            std::string::npos);
  // The authorised one, paid on the shop's credit: cancelled, its receipt to be sent again.
  const std::string chave =
      Scalar("SELECT CHAVE_ACESSO FROM ZELTA_PDV.CUPOM WHERE ID_CUPOM = 7105").AsString();
  testsupport::TCupomSat emitido;
  emitido.chave = chave;
  emitido.numero = "000005";
  sat.Conhece("7105", emitido);
  j->CancelarCFe(7105, chave, "Cliente desistiu", j->RichProgresso, "MSILVA",
                 TTipoEnvioNFCe::TeCFE);
  EXPECT_EQ(situacao(7105), "C");
  EXPECT_EQ(Scalar("SELECT RECEBIMENTO_ENVIADO FROM ZELTA_PDV.CUPOM_RECEBIMENTO"
                   " WHERE ID_CUPOM = 7105")
                .AsInteger(),
            0);

  // The shop's NFC-e and the coupon sent as an NF-e build their texts.
  j->lblAmbiente->SetCaption("Homologação");
  for (const auto& [id, tipo] : {std::pair{7101, TTipoEnvioNFCe::teNFCE}, {7103, TTipoEnvioNFCe::TeNFE}}) {
    TNFCe n;
    n.id_NFCe = id;
    n.TipoEnvio = tipo;
    j->gerarNFCe(n, j->RichProgresso);
    EXPECT_TRUE(Tem(n.NFCe.Text(), "INCLUIR")) << id;
    EXPECT_TRUE(Tem(n.NFCe.Text(), "SALVAR")) << id;
  }
}

}  // namespace
