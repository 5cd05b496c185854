// The load billing detail: the batch-formation and warehouse remittances, the pallets.
#include "billing/detail/U_Faturamento_Detalhe_Romaneio.h"

#include <chrono>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <thread>

#include "billing/detail/ComponentesJanela.h"
#include "billing/detail/ArquivoPesagem.h"
#include "frame/routines/Consulta.h"
#include "billing/detail/RemessaArmazenagem.h"
#include "billing/detail/PagamentoFrete.h"
#include "billing/detail/RemessaFormacaoLote.h"
#include "billing/detail/U_Faturamento_Detalhe_RomaneioPagamentoFrete.h"
#include "billing/detail/U_FaturamentoRemessaFormacaoLote.h"
#include "billing/run/EdicaoRomaneio.h"
#include "billing/detail/FreteRomaneio.h"
#include "billing/detail/ItensRomaneio.h"
#include "billing/detail/TransporteRomaneio.h"
#include "billing/detail/U_ControlePallet.h"
#include "billing/detail/U_Faturamento_Detalhe_RomaneioValePedagio.h"
#include "billing/detail/U_Faturamento_Detalhe_Romaneio_Frete.h"
#include "billing/detail/U_Faturamento_Detalhe_Romaneio_Remessa.h"
#include "frame/DataModuleLibrary.h"
#include "frame/forms/U_Login_Confirmacao.h"
#include "frame/search/U_PesquisaGlobal.h"
#include "frame/search/U_PesquisaGlobal5.h"
#include "frame/routines/U_ZELTA.h"
#include "frame/routines/U_ZELTA_Controles.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Vcl.h"
#include "billing/detail/U_Faturamento_Detalhe_Romaneio_Componentes.h"

using namespace vcl;
using namespace montagem_detalhe_romaneio;

// ------------------------------------------------------------------ batch-formation remittance

void TF_Faturamento_Detalhe_Romaneio::MontaRemessaFormacaoLote() {
  auto* botoes = Cria<TPanel>(this, tbsRemessaFormacaoLote, "pnlRemessaFormacaoLote");
  botoes->SetAlign(alTop);
  botoes->SetHeight(40);
  botoes->SetCaption("");
  btnInserirRemessaFormacaoLote = Cria<TButton>(this, botoes, "btnInserirRemessaFormacaoLote");
  btnInserirRemessaFormacaoLote->SetCaption("Incluir");
  btnInserirRemessaFormacaoLote->SetHint("Inclui Remessa Formação Lote");
  btnInserirRemessaFormacaoLote->SetBounds(8, 6, 100, 28);
  btnInserirRemessaFormacaoLote->OnClick = [this](TObject* s) {
    btnInserirRemessaFormacaoLoteClick(s);
  };
  btnExcluirRemessaFormacaoLote = Cria<TButton>(this, botoes, "btnExcluirRemessaFormacaoLote");
  btnExcluirRemessaFormacaoLote->SetCaption("Excluir");
  btnExcluirRemessaFormacaoLote->SetHint("Exclui Remessa Formação Lote");
  btnExcluirRemessaFormacaoLote->SetBounds(116, 6, 100, 28);
  btnExcluirRemessaFormacaoLote->OnClick = [this](TObject* s) {
    btnExcluirRemessaFormacaoLoteClick(s);
  };
  for (TButton* b : {btnInserirRemessaFormacaoLote, btnExcluirRemessaFormacaoLote})
    b->SetShowHint(true);
  grdRemessaFormacaoLote = Cria<TcxGrid>(this, tbsRemessaFormacaoLote, "grdRemessaFormacaoLote");
  grdRemessaFormacaoLote->SetAlign(alClient);
  grdRemessaFormacaoLoteView = new TcxGridDBTableView(this);
  grdRemessaFormacaoLoteView->SetName("grdRemessaFormacaoLoteView");
  grdRemessaFormacaoLote->SetActiveView(grdRemessaFormacaoLoteView);
  TcxGridDBTableView* v = grdRemessaFormacaoLoteView;
  // Laid out once, with all its columns and groups.
  v->BeginUpdate();
  v->SetDataSource(DS_ItemPedidoExportacao);
  v->Editing = false;
  auto coluna = [v](const char* campo, const char* titulo, int largura) {
    TcxGridDBColumn* c = v->CreateColumn();
    c->SetName(std::string("colRemessa") + campo);
    c->FieldName = campo;
    c->Caption = titulo;
    c->Width = largura;
    c->Editing = false;
    return c;
  };
  TcxGridDBColumn* pedido = coluna("QUEBRA_1_PEDIDO", "Pedido", 200);
  TcxGridDBColumn* nota = coluna("GRUPO_2_NOTA", "NFe", 300);
  coluna("CODIGO_PRODUTO", "Produto", 80);
  coluna("DESCRICAO", "Descrição", 280);
  coluna("QUANTIDADE_ENVIADA", "Qtde Lote", 110)->Alignment = taRightJustify;
  coluna("QUANTIDADE_EXPORTADA", "Quantidade Exportado", 150)->Alignment = taRightJustify;
  coluna("NUMERO_RE", "Número RE", 160);
  pedido->SetGroupIndex(0);
  nota->SetGroupIndex(1);
  pedido->SetVisible(false);
  nota->SetVisible(false);
  v->EndUpdate();
}

