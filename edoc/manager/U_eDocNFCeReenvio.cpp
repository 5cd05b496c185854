// TF_eDoc: a point-of-sale coupon put right with the server, and a coupon sent as an NF-e. The
// resend asks the server first and only sends what the server does not know; the NF-e of a
// coupon refuses to run while the server numbers NF-e itself.
#include <string>

#include "edoc/manager/RespostasManager.h"
#include "edoc/manager/U_eDoc.h"
#include "edoc/manager/VerificacoesEdoc.h"
#include "frame/DataModuleLibrary.h"
#include "frame/routines/Rotinas.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"

using namespace vcl;

namespace {

constexpr const char* kTraco = "----------------------------------------";

std::string Texto(data::TDataSet& q, const char* nome) {
  data::TField* f = q.FindField(nome);
  return f && !f->IsNull() ? f->AsString() : std::string();
}

bool ContemSemCaixa(const std::string& texto, const std::string& parte) {
  return rtl::UpperCase(texto).find(rtl::UpperCase(parte)) != std::string::npos;
}

void Cor(TRichEdit* fita, TColor cor, bool negrito) {
  if (!fita) return;
  fita->SelAttributes().Color = cor;
  fita->SelAttributes().Style = negrito ? TFontStyles{fsBold} : TFontStyles{0};
}

}  // namespace

bool TF_eDoc::ReenviarNFCe(double idCupom, TRichEdit* mmFita, const TFormaEmissao& forma,
                           const std::string& UserName, TTipoEnvioNFCe TipoEnvio, int docPendente) {
  data::TQuery q(&ConexaoPontoDeVenda(ConexaoPDV));
  q.SetSQLText(
      "SELECT SITUACAO, CHAVE_ACESSO, NUMERO_CUPOM, CRIACAO_USER, TIPO_EMISSAO_NFCE,"
      " SITUACAO_CUPOM_IGNORADO FROM ZELTA_PDV.CUPOM WHERE ID_CUPOM = :P_ID_CUPOM");
  q.ParamByName("P_ID_CUPOM")->SetAsFloat(idCupom);
  q.Open();
  const std::string chave = rtl::Trim(Texto(q, "CHAVE_ACESSO"));
  if (chave.empty()) return false;
  const std::string situacao = Texto(q, "SITUACAO");
  const std::string ignorado = Texto(q, "SITUACAO_CUPOM_IGNORADO");
  const bool nfe = TipoEnvio != TTipoEnvioNFCe::teNFCE;
  auto log = [&](const std::string& linha) { RegistrarLogNFCe(linha, mmFita, idCupom); };

  TRetornoManager retorno;
  consultarDocumentoChave(chave, nfe, retorno, idCupom);
  const std::string& s = retorno.situacao;
  if (s == "A") {
    if (situacao != "A") {
      log("O Cupom está AUTORIZADO na SEFAZ e no sistema não. Será feita a atualização da "
          "situação no sistema.");
      setarNFCeAutorizada(retorno);
      log("Atualização realizada!");
      log(retorno.descricaoRetorno);
    }
    return true;
  }
  if (s == "C") {
    log("O Cupom está CANCELADO na SEFAZ e no sistema não. Será feita a atualização da situação "
        "no sistema.");
    if (situacao != "C") {
      atualizarCupomCancelado(retorno.dataCancelamento, "Cancelamento da NFCe", UserName, idCupom);
      log("Atualização realizada!");
      log(retorno.descricaoRetorno);
    }
    return false;
  }
  if (s == "RECEBIDA" || s == "ENVIADA" || s == "REGISTRADA" || s == "P") {
    const std::string resolvido = ResolverNFCe(idCupom, chave, mmFita, TipoEnvio);
    if (docPendente == 1) TratarRejeicaoManagerNFCe(resolvido, idCupom);
    consultarDocumentoChave(chave, nfe, retorno, idCupom);
    atualizarSituacaoNFCe(retorno, mmFita, TipoEnvio);
    return retorno.situacao == "A";
  }
  if (!s.empty()) {
    consultarDocumentoChave(chave, nfe, retorno, idCupom);
    log(retorno.descricaoRetorno);
    return !ContemSemCaixa(retorno.descricaoRetorno, "EXCEPTION");
  }
  // Unknown to the server.
  if (situacao == "P") setarNFCeDigitacao(idCupom);
  if (ignorado != "N" || situacao != "I") return EnviarNFCe(idCupom, mmFita, forma, TipoEnvio);
  setarSituacaoCupomNaoTransmitido(idCupom);
  log("Documento Não encontrado. Cupom foi ANULADA");
  return false;
}

