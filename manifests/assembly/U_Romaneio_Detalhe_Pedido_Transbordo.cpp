#include "manifests/assembly/U_Romaneio_Detalhe_Pedido_Transbordo.h"

#include <functional>
#include <string>
#include <vector>

#include "frame/forms/C_Global_Form.h"
#include "frame/DataModuleLibrary.h"
#include "frame/routines/U_ZELTA.h"
#include "manifests/ControlesJanela.h"
#include "manifests/assembly/ListasMontagem.h"
#include "manifests/assembly/U_Romaneio_Detalhe_Ordem_Carregamento.h"
#include "manifests/assembly/U_Romaneio_Detalhe_Pedido_Romaneio_Feriado.h"
#include "manifests/assembly/MontagemCarga.h"
#include "manifests/assembly/Transbordo.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"

using namespace vcl;
using controles::Coluna;

namespace {

TButton* Botao(TForm* dono, TWinControl* pai, const char* nome, const char* texto, int x, int y,
               int largura, const char* dica = nullptr) {
  TButton* b = controles::Botao(dono, pai, nome, texto, x, y, largura);
  if (dica) {
    b->SetHint(dica);
    b->SetShowHint(true);
  }
  return b;
}

void ColunasNota(TcxGridDBTableView* v) {
  v->Editing = true;
  TcxGridDBColumn* marca = Coluna(v, "SELECIONA", " ", 30);
  marca->CheckBox = true;
  marca->Editing = true;
  Coluna(v, "SEQUENCIAL_PEDIDO", "Pedido", 70);
  Coluna(v, "DOCUMENTO", "Documento", 80);
  Coluna(v, "ESPECIE", "Espécie", 60);
  Coluna(v, "DATA_EMISSAO", "Emissão", 80);
  Coluna(v, "VALOR_TOTAL", "Valor", 90);
  Coluna(v, "CODIGO_CLIENTE", "Código", 60);
  Coluna(v, "RAZAO_SOCIAL", "Razão Social", 180);
  Coluna(v, "NOME_FANTAZIA", "Nome Fantasia", 140);
  Coluna(v, "CODIGO_SETOR_ENTREGA", "Código", 60);
  Coluna(v, "SETOR_ENTREGA", "Setor de Entrega", 120);
  Coluna(v, "CEP_LOCAL_ENTREGA", "CEP", 80);
  Coluna(v, "ENDERECO_LOCAL_ENTREGA", "Endereço", 180);
  Coluna(v, "BAIRRO_LOCAL_ENTREGA", "Bairro", 110);
  Coluna(v, "CIDADE", "Cidade", 120);
  Coluna(v, "UF_LOCAL_ENTREGA", "UF", 40);
  Coluna(v, "ID_ESPECIE_COBRANCA", "Código", 60);
  Coluna(v, "ESPECIE_COBRANCA", "Espécie de Cobrança", 140);
}

// Sets the tick of every row, keeping the list on the row it was on.
void Marca(data::TQuery& q, const std::function<int(int)>& novo) {
  if (!q.Active() || q.IsEmpty()) return;
  rtl::Variant atual = q.FieldByName("SEQUENCIAL_NOTA_SAIDA")->Value();
  for (q.First(); !q.Eof(); q.Next()) {
    q.Edit();
    data::TField* f = q.FieldByName("SELECIONA");
    f->SetAsInteger(novo(f->IsNull() ? 0 : static_cast<int>(f->AsInteger())));
    q.Post();
  }
  q.Locate("SEQUENCIAL_NOTA_SAIDA", atual);
}

int Conta(const data::TQuery& q) {
  if (!q.Active()) return 0;
  auto& d = const_cast<data::TQuery&>(q);
  int n = 0;
  for (int i = 0; i < d.RecordCount(); ++i) {
    d.PeekRow(i);
    data::TField* f = d.FieldByName("SELECIONA");
    if (!f->IsNull() && f->AsInteger() == 1) ++n;
    d.EndPeek();
  }
  return n;
}

std::vector<TNotaTransbordo> Marcadas(data::TQuery& q) {
  std::vector<TNotaTransbordo> v;
  for (int i = 0; i < q.RecordCount(); ++i) {
    q.PeekRow(i);
    data::TField* f = q.FieldByName("SELECIONA");
    if (!f->IsNull() && f->AsInteger() == 1)
      v.push_back({q.FieldByName("SEQUENCIAL_PEDIDO")->AsInteger(),
                   q.FieldByName("SEQUENCIAL_NOTA_SAIDA")->AsInteger(),
                   q.FieldByName("DOCUMENTO")->AsString()});
    q.EndPeek();
  }
  return v;
}

}  // namespace

