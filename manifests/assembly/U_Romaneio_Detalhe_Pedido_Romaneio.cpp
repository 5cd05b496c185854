#include "manifests/assembly/U_Romaneio_Detalhe_Pedido_Romaneio.h"

#include "frame/forms/C_Global_Form.h"
#include "frame/DataModuleLibrary.h"
#include "frame/routines/U_ZELTA.h"
#include "manifests/ControlesJanela.h"
#include "manifests/assembly/ListasMontagem.h"
#include "manifests/detail/RomaneioDetalhe.h"
#include "manifests/assembly/U_Romaneio_Detalhe_Ordem_Carregamento.h"
#include "manifests/assembly/U_Romaneio_Detalhe_Pedido_Romaneio_Feriado.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"

using namespace vcl;
using controles::Botao;
using controles::Coluna;
using controles::Rotulo;

namespace {

// The columns of the available, assembled and redelivery lists.
void ColunasPedido(TcxGridDBTableView* v, bool montados) {
  if (montados) Coluna(v, "ROMANEIO", "Romaneio", 70);
  Coluna(v, "NUMERO_PEDIDO", "Pedido", 70);
  if (montados) Coluna(v, "DESCRICAO_REENTREGA", "Reentrega", 70);
  Coluna(v, "DESCRICAO_SETOR_ENTREGA", "Setor Entrega", 110);
  Coluna(v, "DATA_CHEGADA", "Chegada", 80);
  Coluna(v, "PREFERENCIA_FATURAMENTO", "Pref. Fat.", 80);
  Coluna(v, "CIDADE", "Cidade", 110);
  Coluna(v, "NOME_FANTAZIA", "Fantasia", 120);
  Coluna(v, "RAZAO_SOCIAL", "Cliente", 180);
  Coluna(v, "VALOR_TOTAL", "Total", 80);
  Coluna(v, "TOTAL_VOLUME", "Total Volumes", 90);
  Coluna(v, "CODIGO_REPRESENTANTE", "Agente", 60);
  Coluna(v, "PESO_BRUTO", "P. Bruto", 80);
  Coluna(v, "CGC", "CNPJ", 110);
  Coluna(v, "CODIGO_CLIENTE", "Cod. Cliente", 80);
  if (!montados) Coluna(v, "BAIRRO", "Bairro", 100);
  Coluna(v, "ENDERECO", "Endereço", 160);
  Coluna(v, "CODIGO_SETOR_ENTREGA", "Cód. Setor", 70);
  Coluna(v, "ORDEM", "Cód. Ordem", 70);
  Coluna(v, "SETOR_VENDA", "Setor Venda", 100);
  Coluna(v, "REPRESENTANTE", "Gerente/Supervisor", 140);
  Coluna(v, "HORARIO_RECEBIMENTO", "Horário Recebimento", 120);
}

void Liga(data::TQuery& q, const char* nome, const rtl::Variant& v) {
  if (data::TParam* p = q.Params().FindParam(nome)) p->SetValue(v);
}

// The selected rows of a list, each visited in turn.
void ParaCadaSelecionada(TcxGridDBTableView* v, data::TDataSet& ds,
                         const std::function<void()>& f) {
  for (int i = 0; i < v->SelectedRecordCount(); ++i) {
    ds.GotoBookmark(v->SelectedRecord(i));
    f();
  }
}

// An order of one of the picker's lists, as the list shows it.
TPedidoMontagem PedidoDaLista(data::TDataSet& ds) {
  TPedidoMontagem p;
  p.pedido = ds.FieldByName("SEQUENCIAL_PEDIDO")->AsInteger();
  p.numero = ds.FieldByName("NUMERO_PEDIDO")->AsString();
  data::TField* romaneio = ds.FieldByName("ROMANEIO");
  p.romaneio = romaneio->IsNull() ? 0 : romaneio->AsInteger();
  return p;
}

}  // namespace

