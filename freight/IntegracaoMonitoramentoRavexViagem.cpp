// Ravex over REST: a billed load reported as a billed trip with one delivery per order, the
// authorised invoices of each order and the items of each invoice. Every object Ravex accepts
// keeps its identifier on the row it came from, so a send that stopped half-way goes on where
// it stopped; the cancel removes the trip and clears them all.
#include "freight/TextoMonitoramento.h"
#include "freight/U_IntegracaoMonitoramentoViagens.h"
#include "frame/DataModuleLibrary.h"
#include "frame/routines/U_ZELTA.h"
#include "platform/rtl/SysUtils.h"

using namespace vcl;
using net::TJson;

namespace {

std::string Troca(std::string texto, const std::string& de, const std::string& para) {
  for (size_t p = texto.find(de); p != std::string::npos; p = texto.find(de, p + para.size()))
    texto.replace(p, de.size(), para);
  return texto;
}

std::string Campo(data::TQuery* q, const char* nome) {
  if (!q->Active() || q->IsEmpty()) return "";
  return q->FieldByName(nome)->AsString();
}

// The column's text with its first decimal comma as a point.
std::string Ponto(data::TQuery* q, const char* nome) {
  std::string t = Campo(q, nome);
  if (const size_t p = t.find(','); p != std::string::npos) t[p] = '.';
  return t;
}

void Grava(const char* sql, const rtl::Variant& valor, const rtl::Variant& chave) {
  data::TQuery q(&Database1());
  q.SetSQLText(sql);
  q.ParamByName("VALOR")->SetValue(valor);
  q.ParamByName("CHAVE")->SetValue(chave);
  q.ExecSQL();
}

constexpr const char* kFiltroCarga =
    " AND (:CODIGO_EMPRESA = 0 OR R.CODIGO_EMPRESA = :CODIGO_EMPRESA)"
    " AND NVL(R.SITUACAO, ' ') <> 'C'";

}  // namespace

