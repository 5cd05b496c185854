#include "manifests/U_Romaneio_Detalhe_Pedido_Romaneio.h"

#include "frame/C_Global_Form.h"
#include "frame/DataModuleLibrary.h"
#include "frame/U_ZELTA.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"

using namespace vcl;

namespace {

const char* const kSelecioneMais =
    "\rCaso deseje selecionar vários pedidos, mantenha a tecla \"Ctrl\" pressionada e clique nos "
    "pedidos desejados.";
const TColor kCorHabilitado = RGB(238, 243, 253);
const TColor kCorDesabilitado = RGB(216, 216, 216);

TcxGridDBColumn* Coluna(TcxGridDBTableView* v, const char* campo, const char* titulo, int largura) {
  TcxGridDBColumn* c = v->CreateColumn();
  c->FieldName = campo;
  c->Caption = titulo;
  c->Width = largura;
  c->Editing = false;
  return c;
}

TButton* Botao(TForm* dono, TWinControl* pai, const char* nome, const char* texto, int x, int y,
               int largura) {
  auto* b = new TButton(dono);
  b->SetName(nome);
  b->SetParent(pai);
  b->SetCaption(texto);
  b->SetBounds(x, y, largura, 26);
  return b;
}

// Selected white on navy; red for a holiday at the delivery place, green for a billing
// preference still to come, blue (order lists) for advance billing.
void Cores(TcxGridDBTableView* v, bool antecipado) {
  v->OnCustomDrawCell = [v, antecipado](TcxGridDBTableView*, TcxGridDBColumn*, bool selecionada,
                                        TCellStyle& st) {
    if (selecionada) {
      st.FontColor = clWhite;
      st.Color = RGB(10, 36, 106);
      return;
    }
    data::TDataSet* ds = v->DataSet();
    data::TField* pref = ds->FindField("PREFERENCIA_FATURAMENTO");
    data::TField* ant = ds->FindField("FATURAMENTO_ANTECIPADO");
    if (pref && !pref->IsNull() && pref->AsDateTime() > DataServidor())
      st.FontColor = clGreen;
    else if (antecipado && ant && !ant->IsNull() && ant->AsInteger() == 1)
      st.FontColor = clBlue;
    else
      st.FontColor = clBlack;
  };
}

// Kilos and money with two decimals, volumes with three.
void Formatos(data::TDataSet& ds) {
  for (const char* campo : {"PESO_BRUTO", "VALOR_TOTAL"})
    if (data::TField* f = ds.FindField(campo)) f->SetDisplayFormat(",0.00");
  if (data::TField* f = ds.FindField("TOTAL_VOLUME")) f->SetDisplayFormat(",0.000");
  // A computed date may come back as a day number: shown as a date all the same.
  if (data::TField* f = ds.FindField("PREFERENCIA_FATURAMENTO"))
    f->OnGetText = [](data::TField& campo, std::string& texto, bool) {
      texto = campo.IsNull() ? std::string() : rtl::DateToStr(campo.AsDateTime());
    };
}

}  // namespace