TF_Romaneio_Detalhe_Pedido_Romaneio::TF_Romaneio_Detalhe_Pedido_Romaneio(TComponent* AOwner)
    : TF_Single_Form(AOwner) {
  SetName("F_Romaneio_Detalhe_Pedido_Romaneio");
  SetCaption("Pedidos");
  SetClientWidth(1000);
  SetClientHeight(700);
  B_Itens = NovoBotaoFerramenta(this, ToolBar1, "B_Itens", "&Itens Pedido", "");
  b_ordem = NovoBotaoFerramenta(this, ToolBar1, "b_ordem", "&Ordem Carregamento", "");
  B_Itens->SetEnabled(false);
  B_Itens->OnClick = [this](TObject* s) { B_ItensClick(s); };
  b_ordem->OnClick = [this](TObject* s) { b_ordemClick(s); };

  PageControl1 = new TPageControl(this);
  PageControl1->SetParent(this);
  PageControl1->SetBounds(0, 40, 1000, 400);
  tsAvulso = new TTabSheet(this);
  tsAvulso->SetPageControl(PageControl1);
  tsAvulso->SetCaption("Avulso");
  tsSetor = new TTabSheet(this);
  tsSetor->SetPageControl(PageControl1);
  tsSetor->SetCaption("Setor Entrega");

  Criterios.Monta(this, tsAvulso);
  CheckBox1 = Criterios.CheckBox1;
  Criterio1 = Criterios.Criterio1;
  Criterio2 = Criterios.Criterio2;
  LookupValor1 = Criterios.LookupValor1;
  LookupValor2 = Criterios.LookupValor2;
  b_executa = Criterios.b_executa;
  CheckBox2 = Criterios.CheckBox2;
  RadioButton1 = Criterios.RadioButton1;
  RadioButton2 = Criterios.RadioButton2;
  Criterios.Filtra = [this] { b_executaClick(nullptr); };

  PageControl2 = new TPageControl(this);
  PageControl2->SetParent(tsAvulso);
  PageControl2->SetBounds(4, 60, 984, 230);
  tsDisponiveis = new TTabSheet(this);
  tsDisponiveis->SetPageControl(PageControl2);
  tsDisponiveis->SetCaption("Pedidos Disponíveis");
  tsReentregas = new TTabSheet(this);
  tsReentregas->SetPageControl(PageControl2);
  tsReentregas->SetCaption("Reentregas");
  tsMontados = new TTabSheet(this);
  tsMontados->SetPageControl(PageControl2);
  tsMontados->SetCaption("Pedidos Montados");

  Q_Pedido_Disponivel = Own<data::TQuery>(this, "Q_Pedido_Disponivel", "TQuery", &Database1());
  DS_Pedido_Disponivel = Own<data::TDataSource>(this, "DS_Pedido_Disponivel", "TDataSource");
  DS_Pedido_Disponivel->SetDataSet(Q_Pedido_Disponivel);
  grdPedido = GradeLista(this, tsDisponiveis, "Pedido", tvPedido, DS_Pedido_Disponivel, true, 2, 2,
                         976, 198);
  ColunasPedido(tvPedido, true);
  CoresListaMontagem(tvPedido, true);

  Q_Reentregas = Own<data::TQuery>(this, "Q_Reentregas", "TQuery", &Database1());
  DS_Reentregas = Own<data::TDataSource>(this, "DS_Reentregas", "TDataSource");
  DS_Reentregas->SetDataSet(Q_Reentregas);
  grdReentrega = GradeLista(this, tsReentregas, "Reentrega", tvReentrega, DS_Reentregas, false, 2,
                            2, 976, 198);
  ColunasPedido(tvReentrega, false);
  CoresListaMontagem(tvReentrega, true);

  Rotulo(this, tsAvulso, "Observação Expedição", 6, 294, 300);
  Rotulo(this, tsAvulso, "Observação Faturamento", 498, 294, 300);
  auto memo = [&](TDBMemo*& m, const char* nome, const char* campo, int x) {
    m = new TDBMemo(this);
    m->SetName(nome);
    m->SetParent(tsAvulso);
    m->SetBounds(x, 312, 486, 54);
    m->SetDataField(campo);
    m->SetReadOnly(true);
  };
  memo(memoObservacaoNota, "memoObservacaoNota", "OBSERVACAO_NOTA", 4);
  memo(memoObservacao, "memoObservacao", "OBSERVACAO", 498);
  MostraObservacoes(DS_Pedido_Disponivel);

  PageControl2->OnChange = [this](TObject*) {
    if (PageControl2->ActivePage() == tsReentregas) {
      MostraObservacoes(DS_Reentregas);
      RecarregaReentregas();
      return;
    }
    grdPedido->SetParent(PageControl2->ActivePage());
    MostraObservacoes(DS_Pedido_Disponivel);
    b_executaClick(nullptr);
  };

  Q_Pedido_Setor = Own<data::TQuery>(this, "Q_Pedido_Setor", "TQuery", &Database1());
  Q_Pedido_Setor->SetSQLText(kSqlPedidoSetor);
  DS_Pedido_Setor = Own<data::TDataSource>(this, "DS_Pedido_Setor", "TDataSource");
  DS_Pedido_Setor->SetDataSet(Q_Pedido_Setor);
  grdSetor = GradeLista(this, tsSetor, "Setor", tvSetor, DS_Pedido_Setor, true, 4, 4, 984, 362);
  Coluna(tvSetor, "NOME_SETOR", "Setor Entrega", 200);
  Coluna(tvSetor, "ORDEM", "Ordem", 60);
  Coluna(tvSetor, "CODIGO_CIDADE", "Cidade", 80);
  Coluna(tvSetor, "NOME_CIDADE", "Nome", 220);
  Coluna(tvSetor, "TOTAL_ENTREGAS", "Entregas", 80);
  Coluna(tvSetor, "QUANTIDADE", "Quantidade", 80);
  Coluna(tvSetor, "VALOR_TOTAL", "Valor Total", 110);
  Coluna(tvSetor, "PESO", "Peso (Kg)", 110);
  PageControl1->OnChange = [this](TObject*) {
    if (PageControl1->ActivePage() == tsSetor)
      RecarregaSetor();
    else
      PageControl2->OnChange(nullptr);
  };

  b_adiciona = Botao(this, this, "b_adiciona", "&Adiciona", 8, 446, 110);
  b_remove = Botao(this, this, "b_remove", "&Remove", 124, 446, 110);
  b_adiciona->OnClick = [this](TObject* s) { b_adicionaClick(s); };
  b_remove->OnClick = [this](TObject* s) { b_removeClick(s); };
  b_Feriados = MontaLegenda(this, this, 446);
  b_Feriados->OnClick = [this](TObject* s) { b_FeriadosClick(s); };

  gbCarga = new TGroupBox(this);
  gbCarga->SetParent(this);
  gbCarga->SetCaption("Carga");
  gbCarga->SetBounds(0, 476, 1000, 180);
  Q_Carga = Own<data::TQuery>(this, "Q_Carga", "TQuery", &Database1());
  DS_Carga = Own<data::TDataSource>(this, "DS_Carga", "TDataSource");
  DS_Carga->SetDataSet(Q_Carga);
  grdCarga = GradeLista(this, gbCarga, "Carga", tvCarga, DS_Carga, true, 6, 18, 988, 156);
  Coluna(tvCarga, "ORDEM_CARREGAMENTO", "Ordem Embarque", 100);
  Coluna(tvCarga, "NUMERO_PEDIDO", "Pedido", 70);
  Coluna(tvCarga, "DESCRICAO_REENTREGA", "Reentrega", 70);
  Coluna(tvCarga, "SETOR_ENTREGA", "Setor Entrega", 110);
  Coluna(tvCarga, "DATA_CHEGADA", "Chegada", 80);
  Coluna(tvCarga, "PREFERENCIA_FATURAMENTO", "Pref. Fat.", 80);
  Coluna(tvCarga, "NOME_FANTAZIA", "Fantasia", 120);
  Coluna(tvCarga, "RAZAO_SOCIAL", "Cliente", 180);
  Coluna(tvCarga, "VALOR_TOTAL", "Total", 80);
  Coluna(tvCarga, "VALOR_TOTAL_FATURAR", "Faturado", 80);
  Coluna(tvCarga, "CODIGO_REPRESENTANTE", "Agente", 60);
  Coluna(tvCarga, "PESO_BRUTO", "P. Bruto", 80);
  Coluna(tvCarga, "CODIGO_SETOR_ENTREGA", "Cód. Setor", 70);
  Coluna(tvCarga, "ORDEM", "Cód. Ordem", 70);
  Coluna(tvCarga, "CIDADE", "Cidade", 110);
  Coluna(tvCarga, "BAIRRO", "Bairro", 100);
  Coluna(tvCarga, "SETOR_VENDA", "Setor Venda", 100);
  Coluna(tvCarga, "REPRESENTANTE", "Gerente/Supervisor", 140);
  Coluna(tvCarga, "HORARIO_RECEBIMENTO", "Horário Recebimento", 120);
  CoresListaMontagem(tvCarga, false);
  Label_Totais = Rotulo(this, this, "", 8, 660, 980);
  Label_TotaisM3 = Rotulo(this, this, "", 8, 680, 980);

  // Pop-up menus of the lists.
  PopupPedido = new TPopupMenu(this);
  PopupPedido->SetName("PopupPedido");
  miAdicionaPedido = NewItem(this, PopupPedido->Items(), "miAdicionaPedido", "&Adiciona",
                             ShortCut(VK_INSERT, 0), [this](TObject* s) { b_adicionaClick(s); });
  miSelecionaPedido = NewItem(this, PopupPedido->Items(), "miSelecionaPedido", "Seleciona Todos",
                              ShortCut('T', ssCtrl), [this](TObject*) { SelecionaTodosPedidos(); });
  grdPedido->SetPopupMenu(PopupPedido);
  grdReentrega->SetPopupMenu(PopupPedido);
  PopupCarga = new TPopupMenu(this);
  PopupCarga->SetName("PopupCarga");
  miRemove = NewItem(this, PopupCarga->Items(), "miRemove", "&Remove", ShortCut(VK_DELETE, ssCtrl),
                     [this](TObject* s) { b_removeClick(s); });
  miSelecionaCarga = NewItem(this, PopupCarga->Items(), "miSelecionaCarga", "Seleciona Todos",
                             ShortCut('T', ssCtrl), [this](TObject*) { tvCarga->SelectAll(); });
  grdCarga->SetPopupMenu(PopupCarga);
  PopupSetor = new TPopupMenu(this);
  PopupSetor->SetName("PopupSetor");
  miAdicionaSetor = NewItem(this, PopupSetor->Items(), "miAdicionaSetor", "&Adiciona",
                            ShortCut(VK_INSERT, 0), [this](TObject* s) { b_adicionaClick(s); });
  miSelecionaSetor = NewItem(this, PopupSetor->Items(), "miSelecionaSetor", "Seleciona Todos",
                             ShortCut('T', ssCtrl), [this](TObject*) { tvSetor->SelectAll(); });
  grdSetor->SetPopupMenu(PopupSetor);

  // Items of the order double-clicked, while "Itens Pedido" may be used.
  tvPedido->OnCellDblClick = [this](TcxGridDBTableView*, TcxGridDBColumn*) {
    if (B_Itens->Enabled() && PageControl2->ActivePage() != tsMontados)
      MostraItensPedido(this, *Q_Pedido_Disponivel);
  };
  tvReentrega->OnCellDblClick = [this](TcxGridDBTableView*, TcxGridDBColumn*) {
    if (B_Itens->Enabled()) MostraItensPedido(this, *Q_Reentregas);
  };
  tvCarga->OnCellDblClick = [this](TcxGridDBTableView*, TcxGridDBColumn*) {
    if (B_Itens->Enabled()) MostraItensPedido(this, *Q_Carga);
  };

  Q_Feriado = Own<data::TQuery>(this, "Q_Feriado", "TQuery", &Database1());
  Q_Feriado_Carga = Own<data::TQuery>(this, "Q_Feriado_Carga", "TQuery", &Database1());
  F_Feriado = vcl::Create<TF_Romaneio_Detalhe_Pedido_Romaneio_Feriado>(this);
  F_Feriado->Liga(Q_Feriado, Q_Feriado_Carga);
}

