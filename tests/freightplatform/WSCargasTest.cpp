// The cargo service's proxy against the fake freight platform on loopback: the four operations
// the integration calls (their SOAPAction, wrapper and parameters, their replies read), a
// missing or nil result, refusals, faults and a refused connection without retry, the hooks and
// header of the caller's transport, the masked log copy; the operations as data; the factory.
#include <gtest/gtest.h>

#include <cstdlib>

#include "freightplatform/WSCargas.h"
#include "tests/freightplatform/CargaIntegracaoExemplo.h"
#include "tests/support/FakePlataformaFrete.h"

namespace {

using namespace multicte;
using namespace multicte::cargas;
using testsupport::FakePlataformaFrete;
using testsupport::TRespostaPlataforma;

std::shared_ptr<ICargas> Proxy(const std::string& url,
                               std::unique_ptr<THTTPRIO> transporte = nullptr) {
  RegistraCargas();
  return NewCargasServiceProxy(false, url, std::move(transporte));
}

TRespostaPlataforma Resposta(int codigo, const std::string& mensagem, const std::string& objeto) {
  TRespostaPlataforma r;
  r.CodigoMensagem = codigo;
  r.Mensagem = mensagem;
  r.ObjetoXml = objeto;
  return r;
}

TEST(WSCargas, TheFourOperationsOnTheWire) {
  FakePlataformaFrete plataforma;
  plataforma.Responde("AdicionarCarga", Resposta(200, "Carga integrada.",
                                                 FakePlataformaFrete::Protocolos(8812, 40211)));
  plataforma.Responde("BuscarSituacaoCarga",
                      Resposta(200, "",
                               FakePlataformaFrete::SituacoesCarga(
                                   {{8812, "AgImpressaoDocumentos"}, {8813, "Nova"}})));
  plataforma.Responde("SolicitarCancelamentoDaCarga",
                      Resposta(200, "Solicitação registrada.", "EmCancelamento"));
  plataforma.Responde(
      "ConsultarDetalhesCancelamentoDaCarga",
      Resposta(200, "",
               FakePlataformaFrete::Cancelamento("CancelamentoRejeitado", "Carga já em trânsito")));
  auto proxy = Proxy(plataforma.UrlCargas());

  auto carga = testefp::CargaExemplo(3, true, true);
  auto adicionada = proxy->AdicionarCarga(carga.get());
  EXPECT_EQ(adicionada->CodigoMensagem(), 200);
  EXPECT_EQ(adicionada->Mensagem(), "Carga integrada.");
  ASSERT_NE(adicionada->Objeto(), nullptr);
  EXPECT_EQ(adicionada->Objeto()->protocoloIntegracaoCarga(), 8812);
  EXPECT_EQ(adicionada->Objeto()->protocoloIntegracaoPedido(), 40211);

  Protocolos4 protocolo;
  protocolo.Set_protocoloIntegracaoCarga(8812);
  auto situacao = proxy->BuscarSituacaoCarga(&protocolo);
  ASSERT_EQ(situacao->Objeto().size(), 2u);
  EXPECT_EQ(situacao->Objeto()[0]->SituacaoCarga(), SituacaoCarga::AgImpressaoDocumentos);
  EXPECT_EQ(NomeValor(situacao->Objeto()[0]->SituacaoCarga()), "AgImpressaoDocumentos");
  EXPECT_FALSE(situacao->Objeto()[0]->Mensagem_Specified());

  auto solicitado =
      proxy->SolicitarCancelamentoDaCarga(8812, "Pedido cancelado pelo cliente", "MSILVA");
  EXPECT_EQ(solicitado->Objeto(), RetornoSolicitacaoCancelamento::EmCancelamento);
  EXPECT_EQ(static_cast<int>(solicitado->Objeto()), 1);

  auto detalhes = proxy->ConsultarDetalhesCancelamentoDaCarga(8812);
  ASSERT_NE(detalhes->Objeto(), nullptr);
  EXPECT_EQ(detalhes->Objeto()->SituacaoCancelamento(),
            RetornoSolicitacaoCancelamento::CancelamentoRejeitado);
  EXPECT_EQ(detalhes->Objeto()->MotivoCancelamento(), "Carga já em trânsito");
  EXPECT_FALSE(detalhes->Objeto()->MotivoRejeicaoCancelamento_Specified());

  const auto chamadas = plataforma.Chamadas();
  ASSERT_EQ(chamadas.size(), 4u);
  const std::vector<std::pair<std::string, std::vector<std::string>>> esperadas = {
      {"AdicionarCarga", {"cargaIntegracao"}},
      {"BuscarSituacaoCarga", {"protocolo"}},
      {"SolicitarCancelamentoDaCarga",
       {"protocoloIntegracaoCarga", "motivoDoCancelamento", "usuarioERPSolicitouCancelamento"}},
      {"ConsultarDetalhesCancelamentoDaCarga", {"protocoloIntegracaoCarga"}},
  };
  for (size_t i = 0; i < esperadas.size(); ++i) {
    SCOPED_TRACE(esperadas[i].first);
    EXPECT_EQ(chamadas[i].Caminho, "/SGT.WebService/Cargas.svc");
    EXPECT_EQ(chamadas[i].Operacao, esperadas[i].first);
    EXPECT_EQ(chamadas[i].SoapAction, "http://tempuri.org/ICargas/" + esperadas[i].first);
    EXPECT_EQ(chamadas[i].ContentType, "text/xml; charset=utf-8");
    std::string parametros;
    for (const std::string& p : esperadas[i].second) parametros += "<" + p;
    std::string recebidos;
    const std::string op = chamadas[i].OperacaoXml();
    for (size_t p = op.find("<", 1); p != std::string::npos; p = op.find("<", p + 1)) {
      const std::string nome = op.substr(p + 1, op.find_first_of(" />", p + 1) - p - 1);
      for (const std::string& e : esperadas[i].second)
        if (nome == e) recebidos += "<" + nome;
    }
    EXPECT_EQ(recebidos, parametros) << op;
  }
  EXPECT_EQ(chamadas[2].Parametro("protocoloIntegracaoCarga"), "8812");
  EXPECT_EQ(chamadas[2].Parametro("motivoDoCancelamento"), "Pedido cancelado pelo cliente");
  EXPECT_EQ(chamadas[3].OperacaoXml(),
            "<ConsultarDetalhesCancelamentoDaCarga xmlns=\"http://tempuri.org/\" "
            "xmlns:i=\"http://www.w3.org/2001/XMLSchema-instance\"><protocoloIntegracaoCarga>8812"
            "</protocoloIntegracaoCarga></ConsultarDetalhesCancelamentoDaCarga>");
}

TEST(WSCargas, AMissingOrNilResultGivesNone) {
  FakePlataformaFrete plataforma;
  TRespostaPlataforma semResultado;
  semResultado.SemResultado = true;
  TRespostaPlataforma nulo;
  nulo.ResultadoNulo = true;
  plataforma.Responde("AdicionarCarga", semResultado);
  plataforma.Responde("AdicionarCarga", nulo);
  plataforma.Responde("AdicionarCarga", semResultado);
  auto proxy = Proxy(plataforma.UrlCargas());
  auto carga = testefp::CargaExemplo(1, false, true);
  EXPECT_EQ(proxy->Chama("AdicionarCarga", {TValorParametro::Registro(carga.get())}), nullptr);
  EXPECT_EQ(proxy->Chama("AdicionarCarga", {TValorParametro::Registro(carga.get())}), nullptr);
  try {
    proxy->AdicionarCarga(carga.get());
    FAIL() << "an empty envelope came back";
  } catch (const ESemResposta& e) {
    EXPECT_EQ(std::string(e.what()),
              "A plataforma de frete não devolveu o resultado de AdicionarCarga.");
  }
  // An envelope without its payload is an envelope: code, message, no Objeto.
  TRespostaPlataforma semObjeto = Resposta(300, "Carga não encontrada.", "");
  semObjeto.Objeto = TRespostaPlataforma::TObjeto::Ausente;
  TRespostaPlataforma objetoNulo = Resposta(300, "Carga não encontrada.", "");
  objetoNulo.Objeto = TRespostaPlataforma::TObjeto::Nulo;
  plataforma.Responde("ConsultarDetalhesCancelamentoDaCarga", semObjeto);
  plataforma.Responde("ConsultarDetalhesCancelamentoDaCarga", objetoNulo);
  for (int i = 0; i < 2; ++i) {
    auto r = proxy->ConsultarDetalhesCancelamentoDaCarga(1);
    EXPECT_EQ(r->CodigoMensagem(), 300);
    EXPECT_EQ(r->Objeto(), nullptr);
    EXPECT_FALSE(r->Objeto_Specified());
  }
}

TEST(WSCargas, FaultsRefusalsAndARefusedConnectionRaiseWithoutRetry) {
  FakePlataformaFrete plataforma;
  TRespostaPlataforma falha;
  falha.Falha = true;
  falha.FalhaTexto = "Object reference not set to an instance of an object.";
  plataforma.Responde("BuscarSituacaoCarga", falha);
  auto proxy = Proxy(plataforma.UrlCargas());
  Protocolos4 protocolo;
  try {
    proxy->BuscarSituacaoCarga(&protocolo);
    FAIL() << "no error";
  } catch (const EFalhaPlataforma& e) {
    EXPECT_EQ(std::string(e.what()),
              "A plataforma de frete devolveu uma falha ao executar BuscarSituacaoCarga.");
    EXPECT_NE(e.Detalhe().find("Object reference"), std::string::npos);
  }
  EXPECT_EQ(plataforma.Chamadas().size(), 1u);

  // An operation the platform does not serve under that action: refused with a fault; the
  // request still shows the empty wrapper of an operation without parameters.
  EXPECT_THROW(proxy->Chama("BuscarCargasPorTransportador", {}), EFalhaPlataforma);
  ASSERT_EQ(plataforma.Chamadas().size(), 2u);
  EXPECT_EQ(plataforma.Chamadas()[1].SoapAction,
            "http://tempuri.org/ICargas/BuscarCargasPorTransportador");
  EXPECT_EQ(plataforma.Chamadas()[1].OperacaoXml(),
            "<BuscarCargasPorTransportador xmlns=\"http://tempuri.org/\" "
            "xmlns:i=\"http://www.w3.org/2001/XMLSchema-instance\"/>");

  // Another path: the platform answers 404.
  auto perdido = Proxy(plataforma.Url() + "/Carga.svc");
  try {
    perdido->ConsultarDetalhesCancelamentoDaCarga(1);
    FAIL() << "no error";
  } catch (const EFalhaPlataforma& e) {
    EXPECT_EQ(std::string(e.what()),
              "A plataforma de frete respondeu a ConsultarDetalhesCancelamentoDaCarga com o "
              "código HTTP 404.");
  }

  testsupport::RefusingPort recusa;
  auto semServidor =
      Proxy("http://127.0.0.1:" + std::to_string(recusa.Port()) + "/SGT.WebService/Cargas.svc");
  try {
    semServidor->ConsultarDetalhesCancelamentoDaCarga(1);
    FAIL() << "no error";
  } catch (const EFalhaPlataforma& e) {
    EXPECT_EQ(std::string(e.what()),
              "Não foi possível conectar à plataforma de frete para "
              "ConsultarDetalhesCancelamentoDaCarga: a conexão foi recusada.");
  }
}

TEST(WSCargas, TheCallersTransportItsHeaderAndHooks) {
  FakePlataformaFrete plataforma;
  plataforma.Responde("AdicionarCarga", Resposta(200, "", FakePlataformaFrete::Protocolos(1, 2)));
  auto transporte = std::make_unique<THTTPRIO>();
  std::string vistoAntes, vistoDepois;
  transporte->CabecalhoSoap = "<Autenticacao xmlns=\"urn:exemplo\">x</Autenticacao>";
  transporte->AntesDeEnviar = [&](const std::string& op, std::string& requisicao) {
    vistoAntes = op;
    requisicao.insert(requisicao.find("<soap:Body>"), "<!-- revisto -->");
  };
  transporte->AposReceber = [&](const std::string&, const std::string& resposta) {
    vistoDepois = resposta;
  };
  THTTPRIO* dado = transporte.get();
  auto proxy = Proxy(plataforma.UrlCargas(), std::move(transporte));
  EXPECT_EQ(&proxy->Transporte(), dado);
  auto carga = testefp::CargaExemplo(1, false, true);
  proxy->AdicionarCarga(carga.get());
  EXPECT_EQ(vistoAntes, "AdicionarCarga");
  EXPECT_EQ(vistoDepois, proxy->UltimaResposta());
  const std::string corpo = plataforma.Chamadas()[0].Corpo;
  EXPECT_EQ(corpo, proxy->UltimaRequisicao());
  EXPECT_NE(corpo.find("<soap:Header><Autenticacao xmlns=\"urn:exemplo\">x</Autenticacao>"
                       "</soap:Header><!-- revisto --><soap:Body>"),
            std::string::npos)
      << corpo;
}

TEST(WSCargas, TheCertificatePasswordIsMaskedInTheLogCopy) {
  FakePlataformaFrete plataforma;
  auto proxy = Proxy(plataforma.UrlCargas());
  auto pedido = std::make_unique<Pedido7>();
  auto empresa = std::make_unique<Empresa4>();
  empresa->Set_SenhaCertificado("s3gr3d0-cert");
  pedido->Set_TransportadoraEmitente(std::move(empresa));
  EXPECT_THROW(proxy->Chama("DisponibilizarCargaPedidosDestinadoParaSeparacao",
                            {TValorParametro::Registros({pedido.get()})}),
               EFalhaPlataforma);
  EXPECT_NE(proxy->UltimaRequisicao().find("s3gr3d0-cert"), std::string::npos);
  EXPECT_EQ(proxy->UltimaRequisicaoParaLog().find("s3gr3d0-cert"), std::string::npos);
  EXPECT_NE(proxy->UltimaRequisicaoParaLog().find("SenhaCertificado>***<"), std::string::npos)
      << proxy->UltimaRequisicaoParaLog();
}

TEST(WSCargas, OperationsAndParametersAsTheServiceSpellsThem) {
  EXPECT_EQ(kServicoCargas.quantidade, 101);
  for (const char* nome :
       {"AtualizarPLPeObejtoPostalCorreios", "InformarSinitroAvariaCarga", "BuscaTiposDeOperacao"})
    EXPECT_NE(kServicoCargas.Operacao(nome), nullptr) << nome;
  EXPECT_EQ(kServicoCargas.Operacao("BuscarTiposDeOperacao"), nullptr);
  auto parametro = [](const char* op, int i) {
    return std::string(kServicoCargas.Operacao(op)->parametros[i].nome);
  };
  EXPECT_EQ(parametro("AverbarCarga", 4), "numeroOrgemServico");
  EXPECT_EQ(parametro("AdicionarAgrupamentoDeCargas", 0), "Agrupador");
  EXPECT_EQ(parametro("AgruparCargas", 0), "ProtocoloCargas");
  EXPECT_EQ(parametro("ConfirmarIntegracaoCargasAgrupadas", 0), "ListaProtocoloCarga");
  EXPECT_EQ(parametro("EncerrarCarga", 1), "ObservacaoEncerramento");
  // Every string, record and array is nillable; of the others only three are.
  for (int i = 0; i < kServicoCargas.quantidade; ++i) {
    const TOperacaoInfo& op = kServicoCargas.operacoes[i];
    for (int k = 0; k < op.quantidade; ++k) {
      const TParametroInfo& p = op.parametros[k];
      const bool sempre = p.tipo == TTipoParametro::Texto || p.tipo == TTipoParametro::Registro ||
                          p.tipo == TTipoParametro::ListaRegistros ||
                          p.tipo == TTipoParametro::ListaInteiros;
      const std::string nome = std::string(op.nome) + "." + p.nome;
      const bool excecao =
          nome == "BuscarCargasPorTransportadorV2.naoRetornarCargasComplementares" ||
          nome == "AtualizarFaixaTemperatura.faixaInicial" ||
          nome == "AtualizarFaixaTemperatura.faixaFinal";
      EXPECT_EQ(p.anulavel, sempre || excecao) << nome;
    }
  }
  // forma by the name of its value; the decimals as written.
  const TOperacaoInfo& averbar = *kServicoCargas.Operacao("AverbarCarga");
  const TDecimal valor = TDecimal::DeTexto("125000.50");
  const std::string corpo =
      EscreveRequisicao(
          kServicoCargas, averbar,
          {TValorParametro::Inteiro(8812), TValorParametro::Inteiro(0), TValorParametro::Texto(""),
           TValorParametro::Inteiro(0), TValorParametro::Texto("OS-7"),
           TValorParametro::Enumeracao(1), TValorParametro::Decimal(&valor)})
          .corpo;
  EXPECT_NE(corpo.find("<forma>Provisoria</forma><novoValorMercadoria>125000.50"
                       "</novoValorMercadoria>"),
            std::string::npos)
      << corpo;
  EXPECT_NE(corpo.find("<numeroBooking/>"), std::string::npos);
  // The nillable decimals of AtualizarFaixaTemperatura travel as nil; CriarFaixaTemperatura's
  // are left out.
  const auto semFaixa = [](const char* op) {
    return EscreveRequisicao(kServicoCargas, *kServicoCargas.Operacao(op),
                             {TValorParametro::Texto("T1"), TValorParametro::Texto("Resfriado"),
                              TValorParametro::Decimal(nullptr), TValorParametro::Decimal(nullptr)})
        .corpo;
  };
  EXPECT_NE(semFaixa("AtualizarFaixaTemperatura").find("<faixaInicial i:nil=\"true\"/>"),
            std::string::npos);
  EXPECT_EQ(semFaixa("CriarFaixaTemperatura").find("faixaInicial"), std::string::npos);
  // An int array's items in the serialization-arrays namespace.
  EXPECT_NE(EscreveRequisicao(kServicoCargas, *kServicoCargas.Operacao("AgruparCargas"),
                              {TValorParametro::Inteiros({7, 8})})
                .corpo.find("<ProtocoloCargas xmlns:a=\"http://schemas.microsoft.com/2003/10/"
                            "Serialization/Arrays\"><a:int>7</a:int><a:int>8</a:int>"),
            std::string::npos);
  // Values that do not fit the operation.
  EXPECT_THROW(EscreveRequisicao(kServicoCargas, averbar, {TValorParametro::Inteiro(1)}),
               EContrato);
  Protocolos3 outro;
  EXPECT_THROW(EscreveRequisicao(kServicoCargas, *kServicoCargas.Operacao("BuscarSituacaoCarga"),
                                 {TValorParametro::Registro(&outro)}),
               EContrato);
  EXPECT_THROW(EscreveRequisicao(kServicoCargas, averbar,
                                 {TValorParametro::Inteiro(8812), TValorParametro::Inteiro(0),
                                  TValorParametro::Texto(""), TValorParametro::Inteiro(0),
                                  TValorParametro::Texto(""), TValorParametro::Enumeracao(2),
                                  TValorParametro::Decimal(&valor)}),
               EContrato);
}

TEST(WSCargas, TheFactory) {
  RegistraCargas();
  // An empty address takes the setting; none is built in.
  unsetenv("ZELTA_MULTICTE_URL");
  EXPECT_THROW(NewCargasServiceProxy(false, "", nullptr), EContrato);
  setenv("ZELTA_MULTICTE_URL", "https://plataforma.exemplo/SGT.WebService/Cargas.svc", 1);
  EXPECT_EQ(NewCargasServiceProxy(false, "", nullptr)->Transporte().URL,
            "https://plataforma.exemplo/SGT.WebService/Cargas.svc");
  unsetenv("ZELTA_MULTICTE_URL");
  // A given address is used unchanged.
  EXPECT_EQ(NewCargasServiceProxy(false, "http://10.0.0.5:8080/x", nullptr)->Transporte().URL,
            "http://10.0.0.5:8080/x");
  // WSDL mode is not offered.
  EXPECT_THROW(NewCargasServiceProxy(true, "https://plataforma.exemplo/x?wsdl", nullptr),
               EContrato);

  // A transport that cannot serve ICargas: the error, and the transport still the caller's.
  struct TTransporteOutro : THTTPRIO {
    bool Oferece(const TServicoInfo&) const override { return false; }
  };
  auto outro = std::make_unique<TTransporteOutro>();
  TTransporteOutro* endereco = outro.get();
  std::unique_ptr<THTTPRIO> dado = std::move(outro);
  EXPECT_THROW(NewCargasServiceProxy(false, "http://127.0.0.1:1/x", std::move(dado)), EContrato);
  EXPECT_EQ(dado.get(), endereco);
  EXPECT_THROW(NewCargasServiceProxy(true, "", std::move(dado)), EContrato);
  EXPECT_EQ(dado.get(), endereco);

  // The factory this build registered.
  RegistraFabricaCargas(&NewCargasServiceProxy);
  EXPECT_EQ(FabricaCargas(), &NewCargasServiceProxy);
  RegistraFabricaCargas(nullptr);
}

}  // namespace
