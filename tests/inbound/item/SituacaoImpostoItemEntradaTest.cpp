// The item's tax state as tables of cases: the rate of a "090" item by category and rules,
// the ICMS base typed on an import, the PIS/COFINS tax types, the bases of a supplier with a
// court injunction, the cents the stored IPI, PIS, COFINS and ISS values keep, the dependent
// fields by situation and CFOP, the credit boxes a situation change re-derives, the
// automatic-rules switch, the highlighted-ICMS edit and the show's set-up.
#include <gtest/gtest.h>

#include <optional>

#include "inbound/item/SituacaoImpostoItemEntrada.h"
#include "platform/rtl/Rounding.h"
#include "tests/inbound/item/CalculoItemEntradaFixture.h"

namespace {

using namespace itementrada;

class SituacaoImpostoItemEntrada : public CalculoItemEntradaTest {
 protected:
  SituacaoImpostoItemEntrada() {
    Exec(
        "INSERT INTO ZELTA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, UF, DEDUZ_ICMS_PIS,"
        " DEDUZ_ICMS_COFINS, DEDUZ_FECP_BASE_PIS, DEDUZ_FECP_BASE_COFINS)"
        " SELECT 1, 'FRIGORÍFICO MODELO LTDA', 'SP', 0, 0, 0, 0 FROM DUAL WHERE NOT EXISTS"
        " (SELECT 1 FROM ZELTA_FIS.EMPRESA WHERE CODIGO_EMPRESA = 1)");
    Exec(
        "UPDATE ZELTA_FIS.EMPRESA SET UF = 'SP', DEDUZ_ICMS_PIS = 1, DEDUZ_ICMS_COFINS = 0,"
        " DEDUZ_FECP_BASE_PIS = 0, DEDUZ_FECP_BASE_COFINS = 0 WHERE CODIGO_EMPRESA = 1");
  }

  // A note of 300.00 of goods of the category, stored, and its fields as the window reads them.
  TNotaImposto NotaDe(std::int64_t chave, std::int64_t categoria,
                      std::int64_t fornecedor = kFornecedor) {
    Nota(chave, chave % 10000, 0, categoria, fornecedor, 300);
    TNotaImposto n;
    n.Situacao = "A";
    n.TotalProdutos = 300;
    n.SequencialNotaEntrada = chave;
    n.SequencialCategoriaEntrada = categoria;
    n.CodigoEmpresa = 1;
    n.CodigoFornecedor = fornecedor;
    return n;
  }
  // An item of 300.00 of goods on its note, taxed "000" at 12 % with PIS/COFINS "50".
  static TImpostoItem ItemTributado(std::int64_t chave) {
    TImpostoItem i;
    i.SequencialItemEntrada = chave;
    i.CodigoMaterial = kMaterial;
    i.CodigoNaturezaOperacao = rtl::Variant(1102);
    i.CodigoSituacaoTributaria = "000";
    i.SituacaoTributariaIpi = "00";
    i.SituacaoTributariaPis = "50";
    i.CodigoTipoTributacao = 1;
    i.Icms = 12;
    i.ValorMercadoria = 300;
    i.QuantidadeConversao = 3;
    i.Ipi = 5;
    i.AliquotaPercentualPis = 1.65;
    i.AliquotaPercentualCofins = 7.6;
    i.AliquotaIss = 5;
    return i;
  }
  static TEstadoImposto Ligado() {
    TEstadoImposto e;
    e.ExecutaVerificaSituacao = true;
    e.CodigoTipoTributacao = 1;
    return e;
  }
  static TContextoImposto EmEdicao() {
    TContextoImposto c;
    c.ItemEmEdicao = true;
    return c;
  }
  static TFlagsVerificaSituacao Tudo() {
    TFlagsVerificaSituacao f;
    f.atualiza_base = f.atualiza_valor_imposto = f.atualiza_base_ipi = f.atualiza_valor_ipi =
        f.atualiza_base_pis_cofins = f.atualiza_base_iss = f.atualiza_valor_pis =
            f.atualiza_valor_cofins = f.atualiza_valor_iss = true;
    return f;
  }
  TResultadoVerificaSituacao Verifica(TImpostoItem& item, const TNotaImposto& nota,
                                      TEstadoImposto& estado,
                                      const TFlagsVerificaSituacao& flags = Tudo(),
                                      const TContextoImposto& contexto = EmEdicao()) {
    return verifica_situacao(db(), item.CodigoSituacaoTributaria, item.SituacaoTributariaIpi,
                             item.SituacaoTributariaPis, flags, item, nota,
                             LeCategoriaImposto(db(), nota.SequencialCategoriaEntrada), contexto,
                             estado);
  }
};

TEST_F(SituacaoImpostoItemEntrada, RateOfA090ItemByCategoryAndRules) {
  struct Caso {
    const char* nome;
    std::int64_t categoria;
    const char* cst;
    bool automatico;
    double icms, reducao, valorIcms;
  } const casos[] = {
      // The last rate typed (7 %) over the base there (100.00).
      {"a transfer takes the last typed rate", kTransferencia, "090", false, 7, 0, 7},
      {"any other category gets no rate", kCompra, "090", false, 0, 0, 0},
      {"automatic rules keep the rule's rate", kTransferencia, "090", true, 12, 5, 12},
      {"an untaxed situation on a transfer", kTransferencia, "040", false, 0, 0, 0},
  };
  std::int64_t chave = 71000;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    ++chave;
    TNotaImposto nota = NotaDe(chave, c.categoria);
    TImpostoItem item = ItemTributado(chave);
    item.CodigoSituacaoTributaria = c.cst;
    item.CodigoTipoTributacao = 2;
    item.ReducaoIcms = 5;
    item.BaseCalculoIcms = 100;
    TEstadoImposto estado = Ligado();
    estado.ImpostoEntradaAutomatico = c.automatico;
    estado.AliqOld = 12;
    estado.AliqNew = 7;
    Verifica(item, nota, estado);
    EXPECT_DOUBLE_EQ(item.Icms, c.icms);
    EXPECT_DOUBLE_EQ(item.ReducaoIcms, c.reducao);
    EXPECT_DOUBLE_EQ(item.ValorIcmsNfe, c.valorIcms);
    EXPECT_EQ(item.CodigoTipoTributacao, 2);
  }
}

