// What the payable detail shows of the title's payee and payments: the payee's account, the
// payment history with reversals and foreign currencies, its totals and its printout.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <tuple>

#include "frame/reports/U_Preview.h"
#include "platform/print/ReportRender.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"
#include "tests/finance/Maos.h"
#include "tests/finance/payables/TituloPagarDetalheFixture.h"
#include "tests/platform/print/CommandOutput.h"
#include "tests/support/Screenshot.h"

namespace {

using vcl::DialogKind;

class HistoricoTituloPagar : public DetalheTituloPagarTest {
 protected:
  HistoricoTituloPagar() {
    Exec("UPDATE ZELTA_FIN.PARAMETROS SET ALTERA_TITULO_PAGAR = 1");
    Exec("INSERT INTO ZELTA_FIN.INDICE (CODIGO_INDICE, DESCRICAO, CIFRA) VALUES (3, 'Euro', '€')");
    Exec("INSERT INTO ZELTA_FIN.AGENCIA (SEQUENCIAL_AGENCIA, CODIGO_BANCO, NUMERO_AGENCIA, NOME)"
         " VALUES (1, 1, '3344', 'Centro')");
    Exec("INSERT INTO ZELTA_FIN.CONTA_CORRENTE (SEQUENCIAL_CONTA_CORRENTE, SEQUENCIAL_AGENCIA,"
         " NUMERO_CONTA, NOME, CODIGO_EMPRESA, ATIVA) VALUES (11, 1, '1234', 'Pagamentos', 1, 'S')");
    titulo = Titulo({.numero = "H1", .valor = 1000});
  }
  void Movimento(int id, double dias, const char* documento) {
    Exec("INSERT INTO ZELTA_FIN.MOVIMENTO_BANCARIO (SEQUENCIAL_MOVIMENTO_BANCARIO,"
         " SEQUENCIAL_CONTA_CORRENTE, ESPECIE, DOCUMENTO, DATA, SITUACAO, USUARIO, DATA_CRIACAO)"
         " VALUES (:I, 11, 'TED', :D, :DT, 'C', 'CAIXA', :DT)",
         {{"I", id}, {"D", std::string(documento)}, {"DT", hoje + dias}});
  }
  void Pagamento(int id, double valor, rtl::Variant movimento, rtl::Variant moeda = {},
                 rtl::Variant modalidade = {}, double dias = -5) {
    Exec("INSERT INTO ZELTA_FIN.PAGAMENTO_TITULO (ID_PAGAMENTO_TITULO, SEQUENCIAL_TITULO_PAGAR,"
         " SEQUENCIAL_MOVIMENTO_BANCARIO, ID_TITULO_PAGAR_MODALIDADE, DATA_PAGAMENTO, VALOR,"
         " MOEDA_PAGAMENTO, CODIGO_TIPO_BAIXA, USUARIO, DATA_CRIACAO)"
         " VALUES (:I, :K, :M, :MOD, :D, :V, :MO, 'DIN', 'CAIXA', :D)",
         {{"I", id}, {"K", titulo}, {"M", movimento}, {"MOD", modalidade}, {"D", hoje + dias},
          {"V", valor}, {"MO", moeda}});
  }
  std::string TextoPdf(const print::TReport& r) {
    // Of this process alone: test binaries running at the same time never share it.
    const std::string arquivo =
        (std::filesystem::temp_directory_path() / ("zelta-pagar-" + std::to_string(::getpid()) + ".pdf"))
            .string();
    print::SalvaPdf(r.Prepare(), arquivo);
    std::string texto = CommandOutput("pdftotext -layout '" + arquivo + "' -");
    std::filesystem::remove(arquivo);
    return texto;
  }
  std::int64_t titulo = 0;
};

TEST_F(HistoricoTituloPagar, AReversalIsListedTwiceAndNetsToNothingOutsideTheModalities) {
  Movimento(1, -5, "P-1");
  Movimento(2, -4, "P-2");
  Movimento(3, -2, "E-2");
  Pagamento(1, 300, 1);
  Pagamento(2, 100, {}, {}, 5, -4.5);  // through an electronic-payment modality
  Exec("INSERT INTO ZELTA_FIN.ESTORNO_PAGAMENTO (ID_ESTORNO_PAGAMENTO, ID_MOVIMENTO_ESTORNADO,"
       " ID_MOVIMENTO_GERADO, DATA, USUARIO_CRIACAO, DATA_CRIACAO) VALUES (1, 2, 3, :D, 'GERENTE', :D)",
       {{"D", hoje - 2}});
  Exec("INSERT INTO ZELTA_FIN.ESTORNO_PAGAMENTO_TITULO (ID_ESTORNO_PAGAMENTO, SEQUENCIAL_TITULO_PAGAR,"
       " CODIGO_TIPO_BAIXA, VALOR) VALUES (1, :K, 'DIN', 200)",
       {{"K", titulo}});
  Altera(titulo, [&](TF_Titulo_Pagar_Detalhe& j) {
    data::TQuery& b = *j.Q_Baixa;
    ASSERT_EQ(b.RecordCount(), 4);
    EXPECT_TRUE(j.b_Imprime->Enabled());
    // In date order: the two payments, the reversed payment, the reversal in red.
    std::vector<std::string> linhas;
    for (int i = 0; i < j.dbg_Baixa->RowCount(); ++i) {
      const bool vermelho = j.dbg_Baixa->CellStyle(i, 4).FontColor == vcl::clRed;
      linhas.push_back(j.dbg_Baixa->CellText(i, 4) + (vermelho ? " vermelho" : ""));
    }
    EXPECT_EQ(linhas, (std::vector<std::string>{"300,00", "100,00", "200,00", "200,00 vermelho"}));
    b.First();
    EXPECT_EQ(b.FieldByName("DOCUMENTO")->AsString(), "(TED) P-1");
    EXPECT_EQ(b.FieldByName("CONCILIADO")->AsString(), "*");
    EXPECT_EQ(b.FieldByName("CODIGO_AGENCIA")->AsString(), "3344");
    EXPECT_DOUBLE_EQ(j.TotalBaixasSemModalidade(), 300);
  });
}

TEST_F(HistoricoTituloPagar, ATitlePaidInTwoForeignCurrenciesShowsBothLines) {
  Pagamento(1, 100, {}, 2);
  Pagamento(2, 50, {}, 3);
  Altera(titulo, [](TF_Titulo_Pagar_Detalhe& j) {
    ASSERT_TRUE(j.lblLiquidado1->Visible());
    ASSERT_TRUE(j.lblLiquidado2->Visible());
    EXPECT_EQ(j.lblLiquidado1->Caption(), "Liquidado (US$) ");
    EXPECT_EQ(j.txtLiquidado1->Caption(), "100,00");
    EXPECT_EQ(j.lblLiquidado2->Caption(), "Liquidado (€) ");
    EXPECT_EQ(j.txtLiquidado2->Caption(), "50,00");
    EXPECT_EQ(j.lblMoedaNacional->Caption(), "Moeda Nacional (R$) ");
  });
}

// A title in the first configured foreign currency: its invoice payments leave the national
// total; without the international-currency account they join the foreign one, with it the
// foreign line holds what was paid in the payment currency alone.
TEST_F(HistoricoTituloPagar, TheForeignTotalsFollowTheInternationalCurrencyAccount) {
  Exec("UPDATE ZELTA_FIN.TITULO_PAGAR SET CODIGO_INDICE = 2 WHERE SEQUENCIAL_TITULO_PAGAR = :K",
       {{"K", titulo}});
  Pagamento(1, 100, {}, 2);
  Exec(
      "INSERT INTO ZELTA_FIN.PAGAMENTO_FATURA (ID_PAGAMENTO_FATURA, SEQUENCIAL_TITULO_PAGAR,"
      " DATA, CODIGO_TIPO_BAIXA, VALOR, USUARIO, DATA_CRIACAO) VALUES (1, :K, :D, 'DIN', 30,"
      " 'CAIXA', :D)",
      {{"K", titulo}, {"D", hoje - 3}});
  struct Caso {
    int conta;
    const char* nacional;
    const char* estrangeiro;
  };
  for (const Caso& c : {Caso{0, "0,00", "130,00"}, Caso{1, "0,00", "100,00"}}) {
    SCOPED_TRACE(c.conta);
    Exec("UPDATE ZELTA.CONFIG_ZELTA SET CONTA_MOEDA_INTERNACIONAL = :C", {{"C", c.conta}});
    Altera(titulo, [&](TF_Titulo_Pagar_Detalhe& j) {
      EXPECT_EQ(j.txtLiquidadoNacional->Caption(), c.nacional);
      ASSERT_TRUE(j.lblLiquidado1->Visible());
      EXPECT_EQ(j.lblLiquidado1->Caption(), "Liquidado (US$) ");
      EXPECT_EQ(j.txtLiquidado1->Caption(), c.estrangeiro);
      EXPECT_FALSE(j.lblLiquidado2->Visible());
    });
  }
  // Nothing paid abroad and no foreign currency configured: no foreign line at all.
  Exec("DELETE FROM ZELTA_FIN.PAGAMENTO_TITULO");
  Exec("UPDATE ZELTA.CONFIG_ZELTA SET CONTA_MOEDA_INTERNACIONAL = 0, MOEDA_ESTRANGEIRA1 = NULL");
  Altera(titulo, [&](TF_Titulo_Pagar_Detalhe& j) {
    EXPECT_FALSE(j.lblLiquidado1->Visible());
    EXPECT_FALSE(j.lblLiquidado2->Visible());
    EXPECT_EQ(j.txtLiquidadoNacional->Caption(), "30,00");
  });
}

TEST_F(HistoricoTituloPagar, ThePrintoutHoldsTheRowsAndTotalsAndAnEmptyHistoryPrintsNothing) {
  Altera(titulo, [&](TF_Titulo_Pagar_Detalhe& j) {
    EXPECT_FALSE(j.b_Imprime->Enabled());
    EXPECT_EQ(j.txtEmAberto->Caption(), rtl::FormatFloat(",0.00", Q().FieldByName("VALOR_ATUALIZADO")->AsFloat()));
    dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk, "Não há Dados para Imprimir! ");
    EXPECT_THROW(j.ImprimeHistorico(), rtl::EAbort);
  });
  Movimento(1, -5, "P-77");
  Pagamento(1, 400, 1);
  Altera(titulo, [&](TF_Titulo_Pagar_Detalhe& j) {
    dialogos.Modal("F_Preview", [](vcl::TForm& f) { f.SetModalResult(vcl::mrOk); });
    j.ImprimeHistorico();
    const std::string texto = TextoPdf(j.RB_Relatorio);
    for (const char* parte : {"Histórico Pagamento", "H1", "Curtume Sul Ltda", "(TED) P-77", "CAIXA",
                              "400,00", "Original", "1.000,00", "Em Aberto", "600,00",
                              "ZELTA - Sistemas Corporativos (RB)"})
      EXPECT_NE(texto.find(parte), std::string::npos) << parte << "\n" << texto;
  });
}

