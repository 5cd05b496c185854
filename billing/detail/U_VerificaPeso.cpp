#include "billing/detail/U_VerificaPeso.h"

#include "billing/run/U_Faturamento.h"
#include "billing/detail/U_PesagemJustificativaDivergenciaCarregamento.h"
#include "billing/detail/VerificaPeso.h"
#include "frame/forms/U_Verifica_Senha.h"
#include "frame/DataModuleLibrary.h"
#include "frame/routines/U_ZELTA.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Dialogs.h"

using namespace vcl;

namespace {

constexpr int kLargura = 520;
constexpr int kLinha = 22;

struct Campo {
  const char* rotulo;
  const char* campo;
};

// Caption on the left, the field's text right-aligned, one line per field.
TGroupBox* Grupo(TF_VerificaPeso* j, const char* nome, const char* titulo, int topo,
                 data::TDataSource* fonte, std::initializer_list<Campo> campos) {
  auto* g = new TGroupBox(j);
  g->SetName(nome);
  g->SetParent(j);
  g->SetCaption(titulo);
  int altura = 24 + static_cast<int>(campos.size()) * kLinha + 6;
  g->SetBounds(8, topo, kLargura - 16, altura);
  int y = 22;
  for (const Campo& c : campos) {
    auto* l = new TLabel(j);
    l->SetParent(g);
    l->SetCaption(c.rotulo);
    l->SetBounds(12, y, 150, 18);
    auto* v = new TDBText(j);
    v->SetName(std::string("db") + nome + "_" + c.campo);
    v->SetParent(g);
    v->SetAlignment(taRightJustify);
    v->SetDataSource(fonte);
    v->SetDataField(c.campo);
    v->SetBounds(166, y, kLargura - 16 - 166 - 14, 18);
    y += kLinha;
  }
  return g;
}

}  // namespace

