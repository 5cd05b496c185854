// TF_eDoc: the events of an authorised MDF-e at the authority through the server
// (cancellation, closing, a further driver) and its e-mail to the parties of its documents;
// the manifests of a load or trip beside its tab, the check that a document travels on a live
// manifest, and the hand-off of invoiced loads to trip monitoring.
#include <string>
#include <vector>

#include "edoc/manager/BlocosEdoc.h"
#include "edoc/manager/MonitoramentoEdoc.h"
#include "edoc/manager/U_ControleTipoDocumento.h"
#include "edoc/manager/U_eDoc.h"
#include "edoc/manager/U_eDocCancelamento.h"
#include "edoc/manager/VerificacoesEdoc.h"
#include "frame/routines/Consulta.h"
#include "frame/DataModuleLibrary.h"
#include "frame/routines/Rotinas.h"
#include "frame/search/U_PesquisaGlobal5.h"
#include "frame/routines/U_ZELTA.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Dialogs.h"

using namespace vcl;

namespace {

std::string Campo(data::TDataSet& q, const char* nome) {
  data::TField* f = q.FindField(nome);
  return f && !f->IsNull() ? f->AsString() : std::string();
}

// The numbers of the selection's manifests whose situation starts with none of the letters.
std::string ForaDe(data::TQuery& selecao, const std::string& letras) {
  std::string numeros;
  for (selecao.First(); !selecao.Eof(); selecao.Next()) {
    const std::string s = Campo(selecao, "SITUACAO_MDFE");
    if (s.empty() || letras.find(s[0]) == std::string::npos)
      numeros += (numeros.empty() ? "" : ",") + Campo(selecao, "NUMERO_MDFE");
  }
  selecao.First();
  return numeros;
}

// What an event sends of one manifest.
struct TDadosEvento {
  std::string situacao, chave, protocolo, dataHora, dataEncerramento, uf, municipio;
};

TDadosEvento DadosEvento(double id) {
  data::TQuery q(&Database1());
  q.SetSQLText(
      "SELECT M.SITUACAO, M.CHAVE_ACESSO, M.NUMERO_PROTOCOLO, M.EMITENTE_UF,"
      "       TO_CHAR(NVL(M.DATA_ENCERRAMENTO, SYSDATE), 'YYYY-MM-DD') DATA_ENCERRAMENTO_MDFE,"
      "       M.EMITENTE_UF_CODIGO_IBGE, M.EMITENTE_MUNICIPIO_CODIGO"
      "  FROM ZELTA_FIS.MDFE M WHERE M.ID_MDFE = :ID_MDFE");
  q.ParamByName("ID_MDFE")->SetAsFloat(id);
  q.Open();
  TDadosEvento d;
  if (q.IsEmpty()) return d;
  d.situacao = Campo(q, "SITUACAO");
  d.chave = rtl::Trim(Campo(q, "CHAVE_ACESSO"));
  d.protocolo = rtl::Trim(Campo(q, "NUMERO_PROTOCOLO"));
  d.dataEncerramento = Campo(q, "DATA_ENCERRAMENTO_MDFE");
  d.uf = Campo(q, "EMITENTE_UF_CODIGO_IBGE");
  d.municipio = Campo(q, "EMITENTE_MUNICIPIO_CODIGO");
  std::string fuso = RetornaFusoHorario(Campo(q, "EMITENTE_UF"));
  if (fuso.empty()) fuso = "-03:00";
  FormataDataHoraUTC(fuso, d.dataHora, DataServidor());
  return d;
}

}  // namespace

// ------------------------------------------------------------------ event transactions

void TF_eDoc::iniciarTransacaoEventoMDFe() {
  if (Database1().InTransaction()) return;
  Database1().StartTransaction();
  transacaoEventoMDFe_ = true;
}

void TF_eDoc::concluirTransacaoEventoMDFe(bool grava) {
  if (!transacaoEventoMDFe_) return;
  transacaoEventoMDFe_ = false;
  if (!Database1().InTransaction()) return;
  if (grava)
    Database1().Commit();
  else
    Database1().Rollback();
}

// ------------------------------------------------------------------ cancellation

