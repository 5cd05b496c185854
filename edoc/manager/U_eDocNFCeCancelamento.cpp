// TF_eDoc: what follows a coupon's document at the server. The cancellation, inside one
// transaction of the point-of-sale connection that the server's confirmation commits; the
// voiding of unused numbers; the authorised XML; the e-mail through the server; printing and
// preview the way the terminal is set up (server printer, local PDF or print manager).
#include <cstdio>
#include <fstream>
#include <string>

#include "edoc/manager/RespostasManager.h"
#include "edoc/manager/U_eDoc.h"
#include "edoc/manager/VerificacoesEdoc.h"
#include "frame/DataModuleLibrary.h"
#include "frame/routines/Rotinas.h"
#include "frame/routines/U_ZELTA_Arquivos.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Dialogs.h"

using namespace vcl;

namespace {

constexpr const char* kTraco = "----------------------------------------";

std::string Texto(data::TDataSet& q, const char* nome) {
  data::TField* f = q.FindField(nome);
  return f && !f->IsNull() ? f->AsString() : std::string();
}

// Protocol, code and the rest of a cancellation or voiding answer.
TRetornoManager LerProtocoloCodigo(const std::string& resposta, const std::string& delimitador) {
  TRetornoManager r;
  const size_t a = delimitador.empty() ? std::string::npos : resposta.find(delimitador);
  r.protocolo = resposta.substr(0, a);
  if (a == std::string::npos) return r;
  const size_t inicio = a + delimitador.size();
  const size_t b = resposta.find(delimitador, inicio);
  r.codigoRetorno =
      resposta.substr(inicio, b == std::string::npos ? std::string::npos : b - inicio);
  if (b != std::string::npos) r.descricaoRetorno = resposta.substr(b + delimitador.size());
  return r;
}

void Cor(TRichEdit* fita, TColor cor, bool negrito) {
  if (!fita) return;
  fita->SelAttributes().Color = cor;
  fita->SelAttributes().Style = negrito ? TFontStyles{fsBold} : TFontStyles{0};
}

}  // namespace

rtl::TDateTime TF_eDoc::dataServidorPDV() {
  data::TQuery q(&ConexaoPontoDeVenda(ConexaoPDV));
  q.SetSQLText("SELECT SYSDATE AGORA FROM DUAL");
  q.Open();
  return q.FieldByName("AGORA")->AsDateTime();
}

bool TF_eDoc::caixaFechadoAposCupom(double idCupom) {
  data::TQuery q(&ConexaoPontoDeVenda(ConexaoPDV));
  q.SetSQLText(
      "SELECT COUNT(*) QTDE FROM ZELTA_PDV.CUPOM C\n"
      "  JOIN ZELTA_PDV.FECHAMENTO F ON F.SEQUENCIAL_PDV = C.SEQUENCIAL_PDV\n"
      " WHERE C.ID_CUPOM = :ID_CUPOM AND F.DATA_FECHAMENTO >= C.CRIACAO_DATA");
  q.ParamByName("ID_CUPOM")->SetAsFloat(idCupom);
  q.Open();
  return q.FieldByName("QTDE")->AsInteger() > 0;
}

