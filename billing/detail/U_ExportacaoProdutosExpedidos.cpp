#include "billing/detail/U_ExportacaoProdutosExpedidos.h"

#include "billing/detail/ComponentesJanela.h"
#include "billing/detail/TransferenciaCaixas.h"
#include "frame/DataModuleLibrary.h"
#include "frame/routines/Mensagens.h"
#include "frame/search/U_PesquisaGlobal2.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Vcl.h"

using namespace vcl;

TF_ExportacaoProdutosExpedidos* F_ExportacaoProdutosExpedidos = nullptr;

namespace {

using janela::Cria;
using janela::Rotulo;
using janela::Erro;

void Foca(TWinControl* c) {
  if (c->CanFocus()) c->SetFocus();
}

const char* const kSqlPedidos =
    "SELECT P.SEQUENCIAL_PEDIDO \"Pedido\", P.NUMERO_PEDIDO \"Nr. Pedido\","
    " P.DATA_EMISSAO \"Data Emissão\", C.RAZAO_SOCIAL \"Cliente\""
    " FROM ZELTA_VEN.PEDIDO P, ZELTA_FIN.CLIENTE C WHERE C.CODIGO_CLIENTE = P.CODIGO_CLIENTE";

}  // namespace

TF_ExportacaoProdutosExpedidos::TF_ExportacaoProdutosExpedidos(TComponent* AOwner)
    : TF_Single_Form(AOwner) {
  SetName("F_ExportacaoProdutosExpedidos");
  SetCaption("Exportação de Produtos Expedidos");
  SetClientWidth(1180);
  SetClientHeight(620);
  SetWindowState(wsMaximized);
  OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };

  for (auto [q, ds, nome] : {std::tuple{&Q_Origem, &DS_Origem, "Origem"},
                             std::tuple{&Q_Destino, &DS_Destino, "Destino"}}) {
    *q = Own<data::TQuery>(this, std::string("Q_") + nome, "TQuery");
    (*q)->SetName(std::string("Q_") + nome);
    (*q)->SetDatabase(&Database1());
    (*q)->AfterOpen = [this](data::TDataSet& d) {
      if (data::TField* f = d.FindField("PESO")) f->SetDisplayFormat("##,###,##0.0");
      if (data::TField* f = d.FindField("DATA_PRODUCAO")) f->SetDisplayFormat("dd/mm/yyyy");
      HabilitaBotoes();
    };
    (*q)->AfterScroll = [this](data::TDataSet&) { HabilitaBotoes(); };
    (*q)->AfterClose = [this](data::TDataSet&) { HabilitaBotoes(); };
    *ds = Own<data::TDataSource>(this, std::string("DS_") + nome, "TDataSource");
    (*ds)->SetDataSet(*q);
  }

  // Two halves around the move buttons: each an order panel over its grid of boxes.
  auto* esquerda = Cria<TPanel>(this, this, "pnlEsquerda");
  esquerda->SetAlign(alLeft);
  esquerda->SetCaption("");
  esquerda->SetBevelOuter(bvNone);
  pnlBotoes = Cria<TPanel>(this, this, "pnlBotoes");
  pnlBotoes->SetAlign(alLeft);
  pnlBotoes->SetWidth(44);
  pnlBotoes->SetCaption("");
  pnlBotoes->SetBevelOuter(bvNone);
  auto* direita = Cria<TPanel>(this, this, "pnlDireita");
  direita->SetAlign(alClient);
  direita->SetCaption("");
  direita->SetBevelOuter(bvNone);
  auto metade = [this, esquerda] { esquerda->SetWidth((ClientWidth() - pnlBotoes->Width()) / 2); };
  OnResize = [metade](TObject*) { metade(); };
  metade();
  auto lado = [this](TPanel* parte, const char* nome, const char* titulo) {
    auto* p = Cria<TPanel>(this, parte, nome);
    p->SetAlign(alTop);
    p->SetHeight(104);
    p->SetCaption("");
    Rotulo(this, p, std::string(nome) + "Titulo", titulo, 10, 8, 200);
    Rotulo(this, p, std::string(nome) + "RotPedido", "Pedido", 10, 40, 60);
    Rotulo(this, p, std::string(nome) + "RotItem", "Produto", 10, 74, 60);
    return p;
  };
  pnlOrigem = lado(esquerda, "pnlOrigem", "Pedido de Origem");
  pnlDestino = lado(direita, "pnlDestino", "Pedido de Destino");
  auto campos = [this](TPanel* p, TNumEdit*& pedido, TSpeedButton*& psqPedido, TLabel*& rotPedido,
                       TNumEdit*& item, TSpeedButton*& psqItem, TLabel*& rotItem,
                       const std::string& sufixo) {
    pedido = Cria<TNumEdit>(this, p, sufixo == "Origem" ? "nedtPedOrigem" : "nedtPedDestino");
    item = Cria<TNumEdit>(this, p, sufixo == "Origem" ? "Edt_ItemOrigem" : "Edt_ItemDestino");
    psqPedido =
        Cria<TSpeedButton>(this, p, sufixo == "Origem" ? "btnPsqPedOrigem" : "btnPsqPedDestino");
    psqItem = Cria<TSpeedButton>(this, p, sufixo == "Origem" ? "b_item_origem" : "b_item_destino");
    rotPedido = Rotulo(this, p, sufixo == "Origem" ? "lblPedidoOrigem" : "lblPedidoDestino", "-",
                       230, 40, 320);
    rotItem =
        Rotulo(this, p, sufixo == "Origem" ? "lb_ItemOrigem" : "Lb_ItemDestino", "", 230, 74, 320);
    for (TNumEdit* e : {pedido, item}) {
      e->SetDecimals(0);
      e->SetShowSeparator(false);
    }
    pedido->SetBounds(80, 36, 110, 24);
    item->SetBounds(80, 70, 110, 24);
    for (TSpeedButton* b : {psqPedido, psqItem}) {
      b->SetCaption("...");
      b->SetHint("Pesquisar (F3)");
      b->SetShowHint(true);
    }
    psqPedido->SetBounds(192, 36, 26, 24);
    psqItem->SetBounds(192, 70, 26, 24);
    auto f3 = [](TSpeedButton* b) {
      return [b](TObject*, std::uint16_t& Key, TShiftState) {
        if (Key == VK_F3) b->Click();
      };
    };
    pedido->OnKeyDown = f3(psqPedido);
    item->OnKeyDown = f3(psqItem);
  };
  campos(pnlOrigem, nedtPedOrigem, btnPsqPedOrigem, lblPedidoOrigem, Edt_ItemOrigem, b_item_origem,
         lb_ItemOrigem, "Origem");
  campos(pnlDestino, nedtPedDestino, btnPsqPedDestino, lblPedidoDestino, Edt_ItemDestino,
         b_item_destino, Lb_ItemDestino, "Destino");
  nedtPedOrigem->OnExit = [this](TObject* s) { nedtPedOrigemExit(s); };
  nedtPedDestino->OnExit = [this](TObject* s) { nedtPedDestinoExit(s); };
  Edt_ItemOrigem->OnExit = [this](TObject* s) { Edt_ItemOrigemExit(s); };
  Edt_ItemDestino->OnExit = [this](TObject* s) { Edt_ItemDestinoExit(s); };
  btnPsqPedOrigem->OnClick = [this](TObject* s) { btnPsqPedOrigemClick(s); };
  btnPsqPedDestino->OnClick = [this](TObject* s) { btnPsqPedDestinoClick(s); };
  b_item_origem->OnClick = [this](TObject* s) { b_item_origemClick(s); };
  b_item_destino->OnClick = [this](TObject* s) { b_item_destinoClick(s); };

  auto botao = [this](const char* nome, const char* texto, int y, const char* dica) {
    auto* b = Cria<TButton>(this, pnlBotoes, nome);
    b->SetCaption(texto);
    b->SetBounds(6, y, 32, 30);
    b->SetHint(dica);
    b->SetShowHint(true);
    return b;
  };
  btnOrigemDestino = botao("btnOrigemDestino", ">", 150, "Transferir as caixas selecionadas");
  btnOrigemDestinoTodos = botao("btnOrigemDestinoTodos", ">>", 190, "Transferir todas as caixas");
  btnDestinoOrigem = botao("btnDestinoOrigem", "<", 250, "Devolver as caixas selecionadas");
  btnDestinoOrigemTodos = botao("btnDestinoOrigemTodos", "<<", 290, "Devolver todas as caixas");
  btnOrigemDestino->OnClick = [this](TObject* s) { btnOrigemDestinoClick(s); };
  btnOrigemDestinoTodos->OnClick = [this](TObject* s) { btnOrigemDestinoTodosClick(s); };
  btnDestinoOrigem->OnClick = [this](TObject* s) { btnDestinoOrigemClick(s); };
  btnDestinoOrigemTodos->OnClick = [this](TObject* s) { btnDestinoOrigemTodosClick(s); };

  auto grade = [this](TPanel* parte, const char* nome, data::TDataSource* ds) {
    auto* g = Cria<TDBGrid>(this, parte, nome);
    g->SetAlign(alClient);
    g->SetDataSource(ds);
    g->SetReadOnly(true);
    g->SetOptions(dgTitles | dgColLines | dgRowLines | dgRowSelect | dgAlwaysShowSelection |
                  dgMultiSelect);
    g->AddColumn("NUMERO_CAIXA", "Número Caixa", 100);
    g->AddColumn("PRODUTO", "Produto", 180);
    g->AddColumn("DATA_PRODUCAO", "Data Produção", 105);
    g->AddColumn("PESO", "Peso", 70);
    g->AddColumn("QUANTIDADE", "Qtde", 50);
    g->AddColumn("CODIGO_SIF", "SIF", 50);
    g->AddColumn("ID_ITEM_PEDIDO_LOTE", "Seq Item Lote", 105);
    return g;
  };
  grdOrigem = grade(esquerda, "grdOrigem", DS_Origem);
  grdDestino = grade(direita, "grdDestino", DS_Destino);
  HabilitaBotoes();
}

