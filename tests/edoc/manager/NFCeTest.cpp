// The consumer-invoice family of the manager window as a point-of-sale caller drives it: the
// server connection from either parameter source, the status text and its parser, the
// contingency reasons and the operation log on the tape and in the coupon's columns, all coupon
// SQL on the point-of-sale connection.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "frame/routines/U_ZELTA_Arquivos.h"
#include "platform/net/UrlEncode.h"
#include "platform/rtl/Scrambler.h"
#include "tests/edoc/EdocFixture.h"
#include "tests/edoc/Gabarito.h"

using namespace vcl;

namespace {

class NFCeTest : public EdocTest {
 protected:
  NFCeTest() : pdv_(db().OpenSecondConnection()) {
    Exec("INSERT INTO ZELTA_PDV.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, CGC)"
         " VALUES (1, 'FRIGORIFICO VALE DO TAQUARI', '87.412.356/0001-10')");
    Exec("INSERT INTO ZELTA_PDV.PARAMETROS (CODIGO_EMPRESA, EDOC_USUARIO, EDOC_HOST, EDOC_PORTA,"
         " EDOC_GRUPO, EDOC_SENHA, EDOC_DELIMITADOR, EDOC_MOTIVOS_CONTINGENCIA)"
         " VALUES (1, 'faturamento', '127.0.0.1', :PORTA, 'VALETAQUARI', :SENHA, '|',"
         " 'Sem internet na loja; ;Servidor fora do ar;')",
         {{"PORTA", std::to_string(manager.Porta())},
          {"SENHA", rtl::StoredSecret(testsupport::kDemoEdocPassword)}});
    Exec("INSERT INTO ZELTA_PDV.PDV (SEQUENCIAL_PDV, CODIGO_EMPRESA, SERIE_NOTA) VALUES (7, 1, '3')");
    Exec("INSERT INTO ZELTA_PDV.CUPOM (ID_CUPOM, CODIGO_EMPRESA, NUMERO_CUPOM, SITUACAO)"
         " VALUES (12, 1, 501, 'D')");
  }
  // The manager window in the hands of a point-of-sale caller.
  TF_eDoc* Caixa(TOrigemEnvio_Log origem = TOrigemEnvio_Log::oePDV) {
    TF_eDoc* j = Janela();
    j->ConexaoPDV = pdv_.get();
    j->setarParametrosEDocNFCe(1, TTipoConexao::tcDBE, 7, origem);
    return j;
  }
  std::string LogCupom(const char* coluna) {
    const rtl::Variant v = Scalar(std::string("SELECT ") + coluna +
                                  " FROM ZELTA_PDV.CUPOM WHERE ID_CUPOM = 12");
    return v.IsNull() ? std::string() : v.AsString();
  }
  static std::string Fita(TF_eDoc& j) { return j.RichProgresso->Text(); }

