// Apisul: the load sent as an SMP (monitoring request), queried and cancelled through the SMP
// service; the SMP kept on the load as "<number>/<year>".
#include <regex>

#include "freight/ApisulLog.h"
#include "freight/TextoMonitoramento.h"
#include "freight/U_IntegracaoMonitoramentoViagens.h"
#include "frame/DataModuleLibrary.h"
#include "platform/rtl/Scrambler.h"
#include "platform/rtl/SysUtils.h"

using namespace vcl;
using apisul::TRegistro;
using namespace monitoramento;

namespace {

data::TQuery& Abre(data::TQuery& q, const std::string& sql,
                   std::initializer_list<std::pair<const char*, rtl::Variant>> params) {
  q.SetSQLText(sql);
  for (const auto& [n, v] : params) q.ParamByName(n)->SetValue(v);
  q.Open();
  return q;
}

std::string Decimal(std::string texto) {
  if (size_t p = texto.find(','); p != std::string::npos) texto[p] = '.';
  return texto;
}

// The token never reaches the log.
std::string SemToken(const std::string& envelope) {
  static const std::regex token("<token>[^<]*</token>");
  return std::regex_replace(envelope, token, "<token>***</token>");
}

constexpr const char* kPontosPedidos =
    "SELECT P.SEQUENCIAL_PEDIDO, C.CODIGO_CLIENTE, C.NOME_FANTAZIA,"
    " NVL(LE.ENDERECO, C.ENDERECO) ENDERECO, NVL(LE.NUMERO, C.NUMERO) NUMERO,"
    " NVL(LE.CIDADE, C.CIDADE) MUNICIPIO, NVL(LE.UF, C.UF) ESTADO, NVL(LE.CEP, C.CEP) CEP,"
    " (SELECT SUM(V.VALOR_TOTAL_CONTABIL) FROM ZELTA_VEN.V_RELACAO_FATURAMENTO V"
    " WHERE V.SEQUENCIAL_ROMANEIO = P.SEQUENCIAL_ROMANEIO) VALOR,"
    " 'DEMAIS PERCURSOS' PROJETO, 'DIVERSOS' TIPO_CARGA"
    " FROM ZELTA_VEN.PEDIDO P"
    " JOIN ZELTA_FIN.CLIENTE C"
    " ON C.CODIGO_CLIENTE = NVL(P.CODIGO_CLIENTE_REMESSA, P.CODIGO_CLIENTE)"
    " LEFT JOIN ZELTA_FIN.LOCAL_ENTREGA LE ON LE.SEQUENCIAL_LOCAL_ENTREGA = "
    "P.SEQUENCIAL_LOCAL_ENTREGA"
    " WHERE P.SEQUENCIAL_ROMANEIO = :R AND P.CODIGO_EMPRESA = :E"
    " AND NVL(NVL(LE.UF, C.UF), ' ') <> 'EX' ORDER BY P.SEQUENCIAL_PEDIDO";

}  // namespace

void TF_IntegracaoMonitoramentoViagens::HTTPRIOBeforeExecute(const std::string& envelope) {
  mmRequest->Lines()->SetText(envelope);
}

TF_IntegracaoMonitoramentoViagens::TSMPRomaneio TF_IntegracaoMonitoramentoViagens::LeSMP() {
  Q_ValidaStatusRomaneio->Close();
  Q_ValidaStatusRomaneio->ParamByName("SEQUENCIAL_ROMANEIO")
      ->SetValue(rtl::Variant(vSequencialRomaneio));
  Q_ValidaStatusRomaneio->Open();
  TSMPRomaneio smp;
  if (Q_ValidaStatusRomaneio->IsEmpty()) return smp;
  data::TField* f = Q_ValidaStatusRomaneio->FieldByName("ID_INTEGRACAO_APISUL");
  if (f->IsNull()) return smp;
  const std::string id = f->AsString();
  const size_t barra = id.find('/');
  smp.temAno = true;
  if (barra == std::string::npos) {
    smp.ano = id;
  } else {
    smp.temNumero = true;
    smp.numero = id.substr(0, barra);
    smp.ano = id.substr(barra + 1);
  }
  return smp;
}