bool TF_ExportacaoProdutosExpedidos::Mostrando() const {
  return F_ExportacaoProdutosExpedidos && F_ExportacaoProdutosExpedidos->Showing();
}

bool TF_ExportacaoProdutosExpedidos::Pergunta(const std::string& texto) {
  return Application->MessageBox(texto, ".:: Confirmação ::.", MB_YESNO | MB_ICONQUESTION) == IDYES;
}

void TF_ExportacaoProdutosExpedidos::HabilitaBotoes() {
  if (!btnOrigemDestino) return;
  bool origem = Q_Origem->Active() && !Q_Origem->IsEmpty() && Q_Destino->Active();
  bool destino = Q_Destino->Active() && !Q_Destino->IsEmpty() && Q_Origem->Active();
  btnOrigemDestino->SetEnabled(origem);
  btnOrigemDestinoTodos->SetEnabled(origem);
  btnDestinoOrigem->SetEnabled(destino);
  btnDestinoOrigemTodos->SetEnabled(destino);
}

void TF_ExportacaoProdutosExpedidos::SetarPedidoOrigemDestino(double AOrigem, double ADestino) {
  if (AOrigem == 0 || ADestino == 0) return;
  executandoCancelamentoNFe = true;
  nedtPedOrigem->SetValue(AOrigem);
  nedtPedDestino->SetValue(ADestino);
  Edt_ItemOrigem->SetValue(0);
  Edt_ItemDestino->SetValue(0);
  // Connected database only, as the cancellation's orders are.
  data::TDatabase& db = Database1();
  vSimilarComposicao = transferencia::PossuiProdutoComposto(db, AOrigem, transferencia::kLocal) ||
                       transferencia::PossuiProdutoSimilar(db, AOrigem, transferencia::kLocal);
  if (!vDesfazerTransferenciaPedido) ShowModal();
}

