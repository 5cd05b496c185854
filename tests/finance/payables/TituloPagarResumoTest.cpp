// The payables list's columns that summarize a title's other rows (its payments' bank, branch,
// account and document, its visas and approvals, modalities, electronic-payment items, exchange
// contracts and the sales orders behind its notes' invoices): each title reads only its own
// rows, whichever company the list shows.
#include <gtest/gtest.h>

#include <string>

#include "platform/rtl/SysUtils.h"
#include "tests/finance/payables/TituloPagarFixture.h"

namespace {

class ResumoTituloPagar : public TituloPagarTest {
 protected:
  ResumoTituloPagar() {
    Exec(
        "INSERT INTO ZELTA_FIN.AGENCIA (SEQUENCIAL_AGENCIA, CODIGO_BANCO, NUMERO_AGENCIA)"
        " VALUES (1, 237, '1234')");
    Exec(
        "INSERT INTO ZELTA_FIN.AGENCIA (SEQUENCIAL_AGENCIA, CODIGO_BANCO, NUMERO_AGENCIA)"
        " VALUES (2, 1, '0001')");
    Exec(
        "INSERT INTO ZELTA_FIN.CONTA_CORRENTE (SEQUENCIAL_CONTA_CORRENTE, CODIGO_BANCO,"
        " NUMERO_CONTA, SEQUENCIAL_AGENCIA) VALUES (1, 237, '5555', 1)");
    Exec(
        "INSERT INTO ZELTA_FIN.CONTA_CORRENTE (SEQUENCIAL_CONTA_CORRENTE, CODIGO_BANCO,"
        " NUMERO_CONTA, SEQUENCIAL_AGENCIA) VALUES (2, 1, '7777', 2)");
    for (auto [mov, conta, especie, doc] :
         {std::tuple{1, 1, "CH", "100"}, std::tuple{2, 1, "CH", "101"},
          std::tuple{3, 2, "TED", "9"}})
      Exec(
          "INSERT INTO ZELTA_FIN.MOVIMENTO_BANCARIO (SEQUENCIAL_MOVIMENTO_BANCARIO,"
          " SEQUENCIAL_CONTA_CORRENTE, ESPECIE, DOCUMENTO) VALUES (:M, :C, :E, :D)",
          {{"M", mov}, {"C", conta}, {"E", std::string(especie)}, {"D", std::string(doc)}});
    Titulo({.numero = "SEM"});
    const std::int64_t um = Titulo({.numero = "UM"});
    Pagamento(um, 1);
    Pagamento(um, 1);
    Aprovacao(um, "JPEREIRA", hoje - 2 + 0.5, "V");
    Aprovacao(um, "RSOUZA", hoje - 1 + 0.25, "V");
    Modalidade(um, "Boleto");
    Eletronico(um, nullptr);
    Contrato(um, 5.1);
    Contrato(um, 5.3);
    const std::int64_t dois = Titulo({.numero = "DOIS"});
    Pagamento(dois, 1);
    Pagamento(dois, 2);
    Aprovacao(dois, "ANA", hoje - 3 + 0.5, "A");
    Aprovacao(dois, "BRUNO", hoje - 3 + 0.5, "A");
    Aprovacao(dois, "ANA", hoje - 4, "A");
    Aprovacao(dois, "CARLA", hoje - 5, "V");
    Modalidade(dois, "Boleto");
    Modalidade(dois, "Boleto");
    Eletronico(dois, "BD");
    const std::int64_t tres = Titulo({.numero = "TRES", .baixa = -1});
    Pagamento(tres, 1);
    Pagamento(tres, 3);
    Modalidade(tres, "Boleto");
    Modalidade(tres, "PIX");
    Eletronico(tres, nullptr);
    Pagamento(Titulo({.numero = "AVULSO"}), 0);
    const std::int64_t outra = Titulo({.numero = "E2", .empresa = 2});
    Pagamento(outra, 3);
    Aprovacao(outra, "LUIZ", hoje - 1, "V");
    Modalidade(outra, "PIX");
    Eletronico(outra, nullptr);
    Contrato(outra, 4.9);
    // Notes: a title's own, unless it has due-date rows, whose notes it then takes.
    Ordem(501, 71);
    Ordem(502, 72);
    Ordem(503, 73);
    Ordem(504, 74);
    Ordem(504, 73);
    Nota(um, 501);
    Nota(dois, 502);
    Vencimento(503, dois);
    Vencimento(504, dois);
    Vencimento(505, tres);
    Nota(outra, 503);
  }
  void Ordem(int nota, int ordem) {
    if (Scalar("SELECT COUNT(*) FROM ZELTA_VEN.ORDEM_VENDA WHERE ID_ORDEM_VENDA = :O",
               {{"O", ordem}})
            .AsInteger() == 0)
      Exec(
          "INSERT INTO ZELTA_VEN.ORDEM_VENDA (ID_ORDEM_VENDA, DESCRICAO,"
          " NUMERO_REFERENCIA_FRIGORIFICO, NUMERO_REFERENCIA_CLIENTE)"
          " VALUES (:O, 'OV', 'RF' || :O, 'RC' || :O)",
          {{"O", ordem}});
    ++invoices;
    Exec(
        "INSERT INTO ZELTA_VEN.INVOICE (ID_INVOICE, NUMERO_INVOICE, ID_ORDEM_VENDA)"
        " VALUES (:I, 'INV', :O)",
        {{"I", invoices}, {"O", ordem}});
    Exec(
        "INSERT INTO ZELTA_MAT.NOTA_ENTRADA_INVOICE (ID_NOTA_ENTRADA_INVOICE,"
        " SEQUENCIAL_NOTA_ENTRADA, ID_INVOICE) VALUES (:I, :N, :I)",
        {{"I", invoices}, {"N", nota}});
  }
  void Nota(std::int64_t titulo, int nota) {
    Exec(
        "UPDATE ZELTA_FIN.TITULO_PAGAR SET SEQUENCIAL_NOTA_ENTRADA = :N"
        " WHERE SEQUENCIAL_TITULO_PAGAR = :T",
        {{"N", nota}, {"T", titulo}});
  }
  void Vencimento(int nota, std::int64_t titulo) {
    Exec(
        "INSERT INTO ZELTA_MAT.VENCIMENTOS_NOTA (ID_VENCIMENTO_NOTA, SEQUENCIAL_NOTA_ENTRADA,"
        " SEQUENCIAL_TITULO_PAGAR) VALUES (:I, :N, :T)",
        {{"I", ++vencimentos}, {"N", nota}, {"T", titulo}});
  }
  void Pagamento(std::int64_t titulo, int movimento) {
    Exec(
        "INSERT INTO ZELTA_FIN.PAGAMENTO_TITULO (ID_PAGAMENTO_TITULO, SEQUENCIAL_TITULO_PAGAR,"
        " SEQUENCIAL_MOVIMENTO_BANCARIO, DATA_PAGAMENTO, VALOR) VALUES (:I, :T, :M, :D, 10)",
        {{"I", ++pagamentos},
         {"T", titulo},
         {"M", movimento ? rtl::Variant(movimento) : rtl::Variant()},
         {"D", hoje - 1}});
  }
  void Aprovacao(std::int64_t titulo, const char* usuario, rtl::TDateTime quando,
                 const char* tipo) {
    Exec(
        "INSERT INTO ZELTA_FIN.TITULO_PAGAR_APROVACAO (ID_TITULO_PAGAR_APROVACAO,"
        " SEQUENCIAL_TITULO_PAGAR, USUARIO, DATA, TIPO) VALUES (:I, :T, :U, :D, :K)",
        {{"I", ++aprovacoes},
         {"T", titulo},
         {"U", std::string(usuario)},
         {"D", quando},
         {"K", std::string(tipo)}});
  }
  void Modalidade(std::int64_t titulo, const char* descricao) {
    Exec(
        "INSERT INTO ZELTA_FIN.TITULO_PAGAR_MODALIDADE (ID_TITULO_PAGAR_MODALIDADE,"
        " SEQUENCIAL_TITULO_PAGAR, DESCRICAO_MODALIDADE) VALUES (:I, :T, :D)",
        {{"I", ++modalidades}, {"T", titulo}, {"D", std::string(descricao)}});
  }
  void Eletronico(std::int64_t titulo, const char* retorno) {
    Exec(
        "INSERT INTO ZELTA_FIN.ITEM_PAGAMENTO_ELETRONICO (ID_ITEM_PAGAMENTO_ELETRONICO,"
        " SEQUENCIAL_TITULO_PAGAR, RETORNO) VALUES (:I, :T, :R)",
        {{"I", ++eletronicos},
         {"T", titulo},
         {"R", retorno ? rtl::Variant(std::string(retorno)) : rtl::Variant()}});
  }
  void Contrato(std::int64_t titulo, double cambio) {
    Exec(
        "INSERT INTO ZELTA_FIN.CONTRATO_CAMBIO (ID_CONTRATO_CAMBIO, SEQUENCIAL_TITULO_PAGAR,"
        " VALOR_CAMBIO) VALUES (:I, :T, :V)",
        {{"I", ++contratos}, {"T", titulo}, {"V", cambio}});
  }
  std::string Momento(rtl::TDateTime quando) {
    return rtl::FormatDateTime("dd/mm/yyyy hh:nn:ss", quando);
  }
  int pagamentos = 0, aprovacoes = 0, modalidades = 0, eletronicos = 0, contratos = 0;
  int invoices = 0, vencimentos = 0;
};

TEST_F(ResumoTituloPagar, EachTitleSummarizesOnlyItsOwnRows) {
  struct Caso {
    const char* numero;
    const char* banco;  // nullptr: null
    const char* agencia;
    const char* conta;
    const char* documento;
    const char* visto;
    std::string dataVisto;
    const char* aprovacao;
    std::string dataAprovacao;
    int vistos, aprovados;
    const char* modalidade;
    int retorno, contratos;
    double cambio;  // 0: null
    const char* ordens;
    const char* frigorifico;
  };
  const Caso casos[] = {
      {"SEM", nullptr, nullptr, nullptr, nullptr, nullptr, "", nullptr, "", 0, 0, nullptr, 0, 0, 0,
       nullptr, nullptr},
      {"UM", "237", "1234", "5555", "(CH) 100", "RSOUZA", Momento(hoje - 1 + 0.25), nullptr, "", 2,
       0, "Boleto", 1, 2, 5.3, "71", "RF71"},
      {"DOIS", "237", "1234", "5555", "DIVERSOS", "CARLA", Momento(hoje - 5), "BRUNO",
       Momento(hoje - 3 + 0.5), 1, 3, "Boleto", 0, 0, 0, "73, 74", "RF73, RF74"},
      {"TRES", "DIVERSOS", "DIVERSAS", "DIVERSAS", "DIVERSOS", nullptr, "", nullptr, "", 0, 0,
       "DIVERSAS", 0, 0, 0, nullptr, nullptr},
      {"AVULSO", "0", "0", "0", "() ", nullptr, "", nullptr, "", 0, 0, nullptr, 0, 0, 0, nullptr,
       nullptr},
      {"E2", "1", "0001", "7777", "(TED) 9", "LUIZ", Momento(hoje - 1), nullptr, "", 1, 0, "PIX", 1,
       1, 4.9, "73", "RF73"},
  };
  auto texto = [](data::TField* f) { return f->IsNull() ? std::string("<null>") : f->AsString(); };
  auto esperado = [](const char* v) { return v ? std::string(v) : std::string("<null>"); };
  for (int empresa : {0, 1}) {
    data::TQuery& q = Abre(0, empresa);
    int vistos = 0;
    for (const Caso& c : casos) {
      SCOPED_TRACE(std::string(c.numero) + " empresa " + std::to_string(empresa));
      const bool mostrado = q.Locate("NUMERO_TITULO", rtl::Variant(std::string(c.numero)));
      ASSERT_EQ(mostrado, empresa == 0 || std::string(c.numero) != "E2");
      if (!mostrado) continue;
      ++vistos;
      EXPECT_EQ(texto(q.FieldByName("Codigo_Banco_Pagamento")), esperado(c.banco));
      EXPECT_EQ(texto(q.FieldByName("Codigo_Agencia_Pagamento")), esperado(c.agencia));
      EXPECT_EQ(texto(q.FieldByName("Numero_Conta_Pagamento")), esperado(c.conta));
      EXPECT_EQ(texto(q.FieldByName("Documento_Pagamento")), esperado(c.documento));
      EXPECT_EQ(texto(q.FieldByName("USUARIO_VISTO")), esperado(c.visto));
      EXPECT_EQ(q.FieldByName("DATA_VISTO")->AsString(), c.dataVisto);
      EXPECT_EQ(texto(q.FieldByName("USUARIO_APROVACAO")), esperado(c.aprovacao));
      EXPECT_EQ(q.FieldByName("DATA_APROVACAO")->AsString(), c.dataAprovacao);
      EXPECT_EQ(q.FieldByName("EXISTE_VISTO")->AsInteger(), c.vistos);
      EXPECT_EQ(q.FieldByName("EXISTE_APROVACAO")->AsInteger(), c.aprovados);
      EXPECT_EQ(texto(q.FieldByName("DESCRICAO_MODALIDADE_PAGAMENTO")), esperado(c.modalidade));
      EXPECT_EQ(q.FieldByName("RETORNO")->AsInteger(), c.retorno);
      EXPECT_EQ(q.FieldByName("CONTRATO_CAMBIO")->AsInteger(), c.contratos);
      if (c.cambio == 0)
        EXPECT_TRUE(q.FieldByName("F_VALOR_CONTRATO")->IsNull());
      else
        EXPECT_DOUBLE_EQ(q.FieldByName("F_VALOR_CONTRATO")->AsFloat(), c.cambio);
      EXPECT_EQ(texto(q.FieldByName("NUMERO_ORDEM_VENDA")), esperado(c.ordens));
      EXPECT_EQ(texto(q.FieldByName("NUMERO_REFERENCIA_FRIGORIFICO")), esperado(c.frigorifico));
    }
    EXPECT_EQ(vistos, empresa == 0 ? 6 : 5);
  }
}

}  // namespace
