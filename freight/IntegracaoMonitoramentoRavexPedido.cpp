// Ravex route planner's order send: for each order chosen for planning, what it refers to (the
// client's type as a reference group, the state and city of the delivery address, the client as
// a reference point, the products) and then the order and its items. Every identifier Ravex
// gives is kept on the row it came from, so a send that stopped half-way resumes where it
// stopped, and the order is marked as sent in PEDIDO_INTEGRACAO.
#include <charconv>
#include <set>

#include "freight/TextoMonitoramento.h"
#include "freight/U_IntegracaoMonitoramentoViagens.h"
#include "frame/DataModuleLibrary.h"
#include "frame/routines/U_ZELTA.h"
#include "platform/rtl/SysUtils.h"

using namespace vcl;
using monitoramento::PontoDecimal;
using monitoramento::TrocaTodos;
using monitoramento::ValorUrl;
using net::TJson;

namespace {

constexpr const char* kVerifique = ", verifique no console de integração";

std::string Coluna(data::TQuery* q, const char* nome) {
  if (!q->Active() || q->IsEmpty()) return "";
  return q->FieldByName(nome)->AsString();
}

void GravaId(const char* sql, const std::string& id, const rtl::Variant& chave) {
  data::TQuery q(&Database1());
  q.SetSQLText(sql);
  q.ParamByName("VALOR")->SetValue(rtl::Variant(id));
  q.ParamByName("CHAVE")->SetValue(chave);
  q.ExecSQL();
}

std::string DuasCasas(double valor) {
  char buf[64];
  auto r = std::to_chars(buf, buf + sizeof buf, valor, std::chars_format::fixed, 2);
  return std::string(buf, r.ptr);
}

// An exchange that reached no answer of the platform (transport failure or server error).
bool SemResposta(const net::THttpResponse& r) {
  return r.StatusCode == 0 || r.StatusCode >= 500;
}

TJson Data(data::TQuery* q, const char* nome) {
  if (!q->Active() || q->IsEmpty() || q->FieldByName(nome)->IsNull()) return nullptr;
  return monitoramento::DataHoraUtc(q->FieldByName(nome)->AsDateTime());
}

}  // namespace