void TF_IntegracaoMonitoramentoViagens::CriaConsultasViagemRavex() {
  // A transshipment or a load with a returned invoice is no trip of its own.
  Q_ViagemFaturada = Own<data::TQuery>(this, "Q_ViagemFaturada", "TQuery", &Database1());
  Q_ViagemFaturada->SetSQLText(
      std::string(
          "SELECT R.SEQUENCIAL_ROMANEIO IDENTIFICADOR,"
          " (SELECT SUM(N.PESO_BRUTO) FROM ZELTA_MAT.NOTA_SAIDA N"
          " WHERE N.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO) PESOBRUTOTOTAL,"
          " (SELECT SUM(N.PESO_LIQUIDO) FROM ZELTA_MAT.NOTA_SAIDA N"
          " WHERE N.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO) PESOLIQUIDOTOTAL,"
          " (SELECT SUM(N.VALOR_TOTAL) FROM ZELTA_MAT.NOTA_SAIDA N"
          " WHERE N.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO) VALOR,"
          " (SELECT SUM(N.QUANTIDADE_VOLUMES) FROM ZELTA_MAT.NOTA_SAIDA N"
          " WHERE N.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO) QUANTIDADECAIXAS,"
          " R.KM_FINAL KMESTIMADO, PA.ID_EMBARCADOR_RAVEX, PA.ID_EMPRESA_RAVEX UNIDADEID,"
          " PR.ID_INTEGRACAO_RAVEX COOPERATIVAID, PR.ID_INTEGRACAO_RAVEX TRANSPORTADORAID,"
          " E.ID_INTEGRACAO_RAVEX VEICULOID, NVL(R.ID_VIAGEM_MONITORAMENTO, 0) ID_MONITORAMENTO"
          " FROM ZELTA_VEN.ROMANEIO R"
          " JOIN ZELTA_FIS.EMPRESA EM ON EM.CODIGO_EMPRESA = R.CODIGO_EMPRESA"
          " LEFT JOIN ZELTA_VEN.PARAMETROS PA ON PA.CODIGO_EMPRESA = R.CODIGO_EMPRESA"
          " LEFT JOIN ZELTA_FRO.EQUIPAMENTO E ON E.CODIGO_EQUIPAMENTO = R.CODIGO_VEICULO"
          " LEFT JOIN ZELTA_FRO.PROPRIETARIO PR ON PR.CODIGO_PROPRIETARIO = E.CODIGO_PROPRIETARIO"
          " WHERE R.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO AND NVL(R.TRANSBORDO_CARGA, 0) = 0"
          " AND NOT EXISTS (SELECT 1 FROM ZELTA_MAT.NOTA_SAIDA N"
          " JOIN ZELTA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = N.SEQUENCIAL_PEDIDO"
          " JOIN ZELTA_MAT.NOTA_DEVOLUCAO D ON D.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA"
          " WHERE P.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO)") +
      kFiltroCarga);
  // The place of delivery when the order has one, else the client's.
  Q_Entregas = Own<data::TQuery>(this, "Q_Entregas", "TQuery", &Database1());
  Q_Entregas->SetSQLText(
      std::string(
          "SELECT P.SEQUENCIAL_PEDIDO, P.ID_ENTREGA_MONITORAMENTO,"
          " NVL(LE.LATITUDE, C.LATITUDE) LATITUDE, NVL(LE.LONGITUDE, C.LONGITUDE) LONGITUDE,"
          " (SELECT SUM(N.PESO_BRUTO) FROM ZELTA_MAT.NOTA_SAIDA N"
          " WHERE N.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO) PESO_BRUTO,"
          " (SELECT SUM(N.PESO_LIQUIDO) FROM ZELTA_MAT.NOTA_SAIDA N"
          " WHERE N.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO) PESO_LIQUIDO,"
          " TC.DESCRICAO TIPOCLIENTE,"
          " CASE WHEN LE.SEQUENCIAL_LOCAL_ENTREGA IS NULL THEN C.CIDADE || '/' || C.UF"
          " ELSE LE.CIDADE || '/' || LE.UF END CIDADE,"
          " CASE WHEN LE.SEQUENCIAL_LOCAL_ENTREGA IS NULL THEN C.BAIRRO ELSE LE.BAIRRO END BAIRRO,"
          " C.ID_INTEGRACAO_RAVEX PONTOREFERENCIAID"
          " FROM ZELTA_VEN.PEDIDO P"
          " JOIN ZELTA_VEN.ROMANEIO R ON R.SEQUENCIAL_ROMANEIO = P.SEQUENCIAL_ROMANEIO"
          " LEFT JOIN ZELTA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = P.CODIGO_CLIENTE"
          " LEFT JOIN ZELTA_FIN.TIPO_CLIENTE TC"
          " ON TC.SEQUENCIAL_TIPO_CLIENTE = C.SEQUENCIAL_TIPO_CLIENTE"
          " LEFT JOIN ZELTA_FIN.LOCAL_ENTREGA LE"
          " ON LE.SEQUENCIAL_LOCAL_ENTREGA = P.SEQUENCIAL_LOCAL_ENTREGA"
          " WHERE R.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO") +
      kFiltroCarga + " ORDER BY P.ORDEM_CARREGAMENTO DESC, P.SEQUENCIAL_PEDIDO");
  // Authorised invoices of the load's orders, with the authorised CT-e carrying each.
  Q_NotasFiscais = Own<data::TQuery>(this, "Q_NotasFiscais", "TQuery", &Database1());
  Q_NotasFiscais->SetSQLText(
      std::string(
          "SELECT NF.ID_NOTA_FISCAL, NF.NUMERO_DOCUMENTO NUMERO, NF.SERIE,"
          " SUM(N.PESO_BRUTO) PESOBRUTO, SUM(N.PESO_LIQUIDO) PESOLIQUIDO, SUM(N.VALOR_TOTAL) VALOR,"
          " SUM(N.QUANTIDADE_VOLUMES) QUANTIDADECAIXAS, CT.NUMERO_DOCUMENTO NUMEROCTE,"
          " CT.DATA_EMISSAO DATAEMISSAOCTE, NVL(CT.VALOR_CARGA, 0) VALORCTE,"
          " PA.ID_EMBARCADOR_RAVEX REMETENDEID, R.ID_VIAGEM_MONITORAMENTO,"
          " N.SEQUENCIAL_NOTA_SAIDA, P.ID_ENTREGA_MONITORAMENTO NUMEROPEDIDO,"
          " NF.ID_INTEGRACAO_MONITORAMENTO ID_MONITORAMENTO_NOTA"
          " FROM ZELTA_MAT.NOTA_SAIDA N"
          " JOIN ZELTA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = N.SEQUENCIAL_PEDIDO"
          " JOIN ZELTA_VEN.ROMANEIO R ON R.SEQUENCIAL_ROMANEIO = P.SEQUENCIAL_ROMANEIO"
          " JOIN ZELTA_NFE.NOTA_FISCAL NF ON NF.ID_NOTA_FISCAL = N.ID_NOTA_FISCAL"
          " LEFT JOIN ZELTA_VEN.PARAMETROS PA ON PA.CODIGO_EMPRESA = R.CODIGO_EMPRESA"
          " LEFT JOIN (SELECT VP.SEQUENCIAL_NOTA_SAIDA, C.NUMERO_DOCUMENTO, C.DATA_EMISSAO,"
          " C.VALOR_CARGA FROM ZELTA_FIS.CTE C"
          " JOIN ZELTA_FIS.CTE_VIAGEM_PEDIDO VP ON VP.ID_CTE = C.ID_CTE WHERE C.SITUACAO = 'A') CT"
          " ON CT.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA"
          " WHERE R.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO AND NF.SITUACAO = 'A'") +
      kFiltroCarga +
      " GROUP BY NF.ID_NOTA_FISCAL, NF.NUMERO_DOCUMENTO, NF.SERIE, CT.NUMERO_DOCUMENTO,"
      " CT.DATA_EMISSAO, CT.VALOR_CARGA, PA.ID_EMBARCADOR_RAVEX, R.ID_VIAGEM_MONITORAMENTO,"
      " N.SEQUENCIAL_NOTA_SAIDA, P.ID_ENTREGA_MONITORAMENTO, NF.ID_INTEGRACAO_MONITORAMENTO"
      " ORDER BY N.SEQUENCIAL_NOTA_SAIDA, NF.ID_NOTA_FISCAL");
  Q_ItensNotasFiscais = Own<data::TQuery>(this, "Q_ItensNotasFiscais", "TQuery", &Database1());
  Q_ItensNotasFiscais->SetSQLText(
      std::string(
          "SELECT ROW_NUMBER() OVER (ORDER BY N.SEQUENCIAL_NOTA_SAIDA, I.ID_ITEM_NOTA) SEQUENCIA,"
          " I.CODIGO_PRODUTO REFERENCIAITEM, I.DESCRICAO DESCRICAOITEM, I.UNIDADE_MEDIDA UNIDADE,"
          " I.VALOR_UNITARIO VALORUNITARIO, N.QUANTIDADE_VOLUMES QUANTIDADE,"
          " CASE WHEN I.UNIDADE_MEDIDA = 'KG' THEN I.QUANTIDADE"
          " ELSE I.QUANTIDADE * PR.PESO_BRUTO END PESOBRUTO,"
          " I.ID_ITEM_NOTA, I.ID_INTEGRACAO_MONITORAMENTO, I.ID_NOTA_FISCAL,"
          " PR.ID_INTEGRACAO_RAVEX PRODUTOID"
          " FROM ZELTA_NFE.ITEM_NOTA I"
          " JOIN ZELTA_MAT.NOTA_SAIDA N ON N.ID_NOTA_FISCAL = I.ID_NOTA_FISCAL"
          " JOIN ZELTA_VEN.ROMANEIO R ON R.SEQUENCIAL_ROMANEIO = N.SEQUENCIAL_ROMANEIO"
          " LEFT JOIN ZELTA_VEN.PRODUTO PR ON PR.CODIGO_PRODUTO = I.CODIGO_PRODUTO"
          " WHERE I.ID_NOTA_FISCAL = :ID_NOTA_FISCAL AND R.SEQUENCIAL_ROMANEIO = "
          ":SEQUENCIAL_ROMANEIO") +
      kFiltroCarga + " ORDER BY N.SEQUENCIAL_NOTA_SAIDA, I.ID_ITEM_NOTA");
}

