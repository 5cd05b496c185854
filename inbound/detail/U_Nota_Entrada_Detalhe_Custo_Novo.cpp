#include "inbound/detail/U_Nota_Entrada_Detalhe_Custo_Novo.h"

#include "frame/forms/ControlesJanela.h"
#include "frame/DataModuleLibrary.h"
#include "frame/search/U_PesquisaGlobal2.h"
#include "frame/routines/U_ZELTA_Controles.h"
#include "inbound/detail/U_Nota_Entrada_Detalhe_Novo.h"
#include "inbound/intake/U_Nota_Entrada_Novo.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"

using namespace vcl;

namespace {

double Num(const rtl::Variant& v) {
  return v.IsNull() ? 0.0 : v.AsFloat();
}

bool Foca(TWinControl* c) {
  if (!c->CanFocus()) return false;
  c->SetFocus();
  return true;
}

void Para(const std::string& texto, TMsgDlgType tipo, TWinControl* campo) {
  MessageDlg(texto, tipo, {mbOK});
  if (campo) Foca(campo);
  rtl::Abort();
}

// The candidates of the default account, in their order: the commitment's fixed account, its
// pairing for the company and cost object (only without a fixed one), the account of the same
// number.
std::string SqlContaPadrao(bool referenciada, int indicador) {
  std::string s =
      "SELECT X.CONTA, X.CODIGO_CONTA_CONTABIL, X.DESCRICAO FROM (\n"
      " SELECT 1 ORDEM, C.CONTA, C.CODIGO_CONTA_CONTABIL, C.DESCRICAO\n"
      "   FROM ZELTA_GER.EMPENHO E\n"
      "   JOIN ZELTA_FIS.CONTA_CONTABIL C ON C.CODIGO_CONTA_CONTABIL = E.CODIGO_CONTA_CONTABIL\n"
      "  WHERE E.CODIGO_EMPENHO = :EMPENHO\n"
      " UNION\n"
      " SELECT 2 ORDEM, C.CONTA, C.CODIGO_CONTA_CONTABIL, C.DESCRICAO\n"
      "   FROM ZELTA_GER.EMPENHO E\n"
      "   JOIN ZELTA_GER.EMPENHO_CONTA EC ON EC.CODIGO_EMPENHO = E.CODIGO_EMPENHO\n"
      "   JOIN ZELTA_FIS.CONTA_CONTABIL C ON C.CODIGO_CONTA_CONTABIL = EC.CODIGO_CONTA_CONTABIL\n"
      "  WHERE E.CODIGO_EMPENHO = :EMPENHO AND E.CODIGO_CONTA_CONTABIL IS NULL\n"
      "    AND EC.CODIGO_EMPRESA = :EMPRESA AND EC.CODIGO_OBJETO_CUSTO = :OBJETO\n"
      " UNION\n"
      " SELECT 3 ORDEM, C.CONTA, C.CODIGO_CONTA_CONTABIL, C.DESCRICAO\n"
      "   FROM ZELTA_FIS.CONTA_CONTABIL C WHERE C.CONTA = :EMPENHO) X\n";
  if (referenciada) {
    const std::string r = contabil::RestricaoReferenciada(indicador, "X.CODIGO_CONTA_CONTABIL");
    // Without a restriction of its kind the variant offers nothing.
    s += r.empty() ? " WHERE 1 = 0" : " WHERE 1 = 1" + r;
  }
  return s + "\n ORDER BY X.ORDEM, X.CONTA";
}

}  // namespace

