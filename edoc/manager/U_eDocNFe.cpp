// TF_eDoc: sending NF-e to the document-manager server in one lot, reading its answers and
// recording each invoice's situation, resolving invoices left in processing and discarding
// invoices at the server.
#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "edoc/manager/BlocosEdoc.h"
#include "edoc/manager/U_eDoc.h"
#include "edoc/manager/VerificacoesEdoc.h"
#include "frame/DataModuleLibrary.h"
#include "frame/routines/Rotinas.h"
#include "frame/routines/U_ZELTA.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Dialogs.h"

using namespace vcl;

namespace {

bool Contem(const std::string& texto, const std::string& parte) {
  return texto.find(parte) != std::string::npos;
}

std::string Campo(data::TDataSet& q, const char* nome) {
  data::TField* f = q.FindField(nome);
  return f && !f->IsNull() ? f->AsString() : std::string();
}

// The fields of an answer line: the texts between delimiters, the last one running to the
// end of the line; `resto` is what follows the last field read.
std::vector<std::string> CamposLinha(const std::string& linha, const std::string& delimitador,
                                     size_t quantidade, std::string& resto) {
  std::vector<std::string> campos;
  size_t inicio = 0;
  resto.clear();
  while (campos.size() < quantidade) {
    const size_t fim = delimitador.empty() ? std::string::npos : linha.find(delimitador, inicio);
    if (fim == std::string::npos) {
      campos.push_back(inicio < linha.size() ? linha.substr(inicio) : std::string());
      inicio = std::string::npos;
      break;
    }
    campos.push_back(linha.substr(inicio, fim - inicio));
    inicio = fim + delimitador.size();
  }
  if (inicio != std::string::npos && inicio < linha.size()) resto = linha.substr(inicio);
  campos.resize(quantidade);
  return campos;
}

// An invoice put in processing for the lot being sent.
struct TNotaLote {
  double id = 0;
  std::string numero;
  std::string chave;
  bool respondida = false;
};

// The lot stopped after its invoices went to processing: the message, and the line of each
// invoice left without an answer, logged after it.
class ELoteSemRetorno : public rtl::Exception {
 public:
  ELoteSemRetorno(const std::string& mensagem, std::vector<std::string> notas)
      : rtl::Exception(mensagem), Notas(std::move(notas)) {}
  std::vector<std::string> Notas;
};

// The log line of each invoice of the lot still in processing that no answer settled: the
// clerk resolves it and, when the server does not have it, sends it again.
std::vector<std::string> NotasSemRetorno(const std::vector<TNotaLote>& notas) {
  std::vector<std::string> linhas;
  for (const TNotaLote& n : notas) {
    if (n.respondida) continue;
    // One the lot itself set back to typing needs no word; when its state cannot be read
    // (the database failed too), the clerk is told all the same.
    try {
      data::TQuery q(&Database1());
      q.SetSQLText("SELECT SITUACAO FROM ZELTA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = :NOTA");
      q.ParamByName("NOTA")->SetAsFloat(n.id);
      q.Open();
      if (Campo(q, "SITUACAO") != "P") continue;
    } catch (const rtl::EAbort&) {
      throw;
    } catch (const rtl::Exception&) {
    }
    linhas.push_back("NFe: " + rtl::Trim(n.numero) +
                     " : O Manager eDoc não devolveu um retorno legível para esta NFe; ela "
                     "continua em Processamento. Use \"Resolve\" para consultá-la e enviá-la "
                     "novamente.");
  }
  return linhas;
}

// The lot as the server takes it: every line ended by CR LF.
std::string TextoLote(const rtl::TStringList& lote) {
  std::string t;
  for (const std::string& l : lote) t += l + "\r\n";
  return t;
}

}  // namespace

// ------------------------------------------------------------------ buttons

namespace {

// Send and resolve: the billing-day control, no operation without the server's control, and
// the buttons disabled while the operation runs.
void OperacaoControlada(TF_eDoc& f, const char* evento, const std::function<void()>& operacao) {
  f.controleDataFaturamento();
  if (f.FSemControle) {
    MessageDlg(
        std::string("Atenção! \"Não poder ser efetuado o ") + evento + "\"! Processo sem Controle.",
        mtWarning, {mbOK});
    return;
  }
  f.habilitarBotoes(false, false);
  struct Reabilita {
    TF_eDoc& f;
    ~Reabilita() { f.habilitarBotoes(true, false); }
  } reabilita{f};
  operacao();
}

}  // namespace

void TF_eDoc::btnEnviaClick(TObject*) {
  const std::int64_t loteAnterior = ultimoLote;
  OperacaoControlada(*this, "Envio do Documento Fiscal", [this] { enviarFacade(); });
  // The carriers of the loads just billed are told and the clients that take it get their
  // expedition file; a notice that fails is only logged.
  if (ultimoLote != loteAnterior && PageControl1->ActivePage() == TabSheetRomaneio) {
    try {
      Q_NFeSelecionada->Close();
      Q_NFeSelecionada->Open();
      EnviarEmailTransportadora(Q_NFeSelecionada);
      enviarLayoutExpedicaoEmail(Q_NFeSelecionada);
    } catch (const rtl::EAbort&) {
    } catch (const rtl::Exception& e) {
      exibirLog(e.what(), clRed);
    }
  }
}

