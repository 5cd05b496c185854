#include "orders/entry/U_Adiciona_Pedido_Romaneio.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>

#include "frame/forms/C_Global_Form.h"
#include "frame/services/ConsultaSefazRomaneio.h"
#include "frame/routines/Consulta.h"
#include "frame/forms/ControlesJanela.h"
#include "frame/DataModuleLibrary.h"
#include "frame/routines/LinhasAlteradas.h"
#include "frame/search/U_PesquisaGlobal5.h"
#include "frame/routines/U_ZELTA.h"
#include "orders/entry/CabecalhoPedido.h"
#include "orders/entry/MontagemRomaneioPedido.h"
#include "orders/entry/U_DigitacaoPedido.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Dialogs.h"

using namespace vcl;
using controles::Botao;
using controles::Rotulo;

namespace {

const char* const kSelecione =
    "Selecione o(s) pedido(s) mantendo a tecla CTRL pressionada e clicando na linha desejada !";
const char* const kZavarudi =
    " É necessário criar um Romaneio para cada Pedido de Representante do tipo Zavarudi ! ";

rtl::Variant Campo(data::TDataSet& d, const char* nome) {
  data::TField* f = d.FindField(nome);
  return f ? f->Value() : rtl::Variant();
}
double Num(data::TDataSet& d, const char* nome) {
  rtl::Variant v = Campo(d, nome);
  return v.IsNull() ? 0.0 : v.AsFloat();
}
std::string Txt(data::TDataSet& d, const char* nome) {
  rtl::Variant v = Campo(d, nome);
  return v.IsNull() ? "" : v.AsString();
}

void Liga(data::TQuery& q, const char* nome, const rtl::Variant& v) {
  if (data::TParam* p = q.Params().FindParam(nome)) p->SetValue(v);
}

TPanel* Painel(TForm* dono, const char* nome) {
  auto* p = new TPanel(dono);
  p->SetName(nome);
  p->SetParent(dono);
  p->SetCaption("");
  return p;
}

TGroupBox* Grupo(TForm* dono, const char* nome, const char* titulo) {
  auto* g = new TGroupBox(dono);
  g->SetName(nome);
  g->SetParent(dono);
  g->SetCaption(titulo);
  return g;
}

TSpeedButton* Seta(TForm* dono, TWinControl* pai, const char* nome, const char* seta, int y) {
  auto* b = new TSpeedButton(dono);
  b->SetName(nome);
  b->SetParent(pai);
  b->SetCaption(seta);
  b->SetBounds(6, y, 28, 28);
  return b;
}

// The frame's search over loads, by word; the chosen key or null.
rtl::Variant PesquisaRomaneio(const std::string& sql, const data::TParams& parametros,
                              int campoPadrao) {
  return cabecalho::Pesquisa(sql, parametros, 1, campoPadrao, cabecalho::kContendo);
}

TDBGrid* Grade(TForm* dono, TWinControl* pai, const char* nome, data::TDataSource* ds) {
  auto* g = new TDBGrid(dono);
  g->SetName(nome);
  g->SetParent(pai);
  g->SetReadOnly(true);
  g->SetOptions(dgTitles | dgIndicator | dgColumnResize | dgColLines | dgRowLines | dgRowSelect |
                dgAlwaysShowSelection | dgMultiSelect);
  g->SetDataSource(ds);
  return g;
}

}  // namespace

