#include "edoc/manager/U_eDoc.h"

#include <algorithm>

#include "edoc/manager/U_eDocContingenciaEPEC.h"
#include "edoc/manager/VerificacoesEdoc.h"
#include "frame/DataModuleLibrary.h"
#include "frame/routines/Rotinas.h"
#include "frame/routines/U_ZELTA.h"
#include "frame/routines/U_ZELTA_Arquivos.h"
#include "frame/routines/U_ZELTA_Controles.h"
#include "platform/rtl/Scrambler.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Dialogs.h"

using namespace vcl;

TF_eDoc* F_eDoc = nullptr;

namespace {

constexpr int kLarguraBotao = 75;
constexpr int kAlturaBotao = 24;
constexpr TColor kCorTitulo = RGB(0, 51, 102);

TSpeedButton* Botao(TForm* dono, TWinControl* pai, const char* nome, const std::string& texto,
                    int x, int y, int w = kLarguraBotao) {
  auto* b = new TSpeedButton(dono);
  b->SetName(nome);
  b->SetParent(pai);
  b->SetCaption(texto);
  b->SetBounds(x, y, w, kAlturaBotao);
  return b;
}

TLabel* Rotulo(TForm* dono, TWinControl* pai, const char* nome, const std::string& texto, int x,
               int y, int w = 120) {
  auto* l = new TLabel(dono);
  l->SetName(nome);
  l->SetParent(pai);
  l->SetCaption(texto);
  l->SetBounds(x, y, w, 16);
  return l;
}

TPanel* Painel(TForm* dono, TWinControl* pai, const char* nome, TAlign alinhamento, int altura) {
  auto* p = new TPanel(dono);
  p->SetName(nome);
  p->SetParent(pai);
  p->SetBevelOuter(bvNone);
  p->SetHeight(altura);
  p->SetAlign(alinhamento);
  return p;
}

TGroupBox* Grupo(TForm* dono, TWinControl* pai, const char* nome, const std::string& texto, int x,
                 int y, int w, int h) {
  auto* g = new TGroupBox(dono);
  g->SetName(nome);
  g->SetParent(pai);
  g->SetCaption(texto);
  g->SetBounds(x, y, w, h);
  return g;
}

TTabSheet* Aba(TForm* dono, TPageControl* pc, const char* nome, const std::string& texto) {
  auto* t = new TTabSheet(dono);
  t->SetName(nome);
  t->SetPageControl(pc);
  t->SetCaption(texto);
  return t;
}

void Negrito(TControl* c, TColor cor, int tamanho = 8) {
  TFont f = c->Font();
  f.Style = fsBold;
  f.Color = cor;
  f.Size = tamanho;
  c->SetFont(f);
}

// A query of the shared session whose marks (SEL) and refreshed numbers live only in memory.
data::TQuery* Consulta(TForm* dono, const char* nome, bool marcasEmMemoria) {
  auto* q = Own<data::TQuery>(dono, nome, "TQuery", &Database1());
  q->SetName(nome);
  if (marcasEmMemoria) {
    auto* upd = Own<data::TUpdateSQL>(dono, std::string("Upd") + nome, "TUpdateSQL");
    upd->SetInsertSQL({"/* somente em memória */"});
    upd->SetModifySQL({"/* somente em memória */"});
    upd->SetDeleteSQL({"/* somente em memória */"});
    q->SetCachedUpdates(true);
    q->SetUpdateObject(upd);
  }
  return q;
}

// A grid over a list query, its first column the selection mark.
TcxGridDBTableView* Grade(TForm* dono, TWinControl* pai, const char* nomeGrade,
                          const char* nomeVisao, data::TQuery* q, TcxGrid*& grade) {
  auto* fonte = Own<data::TDataSource>(dono, std::string("DS_") + q->Name(), "TDataSource");
  fonte->SetDataSet(q);
  grade = new TcxGrid(dono);
  grade->SetName(nomeGrade);
  grade->SetParent(pai);
  grade->SetAlign(alClient);
  auto* v = new TcxGridDBTableView(dono);
  v->SetName(nomeVisao);
  v->SetDataSource(fonte);
  grade->SetActiveView(v);
  return v;
}

TcxGridDBColumn* Coluna(TcxGridDBTableView* v, const std::string& campo, const std::string& titulo,
                        int largura, TAlignment alinhamento = taLeftJustify) {
  TcxGridDBColumn* c = v->CreateColumn();
  c->FieldName = campo;
  c->Caption = titulo;
  c->Width = largura;
  c->Editing = false;
  c->Alignment = alinhamento;
  return c;
}

void ColunaMarca(TcxGridDBTableView* v) {
  TcxGridDBColumn* c = Coluna(v, "SEL", " ", 26, taCenter);
  c->CheckBox = true;
  c->Editing = true;
}

// Numbers shown with a display pattern (the grids and labels show a field's text).
void Formata(data::TDataSet& q, const char* campo, const char* formato) {
  if (data::TField* f = q.FindField(campo))
    f->OnGetText = [formato](data::TField& c, std::string& texto, bool) {
      if (!c.IsNull()) texto = rtl::FormatFloat(formato, c.AsFloat());
    };
}

void FormataData(data::TDataSet& q, const char* campo) {
  if (data::TField* f = q.FindField(campo))
    f->OnGetText = [](data::TField& c, std::string& texto, bool) {
      if (!c.IsNull()) texto = rtl::FormatDateTime("dd/mm/yyyy", c.AsDateTime());
    };
}

std::string Texto(data::TDataSet* q, const char* campo) {
  if (!q || !q->Active()) return "";
  data::TField* f = q->FindField(campo);
  return f && !f->IsNull() ? f->DisplayText() : std::string();
}

bool TemLinhas(data::TQuery* q) {
  return q->Active() && !q->IsEmpty();
}

const char* kSqlSituacao =
    "SUBSTR(ZELTA_NFE.DESCRICAO_SITUACAO(NF.SITUACAO),1,100) SITUACAO_NOTA,\n"
    "       NVL(NF.FORMA_EMISSAO,1) FORMA_EMISSAO,\n"
    "       SUBSTR(ZELTA_NFE.DESCRICAO_FORMA_EMISSAO(NVL(NF.FORMA_EMISSAO,1)),1,255) MODO,\n";

}  // namespace

// ------------------------------------------------------------------ building the window

TF_eDoc::TF_eDoc(TComponent* AOwner) : TF_Single_Form5(AOwner) {
  SetName("F_eDoc");
  SetCaption("Gerenciador e-Doc");
  SetBounds(0, 0, 1010, 605);
  MontaConsultas();
  MontaTela();
  MontaCTe();
  MontaMDFe();
  MontaCartaFrete();
  MontaSaidas();
  MontaDocumentos();
  MontaGanchos();
  MontaBoletosEnvio();
  MontaViagemRomaneio();
  F_eDoc = this;
}

