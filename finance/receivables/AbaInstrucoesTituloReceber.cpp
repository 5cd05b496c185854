#include "finance/receivables/AbaInstrucoesTituloReceber.h"

#include "finance/receivables/U_Titulo_Receber_Novo_Detalhe_Instrucao.h"
#include "finance/receivables/U_Titulo_Receber_Novo_Observacao_Instrucao.h"
#include "frame/forms/C_EntryGrid2.h"
#include "frame/forms/C_Global_Form.h"
#include "frame/DataModuleLibrary.h"
#include "frame/routines/U_ZELTA.h"
#include "frame/routines/U_ZELTA_Controles.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"

using namespace vcl;

namespace {

constexpr const char* kInstrucoes =
    "SELECT IT.DATA, IT.DATA_CRIACAO, IT.CODIGO_INSTRUCAO_COBRANCA, IT.USUARIO, IT.COMPLEMENTO,\n"
    "       IT.SEQUENCIAL_INSTRUCAO_RECEBER, IT.SEQUENCIAL_TITULO_RECEBER, IT.SITUACAO_APROVACAO,\n"
    "       IT.ID_BOLETIM_OCORRENCIA_DEV, IT.OBSERVACAO, IT.USUARIO_CRIACAO USERNAME,\n"
    "       IC.DESCRICAO, IC.NECESSITA_APROVACAO, IC.CAMPO_MODIFICACAO,\n"
    "       R.NUMERO_REMESSA, R.DATA_REMESSA, RT.DATA_RETORNO, RT.SEQUENCIAL_RETORNO,\n"
    "       SUBSTR(IT.OBSERVACAO, 1, 250) OBSERVACAO_MOSTRAR,\n"
    "       (SELECT MAX(A.USUARIO) FROM ZELTA_FIN.TITULO_PAGAR_APROVACAO A\n"
    "         WHERE A.SEQUENCIAL_INSTRUCAO_RECEBER = IT.SEQUENCIAL_INSTRUCAO_RECEBER\n"
    "           AND A.TIPO = 'V' AND A.DATA = (SELECT MAX(B.DATA)\n"
    "                 FROM ZELTA_FIN.TITULO_PAGAR_APROVACAO B\n"
    "                WHERE B.SEQUENCIAL_INSTRUCAO_RECEBER = IT.SEQUENCIAL_INSTRUCAO_RECEBER\n"
    "                  AND B.TIPO = 'V')) USUARIO_VISTO,\n"
    "       (SELECT TO_CHAR(MAX(A.DATA), 'DD/MM/YYYY HH24:MI:SS')\n"
    "          FROM ZELTA_FIN.TITULO_PAGAR_APROVACAO A\n"
    "         WHERE A.SEQUENCIAL_INSTRUCAO_RECEBER = IT.SEQUENCIAL_INSTRUCAO_RECEBER\n"
    "           AND A.TIPO = 'V') DATA_VISTO,\n"
    "       (SELECT MAX(A.USUARIO) FROM ZELTA_FIN.TITULO_PAGAR_APROVACAO A\n"
    "         WHERE A.SEQUENCIAL_INSTRUCAO_RECEBER = IT.SEQUENCIAL_INSTRUCAO_RECEBER\n"
    "           AND A.TIPO = 'A' AND A.DATA = (SELECT MAX(B.DATA)\n"
    "                 FROM ZELTA_FIN.TITULO_PAGAR_APROVACAO B\n"
    "                WHERE B.SEQUENCIAL_INSTRUCAO_RECEBER = IT.SEQUENCIAL_INSTRUCAO_RECEBER\n"
    "                  AND B.TIPO = 'A')) USUARIO_APROVACAO,\n"
    "       (SELECT TO_CHAR(MAX(A.DATA), 'DD/MM/YYYY HH24:MI:SS')\n"
    "          FROM ZELTA_FIN.TITULO_PAGAR_APROVACAO A\n"
    "         WHERE A.SEQUENCIAL_INSTRUCAO_RECEBER = IT.SEQUENCIAL_INSTRUCAO_RECEBER\n"
    "           AND A.TIPO = 'A') DATA_APROVACAO\n"
    "  FROM ZELTA_FIN.INSTRUCAO_TITULO IT\n"
    "  JOIN ZELTA_FIN.INSTRUCAO_COBRANCA IC\n"
    "    ON IC.CODIGO_INSTRUCAO_COBRANCA = IT.CODIGO_INSTRUCAO_COBRANCA\n"
    "  LEFT JOIN ALL_USERS AU ON AU.USERNAME = IT.USUARIO_CRIACAO\n"
    "  LEFT JOIN ZELTA_FIN.REMESSA R ON R.SEQUENCIAL_REMESSA = IT.SEQUENCIAL_REMESSA\n"
    "  LEFT JOIN ZELTA_FIN.RETORNO RT ON RT.SEQUENCIAL_RETORNO = IT.SEQUENCIAL_RETORNO\n"
    " WHERE IT.SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL\n"
    " ORDER BY IT.DATA_CRIACAO, IT.SEQUENCIAL_INSTRUCAO_RECEBER";

// The database user who created the line is the session's; a trigger fills it in the original
// database, so the statement does here.
constexpr const char* kInsere =
    "INSERT INTO ZELTA_FIN.INSTRUCAO_TITULO (SEQUENCIAL_INSTRUCAO_RECEBER,"
    " CODIGO_INSTRUCAO_COBRANCA, SEQUENCIAL_TITULO_RECEBER, DATA, USUARIO, COMPLEMENTO,"
    " OBSERVACAO, DATA_CRIACAO, USUARIO_CRIACAO)"
    " VALUES (:SEQUENCIAL_INSTRUCAO_RECEBER, :CODIGO_INSTRUCAO_COBRANCA,"
    " :SEQUENCIAL_TITULO_RECEBER, :DATA, :USUARIO, :COMPLEMENTO, :OBSERVACAO, :DATA_CRIACAO,"
    " :USERNAME)";
constexpr const char* kAltera =
    "UPDATE ZELTA_FIN.INSTRUCAO_TITULO SET OBSERVACAO = :OBSERVACAO"
    " WHERE SEQUENCIAL_INSTRUCAO_RECEBER = :OLD_SEQUENCIAL_INSTRUCAO_RECEBER";
// The line goes only while it is still unsent and unanswered and no title-updating instruction
// came after it: another clerk may have sent it or added one since the list was read.
constexpr const char* kExclui =
    "DELETE FROM ZELTA_FIN.INSTRUCAO_TITULO"
    " WHERE SEQUENCIAL_INSTRUCAO_RECEBER = :OLD_SEQUENCIAL_INSTRUCAO_RECEBER"
    "   AND SEQUENCIAL_REMESSA IS NULL AND SEQUENCIAL_RETORNO IS NULL"
    "   AND NOT EXISTS (SELECT 1 FROM ZELTA_FIN.INSTRUCAO_COBRANCA IC,"
    "                          ZELTA_FIN.INSTRUCAO_TITULO N, ZELTA_FIN.INSTRUCAO_COBRANCA NC"
    "                    WHERE IC.CODIGO_INSTRUCAO_COBRANCA = :OLD_CODIGO_INSTRUCAO_COBRANCA"
    "                      AND IC.ATUALIZA_TITULO = 1"
    "                      AND N.SEQUENCIAL_TITULO_RECEBER = :OLD_SEQUENCIAL_TITULO_RECEBER"
    "                      AND NC.CODIGO_INSTRUCAO_COBRANCA = N.CODIGO_INSTRUCAO_COBRANCA"
    "                      AND NC.ATUALIZA_TITULO = 1 AND N.DATA_CRIACAO > :OLD_DATA_CRIACAO)";
constexpr const char* kExcluiSemLinha =
    "A instrução foi enviada ao banco, respondida ou seguida de outra instrução que atualiza o"
    " título por outro usuário enquanto era excluída: a exclusão não foi feita.";

constexpr const char* kDevolucaoFinanceira =
    "Esta instrução foi gerada através da uma devolução financeira, utilize este programa"
    " (Devolução Financeira) para efetuar a manutenção da instrução.";
constexpr const char* kOrdemExclusao =
    "Exclusão Não Permitida! As instruções que estão configuradas para atualizar dados do titulo"
    " devem ser excluídas de acordo com a ordem de criação das mesmas, a última criada deverá ser"
    " a primeira a ser excluída.";
constexpr const char* kEnviar = "Enviar Aprovação";
constexpr const char* kRetornar = "Retornar Edição";
constexpr const char* kFalhaAprovacao = "Falha ao enviar o Título à Receber para Aprovação. Erro: ";

bool Vazio(const data::TField* f) {
  return !f || f->IsNull() || rtl::Trim(f->AsString()).empty();
}

int Inteiro(const rtl::Variant& v) {
  return v.IsNull() ? 0 : static_cast<int>(v.AsFloat());
}

void Define(data::TDataSet& ds, const char* campo, const rtl::Variant& v) {
  if (data::TField* f = ds.FindField(campo)) f->SetValue(v);
}

TSpeedButton* BotaoAba(TForm* janela, TWinControl* aba, const std::string& nome,
                       const std::string& texto, int x) {
  auto* b = new TSpeedButton(janela);
  b->SetName(nome);
  b->SetParent(aba);
  b->SetCaption(texto);
  b->SetBounds(x, 4, 90, 25);
  return b;
}

}  // namespace

