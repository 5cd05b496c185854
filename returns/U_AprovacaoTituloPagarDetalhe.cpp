#include "returns/U_AprovacaoTituloPagarDetalhe.h"

#include "finance/receivables/U_Titulo_Receber_Novo.h"
#include "finance/receivables/U_Titulo_Receber_Novo_Detalhe.h"
#include "frame/forms/ControlesJanela.h"
#include "frame/DataModuleLibrary.h"
#include "frame/routines/U_ZELTA.h"
#include "frame/routines/U_ZELTA_Controles.h"
#include "platform/rtl/SysUtils.h"
#include "returns/U_DevolucaoDigitacaoPedido.h"

using namespace vcl;

TF_AprovacaoTituloPagarDetalhe* F_AprovacaoTituloPagarDetalhe = nullptr;

namespace {

constexpr const char* kFormatoValor = "##,###,##0.00";

TDBGrid* Grade(TForm* dono, TWinControl* pai, const std::string& nome, data::TDataSource* ds) {
  auto* g = new TDBGrid(dono);
  g->SetName(nome);
  g->SetParent(pai);
  g->SetAlign(alClient);
  g->SetDataSource(ds);
  g->SetReadOnly(true);
  return g;
}

double Soma(data::TDataSet& d, const char* campo,
            const std::function<bool(data::TDataSet&)>& entra) {
  double total = 0;
  for (d.First(); !d.Eof(); d.Next())
    if (entra(d)) total += d.FieldByName(campo)->AsFloat();
  d.First();
  return total;
}

}  // namespace

