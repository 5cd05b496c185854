// TF_eDoc_Nativo: cancelling authorised NF-e and CT-e by the cancellation event through the
// kit, the database cancellation recorded inside the transaction that only the authority's
// confirmation commits; and voiding skipped numbers through the kit.
#include <string>
#include <vector>

#include "edoc/manager/BlocosEdoc.h"
#include "edoc/manager/U_ControleTipoDocumento.h"
#include "edoc/manager/U_Inutilizacao_eDoc.h"
#include "edoc/manager/VerificacoesEdoc.h"
#include "edoc/native/U_eDocNFeCancelamento.h"
#include "edoc/native/U_eDoc_Nativo.h"
#include "frame/DataModuleLibrary.h"
#include "frame/routines/U_ZELTA.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Dialogs.h"

using namespace vcl;

namespace {

std::string Campo(data::TDataSet& q, const char* nome) {
  if (!q.Active() || q.IsEmpty()) return {};
  data::TField* f = q.FindField(nome);
  return f && !f->IsNull() ? f->AsString() : std::string();
}

// To processing only while it is still authorised: another clerk may have acted on it. The
// clerk is told when it changed meanwhile.
bool ReservaCancelamento(const char* sql, double id, const std::string& documento) {
  data::TQuery p(&Database1());
  p.SetSQLText(sql);
  p.ParamByName("USUARIO")->SetAsString(rtl::Trim(UsuarioAtual()));
  p.ParamByName("ID")->SetAsFloat(id);
  p.ExecSQL();
  if (p.RowsAffected() != 0) return true;
  MessageDlg("Atenção! " + documento +
                 " foi alterada por outro usuário e não está mais \"Autorizada\"; ela não foi "
                 "cancelada.",
             mtWarning, {mbOK});
  return false;
}

}  // namespace

// The in-process dialog of one cancellation run, released also when an error leaves it.
struct TF_eDoc_Nativo::TDialogoNativo {
  TF_eDoc_Nativo& j;
  explicit TDialogoNativo(TF_eDoc_Nativo& janela) : j(janela) {
    j.dialogoCancelamento_ = vcl::Create<TF_eDocNFeCancelamento>(
        &j, [&janela](TObject* s) { janela.InformacoesDoCancelamento(s); });
    j.F_eDocCancelamento = j.dialogoCancelamento_;
  }
  ~TDialogoNativo() {
    j.F_eDocCancelamento = nullptr;
    TF_eDocNFeCancelamento* d = j.dialogoCancelamento_;
    j.dialogoCancelamento_ = nullptr;
    d->Free();
  }
};

// ------------------------------------------------------------------ the flow

void TF_eDoc_Nativo::cancelarFacade() {
  if (abaMDFeAtiva()) {
    tipoDocumentoCancelamento = "0";
    cancelarMDFeFacade();
    return;
  }
  if (abaCTeAtiva()) {
    cancelarCTesSelecionados();
    return;
  }
  data::TQuery* selecao = selecionarNFe();
  const std::vector<double> processadas = IdsSelecao(*selecao, "ID_NOTA_FISCAL");
  if (!verificaSelecaoCancelamento(selecao)) return;
  // The check marks an exit invoice in the reprint field: that is the document type here.
  tipoDocumentoCancelamento = cancelamento.reimprime == 1 ? "1" : "0";
  cancelamento.reimprime = 0;
  if (MessageDlg("Deseja realmente Cancelar esta(s) NFe(s)?", mtConfirmation, {mbYes, mbNo}) !=
      mrYes)
    return;
  habilitarBotoes(false, false);
  struct Reabilita {
    TF_eDoc& f;
    ~Reabilita() { f.habilitarBotoes(true, false); }
  } reabilita{*this};
  bool confirmado = false;
  try {
    TDialogoNativo dialogo(*this);
    RichProgresso->Clear();
    cancelamento.justificativa.clear();
    cancelamento.confirmado = false;
    gerenciaCancelamento(selecao);
    confirmado = cancelamento.confirmado;
    // A load whose invoices are all cancelled leaves the trip-monitoring platform too.
    if (utilizaSistemaMonitoramento) cancelarIntegracaoViagem();
  } catch (const rtl::EAbort&) {
    reselecionarDocumentos(processadas);
  } catch (const rtl::Exception& e) {
    reselecionarDocumentos(processadas);
    exibirLog("", clRed);
    exibirLog(e.what(), clRed);
  }
  if (confirmado && TabSheetNFe->TabVisible())
    GroupCancelamento->SetVisible(Campo(*Q_NFe, "SITUACAO") == "C");
}