TF_AdicionaPedidoRomaneio::TF_AdicionaPedidoRomaneio(TComponent* AOwner)
    : TF_Single_Form5(AOwner) {
  SetName("F_AdicionaPedidoRomaneio");
  SetCaption("Adiciona Pedido ao Romaneio");
  SetClientWidth(1280);
  SetClientHeight(700);
  SetWindowState(wsMaximized);
  b_enviar = NovoBotaoFerramenta(this, ToolBar1, "b_enviar", "&Enviar Expedição",
                                 "Enviar o romaneio para expedição");
  b_enviar->OnClick = [this](TObject* s) { b_EnviarClick(s); };
  b_Romaneio = NovoBotaoFerramenta(this, ToolBar1, "b_Romaneio", "Romaneio",
                                   "Abrir um romaneio ainda não enviado");
  b_Romaneio->OnClick = [this](TObject* s) { b_RomaneioClick(s); };

  pnTopo = Painel(this, "pnTopo");
  pnTopo->SetBounds(0, 40, 1280, 64);
  chkMeusPedidos = new TCheckBox(this);
  chkMeusPedidos->SetName("chkMeusPedidos");
  chkMeusPedidos->SetParent(pnTopo);
  chkMeusPedidos->SetCaption("Visualizar Somente  meus Pedidos");
  chkMeusPedidos->SetBounds(8, 8, 230, 20);
  chkMeusPedidos->OnClick = [this](TObject* s) { chkMeusPedidosClick(s); };
  CHK_FiltroData = new TCheckBox(this);
  CHK_FiltroData->SetName("CHK_FiltroData");
  CHK_FiltroData->SetParent(pnTopo);
  CHK_FiltroData->SetCaption("Data Entrega");
  CHK_FiltroData->SetBounds(8, 34, 110, 20);
  CHK_FiltroData->OnClick = [this](TObject* s) { CHK_FiltroDataClick(s); };
  EDT_DataInicial = new TDateTimePicker(this);
  EDT_DataInicial->SetName("EDT_DataInicial");
  EDT_DataInicial->SetParent(pnTopo);
  EDT_DataInicial->SetBounds(122, 32, 110, 22);
  EDT_DataFinal = new TDateTimePicker(this);
  EDT_DataFinal->SetName("EDT_DataFinal");
  EDT_DataFinal->SetParent(pnTopo);
  EDT_DataFinal->SetBounds(238, 32, 110, 22);
  B_Filtrar = Botao(this, pnTopo, "B_Filtrar", "Filtrar", 354, 30, 80);
  B_Filtrar->OnClick = [this](TObject* s) { B_FiltrarClick(s); };
  rdgNomeSocialRazaoSocial = new TRadioGroup(this);
  rdgNomeSocialRazaoSocial->SetName("rdgNomeSocialRazaoSocial");
  rdgNomeSocialRazaoSocial->SetParent(pnTopo);
  rdgNomeSocialRazaoSocial->SetCaption("Identificar clientes por");
  rdgNomeSocialRazaoSocial->SetBounds(444, 4, 250, 52);
  rdgNomeSocialRazaoSocial->SetColumns(2);
  rdgNomeSocialRazaoSocial->Items()->Add("Nome Fantasia");
  rdgNomeSocialRazaoSocial->Items()->Add("Razão Social");
  rdgNomeSocialRazaoSocial->SetItemIndex(0);
  rdgNomeSocialRazaoSocial->OnClick = [this](TObject* s) {
    rdgNomeSocialRazaoSocialPropertiesChange(s);
  };
  lblObservacoes = Rotulo(this, pnTopo, "lblObservacoes", "Observações", 770, 8, 100);
  Edit1 = controles::Campo(this, pnTopo, "Edit1", 770, 30, 500);

  Q_PedidosRegiao = Own<data::TQuery>(this, "Q_PedidosRegiao", "TQuery", &Database1());
  Q_PedidosEquipe = Own<data::TQuery>(this, "Q_PedidosEquipe", "TQuery", &Database1());
  Q_PedidosRegiao->SetSQLText(
      montagem::SqlPedidosDisponiveis(montagem::TCriterio::Regiao, false, false));
  Q_PedidosEquipe->SetSQLText(
      montagem::SqlPedidosDisponiveis(montagem::TCriterio::Equipe, false, false));
  Q_Pedidos = Own<data::TQuery>(this, "Q_Pedidos", "TQuery", &Database1());
  Q_Pedidos->AfterOpen = [this](data::TDataSet& d) {
    if (data::TField* f = d.FindField("VALOR_TOTAL")) f->SetDisplayFormat(",0.00");
    if (data::TField* f = d.FindField("PESO_TOTAL_PEDIDO")) f->SetDisplayFormat("###,###0.000");
    b_Adiciona->SetEnabled(!d.IsEmpty());
    b_Adiciona_Todos->SetEnabled(!d.IsEmpty());
  };
  DS_Pedidos = Own<data::TDataSource>(this, "DS_Pedidos", "TDataSource");
  DS_Pedidos->SetDataSet(Q_Pedidos);
  Q_Pedido_Romaneio = Own<data::TQuery>(this, "Q_Pedido_Romaneio", "TQuery", &Database1());
  Q_Pedido_Romaneio->SetSQLText(montagem::SqlPedidosRomaneio(false));
  Q_Pedido_Romaneio->AfterOpen = [this](data::TDataSet& d) {
    if (data::TField* f = d.FindField("VALOR_TOTAL")) f->SetDisplayFormat(",0.00");
    if (data::TField* f = d.FindField("PESO_TOTAL_PEDIDO")) f->SetDisplayFormat("###,###0.000");
    if (carregamento_) B_Sair->SetEnabled(d.IsEmpty());
    AtualizaBotoesRomaneio();
  };
  Q_Pedido_Romaneio->AfterScroll = [this](data::TDataSet&) { AtualizaBotoesRomaneio(); };
  DS_Pedido_Romaneio = Own<data::TDataSource>(this, "DS_Pedido_Romaneio", "TDataSource");
  DS_Pedido_Romaneio->SetDataSet(Q_Pedido_Romaneio);

  GroupBox1 = Grupo(this, "GroupBox1", "Pedidos");
  GroupBox1->SetBounds(4, 108, 610, 540);
  DBGrid1 = Grade(this, GroupBox1, "DBGrid1", DS_Pedidos);
  DBGrid1->SetBounds(6, 20, 598, 512);
  DBGrid1->SetHint(kSelecione);
  DBGrid1->SetShowHint(true);
  for (auto [campo, titulo, largura] :
       {std::tuple{"NUMERO_PEDIDO", "Pedido", 60}, {"DATA_EMISSAO", "Emissão", 75},
        {"DATA_ENTREGA", "Entrega", 75}, {"VALOR_TOTAL", "Valor", 80},
        {"CODIGO_CLIENTE", "Código", 55}, {"FANTASIA", "Nome Fantasia Cliente", 170},
        {"LOCAL_ENTREGA", "Local de Entrega", 200}, {"CODIGO_MODALIDADE_FRETE", "Frete", 40},
        {"CEP", "CEP", 65}, {"CIDADE", "Cidade", 120}, {"UF", "UF", 30},
        {"BAIRRO", "Bairro", 110}, {"DESCRICAO_COMPOSICAO", "Tipo Comissão", 90},
        {"DATA_ENTREGA", "Previsão Embarque", 110}, {"PESO_TOTAL_PEDIDO", "Peso Pedido", 80}})
    DBGrid1->AddColumn(campo, titulo, largura);
  DBGrid1->OnTitleClick = [](TColumn* c) { OrdenaPorTitulo5(c, TRegraWhere::SemMarcadorWhere); };
  DBGrid1->OnDblClick = [this](TObject* s) { b_AdicionaClick(s); };

  pnBotoes = Painel(this, "pnBotoes");
  pnBotoes->SetBounds(618, 108, 44, 540);
  b_Adiciona_Todos = Botao(this, pnBotoes, "b_Adiciona_Todos", ">>", 4, 180, 36);
  b_Adiciona = Botao(this, pnBotoes, "b_Adiciona", ">", 4, 212, 36);
  b_Remove_Todos = Botao(this, pnBotoes, "b_Remove_Todos", "<<", 4, 260, 36);
  b_Remove = Botao(this, pnBotoes, "b_Remove", "<", 4, 292, 36);
  b_Adiciona_Todos->OnClick = [this](TObject* s) { b_Adiciona_TodosClick(s); };
  b_Adiciona->OnClick = [this](TObject* s) { b_AdicionaClick(s); };
  b_Remove_Todos->OnClick = [this](TObject* s) { b_Remove_TodosClick(s); };
  b_Remove->OnClick = [this](TObject* s) { b_RemoveClick(s); };

  GroupBox2 = Grupo(this, "GroupBox2", "Romaneio");
  GroupBox2->SetBounds(666, 108, 566, 540);
  DBGrid2 = Grade(this, GroupBox2, "DBGrid2", DS_Pedido_Romaneio);
  DBGrid2->SetBounds(6, 20, 554, 512);
  for (auto [campo, titulo, largura] :
       {std::tuple{"ORDEM_CARREGAMENTO", "Ord.", 35}, {"NUMERO_PEDIDO", "Pedido", 60},
        {"DATA_EMISSAO", "Emissão", 75}, {"VALOR_TOTAL", "Valor", 80},
        {"CODIGO_CLIENTE", "Código", 55}, {"FANTASIA", "Nome Fantasia Cliente", 170},
        {"LOCAL_ENTREGA", "Local de Entrega", 200}, {"CODIGO_MODALIDADE_FRETE", "Frete", 40},
        {"DATA_ENTREGA", "Previsão Embarque", 110}, {"CIDADE", "Cidade", 120},
        {"UF", "UF", 30}, {"BAIRRO", "Bairro", 110}, {"PESO_TOTAL_PEDIDO", "Peso Pedido", 80}})
    DBGrid2->AddColumn(campo, titulo, largura);

  pnOrdem = Painel(this, "pnOrdem");
  pnOrdem->SetBounds(1236, 108, 40, 540);
  b_Sobe = Seta(this, pnOrdem, "b_Sobe", "▲", 212);
  b_Sobe->OnClick = [this](TObject* s) { b_SobeClick(s); };
  b_Desce = Seta(this, pnOrdem, "b_Desce", "▼", 260);
  b_Desce->OnClick = [this](TObject* s) { b_DesceClick(s); };

  pnRodape = Painel(this, "pnRodape");
  pnRodape->SetBounds(0, 652, 1280, 44);
  lblQuantidade = Rotulo(this, pnRodape, "lblQuantidade", "Quantidade Pedidos", 670, 14, 130);
  Label4 = Rotulo(this, pnRodape, "Label4", "0", 800, 14, 60);
  lblPeso = Rotulo(this, pnRodape, "lblPeso", "Peso", 880, 14, 40);
  Label5 = Rotulo(this, pnRodape, "Label5", "0.000", 920, 14, 160);
  OnResize = [this](TObject*) { AjustaPaineis(); };

  OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
  b_enviar->SetEnabled(false);
  b_Romaneio->SetEnabled(false);
  b_Remove->SetEnabled(false);
  b_Remove_Todos->SetEnabled(false);
}