int TF_IntegracaoMonitoramentoViagens::LeToken() {
  const std::string texto =
      rtl::SecretFromStore(Q_ParametrosIntegracao->FieldByName("TOKEN")->AsString());
  const std::int64_t valor = rtl::StrToIntDef(texto, -1);
  if (texto.empty() || valor < 0 || valor > 2147483647)
    throw rtl::Exception(
        "Token da API Apisul ausente ou inválido no Console de Integração: informe o número "
        "fornecido pela Apisul.");
  token = static_cast<int>(valor);
  return token;
}

void TF_IntegracaoMonitoramentoViagens::LinhasMensagens(const TRegistro& r, const char* lista,
                                                        const char* separador, TColor cor) {
  for (const TRegistro* m : r.Lista(lista))
    exibirLog("Código: " + m->Texto("Codigo") + separador + m->Texto("Mensagem"), cor);
}

void TF_IntegracaoMonitoramentoViagens::GravaLogApisul(const std::string& ident,
                                                       const std::string& retorno,
                                                       const std::string& envio, int status) {
  GravarLogIntegracao(Q_ParametrosIntegracao->FieldByName("NOME_RECURSO")->AsString(), kLogInclusao,
                      ident, retorno, SemToken(envio), Romaneio(), status,
                      Q_ParametrosIntegracao->FieldByName("ID_INTEGRACAO_API")->AsInteger());
}

