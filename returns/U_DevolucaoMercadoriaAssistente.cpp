#include "returns/U_DevolucaoMercadoriaAssistente.h"

#include "billing/detail/U_ExportacaoProdutosExpedidos.h"
#include "finance/payables/U_Titulo_Pagar.h"
#include "finance/receivables/U_Instrucao_Titulo.h"
#include "frame/forms/ControlesJanela.h"
#include "frame/DataModuleLibrary.h"
#include "frame/search/U_PesquisaGlobal2.h"
#include "frame/routines/U_ZELTA.h"
#include "platform/rtl/SysUtils.h"
#include "returns/U_DevolucaoDigitacaoPedido.h"
#include "returns/U_DevolucaoExportacaoProdutosManual.h"
#include "returns/U_MotivoDevolucao.h"

using namespace vcl;

TF_DevolucaoMercadoriaAssistente* F_DevolucaoMercadoriaAssistente = nullptr;

namespace {

constexpr const char* kConcluir = "&Concluir";
constexpr const char* kAvancar = "&Avançar >";

TDigitaPedidoDevolucao& DigitaPedido() {
  static TDigitaPedidoDevolucao digita = &DigitaPedidoDevolucao;
  return digita;
}

// The search of the other sale's order: the client and the agent are bound, not written into
// the text.
class TPesquisaPedidoAbatimento : public TF_PesquisaGlobal2 {
  VCL_CLASS(TPesquisaPedidoAbatimento, TF_PesquisaGlobal2)
 public:
  using TF_PesquisaGlobal2::TF_PesquisaGlobal2;
  rtl::Variant Abre(const std::string& sql, const data::TParams& parametros) {
    MontaQuery(sql, "", &parametros);
    PreencheColunas(1);
    EscolheOperador(1);
    return Executa(1);
  }
};

// Orders of the client and agent that still have an open receivable.
constexpr const char* kPedidosComTituloAberto =
    "SELECT P.SEQUENCIAL_PEDIDO \"Pedido\", P.CODIGO_EMPRESA \"Empresa\","
    " P.SEQUENCIAL_ROMANEIO \"Romaneio\", P.DATA_EMISSAO \"Emissão\""
    " FROM ZELTA_VEN.PEDIDO P"
    " WHERE P.CODIGO_CLIENTE = :codigo_cliente"
    " AND P.CODIGO_REPRESENTANTE = :codigo_representante"
    " AND EXISTS (SELECT 1 FROM ZELTA_FIN.RELACIONAMENTO_TITULO_RECEBER R,"
    " ZELTA_FIN.TITULO_RECEBER T"
    " WHERE R.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO"
    " AND T.SEQUENCIAL_TITULO_RECEBER = R.SEQUENCIAL_TITULO_RECEBER"
    " AND T.DATA_BAIXA IS NULL)";

// A step window created for one button action, released when the action ends.
template <class T>
struct TLibera {
  T* janela;
  ~TLibera() { janela->Free(); }
};

std::string Numero(double v) {
  return rtl::FormatFloat("0", v);
}

}  // namespace

TDigitaPedidoDevolucao SetDigitaPedidoDevolucao(TDigitaPedidoDevolucao digita) {
  TDigitaPedidoDevolucao anterior = std::move(DigitaPedido());
  DigitaPedido() = std::move(digita);
  return anterior;
}

