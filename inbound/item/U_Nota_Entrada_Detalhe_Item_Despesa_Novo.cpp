#include "inbound/item/U_Nota_Entrada_Detalhe_Item_Despesa_Novo.h"

#include "frame/forms/C_Global_Form.h"
#include "frame/forms/ControlesJanela.h"
#include "frame/DataModuleLibrary.h"
#include "frame/search/PesquisaSQL.h"
#include "frame/routines/U_ZELTA.h"
#include "frame/routines/U_ZELTA_Controles.h"
#include "inbound/item/CamposItemEntrada.h"
#include "inbound/intake/U_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo.h"
#include "inbound/item/U_Nota_Entrada_Detalhe_Item_Novo.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"

using namespace vcl;
using campositem::Num;

TF_Nota_Entrada_Detalhe_Item_Despesa_Novo* F_Nota_Entrada_Detalhe_Item_Despesa_Novo = nullptr;

namespace {

constexpr const char* kSqlDespesas =
    "SELECT D.ID_CTE_VIAGEM, D.ID_CTE_VIAGEM_DESPESA, D.ID_OBJETO_CUSTO_ITEM_ENTRADA,"
    " D.QUANTIDADE, D.VALOR DESPESA_VALOR, D.ID_BEM, B.DESCRICAO DESCRICAO_BEM,"
    " D.CODIGO_CONTA_CONTABIL, C.CONTA CONTA_CONTABIL, C.DESCRICAO DESCRICAO_CONTA,"
    " D.CODIGO_OBJETO_CUSTO, O.DESCRICAO DESCRICAO_OBJ_CUSTO, 0 SELECIONADO\n"
    "  FROM ZELTA_FIS.CTE_VIAGEM_DESPESA D\n"
    "  JOIN ZELTA_FIS.CONTA_CONTABIL C ON C.CODIGO_CONTA_CONTABIL = D.CODIGO_CONTA_CONTABIL\n"
    "  LEFT JOIN ZELTA_FIS.BEM B ON B.ID_BEM = D.ID_BEM\n"
    "  LEFT JOIN ZELTA_GER.OBJETO_CUSTO O ON O.CODIGO_OBJETO_CUSTO = D.CODIGO_OBJETO_CUSTO\n"
    " WHERE D.CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR\n"
    "   AND D.ID_OBJETO_CUSTO_ITEM_ENTRADA IS NULL\n"
    "   AND C.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
    " ORDER BY D.ID_CTE_VIAGEM, D.ID_CTE_VIAGEM_DESPESA";

constexpr const char* kOperadores[] = {"Contendo", "Iniciado", "Finalizado", "=", "<",
                                       "<=",       ">",        ">=",         "<>"};

bool Texto(data::TFieldType t) {
  return t == data::ftString || t == data::ftFixedChar || t == data::ftMemo || t == data::ftOraClob;
}

}  // namespace

