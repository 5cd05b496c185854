// The in-process window's manifests through the kit's MDF-e component, and the public batch
// send of NF-e already stored on their invoices (documents registered by EPEC, sent again as
// one batch to the authority).
#include <string>
#include <vector>

#include "edoc/manager/BlocosEdoc.h"
#include "edoc/manager/CamposConsulta.h"
#include "edoc/manager/U_ControleTipoDocumento.h"
#include "edoc/manager/U_eDocCancelamento.h"
#include "edoc/native/LeiturasNativas.h"
#include "edoc/native/U_eDoc_Nativo.h"
#include "frame/DataModuleLibrary.h"
#include "frame/routines/U_ZELTA.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Dialogs.h"
#include "platform/xml/XmlDom.h"

using namespace vcl;

// ------------------------------------------------------------------ the tab

void TF_eDoc_Nativo::prepararModosMDFe() {
  posicionarBotoesImpressao();
  carregarModosMDFe();
  comboModo->SetItemIndex(0);
  verificarStatusServicoMDFe();
  GroupBoxMotivoContingencia->SetVisible(spdMDFe->ModoOperacao !=
                                         edockit::TModoOperacao::moNormal);
  lblAmbiente->SetCaption(spdMDFe->Ambiente == edockit::TAmbiente::akProducao ? "Produção"
                                                                              : "Homologação");
}

void TF_eDoc_Nativo::posicionarBotoesImpressao() {
  btnPreview->SetLeft(LblDanfeDacte->Left());
  btnImprime->SetLeft(btnPreview->Visible() ? btnPreview->Left() + btnPreview->Width() + 5
                                            : btnPreview->Left());
}

void TF_eDoc_Nativo::alterarModoMDFe() {
  alterarModoMDFe(retornaFormaEmissaoMDFe().descricao);
}

void TF_eDoc_Nativo::alterarModoMDFe(const std::string& descricao) {
  using edockit::TModoOperacao;
  trocarModoKit(descricao, [&] {
    const std::string modo = rtl::UpperCase(descricao);
    if (modo == "NORMAL") {
      spdMDFe->ModoOperacao = TModoOperacao::moNormal;
      ComboBoxMotivoContingencia->SetItemIndex(-1);
    } else if (modo == "CONTINGENCIA") {
      spdMDFe->ModoOperacao = TModoOperacao::moContingencia;
    }
    const bool contingencia = spdMDFe->ModoOperacao != TModoOperacao::moNormal;
    return TTrocaModo{contingencia, contingencia};
  });
}

void TF_eDoc_Nativo::atualizarStatusServicoMDFe() {
  consultarStatusMDFe();
}

void TF_eDoc_Nativo::consultarStatusMDFe() {
  if (!btnAtualizaStatus->Enabled()) return;
  try {
    btnAtualizaStatus->SetEnabled(false);
    exibirLog("Consultando Status do Serviço...", clBlack);
    verificarStatusServicoMDFe();
    if (DataServidor() <= spdMDFe->GetVencimentoCertificado()) TimerAtualizaStatus->SetEnabled(true);
  } catch (const rtl::EAbort&) {
    throw;
  } catch (const std::exception& e) {
    throw rtl::Exception(e.what());
  }
}

// ------------------------------------------------------------------ send and resolve

TGeradorTX2MDFe& TF_eDoc_Nativo::geradorMDFe() {
  if (!geradorTX2MDFeKit_) geradorTX2MDFeKit_ = std::make_unique<TGeradorTX2MDFe>(Database1());
  geradorTX2MDFeKit_->Ambiente = lblAmbiente->Caption();
  return *geradorTX2MDFeKit_;
}