void TF_eDoc::atualizarCupomCancelado(const std::string& data, const std::string& motivo,
                                      const std::string& usuario, double idCupom) {
  try {
    data::TQuery q(&ConexaoPontoDeVenda(ConexaoPDV));
    q.SetSQLText(
        "BEGIN\n"
        "  UPDATE ZELTA_PDV.CUPOM SET SITUACAO = 'C',\n"
        "         CANCELAMENTO_DATA = TO_DATE(:CANCELAMENTO_DATA, 'DD/MM/YYYY HH24:MI:SS'),\n"
        "         CANCELAMENTO_MOTIVO = :MOTIVO, CANCELAMENTO_USER = :USERNAME,\n"
        "         SITUACAO_WS_OFFLINE = 'P'\n"
        "   WHERE ID_CUPOM = :P_ID_CUPOM;\n"
        "  UPDATE ZELTA_PDV.CUPOM_RECEBIMENTO R SET RECEBIMENTO_ENVIADO = 0\n"
        "   WHERE R.ID_CUPOM = :P_ID_CUPOM\n"
        "     AND EXISTS (SELECT 1 FROM ZELTA_PDV.FORMA_PAGAMENTO F\n"
        "                  WHERE F.ID_FORMA_PAGAMENTO = R.ID_FORMA_PAGAMENTO\n"
        "                    AND F.ATIVO = 1 AND F.CODIGO_FORMA_PGTO_SEFAZ = '05');\n"
        "END;");
    q.ParamByName("CANCELAMENTO_DATA")->SetAsString(data);
    q.ParamByName("MOTIVO")->SetAsString(motivo);
    q.ParamByName("USERNAME")->SetAsString(usuario);
    q.ParamByName("P_ID_CUPOM")->SetAsFloat(idCupom);
    q.ExecSQL();
  } catch (const rtl::EAbort&) {
    throw;
  } catch (const std::exception& e) {
    throw rtl::Exception(e.what());
  }
}

void TF_eDoc::gravarProtocoloCancelamentoNFCe(const std::string&, const std::string& protocolo,
                                              double idCupom) {
  try {
    data::TQuery q(&ConexaoPontoDeVenda(ConexaoPDV));
    q.SetSQLText(
        "BEGIN\n"
        "  UPDATE ZELTA_PDV.CUPOM SET CANCELAMENTO_PROTOCOLO = :PROTOCOLO"
        " WHERE ID_CUPOM = :ID_CUPOM;\n"
        "  COMMIT;\n"
        "END;");
    q.ParamByName("PROTOCOLO")->SetAsString(protocolo);
    q.ParamByName("ID_CUPOM")->SetAsFloat(idCupom);
    q.ExecSQL();
  } catch (const rtl::EAbort&) {
    throw;
  } catch (const std::exception& e) {
    throw rtl::Exception(
        std::string("Ocorreu o seguinte erro ao atualizar no banco de dados o XML de "
                    "cancelamento: ") +
        e.what());
  }
}