TF_AdicionaPedidoRomaneio::~TF_AdicionaPedidoRomaneio() = default;

// Half the width less the button strips for each list; the load list a little narrower, with the
// observation field above it.
void TF_AdicionaPedidoRomaneio::AjustaPaineis() {
  const int largura = ClientWidth();
  const int altura = ClientHeight();
  const int topo = pnTopo->Top() + pnTopo->Height() + 4;
  const int lista = static_cast<int>(std::lround((largura - 44 - 40) / 2.0));
  const int alturaLista = std::max(120, altura - topo - 48);
  pnTopo->SetWidth(largura);
  GroupBox1->SetBounds(4, topo, lista - 4, alturaLista);
  DBGrid1->SetBounds(6, 20, lista - 16, alturaLista - 28);
  pnBotoes->SetBounds(lista + 2, topo, 44, alturaLista);
  GroupBox2->SetBounds(lista + 48, topo, lista - 10, alturaLista);
  DBGrid2->SetBounds(6, 20, lista - 22, alturaLista - 28);
  pnOrdem->SetBounds(largura - 42, topo, 40, alturaLista);
  const int obs = std::max(GroupBox2->Left(), 704);
  lblObservacoes->SetLeft(obs);
  Edit1->SetBounds(obs, 30, std::max(80, largura - obs - 8), 22);
  pnRodape->SetBounds(0, topo + alturaLista + 2, largura, 44);
  lblQuantidade->SetLeft(GroupBox2->Left());
  Label4->SetLeft(GroupBox2->Left() + 132);
  lblPeso->SetLeft(GroupBox2->Left() + 200);
  Label5->SetLeft(GroupBox2->Left() + 240);
}

TF_AdicionaPedidoRomaneioCarregamento::TF_AdicionaPedidoRomaneioCarregamento(TComponent* AOwner)
    : TF_AdicionaPedidoRomaneio(AOwner) {
  SetName("F_AdicionaPedidoRomaneioCarregamento");
  SetCaption("-");
  carregamento_ = true;
  vFiltro_digitacao_pedido = "R";
  chkMeusPedidos->SetVisible(false);
  Q_PedidosRegiao->SetSQLText(
      montagem::SqlPedidosDisponiveis(montagem::TCriterio::Regiao, false, true));
  Q_PedidosEquipe->SetSQLText(
      montagem::SqlPedidosDisponiveis(montagem::TCriterio::Equipe, false, true));
  Q_Pedido_Romaneio->SetSQLText(montagem::SqlPedidosRomaneio(true));
  // The freight column shows CIF or FOB; no commission type.
  for (int i = 0; i < DBGrid1->ColumnCount(); ++i) {
    TColumn* c = DBGrid1->Columns(i);
    if (c->FieldName == "CODIGO_MODALIDADE_FRETE") c->FieldName = "FRETE";
    if (c->FieldName == "DESCRICAO_COMPOSICAO") c->Visible = false;
  }
  for (int i = 0; i < DBGrid2->ColumnCount(); ++i)
    if (DBGrid2->Columns(i)->FieldName == "CODIGO_MODALIDADE_FRETE")
      DBGrid2->Columns(i)->FieldName = "FRETE";
  DBGrid1->ColumnsChanged();
  DBGrid2->ColumnsChanged();
  DBGrid2->OnTitleClick = [](TColumn* c) { OrdenaPorTitulo5(c, TRegraWhere::SemMarcadorWhere); };
}

// ------------------------------------------------------------------ state

std::int64_t TF_AdicionaPedidoRomaneio::Romaneio() const {
  return sequencial_romaneio.empty() ? 0 : std::stoll(sequencial_romaneio);
}

void TF_AdicionaPedidoRomaneio::AbrePedidos() {
  TF_DigitacaoPedido* lista = F_DigitacaoPedido;
  Q_Pedidos->Close();
  Liga(*Q_Pedidos, "CODIGO_EMPRESA",
       lista ? rtl::Variant(static_cast<long long>(lista->EmpresaLista())) : EmpresaAtual());
  const rtl::TDateTime hoje = rtl::DateOf(DataServidor());
  Liga(*Q_Pedidos, "DATA_INICIAL", rtl::Variant(lista ? lista->Data->Date() : hoje));
  Liga(*Q_Pedidos, "DATA_FINAL", rtl::Variant(lista ? lista->DataFinal->Date() : hoje));
  Liga(*Q_Pedidos, "VISUALIZA_PEDIDOS_USUARIO",
       rtl::Variant(static_cast<long long>(chkMeusPedidos->Checked() ? 1 : 0)));
  const std::string equipe = lista ? lista->EqpVenda() : "0";
  Liga(*Q_Pedidos, "EQUIPE", rtl::Variant(equipe.empty() ? std::string("0") : equipe));
  long long regiao = 0;
  try {
    regiao = lista ? std::stoll(lista->RegVenda()) : 0;
  } catch (const std::exception&) {
    regiao = 0;
  }
  Liga(*Q_Pedidos, "REGIAO", rtl::Variant(regiao));
  Liga(*Q_Pedidos, "DATA_INICIAL_FILTRO", rtl::Variant(EDT_DataInicial->Date()));
  Liga(*Q_Pedidos, "DATA_FINAL_FILTRO", rtl::Variant(EDT_DataFinal->Date()));
  Q_Pedidos->Open();
  DBGrid1->SelectedRows().Clear();
}

