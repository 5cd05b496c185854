// The item's CIAP credit: "Gerar CIAP" on the asset tab, the unit ICMS to be credited, the
// number of monthly instalments (48 unless the operation is "T"), the instalments the item
// package generates, adjusted one by one for "T", and the check that they add up to the
// credit. Unticking the box removes the instalments with the item's own save, so a discarded
// item keeps them.
#include <string>

#include "frame/forms/ControlesJanela.h"
#include "frame/routines/U_ZELTA.h"
#include "inbound/item/CamposItemEntrada.h"
#include "inbound/item/U_Nota_Entrada_Detalhe_Item_Novo.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"

using namespace vcl;
using campositem::Escreve;
using campositem::Num;

namespace {

constexpr int kParcelasPadrao = 48;
constexpr int kColunaValor = 3;
constexpr const char* kVerifique = "Por favor, verifique na aba CIAP dentro da aba Patrimônio!";

}  // namespace

void TF_Nota_Entrada_Detalhe_Item_Novo::MontaCiap() {
  data::TDataSource* ds = DS_Item;
  PnlPatrimonioCiap = controles::Painel(this, TabSheet1, "PnlPatrimonioCiap", 0, 120, 496, 68);
  TWinControl* p = PnlPatrimonioCiap;
  cbGerarCIAP->SetParent(p);
  cbGerarCIAP->SetBounds(8, 2, 110, 18);
  lbValorCredito = controles::Rotulo(this, p, "lbValorCredito", "Valor ICMS Unitário", 8, 22, 120);
  DBValorCredito =
      controles::Ligado<TDBEdit>(this, p, "DBValorCredito", ds, "VALOR_BASE_CIAP_BEM", 8, 37, 90);
  lblNumeroParcela =
      controles::Rotulo(this, p, "lblNumeroParcela", "Número Parcela(s)", 104, 22, 110);
  cbNumeroParcela = new TComboBox(this);
  cbNumeroParcela->SetName("cbNumeroParcela");
  cbNumeroParcela->SetParent(p);
  cbNumeroParcela->SetBounds(104, 37, 80, 22);
  cbNumeroParcela->SetStyle(csDropDownList);
  cbNumeroParcela->Items()->Add("");
  for (int k = 1; k <= kParcelasPadrao; ++k) cbNumeroParcela->Items()->Add(std::to_string(k));
  lblValorOriginalCiap =
      controles::Rotulo(this, p, "lblValorOriginalCiap", "Valor Original CIAP", 190, 22, 120);
  dbeValorOriginalCiap = controles::Ligado<TDBEdit>(this, p, "dbeValorOriginalCiap", ds,
                                                    "VALOR_ORIGINAL_CIAP_BEM", 190, 37, 100);
  lblValorParcela = controles::Rotulo(this, p, "lblValorParcela", "Valor Parcela", 296, 22, 100);
  edtValorParcela = new TNumEdit(this);
  edtValorParcela->SetName("edtValorParcela");
  edtValorParcela->SetParent(p);
  edtValorParcela->SetBounds(296, 37, 90, 22);
  edtValorParcela->SetDecimals(3);
  edtValorParcela->SetShowSeparator(true);
  bGerarParcelas = controles::Botao(this, p, "bGerarParcelas", "Gerar Parcelas", 392, 35, 100);
  for (TControl* c :
       std::initializer_list<TControl*>{lblValorParcela, edtValorParcela, bGerarParcelas})
    c->SetVisible(false);

  cxgCiap = new TDBGrid(this);
  cxgCiap->SetName("cxgCiap");
  cxgCiap->SetParent(tsCiap);
  cxgCiap->SetBounds(2, 2, 486, 132);
  cxgCiap->SetDataSource(DS_CiapBem);
  cxgCiap->AddColumn("NUMERO_PARCELA", "Parcela", 60)->ReadOnly = true;
  cxgCiap->AddColumn("ANO", "Ano", 60)->ReadOnly = true;
  cxgCiap->AddColumn("MES", "Mês", 50)->ReadOnly = true;
  cxgCiap->AddColumn("VALOR", "Valor", 140)->ReadOnly = true;
  lblTotalCiap = controles::Rotulo(this, tsCiap, "lblTotalCiap", "", 176, 138, 140);
  lblTotalCiap->SetAlignment(taRightJustify);

  // The instalments counted from the note's entry month.
  Q_CiapBem->SetSQLText(
      "SELECT C.ID_ITEM_ENTRADA_BEM_CIAP, C.SEQUENCIAL_ITEM_ENTRADA, C.NUMERO_PARCELA, C.VALOR,"
      " SUM(C.VALOR) OVER () TOTAL_PARCELAS,"
      " TO_CHAR(ADD_MONTHS(:DATA_AQUISICAO,"
      "   ROW_NUMBER() OVER (ORDER BY C.NUMERO_PARCELA) - 1), 'YYYY') ANO,"
      " TO_CHAR(ADD_MONTHS(:DATA_AQUISICAO,"
      "   ROW_NUMBER() OVER (ORDER BY C.NUMERO_PARCELA) - 1), 'MM') MES"
      "  FROM ZELTA_MAT.ITEM_ENTRADA_BEM_CIAP C"
      " WHERE C.SEQUENCIAL_ITEM_ENTRADA = :SEQUENCIAL_ITEM_ENTRADA"
      " ORDER BY C.NUMERO_PARCELA");
  Q_CiapBem->SetCachedUpdates(true);
  upd_CiapBem = std::make_unique<data::TUpdateSQL>();
  rtl::TStringList mod;
  mod.SetText(
      "UPDATE ZELTA_MAT.ITEM_ENTRADA_BEM_CIAP SET VALOR = :VALOR"
      " WHERE ID_ITEM_ENTRADA_BEM_CIAP = :OLD_ID_ITEM_ENTRADA_BEM_CIAP");
  upd_CiapBem->SetModifySQL(mod);
  upd_CiapBem->SetModifyNoRowMessage(
      "A parcela do CIAP foi excluída por outro usuário. Feche e abra o item novamente.");
  Q_CiapBem->SetUpdateObject(upd_CiapBem.get());
  Q_CiapBem->BeforeInsert = [](data::TDataSet&) { rtl::Abort(); };
  Q_CiapBem->BeforeDelete = [](data::TDataSet&) { rtl::Abort(); };
  Q_CiapBem->AfterOpen = [this](data::TDataSet& d) {
    d.FieldByName("VALOR")->SetDisplayFormat("R$ ,0.000;-R$ ,0.000");
    lblTotalCiap->SetCaption(rtl::FormatFloat(
        "R$ ,0.000;-R$ ,0.000", d.IsEmpty() ? 0 : Num(d.FieldByName("TOTAL_PARCELAS")->Value())));
  };
  // A changed value is stored at once.
  Q_CiapBem->AfterPost = [this](data::TDataSet&) {
    data::EmPasso(Banco(), [this] { Q_CiapBem->ApplyUpdates(); });
    Q_CiapBem->CommitUpdates();
    data::TQuery total(&Banco());
    total.SetSQLText(
        "SELECT NVL(SUM(VALOR), 0) FROM ZELTA_MAT.ITEM_ENTRADA_BEM_CIAP"
        " WHERE SEQUENCIAL_ITEM_ENTRADA = :I");
    total.ParamByName("I")->SetValue(Item().FieldByName("SEQUENCIAL_ITEM_ENTRADA")->Value());
    total.Open();
    const double soma = Num(total.Fields()[0]->Value());
    lblTotalCiap->SetCaption(rtl::FormatFloat("R$ ,0.000;-R$ ,0.000", soma));
  };

  cbGerarCIAP->OnClick = [this](TObject* s) { cbGerarCIAPClick(s); };
  DBValorCredito->OnEnter = [this](TObject* s) { DBValorCreditoEnter(s); };
  DBValorCredito->OnExit = [this](TObject* s) { DBValorCreditoExit(s); };
  cbNumeroParcela->OnChange = [this](TObject* s) { cbNumeroParcelaChange(s); };
  cbNumeroParcela->OnExit = [this](TObject* s) { cbNumeroParcelaExit(s); };
  bGerarParcelas->OnClick = [this](TObject* s) { bGerarParcelasClick(s); };
}