TAbaInstrucoesTituloReceber::TAbaInstrucoesTituloReceber(TForm* janela, TWinControl* aba,
                                                         TToolBar* barra, TWinControl* painel,
                                                         THospedeiroInstrucoes hospedeiro)
    : janela_(janela), h_(std::move(hospedeiro)) {
  Q_Instrucao = Own<data::TQuery>(janela, "Q_Instrucao", "TQuery", &Database1());
  Q_Instrucao->SetSQLText(kInstrucoes);
  Q_Instrucao->ParamByName("SEQUENCIAL")->SetDataType(data::ftFloat);
  Upd_Instrucao = Own<data::TUpdateSQL>(janela, "Upd_Instrucao", "TUpdateSQL");
  Upd_Instrucao->SetInsertSQL(rtl::TStringList{kInsere});
  Upd_Instrucao->SetModifySQL(rtl::TStringList{kAltera});
  Upd_Instrucao->SetDeleteSQL(rtl::TStringList{kExclui});
  Upd_Instrucao->SetDeleteNoRowMessage(kExcluiSemLinha);
  Q_Instrucao->SetCachedUpdates(true);
  Q_Instrucao->SetUpdateObject(Upd_Instrucao);
  Q_Instrucao->AfterInsert = [this](data::TDataSet& d) { Q_InstrucaoAfterInsert(d); };
  Q_Instrucao->BeforePost = [this](data::TDataSet& d) { Q_InstrucaoBeforePost(d); };
  Q_Instrucao->AfterPost = [this](data::TDataSet& d) { Q_InstrucaoAfterPost(d); };
  Q_Instrucao->BeforeDelete = [this](data::TDataSet& d) { Q_InstrucaoBeforeDelete(d); };
  Q_Instrucao->AfterScroll = [this](data::TDataSet& d) { Q_InstrucaoAfterScroll(d); };
  Q_Instrucao->AfterOpen = [this](data::TDataSet& d) {
    for (const char* c : {"DATA", "DATA_CRIACAO"})
      if (data::TField* f = d.FindField(c)) f->SetDisplayFormat("dd/mm/yyyy hh:nn");
    for (const char* c : {"DATA_REMESSA", "DATA_RETORNO"})
      if (data::TField* f = d.FindField(c)) f->SetDisplayFormat("dd/mm/yyyy");
    aprovacaoPagamento_ = Inteiro(LeConfiguracao("aprovacao_pagamento"));
    Q_InstrucaoAfterScroll(d);
  };
  DS_Instrucao = Own<data::TDataSource>(janela, "DS_Instrucao", "TDataSource");
  DS_Instrucao->SetDataSet(Q_Instrucao);

  auto* botoes = new TPanel(janela);
  botoes->SetName("Panel_Instrucao");
  botoes->SetParent(aba);
  botoes->SetCaption("");
  botoes->SetAlign(alTop);
  botoes->SetHeight(34);
  b_add_instrucao = BotaoAba(janela, botoes, "b_add_instrucao", "Adiciona", 4);
  b_mod_Instrucao = BotaoAba(janela, botoes, "b_mod_Instrucao", "Modifica", 98);
  b_del_instrucao = BotaoAba(janela, botoes, "b_del_instrucao", "Exclui", 192);
  b_add_instrucao->OnClick = [this](TObject* s) { b_add_instrucaoClick(s); };
  b_mod_Instrucao->OnClick = [this](TObject* s) { b_mod_InstrucaoClick(s); };
  b_del_instrucao->OnClick = [this](TObject* s) { b_del_instrucaoClick(s); };

  DBGrid_Instrucao = new TDBGrid(janela);
  DBGrid_Instrucao->SetName("DBGrid_Instrucao");
  DBGrid_Instrucao->SetParent(aba);
  DBGrid_Instrucao->SetAlign(alClient);
  DBGrid_Instrucao->SetDataSource(DS_Instrucao);
  DBGrid_Instrucao->SetReadOnly(true);
  DBGrid_Instrucao->SetHint("Duplo clique para mostrar a observação");
  DBGrid_Instrucao->SetShowHint(true);
  struct TColuna {
    const char* campo;
    const char* titulo;
    int largura;
  };
  static constexpr TColuna kColunas[] = {
      {"SEQUENCIAL_INSTRUCAO_RECEBER", "Chave", 50},
      {"DATA", "Data", 115},
      {"USERNAME", "Usuário", 80},
      {"CODIGO_INSTRUCAO_COBRANCA", "Instrução", 70},
      {"DESCRICAO", "Descrição", 200},
      {"COMPLEMENTO", "Complemento", 130},
      {"OBSERVACAO_MOSTRAR", "Observação", 200},
      {"NUMERO_REMESSA", "Remessa", 70},
      {"SEQUENCIAL_RETORNO", "Retorno", 70},
      {"DATA_REMESSA", "Data Remessa", 100},
      {"DATA_RETORNO", "Data Retorno", 100},
      {"USUARIO_VISTO", "Usuário Visto", 90},
      {"DATA_VISTO", "Data Visto", 120},
      {"USUARIO_APROVACAO", "Usuário Aprovação", 110},
      {"DATA_APROVACAO", "Data Aprovação", 120},
      {"DATA_CRIACAO", "Data Criação", 115},
  };
  for (const TColuna& c : kColunas) DBGrid_Instrucao->AddColumn(c.campo, c.titulo, c.largura);
  DBGrid_Instrucao->OnDblClick = [this](TObject* s) { DBGrid_InstrucaoDblClick(s); };
  DBGrid_Instrucao->OnTitleClick = [](TColumn* c) { OrdenaGrid(c); };

  PopupMenu_Instrucao = new TPopupMenu(janela);
  PopupMenu_Instrucao->SetName("PopupMenu_Instrucao");
  Adiciona_Instrucao = NewItem(janela, PopupMenu_Instrucao->Items(), "Adiciona_Instrucao",
                               "Adiciona", TextToShortCut("Ins"), [this](TObject*) {
                                 if (b_add_instrucao->Enabled()) b_add_instrucao->Click();
                               });
  Exclui_Instrucao = NewItem(janela, PopupMenu_Instrucao->Items(), "Exclui_Instrucao", "Exclui",
                             TextToShortCut("Ctrl+Del"), [this](TObject*) {
                               if (b_del_instrucao->Enabled()) b_del_instrucao->Click();
                             });
  DBGrid_Instrucao->SetPopupMenu(PopupMenu_Instrucao);

  B_EnviarAprovacao = NovoBotaoFerramenta(janela, barra, "B_EnviarAprovacao", kEnviar,
                                          "Enviar Título para Aprovação");
  B_EnviarAprovacao->SetVisible(false);
  B_EnviarAprovacao->OnClick = [this](TObject* s) { B_EnviarAprovacaoClick(s); };

  pnlSituacaoAprovacao = new TPanel(janela);
  pnlSituacaoAprovacao->SetName("pnlSituacaoAprovacao");
  pnlSituacaoAprovacao->SetParent(painel);
  pnlSituacaoAprovacao->SetCaption("");
  pnlSituacaoAprovacao->SetBounds(0, 0, 200, 44);
  pnlSituacaoAprovacao->SetVisible(false);
  lblAprovacao = new TLabel(janela);
  lblAprovacao->SetName("lblAprovacao");
  lblAprovacao->SetParent(pnlSituacaoAprovacao);
  lblAprovacao->SetBounds(8, 4, 184, 16);
  lblAprovacao->SetCaption("Aprovação");
  lblSituacaoAprovacao = new TLabel(janela);
  lblSituacaoAprovacao->SetName("lblSituacaoAprovacao");
  lblSituacaoAprovacao->SetParent(pnlSituacaoAprovacao);
  lblSituacaoAprovacao->SetBounds(8, 22, 184, 18);

  Detalhe = Create<TF_Titulo_Receber_Novo_Detalhe_Instrucao>(janela, DS_Instrucao, h_.Titulo);
}

