// "Planejamento do Dia", the second tab of the manifest list.
#include <initializer_list>
#include <string>
#include <vector>

#include "frame/DataModuleLibrary.h"
#include "frame/search/U_PesquisaGlobal5.h"
#include "frame/routines/U_ZELTA.h"
#include "manifests/list/ConsultasRomaneio.h"
#include "manifests/list/Romaneio.h"
#include "manifests/list/U_Romaneio.h"
#include "platform/rtl/Exceptions.h"

using namespace vcl;

namespace {

const char* const kTodas = "<Todas>";

TLabel* Rotulo(TForm* dono, TWinControl* pai, const std::string& nome, const std::string& texto,
               int x, int y, int largura) {
  auto* l = new TLabel(dono);
  l->SetName(nome);
  l->SetParent(pai);
  l->SetCaption(texto);
  l->SetBounds(x, y, largura, 16);
  return l;
}

TPanel* Painel(TForm* dono, TWinControl* pai, const std::string& nome, TAlign alinhamento,
               int tamanho) {
  auto* p = new TPanel(dono);
  p->SetName(nome);
  p->SetParent(pai);
  p->SetBevelOuter(bvNone);
  p->SetCaption("");
  p->SetAlign(alinhamento);
  if (alinhamento == alLeft || alinhamento == alRight)
    p->SetWidth(tamanho);
  else
    p->SetHeight(tamanho);
  return p;
}

TcxDateEdit* EditData(TForm* dono, TWinControl* pai, const std::string& nome, int x, int y) {
  auto* d = new TcxDateEdit(dono);
  d->SetName(nome);
  d->SetParent(pai);
  d->SetBounds(x, y, 100, 22);
  d->Clear();
  return d;
}

TButton* Botao(TForm* dono, TWinControl* pai, const std::string& nome, const std::string& texto,
               int x, int y, int largura, int altura = 25) {
  auto* b = new TButton(dono);
  b->SetName(nome);
  b->SetParent(pai);
  b->SetCaption(texto);
  b->SetBounds(x, y, largura, altura);
  return b;
}

TSpeedButton* BotaoSeta(TForm* dono, TWinControl* pai, const std::string& nome, TStockGlyph seta,
                        const std::string& dica, int x, int y) {
  auto* b = new TSpeedButton(dono);
  b->SetName(nome);
  b->SetParent(pai);
  b->SetGlyph(seta);
  b->SetHint(dica);
  b->SetShowHint(true);
  b->SetBounds(x, y, 28, 28);
  return b;
}

// The three selection buttons under a tick list.
void BotoesSelecao(TForm* dono, TWinControl* pai, const std::string& sufixo, TButton*& todos,
                   TButton*& nenhum, TButton*& inverte, const std::string& nomeNenhum) {
  todos = Botao(dono, pai, "b_SelecionarTodos" + sufixo, "Selecionar Todos", 4, 4, 118);
  nenhum = Botao(dono, pai, nomeNenhum, "Desmarcar Todos", 126, 4, 118);
  inverte = Botao(dono, pai, "b_InverterSelecao" + sufixo, "Inverter Seleção", 248, 4, 118);
}

TcxGridDBTableView* NovaVisao(TForm* dono, const std::string& nome, data::TDataSource* fonte) {
  auto* v = new TcxGridDBTableView(dono);
  v->SetName(nome);
  v->SetDataSource(fonte);
  return v;
}

TcxGrid* NovaGrade(TForm* dono, TWinControl* pai, const std::string& nome,
                   TcxGridDBTableView* visao) {
  auto* g = new TcxGrid(dono);
  g->SetName(nome);
  g->SetParent(pai);
  g->SetAlign(alClient);
  g->SetActiveView(visao);
  return g;
}

TcxGridDBColumn* ColunaMarca(TcxGridDBTableView* v) {
  TcxGridDBColumn* c = v->CreateColumn();
  c->FieldName = "SELECIONADO";
  c->Caption = " ";
  c->Width = 26;
  c->CheckBox = true;
  return c;
}

data::TQuery* NovaConsulta(TForm* dono, const std::string& nome, const char* sql,
                           data::TDataSource*& fonte) {
  auto* q = Own<data::TQuery>(dono, nome, "TQuery", &Database1());
  q->SetSQLText(sql);
  // The ticks are the window's own: never written anywhere.
  q->SetCachedUpdates(true);
  fonte = Own<data::TDataSource>(dono, "DS_" + nome.substr(2), "TDataSource");
  fonte->SetDataSet(q);
  return q;
}

void Formata(data::TDataSet& ds, std::initializer_list<const char*> campos,
             const std::string& formato) {
  for (const char* c : campos)
    if (data::TField* f = ds.FindField(c)) f->SetDisplayFormat(formato);
}

bool TemLinhas(const data::TDataSet* ds) {
  return ds->Active() && !ds->IsEmpty();
}

bool Marcado(data::TDataSet& ds) {
  data::TField* f = ds.FieldByName("SELECIONADO");
  return !f->IsNull() && f->AsInteger() == 1;
}

void Marca(data::TDataSet& ds, bool marcado) {
  ds.Edit();
  ds.FieldByName("SELECIONADO")->SetAsInteger(marcado ? 1 : 0);
  ds.Post();
}

void LigaDatas(data::TQuery& q, bool porEntrega, rtl::TDateTime inicial, rtl::TDateTime final_) {
  q.ParamByName("DATA_ENTREGA")->SetAsInteger(porEntrega ? 1 : 0);
  for (auto [nome, data] : {std::pair{"DATA_INICIAL", inicial}, std::pair{"DATA_FINAL", final_}}) {
    data::TParam* p = q.ParamByName(nome);
    p->SetDataType(data::ftDate);
    if (porEntrega)
      p->SetAsDate(data);
    else
      p->Clear();
  }
}

}  // namespace

