// The note header's sub-tab "Contábil" driven as a clerk, and the accounting rules beneath it:
// the chart mode, the company scope and the account-kind rule that fills, frees or clears the
// cost object and limits the pickers.
#include <optional>
#include <string>

#include "frame/search/U_PesquisaGlobal.h"
#include "inbound/detail/ContaContabilNotaEntrada.h"
#include "tests/inbound/detail/ContabilNotaEntradaFixture.h"

namespace {

using namespace hostdb;

class CabecalhoContabilTest : public ContabilNotaEntradaTest {
 public:
  // Opens note 69351 on the sub-tab "Contábil" with the cost object `objeto` already set.
  void NoContabil(int plano, std::int64_t objeto,
                  const std::function<void(TF_Nota_Entrada_Detalhe_Novo&)>& f) {
    Plano(plano);
    if (nota_ == 0) nota_ = Nota(69351, 500);
    Exec("UPDATE ZELTA_MAT.NOTA_ENTRADA SET CODIGO_EMPENHO = NULL, CODIGO_OBJETO_CUSTO = :O"
         " WHERE SEQUENCIAL_NOTA_ENTRADA = :N",
         {{"O", objeto}, {"N", nota_}});
    NaNota(69351, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
      ASSERT_TRUE(d.tbsContabil->TabVisible());
      if (d.PageControl2->ActivePage() != d.tbsContabil) {
        ASSERT_TRUE(d.PageControl2->UserSelectTab(d.tbsContabil));
      }
      f(d);
    });
  }
  static std::string Objeto(TF_Nota_Entrada_Detalhe_Novo& d) {
    data::TField* f = d.MainTable->FieldByName("CODIGO_OBJETO_CUSTO");
    return f->IsNull() ? "-" : f->AsString();
  }
  // The rows the cost-object picker offers (the picker cancelled).
  int OfertasObjeto(TF_Nota_Entrada_Detalhe_Novo& d) {
    int n = -1;
    dialogos.Modal("F_PesquisaGlobal", [&](vcl::TForm& form) {
      auto& p = dynamic_cast<TF_PesquisaGlobal&>(form);
      n = p.Query->RecordCount();
      vcl::UserClick(p.B_Cancela);
    });
    vcl::UserClick(d.b_objeto_custo);
    return n;
  }
  std::int64_t nota_ = 0;
};

TEST_F(CabecalhoContabilTest, TheAccountDecidesWhetherTheCostObjectIsFilledLockedOrFree) {
  const int ativos = static_cast<int>(
      Scalar("SELECT COUNT(*) FROM ZELTA_GER.OBJETO_CUSTO WHERE ATIVO = 1").AsInteger());
  // The note's cost object, set without a commitment, went when the window showed the note:
  // a free object is the clerk's to type.
  struct Caso {
    const char* nome;
    std::int64_t conta;
    std::string objeto;  // after the exit
    bool livre;
    int ofertas;  // -1: the picker is locked
  } casos[] = {
      {"one allowed object: filled and locked", kContaUmObjetoDemo, "69301", false, -1},
      {"three allowed: free, the picker limited", kContaTresObjetosDemo, "-", true, 3},
      {"none allowed with cost centre: free, unlimited", kContaSemObjetoDemo, "-", true,
       ativos},
      {"no cost centre: cleared and locked", kContaSemCentroDemo, "-", false, -1},
      {"no account in the scope: cleared and locked", 69399, "-", false, -1},
      {"the head office's account serves the branch", kContaMatrizDemo, "-", false, -1},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    NoContabil(1, kObjetoComercialDemo, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
      EXPECT_EQ(d.L_Empenho->Caption(), "Conta Contábil");
      Digita(d.DBEdit23, std::to_string(c.conta));
      EXPECT_EQ(Objeto(d), c.objeto);
      EXPECT_EQ(d.b_objeto_custo->Enabled(), c.livre);
      EXPECT_EQ(d.DBEdit24->ReadOnly(), !c.livre);
      if (c.ofertas >= 0) {
        EXPECT_EQ(OfertasObjeto(d), c.ofertas);
        Digita(d.DBEdit24, "69303");
        EXPECT_EQ(Objeto(d), "69303");
      }
      if (c.conta == kContaTresObjetosDemo) testsupport::Screenshot(d, "nota_entrada_contabil");
    });
  }
  EXPECT_TRUE(contabil::LeDadosConta(db(), rtl::Variant(kContaMatrizDemo), rtl::Variant(1)).encontrada);
  EXPECT_FALSE(contabil::LeDadosConta(db(), rtl::Variant(kContaMatrizDemo), rtl::Variant(3)).encontrada);
}

TEST_F(CabecalhoContabilTest, TheCommitmentModeNeverRunsTheHeadersAccountRule) {
  // Any value but 1 is the commitment mode.
  for (int plano : {0, 2}) {
    SCOPED_TRACE(plano);
    NoContabil(plano, kObjetoComercialDemo, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
      EXPECT_EQ(d.L_Empenho->Caption(), "Empenho");
      Digita(d.DBEdit23, std::to_string(kContaSemCentroDemo));
      EXPECT_EQ(Objeto(d), "69302");
      EXPECT_FALSE(d.DBEdit24->ReadOnly());
      EXPECT_EQ(d.MainTable->FieldByName("DESCRICAO_EMPENHO")->AsString(),
                "Serviços de Terceiros");
    });
  }
}

TEST_F(CabecalhoContabilTest, OnlyAKnownInactiveOrNonFinancialCommitmentIsRefused) {
  struct Caso {
    int plano;
    std::int64_t codigo;
    std::optional<std::string> aviso;
  } casos[] = {
      {1, 69398, std::nullopt},
      {1, kContaInativaDemo, "Conta Contábil Desativada!!"},
      {0, kContaInativaDemo, "Empenho Desativado!!"},
      {1, kEmpenhoNaoFinanceiroDemo, "Conta Contábil não ativada para Financeiro!!"},
      {0, kEmpenhoNaoFinanceiroDemo, "Empenho não ativado para Financeiro!!"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.codigo);
    NoContabil(c.plano, kObjetoComercialDemo, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
      if (c.aviso) dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrOk, *c.aviso);
      Digita(d.DBEdit23, std::to_string(c.codigo));
      EXPECT_EQ(d.ActiveControl() == d.DBEdit23, c.aviso.has_value());
    });
  }
}

TEST_F(CabecalhoContabilTest, AnUnknownHeaderCostObjectIsRefusedLikeAnInactiveOne) {
  for (const char* codigo : {"69397", "69304"}) {
    SCOPED_TRACE(codigo);
    NoContabil(0, kObjetoComercialDemo, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
      d.DBEdit24->UserType(codigo);
      dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrOk, "Objeto de Custo não esta Ativo!!");
      vcl::UserKey(d.DBEdit24, vcl::VK_TAB);
      EXPECT_EQ(d.ActiveControl(), d.DBEdit24);
    });
  }
}

TEST(ContaContabilNotaEntrada, TheChartIsUnifiedExactlyWhenTheValueIsOne) {
  EXPECT_TRUE(contabil::PlanoUnificado(rtl::Variant(1)));
  for (const rtl::Variant& v : {rtl::Variant(0), rtl::Variant(2), rtl::Variant(-1), rtl::Variant()})
    EXPECT_FALSE(contabil::PlanoUnificado(v));
}

}  // namespace