void TF_eDoc::btnResolveClick(TObject*) {
  OperacaoControlada(*this, "Evento de Resolver", [this] { resolverFacade(); });
}

void TF_eDoc::controleDataFaturamento() {
  if (vParametroDataFaturamento != 1 || abaCTeAtiva() || abaMDFeAtiva() || abaNFSeAtiva()) return;
  data::TQuery* selecao = selecionarNFe();
  for (selecao->First(); !selecao->Eof(); selecao->Next()) {
    if (selecao->FieldByName("FORMA_EMISSAO")->AsInteger() != 1) continue;
    data::TQuery q(&Database1());
    q.SetSQLText(
        "SELECT C.SITUACAO, TO_CHAR(NF.DATA_SAIDA_ENTRADA, 'DD/MM/YYYY') SAIDA,"
        "       TRUNC(NF.DATA_SAIDA_ENTRADA) - TO_DATE(:DATA, 'DD/MM/YYYY') DIFERENCA"
        "  FROM ZELTA_NFE.NOTA_FISCAL NF"
        "  LEFT JOIN ZELTA_FIS.CONTROLE_DATA_FATURAMENTO C"
        "         ON C.CODIGO_EMPRESA = :EMPRESA AND C.DATA_FATURAMENTO = TO_DATE(:DATA, "
        "'DD/MM/YYYY')"
        " WHERE NF.ID_NOTA_FISCAL = :NOTA");
    q.ParamByName("DATA")->SetAsString(vDataFaturamento);
    q.ParamByName("EMPRESA")->SetAsInteger(vCodigoEmpresa);
    q.ParamByName("NOTA")->SetValue(selecao->FieldByName("ID_NOTA_FISCAL")->Value());
    q.Open();
    const std::string situacao = Campo(q, "SITUACAO");
    const std::string saida = Campo(q, "SAIDA");
    std::string erro;
    if (situacao.empty() || situacao == "P")
      erro = "Operação não permitida! A Data de Faturamento escolhida não foi aberta! ";
    else if (situacao == "F")
      erro = "Operação não permitida! A Data de Faturamento escolhida está Fechada! ";
    else if (q.FieldByName("DIFERENCA")->AsFloat() < 0)
      erro =
          "Operação não permitida! A nota selecionada não pertence a mesma data de faturamento "
          "escolhida na tela principal! (Data Saída Nota: " +
          saida + " Data de Faturamento: " + vDataFaturamento + ")";
    else if (q.FieldByName("DIFERENCA")->AsFloat() > 0)
      erro = "A Data Movimento " + saida + " maior que a Data do Faturamento " + vDataFaturamento;
    if (!erro.empty()) {
      MessageDlg(erro, mtError, {mbOK});
      rtl::Abort();
    }
  }
}

// ------------------------------------------------------------------ checks

bool TF_eDoc::verificaSelecaoEnvio(const std::string& operacao) {
  bool segue = true;
  int selecionadas = 0, foraDaSituacao = 0;
  const std::string esperada = operacao == "E" ? "D" : "P";
  for (Q_NFeSelecionada->First(); !Q_NFeSelecionada->Eof(); Q_NFeSelecionada->Next()) {
    ++selecionadas;
    if (Campo(*Q_NFeSelecionada, "SITUACAO") != esperada) ++foraDaSituacao;
  }
  Q_NFeSelecionada->First();
  if (selecionadas == 0) {
    MessageDlg("Atenção! Selecione uma nota para prosseguir! ", mtWarning, {mbOK});
    segue = false;
  }
  if (operacao == "E" && selecionadas >= 51) {
    MessageDlg("Atenção! Envio não permitido, selecione no máximo 50 NFe´s", mtWarning, {mbOK});
    return false;
  }
  if (foraDaSituacao > 0) {
    if (operacao == "E")
      MessageDlg(
          "Atenção! Somente é permitido enviar NFe em Digitação!\rUtilize o botão resolver caso "
          "tenha NFe em Processamento.",
          mtWarning, {mbOK});
    else
      MessageDlg(
          "Atenção! Somente é permitido resolver NFe em Processamento!\rUtilize o botão enviar "
          "caso tenha NFe em Digitação.",
          mtWarning, {mbOK});
    return false;
  }
  if (operacao == "E" && formaEmissaoSelecionada().codigo != 1 &&
      justificativaContingencia().empty()) {
    MessageDlg("Atenção! Informe o motivo da Contingência para prosseguir! ", mtWarning, {mbOK});
    return false;
  }
  return segue;
}

