#include "billing/detail/U_FaturamentoAntecipadoContainer.h"

#include "frame/DataModuleLibrary.h"
#include "frame/search/PesquisaSQL.h"
#include "frame/search/U_PesquisaGlobal5.h"
#include "frame/routines/U_ZELTA.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Dialogs.h"

using namespace vcl;

namespace {

// Authorised, or still being typed when not issued in normal emission; not tied to an order
// yet and not itself an invoice of a container order.
constexpr const char* kCandidatas =
    "  FROM ZELTA_MAT.NOTA_SAIDA NS\n"
    "  JOIN ZELTA_NFE.NOTA_FISCAL NF ON NF.ID_NOTA_FISCAL = NS.ID_NOTA_FISCAL\n"
    " WHERE (NF.SITUACAO = 'A' OR (NF.SITUACAO = 'D' AND NVL(NF.FORMA_EMISSAO, 0) <> 1))\n"
    "   AND NS.CODIGO_CLIENTE IN (SELECT P.CODIGO_CLIENTE FROM ZELTA_VEN.PEDIDO P\n"
    "                              WHERE P.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO)\n"
    "   AND NS.SEQUENCIAL_PEDIDO_FATURADO IS NULL\n"
    "   AND NOT EXISTS (SELECT 1 FROM ZELTA_VEN.CONTAINER C\n"
    "                    WHERE C.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO)\n";

constexpr const char* kNaoLocalizada = "ATENÇÃO! Nota Fiscal não localizada. Por favor verifique.";

}  // namespace

std::string SqlNotasAntecipadas(bool periodo) {
  std::string sql = std::string("SELECT NS.ROWID, NS.NOTA_SAIDA \"Nota Saída\",") +
                    " NS.DATA_SAIDA \"Data Saída\"\n" + kCandidatas;
  if (periodo) sql += "   AND NS.DATA_SAIDA BETWEEN :DATA_INICIAL AND :DATA_FINAL\n";
  return sql + " ORDER BY NS.DATA_SAIDA DESC";
}

TF_FaturamentoAntecipadoContainer::TF_FaturamentoAntecipadoContainer(TComponent* AOwner)
    : TF_Single_Form5(AOwner) {
  SetName("F_FaturamentoAntecipadoContainer");
  SetCaption("Faturamento Antecipado");
  SetBorderStyle(bsDialog);
  SetClientWidth(460);

  B_Confirma = NovoBotaoFerramenta(this, ToolBar1, "B_Confirma", "&Confirmar",
                                   "Confirmar Faturamento Antecipado");
  B_Confirma->SetLeft(B_Sair->Left());
  B_Sair->SetLeft(B_Confirma->Left() + B_Confirma->Width());
  B_Confirma->OnClick = [this](TObject*) { SetModalResult(mrOk); };

  int topo = Panel_ToolBar->Height() + 12;
  auto rotulo = [this](const char* texto, int x, int y, int w) {
    auto* l = new TLabel(this);
    l->SetParent(this);
    l->SetCaption(texto);
    l->SetBounds(x, y, w, 20);
    return l;
  };
  rotulo("Empresa", 12, topo, 90);
  txtEmpresa = rotulo("", 104, topo, 340);
  txtEmpresa->SetName("txtEmpresa");
  topo += 32;
  ckbPeriodo = new TCheckBox(this);
  ckbPeriodo->SetName("ckbPeriodo");
  ckbPeriodo->SetParent(this);
  ckbPeriodo->SetCaption("Período");
  ckbPeriodo->SetBounds(12, topo, 88, 24);
  ckbPeriodo->SetChecked(true);
  ckbPeriodo->OnClick = [this](TObject* s) { ckbPeriodoClick(s); };
  edtDataInicial = new TcxDateEdit(this);
  edtDataInicial->SetName("edtDataInicial");
  edtDataInicial->SetParent(this);
  edtDataInicial->SetBounds(104, topo, 130, 26);
  rotulo("a", 242, topo + 3, 14);
  edtDataFinal = new TcxDateEdit(this);
  edtDataFinal->SetName("edtDataFinal");
  edtDataFinal->SetParent(this);
  edtDataFinal->SetBounds(262, topo, 130, 26);
  topo += 36;
  rotulo("Nota Fiscal", 12, topo + 3, 90);
  edtNotaFiscal = new TEdit(this);
  edtNotaFiscal->SetName("edtNotaFiscal");
  edtNotaFiscal->SetParent(this);
  edtNotaFiscal->SetBounds(104, topo, 110, 26);
  edtNotaFiscal->OnExit = [this](TObject* s) { edtNotaFiscalExit(s); };
  edtNotaFiscal->OnKeyDown = [this](TObject*, Word& key, TShiftState) {
    if (key == VK_F3) {
      key = 0;
      btnNotaFiscal->Click();
    }
  };
  btnNotaFiscal = new TButton(this);
  btnNotaFiscal->SetName("btnNotaFiscal");
  btnNotaFiscal->SetParent(this);
  btnNotaFiscal->SetCaption("...");
  btnNotaFiscal->SetBounds(218, topo, 30, 26);
  btnNotaFiscal->OnClick = [this](TObject* s) { btnNotaFiscalClick(s); };
  txtNotaFiscal = rotulo("", 256, topo + 3, 190);
  txtNotaFiscal->SetName("txtNotaFiscal");
  SetClientHeight(topo + 40);
}