// The header carries the company's logo while the print is on show; the picture's file goes
// with the print, and a company without a logo prints the header without one.
TEST_F(HistoricoTituloPagar, ThePrintoutCarriesTheCompanyLogo) {
  Movimento(1, -5, "P-78");
  Pagamento(1, 400, 1);
  auto imagem = [](const print::TReport& r) -> std::string {
    const print::TReportDocument documento = r.Prepare();
    for (const auto& item : documento.Pages.at(0).Items)
      if (item.Kind == print::TReportItem::TKind::Image) return item.ImageFile;
    return "";
  };
  std::string semLogo = "?";
  Altera(titulo, [&](TF_Titulo_Pagar_Detalhe& j) {
    dialogos.Modal("F_Preview", [&](vcl::TForm& f) {
      semLogo = imagem(j.RB_Relatorio);
      f.SetModalResult(vcl::mrOk);
    });
    j.ImprimeHistorico();
  });
  EXPECT_EQ(semLogo, "");
  // A 2 x 2 red bitmap as the current company's logo.
  rtl::Bytes bmp = {'B', 'M', 70, 0, 0, 0, 0, 0, 0, 0, 54, 0, 0, 0, 40, 0, 0,  0,
                    2,   0,   0,  0, 2, 0, 0, 0, 1, 0, 24, 0, 0, 0, 0,  0, 16, 0,
                    0,   0,   0,  0, 0, 0, 0, 0, 0, 0, 0,  0, 0, 0, 0,  0, 0,  0};
  for (int linha = 0; linha < 2; ++linha) bmp.insert(bmp.end(), {0, 0, 255, 0, 0, 255, 0, 0});
  if (Scalar("SELECT COUNT(*) FROM ZELTA_FIS.EMPRESA WHERE CODIGO_EMPRESA = 1").AsInteger() == 0)
    Exec("INSERT INTO ZELTA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (1, 'Empresa 1')");
  Exec("UPDATE ZELTA_FIS.EMPRESA SET LOGOTIPO = :L WHERE CODIGO_EMPRESA = 1", {{"L", bmp}});
  std::string arquivo;
  bool existia = false;
  Altera(titulo, [&](TF_Titulo_Pagar_Detalhe& j) {
    dialogos.Modal("F_Preview", [&](vcl::TForm& f) {
      arquivo = imagem(j.RB_Relatorio);
      existia = !arquivo.empty() && std::filesystem::exists(arquivo);
      f.SetModalResult(vcl::mrOk);
    });
    j.ImprimeHistorico();
  });
  ASSERT_FALSE(arquivo.empty());
  EXPECT_TRUE(existia) << arquivo;
  EXPECT_FALSE(std::filesystem::exists(arquivo));
}