void TF_Romaneio::MontaPlanejamento() {
  // ---- filters
  Panel_Planejamento = Painel(this, tsPlanejamento, "Panel_Planejamento", alTop, 66);
  TPanel* f = Panel_Planejamento;
  Label_DataBase = Rotulo(this, f, "Label_DataBase", "Data Base", 10, 8, 90);
  edtplanDataBase = EditData(this, f, "edtplanDataBase", 10, 26);
  edtplanDataBase->OnExit = [this](TObject* s) { edtplanDataBaseExit(s); };
  ckbplanDataEntrega = new TcxCheckBox(this);
  ckbplanDataEntrega->SetName("ckbplanDataEntrega");
  ckbplanDataEntrega->SetParent(f);
  ckbplanDataEntrega->SetCaption("   Data Entrega");
  ckbplanDataEntrega->SetBounds(124, 6, 130, 18);
  edtplanDataEntregaInicial = EditData(this, f, "edtplanDataEntregaInicial", 124, 26);
  Label_DataEntregaA = Rotulo(this, f, "Label_DataEntregaA", "a", 229, 29, 12);
  edtplanDataEntregaFinal = EditData(this, f, "edtplanDataEntregaFinal", 242, 26);
  edtplanDataEntregaInicial->SetEnabled(false);
  edtplanDataEntregaFinal->SetEnabled(false);
  edtplanDataEntregaFinal->OnExit = [this](TObject* s) { edtplanDataEntregaFinalExit(s); };
  ckbplanDataEntrega->OnClick = [this](TObject* s) { ckbplanDataEntregaClick(s); };

  rgdplanFiltroSetorEntrega = new TcxRadioGroup(this);
  rgdplanFiltroSetorEntrega->SetName("rgdplanFiltroSetorEntrega");
  rgdplanFiltroSetorEntrega->SetParent(f);
  rgdplanFiltroSetorEntrega->SetCaption("Setor Entrega");
  rgdplanFiltroSetorEntrega->SetBounds(360, 4, 210, 56);
  rgdplanFiltroSetorEntrega->SetColumns(2);
  rgdplanFiltroSetorEntrega->Items()->Add("Com Pedidos");
  rgdplanFiltroSetorEntrega->Items()->Add("Todos");
  rgdplanFiltroSetorEntrega->ItemsChanged();
  rgdplanFiltroSetorEntrega->SetItemIndex(0);
  rgdplanFiltroSetorEntrega->OnClick = [this](TObject* s) {
    rgdplanFiltroSetorEntregaPropertiesChange(s);
  };
  rgdFiltroIdentificarClientes = new TcxRadioGroup(this);
  rgdFiltroIdentificarClientes->SetName("rgdFiltroIdentificarClientes");
  rgdFiltroIdentificarClientes->SetParent(f);
  rgdFiltroIdentificarClientes->SetCaption("Identificar clientes por");
  rgdFiltroIdentificarClientes->SetBounds(580, 4, 250, 56);
  rgdFiltroIdentificarClientes->SetColumns(2);
  rgdFiltroIdentificarClientes->Items()->Add("Nome Fantasia");
  rgdFiltroIdentificarClientes->Items()->Add("Razão Social");
  rgdFiltroIdentificarClientes->ItemsChanged();
  rgdFiltroIdentificarClientes->SetItemIndex(0);
  rgdFiltroIdentificarClientes->OnClick = [this](TObject* s) {
    rgdFiltroIdentificarClientesClick(s);
  };

  cbJanela = new TcxCheckBox(this);
  cbJanela->SetName("cbJanela");
  cbJanela->SetParent(f);
  cbJanela->SetCaption(" Janela Entrega");
  cbJanela->SetBounds(842, 6, 130, 18);
  edtJanela = new TNumEdit(this);
  edtJanela->SetName("edtJanela");
  edtJanela->SetParent(f);
  edtJanela->SetDecimals(0);
  edtJanela->SetShowSeparator(false);
  edtJanela->SetBounds(842, 26, 60, 22);
  edtJanela->SetValue(0);
  edtJanela->SetEnabled(false);
  edtJanela->SetColor(clBtnFace);
  edtJanela->OnExit = [this](TObject* s) { edtJanelaExit(s); };
  edtJanela->OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) {
    edtJanelaKeyDown(s, k, sh);
  };
  btnJanela = new TSpeedButton(this);
  btnJanela->SetName("btnJanela");
  btnJanela->SetParent(f);
  btnJanela->SetGlyph(TStockGlyph::Find);
  btnJanela->SetHint("Pesquisa uma janela de entrega (F3)");
  btnJanela->SetShowHint(true);
  btnJanela->SetBounds(904, 25, 26, 24);
  btnJanela->SetEnabled(false);
  btnJanela->OnClick = [this](TObject* s) { btnJanelaClick(s); };
  lblJanela = Rotulo(this, f, "lblJanela", kTodas, 936, 29, 200);
  lblJanela->SetEnabled(false);
  cbJanela->OnClick = [this](TObject* s) { cbJanelaClick(s); };

  // ---- left half: sectors and available orders
  Panel_Esquerda = Painel(this, tsPlanejamento, "Panel_Esquerda", alLeft, 600);
  Panel_Setores = Painel(this, Panel_Esquerda, "Panel_Setores", alTop, 210);
  TPanel* botoesSetores = Painel(this, Panel_Setores, "Panel_BotoesSetores", alBottom, 33);
  BotoesSelecao(this, botoesSetores, "Setores", b_SelecionarTodosSetores, b_DesmarcarTodosSetores,
                b_InverterSelecaoSetores, "b_DesmarcarTodosSetores");
  Q_SetorEntrega = NovaConsulta(this, "Q_SetorEntrega", kSqlSetoresEntrega, DS_SetorEntrega);
  Q_SetorEntrega->AddField("PESO_BRUTO", data::ftFloat);
  Q_SetorEntrega->BeforeOpen = [this](data::TDataSet& d) { Q_SetorEntregaBeforeOpen(d); };
  Q_SetorEntrega->AfterOpen = [this](data::TDataSet& d) { Q_SetorEntregaAfterOpen(d); };
  Q_SetorEntrega->AfterScroll = [this](data::TDataSet& d) { Q_SetorEntregaAfterScroll(d); };
  cxGridPlanSetorEntregaDBTV = NovaVisao(this, "cxGridPlanSetorEntregaDBTV", DS_SetorEntrega);
  {
    TcxGridDBTableView* v = cxGridPlanSetorEntregaDBTV;
    ColunaMarca(v);
    NovaColuna(v, "CODIGO_SETOR_ENTREGA", "Setor");
    NovaColuna(v, "DESCRICAO_SETOR", "Descrição");
    NovaColunaNumero(v, "QTDE_PEDIDO", "Pedidos");
    NovaColunaNumero(v, "TOTAL_ENTREGAS", "Entregas");
    NovaColunaNumero(v, "PESO_BRUTO", "Peso Bruto");
    NovaColuna(v, "ID_SETOR_ENTREGA", "ID_SETOR_ENTREGA", false);
    v->OnCellClick = [this](TcxGridDBTableView* s, TcxGridDBColumn* c) {
      cxGridPlanSetorEntregaDBTVCellClick(s, c);
    };
  }
  cxGridPlanSetorEntrega =
      NovaGrade(this, Panel_Setores, "cxGridPlanSetorEntrega", cxGridPlanSetorEntregaDBTV);
  b_SelecionarTodosSetores->OnClick = [this](TObject*) { AlteraSelecao(*Q_SetorEntrega, 0); };
  b_DesmarcarTodosSetores->OnClick = [this](TObject*) { AlteraSelecao(*Q_SetorEntrega, 1); };
  b_InverterSelecaoSetores->OnClick = [this](TObject*) { AlteraSelecao(*Q_SetorEntrega, 2); };

  gbPedidos = Painel(this, Panel_Esquerda, "gbPedidos", alClient, 0);
  TPanel* titulo = Painel(this, gbPedidos, "Panel_TituloPedidos", alTop, 22);
  TLabel* rotulo = Rotulo(this, titulo, "Label_Pedidos", "Pedidos", 6, 4, 120);
  TFont negrito = rotulo->Font();
  negrito.Style = fsBold;
  rotulo->SetFont(negrito);
  TPanel* botoesPedidos = Painel(this, gbPedidos, "Panel_BotoesPedidos", alBottom, 33);
  BotoesSelecao(this, botoesPedidos, "PedidosDisponiveis", b_SelecionarTodosPedidosDisponiveis,
                b_DesmarcarTodosPedidosDisponiveis, b_InverterSelecaoPedidosDisponiveis,
                "b_DesmarcarTodosPedidosDisponiveis");
  Q_PedidoDisponivel =
      NovaConsulta(this, "Q_PedidoDisponivel", kSqlPedidosDisponiveis, DS_PedidoDisponivel);
  Q_PedidoDisponivel->AddField("VALOR_TOTAL", data::ftFloat);
  Q_PedidoDisponivel->AfterOpen = [this](data::TDataSet& d) { Q_PedidoDisponivelAfterOpen(d); };
  cxGridPlanPedidosDBTV = NovaVisao(this, "cxGridPlanPedidosDBTV", DS_PedidoDisponivel);
  {
    TcxGridDBTableView* v = cxGridPlanPedidosDBTV;
    ColunaMarca(v);
    NovaColunaNumero(v, "NUMERO_PEDIDO", "Pedido");
    NovaColuna(v, "DATA_EMISSAO", "Emissão");
    NovaColuna(v, "DATA_ENTREGA", "Entrega");
    NovaColunaNumero(v, "VALOR_TOTAL", "Valor");
    NovaColunaNumero(v, "CODIGO_CLIENTE", "Código");
    NovaColuna(v, "NOME_FANTAZIA", "Nome Fantasia");
    NovaColuna(v, "RAZAO_SOCIAL", "Razão Social");
    NovaColuna(v, "LOCAL_ENTREGA", "Local de Entrega")->Width = 260;
    NovaColuna(v, "DESCRICAO_MODALIDADE_FRETE", "Frete");
    NovaColuna(v, "CEP", "CEP");
    NovaColuna(v, "CIDADE", "Cidade");
    NovaColuna(v, "BAIRRO", "Bairro");
    NovaColuna(v, "DESCRICAO_COMPOSICAO", "Tipo Comissão");
    NovaColunaNumero(v, "PESO_TOTAL_PEDIDO", "Peso Bruto");
    NovaColuna(v, "DATA_EMBARQUE", "Previsão Embarque");
    NovaColuna(v, "SETOR_ENTREGA", "Setor Entrega");
    NovaColuna(v, "HORARIO_ENTREGA", "Horário de Entrega");
    NovaColuna(v, "DESCRICAO_ESPECIE_COBRANCA", "Espécie de Cobrança");
  }
  cxGridPlanPedidos = NovaGrade(this, gbPedidos, "cxGridPlanPedidos", cxGridPlanPedidosDBTV);
  b_SelecionarTodosPedidosDisponiveis->OnClick = [this](TObject*) {
    AlteraSelecao(*Q_PedidoDisponivel, 0);
  };
  b_DesmarcarTodosPedidosDisponiveis->OnClick = [this](TObject*) {
    AlteraSelecao(*Q_PedidoDisponivel, 1);
  };
  b_InverterSelecaoPedidosDisponiveis->OnClick = [this](TObject*) {
    AlteraSelecao(*Q_PedidoDisponivel, 2);
  };

  // ---- between the halves
  Panel_Botoes = Painel(this, tsPlanejamento, "Panel_Botoes", alLeft, 46);
  btnAdicionarRomaneio = Botao(this, Panel_Botoes, "btnAdicionarRomaneio", "+", 7, 120, 32, 30);
  btnAdicionarRomaneio->SetHint("Gera um romaneio para cada setor marcado");
  btnAdicionarPedidosRomaneio =
      Botao(this, Panel_Botoes, "btnAdicionarPedidosRomaneio", ">", 7, 160, 32, 30);
  btnAdicionarPedidosRomaneio->SetHint("Inclui os pedidos marcados no romaneio");
  btnRemoverPedidosRomaneio =
      Botao(this, Panel_Botoes, "btnRemoverPedidosRomaneio", "<", 7, 200, 32, 30);
  btnRemoverPedidosRomaneio->SetHint("Retira os pedidos marcados do romaneio");
  for (TButton* b :
       {btnAdicionarRomaneio, btnAdicionarPedidosRomaneio, btnRemoverPedidosRomaneio}) {
    b->SetShowHint(true);
    b->SetEnabled(false);
  }
  btnAdicionarRomaneio->OnClick = [this](TObject* s) { btnAdicionarRomaneioClick(s); };
  btnAdicionarPedidosRomaneio->OnClick = [this](TObject* s) {
    btnAdicionarPedidosRomaneioClick(s);
  };
  btnRemoverPedidosRomaneio->OnClick = [this](TObject* s) { btnRemoverPedidosRomaneioClick(s); };

  // ---- right half: the day's manifests and the orders of one
  cxPageControl1 = new TPageControl(this);
  cxPageControl1->SetName("cxPageControl1");
  cxPageControl1->SetParent(tsPlanejamento);
  cxPageControl1->SetAlign(alClient);
  cxTabRomaneios = new TTabSheet(this);
  cxTabRomaneios->SetName("cxTabRomaneios");
  cxTabRomaneios->SetPageControl(cxPageControl1);
  cxTabRomaneios->SetCaption("Romaneios");
  cxTabPedidos = new TTabSheet(this);
  cxTabPedidos->SetName("cxTabPedidos");
  cxTabPedidos->SetPageControl(cxPageControl1);
  cxTabPedidos->SetCaption("Pedidos");
  cxTabPedidos->SetTabVisible(false);

  Q_RomaneioPlanejado =
      NovaConsulta(this, "Q_RomaneioPlanejado", kSqlRomaneiosPlanejados, DS_RomaneioPlanejado);
  U_RomaneioPlanejado = Own<data::TUpdateSQL>(this, "U_RomaneioPlanejado", "TUpdateSQL");
  U_RomaneioPlanejado->SetModifySQL(rtl::TStringList{kSqlAtualizaObservacaoRomaneio});
  Q_RomaneioPlanejado->SetUpdateObject(U_RomaneioPlanejado);
  for (const char* campo :
       {"CAPACIDADE_CARGA", "CAPACIDADE_M3", "CAPACIDADE_DISPONIVEL", "CAPACIDADE_DISPONIVEL_M3"})
    Q_RomaneioPlanejado->AddField(campo, data::ftFloat);
  Q_RomaneioPlanejado->AfterOpen = [this](data::TDataSet& d) { Q_RomaneioPlanejadoAfterOpen(d); };
  Q_RomaneioPlanejado->AfterPost = [this](data::TDataSet& d) { Q_RomaneioPlanejadoAfterPost(d); };
  cxGridPlanRomaneioDBTV = NovaVisao(this, "cxGridPlanRomaneioDBTV", DS_RomaneioPlanejado);
  {
    TcxGridDBTableView* v = cxGridPlanRomaneioDBTV;
    NovaColunaNumero(v, "SEQUENCIAL_ROMANEIO", "Romaneio");
    NovaColuna(v, "DATA", "Data");
    TcxGridDBColumn* obs = NovaColuna(v, "OBSERVACOES", "Observações");
    obs->Editing = true;
    obs->Width = 260;
    NovaColunaNumero(v, "CAPACIDADE_CARGA", "Capacidade (Kg)");
    NovaColunaNumero(v, "PESO_BRUTO", "Peso Bruto");
    NovaColunaNumero(v, "CAPACIDADE_DISPONIVEL", "Disponível");
    NovaColunaNumero(v, "QUANTIDADE_TOTAL", "Pedidos");
    NovaColunaNumero(v, "QUANTIDADE_ENTREGAS", "Entregas");
    for (const char* oculta :
         {"PESO_LIQUIDO", "VALOR_TOTAL", "CAPACIDADE_M3", "VOLUME_M3", "CAPACIDADE_DISPONIVEL_M3"})
      NovaColuna(v, oculta, oculta, false);
    // The observation is written as soon as it is typed.
    v->OnEditValueChanged = [this](TcxGridDBTableView*, TcxGridDBColumn* c) {
      if (c && c->FieldName == "OBSERVACOES" && Q_RomaneioPlanejado->State() == data::dsEdit)
        Q_RomaneioPlanejado->Post();
    };
    v->OnCellDblClick = [this](TcxGridDBTableView* s, TcxGridDBColumn* c) {
      cxGridPlanRomaneioDBTVCellDblClick(s, c);
    };
  }
  cxGridPlanRomaneio =
      NovaGrade(this, cxTabRomaneios, "cxGridPlanRomaneio", cxGridPlanRomaneioDBTV);

  Panel_CabecalhoRomaneio = Painel(this, cxTabPedidos, "Panel_CabecalhoRomaneio", alTop, 36);
  TPanel* c = Panel_CabecalhoRomaneio;
  SpeedButton4 = BotaoSeta(this, c, "SpeedButton4", TStockGlyph::Prior, "Romaneio anterior", 4, 4);
  Label_PlanRomaneio = Rotulo(this, c, "Label_PlanRomaneio", "Romaneio", 40, 10, 62);
  txtPlanRomaneio = new TDBText(this);
  txtPlanRomaneio->SetName("txtPlanRomaneio");
  txtPlanRomaneio->SetParent(c);
  txtPlanRomaneio->SetBounds(104, 10, 70, 16);
  txtPlanRomaneio->SetDataSource(DS_RomaneioPlanejado);
  txtPlanRomaneio->SetDataField("SEQUENCIAL_ROMANEIO");
  Label_PlanObservacoes = Rotulo(this, c, "Label_PlanObservacoes", "Observações", 180, 10, 84);
  txtPlanObservacoes = new TDBText(this);
  txtPlanObservacoes->SetName("txtPlanObservacoes");
  txtPlanObservacoes->SetParent(c);
  txtPlanObservacoes->SetBounds(266, 10, 320, 16);
  txtPlanObservacoes->SetDataSource(DS_RomaneioPlanejado);
  txtPlanObservacoes->SetDataField("DESCRICAO");
  SpeedButton3 = BotaoSeta(this, c, "SpeedButton3", TStockGlyph::Next, "Próximo romaneio", 592, 4);
  SpeedButton4->OnClick = [this](TObject* s) { SpeedButton4Click(s); };
  SpeedButton3->OnClick = [this](TObject* s) { SpeedButton3Click(s); };

  TPanel* ordem = Painel(this, cxTabPedidos, "Panel_OrdemCarregamento", alRight, 38);
  btnAdiantaOrdemPedido = BotaoSeta(this, ordem, "btnAdiantaOrdemPedido", TStockGlyph::Up,
                                    "Adianta o pedido na ordem de carregamento", 5, 40);
  btnAtrasaOrdemPedido = BotaoSeta(this, ordem, "btnAtrasaOrdemPedido", TStockGlyph::Down,
                                   "Atrasa o pedido na ordem de carregamento", 5, 74);
  btnAdiantaOrdemPedido->OnClick = [this](TObject* s) { btnAdiantaOrdemPedidoClick(s); };
  btnAtrasaOrdemPedido->OnClick = [this](TObject* s) { btnAtrasaOrdemPedidoClick(s); };
  TPanel* botoesRomaneio = Painel(this, cxTabPedidos, "Panel_BotoesPedidosRomaneio", alBottom, 33);
  BotoesSelecao(this, botoesRomaneio, "PedidosRomaneio", b_SelecionarTodosPedidosRomaneio,
                b_DeselecionarTodosPedidosRomaneio, b_InverterSelecaoPedidosRomaneio,
                "b_DeselecionarTodosPedidosRomaneio");
  Q_PedidoRomaneioPlanejado = NovaConsulta(
      this, "Q_PedidoRomaneioPlanejado", kSqlPedidosRomaneioPlanejado, DS_PedidoRomaneioPlanejado);
  Q_PedidoRomaneioPlanejado->AfterOpen = [this](data::TDataSet& d) {
    Q_PedidoRomaneioPlanejadoAfterOpen(d);
  };
  cxGridPlanPedidosRomaneioDBTV =
      NovaVisao(this, "cxGridPlanPedidosRomaneioDBTV", DS_PedidoRomaneioPlanejado);
  {
    TcxGridDBTableView* v = cxGridPlanPedidosRomaneioDBTV;
    ColunaMarca(v);
    NovaColunaNumero(v, "ORDEM_CARREGAMENTO", "Ord.");
    NovaColunaNumero(v, "NUMERO_PEDIDO", "Pedido");
    NovaColuna(v, "DATA_EMISSAO", "Emissão");
    NovaColunaNumero(v, "VALOR_TOTAL", "Valor");
    NovaColunaNumero(v, "CODIGO_CLIENTE", "Código");
    NovaColuna(v, "RAZAO_SOCIAL", "Razão Social", false);
    NovaColuna(v, "NOME_FANTAZIA", "Nome Fantasia");
    NovaColuna(v, "CEP_CLIENTE", "CEP");
    NovaColuna(v, "LOCAL_ENTREGA", "Local de Entrega")->Width = 260;
    NovaColunaNumero(v, "CODIGO_MODALIDADE_FRETE", "Frete");
    NovaColuna(v, "CIDADE", "Cidade");
    NovaColuna(v, "BAIRRO", "Bairro");
    NovaColunaNumero(v, "PESO_TOTAL_PEDIDO", "Peso Pedido");
    NovaColuna(v, "HORARIO_ENTREGA", "Horário de Entrega");
    NovaColuna(v, "DESCRICAO_ESPECIE_COBRANCA", "Espécie de Cobrança");
  }
  cxGridPlanPedidosRomaneio =
      NovaGrade(this, cxTabPedidos, "cxGridPlanPedidosRomaneio", cxGridPlanPedidosRomaneioDBTV);
  b_SelecionarTodosPedidosRomaneio->OnClick = [this](TObject*) {
    AlteraSelecao(*Q_PedidoRomaneioPlanejado, 0);
  };
  b_DeselecionarTodosPedidosRomaneio->OnClick = [this](TObject*) {
    AlteraSelecao(*Q_PedidoRomaneioPlanejado, 1);
  };
  b_InverterSelecaoPedidosRomaneio->OnClick = [this](TObject*) {
    AlteraSelecao(*Q_PedidoRomaneioPlanejado, 2);
  };

  cxPageControl1->SetActivePage(cxTabRomaneios);
  cxPageControl1->OnChange = [this](TObject* s) { cxPageControl1Change(s); };
}

