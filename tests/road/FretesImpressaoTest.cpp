// The freight bills of a billed load printed with their titles, as the clerk reaches them: the
// clerk bills the demo's ready load, opens its billed invoices from the host's menu, selects
// them, "Gerar CTRC", types the price, nature of cargo and carrier in "Gerar Frete" and generates;
// the freight-bill list that opens lists the new pending bills, the clerk selects them, prints,
// answers the title dialog, and every bill gets its notes and its page. The load's money
// invariants hold at the end.
#include <gtest/gtest.h>

#include <algorithm>

#include "freight/U_GerarFrete.h"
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
  // Typed over what the field holds, then left with Tab.
  static void Digita(vcl::TCustomEdit* e, const std::string& texto) {
    vcl::UserReplaceText(e, texto);
    vcl::UserKey(e, vcl::VK_TAB);
  }
  // The load's freight bills, one per invoice.
  std::vector<long long> FretesDaCargaGerados(std::int64_t romaneio) {
    std::vector<long long> fretes;
    data::TQuery q(&db());
    q.SetSQLText(
        "SELECT F.ID_FRETE_CTRC FROM ZELTA_PEC.FRETE_CTRC F"
        "  JOIN ZELTA_MAT.NOTA_SAIDA N ON N.SEQUENCIAL_NOTA_SAIDA = F.SEQUENCIAL_NOTA_SAIDA"
        " WHERE N.SEQUENCIAL_ROMANEIO = :R ORDER BY F.ID_FRETE_CTRC");
    q.ParamByName("R")->SetValue(rtl::Variant(static_cast<long long>(romaneio)));
    q.Open();
    for (; !q.Eof(); q.Next()) fretes.push_back(q.FieldByName("ID_FRETE_CTRC")->AsInteger());
    return fretes;
  }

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
  std::string legenda;
  bool gerou = false;
  NotasFaturadas(kClienteRetira, [&](TF_Nota_Faturada_Lista& lista) {
    ASSERT_TRUE(lista.b_Exportacao_Frete->Visible());
    EXPECT_EQ(lista.b_Exportacao_Frete->Caption(), "Gerar CTRC");
    ASSERT_GT(lista.DBGrid1->RowCount(), 0);
    for (int linha = 0; linha < lista.DBGrid1->RowCount(); ++linha)
      lista.DBGrid1->UserClickCell(linha, 0, vcl::ssCtrl);
    dialogos.Modal("F_GerarFrete", [&](vcl::TForm& f) {
      auto& g = static_cast<TF_GerarFrete&>(f);
      EXPECT_FALSE(g.NumEdit1->Enabled());  // the company's own entity sends
      Digita(g.NumEdit2, "1");
      EXPECT_EQ(g.Label2->Caption(), "Porto Alegre");
      Digita(g.NumEdit3, "1");
      EXPECT_EQ(g.Label3->Caption(), "CARNE BOVINA RESFRIADA");
      Digita(g.Edit1, "1");
      EXPECT_EQ(g.Label16->Caption(), "Transportes Rota Sul Ltda");
      dialogos.Modal("F_Fretes_CTRC", [&](vcl::TForm& l) {
        gerou = true;
        fretes = FretesDaCargaGerados(kClienteRetira);
        r = estrada::ImprimeFretesComTitulo(dialogos, l, fretes, hoje + 15, hoje + 30,
                                            "FRETE DA CARGA 13");
      });
      vcl::UserClick(g.SpeedButton1);
    });
    vcl::UserClick(lista.b_Exportacao_Frete);
    legenda = lista.b_Exportacao_Frete->Caption();
  });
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
