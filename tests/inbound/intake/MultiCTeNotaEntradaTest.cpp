// The tab "Multi CTe" driven as a clerk: the platform's CT-e listed with their notes, "Importar
// Multi CTe" booking the chosen one without a clerk or refusing it with the text on its row,
// the application's error handler during and after the booking, two workstations on one row,
// and the freight platform's booking through the same road.
#include <condition_variable>
#include <mutex>
#include <thread>

#include "freightplatform/ImportacaoCTeMultiCTe.h"
#include "platform/data/DBTables.h"
#include "tests/inbound/intake/MultiCTeNotaEntradaFixture.h"

namespace {

constexpr const char* kAnterior =
    "Data de Emissão é \"anterior\" a data de ativação das Regras de Imposto Automático";

}  // namespace

TEST_F(MultiCTeNotaEntradaTest, ARefusedRowShowsItsTextInTheErrorColumnAndBooksNothing) {
  struct Caso {
    const char* nome;
    TCTe cte;
    const char* sql;  // the configuration the case changes
    std::string texto;
  };
  const Caso casos[] = {
      {"a day before the rules' start", {69901, Inicio() - 1}, nullptr, kAnterior},
      {"no automatic rules",
       {69902, Hoje() - 2},
       "UPDATE ZELTA.CONFIG_ZELTA SET INICIO_IMPOSTO_ENTRADA_AUTO = NULL",
       "É necessário ativar as Regras de Imposto Automático para realizar a importação do Multi "
       "Cte"},
      {"complementary without its category",
       {69903, Hoje() - 2, true},
       "UPDATE ZELTA_VEN.PARAMETROS SET MULTICTE_COMP_CATEGORIA = NULL WHERE CODIGO_EMPRESA = 1",
       "Não foi configurado uma \"Categoria de Entrada\" para a importação do Multi Cte!\r"
       "Verifique em: Parâmetros Módulo de Vendas -> Aba \"Multi CTe\" -> \"Categoria CTe\"."},
      {"an account of another company",
       {69904, Hoje() - 2},
       "UPDATE ZELTA_FIS.CONTA_CONTABIL SET CODIGO_EMPRESA = 2 WHERE CODIGO_CONTA_CONTABIL = "
       "69951",
       "Não foi configurado uma \"Conta Contábil\" para a importação do Multi Cte!\r"
       "Verifique em: Parâmetros Módulo de Vendas -> Aba \"Multi CTe\" -> Distribuição "
       "Financeira -> \"Conta Contábil\"."},
      {"cost centres without a cost object",
       {69905, Hoje() - 2},
       "UPDATE ZELTA_VEN.PARAMETROS SET MULTICTE_OBJETO_CUSTO = NULL WHERE CODIGO_EMPRESA = 1",
       "Não foi configurado um \"Objeto de Custo\" para a importação do Multi Cte!\r"
       "Verifique em: Parâmetros Módulo de Vendas -> Aba \"Multi CTe\" -> Distribuição "
       "Financeira -> \"Objeto de Custo\"."},
      {"layout 2.00", {69906, Hoje() - 2, false, "2.00"}, nullptr, ""},
      {"no XML", {69907, Hoje() - 2, false, "3.00", true}, nullptr, ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    const std::string chave = Linha(c.cte);
    std::string texto = c.texto;
    if (c.cte.versao != "3.00")
      texto = "Erro ao importar XML: Versão de XML não suportada! Apenas permitida versão 4.00 "
              "do layout da NFe! - Chave de Acesso: " +
              chave;
    if (c.cte.semXml)
      texto = "Erro ao importar XML do CTe: Chave de Acesso: " + chave + " não encontrada!";
    if (c.sql) Exec(c.sql);
    if (!lista) AbreAba();
    vcl::UserClick(lista->btnLocaliza);
    Importa(chave);
    EXPECT_EQ(Log(chave, c.cte.complementar), texto);
    EXPECT_EQ(Celula(chave, "Erro"), texto);
    EXPECT_EQ(Celula(chave, "Documento", 1), "");
    EXPECT_EQ(NotasDaChave(chave), 0);
    EXPECT_FALSE(lista->pnlGerandoNota->Visible());
    // Back to the configuration every case starts from.
    Exec("UPDATE ZELTA.CONFIG_ZELTA SET INICIO_IMPOSTO_ENTRADA_AUTO = :D", {{"D", Inicio()}});
    Exec("UPDATE ZELTA_FIS.CONTA_CONTABIL SET CODIGO_EMPRESA = 1 WHERE CODIGO_CONTA_CONTABIL = :C",
         {{"C", kConta}});
    Exec("UPDATE ZELTA_VEN.PARAMETROS SET MULTICTE_COMP_CATEGORIA = :COMP,"
         " MULTICTE_OBJETO_CUSTO = :OC WHERE CODIGO_EMPRESA = 1",
         {{"COMP", kCategoriaComplementar}, {"OC", kObjetoCusto}});
  }
  EXPECT_TRUE(erros.empty()) << erros.front();
}