// ------------------------------------------------------------------ reloading

std::int64_t TF_Romaneio::IdJanelaEntrega() const {
  return cbJanela->Checked() ? static_cast<std::int64_t>(edtJanela->Value()) : 0;
}

void TF_Romaneio::CarregaSetoresEntrega() {
  rtl::Variant atual = TemLinhas(Q_SetorEntrega)
                           ? Q_SetorEntrega->FieldByName("ID_SETOR_ENTREGA")->Value()
                           : rtl::Variant();
  recarregandoSetores_ = true;
  try {
    Q_SetorEntrega->Close();
    Q_SetorEntrega->ParamByName("CODIGO_EMPRESA")->SetDataType(data::ftInteger);
    Q_SetorEntrega->ParamByName("CODIGO_EMPRESA")->SetValue(EmpresaEscolhida());
    Q_SetorEntrega->ParamByName("EXIBIR_TODOS")
        ->SetAsInteger(rgdplanFiltroSetorEntrega->ItemIndex() == 1 ? 1 : 0);
    LigaDatas(*Q_SetorEntrega, ckbplanDataEntrega->Checked(), edtplanDataEntregaInicial->Date(),
              edtplanDataEntregaFinal->Date());
    Q_SetorEntrega->ParamByName("ID_JANELA_ENTREGA")->SetAsInteger(IdJanelaEntrega());
    Q_SetorEntrega->Open();
    // The sector worked on stays current.
    if (!atual.IsNull()) Q_SetorEntrega->Locate("ID_SETOR_ENTREGA", atual);
  } catch (...) {
    recarregandoSetores_ = false;
    throw;
  }
  recarregandoSetores_ = false;
}

