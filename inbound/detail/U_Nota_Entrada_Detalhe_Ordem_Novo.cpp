#include "inbound/detail/U_Nota_Entrada_Detalhe_Ordem_Novo.h"

#include "frame/forms/ControlesJanela.h"
#include "frame/DataModuleLibrary.h"
#include "frame/search/U_PesquisaGlobal.h"
#include "inbound/detail/U_Nota_Entrada_Detalhe_Novo.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"

using namespace vcl;

namespace {

std::string Txt(const rtl::Variant& v) {
  return v.IsNull() ? std::string() : v.AsString();
}
double Num(const rtl::Variant& v) {
  return v.IsNull() ? 0.0 : v.AsFloat();
}

TEdit* Caixa(TForm* dono, const char* nome, const char* rotulo, int y) {
  controles::Rotulo(dono, dono, std::string("lbl") + nome, rotulo, 12, y + 4, 120);
  auto* e = new TEdit(dono);
  e->SetName(nome);
  e->SetParent(dono);
  e->SetBounds(136, y, 200, 24);
  e->SetReadOnly(true);
  e->SetColor(clMenu);
  e->SetText("");
  return e;
}

}  // namespace

std::string TF_Nota_Entrada_Detalhe_Ordem_Novo::ValorConvertido(const std::string& coluna) {
  const std::string indice =
      "(SELECT MAX(IV.VALOR) FROM ZELTA_FIN.INDICE_VALOR IV"
      " WHERE IV.CODIGO_INDICE = O.CODIGO_INDICE AND IV.DATA = TRUNC(:EMISSAO))";
  return "(" + coluna + " * CASE WHEN NVL(" + indice + ", 0) = 0 THEN 1 ELSE " + indice + " END)";
}

std::string TF_Nota_Entrada_Detalhe_Ordem_Novo::GrupoFornecedor() {
  return "(F.CGC = :GRUPO OR F.CGC_MATRIZ = :GRUPO"
         " OR F.CGC_MATRIZ = (SELECT MAX(F2.CGC_MATRIZ) FROM ZELTA_MAT.FORNECEDOR F2"
         "                     WHERE F2.CGC = :GRUPO)"
         " OR F.CGC = (SELECT MAX(F3.CGC_MATRIZ) FROM ZELTA_MAT.FORNECEDOR F3"
         "              WHERE F3.CGC = :GRUPO))";
}

std::string TF_Nota_Entrada_Detalhe_Ordem_Novo::OrdensAbertas(const std::string& valor) {
  return "SELECT O.SEQUENCIAL_ORDEM_COMPRA, O.ANO_ORDEM_COMPRA, O.NUMERO_ORDEM_COMPRA,"
         " O.NUMERO_ORDEM, O.DATA_EMISSAO, O.ANO_PROCESSO, O.NUMERO_PROCESSO, O.CODIGO_EMPRESA,"
         " O.ID_INTEGRACAO, O.PREVISAO_ENTREGA, O.CODIGO_INDICE, O.VALOR_TOTAL, " +
         valor +
         " VALOR_CONVERTIDO"
         "  FROM ZELTA_MAT.ORDEM_COMPRA O"
         "  JOIN ZELTA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = O.CODIGO_FORNECEDOR"
         " WHERE " +
         GrupoFornecedor() +
         "   AND NVL(O.ENVIADA, 0) = 1 AND O.APROVADO = 'S' AND O.DATA_BAIXA IS NULL"
         "   AND EXISTS (SELECT 1 FROM ZELTA_MAT.ITEM_COMPRA I"
         "                WHERE I.SEQUENCIAL_ORDEM_COMPRA = O.SEQUENCIAL_ORDEM_COMPRA"
         "                  AND NVL(I.APROVADO, 0) = 1"
         "                  AND NVL(I.QUANTIDADE_RECEBIDA, 0) < NVL(I.QUANTIDADE, 0))";
}

TF_Nota_Entrada_Detalhe_Ordem_Novo::TF_Nota_Entrada_Detalhe_Ordem_Novo(
    TF_Nota_Entrada_Detalhe_Novo& janela)
    : TF_DetailGrid2(&janela), janela_(janela) {
  SetName("F_Nota_Entrada_Detalhe_Ordem_Novo");
  SetCaption("Detalhes Ordem Compra");
  SetPosition(poScreenCenter);
  SetClientWidth(420);
  SetClientHeight(190);
  controles::Rotulo(this, this, "lblOrdem", "Ordem Compra", 12, 64, 120);
  DBEdit1 = controles::Ligado<TDBEdit>(this, this, "DBEdit1", janela.DS_Ordem_Compra_Entregue,
                                       "NUMERO_ORDEM", 136, 60, 150);
  b_pesquisa = controles::Pesquisa(this, this, "b_pesquisa", 290, 60);
  Edit1 = Caixa(this, "Edit1", "Data", 92);
  Edit2 = Caixa(this, "Edit2", "Processo Compra", 120);
  Edit4 = Caixa(this, "Edit4", "Valor", 148);
  Enter1 = NewItem(this, PopupMenu1->Items(), "Enter1", "Enter", 0,
                   [this](TObject*) { DBEdit1Exit(DBEdit1); });
  Enter1->SetVisible(false);
  FirstTabField = DBEdit1;
  DBEdit1->OnExit = [this](TObject* s) { DBEdit1Exit(s); };
  DBEdit1->OnKeyDown = [this](TObject*, Word& Key, TShiftState) {
    if (Key == VK_F3 && b_pesquisa->Enabled()) b_pesquisa->Click();
  };
  b_pesquisa->OnClick = [this](TObject* s) { b_pesquisaClick(s); };
}

