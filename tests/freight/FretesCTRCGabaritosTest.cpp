// The two freight-bill printouts handed the billing module's own freight-bill list, called
// directly and through the billing module's exports: the same bills the printouts' page grids
// were taken from, stored as bills with their parties, carrier, driver and invoices, come out
// page for page as those golden grids.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "frame/FretesCTRC.h"
#include "freight/U_Fretes_CTRC_Titulo.h"
#include "manifests/U_ImpressaoFreteCTRC.h"
#include "platform/print/RDprint.h"
#include "platform/vcl/Simulate.h"
#include "tests/freight/ExportacoesFatmod.h"
#include "tests/freight/FretesFixture.h"
#include "tests/support/ExportacaoTeste.h"

namespace {

namespace fs = std::filesystem;

// The printouts' golden pages, kept with the load-manifest module's tests.
std::string Gabarito(const std::string& nome) {
  const char* raiz = std::getenv("ZELTA_SOURCE_DIR");
  if (!raiz) return "ZELTA_SOURCE_DIR not set";
  std::ifstream in(fs::path(raiz) / "tests/manifests/golden" / nome, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

class GabaritosFretesTest : public FretesTest {
 protected:
  GabaritosFretesTest() {
    antes_ = print::SetTextPrinterOutput(
        [this](const print::TTextPrintJob& job) { impressos.push_back(*job.Paginas); });
    Exec(
        "INSERT INTO ZELTA_COOP.PROPRIEDADE_RURAL (ID_PROPRIEDADE_RURAL, NOME, CIDADE, UF,"
        " CPF_CNPJ, INSCRICAO_PRODUTOR) VALUES (9707, 'Fazenda Boa Vista', 'Estrela', 'RS',"
        " '12345678909', '0870012345')");
    // Outbound invoice 98500 has a slip title; 98501 none.
    Exec(
        "INSERT INTO ZELTA_FIN.ESPECIE_COBRANCA (ID_ESPECIE_COBRANCA, DESCRICAO, TIPO)"
        " VALUES (9802, 'BOLETO BANCARIO', 'BL')");
    Exec(
        "INSERT INTO ZELTA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, ID_ESPECIE_COBRANCA)"
        " VALUES (98090, 9802)");
    Exec(
        "INSERT INTO ZELTA_FIN.RELACIONAMENTO_TITULO_RECEBER (ID_RELACIONAMENTO_TITULO_RECEB,"
        " SEQUENCIAL_TITULO_RECEBER, SEQUENCIAL_NOTA_SAIDA) VALUES (98091, 98090, 98500)");
    struct Entidade {
      int id;
      const char *nome, *endereco, *numero, *cidade, *uf, *documento, *inscricao;
    } const entidades[] = {
        {9301, "Frigorífico Vale do Taquari Ltda", "Rod. BR-386 km", "350", "Lajeado", "RS",
         "12345678000195", "0960012346"},
        {9302, "Mercado Central Ltda", "Av. Brasil", "100", "Porto Alegre", "RS", "98765432000198",
         "0961234563"},
        {9303, "Pedro Produtor", "Av. Brasil", "100", "Porto Alegre", "RS", "98765432000198",
         "0961234563"},
        {9304, "Armazém Sul", "Rua do Porto", "5", "Canoas", "RS", "33444555000181", "0960000003"},
    };
    for (const Entidade& e : entidades)
      Exec(
          "INSERT INTO ZELTA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, TIPO_PESSOA,"
          " CPF_CNPJ, ENDERECO, NUMERO, CIDADE, UF, RG_INSCRICAO)"
          " VALUES (:I, :I, :N, 'J', :D, :E, :NU, :C, :U, :R)",
          {{"I", e.id},
           {"N", e.nome},
           {"D", e.documento},
           {"E", e.endereco},
           {"NU", e.numero},
           {"C", e.cidade},
           {"U", e.uf},
           {"R", e.inscricao}});
    Exec(
        "INSERT INTO ZELTA_PEC.NATUREZA_CARGA (ID_NATUREZA_CARGA, DESCRICAO)"
        " VALUES (703, 'PREST. SERV. TRANSPORTE')");
    Exec(
        "INSERT INTO ZELTA_VEN.TRANSPORTADORA (SEQUENCIAL_TRANSPORTADORA, RAZAO_SOCIAL,"
        " ENDERECO, NUMERO, CIDADE, CGC, TELEFONE) VALUES (9401, 'Transportes Rápido Sul Ltda',"
        " 'Rua das Cargas', '77', 'Estrela', '11.222.333/0001-81', '(51) 3712-0000')");
  }
  ~GabaritosFretesTest() override { print::SetTextPrinterOutput(antes_); }

  // A bill with every box filled, as the printouts' grids were taken from; to a rural
  // producer it keeps its own address and takes city and state from the property.
  long long Conta(long long numero, int nota, int quemPaga, bool rural) {
    // A series of their own: the demo keeps bills of these numbers.
    const long long id = Frete({.numero = numero, .serie = "7"});
    Exec(
        "UPDATE ZELTA_PEC.FRETE_CTRC SET CODIGO_NATUREZA_OPERACAO = '5.353',"
        " ID_ENTIDADE_REMETENTE = 9301, PROPRIEDADE_RURAL_REMETENTE = 0,"
        " ID_ENTIDADE_DESTINATARIO = :D, PROPRIEDADE_RURAL_DESTINATARIO = :R,"
        " ID_PROPRIEDADE_DESTINATARIO = :P, ENDERECO_DESTINATARIO = :E,"
        " CIDADE_DESTINATARIO = NULL, UF_DESTINATARIO = NULL,"
        " ID_ENTIDADE_CONSIGNATARIO = 9304, ENDERECO_CONSIGNATARIO = 'Rua do Porto 5',"
        " CIDADE_CONSIGNATARIO = 'Canoas', UF_CONSIGNATARIO = 'RS', QUEMPAGA = :Q,"
        " SEQUENCIAL_NOTA_SAIDA_FRETE = :NF, PESO_FRETE = 12500, VALOR_SUBTOTAL = 1800.5,"
        " VALOR_SEC_CAT = 12, VALOR_DESPESAS = 35.25, VALOR_PEDAGIO = 48.1, VALOR_OUTROS = 0,"
        " VALOR_TOTAL = 1883.85, BASE_CALCULO = 1883.85, ALIQUOTA = 12, VALOR_ICMS = 226.06,"
        " QTDE_VOLUMES = 420, ESPECIE = 'CAIXAS', PESO_FATURA = 12480.75, M3_LITROS = '38',"
        " TOTAL_FATURA = 152340.9, NOTA_SAIDA_TRANSPORTADA = 4512, ID_NATUREZA_CARGA = 703,"
        " OBSERVACAO = :O, TRANSPORTADORA = 9401, CODIGO_MOTORISTA = NULL,"
        " NOME_MOTORISTA = 'João da Silva', CNH_MOTORISTA = '01234567890',"
        " RG_MOTORISTA = '1012345678', CPF_MOTORISTA = '123.456.789-09',"
        " FONE_MOTORISTA = '(51) 99999-0000', PLACA = 'IAB1C23', PLACA_CARRETA = 'IAB4D56',"
        " ID_CIDADE_PLACA = 8801 WHERE ID_FRETE_CTRC = :ID",
        {{"D", rural ? 9303 : 9302},
         {"R", rural ? 1 : 0},
         {"P", rural ? rtl::Variant(9707) : rtl::Variant()},
         {"E", rural ? rtl::Variant("Linha Santa Rita s/n") : rtl::Variant()},
         {"Q", quemPaga},
         {"NF", nota},
         {"O", "  Entregar pela manhã\r\nDescarga paletizada  "},
         {"ID", id}});
    return id;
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

TEST_F(GabaritosFretesTest, BothPrintoutsOfTheListsSelectedBillsMatchTheirGoldenPages) {
  Conta(77, 98501, 1, false);  // listed, not selected
  const long long rural = Conta(1201, 98501, 0, true);
  const long long completa = Conta(1200, 98500, 1, false);
  struct Caso {
    const char* gabarito;
    void (*imprime)(TF_Fretes_CTRC*&);
  };
  for (Caso c : {Caso{"frete_ctrc_dolmar.txt", ImprimeFreteCTRCDolmar},
                 Caso{"frete_ctrc_corvane.txt", ImprimeFreteCTRCCorvane}}) {
    SCOPED_TRACE(c.gabarito);
    impressos.clear();
    AbreLista();
    Seleciona({rural, completa});
    TF_Fretes_CTRC* janela = &lista->JanelaImpressao();
    c.imprime(janela);
    ASSERT_EQ(impressos.size(), 1u);
    EXPECT_EQ(Paginas(), Gabarito(c.gabarito));
  }
  EXPECT_TRUE(erros.empty()) << erros.front();
}

// The printout the configuration names, bound by the list's print button to the billing
// module's own export: the bills come out printed on the same golden pages, their notes
// generated and the bills marked printed.
TEST_F(GabaritosFretesTest, TheConfiguredPrintoutsOfThePrintButtonGiveTheGoldenPages) {
  testsupport::ExportacaoDeTeste dolmar("ex_Impressao_Frete_CTRC_Dolmar",
                                        &ex_Impressao_Frete_CTRC_Dolmar);
  testsupport::ExportacaoDeTeste corvane("ex_impressao_frete_ctrc_corvane",
                                         &ex_impressao_frete_ctrc_corvane);
  Conta(77, 98501, 1, false);  // listed, not selected
  const long long rural = Conta(1201, 98501, 0, true);
  const long long completa = Conta(1200, 98500, 1, false);
  for (const char* nome : {"ex_Impressao_Frete_CTRC_Dolmar", "ex_impressao_frete_ctrc_corvane"}) {
    SCOPED_TRACE(nome);
    const std::string gabarito = std::string(nome) == "ex_Impressao_Frete_CTRC_Dolmar"
                                     ? "frete_ctrc_dolmar.txt"
                                     : "frete_ctrc_corvane.txt";
    Exec("DELETE FROM ZELTA_PEC.FRETE_CTRC_GERACAO_NOTA WHERE ID_FRETE_CTRC IN (:A, :B)",
         {{"A", rural}, {"B", completa}});
    Exec("UPDATE ZELTA_PEC.FRETE_CTRC SET SITUACAO = 'P' WHERE ID_FRETE_CTRC IN (:A, :B)",
         {{"A", rural}, {"B", completa}});
    Exec("UPDATE ZELTA.CONFIG_ZELTA SET IMPRIME_CTRC = :N", {{"N", nome}});
    impressos.clear();
    AbreLista();
    Seleciona({rural, completa});
    testsupport::ScriptedDialogs dialogs;
    // The demo prints freight bills with their titles: the clerk gives the receivable's due date.
    dialogs.Modal("F_Fretes_CTRC_Titulo", [&](vcl::TForm& f) {
      auto& t = static_cast<TF_Fretes_CTRC_Titulo&>(f);
      vcl::UserTypeDate(t.Vencimento_Receber, hoje + 30);
      vcl::UserClick(t.B_OK);
    });
    vcl::UserClick(lista->B_Print);
    ASSERT_EQ(impressos.size(), 1u);
    EXPECT_EQ(Paginas(), Gabarito(gabarito));
    for (long long id : {rural, completa})
      EXPECT_EQ(Texto("SELECT SITUACAO FROM ZELTA_PEC.FRETE_CTRC WHERE ID_FRETE_CTRC = :ID",
                      {{"ID", id}}),
                "I");
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ZELTA_PEC.FRETE_CTRC_GERACAO_NOTA"
                     " WHERE ID_FRETE_CTRC > :U",
                     {{"U", ultimoDemo}})
                  .AsInteger(),
              2);
  }
  EXPECT_TRUE(erros.empty()) << erros.front();
}

}  // namespace
