// A load's invoices built by hand: the header's number, the weight a line takes from the load's
// free batches (and ties), freeing them on removal, and what closing leaves.
#include <gtest/gtest.h>

#include "billing/run/GeraNotaSaida.h"
#include "billing/run/U_Gera_Nota_Saida.h"
#include "billing/run/U_Gera_Nota_Saida_Produto.h"
#include "tests/support/Screenshot.h"
#include "tests/billing/FaturamentoFixture.h"
#include "tests/finance/Maos.h"

namespace {

// The batches of the test's own order (the demo has loads with batches of its own).
constexpr const char* kDoPedido =
    "SEQUENCIAL_ITEM_PEDIDO IN (SELECT SEQUENCIAL_ITEM_PEDIDO FROM ZELTA_VEN.ITEM_PEDIDO"
    " WHERE SEQUENCIAL_PEDIDO = :P)";

class GeraNotaSaida : public FaturamentoTest {
 public:
  GeraNotaSaida() {
    for (auto [seq, codigo] :
         {std::pair{9101, "P1"}, {9102, "KIT"}, {9103, "C1"}, {9104, "C2"}, {9105, "SIM"}})
      Exec(
          "INSERT INTO ZELTA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO,"
          " UNIDADE, PESO_BRUTO) VALUES (:S, :C, 'PRODUTO ' || :C, 'KG', 20)",
          {{"S", seq}, {"C", std::string(codigo)}});
    Exec("UPDATE ZELTA_VEN.PRODUTO SET ROMANEIO_COMPOSICAO = 1 WHERE SEQUENCIAL_PRODUTO = 9102");
    Exec("INSERT INTO ZELTA_VEN.COMPOSICAO VALUES (9102, 9103, 2)");
    Exec("INSERT INTO ZELTA_VEN.COMPOSICAO VALUES (9102, 9104, 1)");
    Exec("INSERT INTO ZELTA_VEN.GRUPO_PRODUTO VALUES (9101, 9105)");
    romaneio = Romaneio({});
    pedido = Pedido(romaneio, "F");
    item = Scalar(
               "SELECT MIN(SEQUENCIAL_ITEM_PEDIDO) FROM ZELTA_VEN.ITEM_PEDIDO"
               " WHERE SEQUENCIAL_PEDIDO = :P",
               {{"P", pedido}})
               .AsInteger();
    Exec("UPDATE ZELTA_VEN.ITEM_PEDIDO SET SEQUENCIAL_PRODUTO = 9101 WHERE SEQUENCIAL_PEDIDO = :P",
         {{"P", pedido}});
    // A second item of the order, of the similar product, holds the other products' batches.
    outroItem = hostdb::NextVal(db(), "ZELTA_VEN.SQ_ITEM_PEDIDO");
    Exec(
        "INSERT INTO ZELTA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO,"
        " SEQUENCIAL_PRODUTO, QUANTIDADE, QUANTIDADE_FATURAR, QUANTIDADE_EXPEDIDO)"
        " VALUES (:I, :P, 9105, 5, 5, 5)",
        {{"I", outroItem}, {"P", pedido}});
  }
  // Batches of a product (on the first order item when it is the item's own product, else on
  // the second): weights, packaging; their keys grow in this order.
  void Lotes(int produto, std::vector<double> pesos, double embalagem = 0.5) {
    std::int64_t item = produto == 9101 ? this->item : outroItem;
    for (double p : pesos)
      Exec(
          "INSERT INTO ZELTA_VEN.ITEM_PEDIDO_LOTE (ID_ITEM_PEDIDO_LOTE, SEQUENCIAL_ITEM_PEDIDO,"
          " SEQUENCIAL_PRODUTO, PESO, PESO_EMBALAGEM)"
          " VALUES (ZELTA_VEN.SQ_ITEM_PEDIDO_LOTE.NEXTVAL, :I, :PROD, :P, :E)",
          {{"I", item}, {"PROD", produto}, {"P", p}, {"E", embalagem}});
  }
  std::string Pesos(const TLotes& l) {
    return rtl::FloatToStr(l.Peso) + "/" + rtl::FloatToStr(l.PesoEmbalagem) + " #" +
           std::to_string(l.Chaves.size());
  }
  std::int64_t Nota() {
    std::int64_t n = hostdb::NextVal(db(), "ZELTA_MAT.SQ_NOTA_SAIDA");
    Exec(
        "INSERT INTO ZELTA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA, NOTA_SAIDA,"
        " SITUACAO, SEQUENCIAL_PEDIDO, SEQUENCIAL_ROMANEIO, ESPECIE) VALUES (:N, 1, :N, 'G', :P,"
        " :R, 'NF')",
        {{"N", n}, {"P", pedido}, {"R", romaneio}});
    return n;
  }
  std::int64_t ItemSaida(std::int64_t nota, double quantidade) {
    std::int64_t i = hostdb::NextVal(db(), "ZELTA_VEN.SQ_ITEM_SAIDA_PRODUTO");
    Exec(
        "INSERT INTO ZELTA_VEN.ITEM_SAIDA_PRODUTO (ID_ITEM_SAIDA_PRODUTO, SEQUENCIAL_NOTA_SAIDA,"
        " SEQUENCIAL_PRODUTO, QUANTIDADE, VALOR_UNITARIO, TIPO_UNIDADE_MEDIDA, PESO)"
        " VALUES (:I, :N, 9101, :Q, 10, 'P', 0)",
        {{"I", i}, {"N", nota}, {"Q", quantidade}});
    return i;
  }