TEST_F(HistoricoTituloPagar, TheLinkedDocumentsOfAConversionAndOfAnAdvance) {
  const std::int64_t origem2 = Titulo({.numero = "H2", .valor = 400});
  const std::int64_t destino = Titulo({.numero = "H3", .valor = 1400});
  Exec("INSERT INTO ZELTA_FIN.CONVERSAO_TITULO_PAGAR (SEQUENCIAL_CONVERSAO, CODIGO_EMPRESA, DATA)"
       " VALUES (1, 1, :D)",
       {{"D", hoje - 1}});
  // The destination received two items; it is listed once, with its own value.
  for (auto [o, v] : {std::pair{titulo, 1000.0}, std::pair{origem2, 400.0}})
    Exec("INSERT INTO ZELTA_FIN.ITEM_CONVERSAO_PAGAR (SEQUENCIAL_CONVERSAO, SEQUENCIAL_TITULO_ORIGEM,"
         " SEQUENCIAL_TITULO_DESTINO, VALOR) VALUES (1, :O, :D, :V)",
         {{"O", o}, {"D", destino}, {"V", v}});
  Altera(destino, [](TF_Titulo_Pagar_Detalhe& j) {
    EXPECT_TRUE(j.TabConversao->TabVisible());
    EXPECT_EQ(j.Q_ConversaoOrigem->RecordCount(), 2);
    ASSERT_EQ(j.Q_ConversaoDestino->RecordCount(), 1);
    EXPECT_DOUBLE_EQ(j.Q_ConversaoDestino->FieldByName("VALOR")->AsFloat(), 1400);
    EXPECT_FALSE(j.TabAdiantamento->TabVisible());
  });
  // An advance that paid part of another title: compensated, balance, and the title it paid.
  const std::int64_t adiantamento = Titulo({.numero = "ADT-1", .valor = 500});
  Muda(adiantamento, "ORIGEM = 'A'");
  Exec("INSERT INTO ZELTA_FIN.PAGAMENTO_TIT_COM_ADIANTAMENTO (SEQUENCIAL_TITULO_PAGAR,"
       " SEQUENCIAL_TITULO_ADIANTAMENTO, VALOR_PAGO, DATA_BAIXA) VALUES (:T, :A, 200, :D)",
       {{"T", titulo}, {"A", adiantamento}, {"D", hoje - 1}});
  Altera(adiantamento, [](TF_Titulo_Pagar_Detalhe& j) {
    EXPECT_EQ(j.TabNotaEntrada->Caption(), "Compensação");
    EXPECT_TRUE(j.pnlTotalAdiantamento->Visible());
    data::TQuery& t = *j.Q_Total();
    ASSERT_FALSE(t.IsEmpty());
    EXPECT_DOUBLE_EQ(t.FieldByName("T_COMPENSADO")->AsFloat(), 200);
    EXPECT_DOUBLE_EQ(t.FieldByName("SALDO")->AsFloat(), 300);
    EXPECT_EQ(j.Q_TipoBaixa->FieldByName("NUMERO_TITULO")->AsString(), "H1");
    EXPECT_FALSE(j.RG_Origem_->Enabled());
  });
  Altera(titulo, [](TF_Titulo_Pagar_Detalhe& j) {
    EXPECT_EQ(j.TabNotaEntrada->Caption(), "Nota Entrada");
    EXPECT_TRUE(j.TabAdiantamento->TabVisible());
    EXPECT_EQ(j.Q_TitulosAdiantamento->FieldByName("NUMERO_TITULO")->AsString(), "ADT-1");
  });
}