void TF_Romaneio::CarregaPedidosDisponiveis() {
  Q_PedidoDisponivel->Close();
  Q_PedidoDisponivel->ParamByName("CODIGO_EMPRESA")->SetDataType(data::ftInteger);
  Q_PedidoDisponivel->ParamByName("CODIGO_EMPRESA")->SetValue(EmpresaEscolhida());
  LigaDatas(*Q_PedidoDisponivel, ckbplanDataEntrega->Checked(), edtplanDataEntregaInicial->Date(),
            edtplanDataEntregaFinal->Date());
  data::TParam* setor = Q_PedidoDisponivel->ParamByName("ID_SETOR_ENTREGA");
  setor->SetDataType(data::ftInteger);
  setor->SetValue(TemLinhas(Q_SetorEntrega)
                      ? Q_SetorEntrega->FieldByName("ID_SETOR_ENTREGA")->Value()
                      : rtl::Variant());
  Q_PedidoDisponivel->ParamByName("ID_JANELA_ENTREGA")->SetAsInteger(IdJanelaEntrega());
  Q_PedidoDisponivel->Open();
}

void TF_Romaneio::CarregaRomaneiosPlanejados() {
  if (Q_RomaneioPlanejado->Active() && (Q_RomaneioPlanejado->State() == data::dsEdit ||
                                        Q_RomaneioPlanejado->State() == data::dsInsert))
    Q_RomaneioPlanejado->Post();
  rtl::Variant atual = TemLinhas(Q_RomaneioPlanejado)
                           ? Q_RomaneioPlanejado->FieldByName("SEQUENCIAL_ROMANEIO")->Value()
                           : rtl::Variant();
  Q_RomaneioPlanejado->Close();
  Q_RomaneioPlanejado->ParamByName("CODIGO_EMPRESA")->SetDataType(data::ftInteger);
  Q_RomaneioPlanejado->ParamByName("CODIGO_EMPRESA")->SetValue(EmpresaEscolhida());
  Q_RomaneioPlanejado->ParamByName("DATA_BASE")->SetAsDate(edtplanDataBase->Date());
  Q_RomaneioPlanejado->ParamByName("ID_JANELA_ENTREGA")->SetAsInteger(IdJanelaEntrega());
  Q_RomaneioPlanejado->Open();
  // The manifest being filled stays current, and its orders follow it.
  if (!atual.IsNull()) Q_RomaneioPlanejado->Locate("SEQUENCIAL_ROMANEIO", atual);
  if (cxPageControl1->ActivePage() == cxTabPedidos) cxPageControl1Change(cxPageControl1);
}