void TF_eDoc::validarCategoriaNotaEntrada(double idNota) {
  exibirLog("Validando Categoria da Nota de Entrada", clBlack);
  data::TQuery q(&Database1());
  q.SetSQLText(
      "SELECT C.SEQUENCIAL_CATEGORIA_ENTRADA, C.DESCRICAO"
      "  FROM ZELTA_NFE.NOTA_FISCAL NF"
      "  JOIN ZELTA_MAT.NOTA_ENTRADA NE ON NE.SEQUENCIAL_NOTA_ENTRADA = NF.SEQUENCIAL_NOTA"
      "  JOIN ZELTA_MAT.CATEGORIA_NOTA_ENTRADA C"
      "    ON C.SEQUENCIAL_CATEGORIA_ENTRADA = NE.SEQUENCIAL_CATEGORIA_ENTRADA"
      " WHERE NF.ID_NOTA_FISCAL = :NOTA AND NF.ORIGEM = 'ES'"
      "   AND NVL(C.ATUALIZA_ESTOQUE_ENTRADA, 'S') = 'N'"
      "   AND C.TIPO_MOVIMENTACAO_CANCELAMENTO IS NULL");
  q.ParamByName("NOTA")->SetAsFloat(idNota);
  q.Open();
  if (!q.IsEmpty())
    throw rtl::Exception(
        "Atenção! Operação não permitida! É necessário parametrizar o Tipo de Movimentação de "
        "Estorno(Saída) na Categoria da Nota!\rCategoria de Entrada: " +
        Campo(q, "SEQUENCIAL_CATEGORIA_ENTRADA") + "-" + Campo(q, "DESCRICAO"));
  exibirLog("Categoria da Nota de Entrada Validada!!", clBlack);
}

// ------------------------------------------------------------------ state writes

void TF_eDoc::setarSituacaoNFeProcessamento(double idNota) {
  BlocoComCommit(
      "UPDATE ZELTA_NFE.NOTA_FISCAL SET SITUACAO = 'P', USUARIO_TRANSMISSAO = :USUARIO"
      " WHERE ID_NOTA_FISCAL = :NOTA",
      {{"USUARIO", rtl::Trim(UsuarioAtual())}, {"NOTA", idNota}},
      "Problemas ao setar a NFe em processamento");
}

void TF_eDoc::setarSituacaoNFeAutorizada(const TRetornoManager& r) {
  if (r.situacao != "A") return;
  // Its outbound invoice becomes issued with it: the billing list's authorised loads, the MDF-e
  // list and the trip follow-ups read the invoice's 'I', which the module writes nowhere else.
  BlocoComCommit(
      "UPDATE ZELTA_NFE.NOTA_FISCAL SET SITUACAO = 'A',"
      " DATA_AUTORIZACAO = TO_DATE(:DATA, 'DD/MM/YYYY HH24:MI:SS'), NUMERO_PROTOCOLO = :PROTOCOLO"
      " WHERE ID_NOTA_FISCAL = :NOTA;\n"
      "  UPDATE ZELTA_MAT.NOTA_SAIDA SET SITUACAO = 'I'"
      " WHERE ID_NOTA_FISCAL = :NOTA AND NVL(SITUACAO, 'G') NOT IN ('C', 'R')",
      {{"DATA", rtl::Trim(r.dataAutorizacao).empty() ? rtl::Variant()
                                                     : rtl::Variant(rtl::Trim(r.dataAutorizacao))},
       {"PROTOCOLO", rtl::Trim(r.protocolo)},
       {"NOTA", r.id_documento}},
      "Problemas ao setar a NFe para Autorizada");
}

void TF_eDoc::setarSituacaoNFeDigitacao(double idNota) {
  BlocoComCommit("UPDATE ZELTA_NFE.NOTA_FISCAL SET SITUACAO = 'D' WHERE ID_NOTA_FISCAL = :NOTA",
                 {{"NOTA", idNota}}, "Problemas ao setar a NFe em digitação");
}

void TF_eDoc::setarSituacaoNFeDenegada(double idNota) {
  BlocoComCommit("ZELTA_NFE.PKG_NOTA_FISCAL.DENEGAR_NFE_FACADE(:NOTA)", {{"NOTA", idNota}},
                 "Problemas ao setar a situação da NFe para Denegada!");
}

void TF_eDoc::validarRegraTransportadora(double idNota) {
  try {
    data::TQuery q(&Database1());
    q.SetSQLText("BEGIN\n  ZELTA_NFE.PKG_NOTA_FISCAL.VALIDAREGRATRANSPORTADORA(:NOTA);\nEND;");
    q.ParamByName("NOTA")->SetAsFloat(idNota);
    q.ExecSQL();
  } catch (const rtl::EAbort&) {
    throw;
  } catch (const rtl::Exception& e) {
    throw rtl::Exception(std::string("Problemas na Validação\r") + e.what());
  }
}