void TF_IntegracaoMonitoramentoViagens::openQuerys(const std::string& vProcesso) {
  if (Layout() != "X") return;
  if (vProcesso == "EnviaPedidoRavex") {
    Q_Pedido->Close();
    Q_Pedido->ParamByName("CODIGO_EMPRESA")->SetValue(rtl::Variant(vCodigoEmpresa));
    Q_Pedido->ParamByName("SEQUENCIAL_PEDIDO")->SetValue(rtl::Variant(vSequencialPedido));
    Q_Pedido->Open();
    Q_ValidaClienteRavex->Close();
    Q_ValidaClienteRavex->ParamByName("CODIGO_CLIENTE")
        ->SetValue(Q_Pedido->IsEmpty() ? rtl::Variant()
                                       : Q_Pedido->FieldByName("CODIGO_CLIENTE")->Value());
    Q_ValidaClienteRavex->Open();
    vCodigoCliente = Q_ValidaClienteRavex->IsEmpty()
                         ? 0
                         : Q_ValidaClienteRavex->FieldByName("CODIGO_CLIENTE")->AsFloat();
    vSequencialTipoCliente =
        Q_ValidaClienteRavex->IsEmpty()
            ? 0
            : Q_ValidaClienteRavex->FieldByName("SEQUENCIAL_TIPO_CLIENTE")->AsFloat();
    return;
  }
  if (vProcesso != "MonitoramentoRavex") return;
  for (data::TQuery* q : {Q_ViagemFaturada, Q_Entregas, Q_NotasFiscais}) {
    q->Close();
    q->ParamByName("SEQUENCIAL_ROMANEIO")->SetValue(rtl::Variant(vSequencialRomaneio));
    q->ParamByName("CODIGO_EMPRESA")->SetValue(rtl::Variant(vCodigoEmpresa));
    q->Open();
  }
}