void TF_eDoc::cancelarMDFeFacade() {
  data::TQuery* selecao = selecionarMDFe();
  verificaSelecaoCancelamentoMDFe(selecao);
  if (MessageDlg("Deseja realmente Cancelar esta(s) MDFe(s)?", mtConfirmation, {mbYes, mbNo}) !=
      mrYes)
    return;
  RichProgresso->Clear();
  cancelamento = TDadosCancelamento{};
  habilitarBotoes(false, false);
  struct Libera {
    TF_eDoc& f;
    ~Libera() {
      if (f.F_eDocCancelamento) f.F_eDocCancelamento->Free();
      f.F_eDocCancelamento = nullptr;
      f.habilitarBotoes(true, false);
    }
  } libera{*this};
  F_eDocCancelamento = vcl::Create<TF_eDocCancelamento>(this);
  try {
    gerenciaCancelamentoMDFe(selecao);
  } catch (const rtl::EAbort&) {
    remarcarSelecaoMDFe(selecao);
  } catch (const rtl::Exception& e) {
    remarcarSelecaoMDFe(selecao);
    exibirLog("", clRed);
    exibirLog(e.what(), clRed);
  }
}

void TF_eDoc::verificaSelecaoCancelamentoMDFe(data::TQuery* selecao) {
  cancelamento.reimprime = 0;
  if (selecao->IsEmpty()) {
    MessageDlg("Atenção! Selecione uma MDFe para prosseguir! ", mtWarning, {mbOK});
    rtl::Abort();
  }
  const std::string fora = ForaDe(*selecao, "AE");
  if (!fora.empty()) {
    MessageDlg("Não é permitido o cancelamento da(s) MDFe(s) " + fora +
                   " pois somente é permitido o cancelamento de MDFe Autorizadas! ",
               mtWarning, {mbOK});
    rtl::Abort();
  }
}

void TF_eDoc::gerenciaCancelamentoMDFe(data::TQuery* selecao) {
  F_eDocCancelamento->MemoJustificativaCancelamento->Clear();
  F_eDocCancelamento->imprime = 0;
  F_eDocCancelamento->validaReimpressao("0");
  F_eDocCancelamento->ShowModal();
  if (!cancelamento.confirmado) return;
  consultarStatusMDFe();
  for (double id : IdsSelecao(*selecao, "ID_MDFE")) cancelarMDFe(id);
  remarcarSelecaoMDFe(selecao);
}

void TF_eDoc::cancelarMDFe(double id) {
  const TDadosEvento d = DadosEvento(id);
  if (d.situacao != "A") {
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
    // Each value encoded on its own: a justification with "&" stays one field.
    const std::string resposta = Manager.Post(
        urlManager("/ManagerAPIWeb/mdfe/cancela"),
        {{"ChaveNota", d.chave}, {"Justificativa", cancelamento.justificativa},
         {"DHEvento", d.dataHora}},
        TCodificacaoCorpo::V);
    validaException(resposta);
    validaRetornoCancelamentoMDFe(resposta, id);
    concluirTransacaoEventoMDFe(true);
  } catch (const rtl::EAbort&) {
    concluirTransacaoEventoMDFe(false);
    throw;
  } catch (const rtl::Exception& e) {
    concluirTransacaoEventoMDFe(false);
    throw rtl::Exception(e.what());
  }
}

std::string TF_eDoc::validaRetornoCancelamentoMDFe(const std::string& retorno, double id) {
  const std::string& d = Manager.Delimitador();
  const size_t a = d.empty() ? std::string::npos : retorno.find(d);
  const std::string protocolo = a == std::string::npos ? retorno : retorno.substr(0, a);
  const std::string resto = a == std::string::npos ? std::string() : retorno.substr(a + d.size());
  const size_t b = resto.find(d);
  const std::string codigo = rtl::Trim(b == std::string::npos ? resto : resto.substr(0, b));
  const std::string mensagem = b == std::string::npos ? std::string() : resto.substr(b + d.size());
  if (codigo != "135") throw rtl::Exception(mensagem.empty() ? retorno : mensagem);
  data::TQuery q(&Database1());
  q.SetSQLText(
      "UPDATE ZELTA_FIS.MDFE SET NUMERO_PROTOCOLO_CANCELAMENTO = :PROTOCOLO,"
      " JUSTIFICATIVA_CANCELAMENTO = :JUSTIFICATIVA, USUARIO_CANCELAMENTO = :USUARIO,"
      " SITUACAO = 'C' WHERE ID_MDFE = :ID");
  q.ParamByName("PROTOCOLO")->SetAsString(rtl::Trim(protocolo));
  q.ParamByName("JUSTIFICATIVA")->SetAsString(cancelamento.justificativa);
  q.ParamByName("USUARIO")->SetAsString(rtl::Trim(UsuarioAtual()));
  q.ParamByName("ID")->SetAsFloat(id);
  q.ExecSQL();
  exibirLog("", clGreen);
  exibirLog(mensagem, clGreen);
  return codigo;
}

