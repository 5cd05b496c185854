// The order window's payment condition and collection species: the field exits, the proposals
// made once a client is chosen, the client's default species, and the condition locked once
// the order has items.
#include "frame/DataModuleLibrary.h"
#include "frame/routines/Mensagens.h"
#include "frame/routines/U_ZELTA.h"
#include "frame/routines/U_ZELTA_Controles.h"
#include "orders/entry/CamposPedido.h"
#include "orders/entry/CondicaoPedidoSql.h"
#include "orders/entry/U_DigitacaoPedido.h"
#include "orders/entry/U_DigitacaoPedidoDetalhe.h"
#include "platform/rtl/SysUtils.h"

using namespace vcl;
using namespace campos_pedido;
using namespace condicao_pedido;

namespace {

void Habilita(TDBEdit* e, TSpeedButton* pesquisa, bool sim) {
  if (pesquisa) pesquisa->SetEnabled(sim);
  e->SetEnabled(sim);
  e->SetReadOnly(!sim);
  e->SetColor(sim ? clWindow : clMenu);
}

// One query on the shared session with its values bound by name.
struct TLeitura {
  explicit TLeitura(const std::string& sql) : q(&Database1()) { q.SetSQLText(sql); }
  TLeitura& Com(const char* nome, const rtl::Variant& v) {
    q.ParamByName(nome)->SetValue(v);
    return *this;
  }
  data::TQuery& Abre() {
    q.Open();
    return q;
  }
  bool Existe() { return !Abre().IsEmpty(); }
  data::TQuery q;
};

}  // namespace

double TF_DigitacaoPedidoDetalhe::QuantidadeItensPedido(double pedido) {
  return TLeitura("SELECT COUNT(*) FROM ZELTA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = :P")
      .Com("P", rtl::Variant(pedido))
      .Abre()
      .Fields()[0]
      ->AsFloat();
}

void TF_DigitacaoPedidoDetalhe::HabilitaCondicaoPagamento() {
  Habilita(DBEditCondicao, B_CondicaoPagamento,
           QuantidadeItensPedido(Num(MainTable, "SEQUENCIAL_PEDIDO")) == 0);
}

void TF_DigitacaoPedidoDetalhe::DBEdit6Exit() {
  data::TDataSet* d = MainTable;
  const std::string texto = rtl::Trim(DBEditCondicao->Text());
  if (texto.empty()) {
    if (Editando(d)) {
      Escreve(d, "DESCRICAO_CONDICAO_PAGAMENTO", {});
      Escreve(d, "SEQUENCIAL_CONDICAO_PAGAMENTO", {});
    }
    return;
  }
  const rtl::Variant condicao =
      BuscaValor("ZELTA_VEN.CONDICAO_PAGAMENTO", "SEQUENCIAL_CONDICAO_PAGAMENTO",
                 "CODIGO_CONDICAO_PAGAMENTO", rtl::Variant(texto));
  // "0" stands for no condition yet.
  if (condicao.IsNull() && texto == "0") return;
  if (!RegistroAlterado(d)) return;
  Escreve(d, "DESCRICAO_CONDICAO_PAGAMENTO",
          condicao.IsNull() ? rtl::Variant()
                            : BuscaValor("ZELTA_VEN.CONDICAO_PAGAMENTO", "DESCRICAO",
                                         "SEQUENCIAL_CONDICAO_PAGAMENTO", condicao));
  Escreve(d, "SEQUENCIAL_CONDICAO_PAGAMENTO", condicao);
  if (!TLeitura(std::string("SELECT 1") + kDaSituacao +
                " AND CP.SEQUENCIAL_CONDICAO_PAGAMENTO = :CONDICAO"
                " AND (CS.CODIGO_EMPRESA IS NULL OR CS.CODIGO_EMPRESA = :EMPRESA)"
                " AND EXISTS (SELECT 1 FROM ZELTA_VEN.PARCELA_CONDICAO PC"
                "   WHERE PC.SEQUENCIAL_CONDICAO_PAGAMENTO = CP.SEQUENCIAL_CONDICAO_PAGAMENTO)")
           .Com("CLIENTE", Valor(d, "CODIGO_CLIENTE"))
           .Com("CONDICAO", condicao)
           .Com("EMPRESA", Valor(d, "CODIGO_EMPRESA"))
           .Existe())
    MostraEPara({tmErro, "", "Esta Condição de Pagamento não é autorizada para este Cliente!"});
  if (!TLeitura("SELECT 1 FROM ZELTA_VEN.PARCELA_CONDICAO PC JOIN ZELTA_VEN.CONDICAO_PAGAMENTO CP"
                " ON CP.SEQUENCIAL_CONDICAO_PAGAMENTO = PC.SEQUENCIAL_CONDICAO_PAGAMENTO"
                " WHERE CP.CODIGO_CONDICAO_PAGAMENTO = :CODIGO")
           .Com("CODIGO", rtl::Variant(texto))
           .Existe())
    MostraEPara({tmAviso, "", "Esta Condição de Pagamento não possui parcelas cadastradas !"});
  if (!TLeitura(std::string("SELECT 1 FROM ZELTA_VEN.CONDICAO_PAGAMENTO CP"
                            " WHERE CP.SEQUENCIAL_CONDICAO_PAGAMENTO = :CONDICAO") +
                kPrecificada)
           .Com("CONDICAO", condicao)
           .Com("TABELA", Valor(d, "NUMERO_TABELA"))
           .Existe())
    MostraEPara(
        {tmAviso, "",
         "Esta Condição de Pagamento não está cadastrada para a tabela de preço informada !"});
  CondicaoPagamento_OK = true;
  AbreItensCabecalhoCompleto();
  // The discounts and the maturities follow the condition.
  if (AoMudarCondicaoDescontos) AoMudarCondicaoDescontos();
  CarregaCreditoCliente();
}

