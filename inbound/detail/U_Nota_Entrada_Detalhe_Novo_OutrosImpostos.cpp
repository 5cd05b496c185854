// The tab "Imp&ostos" of the inbound-note detail window, its lower group " Outros Impostos ":
// the note's taxed lines of every other tax type, above all the taxes withheld at source with
// their withholding codes. The payables take the withheld amounts off the supplier's title.
#include "frame/routines/Consulta.h"
#include "frame/DataModuleLibrary.h"
#include "frame/routines/Rotinas.h"
#include "frame/routines/U_ZELTA.h"
#include "inbound/ImportacaoNotaEntrada.h"
#include "inbound/detail/U_Nota_Entrada_Detalhe_Novo.h"
#include "inbound/detail/U_Nota_Entrada_Detalhe_Outra_Tributacao_Novo.h"
#include "inbound/intake/U_Nota_Entrada_Novo.h"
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

}  // namespace

// ------------------------------------------------------------------------------ buttons

void TF_Nota_Entrada_Detalhe_Novo::b_add_tributacaoClick(TObject*) {
  if (!b_add_tributacao->Enabled()) return;
  GravaEEdita();
  if (!Q_Outra_Tributacao->Active()) ReabreDaNota(*Q_Outra_Tributacao);
  outraTributacaoGravada_ = false;
  F_Outra_Tributacao->NovoRegistro(*Q_Outra_Tributacao);
  // The line is in the table now: the generated lines are made again seeing it.
  if (outraTributacaoGravada_) {
    outraTributacaoGravada_ = false;
    RegeneraTributacaoAutomatica();
  }
  ReabreDaNota(*Q_Outra_Tributacao);
}

void TF_Nota_Entrada_Detalhe_Novo::b_modifica_tributacaoClick(TObject*) {
  if (!b_modifica_tributacao->Enabled()) return;
  if (!Q_Outra_Tributacao->Active() || Q_Outra_Tributacao->IsEmpty()) return;
  ImportandoXML = false;
  outraTributacaoGravada_ = false;
  F_Outra_Tributacao->AlteraRegistro(*Q_Outra_Tributacao);
  if (outraTributacaoGravada_) {
    outraTributacaoGravada_ = false;
    RegeneraTributacaoAutomatica();
  }
  ReabreDaNota(*Q_Outra_Tributacao);
}

void TF_Nota_Entrada_Detalhe_Novo::b_del_tributacaoClick(TObject*) {
  if (!b_del_tributacao->Enabled()) return;
  if (!Q_Outra_Tributacao->Active() || Q_Outra_Tributacao->IsEmpty()) return;
  F_Outra_Tributacao->ExcluiRegistro(*Q_Outra_Tributacao);
  ReabreDaNota(*Q_Outra_Tributacao);
}

void TF_Nota_Entrada_Detalhe_Novo::Q_Outra_TributacaoAfterScroll(data::TDataSet& d) {
  const bool linha = d.Active() && !d.IsEmpty();
  const bool manual = linha && Txt(d.FieldByName("ORIGEM")->Value()) != "A";
  const std::string s = Situacao();
  b_modifica_tributacao->SetEnabled(manual);
  b_del_tributacao->SetEnabled(manual && s != "C" && s != "F");
  Modifica5->SetEnabled(b_modifica_tributacao->Enabled());
  Exclui5->SetEnabled(b_del_tributacao->Enabled());
}

// ------------------------------------------------------------------------- the line

void TF_Nota_Entrada_Detalhe_Novo::Q_Outra_TributacaoAfterInsert(data::TDataSet& d) {
  d.FieldByName("SEQUENCIAL_TRIBUTACAO_ENTRADA")
      ->SetValue(ValorConsulta("SELECT ZELTA_MAT.SQ_TRIBUTACAO_ENTRADA.NEXTVAL FROM DUAL"));
  d.FieldByName("SEQUENCIAL_NOTA_ENTRADA")->SetAsFloat(SequencialNota());
  d.FieldByName("CODIGO_TIPO_TRIBUTACAO")->SetAsInteger(1);
  if (!rtl::Trim(Edit1->Text()).empty())
    d.FieldByName("CODIGO_NATUREZA_OPERACAO")->SetAsFloat(NaturezaCombo());
  d.FieldByName("DESTACADO")->SetAsInteger(1);
  d.FieldByName("LIBERADO_IMPOSTO_CREDITADO")->SetAsString("0");
  d.FieldByName("ORIGEM")->SetAsString("M");
}