TF_AprovacaoTituloPagarDetalhe::TF_AprovacaoTituloPagarDetalhe(TComponent* AOwner)
    : TF_Single_Form(AOwner) {
  F_AprovacaoTituloPagarDetalhe = this;
  SetName("F_AprovacaoTituloPagarDetalhe");
  SetCaption("Detalhes da Devolução");
  SetClientWidth(820);
  SetClientHeight(480);
  SetPosition(poScreenCenter);
  b_detalhe = NovoBotaoFerramenta(this, ToolBar1, "b_detalhe", "&Título Receber",
                                  "Título a receber da devolução");
  b_imprime = NovoBotaoFerramenta(this, ToolBar1, "b_imprime", "&Pedido", "Pedido da devolução");
  b_detalhe->OnClick = [this](TObject* s) { b_detalheClick(s); };
  b_imprime->OnClick = [this](TObject*) {
    ConsultaPedidoDevolucao(this, Q_Detalhes->FieldByName("SEQUENCIAL_PEDIDO")->Value());
  };
  NewItem(this, PopupMenu3->Items(), "TituloReceber1", "Título Receber", TextToShortCut("Ctrl+T"),
          [this](TObject* s) {
            if (b_detalhe->Enabled()) b_detalheClick(s);
          });
  NewItem(this, PopupMenu3->Items(), "Pedido1", "Pedido", TextToShortCut("Ctrl+P"), nullptr);

  using controles::Rotulo;
  Rotulo(this, this, "Pedido", 12, 52);
  lbPedido = Rotulo(this, this, "lbPedido", "", 90, 52, 120);
  Rotulo(this, this, "Nota Fiscal", 220, 52);
  lbNotaFiscal = Rotulo(this, this, "lbNotaFiscal", "", 310, 52, 500);
  Rotulo(this, this, "Título", 12, 74);
  lbTitulo = Rotulo(this, this, "lbTitulo", "", 90, 74, 120);
  Rotulo(this, this, "Agente", 220, 74);
  lbAgente = Rotulo(this, this, "lbAgente", "", 310, 74, 500);

  auto consulta = [this](const char* nome, const std::string& sql) {
    auto* q = Own<data::TQuery>(this, nome, "TQuery");
    q->SetDatabase(&Database1());
    q->SetSQLText(sql);
    return q;
  };
  Q_Detalhes = consulta(
      "Q_Detalhes",
      "SELECT T.SEQUENCIAL_TITULO_RECEBER, T.NUMERO_TITULO, T.CODIGO_REPRESENTANTE,"
      " R.RAZAO_SOCIAL,"
      " (SELECT MAX(RT.SEQUENCIAL_PEDIDO) FROM ZELTA_FIN.RELACIONAMENTO_TITULO_RECEBER RT"
      " WHERE RT.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER) SEQUENCIAL_PEDIDO"
      " FROM ZELTA_FIN.TITULO_RECEBER T, ZELTA_FIN.REPRESENTANTE R"
      " WHERE R.CODIGO_REPRESENTANTE(+) = T.CODIGO_REPRESENTANTE"
      " AND T.SEQUENCIAL_TITULO_RECEBER = :sequencial_titulo_receber");
  Q_Instrucao =
      consulta("Q_Instrucao",
               "SELECT I.DATA_CRIACAO DATA, I.USUARIO_CRIACAO, C.DESCRICAO, I.COMPLEMENTO,"
               " SUBSTR(I.OBSERVACAO, 1, 250) OBSERVACAO"
               " FROM ZELTA_FIN.INSTRUCAO_TITULO I, ZELTA_FIN.INSTRUCAO_COBRANCA C"
               " WHERE C.CODIGO_INSTRUCAO_COBRANCA = I.CODIGO_INSTRUCAO_COBRANCA"
               " AND I.SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL_TITULO_RECEBER"
               " ORDER BY I.DATA_CRIACAO, I.SEQUENCIAL_INSTRUCAO_RECEBER");
  // Each discounted item once per debit commission entry of the order (0 without entries).
  Q_Comissao = consulta(
      "Q_Comissao",
      "SELECT P.DESCRICAO PRODUTO, I.QUANTIDADE_DEVOLVIDA, I.DESCONTO, M.DESCRICAO MOTIVO,"
      " DECODE(I.TIPO_DEVOLUCAO, 'D', 'Devolução', 'B', 'Bonificação', 'Q', 'Quebra de Peso',"
      " 'R', 'Refaturamento', '') TIPO, NVL(CC.VALOR, 0) DESC_COMISSAO"
      " FROM ZELTA_VEN.ITEM_PEDIDO I"
      " JOIN ZELTA_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO"
      " LEFT JOIN ZELTA_VEN.MOTIVO_DEVOLUCAO_VENDA M"
      " ON M.CODIGO_MOTIVO_DEVOLUCAO_VENDA = I.CODIGO_MOTIVO_DEVOLUCAO"
      " LEFT JOIN (SELECT A.SEQUENCIAL_PEDIDO, A.ID_CONTA_CORRENTE_AGENTE, A.VALOR, E.OPERACAO"
      " FROM ZELTA_FIN.CONTA_CORRENTE_AGENTE A LEFT JOIN ZELTA_FIN.ESPECIE_COMISSAO E"
      " ON E.ID_ESPECIE_COMISSAO = A.ID_ESPECIE_COMISSAO) CC"
      " ON CC.SEQUENCIAL_PEDIDO = I.SEQUENCIAL_PEDIDO"
      " WHERE I.SEQUENCIAL_PEDIDO = :sequencial_pedido AND NVL(I.DESCONTO, 0) <> 0"
      " AND (CC.ID_CONTA_CORRENTE_AGENTE IS NULL OR NVL(CC.OPERACAO, 'D') = 'D')"
      " ORDER BY I.SEQUENCIAL_ITEM_PEDIDO, CC.ID_CONTA_CORRENTE_AGENTE");
  Q_ContaCorrente = consulta(
      "Q_ContaCorrente",
      "SELECT DECODE(A.TIPO_LIBERACAO, 'D', 'D', 'C') TIPO, A.DATA_CRIACAO, A.USUARIO_CRIACAO,"
      " A.DATA, A.DOCUMENTO, A.VALOR, A.VALOR_BASE, A.ALIQUOTA_COMISSAO"
      " FROM ZELTA_FIN.CONTA_CORRENTE_AGENTE A WHERE A.SEQUENCIAL_PEDIDO = :sequencial_pedido"
      " ORDER BY A.DATA_CRIACAO, A.ID_CONTA_CORRENTE_AGENTE");
  Q_Comissao->AfterOpen = [](data::TDataSet& d) {
    for (const char* c : {"QUANTIDADE_DEVOLVIDA", "DESCONTO", "DESC_COMISSAO"})
      d.FieldByName(c)->SetDisplayFormat(kFormatoValor);
  };
  Q_ContaCorrente->AfterOpen = [](data::TDataSet& d) {
    for (const char* c : {"VALOR", "VALOR_BASE", "ALIQUOTA_COMISSAO"})
      d.FieldByName(c)->SetDisplayFormat(kFormatoValor);
  };
  DS_Instrucao = Own<data::TDataSource>(this, "DS_Instrucao", "TDataSource");
  DS_Instrucao->SetDataSet(Q_Instrucao);
  DS_Comissao = Own<data::TDataSource>(this, "DS_Comissao", "TDataSource");
  DS_Comissao->SetDataSet(Q_Comissao);
  DS_ContaCorrente = Own<data::TDataSource>(this, "DS_ContaCorrente", "TDataSource");
  DS_ContaCorrente->SetDataSet(Q_ContaCorrente);

  PageControl1 = new TPageControl(this);
  PageControl1->SetName("PageControl1");
  PageControl1->SetParent(this);
  PageControl1->SetBounds(8, 100, 804, 372);
  auto aba = [this](const char* nome, const char* titulo) {
    auto* t = new TTabSheet(this);
    t->SetName(nome);
    t->SetPageControl(PageControl1);
    t->SetCaption(titulo);
    return t;
  };
  tsInstrucoes = aba("tsInstrucoes", "Instruções");
  tsItens = aba("tsItens", "Itens Devolvidos");
  tsContaCorrente = aba("tsContaCorrente", "Conta Corrente");

  DBGrid3 = Grade(this, tsInstrucoes, "DBGrid3", DS_Instrucao);
  DBGrid3->AddColumn("DATA", "Data", 90);
  DBGrid3->AddColumn("USUARIO_CRIACAO", "Usuário", 90);
  DBGrid3->AddColumn("DESCRICAO", "Descrição", 220);
  DBGrid3->AddColumn("COMPLEMENTO", "Complemento", 110);
  DBGrid3->AddColumn("OBSERVACAO", "Observação", 260);

  // The totals strip under a page's grid.
  auto rodape = [this](TTabSheet* aba) {
    auto* p = new TPanel(this);
    p->SetParent(aba);
    p->SetAlign(alBottom);
    p->SetHeight(26);
    p->SetBevelOuter(bvNone);
    return p;
  };
  TPanel* painelItens = rodape(tsItens);
  Rotulo(this, painelItens, "Total Desconto", 8, 5);
  lbTotalDesconto = Rotulo(this, painelItens, "lbTotalDesconto", "", 120, 5, 120);
  DBGrid1 = Grade(this, tsItens, "DBGrid1", DS_Comissao);
  DBGrid1->AddColumn("PRODUTO", "Produto", 230);
  DBGrid1->AddColumn("QUANTIDADE_DEVOLVIDA", "Qtde Devolvida", 100);
  DBGrid1->AddColumn("DESCONTO", "Desconto", 90);
  DBGrid1->AddColumn("MOTIVO", "Motivo", 170);
  DBGrid1->AddColumn("TIPO", "Tipo", 100);
  DBGrid1->AddColumn("DESC_COMISSAO", "Desc. Comissão", 100);

  TPanel* painelConta = rodape(tsContaCorrente);
  Rotulo(this, painelConta, "Total Valor Base", 8, 5);
  lbValorPedido = Rotulo(this, painelConta, "lbValorPedido", "", 120, 5, 110);
  Rotulo(this, painelConta, "Comissão", 250, 5);
  lbValorComissao = Rotulo(this, painelConta, "lbValorComissao", "", 320, 5, 110);
  Rotulo(this, painelConta, "Extorno Comissão", 450, 5);
  lbExtornoComissao = Rotulo(this, painelConta, "lbExtornoComissao", "", 580, 5, 110);
  DBGrid2 = Grade(this, tsContaCorrente, "DBGrid2", DS_ContaCorrente);
  DBGrid2->AddColumn("TIPO", "Tipo", 40);
  DBGrid2->AddColumn("DATA_CRIACAO", "Data Criação", 90);
  DBGrid2->AddColumn("USUARIO_CRIACAO", "Usuário", 90);
  DBGrid2->AddColumn("DATA", "Liberação", 90);
  DBGrid2->AddColumn("DOCUMENTO", "Documento", 110);
  DBGrid2->AddColumn("VALOR", "Comissão", 100);
  DBGrid2->AddColumn("VALOR_BASE", "Valor Base", 100);
  DBGrid2->AddColumn("ALIQUOTA_COMISSAO", "Alíquota", 80);
}

