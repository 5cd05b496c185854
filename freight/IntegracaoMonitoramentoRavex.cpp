// Ravex over REST: the fleet registration of one vehicle (its type, its owner as carrier, the
// vehicle), the routes the planner returns imported as loads with their orders, and the
// cancellation of a load's route.
#include "freight/RespostasMonitoramento.h"
#include "freight/TextoMonitoramento.h"
#include "freight/U_IntegracaoMonitoramentoViagens.h"
#include "frame/DataModuleLibrary.h"
#include "frame/routines/U_ZELTA.h"
#include "platform/rtl/SysUtils.h"

using namespace vcl;
using net::TJson;

namespace {

constexpr const char* kSucesso = "success";

std::string Troca(std::string texto, const std::string& de, const std::string& para) {
  for (size_t p = texto.find(de); p != std::string::npos; p = texto.find(de, p + para.size()))
    texto.replace(p, de.size(), para);
  return texto;
}

// The first decimal comma of a number's text as a point.
std::string ComPonto(std::string texto) {
  if (const size_t p = texto.find(','); p != std::string::npos) texto[p] = '.';
  return texto;
}

std::string Campo(data::TQuery* q, const char* nome) {
  if (!q->Active() || q->IsEmpty()) return "";
  return q->FieldByName(nome)->AsString();
}

void Abre(data::TQuery* q, const char* param, const rtl::Variant& valor) {
  q->Close();
  q->ParamByName(param)->SetValue(valor);
  q->Open();
}

void Exec(const std::string& sql, std::initializer_list<std::pair<const char*, rtl::Variant>> ps) {
  data::TQuery q(&Database1());
  q.SetSQLText(sql);
  for (const auto& [n, v] : ps) q.ParamByName(n)->SetValue(v);
  q.ExecSQL();
}

}  // namespace

void TF_IntegracaoMonitoramentoViagens::CriaConsultasRavex() {
  // Vehicle, fleet type and owner are all required: a vehicle without type or owner is not
  // registered.
  const char* juncao =
      " FROM ZELTA_FRO.V_EQUIPAMENTO V"
      " JOIN ZELTA_FRO.TIPO_FROTA T ON T.ID_TIPO_FROTA = V.CODIGO_TIPO"
      " JOIN ZELTA_FRO.PROPRIETARIO P ON P.CODIGO_PROPRIETARIO = V.CODIGO_PROPRIETARIO"
      " WHERE V.CODIGO_EQUIPAMENTO = :CODIGO_EQUIPAMENTO";
  // The weight members carry the cubic metres and the cubage the kilograms, as Ravex keeps
  // the types already registered.
  Q_TipoVeiculo = Own<data::TQuery>(this, "Q_TipoVeiculo", "TQuery", &Database1());
  Q_TipoVeiculo->SetSQLText(
      std::string("SELECT P.CNPJ_CPF, P.ID_INTEGRACAO_RAVEX TRANSPORTADORID,"
                  " T.ID_INTEGRACAO_RAVEX TIPOVEICULOID, V.NUMERO_PATRIMONIO FROTA,"
                  " V.NUMERO_PLACA, T.CAPACIDADE_M3 PESO, T.CAPACIDADE_KG CUBAGEM,"
                  " (SELECT MAX(V2.TARA_KG) FROM ZELTA_FRO.V_EQUIPAMENTO V2"
                  " WHERE V2.CODIGO_TIPO = V.CODIGO_TIPO) TARA, V.CODIGO_TIPO, P.DESCRICAO NOME,"
                  " P.CODIGO_PROPRIETARIO, T.ID_INTEGRACAO_RAVEX") +
      juncao);
  Q_Veiculo = Own<data::TQuery>(this, "Q_Veiculo", "TQuery", &Database1());
  Q_Veiculo->SetSQLText(
      std::string("SELECT P.ID_INTEGRACAO_RAVEX TRANSPORTADORID,"
                  " T.ID_INTEGRACAO_RAVEX TIPOVEICULOID, V.NUMERO_PATRIMONIO FROTA,"
                  " V.NUMERO_PLACA PLACA, T.CAPACIDADE_M3 PESO, T.CAPACIDADE_KG CUBAGEM,"
                  " V.TARA_KG TARA,"
                  " CASE WHEN V.TIPO_RODADO IN ('02', '05') THEN 2 ELSE 3 END TIPO_RODADO,"
                  " P.CODIGO_PROPRIETARIO, P.CNPJ_CPF, V.CODIGO_EQUIPAMENTO,"
                  " V.ID_INTEGRACAO_RAVEX EQUIPAMENTOID") +
      juncao);
}