void TF_AdicionaPedidoRomaneio::ReabreListas() {
  AbrePedidos();
  if (sequencial_romaneio.empty()) return;
  Q_Pedido_Romaneio->Close();
  Liga(*Q_Pedido_Romaneio, "CODIGO_EMPRESA", Campo(*Q_Pedidos, "CODIGO_EMPRESA").IsNull()
                                                 ? ValorConsulta(
                                                       "SELECT CODIGO_EMPRESA FROM "
                                                       "ZELTA_VEN.ROMANEIO WHERE "
                                                       "SEQUENCIAL_ROMANEIO = :R",
                                                       {{"R", rtl::Variant(static_cast<long long>(
                                                                  Romaneio()))}})
                                                 : Campo(*Q_Pedidos, "CODIGO_EMPRESA"));
  Liga(*Q_Pedido_Romaneio, "SEQUENCIAL_ROMANEIO",
       rtl::Variant(static_cast<long long>(Romaneio())));
  Q_Pedido_Romaneio->Open();
  DBGrid2->SelectedRows().Clear();
  Label4->SetCaption(std::to_string(montagem::QuantidadePedidosRomaneio(Romaneio())));
}

void TF_AdicionaPedidoRomaneio::AtualizaPeso() {
  if (sequencial_romaneio.empty()) return;
  const double peso = carregamento_ ? montagem::PesoItensRomaneio(Romaneio())
                                    : montagem::PesoRomaneio(Romaneio());
  Label5->SetCaption(rtl::FormatFloat("###,###,##0.000", peso) + " KG");
}

void TF_AdicionaPedidoRomaneio::AtualizaBotoesRomaneio() {
  const bool tem = Q_Pedido_Romaneio->Active() && !Q_Pedido_Romaneio->IsEmpty();
  const bool expedido = tem && Num(*Q_Pedido_Romaneio, "QDTE_EXPEDIDO") > 0;
  b_Remove->SetEnabled(tem && !expedido);
  b_Remove_Todos->SetEnabled(tem && !expedido);
  const int ordem = tem ? static_cast<int>(Num(*Q_Pedido_Romaneio, "ORDEM_CARREGAMENTO")) : 0;
  b_Sobe->SetEnabled(tem && ordem != 1);
  b_Desce->SetEnabled(tem && ordem != montagem::MaiorOrdemCarregamento(Romaneio()));
}

void TF_AdicionaPedidoRomaneio::ComRomaneio() {
  GroupBox2->SetCaption(" Romaneio Número - " + sequencial_romaneio);
  B_Sair->SetEnabled(false);
  b_enviar->SetEnabled(true);
}

void TF_AdicionaPedidoRomaneio::SemRomaneio() {
  Q_Pedido_Romaneio->Close();
  sequencial_romaneio.clear();
  Label4->SetCaption("0");
  Label5->SetCaption("0.000");
  GroupBox2->SetCaption("Romaneio");
  B_Sair->SetEnabled(true);
  b_enviar->SetEnabled(false);
  b_Remove->SetEnabled(false);
  b_Remove_Todos->SetEnabled(false);
  VerificaRomaneiosAbertos();
}

void TF_AdicionaPedidoRomaneio::VerificaRomaneiosAbertos() {
  const bool abertos = montagem::PossuiRomaneioAberto();
  b_Romaneio->SetEnabled(abertos);
  b_Romaneio->SetVisible(abertos);
}

std::vector<std::int64_t> TF_AdicionaPedidoRomaneio::PedidosDoRomaneio() {
  std::vector<std::int64_t> r;
  if (!Q_Pedido_Romaneio->Active()) return r;
  for (Q_Pedido_Romaneio->First(); !Q_Pedido_Romaneio->Eof(); Q_Pedido_Romaneio->Next())
    r.push_back(static_cast<std::int64_t>(Num(*Q_Pedido_Romaneio, "SEQUENCIAL_PEDIDO")));
  return r;
}

// ------------------------------------------------------------------ show and filters

void TF_AdicionaPedidoRomaneio::FormShow(TObject* Sender) {
  TF_Single_Form5::FormShow(Sender);
  AjustaPaineis();
  EDT_DataInicial->SetDate(rtl::DateOf(DataServidor()));
  EDT_DataFinal->SetDate(rtl::DateOf(DataServidor()));
  existe_romaneio = 0;
  FIsRegiao = FIsEquipe = false;
  if (vFiltro_digitacao_pedido != "R") {
    FIsEquipe = true;
    FSQLRomaneio = Q_PedidosEquipe->SQL().Text();
  } else {
    FIsRegiao = true;
    FSQLRomaneio = Q_PedidosRegiao->SQL().Text();
  }
  Q_Pedidos->SetSQLText(FSQLRomaneio);
  // Orders preselected in the list are offered whatever their emission date.
  const bool preselecao =
      !carregamento_ &&
      ValorConsulta("SELECT COUNT(*) FROM ZELTA.CLAUSULA_IN WHERE CHAVE = 2").AsInteger() > 0;
  Liga(*Q_Pedidos, "FILTRAR_DATA", rtl::Variant(static_cast<long long>(preselecao ? 0 : 1)));
  TF_DigitacaoPedido* lista = F_DigitacaoPedido;
  const bool somenteMeus = !carregamento_ && lista && lista->Q_VerificaPermissao->Active() &&
                           Num(*lista->Q_VerificaPermissao, "VISUALIZA_PEDIDOS_USUARIO") == 1;
  chkMeusPedidos->SetChecked(somenteMeus);
  chkMeusPedidos->SetEnabled(!somenteMeus);
  AbrePedidos();
  SemRomaneio();
  EDT_DataInicial->SetEnabled(CHK_FiltroData->Checked());
  EDT_DataFinal->SetEnabled(CHK_FiltroData->Checked());
  B_Filtrar->SetEnabled(CHK_FiltroData->Checked());
  if (!carregamento_) rdgNomeSocialRazaoSocialPropertiesChange(nullptr);
}

void TF_AdicionaPedidoRomaneio::chkMeusPedidosClick(TObject*) {
  const rtl::Variant filtrar = Q_Pedidos->Params().FindParam("FILTRAR_DATA")
                                   ? Q_Pedidos->Params().ParamByName("FILTRAR_DATA")->Value()
                                   : rtl::Variant(1LL);
  Q_Pedidos->Close();
  Q_Pedidos->SetSQLText(FSQLRomaneio);
  Liga(*Q_Pedidos, "FILTRAR_DATA", filtrar);
  AbrePedidos();
  VerificaRomaneiosAbertos();
}

void TF_AdicionaPedidoRomaneio::CHK_FiltroDataClick(TObject*) {
  const rtl::TDateTime hoje = rtl::DateOf(DataServidor());
  EDT_DataInicial->SetDate(hoje);
  EDT_DataFinal->SetDate(hoje);
  const bool ligado = CHK_FiltroData->Checked();
  EDT_DataInicial->SetEnabled(ligado);
  EDT_DataFinal->SetEnabled(ligado);
  B_Filtrar->SetEnabled(ligado);
}

void TF_AdicionaPedidoRomaneio::B_FiltrarClick(TObject*) {
  if (!CHK_FiltroData->Checked()) return;
  Q_Pedidos->Close();
  Q_Pedidos->SetSQLText(montagem::SqlPedidosDisponiveis(
      FIsEquipe ? montagem::TCriterio::Equipe : montagem::TCriterio::Regiao, true, carregamento_));
  AbrePedidos();
}

