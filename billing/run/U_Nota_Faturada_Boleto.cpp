// "&Boleto" of the billed-invoice list: the bank-slip dialog for the list's load.
#include "billing/run/U_Nota_Faturada.h"
#include "billing/run/U_Nota_Faturada_Detalhe_Impressao.h"
#include "frame/routines/U_ZELTA.h"
#include "platform/vcl/Forms.h"

void TF_Nota_Faturada_Lista::b_imprime_boletoClick(vcl::TObject*) {
  clausula_in.clear();
  auto* d = vcl::Application->CreateForm(F_Nota_Faturada_Detalhe_Impressao);
  try {
    const data::TField* empresa = Q_Nota_Fiscal->Active() && !Q_Nota_Fiscal->IsEmpty()
                                      ? Q_Nota_Fiscal->FieldByName("CODIGO_EMPRESA")
                                      : nullptr;
    d->Empresa = empresa && !empresa->IsNull() ? empresa->AsFloat() : 0;
    d->Q_Nota->Close();
    if (Carga.zavarudi > 0 || Carga.distribuir == "C")
      d->Q_Nota->SetSQLText(d->Q_NotaZavarudi->SQL().Text());
    d->Q_Nota->ParamByName("romaneio")->SetValue(Carga.sequencial_romaneio);
    d->Q_Nota->Open();
    d->Q_Indice->Close();
    d->Q_Indice->ParamByName("sequencial_romaneio")->SetValue(Carga.sequencial_romaneio);
    d->Q_Indice->ParamByName("nota")->SetAsString("F");
    d->Q_Indice->ParamByName("sequencial_nota_saida")->SetAsInteger(0);
    d->Q_Indice->Open();
    const bool indexado = !d->Q_Indice->Eof();
    d->AdrockDateTimeEdit1->SetEnabled(indexado);
    if (indexado) d->AdrockDateTimeEdit1->SetDate(rtl::DateOf(DataServidor()));
    d->ShowModal();
  } catch (...) {
    d->Free();
    throw;
  }
  d->Free();
}
