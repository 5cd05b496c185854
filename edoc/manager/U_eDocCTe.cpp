// TF_eDoc: the CT-e and trip tabs. Their lists, the selection of the CT-e an operation works
// on, the writes that move a CT-e through its situations, the checks before an operation, the
// text layout and the sending (in lots, or one by one for layout 4.00), the answers, resolve and
// discard, the CT-e service status and mode, and the cargo-insurance endorsement after each run.
#include <algorithm>
#include <string>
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

std::string Campo(data::TDataSet& q, const char* nome) {
  data::TField* f = q.FindField(nome);
  return f && !f->IsNull() ? f->AsString() : std::string();
}

bool Contem(const std::string& texto, const std::string& parte) {
  return texto.find(parte) != std::string::npos;
}

// The columns every CT-e list shows; `C` is the CT-e, `EM` its emitter.
const char* const kColunasCTe =
    "CASE WHEN C.SITUACAO IN ('P','D') AND NVL(CC.DOCUMENTO_MANUAL,0) = 0 THEN 1 ELSE 0 END SEL,\n"
    "       C.ID_CTE, C.ID_CTE ID_NOTA_FISCAL, C.CODIGO_EMPRESA, C.MODELO, C.ESPECIE, C.SERIE,\n"
    "       C.NUMERO_DOCUMENTO, C.SITUACAO, C.ID_CATEGORIA_CTE,\n"
    "       SUBSTR(ZELTA_FIS.PKG_CTE.DESCRICAO_SITUACAO(C.SITUACAO),1,100) SITUACAO_NOTA,\n"
    "       NVL(C.FORMA_EMISSAO,1) FORMA_EMISSAO,\n"
    "       SUBSTR(ZELTA_NFE.DESCRICAO_FORMA_EMISSAO(NVL(C.FORMA_EMISSAO,1)),1,255) MODO,\n"
    "       CASE NVL(C.TIPO_CTE,0) WHEN 0 THEN 'Normal' WHEN 1 THEN 'Complemento de Valores'\n"
    "            WHEN 2 THEN 'Anulação de Valores' WHEN 3 THEN 'Substitutivo' END "
    "DESCRICAO_TIPO_CTE,\n"
    "       CASE WHEN C.NUMERO_PROTOCOLO IS NOT NULL THEN C.NUMERO_PROTOCOLO || ' - ' ||\n"
    "            TO_CHAR(C.DATA_AUTORIZACAO, 'dd/mm/yyyy HH24:MI:SS') END PROTOCOLO,\n"
    "       CASE WHEN C.NUMERO_PROTOCOLO_CANCELAMENTO IS NOT NULL THEN\n"
    "            C.NUMERO_PROTOCOLO_CANCELAMENTO || ' - ' ||\n"
    "            TO_CHAR(C.DATA_CANCELAMENTO, 'dd/mm/yyyy HH24:MI:SS') END "
    "PROTOCOLO_CANCELAMENTO,\n"
    "       S.NUMERO_AVERBACAO,\n"
    "       CASE S.SITUACAO_AVERBACAO WHEN 'A' THEN 'Aut' WHEN 'P' THEN 'Proc' WHEN 'C' THEN "
    "'Canc'\n"
    "       END SITUACAO_AVERBACAO,\n"
    "       D.CODIGO_ENTIDADE, D.NOME, C.DATA_EMISSAO,\n"
    "       NVL(C.VALOR_PREST_SERVICO_TOTAL,0) VALOR_PREST_SERVICO_TOTAL, C.USUARIO_CRIACAO,\n"
    "       C.CHAVE_ACESSO, EM.CPF_CNPJ CNPJ, EM.NOME NOME_EMITENTE\n";

const char* const kJuncoesCTe =
    "  JOIN ZELTA_VEN.ENTIDADE EM ON EM.ID_ENTIDADE = C.ID_ENTIDADE_EMITENTE\n"
    "  LEFT JOIN ZELTA_FIS.CATEGORIA_CTE CC ON CC.ID_CATEGORIA_CTE = C.ID_CATEGORIA_CTE\n"
    "  LEFT JOIN ZELTA_FIS.CTE_SEGURO S ON S.ID_CTE_SEGURO =\n"
    "       (SELECT MIN(X.ID_CTE_SEGURO) FROM ZELTA_FIS.CTE_SEGURO X\n"
    "         WHERE X.ID_CTE = C.ID_CTE AND X.RESPONSAVEL_SEGURO = 4)\n"
    "  LEFT JOIN ZELTA_VEN.ENTIDADE D ON D.ID_ENTIDADE = C.ID_DESTINATARIO\n";

const char* const kCamposConsultaCTe =
    "Campos=nprotenvio,chave,cstat,xmotivo,situacao,envemail,emailtomador,dtCancelamento,"
    "dtAutorizacao,nct,serie,nprotcanc,xmlcteautorizado&Visao=TspdCTe&Filtro=";

void ColunasGrade(TcxGridDBTableView* v, bool viagem) {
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
  if (viagem) {
    coluna("ID_CTE_VIAGEM", "Viagem", 50);
    coluna("ID_CATEGORIA_CTE", "Cat", 32);
  }
  coluna("MODELO", "Mod", 32);
  coluna("ESPECIE", "Esp", 36);
  coluna("SERIE", "Série", 36);
  coluna("NUMERO_DOCUMENTO", "Documento", 70);
  coluna("SITUACAO_NOTA", "Situação", 130);
  coluna("MODO", "Modo", 60);
  coluna("DESCRICAO_TIPO_CTE", "Tipo Cte", 80);
  coluna("NUMERO_AVERBACAO", "Averbação", 90);
  coluna("SITUACAO_AVERBACAO", "Sit", 36);
  coluna("CODIGO_ENTIDADE", "Destinatário", 75);
  coluna("NOME", "Razão Social", 230);
  coluna("DATA_EMISSAO", "Emissão", 75);
  coluna("VALOR_PREST_SERVICO_TOTAL", "Valor Total", 80)->Alignment = taRightJustify;
  coluna("USUARIO_CRIACAO", "Usuário Criação", 90);
  coluna("CHAVE_ACESSO", "Chave Acesso", 290);
}

void FormataLista(data::TDataSet& q) {
  if (data::TField* f = q.FindField("VALOR_PREST_SERVICO_TOTAL"))
    f->OnGetText = [](data::TField& c, std::string& texto, bool) {
      if (!c.IsNull()) texto = rtl::FormatFloat("#,0.00", c.AsFloat());
    };
  if (data::TField* f = q.FindField("DATA_EMISSAO"))
    f->OnGetText = [](data::TField& c, std::string& texto, bool) {
      if (!c.IsNull()) texto = rtl::FormatDateTime("dd/mm/yyyy", c.AsDateTime());
    };
}

TSpeedButton* BotaoAverbacao(TForm* dono, TWinControl* aba, const char* painel, const char* nome,
                             TPanel*& p) {
  p = new TPanel(dono);
  p->SetName(painel);
  p->SetParent(aba);
  p->SetBevelOuter(bvNone);
  p->SetHeight(30);
  p->SetAlign(alBottom);
  auto* b = new TSpeedButton(dono);
  b->SetName(nome);
  b->SetParent(p);
  b->SetCaption("Averbar Seguro");
  b->SetBounds(4, 3, 110, 24);
  return b;
}

}  // namespace

// ------------------------------------------------------------------ lists and tabs

