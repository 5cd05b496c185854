#include "finance/receivables/U_Titulo_Receber_Novo_Detalhe_Instrucao.h"

#include "frame/forms/ControlesJanela.h"
#include "frame/DataModuleLibrary.h"
#include "frame/search/U_PesquisaGlobal.h"
#include "frame/routines/U_ZELTA.h"
#include "platform/rtl/SysUtils.h"

using namespace vcl;

TF_Titulo_Receber_Novo_Detalhe_Instrucao* F_Titulo_Receber_Novo_Detalhe_Instrucao = nullptr;

std::string MensagemSemPermissaoInstrucao(const std::string& descricao) {
  return "Operação não permitida! Usuário: \"" + UsuarioAtual() +
         "\", não tem permissão na instrução de cobrança: \"" + descricao +
         "\".  Por favor, verifique";
}

TF_Titulo_Receber_Novo_Detalhe_Instrucao::TF_Titulo_Receber_Novo_Detalhe_Instrucao(
    TComponent* AOwner, data::TDataSource* DS_Instrucao, data::TDataSet* titulo)
    : TF_DetailGrid2(AOwner), ds_(DS_Instrucao), titulo_(titulo) {
  F_Titulo_Receber_Novo_Detalhe_Instrucao = this;
  SetName("F_Titulo_Receber_Novo_Detalhe_Instrucao");
  SetCaption("Detalhes Instrução");
  SetClientWidth(560);
  SetClientHeight(250);
  SetPosition(poScreenCenter);
  using controles::Ligado;
  using controles::Rotulo;
  Rotulo(this, this, "Data", 12, 60);
  DBDateEdit1 = Ligado<TDBDateEdit>(this, this, "DBDateEdit1", ds_, "DATA", 110, 57, 110);
  Rotulo(this, this, "Instrução", 12, 92);
  DBEdit1 = Ligado<TDBEdit>(this, this, "DBEdit1", ds_, "CODIGO_INSTRUCAO_COBRANCA", 110, 89, 70);
  b_instrucao = controles::Pesquisa(this, this, "b_instrucao", 184, 89);
  DBEdit2 = Ligado<TDBEdit>(this, this, "DBEdit2", ds_, "DESCRICAO", 212, 89, 336);
  DBEdit2->SetReadOnly(true);
  Rotulo(this, this, "Complemento", 12, 124);
  DBEdit3 = Ligado<TDBEdit>(this, this, "DBEdit3", ds_, "COMPLEMENTO", 110, 121, 200);
  Rotulo(this, this, "Observação", 12, 156);
  DBMemo1 = Ligado<TDBMemo>(this, this, "DBMemo1", ds_, "OBSERVACAO", 110, 153, 438, 86);
  DBMemo1->SetMaxLength(1024);
  FirstTabField = DBDateEdit1;

  DBEdit1->OnExit = [this](TObject* s) { DBEdit1Exit(s); };
  DBEdit1->OnKeyDown = [this](TObject*, Word& Key, TShiftState) {
    if (Key == VK_F3 && b_instrucao->Enabled()) b_instrucao->Click();
  };
  b_instrucao->OnClick = [this](TObject* s) { b_instrucaoClick(s); };
}

TF_Titulo_Receber_Novo_Detalhe_Instrucao::~TF_Titulo_Receber_Novo_Detalhe_Instrucao() {
  if (F_Titulo_Receber_Novo_Detalhe_Instrucao == this)
    F_Titulo_Receber_Novo_Detalhe_Instrucao = nullptr;
}

void TF_Titulo_Receber_Novo_Detalhe_Instrucao::Novo() {
  MainTable->Append();
}

void TF_Titulo_Receber_Novo_Detalhe_Instrucao::FormShow(TObject* Sender) {
  FirstTabField = DBDateEdit1;
  TF_DetailGrid2::FormShow(Sender);
  const bool inserindo = MainTable && MainTable->State() == data::dsInsert;
  for (TControl* c :
       std::initializer_list<TControl*>{DBDateEdit1, DBEdit1, DBEdit3, DBEdit2, b_instrucao})
    c->SetEnabled(inserindo);
  if (titulo_ && titulo_->State() == data::dsInsert) {
    if (inserindo) MainTable->FieldByName("DATA")->SetAsDateTime(rtl::DateOf(DataServidor()));
    DBDateEdit1->SetEnabled(false);
  } else if (titulo_ && titulo_->State() == data::dsEdit) {
    DBDateEdit1->SetEnabled(false);
  }
  if (DBEdit1->CanFocus()) DBEdit1->SetFocus();
}

