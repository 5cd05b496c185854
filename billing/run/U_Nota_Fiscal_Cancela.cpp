#include "billing/run/U_Nota_Fiscal_Cancela.h"

#include "billing/run/NotaFaturada.h"
#include "billing/run/U_Nota_Faturada.h"
#include "frame/DataModuleLibrary.h"
#include "frame/routines/LinhasAlteradas.h"
#include "frame/routines/U_ZELTA.h"
#include "platform/vcl/Dialogs.h"

using namespace vcl;

TF_Nota_Fiscal_Cancela::TF_Nota_Fiscal_Cancela(TComponent* AOwner, TF_Nota_Faturada_Lista& lista)
    : TFilter(AOwner), lista_(lista) {
  SetName("F_Nota_Fiscal_Cancela");
  SetCaption("Cancelamento de Nota Fiscal de Saída");
  SetBorderStyle(bsDialog);
  SetPosition(poScreenCenter);
  SetClientWidth(380);
  SetClientHeight(150);
  Label1 = new TLabel(this);
  Label1->SetName("Label1");
  Label1->SetParent(this);
  Label1->SetCaption("Motivo do Cancelamento");
  Label1->SetBounds(12, 52, 300, 16);
  Edit1 = new TEdit(this);
  Edit1->SetName("Edit1");
  Edit1->SetParent(this);
  Edit1->SetBounds(12, 70, 356, 22);
  Edit1->SetMaxLength(40);
  CheckBox1 = new TCheckBox(this);
  CheckBox1->SetName("CheckBox1");
  CheckBox1->SetParent(this);
  CheckBox1->SetCaption("Gerar uma nova nota para re-impressão");
  CheckBox1->SetBounds(12, 104, 356, 20);
  OnShow = [this](TObject* s) { FormShow(s); };
}

void TF_Nota_Fiscal_Cancela::FormShow(TObject*) {
  rtl::Variant calculo = LeConfiguracao("calculo_faturamento");
  calculo_faturamento_ = calculo.IsNull() ? "" : calculo.AsString();
  const std::string situacao = lista_.Q_Nota_Fiscal->FieldByName("SITUACAO")->AsString();
  CheckBox1->SetEnabled(situacao == "I" && calculo_faturamento_ != "METODO_B" &&
                        calculo_faturamento_ != "METODO_H");
  if (!CheckBox1->Enabled()) CheckBox1->SetChecked(false);
}

void TF_Nota_Fiscal_Cancela::B_OKClick(TObject*) {
  SetModalResult(mrOk);
  if (MessageDlg("Confirma o cancelamento da Nota de Saida!", mtInformation, mbYesNo) != mrYes)
    return;
  data::TQuery& nota = *lista_.Q_Nota_Fiscal;
  TCancelamentoNota c;
  c.sequencial_nota_saida = nota.FieldByName("SEQUENCIAL_NOTA_SAIDA")->Value();
  c.sequencial_pedido = nota.FieldByName("SEQUENCIAL_PEDIDO")->Value();
  c.codigo_empresa = nota.FieldByName("CODIGO_EMPRESA")->Value();
  c.motivo = Edit1->Text();
  c.reimprimir = CheckBox1->Enabled() && CheckBox1->Checked();
  c.ramo = RamoAtividadeEmpresa(nota.FieldByName("CODIGO_EMPRESA")->AsInteger());
  c.calculo_faturamento = calculo_faturamento_;
  c.zavarudi = lista_.Carga.zavarudi;
  c.distribuir = lista_.Carga.distribuir;
  c.situacao = nota.FieldByName("SITUACAO")->AsString();
  if (!CancelaNotaSaida(Database1(), c))
    RecusaLinhaAlterada(NotaAlteradaPorOutro(Database1(), c.sequencial_nota_saida,
                                             nota.FieldByName("NOTA_SAIDA")->AsString(),
                                             c.situacao));
  MessageDlg("Cancelamento Concluído!", mtInformation, {mbOK});
}

void MostraCancelamentoNota(TF_Nota_Faturada_Lista& lista) {
  auto* janela = Create<TF_Nota_Fiscal_Cancela>(Application, lista);
  struct Libera {
    TForm* f;
    ~Libera() { f->Free(); }
  } libera{janela};
  janela->ShowModal();
}