bool TF_ExportacaoProdutosExpedidos::DesfazerTransferenciaPedidoOrigemDestino(double AOrigem,
                                                                              double ADestino) {
  if (AOrigem == 0 || ADestino == 0) return true;
  vDesfazerTransferenciaPedido = true;
  executandoCancelamentoNFe = true;
  vSimilarComposicao = false;
  SetarPedidoOrigemDestino(AOrigem, ADestino);
  for (TNumEdit* e : {nedtPedOrigem, nedtPedDestino, Edt_ItemOrigem, Edt_ItemDestino})
    e->SetEnabled(true);
  nedtPedOrigem->SetValue(AOrigem);
  nedtPedDestino->SetValue(ADestino);
  Edt_ItemOrigem->SetValue(0);
  Edt_ItemDestino->SetValue(0);
  FormShow(this);
  if (vSimilarComposicao) {
    data::TQuery q(&Database1());
    q.SetSQLText(
        "SELECT 1 FROM ZELTA_VEN.ITEM_PEDIDO_LOTE L, ZELTA_VEN.ITEM_PEDIDO I"
        " WHERE I.SEQUENCIAL_ITEM_PEDIDO = L.SEQUENCIAL_ITEM_PEDIDO"
        " AND I.SEQUENCIAL_PEDIDO = :PEDIDO");
    q.ParamByName("PEDIDO")->SetAsFloat(ADestino);
    q.Open();
    if (!q.IsEmpty()) {
      MostraMensagemEmDialogo(
          {tmErro, "",
           "Não é possível prosseguir com o Cancelamento porque restaram itens da expedição pra "
           "serem transferidos para o Pedido de Destino! Por favor, clique novamente em "
           "\"Transferência Expedição\" de todos os Pedidos de Destino"});
      return false;
    }
    return true;
  }
  Edt_ItemOrigemExit(Edt_ItemOrigem);
  Edt_ItemDestinoExit(Edt_ItemDestino);
  btnDestinoOrigemTodos->SetEnabled(true);
  btnDestinoOrigemTodos->Click();
  return true;
}