void TF_eDoc::MontaConsultas() {
  Q_Parametros = Consulta(this, "Q_Parametros", false);
  Q_Parametros->SetSQLText(
      "SELECT P.CODIGO_EMPRESA, P.MENSAGEIRO, P.EDOC_HOST, P.EDOC_PORTA,\n"
      "       NVL(P.EDOC_HTTPS,0) EDOC_HTTPS, P.EDOC_GRUPO, P.EDOC_USUARIO, P.EDOC_SENHA,\n"
      "       P.EDOC_DELIMITADOR, P.EDOC_MOTIVOS_CONTINGENCIA, P.IMPRESSORAS_EDOC,\n"
      "       NVL(P.ATIVA_CONTROLE_EPEC,0) ATIVA_CONTROLE_EPEC,\n"
      "       NVL(P.CONTROLE_EPEC_INTERVALO,0) CONTROLE_EPEC_INTERVALO,\n"
      "       NVL(P.QTD_DIAS_NOTIFICACAO,50) QTD_DIAS_NOTIFICACAO,\n"
      "       P.ARQUIVO_LOGO, P.ARQUIVO_RTM, E.CNPJ, E.UF, E.CIDADE,\n"
      "       CASE WHEN E.UF IN ('AC','AL','AP','DF','ES','MG','PB','RJ','RN','RO','RR','RS',\n"
      "                          'SC','SE','SP','TO') THEN 'SVC-AN' ELSE 'SVC-RS' END SVC\n"
      "  FROM ZELTA_FIS.EMPRESA E\n"
      "  LEFT JOIN ZELTA_NFE.PARAMETROS P ON P.CODIGO_EMPRESA = E.CODIGO_EMPRESA\n"
      " WHERE E.CODIGO_EMPRESA = :codigo_empresa");
  Q_ParametrosVendas = Consulta(this, "Q_ParametrosVendas", false);
  Q_ParametrosVendas->SetSQLText(
      "SELECT CODIGO_EMPRESA, NVL(UTILIZA_NFE,0) UTILIZA_NFE,\n"
      "       NVL(UTILIZA_MONITORAMENTO_VIAGEM,0) UTILIZA_MONITORAMENTO_VIAGEM,\n"
      "       NVL(INTEGRA_SAFE_TRACE,0) INTEGRA_SAFE_TRACE, LAYOUT_INTEGRACAO,\n"
      "       ID_DOCUMENTO_TERMO_COMPROMISSO\n"
      "  FROM ZELTA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA");

  // The one invoice; another company's or a received document is none of the manager's
  // unless the installation is in country 5860.
  Q_NFe = Consulta(this, "Q_NFe", true);
  Q_NFe->SetSQLText(
      std::string("SELECT 1 SEL, NF.ID_NOTA_FISCAL, NF.CODIGO_EMPRESA, NF.SITUACAO,\n       ") +
      kSqlSituacao +
      "       NF.ORIGEM, NF.SEQUENCIAL_NOTA, NF.ESPECIE, NF.SERIE,\n"
      "       NF.NUMERO_DOCUMENTO, NF.CHAVE_ACESSO, NF.DATA_EMISSAO,\n"
      "       NF.VALOR_TOTAL, NF.TIPO_DOCUMENTO, NF.NUMERO_PROTOCOLO,\n"
      "       NF.NUMERO_PROTOCOLO_CANCELAMENTO, NF.USUARIO_CANCELAMENTO,\n"
      "       D.CODIGO_ENTIDADE, D.NOME\n"
      "  FROM ZELTA_NFE.NOTA_FISCAL NF\n"
      "  LEFT JOIN ZELTA_VEN.ENTIDADE D ON D.ID_ENTIDADE = NF.ID_ENTIDADE_DESTINATARIO\n"
      " WHERE NF.ID_NOTA_FISCAL = :id_nota_fiscal\n"
      "   AND (NVL(NF.EMISSAO_PROPRIA,1) = 1 OR :codigo_pais_empresa = 5860)");
  Q_NFe->AfterOpen = [](data::TDataSet& q) {
    Formata(q, "VALOR_TOTAL", "#,0.00");
    FormataData(q, "DATA_EMISSAO");
  };

  // The invoices of the loads under key 14; a redelivery order only once its delivery control
  // row is finished.
  Q_Romaneio = Consulta(this, "Q_Romaneio", true);
  Q_Romaneio->SetSQLText(
      std::string(
          "SELECT CASE WHEN NF.SITUACAO IN ('P','D') THEN 1 ELSE 0 END SEL,\n"
          "       NF.ID_NOTA_FISCAL, NF.CODIGO_EMPRESA, NS.SEQUENCIAL_ROMANEIO, NF.ESPECIE,\n"
          "       NF.SERIE, NF.NUMERO_DOCUMENTO, NF.SITUACAO,\n       ") +
      kSqlSituacao +
      "       D.CODIGO_ENTIDADE, D.NOME, NF.DATA_EMISSAO, NF.DATA_SAIDA_ENTRADA,\n"
      "       NF.VALOR_TOTAL, NF.PESO_BRUTO, NF.CHAVE_ACESSO, NF.SEQUENCIAL_NOTA,\n"
      "       CASE WHEN NVL(P.REENTREGA,0) = 1 THEN 'Sim' ELSE 'Não' END REENTREGA,\n"
      "       (SELECT COUNT(*) FROM ZELTA_MAT.NOTA_SAIDA NS2, ZELTA_VEN.PEDIDO P2\n"
      "         WHERE P2.SEQUENCIAL_PEDIDO = NS2.SEQUENCIAL_PEDIDO\n"
      "           AND NVL(P2.REENTREGA,0) = 1\n"
      "           AND NS2.SEQUENCIAL_ROMANEIO IN\n"
      "               (SELECT NUMERO FROM ZELTA.CLAUSULA_IN WHERE CHAVE = 14)) QTDE_REENTREGA\n"
      "  FROM ZELTA_NFE.NOTA_FISCAL NF\n"
      "  JOIN ZELTA_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_NOTA_SAIDA = NF.SEQUENCIAL_NOTA\n"
      "  LEFT JOIN ZELTA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO\n"
      "  LEFT JOIN ZELTA_VEN.ENTIDADE D ON D.ID_ENTIDADE = NF.ID_ENTIDADE_DESTINATARIO\n"
      " WHERE NF.TIPO_DOCUMENTO = 1\n"
      "   AND NS.SEQUENCIAL_ROMANEIO IN (SELECT NUMERO FROM ZELTA.CLAUSULA_IN WHERE CHAVE = 14)\n"
      "   AND (NVL(P.REENTREGA,0) = 0 OR EXISTS\n"
      "        (SELECT 1 FROM ZELTA_VEN.CONTROLE_PEDIDO_ENTREGAS C\n"
      "          WHERE C.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO AND C.SITUACAO = 'F'))\n"
      " ORDER BY NF.NUMERO_DOCUMENTO, NF.ID_NOTA_FISCAL");
  Q_Romaneio->AfterOpen = [this](data::TDataSet& q) {
    Formata(q, "VALOR_TOTAL", "#,0.00");
    Formata(q, "PESO_BRUTO", "#,0.000");
    FormataData(q, "DATA_EMISSAO");
    vSequencialRomaneio = q.IsEmpty() ? 0 : q.FieldByName("SEQUENCIAL_ROMANEIO")->AsFloat();
  };
  Q_Romaneio->AfterScroll = [this](data::TDataSet& q) {
    if (!q.IsEmpty()) vSequencialRomaneio = q.FieldByName("SEQUENCIAL_ROMANEIO")->AsFloat();
  };

  // The inbound settlement invoices (producer's and own) of one cattle purchase order.
  Q_OrdemCompra = Consulta(this, "Q_OrdemCompra", true);
  Q_OrdemCompra->SetSQLText(
      std::string("SELECT CASE WHEN NF.SITUACAO IN ('P','D') THEN 1 ELSE 0 END SEL,\n"
                  "       NF.ID_NOTA_FISCAL, NF.CODIGO_EMPRESA, ANF.TIPO, NF.ESPECIE, NF.SERIE,\n"
                  "       NF.NUMERO_DOCUMENTO, NF.SITUACAO,\n       ") +
      kSqlSituacao +
      "       D.CODIGO_ENTIDADE, D.NOME, NF.DATA_EMISSAO, NF.VALOR_TOTAL, NF.CHAVE_ACESSO\n"
      "  FROM ZELTA_PEC.ACERTO A\n"
      "  JOIN ZELTA_PEC.ACERTO_NOTA_FISCAL ANF ON ANF.ID_ACERTO = A.ID_ACERTO\n"
      "  JOIN ZELTA_NFE.NOTA_FISCAL NF ON NF.SEQUENCIAL_NOTA = ANF.SEQUENCIAL_NOTA_ENTRADA\n"
      "                               AND NF.TIPO_DOCUMENTO = 0\n"
      "  LEFT JOIN ZELTA_VEN.ENTIDADE D ON D.ID_ENTIDADE = NF.ID_ENTIDADE_DESTINATARIO\n"
      " WHERE A.ID_ORDEM_COMPRA_GADO = :id_ordem_compra_gado\n"
      "   AND ANF.TIPO IN ('F','P')\n"
      " ORDER BY NF.NUMERO_DOCUMENTO, NF.ID_NOTA_FISCAL");
  Q_OrdemCompra->AfterOpen = [](data::TDataSet& q) {
    Formata(q, "VALOR_TOTAL", "#,0.00");
    FormataData(q, "DATA_EMISSAO");
  };

  // The addressed document of the inbound-invoice caller.
  Q_NotasDestinadas = Consulta(this, "Q_NotasDestinadas", false);
  Q_NotasDestinadas->SetSQLText(
      "SELECT M.ID_MDECONSULTARETORNO, M.CODIGO_EMPRESA, NVL(M.IMPORTADA,0) Importada,\n"
      "       M.ESPECIE especie, M.NOTA_ENTRADA nota_entrada, M.CHAVE chave_acesso_nfe\n"
      "  FROM ZELTA_NFE.NOTA_FISCAL NF\n"
      "  JOIN ZELTA_FIS.MDE_CONSULTARETORNO M ON M.CHAVE = NF.CHAVE_ACESSO\n"
      " WHERE NF.ID_NOTA_FISCAL = :id_nota_fiscal");

  // The lists of the kinds whose tabs other Parts fill; closed until then.
  Q_Cte = Consulta(this, "Q_Cte", true);
  Q_Viagem = Consulta(this, "Q_Viagem", true);
  Q_NFSe = Consulta(this, "Q_NFSe", true);
  Q_MDFe = Consulta(this, "Q_MDFe", true);
  Q_CTeSelecionado = Consulta(this, "Q_CTeSelecionado", true);

  // The chosen invoices (key 1): the order of a batch.
  Q_NFeSelecionada = Consulta(this, "Q_NFeSelecionada", true);
  Q_NFeSelecionada->SetSQLText(
      "SELECT NF.ID_NOTA_FISCAL, NF.SERIE, NF.NUMERO_DOCUMENTO, NF.ESPECIE, NF.SITUACAO,\n"
      "       NF.CHAVE_ACESSO, NVL(NF.FORMA_EMISSAO,1) FORMA_EMISSAO, NF.SEQUENCIAL_NOTA,\n"
      "       NF.CODIGO_EMPRESA, NF.TIPO_DOCUMENTO, NF.ORIGEM, NF.ARQUIVO_NFE,\n"
      "       NF.SEQUENCIAL_PEDIDO, NF.DATA_CRIACAO,\n"
      "       NVL(PN.NFE_TARJA_CANCELADA,0) NFE_TARJA_CANCELADA,\n"
      "       NVL(PN.IMPRIME_DOCUMENTO_PDF,0) IMPRIME_DOCUMENTO_PDF,\n"
      "       0 ID_RECEPCAO_PRODUTO, 0 SEQUENCIAL_PEDIDO_DESTINO,\n"
      "       0 FINALIZADA_TRANFERENCIA_PEDIDO, 0 BOTAO_TRANFERENCIA_PEDIDO,\n"
      "       (SELECT COUNT(*) FROM ZELTA_MAT.NOTA_SAIDA NS\n"
      "         WHERE NS.SEQUENCIAL_NOTA_SAIDA = NF.SEQUENCIAL_NOTA AND NF.TIPO_DOCUMENTO = 1\n"
      "           AND EXISTS (SELECT 1 FROM ZELTA_VEN.ITEM_PEDIDO IP\n"
      "                        WHERE IP.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO\n"
      "                          AND IP.MODO_EMBARQUE = 'L')) QTD_ITENS_LEITOR,\n"
      "       TO_CHAR(NULL) LINHA_DIGITAVEL,\n"
      "       NVL(P.REENTREGA,0) REENTREGA,\n"
      "       NVL(PV.UTILIZA_NFE,0) UTILIZA_NFE,\n"
      "       NF.NUMERO_RECIBO\n"
      "  FROM ZELTA_NFE.NOTA_FISCAL NF\n"
      "  LEFT JOIN ZELTA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = NF.SEQUENCIAL_PEDIDO\n"
      "  LEFT JOIN ZELTA_VEN.PARAMETROS PV ON PV.CODIGO_EMPRESA = NF.CODIGO_EMPRESA\n"
      "  LEFT JOIN ZELTA_NFE.PARAMETROS PN ON PN.CODIGO_EMPRESA = NF.CODIGO_EMPRESA\n"
      " WHERE NF.ID_NOTA_FISCAL IN (SELECT NUMERO FROM ZELTA.CLAUSULA_IN WHERE CHAVE = 1)\n"
      " ORDER BY NF.DATA_CRIACAO, NF.SERIE, NF.ESPECIE, NF.NUMERO_DOCUMENTO");

  // The user's printing preference: a new row takes its key from the sequence, a posted one
  // goes to the database at once.
  Q_UsuarioPreferencias = Consulta(this, "Q_UsuarioPreferencias", false);
  Q_UsuarioPreferencias->SetSQLText(
      "SELECT ID_USUARIO_PREFERENCIAS, UTILIZA_IMPRESSAO_EDOC, IMPRESSORA, ID_ENTIDADE\n"
      "  FROM ZELTA.USUARIO_PREFERENCIAS WHERE ID_ENTIDADE = :ID_ENTIDADE");
  UpdUsuarioPreferencias = Own<data::TUpdateSQL>(this, "UpdUsuarioPreferencias", "TUpdateSQL");
  UpdUsuarioPreferencias->SetInsertSQL(
      {"INSERT INTO ZELTA.USUARIO_PREFERENCIAS",
       "  (ID_USUARIO_PREFERENCIAS, UTILIZA_IMPRESSAO_EDOC, IMPRESSORA, ID_ENTIDADE)",
       "VALUES (:ID_USUARIO_PREFERENCIAS, :UTILIZA_IMPRESSAO_EDOC, :IMPRESSORA, :ID_ENTIDADE)"});
  UpdUsuarioPreferencias->SetModifySQL(
      {"UPDATE ZELTA.USUARIO_PREFERENCIAS",
       "   SET UTILIZA_IMPRESSAO_EDOC = :UTILIZA_IMPRESSAO_EDOC, IMPRESSORA = :IMPRESSORA",
       " WHERE ID_USUARIO_PREFERENCIAS = :OLD_ID_USUARIO_PREFERENCIAS"});
  UpdUsuarioPreferencias->SetDeleteSQL({"/* a preferência não é excluída */"});
  Q_UsuarioPreferencias->SetCachedUpdates(true);
  Q_UsuarioPreferencias->SetUpdateObject(UpdUsuarioPreferencias);
  Q_UsuarioPreferencias->AfterInsert = [](data::TDataSet& q) {
    q.FieldByName("ID_USUARIO_PREFERENCIAS")
        ->SetAsInteger(ProximoSequencial("ZELTA.SQ_USUARIO_PREFERENCIAS"));
  };
  Q_UsuarioPreferencias->AfterPost = [this](data::TDataSet&) {
    Q_UsuarioPreferencias->ApplyUpdates();
    Q_UsuarioPreferencias->CommitUpdates();
  };
}

