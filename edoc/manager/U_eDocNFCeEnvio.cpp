// TF_eDoc: a point-of-sale coupon's NFC-e at the server. The send of one coupon, the reading of
// the consultation line onto the coupon, the resolution of a coupon the server still holds, the
// discard and the plain consultation. Every coupon write runs on the point-of-sale connection
// and commits there by itself; the server's password travels only in the cookie.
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

constexpr const char* kTraco = "----------------------------------------";
constexpr const char* kCamposConsulta =
    "Campos=nprotenvio,chave,cstat,xmotivo,situacao,envemail,email,dtCancelamento,"
    "dtAutorizacao,nnf,serie,nprotcanc,xmldestinatario";

bool ContemSemCaixa(const std::string& texto, const std::string& parte) {
  return rtl::UpperCase(texto).find(rtl::UpperCase(parte)) != std::string::npos;
}

std::string Palavra(TTipoEnvioNFCe tipo) {
  return tipo == TTipoEnvioNFCe::teNFCE ? "NFCe" : "NFe";
}

std::string Caminho(TTipoEnvioNFCe tipo, const char* operacao) {
  return std::string("/ManagerAPIWeb/") + (tipo == TTipoEnvioNFCe::teNFCE ? "nfce/" : "nfe/") +
         operacao;
}

}  // namespace

void TF_eDoc::setarSituacaoNFCe(double idCupom, const char* situacao, const std::string& erro) {
  try {
    data::TQuery q(&ConexaoPontoDeVenda(ConexaoPDV));
    q.SetSQLText(
        "BEGIN\n"
        "  UPDATE ZELTA_PDV.CUPOM SET SITUACAO = :SITUACAO WHERE ID_CUPOM = :ID_CUPOM;\n"
        "  COMMIT;\n"
        "END;");
    q.ParamByName("SITUACAO")->SetAsString(situacao);
    q.ParamByName("ID_CUPOM")->SetAsFloat(idCupom);
    q.ExecSQL();
  } catch (const rtl::EAbort&) {
    throw;
  } catch (const std::exception& e) {
    throw rtl::Exception(erro + "\r" + e.what());
  }
}

void TF_eDoc::setarNFCeAutorizada(const TRetornoManager& retorno) {
  try {
    rtl::TDateTime quando = rtl::Now();
    if (!rtl::Trim(retorno.dataAutorizacao).empty())
      quando = rtl::StrToDateTime(retorno.dataAutorizacao);
    data::TQuery q(&ConexaoPontoDeVenda(ConexaoPDV));
    q.SetSQLText(
        "BEGIN\n"
        "  UPDATE ZELTA_PDV.CUPOM SET SITUACAO = 'A', NUMERO_PROTOCOLO = :PROTOCOLO,\n"
        "         DATA_AUTORIZACAO = :DATA, CHAVE_ACESSO = :CHAVE\n"
        "   WHERE ID_CUPOM = :ID_CUPOM;\n"
        "  COMMIT;\n"
        "END;");
    q.ParamByName("PROTOCOLO")->SetAsString(retorno.protocolo);
    q.ParamByName("DATA")->SetAsDateTime(quando);
    q.ParamByName("CHAVE")->SetAsString(retorno.chaveAcesso);
    q.ParamByName("ID_CUPOM")->SetAsFloat(retorno.id_documento);
    q.ExecSQL();
  } catch (const rtl::EAbort&) {
    throw;
  } catch (const std::exception& e) {
    throw rtl::Exception(
        std::string("Ocorreu o seguinte erro ao atualizar a NFCe com autorizada: ") + e.what());
  }
}

void TF_eDoc::setarNFCeDenegada(double idCupom) {
  setarSituacaoNFCe(idCupom, "G", "Problemas ao setar a situação da NFCe para Denegada!");
}

void TF_eDoc::setarNFCeDigitacao(double idCupom) {
  setarSituacaoNFCe(idCupom, "D", "Problemas ao setar a situação da NFCe para Digitação");
}

void TF_eDoc::setarNFCeProcessamento(double idCupom) {
  setarSituacaoNFCe(idCupom, "P", "Problemas ao setar a situação da NFCe para Em Processamento!");
}

