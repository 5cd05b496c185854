#include "freight/U_Nota_Faturada_CTRC.h"

#include "frame/DataModuleLibrary.h"
#include "frame/routines/U_ZELTA.h"
#include "freight/U_Fretes_CTRC.h"

using namespace vcl;

TF_Nota_Faturada_CTRC::TF_Nota_Faturada_CTRC(TComponent* AOwner, TCargaFrete carga)
    : TFilter5(AOwner), Carga(std::move(carga)) {
  SetName("F_Nota_Faturada_CTRC");
  SetCaption("Opções");
  SetPosition(poScreenCenter);
  SetClientWidth(260);
  SetClientHeight(130);
  cxRadioGroup1 = new TRadioGroup(this);
  cxRadioGroup1->SetName("cxRadioGroup1");
  cxRadioGroup1->SetParent(this);
  cxRadioGroup1->SetBounds(10, 44, 240, 76);
  cxRadioGroup1->Items()->Add("Editar CTRC");
  cxRadioGroup1->Items()->Add("Gerar CTRC");
  cxRadioGroup1->ItemsChanged();
  cxRadioGroup1->SetItemIndex(0);
  Q_FreteCTRC = Own<data::TQuery>(this, "Q_FreteCTRC", "TQuery", &Database1());
  // The earliest bill first: the list opens from the day of the load's first bill.
  Q_FreteCTRC->SetSQLText(
      "SELECT F.ID_FRETE_CTRC, F.SITUACAO, F.NUMERO_CTRC, F.CODIGO_EMPRESA, F.DATA_EMISSAO,\n"
      "       V.DATA_FECHAMENTO_FRETE\n"
      "  FROM ZELTA_PEC.FRETE_CTRC F\n"
      "  JOIN ZELTA_MAT.NOTA_SAIDA N ON N.SEQUENCIAL_NOTA_SAIDA = F.SEQUENCIAL_NOTA_SAIDA\n"
      "  LEFT JOIN ZELTA_VEN.VIAGEM_TRANSPORTADORA V\n"
      "    ON V.ID_VIAGEM_TRANSPORTADORA = F.ID_VIAGEM_TRANSPORTADORA\n"
      " WHERE N.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO\n"
      " ORDER BY F.DATA_EMISSAO, F.ID_FRETE_CTRC");
}

void TF_Nota_Faturada_CTRC::SpeedButton2Click(TObject* Sender) {
  TFilter5::SpeedButton2Click(Sender);
  if (cxRadioGroup1->ItemIndex() == 1) {
    auto* gerar = Create<TF_GerarFrete>(Application, Carga);
    struct Libera {
      TF_GerarFrete* g;
      ~Libera() { g->Free(); }
    } libera{gerar};
    gerar->ShowModal();
    return;
  }
  Q_FreteCTRC->Close();
  Q_FreteCTRC->ParamByName("SEQUENCIAL_ROMANEIO")->SetValue(Carga.sequencial_romaneio);
  Q_FreteCTRC->Open();
  auto* lista = Create<TF_Fretes_CTRC_Lista>(this);
  struct Libera {
    TF_Fretes_CTRC_Lista* l;
    ~Libera() { l->Free(); }
  } libera{lista};
  lista->editar_frete = true;
  data::TQuery& q = *lista->Q_Fretes;
  const std::string sql = q.SQL().Text();
  q.Close();
  q.SetSQLText(sql + "WHERE SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO \n");
  q.ParamByName("SEQUENCIAL_ROMANEIO")->SetDataType(data::ftFloat);
  const rtl::Variant empresa =
      Q_FreteCTRC->IsEmpty() ? Carga.codigo_empresa : Q_FreteCTRC->FieldByName("CODIGO_EMPRESA")->Value();
  const rtl::TDateTime hoje = rtl::DateOf(DataServidor());
  const rtl::TDateTime inicio =
      Q_FreteCTRC->IsEmpty() ? hoje : Q_FreteCTRC->FieldByName("DATA_EMISSAO")->AsDateTime();
  lista->Q_Empresa->Open();
  lista->DBLookupComboBox1->SetKeyValue(empresa);
  lista->AdrockDateTimeEdit1->SetDate(rtl::DateOf(inicio));
  lista->AdrockDateTimeEdit2->SetDate(hoje);
  for (TCheckBox* c : {lista->cbPendentes, lista->cbImpressos, lista->cbCancelados}) c->SetChecked(true);
  q.ParamByName("PENDENTES")->SetValue(rtl::Variant("P"));
  q.ParamByName("IMPRESSOS")->SetValue(rtl::Variant("I"));
  q.ParamByName("CANCELADOS")->SetValue(rtl::Variant("C"));
  q.ParamByName("EMPRESA")->SetValue(empresa);
  q.ParamByName("DATA_INICIAL")->SetAsDate(rtl::DateOf(inicio));
  q.ParamByName("DATA_FINAL")->SetAsDate(hoje);
  q.ParamByName("SEQUENCIAL_ROMANEIO")->SetValue(Carga.sequencial_romaneio);
  q.Open();
  lista->ShowModal();
}
