#include "orders/items/Cielo.API.Checkout.h"

#include <cmath>
#include <cstdio>
#include <ctime>
#include <functional>
#include <memory>

#include "frame/services/QuorvexCheckout.API.Conn.h"
#include "orders/items/RespostasCartao.h"
#include "platform/data/DBTables.h"
#include "platform/net/Json.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Rounding.h"
#include "platform/rtl/Scrambler.h"
#include "platform/rtl/SysUtils.h"
#include "platform/rtl/Utf.h"

namespace {

const char* const kRetornoVazio = "Retorno da API vazio. Por favor verifique.";
const char* const kFalhaToken = "Falha ao gerar novo token.";
// A link or an authorisation read without its own validity holds for fifteen days.
constexpr double kValidadePadrao = 360.0 / 24.0;

// An amount as the service counts it: whole cents, digits only.
std::string Centavos(double valor) {
  const double c = rtl::RoundDecimal(rtl::RoundDecimal(valor, 2) * 100.0, 0);
  char texto[32];
  std::snprintf(texto, sizeof texto, "%.0f", c);
  return texto;
}

// A weight in whole thousandths.
std::string Milesimos(double peso) {
  const double m = rtl::RoundDecimal(rtl::RoundDecimal(peso, 3) * 1000.0, 0);
  char texto[32];
  std::snprintf(texto, sizeof texto, "%.0f", m);
  return texto;
}

void ExecutaBloco(data::TDatabase& db, const std::string& sql,
                  const std::function<void(data::TQuery&)>& binds) {
  data::TQuery q(&db);
  q.SetSQLText(sql);
  binds(q);
  q.ExecSQL();
}

}  // namespace

// ----------------------------------------------------------------- the order's data

struct TCieloCheckout::TDadosPedido {
  std::string numeroPedido, idLink, orderNumberLink, situacao, cartaoSituacao;
  int tipoIntegracaoApi = 0;
  std::string idIntegracaoApi;
  std::string valorTotal, valorEnviado, valorTotalNota, peso, descricaoProdutos;
};

struct TCieloCheckout::TOperacao {
  enum class Tratamento { Link, Pagamentos, OrderNumber, CapturaCancelamento };
  TOperacao(const char* nome, char metodo) : recurso(nome), letra(metodo) {}
  const char* recurso;
  char letra;
  bool exigeLink = false, exigeOrderNumber = false, exigeValores = false, naoCancelado = false;
  bool corpoLink = false, mostraDescricao = false, verificaVigencia = false;
  Tratamento tratamento = Tratamento::Link;
  // The path parameter from the order's data.
  std::function<std::string(const TDadosPedido&)> parametro;
};