void TF_IntegracaoMonitoramentoViagens::CriaConsultasPedidoRavex() {
  // The client is the remittance client when the order has one. The state and city come from
  // the delivery place when it has a state, with the place's own Ravex identifiers, so a
  // client's identifiers never stand for another city.
  Q_Pedido = Own<data::TQuery>(this, "Q_Pedido", "TQuery", &Database1());
  Q_Pedido->SetSQLText(
      "SELECT P.SEQUENCIAL_PEDIDO, P.DATA_ENTREGA, P.DATA_EMISSAO, P.VALOR_TOTAL VALOR,"
      " P.OBSERVACAO, C.CODIGO_CLIENTE, C.CGC, C.INSCRICAO_ESTADUAL, C.RAZAO_SOCIAL,"
      " ZELTA_VEN.PKG_ENTIDADE.TELEFONE_ENTIDADE(C.ID_ENTIDADE) TELEFONE, C.E_MAIL, C.CONTATO,"
      " CASE WHEN LE.SEQUENCIAL_LOCAL_ENTREGA IS NULL THEN C.ENDERECO ||"
      " CASE WHEN C.NUMERO IS NULL THEN '' ELSE ', ' || C.NUMERO END"
      " ELSE LE.ENDERECO || CASE WHEN LE.NUMERO IS NULL THEN '' ELSE ', ' || LE.NUMERO END"
      " END ENDERECO,"
      " NVL(CASE WHEN LE.SEQUENCIAL_LOCAL_ENTREGA IS NULL THEN C.BAIRRO ELSE LE.BAIRRO END, ' ')"
      " BAIRRO,"
      " CASE WHEN LE.SEQUENCIAL_LOCAL_ENTREGA IS NULL THEN C.CEP ELSE LE.CEP END CEP,"
      " NVL(NVL(LE.LONGITUDE, C.LONGITUDE), 0) LONGITUDE,"
      " NVL(NVL(LE.LATITUDE, C.LATITUDE), 0) LATITUDE,"
      " NVL(LE.UF, C.UF) UF, NVL(LE.CIDADE, C.CIDADE) CIDADE,"
      " CASE WHEN LE.UF IS NOT NULL THEN LE.ID_CIDADE_RAVEX ELSE C.ID_CIDADE_RAVEX END"
      " ID_CIDADE_RAVEX,"
      " CASE WHEN LE.UF IS NOT NULL THEN LE.ID_UF_RAVEX ELSE C.ID_UF_RAVEX END ID_UF_RAVEX,"
      " CASE WHEN LE.UF IS NOT NULL THEN 'localEntrega' ELSE 'cliente' END IDENTIFICAUF,"
      " LE.SEQUENCIAL_LOCAL_ENTREGA, TC.DESCRICAO DESCRICAO_TIPO_CLIENTE,"
      " TC.ID_INTEGRACAO_RAVEX GRUPOREFERENCIAID, C.ID_INTEGRACAO_RAVEX PONTOREFERENCIAID,"
      " P.ID_INTEGRACAO_RAVEX PED_INTEGRACAO_RAVEX"
      " FROM ZELTA_VEN.PEDIDO P"
      " JOIN ZELTA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = NVL(P.CODIGO_CLIENTE_REMESSA,"
      " P.CODIGO_CLIENTE)"
      " JOIN ZELTA_FIN.TIPO_CLIENTE TC ON TC.SEQUENCIAL_TIPO_CLIENTE = C.SEQUENCIAL_TIPO_CLIENTE"
      " LEFT JOIN ZELTA_FIN.LOCAL_ENTREGA LE"
      " ON LE.SEQUENCIAL_LOCAL_ENTREGA = P.SEQUENCIAL_LOCAL_ENTREGA"
      " WHERE P.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO AND P.CODIGO_EMPRESA = :CODIGO_EMPRESA");
  Q_ValidaClienteRavex = Own<data::TQuery>(this, "Q_ValidaClienteRavex", "TQuery", &Database1());
  Q_ValidaClienteRavex->SetSQLText(
      "SELECT C.CODIGO_CLIENTE, C.SEQUENCIAL_TIPO_CLIENTE,"
      " C.ID_INTEGRACAO_RAVEX CLIENTE_INTEGRACAO_RAVEX,"
      " TC.ID_INTEGRACAO_RAVEX TIPO_CLIENTE_INTEGRACAO_RAVEX"
      " FROM ZELTA_FIN.CLIENTE C"
      " LEFT JOIN ZELTA_FIN.TIPO_CLIENTE TC ON TC.SEQUENCIAL_TIPO_CLIENTE = C.SEQUENCIAL_TIPO_CLIENTE"
      " WHERE C.CODIGO_CLIENTE = :CODIGO_CLIENTE");
  Q_ItemPedido = Own<data::TQuery>(this, "Q_ItemPedido", "TQuery", &Database1());
  Q_ItemPedido->SetSQLText(
      "SELECT I.QUANTIDADE, I.VALOR_UNITARIO, I.SEQUENCIAL_ITEM_PEDIDO,"
      " I.ID_INTEGRACAO_RAVEX ITEM_INTEGRACAO_RAVEX, P.ID_INTEGRACAO_RAVEX PED_INTEGRACAO_RAVEX,"
      " PR.ID_INTEGRACAO_RAVEX PROD_INTEGRACAO_RAVEX, PR.CODIGO_PRODUTO, PR.SEQUENCIAL_PRODUTO,"
      " PR.DESCRICAO, PR.UNIDADE_MEDIDA_INDEA, PR.PESO_BRUTO, PR.PESO_LIQUIDO, PR.PRECO_VENDA,"
      " (SELECT COUNT(*) FROM ZELTA_VEN.ITEM_PEDIDO I2"
      " WHERE I2.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO) TOTAL_REGISTRO"
      " FROM ZELTA_VEN.ITEM_PEDIDO I"
      " JOIN ZELTA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = I.SEQUENCIAL_PEDIDO"
      " JOIN ZELTA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO"
      " WHERE I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO AND P.CODIGO_EMPRESA = :CODIGO_EMPRESA"
      " ORDER BY I.SEQUENCIAL_ITEM_PEDIDO");
  // A shipped item weighs what was weighed; the others their quantity, unit items by their
  // average or net weight.
  Q_Peso = Own<data::TQuery>(this, "Q_Peso", "TQuery", &Database1());
  Q_Peso->SetSQLText(
      "SELECT PR.CODIGO_PRODUTO, SUM(CASE"
      " WHEN NVL(I.EXPEDIDO, 0) = 1 AND NVL(I.MODO_EMBARQUE, ' ') <> 'b' THEN"
      " CASE WHEN NVL(I.QUANTIDADE_PESO, 0) = 0 THEN NVL(I.QUANTIDADE, 0) ELSE I.QUANTIDADE_PESO"
      " END"
      " WHEN I.TIPO_UNIDADE_MEDIDA = 'u' THEN"
      " NVL(I.QUANTIDADE, 0) * NVL(I.PESO_MEDIO_ESTOQUE, NVL(PR.PESO_LIQUIDO, 0))"
      " ELSE NVL(I.QUANTIDADE, 0) END) PESO_BRUTO"
      " FROM ZELTA_VEN.ITEM_PEDIDO I"
      " JOIN ZELTA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = I.SEQUENCIAL_PEDIDO"
      " JOIN ZELTA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO"
      " WHERE I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO AND P.CODIGO_EMPRESA = :CODIGO_EMPRESA"
      " GROUP BY PR.CODIGO_PRODUTO ORDER BY PR.CODIGO_PRODUTO");
  Q_PedidoIntegracao = Own<data::TQuery>(this, "Q_PedidoIntegracao", "TQuery", &Database1());
  Q_PedidoIntegracao->SetSQLText(
      "SELECT ID_PEDIDO_INTEGRACAO, SITUACAO_INTEGRACAO FROM ZELTA_VEN.PEDIDO_INTEGRACAO"
      " WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO ORDER BY ID_PEDIDO_INTEGRACAO");
}