void TF_eDoc_Nativo::gerenciaCancelamento(data::TQuery* selecao) {
  AbreParametrosEmpresa(empresaDocumentos());
  TF_eDocNFeCancelamento* d = dialogoCancelamento_;
  d->MemoJustificativaCancelamento->Clear();
  d->validaReimpressao(tipoDocumentoCancelamento);
  d->ShowModal();
  if (!cancelamento.confirmado) return;
  std::vector<double> notas = IdsSelecao(*selecao, "ID_NOTA_FISCAL");
  for (double id : notas) {
    if (!UtilizaNFe()) {
      cancelarNotaImpressa(id);
      continue;
    }
    // The several-documents answers are read from the invoice's own row.
    selecao->Locate("ID_NOTA_FISCAL", rtl::Variant(id));
    cancelarNFe(id);
  }
  reselecionarDocumentos(notas);
}

void TF_eDoc_Nativo::cancelarCTesSelecionados() {
  data::TQuery* selecao = selecionarCTe();
  const std::vector<double> processados = IdsSelecao(*selecao, "ID_CTE");
  verificaSelecaoCancelamentoCTe(selecao);
  tipoDocumentoCancelamento = "0";
  if (MessageDlg("Deseja realmente Cancelar esta(s) CTe(s)?", mtConfirmation, {mbYes, mbNo}) !=
      mrYes)
    return;
  AbreParametrosEmpresa(empresaDocumentos());
  habilitarBotoes(false, false);
  struct Reabilita {
    TF_eDoc& f;
    ~Reabilita() { f.habilitarBotoes(true, false); }
  } reabilita{*this};
  try {
    {
      TDialogoNativo dialogo(*this);
      RichProgresso->Clear();
      cancelamento.justificativa.clear();
      cancelamento.confirmado = false;
      try {
        gerenciaCancelamentoCTe(selecao);
      } catch (...) {
        finalizarProcessamentoCTe(selecionarCTe(), false);
        throw;
      }
    }
    // The endorsement of what was cancelled, and of what is pending.
    finalizarProcessamentoCTe(selecionarCTe(), false);
  } catch (const rtl::EAbort&) {
    reselecionarCTe(processados);
  } catch (const rtl::Exception& e) {
    reselecionarCTe(processados);
    exibirLog("", clRed);
    exibirLog(e.what(), clRed);
  }
}

void TF_eDoc_Nativo::gerenciaCancelamentoCTe(data::TQuery* selecao) {
  TF_eDocNFeCancelamento* d = dialogoCancelamento_;
  if (!d) throw rtl::Exception("Diálogo de cancelamento não disponível.");
  d->MemoJustificativaCancelamento->Clear();
  d->validaReimpressao(tipoDocumentoCancelamento);
  d->ShowModal();
  if (!cancelamento.confirmado) return;
  const std::vector<double> ctes = IdsSelecao(*selecao, "ID_CTE");
  for (double id : ctes) cancelarCTe(id);
  reselecionarCTe(ctes);
}