namespace {

// The weight and the item lines of the order, as the link's body carries them.
void LeItens(data::TDatabase& db, double sequencial, std::string& peso, std::string& descricao) {
  data::TQuery q(&db);
  q.SetSQLText(
      "SELECT NVL(IP.EXPEDIDO, 0) EXPEDIDO, NVL(IP.QUANTIDADE, 0) QUANTIDADE,"
      " NVL(IP.QUANTIDADE_PESO, 0) QUANTIDADE_PESO,"
      " NVL(IP.QUANTIDADE_EXPEDIDO, 0) QUANTIDADE_EXPEDIDO,"
      " NVL(IP.VALOR_UNITARIO, 0) VALOR_UNITARIO, IP.TIPO_UNIDADE_MEDIDA,"
      " NVL(IP.PESO_MEDIO_ESTOQUE, NVL(P.PESO_LIQUIDO, 0)) PESO_MEDIO, P.EMBALAGEM,"
      " NVL(P.CODIGO_UNIDADE_PESO, P.CODIGO_UNIDADE_MEDIDA) UNIDADE_PESO, P.DESCRICAO"
      " FROM ZELTA_VEN.ITEM_PEDIDO IP, ZELTA_VEN.PRODUTO P"
      " WHERE P.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO"
      " AND IP.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO ORDER BY IP.SEQUENCIAL_ITEM_PEDIDO");
  q.ParamByName("SEQUENCIAL_PEDIDO")->SetAsFloat(sequencial);
  q.Open();
  double total = 0;
  std::string linhas;
  for (q.First(); !q.Eof(); q.Next()) {
    const bool expedido = q.FieldByName("EXPEDIDO")->AsInteger() == 1;
    const double qtde = q.FieldByName("QUANTIDADE")->AsFloat();
    const double qtdePeso = q.FieldByName("QUANTIDADE_PESO")->AsFloat();
    const double qtdeExpedida = q.FieldByName("QUANTIDADE_EXPEDIDO")->AsFloat();
    const double unitario = q.FieldByName("VALOR_UNITARIO")->AsFloat();
    const double medio = q.FieldByName("PESO_MEDIO")->AsFloat();
    const bool unidade = q.FieldByName("TIPO_UNIDADE_MEDIDA")->AsString() == "U";
    const bool quilo = rtl::UpperCase(q.FieldByName("UNIDADE_PESO")->AsString()) == "KG";
    const double pesoExpedido = qtdePeso != 0 ? qtdePeso : qtde;
    const double pesoItem = expedido ? pesoExpedido : unidade ? qtde * medio : qtde;
    total += pesoItem;
    const double pesoLinha =
        expedido && q.FieldByName("EMBALAGEM")->AsString() == "L" ? pesoExpedido : pesoItem;
    double valor;
    if (expedido && unidade && quilo)
      valor = (qtdePeso != 0 ? qtdePeso : qtde * medio) * unitario;
    else if (expedido && unidade)
      valor = (qtdeExpedida != 0 ? qtdeExpedida : qtde) * unitario;
    else if (expedido)
      valor = pesoExpedido * unitario;
    else if (unidade && quilo)
      valor = qtde * medio * unitario;
    else
      valor = qtde * unitario;
    std::string nome = rtl::Copy(q.FieldByName("DESCRICAO")->AsString(), 1, 20);
    while (rtl::Length(nome) < 20) nome += ' ';
    if (!linhas.empty()) linhas += ",";
    linhas += nome + " - " + rtl::FormatFloat("#,##0.000", pesoLinha) + "(KG) - R$" +
              rtl::FormatFloat("#,##0.00", rtl::RoundDecimal(valor, 2)) + "|";
  }
  linhas = rtl::Copy(linhas, 1, 512);
  for (size_t p; (p = linhas.find("|,")) != std::string::npos;) linhas.replace(p, 2, "|");
  peso = Milesimos(total);
  descricao = linhas;
}

}  // namespace

// ----------------------------------------------------------------- public operations

TCieloCheckout::TCieloCheckout(vcl::TComponent* AOwner) : vcl::TComponent(AOwner) {}
TCieloCheckout::~TCieloCheckout() = default;

std::string TCieloCheckout::CriarLinkPagamento(const std::string& AIdPedido,
                                               std::string& AJsonRetorno) {
  TOperacao o("CriarLinkPagamento", 'I');
  o.corpoLink = o.mostraDescricao = true;
  return Executa(o, AIdPedido, AJsonRetorno);
}

std::string TCieloCheckout::AtualizarLinkPagamento(const std::string& AIdPedido,
                                                   std::string& AJsonRetorno) {
  TOperacao o("AtualizarLinkPagamento", 'U');
  o.exigeLink = o.corpoLink = true;
  o.parametro = [](const TDadosPedido& p) { return p.idLink; };
  return Executa(o, AIdPedido, AJsonRetorno);
}

std::string TCieloCheckout::ConsultarLinkPagamento(const std::string& AIdPedido,
                                                   std::string& AJsonRetorno) {
  TOperacao o("ConsultarLinkPagamento", 'G');
  o.exigeLink = true;
  o.parametro = [](const TDadosPedido& p) { return p.idLink; };
  return Executa(o, AIdPedido, AJsonRetorno);
}

std::string TCieloCheckout::ExcluirLinkPagamento(const std::string& AIdPedido,
                                                 std::string& AJsonRetorno) {
  TOperacao o("ExcluirLinkPagamento", 'D');
  o.exigeLink = true;
  o.parametro = [](const TDadosPedido& p) { return p.idLink; };
  return Executa(o, AIdPedido, AJsonRetorno);
}

std::string TCieloCheckout::ConsultarPagamentoIDLink(const std::string& AIdPedido,
                                                     std::string& AJsonRetorno) {
  TOperacao o("ConsultarPagamentoIDLink", 'G');
  o.exigeLink = o.verificaVigencia = true;
  o.tratamento = TOperacao::Tratamento::Pagamentos;
  o.parametro = [](const TDadosPedido& p) { return p.idLink + "/payments"; };
  return Executa(o, AIdPedido, AJsonRetorno);
}