void TF_DigitacaoPedidoDetalhe::DBEdit11Exit() {
  data::TDataSet* d = MainTable;
  const std::string texto = rtl::Trim(DBEdit11->Text());
  if (texto.empty()) {
    if (Editando(d))
      for (const char* c :
           {"DESCRICAO_ESPECIE_COBRANCA", "TIPO_ESPECIE_COBRANCA", "DESCR_VALOR_MIN_PARCELA"})
        Escreve(d, c, {});
    return;
  }
  if (texto == "0" || !RegistroAlterado(d)) return;
  const rtl::Variant especie = Valor(d, "ID_ESPECIE_COBRANCA");
  const rtl::Variant condicao = Valor(d, "SEQUENCIAL_CONDICAO_PAGAMENTO");
  if (Num(d, "SEQUENCIAL_CONDICAO_PAGAMENTO") > 0) {
    TLeitura l_q(std::string("SELECT E.DESCRICAO, E.TIPO, E.VALIDA_MINIMO_PARCELAS,"
                             " E.VALOR_MINIMO_PARCELA FROM ZELTA_FIN.ESPECIE_COBRANCA E"
                             " WHERE E.ID_ESPECIE_COBRANCA = :ESPECIE AND ") +
                 kPermitida);
    data::TQuery& q = l_q.Com("ESPECIE", especie).Com("CONDICAO", condicao).Abre();
    if (q.IsEmpty()) {
      Escreve(d, "DESCRICAO_ESPECIE_COBRANCA", {});
      Escreve(d, "DESCR_VALOR_MIN_PARCELA", {});
      EspecieRecusada();
      MostraEPara({tmAviso, "",
                   "Essa Espécie Cobrança não localizada ou não permitida para a Condição de "
                   "Pagamento!"});
    }
    Escreve(d, "DESCRICAO_ESPECIE_COBRANCA", q.Fields()[0]->Value());
    Escreve(d, "TIPO_ESPECIE_COBRANCA", q.Fields()[1]->Value());
    Escreve(d, "DESCR_VALOR_MIN_PARCELA",
            rtl::Variant(q.Fields()[2]->AsString() == "1"
                             ? rtl::FormatFloat(",0.00", q.Fields()[3]->AsFloat())
                             : std::string("Não há")));
  }
  if (Num(lista_->Q_Parametros, "BUSCA_ESPECIE_COBRANCA_VENDA") == 0) {
    // Refused for what was refused already (on activation too): the clerk knows; stay silent.
    const std::string comparado = EspecieComparada();
    auto recusa = [&](const char* texto) {
      if (!DizRecusaEspecie(comparado)) rtl::Abort();
      MostraEPara({tmAviso, "", texto});
    };
    if (especie_pagamento_cliente) {
      if (!TLeitura("SELECT 1 FROM ZELTA_FIN.ESPECIE_COBRANCA_CLIENTE"
                    " WHERE ID_ESPECIE_COBRANCA = :ESPECIE AND CODIGO_CLIENTE = :CLIENTE")
               .Com("ESPECIE", especie)
               .Com("CLIENTE", Valor(d, "CODIGO_CLIENTE"))
               .Existe())
        recusa("Essa Espécie Cobrança não é autorizada para este Cliente!");
    } else if (!TLeitura("SELECT 1 FROM ZELTA_FIN.ESPECIE_COBRANCA_REPRES"
                         " WHERE ID_ESPECIE_COBRANCA = :ESPECIE AND CODIGO_REPRESENTANTE = :R")
                    .Com("ESPECIE", especie)
                    .Com("R", Valor(d, "CODIGO_REPRESENTANTE"))
                    .Existe()) {
      recusa("Essa Espécie Cobrança não é deste Representante!");
    }
  }
  EspecieAceita();
  EspeciePagamento_OK = true;
  const bool cartao = Txt(d, "TIPO_ESPECIE_COBRANCA") == "CT";
  pnlCartao->SetVisible(cartao);
  if (cartao && Editando(d) && Txt(d, "DESCRICAO_CARTAO_SITUACAO").empty())
    Escreve(d, "DESCRICAO_CARTAO_SITUACAO", rtl::Variant("Aguardando geração do link."));
  AjustaPainelSituacaoCliente();
  AbreItensCabecalhoCompleto();
  if (CheckBox1->CanFocus()) CheckBox1->SetFocus();
}