void TF_eDoc::gravarXMLNFe(const TRetornoManager& r) {
  std::string xml = r.xmlDestinatario;
  if (xml.empty()) {
    std::string resposta;
    try {
      resposta =
          Manager.Get(urlManager("/ManagerAPIWeb/nfe/xml?ChaveNota=" + CodificaURL(r.chaveAcesso)));
    } catch (const rtl::Exception& e) {
      throw rtl::Exception(std::string(" Falha ao obter o XML da NFe!\r") + e.what());
    }
    // A refused or unreadable fetch is no XML: the invoice keeps what it had and a later
    // fetch completes it. Only the document goes in, without the server's header.
    const std::optional<std::string> documento = validaExceptionSemRetornarExcecao(resposta)
                                                     ? std::nullopt
                                                     : DocumentoProcessado(resposta, "nfeProc");
    if (!documento) {
      exibirLog("NFe: " + rtl::Trim(r.numero_documento) + " : Falha ao obter o XML da NFe! " +
                    (validaExceptionSemRetornarExcecao(resposta)
                         ? rtl::Trim(resposta)
                         : std::string("O Manager eDoc devolveu um XML ilegível.")),
                clRed);
      return;
    }
    xml = *documento;
  }
  try {
    data::TQuery q(&Database1());
    q.SetSQLText(
        "UPDATE ZELTA_NFE.NOTA_FISCAL SET ARQUIVO_NFE = :XML WHERE ID_NOTA_FISCAL = :NOTA");
    q.ParamByName("XML")->SetAsMemo(xml);
    q.ParamByName("NOTA")->SetAsFloat(r.id_documento);
    q.ExecSQL();
  } catch (const rtl::Exception& e) {
    throw rtl::Exception(std::string("Problemas ao setar o XML na NFe!\r") + e.what());
  }
}

// ------------------------------------------------------------------ the text layout

void TF_eDoc::gerarTX2NFe(TNFe& nfe) {
  if (!geradorTX2_) {
    geradorTX2_ = std::make_unique<TGeradorTX2NFe>(Database1());
    geradorTX2_->Log = [this](const std::string& t, TColor c) { exibirLog(t, c); };
    geradorTX2_->SetarDigitacao = [this](double id) { setarSituacaoNFeDigitacao(id); };
    geradorTX2_->ValidarCategoriaNotaEntrada = [this](double id) {
      validarCategoriaNotaEntrada(id);
    };
    geradorTX2_->AmbienteServidor = [this]() {
      return ValidarStatusNFeParametros(Manager.Get(urlManager("/ManagerAPIWeb/nfce/status")))
          .Ambiente;
    };
  }
  geradorTX2_->Ambiente = lblAmbiente->Caption();
  geradorTX2_->Impressora = impressoraSelecionada();
  geradorTX2_->gerarTX2NFe(nfe);
  gravarTX2(nfe);
}

// ------------------------------------------------------------------ answers

TRetornoManager TF_eDoc::lerRetornoDocumento(const std::string& linha, double idDocumento) {
  try {
    TRetornoManager r;
    r.id_documento = idDocumento;
    r.retorno_completo = linha;
    std::string resto;
    const std::vector<std::string> c = CamposLinha(linha, Manager.Delimitador(), 12, resto);
    r.protocolo = c[0];
    r.chaveAcesso = c[1];
    if (!r.chaveAcesso.empty()) {
      r.digitoChaveAcesso = r.chaveAcesso.substr(r.chaveAcesso.size() - 1);
      r.formaEmissao = rtl::Copy(r.chaveAcesso, 35, 1);
      r.modeloDocumento = rtl::Copy(r.chaveAcesso, 21, 2);
    }
    r.codigoRetorno = c[2];
    r.descricaoRetorno = c[3];
    r.situacao = c[4];
    r.eMailEnviado = c[5];
    r.destinatariosEmail = c[6];
    r.dataCancelamento = c[7];
    r.dataAutorizacao = c[8];
    r.numero_documento = c[9];
    r.serie_documento = c[10];
    r.protocoloCancelamento = c[11];
    if (!rtl::Trim(resto).empty()) {
      if (abaMDFeAtiva()) {
        std::string fim;
        const std::vector<std::string> e = CamposLinha(resto, Manager.Delimitador(), 2, fim);
        r.dataEncerramento = e[0];
        r.protocoloEncerramento = e[1];
      } else {
        r.xmlDestinatario = extrairXMLProcessado(resto);
      }
    }
    r.EPEC = r.modeloDocumento == "55" && (Contem(linha, " EPEC ") || r.formaEmissao == "4");

    const std::string palavra = rtl::UpperCase(r.situacao);
    const std::string motivo = rtl::UpperCase(r.descricaoRetorno);
    const bool autorizadoOuEpec = Contem(motivo, "AUTORIZADO") || r.EPEC;
    if (palavra == "ENCERRADA")
      r.situacao = "E";
    else if (palavra == "AUTORIZADA")
      r.situacao = "A";
    else if (palavra == "CANCELADA")
      r.situacao = "C";
    else if (palavra == "DENEGADA")
      r.situacao = "G";
    else if ((palavra == "REJEITADA" || palavra == "INUTILIZADA") && !autorizadoOuEpec)
      r.situacao = "D";
    else if ((palavra == "REJEITADA" || palavra == "RECEBIDA") && autorizadoOuEpec)
      r.situacao = "P";
    if (Contem(motivo, "INDEVIDO") || Contem(motivo, "EXISTE CT-E JA AUTORIZADO") ||
        Contem(motivo, "LOTE EM PROCESSAMENTO") || Contem(motivo, "DUPLICIDADE") ||
        (abaMDFeAtiva() && Contem(motivo, "POSTERIOR A DATA/HORA")))
      r.situacao = "P";
    if (!r.situacao.empty()) {
      if (abaNFSeAtiva()) {
        r.descricaoSituacao = r.situacao;
      } else {
        data::TQuery q(&Database1());
        q.SetSQLText("SELECT SUBSTR(ZELTA_NFE.DESCRICAO_SITUACAO(:S), 1, 100) D FROM DUAL");
        q.ParamByName("S")->SetAsString(r.situacao);
        q.Open();
        r.descricaoSituacao = Campo(q, "D");
      }
    }
    return r;
  } catch (const rtl::EAbort&) {
    throw;
  } catch (const rtl::Exception& e) {
    throw rtl::Exception(
        std::string(
            "Atenção! O Manager eDoc encontrou problemas com este documento! Verifique! \r") +
        e.what());
  }
}

