// Trafegus: the vehicle, the driver, the first deliverer and the carrier looked up and
// registered when missing, then the trip with its places and freight bills, made effective
// or cancelled. The codes Trafegus answers are kept on the rows they stand for.
#include <cstdlib>
#include <ctime>

#include "freight/RespostasMonitoramento.h"
#include "freight/TextoMonitoramento.h"
#include "freight/U_IntegracaoMonitoramentoViagens.h"
#include "frame/DataModuleLibrary.h"
#include "frame/Modulo.h"
#include "platform/net/Json.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/SysUtils.h"

using namespace vcl;
using net::TJson;
using namespace monitoramento;

namespace {

enum TCadastro { kVeiculo, kMotorista, kAjudante, kTransportador };

struct TCadastroTrafegus {
  // search
  const char* recursoBusca;
  const char* inicioBusca;
  const char* achado;
  TColor corAchado;
  const char* naoAchado;
  TColor corNaoAchado;
  const char* identBusca;  // followed by the plate or the load
  const char* falhaBusca;
  const char* envioFalhaBusca;  // sent text recorded when the search fails
  // register
  const char* recursoEnvio;
  const char* inicioEnvio;
  const char* sucessoEnvio;
  const char* identEnvio;
  const char* falhaEnvio;
  const char* membroBody;
  const char* membroCodigo;
};

const TCadastroTrafegus kCadastros[] = {
    {"BuscarVeiculo", "Buscando veículo", "Veículo encontrado, iniciando atualização do veículo",
     clGreen, "Veículo não encontrado, iniciando inclusão do veículo", clBlack,
     "BuscarVeiculo Placa: ", "Atenção! Falha na Busca de Veículo - ", "", "EnviarVeiculo",
     "Enviando veículo", "Veículo enviado com sucesso!",
     "EnviarVeiculo Placa: ", "Atenção! Falha no Envio de Veículo - ", "veiculo", "codigo_veiculo"},
    {"BuscarMotorista", "Buscando motorista",
     "Motorista encontrado, iniciando atualização do motorista", clGreen,
     "Motorista não encontrado, iniciando inclusão do motorista", clBlack,
     "BuscarMotorista Romaneio: ", "Atenção! Falha na Busca de Motorista - ", "", "EnviarMotorista",
     "Enviando Motorista", "Motorista enviado com sucesso!", "EnviarMotorista Romaneio: ",
     "Atenção! Falha no Envio do Motorista - ", "motorista", "codigo_motorista"},
    {"BuscarAjudante", "Buscando Ajudante",
     "Ajudante encontrado, iniciando atualização do ajudante", clBlack,
     "Ajudante não encontrado, iniciando inclusão do ajudante", clGreen,
     "BuscarAjudante Romaneio:", "Atenção! Falha na Busca do Ajudante - ", "{}", "EnviarAjudante",
     "Enviando ajudante", "Ajudante enviado com sucesso!", "EnviarAjudante Romaneio: ",
     "Atenção! Falha no Envio do Ajudante - ", "ajudante", "codigo_embarcador"},
    {"BuscarTransportador", "Buscando Transportador", "Transportador encontrado", clGreen,
     "Transportador não encontrado, iniciando inclusão do transportador", clGreen,
     "BuscarTransportador Romaneio: ", "Atenção! Falha na Busca do Transportador - ", "{}",
     "EnviarTransportador", "Enviando Transportador", "Transportador enviado com sucesso!",
     "EnviarTransportador Romaneio: ", "Atenção! Falha no Envio do Transportador - ",
     "transportador", "codigo_transportador"},
};

std::string Campo(data::TQuery* q, const char* nome) {
  if (!q->Active() || q->IsEmpty()) return "";
  return q->FieldByName(nome)->AsString();
}

void Grava(const char* sql, const rtl::Variant& valor, const std::string& chaveNome,
           const rtl::Variant& chave) {
  data::TQuery q(&Database1());
  q.SetSQLText(sql);
  q.ParamByName("VALOR")->SetValue(valor);
  q.ParamByName(chaveNome)->SetValue(chave);
  q.ExecSQL();
}

// Local date and time with the workstation's offset (RFC 3339).
std::string DataHoraLocal(rtl::TDateTime t) {
  const std::time_t agora = std::time(nullptr);
  std::tm local{};
  localtime_r(&agora, &local);
  const int desvio = static_cast<int>(local.tm_gmtoff / 60) % (24 * 60);
  char sufixo[16];
  std::snprintf(sufixo, sizeof sufixo, "%c%02d:%02d", desvio < 0 ? '-' : '+', std::abs(desvio) / 60,
                std::abs(desvio) % 60);
  return rtl::FormatDateTime("yyyy-mm-dd\"T\"hh:nn:ss.zzz", t) + sufixo;
}

data::TQuery* Abre(data::TQuery& q, const std::string& sql,
                   std::initializer_list<std::pair<const char*, rtl::Variant>> params) {
  q.SetSQLText(sql);
  for (const auto& [n, v] : params) q.ParamByName(n)->SetValue(v);
  q.Open();
  return &q;
}

constexpr const char* kLocaisEntrega =
    "SELECT C.CODIGO_CLIENTE, MIN(P.ORDEM_CARREGAMENTO) ORDEM, C.NOME_FANTAZIA,"
    " NVL(LE.ENDERECO, C.ENDERECO) ENDERECO, NVL(LE.NUMERO, C.NUMERO) NUMERO,"
    " NVL(LE.BAIRRO, C.BAIRRO) BAIRRO, NVL(LE.CIDADE, C.CIDADE) MUNICIPIO,"
    " NVL(LE.UF, C.UF) ESTADO, NVL(LE.CEP, C.CEP) CEP, NVL(LE.LATITUDE, C.LATITUDE) LATITUDE,"
    " NVL(LE.LONGITUDE, C.LONGITUDE) LONGITUDE, C.CGC CNPJ, CI.CODIGO CODIGO_MUNICIPIO_IBGE"
    " FROM ZELTA_VEN.PEDIDO P"
    " JOIN ZELTA_FIN.CLIENTE C"
    " ON C.CODIGO_CLIENTE = NVL(P.CODIGO_CLIENTE_REMESSA, P.CODIGO_CLIENTE)"
    " LEFT JOIN ZELTA_FIN.LOCAL_ENTREGA LE ON LE.SEQUENCIAL_LOCAL_ENTREGA = "
    "P.SEQUENCIAL_LOCAL_ENTREGA"
    " LEFT JOIN ZELTA_FIN.CIDADE CI ON CI.ID_CIDADE = NVL(LE.CODIGO_CIDADE, C.CODIGO_CIDADE)"
    " WHERE P.SEQUENCIAL_ROMANEIO = :R AND NVL(NVL(LE.UF, C.UF), ' ') <> 'EX'"
    " GROUP BY C.CODIGO_CLIENTE, C.NOME_FANTAZIA, NVL(LE.ENDERECO, C.ENDERECO),"
    " NVL(LE.NUMERO, C.NUMERO), NVL(LE.BAIRRO, C.BAIRRO), NVL(LE.CIDADE, C.CIDADE),"
    " NVL(LE.UF, C.UF), NVL(LE.CEP, C.CEP), NVL(LE.LATITUDE, C.LATITUDE),"
    " NVL(LE.LONGITUDE, C.LONGITUDE), C.CGC, CI.CODIGO"
    " ORDER BY ORDEM, C.CODIGO_CLIENTE";

// Authorised freight bills covering the load's invoices, of one client or of all; an order
// delivered to a remittance client files its invoices under that client's place.
constexpr const char* kConhecimentos =
    "SELECT CT.NUMERO_DOCUMENTO, CT.VALOR_PRESTACAO_SERVICO_TOTAL, CT.ID_CTE,"
    " MIN(P.ORDEM_CARREGAMENTO) ORDEM"
    " FROM ZELTA_FIS.CTE CT"
    " JOIN ZELTA_FIS.CTE_VIAGEM_PEDIDO VP ON VP.ID_CTE = CT.ID_CTE"
    " JOIN ZELTA_MAT.NOTA_SAIDA N ON N.SEQUENCIAL_NOTA_SAIDA = VP.SEQUENCIAL_NOTA_SAIDA"
    " LEFT JOIN ZELTA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = N.SEQUENCIAL_PEDIDO"
    " WHERE N.SEQUENCIAL_ROMANEIO = :R AND CT.SITUACAO = 'A'"
    " AND (:CODIGO_CLIENTE = 0"
    " OR NVL(P.CODIGO_CLIENTE_REMESSA, N.CODIGO_CLIENTE) = :CODIGO_CLIENTE)"
    " GROUP BY CT.NUMERO_DOCUMENTO, CT.VALOR_PRESTACAO_SERVICO_TOTAL, CT.ID_CTE"
    " ORDER BY ORDEM, CT.ID_CTE";

constexpr const char* kNFeConhecimento =
    "SELECT NF.NUMERO_DOCUMENTO VNFI_NUMERO, N.SEQUENCIAL_PEDIDO VNFI_PEDIDO,"
    " N.VALOR_TOTAL VNFI_VALOR"
    " FROM ZELTA_FIS.CTE_VIAGEM_PEDIDO VP"
    " JOIN ZELTA_MAT.NOTA_SAIDA N ON N.SEQUENCIAL_NOTA_SAIDA = VP.SEQUENCIAL_NOTA_SAIDA"
    " LEFT JOIN ZELTA_NFE.NOTA_FISCAL NF ON NF.ID_NOTA_FISCAL = N.ID_NOTA_FISCAL"
    " WHERE VP.ID_CTE = :ID_CTE AND N.SEQUENCIAL_ROMANEIO = :R ORDER BY N.SEQUENCIAL_NOTA_SAIDA";

TJson Conhecimentos(data::TQuery& ctes, double romaneio) {
  TJson lista = TJson::array();
  for (ctes.First(); !ctes.Eof(); ctes.Next()) {
    TJson c = TJson::object();
    c["vlco_numero"] = ctes.FieldByName("NUMERO_DOCUMENTO")->AsString();
    c["vlco_valor"] = ctes.FieldByName("VALOR_PRESTACAO_SERVICO_TOTAL")->AsString();
    data::TQuery nfe(&Database1());
    Abre(nfe, kNFeConhecimento,
         {{"ID_CTE", ctes.FieldByName("ID_CTE")->Value()}, {"R", rtl::Variant(romaneio)}});
    TJson notas = TJson::array();
    for (; !nfe.Eof(); nfe.Next())
      notas.push_back({{"vnfi_numero", nfe.FieldByName("VNFI_NUMERO")->AsString()},
                       {"vnfi_pedido", nfe.FieldByName("VNFI_PEDIDO")->AsString()},
                       {"vnfi_valor", nfe.FieldByName("VNFI_VALOR")->AsString()}});
    c["notas_fiscais"] = notas;
    lista.push_back(c);
  }
  return lista;
}

TJson LocalEntrega(data::TQuery& l) {
  TJson o = TJson::object();
  o["vloc_descricao"] = Primeiros(SemAcento(l.FieldByName("NOME_FANTAZIA")->AsString()), 30);
  o["logradouro"] =
      EnderecoComNumero(l.FieldByName("ENDERECO")->AsString(), l.FieldByName("NUMERO")->AsString());
  o["complemento"] = "";
  o["cep"] = SoNumero(l.FieldByName("CEP")->AsString());
  o["numero"] = l.FieldByName("NUMERO")->AsString();
  o["bairro"] = Primeiros(l.FieldByName("BAIRRO")->AsString(), 30);
  o["cida_descricao_ibge"] = l.FieldByName("CODIGO_MUNICIPIO_IBGE")->AsString();
  o["sigla_estado"] = l.FieldByName("ESTADO")->AsString();
  o["pais"] = "";
  o["refe_latitude"] = Primeiros(l.FieldByName("LATITUDE")->AsString(), 10);
  o["refe_longitude"] = Primeiros(l.FieldByName("LONGITUDE")->AsString(), 10);
  return o;
}

}  // namespace