TF_DevolucaoMercadoriaAssistente::TF_DevolucaoMercadoriaAssistente(TComponent* AOwner)
    : TForm(AOwner) {
  if (!F_DevolucaoMercadoriaAssistente) F_DevolucaoMercadoriaAssistente = this;
  SetName("F_DevolucaoMercadoriaAssistente");
  SetCaption("Assistente - Devolução Mercadoria");
  SetClientWidth(620);
  SetClientHeight(300);
  SetPosition(poScreenCenter);
  SetBorderStyle(bsDialog);

  MontaPedido();
  Q_PedidoAgrupado = Own<data::TQuery>(this, "Q_PedidoAgrupado", "TQuery");
  Q_PedidoAgrupado->SetDatabase(&Database1());
  Q_PedidoAgrupado->SetSQLText(
      "SELECT D.SEQUENCIAL_PEDIDO, N.SEQUENCIAL_NOTA_SAIDA, N.NOTA_SAIDA, N.VALOR_TOTAL"
      " FROM ZELTA_VEN.DISTRIBUICAO_PEDIDO D, ZELTA_VEN.ITEM_DISTRIBUICAO_PEDIDO IP,"
      " ZELTA_MAT.NOTA_SAIDA N"
      " WHERE IP.ID_DISTRIBUICAO_PEDIDO = D.ID_DISTRIBUICAO_PEDIDO"
      " AND N.SEQUENCIAL_PEDIDO = D.SEQUENCIAL_PEDIDO"
      " AND IP.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO"
      " AND EXISTS (SELECT 1 FROM ZELTA_FIN.TITULO_RECEBER T,"
      " ZELTA_FIN.RELACIONAMENTO_TITULO_RECEBER R"
      " WHERE R.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER"
      " AND R.SEQUENCIAL_PEDIDO = D.SEQUENCIAL_PEDIDO)"
      " ORDER BY N.SEQUENCIAL_NOTA_SAIDA");
  Q_ValidaPedido = Own<data::TQuery>(this, "Q_ValidaPedido", "TQuery");
  Q_ValidaPedido->SetDatabase(&Database1());
  Q_ValidaPedido->SetSQLText(std::string(kPedidosComTituloAberto) +
                             " AND P.SEQUENCIAL_PEDIDO = :sequencial_pedido");
  Q_Verifica_Categoria = Own<data::TQuery>(this, "Q_Verifica_Categoria", "TQuery");
  Q_Verifica_Categoria->SetDatabase(&Database1());
  Q_Verifica_Categoria->SetSQLText(
      "SELECT C.DESCRICAO DESCRICAO_CATEGORIA, C.OPERACAO OPERACAO_CATEGORIA"
      " FROM ZELTA_VEN.PEDIDO P, ZELTA_VEN.CATEGORIA_PEDIDO C"
      " WHERE C.SEQUENCIAL_CATEGORIA_PEDIDO = P.SEQUENCIAL_CATEGORIA_PEDIDO"
      " AND P.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO");
  StoredProc1 = new data::TStoredProc(&Database1());
  StoredProc1->SetStoredProcName("ZELTA_VEN.PKG_DEVOLUCAO_PEDIDO.INCLUI_DEVOLUCAO");
  for (const char* p :
       {"P_SEQUENCIAL_PEDIDO", "P_SEQUENCIAL_NOTA_SAIDA", "P_CODIGO_MOTIVO_DEVOLUCAO"})
    StoredProc1->Params().CreateParam(data::ftFloat, p);
  StoredProc1->Params().CreateParam(data::ftString, "P_TIPO_DEVOLUCAO");
  StoredProc1->Params().CreateParam(data::ftFloat, "P_SEQUENCIAL_PEDIDO_ABATIMENTO");
  StoredProc1->Params()
      .CreateParam(data::ftFloat, "P_ID_DEVOLUCAO_PEDIDO")
      ->SetParamType(data::ptOutput);

  Image1 = new TImage(this);
  Image1->SetName("Image1");
  Image1->SetParent(this);
  Image1->SetBounds(8, 8, 150, 284);
  Image1->LoadShade(TColor(0x00C08040), TColor(0x00FFE0C0), clGray);
  Notebook1 = new TPanel(this);
  Notebook1->SetName("Notebook1");
  Notebook1->SetParent(this);
  Notebook1->SetBounds(166, 8, 446, 284);
  Notebook1->SetBevelOuter(bvNone);

  Pagina0 = Pagina("Pagina0", {"Clique no Botão Atualiza Pedido Devolvido para atualizar",
                               "os Valores de Desconto e quantidade devolvida no ",
                               "Pedido que está sendo devolvido.",
                               "Clique em Avançar  para continuar, e Cancelar para encerrar."});
  B_GerarPedido = Botao(Pagina0, "B_GerarPedido", "&Atualiza Pedido Devolvido", 100, 130, 240);
  SpeedButton25 = Botao(Pagina0, "SpeedButton25", "&Cancelar", 10, 244, 100);
  SpeedButton1 = Botao(Pagina0, "SpeedButton1", "< &Voltar", 226, 244, 100);
  SpeedButton2 = Botao(Pagina0, "SpeedButton2", kAvancar, 334, 244, 100);

  Pagina1 = Pagina("Pagina1",
                   {"Clique no Botão Instrução para realizar o a Concessão de ", "Abatimento."});
  B_Instrucao = Botao(Pagina1, "B_Instrucao", "&Instrução", 150, 130, 140);
  SpeedButton26 = Botao(Pagina1, "SpeedButton26", "&Cancelar", 10, 244, 100);
  SpeedButton5 = Botao(Pagina1, "SpeedButton5", "< &Voltar", 226, 244, 100);
  SpeedButton3 = Botao(Pagina1, "SpeedButton3", kConcluir, 334, 244, 100);

  Pagina4 = Pagina("Pagina4", {"Clique no Botão Gerar Pedido para Gerar um Novo Pedido",
                               "para os produtos devolvidos."});
  b_Pedido = Botao(Pagina4, "b_Pedido", "&Gerar Pedido", 150, 130, 140);
  SpeedButton27 = Botao(Pagina4, "SpeedButton27", "&Cancelar", 10, 244, 100);
  SpeedButton16 = Botao(Pagina4, "SpeedButton16", "< &Voltar", 226, 244, 100);
  SpeedButton15 = Botao(Pagina4, "SpeedButton15", kAvancar, 334, 244, 100);

  Pagina5 = Pagina("Pagina5", {"Clique no Botão Instrução para realizar a Instrução desejada."});
  SpeedButton4 = Botao(Pagina5, "SpeedButton4", "&Instrução", 150, 130, 140);
  SpeedButton30 = Botao(Pagina5, "SpeedButton30", "&Cancelar", 10, 244, 100);
  SpeedButton11 = Botao(Pagina5, "SpeedButton11", "< &Voltar", 226, 244, 100);
  SpeedButton8 = Botao(Pagina5, "SpeedButton8", kConcluir, 334, 244, 100);

  Pagina6 = Pagina("Pagina6", {"Informe o motivo da Devolução:"});
  controles::Rotulo(this, Pagina6, "Motivo", 10, 64);
  CurrencyEdit1 = controles::Numero(this, Pagina6, "CurrencyEdit1", 60, 61, 80);
  SpeedButton17 = controles::Pesquisa(this, Pagina6, "SpeedButton17", 144, 61);
  SpeedButton21 = Botao(Pagina6, "SpeedButton21", "", 170, 60, 24);
  SpeedButton21->SetGlyph(TStockGlyph::New);
  SpeedButton21->SetHint("Cadastro de Motivos de Devolução");
  SpeedButton21->SetShowHint(true);
  Label_Motivo = controles::Rotulo(this, Pagina6, "Label_Motivo", "", 200, 64, 240);
  SpeedButton14 = Botao(Pagina6, "SpeedButton14", "&Avançar>", 334, 244, 100);
  SpeedButton13 = Botao(Pagina6, "SpeedButton13", "&Cancelar", 10, 244, 100);

  Pagina7 = Pagina("Pagina7", {"Clique no botão abaixo para lançar o Título a Receber:"});
  SpeedButton20 = Botao(Pagina7, "SpeedButton20", "&Título a Receber", 150, 130, 140);
  SpeedButton31 = Botao(Pagina7, "SpeedButton31", "&Cancelar", 10, 244, 100);
  SpeedButton19 = Botao(Pagina7, "SpeedButton19", "< &Voltar", 226, 244, 100);
  SpeedButton18 = Botao(Pagina7, "SpeedButton18", kConcluir, 334, 244, 100);

  Pagina8 =
      Pagina("Pagina8", {"Se desejar tranportar os Produtos Expedidos do Pedido",
                         "Devolvido para o Pedido a ser Refaturado, clique no", "botão abaixo."});
  SpeedButton22 =
      Botao(Pagina8, "SpeedButton22", "Exportação dos Produtos Expedidos", 90, 110, 260);
  b_ExpManual = Botao(Pagina8, "b_ExpManual", "Exportação dos Produtos - Manual", 90, 150, 260);
  SpeedButton32 = Botao(Pagina8, "SpeedButton32", "&Cancelar", 10, 244, 100);
  SpeedButton24 = Botao(Pagina8, "SpeedButton24", "< &Voltar", 226, 244, 100);
  SpeedButton23 = Botao(Pagina8, "SpeedButton23", kAvancar, 334, 244, 100);

  Pagina9 = Pagina("Pagina9", {"Clique no Botão Instrução para realizar a Concessão de ",
                               "Abatimento, ou no Botão Titulo Pagar para fazer um ",
                               "lançamento no valor do desconto."});
  SpeedButton33 = Botao(Pagina9, "SpeedButton33", "&Instrução", 70, 130, 140);
  SpeedButton37 = Botao(Pagina9, "SpeedButton37", "&Título Pagar", 230, 130, 140);
  SpeedButton36 = Botao(Pagina9, "SpeedButton36", "&Cancelar", 10, 244, 100);
  SpeedButton35 = Botao(Pagina9, "SpeedButton35", "< &Voltar", 226, 244, 100);
  SpeedButton34 = Botao(Pagina9, "SpeedButton34", kConcluir, 334, 244, 100);

  Pagina10 = Pagina("Pagina10", {"Informe o Pedido de Venda para Abatimento:"});
  controles::Rotulo(this, Pagina10, "Pedido", 10, 64);
  CurrencyEdit2 = controles::Numero(this, Pagina10, "CurrencyEdit2", 60, 61, 100);
  CurrencyEdit2->SetReadOnly(true);
  SpeedButton38 = controles::Pesquisa(this, Pagina10, "SpeedButton38", 164, 61);
  SpeedButton41 = Botao(Pagina10, "SpeedButton41", "&Cancelar", 10, 244, 100);
  SpeedButton40 = Botao(Pagina10, "SpeedButton40", "< &Voltar", 226, 244, 100);
  SpeedButton39 = Botao(Pagina10, "SpeedButton39", kAvancar, 334, 244, 100);

  Pagina11 = Pagina("Pagina11", {});
  cxRadioGroup1 = new TcxRadioGroup(this);
  cxRadioGroup1->SetName("cxRadioGroup1");
  cxRadioGroup1->SetParent(Pagina11);
  cxRadioGroup1->SetBounds(100, 40, 240, 90);
  cxRadioGroup1->Items()->Add("Instrução");
  cxRadioGroup1->Items()->Add("Título a Pagar");
  cxRadioGroup1->ItemsChanged();
  cxRadioGroup1->SetItemIndex(0);
  SpeedButton44 = Botao(Pagina11, "SpeedButton44", "&Cancelar", 10, 244, 100);
  SpeedButton43 = Botao(Pagina11, "SpeedButton43", "< &Voltar", 226, 244, 100);
  SpeedButton42 = Botao(Pagina11, "SpeedButton42", kAvancar, 334, 244, 100);

  auto liga = [this](TSpeedButton* b, void (TF_DevolucaoMercadoriaAssistente::*acao)(TObject*)) {
    b->OnClick = [this, acao](TObject* s) { (this->*acao)(s); };
  };
  using T = TF_DevolucaoMercadoriaAssistente;
  liga(SpeedButton17, &T::SpeedButton17Click);
  liga(SpeedButton21, &T::SpeedButton21Click);
  liga(SpeedButton14, &T::SpeedButton14Click);
  liga(SpeedButton38, &T::SpeedButton38Click);
  liga(SpeedButton39, &T::SpeedButton39Click);
  liga(SpeedButton40, &T::SpeedButton40Click);
  liga(B_GerarPedido, &T::B_GerarPedidoClick);
  liga(SpeedButton1, &T::SpeedButton1Click);
  liga(SpeedButton2, &T::SpeedButton2Click);
  for (TSpeedButton* b : {B_Instrucao, SpeedButton4, SpeedButton33}) liga(b, &T::B_InstrucaoClick);
  for (TSpeedButton* b : {SpeedButton5, SpeedButton11, SpeedButton35})
    liga(b, &T::SpeedButton5Click);
  liga(SpeedButton3, &T::SpeedButton3Click);
  for (TSpeedButton* b : {SpeedButton8, SpeedButton34, SpeedButton18}) liga(b, &T::ConcluirClick);
  liga(SpeedButton37, &T::SpeedButton37Click);
  liga(SpeedButton20, &T::SpeedButton20Click);
  liga(SpeedButton19, &T::SpeedButton19Click);
  liga(b_Pedido, &T::b_PedidoClick);
  liga(SpeedButton16, &T::SpeedButton16Click);
  liga(SpeedButton15, &T::SpeedButton15Click);
  liga(SpeedButton22, &T::SpeedButton22Click);
  liga(b_ExpManual, &T::b_ExpManualClick);
  liga(SpeedButton24, &T::SpeedButton24Click);
  liga(SpeedButton23, &T::SpeedButton23Click);
  liga(SpeedButton42, &T::SpeedButton42Click);
  liga(SpeedButton43, &T::SpeedButton43Click);
  for (TSpeedButton* b : {SpeedButton25, SpeedButton26, SpeedButton27, SpeedButton30, SpeedButton31,
                          SpeedButton32, SpeedButton36, SpeedButton41, SpeedButton44})
    liga(b, &T::SpeedButton25Click);
  liga(SpeedButton13, &T::SpeedButton13Click);

  CurrencyEdit1->OnExit = [this](TObject* s) { CurrencyEdit1Exit(s); };
  CurrencyEdit1->OnKeyDown = [this](TObject* s, Word& Key, TShiftState) {
    if (Key == VK_F3) SpeedButton17Click(s);
    if (Key == VK_RETURN) CurrencyEdit1Exit(s);
  };
  CurrencyEdit2->OnExit = [this](TObject* s) { CurrencyEdit2Exit(s); };
  CurrencyEdit2->OnKeyDown = [this](TObject* s, Word& Key, TShiftState) {
    if (Key == VK_F3) SpeedButton38Click(s);
  };
  OnShow = [this](TObject* s) { FormShow(s); };
  MostraPagina(Pagina6);
}