void TF_Faturamento_Detalhe_Romaneio::ReabreRemessaFormacaoLote() {
  ReabreFrete(Q_ItemPedidoExportacao);
  grdRemessaFormacaoLoteView->FullExpand();
}

void TF_Faturamento_Detalhe_Romaneio::ExibeRemessaFormacaoLote() {
  const rtl::Variant lote = ValorConsulta(
      "SELECT MAX(NVL(CP.VENDA_EXPORTACAO_LOTE, 0)) FROM ZELTA_VEN.PEDIDO P\n"
      "  JOIN ZELTA_VEN.CATEGORIA_PEDIDO CP\n"
      "    ON CP.SEQUENCIAL_CATEGORIA_PEDIDO = P.SEQUENCIAL_CATEGORIA_PEDIDO\n"
      " WHERE P.SEQUENCIAL_ROMANEIO = :ROMANEIO",
      {{"ROMANEIO", rtl::Variant(static_cast<long long>(Romaneio_()))}});
  const bool exibe = !lote.IsNull() && lote.AsFloat() == 1;
  tbsRemessaFormacaoLote->SetTabVisible(exibe);
  if (!exibe) return;
  ReabreRemessaFormacaoLote();
}

void TF_Faturamento_Detalhe_Romaneio::btnInserirRemessaFormacaoLoteClick(TObject*) {
  auto* dialogo = Create<TF_FaturamentoRemessaFormacaoLote>(this);
  AoSair fim{[this, dialogo] {
    dialogo->Free();
    ReabreRemessaFormacaoLote();
  }};
  dialogo->FSequencialRomaneio = static_cast<double>(Romaneio_());
  dialogo->ShowModal();
}

void TF_Faturamento_Detalhe_Romaneio::btnExcluirRemessaFormacaoLoteClick(TObject*) {
  data::TQuery& q = *Q_ItemPedidoExportacao;
  if (!q.Active() || q.IsEmpty()) return;
  if (!Confirma("Deseja excluir o registro?")) return;
  q.Delete();
  q.ApplyUpdates();
  q.CommitUpdates();
  ReabreRemessaFormacaoLote();
}

// ------------------------------------------------------------------ warehouse return file