TF_Romaneio_Detalhe_Pedido_Romaneio::TF_Romaneio_Detalhe_Pedido_Romaneio(TComponent* AOwner)
    : TF_Single_Form(AOwner) {
  SetName("F_Romaneio_Detalhe_Pedido_Romaneio");
  SetCaption("Pedidos");
  SetClientWidth(1000);
  SetClientHeight(640);
  B_Itens = NovoBotaoFerramenta(this, ToolBar1, "B_Itens", "&Itens Pedido", "");
  b_ordem = NovoBotaoFerramenta(this, ToolBar1, "b_ordem", "&Ordem Carregamento", "");
  for (TSpeedButton* b : {B_Itens, b_ordem}) {
    b->SetEnabled(false);
    b->SetHint("Função ainda não disponível nesta versão.");
    b->SetShowHint(true);
  }

  PageControl1 = new TPageControl(this);
  PageControl1->SetParent(this);
  PageControl1->SetBounds(0, 40, 1000, 330);
  tsAvulso = new TTabSheet(this);
  tsAvulso->SetPageControl(PageControl1);
  tsAvulso->SetCaption("Avulso");

  CheckBox1 = new TCheckBox(this);
  CheckBox1->SetName("CheckBox1");
  CheckBox1->SetParent(tsAvulso);
  CheckBox1->SetCaption("F&iltro");
  CheckBox1->SetBounds(8, 8, 60, 20);
  auto combo = [&](TComboBox*& c, TDBLookupComboBox*& l, data::TQuery*& q, data::TDataSource*& ds,
                   int n, int y) {
    c = new TComboBox(this);
    c->SetName("Criterio" + std::to_string(n));
    c->SetParent(tsAvulso);
    c->SetStyle(csDropDownList);
    c->SetBounds(76, y, 200, 22);
    q = Own<data::TQuery>(this, "Q_Valor" + std::to_string(n), "TQuery", &Database1());
    ds = Own<data::TDataSource>(this, "DS_Valor" + std::to_string(n), "TDataSource");
    ds->SetDataSet(q);
    l = new TDBLookupComboBox(this);
    l->SetName("LookupValor" + std::to_string(n));
    l->SetParent(tsAvulso);
    l->SetBounds(284, y, 360, 22);
    l->KeyField = "CHAVE";
    l->ListField = "DESCRICAO";
    l->SetListSource(ds);
    c->OnChange = [this, n](TObject*) { CriterioChange(n); };
  };
  combo(Criterio1, LookupValor1, Q_Valor1, DS_Valor1, 1, 6);
  combo(Criterio2, LookupValor2, Q_Valor2, DS_Valor2, 2, 32);
  b_executa = Botao(this, tsAvulso, "b_executa", "&Filtrar", 652, 18, 90);
  b_executa->SetHint("Executa o filtro");
  b_executa->SetShowHint(true);
  CheckBox1->OnClick = [this](TObject* s) { CheckBox1Click(s); };
  b_executa->OnClick = [this](TObject* s) { b_executaClick(s); };

  PageControl2 = new TPageControl(this);
  PageControl2->SetParent(tsAvulso);
  PageControl2->SetBounds(4, 60, 984, 236);
  tsDisponiveis = new TTabSheet(this);
  tsDisponiveis->SetPageControl(PageControl2);
  tsDisponiveis->SetCaption("Pedidos Disponíveis");
  tsMontados = new TTabSheet(this);
  tsMontados->SetPageControl(PageControl2);
  tsMontados->SetCaption("Pedidos Montados");
  PageControl2->OnChange = [this](TObject*) {
    grdPedido->SetParent(PageControl2->ActivePage());
    b_executaClick(nullptr);
  };

  Q_Pedido_Disponivel = Own<data::TQuery>(this, "Q_Pedido_Disponivel", "TQuery", &Database1());
  DS_Pedido_Disponivel = Own<data::TDataSource>(this, "DS_Pedido_Disponivel", "TDataSource");
  DS_Pedido_Disponivel->SetDataSet(Q_Pedido_Disponivel);
  tvPedido = new TcxGridDBTableView(this);
  tvPedido->SetName("tvPedido");
  tvPedido->SetDataSource(DS_Pedido_Disponivel);
  tvPedido->Editing = false;
  tvPedido->MultiSelect = true;
  Coluna(tvPedido, "ROMANEIO", "Romaneio", 70);
  Coluna(tvPedido, "NUMERO_PEDIDO", "Pedido", 70);
  Coluna(tvPedido, "DESCRICAO_SETOR_ENTREGA", "Setor Entrega", 110);
  Coluna(tvPedido, "DATA_CHEGADA", "Chegada", 80);
  Coluna(tvPedido, "PREFERENCIA_FATURAMENTO", "Pref. Fat.", 80);
  Coluna(tvPedido, "CIDADE", "Cidade", 110);
  Coluna(tvPedido, "NOME_FANTAZIA", "Fantasia", 120);
  Coluna(tvPedido, "RAZAO_SOCIAL", "Cliente", 180);
  Coluna(tvPedido, "VALOR_TOTAL", "Total", 80);
  Coluna(tvPedido, "TOTAL_VOLUME", "Total Volumes", 90);
  Coluna(tvPedido, "CODIGO_REPRESENTANTE", "Agente", 60);
  Coluna(tvPedido, "PESO_BRUTO", "P. Bruto", 80);
  Coluna(tvPedido, "CGC", "CNPJ", 110);
  Coluna(tvPedido, "CODIGO_CLIENTE", "Cod. Cliente", 80);
  Coluna(tvPedido, "ENDERECO", "Endereço", 160);
  Coluna(tvPedido, "SETOR_VENDA", "Setor Venda", 100);
  Coluna(tvPedido, "REPRESENTANTE", "Gerente/Supervisor", 140);
  Coluna(tvPedido, "HORARIO_RECEBIMENTO", "Horário Recebimento", 120);
  Cores(tvPedido, true);
  grdPedido = new TcxGrid(this);
  grdPedido->SetName("grdPedido");
  grdPedido->SetParent(tsDisponiveis);
  grdPedido->SetBounds(2, 2, 976, 204);
  grdPedido->SetActiveView(tvPedido);

  b_adiciona = Botao(this, this, "b_adiciona", "&Adiciona", 8, 374, 110);
  b_remove = Botao(this, this, "b_remove", "&Remove", 124, 374, 110);
  b_adiciona->OnClick = [this](TObject* s) { b_adicionaClick(s); };
  b_remove->OnClick = [this](TObject* s) { b_removeClick(s); };
  Label_Legenda = new TLabel(this);
  Label_Legenda->SetParent(this);
  Label_Legenda->SetCaption(
      "Legenda: verde: Pref. Fat. maior que data atual; azul: Faturamento Antecipado");
  Label_Legenda->SetBounds(250, 380, 600, 16);

  gbCarga = new TGroupBox(this);
  gbCarga->SetParent(this);
  gbCarga->SetCaption("Carga");
  gbCarga->SetBounds(0, 404, 1000, 206);
  Q_Carga = Own<data::TQuery>(this, "Q_Carga", "TQuery", &Database1());
  DS_Carga = Own<data::TDataSource>(this, "DS_Carga", "TDataSource");
  DS_Carga->SetDataSet(Q_Carga);
  tvCarga = new TcxGridDBTableView(this);
  tvCarga->SetName("tvCarga");
  tvCarga->SetDataSource(DS_Carga);
  tvCarga->Editing = false;
  tvCarga->MultiSelect = true;
  Coluna(tvCarga, "ORDEM_CARREGAMENTO", "Ordem Embarque", 100);
  Coluna(tvCarga, "NUMERO_PEDIDO", "Pedido", 70);
  Coluna(tvCarga, "DESCRICAO_REENTREGA", "Reentrega", 70);
  Coluna(tvCarga, "SETOR_ENTREGA", "Setor Entrega", 110);
  Coluna(tvCarga, "DATA_CHEGADA", "Chegada", 80);
  Coluna(tvCarga, "PREFERENCIA_FATURAMENTO", "Pref. Fat.", 80);
  Coluna(tvCarga, "NOME_FANTAZIA", "Fantasia", 120);
  Coluna(tvCarga, "RAZAO_SOCIAL", "Cliente", 180);
  Coluna(tvCarga, "VALOR_TOTAL", "Total", 80);
  Coluna(tvCarga, "CODIGO_REPRESENTANTE", "Agente", 60);
  Coluna(tvCarga, "PESO_BRUTO", "P. Bruto", 80);
  Coluna(tvCarga, "CIDADE", "Cidade", 110);
  Coluna(tvCarga, "BAIRRO", "Bairro", 100);
  Cores(tvCarga, false);
  grdCarga = new TcxGrid(this);
  grdCarga->SetName("grdCarga");
  grdCarga->SetParent(gbCarga);
  grdCarga->SetBounds(6, 18, 988, 182);
  grdCarga->SetActiveView(tvCarga);
  Label_Totais = new TLabel(this);
  Label_Totais->SetParent(this);
  Label_Totais->SetBounds(8, 616, 900, 16);
}