void TF_eDoc::enviarNFeCupom(TRichEdit* mmFita, const TFormaEmissao& forma,
                             TRetornoManager& retorno, TTipoEnvioNFCe TipoEnvio, double idCupom) {
  auto log = [&](const std::string& linha) { RegistrarLogNFCe(linha, mmFita, idCupom); };
  if (RichProgresso) RichProgresso->Clear();
  bool processando = false, respondido = false;
  try {
    std::string pedido = inicioLoteCupom(TTipoEnvioNFCe::TeNFE);
    log(kTraco);
    log("Início do Envio da NFe a SEFAZ");
    log(" ");

    tomarCupomParaEnvio(idCupom);
    processando = true;
    TNFCe nfce;
    nfce.id_NFCe = idCupom;
    nfce.TipoEnvio = TipoEnvio;
    gerarNFCe(nfce, mmFita);
    for (const std::string& l : nfce.NFCe) pedido += l + "\r\n";
    TNFCe guardada;
    guardada.id_NFCe = idCupom;
    guardada.NFCe.Add(pedido);
    gravarTX2NFCe(guardada);

    data::TQuery q(&ConexaoPontoDeVenda(ConexaoPDV));
    q.SetSQLText("SELECT CHAVE_ACESSO FROM ZELTA_PDV.CUPOM WHERE ID_CUPOM = :ID_CUPOM");
    q.ParamByName("ID_CUPOM")->SetAsFloat(idCupom);
    q.Open();
    const std::string chave = Texto(q, "CHAVE_ACESSO");

    log("   Enviando arquivo...");
    log("   Aguardando retorno da SEFAZ...");
    const std::string envio = Manager.Post(urlManager("/ManagerAPIWeb/nfe/envia"),
                                           {{"arquivo", pedido}}, TCodificacaoCorpo::V);
    respondido = true;
    const std::string consulta = Manager.Get(urlManager(
        "/ManagerAPIWeb/nfe/consulta?&Campos=nprotenvio,chave,cstat,xmotivo,situacao,envemail,"
        "email,dtCancelamento,dtAutorizacao,nnf,serie,nprotcanc,xmldestinatario&Visao=TspdNFe"
        "&Filtro=chave=" +
        CodificaURL(chave) + "&Ordem=" + CodificaURL("handle desc")));
    log("   Processando retorno da SEFAZ...");
    tratarRetornoContingencia(consulta, retorno, forma.descricao, true, idCupom);
    GravarXMLRetornoSefaz(idCupom, retorno.xmlDestinatario, consulta);
    atualizarSituacaoNFCe(retorno, mmFita, TipoEnvio);
    if (retorno.situacao != "A") validaException(envio);
    if (rtl::Trim(retorno.eMailEnviado) == "Sim")
      log("   E-mail enviado para: " + retorno.destinatariosEmail);

    const std::string& s = retorno.situacao;
    if (s == "A") {
      Cor(mmFita, clGreen, true);
      log("   Autorizado o uso da NFe");
      ImprimirNFe_NFCeManagerEdoc("", chave, TTipoEnvioNFCe::TeNFE, "I");
    } else if ((s == "R" || s == "ENVIADA" || s == "REGISTRADA") && forma.codigo != 1) {
      Cor(mmFita, clGreen, true);
      log("   " + retorno.descricaoRetorno);
      ImprimirNFe_NFCeManagerEdoc("", chave, TTipoEnvioNFCe::TeNFE, "I");
    } else {
      Cor(mmFita, clRed, true);
      log("   " + retorno.descricaoRetorno);
    }
  } catch (const std::exception& e) {
    Cor(mmFita, clRed, true);
    const std::string mensagem = dynamic_cast<const rtl::EAbort*>(&e) ? "" : e.what();
    try {
      log("   " + mensagem);
    } catch (const std::exception&) {
      // The tape keeps the line even when the coupon's log cannot take it.
    }
    retorno.descricaoRetorno = mensagem;
    // The server never took it: back to typing, nothing there to resolve.
    if (processando && !respondido) {
      try {
        setarNFCeDigitacao(idCupom);
      } catch (const std::exception& d) {
        RegistrarLogNFCe("   " + std::string(d.what()), mmFita, 0);
      }
    }
  }
  Cor(mmFita, clBlack, false);
  log(" ");
  log("Término do Envio da NFe a SEFAZ");
  log(kTraco);
}

void TF_eDoc::TratarRejeicaoManagerNFCe(const std::string& retorno, double idCupom) {
  const std::string t = rtl::UpperCase(retorno);
  if (t.find("DATA-HORA DE EMISSAO ATRASADA") == std::string::npos &&
      t.find(rtl::UpperCase("EspdManNFCeStandByException")) == std::string::npos)
    return;
  data::TQuery q(&ConexaoPontoDeVenda(ConexaoPDV));
  q.SetSQLText(
      "UPDATE ZELTA_PDV.CUPOM SET RESOLVER_CONTINGENCIA_OFFLINE = 0"
      " WHERE RESOLVER_CONTINGENCIA_OFFLINE = 1 AND ID_CUPOM = :ID_CUPOM");
  q.ParamByName("ID_CUPOM")->SetAsFloat(idCupom);
  q.ExecSQL();
}

rtl::TDateTime TF_eDoc::fDataServidor() {
  try {
    return dataServidorPDV();
  } catch (const rtl::EAbort&) {
    throw;
  } catch (const std::exception&) {
    throw rtl::Exception("Erro ao buscar a Data Servidor");
  }
}

void TF_eDoc::tomarCupomParaEnvio(double idCupom) {
  // Taken from typing in one statement: another terminal may have sent it meanwhile.
  data::TQuery toma(&ConexaoPontoDeVenda(ConexaoPDV));
  toma.SetSQLText(
      "UPDATE ZELTA_PDV.CUPOM SET SITUACAO = 'P' WHERE ID_CUPOM = :ID_CUPOM AND SITUACAO = 'D'");
  toma.ParamByName("ID_CUPOM")->SetAsFloat(idCupom);
  toma.ExecSQL();
  if (toma.RowsAffected() == 0)
    throw rtl::Exception(
        "Atenção! O cupom não está mais em Digitação: outra estação já o enviou ou alterou.");
}