bool TF_IntegracaoMonitoramentoViagens::RavexAceitou(const net::THttpResponse& r) {
  return r.StatusCode == 200 && getCamposJsonString(r.Body, kSucesso) == "true";
}

void TF_IntegracaoMonitoramentoViagens::FalhaRavex(const std::string& recurso,
                                                   const std::string& identificador,
                                                   const std::string& mensagem, bool rollback) {
  vStatusCode = ultimoStatus_;
  vRecurso = recurso;
  vIdentificador = identificador;
  exibirLog(mensagem, clRed);
  if (rollback && Database1().InTransaction()) Database1().Rollback();
  rtl::Abort();
}

// ------------------------------------------------------------------ fleet registration

namespace {

struct TTrocaFrota {
  const char* progresso;
  const char* sucesso;
  const char* identSucesso;  // empty: the reply's member data
  const char* identFalha;
  const char* falha;
};

const TTrocaFrota kTipo{"Enviando Tipo Veículo...", "Tipo Veículo enviado com sucesso...",
                        "Envio de Tipo Veículo Concluído", "Envio de Tipo Veículo Pendente",
                        "Atenção! Falha no Envio do Tipo Veículo - "};
const TTrocaFrota kTransportadora{
    "Localizando Transportadora...", "Atualização Transportadora enviado com sucesso...", "",
    "Consulta de Transportadora Pendente", "Atenção! Falha na Consulta da Transportadora - "};
const TTrocaFrota kVeiculo{"Enviando Veículo", "Veículo enviado com sucesso...", "",
                           "Envio de Veículo Pendente", "Atenção! Falha no Envio do Veículo - "};

}  // namespace

bool TF_IntegracaoMonitoramentoViagens::enviarTipoVeiculo(const std::string& ARecurso, int AIdAPI) {
  exibirLog(kTipo.progresso, clBlack);
  PreVerificacao(ARecurso, AIdAPI);
  TJson corpo = TJson::object();
  corpo["nome"] = Campo(Q_TipoVeiculo, "NOME");
  corpo["peso"] = Campo(Q_TipoVeiculo, "PESO");
  corpo["cubagem"] = Campo(Q_TipoVeiculo, "CUBAGEM");
  corpo["tara"] = Campo(Q_TipoVeiculo, "TARA");
  corpo["descricao"] = "";
  corpo["ehCavalo"] = false;
  vJsonEnvio = net::JsonText(corpo);
  const net::THttpResponse r = TrocaRavex("POST", RecursoUrl(), vJsonEnvio);
  if (!RavexAceitou(r))
    FalhaRavex(ARecurso, kTipo.identFalha,
               std::string(kTipo.falha) + r.Body + ", verifique no console de integração", false);
  vStatusCode = 200;
  const std::string id = getCamposJsonString(r.Body, "data");
  Exec("UPDATE ZELTA_FRO.TIPO_FROTA SET ID_INTEGRACAO_RAVEX = :ID WHERE ID_TIPO_FROTA = :T",
       {{"ID", rtl::Variant(id)}, {"T", Q_TipoVeiculo->FieldByName("CODIGO_TIPO")->Value()}});
  exibirLog(kTipo.sucesso, clGreen);
  GravarLogIntegracao(ARecurso, kLogInclusao, kTipo.identSucesso, r.Body, vJsonEnvio,
                      Campo(Q_TipoVeiculo, "CODIGO_TIPO"), r.StatusCode, AIdAPI);
  return true;
}