bool TAbaInstrucoesTituloReceber::ExisteInstrucao(data::TDatabase& db, double chave,
                                                  const std::string& tipo) {
  data::TQuery q(&db);
  q.SetSQLText(
      "SELECT COUNT(1) liberado FROM ZELTA_FIN.INSTRUCAO_TITULO IT, ZELTA_FIN.INSTRUCAO_COBRANCA IC"
      " WHERE IT.CODIGO_INSTRUCAO_COBRANCA = IC.CODIGO_INSTRUCAO_COBRANCA"
      " AND IC.CAMPO_MODIFICACAO = :TIPO AND IT.SEQUENCIAL_TITULO_RECEBER = :CHAVE");
  q.ParamByName("TIPO")->SetAsString(rtl::UpperCase(tipo));
  q.ParamByName("CHAVE")->SetAsFloat(chave);
  q.Open();
  return q.Fields()[0]->AsInteger() > 0;
}

void TAbaInstrucoesTituloReceber::AbreInstrucoes() {
  Q_Instrucao->Close();
  data::TField* chave = h_.Titulo ? h_.Titulo->FindField("CHAVE") : nullptr;
  Q_Instrucao->ParamByName("SEQUENCIAL")->SetValue(chave ? chave->Value() : rtl::Variant());
  Q_Instrucao->Open();
}