void TF_IntegracaoMonitoramentoViagens::AbreItensPedido() {
  Q_ItemPedido->Close();
  Q_ItemPedido->ParamByName("SEQUENCIAL_PEDIDO")->SetValue(rtl::Variant(vSequencialPedido));
  Q_ItemPedido->ParamByName("CODIGO_EMPRESA")->SetValue(rtl::Variant(vCodigoEmpresa));
  Q_ItemPedido->Open();
}

bool TF_IntegracaoMonitoramentoViagens::enviarGrupoReferencia(const std::string& ARecurso,
                                                              int AIdAPI) {
  exibirLog("Enviando Tipo de Cliente...", clBlack);
  PreVerificacao(ARecurso, AIdAPI);
  TJson corpo = TJson::object();
  corpo["nome"] = vDescricaoTipoCliente.empty() ? Coluna(Q_Pedido, "DESCRICAO_TIPO_CLIENTE")
                                                : vDescricaoTipoCliente;
  const std::string enviado = net::JsonText(corpo);
  const net::THttpResponse r = TrocaRavex("POST", RecursoUrl(), enviado);
  if (SemResposta(r)) {
    FalhaViagem(r, ARecurso, enviado, "Envio de Grupo de Referência Pendente",
                "Atenção! Falha no Envio do Grupo de Referência - " + r.Body + kVerifique, false);
    rtl::Abort();
  }
  // Refused: the reference point goes without its group.
  if (!RavexAceitou(r)) return true;
  GuardaIdRavex(
      "UPDATE ZELTA_FIN.TIPO_CLIENTE SET ID_INTEGRACAO_RAVEX = :VALOR"
      " WHERE SEQUENCIAL_TIPO_CLIENTE = :CHAVE",
      rtl::Variant(vSequencialTipoCliente), r, "Tipo de Cliente enviado com sucesso...",
      "Confirmação de Envio do Grupo de Referência Concluído", enviado, "", ARecurso, AIdAPI);
  return true;
}

