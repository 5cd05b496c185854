// TF_eDoc: the MDF-e tab. Its list and ticks, the service status and emission mode of
// manifests, the sending in lots and the answers, resolve and discard, the writes that move a
// manifest through its situations, the XML export and the observations.
#include <algorithm>
#include <string>
#include <vector>

#include "edoc/manager/BlocosEdoc.h"
#include "edoc/manager/TX2MDFe.h"
#include "edoc/manager/U_eDoc.h"
#include "edoc/manager/VerificacoesEdoc.h"
#include "edoc/outputs/SaidasEdoc.h"
#include "frame/DataModuleLibrary.h"
#include "frame/routines/Rotinas.h"
#include "frame/routines/U_ZELTA.h"
#include "frame/routines/U_ZELTA_Arquivos.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Dialogs.h"

using namespace vcl;

namespace {

std::string Campo(data::TDataSet& q, const char* nome) {
  data::TField* f = q.FindField(nome);
  return f && !f->IsNull() ? f->AsString() : std::string();
}

bool Contem(const std::string& texto, const std::string& parte) {
  return texto.find(parte) != std::string::npos;
}

// The columns every manifest list shows; `M` is the manifest.
const char* const kColunasMDFe =
    "       'MDF' ESPECIE, M.ID_MDFE, M.CODIGO_EMPRESA, M.SITUACAO SITUACAO_MDFE, M.SERIE,\n"
    "       M.NUMERO_MDFE, M.DATA_EMISSAO, NVL(M.FORMA_EMISSAO, 1) FORMA_EMISSAO, M.CHAVE_ACESSO,\n"
    "       M.MODELO_CODIGO_DOCUMENTO, M.EMITENTE_CNPJ, M.EMITENTE_ID_ENTIDADE,\n"
    "       (SELECT E.RAZAO_SOCIAL FROM ZELTA_FIS.EMPRESA E\n"
    "         WHERE E.CODIGO_EMPRESA = M.CODIGO_EMPRESA) EMITENTE_RAZAO_SOCIAL,\n"
    "       M.VEICULO1_PLACA, M.TOTAL_VALOR_MERCADORIA_TRANSP, M.SEQUENCIAL_ROMANEIO,\n"
    "       M.USUARIO_CRIACAO, M.DATA_CANCELAMENTO, M.USUARIO_CANCELAMENTO, M.NUMERO_PROTOCOLO,\n"
    "       M.DATA_AUTORIZACAO, M.ID_CTE_VIAGEM,\n"
    "       SUBSTR(ZELTA_FIS.PKG_MDFE.DESCRICAO_SITUACAO(M.SITUACAO), 1, 100) DESCRICAO_SITUACAO,\n"
    "       CASE WHEN NVL(M.FORMA_EMISSAO, 1) = 2 THEN 'Contingência' ELSE 'Normal' END MODO,\n"
    "       CASE NVL(M.TIPO_EMITENTE, 0) WHEN 1 THEN 'Prestador de serviço de transporte'\n"
    "            WHEN 2 THEN 'Transportador de Carga Própria'\n"
    "            WHEN 3 THEN 'Prestador de serviço (CT-e globalizado)' END "
    "DESCRICAO_TIPO_EMITENTE,\n"
    "       NVL(M.TOTAL_QUANTIDADE_CTE, 0) + NVL(M.TOTAL_QUANTIDADE_CT, 0) +\n"
    "       NVL(M.TOTAL_QUANTIDADE_NFE, 0) + NVL(M.TOTAL_QUANTIDADE_NF, 0) TOTAL_QUANTIDADE_DOC,\n"
    "       CAST(NULL AS VARCHAR2(1)) LINHA_DIGITAVEL\n";

void FormataListaMDFe(data::TDataSet& q) {
  if (data::TField* f = q.FindField("TOTAL_VALOR_MERCADORIA_TRANSP"))
    f->OnGetText = [](data::TField& c, std::string& texto, bool) {
      if (!c.IsNull()) texto = rtl::FormatFloat("#,0.00", c.AsFloat());
    };
  if (data::TField* f = q.FindField("TOTAL_QUANTIDADE_DOC"))
    f->OnGetText = [](data::TField& c, std::string& texto, bool) {
      if (!c.IsNull()) texto = rtl::FormatFloat("#,0", c.AsFloat());
    };
  for (const char* nome : {"DATA_EMISSAO", "DATA_CANCELAMENTO"})
    if (data::TField* f = q.FindField(nome))
      f->OnGetText = [](data::TField& c, std::string& texto, bool) {
        if (!c.IsNull()) texto = rtl::FormatDateTime("dd/mm/yyyy", c.AsDateTime());
      };
}

// The text before the first marker (all of it when there is none).
std::string Ate(const std::string& t, const std::string& marca) {
  const size_t p = t.find(marca);
  return p == std::string::npos ? t : t.substr(0, p);
}

// The text after the first marker (nothing when there is none).
std::string Depois(const std::string& t, const std::string& marca) {
  const size_t p = t.find(marca);
  return p == std::string::npos ? std::string() : t.substr(p + marca.size());
}

std::string SemSeparadores(std::string t) {
  for (char& c : t)
    if (c == '|' || c == ';') c = ' ';
  return rtl::Trim(t);
}

// The numbers of the selection's manifests whose situation is not one of those allowed.
std::string NumerosFora(data::TQuery& selecao, const std::string& permitidas) {
  std::string numeros;
  for (selecao.First(); !selecao.Eof(); selecao.Next()) {
    const std::string s = Campo(selecao, "SITUACAO_MDFE");
    if (s.empty() || permitidas.find(s[0]) == std::string::npos)
      numeros += (numeros.empty() ? "" : ",") + Campo(selecao, "NUMERO_MDFE");
  }
  selecao.First();
  return numeros;
}

}  // namespace

// ------------------------------------------------------------------ list and tab