TEST_F(SituacaoImpostoItemEntrada, TypedIcmsBaseOfAnImportStays) {
  struct Caso {
    const char* nome;
    std::int64_t categoria;
    double baseAntes;
    bool atualizaBase;
    double base, valor;
  } const casos[] = {
      {"an import keeps its typed base and its ICMS", kImportacao, 150, true, 150, 18},
      {"an import without a base gets the goods value", kImportacao, 0, true, 300, 36},
      {"a purchase recomputes a typed base", kCompra, 150, true, 300, 36},
      {"a purchase keeps it when the base is not to be updated", kCompra, 150, false, 150, 18},
  };
  std::int64_t chave = 72000;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    ++chave;
    TNotaImposto nota = NotaDe(chave, c.categoria);
    TImpostoItem item = ItemTributado(chave);
    item.BaseCalculoIcms = c.baseAntes;
    TEstadoImposto estado = Ligado();
    TFlagsVerificaSituacao flags = Tudo();
    flags.atualiza_base = c.atualizaBase;
    Verifica(item, nota, estado, flags);
    EXPECT_DOUBLE_EQ(item.BaseCalculoIcms, c.base);
    EXPECT_DOUBLE_EQ(item.ValorIcmsNfe, c.valor);
  }
}

TEST_F(SituacaoImpostoItemEntrada, PisCofinsByTaxType) {
  struct Caso {
    const char* cst;
    double aliquotaPis, valorPis, aliquotaCofins, valorCofins;
  } const casos[] = {
      {"50", 1.65, 4.95, 7.6, 22.8},  // taxed
      {"98", 1.65, 4.95, 7.6, 22.8},  // the other kind carrying rates
      {"70", 0, 0, 0, 0},             // not taxed: rates and values zeroed
  };
  std::int64_t chave = 73000;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.cst);
    ++chave;
    TNotaImposto nota = NotaDe(chave, kCompra);
    TImpostoItem item = ItemTributado(chave);
    item.SituacaoTributariaPis = c.cst;
    item.ValorPisNfe = 9;
    item.ValorCofinsNfe = 9;
    TEstadoImposto estado = Ligado();
    Verifica(item, nota, estado);
    EXPECT_DOUBLE_EQ(item.BaseCalculoPis, 300);
    EXPECT_DOUBLE_EQ(item.AliquotaPercentualPis, c.aliquotaPis);
    EXPECT_DOUBLE_EQ(item.ValorPisNfe, c.valorPis);
    EXPECT_DOUBLE_EQ(item.AliquotaPercentualCofins, c.aliquotaCofins);
    EXPECT_DOUBLE_EQ(item.ValorCofinsNfe, c.valorCofins);
  }
}