TF_Nota_Entrada_Detalhe_Custo_Novo::TF_Nota_Entrada_Detalhe_Custo_Novo(
    TF_Nota_Entrada_Detalhe_Novo& janela)
    : TF_DetailGrid2(&janela), janela_(janela) {
  SetName("F_Nota_Entrada_Detalhe_Custo_Novo");
  SetCaption("Detalhes Distribuição Financeira");
  SetBorderStyle(bsDialog);
  SetPosition(poScreenCenter);
  SetClientWidth(620);
  SetClientHeight(250);
  using controles::Ligado;
  using controles::Rotulo;
  data::TDataSource* ds = janela.DS_DistribuicaoCusto;
  gbDestino = new TGroupBox(this);
  gbDestino->SetName("gbDestino");
  gbDestino->SetParent(this);
  gbDestino->SetCaption("Destino");
  gbDestino->SetBounds(8, 48, 604, 116);
  Label2 = Rotulo(this, gbDestino, "Label2", "Empenho", 10, 24, 100);
  DBEdit2 = Ligado<TDBEdit>(this, gbDestino, "DBEdit2", ds, "CODIGO_EMPENHO", 116, 20, 90);
  b_empenho = controles::Pesquisa(this, gbDestino, "b_empenho", 208, 20);
  Ligado<TDBText>(this, gbDestino, "DBTextEmpenho", ds, "DESCRICAO_EMPENHO", 238, 23, 356, 16);
  Rotulo(this, gbDestino, "Label1", "Objeto Custo", 10, 52, 100);
  DBEdit1 = Ligado<TDBEdit>(this, gbDestino, "DBEdit1", ds, "CODIGO_OBJETO_CUSTO", 116, 48, 90);
  b_ObjetoCusto = controles::Pesquisa(this, gbDestino, "b_ObjetoCusto", 208, 48);
  Ligado<TDBText>(this, gbDestino, "DBTextObjeto", ds, "DESCRICAO_OBJETO_CUSTO", 238, 51, 356,
                  16);
  Panel1 = new TPanel(this);
  Panel1->SetName("Panel1");
  Panel1->SetParent(gbDestino);
  Panel1->SetBounds(2, 74, 600, 32);
  Panel1->SetCaption("");
  Rotulo(this, Panel1, "Label3", "Conta Contábil", 8, 8, 100);
  DBEdit3 = Ligado<TDBEdit>(this, Panel1, "DBEdit3", ds, "CONTA", 114, 4, 90);
  b_ContaContabil = controles::Pesquisa(this, Panel1, "b_ContaContabil", 206, 4);
  Ligado<TDBText>(this, Panel1, "DBTextConta", ds, "DESCRICAO_CONTA_CONTABIL", 236, 7, 356, 16);
  Panel2 = new TPanel(this);
  Panel2->SetName("Panel2");
  Panel2->SetParent(this);
  Panel2->SetBounds(8, 172, 604, 70);
  Panel2->SetCaption("");
  Rotulo(this, Panel2, "Label4", "Valor", 10, 12, 100);
  DBEdit4 = Ligado<TDBEdit>(this, Panel2, "DBEdit4", ds, "VALOR", 116, 8, 110);
  Rotulo(this, Panel2, "Label5", "Distribuído R$ ", 10, 42, 100);
  DBTextDistribuido = Ligado<TDBText>(this, Panel2, "DBTextDistribuido", janela.DS_Total_Custo,
                                      "VALOR_DISTRIBUIDO", 116, 42, 120, 16);
  Rotulo(this, Panel2, "Label6", "A Distribuir R$ ", 300, 42, 110);
  DBTextADistribuir = Ligado<TDBText>(this, Panel2, "DBTextADistribuir", janela.DS_Total_Custo,
                                      "A_DISTRIBUIR", 416, 42, 120, 16);
  FirstTabField = DBEdit4;

  DBEdit2->OnEnter = [this](TObject* s) { DBEdit2Enter(s); };
  DBEdit2->OnExit = [this](TObject* s) { DBEdit2Exit(s); };
  DBEdit1->OnExit = [this](TObject* s) { DBEdit1Exit(s); };
  DBEdit3->OnExit = [this](TObject* s) { DBEdit3Exit(s); };
  b_empenho->OnClick = [this](TObject* s) { b_empenhoClick(s); };
  b_ObjetoCusto->OnClick = [this](TObject* s) { b_ObjetoCustoClick(s); };
  b_ContaContabil->OnClick = [this](TObject* s) { b_ContaContabilClick(s); };
  for (auto [campo, botao] : {std::pair{DBEdit2, b_empenho}, std::pair{DBEdit1, b_ObjetoCusto},
                              std::pair{DBEdit3, b_ContaContabil}}) {
    TSpeedButton* b = botao;
    campo->OnKeyDown = [b](TObject*, Word& Key, TShiftState) {
      if (Key == VK_F3 && b->Enabled()) b->Click();
    };
  }
}