void TF_eDoc::atualizarSituacaoNFCe(const TRetornoManager& retorno, TRichEdit* mmFita,
                                    TTipoEnvioNFCe TipoEnvio) {
  const std::string& s = retorno.situacao;
  if (s == "A") {
    setarNFCeAutorizada(retorno);
  } else if (s == "G") {
    setarNFCeAutorizada(retorno);
    setarNFCeDenegada(retorno.id_documento);
  } else if (s == "P") {
    setarNFCeProcessamento(retorno.id_documento);
  } else if (s == "D") {
    DescartarNFCe(retorno.id_documento, retorno.chaveAcesso, mmFita, TipoEnvio);
    setarNFCeDigitacao(retorno.id_documento);
  } else if (s.empty() || s == "R" || s == "ENVIADA" || s == "RECEBIDA" || s == "REGISTRADA") {
    setarNFCeDigitacao(retorno.id_documento);
  }
}

void TF_eDoc::GravarXMLRetornoSefaz(double idCupom, const std::string& xml,
                                    const std::string& retorno) {
  try {
    data::TQuery q(&ConexaoPontoDeVenda(ConexaoPDV));
    q.SetSQLText(
        "UPDATE ZELTA_PDV.CUPOM SET XML_SEFAZ = :XML_SEFAZ, RETORNO_SEFAZ = :RETORNO_SEFAZ"
        " WHERE ID_CUPOM = :ID_CUPOM");
    q.ParamByName("XML_SEFAZ")->SetAsMemo(removerCDATA(xml));
    q.ParamByName("RETORNO_SEFAZ")->SetAsMemo(retorno);
    q.ParamByName("ID_CUPOM")->SetAsFloat(idCupom);
    q.ExecSQL();
  } catch (const rtl::EAbort&) {
    throw;
  } catch (const std::exception& e) {
    throw rtl::Exception(std::string("Ocorreu o seguinte erro ao gravar o XML de retorno: ") +
                         e.what());
  }
}

std::string TF_eDoc::removerCDATA(const std::string& xml) {
  std::string t = xml;
  // The marker goes without its last "<": the document starts at its own.
  const size_t marca = rtl::UpperCase(t).find("<![CDATA[<");
  if (marca == std::string::npos) return t;
  t.erase(marca, 9);
  for (const char* fim : {"\r\n]]>", "\n]]>"}) {
    const size_t i = t.find(fim);
    if (i != std::string::npos) {
      t.erase(i, std::string(fim).size());
      return t;
    }
  }
  const size_t i = t.find("]]>");
  if (i != std::string::npos) t.erase(i, 3);
  return t;
}

bool TF_eDoc::validarSituacaoEnvioNFCe(data::TDataSet& q, const std::string& operacao,
                                       const TFormaEmissao& forma) {
  data::TField* f = q.FieldByName("SITUACAO");
  const std::string situacao = f->IsNull() ? std::string() : f->AsString();
  bool ok = true;
  if (operacao == "E" && situacao != "D") {
    MessageDlg(
        "Atenção! Somente é permitido enviar NFCe em Digitação!\rUtilize o botão resolver caso "
        "tenha NFCe em Processamento.",
        mtWarning, {mbOK});
    ok = false;
  } else if (operacao == "R" && situacao != "P") {
    MessageDlg(
        "Atenção! Somente é permitido resolver NFCe em Processamento!\rUtilize o botão enviar "
        "caso tenha NFCe em Digitação.",
        mtWarning, {mbOK});
    ok = false;
  }
  if (operacao == "E" && forma.codigo != 1 && rtl::Trim(forma.MotivoContingencia).empty()) {
    MessageDlg("Atenção! Informe o motivo da Contingência para prosseguir! ", mtWarning, {mbOK});
    ok = false;
  }
  return ok;
}