void TAbaInstrucoesTituloReceber::HabilitaBotoes() {
  data::TDataSet& q = *Q_Instrucao;
  const bool vazia = !q.Active() || q.IsEmpty();
  const bool consulta = h_.Consulta && h_.Consulta();
  const bool exclui = !vazia && !consulta && Vazio(q.FindField("SEQUENCIAL_RETORNO")) &&
                      Vazio(q.FindField("NUMERO_REMESSA"));
  b_del_instrucao->SetEnabled(exclui);
  Exclui_Instrucao->SetEnabled(exclui);
  bool modifica = !vazia;
  if (modifica && aprovacaoPagamento_ != 0)
    modifica = !(Inteiro(q.FieldByName("NECESSITA_APROVACAO")->Value()) == 1 &&
                 q.FieldByName("SITUACAO_APROVACAO")->AsString() == "A");
  b_mod_Instrucao->SetEnabled(modifica);
}

void TAbaInstrucoesTituloReceber::Q_InstrucaoAfterScroll(data::TDataSet&) {
  HabilitaBotoes();
}

void TAbaInstrucoesTituloReceber::Q_InstrucaoAfterInsert(data::TDataSet& d) {
  const rtl::TDateTime agora = DataServidor();
  d.FieldByName("SEQUENCIAL_INSTRUCAO_RECEBER")
      ->SetAsFloat(static_cast<double>(ProximoSequencial("zelta_fin.sq_instrucao_titulo")));
  d.FieldByName("SEQUENCIAL_TITULO_RECEBER")->SetValue(h_.Titulo->FieldByName("CHAVE")->Value());
  d.FieldByName("USUARIO")->SetAsFloat(static_cast<double>(CodigoUsuarioAtual()));
  d.FieldByName("USERNAME")->SetAsString(UsuarioAtual());
  d.FieldByName("DATA")->SetAsDateTime(agora);
  d.FieldByName("DATA_CRIACAO")->SetAsDateTime(agora);
}