  std::unique_ptr<data::TDatabase> pdv_;
};

TEST_F(NFCeTest, TheConnectionComesFromThePointOfSaleParametersAndABlankGroupKeepsTheEarlier) {
  TF_eDoc* j = Caixa();
  const std::string endereco = "http://127.0.0.1:" + std::to_string(manager.Porta());
  EXPECT_EQ(j->Manager.ServerURL(), endereco);
  EXPECT_EQ(j->Manager.Delimitador(), "|");
  EXPECT_EQ(j->FtipoConexao, TTipoConexao::tcDBE);
  EXPECT_EQ(j->fOrigemEnvioNota, TOrigemEnvio_Log::oePDV);
  // Its status with the company's cookie; the password on no tape and in no log.
  manager.Responde("nfce/status",
                   "AMBIENTE=Homologação|MODOATUAL=Normal|NORMAL=1|SCAN=107 Serviço SCAN em "
                   "operação|NORMAL=107 Serviço em operação|[Estatística]");
  const TStatusNFCe s = j->ConsultarStatusNFCe(j->RichProgresso);
  EXPECT_EQ(s.Ambiente, "Homologação");
  EXPECT_EQ(s.SitSefaz, "Serviço em operação");
  ASSERT_EQ(manager.Pedidos("nfce/status").size(), 1u);
  EXPECT_EQ(manager.Pedidos("nfce/status")[0].Cookie, CookieDemo());
  EXPECT_NE(Fita(*j).find("   Consultando Status do Serviço..."), std::string::npos) << Fita(*j);
  EXPECT_NE(Fita(*j).find("MODOATUAL=Normal"), std::string::npos);
  for (const std::string& texto : {Fita(*j), logRede, LogCupom("LOG_OPERACAO_VENDA")})
    EXPECT_EQ(texto.find(testsupport::kDemoEdocPassword), std::string::npos) << texto;

  // Each blank setting names itself, in order; the earlier address stays.
  const struct {
    const char* coluna;
    const char* mensagem;
  } brancos[] = {{"EDOC_HOST", "Atenção! Host não configurado!"},
                 {"EDOC_GRUPO", "Atenção! Grupo não configurado!"},
                 {"EDOC_DELIMITADOR", "Atenção! Delimitador não configurado!"}};
  for (const auto& b : brancos) {
    SCOPED_TRACE(b.coluna);
    const std::string antes = Scalar(std::string("SELECT ") + b.coluna +
                                     " FROM ZELTA_PDV.PARAMETROS WHERE CODIGO_EMPRESA = 1")
                                  .AsString();
    Exec(std::string("UPDATE ZELTA_PDV.PARAMETROS SET EDOC_PORTA = '1', ") + b.coluna +
         " = '  ' WHERE CODIGO_EMPRESA = 1");
    try {
      j->setarParametrosEDocNFCe(1, TTipoConexao::tcDBE, 0, TOrigemEnvio_Log::oeThreadEnvio);
      ADD_FAILURE() << "no error";
    } catch (const rtl::Exception& e) {
      EXPECT_EQ(std::string(e.what()), b.mensagem);
    }
    EXPECT_EQ(j->Manager.ServerURL(), endereco);
    EXPECT_EQ(j->fOrigemEnvioNota, TOrigemEnvio_Log::oePDV);
    Exec(std::string("UPDATE ZELTA_PDV.PARAMETROS SET EDOC_PORTA = :P, ") + b.coluna +
             " = :V WHERE CODIGO_EMPRESA = 1",
         {{"P", std::to_string(manager.Porta())}, {"V", antes}});
  }
  // A company without parameters, or a terminal of another company, changes nothing.
  Exec("UPDATE ZELTA_PDV.PARAMETROS SET EDOC_PORTA = '1' WHERE CODIGO_EMPRESA = 1");
  j->setarParametrosEDocNFCe(9, TTipoConexao::tcDBE, 0, TOrigemEnvio_Log::oeThreadEnvio);
  j->setarParametrosEDocNFCe(1, TTipoConexao::tcDBE, 8, TOrigemEnvio_Log::oeThreadEnvio);
  EXPECT_EQ(j->Manager.ServerURL(), endereco);
  EXPECT_EQ(j->fOrigemEnvioNota, TOrigemEnvio_Log::oePDV);
  // From the shared session's parameters: the company's own server settings.
  j->setarParametrosEDocNFCe(1, TTipoConexao::tcBDE, 0, TOrigemEnvio_Log::oeGerenciadoreDOC);
  EXPECT_EQ(j->FtipoConexao, TTipoConexao::tcBDE);
  EXPECT_EQ(j->Manager.ServerURL(), endereco);
  EXPECT_EQ(j->fOrigemEnvioNota, TOrigemEnvio_Log::oeGerenciadoreDOC);
  EXPECT_EQ(j->ConsultarStatusNFe(nullptr).Ambiente, "Homologação");
  ASSERT_EQ(manager.Pedidos("nfe/status").size(), 1u);
  EXPECT_EQ(manager.Pedidos("nfe/status")[0].Cookie, CookieDemo());
}

TEST_F(NFCeTest, TheStatusTextIsReadByItsMarkers) {
  const struct {
    const char* texto;
    const char* ambiente;
    int modo;
    const char* scan;
    const char* sefaz;
  } casos[] = {
      {"AMBIENTE=Homologação|MODOATUAL=FS|NORMAL=1|SCAN=107 SCAN em operação|NORMAL=107 Em "
       "operação|[Estatística]x",
       "Homologação", 1, "SCAN em operação", "Em operação"},
      {"AMBIENTE=Produção\r\nMODOATUAL=FSDA;\r\nNORMAL=1\r\nSCAN=108 Paralisado\r\nNORMAL=107 "
       "Em operação\r\n[Estatística]",
       "Produção", 1, "Paralisado", "Em operação"},
      {"AMBIENTE=Produção|MODOATUAL=DPEC|NORMAL=1|SCAN=107 x|NORMAL=107 y|[Estatística]",
       "Produção", 2, "x", "y"},
      {"AMBIENTE=Produção|MODOATUAL=SCAN|NORMAL=1|SCAN=107 x|NORMAL=107 y|[Estatística]",
       "Produção", 3, "x", "y"},
      // Not one of the four modes (nor in another case): the record's 0.
      {"AMBIENTE=Produção|MODOATUAL=Contingencia|NORMAL=1|SCAN=107 x|NORMAL=107 y|[Estatística]",
       "Produção", 0, "x", "y"},
      {"AMBIENTE=Produção|MODOATUAL=fs|NORMAL=1|SCAN=107 x|NORMAL=107 y|[Estatística]",
       "Produção", 0, "x", "y"},
      // Without "SCAN=" only 8 characters go at that step and the parse goes on from there.
      {"AMBIENTE=Produção|MODOATUAL=DPEC|NORMAL=107 Serviço em operação|[Estatística]",
       "Produção", 2, "", "rviço em operação"},
  };
  TF_eDoc* j = Janela();
  for (const auto& c : casos) {
    SCOPED_TRACE(c.texto);
    const TStatusNFCe s = j->ValidarStatusNFCe(c.texto);
    EXPECT_EQ(s.Ambiente, c.ambiente);
    EXPECT_EQ(s.Modo, c.modo);
    EXPECT_EQ(s.SitScan, c.scan);
    EXPECT_EQ(s.SitSefaz, c.sefaz);
  }
}

TEST_F(NFCeTest, TheContingencyReasonsAreTheNonBlankPieces) {
  TF_eDoc* j = Caixa();
  TComboBox* combo = j->ComboBoxMotivoContingencia;
  combo->Items()->Clear();
  combo->Items()->Add("Já estava");
  combo->SetItemIndex(0);
  j->CarregarMotivosContingenciaNFCe(combo);
  ASSERT_EQ(combo->Items()->Count(), 3);
  EXPECT_EQ(combo->Items()->Get(0), "Já estava");
  EXPECT_EQ(combo->Items()->Get(1), "Sem internet na loja");
  EXPECT_EQ(combo->Items()->Get(2), "Servidor fora do ar");
  EXPECT_EQ(combo->ItemIndex(), -1);
}

TEST_F(NFCeTest, TheLogGoesToTheTapeAndTheCouponsColumnsOnThePointOfSaleConnection) {
  TF_eDoc* j = Caixa(TOrigemEnvio_Log::oePDV);
  TRichEdit* fita = j->RichProgresso;
  fita->Clear();
  // The shared session's pending work is not the coupon's.
  db().StartTransaction();
  j->RegistrarLogNFCe("Gerando NFCe...", fita, 12);
  j->RegistrarLogNFCe("Enviando NFCe...", fita, 12);
  db().Rollback();
  EXPECT_EQ(Fita(*j), "   Gerando NFCe...\n   Enviando NFCe...");
  // The column holds the tape as it was before the line.
  EXPECT_EQ(LogCupom("LOG_OPERACAO_VENDA"), "   Gerando NFCe...");
  // Without a tape the line alone goes to the send column.
  j->RegistrarLogNFCe("NFCe autorizada", nullptr, 12);
  EXPECT_EQ(LogCupom("LOG_OPERACAO_ENVIO"), "NFCe autorizada");
  // "Gravar" stores the tape and is never shown; from the terminal it replaces the sale log.
  j->RegistrarLogNFCe("Gravar", fita, 12);
  EXPECT_EQ(LogCupom("LOG_OPERACAO_VENDA"), Fita(*j));
  EXPECT_EQ(Fita(*j).find("Gravar"), std::string::npos);
  // A line of no coupon only reaches the tape.
  j->RegistrarLogNFCe("Consultando Status do Serviço...", fita, 0);
  EXPECT_NE(Fita(*j).find("   Consultando Status"), std::string::npos);
  EXPECT_EQ(LogCupom("LOG_OPERACAO_VENDA").find("Consultando"), std::string::npos);

  // From the manager: only "Gravar" writes, adding its tape to the sale's log.
  const std::string venda = LogCupom("LOG_OPERACAO_VENDA");
  TF_eDoc* g = Caixa(TOrigemEnvio_Log::oeGerenciadoreDOC);
  g->RichProgresso->Clear();
  g->RegistrarLogNFCe("Resolvendo NFCe...", g->RichProgresso, 12);
  EXPECT_EQ(LogCupom("LOG_OPERACAO_VENDA"), venda);
  g->RegistrarLogNFCe("NFCe resolvida", nullptr, 12);
  EXPECT_EQ(LogCupom("LOG_OPERACAO_ENVIO"), "NFCe autorizada");
  g->RegistrarLogNFCe("Gravar", g->RichProgresso, 12);
  EXPECT_EQ(LogCupom("LOG_OPERACAO_VENDA"), venda + "\n   Resolvendo NFCe...");

  // Without the point-of-sale connection the database part fails with its message.
  g->ConexaoPDV = nullptr;
  try {
    g->RegistrarLogNFCe("Gravar", g->RichProgresso, 12);
    ADD_FAILURE() << "no error";
  } catch (const rtl::Exception& e) {
    EXPECT_EQ(std::string(e.what()),
              "Ocorreu o seguinte erro ao tentar gerar o log no banco de dados: Conexão do ponto "
              "de venda não informada.");
  }
}

// A coupon of two items paid in cash with change and by an ALELO card through the terminal,
// for a named consumer of Porto Alegre, in production.
class NFCeTextoTest : public NFCeTest {
 protected:
  NFCeTextoTest() {
    Exec("UPDATE ZELTA_PDV.EMPRESA SET NOME_FANTASIA = 'FRIGOVALE', ENDERECO = ' AV. BENJAMIN"
         " CONSTANT ', NUMERO = '1500', BAIRRO = 'CENTRO ', CEP = '95900-000', CIDADE = 'LAJEADO',"
         " UF = 'RS', FONE = '(51) 3714-2200', INSCRICAO_ESTADUAL = '096/0012346',"
         " REGIME_TRIBUTARIO = 3 WHERE CODIGO_EMPRESA = 1");
    Exec("INSERT INTO ZELTA_PDV.CIDADE VALUES (1, 'LAJEADO', 'RS', 4311403)");
    Exec("INSERT INTO ZELTA_PDV.CIDADE VALUES (2, 'PORTO ALEGRE', 'RS', 4314902)");
    Exec("INSERT INTO ZELTA_PDV.CEP VALUES ('95900-000', 1)");
    Exec("INSERT INTO ZELTA_PDV.CEP VALUES ('90010-000', 2)");
    Exec("UPDATE ZELTA_PDV.PARAMETROS SET VERSAO_XML = '4.00', VERSAO_XML_NFCE = '4.00',"
         " IDENTIFICACAO_AMBIENTE_NFCE = 1, CNPJ_RESP_TECNICO = '30567812000104',"
         " NOME_RESP_TECNICO = 'Suporte Zelta', EMAIL_RESP_TECNICO = 'suporte@zelta.com.br',"
         " FONE_RESP_TECNICO = '5130001234' WHERE CODIGO_EMPRESA = 1");
    Exec("UPDATE ZELTA_PDV.PDV SET FORMA_IMPRESSAO = 'E', NFCE_IMPRESSORA = 'CAIXA 07'"
         " WHERE SEQUENCIAL_PDV = 7");
    Exec("INSERT INTO ZELTA_PDV.MODELO_DOCUMENTO_EFD VALUES (1, '65')");
    Exec("INSERT INTO ZELTA_PDV.NATUREZA_OPERACAO VALUES (5102, 'VENDA DE MERCADORIA ADQUIRIDA')");
    Exec("INSERT INTO ZELTA_PDV.NATUREZA_OPERACAO VALUES (5405, 'VENDA COM ST')");
    Exec("INSERT INTO ZELTA_PDV.CLASSIFICACAO_FISCAL VALUES (1, '0201.30.00', '17.084.00')");
    Exec("INSERT INTO ZELTA_PDV.CLASSIFICACAO_FISCAL VALUES (2, '99', NULL)");
    Exec("INSERT INTO ZELTA_PDV.PRODUTO VALUES (1, '1001', 'PICANHA BOVINA RESFRIADA', 'KG', 1)");
    Exec("INSERT INTO ZELTA_PDV.PRODUTO VALUES (2, '2040', 'LINGUICA TOSCANA', 'KG', 2)");
    Exec("INSERT INTO ZELTA_PDV.ENTIDADE (ID_ENTIDADE, CPF_CNPJ) VALUES (3, '123.456.789-09')");
    Exec("INSERT INTO ZELTA_PDV.CLIENTE (ID_CLIENTE, ID_ENTIDADE, RAZAO_SOCIAL, TIPO_PESSOA,"
         " ENDERECO, NUMERO, BAIRRO, CEP, CIDADE, UF, FONE)"
         " VALUES (4, 3, 'JOAO CARLOS DA SILVA', 'F', 'RUA DOS ANDRADAS ', NULL, ' CENTRO HISTORICO ',"
         " '90010-000', ' PORTO ALEGRE', 'RS', '(51) 99876-5432')");
    Exec(
        "UPDATE ZELTA_PDV.CUPOM SET CHAVE_ACESSO = '43251287412356000110650030000005011000000123',"
        " SERIE = '3', DATA_EMISSAO = :D, TIPO_EMISSAO_NFCE = 1, CPF = '12345678909',"
        " ID_CLIENTE = 4, ID_MODELO_DOCUMENTO_EFD = 1, CODIGO_MODELO_DOCUMENTO = '65',"
        " TIPO_NOTA = 'NFCE', VALOR_TROCO = 10, EMAIL = 'joao@exemplo.com.br',"
        " OBSERVACOES = 'Volte sempre' WHERE ID_CUPOM = 12",
        {{"D", rtl::EncodeDateTime(2025, 12, 18, 14, 5, 9, 0)}});
    // Picanha in the ICMS base, sausage with ST charged before and of origin 9.
    Exec("INSERT INTO ZELTA_PDV.CUPOM_ITEM (ID_CUPOM_ITEM, ID_CUPOM, SEQUENCIAL_INS,"
         " SEQUENCIAL_PRODUTO, CODIGO_BARRA, CODIGO_NATUREZA_OPERACAO, QUANTIDADE, VALOR_UNITARIO,"
         " VALOR_BRUTO, VALOR_TOTAL, ORIGEM, ICMS_CST, ICMS_BASE_CALCULO, ICMS_ALIQUOTA,"
         " ICMS_VALOR, PIS_CST, PIS_BASE_CALCULO, PIS_ALIQUOTA, PIS_VALOR, COFINS_CST,"
         " COFINS_BASE_CALCULO, COFINS_ALIQUOTA, COFINS_VALOR, VALOR_DESCONTO,"
         " VALOR_APROXIMADO_TRIBUTOS)"
         " VALUES (31, 12, 1, 1, '7891234567895', 5102, 1.234, 69.9, 86.26, 86.26, 0, '000',"
         " 86.26, 12, 10.35, '01', 86.26, 1.65, 1.42, '01', 86.26, 7.6, 6.56, 1.26, 25.4)");
    Exec("INSERT INTO ZELTA_PDV.CUPOM_ITEM (ID_CUPOM_ITEM, ID_CUPOM, SEQUENCIAL_INS,"
         " SEQUENCIAL_PRODUTO, CODIGO_NATUREZA_OPERACAO, QUANTIDADE, VALOR_UNITARIO, VALOR_BRUTO,"
         " VALOR_TOTAL, ORIGEM, ICMS_CST, PIS_CST, COFINS_CST, VALOR_ACRESCIMO_VENDA,"
         " VALOR_TOTAL_TRIBUTOS)"
         " VALUES (32, 12, 2, 2, 5405, 1, 24.99, 24.99, 24.99, 9, '060', '04', '04', 0.01, 7.1)");
    for (const char* forma : {"1, 'DINHEIRO', '01'", "2, 'CARTÃO DE CRÉDITO', '03'", "3, 'PIX', '17'"})
      Exec(std::string("INSERT INTO ZELTA_PDV.FORMA_PAGAMENTO (ID_FORMA_PAGAMENTO, DESCRICAO,"
                       " CODIGO_FORMA_PGTO_SEFAZ) VALUES (") + forma + ")");
    Exec("INSERT INTO ZELTA_PDV.ENTIDADE (ID_ENTIDADE, CPF_CNPJ) VALUES (8, '04.740.876/0001-25')");
    Exec("INSERT INTO ZELTA_PDV.CARTAO_OPERADORA VALUES (5, 'ALELO REFEICAO', 'CIELO', 8)");
    Exec("INSERT INTO ZELTA_PDV.CUPOM_RECEBIMENTO (ID_CUPOM_RECEBIMENTO, ID_CUPOM,"
         " ID_FORMA_PAGAMENTO, ORIGEM, VALOR) VALUES (41, 12, 1, 'M', 50)");
    Exec("INSERT INTO ZELTA_PDV.CUPOM_RECEBIMENTO (ID_CUPOM_RECEBIMENTO, ID_CUPOM,"
         " ID_FORMA_PAGAMENTO, ID_CARTAO_OPERADORA, ORIGEM, VALOR, PROTOCOLO_AUTORIZACAO,"
         " REDE_CARTAO) VALUES (42, 12, 2, 5, 'T', 60, '004512', 'CIELO')");
    Exec("INSERT INTO ZELTA_PDV.TEF_OPERACAO VALUES (1, 42, 'CRT')");
  }