TRetornoManager TF_eDoc::interpretarRetornoNFe(double idDocumento, const std::string& chave,
                                               bool resolve, const std::string& modo,
                                               const std::string& linha) {
  try {
    const std::string l = rtl::UpperCase(linha);
    bool aceita = false;
    if (modo == "FS-DA")
      aceita = Contem(l, "REGISTRADA") && Contem(l, "999");
    else if (modo == "CONTINGENCIA")
      aceita = Contem(l, "REGISTRADA");
    else if (modo == "DPEC")
      aceita = Contem(l, "DPEC") && Contem(l, "124") && Contem(l, "RECEBIDO");
    else if (modo == "EPEC")
      aceita =
          Contem(l, "EPEC") && Contem(l, "124") && (Contem(l, "RECEBIDO") || Contem(l, "ENVIAD"));
    TRetornoManager r =
        resolve ? consultarNFe(chave, idDocumento) : lerRetornoDocumento(linha, idDocumento);
    r.id_documento = idDocumento;
    if (r.EPEC && rtl::Trim(r.codigoRetorno) == "468")
      r.descricaoRetorno +=
          "\rPor Favor Aguarde o Compartilhamento do Evento EPEC pela Sefaz Nacional e Realize a "
          "Trasmissão da NFe Novamente.";
    if (aceita) {
      r.codigoRetorno = modo == "FS-DA" || modo == "CONTINGENCIA" ? "999" : "124";
      r.situacao = "P";
      r.descricaoSituacao = "Processamento";
      r.descricaoRetorno = modo == "CONTINGENCIA" ? "MDFe emitido em Contingência"
                                                  : "NFe emitida em Contingência " + modo;
      r.descricaoFormaEmissao = modo;
    }
    return r;
  } catch (const rtl::EAbort&) {
    throw;
  } catch (const rtl::Exception& e) {
    throw rtl::Exception(
        std::string("Atenção! O Manager eDoc encontrou problemas com esta NFe! Verifique! \r") +
        e.what());
  }
}

void TF_eDoc::atualizarSituacaoNFe(const TRetornoManager& r, bool permiteReenvio) {
  const double id = r.id_documento;
  if (r.situacao == "A") {
    setarSituacaoNFeAutorizada(r);
    gravarXMLNFe(r);
  } else if (r.situacao == "G") {
    setarSituacaoNFeDenegada(id);
  } else if (r.situacao == "C") {
    // The cancellation as the server recorded it.
    BlocoComCommit(
        "UPDATE ZELTA_NFE.NOTA_FISCAL SET SITUACAO = 'C', NUMERO_PROTOCOLO_CANCELAMENTO = :PROT"
        " WHERE ID_NOTA_FISCAL = :NOTA",
        {{"PROT", rtl::Trim(r.protocoloCancelamento)}, {"NOTA", id}},
        "Problemas ao setar a NFe para Cancelada");
  } else if (r.situacao == "P") {
    setarSituacaoNFeProcessamento(id);
    validarRegraTransportadora(id);
    if (permiteReenvio && r.EPEC) {
      descartarNFe(r.chaveAcesso);
      enviarNFeIgnorandoModo(id, r.chaveAcesso);
    }
  } else if (r.situacao == "D") {
    descartarNFe(r.chaveAcesso);
    setarSituacaoNFeDigitacao(id);
    setarFormaEmissao(id, 1);
  }
}

void TF_eDoc::exibirRetornoDocumento(const TRetornoManager& r, const std::string& documento) {
  const std::string inicio = documento + ": " + rtl::Trim(r.numero_documento) + " : ";
  const std::string comCodigo =
      inicio + "Código " + rtl::Trim(r.codigoRetorno) + "  " + r.descricaoRetorno;
  const std::string& forma = r.descricaoFormaEmissao;
  const bool contingencia =
      forma == "FS-DA" || forma == "DPEC" || forma == "SCAN" || forma == "EPEC";
  if ((r.situacao == "P" && contingencia) || r.situacao == "C" || r.situacao == "A")
    exibirLog(inicio + r.descricaoRetorno, clGreen);
  else if (r.situacao == "P" || r.situacao == "D" || r.situacao == "G")
    exibirLog(comCodigo, clRed);
  else
    exibirLog(comCodigo, clBlack);
}