void TF_Faturamento_Detalhe_Romaneio::MontaExpedicaoArmazem() {
  data::TDataSource* ds = Faturamento().FonteRomaneio();
  auto* topo = Cria<TPanel>(this, TabExpedicaoArmazem, "pnlArmazem");
  topo->SetAlign(alTop);
  topo->SetHeight(72);
  topo->SetCaption("");
  Rotulo(this, topo, "lblArmazem", "Armazém", 8, 10, 100);
  DBTLocalExpedicao =
      CampoDB<TDBText>(this, topo, "DBTLocalExpedicao", ds, "ARMAZEM_EXPORTACAO", 110, 10, 300);
  Rotulo(this, topo, "lblNotaRetorno", "Nota Retorno", 8, 42, 100);
  edtNotaRetorno =
      CampoDB<TDBEdit>(this, topo, "edtNotaRetorno", ds, "SEQUENCIAL_NOTA_ENTRADA", 110, 38, 110);
  SpeedButton1 = BotaoBusca(this, topo, "SpeedButton1", 222, 38);
  Rotulo(this, topo, "lblNumeroNota", "Número", 260, 42, 60);
  DBTNumeroNota = CampoDB<TDBText>(this, topo, "DBTNumeroNota", ds, "NOTA_ENTRADA", 322, 42, 90);
  Rotulo(this, topo, "lblDataEmissao", "Data Emissão", 420, 42, 100);
  DBTDataEmissao = CampoDB<TDBText>(this, topo, "DBTDataEmissao", ds, "DATA_EMISSAO", 522, 42, 90);
  edtNotaRetorno->OnExit = [this](TObject* s) { edtNotaRetornoExit(s); };
  SpeedButton1->OnClick = [this](TObject* s) { SpeedButton1Click(s); };
  btnImportar = Cria<TButton>(this, topo, "btnImportar");
  btnImportar->SetCaption("&Importar");
  btnImportar->SetBounds(430, 4, 150, 28);
  btnImportar->OnClick = [this](TObject* s) { btnImportarClick(s); };
  B_Detalhes = Cria<TButton>(this, topo, "B_Detalhes");
  B_Detalhes->SetCaption("&Detalhes");
  B_Detalhes->SetBounds(590, 4, 110, 28);
  B_Detalhes->SetEnabled(false);
  B_Detalhes->OnClick = [this](TObject* s) { B_DetalhesClick(s); };
  pgcArmazem = Cria<TPageControl>(this, TabExpedicaoArmazem, "pgcArmazem");
  pgcArmazem->SetAlign(alClient);
  auto pagina = [this](const char* nome, const char* texto) {
    auto* t = Cria<TTabSheet>(this, pgcArmazem, nome);
    t->SetPageControl(pgcArmazem);
    t->SetCaption(texto);
    return t;
  };
  tbsPedidosArmazem = pagina("tbsPedidosArmazem", "Pedidos");
  tbsInconsistencias = pagina("tbsInconsistencias", "Inconsistências");
  tbsInconsistencias->SetTabVisible(false);
  auto grade = [this](TTabSheet* t, const char* nome, data::TDataSource* fonte) {
    auto* g = Cria<TcxGrid>(this, t, nome);
    g->SetAlign(alClient);
    auto* v = new TcxGridDBTableView(this);
    v->SetName(std::string(nome) + "View");
    g->SetActiveView(v);
    v->SetDataSource(fonte);
    v->Editing = false;
    return std::make_pair(g, v);
  };
  auto coluna = [](TcxGridDBTableView* v, const char* campo, const char* titulo, int largura) {
    TcxGridDBColumn* c = v->CreateColumn();
    c->SetName(std::string("colArmazem") + campo);
    c->FieldName = campo;
    c->Caption = titulo;
    c->Width = largura;
    c->Editing = false;
    return c;
  };
  TcxGridDBTableView* itens = grade(tbsPedidosArmazem, "grdItensArmazem", DS_Item_Pedido).second;
  // Each grid is laid out once, with all its columns.
  itens->BeginUpdate();
  coluna(itens, "NUMERO_PEDIDO", "Pedido", 80);
  coluna(itens, "CODIGO_PRODUTO", "Produto", 80);
  coluna(itens, "DESCRICAO", "Descrição", 280);
  coluna(itens, "QUANTIDADE_EXPEDIDO", "Qtde Expedida", 110)->Alignment = taRightJustify;
  coluna(itens, "QUANTIDADE_PESO", "Peso", 110)->Alignment = taRightJustify;
  itens->EndUpdate();
  auto [g, inconsistencias] = grade(tbsInconsistencias, "grdInconsistencias", DS_Inconsistencias);
  grdInconsistencias = g;
  inconsistencias->BeginUpdate();
  coluna(inconsistencias, "TIPO", "Tipo", 60);
  coluna(inconsistencias, "DESCRICAO", "Descrição", 640);
  inconsistencias->EndUpdate();
}