void TF_eDoc::MontaCTe() {
  Q_Cte->SetSQLText(std::string("SELECT ") + kColunasCTe + "  FROM ZELTA_FIS.CTE C\n" +
                    kJuncoesCTe +
                    " WHERE C.ID_CTE IN (SELECT NUMERO FROM ZELTA.CLAUSULA_IN WHERE CHAVE = 15)\n"
                    "   AND C.FECHADO = 1\n"
                    " ORDER BY C.NUMERO_DOCUMENTO");
  // A trip's CT-e through its orders, and those linked to the trip directly; only those whose
  // emitter is the trip's.
  Q_Viagem->SetSQLText(
      std::string("SELECT * FROM (\n") + "SELECT V.ID_CTE_VIAGEM, " + kColunasCTe +
      "  FROM ZELTA_FIS.CTE_VIAGEM V\n"
      "  JOIN ZELTA_FIS.CTE_VIAGEM_PEDIDO VP ON VP.ID_CTE_VIAGEM = V.ID_CTE_VIAGEM\n"
      "  JOIN ZELTA_FIS.CTE C ON C.ID_CTE_VIAGEM_PEDIDO = VP.ID_CTE_VIAGEM_PEDIDO\n" +
      kJuncoesCTe +
      "  JOIN ZELTA_VEN.ENTIDADE VE ON VE.ID_ENTIDADE = V.ID_EMITENTE\n"
      " WHERE V.ID_CTE_VIAGEM IN (SELECT NUMERO FROM ZELTA.CLAUSULA_IN WHERE CHAVE = 14)\n"
      "   AND C.FECHADO = 1 AND EM.CPF_CNPJ = VE.CPF_CNPJ\n"
      "UNION\n"
      "SELECT V.ID_CTE_VIAGEM, " +
      kColunasCTe +
      "  FROM ZELTA_FIS.CTE_VIAGEM V\n"
      "  JOIN ZELTA_FIS.CTE_VIAGEM_PEDIDO VP ON VP.ID_CTE_VIAGEM = V.ID_CTE_VIAGEM\n"
      "  JOIN ZELTA_FIS.CTE C ON C.ID_CTE = VP.ID_CTE AND C.ID_CTE_VIAGEM_PEDIDO IS NULL\n" +
      kJuncoesCTe +
      "  JOIN ZELTA_VEN.ENTIDADE VE ON VE.ID_ENTIDADE = V.ID_EMITENTE\n"
      " WHERE V.ID_CTE_VIAGEM IN (SELECT NUMERO FROM ZELTA.CLAUSULA_IN WHERE CHAVE = 14)\n"
      "   AND C.FECHADO = 1 AND EM.CPF_CNPJ = VE.CPF_CNPJ) X\n"
      " ORDER BY X.ESPECIE, X.SERIE, X.NUMERO_DOCUMENTO");
  // The CT-e of one load's invoices, through the trip orders that carry them; its text becomes
  // the trip list's when the clerk moves to that load.
  Q_ViagemCteNfe = Own<data::TQuery>(this, "Q_ViagemCteNfe", "TQuery", &Database1());
  Q_ViagemCteNfe->SetSQLText(
      std::string("SELECT * FROM (\n") + "SELECT V.ID_CTE_VIAGEM, NVL(CC.DOCUMENTO_MANUAL,0) "
      "DOCUMENTO_MANUAL, " + kColunasCTe +
      "  FROM ZELTA_FIS.CTE_VIAGEM V\n"
      "  JOIN ZELTA_FIS.CTE_VIAGEM_PEDIDO VP ON VP.ID_CTE_VIAGEM = V.ID_CTE_VIAGEM\n"
      "  JOIN ZELTA_FIS.CTE C ON C.ID_CTE_VIAGEM_PEDIDO = VP.ID_CTE_VIAGEM_PEDIDO\n" +
      kJuncoesCTe +
      " WHERE VP.SEQUENCIAL_NOTA_SAIDA IN (SELECT NS.SEQUENCIAL_NOTA_SAIDA\n"
      "                                      FROM ZELTA_MAT.NOTA_SAIDA NS\n"
      "                                     WHERE NS.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO)\n"
      "UNION\n"
      "SELECT V.ID_CTE_VIAGEM, NVL(CC.DOCUMENTO_MANUAL,0) DOCUMENTO_MANUAL, " +
      kColunasCTe +
      "  FROM ZELTA_FIS.CTE_VIAGEM V\n"
      "  JOIN ZELTA_FIS.CTE_VIAGEM_PEDIDO VP ON VP.ID_CTE_VIAGEM = V.ID_CTE_VIAGEM\n"
      "  JOIN ZELTA_FIS.CTE C ON C.ID_CTE = VP.ID_CTE AND C.ID_CTE_VIAGEM_PEDIDO IS NULL\n" +
      kJuncoesCTe +
      " WHERE VP.SEQUENCIAL_NOTA_SAIDA IN (SELECT NS.SEQUENCIAL_NOTA_SAIDA\n"
      "                                      FROM ZELTA_MAT.NOTA_SAIDA NS\n"
      "                                     WHERE NS.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO)"
      ") X\n"
      " ORDER BY X.ESPECIE, X.SERIE, X.NUMERO_DOCUMENTO");
  Q_Cte->AfterOpen = FormataLista;
  Q_Viagem->AfterOpen = FormataLista;
  Q_CTeSelecionado->SetSQLText(
      "SELECT C.ID_CTE, C.ID_CTE ID_NOTA_FISCAL, C.CODIGO_EMPRESA, C.SITUACAO,\n"
      "       C.NUMERO_DOCUMENTO, C.SERIE, C.ESPECIE, C.CHAVE_ACESSO, NVL(C.FORMA_EMISSAO,1)\n"
      "       FORMA_EMISSAO, NVL(C.FECHADO,0) FECHADO, C.TOMADOR_PAPEL, C.DATA_EMISSAO,\n"
      "       V.ID_ENTIDADE_PAGADOR ID_ENTIDADE_EMAIL, NVL(CC.DOCUMENTO_MANUAL,0) "
      "DOCUMENTO_MANUAL,\n"
      "       VP.SEQUENCIAL_NOTA_SAIDA, V.REMETENTE_NOME, V.DESTINATARIO_NOME, V.TOMADOR_NOME\n"
      "  FROM ZELTA_FIS.CTE C\n"
      "  JOIN ZELTA_FIS.V_CTE V ON V.ID_CTE = C.ID_CTE\n"
      "  LEFT JOIN ZELTA_FIS.CATEGORIA_CTE CC ON CC.ID_CATEGORIA_CTE = C.ID_CATEGORIA_CTE\n"
      "  LEFT JOIN ZELTA_FIS.CTE_VIAGEM_PEDIDO VP ON VP.ID_CTE_VIAGEM_PEDIDO = "
      "C.ID_CTE_VIAGEM_PEDIDO\n"
      " WHERE C.ID_CTE IN (SELECT NUMERO FROM ZELTA.CLAUSULA_IN WHERE CHAVE = 1)\n"
      " ORDER BY C.NUMERO_DOCUMENTO");
  Q_VerificaFat_NFe_CTe = Own<data::TQuery>(this, "Q_VerificaFat_NFe_CTe", "TQuery", &Database1());
  Q_VerificaFat_NFe_CTe->SetSQLText(
      "SELECT ID_CTE FROM ZELTA_FIS.CTE WHERE SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO");
  Q_buscaNotaporCte = Own<data::TQuery>(this, "Q_buscaNotaporCte", "TQuery", &Database1());
  Q_buscaNotaporCte->SetSQLText(
      "SELECT NF.SITUACAO, NF.NUMERO_DOCUMENTO\n"
      "  FROM ZELTA_FIS.CTE C\n"
      "  JOIN ZELTA_FIS.CTE_VIAGEM_PEDIDO VP ON VP.ID_CTE_VIAGEM_PEDIDO = C.ID_CTE_VIAGEM_PEDIDO\n"
      "  JOIN ZELTA_NFE.NOTA_FISCAL NF ON NF.SEQUENCIAL_NOTA = VP.SEQUENCIAL_NOTA_SAIDA\n"
      "                               AND NF.TIPO_DOCUMENTO = 1\n"
      " WHERE C.ID_CTE = :ID_CTE\n"
      " ORDER BY NF.ID_NOTA_FISCAL");
  // Withdrawals that ended pending, while the insurer still takes them.
  Q_CtePendenteAverbacaoSeguro =
      Own<data::TQuery>(this, "Q_CtePendenteAverbacaoSeguro", "TQuery", &Database1());
  Q_CtePendenteAverbacaoSeguro->SetSQLText(
      "SELECT C.ID_CTE\n"
      "  FROM ZELTA_FIS.CTE C\n"
      "  JOIN ZELTA_FIS.CTE_SEGURO S ON S.ID_CTE_SEGURO =\n"
      "       (SELECT MIN(X.ID_CTE_SEGURO) FROM ZELTA_FIS.CTE_SEGURO X\n"
      "          JOIN ZELTA_FIS.SEGURADORA G ON G.ID_SEGURADORA = X.ID_SEGURADORA\n"
      "         WHERE X.ID_CTE = C.ID_CTE AND X.RESPONSAVEL_SEGURO = 4\n"
      "           AND X.SITUACAO_AVERBACAO = 'P' AND X.XML_RETORNO_AVERBACAO IS NOT NULL\n"
      "           AND NVL(G.BO_ENVIAR_AVERBACAO_PENDENTE, 0) = 1\n"
      "           AND NVL(G.NUMERO_DIA_ENVIO, 0) >= TRUNC(SYSDATE) - TRUNC(C.DATA_EMISSAO))\n"
      " WHERE C.SITUACAO = 'C'\n"
      " ORDER BY C.ID_CTE");

  ColunasGrade(cxGridDBTCTeAvulso, false);
  ColunasGrade(cxGridDBTViagem, true);
  btnAverbarSeguroManual = BotaoAverbacao(this, TabSheetCTe, "pnlAverbacaoCTe",
                                          "btnAverbarSeguroManual", pnlAverbacaoCTe);
  btnAverbarSeguro = BotaoAverbacao(this, TabSheetViagem, "pnlAverbacaoViagem", "btnAverbarSeguro",
                                    pnlAverbacaoViagem);
  btnAverbarSeguroManual->OnClick = [this](TObject* s) { btnAverbarSeguroClick(s); };
  btnAverbarSeguro->OnClick = [this](TObject* s) { btnAverbarSeguroClick(s); };
}

