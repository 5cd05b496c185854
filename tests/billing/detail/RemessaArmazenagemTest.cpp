// A warehouse's return file: lines cut by the warehouse's layout, checked by the database per
// line and per order and product, applied when nothing obligatory was found, and undone.
#include <gtest/gtest.h>

#include <vector>

#include "billing/detail/RemessaArmazenagem.h"
#include "platform/data/StoredCode.h"
#include "tests/billing/FaturamentoFixture.h"

namespace {

const std::vector<TCampoLayoutRemessa> kLayout = {
    {"SEQUENCIAL_PEDIDO", 1, 3}, {"CODIGO_PRODUTO", 4, 3}, {"PESO", 7, 6}};

TEST(RemessaArmazenagemLayout, LinesAreCutByTheLayoutsPositions) {
  struct Caso {
    const char* linha;
    const char *pedido, *produto, *peso;
  } casos[] = {
      {"012045  12.5", "012", "045", "12.5"},
      {"012045  12,5", "012", "045", "12,5"},
      {"0120", "012", "0", ""},
      {"01", "01", "", ""},
      {"", "", "", ""},
      {" 7\t 9     3\r", "7", "9", "3"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.linha);
    const TLinhaRemessa l = CortaLinhaRemessa(kLayout, c.linha);
    EXPECT_EQ(l.SequencialPedido.Texto, c.pedido);
    EXPECT_EQ(l.CodigoProduto.Texto, c.produto);
    EXPECT_EQ(l.Peso.Texto, c.peso);
    EXPECT_TRUE(l.Peso.Tem);
    EXPECT_FALSE(l.Quantidade.Tem);  // the import then counts one
  }
  // Of two fields of one name, the one further left counts.
  const std::vector<TCampoLayoutRemessa> duplo = {{"PESO", 7, 2}, {"PESO", 1, 3}};
  EXPECT_EQ(CortaLinhaRemessa(duplo, "123456789").Peso.Texto, "123");
}

TEST(RemessaArmazenagemLayout, NumbersAreReadWithADecimalPoint) {
  struct Caso {
    const char* texto;
    bool numero;
    double valor;
  } casos[] = {{"12.5", true, 12.5}, {"045", true, 45}, {"12,5", false, 0},
               {"", false, 0},       {"1.2.3", false, 0}, {"-3", true, -3},
               {"abc", false, 0}};
  for (const Caso& c : casos) {
    double v = 0;
    EXPECT_EQ(NumeroArquivo(c.texto, v), c.numero) << c.texto;
    if (c.numero) {
      EXPECT_DOUBLE_EQ(v, c.valor) << c.texto;
    }
  }
}

// Order, product and weight wide enough for any key of the demo data.
const std::vector<TCampoLayoutRemessa> kLayoutLargo = {
    {"PESO", 13, 8}, {"SEQUENCIAL_PEDIDO", 1, 6}, {"CODIGO_PRODUTO", 7, 6}};

// A load of two orders shipped from warehouse 901.
class RemessaArmazenagem : public FaturamentoTest {
 protected:
  void SetUp() override {
    NovoRomaneio r;
    romaneio = Romaneio(r);
    pedidos = {Pedido(romaneio), Pedido(romaneio)};
    produto = Texto("SELECT CODIGO_PRODUTO FROM ZELTA_VEN.PRODUTO WHERE SEQUENCIAL_PRODUTO = :P",
                    {{"P", Produto()}});
    Exec("INSERT INTO ZELTA_VEN.ARMAZEM_EXPORTACAO (ID_ARMAZEM_EXPORTACAO, NOME,"
         " ID_LAYOUT_INTEGRACAO_RET_FAT) VALUES (901, 'Armazém Frio Porto', 77)");
    Exec("INSERT INTO ZELTA_VEN.LAYOUT_IMP_REGISTRO (ID_LAYOUT_IMP_REGISTRO, ID_LAYOUT_IMP)"
         " VALUES (701, 77)");
    int id = 1;
    for (const TCampoLayoutRemessa& c : kLayoutLargo)
      Exec("INSERT INTO ZELTA_VEN.LAYOUT_IMP_CAMPO (ID_LAYOUT_IMP_CAMPO, ID_LAYOUT_IMP_REGISTRO,"
           " NOME, POSICAO_INICIAL, TAMANHO) VALUES (:I, 701, :N, :P, :T)",
           {{"I", id++}, {"N", c.Nome}, {"P", c.PosicaoInicial}, {"T", c.Tamanho}});
    Exec("UPDATE ZELTA_VEN.ROMANEIO SET ID_ARMAZEM_EXPORTACAO = 901 WHERE SEQUENCIAL_ROMANEIO = :R",
         {{"R", romaneio}});
    // Every call of the checks and of the apply is recorded before it runs.
    data::StoredCodeRegistry& reg = db().StoredCode();
    valida = *reg.Find("ZELTA_VEN.PKG_ROMANEIO.VALIDA_ARQUIVO_REMESSA");
    reg.Register("ZELTA_VEN.PKG_ROMANEIO.VALIDA_ARQUIVO_REMESSA", [this](data::StoredCall& c) {
      chamadas.push_back({c.Arg("P_LINHA").AsInteger(), c.Arg("P_VALIDA_TOTAIS").AsInteger(),
                          c.Arg("P_VALIDA_TOTAL_GERAL").AsInteger(),
                          c.Arg("P_QUANTIDADE_EXPEDIDO").AsFloat(),
                          c.Arg("P_QUANTIDADE_NOTA").AsFloat()});
      return valida(c);
    });
    aplica = *reg.Find("ZELTA_VEN.PKG_ROMANEIO.IMPORTACAO_REMESSA");
    reg.Register("ZELTA_VEN.PKG_ROMANEIO.IMPORTACAO_REMESSA", [this](data::StoredCall& c) {
      ++aplicacoes;
      if (falhaAplicacao) throw data::EDatabaseError("ORA-00001: unique constraint violated");
      return aplica(c);
    });
  }
  // One line per box: order (6), product (6), weight (8).
  std::string Linha(std::int64_t pedido, const std::string& codigo, const std::string& peso) {
    char b[64];
    std::snprintf(b, sizeof b, "%06lld%6s%8s", static_cast<long long>(pedido), codigo.c_str(),
                  peso.c_str());
    return b;
  }
  TSituacaoRemessa Importa(const std::string& texto) {
    return ImportaRemessaArmazenagem(db(), romaneio, LayoutRetornoArmazenagem(db(), 901),
                                     rtl::Bytes(texto.begin(), texto.end()));
  }
  int Conta(const std::string& sql) {
    return static_cast<int>(Scalar(sql, {{"R", romaneio}}).AsInteger());
  }
  int Lotes() {
    return Conta("SELECT COUNT(*) FROM ZELTA_VEN.ITEM_PEDIDO_LOTE L"
                 "  JOIN ZELTA_VEN.ITEM_PEDIDO I ON I.SEQUENCIAL_ITEM_PEDIDO = "
                 "L.SEQUENCIAL_ITEM_PEDIDO"
                 "  JOIN ZELTA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = I.SEQUENCIAL_PEDIDO"
                 " WHERE P.SEQUENCIAL_ROMANEIO = :R");
  }
  bool Armazenado() {
    return Conta("SELECT COUNT(*) FROM ZELTA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = :R"
                 " AND ARQUIVO_IMPORTADO IS NOT NULL") == 1;
  }