TF_Romaneio_Detalhe_Pedido_Transbordo::TF_Romaneio_Detalhe_Pedido_Transbordo(TComponent* AOwner)
    : TF_Single_Form(AOwner) {
  SetName("F_Romaneio_Detalhe_Pedido_Transbordo");
  SetCaption("Pedidos");
  SetClientWidth(1000);
  SetClientHeight(700);
  B_Itens = NovoBotaoFerramenta(this, ToolBar1, "B_Itens", "&Itens Pedido", "");
  b_ordem = NovoBotaoFerramenta(this, ToolBar1, "b_ordem", "&Ordem Carregamento", "");
  B_Itens->SetEnabled(false);
  B_Itens->OnClick = [this](TObject* s) { B_ItensClick(s); };
  b_ordem->OnClick = [this](TObject* s) { b_ordemClick(s); };

  // Orders mode: the add/remove bar with the transshipment manifest's number on top.
  pnlBarra = new TPanel(this);
  pnlBarra->SetParent(this);
  pnlBarra->SetBounds(0, 40, 1000, 34);
  b_adiciona = Botao(this, pnlBarra, "b_adiciona", "&Adiciona", 8, 4, 110);
  b_remove = Botao(this, pnlBarra, "b_remove", "&Remove", 124, 4, 110);
  b_adiciona->OnClick = [this](TObject* s) { b_adicionaClick(s); };
  b_remove->OnClick = [this](TObject* s) { b_removeClick(s); };
  pnlRomaneio = new TPanel(this);
  pnlRomaneio->SetParent(pnlBarra);
  pnlRomaneio->SetBounds(760, 2, 230, 30);

  PageControl1 = new TPageControl(this);
  PageControl1->SetParent(this);
  PageControl1->SetBounds(0, 74, 1000, 360);
  tsAvulso = new TTabSheet(this);
  tsAvulso->SetPageControl(PageControl1);
  tsAvulso->SetCaption("Avulso");
  tsSetor = new TTabSheet(this);
  tsSetor->SetPageControl(PageControl1);
  tsSetor->SetCaption("Setor Entrega");
  tsNotas = new TTabSheet(this);
  tsNotas->SetPageControl(PageControl1);
  tsNotas->SetCaption("Notas Fiscais Autorizadas");

  Criterios.Monta(this, tsAvulso);
  Criterios.Filtra = [this] { b_executaClick(nullptr); };
  PageControl2 = new TPageControl(this);
  PageControl2->SetParent(tsAvulso);
  PageControl2->SetBounds(4, 60, 984, 268);
  tsDisponiveis = new TTabSheet(this);
  tsDisponiveis->SetPageControl(PageControl2);
  tsDisponiveis->SetCaption("Pedidos Disponíveis");
  tsMontados = new TTabSheet(this);
  tsMontados->SetPageControl(PageControl2);
  tsMontados->SetCaption("Pedidos Montados");
  Q_Pedido_Disponivel = Own<data::TQuery>(this, "Q_Pedido_Disponivel", "TQuery", &Database1());
  DS_Pedido_Disponivel = Own<data::TDataSource>(this, "DS_Pedido_Disponivel", "TDataSource");
  DS_Pedido_Disponivel->SetDataSet(Q_Pedido_Disponivel);
  grdPedido = GradeLista(this, tsDisponiveis, "Pedido", tvPedido, DS_Pedido_Disponivel, true, 2, 2,
                         976, 236);
  // The assembled list shows the manifest each order is on first.
  for (auto [campo, titulo, largura] :
       {std::tuple{"ROMANEIO", "Romaneio", 70}, std::tuple{"NUMERO_PEDIDO", "Pedido", 70},
        std::tuple{"DESCRICAO_SETOR_ENTREGA", "Setor Entrega", 110},
        std::tuple{"DATA_CHEGADA", "Chegada", 80},
        std::tuple{"PREFERENCIA_FATURAMENTO", "Pref. Fat.", 80},
        std::tuple{"CIDADE", "Cidade", 110}, std::tuple{"NOME_FANTAZIA", "Fantasia", 120},
        std::tuple{"RAZAO_SOCIAL", "Cliente", 180}, std::tuple{"VALOR_TOTAL", "Total", 80},
        std::tuple{"TOTAL_VOLUME", "Total Volumes", 90},
        std::tuple{"CODIGO_REPRESENTANTE", "Agente", 60}, std::tuple{"PESO_BRUTO", "P. Bruto", 80},
        std::tuple{"CGC", "CNPJ", 110}, std::tuple{"CODIGO_CLIENTE", "Cod. Cliente", 80},
        std::tuple{"ENDERECO", "Endereço", 160},
        std::tuple{"CODIGO_SETOR_ENTREGA", "Cód. Setor", 70}, std::tuple{"ORDEM", "Cód. Ordem", 70},
        std::tuple{"SETOR_VENDA", "Setor Venda", 100},
        std::tuple{"REPRESENTANTE", "Gerente/Supervisor", 140}})
    Coluna(tvPedido, campo, titulo, largura);
  CoresListaMontagem(tvPedido, true);
  PageControl2->OnChange = [this](TObject*) {
    grdPedido->SetParent(PageControl2->ActivePage());
    b_executaClick(nullptr);
  };

  // A whole delivery sector at once.
  Q_Pedido_Setor = Own<data::TQuery>(this, "Q_Pedido_Setor", "TQuery", &Database1());
  Q_Pedido_Setor->SetSQLText(kSqlPedidoSetor);
  DS_Pedido_Setor = Own<data::TDataSource>(this, "DS_Pedido_Setor", "TDataSource");
  DS_Pedido_Setor->SetDataSet(Q_Pedido_Setor);
  grdSetor = GradeLista(this, tsSetor, "Setor", tvSetor, DS_Pedido_Setor, true, 4, 4, 984, 324);
  for (auto [campo, titulo, largura] :
       {std::tuple{"NOME_SETOR", "Setor Entrega", 200}, std::tuple{"ORDEM", "Ordem", 60},
        std::tuple{"CODIGO_CIDADE", "Cidade", 80}, std::tuple{"NOME_CIDADE", "Nome", 220},
        std::tuple{"TOTAL_ENTREGAS", "Entregas", 80}, std::tuple{"QUANTIDADE", "Quantidade", 80},
        std::tuple{"VALOR_TOTAL", "Valor Total", 110}, std::tuple{"PESO", "Peso (Kg)", 110}})
    Coluna(tvSetor, campo, titulo, largura);
  PageControl1->OnChange = [this](TObject*) {
    if (PageControl1->ActivePage() == tsSetor)
      RecarregaSetor();
    else if (PageControl1->ActivePage() == tsAvulso)
      PageControl2->OnChange(nullptr);
  };

  // The legend under the lists.
  pnlLegenda = new TPanel(this);
  pnlLegenda->SetParent(this);
  pnlLegenda->SetBounds(0, 436, 1000, 30);
  b_Feriados = MontaLegenda(this, pnlLegenda, 2);
  b_Feriados->OnClick = [this](TObject* s) { b_FeriadosClick(s); };

  // The transshipment manifest's orders and the totals of its weight panel.
  gbCarga = new TGroupBox(this);
  gbCarga->SetParent(this);
  gbCarga->SetCaption("Carga");
  gbCarga->SetBounds(0, 468, 1000, 188);
  Q_Carga = Own<data::TQuery>(this, "Q_Carga", "TQuery", &Database1());
  Q_Carga->SetSQLText(std::string("SELECT V.* FROM (\n") + kSqlCargaTransbordo + ") V\n ORDER BY " +
                      kOrdemCargaTransbordo);
  Q_Carga->SetCachedUpdates(true);  // removed rows leave the list only
  DS_Carga = Own<data::TDataSource>(this, "DS_Carga", "TDataSource");
  DS_Carga->SetDataSet(Q_Carga);
  grdCarga = GradeLista(this, gbCarga, "Carga", tvCarga, DS_Carga, true, 6, 18, 988, 162);
  for (auto [campo, titulo, largura] :
       {std::tuple{"NUMERO_PEDIDO", "Pedido", 70},
        std::tuple{"SETOR_ENTREGA", "Setor Entrega", 110},
        std::tuple{"DATA_CHEGADA", "Chegada", 80},
        std::tuple{"PREFERENCIA_FATURAMENTO", "Pref. Fat.", 80},
        std::tuple{"NOME_FANTAZIA", "Fantasia", 120}, std::tuple{"RAZAO_SOCIAL", "Cliente", 180},
        std::tuple{"VALOR_TOTAL", "Total", 80}, std::tuple{"VALOR_TOTAL_FATURAR", "Faturado", 80},
        std::tuple{"CODIGO_REPRESENTANTE", "Agente", 60}, std::tuple{"PESO_BRUTO", "P. Bruto", 80},
        std::tuple{"CODIGO_SETOR_ENTREGA", "Cód. Setor", 70}, std::tuple{"ORDEM", "Cód. Ordem", 70},
        std::tuple{"CIDADE", "Cidade", 110}, std::tuple{"SETOR_VENDA", "Setor Venda", 100},
        std::tuple{"REPRESENTANTE", "Gerente/Supervisor", 140}})
    Coluna(tvCarga, campo, titulo, largura);
  CoresListaMontagem(tvCarga, false);
  Label_Totais = controles::Rotulo(this, this, "", 8, 660, 980);
  Label_TotaisM3 = controles::Rotulo(this, this, "", 8, 680, 980);

  // Pop-up menus of the lists.
  PopupPedido = new TPopupMenu(this);
  PopupPedido->SetName("PopupPedido");
  miAdicionaPedido = NewItem(this, PopupPedido->Items(), "miAdicionaPedido", "&Adiciona",
                             ShortCut(VK_INSERT, 0), [this](TObject* s) { b_adicionaClick(s); });
  NewItem(this, PopupPedido->Items(), "miSelecionaPedido", "Seleciona Todos", ShortCut('T', ssCtrl),
          [this](TObject*) { tvPedido->SelectAll(); });
  grdPedido->SetPopupMenu(PopupPedido);
  PopupCarga = new TPopupMenu(this);
  PopupCarga->SetName("PopupCarga");
  miRemove = NewItem(this, PopupCarga->Items(), "miRemove", "&Remove", ShortCut(VK_DELETE, ssCtrl),
                     [this](TObject* s) { b_removeClick(s); });
  NewItem(this, PopupCarga->Items(), "miSelecionaCarga", "Seleciona Todos", ShortCut('T', ssCtrl),
          [this](TObject*) { tvCarga->SelectAll(); });
  grdCarga->SetPopupMenu(PopupCarga);
  PopupSetor = new TPopupMenu(this);
  PopupSetor->SetName("PopupSetor");
  miAdicionaSetor = NewItem(this, PopupSetor->Items(), "miAdicionaSetor", "&Adiciona",
                            ShortCut(VK_INSERT, 0), [this](TObject* s) { b_adicionaClick(s); });
  NewItem(this, PopupSetor->Items(), "miSelecionaSetor", "Seleciona Todos", ShortCut('T', ssCtrl),
          [this](TObject*) { tvSetor->SelectAll(); });
  grdSetor->SetPopupMenu(PopupSetor);
  // Only the manifest list opens an order's items on a double click.
  tvCarga->OnCellDblClick = [this](TcxGridDBTableView*, TcxGridDBColumn*) {
    if (B_Itens->Enabled()) B_ItensClick(nullptr);
  };

  Q_Feriado = Own<data::TQuery>(this, "Q_Feriado", "TQuery", &Database1());
  Q_Feriado_Carga = Own<data::TQuery>(this, "Q_Feriado_Carga", "TQuery", &Database1());
  F_Feriado = vcl::Create<TF_Romaneio_Detalhe_Pedido_Romaneio_Feriado>(this);
  F_Feriado->Liga(Q_Feriado, Q_Feriado_Carga);

  // Invoice mode: the parent's invoices above, the transferred ones below.
  Q_NotasDisponiveis = Own<data::TQuery>(this, "Q_NotasDisponiveis", "TQuery", &Database1());
  Q_NotasTransferidas = Own<data::TQuery>(this, "Q_NotasTransferidas", "TQuery", &Database1());
  for (data::TQuery* q : {Q_NotasDisponiveis, Q_NotasTransferidas}) {
    q->SetSQLText(kSqlNotasTransbordo);
    q->SetCachedUpdates(true);  // ticks stay local
  }
  DS_NotasDisponiveis = Own<data::TDataSource>(this, "DS_NotasDisponiveis", "TDataSource");
  DS_NotasDisponiveis->SetDataSet(Q_NotasDisponiveis);
  DS_NotasTransferidas = Own<data::TDataSource>(this, "DS_NotasTransferidas", "TDataSource");
  DS_NotasTransferidas->SetDataSet(Q_NotasTransferidas);
  gbDisponiveis = new TGroupBox(this);
  gbDisponiveis->SetParent(tsNotas);
  gbDisponiveis->SetBounds(4, 4, 984, 266);
  grdDisponiveis = GradeLista(this, gbDisponiveis, "Disponiveis", tvDisponiveis,
                              DS_NotasDisponiveis, false, 6, 18, 972, 210);
  ColunasNota(tvDisponiveis);
  B_SelecionaDisponiveis = Botao(this, gbDisponiveis, "B_SelecionaDisponiveis", "Selecionar Todos",
                                 6, 232, 130, "Selecionar Todos");
  B_DesmarcaDisponiveis = Botao(this, gbDisponiveis, "B_DesmarcaDisponiveis", "Desmarcar Todos",
                                142, 232, 130, "Desmarcar Todos");
  B_InverteDisponiveis = Botao(this, gbDisponiveis, "B_InverteDisponiveis", "Inverter Seleção", 278,
                               232, 130, "Inverter Seleção");
  B_AdicionaNovoRomaneio = Botao(this, tsNotas, "B_AdicionaNovoRomaneio", "&Adiciona", 8, 274, 110);
  B_RemoveNovoRomaneio = Botao(this, tsNotas, "B_RemoveNovoRomaneio", "&Remove", 124, 274, 110);
  gbTransferidas = new TGroupBox(this);
  gbTransferidas->SetParent(tsNotas);
  gbTransferidas->SetBounds(4, 304, 984, 262);
  grdTransferidas = GradeLista(this, gbTransferidas, "Transferidas", tvTransferidas,
                               DS_NotasTransferidas, false, 6, 18, 972, 206);
  ColunasNota(tvTransferidas);
  B_SelecionaTransferidas = Botao(this, gbTransferidas, "B_SelecionaTransferidas",
                                  "Selecionar Todos", 6, 228, 130, "Selecionar Todos");
  B_DesmarcaTransferidas = Botao(this, gbTransferidas, "B_DesmarcaTransferidas", "Desmarcar Todos",
                                 142, 228, 130, "Desmarcar Todos");
  B_InverteTransferidas = Botao(this, gbTransferidas, "B_InverteTransferidas", "Inverter Seleção",
                                278, 228, 130, "Inverter Seleção");
  B_SelecionaDisponiveis->OnClick = [this](TObject*) { marcaNotasDisponiveis(1); };
  B_DesmarcaDisponiveis->OnClick = [this](TObject*) { marcaNotasDisponiveis(0); };
  B_InverteDisponiveis->OnClick = [this](TObject*) { inverteNotasDisponiveis(); };
  B_SelecionaTransferidas->OnClick = [this](TObject*) { marcaNotasTransferidas(1); };
  B_DesmarcaTransferidas->OnClick = [this](TObject*) { marcaNotasTransferidas(0); };
  B_InverteTransferidas->OnClick = [this](TObject*) { inverteNotasTransferidas(); };
  B_AdicionaNovoRomaneio->OnClick = [this](TObject* s) { B_AdicionaNovoRomaneioClick(s); };
  B_RemoveNovoRomaneio->OnClick = [this](TObject* s) { B_RemoveNovoRomaneioClick(s); };
}