TRetornoManager TF_eDoc_Nativo::enviarMDFe(data::TQuery* selecao) {
  TRetornoManager ultimo;
  try {
    exibirLog("Montando lote de envio MDFe...", clBlack);
    const std::int64_t lote = proximoLoteMDFe();
    std::vector<std::string> numeros;
    data::TDataSet* lista =
        cxGridDBTMDFe->DataSource() ? cxGridDBTMDFe->DataSource()->DataSet() : nullptr;
    if (lista && lista->Active())
      for (int rec : cxGridDBTMDFe->VisibleRecords()) {
        data::TRowPeek peek(*lista, rec);
        numeros.push_back(edoc::CampoTexto(*lista, "NUMERO_MDFE"));
      }
    const std::string forma = retornaFormaEmissaoMDFe().descricao;
    // One transmission per manifest, in the order the clerk sees them, all under one lot.
    for (const std::string& numero : numeros) {
      if (!selecao->Locate("NUMERO_MDFE", rtl::Variant(numero))) continue;
      TMDFe mdfe;
      mdfe.id_mdfe = static_cast<std::int32_t>(selecao->FieldByName("ID_MDFE")->AsInteger());
      mdfe.chave_acesso = rtl::Trim(edoc::CampoTexto(*selecao, "CHAVE_ACESSO"));
      if (!reservarMDFeEnvio(mdfe.id_mdfe)) {
        exibirLog("MDFe " + numero + " não enviado: outro usuário o alterou enquanto isso.",
                  clRed);
        continue;
      }
      setarFormaEmissaoMDFe(mdfe);
      geradorMDFe().gerarMDFe(mdfe, lote);
      std::string texto = "Formato=tx2\r\n";
      for (const std::string& l : mdfe.MDFe) texto += l + "\r\n";
      exibirLog("MDFe " + numero + " adicionado ao lote.", clBlack);
      exibirLog("Enviando Lote...aguardando retorno da SEFAZ", clBlack);
      const std::string resposta =
          spdMDFe->EnviarMDFeSincrono(spdMDFe->AssinarMDFe(spdMDFe->ConverterTx2ParaXml(texto)));
      validaException(resposta);
      TRetornoManager lido;
      LerRetornoRecibo(resposta, lido);
      if (rtl::Trim(lido.chaveAcesso).empty()) lido.chaveAcesso = mdfe.chave_acesso;
      const std::string xml =
          LeArquivoKit(spdMDFe->DiretorioXmlDestinatario, mdfe.chave_acesso + "-mdfe.xml");
      if (!xml.empty()) {
        rtl::TStringList linhas;
        linhas.SetText(xml);
        setarXMLMDFe(mdfe.id_mdfe, linhas);
      }
      TRetornoManager resultado;
      tratarRetornoNFe(mdfe.id_mdfe, lido, resultado, forma);
      atualizarSituacaoMDFe(resultado, false);
      exibirRetornoMDFe(resultado);
      ultimo = resultado;
    }
    // The parties of what was authorised get their e-mail at once, silently.
    verificaSelecaoReenviarEmailMDFe(selecao, true);
    gerenciaReenvioEmailsMDFe(selecao, true);
  } catch (const rtl::EAbort&) {
    throw;
  } catch (const std::exception& e) {
    throw rtl::Exception(e.what());
  }
  return ultimo;
}

void TF_eDoc_Nativo::setarXMLMDFe(double id, const rtl::TStringList& xml) {
  const std::string texto = xml.Text();
  if (texto.empty()) return;
  BlocoComCommit("UPDATE ZELTA_FIS.MDFE SET ARQUIVO_MDFE = :XML WHERE ID_MDFE = :ID",
                 {{"XML", texto}, {"ID", id}}, "Problemas ao setar o XML no MDFe!");
}

TRetornoManager TF_eDoc_Nativo::consultarMDFe(const std::string& chave, double id) {
  const TRetornoManager r = LeConsultaMDFe(spdMDFe->ConsultarMDFe(chave), chave);
  TRetornoManager retorno;
  converterRetornoNFe(r, retorno, id);
  return retorno;
}

TRetornoManager TF_eDoc_Nativo::resolverMDFe(double id, const std::string& chave) {
  TRetornoManager r;
  try {
    exibirLog("Consultando MDFe ...", clBlack);
    r = consultarMDFe(chave, id);
    const std::string s = rtl::UpperCase(rtl::Trim(r.situacao));
    if (s == "P" || s.empty() || s == "REGISTRADA" || s == "ENVIADA" || s == "REJEITADA") {
      exibirLog("Setando parâmetros ...", clBlack);
      exibirLog("Resolvendo MDFe...", clBlack);
      // Nothing goes to the authority: the consultation's answer is read again as a send's.
      TRetornoManager consulta = r;
      consulta.situacao = r.codigoRetorno;
      consulta.descricaoSituacao = r.descricaoRetorno;
      consulta.XML.SetText(r.xmlDestinatario);
      tratarRetornoNFe(id, consulta, r, "");
    }
    exibirLog("Processando retorno...", clBlack);
    atualizarSituacaoMDFe(r, true);
    exibirRetornoMDFe(r);
  } catch (const rtl::EAbort&) {
    throw;
  } catch (const std::exception& e) {
    exibirLog(e.what(), clRed);
  }
  return r;
}