std::string TF_IntegracaoMonitoramentoViagens::CorpoViagemTrafegus() {
  const rtl::Variant R(vSequencialRomaneio);
  Q_InserirViagemTrafegus->Close();
  Q_InserirViagemTrafegus->ParamByName("SEQUENCIAL_ROMANEIO")->SetValue(R);
  Q_InserirViagemTrafegus->ParamByName("CODIGO_EMPRESA")->SetValue(rtl::Variant(vCodigoEmpresa));
  Q_InserirViagemTrafegus->Open();
  data::TQuery veiculos(&Database1()), motoristas(&Database1()), origem(&Database1()),
      locais(&Database1());
  Abre(veiculos,
       "SELECT E.NUMERO_PLACA PLACA, E.UF_PLACA FROM ZELTA_VEN.ROMANEIO R"
       " JOIN ZELTA_FRO.EQUIPAMENTO E ON E.CODIGO_EQUIPAMENTO = R.CODIGO_VEICULO"
       " WHERE R.SEQUENCIAL_ROMANEIO = :R",
       {{"R", R}});
  Abre(motoristas,
       "SELECT F.NOME MOTORISTA_NOME, EN.CPF_CNPJ CPF_MOTO FROM ZELTA_VEN.ROMANEIO R"
       " JOIN ZELTA_RH.FUNCIONARIO F ON F.CODIGO_FUNCIONARIO = R.CODIGO_MOTORISTA"
       " LEFT JOIN ZELTA_VEN.ENTIDADE EN ON EN.ID_ENTIDADE = F.ID_ENTIDADE"
       " WHERE R.SEQUENCIAL_ROMANEIO = :R",
       {{"R", R}});
  Abre(origem,
       "SELECT EM.NOME_FANTASIA, EM.ENDERECO, EM.CEP, EM.NUMERO, EM.BAIRRO, EM.CIDADE, EM.UF,"
       " C.LATITUDE REFE_LATITUDE, C.LONGITUDE REFE_LONGITUDE, C.CODIGO_CLIENTE"
       " FROM ZELTA_FIS.EMPRESA EM LEFT JOIN ZELTA_FIN.CLIENTE C ON C.CGC = EM.CNPJ"
       " WHERE EM.CODIGO_EMPRESA = :E ORDER BY C.CODIGO_CLIENTE",
       {{"E", rtl::Variant(vCodigoEmpresa)}});
  Abre(locais, kLocaisEntrega, {{"R", R}});

  TJson viagens = TJson::array();
  for (Q_InserirViagemTrafegus->First(); !Q_InserirViagemTrafegus->Eof();
       Q_InserirViagemTrafegus->Next()) {
    data::TQuery* v = Q_InserirViagemTrafegus;
    TJson o = TJson::object();
    o["viag_codigo_externo"] = v->FieldByName("VIAG_CODIGO_EXTERNO")->AsString();
    o["viag_ttra_codigo"] = v->FieldByName("VIAG_TTRA_CODIGO")->AsString();
    o["viag_pgpg_codigo"] = v->FieldByName("VIAG_PGPG_CODIGO")->AsString();
    o["documento_transportador"] = v->FieldByName("DOCUMENTO_TRANSPORTADOR")->AsString();
    std::string valor = rtl::FormatFloat("0.00", v->FieldByName("VIAG_VALOR_CARGA")->AsFloat());
    if (size_t p = valor.find(','); p != std::string::npos) valor[p] = '.';
    o["viag_valor_carga"] = valor;
    TJson placas = TJson::array();
    for (veiculos.First(); !veiculos.Eof(); veiculos.Next())
      placas.push_back({{"placa", veiculos.FieldByName("PLACA")->AsString()}});
    o["veiculos"] = placas;
    TJson cpfs = TJson::array();
    for (motoristas.First(); !motoristas.Eof(); motoristas.Next())
      cpfs.push_back({{"cpf_moto", motoristas.FieldByName("CPF_MOTO")->AsString()}});
    o["motoristas"] = cpfs;
    const rtl::TDateTime agora = RelogioLocal();
    o["viag_previsao_inicio"] = DataHoraLocal(agora + 600.0 / 86400);
    o["viag_previsao_fim"] = DataHoraLocal(agora + 1.0);
    o["coordenadas"] = Campo(Q_Romaneio, "POLYLINE_ROTEIRIZADOR");
    TJson org = TJson::object();
    org["vloc_descricao"] = Campo(&origem, "NOME_FANTASIA");
    org["logradouro"] = Campo(&origem, "ENDERECO");
    org["complemento"] = "";
    org["cep"] = Campo(&origem, "CEP");
    org["numero"] = Campo(&origem, "NUMERO");
    org["bairro"] = Campo(&origem, "BAIRRO");
    org["cida_descricao_ibge"] = Campo(&origem, "CIDADE");
    org["sigla_estado"] = Campo(&origem, "UF");
    org["pais"] = "";
    org["refe_latitude"] = Campo(&origem, "REFE_LATITUDE");
    org["refe_longitude"] = Campo(&origem, "REFE_LONGITUDE");
    o["origem"] = org;
    TJson lugares = TJson::array();
    for (locais.First(); !locais.Eof(); locais.Next()) {
      TJson l = LocalEntrega(locais);
      data::TQuery ctes(&Database1());
      Abre(ctes, kConhecimentos,
           {{"R", R}, {"CODIGO_CLIENTE", locais.FieldByName("CODIGO_CLIENTE")->Value()}});
      if (!ctes.IsEmpty()) l["conhecimentos"] = Conhecimentos(ctes, vSequencialRomaneio);
      lugares.push_back(l);
    }
    o["locais"] = lugares;
    // The first place loaded is the last stop.
    TJson destino = TJson::object();
    locais.First();
    if (!locais.IsEmpty()) {
      destino = LocalEntrega(locais);
      data::TQuery ctes(&Database1());
      Abre(ctes, kConhecimentos, {{"R", R}, {"CODIGO_CLIENTE", rtl::Variant(0)}});
      if (!ctes.IsEmpty()) {
        // Only the first freight bill of the load in loading order.
        TJson primeiro = Conhecimentos(ctes, vSequencialRomaneio);
        destino["conhecimentos"] = TJson::array({primeiro.front()});
      }
    }
    o["destino"] = destino;
    viagens.push_back(o);
  }
  TJson corpo = TJson::object();
  corpo["viagem"] = viagens;
  return corpo.dump(2);
}