void TF_eDoc::MontaMDFe() {
  Q_MDFe->SetSQLText(std::string("SELECT 1 SEL,\n") + kColunasMDFe +
                     "  FROM ZELTA_FIS.MDFE M\n"
                     " WHERE M.ID_MDFE IN (SELECT NUMERO FROM ZELTA.CLAUSULA_IN WHERE CHAVE = 16)\n"
                     "   AND M.SITUACAO_FECHAMENTO = 'F'\n"
                     " ORDER BY M.NUMERO_MDFE");
  Q_MDFe->AfterOpen = FormataListaMDFe;
  Q_MDFeSelecionado = Own<data::TQuery>(this, "Q_MDFeSelecionado", "TQuery", &Database1());
  Q_MDFeSelecionado->SetSQLText(
      std::string("SELECT 1 SEL,\n") + kColunasMDFe +
      ",       TO_CHAR(M.DATA_AUTORIZACAO, 'YYYY-MM-DD') || 'T' ||\n"
      "       TO_CHAR(M.DATA_AUTORIZACAO, 'HH24:MI:SS') DATA_HORA_EVENTO\n"
      "  FROM ZELTA_FIS.MDFE M\n"
      " WHERE M.ID_MDFE IN (SELECT NUMERO FROM ZELTA.CLAUSULA_IN WHERE CHAVE = 1)\n"
      " ORDER BY M.NUMERO_MDFE");
  Q_ObservacoesMDFe = Own<data::TQuery>(this, "Q_ObservacoesMDFe", "TQuery", &Database1());
  Q_ObservacoesMDFe->SetSQLText(
      "SELECT 'mdf' TIPO, M.ID_MDFE CHAVE, M.INFORMACAO_COMPLEMENTAR OBSERVACOES\n"
      "  FROM ZELTA_FIS.MDFE M WHERE M.ID_MDFE = :ID");
  Q_MDFeRomaneioViagem = Own<data::TQuery>(this, "Q_MDFeRomaneioViagem", "TQuery", &Database1());
  Q_MDFeRomaneioViagem->SetSQLText(
      std::string("SELECT 0 SEL,\n") + kColunasMDFe +
      "  FROM ZELTA_FIS.MDFE M\n"
      " WHERE M.SITUACAO_FECHAMENTO = 'F'\n"
      "   AND (M.SEQUENCIAL_ROMANEIO = (SELECT NVL(R.SEQUENCIAL_ROMANEIO_MESTRE,\n"
      "                                            R.SEQUENCIAL_ROMANEIO)\n"
      "                                   FROM ZELTA_VEN.ROMANEIO R\n"
      "                                  WHERE R.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO)\n"
      "        OR M.ID_CTE_VIAGEM = :ID_CTE_VIAGEM)\n"
      " ORDER BY M.NUMERO_MDFE");

  TcxGridDBTableView* v = cxGridDBTMDFe;
  auto coluna = [v](const char* campo, const char* titulo, int largura) {
    TcxGridDBColumn* c = v->CreateColumn();
    c->FieldName = campo;
    c->Caption = titulo;
    c->Width = largura;
    c->Editing = false;
    return c;
  };
  TcxGridDBColumn* marca = coluna("SEL", " ", 26);
  marca->CheckBox = true;
  marca->Editing = true;
  marca->Alignment = taCenter;
  coluna("MODELO_CODIGO_DOCUMENTO", "Mod", 32);
  coluna("ESPECIE", "Esp", 36);
  coluna("SERIE", "Série", 36);
  coluna("NUMERO_MDFE", "Documento", 70)->Alignment = taRightJustify;
  coluna("ID_MDFE", "ID", 40)->SetVisible(false);
  coluna("DESCRICAO_SITUACAO", "Situação", 110);
  coluna("MODO", "Modo", 80);
  coluna("DESCRICAO_TIPO_EMITENTE", "Tipo MDFe", 200);
  coluna("EMITENTE_ID_ENTIDADE", "Entidade", 40)->SetVisible(false);
  coluna("EMITENTE_RAZAO_SOCIAL", "Emitente", 200);
  coluna("VEICULO1_PLACA", "Placa", 65);
  coluna("DATA_EMISSAO", "Emissão", 75);
  coluna("TOTAL_VALOR_MERCADORIA_TRANSP", "Valor Carga", 85)->Alignment = taRightJustify;
  coluna("USUARIO_CRIACAO", "Usuário Criação", 95);
  coluna("TOTAL_QUANTIDADE_DOC", "Qtd Doc.", 55)->Alignment = taRightJustify;
  coluna("USUARIO_CANCELAMENTO", "Usuário Cancelamento", 120);
  coluna("DATA_CANCELAMENTO", "Data Cancelamento", 105);
  coluna("CHAVE_ACESSO", "Chave Acesso", 290);

  pnlMDFe = new TPanel(this);
  pnlMDFe->SetName("pnlMDFe");
  pnlMDFe->SetParent(TabSheetMDFe);
  pnlMDFe->SetBevelOuter(bvNone);
  pnlMDFe->SetHeight(30);
  pnlMDFe->SetAlign(alBottom);
  btnObservacaoMDFe = new TSpeedButton(this);
  btnObservacaoMDFe->SetName("btnObservacaoMDFe");
  btnObservacaoMDFe->SetParent(pnlMDFe);
  btnObservacaoMDFe->SetCaption("Observações");
  btnObservacaoMDFe->SetBounds(4, 3, 100, 24);
  btnObservacaoMDFe->OnClick = [this](TObject* s) { btnObservacaoMDFeClick(s); };
  btnInserirCondutor->SetParent(pnlMDFe);
  btnInserirCondutor->SetCaption("Inserir Condutor");
  btnInserirCondutor->SetBounds(110, 3, 110, 24);
  btnInserirCondutor->OnClick = [this](TObject* s) { btnInserirCondutorClick(s); };
  btnEncerra->OnClick = [this](TObject* s) { btnEncerraClick(s); };
  Disponibiliza(btnEncerra);
  Disponibiliza(btnInserirCondutor);
  Q_Viagem->AfterScroll = [this](data::TDataSet& d) { Q_ViagemAfterScroll(d); };
  // The load's manifests beside its invoices, looked up once per change of load.
  auto anterior = Q_Romaneio->AfterScroll;
  Q_Romaneio->AfterScroll = [this, anterior](data::TDataSet& q) {
    if (anterior) anterior(q);
    if (q.IsEmpty() || vSequencialRomaneio == romaneioMDFeConsultado_) return;
    romaneioMDFeConsultado_ = vSequencialRomaneio;
    verificaViagemRomaneio(vSequencialRomaneio, 0);
  };
}