void TF_Romaneio_Detalhe_Pedido_Transbordo::FormShow(TObject* Sender) {
  TF_Single_Form::FormShow(Sender);
  const bool notas = AlteraTransbordo > 0;
  tsAvulso->SetTabVisible(!notas);
  tsSetor->SetTabVisible(!notas);
  tsNotas->SetTabVisible(notas);
  for (TControl* c : std::initializer_list<TControl*>{pnlBarra, pnlLegenda, gbCarga, Label_Totais,
                                                      Label_TotaisM3})
    c->SetVisible(!notas);
  B_Itens->SetVisible(!notas);
  b_ordem->SetVisible(!notas);
  if (notas) {
    SetCaption("Transbordo de Notas Autorizadas");
    PageControl1->SetBounds(0, 40, 1000, 660);
    PageControl1->SetActivePage(tsNotas);
    gbDisponiveis->SetCaption(" Romaneio " + std::to_string(RomaneioMestre) +
                              " - Notas Fiscais Disponíveis ");
    gbTransferidas->SetCaption(" Romaneio " + std::to_string(RomaneioTransbordo) +
                               " (Novo Romaneio) - Notas Transferidas ");
    AbreNotas();
    return;
  }
  SetCaption("Pedidos");
  PageControl1->SetBounds(0, 74, 1000, 360);
  PageControl1->SetActivePage(tsAvulso);
  PageControl2->SetActivePage(tsDisponiveis);
  grdPedido->SetParent(tsDisponiveis);
  pnlRomaneio->SetCaption("Romaneio " + std::to_string(RomaneioTransbordo));
  Criterios.Prepara(CodigoEmpresa);
  b_executaClick(nullptr);
  RecarregaCarga();
}