std::string TCieloCheckout::ConsultarPagamentoCheckoutOrderNumber(const std::string& AIdPedido,
                                                                  std::string& AJsonRetorno) {
  TOperacao o("ConsultarPagamentoCheckoutOrderNumber", 'G');
  o.exigeOrderNumber = true;
  o.tratamento = TOperacao::Tratamento::OrderNumber;
  o.parametro = [](const TDadosPedido& p) { return p.orderNumberLink; };
  return Executa(o, AIdPedido, AJsonRetorno);
}

std::string TCieloCheckout::CapturarTransacao(const std::string& AIdPedido,
                                              std::string& AJsonRetorno) {
  TOperacao o("CapturarTransacao", 'U');
  o.exigeValores = true;
  o.tratamento = TOperacao::Tratamento::CapturaCancelamento;
  o.parametro = [](const TDadosPedido& p) {
    return p.orderNumberLink + "/capture" +
           (p.valorEnviado == p.valorTotalNota ? "" : "?amount=" + p.valorTotalNota);
  };
  return Executa(o, AIdPedido, AJsonRetorno);
}

std::string TCieloCheckout::CancelarTransacao(const std::string& AIdPedido,
                                              std::string& AJsonRetorno) {
  TOperacao o("CancelarTransacao", 'U');
  o.exigeValores = o.naoCancelado = true;
  o.tratamento = TOperacao::Tratamento::CapturaCancelamento;
  o.parametro = [](const TDadosPedido& p) {
    return p.orderNumberLink + "/void" +
           (p.valorEnviado == p.valorTotalNota ? "" : "?amount=" + p.valorTotalNota);
  };
  return Executa(o, AIdPedido, AJsonRetorno);
}

std::string TCieloCheckout::getCamposJsonString(const std::string& json, const std::string& value) {
  return cartao::CampoResposta(json, value);
}

int TCieloCheckout::CodigoStatusPagamento(const std::string& AStatus) {
  return cartao::CodigoStatusPagamento(AStatus);
}

bool TCieloCheckout::PreAutorizacaoVigente(const std::string& AIdPedido) {
  TQuorvexCheckoutConn conn;
  data::TQuery q(&conn.Conexao());
  q.SetSQLText(
      "SELECT COUNT(*) QTDE, NVL(MAX(H.VIGENCIA_AUTORIZACAO), MAX(P.DATA_ENTREGA)) VIGENCIA,"
      " SYSDATE AGORA FROM ZELTA_VEN.HISTORICO_TRANSACAO_CARTAO H, ZELTA_VEN.PEDIDO P"
      " WHERE P.SEQUENCIAL_PEDIDO = H.SEQUENCIAL_PEDIDO AND H.OPERACAO = 'A'"
      " AND H.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO");
  q.ParamByName("SEQUENCIAL_PEDIDO")->SetAsFloat(rtl::StrToFloatDef(AIdPedido, 0));
  q.Open();
  if (q.FieldByName("QTDE")->AsInteger() == 0 || q.FieldByName("VIGENCIA")->IsNull()) return false;
  return q.FieldByName("VIGENCIA")->AsDateTime().Value >=
         q.FieldByName("AGORA")->AsDateTime().Value;
}

// ----------------------------------------------------------------- the frame of an operation