std::string TF_IntegracaoMonitoramentoViagens::ChaveCadastro(int tipo) const {
  switch (tipo) {
    case kVeiculo:
      return Campo(Q_Romaneio, "PLACA_VEICULO");
    case kMotorista:
      return Campo(Q_Romaneio, "CPF_CNPJ_MOTORISTA");
    case kAjudante:
      return Campo(Q_BuscaAjudanteRomaneio, "CPF_CNPJ_ENTREGADOR");
    default:
      return Campo(Q_InserirViagemTrafegus, "DOCUMENTO_TRANSPORTADOR");
  }
}

std::string TF_IntegracaoMonitoramentoViagens::ChaveLogCadastro(int tipo) const {
  switch (tipo) {
    case kVeiculo:
      return Romaneio();
    case kMotorista:
      return Campo(Q_Romaneio, "ID_ENTIDADE_MOTORISTA");
    case kAjudante:
      return Campo(Q_BuscaAjudanteRomaneio, "ID_ENTIDADE_ENTREGADOR");
    default:
      return Campo(Q_InserirViagemTrafegus, "DOCUMENTO_TRANSPORTADOR");
  }
}

void TF_IntegracaoMonitoramentoViagens::GuardaCodigo(int tipo, const std::string& codigo) {
  if (tipo == kVeiculo)
    Grava(
        "UPDATE ZELTA_FRO.EQUIPAMENTO SET ID_INTEGRACAO_TRAFEGUS = :VALOR"
        " WHERE CODIGO_EQUIPAMENTO = :CHAVE",
        rtl::Variant(codigo), "CHAVE",
        Q_Romaneio->IsEmpty() ? rtl::Variant()
                              : Q_Romaneio->FieldByName("CODIGO_VEICULO")->Value());
  else if (tipo == kMotorista || tipo == kAjudante) {
    const rtl::Variant entidade =
        tipo == kMotorista
            ? (Q_Romaneio->IsEmpty() ? rtl::Variant()
                                     : Q_Romaneio->FieldByName("ID_ENTIDADE_MOTORISTA")->Value())
            : (Q_BuscaAjudanteRomaneio->IsEmpty()
                   ? rtl::Variant()
                   : Q_BuscaAjudanteRomaneio->FieldByName("ID_ENTIDADE_ENTREGADOR")->Value());
    Grava(
        "UPDATE ZELTA_RH.FUNCIONARIO SET ID_MOTORISTA_TRAFEGUS = :VALOR"
        " WHERE ID_ENTIDADE = :CHAVE",
        rtl::Variant(codigo), "CHAVE", entidade);
  }
}