void TF_IntegracaoMonitoramentoViagens::AbreItens() {
  Q_ItensNotasFiscais->Close();
  Q_ItensNotasFiscais->ParamByName("ID_NOTA_FISCAL")->SetValue(rtl::Variant(vSequencialNota));
  Q_ItensNotasFiscais->ParamByName("SEQUENCIAL_ROMANEIO")
      ->SetValue(rtl::Variant(vSequencialRomaneio));
  Q_ItensNotasFiscais->ParamByName("CODIGO_EMPRESA")->SetValue(rtl::Variant(vCodigoEmpresa));
  Q_ItensNotasFiscais->Open();
}

net::THttpResponse TF_IntegracaoMonitoramentoViagens::TrocaRavex(const std::string& metodo,
                                                                 const std::string& url,
                                                                 const std::string& corpo) {
  try {
    return Executa(metodo, url, corpo);
  } catch (const rtl::EAbort&) {
    throw;
  } catch (const rtl::Exception& e) {
    net::THttpResponse r;
    r.StatusCode = ultimoStatus_;
    r.Body = ultimaResposta_.empty() ? e.what() : ultimaResposta_;
    return r;
  }
}

namespace {

constexpr const char* kVerifique = ", verifique no console de integração";
constexpr const char* kVerique = ", verique no console de integração";

}  // namespace

bool TF_IntegracaoMonitoramentoViagens::localizarViagemFaturadaIdentificador(
    const std::string& ARecurso, int AIdAPI) {
  exibirLog("Localizando Viagem Faturada", clBlack);
  if (!PreVerificacaoViagem(ARecurso, AIdAPI)) return false;
  const std::string url = RecursoUrl() + Romaneio();
  const net::THttpResponse r = TrocaRavex("GET", url, "");
  if (r.StatusCode == 0 || r.StatusCode >= 500)
    return FalhaViagem(
        r, ARecurso, url, "Localiza Viagem Faturada Pendente",
        std::string("Atenção! Falha no Localiza Viagem Faturada - ") + r.Body + kVerifique, true);
  if (RavexAceitou(r)) {
    vStatusCode = 200;
    exibirLog("Viagem Faturada encontrada", clGreen);
    GravarLogIntegracao(ARecurso, kLogInclusao, "Localiza Viagem Faturada", r.Body, url, Romaneio(),
                        r.StatusCode, AIdAPI);
  } else {
    exibirLog("Viagem Faturada não encontrada", clHighlight);
  }
  return true;
}

bool TF_IntegracaoMonitoramentoViagens::enviarViagemFaturada(const std::string& ARecurso,
                                                             int AIdAPI) {
  exibirLog("Enviando Viagem Faturada", clBlack);
  if (!PreVerificacaoViagem(ARecurso, AIdAPI)) return false;
  data::TQuery* v = Q_ViagemFaturada;
  const rtl::TDateTime agora = DataServidor();
  TJson corpo = TJson::object();
  corpo["identificador"] = Campo(v, "IDENTIFICADOR");
  corpo["estimativaInicio"] = monitoramento::DataHoraUtc(agora);
  corpo["estimativaFim"] = monitoramento::DataHoraUtc(agora + 1);
  corpo["temperaturaMinima"] = "0";
  corpo["temperaturaMaxima"] = "0";
  corpo["produto"] = "";
  corpo["observacoes"] = "";
  corpo["tipo"] = "DIS";
  corpo["pesoBrutoTotal"] = Ponto(v, "PESOBRUTOTOTAL");
  corpo["pesoLiquidoTotal"] = Ponto(v, "PESOLIQUIDOTOTAL");
  corpo["valor"] = Ponto(v, "VALOR");
  corpo["numeroOrdemCarregamento"] = "";
  corpo["kmEstimado"] = Campo(v, "KMESTIMADO");
  corpo["quantidadeCaixas"] = Campo(v, "QUANTIDADECAIXAS");
  corpo["possuiOrdemEspecial"] = false;
  corpo["divisaoEmpresarial"] = "0";
  corpo["computarIndicador"] = true;
  for (const char* m : {"origemId", "destinoId", "tabelaFreteId", "motoristaId"}) corpo[m] = "0";
  corpo["embarcadorId"] = Campo(v, "ID_EMBARCADOR_RAVEX");
  corpo["unidadeId"] = Campo(v, "UNIDADEID");
  corpo["cooperativaId"] = Campo(v, "COOPERATIVAID");
  corpo["transportadoraId"] = Campo(v, "TRANSPORTADORAID");
  corpo["veiculoId"] = Campo(v, "VEICULOID");
  corpo["viagemPlanejadaId"] = "0";
  corpo["projetoId"] = "0";
  const std::string enviado = net::JsonText(corpo);
  const net::THttpResponse r = TrocaRavex("POST", RecursoUrl(), enviado);
  if (r.StatusCode == 0 || r.StatusCode >= 500)
    return FalhaViagem(
        r, ARecurso, enviado, "Envio de Viagem Faturada Pendente",
        std::string("Atenção! Falha no Envio de Viagem Faturada - ") + r.Body + kVerique, true);
  if (!RavexAceitou(r)) {
    exibirLog(r.Body, clRed);
    vErro = true;
    return true;
  }
  GuardaIdRavex(
      "UPDATE ZELTA_VEN.ROMANEIO SET ID_VIAGEM_MONITORAMENTO = :VALOR"
      " WHERE SEQUENCIAL_ROMANEIO = :CHAVE",
      rtl::Variant(vSequencialRomaneio), r, "Viagem Faturada enviada com sucesso",
      "Confirmação de Envio de Viagem Faturada Concluído", enviado, "", ARecurso, AIdAPI);
  return true;
}