void TF_Romaneio_Detalhe_Pedido_Romaneio::MostraObservacoes(data::TDataSource* ds) {
  memoObservacaoNota->SetDataSource(ds);
  memoObservacao->SetDataSource(ds);
}

void TF_Romaneio_Detalhe_Pedido_Romaneio::b_executaClick(TObject*) {
  // Criteria do not apply to redeliveries.
  if (PageControl2->ActivePage() == tsReentregas) {
    RecarregaReentregas();
    return;
  }
  const bool montados = PageControl2->ActivePage() == tsMontados;
  TConsultaPedidos c =
      Criterios.Consulta(montados ? kSqlPedidoMontado : kSqlPedidoDisponivel,
                         montados ? kOrdemPedidoMontado : kOrdemPedidoDisponivel, DataRomaneio);
  Q_Pedido_Disponivel->Close();
  Q_Pedido_Disponivel->SetSQLText(c.sql);
  for (const auto& [nome, valor] : c.parametros)
    Q_Pedido_Disponivel->ParamByName(nome)->SetValue(valor);
  Q_Pedido_Disponivel->ParamByName("CODIGO_EMPRESA")->SetValue(CodigoEmpresa);
  Liga(*Q_Pedido_Disponivel, "DATA_SAIDA", rtl::Variant(DataSaida));
  if (montados)
    Q_Pedido_Disponivel->ParamByName("SEQUENCIAL_ROMANEIO")
        ->SetValue(rtl::Variant(static_cast<long long>(SequencialRomaneio)));
  Q_Pedido_Disponivel->Open();
  FormatosListaMontagem(*Q_Pedido_Disponivel);
  // The assembled orders are grouped by the manifest they are on.
  TcxGridDBColumn* romaneio = tvPedido->GetColumnByFieldName("ROMANEIO");
  romaneio->SetGroupIndex(montados ? 0 : -1);
  romaneio->SetVisible(false);
  if (montados) tvPedido->FullExpand();
  tvPedido->GetColumnByFieldName("DESCRICAO_REENTREGA")->SetVisible(montados);
  tvPedido->ClearSelection();
  habilitaBotoes();
}