// A title that is a payment form of a cattle settlement lists the settlement's invoices, each
// with the settlement's advance and its purchase order and date, and not its own invoice.
TEST_F(HistoricoTituloPagar, ACattleSettlementsPaymentFormListsTheSettlementsInvoices) {
  for (auto [nota, numero, valor] :
       {std::tuple{71, 5101, 4500.0}, {72, 5102, 1500.0}, {73, 5103, 900.0}})
    Exec(
        "INSERT INTO ZELTA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA,"
        " VALOR_TOTAL, NOTA_ENTRADA, ESPECIE) VALUES (:S, 1, :V, :N, 'NFE')",
        {{"S", nota}, {"N", numero}, {"V", valor}});
  Muda(titulo, "ORIGEM = 'M', SEQUENCIAL_NOTA_ENTRADA = 73");
  Exec(
      "INSERT INTO ZELTA_PEC.ORDEM_COMPRA_GADO (ID_ORDEM_COMPRA_GADO, CODIGO_EMPRESA, DATA)"
      " VALUES (880, 1, :D)",
      {{"D", hoje - 20}});
  Exec(
      "INSERT INTO ZELTA_PEC.ACERTO (ID_ACERTO, ID_ORDEM_COMPRA_GADO, DATA)"
      " VALUES (88, 880, TO_DATE('2026-03-02', 'YYYY-MM-DD'))");
  for (auto [id, nota] : {std::pair{881, 71}, {882, 72}})
    Exec(
        "INSERT INTO ZELTA_PEC.ACERTO_NOTA_FISCAL (ID_ACERTO_NOTA_FISCAL, ID_ACERTO,"
        " SEQUENCIAL_NOTA_ENTRADA, TIPO) VALUES (:I, 88, :N, 'F')",
        {{"I", id}, {"N", nota}});
  Exec("INSERT INTO ZELTA_PEC.ACERTO_VALOR (ID_ACERTO, VALOR_ADIANTAMENTO) VALUES (88, 700)");
  // The title before it is a payment form: its own invoice.
  auto linhas = [](data::TQuery& q) {
    std::vector<std::string> r;
    for (q.First(); !q.Eof(); q.Next())
      r.push_back(q.FieldByName("NOTA_ENTRADA")->AsString() + " " +
                  q.FieldByName("VALOR_PAGO")->AsString() + " " +
                  q.FieldByName("ADIANTAMENTO")->AsString() + " " +
                  q.FieldByName("ORDEM_COMPRA")->AsString());
    std::sort(r.begin(), r.end());
    return r;
  };
  Altera(titulo, [&](TF_Titulo_Pagar_Detalhe& j) {
    EXPECT_EQ(linhas(*j.Q_NotaEntrada), std::vector<std::string>{"5103 900 0 "});
  });
  Exec(
      "INSERT INTO ZELTA_PEC.ACERTO_FORMA_PAGAMENTO (ID_ACERTO_FORMA_PAGAMENTO, ID_ACERTO,"
      " SEQUENCIAL_TITULO_PAGAR) VALUES (8801, 88, :K)",
      {{"K", titulo}});
  Altera(titulo, [&](TF_Titulo_Pagar_Detalhe& j) {
    EXPECT_EQ(linhas(*j.Q_NotaEntrada),
              (std::vector<std::string>{"5101 4500 700 880 - 02/03/2026",
                                        "5102 1500 700 880 - 02/03/2026"}));
    EXPECT_TRUE(j.b_Anexos->Enabled());
  });
}