void TF_eDoc::configurarAbaMDFe() {
  Panel4->SetVisible(true);
  for (TSpeedButton* b : {btnEncerra, btnPreview, btnExporta}) b->SetVisible(true);
  for (TSpeedButton* b : {btnInserirCondutor, btnComprovante, btnInutiliza, btnDocumentos,
                          btnTermoCompromisso, BtnCertificados, btnExportaRomaneioExcel})
    b->SetVisible(false);
  LblDanfeDacte->SetCaption("DAMDFE");
  LblDanfeDacte->SetLeft(350);
  btnPreview->SetLeft(351);
  btnImprime->SetLeft(429);
}

void TF_eDoc::gerenciarMDFe() {
  for (TTabSheet* t : {TabSheetCTe, TabSheetNFSe, TabSheetOrdemCompra, TabSheetRomaneio,
                       TabSheetNFe, TabSheetViagem})
    t->SetTabVisible(false);
  TabSheetMDFe->SetTabVisible(true);
  PageControl1->SetActivePage(TabSheetMDFe);
  configurarAbaMDFe();
  Q_MDFe->Close();
  Q_MDFe->Open();
  if (Q_MDFe->IsEmpty()) {
    MessageDlg("Nenhum documento eletrônico (Próprio) a ser gerenciado", mtWarning, {mbOK});
    return;
  }
  setarParametrosEDoc(Campo(*Q_MDFe, "EMITENTE_CNPJ"));
  VerificaVencimentoCertificado("mdfe");
  carregarMotivosContingencia(
      Q_Parametros->Active() ? Campo(*Q_Parametros, "EDOC_MOTIVOS_CONTINGENCIA") : "");
  prepararModosMDFe();
  ShowModal();
}

void TF_eDoc::abaMDFeMostrada() {
  Q_MDFe->Close();
  Q_MDFe->Open();
  configurarAbaMDFe();
  try {
    consultarStatusMDFe();
  } catch (const rtl::EAbort&) {
    throw;
  } catch (const rtl::Exception& e) {
    exibirLog(e.what(), clRed);
  }
}

// ------------------------------------------------------------------ ticks and selection

data::TQuery* TF_eDoc::selecionarMDFe() {
  LimpaClausulaIn(1);
  if (Q_MDFe->Active() && !Q_MDFe->IsEmpty()) {
    // The grid's rows in the order the clerk sees them.
    for (int rec : cxGridDBTMDFe->VisibleRecords()) {
      data::TRowPeek peek(*Q_MDFe, rec);
      if (Campo(*Q_MDFe, "SEL") == "1")
        InsereClausulaIn(
            1, rtl::Variant(static_cast<long long>(Q_MDFe->FieldByName("ID_MDFE")->AsInteger())));
    }
  }
  Q_MDFeSelecionado->Close();
  Q_MDFeSelecionado->Open();
  return Q_MDFeSelecionado;
}

void TF_eDoc::marcarSelecaoOutrasAbas(int marca) {
  if (marca < 0)
    inverterSelecaoMDFe();
  else
    marcarSelecaoMDFe(marca);
}

namespace {

// Every row of the grid, also those scrolled out of view, by its number.
void MarcaMDFe(TcxGridDBTableView* grade, data::TQuery* q, int marca) {
  std::vector<rtl::Variant> numeros;
  for (int rec : grade->VisibleRecords()) {
    data::TRowPeek peek(*q, rec);
    numeros.push_back(q->FieldByName("NUMERO_MDFE")->Value());
  }
  q->DisableControls();
  for (const rtl::Variant& n : numeros) {
    if (!q->Locate("NUMERO_MDFE", n)) continue;
    const int atual = q->FieldByName("SEL")->AsInteger();
    q->Edit();
    q->FieldByName("SEL")->SetAsInteger(marca >= 0 ? marca : (atual == 1 ? 0 : 1));
    q->Post();
  }
  q->First();
  q->EnableControls();
}

}  // namespace

void TF_eDoc::marcarSelecaoMDFe(int valor) {
  Q_MDFe->Close();
  Q_MDFe->Open();
  Q_MDFe->First();
  MarcaMDFe(cxGridDBTMDFe, Q_MDFe, valor);
}

void TF_eDoc::inverterSelecaoMDFe() {
  if (!Q_MDFe->Active()) return;
  MarcaMDFe(cxGridDBTMDFe, Q_MDFe, -1);
}

// ------------------------------------------------------------------ status and modes

void TF_eDoc::carregarModosMDFe() {
  comboModo->Items()->Clear();
  comboModo->Items()->Add("Normal");
  comboModo->Items()->Add("Contingência");
  comboModo->SetItemIndex(0);
}

TFormaEmissao TF_eDoc::retornaFormaEmissaoMDFe() const {
  TFormaEmissao f;
  if (comboModo->ItemIndex() == 1) {
    f.codigo = 2;
    f.descricao = "CONTINGENCIA";
  } else {
    f.codigo = 1;
    f.descricao = "NORMAL";
  }
  return f;
}

void TF_eDoc::atualizarStatusServicoMDFe() {
  consultarStatusMDFe();
}

void TF_eDoc::consultarStatusMDFe() {
  if (!btnAtualizaStatus->Enabled()) return;
  btnAtualizaStatus->SetEnabled(false);
  exibirLog("Consultando Status do Serviço...", clBlack);
  try {
    const std::string resposta = Manager.Get(urlManager("/ManagerAPIWeb/mdfe/status"));
    if (verificarCertificadoVencido(resposta)) return;
    validaException(resposta);
    validarStatusMDFe(resposta);
  } catch (const rtl::Exception&) {
    // The clerk may ask again at once; the timer gives the button back after a success.
    btnAtualizaStatus->SetEnabled(true);
    throw;
  }
  RichProgresso->Clear();
  TimerAtualizaStatus->SetEnabled(true);
}

void TF_eDoc::validarStatusMDFe(const std::string& resposta) {
  std::string t = Depois(resposta, "AMBIENTE=");
  lblAmbiente->SetCaption(SemSeparadores(Ate(t, "MODOATUAL")));
  t = Depois(t, "MODOATUAL=");
  const bool normal = Contem(rtl::UpperCase(t.substr(0, 10)), "NORMAL");
  const std::string modo = rtl::Trim(t.substr(0, normal ? 6 : 12));
  // The server writes the mode word in either case: "NORMAL" is the normal mode too.
  comboModo->SetItemIndex(rtl::UpperCase(modo) == "NORMAL" ? 0 : 1);
  GroupBoxMotivoContingencia->SetVisible(comboModo->ItemIndex() == 1);
  t = Depois(t, "NORMAL=");
  t = t.size() > 4 ? t.substr(4) : std::string();
  lblSefaz->SetCaption(SemSeparadores(Ate(t, "[Estatística]")));
}