void TF_Romaneio_Detalhe_Pedido_Romaneio::RecarregaReentregas() {
  Q_Reentregas->Close();
  Q_Reentregas->SetSQLText(std::string("SELECT V.* FROM (\n") + kSqlReentregas + ") V\n ORDER BY " +
                           kOrdemReentregas);
  Q_Reentregas->ParamByName("CODIGO_EMPRESA")->SetValue(CodigoEmpresa);
  Q_Reentregas->ParamByName("SEQUENCIAL_ROMANEIO")
      ->SetValue(rtl::Variant(static_cast<long long>(SequencialRomaneio)));
  Liga(*Q_Reentregas, "DATA_SAIDA", rtl::Variant(DataSaida));
  Q_Reentregas->Open();
  FormatosListaMontagem(*Q_Reentregas);
  tvReentrega->ClearSelection();
  habilitaBotoes();
}

void TF_Romaneio_Detalhe_Pedido_Romaneio::RecarregaSetor() {
  Q_Pedido_Setor->Close();
  Q_Pedido_Setor->ParamByName("CODIGO_EMPRESA")->SetValue(CodigoEmpresa);
  Q_Pedido_Setor->Open();
  FormatosListaMontagem(*Q_Pedido_Setor);
  tvSetor->ClearSelection();
  habilitaBotoes();
}

