#include "finance/receivables/U_Recebimento_Titulo_Banco_Detalhe.h"

#include <cmath>

#include "frame/forms/ControlesJanela.h"
#include "frame/DataModuleLibrary.h"
#include "frame/search/U_PesquisaGlobal.h"
#include "frame/routines/U_ZELTA.h"
#include "platform/rtl/SysUtils.h"

using namespace vcl;

namespace {

double Num(data::TDataSet& q, const char* campo) {
  data::TField* f = q.FindField(campo);
  return !f || f->IsNull() ? 0.0 : f->AsFloat();
}

double Centavos(double v) {
  return std::round(v * 100) / 100;
}

void Aborta(const std::string& texto) {
  MessageDlg(texto, mtError, {mbOK});
  rtl::Abort();
}

}  // namespace

TF_Recebimento_Titulo_Banco_Detalhe::TF_Recebimento_Titulo_Banco_Detalhe(
    TComponent* AOwner, data::TDataSource* trabalho)
    : TF_DetailGrid2(AOwner), trabalho_(trabalho) {
  SetName("F_Recebimento_Titulo_Banco_Detalhe");
  SetCaption("Detalhes Recebimento Título");
  SetClientWidth(640);
  SetClientHeight(430);
  SetPosition(poScreenCenter);
  using controles::Rotulo;
  auto campo = [this, trabalho](const char* nome, const char* coluna, int x, int y, int largura) {
    return controles::Ligado<TDBEdit>(this, this, nome, trabalho, coluna, x, y, largura);
  };
  Rotulo(this, this, "Espécie", 12, 52);
  DBEditEspecie = campo("DBEditEspecie", "CODIGO_ESPECIE", 12, 70, 60);
  Rotulo(this, this, "Título", 80, 52);
  DBEditTitulo = campo("DBEditTitulo", "NUMERO_TITULO", 80, 70, 140);
  Rotulo(this, this, "Vencimento", 228, 52);
  DBEditVencimento = campo("DBEditVencimento", "DATA_VENCIMENTO", 228, 70, 100);
  Rotulo(this, this, "Valor", 336, 52);
  DBEditValor = campo("DBEditValor", "VALOR", 336, 70, 110);
  Rotulo(this, this, "Valor Aberto", 454, 52);
  DBEditAberto = campo("DBEditAberto", "VALOR_ABERTO", 454, 70, 110);
  for (TDBEdit* e : {DBEditEspecie, DBEditTitulo, DBEditVencimento, DBEditValor, DBEditAberto}) {
    e->SetReadOnly(true);
    e->SetTabStop(false);
  }

  auto* grupo = new TGroupBox(this);
  grupo->SetName("GroupBox_Valor");
  grupo->SetParent(this);
  grupo->SetCaption("Valor Informado");
  grupo->SetBounds(12, 102, 616, 44);
  RB_Bruto = new TRadioButton(this);
  RB_Bruto->SetName("RB_Bruto");
  RB_Bruto->SetParent(grupo);
  RB_Bruto->SetCaption("Bruto");
  RB_Bruto->SetBounds(12, 18, 90, 20);
  RB_Liquido = new TRadioButton(this);
  RB_Liquido->SetName("RB_Liquido");
  RB_Liquido->SetParent(grupo);
  RB_Liquido->SetCaption("Líquido");
  RB_Liquido->SetBounds(120, 18, 90, 20);
  RB_Bruto->SetChecked(true);

  Rotulo(this, this, "Valor Bruto", 12, 161);
  DBEditBruto = campo("DBEditBruto", "VALOR_BRUTO", 120, 158, 110);
  Rotulo(this, this, "Conta Contábil", 250, 161);
  auto linha = [&](const char* rotulo, const char* nomeValor, const char* colValor,
                   const char* nomeConta, const char* colConta, const char* nomeBotao,
                   const char* nomeLabel, int y, TDBEdit*& valor, TDBEdit*& conta,
                   TSpeedButton*& botao, TLabel*& descricao) {
    Rotulo(this, this, rotulo, 12, y + 3);
    valor = campo(nomeValor, colValor, 120, y, 110);
    conta = campo(nomeConta, colConta, 250, y, 90);
    botao = controles::Pesquisa(this, this, nomeBotao, 344, y);
    descricao = Rotulo(this, this, nomeLabel, "", 374, y + 3, 254);
  };
  linha("Acréscimo 1", "DBEditAcrescimo1", "ACRESCIMO1", "DBEditContaCA1", "CONTA_CA1", "b_ca1",
        "Label_CA1", 186, DBEditAcrescimo1, DBEditContaCA1, b_ca1, Label_CA1);
  linha("Acréscimo 2", "DBEditAcrescimo2", "ACRESCIMO2", "DBEditContaCA2", "CONTA_CA2", "b_ca2",
        "Label_CA2", 214, DBEditAcrescimo2, DBEditContaCA2, b_ca2, Label_CA2);
  linha("Desconto 1", "DBEditDesconto1", "DESCONTO1", "DBEditContaCD1", "CONTA_CD1", "b_cd1",
        "Label_CD1", 242, DBEditDesconto1, DBEditContaCD1, b_cd1, Label_CD1);
  linha("Desconto 2", "DBEditDesconto2", "DESCONTO2", "DBEditContaCD2", "CONTA_CD2", "b_cd2",
        "Label_CD2", 270, DBEditDesconto2, DBEditContaCD2, b_cd2, Label_CD2);
  Rotulo(this, this, "Valor Líquido", 12, 301);
  DBEditLiquido = campo("DBEditLiquido", "VALOR_LIQUIDO", 120, 298, 110);
  Rotulo(this, this, "Data", 250, 301);
  DBEditData = campo("DBEditData", "DATA", 290, 298, 100);
  DBEditData->SetEnabled(false);
  Rotulo(this, this, "Observação", 12, 330);
  DBMemoObservacao = controles::Ligado<TDBMemo>(this, this, "DBMemoObservacao", trabalho,
                                                "OBSERVACAO", 120, 328, 508, 90);

  contas_ = {
      {DBEditAcrescimo1, DBEditContaCA1, b_ca1, Label_CA1, "ACRESCIMO1", "CONTA_CA1",
       "CONTA_ACRESCIMO1", "REC_ACRESCIMO1_PERMITE_CONTA", "REC_ACRESCIMO1_PERMITE_VALOR",
       "Falta Conta Acréscimo 1 !"},
      {DBEditAcrescimo2, DBEditContaCA2, b_ca2, Label_CA2, "ACRESCIMO2", "CONTA_CA2",
       "CONTA_ACRESCIMO2", "REC_ACRESCIMO2_PERMITE_CONTA", "REC_ACRESCIMO2_PERMITE_VALOR",
       "Falta Conta Acréscimo 2 !"},
      {DBEditDesconto1, DBEditContaCD1, b_cd1, Label_CD1, "DESCONTO1", "CONTA_CD1",
       "CONTA_DESCONTO1", "REC_DESCONTO1_PERMITE_CONTA", "REC_DESCONTO1_PERMITE_VALOR",
       "Falta Conta Desconto 1 !"},
      {DBEditDesconto2, DBEditContaCD2, b_cd2, Label_CD2, "DESCONTO2", "CONTA_CD2",
       "CONTA_DESCONTO2", "REC_DESCONTO2_PERMITE_CONTA", "REC_DESCONTO2_PERMITE_VALOR",
       "Falta Conta Desconto 2 !"},
  };
  for (size_t i = 0; i < contas_.size(); ++i) {
    const TConta c = contas_[i];
    c.conta->OnExit = [this, c](TObject*) { ContaExit(c); };
    c.conta->OnKeyDown = [c](TObject*, Word& Key, TShiftState) {
      if (Key == VK_F3 && c.pesquisa->Enabled()) c.pesquisa->Click();
    };
    c.pesquisa->OnClick = [this, c](TObject*) { PesquisaConta(c); };
  }
  for (TDBEdit* e : {DBEditBruto, DBEditLiquido, DBEditAcrescimo1, DBEditAcrescimo2,
                     DBEditDesconto1, DBEditDesconto2})
    e->OnExit = [this](TObject*) { Atualiza_Valor(); };
  RB_Bruto->OnClick = [this](TObject*) { Alterna(); };
  RB_Liquido->OnClick = [this](TObject*) { Alterna(); };
}