void TF_AdicionaPedidoRomaneio::rdgNomeSocialRazaoSocialPropertiesChange(TObject*) {
  const bool razao = rdgNomeSocialRazaoSocial->ItemIndex() == 1;
  for (TDBGrid* g : {DBGrid1, DBGrid2}) {
    TColumn* c = g->Columns(5);
    c->FieldName = razao ? "RAZAO_SOCIAL_CLIENTE" : "FANTASIA";
    c->SetTitleCaption(razao ? "Razão Social" : "Nome Fantasia");
    g->ColumnsChanged();
  }
}

// ------------------------------------------------------------------ choosing the load

bool TF_AdicionaPedidoRomaneio::CriaOuSelecionaRomaneio(std::int64_t pedidoReferencia) {
  rtl::Variant alterar = ValorConsulta(
      "SELECT NVL(ALTERAR_PEDIDOS, 0) FROM ZELTA_RH.FUNCIONARIO WHERE USERNAME = USER");
  const bool pergunta = !alterar.IsNull() && alterar.AsInteger() == 1;
  if (pergunta && MessageDlg("Deseja gerar um novo romaneio? ", mtConfirmation,
                             {mbYes, mbNo}) != mrYes) {
    auto* dialogo = Create<TF_DigitacaoPedidoSelecionaRomaneio>(this, this);
    struct Libera {
      TF_DigitacaoPedidoSelecionaRomaneio* d;
      ~Libera() { d->Free(); }
    } libera{dialogo};
    dialogo->vFiltroDigitacaoPedido = vFiltro_digitacao_pedido;
    dialogo->ShowModal();
    if (dialogo->cancela == 1) return false;
    ValidaRomaneioRoteirizado(Romaneio());
    if (montagem::ZavarudiRomaneio(Romaneio()) > 0) {
      MessageDlg(kZavarudi, mtError, {mbOK});
      sequencial_romaneio.clear();
      return false;
    }
    return true;
  }
  // The load row is made inside the add's own transaction, with its orders.
  novoRomaneio_ = pedidoReferencia;
  return true;
}

void TF_AdicionaPedidoRomaneio::b_RomaneioClick(TObject*) {
  rtl::Variant v = PesquisaRomaneio(montagem::SqlRomaneiosAbertos(), data::TParams(), 1);
  if (v.IsNull()) return;
  const auto escolhido = static_cast<std::int64_t>(v.AsFloat());
  ValidaRomaneioRoteirizado(escolhido);
  sequencial_romaneio = std::to_string(escolhido);
  ReabreListas();
  HabilitaBotoesRoteirizacao(escolhido);
  ComRomaneio();
  existe_romaneio = 1;
}

void TF_AdicionaPedidoRomaneio::ValidaRomaneioRoteirizado(std::int64_t romaneio) {
  const std::string recusa = montagem::RecusaRomaneioRoteirizado(romaneio);
  if (recusa.empty()) return;
  sequencial_romaneio.clear();
  MessageDlg(recusa, mtWarning, {mbOK});
  rtl::Abort();
}

void TF_AdicionaPedidoRomaneio::HabilitaBotoesRoteirizacao(std::int64_t romaneio) {
  const bool permite = montagem::RecusaRomaneioRoteirizado(romaneio).empty();
  for (TButton* b : {b_Adiciona_Todos, b_Adiciona, b_Remove_Todos, b_Remove}) b->SetEnabled(permite);
  b_Sobe->SetEnabled(permite);
  b_Desce->SetEnabled(permite);
}

// ------------------------------------------------------------------ adding

TF_AdicionaPedidoRomaneio::TSelecionado TF_AdicionaPedidoRomaneio::Atual() {
  TSelecionado s;
  if (!Q_Pedidos->Active() || Q_Pedidos->IsEmpty()) return s;
  s.pedido = static_cast<std::int64_t>(Num(*Q_Pedidos, "SEQUENCIAL_PEDIDO"));
  s.numero = Txt(*Q_Pedidos, "NUMERO_PEDIDO");
  s.zavarudi = Txt(*Q_Pedidos, "COMPOSICAO") == "R" && Num(*Q_Pedidos, "QTDE_ZAVARUDI") > 0;
  return s;
}

std::vector<TF_AdicionaPedidoRomaneio::TSelecionado> TF_AdicionaPedidoRomaneio::Selecionados(
    bool todos) {
  std::vector<TSelecionado> r;
  if (!Q_Pedidos->Active() || Q_Pedidos->IsEmpty()) return r;
  data::TBookmark marca = Q_Pedidos->GetBookmark();
  Q_Pedidos->DisableControls();
  for (Q_Pedidos->First(); !Q_Pedidos->Eof(); Q_Pedidos->Next())
    if (todos || DBGrid1->SelectedRows().Find(Q_Pedidos->GetBookmark())) r.push_back(Atual());
  Q_Pedidos->GotoBookmark(marca);
  Q_Pedidos->EnableControls();
  return r;
}