TF_AprovacaoTituloPagarDetalhe::~TF_AprovacaoTituloPagarDetalhe() {
  if (F_AprovacaoTituloPagarDetalhe == this) F_AprovacaoTituloPagarDetalhe = nullptr;
}

void TF_AprovacaoTituloPagarDetalhe::FormShow(TObject* Sender) {
  TF_Single_Form::FormShow(Sender);
  rtl::Variant titulo;
  if (titulo_historico && Historico)
    titulo = Historico->SequencialTituloReceber();
  else if (Aprovacao)
    titulo = Aprovacao->SequencialTituloReceber();
  Q_Detalhes->Close();
  Q_Detalhes->ParamByName("sequencial_titulo_receber")->SetDataType(data::ftFloat);
  Q_Detalhes->ParamByName("sequencial_titulo_receber")->SetValue(titulo);
  Q_Detalhes->Open();
  const rtl::Variant pedidoTitulo = Q_Detalhes->FieldByName("SEQUENCIAL_PEDIDO")->Value();
  lbPedido->SetCaption(pedidoTitulo.IsNull() ? "" : rtl::FormatFloat("0", pedidoTitulo.AsFloat()));
  lbTitulo->SetCaption(Q_Detalhes->FieldByName("NUMERO_TITULO")->AsString());
  const rtl::Variant representante = Q_Detalhes->FieldByName("CODIGO_REPRESENTANTE")->Value();
  lbAgente->SetCaption(representante.IsNull()
                           ? ""
                           : rtl::FormatFloat("00000000", representante.AsFloat()) + " - " +
                                 Q_Detalhes->FieldByName("RAZAO_SOCIAL")->AsString());
  std::string notas;
  if (!pedidoTitulo.IsNull()) {
    data::TQuery q(&Database1());
    q.SetSQLText("SELECT SUBSTR(ZELTA_ven.notas_pedido(:P), 1, 100) NOTAS FROM DUAL");
    q.ParamByName("P")->SetValue(pedidoTitulo);
    q.Open();
    notas = q.Fields().Fields(0)->AsString();
  }
  lbNotaFiscal->SetCaption(notas);

  Q_Instrucao->Close();
  Q_Instrucao->ParamByName("SEQUENCIAL_TITULO_RECEBER")->SetDataType(data::ftFloat);
  Q_Instrucao->ParamByName("SEQUENCIAL_TITULO_RECEBER")
      ->SetValue(titulo_historico ? titulo
                                  : Q_Detalhes->FieldByName("SEQUENCIAL_TITULO_RECEBER")->Value());
  Q_Instrucao->Open();

  const rtl::Variant pedido =
      titulo_historico && Historico ? Historico->SequencialPedido() : pedidoTitulo;
  for (data::TQuery* q : {Q_Comissao, Q_ContaCorrente}) {
    q->Close();
    q->ParamByName("sequencial_pedido")->SetDataType(data::ftFloat);
    q->ParamByName("sequencial_pedido")->SetValue(pedido);
    q->Open();
  }
  Totais();
  PageControl1->SetActivePage(tsInstrucoes);
  b_imprime->SetEnabled(!titulo_historico);
}