std::string TCieloCheckout::Executa(const TOperacao& operacao, const std::string& AIdPedido,
                                    std::string& AJsonRetorno) {
  AJsonRetorno.clear();
  std::string resultado;
  try {
    TQuorvexCheckoutConn conn;
    data::TDatabase& db = conn.Conexao();
    if (operacao.letra == 'I' && operacao.corpoLink)
      AtualizaPercentualPreAutorizacao(db, AIdPedido);

    const double sequencial = rtl::StrToFloatDef(AIdPedido, 0);
    data::TQuery q(&db);
    q.SetSQLText(
        "SELECT PD.NUMERO_PEDIDO, PD.SEQUENCIAL_PEDIDO, PD.ID_LINK, PD.ORDER_NUMBER_LINK,"
        " PD.SITUACAO, PD.CARTAO_SITUACAO, EC.PREC_ACRESC_PRE_AUTORIZADO,"
        " EC.TIPO_INTEGRACAO_API, EC.ID_INTEGRACAO_API, EC.ID_AUTO_TEXTO_INTEGRACAO,"
        " NVL(ZELTA_VEN.PKG_PEDIDO.BUSCA_VALOR_PRE_AUTORIZACAO(PD.SEQUENCIAL_PEDIDO), 0)"
        " VALOR_TOTAL,"
        " NVL((SELECT H.VALOR FROM ZELTA_VEN.HISTORICO_TRANSACAO_CARTAO H"
        " WHERE H.SEQUENCIAL_PEDIDO = PD.SEQUENCIAL_PEDIDO"
        " AND H.ID_HISTORICO_TRANSACAO_CARTAO = (SELECT MAX(H2.ID_HISTORICO_TRANSACAO_CARTAO)"
        " FROM ZELTA_VEN.HISTORICO_TRANSACAO_CARTAO H2"
        " WHERE H2.SEQUENCIAL_PEDIDO = PD.SEQUENCIAL_PEDIDO)), 0) VALOR_ENVIADO,"
        " (SELECT SUM(T.VALOR) FROM ZELTA_FIN.RELACIONAMENTO_TITULO_RECEBER R,"
        " ZELTA_FIN.TITULO_RECEBER T WHERE T.SEQUENCIAL_TITULO_RECEBER ="
        " R.SEQUENCIAL_TITULO_RECEBER AND R.SEQUENCIAL_PEDIDO = PD.SEQUENCIAL_PEDIDO)"
        " VALOR_TITULOS"
        " FROM ZELTA_VEN.PEDIDO PD LEFT JOIN ZELTA_FIN.ESPECIE_COBRANCA EC"
        " ON EC.ID_ESPECIE_COBRANCA = PD.ID_ESPECIE_COBRANCA"
        " WHERE PD.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO");
    q.ParamByName("SEQUENCIAL_PEDIDO")->SetAsFloat(sequencial);
    q.Open();
    if (q.IsEmpty()) throw rtl::Exception("Pedido não foi encontrado, Verifique.");
    TDadosPedido p;
    p.tipoIntegracaoApi = static_cast<int>(q.FieldByName("TIPO_INTEGRACAO_API")->AsInteger());
    if (p.tipoIntegracaoApi != 1)
      throw rtl::Exception("Espécie de Cobrança não configurada para Checkout Cielo, Verifique.");
    p.numeroPedido = q.FieldByName("NUMERO_PEDIDO")->AsString();
    p.idLink = rtl::Trim(q.FieldByName("ID_LINK")->AsString());
    p.orderNumberLink = rtl::Trim(q.FieldByName("ORDER_NUMBER_LINK")->AsString());
    p.situacao = q.FieldByName("SITUACAO")->AsString();
    p.cartaoSituacao = q.FieldByName("CARTAO_SITUACAO")->AsString();
    p.idIntegracaoApi = q.FieldByName("ID_INTEGRACAO_API")->AsString();
    p.valorTotal = Centavos(q.FieldByName("VALOR_TOTAL")->AsFloat());
    const double enviado = q.FieldByName("VALOR_ENVIADO")->AsFloat();
    p.valorEnviado = Centavos(enviado);
    p.valorTotalNota = Centavos(q.FieldByName("VALOR_TITULOS")->IsNull()
                                    ? enviado
                                    : q.FieldByName("VALOR_TITULOS")->AsFloat());
    q.Close();

    if (operacao.exigeLink && p.idLink.empty())
      throw rtl::Exception("ID Link Checkout Cielo não localizado, Verifique.");
    if (operacao.exigeOrderNumber && p.orderNumberLink.empty())
      throw rtl::Exception("Order Number Link não gerado para o pedido, Verifique.");
    if (operacao.naoCancelado && p.cartaoSituacao == "C")
      throw rtl::Exception("A Transação já está cancelado no sistema Cielo, Verifique.");
    if (operacao.exigeValores &&
        cartao::NumeroDoTexto(p.valorEnviado, "valor enviado") <
            cartao::NumeroDoTexto(p.valorTotalNota, "valor da nota"))
      throw rtl::Exception(
          "O Valor Total da Nota Fiscal é maior que o Valor enviado para Pagamento Cartão de "
          "Crédito, Verifique.");

    net::TJson corpo = net::TJson::object();
    if (operacao.corpoLink) {
      LeItens(db, sequencial, p.peso, p.descricaoProdutos);
      corpo["Type"] = "Asset";
      corpo["name"] = "Pedido (" + p.numeroPedido + ")";
      corpo["description"] = p.descricaoProdutos;
      if (operacao.mostraDescricao) corpo["showDescription"] = "true";
      corpo["price"] = p.valorTotal;
      corpo["weight"] = p.peso;
      corpo["shipping"] = net::TJson::object({{"type", "Free"}});
      corpo["SoftDescriptor"] = "Pedido" + p.numeroPedido;
    }

    // Without its resource no request goes out, and an empty reply is no answer: the order and
    // its link stay as they are.
    if (!conn.RecursoHabilitado(p.idIntegracaoApi, operacao.recurso))
      throw rtl::Exception(kRetornoVazio);
    AtualizaToken(conn, AIdPedido, p.idIntegracaoApi);
    const std::string servico = conn.RetornaNomeServico(p.idIntegracaoApi, operacao.recurso);
    const std::string letra(1, operacao.letra);
    const bool vigente = operacao.verificaVigencia ? PreAutorizacaoVigente(AIdPedido) : true;
    int status = 0;
    resultado =
        conn.RequestJson(p.idIntegracaoApi, letra, servico, operacao.recurso, AIdPedido, corpo,
                         operacao.parametro ? operacao.parametro(p) : "", status, AJsonRetorno,
                         letra, TAutenticacao::OAUTH2, operacao.verificaVigencia, vigente);
    if (resultado != "OK") return resultado;

    switch (operacao.tratamento) {
      case TOperacao::Tratamento::Link:
        RegistraLink(db, AIdPedido, AJsonRetorno, operacao.letra);
        break;
      case TOperacao::Tratamento::Pagamentos:
        RegistraConsultaPagamentos(db, AIdPedido, AJsonRetorno);
        break;
      case TOperacao::Tratamento::OrderNumber:
        RegistraConsultaOrderNumber(db, AIdPedido, AJsonRetorno);
        break;
      case TOperacao::Tratamento::CapturaCancelamento:
        RegistraCapturaCancelamento(db, AIdPedido, AJsonRetorno, operacao.naoCancelado ? 'D' : 'U',
                                    p.valorTotalNota);
        break;
    }
    resultado = "OK";
  } catch (const std::exception& e) {
    resultado = e.what();
  }
  return resultado;
}