void TF_Recebimento_Titulo_Banco_Detalhe::ValoresSomenteLeitura() {
  for (TDBEdit* e : {DBEditBruto, DBEditLiquido, DBEditAcrescimo1, DBEditAcrescimo2,
                     DBEditDesconto1, DBEditDesconto2})
    e->SetReadOnly(true);
}

void TF_Recebimento_Titulo_Banco_Detalhe::HabilitaData() {
  DBEditData->SetEnabled(true);
}

std::string TF_Recebimento_Titulo_Banco_Detalhe::FiltroEmpresa() const {
  // Our own company number, written as an integer.
  const std::string e = rtl::FormatFloat("0", empresa_local);
  return "(CODIGO_EMPRESA = " + e +
         " OR CODIGO_EMPRESA IN (SELECT CODIGO_EMPRESA FROM ZELTA_FIS.FILIAL"
         " WHERE CODIGO_EMPRESA_FILIAL = " + e + "))";
}

void TF_Recebimento_Titulo_Banco_Detalhe::Alterna() {
  const bool bruto = RB_Bruto->Checked();
  DBEditBruto->SetEnabled(bruto);
  DBEditLiquido->SetEnabled(!bruto);
}

void TF_Recebimento_Titulo_Banco_Detalhe::FormShow(TObject* Sender) {
  DBEditLiquido->SetEnabled(true);
  Alterna();
  data::TQuery p(&Database1());
  p.SetSQLText(
      "SELECT REC_ACRESCIMO1_PERMITE_CONTA, REC_ACRESCIMO2_PERMITE_CONTA,"
      " REC_DESCONTO1_PERMITE_CONTA, REC_DESCONTO2_PERMITE_CONTA, REC_ACRESCIMO1_PERMITE_VALOR,"
      " REC_ACRESCIMO2_PERMITE_VALOR, REC_DESCONTO1_PERMITE_VALOR, REC_DESCONTO2_PERMITE_VALOR"
      " FROM ZELTA_FIN.PARAMETROS WHERE CODIGO_EMPRESA = :EMPRESA");
  p.ParamByName("EMPRESA")->SetAsFloat(empresa_local);
  p.Open();
  for (const TConta& c : contas_) {
    const bool conta = !p.Eof() && Num(p, c.permiteConta) == 1;
    c.conta->SetEnabled(conta);
    c.pesquisa->SetEnabled(conta);
    c.valor->SetEnabled(!p.Eof() && Num(p, c.permiteValor) == 1);
    ContaExit(c);
  }
  FirstTabField = DBEditData->Enabled()  ? static_cast<TWinControl*>(DBEditData)
                  : RB_Bruto->Checked() ? static_cast<TWinControl*>(DBEditBruto)
                                        : static_cast<TWinControl*>(DBEditLiquido);
  TF_DetailGrid2::FormShow(Sender);
  B_Novo->SetEnabled(false);
  Novo1->SetEnabled(false);
}