TCriterioPedido TF_Romaneio_Detalhe_Pedido_Romaneio::Escolhido(TComboBox* c) const {
  std::vector<TCriterioPedido> e = EntradasCriterio(filtroDigitacao);
  int i = c->ItemIndex();
  return i >= 0 && i < static_cast<int>(e.size()) ? e[static_cast<size_t>(i)]
                                                  : TCriterioPedido::Nenhum;
}

TFiltroCriterio TF_Romaneio_Detalhe_Pedido_Romaneio::Filtro(TComboBox* c,
                                                            TDBLookupComboBox* l) const {
  TFiltroCriterio f;
  f.criterio = Escolhido(c);
  if (f.criterio != TCriterioPedido::Nenhum) f.chave = l->KeyValue();
  return f;
}

void TF_Romaneio_Detalhe_Pedido_Romaneio::CriterioChange(int n) {
  TComboBox* c = n == 1 ? Criterio1 : Criterio2;
  TDBLookupComboBox* l = n == 1 ? LookupValor1 : LookupValor2;
  data::TQuery* q = n == 1 ? Q_Valor1 : Q_Valor2;
  q->Close();
  l->SetKeyValue(rtl::Variant());
  TCriterioPedido e = Escolhido(c);
  bool ativo = e != TCriterioPedido::Nenhum && CheckBox1->Checked();
  l->SetEnabled(ativo);
  l->SetColor(ativo ? kCorHabilitado : kCorDesabilitado);
  if (e == TCriterioPedido::Nenhum) {
    l->RefreshList();
    return;
  }
  q->SetSQLText(SqlValoresCriterio(e));
  q->ParamByName("CODIGO_EMPRESA")->SetValue(CodigoEmpresa);
  q->Open();
  l->RefreshList();
}