TF_Nota_Entrada_Detalhe_Item_Despesa_Novo::TF_Nota_Entrada_Detalhe_Item_Despesa_Novo(
    TF_Nota_Entrada_Detalhe_Item_Novo& item)
    : TF_EntryGrid2(&item), item_(item) {
  F_Nota_Entrada_Detalhe_Item_Despesa_Novo = this;
  SetName("F_Nota_Entrada_Detalhe_Item_Despesa_Novo");
  SetCaption("Distribuição Financiera de Despesa");
  SetClientWidth(1100);
  SetClientHeight(520);
  SetPosition(poScreenCenter);

  Q_ViagemDespesa = Own<data::TQuery>(this, "Q_ViagemDespesa", "TQuery");
  Q_ViagemDespesa->SetDatabase(&Database1());
  Q_ViagemDespesa->SetSQLText(kSqlDespesas);
  Q_ViagemDespesa->ParamByName("CODIGO_FORNECEDOR")->SetDataType(data::ftFloat);
  Q_ViagemDespesa->ParamByName("CODIGO_EMPRESA")->SetDataType(data::ftFloat);
  UpdateSQL1 = Own<data::TUpdateSQL>(this, "UpdateSQL1", "TUpdateSQL");
  // Only a free expense is linked: one taken by another clerk meanwhile stops the save.
  UpdateSQL1->SetModifySQL({"UPDATE ZELTA_FIS.CTE_VIAGEM_DESPESA",
                            " SET ID_OBJETO_CUSTO_ITEM_ENTRADA = :ID_OBJETO_CUSTO_ITEM_ENTRADA",
                            " WHERE ID_CTE_VIAGEM_DESPESA = :OLD_ID_CTE_VIAGEM_DESPESA",
                            "   AND ID_OBJETO_CUSTO_ITEM_ENTRADA IS NULL"});
  UpdateSQL1->SetModifyNoRowMessage(
      "A despesa de viagem já foi distribuída por outro usuário. Abra a lista novamente.");
  Q_ViagemDespesa->SetCachedUpdates(true);
  Q_ViagemDespesa->SetUpdateObject(UpdateSQL1);
  Q_ViagemDespesa->AfterOpen = [this](data::TDataSet& d) {
    if (data::TField* f = d.FindField("DESPESA_VALOR")) f->SetDisplayFormat("0.00");
    // Read again, nothing is ticked.
    parcelas_.clear();
    total_ = 0;
    if (lblTotal) lblTotal->SetCaption(rtl::FormatFloat(",00000000.00", 0));
  };
  Q_ViagemDespesa->AfterPost = [this](data::TDataSet&) { MostraTotal(); };
  DS_ViagemDespesa = Own<data::TDataSource>(this, "DS_ViagemDespesa", "TDataSource");
  DS_ViagemDespesa->SetDataSet(Q_ViagemDespesa);
  MainTable = Q_ViagemDespesa;

  // Only picking and saving here: the list's own buttons are not for this list.
  for (TControl* c : std::vector<TControl*>{B_Novo, B_Altera, B_Exclui, B_Filtro, B_Print})
    c->SetVisible(false);
  btnGravar =
      NovoBotaoFerramenta(this, ToolBar1, "btnGravar", "&Grava", "Grava as despesas selecionadas");
  btnLocalizar = NovoBotaoFerramenta(this, ToolBar1, "btnLocalizar", "&Localizar",
                                     "Localiza as despesas pelo campo escolhido");
  Separador1->SetVisible(false);
  btnGravar->SetTag(0);
  btnLocalizar->SetTag(1);
  Separador2->SetTag(2);
  B_Sair->SetTag(3);
  OrganizaToolBar(ToolBar1);
  btnGravar->OnClick = [this](TObject* s) { btnGravarClick(s); };
  btnLocalizar->OnClick = [this](TObject* s) { btnLocalizarClick(s); };

  // The quick filter and the selection buttons.
  auto* topo = new TPanel(this);
  topo->SetName("pnlFiltro");
  topo->SetParent(this);
  topo->SetAlign(alTop);
  topo->SetHeight(40);
  topo->SetCaption("");
  ComboCampo = new TComboBox(this);
  ComboCampo->SetName("ComboCampo");
  ComboCampo->SetParent(topo);
  ComboCampo->SetStyle(csDropDownList);
  ComboCampo->SetBounds(8, 9, 180, 22);
  ComboBox2 = new TComboBox(this);
  ComboBox2->SetName("ComboBox2");
  ComboBox2->SetParent(topo);
  ComboBox2->SetStyle(csDropDownList);
  ComboBox2->SetBounds(194, 9, 100, 22);
  for (const char* o : kOperadores) ComboBox2->Items()->Add(o);
  edPesquisa = controles::Campo(this, topo, "edPesquisa", 300, 9, 220);
  edPesquisa->OnExit = [this](TObject* s) {
    if (!rtl::Trim(edPesquisa->Text()).empty()) btnLocalizarClick(s);
  };
  btnMarcarTodosImportar =
      controles::Botao(this, topo, "btnMarcarTodosImportar", "Selecionar Todos", 560, 7, 130);
  btnDesmarcarTodosImportar =
      controles::Botao(this, topo, "btnDesmarcarTodosImportar", "Desmarcar Todos", 696, 7, 130);
  btnInverterTodosImportar =
      controles::Botao(this, topo, "btnInverterTodosImportar", "Inverter Seleção", 832, 7, 130);
  btnMarcarTodosImportar->OnClick = [this](TObject* s) { btnMarcarTodosImportarClick(s); };
  btnDesmarcarTodosImportar->OnClick = [this](TObject* s) { btnDesmarcarTodosImportarClick(s); };
  btnInverterTodosImportar->OnClick = [this](TObject* s) { btnInverterTodosImportarClick(s); };

  auto* rodape = new TPanel(this);
  rodape->SetName("pnlTotal");
  rodape->SetParent(this);
  rodape->SetAlign(alBottom);
  rodape->SetHeight(32);
  rodape->SetCaption("");
  controles::Rotulo(this, rodape, "Total Selecionado:", 790, 9);
  lblTotal = controles::Rotulo(this, rodape, "lblTotal", "", 930, 9, 160);

  auto* lista = new TPanel(this);
  lista->SetName("pnlLista");
  lista->SetParent(this);
  lista->SetAlign(alClient);
  lista->SetCaption("");
  grdClientes = new TcxGrid(this);
  grdClientes->SetName("grdClientes");
  grdClientes->SetParent(lista);
  grdClientes->SetAlign(alClient);
  grdClientesView = new TcxGridDBBandedTableView(this);
  grdClientesView->SetName("grdClientesView");
  grdClientesView->SetDataSource(DS_ViagemDespesa);
  grdClientesView->Sorting = false;
  grdClientes->SetActiveView(grdClientesView);
  const int marca = grdClientesView->AddBand("", 140);
  const int veiculo = grdClientesView->AddBand("Veículo", 300);
  const int conta = grdClientesView->AddBand("Conta contábil", 260);
  const int objeto = grdClientesView->AddBand("Objeto de Custo", 260);
  const int valor = grdClientesView->AddBand("", 100);
  struct {
    const char* campo;
    const char* titulo;
    int largura;
    int banda;
  } colunas[] = {{"SELECIONADO", "Selecionado", 70, marca},
                 {"ID_CTE_VIAGEM", "Viagem", 70, marca},
                 {"ID_BEM", "Cód. Veiculo", 90, veiculo},
                 {"DESCRICAO_BEM", "Descrição Veiculo", 210, veiculo},
                 {"CONTA_CONTABIL", "Conta", 80, conta},
                 {"DESCRICAO_CONTA", "Descrição Conta", 180, conta},
                 {"CODIGO_OBJETO_CUSTO", "Cód. Obj. Custo", 90, objeto},
                 {"DESCRICAO_OBJ_CUSTO", "Descrição Objeto Custo", 170, objeto},
                 {"DESPESA_VALOR", "Valor Despesa", 100, valor}};
  for (const auto& c : colunas)
    controles::Coluna(grdClientesView, c.campo, c.titulo, c.largura)->SetBandIndex(c.banda);
  TcxGridDBColumn* selecionado = grdClientesView->Columns(0);
  selecionado->CheckBox = true;
  selecionado->Editing = true;
  TcxGridDBColumn* despesa = grdClientesView->Columns(8);
  despesa->Editing = true;
  despesa->Alignment = taRightJustify;
  grdClientesView->AddFooterSummary(despesa, skSum, " ,0.00;- ,0.00");
  // A typed value is posted at once, as a tick is.
  grdClientesView->OnEditValueChanged = [this](TcxGridDBTableView*, TcxGridDBColumn*) {
    if (Q_ViagemDespesa->State() == data::dsEdit) Q_ViagemDespesa->Post();
  };
}