bool TF_IntegracaoMonitoramentoViagens::LocalizaRavex(bool cidade, const std::string& ARecurso,
                                                      int AIdAPI) {
  exibirLog(cidade ? "Buscando Cidade..." : "Buscando Estado...", clBlack);
  if (!PreVerificacaoViagem(ARecurso, AIdAPI)) return false;
  if (vErro) return true;
  std::string url = RecursoUrl();
  if (cidade) {
    url = TrocaTodos(url, ":estadoId", ValorUrl(Coluna(Q_Pedido, "ID_UF_RAVEX")));
    url = TrocaTodos(url, ":nome", ValorUrl(Coluna(Q_Pedido, "CIDADE")));
  } else {
    url = TrocaTodos(url, ":sigla", ValorUrl(Coluna(Q_Pedido, "UF")));
    url = TrocaTodos(url, ":pais", "Brasil");
  }
  const net::THttpResponse r = TrocaRavex("GET", url, "");
  const std::string nome = cidade ? "ObterCidade" : "ObterEstado";
  if (SemResposta(r))
    return FalhaViagem(r, ARecurso, url, cidade ? "Localiza ObterCidade Pendente"
                                                : "Localiza ObterEstado Pendente",
                       "Atenção! Falha no " + nome + " - " + r.Body + kVerifique, true);
  const std::string id = getCamposJsonString(r.Body, "id");
  if (!RavexAceitou(r) || id.empty()) {
    exibirLog(cidade ? "Cidade não encontrada" : "Estado não encontrada", clHighlight);
    return true;
  }
  vStatusCode = 200;
  const bool noLocal = Coluna(Q_Pedido, "IDENTIFICAUF") == "localEntrega" &&
                       !Coluna(Q_Pedido, "SEQUENCIAL_LOCAL_ENTREGA").empty();
  const char* coluna = cidade ? "ID_CIDADE_RAVEX" : "ID_UF_RAVEX";
  const std::string sql =
      noLocal ? std::string("UPDATE ZELTA_FIN.LOCAL_ENTREGA SET ") + coluna +
                    " = :VALOR WHERE SEQUENCIAL_LOCAL_ENTREGA = :CHAVE"
              : std::string("UPDATE ZELTA_FIN.CLIENTE SET ") + coluna +
                    " = :VALOR WHERE CODIGO_CLIENTE = :CHAVE";
  GravaId(sql.c_str(), id,
          Q_Pedido->FieldByName(noLocal ? "SEQUENCIAL_LOCAL_ENTREGA" : "CODIGO_CLIENTE")->Value());
  exibirLog(cidade ? "Cidade encontrado com sucesso..." : "Estado encontrado com sucesso...",
            clGreen);
  GravarLogIntegracao(ARecurso, kLogInclusao, nome, r.Body, url,
                      rtl::FloatToStr(vSequencialPedido), r.StatusCode, AIdAPI);
  return true;
}

bool TF_IntegracaoMonitoramentoViagens::ObterEstado(const std::string& ARecurso, int AIdAPI) {
  return LocalizaRavex(false, ARecurso, AIdAPI);
}

bool TF_IntegracaoMonitoramentoViagens::ObterCidade(const std::string& ARecurso, int AIdAPI) {
  return LocalizaRavex(true, ARecurso, AIdAPI);
}