bool TF_eDoc::EnviarNFCe(double idCupom, TRichEdit* mmFita, const TFormaEmissao& forma,
                         TTipoEnvioNFCe TipoEnvio) {
  data::TDatabase& pdv = ConexaoPontoDeVenda(ConexaoPDV);
  data::TQuery q(&pdv);
  q.SetSQLText(
      "SELECT SITUACAO, CHAVE_ACESSO, NUMERO_CUPOM, CRIACAO_USER, TIPO_EMISSAO_NFCE"
      "  FROM ZELTA_PDV.CUPOM WHERE ID_CUPOM = :P_ID_CUPOM");
  q.ParamByName("P_ID_CUPOM")->SetAsFloat(idCupom);
  q.Open();
  if (q.IsEmpty()) throw rtl::Exception("Cupom não encontrado.");
  data::TField* tipo = q.FieldByName("TIPO_EMISSAO_NFCE");
  if (tipo->IsNull() || tipo->AsInteger() != forma.codigo) {
    data::TQuery u(&pdv);
    u.SetSQLText(
        "UPDATE ZELTA_PDV.CUPOM SET TIPO_EMISSAO_NFCE = :P_ID_EMISSAO_CUPOM"
        " WHERE ID_CUPOM = :P_ID_CUPOM AND NVL(ID_TRANSMITIDO, 0) = 0");
    u.ParamByName("P_ID_EMISSAO_CUPOM")->SetAsInteger(forma.codigo);
    u.ParamByName("P_ID_CUPOM")->SetAsFloat(idCupom);
    u.ExecSQL();
  }
  atualizarDataEmissaoCupom(idCupom);
  if (!validarSituacaoEnvioNFCe(q, "E", forma)) rtl::Abort();

  TRetornoManager retorno;
  if (TipoEnvio == TTipoEnvioNFCe::teNFCE)
    transmitirNFCe(mmFita, forma, retorno, TipoEnvio, idCupom);
  else if (TipoEnvio == TTipoEnvioNFCe::TeNFE)
    enviarNFeCupom(mmFita, forma, retorno, TipoEnvio, idCupom);
  if (retorno.descricaoRetorno.find("Exception") != std::string::npos) return false;

  data::TQuery s(&pdv);
  s.SetSQLText("SELECT SITUACAO FROM ZELTA_PDV.CUPOM WHERE ID_CUPOM = :P_ID_CUPOM");
  s.ParamByName("P_ID_CUPOM")->SetAsFloat(idCupom);
  s.Open();
  const std::string situacao = s.IsEmpty() || s.FieldByName("SITUACAO")->IsNull()
                                   ? ""
                                   : s.FieldByName("SITUACAO")->AsString();
  if (situacao == "A" || situacao == "G") return true;
  return forma.codigo != 1;
}

void TF_eDoc::atualizarDataEmissaoCupom(double idCupom) {
  data::TQuery q(&ConexaoPontoDeVenda(ConexaoPDV));
  q.SetSQLText(
      "UPDATE ZELTA_PDV.CUPOM SET DATA_EMISSAO = SYSDATE"
      " WHERE ID_CUPOM = :ID_CUPOM AND TO_CHAR(DATA_EMISSAO, 'YYYYMM') = TO_CHAR(SYSDATE, "
      "'YYYYMM') AND DATA_AUTORIZACAO IS NULL");
  q.ParamByName("ID_CUPOM")->SetAsFloat(idCupom);
  q.ExecSQL();
}

std::string TF_eDoc::inicioLoteCupom(TTipoEnvioNFCe tipo) {
  const bool nfce = tipo == TTipoEnvioNFCe::teNFCE;
  // Asked of the connection's own server: a terminal may send before any other request.
  if (ValorConfiguracao(Manager.Get(urlManager(nfce ? "/ManagerAPIWeb/nfce/modo?GetConfig=1"
                                                    : "/ManagerAPIWeb/nfe/modo?GetConfig=1")),
                        "NumeroAutomatico") == "1")
    throw rtl::Exception(std::string("Atenção! Operação não permitida!\r    O ducumento ") +
                         (nfce ? "NFC-e" : "NF-e") +
                         " está com numeração\r      automática ativa no ManagerEdoc.");
  char lote[32];
  std::snprintf(lote, sizeof lote, "%.0f", GerarNFCeNumeroLote(tipo));
  return std::string("Formato=tx2\r\nNumLote=") + lote + "\r\n";
}