void TF_eDoc::MontaTela() {
  // Bottom strips first: the first placed at the bottom stays lowest.
  MontaPainelImpressao();

  Panel1 = Painel(this, this, "Panel1", alBottom, 262);
  Panel1->SetBevelOuter(bvRaised);
  MontaPainelOperacoes();

  Panel4 = Painel(this, this, "Panel4", alBottom, 32);
  b_SelecionarTodos = Botao(this, Panel4, "b_SelecionarTodos", "Selecionar Todos", 8, 4, 120);
  b_DesmarcarTodos = Botao(this, Panel4, "b_DesmarcarTodos", "Desmarcar Todos", 132, 4, 120);
  b_InverterSelecao = Botao(this, Panel4, "b_InverterSelecao", "Inverter Seleção", 256, 4, 120);
  btnExportaRomaneioExcel =
      Botao(this, Panel4, "btnExportaRomaneioExcel", "Exportar para Excel", 380, 4, 130);
  b_SelecionarTodos->OnClick = [this](TObject* s) { b_SelecionarTodosClick(s); };
  b_DesmarcarTodos->OnClick = [this](TObject* s) { b_DesmarcarTodosClick(s); };
  b_InverterSelecao->OnClick = [this](TObject* s) { b_InverterSelecaoClick(s); };
  btnExportaRomaneioExcel->OnClick = [this](TObject* s) { btnExportaRomaneioExcelClick(s); };

  pnlVerificaCertificado = Painel(this, this, "pnlVerificaCertificado", alTop, 24);
  lblInfoCertificado = Rotulo(this, pnlVerificaCertificado, "lblInfoCertificado", "", 8, 4, 560);
  Negrito(lblInfoCertificado, clRed);
  Rotulo(this, pnlVerificaCertificado, "lblTituloCertificado", "Vencimento do Certificado:", 620, 4,
         160);
  lblInfoDataCertificado =
      Rotulo(this, pnlVerificaCertificado, "lblInfoDataCertificado", "", 785, 4, 200);

  PageControl1 = new TPageControl(this);
  PageControl1->SetName("PageControl1");
  PageControl1->SetParent(this);
  PageControl1->SetAlign(alClient);
  TabSheetNFe = Aba(this, PageControl1, "TabSheetNFe", "NFe");
  TabSheetRomaneio = Aba(this, PageControl1, "TabSheetRomaneio", "Romaneio");
  TabSheetOrdemCompra = Aba(this, PageControl1, "TabSheetOrdemCompra", "Ordem de Compra");
  TabSheetCTe = Aba(this, PageControl1, "TabSheetCTe", "CTe");
  TabSheetViagem = Aba(this, PageControl1, "TabSheetViagem", "Viagem");
  TabSheetNFSe = Aba(this, PageControl1, "TabSheetNFSe", "NFSe");
  TabSheetMDFe = Aba(this, PageControl1, "TabSheetMDFe", "MDFe");
  TabSheetDFe = Aba(this, PageControl1, "TabSheetDFe", " DFe ");
  PageControl1->OnChange = [this](TObject* s) { PageControl1Change(s); };

  // The one invoice as labelled fields.
  GroupNFe = Grupo(this, TabSheetNFe, "GroupNFe", "Nota Fiscal Eletrônica", 8, 6, 640, 150);
  struct Campo {
    const char* nomeTitulo;
    const char* titulo;
    TLabel** valor;
    const char* nome;
    int x, y, w;
  };
  const Campo campos[] = {
      {"lblTituloNFeDocumento", "Documento:", &lblNFeDocumento, "lblNFeDocumento", 12, 20, 200},
      {"lblTituloNFeSituacao", "Situação:", &lblNFeSituacao, "lblNFeSituacao", 330, 20, 200},
      {"lblTituloNFeDestinatario", "Destinatário:", &lblNFeDestinatario, "lblNFeDestinatario", 12,
       44, 520},
      {"lblTituloNFeEmissao", "Emissão:", &lblNFeEmissao, "lblNFeEmissao", 12, 68, 120},
      {"lblTituloNFeValor", "Valor Total:", &lblNFeValor, "lblNFeValor", 330, 68, 160},
      {"lblTituloNFeModo", "Modo:", &lblNFeModo, "lblNFeModo", 12, 92, 200},
      {"lblTituloNFeChave", "Chave de Acesso:", &lblNFeChave, "lblNFeChave", 12, 116, 420},
  };
  for (const Campo& c : campos) {
    Rotulo(this, GroupNFe, c.nomeTitulo, c.titulo, c.x, c.y, 100);
    *c.valor = Rotulo(this, GroupNFe, c.nome, "", c.x + 105, c.y, c.w);
    Negrito(*c.valor, kCorTitulo);
  }
  GroupCancelamento =
      Grupo(this, TabSheetNFe, "GroupCancelamento", "Cancelamento", 660, 6, 320, 80);
  Rotulo(this, GroupCancelamento, "lblTituloProtocoloCancelamento", "Protocolo:", 12, 20, 70);
  lblProtocoloCancelamento =
      Rotulo(this, GroupCancelamento, "lblProtocoloCancelamento", "", 85, 20, 220);
  Rotulo(this, GroupCancelamento, "lblTituloUsuarioCancelamento", "Usuário:", 12, 44, 70);
  lblUsuarioCancelamento =
      Rotulo(this, GroupCancelamento, "lblUsuarioCancelamento", "", 85, 44, 220);
  GroupCancelamento->SetVisible(false);

  cxGrid2DBTableView1 =
      Grade(this, TabSheetRomaneio, "cxGrid2", "cxGrid2DBTableView1", Q_Romaneio, cxGrid2);
  ColunaMarca(cxGrid2DBTableView1);
  Coluna(cxGrid2DBTableView1, "SEQUENCIAL_ROMANEIO", "Romaneio", 70, taRightJustify);
  Coluna(cxGrid2DBTableView1, "ESPECIE", "Esp", 40);
  Coluna(cxGrid2DBTableView1, "SERIE", "Série", 40);
  Coluna(cxGrid2DBTableView1, "NUMERO_DOCUMENTO", "Documento", 75, taRightJustify);
  Coluna(cxGrid2DBTableView1, "SITUACAO_NOTA", "Situação", 125);
  Coluna(cxGrid2DBTableView1, "MODO", "Modo", 60);
  Coluna(cxGrid2DBTableView1, "REENTREGA", "Reentrega", 65);
  Coluna(cxGrid2DBTableView1, "CODIGO_ENTIDADE", "Destinatário", 75, taRightJustify);
  Coluna(cxGrid2DBTableView1, "NOME", "Razão Social", 220);
  Coluna(cxGrid2DBTableView1, "DATA_EMISSAO", "Emissão", 75);
  Coluna(cxGrid2DBTableView1, "VALOR_TOTAL", "Valor Total", 90, taRightJustify);
  Coluna(cxGrid2DBTableView1, "PESO_BRUTO", "Peso Bruto", 80, taRightJustify);
  Coluna(cxGrid2DBTableView1, "CHAVE_ACESSO", "Chave Acesso", 290);

  cxGridDBTOrdemCompra = Grade(this, TabSheetOrdemCompra, "cxGridOrdemCompra",
                               "cxGridDBTOrdemCompra", Q_OrdemCompra, cxGridOrdemCompra);
  ColunaMarca(cxGridDBTOrdemCompra);
  Coluna(cxGridDBTOrdemCompra, "ID_NOTA_FISCAL", "Chave", 60, taRightJustify);
  Coluna(cxGridDBTOrdemCompra, "ESPECIE", "Esp", 40);
  Coluna(cxGridDBTOrdemCompra, "SERIE", "Série", 40);
  Coluna(cxGridDBTOrdemCompra, "NUMERO_DOCUMENTO", "Documento", 75, taRightJustify);
  Coluna(cxGridDBTOrdemCompra, "SITUACAO_NOTA", "Situação", 125);
  Coluna(cxGridDBTOrdemCompra, "MODO", "Modo", 60);
  Coluna(cxGridDBTOrdemCompra, "NOME", "Razão Social", 240);
  Coluna(cxGridDBTOrdemCompra, "DATA_EMISSAO", "Emissão", 75);
  Coluna(cxGridDBTOrdemCompra, "VALOR_TOTAL", "Valor Total", 90, taRightJustify);
  Coluna(cxGridDBTOrdemCompra, "CHAVE_ACESSO", "Chave Acesso", 290);

  cxGridDBTCTeAvulso =
      Grade(this, TabSheetCTe, "cxGridCTe", "cxGridDBTCTeAvulso", Q_Cte, cxGridCTe);
  cxGridDBTViagem =
      Grade(this, TabSheetViagem, "cxGridViagem", "cxGridDBTViagem", Q_Viagem, cxGridViagem);
  cxGridDBTNFSe = Grade(this, TabSheetNFSe, "cxGridNFSe", "cxGridDBTNFSe", Q_NFSe, cxGridNFSe);
  cxGridDBTMDFe = Grade(this, TabSheetMDFe, "cxGridMDFe", "cxGridDBTMDFe", Q_MDFe, cxGridMDFe);
  // The CT-e and trip grids get their columns with the CT-e lists.
  for (TcxGridDBTableView* v : {cxGridDBTNFSe}) {
    ColunaMarca(v);
    Coluna(v, "NUMERO_DOCUMENTO", "Documento", 80, taRightJustify);
  }
  lblDFe = Rotulo(this, TabSheetDFe, "lblDFe", "", 12, 12, 600);

  TimerAtualizaStatus = new TTimer(this);
  TimerAtualizaStatus->SetName("TimerAtualizaStatus");
  TimerAtualizaStatus->SetInterval(180000);
  TimerAtualizaStatus->OnTimer = [this](TObject* s) { TimerAtualizaStatusTimer(s); };
  TimerStandBy = new TTimer(this);
  TimerStandBy->SetName("TimerStandBy");
  TimerStandBy->SetEnabled(false);
  TimerStandBy->SetInterval(60000);
  TimerStandBy->OnTimer = [this](TObject* s) { TimerStandByTimer(s); };

  OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
  OnCloseQuery = [this](TObject* s, bool& can) { FormCloseQuery(s, can); };
}

void TF_eDoc::MontaPainelOperacoes() {
  LblOperacoes = Rotulo(this, Panel1, "LblOperacoes", "Operações", 11, 4);
  Negrito(LblOperacoes, kCorTitulo);
  btnEnvia = Botao(this, Panel1, "btnEnvia", "Envia", 11, 20);
  btnResolve = Botao(this, Panel1, "btnResolve", "Resolve", 90, 20);
  btnCancela = Botao(this, Panel1, "btnCancela", "Cancela", 169, 20);
  LblDanfeDacte = Rotulo(this, Panel1, "LblDanfeDacte", "DANFE", 274, 4, 75);
  Negrito(LblDanfeDacte, kCorTitulo);
  btnImprime = Botao(this, Panel1, "btnImprime", "Imprime", 274, 20);
  btnPreview = Botao(this, Panel1, "btnPreview", "Preview", 353, 20);
  btnInutiliza = Botao(this, Panel1, "btnInutiliza", "Inutiliza", 432, 20);
  btnEncerra = Botao(this, Panel1, "btnEncerra", "Encerra", 511, 20);
  btnInserirCondutor = Botao(this, Panel1, "btnInserirCondutor", "Condutor", 511, 20);
  btnInserirCondutor->SetVisible(false);

  LblExtras = Rotulo(this, Panel1, "LblExtras", "Extras", 11, 50);
  Negrito(LblExtras, kCorTitulo);
  btnReenvia = Botao(this, Panel1, "btnReenvia", "Reenvia Email", 11, 66, 90);
  btnExporta = Botao(this, Panel1, "btnExporta", "Exporta XML", 105, 66, 85);
  btnDocumentos = Botao(this, Panel1, "btnDocumentos", "Documentos", 194, 66, 85);
  BtnCertificados = Botao(this, Panel1, "BtnCertificados", "Certificados", 283, 66, 85);
  btnComprovante = Botao(this, Panel1, "btnComprovante", "Comprovantes", 372, 66, 90);
  BtnMonitoramento = Botao(this, Panel1, "BtnMonitoramento", "Monitoramento", 466, 66, 95);
  btnTermoCompromisso =
      Botao(this, Panel1, "btnTermoCompromisso", "Termo Compromisso", 11, 94, 120);
  btnObservacoesRomaneio =
      Botao(this, Panel1, "btnObservacoesRomaneio", "Observações", 135, 94, 90);
  btnObservacoesCompraGado =
      Botao(this, Panel1, "btnObservacoesCompraGado", "Observações Compra", 229, 94, 120);

  CheckUtilizaImpressaoEdoc = new TCheckBox(this);
  CheckUtilizaImpressaoEdoc->SetName("CheckUtilizaImpressaoEdoc");
  CheckUtilizaImpressaoEdoc->SetParent(Panel1);
  CheckUtilizaImpressaoEdoc->SetCaption("Utilizar Gerenciador eDoc");
  CheckUtilizaImpressaoEdoc->SetBounds(360, 96, 160, 20);
  CheckUtilizaImpressaoEdoc->OnClick = [this](TObject* s) { CheckUtilizaImpressaoEdocClick(s); };
  ComboBoxImpressoras = new TComboBox(this);
  ComboBoxImpressoras->SetName("ComboBoxImpressoras");
  ComboBoxImpressoras->SetParent(Panel1);
  ComboBoxImpressoras->SetStyle(csDropDownList);
  ComboBoxImpressoras->SetBounds(520, 94, 150, 22);
  ComboBoxImpressoras->Items()->Add("Impressora Padrão eDoc");
  ComboBoxImpressoras->SetVisible(false);
  ComboBoxImpressoras->OnCloseUp = [this](TObject* s) { ComboBoxImpressorasCloseUp(s); };

  GroupBoxEdoc = Grupo(this, Panel1, "GroupBoxEdoc", "Gerenciador e-Doc", 680, 2, 318, 128);
  lblTituloAmbiente = Rotulo(this, GroupBoxEdoc, "lblTituloAmbiente", "Ambiente:", 10, 20, 80);
  lblAmbiente = Rotulo(this, GroupBoxEdoc, "lblAmbiente", "", 95, 20, 215);
  Negrito(lblAmbiente, kCorTitulo);
  lblTituloModo = Rotulo(this, GroupBoxEdoc, "lblTituloModo", "Modo:", 10, 46, 80);
  comboModo = new TComboBox(this);
  comboModo->SetName("comboModo");
  comboModo->SetParent(GroupBoxEdoc);
  comboModo->SetStyle(csDropDownList);
  comboModo->SetBounds(95, 42, 130, 22);
  comboModo->OnChange = [this](TObject* s) { comboModoChange(s); };
  comboModo->OnCloseUp = [this](TObject* s) { comboModoCloseUp(s); };
  btnAtualizaStatus = Botao(this, GroupBoxEdoc, "btnAtualizaStatus", "Atualiza", 232, 41, 75);
  btnAtualizaStatus->OnClick = [this](TObject* s) { btnAtualizaStatusClick(s); };
  lblTituloSefaz = Rotulo(this, GroupBoxEdoc, "lblTituloSefaz", "SEFAZ:", 10, 74, 80);
  lblSefaz = Rotulo(this, GroupBoxEdoc, "lblSefaz", "", 95, 74, 215);
  lblTituloScan = Rotulo(this, GroupBoxEdoc, "lblTituloScan", "Contingência:", 10, 98, 80);
  lblScan = Rotulo(this, GroupBoxEdoc, "lblScan", "", 95, 98, 215);

  GroupBoxMotivoContingencia = Grupo(this, Panel1, "GroupBoxMotivoContingencia",
                                     "Motivo da Contingência", 680, 132, 318, 48);
  ComboBoxMotivoContingencia = new TComboBox(this);
  ComboBoxMotivoContingencia->SetName("ComboBoxMotivoContingencia");
  ComboBoxMotivoContingencia->SetParent(GroupBoxMotivoContingencia);
  ComboBoxMotivoContingencia->SetStyle(csDropDownList);
  ComboBoxMotivoContingencia->SetBounds(10, 18, 298, 22);
  GroupBoxMotivoContingencia->SetVisible(false);

  pnlAlerta = Painel(this, Panel1, "pnlAlerta", alNone, 48);
  pnlAlerta->SetBounds(680, 184, 318, 48);
  pnlAlerta->SetColor(clYellow);
  pnlAlerta->SetBevelOuter(bvRaised);
  lblTextoDocumentosPendentes =
      Rotulo(this, pnlAlerta, "lblTextoDocumentosPendentes", "", 8, 4, 214);
  lblTextoDocumentosPendentes->SetHeight(40);
  lblTextoDocumentosPendentes->SetWordWrap(true);
  Negrito(lblTextoDocumentosPendentes, clRed);
  btnContingencia = Botao(this, pnlAlerta, "btnContingencia", "EPEC", 228, 12, 80);
  btnContingencia->SetHint("Visualizar e Transmitir Documentos EPEC não Autorizados");
  btnContingencia->SetShowHint(true);
  btnContingencia->OnClick = [this](TObject* s) { btnContingenciaClick(s); };
  pnlAlerta->SetVisible(false);

  GroupBoxProgresso = Grupo(this, Panel1, "GroupBoxProgresso", "Progresso", 8, 122, 664, 134);
  RichProgresso = new TRichEdit(this);
  RichProgresso->SetName("RichProgresso");
  RichProgresso->SetParent(GroupBoxProgresso);
  RichProgresso->SetBounds(8, 18, 648, 108);
  RichProgresso->SetReadOnly(true);
  pnlStatusComunicacaoManager = Painel(this, Panel1, "pnlStatusComunicacaoManager", alNone, 134);
  pnlStatusComunicacaoManager->SetBounds(8, 122, 664, 134);
  MemoMensagemFalhaComunicacao = new TMemo(this);
  MemoMensagemFalhaComunicacao->SetName("MemoMensagemFalhaComunicacao");
  MemoMensagemFalhaComunicacao->SetParent(pnlStatusComunicacaoManager);
  MemoMensagemFalhaComunicacao->SetAlign(alClient);
  MemoMensagemFalhaComunicacao->SetReadOnly(true);
  pnlStatusComunicacaoManager->SetVisible(false);

  btnEnvia->OnClick = [this](TObject* s) { btnEnviaClick(s); };
  btnResolve->OnClick = [this](TObject* s) { btnResolveClick(s); };
  // Their commands are not built yet: disabled with the hint, rather than a button that only
  // answers that it cannot run.
  btnCancela->OnClick = [this](TObject* s) { btnCancelaClick(s); };
  btnInutiliza->OnClick = [this](TObject* s) { btnInutilizaClick(s); };
  indisponiveis_ = {btnImprime,
                    btnPreview,
                    btnEncerra,
                    btnInserirCondutor,
                    btnReenvia,
                    btnExporta,
                    btnDocumentos,
                    BtnCertificados,
                    btnComprovante,
                    BtnMonitoramento,
                    btnTermoCompromisso,
                    btnObservacoesRomaneio,
                    btnObservacoesCompraGado,
                    btnComprovantePy,
                    btnDocumentosPy};
  for (TControl* b : indisponiveis_) MarcaIndisponivel(b);
}