void TF_eDoc_Nativo::atualizarSituacaoMDFe(const TRetornoManager& r, bool resolvendo) {
  const double id = r.id_documento;
  if (r.situacao == "E")
    setarSituacaoMDFeEncerrado(r);
  else if (r.situacao == "A")
    setarSituacaoMDFeAutorizado(r);
  else if (r.situacao == "G")
    setarSituacaoMDFeDenegado(id);
  else if (r.situacao == "C")
    setarSituacaoMDFeCancelado(id, r.chaveAcesso, r.xmlDestinatario, r.dataCancelamento);
  else if (r.situacao == "P")
    setarSituacaoMDFeProcessamento(id);
  else if (r.situacao == "D" && resolvendo)
    setarSituacaoMDFeDigitacao(id);
}

void TF_eDoc_Nativo::setarSituacaoMDFeCancelado(double id, const std::string&,
                                                const std::string& pXmlCancelamento,
                                                const std::string& dataCancelamento) {
  // The date is the one the event's answer reports.
  const std::string data = rtl::Trim(dataCancelamento);
  BlocoReplicado(
      "UPDATE ZELTA_FIS.MDFE SET SITUACAO = 'C', USUARIO_CANCELAMENTO = :USUARIO,"
      " XML_CANCELAMENTO = NVL(:XML, XML_CANCELAMENTO),"
      " DATA_CANCELAMENTO = TO_DATE(:DATA, 'DD/MM/YYYY HH24:MI:SS') WHERE ID_MDFE = :ID",
      {{"USUARIO", rtl::Trim(UsuarioAtual())},
       {"XML", pXmlCancelamento.empty() ? rtl::Variant() : rtl::Variant(pXmlCancelamento)},
       {"DATA", data.empty() ? rtl::Variant() : rtl::Variant(data)},
       {"ID", id}},
      "Problemas ao setar a MDFe Cancelado");
}

// ------------------------------------------------------------------ cancellation and closing

namespace {

// What an event of the kit sends of one manifest; `comEstado` joins the company's state, so a
// company whose state has no row yields nothing.
struct TEventoKit {
  bool encontrado = false;
  std::string situacao, chave, protocolo, fuso, dataHora, dataEncerramento, uf, municipio;
};

TEventoKit EventoKit(double id, bool comEstado) {
  data::TQuery q(&Database1());
  q.SetSQLText(std::string("SELECT M.SITUACAO, M.CHAVE_ACESSO, M.NUMERO_PROTOCOLO, ES.FUSO_HORARIO,"
                           " TO_CHAR(NVL(M.DATA_ENCERRAMENTO, SYSDATE), 'YYYY-MM-DD') DATA_ENC,"
                           " M.EMITENTE_UF_CODIGO_IBGE, M.EMITENTE_MUNICIPIO_CODIGO"
                           "  FROM ZELTA_FIS.MDFE M") +
               (comEstado ? "  JOIN ZELTA_FIS.EMPRESA EM ON EM.CODIGO_EMPRESA = M.CODIGO_EMPRESA"
                            "  JOIN ZELTA_MAT.ESTADO ES ON ES.UF = EM.UF"
                          : "  LEFT JOIN ZELTA_FIS.EMPRESA EM ON EM.CODIGO_EMPRESA = "
                            "M.CODIGO_EMPRESA"
                            "  LEFT JOIN ZELTA_MAT.ESTADO ES ON ES.UF = EM.UF") +
               " WHERE M.ID_MDFE = :ID_MDFE");
  q.ParamByName("ID_MDFE")->SetAsFloat(id);
  q.Open();
  TEventoKit e;
  if (q.IsEmpty()) return e;
  e.encontrado = true;
  e.situacao = edoc::CampoTexto(q, "SITUACAO");
  e.chave = rtl::Trim(edoc::CampoTexto(q, "CHAVE_ACESSO"));
  e.protocolo = rtl::Trim(edoc::CampoTexto(q, "NUMERO_PROTOCOLO"));
  e.fuso = edoc::CampoTexto(q, "FUSO_HORARIO");
  e.dataEncerramento = edoc::CampoTexto(q, "DATA_ENC");
  e.uf = edoc::CampoTexto(q, "EMITENTE_UF_CODIGO_IBGE");
  e.municipio = edoc::CampoTexto(q, "EMITENTE_MUNICIPIO_CODIGO");
  FormataDataHoraUTC("", e.dataHora, DataServidor());
  return e;
}

}  // namespace