void TAbaInstrucoesTituloReceber::Q_InstrucaoBeforePost(data::TDataSet& d) {
  data::TField* codigo = d.FieldByName("CODIGO_INSTRUCAO_COBRANCA");
  if (Vazio(codigo)) {
    MessageDlg("É necessário informar uma instrução de cobrança! Por Favor verifique! .", mtError,
               {mbOK});
    if (Detalhe->DBEdit1->CanFocus()) Detalhe->DBEdit1->SetFocus();
    rtl::Abort();
  }
  data::TQuery ic(&Database1());
  ic.SetSQLText(
      "SELECT CAMPO_MODIFICACAO, DESCRICAO,"
      " ZELTA_FIN.PKG_INSTRUCAO_COBRANCA.PERMISSAO_USUARIO(CODIGO_INSTRUCAO_COBRANCA) PERMISSAO"
      " FROM ZELTA_FIN.INSTRUCAO_COBRANCA WHERE CODIGO_INSTRUCAO_COBRANCA = :CODIGO");
  ic.ParamByName("CODIGO")->SetAsFloat(codigo->AsFloat());
  ic.Open();
  if (ic.IsEmpty()) {
    MessageDlg("A instrução de cobrança informada não é válida.", mtError, {mbOK});
    rtl::Abort();
  }
  if (ic.FieldByName("PERMISSAO")->AsInteger() == 0) {
    MessageDlg(MensagemSemPermissaoInstrucao(ic.FieldByName("DESCRICAO")->AsString()),
               mtInformation, {mbOK});
    rtl::Abort();
  }
  if (ic.FieldByName("CAMPO_MODIFICACAO")->AsString() == "I") {
    Application->MessageBox(
        "ATENÇÃO: Instrução que altera a espécie de cobrança do titulo deverá ser cadastrada a"
        " partir do programa específico para inclusão de instruções -> \"Cadastro de"
        " Instruções\"",
        ".:: Atenção ::.", MB_ICONINFORMATION);
    rtl::Abort();
  }
  d.FieldByName("OBSERVACAO_MOSTRAR")->SetValue(d.FieldByName("OBSERVACAO")->Value());
  if (!Vazio(d.FieldByName("ID_BOLETIM_OCORRENCIA_DEV"))) {
    MessageDlg(kDevolucaoFinanceira, mtError, {mbOK});
    rtl::Abort();
  }
  if (Detalhe->DBEdit3->Visible() && Detalhe->DBEdit3->Enabled() &&
      Vazio(d.FieldByName("COMPLEMENTO"))) {
    MessageDlg("É necessário preencher o complemento para esta instrução! Por Favor verifique! .",
               mtError, {mbOK});
    rtl::Abort();
  }
}

