// The document kit's CT-e component: the in-process CT-e text of fixture CT-e converted to the
// published layout (golden files; ZELTA_UPDATE_GOLDEN rewrites them), signed with a throw-away
// certificate, checked for its structure and sent to the fake tax authority.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "edoc/manager/TX2CTe.h"
#include "frame/DataModuleLibrary.h"
#include "hostdb/Demo.h"
#include "hostdb/StandIns.h"
#include "platform/edockit/Assinatura.h"
#include "platform/edockit/LeiauteCTe.h"
#include "platform/edockit/SpdCTe.h"
#include "platform/rtl/Exceptions.h"
#include "tests/edoc/Gabarito.h"
#include "tests/support/CertificadoTeste.h"
#include "host/servidores/FakeSefaz.h"
#include "tests/support/HostDatabase.h"

namespace fs = std::filesystem;

namespace {

std::string LeTudo(const std::string& arquivo) {
  std::ifstream in(arquivo, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

size_t Ocorrencias(const std::string& texto, const std::string& parte) {
  size_t n = 0;
  for (size_t p = texto.find(parte); p != std::string::npos; p = texto.find(parte, p + 1)) ++n;
  return n;
}

class KitCTe : public testsupport::DemoDatabaseTest {
 protected:
  KitCTe() : sefaz(certificado.ArquivoAutoridade()) {
    SetDatabase1(&db());
    std::string modelo = (fs::temp_directory_path() / "zelta-kitcte.XXXXXX").string();
    pasta = mkdtemp(modelo.data());
    std::ofstream(pasta + "/cteConfig.ini")
        << sefaz.Configuracao("DiretorioXmlDestinatario=" + pasta + "/xml\n");
    cte.LoadConfig(pasta + "/cteConfig.ini");
    cte.UF = "RS";
    cte.CNPJ = "87412356000110";
    cte.CaminhoCertificado = certificado.ArquivoPfx();
    cte.SenhaCertificado = certificado.Senha();
    sefaz.SimulaCTe();
  }
  ~KitCTe() override {
    SetDatabase1(nullptr);
    std::error_code ec;
    fs::remove_all(pasta, ec);
  }
  void Parametros(const std::string& sets) {
    hostdb::Exec(db(), "UPDATE ZELTA_NFE.PARAMETROS SET " + sets + " WHERE CODIGO_EMPRESA = 1");
  }
  // The in-process text of a CT-e, as the window hands it to the kit.
  std::string Texto(std::int64_t id) {
    TCTe c;
    c.id_cte = static_cast<std::int32_t>(id);
    gerador.gerarCTe(c);
    return "Formato=tx2\r\n" + c.CTe.Text();
  }
  std::int64_t CteDeCincoVeiculos() {
    hostdb::TCTeDemo c;
    c.Veiculos = 5;
    c.Motoristas = 2;
    const std::int64_t id = hostdb::CriaCTeDemo(db(), c);
    // A nature of operation typed on two lines.
    hostdb::Exec(db(),
                 "UPDATE ZELTA_FIS.CTE SET NATUREZA_OPERACAO = :N WHERE ID_CTE = :C",
                 {{"N", "PRESTACAO DE SERVICO\r\n  DE TRANSPORTE"}, {"C", id}});
    return id;
  }

  testsupport::TCertificadoTeste certificado;
  testsupport::FakeSefaz sefaz;
  edockit::TspdCTe cte;
  TGeradorTX2CTe gerador{db()};
  std::string pasta;
};

TEST_F(KitCTe, EachVersionConvertsToItsGoldenXml) {
  const std::int64_t id = CteDeCincoVeiculos();
  const struct {
    const char* versao;
    const char* texto;
    const char* xml;
  } casos[] = {{"3.00", "cte_kit_300.tx2", "cte_kit_300.xml"},
               {"4.00", "cte_kit_400.tx2", "cte_kit_400.xml"}};
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.versao);
    Parametros(std::string("VERSAO_CTE_MODAL = '") + caso.versao + "'");
    const std::string texto = Texto(id);
    EXPECT_EQ(texto, Gabarito(caso.texto, texto));
    // At most four vehicles; from 3.00 on vehicles and drivers are observations.
    EXPECT_EQ(Ocorrencias(texto, "incluirObsCont"), 6u);
    EXPECT_EQ(Ocorrencias(texto, "xCampo_89=PLACA"), 4u);
    EXPECT_EQ(Ocorrencias(texto, "incluirveic"), 0u);
    EXPECT_NE(texto.find("natOp_8=PRESTACAO DE SERVICO DE TRANSPORTE"), std::string::npos);
    EXPECT_EQ(texto.find("\n  DE TRANSPORTE"), std::string::npos);
    // The kit's text carries no e-mail line and, with the switch off, no hash.
    EXPECT_EQ(texto.find("emaildestinatario"), std::string::npos);
    EXPECT_EQ(texto.find("hashCSRT"), std::string::npos);
    const std::string xml = cte.GerarXMLporTX2(texto);
    EXPECT_EQ(xml, Gabarito(caso.xml, xml));
    EXPECT_EQ(Ocorrencias(xml, "<ObsCont xCampo=\"PLACA\">"), 4u);
    EXPECT_EQ(Ocorrencias(xml, "<ObsCont xCampo=\"MOTORISTA\">"), 2u);
    EXPECT_EQ(xml.find("hashCSRT"), std::string::npos);
    EXPECT_NE(xml.find(std::string("<infCte Id=\"CTe") + hostdb::ChaveCTeDemo(1) +
                       "\" versao=\"" + caso.versao + "\">"),
              std::string::npos);
  }
  // The older layout keeps its vehicle blocks, still at most four.
  Parametros("VERSAO_CTE_MODAL = '2.00'");
  const std::string antigo = Texto(id);
  EXPECT_EQ(Ocorrencias(antigo, "incluirveic"), 4u);
  EXPECT_EQ(Ocorrencias(cte.GerarXMLporTX2(antigo), "<veic>"), 4u);
  // A paper invoice picked up away from the sender's: its pick-up place, in schema order.
  hostdb::Exec(db(),
               "INSERT INTO ZELTA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, CPF_CNPJ,"
               " ENDERECO, NUMERO, BAIRRO, CIDADE, UF, CODIGO_MUNICIPIO) VALUES (97002, 97002,"
               " 'Deposito Vale Ltda', '11222333000181', 'Rua A', '10', 'Centro', 'Caxias do Sul',"
               " 'RS', 4305108)");
  hostdb::Exec(db(),
               "INSERT INTO ZELTA_FIS.CTE_DOCUMENTO (ID_CTE_DOCUMENTO, ID_CTE, MODELO, SERIE,"
               " NUMERO, DATA_EMISSAO, VALOR_PRODUTOS, VALOR_NOTA, CFOP, ID_ENTIDADE_RETIRADA)"
               " VALUES (:C * 10 + 7, :C, '01', '1', '778', SYSDATE, 900, 900, 5101, 97002)",
               {{"C", id}});
  const std::string retirada = cte.GerarXMLporTX2(Texto(id));
  EXPECT_NE(retirada.find("<nCFOP>5101</nCFOP><locRet><CNPJ>11222333000181</CNPJ><xNome>Deposito "
                          "Vale Ltda</xNome><xLgr>Rua A</xLgr><nro>10</nro><xBairro>Centro"
                          "</xBairro><cMun>4305108</cMun><xMun>Caxias do Sul</xMun><UF>RS</UF>"
                          "</locRet></infNF>"),
            std::string::npos)
      << retirada;
}

TEST_F(KitCTe, ASignatureVerifiesAndAnyChangeOrDisorderIsRefused) {
  const std::string assinado = cte.AssinarCT(cte.GerarXMLporTX2(Texto(CteDeCincoVeiculos())));
  std::string motivo;
  EXPECT_TRUE(edockit::VerificaAssinaturas(assinado, LeTudo(certificado.ArquivoCertificado()),
                                           motivo))
      << motivo;
  EXPECT_NO_THROW(edockit::VerificaEstruturaCTe(assinado));

  std::string adulterado = assinado;
  const size_t p = adulterado.find("<vTPrest>");
  ASSERT_NE(p, std::string::npos);
  adulterado.replace(p + 9, 1, "9");
  EXPECT_FALSE(edockit::VerificaAssinaturas(adulterado, LeTudo(certificado.ArquivoCertificado()),
                                            motivo));

  // The emitter moved before the identification.
  std::string fora = assinado;
  const size_t ide = fora.find("<ide>"), fimIde = fora.find("</ide>") + 6;
  const size_t emit = fora.find("<emit>"), fimEmit = fora.find("</emit>") + 7;
  ASSERT_LT(fimIde, emit);
  const std::string blocoEmit = fora.substr(emit, fimEmit - emit);
  fora.erase(emit, fimEmit - emit);
  fora.insert(ide, blocoEmit);
  try {
    edockit::VerificaEstruturaCTe(fora);
    ADD_FAILURE() << "group out of order accepted";
  } catch (const rtl::Exception& e) {
    EXPECT_NE(std::string(e.what()).find("ide fora de ordem em infCte"), std::string::npos)
        << e.what();
  }
  // A CT-e without signature is not sent.
  EXPECT_THROW(cte.EnviarCTSincrono(cte.GerarXMLporTX2(Texto(CteDeCincoVeiculos()))),
               rtl::Exception);
  EXPECT_TRUE(sefaz.Pedidos("CTeRecepcaoSinc").empty());
}

TEST_F(KitCTe, TextThatIsNoLayoutIsRefusedNamingTheLine) {
  const struct {
    const char* texto;
    const char* motivo;
  } casos[] = {
      {"Formato=tx2\r\nincluirCTe\r\nnaoExiste_999=1\r\nsalvarCTe\r\n", "naoExiste_999"},
      {"Formato=tx2\r\nincluirCTe\r\ncUF_5=43\r\n", "não foi salvo"},
      {"Formato=tx2\r\n", "não traz o bloco do CT-e"},
      {"Formato=tx2\r\nincluirCTe\r\nsalvarCTe\r\nincluiridDocAntEle\r\n", "fora do bloco"},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.texto);
    try {
      cte.GerarXMLporTX2(caso.texto);
      ADD_FAILURE() << "accepted";
    } catch (const rtl::Exception& e) {
      EXPECT_NE(std::string(e.what()).find(caso.motivo), std::string::npos) << e.what();
    }
  }
}