void TF_eDoc::transmitirNFCe(TRichEdit* mmFita, const TFormaEmissao& forma,
                             TRetornoManager& retorno, TTipoEnvioNFCe TipoEnvio, double idCupom) {
  auto log = [&](const std::string& linha) { RegistrarLogNFCe(linha, mmFita, idCupom); };
  auto cor = [&](TColor c, bool negrito) {
    if (!mmFita) return;
    mmFita->SelAttributes().Color = c;
    mmFita->SelAttributes().Style = negrito ? TFontStyles{fsBold} : TFontStyles{0};
  };
  // Set to P once the coupon is on its way; nothing reached the server until it answers.
  bool processando = false, respondido = false;
  try {
    std::string pedido = inicioLoteCupom(TTipoEnvioNFCe::teNFCE);
    log("");
    log(kTraco);
    log("Início do Envio da NFCe a SEFAZ");
    log(" ");

    tomarCupomParaEnvio(idCupom);
    processando = true;
    TNFCe nfce;
    nfce.id_NFCe = idCupom;
    nfce.TipoEnvio = TipoEnvio;
    gerarNFCe(nfce, mmFita);
    for (const std::string& l : nfce.NFCe) pedido += l + "\r\n";

    data::TQuery q(&ConexaoPontoDeVenda(ConexaoPDV));
    q.SetSQLText("SELECT CHAVE_ACESSO FROM ZELTA_PDV.CUPOM WHERE ID_CUPOM = :ID_CUPOM");
    q.ParamByName("ID_CUPOM")->SetAsFloat(idCupom);
    q.Open();
    const std::string chave = q.IsEmpty() || q.FieldByName("CHAVE_ACESSO")->IsNull()
                                  ? ""
                                  : q.FieldByName("CHAVE_ACESSO")->AsString();
    // A key made for contingency (9) sent in another mode: the server must not refuse it.
    const char tpEmis = chave.size() >= 35 ? chave[34] : '0';
    if (!chave.empty() && tpEmis == '9' && std::string(1, tpEmis) != std::to_string(forma.codigo))
      pedido += "ignorarmodo=true\r\n";

    TNFCe guardada;
    guardada.id_NFCe = idCupom;
    guardada.NFCe.Add(pedido);
    gravarTX2NFCe(guardada);

    log("   Enviando arquivo...");
    log("   Aguardando retorno da SEFAZ...");
    const std::string envio = Manager.Post(urlManager("/ManagerAPIWeb/nfce/envia"),
                                           {{"arquivo", pedido}}, TCodificacaoCorpo::V);
    respondido = true;
    const std::string consulta =
        Manager.Get(urlManager(std::string("/ManagerAPIWeb/nfce/consulta?&") + kCamposConsulta +
                               "&Visao=TspdNFCe&Filtro=chave=" + CodificaURL(chave) +
                               "&Ordem=" + CodificaURL("handle desc")));
    log("   Processando retorno da SEFAZ...");
    tratarRetornoContingencia(consulta, retorno, forma.descricao, false, idCupom);
    GravarXMLRetornoSefaz(idCupom, retorno.xmlDestinatario, consulta);
    atualizarSituacaoNFCe(retorno, mmFita, TipoEnvio);
    if (retorno.situacao != "A") validaException(envio);

    const std::string situacao = retorno.situacao;
    if (situacao == "A") {
      cor(clGreen, true);
      log("   Autorizado o uso da NFCe");
      ImprimirNFe_NFCeManagerEdoc("", chave, TTipoEnvioNFCe::teNFCE, "I");
    } else if (forma.codigo == 1) {
      cor(clRed, true);
      log("   " + retorno.descricaoRetorno);
    } else if (situacao == "R" || situacao == "ENVIADA" || situacao == "REGISTRADA") {
      cor(clGreen, true);
      log("   " + retorno.descricaoRetorno);
      ImprimirNFe_NFCeManagerEdoc("", chave, TTipoEnvioNFCe::teNFCE, "I");
    } else {
      cor(clRed, true);
      log("   " + retorno.descricaoRetorno);
    }
    cor(clBlack, false);
  } catch (const std::exception& e) {
    cor(clRed, true);
    const std::string mensagem = dynamic_cast<const rtl::EAbort*>(&e) ? "" : e.what();
    try {
      log("   " + mensagem);
    } catch (const std::exception&) {
      // The tape keeps the line even when the coupon's log cannot take it.
    }
    retorno.descricaoRetorno = mensagem;
    exceptionStandBy = ContemSemCaixa(mensagem, "EspdManNFCeStandByException");
    // The server never took it: the coupon goes back to typing instead of waiting in P for a
    // resolve that would find nothing.
    if (processando && !respondido) {
      try {
        setarNFCeDigitacao(idCupom);
      } catch (const std::exception& d) {
        RegistrarLogNFCe("   " + std::string(d.what()), mmFita, 0);
      }
    }
  }
  cor(clBlack, false);
  log(" ");
  log("Término do Envio da NFCe a SEFAZ");
  log(kTraco);
}