bool TF_IntegracaoMonitoramentoViagens::enviarPontoReferencia(const std::string& ARecurso,
                                                              int AIdAPI) {
  exibirLog("Enviando Ponto de Referencia...", clBlack);
  if (Coluna(Q_Pedido, "ID_CIDADE_RAVEX").empty()) {
    exibirLog(
        "cidadeId não encontrada, verifique se a cidade informada do cliente possui cadastro na "
        "plataforma Ravex e envie novamente.",
        clRed);
    rtl::Abort();
  }
  PreVerificacao(ARecurso, AIdAPI);
  const std::string documento = monitoramento::SoNumero(Coluna(Q_Pedido, "CGC"));
  TJson corpo = TJson::object();
  corpo["codigo"] = Coluna(Q_Pedido, "CODIGO_CLIENTE");
  corpo["tipoPessoa"] = documento.size() == 14 ? "J" : "F";
  corpo["cnPjCpf"] = Coluna(Q_Pedido, "CGC");
  corpo["numeroIdentificacao"] = Coluna(Q_Pedido, "INSCRICAO_ESTADUAL");
  corpo["nome"] = Coluna(Q_Pedido, "RAZAO_SOCIAL");
  corpo["telefone"] =
      monitoramento::Primeiros(monitoramento::SoNumero(Coluna(Q_Pedido, "TELEFONE")), 20);
  corpo["email"] = Coluna(Q_Pedido, "E_MAIL");
  corpo["contato"] = Coluna(Q_Pedido, "E_MAIL");
  corpo["endereco"] = Coluna(Q_Pedido, "ENDERECO");
  corpo["complemento"] = "";
  corpo["bairro"] = Coluna(Q_Pedido, "BAIRRO");
  corpo["cep"] = monitoramento::Primeiros(monitoramento::SoNumero(Coluna(Q_Pedido, "CEP")), 10);
  corpo["latitude"] = Coluna(Q_Pedido, "LATITUDE");
  corpo["longitude"] = Coluna(Q_Pedido, "LONGITUDE");
  corpo["grupoReferenciaId"] = Coluna(Q_Pedido, "GRUPOREFERENCIAID");
  corpo["cidadeId"] = Coluna(Q_Pedido, "ID_CIDADE_RAVEX");
  const std::string enviado = net::JsonText(corpo);
  const net::THttpResponse r = TrocaRavex("POST", RecursoUrl(), enviado);
  if (!RavexAceitou(r)) {
    FalhaViagem(r, ARecurso, enviado, "Envio de Ponto de Referência Pendente",
                "Atenção! Falha no Envio do Ponto de Referência - " + r.Body + kVerifique, false);
    rtl::Abort();
  }
  GuardaIdRavex(
      "UPDATE ZELTA_FIN.CLIENTE SET ID_INTEGRACAO_RAVEX = :VALOR WHERE CODIGO_CLIENTE = :CHAVE",
      rtl::Variant(vCodigoCliente), r, "Ponto de Referência enviado com sucesso...",
      "Envio de Ponto de Referência Concluído", enviado, getCamposJsonString(r.Body, "data"),
      ARecurso, AIdAPI);
  return true;
}