data::TDataSet& TF_Nota_Entrada_Detalhe_Custo_Novo::Linha() const {
  return *janela_.Q_DistribuicaoCusto;
}

double TF_Nota_Entrada_Detalhe_Custo_Novo::Nota() const {
  return janela_.SequencialNota();
}

rtl::Variant TF_Nota_Entrada_Detalhe_Custo_Novo::Empresa() const {
  return janela_.Lista().Q_Nota_Entrada->FieldByName("CODIGO_EMPRESA")->Value();
}

int TF_Nota_Entrada_Detalhe_Custo_Novo::Referenciada() const {
  return janela_.IndicadorReferenciada();
}

// ------------------------------------------------------------------------------------ show

void TF_Nota_Entrada_Detalhe_Custo_Novo::FormShow(TObject* Sender) {
  data::TDataSet& l = Linha();
  const std::string situacao = janela_.Situacao();
  // 1.
  FirstTabField = DBEdit4;
  new_conta = old_conta = Num(l.FieldByName("CODIGO_EMPENHO")->Value());
  usaReferenciada_ = false;
  // 2.
  if (situacao != "C" && situacao != "F" && situacao != "R") {
    HabilitaControles(Panel2, true);
    HabilitaControles(gbDestino, true);
  }
  // 3.
  if (!vchecaFormShow) {
    Foca(DBEdit4);
    vchecaFormShow = true;
  }
  // 4.
  TF_DetailGrid2::FormShow(Sender);
  plano_contas_unificado = contabil::LePlanoContasUnificado();
  // 5.
  if (l.State() == data::dsEdit && plano_contas_unificado)
    verifica_conta_contabil(Num(l.FieldByName("CODIGO_EMPENHO")->Value()));
  // 6.
  Label2->SetCaption(plano_contas_unificado ? "Conta Contábil" : "Empenho");
  Panel1->SetVisible(!plano_contas_unificado);
  // 7.
  const bool aberta = situacao != "F";
  if (!aberta) {
    HabilitaControles(Panel2, false);
    HabilitaControles(gbDestino, false);
  }
  B_Novo->SetEnabled(aberta);
  B_Grava->SetEnabled(aberta);
}

// ------------------------------------------------------------------------- account rule

void TF_Nota_Entrada_Detalhe_Custo_Novo::verifica_conta_contabil(double codigo) {
  data::TDataSet& l = Linha();
  const std::string s = janela_.Situacao();
  contabil::AlvoContaContabil alvo;
  alvo.registro = &l;
  alvo.poeEmEdicao = false;
  alvo.somenteLe = s == "C" || s == "F" || s == "R";
  // Only a new line or a changed commitment has its fields rewritten.
  alvo.escreve = l.State() == data::dsInsert || old_conta != new_conta;
  alvo.campoConta = "CONTA";
  alvo.objetoEditavel = [this](bool editavel) {
    DBEdit1->SetReadOnly(!editavel);
    DBEdit1->SetColor(editavel ? kCorEditavel : kCorSomenteLeitura);
    b_ObjetoCusto->SetEnabled(editavel);
  };
  contabil::verifica_conta_contabil(Database1(), codigo, Empresa(), alvo, Q_ContaContabil);
}

// ------------------------------------------------------------------------------ fields

void TF_Nota_Entrada_Detalhe_Custo_Novo::DBEdit2Enter(TObject*) {
  old_conta = Num(Linha().FieldByName("CODIGO_EMPENHO")->Value());
}

void TF_Nota_Entrada_Detalhe_Custo_Novo::PreencheContaPadrao() {
  data::TDataSet& l = Linha();
  usaReferenciada_ = janela_.tsDocumentosRelacionados->TabVisible() &&
                     janela_.q_DocumentosRelacionados->Active() &&
                     !janela_.q_DocumentosRelacionados->IsEmpty();
  data::TQuery q(&Database1());
  q.SetSQLText(SqlContaPadrao(usaReferenciada_, Referenciada()));
  for (const char* p : {"EMPENHO", "EMPRESA", "OBJETO", "NOTA"})
    if (data::TParam* par = q.Params().FindParam(p)) par->SetDataType(data::ftFloat);
  q.ParamByName("EMPENHO")->SetValue(l.FieldByName("CODIGO_EMPENHO")->Value());
  q.ParamByName("EMPRESA")->SetValue(Empresa());
  q.ParamByName("OBJETO")->SetValue(l.FieldByName("CODIGO_OBJETO_CUSTO")->Value());
  if (data::TParam* p = q.Params().FindParam("NOTA")) p->SetAsFloat(Nota());
  q.Open();
  if (q.IsEmpty()) return;
  l.FieldByName("CONTA")->SetValue(q.FieldByName("CONTA")->Value());
  DBEdit3Exit(DBEdit3);
}

