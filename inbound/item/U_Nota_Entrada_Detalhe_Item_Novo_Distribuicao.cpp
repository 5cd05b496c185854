// The item window's financial distribution: the tab "Distribuição Financeira" listing the item's
// distribution lines with their totals, and the dialog that adds, changes or deletes one line.
// A line refers to a stored item, so each add or change stores the item first.
#include <utility>

#include "frame/ControlesJanela.h"
#include "frame/DataModuleLibrary.h"
#include "frame/U_ZELTA.h"
#include "frame/U_ZELTA_Controles.h"
#include "inbound/intake/U_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo.h"
#include "inbound/item/CamposItemEntrada.h"
#include "inbound/item/U_Nota_Entrada_Detalhe_Item_Novo.h"
#include "platform/rtl/Exceptions.h"

using namespace vcl;
using campositem::Num;

namespace {

// What the distribution dialog reads of the item window.
class TDistribuicaoJanelaItem : public IDistribuicaoItemEntrada {
 public:
  explicit TDistribuicaoJanelaItem(TF_Nota_Entrada_Detalhe_Item_Novo& j) : j_(j) {}
  data::TQuery& Q_Objeto_Custo_Empenho() override { return *j_.Q_Objeto_Custo_Empenho(); }
  data::TQuery& Q_Total_Custo() override { return *j_.Q_Total_Custo; }
  data::TQuery& Q_Viagem_Despesa() override { return *j_.Q_Viagem_Despesa; }
  data::TQuery& Q_VerificaOrdemServicoIndustrial() override {
    return *j_.Q_VerificaOrdemServicoIndustrial;
  }
  bool AplicacaoDireta() override { return j_.cbTipoAplicacao->Checked(); }
  void SetValorAntigo(double valor) override { j_.ValorAntigo = valor; }
  double ValorAntigo() const override { return j_.ValorAntigo; }
  bool MaterialFamiliaCombustivel() override { return j_.MaterialFamiliaCombustivel(); }
  data::TDataSet& Item() override { return j_.Item(); }
  data::TDataSet& Nota() override { return j_.Nota(); }

 private:
  TF_Nota_Entrada_Detalhe_Item_Novo& j_;
};

}  // namespace