void TF_ExportacaoProdutosExpedidos::FormShow(TObject* Sender) {
  TF_Single_Form::FormShow(Sender);
  for (TButton* b :
       {btnOrigemDestino, btnOrigemDestinoTodos, btnDestinoOrigem, btnDestinoOrigemTodos})
    b->SetEnabled(false);
  if (nedtPedOrigem->Value() != 0) {
    LocalizaPedido(true);
    nedtPedOrigem->SetEnabled(false);
  }
  if (nedtPedDestino->Value() != 0) {
    LocalizaPedido(false);
    nedtPedDestino->SetEnabled(false);
  }
  if (!executandoCancelamentoNFe || vDesfazerTransferenciaPedido) return;
  if (!vSimilarComposicao) {
    Edt_ItemOrigem->SetEnabled(true);
    LocalizaItem(true);
    btnOrigemDestinoTodos->SetEnabled(true);
    if (Q_Origem->Active() && !Q_Origem->IsEmpty()) btnOrigemDestinoTodos->Click();
    Edt_ItemDestino->SetEnabled(true);
    LocalizaItem(false);
  }
  // Item by item the user moves the boxes; otherwise the window only shows the result.
  for (TWinControl* c : std::initializer_list<TWinControl*>{
           nedtPedOrigem, nedtPedDestino, Edt_ItemOrigem, Edt_ItemDestino, pnlOrigem, pnlDestino,
           pnlBotoes, btnDestinoOrigemTodos, btnDestinoOrigem, btnOrigemDestinoTodos})
    c->SetEnabled(vSimilarComposicao);
  for (TSpeedButton* b : {b_item_origem, b_item_destino}) b->SetEnabled(vSimilarComposicao);
  btnPsqPedOrigem->SetEnabled(false);
  btnPsqPedDestino->SetEnabled(false);
}

void TF_ExportacaoProdutosExpedidos::FormClose(TObject*, TCloseAction&) {
  vFinalizadaTransferencia = false;
  double origem = nedtPedOrigem->Value();
  if (!executandoCancelamentoNFe || origem == 0) return;
  if (vSimilarComposicao) {
    data::TQuery itens(&Database1());
    itens.SetSQLText(
        "SELECT PR.CODIGO_PRODUTO FROM ZELTA_VEN.ITEM_PEDIDO I, ZELTA_VEN.PRODUTO PR"
        " WHERE PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO AND I.SEQUENCIAL_PEDIDO = :PEDIDO");
    itens.ParamByName("PEDIDO")->SetAsFloat(origem);
    itens.Open();
    bool sobrou = false;
    for (; !itens.Eof(); itens.Next()) {
      Edt_ItemOrigem->SetValue(
          rtl::StrToFloatDef(itens.FieldByName("CODIGO_PRODUTO")->AsString(), 0));
      LocalizaItem(true);
      if (Q_Origem->Active() && !Q_Origem->IsEmpty()) sobrou = true;
    }
    vFinalizadaTransferencia = !itens.IsEmpty() && !sobrou;
    return;
  }
  Q_Origem->Close();
  Q_Origem->SetSQLText(transferencia::SqlCaixas(link_PedidoOrigem));
  Q_Origem->ParamByName("SEQUENCIAL_PEDIDO")->SetAsFloat(origem);
  Q_Origem->ParamByName("CODIGO_PRODUTO")->SetAsFloat(0);
  Q_Origem->Open();
  vFinalizadaTransferencia = Q_Origem->IsEmpty();
}

