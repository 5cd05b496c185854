// The item window's financial distribution: the tab "Distribuição Financeira" listing the item's
// distribution lines with their totals, and the dialog that adds, changes or deletes one line.
// A line refers to a stored item, so each add or change stores the item first.
#include <utility>

#include "frame/forms/ControlesJanela.h"
#include "frame/DataModuleLibrary.h"
#include "frame/search/U_PesquisaGlobal2.h"
#include "frame/routines/U_ZELTA.h"
#include "frame/routines/U_ZELTA_Controles.h"
#include "inbound/intake/U_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo.h"
#include "inbound/item/CamposItemEntrada.h"
#include "inbound/item/U_Nota_Entrada_Detalhe_Item_Novo.h"
#include "platform/data/Session.h"
#include "platform/rtl/Exceptions.h"

using namespace vcl;
using campositem::Num;
using campositem::Txt;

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
  controles::Rotulo(this, Panel5, "Tabela de Rateio", 8, 7);
  Edit2 = controles::Campo(this, Panel5, "Edit2", 124, 4, 80);
  SpeedButton1 = controles::Pesquisa(this, Panel5, "SpeedButton1", 208, 4);
  Label29 = controles::Rotulo(this, Panel5, "Label29", "", 238, 7, 400);
  SpeedButton2 = new TSpeedButton(this);
  SpeedButton2->SetName("SpeedButton2");
  SpeedButton2->SetParent(Panel5);
  SpeedButton2->SetBounds(644, 3, 90, 24);
  SpeedButton2->SetCaption("Aplicar");
  SpeedButton1->OnClick = [this](TObject* s) { SpeedButton1Click(s); };
  SpeedButton2->OnClick = [this](TObject* s) { SpeedButton2Click(s); };
  Edit2->OnExit = [this](TObject* s) { Edit2Exit(s); };
  Edit2->OnKeyDown = [this](TObject*, Word& Key, TShiftState) {
    if (Key == VK_F3 && SpeedButton1->Enabled()) SpeedButton1->Click();
  };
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
  Panel5->SetVisible(plano_contas_unificado == 1);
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

void TF_Nota_Entrada_Detalhe_Item_Novo::GravaParaRegistroLateral(bool saidaDoCampo) {
  data::TQuery& item = Item();
  if (!ItemEditando()) item.Edit();
  // The item's checks run in the save's post, all but those waiting for the side rows; a
  // refused item is not stored.
  struct Lateral {
    IJanelaNotaEntradaItens& d;
    explicit Lateral(IJanelaNotaEntradaItens& d) : d(d) { d.SetGravacaoLateral(true); }
    ~Lateral() { d.SetGravacaoLateral(false); }
  } lateral(detalhe_);
  try {
    if (saidaDoCampo)
      Grava();
    else
      GravaSemSaidaDoCampo();
  } catch (...) {
    if (!ItemEditando()) item.Edit();
    throw;
  }
  if (!ItemEditando()) item.Edit();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::GravaSemSaidaDoCampo() {
  data::TQuery& item = Item();
  data::TDatabase& db = *item.Database();
  data::Session& sessao = db.GetSession();
  const bool aninhada = db.TransactionHeld();
  if (aninhada)
    sessao.Savepoint("ZELTA_REGISTRO");
  else if (!db.InTransaction())
    db.StartTransaction();
  try {
    if (ItemEditando()) item.Post();
    item.ApplyUpdates();
    if (OnCommit) OnCommit(false);
    if (aninhada)
      sessao.ReleaseSavepoint("ZELTA_REGISTRO");
    else if (db.InTransaction())
      db.Commit();
  } catch (...) {
    if (aninhada)
      sessao.RollbackToSavepoint("ZELTA_REGISTRO");
    else if (db.InTransaction())
      db.Rollback();
    Altera();
    throw;
  }
  item.CommitUpdates();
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
  if (!ValidaNotaAlmoxarifado()) return;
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

// ------------------------------------------------------------------- the allocation table

namespace {

// The table's number as typed; false for anything but digits.
bool NumeroTabela(const std::string& texto, double& numero) {
  if (texto.empty() || texto.find_first_not_of("0123456789") != std::string::npos) return false;
  numero = std::stod(texto);
  return true;
}

}  // namespace

void TF_Nota_Entrada_Detalhe_Item_Novo::SpeedButton1Click(TObject*) {
  auto* p = vcl::Create<TF_PesquisaGlobal2>(this);
  struct Libera {
    TF_PesquisaGlobal2* p;
    ~Libera() { p->Free(); }
  } libera{p};
  const rtl::Variant v = p->Open(
      "SELECT ID_TABELA_RATEIO \"Tabela\", DESCRICAO \"Descrição\" FROM ZELTA_GER.TABELA_RATEIO",
      1, 2, 1, pgWordSearch);
  if (v.IsNull()) return;
  Edit2->SetText(v.AsString());
  Edit2Exit(Edit2);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::Edit2Exit(TObject*) {
  const std::string texto = rtl::Trim(Edit2->Text());
  if (texto.empty()) return;
  double numero = 0;
  Label29->SetCaption(NumeroTabela(texto, numero)
                          ? Txt(BuscaValor("ZELTA_GER.TABELA_RATEIO", "DESCRICAO",
                                           "ID_TABELA_RATEIO", rtl::Variant(numero)))
                          : std::string());
}

void TF_Nota_Entrada_Detalhe_Item_Novo::SpeedButton2Click(TObject*) {
  GravaParaRegistroLateral();
  const std::string texto = rtl::Trim(Edit2->Text());
  if (texto.empty()) return;
  if (MessageDlg("Deseja incluir a Distribuição Financeira com base na Tabela " +
                     Label29->Caption() + "?",
                 mtConfirmation, {mbYes, mbNo}) != mrYes)
    return;
  double tabela = 0;
  if (!NumeroTabela(texto, tabela)) {
    MessageDlg("O número da Tabela de Rateio deve conter apenas algarismos: \"" + texto + "\".",
               mtWarning, {mbOK});
    if (Edit2->CanFocus()) Edit2->SetFocus();
    return;
  }
  // One step: a failure leaves the lines as they were.
  data::TDatabase& db = Database1();
  data::EmPasso(db, [&] {
    data::TQuery b(&db);
    b.SetSQLText(
        "BEGIN ZELTA_GER.PKG_TABELA_RATEIO_ITEM.INCLUIR_DISTRIBUICAO_ENTRADA(:p_id_tabela_rateio,"
        " :p_codigo_almoxarifado, :p_codigo_material, :p_sequencial_nota_entrada); END;");
    b.ParamByName("p_id_tabela_rateio")->SetAsFloat(tabela);
    b.ParamByName("p_codigo_almoxarifado")->SetAsFloat(NumItem("CODIGO_ALMOXARIFADO"));
    b.ParamByName("p_codigo_material")->SetAsFloat(NumItem("CODIGO_MATERIAL"));
    b.ParamByName("p_sequencial_nota_entrada")
        ->SetAsFloat(Num(Nota().FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value()));
    b.ExecSQL();
  });
  MostraLinhasDespesa();
}