void TF_eDoc::HabilitaBotao(TControl* botao, bool habilita) {
  const bool construido =
      std::find(indisponiveis_.begin(), indisponiveis_.end(), botao) == indisponiveis_.end();
  botao->SetEnabled(habilita && construido);
}

void TF_eDoc::Disponibiliza(TControl* botao) {
  indisponiveis_.erase(std::remove(indisponiveis_.begin(), indisponiveis_.end(), botao),
                       indisponiveis_.end());
  botao->SetEnabled(true);
  botao->SetHint("");
  botao->SetShowHint(false);
}

void TF_eDoc::btnExportaRomaneioExcelClick(TObject*) {
  if (TemLinhas(Q_Romaneio)) ExportaGridExcel(cxGrid2);
}

void TF_eDoc::FuncaoIndisponivel(const std::string& funcao) {
  MessageDlg("Esta função ainda não está disponível: " + funcao + ".", mtInformation, {mbOK});
}

// ------------------------------------------------------------------ creation and entry points

void TF_eDoc::FormCreate(TObject* Sender) {
  TF_Single_Form5::FormCreate(Sender);
  FSemControle = false;
  vParametroDataFaturamento = 0;
  vDataFaturamento.clear();
  V_ValidaSigSifApuracaoFechamentoAbate = false;
  V_ExistGuiaRecolhimento = false;
  TabSheetDFe->SetTabVisible(false);
}

void TF_eDoc::parametroControleDataFaturamento(int pParametroDataFaturamento,
                                               const std::string& pDataFaturamento,
                                               int pCodigoEmpresa) {
  vParametroDataFaturamento = pParametroDataFaturamento;
  vDataFaturamento = pDataFaturamento;
  vCodigoEmpresa = pCodigoEmpresa;
}

void TF_eDoc::parametroControleCTe(double vEmitente_CTe) {
  FEmitente_CTe = vEmitente_CTe;
}

void TF_eDoc::fncSetIdentificador(const std::string& pIdentificador) {
  vIdentificador = pIdentificador;
}

void TF_eDoc::fncSetEmitenteCTe(double pEmitente) {
  // Callers only rely on the call being accepted; nothing in this window reads the emitter.
  FEmitente_CTe = pEmitente;
}

double TF_eDoc::CodigoPaisEmpresa() const {
  rtl::Variant v = LeConfiguracao("CODIGO_PAIS_EMPRESA");
  return v.IsNull() ? 0 : v.AsFloat();
}

void TF_eDoc::AbreParametrosEmpresa(double codigoEmpresa) {
  Q_Parametros->Close();
  Q_Parametros->ParamByName("codigo_empresa")->SetAsFloat(codigoEmpresa);
  Q_Parametros->Open();
  Q_ParametrosVendas->Close();
  Q_ParametrosVendas->ParamByName("CODIGO_EMPRESA")->SetAsFloat(codigoEmpresa);
  Q_ParametrosVendas->Open();
  utilizaSistemaMonitoramento =
      !Q_ParametrosVendas->IsEmpty() &&
      Q_ParametrosVendas->FieldByName("UTILIZA_MONITORAMENTO_VIAGEM")->AsInteger() == 1;
  utilizaIntegracaoSafeTrace =
      !Q_ParametrosVendas->IsEmpty() &&
      Q_ParametrosVendas->FieldByName("INTEGRA_SAFE_TRACE")->AsInteger() == 1;
}

bool TF_eDoc::UtilizaNFe() const {
  return Q_ParametrosVendas->Active() && !Q_ParametrosVendas->IsEmpty() &&
         Q_ParametrosVendas->FieldByName("UTILIZA_NFE")->AsInteger() == 1;
}

void TF_eDoc::PreparaPainelNFe(int alturaComNFe) {
  if (!UtilizaNFe()) {
    Panel1->SetVisible(false);
    pnlVerificaCertificado->SetVisible(false);
    Pnl_Impressao->SetVisible(true);
    SetHeight(607 - Panel1->Height());
    // "Formulário" only while the load tab is the active page.
    habilitaControlesImpressao(true, false);
    return;
  }
  setarParametrosEDoc();
  VerificaVencimentoCertificado("nfe");
  pnlVerificaCertificado->SetVisible(true);
  carregarMotivosContingencia(Texto(Q_Parametros, "EDOC_MOTIVOS_CONTINGENCIA"));
  Panel1->SetVisible(true);
  Pnl_Impressao->SetVisible(false);
  SetHeight(alturaComNFe);
}

void TF_eDoc::MostraDadosNFe() {
  std::string documento = Texto(Q_NFe, "ESPECIE");
  if (!Texto(Q_NFe, "SERIE").empty()) documento += " Série " + Texto(Q_NFe, "SERIE");
  if (!Texto(Q_NFe, "NUMERO_DOCUMENTO").empty())
    documento += " Nº " + Texto(Q_NFe, "NUMERO_DOCUMENTO");
  lblNFeDocumento->SetCaption(rtl::Trim(documento));
  lblNFeSituacao->SetCaption(Texto(Q_NFe, "SITUACAO_NOTA"));
  lblNFeModo->SetCaption(Texto(Q_NFe, "MODO"));
  std::string destinatario = Texto(Q_NFe, "CODIGO_ENTIDADE");
  if (!Texto(Q_NFe, "NOME").empty()) destinatario += " - " + Texto(Q_NFe, "NOME");
  lblNFeDestinatario->SetCaption(destinatario);
  lblNFeEmissao->SetCaption(Texto(Q_NFe, "DATA_EMISSAO"));
  lblNFeValor->SetCaption(Texto(Q_NFe, "VALOR_TOTAL"));
  lblNFeChave->SetCaption(Texto(Q_NFe, "CHAVE_ACESSO"));
  lblProtocoloCancelamento->SetCaption(Texto(Q_NFe, "NUMERO_PROTOCOLO_CANCELAMENTO"));
  lblUsuarioCancelamento->SetCaption(Texto(Q_NFe, "USUARIO_CANCELAMENTO"));
}

TNFe TF_eDoc::gerenciarNFe(int id_nota_fiscal) {
  for (int i = 0; i < PageControl1->PageCount(); ++i)
    PageControl1->Pages(i)->SetTabVisible(PageControl1->Pages(i) == TabSheetNFe);
  PageControl1->SetActivePage(TabSheetNFe);
  btnExportaRomaneioExcel->SetVisible(false);
  Panel4->SetVisible(false);
  btnComprovante->SetVisible(true);
  Q_NFe->Close();
  Q_NFe->ParamByName("id_nota_fiscal")->SetAsInteger(id_nota_fiscal);
  Q_NFe->ParamByName("codigo_pais_empresa")->SetAsFloat(CodigoPaisEmpresa());
  Q_NFe->Open();
  const bool notaEntrada = vIdentificador == kIdentificadorNotaEntrada;
  if (notaEntrada) {
    Q_NotasDestinadas->Close();
    Q_NotasDestinadas->ParamByName("id_nota_fiscal")->SetAsInteger(id_nota_fiscal);
    Q_NotasDestinadas->Open();
  }
  struct Limpa {
    bool& flag;
    ~Limpa() { flag = false; }
  } limpa{V_ExistGuiaRecolhimento};

  const bool temNota = TemLinhas(Q_NFe);
  if (temNota || (notaEntrada && TemLinhas(Q_NotasDestinadas)))
    AbreParametrosEmpresa(empresaDocumentos());

  if (notaEntrada && TemLinhas(Q_NotasDestinadas) &&
      Q_NotasDestinadas->FieldByName("Importada")->AsInteger() == 1) {
    // An addressed document already imported: only its DANFE or DACTE and XML.
    TabSheetNFe->SetTabVisible(false);
    TabSheetDFe->SetTabVisible(true);
    PageControl1->SetActivePage(TabSheetDFe);
    comboModo->SetEnabled(false);
    Panel1->SetVisible(true);
    pnlVerificaCertificado->SetVisible(false);
    Pnl_Impressao->SetVisible(false);
    GroupCancelamento->SetVisible(false);
    GroupBoxEdoc->SetVisible(false);
    GroupBoxMotivoContingencia->SetVisible(false);
    LblOperacoes->SetVisible(false);
    LblExtras->SetVisible(false);
    for (TSpeedButton* b :
         {btnEnvia, btnResolve, btnCancela, btnInutiliza, btnEncerra, btnInserirCondutor,
          btnReenvia, btnDocumentos, BtnCertificados, btnComprovante, BtnMonitoramento,
          btnTermoCompromisso, btnObservacoesRomaneio, btnObservacoesCompraGado})
      b->SetVisible(false);
    const std::string especie = rtl::UpperCase(Texto(Q_NotasDestinadas, "especie"));
    if (especie == "NFE") {
      LblDanfeDacte->SetCaption("DANFE");
      TabSheetDFe->SetCaption(" NFe ");
    } else if (especie == "CTE") {
      LblDanfeDacte->SetCaption("DACTE");
      TabSheetDFe->SetCaption(" CTe ");
    }
    lblDFe->SetCaption("Documento " + especie + " da nota de entrada " +
                       Texto(Q_NotasDestinadas, "nota_entrada") + " - Chave de Acesso " +
                       Texto(Q_NotasDestinadas, "chave_acesso_nfe"));
    LblDanfeDacte->SetLeft(14);
    btnImprime->SetLeft(11);
    btnPreview->SetLeft(90);
    btnExporta->SetBounds(169, btnImprime->Top(), 75, btnExporta->Height());
    if (UtilizaNFe()) {
      setarParametrosEDoc();
      Pnl_Impressao->SetVisible(false);
      SetHeight(531);
      prepararNotaEntrada();
    }
    ShowModal();
  } else if (temNota) {
    MostraDadosNFe();
    GroupCancelamento->SetVisible(Texto(Q_NFe, "SITUACAO") == "C");
    PreparaPainelNFe(605);
    if (Texto(Q_NFe, "ORIGEM") == "FE") {
      const double ordem =
          OrdemCompraDaNotaEntrada(Q_NFe->FieldByName("SEQUENCIAL_NOTA")->AsFloat());
      if (ordem != 0)
        V_ExistGuiaRecolhimento = verificaGuiaRecolhimento(ordem, empresaDocumentos());
    }
    prepararModosNFe();
    ShowModal();
  } else {
    MessageDlg("Nenhum documento eletrônico (Próprio) a ser gerenciado", mtWarning, {mbOK});
  }

  TNFe r;
  if (TemLinhas(Q_NFe)) {
    r.id_nota = static_cast<std::int32_t>(Q_NFe->FieldByName("ID_NOTA_FISCAL")->AsInteger());
    r.situacao = Texto(Q_NFe, "SITUACAO");
    r.descricao_situacao = Texto(Q_NFe, "SITUACAO_NOTA");
  }
  return r;
}