void TF_ExportacaoProdutosExpedidos::LocalizaPedido(bool origem) {
  TNumEdit* edt = origem ? nedtPedOrigem : nedtPedDestino;
  TLabel* rotulo = origem ? lblPedidoOrigem : lblPedidoDestino;
  double& antigo = origem ? pedidoOrigemAntigo : pedidoDestinoAntigo;
  std::string& link = origem ? link_PedidoOrigem : link_PedidoDestino;
  double pedido = edt->Value();
  if (pedido == 0) {
    rotulo->SetCaption("-");
  } else if (pedido != antigo) {
    (origem ? Q_Origem : Q_Destino)->Close();
    link.clear();
    transferencia::Pedido p =
        transferencia::LocalizaPedido(Database1(), pedido, origem, executandoCancelamentoNFe);
    if (!p.Encontrado()) {
      rotulo->SetCaption("");
      MostraMensagemEmDialogo({tmErro, "",
                               origem ? "Pedido Inexistente ou já Faturado!"
                                      : "Pedido Inexistente, Cancelado ou já Faturado!"});
      Foca(edt);
      rtl::Abort();
    }
    rotulo->SetCaption(p.cliente);
    link = p.link;
  }
  if (!origem && pedido == nedtPedOrigem->Value()) {
    MostraMensagemEmDialogo({tmErro, "", "Pedido de Origem e Destino iguais, verifique!"});
    Foca(edt);
    rtl::Abort();
  }
  antigo = pedido;
}

void TF_ExportacaoProdutosExpedidos::LocalizaItem(bool origem) {
  double pedido = (origem ? nedtPedOrigem : nedtPedDestino)->Value();
  if (pedido == 0) return;
  TNumEdit* edt = origem ? Edt_ItemOrigem : Edt_ItemDestino;
  TLabel* rotulo = origem ? lb_ItemOrigem : Lb_ItemDestino;
  double& escolhido = origem ? nSeqItemPedidoOrigem : nSeqItemPedidoDestino;
  data::TQuery* grade = origem ? Q_Origem : Q_Destino;
  double codigo = edt->Value();
  data::TDatabase& db = Database1();
  transferencia::Item item = transferencia::LocalizaItem(db, pedido, codigo, !origem);
  if (!item.Encontrado()) {
    rotulo->SetCaption("");
    MostraMensagemEmDialogo({tmErro, "", "Item Pedido inexistente!"});
    Foca(edt);
    rtl::Abort();
  }
  if (codigo > 0) {
    rotulo->SetCaption(item.descricao);
    escolhido = item.sequencialItemPedido;
  } else {
    if (origem) {
      const char* tipo = transferencia::PossuiProdutoComposto(db, pedido, item.link)  ? "composto"
                         : transferencia::PossuiProdutoSimilar(db, pedido, item.link) ? "similar"
                                                                                      : nullptr;
      if (tipo) {
        rotulo->SetCaption("");
        MostraMensagemEmDialogo({tmErro, "",
                                 std::string("O Pedido Origem possui itens com produto ") + tipo +
                                     "! É necessário transferir item a item!"});
        Foca(edt);
        rtl::Abort();
      }
    }
    rotulo->SetCaption("<Todos>");
    escolhido = 0;
  }
  grade->Close();
  grade->SetSQLText(transferencia::SqlCaixas(item.link));
  grade->ParamByName("SEQUENCIAL_PEDIDO")->SetAsFloat(pedido);
  grade->ParamByName("CODIGO_PRODUTO")->SetAsFloat(codigo);
  grade->Open();
  // Leaving the item edit for the order edit runs this look-up once more: one move is enough.
  if (origem && Mostrando() && !movendoFoco_) {
    movendoFoco_ = true;
    try {
      Foca(nedtPedDestino);
    } catch (...) {
      movendoFoco_ = false;
      throw;
    }
    movendoFoco_ = false;
  }
}

void TF_ExportacaoProdutosExpedidos::nedtPedOrigemExit(TObject*) {
  LocalizaPedido(true);
}
void TF_ExportacaoProdutosExpedidos::nedtPedDestinoExit(TObject*) {
  LocalizaPedido(false);
}
void TF_ExportacaoProdutosExpedidos::Edt_ItemOrigemExit(TObject*) {
  LocalizaItem(true);
}
void TF_ExportacaoProdutosExpedidos::Edt_ItemDestinoExit(TObject*) {
  LocalizaItem(false);
}