TF_Nota_Entrada_Detalhe_Item_Despesa_Novo::~TF_Nota_Entrada_Detalhe_Item_Despesa_Novo() {
  if (F_Nota_Entrada_Detalhe_Item_Despesa_Novo == this)
    F_Nota_Entrada_Detalhe_Item_Despesa_Novo = nullptr;
}

void TF_Nota_Entrada_Detalhe_Item_Despesa_Novo::AbreLista(double codigoEmpresa,
                                                          double codigoFornecedor) {
  Q_ViagemDespesa->Close();
  Q_ViagemDespesa->ParamByName("CODIGO_EMPRESA")->SetAsFloat(codigoEmpresa);
  Q_ViagemDespesa->ParamByName("CODIGO_FORNECEDOR")->SetAsFloat(codigoFornecedor);
  Q_ViagemDespesa->Open();
}

void TF_Nota_Entrada_Detalhe_Item_Despesa_Novo::FormShow(TObject* Sender) {
  TF_EntryGrid2::FormShow(Sender);
  ComboCampo->Items()->Clear();
  for (int i = 0; i < grdClientesView->ColumnCount(); ++i)
    ComboCampo->Items()->Add(grdClientesView->Columns(i)->Caption);
  ComboCampo->SetItemIndex(2);
  ComboBox2->SetItemIndex(0);
  lblTotal->SetCaption(rtl::FormatFloat(",0000000000.00", 0));
}