// An advance compensated by one invoice without due dates counts the invoice up to the advance;
// what its reimbursing receivables were paid counts as reimbursed.
TEST_F(HistoricoTituloPagar, AnAdvancesInvoiceAndReimbursementsEnterItsCompensation) {
  Exec(
      "INSERT INTO ZELTA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA,"
      " VALOR_TOTAL, NOTA_ENTRADA, ESPECIE) VALUES (74, 1, 800, 5104, 'NFE')");
  const std::int64_t porNota = Titulo({.numero = "ADT-2", .valor = 500});
  Muda(porNota, "ORIGEM = 'A', SEQUENCIAL_NOTA_ENTRADA = 74");
  const std::int64_t ressarcido = Titulo({.numero = "ADT-3", .valor = 600});
  Muda(ressarcido, "ORIGEM = 'A'");
  Exec(
      "INSERT INTO ZELTA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPRESA,"
      " NUMERO_TITULO, VALOR, VALOR_RECEBIDO) VALUES (9501, 1, 'RES-1', 250, 100)");
  Exec(
      "INSERT INTO ZELTA_FIN.ADIANTAMENTO_FORNECEDOR (ID_ADIANTAMENTO_FORNECEDOR,"
      " SEQUENCIAL_TITULO_PAGAR, VALOR_ADIANTAMENTO) VALUES (95, :K, 600)",
      {{"K", ressarcido}});
  Exec(
      "INSERT INTO ZELTA_FIN.ADIANTAMENTO_RESARCIMENTO (ID_ADIANTAMENTO_FORNECEDOR,"
      " SEQUENCIAL_TITULO_RECEBER) VALUES (95, 9501)");
  // Both distributed, as an advance must be for these sources to count.
  Exec("INSERT INTO ZELTA_GER.EMPENHO (CODIGO_EMPENHO, DESCRICAO) VALUES (410, 'Adiantamentos')");
  for (std::int64_t t : {porNota, ressarcido})
    Exec(
        "INSERT INTO ZELTA_FIN.CUSTO_TITULO_PAGAR (ID_CUSTO_TITULO_PAGAR, SEQUENCIAL_TITULO_PAGAR,"
        " CODIGO_EMPENHO, VALOR) VALUES (ZELTA_FIN.SQ_CUSTO_TITULO_PAGAR.NEXTVAL, :K, 410, 1)",
        {{"K", t}});
  struct Caso {
    std::int64_t titulo;
    double compensado, ressarcido, saldo;
  };
  for (const Caso& c : {Caso{porNota, 500, 0, 0}, Caso{ressarcido, 0, 100, 500}}) {
    SCOPED_TRACE(c.titulo);
    Altera(c.titulo, [&](TF_Titulo_Pagar_Detalhe& j) {
      data::TQuery& t = *j.Q_Total();
      ASSERT_FALSE(t.IsEmpty());
      EXPECT_DOUBLE_EQ(t.FieldByName("T_COMPENSADO")->AsFloat(), c.compensado);
      EXPECT_DOUBLE_EQ(t.FieldByName("T_RESARCIDO")->AsFloat(), c.ressarcido);
      EXPECT_DOUBLE_EQ(t.FieldByName("SALDO")->AsFloat(), c.saldo);
    });
  }
}

