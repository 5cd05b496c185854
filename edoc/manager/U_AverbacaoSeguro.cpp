#include "edoc/manager/U_AverbacaoSeguro.h"

#include <pugixml.hpp>

#include "edoc/manager/U_AverbacaoSeguroATM.h"
#include "frame/DataModuleLibrary.h"
#include "platform/data/DBTables.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"

namespace {

std::string Texto(data::TDataSet& q, const char* nome) {
  data::TField* f = q.FindField(nome);
  return f && !f->IsNull() ? f->AsString() : std::string();
}

std::string Filho(pugi::xml_node no, const char* nome) {
  return no.child(nome).text().get();
}

void Documento(pugi::xml_node no, TXMLAverbacao& r) {
  r.NumDoc = Filho(no, "NUMDOC");
  r.SerieDoc = Filho(no, "SERIEDOC");
  r.FilialDoc = Filho(no, "FILIALDOC");
  r.CNPJEmissor = Filho(no, "CNPJEMISSOR");
}

void Protocolo(pugi::xml_node no, TXMLAverbacao& r) {
  pugi::xml_node p = no.child("PROTOCOLO");
  r.DataAverbacao = Filho(p, "DATA");
  r.HoraAverbacao = Filho(p, "HORA");
  r.ProtocoloAverbacao = Filho(p, "PROTOCOLONUMERO");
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
  e.senha = Texto(q, "SENHA_WEB_SERVICE");
  e.codAtm = Texto(q, "CODIGO_ATM");
  e.xmlCte = Texto(q, "ARQUIVO_CTE");
  e.xmlCteCancel = Texto(q, "XML_CANCELAMENTO");
  e.retorno = e.utilizaWebService ? 1 : 0;
  return e;
}

TXMLAverbacao lerRetornoAverbacao(const std::string& resposta) {
  TXMLAverbacao r;
  const std::string maiuscula = rtl::UpperCase(resposta);
  const char* tipo = maiuscula.find("<AVERBADO>") != std::string::npos ? "AVERBADO"
                     : maiuscula.find("<TESTE>") != std::string::npos  ? "TESTE"
                                                                       : "ERRO";
  r.XML = resposta;
  r.tipoRetorno = std::string(tipo) == "AVERBADO" ? trAverbado
                  : std::string(tipo) == "TESTE"  ? trTeste
                                                  : trErroAverbacao;
  pugi::xml_document d;
  if (!d.load_string(resposta.c_str()))
    throw rtl::Exception("Retorno da averbação ilegível: a seguradora não devolveu um XML.");
  pugi::xml_node no = d.document_element().child(tipo);
  if (!no) return r;
  Documento(no, r);
  if (r.tipoRetorno != trErroAverbacao) {
    Protocolo(no, r);
    return r;
  }
  pugi::xml_node detalhe = no.child("ERRODETALHE");
  r.CodigoErro = Filho(detalhe, "CODIGO");
  r.ValorEnviado = Filho(detalhe, "VALORENVIADO");
  r.ValorEsperado = Filho(detalhe, "VALORESPERADO");
  r.Limite = Filho(detalhe, "LIMITE");
  r.DescCompletaErro = Filho(detalhe, "DESCCOMPLETA");
  // Already endorsed: the insurer gives the earlier endorsement's protocol.
  if (r.CodigoErro == "001") {
    Protocolo(detalhe, r);
    r.tipoRetorno = trAverbado;
  }
  return r;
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