void TF_eDoc::alterarModoMDFe() {
  alterarModoMDFe(retornaFormaEmissaoMDFe().descricao);
}

void TF_eDoc::alterarModoMDFe(const std::string& descricao) {
  try {
    RichProgresso->Clear();
    exibirLog("Solicitando alteração de modo ...", clBlack);
    const std::string resposta =
        Manager.Get(urlManager("/ManagerAPIWeb/mdfe/modo?Modo=" + CodificaURL(descricao)));
    exibirLog("recuperando retorno ...", clBlack);
    validaException(resposta);
    validarModo(resposta);
    if (rtl::UpperCase(descricao) != "NORMAL") {
      GroupBoxMotivoContingencia->SetVisible(true);
      MessageDlg(
          "Modo de Emissão alterado com sucesso para Contingência \rInforme o Motivo da "
          "Contingência.",
          mtInformation, {mbOK});
    } else {
      GroupBoxMotivoContingencia->SetVisible(false);
      MessageDlg("Modo de Emissão alterado com sucesso para Normal", mtInformation, {mbOK});
    }
  } catch (const rtl::EAbort&) {
    throw;
  } catch (const rtl::Exception& e) {
    MessageDlg(std::string("Problemas ao alterar Modo! Verifique a mensagem em vermelho no campo "
                           "Progresso!\r") +
                   e.what(),
               mtError, {mbOK});
    try {
      btnAtualizaStatus->SetEnabled(true);
      consultarStatusMDFe();
    } catch (const rtl::EAbort&) {
      throw;
    } catch (const rtl::Exception& s) {
      exibirLog(s.what(), clRed);
    }
  }
}

// ------------------------------------------------------------------ situation writes

void TF_eDoc::setarFormaEmissaoMDFe(TMDFe& mdfe) {
  const TFormaEmissao forma = retornaFormaEmissaoMDFe();
  mdfe.descricaoFormaEmissao = forma.descricao;
  GravaFormaEmissao("ZELTA_FIS.MDFE", "ID_MDFE", mdfe.id_mdfe, static_cast<int>(forma.codigo),
                    forma.codigo == 2, justificativaContingencia(), "MDFe");
}

void TF_eDoc::setarSituacaoMDFeProcessamento(double id) {
  BlocoComCommit(
      "UPDATE ZELTA_FIS.MDFE SET SITUACAO = 'P', USUARIO_TRANSMISSAO = :USUARIO"
      " WHERE ID_MDFE = :ID",
      {{"USUARIO", rtl::Trim(UsuarioAtual())}, {"ID", id}},
      "Problemas ao setar a MDFe em processamento");
}

bool TF_eDoc::reservarMDFeEnvio(double id) {
  try {
    ExigeSessaoSemPendencias();
    data::TQuery q(&Database1());
    q.SetSQLText(
        "UPDATE ZELTA_FIS.MDFE SET SITUACAO = 'P', USUARIO_TRANSMISSAO = :USUARIO"
        " WHERE ID_MDFE = :ID AND SITUACAO = 'D'");
    q.ParamByName("USUARIO")->SetAsString(rtl::Trim(UsuarioAtual()));
    q.ParamByName("ID")->SetAsFloat(id);
    q.ExecSQL();
    return q.RowsAffected() == 1;
  } catch (const rtl::EAbort&) {
    throw;
  } catch (const rtl::Exception& e) {
    throw rtl::Exception(std::string("Problemas ao setar a MDFe em processamento\r") + e.what());
  }
}

void TF_eDoc::setarSituacaoMDFeDigitacao(double id) {
  BlocoComCommit("UPDATE ZELTA_FIS.MDFE SET SITUACAO = 'D', FORMA_EMISSAO = 1 WHERE ID_MDFE = :ID",
                 {{"ID", id}}, "Problemas ao setar a MDFe em digitação");
}

void TF_eDoc::setarSituacaoMDFeAutorizado(const TRetornoManager& r) {
  if (r.situacao != "A") return;
  const std::string data = rtl::Trim(r.dataAutorizacao);
  BlocoComCommit(
      "UPDATE ZELTA_FIS.MDFE SET SITUACAO = 'A',"
      " DATA_AUTORIZACAO = TO_DATE(:DATA, 'dd/MM/YYYY HH24:MI:ss'), NUMERO_PROTOCOLO = :PROTOCOLO"
      " WHERE ID_MDFE = :ID",
      {{"DATA", data.empty() ? rtl::Variant() : rtl::Variant(data)},
       {"PROTOCOLO", rtl::Trim(r.protocolo)},
       {"ID", r.id_documento}},
      "Problemas ao setar a MDFe para Autorizada");
}

void TF_eDoc::setarSituacaoMDFeEncerrado(const TRetornoManager& r) {
  if (r.situacao != "E") return;
  const std::string data = rtl::Trim(r.dataEncerramento);
  BlocoComCommit(
      "UPDATE ZELTA_FIS.MDFE SET SITUACAO = 'E',"
      " DATA_ENCERRAMENTO = TO_DATE(:DATA, 'dd/MM/YYYY HH24:MI:ss'),"
      " NUMERO_PROTOCOLO_ENCERRAMENTO = :PROTOCOLO, USUARIO_ENCERRAMENTO = :USUARIO"
      " WHERE ID_MDFE = :ID",
      {{"DATA", data.empty() ? rtl::Variant() : rtl::Variant(data)},
       {"PROTOCOLO", rtl::Trim(r.protocoloEncerramento)},
       {"USUARIO", rtl::Trim(UsuarioAtual())},
       {"ID", r.id_documento}},
      "Problemas ao setar a MDFe para Encerrada");
}