void TF_Romaneio_Detalhe_Pedido_Transbordo::AbrePedidos() {
  b_executaClick(nullptr);
  RecarregaCarga();
}

void TF_Romaneio_Detalhe_Pedido_Transbordo::AbreNotas() {
  auto abre = [this](data::TQuery& q, std::int64_t romaneio) {
    q.Close();
    q.ParamByName("SEQUENCIAL_ROMANEIO")->SetValue(rtl::Variant(static_cast<long long>(romaneio)));
    q.ParamByName("CODIGO_EMPRESA")->SetValue(CodigoEmpresa);
    q.Open();
    if (data::TField* f = q.FindField("VALOR_TOTAL")) f->SetDisplayFormat(",0.00");
  };
  abre(*Q_NotasDisponiveis, RomaneioMestre);
  abre(*Q_NotasTransferidas, RomaneioTransbordo);
}

void TF_Romaneio_Detalhe_Pedido_Transbordo::b_executaClick(TObject*) {
  // On "Pedidos Montados" the transshipment manifest is "this" manifest: the orders of every
  // other one, the parent's included, are offered.
  const bool montados = PageControl2->ActivePage() == tsMontados;
  TConsultaPedidos c = Criterios.Consulta(
      montados ? kSqlPedidoMontado : kSqlPedidoDisponivel,
      montados ? kOrdemPedidoMontadoTransbordo : kOrdemPedidoDisponivel, DataRomaneio);
  Q_Pedido_Disponivel->Close();
  Q_Pedido_Disponivel->SetSQLText(c.sql);
  for (const auto& [nome, valor] : c.parametros)
    Q_Pedido_Disponivel->ParamByName(nome)->SetValue(valor);
  Q_Pedido_Disponivel->ParamByName("CODIGO_EMPRESA")->SetValue(CodigoEmpresa);
  if (data::TParam* p = Q_Pedido_Disponivel->Params().FindParam("DATA_SAIDA"))
    p->SetValue(rtl::Variant(DataSaida));
  if (montados)
    Q_Pedido_Disponivel->ParamByName("SEQUENCIAL_ROMANEIO")
        ->SetValue(rtl::Variant(static_cast<long long>(RomaneioTransbordo)));
  Q_Pedido_Disponivel->Open();
  FormatosListaMontagem(*Q_Pedido_Disponivel);
  tvPedido->GetColumnByFieldName("ROMANEIO")->SetVisible(montados);
  tvPedido->ClearSelection();
  habilitaBotoes();
}