void TF_Romaneio_Detalhe_Pedido_Romaneio::CheckBox1Click(TObject*) {
  bool ligado = CheckBox1->Checked();
  for (TComboBox* c : {Criterio1, Criterio2}) {
    c->Items()->Clear();
    for (TCriterioPedido e : EntradasCriterio(filtroDigitacao))
      c->Items()->Add(DescricaoCriterio(e));
    c->SetItemIndex(c->Items()->Count() - 1);
    c->SetEnabled(ligado);
    c->SetColor(ligado ? kCorHabilitado : kCorDesabilitado);
  }
  CriterioChange(1);
  CriterioChange(2);
  b_executa->SetEnabled(ligado);
  if (!ligado) b_executaClick(nullptr);
}

void TF_Romaneio_Detalhe_Pedido_Romaneio::b_executaClick(TObject*) {
  const bool montados = PageControl2->ActivePage() == tsMontados;
  TConsultaPedidos c = MontaConsultaPedidos(
      montados ? kSqlPedidoMontado : kSqlPedidoDisponivel,
      montados ? kOrdemPedidoMontado : kOrdemPedidoDisponivel, filtroDigitacao,
      Filtro(Criterio1, LookupValor1), Filtro(Criterio2, LookupValor2), preferencia, DataRomaneio);
  Q_Pedido_Disponivel->Close();
  Q_Pedido_Disponivel->SetSQLText(c.sql);
  for (const auto& [nome, valor] : c.parametros)
    Q_Pedido_Disponivel->ParamByName(nome)->SetValue(valor);
  Q_Pedido_Disponivel->ParamByName("CODIGO_EMPRESA")->SetValue(CodigoEmpresa);
  if (montados)
    Q_Pedido_Disponivel->ParamByName("SEQUENCIAL_ROMANEIO")
        ->SetValue(rtl::Variant(static_cast<long long>(SequencialRomaneio)));
  Q_Pedido_Disponivel->Open();
  Formatos(*Q_Pedido_Disponivel);
  tvPedido->GetColumnByFieldName("ROMANEIO")->SetVisible(montados);
  tvPedido->ClearSelection();
  habilitaBotoes();
}

void TF_Romaneio_Detalhe_Pedido_Romaneio::RecarregaCarga() {
  Q_Carga->Close();
  Q_Carga->SetSQLText(std::string("SELECT V.* FROM (\n") + kSqlCarga + ") V\n ORDER BY " +
                      OrdemCarga(v_ordem_carregamento_romaneio));
  Q_Carga->ParamByName("SEQUENCIAL_ROMANEIO")
      ->SetValue(rtl::Variant(static_cast<long long>(SequencialRomaneio)));
  Q_Carga->Open();
  Formatos(*Q_Carga);
  tvCarga->ClearSelection();
  double peso = 0, valor = 0;
  for (int i = 0; i < Q_Carga->RecordCount(); ++i) {
    Q_Carga->PeekRow(i);
    peso += Q_Carga->FieldByName("PESO_BRUTO")->AsFloat();
    valor += Q_Carga->FieldByName("VALOR_TOTAL")->AsFloat();
    Q_Carga->EndPeek();
  }
  Label_Totais->SetCaption("Bruto: " + rtl::FormatFloat(",0.00", peso) +
                           " kg    Valor Total: " + rtl::FormatFloat(",0.00", valor) +
                           "    Entregas: " + std::to_string(Q_Carga->RecordCount()));
  habilitaBotoes();
}

bool TF_Romaneio_Detalhe_Pedido_Romaneio::permiteAlterarCarga() {
  TRoteirizacao r = LeRoteirizacao(SequencialRomaneio);
  SetCaption(CaptionMontagem(SequencialRomaneio, r));
  return PermiteAlterarCarga(r);
}