void TF_eDoc::setarSituacaoMDFeDenegado(double id) {
  try {
    BlocoReplicado("UPDATE ZELTA_FIS.MDFE SET SITUACAO = 'G' WHERE ID_MDFE = :ID", {{"ID", id}},
                   "");
  } catch (const rtl::EAbort&) {
    throw;
  } catch (const rtl::Exception& e) {
    std::string m = e.what();
    if (!m.empty() && m.front() == '\r') m.erase(0, 1);
    throw rtl::Exception(m);
  }
}

void TF_eDoc::setarSituacaoMDFeCancelado(double id, const std::string& chave) {
  const TRetornoManager r = consultarMDFe(chave, id);
  const std::string xml = retornaXMLCancelamentoMDFe(chave);
  const std::string data = rtl::Trim(r.dataCancelamento);
  BlocoReplicado(
      "UPDATE ZELTA_FIS.MDFE SET SITUACAO = 'C', USUARIO_CANCELAMENTO = :USUARIO,"
      " XML_CANCELAMENTO = :XML, DATA_CANCELAMENTO = TO_DATE(:DATA, 'DD/MM/YYYY HH24:MI:SS')"
      " WHERE ID_MDFE = :ID",
      {{"USUARIO", rtl::Trim(UsuarioAtual())},
       {"XML", xml.empty() ? rtl::Variant() : rtl::Variant(xml)},
       {"DATA", data.empty() ? rtl::Variant() : rtl::Variant(data)},
       {"ID", id}},
      "Problemas ao setar a MDFe Cancelado");
}

std::string TF_eDoc::retornaXMLCancelamentoMDFe(const std::string& chave) {
  try {
    const std::string resposta = Manager.Get(urlManager(
        "/ManagerAPIWeb/mdfe/consulta?limite=1&Campos=xmlcancdestinatario&Visao=TspdMDFe&"
        "Filtro=chave=" +
        CodificaURL(chave)));
    validaException(resposta);
    const std::string resto = resposta.size() > 9 ? resposta.substr(9) : std::string();
    const std::string fim = "</procCancMDFe>";
    const size_t p = resto.find(fim);
    return p == std::string::npos ? resto : resto.substr(0, p + fim.size());
  } catch (const rtl::EAbort&) {
    throw;
  } catch (const rtl::Exception&) {
    return "";
  }
}

void TF_eDoc::setarXMLMDFe(const TRetornoManager& r) {
  std::string xml = r.xmlDestinatario;
  if (xml.empty()) {
    try {
      xml =
          Manager.Get(urlManager("/ManagerAPIWeb/mdfe/consulta?limite=1&Campos=xml&Visao=TspdMDFe&"
                                 "Filtro=chave=" +
                                 CodificaURL(r.chaveAcesso)));
    } catch (const rtl::EAbort&) {
      throw;
    } catch (const rtl::Exception&) {
      xml.clear();
    }
  }
  // An answer holding an exception is no XML: the manifest keeps what it had.
  if (Contem(rtl::UpperCase(xml), "EXCEPTION")) {
    exibirLog("MDFe: " + rtl::Trim(r.numero_documento) + " : Falha ao obter o XML do MDFe! " +
                  rtl::Trim(xml),
              clRed);
    return;
  }
  if (rtl::Trim(xml).empty()) return;
  try {
    ExigeSessaoSemPendencias();
    data::TQuery q(&Database1());
    q.SetSQLText("UPDATE ZELTA_FIS.MDFE SET ARQUIVO_MDFE = :XML WHERE ID_MDFE = :ID");
    q.ParamByName("XML")->SetAsMemo(xml);
    q.ParamByName("ID")->SetAsFloat(r.id_documento);
    q.ExecSQL();
  } catch (const rtl::EAbort&) {
    throw;
  } catch (const rtl::Exception& e) {
    throw rtl::Exception(std::string("Problemas ao setar o XML no MDFe!\r") + e.what());
  }
}

void TF_eDoc::atualizarSituacaoMDFe(const TRetornoManager& r, bool resolvendo) {
  setarXMLMDFe(r);
  const double id = r.id_documento;
  if (r.situacao == "E") {
    setarSituacaoMDFeEncerrado(r);
  } else if (r.situacao == "A") {
    setarSituacaoMDFeAutorizado(r);
  } else if (r.situacao == "G") {
    setarSituacaoMDFeDenegado(id);
  } else if (r.situacao == "C") {
    setarSituacaoMDFeCancelado(id, r.chaveAcesso);
  } else if (r.situacao == "P") {
    setarSituacaoMDFeProcessamento(id);
  } else if (r.situacao == "D" && resolvendo) {
    setarSituacaoMDFeDigitacao(id);
    descartarMDFe(r.chaveAcesso);
  }
}

void TF_eDoc::exibirRetornoMDFe(const TRetornoManager& r) {
  const std::string inicio = "MDFe: " + rtl::Trim(r.numero_documento) + " : Resultado: ";
  if ((r.situacao == "P" && r.descricaoFormaEmissao == "CONTINGENCIA") || r.situacao == "C") {
    exibirLog(inicio + r.descricaoRetorno, clGreen);
    return;
  }
  const std::string texto = inicio + rtl::Trim(r.codigoRetorno) + "  " + r.descricaoRetorno;
  if (r.situacao == "P" || r.situacao == "D" || r.situacao == "G")
    exibirLog(texto, clRed);
  else if (r.situacao == "A" || r.situacao == "E")
    exibirLog(texto, clGreen);
  else
    exibirLog(texto, clBlack);
}

void TF_eDoc::remarcarSelecaoMDFe(data::TQuery* selecao) {
  try {
    std::vector<double> ids;
    if (selecao->Active())
      for (selecao->First(); !selecao->Eof(); selecao->Next())
        ids.push_back(selecao->FieldByName("ID_MDFE")->AsFloat());
    data::TQuery* lista = retornaQueryDocumento();
    if (!lista) lista = Q_MDFe;
    lista->Close();
    lista->Open();
    // Only what an event of this window left open goes back; a caller's work stays.
    if (transacaoEventoMDFe_ && Database1().InTransaction()) Database1().Rollback();
    transacaoEventoMDFe_ = false;
    for (double id : ids) {
      try {
        if (!lista->Locate("ID_MDFE", rtl::Variant(id))) continue;
        lista->Edit();
        lista->FieldByName("SEL")->SetAsInteger(1);
        lista->Post();
      } catch (const rtl::EAbort&) {
        throw;
      } catch (const rtl::Exception&) {
        break;
      }
    }
  } catch (const rtl::EAbort&) {
    throw;
  } catch (const rtl::Exception& e) {
    exibirLog(e.what(), clBlack);
  }
}