bool TF_IntegracaoMonitoramentoViagens::localizarTransportadora(const std::string& ARecurso,
                                                                int AIdAPI) {
  exibirLog(kTransportadora.progresso, clBlack);
  PreVerificacao(ARecurso, AIdAPI);
  const std::string url = RecursoUrl() + Campo(Q_Veiculo, "CNPJ_CPF");
  vJsonEnvio = url;
  const net::THttpResponse r = TrocaRavex("GET", url, "");
  if (r.StatusCode == 0 || r.StatusCode >= 500)
    FalhaRavex(ARecurso, kTransportadora.identFalha,
               std::string(kTransportadora.falha) + r.Body + ", verifique no console de integração",
               false);
  // Not found at Ravex is an answer, not a failure.
  const std::string id = getCamposJsonString(r.Body, "id");
  if (!RavexAceitou(r) || id.empty()) {
    vExisteTransportadora = false;
    return true;
  }
  vStatusCode = 200;
  Exec(
      "UPDATE ZELTA_FRO.PROPRIETARIO SET ID_INTEGRACAO_RAVEX = :ID"
      " WHERE CODIGO_PROPRIETARIO = :P",
      {{"ID", rtl::Variant(id)}, {"P", Q_Veiculo->FieldByName("CODIGO_PROPRIETARIO")->Value()}});
  vExisteTransportadora = true;
  exibirLog(kTransportadora.sucesso, clGreen);
  GravarLogIntegracao(ARecurso, kLogInclusao, id, r.Body, url,
                      Campo(Q_Veiculo, "CODIGO_PROPRIETARIO"), r.StatusCode, AIdAPI);
  return true;
}

bool TF_IntegracaoMonitoramentoViagens::enviarVeiculoRavex(const std::string& ARecurso,
                                                           int AIdAPI) {
  exibirLog(kVeiculo.progresso, clBlack);
  PreVerificacao(ARecurso, AIdAPI);
  TJson corpo = TJson::object();
  corpo["transportadoraId"] = Campo(Q_Veiculo, "TRANSPORTADORID");
  corpo["tipoVeiculoId"] = Campo(Q_Veiculo, "TIPOVEICULOID");
  corpo["frota"] = Campo(Q_Veiculo, "FROTA");
  corpo["placa"] = Campo(Q_Veiculo, "PLACA");
  corpo["peso"] = ComPonto(Campo(Q_Veiculo, "PESO"));
  corpo["cubagem"] = Campo(Q_Veiculo, "CUBAGEM");
  corpo["tara"] = ComPonto(Campo(Q_Veiculo, "TARA"));
  corpo["eixos"] = Campo(Q_Veiculo, "TIPO_RODADO");
  corpo["spot"] = false;
  corpo["estrangeiro"] = false;
  vJsonEnvio = net::JsonText(corpo);
  const net::THttpResponse r = TrocaRavex("POST", RecursoUrl(), vJsonEnvio);
  if (!RavexAceitou(r))
    FalhaRavex(ARecurso, kVeiculo.identFalha,
               std::string(kVeiculo.falha) + r.Body + ", verifique no console de integração",
               false);
  vStatusCode = 200;
  const std::string id = getCamposJsonString(r.Body, "data");
  Exec(
      "UPDATE ZELTA_FRO.EQUIPAMENTO SET ID_INTEGRACAO_RAVEX = :ID"
      " WHERE CODIGO_EQUIPAMENTO = :E",
      {{"ID", rtl::Variant(id)}, {"E", Q_Veiculo->FieldByName("CODIGO_EQUIPAMENTO")->Value()}});
  exibirLog(kVeiculo.sucesso, clGreen);
  GravarLogIntegracao(ARecurso, kLogInclusao, id, r.Body, vJsonEnvio,
                      Campo(Q_Veiculo, "CODIGO_EQUIPAMENTO"), r.StatusCode, AIdAPI);
  return true;
}