void TF_eDoc_Nativo::cancelarCTe(double idCte) {
  data::TQuery cte(&Database1());
  cte.SetSQLText(
      "SELECT C.CHAVE_ACESSO, C.SITUACAO, C.NUMERO_DOCUMENTO, C.NUMERO_PROTOCOLO PROTOCOLO,"
      "       C.JUSTIFICATIVA_CANCELAMENTO, E.UF,"
      "       TO_CHAR(NVL(C.DATA_CANCELAMENTO, SYSDATE), 'DD/MM/YYYY HH24:MI:SS')"
      "           DATA_CANCELAMENTO_CTE"
      "  FROM ZELTA_FIS.CTE C"
      "  LEFT JOIN ZELTA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = C.CODIGO_EMPRESA"
      " WHERE C.ID_CTE = :ID_CTE");
  cte.ParamByName("ID_CTE")->SetAsFloat(idCte);
  cte.Open();
  if (Campo(cte, "SITUACAO") != "A") {
    MessageDlg("Atenção! Somente é permitido cancelar uma CTe na situação \"Autorizada\"!",
               mtWarning, {mbOK});
    return;
  }
  if (cteEmMDFeAtivo(idCte)) return;
  if (cteComTituloRecebido(idCte)) {
    MessageDlg(
        "Atenção! O CTe não poderá ser cancelado pois existe titulo receber baixado. Por favor "
        "cancele a baixa do Titulo se quiser continuar o Cancelamento!",
        mtWarning, {mbOK});
    return;
  }
  // Its commit or rollback must not take a caller's pending work along.
  ExigeSessaoSemPendencias();
  if (!ReservaCancelamento("UPDATE ZELTA_FIS.CTE SET SITUACAO = 'P', USUARIO_TRANSMISSAO ="
                           " :USUARIO WHERE ID_CTE = :ID AND SITUACAO = 'A'",
                           idCte, "A CTe " + rtl::Trim(Campo(cte, "NUMERO_DOCUMENTO"))))
    return;
  if (!cancelamento.confirmado) return;
  const std::string chave = rtl::Trim(Campo(cte, "CHAVE_ACESSO"));
  if (rtl::Trim(cancelamento.justificativa).empty()) {
    cancelamento.justificativa = Campo(cte, "JUSTIFICATIVA_CANCELAMENTO");
    if (cancelamento.justificativa.empty())
      cancelamento.justificativa = "Erro na Digitação da Nota Fiscal";
  }
  data::TDatabase& db = Database1();
  bool abriu = false;
  try {
    exibirLog("Configurando Cancelamento...", clBlack);
    if (!db.InTransaction()) {
      db.StartTransaction();
      abriu = true;
    }
    registrarCancelamentoCTe(idCte, Campo(cte, "DATA_CANCELAMENTO_CTE"));
    if (retornaDocumentoEmitidoForaSistema(idCte) == 1) {
      // Issued outside the system: no event follows, the database cancellation is all.
      if (abriu) db.Commit();
      return;
    }
    exibirLog("Carregando dados Cancelamento...", clBlack);
    exibirLog("Recebendo Retorno...", clBlack);
    const std::string fuso = RetornaFusoHorario(Campo(cte, "UF"));
    std::string dataEvento;
    FormataDataHoraUTC("", dataEvento, DataServidor());
    const std::string resposta =
        spdCTe->CancelarCTEvento(chave, rtl::Trim(Campo(cte, "PROTOCOLO")),
                                 cancelamento.justificativa, dataEvento, 1, fuso);
    validaException(resposta);
    TRetornoManager evento;
    LerRetornoEvento(resposta, evento);
    validaRetornoCancelamentoCTe(evento.protocoloCancelamento, evento.codigoRetorno,
                                 evento.descricaoRetorno, cancelamento.justificativa, idCte,
                                 evento.dataCancelamento);
    if (abriu) db.Commit();
    abriu = false;
    setarSituacaoCTeCancelado(chave, "N", evento.dataCancelamento, resposta, idCte);
  } catch (const rtl::EAbort&) {
    if (abriu) db.Rollback();
    throw;
  } catch (const std::exception& e) {
    // The CT-e stays in processing until a resolve settles it.
    if (abriu) db.Rollback();
    MessageDlg(
        "Ocorreu um erro durante o cancelamento da CTe.\rVerifique a mensagem destacada em "
        "vermelho no campo \"Progresso\" !",
        mtError, {mbOK});
    throw rtl::Exception(e.what());
  }
}