void TF_Romaneio_Detalhe_Pedido_Transbordo::RecarregaSetor() {
  Q_Pedido_Setor->Close();
  Q_Pedido_Setor->ParamByName("CODIGO_EMPRESA")->SetValue(CodigoEmpresa);
  Q_Pedido_Setor->Open();
  FormatosListaMontagem(*Q_Pedido_Setor);
  tvSetor->ClearSelection();
  habilitaBotoes();
}

void TF_Romaneio_Detalhe_Pedido_Transbordo::RecarregaCarga() {
  Q_Carga->Close();
  Q_Carga->ParamByName("SEQUENCIAL_ROMANEIO")
      ->SetValue(rtl::Variant(static_cast<long long>(RomaneioTransbordo)));
  if (data::TParam* p = Q_Carga->Params().FindParam("DATA_SAIDA"))
    p->SetValue(rtl::Variant(DataSaida));
  Q_Carga->Open();
  FormatosListaMontagem(*Q_Carga);
  tvCarga->ClearSelection();
  MostraTotais();
  habilitaBotoes();
}

void TF_Romaneio_Detalhe_Pedido_Transbordo::MostraTotais() {
  // The transshipment detail's weight panel, reloaded by it.
  MostraTotaisCarga(Label_Totais, Label_TotaisM3, RecarregaPeso ? RecarregaPeso() : TResumoPeso{});
}