  TF_eDoc* Caixa(const char* ambiente = "Produção") {
    TF_eDoc* j = NFCeTest::Caixa();
    j->lblAmbiente->SetCaption(ambiente);
    return j;
  }
  static std::string Gera(TF_eDoc& j, TTipoEnvioNFCe tipo = TTipoEnvioNFCe::teNFCE) {
    TNFCe n;
    n.id_NFCe = 12;
    n.TipoEnvio = tipo;
    j.gerarNFCe(n, j.RichProgresso);
    return n.NFCe.Text();
  }
  std::string Gera(TTipoEnvioNFCe tipo = TTipoEnvioNFCe::teNFCE) { return Gera(*Caixa(), tipo); }
  static bool Tem(const std::string& texto, const std::string& linha) {
    return ("\n" + texto + "\n").find("\n" + linha + "\n") != std::string::npos;
  }
  static bool TemCampo(const std::string& texto, const std::string& nome) {
    return ("\n" + texto).find("\n" + nome + "=") != std::string::npos;
  }
  // The note's date for company 1 and model 65 in both environments.
  void NotaEmVigor(const char* codigo, double versao, rtl::TDateTime data) {
    for (const char* ambiente : {"P", "H"})
      Exec("INSERT INTO ZELTA_PDV.NOTA_TECNICA_VIGENCIA VALUES (:C, :V, 1, '65', :A, :D)",
           {{"C", std::string(codigo)}, {"V", versao}, {"A", std::string(ambiente)}, {"D", data}});
  }
};

TEST_F(NFCeTextoTest, ACouponBecomesItsNFCeText) {
  const std::string texto = Gera();
  EXPECT_EQ(texto, Gabarito("nfce_cupom.tx2", texto));
  // Stored on the coupon as built.
  TF_eDoc* j = Caixa();
  TNFCe n;
  n.id_NFCe = 12;
  n.NFCe.Add("Formato=tx2");
  n.NFCe.Add("NumLote=7");
  j->gravarTX2NFCe(n);
  EXPECT_EQ(LogCupom("TXT2"), "Formato=tx2\nNumLote=7\n");
  // Each document its own lot sequence.
  const double a = j->GerarNFCeNumeroLote(TTipoEnvioNFCe::teNFCE);
  EXPECT_EQ(j->GerarNFCeNumeroLote(TTipoEnvioNFCe::teNFCE), a + 1);
  const double b = j->GerarNFCeNumeroLote(TTipoEnvioNFCe::TeNFE);
  EXPECT_EQ(j->GerarNFCeNumeroLote(TTipoEnvioNFCe::TeNFE), b + 1);
  EXPECT_EQ(j->GerarNFCeNumeroLote(TTipoEnvioNFCe::teNFCE), a + 2);
}

TEST_F(NFCeTextoTest, TheRecipientLinesFollowTheConsumer) {
  const char* const destinatario[] = {"CNPJ_E02", "CPF_E03",  "XNOME_E04", "XLGR_E06",
                                      "NRO_E07",  "XBAIRRO_E09", "CMUN_E10", "XMUN_E11",
                                      "UF_E12",   "CEP_E13",  "CPAIS_E14", "XPAIS_E15",
                                      "FONE_E16", "ISUF_E18"};
  // The zero consumer: no recipient at all.
  Exec("UPDATE ZELTA_PDV.CUPOM SET CPF = '00000000000' WHERE ID_CUPOM = 12");
  std::string t = Gera();
  for (const char* campo : destinatario) EXPECT_FALSE(TemCampo(t, campo)) << campo;
  EXPECT_TRUE(Tem(t, "INDIEDEST_E16A=9"));

  // Homologation with a named consumer: the recipient's and the first item's names say so.
  Exec("UPDATE ZELTA_PDV.CUPOM SET CPF = '12345678909' WHERE ID_CUPOM = 12");
  Exec("UPDATE ZELTA_PDV.PARAMETROS SET IDENTIFICACAO_AMBIENTE_NFCE = 2 WHERE CODIGO_EMPRESA = 1");
  t = Gera(*Caixa("Homologação"));
  EXPECT_TRUE(Tem(t, "XNOME_E04=NF-E EMITIDA EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL")) << t;
  EXPECT_TRUE(Tem(t, "XPROD_I04=NOTA FISCAL EMITIDA EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL"));
  EXPECT_TRUE(Tem(t, "XPROD_I04=LINGUICA TOSCANA"));
  EXPECT_TRUE(Tem(t, "TPAMB_B24=2"));
  EXPECT_TRUE(Tem(t, "CPF_E03=12345678909"));

  // A foreign client with a 14-character number: neither number.
  Exec("UPDATE ZELTA_PDV.CLIENTE SET UF = 'EX' WHERE ID_CLIENTE = 4");
  Exec("UPDATE ZELTA_PDV.CUPOM SET CPF = '87412356000110' WHERE ID_CUPOM = 12");
  t = Gera();
  EXPECT_FALSE(TemCampo(t, "CNPJ_E02"));
  EXPECT_FALSE(TemCampo(t, "CPF_E03"));
  Exec("UPDATE ZELTA_PDV.CLIENTE SET UF = 'RS' WHERE ID_CLIENTE = 4");
  EXPECT_TRUE(Tem(Gera(), "CNPJ_E02=87412356000110"));

  // A rural property of the coupon gives its own number, address and phone.
  Exec("INSERT INTO ZELTA_PDV.PROPRIEDADE_RURAL VALUES (6, 'FAZENDA BOA VISTA', '87.412.356/0002-00',"
       " 'ESTRADA GERAL', NULL, 'LINHA SAO JOSE', '95900-000', '51 3714 9999')");
  Exec("UPDATE ZELTA_PDV.CUPOM SET ID_PROPRIEDADE_RURAL = 6 WHERE ID_CUPOM = 12");
  t = Gera();
  for (const char* linha :
       {"CNPJ_E02=87412356000200", "XLGR_E06=ESTRADA GERAL", "NRO_E07=S/N",
        "XBAIRRO_E09=LINHA SAO JOSE", "CMUN_E10=4311403", "XMUN_E11=Lajeado", "CEP_E13=95900000",
        "FONE_E16=05137149999"})
    EXPECT_TRUE(Tem(t, linha)) << linha << "\n" << t;
  EXPECT_FALSE(TemCampo(t, "CPF_E03"));

  // A phone of 13 digits keeps digits 2 to 12 of its first 12.
  Exec("UPDATE ZELTA_PDV.EMPRESA SET FONE = '5551371422001' WHERE CODIGO_EMPRESA = 1");
  EXPECT_TRUE(Tem(Gera(), "FONE_C16=55137142200"));
}

TEST_F(NFCeTextoTest, LayoutThreeTenAndTheNFeOfACoupon) {
  Exec("UPDATE ZELTA_PDV.PARAMETROS SET VERSAO_XML = '3.10', VERSAO_XML_NFCE = '3.10'"
       " WHERE CODIGO_EMPRESA = 1");
  std::string t = Gera();
  EXPECT_TRUE(Tem(t, "INDPAG_B05=0")) << t;
  for (const char* campo : {"VFCP_W04H", "VFCPST_W06A", "VFCPSTRET_W06B", "VIPIDEVOL_W12A",
                            "VICMSDESON_W04A", "cEANTrib_I12", "vTroco_YA09"})
    EXPECT_FALSE(TemCampo(t, campo)) << campo;
  EXPECT_TRUE(Tem(t, "CEAN_I03="));
  // The change is not in the amounts; it follows "SALVAR".
  EXPECT_TRUE(Tem(t, "vPag_YA03=50.00"));
  EXPECT_TRUE(t.ends_with("\nSALVAR\nValorTroco=10.00\n")) << t;

  // The NF-e of that coupon: no payment parts, its own series, number and printing.
  Exec("UPDATE ZELTA_PDV.CUPOM SET SERIE_NFE = '1', NUMERO_DOCUMENTO = 8812, TIPO_NOTA = 'NFE'"
       " WHERE ID_CUPOM = 12");
  t = Gera(TTipoEnvioNFCe::TeNFE);
  EXPECT_FALSE(TemCampo(t, "tPag_YA02")) << t;
  for (const char* linha : {"ID_A03=NFE43251287412356000110650030000005011000000123",
                            "VERSAO_A02=3.10", "SERIE_B07=1", "NNF_B08=8812", "TPIMP_B21=1",
                            "INDIEDEST_E16A=9", "CENQ_O06=999", "Assunto= Você recebeu uma NF-e!"})
    EXPECT_TRUE(Tem(t, linha)) << linha;
  EXPECT_FALSE(TemCampo(t, "Impressora"));
}

TEST_F(NFCeTextoTest, TotalsAndItemsByTheirCST) {
  // Regime 1 without a CST 900 item: no ICMS base whatever the items carry.
  Exec("UPDATE ZELTA_PDV.EMPRESA SET REGIME_TRIBUTARIO = 1 WHERE CODIGO_EMPRESA = 1");
  std::string t = Gera();
  EXPECT_TRUE(Tem(t, "VBC_W03=0.00")) << t;
  EXPECT_TRUE(Tem(t, "VICMS_W04=10.35"));
  Exec("UPDATE ZELTA_PDV.CUPOM_ITEM SET ICMS_CST = '900', ICMS_MODALIDADE = 3"
       " WHERE ID_CUPOM_ITEM = 31");
  t = Gera();
  for (const char* linha : {"VBC_W03=86.26", "CSOSN_N12A=900", "MODBCST_N18=3",
                            "PCREDSN_N29=12", "VCREDICMSSN_N30=10.35"})
    EXPECT_TRUE(Tem(t, linha)) << linha << "\n" << t;
  EXPECT_FALSE(Tem(t, "CST_N12=00"));
}

TEST_F(NFCeTextoTest, PaymentsCardBrandsAndTheIntermediary) {
  // Brands by name, longer names first; the receipt's administrator when no operator.
  const struct {
    const char* nome;
    const char* codigo;
  } bandeiras[] = {{"ALELO REFEICAO", "10"}, {"ELO DEBITO", "06"}, {"HIPERCARD", "07"},
                   {"HIPER", "17"},          {"VISA ELECTRON", "01"}, {"AMERICAN EXPRESS", "03"},
                   {"SEM NOME", "99"}};
  for (const auto& b : bandeiras) {
    SCOPED_TRACE(b.nome);
    Exec("UPDATE ZELTA_PDV.CARTAO_OPERADORA SET DESCRICAO = :N", {{"N", std::string(b.nome)}});
    EXPECT_TRUE(Tem(Gera(), std::string("tBand_YA06=") + b.codigo));
  }
  Exec("UPDATE ZELTA_PDV.CUPOM_RECEBIMENTO SET ID_CARTAO_OPERADORA = NULL,"
       " NOME_ADM_CARTAO = 'MASTERCARD' WHERE ID_CUPOM_RECEBIMENTO = 42");
  EXPECT_TRUE(Tem(Gera(), "tBand_YA06=02"));

  // A card operation undone leaves the receipt out; a manual card is integrated "2".
  Exec("INSERT INTO ZELTA_PDV.TEF_OPERACAO VALUES (2, 42, 'CNC')");
  std::string t = Gera();
  EXPECT_FALSE(TemCampo(t, "tBand_YA06"));
  EXPECT_EQ(t.find("INCLUIRPARTE=YA"), t.rfind("INCLUIRPARTE=YA"));
  Exec("UPDATE ZELTA_PDV.CUPOM_RECEBIMENTO SET ORIGEM = NULL WHERE ID_CUPOM_RECEBIMENTO = 42");
  EXPECT_TRUE(Tem(Gera(), "tpIntegra_YA04a=2"));

  // The intermediary of the order category, once note 2020.006 is in force.
  Exec("INSERT INTO ZELTA_PDV.CATEGORIA_PEDIDO VALUES (3, 'VENDA APLICATIVO', 1,"
       " '10573521000191', 'FRIGOVALE-LOJA')");
  Exec("UPDATE ZELTA_PDV.CUPOM SET SEQUENCIAL_CATEGORIA_PEDIDO = 3 WHERE ID_CUPOM = 12");
  t = Gera();
  EXPECT_TRUE(Tem(t, "INDINTERMED_B25C=1")) << t;
  EXPECT_TRUE(t.find("INCLUIRPARTE=YB\nCNPJ_YB02=10573521000191\nidCadIntTran_YB03=FRIGOVALE-LOJA"
                     "\nSALVARPARTE=YB") != std::string::npos)
      << t;
  EXPECT_TRUE(Tem(t, "CNPJ_YA05=10573521000191"));
  // Before the note: neither the header's line nor the part.
  NotaEmVigor("2020.006", 1, rtl::EncodeDate(2999, 1, 1));
  NotaEmVigor("2020.006", 1.1, rtl::EncodeDate(2999, 1, 1));
  t = Gera();
  EXPECT_FALSE(TemCampo(t, "INDINTERMED_B25C")) << t;
  EXPECT_FALSE(TemCampo(t, "CNPJ_YB02"));
  EXPECT_FALSE(TemCampo(t, "CNPJ_YA05"));

  // Code 17 before the note's date stops the build with a red line.
  Exec("UPDATE ZELTA_PDV.CUPOM_RECEBIMENTO SET ID_FORMA_PAGAMENTO = 3 WHERE ID_CUPOM_RECEBIMENTO = 41");
  Exec("DELETE FROM ZELTA_PDV.CUPOM_RECEBIMENTO WHERE ID_CUPOM_RECEBIMENTO = 42");
  TF_eDoc* j = Caixa();
  j->RichProgresso->Clear();
  EXPECT_THROW(Gera(*j), rtl::EAbort);
  const std::string linha =
      "Atenção! Os Códigos de Meio de Pagamento (16, 17, 18 e 19) só estarão válidos a partir do "
      "dia 01/01/2999 00:00:00 para o ambiente de Produção.";
  ASSERT_EQ(j->RichProgresso->Lines()->Count(), 1);
  EXPECT_EQ(j->RichProgresso->Lines()->Get(0), linha);
  EXPECT_EQ(j->RichProgresso->LineAttributes(0).Color, clRed);
}

TEST_F(NFCeTextoTest, TheEnvironmentComesFromTheServerWhenNoneIsShownAndTheEmailAsStored) {
  manager.Responde("nfce/status",
                   "AMBIENTE=Homologação|MODOATUAL=Normal|NORMAL=1|SCAN=107 x|NORMAL=107 y|"
                   "[Estatística]");
  Exec("UPDATE ZELTA_PDV.CUPOM SET EMAIL = '  joao@exemplo.com.br ' WHERE ID_CUPOM = 12");
  // The note in force in production only: asked in homologation, the intermediary line goes.
  Exec("INSERT INTO ZELTA_PDV.CATEGORIA_PEDIDO VALUES (3, 'VENDA APLICATIVO', 1, NULL, NULL)");
  Exec("UPDATE ZELTA_PDV.CUPOM SET SEQUENCIAL_CATEGORIA_PEDIDO = 3 WHERE ID_CUPOM = 12");
  Exec("INSERT INTO ZELTA_PDV.NOTA_TECNICA_VIGENCIA VALUES ('2020.006', 1.1, 1, '65', 'H', :D)",
       {{"D", rtl::EncodeDate(2999, 1, 1)}});
  const std::string t = Gera(*Caixa(""));
  EXPECT_FALSE(manager.Pedidos("nfce/status").empty());
  EXPECT_FALSE(TemCampo(t, "INDINTERMED_B25C")) << t;
  EXPECT_TRUE(Tem(t, "EmailDestinatario=  joao@exemplo.com.br ")) << t;
  Exec("UPDATE ZELTA_PDV.CUPOM SET EMAIL = '   ' WHERE ID_CUPOM = 12");
  EXPECT_FALSE(TemCampo(Gera(), "EmailDestinatario"));
}

// The coupon sent through the fake server, as the terminal drives it.
class NFCeEnvioTest : public NFCeTextoTest {
 protected:
  NFCeEnvioTest() { manager.SimulaNFCe(); }
  static TFormaEmissao Forma(int codigo, const char* motivo = "") {
    TFormaEmissao f;
    f.codigo = static_cast<std::int16_t>(codigo);
    f.descricao = codigo == 1 ? "Normal" : "Contingência Offline";
    f.MotivoContingencia = motivo;
    return f;
  }
  std::string Situacao() { return LogCupom("SITUACAO"); }
  // The server answers the coupon's consultation with this reason and situation word.
  void ConsultaResponde(const std::string& motivo, const std::string& situacao,
                        const std::string& cstat = "999", const std::string& protocolo = "") {
    manager.Responde("nfce/consulta", manager.Linha({protocolo, kChave, cstat, motivo, situacao,
                                                     "N", "", "", "", "501", "3", "", ""}));
  }
  static constexpr const char* kChave = "43251287412356000110650030000005011000000123";
};

TEST_F(NFCeEnvioTest, AnAuthorisedSendLandsOnTheCouponAndTheTape) {
  TF_eDoc* j = Caixa();
  TRichEdit* fita = j->RichProgresso;
  fita->Clear();
  EXPECT_TRUE(j->EnviarNFCe(12, fita, Forma(1), TTipoEnvioNFCe::teNFCE)) << Fita(*j);
  EXPECT_EQ(Situacao(), "A");
  EXPECT_EQ(LogCupom("CHAVE_ACESSO"), kChave);
  EXPECT_FALSE(LogCupom("NUMERO_PROTOCOLO").empty());
  EXPECT_FALSE(LogCupom("DATA_AUTORIZACAO").empty());
  ASSERT_EQ(manager.LotesNFCe().size(), 1u);
  const auto lote = manager.LotesNFCe()[0];
  EXPECT_EQ(lote.Chaves, std::vector<std::string>{kChave});
  EXPECT_FALSE(lote.IgnorarModo);
  EXPECT_TRUE(lote.Texto.starts_with("Formato=tx2\r\nNumLote=" + lote.Numero + "\r\nINCLUIR\r\n"));
  // The text sent is the one kept on the coupon; the consultation's XML without its wrapper.
  EXPECT_EQ(LogCupom("TXT2"), lote.Texto + "\n");
  EXPECT_NE(LogCupom("XML_SEFAZ").find(kChave), std::string::npos);
  EXPECT_NE(LogCupom("RETORNO_SEFAZ").find("AUTORIZADA"), std::string::npos);
  const std::string t = Fita(*j);
  for (const char* linha : {"   Início do Envio da NFCe a SEFAZ", "      Enviando arquivo...",
                            "      Processando retorno da SEFAZ...",
                            "      Autorizado o uso da NFCe", "   Término do Envio da NFCe a SEFAZ"})
    EXPECT_NE(t.find(linha), std::string::npos) << linha << "\n" << t;
  // Every request with the company's cookie, the password nowhere else.
  for (const auto& p : manager.Pedidos()) EXPECT_EQ(p.Cookie, CookieDemo()) << p.Caminho;
  for (const std::string& texto : {t, logRede, LogCupom("LOG_OPERACAO_VENDA"), LogCupom("TXT2")})
    EXPECT_EQ(texto.find(testsupport::kDemoEdocPassword), std::string::npos);
}

TEST_F(NFCeEnvioTest, WhatMayNotBeSentIsRefusedBeforeTheServer) {
  TF_eDoc* j = Caixa();
  Exec("UPDATE ZELTA_PDV.CUPOM SET SITUACAO = 'P' WHERE ID_CUPOM = 12");
  dialogos.Expect(DialogKind::MessageDlg, mrOk,
                  "Atenção! Somente é permitido enviar NFCe em Digitação!\rUtilize o botão "
                  "resolver caso tenha NFCe em Processamento.");
  EXPECT_THROW(j->EnviarNFCe(12, j->RichProgresso, Forma(1), TTipoEnvioNFCe::teNFCE), rtl::EAbort);
  // In contingency without a reason: both warnings for a coupon in P, this one alone in D.
  dialogos.Expect(DialogKind::MessageDlg, mrOk, "Somente é permitido enviar NFCe em Digitação");
  dialogos.Expect(DialogKind::MessageDlg, mrOk,
                  "Atenção! Informe o motivo da Contingência para prosseguir! ");
  EXPECT_THROW(j->EnviarNFCe(12, j->RichProgresso, Forma(9, "  "), TTipoEnvioNFCe::teNFCE),
               rtl::EAbort);
  Exec("UPDATE ZELTA_PDV.CUPOM SET SITUACAO = 'D' WHERE ID_CUPOM = 12");
  dialogos.Expect(DialogKind::MessageDlg, mrOk, "Informe o motivo da Contingência");
  EXPECT_THROW(j->EnviarNFCe(12, j->RichProgresso, Forma(9), TTipoEnvioNFCe::teNFCE), rtl::EAbort);
  EXPECT_EQ(dialogos.Pending(), 0);
  EXPECT_TRUE(manager.Pedidos("nfce/envia").empty());
  EXPECT_EQ(Situacao(), "D");
}

TEST_F(NFCeEnvioTest, AContingencyKeySentInNormalEmissionIgnoresTheServersMode) {
  Exec(
      "UPDATE ZELTA_PDV.CUPOM SET CHAVE_ACESSO = '43251287412356000110650030000005019000000129'"
      " WHERE ID_CUPOM = 12");
  TF_eDoc* j = Caixa();
  j->EnviarNFCe(12, j->RichProgresso, Forma(1), TTipoEnvioNFCe::teNFCE);
  Exec("UPDATE ZELTA_PDV.CUPOM SET SITUACAO = 'D' WHERE ID_CUPOM = 12");
  EXPECT_TRUE(j->EnviarNFCe(12, j->RichProgresso, Forma(9, "Sem internet na loja"),
                            TTipoEnvioNFCe::teNFCE));
  const auto lotes = manager.LotesNFCe();
  ASSERT_EQ(lotes.size(), 2u);
  EXPECT_TRUE(lotes[0].IgnorarModo);
  EXPECT_TRUE(lotes[0].Texto.ends_with("SALVAR\r\nignorarmodo=true\r\n"));
  EXPECT_FALSE(lotes[1].IgnorarModo);
  EXPECT_TRUE(lotes[1].Texto.find("TPEMIS_B22=9") != std::string::npos);
  EXPECT_EQ(std::stod(lotes[1].Numero), std::stod(lotes[0].Numero) + 1);
}

TEST_F(NFCeEnvioTest, TheConsultationLineDecidesTheCouponsSituation) {
  const struct {
    const char* motivo;
    const char* situacao;
    const char* fica;
    bool resultado;
  } casos[] = {
      {"Rejeicao: Duplicidade de NF-e", "REJEITADA", "P", false},
      {"rejeição: duplicidade de nf-e", "", "P", false},
      {"Uso Denegado: Irregularidade fiscal do destinatario", "DENEGADA", "G", true},
      {"Autorizado o uso da NFC-e", "autorizada", "A", true},
      {"Rejeicao: CNPJ do emitente invalido", "REJEITADA", "D", false},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.motivo);
    Exec("UPDATE ZELTA_PDV.CUPOM SET SITUACAO = 'D', NUMERO_PROTOCOLO = NULL WHERE ID_CUPOM = 12");
    ConsultaResponde(c.motivo, c.situacao, "301", "143250000054321");
    TF_eDoc* j = Caixa();
    EXPECT_EQ(j->EnviarNFCe(12, j->RichProgresso, Forma(1), TTipoEnvioNFCe::teNFCE), c.resultado);
    EXPECT_EQ(Situacao(), c.fica);
    // Denied: authorised first with the protocol, then G.
    if (std::string(c.fica) == "G") {
      EXPECT_EQ(LogCupom("NUMERO_PROTOCOLO"), "143250000054321");
      EXPECT_NE(Fita(*j).find("Uso Denegado"), std::string::npos);
    }
  }
  // A rejection is discarded at the server before the coupon goes back to typing.
  EXPECT_FALSE(manager.Pedidos("nfce/descarta").empty());
}