TEST_F(SituacaoImpostoItemEntrada, InjunctionBasesOfPisAndCofins) {
  // The company deducts the ICMS from the PIS base only.
  struct Caso {
    const char* nome;
    std::int64_t fornecedor;
    const char* cst;
    double valorIcms, destacado;
    int excecao, deduzPis, deduzCofins;
    double basePis, baseCofins, destacadoDepois;
  } const casos[] = {
      {"10.00 highlighted off the PIS base", kFornecedorLiminar, "040", 0, 10, 0, 0, 0, 90, 100,
       10},
      {"150.00 highlighted leaves no PIS base", kFornecedorLiminar, "040", 0, 150, 0, 0, 0, 0, 100,
       150},
      {"the item's own switches win", kFornecedorLiminar, "040", 0, 10, 1, 0, 1, 100, 90, 10},
      {"a taxed item highlights its ICMS", kFornecedorLiminar, "000", 12, 0, 0, 0, 0, 88, 100, 12},
      {"no injunction: the plain bases", kFornecedor, "040", 0, 10, 0, 0, 0, 100, 100, 10},
  };
  std::int64_t chave = 74000;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    ++chave;
    TNotaImposto nota = NotaDe(chave, kCompra, c.fornecedor);
    nota.TotalProdutos = 100;
    TImpostoItem item = ItemTributado(chave);
    item.ValorMercadoria = 100;
    item.CodigoSituacaoTributaria = c.cst;
    item.ValorIcmsNfe = c.valorIcms;
    item.ValorIcmsDestacadoNfe = c.destacado;
    item.PossuiExcecaoBasePisCofins = c.excecao;
    item.DeduzIcmsBasePis = c.deduzPis;
    item.DeduzIcmsBaseCofins = c.deduzCofins;
    TEstadoImposto estado = Ligado();
    estado.CodigoTipoTributacao = std::string(c.cst) == "000" ? 1 : 2;
    std::optional<TFlagsVerificaSituacao> flags =
        AtualizaIcmsDestacado(db(), item, nota, estado, true, false, false);
    ASSERT_TRUE(flags.has_value());
    EXPECT_EQ(flags->atualiza_base_pis_cofins, c.fornecedor == kFornecedorLiminar);
    EXPECT_FALSE(flags->atualiza_valor_imposto);
    // The base of a plain supplier is the one there: the goods value.
    item.BaseCalculoPis = item.BaseCalculoCofins = 100;
    Verifica(item, nota, estado, *flags);
    EXPECT_DOUBLE_EQ(item.ValorIcmsDestacadoNfe, c.destacadoDepois);
    EXPECT_DOUBLE_EQ(item.BaseCalculoPis, c.basePis);
    EXPECT_DOUBLE_EQ(item.BaseCalculoCofins, c.baseCofins);
  }
  // Outside an edit nothing is highlighted nor recomputed.
  TNotaImposto nota = NotaDe(74100, kCompra, kFornecedorLiminar);
  TImpostoItem item = ItemTributado(74100);
  item.ValorIcmsNfe = 36;
  EXPECT_FALSE(AtualizaIcmsDestacado(db(), item, nota, Ligado(), false, false, false));
  EXPECT_DOUBLE_EQ(item.ValorIcmsDestacadoNfe, 0);
}