void TF_eDoc_Nativo::gerenciaCancelamentoMDFe(data::TQuery* selecao) {
  F_eDocCancelamento->MemoJustificativaCancelamento->Clear();
  F_eDocCancelamento->validaReimpressao(tipoDocumentoCancelamento);
  F_eDocCancelamento->ShowModal();
  if (!cancelamento.confirmado) return;
  for (double id : IdsSelecao(*selecao, "ID_MDFE")) cancelarMDFe(id);
  remarcarSelecaoMDFe(selecao);
}

void TF_eDoc_Nativo::cancelarMDFe(double id) {
  const TEventoKit e = EventoKit(id, false);
  if (e.situacao != "A") {
    MessageDlg("Atenção! Somente é permitido cancelar uma MDFe na situação \"Autorizada\"!",
               mtWarning, {mbOK});
    return;
  }
  setarSituacaoMDFeProcessamento(id);
  if (!cancelamento.confirmado) return;
  try {
    exibirLog("Configurando Cancelamento...", clBlack);
    iniciarTransacaoEventoMDFe();
    exibirLog("Carregando dados Cancelamento...", clBlack);
    exibirLog("Recebendo Retorno...", clBlack);
    const std::string resposta = spdMDFe->CancelarMDFe(
        e.chave, e.protocolo, cancelamento.justificativa, e.dataHora, "1", e.fuso);
    TRetornoManager r;
    LerRetornoEvento(resposta, r);
    validaRetornoCancelamentoMDFe(r.protocoloCancelamento, r.codigoRetorno, r.descricaoRetorno,
                                  cancelamento.justificativa, id, r.dataCancelamento);
    concluirTransacaoEventoMDFe(true);
  } catch (const rtl::EAbort&) {
    concluirTransacaoEventoMDFe(false);
    throw;
  } catch (const std::exception& ex) {
    // The manifest stays in processing until a resolve settles it.
    concluirTransacaoEventoMDFe(false);
    throw rtl::Exception(ex.what());
  }
}

std::string TF_eDoc_Nativo::validaRetornoCancelamentoMDFe(
    const std::string& p_numero_protocolo, const std::string& p_codigo_retorno_sefaz,
    const std::string& p_mensagem_cancelamento, const std::string& p_justificativa_cancelamento,
    double id_mdfe, const std::string& pDataCancelamento) {
  if (p_codigo_retorno_sefaz != "135") throw rtl::Exception(p_mensagem_cancelamento);
  // Part of the event's transaction: no commit of its own.
  data::TQuery q(&Database1());
  q.SetSQLText(
      "UPDATE ZELTA_FIS.MDFE SET NUMERO_PROTOCOLO_CANCELAMENTO = :PROTOCOLO,"
      " JUSTIFICATIVA_CANCELAMENTO = :JUSTIFICATIVA, USUARIO_CANCELAMENTO = :USUARIO,"
      " DATA_CANCELAMENTO = TO_DATE(:DATA, 'DD/MM/YYYY HH24:MI:SS'), SITUACAO = 'C'"
      " WHERE ID_MDFE = :ID_MDFE");
  q.ParamByName("PROTOCOLO")->SetAsString(p_numero_protocolo);
  q.ParamByName("JUSTIFICATIVA")->SetAsString(p_justificativa_cancelamento);
  q.ParamByName("USUARIO")->SetAsString(rtl::Trim(UsuarioAtual()));
  q.ParamByName("DATA")->SetValue(rtl::Trim(pDataCancelamento).empty()
                                      ? rtl::Variant()
                                      : rtl::Variant(rtl::Trim(pDataCancelamento)));
  q.ParamByName("ID_MDFE")->SetAsFloat(id_mdfe);
  q.ExecSQL();
  exibirLog("", clGreen);
  exibirLog(p_mensagem_cancelamento, clGreen);
  return p_codigo_retorno_sefaz;
}

