// The box scale's weighing files: lines cut by their columns, and the import of a load's files
// into its order items, all or nothing.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "billing/detail/ArquivoPesagem.h"
#include "billing/detail/U_Faturamento_Detalhe_Romaneio.h"
#include "platform/rtl/FormatSettings.h"
#include "tests/billing/FaturamentoFixture.h"

namespace {

// One scale line: the columns at the positions the scale writes them.
std::string Linha(std::int64_t pedido, const std::string& caixa, const std::string& caixa2,
                  const std::string& produto, const std::string& peso,
                  const std::string& embalagem = "000,500", const std::string& qtde = "  1",
                  const std::string& data = "20261215", const std::string& hora = "0830") {
  char ped[8];
  std::snprintf(ped, sizeof ped, "%06lld", static_cast<long long>(pedido));
  std::string l = std::string(ped) + " " + caixa + " " + caixa2 + std::string(9, ' ') + produto +
                  std::string(6, ' ') + peso + " " + embalagem + " " + qtde + std::string(4, ' ') +
                  data + " " + hora;
  return l;
}

TEST(LinhaPesagem, WithoutABoxNumberOneIsMadeOfProductAndWeight) {
  TLinhaPesagem l = LeLinhaPesagem(Linha(1234, "00000000", "000", "0123", "0012,345") + "\r");
  EXPECT_EQ(l.Pedido, 1234);
  EXPECT_EQ(l.NumeroCaixa, "90123001234");
  EXPECT_EQ(l.IdLote,
            "90123001234"
            "000000000"
            "0123"
            "0012345"
            "0"
            "261215");
  EXPECT_DOUBLE_EQ(l.Peso, 12.345);
  EXPECT_DOUBLE_EQ(l.PesoEmbalagem, 0.5);
  EXPECT_DOUBLE_EQ(l.Quantidade, 1);
  EXPECT_EQ(rtl::FormatDateTime("yyyy-mm-dd hh:nn:ss", l.DataProducao), "2026-12-15 08:30:00");
}

TEST(LinhaPesagem, TheScalesBoxNumberIsKept) {
  TLinhaPesagem l = LeLinhaPesagem(Linha(77, "12345678", "901", "1002", "1.012,50"));
  EXPECT_EQ(l.NumeroCaixa, "12345678901");
  EXPECT_DOUBLE_EQ(l.Peso, 1012.5);  // the period separates thousands
}

TEST(LinhaPesagem, MalformedLinesSayWhy) {
  struct Caso {
    std::string linha, motivo;
  } casos[] = {
      {"000001 curta", "linha com 12 caracteres"},
      {Linha(1, "00000000", "000", "01A3", "0012,345"), "produto inválido"},
      {Linha(1, "00000000", "000", "0123", "0012;345"), "peso inválido"},
      {Linha(1, "00000000", "000", "0123", "0012,345", "000,500", "  1", "20261315"),
       "data de produção inválida"},
  };
  for (const Caso& c : casos) {
    try {
      LeLinhaPesagem(c.linha);
      ADD_FAILURE() << c.linha;
    } catch (const EArquivoPesagem& e) {
      EXPECT_NE(std::string(e.what()).find(c.motivo), std::string::npos) << e.what();
    }
  }
}

class ImportaPesos : public FaturamentoTest {
 protected:
  void SetUp() override {
    pasta = std::filesystem::temp_directory_path() /
            ("pesagem-" + std::to_string(::getpid()) + "-" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(pasta);
    NovoRomaneio r;
    r.lacre = nullptr;
    romaneio = Romaneio(r);
    pedidos = {Pedido(romaneio), Pedido(romaneio)};
    codigo = Texto("SELECT CODIGO_PRODUTO FROM ZELTA_VEN.PRODUTO WHERE SEQUENCIAL_PRODUTO = :P",
                   {{"P", Produto()}});
    while (codigo.size() < 4) codigo = "0" + codigo;
  }
  void TearDown() override { std::filesystem::remove_all(pasta); }
  void Arquivo(std::int64_t pedido, const std::vector<std::string>& linhas) {
    std::ofstream f(pasta / NomeArquivoPesagem(pedido), std::ios::binary);
    for (const std::string& l : linhas) f << l << "\r\n";
  }
  std::string Pasta() const { return pasta.string() + "/"; }
  std::int64_t Lotes() {
    return Scalar(
               "SELECT COUNT(*) FROM ZELTA_VEN.ITEM_PEDIDO_LOTE L JOIN ZELTA_VEN.ITEM_PEDIDO I"
               " ON I.SEQUENCIAL_ITEM_PEDIDO = L.SEQUENCIAL_ITEM_PEDIDO"
               " WHERE I.SEQUENCIAL_PEDIDO IN (:A, :B)",
               {{"A", pedidos[0]}, {"B", pedidos[1]}})
        .AsInteger();
  }
  std::string Falha() {
    try {
      ImportaPesosRomaneio(db(), romaneio, Pasta());
    } catch (const EArquivoPesagem& e) {
      return e.what();
    }
    return "";
  }

  std::filesystem::path pasta;
  std::int64_t romaneio = 0;
  std::vector<std::int64_t> pedidos;
  std::string codigo;
};

TEST_F(ImportaPesos, EveryLineBecomesABatchOfItsOrderItem) {
  Arquivo(pedidos[0], {Linha(pedidos[0], "00000000", "000", codigo, "0012,345"),
                       Linha(pedidos[0], "00004455", "012", codigo, "0020,000", "000,750", "  2")});
  Arquivo(pedidos[1], {Linha(pedidos[1], "00000000", "000", codigo, "0007,125")});
  const char separador = rtl::FormatSettings().DecimalSeparator;
  std::vector<std::string> situacoes;
  EXPECT_EQ(ImportaPesosRomaneio(db(), romaneio, Pasta(),
                                 [&](const std::string& s) { situacoes.push_back(s); }),
            3);
  EXPECT_EQ(rtl::FormatSettings().DecimalSeparator, separador);
  data::TQuery q(&db());
  q.SetSQLText(
      "SELECT I.SEQUENCIAL_PEDIDO, L.NUMERO_CAIXA, L.LOTE_BALANCA, L.PESO, L.PESO_EMBALAGEM,"
      "       L.QUANTIDADE"
      "  FROM ZELTA_VEN.ITEM_PEDIDO_LOTE L JOIN ZELTA_VEN.ITEM_PEDIDO I"
      "    ON I.SEQUENCIAL_ITEM_PEDIDO = L.SEQUENCIAL_ITEM_PEDIDO"
      " WHERE I.SEQUENCIAL_PEDIDO IN (:A, :B) ORDER BY L.ID_ITEM_PEDIDO_LOTE");
  q.ParamByName("A")->SetAsInteger(pedidos[0]);
  q.ParamByName("B")->SetAsInteger(pedidos[1]);
  q.Open();
  std::vector<std::string> linhas;
  for (; !q.Eof(); q.Next()) {
    std::string l;
    for (int i = 0; i < q.FieldCount(); ++i) l += (i ? "|" : "") + q.Fields()[i]->AsString();
    linhas.push_back(l);
  }
  const std::string p0 = std::to_string(pedidos[0]), p1 = std::to_string(pedidos[1]);
  EXPECT_EQ(linhas, (std::vector<std::string>{
                        p0 + "|9" + codigo + "001234|9" + codigo + "001234000000000" + codigo +
                            "00123450261215|12,345|0,5|1",
                        p0 + "|4455012|00004455012000000000" + codigo + "00200000261215|20|0,75|2",
                        p1 + "|9" + codigo + "000712|9" + codigo + "000712000000000" + codigo +
                            "00071250261215|7,125|0,5|1"}));
  // The orders' items are shipped and carry the weights of their batches.
  EXPECT_EQ(Texto("SELECT QUANTIDADE_PESO || '/' || QUANTIDADE_EXPEDIDO || '/' || EXPEDIDO"
                  "  FROM ZELTA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = :P",
                  {{"P", pedidos[0]}}),
            "32,345/3/1");
  EXPECT_EQ(situacoes.front(), "Buscando arquivos...");
  EXPECT_EQ(situacoes.back(), "");
}

TEST_F(ImportaPesos, AMissingFileIsNamedAndNothingIsWritten) {
  Arquivo(pedidos[0], {Linha(pedidos[0], "00000000", "000", codigo, "0012,345")});
  EXPECT_EQ(Falha(),
            "Arquivo: (" + NomeArquivoPesagem(pedidos[1]) + ") para importação não Encontrado!!!");
  EXPECT_EQ(Lotes(), 0);
}

TEST_F(ImportaPesos, ABadLineStopsTheWholeImport) {
  struct Caso {
    std::string terceira, motivo;
  } casos[] = {
      {Linha(pedidos[1], "00000000", "000", codigo, "00X2,345"), "linha 3: peso inválido"},
      {Linha(pedidos[1], "00000000", "000", "9999", "0012,345"),
       "linha 3: produto 9999 não cadastrado"},
      {Linha(pedidos[1], "00000000", "000", codigo, "0001,000"),
       "linha 3: o lote 9" + codigo + "000100000000000" + codigo + "00010000261215 já foi"},
  };
  for (const Caso& c : casos) {
    Arquivo(pedidos[0], {Linha(pedidos[0], "00000000", "000", codigo, "0012,345")});
    Arquivo(pedidos[1], {Linha(pedidos[1], "00000000", "000", codigo, "0001,000"),
                         Linha(pedidos[1], "00000000", "000", codigo, "0002,000"), c.terceira});
    std::string texto = Falha();
    EXPECT_NE(texto.find("Arquivo: (" + NomeArquivoPesagem(pedidos[1]) + ") " + c.motivo),
              std::string::npos)
        << texto;
    EXPECT_EQ(Lotes(), 0);
  }
}

TEST_F(ImportaPesos, AFileImportedTwiceIsRefusedTheSecondTime) {
  Arquivo(pedidos[0], {Linha(pedidos[0], "00000000", "000", codigo, "0012,345")});
  Arquivo(pedidos[1], {Linha(pedidos[1], "00000000", "000", codigo, "0001,000")});
  ImportaPesosRomaneio(db(), romaneio, Pasta());
  EXPECT_NE(Falha().find("já foi importado"), std::string::npos);
  EXPECT_EQ(Lotes(), 2);
}

}  // namespace

namespace {

// The clerk ticks "Importar Pesos" in the load billing detail and imports the load's files.
class ImportaPesosJanela : public ImportaPesos {
 protected:
  ImportaPesosJanela() { RegistraFaturamentoDetalheRomaneio(); }
  ~ImportaPesosJanela() override { RegistraDetalheRomaneio({}); }
};

TEST_F(ImportaPesosJanela, TheItemsAreReadAgainAfterTheImport) {
  Arquivo(pedidos[0], {Linha(pedidos[0], "00000000", "000", codigo, "0012,345")});
  ::setenv("ZELTA_PASTA_PESAGEM", Pasta().c_str(), 1);
  Abre();
  PeriodoDoDia(10);
  Marca(romaneio);
  dialogos.Modal("F_Faturamento_Detalhe_Romaneio", [&](vcl::TForm& f) {
    auto& d = static_cast<TF_Faturamento_Detalhe_Romaneio&>(f);
    EXPECT_TRUE(d.CheckBox1->Visible());
    EXPECT_FALSE(d.b_ImportaPesos->Enabled());
    vcl::UserClick(d.CheckBox1);
    EXPECT_TRUE(d.b_ImportaPesos->Enabled());
    EXPECT_FALSE(d.grdFamiliaGrupoDBTableView1->Editing);
    // The second order's file is missing: named, nothing imported.
    dialogos.Expect(
        vcl::DialogKind::MessageDlg, vcl::mrOk,
        "Arquivo: (" + NomeArquivoPesagem(pedidos[1]) + ") para importação não Encontrado!!!");
    vcl::UserClick(d.b_ImportaPesos);
    EXPECT_EQ(Lotes(), 0);
    Arquivo(pedidos[1], {Linha(pedidos[1], "00000000", "000", codigo, "0007,125")});
    vcl::UserClick(d.b_ImportaPesos);
    EXPECT_EQ(Lotes(), 2);
    EXPECT_EQ(d.Label3->Caption(), "");
    d.Q_Item_Pedido->First();
    EXPECT_DOUBLE_EQ(d.Q_Item_Pedido->FieldByName("QUANTIDADE_PESO")->AsFloat(), 12.345);
    f.SetModalResult(vcl::mrCancel);
  });
  vcl::UserClick(janela->b_fechamento);
  ::unsetenv("ZELTA_PASTA_PESAGEM");
  EXPECT_TRUE(erros.empty()) << erros.front();
}

}  // namespace
