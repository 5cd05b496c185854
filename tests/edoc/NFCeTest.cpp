// The consumer-invoice family of the manager window as a point-of-sale caller drives it: the
// server connection from either parameter source, the status text and its parser, the
// contingency reasons and the operation log on the tape and in the coupon's columns, all coupon
// SQL on the point-of-sale connection.
#include <gtest/gtest.h>

#include "platform/rtl/Scrambler.h"
#include "tests/edoc/EdocFixture.h"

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

}  // namespace