void TF_eDoc::gerenciarOrdemCompra(int id_ordem_compra) {
  for (int i = 0; i < PageControl1->PageCount(); ++i)
    PageControl1->Pages(i)->SetTabVisible(PageControl1->Pages(i) == TabSheetOrdemCompra);
  PageControl1->SetActivePage(TabSheetOrdemCompra);
  btnExportaRomaneioExcel->SetVisible(false);
  btnComprovante->SetVisible(false);
  if (TcxGridDBColumn* c = cxGridDBTOrdemCompra->GetColumnByFieldName("ID_NOTA_FISCAL"))
    c->SetVisible(false);
  Q_OrdemCompra->Close();
  Q_OrdemCompra->ParamByName("id_ordem_compra_gado")->SetAsInteger(id_ordem_compra);
  Q_OrdemCompra->Open();
  Panel4->SetVisible(true);
  struct Limpa {
    TF_eDoc* f;
    ~Limpa() {
      f->V_ValidaSigSifApuracaoFechamentoAbate = false;
      f->V_ExistGuiaRecolhimento = false;
    }
  } limpa{this};
  if (!TemLinhas(Q_OrdemCompra)) {
    MessageDlg("Nenhum documento eletrônico (Próprio) a ser gerenciado", mtWarning, {mbOK});
    return;
  }
  AbreParametrosEmpresa(empresaDocumentos());
  setarParametrosEDoc();
  VerificaVencimentoCertificado("nfe");
  carregarMotivosContingencia(Texto(Q_Parametros, "EDOC_MOTIVOS_CONTINGENCIA"));
  V_ValidaSigSifApuracaoFechamentoAbate = verificarApuracaoSigSifFechada(id_ordem_compra);
  V_ExistGuiaRecolhimento = verificaGuiaRecolhimento(id_ordem_compra, empresaDocumentos());
  prepararModosNFe();
  ShowModal();
  carregarModosNFe();
}

void TF_eDoc::gerenciarRomaneio() {
  struct Limpa {
    TF_eDoc* f;
    ~Limpa() {
      try {
        LimpaClausulaIn(14);
      } catch (const rtl::Exception& e) {
        RegistraFalha(std::string("Chave 14 dos romaneios não foi limpa: ") + e.what());
      }
      if (f->fechaConsultasAposRomaneio()) FechaQueries(f);
    }
  } limpa{this};
  for (int i = 0; i < PageControl1->PageCount(); ++i)
    PageControl1->Pages(i)->SetTabVisible(PageControl1->Pages(i) == TabSheetRomaneio);
  PageControl1->SetActivePage(TabSheetRomaneio);
  btnExportaRomaneioExcel->SetVisible(true);
  btnComprovante->SetVisible(true);
  btnDesfazer->SetVisible(true);
  Panel4->SetVisible(true);
  Q_Romaneio->Close();
  Q_Romaneio->Open();
  if (!TemLinhas(Q_Romaneio)) {
    MessageDlg("Nenhum documento eletrônico (Próprio) a ser gerenciado", mtWarning, {mbOK});
    return;
  }
  AbreParametrosEmpresa(empresaDocumentos());
  PreparaPainelNFe(600);
  prepararModosNFe();
  ShowModal();
  carregarModosNFe();
}


data::TQuery* TF_eDoc::selecionarNFe() {
  LimpaClausulaIn(1);
  LimpaClausulaIn(10);
  V_QtdeReentradaSelecionado = 0;
  TTabSheet* aba = PageControl1->ActivePage();
  auto marcadas = [](data::TQuery* q, const std::function<void()>& cada) {
    if (!TemLinhas(q)) return;
    const data::TBookmark marca = q->GetBookmark();
    q->DisableControls();
    for (q->First(); !q->Eof(); q->Next())
      if (q->FieldByName("SEL")->AsInteger() == 1) cada();
    q->GotoBookmark(marca);
    q->EnableControls();
  };
  if (aba == TabSheetNFe) {
    if (TemLinhas(Q_NFe)) InsereClausulaIn(1, Q_NFe->FieldByName("ID_NOTA_FISCAL")->Value());
  } else if (aba == TabSheetNFSe) {
    if (TemLinhas(Q_NFSe)) {
      InsereClausulaIn(1, Q_NFSe->FieldByName("ID_NOTA_FISCAL")->Value());
      if (data::TField* t = Q_NFSe->FindField("SEQUENCIAL_TITULO_RECEBER"); t && !t->IsNull())
        InsereClausulaIn(10, t->Value());
    }
  } else if (aba == TabSheetOrdemCompra) {
    marcadas(Q_OrdemCompra,
             [&] { InsereClausulaIn(1, Q_OrdemCompra->FieldByName("ID_NOTA_FISCAL")->Value()); });
  } else if (aba == TabSheetRomaneio) {
    marcadas(Q_Romaneio, [&] {
      InsereClausulaIn(1, Q_Romaneio->FieldByName("ID_NOTA_FISCAL")->Value());
      if (Q_Romaneio->FieldByName("REENTREGA")->AsString() == "Sim") ++V_QtdeReentradaSelecionado;
    });
  }
  Q_NFeSelecionada->Close();
  Q_NFeSelecionada->Open();
  return Q_NFeSelecionada;
}

// ------------------------------------------------------------------ window frame

void TF_eDoc::FormShow(TObject* Sender) {
  TF_Single_Form5::FormShow(Sender);
  pnlAlerta->SetVisible(false);
  carregarPreferenciasImpressao();
  lerModoOperacaoInicial();
  const bool dfeImportado = TabSheetDFe->TabVisible();
  if (dfeImportado) {
    GroupBoxEdoc->SetVisible(false);
    GroupBoxMotivoContingencia->SetVisible(false);
  } else {
    BtnCertificados->SetVisible(TabSheetNFe->TabVisible() && Texto(Q_NFe, "ORIGEM") == "A" &&
                                Texto(Q_NFe, "SITUACAO") == "A");
    btnDocumentos->SetVisible(TabSheetNFe->TabVisible() || TabSheetRomaneio->TabVisible() ||
                              TabSheetViagem->TabVisible() || TabSheetCTe->TabVisible() ||
                              TabSheetNFSe->TabVisible());
    btnTermoCompromisso->SetVisible(TabSheetRomaneio->TabVisible());
    HabilitaBotao(btnImprimeNota, true);
    BtnMonitoramento->SetVisible(utilizaSistemaMonitoramento);
    HabilitarControleContingenciaEPEC(true);
    TrataIndicadoresContingencia(formaEmissaoSelecionada());
    vPermiteContigenciaFSDA = permiteContingenciaFSDA(empresaDocumentos());
    comboModo->SetStyle(vPermiteContigenciaFSDA ? csDropDownList : csOwnerDrawFixed);
    // By its text: the in-process list has no FS-DA entry.
    const int fsda = comboModo->Items()->IndexOf("FS-DA");
    if (!vPermiteContigenciaFSDA && fsda >= 0) desabilitarItemModo(comboModo, fsda, true);
  }
}

void TF_eDoc::FormClose(TObject*, TCloseAction&) {
  RichProgresso->Clear();
}

void TF_eDoc::FormCloseQuery(TObject*, bool& CanClose) {
  CanClose = true;
  salvarPreferenciasImpressao();
}

void TF_eDoc::exibirLog(const std::string& linha, TColor cor) {
  // Lines often carry the server's text: a huge or binary answer must not flood the log.
  const std::string texto = TextoServidorParaLog(linha, 2000);
  RichProgresso->AddLine(texto, cor, cor == clBlack ? TFontStyles{0} : TFontStyles{fsBold});
  if (RichProgresso->CanFocus()) RichProgresso->SetFocus();
  if (CodigoPaisEmpresa() == 5860 && !texto.empty())
    MessageDlg(
        "Ocorreu um erro ao tentar executar o processo solicitado. Segue abaixo o erro "
        "retornado.\r" +
            texto,
        mtWarning, {mbOK});
  Application->ProcessMessages();
}

void TF_eDoc::habilitarBotoes(bool habilita, bool mantemExtras) {
  for (TSpeedButton* b :
       {btnEnvia, btnResolve, btnCancela, btnImprime, btnPreview, btnReenvia, btnExporta,
        btnInutiliza, btnEncerra, btnAtualizaStatus, btnObservacoesRomaneio, btnDocumentos,
        btnTermoCompromisso, btnObservacoesCompraGado, btnComprovante})
    HabilitaBotao(b, habilita);
  if (mantemExtras)
    for (TSpeedButton* b : {btnObservacoesRomaneio, btnDocumentos, btnTermoCompromisso,
                            btnObservacoesCompraGado, btnComprovante})
      HabilitaBotao(b, true);
}

TcxGridDBTableView* TF_eDoc::gridAtiva(TcxGridDBTableView* view) {
  TTabSheet* aba = PageControl1->ActivePage();
  if (aba == TabSheetNFe) return nullptr;
  if (aba == TabSheetOrdemCompra) return cxGridDBTOrdemCompra;
  if (aba == TabSheetRomaneio) return cxGrid2DBTableView1;
  return view;
}

data::TQuery* TF_eDoc::queryDocumentosAtiva() {
  for (data::TQuery* q : {Q_NFe, Q_Romaneio, Q_OrdemCompra, Q_Cte, Q_Viagem, Q_NFSe, Q_MDFe})
    if (TemLinhas(q)) return q;
  if (vIdentificador == kIdentificadorNotaEntrada && TemLinhas(Q_NotasDestinadas))
    return Q_NotasDestinadas;
  return nullptr;
}

data::TQuery* TF_eDoc::retornaQueryDocumento() {
  if (vIdentificador == kIdentificadorNotaEntrada && TemLinhas(Q_NotasDestinadas) &&
      !TemLinhas(Q_NFe))
    return Q_NotasDestinadas;
  return queryDocumentosAtiva();
}

double TF_eDoc::empresaDocumentos() {
  data::TQuery* q = retornaQueryDocumento();
  data::TField* f = q ? q->FindField("CODIGO_EMPRESA") : nullptr;
  return f && !f->IsNull() ? f->AsFloat() : 0;
}

bool TF_eDoc::abaCTeAtiva() const {
  TTabSheet* aba = PageControl1->ActivePage();
  return (aba == TabSheetCTe && TabSheetCTe->TabVisible()) ||
         (aba == TabSheetViagem && TabSheetViagem->TabVisible());
}

bool TF_eDoc::abaMDFeAtiva() const {
  return PageControl1->ActivePage() == TabSheetMDFe && TabSheetMDFe->TabVisible();
}