void TF_Faturamento_Detalhe_Romaneio::MostraSituacaoArmazem() {
  const TSituacaoRemessa s = SituacaoRemessa(Database1(), Romaneio_());
  Q_Inconsistencias->Close();
  if (s.Importado) ReabreFrete(Q_Inconsistencias);
  btnImportar->SetCaption(s.Importado ? "Desfazer &Importar" : "&Importar");
  tbsInconsistencias->SetTabVisible(s.Importado && s.Inconsistencias > 0);
  B_Detalhes->SetEnabled(s.Importado && s.Inconsistencias == 0);
  edtNotaRetorno->SetEnabled(!s.Importado);
  edtNotaRetorno->SetColor(s.Importado ? clMenu : clWindow);
  SpeedButton1->SetEnabled(!s.Importado);
}

void TF_Faturamento_Detalhe_Romaneio::SpeedButton1Click(TObject*) {
  if (!SpeedButton1->Enabled()) return;
  if (edtNotaRetorno->CanFocus()) edtNotaRetorno->SetFocus();
  // The warehouse administrator's inbound invoices no load holds yet.
  data::TParams params;
  params.CreateParam(data::ftFloat, "SEQUENCIAL_ROMANEIO")->SetAsFloat(Romaneio_());
  if (!F_PesquisaGlobal5) Application->CreateForm(F_PesquisaGlobal5);
  rtl::Variant v = F_PesquisaGlobal5->Open(
      "SELECT ne.nota_entrada \"Numero Nota\",\n"
      "       ne.sequencial_nota_entrada \"Chave         \",\n"
      "       ne.data_emissao \"Data Emissão\"\n"
      "  FROM zelta_mat.nota_entrada ne, zelta_ven.armazem_exportacao ae, zelta_ven.romaneio r\n"
      " WHERE r.sequencial_romaneio = :SEQUENCIAL_ROMANEIO\n"
      "   AND ae.id_armazem_exportacao = r.id_armazem_exportacao\n"
      "   AND ne.codigo_fornecedor = ae.id_entidade\n"
      "   AND NOT EXISTS (SELECT 1 FROM zelta_ven.romaneio o\n"
      "                    WHERE o.sequencial_nota_entrada = ne.sequencial_nota_entrada)",
      params, 2, 1, 1, pgWordSearch, "");
  if (v.IsNull()) return;
  EditaRomaneio();
  Campo("SEQUENCIAL_NOTA_ENTRADA")->SetValue(v);
  edtNotaRetornoExit(nullptr);
}