// ------------------------------------------------------------------ send

namespace {

std::string Primeiros1800(const std::string& t) {
  return rtl::Trim(t.substr(0, 1800));
}

}  // namespace

std::int64_t TF_eDoc::proximoLoteMDFe() {
  return ProximoSequencial("ZELTA_FIS.SQ_MDFE_NUMERO_LOTE");
}

bool TF_eDoc::verificaSelecaoMDFe(const std::string& operacao) {
  bool segue = true;
  if (Q_MDFeSelecionado->IsEmpty()) {
    MessageDlg("Atenção! Selecione um MDFe para prosseguir! ", mtWarning, {mbOK});
    segue = false;
  }
  const std::string fora = NumerosFora(*Q_MDFeSelecionado, operacao == "E" ? "D" : "P");
  if (!fora.empty()) {
    MessageDlg(operacao == "E"
                   ? "Atenção! Somente é permitido enviar MDFe em Digitação!\rUtilize o botão "
                     "resolver caso tenha MDFe em Processamento."
                   : "Atenção! Somente é permitido resolver MDFe em Processamento!\rUtilize o "
                     "botão enviar caso tenha MDFe em Digitação.",
               mtWarning, {mbOK});
    segue = false;
  }
  if (operacao == "E" && retornaFormaEmissaoMDFe().codigo == 2 &&
      rtl::Trim(justificativaContingencia()).empty()) {
    MessageDlg("Atenção! Informe o motivo da Contingência para prosseguir! ", mtWarning, {mbOK});
    segue = false;
  }
  return segue;
}

void TF_eDoc::enviarMDFeFacade() {
  gerenciaEnvioMDFe(selecionarMDFe());
}

void TF_eDoc::gerenciaEnvioMDFe(data::TQuery* selecao) {
  if (!selecao->IsEmpty()) {
    // An invoice of the load not yet accepted by the authority keeps the manifest back.
    data::TQuery q(&Database1());
    q.SetSQLText(
        "SELECT M.NUMERO_MDFE, NF.NUMERO_DOCUMENTO\n"
        "  FROM ZELTA_FIS.MDFE M\n"
        "  JOIN ZELTA_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO\n"
        "  JOIN ZELTA_NFE.NOTA_FISCAL NF ON NF.ID_NOTA_FISCAL = NS.ID_NOTA_FISCAL\n"
        " WHERE M.ID_MDFE = :ID_MDFE\n"
        "   AND NVL(NF.SITUACAO, ' ') NOT IN ('A', 'T', 'C')\n"
        "   AND NOT (NF.SITUACAO = 'D' AND NVL(NF.FORMA_EMISSAO, 1) = 2)\n"
        " ORDER BY M.NUMERO_MDFE, NF.NUMERO_DOCUMENTO");
    q.ParamByName("SEQUENCIAL_ROMANEIO")
        ->SetValue(selecao->FieldByName("SEQUENCIAL_ROMANEIO")->Value());
    q.ParamByName("ID_MDFE")->SetAsFloat(selecao->FieldByName("ID_MDFE")->AsFloat());
    q.Open();
    if (!q.IsEmpty()) {
      MessageDlg("Atenção! Não foi possível transmitir MDFe: Documento " +
                     Campo(*selecao, "NUMERO_MDFE") +
                     "\r\nPossui nota(s) em que a situação não está Autorizada, Cancelada ou "
                     "Contingência.",
                 mtWarning, {mbOK});
      rtl::Abort();
    }
  }
  if (!verificaSelecaoMDFe("E")) return;
  try {
    if (!selecao->IsEmpty() && statusAntesDoEnvioMDFe()) consultarStatusMDFe();
    RichProgresso->Clear();
    enviarMDFe(selecao);
    exibirLog("", clBlack);
    remarcarSelecaoMDFe(selecao);
  } catch (const rtl::EAbort&) {
    remarcarSelecaoMDFe(selecao);
  } catch (const rtl::Exception& e) {
    remarcarSelecaoMDFe(selecao);
    exibirLog(e.what(), clRed);
  }
}