  std::int64_t romaneio = 0, pedido = 0, item = 0, outroItem = 0;
};

TEST_F(GeraNotaSaida, ALineWeighsItsFirstFreeBatchesItsComponentsOrItsSimilarProducts) {
  struct Caso {
    const char* nome;
    std::function<void(GeraNotaSaida&)> lotes;
    int produto;
    bool porItem;
    double quantidade;
    const char* peso;
  } casos[] = {
      {"direct, the first 2 by key",
       [](GeraNotaSaida& t) {
         t.Lotes(9101, {10, 11, 12});
       },
       9101, true, 2, "21/1 #2"},
      {"direct over the load",
       [](GeraNotaSaida& t) {
         t.Lotes(9101, {10, 11, 12});
       },
       9101, false, 5, "33/1,5 #3"},
      {"components, quantity times the component's",
       [](GeraNotaSaida& t) {
         t.Lotes(9103, {1, 2, 3, 4, 5});
         t.Lotes(9104, {7, 8});
         t.Lotes(9105, {100});
       },
       9102, true, 2, "25/3 #6"},  // C1: 1+2+3+4, C2: 7+8
      {"similar only when the direct weigh 0",
       [](GeraNotaSaida& t) {
         t.Lotes(9101, {0, 0}, 0);
         t.Lotes(9105, {30, 31, 32});
       },
       9101, true, 2, "61/1 #4"},
      {"similar not looked at when the direct weigh something",
       [](GeraNotaSaida& t) {
         t.Lotes(9101, {5});
         t.Lotes(9105, {30});
       },
       9101, true, 2, "5/0,5 #1"},
      {"none at all", [](GeraNotaSaida&) {}, 9101, true, 3, "0/0 #0"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    Exec("DELETE FROM ZELTA_VEN.ITEM_PEDIDO_LOTE");
    c.lotes(*this);
    EXPECT_EQ(Pesos(PesoDaLinha(db(), romaneio, c.produto, c.porItem ? item : 0, c.quantidade)),
              c.peso);
  }
}

TEST_F(GeraNotaSaida, TiedBatchesAreNeverCountedAgainAndRemovalFreesExactlyThem) {
  Lotes(9101, {10, 11, 12, 13, 14});
  std::int64_t nota = Nota();
  std::int64_t primeira = ItemSaida(nota, 2), segunda = ItemSaida(nota, 2);
  TLotes a = PesoDaLinha(db(), romaneio, 9101, item, 2);
  MarcaLotesDistribuidos(db(), a, primeira);
  TLotes b = PesoDaLinha(db(), romaneio, 9101, item, 2);
  MarcaLotesDistribuidos(db(), b, segunda);
  EXPECT_EQ(Pesos(a), "21/1 #2");
  EXPECT_EQ(Pesos(b), "25/1 #2");
  EXPECT_EQ(Pesos(PesoDaLinha(db(), romaneio, 9101, item, 5)), "14/0,5 #1");
  AtualizaPesosNota(db(), nota);
  EXPECT_EQ(Texto("SELECT PESO_BRUTO || '/' || PESO_LIQUIDO FROM ZELTA_MAT.NOTA_SAIDA"
                  " WHERE SEQUENCIAL_NOTA_SAIDA = :N",
                  {{"N", nota}}),
            "48/46");

  // Removing the first line frees its two batches and no other; the header follows.
  LiberaLotes(db(), primeira);
  Exec("DELETE FROM ZELTA_VEN.ITEM_SAIDA_PRODUTO WHERE ID_ITEM_SAIDA_PRODUTO = :I",
       {{"I", primeira}});
  AtualizaPesosNota(db(), nota);
  EXPECT_EQ(Texto("SELECT LISTAGG(PESO || ':' || NVL(TO_CHAR(ID_ITEM_SAIDA_PRODUTO), '-'), ' ')"
                  " WITHIN GROUP (ORDER BY ID_ITEM_PEDIDO_LOTE) FROM ZELTA_VEN.ITEM_PEDIDO_LOTE"
                  " WHERE " + std::string(kDoPedido),
                  {{"P", pedido}}),
            "10:- 11:- 12:" + std::to_string(segunda) + " 13:" + std::to_string(segunda) + " 14:-");
  EXPECT_EQ(Texto("SELECT PESO_BRUTO || '/' || PESO_LIQUIDO FROM ZELTA_MAT.NOTA_SAIDA"
                  " WHERE SEQUENCIAL_NOTA_SAIDA = :N",
                  {{"N", nota}}),
            "26/25");
}

TEST_F(GeraNotaSaida, TheHeaderIsNumberedByNFeInProductionTheCategoryOrProvisionally) {
  Exec(
      "INSERT INTO ZELTA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA, NOTA_SAIDA,"
      " ESPECIE, SERIE) VALUES (9901, 1, 40, 'NF', 'U')");
  Exec(
      "INSERT INTO ZELTA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA, NOTA_SAIDA,"
      " ESPECIE, SERIE) VALUES (9902, 1, 700, 'NFE', '1')");
  Exec(
      "INSERT INTO ZELTA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA, NOTA_SAIDA,"
      " ESPECIE, SERIE) VALUES (9903, 1, 15, 'RC', 'X')");
  // The NF-e numbering of series 1 (the demo's NF and NFE invoices, one counter) handed out up
  // to 9000 (invoices not written yet).
  Exec("DELETE FROM ZELTA_MAT.NOTA_SAIDA_SEQUENCIA_SERIE WHERE CODIGO_EMPRESA = 1 AND SERIE = '1'");
  Exec(
      "INSERT INTO ZELTA_MAT.NOTA_SAIDA_SEQUENCIA_SERIE (CODIGO_EMPRESA, ESPECIE, SERIE,"
      " SEQUENCIA_NOTA) VALUES (1, 'NFE', '1', 9000)");
  std::int64_t categoria =
      Scalar(
          "SELECT SEQUENCIAL_CATEGORIA_PEDIDO FROM ZELTA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = :P",
          {{"P", pedido}})
          .AsInteger();
  struct Caso {
    int utilizaNfe, ambiente, semValidade;
    const char* controla;  // CONTROLA_FORMULARIO, nullptr: none
    std::string numero;
  } casos[] = {
      {1, 1, 0, "0", "9001 NFE/1"},  // after the numbers already handed out (9000)
      {1, 1, 1, "0", "16 RC/X"},
      // homologation: provisional, whatever the category, each number of its series taken once
      {1, 2, 1, "0", "41 NF/U"},
      {0, 1, 0, "1", "1 NF/-"},
      {0, 1, 0, nullptr, "2 NF/-"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.numero);
    Exec(
        "UPDATE ZELTA_VEN.PARAMETROS SET UTILIZA_NFE = :U, IDENTIFICACAO_AMBIENTE_NFE = :A,"
        " ESPECIE = 'NFE', SERIE = '1' WHERE CODIGO_EMPRESA = 1",
        {{"U", c.utilizaNfe}, {"A", c.ambiente}});
    Exec(
        "UPDATE ZELTA_VEN.CATEGORIA_PEDIDO SET GERA_DOC_SEM_VALIDADE_FISCAL = :S,"
        " ESPECIE_CATEGORIA = 'RC', SERIE_CATEGORIA = 'X' WHERE SEQUENCIAL_CATEGORIA_PEDIDO = :C",
        {{"S", c.semValidade}, {"C", categoria}});
    Exec("UPDATE ZELTA.CONFIG_ZELTA SET CONTROLA_FORMULARIO = :C",
         {{"C", c.controla ? rtl::Variant(std::string(c.controla)) : rtl::Variant()}});
    TNumeroNota n = NumeroNotaSaida(db(), 1, romaneio);
    EXPECT_EQ(std::to_string(n.Numero) + " " + n.Especie + "/" + n.Serie, c.numero);
  }
}

TEST_F(GeraNotaSaida, ClosingRemovesEmptyInvoicesAndUndoesTheBillingWhenNoneIsLeft) {
  Lotes(9101, {10, 11});
  std::int64_t cheia = Nota(), vazia = Nota();
  std::int64_t linha = ItemSaida(cheia, 1);
  MarcaLotesDistribuidos(db(), PesoDaLinha(db(), romaneio, 9101, item, 1), linha);
  // One order, one invoice with items: closes, the empty one gone.
  EXPECT_EQ(FechaNotasRomaneio(db(), romaneio, cheia), TFechamento::Fecha);
  EXPECT_EQ(Texto("SELECT COUNT(*) FROM ZELTA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = :N",
                  {{"N", vazia}}),
            "0");
  // A second order: fewer invoices than orders.
  Pedido(romaneio, "F");
  EXPECT_EQ(FechaNotasRomaneio(db(), romaneio, cheia), TFechamento::NotasInsuficientes);
  // Its last line removed: nothing left, the billing is undone and the batches free.
  LiberaLotes(db(), linha);
  Exec("DELETE FROM ZELTA_VEN.ITEM_SAIDA_PRODUTO");
  EXPECT_EQ(FechaNotasRomaneio(db(), romaneio, cheia), TFechamento::Desfeito);
  EXPECT_EQ(Texto("SELECT COUNT(*) FROM ZELTA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_ROMANEIO = :R",
                  {{"R", romaneio}}),
            "0");
  EXPECT_EQ(Texto("SELECT LISTAGG(SITUACAO, ',') WITHIN GROUP (ORDER BY SEQUENCIAL_PEDIDO)"
                  " FROM ZELTA_VEN.PEDIDO WHERE SEQUENCIAL_ROMANEIO = :R",
                  {{"R", romaneio}}),
            "A,A");
  EXPECT_FALSE(Database1().InTransaction());
}

TEST_F(GeraNotaSaida, ABlockOnTheLatestDayWithTheGreatestKeyDecides) {
  struct Caso {
    std::vector<std::tuple<int, int, const char*>> historico;  // key, days ago, type
    bool bloqueado;
  } casos[] = {
      {{}, false},
      {{{1, 5, "L"}, {2, 1, "B"}}, true},
      {{{1, 5, "B"}, {2, 1, "L"}}, false},
      {{{3, 1, "B"}, {4, 1, "L"}}, false},
      {{{4, 1, "B"}, {3, 1, "L"}}, true},
  };
  std::int64_t cliente = Cliente();
  for (const Caso& c : casos) {
    Exec("DELETE FROM ZELTA_FIN.HISTORICO_BLOQUEIO_CLIENTE");
    for (auto [id, dias, tipo] : c.historico)
      Exec(
          "INSERT INTO ZELTA_FIN.HISTORICO_BLOQUEIO_CLIENTE (ID_HISTORICO_BLOQUEIO, "
          "CODIGO_CLIENTE, DATA, TIPO) VALUES (:ID, :C, :D, :T)",
          {{"ID", id}, {"C", cliente}, {"D", hoje - dias}, {"T", std::string(tipo)}});
    EXPECT_EQ(ClienteBloqueado(db(), cliente), c.bloqueado) << c.historico.size();
  }
}

// ---- the window, as the clerk drives it

class GeraNotaSaidaJanela : public GeraNotaSaida {
 public:
  GeraNotaSaidaJanela() {
    Lotes(9101, {10, 11, 12, 13, 14});
    Exec(
        "UPDATE ZELTA_VEN.PRODUTO SET SEQUENCIAL_GRUPO_ICMS = 77, CODIGO_UNIDADE_MEDIDA = 'KG'"
        " WHERE SEQUENCIAL_PRODUTO = 9101");
    Exec("UPDATE ZELTA_FIN.CLIENTE SET UF = 'RS' WHERE CODIGO_CLIENTE = :C", {{"C", Cliente()}});
    Exec("DELETE FROM ZELTA_MAT.ESTADO WHERE UF = 'RS'");
    Exec(
        "INSERT INTO ZELTA_MAT.ESTADO (UF, NOME, CODIGO_REGIAO_UF) VALUES ('RS', 'RIO GRANDE"
        " DO SUL', 1)");
    Exec(
        "INSERT INTO ZELTA_VEN.ITEM_GRUPO_ICMS (SEQUENCIAL_ITEM_GRUPO_ICMS,"
        " SEQUENCIAL_GRUPO_ICMS, SEQUENCIAL_CATEGORIA_PEDIDO, DESTINO, CODIGO_SITUACAO_TRIBUTARIA,"
        " CODIGO_NATUREZA_OPERACAO) SELECT 7701, 77, SEQUENCIAL_CATEGORIA_PEDIDO, 1, '000', 5101"
        " FROM ZELTA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = :P",
        {{"P", pedido}});
  }
  ~GeraNotaSaidaJanela() override {
    if (janelaNota) janelaNota->Free();
  }
  TF_Gera_Nota_Saida* AbreNota() {
    janelaNota = vcl::Create<TF_Gera_Nota_Saida>(nullptr);
    janelaNota->Carga.Romaneio = romaneio;
    janelaNota->Carga.Empresa = 1;
    janelaNota->Carga.DataFaturamento = hoje;
    janelaNota->Show();
    return janelaNota;
  }
  // The product dialog as the clerk fills it: code, quantity (when given), "&Grava"; with
  // `fica` the save is refused and the clerk leaves without saving.
  void Produto(const std::string& codigo, const std::string& quantidade, bool fica = false) {
    dialogos.Modal("F_Gera_Nota_Saida_Produto", [=](vcl::TForm& f) {
      auto& d = dynamic_cast<TF_Gera_Nota_Saida_Produto&>(f);
      // Tab from the code runs its look-up, which fills the quantity the clerk types over.
      maos::Digita(d.DBEdit1, codigo);
      if (!quantidade.empty())
        maos::Digita(d.DBEdit2, quantidade);
      else
        vcl::UserKey(d.DBEdit2, vcl::VK_TAB);
      testsupport::Screenshot(d, "F_Gera_Nota_Saida_Produto");
      vcl::UserClick(d.B_Grava);
      if (fica) vcl::UserClick(d.B_Sair);
    });
  }
  std::string Itens() {
    return Texto(
        "SELECT LISTAGG(S.QUANTIDADE || ':' || S.PESO || ':' || S.CODIGO_SITUACAO_TRIBUTARIA ||"
        " ':' || S.CODIGO_NATUREZA_OPERACAO, ' ') WITHIN GROUP (ORDER BY"
        " S.ID_ITEM_SAIDA_PRODUTO) FROM ZELTA_VEN.ITEM_SAIDA_PRODUTO S"
        " JOIN ZELTA_MAT.NOTA_SAIDA N ON N.SEQUENCIAL_NOTA_SAIDA = S.SEQUENCIAL_NOTA_SAIDA"
        " WHERE N.SEQUENCIAL_ROMANEIO = :R",
        {{"R", romaneio}});
  }
  std::string Cabecalho() {
    return Texto(
        "SELECT SITUACAO || ' ' || PESO_BRUTO || '/' || PESO_LIQUIDO || ' ' || TOTAL_PRODUTOS"
        " FROM ZELTA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = :N",
        {{"N", static_cast<std::int64_t>(janelaNota->nota_saida)}});
  }
  std::string Livres() {
    return Texto(
        "SELECT COUNT(*) FROM ZELTA_VEN.ITEM_PEDIDO_LOTE WHERE ID_ITEM_SAIDA_PRODUTO IS NULL"
        " AND NVL(DISTRIBUIDO, 0) = 0 AND " + std::string(kDoPedido),
        {{"P", pedido}});
  }
  TF_Gera_Nota_Saida* janelaNota = nullptr;
};

TEST_F(GeraNotaSaidaJanela, TheClerkBuildsAnInvoiceRemovesItsLineAndClosingUndoesTheBilling) {
  auto* f = AbreNota();
  testsupport::Screenshot(*f, "F_Gera_Nota_Saida_vazia");
  EXPECT_EQ(f->Edit2->Text(), std::to_string(Cliente()));
  Produto("P1", "3");
  vcl::UserClick(f->b_executa);
  EXPECT_TRUE(erros.empty()) << erros.front();
  EXPECT_EQ(Itens(), "3:33:000:5101");
  EXPECT_EQ(Cabecalho(), "G 34,5/33 165");
  EXPECT_EQ(Livres(), "2");

  // More than the order holds: the balance is told and nothing is saved.
  Produto("P1", "8", true);
  dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrOk,
                  "Quantidade maior que a existente no pedido!  O Saldo Atual o este produto é 7");
  dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrNo, "Deseja gravar o registro?");
  vcl::UserClick(f->SpeedButton1);
  EXPECT_EQ(Itens(), "3:33:000:5101");
  testsupport::Screenshot(*f, "F_Gera_Nota_Saida");