bool TF_IntegracaoMonitoramentoViagens::localizarEntrega(const std::string& ARecurso, int AIdAPI) {
  if (!PreVerificacaoViagem(ARecurso, AIdAPI)) return false;
  std::string url =
      Troca(RecursoUrl(), ":id_viagem_monitoramento", Campo(Q_ViagemFaturada, "ID_MONITORAMENTO"));
  url = Troca(url, ":id_integracao_ravex_pedido", Campo(Q_Entregas, "PONTOREFERENCIAID"));
  const net::THttpResponse r = TrocaRavex("GET", url, "");
  if (r.StatusCode == 0 || r.StatusCode >= 500)
    return FalhaViagem(r, ARecurso, url, "Localiza Entrega Pendente",
                       std::string("Atenção! Falha no Localiza Entrega - ") + r.Body + kVerifique,
                       true);
  if (RavexAceitou(r)) {
    vStatusCode = 200;
    exibirLog("Entrega encontrada", clGreen);
    GravarLogIntegracao(ARecurso, kLogInclusao, "Localiza Entrega", r.Body, url, Romaneio(),
                        r.StatusCode, AIdAPI);
  } else {
    exibirLog("Entrega não encontrada", clHighlight);
  }
  return true;
}

bool TF_IntegracaoMonitoramentoViagens::enviarEntrega(const std::string& ARecurso, int AIdAPI) {
  if (!PreVerificacaoViagem(ARecurso, AIdAPI, "enviarEntrega")) return false;
  data::TQuery* e = Q_Entregas;
  TJson corpo = TJson::object();
  corpo["sequencia"] = std::to_string(e->RecNo());
  corpo["quantidadeEstimadaNotasFiscais"] = "1";
  corpo["latitude"] = Campo(e, "LATITUDE");
  corpo["longitude"] = Campo(e, "LONGITUDE");
  corpo["dataEstimadaInicioEntrega"] = nullptr;
  corpo["dataEstimadaFimEntrega"] = nullptr;
  corpo["pesoBruto"] = Ponto(e, "PESO_BRUTO");
  corpo["pesoLiquido"] = Ponto(e, "PESO_LIQUIDO");
  corpo["cubagem"] = 0;
  corpo["tipoCliente"] = Campo(e, "TIPOCLIENTE");
  corpo["cidade"] = Campo(e, "CIDADE");
  corpo["bairro"] = Campo(e, "BAIRRO");
  corpo["pontoReferenciaId"] = Campo(e, "PONTOREFERENCIAID");
  corpo["agendamentoDataHora"] = nullptr;
  const std::string enviado = net::JsonText(corpo);
  const std::string url =
      Troca(RecursoUrl(), ":id_viagem_monitoramento", Campo(Q_ViagemFaturada, "ID_MONITORAMENTO"));
  const net::THttpResponse r = TrocaRavex("POST", url, enviado);
  if (r.StatusCode == 0 || r.StatusCode >= 500)
    return FalhaViagem(r, "enviarEntrega", enviado, "Envio de Entrega Pendente",
                       std::string("Atenção! Falha no Envio de Entrega - ") + r.Body + kVerique,
                       true);
  if (!RavexAceitou(r)) {
    exibirLog(r.Body, clRed);
    vErro = true;
    return true;
  }
  GuardaIdRavex(
      "UPDATE ZELTA_VEN.PEDIDO SET ID_ENTREGA_MONITORAMENTO = :VALOR"
      " WHERE SEQUENCIAL_PEDIDO = :CHAVE",
      rtl::Variant(vSequencialPedido), r, "Entrega enviada com sucesso",
      "Confirmação de Envio de Entrega Concluído", enviado, rtl::FloatToStr(vSequencialPedido),
      ARecurso, AIdAPI);
  return true;
}