void TF_ExportacaoProdutosExpedidos::btnPsqPedOrigemClick(TObject*) {
  auto* p = Create<TF_PesquisaGlobal2>(this);
  std::string sql = kSqlPedidos;
  if (!executandoCancelamentoNFe) sql += " AND NVL(P.SITUACAO, 'A') <> 'F'";
  rtl::Variant v = p->Open(sql + " ORDER BY P.SEQUENCIAL_PEDIDO", 1, 4, 1, pgWordSearch);
  p->Free();
  if (v.IsNull()) return;
  nedtPedOrigem->SetValue(v.AsFloat());
  nedtPedOrigemExit(nedtPedOrigem);
}

void TF_ExportacaoProdutosExpedidos::btnPsqPedDestinoClick(TObject*) {
  auto* p = Create<TF_PesquisaGlobal2>(this);
  rtl::Variant v = p->Open(
      "SELECT P.SEQUENCIAL_PEDIDO \"Pedido\", P.DATA_EMISSAO \"Data Emissão\","
      " C.RAZAO_SOCIAL \"Cliente\" FROM ZELTA_VEN.PEDIDO P, ZELTA_FIN.CLIENTE C"
      " WHERE C.CODIGO_CLIENTE = P.CODIGO_CLIENTE AND NVL(P.SITUACAO, 'A') <> 'F'"
      " ORDER BY P.SEQUENCIAL_PEDIDO",
      1, 3, 1, pgWordSearch);
  p->Free();
  if (v.IsNull()) return;
  nedtPedDestino->SetValue(v.AsFloat());
  nedtPedDestinoExit(nedtPedDestino);
}

void TF_ExportacaoProdutosExpedidos::PesquisaItem(double pedido, TNumEdit* item) {
  auto* p = Create<TF_PesquisaGlobal2>(this);
  rtl::Variant v = p->Open(
      "SELECT PR.CODIGO_PRODUTO \"Produto\", PR.DESCRICAO \"Descrição\""
      " FROM ZELTA_VEN.ITEM_PEDIDO I, ZELTA_VEN.PRODUTO PR"
      " WHERE PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO AND I.SEQUENCIAL_PEDIDO = " +
          rtl::FormatFloat("0", pedido),
      1, 2, 1, pgWordSearch);
  p->Free();
  if (v.IsNull()) return;
  item->SetValue(rtl::StrToFloatDef(v.AsString(), 0));
  item->OnExit(item);
}

void TF_ExportacaoProdutosExpedidos::b_item_origemClick(TObject*) {
  PesquisaItem(nedtPedOrigem->Value(), Edt_ItemOrigem);
}

void TF_ExportacaoProdutosExpedidos::b_item_destinoClick(TObject*) {
  PesquisaItem(nedtPedDestino->Value(), Edt_ItemDestino);
}

namespace {
const char* const kPerguntaSelecionadas =
    "Deseja transferir as caixas selecionadas e atualizar as quantidades dos itens de pedido "
    "origem/destino ?";
const char* const kPerguntaTodas =
    "Deseja transferir todas caixas e atualizar as quantidades dos itens de pedido "
    "origem/destino ?";
}  // namespace

void TF_ExportacaoProdutosExpedidos::btnOrigemDestinoClick(TObject*) {
  nTodos = 0;
  if (!Pergunta(kPerguntaSelecionadas)) return;
  TransferirCaixas(grdOrigem, Q_Origem, nedtPedOrigem->Value(), nedtPedDestino->Value(),
                   nSeqItemPedidoDestino, link_PedidoOrigem, link_PedidoDestino, false);
}

void TF_ExportacaoProdutosExpedidos::btnOrigemDestinoTodosClick(TObject*) {
  nTodos = 1;
  if (!executandoCancelamentoNFe && !Pergunta(kPerguntaTodas)) return;
  TransferirCaixas(grdOrigem, Q_Origem, nedtPedOrigem->Value(), nedtPedDestino->Value(),
                   nSeqItemPedidoDestino, link_PedidoOrigem, link_PedidoDestino, true);
}

