// The re-billing order header on the wizard's record: numbering from the company's sequence
// with its defaults, every save check with its message and the post refused, the same-day
// question, two block rows on one date, sections cleared, key 0 on every save, and a sequence
// name that is no schema-qualified name refused.
#include <functional>
#include <memory>
#include <string>

#include "returns/U_DevolucaoMercadoriaAssistente.h"
#include "tests/returns/DevolucaoFixture.h"

namespace {

using vcl::DialogKind;

class CabecalhoPedido : public DevolucaoTeste {
 protected:
  CabecalhoPedido() {
    Prepara();
    assistente.reset(vcl::Create<TF_DevolucaoMercadoriaAssistente>(nullptr));
    assistente->Contexto = &contexto;
  }
  void Prepara() { PreparaPedido(); }
  // A new header typed as the re-billing window fills it.
  data::TQuery& Novo() {
    data::TQuery& q = *assistente->Q_Pedido;
    q.Close();
    q.ParamByName("SEQUENCIAL_PEDIDO")->SetAsFloat(700);
    q.Open();
    q.Insert();
    q.FieldByName("CODIGO_CLIENTE")->SetAsFloat(10);
    q.FieldByName("CODIGO_ENTIDADE_CLIENTE")->SetAsFloat(1010);
    q.FieldByName("CODIGO_REPRESENTANTE")->SetAsFloat(30);
    q.FieldByName("CODIGO_ENTIDADE_REPRESENTANTE")->SetAsFloat(1030);
    q.FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO")->SetAsFloat(1);
    q.FieldByName("NUMERO_TABELA")->SetAsFloat(4);
    q.FieldByName("CODIGO_CONDICAO_PAGAMENTO")->SetAsString("30D");
    q.FieldByName("ID_ESPECIE_COBRANCA")->SetAsFloat(7);
    return q;
  }
  // Posts as the window's save does: a refused post stays in insertion.
  bool Grava(data::TQuery& q) {
    vcl::Application->Dispatch(assistente.get(), [&] { q.Post(); });
    return q.State() == data::dsBrowse;
  }

