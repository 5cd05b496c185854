// The header's sub-tab "Contábil": the note's commitment (in the unified chart the ledger
// account's number) and cost object, with their pickers and exits, and the header's member of
// the account-kind rule.
#include "frame/forms/ControlesJanela.h"
#include "frame/DataModuleLibrary.h"
#include "frame/search/U_PesquisaGlobal.h"
#include "frame/routines/U_ZELTA.h"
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

void Para(const std::string& texto, TWinControl* campo) {
  MessageDlg(texto, mtWarning, {mbOK});
  if (campo->CanFocus()) campo->SetFocus();
  rtl::Abort();
}

}  // namespace

void TF_Nota_Entrada_Detalhe_Novo::MontaContabil() {
  data::TDataSource* ds = lista_->DS_Nota_Entrada;
  L_Empenho = controles::Rotulo(this, tbsContabil, "L_Empenho", "Empenho", 8, 12, 130);
  DBEdit23 = controles::Ligado<TDBEdit>(this, tbsContabil, "DBEdit23", ds, "CODIGO_EMPENHO", 140,
                                        8, 90);
  b_empenho = controles::Pesquisa(this, tbsContabil, "b_empenho", 232, 8);
  controles::Ligado<TDBText>(this, tbsContabil, "DBTextEmpenho", ds, "DESCRICAO_EMPENHO", 262, 11,
                             360, 16);
  L_Objeto = controles::Rotulo(this, tbsContabil, "L_Objeto", "Código Objeto Custo", 8, 40, 130);
  DBEdit24 = controles::Ligado<TDBEdit>(this, tbsContabil, "DBEdit24", ds, "CODIGO_OBJETO_CUSTO",
                                        140, 36, 90);
  b_objeto_custo = controles::Pesquisa(this, tbsContabil, "b_objeto_custo", 232, 36);
  controles::Ligado<TDBText>(this, tbsContabil, "DBTextObjetoCusto", ds, "DESCRICAO_OBJETO_CUSTO",
                             262, 39, 360, 16);
  DBEdit23->OnExit = [this](TObject* s) { DBEdit23Exit(s); };
  DBEdit24->OnExit = [this](TObject* s) { DBEdit24Exit(s); };
  b_empenho->OnClick = [this](TObject* s) { b_empenhoClick(s); };
  b_objeto_custo->OnClick = [this](TObject* s) { b_objeto_custoClick(s); };
  for (auto [campo, botao] :
       {std::pair{DBEdit23, b_empenho}, std::pair{DBEdit24, b_objeto_custo}}) {
    TSpeedButton* b = botao;
    campo->OnKeyDown = [b](TObject*, Word& Key, TShiftState) {
      if (Key == VK_F3 && b->Enabled()) b->Click();
    };
  }
}

int TF_Nota_Entrada_Detalhe_Novo::IndicadorReferenciada() const {
  data::TQuery& q = *Q_VerificaNotasReferenciadas;
  if (!q.Active() || q.IsEmpty()) return 0;
  return static_cast<int>(Num(q.FieldByName("REFERENCIADA")->Value()));
}

void TF_Nota_Entrada_Detalhe_Novo::verifica_conta_contabil(double codigo) {
  contabil::AlvoContaContabil alvo;
  alvo.registro = MainTable;
  alvo.liberaLivre = Situacao() != "F";
  alvo.objetoEditavel = [this](bool editavel) {
    DBEdit24->SetReadOnly(!editavel);
    DBEdit24->SetColor(editavel ? kCorEditavel : kCorSomenteLeitura);
    b_objeto_custo->SetEnabled(editavel);
  };
  contabil::verifica_conta_contabil(Database1(), codigo,
                                    MainTable->FieldByName("CODIGO_EMPRESA")->Value(), alvo,
                                    Q_ContaContabil);
}

void TF_Nota_Entrada_Detalhe_Novo::DBEdit23Exit(TObject*) {
  if (!MainTable || !MainTable->Editing()) return;
  data::TDataSet& n = *MainTable;
  const rtl::Variant codigo = n.FieldByName("CODIGO_EMPENHO")->Value();
  // 1.
  n.FieldByName("DESCRICAO_EMPENHO")
      ->SetValue(codigo.IsNull() ? rtl::Variant()
                                 : BuscaValor("ZELTA_GER.EMPENHO", "DESCRICAO", "CODIGO_EMPENHO",
                                              codigo));
  // 2.
  if (rtl::Trim(DBEdit23->Text()).empty()) return;
  const bool unificado = plano_contas_unificado == 1;
  // 3.
  if (unificado) verifica_conta_contabil(Num(codigo));
  // 4. An unknown code is not this field's to refuse.
  data::TQuery e(&Database1());
  e.SetSQLText(
      "SELECT NVL(ATIVO, 0) ATIVO, NVL(TIPO_EMPENHO_FINANCEIRO, 0) FINANCEIRO"
      "  FROM ZELTA_GER.EMPENHO WHERE CODIGO_EMPENHO = :E");
  e.ParamByName("E")->SetDataType(data::ftFloat);
  e.ParamByName("E")->SetValue(codigo);
  e.Open();
  if (e.IsEmpty()) return;
  if (Num(e.FieldByName("ATIVO")->Value()) == 0)
    Para(unificado ? "Conta Contábil Desativada!!" : "Empenho Desativado!!", DBEdit23);
  if (Num(e.FieldByName("FINANCEIRO")->Value()) == 0)
    Para(unificado ? "Conta Contábil não ativada para Financeiro!!"
                   : "Empenho não ativado para Financeiro!!",
         DBEdit23);
}