void TF_IntegracaoMonitoramentoViagens::OperacaoEnviaCarga(const std::string& AIntegracao,
                                                           std::string&, int AIdAPI) {
  vExisteTransportadora = false;
  if (!ValidaParametrizacao(AIntegracao, AIdAPI)) return;
  if (!Autenticacao("Authenticate", AIdAPI)) return;
  const rtl::Variant equipamento(vCodigoEquipamento);
  Abre(Q_TipoVeiculo, "CODIGO_EQUIPAMENTO", equipamento);
  if (Q_TipoVeiculo->IsEmpty()) {
    exibirLog("Atenção! Veículo " + rtl::FloatToStr(vCodigoEquipamento) +
                  " sem tipo de frota ou proprietário cadastrado: nada foi enviado.",
              clRed);
    vErro = true;
    return;
  }
  if (Campo(Q_TipoVeiculo, "ID_INTEGRACAO_RAVEX").empty())
    enviarTipoVeiculo("enviarTipoVeiculo", AIdAPI);
  Abre(Q_Veiculo, "CODIGO_EQUIPAMENTO", equipamento);
  vEquipamentoLido = Campo(Q_Veiculo, "CODIGO_EQUIPAMENTO");
  vExisteTransportadora = false;
  if (!Campo(Q_Veiculo, "CNPJ_CPF").empty()) {
    localizarTransportadora("localizarTransportadora", AIdAPI);
    if (!vExisteTransportadora) exibirLog("Transportadora não localizada", clHighlight);
  }
  // A vehicle not yet at Ravex is sent whether its carrier was found or not; a carrier found
  // gives the vehicle its identifier.
  if (Campo(Q_Veiculo, "EQUIPAMENTOID").empty()) {
    if (vExisteTransportadora) Abre(Q_Veiculo, "CODIGO_EQUIPAMENTO", equipamento);
    enviarVeiculoRavex("enviarVeiculo", AIdAPI);
  }
}

// ------------------------------------------------------------------ route planner

std::string TF_IntegracaoMonitoramentoViagens::RotaDoRomaneio() const {
  data::TQuery q(&Database1());
  q.SetSQLText(
      "SELECT ID_INTEGRACAO_RAVEX FROM ZELTA_VEN.ROMANEIO"
      " WHERE SEQUENCIAL_ROMANEIO = :R AND CODIGO_EMPRESA = :E");
  q.ParamByName("R")->SetValue(rtl::Variant(vSequencialRomaneio));
  q.ParamByName("E")->SetValue(rtl::Variant(vCodigoEmpresa));
  q.Open();
  return q.IsEmpty() ? "" : q.FieldByName("ID_INTEGRACAO_RAVEX")->AsString();
}

std::string TF_IntegracaoMonitoramentoViagens::ChaveCancelamentoRota() const {
  return vEquipamentoLido.empty() ? Romaneio() : vEquipamentoLido;
}

void TF_IntegracaoMonitoramentoViagens::OperacaoRoteirizadorRetorno(const std::string& AIntegracao,
                                                                    std::string&, int AIdAPI) {
  if (!ValidaParametrizacao(AIntegracao, AIdAPI)) return;
  if (!Autenticacao("Authenticate", AIdAPI)) return;
  obterRotas("obterRotas", AIdAPI);
}

