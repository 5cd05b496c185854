// The return details of a receivable, as a finance clerk sees them while approving a return's
// payable: the order and invoice behind the title, its instructions, the discounted items once
// per debit commission entry, and the agent's current account with its totals.
#include <memory>
#include <string>
#include <vector>

#include "returns/U_AprovacaoTituloPagarDetalhe.h"
#include "tests/returns/DevolucaoFixture.h"
#include "tests/support/Screenshot.h"

namespace {

struct TAprovacaoTeste : TF_AprovacaoTituloPagar {
  double titulo = 0;
  rtl::Variant CodigoEmpresa() const override { return rtl::Variant(1LL); }
  rtl::Variant SequencialTituloReceber() const override { return rtl::Variant(titulo); }
};

class DetalhesDevolucao : public DevolucaoTeste {
 protected:
  DetalhesDevolucao() {
    Exec(
        "INSERT INTO ZELTA_FIN.REPRESENTANTE (CODIGO_REPRESENTANTE, RAZAO_SOCIAL)"
        " VALUES (30, 'Carlos Mendes Representações Ltda')");
    Exec("UPDATE ZELTA_FIN.TITULO_RECEBER SET CODIGO_REPRESENTANTE = 30");
    for (auto [item, desconto, tipo] :
         {std::tuple{1, 15.5, "D"}, std::tuple{2, 0.0, "D"}, std::tuple{3, 7.25, "O"}})
      Exec(
          "UPDATE ZELTA_VEN.ITEM_PEDIDO SET DESCONTO = :D, QUANTIDADE_DEVOLVIDA = 2,"
          " TIPO_DEVOLUCAO = :T, CODIGO_MOTIVO_DEVOLUCAO = 1 WHERE SEQUENCIAL_ITEM_PEDIDO = :I",
          {{"D", desconto}, {"T", std::string(tipo)}, {"I", item}});
    for (auto [especie, operacao] : {std::pair{1, "D"}, std::pair{2, "C"}})
      Exec(
          "INSERT INTO ZELTA_FIN.ESPECIE_COMISSAO (ID_ESPECIE_COMISSAO, DESCRICAO, OPERACAO)"
          " VALUES (:E, :O, :O)",
          {{"E", especie}, {"O", std::string(operacao)}});
    Exec(
        "INSERT INTO ZELTA_FIN.INSTRUCAO_TITULO (SEQUENCIAL_INSTRUCAO_RECEBER,"
        " SEQUENCIAL_TITULO_RECEBER, CODIGO_INSTRUCAO_COBRANCA, COMPLEMENTO, OBSERVACAO,"
        " DATA_CRIACAO, USUARIO_CRIACAO) VALUES (1, 1, 2, '23,00', 'Devolução parcial', :D,"
        " 'MSILVA')",
        {{"D", rtl::EncodeDate(2026, 3, 12)}});
  }
  void Lancamento(int id, int pedido, int especie, const char* tipo, double valor, double base) {
    Exec(
        "INSERT INTO ZELTA_FIN.CONTA_CORRENTE_AGENTE (ID_CONTA_CORRENTE_AGENTE, SEQUENCIAL_PEDIDO,"
        " CODIGO_REPRESENTANTE, ID_ESPECIE_COMISSAO, TIPO_LIBERACAO, DATA_CRIACAO, VALOR,"
        " VALOR_BASE, ALIQUOTA_COMISSAO) VALUES (:I, :P, 30, :E, :T, :D, :V, :B, 2)",
        {{"I", id},
         {"P", pedido},
         {"E", especie},
         {"T", std::string(tipo)},
         {"D", rtl::EncodeDate(2026, 3, id)},
         {"V", valor},
         {"B", base}});
  }
  TF_AprovacaoTituloPagarDetalhe& Abre(double titulo) {
    aprovacao.titulo = titulo;
    janela.reset(vcl::Create<TF_AprovacaoTituloPagarDetalhe>(nullptr));
    janela->Aprovacao = &aprovacao;
    janela->Show();
    return *janela;
  }
  static std::vector<std::string> Itens(data::TDataSet& q) {
    std::vector<std::string> r;
    for (q.First(); !q.Eof(); q.Next())
      r.push_back(q.FieldByName("PRODUTO")->AsString() + "|" +
                  q.FieldByName("DESCONTO")->AsString() + "|" + q.FieldByName("TIPO")->AsString() +
                  "|" + q.FieldByName("MOTIVO")->AsString() + "|" +
                  q.FieldByName("DESC_COMISSAO")->AsString());
    return r;
  }