TEST_F(KitCTe, ASynchronousSendIsAuthorisedAndItsXmlLeftByKey) {
  const std::string chave = hostdb::ChaveCTeDemo(1);
  const std::string resposta =
      cte.EnviarCTSincrono(cte.AssinarCT(cte.GerarXMLporTX2(Texto(CteDeCincoVeiculos()))));
  EXPECT_NE(resposta.find("<cStat>100</cStat>"), std::string::npos) << resposta;
  const auto pedidos = sefaz.Pedidos("CTeRecepcaoSinc");
  ASSERT_EQ(pedidos.size(), 1u);
  EXPECT_EQ(pedidos[0].Autorizador, "RS");
  EXPECT_TRUE(pedidos[0].AssinaturaValida) << pedidos[0].MotivoAssinatura;
  const std::string proc = LeTudo(cte.DiretorioXmlTomadorServico() + "/" + chave + "-cte.xml");
  EXPECT_NE(proc.find("<cteProc"), std::string::npos);
  EXPECT_NE(proc.find("<protCTe"), std::string::npos);

  EXPECT_NE(cte.ConsultarCT(chave).find("<cStat>100</cStat>"), std::string::npos);
  EXPECT_NE(cte.StatusDoServico().find("<cStat>107</cStat>"), std::string::npos);
  // The contingency servers by mode.
  cte.ModoOperacao = edockit::TModoOperacao::moSVCSP;
  cte.StatusDoServico();
  EXPECT_EQ(sefaz.Pedidos("CTeStatusServico").back().Autorizador, "SVC-SP");
}