void TF_Nota_Entrada_Detalhe_Item_Novo::AbreCiap() {
  Q_CiapBem->Close();
  Q_CiapBem->ParamByName("SEQUENCIAL_ITEM_ENTRADA")
      ->SetValue(Item().FieldByName("SEQUENCIAL_ITEM_ENTRADA")->Value());
  Q_CiapBem->ParamByName("DATA_AQUISICAO")->SetValue(Nota().FieldByName("DATA_ENTRADA")->Value());
  Q_CiapBem->Open();
}

int TF_Nota_Entrada_Detalhe_Item_Novo::NumeroParcelasEscolhido() {
  return static_cast<int>(NumItem("NUMERO_PARCELA_CIAP_BEM"));
}

void TF_Nota_Entrada_Detalhe_Item_Novo::cbGerarCIAPClick(TObject*) {
  data::TQuery& item = Item();
  const bool transferencia = vOperacaoControlePatrimonial_ == "T";
  if (cbGerarCIAP->Tag() == 1 && ItemEditando())
    Escreve(item, "GERAR_CIAP_BEM", rtl::Variant(cbGerarCIAP->Checked() ? 1 : 0));
  if (cbGerarCIAP->Checked() && ItemEditando()) {
    for (TControl* c :
         std::initializer_list<TControl*>{lbValorCredito, DBValorCredito, lblValorOriginalCiap,
                                          dbeValorOriginalCiap, bGerarParcelas})
      c->SetVisible(true);
    cxgCiap->SetEnabled(true);
    for (TControl* c : std::initializer_list<TControl*>{lblNumeroParcela, cbNumeroParcela,
                                                        lblValorParcela, edtValorParcela})
      c->SetVisible(transferencia);
    if (!transferencia) {
      lblValorOriginalCiap->SetVisible(false);
      dbeValorOriginalCiap->SetVisible(false);
      campositem::EscreveNum(Item(), "NUMERO_PARCELA_CIAP_BEM", kParcelasPadrao);
    } else {
      Escreve(item, "NUMERO_PARCELA_CIAP_BEM", rtl::Variant());
    }
    cxgCiap->Columns(kColunaValor)->ReadOnly = !transferencia;
    cbNumeroParcela->SetItemIndex(NumeroParcelasEscolhido());
    AbreCiap();
  } else {
    for (TControl* c : std::initializer_list<TControl*>{
             lbValorCredito, DBValorCredito, lblNumeroParcela, cbNumeroParcela,
             lblValorOriginalCiap, dbeValorOriginalCiap, lblValorParcela, edtValorParcela,
             bGerarParcelas})
      c->SetVisible(false);
    edtValorParcela->SetValue(0);
    if (cbGerarCIAP->Tag() == 1 && ItemEditando()) {
      valorBaseCiapOld = NumItem("VALOR_BASE_CIAP_BEM");
      for (const char* c :
           {"VALOR_BASE_CIAP_BEM", "VALOR_ORIGINAL_CIAP_BEM", "NUMERO_PARCELA_CIAP_BEM"})
        Escreve(item, c, rtl::Variant(0.0));
      valorBaseCiapNew = 0;
      // The instalments go with the item's save; a discarded item keeps them.
      excluirCiapNaGravacao_ = true;
    }
    Q_CiapBem->Close();
    cxgCiap->SetEnabled(false);
  }
  if (ItemEditando()) Base_Depreciacao_Bem();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBValorCreditoEnter(TObject*) {
  valorBaseCiapOld = NumItem("VALOR_BASE_CIAP_BEM");
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBValorCreditoExit(TObject*) {
  if (!ItemEditando()) return;
  data::TQuery& item = Item();
  const double valor = NumItem("VALOR_BASE_CIAP_BEM");
  if (valor != 0 && NumItem("NUMERO_PARCELA_CIAP_BEM") == 0)
    campositem::EscreveNum(Item(), "NUMERO_PARCELA_CIAP_BEM", kParcelasPadrao);
  else if (valor == 0)
    Escreve(item, "NUMERO_PARCELA_CIAP_BEM", rtl::Variant());
  valorBaseCiapNew = valor;
  if (NumItem("NUMERO_PARCELA_CIAP_BEM") == kParcelasPadrao)
    Escreve(item, "VALOR_ORIGINAL_CIAP_BEM", item.FieldByName("VALOR_BASE_CIAP_BEM")->Value());
  if (valorBaseCiapOld != valorBaseCiapNew) {
    edtValorParcela->SetValue(0);
    Base_Depreciacao_Bem();
    if (vOperacaoControlePatrimonial_ == "T") cbNumeroParcelaChange(cbNumeroParcela);
  }
}

void TF_Nota_Entrada_Detalhe_Item_Novo::cbNumeroParcelaChange(TObject*) {
  const int k = cbNumeroParcela->ItemIndex() > 0 ? cbNumeroParcela->ItemIndex() : 0;
  if (ItemEditando())
    Escreve(Item(), "NUMERO_PARCELA_CIAP_BEM", k ? rtl::Variant(k) : rtl::Variant());
  edtValorParcela->SetValue(k ? NumItem("VALOR_BASE_CIAP_BEM") / k : 0);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::cbNumeroParcelaExit(TObject*) {
  if (!ItemEditando()) return;
  data::TQuery& item = Item();
  const bool padrao = NumItem("NUMERO_PARCELA_CIAP_BEM") == kParcelasPadrao;
  dbeValorOriginalCiap->SetEnabled(!padrao);
  dbeValorOriginalCiap->SetColor(padrao ? clMenu : clWhite);
  if (!padrao) {
    if (NumItem("VALOR_BASE_CIAP_BEM") == NumItem("VALOR_ORIGINAL_CIAP_BEM"))
      Escreve(item, "VALOR_ORIGINAL_CIAP_BEM", rtl::Variant(0.0));
  } else {
    Escreve(item, "VALOR_ORIGINAL_CIAP_BEM", item.FieldByName("VALOR_BASE_CIAP_BEM")->Value());
  }
}

void TF_Nota_Entrada_Detalhe_Item_Novo::bGerarParcelasClick(TObject*) {
  if (!CriaBens()) return;
  if (NumeroParcelasEscolhido() <= 0) {
    MessageDlg("O número de parcelas do CIAP deve ser informado. Por favor verifique!", mtError,
               {mbOK});
    return;
  }
  if (NumItem("VALOR_BASE_CIAP_BEM") <= 0) {
    MessageDlg("O Valor Crédito do CIAP deve ser maior que zero. Por favor verifique!", mtError,
               {mbOK});
    return;
  }
  GravaItemSemEventos();
  const double credito = NumItem("VALOR_BASE_CIAP_BEM");
  const int parcelas = NumeroParcelasEscolhido();
  if (edtValorParcela->Value() == 0 || !edtValorParcela->Visible())
    edtValorParcela->SetValue(credito / parcelas);
  data::TQuery q(&Banco());
  q.SetSQLText(
      "BEGIN ZELTA_MAT.PKG_ITEM_ENTRADA_BEM_CIAP.GERAR_PARCELA_ITEM_ENTRADA("
      ":SEQUENCIAL_ITEM_ENTRADA, :NUMERO_PARCELAS, :VALOR_CREDITO, :VALOR_PARCELA); END;");
  q.ParamByName("SEQUENCIAL_ITEM_ENTRADA")
      ->SetValue(Item().FieldByName("SEQUENCIAL_ITEM_ENTRADA")->Value());
  q.ParamByName("NUMERO_PARCELAS")->SetValue(parcelas);
  q.ParamByName("VALOR_CREDITO")->SetValue(credito);
  q.ParamByName("VALOR_PARCELA")->SetValue(static_cast<double>(edtValorParcela->Value()));
  data::EmPasso(Banco(), [&q] { q.ExecSQL(); });
  GravaItemSemEventos();
  AbreCiap();
  // The clerk goes on in the list: the first instalment is ready for her value.
  if (!Q_CiapBem->IsEmpty()) Q_CiapBem->Edit();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::tsCiapShow() {
  cxgCiap->Columns(kColunaValor)->ReadOnly =
      !(LetraSituacao() != 'F' && vOperacaoControlePatrimonial_ == "T");
}

bool TF_Nota_Entrada_Detalhe_Item_Novo::validaSomaParcelaCIAPBem() {
  if (!CriaBens()) return true;
  AbreCiap();
  if (NumItem("GERAR_CIAP_BEM") != 1) return true;
  if (Q_CiapBem->IsEmpty()) {
    MessageDlg(std::string("As parcelas do CIAP não foram geradas. \r") + kVerifique, mtInformation,
               {mbOK});
    return false;
  }
  if (Q_CiapBem->RecordCount() != NumeroParcelasEscolhido()) {
    MessageDlg(std::string("A quantidade de parcelas do CIAP não confere com o número de parcelas "
                           "informado. \r") +
                   kVerifique,
               mtInformation, {mbOK});
    return false;
  }
  const double soma = Num(Q_CiapBem->FieldByName("TOTAL_PARCELAS")->Value());
  const double credito = NumItem("VALOR_BASE_CIAP_BEM");
  if (Redonda(4, soma) != Redonda(4, credito)) {
    MessageDlg("A Soma das parcelas do CIAP (R$ " + rtl::FormatFloat("#,##0.00", soma) +
                   ") não confere com o valor do Crédito (R$ " +
                   rtl::FormatFloat("#,##0.00", credito) +
                   "). \rPor favor, verifique os valores na aba CIAP dentro da aba Patrimônio!",
               mtInformation, {mbOK});
    return false;
  }
  return true;
}

// Joins the caller's transaction: the item's save or the detail window's item delete.
void TF_Nota_Entrada_Detalhe_Item_Novo::excluirCiapItem(double sequencialItem) {
  data::TQuery q(&Banco());
  q.SetSQLText("DELETE FROM ZELTA_MAT.ITEM_ENTRADA_BEM_CIAP WHERE SEQUENCIAL_ITEM_ENTRADA = :ITEM");
  q.ParamByName("ITEM")->SetValue(sequencialItem);
  q.ExecSQL();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::ExcluiCiapPendente() {
  if (!excluirCiapNaGravacao_) return;
  excluirCiapNaGravacao_ = false;
  if (NumItem("GERAR_CIAP_BEM") != 1) excluirCiapItem(NumItem("SEQUENCIAL_ITEM_ENTRADA"));
}