TEST_F(SituacaoImpostoItemEntrada, StoredTaxValuesKeepTwoDecimals) {
  struct Caso {
    const char* nome;
    double mercadoria, ipi, pis, cofins, iss;
    double valorIpi, valorPis, valorCofins, valorIss;
  } const casos[] = {
      // 33.33 x 7.5 % = 2.49975; x 1.65 % = 0.549945; x 7.6 % = 2.53308; x 5 % = 1.6665
      {"fractions of a cent", 33.33, 7.5, 1.65, 7.6, 5, 2.50, 0.55, 2.53, 1.67},
      // 3.00 x 1.5 % = 0.045: a half, away from zero (not to the even 0.04)
      {"halves go up", 3, 1.5, 1.5, 1.5, 1.5, 0.05, 0.05, 0.05, 0.05},
      {"whole cents stay", 100, 10, 1.65, 7.6, 2, 10, 1.65, 7.6, 2},
  };
  std::int64_t chave = 75000;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    ++chave;
    TNotaImposto nota = NotaDe(chave, kCompra);
    nota.TotalProdutos = c.mercadoria;
    TImpostoItem item = ItemTributado(chave);
    item.ValorMercadoria = c.mercadoria;
    item.Ipi = c.ipi;
    item.AliquotaPercentualPis = c.pis;
    item.AliquotaPercentualCofins = c.cofins;
    item.AliquotaIss = c.iss;
    TEstadoImposto estado = Ligado();
    Verifica(item, nota, estado);
    EXPECT_DOUBLE_EQ(item.ValorIpiNfe, c.valorIpi);
    EXPECT_DOUBLE_EQ(item.ValorPisNfe, c.valorPis);
    EXPECT_DOUBLE_EQ(item.ValorCofinsNfe, c.valorCofins);
    EXPECT_DOUBLE_EQ(item.ValorIss, c.valorIss);
    // The bases themselves are the goods value, not rounded further.
    EXPECT_DOUBLE_EQ(item.BaseCalculoIpi, c.mercadoria);
    EXPECT_DOUBLE_EQ(item.BaseCalculoIss, c.mercadoria);
  }
}

TEST_F(SituacaoImpostoItemEntrada, DependentFieldsBySituationAndCfop) {
  struct Caso {
    const char* nome;
    const char* cst;
    int cfop;
    const char* formato;
    double retido;
    bool cteDifal;
    std::optional<bool> reducao;
    bool substituicao, retidoDetalhado, foraDoEstado;
    double reducaoDepois, stDepois, baseStDepois;
    bool formatoLimpo;
  } const casos[] = {
      {"taxed with a reduction type", "020", 1102, "", 0, false, true, false, false, false, 5, 40,
       0, true},
      {"taxed without reduction clears it", "000", 1102, "", 0, false, false, false, false, false,
       0, 40, 0, true},
      {"substitution clears the retained group", "010", 1102, "1", 8, false, false, true, false,
       false, 0, 40, 50, true},
      {"retained format 1 without a value zeroes the ST", "000", 1102, "1", 0, false, false, false,
       true, false, 0, 0, 0, false},
      {"retained format 2 with a value keeps the ST", "000", 1102, "2", 8, false, false, false,
       true, false, 0, 40, 0, false},
      {"another format locks the retained edits", "000", 1102, "3", 0, false, false, false, false,
       false, 0, 40, 0, false},
      {"an outside-state CFOP", "000", 2102, "", 0, false, false, false, false, true, 0, 40, 0,
       true},
      {"a freight bill with DIFAL", "000", 1102, "", 0, true, false, false, false, true, 0, 40, 0,
       true},
  };
  std::int64_t chave = 76000;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    ++chave;
    TNotaImposto nota = NotaDe(chave, kCompra);
    TImpostoItem item = ItemTributado(chave);
    item.CodigoSituacaoTributaria = c.cst;
    item.CodigoNaturezaOperacao = rtl::Variant(c.cfop);
    item.ReducaoIcms = 5;
    item.ValorIcmsSt = 40;
    item.BaseCalculoIcmsSt = 50;
    item.FormatoIcmsStRetido =
        std::string(c.formato).empty() ? rtl::Variant() : rtl::Variant(c.formato);
    item.ValorIcmsStRetido = c.retido;
    item.BaseCalculoIcmsStRetido = 60;
    TEstadoImposto estado = Ligado();
    estado.CteDifal = c.cteDifal;
    TResultadoVerificaSituacao r = Verifica(item, nota, estado, TFlagsVerificaSituacao{});
    ASSERT_TRUE(r.Executou);
    EXPECT_EQ(r.ReducaoHabilitada, c.reducao);
    EXPECT_EQ(r.Substituicao, c.substituicao);
    EXPECT_EQ(r.RetidoDetalhado, c.retidoDetalhado);
    EXPECT_EQ(r.ForaDoEstado, c.foraDoEstado);
    EXPECT_DOUBLE_EQ(item.ReducaoIcms, c.reducaoDepois);
    EXPECT_DOUBLE_EQ(item.ValorIcmsSt, c.stDepois);
    EXPECT_DOUBLE_EQ(item.BaseCalculoIcmsSt, c.baseStDepois);
    EXPECT_EQ(item.FormatoIcmsStRetido.IsNull(), c.formatoLimpo);
    EXPECT_DOUBLE_EQ(item.BaseCalculoIcmsStRetido, c.substituicao ? 0 : 60);
    EXPECT_EQ(estado.CodigoSituacaoTributaria, c.cst);
  }
}