void TF_DigitacaoPedidoDetalhe::PropoeCondicaoCliente() {
  data::TDataSet* d = MainTable;
  if (sair || !(Valor(d, "SEQUENCIAL_CONDICAO_PAGAMENTO").IsNull() || RegistroAlterado(d))) return;
  auto condicoes = [&](bool principal) {
    auto l = std::make_unique<TLeitura>(
        std::string("SELECT DISTINCT CP.CODIGO_CONDICAO_PAGAMENTO, CP.DESCRICAO,"
                    " CP.SEQUENCIAL_CONDICAO_PAGAMENTO") +
        kDaSituacao + (principal ? " AND CS.PRINCIPAL = 1" : "") + kPrecificada +
        " ORDER BY CP.CODIGO_CONDICAO_PAGAMENTO");
    l->Com("CLIENTE", Valor(d, "CODIGO_CLIENTE")).Com("TABELA", Valor(d, "NUMERO_TABELA")).Abre();
    return l;
  };
  auto escreve = [&](data::TQuery& q) {
    Escreve(d, "CODIGO_CONDICAO_PAGAMENTO", q.Fields()[0]->Value());
    Escreve(d, "DESCRICAO_CONDICAO_PAGAMENTO", q.Fields()[1]->Value());
    Escreve(d, "SEQUENCIAL_CONDICAO_PAGAMENTO", q.Fields()[2]->Value());
  };
  auto todas = condicoes(false);
  if (todas->q.RecordCount() == 1) {
    escreve(todas->q);
    Habilita(DBEditCondicao, B_CondicaoPagamento, false);
    CondicaoPagamento_OK = true;
    return;
  }
  // The principal condition is proposed; the exit must still accept it.
  auto principais = condicoes(true);
  if (!principais->q.IsEmpty()) escreve(principais->q);
  Habilita(DBEditCondicao, B_CondicaoPagamento, true);
}

