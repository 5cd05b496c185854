#include "manifests/U_Romaneio_Detalhe_Pedido_Transbordo.h"

#include <functional>
#include <string>
#include <vector>

#include "frame/DataModuleLibrary.h"
#include "frame/U_ZELTA.h"
#include "manifests/ControlesJanela.h"
#include "manifests/MontagemCarga.h"
#include "manifests/Transbordo.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"

using namespace vcl;
using controles::Coluna;

namespace {

const char* const kSelecioneMais =
    "\rCaso deseje selecionar vários pedidos, mantenha a tecla \"Ctrl\" pressionada e clique nos "
    "pedidos desejados.";

TButton* Botao(TForm* dono, TWinControl* pai, const char* nome, const char* texto, int x, int y,
               int largura, const char* dica = nullptr) {
  TButton* b = controles::Botao(dono, pai, nome, texto, x, y, largura);
  if (dica) {
    b->SetHint(dica);
    b->SetShowHint(true);
  }
  return b;
}

TcxGrid* Grade(TForm* dono, TWinControl* pai, const char* nome, TcxGridDBTableView*& v,
               data::TDataSource* ds, bool multi, int x, int y, int w, int h) {
  v = new TcxGridDBTableView(dono);
  v->SetName(std::string("tv") + nome);
  v->SetDataSource(ds);
  v->Editing = false;
  v->MultiSelect = multi;
  auto* g = new TcxGrid(dono);
  g->SetName(std::string("grd") + nome);
  g->SetParent(pai);
  g->SetBounds(x, y, w, h);
  g->SetActiveView(v);
  return g;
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
                   q.FieldByName("SEQUENCIAL_NOTA_SAIDA")->AsInteger()});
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
  SetClientHeight(640);
  PageControl1 = new TPageControl(this);
  PageControl1->SetParent(this);
  PageControl1->SetBounds(0, 40, 1000, 600);
  tsAvulso = new TTabSheet(this);
  tsAvulso->SetPageControl(PageControl1);
  tsAvulso->SetCaption("Avulso");
  tsSetor = new TTabSheet(this);
  tsSetor->SetPageControl(PageControl1);
  tsSetor->SetCaption("Setor Entrega");
  tsNotas = new TTabSheet(this);
  tsNotas->SetPageControl(PageControl1);
  tsNotas->SetCaption("Notas Fiscais Autorizadas");

  // Orders mode: the add/remove bar and the manifest number on top, the available orders, the
  // transshipment manifest's orders below.
  b_adiciona = Botao(this, tsAvulso, "b_adiciona", "&Adiciona", 8, 6, 110);
  b_remove = Botao(this, tsAvulso, "b_remove", "&Remove", 124, 6, 110);
  b_adiciona->OnClick = [this](TObject* s) { b_adicionaClick(s); };
  b_remove->OnClick = [this](TObject* s) { b_removeClick(s); };
  pnlRomaneio = new TPanel(this);
  pnlRomaneio->SetParent(tsAvulso);
  pnlRomaneio->SetBounds(760, 4, 220, 30);
  Q_Pedido_Disponivel = Own<data::TQuery>(this, "Q_Pedido_Disponivel", "TQuery", &Database1());
  DS_Pedido_Disponivel = Own<data::TDataSource>(this, "DS_Pedido_Disponivel", "TDataSource");
  DS_Pedido_Disponivel->SetDataSet(Q_Pedido_Disponivel);
  grdPedido = Grade(this, tsAvulso, "Pedido", tvPedido, DS_Pedido_Disponivel, true, 4, 40, 984,
                    260);
  for (auto [campo, titulo, largura] :
       {std::tuple{"NUMERO_PEDIDO", "Pedido", 70},
        std::tuple{"DESCRICAO_SETOR_ENTREGA", "Setor Entrega", 110},
        std::tuple{"DATA_CHEGADA", "Chegada", 80}, std::tuple{"PREFERENCIA_FATURAMENTO", "Pref. Fat.", 80},
        std::tuple{"CIDADE", "Cidade", 110}, std::tuple{"NOME_FANTAZIA", "Fantasia", 120},
        std::tuple{"RAZAO_SOCIAL", "Cliente", 180}, std::tuple{"VALOR_TOTAL", "Total", 80},
        std::tuple{"TOTAL_VOLUME", "Total Volumes", 90},
        std::tuple{"CODIGO_REPRESENTANTE", "Agente", 60}, std::tuple{"PESO_BRUTO", "P. Bruto", 80}})
    Coluna(tvPedido, campo, titulo, largura);
  gbCarga = new TGroupBox(this);
  gbCarga->SetParent(tsAvulso);
  gbCarga->SetCaption("Carga");
  gbCarga->SetBounds(4, 306, 984, 260);
  Q_Carga = Own<data::TQuery>(this, "Q_Carga", "TQuery", &Database1());
  Q_Carga->SetSQLText(kSqlPedidosTransbordo);
  DS_Carga = Own<data::TDataSource>(this, "DS_Carga", "TDataSource");
  DS_Carga->SetDataSet(Q_Carga);
  grdCarga = Grade(this, gbCarga, "Carga", tvCarga, DS_Carga, true, 6, 18, 972, 234);
  for (auto [campo, titulo, largura] :
       {std::tuple{"NUMERO_PEDIDO", "Pedido", 80}, std::tuple{"NOME_FANTAZIA", "Fantasia", 160},
        std::tuple{"RAZAO_SOCIAL", "Cliente", 220}, std::tuple{"VALOR_PEDIDO", "Total", 100},
        std::tuple{"CODIGO_REPRESENTANTE", "Agente", 70}})
    Coluna(tvCarga, campo, titulo, largura);

  // A whole delivery sector at once.
  Q_Pedido_Setor = Own<data::TQuery>(this, "Q_Pedido_Setor", "TQuery", &Database1());
  Q_Pedido_Setor->SetSQLText(kSqlPedidoSetor);
  DS_Pedido_Setor = Own<data::TDataSource>(this, "DS_Pedido_Setor", "TDataSource");
  DS_Pedido_Setor->SetDataSet(Q_Pedido_Setor);
  grdSetor = Grade(this, tsSetor, "Setor", tvSetor, DS_Pedido_Setor, true, 4, 40, 984, 260);
  for (auto [campo, titulo, largura] :
       {std::tuple{"NOME_SETOR", "Setor Entrega", 200}, std::tuple{"ORDEM", "Ordem", 60},
        std::tuple{"CODIGO_CIDADE", "Cidade", 80}, std::tuple{"NOME_CIDADE", "Nome", 220},
        std::tuple{"TOTAL_ENTREGAS", "Entregas", 80}, std::tuple{"QUANTIDADE", "Quantidade", 80},
        std::tuple{"VALOR_TOTAL", "Valor Total", 110}, std::tuple{"PESO", "Peso (Kg)", 110}})
    Coluna(tvSetor, campo, titulo, largura);
  PageControl1->OnChange = [this](TObject*) {
    // The add/remove bar and the manifest's orders go with the tab on show.
    if (PageControl1->ActivePage() == tsSetor) {
      for (TControl* c : std::initializer_list<TControl*>{b_adiciona, b_remove, gbCarga})
        c->SetParent(tsSetor);
      Q_Pedido_Setor->Close();
      Q_Pedido_Setor->ParamByName("CODIGO_EMPRESA")->SetValue(CodigoEmpresa);
      Q_Pedido_Setor->Open();
      tvSetor->ClearSelection();
    } else if (PageControl1->ActivePage() == tsAvulso) {
      for (TControl* c : std::initializer_list<TControl*>{b_adiciona, b_remove, gbCarga})
        c->SetParent(tsAvulso);
    }
    habilitaBotoes();
  };

  // Kilos and money with two decimals, volumes with three, counts without.
  for (data::TQuery* q : {Q_Pedido_Disponivel, Q_Carga, Q_Pedido_Setor})
    q->AfterOpen = [](data::TDataSet& d) {
      for (const char* c : {"VALOR_TOTAL", "PESO_BRUTO", "PESO", "VALOR_PEDIDO"})
        if (data::TField* f = d.FindField(c)) f->SetDisplayFormat(",0.00");
      if (data::TField* f = d.FindField("TOTAL_VOLUME")) f->SetDisplayFormat(",0.000");
      for (const char* c : {"TOTAL_ENTREGAS", "QUANTIDADE"})
        if (data::TField* f = d.FindField(c)) f->SetDisplayFormat("###,###,###");
      // A computed date may come back as a day number: shown as a date all the same.
      if (data::TField* f = d.FindField("PREFERENCIA_FATURAMENTO"))
        f->OnGetText = [](data::TField& campo, std::string& texto, bool) {
          texto = campo.IsNull() ? std::string() : rtl::DateToStr(campo.AsDateTime());
        };
    };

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
  grdDisponiveis = Grade(this, gbDisponiveis, "Disponiveis", tvDisponiveis, DS_NotasDisponiveis,
                         false, 6, 18, 972, 210);
  ColunasNota(tvDisponiveis);
  B_SelecionaDisponiveis = Botao(this, gbDisponiveis, "B_SelecionaDisponiveis",
                                 "Selecionar Todos", 6, 232, 130, "Selecionar Todos");
  B_DesmarcaDisponiveis = Botao(this, gbDisponiveis, "B_DesmarcaDisponiveis", "Desmarcar Todos",
                                142, 232, 130, "Desmarcar Todos");
  B_InverteDisponiveis = Botao(this, gbDisponiveis, "B_InverteDisponiveis", "Inverter Seleção",
                               278, 232, 130, "Inverter Seleção");
  B_AdicionaNovoRomaneio =
      Botao(this, tsNotas, "B_AdicionaNovoRomaneio", "&Adiciona", 8, 274, 110);
  B_RemoveNovoRomaneio = Botao(this, tsNotas, "B_RemoveNovoRomaneio", "&Remove", 124, 274, 110);
  gbTransferidas = new TGroupBox(this);
  gbTransferidas->SetParent(tsNotas);
  gbTransferidas->SetBounds(4, 304, 984, 262);
  grdTransferidas = Grade(this, gbTransferidas, "Transferidas", tvTransferidas,
                          DS_NotasTransferidas, false, 6, 18, 972, 206);
  ColunasNota(tvTransferidas);
  B_SelecionaTransferidas = Botao(this, gbTransferidas, "B_SelecionaTransferidas",
                                  "Selecionar Todos", 6, 228, 130, "Selecionar Todos");
  B_DesmarcaTransferidas = Botao(this, gbTransferidas, "B_DesmarcaTransferidas",
                                 "Desmarcar Todos", 142, 228, 130, "Desmarcar Todos");
  B_InverteTransferidas = Botao(this, gbTransferidas, "B_InverteTransferidas",
                                "Inverter Seleção", 278, 228, 130, "Inverter Seleção");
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
  if (notas) {
    SetCaption("Transbordo de Notas Autorizadas");
    PageControl1->SetActivePage(tsNotas);
    gbDisponiveis->SetCaption(" Romaneio " + std::to_string(RomaneioMestre) +
                              " - Notas Fiscais Disponíveis ");
    gbTransferidas->SetCaption(" Romaneio " + std::to_string(RomaneioTransbordo) +
                               " (Novo Romaneio) - Notas Transferidas ");
    AbreNotas();
    return;
  }
  SetCaption("Pedidos");
  PageControl1->SetActivePage(tsAvulso);
  pnlRomaneio->SetCaption("Romaneio " + std::to_string(RomaneioTransbordo));
  AbrePedidos();
}