  // Removing the line frees its batches and brings the header up to date.
  dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrYes, "Deseja excluir registro?");
  vcl::UserClick(f->SpeedButton2);
  EXPECT_EQ(Itens(), "<null>");
  EXPECT_EQ(Livres(), "5");
  EXPECT_EQ(Cabecalho(), "G 0/0 0");

  // Leaving: asked first; with no invoice left the billing of the load is undone.
  dialogos.Expect(vcl::DialogKind::MessageBox, vcl::mrNo, "Deseja Sair?");
  vcl::UserClick(f->B_Sair);
  EXPECT_TRUE(f->Visible());
  dialogos.Expect(vcl::DialogKind::MessageBox, vcl::mrYes, "Deseja Sair?");
  vcl::UserClick(f->B_Sair);
  EXPECT_FALSE(f->Visible());
  EXPECT_EQ(Texto("SELECT COUNT(*) FROM ZELTA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_ROMANEIO = :R",
                  {{"R", romaneio}}),
            "0");
  EXPECT_EQ(
      Texto("SELECT SITUACAO FROM ZELTA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = :P", {{"P", pedido}}),
      "A");
  EXPECT_TRUE(erros.empty()) << erros.front();
  EXPECT_FALSE(Database1().InTransaction());
}

// A line sold by the kilo is worth its weight: so are its taxes' base and its NF-e, which the
// invoice gets when the clerk leaves.
TEST_F(GeraNotaSaidaJanela, TheInvoiceGoesOutWithItsNFeAndTaxesAtTheLinesWeight) {
  auto* f = AbreNota();
  Produto("P1", "3");
  vcl::UserClick(f->b_executa);
  ASSERT_TRUE(erros.empty()) << erros.front();
  const std::int64_t nota = static_cast<std::int64_t>(f->nota_saida);
  dialogos.Expect(vcl::DialogKind::MessageBox, vcl::mrYes, "Deseja Sair?");
  vcl::UserClick(f->B_Sair);
  ASSERT_FALSE(f->Visible());
  EXPECT_EQ(Texto("SELECT N.TOTAL_PRODUTOS || ' ' || T.BASE_CALCULO || ' ' || NF.VALOR_PRODUTOS"
                  " || ' ' || I.QUANTIDADE || ' ' || I.UNIDADE_MEDIDA"
                  "  FROM ZELTA_MAT.NOTA_SAIDA N"
                  "  JOIN ZELTA_FIS.TRIBUTACAO_SAIDA T"
                  "    ON T.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA"
                  "  JOIN ZELTA_NFE.NOTA_FISCAL NF ON NF.ID_NOTA_FISCAL = N.ID_NOTA_FISCAL"
                  "  JOIN ZELTA_NFE.ITEM_NOTA I ON I.ID_NOTA_FISCAL = NF.ID_NOTA_FISCAL"
                  " WHERE N.SEQUENCIAL_NOTA_SAIDA = :N",
                  {{"N", nota}}),
            "165 165 165 33 KG");
  EXPECT_TRUE(erros.empty()) << erros.front();
}