void TF_IntegracaoMonitoramentoViagens::btnApisulEnviaClick(TObject*) {
  if (LeSMP().temAno) {
    exibirLog("Romaneio já possui SMP", clGreen);
    return;
  }
  mmRequest->Clear();
  try {
    exibirLog("Enviando Romaneio:" + Romaneio(), clBlack);
    LeToken();
    const rtl::Variant R(vSequencialRomaneio), E(vCodigoEmpresa);
    data::TQuery romaneio(&Database1()), veiculo(&Database1()), motorista(&Database1()),
        empresa(&Database1()), pedidos(&Database1()), fuso(&Database1()), tipo(&Database1());
    Abre(romaneio,
         "SELECT R.DATA_SAIDA, R.HORARIO_SAIDA, R.OBSERVACOES, R.ID_TIPO_OPERACAO_TRANSP,"
         " T.CGC TRANSPORTADORA_CNPJ, EM.UF FROM ZELTA_VEN.ROMANEIO R"
         " LEFT JOIN ZELTA_VEN.TRANSPORTADORA T"
         " ON T.SEQUENCIAL_TRANSPORTADORA = R.SEQUENCIAL_TRANSPORTADORA"
         " JOIN ZELTA_FIS.EMPRESA EM ON EM.CODIGO_EMPRESA = R.CODIGO_EMPRESA"
         " WHERE R.CODIGO_EMPRESA = :E AND R.SEQUENCIAL_ROMANEIO = :R",
         {{"E", E}, {"R", R}});
    if (romaneio.IsEmpty()) throw rtl::Exception("Romaneio " + Romaneio() + " não encontrado.");
    Abre(fuso, "SELECT FUSO_HORARIO FROM ZELTA_MAT.ESTADO WHERE UF = :UF",
         {{"UF", romaneio.FieldByName("UF")->Value()}});
    const std::string desvio = fuso.IsEmpty() ? "" : fuso.FieldByName("FUSO_HORARIO")->AsString();
    if (!std::regex_match(desvio, std::regex(R"([+-]\d\d:\d\d)")))
      throw rtl::Exception("Fuso horário do estado " + romaneio.FieldByName("UF")->AsString() +
                           " não informado ou inválido: \"" + desvio + "\".");
    if (romaneio.FieldByName("DATA_SAIDA")->IsNull() ||
        romaneio.FieldByName("HORARIO_SAIDA")->IsNull())
      throw rtl::Exception("Data e horário de saída do romaneio não informados.");
    const std::string inicio =
        rtl::FormatDateTime("yyyy-mm-dd", romaneio.FieldByName("DATA_SAIDA")->AsDateTime()) + "T" +
        rtl::FormatDateTime("hh:nn:ss", romaneio.FieldByName("HORARIO_SAIDA")->AsDateTime()) +
        ".000" + desvio;
    int operacao = 0;
    if (!romaneio.FieldByName("ID_TIPO_OPERACAO_TRANSP")->IsNull()) {
      Abre(tipo,
           "SELECT CODIGO_INTEGRACAO_APISULLOG FROM ZELTA_VEN.TIPO_OPERACAO_TRANSP"
           " WHERE ID_TIPO_OPERACAO_TRANSP = :ID",
           {{"ID", romaneio.FieldByName("ID_TIPO_OPERACAO_TRANSP")->Value()}});
      if (!tipo.IsEmpty()) operacao = tipo.FieldByName("CODIGO_INTEGRACAO_APISULLOG")->AsInteger();
    }
    TRegistro smp(apisul::SMPModeloIntegracao);
    smp.Set("DataInicioViagem", inicio);
    smp.SetInt("IdTipoOperacao", operacao);
    smp.Set("CNPJEmbarcador", Q_Parametros->FieldByName("CNPJ_EMBARCADOR_APISULLOG")->AsString());
    smp.Set("CNPJTransportadora", romaneio.FieldByName("TRANSPORTADORA_CNPJ")->AsString());
    smp.Set("Observacao", romaneio.FieldByName("OBSERVACOES")->AsString());
    Abre(veiculo,
         "SELECT REPLACE(REPLACE(R.PLACA_VEICULO, ' ', ''), '-', '') PLACA,"
         " TF.DESCRICAO TIPOFROTA, T.CGC TRANSPORTADORA_CNPJ, E.RASTREADOR, E.ID_FABRICANTE,"
         " E.ID_TIPO_COMUNICACAO FROM ZELTA_VEN.ROMANEIO R"
         " JOIN ZELTA_FRO.EQUIPAMENTO E ON E.CODIGO_EQUIPAMENTO = R.CODIGO_VEICULO"
         " JOIN ZELTA_FRO.TIPO_FROTA TF ON TF.ID_TIPO_FROTA = E.ID_TIPO_FROTA"
         " JOIN ZELTA_VEN.TRANSPORTADORA T"
         " ON T.SEQUENCIAL_TRANSPORTADORA = R.SEQUENCIAL_TRANSPORTADORA"
         " WHERE R.CODIGO_EMPRESA = :E AND R.SEQUENCIAL_ROMANEIO = :R",
         {{"E", E}, {"R", R}});
    for (; !veiculo.Eof(); veiculo.Next()) {
      TRegistro& v = smp.Adiciona("Veiculos", apisul::VeiculoModeloIntegracao);
      const std::string cnpj = veiculo.FieldByName("TRANSPORTADORA_CNPJ")->AsString();
      v.Set("EmitenteCNPJ", cnpj);
      v.SetInt("IdTipoClassificacao", 1);
      v.Set("TipoVeiculo", veiculo.FieldByName("TIPOFROTA")->AsString());
      v.SetInt("IdPerfil", 1);
      v.SetInt("IdTipoFaturamento", 2);
      v.Set("Placa", veiculo.FieldByName("PLACA")->AsString());
      v.SetBool("Autonomo", true);
      TRegistro& r = v.Adiciona("Rastreadores", apisul::RastreadorModeloIntegracao);
      r.SetInt("IdFabricante", veiculo.FieldByName("ID_FABRICANTE")->AsInteger());
      r.Set("EmitenteCNPJ", cnpj);
      r.Set("Numero", veiculo.FieldByName("RASTREADOR")->AsString());
      r.SetInt("IdTipoComunicacao", veiculo.FieldByName("ID_TIPO_COMUNICACAO")->AsInteger());
    }
    Abre(motorista,
         "SELECT F.NOME MOTORISTA_NOME, EN.CPF_CNPJ CPF_CNPJ_MOTO,"
         " CASE WHEN EN.TIPO_ENTIDADE = 'J' THEN 2 ELSE 1 END TIPOMOTORISTA"
         " FROM ZELTA_VEN.ROMANEIO R"
         " JOIN ZELTA_RH.FUNCIONARIO F ON F.CODIGO_FUNCIONARIO = R.CODIGO_MOTORISTA"
         " JOIN ZELTA_VEN.ENTIDADE EN ON EN.ID_ENTIDADE = F.ID_ENTIDADE"
         " WHERE R.CODIGO_EMPRESA = :E AND R.SEQUENCIAL_ROMANEIO = :R",
         {{"E", E}, {"R", R}});
    for (; !motorista.Eof(); motorista.Next()) {
      TRegistro& m = smp.Adiciona("Motoristas", apisul::MotoristaModeloIntegracao);
      m.Set("Nome", motorista.FieldByName("MOTORISTA_NOME")->AsString());
      m.SetInt("IdTipoMotorista", 1);
      m.Set("NumeroDocumento", motorista.FieldByName("CPF_CNPJ_MOTO")->AsString());
      m.SetInt("IdTipoDocumento", motorista.FieldByName("TIPOMOTORISTA")->AsInteger());
    }
    // The company is the origin, then one point per order.
    Abre(empresa,
         "SELECT CODIGO_EMPRESA, RAZAO_SOCIAL, ENDERECO, NUMERO, CIDADE, UF, CEP"
         " FROM ZELTA_FIS.EMPRESA WHERE CODIGO_EMPRESA = :E",
         {{"E", E}});
    auto ponto = [&](const std::string& identificador, const std::string& apelido,
                     const std::string& endereco, const std::string& cidade,
                     const std::string& estado, const std::string& cep, bool origem) -> TRegistro& {
      TRegistro& p = smp.Adiciona("Pontos", apisul::SMPPontoModeloIntegracao);
      p.Set("Identificador", identificador);
      p.Set("Apelido", apelido);
      p.Set("Endereco", endereco);
      p.Set("Cidade", cidade);
      p.Set("Estado", estado);
      p.Set("Pais", "BR");
      p.Set("CEP", cep);
      p.SetInt("TempoPermanencia", 1);
      p.SetInt("IdTipoPontoSMP", origem ? 1 : 2);
      return p;
    };
    if (!empresa.IsEmpty())
      ponto(empresa.FieldByName("CODIGO_EMPRESA")->AsString(),
            empresa.FieldByName("RAZAO_SOCIAL")->AsString(),
            rtl::Trim(empresa.FieldByName("ENDERECO")->AsString()) + "," +
                rtl::Trim(empresa.FieldByName("NUMERO")->AsString()),
            empresa.FieldByName("CIDADE")->AsString(), empresa.FieldByName("UF")->AsString(),
            empresa.FieldByName("CEP")->AsString(), true);
    Abre(pedidos, kPontosPedidos, {{"R", R}, {"E", E}});
    for (; !pedidos.Eof(); pedidos.Next()) {
      TRegistro& p =
          ponto(pedidos.FieldByName("CODIGO_CLIENTE")->AsString(),
                Primeiros(SemAcento(pedidos.FieldByName("NOME_FANTAZIA")->AsString()), 30),
                EnderecoComNumero(pedidos.FieldByName("ENDERECO")->AsString(),
                                  pedidos.FieldByName("NUMERO")->AsString()),
                Primeiros(pedidos.FieldByName("MUNICIPIO")->AsString(), 30),
                pedidos.FieldByName("ESTADO")->AsString(),
                SoNumero(pedidos.FieldByName("CEP")->AsString()), false);
      TRegistro& c = p.Adiciona("Cargas", apisul::SMPPontoCargaModeloIntegracao);
      c.Set("Projeto", pedidos.FieldByName("PROJETO")->AsString());
      c.Set("TipoCarga", pedidos.FieldByName("TIPO_CARGA")->AsString());
      c.Set("ValorCarga", Decimal(pedidos.FieldByName("VALOR")->AsString()));
    }

    std::unique_ptr<TRegistro> retorno;
    try {
      retorno = apisul::NewSMPServiceProxy(false, "", &HTTPRIO)->InsereSMP(token, smp);
    } catch (const rtl::Exception& e) {
      exibirLog(std::string("Erro: ") + e.what(), clRed);
      GravaLogApisul("InsereSMP", std::string("Erro: ") + e.what(), mmRequest->Text(), 500);
      return;
    }
    if (!retorno->Bool("TransacaoOk")) {
      LinhasMensagens(*retorno, "MensagensErro", " - Mensagem: ", clRed);
      GravaLogApisul("InsereSMP", memoRetorno->Text(), mmRequest->Text(), 400);
      return;
    }
    LinhasMensagens(*retorno, "MensagensSucesso", " - ", clGreen);
    // The SMP is kept whenever the platform numbered it, so a later send cannot make another.
    if (retorno->Presente("NumeroSMP") && retorno->Presente("AnoSMP")) {
      data::TQuery q(&Database1());
      q.SetSQLText(
          "UPDATE ZELTA_VEN.ROMANEIO SET STATUS_MONITORAMENTO = 7, ID_INTEGRACAO_APISUL = :SMP"
          " WHERE SEQUENCIAL_ROMANEIO = :R");
      q.ParamByName("SMP")->SetValue(rtl::Variant(std::to_string(retorno->Int("NumeroSMP")) + "/" +
                                                  std::to_string(retorno->Int("AnoSMP"))));
      q.ParamByName("R")->SetValue(R);
      q.ExecSQL();
    } else {
      exibirLog("A Apisul não informou o número da SMP; o romaneio não foi atualizado.", clRed);
    }
    LinhasMensagens(*retorno, "MensagensAviso", " - ", clBlue);
    exibirLog("SMP Inserido", clGreen);
    GravaLogApisul("InsereSMP", memoRetorno->Text(), mmRequest->Text(), 200);
  } catch (const rtl::EAbort&) {
    throw;
  } catch (const rtl::Exception& e) {
    exibirLog(std::string("Erro: ") + e.what(), clRed);
    GravaLogApisul("InsereSMP", std::string("Erro: ") + e.what(), mmRequest->Text(), 500);
  }
}