namespace {

// What gerenciarCTe and gerenciarViagem share before their list is opened.
void PreparaAbasCTe(TF_eDoc& f, TTabSheet* visivel) {
  for (TTabSheet* t : {f.TabSheetMDFe, f.TabSheetNFSe, f.TabSheetOrdemCompra, f.TabSheetRomaneio,
                       f.TabSheetNFe, f.TabSheetViagem, f.TabSheetCTe})
    t->SetTabVisible(t == visivel);
  f.btnExportaRomaneioExcel->SetVisible(false);
  f.btnComprovante->SetVisible(false);
  f.BtnCertificados->SetVisible(false);
  f.btnTermoCompromisso->SetVisible(false);
  f.btnDocumentos->SetVisible(true);
  f.Panel4->SetVisible(true);
  f.LblDanfeDacte->SetCaption("DACTE");
}

// Server access by the emitter's tax number, the certificate, reasons and modes.
void PreparaServidorCTe(TF_eDoc& f, data::TQuery* lista) {
  f.setarParametrosEDoc(Campo(*lista, "CNPJ"));
  f.VerificaVencimentoCertificado("cte");
  f.carregarMotivosContingencia(
      f.Q_Parametros->Active() ? Campo(*f.Q_Parametros, "EDOC_MOTIVOS_CONTINGENCIA") : "");
  f.carregarModosCTe();
}

}  // namespace

void TF_eDoc::gerenciarCTe() {
  PageControl1->SetActivePage(TabSheetCTe);
  PreparaAbasCTe(*this, TabSheetCTe);
  Q_Cte->Close();
  Q_Cte->Open();
  if (Q_Cte->IsEmpty()) {
    MessageDlg("Nenhum documento eletrônico (Próprio) a ser gerenciado", mtWarning, {mbOK});
    return;
  }
  PreparaServidorCTe(*this, Q_Cte);
  ShowModal();
}

void TF_eDoc::gerenciarViagem() {
  PreparaAbasCTe(*this, TabSheetViagem);
  Q_Viagem->Close();
  Q_Viagem->Open();
  if (Q_Viagem->IsEmpty()) {
    MessageDlg("Nenhum documento eletrônico a ser gerenciado", mtWarning, {mbOK});
    return;
  }
  PreparaServidorCTe(*this, Q_Viagem);
  ShowModal();
}

data::TQuery* TF_eDoc::selecionarCTe() {
  LimpaClausulaIn(1);
  data::TQuery* lista =
      PageControl1->ActivePage() == TabSheetCTe && TabSheetCTe->TabVisible() ? Q_Cte : Q_Viagem;
  if (lista->Active() && !lista->IsEmpty()) {
    const data::TBookmark marca = lista->GetBookmark();
    lista->DisableControls();
    for (lista->First(); !lista->Eof(); lista->Next())
      if (lista->FieldByName("SEL")->AsInteger() == 1)
        InsereClausulaIn(1, lista->FieldByName("ID_CTE")->Value());
    lista->GotoBookmark(marca);
    lista->EnableControls();
  }
  Q_CTeSelecionado->Close();
  Q_CTeSelecionado->Open();
  return Q_CTeSelecionado;
}

void TF_eDoc::reselecionarCTe(const std::vector<double>& processados) {
  // The CT-e lists carry their id as ID_NOTA_FISCAL too.
  reselecionarDocumentos(processados);
}

// ------------------------------------------------------------------ situation writes

void TF_eDoc::setarSituacaoCTeDigitacao(double idCte) {
  BlocoComCommit("UPDATE ZELTA_FIS.CTE SET SITUACAO = 'D', FORMA_EMISSAO = 1 WHERE ID_CTE = :ID",
                 {{"ID", idCte}}, "Problemas ao setar a CTe em digitação");
}

void TF_eDoc::setarSituacaoCTeProcessamento(double idCte) {
  BlocoComCommit(
      "UPDATE ZELTA_FIS.CTE SET SITUACAO = 'P', USUARIO_TRANSMISSAO = :USUARIO WHERE ID_CTE = :ID",
      {{"USUARIO", rtl::Trim(UsuarioAtual())}, {"ID", idCte}},
      "Problemas ao setar a CTe em processamento");
}

bool TF_eDoc::reservarCTeEnvio(double idCte) {
  try {
    ExigeSessaoSemPendencias();
    data::TQuery q(&Database1());
    q.SetSQLText(
        "UPDATE ZELTA_FIS.CTE SET SITUACAO = 'P', USUARIO_TRANSMISSAO = :USUARIO"
        " WHERE ID_CTE = :ID AND SITUACAO = 'D' AND FECHADO = 1");
    q.ParamByName("USUARIO")->SetAsString(rtl::Trim(UsuarioAtual()));
    q.ParamByName("ID")->SetAsFloat(idCte);
    q.ExecSQL();
    return q.RowsAffected() == 1;
  } catch (const rtl::EAbort&) {
    throw;
  } catch (const rtl::Exception& e) {
    throw rtl::Exception(std::string("Problemas ao setar a CTe em processamento\r") + e.what());
  }
}

void TF_eDoc::setarSituacaoCTeAutorizado(const TRetornoManager& r) {
  if (r.situacao != "A") return;
  BlocoComCommit(
      "UPDATE ZELTA_FIS.CTE SET SITUACAO = 'A',"
      " DATA_AUTORIZACAO = TO_DATE(:DATA, 'DD/MM/YYYY HH24:MI:SS'), NUMERO_PROTOCOLO = :PROTOCOLO"
      " WHERE ID_CTE = :ID",
      {{"DATA", rtl::Trim(r.dataAutorizacao).empty() ? rtl::Variant()
                                                     : rtl::Variant(rtl::Trim(r.dataAutorizacao))},
       {"PROTOCOLO", rtl::Trim(r.protocolo)},
       {"ID", r.id_documento}},
      "Problemas ao setar a CTe para Autorizada");
}

void TF_eDoc::setarSituacaoCTeDenegado(double idCte) {
  try {
    BlocoReplicado("UPDATE ZELTA_FIS.CTE SET SITUACAO = 'G' WHERE ID_CTE = :ID", {{"ID", idCte}},
                   "");
    BlocoComCommit("ZELTA_FIS.PKG_CTE.CANCELAR_CTE(:ID, SYSDATE, 'G')", {{"ID", idCte}}, "");
  } catch (const rtl::EAbort&) {
    throw;
  } catch (const rtl::Exception& e) {
    // The database's message alone.
    std::string m = e.what();
    if (!m.empty() && m.front() == '\r') m.erase(0, 1);
    throw rtl::Exception(m);
  }
}

void TF_eDoc::setarSituacaoCTeCancelado(const std::string& chave, const std::string& tipo,
                                        double idCte) {
  const TRetornoManager r = consultarCTe(chave, idCte);
  std::string xml;
  try {
    const std::string resposta = Manager.Get(
        urlManager("/ManagerAPIWeb/cte/consulta?limite=1&Campos=xmlctecancelamento&Visao=TspdCTe&"
                   "Filtro=chave=" +
                   CodificaURL(chave)));
    validaException(resposta);
    xml = ExtraiXMLCancelamentoCTe(resposta);
  } catch (const rtl::EAbort&) {
    throw;
  } catch (const rtl::Exception&) {
    xml.clear();
  }
  const std::string data = rtl::Trim(r.dataCancelamento);
  BlocoReplicado(
      "UPDATE ZELTA_FIS.CTE SET SITUACAO = 'C', XML_CANCELAMENTO = :XML,"
      " DATA_CANCELAMENTO = TO_DATE(:DATA, 'DD/MM/YYYY HH24:MI:SS') WHERE ID_CTE = :ID",
      {{"XML", xml.empty() ? rtl::Variant() : rtl::Variant(xml)},
       {"DATA", data.empty() ? rtl::Variant() : rtl::Variant(data)},
       {"ID", idCte}},
      "Problemas ao setar a CTe Cancelado");
  if (tipo == "R")
    BlocoComCommit("ZELTA_FIS.PKG_CTE.CANCELAR_CTE(:ID, SYSDATE, 'C')", {{"ID", idCte}},
                   "Problemas ao setar a CTe Cancelado");
}