bool TF_IntegracaoMonitoramentoViagens::enviarProdutos(const std::string& ARecurso, int AIdAPI) {
  const std::string produto = rtl::FloatToStr(vSequencialProduto);
  exibirLog("Enviando Produto: " + produto, clBlack);
  PreVerificacao(ARecurso, AIdAPI);
  TJson corpo = TJson::object();
  corpo["codigo"] = Coluna(Q_ItemPedido, "CODIGO_PRODUTO");
  corpo["descricao"] = Coluna(Q_ItemPedido, "DESCRICAO");
  corpo["unidade"] = Coluna(Q_ItemPedido, "UNIDADE_MEDIDA_INDEA");
  corpo["pesoLiquido"] = Coluna(Q_ItemPedido, "PESO_LIQUIDO");
  corpo["pesoBruto"] = Coluna(Q_ItemPedido, "PESO_BRUTO");
  const std::string enviado = net::JsonText(corpo);
  const net::THttpResponse r = TrocaRavex("POST", RecursoUrl(), enviado);
  if (!RavexAceitou(r))
    return FalhaViagem(r, ARecurso, enviado, "Envio de Produto Pendente",
                       "Atenção! Falha no Envio do Produto - " + r.Body + kVerifique, false);
  const std::string sucesso = "Produto: " + produto + " enviado com sucesso!";
  GuardaIdRavex(
      "UPDATE ZELTA_VEN.PRODUTO SET ID_INTEGRACAO_RAVEX = :VALOR"
      " WHERE SEQUENCIAL_PRODUTO = :CHAVE",
      rtl::Variant(vSequencialProduto), r, sucesso.c_str(), "Envio de Produto Concluído", enviado,
      produto, ARecurso, AIdAPI);
  return true;
}

bool TF_IntegracaoMonitoramentoViagens::enviarPedido(const std::string& ARecurso, int AIdAPI) {
  exibirLog("Enviando Pedido", clBlack);
  PreVerificacao(ARecurso, AIdAPI);
  Q_Peso->Close();
  Q_Peso->ParamByName("SEQUENCIAL_PEDIDO")->SetValue(rtl::Variant(vSequencialPedido));
  Q_Peso->ParamByName("CODIGO_EMPRESA")->SetValue(rtl::Variant(vCodigoEmpresa));
  Q_Peso->Open();
  // The order weighs what all its products weigh.
  double peso = 0;
  for (Q_Peso->First(); !Q_Peso->Eof(); Q_Peso->Next())
    peso += Q_Peso->FieldByName("PESO_BRUTO")->AsFloat();
  TJson corpo = TJson::object();
  corpo["numero"] = Coluna(Q_Pedido, "SEQUENCIAL_PEDIDO");
  corpo["estimativaEntrega"] = Data(Q_Pedido, "DATA_ENTREGA");
  corpo["dataPedido"] = Data(Q_Pedido, "DATA_EMISSAO");
  corpo["pesoBruto"] = DuasCasas(peso);
  corpo["pesoLiquido"] = DuasCasas(peso);
  corpo["valorPedido"] = PontoDecimal(Coluna(Q_Pedido, "VALOR"));
  corpo["observacoes"] = Coluna(Q_Pedido, "OBSERVACAO");
  corpo["unidadeId"] = Coluna(Q_Parametros, "ID_EMPRESA_RAVEX");
  corpo["pontoReferenciaId"] = Coluna(Q_Pedido, "PONTOREFERENCIAID");
  const std::string enviado = net::JsonText(corpo);
  const net::THttpResponse r = TrocaRavex("POST", RecursoUrl(), enviado);
  if (!RavexAceitou(r))
    return FalhaViagem(r, ARecurso, enviado, "Envio de Pedido Pendente",
                       "Atenção! Falha no Envio do Pedido - " + r.Body +
                           ", verique no console de integração",
                       false);
  vStatusCode = 200;
  const std::string id = getCamposJsonString(r.Body, "data");
  GravaId("UPDATE ZELTA_VEN.PEDIDO SET ID_INTEGRACAO_RAVEX = :VALOR"
          " WHERE SEQUENCIAL_PEDIDO = :CHAVE",
          id, rtl::Variant(vSequencialPedido));
  GravarLogIntegracao(ARecurso, kLogInclusao, "Confirmação de Envio do Pedido Concluído", r.Body,
                      enviado, id, r.StatusCode, AIdAPI);
  return true;
}