void TF_Faturamento_Detalhe_Romaneio::edtNotaRetornoExit(TObject*) {
  rtl::Variant numero, emissao;
  if (!Campo("SEQUENCIAL_NOTA_ENTRADA")->IsNull()) {
    data::TQuery q(&Database1());
    q.SetSQLText(
        "SELECT NOTA_ENTRADA, DATA_EMISSAO FROM ZELTA_MAT.NOTA_ENTRADA\n"
        " WHERE SEQUENCIAL_NOTA_ENTRADA = :NOTA");
    q.ParamByName("NOTA")->SetValue(Campo("SEQUENCIAL_NOTA_ENTRADA")->Value());
    q.Open();
    if (!q.IsEmpty()) {
      numero = q.FieldByName("NOTA_ENTRADA")->Value();
      emissao = q.FieldByName("DATA_EMISSAO")->Value();
    }
  }
  for (auto [campo, valor] :
       {std::pair{"NOTA_ENTRADA", numero}, std::pair{"DATA_EMISSAO", emissao}}) {
    data::TField* f = Campo(campo);
    if (f->Value() == valor) continue;
    EditaRomaneio();
    f->SetValue(valor);
  }
}

void TF_Faturamento_Detalhe_Romaneio::btnImportarClick(TObject*) {
  if (Romaneio().Editing()) {
    Grava();
    EditaRomaneio();
  }
  if (Campo("SEQUENCIAL_NOTA_ENTRADA")->IsNull())
    Para({tmErro, "", "É necessário informar a Nota de Retorno! "});
  data::TDatabase& db = Database1();
  if (btnImportar->Caption() == "&Importar") {
    const std::vector<TCampoLayoutRemessa> layout =
        LayoutRetornoArmazenagem(db, Campo("ID_ARMAZEM_EXPORTACAO")->Value());
    if (layout.empty())
      Para({tmErro, "",
            "É necessário Configurar o Layout Arquivo Retorno Recepção Física no Cadastro do "
            "Armazém ! "});
    auto* abrir = Create<TOpenDialog>(this);
    const bool escolhido = abrir->Execute();
    const std::string nome = abrir->FileName;
    abrir->Free();
    // Nothing is started before the clerk chose a file.
    if (!escolhido || nome.empty()) return;
    std::ifstream f(nome, std::ios::binary);
    if (!f) Para({tmErro, "", "Não foi possível abrir o arquivo " + nome + "."});
    const rtl::Bytes arquivo((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    TSituacaoRemessa s;
    try {
      s = ImportaRemessaArmazenagem(db, Romaneio_(), layout, arquivo);
    } catch (...) {
      // What the database really holds after the rollback.
      MostraSituacaoArmazem();
      EditaRomaneio();
      ReabreItens();
      throw;
    }
    MostraSituacaoArmazem();
    if (s.Importado && s.Obrigatorias > 0)
      MostraMensagemEmDialogo(
          {tmInformacao, "", "O Arquivo possui inconsistências. Por favor, verifique! "});
    else if (s.Importado)
      MostraMensagemEmDialogo({tmInformacao, "", "Arquivo Importado com Sucesso! "});
  } else {
    try {
      DesfazImportacaoRemessa(db, Romaneio_());
    } catch (...) {
      MostraSituacaoArmazem();
      throw;
    }
    MostraSituacaoArmazem();
  }
  ReabreItens();
}

void TF_Faturamento_Detalhe_Romaneio::B_DetalhesClick(TObject*) {
  if (!B_Detalhes->Enabled()) return;
  auto* dialogo = Create<TF_Faturamento_Detalhe_Romaneio_Remessa>(this, Romaneio_());
  AoSair libera{[dialogo] { dialogo->Free(); }};
  dialogo->ShowModal();
}

void TF_Faturamento_Detalhe_Romaneio::prc_atualizaQtde(TObject*, int qtde) {
  EditaRomaneio();
  Campo("QUANTIDADE_PALLET")->SetAsInteger(qtde);
}

void TF_Faturamento_Detalhe_Romaneio::btnControlePalletClick(TObject*) {
  auto* dialogo = Create<TF_ControlePallet>(this);
  dialogo->vAtualizaQtde = [this](TObject* s, int qtde) { prc_atualizaQtde(s, qtde); };
  try {
    dialogo->Abre(Romaneio_());
    dialogo->ShowModal();
  } catch (...) {
    dialogo->Free();
    throw;
  }
  dialogo->Free();
}