void TCieloCheckout::AtualizaToken(TQuorvexCheckoutConn& conn, const std::string& AIdPedido,
                                   const std::string& AIdAPI) {
  data::TQuery api(&conn.Conexao());
  api.SetSQLText(
      "SELECT ID_INTEGRACAO_API, NOME, VALIDADE_TOKEN FROM ZELTA_MAT.INTEGRACAO_API"
      " WHERE ID_INTEGRACAO_API = :ID_INTEGRACAO_API");
  api.ParamByName("ID_INTEGRACAO_API")->SetAsFloat(rtl::StrToFloatDef(AIdAPI, 0));
  api.Open();
  const bool valido = !api.IsEmpty() && !api.FieldByName("VALIDADE_TOKEN")->IsNull() &&
                      rtl::Now().Value < api.FieldByName("VALIDADE_TOKEN")->AsDateTime().Value;
  api.Close();
  if (valido) return;
  try {
    TQuorvexCheckoutConn token;
    if (!token.RecursoHabilitado(AIdAPI, "Token")) throw rtl::Exception(kFalhaToken);
    int status = 0;
    std::string retorno;
    const std::string servico = token.RetornaNomeServico(AIdAPI, "Token");
    const std::string r =
        token.RequestJson(AIdAPI, "I", servico, "", AIdPedido, net::TJson::object(), "", status,
                          retorno, "I", TAutenticacao::BASIC, false, true);
    if (r != "OK" || status < 200 || status > 299) throw rtl::Exception(kFalhaToken);
    const cartao::TToken lido = cartao::LeToken(retorno);
    const std::string novo = lido.token;
    const double segundos = lido.segundos;
    if (rtl::Trim(novo).empty()) throw rtl::Exception(kFalhaToken);
    data::TQuery grava(&conn.Conexao());
    grava.SetSQLText(
        "UPDATE ZELTA_MAT.INTEGRACAO_API SET TOKEN = :TOKEN, VALIDADE_TOKEN = :VALIDADE"
        " WHERE ID_INTEGRACAO_API = :ID_INTEGRACAO_API");
    grava.ParamByName("TOKEN")->SetAsString(rtl::StoredSecret(novo));
    grava.ParamByName("VALIDADE")->SetAsDateTime(rtl::Now() + segundos / 86400.0);
    grava.ParamByName("ID_INTEGRACAO_API")->SetAsFloat(rtl::StrToFloatDef(AIdAPI, 0));
    grava.ExecSQL();
  } catch (const std::exception&) {
    throw rtl::Exception(kFalhaToken);
  }
}

