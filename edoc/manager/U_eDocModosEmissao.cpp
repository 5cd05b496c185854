// TF_eDoc: the emission mode at the server and on the company's terminals. A switch is
// reported done only when the server accepted it; the terminals' type and the log of the
// switch each commit by themselves.
#include <cstdio>
#include <string>

#include "edoc/manager/RespostasManager.h"
#include "edoc/manager/U_eDoc.h"
#include "edoc/manager/VerificacoesEdoc.h"
#include "frame/DataModuleLibrary.h"
#include "frame/routines/Rotinas.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Dialogs.h"

using namespace vcl;

namespace {

std::string Numero(double valor) {
  char texto[40];
  std::snprintf(texto, sizeof texto, "%.0f", valor);
  return texto;
}

}  // namespace

data::TDatabase& TF_eDoc::conexaoTerminais(TTipoConexao TipoConexao) {
  return TipoConexao == TTipoConexao::tcDBE ? ConexaoPontoDeVenda(ConexaoPDV) : Database1();
}

bool TF_eDoc::verificarManagerAtivoNFCe() {
  return rtl::UpperCase(Manager.Get(urlManager("/ManagerAPIWeb/nfce/modo"))).find("EXCEPTION") ==
         std::string::npos;
}

std::string TF_eDoc::ConsultaFormaEmissaoNFCE() {
  return Manager.Get(urlManager("/ManagerAPIWeb/nfce/modo?GetConfig=1"));
}

std::string TF_eDoc::ConsultaFormaEmissaoNFE() {
  return Manager.Get(urlManager("/ManagerAPIWeb/nfe/modo?GetConfig=1"));
}

bool TF_eDoc::SetarModoManagerNFCe(const std::string& modo) {
  std::string valor;
  if (modo == "1")
    valor = "1";
  else if (modo == "5")
    valor = "FSDA";
  else if (modo == "9")
    valor = "10";
  return pedirModo("/ManagerAPIWeb/nfce/modo?modo=" + CodificaURL(valor));
}

bool TF_eDoc::pedirModo(const std::string& caminho) {
  try {
    validaException(Manager.Get(urlManager(caminho)));
    return true;
  } catch (const rtl::EAbort&) {
    throw;
  } catch (const std::exception& e) {
    MessageDlg(std::string("Problemas ao alterar Modo!\r") + e.what(), mtError, {mbOK});
    return false;
  }
}

void TF_eDoc::AtualizarTipoEmissaoPDVs(const std::string& TipoEmissao, TTipoConexao TipoConexao,
                                       double Codigo_Empresa,
                                       const std::string& Motivo_Contingencia,
                                       rtl::TDateTime Data_Contingencia) {
  data::TQuery q(&conexaoTerminais(TipoConexao));
  q.SetSQLText(
      "BEGIN\n"
      "  UPDATE ZELTA_PDV.PDV SET TIPO_EMISSAO = :TIPO_EMISSAO,\n"
      "         CONTINGENCIA_DATA = :CONTINGENCIA_DATA,\n"
      "         CONTINGENCIA_MOTIVO = :CONTINGENCIA_MOTIVO\n"
      "   WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA AND ATIVO = 1;\n"
      "  COMMIT;\n"
      "END;");
  q.ParamByName("TIPO_EMISSAO")->SetAsInteger(rtl::StrToInt(rtl::Trim(TipoEmissao)));
  // No date is no date: never the zero date.
  if (Data_Contingencia.Value <= 0) {
    q.ParamByName("CONTINGENCIA_DATA")->SetDataType(data::ftDateTime);
    q.ParamByName("CONTINGENCIA_DATA")->Clear();
  } else
    q.ParamByName("CONTINGENCIA_DATA")->SetAsDateTime(Data_Contingencia);
  q.ParamByName("CONTINGENCIA_MOTIVO")->SetAsString(Motivo_Contingencia);
  q.ParamByName("CODIGO_EMPRESA")->SetAsFloat(Codigo_Empresa);
  q.ExecSQL();
}

