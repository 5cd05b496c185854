// The rules of the bank instructions for many titles: the returns mode's pre-sets as tables,
// the rounding to cents, the fine and interest of a changed species, and the confirmation in
// its two modes, with an insert that fails half-way. One host database for the program.
#include <memory>
#include <string>
#include <vector>

#include "finance/receivables/RegrasInstrucaoTitulo.h"
#include "frame/DataModuleLibrary.h"
#include "hostdb/StandIns.h"
#include "platform/data/DBTables.h"
#include "platform/rtl/SysUtils.h"
#include "tests/support/HostDatabase.h"
#include "tests/support/HostSuite.h"

namespace {

// The return being processed, as the returns wizard hands it.
struct TDevolucaoTeste : TDevolucaoInstrucao {
  int tipo = 0, liquidacao = 1, indicador = 0;
  bool classificacao = false;
  std::string composicao = "N";
  double totalDesconto = 0, totalDesconto2 = 0, icmsSt = 0, totalGeral = 0, sobrepreco = 0;
  long long pedido = 0, idDevolucao = 0, instrucaoIntegral = 0;
  int Tipo() const override { return tipo; }
  int Liquidacao() const override { return liquidacao; }
  bool Classificacao() const override { return classificacao; }
  int Indicador() const override { return indicador; }
  std::string Composicao() const override { return composicao; }
  double TotalDesconto() const override { return totalDesconto; }
  double TotalDesconto2() const override { return totalDesconto2; }
  double TotalValorIcmsSt() const override { return icmsSt; }
  double TotalGeral() const override { return totalGeral; }
  double DescontoSobrepreco() const override { return sobrepreco; }
  rtl::Variant Parametro(const std::string& coluna) const override {
    return coluna == "codigo_instrucao_integral" ? rtl::Variant(instrucaoIntegral) : rtl::Variant();
  }
  rtl::Variant SequencialPedido() const override { return rtl::Variant(pedido); }
  rtl::Variant IdDevolucaoPedido() const override { return rtl::Variant(idDevolucao); }
};

TEST(InstrucaoDevolucao, InstrucaoPreDefinidaPelaDevolucao) {
  struct TCaso {
    int tipo, liquidacao;
    bool classificacao, eletronica;
    const char* coluna;
  } casos[] = {
      {6, 0, false, false, "classificacao_sem_envio"},
      {6, 1, false, true, "classificacao_com_envio"},
      {0, 1, true, true, "classificacao_com_envio"},
      {1, 1, true, false, "instrucao_integral_deposito"},  // the box counts for kind 0 only
      {0, 0, false, false, "instrucao_parcial_deposito"},
      {1, 0, false, true, "codigo_instrucao_parcial"},
      {0, 1, false, true, "codigo_instrucao_integral"},
      {8, 1, false, false, "devolucao_outra_venda_s_envio"},
      {8, 0, false, true, "devolucao_outra_venda_c_envio"},
      {3, 1, false, true, ""},
      {0, 2, false, true, ""},
  };
  for (const TCaso& c : casos) {
    TDevolucaoTeste d;
    d.tipo = c.tipo;
    d.liquidacao = c.liquidacao;
    d.classificacao = c.classificacao;
    EXPECT_EQ(ColunaInstrucaoDevolucao(d, c.eletronica), c.coluna)
        << c.tipo << "/" << c.liquidacao << "/" << c.classificacao << "/" << c.eletronica;
  }
}

TEST(InstrucaoDevolucao, ComplementoPreDefinidoNuncaPassaDoValorAberto) {
  struct TCaso {
    const char* caso;
    std::string composicao;
    int indicador, tipo, liquidacao;
    double sobrepreco, totalDesconto, desconto2, icms, totalGeral;
    double valor, abatimento, aberto;
    const char* complemento;
  } casos[] = {
      {"sobrepreço arredondado", "O", 0, 0, 1, 0.125, 0, 0, 0, 0, 100, 0, 100, "0,13"},
      {"sobrepreço acima do aberto", "O", 0, 0, 1, 250.004, 0, 0, 0, 0, 300, 0, 80, "80"},
      {"desconto total", "N", 1, 0, 1, 0, 40, 0, 0, 0, 100, 10, 90, "40"},
      {"desconto além do valor", "N", 1, 0, 1, 0, 95, 0, 0, 0, 100, 10, 90, "90"},
      {"desconto além do aberto", "N", 1, 0, 1, 0, 60, 0, 0, 0, 100, 0, 50, "50"},
      {"desconto 2 com ST", "N", 0, 0, 1, 0, 0, 1200, 34.5, 0, 5000, 0, 4000, "1.234,50"},
      {"desconto 2 acima do aberto", "N", 0, 0, 1, 0, 0, 1200, 34.5, 0, 5000, 0, 1000, "1000"},
      {"tipo 3 parcial", "N", 0, 3, 0, 0, 0, 10, 0, 0, 100, 0, 100, "10,00"},
      {"total geral", "N", 0, 0, 0, 0, 0, 0, 0, 45.5, 100, 0, 100, "45,5"},
      {"total geral acima do aberto", "N", 0, 1, 0, 0, 0, 0, 0, 450, 500, 0, 300, "300"},
  };
  for (const TCaso& c : casos) {
    TDevolucaoTeste d;
    d.composicao = c.composicao;
    d.indicador = c.indicador;
    d.tipo = c.tipo;
    d.liquidacao = c.liquidacao;
    d.sobrepreco = c.sobrepreco;
    d.totalDesconto = c.totalDesconto;
    d.totalDesconto2 = c.desconto2;
    d.icmsSt = c.icms;
    d.totalGeral = c.totalGeral;
    EXPECT_EQ(ComplementoDevolucao(d, c.valor, c.abatimento, c.aberto), c.complemento) << c.caso;
  }
}

TEST(InstrucaoDevolucao, ArredondamentoACentavosEMultaMora) {
  for (auto [valor, esperado] :
       {std::pair{0.125, 0.13}, std::pair{0.124, 0.12}, std::pair{10.115, 10.12},
        std::pair{2.0, 2.0}, std::pair{1234.5649, 1234.56}})
    EXPECT_DOUBLE_EQ(ArredondaCentavos(valor), esperado) << valor;
  // METODO_C: the species' daily rate itself, the fine as a share of the value.
  TMultaMora c = CalculaMultaMora(2000, 0.33, 2, "metodo_c", "METODO_C");
  EXPECT_DOUBLE_EQ(c.MoraDiaria, 0.33);
  EXPECT_DOUBLE_EQ(c.Multa, 40);
  TMultaMora o = CalculaMultaMora(2000, 0.33, 2, "", "METODO_A");
  EXPECT_DOUBLE_EQ(o.MoraDiaria, 6.6);
  EXPECT_DOUBLE_EQ(o.Multa, 2);
}

class ConfirmacaoInstrucoes : public testsupport::HostSuite {
 protected:
  static void SetUpTestSuite() {
    host_ = new testsupport::HostDatabase();
    data::TDatabase& db = host_->Db();
    hostdb::Exec(db,
                 "INSERT INTO ZELTA_FIN.INSTRUCAO_COBRANCA (CODIGO_INSTRUCAO_COBRANCA, DESCRICAO,"
                 " CAMPO_MODIFICACAO, COMPLEMENTO, TIPO_COMPLEMENTO) VALUES (40, 'ALTERAÇÃO DE"
                 " ESPÉCIE DE COBRANÇA', 'I', 1, 'C')");
    hostdb::Exec(db,
                 "INSERT INTO ZELTA_FIN.INSTRUCAO_COBRANCA (CODIGO_INSTRUCAO_COBRANCA, DESCRICAO,"
                 " COMPLEMENTO, TIPO_COMPLEMENTO) VALUES (2, 'CONCESSÃO DE ABATIMENTO', 1, 'N')");
    hostdb::Exec(db,
                 "INSERT INTO ZELTA_FIN.ESPECIE_COBRANCA (ID_ESPECIE_COBRANCA, DESCRICAO, TIPO,"
                 " CODIGO_BANCO, PERCENTUAL_MORA_DIARIA, MULTA) VALUES (7, 'COBRANÇA BRADESCO',"
                 " 'CO', 237, 0.33, 2)");
    // Titles of origin "D" at banks 341 and 237, and one of another origin.
    for (auto [titulo, banco, origem] :
         {std::tuple{1, 341, "D"}, std::tuple{2, 237, "D"}, std::tuple{3, 341, "F"}})
      hostdb::Exec(db,
                   "INSERT INTO ZELTA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER,"
                   " CODIGO_EMPRESA, NUMERO_TITULO, VALOR, CODIGO_BANCO, ORIGEM, MULTA,"
                   " MORA_DIARIA) VALUES (:T, 1, :N, 2000, :B, :O, 9, 9)",
                   {{"T", titulo},
                    {"N", "DUP-" + std::to_string(titulo)},
                    {"B", banco},
                    {"O", std::string(origem)}});
    hostdb::Exec(db,
                 "INSERT INTO ZELTA.CONFIG_ZELTA (CALCULO_MORA, CALCULO_MULTA)"
                 " VALUES ('METODO_C', 'metodo_c')");
    for (int titulo : {1, 2})
      hostdb::Exec(db,
                   "INSERT INTO ZELTA_FIN.RELACIONAMENTO_TITULO_RECEBER"
                   " (ID_RELACIONAMENTO_TITULO_RECEB, SEQUENCIAL_TITULO_RECEBER, SEQUENCIAL_PEDIDO)"
                   " VALUES (:T, :T, 500)",
                   {{"T", titulo}});
  }
  static void TearDownTestSuite() {
    delete host_;
    host_ = nullptr;
  }
  ConfirmacaoInstrucoes() {
    SetDatabase1(&db());
    Exec("DELETE FROM ZELTA_FIN.INSTRUCAO_TITULO");
    Exec("DELETE FROM ZELTA_VEN.DEVOLUCAO_PEDIDO_INSTRUCAO");
    Exec("DELETE FROM ZELTA.CLAUSULA_IN");
    Exec("UPDATE ZELTA_FIN.TITULO_RECEBER SET MULTA = 9, MORA_DIARIA = 9");
  }
  ~ConfirmacaoInstrucoes() override { SetDatabase1(nullptr); }
  static TLinhaInstrucao Linha(int titulo, int instrucao, const std::string& complemento,
                               rtl::Variant especie = rtl::Variant(),
                               rtl::Variant conta = rtl::Variant()) {
    TLinhaInstrucao l;
    l.Titulo = rtl::Variant(static_cast<long long>(titulo));
    l.Instrucao = rtl::Variant(static_cast<long long>(instrucao));
    l.Data = rtl::EncodeDate(2026, 3, 16);
    l.Complemento = complemento;
    l.Observacao = ".";
    l.EspecieCobranca = especie;
    l.ContaCorrente = conta;
    return l;
  }
  static std::string MultaMora(int titulo) {
    auto valor = [titulo](const char* coluna) {
      return rtl::FormatFloat("0.00", Scalar(std::string("SELECT ") + coluna +
                                                 " FROM ZELTA_FIN.TITULO_RECEBER"
                                                 " WHERE SEQUENCIAL_TITULO_RECEBER = :T",
                                             {{"T", titulo}})
                                          .AsFloat());
    };
    return valor("MULTA") + "/" + valor("MORA_DIARIA");
  }
  static long long Instrucoes() {
    return Scalar("SELECT COUNT(*) FROM ZELTA_FIN.INSTRUCAO_TITULO").AsInteger();
  }
};


TEST_F(ConfirmacaoInstrucoes, AvulsaRecalculaMultaMoraSoDeOutroBanco) {
  const TInstrucaoCobranca i = LeInstrucaoCobranca(rtl::Variant(40LL));
  EXPECT_TRUE(i.Encontrada && i.Permitida);
  EXPECT_EQ(i.CampoModificacao, "I");
  EXPECT_FALSE(LeInstrucaoCobranca(rtl::Variant(99LL)).Encontrada);
  const std::vector<std::int64_t> chaves =
      ConfirmaInstrucoes({Linha(1, 40, "7", rtl::Variant(7LL), rtl::Variant(55LL)),
                          Linha(2, 40, "7", rtl::Variant(7LL), rtl::Variant(0LL)),
                          Linha(3, 40, "7", rtl::Variant(7LL)), Linha(3, 2, "15,00")},
                         nullptr);
  ASSERT_EQ(chaves.size(), 4u);
  EXPECT_FALSE(db().InTransaction());
  // Bank 341 to a species of 237: METODO_C for both settings.
  EXPECT_EQ(MultaMora(1), "40,00/0,33");
  EXPECT_EQ(MultaMora(2), "9,00/9,00");  // the species' own bank
  EXPECT_EQ(MultaMora(3), "9,00/9,00");  // not of origin "D"
  EXPECT_EQ(Scalar("SELECT COMPLEMENTO || '/' || OBSERVACAO || '/' || NVL(SEQ_CONTA_CORRENTE, 0)"
                   " || '/' || USUARIO FROM ZELTA_FIN.INSTRUCAO_TITULO"
                   " WHERE SEQUENCIAL_INSTRUCAO_RECEBER = :C",
                   {{"C", chaves[0]}})
                .AsString(),
            "7/./55/" + Scalar("SELECT UID FROM DUAL").AsString());
  EXPECT_TRUE(Scalar("SELECT SEQ_CONTA_CORRENTE FROM ZELTA_FIN.INSTRUCAO_TITULO"
                     " WHERE SEQUENCIAL_INSTRUCAO_RECEBER = :C",
                     {{"C", chaves[1]}})
                  .IsNull());
}

TEST_F(ConfirmacaoInstrucoes, FalhaNoMeioNaoDeixaNada) {
  // The key the second line will take is already used.
  const long long proxima =
      Scalar("SELECT ZELTA_FIN.SQ_INSTRUCAO_TITULO.NEXTVAL FROM DUAL").AsInteger();
  Exec(
      "INSERT INTO ZELTA_FIN.INSTRUCAO_TITULO (SEQUENCIAL_INSTRUCAO_RECEBER,"
      " SEQUENCIAL_TITULO_RECEBER, CODIGO_INSTRUCAO_COBRANCA, COMPLEMENTO)"
      " VALUES (:C, 3, 2, '1')",
      {{"C", proxima + 2}});
  EXPECT_ANY_THROW(ConfirmaInstrucoes(
      {Linha(1, 40, "7", rtl::Variant(7LL)), Linha(2, 40, "7", rtl::Variant(7LL))}, nullptr));
  EXPECT_FALSE(db().InTransaction());
  EXPECT_EQ(Instrucoes(), 1);
  EXPECT_EQ(MultaMora(1), "9,00/9,00");
}

// Confirmed while a caller holds its transaction open: nothing is committed here, and the
// caller's rollback takes the instructions, their fine and interest and its own row with it.
TEST_F(ConfirmacaoInstrucoes, AvulsaDentroDaTransacaoDeQuemChamaNaoConfirmaNada) {
  db().StartTransaction();
  Exec("UPDATE ZELTA_FIN.TITULO_RECEBER SET ABATIMENTO = 7 WHERE SEQUENCIAL_TITULO_RECEBER = 3");
  const std::vector<std::int64_t> chaves = ConfirmaInstrucoes(
      {Linha(1, 40, "7", rtl::Variant(7LL)), Linha(2, 2, "15,00")}, nullptr);
  ASSERT_EQ(chaves.size(), 2u);
  ASSERT_TRUE(db().InTransaction());
  EXPECT_EQ(Instrucoes(), 2);
  EXPECT_EQ(MultaMora(1), "40,00/0,33");
  db().Rollback();
  EXPECT_EQ(Instrucoes(), 0);
  EXPECT_EQ(MultaMora(1), "9,00/9,00");
  EXPECT_NE(Scalar("SELECT NVL(ABATIMENTO, 0) FROM ZELTA_FIN.TITULO_RECEBER"
                   " WHERE SEQUENCIAL_TITULO_RECEBER = 3")
                .AsInteger(),
            7);
}

TEST_F(ConfirmacaoInstrucoes, DevolucaoLigaAoRetornoDentroDoAssistente) {
  TDevolucaoTeste d;
  d.idDevolucao = 88;
  d.pedido = 500;
  d.instrucaoIntegral = 2;
  d.totalDesconto = 150;
  db().StartTransaction();
  Exec("UPDATE ZELTA_FIN.TITULO_RECEBER SET ABATIMENTO = 1 WHERE SEQUENCIAL_TITULO_RECEBER = 3");
  ConfirmaInstrucoes({Linha(1, 2, "100,00"), Linha(2, 2, "20")}, &d);
  // A failing confirmation undoes only itself: the wizard's work and the first one stay.
  const long long proxima =
      Scalar("SELECT ZELTA_FIN.SQ_INSTRUCAO_TITULO.NEXTVAL FROM DUAL").AsInteger();
  Exec(
      "INSERT INTO ZELTA_FIN.INSTRUCAO_TITULO (SEQUENCIAL_INSTRUCAO_RECEBER,"
      " SEQUENCIAL_TITULO_RECEBER, CODIGO_INSTRUCAO_COBRANCA, COMPLEMENTO)"
      " VALUES (:C, 3, 40, '1')",
      {{"C", proxima + 2}});
  EXPECT_ANY_THROW(ConfirmaInstrucoes({Linha(1, 2, "5"), Linha(2, 2, "5")}, &d));
  ASSERT_TRUE(db().InTransaction());
  EXPECT_EQ(Instrucoes(), 3);
  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ZELTA_VEN.DEVOLUCAO_PEDIDO_INSTRUCAO"
                   " WHERE ID_DEVOLUCAO_PEDIDO = 88")
                .AsInteger(),
            2);
  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ZELTA.CLAUSULA_IN WHERE CHAVE = 5").AsInteger(), 2);
  EXPECT_EQ(Scalar("SELECT ABATIMENTO FROM ZELTA_FIN.TITULO_RECEBER"
                   " WHERE SEQUENCIAL_TITULO_RECEBER = 3")
                .AsInteger(),
            1);
  // Closing: 120 instructed against a return of 150.
  const TFechamentoDevolucao f = VerificaFechamentoDevolucao(d);
  EXPECT_FALSE(f.Confere);
  EXPECT_EQ(f.Pergunta,
            "Valor da Instrução (R$ 120,00) não confere com o Valor Total da Devolução (R$ "
            "150,00). Deseja Continuar!");
  ExcluiInstrucoesDevolucao(d);
  EXPECT_EQ(Instrucoes(), 1);  // the other title's own
  d.composicao = "O";
  EXPECT_TRUE(VerificaFechamentoDevolucao(d).Confere);
  db().Rollback();
}

}  // namespace
