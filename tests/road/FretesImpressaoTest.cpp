// The freight bills of a billed load printed with their titles: the clerk bills the demo's
// ready load, its freight bills stand pending in the freight-bill list, the clerk selects them,
// prints, answers the title dialog, and every bill gets its notes and its page. The load's money
// invariants hold at the end.
#include <gtest/gtest.h>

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
  // One pending bill per invoice of the load, as the generation leaves them, on the demo's
  // parties, nature and cities.
  std::vector<long long> FretesDaNota(std::int64_t romaneio) {
    std::vector<long long> fretes;
    data::TQuery q(&db());
    q.SetSQLText(
        "SELECT SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA FROM ZELTA_MAT.NOTA_SAIDA"
        " WHERE SEQUENCIAL_ROMANEIO = :R ORDER BY SEQUENCIAL_NOTA_SAIDA");
    q.ParamByName("R")->SetValue(rtl::Variant(static_cast<long long>(romaneio)));
    q.Open();
    long long numero = 5000;
    for (; !q.Eof(); q.Next()) {
      const long long id = hostdb::NextVal(db(), "ZELTA_PEC.SQ_FRETE_CTRC");
      Exec(
          "INSERT INTO ZELTA_PEC.FRETE_CTRC (ID_FRETE_CTRC, CODIGO_EMPRESA, NUMERO_CTRC, SERIE,"
          " DATA_EMISSAO, SITUACAO, LIBERADO, SITUACAO_CTE, QUEMPAGA, ID_ENTIDADE_REMETENTE,"
          " ID_ENTIDADE_DESTINATARIO, ID_NATUREZA_CARGA, ID_CIDADE_COLETA, ID_CIDADE_ENTREGA,"
          " CODIGO_NATUREZA_OPERACAO, PESO_FRETE, VALOR_SUBTOTAL, VALOR_TOTAL,"
          " SEQUENCIAL_NOTA_SAIDA, NOTA_PROPRIA, TIPO_PRECO)"
          " SELECT :ID, 1, :N, 'U', :D, 'P', 0, 'D', 0, ID_ENTIDADE_REMETENTE,"
          " ID_ENTIDADE_DESTINATARIO, ID_NATUREZA_CARGA, ID_CIDADE_COLETA, ID_CIDADE_ENTREGA,"
          " 5352, 1000, 95, 95, :NOTA, 1, 1 FROM ZELTA_PEC.FRETE_CTRC WHERE ID_FRETE_CTRC = 2",
          {{"ID", id},
           {"N", ++numero},
           {"D", hoje},
           {"NOTA", q.FieldByName("SEQUENCIAL_NOTA_SAIDA")->Value()}});
      fretes.push_back(id);
    }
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
  const std::vector<long long> fretes = FretesDaNota(kClienteRetira);
  ASSERT_FALSE(fretes.empty());
  // The demo prints freight bills with their titles; the sales parameters give the
  // receivable's collection type.

  const estrada::TImpressaoFretes r =
      estrada::ImprimeFretesComTitulo(dialogos, fretes, hoje + 15, hoje + 30, "FRETE DA CARGA 13");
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