std::string TF_IntegracaoMonitoramentoViagens::IdentCadastro(int tipo, bool busca) const {
  const TCadastroTrafegus& c = kCadastros[tipo];
  return std::string(busca ? c.identBusca : c.identEnvio) +
         (tipo == kVeiculo ? Campo(Q_Romaneio, "PLACA_VEICULO") : Romaneio());
}

bool TF_IntegracaoMonitoramentoViagens::BuscaTrafegus(int tipo, const std::string& ARecurso,
                                                      int AIdAPI) {
  const TCadastroTrafegus& c = kCadastros[tipo];
  const bool ajudante = tipo == kAjudante;
  exibirLog(c.inicioBusca, clBlack);
  if (tipo == kTransportador) {
    Q_InserirViagemTrafegus->Close();
    Q_InserirViagemTrafegus->Open();
  }
  PreVerificacao(ARecurso, AIdAPI);
  const std::string url = RecursoUrl() + ChaveCadastro(tipo);
  if (!ajudante) vMsgRetorno.clear();
  std::string respostaBusca;
  int statusBusca = 0;
  try {
    const net::THttpResponse r = Executa("GET", url, "");
    respostaBusca = r.Body;
    statusBusca = r.StatusCode;
    ValidaStatusRetorno(r.StatusCode);
    const std::string codigo = getCamposJsonString(r.Body, "codigo");
    if (ajudante)
      GravarLogIntegracao(ARecurso, kLogConsulta, IdentCadastro(tipo, true), r.Body, url,
                          ChaveLogCadastro(tipo), r.StatusCode, AIdAPI);
    if (!codigo.empty()) {
      exibirLog(c.achado, c.corAchado);
      if (!ajudante) {
        vMsgRetorno = "Sucesso";
        GravarLogIntegracao(ARecurso, kLogConsulta, IdentCadastro(tipo, true), r.Body, url,
                            ChaveLogCadastro(tipo), r.StatusCode, AIdAPI);
      }
      if (ajudante) {
        GuardaCodigo(tipo, monitoramento::CodigoTrafegus(r.Body).value_or(""));
      } else {
        GuardaCodigo(tipo, codigo);
      }
      return true;
    }
    exibirLog(c.naoAchado, c.corNaoAchado);
    const bool r2 = EnviaTrafegus(tipo, c.recursoEnvio, AIdAPI);
    return tipo == kVeiculo ? r2 : true;
  } catch (const rtl::Exception&) {
    vStatusCode = tipo == kVeiculo ? ultimoStatus_ : statusBusca;
    vRecurso = c.recursoBusca;
    vJsonEnvio = c.envioFalhaBusca;
    vIdentificador = IdentCadastro(tipo, true);
    if (!ajudante) vMsgRetorno = "Falha";
    exibirLog(c.falhaBusca + respostaBusca, clRed);
    throw;
  }
}