bool TF_IntegracaoMonitoramentoViagens::obterRotas(const std::string& ARecurso, int AIdAPI) {
  exibirLog("Localizando Rotas", clBlack);
  PreVerificacao(ARecurso, AIdAPI);
  data::TField* ponteiro = Q_ParametrosIntegracao->FieldByName("DATAINICIAL");
  // Without a pointer yet the window is today's.
  const rtl::TDateTime inicio = ponteiro->IsNull() ? rtl::Date() : ponteiro->AsDateTime();
  const rtl::Variant idRecurso =
      Q_ParametrosIntegracao->FieldByName("ID_INTEGRACAO_RECURSO")->Value();
  const std::string url = RecursoUrl() + "pDataInicial=" + monitoramento::DataHoraUtc(inicio) +
                          "&pDataFinal=" + monitoramento::DataHoraUtc(inicio + 1);
  const char* identFalha = "Atualização de Rotas Pendente";
  const char* falha = "Atenção! Falha na Atualização de Rotas";
  vJsonEnvio = url;
  const net::THttpResponse r = TrocaRavex("GET", url, "");
  if (!RavexAceitou(r)) {
    GravarLogIntegracao(ARecurso, kLogInclusao, "Rotas Pendente", r.Body, url,
                        getCamposJsonString(r.Body, "id"), r.StatusCode, AIdAPI);
    FalhaRavex(ARecurso, identFalha, falha, true);
  }
  vStatusCode = 200;
  const TJson rotas = monitoramento::ListaRavex(r.Body);
  if (rotas.empty()) {
    exibirLog("Nenhuma Roteirização Disponível...", clHighlight);
  } else {
    exibirLog("Rotas Localizadas", clBlack);
    for (const TJson& rota : rotas) {
      bool bloqueada = false;
      try {
        ImportaRota(rota, AIdAPI, bloqueada);
      } catch (const rtl::EAbort&) {
        // A route that failed was undone whole; the routes before it stay.
        if (Database1().InTransaction()) Database1().Rollback();
        vRecurso = ARecurso;
        if (vIdentificador != "Atualização de Ítens Rotas Pendente") vIdentificador = identFalha;
        vJsonEnvio = url;
        exibirLog(falha, clRed);
        throw;
      } catch (const rtl::Exception& e) {
        if (Database1().InTransaction()) Database1().Rollback();
        exibirLog("Atenção! A rota " + vIdRota + " não foi gravada: " + e.what(), clRed);
        vJsonEnvio = url;
        FalhaRavex(ARecurso, identFalha, falha, false);
      }
      // An order refused ends the fetch after its route; the same window is fetched again.
      if (bloqueada) return true;
    }
  }
  GravarLogIntegracao(ARecurso, kLogInclusao, "Roteirização id: " + vIdRota + " concluída...",
                      r.Body, url, getCamposJsonString(r.Body, "id"), r.StatusCode, AIdAPI);
  Exec(
      "UPDATE ZELTA_MAT.INTEGRACAO_RECURSO SET PONTEIRO_INTEGRACAO = :AGORA"
      " WHERE ID_INTEGRACAO_RECURSO = :R",
      {{"AGORA", rtl::Variant(rtl::Now())}, {"R", idRecurso}});
  return true;
}