TRetornoManager TF_eDoc::enviarMDFe(data::TQuery* selecao) {
  TRetornoManager ultimo;
  std::string numeroUltimo;
  std::vector<std::string> consultas;
  try {
    if (retornaNumeracaoAutomatica("MDFE") == "1")
      throw rtl::Exception(
          "Atenção! Operação não permitida!\r    O ducumento MDF-e está com numeração\r      "
          "automática ativa no ManagerEdoc.");
    if (!geradorTX2MDFe_) geradorTX2MDFe_ = std::make_unique<TGeradorTX2MDFe>(Database1());
    geradorTX2MDFe_->Ambiente = lblAmbiente->Caption();
    exibirLog("Montando lote de envio MDFe...", clBlack);
    const std::int64_t lote = proximoLoteMDFe();
    std::string texto = "Formato=tx2\r\n";
    for (selecao->First(); !selecao->Eof(); selecao->Next()) {
      TMDFe mdfe;
      mdfe.id_mdfe = static_cast<std::int32_t>(selecao->FieldByName("ID_MDFE")->AsInteger());
      // Another clerk may have sent it since it was ticked: it goes to processing only from
      // typing, in the statement that moves it, and is left out otherwise.
      if (!reservarMDFeEnvio(mdfe.id_mdfe)) {
        exibirLog("MDFe " + Campo(*selecao, "NUMERO_MDFE") +
                      " não enviado: outro usuário o alterou enquanto isso.",
                  clRed);
        continue;
      }
      setarFormaEmissaoMDFe(mdfe);
      geradorTX2MDFe_->gerarMDFe(mdfe, lote);
      for (const std::string& l : mdfe.MDFe) texto += l + "\r\n";
      numeroUltimo = Campo(*selecao, "NUMERO_MDFE");
      exibirLog("MDFe " + numeroUltimo + " adicionado ao lote.", clBlack);
    }
    exibirLog("Enviando Lote...aguardando retorno da SEFAZ", clBlack);
    const std::string resposta = Manager.Post(urlManager("/ManagerAPIWeb/mdfe/envia"),
                                              {{"arquivo", texto}}, TCodificacaoCorpo::V);
    Registra_Log_Retorno("F_eDoc", "insert",
                         "Retorno MDFE - " + numeroUltimo + " - " + Primeiros1800(resposta));
    validaException(resposta);
    const std::string& d = Manager.Delimitador();
    std::string lista;
    for (std::string linha : LinhasResposta(resposta)) {
      // A contingency answer starts with the key; the others with a status field first.
      if (!Contem(linha, "999") && !Contem(rtl::UpperCase(linha), "CONTINGÊNCIA")) {
        const size_t a = d.empty() ? std::string::npos : linha.find(d);
        linha = a == std::string::npos ? std::string() : linha.substr(a + d.size());
      }
      const std::string chave = rtl::Trim(Ate(linha, d.empty() ? "\n" : d));
      if (chave.empty()) continue;
      const std::string c = Manager.Get(urlManager(
          "/ManagerAPIWeb/mdfe/consulta?Campos=nprotenvio,chave,motivo,situacao,envemail,email,"
          "dtCancelamento,dtAutorizacao,nmdf,serie,nprotcanc,dtEncerramento,nprotenc,nlote&"
          "Filtro=chave=" +
          CodificaURL(chave)));
      lista += c + (c.empty() || c.back() == '\n' ? "" : "\r\n");
      Registra_Log_Retorno("F_eDoc", "insert",
                           "Consulta MDFE - " + numeroUltimo + " - " + Primeiros1800(lista));
    }
    for (const std::string& l : LinhasResposta(lista)) consultas.push_back(l);
  } catch (const rtl::EAbort&) {
    throw;
  } catch (const rtl::Exception& e) {
    throw rtl::Exception(e.what());
  }
  const std::string forma = retornaFormaEmissaoMDFe().descricao;
  const std::string& d = Manager.Delimitador();
  for (const std::string& linha : consultas) {
    try {
      const std::string chave = rtl::Trim(Ate(Depois(linha, d), d));
      if (chave.empty() || !selecao->Locate("CHAVE_ACESSO", rtl::Variant(chave))) continue;
      ultimo = interpretarRetornoNFe(selecao->FieldByName("ID_MDFE")->AsFloat(), chave, false,
                                     forma, linha);
      atualizarSituacaoMDFe(ultimo, false);
      exibirRetornoMDFe(ultimo);
    } catch (const rtl::EAbort&) {
      throw;
    } catch (const rtl::Exception& e) {
      exibirLog(e.what(), clRed);
    }
  }
  return ultimo;
}

// ------------------------------------------------------------------ resolve and discard

TRetornoManager TF_eDoc::consultarMDFe(const std::string& chave, double id) {
  const std::string resposta = Manager.Get(urlManager(
      "/ManagerAPIWeb/mdfe/consulta?limite=1&Campos=nprotenvio,chave,cstat,motivo,situacao,"
      "envemail,email,dtCancelamento,dtAutorizacao,nmdf,serie,nprotcanc,dtencerramento,nprotenc&"
      "Filtro=chave=" +
      CodificaURL(chave)));
  validaException(resposta);
  const std::vector<std::string> linhas = LinhasResposta(resposta);
  return lerRetornoDocumento(linhas.empty() ? std::string() : linhas.front(), id);
}

void TF_eDoc::resolverMDFeFacade() {
  gerenciaResolucaoMDFe(selecionarMDFe());
}

void TF_eDoc::gerenciaResolucaoMDFe(data::TQuery* selecao) {
  try {
    RichProgresso->Clear();
    if (retornaFormaEmissaoMDFe().codigo != 1) {
      MessageDlg("Atenção! Somente é possível utilizar o Resolve no modo Normal!", mtWarning,
                 {mbOK});
      return;
    }
    if (!verificaSelecaoMDFe("R")) return;
    if (!selecao->IsEmpty() && statusAntesDoEnvioMDFe()) consultarStatusMDFe();
    std::vector<std::pair<double, std::string>> manifestos;
    for (selecao->First(); !selecao->Eof(); selecao->Next())
      manifestos.emplace_back(selecao->FieldByName("ID_MDFE")->AsFloat(),
                              rtl::Trim(Campo(*selecao, "CHAVE_ACESSO")));
    for (const auto& [id, chave] : manifestos) {
      resolverMDFe(id, chave);
      exibirLog("", clBlack);
    }
    remarcarSelecaoMDFe(selecao);
  } catch (const rtl::EAbort&) {
    remarcarSelecaoMDFe(selecao);
  } catch (const rtl::Exception& e) {
    remarcarSelecaoMDFe(selecao);
    exibirLog(e.what(), clRed);
  }
}

TRetornoManager TF_eDoc::resolverMDFe(double id, const std::string& chave) {
  TRetornoManager r;
  try {
    exibirLog("Consultando MDFe ...", clBlack);
    r = consultarMDFe(chave, id);
    // The server's own word: a refusal it still holds is resolved there too.
    const std::string& d = Manager.Delimitador();
    std::string palavra = r.retorno_completo;
    for (int i = 0; i < 4 && !d.empty(); ++i) palavra = Depois(palavra, d);
    palavra = rtl::UpperCase(rtl::Trim(d.empty() ? palavra : Ate(palavra, d)));
    const std::string s = rtl::UpperCase(rtl::Trim(r.situacao));
    if (s == "P" || s.empty() || palavra == "REGISTRADA" || palavra == "ENVIADA" ||
        palavra == "REJEITADA") {
      exibirLog("Setando parâmetros ...", clBlack);
      exibirLog("Resolvendo MDFe...", clBlack);
      try {
        const std::string resposta = Manager.Post(urlManager("/ManagerAPIWeb/mdfe/resolve"),
                                                  {{"chaveNota", chave}}, TCodificacaoCorpo::V);
        Registra_Log_Retorno(
            "F_eDoc", "insert",
            "Resolve MDFE - " + Campo(*Q_MDFe, "NUMERO_MDFE") + " - " + Primeiros1800(resposta));
        validaException(resposta);
      } catch (const rtl::EAbort&) {
        throw;
      } catch (const rtl::Exception& e) {
        setarSituacaoMDFeDigitacao(id);
        if (!Contem(e.what(), "EspdManCTeHandleNotFoundException")) descartarMDFe(chave);
        throw;
      }
      r = consultarMDFe(chave, id);
    } else if (r.descricaoRetorno.empty()) {
      r.descricaoRetorno = "MDFe Resolvido, faça as correções e transmita novamente";
    }
    exibirLog("Processando retorno...", clBlack);
    atualizarSituacaoMDFe(r, true);
    exibirRetornoMDFe(r);
  } catch (const rtl::EAbort&) {
    throw;
  } catch (const rtl::Exception& e) {
    exibirLog(e.what(), clRed);
  }
  return r;
}

