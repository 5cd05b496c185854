// The freight bills of a billed load printed with their titles, as the clerk reaches them: the
// clerk bills the demo's ready load, opens its billed invoices from the host's menu, selects
// them, "Gerar CTRC", types the price, nature of cargo and carrier in "Gerar Frete" and generates;
// the freight-bill list that opens lists the new pending bills, the clerk selects them, prints,
// answers the title dialog, and every bill gets its notes and its page. The load's money
// invariants hold at the end.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/print/RDprint.h"
#include "tests/road/EstradaFixture.h"
#include "tests/road/ImpressaoFretes.h"

namespace {

constexpr std::int64_t kClienteRetira = 13;  // company 1's ready load of today

class FretesDaCarga : public Estrada {
 protected:
  FretesDaCarga() {
    antes_ = print::SetTextPrinterOutput(
        [this](const print::TTextPrintJob& job) { paginas += job.Paginas->size(); });
  }
  ~FretesDaCarga() override { print::SetTextPrinterOutput(antes_); }
  size_t paginas = 0;

 private:
  print::TTextPrinterOutput antes_;
};

TEST_F(FretesDaCarga, TheLoadsFreightBillsPrintWithTheirTitles) {
  Abre();
  Fatura(kClienteRetira);
  ASSERT_TRUE(erros.empty()) << erros.front();
  // "Notas Faturadas" of the host's menu on the ticked load, every invoice selected, "Gerar CTRC"
  // (the load has no bill yet); in "Gerar Frete" the price of Porto Alegre, the chilled beef and
  // the carrier typed, "Gerar Frete"; the freight-bill list opens on what was generated.
  std::vector<long long> fretes;
  estrada::TImpressaoFretes r;
  estrada::TGeracaoFretes g;
  std::string legenda;
  NotasFaturadas(kClienteRetira, [&](TF_Nota_Faturada_Lista& lista) {
    ASSERT_TRUE(lista.b_Exportacao_Frete->Visible());
    EXPECT_EQ(lista.b_Exportacao_Frete->Caption(), "Gerar CTRC");
    ASSERT_GT(lista.DBGrid1->RowCount(), 0);
    g = estrada::GeraFretesDasNotas(dialogos, lista, "1", "1", "1", [&](vcl::TForm& l) {
      fretes = estrada::FretesDoRomaneio(db(), kClienteRetira);
      r = estrada::ImprimeFretesComTitulo(dialogos, l, fretes, hoje + 15, hoje + 30,
                                          "FRETE DA CARGA 13");
    });
    legenda = lista.b_Exportacao_Frete->Caption();
  });
  EXPECT_TRUE(g.remetenteDaEmpresa);  // the company's own entity sends
  EXPECT_EQ(g.preco, "Porto Alegre");
  EXPECT_EQ(g.natureza, "CARNE BOVINA RESFRIADA");
  EXPECT_EQ(g.transportadora, "Transportes Rota Sul Ltda");
  const bool gerou = g.listaAberta;
  ASSERT_TRUE(gerou);
  ASSERT_FALSE(fretes.empty());
  // The list opens on the company's bills, the new ones among them.
  for (long long id : fretes)
    EXPECT_NE(std::find(r.listados.begin(), r.listados.end(), id), r.listados.end()) << id;
  // Every invoice has its bill now: the button offers the options.
  EXPECT_EQ(legenda, "CTRC");
  // The demo prints freight bills with their titles; the sales parameters give the
  // receivable's collection type.
  EXPECT_TRUE(r.botaoImprime);
  EXPECT_EQ(r.especiePadrao, "1");
  // The demo's nature of cargo asks for no payable title: the dialog shows no payable side.
  EXPECT_FALSE(r.pagarMostrado);
  EXPECT_TRUE(r.erros.empty()) << r.erros.front();
  EXPECT_TRUE(erros.empty()) << erros.front();
  EXPECT_EQ(paginas, fretes.size());
  for (long long id : fretes) {
    SCOPED_TRACE(id);
    EXPECT_EQ(
        Texto("SELECT SITUACAO FROM ZELTA_PEC.FRETE_CTRC WHERE ID_FRETE_CTRC = :ID", {{"ID", id}}),
        "I");
    // A plain bill with titles on: the payable due date is the list's proposal, today (no
    // payable side to type it in); no receivable title for a bill that is neither group nor
    // outside-party freight.
    EXPECT_DOUBLE_EQ(Scalar("SELECT VENCIMENTO_PAGAR FROM ZELTA_PEC.FRETE_CTRC_GERACAO_NOTA"
                            " WHERE ID_FRETE_CTRC = :ID",
                            {{"ID", id}})
                         .AsDateTime()
                         .Value,
                     hoje.Value);
    EXPECT_EQ(Texto("SELECT ESPECIE_COBRANCA_RECEBER FROM ZELTA_PEC.FRETE_CTRC_GERACAO_NOTA"
                    " WHERE ID_FRETE_CTRC = :ID",
                    {{"ID", id}}),
              "0");
  }
  Invariantes({kClienteRetira});
}

}  // namespace
