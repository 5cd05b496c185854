// TF_eDoc: cancelling authorised NF-e and NFS-e through the document-manager server, with the
// cancellation dialog's answers recorded in the database in the same transaction as the
// request, and opening the voiding dialogs.
#include <memory>
#include <string>
#include <vector>

#include "edoc/manager/BlocosEdoc.h"
#include "edoc/manager/U_Inutilizacao_CTe.h"
#include "edoc/manager/U_Inutilizacao_eDoc.h"
#include "edoc/manager/U_eDoc.h"
#include "edoc/manager/U_eDocCancelamento.h"
#include "edoc/manager/VerificacoesEdoc.h"
#include "frame/DataModuleLibrary.h"
#include "frame/routines/Rotinas.h"
#include "frame/routines/U_ZELTA.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Dialogs.h"

using namespace vcl;

namespace {

std::string Campo(data::TDataSet& q, const char* nome) {
  data::TField* f = q.FindField(nome);
  return f && !f->IsNull() ? f->AsString() : std::string();
}

std::string OitoDigitos(const std::string& numero) {
  std::string n = rtl::Trim(numero);
  return n.size() >= 8 ? n : std::string(8 - n.size(), '0') + n;
}

// Moves a document to processing in the statement that checks it is still authorised; a
// document another clerk changed meanwhile is reported and left alone.
bool PassaParaProcessamento(const char* sql, double id, const std::string& documento) {
  ExigeSessaoSemPendencias();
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

// The dialog of one cancellation: created for it, released afterwards, also on error.
struct TDialogoCancelamento {
  TF_eDoc& janela;
  explicit TDialogoCancelamento(TF_eDoc& j) : janela(j) {
    janela.F_eDocCancelamento = vcl::Create<TF_eDocCancelamento>(&janela);
  }
  ~TDialogoCancelamento() {
    janela.F_eDocCancelamento->Free();
    janela.F_eDocCancelamento = nullptr;
  }
};

}  // namespace

// ------------------------------------------------------------------ buttons

void TF_eDoc::btnCancelaClick(TObject*) {
  controleDataFaturamento();
  if (FSemControle) {
    MessageDlg(
        "Atenção! \"Não poder ser efetuado o Cancelamento do Documento Fiscal\"! Processo sem "
        "Controle.",
        mtWarning, {mbOK});
    return;
  }
  cancelarFacade();
}

void TF_eDoc::cancelarFacade() {
  if (abaMDFeAtiva()) {
    cancelarMDFeFacade();
    return;
  }
  if (abaCTeAtiva()) {
    cancelarCTeFacade();
    return;
  }
  data::TQuery* selecao = selecionarNFe();
  const std::vector<double> processadas = IdsSelecao(*selecao, "ID_NOTA_FISCAL");
  if (!verificaSelecaoCancelamento(selecao)) return;
  if (MessageDlg("Deseja realmente Cancelar esta(s) NFe(s)?", mtConfirmation, {mbYes, mbNo}) !=
      mrYes)
    return;
  RichProgresso->Clear();
  cancelamento = TDadosCancelamento{};
  habilitarBotoes(false, false);
  struct Reabilita {
    TF_eDoc& f;
    ~Reabilita() { f.habilitarBotoes(true, false); }
  } reabilita{*this};
  try {
    TDialogoCancelamento dialogo(*this);
    gerenciaCancelamento(selecao);
    if (utilizaSistemaMonitoramento) cancelarIntegracaoViagem();
    if (cancelamento.confirmado && TabSheetNFe->TabVisible())
      GroupCancelamento->SetVisible(Campo(*Q_NFe, "SITUACAO") == "C");
  } catch (const rtl::EAbort&) {
    reselecionarDocumentos(processadas);
  } catch (const rtl::Exception& e) {
    reselecionarDocumentos(processadas);
    exibirLog("", clRed);
    exibirLog(e.what(), clRed);
  }
}

// ------------------------------------------------------------------ checks

bool TF_eDoc::verificaSelecaoCancelamento(data::TQuery* selecao) {
  cancelamento.reimprime = 0;
  std::string reimprime = "0";
  std::vector<std::string> naoAutorizadas;
  int contadas = 0, scan = 0;
  for (selecao->First(); !selecao->Eof(); selecao->Next()) {
    const std::string numero = Campo(*selecao, "NUMERO_DOCUMENTO");
    if (VerificaBO(selecao->FieldByName("ID_NOTA_FISCAL")->AsFloat())) {
      MessageDlg("Nota fiscal [" + OitoDigitos(numero) +
                     "] \rcontem Ocorrencia de Devolução não "
                     "podendo ser cancelada!",
                 mtInformation, {mbOK});
      continue;
    }
    if (Campo(*selecao, "SITUACAO") != "A") naoAutorizadas.push_back(rtl::Trim(numero));
    if (selecao->FieldByName("TIPO_DOCUMENTO")->AsInteger() == 1) reimprime = "1";
    ++contadas;
    if (selecao->FieldByName("FORMA_EMISSAO")->AsInteger() == 3) ++scan;
  }
  selecao->First();
  cancelamento.reimprime = reimprime == "1" ? 1 : 0;
  if (!naoAutorizadas.empty()) {
    std::string lista;
    for (const std::string& n : naoAutorizadas) lista += (lista.empty() ? "" : ",") + n;
    MessageDlg("Não é permitido o cancelamento da(s) nota(s) " + lista +
                   " pois somente é permitido o cancelamento de notas fiscais Autorizadas! ",
               mtWarning, {mbOK});
    return false;
  }
  if (contadas == 0) {
    MessageDlg("Atenção! Selecione uma nota para prosseguir! ", mtWarning, {mbOK});
    return false;
  }
  if (scan > 0 && formaEmissaoSelecionada().codigo != 3) {
    MessageDlg(
        "Atenção! Para prosseguir altere o modo de emissão para SCAN, pois existe NFe "
        "selecionada transmitida em Contigência SCAN ",
        mtWarning, {mbOK});
    return false;
  }
  if (V_ValidaSigSifApuracaoFechamentoAbate) {
    MessageDlg(
        "Atenção! Operação não permitida, Data de Abate está fechada na Apuração do Mapa de Abate "
        "SIGSIF. Caso seja necessário reabra a apuração.!",
        mtWarning, {mbOK});
    return false;
  }
  if (V_ExistGuiaRecolhimento) {
    MessageDlg(
        "Atenção! Operação não permitida, Nota(s) de Entrada de Acerto selecionada(s) possui(em) "
        "Guia(s) de Recolhimento de ICMS vinculada(s). Deverá excluir todas as Guia "
        "Recolhimento ICMS Antes de prosseguir com o cancelamento.",
        mtWarning, {mbOK});
    return false;
  }
  return true;
}

bool TF_eDoc::documentoVinculadoMDFe(double idCte, double idNota) {
  if (!Q_MDFeDocumentos) {
    Q_MDFeDocumentos = Own<data::TQuery>(this, "Q_MDFeDocumentos", "TQuery", &Database1());
    // A manifest carries the invoices of its load, and the CT-e among its documents.
    Q_MDFeDocumentos->SetSQLText(
        "SELECT M.ID_MDFE, M.SITUACAO SITUACAO_MDFE,\n"
        "       ZELTA_FIS.PKG_MDFE.DESCRICAO_SITUACAO(M.SITUACAO) DESCRICAO_SITUACAO\n"
        "  FROM ZELTA_FIS.MDFE M\n"
        "  JOIN ZELTA_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_ROMANEIO = M.SEQUENCIAL_ROMANEIO\n"
        "  JOIN ZELTA_NFE.NOTA_FISCAL NF ON NF.SEQUENCIAL_NOTA = NS.SEQUENCIAL_NOTA_SAIDA\n"
        "                              AND NF.TIPO_DOCUMENTO = 1\n"
        " WHERE NF.ID_NOTA_FISCAL = :ID_NOTA_FISCAL AND :ID_CTE = 0\n"
        "   AND NVL(M.SITUACAO,'D') NOT IN ('D','C')\n"
        "UNION ALL\n"
        "SELECT M.ID_MDFE, M.SITUACAO SITUACAO_MDFE,\n"
        "       ZELTA_FIS.PKG_MDFE.DESCRICAO_SITUACAO(M.SITUACAO) DESCRICAO_SITUACAO\n"
        "  FROM ZELTA_FIS.MDFE M\n"
        "  JOIN ZELTA_FIS.MDFE_DOCUMENTO D ON D.ID_MDFE = M.ID_MDFE\n"
        " WHERE D.ID_CTE = :ID_CTE AND :ID_NOTA_FISCAL = 0\n"
        "   AND NVL(M.SITUACAO,'D') NOT IN ('D','C')\n"
        " ORDER BY 1");
  }
  Q_MDFeDocumentos->Close();
  Q_MDFeDocumentos->ParamByName("ID_NOTA_FISCAL")->SetAsFloat(idNota);
  Q_MDFeDocumentos->ParamByName("ID_CTE")->SetAsFloat(idCte);
  Q_MDFeDocumentos->Open();
  return !Q_MDFeDocumentos->IsEmpty();
}

// ------------------------------------------------------------------ the flow

void TF_eDoc::dadosCancelamento(const std::string& justificativa, const std::string& motivo,
                                int reimprime, int recepcao, int pedidoDestino, bool confirmado) {
  cancelamento.justificativa = justificativa;
  cancelamento.motivo = motivo;
  cancelamento.reimprime = reimprime;
  cancelamento.recepcao = recepcao;
  cancelamento.pedidoDestino = pedidoDestino;
  cancelamento.confirmado = confirmado;
}

void TF_eDoc::gerenciaCancelamento(data::TQuery* selecao) {
  AbreParametrosEmpresa(empresaDocumentos());
  TF_eDocCancelamento* dialogo = F_eDocCancelamento;
  dialogo->MemoJustificativaCancelamento->Clear();
  dialogo->imprime = cancelamento.reimprime;
  dialogo->validaReimpressao(cancelamento.reimprime == 1 ? "1" : "0");
  dialogo->ShowModal();
  if (!cancelamento.confirmado) return;
  std::vector<std::pair<double, std::string>> notas;
  std::vector<double> processadas;
  for (selecao->First(); !selecao->Eof(); selecao->Next()) {
    notas.emplace_back(selecao->FieldByName("ID_NOTA_FISCAL")->AsFloat(),
                       rtl::Trim(Campo(*selecao, "CHAVE_ACESSO")));
    processadas.push_back(notas.back().first);
  }
  for (const auto& [id, chave] : notas) {
    if (!UtilizaNFe()) {
      cancelarNotaImpressa(id);
      continue;
    }
    // The grid mode's answers are read from the invoice's own row.
    selecao->Locate("ID_NOTA_FISCAL", rtl::Variant(id));
    cancelarNFeNFSe(chave, id);
  }
  reselecionarDocumentos(processadas);
}

void TF_eDoc::cancelarCTeFacade() {
  data::TQuery* selecao = selecionarCTe();
  const std::vector<double> processados = IdsSelecao(*selecao, "ID_CTE");
  verificaSelecaoCancelamentoCTe(selecao);
  if (MessageDlg("Deseja realmente Cancelar esta(s) CTe(s)?", mtConfirmation, {mbYes, mbNo}) !=
      mrYes)
    return;
  AbreParametrosEmpresa(empresaDocumentos());
  RichProgresso->Clear();
  cancelamento = TDadosCancelamento{};
  habilitarBotoes(false, false);
  struct Reabilita {
    TF_eDoc& f;
    ~Reabilita() { f.habilitarBotoes(true, false); }
  } reabilita{*this};
  try {
    {
      TDialogoCancelamento dialogo(*this);
      try {
        gerenciaCancelamentoCTe(selecao);
      } catch (...) {
        finalizarProcessamentoCTe(selecionarCTe(), true);
        throw;
      }
    }
    finalizarProcessamentoCTe(selecionarCTe(), true);
  } catch (const rtl::EAbort&) {
    reselecionarCTe(processados);
  } catch (const rtl::Exception& e) {
    reselecionarCTe(processados);
    exibirLog(e.what(), clRed);
  }
}

void TF_eDoc::gerenciaCancelamentoCTe(data::TQuery* selecao) {
  TF_eDocCancelamento* dialogo = F_eDocCancelamento;
  dialogo->MemoJustificativaCancelamento->Clear();
  dialogo->imprime = cancelamento.reimprime;
  dialogo->ShowModal();
  if (!cancelamento.confirmado) return;
  atualizarStatusServicoCTe();
  const std::vector<double> ctes = IdsSelecao(*selecao, "ID_CTE");
  for (double id : ctes) cancelarCTe(id);
  reselecionarCTe(ctes);
}

void TF_eDoc::cancelarCTe(double idCte) {
  if (!Q_cancelamentoCTe) {
    Q_cancelamentoCTe = Own<data::TQuery>(this, "Q_cancelamentoCTe", "TQuery", &Database1());
    Q_cancelamentoCTe->SetSQLText(
        "SELECT C.ID_CTE, C.CHAVE_ACESSO, C.SITUACAO, C.NUMERO_DOCUMENTO,\n"
        "       C.JUSTIFICATIVA_CANCELAMENTO, EM.CPF_CNPJ CNPJ, E.UF,\n"
        "       TO_CHAR(NVL(C.DATA_CANCELAMENTO, SYSDATE), 'DD/MM/YYYY HH24:MI:SS')\n"
        "           DATA_CANCELAMENTO\n"
        "  FROM ZELTA_FIS.CTE C\n"
        "  LEFT JOIN ZELTA_VEN.ENTIDADE EM ON EM.ID_ENTIDADE = C.ID_ENTIDADE_EMITENTE\n"
        "  LEFT JOIN ZELTA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = C.CODIGO_EMPRESA\n"
        " WHERE C.ID_CTE = :ID_CTE");
  }
  Q_cancelamentoCTe->Close();
  Q_cancelamentoCTe->ParamByName("ID_CTE")->SetAsFloat(idCte);
  Q_cancelamentoCTe->Open();
  if (Campo(*Q_cancelamentoCTe, "SITUACAO") != "A") {
    MessageDlg("Atenção! Somente é permitido cancelar uma CTe na situação \"Autorizada\"!",
               mtWarning, {mbOK});
    return;
  }
  if (cteEmMDFeAtivo(idCte)) return;
  if (cteComTituloRecebido(idCte)) {
    MessageDlg(
        "Atenção! O CTe não poderá ser cancelado pois existe titulo receber baixado. Por favor "
        "cancele a baixa do Titulo se quiser continuar o Cancelamento!\"",
        mtWarning, {mbOK});
    return;
  }
  const std::string chave = rtl::Trim(Campo(*Q_cancelamentoCTe, "CHAVE_ACESSO"));
  const std::string dataTexto = Campo(*Q_cancelamentoCTe, "DATA_CANCELAMENTO");
  const std::string fuso = RetornaFusoHorario(Campo(*Q_cancelamentoCTe, "UF"));
  const std::string cnpj = ApenasDigitos(Campo(*Q_cancelamentoCTe, "CNPJ"));
  // To processing only while it is still authorised (another clerk may have acted on it).
  if (!PassaParaProcessamento("UPDATE ZELTA_FIS.CTE SET SITUACAO = 'P', USUARIO_TRANSMISSAO ="
                              " :USUARIO WHERE ID_CTE = :ID AND SITUACAO = 'A'",
                              idCte,
                              "A CTe " + rtl::Trim(Campo(*Q_cancelamentoCTe, "NUMERO_DOCUMENTO"))))
    return;
  retornoCancelamento.clear();
  data::TDatabase& db = Database1();
  bool abriu = false;
  try {
    exibirLog("Configurando Cancelamento...", clBlack);
    if (!db.InTransaction()) {
      db.StartTransaction();
      abriu = true;
    }
    registrarCancelamentoCTe(idCte, dataTexto);
    if (retornaDocumentoEmitidoForaSistema(idCte) == 1) {
      // No request follows: the database cancellation is all there is.
      if (abriu) db.Commit();
      abriu = false;
      return;
    }
    exibirLog("Carregando dados Cancelamento...", clBlack);
    exibirLog("Recebendo Retorno...", clBlack);
    setarParametrosEDoc(cnpj);
    const std::string resposta = Manager.Post(urlManager("/ManagerAPIWeb/cte/cancela"),
                                              {{"ChaveNota", chave},
                                               {"Justificativa", cancelamento.justificativa},
                                               {"fuso", fuso},
                                               {"CNPJ", cnpj},
                                               {"Grupo", Campo(*Q_Parametros, "EDOC_GRUPO")}},
                                              TCodificacaoCorpo::V);
    validaException(resposta);
    std::string mensagem;
    // 101 and 135 are both the cancellation; any other code raises the server's message.
    validaRetornoCancelamentoCTe(resposta, idCte, cancelamento.justificativa, mensagem);
    retornoCancelamento = mensagem;
    if (abriu) db.Commit();
    abriu = false;
    setarSituacaoCTeCancelado(chave, "N", idCte);
  } catch (const rtl::EAbort&) {
    if (abriu) db.Rollback();
    throw;
  } catch (const rtl::Exception& e) {
    if (abriu) db.Rollback();
    MessageDlg(
        "Ocorreu um erro durante o cancelamento da CTe.\rVerifique a mensagem destacada em "
        "vermelho no campo \"Progresso\" !",
        mtError, {mbOK});
    throw rtl::Exception(e.what());
  }
}

void TF_eDoc::registrarCancelamentoCTe(double idCte, const std::string& dataCancelamento) {
  std::string justificativa = cancelamento.justificativa;
  if (rtl::Trim(justificativa).empty()) {
    justificativa =
        Q_cancelamentoCTe ? Campo(*Q_cancelamentoCTe, "JUSTIFICATIVA_CANCELAMENTO") : "";
    if (justificativa.empty()) justificativa = "Erro na Digitação da Nota Fiscal";
    cancelamento.justificativa = justificativa;
  }
  data::TQuery q(&Database1());
  q.SetSQLText(
      "BEGIN\n"
      "  ZELTA.PKG_ZELTA.SET_USUARIO(:USUARIO);\n"
      "  ZELTA_FIS.PKG_CTE.CANCELAR_CTE(:ID_CTE, :DATA_CANCELAMENTO, 'C');\n"
      "END;");
  q.ParamByName("USUARIO")->SetAsString(rtl::Trim(UsuarioAtual()));
  q.ParamByName("ID_CTE")->SetAsFloat(idCte);
  q.ParamByName("DATA_CANCELAMENTO")->SetAsString(dataCancelamento);
  q.ExecSQL();
}

void TF_eDoc::abreNotaCancelamento(double idNota) {
  if (!Q_cancelamento) {
    Q_cancelamento = Own<data::TQuery>(this, "Q_cancelamento", "TQuery", &Database1());
    Q_cancelamento->SetSQLText(
        "SELECT NF.CHAVE_ACESSO, NF.ID_NOTA_FISCAL, NF.NUMERO_DOCUMENTO, NF.SERIE, NF.SITUACAO,\n"
        "       NF.JUSTIFICATIVA_CANCELAMENTO, NF.DATA_EMISSAO,\n"
        "       TO_CHAR(NVL(NF.DATA_CANCELAMENTO, SYSDATE), 'DD/MM/YYYY HH24:MI:SS')\n"
        "           DATA_CANCELAMENTO\n"
        "  FROM ZELTA_NFE.NOTA_FISCAL NF WHERE NF.ID_NOTA_FISCAL = :ID_NOTA_FISCAL");
  }
  Q_cancelamento->Close();
  Q_cancelamento->ParamByName("ID_NOTA_FISCAL")->SetAsFloat(idNota);
  Q_cancelamento->Open();
}

bool TF_eDoc::notaCancelavel(double idNota) {
  abreNotaCancelamento(idNota);
  if (Campo(*Q_cancelamento, "SITUACAO") != "A") {
    MessageDlg(
        "Atenção! Somente é permitido cancelar uma nota fiscal eletrônica na situação "
        "\"Autorizada\"!",
        mtWarning, {mbOK});
    return false;
  }
  if (documentoVinculadoMDFe(0, idNota)) {
    MessageDlg(
        "Atenção! A Nota Fiscal não poderá ser cancelada pois está ligada a um MDFe que está com "
        "a situação \"" +
            Campo(*Q_MDFeDocumentos, "DESCRICAO_SITUACAO") + "\"!",
        mtWarning, {mbOK});
    return false;
  }
  return true;
}

void TF_eDoc::cancelarNFeNFSe(const std::string& chave, double idNota) {
  if (!notaCancelavel(idNota)) return;
  const bool nfse = abaNFSeAtiva();
  const std::string dataTexto = Campo(*Q_cancelamento, "DATA_CANCELAMENTO");
  // To processing only while it is still authorised: another clerk may have acted on it
  // since it was read.
  if (!PassaParaProcessamento(
          "UPDATE ZELTA_NFE.NOTA_FISCAL SET SITUACAO = 'P', USUARIO_TRANSMISSAO"
          " = :USUARIO WHERE ID_NOTA_FISCAL = :ID AND SITUACAO = 'A'",
          idNota, "A nota fiscal " + rtl::Trim(Campo(*Q_cancelamento, "NUMERO_DOCUMENTO"))))
    return;
  retornoCancelamento.clear();
  data::TDatabase& db = Database1();
  bool abriu = false;
  try {
    exibirLog("Configurando Cancelamento...", clBlack);
    // Its commit or rollback must not take a caller's pending work along.
    ExigeSessaoSemPendencias();
    if (!db.InTransaction()) {
      db.StartTransaction();
      abriu = true;
    }
    registrarCancelamentoNFe(idNota, rtl::StrToDateTime(dataTexto));
    TCamposFormulario campos;
    if (nfse) {
      campos = {{"NomeCidade", Campo(*Q_Parametros, "CIDADE")},
                {"SerieRPS", Campo(*Q_cancelamento, "SERIE")},
                {"NumRPS", Campo(*Q_cancelamento, "NUMERO_DOCUMENTO")},
                {"IDIntegracao", Campo(*Q_cancelamento, "ID_NOTA_FISCAL")}};
    } else {
      campos = {{"ChaveNota", chave}, {"Justificativa", cancelamento.justificativa}};
    }
    campos.emplace_back("CNPJ", ApenasDigitos(Campo(*Q_Parametros, "CNPJ")));
    campos.emplace_back("Grupo", Campo(*Q_Parametros, "EDOC_GRUPO"));
    exibirLog("Carregando dados Cancelamento...", clBlack);
    exibirLog("Recebendo Retorno...", clBlack);
    // Each value encoded: an "&" or "%" in the justification must not break the form.
    const std::string resposta = Manager.Post(
        urlManager(nfse ? "/ManagerAPIWeb/nfse/cancela" : "/ManagerAPIWeb/nfe/cancela"), campos,
        TCodificacaoCorpo::V);
    validaException(resposta);
    TRetornoManager r = validaRetornoCancelamento(resposta, chave, idNota);
    if (nfse) {
      r.situacao = "C";
      r.protocoloCancelamento.clear();
      r.dataCancelamento = rtl::FormatDateTime("dd/mm/yyyy hh:nn:ss", DataServidor());
      retornoCancelamento = "Cancelamento de NFSe feito com sucesso!";
    }
    if (r.situacao != "C") {
      if (abriu) db.Rollback();
      abriu = false;
      // The server kept the invoice authorised: it goes back to where it was.
      if (r.situacao == "A") setarSituacaoNFeAutorizada(r);
      exibirLog("", clGreen);
    } else {
      if (abriu) db.Commit();
      abriu = false;
      if (!nfse) {
        setarSituacaoNFeCancelada(chave, r.protocoloCancelamento, r.dataCancelamento, idNota);
        cancelarSupplierPay(idNota);
      }
      exibirLog("", clGreen);
    }
    exibirLog(retornoCancelamento, clGreen);
  } catch (const rtl::EAbort&) {
    if (abriu) db.Rollback();
    throw;
  } catch (const rtl::Exception& e) {
    if (abriu) db.Rollback();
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

TRetornoManager TF_eDoc::validaRetornoCancelamento(const std::string& resposta,
                                                   const std::string& chave, double id) {
  const std::string& d = Manager.Delimitador();
  size_t p = d.empty() ? std::string::npos : resposta.find(d);
  if (p != std::string::npos) p = resposta.find(d, p + d.size());
  retornoCancelamento =
      p == std::string::npos ? std::string() : rtl::Trim(resposta.substr(p + d.size()));
  return consultarNFe(chave, id);
}

void TF_eDoc::registrarCancelamentoNFe(double idNota, rtl::TDateTime dataCancelamento) {
  std::string justificativa = cancelamento.justificativa;
  if (rtl::Trim(justificativa).empty()) {
    justificativa = Q_cancelamento ? Campo(*Q_cancelamento, "JUSTIFICATIVA_CANCELAMENTO") : "";
    if (justificativa.empty()) justificativa = "Erro na Digitação da Nota Fiscal";
  }
  const bool grade = F_eDocCancelamento && F_eDocCancelamento->vVariosDocumentosComLeitor;
  auto daLinha = [&](const char* campo) {
    data::TField* f = Q_NFeSelecionada->Active() && !Q_NFeSelecionada->IsEmpty()
                          ? Q_NFeSelecionada->FindField(campo)
                          : nullptr;
    return f && !f->IsNull() ? f->AsFloat() : 0.0;
  };
  auto valor = [&](int guardado, const char* campo) {
    const double linha = daLinha(campo);
    if (guardado < 1 && linha < 1) return rtl::Variant();
    return rtl::Variant(grade ? linha : static_cast<double>(guardado));
  };
  try {
    data::TQuery q(&Database1());
    q.SetSQLText(
        "BEGIN\n"
        "  ZELTA.PKG_ZELTA.SET_USUARIO(:USUARIO);\n"
        "  ZELTA_NFE.PKG_NOTA_FISCAL.CANCELAR_NFE(:ID_NOTA_FISCAL, :REIMPRIME_NOTA,\n"
        "      :JUSTIFICATIVA, :DATA_CANCELAMENTO, :MOTIVO_CANCELAMENTO, :ID_RECEPCAO_FISICA,\n"
        "      :SEQUENCIA_PEDIDO_DESTINO);\n"
        "END;");
    q.ParamByName("USUARIO")->SetAsString(rtl::Trim(UsuarioAtual()));
    q.ParamByName("ID_NOTA_FISCAL")->SetAsFloat(idNota);
    q.ParamByName("REIMPRIME_NOTA")->SetAsInteger(cancelamento.reimprime);
    q.ParamByName("JUSTIFICATIVA")->SetAsString(justificativa);
    q.ParamByName("DATA_CANCELAMENTO")->SetAsDateTime(dataCancelamento);
    q.ParamByName("MOTIVO_CANCELAMENTO")->SetAsString(cancelamento.motivo);
    q.ParamByName("ID_RECEPCAO_FISICA")
        ->SetValue(valor(cancelamento.recepcao, "ID_RECEPCAO_PRODUTO"));
    q.ParamByName("SEQUENCIA_PEDIDO_DESTINO")
        ->SetValue(valor(cancelamento.pedidoDestino, "SEQUENCIAL_PEDIDO_DESTINO"));
    q.ExecSQL();
  } catch (const rtl::EAbort&) {
    throw;
  } catch (const rtl::Exception& e) {
    throw rtl::Exception(MensagemErroPacote(e.what()));
  }
}

void TF_eDoc::setarSituacaoNFeCancelada(const std::string& chave, const std::string& protocolo,
                                        const std::string& dataCancelamento, double id) {
  try {
    const std::string xml = buscarXMLCancelamentoNFe(chave);
    // The cancellation was recorded once with the request; recording it again would cancel
    // the invoice's stock and titles twice.
    ExigeSessaoSemPendencias();
    data::TQuery q(&Database1());
    q.SetSQLText(
        "BEGIN\n"
        "  ZELTA.PKG_RPL.ENABLE_REPLICATION_MODE;\n"
        "  UPDATE ZELTA_NFE.NOTA_FISCAL SET XML_CANCELAMENTO = :XML,\n"
        "         NUMERO_PROTOCOLO_CANCELAMENTO = :PROTOCOLO, SITUACAO = 'C',\n"
        "         DATA_CANCELAMENTO = TO_DATE(:DATA, 'DD/MM/YYYY HH24:MI:SS')\n"
        "   WHERE ID_NOTA_FISCAL = :NOTA;\n"
        "  ZELTA.PKG_RPL.DISABLE_REPLICATION_MODE;\n"
        "  COMMIT;\n"
        "EXCEPTION WHEN OTHERS THEN\n"
        "  ZELTA.PKG_RPL.DISABLE_REPLICATION_MODE;\n"
        "  RAISE;\n"
        "END;");
    q.ParamByName("XML")->SetAsMemo(xml);
    q.ParamByName("PROTOCOLO")->SetAsString(rtl::Trim(protocolo));
    const std::string data = rtl::Trim(dataCancelamento);
    q.ParamByName("DATA")->SetValue(data.empty() ? rtl::Variant() : rtl::Variant(data));
    q.ParamByName("NOTA")->SetAsFloat(id);
    q.ExecSQL();
  } catch (const rtl::EAbort&) {
    throw;
  } catch (const rtl::Exception& e) {
    throw rtl::Exception(e.what());
  }
}

std::string TF_eDoc::buscarXMLCancelamentoNFe(const std::string& chave) {
  try {
    const std::string resposta = Manager.Get(urlManager(
        "/ManagerAPIWeb/nfe/consulta?limite=1&Campos=xmlcancdestinatario&Visao=TspdNFe&Filtro="
        "chave=" +
        CodificaURL(chave)));
    validaException(resposta);
    if (resposta.size() <= 9) return "";
    const std::string resto = resposta.substr(9);
    const std::string fim = "</procCancNFe>";
    const size_t p = resto.find(fim);
    return p == std::string::npos ? resto : resto.substr(0, p + fim.size());
  } catch (const rtl::EAbort&) {
    throw;
  } catch (const rtl::Exception&) {
    return "";
  }
}

// ------------------------------------------------------------------ voiding

void TF_eDoc::btnInutilizaClick(TObject*) {
  inutilizarFacade();
}

void TF_eDoc::inutilizarFacade() {
  if (abaMDFeAtiva()) {
    MessageDlg("Falta Desenvolver!", mtWarning, {mbOK});
    return;
  }
  // Each dialog lives for one showing, released also when it raises.
  struct Libera {
    TForm* f;
    ~Libera() { f->Free(); }
  };
  if (abaCTeAtiva()) {
    auto* d = vcl::Create<TF_Inutilizacao_CTe>(this);
    Libera libera{d};
    d->ShowModal();
    return;
  }
  auto* d = vcl::Create<TF_Inutilizacao_eDoc>(this);
  Libera libera{d};
  d->setarTipoInutilizacao(abaNFSeAtiva() ? 1 : 0);
  d->ShowModal();
}