bool TF_IntegracaoMonitoramentoViagens::ImportaRota(const TJson& rota, int AIdAPI,
                                                    bool& bloqueada) {
  exibirLog("Iniciando Roteirização", clBlack);
  const monitoramento::TRotaRavex lida = monitoramento::LeRotaRavex(rota);
  const std::string placa = lida.placa;
  const double km = lida.km;
  vIdRota = lida.id;
  // A route makes one load: fetched again it is passed over.
  {
    data::TQuery q(&Database1());
    q.SetSQLText(
        "SELECT SEQUENCIAL_ROMANEIO FROM ZELTA_VEN.ROMANEIO"
        " WHERE CODIGO_EMPRESA = :E AND ID_INTEGRACAO_RAVEX = :ROTA");
    q.ParamByName("E")->SetValue(rtl::Variant(vCodigoEmpresa));
    q.ParamByName("ROTA")->SetValue(rtl::Variant(vIdRota));
    q.Open();
    if (!q.IsEmpty()) {
      exibirLog("Rota " + vIdRota + " já importada no romaneio " +
                    q.FieldByName("SEQUENCIAL_ROMANEIO")->AsString() + ", nada foi criado",
                clHighlight);
      return true;
    }
  }
  const double carga = Sequence("ZELTA_VEN.SQ_ROMANEIO");
  vSequencialRomaneio = carga;
  const double veiculo = ObterVeiculoPlaca(placa, vCodigoEmpresa, carga);
  const double importacao = Sequence("ZELTA_VEN.SQ_RETORNO_ROTEIRIZADOR");
  data::TDatabase& db = Database1();
  const bool propria = !db.InTransaction();
  if (propria) db.StartTransaction();
  const rtl::TDateTime agora = DataServidor();
  Exec(
      "INSERT INTO ZELTA_VEN.RETORNO_ROTEIRIZADOR (ID_RETORNO_ROTEIRIZADOR, CODIGO_EMPRESA,"
      " DATA_IMPORTACAO, NOME_ARQUIVO, SITUACAO)"
      " VALUES (:ID, :E, :AGORA, 'Retorno Integração RAVEX', 'F')",
      {{"ID", rtl::Variant(importacao)},
       {"E", rtl::Variant(vCodigoEmpresa)},
       {"AGORA", rtl::Variant(agora)}});
  const std::string frete = rtl::Trim(vFretePadrao).empty() ? "0" : rtl::Trim(vFretePadrao);
  Exec(
      "INSERT INTO ZELTA_VEN.ROMANEIO (ID_INTEGRACAO_RAVEX, ID_RETORNO_ROTEIRIZADOR,"
      " SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA, EXPORTACAO, TIPO_TRANSPORTE, EXPEDIDO, LIBERADO,"
      " VALOR_FRETE, LOCAL_EXPEDICAO, POSSUI_ROMANEIO_TRANSBORDO, CODIGO_MODALIDADE_FRETE, FRETE,"
      " DATA, DATA_SAIDA, KM_FINAL, KM_INICIAL, VALE, SOBRA, EM_EXPEDICAO, IMPRESSO_FATURAMENTO,"
      " IMPRESSO_ESTOQUE, NAO_POSSUI_BO, NAO_POSSUI_CHEQUE, PAGAR_DESCARGA, PAGAR_ENTREGA,"
      " DESPESA_ADICIONAL_FRETE, EXPEDICAO_PALM, USUARIO_VISTO, CODIGO_VEICULO, VALOR_PEDAGIO,"
      " KM_TOTAL_VIAGEM_ROTEIRIZACAO)"
      " VALUES (:ROTA, :IMPORTACAO, :R, :E, 0, 'PR', 0, 1, 0, 'L', 0, :FRETE, 'E', :AGORA,"
      " :AGORA, :KM, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, :USUARIO, :VEICULO, 0, :KM)",
      {{"ROTA", rtl::Variant(vIdRota)},
       {"IMPORTACAO", rtl::Variant(importacao)},
       {"R", rtl::Variant(carga)},
       {"E", rtl::Variant(vCodigoEmpresa)},
       {"FRETE", rtl::Variant(frete)},
       {"AGORA", rtl::Variant(agora)},
       {"KM", rtl::Variant(km)},
       {"USUARIO", rtl::Variant(UsuarioAtual())},
       {"VEICULO", rtl::Variant(veiculo)}});
  bloqueada = !obterItensRota("obterItensRota", placa, importacao, AIdAPI);
  if (vinculadosRota_ == 0) {
    // No order came with the route: no load is left without orders.
    if (propria) db.Rollback();
    exibirLog("Rota " + vIdRota + " sem pedido vinculado, nenhum romaneio foi criado", clRed);
    return false;
  }
  if (propria) db.Commit();
  exibirLog("Roteirização id: " + vIdRota + " concluída...", clGreen);
  return true;
}