void TAbaInstrucoesTituloReceber::Q_InstrucaoAfterPost(data::TDataSet&) {
  Chama(h_.MostraCifras);
}

void TAbaInstrucoesTituloReceber::Q_InstrucaoBeforeDelete(data::TDataSet& d) {
  const rtl::Variant atualiza =
      BuscaValor("ZELTA_FIN.INSTRUCAO_COBRANCA", "ATUALIZA_TITULO", "CODIGO_INSTRUCAO_COBRANCA",
                 d.FieldByName("CODIGO_INSTRUCAO_COBRANCA")->Value());
  if (Inteiro(atualiza) == 1) {
    data::TQuery q(&Database1());
    q.SetSQLText(
        "SELECT MAX(IT.DATA_CRIACAO) FROM ZELTA_FIN.INSTRUCAO_TITULO IT,"
        " ZELTA_FIN.INSTRUCAO_COBRANCA IC"
        " WHERE IC.CODIGO_INSTRUCAO_COBRANCA = IT.CODIGO_INSTRUCAO_COBRANCA"
        " AND IC.ATUALIZA_TITULO = 1 AND IT.SEQUENCIAL_TITULO_RECEBER = :TITULO");
    q.ParamByName("TITULO")->SetValue(d.FieldByName("SEQUENCIAL_TITULO_RECEBER")->Value());
    q.Open();
    const rtl::Variant ultima = q.Fields()[0]->Value();
    const rtl::Variant esta = d.FieldByName("DATA_CRIACAO")->Value();
    if (!ultima.IsNull() && (esta.IsNull() || ultima.AsDateTime() != esta.AsDateTime())) {
      MessageDlg(kOrdemExclusao, mtError, {mbOK});
      rtl::Abort();
    }
  }
  if (!Vazio(d.FieldByName("ID_BOLETIM_OCORRENCIA_DEV"))) {
    MessageDlg(kDevolucaoFinanceira, mtError, {mbOK});
    rtl::Abort();
  }
}

void TAbaInstrucoesTituloReceber::EditaTitulo() {
  if (h_.Titulo && h_.Titulo->Active() && h_.Titulo->State() == data::dsBrowse &&
      !h_.Titulo->IsEmpty())
    h_.Titulo->Edit();
}

void TAbaInstrucoesTituloReceber::GravaTituloAlterado() {
  if (!h_.Titulo || !h_.Titulo->Editing()) return;
  const bool devolucao = h_.DentroDevolucao && h_.DentroDevolucao();
  if (!devolucao && RegistroAlterado(h_.Titulo)) Chama(h_.Grava);
  EditaTitulo();
}

void TAbaInstrucoesTituloReceber::DefineGancho() {
  Detalhe->OnCommit = [this](bool) { Chama(h_.AtualizaTitulo); };
}

void TAbaInstrucoesTituloReceber::b_add_instrucaoClick(TObject*) {
  GravaTituloAlterado();
  DefineGancho();
  Detalhe->NovoRegistro(*Q_Instrucao);
  if (data::TField* v = h_.Titulo->FindField("VALOR_ATUALIZADO");
      v && !v->IsNull() && v->AsFloat() == 0)
    Chama(h_.GerouAbatimentoIntegral);
  Chama(h_.ReavaliaTiposInstrucao);
  EditaTitulo();
}

void TAbaInstrucoesTituloReceber::b_mod_InstrucaoClick(TObject*) {
  if (h_.Titulo && h_.Titulo->Editing()) {
    Chama(h_.Grava);
    EditaTitulo();
  }
  DefineGancho();
  Detalhe->AlteraRegistro(*Q_Instrucao);
  EditaTitulo();
}