TF_VerificaPeso::TF_VerificaPeso(TComponent* AOwner) : TF_Single_Form5(AOwner) {
  SetName("F_VerificaPeso");
  SetCaption("Verificação de Pesos");
  SetBorderStyle(bsDialog);
  SetClientWidth(kLargura);

  btnLiberarDivergencia = NovoBotaoFerramenta(this, ToolBar1, "btnLiberarDivergencia",
                                              "Liberar Divergência", "Liberar Divergência");
  btnLiberarDivergencia->SetLeft(B_Sair->Left());
  B_Sair->SetLeft(btnLiberarDivergencia->Left() + btnLiberarDivergencia->Width());
  btnLiberarDivergencia->OnClick = [this](TObject* s) { btnLiberarDivergenciaClick(s); };

  Q_Funcionario = Own<data::TQuery>(this, "Q_Funcionario", "TQuery", &Database1());
  Q_Funcionario->SetSQLText(
      "SELECT F.LIBERA_CARREGAMENTO_DIVERGENTE FROM ZELTA_RH.FUNCIONARIO F"
      " WHERE F.USERNAME = :USERNAME");

  DS_Pesagem = Own<data::TDataSource>(this, "DS_Pesagem", "TDataSource");
  DS_PesoRomaneios = Own<data::TDataSource>(this, "DS_PesoRomaneios", "TDataSource");
  if (F_Faturamento) {
    DS_Pesagem->SetDataSet(F_Faturamento->Q_Pesagem);
    DS_PesoRomaneios->SetDataSet(F_Faturamento->Q_PesoRomaneios);
  }

  int topo = Panel_ToolBar->Height() + 8;
  gbPesagem = Grupo(this, "gbPesagem", "Pesagem", topo, DS_Pesagem,
                    {{"Pesagem", "PESAGEM"},
                     {"Peso Líquido", "PESO_LIQUIDO_PESAGEM"},
                     {"Tara", "TARA_PESAGEM"},
                     {"Peso Bruto", "PESO_BRUTO_PESAGEM"}});
  topo += gbPesagem->Height() + 6;
  gbRomaneio = Grupo(this, "gbRomaneio", "Romaneio a Faturar", topo, DS_Pesagem,
                     {{"Romaneio", "ROMANEIO"},
                      {"Peso Ganchos", "QUANTIDADE_GANCHO"},
                      {"Peso Pallet", "QUANTIDADE_PALLET"},
                      {"Peso Líquido", "PESO_LIQUIDO_ROMANEIO"},
                      {"Qtde. Caixas", "QTDE_CAIXAS_ROMANEIO"},
                      {"Peso Bruto", "PESO_BRUTO_ROMANEIO"}});
  topo += gbRomaneio->Height() + 6;
  gbMesmaPesagem =
      Grupo(this, "gbMesmaPesagem", "Romaneios da Mesma Pesagem", topo, DS_PesoRomaneios,
            {{"Peso Ganchos", "PESO_TOTAL_GANCHO"},
             {"Peso Pallet", "PESO_TOTAL_PALLET"},
             {"Peso Líquido", "QUANTIDADE_PESO"},
             {"Qtde. Caixas", "QUANTIDADE_EXPEDIDO"},
             {"Peso Bruto", "PESO_TOTAL_EXPEDIDO"},
             {"Romaneios", "ROMANEIO"}});
  topo += gbMesmaPesagem->Height() + 6;

  gbDiferenca = new TGroupBox(this);
  gbDiferenca->SetName("gbDiferenca");
  gbDiferenca->SetParent(this);
  gbDiferenca->SetCaption("Diferença");
  gbDiferenca->SetBounds(8, topo, kLargura - 16, 56);
  auto* explica = new TLabel(this);
  explica->SetParent(gbDiferenca);
  explica->SetCaption("(Peso Líquido da Pesagem - Peso Bruto dos Romaneios)");
  explica->SetBounds(12, 24, 330, 18);
  lbl_dif_peso_bruto = new TLabel(this);
  lbl_dif_peso_bruto->SetName("lbl_dif_peso_bruto");
  lbl_dif_peso_bruto->SetParent(gbDiferenca);
  lbl_dif_peso_bruto->SetAlignment(taRightJustify);
  TFont vermelho = lbl_dif_peso_bruto->Font();
  vermelho.Color = clRed;
  vermelho.Style = fsBold;
  lbl_dif_peso_bruto->SetFont(vermelho);
  lbl_dif_peso_bruto->SetBounds(346, 24, kLargura - 16 - 346 - 14, 18);

  gbDiferencaLocalEmbarque = Grupo(this, "gbDiferencaLocalEmbarque", "Diferença",
                                   topo + gbDiferenca->Height() + 6, DS_Pesagem,
                                   {{"Caixaria", "DIFERENCA_PESO_CAIXARIA"},
                                    {"Tendal", "DIFERENCA_PESO_TENDAL"},
                                    {"Total", "DIFERENCA_PESO"}});
  // "kg" after each split figure.
  for (int i = 0; i < 3; ++i) {
    auto* kg = new TLabel(this);
    kg->SetParent(gbDiferencaLocalEmbarque);
    kg->SetCaption("kg");
    kg->SetBounds(kLargura - 16 - 30, 22 + i * kLinha, 20, 18);
  }
  for (TControl* c : gbDiferencaLocalEmbarque->ControlList())
    if (auto* t = dynamic_cast<TDBText*>(c)) t->SetWidth(t->Width() - 26);
  SetClientHeight(gbDiferencaLocalEmbarque->Top() + gbDiferencaLocalEmbarque->Height() + 8);

  OnClose = [this](TObject* s, TCloseAction&) { FormClose(s); };
}

void TF_VerificaPeso::FormShow(TObject* Sender) {
  TF_Single_Form5::FormShow(Sender);
  data::TQuery& pesagem = *F_Faturamento->Q_Pesagem;
  data::TQuery& romaneios = *F_Faturamento->Q_PesoRomaneios;
  // The weighing lists each of its loads: stand on the one being billed.
  pesagem.Locate("SEQUENCIAL_ROMANEIO",
                 F_Faturamento->Q_Romaneio->FieldByName("SEQUENCIAL_ROMANEIO")->Value());
  diferenca_ = pesagem.FieldByName("PESO_LIQUIDO_PESAGEM")->AsFloat() -
               romaneios.FieldByName("PESO_TOTAL_EXPEDIDO")->AsFloat();
  lbl_dif_peso_bruto->SetCaption(rtl::FormatFloat("###,###,##0.000", diferenca_));
  bool parcial = pesagem.FieldByName("PESAGEM_LOCAL_EMBARQUE")->AsInteger() == 1;
  TGroupBox* escondido = parcial ? gbDiferenca : gbDiferencaLocalEmbarque;
  TGroupBox* mostrado = parcial ? gbDiferencaLocalEmbarque : gbDiferenca;
  if (escondido->Visible()) {
    // Both boxes stand one above the other until the first show: the one shown takes the
    // upper place and the window loses the hidden one's height.
    int topo = gbDiferenca->Top();
    escondido->SetVisible(false);
    mostrado->SetTop(topo);
    SetHeight(Height() - escondido->Height() - 6);
  }
}