// ------------------------------------------------------------------ the server's operations

TRetornoManager TF_eDoc::consultarNFe(const std::string& chave, double idDocumento) {
  const std::string resposta = Manager.Get(urlManager(
      "/ManagerAPIWeb/nfe/consulta?limite=1&Campos=nprotenvio,chave,cstat,motivo,situacao,"
      "envemail,email,dtCancelamento,dtAutorizacao,numero,serie,nprotcanc&Filtro=chave=" +
      CodificaURL(chave)));
  const std::vector<std::string> linhas = LinhasResposta(resposta);
  // Nothing means the server does not know the key; any other answer must be its line.
  if (!linhas.empty()) {
    const TLinhaRetorno lida = ExaminaLinhaRetorno(linhas.front(), Manager.Delimitador());
    if (!lida.legivel || lida.chave != chave)
      throw rtl::Exception("Retorno ilegível do Manager eDoc na consulta da NFe " + chave + ".");
  }
  return lerRetornoDocumento(linhas.empty() ? std::string() : linhas.front(), idDocumento);
}

void TF_eDoc::descartarNFe(const std::string& chave) {
  try {
    validaException(Manager.Post(urlManager("/ManagerAPIWeb/nfe/descarta"), {{"chaveNota", chave}},
                                 TCodificacaoCorpo::V));
  } catch (const rtl::EAbort&) {
    throw;
  } catch (const rtl::Exception& e) {
    throw rtl::Exception(std::string("Problemas ao descartar NFe do Manager e-Doc!") + e.what());
  }
}

// ------------------------------------------------------------------ send

TRetornoManager TF_eDoc::enviarLoteNFe(data::TQuery* selecao) {
  if (retornaNumeracaoAutomatica("NFE") == "1")
    throw rtl::Exception(
        "Atenção! Operação não permitida!\r    O ducumento NF-e está com numeração\r      "
        "automática ativa no ManagerEdoc.");
  if (entradaEDevolucaoMisturadas(selecao)) return {};
  const TFormaEmissao forma = formaEmissaoSelecionada();
  exibirLog("Montando lote de envio NFe...", clBlack);
  rtl::TStringList lote;
  const std::int64_t numeroLote = gerarNumeroLote(lote);
  ultimoLote = numeroLote;
  lote.Add("Formato=tx2");
  // From the first invoice put in processing on, whatever stops the lot or leaves an invoice
  // without an answer that can be read ends with a red line naming each invoice still waiting.
  std::vector<TNotaLote> notas;
  TRetornoManager ultimo;
  try {
    for (selecao->First(); !selecao->Eof(); selecao->Next()) {
      TNFe nfe;
      nfe.id_nota = static_cast<std::int32_t>(selecao->FieldByName("ID_NOTA_FISCAL")->AsInteger());
      if (selecao->FieldByName("FORMA_EMISSAO")->AsInteger() == 1) setarContingenciaNFe(nfe);
      setarSituacaoNFeProcessamento(nfe.id_nota);
      notas.push_back(
          {static_cast<double>(nfe.id_nota), Campo(*selecao, "NUMERO_DOCUMENTO"), "", false});
      validarRegraTransportadora(nfe.id_nota);
      atualizarNumeroDocumento(*selecao);
      notas.back().numero = Campo(*selecao, "NUMERO_DOCUMENTO");
      gerarTX2NFe(nfe);
      notas.back().chave = nfe.chave_acesso;
      for (const std::string& l : nfe.NFe) lote.Add(l);
      exibirLog("NFe " + Campo(*selecao, "NUMERO_DOCUMENTO") + " adicionado ao lote.", clBlack);
    }
    exibirLog("Enviando Lote...aguardando retorno da SEFAZ", clBlack);
    validaException(Manager.Post(urlManager("/ManagerAPIWeb/nfe/envia"),
                                 {{"arquivo", TextoLote(lote)}}, TCodificacaoCorpo::V));
    exibirLog("Processando retorno...", clBlack);
    const std::string resposta = Manager.Get(urlManager(
        "/ManagerAPIWeb/nfe/consulta?Campos=nprotenvio,chave,cstat,xmotivo,situacao,envemail,"
        "email,dtCancelamento,dtAutorizacao,nnf,serie,nprotcanc,xmldestinatario&Visao=TspdNFe&"
        "Filtro=lote=" +
        std::to_string(numeroLote)));
    for (const std::string& linha : LinhasResposta(resposta)) {
      // A line cut short, without a situation, or of a key not in the lot settles nothing.
      const TLinhaRetorno lida = ExaminaLinhaRetorno(linha, Manager.Delimitador());
      if (!lida.legivel || lida.situacao.empty()) continue;
      auto nota = std::find_if(notas.begin(), notas.end(), [&](const TNotaLote& n) {
        return !n.respondida && n.chave == lida.chave;
      });
      if (nota == notas.end() || !selecao->Locate("CHAVE_ACESSO", rtl::Variant(lida.chave)))
        continue;
      const double id = selecao->FieldByName("ID_NOTA_FISCAL")->AsFloat();
      ultimo = interpretarRetornoNFe(id, lida.chave, false, forma.descricao, linha);
      atualizarSituacaoNFe(ultimo, true);
      nota->respondida = true;
      exibirRetornoDocumento(ultimo, "NFe");
    }
  } catch (const rtl::EAbort&) {
    throw;
  } catch (const rtl::Exception& e) {
    throw ELoteSemRetorno(e.what(), NotasSemRetorno(notas));
  }
  for (const std::string& l : NotasSemRetorno(notas)) exibirLog(l, clRed);
  return ultimo;
}