TF_DevolucaoMercadoriaAssistente::~TF_DevolucaoMercadoriaAssistente() {
  delete StoredProc1;
  if (F_DevolucaoMercadoriaAssistente == this) F_DevolucaoMercadoriaAssistente = nullptr;
}

TSpeedButton* TF_DevolucaoMercadoriaAssistente::Botao(TPanel* pagina, const std::string& nome,
                                                      const std::string& texto, int x, int y,
                                                      int largura) {
  auto* b = new TSpeedButton(this);
  b->SetName(nome);
  b->SetParent(pagina);
  b->SetCaption(texto);
  b->SetBounds(x, y, largura, 28);
  return b;
}

TPanel* TF_DevolucaoMercadoriaAssistente::Pagina(const std::string& nome,
                                                 std::initializer_list<const char*> textos) {
  auto* p = new TPanel(this);
  p->SetName(nome);
  p->SetParent(Notebook1);
  p->SetBounds(0, 0, 446, 284);
  p->SetBevelOuter(bvNone);
  p->SetVisible(false);
  int y = 12;
  for (const char* t : textos) {
    auto* l = new TLabel(this);
    l->SetParent(p);
    l->SetCaption(t);
    l->SetBounds(10, y, 430, 16);
    y += 20;
  }
  return p;
}