void TF_eDoc::CancelarNFCe(double id_Cupom, const std::string& chave_Acesso,
                           const std::string& Justificativa, TRichEdit* mmFita,
                           const std::string& UserName, TTipoEnvioNFCe TipoEnvio) {
  if (!mmFita) throw rtl::Exception("Fita do ponto de venda não informada.");
  const std::string palavra = TipoEnvio == TTipoEnvioNFCe::teNFCE ? "NFCe" : "NFe";
  auto log = [&](const std::string& linha) { RegistrarLogNFCe(linha, mmFita, id_Cupom); };
  data::TDatabase& pdv = ConexaoPontoDeVenda(ConexaoPDV);
  log(kTraco);
  log("Cancelando " + palavra + "...");
  data::TQuery q(&pdv);
  q.SetSQLText(
      "SELECT CANCELAMENTO_DATA, SITUACAO, CANCELAMENTO_MOTIVO, NUMERO_CUPOM, DATA_EMISSAO,"
      "       CHAVE_ACESSO, ID_CUPOM"
      "  FROM ZELTA_PDV.CUPOM WHERE ID_CUPOM = :P_ID_CUPOM");
  q.ParamByName("P_ID_CUPOM")->SetAsFloat(id_Cupom);
  q.Open();
  bool abortar = false;
  if (Texto(q, "SITUACAO") != "A") {
    MessageDlg(
        "Atenção! Somente é permitido cancelar uma nota fiscal de consumidor eletrônica na "
        "situação \"Autorizada\"!",
        mtWarning, {mbOK});
  } else {
    const bool propria = !pdv.InTransaction();
    if (propria) pdv.StartTransaction();
    auto desfaz = [&]() {
      if (pdv.InTransaction()) pdv.Rollback();
    };
    try {
      if (caixaFechadoAposCupom(id_Cupom))
        throw rtl::Exception("Fechamento de caixa já realizado.");
      atualizarCupomCancelado(rtl::FormatDateTime("dd/mm/yyyy hh:nn:ss", dataServidorPDV()),
                              Justificativa, UserName, id_Cupom);
      // Each value encoded: a justification may hold "&" or "=".
      data::TField* cnpj =
          Q_Parametros_NFCe_DBE ? Q_Parametros_NFCe_DBE->FindField("CGC") : nullptr;
      const std::string resposta = Manager.Post(
          urlManager(TipoEnvio == TTipoEnvioNFCe::teNFCE ? "/ManagerAPIWeb/nfce/cancela"
                                                         : "/ManagerAPIWeb/nfe/cancela"),
          {{"ChaveNota", Texto(q, "CHAVE_ACESSO")},
           {"Justificativa", Justificativa},
           {"CNPJ", ApenasDigitos(cnpj && !cnpj->IsNull() ? cnpj->AsString() : "")},
           {"Grupo", Q_Parametros_NFCe_DBE ? Texto(*Q_Parametros_NFCe_DBE, "EDOC_GRUPO") : ""}},
          TCodificacaoCorpo::V);
      validaException(resposta);
      TRetornoManager retorno = lerRetornoCancelamentoNFCe(resposta);
      const std::string descricao = retorno.descricaoRetorno;
      if (TipoEnvio != TTipoEnvioNFCe::TeCFE)
        consultarDocumentoChave(Texto(q, "CHAVE_ACESSO"), TipoEnvio != TTipoEnvioNFCe::teNFCE,
                                retorno, id_Cupom);
      if (retorno.situacao != "C") {
        desfaz();
        Cor(mmFita, clRed, true);
        log("   " + descricao);
      } else {
        gravarProtocoloCancelamentoNFCe(chave_Acesso, retorno.protocoloCancelamento, id_Cupom);
        if (pdv.InTransaction()) pdv.Commit();
        Cor(mmFita, clGreen, true);
        log("   Evento Registrado e Vinculado a " + palavra + "!");
      }
    } catch (const rtl::EAbort&) {
      desfaz();
      throw;
    } catch (const std::exception& e) {
      desfaz();
      FalhaCancelamentoCupom(e.what(), mmFita, id_Cupom);
      abortar = true;
    }
  }
  Cor(mmFita, clBlack, false);
  log(kTraco);
  if (abortar) rtl::Abort();
}

void TF_eDoc::FalhaCancelamentoCupom(const std::string& mensagem, TRichEdit* mmFita,
                                     double idCupom) {
  MessageDlg("Ocorreu um erro durante o cancelamento do Cupom! " + mensagem, mtError, {mbOK});
  Cor(mmFita, clRed, true);
  RegistrarLogNFCe("   " + mensagem, mmFita, idCupom);
}

TRetornoManager TF_eDoc::InutilizarNFCe(const std::string& Serie, const std::string& NotaIni,
                                        const std::string& NotaFin, const std::string& motivo,
                                        bool MostrarExcecao, TTipoEnvioNFCe TipoEnvio) {
  const std::string ano = rtl::FormatDateTime("yy", dataServidorPDV());
  data::TField* cnpj = Q_Parametros_NFCe_DBE ? Q_Parametros_NFCe_DBE->FindField("CGC") : nullptr;
  // Values encoded: the reason is free text.
  const std::string resposta =
      Manager.Post(urlManager(TipoEnvio == TTipoEnvioNFCe::teNFCE ? "/ManagerAPIWeb/nfce/inutiliza"
                                                                  : "/ManagerAPIWeb/nfe/inutiliza"),
                   {{"Ano", ano},
                    {"Serie", Serie},
                    {"NFIni", NotaIni},
                    {"NFFin", NotaFin},
                    {"CNPJ", ApenasDigitos(cnpj && !cnpj->IsNull() ? cnpj->AsString() : "")},
                    {"Justificativa", motivo}},
                   TCodificacaoCorpo::V);
  TRetornoManager retorno;
  lerRetornoInutilizacaoNFCe(resposta, retorno);
  retorno.retorno_completo = resposta;
  if (MostrarExcecao) validarRetornoInutilizacaoNFCe(resposta);
  return retorno;
}