// The MDF-e component beside it: the closing event carries the third-party flag only when its
// value says so.
class KitMDFe : public KitCTe {
 protected:
  KitMDFe() {
    std::ofstream(pasta + "/mdfeConfig.ini")
        << sefaz.Configuracao("DiretorioXmlDestinatario=" + pasta + "/xml\n");
    mdfe.LoadConfig(pasta + "/mdfeConfig.ini");
    mdfe.UF = "RS";
    mdfe.CNPJ = "87412356000110";
    mdfe.CaminhoCertificado = certificado.ArquivoPfx();
    mdfe.SenhaCertificado = certificado.Senha();
    sefaz.SimulaMDFe();
  }
  edockit::TspdMDFe mdfe;
};

TEST_F(KitMDFe, TheClosingEventReadsTheThirdPartyFlagsValue) {
  const struct {
    const char* flag;
    bool porTerceiro;
  } casos[] = {{"", false}, {"0", false}, {" 0 ", false}, {"1", true}, {" 1", true}};
  int numero = 0;
  for (const auto& c : casos) {
    const std::string chave = testsupport::FakeSefaz::ChaveComDigito(
        "43240587412356000110580010000000" + std::to_string(10 + ++numero) + "1" + "12345678");
    const std::string protocolo = "9432400000012" + std::to_string(10 + numero);
    sefaz.AutorizaMDFe(chave, protocolo);
    mdfe.EncerrarMDFe(chave, protocolo, "2024-05-11T09:15:00", "1", "2024-05-11", "43", "4314902",
                      "-03:00", c.flag);
    const auto eventos = sefaz.Pedidos("MDFeRecepcaoEvento");
    ASSERT_EQ(eventos.size(), static_cast<size_t>(numero)) << c.flag;
    const std::string& m = eventos.back().Mensagem;
    EXPECT_NE(m.find("<chMDFe>" + chave + "</chMDFe>"), std::string::npos) << m;
    EXPECT_NE(m.find("<tpEvento>110112</tpEvento>"), std::string::npos) << m;
    EXPECT_EQ(m.find("<indEncPorTerceiro>1</indEncPorTerceiro>") != std::string::npos,
              c.porTerceiro)
        << "[" << c.flag << "] " << m;
    EXPECT_EQ(m.find("indEncPorTerceiro>0"), std::string::npos) << m;
  }
}

}  // namespace