void TF_DigitacaoPedidoDetalhe::PropoeEspecieCliente() {
  data::TDataSet* d = MainTable;
  const bool busca = Num(lista_->Q_Parametros, "BUSCA_ESPECIE_COBRANCA_VENDA") != 0;
  auto escreve = [&](const rtl::Variant& especie) {
    Escreve(d, "ID_ESPECIE_COBRANCA", especie);
    TLeitura l_q(
        "SELECT DESCRICAO, TIPO, VALIDA_MINIMO_PARCELAS,"
        " VALOR_MINIMO_PARCELA FROM ZELTA_FIN.ESPECIE_COBRANCA"
        " WHERE ID_ESPECIE_COBRANCA = :E");
    data::TQuery& q = l_q.Com("E", especie).Abre();
    if (q.IsEmpty()) return;
    Escreve(d, "DESCRICAO_ESPECIE_COBRANCA", q.Fields()[0]->Value());
    Escreve(d, "TIPO_ESPECIE_COBRANCA", q.Fields()[1]->Value());
    Escreve(d, "DESCR_VALOR_MIN_PARCELA",
            rtl::Variant(q.Fields()[2]->AsString() == "1"
                             ? rtl::FormatFloat(",0.00", q.Fields()[3]->AsFloat())
                             : std::string("Não há")));
  };
  const rtl::Variant cliente = Valor(d, "CODIGO_CLIENTE");
  const rtl::Variant condicao = rtl::Variant(Num(d, "SEQUENCIAL_CONDICAO_PAGAMENTO"));
  if (Editando(d)) {
    TLeitura l_doCliente(
        "SELECT ID_ESPECIE_COBRANCA FROM"
        " ZELTA_FIN.ESPECIE_COBRANCA_CLIENTE WHERE CODIGO_CLIENTE = :C");
    data::TQuery& doCliente = l_doCliente.Com("C", cliente).Abre();
    if (doCliente.RecordCount() == 1) {
      escreve(doCliente.Fields()[0]->Value());
      Habilita(DBEdit11, B_EspeciePagamento, false);
    } else if (doCliente.IsEmpty() && busca) {
      escreve(buscaEspecieCobrancaPadrao(condicao, Valor(d, "SEQUENCIAL_CATEGORIA_PEDIDO"), cliente,
                                         Valor(d, "CODIGO_EMPRESA")));
      Habilita(DBEdit11, B_EspeciePagamento, false);
    } else if (doCliente.IsEmpty()) {
      TLeitura l_doAgente(
          "SELECT ID_ESPECIE_COBRANCA FROM"
          " ZELTA_FIN.ESPECIE_COBRANCA_REPRES"
          " WHERE CODIGO_REPRESENTANTE = :R");
      data::TQuery& doAgente = l_doAgente.Com("R", Valor(d, "CODIGO_REPRESENTANTE")).Abre();
      if (doAgente.RecordCount() == 1) {
        escreve(doAgente.Fields()[0]->Value());
        Habilita(DBEdit11, B_EspeciePagamento, false);
      }
    }
  }
  if (sair || !(Valor(d, "ID_ESPECIE_COBRANCA").IsNull() || RegistroAlterado(d))) return;
  especie_pagamento_cliente_padrao = 0;
  TLeitura l_permitidas(std::string("SELECT E.ID_ESPECIE_COBRANCA, NVL(E.PADRAO, 0)"
                                    " FROM ZELTA_FIN.ESPECIE_COBRANCA_CLIENTE E"
                                    " WHERE E.CODIGO_CLIENTE = :C AND ") +
                        kPermitida + " ORDER BY NVL(E.PADRAO, 0) DESC, E.ID_ESPECIE_COBRANCA");
  data::TQuery& permitidas = l_permitidas.Com("C", cliente).Com("CONDICAO", condicao).Abre();
  const int quantas = permitidas.RecordCount();
  especie_pagamento_cliente = quantas > 0;
  for (permitidas.First(); !permitidas.Eof(); permitidas.Next())
    if (permitidas.Fields()[1]->AsInteger() == 1) ++especie_pagamento_cliente_padrao;
  permitidas.First();
  if (quantas == 1) {
    escreve(permitidas.Fields()[0]->Value());
    Habilita(DBEdit11, B_EspeciePagamento, false);
    EspeciePagamento_OK = true;
    return;
  }
  if (especie_pagamento_cliente_padrao == 1) escreve(permitidas.Fields()[0]->Value());
  Habilita(DBEdit11, B_EspeciePagamento, !busca);
  // Several species and none default: the agent's single species, when it has one.
  if (quantas > 1 && especie_pagamento_cliente_padrao == 0) {
    TLeitura l_doAgente(
        "SELECT ID_ESPECIE_COBRANCA FROM"
        " ZELTA_FIN.ESPECIE_COBRANCA_REPRES"
        " WHERE CODIGO_REPRESENTANTE = :R");
    data::TQuery& doAgente = l_doAgente.Com("R", Valor(d, "CODIGO_REPRESENTANTE")).Abre();
    if (doAgente.RecordCount() == 1) escreve(doAgente.Fields()[0]->Value());
  }
}

rtl::Variant TF_DigitacaoPedidoDetalhe::buscaEspecieCobrancaPadrao(const rtl::Variant& condicao,
                                                                   const rtl::Variant& categoria,
                                                                   const rtl::Variant& cliente,
                                                                   const rtl::Variant& empresa) {
  {
    TLeitura l_q(std::string("SELECT E.ID_ESPECIE_COBRANCA"
                             " FROM ZELTA_FIN.ESPECIE_COBRANCA_CLIENTE E"
                             " WHERE E.CODIGO_CLIENTE = :C AND ") +
                 kPermitida + " ORDER BY NVL(E.PADRAO, 0) DESC");
    data::TQuery& q = l_q.Com("C", cliente).Com("CONDICAO", condicao).Abre();
    if (!q.IsEmpty()) return q.Fields()[0]->Value();
  }
  {
    TLeitura l_q(
        "SELECT P.ID_ESPECIE_COBRANCA FROM ZELTA_VEN.PEDIDO P"
        " WHERE P.CODIGO_CLIENTE = :C AND P.SITUACAO = 'F'"
        " AND P.SEQUENCIAL_CATEGORIA_PEDIDO = :CAT"
        " AND P.CODIGO_EMPRESA = :E AND P.ID_ESPECIE_COBRANCA IS NOT NULL"
        " ORDER BY P.DATA_CRIACAO DESC");
    data::TQuery& q = l_q.Com("C", cliente).Com("CAT", categoria).Com("E", empresa).Abre();
    if (!q.IsEmpty()) return q.Fields()[0]->Value();
  }
  // A company without a default proposes 0, which the species field takes for none.
  const rtl::Variant padrao = BuscaValor("ZELTA_VEN.PARAMETROS", "ID_ESPECIE_COBRANCA_PADRAO",
                                         "CODIGO_EMPRESA", empresa);
  return padrao.IsNull() ? rtl::Variant(0LL) : padrao;
}