TRetornoManager TF_eDoc::lerRetornoCancelamentoNFCe(const std::string& retorno) {
  TRetornoManager r = LerProtocoloCodigo(retorno, Manager.Delimitador());
  r.protocoloCancelamento = r.protocolo;
  return r;
}

void TF_eDoc::lerRetornoInutilizacaoNFCe(const std::string& retorno, TRetornoManager& saida) {
  const TRetornoManager r = LerProtocoloCodigo(retorno, Manager.Delimitador());
  saida.protocolo = r.protocolo;
  saida.codigoRetorno = r.codigoRetorno;
  saida.descricaoRetorno = r.descricaoRetorno;
}

void TF_eDoc::validarRetornoInutilizacaoNFCe(const std::string& retorno) {
  if (retorno.find("EXCEPTION") == std::string::npos &&
      rtl::UpperCase(retorno).find("REJEICAO") == std::string::npos &&
      rtl::UpperCase(retorno).find("|102|") == std::string::npos)
    return;
  // The answer without its first two fields.
  std::string resto = retorno;
  for (int i = 0; i < 2; ++i) {
    const size_t d = resto.find(Manager.Delimitador());
    resto = d == std::string::npos ? std::string() : resto.substr(d + Manager.Delimitador().size());
  }
  throw rtl::Exception(resto);
}

std::string TF_eDoc::arquivoTemporarioCupom(const std::string& chave, const char* extensao) {
  return GetNomeDiretorioTemp() + NomeArquivoValido(rtl::Trim(chave)) + extensao;
}

void TF_eDoc::RecuperarXMLNFCe(const std::string& chave_acesso, TRichEdit* mmFita, double id_Cupom,
                               TTipoEnvioNFCe TipoEnvio) {
  if (rtl::Trim(chave_acesso).empty()) return;
  auto log = [&](const std::string& linha) { RegistrarLogNFCe(linha, mmFita, 0); };
  log(kTraco);
  log("Recuperando o xml...");
  const bool nfce = TipoEnvio == TTipoEnvioNFCe::teNFCE;
  const std::string resposta = Manager.Get(urlManager(
      std::string(nfce ? "/ManagerAPIWeb/nfce/consulta?&Campos=xmldestinatario&Visao=TspdNFCe"
                       : "/ManagerAPIWeb/nfe/consulta?&Campos=xmldestinatario&Visao=TspdNFe") +
      "&Filtro=chave=" + CodificaURL(chave_acesso) + "+and+situacao=AUTORIZADA" +
      "&Limite=100&Inicio=0&Ordem=" + CodificaURL("handle desc")));
  validaException(resposta);
  const std::string xml = removerCDATA(resposta);
  if (!rtl::Trim(xml).empty()) {
    // Kept as the text it is; nothing here parses it.
    const std::string arquivo = arquivoTemporarioCupom(chave_acesso, ".xml");
    std::ofstream f(arquivo, std::ios::binary);
    f << xml;
    f.close();
    if (!f) throw rtl::Exception("Não foi possível gravar o arquivo " + arquivo + ".");
    log("   Arquivo xml gerado em: " + arquivo);
    char numero[32];
    std::snprintf(numero, sizeof numero, "%.0f", id_Cupom);
    if (MessageDlg(
            std::string("Deseja visualizar o arquivo XML referente ao cupom nº ") + numero + "?",
            mtConfirmation, {mbYes, mbNo}) == mrYes)
      AbreArquivo(arquivo);
  } else {
    log("  Não foi possível recuperar o xml.");
  }
  log(kTraco);
}