std::string TF_eDoc::validaRetornoCancelamentoCTe(const std::string& resposta, double idCte,
                                                  const std::string& justificativa,
                                                  std::string& mensagem) {
  const std::string& d = Manager.Delimitador();
  const size_t a = d.empty() ? std::string::npos : resposta.find(d);
  const std::string protocolo = a == std::string::npos ? resposta : resposta.substr(0, a);
  std::string resto = a == std::string::npos ? std::string() : resposta.substr(a + d.size());
  const size_t b = resto.find(d);
  const std::string codigo = rtl::Trim(b == std::string::npos ? resto : resto.substr(0, b));
  mensagem = b == std::string::npos ? std::string() : resto.substr(b + d.size());
  if (codigo != "101" && codigo != "135") throw rtl::Exception(mensagem);
  data::TQuery q(&Database1());
  q.SetSQLText(
      "UPDATE ZELTA_FIS.CTE SET NUMERO_PROTOCOLO_CANCELAMENTO = :PROTOCOLO,"
      " JUSTIFICATIVA_CANCELAMENTO = :JUSTIFICATIVA, USUARIO_CANCELAMENTO = :USUARIO,"
      " SITUACAO = 'C' WHERE ID_CTE = :ID");
  q.ParamByName("PROTOCOLO")->SetAsString(rtl::Trim(protocolo));
  q.ParamByName("JUSTIFICATIVA")->SetAsString(justificativa);
  q.ParamByName("USUARIO")->SetAsString(rtl::Trim(UsuarioAtual()));
  q.ParamByName("ID")->SetAsFloat(idCte);
  q.ExecSQL();
  exibirLog("", clGreen);
  exibirLog(mensagem, clGreen);
  return codigo;
}

double TF_eDoc::retornaDocumentoEmitidoForaSistema(double idCte) {
  data::TQuery q(&Database1());
  q.SetSQLText(
      "SELECT NVL(CT.DOCUMENTO_EMITIDO_FORA_SISTEMA, 0) FORA FROM ZELTA_FIS.CTE C"
      "  JOIN ZELTA_FIS.CATEGORIA_CTE CT ON CT.ID_CATEGORIA_CTE = C.ID_CATEGORIA_CTE"
      " WHERE C.ID_CTE = :ID");
  q.ParamByName("ID")->SetAsFloat(idCte);
  q.Open();
  return q.IsEmpty() ? 0 : q.FieldByName("FORA")->AsFloat();
}

// ------------------------------------------------------------------ selection checks

namespace {

// The numbers of the selected CT-e, from the current row on, whose situation is not allowed.
void VerificaSituacoes(data::TQuery* selecao, const std::vector<std::string>& permitidas,
                       const std::string& inicio, const std::string& fim) {
  if (selecao->IsEmpty()) {
    MessageDlg("Atenção! Selecione uma CTe para prosseguir! ", mtWarning, {mbOK});
    rtl::Abort();
  }
  std::string numeros;
  for (; !selecao->Eof(); selecao->Next())
    if (std::find(permitidas.begin(), permitidas.end(), Campo(*selecao, "SITUACAO")) ==
        permitidas.end())
      numeros += (numeros.empty() ? "" : ",") + Campo(*selecao, "NUMERO_DOCUMENTO");
  selecao->First();
  if (!numeros.empty()) {
    MessageDlg(inicio + numeros + fim, mtWarning, {mbOK});
    rtl::Abort();
  }
}

}  // namespace

void TF_eDoc::verificaSelecaoCancelamentoCTe(data::TQuery* selecao) {
  VerificaSituacoes(selecao, {"A"}, "Não é permitido o cancelamento da(s) CTe(s) ",
                    " pois somente é permitido o cancelamento de CTe Autorizadas! ");
  bool scan = false;
  for (selecao->First(); !selecao->Eof(); selecao->Next())
    scan = scan || selecao->FieldByName("FORMA_EMISSAO")->AsInteger() == 3;
  selecao->First();
  if (scan && formaEmissaoSelecionadaCTe().codigo != 3) {
    MessageDlg(
        "Atenção! Para prosseguir altere o modo de emissão para SCAN, pois existe CTe "
        "selecionada transmitida em Contigência SCAN ",
        mtWarning, {mbOK});
    rtl::Abort();
  }
}

void TF_eDoc::verificaSelecaoExportaXMLCTe(data::TQuery* selecao) {
  VerificaSituacoes(selecao, {"A", "C"}, "A(s) CTe(s) ",
                    " selecionada(s) não podem ser exportadas! Somente é permitido exportar XML "
                    "de CTes Autorizadas ou Canceladas! ");
}

void TF_eDoc::verificaSelecaoReenviarEmailCTe(data::TQuery* selecao) {
  VerificaSituacoes(selecao, {"A", "C"}, "Para a(s) cte(s) ",
                    " selecionada(s) não é permitido envio de email! Somente é permitido enviar "
                    "e-mail de CTes Autorizadas ou Canceladas! ");
}

bool TF_eDoc::verificaSelecaoEnvioCTe(const std::string& operacao) {
  bool segue = true;
  if (Q_CTeSelecionado->IsEmpty()) {
    MessageDlg("Atenção! Selecione um CTe para prosseguir! ", mtWarning, {mbOK});
    segue = false;
  }
  const std::string esperada = operacao == "E" ? "D" : "P";
  bool fora = false;
  for (Q_CTeSelecionado->First(); !Q_CTeSelecionado->Eof(); Q_CTeSelecionado->Next())
    fora = fora || Campo(*Q_CTeSelecionado, "SITUACAO") != esperada ||
           Q_CTeSelecionado->FieldByName("FECHADO")->AsInteger() == 0;
  Q_CTeSelecionado->First();
  if (fora) {
    MessageDlg(operacao == "E"
                   ? "Atenção! Somente é permitido enviar CTe fechado e em Digitação!\rUtilize o "
                     "botão resolver caso tenha CTe em Processamento."
                   : "Atenção! Somente é permitido resolver CTe em Processamento!\rUtilize o "
                     "botão enviar caso tenha CTe em Digitação.",
               mtWarning, {mbOK});
    return false;
  }
  Q_VerificaFat_NFe_CTe->Close();
  Q_VerificaFat_NFe_CTe->ParamByName("SEQUENCIAL_ROMANEIO")->SetAsFloat(vSequencialRomaneio);
  Q_VerificaFat_NFe_CTe->Open();
  if (!Q_VerificaFat_NFe_CTe->IsEmpty()) {
    std::string notas;
    for (Q_CTeSelecionado->First(); !Q_CTeSelecionado->Eof(); Q_CTeSelecionado->Next()) {
      Q_buscaNotaporCte->Close();
      Q_buscaNotaporCte->ParamByName("ID_CTE")->SetValue(
          Q_CTeSelecionado->FieldByName("ID_CTE")->Value());
      Q_buscaNotaporCte->Open();
      if (!Q_buscaNotaporCte->IsEmpty() && Campo(*Q_buscaNotaporCte, "SITUACAO") != "A")
        notas += (notas.empty() ? "" : ",") + std::string("CTe ") +
                 Campo(*Q_CTeSelecionado, "NUMERO_DOCUMENTO") + " - NFe " +
                 Campo(*Q_buscaNotaporCte, "NUMERO_DOCUMENTO");
    }
    Q_CTeSelecionado->First();
    if (operacao == "E" && !notas.empty()) {
      MessageDlg(
          "Atenção! O(s) CTe(s) possuem NFe(s) que ainda não foram Autorizadas!\rVerifique: \r" +
              notas,
          mtWarning, {mbOK});
      return false;
    }
  }
  if (operacao == "E" && formaEmissaoSelecionadaCTe().codigo == 5 &&
      justificativaContingencia().empty()) {
    MessageDlg("Atenção! Informe o motivo da Contingência para prosseguir! ", mtWarning, {mbOK});
    return false;
  }
  return segue;
}

// ------------------------------------------------------------------ modes

void TF_eDoc::carregarModosCTe() {
  comboModo->Items()->Clear();
  for (const char* m : {"Normal", "FS-DA", "SVC-RS", "SVC-SP"}) comboModo->Items()->Add(m);
  comboModo->SetItemIndex(0);
  if (!vPermiteContigenciaFSDA) desabilitarItemModo(comboModo, 1, true);
}

TFormaEmissao TF_eDoc::formaEmissaoSelecionadaCTe() const {
  TFormaEmissao f;
  switch (comboModo->ItemIndex()) {
    case 1:
      f.codigo = 5;
      f.descricao = "FS-DA";
      break;
    case 2:
      f.codigo = 7;
      f.descricao = "SVC-RS";
      break;
    case 3:
      f.codigo = 8;
      f.descricao = "SVC-SP";
      break;
    default:
      break;
  }
  f.MotivoContingencia = justificativaContingencia();
  return f;
}