void TF_Romaneio::AlteraSelecao(data::TQuery& lista, int modo) {
  if (!TemLinhas(&lista)) return;
  data::TBookmark posicao = lista.GetBookmark();
  Selecionando = true;
  lista.DisableControls();
  try {
    for (lista.First(); !lista.Eof(); lista.Next())
      Marca(lista, modo == 0 || (modo == 2 && !Marcado(lista)));
    lista.GotoBookmark(posicao);
  } catch (...) {
    lista.EnableControls();
    Selecionando = false;
    throw;
  }
  lista.EnableControls();
  Selecionando = false;
}

void TF_Romaneio::ReabrePedidosRomaneio() {
  rtl::Variant atual = TemLinhas(Q_PedidoRomaneioPlanejado)
                           ? Q_PedidoRomaneioPlanejado->FieldByName("SEQUENCIAL_PEDIDO")->Value()
                           : rtl::Variant();
  Q_PedidoRomaneioPlanejado->Close();
  Q_PedidoRomaneioPlanejado->Open();
  if (!atual.IsNull()) Q_PedidoRomaneioPlanejado->Locate("SEQUENCIAL_PEDIDO", atual);
}

// ------------------------------------------------------------------ handlers

void TF_Romaneio::PageControl1Change(TObject*) {
  if (PageControl1->ActivePage() != tsPlanejamento) return;
  if (edtplanDataBase->Empty()) edtplanDataBase->SetDate(rtl::DateOf(DataServidor()));
  if (!Q_SetorEntrega->Active()) {
    CarregaSetoresEntrega();
    CarregaPedidosDisponiveis();
    CarregaRomaneiosPlanejados();
  }
  cxPageControl1->SetActivePage(cxTabRomaneios);
  cxPageControl1Change(cxPageControl1);
}