void TF_Nota_Entrada_Detalhe_Custo_Novo::DBEdit2Exit(TObject*) {
  data::TDataSet& l = Linha();
  // A closed dialog's field loses the focus later too, when the line is no longer edited.
  if (!vchecaFormShow || !l.Editing()) return;
  const rtl::Variant codigo = l.FieldByName("CODIGO_EMPENHO")->Value();
  new_conta = Num(codigo);
  if (rtl::Trim(DBEdit2->Text()).empty() || !DBEdit1->Enabled()) return;
  // 1.
  if (plano_contas_unificado)
    verifica_conta_contabil(Num(codigo));
  else
    PreencheContaPadrao();
  // 2.
  const rtl::Variant descricao =
      plano_contas_unificado
          ? contabil::EmpenhoDaContaUnificada(Database1(), codigo, Empresa(), Nota(),
                                              Referenciada())
          : contabil::EmpenhoDoUsuario(Database1(), codigo, Empresa());
  // 3.
  if (descricao.IsNull())
    Para(plano_contas_unificado
             ? "Esta conta contábil pode não estar cadastrada, pode não estar ativa ou não estar "
               "marcada como visível para o módulo financeiro! Verifique o cadastro de Conta "
               "Contábil!"
             : "Este empenho pode não estar cadastrado ou então não permitido para o usuário, pode "
               "não estar ativo ou não ser um empenho financeiro! Verifique no cadastro de "
               "empenho!",
         mtWarning, DBEdit2);
  // 4.
  l.FieldByName("DESCRICAO_EMPENHO")->SetValue(descricao);
}

void TF_Nota_Entrada_Detalhe_Custo_Novo::DBEdit1Exit(TObject*) {
  data::TDataSet& l = Linha();
  if (!vchecaFormShow || !l.Editing() || rtl::Trim(DBEdit1->Text()).empty() ||
      !DBEdit1->Enabled())
    return;
  const rtl::Variant empenho = l.FieldByName("CODIGO_EMPENHO")->Value();
  // 1.
  if (plano_contas_unificado) verifica_conta_contabil(Num(empenho));
  // 2.
  std::string sql = "SELECT O.DESCRICAO, NVL(O.ATIVO, 0) ATIVO FROM ZELTA_GER.OBJETO_CUSTO O"
                    " WHERE O.CODIGO_OBJETO_CUSTO = :OBJETO AND " +
                    contabil::ObjetoCustoDoUsuario("O.CODIGO_OBJETO_CUSTO");
  if (plano_contas_unificado && Q_ContaContabil.possui_objeto_custo > 1)
    sql += " AND EXISTS (SELECT 1 FROM ZELTA_FIS.CONTA_CONTABIL_OBJETO_CUSTO X"
           " WHERE X.CODIGO_CONTA_CONTABIL = :CONTA AND X.CODIGO_OBJETO_CUSTO = O.CODIGO_OBJETO_CUSTO)";
  if (!plano_contas_unificado)
    sql += " AND EXISTS (SELECT 1 FROM ZELTA_GER.EMPENHO_CONTA EC WHERE EC.CODIGO_EMPENHO = :EMPENHO"
           " AND EC.CODIGO_EMPRESA = :EMPRESA AND EC.CODIGO_OBJETO_CUSTO = O.CODIGO_OBJETO_CUSTO)";
  data::TQuery q(&Database1());
  q.SetSQLText(sql);
  for (const char* p : {"OBJETO", "CONTA", "EMPENHO", "EMPRESA"})
    if (data::TParam* par = q.Params().FindParam(p)) par->SetDataType(data::ftFloat);
  q.ParamByName("OBJETO")->SetValue(l.FieldByName("CODIGO_OBJETO_CUSTO")->Value());
  if (data::TParam* p = q.Params().FindParam("CONTA")) p->SetValue(Q_ContaContabil.codigo_conta_contabil);
  if (data::TParam* p = q.Params().FindParam("EMPENHO")) p->SetValue(empenho);
  if (data::TParam* p = q.Params().FindParam("EMPRESA")) p->SetValue(Empresa());
  q.Open();
  if (q.IsEmpty()) Para("Objeto Custo não cadastrado ou não permitido para o usuário!", mtWarning, DBEdit1);
  if (Num(q.FieldByName("ATIVO")->Value()) == 0) Para("Objeto de Custo não esta Ativo!!", mtWarning, DBEdit1);
  // 3.
  l.FieldByName("DESCRICAO_OBJETO_CUSTO")->SetValue(q.FieldByName("DESCRICAO")->Value());
  // 4.
  if (!plano_contas_unificado) {
    data::TQuery c(&Database1());
    c.SetSQLText(SqlContaPadrao(usaReferenciada_, Referenciada()));
    for (const char* p : {"EMPENHO", "EMPRESA", "OBJETO", "NOTA"})
      if (data::TParam* par = c.Params().FindParam(p)) par->SetDataType(data::ftFloat);
    c.ParamByName("EMPENHO")->SetValue(empenho);
    c.ParamByName("EMPRESA")->SetValue(Empresa());
    c.ParamByName("OBJETO")->SetValue(l.FieldByName("CODIGO_OBJETO_CUSTO")->Value());
    if (data::TParam* p = c.Params().FindParam("NOTA")) p->SetAsFloat(Nota());
    c.Open();
    if (!c.IsEmpty()) {
      l.FieldByName("CONTA")->SetValue(c.FieldByName("CONTA")->Value());
      DBEdit3Exit(DBEdit3);
    }
  }
}