void TCieloCheckout::AtualizaPercentualPreAutorizacao(data::TDatabase& db,
                                                      const std::string& AIdPedido) {
  const std::string chave = rtl::Trim(AIdPedido);
  if (chave.empty() || chave == "0") return;
  ExecutaBloco(db,
               "BEGIN ZELTA_VEN.PKG_PEDIDO.ATUALIZA_PERC_PRE_AUTORIZACAO(p_sequencial_pedido =>"
               " :SEQUENCIAL_PEDIDO); COMMIT; END;",
               [&](data::TQuery& q) {
                 q.ParamByName("SEQUENCIAL_PEDIDO")->SetAsFloat(rtl::StrToFloatDef(chave, 0));
               });
}

// ----------------------------------------------------------------- reply handlers

void TCieloCheckout::RegistraLink(data::TDatabase& db, const std::string& AIdPedido,
                                  const std::string& AJson, char AOperacao) {
  const rtl::TDateTime agora = rtl::Now();
  rtl::Variant idLink, urlLink, vigencia, valor, situacao;
  if (AOperacao != 'D') {
    if (rtl::Trim(AJson).empty()) throw rtl::Exception(kRetornoVazio);
    const cartao::TLink lido = cartao::LeLink(AJson);
    idLink = lido.id;
    urlLink = lido.url;
    valor = lido.valor;
    vigencia = lido.vigencia ? *lido.vigencia : agora + kValidadePadrao;
    situacao = std::string("E");
  }
  const bool link = AOperacao != 'D';
  const std::string sql =
      std::string(
          "BEGIN UPDATE ZELTA_VEN.PEDIDO SET ID_LINK = :ID_LINK, URL_LINK = :URL_LINK,"
          " SITUACAO = NVL(:SITUACAO, SITUACAO), CARTAO_SITUACAO = :CARTAO_SITUACAO"
          " WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO;"
          " INSERT INTO ZELTA_VEN.HISTORICO_TRANSACAO_CARTAO (ID_HISTORICO_TRANSACAO_CARTAO,"
          " SEQUENCIAL_PEDIDO, OPERACAO, DATA, DATA_EVENTO, VIGENCIA_AUTORIZACAO, VALOR, STATUS,"
          " LINK_PREAUTORIZACAO) VALUES (ZELTA_VEN.SQ_HISTORICO_TRANSACAO_CARTAO.NEXTVAL,"
          " :SEQUENCIAL_PEDIDO, :OPERACAO, :DATA, :DATA, :VIGENCIA, :VALOR, :STATUS,"
          " :URL_LINK);") +
      (link ? " ZELTA_VEN.PKG_PEDIDO.INSERIR_NOTIFICACAO_LINK_PGTO(:SEQUENCIAL_PEDIDO);" : "") +
      " END;";
  ExecutaBloco(db, sql, [&](data::TQuery& q) {
    q.ParamByName("ID_LINK")->SetValue(idLink);
    q.ParamByName("URL_LINK")->SetValue(urlLink);
    q.ParamByName("SITUACAO")->SetValue(situacao);
    q.ParamByName("CARTAO_SITUACAO")->SetAsString(link ? "P" : "C");
    q.ParamByName("SEQUENCIAL_PEDIDO")->SetAsFloat(rtl::StrToFloatDef(AIdPedido, 0));
    q.ParamByName("OPERACAO")->SetAsString(link ? "A" : "C");
    q.ParamByName("DATA")->SetAsDateTime(agora);
    q.ParamByName("VIGENCIA")->SetValue(vigencia);
    q.ParamByName("VALOR")->SetValue(valor);
    q.ParamByName("STATUS")->SetAsInteger(link ? 1 : 5);
  });
}