bool TF_IntegracaoMonitoramentoViagens::enviarItensPedido(const std::string& ARecurso,
                                                          int AIdAPI) {
  const std::string item = rtl::FloatToStr(vSequencialItemPedido);
  exibirLog("Enviando Item: " + item, clBlack);
  PreVerificacao(ARecurso, AIdAPI);
  const std::string url =
      TrocaTodos(RecursoUrl(), ":id_pedido", ValorUrl(Coluna(Q_ItemPedido, "PED_INTEGRACAO_RAVEX")));
  TJson corpo = TJson::object();
  corpo["quantidade"] = Coluna(Q_ItemPedido, "QUANTIDADE");
  corpo["valorUnitario"] = PontoDecimal(Coluna(Q_ItemPedido, "VALOR_UNITARIO"));
  corpo["produtoId"] = Coluna(Q_ItemPedido, "PROD_INTEGRACAO_RAVEX");
  const std::string enviado = net::JsonText(corpo);
  const net::THttpResponse r = TrocaRavex("POST", url, enviado);
  if (SemResposta(r))
    return FalhaViagem(r, ARecurso, enviado, "Envio de Itens do Pedido Pendente",
                       "Atenção! Falha no Envio de Itens do Pedido - " + r.Body + kVerifique,
                       false);
  if (!RavexAceitou(r)) return false;
  const std::string sucesso = "Itens do Pedido: " + item + " enviado com sucesso...";
  GuardaIdRavex(
      "UPDATE ZELTA_VEN.ITEM_PEDIDO SET ID_INTEGRACAO_RAVEX = :VALOR"
      " WHERE SEQUENCIAL_ITEM_PEDIDO = :CHAVE",
      rtl::Variant(vSequencialItemPedido), r, sucesso.c_str(),
      "Confirmação de Envio de Itens do Pedido Concluído", enviado, item, ARecurso, AIdAPI);
  return true;
}

void TF_IntegracaoMonitoramentoViagens::MarcaPedidoIntegrado() {
  Q_PedidoIntegracao->Close();
  Q_PedidoIntegracao->ParamByName("SEQUENCIAL_PEDIDO")->SetValue(rtl::Variant(vSequencialPedido));
  Q_PedidoIntegracao->Open();
  data::TQuery q(&Database1());
  if (!Q_PedidoIntegracao->IsEmpty()) {
    if (Coluna(Q_PedidoIntegracao, "SITUACAO_INTEGRACAO") == "E") return;
    q.SetSQLText(
        "UPDATE ZELTA_VEN.PEDIDO_INTEGRACAO SET SITUACAO_INTEGRACAO = 'E'"
        " WHERE ID_PEDIDO_INTEGRACAO = :ID");
    q.ParamByName("ID")->SetValue(Q_PedidoIntegracao->FieldByName("ID_PEDIDO_INTEGRACAO")->Value());
    q.ExecSQL();
    return;
  }
  // Guarded in the statement itself: another clerk's send of the same order marks it once.
  q.SetSQLText(
      "INSERT INTO ZELTA_VEN.PEDIDO_INTEGRACAO (ID_PEDIDO_INTEGRACAO, SEQUENCIAL_PEDIDO,"
      " SITUACAO_PEDIDO, SITUACAO_INTEGRACAO, NOME_ARQUIVO)"
      " SELECT :ID, :PEDIDO, 'F', 'E', 'API' FROM DUAL WHERE NOT EXISTS (SELECT 1"
      " FROM ZELTA_VEN.PEDIDO_INTEGRACAO WHERE SEQUENCIAL_PEDIDO = :PEDIDO)");
  q.ParamByName("ID")->SetValue(rtl::Variant(Sequence("ZELTA_VEN.SQ_PEDIDO_INTEGRACAO")));
  q.ParamByName("PEDIDO")->SetValue(rtl::Variant(vSequencialPedido));
  q.ExecSQL();
}