void TF_Nota_Entrada_Detalhe_Item_Despesa_Novo::MostraTotal() {
  data::TQuery& l = *Q_ViagemDespesa;
  const double id = Num(l.FieldByName("ID_CTE_VIAGEM_DESPESA")->Value());
  const double parcela = Num(l.FieldByName("SELECIONADO")->Value()) == 1
                             ? Num(l.FieldByName("DESPESA_VALOR")->Value())
                             : 0;
  double& antes = parcelas_[id];
  total_ += parcela - antes;
  antes = parcela;
  lblTotal->SetCaption(rtl::FormatFloat(",00000000.00", total_));
}

void TF_Nota_Entrada_Detalhe_Item_Despesa_Novo::Marca(bool (*muda)(bool marcado)) {
  data::TQuery& l = *Q_ViagemDespesa;
  if (!l.Active()) return;
  const std::vector<int> mostradas = grdClientesView->VisibleRecords();
  // The grid is drawn once, after the last row.
  l.DisableControls();
  try {
    for (int registro : mostradas) {
      l.SetRecNo(registro + 1);
      const bool marcado = Num(l.FieldByName("SELECIONADO")->Value()) == 1;
      if (muda(marcado) == marcado) continue;
      l.Edit();
      l.FieldByName("SELECIONADO")->SetAsInteger(marcado ? 0 : 1);
      l.Post();
    }
  } catch (...) {
    l.EnableControls();
    throw;
  }
  l.EnableControls();
}

void TF_Nota_Entrada_Detalhe_Item_Despesa_Novo::btnMarcarTodosImportarClick(TObject*) {
  Marca([](bool) { return true; });
}

void TF_Nota_Entrada_Detalhe_Item_Despesa_Novo::btnDesmarcarTodosImportarClick(TObject*) {
  Marca([](bool) { return false; });
}

void TF_Nota_Entrada_Detalhe_Item_Despesa_Novo::btnInverterTodosImportarClick(TObject*) {
  Marca([](bool marcado) { return !marcado; });
}

rtl::Variant TF_Nota_Entrada_Detalhe_Item_Despesa_Novo::FormataValorFiltro(
    const std::string& campo, const std::string& valor) {
  data::TField* f = Q_ViagemDespesa->FieldByName(campo);
  if (Texto(f->DataType())) return rtl::Variant(rtl::AnsiUpperCase(rtl::Trim(valor)));
  try {
    return rtl::Variant(rtl::StrToFloat(rtl::Trim(valor)));
  } catch (const std::exception&) {
    MessageDlg("Valor Inválido!", mtError, {mbOK});
    rtl::Abort();
  }
}