// Each source of an advance's compensation, and the conditions on the advance, as the clerk
// reads them on the "Compensação" tab: an advance of 1.000,00 with the rows of each case.
TEST_F(HistoricoTituloPagar, EachSourceOfAnAdvancesCompensationAsTheTabShowsIt) {
  Exec("INSERT INTO ZELTA_GER.EMPENHO (CODIGO_EMPENHO, DESCRICAO) VALUES (410, 'Adiantamentos')");
  for (auto [id, descricao] : {std::pair{61, "Adiantamento compensado"}, {62, "Cobrança enviada"}})
    Exec("INSERT INTO ZELTA_FIN.OCORRENCIA_PAGAR (ID_OCORRENCIA_PAGAR, DESCRICAO) VALUES (:I, :D)",
         {{"I", id}, {"D", std::string(descricao)}});
  Exec("UPDATE ZELTA_FIN.PARAMETROS SET OCORRENCIA_ADIANTAMENTO = 61 WHERE CODIGO_EMPRESA = 1");
  enum class Rateio { Nenhum, Empenho, EmpenhoInexistente };
  struct Caso {
    const char* nome;
    Rateio rateio = Rateio::Empenho;
    const char* situacao = "N";
    std::vector<double> vencimentos = {};  // due dates of an invoice paid by the advance
    double nota = 0;                       // total of the advance's own invoice
    int ocorrencia = 0;
    double pagoComAdiantamento = 0;
    double ressarcimento = 0;  // the supplier-advance row's value; its receivable paid 100
    bool viagem = false;
    std::vector<std::string> linha;  // "Valor Título", "Compensado", "Ressarcido", "Saldo"
  };
  const std::vector<std::string> vazia{"", "", "", ""};
  const Caso casos[] = {
      {.nome = "sem documentos", .linha = {"1.000,00", "0,00", "0,00", "1.000,00"}},
      {.nome = "vencimentos", .vencimentos = {300, 200}, .linha = {"1.000,00", "500,00", "0,00", "500,00"}},
      {.nome = "ocorrência de adiantamento",
       .vencimentos = {300},
       .ocorrencia = 61,
       .linha = {"1.000,00", "1.000,00", "0,00", "0,00"}},
      {.nome = "outra ocorrência",
       .vencimentos = {300},
       .ocorrencia = 62,
       .linha = {"1.000,00", "300,00", "0,00", "700,00"}},
      {.nome = "nota maior que o adiantamento",
       .nota = 1500,
       .linha = {"1.000,00", "1.000,00", "0,00", "0,00"}},
      {.nome = "nota menor", .nota = 650, .linha = {"1.000,00", "650,00", "0,00", "350,00"}},
      {.nome = "pago com o adiantamento",
       .pagoComAdiantamento = 200,
       .linha = {"1.000,00", "200,00", "0,00", "800,00"}},
      // The reimbursement counts against the supplier-advance row's own value.
      {.nome = "ressarcido", .ressarcimento = 900, .linha = {"900,00", "0,00", "100,00", "800,00"}},
      // Payments made with the advance count whatever the advance; nothing else does below.
      {.nome = "reprovado",
       .situacao = "R",
       .vencimentos = {300},
       .pagoComAdiantamento = 200,
       .linha = {"1.000,00", "200,00", "0,00", "800,00"}},
      {.nome = "sem rateio",
       .rateio = Rateio::Nenhum,
       .vencimentos = {300},
       .ocorrencia = 61,
       .pagoComAdiantamento = 200,
       .linha = {"1.000,00", "200,00", "0,00", "800,00"}},
      {.nome = "adiantamento de viagem",
       .vencimentos = {300},
       .ocorrencia = 61,
       .pagoComAdiantamento = 200,
       .viagem = true,
       .linha = {"1.000,00", "200,00", "0,00", "800,00"}},
      {.nome = "sem rateio nem pagamento", .rateio = Rateio::Nenhum, .linha = vazia},
      // A distribution whose ledger item is gone: the occurrence still counts, the due dates not.
      {.nome = "empenho inexistente",
       .rateio = Rateio::EmpenhoInexistente,
       .vencimentos = {300},
       .ocorrencia = 61,
       .linha = {"1.000,00", "700,00", "0,00", "300,00"}},
  };
  int n = 0;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    ++n;
    const std::int64_t k = Titulo({.numero = "ADT-C", .valor = 1000, .situacao = c.situacao});
    Muda(k, "ORIGEM = 'A'");
    if (c.rateio != Rateio::Nenhum)
      Exec(
          "INSERT INTO ZELTA_FIN.CUSTO_TITULO_PAGAR (ID_CUSTO_TITULO_PAGAR, SEQUENCIAL_TITULO_PAGAR,"
          " CODIGO_EMPENHO, VALOR) VALUES (ZELTA_FIN.SQ_CUSTO_TITULO_PAGAR.NEXTVAL, :K, :E, 1000)",
          {{"K", k}, {"E", c.rateio == Rateio::Empenho ? 410 : 499}});
    if (!c.vencimentos.empty()) {
      const std::int64_t nota = 7600 + n;
      Exec(
          "INSERT INTO ZELTA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA,"
          " VALOR_TOTAL, NOTA_ENTRADA, ESPECIE) VALUES (:S, 1, 2000, :S, 'NFE')",
          {{"S", nota}});
      for (double v : c.vencimentos)
        Exec(
            "INSERT INTO ZELTA_MAT.VENCIMENTOS_NOTA (ID_VENCIMENTO_NOTA, SEQUENCIAL_NOTA_ENTRADA,"
            " SEQUENCIAL_TITULO_PAGAR, VALOR_PAGO) VALUES (ZELTA_MAT.SQ_VENCIMENTOS_NOTA.NEXTVAL,"
            " :N, :K, :V)",
            {{"N", nota}, {"K", k}, {"V", v}});
    }
    if (c.nota) {
      const std::int64_t nota = 7700 + n;
      Exec(
          "INSERT INTO ZELTA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA,"
          " VALOR_TOTAL, NOTA_ENTRADA, ESPECIE) VALUES (:S, 1, :V, :S, 'NFE')",
          {{"S", nota}, {"V", c.nota}});
      Muda(k, "SEQUENCIAL_NOTA_ENTRADA = " + std::to_string(nota));
    }
    if (c.ocorrencia)
      Exec(
          "INSERT INTO ZELTA_FIN.HISTORICO_OCORRENCIA (ID_HISTORICO_OCORRENCIA,"
          " SEQUENCIAL_TITULO_PAGAR, ID_OCORRENCIA_PAGAR, DATA, USUARIO, COMPLEMENTO)"
          " VALUES (ZELTA_FIN.SQ_HISTORICO_OCORRENCIA.NEXTVAL, :K, :T, :D, 'MSILVA', '.')",
          {{"K", k}, {"T", c.ocorrencia}, {"D", hoje - 1}});
    if (c.pagoComAdiantamento)
      Exec(
          "INSERT INTO ZELTA_FIN.PAGAMENTO_TIT_COM_ADIANTAMENTO (SEQUENCIAL_TITULO_PAGAR,"
          " SEQUENCIAL_TITULO_ADIANTAMENTO, VALOR_PAGO, DATA_BAIXA) VALUES (:T, :A, :V, :D)",
          {{"T", titulo}, {"A", k}, {"V", c.pagoComAdiantamento}, {"D", hoje - 1}});
    if (c.ressarcimento) {
      Exec(
          "INSERT INTO ZELTA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPRESA,"
          " NUMERO_TITULO, VALOR, VALOR_RECEBIDO) VALUES (:R, 1, 'RES-C', 250, 100)",
          {{"R", 9600 + n}});
      Exec(
          "INSERT INTO ZELTA_FIN.ADIANTAMENTO_FORNECEDOR (ID_ADIANTAMENTO_FORNECEDOR,"
          " SEQUENCIAL_TITULO_PAGAR, VALOR_ADIANTAMENTO) VALUES (:I, :K, :V)",
          {{"I", 960 + n}, {"K", k}, {"V", c.ressarcimento}});
      Exec(
          "INSERT INTO ZELTA_FIN.ADIANTAMENTO_RESARCIMENTO (ID_ADIANTAMENTO_FORNECEDOR,"
          " SEQUENCIAL_TITULO_RECEBER) VALUES (:I, :R)",
          {{"I", 960 + n}, {"R", 9600 + n}});
    }
    if (c.viagem)
      Exec(
          "INSERT INTO ZELTA_VEN.ADIANTAMENTO_VIAGEM (ID_ADIANTAMENTO_VIAGEM, SEQUENCIAL_TITULO_PAGAR)"
          " VALUES (:I, :K)",
          {{"I", 980 + n}, {"K", k}});
    Altera(k, [&](TF_Titulo_Pagar_Detalhe& j) {
      ASSERT_TRUE(j.PageControl1->UserSelectTab(j.TabNotaEntrada));
      EXPECT_EQ(j.TabNotaEntrada->Caption(), "Compensação");
      ASSERT_TRUE(j.pnlTotalAdiantamento->Visible());
      std::vector<std::string> mostrada;
      for (const char* campo : {"TVALOR_ADIANTAMENTO", "TT_COMPENSADO", "TT_RESARCIDO", "TSALDO"})
        mostrada.push_back(j.Find<vcl::TDBText>(campo)->Caption());
      EXPECT_EQ(mostrada, c.linha);
      if (c.ocorrencia == 61 && c.rateio == Rateio::Empenho && !c.viagem)
        testsupport::Screenshot(j, "titulo_pagar_detalhe_compensacao");
    });
  }
}