TRetornoManager TF_eDoc::enviarNFeIgnorandoModo(double idNota, const std::string& chave) {
  exibirLog("Envio NFe...", clBlack);
  setarSituacaoNFeProcessamento(idNota);
  rtl::TStringList lote;
  const std::int64_t numeroLote = gerarNumeroLote(lote);
  ultimoLote = numeroLote;
  lote.Add("Formato=tx2");
  TNFe nfe;
  nfe.id_nota = static_cast<std::int32_t>(idNota);
  gerarTX2NFe(nfe);
  for (const std::string& l : nfe.NFe) lote.Add(l);
  lote.Add("ignorarmodo=true");
  exibirLog("Enviando NFe...aguardando retorno da SEFAZ", clBlack);
  validaException(Manager.Post(urlManager("/ManagerAPIWeb/nfe/envia"),
                               {{"arquivo", TextoLote(lote)}}, TCodificacaoCorpo::V));
  const std::string resposta = Manager.Get(urlManager(
      "/ManagerAPIWeb/nfe/consulta?Campos=nprotenvio,chave,cstat,xmotivo,situacao,envemail,email,"
      "dtCancelamento,dtAutorizacao,nnf,serie,nprotcanc,xmldestinatario&Visao=TspdNFe&Filtro="
      "lote=" +
      std::to_string(numeroLote)));
  const std::vector<std::string> linhas = LinhasResposta(resposta);
  const std::string linha = linhas.empty() ? std::string() : linhas.front();
  // The lot holds this invoice alone: an answer that is not its line leaves it in processing.
  const TLinhaRetorno lida = ExaminaLinhaRetorno(linha, Manager.Delimitador());
  if (!lida.legivel || lida.chave != chave || lida.situacao.empty())
    throw rtl::Exception("Retorno ilegível do Manager eDoc no reenvio da NFe " + chave + ".");
  TRetornoManager r =
      interpretarRetornoNFe(idNota, chave, false, formaEmissaoSelecionada().descricao, linha);
  atualizarSituacaoNFe(r, false);
  exibirRetornoDocumento(r, "NFe");
  return r;
}

void TF_eDoc::enviarNFeFacade(data::TQuery* selecao) {
  if (!verificaSelecaoEnvio("E")) return;
  RichProgresso->Clear();
  const std::vector<double> processadas = IdsSelecao(*selecao, "ID_NOTA_FISCAL");
  const bool romaneio = PageControl1->ActivePage() == TabSheetRomaneio;
  try {
    // A refused pre-authorisation stops the send before anything changes.
    if (romaneio) {
      validarSupplierPayPreAutorizacao();
      consultarPagamentosCartao();
    }
    enviarLoteNFe(selecao);
    if (romaneio) {
      enviarSupplierPayFaturamento();
      solicitarSupplierPayBoletos();
      capturarTransacoesCartao();
    }
    aposEnvioNFe(selecao, processadas);
  } catch (const rtl::EAbort&) {
    reselecionarDocumentos(processadas);
  } catch (const rtl::Exception& e) {
    reselecionarDocumentos(processadas);
    exibirLog("", clRed);
    exibirLog(e.what(), clRed);
    if (const auto* lote = dynamic_cast<const ELoteSemRetorno*>(&e))
      for (const std::string& l : lote->Notas) exibirLog(l, clRed);
  }
}

bool TF_eDoc::entradaEDevolucaoMisturadas(data::TQuery* selecao) {
  if (PageControl1->ActivePage() != TabSheetOrdemCompra) return false;
  bool entrada = false, devolucao = false;
  for (selecao->First(); !selecao->Eof(); selecao->Next()) {
    const std::int64_t tipo = selecao->FieldByName("TIPO_DOCUMENTO")->AsInteger();
    entrada = entrada || tipo == 0;
    devolucao = devolucao || tipo == 1;
  }
  selecao->First();
  if (!entrada || !devolucao) return false;
  MessageDlg(
      "Por favor, selecione e envie primeiro a Nota de Entrada e depois a Nota de Devolução!",
      mtError, {mbOK});
  return true;
}