void TF_eDoc_Nativo::gerenciaEncerramentoMDFe(data::TQuery* selecao) {
  for (double id : IdsSelecao(*selecao, "ID_MDFE")) encerrarMDFe(id);
  remarcarSelecaoMDFe(selecao);
}

void TF_eDoc_Nativo::encerrarMDFe(double id) {
  const TEventoKit e = EventoKit(id, true);
  if (e.situacao != "A") {
    MessageDlg("Atenção! Somente é permitido encerrar uma MDFe na situação \"Autorizada\"!",
               mtWarning, {mbOK});
    return;
  }
  try {
    exibirLog("Configurando Encerramento...", clBlack);
    iniciarTransacaoEventoMDFe();
    exibirLog("Carregando dados Encerramento...", clBlack);
    exibirLog("Recebendo Retorno...", clBlack);
    const std::string resposta =
        spdMDFe->EncerrarMDFe(e.chave, e.protocolo, e.dataHora, "1", e.dataEncerramento, e.uf,
                              e.municipio, e.fuso, "");
    validaException(resposta);
    exibirLog("Processando retorno...", clBlack);
    concluirTransacaoEventoMDFe(true);
    const TRetornoManager r = consultarMDFe(e.chave, id);
    if (r.situacao == "E") setarSituacaoMDFeEncerrado(r);
    exibirRetornoMDFe(r);
  } catch (const rtl::EAbort&) {
    concluirTransacaoEventoMDFe(false);
    throw;
  } catch (const std::exception& ex) {
    MessageDlg(
        "Ocorreu um erro durante o Encerramento da MDFe.\rVerifique a mensagem destacada em "
        "vermelho no campo \"Progresso\" !",
        mtError, {mbOK});
    concluirTransacaoEventoMDFe(false);
    throw rtl::Exception(ex.what());
  }
}

void TF_eDoc_Nativo::inserirCondutorMDFe() {
  configurarServidorNFSe();
  TF_eDoc::inserirCondutorMDFe();
}

// ------------------------------------------------------------------ EPEC batch

void TF_eDoc_Nativo::enviar_nfeEpec_completo(data::TQuery* documentos) {
  try {
    // From the current row to the end, each document as the invoice keeps it.
    std::string lote =
        "<enviNFe xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\"><idLote>1</idLote>"
        "<indSinc>0</indSinc>";
    int quantidade = 0;
    struct TLinha {
      double id;
      std::string chave;
    };
    std::vector<TLinha> linhas;
    // The current row counts even when it is the last one (the query then reports its end).
    for (bool mais = documentos->Active() && !documentos->IsEmpty(); mais;
         documentos->Next(), mais = !documentos->Eof()) {
      lote += "\r\n" + ElementoNFe(documentos->FieldByName("ARQUIVO_NFE")->AsString());
      linhas.push_back({documentos->FieldByName("ID_NOTA_FISCAL")->AsFloat(),
                        rtl::Trim(documentos->FieldByName("CHAVE_ACESSO")->AsString())});
      ++quantidade;
    }
    lote += "</enviNFe>";
    const std::string resposta = spdNFe->EnviarNF("1", lote, false);
    TRetornoManager envio;
    LerRetornoRecibo(resposta, envio);
    validaException(resposta);
    exibirLog("Processando retorno...", clBlack);
    if (envio.situacao != "103") return;
    const std::string recibo = rtl::Trim(envio.recibo);
    TRetornoRecibo resultado;
    LerRetornoReciboNFe(spdNFe->ConsultarRecibo(recibo), quantidade, resultado);
    for (const TRetornoManager& entrada : resultado.protNFe) {
      const TLinha* linha = nullptr;
      for (const TLinha& l : linhas)
        if (l.chave == rtl::Trim(entrada.chaveAcesso)) linha = &l;
      if (linha == nullptr) continue;
      if (!recibo.empty()) setarReciboNFe(linha->id, recibo);
      TRetornoManager retorno;
      tratarRetornoNFe(linha->id, entrada, retorno, formaEmissaoSelecionada().descricao);
      atualizarSituacaoNFe(retorno, true);
      exibirRetornoDocumento(retorno, "NFe");
    }
  } catch (const rtl::EAbort&) {
    throw;
  } catch (const rtl::Exception& e) {
    throw rtl::Exception(e.what());
  }
}