TEST_F(NFCeEnvioTest, AServerOutOfReachLeavesTheCouponAsItWas) {
  TF_eDoc* j = Caixa();
  manager.RespondeBruto("nfce/envia", testsupport::TScriptedReply{200, {}, "OK|x", 0, 0});
  j->RichProgresso->Clear();
  // In contingency the send reports success when the failure is no server exception.
  EXPECT_TRUE(j->EnviarNFCe(12, j->RichProgresso, Forma(9, "Sem internet na loja"),
                            TTipoEnvioNFCe::teNFCE));
  EXPECT_EQ(Situacao(), "D");
  const int vermelha = j->RichProgresso->Lines()->Count() - 4;
  ASSERT_GE(vermelha, 0);
  EXPECT_EQ(j->RichProgresso->LineAttributes(vermelha).Color, clRed) << Fita(*j);
  // No server at all: the first request already fails.
  Exec("UPDATE ZELTA_PDV.PARAMETROS SET EDOC_PORTA = '1' WHERE CODIGO_EMPRESA = 1");
  j->setarParametrosEDocNFCe(1, TTipoConexao::tcDBE, 7, TOrigemEnvio_Log::oePDV);
  j->RichProgresso->Clear();
  EXPECT_FALSE(j->EnviarNFCe(12, j->RichProgresso, Forma(1), TTipoEnvioNFCe::teNFCE));
  EXPECT_EQ(Situacao(), "D");
  EXPECT_NE(Fita(*j).find("Término do Envio"), std::string::npos);
  EXPECT_EQ(LogCupom("LOG_OPERACAO_VENDA"), Fita(*j).substr(0, Fita(*j).rfind('\n')));
}