void TF_Recebimento_Titulo_Banco_Detalhe::ContaExit(const TConta& c) {
  data::TDataSet* w = trabalho_->DataSet();
  data::TField* f = w ? w->FindField(c.campoNumero) : nullptr;
  if (!f || f->IsNull() || rtl::Trim(f->AsString()).empty()) {
    c.descricao->SetCaption("");
    return;
  }
  c.descricao->SetCaption(BuscaValor("ZELTA_FIS.Conta_Contabil", "DESCRICAO", "CONTA",
                                     rtl::Variant(f->AsFloat()), FiltroEmpresa())
                              .AsString());
}

void TF_Recebimento_Titulo_Banco_Detalhe::PesquisaConta(const TConta& c) {
  auto* p = Create<TF_PesquisaGlobal>(this);
  p->Query->SetSQLText(
      "SELECT DESCRICAO \"Descrição\", CONTA \"Conta Contábil\" FROM ZELTA_FIS.Conta_Contabil"
      " WHERE UPPER(DESCRICAO) LIKE :WordSearch AND " + FiltroEmpresa() + " ORDER BY DESCRICAO");
  p->ResultField = 2;
  p->WordSearch = true;
  const rtl::Variant v = p->Open();
  p->Free();
  if (v.IsNull()) return;
  data::TDataSet& w = *trabalho_->DataSet();
  if (!w.Editing()) w.Edit();
  w.FieldByName(c.campoNumero)->SetAsFloat(v.AsFloat());
  ContaExit(c);
}

