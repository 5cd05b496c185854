// Where the order's goods go (the client's main address or another of its delivery places),
// the history of its re-deliveries and the delivery date edit.
#include "frame/routines/Consulta.h"
#include "frame/DataModuleLibrary.h"
#include "orders/entry/CabecalhoPedido.h"
#include "orders/entry/U_DigitacaoPedido.h"
#include "orders/entry/U_DigitacaoPedidoDetalhe.h"
#include "platform/rtl/SysUtils.h"

using namespace vcl;
using cabecalho::Define;
using cabecalho::EmEdicao;
using cabecalho::Num;
using cabecalho::Txt;
using cabecalho::Valor;

namespace {
// Each box sets the other, whose click must not set the first one back.
bool trocandoEndereco = false;
struct Troca {
  Troca() { trocandoEndereco = true; }
  ~Troca() { trocandoEndereco = false; }
};
}  // namespace

void TF_DigitacaoPedidoDetalhe::AbreLocalEntrega(const rtl::Variant& local, int comLocal) {
  Q_LocalEntrega->Close();
  Q_LocalEntrega->ParamByName("CODIGO_CLIENTE")->SetValue(Valor(MainTable, "CODIGO_CLIENTE"));
  Q_LocalEntrega->ParamByName("SEQUENCIAL_LOCAL_ENTREGA")
      ->SetValue(local.IsNull() ? rtl::Variant(0.0) : local);
  Q_LocalEntrega->ParamByName("LOCAL_ENTREGA")->SetAsFloat(comLocal);
  Q_LocalEntrega->Open();
  DBLookupComboBox2->RefreshList();
  auto texto = [this](const char* c) { return Txt(Q_LocalEntrega, c); };
  lblEnderecoCliente->SetCaption(texto("ENDERECO_CLIENTE"));
  lblBairroCliente->SetCaption(texto("BAIRRO_CLIENTE"));
  lblCidadeCliente->SetCaption(texto("CIDADE_CLIENTE"));
  lblCepCliente->SetCaption(texto("CEP_CLIENTE"));
  lblUfCliente->SetCaption(texto("UF_CLIENTE"));
}

void TF_DigitacaoPedidoDetalhe::MostraLocalEntrega() {
  const rtl::Variant local = Valor(MainTable, "SEQUENCIAL_LOCAL_ENTREGA");
  bool achou = !local.IsNull() && Q_LocalEntrega->Active() &&
               Q_LocalEntrega->Locate("SEQUENCIAL_LOCAL_ENTREGA", local);
  auto texto = [&](const char* c) { return achou ? Txt(Q_LocalEntrega, c) : std::string(); };
  lblBairroLocal->SetCaption(texto("BAIRRO_LOCAL_ENTREGA"));
  lblCidadeLocal->SetCaption(texto("CIDADE_LOCAL_ENTREGA"));
  lblCepLocal->SetCaption(texto("CEP_LOCAL_ENTREGA"));
  lblUfLocal->SetCaption(texto("UF_LOCAL_ENTREGA"));
}

void TF_DigitacaoPedidoDetalhe::DBLookupComboBox2Exit(TObject*) {
  MostraLocalEntrega();
}

void TF_DigitacaoPedidoDetalhe::check_enderecoprincipalClick(TObject*) {
  if (trocandoEndereco) return;
  Troca troca;
  const bool principal = check_enderecoprincipal->Checked();
  check_outro->SetChecked(!principal);
  check_outro->SetEnabled(!principal);
  check_enderecoprincipal->SetEnabled(principal);
  B_Local_Entrega->SetEnabled(!principal);
  DBLookupComboBox2->SetEnabled(!principal);
  if (principal && !Valor(MainTable, "SEQUENCIAL_LOCAL_ENTREGA").IsNull()) {
    EmEdicao(MainTable);
    Define(MainTable, "SEQUENCIAL_LOCAL_ENTREGA", {});
  }
  AbreLocalEntrega({}, principal ? 0 : 1);
  MostraLocalEntrega();
}