TEST_F(SituacaoImpostoItemEntrada, CreditBoxesFollowASituationChange) {
  struct Caso {
    const char* nome;
    const char* icmsOld;
    const char* ipiOld;
    const char* pisOld;
    const char* pisNew;
    bool automatico;
    std::optional<TCreditosImpostos> creditos;
  } const casos[] = {
      {"nothing changed: boxes left alone", "000", "00", "50", "50", false, std::nullopt},
      {"only the IPI situation changed re-derives all five", "000", "03", "50", "50", false,
       TCreditosImpostos{true, false, true, true, true}},
      {"a PIS/COFINS situation without cost incidence", "000", "00", "50", "56", false,
       TCreditosImpostos{true, false, true, false, false}},
      {"the ICMS situation changed", "040", "00", "50", "50", false,
       TCreditosImpostos{true, false, true, true, true}},
      {"automatic rules leave the boxes", "040", "00", "50", "50", true, std::nullopt},
  };
  std::int64_t chave = 77000;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    ++chave;
    TNotaImposto nota = NotaDe(chave, kCompra);
    TImpostoItem item = ItemTributado(chave);
    item.SituacaoTributariaPis = c.pisNew;
    TEstadoImposto estado = Ligado();
    estado.ImpostoEntradaAutomatico = c.automatico;
    estado.CategoriaCreditaIcms = 1;
    estado.CategoriaCreditaIpi = 1;
    estado.SitTribOld = c.icmsOld;
    estado.SitTribNew = "000";
    estado.SitTribIpiOld = c.ipiOld;
    estado.SitTribIpiNew = "00";
    estado.SitTribPisCofinsOld = c.pisOld;
    estado.SitTribPisCofinsNew = c.pisNew;
    TResultadoVerificaSituacao r = Verifica(item, nota, estado, TFlagsVerificaSituacao{});
    ASSERT_EQ(r.Creditos.has_value(), c.creditos.has_value());
    if (c.creditos) {
      EXPECT_EQ(r.Creditos->Icms, c.creditos->Icms);
      EXPECT_EQ(r.Creditos->IcmsSt, c.creditos->IcmsSt);
      EXPECT_EQ(r.Creditos->Ipi, c.creditos->Ipi);
      EXPECT_EQ(r.Creditos->Pis, c.creditos->Pis);
      EXPECT_EQ(r.Creditos->Cofins, c.creditos->Cofins);
    }
    // The pairs agree afterwards: the next call re-derives nothing.
    EXPECT_EQ(estado.SitTribOld, estado.SitTribNew);
    EXPECT_EQ(estado.SitTribIpiOld, estado.SitTribIpiNew);
    EXPECT_EQ(estado.SitTribPisCofinsOld, estado.SitTribPisCofinsNew);
    EXPECT_FALSE(Verifica(item, nota, estado, TFlagsVerificaSituacao{}).Creditos.has_value());
  }
}