void TF_FaturamentoAntecipadoContainer::FormShow(TObject* Sender) {
  TF_Single_Form5::FormShow(Sender);
  SequencialNotaFiscalAntecipada = 0;
}

void TF_FaturamentoAntecipadoContainer::B_SairClick(TObject* Sender) {
  SequencialNotaFiscalAntecipada = 0;
  TF_Single_Form5::B_SairClick(Sender);
}

void TF_FaturamentoAntecipadoContainer::ckbPeriodoClick(TObject*) {
  bool periodo = ckbPeriodo->Checked();
  for (TcxDateEdit* d : {edtDataInicial, edtDataFinal}) {
    d->SetReadOnly(!periodo);
    d->SetColor(periodo ? clWindow : clBtnFace);
    if (!periodo) d->Clear();
  }
}

void TF_FaturamentoAntecipadoContainer::btnNotaFiscalClick(TObject*) {
  if (!btnNotaFiscal->Enabled()) return;
  bool datas = !edtDataInicial->Empty() && !edtDataFinal->Empty();
  if (ckbPeriodo->Checked() && !datas) {
    MessageDlg(
        "ATENÇÃO! É necessário preencher a Data Inicial e a Data Final. Por favor verifique.",
        mtWarning, {mbOK});
    edtDataInicial->SetFocus();
    return;
  }
  // The dates go bound as dates, whatever the edits show.
  data::TParams p;
  p.CreateParam(data::ftInteger, "SEQUENCIAL_ROMANEIO")->SetValue(rtl::Variant(Romaneio));
  if (datas) {
    p.CreateParam(data::ftDate, "DATA_INICIAL")->SetAsDate(edtDataInicial->Date());
    p.CreateParam(data::ftDate, "DATA_FINAL")->SetAsDate(edtDataFinal->Date());
  }
  if (!F_PesquisaGlobal5) Application->CreateForm(F_PesquisaGlobal5);
  rtl::Variant rowid =
      F_PesquisaGlobal5->Open(SqlNotasAntecipadas(datas), p, 1, 2, 3, pgWordSearch, "");
  if (rowid.IsNull()) return;
  data::TQuery q(&Database1());
  q.SetSQLText("SELECT SEQUENCIAL_NOTA_SAIDA FROM ZELTA_MAT.NOTA_SAIDA WHERE ROWID = :R");
  q.ParamByName("R")->SetValue(rowid);
  q.Open();
  SequencialNotaFiscalAntecipada = q.IsEmpty() ? 0 : q.Fields()[0]->AsFloat();
  LocalizaNota(true);
}

void TF_FaturamentoAntecipadoContainer::edtNotaFiscalExit(TObject*) {
  LocalizaNota(false);
}

void TF_FaturamentoAntecipadoContainer::LocalizaNota(bool porChave) {
  data::TQuery q(&Database1());
  q.SetSQLText(
      std::string("SELECT NS.SEQUENCIAL_NOTA_SAIDA, NS.NOTA_SAIDA,\n"
                  "       NS.NOTA_SAIDA || '-' || TO_CHAR(NS.DATA_SAIDA, 'DD/MM/YYYY')"
                  " DESCRICAO\n") +
      kCandidatas +
      (porChave ? "   AND NS.SEQUENCIAL_NOTA_SAIDA = :CHAVE" : "   AND NS.NOTA_SAIDA = :NOTA"));
  q.ParamByName("SEQUENCIAL_ROMANEIO")->SetValue(rtl::Variant(Romaneio));
  if (porChave)
    q.ParamByName("CHAVE")->SetValue(rtl::Variant(SequencialNotaFiscalAntecipada));
  else
    q.ParamByName("NOTA")->SetValue(rtl::Variant(
        static_cast<long long>(rtl::StrToIntDef(rtl::Trim(edtNotaFiscal->Text()), -1))));
  q.Open();
  if (q.IsEmpty()) {
    SequencialNotaFiscalAntecipada = 0;
    edtNotaFiscal->SetText("");
    txtNotaFiscal->SetCaption("");
    MessageDlg(kNaoLocalizada, mtWarning, {mbOK});
    return;
  }
  edtNotaFiscal->SetText(q.FieldByName("NOTA_SAIDA")->AsString());
  SequencialNotaFiscalAntecipada = q.FieldByName("SEQUENCIAL_NOTA_SAIDA")->AsFloat();
  txtNotaFiscal->SetCaption(q.FieldByName("DESCRICAO")->AsString());
}