// ------------------------------------------------------------------ closing

void TF_eDoc::btnEncerraClick(TObject*) {
  encerrarFacade();
}

void TF_eDoc::encerrarFacade() {
  if (!abaMDFeAtiva()) return;
  if (MessageDlg("Deseja realmente Encerrar esta(s) MDFe(s)?", mtConfirmation, {mbYes, mbNo}) !=
      mrYes)
    return;
  RichProgresso->Clear();
  habilitarBotoes(false, false);
  struct Reabilita {
    TF_eDoc& f;
    ~Reabilita() { f.habilitarBotoes(true, false); }
  } reabilita{*this};
  data::TQuery* selecao = selecionarMDFe();
  try {
    gerenciaEncerramentoMDFe(selecao);
  } catch (const rtl::EAbort&) {
    remarcarSelecaoMDFe(selecao);
  } catch (const rtl::Exception& e) {
    remarcarSelecaoMDFe(selecao);
    exibirLog("", clRed);
    exibirLog(e.what(), clRed);
  }
}

void TF_eDoc::gerenciaEncerramentoMDFe(data::TQuery* selecao) {
  consultarStatusMDFe();
  for (double id : IdsSelecao(*selecao, "ID_MDFE")) encerrarMDFe(id);
  remarcarSelecaoMDFe(selecao);
}

void TF_eDoc::encerrarMDFe(double id) {
  const TDadosEvento d = DadosEvento(id);
  if (d.situacao != "A") {
    MessageDlg("Atenção! Somente é permitido encerrar uma MDFe na situação \"Autorizada\"!",
               mtWarning, {mbOK});
    return;
  }
  try {
    exibirLog("Configurando Encerramento...", clBlack);
    iniciarTransacaoEventoMDFe();
    exibirLog("Carregando dados Encerramento...", clBlack);
    exibirLog("Recebendo Retorno...", clBlack);
    const std::string resposta = Manager.Post(
        urlManager("/ManagerAPIWeb/mdfe/encerra"),
        {{"ChaveNota", d.chave},
         {"DHEvento", d.dataHora},
         {"NumProtocolo", d.protocolo},
         {"SequenciaEvento", "1"},
         {"DataEncerramento", d.dataEncerramento},
         {"CodUfEncerramento", d.uf},
         {"CodMunicipioEncerramento", d.municipio}},
        TCodificacaoCorpo::V);
    validaException(resposta);
    exibirLog(resposta, clRed);
    exibirLog("Processando retorno...", clBlack);
    concluirTransacaoEventoMDFe(true);
    const TRetornoManager r = consultarMDFe(d.chave, id);
    if (r.situacao == "E") setarSituacaoMDFeEncerrado(r);
    exibirRetornoMDFe(r);
  } catch (const rtl::EAbort&) {
    concluirTransacaoEventoMDFe(false);
    throw;
  } catch (const rtl::Exception& e) {
    MessageDlg(
        "Ocorreu um erro durante o Encerramento da MDFe.\rVerifique a mensagem destacada em "
        "vermelho no campo \"Progresso\" !",
        mtError, {mbOK});
    concluirTransacaoEventoMDFe(false);
    throw rtl::Exception(e.what());
  }
}

// ------------------------------------------------------------------ driver inclusion

void TF_eDoc::btnInserirCondutorClick(TObject*) {
  selecionarMDFe();
  inserirCondutorMDFe();
}