void TF_Romaneio_Detalhe_Pedido_Romaneio::validaAlteracaoCarga() {
  TRoteirizacao r = LeRoteirizacao(SequencialRomaneio);
  if (PermiteAlterarCarga(r)) return;
  MessageDlg(MensagemCargaIntegrada(r), mtWarning, {mbOK});
  rtl::Abort();
}

void TF_Romaneio_Detalhe_Pedido_Romaneio::habilitaBotoes() {
  bool pode = permiteAlterarCarga();
  b_adiciona->SetEnabled(pode && permitiAdicionarPedido && Q_Pedido_Disponivel->Active() &&
                         !Q_Pedido_Disponivel->IsEmpty());
  b_remove->SetEnabled(pode && Q_Carga->Active() && !Q_Carga->IsEmpty());
}

void TF_Romaneio_Detalhe_Pedido_Romaneio::FormShow(TObject* Sender) {
  TF_Single_Form::FormShow(Sender);
  PageControl1->SetActivePage(tsAvulso);
  PageControl2->SetActivePage(tsDisponiveis);
  grdPedido->SetParent(tsDisponiveis);
  rtl::Variant modo = BuscaValor("ZELTA_VEN.PARAMETROS", "FILTRO_DIGITACAO_PEDIDO",
                                 "CODIGO_EMPRESA", CodigoEmpresa);
  filtroDigitacao = modo.IsNull() ? std::string() : modo.AsString();
  CheckBox1->SetChecked(true);
  CheckBox1Click(CheckBox1);
  b_executaClick(nullptr);
  RecarregaCarga();
  tvCarga->GetColumnByFieldName("ORDEM_CARREGAMENTO")->Caption =
      v_ordem_carregamento_romaneio == 1 ? "Ordem Carregamento" : "Ordem Embarque";
}

void TF_Romaneio_Detalhe_Pedido_Romaneio::b_adicionaClick(TObject*) {
  validaAlteracaoCarga();
  LimpaClausulaIn(99);
  if (tvPedido->SelectedRecordCount() == 0) {
    std::string qual = PageControl2->ActivePage() == tsMontados ? "Montado" : "Disponível";
    Application->MessageBox(
        "Selecione pelo menos 1 Pedido " + qual + " para ser adicionado a carga!" + kSelecioneMais,
        ".:: ATENÇÃO ::.", MB_ICONWARNING | MB_OK);
    grdPedido->SetFocus();
    rtl::Abort();
  }
  struct Linha {
    std::int64_t pedido;
    rtl::Variant cliente;
  };
  std::vector<Linha> linhas;
  for (int i = 0; i < tvPedido->SelectedRecordCount(); ++i) {
    Q_Pedido_Disponivel->GotoBookmark(tvPedido->SelectedRecord(i));
    linhas.push_back({Q_Pedido_Disponivel->FieldByName("SEQUENCIAL_PEDIDO")->AsInteger(),
                      Q_Pedido_Disponivel->FieldByName("CODIGO_CLIENTE")->Value()});
  }
  for (const Linha& l : linhas) {
    std::string usuario;
    rtl::TDateTime data;
    if (ValidaClienteInadimplenteRomaneio(CodigoEmpresa, l.cliente, usuario, data))
      AtribuiPedidoRomaneio(l.pedido, SequencialRomaneio, usuario, data);
  }
  b_executaClick(nullptr);
  RecarregaCarga();
}

void TF_Romaneio_Detalhe_Pedido_Romaneio::b_removeClick(TObject*) {
  validaAlteracaoCarga();
  LimpaClausulaIn(99);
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
    data::TField* ordem = Q_Carga->FieldByName("ORDEM_CARREGAMENTO");
    InsereClausulaIn(
        99, rtl::Variant(static_cast<long long>(ordem->IsNull() ? 0 : ordem->AsInteger())));
  }
  std::vector<std::string> expedidos = PedidosExpedidos(pedidos);
  if (!expedidos.empty() &&
      Application->MessageBox(PerguntaPedidosExpedidos(expedidos), ".:: Advertência ::.",
                              MB_ICONWARNING | MB_YESNO) != IDYES)
    return;
  const bool todos = static_cast<int>(pedidos.size()) >= Q_Carga->RecordCount();
  for (std::int64_t p : pedidos) DesfazAtribuicaoPedido(p);
  if (!todos) RenumeraOrdemCarregamento(SequencialRomaneio);
  b_executaClick(nullptr);
  RecarregaCarga();
}