bool TF_IntegracaoMonitoramentoViagens::enviarNotasFiscais(const std::string& ARecurso,
                                                           int AIdAPI) {
  PreVerificacao(ARecurso, AIdAPI);
  data::TQuery* n = Q_NotasFiscais;
  TJson corpo = TJson::object();
  corpo["sequencia"] = "1";
  corpo["numero"] = Campo(n, "NUMERO");
  corpo["serie"] = Campo(n, "SERIE");
  corpo["tipoOperacao"] = "E";
  corpo["estimativaInicio"] = nullptr;
  corpo["estimativaFim"] = nullptr;
  corpo["pesoBruto"] = Ponto(n, "PESOBRUTO");
  corpo["pesoLiquido"] = Ponto(n, "PESOLIQUIDO");
  corpo["cubagem"] = 0;
  corpo["valor"] = Ponto(n, "VALOR");
  corpo["quantidadeCaixas"] = Ponto(n, "QUANTIDADECAIXAS");
  corpo["observacoes"] = nullptr;
  corpo["numeroOrdem"] = nullptr;
  corpo["ordemEspecial"] = false;
  if (!Campo(n, "NUMEROCTE").empty()) {
    corpo["numeroCte"] = Campo(n, "NUMEROCTE");
    corpo["dataEmissaoCte"] =
        monitoramento::DataHoraUtc(n->FieldByName("DATAEMISSAOCTE")->AsDateTime());
    corpo["valorCte"] = Ponto(n, "VALORCTE");
  }
  corpo["remetenteId"] = Campo(n, "REMETENDEID");
  corpo["quantidadeEstimadaItens"] = Ponto(n, "QUANTIDADECAIXAS");
  corpo["gerenteId"] = 0;
  corpo["supervisorId"] = 0;
  corpo["vendedorId"] = 0;
  corpo["numeroPedido"] = Campo(n, "NUMEROPEDIDO");
  const std::string enviado = net::JsonText(corpo);
  std::string url =
      Troca(RecursoUrl(), ":id_viagem_monitoramento", Campo(n, "ID_VIAGEM_MONITORAMENTO"));
  url = Troca(url, ":id_entrega_monitoramento", Campo(n, "NUMEROPEDIDO"));
  const net::THttpResponse r = TrocaRavex("POST", url, enviado);
  if (!RavexAceitou(r))
    return FalhaViagem(r, ARecurso, enviado, "Envio de Notas Fiscais Pendente",
                       "Atenção! Falha no Envio de Notas Fiscais - " + r.Body + kVerique, false);
  GuardaIdRavex(
      "UPDATE ZELTA_NFE.NOTA_FISCAL SET ID_INTEGRACAO_MONITORAMENTO = :VALOR"
      " WHERE ID_NOTA_FISCAL = :CHAVE",
      rtl::Variant(vSequencialNota), r, "Nota Fiscal enviada com sucesso",
      "Confirmação de Envio de Nota Fiscal Concluído", enviado, rtl::FloatToStr(vSequencialNota),
      ARecurso, AIdAPI);
  // The lists again, on this invoice: the items go under its new identifier.
  openQuerys("MonitoramentoRavex");
  for (Q_NotasFiscais->First(); !Q_NotasFiscais->Eof(); Q_NotasFiscais->Next())
    if (Q_NotasFiscais->FieldByName("ID_NOTA_FISCAL")->AsFloat() == vSequencialNota) break;
  ItensDaNota(AIdAPI, "Enviando Itens da Nota Fiscal");
  return true;
}

bool TF_IntegracaoMonitoramentoViagens::enviarItensNotasFiscais(const std::string& ARecurso,
                                                                int AIdAPI) {
  PreVerificacao(ARecurso, AIdAPI);
  data::TQuery* i = Q_ItensNotasFiscais;
  TJson corpo = TJson::object();
  corpo["sequencia"] = Campo(i, "SEQUENCIA");
  corpo["referenciaItem"] = Campo(i, "REFERENCIAITEM");
  corpo["descricaoItem"] = Campo(i, "DESCRICAOITEM");
  corpo["unidade"] = Campo(i, "UNIDADE");
  corpo["valorUnitario"] = Ponto(i, "VALORUNITARIO");
  corpo["quantidade"] = Ponto(i, "QUANTIDADE");
  corpo["pesoBruto"] = Ponto(i, "PESOBRUTO");
  corpo["pesoLiquido"] = Ponto(i, "PESOBRUTO");
  corpo["prioridade"] = Campo(i, "SEQUENCIA");
  corpo["validoAte"] = nullptr;
  corpo["dataFabricacao"] = nullptr;
  corpo["produtoId"] = Campo(i, "PRODUTOID");
  const std::string enviado = net::JsonText(corpo);
  std::string url = Troca(RecursoUrl(), ":id_viagem_monitoramento",
                          Campo(Q_NotasFiscais, "ID_VIAGEM_MONITORAMENTO"));
  url = Troca(url, ":id_entrega_monitoramento", Campo(Q_NotasFiscais, "NUMEROPEDIDO"));
  url = Troca(url, ":id_integracao_monitoramento_nota",
              Campo(Q_NotasFiscais, "ID_MONITORAMENTO_NOTA"));
  const net::THttpResponse r = TrocaRavex("POST", url, enviado);
  if (r.StatusCode == 0 || r.StatusCode >= 500)
    return FalhaViagem(
        r, ARecurso, enviado, "Envio de Itens da Nota Fiscal Pendente",
        std::string("Atenção! Falha no Envio de Itens da Nota Fiscal - ") + r.Body + kVerique,
        false);
  // An item refused is shown and left for the next send; the walk goes on.
  if (!RavexAceitou(r)) {
    exibirLog(r.Body, clRed);
    return true;
  }
  GuardaIdRavex(
      "UPDATE ZELTA_NFE.ITEM_NOTA SET ID_INTEGRACAO_MONITORAMENTO = :VALOR"
      " WHERE ID_ITEM_NOTA = :CHAVE",
      rtl::Variant(vSequencialItemNota), r, "Itens da Nota Fiscal enviado com sucesso...",
      "Envio Itens da Nota Fiscal Concluído", enviado, rtl::FloatToStr(vSequencialItemNota),
      ARecurso, AIdAPI);
  return true;
}