rtl::Variant TF_eDoc::pesquisarCondutor() {
  if (!F_PesquisaGlobal5) F_PesquisaGlobal5 = vcl::Create<TF_PesquisaGlobal5>(this);
  data::TParams parametros;
  parametros.CreateParam(data::ftInteger, "FUNCAO", data::ptInput)
      ->SetValue(ValorConsulta("SELECT CODIGO_FUNCAO_MOTORISTA FROM ZELTA.CONFIG_ZELTA", {}));
  return F_PesquisaGlobal5->Open(
      "SELECT F.CODIGO_FUNCIONARIO \"Código\", E.CPF_CNPJ \"CPF\", F.NOME \"Nome\"\n"
      "  FROM ZELTA_RH.FUNCIONARIO F\n"
      "  JOIN ZELTA_VEN.ENTIDADE E ON E.ID_ENTIDADE = F.ID_ENTIDADE\n"
      " WHERE F.CODIGO_FUNCAO = :FUNCAO\n"
      " ORDER BY F.CODIGO_FUNCIONARIO",
      parametros, 1, 2, 3, pgWordSearch, "");
}

void TF_eDoc::inserirCondutorMDFe() {
  const rtl::Variant codigo = pesquisarCondutor();
  if (codigo.IsNull()) return;
  data::TQuery condutor(&Database1());
  condutor.SetSQLText(
      "SELECT E.ID_ENTIDADE, E.CPF_CNPJ, E.NOME\n"
      "  FROM ZELTA_RH.FUNCIONARIO F\n"
      "  JOIN ZELTA_VEN.ENTIDADE E ON E.ID_ENTIDADE = F.ID_ENTIDADE\n"
      " WHERE F.CODIGO_FUNCIONARIO = :CODIGO");
  condutor.ParamByName("CODIGO")->SetValue(codigo);
  condutor.Open();
  exibirLog("Configurando a Inserção do Condutor...", clBlack);
  if (condutor.IsEmpty()) {
    exibirLog("Condutor " + codigo.AsString() + "não localizado...", clRed);
    return;
  }
  Q_MDFeSelecionado->Close();
  Q_MDFeSelecionado->Open();
  for (double id : IdsSelecao(*Q_MDFeSelecionado, "ID_MDFE")) {
    const TDadosEvento d = DadosEvento(id);
    if (d.situacao != "A") {
      MessageDlg(
          "Atenção! Somente é permitido inserir um novo condutor para uma MDFe na situação "
          "\"Autorizada\"!",
          mtWarning, {mbOK});
      RichProgresso->Clear();
      return;
    }
    try {
      exibirLog("Configurando a Inserção do Condutor...", clBlack);
      iniciarTransacaoEventoMDFe();
      exibirLog("Carregando dados Condutor...", clBlack);
      exibirLog("Recebendo Retorno...", clBlack);
      // Each value encoded on its own, names and order kept: a name with "&" stays whole.
      const std::string resposta = Manager.Post(
          urlManager("/ManagerAPIWeb/mdfe/inccond"),
          {{"ChaveNota", d.chave},
           {"DHEvento", d.dataHora},
           {"NumProtocolo", d.protocolo},
           {"SequenciaEvento", "1"},
           {"Documento", "ICO"},
           {"NomeCondutor", Campo(condutor, "NOME")},
           {"CPFCondutor", Campo(condutor, "CPF_CNPJ")}},
          TCodificacaoCorpo::V);
      validaException(resposta);
      gravarCondutorMDFe(condutor, id);
      concluirTransacaoEventoMDFe(true);
    } catch (const rtl::EAbort&) {
      concluirTransacaoEventoMDFe(false);
      throw;
    } catch (const rtl::Exception& e) {
      concluirTransacaoEventoMDFe(false);
      throw rtl::Exception(e.what());
    }
  }
}