void TF_Nota_Entrada_Detalhe_Ordem_Novo::LimpaCaixas() {
  for (TEdit* e : {Edit1, Edit2, Edit4}) e->SetText("");
}

void TF_Nota_Entrada_Detalhe_Ordem_Novo::FormShow(TObject* Sender) {
  LimpaCaixas();
  TF_DetailGrid2::FormShow(Sender);
}

void TF_Nota_Entrada_Detalhe_Ordem_Novo::b_pesquisaClick(TObject*) {
  data::TQuery& nota = *janela_.MainTable;
  if (!F_PesquisaGlobal) Application->CreateForm(F_PesquisaGlobal);
  F_PesquisaGlobal->SetWidth(750);
  data::TQuery& q = *F_PesquisaGlobal->Query;
  q.Close();
  q.SetDatabase(&Database1());
  const std::string pendente =
      "(SELECT NVL(SUM((NVL(I.QUANTIDADE, 0) - NVL(I.QUANTIDADE_RECEBIDA, 0))"
      " * NVL(I.VALOR_UNITARIO, 0)), 0) FROM ZELTA_MAT.ITEM_COMPRA I"
      " WHERE I.SEQUENCIAL_ORDEM_COMPRA = O.SEQUENCIAL_ORDEM_COMPRA)";
  q.SetSQLText(
      "SELECT X.ANO_ORDEM_COMPRA || '/' || X.NUMERO_ORDEM_COMPRA \"Ordem Compra\","
      " X.NUMERO_ORDEM \"Documento\", X.DATA_EMISSAO \"Data\", X.ID_INTEGRACAO \"Cód. NIMBI\","
      " X.ANO_PROCESSO || '/' || X.NUMERO_PROCESSO \"Processo Compra\","
      " X.PREVISAO_ENTREGA \"Previsão Entrega\","
      " CASE WHEN X.PREVISAO_ENTREGA IS NULL OR TRUNC(SYSDATE) < TRUNC(X.PREVISAO_ENTREGA)"
      " THEN 0 ELSE TRUNC(SYSDATE) - TRUNC(X.PREVISAO_ENTREGA) END \"Atraso\","
      " TO_CHAR(X.VALOR_CONVERTIDO, '999G999G999G999D99') \"Valor\","
      " TO_CHAR(X.PENDENTE, '999G999G999G999D99') \"Vr.Pendente\", IX.DESCRICAO \"Índice\","
      " X.VALOR_TOTAL \"Valor Índice\","
      " SUBSTR(ZELTA_MAT.PKG_ORDEM_COMPRA.CONCATENA_FORMA_PAGAMENTO(X.NUMERO_ORDEM_COMPRA,"
      " X.ANO_ORDEM_COMPRA), 1, 40) \"Prazo Pagamento\""
      "  FROM (SELECT B.*, " +
      ValorConvertido(pendente) + " PENDENTE FROM (" +
      OrdensAbertas(ValorConvertido("NVL(O.VALOR_TOTAL, 0)")) +
      ") B JOIN ZELTA_MAT.ORDEM_COMPRA O ON O.SEQUENCIAL_ORDEM_COMPRA = B.SEQUENCIAL_ORDEM_COMPRA"
      " WHERE B.CODIGO_EMPRESA = :EMPRESA"
      "   AND NOT EXISTS (SELECT 1 FROM ZELTA_MAT.ORDEM_COMPRA_ENTREGUE E"
      "                     JOIN ZELTA_MAT.NOTA_ENTRADA N"
      "                       ON N.SEQUENCIAL_NOTA_ENTRADA = E.SEQUENCIAL_NOTA_ENTRADA"
      "                    WHERE E.SEQUENCIAL_ORDEM_COMPRA = B.SEQUENCIAL_ORDEM_COMPRA"
      "                      AND NVL(N.SITUACAO, 'A') <> 'F')) X"
      "  LEFT JOIN ZELTA_FIN.INDICE IX ON IX.CODIGO_INDICE = X.CODIGO_INDICE"
      " ORDER BY X.ANO_ORDEM_COMPRA, X.NUMERO_ORDEM_COMPRA");
  q.ParamByName("GRUPO")->SetAsString(janela_.CnpjGrupoFornecedor());
  q.ParamByName("EMISSAO")->SetValue(nota.FieldByName("DATA_EMISSAO")->Value());
  q.ParamByName("EMPRESA")->SetValue(nota.FieldByName("CODIGO_EMPRESA")->Value());
  F_PesquisaGlobal->ResultField = 2;
  F_PesquisaGlobal->WordSearch = false;
  const rtl::Variant v = F_PesquisaGlobal->Open();
  if (v.IsNull()) return;
  data::TQuery& l = *janela_.Q_Ordem_Compra_Entregue;
  if (!l.Editing()) l.Edit();
  l.FieldByName("NUMERO_ORDEM")->SetValue(v);
  DBEdit1Exit(DBEdit1);
}