void TF_eDoc::descartarMDFe(const std::string& chave) {
  try {
    validaException(Manager.Post(urlManager("/ManagerAPIWeb/mdfe/descarta"), {{"chaveNota", chave}},
                                 TCodificacaoCorpo::V));
  } catch (const rtl::EAbort&) {
    throw;
  } catch (const rtl::Exception& e) {
    throw rtl::Exception(std::string("Problemas ao descartar MDFe do Manager e-Doc!") + e.what());
  }
}

// ------------------------------------------------------------------ XML export and observations

void TF_eDoc::verificaSelecaoExportaXMLMDFe(data::TQuery* selecao) {
  if (selecao->IsEmpty()) {
    MessageDlg("Atenção! Selecione uma MDFe para prosseguir! ", mtWarning, {mbOK});
    rtl::Abort();
  }
  const std::string fora = NumerosFora(*selecao, "AC");
  if (!fora.empty()) {
    MessageDlg("O(s) MDFe(s) " + fora +
                   " selecionado(s) não podem ser exportados! Somente é permitido exportar XML "
                   "de MDFes Autorizados ou Cancelados! ",
               mtWarning, {mbOK});
    rtl::Abort();
  }
}

bool TF_eDoc::exportarXMLMDFe(const std::string& chave, const std::string& pasta) {
  try {
    exibirLog("Recuperando XML", clBlack);
    const std::string resposta =
        Manager.Get(urlManager("/ManagerAPIWeb/mdfe/xml?ChaveNota=" + CodificaURL(chave)));
    validaException(resposta);
    // The key names the file: only a key of digits.
    if (chave.empty() || ApenasDigitos(chave) != chave)
      throw rtl::Exception("Chave de acesso inválida: " + chave);
    return gravarXmlExportado(resposta, "mdfeProc", pasta + "/" + chave + ".xml", "MDF-e " + chave);
  } catch (const rtl::EAbort&) {
    throw;
  } catch (const rtl::Exception& e) {
    MessageDlg(std::string("Problemas ao exportar XML!\r") + e.what(), mtError, {mbOK});
    habilitarBotoes(true, false);
    throw rtl::Exception(e.what());
  }
}

void TF_eDoc::verificaSelecaoObservacaoMDFe(data::TQuery* selecao) {
  if (selecao->IsEmpty()) {
    MessageDlg("Selecione um mdfe para prosseguir!", mtWarning, {mbOK});
    rtl::Abort();
  }
  if (!NumerosFora(*selecao, "D").empty()) {
    MessageDlg("Somente é permitido alterar observações de MDFe em digitaçao!", mtWarning, {mbOK});
    rtl::Abort();
  }
}

void TF_eDoc::btnObservacaoMDFeClick(TObject*) {
  data::TQuery* selecao = selecionarMDFe();
  verificaSelecaoObservacaoMDFe(selecao);
  if (!EditorObservacaoEdoc()) {
    FuncaoIndisponivel("observações de MDF-e");
    return;
  }
  // The editor shows the first ticked manifest's text and writes it into every ticked one.
  selecao->First();
  Q_ObservacoesMDFe->Close();
  Q_ObservacoesMDFe->ParamByName("ID")->SetValue(selecao->FieldByName("ID_MDFE")->Value());
  Q_ObservacoesMDFe->Open();
  auto* fonte = Own<data::TDataSource>(this, "DS_Q_ObservacoesMDFe", "TDataSource");
  fonte->SetDataSet(Q_ObservacoesMDFe);
  EditorObservacaoEdoc()(*this, Campo(*selecao, "SITUACAO_MDFE"),
                         Campo(*Q_ObservacoesMDFe, "TIPO"), fonte);
}

// ------------------------------------------------------------------ preview

std::string TF_eDoc::pdfPreviewMDFe(data::TQuery& selecao) {
  const std::string chave = rtl::Trim(Campo(selecao, "CHAVE_ACESSO"));
  return pdfDocumento(
      "/ManagerAPIWeb/mdfe/imprime?ChaveNota=" + CodificaURL(chave) + "&Url=1", chave + ".pdf");
}

void TF_eDoc::previewMDFe() {
  habilitarBotoes(false, false);
  struct Reabilita {
    TF_eDoc& f;
    ~Reabilita() { f.habilitarBotoes(true, false); }
  } reabilita{*this};
  data::TQuery* selecao = selecionarMDFe();
  if (selecao->IsEmpty()) {
    MessageDlg("Nenhum Documento Selecionado para ser Impresso!", mtWarning, {mbOK});
    return;
  }
  std::string ignorados;
  std::vector<std::string> arquivos;
  for (selecao->First(); !selecao->Eof(); selecao->Next()) {
    const std::string s = Campo(*selecao, "SITUACAO_MDFE");
    // A manifest issued in contingency is printed while still in typing.
    if (s != "E" && s != "A" && s != "C" &&
        selecao->FieldByName("FORMA_EMISSAO")->AsInteger() == 1) {
      ignorados += (ignorados.empty() ? "" : ", ") + Campo(*selecao, "NUMERO_MDFE");
      continue;
    }
    const std::string pdf = pdfPreviewMDFe(*selecao);
    if (!pdf.empty()) arquivos.push_back(pdf);
  }
  const std::string aviso = "Os Documentos " + ignorados +
                            " não serão impressos pois não se encontram Autorizados, Cancelados "
                            "ou Denegados!";
  if (arquivos.empty()) {
    if (!ignorados.empty()) MessageDlg(aviso, mtWarning, {mbOK});
    return;
  }
  if (!ignorados.empty())
    MessageDlg(aviso + "\r\nOS outros Documentos Selecionados foram impressos!", mtWarning, {mbOK});
  AbreArquivo(unirPDFs(arquivos, "MDFe"));
}