void TF_Nota_Entrada_Detalhe_Novo::DBEdit24Exit(TObject*) {
  if (!MainTable || !MainTable->Editing()) return;
  data::TDataSet& n = *MainTable;
  const rtl::Variant objeto = n.FieldByName("CODIGO_OBJETO_CUSTO")->Value();
  n.FieldByName("DESCRICAO_OBJETO_CUSTO")
      ->SetValue(objeto.IsNull() ? rtl::Variant()
                                 : BuscaValor("ZELTA_GER.OBJETO_CUSTO", "DESCRICAO",
                                              "CODIGO_OBJETO_CUSTO", objeto));
  if (rtl::Trim(DBEdit24->Text()).empty()) return;
  const rtl::Variant ativo =
      BuscaValor("ZELTA_GER.OBJETO_CUSTO", "ATIVO", "CODIGO_OBJETO_CUSTO", objeto);
  if (ativo.IsNull() || Num(ativo) == 0) Para("Objeto de Custo não esta Ativo!!", DBEdit24);
}

void TF_Nota_Entrada_Detalhe_Novo::b_empenhoClick(TObject*) {
  if (DBEdit23->CanFocus()) DBEdit23->SetFocus();
  auto* p = Create<TF_PesquisaGlobal>(this);
  std::string sql =
      "SELECT E.DESCRICAO \"Descrição\", E.CODIGO_EMPENHO \"Código\" FROM ZELTA_GER.EMPENHO E"
      " WHERE E.ATIVO = 1 AND E.TIPO_EMPENHO_FINANCEIRO = 1";
  if (plano_contas_unificado == 1)
    sql += " AND EXISTS (SELECT 1 FROM ZELTA_FIS.CONTA_CONTABIL C WHERE C.CONTA = E.CODIGO_EMPENHO"
           " AND " + contabil::EscopoEmpresa("C") + " AND " + contabil::ContaFolha("C") + ")";
  p->Query->SetSQLText(sql + " ORDER BY E.DESCRICAO");
  if (data::TParam* e = p->Query->Params().FindParam("EMPRESA")) {
    e->SetDataType(data::ftFloat);
    e->SetValue(MainTable->FieldByName("CODIGO_EMPRESA")->Value());
  }
  p->ResultField = 2;
  p->WordSearch = false;
  const rtl::Variant v = p->Open();
  p->Free();
  if (v.IsNull()) return;
  if (!MainTable->Editing()) MainTable->Edit();
  MainTable->FieldByName("CODIGO_EMPENHO")->SetValue(v);
  DBEdit23Exit(DBEdit23);
}

void TF_Nota_Entrada_Detalhe_Novo::b_objeto_custoClick(TObject*) {
  if (DBEdit24->CanFocus()) DBEdit24->SetFocus();
  const bool unificado = plano_contas_unificado == 1;
  if (unificado) verifica_conta_contabil(Num(MainTable->FieldByName("CODIGO_EMPENHO")->Value()));
  auto* p = Create<TF_PesquisaGlobal>(this);
  std::string sql =
      "SELECT O.DESCRICAO \"Descrição\", O.CODIGO_OBJETO_CUSTO \"Código\""
      "  FROM ZELTA_GER.OBJETO_CUSTO O WHERE O.ATIVO = 1";
  const bool limitado = unificado && Q_ContaContabil.possui_objeto_custo > 1;
  if (limitado)
    sql += " AND EXISTS (SELECT 1 FROM ZELTA_FIS.CONTA_CONTABIL_OBJETO_CUSTO X"
           " WHERE X.CODIGO_CONTA_CONTABIL = :CONTA AND X.CODIGO_OBJETO_CUSTO = O.CODIGO_OBJETO_CUSTO)";
  p->Query->SetSQLText(sql + " ORDER BY O.DESCRICAO");
  if (limitado) {
    p->Query->ParamByName("CONTA")->SetDataType(data::ftFloat);
    p->Query->ParamByName("CONTA")->SetValue(Q_ContaContabil.codigo_conta_contabil);
  }
  p->ResultField = 2;
  p->WordSearch = false;
  const rtl::Variant v = p->Open();
  p->Free();
  if (v.IsNull()) return;
  if (!MainTable->Editing()) MainTable->Edit();
  MainTable->FieldByName("CODIGO_OBJETO_CUSTO")->SetValue(v);
  DBEdit24Exit(DBEdit24);
}