void TF_AdicionaPedidoRomaneio::IncluiPedidosRomaneio(const std::vector<std::int64_t>& pedidos,
                                                      const std::vector<int>& ordens,
                                                      TNumeracao numeracao) {
  // The defaulting-client questions come first: no transaction waits on a clerk's answer.
  // The overdue titles are read once per company for the whole add; the questions stay per order.
  TF_DigitacaoPedido* lista = F_DigitacaoPedido;
  std::map<std::int64_t, std::map<std::int64_t, rtl::TDateTime>> vencidos;
  std::optional<rtl::TDateTime> agora;
  std::vector<montagem::TPedidoIncluir> incluir;
  for (std::size_t i = 0; i < pedidos.size(); ++i) {
    if (!Q_Pedidos->Locate("SEQUENCIAL_PEDIDO",
                           rtl::Variant(static_cast<long long>(pedidos[i]))))
      continue;
    montagem::TPedidoIncluir p;
    p.pedido = pedidos[i];
    p.numero = Txt(*Q_Pedidos, "NUMERO_PEDIDO");
    p.ordem = i < ordens.size() ? ordens[i] : -1;
    const auto empresa = static_cast<std::int64_t>(Num(*Q_Pedidos, "CODIGO_EMPRESA"));
    const double cliente = Num(*Q_Pedidos, "CODIGO_CLIENTE");
    std::optional<rtl::TDateTime> vencimento;
    if (lista) {
      auto daEmpresa = vencidos.find(empresa);
      if (daEmpresa == vencidos.end())
        daEmpresa = vencidos.emplace(empresa, montagem::VencimentosMaisAntigos(empresa)).first;
      auto v = daEmpresa->second.find(static_cast<std::int64_t>(cliente));
      if (v != daEmpresa->second.end()) vencimento = v->second;
    }
    if (vencimento) {
      if (!lista->confirmaClienteInadimplenteRomaneio(cliente, vencimento)) continue;
      p.usuario = lista->usuarioInclusaoRomaneio;
      p.data = lista->dataInclusaoRomaneio;
    } else {
      if (!agora) agora = DataServidor();
      p.usuario = UsuarioAtual();
      p.data = *agora;
    }
    incluir.push_back(p);
  }
  // The load (when new), the attach and the renumbering: done whole or not at all.
  std::vector<std::string> tomados;
  const bool novo = novoRomaneio_ != 0;
  try {
    EmTransacao([&] {
      if (novo) sequencial_romaneio = std::to_string(montagem::CriaRomaneio(novoRomaneio_));
      const std::int64_t romaneio = Romaneio();
      tomados = montagem::IncluiPedidos(romaneio, incluir);
      const int quantidade = montagem::QuantidadePedidosRomaneio(romaneio);
      if (novo && quantidade == 0) {
        // Nothing went in (taken meanwhile or refused): no load is left behind for them.
        montagem::ExcluiRomaneioVazio(romaneio, carregamento_);
        return;
      }
      if (numeracao == TNumeracao::Posicao) montagem::RenumeraRomaneio(romaneio, carregamento_);
      if (numeracao == TNumeracao::Quantidade)
        montagem::AtribuiOrdemCarregamento(pedidos, quantidade);
    });
  } catch (...) {
    novoRomaneio_ = 0;
    if (novo) sequencial_romaneio.clear();
    throw;
  }
  novoRomaneio_ = 0;
  if (!tomados.empty()) {
    std::string linhas;
    for (const std::string& n : tomados) linhas += "\rPedido " + n;
    MessageDlg(
        "Atenção! Estes pedidos foram incluídos em outro romaneio por outro usuário depois que a "
        "lista foi lida e não foram adicionados:" +
            linhas,
        mtWarning, {mbOK});
  }
}

std::string TF_AdicionaPedidoRomaneio::Classifica(const std::vector<TSelecionado>& pedidos,
                                                  bool semZavarudi,
                                                  std::vector<std::int64_t>& zavarudi,
                                                  std::vector<std::int64_t>& outros) {
  std::string mensagem;
  for (const TSelecionado& s : pedidos) {
    if (s.zavarudi && !semZavarudi) {
      zavarudi.push_back(s.pedido);
      mensagem += std::to_string(s.pedido) + ", ";
    } else {
      outros.push_back(s.pedido);
    }
  }
  return " É necessário criar um Romaneio para cada Pedido de Representante do tipo Zavarudi! Os "
         "pedidos: " +
         mensagem + "não serão incluidos no romaneio!";
}

std::vector<std::int64_t> TF_AdicionaPedidoRomaneio::ParaRomaneioNovo(
    const std::vector<std::int64_t>& zavarudi, const std::vector<std::int64_t>& outros,
    const std::string& naoIncluidos) {
  if (zavarudi.size() > 1 && outros.empty()) {
    MessageDlg(kZavarudi, mtError, {mbOK});
    rtl::Abort();
  }
  if (!zavarudi.empty() && !outros.empty()) MessageDlg(naoIncluidos, mtInformation, {mbOK});
  return outros.empty() ? zavarudi : outros;
}

std::vector<std::int64_t> TF_AdicionaPedidoRomaneio::ParaRomaneioAberto(
    const std::vector<std::int64_t>& zavarudi, const std::vector<std::int64_t>& outros,
    const std::string& naoIncluidos) {
  if (!carregamento_ && montagem::ZavarudiRomaneio(Romaneio()) > 0) {
    MessageDlg("O Romaneio já possui um representante Zavarudi. Crie um novo Romaneio!! ",
               mtInformation, {mbOK});
    rtl::Abort();
  }
  // Zavarudi orders never join an open load; the clerk is told which stay out.
  if (!zavarudi.empty()) {
    MessageDlg(naoIncluidos, mtInformation, {mbOK});
    if (outros.empty()) rtl::Abort();
  }
  return outros;
}

void TF_AdicionaPedidoRomaneio::ValidaObjetoCusto(const std::vector<std::int64_t>& pedidos,
                                                  std::int64_t romaneio) {
  if (!carregamento_) return;
  if (std::int64_t diferente =
          montagem::PedidoObjetoCustoDiferente(romaneio, pedidos, novoRomaneio_)) {
    novoRomaneio_ = 0;
    ReabreListas();
    MessageDlg("A categoria do pedido (" + std::to_string(diferente) +
                   ") não possui o mesmo objeto de custo do romaneio!",
               mtError, {mbOK});
    rtl::Abort();
  }
}

void TF_AdicionaPedidoRomaneio::Conclui() {
  if (!sequencial_romaneio.empty() && montagem::QuantidadePedidosRomaneio(Romaneio()) > 0) {
    ReabreListas();
    ComRomaneio();
    AtualizaPeso();
    return;
  }
  AbrePedidos();
  SemRomaneio();
}

void TF_AdicionaPedidoRomaneio::b_AdicionaClick(TObject*) {
  clausula_in.clear();
  count = 0;
  std::vector<TSelecionado> selecionados = Selecionados(false);
  if (selecionados.empty()) {
    MessageDlg(kSelecione, mtError, {mbOK});
    rtl::Abort();
  }
  const TSelecionado atual = Atual();
  std::vector<std::int64_t> zavarudi, outros;
  const std::string naoIncluidos = Classifica(selecionados, false, zavarudi, outros);
  const bool aberto = Q_Pedido_Romaneio->Active();
  std::vector<std::int64_t> incluir;
  if (carregamento_) {
    if (!zavarudi.empty() && !(zavarudi.size() == 1 && selecionados.size() == 1)) {
      MessageDlg(kZavarudi, mtError, {mbOK});
      rtl::Abort();
    }
    if (aberto && montagem::ZavarudiRomaneio(Romaneio()) > 0 &&
        Txt(*Q_Pedidos, "COMPOSICAO") == "R") {
      MessageDlg("O Romaneio já possui um represente Zavarudi. Crie um novo Romaneio!! ",
                 mtInformation, {mbOK});
      rtl::Abort();
    }
    for (const TSelecionado& s : selecionados) incluir.push_back(s.pedido);
  } else if (!aberto) {
    incluir = ParaRomaneioNovo(zavarudi, outros, naoIncluidos);
  } else {
    incluir = ParaRomaneioAberto(zavarudi, outros, naoIncluidos);
  }
  if (!aberto) {
    sequencial_romaneio.clear();
    if (!CriaOuSelecionaRomaneio(atual.pedido)) rtl::Abort();
  }
  ValidaObjetoCusto(incluir, Romaneio());
  ordem_carregamento = novoRomaneio_ ? 0 : montagem::MaiorOrdemCarregamento(Romaneio());
  std::vector<int> ordens;
  for (std::int64_t p : incluir) {
    clausula_in += (clausula_in.empty() ? "" : ",") + std::to_string(p);
    ++ordem_carregamento;
    ++count;
    ordens.push_back(carregamento_ || existe_romaneio == 1 ? ordem_carregamento : -1);
  }
  // One add shares one loading order in the loading-order variant.
  if (carregamento_) std::fill(ordens.begin(), ordens.end(), ordem_carregamento);
  TNumeracao numeracao = TNumeracao::Nenhuma;
  if (existe_romaneio == 0)
    numeracao = carregamento_ && aberto ? TNumeracao::Quantidade : TNumeracao::Posicao;
  IncluiPedidosRomaneio(incluir, ordens, numeracao);
  Conclui();
  if (existe_romaneio == 0 && Q_Pedido_Romaneio->Active()) Q_Pedido_Romaneio->Last();
}