void TF_Romaneio_Detalhe_Pedido_Romaneio::RecarregaCarga() {
  Q_Carga->Close();
  Q_Carga->SetSQLText(std::string("SELECT V.* FROM (\n") + kSqlCarga + ") V\n ORDER BY " +
                      OrdemCarga(v_ordem_carregamento_romaneio));
  Q_Carga->ParamByName("SEQUENCIAL_ROMANEIO")
      ->SetValue(rtl::Variant(static_cast<long long>(SequencialRomaneio)));
  Liga(*Q_Carga, "DATA_SAIDA", rtl::Variant(DataSaida));
  Q_Carga->Open();
  FormatosListaMontagem(*Q_Carga);
  if (data::TField* f = Q_Carga->FindField("VALOR_TOTAL_FATURAR")) f->SetDisplayFormat(",0.00");
  tvCarga->ClearSelection();
  // The detail's weight panel: the manifest's orders (and its transshipments) against the
  // vehicle's capacity.
  GravaChaveRomaneio(SequencialRomaneio);
  MostraTotaisCarga(Label_Totais, Label_TotaisM3,
                    ResumoPeso(Veiculo, TipoTransporte, Transportadora));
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
  data::TDataSet* lista = PageControl1->ActivePage() == tsSetor        ? Q_Pedido_Setor
                          : PageControl2->ActivePage() == tsReentregas ? Q_Reentregas
                                                                       : Q_Pedido_Disponivel;
  bool adiciona = pode && permitiAdicionarPedido && lista->Active() && !lista->IsEmpty();
  bool carga = pode && Q_Carga->Active() && !Q_Carga->IsEmpty();
  b_adiciona->SetEnabled(adiciona);
  miAdicionaPedido->SetEnabled(adiciona);
  miAdicionaSetor->SetEnabled(adiciona);
  b_remove->SetEnabled(carga);
  miRemove->SetEnabled(carga);
  B_Itens->SetEnabled(carga);
}