bool TF_IntegracaoMonitoramentoViagens::EnviaTrafegus(int tipo, const std::string& ARecurso,
                                                      int AIdAPI) {
  const TCadastroTrafegus& c = kCadastros[tipo];
  const bool ajudante = tipo == kAjudante;
  exibirLog(c.inicioEnvio, clBlack);
  PreVerificacao(ARecurso, AIdAPI);
  TJson item = TJson::object();
  switch (tipo) {
    case kVeiculo:
      item["placa"] = Campo(Q_Romaneio, "PLACA_VEICULO");
      item["tipo_veiculo"] = Campo(Q_Romaneio, "TIPO_RODADO");
      break;
    case kMotorista:
      item["cpf_motorista"] = Campo(Q_Romaneio, "CPF_CNPJ_MOTORISTA");
      item["nome"] = Campo(Q_Romaneio, "NOME");
      break;
    case kAjudante:
      item["cpf_ajudante"] = Campo(Q_BuscaAjudanteRomaneio, "CPF_CNPJ_ENTREGADOR");
      item["nome"] = Campo(Q_BuscaAjudanteRomaneio, "ENTREGADOR_NOME");
      break;
    default:
      item["documento_transportador"] = Campo(Q_InserirViagemTrafegus, "DOCUMENTO_TRANSPORTADOR");
      item["tipo_pessoa"] = "pjur";
      item["nome"] = Campo(Q_InserirViagemTrafegus, "RAZAO_SOCIAL");
      item["razao_social"] = Campo(Q_InserirViagemTrafegus, "RAZAO_SOCIAL");
  }
  TJson corpo = TJson::object();
  corpo[c.membroBody] = TJson::array({item});
  const std::string texto = net::JsonText(corpo);
  if (!ajudante) vMsgRetorno.clear();
  try {
    const net::THttpResponse r = Executa("POST", RecursoUrl(), texto);
    const std::string codigo = getCamposJsonString(r.Body, c.membroCodigo);
    const std::string ident = IdentCadastro(tipo, false);
    if (ajudante)
      GravarLogIntegracao(ARecurso, kLogInclusao, ident, r.Body, texto, ChaveLogCadastro(tipo),
                          r.StatusCode, AIdAPI);
    if (!codigo.empty()) {
      GuardaCodigo(tipo, codigo);
      if (!ajudante) {
        vMsgRetorno = "Sucesso";
        GravarLogIntegracao(ARecurso, kLogInclusao, ident, r.Body, texto, ChaveLogCadastro(tipo),
                            r.StatusCode, AIdAPI);
      }
      exibirLog(c.sucessoEnvio, clGreen);
    } else {
      exibirLog("Falha! " + monitoramento::ErroTrafegus(r.Body), clRed);
      if (!ajudante) {
        vErro = true;
        vMsgRetorno = "Falha";
      }
      if (tipo != kVeiculo)
        GravarLogIntegracao(ARecurso, kLogInclusao, ident, r.Body, texto, ChaveLogCadastro(tipo),
                            999, AIdAPI);
    }
    return true;
  } catch (const rtl::Exception& e) {
    vMsgRetorno = "Falha";
    exibirLog(c.falhaEnvio + std::string(e.what()), clRed);
    rtl::Abort();
  }
}