TEST_F(GeraNotaSaidaJanela, RefusalsBeforeAndWhileALineIsSaved) {
  auto* f = AbreNota();
  // A client code that is not a number, or none.
  for (const std::string codigo : {"", "12A"}) {
    vcl::UserKey(f->Edit2, 'A', vcl::ssCtrl);
    if (codigo.empty())
      vcl::UserKey(f->Edit2, vcl::VK_DELETE);
    else
      f->Edit2->UserType(codigo);
    dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrOk,
                    "É necessário digitar os parâmetros corretamente! ");
    vcl::UserClick(f->b_executa);
  }
  // A blocked client.
  vcl::UserReplaceText(f->Edit2, std::to_string(Cliente()));
  Exec(
      "INSERT INTO ZELTA_FIN.HISTORICO_BLOQUEIO_CLIENTE (ID_HISTORICO_BLOQUEIO, CODIGO_CLIENTE, "
      "DATA, TIPO) VALUES (1, :C, :D, 'B')",
      {{"C", Cliente()}, {"D", hoje}});
  dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrOk,
                  "Não é possível realizar esta operação com um Cliente Bloqueado!");
  vcl::UserClick(f->b_executa);
  Exec("DELETE FROM ZELTA_FIN.HISTORICO_BLOQUEIO_CLIENTE");
  EXPECT_EQ(Texto("SELECT COUNT(*) FROM ZELTA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_ROMANEIO = :R",
                  {{"R", romaneio}}),
            "0");
  // No ICMS group for the product, category and client's region: the line is not saved.
  Exec("DELETE FROM ZELTA_VEN.ITEM_GRUPO_ICMS WHERE SEQUENCIAL_ITEM_GRUPO_ICMS = 7701");
  Produto("P1", "2", true);
  dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrOk,
                  "Não existe Item Grupo ICMS cadastrado para o produto e categoria informada ! ");
  dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrNo, "Deseja gravar o registro?");
  vcl::UserClick(f->b_executa);
  EXPECT_EQ(Itens(), "<null>");
  EXPECT_EQ(Livres(), "5");
  // A product not on the load.
  dialogos.Modal("F_Gera_Nota_Saida_Produto", [](vcl::TForm& form) {
    auto& d = dynamic_cast<TF_Gera_Nota_Saida_Produto&>(form);
    d.DBEdit1->UserType("C1");
    vcl::UserClick(d.DBEdit2);
    d.SetModalResult(vcl::mrCancel);
  });
  dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrOk,
                  "Este produto não pertence a este pedido! ");
  dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrNo, "Deseja gravar o registro?");
  vcl::UserClick(f->SpeedButton1);
  EXPECT_TRUE(erros.empty()) << erros.front();
  EXPECT_FALSE(Database1().InTransaction());
}