bool TF_eDoc::abaNFSeAtiva() const {
  return PageControl1->ActivePage() == TabSheetNFSe && TabSheetNFSe->TabVisible();
}

void TF_eDoc::PageControl1Change(TObject*) {
  TTabSheet* aba = PageControl1->ActivePage();
  if (aba == TabSheetRomaneio) {
    for (TSpeedButton* b :
         {btnComprovante, btnDocumentos, btnTermoCompromisso, btnPreview, btnExporta, btnInutiliza})
      b->SetVisible(true);
    btnEncerra->SetVisible(false);
    BtnCertificados->SetVisible(false);
    LblDanfeDacte->SetCaption("DAMDFE");
    LblDanfeDacte->SetLeft(273);
    btnImprime->SetLeft(274);
    setarParametrosEDoc();
    carregarModosNFe();
  } else if (aba == TabSheetMDFe) {
    abaMDFeMostrada();
  }
}

// ------------------------------------------------------------------ selection buttons

void TF_eDoc::MarcaGrade(int marca) {
  data::TQuery* q = nullptr;
  TcxGridDBTableView* v = nullptr;
  const char* chave = "NUMERO_DOCUMENTO";
  if (TabSheetOrdemCompra->TabVisible()) {
    q = Q_OrdemCompra;
    v = cxGridDBTOrdemCompra;
  } else if (TabSheetRomaneio->TabVisible()) {
    q = Q_Romaneio;
    v = cxGrid2DBTableView1;
    chave = "ID_NOTA_FISCAL";
  } else if (TabSheetCTe->TabVisible()) {
    q = Q_Cte;
    v = cxGridDBTCTeAvulso;
  } else if (TabSheetViagem->TabVisible()) {
    q = Q_Viagem;
    v = cxGridDBTViagem;
  } else if (TabSheetMDFe->TabVisible()) {
    marcarSelecaoOutrasAbas(marca);
    return;
  }
  if (!q || !q->Active()) return;
  if (marca >= 0) {
    q->Close();
    q->Open();
  }
  // The grid's rows in the order the user sees them.
  std::vector<rtl::Variant> chaves;
  for (int rec : v->VisibleRecords()) {
    data::TRowPeek peek(*q, rec);
    chaves.push_back(q->FieldByName(chave)->Value());
  }
  size_t limite = chaves.size();
  if (marca == 1 && q == Q_Romaneio && chaves.size() > 50 &&
      Application->MessageBox("Deseja selecionar apenas as 50 primeiras NFe´s ?", "Atenção",
                              MB_YESNO | MB_ICONQUESTION) == IDYES) {
    q->DisableControls();
    for (q->First(); !q->Eof(); q->Next()) {
      q->Edit();
      q->FieldByName("SEL")->SetAsInteger(0);
      q->Post();
    }
    q->EnableControls();
    limite = 50;
  }
  q->DisableControls();
  for (size_t i = 0; i < limite; ++i) {
    if (!q->Locate(chave, chaves[i])) continue;
    const int atual = q->FieldByName("SEL")->AsInteger();
    q->Edit();
    q->FieldByName("SEL")->SetAsInteger(marca < 0 ? (atual == 1 ? 0 : 1) : marca);
    q->Post();
  }
  q->First();
  q->EnableControls();
}

void TF_eDoc::b_SelecionarTodosClick(TObject*) {
  MarcaGrade(1);
}

void TF_eDoc::b_DesmarcarTodosClick(TObject*) {
  MarcaGrade(0);
}

void TF_eDoc::b_InverterSelecaoClick(TObject*) {
  MarcaGrade(-1);
}

// ------------------------------------------------------------------ server access

void TF_eDoc::setarParametrosEDoc(const std::string& cnpjEmitente) {
  try {
    AbreParametrosEmpresa(empresaDocumentos());
    TParametrosManager p;
    if (!Q_Parametros->IsEmpty()) {
      p.Host = Q_Parametros->FieldByName("EDOC_HOST")->Value();
      p.Porta = Q_Parametros->FieldByName("EDOC_PORTA")->Value();
      p.Grupo = Q_Parametros->FieldByName("EDOC_GRUPO")->Value();
      p.Usuario = Q_Parametros->FieldByName("EDOC_USUARIO")->Value();
      // Kept scrambled by whoever can; the server gets it as typed.
      p.Senha = Q_Parametros->FieldByName("EDOC_SENHA")->IsNull()
                    ? rtl::Variant()
                    : rtl::Variant(rtl::SecretFromStore(
                          Q_Parametros->FieldByName("EDOC_SENHA")->AsString()));
      p.Delimitador = Q_Parametros->FieldByName("EDOC_DELIMITADOR")->Value();
      p.Https = Q_Parametros->FieldByName("EDOC_HTTPS")->AsInteger() == 1;
    }
    const std::string cnpj = cnpjEmitente.empty() ? ApenasDigitos(Texto(Q_Parametros, "CNPJ"))
                                                  : ApenasDigitos(cnpjEmitente);
    Manager.Configura(p, cnpj);
  } catch (const rtl::Exception& e) {
    Application->MessageBox(
        std::string("Ocorreu um erro ao configurar os Parâmetros do eDoc. Segue abaixo o erro "
                    "retornado.\r") +
            e.what(),
        Caption(), MB_OK | MB_ICONERROR);
  }
}

std::string TF_eDoc::urlManager(const std::string& caminho) const {
  return Manager.ServerURL() + caminho;
}

void TF_eDoc::validaException(const std::string& resposta) const {
  ::validaException(resposta, Manager.Delimitador());
}

std::string TF_eDoc::retornaNumeracaoAutomatica(const std::string& tipoDocumento) {
  const std::string tipo = rtl::UpperCase(tipoDocumento);
  if (tipo != "NFCE" && tipo != "NFE" && tipo != "MDFE" && tipo != "CTE") return "";
  // The path alone: the client goes back to the server it talked to last.
  const std::string resposta =
      Manager.Get("/ManagerAPIWeb/" + rtl::LowerCase(tipo) + "/modo?GetConfig=1");
  return ValorConfiguracao(resposta, "NumeroAutomatico");
}

void TF_eDoc::configurarImpressaoUnidadeTributada() {
  data::TQuery q(&Database1());
  q.SetSQLText(
      "SELECT COUNT(*) QTDE FROM ZELTA_NFE.ITEM_NOTA I\n"
      " WHERE I.ID_NOTA_FISCAL IN (SELECT NUMERO FROM ZELTA.CLAUSULA_IN WHERE CHAVE = 1)\n"
      "   AND NVL(I.UNIDADE_MEDIDA, ' ') <> NVL(I.UNIDADE_TRIBUTAVEL, ' ')");
  q.Open();
  const bool diferente = q.FieldByName("QTDE")->AsInteger() > 0 || NomeInstalacao() == "ZQVTORN";
  const std::string resposta = Manager.Get(urlManager(
      std::string("/ManagerAPIWeb/nfe/modo?ImprimirUnidadeTributada=") + (diferente ? "1" : "0")));
  validaException(resposta);
}

// ------------------------------------------------------------------ dispatch by tab

void TF_eDoc::enviarFacade() {
  if (abaMDFeAtiva())
    enviarMDFeFacade();
  else if (abaCTeAtiva())
    enviarCTeFacade();
  else if (abaNFSeAtiva())
    enviarNFSeFacade();
  else
    enviarNFeFacade(selecionarNFe());
}

void TF_eDoc::resolverFacade() {
  if (abaMDFeAtiva())
    resolverMDFeFacade();
  else if (abaCTeAtiva())
    resolverCTeFacade();
  else if (abaNFSeAtiva())
    resolverNFSeFacade();
  else
    resolverNFeFacade(selecionarNFe());
}

void TF_eDoc::atualizarStatusFacade() {
  if (CodigoPaisEmpresa() == 5860) return;
  try {
    if (abaMDFeAtiva())
      atualizarStatusServicoMDFe();
    else if (abaCTeAtiva())
      atualizarStatusServicoCTe();
    else if (abaNFSeAtiva())
      atualizarStatusNFSe();
    else
      atualizarStatusServicoNFe();
  } catch (const rtl::EAbort&) {
    throw;
  } catch (const rtl::Exception& e) {
    exibirLog(e.what(), clRed);
  }
}

void TF_eDoc::alterarModoFacade() {
  if (abaMDFeAtiva()) {
    alterarModoMDFe();
  } else if (abaCTeAtiva()) {
    alterarModoCTe();
  } else {
    alterarModoNFe(formaEmissaoSelecionada().descricao);
    HabilitarControleContingenciaEPEC(true);
  }
}


// ------------------------------------------------------------------ modes and contingency

void TF_eDoc::carregarModosNFe() {
  if (!Q_Parametros->Active()) AbreParametrosEmpresa(empresaDocumentos());
  const int anterior = comboModo->ItemIndex();
  comboModo->Items()->Clear();
  comboModo->Items()->Add("Normal");
  comboModo->Items()->Add("FS-DA");
  const std::string svc = Texto(Q_Parametros, "SVC");
  comboModo->Items()->Add(svc.empty() ? "SVC-RS" : svc);
  comboModo->Items()->Add("EPEC");
  for (int i = 0; i < comboModo->Items()->Count(); ++i) {
    comboModo->SetItemData(i, 0);
    comboModo->SetItemTextColor(i, clWindowText);
  }
  comboModo->SetItemIndex(anterior >= 0 && anterior < 4 ? anterior : 0);
  comboModo->SetTag(comboModo->ItemIndex());
  if (!vPermiteContigenciaFSDA) desabilitarItemModo(comboModo, mnFSDA, true);
}

void TF_eDoc::carregarMotivosContingencia(const std::string& texto) {
  ComboBoxMotivoContingencia->Items()->Clear();
  for (const std::string& m : ItensPontoEVirgula(texto))
    ComboBoxMotivoContingencia->Items()->Add(m);
  ComboBoxMotivoContingencia->SetItemIndex(-1);
}

TFormaEmissao TF_eDoc::formaEmissaoSelecionada() const {
  TFormaEmissao f = FormaEmissaoNFe(comboModo->ItemIndex(), comboModo->Text());
  f.MotivoContingencia = justificativaContingencia();
  return f;
}

std::string TF_eDoc::justificativaContingencia() const {
  return ComboBoxMotivoContingencia->Text();
}

void TF_eDoc::desabilitarItemModo(TComboBox* combo, int indice, bool liga) {
  if (!combo || vPermiteContigenciaFSDA || indice >= combo->Items()->Count() || !liga) return;
  if (combo->ItemData(indice) == 1) return;
  if (indice == combo->ItemIndex()) combo->SetTag(-1);
  combo->SetItemData(indice, 1);
  const int escolhido = combo->ItemIndex();
  combo->Items()->Put(indice, combo->Items()->Get(indice) + " (Desabilitado)");
  combo->SetItemIndex(escolhido);
  if (combo == comboModo) comboModoDrawItem();
}

void TF_eDoc::comboModoDrawItem() {
  // The disabled entry is drawn in grey; the others in the list's own colours.
  for (int i = 0; i < comboModo->Items()->Count(); ++i)
    comboModo->SetItemTextColor(i, comboModo->ItemData(i) == 1 ? clGray : clWindowText);
}

void TF_eDoc::comboModoChange(TObject*) {
  if (vPermiteContigenciaFSDA) return;
  const int i = comboModo->ItemIndex();
  if (i >= 0 && comboModo->ItemData(i) == 1)
    comboModo->SetItemIndex(static_cast<int>(comboModo->Tag()));
  else
    comboModo->SetTag(i);
}

void TF_eDoc::comboModoCloseUp(TObject*) {
  if (!vPermiteContigenciaFSDA && comboModo->Text().rfind("FS-DA", 0) == 0) {
    comboModo->SetItemIndex(mnNormal);
    MessageDlg("O Modo \"FS-DA\" está desabilitado nos Parâmetros Comerciais.", mtWarning, {mbOK});
    rtl::Abort();
  }
  if (MessageDlg("Deseja realmente mudar o Modo de Transmissão?", mtConfirmation, {mbYes, mbNo}) !=
      mrYes) {
    // Declined: the box goes back to the mode the server is in.
    comboModo->SetItemIndex(indiceModoAceito_);
    return;
  }
  alterarModoFacade();
}