void TF_Nota_Entrada_Detalhe_Item_Despesa_Novo::btnLocalizarClick(TObject*) {
  std::string campo;
  const int escolhido = ComboCampo->ItemIndex();
  const std::string titulo = escolhido >= 0 ? ComboCampo->Items()->Get(escolhido) : "";
  for (int i = 0; i < grdClientesView->ColumnCount(); ++i)
    if (grdClientesView->Columns(i)->Caption == titulo)
      campo = grdClientesView->Columns(i)->FieldName;
  if (campo.empty()) return;
  TWaitCursor cursor;
  const std::string texto = rtl::Trim(edPesquisa->Text());
  if (texto.empty()) {
    valorFiltro_ = rtl::Variant();
    AplicaFiltro("");
    return;
  }
  const rtl::Variant valor = FormataValorFiltro(campo, texto);
  const std::string operador = ComboBox2->ItemIndex() >= 0
                                   ? ComboBox2->Items()->Get(ComboBox2->ItemIndex())
                                   : std::string("Contendo");
  const bool semelhante =
      operador == "Contendo" || operador == "Iniciado" || operador == "Finalizado";
  const TPredicado p = PredicadoPesquisa(operador, valor.AsString());
  std::string condicao;
  if (valor.Type() == rtl::VarType::Text) {
    condicao = "UPPER(" + campo + ") " + p.Texto;
    valorFiltro_ = rtl::Variant(p.Valor);
  } else if (semelhante) {
    // A number searched by its digits.
    condicao = "TO_CHAR(" + campo + ") " + p.Texto;
    valorFiltro_ = rtl::Variant(p.Valor);
  } else {
    // A number compared as a number, not by its text.
    condicao = campo + " " + p.Texto;
    valorFiltro_ = valor;
  }
  AplicaFiltro(condicao);
}

void TF_Nota_Entrada_Detalhe_Item_Despesa_Novo::AplicaFiltro(const std::string& Condicao) {
  data::TQuery& q = MainTableFiltro ? *MainTableFiltro : *Q_ViagemDespesa;
  // The value rides as a parameter of the list, so the filter's test and the reopened list
  // both bind it.
  if (!Condicao.empty()) {
    const data::TFieldType tipo =
        valorFiltro_.Type() == rtl::VarType::Text ? data::ftString : data::ftFloat;
    data::TParam* p = q.Params().FindParam(kParametroPalavra);
    if (!p) p = q.Params().CreateParam(tipo, kParametroPalavra);
    p->SetDataType(tipo);
    p->SetValue(valorFiltro_);
  }
  const std::string antes = q.SQL().Text();
  const data::TParam* aberto = q.Params().FindParam(kParametroPalavra);
  const rtl::Variant valorAberto = aberto && q.Active() ? abertoCom_ : rtl::Variant();
  TF_EntryGrid2::AplicaFiltro(Condicao);
  // The same condition with another value is another list.
  if (SameText(antes, q.SQL().Text()) && !Condicao.empty() && valorAberto != valorFiltro_) {
    TWaitCursor cursor(crSQLWait);
    q.Close();
    q.Open();
  }
  abertoCom_ = Condicao.empty() ? rtl::Variant() : valorFiltro_;
}