void TF_Romaneio_Detalhe_Pedido_Transbordo::habilitaBotoes() {
  data::TQuery* lista =
      PageControl1->ActivePage() == tsSetor ? Q_Pedido_Setor : Q_Pedido_Disponivel;
  const bool adiciona = lista->Active() && !lista->IsEmpty();
  const bool carga = Q_Carga->Active() && !Q_Carga->IsEmpty();
  b_adiciona->SetEnabled(adiciona);
  miAdicionaPedido->SetEnabled(adiciona);
  miAdicionaSetor->SetEnabled(adiciona);
  b_remove->SetEnabled(carga);
  miRemove->SetEnabled(carga);
  B_Itens->SetEnabled(carga);
}

void TF_Romaneio_Detalhe_Pedido_Transbordo::b_adicionaClick(TObject*) {
  if (PageControl1->ActivePage() == tsSetor) {
    if (tvSetor->SelectedRecordCount() == 0) {
      Application->MessageBox(
          std::string("Selecione pelo menos 1 Pedido Disponível!") + kSelecioneMais,
          ".:: ATENÇÃO ::.", MB_ICONWARNING | MB_OK);
      rtl::Abort();
    }
    AtribuiSetoresSelecionados(tvSetor, *Q_Pedido_Setor, CodigoEmpresa, RomaneioTransbordo);
    RecarregaSetor();
    RecarregaCarga();
    return;
  }
  if (!Q_Pedido_Disponivel->Active() || Q_Pedido_Disponivel->IsEmpty()) return;
  std::vector<TPedidoMontagem> linhas;
  std::vector<rtl::Variant> clientes;
  auto linha = [&] {
    TPedidoMontagem p;
    p.pedido = Q_Pedido_Disponivel->FieldByName("SEQUENCIAL_PEDIDO")->AsInteger();
    p.numero = Q_Pedido_Disponivel->FieldByName("NUMERO_PEDIDO")->AsString();
    data::TField* romaneio = Q_Pedido_Disponivel->FieldByName("ROMANEIO");
    p.romaneio = romaneio->IsNull() ? 0 : romaneio->AsInteger();
    linhas.push_back(p);
    clientes.push_back(Q_Pedido_Disponivel->FieldByName("CODIGO_CLIENTE")->Value());
  };
  // Without a selection, the row the clerk stands on.
  if (tvPedido->SelectedRecordCount() == 0) linha();
  for (int i = 0; i < tvPedido->SelectedRecordCount(); ++i) {
    Q_Pedido_Disponivel->GotoBookmark(tvPedido->SelectedRecord(i));
    linha();
  }
  std::vector<TPedidoMontagem> liberados;
  for (size_t i = 0; i < linhas.size(); ++i)
    if (ValidaClienteInadimplenteRomaneio(CodigoEmpresa, clientes[i], linhas[i].usuario,
                                          linhas[i].data))
      liberados.push_back(linhas[i]);
  std::vector<std::int64_t> feitos;
  try {
    feitos = AtribuiPedidosRomaneio(liberados, RomaneioTransbordo);
  } catch (...) {
    b_executaClick(nullptr);
    RecarregaCarga();
    throw;
  }
  b_executaClick(nullptr);
  RecarregaCarga();
  if (!feitos.empty())
    Q_Carga->Locate("SEQUENCIAL_PEDIDO", rtl::Variant(static_cast<long long>(feitos.back())));
}