void TF_Nota_Entrada_Detalhe_Custo_Novo::DBEdit3Exit(TObject*) {
  data::TDataSet& l = Linha();
  if (!vchecaFormShow || !l.Editing() || rtl::Trim(DBEdit3->Text()).empty()) return;
  const contabil::ContaEncontrada c =
      contabil::ProcuraConta(Database1(), l.FieldByName("CONTA")->Value(), Empresa());
  if (!c.existe || !c.ativa || c.possuiFilhos)
    Para("Conta contábil não cadastrada ou inativa!", mtWarning, DBEdit3);
  l.FieldByName("CODIGO_CONTA_CONTABIL")->SetValue(c.codigo_conta_contabil);
  l.FieldByName("DESCRICAO_CONTA_CONTABIL")->SetAsString(c.descricao);
}

// ----------------------------------------------------------------------------- pickers

void TF_Nota_Entrada_Detalhe_Custo_Novo::b_empenhoClick(TObject*) {
  Foca(DBEdit2);
  const int indicador = Referenciada();
  std::string sql;
  if (plano_contas_unificado)
    sql = "SELECT DISTINCT E.DESCRICAO \"Descrição\", E.CODIGO_EMPENHO \"Conta Contábil\""
          "  FROM ZELTA_GER.EMPENHO E JOIN ZELTA_FIS.CONTA_CONTABIL C ON C.CONTA = E.CODIGO_EMPENHO"
          " WHERE " + contabil::EmpenhoFinanceiro("E") + " AND " + contabil::EscopoEmpresa("C") +
          " AND " + contabil::ContaFolha("C") +
          contabil::RestricaoReferenciada(indicador, "C.CODIGO_CONTA_CONTABIL") +
          " ORDER BY 2";
  else
    sql = "SELECT DISTINCT E.DESCRICAO \"Descrição\", E.CODIGO_EMPENHO \"Código Empenho\""
          "  FROM ZELTA_GER.EMPENHO E WHERE " + contabil::EmpenhoFinanceiro("E") +
          " AND EXISTS (SELECT 1 FROM ZELTA_GER.EMPENHO_CONTA EC"
          " WHERE EC.CODIGO_EMPENHO = E.CODIGO_EMPENHO AND EC.CODIGO_EMPRESA = :EMPRESA AND " +
          contabil::ObjetoCustoDoUsuario("EC.CODIGO_OBJETO_CUSTO") + ") ORDER BY 2";
  data::TParams p;
  p.CreateParam(data::ftFloat, "EMPRESA")->SetValue(Empresa());
  if (sql.find(":NOTA") != std::string::npos) p.CreateParam(data::ftFloat, "NOTA")->SetAsFloat(Nota());
  const rtl::Variant v = PesquisaGlobal2(this, sql, 2, 1, 1, &p);
  if (v.IsNull()) return;
  data::TDataSet& l = Linha();
  if (!l.Editing()) l.Edit();
  l.FieldByName("CODIGO_EMPENHO")->SetValue(v);
  DBEdit2Exit(DBEdit2);
}