void TF_AdicionaPedidoRomaneio::b_Adiciona_TodosClick(TObject*) {
  clausula_in.clear();
  count = 0;
  if (carregamento_ && Q_Pedidos->Active() && Num(*Q_Pedidos, "QTDE_ZAVARUDI") > 1) {
    MessageDlg(kZavarudi, mtError, {mbOK});
    rtl::Abort();
  }
  AbrePedidos();
  std::vector<TSelecionado> todos = Selecionados(true);
  if (todos.empty()) {
    // Nothing left to add: nothing attached, the weight shows nothing.
    Label5->SetCaption(rtl::FormatFloat("###,###,##0.000", 0) + " KG");
    return;
  }
  Q_Pedidos->First();
  const TSelecionado primeiro = Atual();
  std::vector<std::int64_t> zavarudi, outros;
  const std::string naoIncluidos = Classifica(todos, carregamento_, zavarudi, outros);
  const bool aberto = Q_Pedido_Romaneio->Active();
  std::vector<std::int64_t> incluir;
  if (!aberto) {
    incluir = ParaRomaneioNovo(zavarudi, outros, naoIncluidos);
    sequencial_romaneio.clear();
    if (!CriaOuSelecionaRomaneio(primeiro.pedido)) rtl::Abort();
  } else {
    incluir = ParaRomaneioAberto(zavarudi, outros, naoIncluidos);
  }
  ValidaObjetoCusto(incluir, Romaneio());
  ordem_carregamento = novoRomaneio_ ? 0 : montagem::MaiorOrdemCarregamento(Romaneio());
  std::vector<int> ordens;
  for (std::int64_t p : incluir) {
    clausula_in += (clausula_in.empty() ? "" : ",") + std::to_string(p);
    ordens.push_back(++ordem_carregamento);
    ++count;
  }
  // A new load in the loading-order variant takes one loading order for the whole add.
  if (carregamento_ && !aberto) std::fill(ordens.begin(), ordens.end(), ordem_carregamento);
  IncluiPedidosRomaneio(incluir, ordens,
                        !aberto && existe_romaneio == 0 ? TNumeracao::Posicao
                                                        : TNumeracao::Nenhuma);
  Conclui();
}

// ------------------------------------------------------------------ removing

void TF_AdicionaPedidoRomaneio::RemoveSelecionados(bool todos) {
  if (!Q_Pedido_Romaneio->Active() || Q_Pedido_Romaneio->IsEmpty()) {
    MessageDlg(kSelecione, mtError, {mbOK});
    rtl::Abort();
  }
  std::vector<std::int64_t> remover;
  data::TBookmark marca = Q_Pedido_Romaneio->GetBookmark();
  for (Q_Pedido_Romaneio->First(); !Q_Pedido_Romaneio->Eof(); Q_Pedido_Romaneio->Next()) {
    const bool marcado = DBGrid2->SelectedRows().Find(Q_Pedido_Romaneio->GetBookmark());
    const bool livre = Num(*Q_Pedido_Romaneio, "ITEM_EXPEDIDO") <= 0;
    if (!(marcado || (todos && (!carregamento_ || livre)))) continue;
    if (Txt(*Q_Pedido_Romaneio, "SITUACAO") == "F") {
      MessageDlg("Operação não Permitida! O Pedido (" +
                     Txt(*Q_Pedido_Romaneio, "SEQUENCIAL_PEDIDO") + "), está Faturado!",
                 mtError, {mbOK});
      rtl::Abort();
    }
    remover.push_back(static_cast<std::int64_t>(Num(*Q_Pedido_Romaneio, "SEQUENCIAL_PEDIDO")));
  }
  if (remover.empty()) {
    Q_Pedido_Romaneio->GotoBookmark(marca);
    MessageDlg(kSelecione, mtError, {mbOK});
    rtl::Abort();
  }
  const std::int64_t romaneio = Romaneio();
  std::vector<std::string> alterados;
  bool vazio = false;
  EmTransacao([&] {
    alterados = montagem::RemovePedidos(romaneio, remover);
    vazio = montagem::QuantidadePedidosRomaneio(romaneio) == 0;
    if (vazio)
      montagem::ExcluiRomaneioVazio(romaneio, carregamento_);
    else if (!todos)
      montagem::RenumeraRomaneio(romaneio, carregamento_);
  });
  if (!alterados.empty()) {
    std::string linhas;
    for (const std::string& n : alterados) linhas += "\rPedido " + n;
    MessageDlg(
        "Atenção! Estes pedidos foram alterados por outro usuário depois que a lista foi lida e "
        "ficaram como ele os deixou:" +
            linhas,
        mtWarning, {mbOK});
  }
  if (vazio || todos) {
    AbrePedidos();
    SemRomaneio();
    return;
  }
  ReabreListas();
  AtualizaPeso();
}

void TF_AdicionaPedidoRomaneio::b_RemoveClick(TObject*) {
  if (DBGrid2->SelectedRows().Count() == 0) {
    MessageDlg(kSelecione, mtError, {mbOK});
    rtl::Abort();
  }
  RemoveSelecionados(false);
}

void TF_AdicionaPedidoRomaneio::b_Remove_TodosClick(TObject*) {
  RemoveSelecionados(true);
}

// ------------------------------------------------------------------ loading order

void TF_AdicionaPedidoRomaneio::MoveOrdem(const char* rotina) {
  if (!Q_Pedido_Romaneio->Active() || Q_Pedido_Romaneio->IsEmpty()) return;
  const rtl::Variant pedido = Campo(*Q_Pedido_Romaneio, "SEQUENCIAL_PEDIDO");
  // The block commits only its own move.
  EmTransacao([&] {
    ExecutaComando(std::string("BEGIN ZELTA_VEN.PKG_PEDIDO.") + rotina + "(:R, :P); END;",
                   {{"R", rtl::Variant(static_cast<long long>(Romaneio()))}, {"P", pedido}});
  });
  ReabreListas();
  Q_Pedido_Romaneio->Locate("SEQUENCIAL_PEDIDO", pedido);
}