void TAbaInstrucoesTituloReceber::b_del_instrucaoClick(TObject*) {
  data::TQuery q(&Database1());
  q.SetSQLText(
      "SELECT NVL(PERMITE_EXCLUIR_INSTRUCOES, 0) PERMITE_EXCLUIR_INSTRUCOES,"
      " ZELTA_FIN.PKG_INSTRUCAO_COBRANCA.PERMISSAO_USUARIO(:CODIGO_INSTRUCAO_COBRANCA) PERMISSAO"
      " FROM ZELTA_RH.FUNCIONARIO WHERE USERNAME = TRIM(USER)");
  q.ParamByName("CODIGO_INSTRUCAO_COBRANCA")
      ->SetValue(Q_Instrucao->FieldByName("CODIGO_INSTRUCAO_COBRANCA")->Value());
  q.Open();
  // A user without an employee row has no right to remove instructions either.
  if (q.IsEmpty() || q.FieldByName("PERMITE_EXCLUIR_INSTRUCOES")->AsInteger() == 0) {
    MessageDlg("Usuário não possui permissão para excluir a Instrução !", mtInformation, {mbOK});
    rtl::Abort();
  }
  if (q.FieldByName("PERMISSAO")->AsInteger() == 0) {
    MessageDlg("Operação não permitida! Usuário: \"" + UsuarioAtual() +
                   "\", não tem permissão na instrução de cobrança.  Por favor, verifique!",
               mtInformation, {mbOK});
    rtl::Abort();
  }
  DefineGancho();
  Detalhe->ExcluiRegistro(*Q_Instrucao);
  Chama(h_.ReavaliaTiposInstrucao);
  EditaTitulo();
}

void TAbaInstrucoesTituloReceber::DBGrid_InstrucaoDblClick(TObject*) {
  if (!Q_Instrucao->Active() || Q_Instrucao->IsEmpty() ||
      Vazio(Q_Instrucao->FieldByName("OBSERVACAO")))
    return;
  F_Titulo_Receber_Novo_Observacao_Instrucao =
      Create<TF_Titulo_Receber_Novo_Observacao_Instrucao>(janela_, DS_Instrucao);
  struct TLibera {
    ~TLibera() {
      F_Titulo_Receber_Novo_Observacao_Instrucao->Free();
      F_Titulo_Receber_Novo_Observacao_Instrucao = nullptr;
    }
  } libera;
  F_Titulo_Receber_Novo_Observacao_Instrucao->DBMemo1->SetReadOnly(true);
  F_Titulo_Receber_Novo_Observacao_Instrucao->ShowModal();
}

std::string TAbaInstrucoesTituloReceber::Situacao() const {
  const std::string s = h_.Titulo->FieldByName("SITUACAO_APROVACAO")->AsString();
  return s.empty() ? "P" : s;
}

void TAbaInstrucoesTituloReceber::PintaSituacao(const std::string& situacao) {
  TFont fonte = lblSituacaoAprovacao->Font();
  fonte.Color = clWhite;
  fonte.Style = fsBold;
  lblAprovacao->SetCaption("Aprovação");
  TColor fundo = RGB(43, 120, 228);
  if (situacao == "N") {
    fonte.Color = clBlack;
    fundo = clYellow;
  } else if (situacao == "A") {
    fundo = RGB(0, 158, 15);
  } else if (situacao == "R") {
    lblAprovacao->SetCaption("Reprovação");
    fundo = clRed;
  }
  lblAprovacao->SetFont(fonte);
  lblSituacaoAprovacao->SetFont(fonte);
  pnlSituacaoAprovacao->SetColor(fundo);
  data::TField* d = h_.Titulo->FindField("DESCRICAO_SITUACAO_APROVACAO");
  lblSituacaoAprovacao->SetCaption(d ? d->AsString() : "");
  const bool enviar = situacao == "P";
  B_EnviarAprovacao->SetCaption(enviar ? kEnviar : kRetornar);
  B_EnviarAprovacao->SetHint(enviar ? "Enviar Título para Aprovação"
                                    : "Retornar Enviar Título Edição");
}