void TF_DevolucaoMercadoriaAssistente::MostraPagina(TPanel* pagina) {
  for (TPanel* p :
       {Pagina0, Pagina1, Pagina4, Pagina5, Pagina6, Pagina7, Pagina8, Pagina9, Pagina10, Pagina11})
    if (p) p->SetVisible(p == pagina);
  ativa_ = pagina;
}

int TF_DevolucaoMercadoriaAssistente::Tipo() const {
  return Contexto ? Contexto->TipoDevolucao() : 0;
}

void TF_DevolucaoMercadoriaAssistente::Conclui() {
  if (Contexto) Contexto->SetConcluido(true);
  Close();
}

void TF_DevolucaoMercadoriaAssistente::FormShow(TObject*) {
  sequencial_pedido_abatimento = 0;
  atualiza_item = false;
  if (Tipo() == 2) {
    MostraPagina(Pagina5);
    SpeedButton11->SetEnabled(false);
    SpeedButton8->SetCaption(kConcluir);
    SpeedButton8->SetEnabled(false);
  } else {
    MostraPagina(Pagina6);
    SpeedButton14->SetEnabled(false);
  }
  SpeedButton1->SetEnabled(false);
  B_GerarPedido->SetEnabled(!atualiza_item);
  if (Contexto) Contexto->SetAssistenteAberto(1);
}

// ------------------------------------------------------------------------- reason page

void TF_DevolucaoMercadoriaAssistente::CurrencyEdit1Exit(TObject*) {
  const double codigo = static_cast<double>(CurrencyEdit1->Value());
  if (codigo == 0) {
    MessageDlg("É necessário informar o motivo da Devolução! ", mtInformation, {mbOK});
    if (CurrencyEdit1->CanFocus()) CurrencyEdit1->SetFocus();
    return;
  }
  const rtl::Variant descricao = BuscaValor("ZELTA_VEN.MOTIVO_DEVOLUCAO_VENDA", "DESCRICAO",
                                            "CODIGO_MOTIVO_DEVOLUCAO_VENDA", rtl::Variant(codigo));
  Label_Motivo->SetCaption(descricao.IsNull() ? "" : descricao.AsString());
  SpeedButton14->SetEnabled(true);
}

void TF_DevolucaoMercadoriaAssistente::SpeedButton17Click(TObject*) {
  if (CurrencyEdit1->CanFocus()) CurrencyEdit1->SetFocus();
  const rtl::Variant codigo =
      PesquisaGlobal2(this,
                      "SELECT CODIGO_MOTIVO_DEVOLUCAO_VENDA \"Código\", DESCRICAO \"Descrição\""
                      " FROM ZELTA_VEN.MOTIVO_DEVOLUCAO_VENDA",
                      1, 2);
  if (codigo.IsNull()) return;
  CurrencyEdit1->SetValue(codigo.AsFloat());
  CurrencyEdit1Exit(CurrencyEdit1);
}

void TF_DevolucaoMercadoriaAssistente::SpeedButton21Click(TObject*) {
  auto* registro = Create<TF_MotivoDevolucao>(this);
  TLibera<TF_MotivoDevolucao> libera{registro};
  registro->ShowModal();
}

void TF_DevolucaoMercadoriaAssistente::SpeedButton14Click(TObject*) {
  switch (Tipo()) {
    case 0:
    case 1:
    case 3:
    case 4:
    case 6:
    case 7:
      MostraPagina(Pagina0);
      SpeedButton1->SetEnabled(true);
      SpeedButton2->SetEnabled(false);
      break;
    case 8:
      MostraPagina(Pagina10);
      SpeedButton39->SetEnabled(false);
      SpeedButton40->SetEnabled(true);
      SpeedButton41->SetEnabled(true);
      break;
    default:  // 2 and 5 go nowhere from here
      break;
  }
}

// ---------------------------------------------------------------- abatement order page