void TF_eDoc::setarFormaEmissaoCTe(TCTe& cte) {
  const TFormaEmissao forma = formaEmissaoSelecionadaCTe();
  cte.descricaoFormaEmissao = forma.descricao;
  GravaFormaEmissao("ZELTA_FIS.CTE", "ID_CTE", cte.id_cte, static_cast<int>(forma.codigo),
                    forma.codigo == 5, justificativaContingencia(), "CTe");
}

std::string TF_eDoc::retornaModoCTe() {
  const std::string resposta = Manager.Get(urlManager("/ManagerAPIWeb/cte/modo?getconfig"));
  validaException(resposta);
  const std::string maiuscula = rtl::UpperCase(resposta);
  if (!Contem(maiuscula, "MODOOPERACAO=FSDA")) {
    exibeMensagemComunicacao(false, "");
    return "NORMAL";
  }
  const size_t a = maiuscula.find("AMBIENTE=");
  const std::string ambiente = a == std::string::npos ? "" : maiuscula.substr(a + 9, 1);
  lblAmbiente->SetCaption(ambiente == "2" ? "Homologação" : "Produção");
  comboModo->SetItemIndex(1);
  GroupBoxMotivoContingencia->SetVisible(true);
  exibeMensagemComunicacao(false, "");
  return "CONTINGENCIA";
}

void TF_eDoc::lerStatusServicoCTe(const std::string& resposta) {
  auto limpa = [](std::string t) {
    for (char& c : t)
      if (c == '|' || c == ';') c = ' ';
    return rtl::Trim(t);
  };
  auto depois = [](const std::string& t, const std::string& marca) {
    const size_t p = t.find(marca);
    return p == std::string::npos ? std::string() : t.substr(p + marca.size());
  };
  auto ate = [](const std::string& t, const std::string& marca) {
    const size_t p = t.find(marca);
    return p == std::string::npos ? t : t.substr(0, p);
  };
  std::string t = depois(resposta, "AMBIENTE=");
  lblAmbiente->SetCaption(limpa(ate(t, "MODOATUAL")));
  t = depois(t, "MODOATUAL=");
  const std::string inicio = rtl::UpperCase(t.substr(0, 10));
  size_t tamanho = 0;
  if (inicio.rfind("NORMAL", 0) == 0)
    tamanho = 6;
  else if (inicio.rfind("FSDA", 0) == 0)
    tamanho = 4;
  else if (inicio.rfind("SVCRS", 0) == 0 || inicio.rfind("SVCSP", 0) == 0)
    tamanho = 5;
  const std::string modo = rtl::Trim(t.substr(0, tamanho));
  const int indice = modo == "Normal"  ? 0
                     : modo == "FSDA"  ? 1
                     : modo == "SVCRS" ? 2
                     : modo == "SVCSP" ? 3
                                       : -1;
  if (indice >= 0) comboModo->SetItemIndex(indice);
  GroupBoxMotivoContingencia->SetVisible(comboModo->ItemIndex() == 1);
  t = depois(t, "SCAN=");
  t = t.size() > 3 ? t.substr(3) : std::string();
  lblScan->SetCaption(limpa(ate(t, "NORMAL=")));
  t = depois(t, "NORMAL=");
  t = t.size() > 3 ? t.substr(3) : std::string();
  lblSefaz->SetCaption(limpa(ate(t, "[Estatística]")));
}

void TF_eDoc::atualizarStatusServicoCTe() {
  if (!btnAtualizaStatus->Enabled()) return;
  btnAtualizaStatus->SetEnabled(false);
  exibirLog("Consultando Status do Serviço...", clBlack);
  try {
    const std::string resposta = Manager.Get(urlManager("/ManagerAPIWeb/cte/status"));
    if (verificarCertificadoVencido(resposta)) return;
    validaException(resposta);
    lerStatusServicoCTe(resposta);
  } catch (const rtl::Exception&) {
    // The clerk may ask again at once; the timer gives the button back after a success.
    btnAtualizaStatus->SetEnabled(true);
    throw;
  }
  RichProgresso->Clear();
  TimerAtualizaStatus->SetEnabled(true);
}

void TF_eDoc::alterarModoCTe() {
  alterarModoCTe(formaEmissaoSelecionadaCTe().descricao);
}

void TF_eDoc::alterarModoCTe(const std::string& nomeModo) {
  try {
    RichProgresso->Clear();
    exibirLog("Solicitando alteração de modo ...", clBlack);
    std::string nome = nomeModo;
    nome.erase(std::remove(nome.begin(), nome.end(), '-'), nome.end());
    const std::string resposta =
        Manager.Get(urlManager("/ManagerAPIWeb/cte/modo?Modo=" + rtl::Trim(nome)));
    exibirLog("recuperando retorno ...", clBlack);
    validaException(resposta);
    validarModo(resposta);
    if (comboModo->ItemIndex() != 1) atualizarStatusServicoCTe();
    if (rtl::UpperCase(nomeModo) != "FS-DA") {
      GroupBoxMotivoContingencia->SetVisible(false);
      MessageDlg("Modo de Emissão alterado com sucesso para " + nomeModo, mtInformation, {mbOK});
    } else {
      GroupBoxMotivoContingencia->SetVisible(true);
      MessageDlg("Modo de Emissão alterado com sucesso para Contingência " + nomeModo +
                     "\rInforme o Motivo da Contingência.",
                 mtInformation, {mbOK});
    }
  } catch (const rtl::EAbort&) {
    throw;
  } catch (const rtl::Exception& e) {
    MessageDlg(std::string("Problemas ao alterar Modo! Verifique a mensagem em vermelho no campo "
                           "Progresso!\r") +
                   e.what(),
               mtError, {mbOK});
  }
}

// ------------------------------------------------------------------ layout and lot

void TF_eDoc::gerarTX2CTe(TCTe& cte) {
  if (!geradorTX2CTe_) {
    geradorTX2CTe_ = std::make_unique<TGeradorTX2CTe>(Database1());
    geradorTX2CTe_->Log = [this](const std::string& t, TColor c) { exibirLog(t, c); };
  }
  geradorTX2CTe_->gerarTX2CTe(cte);
  gravarTX2CTe(cte);
}

void TF_eDoc::gravarTX2CTe(const TCTe& cte) {
  try {
    std::string texto;
    for (const std::string& l : cte.CTe) texto += l + "\r\n";
    data::TQuery q(&Database1());
    q.SetSQLText("UPDATE ZELTA_FIS.CTE SET ARQUIVO_TX2 = :TX2 WHERE ID_CTE = :ID");
    q.ParamByName("TX2")->SetAsMemo(texto);
    q.ParamByName("ID")->SetAsInteger(cte.id_cte);
    q.ExecSQL();
  } catch (const rtl::EAbort&) {
    throw;
  } catch (const rtl::Exception&) {
  }
}

namespace {

// The company's CT-e layout version, trimmed.
std::string VersaoCTe(double empresa) {
  data::TQuery q(&Database1());
  q.SetSQLText(
      "SELECT NVL(VERSAO_CTE_MODAL, '4.00') VERSAO FROM ZELTA_NFE.PARAMETROS"
      " WHERE CODIGO_EMPRESA = :EMPRESA");
  q.ParamByName("EMPRESA")->SetAsFloat(empresa);
  q.Open();
  return q.IsEmpty() ? std::string("4.00") : rtl::Trim(Campo(q, "VERSAO"));
}

std::string TextoLote(const rtl::TStringList& lote) {
  std::string t;
  for (const std::string& l : lote) t += l + "\r\n";
  return t;
}

}  // namespace

std::int64_t TF_eDoc::gerarLoteCTe(rtl::TStringList& lote) {
  const std::int64_t numero = ProximoSequencial("ZELTA_FIS.SQ_CTE_NUMERO_LOTE");
  const std::string versao = VersaoCTe(empresaDocumentos());
  if (versao == "4.00") return numero;
  lote.Add("incluirenviCTe");
  lote.Add("idLote=" + std::to_string(numero));
  lote.Add("versao=" + versao);
  lote.Add("salvarenviCTe");
  return numero;
}

TRetornoManager TF_eDoc::consultarCTe(const std::string& chave, double idCte) {
  const std::string resposta =
      Manager.Get(urlManager(std::string("/ManagerAPIWeb/cte/consulta?limite=1&") +
                             kCamposConsultaCTe + "chave=" + CodificaURL(chave)));
  validaException(resposta);
  const std::vector<std::string> linhas = LinhasResposta(resposta);
  return lerRetornoDocumento(linhas.empty() ? std::string() : linhas.front(), idCte);
}