void TF_IntegracaoMonitoramentoViagens::btnApisulBuscaClick(TObject*) {
  const TSMPRomaneio smp = LeSMP();
  if (!smp.temNumero) {
    exibirLog("Romaneio não possui SMP, necessita ser enviado", clBlue);
    return;
  }
  exibirLog("Iniciando Busca Romaneio:" + Romaneio(), clBlack);
  LeToken();
  TRegistro busca(apisul::BuscaSMPModeloIntegracao);
  busca.SetInt("NumeroSMP", rtl::StrToInt(smp.numero));
  busca.SetInt("AnoSMP", rtl::StrToInt(smp.ano));
  std::unique_ptr<TRegistro> retorno;
  try {
    retorno = apisul::NewSMPServiceProxy(false, "", nullptr)->BuscaSMP(token, busca);
  } catch (const rtl::Exception& e) {
    exibirLog(std::string("Erro: ") + e.what(), clRed);
    GravaLogApisul("BuscaSMP", std::string("Erro: ") + e.what(), "", 500);
    rtl::Abort();
  }
  if (!retorno->Bool("TransacaoOk")) {
    LinhasMensagens(*retorno, "MensagensErro", " - Mensagem: ", clRed);
    GravaLogApisul("BuscaSMP", memoRetorno->Text(), "", 400);
    return;
  }
  GravaLogApisul("BuscaSMP", memoRetorno->Text(), "", 200);
  if (const TRegistro* s = retorno->Registro("SMP"))
    exibirLog(s->Texto("Status"), clGreen);
  else
    exibirLog("A Apisul não retornou a SMP do romaneio.", clBlue);
}