void TCieloCheckout::RegistraConsultaPagamentos(data::TDatabase& db, const std::string& AIdPedido,
                                                const std::string& AJson) {
  if (rtl::Trim(AJson).empty()) throw rtl::Exception(kRetornoVazio);
  const std::optional<cartao::TPagamento> lido = cartao::LePagamentos(AJson);
  if (!lido) return;
  const std::string orderNumber = lido->orderNumber;
  const rtl::TDateTime evento = lido->evento;
  const int codigo = lido->codigo;
  const double valor = lido->valor;
  const char *situacao, *cartao, *operacao;
  switch (codigo) {
    case 3:
      situacao = "C", cartao = "R", operacao = "C";
      break;
    case 4:
    case 5:
    case 8:
      situacao = "C", cartao = "C", operacao = "C";
      break;
    case 2:
    case 7:
      situacao = "A", cartao = "A", operacao = "P";
      break;
    default:
      return;
  }
  const rtl::TDateTime agora = rtl::Now();
  ExecutaBloco(
      db,
      "BEGIN ZELTA.PKG_RPL.ENABLE_REPLICATION_MODE;"
      " UPDATE ZELTA_VEN.PEDIDO SET ORDER_NUMBER_LINK = NVL(:ORDER_NUMBER, ORDER_NUMBER_LINK),"
      " SITUACAO = :SITUACAO, CARTAO_SITUACAO = :CARTAO_SITUACAO, DATA_ALTERACAO = :DATA"
      " WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO;"
      " INSERT INTO ZELTA_VEN.HISTORICO_TRANSACAO_CARTAO (ID_HISTORICO_TRANSACAO_CARTAO,"
      " SEQUENCIAL_PEDIDO, OPERACAO, DATA, DATA_EVENTO, VIGENCIA_AUTORIZACAO, VALOR, STATUS,"
      " LINK_PREAUTORIZACAO) VALUES (ZELTA_VEN.SQ_HISTORICO_TRANSACAO_CARTAO.NEXTVAL,"
      " :SEQUENCIAL_PEDIDO, :OPERACAO, :DATA, :DATA_EVENTO, :VIGENCIA, :VALOR, :STATUS, NULL);"
      " COMMIT; ZELTA.PKG_RPL.DISABLE_REPLICATION_MODE;"
      " EXCEPTION WHEN OTHERS THEN ZELTA.PKG_RPL.DISABLE_REPLICATION_MODE; RAISE; END;",
      [&](data::TQuery& q) {
        q.ParamByName("ORDER_NUMBER")
            ->SetValue(rtl::Trim(orderNumber).empty() ? rtl::Variant()
                                                      : rtl::Variant(rtl::Trim(orderNumber)));
        q.ParamByName("SITUACAO")->SetAsString(situacao);
        q.ParamByName("CARTAO_SITUACAO")->SetAsString(cartao);
        q.ParamByName("DATA")->SetAsDateTime(agora);
        q.ParamByName("SEQUENCIAL_PEDIDO")->SetAsFloat(rtl::StrToFloatDef(AIdPedido, 0));
        q.ParamByName("OPERACAO")->SetAsString(operacao);
        q.ParamByName("DATA_EVENTO")->SetAsDateTime(evento);
        q.ParamByName("VIGENCIA")->SetAsDateTime(agora + kValidadePadrao);
        q.ParamByName("VALOR")->SetAsFloat(valor);
        q.ParamByName("STATUS")->SetAsInteger(codigo);
      });
}