void TF_eDoc::alterarModoNFe(const std::string& nomeModo) {
  try {
    const std::string modo = NomeModoServidor(nomeModo);
    RichProgresso->Clear();
    exibirLog("Solicitando alteração de modo ...", clBlack);
    const std::string resposta = Manager.Get(urlManager("/ManagerAPIWeb/nfe/modo?Modo=" + modo));
    exibirLog("recuperando retorno ...", clBlack);
    validaException(resposta);
    validarModo(resposta);
    indiceModoAceito_ = comboModo->ItemIndex();
    if (rtl::UpperCase(nomeModo) != "NORMAL") {
      GroupBoxMotivoContingencia->SetVisible(true);
      MessageDlg("Modo de Emissão alterado com sucesso para Contingência " + nomeModo +
                     "\rInforme o Motivo da Contingência.",
                 mtInformation, {mbOK});
    } else {
      GroupBoxMotivoContingencia->SetVisible(false);
      MessageDlg("Modo de Emissão alterado com sucesso para " + nomeModo, mtInformation, {mbOK});
    }
  } catch (const rtl::EAbort&) {
    throw;
  } catch (const rtl::Exception& e) {
    exibirLog(e.what(), clRed);
    MessageDlg(std::string("Problemas ao alterar Modo! Verifique a mensagem em vermelho no campo "
                           "Progresso!\r") +
                   e.what(),
               mtError, {mbOK});
    // Back to the mode the server is really in (the box would otherwise lie).
    comboModo->SetItemIndex(indiceModoAceito_);
    GroupBoxMotivoContingencia->SetVisible(indiceModoAceito_ != mnNormal);
    try {
      atualizarStatusServicoNFe();
    } catch (const rtl::Exception& status) {
      exibirLog(status.what(), clRed);
    }
  }
}

void TF_eDoc::validarModo(const std::string& resposta) {
  const size_t p = resposta.find(Manager.Delimitador());
  exibirLog(rtl::Trim(p == std::string::npos ? resposta
                                             : resposta.substr(p + Manager.Delimitador().size())),
            clBlack);
}

void TF_eDoc::btnAtualizaStatusClick(TObject*) {
  atualizarStatusFacade();
}

void TF_eDoc::atualizarStatusServicoNFe() {
  if (CodigoPaisEmpresa() == 5860 || !btnAtualizaStatus->Enabled()) return;
  const TFormaEmissao forma = formaEmissaoSelecionada();
  if (forma.descricao == "FS-DA" || forma.descricao == "EPEC") return;
  btnAtualizaStatus->SetEnabled(false);
  exibirLog("Consultando Status do Serviço...", clBlack);
  const std::string resposta = Manager.Get(urlManager("/ManagerAPIWeb/nfe/status"));
  if (verificarCertificadoVencido(resposta)) return;
  carregarModosNFe();
  const std::string modo = validarStatus(resposta);
  if (rtl::UpperCase(modo) != "EPEC") {
    validaException(resposta);
    TimerAtualizaStatus->SetEnabled(true);
  } else {
    TimerAtualizaStatus->SetEnabled(false);
  }
  RichProgresso->Clear();
}

std::string TF_eDoc::validarStatus(const std::string& resposta) {
  const TStatusServico s = LerStatusServico(resposta);
  lblAmbiente->SetCaption(s.Ambiente);
  const int indice = IndiceModoNFe(s.Modo);
  if (indice >= 0) {
    comboModo->SetItemIndex(indice);
    indiceModoAceito_ = indice;
  }
  GroupBoxMotivoContingencia->SetVisible(comboModo->ItemIndex() > mnNormal);
  lblScan->SetCaption(s.Scan);
  lblSefaz->SetCaption(s.Sefaz);
  return s.Modo;
}

void TF_eDoc::lerModoOperacaoInicial() {
  if (!Manager.Configurada()) {
    // Nowhere to ask: a company that prints only never talks to the server; for one that sends
    // through it the parameters were refused already.
    if (UtilizaNFe()) {
      FSemControle = true;
      exibeMensagemComunicacao(true,
                               "Atenção! Falha de comunicação com o Manager eDoc! Verifique se "
                               "ele está ativo. [Parâmetros do Manager eDoc não configurados]");
    }
    return;
  }
  try {
    std::string caminho = "/ManagerAPIWeb/nfe/modo?getconfig";
    if (abaCTeAtiva()) {
      retornaModoCTe();
      return;
    }
    if (abaMDFeAtiva()) caminho = "/ManagerAPIWeb/mdfe/modo?getconfig";
    const std::string resposta = Manager.Get(urlManager(caminho));
    const int indice = IndiceModoNFe(ValorConfiguracao(resposta, "ModoOperacao"));
    if (indice >= 0) {
      comboModo->SetItemIndex(indice);
      indiceModoAceito_ = indice;
    }
    GroupBoxMotivoContingencia->SetVisible(comboModo->ItemIndex() > mnNormal);
    exibeMensagemComunicacao(false, "");
  } catch (const rtl::EAbort&) {
    throw;
  } catch (const rtl::Exception& e) {
    FSemControle = true;
    exibeMensagemComunicacao(
        true, std::string("Atenção! Falha de comunicação com o Manager eDoc! Verifique se ele está "
                          "ativo. [") +
                  e.what() + "]");
  }
}

void TF_eDoc::TrataIndicadoresContingencia(const TFormaEmissao& forma) {
  if (!Q_Parametros->Active()) AbreParametrosEmpresa(empresaDocumentos());
  if (forma.codigo != 1 || Q_Parametros->IsEmpty() ||
      Q_Parametros->FieldByName("ATIVA_CONTROLE_EPEC")->AsInteger() != 1)
    return;
  std::int64_t quantidade = 0;
  try {
    data::TQuery q(&Database1());
    q.SetSQLText(
        "SELECT COUNT(*) QTDE FROM ZELTA_NFE.NOTA_FISCAL\n"
        " WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
        "   AND CHAVE_ACESSO IS NOT NULL\n"
        "   AND SUBSTR(CHAVE_ACESSO, 21, 2) = '55'\n"
        "   AND SITUACAO = 'P'\n"
        "   AND FORMA_EMISSAO = '4'");
    q.ParamByName("CODIGO_EMPRESA")
        ->SetAsFloat(Q_Parametros->FieldByName("CODIGO_EMPRESA")->AsFloat());
    q.Open();
    quantidade = q.FieldByName("QTDE")->AsInteger();
  } catch (...) {
    lblTextoDocumentosPendentes->SetCaption(
        "Documentos em Contingência não Autorizados: 0 (Transmitir)");
    pnlAlerta->SetVisible(false);
    throw;
  }
  lblTextoDocumentosPendentes->SetCaption("Documentos em Contingência não Autorizados: " +
                                          std::to_string(quantidade) + " (Transmitir)");
  pnlAlerta->SetVisible(quantidade > 0);
  pnlAlerta->SetEnabled(quantidade > 0);
}

void TF_eDoc::HabilitarControleContingenciaEPEC(bool Habilitar) {
  if (!Q_Parametros->Active()) AbreParametrosEmpresa(empresaDocumentos());
  bool liga = Habilitar;
  if (!Q_Parametros->IsEmpty() &&
      Q_Parametros->FieldByName("ATIVA_CONTROLE_EPEC")->AsInteger() == 1) {
    const std::int64_t minutos = Q_Parametros->FieldByName("CONTROLE_EPEC_INTERVALO")->AsInteger();
    if (minutos == 0) {
      TimerStandBy->SetEnabled(false);
      MessageDlg(
          "Intervalo para o Controle de Contingência EPEC não configurado nos Parametros da NFe. "
          "Por favor Verique!",
          mtWarning, {mbOK});
      rtl::Abort();
    }
    TimerStandBy->SetInterval(static_cast<unsigned>(minutos * 60000));
  } else {
    liga = false;
  }
  TimerStandBy->SetEnabled(liga);
}

bool TF_eDoc::permiteContingenciaFSDA(double codigoEmpresa) {
  return ::permiteContingenciaFSDA(codigoEmpresa);
}

void TF_eDoc::setarFormaEmissao(double idNota, int forma) {
  ::setarFormaEmissao(idNota, forma, justificativaContingencia());
}

void TF_eDoc::setarContingenciaNFe(TNFe& nfe) {
  const TFormaEmissao forma = formaEmissaoSelecionada();
  nfe.descricaoFormaEmissao = forma.descricao;
  setarFormaEmissao(nfe.id_nota, forma.codigo);
}

void TF_eDoc::TimerAtualizaStatusTimer(TObject*) {
  btnAtualizaStatus->SetEnabled(true);
  TimerAtualizaStatus->SetEnabled(false);
}

void TF_eDoc::TimerStandByTimer(TObject*) {
  TrataIndicadoresContingencia(formaEmissaoSelecionada());
}

void TF_eDoc::btnContingenciaClick(TObject*) {
  if (rtl::UpperCase(formaEmissaoSelecionada().descricao) != "NORMAL") {
    MessageDlg(
        "A forma de emissão deve estar no Modo Normal para realizar as transmissões. Por Favor "
        "Verifique",
        mtWarning, {mbOK});
    return;
  }
  auto* d = vcl::Create<TF_eDocContingenciaEPEC>(this);
  struct Libera {
    TF_eDocContingenciaEPEC* d;
    ~Libera() { d->Free(); }
  } libera{d};
  d->ShowModal();
}

void TF_eDoc::setarSituacaoCupomNaoTransmitido(double idCupom) {
  if (!ConexaoPDV) throw rtl::Exception("Conexão do ponto de venda não informada.");
  ::setarSituacaoCupomNaoTransmitido(*ConexaoPDV, idCupom);
}

void TF_eDoc::Registra_Log_Retorno(const std::string& form, const std::string& action,
                                   const std::string& texto) {
  ::Registra_Log_Retorno(form, action, texto);
}

// ------------------------------------------------------------------ certificate

void TF_eDoc::VerificaVencimentoCertificado(const std::string& tipo) {
  lblInfoCertificado->SetCaption("");
  // Without the server's settings there is nobody to ask; the clerk was told why already.
  if (!Manager.Configurada()) return;
  TFont fonteData = lblInfoDataCertificado->Font();
  fonteData.Color = clWindowText;
  lblInfoDataCertificado->SetFont(fonteData);
  try {
    // Group, tax number and city go into the address encoded.
    std::string caminho = "/ManagerAPIWeb/" + tipo + "/modo?GETVENCIMENTOCERTIFICADO";
    if (tipo == "nfse") caminho += "&nomecidade=" + CodificaURL(Texto(Q_Parametros, "CIDADE"));
    caminho += "&Grupo=" + CodificaURL(Texto(Q_Parametros, "EDOC_GRUPO")) +
               "&CNPJ=" + CodificaURL(ApenasDigitos(Texto(Q_Parametros, "CNPJ")));
    const std::string resposta = rtl::Trim(Manager.Get(urlManager(caminho)));
    validaException(resposta);
    if (resposta.empty()) {
      lblInfoCertificado->SetCaption("Data de Validade do Certificado não encontrada!");
      return;
    }
    mostrarVencimentoCertificado(resposta, resposta);
  } catch (const rtl::EAbort&) {
    throw;
  } catch (const EManagerSemResposta& e) {
    // The server is down, not the certificate missing: that alone is said.
    MessageDlg(e.what(), mtError, {mbOK});
  } catch (const rtl::Exception& e) {
    MessageDlg(std::string("Não foi possível localizar o certificado digital. Favor verifique o "
                           "cadastro no Manager eDoc!\n") +
                   e.what(),
               mtError, {mbOK});
  }
}

void TF_eDoc::mostrarVencimentoCertificado(const std::string& textoData,
                                           const std::string& dataHora) {
  TFont fonteData = lblInfoDataCertificado->Font();
  lblInfoDataCertificado->SetCaption(textoData);
  data::TQuery q(&Database1());
  q.SetSQLText(
      "select (trunc (to_date (:data,'DD/MM/YYYY HH24:MI:SS')) - trunc(sysdate)) Dias "
      "from dual");
  q.ParamByName("data")->SetAsString(dataHora);
  q.Open();
  const std::int64_t dias = q.IsEmpty() ? 0 : q.FieldByName("Dias")->AsInteger();
  const std::int64_t prazo = Q_Parametros->FieldByName("QTD_DIAS_NOTIFICACAO")->AsInteger();
  std::string aviso;
  if (dias > 0 && dias < prazo)
    aviso = "Faltam " + std::to_string(dias) + " Dia(s) para vencer o Certificado Digital!";
  else if (dias == 0)
    aviso = "O Certificado Digital Vence Hoje!";
  else if (dias < 0)
    aviso = "O Certificado Digital expirou!";
  if (!aviso.empty()) {
    lblInfoCertificado->SetCaption(aviso);
    fonteData.Color = clRed;
    lblInfoDataCertificado->SetFont(fonteData);
  }
}