TEST_F(NFCeEnvioTest, ResolveDiscardAndConsult) {
  TF_eDoc* j = Caixa();
  Exec("UPDATE ZELTA_PDV.CUPOM SET SITUACAO = 'P' WHERE ID_CUPOM = 12");
  // Still processing at the server, then authorised once resolved.
  manager.RespondeEmSequencia(
      "nfce/consulta", {manager.LinhaNFe(kChave, "105", "Lote em processamento", "ENVIADA"),
                        manager.LinhaNFe(kChave, "100", "Autorizado o uso da NFC-e", "AUTORIZADA")});
  j->ResolverNFCe(12, kChave, j->RichProgresso, TTipoEnvioNFCe::teNFCE);
  EXPECT_EQ(Situacao(), "A");
  ASSERT_EQ(manager.Pedidos("nfce/resolve").size(), 1u);
  EXPECT_EQ(manager.Pedidos("nfce/resolve")[0].Campo("chaveNota"), kChave);

  // A failed resolve in the server's contingency mode goes back to typing, not discarded.
  Exec("UPDATE ZELTA_PDV.CUPOM SET SITUACAO = 'P' WHERE ID_CUPOM = 12");
  ConsultaResponde("Lote em processamento", "ENVIADA");
  manager.Responde("nfce/resolve",
                   manager.Excecao("EspdManException", "O ManagerEdoc está em modo de contingência"));
  j->ResolverNFCe(12, kChave, j->RichProgresso, TTipoEnvioNFCe::teNFCE);
  EXPECT_EQ(Situacao(), "D");
  EXPECT_TRUE(manager.Pedidos("nfce/descarta").empty());
  EXPECT_FALSE(j->exceptionStandBy);
  // Another failure is discarded at the server too; stand-by is remembered.
  Exec("UPDATE ZELTA_PDV.CUPOM SET SITUACAO = 'P' WHERE ID_CUPOM = 12");
  manager.Responde("nfce/resolve", manager.Excecao("EspdManNFCeStandByException", "Em espera"));
  j->ResolverNFCe(12, kChave, j->RichProgresso, TTipoEnvioNFCe::teNFCE);
  EXPECT_TRUE(j->exceptionStandBy);
  EXPECT_TRUE(manager.Pedidos("nfce/descarta").empty());
  manager.Responde("nfce/resolve", manager.Excecao("EspdManException", "Falha"));
  Exec("UPDATE ZELTA_PDV.CUPOM SET SITUACAO = 'P' WHERE ID_CUPOM = 12");
  j->ResolverNFCe(12, kChave, j->RichProgresso, TTipoEnvioNFCe::teNFCE);
  EXPECT_EQ(manager.Pedidos("nfce/descarta").size(), 1u);
  EXPECT_EQ(Situacao(), "D");

  // A coupon the server no longer processes is not resolved.
  ConsultaResponde("Autorizado o uso da NFC-e", "AUTORIZADA", "100");
  j->RichProgresso->Clear();
  j->ResolverNFCe(12, kChave, j->RichProgresso, TTipoEnvioNFCe::teNFCE);
  EXPECT_NE(Fita(*j).find("Somente os Cupons com a situação em: Processamento"), std::string::npos);
  EXPECT_EQ(manager.Pedidos("nfce/resolve").size(), 4u);

  const TRetornoManager r = j->ConsultarNFCe(12, kChave, j->RichProgresso, TTipoEnvioNFCe::teNFCE);
  EXPECT_EQ(r.situacao, "A");
  EXPECT_EQ(r.descricaoRetorno, "Autorizado o uso da NFCe");
  EXPECT_NE(Fita(*j).find("Término da Consulta."), std::string::npos);
}