void TCieloCheckout::RegistraConsultaOrderNumber(data::TDatabase& db, const std::string& AIdPedido,
                                                 const std::string& AJson) {
  if (rtl::Trim(AJson).empty()) throw rtl::Exception(kRetornoVazio);
  const cartao::TPedido lido = cartao::LePedido(AJson);
  const double valor = lido.valor;
  const rtl::TDateTime evento = lido.evento;
  const rtl::TDateTime vigencia = lido.concluido + kValidadePadrao;
  const int codigo = lido.codigo;
  const std::string autorizacao = lido.autorizacao;
  const std::string bandeira = lido.bandeira;
  const char *cartao, *operacao;
  switch (codigo) {
    case 3:
      cartao = "R", operacao = "C";
      break;
    case 4:
    case 5:
    case 8:
      cartao = "C", operacao = "C";
      break;
    case 2:
    case 7:
      cartao = "A", operacao = "F";
      break;
    default:
      return;
  }
  ExecutaBloco(
      db,
      "BEGIN UPDATE ZELTA_VEN.PEDIDO SET CARTAO_SITUACAO = :CARTAO_SITUACAO"
      " WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO"
      " AND NVL(CARTAO_SITUACAO, ' ') <> :CARTAO_SITUACAO;"
      " INSERT INTO ZELTA_VEN.HISTORICO_TRANSACAO_CARTAO (ID_HISTORICO_TRANSACAO_CARTAO,"
      " SEQUENCIAL_PEDIDO, OPERACAO, DATA, DATA_EVENTO, VIGENCIA_AUTORIZACAO, VALOR, STATUS,"
      " BANDEIRA, CODIGO_AUTORIZACAO) VALUES (ZELTA_VEN.SQ_HISTORICO_TRANSACAO_CARTAO.NEXTVAL,"
      " :SEQUENCIAL_PEDIDO, :OPERACAO, :DATA, :DATA_EVENTO, :VIGENCIA, :VALOR, :STATUS,"
      " :BANDEIRA, :CODIGO_AUTORIZACAO); END;",
      [&](data::TQuery& q) {
        q.ParamByName("CARTAO_SITUACAO")->SetAsString(cartao);
        q.ParamByName("SEQUENCIAL_PEDIDO")->SetAsFloat(rtl::StrToFloatDef(AIdPedido, 0));
        q.ParamByName("OPERACAO")->SetAsString(operacao);
        q.ParamByName("DATA")->SetAsDateTime(rtl::Now());
        q.ParamByName("DATA_EVENTO")->SetAsDateTime(evento);
        q.ParamByName("VIGENCIA")->SetAsDateTime(vigencia);
        q.ParamByName("VALOR")->SetAsFloat(valor);
        q.ParamByName("STATUS")->SetAsInteger(codigo);
        q.ParamByName("BANDEIRA")->SetAsString(bandeira);
        q.ParamByName("CODIGO_AUTORIZACAO")->SetAsString(autorizacao);
      });
}

void TCieloCheckout::RegistraCapturaCancelamento(data::TDatabase& db, const std::string& AIdPedido,
                                                 const std::string& AJson, char AOperacao,
                                                 const std::string& AValorTotalNota) {
  if (rtl::Trim(AJson).empty()) throw rtl::Exception(kRetornoVazio);
  const int status = cartao::LeStatusTransacao(AJson);
  if (AOperacao == 'U') {
    const char* texto = nullptr;
    switch (status) {
      case 1:
      case 6:
        texto = "Transação em processamento";
        break;
      case 3:
        texto = "Transação não autorizada";
        break;
      case 4:
        texto = "Transação expirada";
        break;
      case 5:
        texto = "Transação cancelada pelo logista";
        break;
      case 8:
        texto = "Transação cancelada pelo cliente";
        break;
      default:
        break;
    }
    if (texto) throw rtl::Exception(std::string("Erro ao capturar a transação: ") + texto);
  }
  const bool captura = AOperacao == 'U';
  ExecutaBloco(db,
               "BEGIN UPDATE ZELTA_VEN.PEDIDO SET CARTAO_SITUACAO = :CARTAO_SITUACAO"
               " WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO;"
               " INSERT INTO ZELTA_VEN.HISTORICO_TRANSACAO_CARTAO (ID_HISTORICO_TRANSACAO_CARTAO,"
               " SEQUENCIAL_PEDIDO, OPERACAO, DATA, DATA_EVENTO, VALOR, STATUS)"
               " VALUES (ZELTA_VEN.SQ_HISTORICO_TRANSACAO_CARTAO.NEXTVAL, :SEQUENCIAL_PEDIDO,"
               " :OPERACAO, :DATA, :DATA, :VALOR, :STATUS); END;",
               [&](data::TQuery& q) {
                 q.ParamByName("CARTAO_SITUACAO")->SetAsString(captura ? "A" : "C");
                 q.ParamByName("SEQUENCIAL_PEDIDO")->SetAsFloat(rtl::StrToFloatDef(AIdPedido, 0));
                 q.ParamByName("OPERACAO")->SetAsString(captura ? "V" : "C");
                 q.ParamByName("DATA")->SetAsDateTime(rtl::Now());
                 q.ParamByName("VALOR")->SetAsFloat(
                     cartao::NumeroDoTexto(AValorTotalNota, "valor da nota") / 100.0);
                 q.ParamByName("STATUS")->SetAsInteger(status);
               });
}