void TF_Romaneio_Detalhe_Pedido_Romaneio::FormShow(TObject* Sender) {
  TF_Single_Form::FormShow(Sender);
  PageControl1->SetActivePage(tsAvulso);
  PageControl2->SetActivePage(tsDisponiveis);
  grdPedido->SetParent(tsDisponiveis);
  MostraObservacoes(DS_Pedido_Disponivel);
  Criterios.Prepara(CodigoEmpresa);
  b_executaClick(nullptr);
  RecarregaCarga();
  TcxGridDBColumn* ordem = tvCarga->GetColumnByFieldName("ORDEM_CARREGAMENTO");
  ordem->Caption = v_ordem_carregamento_romaneio == 1 ? "Ordem Carregamento" : "Ordem Embarque";
  ordem->Width = 110;  // both titles fit whole
  // The receiving time beside the delivery sector when the company requires it, else after
  // the manager.
  for (TcxGridDBTableView* v : {tvPedido, tvReentrega, tvCarga}) {
    TcxGridDBColumn* horario = v->GetColumnByFieldName("HORARIO_RECEBIMENTO");
    TcxGridDBColumn* apos =
        v_obriga_inf_horario_recebimento == 1
            ? v->GetColumnByFieldName(v == tvCarga ? "SETOR_ENTREGA" : "DESCRICAO_SETOR_ENTREGA")
            : v->GetColumnByFieldName("REPRESENTANTE");
    if (horario && apos && horario != apos)
      horario->SetIndex(apos->Index() + (horario->Index() < apos->Index() ? 0 : 1));
    v->ColumnChanged();
  }
}

void TF_Romaneio_Detalhe_Pedido_Romaneio::SelecionaTodosPedidos() {
  if (PageControl2->ActivePage() == tsReentregas) return;
  tvPedido->SelectAll();
}

void TF_Romaneio_Detalhe_Pedido_Romaneio::b_adicionaClick(TObject*) {
  validaAlteracaoCarga();
  LimpaClausulaIn(99);
  if (PageControl1->ActivePage() == tsSetor)
    AdicionaSetores();
  else if (PageControl2->ActivePage() == tsReentregas)
    AdicionaReentregas();
  else
    AdicionaPedidos();
}

void TF_Romaneio_Detalhe_Pedido_Romaneio::AdicionaPedidos() {
  if (tvPedido->SelectedRecordCount() == 0) {
    std::string qual = PageControl2->ActivePage() == tsMontados ? "Montado" : "Disponível";
    Application->MessageBox(
        "Selecione pelo menos 1 Pedido " + qual + " para ser adicionado a carga!" + kSelecioneMais,
        ".:: ATENÇÃO ::.", MB_ICONWARNING | MB_OK);
    grdPedido->SetFocus();
    rtl::Abort();
  }
  std::vector<TPedidoMontagem> linhas;
  std::vector<rtl::Variant> clientes;
  ParaCadaSelecionada(tvPedido, *Q_Pedido_Disponivel, [&] {
    linhas.push_back(PedidoDaLista(*Q_Pedido_Disponivel));
    clientes.push_back(Q_Pedido_Disponivel->FieldByName("CODIGO_CLIENTE")->Value());
  });
  // Every client is asked about first; the orders then go on the manifest together.
  std::vector<TPedidoMontagem> liberados;
  for (size_t i = 0; i < linhas.size(); ++i)
    if (ValidaClienteInadimplenteRomaneio(CodigoEmpresa, clientes[i], linhas[i].usuario,
                                          linhas[i].data))
      liberados.push_back(linhas[i]);
  try {
    AtribuiPedidosRomaneio(liberados, SequencialRomaneio);
  } catch (...) {
    b_executaClick(nullptr);
    RecarregaCarga();
    throw;
  }
  b_executaClick(nullptr);
  RecarregaCarga();
}