TRetornoManager TF_eDoc::enviarLoteCTe(data::TQuery* selecao) {
  if (retornaNumeracaoAutomatica("CTE") == "1")
    throw rtl::Exception(
        "Atenção! Operação não permitida!\r    O ducumento CT-e está com numeração\r      "
        "automática ativa no ManagerEdoc.");
  const std::string versao = VersaoCTe(empresaDocumentos());
  const TFormaEmissao forma = formaEmissaoSelecionadaCTe();
  if (!geradorTX2CTe_) {
    geradorTX2CTe_ = std::make_unique<TGeradorTX2CTe>(Database1());
    geradorTX2CTe_->Log = [this](const std::string& t, TColor c) { exibirLog(t, c); };
  }
  TRetornoManager ultimo;
  // Another clerk may have sent or changed the CT-e since it was chosen: it goes to processing
  // only from typing, in the statement that moves it, and is left out otherwise.
  auto prepara = [&](TCTe& cte, data::TDataSet& linha) {
    cte.id_cte = static_cast<std::int32_t>(linha.FieldByName("ID_CTE")->AsInteger());
    cte.chave_acesso = rtl::Trim(Campo(linha, "CHAVE_ACESSO"));
    if (!reservarCTeEnvio(cte.id_cte)) {
      exibirLog("CTe " + Campo(linha, "NUMERO_DOCUMENTO") +
                    " não enviado: outro usuário o alterou enquanto isso.",
                clRed);
      return false;
    }
    setarFormaEmissaoCTe(cte);
    gerarTX2CTe(cte);
    return true;
  };

  if (versao != "4.00") {
    exibirLog("Montando lote de envio CTe...", clBlack);
    rtl::TStringList lote;
    const std::int64_t numero = gerarLoteCTe(lote);
    lote.Add("Formato=tx2");
    int adicionados = 0;
    for (selecao->First(); !selecao->Eof(); selecao->Next()) {
      const std::string numeroCTe = Campo(*selecao, "NUMERO_DOCUMENTO");
      if (!geradorTX2CTe_->validarTagsCTe(numeroCTe, selecao->FieldByName("ID_CTE")->AsFloat()))
        continue;
      TCTe cte;
      if (!prepara(cte, *selecao)) continue;
      for (const std::string& l : cte.CTe) lote.Add(l);
      ++adicionados;
      exibirLog("CTe " + numeroCTe + " adicionado ao lote.", clBlack);
    }
    // A lot with no CT-e would only be refused by the server.
    if (adicionados == 0) {
      exibirLog("Nenhum CTe foi enviado: nenhum passou na verificação das tags.", clRed);
      return ultimo;
    }
    exibirLog("Enviando Lote...aguardando retorno da SEFAZ", clBlack);
    validaException(Manager.Post(urlManager("/ManagerAPIWeb/cte/envia"),
                                 {{"arquivo", TextoLote(lote)}}, TCodificacaoCorpo::V));
    const std::string resposta =
        Manager.Get(urlManager(std::string("/ManagerAPIWeb/cte/consulta?") + kCamposConsultaCTe +
                               "lote=" + std::to_string(numero)));
    selecao->Close();
    selecao->Open();
    const std::string& d = Manager.Delimitador();
    for (const std::string& linha : LinhasResposta(resposta)) {
      const size_t a = d.empty() ? std::string::npos : linha.find(d);
      if (a == std::string::npos) continue;
      const size_t b = linha.find(d, a + d.size());
      const std::string chave = rtl::Trim(linha.substr(
          a + d.size(), b == std::string::npos ? std::string::npos : b - a - d.size()));
      if (chave.empty() || !selecao->Locate("CHAVE_ACESSO", rtl::Variant(chave))) continue;
      const double id = selecao->FieldByName("ID_CTE")->AsFloat();
      try {
        ultimo = interpretarRetornoNFe(id, chave, false, forma.descricao, linha);
        atualizarSituacaoCTe(ultimo, false);
        exibirRetornoCTe(ultimo);
      } catch (const rtl::EAbort&) {
        throw;
      } catch (const rtl::Exception& e) {
        try {
          TCTe cte;
          cte.id_cte = static_cast<std::int32_t>(id);
          setarFormaEmissaoCTe(cte);
        } catch (const rtl::Exception&) {
        }
        exibirLog(e.what(), clRed);
      }
    }
    return ultimo;
  }

  // Layout 4.00: one CT-e per request, in the order the clerk sees them.
  TcxGridDBTableView* grade =
      PageControl1->ActivePage() == TabSheetViagem ? cxGridDBTViagem : cxGridDBTCTeAvulso;
  std::vector<std::string> numeros;
  {
    data::TDataSet* lista = grade->DataSource() ? grade->DataSource()->DataSet() : nullptr;
    if (lista && lista->Active())
      for (int rec : grade->VisibleRecords()) {
        data::TRowPeek peek(*lista, rec);
        numeros.push_back(Campo(*lista, "NUMERO_DOCUMENTO"));
      }
  }
  for (const std::string& numeroCTe : numeros) {
    if (!selecao->Locate("NUMERO_DOCUMENTO", rtl::Variant(numeroCTe))) continue;
    rtl::TStringList linhas;
    linhas.Add("Formato=tx2");
    const double id = selecao->FieldByName("ID_CTE")->AsFloat();
    const std::string chave = rtl::Trim(Campo(*selecao, "CHAVE_ACESSO"));
    if (!geradorTX2CTe_->validarTagsCTe(chave, id)) {
      exibirLog("CTe " + numeroCTe + " não enviado: corrija as tags e envie novamente.", clRed);
      continue;
    }
    TCTe cte;
    if (!prepara(cte, *selecao)) continue;
    for (const std::string& l : cte.CTe) linhas.Add(l);
    exibirLog("CTe " + numeroCTe + " enviado a SEFAZ.", clBlack);
    exibirLog("CTe " + numeroCTe + " aguardando retorno da SEFAZ", clBlack);
    validaException(Manager.Post(urlManager("/ManagerAPIWeb/cte/envia"),
                                 {{"arquivo", TextoLote(linhas)}}, TCodificacaoCorpo::V));
    TRetornoManager r = consultarCTe(cte.chave_acesso, id);
    if (r.situacao != "A") continue;
    try {
      atualizarSituacaoCTe(r, false);
      exibirRetornoCTe(r);
      exibirLog("", clBlack);
      ultimo = r;
    } catch (const rtl::EAbort&) {
      throw;
    } catch (const rtl::Exception& e) {
      exibirLog(e.what(), clRed);
    }
  }
  return ultimo;
}

// ------------------------------------------------------------------ answers

void TF_eDoc::gravarXMLCTe(const TRetornoManager& r) {
  std::string xml = r.xmlDestinatario;
  if (xml.empty()) {
    std::string resposta;
    try {
      resposta =
          Manager.Get(urlManager("/ManagerAPIWeb/cte/xml?ChaveNota=" + CodificaURL(r.chaveAcesso)));
    } catch (const rtl::EAbort&) {
      throw;
    } catch (const rtl::Exception&) {
      resposta.clear();
    }
    // A refused fetch is no XML: the CT-e keeps what it had (only an authorised one needs it).
    if (validaExceptionSemRetornarExcecao(resposta)) {
      if (r.situacao != "A") return;
      exibirLog("CTe: " + rtl::Trim(r.numero_documento) + " : Falha ao obter o XML do CTe! " +
                    rtl::Trim(resposta),
                clRed);
      return;
    }
    xml = extrairXMLProcessado(resposta);
  }
  if (xml.empty()) return;
  try {
    data::TQuery q(&Database1());
    q.SetSQLText("UPDATE ZELTA_FIS.CTE SET ARQUIVO_CTE = :XML WHERE ID_CTE = :ID");
    q.ParamByName("XML")->SetAsMemo(xml);
    q.ParamByName("ID")->SetAsFloat(r.id_documento);
    q.ExecSQL();
  } catch (const rtl::EAbort&) {
    throw;
  } catch (const rtl::Exception& e) {
    throw rtl::Exception(std::string("Problemas ao setar o XML no CTe!\r") + e.what());
  }
}

void TF_eDoc::atualizarSituacaoCTe(const TRetornoManager& r, bool resolvendo) {
  gravarXMLCTe(r);
  const double id = r.id_documento;
  if (r.situacao == "A") {
    setarSituacaoCTeAutorizado(r);
  } else if (r.situacao == "G") {
    setarSituacaoCTeDenegado(id);
  } else if (r.situacao == "C") {
    setarSituacaoCTeCancelado(r.chaveAcesso, "R", id);
  } else if (r.situacao == "P") {
    setarSituacaoCTeProcessamento(id);
  } else if (r.situacao == "D" && resolvendo) {
    descartarCTe(r.chaveAcesso);
    setarSituacaoCTeDigitacao(id);
  }
}