std::string TF_eDoc_Nativo::validaRetornoCancelamentoCTe(
    const std::string& p_numero_protocolo, const std::string& p_codigo_retorno_sefaz,
    const std::string& p_mensagem_cancelamento, const std::string& p_justificativa_cancelamento,
    double id_cte, const std::string& pDataCancelamento) {
  const std::string codigo = rtl::Trim(p_codigo_retorno_sefaz);
  if (codigo != "101" && codigo != "135") throw rtl::Exception(p_mensagem_cancelamento);
  // Part of the cancellation's transaction: no commit of its own.
  const std::string data = rtl::Trim(pDataCancelamento);
  data::TQuery q(&Database1());
  q.SetSQLText(
      "UPDATE ZELTA_FIS.CTE SET NUMERO_PROTOCOLO_CANCELAMENTO = :PROTOCOLO,"
      " JUSTIFICATIVA_CANCELAMENTO = :JUSTIFICATIVA, USUARIO_CANCELAMENTO = :USUARIO,"
      " DATA_CANCELAMENTO = TO_DATE(:DATA, 'DD/MM/YYYY HH24:MI:SS'), SITUACAO = 'C'"
      " WHERE ID_CTE = :ID_CTE");
  q.ParamByName("PROTOCOLO")->SetAsString(rtl::Trim(p_numero_protocolo));
  q.ParamByName("JUSTIFICATIVA")->SetAsString(p_justificativa_cancelamento);
  q.ParamByName("USUARIO")->SetAsString(rtl::Trim(UsuarioAtual()));
  q.ParamByName("DATA")->SetValue(data.empty() ? rtl::Variant() : rtl::Variant(data));
  q.ParamByName("ID_CTE")->SetAsFloat(id_cte);
  q.ExecSQL();
  exibirLog("", clGreen);
  exibirLog(p_mensagem_cancelamento, clGreen);
  return p_codigo_retorno_sefaz;
}

void TF_eDoc_Nativo::InformacoesDoCancelamento(TObject* sender) {
  auto* d = dynamic_cast<TF_eDocNFeCancelamento*>(sender);
  if (!d) return;
  cancelamento.justificativa = d->MemoJustificativaCancelamento->Text();
  cancelamento.reimprime = d->vReimprime;
  cancelamento.confirmado = d->vCancelar;
  cancelamento.motivo = d->vMotivoCancelamento;
  cancelamento.recepcao = d->vRecepcaoFisica;
  cancelamento.pedidoDestino = d->vPedidoDestino;
}

void TF_eDoc_Nativo::cancelarNFeBanco(double idNota, rtl::TDateTime dataCancelamento) {
  registrarCancelamentoNFe(idNota, dataCancelamento);
}