void TF_AprovacaoTituloPagarDetalhe::Totais() {
  auto valor = [](double v) { return rtl::FormatFloat(kFormatoValor, v); };
  auto todos = [](data::TDataSet&) { return true; };
  auto credito = [](data::TDataSet& d) { return d.FieldByName("TIPO")->AsString() != "D"; };
  auto debito = [](data::TDataSet& d) { return d.FieldByName("TIPO")->AsString() == "D"; };
  lbTotalDesconto->SetCaption(valor(Soma(*Q_Comissao, "DESCONTO", todos)));
  lbValorPedido->SetCaption(valor(Soma(*Q_ContaCorrente, "VALOR_BASE", credito)));
  lbValorComissao->SetCaption(valor(Soma(*Q_ContaCorrente, "VALOR", credito)));
  lbExtornoComissao->SetCaption(valor(Soma(*Q_ContaCorrente, "VALOR", debito)));
}

void TF_AprovacaoTituloPagarDetalhe::b_detalheClick(TObject*) {
  const rtl::Variant titulo = titulo_historico && Historico ? Historico->SequencialTituloReceber()
                              : Aprovacao                   ? Aprovacao->SequencialTituloReceber()
                                                            : rtl::Variant();
  const rtl::Variant empresa = titulo_historico ? EmpresaAtual()
                               : Aprovacao      ? Aprovacao->CodigoEmpresa()
                                                : rtl::Variant();
  auto* lista = Create<TF_Titulo_Receber_Novo>(this);
  struct Libera {
    TF_Titulo_Receber_Novo* f;
    ~Libera() { f->Free(); }
  } libera{lista};
  data::TQuery& q = *lista->Q_Titulo_Receber;
  q.Close();
  q.ParamByName("EMPRESA")->SetValue(empresa);
  q.ParamByName("CHAVE")->SetValue(titulo);
  for (const char* p : {"ABERTO", "LIQUIDADO", "VENCIDO"}) q.ParamByName(p)->SetAsString("S");
  q.Open();
  // Only to look at: nothing of the receivable can be changed from here.
  if (auto* d = dynamic_cast<TF_Titulo_Receber_Novo_Detalhe*>(F_Titulo_Receber_Novo_Detalhe)) {
    HabilitaControles(d, false);
    d->B_Sair->SetEnabled(true);
    d->Novo1->SetVisible(false);
    d->Grava1->SetVisible(false);
    d->b_parcela->SetVisible(false);
    d->AdrockDBRadioGroup1->SetReadOnly(true);
  }
  lista->B_AlteraClick(lista->B_Altera);
}