void TF_DigitacaoPedidoDetalhe::check_outroClick(TObject*) {
  if (trocandoEndereco) return;
  Troca troca;
  const bool outro = check_outro->Checked();
  DBLookupComboBox2->SetEnabled(outro);
  B_Local_Entrega->SetEnabled(outro);
  check_enderecoprincipal->SetChecked(!outro);
  check_enderecoprincipal->SetEnabled(!outro);
  check_outro->SetEnabled(outro);
  if (!outro && !Valor(MainTable, "SEQUENCIAL_LOCAL_ENTREGA").IsNull()) {
    EmEdicao(MainTable);
    Define(MainTable, "SEQUENCIAL_LOCAL_ENTREGA", {});
  }
  AbreLocalEntrega({}, outro ? 1 : 0);
  MostraLocalEntrega();
}

void TF_DigitacaoPedidoDetalhe::B_Local_EntregaClick(TObject*) {
  data::TDataSet* d = MainTable;
  if (Num(d, "CODIGO_CLIENTE") == 0) {
    MessageDlg("É necessário informar o Cliente!", mtWarning, {mbOK});
    if (DBEdit4->CanFocus())
      DBEdit4->SetFocus();
    else if (Panel_AgenteCliente->CanFocus())
      Panel_AgenteCliente->SetFocus();
    rtl::Abort();
  }
  if (DBLookupComboBox2->CanFocus()) DBLookupComboBox2->SetFocus();
  data::TParams p;
  p.CreateParam(data::ftFloat, "CLIENTE")->SetValue(Valor(d, "CODIGO_CLIENTE"));
  rtl::Variant v = cabecalho::Pesquisa(
      "SELECT L.SEQUENCIAL_LOCAL_ENTREGA \"Local\", L.ENDERECO \"Endereço\", L.NUMERO \"Número\","
      " L.BAIRRO \"Bairro\", L.CIDADE \"Cidade\" FROM ZELTA_FIN.LOCAL_ENTREGA L"
      " WHERE L.CODIGO_CLIENTE = :CLIENTE",
      p, 1, 1, cabecalho::kContendo);
  if (v.IsNull()) return;
  EmEdicao(d);
  Define(d, "SEQUENCIAL_LOCAL_ENTREGA", v);
  AbreLocalEntrega(v, 1);
  DBLookupComboBox2Exit(DBLookupComboBox2);
}

void TF_DigitacaoPedidoDetalhe::AdrockDBDateTimeEdit1Enter(TObject*) {
  if (CheckBox1->Checked()) return;
  AdrockDBDateTimeEdit1->SetEnabled(false);
  if (!Valor(MainTable, "DATA_ENTREGA").IsNull()) {
    EmEdicao(MainTable);
    Define(MainTable, "DATA_ENTREGA", {});
  }
}

void TF_DigitacaoPedidoDetalhe::AdrockDBDateTimeEdit1Exit(TObject*) {
  // The maturities run from the delivery date.
  atualizaSituacaoCliente();
  DataEntrega_OK = !Valor(MainTable, "DATA_ENTREGA").IsNull();
  if (MainTable && MainTable->State() == data::dsInsert && Agente_OK && Cliente_OK &&
      Categoria_OK && DataEntrega_OK && TabelaPreco_OK && CondicaoPagamento_OK &&
      EspeciePagamento_OK && NotaDevolucao_Ok && QuantidadePrevista_OK && AbreInclusaoItens)
    AbreInclusaoItens();
}

void TF_DigitacaoPedidoDetalhe::AbreHistoricoReentrega() {
  Q_HistoricoReentrega->Close();
  Q_HistoricoReentrega->ParamByName("sequencial_pedido")
      ->SetValue(Valor(MainTable, "SEQUENCIAL_PEDIDO"));
  Q_HistoricoReentrega->Open();
  tabHistoricoReentrega->SetTabVisible(!Q_HistoricoReentrega->IsEmpty());
}