void TF_Nota_Entrada_Detalhe_Custo_Novo::b_ObjetoCustoClick(TObject*) {
  Foca(DBEdit1);
  data::TDataSet& l = Linha();
  const rtl::Variant empenho = l.FieldByName("CODIGO_EMPENHO")->Value();
  if (plano_contas_unificado) verifica_conta_contabil(Num(empenho));
  std::string sql = "SELECT O.DESCRICAO \"Descrição\", O.CODIGO_OBJETO_CUSTO \"Código\""
                    "  FROM ZELTA_GER.OBJETO_CUSTO O WHERE O.ATIVO = 1 AND " +
                    contabil::ObjetoCustoDoUsuario("O.CODIGO_OBJETO_CUSTO");
  data::TParams p;
  if (!plano_contas_unificado) {
    sql += " AND EXISTS (SELECT 1 FROM ZELTA_GER.EMPENHO_CONTA EC WHERE EC.CODIGO_EMPENHO = :EMPENHO"
           " AND EC.CODIGO_EMPRESA = :EMPRESA AND EC.CODIGO_OBJETO_CUSTO = O.CODIGO_OBJETO_CUSTO)";
    p.CreateParam(data::ftFloat, "EMPENHO")->SetValue(empenho);
    p.CreateParam(data::ftFloat, "EMPRESA")->SetValue(Empresa());
  } else if (Q_ContaContabil.possui_objeto_custo > 1) {
    sql += " AND EXISTS (SELECT 1 FROM ZELTA_FIS.CONTA_CONTABIL_OBJETO_CUSTO X"
           " WHERE X.CODIGO_CONTA_CONTABIL = :CONTA AND X.CODIGO_OBJETO_CUSTO = O.CODIGO_OBJETO_CUSTO)";
    p.CreateParam(data::ftFloat, "CONTA")->SetValue(Q_ContaContabil.codigo_conta_contabil);
  }
  sql += " ORDER BY 2";
  const rtl::Variant v = PesquisaGlobal2(this, sql, 2, 1, 1, &p);
  if (v.IsNull()) return;
  if (!l.Editing()) l.Edit();
  l.FieldByName("CODIGO_OBJETO_CUSTO")->SetValue(v);
  DBEdit1Exit(DBEdit1);
}

void TF_Nota_Entrada_Detalhe_Custo_Novo::b_ContaContabilClick(TObject*) {
  Foca(DBEdit3);
  const std::string sql =
      "SELECT C.CONTA \"Conta\", C.CLASSIFICACAO \"Classificação\", C.DESCRICAO \"Descrição\""
      "  FROM ZELTA_FIS.CONTA_CONTABIL C WHERE C.ATIVA = 1 AND " +
      contabil::EscopoEmpresa("C") + " AND " + contabil::ContaFolha("C") +
      contabil::RestricaoReferenciada(Referenciada(), "C.CODIGO_CONTA_CONTABIL", true) +
      " ORDER BY C.CLASSIFICACAO";
  data::TParams p;
  p.CreateParam(data::ftFloat, "EMPRESA")->SetValue(Empresa());
  if (sql.find(":NOTA") != std::string::npos) p.CreateParam(data::ftFloat, "NOTA")->SetAsFloat(Nota());
  const rtl::Variant v = PesquisaGlobal2(this, sql, 1, 3, 1, &p);
  if (v.IsNull()) return;
  data::TDataSet& l = Linha();
  if (!l.Editing()) l.Edit();
  l.FieldByName("CONTA")->SetValue(v);
  DBEdit3Exit(DBEdit3);
}