double TF_DevolucaoMercadoriaAssistente::Representante() {
  const rtl::Variant r = BuscaValor("ZELTA_VEN.PEDIDO", "CODIGO_REPRESENTANTE", "SEQUENCIAL_PEDIDO",
                                    rtl::Variant(Contexto->PedidoDevolvido()));
  return r.IsNull() ? 0 : r.AsFloat();
}

void TF_DevolucaoMercadoriaAssistente::SpeedButton38Click(TObject*) {
  if (CurrencyEdit2->CanFocus()) CurrencyEdit2->SetFocus();
  data::TParams parametros;
  parametros.CreateParam(data::ftFloat, "codigo_cliente")->SetAsFloat(Contexto->Cliente());
  parametros.CreateParam(data::ftFloat, "codigo_representante")->SetAsFloat(Representante());
  auto* pesquisa = Create<TPesquisaPedidoAbatimento>(this);
  TLibera<TPesquisaPedidoAbatimento> libera{pesquisa};
  const rtl::Variant escolhido = pesquisa->Abre(kPedidosComTituloAberto, parametros);
  if (escolhido.IsNull()) return;
  CurrencyEdit2->SetValue(escolhido.AsFloat());
  CurrencyEdit2Exit(CurrencyEdit2);
}

void TF_DevolucaoMercadoriaAssistente::CurrencyEdit2Exit(TObject*) {
  const double valor = static_cast<double>(CurrencyEdit2->Value());
  if (valor <= 0) return;
  Q_ValidaPedido->Close();
  Q_ValidaPedido->ParamByName("codigo_cliente")->SetAsFloat(Contexto->Cliente());
  Q_ValidaPedido->ParamByName("codigo_representante")->SetAsFloat(Representante());
  Q_ValidaPedido->ParamByName("sequencial_pedido")->SetAsFloat(valor);
  Q_ValidaPedido->Open();
  if (!Q_ValidaPedido->IsEmpty()) {
    sequencial_pedido_abatimento = valor;
    SpeedButton39->SetEnabled(true);
  } else {
    SpeedButton39->SetEnabled(false);
  }
  Q_ValidaPedido->Close();
}

void TF_DevolucaoMercadoriaAssistente::SpeedButton39Click(TObject*) {
  MostraPagina(Pagina0);
  SpeedButton1->SetEnabled(true);
  SpeedButton2->SetEnabled(false);
}

void TF_DevolucaoMercadoriaAssistente::SpeedButton40Click(TObject*) {
  MostraPagina(Pagina6);
}

// ------------------------------------------------------------------------ update page

std::string TF_DevolucaoMercadoriaAssistente::LetraDevolucao() const {
  if (Contexto && Contexto->QuebraPeso()) return "Q";
  switch (Tipo()) {
    case 3:
    case 4:
      return "B";
    case 1:
      return "R";
    case 8:
      return "O";
    default:
      return "D";
  }
}

bool TF_DevolucaoMercadoriaAssistente::LePedidoAgrupado(double& pedidoDistribuicao,
                                                        double& notaDistribuicao) {
  Q_PedidoAgrupado->Close();
  Q_PedidoAgrupado->ParamByName("SEQUENCIAL_PEDIDO")->SetAsFloat(Contexto->PedidoDevolvido());
  Q_PedidoAgrupado->Open();
  const bool achou = !Q_PedidoAgrupado->IsEmpty();
  if (achou) {
    pedidoDistribuicao = Q_PedidoAgrupado->FieldByName("SEQUENCIAL_PEDIDO")->AsFloat();
    notaDistribuicao = Q_PedidoAgrupado->FieldByName("SEQUENCIAL_NOTA_SAIDA")->AsFloat();
  }
  Q_PedidoAgrupado->Close();
  return achou;
}

double TF_DevolucaoMercadoriaAssistente::NotaCabecalho() {
  double pedidoDistribuicao = 0, nota = Contexto->NotaDevolvida();
  if (Contexto->PedidoAgrupado() == 1) LePedidoAgrupado(pedidoDistribuicao, nota);
  return nota;
}

double TF_DevolucaoMercadoriaAssistente::PedidoTitulos() {
  if (tipo_devolucao == "O") return sequencial_pedido_abatimento;
  double pedidoTitulos = Contexto->PedidoDevolvido(), nota = 0;
  if (Contexto->PedidoAgrupado() == 1) LePedidoAgrupado(pedidoTitulos, nota);
  return pedidoTitulos;
}