void TF_VerificaPeso::FormClose(TObject*) {
  if (!F_Faturamento) return;
  F_Faturamento->Q_Pesagem->Close();
  F_Faturamento->Q_PesoRomaneios->Close();
}

void TF_VerificaPeso::btnLiberarDivergenciaClick(TObject*) {
  auto* login = Create<TF_Verifica_Senha>(this);
  struct Libera {
    TForm* f;
    ~Libera() { f->Free(); }
  } liberaLogin{login};
  login->ShowModal();
  if (!login->Conectou) return;
  std::string usuario = login->Usuario->Text();

  Q_Funcionario->Close();
  Q_Funcionario->ParamByName("USERNAME")->SetValue(rtl::Variant(usuario));
  Q_Funcionario->Open();
  if (Q_Funcionario->IsEmpty() ||
      Q_Funcionario->FieldByName("LIBERA_CARREGAMENTO_DIVERGENTE")->AsInteger() != 1) {
    MessageDlg("Usuário sem permissão para Liberar Divergência de Peso!", mtWarning, {mbOK});
    return;
  }

  TF_Faturamento& fat = *F_Faturamento;
  fat.Q_PesoRomaneios->Close();
  fat.Q_PesoRomaneios->Open();
  rtl::Variant idPesagem = fat.Q_Pesagem->FieldByName("ID_PESAGEM")->Value();
  fat.Q_PesoTipoFrota->Close();
  fat.Q_PesoTipoFrota->ParamByName("ID_PESAGEM")->SetValue(idPesagem);
  fat.Q_PesoTipoFrota->Open();

  auto* justificativa = Create<TF_PesagemJustificativaDivergenciaCarregamento>(this);
  struct LiberaJust {
    TForm* f;
    ~LiberaJust() { f->Free(); }
  } liberaJust{justificativa};
  TDadosJustificativa& d = justificativa->dadosJustificativa;
  d.codigoEmpresa = fat.Q_Romaneio->FieldByName("CODIGO_EMPRESA")->AsFloat();
  d.tipo = 'P';
  d.idPesagem = idPesagem.IsNull() ? 0 : idPesagem.AsFloat();
  d.pesagem1 = fat.Q_Pesagem->FieldByName("PESO_LIQUIDO_PESAGEM")->AsFloat();
  d.pesagem2 = fat.Q_PesoRomaneios->FieldByName("PESO_TOTAL_EXPEDIDO")->AsFloat();
  d.diferenca = diferenca_;
  d.romaneio = fat.Q_PesoRomaneios->FieldByName("ROMANEIO")->AsString();
  if (!fat.Q_PesoTipoFrota->IsEmpty()) {
    d.limiteMaior = fat.Q_PesoTipoFrota->FieldByName("PESO_MAXIMO_FROTA_BALANCAO")->AsFloat();
    d.limiteMenor = fat.Q_PesoTipoFrota->FieldByName("PESO_MINIMO_FROTA_BALANCAO")->AsFloat();
  } else if (fat.Q_Parametros->Active() && !fat.Q_Parametros->IsEmpty()) {
    d.limiteMaior = fat.Q_Parametros->FieldByName("PESO_MAXIMO_BALANCAO")->AsFloat();
    d.limiteMenor = fat.Q_Parametros->FieldByName("PESO_MINIMO_BALANCAO")->AsFloat();
  }
  d.usuario = usuario;
  d.strMensagem = "\"Diferença de peso maior que o limite permitido\"";
  if (justificativa->ShowModal() == mrOk) SetModalResult(mrOk);
}

void RegistraVerificaPesoPadrao() {
  RegistraVerificaPeso([]() -> TForm* { return Create<TF_VerificaPeso>(Application); });
}
