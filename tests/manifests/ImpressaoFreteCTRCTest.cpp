// The two freight-bill layouts printed from a small freight-bill list window: page grids against
// golden files, the payment box by collection kind, rural parties, the empty selection and a
// failing bill.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "frame/FretesCTRC.h"
#include "manifests/U_ImpressaoFreteCTRC.h"
#include "platform/data/DBTables.h"
#include "platform/print/RDprint.h"
#include "platform/vcl/DBGrids.h"
#include "tests/manifests/Cenario.h"

namespace {

namespace fs = std::filesystem;

// A golden file of tests/manifests/golden (rewritten from the output when ZELTA_UPDATE_GOLDEN
// is set).
std::string Gabarito(const std::string& nome, const std::string& atual) {
  const char* raiz = std::getenv("ZELTA_SOURCE_DIR");
  if (!raiz) return "ZELTA_SOURCE_DIR not set";
  fs::path caminho = fs::path(raiz) / "tests/manifests/golden" / nome;
  if (std::getenv("ZELTA_UPDATE_GOLDEN")) std::ofstream(caminho, std::ios::binary) << atual;
  std::ifstream in(caminho, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

const char* const kColunasTexto[] = {
    "CODIGO_NATUREZA_OPERACAO", "DESCRICAO_NATUREZA", "DATA_EMISSAO", "NOME_REMETENTE",
    "END_REMETENTE", "CID_REMETENTE", "UF_REMETENTE", "CPF_CNPJ_REMETENTE", "RG_INSC_REMETENTE",
    "NOME_DESTINATARIO", "ENDERECO_DESTINATARIO", "END_DESTIN", "CIDADE_DESTINATARIO",
    "CID_DESTIN", "UF_DESTINATARIO", "UF_DESTIN", "CPF_CNPJ_DESTINATARIO", "RG_INSC_DESTINATARIO",
    "NOME_CONSIGNATARIO", "ENDERECO_CONSIGNATARIO", "CIDADE_CONSIGNATARIO", "UF_CONSIGNATARIO",
    "ESPECIE", "M3_LITROS", "OBSERVACAO", "RAZAO_SOCIAL_TRANSPORTADORA",
    "ENDERECO_TRANSPORTADORA", "CIDADE_TRANSPORTADORA", "CGC_TRANSPORTADORA",
    "TELEFONE_TRANSPORTADORA", "NOME_MOTORISTA", "CNH_MOTORISTA", "RG_MOTORISTA",
    "CPF_MOTORISTA", "FONE_MOTORISTA", "PLACA", "PLACA_CARRETA", "CIDADE_PLACA"};
const char* const kColunasNumero[] = {
    "NUMERO_CTRC", "PROPRIEDADE_RURAL_REMETENTE", "ID_PROPRIEDADE_REMETENTE",
    "PROPRIEDADE_RURAL_DESTINATARIO", "ID_PROPRIEDADE_DESTINATARIO", "QUEMPAGA",
    "SEQUENCIAL_NOTA_SAIDA_FRETE", "PESO_FRETE", "VALOR_SUBTOTAL", "VALOR_SEC_CAT",
    "VALOR_DESPESAS", "VALOR_PEDAGIO", "VALOR_OUTROS", "VALOR_TOTAL", "BASE_CALCULO", "ALIQUOTA",
    "VALOR_ICMS", "QTDE_VOLUMES", "PESO_FATURA", "TOTAL_FATURA", "NOTA_SAIDA_TRANSPORTADA"};

// The freight-bill list window as the host hands it over: bills in a memory table, the grid's
// selection, a text printer and the rural-property query on the shared session.
class FretesDupla : public TF_Fretes_CTRC {
 public:
  explicit FretesDupla(data::TDatabase& db) : propriedade_(&db) {
    for (const char* c : kColunasTexto) fretes_.FieldDefs().Add(c, data::ftString, 200);
    for (const char* c : kColunasNumero) fretes_.FieldDefs().Add(c, data::ftFloat);
    fretes_.CreateDataSet();
    propriedade_.SetSQLText(
        "SELECT P.NOME \"Propriedade\", P.CIDADE \"Cidade\", P.UF \"UF\","
        " P.INSCRICAO_PRODUTOR \"Inscricao\", NVL(P.CNPJ, P.CPF_CNPJ) \"CPF\""
        " FROM ZELTA_COOP.PROPRIEDADE_RURAL P WHERE P.ID_PROPRIEDADE_RURAL = :Propriedade");
  }

  // One bill: every column null but those given.
  void Conta(const std::vector<std::pair<std::string, rtl::Variant>>& valores,
             bool seleciona = true) {
    fretes_.Append();
    for (const auto& [nome, valor] : valores) fretes_.FieldByName(nome)->SetValue(valor);
    fretes_.Post();
    if (seleciona) selecao_.Toggle(fretes_.GetBookmark(), true);
  }

  data::TDataSet& Q_Fretes() override { return fretes_; }
  vcl::TBookmarkList& DBGrid1SelectedRows() override { return selecao_; }
  print::TRDprint& RDprint1() override { return rd_; }
  data::TQuery& Q_PropriedadeRural() override { return propriedade_; }
  void FiltrarTipo() override { ++recargas; }
  std::string RemoveChar(const std::string& texto) override {
    std::string r = texto;
    for (char& c : r)
      if (c == '\r' || c == '\n') c = ' ';
    return r;
  }

  int recargas = 0;

 private:
  data::TMemoryTable fretes_;
  vcl::TBookmarkList selecao_;
  print::TRDprint rd_;
  data::TQuery propriedade_;
};

class ImpressaoFreteCTRCTest : public RomaneioTest {
 protected:
  ImpressaoFreteCTRCTest() {
    antes_ = print::SetTextPrinterOutput(
        [this](const print::TTextPrintJob& job) { impressos.push_back(*job.Paginas); });
    Exec(
        "INSERT INTO ZELTA_COOP.PROPRIEDADE_RURAL (ID_PROPRIEDADE_RURAL, NOME, CIDADE, UF,"
        " CPF_CNPJ, INSCRICAO_PRODUTOR) VALUES (7, 'Fazenda Boa Vista', 'Estrela', 'RS',"
        " '12345678909', '0870012345')");
    // Outbound invoice 500 has a slip title; 501 none.
    Exec(
        "INSERT INTO ZELTA_FIN.ESPECIE_COBRANCA (ID_ESPECIE_COBRANCA, DESCRICAO, TIPO)"
        " VALUES (2, 'BOLETO BANCARIO', 'BL')");
    Exec(
        "INSERT INTO ZELTA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, ID_ESPECIE_COBRANCA)"
        " VALUES (90, 2)");
    Exec(
        "INSERT INTO ZELTA_FIN.RELACIONAMENTO_TITULO_RECEBER (ID_RELACIONAMENTO_TITULO_RECEB,"
        " SEQUENCIAL_TITULO_RECEBER, SEQUENCIAL_NOTA_SAIDA) VALUES (1, 90, 500)");
  }
  ~ImpressaoFreteCTRCTest() override { print::SetTextPrinterOutput(antes_); }

  // A bill with every box filled: the sender a firm, the recipient a firm with its own address.
  std::vector<std::pair<std::string, rtl::Variant>> Completa(double numero, double nota,
                                                              int quemPaga) {
    return {{"NUMERO_CTRC", numero},
            {"CODIGO_NATUREZA_OPERACAO", "5.353"},
            {"DESCRICAO_NATUREZA", "PREST. SERV. TRANSPORTE"},
            {"DATA_EMISSAO", "16/03/2026"},
            {"NOME_REMETENTE", "Frigorífico Vale do Taquari Ltda"},
            {"PROPRIEDADE_RURAL_REMETENTE", 0.0},
            {"END_REMETENTE", "Rod. BR-386 km 350"},
            {"CID_REMETENTE", "Lajeado"},
            {"UF_REMETENTE", "RS"},
            {"CPF_CNPJ_REMETENTE", "12345678000195"},
            {"RG_INSC_REMETENTE", "0960012346"},
            {"NOME_DESTINATARIO", "Mercado Central Ltda"},
            {"PROPRIEDADE_RURAL_DESTINATARIO", 0.0},
            {"END_DESTIN", "Av. Brasil 100"},
            {"CID_DESTIN", "Porto Alegre"},
            {"UF_DESTIN", "RS"},
            {"CPF_CNPJ_DESTINATARIO", "98765432000198"},
            {"RG_INSC_DESTINATARIO", "0961234563"},
            {"NOME_CONSIGNATARIO", "Armazém Sul"},
            {"ENDERECO_CONSIGNATARIO", "Rua do Porto 5"},
            {"CIDADE_CONSIGNATARIO", "Canoas"},
            {"UF_CONSIGNATARIO", "RS"},
            {"QUEMPAGA", quemPaga},
            {"SEQUENCIAL_NOTA_SAIDA_FRETE", nota},
            {"PESO_FRETE", 12500.0},
            {"VALOR_SUBTOTAL", 1800.5},
            {"VALOR_SEC_CAT", 12.0},
            {"VALOR_DESPESAS", 35.25},
            {"VALOR_PEDAGIO", 48.1},
            {"VALOR_OUTROS", 0.0},
            {"VALOR_TOTAL", 1883.85},
            {"BASE_CALCULO", 1883.85},
            {"ALIQUOTA", 12.0},
            {"VALOR_ICMS", 226.06},
            {"QTDE_VOLUMES", 420.0},
            {"ESPECIE", "CAIXAS"},
            {"PESO_FATURA", 12480.75},
            {"M3_LITROS", "38"},
            {"TOTAL_FATURA", 152340.9},
            {"NOTA_SAIDA_TRANSPORTADA", 4512.0},
            {"OBSERVACAO", "  Entregar pela manhã\r\nDescarga paletizada  "},
            {"RAZAO_SOCIAL_TRANSPORTADORA", "Transportes Rápido Sul Ltda"},
            {"ENDERECO_TRANSPORTADORA", "Rua das Cargas 77"},
            {"CIDADE_TRANSPORTADORA", "Estrela"},
            {"CGC_TRANSPORTADORA", "11.222.333/0001-81"},
            {"TELEFONE_TRANSPORTADORA", "(51) 3712-0000"},
            {"NOME_MOTORISTA", "João da Silva"},
            {"CNH_MOTORISTA", "01234567890"},
            {"RG_MOTORISTA", "1012345678"},
            {"CPF_MOTORISTA", "123.456.789-09"},
            {"FONE_MOTORISTA", "(51) 99999-0000"},
            {"PLACA", "IAB1C23"},
            {"PLACA_CARRETA", "IAB4D56"},
            {"CIDADE_PLACA", "Lajeado"}};
  }
  // The same bill to a rural producer: its own address kept, city and state from the property.
  std::vector<std::pair<std::string, rtl::Variant>> Rural(double numero, double nota,
                                                          int quemPaga) {
    auto v = Completa(numero, nota, quemPaga);
    for (auto& [nome, valor] : v) {
      if (nome == "PROPRIEDADE_RURAL_DESTINATARIO") valor = 1.0;
      if (nome == "NOME_DESTINATARIO") valor = "Pedro Produtor";
    }
    v.push_back({"ID_PROPRIEDADE_DESTINATARIO", 7.0});
    v.push_back({"ENDERECO_DESTINATARIO", "Linha Santa Rita s/n"});
    return v;
  }

  std::string Paginas() {
    std::string s;
    if (impressos.empty()) return s;
    for (size_t i = 0; i < impressos.back().size(); ++i)
      s += print::TextoPagina(impressos.back()[i], static_cast<int>(i + 1));
    return s;
  }

  std::vector<std::vector<print::TTextPage>> impressos;

 private:
  print::TTextPrinterOutput antes_;
};

TEST_F(ImpressaoFreteCTRCTest, BothLayoutsPrintTheSelectedBillsOnePageEachInSelectionOrder) {
  struct Caso {
    const char* gabarito;
    void (*imprime)(TF_Fretes_CTRC*&);
    int linhas;
  };
  for (Caso c : {Caso{"frete_ctrc_dolmar.txt", ImprimeFreteCTRCDolmar, 36},
                 Caso{"frete_ctrc_corvane.txt", ImprimeFreteCTRCCorvane, 48}}) {
    SCOPED_TRACE(c.gabarito);
    impressos.clear();
    FretesDupla janela(db());
    janela.Conta(Completa(77, 501, 1), false);  // listed, not selected
    janela.Conta(Rural(1201, 501, 0));
    janela.Conta(Completa(1200, 500, 1));
    TF_Fretes_CTRC* f = &janela;
    c.imprime(f);
    ASSERT_EQ(impressos.size(), 1u);
    ASSERT_EQ(impressos[0].size(), 2u);
    EXPECT_EQ(impressos[0][0].Linhas(), c.linhas);
    EXPECT_EQ(impressos[0][0].Colunas(), 140);
    EXPECT_EQ(Paginas(), Gabarito(c.gabarito, Paginas()));
    EXPECT_EQ(janela.recargas, 1);
  }
}

// Line 17 of the first layout: cash ("AV", no title) or another collection kind, against who
// pays.
TEST_F(ImpressaoFreteCTRCTest, TheFirstLayoutsPaymentBoxFollowsTheTitlesKindAndWhoPays) {
  struct Caso {
    double nota;
    int quemPaga;
    int coluna;
  };
  for (Caso c : {Caso{501, 0, 24}, Caso{501, 1, 30}, Caso{501, 3, 30}, Caso{500, 0, 50},
                 Caso{500, 1, 57}}) {
    SCOPED_TRACE(std::to_string(c.nota) + " " + std::to_string(c.quemPaga));
    impressos.clear();
    FretesDupla janela(db());
    janela.Conta(Completa(1, c.nota, c.quemPaga));
    TF_Fretes_CTRC* f = &janela;
    ImprimeFreteCTRCDolmar(f);
    ASSERT_EQ(impressos.size(), 1u);
    std::string linha = impressos[0][0].TextoLinha(17);
    EXPECT_EQ(linha, std::string(c.coluna - 1, ' ') + "X");
  }
}

TEST_F(ImpressaoFreteCTRCTest, WithoutSelectionNoPageIsPrintedAndTheListIsReloaded) {
  for (auto imprime : {ImprimeFreteCTRCDolmar, ImprimeFreteCTRCCorvane}) {
    FretesDupla janela(db());
    janela.Conta(Completa(1, 500, 0), false);
    TF_Fretes_CTRC* f = &janela;
    imprime(f);
    EXPECT_TRUE(impressos.empty());
    EXPECT_FALSE(janela.RDprint1().Aberto());
    EXPECT_EQ(janela.recargas, 1);
  }
}

// A bill whose rural property cannot be read stops the walk; the bills before it still go to
// the printer and the list is reloaded before the error reaches the host.
TEST_F(ImpressaoFreteCTRCTest, AFailingBillStopsTheWalkAfterClosingThePrinterAndReloading) {
  FretesDupla janela(db());
  janela.Conta(Completa(1, 500, 0));
  janela.Conta(Rural(2, 501, 0));
  janela.Q_PropriedadeRural().SetSQLText("SELECT * FROM TABELA_QUE_NAO_EXISTE WHERE ID = :Propriedade");
  TF_Fretes_CTRC* f = &janela;
  EXPECT_ANY_THROW(ImprimeFreteCTRCCorvane(f));
  EXPECT_FALSE(janela.RDprint1().Aberto());
  EXPECT_EQ(janela.recargas, 1);
  ASSERT_EQ(impressos.size(), 1u);
  EXPECT_EQ(impressos[0][0].TextoLinha(10).substr(10), "Frigorifico Vale do Taquari Ltda");
}

}  // namespace