bool TF_Nota_Entrada_Detalhe_Novo::TipoImpostoPermitido(double tipo, bool salvando) const {
  const double pais = Num(Q_Outra_Tributacao->ParamByName("CODIGO_PAIS")->Value());
  std::string excluidos;
  if (!salvando)
    excluidos = NotaFrete() ? "1, 2" : "1, 2, 3, 4, 8, 11";
  else if (pais == 55)
    excluidos = NotaFrete() ? "1, 2, 3, 4, 8" : "1, 2, 3, 4, 8, 11";
  return Num(ValorConsulta(
             "SELECT COUNT(*)" + OrigemTiposImpostoEntrada(excluidos) +
                 " AND T.CODIGO_TIPO_IMPOSTO = :TIPO",
             {{"PAIS", rtl::Variant(pais)},
              {"CATEGORIA", MainTable->FieldByName("SEQUENCIAL_CATEGORIA_ENTRADA")->Value()},
              {"TIPO", rtl::Variant(tipo)}})) > 0;
}

void TF_Nota_Entrada_Detalhe_Novo::Q_Outra_TributacaoBeforePost(data::TDataSet& d) {
  TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo& dlg = *F_Outra_Tributacao;
  auto foca = [](TWinControl* c) {
    if (c->CanFocus()) c->SetFocus();
  };
  const double tipo = Num(d.FieldByName("CODIGO_TIPO_IMPOSTO")->Value());
  // 1.
  if (!TipoImpostoPermitido(tipo, true)) {
    MessageDlg("Tipo imposto inválido !", mtError, {mbOK});
    foca(dlg.DBEdit4);
    rtl::Abort();
  }
  data::TQuery t(&Database1());
  t.SetSQLText(
      "SELECT NVL(RETENCAO_FONTE, 0) RETENCAO_FONTE,"
      " NVL(BASE_CALCULO_CUMULATIVA, 0) BASE_CALCULO_CUMULATIVA"
      " FROM ZELTA_FIS.TIPO_IMPOSTO WHERE CODIGO_TIPO_IMPOSTO = :TIPO");
  t.ParamByName("TIPO")->SetAsFloat(tipo);
  t.Open();
  // 2.
  if (Num(t.FieldByName("RETENCAO_FONTE")->Value()) == 1)
    d.FieldByName("DESTACADO")->SetAsInteger(0);
  // 3.
  const rtl::Variant codigo = d.FieldByName("CODIGO_RETENCAO")->Value();
  if (dlg.PanelCodigoRetencao->Visible() && (codigo.IsNull() || Txt(codigo).empty())) {
    MessageDlg("Atenção! É obrigatório informar o Código de Retenção. Por favor verifique.",
               mtWarning, {mbOK});
    rtl::Abort();
  }
  // 4.
  if (codigo.IsNull() || Txt(codigo).empty()) {
    d.FieldByName("ID_TIPO_RETENCAO_IRRF")->Clear();
  } else {
    const rtl::Variant id = ValorConsulta(
        "SELECT R.ID_TIPO_RETENCAO_IRRF FROM ZELTA_FIS.TIPO_IMPOSTO_RET_PERMITIDO P"
        "  JOIN ZELTA_FIS.TIPO_RETENCAO_IRRF R ON R.ID_TIPO_RETENCAO_IRRF = P.ID_TIPO_RETENCAO_IRRF"
        " WHERE R.CODIGO_RETENCAO = :CODIGO AND P.CODIGO_TIPO_IMPOSTO = :TIPO",
        {{"CODIGO", rtl::Variant(Num(codigo))}, {"TIPO", rtl::Variant(tipo)}});
    if (id.IsNull()) {
      MessageDlg(
          "Atenção! Este tipo de retenção não é permitido para este imposto! Verifique o "
          "cadastro de Tipo Imposto!",
          mtWarning, {mbOK});
      rtl::Abort();
    }
    d.FieldByName("ID_TIPO_RETENCAO_IRRF")->SetValue(id);
  }
  // 5.
  if (Num(t.FieldByName("BASE_CALCULO_CUMULATIVA")->Value()) == 0) {
    const double total = Arredonda(2, Num(MainTable->FieldByName("VALOR_TOTAL")->Value()));
    const double base = Arredonda(2, Num(d.FieldByName("BASE_CALCULO")->Value()));
    if (total < base) {
      MessageDlg("ATENÇÃO: a base de cálculo informada (" + rtl::FormatFloat("#.00########", base) +
                     ") está maior que o total da nota (" +
                     rtl::FormatFloat("#.00########", total) + ")",
                 mtWarning, {mbOK});
      foca(dlg.DBEdit1);
      rtl::Abort();
    }
  }
}

void TF_Nota_Entrada_Detalhe_Novo::Q_Outra_TributacaoAfterPost(data::TDataSet&) {
  const rtl::Variant corte = LeConfiguracao("Data_Sistema_Custo_NE");
  const rtl::Variant entrada = MainTable->FieldByName("DATA_ENTRADA")->Value();
  DBDateEdit1->SetEnabled(
      !(!corte.IsNull() && !entrada.IsNull() && corte.AsDateTime() > entrada.AsDateTime()));
  // The regeneration waits until the dialog's save has written the line.
  outraTributacaoGravada_ = true;
}