void TF_ExportacaoProdutosExpedidos::btnDestinoOrigemClick(TObject*) {
  nTodos = 0;
  if (!Pergunta(kPerguntaSelecionadas)) return;
  TransferirCaixas(grdDestino, Q_Destino, nedtPedDestino->Value(), nedtPedOrigem->Value(),
                   nSeqItemPedidoOrigem, link_PedidoDestino, link_PedidoOrigem, false);
}

void TF_ExportacaoProdutosExpedidos::btnDestinoOrigemTodosClick(TObject*) {
  nTodos = 2;
  if (!executandoCancelamentoNFe && !Pergunta(kPerguntaTodas)) return;
  TransferirCaixas(grdDestino, Q_Destino, nedtPedDestino->Value(), nedtPedOrigem->Value(),
                   nSeqItemPedidoOrigem, link_PedidoDestino, link_PedidoOrigem, true);
}

void TF_ExportacaoProdutosExpedidos::TransferirCaixas(TDBGrid* sai, data::TQuery* qSai,
                                                      double pedidoSai, double pedidoRecebe,
                                                      double itemRecebe, const std::string& linkSai,
                                                      const std::string& linkRecebe, bool todos) {
  if (!qSai->Active() || qSai->IsEmpty()) {
    if (vDesfazerTransferenciaPedido) return;
    Erro("Nenhum Registro encontrado para transferir !");
  }
  if (Edt_ItemOrigem->Value() > 0 && Edt_ItemDestino->Value() == 0)
    Erro("Selecione o item de destino!");
  if (todos) {
    sai->SelectedRows().Clear();
    for (qSai->First(); !qSai->Eof(); qSai->Next())
      sai->SelectedRows().Toggle(qSai->GetBookmark(), true);
  }
  if (sai->SelectedRows().Count() == 0)
    Erro(
        "Selecione a(s) etiqueta(s) mantendo a tecla CTRL pressionada e clicando na linha "
        "desejada !");
  if (pedidoSai == 0) Erro("É necessário selecionar o pedido onde se encontram as etiquetas !");
  if (pedidoRecebe == 0)
    Erro("É necessário selecionar o pedido para onde serão movidas as etiquetas !");
  data::TDatabase& db = Database1();
  if (!executandoDevolucao && !executandoCancelamentoNFe) {
    data::TQuery q(&db);
    q.SetSQLText(
        "SELECT 1 FROM ZELTA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = :PEDIDO AND SITUACAO = 'F'");
    q.ParamByName("PEDIDO")->SetAsFloat(pedidoSai);
    q.Open();
    if (!q.IsEmpty()) Erro("Não é permitido exportar caixas de Pedidos já Faturados!");
  }
  transferencia::Movimento m;
  m.pedidoSai = pedidoSai;
  m.pedidoRecebe = pedidoRecebe;
  m.itemRecebe = itemRecebe;
  m.linkSai = linkSai;
  m.linkRecebe = linkRecebe;
  m.devolucaoOuCancelamento = executandoDevolucao || executandoCancelamentoNFe;
  for (const data::TBookmark& b : sai->SelectedRows().List()) {
    qSai->GotoBookmark(b);
    transferencia::Caixa c;
    c.id = qSai->FieldByName("ID_ITEM_PEDIDO_LOTE")->AsFloat();
    c.numeroCaixa = qSai->FieldByName("NUMERO_CAIXA")->AsFloat();
    c.produtoExpedido = qSai->FieldByName("PRODUTO_EXPEDIDO")->AsFloat();
    c.produto = qSai->FieldByName("PRODUTO")->AsString();
    m.caixas.push_back(c);
  }
  qSai->DisableControls();
  transferencia::Resultado r;
  try {
    r = transferencia::TransferirCaixas(db, m);
  } catch (...) {
    qSai->EnableControls();
    ReabreGrades();
    throw;
  }
  qSai->EnableControls();
  if (!r.recusados.empty())
    MostraMensagemEmDialogo({tmInformacao, "", transferencia::MensagemRecusados(r.recusados)});
  ReabreGrades();
}

void TF_ExportacaoProdutosExpedidos::ReabreGrades() {
  grdOrigem->SelectedRows().Clear();
  grdDestino->SelectedRows().Clear();
  for (data::TQuery* q : {Q_Origem, Q_Destino}) {
    if (q->SQL().Count() == 0) continue;
    q->Close();
    q->Open();
  }
}