void TF_IntegracaoMonitoramentoViagens::OperacaoEnviaPedido(const std::string& AIntegracao,
                                                            std::string&, int AIdAPI) {
  if (!ValidaParametrizacao(AIntegracao, AIdAPI)) return;
  if (!Autenticacao("Authenticate", AIdAPI)) return;
  std::vector<double> pedidos;
  {
    data::TQuery q(&Database1());
    q.SetSQLText(
        "SELECT P.SEQUENCIAL_PEDIDO FROM ZELTA_VEN.PEDIDO P WHERE P.SEQUENCIAL_PEDIDO IN"
        " (SELECT NUMERO FROM ZELTA.CLAUSULA_IN WHERE CHAVE = 1) ORDER BY P.SEQUENCIAL_PEDIDO");
    q.Open();
    for (; !q.Eof(); q.Next()) pedidos.push_back(q.FieldByName("SEQUENCIAL_PEDIDO")->AsFloat());
  }
  std::set<std::string> produtosEnviados;
  for (double p : pedidos) {
    vSequencialPedido = p;
    const std::string pedido = rtl::FloatToStr(p);
    exibirLog("Integrando Pedido " + pedido + "...", clBlack);
    openQuerys("EnviaPedidoRavex");
    if (Q_Pedido->IsEmpty()) {
      exibirLog("Atenção! Pedido " + pedido +
                    " não é da empresa ou seu cliente não tem tipo de cliente: nada foi enviado.",
                clRed);
      vErro = true;
      return;
    }
    if (Coluna(Q_ValidaClienteRavex, "TIPO_CLIENTE_INTEGRACAO_RAVEX").empty()) {
      if (!enviarGrupoReferencia("enviarGrupoReferencia", AIdAPI)) return;
      openQuerys("EnviaPedidoRavex");
    }
    if (Coluna(Q_Pedido, "ID_CIDADE_RAVEX").empty()) {
      if (Coluna(Q_Pedido, "ID_UF_RAVEX").empty()) {
        if (!ObterEstado("obterEstado", AIdAPI)) return;
        openQuerys("EnviaPedidoRavex");
      }
      if (Coluna(Q_Pedido, "ID_CIDADE_RAVEX").empty()) {
        if (!ObterCidade("obterCidade", AIdAPI)) return;
        openQuerys("EnviaPedidoRavex");
      }
    } else {
      exibirLog("Cidade e Estado já parametrizados...", clBlack);
    }
    if (Coluna(Q_ValidaClienteRavex, "CLIENTE_INTEGRACAO_RAVEX").empty()) {
      openQuerys("EnviaPedidoRavex");
      if (!enviarPontoReferencia("enviarPontoReferencia", AIdAPI)) return;
    }
    AbreItensPedido();
    for (; !Q_ItemPedido->Eof(); Q_ItemPedido->Next()) {
      const std::string produto = Coluna(Q_ItemPedido, "SEQUENCIAL_PRODUTO");
      if (!Coluna(Q_ItemPedido, "PROD_INTEGRACAO_RAVEX").empty() ||
          produtosEnviados.count(produto))
        continue;
      vSequencialProduto = Q_ItemPedido->FieldByName("SEQUENCIAL_PRODUTO")->AsFloat();
      if (!enviarProdutos("enviarProdutos", AIdAPI)) return;
      produtosEnviados.insert(produto);
    }
    openQuerys("EnviaPedidoRavex");
    if (Coluna(Q_Pedido, "PED_INTEGRACAO_RAVEX").empty() &&
        !enviarPedido("enviarPedido", AIdAPI))
      return;
    AbreItensPedido();
    for (; !Q_ItemPedido->Eof(); Q_ItemPedido->Next()) {
      if (!Coluna(Q_ItemPedido, "ITEM_INTEGRACAO_RAVEX").empty()) continue;
      vSequencialItemPedido = Q_ItemPedido->FieldByName("SEQUENCIAL_ITEM_PEDIDO")->AsFloat();
      if (!enviarItensPedido("enviarItensPedido", AIdAPI)) return;
    }
    MarcaPedidoIntegrado();
    exibirLog("Pedido " + pedido + " integrado com sucesso...", clGreen);
    exibirLog("....................................", clBlack);
  }
}