bool TF_IntegracaoMonitoramentoViagens::cancelarViagemFaturada(const std::string& ARecurso,
                                                               int AIdAPI) {
  exibirLog("Cancelando Viagem Faturada", clBlack);
  openQuerys("MonitoramentoRavex");
  PreVerificacao(ARecurso, AIdAPI);
  const std::string url =
      Troca(RecursoUrl(), ":id_viagem_monitoramento", Campo(Q_ViagemFaturada, "ID_MONITORAMENTO"));
  const net::THttpResponse r = TrocaRavex("PUT", url, R"({"motivoId":20020})");
  if (r.StatusCode == 0 || r.StatusCode >= 500) {
    exibirLog("Atenção! Falha no Cancelamento da Viagem Faturada - " + r.Body + kVerique, clRed);
    return false;
  }
  if (!RavexAceitou(r)) {
    if (getCamposJsonString(r.Body, "success") == "false") exibirLog(r.Body, clRed);
    return true;
  }
  vStatusCode = 200;
  Grava(
      "UPDATE ZELTA_VEN.ROMANEIO SET ID_VIAGEM_MONITORAMENTO = :VALOR"
      " WHERE SEQUENCIAL_ROMANEIO = :CHAVE",
      rtl::Variant(), rtl::Variant(vSequencialRomaneio));
  openQuerys("MonitoramentoRavex");
  for (Q_Entregas->First(); !Q_Entregas->Eof(); Q_Entregas->Next())
    Grava(
        "UPDATE ZELTA_VEN.PEDIDO SET ID_ENTREGA_MONITORAMENTO = :VALOR"
        " WHERE SEQUENCIAL_PEDIDO = :CHAVE",
        rtl::Variant(), Q_Entregas->FieldByName("SEQUENCIAL_PEDIDO")->Value());
  for (Q_NotasFiscais->First(); !Q_NotasFiscais->Eof(); Q_NotasFiscais->Next()) {
    vSequencialNota = Q_NotasFiscais->FieldByName("ID_NOTA_FISCAL")->AsFloat();
    Grava(
        "UPDATE ZELTA_NFE.NOTA_FISCAL SET ID_INTEGRACAO_MONITORAMENTO = :VALOR"
        " WHERE ID_NOTA_FISCAL = :CHAVE",
        rtl::Variant(), rtl::Variant(vSequencialNota));
    AbreItens();
    for (; !Q_ItensNotasFiscais->Eof(); Q_ItensNotasFiscais->Next())
      Grava(
          "UPDATE ZELTA_NFE.ITEM_NOTA SET ID_INTEGRACAO_MONITORAMENTO = :VALOR"
          " WHERE ID_ITEM_NOTA = :CHAVE",
          rtl::Variant(), Q_ItensNotasFiscais->FieldByName("ID_ITEM_NOTA")->Value());
  }
  exibirLog("Viagem Faturada cancelada com sucesso", clGreen);
  GravarLogIntegracao(ARecurso, kLogInclusao, "Cancelamento Viagem Faturada Concluído", r.Body,
                      R"({"motivoId":20020})", "", r.StatusCode, AIdAPI);
  return true;
}

bool TF_IntegracaoMonitoramentoViagens::PreVerificacaoViagem(const std::string& ARecurso,
                                                             int AIdAPI,
                                                             const std::string& nomeFalha) {
  try {
    PreVerificacao(ARecurso, AIdAPI, nomeFalha);
    return true;
  } catch (const rtl::EAbort&) {
    vErro = true;
    return false;
  }
}

bool TF_IntegracaoMonitoramentoViagens::FalhaViagem(const net::THttpResponse& r,
                                                    const std::string& recurso,
                                                    const std::string& envio,
                                                    const char* identificador,
                                                    const std::string& mensagem, bool marcaErro) {
  vStatusCode = r.StatusCode;
  vRecurso = recurso;
  vJsonEnvio = envio;
  vIdentificador = identificador;
  exibirLog(mensagem, clRed);
  if (marcaErro) vErro = true;
  return false;
}