void TF_Romaneio_Detalhe_Pedido_Transbordo::b_removeClick(TObject*) {
  if (tvCarga->SelectedRecordCount() == 0) {
    Application->MessageBox(
        std::string("Selecione pelo menos 1 pedido para ser removido da carga!") + kSelecioneMais,
        ".:: Advertência ::.", MB_ICONWARNING | MB_OK);
    rtl::Abort();
  }
  std::vector<TPedidoMontagem> linhas;
  std::vector<std::int64_t> pedidos;
  for (int i = 0; i < tvCarga->SelectedRecordCount(); ++i) {
    Q_Carga->GotoBookmark(tvCarga->SelectedRecord(i));
    TPedidoMontagem p;
    p.pedido = Q_Carga->FieldByName("SEQUENCIAL_PEDIDO")->AsInteger();
    p.numero = Q_Carga->FieldByName("NUMERO_PEDIDO")->AsString();
    linhas.push_back(p);
    pedidos.push_back(p.pedido);
  }
  std::vector<std::string> expedidos = PedidosExpedidos(pedidos);
  if (!expedidos.empty() &&
      Application->MessageBox(PerguntaPedidosExpedidos(expedidos), ".:: Advertência ::.",
                              MB_ICONWARNING | MB_YESNO) != IDYES)
    return;
  // The orders that left the manifest leave the list (the list is not read again); one another
  // clerk moved meanwhile shows where it is now once the lists are read.
  std::vector<std::int64_t> feitos = DesfazPedidosRomaneio(linhas, RomaneioTransbordo, false);
  for (std::int64_t p : feitos)
    if (Q_Carga->Locate("SEQUENCIAL_PEDIDO", rtl::Variant(static_cast<long long>(p))))
      Q_Carga->Delete();
  if (feitos.size() != linhas.size()) RecarregaCarga();
  tvCarga->ClearSelection();
  b_executaClick(nullptr);
  Q_Pedido_Disponivel->Locate("SEQUENCIAL_PEDIDO",
                              rtl::Variant(static_cast<long long>(pedidos.back())));
  if (Q_Pedido_Setor->Active()) RecarregaSetor();
  MostraTotais();
  habilitaBotoes();
}