  TAprovacaoTeste aprovacao;
  std::unique_ptr<TF_AprovacaoTituloPagarDetalhe> janela;
};

TEST_F(DetalhesDevolucao, ItensDescontadosUmaVezPorLancamentoDeDebito) {
  // Two debit entries list each discounted item twice; the item without discount is not listed;
  // the other sale's return type shows no text.
  Lancamento(1, 700, 1, "D", -12, 600);
  Lancamento(2, 700, 1, "D", -3, 150);
  Lancamento(3, 700, 2, "C", 30, 1500);
  TF_AprovacaoTituloPagarDetalhe& j = Abre(1);
  EXPECT_EQ(j.lbPedido->Caption(), "700");
  EXPECT_EQ(j.lbNotaFiscal->Caption(), "900");
  EXPECT_EQ(j.lbTitulo->Caption(), "DUP-1");
  EXPECT_EQ(j.lbAgente->Caption(), "00000030 - Carlos Mendes Representações Ltda");
  EXPECT_EQ(j.PageControl1->ActivePage(), j.tsInstrucoes);
  EXPECT_EQ(j.Q_Instrucao->RecordCount(), 1);
  EXPECT_EQ(j.Q_Instrucao->FieldByName("DESCRICAO")->AsString(), "CONCESSÃO DE ABATIMENTO");
  EXPECT_EQ(Itens(*j.Q_Comissao),
            (std::vector<std::string>{"PICANHA BOVINA KG|15,5|Devolução|AVARIA NO TRANSPORTE|-12",
                                      "PICANHA BOVINA KG|15,5|Devolução|AVARIA NO TRANSPORTE|-3",
                                      "COSTELA BOVINA KG|7,25||AVARIA NO TRANSPORTE|-12",
                                      "COSTELA BOVINA KG|7,25||AVARIA NO TRANSPORTE|-3"}));
  EXPECT_EQ(j.Q_ContaCorrente->RecordCount(), 3);
  EXPECT_EQ(j.lbValorPedido->Caption(), "1.500,00");
  EXPECT_EQ(j.lbValorComissao->Caption(), "30,00");
  EXPECT_EQ(j.lbExtornoComissao->Caption(), "-15,00");
  EXPECT_TRUE(j.b_imprime->Enabled());
  ASSERT_TRUE(j.PageControl1->UserSelectTab(j.tsItens));
  testsupport::Screenshot(j, "detalhes_devolucao_itens");
  EXPECT_TRUE(erros.empty());
}

TEST_F(DetalhesDevolucao, SemLancamentosComissaoZeroEOutrasOperacoesNaoListam) {
  struct TCaso {
    const char* nome;
    bool lancamentoCredito;
    std::vector<std::string> itens;
  } casos[] = {
      {"sem lançamentos",
       false,
       {"PICANHA BOVINA KG|15,5|Devolução|AVARIA NO TRANSPORTE|0",
        "COSTELA BOVINA KG|7,25||AVARIA NO TRANSPORTE|0"}},
      {"só lançamentos de crédito", true, {}},
  };
  for (const TCaso& c : casos) {
    SCOPED_TRACE(c.nome);
    Exec("DELETE FROM ZELTA_FIN.CONTA_CORRENTE_AGENTE");
    if (c.lancamentoCredito) Lancamento(4, 700, 2, "C", 30, 1500);
    TF_AprovacaoTituloPagarDetalhe& j = Abre(2);
    EXPECT_EQ(Itens(*j.Q_Comissao), c.itens);
  }
  // A receivable related to no order: every order page is empty.
  Exec(
      "INSERT INTO ZELTA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPRESA,"
      " NUMERO_TITULO, VALOR) VALUES (9, 1, 'AVULSO-9', 100)");
  TF_AprovacaoTituloPagarDetalhe& j = Abre(9);
  EXPECT_EQ(j.lbPedido->Caption(), "");
  EXPECT_EQ(j.lbNotaFiscal->Caption(), "");
  EXPECT_EQ(j.lbAgente->Caption(), "");
  EXPECT_EQ(j.lbTitulo->Caption(), "AVULSO-9");
  EXPECT_TRUE(j.Q_Instrucao->IsEmpty());
  EXPECT_TRUE(j.Q_Comissao->IsEmpty());
  EXPECT_TRUE(j.Q_ContaCorrente->IsEmpty());
  EXPECT_EQ(j.lbExtornoComissao->Caption(), "0,00");
  EXPECT_TRUE(erros.empty());
}

}  // namespace