void TF_Romaneio::edtplanDataBaseExit(TObject*) {
  CarregaSetoresEntrega();
  CarregaRomaneiosPlanejados();
  CarregaPedidosDisponiveis();
}

void TF_Romaneio::edtplanDataEntregaFinalExit(TObject*) {
  CarregaSetoresEntrega();
  CarregaPedidosDisponiveis();
}

void TF_Romaneio::ckbplanDataEntregaClick(TObject*) {
  const bool marcado = ckbplanDataEntrega->Checked();
  for (TcxDateEdit* d : {edtplanDataEntregaInicial, edtplanDataEntregaFinal}) {
    d->SetEnabled(marcado);
    if (marcado)
      d->SetDate(edtplanDataBase->Date());
    else
      d->Clear();
  }
  CarregaSetoresEntrega();
  CarregaPedidosDisponiveis();
}

void TF_Romaneio::rgdplanFiltroSetorEntregaPropertiesChange(TObject*) {
  CarregaSetoresEntrega();
}

void TF_Romaneio::rgdFiltroIdentificarClientesClick(TObject*) {
  const bool fantasia = rgdFiltroIdentificarClientes->ItemIndex() == 0;
  for (TcxGridDBTableView* v : {cxGridPlanPedidosDBTV, cxGridPlanPedidosRomaneioDBTV}) {
    v->GetColumnByFieldName("NOME_FANTAZIA")->SetVisible(fantasia);
    v->GetColumnByFieldName("RAZAO_SOCIAL")->SetVisible(!fantasia);
  }
}

void TF_Romaneio::cbJanelaClick(TObject*) {
  const bool marcado = cbJanela->Checked();
  if (!marcado) {
    edtJanela->SetValue(0);
    lblJanela->SetCaption(kTodas);
  }
  edtJanela->SetEnabled(marcado);
  edtJanela->SetColor(marcado ? clWhite : clBtnFace);
  btnJanela->SetEnabled(marcado);
  lblJanela->SetEnabled(marcado);
}

void TF_Romaneio::btnJanelaClick(TObject*) {
  if (edtJanela->CanFocus()) edtJanela->SetFocus();
  rtl::Variant r = F_PesquisaGlobal5->Open(kSqlPesquisaJanelaEntrega, 2, 1, 1, pgWordSearch, "");
  if (r.IsNull()) {
    edtJanela->SetValue(0);
    lblJanela->SetCaption(kTodas);
    return;
  }
  edtJanela->SetValue(static_cast<long double>(r.AsInteger()));
  edtJanelaExit(edtJanela);
}

void TF_Romaneio::edtJanelaExit(TObject*) {
  const auto janela = static_cast<std::int64_t>(edtJanela->Value());
  if (janela <= 0) {
    lblJanela->SetCaption(kTodas);
    return;
  }
  rtl::Variant descricao = BuscaValor("ZELTA_VEN.JANELA_ENTREGA", "Descricao", "ID_JANELA_ENTREGA",
                                      janela, " NVL(ATIVO,0) = 1 ");
  lblJanela->SetCaption(descricao.IsNull() ? "" : descricao.AsString());
}