bool TF_IntegracaoMonitoramentoViagens::obterItensRota(const std::string& ARecurso,
                                                       const std::string& APlaca,
                                                       double AIdRetornoRoteirizador, int AIdAPI) {
  exibirLog("Localizando Ítens Rotas...", clBlack);
  PreVerificacao(ARecurso, AIdAPI);
  vinculadosRota_ = 0;
  const std::string url = Troca(RecursoUrl(), ":id_rota", vIdRota);
  const net::THttpResponse r = TrocaRavex("GET", url, "");
  if (!RavexAceitou(r)) {
    vJsonEnvio = url;
    FalhaRavex("obterRotas", "Atualização de Ítens Rotas Pendente",
               "Atenção! Falha na Atualização de Ítens Rotas - " + r.Body +
                   ", verifique no console de integração",
               true);
  }
  vStatusCode = 200;
  const std::string chave = getCamposJsonString(r.Body, "id");
  const std::string carga = Romaneio();
  const std::string usuario = UsuarioAtual();
  const rtl::TDateTime agora = DataServidor();
  bool livre = true;
  int vinculados = 0;
  data::TQuery pedido(&Database1());
  pedido.SetSQLText(
      "SELECT P.SITUACAO, CASE WHEN R.SEQUENCIAL_ROMANEIO IS NULL THEN 0 ELSE 1 END EM_CARGA"
      " FROM ZELTA_VEN.PEDIDO P"
      " LEFT JOIN ZELTA_VEN.ROMANEIO R ON R.SEQUENCIAL_ROMANEIO = P.SEQUENCIAL_ROMANEIO"
      " WHERE P.SEQUENCIAL_PEDIDO = :P AND P.CODIGO_EMPRESA = :E");
  // The order is taken only while it is still free and not cancelled, whatever another
  // clerk did since it was read.
  data::TQuery vincula(&Database1());
  vincula.SetSQLText(
      "UPDATE ZELTA_VEN.PEDIDO P SET SEQUENCIAL_ROMANEIO = :R, USUARIO_INCLUSAO_ROMANEIO = :U,"
      " DATA_INCLUSAO_ROMANEIO = :AGORA"
      " WHERE P.SEQUENCIAL_PEDIDO = :P AND P.CODIGO_EMPRESA = :E"
      " AND NVL(P.SITUACAO, ' ') NOT IN ('C', 'R')"
      " AND NOT EXISTS (SELECT 1 FROM ZELTA_VEN.ROMANEIO R"
      " WHERE R.SEQUENCIAL_ROMANEIO = P.SEQUENCIAL_ROMANEIO)");
  data::TQuery registra(&Database1());
  registra.SetSQLText(
      "INSERT INTO ZELTA_VEN.RETORNO_ROTEIRIZADOR_PEDIDO (ID_RETORNO_ROTEIRIZADOR_PEDIDO,"
      " ID_RETORNO_ROTEIRIZADOR, CODIGO_EMPRESA, PLACA, ORDEM_CARREGAMENTO, SEQUENCIAL_PEDIDO)"
      " VALUES (ZELTA_VEN.SQ_RETORNO_ROTEIRIZADOR_PEDIDO.NEXTVAL, :ID, :E, :PLACA, :ORDEM, :P)");
  for (const TJson& item : monitoramento::ListaRavex(r.Body)) {
    const monitoramento::TItemRotaRavex lido = monitoramento::LeItemRotaRavex(item);
    const std::string sequencial = lido.pedido;
    const double posicao = lido.ordem;
    // Taken first; only an order not taken is read again to tell the clerk why.
    vincula.ParamByName("R")->SetValue(rtl::Variant(vSequencialRomaneio));
    vincula.ParamByName("U")->SetValue(rtl::Variant(usuario));
    vincula.ParamByName("AGORA")->SetValue(rtl::Variant(agora));
    vincula.ParamByName("P")->SetValue(rtl::Variant(sequencial));
    vincula.ParamByName("E")->SetValue(rtl::Variant(vCodigoEmpresa));
    vincula.ExecSQL();
    if (vincula.RowsAffected() > 0) {
      registra.ParamByName("ID")->SetValue(rtl::Variant(AIdRetornoRoteirizador));
      registra.ParamByName("E")->SetValue(rtl::Variant(vCodigoEmpresa));
      registra.ParamByName("PLACA")->SetValue(rtl::Variant(APlaca));
      registra.ParamByName("ORDEM")->SetValue(rtl::Variant(posicao));
      registra.ParamByName("P")->SetValue(rtl::Variant(sequencial));
      registra.ExecSQL();
      ++vinculados;
      continue;
    }
    pedido.Close();
    pedido.ParamByName("P")->SetValue(rtl::Variant(sequencial));
    pedido.ParamByName("E")->SetValue(rtl::Variant(vCodigoEmpresa));
    pedido.Open();
    if (pedido.IsEmpty()) {
      exibirLog("Pedido não é da empresa corrente", clRed);
    } else if (const std::string s = rtl::Trim(pedido.FieldByName("SITUACAO")->AsString());
               pedido.FieldByName("EM_CARGA")->AsInteger() == 0 && (s == "C" || s == "R")) {
      const std::string texto =
          "O Pedido " + sequencial + " está cancelado e não será vinculado ao Romaneio " + carga;
      exibirLog(texto, clRed);
      GravarLogIntegracao(ARecurso, kLogInclusao, texto, r.Body, url, chave, r.StatusCode, AIdAPI);
      continue;
    } else {
      exibirLog("Pedido já está vinculado a um romaneio", clRed);
    }
    livre = false;
    GravarLogIntegracao(ARecurso, kLogInclusao, "Atualização de Ítens Rotas Pendente", r.Body, url,
                        chave, r.StatusCode, AIdAPI);
  }
  // One record for the orders linked: each would repeat the same reply under the same key.
  if (vinculados > 0)
    GravarLogIntegracao(ARecurso, kLogInclusao, "Atualização de Ítens Rotas Concluído", r.Body, url,
                        chave, r.StatusCode, AIdAPI);
  vinculadosRota_ = vinculados;
  return livre;
}