TEST_F(HistoricoTituloPagar, ThePayeeIsAHolderOfOneOfTheSuppliersAccounts) {
  Exec("INSERT INTO ZELTA_MAT.FORNECEDOR (CODIGO_FORNECEDOR, RAZAO_SOCIAL, ID_ENTIDADE, SITUACAO, CGC,"
       " TIPO_PESSOA) VALUES (13, 'João Pecuarista', 902, 'A', '12345678901', 'F')");
  Exec("INSERT INTO ZELTA_MAT.FORNECEDOR (CODIGO_FORNECEDOR, RAZAO_SOCIAL, ID_ENTIDADE, SITUACAO, CGC,"
       " TIPO_PESSOA) VALUES (14, 'Cooperativa Serra SA', 903, 'A', '11222333000181', 'J')");
  Exec("INSERT INTO ZELTA_FIN.BANCO (CODIGO_BANCO, NOME) VALUES (1, 'BANCO DO BRASIL')");
  for (auto [id, titular, tipo] : {std::tuple{1, 902, "F"}, {2, 903, "J"}})
    Exec("INSERT INTO ZELTA_FIN.CONTA_CORRENTE_ENTIDADE (ID_CONTA_CORRENTE_ENTIDADE, ID_ENTIDADE,"
         " ID_ENTIDADE_FAVORECIDO, CODIGO_BANCO, AGENCIA, DIGITO_AGENCIA, CONTA, DIGITO_CONTA,"
         " TIPO_PESSOA_FAVORECIDO) VALUES (:I, 900, :T, 1, '3344', '5', '99881', '2', :P)",
         {{"I", id}, {"T", titular}, {"P", std::string(tipo)}});
  Altera(titulo, [&](TF_Titulo_Pagar_Detalhe& j) {
    data::TQuery& t = Q();
    // A supplier that holds none of the supplier's accounts is refused and the shown data go.
    t.FieldByName("RAZAO_FAVORECIDO")->SetAsString("antigo");
    ASSERT_TRUE(j.PageControl1->UserSelectTab(j.TabFavorecido));
    dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk, "Favorecido inválido, ou não ativo no Sistema!");
    maos::Digita(j.edtFavorecido, "11");
    EXPECT_TRUE(j.edtFavorecido->Focused()) << "o favorecido recusado segura o campo";
    EXPECT_TRUE(t.FieldByName("RAZAO_FAVORECIDO")->IsNull());
    struct Caso {
      int favorecido;
      const char* rotulo;
      const char* mascara;
    };
    for (const Caso& c : {Caso{13, "CPF", "999.999.999-99"}, Caso{14, "CNPJ", "99.999.999/9999-99"}}) {
      SCOPED_TRACE(c.rotulo);
      maos::Digita(j.edtFavorecido, std::to_string(c.favorecido));
      EXPECT_EQ(j.lblCNPJ->Caption(), c.rotulo);
      EXPECT_EQ(t.FieldByName("CGC_FAVORECIDO")->EditMask(), c.mascara);
      EXPECT_EQ(t.FieldByName("BANCO_FAV")->AsString(), "1-BANCO DO BRASIL");
      EXPECT_EQ(t.FieldByName("CODIGO_AGENCIA_FAV")->AsString(), "3344-5");
      EXPECT_EQ(t.FieldByName("CONTA_CORRENTE_FAV")->AsString(), "99881-2");
    }
    // Without a supplier there is nothing to search.
    ASSERT_TRUE(j.PageControl1->UserSelectTab(j.TabDocumento));
    maos::Digita(j.DBEdit2, "");
    EXPECT_TRUE(t.FieldByName("CODIGO_FORNECEDOR")->IsNull());
    ASSERT_TRUE(j.PageControl1->UserSelectTab(j.TabFavorecido));
    dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk, "Informe o Fornecedor!");
    vcl::UserClick(j.btnFavorecido);
    t.Cancel();
  });
}

}  // namespace

