// The freight bill of a billed load released for CT-e issue, as the clerk of the branch that
// issues CT-e reaches it: he bills the branch's ready load, opens its billed invoices from the
// host's menu, "Gerar CTRC", types the price, nature of cargo and carrier in "Gerar Frete" and
// generates; in the freight-bill list that opens he selects the new bill, "Libera&r p/ Emissão",
// answers the title dialog, and the bill is released with its notes, its button now offering the
// release for alteration. The load's money invariants hold at the end.
#include <gtest/gtest.h>

#include <algorithm>

#include "freight/U_Fretes_CTRC.h"
#include "hostdb/demo/billing/DemoFretes.h"
#include "tests/road/EstradaFixture.h"
#include "tests/road/ImpressaoFretes.h"

namespace {

constexpr std::int64_t kCargaCTe = 110;  // the CT-e branch's ready load of today

class FretesCTeDaCarga : public Estrada {
 protected:
  FretesCTeDaCarga() : Estrada(hostdb::kEmpresaFretesCTeDemo) {}
};

TEST_F(FretesCTeDaCarga, TheLoadsFreightBillIsReleasedForCTeIssueWithItsTitles) {
  const std::int64_t romaneio = kCargaCTe;
  ASSERT_EQ(Texto("SELECT CODIGO_EMPRESA FROM ZELTA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = :R",
                  {{"R", romaneio}}),
            std::to_string(hostdb::kEmpresaFretesCTeDemo));
  Abre();
  Fatura(romaneio);
  ASSERT_TRUE(erros.empty()) << erros.front();
  std::vector<long long> fretes;
  estrada::TImpressaoFretes r;
  estrada::TGeracaoFretes g;
  std::string legendaDepois;
  NotasFaturadas(romaneio, [&](TF_Nota_Faturada_Lista& lista) {
    ASSERT_TRUE(lista.b_Exportacao_Frete->Visible());
    EXPECT_EQ(lista.b_Exportacao_Frete->Caption(), "Gerar CTRC");
    ASSERT_GT(lista.DBGrid1->RowCount(), 0);
    g = estrada::GeraFretesDasNotas(dialogos, lista, "7701", "1", "1", [&](vcl::TForm& l) {
      auto& fl = static_cast<TF_Fretes_CTRC_Lista&>(l);
      // The list knows the company issues CT-e.
      EXPECT_TRUE(fl.b_liberar_emissao->Visible());
      fretes = estrada::FretesDoRomaneio(db(), romaneio);
      r = estrada::ImprimeFretesComTitulo(dialogos, l, fretes, hoje + 15, hoje + 30,
                                          "FRETE DA CARGA", /*liberaEmissao=*/true);
      legendaDepois = fl.b_liberar_emissao->Caption();
    });
  });
  EXPECT_TRUE(g.remetenteDaEmpresa);  // the branch's own entity sends
  EXPECT_EQ(g.preco, "Porto Alegre");
  EXPECT_EQ(g.natureza, "CARNE BOVINA RESFRIADA");
  EXPECT_EQ(g.transportadora, "Transportes Rota Sul Ltda");
  const bool gerou = g.listaAberta;
  ASSERT_TRUE(gerou);
  ASSERT_EQ(fretes.size(), 1u);
  for (long long id : fretes)
    EXPECT_NE(std::find(r.listados.begin(), r.listados.end(), id), r.listados.end()) << id;
  EXPECT_EQ(r.legendaLiberar, "Libera&r p/ Emissão");
  EXPECT_EQ(r.especiePadrao, "1");
  EXPECT_TRUE(r.erros.empty()) << r.erros.front();
  EXPECT_TRUE(erros.empty()) << erros.front();
  // Released, its CT-e in typing and the bill still pending print; the list, reopened, offers
  // the release for alteration on it.
  const long long id = fretes.front();
  EXPECT_EQ(Texto("SELECT LIBERADO || SITUACAO_CTE || SITUACAO FROM ZELTA_PEC.FRETE_CTRC"
                  " WHERE ID_FRETE_CTRC = :ID",
                  {{"ID", id}}),
            "1DP");
  EXPECT_EQ(legendaDepois, "Libera&r p/ Alteração");
  // The bill carries the load's invoice as its transported NF-e, and its notes were made with
  // the title data of the dialog.
  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ZELTA_PEC.FRETE_CTRC_NOTA T JOIN ZELTA_PEC.FRETE_CTRC F"
                   " ON F.ID_FRETE_CTRC = T.ID_FRETE_CTRC AND F.SEQUENCIAL_NOTA_SAIDA ="
                   " T.SEQUENCIAL_NOTA_SAIDA WHERE T.ID_FRETE_CTRC = :ID AND T.MODELO_NF = '55'",
                   {{"ID", id}})
                .AsInteger(),
            1);
  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ZELTA_PEC.FRETE_CTRC_GERACAO_NOTA"
                   " WHERE ID_FRETE_CTRC = :ID",
                   {{"ID", id}})
                .AsInteger(),
            1);
  Invariantes({romaneio});
}

}  // namespace
