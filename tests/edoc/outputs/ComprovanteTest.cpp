// Delivery receipts, the stub list and the pallet voucher of outbound invoices as the manager
// window prints them: blocks of thirteen item lines in two copies with their receipt, the stub
// list's access key read back from the rendered bars, refused documents named and never printed,
// and the voucher of a load with pallets, also after its send.
#include <gtest/gtest.h>

#include <map>

#include "edoc/manager/U_eDoc.h"
#include "edoc/outputs/U_eDoc_Impressao_Comprovantes.h"
#include "frame/reports/U_Preview.h"
#include "hostdb/Demo.h"
#include "platform/print/Code128.h"
#include "platform/print/ReportRender.h"
#include "tests/edoc/EdocFixture.h"
#include "tests/finance/Maos.h"

using namespace vcl;

namespace {

int Conta(const std::string& texto, const std::string& parte) {
  int n = 0;
  for (size_t p = texto.find(parte); p != std::string::npos; p = texto.find(parte, p + 1)) ++n;
  return n;
}

class ComprovanteTest : public EdocTest {
 protected:
  ComprovanteTest() {
    anterior_ = print::SetReportPrinter(
        [this](const print::TReportDocument& d, const std::string&, int) { impressos.push_back(d); });
  }
  ~ComprovanteTest() override { print::SetReportPrinter(anterior_); }

  // An authorised invoice of the demo with `itens` item lines of 2 units at 10.50 each.
  std::int64_t Nota(int itens, const std::string& situacao = "A") {
    const std::int64_t nota = hostdb::CriaNFeDemo(db(), hostdb::TTipoNFeDemo::Simples);
    Exec("UPDATE ZELTA_NFE.NOTA_FISCAL SET SITUACAO = :S WHERE ID_NOTA_FISCAL = :N",
         {{"S", situacao}, {"N", nota}});
    Exec("DELETE FROM ZELTA_NFE.ITEM_NOTA WHERE ID_NOTA_FISCAL = :N", {{"N", nota}});
    for (int i = 1; i <= itens; ++i)
      Exec("INSERT INTO ZELTA_NFE.ITEM_NOTA (ID_ITEM_NOTA, ID_NOTA_FISCAL, NUMERO_ITEM,"
           " CODIGO_PRODUTO, DESCRICAO, UNIDADE_MEDIDA, QUANTIDADE, VALOR_UNITARIO)"
           " VALUES (ZELTA_NFE.SQ_ITEM_NOTA.NEXTVAL, :N, :I, :C, :D, 'CX', 2, 10.5)",
           {{"N", nota}, {"I", i}, {"C", "P" + std::to_string(i)}, {"D", "Produto " + std::to_string(i)}});
    return nota;
  }
  std::string Campo(std::int64_t nota, const std::string& coluna) {
    const rtl::Variant v = Scalar(
        "SELECT " + coluna + " FROM ZELTA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = :N", {{"N", nota}});
    return v.IsNull() ? "" : v.AsString();
  }
  std::int64_t Romaneio(std::int64_t nota) {
    return Scalar("SELECT NS.SEQUENCIAL_ROMANEIO FROM ZELTA_MAT.NOTA_SAIDA NS"
                  " JOIN ZELTA_NFE.NOTA_FISCAL NF ON NF.SEQUENCIAL_NOTA = NS.SEQUENCIAL_NOTA_SAIDA"
                  " WHERE NF.ID_NOTA_FISCAL = :N",
                  {{"N", nota}})
        .AsInteger();
  }
  void NaAbaRomaneio(const std::vector<std::int64_t>& notas,
                     const std::function<void(TF_eDoc&)>& passo) {
    std::vector<std::int64_t> romaneios;
    for (std::int64_t n : notas) romaneios.push_back(Romaneio(n));
    PoeNaChave(14, romaneios);
    auto* j = Janela();
    dialogos.Modal("F_eDoc", [&, j](TForm& f) {
      passo(*j);
      Fecha(f);
    });
    j->gerenciarRomaneio();
  }
  static void Marca(TF_eDoc& j, std::int64_t nota, int marca = 1) {
    MarcaNaLista(j.cxGrid2DBTableView1, *j.Q_Romaneio, "ID_NOTA_FISCAL", nota, marca);
  }

  void LimpaClausula13() { Exec("DELETE FROM ZELTA.CLAUSULA_IN WHERE CHAVE = 13"); }

  std::vector<print::TReportDocument> impressos;