void TF_Romaneio_Detalhe_Pedido_Romaneio::AdicionaReentregas() {
  // The redelivery list selects one row: the focused one.
  if (!Q_Reentregas->Active() || Q_Reentregas->IsEmpty() || tvReentrega->FocusedRow() < 0) {
    Application->MessageBox(
        std::string("Selecione pelo menos 1 Pedido Montado para ser adicionado a carga!") +
            kSelecioneMais,
        ".:: ATENÇÃO ::.", MB_ICONWARNING | MB_OK);
    grdReentrega->SetFocus();
    rtl::Abort();
  }
  TPedidoMontagem linha = PedidoDaLista(*Q_Reentregas);
  linha.boletim = Q_Reentregas->FieldByName("ID_BOLETIM_OCORRENCIA_DEV")->Value();
  if (ValidaClienteInadimplenteRomaneio(CodigoEmpresa,
                                        Q_Reentregas->FieldByName("CODIGO_CLIENTE")->Value(),
                                        linha.usuario, linha.data)) {
    try {
      AtribuiReentregasRomaneio({linha}, SequencialRomaneio);
    } catch (...) {
      RecarregaReentregas();
      RecarregaCarga();
      throw;
    }
  }
  RecarregaReentregas();
  RecarregaCarga();
}

void TF_Romaneio_Detalhe_Pedido_Romaneio::AdicionaSetores() {
  if (tvSetor->SelectedRecordCount() == 0) {
    Application->MessageBox(
        std::string("Selecione pelo menos 1 Pedido Disponível!") + kSelecioneMais,
        ".:: ATENÇÃO ::.", MB_ICONWARNING | MB_OK);
    PageControl1->SetActivePage(tsSetor);
    grdSetor->SetFocus();
    rtl::Abort();
  }
  AtribuiSetoresSelecionados(tvSetor, *Q_Pedido_Setor, CodigoEmpresa, SequencialRomaneio);
  RecarregaSetor();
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
  std::vector<TPedidoMontagem> linhas;
  std::vector<std::int64_t> pedidos;
  ParaCadaSelecionada(tvCarga, *Q_Carga, [&] {
    TPedidoMontagem l = PedidoDaLista(*Q_Carga);
    l.reentrega = Q_Carga->FieldByName("DESCRICAO_REENTREGA")->AsString() != "Não";
    l.boletim = Q_Carga->FieldByName("ID_BOLETIM_OCORRENCIA_DEV")->Value();
    linhas.push_back(l);
    pedidos.push_back(l.pedido);
    data::TField* ordem = Q_Carga->FieldByName("ORDEM_CARREGAMENTO");
    InsereClausulaIn(
        99, rtl::Variant(static_cast<long long>(ordem->IsNull() ? 0 : ordem->AsInteger())));
  });
  std::vector<std::string> expedidos = PedidosExpedidos(pedidos);
  if (!expedidos.empty() &&
      Application->MessageBox(PerguntaPedidosExpedidos(expedidos), ".:: Advertência ::.",
                              MB_ICONWARNING | MB_YESNO) != IDYES)
    return;
  const bool todos = static_cast<int>(linhas.size()) >= Q_Carga->RecordCount();
  auto recarrega = [&] {
    b_executaClick(nullptr);
    if (Q_Pedido_Setor->Active()) RecarregaSetor();
    if (PageControl2->ActivePage() == tsReentregas) RecarregaReentregas();
    RecarregaCarga();
  };
  try {
    DesfazPedidosRomaneio(linhas, SequencialRomaneio, !todos);
  } catch (...) {
    recarrega();
    throw;
  }
  recarrega();
}

void TF_Romaneio_Detalhe_Pedido_Romaneio::B_ItensClick(TObject*) {
  if (B_Itens->Enabled()) MostraItensPedido(this, *Q_Carga);
}

void TF_Romaneio_Detalhe_Pedido_Romaneio::b_FeriadosClick(TObject*) {
  // Each holiday list reads the rows of its list as they stand, parameters included.
  AbreFeriadosLista(
      *Q_Feriado, PageControl2->ActivePage() == tsReentregas ? *Q_Reentregas : *Q_Pedido_Disponivel,
      DataSaida, CodigoEmpresa);
  AbreFeriadosLista(*Q_Feriado_Carga, *Q_Carga, DataSaida, CodigoEmpresa);
  F_Feriado->SetClientWidth(484);
  F_Feriado->SetClientHeight(401);
  F_Feriado->ShowModal();
}

void TF_Romaneio_Detalhe_Pedido_Romaneio::b_ordemClick(TObject*) {
  MostraOrdemCarregamento(this, SequencialRomaneio, v_ordem_carregamento_romaneio,
                          v_obriga_inf_horario_recebimento, CodigoEmpresa);
  RecarregaCarga();
}