void TF_IntegracaoMonitoramentoViagens::GuardaIdRavex(
    const char* update, const rtl::Variant& chave, const net::THttpResponse& r, const char* sucesso,
    const char* identificador, const std::string& envio, const std::string& chaveLog,
    const std::string& recurso, int AIdAPI) {
  vStatusCode = 200;
  Grava(update, rtl::Variant(getCamposJsonString(r.Body, "data")), chave);
  exibirLog(sucesso, clGreen);
  GravarLogIntegracao(recurso, kLogInclusao, identificador, r.Body, envio, chaveLog, r.StatusCode,
                      AIdAPI);
}

// The items of the invoice in vSequencialNota not yet at Ravex; false when one could not be
// sent at all.
bool TF_IntegracaoMonitoramentoViagens::ItensDaNota(int AIdAPI, const char* titulo) {
  AbreItens();
  exibirLog(titulo, clBlack);
  for (; !Q_ItensNotasFiscais->Eof(); Q_ItensNotasFiscais->Next()) {
    const std::string item = Campo(Q_ItensNotasFiscais, "ID_ITEM_NOTA");
    if (!Campo(Q_ItensNotasFiscais, "ID_INTEGRACAO_MONITORAMENTO").empty()) {
      exibirLog("Item Nota Fiscal: " + item + " já está integrado com Ravex", clHighlight);
      continue;
    }
    vSequencialItemNota = Q_ItensNotasFiscais->FieldByName("ID_ITEM_NOTA")->AsFloat();
    exibirLog("Item Nota Fiscal: " + item, clBlack);
    if (!enviarItensNotasFiscais("enviarItensNotasFiscais", AIdAPI)) return false;
  }
  return true;
}

void TF_IntegracaoMonitoramentoViagens::EnviaViagemRavex(int AIdAPI) {
  openQuerys("MonitoramentoRavex");
  if (Q_ViagemFaturada->IsEmpty()) {
    exibirLog("O romaneio " + Romaneio() +
                  " não pode ser enviado à Ravex: está cancelado, é um transbordo ou tem nota "
                  "fiscal com devolução.",
              clRed);
    vErro = true;
    return;
  }
  if (!localizarViagemFaturadaIdentificador("localizarViagemFaturadaIdentificador", AIdAPI)) return;
  if (Campo(Q_ViagemFaturada, "ID_MONITORAMENTO") == "0") {
    if (!enviarViagemFaturada("enviarViagemFaturada", AIdAPI)) return;
  } else {
    exibirLog("Viagem já está integrado com Ravex", clHighlight);
  }
  if (vErro) return;
  openQuerys("MonitoramentoRavex");
  for (Q_Entregas->First(); !Q_Entregas->Eof(); Q_Entregas->Next()) {
    vSequencialPedido = Q_Entregas->FieldByName("SEQUENCIAL_PEDIDO")->AsFloat();
    const std::string pedido = Campo(Q_Entregas, "SEQUENCIAL_PEDIDO");
    exibirLog("Localizando Entrega: " + pedido, clBlack);
    if (!localizarEntrega("localizarEntrega", AIdAPI)) return;
    exibirLog("Enviando Entrega", clBlack);
    if (!Campo(Q_Entregas, "ID_ENTREGA_MONITORAMENTO").empty() || vErro) {
      exibirLog(vSequencialPedido == 0
                    ? std::string("Entrega já está integrado com Ravex")
                    : "Entrega do pedido: " + pedido + " já está integrado com Ravex",
                clHighlight);
      continue;
    }
    exibirLog("Entrega do pedido: " + pedido, clBlack);
    if (!enviarEntrega("enviarEntregas", AIdAPI)) return;
  }
  if (vErro) return;
  openQuerys("MonitoramentoRavex");
  exibirLog("Enviando Notas Fiscais", clBlack);
  for (Q_NotasFiscais->First(); !Q_NotasFiscais->Eof(); Q_NotasFiscais->Next()) {
    vSequencialNota = Q_NotasFiscais->FieldByName("ID_NOTA_FISCAL")->AsFloat();
    const std::string nota = "Nota Fiscal Documento: " + Campo(Q_NotasFiscais, "NUMERO") +
                             " Série: " + Campo(Q_NotasFiscais, "SERIE");
    if (Campo(Q_NotasFiscais, "ID_MONITORAMENTO_NOTA").empty()) {
      exibirLog(nota, clBlack);
      if (!enviarNotasFiscais("enviarNotasFiscais", AIdAPI)) return;
    } else {
      exibirLog(nota + " já está integrado com Ravex", clHighlight);
      if (!ItensDaNota(AIdAPI, "Verificando Itens Pendentes de Nota Fiscal Integrada")) return;
    }
  }
  exibirLog("Notas Fiscal Concluída", clGreen);
}