 private:
  print::TReportPrinter anterior_;
};

TEST_F(ComprovanteTest, ThirteenItemsFitOneBlockFourteenTakeTwoEachInTwoCopies) {
  const std::int64_t treze = Nota(13);
  PoeNaChave(1, {treze});
  const print::TReportDocument um = DocumentoComprovantes(13);
  ASSERT_EQ(um.Pages.size(), 1u);
  const std::string texto = um.Pages[0].AllText();
  testsupport::Screenshot(um.Pages[0], "comprovante_entrega");
  EXPECT_EQ(Conta(texto, "Comprovante de Entrega"), 2);
  EXPECT_EQ(Conta(texto, "1a. Via"), 1);
  EXPECT_EQ(Conta(texto, "2a. Via"), 1);
  EXPECT_EQ(Conta(texto, "Pag. 1 / 1"), 2);
  EXPECT_EQ(Conta(texto, "Produto 13"), 2);
  EXPECT_EQ(Conta(texto, "Itens: 13"), 2);
  EXPECT_EQ(Conta(texto, "Total: R$ 273,00"), 2);
  EXPECT_EQ(Conta(texto, "RECIBO"), 1);
  EXPECT_NE(texto.find("a importância de R$ 273,00"), std::string::npos);

  const std::int64_t catorze = Nota(14);
  PoeNaChave(1, {catorze});
  const print::TReportDocument dois = DocumentoComprovantes(13);
  ASSERT_EQ(dois.Pages.size(), 2u);
  const std::string p1 = dois.Pages[0].AllText(), p2 = dois.Pages[1].AllText();
  testsupport::Screenshot(dois.Pages[1], "comprovante_entrega_2");
  EXPECT_EQ(Conta(p1, "Pag. 1 / 2"), 2);
  EXPECT_EQ(Conta(p2, "Pag. 2 / 2"), 2);
  EXPECT_EQ(Conta(p1, "1a. Via") + Conta(p1, "2a. Via"), 2);
  EXPECT_EQ(Conta(p2, "1a. Via") + Conta(p2, "2a. Via"), 2);
  EXPECT_EQ(Conta(p1, "Total: R$"), 0);
  EXPECT_EQ(Conta(p1, "..............."), 2);
  EXPECT_EQ(Conta(p2, "Total: R$ 294,00"), 2);
  EXPECT_EQ(Conta(p2, "Itens: 14"), 2);
  EXPECT_EQ(Conta(p1, "Produto 13"), 2);
  EXPECT_EQ(Conta(p2, "Produto 14"), 2);
  EXPECT_EQ(Conta(p2, "Produto 1\n"), 0);
  // The orders printed are kept for the traceability pages, each once.
  EXPECT_EQ(NaChave(13), 2);
}

TEST_F(ComprovanteTest, TheTraceabilityPagesFollowOnlyWhenTheCompanyAsksAndLotsAreTraced) {
  const std::int64_t nota = Nota(1);
  const rtl::Variant saida = Scalar(
      "SELECT SEQUENCIAL_NOTA FROM ZELTA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = :N", {{"N", nota}});
  Exec("INSERT INTO ZELTA_PEC.REGISTRO_ABATE (ID_REGISTRO_ABATE, DATA, SEQUENCIA_ABATE)"
       " VALUES (9101, SYSDATE - 3, 77)");
  Exec("INSERT INTO ZELTA_PCP.QUARTEIO (ID_QUARTEIO, ID_REGISTRO_ABATE) VALUES (9102, 9101)");
  Exec("INSERT INTO ZELTA_PCP.LOTE_ENTRADA (ID_LOTE, PESO, QUANTIDADE, ID_QUARTEIO)"
       " VALUES (9103, 55.5, 1, 9102)");
  Exec("INSERT INTO ZELTA_VEN.ITEM_SAIDA_PRODUTO (ID_ITEM_SAIDA_PRODUTO, SEQUENCIAL_NOTA_SAIDA,"
       " SEQUENCIAL_PRODUTO, QUANTIDADE) VALUES (9104, :S, 1, 1)",
       {{"S", saida}});
  Exec("INSERT INTO ZELTA_VEN.ITEM_SAIDA_PRODUTO_LOTE (ID_ITEM_SAIDA_PRODUTO_LOTE,"
       " ID_ITEM_SAIDA_PRODUTO, PESO, ID_LOTE) VALUES (9105, 9104, 55.5, 9103)");
  Exec("UPDATE ZELTA_NFE.ITEM_NOTA SET SEQUENCIAL_PRODUTO = 1 WHERE ID_NOTA_FISCAL = :N",
       {{"N", nota}});
  PoeNaChave(1, {nota});
  LimpaClausula13();
  EXPECT_EQ(DocumentoComprovantes(13).Pages.size(), 1u);
  Exec("UPDATE ZELTA_VEN.PARAMETROS SET IMP_RASTREAB_COMPROV_ENTREGA = 1");
  LimpaClausula13();
  const print::TReportDocument doc = DocumentoComprovantes(13);
  ASSERT_EQ(doc.Pages.size(), 2u);
  testsupport::Screenshot(doc.Pages[1], "comprovante_rastreabilidade");
  const std::string texto = doc.Pages[1].AllText();
  EXPECT_NE(texto.find("Comprovante de entrega de mercadorias"), std::string::npos);
  EXPECT_NE(texto.find("77\n"), std::string::npos);
  EXPECT_NE(texto.find("Produto 1\n"), std::string::npos);
  EXPECT_NE(texto.find("582,75"), std::string::npos);  // 55.5 kg at 10.50
  EXPECT_EQ(texto.find("RECIBO"), std::string::npos);
}

// The lines show what left the plant: a billed load's shipment, a manual invoice's typed lines;
// the payment receipt under each receipt only when the company prints it.
TEST_F(ComprovanteTest, TheLinesReadTheShipmentAndTheReceiptFollowsTheCompanysSetting) {
  const std::int64_t faturada = Nota(0);
  const std::int64_t manual = Nota(0);
  const rtl::Variant saida =
      Scalar("SELECT SEQUENCIAL_NOTA FROM ZELTA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = :N",
             {{"N", faturada}});
  const rtl::Variant saidaManual =
      Scalar("SELECT SEQUENCIAL_NOTA FROM ZELTA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = :N",
             {{"N", manual}});
  Exec("DELETE FROM ZELTA_VEN.ITEM_SAIDA_PRODUTO WHERE SEQUENCIAL_NOTA_SAIDA IN (:A, :B)",
       {{"A", saida}, {"B", saidaManual}});
  Exec("UPDATE ZELTA_MAT.NOTA_SAIDA SET ORIGEM = 'M' WHERE SEQUENCIAL_NOTA_SAIDA = :S",
       {{"S", saidaManual}});
  const struct {
    std::int64_t nota;
    const char* produto;
    int sequencial;  // the product, or the manual invoice's typed line
    const char* unidade;
    double faturado;           // the invoice's quantity
    double volumes, peso, st;  // what was shipped or typed
    const char* qtde;          // printed: volumes, weight, line total, ICMS ST
    const char* pesoTexto;
    const char* total;
    const char* stTexto;
  } linhas[] = {
      {faturada, "Picanha KG", 970001, "KG", 30.2, 3, 31.0, 0, "3", "30,200", "317,10", "0,00"},
      {faturada, "Costela CX", 970002, "CX", 4, 4, 12.5, 1.25, "4", "12,500", "43,25", "1,25"},
      {manual, "Charque CX", 970003, "CX", 5, 9, 7.5, 0, "5", "7,500", "52,50", "0,00"},
  };
  int item = 0;
  for (const auto& l : linhas) {
    const bool ehManual = l.nota == manual;
    Exec(
        "INSERT INTO ZELTA_NFE.ITEM_NOTA (ID_ITEM_NOTA, ID_NOTA_FISCAL, NUMERO_ITEM,"
        " SEQUENCIAL_PRODUTO, SEQUENCIAL_ITEM_NOTA_SERVICO, CODIGO_PRODUTO, DESCRICAO,"
        " UNIDADE_MEDIDA, QUANTIDADE, VALOR_UNITARIO)"
        " VALUES (ZELTA_NFE.SQ_ITEM_NOTA.NEXTVAL, :N, :I, :P, :SV, :C, :D, :U, :Q, 10.5)",
        {{"N", l.nota},
         {"I", ++item},
         {"P", ehManual ? rtl::Variant() : rtl::Variant(l.sequencial)},
         {"SV", ehManual ? rtl::Variant(l.sequencial) : rtl::Variant()},
         {"C", "C" + std::to_string(l.sequencial)},
         {"D", l.produto},
         {"U", l.unidade},
         {"Q", l.faturado}});
    if (ehManual)
      Exec(
          "INSERT INTO ZELTA_MAT.ITEM_NOTA_SERVICO (SEQUENCIAL_ITEM_NOTA_SERVICO,"
          " SEQUENCIAL_NOTA_SAIDA, CODIGO_PRODUTO, DESCRICAO, QUANTIDADE, PESO, VALOR_UNITARIO,"
          " CODIGO_UNIDADE_MEDIDA) VALUES (:SV, :S, :C, :D, :V, :PESO, 10.5, :U)",
          {{"SV", l.sequencial},
           {"S", saidaManual},
           {"C", "C" + std::to_string(l.sequencial)},
           {"D", l.produto},
           {"V", l.volumes},
           {"PESO", l.peso},
           {"U", l.unidade}});
    else
      Exec(
          "INSERT INTO ZELTA_VEN.ITEM_SAIDA_PRODUTO (ID_ITEM_SAIDA_PRODUTO, SEQUENCIAL_NOTA_SAIDA,"
          " SEQUENCIAL_PRODUTO, QUANTIDADE, PESO_LIQUIDO, VALOR_ICMS_ST)"
          " VALUES (ZELTA_VEN.SQ_ITEM_SAIDA_PRODUTO.NEXTVAL, :S, :P, :V, :PESO, :ST)",
          {{"S", saida}, {"P", l.sequencial}, {"V", l.volumes}, {"PESO", l.peso}, {"ST", l.st}});
  }
  for (int recibo : {1, 0}) {
    SCOPED_TRACE(recibo);
    Exec("UPDATE ZELTA_VEN.PARAMETROS SET IMPRIME_RECIBO_PGTO_ENTREGA = :R", {{"R", recibo}});
    impressos.clear();
    NaAbaRomaneio({faturada, manual}, [&](TF_eDoc& j) {
      Marca(j, faturada);
      Marca(j, manual);
      dialogos.Modal("F_eDoc_Impressao_Comprovantes", [](TForm& f) {
        auto& o = dynamic_cast<TF_eDoc_Impressao_Comprovantes&>(f);
        maos::Marca(o.cbxRelacaoCanhotos, false);
        UserClick(o.B_Imprime);
      });
      UserClick(j.btnComprovante);
    });
    ASSERT_EQ(impressos.size(), 1u);
    ASSERT_EQ(impressos[0].Pages.size(), 2u);  // one page per invoice
    const std::string pFaturada = impressos[0].Pages[0].AllText();
    const std::string pManual = impressos[0].Pages[1].AllText();
    if (recibo == 1)
      testsupport::Screenshot(impressos[0].Pages[0], "comprovante_entrega_expedicao");
    for (const auto& l : linhas) {
      SCOPED_TRACE(l.produto);
      const std::string& pagina = l.nota == manual ? pManual : pFaturada;
      // Each value twice: the first and the second copy.
      for (const char* valor : {l.qtde, l.pesoTexto, l.total})
        EXPECT_GE(Conta(pagina, std::string(valor) + "\n"), 2) << valor << "\n" << pagina;
      EXPECT_GE(Conta(pagina, std::string(l.stTexto) + "\n"), 2) << pagina;
    }
    EXPECT_EQ(Conta(pFaturada, "Total: R$ 360,35"), 2) << pFaturada;
    EXPECT_EQ(Conta(pFaturada, "Peso: 42,700"), 2) << pFaturada;
    EXPECT_EQ(Conta(pManual, "Total: R$ 52,50"), 2) << pManual;
    for (const std::string& p : {pFaturada, pManual}) {
      EXPECT_EQ(Conta(p, "RECIBO"), recibo);
      EXPECT_EQ(Conta(p, "a importância de R$"), recibo);
    }
  }
}

// An invoice billed from its shipment: two shipped lines of one product and the two
// components of a kit. Each item line shows the shipped line it was made from; with the
// company's composition setting the kit's components print as one line of the kit.
TEST_F(ComprovanteTest, EachLineShowsItsOwnShipmentOrTheKitItWasShippedFor) {
  hostdb::TNotaDemo demo;
  demo.Itens = {{"8101", "PICANHA KG", 3, 31, 50, "KG"},
                {"8101", "PICANHA KG", 5, 52, 50, "KG"},
                {"8201", "COSTELA KG", 2, 6, 30, "KG"},
                {"8202", "LINGUICA KG", 3, 4.5, 20, "KG"}};
  const hostdb::TNotaCriada criada = hostdb::CriaNotaDemo(db(), demo);
  const std::int64_t kit = hostdb::NextVal(db(), "ZELTA_VEN.SQ_PRODUTO");
  Exec(
      "INSERT INTO ZELTA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, UNIDADE)"
      " VALUES (:K, '8900', 'KIT CHURRASCO', 'UN')",
      {{"K", kit}});
  for (auto [codigo, quantidade] : {std::pair{"8201", 2}, {"8202", 3}})
    Exec(
        "INSERT INTO ZELTA_VEN.COMPOSICAO (SEQUENCIAL_PRODUTO, SEQUENCIAL_PRODUTO_FILHO, "
        "QUANTIDADE)"
        " SELECT :K, SEQUENCIAL_PRODUTO, :Q FROM ZELTA_VEN.PRODUTO WHERE CODIGO_PRODUTO = :C",
        {{"K", kit}, {"Q", quantidade}, {"C", std::string(codigo)}});
  // The components went out for the kit the client ordered.
  Exec(
      "UPDATE ZELTA_VEN.ITEM_PEDIDO SET SEQUENCIAL_PRODUTO = :K WHERE SEQUENCIAL_ITEM_PEDIDO IN"
      " (SELECT SP.SEQUENCIAL_ITEM_PEDIDO FROM ZELTA_VEN.ITEM_SAIDA_PRODUTO SP"
      "   JOIN ZELTA_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = SP.SEQUENCIAL_PRODUTO"
      "  WHERE SP.SEQUENCIAL_NOTA_SAIDA = :S AND P.CODIGO_PRODUTO IN ('8201', '8202'))",
      {{"K", kit}, {"S", criada.Sequencial}});
  const std::int64_t nota = hostdb::GeraRegistrosNFe(db(), criada.Sequencial);
  Exec("UPDATE ZELTA_NFE.NOTA_FISCAL SET SITUACAO = 'A' WHERE ID_NOTA_FISCAL = :N", {{"N", nota}});
  // Code, description, volumes, weight, unit, unit value and total of each printed line.
  auto linhas = [](const print::TReportPage& pagina) {
    std::vector<std::string> r;
    for (int l = 0;; ++l) {
      const std::string p = "L" + std::to_string(l) + "_";
      const print::TReportItem* produto = pagina.Find(p + "PRODUTO");
      if (!produto || produto->Text.empty()) break;
      std::string linha = produto->Text;
      for (const char* c : {"DESCRICAO", "QTDE", "PESO", "UND", "UNITARIO", "TOTAL"})
        linha += std::string(" | ") + pagina.Find(p + c)->Text;
      r.push_back(linha);
    }
    return r;
  };
  const struct {
    int composicao;
    std::vector<std::string> linhas;
    const char* itens;
  } casos[] = {
      {0,
       {"8101 | PICANHA KG | 3 | 31,000 | KG | 50,0000 | 1.550,00",
        "8101 | PICANHA KG | 5 | 52,000 | KG | 50,0000 | 2.600,00",
        "8201 | COSTELA KG | 2 | 6,000 | KG | 30,0000 | 180,00",
        "8202 | LINGUICA KG | 3 | 4,500 | KG | 20,0000 | 90,00"},
       "Itens: 4"},
      {1,
       {"8101 | PICANHA KG | 3 | 31,000 | KG | 50,0000 | 1.550,00",
        "8101 | PICANHA KG | 5 | 52,000 | KG | 50,0000 | 2.600,00",
        "8900 | KIT CHURRASCO | 5 | 10,500 | UN | 54,0000 | 270,00"},
       "Itens: 3"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.composicao);
    Exec("UPDATE ZELTA_VEN.PARAMETROS SET EXIBE_PROD_PAI_COMPOSICAO = :C", {{"C", c.composicao}});
    PoeNaChave(1, {nota});
    const print::TReportDocument doc = DocumentoComprovantes(13);
    ASSERT_EQ(doc.Pages.size(), 1u);
    if (c.composicao == 1) testsupport::Screenshot(doc.Pages[0], "comprovante_entrega_composicao");
    EXPECT_EQ(linhas(doc.Pages[0]), c.linhas);
    const std::string texto = doc.Pages[0].AllText();
    EXPECT_EQ(Conta(texto, c.itens), 2) << texto;
    EXPECT_EQ(Conta(texto, "Volumes: 13"), 2) << texto;
    EXPECT_EQ(Conta(texto, "Peso: 93,500"), 2) << texto;
    EXPECT_EQ(Conta(texto, "Total: R$ 4.420,00"), 2) << texto;
    // The load has no driver: none is named.
    const print::TReportItem* motorista = doc.Pages[0].Find("Motorista");
    EXPECT_EQ(motorista ? motorista->Text : std::string(), "");
  }
}

// The receipt's header: the client's main and commercial phones, else the invoice's phone and
// its mobile; the collection species and payment condition of the order, else the invoice's; a
// manual invoice whose order names no agent takes its titles' agent.
TEST_F(ComprovanteTest, TheClientsPhonesAndWhatTheHeaderTakesFromTheOrderOrElseTheInvoice) {
  Exec("INSERT INTO ZELTA_FIN.REPRESENTANTE (CODIGO_REPRESENTANTE, NOME)"
       " VALUES (9301, 'Ana Serra')");
  for (auto [id, descricao] : {std::pair{9303, "Boleto do pedido"}, {9305, "Boleto da nota"}})
    Exec("INSERT INTO ZELTA_FIN.ESPECIE_COBRANCA (ID_ESPECIE_COBRANCA, DESCRICAO) VALUES (:I, :D)",
         {{"I", id}, {"D", std::string(descricao)}});
  for (auto [id, descricao] : {std::pair{9304, "Pedido 28 dias"}, {9306, "Nota 14 dias"}})
    Exec("INSERT INTO ZELTA_VEN.CONDICAO_PAGAMENTO (SEQUENCIAL_CONDICAO_PAGAMENTO, DESCRICAO)"
         " VALUES (:I, :D)",
         {{"I", id}, {"D", std::string(descricao)}});
  const struct {
    const char* nome;
    const char* origem;
    std::vector<std::pair<const char*, const char*>> telefones;
    const char* celular;
    bool pedidoComCondicoes;
    const char* fone;
    const char* agente;
    const char* especie;
    const char* condicao;
  } casos[] = {
      {"principal e comercial",
       "M",
       {{"FA", "(51) 3714-0000"}, {"CO", "(51) 3714-2222"}, {"PR", "(51) 3714-1111"}},
       "",
       true,
       "Fone:(51) 3714-1111 / (51) 3714-2222",
       "9301 - Ana Serra",
       "Boleto do pedido",
       "Pedido 28 dias"},
      {"só fax: o telefone e o celular; pedido sem condições",
       "M",
       {{"FA", "(51) 3714-0000"}},
       "(51) 99876-5432",
       false,
       "Fone:(51) 3333-4444 / (51) 99876-5432",
       "9301 - Ana Serra",
       "Boleto da nota",
       "Nota 14 dias"},
      {"faturamento sem celular", "A", {}, "", true, "Fone:(51) 3333-4444", "",
       "Boleto do pedido", "Pedido 28 dias"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    const std::int64_t nota = Nota(1);
    const rtl::Variant entidade = Scalar(
        "SELECT ID_ENTIDADE_DESTINATARIO FROM ZELTA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = :N",
        {{"N", nota}});
    ASSERT_FALSE(entidade.IsNull());
    Exec("DELETE FROM ZELTA_VEN.ENTIDADE_TELEFONE WHERE ID_ENTIDADE = :E", {{"E", entidade}});
    int id = 0;
    for (auto [tipo, numero] : c.telefones)
      Exec(
          "INSERT INTO ZELTA_VEN.ENTIDADE_TELEFONE (ID_ENTIDADE_TELEFONE, ID_ENTIDADE,"
          " TIPO_TELEFONE, TELEFONE) VALUES (:I, :E, :T, :F)",
          {{"I", nota * 10 + ++id},
           {"E", entidade},
           {"T", std::string(tipo)},
           {"F", std::string(numero)}});
    Exec("UPDATE ZELTA_VEN.ENTIDADE SET CELULAR = :C WHERE ID_ENTIDADE = :E",
         {{"C", *c.celular ? rtl::Variant(std::string(c.celular)) : rtl::Variant()},
          {"E", entidade}});
    Exec("UPDATE ZELTA_NFE.NOTA_FISCAL SET DEST_FONE = '(51) 3333-4444' WHERE ID_NOTA_FISCAL = :N",
         {{"N", nota}});
    const rtl::Variant saida =
        Scalar("SELECT SEQUENCIAL_NOTA FROM ZELTA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = :N",
               {{"N", nota}});
    Exec(
        "UPDATE ZELTA_MAT.NOTA_SAIDA SET ORIGEM = :O, ID_ESPECIE_COBRANCA = 9305,"
        " SEQUENCIAL_CONDICAO_PAGAMENTO = 9306 WHERE SEQUENCIAL_NOTA_SAIDA = :S",
        {{"O", std::string(c.origem)}, {"S", saida}});
    Exec(
        "UPDATE ZELTA_VEN.PEDIDO SET CODIGO_REPRESENTANTE = NULL, ID_ESPECIE_COBRANCA = :E,"
        " SEQUENCIAL_CONDICAO_PAGAMENTO = :C WHERE SEQUENCIAL_PEDIDO ="
        " (SELECT SEQUENCIAL_PEDIDO FROM ZELTA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = :S)",
        {{"E", c.pedidoComCondicoes ? rtl::Variant(9303) : rtl::Variant()},
         {"C", c.pedidoComCondicoes ? rtl::Variant(9304) : rtl::Variant()},
         {"S", saida}});
    Exec(
        "UPDATE ZELTA_FIN.TITULO_RECEBER SET CODIGO_REPRESENTANTE = 9301"
        " WHERE SEQUENCIAL_TITULO_RECEBER IN (SELECT SEQUENCIAL_TITULO_RECEBER"
        " FROM ZELTA_FIN.RELACIONAMENTO_TITULO_RECEBER WHERE SEQUENCIAL_NOTA_SAIDA = :S)",
        {{"S", saida}});
    PoeNaChave(1, {nota});
    const print::TReportDocument doc = DocumentoComprovantes(13);
    ASSERT_EQ(doc.Pages.size(), 1u);
    auto texto = [&](const char* nome) {
      const print::TReportItem* i = doc.Pages[0].Find(nome);
      return i ? i->Text : std::string();
    };
    EXPECT_EQ(texto("ClienteTelefone"), c.fone);
    EXPECT_EQ(texto("Agente"), c.agente);
    EXPECT_EQ(texto("EspecieCobranca"), c.especie);
    EXPECT_EQ(texto("CondicaoPagamento"), c.condicao);
  }
}

TEST_F(ComprovanteTest, TheButtonNamesRefusedDocumentsAndPrintsOnlyTheAdmittedOnes) {
  const std::int64_t autorizada = Nota(2);
  const std::int64_t digitada = Nota(2, "D");
  const std::int64_t contingencia = Nota(1, "D");
  Exec("UPDATE ZELTA_NFE.NOTA_FISCAL SET FORMA_EMISSAO = 5 WHERE ID_NOTA_FISCAL = :N",
       {{"N", contingencia}});
  NaAbaRomaneio({autorizada, digitada, contingencia}, [&](TF_eDoc& j) {
    for (std::int64_t n : {autorizada, digitada, contingencia}) Marca(j, n);
    EXPECT_TRUE(j.btnComprovante->Enabled());
    dialogos.Expect(DialogKind::MessageDlg, mrOk,
                    "Os Documentos " + Campo(digitada, "NUMERO_DOCUMENTO") +
                        " não serão impressos pois não se encontram Autorizados, Cancelados ou "
                        "Denegados!\r\nOS outros Documentos Selecionados foram impressos!");
    dialogos.Modal("F_eDoc_Impressao_Comprovantes", [](TForm& f) {
      auto& o = dynamic_cast<TF_eDoc_Impressao_Comprovantes&>(f);
      testsupport::Screenshot(o, "edoc_impressao_comprovantes");
      UserClick(o.B_Imprime);
    });
    UserClick(j.btnComprovante);
  });
  ASSERT_EQ(impressos.size(), 2u);  // the receipts, then the stub list
  std::string recibos;
  for (const auto& p : impressos[0].Pages) recibos += p.AllText();
  EXPECT_EQ(impressos[0].Pages.size(), 2u);
  EXPECT_NE(recibos.find("NFE " + Campo(autorizada, "NUMERO_DOCUMENTO")), std::string::npos);
  EXPECT_NE(recibos.find("NFE " + Campo(contingencia, "NUMERO_DOCUMENTO")), std::string::npos);
  EXPECT_EQ(recibos.find("NFE " + Campo(digitada, "NUMERO_DOCUMENTO")), std::string::npos);
  std::string canhotos;
  for (const auto& p : impressos[1].Pages) canhotos += p.AllText();
  EXPECT_NE(canhotos.find("No. " + Campo(autorizada, "NUMERO_DOCUMENTO")), std::string::npos);
  EXPECT_EQ(canhotos.find("No. " + Campo(digitada, "NUMERO_DOCUMENTO")), std::string::npos);
}

TEST_F(ComprovanteTest, NothingSelectedIsToldAndAListWithoutNFeShowsNothing) {
  const std::int64_t nota = Nota(1);
  NaAbaRomaneio({nota}, [&](TF_eDoc& j) {
    Marca(j, nota, 0);
    dialogos.Expect(DialogKind::MessageDlg, mrOk,
                    "Nenhum Documento Selecionado para Impressão do Comprovante!");
    UserClick(j.btnComprovante);
  });
  EXPECT_TRUE(impressos.empty());
  Exec("UPDATE ZELTA_NFE.NOTA_FISCAL SET ESPECIE = 'NFSE' WHERE ID_NOTA_FISCAL = :N", {{"N", nota}});
  PoeNaChave(1, {nota});
  EXPECT_FALSE(ImprimeCanhotos(false));
  EXPECT_TRUE(impressos.empty());
}

// Reads a Code 128 set C symbol across the middle of the bars drawn on a page bitmap.
std::string LeCode128C(const print::TImagemPB& img, int x0, int x1, int y, double modulo) {
  std::vector<int> larguras;
  int x = x0;
  while (x < x1 && !img.Preto(x, y)) ++x;
  while (x < x1) {
    const bool preto = img.Preto(x, y);
    int n = 0;
    while (x < x1 && img.Preto(x, y) == preto) ++x, ++n;
    if (x >= x1 && !preto) break;
    larguras.push_back(n);
  }
  std::string elementos;
  for (int l : larguras) elementos += static_cast<char>('a' + static_cast<int>(l / modulo + 0.5) - 1);
  std::map<std::string, std::string> simbolos;
  for (int v = 0; v < 100; ++v) {
    const std::string par = (v < 10 ? "0" : "") + std::to_string(v);
    simbolos[print::Code128C(par).substr(6, 6)] = par;
  }
  // Start, the pairs, the check symbol (6 elements each) and the stop (7).
  if (elementos.size() < 19) return "";
  const size_t pares = (elementos.size() - 19) / 6;
  std::string digitos;
  for (size_t k = 0; k < pares; ++k) {
    auto it = simbolos.find(elementos.substr(6 + 6 * k, 6));
    if (it == simbolos.end()) return digitos + "?";
    digitos += it->second;
  }
  return digitos;
}

TEST_F(ComprovanteTest, TheStubBarcodeReadBackFromTheRenderedPageGivesTheAccessKey) {
  const std::int64_t nota = Nota(1);
  const std::string chave = Campo(nota, "CHAVE_ACESSO");
  ASSERT_EQ(chave.size(), 44u);
  PoeNaChave(13, {nota});
  const print::TReportDocument doc = DocumentoCanhotos();
  ASSERT_EQ(doc.Pages.size(), 1u);
  const print::TReportPage& pagina = doc.Pages[0];
  testsupport::Screenshot(pagina, "relacao_canhotos");
  EXPECT_NE(pagina.AllText().find("Relação de Canhotos"), std::string::npos);
  EXPECT_NE(pagina.AllText().find("SÉRIE : " + Campo(nota, "SERIE")), std::string::npos);
  const print::TReportItem* barras = pagina.Find("codBarra");
  ASSERT_NE(barras, nullptr);
  const int dpi = 300;
  const auto px = [dpi](double mm) { return static_cast<int>(mm * dpi / 25.4 + 0.5); };
  const print::TImagemPB img = print::PageBitmap(pagina, dpi);
  const std::string lido = LeCode128C(img, px(barras->X) - 4, px(barras->X + barras->W) + 8,
                                      px(barras->Y + barras->H / 2), barras->BarNarrow * dpi / 25.4);
  EXPECT_EQ(lido, chave);
}

TEST_F(ComprovanteTest, ThePalletVoucherOfAnOrderWithPalletsInFourCopies) {
  const std::int64_t nota = Nota(1);
  EXPECT_TRUE(DocumentoValePallet(nota).Pages.empty());
  Exec("UPDATE ZELTA_VEN.PEDIDO SET QUANTIDADE_PALLET = 6 WHERE SEQUENCIAL_PEDIDO ="
       " (SELECT NS.SEQUENCIAL_PEDIDO FROM ZELTA_MAT.NOTA_SAIDA NS JOIN ZELTA_NFE.NOTA_FISCAL NF"
       "   ON NF.SEQUENCIAL_NOTA = NS.SEQUENCIAL_NOTA_SAIDA WHERE NF.ID_NOTA_FISCAL = :N)",
       {{"N", nota}});
  const print::TReportDocument vale = DocumentoValePallet(nota);
  ASSERT_EQ(vale.Pages.size(), 2u);
  testsupport::Screenshot(vale.Pages[0], "vale_pallet");
  std::string texto;
  for (const auto& p : vale.Pages) texto += p.AllText();
  EXPECT_EQ(Conta(texto, "VALE PALETE PBR"), 4);
  for (const char* via : {"Via 1 / 4", "Via 2 / 4", "Via 3 / 4", "Via 4 / 4"})
    EXPECT_EQ(Conta(texto, via), 1) << via;
  EXPECT_EQ(Conta(texto, "Quantidade de Paletes PBR\n6\n"), 0);
  EXPECT_GE(Conta(texto, "\n6\n"), 4);
  // From the documents button's hook: shown on screen.
  dialogos.Modal("F_Preview", [](TForm& f) {
    auto& p = dynamic_cast<TF_Preview&>(f);
    EXPECT_EQ(p.ppViewer1->PageCount(), 2);
    UserClick(p.B_Sair);
  });
  EXPECT_TRUE(ImprimeValePallet(nota, true));
}

TEST_F(ComprovanteTest, AfterALoadIsSentThePalletVoucherOfTheInvoiceIsShown) {
  manager.SimulaNFe();
  const std::int64_t nota = Nota(1, "D");
  Exec("UPDATE ZELTA_VEN.PEDIDO SET QUANTIDADE_PALLET = 2 WHERE SEQUENCIAL_PEDIDO ="
       " (SELECT NS.SEQUENCIAL_PEDIDO FROM ZELTA_MAT.NOTA_SAIDA NS JOIN ZELTA_NFE.NOTA_FISCAL NF"
       "   ON NF.SEQUENCIAL_NOTA = NS.SEQUENCIAL_NOTA_SAIDA WHERE NF.ID_NOTA_FISCAL = :N)",
       {{"N", nota}});
  int paginas = 0;
  NaAbaRomaneio({nota}, [&](TF_eDoc& j) {
    dialogos.Modal("F_Preview", [&](TForm& f) {
      auto& p = dynamic_cast<TF_Preview&>(f);
      paginas = p.ppViewer1->PageCount();
      testsupport::Screenshot(p, "vale_pallet_apos_envio");
      UserClick(p.B_Sair);
    });
    UserClick(j.btnEnvia);
  });
  EXPECT_EQ(Campo(nota, "SITUACAO"), "A");
  EXPECT_EQ(paginas, 2);
}

}  // namespace