void TF_Nota_Entrada_Detalhe_Item_Despesa_Novo::GravaLinha() {
  data::TQuery& d = *Q_ViagemDespesa;
  data::TQuery& linhas = *item_.Q_Objeto_Custo_Empenho();
  linhas.Append();
  // The distribution dialog's groups as for a new line, so that the line's checks ask what
  // the category asks of a line the clerk writes.
  item_.F_Distribuicao->FormShow(item_.F_Distribuicao);
  const rtl::Variant idBem = d.FieldByName("ID_BEM")->Value();
  linhas.FieldByName("CODIGO_OBJETO_CUSTO")
      ->SetValue(d.FieldByName("CODIGO_OBJETO_CUSTO")->Value());
  linhas.FieldByName("CODIGO_EMPENHO")
      ->SetValue(BuscaValor("ZELTA_GER.EMPENHO", "CODIGO_EMPENHO", "CODIGO_CONTA_CONTABIL",
                            d.FieldByName("CODIGO_CONTA_CONTABIL")->Value()));
  linhas.FieldByName("VALOR")->SetValue(d.FieldByName("DESPESA_VALOR")->Value());
  linhas.FieldByName("ID_BEM")->SetValue(idBem);
  if (data::TField* codigo = linhas.FindField("CODIGO_BEM"))
    codigo->SetValue(idBem.IsNull() ? rtl::Variant()
                                    : BuscaValor("ZELTA_FIS.BEM", "CODIGO_BEM", "ID_BEM", idBem));
  linhas.FieldByName("QUANTIDADE_COMBUSTIVEL")->SetValue(d.FieldByName("QUANTIDADE")->Value());
  const rtl::Variant id = linhas.FieldByName("ID_OBJETO_CUSTO_ITEM_ENTRADA")->Value();
  linhas.Post();
  // Stored at once: the next line's balance counts it.
  linhas.ApplyUpdates();
  linhas.CommitUpdates();
  d.Edit();
  d.FieldByName("ID_OBJETO_CUSTO_ITEM_ENTRADA")->SetValue(id);
  d.Post();
}

void TF_Nota_Entrada_Detalhe_Item_Despesa_Novo::btnGravarClick(TObject*) {
  data::TQuery& d = *Q_ViagemDespesa;
  data::TQuery& linhas = *item_.Q_Objeto_Custo_Empenho();
  // How the save ended: a refusal already told (silent), or the error to show.
  bool recusada = false;
  std::string erro;
  try {
    if (d.State() == data::dsEdit || d.State() == data::dsInsert) d.Post();
    d.DisableControls();
    // Every line and every link, or none of them.
    data::EmPasso(Database1(), [&] {
      for (d.First(); !d.Eof(); d.Next())
        if (Num(d.FieldByName("SELECIONADO")->Value()) == 1) GravaLinha();
      d.ApplyUpdates();
    });
    d.CommitUpdates();
  } catch (const rtl::EAbort&) {
    recusada = true;
  } catch (const std::exception& e) {
    erro = e.what();
  } catch (...) {
    erro = "Erro desconhecido.";
  }
  if (recusada || !erro.empty()) {
    if (linhas.State() == data::dsInsert || linhas.State() == data::dsEdit) linhas.Cancel();
    linhas.CancelUpdates();
    d.CancelUpdates();
  }
  d.EnableControls();
  Close();
  // Raised afresh once the dialog is closed: the original no longer unwinds from here.
  if (recusada) rtl::Abort();
  if (!erro.empty()) throw rtl::Exception(erro);
}

// ------------------------------------------------------------------ the item window's button

void TF_Nota_Entrada_Detalhe_Item_Novo::btnDespesaClick(TObject*) {
  if (!btnDespesa->Enabled()) return;
  // The lines refer to a stored item.
  GravaParaRegistroLateral();
  auto* dialogo = new TF_Nota_Entrada_Detalhe_Item_Despesa_Novo(*this);
  try {
    dialogo->AbreLista(Num(Nota().FieldByName("CODIGO_EMPRESA")->Value()),
                       Num(Nota().FieldByName("CODIGO_FORNECEDOR")->Value()));
    dialogo->ShowModal();
  } catch (...) {
    dialogo->Free();
    MostraLinhasDespesa();
    throw;
  }
  dialogo->Free();
  MostraLinhasDespesa();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::MostraLinhasDespesa() {
  AbreDistribuicaoItemEntrada(*Distribuicao);
  Q_Viagem_Despesa->Close();
  Q_Viagem_Despesa->ParamByName("ID_OBJETO_CUSTO_ITEM_ENTRADA")
      ->SetValue(Q_Objeto_Custo_Empenho()->FieldByName("ID_OBJETO_CUSTO_ITEM_ENTRADA")->Value());
  Q_Viagem_Despesa->Open();
  const bool vazia = Q_Objeto_Custo_Empenho()->IsEmpty();
  DBEdit1->SetEnabled(vazia);
  b_fornecedor->SetEnabled(vazia);
}