TEST_F(GeraNotaSaidaJanela, TheHeaderTakesTheVolumesOfTheItemTheClerkStandsOn) {
  Exec(
      "UPDATE ZELTA_VEN.ITEM_PEDIDO SET ESPECIE_VOLUME = 'CAIXA', MARCA = 'FRIGOSUL'"
      " WHERE SEQUENCIAL_ITEM_PEDIDO = :I",
      {{"I", item}});
  Exec(
      "UPDATE ZELTA_VEN.ITEM_PEDIDO SET ESPECIE_VOLUME = 'PALETE', MARCA = 'SERRANA'"
      " WHERE SEQUENCIAL_ITEM_PEDIDO = :I",
      {{"I", outroItem}});
  auto* f = AbreNota();
  // The remaining items by description: P1's item first, the similar product's second.
  f->DBGrid1->UserClickCell(1, 0);
  EXPECT_EQ(f->Q_Item_Pedido->FieldByName("SEQUENCIAL_ITEM_PEDIDO")->AsInteger(), outroItem);
  Produto("P1", "2");
  vcl::UserClick(f->b_executa);
  EXPECT_EQ(Texto("SELECT ESPECIE_VOLUMES || '/' || MARCA FROM ZELTA_MAT.NOTA_SAIDA"
                  " WHERE SEQUENCIAL_NOTA_SAIDA = :N",
                  {{"N", static_cast<std::int64_t>(f->nota_saida)}}),
            "PALETE/SERRANA");
  EXPECT_TRUE(erros.empty()) << erros.front();
}

TEST_F(GeraNotaSaidaJanela, FewerInvoicesThanOrdersKeepsTheWindowOpen) {
  std::int64_t outro = Pedido(romaneio, "F");
  (void)outro;
  auto* f = AbreNota();
  Produto("P1", "2");
  vcl::UserClick(f->b_executa);
  dialogos.Expect(vcl::DialogKind::MessageBox, vcl::mrYes, "Deseja Sair?");
  dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrOk,
                  "Quantidade de Notas inferior à Quantidade de Pedidos! ");
  vcl::UserClick(f->B_Sair);
  EXPECT_TRUE(f->Visible());
  EXPECT_EQ(Itens(), "2:21:000:5101");
  EXPECT_TRUE(erros.empty()) << erros.front();
}

}  // namespace