void TF_eDoc_Nativo::cancelarNFe(double idNota) {
  if (!notaCancelavel(idNota)) return;
  if (!cancelamento.confirmado) return;
  // Its commit or rollback must not take a caller's pending work along.
  ExigeSessaoSemPendencias();
  data::TQuery nota(&Database1());
  nota.SetSQLText(
      "SELECT NF.CHAVE_ACESSO, NF.NUMERO_PROTOCOLO, NF.NUMERO_DOCUMENTO, E.UF"
      "  FROM ZELTA_NFE.NOTA_FISCAL NF"
      "  LEFT JOIN ZELTA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = NF.CODIGO_EMPRESA"
      " WHERE NF.ID_NOTA_FISCAL = :ID");
  nota.ParamByName("ID")->SetAsFloat(idNota);
  nota.Open();
  const std::string chave = rtl::Trim(Campo(nota, "CHAVE_ACESSO"));
  const std::string protocolo = rtl::Trim(Campo(nota, "NUMERO_PROTOCOLO"));
  const std::string fuso = RetornaFusoHorario(Campo(nota, "UF"));
  const std::string dataTexto = Campo(*Q_cancelamento, "DATA_CANCELAMENTO");
  if (!ReservaCancelamento("UPDATE ZELTA_NFE.NOTA_FISCAL SET SITUACAO = 'P', USUARIO_TRANSMISSAO"
                           " = :USUARIO WHERE ID_NOTA_FISCAL = :ID AND SITUACAO = 'A'",
                           idNota,
                           "A nota fiscal " + rtl::Trim(Campo(nota, "NUMERO_DOCUMENTO"))))
    return;
  data::TDatabase& db = Database1();
  bool abriu = false;
  try {
    exibirLog("Configurando Cancelamento...", clBlack);
    if (!db.InTransaction()) {
      db.StartTransaction();
      abriu = true;
    }
    cancelarNFeBanco(idNota, rtl::StrToDateTime(dataTexto));
    exibirLog("Carregando dados Cancelamento...", clBlack);
    exibirLog("Recebendo Retorno...", clBlack);
    std::string justificativa = cancelamento.justificativa;
    if (rtl::Trim(justificativa).empty()) {
      justificativa = Campo(*Q_cancelamento, "JUSTIFICATIVA_CANCELAMENTO");
      if (justificativa.empty()) justificativa = "Erro na Digitação da Nota Fiscal";
    }
    std::string dataEvento;
    FormataDataHoraUTC("", dataEvento, DataServidor());
    const std::string respostaEvento =
        spdNFe->CancelarNFeEvento(chave, protocolo, "1", fuso, 1, dataEvento, justificativa);
    TRetornoManager evento;
    LerRetornoEvento(respostaEvento, evento);
    TRetornoManager consultado;
    try {
      consultarNFe(chave, consultado, idNota);
    } catch (const rtl::EAbort&) {
      throw;
    } catch (const std::exception&) {
      if (respostaEvento.find("135") == std::string::npos) throw;
      // The event itself says the cancellation was registered.
      const size_t inicio = respostaEvento.find("<infEvento>");
      const size_t fim = respostaEvento.find("</infEvento>");
      const std::string inf =
          inicio == std::string::npos
              ? respostaEvento
              : respostaEvento.substr(inicio, fim == std::string::npos ? std::string::npos
                                                                       : fim - inicio);
      consultado = TRetornoManager{};
      consultado.id_documento = idNota;
      ExtraiTextoEntre(inf, "<nProt", "</nProt", consultado.protocoloCancelamento);
      std::string cStat, dhRegEvento;
      ExtraiTextoEntre(inf, "<cStat", "</cStat", cStat);
      RetornaSituacaoCStat(static_cast<int>(rtl::StrToIntDef(rtl::Trim(cStat), 0)),
                           consultado.situacao);
      ExtraiTextoEntre(inf, "<xMotivo", "</xMotivo", consultado.descricaoSituacao);
      consultado.descricaoRetorno = consultado.descricaoSituacao;
      ExtraiTextoEntre(inf, "<dhRegEvento", "</dhRegEvento", dhRegEvento);
      ConverteDataHoraSefaz(dhRegEvento, consultado.dataCancelamento);
    }
    const std::string xmlCancelamento =
        LeArquivoKit(spdNFe->DiretorioXmlDestinatario, chave + "-caneve.xml");
    if (consultado.situacao != "C") {
      if (abriu) db.Rollback();
      abriu = false;
      exibirLog("", clRed);
      exibirLog(evento.descricaoRetorno.empty() ? consultado.descricaoRetorno
                                                : evento.descricaoRetorno,
                clRed);
      return;
    }
    if (abriu) db.Commit();
    abriu = false;
    setarSituacaoNFeCancelada(consultado.protocoloCancelamento, consultado.dataCancelamento,
                              xmlCancelamento, idNota);
    cancelarSupplierPay(idNota);
    exibirLog("", clGreen);
    exibirLog(consultado.descricaoRetorno, clGreen);
  } catch (const rtl::EAbort&) {
    if (abriu) db.Rollback();
    throw;
  } catch (const std::exception& e) {
    if (abriu) db.Rollback();
    if (!Q_ParametrosVendas->Active()) AbreParametrosEmpresa(empresaDocumentos());
    if (UtilizaNFe())
      MessageDlg(
          "Ocorreu um erro durante o cancelamento da NFe.\rVerifique a mensagem destacada em "
          "vermelho no campo \"Progresso\" !",
          mtError, {mbOK});
    else
      MessageDlg(std::string("Ocorreu um erro durante o cancelamento da NFe.\rSegue abaixo o "
                             "erro retornado.\r") +
                     e.what(),
                 mtError, {mbOK});
    throw rtl::Exception(e.what());
  }
}

