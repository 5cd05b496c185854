// The order window's client field: the client rule set run when the field is left (the agent's
// link and region, the client's data and delivery places, its sales region, the proposals of
// category, table, condition and species, its addresses, its credit and its active entity),
// Esc back to the agent, and what a new order does once its header is complete.
#include "frame/DataModuleLibrary.h"
#include "frame/routines/Mensagens.h"
#include "frame/search/U_PesquisaGlobal5.h"
#include "frame/routines/U_ZELTA.h"
#include "frame/routines/U_ZELTA_Controles.h"
#include "orders/entry/CabecalhoPedido.h"
#include "orders/entry/CamposPedido.h"
#include "orders/entry/EnderecoCliente.h"
#include "orders/entry/U_DigitacaoPedido.h"
#include "orders/entry/U_DigitacaoPedidoDetalhe.h"
#include "platform/rtl/SysUtils.h"

using namespace vcl;
using namespace campos_pedido;

namespace {

const std::string CR = "\r";

void Foca(TWinControl* c) {
  if (c && c->CanFocus()) c->SetFocus();
}

bool Existe(const std::string& sql, std::initializer_list<std::pair<const char*, rtl::Variant>> v) {
  data::TQuery q(&Database1());
  q.SetSQLText(sql);
  for (const auto& [nome, valor] : v) q.ParamByName(nome)->SetValue(valor);
  q.Open();
  return !q.IsEmpty();
}

// A link in force between the client and the agent.
constexpr const char* kVinculo =
    "SELECT 1 FROM ZELTA_FIN.CLIENTE_REPRESENTANTE CR JOIN ZELTA_FIN.CLIENTE C"
    "  ON C.CODIGO_CLIENTE = CR.CODIGO_CLIENTE"
    " WHERE CR.CODIGO_CLIENTE = :CLIENTE AND CR.CODIGO_REPRESENTANTE = :REPRESENTANTE" VINCULO_VIVO;

}  // namespace

void TF_DigitacaoPedidoDetalhe::B_ClienteClick() {
  data::TDataSet* d = MainTable;
  Foca(DBEdit4);
  const bool temAgente = !Valor(d, "CODIGO_REPRESENTANTE").IsNull();
  const bool porRegiao = vFiltro_digitacao_pedido == "R" && temAgente;
  data::TParams parametros;
  std::string sql =
      "SELECT DISTINCT C.CODIGO_CLIENTE \"Código\", C.NOME_FANTAZIA \"Fantasia\","
      " C.RAZAO_SOCIAL \"Razão Social\", C.CGC \"CNPJ\""
      " FROM ZELTA_FIN.CLIENTE C JOIN ZELTA_FIN.CLIENTE_REPRESENTANTE CR"
      "   ON CR.CODIGO_CLIENTE = C.CODIGO_CLIENTE WHERE 1 = 1";
  if (temAgente) {
    sql += " AND CR.CODIGO_REPRESENTANTE = :REPRESENTANTE" VINCULO_VIVO;
    parametros.CreateParam(data::ftFloat, "REPRESENTANTE")
        ->SetValue(Valor(d, "CODIGO_REPRESENTANTE"));
  }
  if (porRegiao) {
    if (Num(d, "SEQUENCIAL_REGIAO_VENDA") != 0) {
      sql += " AND C.SEQUENCIAL_REGIAO_VENDA = :REGIAO";
      parametros.CreateParam(data::ftFloat, "REGIAO")
          ->SetValue(Valor(d, "SEQUENCIAL_REGIAO_VENDA"));
    } else {
      sql +=
          " AND C.SEQUENCIAL_REGIAO_VENDA IN (SELECT RR.SEQUENCIAL_REGIAO_VENDA"
          " FROM ZELTA_FIN.REGIAO_REPRESENTANTE RR WHERE RR.CODIGO_REPRESENTANTE = :REPRESENTANTE)";
    }
  }
  Application->CreateForm(F_PesquisaGlobal5);
  TF_PesquisaGlobal5* pesquisa = F_PesquisaGlobal5;
  struct Libera {
    TF_PesquisaGlobal5* p;
    ~Libera() {
      if (F_PesquisaGlobal5 == p) F_PesquisaGlobal5 = nullptr;
      p->Free();
    }
  } libera{pesquisa};
  const rtl::Variant escolhido = pesquisa->Open(sql, parametros, 1, 2, 3, pgWordSearch, "");
  if (escolhido.IsNull()) return;
  if (!Editando(d)) d->Edit();
  d->FieldByName("CODIGO_CLIENTE")->SetValue(escolhido);
  if (porRegiao)
    DBEdit4Exit();
  else if (AplicaClienteEscolhido)
    AplicaClienteEscolhido();
}