std::string TF_eDoc::ResolverNFCe(double id_cupom, const std::string& chave_Acesso,
                                  TRichEdit* mmFita, TTipoEnvioNFCe TipoEnvio) {
  const std::string palavra = Palavra(TipoEnvio);
  auto log = [&](const std::string& linha) { RegistrarLogNFCe(linha, mmFita, 0); };
  log(kTraco);
  log("Consultando a " + palavra + "...");
  TRetornoManager retorno;
  consultarDocumentoChave(chave_Acesso, TipoEnvio != TTipoEnvioNFCe::teNFCE, retorno, id_cupom);
  std::string resultado;
  try {
    const std::string& s = retorno.situacao;
    if (s != "P" && s != "REGISTRADA" && s != "ENVIADA" && s != "RECEBIDA" && s != "REJEITADA") {
      log("Somente os Cupons com a situação em: Processamento, Registrado, Enviado ou Recebido "
          "podem ser resolvidos!");
    } else {
      log("Resolvendo...");
      Application->ProcessMessages();
      const std::string resposta =
          Manager.Post(urlManager(Caminho(TipoEnvio, "resolve")), {{"chaveNota", chave_Acesso}},
                       TCodificacaoCorpo::V);
      resultado = RemoveAcentos(resposta);
      validaException(resposta);
      consultarDocumentoChave(chave_Acesso, TipoEnvio != TTipoEnvioNFCe::teNFCE, retorno, id_cupom);
      atualizarSituacaoNFCe(retorno, mmFita, TipoEnvio);
      log(retorno.descricaoRetorno);
    }
  } catch (const std::exception& e) {
    const std::string mensagem = e.what();
    log("   " + mensagem);
    exceptionStandBy = ContemSemCaixa(mensagem, "EspdManNFCeStandByException");
    try {
      if (mensagem.find("EspdManNFCeHandleNotFoundException") == std::string::npos &&
          mensagem.find("O ManagerEdoc está em modo de contingência") == std::string::npos &&
          mensagem.find("EspdManNFCeStandByException") == std::string::npos)
        DescartarNFCe(id_cupom, chave_Acesso, mmFita, TipoEnvio);
    } catch (const std::exception& d) {
      log("   " + std::string(d.what()));
    }
    try {
      setarNFCeDigitacao(id_cupom);
    } catch (const std::exception& d) {
      log("   " + std::string(d.what()));
    }
  }
  log(kTraco);
  return resultado;
}

void TF_eDoc::DescartarNFCe(double id_cupom, const std::string& chave_Acesso, TRichEdit* mmFita,
                            TTipoEnvioNFCe TipoEnvio) {
  auto log = [&](const std::string& linha) { RegistrarLogNFCe(linha, mmFita, id_cupom); };
  log(kTraco);
  log("   Descartando " + Palavra(TipoEnvio) + "...");
  std::string resposta;
  try {
    resposta = Manager.Post(urlManager(Caminho(TipoEnvio, "descarta")),
                            {{"chaveNota", chave_Acesso}}, TCodificacaoCorpo::V);
  } catch (const rtl::EAbort&) {
    throw;
  } catch (const std::exception& e) {
    throw rtl::Exception(std::string("Problemas ao descartar no Manager e-Doc! ") + e.what());
  }
  validaException(resposta);
  log("   " + resposta);
  log(kTraco);
}

TRetornoManager TF_eDoc::ConsultarNFCe(double id_Cupom, const std::string& chave_Acesso,
                                       TRichEdit* mmFita, TTipoEnvioNFCe TipoEnvio) {
  auto log = [&](const std::string& linha) { RegistrarLogNFCe(linha, mmFita, 0); };
  log(kTraco);
  log("Consultando NFCe...");
  log("   Aguardando retorno da SEFAZ...");
  TRetornoManager retorno;
  consultarDocumentoChave(chave_Acesso, TipoEnvio != TTipoEnvioNFCe::teNFCE, retorno, id_Cupom);
  log("   " + retorno.descricaoRetorno);
  log("Término da Consulta.");
  log(kTraco);
  return retorno;
}