void TF_IntegracaoMonitoramentoViagens::btnApisulCancelaClick(TObject*) {
  LeToken();
  const TSMPRomaneio smp = LeSMP();
  if (!smp.temNumero) {
    exibirLog("Romaneio não possui SMP, necessita ser enviado", clBlue);
    return;
  }
  exibirLog("Cancelando Romaneio:" + Romaneio(), clBlack);
  TRegistro cancela(apisul::CancelaSMPModeloIntegracao);
  cancela.SetInt("NumeroSMP", rtl::StrToInt(smp.numero));
  cancela.SetInt("AnoSMP", rtl::StrToInt(smp.ano));
  std::unique_ptr<TRegistro> retorno;
  try {
    retorno = apisul::NewSMPServiceProxy(false, "", nullptr)->CancelaSMP(token, cancela);
  } catch (const rtl::Exception& e) {
    exibirLog(std::string("Erro: ") + e.what(), clRed);
    GravaLogApisul("CancelamentoSMP", std::string("Erro: ") + e.what(), "", 400);
    rtl::Abort();
  }
  if (!retorno->Bool("TransacaoOk")) {
    LinhasMensagens(*retorno, "MensagensErro", " - Mensagem: ", clRed);
    GravaLogApisul("CancelamentoSMP", memoRetorno->Text(), "", 400);
    return;
  }
  if (!retorno->Bool("SMPCancelada")) return;
  data::TQuery q(&Database1());
  q.SetSQLText(
      "UPDATE ZELTA_VEN.ROMANEIO SET STATUS_MONITORAMENTO = 0, ID_INTEGRACAO_APISUL = NULL"
      " WHERE SEQUENCIAL_ROMANEIO = :R");
  q.ParamByName("R")->SetValue(rtl::Variant(vSequencialRomaneio));
  q.ExecSQL();
  GravaLogApisul("CancelamentoSMP", memoRetorno->Text(), "", 200);
  exibirLog("Cancelamento SMP Concluído", clGreen);
}

