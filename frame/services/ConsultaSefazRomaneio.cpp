#include "frame/services/ConsultaSefazRomaneio.h"

#include "frame/DataModuleLibrary.h"
#include "frame/routines/U_ZELTA.h"
#include "platform/data/DBTables.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"

namespace {

TExigeConsultaSefaz& Hook() {
  static TExigeConsultaSefaz hook;
  return hook;
}

TConsultaCNPJSefaz& Pergunta() {
  static TConsultaCNPJSefaz hook;
  return hook;
}

TMotivoLiberacaoSefaz& Motivo() {
  static TMotivoLiberacaoSefaz hook;
  return hook;
}

}  // namespace

TMotivoLiberacaoSefaz SetMotivoLiberacaoSefaz(TMotivoLiberacaoSefaz hook) {
  TMotivoLiberacaoSefaz antigo = std::move(Motivo());
  Motivo() = std::move(hook);
  return antigo;
}

bool MotivoLiberacaoSefazDisponivel() { return static_cast<bool>(Motivo()); }

bool MotivoLiberacaoSefaz(std::string& motivo) {
  motivo.clear();
  return Motivo() && Motivo()(motivo);
}

TExigeConsultaSefaz SetExigeConsultaSefazExpedicao(TExigeConsultaSefaz hook) {
  TExigeConsultaSefaz antigo = std::move(Hook());
  Hook() = std::move(hook);
  return antigo;
}

bool ConsultaSefazExpedicaoDisponivel() { return static_cast<bool>(Hook()); }

void ExigeConsultaSefazExpedicao(double romaneio, const std::string& bloqueio,
                                 const std::string& pergunta) {
  if (!Hook()) throw rtl::Exception("A consulta dos clientes na Sefaz não está disponível.");
  Hook()(romaneio, bloqueio, pergunta);
}

TConsultaCNPJSefaz SetConsultaCNPJSefaz(TConsultaCNPJSefaz hook) {
  TConsultaCNPJSefaz antigo = std::move(Pergunta());
  Pergunta() = std::move(hook);
  return antigo;
}

int ConsultaCNPJSefaz(double empresa, const std::string& cnpj, const std::string& uf,
                      std::string& resposta) {
  resposta.clear();
  if (!Pergunta()) return 9;
  return Pergunta()(empresa, cnpj, uf, resposta);
}

void GravaOcorrenciaClienteSefaz(const std::string& cgc, const std::string& historico,
                                 const std::string& resposta, double cliente) {
  data::TQuery q(&Database1());
  q.SetSQLText(
      "INSERT INTO ZELTA_FIN.OCORRENCIA_CLIENTE (SEQUENCIAL_OCORRENCIA_CLIENTE, CODIGO_CLIENTE,\n"
      "       DATA, DATA_CRIACAO, TIPO_CONSULTA, TIPO_OCORRENCIA, HISTORICO, USUARIO,\n"
      "       NOME_ARQUIVO, ARQUIVO)\n"
      "VALUES (ZELTA_FIN.SQ_OCORRENCIA_CLIENTE.NEXTVAL, :CLIENTE, SYSDATE, SYSDATE, 'Z', 0,\n"
      "        :HISTORICO, USER, :NOME_ARQUIVO, :ARQUIVO)");
  q.ParamByName("CLIENTE")->SetAsFloat(cliente);
  q.ParamByName("HISTORICO")->SetAsString(historico);
  if (resposta.empty()) {
    q.ParamByName("NOME_ARQUIVO")->Clear();
    q.ParamByName("ARQUIVO")->Clear();
  } else {
    q.ParamByName("NOME_ARQUIVO")
        ->SetAsString(cgc + rtl::FormatDateTime("ddmmyyyy", DataServidor()) + ".xml");
    q.ParamByName("ARQUIVO")->SetAsMemo(resposta);
  }
  q.ExecSQL();
}

void GravaBloqueioClienteSefaz(double cliente) {
  data::TQuery q(&Database1());
  q.SetSQLText(
      "INSERT INTO ZELTA_FIN.HISTORICO_BLOQUEIO_CLIENTE (ID_HISTORICO_BLOQUEIO, DATA, MOTIVO,\n"
      "       TIPO, CODIGO_CLIENTE, USUARIO, TIPO_MOTIVO)\n"
      "VALUES (ZELTA_FIN.SQ_HISTORICO_BLOQUEIO_CLIENTE.NEXTVAL, SYSDATE,\n"
      "        'NEGATIVADO - INATIVO NA SEFAZ', 'B', :CLIENTE, USER, 7)");
  q.ParamByName("CLIENTE")->SetAsFloat(cliente);
  q.ExecSQL();
}