void TF_eDoc::exibirRetornoCTe(const TRetornoManager& r) {
  const std::string inicio = "CTe: " + rtl::Trim(r.numero_documento) + " : Resultado: ";
  if ((r.situacao == "P" && r.descricaoFormaEmissao == "FS-DA") || r.situacao == "C") {
    exibirLog(inicio + r.descricaoRetorno, clGreen);
    return;
  }
  const std::string texto = inicio + rtl::Trim(r.codigoRetorno) + "  " + r.descricaoRetorno;
  if (r.situacao == "P" || r.situacao == "D" || r.situacao == "G")
    exibirLog(texto, clRed);
  else if (r.situacao == "A")
    exibirLog(texto, clGreen);
  else
    exibirLog(texto, clBlack);
}

// ------------------------------------------------------------------ send, resolve, discard

void TF_eDoc::enviarCTeFacade() {
  data::TQuery* selecao = selecionarCTe();
  if (!verificaSelecaoEnvioCTe("E")) return;
  const std::vector<double> processados = IdsSelecao(*selecao, "ID_CTE");
  try {
    if (!selecao->IsEmpty()) atualizarStatusServicoCTe();
    RichProgresso->Clear();
    enviarLoteCTe(selecao);
    exibirLog("", clBlack);
    finalizarProcessamentoCTe(selecao, true);
  } catch (const rtl::EAbort&) {
    reselecionarCTe(processados);
  } catch (const rtl::Exception& e) {
    reselecionarCTe(processados);
    exibirLog(e.what(), clRed);
  }
}

void TF_eDoc::resolverCTeFacade() {
  data::TQuery* selecao = selecionarCTe();
  const std::vector<double> processados = IdsSelecao(*selecao, "ID_CTE");
  try {
    RichProgresso->Clear();
    if (formaEmissaoSelecionadaCTe().codigo != 1) {
      MessageDlg("Atenção! Somente é possível utilizar o Resolve no modo Normal!", mtWarning,
                 {mbOK});
      return;
    }
    if (!verificaSelecaoEnvioCTe("R")) return;
    if (!selecao->IsEmpty()) atualizarStatusServicoCTe();
    std::vector<std::pair<double, std::string>> ctes;
    for (selecao->First(); !selecao->Eof(); selecao->Next())
      ctes.emplace_back(selecao->FieldByName("ID_CTE")->AsFloat(),
                        rtl::Trim(Campo(*selecao, "CHAVE_ACESSO")));
    for (const auto& [id, chave] : ctes) {
      resolverCTe(id, chave);
      exibirLog("", clBlack);
    }
    finalizarProcessamentoCTe(selecionarCTe(), true);
  } catch (const rtl::EAbort&) {
    reselecionarCTe(processados);
  } catch (const rtl::Exception& e) {
    reselecionarCTe(processados);
    exibirLog(e.what(), clRed);
  }
}

TRetornoManager TF_eDoc::resolverCTe(double idCte, const std::string& chave) {
  TRetornoManager r;
  try {
    exibirLog("Consultando CTe ...", clBlack);
    r = consultarCTe(chave, idCte);
    const std::string s = rtl::UpperCase(rtl::Trim(r.situacao));
    if (s != "P" && !s.empty() && s != "REGISTRADA" && s != "ENVIADA" && s != "REJEITADA") {
      if (r.descricaoRetorno.empty())
        r.descricaoRetorno = "CTe Resolvido, faça as correções e transmita novamente";
    } else {
      exibirLog("Setando parâmetros ...", clBlack);
      exibirLog("Resolvendo CTe...", clBlack);
      try {
        const std::string resposta = Manager.Post(urlManager("/ManagerAPIWeb/cte/resolve"),
                                                  {{"chaveNota", chave}}, TCodificacaoCorpo::V);
        if (verificarServicoParalisado(resposta)) rtl::Abort();
        validaException(resposta);
      } catch (const rtl::Exception& e) {
        const bool abortado = dynamic_cast<const rtl::EAbort*>(&e) != nullptr;
        if (!Contem(e.what(), "EspdManCTeHandleNotFoundException")) descartarCTe(chave);
        setarSituacaoCTeDigitacao(idCte);
        if (abortado) return r;
        throw;
      }
      r = consultarCTe(chave, idCte);
    }
    exibirLog("Processando retorno...", clBlack);
    atualizarSituacaoCTe(r, true);
    exibirRetornoCTe(r);
  } catch (const rtl::EAbort&) {
    throw;
  } catch (const rtl::Exception& e) {
    exibirLog(e.what(), clRed);
  }
  return r;
}

void TF_eDoc::descartarCTe(const std::string& chave) {
  try {
    validaException(Manager.Post(urlManager("/ManagerAPIWeb/cte/descarta"), {{"chaveNota", chave}},
                                 TCodificacaoCorpo::V));
  } catch (const rtl::EAbort&) {
    throw;
  } catch (const rtl::Exception& e) {
    if (Contem(e.what(), "não foi encontrad")) return;
    throw rtl::Exception(std::string("Problemas ao descartar CTe do Manager e-Doc!") + e.what());
  }
}

// ------------------------------------------------------------------ insurance endorsement

void TF_eDoc::btnAverbarSeguroClick(TObject*) {
  if (FSemControle) {
    MessageDlg(
        "Atenção! \"Não poder ser efetuada a Averbação do Documento Fiscal\"! Processo sem "
        "Controle.",
        mtWarning, {mbOK});
    return;
  }
  RichProgresso->Clear();
  exibirLog("Iniciando processo de Averbação Seguro CTe...", clBlack);
  try {
    finalizarProcessamentoCTe(selecionarCTe(), false);
  } catch (const rtl::EAbort&) {
  } catch (const rtl::Exception&) {
  }
}

void TF_eDoc::finalizarProcessamentoCTe(data::TQuery* selecao, bool comStatus) {
  const std::vector<double> processados = IdsSelecao(*selecao, "ID_CTE");
  try {
    if (comStatus && !selecao->IsEmpty()) atualizarStatusServicoCTe();
    averbarSeguroCTe(selecao);
    averbarSeguroCTe(selecionarCTeAverbacaoPendente());
    reselecionarCTe(processados);
  } catch (const rtl::EAbort&) {
    reselecionarCTe(processados);
  } catch (const rtl::Exception& e) {
    reselecionarCTe(processados);
    exibirLog(e.what(), clRed);
  }
}

data::TQuery* TF_eDoc::selecionarCTeAverbacaoPendente() {
  LimpaClausulaIn(1);
  Q_CtePendenteAverbacaoSeguro->Close();
  for (Q_CtePendenteAverbacaoSeguro->Open(); !Q_CtePendenteAverbacaoSeguro->Eof();
       Q_CtePendenteAverbacaoSeguro->Next())
    InsereClausulaIn(1, Q_CtePendenteAverbacaoSeguro->FieldByName("ID_CTE")->Value());
  Q_CTeSelecionado->Close();
  Q_CTeSelecionado->Open();
  return Q_CTeSelecionado;
}