  struct Chamada {
    std::int64_t linha, totais, geral;
    double expedido, nota;
  };
  std::int64_t romaneio = 0;
  std::vector<std::int64_t> pedidos;
  std::string produto;
  data::StoredRoutine valida, aplica;
  std::vector<Chamada> chamadas;
  int aplicacoes = 0;
  bool falhaAplicacao = false;
};

TEST_F(RemessaArmazenagem, TheFileIsCheckedPerLineAndPerGroupThenAppliedAndUndone) {
  std::string arquivo;
  for (int i = 0; i < 10; ++i) arquivo += Linha(pedidos[0], produto, "10.5") + "\r\n";
  for (int i = 0; i < 10; ++i) arquivo += Linha(pedidos[1], produto, "9.25") + "\r\n";
  // Earlier lines left in the work table do not count.
  Exec("INSERT INTO ZELTA_VEN.TEMP_REMESSA_ARMAZENAGEM (CODIGO_PRODUTO, QUANTIDADE,"
       " SEQUENCIAL_PEDIDO) VALUES ('999', 5, '1')");
  const TSituacaoRemessa s = Importa(arquivo);
  EXPECT_TRUE(s.Importado);
  EXPECT_EQ(s.Obrigatorias, 0);
  EXPECT_EQ(s.Inconsistencias, 0);
  ASSERT_EQ(chamadas.size(), 22u);
  for (int i = 0; i < 20; ++i) {
    EXPECT_EQ(chamadas[i].linha, i + 1);
    EXPECT_EQ(chamadas[i].totais, 0);
  }
  // Per order and product: 10 boxes each, 20 of the product over both, the last one flagged.
  for (int i : {20, 21}) {
    EXPECT_EQ(chamadas[i].totais, 1);
    EXPECT_DOUBLE_EQ(chamadas[i].expedido, 10);
    EXPECT_DOUBLE_EQ(chamadas[i].nota, 20);
  }
  EXPECT_EQ(chamadas[20].geral, 0);
  EXPECT_EQ(chamadas[21].geral, 1);
  EXPECT_EQ(aplicacoes, 1);
  EXPECT_EQ(Lotes(), 20);
  EXPECT_EQ(Texto("SELECT QUANTIDADE_PESO FROM ZELTA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = :P",
                  {{"P", pedidos[1]}}),
            "92,5");

  const TSituacaoRemessa d = DesfazImportacaoRemessa(db(), romaneio);
  EXPECT_FALSE(d.Importado);
  EXPECT_EQ(Lotes(), 0);
  EXPECT_FALSE(Armazenado());
}

TEST_F(RemessaArmazenagem, ObligatoryInconsistenciesKeepTheImportFromBeingApplied) {
  const std::string arquivo = Linha(pedidos[0], produto, "10") + "\n" + Linha(998, produto, "10") +
                              "\n" + Linha(pedidos[1], produto, "12,5") + "\n";
  const TSituacaoRemessa s = Importa(arquivo);
  EXPECT_TRUE(s.Importado);
  EXPECT_EQ(s.Obrigatorias, 1);
  EXPECT_EQ(aplicacoes, 0);
  EXPECT_EQ(Lotes(), 0);
  EXPECT_EQ(Texto("SELECT DESCRICAO FROM ZELTA_VEN.ROMANEIO_DIVERGENCIA WHERE TIPO = 'O'"),
            "Linha 2: o pedido 998 não pertence ao romaneio.");
  // A weight written with a comma counts 0: a warning of its own.
  EXPECT_EQ(Conta("SELECT COUNT(*) FROM ZELTA_VEN.ROMANEIO_DIVERGENCIA WHERE SEQUENCIAL_ROMANEIO"
                  " = :R AND DESCRICAO = 'Linha 3: peso não informado.'"),
            1);
  EXPECT_FALSE(DesfazImportacaoRemessa(db(), romaneio).Importado);
  EXPECT_EQ(Conta("SELECT COUNT(*) FROM ZELTA_VEN.ROMANEIO_DIVERGENCIA WHERE SEQUENCIAL_ROMANEIO"
                  " = :R"),
            0);
}

TEST_F(RemessaArmazenagem, AFailureLeavesNothingOfTheImportNotEvenTheStoredFile) {
  struct Caso {
    const char* nome;
    std::string arquivo;
    bool falhaAplicacao;
  } casos[] = {
      {"product code with a comma", Linha(pedidos[0], "4,5", "10") + "\n", false},
      {"failing apply", Linha(pedidos[0], produto, "10") + "\n", true},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    falhaAplicacao = c.falhaAplicacao;
    EXPECT_THROW(Importa(c.arquivo), std::exception);
    EXPECT_FALSE(db().InTransaction());
    EXPECT_FALSE(Armazenado());
    EXPECT_FALSE(SituacaoRemessa(db(), romaneio).Importado);
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM ZELTA_VEN.ROMANEIO_DIVERGENCIA WHERE "
                    "SEQUENCIAL_ROMANEIO = :R"),
              0);
    EXPECT_EQ(Lotes(), 0);
  }
}

TEST_F(RemessaArmazenagem, AnEmptyFileMakesNoCheck) {
  // An empty file stores as nothing, as the host database keeps an empty binary.
  const TSituacaoRemessa s = Importa("");
  EXPECT_FALSE(s.Importado);
  EXPECT_TRUE(chamadas.empty());
  EXPECT_EQ(aplicacoes, 1);
}

}  // namespace