void TF_Romaneio::edtJanelaKeyDown(TObject*, Word& Key, TShiftState) {
  if (Key == VK_F3 && btnJanela->Enabled()) {
    Key = 0;
    btnJanela->Click();
  }
}

void TF_Romaneio::Q_SetorEntregaBeforeOpen(data::TDataSet&) {
  Selecionando = true;
}

void TF_Romaneio::Q_SetorEntregaAfterOpen(data::TDataSet& DataSet) {
  Formata(DataSet, {"QTDE_PEDIDO", "TOTAL_ENTREGAS"}, "##,##0");
  Formata(DataSet, {"PESO_BRUTO"}, "##,##0.0");
  const bool linhas = !DataSet.IsEmpty();
  for (TButton* b : {b_SelecionarTodosSetores, b_DesmarcarTodosSetores, b_InverterSelecaoSetores})
    b->SetEnabled(linhas);
  cxPageControl1Change(cxPageControl1);
  Selecionando = false;
}

void TF_Romaneio::Q_SetorEntregaAfterScroll(data::TDataSet&) {
  if (Selecionando || recarregandoSetores_) return;
  CarregaPedidosDisponiveis();
}

void TF_Romaneio::cxGridPlanSetorEntregaDBTVCellClick(TcxGridDBTableView*, TcxGridDBColumn*) {
  CarregaPedidosDisponiveis();
}

void TF_Romaneio::Q_PedidoDisponivelAfterOpen(data::TDataSet& DataSet) {
  Formata(DataSet, {"VALOR_TOTAL"}, "##,##0.00");
  Formata(DataSet, {"PESO_TOTAL_PEDIDO"}, "##,##0.0");
  cxPageControl1Change(cxPageControl1);
  const bool linhas = !DataSet.IsEmpty();
  for (TButton* b : {b_SelecionarTodosPedidosDisponiveis, b_DesmarcarTodosPedidosDisponiveis,
                     b_InverterSelecaoPedidosDisponiveis})
    b->SetEnabled(linhas);
  cxGridPlanPedidosDBTV->FullExpand();
}

void TF_Romaneio::Q_RomaneioPlanejadoAfterOpen(data::TDataSet& DataSet) {
  Formata(DataSet, {"PESO_BRUTO", "PESO_LIQUIDO", "CAPACIDADE_CARGA", "CAPACIDADE_DISPONIVEL"},
          "##,##0.0");
  Formata(DataSet,
          {"QUANTIDADE_TOTAL", "QUANTIDADE_ENTREGAS", "CAPACIDADE_M3", "VOLUME_M3",
           "CAPACIDADE_DISPONIVEL_M3"},
          "##,##0");
  Formata(DataSet, {"VALOR_TOTAL"}, "##,##0.00");
  const bool ha = !DataSet.IsEmpty();
  if (!ha && cxPageControl1->ActivePage() == cxTabPedidos) {
    cxPageControl1->SetActivePage(cxTabRomaneios);
    cxPageControl1Change(cxPageControl1);
  }
  cxTabPedidos->SetTabVisible(ha);
}

void TF_Romaneio::Q_RomaneioPlanejadoAfterPost(data::TDataSet&) {
  Q_RomaneioPlanejado->ApplyUpdates();
  Q_RomaneioPlanejado->CommitUpdates();
}

void TF_Romaneio::Q_PedidoRomaneioPlanejadoAfterOpen(data::TDataSet& DataSet) {
  Formata(DataSet, {"VALOR_TOTAL"}, "##,##0.00");
  Formata(DataSet, {"PESO_TOTAL_PEDIDO"}, "##,##0.0");
}

void TF_Romaneio::cxPageControl1Change(TObject*) {
  if (cxPageControl1->ActivePage() == cxTabRomaneios) {
    btnAdicionarRomaneio->SetEnabled(TemLinhas(Q_SetorEntrega));
    btnAdicionarPedidosRomaneio->SetEnabled(TemLinhas(Q_PedidoDisponivel));
    btnRemoverPedidosRomaneio->SetEnabled(false);
    return;
  }
  if (!Q_RomaneioPlanejado->Active()) return;
  Q_PedidoRomaneioPlanejado->Close();
  Q_PedidoRomaneioPlanejado->ParamByName("CODIGO_EMPRESA")->SetDataType(data::ftInteger);
  Q_PedidoRomaneioPlanejado->ParamByName("CODIGO_EMPRESA")->SetValue(EmpresaEscolhida());
  data::TParam* romaneio = Q_PedidoRomaneioPlanejado->ParamByName("ROMANEIO");
  romaneio->SetDataType(data::ftInteger);
  romaneio->SetValue(TemLinhas(Q_RomaneioPlanejado)
                         ? Q_RomaneioPlanejado->FieldByName("SEQUENCIAL_ROMANEIO")->Value()
                         : rtl::Variant());
  Q_PedidoRomaneioPlanejado->Open();
  btnAdicionarRomaneio->SetEnabled(false);
  btnAdicionarPedidosRomaneio->SetEnabled(false);
  btnRemoverPedidosRomaneio->SetEnabled(TemLinhas(Q_PedidoRomaneioPlanejado));
}

void TF_Romaneio::cxGridPlanRomaneioDBTVCellDblClick(TcxGridDBTableView*, TcxGridDBColumn*) {
  if (!cxTabPedidos->TabVisible()) return;
  cxPageControl1->SetActivePage(cxTabPedidos);
  cxPageControl1Change(cxPageControl1);
}

void TF_Romaneio::SpeedButton4Click(TObject*) {
  if (!TemLinhas(Q_RomaneioPlanejado)) return;
  Q_RomaneioPlanejado->Prior();
  cxPageControl1Change(cxPageControl1);
}

void TF_Romaneio::SpeedButton3Click(TObject*) {
  if (!TemLinhas(Q_RomaneioPlanejado)) return;
  Q_RomaneioPlanejado->Next();
  cxPageControl1Change(cxPageControl1);
}

// ------------------------------------------------------------------ planning actions