void TF_Nota_Entrada_Detalhe_Item_Novo::MontaDistribuicaoFinanceira() {
  Q_Total_Custo = Consulta("Q_Total_Custo", "");
  Distribuicao = Possui(new TDistribuicaoJanelaItem(*this));
  Possui(PreparaDistribuicaoItemEntrada(*Distribuicao).release());
  F_Distribuicao = new TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo(*Distribuicao);

  // The buttons in one row under the table picker, the list below them.
  b_add_obj_custo_empenho =
      controles::Botao(this, TabSheet2, "b_add_obj_custo_empenho", "Adiciona", 8, 34, 90);
  b_modify_obj_custo_empenho =
      controles::Botao(this, TabSheet2, "b_modify_obj_custo_empenho", "Modifica", 104, 34, 90);
  b_exc_obj_custo_empenho->SetBounds(200, 34, 90, 26);
  b_exc_obj_custo_empenho->SetCaption("Exclui   ");
  btnDespesa->SetBounds(296, 34, 90, 26);
  btnDespesa->OnClick = [this](TObject* s) { btnDespesaClick(s); };
  auto* lista = new TPanel(this);
  lista->SetName("pnlDistribuicao");
  lista->SetParent(TabSheet2);
  lista->SetBounds(4, 64, 994, 124);
  lista->SetCaption("");
  cxGridDistribuicao = new TcxGrid(this);
  cxGridDistribuicao->SetName("cxGridDistribuicao");
  cxGridDistribuicao->SetParent(lista);
  cxGridDistribuicao->SetAlign(alClient);
  viewDistribuicao = new TcxGridDBTableView(this);
  viewDistribuicao->SetName("viewDistribuicao");
  viewDistribuicao->SetDataSource(DS_Objeto_Custo_Empenho);
  viewDistribuicao->Editing = false;
  cxGridDistribuicao->SetActiveView(viewDistribuicao);
  using controles::Coluna;
  Coluna(viewDistribuicao, "CODIGO_OBJETO_CUSTO", "Objeto Custo", 90);
  Coluna(viewDistribuicao, "DESCRICAO_OBJETO_CUSTO", "Descrição", 220);
  Coluna(viewDistribuicao, "CODIGO_EMPENHO", "Empenho", 90);
  Coluna(viewDistribuicao, "DESCRICAO_EMPENHO", "Descrição", 220);
  Coluna(viewDistribuicao, "CODIGO_BEM", "Bem", 80);
  TcxGridDBColumn* valor = Coluna(viewDistribuicao, "VALOR", "Valor", 100);
  viewDistribuicao->AddFooterSummary(valor, skSum, ",0.00");
  // Shown only where the category and the material ask for them.
  for (auto [campo, titulo] : {std::pair{"QUANTIDADE_COMBUSTIVEL", "Qtde. Comb"},
                               std::pair{"KM_ATUAL", "Km Atual"}, std::pair{"NUM_OS_SERVICO", "OS"},
                               std::pair{"QUANTIDADE_OS_MANUTENCAO", "Qtde. OS"}})
    Coluna(viewDistribuicao, campo, titulo, 80)->SetVisible(false);
  viewDistribuicao->OnCellDblClick = [this](TcxGridDBTableView*, TcxGridDBColumn*) {
    if (b_modify_obj_custo_empenho->Enabled()) b_modify_obj_custo_empenho->Click();
  };

  b_add_obj_custo_empenho->OnClick = [this](TObject* s) { b_add_obj_custo_empenhoClick(s); };
  b_modify_obj_custo_empenho->OnClick = [this](TObject* s) { b_modify_obj_custo_empenhoClick(s); };
  b_exc_obj_custo_empenho->OnClick = [this](TObject* s) { b_exc_obj_custo_empenhoClick(s); };
  auto botoes = [this](data::TDataSet& d) {
    const bool linha = d.Active() && !d.IsEmpty();
    b_modify_obj_custo_empenho->SetEnabled(linha && b_add_obj_custo_empenho->Enabled());
    b_exc_obj_custo_empenho->SetEnabled(linha && b_add_obj_custo_empenho->Enabled());
    btnDespesa->SetEnabled(b_exc_obj_custo_empenho->Enabled());
  };
  data::TQuery& linhas = *Q_Objeto_Custo_Empenho_;
  auto formatos = linhas.AfterOpen;
  linhas.AfterOpen = [formatos, botoes](data::TDataSet& d) {
    if (formatos) formatos(d);
    botoes(d);
  };
  linhas.AfterScroll = botoes;
}