void TF_eDoc::averbarSeguroCTe(data::TQuery* selecao) {
  // The rows first: the query is reopened by what follows.
  struct TLinha {
    double id;
    std::string situacao, numero;
    double empresa;
  };
  std::vector<TLinha> linhas;
  for (selecao->First(); !selecao->Eof(); selecao->Next())
    linhas.push_back({selecao->FieldByName("ID_CTE")->AsFloat(), Campo(*selecao, "SITUACAO"),
                      Campo(*selecao, "NUMERO_DOCUMENTO"),
                      selecao->FieldByName("CODIGO_EMPRESA")->AsFloat()});
  for (const TLinha& l : linhas) {
    const bool cancelamento = l.situacao == "C";
    const std::string operacao = cancelamento ? "Cancelamento Averbação" : "Averbado";
    TXMLAverbacao r;
    AverbaSeguroCTe(cancelamento ? 1 : 0, r, l.id);
    switch (r.tipoRetorno) {
      case trAverbado:
        exibirLog("", clGreen);
        gravarRetornoAverbacao(r, cancelamento, l.id);
        exibirLog("Averbação Seguro. CTe " + r.NumDoc + " " + operacao +
                      " com Sucesso! Protocolo Averbação: " + r.ProtocoloAverbacao,
                  clGreen);
        break;
      case trErroAverbacao:
        exibirLog("", clRed);
        if (r.CodigoErro == "001") {
          exibirLog("Averbação Seguro. CTe " + r.NumDoc + ". Erro: 001 | " + r.DescCompletaErro,
                    clRed);
          break;
        }
        gravarRetornoAverbacao(r, cancelamento, l.id);
        exibirLog("Averbação Seguro. CTe " + l.numero + ". Erro: " + r.CodigoErro + " | " +
                      r.DescCompletaErro,
                  clRed);
        break;
      case trTeste: {
        // A test answer in production insures nothing: the endorsement stays pending.
        data::TQuery q(&Database1());
        q.SetSQLText(
            "SELECT NVL(AMBIENTE_CTE, 2) AMBIENTE FROM ZELTA_NFE.PARAMETROS"
            " WHERE CODIGO_EMPRESA = :EMPRESA");
        q.ParamByName("EMPRESA")->SetAsFloat(l.empresa);
        q.Open();
        if (!q.IsEmpty() && q.FieldByName("AMBIENTE")->AsInteger() == 1) {
          TXMLAverbacao pendente = r;
          pendente.tipoRetorno = trErroAverbacao;
          exibirLog("", clRed);
          gravarRetornoAverbacao(pendente, cancelamento, l.id);
          exibirLog("Averbação Seguro. CTe " + l.numero +
                        ". A seguradora respondeu em ambiente de teste; a averbação continua "
                        "pendente.",
                    clRed);
          break;
        }
        exibirLog("", clGreen);
        gravarRetornoAverbacao(r, cancelamento, l.id);
        exibirLog("Averbação Seguro. CTe " + r.NumDoc +
                      " Averbado com Sucesso! Protocolo Averbação: " + r.ProtocoloAverbacao,
                  clGreen);
        break;
      }
      case trNaoUtilizaWebService:
      case trNaoPossuiSeguradora:
        break;
    }
  }
}

void TF_eDoc::gravarRetornoAverbacao(const TXMLAverbacao& r, bool cancelamento, double idCte) {
  const bool sucesso = r.tipoRetorno == trAverbado || r.tipoRetorno == trTeste;
  const std::string situacao = !sucesso ? "P" : cancelamento ? "C" : "A";
  auto executa = [](const std::string& sql, const TValoresBloco& valores) {
    data::TQuery q(&Database1());
    q.SetSQLText(sql);
    for (const auto& [nome, valor] : valores) q.ParamByName(nome)->SetValue(valor);
    q.ExecSQL();
  };
  if (situacao == "P") {
    executa(
        "UPDATE ZELTA_FIS.CTE_SEGURO SET SITUACAO_AVERBACAO = :SITUACAO_AVERBACAO"
        " WHERE ID_CTE = :ID_CTE",
        {{"SITUACAO_AVERBACAO", situacao}, {"ID_CTE", idCte}});
    return;
  }
  const std::string data = !rtl::Trim(r.DataAverbacao).empty()
                               ? rtl::Trim(r.DataAverbacao) + " " + rtl::Trim(r.HoraAverbacao)
                               : rtl::FormatDateTime("dd/mm/yyyy hh:nn:ss", DataServidor());
  auto primeiro = [](const std::string& sql, const TValoresBloco& valores) {
    data::TQuery q(&Database1());
    q.SetSQLText(sql);
    for (const auto& [nome, valor] : valores) q.ParamByName(nome)->SetValue(valor);
    q.Open();
    return q.IsEmpty() ? rtl::Variant() : q.Fields()[0]->Value();
  };
  if (situacao == "A") {
    data::TQuery q(&Database1());
    q.SetSQLText(
        "UPDATE ZELTA_FIS.CTE_SEGURO SET ORIGEM_AVERBACAO = 'A', XML_RETORNO_AVERBACAO = :XML,"
        " NUMERO_AVERBACAO = :NUMERO, USUARIO_AVERBACAO = USER,"
        " DATA_AVERBACAO = TO_DATE(:DATA, 'DD/MM/YYYY HH24:MI:SS'), SITUACAO_AVERBACAO = 'A'"
        " WHERE ID_CTE = :ID_CTE");
    q.ParamByName("XML")->SetAsMemo(r.XML);
    q.ParamByName("NUMERO")->SetAsString(r.ProtocoloAverbacao);
    q.ParamByName("DATA")->SetAsString(data);
    q.ParamByName("ID_CTE")->SetAsFloat(idCte);
    q.ExecSQL();
    executa(
        "UPDATE ZELTA_FIS.CTE_VIAGEM_PEDIDO_SEGURO PS SET NUMERO_AVERBACAO = :NUMERO"
        " WHERE EXISTS (SELECT 1 FROM ZELTA_FIS.CTE_VIAGEM_PEDIDO VP, ZELTA_FIS.CTE_SEGURO CSS"
        "                WHERE CSS.ID_CTE = :ID_CTE AND CSS.ID_CTE = VP.ID_CTE"
        "                  AND VP.ID_CTE_VIAGEM_PEDIDO = PS.ID_CTE_VIAGEM_PEDIDO"
        "                  AND PS.ID_SEGURADORA = CSS.ID_SEGURADORA)",
        {{"NUMERO", r.ProtocoloAverbacao}, {"ID_CTE", idCte}});
    const rtl::Variant seguro = primeiro(
        "SELECT S.ID_MDFE_SEGURO FROM ZELTA_FIS.MDFE_DOCUMENTO T, ZELTA_FIS.MDFE_SEGURO S"
        " WHERE T.ID_CTE = :ID_CTE AND T.ID_MDFE = S.ID_MDFE"
        "   AND NOT EXISTS (SELECT 1 FROM ZELTA_FIS.MDFE_SEGURO_AVERBACAO A"
        "                    WHERE A.ID_MDFE_SEGURO = S.ID_MDFE_SEGURO"
        "                      AND A.NUMERO_AVERBACAO = :NUMERO)"
        " ORDER BY S.ID_MDFE_SEGURO",
        {{"ID_CTE", idCte}, {"NUMERO", r.ProtocoloAverbacao}});
    if (!seguro.IsNull())
      BlocoComCommit(
          "INSERT INTO ZELTA_FIS.MDFE_SEGURO_AVERBACAO (ID_MDFE_SEGURO_AVERBACAO,"
          " ID_MDFE_SEGURO, NUMERO_AVERBACAO)\n  VALUES "
          "(ZELTA_FIS.SQ_MDFE_SEGURO_AVERBACAO.NEXTVAL,"
          " :id_mdfe_seguro, :numero_averbacao)",
          {{"id_mdfe_seguro", seguro}, {"numero_averbacao", r.ProtocoloAverbacao}},
          "Problemas ao gravar a averbação no MDFe");
    return;
  }
  data::TQuery q(&Database1());
  q.SetSQLText(
      "UPDATE ZELTA_FIS.CTE_SEGURO SET XML_RETORNO_CANCELAMENTO = :XML, NUMERO_AVERBACAO = :NUMERO,"
      " USUARIO_CANCELAMENTO = USER, DATA_CANCELAMENTO = TO_DATE(:DATA, 'DD/MM/YYYY HH24:MI:SS'),"
      " SITUACAO_AVERBACAO = 'C' WHERE ID_CTE = :ID_CTE");
  q.ParamByName("XML")->SetAsMemo(r.XML);
  q.ParamByName("NUMERO")->SetAsString(r.ProtocoloAverbacao);
  q.ParamByName("DATA")->SetAsString(data);
  q.ParamByName("ID_CTE")->SetAsFloat(idCte);
  q.ExecSQL();
  const rtl::Variant averbacao = primeiro(
      "SELECT C.ID_MDFE_SEGURO_AVERBACAO FROM ZELTA_FIS.MDFE_DOCUMENTO T, ZELTA_FIS.MDFE_SEGURO S,"
      "       ZELTA_FIS.MDFE_SEGURO_AVERBACAO C"
      " WHERE T.ID_CTE = :ID_CTE AND T.ID_MDFE = S.ID_MDFE"
      "   AND C.ID_MDFE_SEGURO = S.ID_MDFE_SEGURO AND C.NUMERO_AVERBACAO = :NUMERO"
      " ORDER BY C.ID_MDFE_SEGURO_AVERBACAO",
      {{"ID_CTE", idCte}, {"NUMERO", r.ProtocoloAverbacao}});
  if (!averbacao.IsNull())
    BlocoComCommit(
        "DELETE FROM ZELTA_FIS.MDFE_SEGURO_AVERBACAO"
        " WHERE ID_MDFE_SEGURO_AVERBACAO = :id_mdfe_seguro_averbacao",
        {{"id_mdfe_seguro_averbacao", averbacao}}, "Problemas ao excluir a averbação do MDFe");
}