void TF_Romaneio::btnAdicionarRomaneioClick(TObject*) {
  if (!btnAdicionarRomaneio->Enabled()) return;
  ExigePlanejamentoSemPendencias();
  if (MessageDlg("Confirma a geração do(s) romaneio(s) para o(s) Setor(es) Selecionado(s)? ",
                 mtConfirmation, mbYesNo) != mrYes)
    return;
  const std::int64_t empresa = EmpresaEscolhida().AsInteger();
  data::TBookmark atual = Q_SetorEntrega->GetBookmark();
  auto encerra = [&] {
    if (Q_SetorEntrega->BookmarkValid(atual)) Q_SetorEntrega->GotoBookmark(atual);
    Selecionando = false;
    CarregaRomaneiosPlanejados();
    // The list tab shows the new manifests too, still on the manifest it was on.
    if (!Q_Romaneio->Active()) return;
    const rtl::Variant naLista =
        TemLinhas(Q_Romaneio) ? Q_Romaneio->FieldByName("SEQUENCIAL_ROMANEIO")->Value()
                              : rtl::Variant();
    AbreRomaneios();
    if (!naLista.IsNull()) Q_Romaneio->Locate("SEQUENCIAL_ROMANEIO", naLista);
  };
  Selecionando = true;
  try {
    for (Q_SetorEntrega->First(); !Q_SetorEntrega->Eof(); Q_SetorEntrega->Next()) {
      if (!Marcado(*Q_SetorEntrega)) continue;
      data::TField* setor = Q_SetorEntrega->FieldByName("ID_SETOR_ENTREGA");
      CriaRomaneioSetor(
          empresa,
          ObservacaoRomaneioSetor(Q_SetorEntrega->FieldByName("CODIGO_SETOR_ENTREGA")->AsString(),
                                  Q_SetorEntrega->FieldByName("DESCRICAO_SETOR")->AsString()),
          setor->IsNull() ? 0 : setor->AsInteger());
      Marca(*Q_SetorEntrega, false);
    }
  } catch (...) {
    encerra();
    throw;
  }
  encerra();
}

namespace {

// The ticked rows of a tick list, as the list shows them.
std::vector<TPedidoLista> PedidosMarcados(data::TQuery& lista) {
  std::vector<TPedidoLista> pedidos;
  for (lista.First(); !lista.Eof(); lista.Next()) {
    if (!Marcado(lista)) continue;
    data::TField* ordem = lista.FindField("ORDEM_CARREGAMENTO");
    pedidos.push_back({lista.FieldByName("SEQUENCIAL_PEDIDO")->AsInteger(),
                       lista.FieldByName("NUMERO_PEDIDO")->AsString(),
                       ordem && !ordem->IsNull() ? ordem->AsInteger() : 0});
  }
  return pedidos;
}

// A database error ends the whole move, nothing of it written: the clerk reads the package's
// text.
template <class F>
void MovePedidos(F&& movimento) {
  try {
    movimento();
  } catch (const rtl::EAbort&) {
    throw;
  } catch (const rtl::Exception& e) {
    MessageDlg(MensagemErroPacote(e.what()), mtError, {mbOK});
  }
}

}  // namespace

void TF_Romaneio::btnAdicionarPedidosRomaneioClick(TObject*) {
  if (!btnAdicionarPedidosRomaneio->Enabled()) return;
  if (!TemLinhas(Q_RomaneioPlanejado)) {
    MessageDlg("Selecione um romaneio para antes de adicionar o pedido!", mtError, {mbOK});
    rtl::Abort();
  }
  ExigePlanejamentoSemPendencias();
  const std::int64_t romaneio =
      Q_RomaneioPlanejado->FieldByName("SEQUENCIAL_ROMANEIO")->AsInteger();
  data::TBookmark atual = Q_PedidoDisponivel->GetBookmark();
  std::vector<TPedidoLista> pedidos = PedidosMarcados(*Q_PedidoDisponivel);
  if (Q_PedidoDisponivel->BookmarkValid(atual)) Q_PedidoDisponivel->GotoBookmark(atual);
  auto encerra = [&] {
    CarregaSetoresEntrega();
    CarregaPedidosDisponiveis();
    CarregaRomaneiosPlanejados();
  };
  try {
    MovePedidos([&] { IncluiPedidosRomaneio(romaneio, pedidos); });
  } catch (...) {
    encerra();
    throw;
  }
  encerra();
}

void TF_Romaneio::btnRemoverPedidosRomaneioClick(TObject*) {
  if (!btnRemoverPedidosRomaneio->Enabled()) return;
  ExigePlanejamentoSemPendencias();
  data::TBookmark atual = Q_PedidoRomaneioPlanejado->GetBookmark();
  std::vector<TPedidoLista> pedidos = PedidosMarcados(*Q_PedidoRomaneioPlanejado);
  if (Q_PedidoRomaneioPlanejado->BookmarkValid(atual))
    Q_PedidoRomaneioPlanejado->GotoBookmark(atual);
  const rtl::Variant romaneio = Q_PedidoRomaneioPlanejado->ParamByName("ROMANEIO")->Value();
  auto encerra = [&] {
    CarregaSetoresEntrega();
    CarregaPedidosDisponiveis();
    CarregaRomaneiosPlanejados();
  };
  try {
    if (!romaneio.IsNull())
      MovePedidos([&] { RetiraPedidosRomaneio(romaneio.AsInteger(), pedidos); });
  } catch (...) {
    encerra();
    throw;
  }
  encerra();
}

void TF_Romaneio::MoveOrdem(bool adianta) {
  if (!TemLinhas(Q_PedidoRomaneioPlanejado)) return;
  ExigePlanejamentoSemPendencias();
  data::TQuery& q = *Q_PedidoRomaneioPlanejado;
  try {
    MoveOrdemCarregamento(q.FieldByName("SEQUENCIAL_ROMANEIO")->AsInteger(),
                          {q.FieldByName("SEQUENCIAL_PEDIDO")->AsInteger(),
                           q.FieldByName("NUMERO_PEDIDO")->AsString(),
                           q.FieldByName("ORDEM_CARREGAMENTO")->AsInteger()},
                          adianta);
  } catch (...) {
    ReabrePedidosRomaneio();
    throw;
  }
  ReabrePedidosRomaneio();
}

void TF_Romaneio::btnAdiantaOrdemPedidoClick(TObject*) {
  MoveOrdem(true);
}

void TF_Romaneio::btnAtrasaOrdemPedidoClick(TObject*) {
  MoveOrdem(false);
}