void TF_eDoc::gravarCondutorMDFe(data::TQuery& condutor, double id) {
  if (condutor.IsEmpty()) return;
  data::TQuery q(&Database1());
  q.SetSQLText(
      "INSERT INTO ZELTA_FIS.MDFE_MOTORISTA (ID_MDFE_MOTORISTA, ID_MDFE, ID_ENTIDADE, NOME, CPF)"
      " VALUES (ZELTA_FIS.SQ_MDFE_MOTORISTA.NEXTVAL, :ID_MDFE, :ID_ENTIDADE, :NOME, :CPF)");
  q.ParamByName("ID_MDFE")->SetAsFloat(id);
  q.ParamByName("ID_ENTIDADE")->SetValue(condutor.FieldByName("ID_ENTIDADE")->Value());
  q.ParamByName("NOME")->SetValue(condutor.FieldByName("NOME")->Value());
  q.ParamByName("CPF")->SetValue(condutor.FieldByName("CPF_CNPJ")->Value());
  q.ExecSQL();
}

// ------------------------------------------------------------------ e-mail

void TF_eDoc::reenviarEmailMDFeFacade() {
  data::TQuery* selecao = selecionarMDFe();
  verificaSelecaoReenviarEmailMDFe(selecao);
  if (MessageDlg("Deseja reenviar o email da MDFe?", mtConfirmation, {mbYes, mbNo}) != mrYes)
    return;
  RichProgresso->Clear();
  habilitarBotoes(false, false);
  struct Reabilita {
    TF_eDoc& f;
    ~Reabilita() { f.habilitarBotoes(true, false); }
  } reabilita{*this};
  gerenciaReenvioEmailsMDFe(selecao);
}

void TF_eDoc::verificaSelecaoReenviarEmailMDFe(data::TQuery* selecao) {
  if (selecao->IsEmpty()) {
    MessageDlg("Atenção! Selecione uma MDFe para prosseguir! ", mtWarning, {mbOK});
    rtl::Abort();
  }
  const std::string fora = ForaDe(*selecao, "A");
  if (!fora.empty()) {
    MessageDlg("Para a(s) mdfe(s) " + fora +
                   " selecionada(s) não é permitido envio de email! Somente é permitido enviar "
                   "e-mail de MDFes Autorizadas! ",
               mtWarning, {mbOK});
    rtl::Abort();
  }
}

void TF_eDoc::gerenciaReenvioEmailsMDFe(data::TQuery* selecao) {
  struct TLinha {
    std::string chave;
    double id;
    std::string numero;
  };
  std::vector<TLinha> linhas;
  for (selecao->First(); !selecao->Eof(); selecao->Next())
    linhas.push_back({rtl::Trim(Campo(*selecao, "CHAVE_ACESSO")),
                      selecao->FieldByName("ID_MDFE")->AsFloat(), Campo(*selecao, "NUMERO_MDFE")});
  for (const TLinha& l : linhas) enviarEmailMDFe(l.chave, l.id, l.numero);
}

const char* TF_eDoc::sqlEmailsMDFe() {
  return "SELECT DISTINCT EE.EMAIL\n"
         "  FROM ZELTA_VEN.ENTIDADE_EMAIL EE\n"
         " WHERE EE.TIPO_MAIL = 'FA' AND EE.ID_ENTIDADE IN (\n"
         "       SELECT C.ID_DESTINATARIO FROM ZELTA_FIS.MDFE_DOCUMENTO D\n"
         "         JOIN ZELTA_FIS.CTE C ON C.ID_CTE = D.ID_CTE WHERE D.ID_MDFE = :ID_MDFE\n"
         "       UNION\n"
         "       SELECT N.ID_ENTIDADE_DESTINATARIO FROM ZELTA_FIS.MDFE_DOCUMENTO D\n"
         "         JOIN ZELTA_NFE.NOTA_FISCAL N ON N.ID_NOTA_FISCAL = D.ID_NOTA_FISCAL\n"
         "        WHERE D.ID_MDFE = :ID_MDFE\n"
         "       UNION\n"
         "       SELECT D.DESTINATARIO_ID_ENTIDADE FROM ZELTA_FIS.MDFE_DOCUMENTO D\n"
         "        WHERE D.ID_MDFE = :ID_MDFE AND D.ID_CTE IS NULL AND D.ID_NOTA_FISCAL IS NULL\n"
         "       UNION\n"
         "       SELECT M.EMITENTE_ID_ENTIDADE FROM ZELTA_FIS.MDFE M WHERE M.ID_MDFE = :ID_MDFE)\n";
}