TEST(NFCeXmlTest, TheCDATAWrapperIsRemovedDownToTheDocumentsOwnBracket) {
  const struct {
    const char* xml;
    const char* fica;
  } casos[] = {
      {"<![CDATA[<nfeProc versao=\"4.00\"></nfeProc>\r\n]]>", "<nfeProc versao=\"4.00\"></nfeProc>"},
      {"<![cdata[<nfeProc/>]]>", "<nfeProc/>"},
      {"<nfeProc versao=\"4.00\"></nfeProc>", "<nfeProc versao=\"4.00\"></nfeProc>"},
      {"", ""},
  };
  for (const auto& c : casos) EXPECT_EQ(TF_eDoc::removerCDATA(c.xml), c.fica) << c.xml;
}

// An authorised coupon at the server: cancel, void, XML, e-mail and print.
class NFCeAutorizadoTest : public NFCeEnvioTest {
 protected:
  NFCeAutorizadoTest() {
    Exec("UPDATE ZELTA_PDV.CUPOM SET SITUACAO = 'A', SEQUENCIAL_PDV = 7, CRIACAO_DATA = :D,"
         " NUMERO_PROTOCOLO = '143250000012345' WHERE ID_CUPOM = 12",
         {{"D", rtl::EncodeDateTime(2025, 12, 18, 14, 0, 0, 0)}});
  }
  void Cancela(TF_eDoc& j, const std::string& justificativa = "Cliente desistiu & levou outro") {
    j.CancelarNFCe(12, kChave, justificativa, j.RichProgresso, "MSILVA", TTipoEnvioNFCe::teNFCE);
  }
};