void TF_Nota_Entrada_Detalhe_Item_Novo::MostraDistribuicaoFinanceira() {
  // The account column is titled as the company keeps its chart.
  viewDistribuicao->Columns(2)->Caption = plano_contas_unificado == 1 ? "Conta Contábil" : "Empenho";
  b_add_obj_custo_empenho->SetEnabled(true);
  if (Item().State() == data::dsInsert) {
    Q_Objeto_Custo_Empenho_->Close();
    Q_Total_Custo->Close();
    b_modify_obj_custo_empenho->SetEnabled(false);
    b_exc_obj_custo_empenho->SetEnabled(false);
    return;
  }
  AbreDistribuicaoItemEntrada(*Distribuicao);
  // The fleet and service-order columns, as the dialog shows their boxes.
  data::TQuery& categoria =
      *static_cast<TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo*>(F_Distribuicao)
           ->Q_INFORMAR_EQUIPAMENTO;
  categoria.Close();
  categoria.ParamByName("SEQUENCIAL_NOTA_ENTRADA")
      ->SetAsFloat(Num(Nota().FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value()));
  categoria.Open();
  const bool frotas = Num(categoria.FieldByName("INFORMAR_EQUIPAMENTO")->Value()) == 1 &&
                      MaterialFamiliaCombustivel();
  const bool ordens = Num(categoria.FieldByName("EXIGE_OS_MNT_APLICACAO_DIRETA")->Value()) == 1;
  for (int i = 6; i < viewDistribuicao->ColumnCount(); ++i)
    viewDistribuicao->Columns(i)->SetVisible(i < 8 ? frotas : ordens);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::GravaParaRegistroLateral() {
  data::TQuery& item = Item();
  if (!ItemEditando()) item.Edit();
  // The detail's full item check (and the asset creation it leads to) waits for the item's own
  // save; the row is prepared as that save would.
  auto evento = item.BeforePost;
  item.BeforePost = nullptr;
  try {
    detalhe_.BeforePostItemEntrada();
    Grava();
  } catch (...) {
    item.BeforePost = evento;
    if (!ItemEditando()) item.Edit();
    throw;
  }
  item.BeforePost = evento;
  if (!ItemEditando()) item.Edit();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::b_add_obj_custo_empenhoClick(TObject*) {
  if (!b_add_obj_custo_empenho->Enabled()) return;
  data::TQuery& item = Item();
  const double almoxarifado = NumItem("CODIGO_ALMOXARIFADO");
  if (almoxarifado > 0) {
    const double empresa = Num(item.State() == data::dsInsert
                                   ? Nota().FieldByName("CODIGO_EMPRESA")->Value()
                                   : item.FieldByName("CODIGO_EMPRESA")->Value());
    if (detalhe_.ValidaAlmoxarifado(almoxarifado, empresa, NumItem("CODIGO_MATERIAL")).empty()) {
      if (DBEdit1->CanFocus()) DBEdit1->SetFocus();
      cbTipoAplicacao->SetChecked(false);
      return;
    }
  }
  GravaParaRegistroLateral();
  AbreDistribuicaoItemEntrada(*Distribuicao);
  if (Num(Q_Total_Custo->FieldByName("A_DISTRIBUIR")->Value()) == 0 &&
      Num(Q_Total_Custo->FieldByName("VALOR_DISTRIBUIDO")->Value()) > 0) {
    MessageDlg("Não há mais Saldo a ser Distribuído!!!", mtWarning, {mbOK});
    return;
  }
  F_Distribuicao->NovoRegistro(*Q_Objeto_Custo_Empenho_);
  AbreDistribuicaoItemEntrada(*Distribuicao);
  const bool vazia = Q_Objeto_Custo_Empenho_->IsEmpty();
  DBEdit1->SetEnabled(vazia);
  b_fornecedor->SetEnabled(vazia);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::b_modify_obj_custo_empenhoClick(TObject*) {
  if (!b_modify_obj_custo_empenho->Enabled()) return;
  // The line to change, found again after the item's save reopened nothing of it.
  const rtl::Variant linha =
      Q_Objeto_Custo_Empenho_->FieldByName("ID_OBJETO_CUSTO_ITEM_ENTRADA")->Value();
  GravaParaRegistroLateral();
  if (!b_modify_obj_custo_empenho->Enabled()) return;
  if (!Q_Objeto_Custo_Empenho_->Locate("ID_OBJETO_CUSTO_ITEM_ENTRADA", {linha})) return;
  F_Distribuicao->AlteraRegistro(*Q_Objeto_Custo_Empenho_);
  AbreDistribuicaoItemEntrada(*Distribuicao);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::b_exc_obj_custo_empenhoClick(TObject*) {
  if (!b_exc_obj_custo_empenho->Enabled() || Q_Objeto_Custo_Empenho_->IsEmpty()) return;
  // A trip expense charged on the line is set free again in the deletion's transaction.
  const rtl::Variant linha =
      Q_Objeto_Custo_Empenho_->FieldByName("ID_OBJETO_CUSTO_ITEM_ENTRADA")->Value();
  auto anterior = F_Distribuicao->OnCommit;
  F_Distribuicao->OnCommit = [linha](bool excluindo) {
    if (!excluindo) return;
    data::TQuery q(&Database1());
    q.SetSQLText(
        "UPDATE ZELTA_FIS.CTE_VIAGEM_DESPESA SET ID_OBJETO_CUSTO_ITEM_ENTRADA = NULL"
        " WHERE ID_OBJETO_CUSTO_ITEM_ENTRADA = :LINHA");
    q.ParamByName("LINHA")->SetDataType(data::ftFloat);
    q.ParamByName("LINHA")->SetValue(linha);
    q.ExecSQL();
  };
  try {
    F_Distribuicao->ExcluiRegistro(*Q_Objeto_Custo_Empenho_);
  } catch (...) {
    F_Distribuicao->OnCommit = anterior;
    throw;
  }
  F_Distribuicao->OnCommit = anterior;
  AbreDistribuicaoItemEntrada(*Distribuicao);
  const bool vazia = Q_Objeto_Custo_Empenho_->IsEmpty();
  DBEdit1->SetEnabled(vazia);
  b_fornecedor->SetEnabled(vazia);
}