void TF_eDoc::enviarEmailMDFe(const std::string& chave, double id, const std::string& numero) {
  try {
    exibirLog("Configurando envio de email...", clBlack);
    exibirLog("Carregando parâmetros...", clBlack);
    data::TQuery q(&Database1());
    q.SetSQLText(std::string(sqlEmailsMDFe()) + " ORDER BY EE.EMAIL");
    q.ParamByName("ID_MDFE")->SetAsFloat(id);
    q.Open();
    for (; !q.Eof(); q.Next()) {
      const std::string email = Campo(q, "EMAIL");
      exibirLog("Enviando email...", clBlack);
      const std::string resposta = Manager.Post(
          urlManager("/ManagerAPIWeb/mdfe/email"),
          {{"EmailDestinatario", email},
           {"ChaveNota", chave},
           {"Assunto", "Envio de Manifesto Eletrônico de Documentos Fiscais"},
           {"Texto", "Segue em anexo o XML e o PDF do Manifesto Eletrônico de Documentos Fiscais"},
           {"AnexaPDF", "1"}},
          TCodificacaoCorpo::W);
      exibirLog("Recuperando retorno...", clBlack);
      validaException(resposta);
      exibirLog(resposta + "! MDFe: " + numero + " ! Destinatário :" + email, clGreen);
    }
  } catch (const rtl::EAbort&) {
    throw;
  } catch (const rtl::Exception& e) {
    habilitarBotoes(true, false);
    exibirLog(e.what(), clRed);
  }
}

// ------------------------------------------------------------------ loads and trips

void TF_eDoc::verificaViagemRomaneio(double romaneio, double viagem) {
  data::TQuery q(&Database1());
  q.SetSQLText(
      "SELECT M.ID_MDFE FROM ZELTA_FIS.MDFE M\n"
      " WHERE M.SEQUENCIAL_ROMANEIO = (SELECT NVL(R.SEQUENCIAL_ROMANEIO_MESTRE,\n"
      "                                           R.SEQUENCIAL_ROMANEIO)\n"
      "                                  FROM ZELTA_VEN.ROMANEIO R\n"
      "                                 WHERE R.SEQUENCIAL_ROMANEIO = :sequencial_romaneio)\n"
      "UNION\n"
      "SELECT M.ID_MDFE FROM ZELTA_FIS.MDFE M WHERE M.ID_CTE_VIAGEM = :id_cte_viagem");
  q.ParamByName("sequencial_romaneio")->SetAsFloat(romaneio);
  q.ParamByName("id_cte_viagem")->SetAsFloat(viagem);
  q.Open();
  if (!q.IsEmpty()) habilitaEdocViagem(romaneio, viagem);
}

void TF_eDoc::habilitaEdocViagem(double romaneio, double viagem) {
  Q_MDFe->Close();
  Q_MDFe->SetSQLText(Q_MDFeRomaneioViagem->SQL().Text());
  Q_MDFe->ParamByName("SEQUENCIAL_ROMANEIO")->SetAsFloat(romaneio);
  Q_MDFe->ParamByName("ID_CTE_VIAGEM")->SetAsFloat(viagem);
  Q_MDFe->Open();
  if (!Q_MDFe->IsEmpty()) TabSheetMDFe->SetTabVisible(true);
}

void TF_eDoc::Q_ViagemAfterScroll(data::TDataSet& viagens) {
  if (TabSheetRomaneio->TabVisible()) return;
  data::TField* f = viagens.FindField("ID_CTE_VIAGEM");
  const double viagem = f && !f->IsNull() ? f->AsFloat() : 0;
  if (viagem == v_sequencial_viagem_selecionada) return;
  v_sequencial_viagem_selecionada = viagem;
  verificaViagemRomaneio(0, viagem);
}

bool TF_eDoc::verificaVinculoMDFe(double idCte, double idNota) {
  return documentoVinculadoMDFe(idCte, idNota);
}