void TF_Nota_Entrada_Detalhe_Ordem_Novo::DBEdit1Exit(TObject*) {
  data::TQuery& l = *janela_.Q_Ordem_Compra_Entregue;
  if (!l.Editing()) return;
  const std::string digitado = rtl::Trim(DBEdit1->Text());
  if (digitado != rtl::Trim(Txt(l.FieldByName("NUMERO_ORDEM")->Value())))
    l.FieldByName("NUMERO_ORDEM")->SetAsString(digitado);
  if (digitado.empty()) {
    LimpaCaixas();
    return;
  }
  data::TQuery o(&Database1());
  o.SetSQLText("SELECT * FROM (" + OrdensAbertas(ValorConvertido("NVL(O.VALOR_TOTAL, 0)")) +
               " AND TRIM(O.NUMERO_ORDEM) = :DOCUMENTO) X"
               " ORDER BY X.ANO_ORDEM_COMPRA, X.NUMERO_ORDEM_COMPRA");
  o.ParamByName("GRUPO")->SetAsString(janela_.CnpjGrupoFornecedor());
  o.ParamByName("EMISSAO")->SetValue(janela_.MainTable->FieldByName("DATA_EMISSAO")->Value());
  o.ParamByName("DOCUMENTO")->SetAsString(digitado);
  o.Open();
  if (o.IsEmpty()) {
    LimpaCaixas();
    MessageDlg("Ordem de Compra não cadastrada ou já baixada!", mtWarning, {mbOK});
    l.FieldByName("NUMERO_ORDEM")->Clear();
    return;
  }
  const rtl::Variant emissao = o.FieldByName("DATA_EMISSAO")->Value();
  Edit1->SetText(emissao.IsNull() ? "" : rtl::FormatDateTime("dd/mm/yyyy", emissao.AsDateTime()));
  Edit2->SetText(o.FieldByName("ANO_PROCESSO")->IsNull()
                     ? ""
                     : Txt(o.FieldByName("ANO_PROCESSO")->Value()) + "/" +
                           Txt(o.FieldByName("NUMERO_PROCESSO")->Value()));
  Edit4->SetText(
      rtl::FormatFloat("###,###,##0.00", Num(o.FieldByName("VALOR_CONVERTIDO")->Value())));
  l.FieldByName("ANO_ORDEM_COMPRA")->SetValue(o.FieldByName("ANO_ORDEM_COMPRA")->Value());
  l.FieldByName("NUMERO_ORDEM_COMPRA")->SetValue(o.FieldByName("NUMERO_ORDEM_COMPRA")->Value());
}

void TF_Nota_Entrada_Detalhe_Ordem_Novo::GeraItemEntrada() {
  data::TQuery& l = *janela_.Q_Ordem_Compra_Entregue;
  const double ano = Num(l.FieldByName("ANO_ORDEM_COMPRA")->Value());
  const double numero = Num(l.FieldByName("NUMERO_ORDEM_COMPRA")->Value());
  if (janela_.GERAR_ITEM_ENTRADA == 1 && janela_.TabSheetItens->TabVisible())
    janela_.GeraItensOrdem(ano, numero);
  janela_.atualizaDados();
}

bool TF_Nota_Entrada_Detalhe_Ordem_Novo::GravaOrdem() {
  ExecutaOnExit();
  LimpaCaixas();
  if (rtl::Trim(Txt(MainTable->FieldByName("NUMERO_ORDEM")->Value())).empty()) {
    MessageDlg("Ordem de Compra inválida!", mtInformation, {mbOK});
    return false;
  }
  // The items come only from an order whose link is stored.
  Grava();
  GeraItemEntrada();
  return true;
}

void TF_Nota_Entrada_Detalhe_Ordem_Novo::B_GravaClick(TObject*) {
  if (GravaOrdem()) Close();
}

void TF_Nota_Entrada_Detalhe_Ordem_Novo::B_NovoClick(TObject* Sender) {
  if (!GravaOrdem()) return;
  Novo();
  FormShow(Sender);
}