void TF_AdicionaPedidoRomaneio::b_SobeClick(TObject*) {
  MoveOrdem("ADIANTA_ORDEM_CARREGAMENTO");
}

void TF_AdicionaPedidoRomaneio::b_DesceClick(TObject*) {
  MoveOrdem("RETARDA_ORDEM_CARREGAMENTO");
}

// ------------------------------------------------------------------ sending and closing

void TF_AdicionaPedidoRomaneio::b_EnviarClick(TObject*) {
  if (sequencial_romaneio.empty()) return;
  const std::int64_t romaneio = Romaneio();
  if (TF_DigitacaoPedido* lista = F_DigitacaoPedido)
    if (!lista->ValidaTipoFretePedidoRomaneio(static_cast<double>(romaneio))) rtl::Abort();
  if (ConsultaSefazExpedicaoDisponivel())
    ExigeConsultaSefazExpedicao(
        static_cast<double>(romaneio),
        "OPERAÇÃO NÃO PERMITIDA! O Romaneio (" + sequencial_romaneio +
            ") possui Cliente(s) Bloqueado(s). ",
        "Existem pedidos que não puderam ser consultados na Sefaz. Deseja Liberar o Romaneio para "
        "Expedição?");
  bool inverte = false;
  if (!carregamento_) {
    rtl::Variant ordemEntrega = ValorConsulta(
        "SELECT NVL(P.UTILIZA_ORDEM_ENTREGA, 0) FROM ZELTA_VEN.PARAMETROS P, ZELTA_VEN.ROMANEIO R"
        " WHERE P.CODIGO_EMPRESA = R.CODIGO_EMPRESA AND R.SEQUENCIAL_ROMANEIO = :R",
        {{"R", rtl::Variant(static_cast<long long>(romaneio))}});
    if (ordemEntrega.IsNull()) {
      MessageDlg("É necessário configurar o tipo da ordem do romaneio \rno programa de parâmetros "
                 "de vendas. ",
                 mtWarning, {mbOK});
      rtl::Abort();
    }
    inverte = ordemEntrega.AsInteger() == 1;
  }
  montagem::EnviaExpedicao(romaneio, Edit1->Text(), inverte);
  GroupBox2->SetCaption("Romaneio");
  B_Sair->SetEnabled(true);
  b_enviar->SetEnabled(false);
  Q_Pedido_Romaneio->Close();
  sequencial_romaneio.clear();
  Label4->SetCaption("0");
  Label5->SetCaption("0.000");
  VerificaRomaneiosAbertos();
  Edit1->SetText("");
}

void TF_AdicionaPedidoRomaneio::FormClose(TObject*, TCloseAction& Action) {
  if (!Q_Pedido_Romaneio->Active() || Q_Pedido_Romaneio->IsEmpty()) return;
  if (carregamento_) {
    Action = caNone;
    return;
  }
  try {
    if (MessageDlg("Deseja enviar o romaneio gerado para expedição ?", mtConfirmation,
                   {mbYes, mbNo}) == mrYes)
      b_EnviarClick(nullptr);
    else
      b_Remove_TodosClick(nullptr);
  } catch (const std::exception&) {
    // A stop inside the send keeps the window open.
    Action = caNone;
  }
}

// ------------------------------------------------------------------ choosing an existing load

TF_DigitacaoPedidoSelecionaRomaneio::TF_DigitacaoPedidoSelecionaRomaneio(
    TComponent* AOwner, TF_AdicionaPedidoRomaneio* montagem)
    : TF_Single_Form5(AOwner), montagem_(montagem) {
  SetName("F_DigitacaoPedidoSelecionaRomaneio");
  SetCaption("Selecione o Romaneio");
  SetClientWidth(320);
  SetClientHeight(110);
  SetPosition(poScreenCenter);
  SetBorderStyle(bsDialog);
  B_Sair->SetCaption("&Ok");
  SpeedButton3 = NovoBotaoFerramenta(this, ToolBar1, "SpeedButton3", "&Cancel", "Sair do programa");
  SpeedButton3->OnClick = [this](TObject* s) { SpeedButton3Click(s); };
  Sair1->SetCaption("C&onfirma");
  Sair1->SetShortCut(ShortCut(VK_RETURN, 0));
  Rotulo(this, this, "Romaneio", 16, 62, 70);
  NumEdit1 = controles::Numero(this, this, "NumEdit1", 90, 58, 120, true);
  NumEdit1->SetAlignment(taRightJustify);
  SpeedButton1 = controles::Pesquisa(this, this, "SpeedButton1", 214, 58);
  SpeedButton1->OnClick = [this](TObject* s) { SpeedButton1Click(s); };
  // Closing through the close box is a cancel.
  cancela = 1;
}

// Only loads of the list's company are offered.
rtl::Variant TF_DigitacaoPedidoSelecionaRomaneio::Empresa() const {
  return F_DigitacaoPedido
             ? rtl::Variant(static_cast<long long>(F_DigitacaoPedido->EmpresaLista()))
             : EmpresaAtual();
}

void TF_DigitacaoPedidoSelecionaRomaneio::SpeedButton1Click(TObject*) {
  NumEdit1->SetFocus();
  data::TParams parametros;
  parametros.CreateParam(data::ftFloat, "EMPRESA")->SetValue(Empresa());
  rtl::Variant v = PesquisaRomaneio(
      montagem::SqlRomaneiosSelecionaveis(vFiltroDigitacaoPedido == "R"), parametros, 2);
  if (!v.IsNull()) NumEdit1->SetValue(v.AsFloat());
}

void TF_DigitacaoPedidoSelecionaRomaneio::B_SairClick(TObject* Sender) {
  const long long numero = static_cast<long long>(NumEdit1->Value());
  rtl::Variant achado = ValorConsulta(
      "SELECT COUNT(*) FROM (" +
          montagem::SqlRomaneiosSelecionaveis(vFiltroDigitacaoPedido == "R") +
          "\n   AND R.SEQUENCIAL_ROMANEIO = :ROMANEIO) X",
      {{"ROMANEIO", rtl::Variant(numero)}, {"EMPRESA", Empresa()}});
  if (achado.AsInteger() == 0) {
    MessageDlg("Atenção! Romaneio não encontrado.", mtInformation, {mbOK});
    return;
  }
  montagem_->sequencial_romaneio = std::to_string(numero);
  montagem_->existe_romaneio = 1;
  cancela = 0;
  TF_Single_Form5::B_SairClick(Sender);
}

void TF_DigitacaoPedidoSelecionaRomaneio::SpeedButton3Click(TObject* Sender) {
  cancela = 1;
  TF_Single_Form5::B_SairClick(Sender);
}