bool TF_eDoc::cteEmMDFeAtivo(double idCte) {
  if (!verificaVinculoMDFe(idCte, 0)) return false;
  MessageDlg(
      "Atenção! O CTe não poderá ser cancelado pois está ligado a um MDFe que está com a "
      "situação \"" +
          Campo(*Q_MDFeDocumentos, "DESCRICAO_SITUACAO") + "\"!",
      mtWarning, {mbOK});
  return true;
}

// ------------------------------------------------------------------ trip monitoring

void TF_eDoc::enviarMonitoramentoViagem() {
  data::TQuery q(&Database1());
  q.SetSQLText(
      "SELECT NVL(P.UTILIZA_MONITORAMENTO_VIAGEM, 0) UTILIZA_MONITORAMENTO_VIAGEM,\n"
      "       CASE WHEN NVL(R.TRANSBORDO_CARGA, 0) = 1 AND R.SEQUENCIAL_ROMANEIO_MESTRE IS NOT NULL\n"
      "            THEN R.SEQUENCIAL_ROMANEIO_MESTRE ELSE R.SEQUENCIAL_ROMANEIO END "
      "SEQUENCIAL_ROMANEIO,\n"
      "       NVL(R.TRANSBORDO_CARGA, 0) POSSUI_ROMANEIO_TRANSBORDO,\n"
      "       (SELECT COUNT(*) FROM ZELTA_MAT.NOTA_SAIDA N\n"
      "         WHERE N.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO\n"
      "           AND (N.SITUACAO = 'G' OR N.SITUACAO IS NULL)) POSSUI_NOTA_PENDENTES,\n"
      "       (SELECT COUNT(*) FROM ZELTA_MAT.NOTA_SAIDA N\n"
      "         WHERE N.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO AND N.SITUACAO = 'I')\n"
      "         POSSUI_NOTA_APROVADAS,\n"
      "       NVL(R.STATUS_MONITORAMENTO, 'P') STATUS_MONITORAMENTO\n"
      "  FROM ZELTA_VEN.ROMANEIO R\n"
      "  JOIN ZELTA_VEN.PARAMETROS P ON P.CODIGO_EMPRESA = R.CODIGO_EMPRESA\n"
      " WHERE R.SEQUENCIAL_ROMANEIO IN (SELECT NUMERO FROM ZELTA.CLAUSULA_IN WHERE CHAVE = 14)\n"
      "   AND P.UTILIZA_MONITORAMENTO_VIAGEM = 1 AND P.LAYOUT_INTEGRACAO IN ('T', 'A')\n"
      " ORDER BY R.SEQUENCIAL_ROMANEIO");
  q.Open();
  if (q.IsEmpty()) return;
  exibirLog("Iniciando Integração", clBlack);
  const int empresa = static_cast<int>(empresaDocumentos());
  for (; !q.Eof(); q.Next()) {
    const std::string status = Campo(q, "STATUS_MONITORAMENTO");
    if (q.FieldByName("UTILIZA_MONITORAMENTO_VIAGEM")->AsInteger() != 1 ||
        q.FieldByName("POSSUI_NOTA_PENDENTES")->AsInteger() != 0 ||
        (status != "P" && status != "0"))
      continue;
    const std::string romaneio = Campo(q, "SEQUENCIAL_ROMANEIO");
    try {
      exibirLog(" ", clBlack);
      if (!MonitoramentoViagemEdoc()) {
        exibirLog("Romaneio não enviado ao monitoramento de viagem: função ainda não disponível.",
                  clBlack);
        continue;
      }
      const TResultadoMonitoramentoEdoc r = MonitoramentoViagemEdoc()(
          *this, empresa, q.FieldByName("SEQUENCIAL_ROMANEIO")->AsFloat());
      if (r.viagemFaturada) {
        exibirLog("Envio da Integração Concluída!", clGreen);
        exibirLog(r.retorno, clGreen);
      } else {
        exibirLog("Erro: " + r.retorno, clRed);
      }
    } catch (const rtl::EAbort&) {
      throw;
    } catch (const rtl::Exception& e) {
      exibirLog("Falha ao enviar o integração da Viagem Monitoramento do Romaneio: " + romaneio +
                    ". Erro: " + e.what(),
                clRed);
    }
  }
}