void TF_Recebimento_Titulo_Banco_Detalhe::Atualiza_Valor() {
  data::TDataSet* w = trabalho_->DataSet();
  if (!w || !w->Editing()) return;
  const double a = Num(*w, "ACRESCIMO1") + Num(*w, "ACRESCIMO2");
  const double d = Num(*w, "DESCONTO1") + Num(*w, "DESCONTO2");
  if (RB_Bruto->Checked()) {
    const double liquido = Centavos(Num(*w, "VALOR_BRUTO") + a - d);
    if (Num(*w, "VALOR_LIQUIDO") != liquido) w->FieldByName("VALOR_LIQUIDO")->SetAsFloat(liquido);
  } else {
    const double bruto = Centavos(Num(*w, "VALOR_LIQUIDO") - a + d);
    if (Num(*w, "VALOR_BRUTO") != bruto) w->FieldByName("VALOR_BRUTO")->SetAsFloat(bruto);
  }
}

void TF_Recebimento_Titulo_Banco_Detalhe::Grava() {
  ExecutaOnExit();
  data::TDataSet& w = *trabalho_->DataSet();
  if (!w.Editing()) w.Edit();
  w.UpdateRecord();
  Atualiza_Valor();
  if (data::TField* f = w.FindField("ACRESCIMOS"))
    f->SetAsFloat(Num(w, "ACRESCIMO1") + Num(w, "ACRESCIMO2"));
  if (data::TField* f = w.FindField("DESCONTOS"))
    f->SetAsFloat(Num(w, "DESCONTO1") + Num(w, "DESCONTO2"));
  for (const TConta& c : contas_) {
    data::TField* numero = w.FieldByName(c.campoNumero);
    const bool vazia = numero->IsNull() || rtl::Trim(numero->AsString()).empty();
    if (Num(w, c.campoValor) > 0 && vazia) Aborta(c.falta);
  }
  // The typed numbers become the accounts' codes; an amount of 0 takes no account, and an
  // amount whose number is no account of the company has none.
  for (const TConta& c : contas_) {
    data::TField* numero = w.FieldByName(c.campoNumero);
    rtl::Variant codigo;
    if (Num(w, c.campoValor) != 0 && !numero->IsNull() && numero->AsFloat() != 0)
      codigo = BuscaValor("ZELTA_FIS.Conta_Contabil", "CODIGO_CONTA_CONTABIL", "CONTA",
                          rtl::Variant(numero->AsFloat()), FiltroEmpresa());
    if (Num(w, c.campoValor) > 0 && codigo.IsNull()) Aborta(c.falta);
    if (data::TField* f = w.FindField(c.campoCodigo)) f->SetValue(codigo);
  }
  if (devolucao) {
    // A step of the return's transaction: applied for the windows that read the work rows,
    // committed or undone with the return.
    try {
      data::EmPasso(Database1(), [&] {
        if (w.Editing()) w.Post();
        MainTable->ApplyUpdates();
      });
    } catch (...) {
      Altera();
      throw;
    }
    MainTable->CommitUpdates();
  } else {
    TF_DetailGrid2::Grava();
  }
  SetTag(1);
}

void TF_Recebimento_Titulo_Banco_Detalhe::B_GravaClick(TObject*) {
  Grava();
  Close();
}

void TF_Recebimento_Titulo_Banco_Detalhe::B_SairClick(TObject*) {
  ExecutaOnExit();
  if (data::TDataSet* w = trabalho_->DataSet(); w && w->Editing()) w->UpdateRecord();
  Atualiza_Valor();
  SetTag(0);
  Close();
}

void TF_Recebimento_Titulo_Banco_Detalhe::FormClose(TObject* Sender, TCloseAction& Action) {
  if (devolucao) return;
  TF_DetailGrid2::FormClose(Sender, Action);
}