void TF_Romaneio_Detalhe_Pedido_Transbordo::AbrePedidos() {
  TConsultaPedidos c = MontaConsultaPedidos(kSqlPedidoDisponivel, kOrdemPedidoDisponivel, "", {},
                                            {}, TPreferenciaFaturamento::Nenhuma, DataSaida);
  Q_Pedido_Disponivel->Close();
  Q_Pedido_Disponivel->SetSQLText(c.sql);
  Q_Pedido_Disponivel->ParamByName("CODIGO_EMPRESA")->SetValue(CodigoEmpresa);
  Q_Pedido_Disponivel->ParamByName("DATA_SAIDA")->SetValue(rtl::Variant(DataSaida));
  Q_Pedido_Disponivel->Open();
  tvPedido->ClearSelection();
  Q_Carga->Close();
  Q_Carga->ParamByName("SEQUENCIAL_ROMANEIO")
      ->SetValue(rtl::Variant(static_cast<long long>(RomaneioTransbordo)));
  Q_Carga->Open();
  tvCarga->ClearSelection();
  habilitaBotoes();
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

void TF_Romaneio_Detalhe_Pedido_Transbordo::habilitaBotoes() {
  data::TQuery* lista =
      PageControl1->ActivePage() == tsSetor ? Q_Pedido_Setor : Q_Pedido_Disponivel;
  b_adiciona->SetEnabled(lista->Active() && !lista->IsEmpty());
  b_remove->SetEnabled(Q_Carga->Active() && !Q_Carga->IsEmpty());
}

void TF_Romaneio_Detalhe_Pedido_Transbordo::b_adicionaClick(TObject*) {
  if (PageControl1->ActivePage() == tsSetor) {
    if (tvSetor->SelectedRecordCount() == 0) {
      Application->MessageBox(std::string("Selecione pelo menos 1 Pedido Disponível!") +
                                  kSelecioneMais,
                              ".:: ATENÇÃO ::.", MB_ICONWARNING | MB_OK);
      rtl::Abort();
    }
    std::vector<std::pair<rtl::Variant, rtl::Variant>> linhas;
    for (int i = 0; i < tvSetor->SelectedRecordCount(); ++i) {
      Q_Pedido_Setor->GotoBookmark(tvSetor->SelectedRecord(i));
      linhas.emplace_back(Q_Pedido_Setor->FieldByName("ID_SETOR_ENTREGA")->Value(),
                          Q_Pedido_Setor->FieldByName("ID_CIDADE")->Value());
    }
    for (const auto& [setor, cidade] : linhas) {
      std::string usuario;
      rtl::TDateTime data;
      if (ValidaClientesSetor(CodigoEmpresa, setor, cidade, usuario, data))
        AtribuiSetorRomaneio(CodigoEmpresa, setor, cidade, RomaneioTransbordo, usuario, data);
    }
    PageControl1->OnChange(nullptr);
    AbrePedidos();
    return;
  }
  if (!Q_Pedido_Disponivel->Active() || Q_Pedido_Disponivel->IsEmpty()) return;
  struct Linha {
    std::int64_t pedido;
    rtl::Variant cliente;
  };
  std::vector<Linha> linhas;
  auto linha = [&] {
    linhas.push_back({Q_Pedido_Disponivel->FieldByName("SEQUENCIAL_PEDIDO")->AsInteger(),
                      Q_Pedido_Disponivel->FieldByName("CODIGO_CLIENTE")->Value()});
  };
  // Without a selection, the row the clerk stands on.
  if (tvPedido->SelectedRecordCount() == 0)
    linha();
  for (int i = 0; i < tvPedido->SelectedRecordCount(); ++i) {
    Q_Pedido_Disponivel->GotoBookmark(tvPedido->SelectedRecord(i));
    linha();
  }
  for (const Linha& l : linhas) {
    std::string usuario;
    rtl::TDateTime data;
    if (ValidaClienteInadimplenteRomaneio(CodigoEmpresa, l.cliente, usuario, data))
      AtribuiPedidoRomaneio(l.pedido, RomaneioTransbordo, usuario, data);
  }
  AbrePedidos();
}

void TF_Romaneio_Detalhe_Pedido_Transbordo::b_removeClick(TObject*) {
  if (tvCarga->SelectedRecordCount() == 0) {
    Application->MessageBox(
        std::string("Selecione pelo menos 1 pedido para ser removido da carga!") + kSelecioneMais,
        ".:: Advertência ::.", MB_ICONWARNING | MB_OK);
    rtl::Abort();
  }
  std::vector<std::int64_t> pedidos;
  for (int i = 0; i < tvCarga->SelectedRecordCount(); ++i) {
    Q_Carga->GotoBookmark(tvCarga->SelectedRecord(i));
    pedidos.push_back(Q_Carga->FieldByName("SEQUENCIAL_PEDIDO")->AsInteger());
  }
  std::vector<std::string> expedidos = PedidosExpedidos(pedidos);
  if (!expedidos.empty() &&
      Application->MessageBox(PerguntaPedidosExpedidos(expedidos), ".:: Advertência ::.",
                              MB_ICONWARNING | MB_YESNO) != IDYES)
    return;
  for (std::int64_t p : pedidos) DesfazAtribuicaoPedido(p);
  AbrePedidos();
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
    TransfereNotas(notas, RomaneioTransbordo);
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
    TransfereNotas(notas, RomaneioMestre);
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