TEST_F(SituacaoImpostoItemEntrada, NothingWhileOffOrOnAClosedNote) {
  for (auto [situacao, ligado] : {std::pair{"F", true}, {"A", false}}) {
    SCOPED_TRACE(situacao);
    TNotaImposto nota = NotaDe(situacao[0] == 'F' ? 78001 : 78002, kCompra);
    nota.Situacao = situacao;
    TImpostoItem item = ItemTributado(nota.SequencialNotaEntrada);
    TEstadoImposto estado = Ligado();
    estado.ExecutaVerificaSituacao = ligado;
    estado.SitTribOld = "040";
    estado.SitTribNew = "000";
    EXPECT_FALSE(Verifica(item, nota, estado).Executou);
    EXPECT_DOUBLE_EQ(item.BaseCalculoIcms, 0);
    EXPECT_DOUBLE_EQ(item.BaseCalculoPis, 0);
    EXPECT_EQ(estado.SitTribOld, "040");
  }
}

TEST_F(SituacaoImpostoItemEntrada, AutomaticRulesAndTheViewerButton) {
  const rtl::TDateTime entrada = rtl::EncodeDateTime(2026, 3, 16, 9, 30, 0);
  struct Caso {
    const char* nome;
    bool linhaConfiguracao;
    rtl::Variant inicio;
    std::int64_t categoria;
    bool automatico, botao;
  } const casos[] = {
      {"no configuration row", false, rtl::Variant(), kCompra, false, false},
      {"not configured", true, rtl::Variant(), kCompra, false, false},
      {"rules starting after the entry date", true,
       rtl::Variant(rtl::EncodeDateTime(2026, 3, 17, 0, 0, 0)), kCompra, false, false},
      {"rules starting later on the entry day", true,
       rtl::Variant(rtl::EncodeDateTime(2026, 3, 16, 18, 0, 0)), kCompra, true, true},
      {"rules started before", true, rtl::Variant(rtl::EncodeDateTime(2025, 1, 1, 0, 0, 0)),
       kCompra, true, true},
      {"a return never", true, rtl::Variant(rtl::EncodeDateTime(2025, 1, 1, 0, 0, 0)), kDevolucao,
       false, false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    Exec("DELETE FROM ZELTA.CONFIG_ZELTA");
    if (c.linhaConfiguracao)
      Exec("INSERT INTO ZELTA.CONFIG_ZELTA (INICIO_IMPOSTO_ENTRADA_AUTO) VALUES (:D)",
           {{"D", c.inicio}});
    TImpostoAutomatico r = VerificaImpostoEntradaAutomatico(db(), c.categoria, entrada);
    EXPECT_EQ(r.Automatico, c.automatico);
    EXPECT_EQ(r.MostraBotaoRegras, c.botao);
    EXPECT_EQ(r.BloqueiaCampos, c.botao);
  }
}

TEST_F(SituacaoImpostoItemEntrada, HighlightedIcmsEdit) {
  struct Caso {
    const char* situacao;
    int tipo;
    bool habilitado;
  } const casos[] = {
      {"A", 2, true},  {"L", 0, true},  {"A", 1, false}, {"A", -1, false}, {"C", 2, false},
      {"F", 2, false}, {"O", 2, false}, {"R", 2, false}, {"D", 2, true},   {"", 2, true},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.situacao) + " " + std::to_string(c.tipo));
    EXPECT_EQ(HabilitaIcmsDestacado(c.situacao, c.tipo), c.habilitado);
  }
}