void TF_DevolucaoMercadoriaAssistente::B_GerarPedidoClick(TObject*) {
  if (MessageDlg("Confirma atualização do pedido? ", mtConfirmation, mbYesNo) == mrYes) {
    try {
      tipo_devolucao = LetraDevolucao();
      const double motivo = static_cast<double>(CurrencyEdit1->Value());
      const rtl::Variant abatimento = sequencial_pedido_abatimento != 0
                                          ? rtl::Variant(sequencial_pedido_abatimento)
                                          : rtl::Variant();
      // One step of the caller's transaction: a failure undoes the header and every item
      // already updated, so a second attempt starts clean.
      data::EmPasso(Database1(), [&] {
        StoredProc1->ParamByName("P_SEQUENCIAL_PEDIDO")->SetAsFloat(Contexto->PedidoDevolvido());
        StoredProc1->ParamByName("P_SEQUENCIAL_NOTA_SAIDA")->SetAsFloat(NotaCabecalho());
        StoredProc1->ParamByName("P_CODIGO_MOTIVO_DEVOLUCAO")->SetAsFloat(motivo);
        StoredProc1->ParamByName("P_TIPO_DEVOLUCAO")->SetAsString(tipo_devolucao);
        StoredProc1->ParamByName("P_SEQUENCIAL_PEDIDO_ABATIMENTO")->SetValue(abatimento);
        StoredProc1->ExecProc();
        const double id = StoredProc1->ParamByName("P_ID_DEVOLUCAO_PEDIDO")->AsFloat();
        Contexto->SetIdDevolucao(id);
        data::TQuery atualiza(&Database1());
        atualiza.SetSQLText(
            "BEGIN ZELTA_ven.pkg_devolucao_pedido.atualiza_pedido(:id_devolucao_pedido,"
            " :sequencial_pedido, :codigo_motivo_devolucao, :sequencial_produto,"
            " :tipo_devolucao, :desconto, :quantidade_devolvida,"
            " :sequencial_pedido_abatimento); END;");
        for (const char* p : {"id_devolucao_pedido", "sequencial_pedido", "codigo_motivo_devolucao",
                              "sequencial_produto", "desconto", "quantidade_devolvida",
                              "sequencial_pedido_abatimento"})
          atualiza.ParamByName(p)->SetDataType(data::ftFloat);
        data::TDataSet& itens = Contexto->ItensDevolvidos();
        for (itens.First(); !itens.Eof(); itens.Next()) {
          atualiza.ParamByName("id_devolucao_pedido")->SetAsFloat(id);
          atualiza.ParamByName("sequencial_pedido")->SetAsFloat(Contexto->PedidoDevolvido());
          atualiza.ParamByName("codigo_motivo_devolucao")->SetAsFloat(motivo);
          atualiza.ParamByName("sequencial_produto")
              ->SetValue(itens.FieldByName("SEQUENCIAL_PRODUTO")->Value());
          atualiza.ParamByName("tipo_devolucao")->SetAsString(tipo_devolucao);
          atualiza.ParamByName("desconto")->SetValue(itens.FieldByName("DESCONTO")->Value());
          atualiza.ParamByName("quantidade_devolvida")
              ->SetValue(itens.FieldByName("QUANTIDADE")->Value());
          atualiza.ParamByName("sequencial_pedido_abatimento")->SetValue(abatimento);
          atualiza.ExecSQL();
        }
      });
      MessageDlg("Processamento Concluído!", mtInformation, {mbOK});
      atualiza_item = true;
      SpeedButton1->SetEnabled(false);
      SpeedButton2->SetEnabled(true);
    } catch (const EScriptFailure&) {
      throw;
    } catch (const std::exception& e) {
      atualiza_item = false;
      Contexto->SetIdDevolucao(0);
      SpeedButton2->SetEnabled(false);
      SpeedButton1->SetEnabled(true);
      MessageDlg("Não foi possível atualizar o pedido devolvido: " + MensagemErroPacote(e.what()),
                 mtError, {mbOK});
    }
  }
  B_GerarPedido->SetEnabled(!atualiza_item);
}

void TF_DevolucaoMercadoriaAssistente::SpeedButton1Click(TObject*) {
  MostraPagina(Pagina6);
}

void TF_DevolucaoMercadoriaAssistente::SpeedButton2Click(TObject*) {
  switch (Tipo()) {
    case 0:
    case 3:
      MostraPagina(Pagina1);
      SpeedButton5->SetEnabled(true);
      SpeedButton3->SetCaption(kConcluir);
      SpeedButton3->SetEnabled(false);
      break;
    case 1:
      MostraPagina(Pagina4);
      SpeedButton16->SetEnabled(true);
      SpeedButton15->SetCaption(kAvancar);
      SpeedButton15->SetEnabled(false);
      break;
    case 6:
      MostraPagina(Pagina9);
      SpeedButton33->SetEnabled(true);
      SpeedButton37->SetEnabled(true);
      break;
    case 4: {
      Q_Verifica_Categoria->Close();
      Q_Verifica_Categoria->ParamByName("SEQUENCIAL_PEDIDO")
          ->SetAsFloat(Contexto->PedidoDevolvido());
      Q_Verifica_Categoria->Open();
      const bool bonificacao =
          !Q_Verifica_Categoria->IsEmpty() &&
          Q_Verifica_Categoria->FieldByName("OPERACAO_CATEGORIA")->AsString() == "B";
      Q_Verifica_Categoria->Close();
      if (bonificacao) {
        Conclui();
        return;
      }
      MostraPagina(Pagina1);
      SpeedButton5->SetEnabled(true);
      SpeedButton3->SetCaption(kAvancar);
      SpeedButton3->SetEnabled(false);
      break;
    }
    case 7:
      if (SpeedButton2->Caption() == kConcluir) {
        Conclui();
        return;
      }
      {
        const bool vinculado = PassoTituloPagar();
        SpeedButton2->SetCaption(vinculado ? kConcluir : "&Avançar");
        SpeedButton2->SetEnabled(true);
        for (TSpeedButton* b : {SpeedButton1, SpeedButton25, B_GerarPedido})
          b->SetEnabled(!vinculado);
      }
      break;
    case 8:
      MostraPagina(Pagina5);
      SpeedButton11->SetEnabled(true);
      SpeedButton8->SetCaption(kConcluir);
      SpeedButton8->SetEnabled(false);
      break;
    default:
      break;
  }
}

// ---------------------------------------------------------------- instruction pages

std::string TF_DevolucaoMercadoriaAssistente::ColunaInstrucaoPreenchida() const {
  const int k = Tipo();
  const bool quebra = Contexto && Contexto->QuebraPeso();
  const int extensao = Contexto ? Contexto->Abrangencia() : 0;
  if ((k == 0 && quebra) || k == 6) return "classificacao_sem_envio";
  if ((k == 0 || k == 1) && extensao == 0) return "codigo_instrucao_parcial";
  if ((k == 0 || k == 1) && extensao == 1) return "codigo_instrucao_integral";
  if (k == 3 || k == 4) return "codigo_bonificacao";
  if (k == 8) return "devolucao_outra_venda_s_envio";
  return "";
}