TEST_F(NFCeAutorizadoTest, ACancellationCommitsOnlyWhatTheServerConfirms) {
  TF_eDoc* j = Caixa();
  // Not authorised: refused, untouched.
  Exec("UPDATE ZELTA_PDV.CUPOM SET SITUACAO = 'P' WHERE ID_CUPOM = 12");
  dialogos.Expect(DialogKind::MessageDlg, mrOk,
                  "Atenção! Somente é permitido cancelar uma nota fiscal de consumidor "
                  "eletrônica na situação \"Autorizada\"!");
  Cancela(*j);
  EXPECT_EQ(Situacao(), "P");
  EXPECT_TRUE(manager.Pedidos("nfce/cancela").empty());

  // Rejected by the authority: rolled back, the rejection in red.
  Exec("UPDATE ZELTA_PDV.CUPOM SET SITUACAO = 'A' WHERE ID_CUPOM = 12");
  manager.Responde("nfce/cancela", manager.Linha({"", "573", "Rejeicao: Duplicidade de evento"}));
  ConsultaResponde("Autorizado o uso da NFC-e", "AUTORIZADA", "100", "143250000012345");
  j->RichProgresso->Clear();
  Cancela(*j);
  EXPECT_EQ(Situacao(), "A");
  EXPECT_EQ(LogCupom("CANCELAMENTO_MOTIVO"), "");
  EXPECT_FALSE(pdv_->InTransaction());
  const int n = j->RichProgresso->Lines()->Count();
  ASSERT_GE(n, 2);
  EXPECT_EQ(j->RichProgresso->Lines()->Get(n - 2), "      Rejeicao: Duplicidade de evento");
  EXPECT_EQ(j->RichProgresso->LineAttributes(n - 2).Color, clRed);
  // Each value encoded, the names in their order.
  ASSERT_EQ(manager.Pedidos("nfce/cancela").size(), 1u);
  EXPECT_EQ(manager.Pedidos("nfce/cancela")[0].Corpo,
            std::string("ChaveNota=") + kChave +
                "&Justificativa=Cliente+desistiu+%26+levou+outro&CNPJ=87412356000110"
                "&Grupo=VALETAQUARI");

  // Confirmed: cancelled with its protocol, committed on the point-of-sale connection.
  manager.Responde("nfce/cancela",
                   manager.Linha({"135250000098765", "135", "Evento registrado e vinculado"}));
  manager.Responde("nfce/consulta", manager.LinhaNFeCancelada(kChave));
  Cancela(*j, "Cliente desistiu");
  EXPECT_EQ(Situacao(), "C");
  // The protocol the consultation gives for the cancellation.
  EXPECT_EQ(LogCupom("CANCELAMENTO_PROTOCOLO"), "135240000098765");
  EXPECT_EQ(LogCupom("CANCELAMENTO_MOTIVO"), "Cliente desistiu");
  EXPECT_EQ(LogCupom("CANCELAMENTO_USER"), "MSILVA");
  EXPECT_EQ(LogCupom("SITUACAO_WS_OFFLINE"), "P");
  EXPECT_FALSE(pdv_->InTransaction());
  EXPECT_NE(Fita(*j).find("   Evento Registrado e Vinculado a NFCe!"), std::string::npos);
}

TEST_F(NFCeAutorizadoTest, ACashClosingAfterTheCouponForbidsTheCancellation) {
  TF_eDoc* j = Caixa();
  Exec("INSERT INTO ZELTA_PDV.FECHAMENTO VALUES (1, 7, :D)",
       {{"D", rtl::EncodeDateTime(2025, 12, 18, 22, 0, 0, 0)}});
  dialogos.Expect(DialogKind::MessageDlg, mrOk,
                  "Ocorreu um erro durante o cancelamento do Cupom! Fechamento de caixa já "
                  "realizado.");
  EXPECT_THROW(Cancela(*j), rtl::EAbort);
  EXPECT_EQ(Situacao(), "A");
  EXPECT_TRUE(manager.Pedidos("nfce/cancela").empty());
  EXPECT_FALSE(pdv_->InTransaction());
}

