#include "edoc/manager/U_AverbacaoSeguro.h"

#include "edoc/manager/U_AverbacaoSeguroATM.h"
#include "frame/DataModuleLibrary.h"
#include "platform/data/DBTables.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Scrambler.h"
#include "platform/rtl/SysUtils.h"

namespace {

std::string Texto(data::TDataSet& q, const char* nome) {
  data::TField* f = q.FindField(nome);
  return f && !f->IsNull() ? f->AsString() : std::string();
}

}  // namespace

TEnvioAverbacao buscarDadosAverbacao(double id_cte) {
  data::TQuery q(&Database1());
  q.SetSQLText(
      "SELECT NVL(G.UTILIZA_WEB_SERVICE, 0) UTILIZA_WEB_SERVICE, G.CODIGO_ATM,\n"
      "       G.USUARIO_WEB_SERVICE, G.SENHA_WEB_SERVICE, C.ARQUIVO_CTE, C.XML_CANCELAMENTO\n"
      "  FROM ZELTA_FIS.CTE C\n"
      "  JOIN ZELTA_FIS.CTE_SEGURO S ON S.ID_CTE = C.ID_CTE\n"
      "  JOIN ZELTA_FIS.SEGURADORA G ON G.ID_SEGURADORA = S.ID_SEGURADORA\n"
      " WHERE C.ID_CTE = :ID_CTE AND NVL(C.TIPO_CTE, 0) = 0 AND S.RESPONSAVEL_SEGURO = 4\n"
      "   AND NVL(S.SITUACAO_AVERBACAO, 'P') <> 'C'\n"
      " ORDER BY S.ID_CTE_SEGURO");
  q.ParamByName("ID_CTE")->SetAsFloat(id_cte);
  q.Open();
  TEnvioAverbacao e;
  if (q.IsEmpty()) return e;
  e.utilizaWebService = q.FieldByName("UTILIZA_WEB_SERVICE")->AsInteger() == 1;
  e.usuario = Texto(q, "USUARIO_WEB_SERVICE");
  e.senha = rtl::SecretFromStore(Texto(q, "SENHA_WEB_SERVICE"));
  e.codAtm = Texto(q, "CODIGO_ATM");
  e.xmlCte = Texto(q, "ARQUIVO_CTE");
  e.xmlCteCancel = Texto(q, "XML_CANCELAMENTO");
  e.retorno = e.utilizaWebService ? 1 : 0;
  return e;
}

void AverbaSeguroCTe(int modo, TXMLAverbacao& retorno, double id_cte) {
  if (modo != 0 && modo != 1) throw rtl::Exception("Modo de averbação inválido.");
  const TEnvioAverbacao envio = buscarDadosAverbacao(id_cte);
  if (!envio.utilizaWebService) {
    retorno = TXMLAverbacao();
    retorno.tipoRetorno = envio.retorno == -1 ? trNaoPossuiSeguradora : trNaoUtilizaWebService;
    return;
  }
  std::unique_ptr<ATMWebSvrPortType> servico = NewATMWebSvrProxy(false, "");
  retorno = lerRetornoAverbacao(servico->averbaCTe20(
      envio.usuario, envio.senha, envio.codAtm, modo == 0 ? envio.xmlCte : envio.xmlCteCancel));
}