void TF_DevolucaoMercadoriaAssistente::B_InstrucaoClick(TObject*) {
  SpeedButton37->SetEnabled(false);
  auto depois = [this] {
    SpeedButton5->SetEnabled(false);
    SpeedButton3->SetEnabled(true);
    SpeedButton8->SetEnabled(true);
    SpeedButton35->SetEnabled(false);
    SpeedButton34->SetEnabled(true);
  };
  try {
    auto* instrucao = Create<TF_Instrucao_Titulo>(this);
    struct Libera {
      TF_Instrucao_Titulo* f;
      ~Libera() {
        f->devolucao = false;
        f->dadosDevolucao = nullptr;
        f->Free();
      }
    } libera{instrucao};
    instrucao->devolucao = true;
    instrucao->dadosDevolucao = Contexto;
    instrucao->Q_Titulo->Close();
    instrucao->Q_Titulo->SetSQLText(Contexto->SqlTitulosAbertos());
    instrucao->Q_Titulo->ParamByName("SEQUENCIAL_PEDIDO")->SetAsFloat(PedidoTitulos());
    instrucao->Q_Titulo->Open();
    for (TWinControl* c : std::initializer_list<TWinControl*>{
             instrucao->cbEmpresa, instrucao->cbColuna, instrucao->cbOperador, instrucao->cbPeriodo,
             instrucao->B_Pesquisar, instrucao->B_PesquisarIncluir})
      c->SetEnabled(false);
    const std::string coluna = ColunaInstrucaoPreenchida();
    if (!coluna.empty()) {
      const rtl::Variant codigo = Contexto->Parametro(coluna);
      instrucao->edInstrucao->SetText(codigo.IsNull() ? ""
                                                      : rtl::FormatFloat("0", codigo.AsFloat()));
      const rtl::Variant descricao = codigo.IsNull()
                                         ? rtl::Variant()
                                         : BuscaValor("ZELTA_FIN.INSTRUCAO_COBRANCA", "DESCRICAO",
                                                      "CODIGO_INSTRUCAO_COBRANCA", codigo);
      instrucao->lbInstrucao->SetCaption(descricao.IsNull() ? "" : descricao.AsString());
    }
    instrucao->ShowModal();
  } catch (...) {
    depois();
    throw;
  }
  depois();
}

void TF_DevolucaoMercadoriaAssistente::SpeedButton5Click(TObject*) {
  const int k = Tipo();
  if (k == 1)
    MostraPagina(Pagina11);
  else if (k == 0 || k == 3 || k == 4 || k == 6 || k == 7 || k == 8)
    MostraPagina(Pagina0);
}

void TF_DevolucaoMercadoriaAssistente::SpeedButton3Click(TObject*) {
  if (SpeedButton3->Caption() == kConcluir) {
    Conclui();
    return;
  }
  MostraPagina(Pagina7);
  SpeedButton18->SetEnabled(false);
}

void TF_DevolucaoMercadoriaAssistente::ConcluirClick(TObject*) {
  Conclui();
}

void TF_DevolucaoMercadoriaAssistente::SpeedButton37Click(TObject*) {
  SpeedButton33->SetEnabled(false);
  const bool vinculado = PassoTituloPagar();
  SpeedButton35->SetEnabled(!vinculado);
  SpeedButton34->SetEnabled(true);
  SpeedButton25->SetEnabled(!vinculado);
  B_GerarPedido->SetEnabled(!vinculado);
}

// -------------------------------------------------------------------- payable step

bool TF_DevolucaoMercadoriaAssistente::PassoTituloPagar() {
  gerou_titulo = 0;
  {
    auto* lista = Create<TF_Titulo_Pagar>(this);
    TLibera<TF_Titulo_Pagar> libera{lista};
    lista->Q_Empresa->Close();
    lista->Q_Empresa->Open();
    lista->Q_TituloPagar->Close();
    lista->Q_TituloPagar->ParamByName("empresa")->SetValue(
        lista->Q_Empresa->FieldByName("CODIGO_EMPRESA")->Value());
    lista->Q_TituloPagar->ParamByName("Chave")->SetAsFloat(0);
    lista->Q_TituloPagar->Open();
    lista->utiliza_devolucao = 1;
    lista->v_EmpresaDevolucao = Contexto->Empresa();
    lista->v_ClienteDevolucao = Contexto->ClienteFornecedor();
    lista->v_ValorDevolucao = Contexto->ValorDevolucao();
    if (!lista->F_Titulo_Pagar_Detalhe) return false;
    lista->F_Titulo_Pagar_Detalhe->SetAtivaOuDesativa(1);
    lista->F_Titulo_Pagar_Detalhe->b_parcela()->SetEnabled(false);
    data::TQuery& q = *lista->Q_TituloPagar;
    // The list may show titles of before: the one its cursor is back on when the clerk gives
    // the new one up is none of the return's.
    const double anterior = q.IsEmpty() ? 0 : q.FieldByName("SEQUENCIAL_TITULO_PAGAR")->AsFloat();
    q.Insert();
    lista->F_Titulo_Pagar_Detalhe->ShowModal();
    // Only a title that was saved: a row still being typed was not.
    if (q.Active() && !q.Editing() && !q.IsEmpty() &&
        q.FieldByName("SEQUENCIAL_TITULO_PAGAR")->AsFloat() != anterior)
      gerou_titulo = q.FieldByName("SEQUENCIAL_TITULO_PAGAR")->AsFloat();
  }
  if (gerou_titulo == 0) return false;
  data::TQuery liga(&Database1());
  liga.SetSQLText(
      "INSERT INTO ZELTA_VEN.DEVOLUCAO_PEDIDO_PAGAR (ID_DEVOLUCAO_PEDIDO_PAGAR,"
      " ID_DEVOLUCAO_PEDIDO, SEQUENCIAL_TITULO_PAGAR)"
      " VALUES (:ID, :DEVOLUCAO, :TITULO)");
  liga.ParamByName("ID")->SetAsFloat(
      static_cast<double>(ProximoSequencial("ZELTA_ven.sq_devolucao_pedido_pagar")));
  liga.ParamByName("DEVOLUCAO")->SetAsFloat(Contexto->IdDevolucao());
  liga.ParamByName("TITULO")->SetAsFloat(gerou_titulo);
  liga.ExecSQL();
  return true;
}