void TF_eDoc::exibeMensagemComunicacao(bool exibe, const std::string& texto) {
  TFont f = MemoMensagemFalhaComunicacao->Font();
  if (rtl::Length(texto) > 99) {
    f.Size = 8;
    f.Style = 0;
    MemoMensagemFalhaComunicacao->SetText(texto);
  } else {
    f.Size = 12;
    f.Style = fsBold;
    MemoMensagemFalhaComunicacao->SetText("\r\n\r\n" + texto);
  }
  f.Color = clRed;
  MemoMensagemFalhaComunicacao->SetFont(f);
  // The buttons follow the panel when it comes or goes: a panel that stays hidden leaves them
  // as the operations set them (the status button waits for its timer).
  if (exibe || pnlStatusComunicacaoManager->Visible()) habilitarBotoes(!exibe, true);
  pnlStatusComunicacaoManager->SetVisible(exibe);
  GroupBoxProgresso->SetVisible(!exibe);
  GroupBoxEdoc->SetVisible(!exibe && !TabSheetDFe->TabVisible());
}

bool TF_eDoc::verificarCertificadoVencido(const std::string& resposta) {
  const std::optional<std::string> aviso = MensagemCertificadoVencido(resposta);
  exibeMensagemComunicacao(aviso.has_value(), aviso.value_or(""));
  return aviso.has_value();
}

// ------------------------------------------------------------------ printing preference

void TF_eDoc::carregarPreferenciasImpressao() {
  ComboBoxImpressoras->Items()->Clear();
  {
    data::TQuery q(&Database1());
    q.SetSQLText(
        "SELECT MAX(ID_ENTIDADE) ID_ENTIDADE FROM ZELTA_RH.FUNCIONARIO"
        " WHERE UPPER(USERNAME) = :USUARIO");
    q.ParamByName("USUARIO")->SetAsString(rtl::UpperCase(UsuarioAtual()));
    q.Open();
    vIdEntidadeUsuario = q.IsEmpty() || q.Fields()[0]->IsNull() ? 0 : q.Fields()[0]->AsFloat();
  }
  Q_UsuarioPreferencias->Close();
  Q_UsuarioPreferencias->ParamByName("ID_ENTIDADE")->SetAsFloat(vIdEntidadeUsuario);
  Q_UsuarioPreferencias->Open();
  const bool semPreferencia =
      Q_UsuarioPreferencias->IsEmpty() ||
      Q_UsuarioPreferencias->FieldByName("UTILIZA_IMPRESSAO_EDOC")->AsInteger() == 0;
  if (Q_UsuarioPreferencias->IsEmpty())
    Q_UsuarioPreferencias->Insert();
  else
    Q_UsuarioPreferencias->Edit();
  if (semPreferencia) {
    CheckUtilizaImpressaoEdoc->SetChecked(false);
    ComboBoxImpressoras->SetVisible(false);
  } else {
    CheckUtilizaImpressaoEdoc->SetChecked(true);
    CheckUtilizaImpressaoEdocClick(CheckUtilizaImpressaoEdoc);
  }
}

void TF_eDoc::CheckUtilizaImpressaoEdocClick(TObject*) {
  const bool usa = CheckUtilizaImpressaoEdoc->Checked();
  ComboBoxImpressoras->SetVisible(usa);
  if (!Q_UsuarioPreferencias->Active()) return;
  if (Q_UsuarioPreferencias->State() == data::dsBrowse) Q_UsuarioPreferencias->Edit();
  Q_UsuarioPreferencias->FieldByName("UTILIZA_IMPRESSAO_EDOC")->SetAsInteger(usa ? 1 : 0);
  if (usa)
    carregarImpressoras(Texto(Q_Parametros, "IMPRESSORAS_EDOC"),
                        Q_UsuarioPreferencias->FieldByName("IMPRESSORA")->AsString());
  else
    ComboBoxImpressoras->Items()->Clear();
}

void TF_eDoc::carregarImpressoras(const std::string& impressoras, const std::string& preferida) {
  ComboBoxImpressoras->Items()->Clear();
  for (const std::string& i : ItensPontoEVirgula(impressoras)) ComboBoxImpressoras->Items()->Add(i);
  const int escolhida = ComboBoxImpressoras->Items()->IndexOf(preferida);
  ComboBoxImpressoras->SetItemIndex(
      escolhida >= 0 ? escolhida : (ComboBoxImpressoras->Items()->Count() > 0 ? 0 : -1));
}

void TF_eDoc::ComboBoxImpressorasCloseUp(TObject*) {
  if (!Q_UsuarioPreferencias->Active()) return;
  if (Q_UsuarioPreferencias->State() == data::dsBrowse) Q_UsuarioPreferencias->Edit();
  Q_UsuarioPreferencias->FieldByName("IMPRESSORA")->SetAsString(ComboBoxImpressoras->Text());
}

void TF_eDoc::salvarPreferenciasImpressao() {
  // A user without an entity has nowhere to keep a preference: nothing is stored for him.
  if (!Q_UsuarioPreferencias->Active() || vIdEntidadeUsuario == 0) return;
  if (Q_UsuarioPreferencias->State() == data::dsBrowse) {
    if (Q_UsuarioPreferencias->IsEmpty())
      Q_UsuarioPreferencias->Insert();
    else
      Q_UsuarioPreferencias->Edit();
  }
  if (CheckUtilizaImpressaoEdoc->Checked()) {
    Q_UsuarioPreferencias->FieldByName("UTILIZA_IMPRESSAO_EDOC")->SetAsInteger(1);
    if (!ComboBoxImpressoras->Text().empty())
      Q_UsuarioPreferencias->FieldByName("IMPRESSORA")->SetAsString(ComboBoxImpressoras->Text());
  } else {
    Q_UsuarioPreferencias->FieldByName("UTILIZA_IMPRESSAO_EDOC")->SetAsInteger(0);
    Q_UsuarioPreferencias->FieldByName("IMPRESSORA")->SetAsString("");
  }
  Q_UsuarioPreferencias->FieldByName("ID_ENTIDADE")->SetAsFloat(vIdEntidadeUsuario);
  Q_UsuarioPreferencias->Post();
}

std::string TF_eDoc::impressoraSelecionada() const {
  if (!CheckUtilizaImpressaoEdoc->Checked() || ComboBoxImpressoras->ItemIndex() <= 0) return "";
  return ComboBoxImpressoras->Text();
}

// ------------------------------------------------------------------ small operations

void TF_eDoc::gravarTX2(const TNFe& nfe) {
  ::gravarTX2(nfe.id_nota, nfe.NFe);
}

std::string TF_eDoc::extrairXMLProcessado(const std::string& resposta) {
  // Only a whole document: a cut one is left for the fetch of the XML by its key.
  return DocumentoProcessado(resposta, abaCTeAtiva() ? "cteProc" : "nfeProc").value_or("");
}

void TF_eDoc::atualizarNumeroDocumento(data::TDataSet& selecao) {
  const rtl::Variant id = selecao.FieldByName("ID_NOTA_FISCAL")->Value();
  data::TQuery q(&Database1());
  q.SetSQLText(
      "SELECT NUMERO_DOCUMENTO, SERIE, CHAVE_ACESSO FROM ZELTA_NFE.NOTA_FISCAL"
      " WHERE ID_NOTA_FISCAL = :ID");
  q.ParamByName("ID")->SetValue(id);
  q.Open();
  if (!q.IsEmpty()) {
    auto copia = [&](data::TDataSet& destino) {
      destino.Edit();
      for (const char* campo : {"NUMERO_DOCUMENTO", "SERIE", "CHAVE_ACESSO"})
        if (data::TField* f = destino.FindField(campo)) f->SetValue(q.FieldByName(campo)->Value());
      destino.Post();
    };
    if (data::TQuery* lista = queryDocumentosAtiva(); lista && lista != &selecao) {
      const data::TBookmark marca = lista->GetBookmark();
      if (lista->Locate("ID_NOTA_FISCAL", id)) copia(*lista);
      if (lista->BookmarkValid(marca)) lista->GotoBookmark(marca);
    }
    copia(selecao);
  }
  Application->ProcessMessages();
}

bool TF_eDoc::VerificaBO(double AID_NFe) {
  return ::VerificaBO(AID_NFe);
}

bool TF_eDoc::semTitulosEmAberto() {
  return ::semTitulosEmAberto();
}

bool TF_eDoc::cteComTituloRecebido(double idCte) {
  return ::cteComTituloRecebido(idCte);
}

void TF_eDoc::consultarDocumentoChave(const std::string& chave, bool nfe, TRetornoManager& retorno,
                                      double id) {
  const std::string tipo = nfe ? "nfe" : "nfce";
  const std::string visao = nfe ? "TspdNFe" : "TspdNFCe";
  const std::string resposta = Manager.Get(
      urlManager("/ManagerAPIWeb/" + tipo +
                 "/consulta?limite=1&Campos=nprotenvio,chave,cstat,xmotivo,situacao,envemail,email,"
                 "dtCancelamento,dtAutorizacao,nnf,serie,nprotcanc,xmldestinatario&Visao=" +
                 visao + "&Filtro=chave=" + CodificaURL(chave)));
  retorno = LerLinhaConsulta(resposta, Manager.Delimitador(), id);
  if (retorno.descricaoRetorno == "100" || retorno.codigoRetorno == "100" ||
      retorno.codigoRetorno == "150") {
    if (nfe)
      retorno.descricaoRetorno = "Autorizado o uso da NFe";
    else if (retorno.codigoRetorno == "150")
      retorno.descricaoRetorno = "Autorizado o uso da NFCe, Autorização Fora Do Prazo";
    else
      retorno.descricaoRetorno = "Autorizado o uso da NFCe";
  }
}

std::string TF_eDoc::enviarEmailDocumento(const std::string& email, const std::string& chave,
                                          bool nfe) {
  return Manager.Post(urlManager(nfe ? "/ManagerAPIWeb/nfe/email" : "/ManagerAPIWeb/nfce/email"),
                      {{"EmailDestinatario", email}, {"ChaveNota", chave}}, TCodificacaoCorpo::W);
}

bool TF_eDoc::verificarServicoParalisado(const std::string& resposta) {
  switch (ServicoParalisado(resposta)) {
    case TParalisacao::Momentanea:
      exibirLog("SEFAZ: Serviço paralizado Momentaneamente", clRed);
      return true;
    case TParalisacao::SemPrevisao:
      exibirLog("SEFAZ: Serviço paralizado sem Previsão", clRed);
      return true;
    case TParalisacao::Nenhuma:
      break;
  }
  return false;
}

bool TF_eDoc::verificarApuracaoSigSifFechada(double idOrdemCompra) {
  return ::verificarApuracaoSigSifFechada(idOrdemCompra);
}

bool TF_eDoc::verificaGuiaRecolhimento(double idOrdemCompra, double codigoEmpresa) {
  return ::verificaGuiaRecolhimento(idOrdemCompra, codigoEmpresa);
}

std::int64_t TF_eDoc::retornaEmpresaNotaFiscal(double idNota) {
  return ::retornaEmpresaNotaFiscal(idNota);
}

std::int64_t TF_eDoc::retornaEmpresaCupom(double idCupom) {
  if (!ConexaoPDV) throw rtl::Exception("Conexão do ponto de venda não informada.");
  return ::retornaEmpresaCupom(*ConexaoPDV, idCupom);
}

void TF_eDoc::retornaDescricaoSituacaoCupom(const std::string& situacao, std::string& descricao) {
  try {
    if (!ConexaoPDV) throw rtl::Exception("Conexão do ponto de venda não informada.");
    descricao = DescricaoSituacaoCupom(*ConexaoPDV, situacao);
  } catch (const rtl::EAbort&) {
    throw;
  } catch (const rtl::Exception& e) {
    MessageDlg(std::string("Ocorreu o seguinte erro ao buscar a situação da NFCe:") + e.what(),
               mtWarning, {mbOK});
  }
}

void TF_eDoc::tratarRetornoContingencia(const std::string& linha, TRetornoManager& retorno,
                                        const std::string& formaEmissao, bool nfe, double id) {
  TRetornoManager lido;
  try {
    lido = LerLinhaConsulta(linha, Manager.Delimitador(), id);
    if (!lido.situacao.empty())
      retornaDescricaoSituacaoCupom(lido.situacao, lido.descricaoSituacao);
    retorno = AjustaRetornoContingencia(lido, linha, formaEmissao, nfe, id);
  } catch (const rtl::EAbort&) {
    throw;
  } catch (const rtl::Exception& e) {
    retorno = AjustaRetornoContingencia(lido, linha, formaEmissao, nfe, id);
    throw rtl::Exception(
        std::string("Atenção! O Manager eDoc encontrou problemas com esta NFCe! Verifique! \r") +
        e.what());
  }
}