void TF_IntegracaoMonitoramentoViagens::OperacaoRoteirizadorCancelaRotas(
    const std::string& AIntegracao, std::string&, int AIdAPI) {
  // Only a load made from a route has a route to cancel; nothing goes out otherwise.
  vRotaCancelada = RotaDoRomaneio();
  if (vRotaCancelada.empty()) {
    exibirLog("O romaneio " + Romaneio() +
                  " não foi criado por uma rota do roteirizador: não há rota a cancelar.",
              clRed);
    vErro = true;
    return;
  }
  if (!ValidaParametrizacao(AIntegracao, AIdAPI)) return;
  if (!Autenticacao("Authenticate", AIdAPI)) return;
  cancelarRota("cancelarRota", AIdAPI);
}

bool TF_IntegracaoMonitoramentoViagens::cancelarRota(const std::string& ARecurso, int AIdAPI) {
  exibirLog("Cancelando Rota...", clBlack);
  PreVerificacao(ARecurso, AIdAPI);
  const std::string url = Troca(RecursoUrl(), ":roteiro_integracao_ravex", vRotaCancelada);
  vJsonEnvio = "{}";
  const net::THttpResponse r = TrocaRavex("PUT", url, vJsonEnvio);
  if (!RavexAceitou(r))
    FalhaRavex(ARecurso, "Cancelamento da Roteirização Pendente",
               "Atenção! Falha no Cancelamento da Roteirização - " + r.Body +
                   ", verifique no console de integração",
               false);
  vStatusCode = 200;
  if (cancelarPedido("cancelarPedido", AIdAPI))
    GravarLogIntegracao(ARecurso, kLogInclusao, getCamposJsonString(r.Body, "data"), r.Body, url,
                        ChaveCancelamentoRota(), r.StatusCode, AIdAPI);
  return true;
}

bool TF_IntegracaoMonitoramentoViagens::cancelarPedido(const std::string& ARecurso, int AIdAPI) {
  exibirLog("Cancelando Pedidos...", clBlack);
  PreVerificacao(ARecurso, AIdAPI);
  const std::string url = Troca(RecursoUrl(), ":roteiro_integracao_ravex", vRotaCancelada);
  vJsonEnvio = "{}";
  const net::THttpResponse r = TrocaRavex("PUT", url, vJsonEnvio);
  if (!RavexAceitou(r)) {
    const std::string texto = "Atenção! Falha no Cancelamento da Roteirização - " + r.Body +
                              ", verifique no console de integração";
    // The route's own failure line follows the orders'.
    exibirLog(texto, clRed);
    FalhaRavex("cancelarRota", "Cancelamento da Roteirização Pendente", texto, false);
  }
  vStatusCode = 200;
  exibirLog("Roteirização Cancelada com sucesso...", clGreen);
  GravarLogIntegracao(ARecurso, kLogInclusao, getCamposJsonString(r.Body, "data"), r.Body, url,
                      ChaveCancelamentoRota(), r.StatusCode, AIdAPI);
  return true;
}