void TF_DevolucaoMercadoriaAssistente::SpeedButton19Click(TObject*) {
  MostraPagina(Pagina1);
  SpeedButton5->SetEnabled(true);
  SpeedButton3->SetEnabled(false);
}

// ------------------------------------------------------------ new order and export

void TF_DevolucaoMercadoriaAssistente::b_PedidoClick(TObject*) {
  auto depois = [this] {
    SpeedButton16->SetEnabled(false);
    SpeedButton15->SetEnabled(true);
  };
  try {
    Q_Pedido->Close();
    Q_Pedido->ParamByName("SEQUENCIAL_PEDIDO")->SetAsFloat(Contexto->PedidoDevolvido());
    Q_Pedido->Open();
    LimpaClausulaIn(0);
    if (DigitaPedido()) DigitaPedido()(*this);
  } catch (...) {
    depois();
    throw;
  }
  depois();
}

void TF_DevolucaoMercadoriaAssistente::SpeedButton16Click(TObject*) {
  if (Tipo() == 1) MostraPagina(Pagina0);
}

void TF_DevolucaoMercadoriaAssistente::SpeedButton15Click(TObject*) {
  MostraPagina(Pagina8);
  const rtl::Variant calculo = LeConfiguracao("CALCULO_FATURAMENTO");
  b_ExpManual->SetVisible(rtl::Trim(calculo.IsNull() ? "" : calculo.AsString()) != "METODO_E");
}

void TF_DevolucaoMercadoriaAssistente::SpeedButton22Click(TObject*) {
  const double origem = Contexto->PedidoDevolvido();
  if (Tipo() == 1 && Contexto->Abrangencia() == 1) {
    if (MessageDlg("Deseja exportar todas as caixas do pedido origem (" + Numero(origem) +
                       ") para o pedido destino (" + Numero(pedido) + ") gerado?",
                   mtConfirmation, mbYesNo) != mrYes)
      return;
    auto* exporta = Create<TF_ExportacaoProdutosExpedidos>(this);
    TLibera<TF_ExportacaoProdutosExpedidos> libera{exporta};
    exporta->executandoDevolucao = true;
    exporta->nedtPedOrigem->SetValue(origem);
    exporta->nedtPedOrigemExit(exporta->nedtPedOrigem);
    exporta->nedtPedDestino->SetValue(pedido);
    exporta->nedtPedDestinoExit(exporta->nedtPedDestino);
    exporta->Show();
    exporta->Hide();
    exporta->btnOrigemDestinoTodosClick(exporta->btnOrigemDestinoTodos);
    return;
  }
  auto* exporta = Create<TF_ExportacaoProdutosExpedidos>(this);
  TLibera<TF_ExportacaoProdutosExpedidos> libera{exporta};
  exporta->executandoDevolucao = true;
  exporta->nedtPedOrigem->SetValue(origem);
  exporta->nedtPedDestino->SetValue(pedido);
  exporta->ShowModal();
}

void TF_DevolucaoMercadoriaAssistente::b_ExpManualClick(TObject*) {
  auto* manual = Create<TF_DevolucaoExportacaoProdutosManual>(this);
  TLibera<TF_DevolucaoExportacaoProdutosManual> libera{manual};
  manual->ShowModal();
}

void TF_DevolucaoMercadoriaAssistente::SpeedButton24Click(TObject*) {
  MostraPagina(Pagina4);
  SpeedButton16->SetEnabled(false);
  SpeedButton15->SetEnabled(true);
}

void TF_DevolucaoMercadoriaAssistente::SpeedButton23Click(TObject*) {
  if (Tipo() != 1) return;
  MostraPagina(Pagina11);
  for (TSpeedButton* b : {SpeedButton42, SpeedButton43, SpeedButton44}) b->SetEnabled(true);
}

// ----------------------------------------------------------------- re-billing choice

void TF_DevolucaoMercadoriaAssistente::SpeedButton42Click(TObject*) {
  if (SpeedButton42->Caption() == kConcluir) {
    Conclui();
    if (Contexto) Contexto->SetAssistenteAberto(0);
    return;
  }
  if (cxRadioGroup1->ItemIndex() == 0) {
    MostraPagina(Pagina1);
    SpeedButton5->SetEnabled(true);
    SpeedButton3->SetCaption(kConcluir);
    SpeedButton3->SetEnabled(false);
    return;
  }
  const bool vinculado = PassoTituloPagar();
  if (vinculado) {
    SpeedButton42->SetCaption(kConcluir);
    SpeedButton42->SetEnabled(true);
    SpeedButton43->SetEnabled(false);
    SpeedButton44->SetEnabled(true);
  } else {
    for (TSpeedButton* b : {SpeedButton42, SpeedButton43, SpeedButton44}) b->SetEnabled(true);
  }
}

void TF_DevolucaoMercadoriaAssistente::SpeedButton43Click(TObject*) {
  MostraPagina(Pagina8);
}

// -------------------------------------------------------------------------- cancel

void TF_DevolucaoMercadoriaAssistente::SpeedButton25Click(TObject* Sender) {
  if (MessageDlg("Todo processo já realizado será desfeito! Deseja Continuar o Cancelamento? ",
                 mtWarning, mbYesNo) != mrYes)
    return;
  SpeedButton13Click(Sender);
}

void TF_DevolucaoMercadoriaAssistente::SpeedButton13Click(TObject*) {
  if (Contexto) {
    data::TDataSet& itens = Contexto->ItensDevolvidos();
    itens.First();
    while (!itens.IsEmpty() && !itens.Eof()) {
      const int antes = itens.RecordCount();
      Contexto->RetiraItemDevolvido();
      // An action that kept the row moves on, so the loop ends.
      if (itens.RecordCount() >= antes) itens.Next();
    }
    Contexto->SetConcluido(false);
  }
  Close();
}