void TF_Romaneio_Detalhe_Pedido_Transbordo::B_ItensClick(TObject*) {
  if (B_Itens->Enabled()) MostraItensPedido(this, *Q_Carga);
}

void TF_Romaneio_Detalhe_Pedido_Transbordo::b_ordemClick(TObject*) {
  MostraOrdemCarregamento(this, RomaneioTransbordo, v_ordem_carregamento_romaneio,
                          v_obriga_inf_horario_recebimento, CodigoEmpresa);
}

void TF_Romaneio_Detalhe_Pedido_Transbordo::b_FeriadosClick(TObject*) {
  // The available or assembled list, and the transshipment manifest's.
  AbreFeriadosLista(*Q_Feriado, *Q_Pedido_Disponivel, DataSaida, CodigoEmpresa);
  AbreFeriadosLista(*Q_Feriado_Carga, *Q_Carga, DataSaida, CodigoEmpresa);
  F_Feriado->SetClientWidth(484);
  F_Feriado->SetClientHeight(401);
  F_Feriado->ShowModal();
}

void TF_Romaneio_Detalhe_Pedido_Transbordo::B_AdicionaNovoRomaneioClick(TObject*) {
  if (contaNotasDisponiveis() == 0) {
    MessageDlg("Atenção! É ncessário selecionar ao menos um pedido para realizar o Transbordo.",
               mtWarning, {mbOK});
    rtl::Abort();
  }
  std::vector<TNotaTransbordo> notas = Marcadas(*Q_NotasDisponiveis);
  // The lists show what the database holds, also after a failure.
  try {
    TransfereNotas(notas, RomaneioMestre, RomaneioTransbordo);
  } catch (...) {
    AbreNotas();
    throw;
  }
  AbreNotas();
}

void TF_Romaneio_Detalhe_Pedido_Transbordo::B_RemoveNovoRomaneioClick(TObject*) {
  if (contaNotasTransferidas() == 0) {
    MessageDlg("Atenção! É ncessário selecionar ao menos um pedido para Desfazer o Transbordo.",
               mtWarning, {mbOK});
    rtl::Abort();
  }
  std::vector<TNotaTransbordo> notas = Marcadas(*Q_NotasTransferidas);
  try {
    TransfereNotas(notas, RomaneioTransbordo, RomaneioMestre);
  } catch (...) {
    AbreNotas();
    throw;
  }
  AbreNotas();
}

void TF_Romaneio_Detalhe_Pedido_Transbordo::marcaNotasDisponiveis(int valor) {
  Marca(*Q_NotasDisponiveis, [valor](int) { return valor; });
}

void TF_Romaneio_Detalhe_Pedido_Transbordo::marcaNotasTransferidas(int valor) {
  Marca(*Q_NotasTransferidas, [valor](int) { return valor; });
}

void TF_Romaneio_Detalhe_Pedido_Transbordo::inverteNotasDisponiveis() {
  Marca(*Q_NotasDisponiveis, [](int v) { return v == 1 ? 0 : 1; });
}

void TF_Romaneio_Detalhe_Pedido_Transbordo::inverteNotasTransferidas() {
  Marca(*Q_NotasTransferidas, [](int v) { return v == 1 ? 0 : 1; });
}

int TF_Romaneio_Detalhe_Pedido_Transbordo::contaNotasDisponiveis() const {
  return Conta(*Q_NotasDisponiveis);
}

int TF_Romaneio_Detalhe_Pedido_Transbordo::contaNotasTransferidas() const {
  return Conta(*Q_NotasTransferidas);
}