bool TF_IntegracaoMonitoramentoViagens::BuscarVeiculoTrafegus(const std::string& r, int a) {
  return BuscaTrafegus(kVeiculo, r, a);
}
bool TF_IntegracaoMonitoramentoViagens::EnviarVeiculoTrafegus(const std::string& r, int a) {
  return EnviaTrafegus(kVeiculo, r, a);
}
bool TF_IntegracaoMonitoramentoViagens::BuscarMotorista(const std::string& r, int a) {
  return BuscaTrafegus(kMotorista, r, a);
}
bool TF_IntegracaoMonitoramentoViagens::EnviarMotorista(const std::string& r, int a) {
  return EnviaTrafegus(kMotorista, r, a);
}
bool TF_IntegracaoMonitoramentoViagens::BuscarAjudante(const std::string& r, int a) {
  return BuscaTrafegus(kAjudante, r, a);
}
bool TF_IntegracaoMonitoramentoViagens::EnviarAjudante(const std::string& r, int a) {
  return EnviaTrafegus(kAjudante, r, a);
}
bool TF_IntegracaoMonitoramentoViagens::BuscarTransportador(const std::string& r, int a) {
  return BuscaTrafegus(kTransportador, r, a);
}
bool TF_IntegracaoMonitoramentoViagens::EnviarTransportador(const std::string& r, int a) {
  return EnviaTrafegus(kTransportador, r, a);
}