void TF_eDoc_Nativo::setarSituacaoNFeCancelada(const std::string& protocoloCancelamento,
                                               const std::string& dataCancelamento,
                                               const std::string& xmlCancelamento,
                                               double idNota) {
  try {
    if (!Q_cancelamento || !Q_cancelamento->Active() || Q_cancelamento->IsEmpty())
      abreNotaCancelamento(idNota);
    // Recorded once, inside the transaction the authority's answer committed: a second call
    // would cancel the invoice's stock and titles twice.
    ExigeSessaoSemPendencias();
    data::TQuery q(&Database1());
    q.SetSQLText(
        "BEGIN\n"
        "  ZELTA.PKG_RPL.ENABLE_REPLICATION_MODE;\n"
        "  UPDATE ZELTA_NFE.NOTA_FISCAL SET XML_CANCELAMENTO = :xmlCancelamento,\n"
        "         NUMERO_PROTOCOLO_CANCELAMENTO = :numero_protocolo, SITUACAO = 'C',\n"
        "         DATA_CANCELAMENTO = TO_DATE(:data_cancelamento, 'dd/MM/YYYY HH24:MI:ss')\n"
        "   WHERE ID_NOTA_FISCAL = :id_nota_fiscal;\n"
        "  ZELTA.PKG_RPL.DISABLE_REPLICATION_MODE;\n"
        "  COMMIT;\n"
        "EXCEPTION WHEN OTHERS THEN\n"
        "  ZELTA.PKG_RPL.DISABLE_REPLICATION_MODE;\n"
        "  RAISE;\n"
        "END;");
    if (xmlCancelamento.empty())
      q.ParamByName("xmlCancelamento")->SetValue(rtl::Variant());
    else
      q.ParamByName("xmlCancelamento")->SetAsMemo(xmlCancelamento);
    q.ParamByName("numero_protocolo")->SetAsString(rtl::Trim(protocoloCancelamento));
    const std::string data = rtl::Trim(dataCancelamento);
    q.ParamByName("data_cancelamento")
        ->SetValue(data.empty() ? rtl::Variant() : rtl::Variant(data));
    q.ParamByName("id_nota_fiscal")->SetAsFloat(idNota);
    q.ExecSQL();
  } catch (const rtl::EAbort&) {
    throw;
  } catch (const std::exception& e) {
    throw rtl::Exception(e.what());
  }
}

// ------------------------------------------------------------------ voiding

void TF_eDoc_Nativo::inutilizarFacade() {
  if (abaMDFeAtiva()) {
    MessageDlg("Falta Desenvolver!", mtWarning, {mbOK});
    return;
  }
  if (abaCTeAtiva()) {
    MessageDlg(
        "A partir de 24/04/2023 para ambientes de homologação e 26/06/2023 para ambientes de "
        "produção o serviço de Inutilização de CT-e será desativado pela SEFAZ conforme Norma "
        "Técnica 2023.001",
        mtError, {mbOK});
    return;
  }
  auto* d = vcl::Create<TF_Inutilizacao_eDoc>(this);
  struct Libera {
    TForm* f;
    ~Libera() { f->Free(); }
  } libera{d};
  d->InutilizarNFe = [this](const std::string& ano, const std::string& cnpj,
                            const std::string& modelo, const std::string& serie,
                            const std::string& inicial, const std::string& final,
                            const std::string& justificativa) {
    return InutilizarNFe(ano, cnpj, modelo, serie, inicial, final, justificativa);
  };
  d->setarTipoInutilizacao(abaNFSeAtiva() ? 1 : 0);
  d->ShowModal();
}

TRetornoManager TF_eDoc_Nativo::InutilizarNFe(const std::string& aAno, const std::string& aCNPJCPF,
                                              const std::string& aModelo,
                                              const std::string& aSerie,
                                              const std::string& aNFIni,
                                              const std::string& aNFFin,
                                              const std::string& aJustificativa) {
  const std::string resposta =
      spdNFe->InutilizarNF(aAno, aCNPJCPF, aModelo, aSerie, aNFIni, aNFFin, aJustificativa);
  TRetornoManager r;
  LerRetornoInutilizacao(resposta, r);
  r.XML.SetText(resposta);
  return r;
}