double TF_IntegracaoMonitoramentoViagens::ObterVeiculoPlaca(const std::string& placa, int empresa,
                                                            double romaneio) {
  auto limpa = [](const std::string& s) {
    std::string r;
    for (char c : s)
      if (c != '-' && c != ' ') r += c;
    return r;
  };
  data::TQuery q(&Database1());
  Abre(q,
       "SELECT E.CODIGO_EQUIPAMENTO FROM ZELTA_FRO.EQUIPAMENTO E"
       " WHERE UPPER(REPLACE(REPLACE(E.NUMERO_PLACA, '-', ''), ' ', '')) = :PLACA"
       " AND E.ATIVO_INATIVO = 'A' ORDER BY E.CODIGO_EQUIPAMENTO",
       {{"PLACA", rtl::Variant(rtl::UpperCase(limpa(placa)))}});
  if (!q.IsEmpty()) return q.FieldByName("CODIGO_EQUIPAMENTO")->AsFloat();
  // Written apart from the shared session, so the row stays whatever that session does.
  data::TDatabase& auditoria = ConexaoAutonoma();
  data::TQuery ins(&auditoria);
  ins.SetSQLText(
      "INSERT INTO ZELTA_VEN.RETORNO_ROTEIRIZADOR_INCONSIS (ID_INCONSISTENCIA,"
      " SEQUENCIAL_ROMANEIO, DESCRICAO_INCONSISTENCIA, CODIGO_EMPRESA, DATA_IMPORTACAO,"
      " SEQUENCIAL_PEDIDO, PLACA) VALUES (ZELTA_VEN.SQ_RETORNO_ROTEIRIZADOR_INCON.NEXTVAL, :R,"
      " 'Veículo não cadastrado.', :E, SYSDATE, 0, :PLACA)");
  ins.ParamByName("R")->SetValue(rtl::Variant(romaneio));
  ins.ParamByName("E")->SetValue(rtl::Variant(empresa));
  ins.ParamByName("PLACA")->SetValue(rtl::Variant(placa));
  ins.ExecSQL();
  exibirLog("Atenção! Veículo não cadastrado, verifique no console de integração", clRed);
  rtl::Abort();
}