void TF_DigitacaoPedidoDetalhe::DBEdit4KeyDown(std::uint16_t& Key) {
  if (Key == VK_F3) {
    if (B_Cliente->Enabled() && B_Cliente->OnClick) B_Cliente->OnClick(B_Cliente);
  } else if (Key == VK_ESCAPE) {
    if (DBEdit1->CanFocus())
      DBEdit1->SetFocus();
    else
      Foca(Panel_AgenteCliente);
  }
}

void TF_DigitacaoPedidoDetalhe::DBEdit4Exit() {
  data::TDataSet* d = MainTable;
  const std::string texto = rtl::Trim(DBEdit4->Text());
  if (texto.empty()) {
    if (Editando(d)) {
      Escreve(d, "CODIGO_CLIENTE", {});
      Escreve(d, "NOME_FANTASIA_CLIENTE", {});
    }
    vUf_Cliente.clear();
    return;
  }
  const rtl::Variant cliente = Valor(d, "CODIGO_CLIENTE");
  const bool temAgente = !Valor(d, "CODIGO_REPRESENTANTE").IsNull();
  if (!temAgente && RegistroAlterado(d) && AplicaClienteEscolhido) AplicaClienteEscolhido();
  vcodClienteNovo = Num(d, "CODIGO_CLIENTE");
  if (temAgente && RegistroAlterado(d)) {
    const rtl::Variant agente = Valor(d, "CODIGO_REPRESENTANTE");
    // 1. The agent's client; by region, a client of the order's region or of the agent's.
    if (vFiltro_digitacao_pedido != "R") {
      if (!Existe(kVinculo, {{"CLIENTE", cliente}, {"REPRESENTANTE", agente}})) {
        MostraMensagemEmDialogo({tmAviso, "", "Este Cliente não é deste Representante!"});
        Foca(DBEdit4);
        rtl::Abort();
      }
    } else {
      const bool regiaoDoPedido =
          Num(d, "SEQUENCIAL_REGIAO_VENDA") != 0 && vcodClienteAntigo == vcodClienteNovo;
      const bool ok =
          regiaoDoPedido
              ? Existe(std::string(kVinculo) + " AND C.SEQUENCIAL_REGIAO_VENDA = :REGIAO",
                       {{"CLIENTE", cliente},
                        {"REPRESENTANTE", agente},
                        {"REGIAO", Valor(d, "SEQUENCIAL_REGIAO_VENDA")}})
              : Existe(std::string(kVinculo) +
                           " AND C.SEQUENCIAL_REGIAO_VENDA IN (SELECT RR.SEQUENCIAL_REGIAO_VENDA"
                           "  FROM ZELTA_FIN.REGIAO_REPRESENTANTE RR"
                           " WHERE RR.CODIGO_REPRESENTANTE = :REPRESENTANTE)",
                       {{"CLIENTE", cliente}, {"REPRESENTANTE", agente}});
      if (!ok) {
        MostraMensagemEmDialogo({tmAviso, "",
                                 "Este Cliente não é deste Representante ou o Cliente não "
                                 "pertence a Região de Venda informada!"});
        if (Editando(d)) Escreve(d, "CODIGO_CLIENTE", {});
        Foca(DBEdit4);
        rtl::Abort();
      }
    }
    // 2. The client's data, limits and delivery places.
    if (!sair) {
      Escreve(d, "ID_ESPECIE_COBRANCA", {});
      CarregaCreditoCliente();
      Escreve(d, "NOME_FANTASIA_CLIENTE", Valor(Q_Cliente, "NOME"));
      vUf_Cliente = Txt(Q_Cliente, "UF");
      Tab_Exp->SetTabVisible(vUf_Cliente == "EX");
      if (!Q_Cliente->IsEmpty()) ExibeLimitesRede();
      if (AoMudarCondicaoDescontos) AoMudarCondicaoDescontos();
      Cliente_OK = true;
      AbreLocaisEntrega();
    }
    // 3. The client's sales region, unless the order keeps its own for the same client.
    if (!(Num(d, "SEQUENCIAL_REGIAO_VENDA") != 0 && vcodClienteAntigo == vcodClienteNovo)) {
      const rtl::Variant regiao =
          BuscaValor("ZELTA_FIN.CLIENTE", "SEQUENCIAL_REGIAO_VENDA", "CODIGO_CLIENTE", cliente);
      if (regiao.IsNull()) {
        MostraMensagemEmDialogo({tmInformacao, "",
                                 " Este cliente não tem uma região de venda cadastrada." + CR +
                                     " Cadastre uma região para o cliente ou informe uma região " +
                                     CR + " na tela de seleção de pedidos."});
        rtl::Abort();
      }
      Escreve(d, "SEQUENCIAL_REGIAO_VENDA", regiao);
      Escreve(d, "REGIAO_VENDA",
              BuscaValor("ZELTA_FIN.REGIAO_VENDA", "DESCRICAO", "SEQUENCIAL_REGIAO_VENDA", regiao));
    }
    // 4. What the client proposes.
    PropoeCategoriaCliente();
    if (Num(Q_Cliente, "TEM_SECAO") == 0) {
      Secao_OK = true;
      if (PropoeTabelaCliente) PropoeTabelaCliente();
    }
    PropoeCondicaoCliente();
    PropoeEspecieCliente();
    // 5. Its addresses.
    ConfereEnderecosCliente(cliente);
    // 6. The card panel.
    pnlCartao->SetVisible(Txt(d, "TIPO_ESPECIE_COBRANCA") == "CT");
    AjustaPainelSituacaoCliente();
    // 7. A new order whose agent is accepted goes on with the header.
    if (d->State() == data::dsInsert && Agente_OK) ContinuaCabecalho();
    AtualizaQuantidadeNegociada();
  }
  Visualiza_Descontos();
  // A change of client asks the head office for its credit again and brings its freight.
  if (vcodClienteAntigo != vcodClienteNovo) {
    vExecutouAtualizacaoLimiteCredCliente = false;
    buscaModalidadeFretePadrao();
  }
  CarregaCreditoCliente();
  if (Cliente_OK) {
    const rtl::Variant entidade =
        BuscaValor("ZELTA_FIN.CLIENTE", "ID_ENTIDADE", "CODIGO_CLIENTE", cliente);
    if (entidade.IsNull() || EntidadeAtiva(entidade.AsInteger()) == 0) {
      MostraMensagemEmDialogo({tmErro, "",
                               "Atenção! Esse Cliente encontra-se inativado no Sistema. Verificar "
                               "o Cadastro de Entidades! "});
      rtl::Abort();
    }
  }
}

void TF_DigitacaoPedidoDetalhe::ContinuaCabecalho() {
  // Each missing flag sends the clerk to its own field. Focusing the field before it would,
  // from the client's exit, keep her in the client field: every exit would send her back.
  const struct {
    bool ok;
    TWinControl* campo;
  } passos[] = {{Cliente_OK, DBEdit4},
                {Secao_OK, DBEdit9},
                {Categoria_OK, DBEdit3},
                {TabelaPreco_OK, DBEdit5},
                {CondicaoPagamento_OK, DBEditCondicao},
                {EspeciePagamento_OK, DBEdit11},
                {NotaDevolucao_Ok, DBNotaDevolucao},
                {DataEntrega_OK, AdrockDBDateTimeEdit1->CanFocus()
                                     ? static_cast<TWinControl*>(AdrockDBDateTimeEdit1)
                                     : static_cast<TWinControl*>(CheckBox1)},
                {QuantidadePrevista_OK, edtQuantidadePrevista}};
  for (const auto& p : passos)
    if (!p.ok) {
      Foca(p.campo);
      return;
    }
  if (AbreInclusaoItens) AbreInclusaoItens();
}