void TF_Titulo_Receber_Novo_Detalhe_Instrucao::DBEdit1Exit(TObject*) {
  data::TDataSet& linha = *ds_->DataSet();
  if (!linha.Editing()) return;
  data::TField* complemento = linha.FieldByName("COMPLEMENTO");
  const rtl::Variant codigo = linha.FieldByName("CODIGO_INSTRUCAO_COBRANCA")->Value();
  if (codigo.IsNull() || rtl::Trim(codigo.AsString()).empty()) {
    complemento->SetReadOnly(false);
    complemento->Clear();
    return;
  }
  data::TQuery q(&Database1());
  q.SetSQLText(
      "SELECT IC.DESCRICAO, NVL(IC.COMPLEMENTO, 0) TEM_COMPLEMENTO, IC.TIPO_COMPLEMENTO,"
      " ZELTA_FIN.PKG_INSTRUCAO_COBRANCA.PERMISSAO_USUARIO(IC.CODIGO_INSTRUCAO_COBRANCA)"
      " PERMISSAO FROM ZELTA_FIN.INSTRUCAO_COBRANCA IC"
      " WHERE IC.CODIGO_INSTRUCAO_COBRANCA = :CODIGO AND IC.VISIVEL_TITULO_RECEBER = 1");
  q.ParamByName("CODIGO")->SetAsFloat(codigo.AsFloat());
  q.Open();
  if (q.IsEmpty()) {
    MessageDlg("A instrução de cobrança informada não é válida.", mtError, {mbOK});
    if (DBEdit1->CanFocus()) DBEdit1->SetFocus();
    rtl::Abort();
  }
  const std::string descricao = q.FieldByName("DESCRICAO")->AsString();
  if (q.FieldByName("PERMISSAO")->AsInteger() == 0) {
    MessageDlg(MensagemSemPermissaoInstrucao(descricao), mtInformation, {mbOK});
    rtl::Abort();
  }
  DBEdit3->SetEditMask("");
  complemento->SetReadOnly(false);
  if (q.FieldByName("TEM_COMPLEMENTO")->AsInteger() == 1) {
    DBEdit3->SetEnabled(true);
    DBEdit3->SetColor(clWindow);
    const std::string tipo = q.FieldByName("TIPO_COMPLEMENTO")->AsString();
    if (tipo == "D") {
      DBEdit3->SetEditMask("99/99/0000");
    } else if (tipo == "V") {
      complemento->SetAsString(".");
      complemento->SetReadOnly(true);
    }
  } else {
    complemento->SetAsString(".");
    DBEdit3->SetEnabled(false);
    DBEdit3->SetColor(clBtnFace);
  }
  linha.FieldByName("DESCRICAO")->SetAsString(descricao);
}

void TF_Titulo_Receber_Novo_Detalhe_Instrucao::b_instrucaoClick(TObject*) {
  auto* p = Create<TF_PesquisaGlobal>(this);
  p->Query->SetSQLText(
      "SELECT DESCRICAO \"Descrição\", CODIGO_INSTRUCAO_COBRANCA \"Código\""
      " FROM ZELTA_FIN.INSTRUCAO_COBRANCA"
      " WHERE VISIVEL_TITULO_RECEBER = 1"
      " AND ZELTA_FIN.PKG_INSTRUCAO_COBRANCA.PERMISSAO_USUARIO(CODIGO_INSTRUCAO_COBRANCA) = 1"
      " AND UPPER(DESCRICAO) LIKE :wordsearch");
  p->ResultField = 2;
  p->WordSearch = true;
  rtl::Variant v = p->Open();
  p->Free();
  if (v.IsNull()) return;
  ds_->DataSet()->FieldByName("CODIGO_INSTRUCAO_COBRANCA")->SetAsFloat(v.AsFloat());
  DBEdit1Exit(DBEdit1);
}

void TF_Titulo_Receber_Novo_Detalhe_Instrucao::B_NovoClick(TObject* Sender) {
  if (DBEdit1->CanFocus()) DBEdit1->SetFocus();
  TF_DetailGrid2::B_NovoClick(Sender);
}