  TContextoTeste contexto;
  std::unique_ptr<TF_DevolucaoMercadoriaAssistente> assistente;
};

TEST_F(CabecalhoPedido, NovoCabecalhoNumeradoComPadroesEChave0) {
  data::TQuery& q = Novo();
  const double pedido = assistente->pedido;
  EXPECT_GT(pedido, 0);
  EXPECT_EQ(q.FieldByName("SEQUENCIAL_PEDIDO")->AsFloat(), pedido);
  EXPECT_EQ(q.FieldByName("NUMERO_PEDIDO")->AsFloat(), pedido);
  EXPECT_EQ(q.FieldByName("CODIGO_EMPRESA")->AsInteger(), 1);
  EXPECT_EQ(q.FieldByName("SITUACAO")->AsString(), "A");
  EXPECT_EQ(q.FieldByName("MERCADO")->AsString(), "I");
  EXPECT_EQ(q.FieldByName("USUARIO_DIGITACAO")->AsString(), "MSILVA");
  q.FieldByName("ID_SECAO_COMERCIAL")->SetAsFloat(3);  // the client has no sections
  ASSERT_TRUE(Grava(q)) << (erros.empty() ? "" : erros.front());
  EXPECT_EQ(dialogos.Pending(), 0);
  q.ApplyUpdates();
  q.CommitUpdates();
  EXPECT_EQ(Contagem("SELECT COUNT(*) FROM ZELTA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = :P"
                     " AND SEQUENCIAL_TABELA_PRECO = 40 AND SEQUENCIAL_CONDICAO_PAGAMENTO = 60"
                     " AND SEQUENCIAL_REGIAO_VENDA = 5 AND FORMA_PEDIDO = 'V'"
                     " AND ID_SECAO_COMERCIAL IS NULL AND PEDIDO_CLIENTE = 'S/N'",
                     {{"P", pedido}}),
            1);
  // Saved again: key 0 holds the order each time.
  q.Edit();
  q.FieldByName("OBSERVACAO")->SetAsString("Refaturamento da devolução");
  ASSERT_TRUE(Grava(q));
  EXPECT_EQ(Contagem("SELECT COUNT(*) FROM ZELTA.CLAUSULA_IN WHERE CHAVE = 0 AND NUMERO = :P",
                     {{"P", pedido}}),
            2);
  EXPECT_TRUE(erros.empty());
}

TEST_F(CabecalhoPedido, CadaVerificacaoRecusaComSuaMensagem) {
  struct TCaso {
    const char* mensagem;
    std::function<void(data::TQuery&)> prepara;
  } casos[] = {
      {"Não é possível realizar esta operação com um Cliente Bloqueado!",
       [this](data::TQuery&) {
         Exec(
             "INSERT INTO ZELTA_FIN.HISTORICO_BLOQUEIO_CLIENTE (ID_HISTORICO_BLOQUEIO,"
             " CODIGO_CLIENTE, DATA, TIPO) VALUES (1, 10, :D, 'B')",
             {{"D", rtl::EncodeDate(2026, 3, 1)}});
       }},
      {"Esse Cliente não é desse Representante!",
       [this](data::TQuery&) { Exec("DELETE FROM ZELTA_FIN.CLIENTE_REPRESENTANTE"); }},
      {" Este cliente não tem uma região de venda cadastrada.",
       [this](data::TQuery&) {
         Exec("UPDATE ZELTA_FIN.CLIENTE SET SEQUENCIAL_REGIAO_VENDA = NULL");
       }},
      {"em nenhuma Equipe de Venda.",
       [this](data::TQuery&) { assistente->Digitacao.vFiltro_digitacao_pedido = "E"; }},
      {"na Equipe de Venda informada ou a equipe de venda não existe.",
       [this](data::TQuery& q) {
         assistente->Digitacao.vFiltro_digitacao_pedido = "E";
         q.FieldByName("CODIGO_EQUIPE_VENDA")->SetAsFloat(9);
       }},
      {"Esta não é uma Categoria válida para o Agente, ou não permitida para a Empresa do "
       "Pedido!",
       [](data::TQuery& q) { q.FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO")->SetAsFloat(2); }},
      {"Esta não é uma Categoria válida para o Cliente, ou não permitida para a Empresa do "
       "Pedido!!",
       [this](data::TQuery&) {
         Exec("UPDATE ZELTA_VEN.PARAMETROS SET FILTRO_CATEGORIA_PEDIDO = 1");
       }},
      {"O filtro de categorias de pedido (7)",
       [this](data::TQuery&) {
         Exec("UPDATE ZELTA_VEN.PARAMETROS SET FILTRO_CATEGORIA_PEDIDO = 7");
       }},
      {"Essa Tabela de Preço não pertence a este Representante!",
       [](data::TQuery& q) { q.FieldByName("NUMERO_TABELA")->SetAsFloat(8); }},
      {"Esta Condição de Pagamento não é autorizada para este Cliente!",
       [this](data::TQuery&) { Exec("DELETE FROM ZELTA_FIN.CONDICAO_SITUACAO"); }},
      {"Essa Espécie de Pagamento não é desse Representante!",
       [](data::TQuery& q) { q.FieldByName("ID_ESPECIE_COBRANCA")->SetAsFloat(8); }},
      {"Essa Espécie de Pagamento não é autorizada para este Cliente!",
       [this](data::TQuery&) { assistente->Digitacao.especie_pagamento_cliente = 1; }},
      {"Este não é um agente válido! ",
       [this](data::TQuery&) {
         assistente->Digitacao.vFiltro_digitacao_pedido = "R";
         Exec("DELETE FROM ZELTA_FIN.REGIAO_USUARIO");
       }},
      {"Este Cliente não pertence ao Agente informado! ",
       [](data::TQuery& q) { q.FieldByName("CODIGO_ENTIDADE_CLIENTE")->SetAsFloat(1030); }},
      {"Seção inválida para o cliente informado !",
       [this](data::TQuery& q) {
         Exec(
             "INSERT INTO ZELTA_VEN.SECAO_COMERCIAL_CLIENTE (ID_SECAO_COMERCIAL, CODIGO_CLIENTE)"
             " VALUES (1, 10)");
         q.FieldByName("ID_SECAO_COMERCIAL")->SetAsFloat(2);
       }},
  };
  for (const TCaso& c : casos) {
    SCOPED_TRACE(c.mensagem);
    assistente->Q_Pedido->Close();
    db().Rollback();
    db().StartTransaction();
    Prepara();
    assistente->Digitacao = TDigitacaoPedidoDevolucao{};
    data::TQuery& q = Novo();
    c.prepara(q);
    dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk, c.mensagem);
    EXPECT_FALSE(Grava(q));
    EXPECT_EQ(dialogos.Pending(), 0);
    // Only the section check comes after the order is listed under key 0.
    EXPECT_EQ(Contagem("SELECT COUNT(*) FROM ZELTA.CLAUSULA_IN WHERE CHAVE = 0"),
              std::string(c.mensagem).starts_with("Seção") ? 1 : 0);
  }
  EXPECT_TRUE(erros.empty());
}

TEST_F(CabecalhoPedido, MesmaDataBloqueiosNoMesmoDiaESequenciaInvalida) {
  // Two block rows on the latest date: the first one read (a release) decides.
  for (auto [id, tipo] : {std::pair{5, "L"}, std::pair{6, "B"}})
    Exec(
        "INSERT INTO ZELTA_FIN.HISTORICO_BLOQUEIO_CLIENTE (ID_HISTORICO_BLOQUEIO, CODIGO_CLIENTE,"
        " DATA, TIPO) VALUES (:I, 10, :D, :T)",
        {{"I", id}, {"D", rtl::EncodeDate(2026, 3, 10)}, {"T", std::string(tipo)}});
  // Another order of the client today: the clerk is asked, and No keeps the header unsaved.
  Exec("UPDATE ZELTA_VEN.PEDIDO SET DATA_EMISSAO = :D WHERE SEQUENCIAL_PEDIDO = 800",
       {{"D", rtl::EncodeDateTime(2026, 3, 16, 8, 0, 0)}});
  data::TQuery& q = Novo();
  dialogos.Expect(DialogKind::MessageDlg, vcl::mrNo,
                  "Já existe pedido para este Cliente nesta mesma data! Deseja continuar?");
  EXPECT_FALSE(Grava(q));
  dialogos.Expect(DialogKind::MessageDlg, vcl::mrYes,
                  "Já existe pedido para este Cliente nesta mesma data! Deseja continuar?");
  EXPECT_TRUE(Grava(q));
  q.CancelUpdates();
  // A sequence name that is not a schema and a name is never run.
  for (const char* nome : {"SQ_PEDIDO", "ZELTA_VEN.SQ_PEDIDO FROM DUAL; DELETE ZELTA_VEN.PEDIDO"}) {
    SCOPED_TRACE(nome);
    Exec("UPDATE ZELTA_VEN.PARAMETROS SET SQ_PEDIDO = :S", {{"S", std::string(nome)}});
    dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk,
                    "informada nos parâmetros da empresa é inválida!");
    const double antes = assistente->pedido;
    vcl::Application->Dispatch(assistente.get(), [&] { Novo(); });
    EXPECT_EQ(assistente->pedido, antes);
    EXPECT_EQ(dialogos.Pending(), 0);
    assistente->Q_Pedido->Cancel();
  }
  EXPECT_EQ(Contagem("SELECT COUNT(*) FROM ZELTA_VEN.PEDIDO"), 6);
  EXPECT_TRUE(erros.empty());
}

}  // namespace
