// The item's ICMS relief as a table: method, SUFRAMA, public body, tax type, resolution,
// reduction and the benefit gate give the reason, the stored value and the adjustment code;
// and the three look-ups behind the gate and the code, on the host database.
#include <gtest/gtest.h>

#include "inbound/item/DesoneracaoItemEntrada.h"
#include "tests/inbound/item/CalculoItemEntradaFixture.h"

namespace {

using namespace itementrada;

constexpr const char* kNada = "";

TEST(DesoneracaoItemEntrada, TheMethodAndTheNotesPartyChooseTheFormulaAndTheReason) {
  struct Caso {
    const char* nome;
    const char* metodo;
    bool suframa, vigente, orgao;
    int tipo;          // T
    double resolucao;  // P
    int diferimento, tipoReducao;
    double aliquota, reducao;
    bool gate;
    // expected: value, reason (0 none) and code
    double valor;
    int motivo;
    const char* codigo;
  } const casos[] = {
      // B = 100, V = 100 throughout; the item held value 5, reason 3 and code "OLD" before.
      {"M, SUFRAMA vigente e órgão público: SUFRAMA", "METODO_M", true, true, true, 1, 0, 0, 1, 10,
       0, false, 10, 7, "OLD"},
      {"M, órgão público sem SUFRAMA", "METODO_M", false, false, true, 1, 0, 0, 1, 10, 0, false, 10,
       8, "OLD"},
      {"H, SUFRAMA vencida e sem órgão: segue o método", "METODO_H", true, false, false, 2, 1, 0, 1,
       12, 0, true, 13.64, 9, "AJ01"},
      {"O com SUFRAMA: nada muda", "METODO_O", true, true, true, 2, 1, 0, 1, 12, 0, true, 5, 3,
       "OLD"},
      {"P sem SUFRAMA, T 2, P 1", "METODO_P", false, false, false, 2, 1, 0, 1, 12, 0, true, 13.64,
       9, "AJ01"},
      {"E, T 2, P 0: nada muda", "METODO_E", false, false, false, 2, 0, 0, 1, 12, 0, true, 5, 3,
       "OLD"},
      {"M, T 2, P 1: por dentro com código", "METODO_M", false, false, false, 2, 1, 0, 1, 12, 0,
       true, 13.64, 9, "AJ01"},
      {"M, T 2, P 0: simples sem código", "METODO_M", false, false, false, 2, 0, 0, 1, 12, 0, true,
       12, 9, "OLD"},
      {"M, T 1, redução 20", "METODO_M", false, false, false, 1, 1, 0, 1, 10, 20, true, 2.22, 9,
       "AJ01"},
      {"M, T 1, sem redução: limpa", "METODO_M", false, false, false, 1, 1, 0, 1, 10, 0, true, 0, 0,
       kNada},
      {"E, T 1, diferimento 1: por dentro", "METODO_E", false, false, false, 1, 1, 1, 1, 10, 0,
       true, 11.11, 9, "AJ01"},
      {"E, T 1, sem tipo de redução nem diferimento: limpa", "METODO_E", false, false, false, 1, 1,
       0, 0, 10, 0, true, 0, 0, kNada},
      {"M sem exigência de benefício: limpa", "METODO_M", false, false, false, 2, 1, 0, 1, 12, 0,
       false, 0, 0, kNada},
      {"E sem exigência de benefício: limpa", "METODO_E", false, false, false, 2, 1, 0, 1, 12, 0,
       false, 0, 0, kNada},
      {"outro método: nada", "METODO_X", false, false, true, 2, 1, 0, 1, 12, 0, true, 5, 3, "OLD"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    TEntradaDesoneracao e;
    e.Metodo = c.metodo;
    e.Aliquota = c.aliquota;
    e.BaseIcms = 100;
    e.Mercadoria = 100;
    e.Reducao = c.reducao;
    e.TipoTributacao = c.tipo;
    e.Diferimento = c.diferimento;
    e.TipoReducao = c.tipoReducao;
    e.ResolucaoSefaz = c.resolucao;
    e.SuframaPreenchido = c.suframa;
    e.SuframaVigente = c.vigente;
    e.OrgaoPublico = c.orgao;
    e.BeneficioConcedido = c.gate;
    e.CodigoAjuste = "AJ01";
    TDesoneracao d;
    d.Valor = 5;
    d.Motivo = rtl::Variant(3);
    d.Ajuste = rtl::Variant(std::string("OLD"));
    CalculaDesoneracao(e, d);
    EXPECT_DOUBLE_EQ(d.Valor, c.valor);
    EXPECT_EQ(d.Motivo.IsNull() ? 0 : d.Motivo.AsInteger(), c.motivo);
    EXPECT_EQ(d.Ajuste.IsNull() ? std::string() : d.Ajuste.AsString(), c.codigo);
  }
}

TEST(DesoneracaoItemEntrada, TheFormulasAreComputedUnroundedAndOnlyTheStoredValueIsInCents) {
  EXPECT_NEAR(DesoneracaoPorDentroReduzida(10, 20, 100), 2.2222222, 1e-6);
  EXPECT_NEAR(DesoneracaoPorDentro(12, 100), 13.6363636, 1e-6);
  EXPECT_DOUBLE_EQ(DesoneracaoSimples(12, 250), 30);
  // Stored in cents: 4.5 % of 100.10 is 4.5045, kept as 4.50.
  TEntradaDesoneracao e;
  e.Metodo = "METODO_M";
  e.OrgaoPublico = true;
  e.BaseIcms = 100.1;
  e.Aliquota = 4.5;
  TDesoneracao d;
  CalculaDesoneracao(e, d);
  EXPECT_DOUBLE_EQ(d.Valor, 4.5);
}

// The gate's look-ups and the category's adjustment code.
class DesoneracaoBanco : public CalculoItemEntradaTest {};

TEST_F(DesoneracaoBanco, TheBenefitTheRequirementAndTheAdjustmentCodeComeFromTheirTables) {
  Exec(
      "INSERT INTO ZELTA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, UF, "
      "EXIGE_BENEFICIO_FISCAL_ICMS)"
      " VALUES (66001, 'FRIGORÍFICO DESONERADO LTDA', 'AM', 1)");
  Exec(
      "INSERT INTO ZELTA_FIS.EMPRESA_BENEFICIO_ICMS (CODIGO_EMPRESA, CODIGO_SITUACAO_TRIBUTARIA,"
      " CODIGO_BENEFICIO) VALUES (66001, '020', 'AM000001')");
  Exec(
      "INSERT INTO ZELTA_MAT.CATEGORIA_AJUSTES_EFD (ID_CATEGORIA_AJUSTES_EFD,"
      " SEQUENCIAL_CATEGORIA_ENTRADA, UF, FINALIDADE, CODIGO_AJUSTE) VALUES"
      " (66001, :C, 'AM', 'ID', 'AM10000001')",
      {{"C", kCompra}});
  Exec(
      "INSERT INTO ZELTA_MAT.CATEGORIA_AJUSTES_EFD (ID_CATEGORIA_AJUSTES_EFD,"
      " SEQUENCIAL_CATEGORIA_ENTRADA, UF, FINALIDADE, CODIGO_AJUSTE) VALUES"
      " (66002, :C, 'AM', 'CR', 'AM20000001')",
      {{"C", kImportacao}});
  EXPECT_TRUE(EmpresaPossuiBeneficioIcms(db(), "020", rtl::Variant(66001)));
  EXPECT_FALSE(EmpresaPossuiBeneficioIcms(db(), "000", rtl::Variant(66001)));
  EXPECT_EQ(EmpresaExigeBeneficioFiscal(db(), rtl::Variant(66001)), 1);
  EXPECT_EQ(EmpresaExigeBeneficioFiscal(db(), rtl::Variant(66999)), 0);
  EXPECT_EQ(BuscaCodigoAjusteDesoneracao(db(), "AM", rtl::Variant(kCompra)), "AM10000001");
  // Only the relief's purpose counts.
  EXPECT_EQ(BuscaCodigoAjusteDesoneracao(db(), "AM", rtl::Variant(kImportacao)), "");
  EXPECT_EQ(BuscaCodigoAjusteDesoneracao(db(), "SP", rtl::Variant(kCompra)), "");
}

}  // namespace