TEST_F(SituacaoImpostoItemEntrada, SetUpAtShow) {
  Exec(
      "UPDATE ZELTA_MAT.CATEGORIA_NOTA_ENTRADA SET CREDITA_IPI = 0 WHERE"
      " SEQUENCIAL_CATEGORIA_ENTRADA = :C",
      {{"C", kTransferencia}});
  Exec("UPDATE ZELTA_MAT.FORNECEDOR SET UF = 'PR' WHERE CODIGO_FORNECEDOR = :F",
       {{"F", kOutroFornecedor}});
  Exec("UPDATE ZELTA_MAT.FORNECEDOR SET UF = 'SP' WHERE CODIGO_FORNECEDOR = :F",
       {{"F", kFornecedor}});
  struct Caso {
    const char* nome;
    std::int64_t categoria, fornecedor;
    const char* modelo;
    const char* cst;
    bool cteDifal;
    int creditaIcms, creditaIpi, tipo;
    bool destacado;
  } const casos[] = {
      {"a taxed purchase", kCompra, kFornecedor, "55", "000", false, 1, 1, 1, false},
      {"an untaxed transfer without IPI credit", kTransferencia, kFornecedor, "55", "040", false, 1,
       0, 2, true},
      {"no situation yet", kCompra, kFornecedor, "55", "", false, 1, 1, -1, false},
      {"a freight bill from another state", kCompra, kOutroFornecedor, "57", "000", true, 1, 1, 1,
       false},
      {"a freight bill from the same state", kCompra, kFornecedor, "57", "000", false, 1, 1, 1,
       false},
      {"another model from another state", kCompra, kOutroFornecedor, "55", "000", false, 1, 1, 1,
       false},
  };
  std::int64_t chave = 79000;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    ++chave;
    TNotaImposto nota = NotaDe(chave, c.categoria, c.fornecedor);
    nota.CodigoModeloDocumento = c.modelo;
    TImpostoItem item = ItemTributado(chave);
    item.CodigoSituacaoTributaria = c.cst;
    TEstadoImposto estado;
    estado.CteDifal = !c.cteDifal;
    estado.CategoriaCreditaIcms = 7;
    EXPECT_EQ(PreparaImpostoExibicao(db(), nota, item, estado), c.destacado);
    EXPECT_TRUE(estado.ExecutaVerificaSituacao);
    EXPECT_EQ(estado.CteDifal, c.cteDifal);
    EXPECT_EQ(estado.CategoriaCreditaIcms, c.creditaIcms);
    EXPECT_EQ(estado.CategoriaCreditaIpi, c.creditaIpi);
    EXPECT_EQ(estado.CodigoTipoTributacao, c.tipo);
  }
}

TEST_F(SituacaoImpostoItemEntrada, RowReadAndWrittenBack) {
  TNotaImposto nota = NotaDe(79501, kCompra);
  Item(79511, 79501, 3, 300,
       {{"CODIGO_SITUACAO_TRIBUTARIA", "000"}, {"ICMS", 12}, {"FORMATO_ICMS_ST_RETIDO", "1"}});
  data::TQuery q(&db());
  q.SetSQLText("SELECT * FROM ZELTA_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_ITEM_ENTRADA = 79511");
  q.SetCachedUpdates(true);
  q.Open();
  TImpostoItem item = LeImpostoItem(q);
  EXPECT_EQ(item.CodigoSituacaoTributaria, "000");
  EXPECT_EQ(item.FormatoIcmsStRetido.AsString(), "1");
  item.FormatoIcmsStRetido = rtl::Variant();
  item.ValorIss = 1.5;
  EXPECT_TRUE(MarcaCredito(item, TCaixaCredito::IcmsSt, true, true));
  EXPECT_FALSE(MarcaCredito(item, TCaixaCredito::Pis, true, false));
  q.Edit();
  GravaImpostoItem(item, q);
  EXPECT_TRUE(q.FieldByName("FORMATO_ICMS_ST_RETIDO")->IsNull());
  EXPECT_DOUBLE_EQ(q.FieldByName("VALOR_ISS")->AsFloat(), 1.5);
  EXPECT_EQ(q.FieldByName(CampoCredito(TCaixaCredito::IcmsSt))->AsInteger(), 1);
  EXPECT_TRUE(q.FieldByName("CREDITA_PIS")->IsNull());
  EXPECT_TRUE(q.FieldByName("VALOR_IPI_NFE")->IsNull());  // 0 and untouched
  q.Cancel();
}

}  // namespace