void TF_eDoc::aposEnvioNFe(data::TQuery* selecao, const std::vector<double>& processadas) {
  exibirLog("", clBlack);
  // The invoices' states are committed: what follows only adds to them.
  gerarBoletosDocumentos(selecao);
  if (selecao->Active() && !selecao->IsEmpty())
    previewValePallet(selecao->FieldByName("ID_NOTA_FISCAL")->AsFloat());
  reselecionarDocumentos(processadas);
  if (PageControl1->ActivePage() == TabSheetRomaneio) {
    const std::string layout = rtl::Trim(Campo(*Q_ParametrosVendas, "LAYOUT_INTEGRACAO"));
    // The trip goes to the monitoring service the company's layout names.
    if (utilizaSistemaMonitoramento && layout == "R") enviarXMLMonitoramentoViagem();
    if (utilizaIntegracaoSafeTrace) enviarXMLSafeTrace();
    if (utilizaSistemaMonitoramento && layout == "T") enviarMonitoramentoViagem();
  }
}

// ------------------------------------------------------------------ resolve

void TF_eDoc::resolverNFeFacade(data::TQuery* selecao) {
  RichProgresso->Clear();
  const TFormaEmissao forma = formaEmissaoSelecionada();
  if (forma.codigo != 1 && forma.codigo != 3) {
    MessageDlg("Atenção! Somente é possível utilizar o Resolve no modo Normal!", mtWarning, {mbOK});
    return;
  }
  if (!verificaSelecaoEnvio("R")) return;
  std::vector<std::pair<double, std::string>> notas;
  for (selecao->First(); !selecao->Eof(); selecao->Next())
    notas.emplace_back(selecao->FieldByName("ID_NOTA_FISCAL")->AsFloat(),
                       rtl::Trim(Campo(*selecao, "CHAVE_ACESSO")));
  std::vector<double> processadas;
  for (const auto& n : notas) processadas.push_back(n.first);
  try {
    for (const auto& [id, chave] : notas) {
      if (!chave.empty()) {
        resolverNFe(chave, id);
      } else {
        exibirLog("Resolvendo NFe...", clBlack);
        setarSituacaoNFeDigitacao(id);
        exibirLog("NFe Resolvida!!", clBlack);
      }
      exibirLog("", clBlack);
    }
    reselecionarDocumentos(processadas);
    enviarSupplierPayFaturamento();
    solicitarSupplierPayBoletos();
    capturarTransacoesCartao();
    for (double id : processadas) cancelarSupplierPay(id);
  } catch (const rtl::EAbort&) {
    reselecionarDocumentos(processadas);
  } catch (const rtl::Exception& e) {
    reselecionarDocumentos(processadas);
    exibirLog(e.what(), clRed);
  }
}

void TF_eDoc::resolverNFe(const std::string& chave, double idDocumento) {
  try {
    exibirLog("Consultando NFe ...", clBlack);
    TRetornoManager r = consultarNFe(chave, idDocumento);
    const std::string s = rtl::UpperCase(rtl::Trim(r.situacao));
    if (s.empty() || s == "P" || s == "REGISTRADA" || s == "ENVIADA" || s == "RECEBIDA") {
      exibirLog("Setando parâmetros ...", clBlack);
      exibirLog("Resolvendo NFe...", clBlack);
      try {
        validaException(Manager.Post(urlManager("/ManagerAPIWeb/nfe/resolve"),
                                     {{"chaveNota", chave}}, TCodificacaoCorpo::V));
      } catch (const rtl::EAbort&) {
        throw;
      } catch (const rtl::Exception& e) {
        const std::string mensagem = e.what();
        if (!Contem(mensagem, "EspdManNFeHandleNotFoundException") &&
            !Contem(rtl::UpperCase(mensagem), "CERTIFICADO VENCIDO")) {
          descartarNFe(chave);
          setarFormaEmissao(idDocumento, 1);
        }
        setarSituacaoNFeDigitacao(idDocumento);
        throw;
      }
      r = interpretarRetornoNFe(idDocumento, chave, true, formaEmissaoSelecionada().descricao, "");
    }
    exibirLog("Processando retorno...", clBlack);
    atualizarSituacaoNFe(r, true);
    exibirRetornoDocumento(r, "NFe");
  } catch (const rtl::EAbort&) {
    throw;
  } catch (const rtl::Exception& e) {
    exibirLog(e.what(), clRed);
  }
}

void TF_eDoc::reselecionarDocumentos(const std::vector<double>& processadas) {
  try {
    data::TQuery* lista = queryDocumentosAtiva();
    if (!lista) return;
    lista->Close();
    lista->Open();
    lista->DisableControls();
    for (double id : processadas) {
      if (!lista->Locate("ID_NOTA_FISCAL", rtl::Variant(id))) continue;
      lista->Edit();
      lista->FieldByName("SEL")->SetAsInteger(1);
      lista->Post();
    }
    lista->First();
    lista->EnableControls();
    if (lista == Q_NFe) {
      MostraDadosNFe();
      GroupCancelamento->SetVisible(Campo(*Q_NFe, "SITUACAO") == "C");
    }
  } catch (const rtl::EAbort&) {
    throw;
  } catch (const rtl::Exception& e) {
    exibirLog(e.what(), clBlack);
  }
}