TEST_F(NFCeAutorizadoTest, VoidingXmlEmailAndPrinting) {
  TF_eDoc* j = Caixa();
  host_.FixClock(rtl::EncodeDateTime(2025, 12, 19, 9, 0, 0, 0));
  manager.Responde("nfce/inutiliza", manager.Linha({"143250000077777", "102", "Inutilizacao de"
                                                    " numero homologado"}));
  TRetornoManager r = j->InutilizarNFCe("1", "10", "12", "Falha do sistema", false,
                                        TTipoEnvioNFCe::teNFCE);
  EXPECT_EQ(r.protocolo, "143250000077777");
  EXPECT_EQ(r.codigoRetorno, "102");
  ASSERT_EQ(manager.Pedidos("nfce/inutiliza").size(), 1u);
  const auto inutiliza = manager.Pedidos("nfce/inutiliza")[0];
  EXPECT_EQ(inutiliza.Corpo,
            "Ano=25&Serie=1&NFIni=10&NFFin=12&CNPJ=87412356000110&Justificativa=Falha+do+sistema");
  // Shown as a refusal only when asked.
  EXPECT_THROW(j->InutilizarNFCe("1", "10", "12", "Falha do sistema", true, TTipoEnvioNFCe::teNFCE),
               rtl::Exception);

  // The XML under its CDATA marker is saved from its own "<".
  manager.Responde("nfce/consulta", "<![CDATA[<nfeProc versao=\"4.00\"><NFe/></nfeProc>\r\n]]>");
  dialogos.Expect(DialogKind::MessageDlg, mrNo, "Deseja visualizar o arquivo XML referente ao cupom nº 12?");
  j->RecuperarXMLNFCe(kChave, j->RichProgresso, 12, TTipoEnvioNFCe::teNFCE);
  const std::string arquivo = j->arquivoTemporarioCupom(kChave, ".xml");
  std::ifstream f(arquivo, std::ios::binary);
  std::stringstream xml;
  xml << f.rdbuf();
  EXPECT_EQ(xml.str(), "<nfeProc versao=\"4.00\"><NFe/></nfeProc>");
  f.close();
  std::filesystem::remove(arquivo);
  EXPECT_NE(net::UrlDecode(manager.Pedidos("nfce/consulta").back().Consulta)
                .find(std::string("Filtro=chave=") + kChave + " and situacao=AUTORIZADA"),
            std::string::npos);

  // The e-mail through the server, logged with its addresses.
  manager.Responde("nfce/email", manager.Linha({"OK", "E-mail enviado"}));
  j->EnviarEmailNFCe(12, "joao@exemplo.com.br", kChave, j->RichProgresso, TTipoEnvioNFCe::teNFCE);
  ASSERT_EQ(manager.Pedidos("nfce/email").size(), 1u);
  EXPECT_NE(Fita(*j).find("   E-mail enviado para: joao@exemplo.com.br"), std::string::npos);

  // Reprint at the server's printer: the terminal's printer only when it has one.
  manager.Responde("nfce/imprime", manager.Linha({"OK", "Impresso"}));
  j->ImprimirNFCe(kChave, j->RichProgresso);
  Exec("UPDATE ZELTA_PDV.PDV SET NFCE_IMPRESSORA = NULL WHERE SEQUENCIAL_PDV = 7");
  j->setarParametrosEDocNFCe(1, TTipoConexao::tcDBE, 7, TOrigemEnvio_Log::oePDV);
  j->ImprimirNFCe(kChave, j->RichProgresso);
  const auto impressoes = manager.Pedidos("nfce/imprime");
  ASSERT_EQ(impressoes.size(), 2u);
  EXPECT_NE(impressoes[0].Consulta.find("&Impressora=CAIXA+07&quantidade=1"), std::string::npos)
      << impressoes[0].Consulta;
  EXPECT_EQ(impressoes[1].Consulta.find("&Impressora="), std::string::npos)
      << impressoes[1].Consulta;
  EXPECT_NE(impressoes[1].Consulta.find("TextoLivre=SEGUNDA%20VIA"), std::string::npos);
}

TEST_F(NFCeAutorizadoTest, APrintedHereFormDownloadsThePdfAndThePreviewTakesTheNFePath) {
  std::vector<std::vector<std::string>> lancados;
  const TLancaPrograma anterior = SetLancaPrograma([&](const std::vector<std::string>& argv) {
    lancados.push_back(argv);
    return true;
  });
  manager.SimulaImpressao();
  Exec("UPDATE ZELTA_PDV.PDV SET FORMA_IMPRESSAO = 'L' WHERE SEQUENCIAL_PDV = 7");
  TF_eDoc* j = Caixa();
  j->ImprimirNFCe(kChave, j->RichProgresso);
  j->PreviewNFCe(kChave, j->RichProgresso);
  SetLancaPrograma(anterior);
  const auto nfce = manager.Pedidos("nfce/imprime");
  ASSERT_EQ(nfce.size(), 1u);
  EXPECT_EQ(nfce[0].Consulta,
            std::string("chavenota=") + kChave + "&url=1&TextoLivre=SEGUNDA%20VIA");
  const auto nfe = manager.Pedidos("nfe/imprime");
  ASSERT_EQ(nfe.size(), 1u);
  EXPECT_EQ(nfe[0].Consulta, std::string("chavenota=") + kChave + "&url=1&ModoImpressao=PDF");
  // Printed here, then opened: both the key's PDF of the window's folder.
  ASSERT_EQ(lancados.size(), 2u);
  const std::string pdf = j->arquivoTemporarioCupom(kChave, ".pdf");
  for (const auto& argv : lancados) EXPECT_EQ(argv.back(), pdf);
  std::filesystem::remove(pdf);
}

TEST_F(NFCeEnvioTest, ACouponAnotherTerminalTookIsNotSentTwice) {
  TF_eDoc* j = Caixa();
  // Between this terminal's check and its send, another terminal's connection takes it.
  std::unique_ptr<data::TDatabase> outro = db().OpenSecondConnection();
  hostdb::Exec(*outro, "UPDATE ZELTA_PDV.CUPOM SET SITUACAO = 'P' WHERE ID_CUPOM = 12");
  TRetornoManager r;
  j->RichProgresso->Clear();
  j->transmitirNFCe(j->RichProgresso, Forma(1), r, TTipoEnvioNFCe::teNFCE, 12);
  EXPECT_EQ(r.descricaoRetorno,
            "Atenção! O cupom não está mais em Digitação: outra estação já o enviou ou alterou.");
  EXPECT_TRUE(manager.Pedidos("nfce/envia").empty());
  EXPECT_EQ(Situacao(), "P");
  EXPECT_NE(Fita(*j).find("outra estação já o enviou"), std::string::npos);
}

}  // namespace

namespace {

TEST_F(NFCeEnvioTest, TheNFeOfACouponGoesToTheNFeServiceAndLandsOnTheCoupon) {
  manager.SimulaNFe();
  manager.SimulaImpressao();
  TF_eDoc* j = Caixa();
  EXPECT_TRUE(j->EnviarNFCe(12, j->RichProgresso, Forma(1), TTipoEnvioNFCe::TeNFE)) << Fita(*j);
  EXPECT_EQ(Situacao(), "A");
  ASSERT_EQ(manager.Lotes().size(), 1u);
  const auto lote = manager.Lotes()[0];
  EXPECT_TRUE(lote.Texto.starts_with("Formato=tx2\r\nNumLote=" + lote.Numero + "\r\nINCLUIR\r\n"));
  EXPECT_EQ(LogCupom("TXT2"), lote.Texto + "\n");
  EXPECT_TRUE(manager.Pedidos("nfce/envia").empty());
  const std::string t = Fita(*j);
  for (const char* linha : {"Início do Envio da NFe a SEFAZ", "Autorizado o uso da NFe",
                            "Término do Envio da NFe a SEFAZ"})
    EXPECT_NE(t.find(linha), std::string::npos) << linha << "\n" << t;
  EXPECT_FALSE(manager.Pedidos("nfe/imprime").empty());
}

}  // namespace