bool TF_IntegracaoMonitoramentoViagens::InserirViagem(const std::string& ARecurso, int AIdAPI) {
  exibirLog("Enviando Viagem", clBlack);
  PreVerificacao(ARecurso, AIdAPI);
  const std::string url = RecursoUrl();
  const std::string corpo = CorpoViagemTrafegus();
  const std::string ident = "InserirViagem Romaneio: " + Romaneio();
  std::string mensagens;
  try {
    const net::THttpResponse r = Executa("POST", url, corpo);
    const monitoramento::TViagemTrafegus lida = monitoramento::LeViagemTrafegus(r.Body);
    if (!lida.legivel) throw rtl::Exception("Resposta do Trafegus ilegível");
    ValidaStatusRetorno(r.StatusCode);
    mensagens = lida.mensagens;
    const std::string viagem = lida.viagem;
    if (!viagem.empty()) {
      vStatusCode = r.StatusCode;
      Grava(
          "UPDATE ZELTA_VEN.ROMANEIO SET STATUS_MONITORAMENTO = 1,"
          " ID_VIAGEM_TRAFEGUS = :VALOR WHERE SEQUENCIAL_ROMANEIO = :R",
          rtl::Variant(viagem), "R", rtl::Variant(vSequencialRomaneio));
      exibirLog("Viagem enviado com sucesso!", clGreen);
      vMsgRetorno = "Sucesso";
      GravarLogIntegracao(ARecurso, kLogInclusao, ident, r.Body, corpo, Romaneio(), r.StatusCode,
                          AIdAPI);
    } else {
      exibirLog(mensagens, clRed);
      vErro = true;
      vMsgRetorno = "Falha";
      GravarLogIntegracao(ARecurso, kLogInclusao, ident, r.Body, corpo, Romaneio(), 999, AIdAPI);
    }
    return true;
  } catch (const rtl::Exception&) {
    vStatusCode = ultimoStatus_;
    vRecurso = "InserirViagem";
    vJsonEnvio = corpo;
    vIdentificador = ident;
    vMsgRetorno = "Falha";
    exibirLog("Atenção! Falha no Envio de Viagem - " + mensagens, clRed);
    throw;
  }
}