void TF_eDoc::EnviarEmailNFCe(double, const std::string& Emails, const std::string& Chave_Acesso,
                              TRichEdit* mmFita, TTipoEnvioNFCe TipoEnvio) {
  if (Emails.empty()) return;
  auto log = [&](const std::string& linha) { RegistrarLogNFCe(linha, mmFita, 0); };
  log(kTraco);
  log("Enviando e-mail...");
  std::string resposta;
  auto fim = [&]() {
    log("   " + resposta);
    log("   E-mail enviado para: " + Emails);
    log(kTraco);
  };
  try {
    resposta = enviarEmailDocumento(Emails, Chave_Acesso, TipoEnvio != TTipoEnvioNFCe::teNFCE);
    validaException(resposta);
  } catch (...) {
    fim();
    throw;
  }
  fim();
}

void TF_eDoc::ImprimirNFCe(const std::string& chave_acesso, TRichEdit*) {
  ImprimirNFe_NFCeManagerEdoc("", chave_acesso, TTipoEnvioNFCe::teNFCE, "R");
}

void TF_eDoc::PreviewNFCe(const std::string& chave_acesso, TRichEdit* mmFita) {
  RegistrarLogNFCe(kTraco, mmFita, 0);
  RegistrarLogNFCe("  Gerando PDF...", mmFita, 0);
  ImprimirNFe_NFCeManagerEdoc("", chave_acesso, TTipoEnvioNFCe::TeNFE, "I");
  AbreArquivo(arquivoTemporarioCupom(chave_acesso, ".pdf"));
  RegistrarLogNFCe(kTraco, mmFita, 0);
}

std::string TF_eDoc::ImprimirNFe_NFCeManagerEdoc(const std::string&,
                                                 const std::string& chave_acesso,
                                                 TTipoEnvioNFCe TipoEnvio,
                                                 const std::string& TipoImpressao) {
  if (rtl::Trim(chave_acesso).empty()) return "";
  try {
    const std::string chave = CodificaURL(chave_acesso);
    const std::string nomePdf = NomeArquivoValido(rtl::Trim(chave_acesso)) + ".pdf";
    if (TipoEnvio != TTipoEnvioNFCe::teNFCE) {
      const std::string resposta = Manager.Get(
          urlManager("/ManagerAPIWeb/nfe/imprime?chavenota=" + chave + "&url=1&ModoImpressao=PDF"));
      baixarPDF(resposta, nomePdf);
      return "";
    }
    const std::string forma =
        Q_Parametros_NFCe_DBE ? Texto(*Q_Parametros_NFCe_DBE, "FORMA_IMPRESSAO") : std::string();
    if (forma == "E" && TipoImpressao == "R") {
      const std::string impressora = Texto(*Q_Parametros_NFCe_DBE, "NFCE_IMPRESSORA");
      return Manager.Get(urlManager(
          "/ManagerAPIWeb/nfce/imprime?ChaveNota=" + chave + "&Url=0&ModoImpressao=impressora" +
          (impressora.empty() ? std::string() : "&Impressora=" + CodificaURL(impressora)) +
          "&quantidade=1&TextoLivre=SEGUNDA%20VIA"));
    }
    if (forma == "L") {
      const std::string resposta =
          Manager.Get(urlManager("/ManagerAPIWeb/nfce/imprime?chavenota=" + chave + "&url=1" +
                                 (TipoImpressao == "R" ? "&TextoLivre=SEGUNDA%20VIA" : "")));
      ImprimeArquivo(baixarPDF(resposta, nomePdf));
      return "";
    }
    if (forma == "P" && TipoImpressao == "R") {
      data::TField* cnpj = Q_Parametros_NFCe_DBE->FindField("CGC");
      return Manager.Post(urlManager("/ManagerAPIWeb/printmanager"),
                          {{"chave", chave_acesso},
                           {"Visao", "TspdNFCe"},
                           {"sincronizadopm", "0"},
                           {"cnpj", ApenasDigitos(cnpj && !cnpj->IsNull() ? cnpj->AsString() : "")},
                           {"grupo", Texto(*Q_Parametros_NFCe_DBE, "EDOC_GRUPO")}},
                          TCodificacaoCorpo::V);
    }
    return "";
  } catch (const rtl::EAbort&) {
    throw;
  } catch (const std::exception& e) {
    throw rtl::Exception(e.what());
  }
}