namespace {

class DemoDetalheTituloPagar : public testsupport::DemoDatabaseTest {
 protected:
  DemoDetalheTituloPagar() {
    SetDatabase1(&db());
    RegistraTituloPagarDetalhe();
  }
  ~DemoDetalheTituloPagar() override {
    SetCriaTituloPagarDetalhe({});
    SetDatabase1(nullptr);
  }
  testsupport::ScriptedDialogs dialogos;
};

TEST_F(DemoDetalheTituloPagar, TheDemosPaidFreightShowsItsReversalAndTheAdvanceThatPaidIt) {
  auto* lista = vcl::Create<TF_Titulo_Pagar>(nullptr);
  data::TQuery& q = *lista->Q_TituloPagar;
  q.Close();
  q.ParamByName("CHAVE")->SetAsFloat(
      hostdb::Scalar(db(), "SELECT SEQUENCIAL_TITULO_PAGAR FROM ZELTA_FIN.TITULO_PAGAR"
                           " WHERE NUMERO_TITULO = 'FRT-2210'")
          .AsFloat());
  q.ParamByName("EMPRESA")->SetAsInteger(0);
  q.Open();
  ASSERT_FALSE(q.IsEmpty());
  dialogos.Modal("F_Titulo_Pagar_Detalhe", [&](vcl::TForm& f) {
    auto& j = dynamic_cast<TF_Titulo_Pagar_Detalhe&>(f);
    EXPECT_EQ(j.Q_Baixa->RecordCount(), 3);
    EXPECT_DOUBLE_EQ(j.TotalBaixasSemModalidade(), 800);
    EXPECT_TRUE(j.TabAdiantamento->TabVisible());
    EXPECT_EQ(j.Q_TitulosAdiantamento->FieldByName("NUMERO_TITULO")->AsString(), "ADT-301");
    j.PageControl1->UserSelectTab(j.TabHistoricoPagamento);
    testsupport::Screenshot(j, "titulo_pagar_detalhe_demo_historico");
    f.SetModalResult(vcl::mrCancel);
  });
  lista->F_Titulo_Pagar_Detalhe->ShowModal();
  lista->Free();
}

}  // namespace