bool TF_IntegracaoMonitoramentoViagens::MudaViagemTrafegus(bool efetiva,
                                                           const std::string& ARecurso,
                                                           int AIdAPI) {
  exibirLog(efetiva ? "Efetivando Viagem" : "CancelarViagem", clBlack);
  PreVerificacao(ARecurso, AIdAPI);
  Q_Romaneio->Close();
  Q_Romaneio->Open();
  const std::string url = [&] {
    std::string u = RecursoUrl();
    const std::string id = Campo(Q_Romaneio, "ID_VIAGEM_TRAFEGUS");
    for (size_t p = u.find(":id_viagem"); p != std::string::npos; p = u.find(":id_viagem", p))
      u.replace(p, 10, id);
    return u;
  }();
  const std::string corpo = efetiva ? R"( {"status_viagem": {"id_novo_status": 1}})"
                                    : R"( {"status_viagem": {"id_novo_status": 2}})";
  if (efetiva) vMsgRetorno.clear();
  try {
    const net::THttpResponse r = Executa("PUT", url, corpo);
    const char* ident = efetiva ? "Efetivando viagem" : "Cancelamento viagem";
    if (r.StatusCode == 201) {
      AtualizaStatus(efetiva ? "2" : "3");
      exibirLog(efetiva ? "Viagem Efetivada com sucesso!" : "Viagem Cancelada com sucesso!",
                clGreen);
      if (efetiva) {
        vMsgRetorno = "Sucesso";
        vViagemFaturada = 1;
      }
      GravarLogIntegracao(ARecurso, kLogInclusao, ident, r.Body, corpo, Romaneio(), r.StatusCode,
                          AIdAPI);
    } else {
      exibirLog(r.Body, clRed);
      if (efetiva) {
        vMsgRetorno = "Falha";
        GravarLogIntegracao(ARecurso, kLogInclusao, ident, r.Body, corpo, Romaneio(), r.StatusCode,
                            AIdAPI);
      }
    }
    return true;
  } catch (const rtl::Exception&) {
    vStatusCode = ultimoStatus_;
    vRecurso = ARecurso;
    vJsonEnvio = corpo;
    vIdentificador = efetiva ? "Efetivando viagem Pendente" : "Cancelamento viagem Pendente";
    exibirLog(efetiva ? "Atenção! Falha na efetivação da viagem - " + ultimaResposta_
                      : "Atenção! Falha no cancelamento da viagem - " + ultimaResposta_ +
                            ", verique no console de integração",
              clRed);
    if (efetiva) rtl::Abort();
    return false;
  }
}

bool TF_IntegracaoMonitoramentoViagens::AtualizarViagem(const std::string& r, int a) {
  return MudaViagemTrafegus(true, r, a);
}
bool TF_IntegracaoMonitoramentoViagens::CancelarViagem(const std::string& r, int a) {
  return MudaViagemTrafegus(false, r, a);
}