void TF_eDoc::InserirLogTipoEmissao(double SequencialPDV, double TipoEmissao, double IdUsuario,
                                    double CodigoEmpresa, const std::string& Motivo,
                                    const std::string& Usuario,
                                    const std::string& ContingenciaForma,
                                    TTipoConexao TipoConexao) {
  // The other terminals get who switched them and why, within the column's 256 characters.
  const std::string outros = rtl::Copy(
      "Tipo Emissão Alterado pelo PDV:  " + Numero(SequencialPDV) + " Motivo: " + Motivo, 1, 256);
  data::TQuery q(&conexaoTerminais(TipoConexao));
  q.SetSQLText(
      "BEGIN\n"
      "  INSERT INTO ZELTA_PDV.PDV_LOG_TIPO_EMISSAO (ID_PDV_LOG_TIPO_EMISSAO, SEQUENCIAL_PDV,\n"
      "         DATA, MOTIVO, TIPO_EMISSAO, USUARIO, ID_USUARIO, CONTINGENCIA_FORMA)\n"
      "  SELECT ZELTA_PDV.SQ_PDV_LOG_TIPO_EMISSAO.NEXTVAL, T.SEQUENCIAL_PDV,\n"
      "         NVL(T.CONTINGENCIA_DATA, SYSDATE),\n"
      "         CASE WHEN T.SEQUENCIAL_PDV = :SEQUENCIAL_PDV THEN :MOTIVO ELSE :MOTIVO_OUTROS END,\n"
      "         :TIPO_EMISSAO, :USUARIO, :ID_USUARIO, :CONTINGENCIA_FORMA\n"
      "    FROM ZELTA_PDV.PDV T\n"
      "   WHERE T.CODIGO_EMPRESA = :CODIGO_EMPRESA AND T.ATIVO = 1\n"
      "     AND T.MODO_INTEGRACAO = 'ONLINE';\n"
      "  COMMIT;\n"
      "END;");
  q.ParamByName("SEQUENCIAL_PDV")->SetAsFloat(SequencialPDV);
  q.ParamByName("MOTIVO")->SetAsString(Motivo);
  q.ParamByName("MOTIVO_OUTROS")->SetAsString(outros);
  q.ParamByName("TIPO_EMISSAO")->SetAsFloat(TipoEmissao);
  q.ParamByName("USUARIO")->SetAsString(Usuario);
  q.ParamByName("ID_USUARIO")->SetAsFloat(IdUsuario);
  q.ParamByName("CONTINGENCIA_FORMA")->SetAsString(ContingenciaForma);
  q.ParamByName("CODIGO_EMPRESA")->SetAsFloat(CodigoEmpresa);
  q.ExecSQL();
}

bool TF_eDoc::AlterarModoNFeParametros(const std::string& modo) {
  if (modo.empty()) return false;
  const std::string valor = modo == "FS-DA" ? "FSDA" : modo;
  if (!pedirModo("/ManagerAPIWeb/nfe/modo?Modo=" + CodificaURL(valor))) return false;
  if (rtl::UpperCase(modo) != "NORMAL")
    MessageDlg("Modo de Emissão alterado com sucesso para Contingência " + modo + "\r",
               mtInformation, {mbOK});
  else
    MessageDlg("Modo de Emissão alterado com sucesso para " + modo, mtInformation, {mbOK});
  return true;
}

std::string TF_eDoc::ConsultarStatusNFeParametros() {
  std::string resposta;
  try {
    resposta = Manager.Get(urlManager("/ManagerAPIWeb/nfe/status"));
    if (verificarCertificadoVencido(resposta)) return "";
    validaException(resposta);
    return resposta;
  } catch (const rtl::EAbort&) {
    throw;
  } catch (const std::exception& e) {
    throw rtl::Exception(e.what());
  }
}