void TAbaInstrucoesTituloReceber::AtualizaAprovacao() {
  bool mostra =
      h_.Titulo && h_.Titulo->Active() && !h_.Titulo->IsEmpty() && (!h_.Exibindo || h_.Exibindo());
  if (mostra) {
    const rtl::Variant obriga =
        BuscaValor("ZELTA_FIN.PARAMETROS", "OBRIG_APROV_RECEBER_MANUAIS", "CODIGO_EMPRESA",
                   h_.Titulo->FieldByName("CODIGO_EMPRESA")->Value());
    const bool diversos = h_.IndiceOrigem ? h_.IndiceOrigem() == 0
                                          : h_.Titulo->FieldByName("ORIGEM")->AsString() == "D";
    mostra =
        Inteiro(obriga) == 1 && Inteiro(h_.Titulo->FieldByName("MANUAL")->Value()) == 1 && diversos;
  }
  B_EnviarAprovacao->SetVisible(mostra);
  pnlSituacaoAprovacao->SetVisible(mostra);
  if (mostra) PintaSituacao(Situacao());
}

void TAbaInstrucoesTituloReceber::B_EnviarAprovacaoClick(TObject*) {
  GravaTituloAlterado();
  data::TDataSet& t = *h_.Titulo;
  if (!t.FieldByName("DATA_BAIXA")->IsNull()) {
    MessageDlg("Operação não permitida! O Título já foi baixado.", mtError, {mbOK});
    rtl::Abort();
  }
  const std::string situacao = Situacao();
  if (situacao == "N") {
    MessageDlg(
        "Existem Solicitações Pendentes de Aprovação para este Título! Aguarde passar pelo"
        " processo de Aprovação para Reabrir e realizar novas alterações!.",
        mtError, {mbOK});
    rtl::Abort();
  }
  const bool envia = B_EnviarAprovacao->Caption() == kEnviar;
  if (situacao == "A") {
    // Taking the approval away unlocks the header: only users who may alter titles may.
    const rtl::Variant direito =
        BuscaValor("ZELTA_RH.FUNCIONARIO", "ALTERAR_TITULO", "USERNAME", rtl::Trim(UsuarioAtual()));
    if (direito.IsNull() || direito.AsString() != "1") {
      MessageDlg("Usuário não possui permissão para remover a aprovação do Título a Receber!",
                 mtInformation, {mbOK});
      rtl::Abort();
    }
  }
  const std::string pergunta =
      situacao == "A"
          ? std::string("Título a Receber já Aprovado! Deseja Deseja remover a aprovação?")
          : std::string("Deseja ") + (envia ? "Enviar para Aprovação" : "Retornar para Edição") +
                " o Título à Receber?";
  if (MessageDlg(pergunta, mtConfirmation, mbYesNo) != mrYes) return;

  const std::string nova = envia ? "N" : "P";
  const rtl::Variant chave = t.FieldByName("CHAVE")->Value();
  try {
    // The situation and the report are stored together or not at all.
    data::EmPasso(Database1(), [&] {
      data::TQuery u(&Database1());
      u.SetSQLText(
          "UPDATE ZELTA_FIN.TITULO_RECEBER SET SITUACAO_APROVACAO = :SITUACAO,"
          " DATA_APROVACAO = NULL, USUARIO_APROVACAO = NULL"
          " WHERE SEQUENCIAL_TITULO_RECEBER = :CHAVE AND DATA_BAIXA IS NULL"
          " AND NVL(SITUACAO_APROVACAO, 'P') = :ATUAL");
      u.ParamByName("SITUACAO")->SetAsString(nova);
      u.ParamByName("CHAVE")->SetValue(chave);
      u.ParamByName("ATUAL")->SetAsString(situacao);
      u.ExecSQL();
      if (u.RowsAffected() != 1)
        throw rtl::Exception(
            "O título foi alterado ou baixado por outro usuário enquanto era enviado: feche e"
            " abra o título de novo.");
      if (envia && h_.GeraRelatorio) h_.GeraRelatorio(rtl::DateOf(DataServidor()), chave.AsFloat());
    });
  } catch (const rtl::EAbort&) {
    throw;
  } catch (const std::exception& e) {
    MessageDlg(kFalhaAprovacao + std::string(e.what()), mtError, {mbOK});
    rtl::Abort();
  }
  if (!t.Editing()) EditaTitulo();
  Define(t, "SITUACAO_APROVACAO", rtl::Variant(nova));
  Define(t, "DATA_APROVACAO", rtl::Variant());
  Define(t, "USUARIO_APROVACAO", rtl::Variant());
  Define(t, "DESCRICAO_SITUACAO_APROVACAO",
         rtl::Variant(std::string(envia ? "Aguardando Aprovação" : "Pendente")));
  Define(t, "USUARIO_APROVA", rtl::Variant());
  Define(t, "DATA_APROVA", rtl::Variant());
  Define(t, "SITUACAO_APROVA", rtl::Variant(nova));
  PintaSituacao(nova);
  if (h_.TravaCabecalho) h_.TravaCabecalho(envia);
}
