// The host's invoice generation as the billing run calls it: each order item invoiced as the
// load's closing values it (by weight or by its pieces), with the invoice's weights, titles and
// NF-e records; an agent's order given out to its clients invoiced once, partly to the agent and
// partly through its distributions.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "hostdb/demo/billing/DemoDistribuicao.h"
#include "hostdb/standins/Sql.h"
#include "tests/support/HostDatabase.h"

namespace {

class EmissaoNotas : public testsupport::DemoDatabaseTest {
 protected:
  std::int64_t Exec(const std::string& sql, hostdb::Binds binds = {}) {
    return hostdb::Exec(db(), sql, binds);
  }
  rtl::Variant Scalar(const std::string& sql, hostdb::Binds binds = {}) {
    return hostdb::Scalar(db(), sql, binds);
  }
  // The first row's columns as text, numbers in their shortest form, joined by spaces.
  std::string Texto(const std::string& sql, hostdb::Binds binds = {}) {
    data::TQuery q(&db());
    q.SetSQLText(sql);
    for (const auto& [nome, valor] : binds) q.ParamByName(nome)->SetValue(valor);
    q.Open();
    if (q.IsEmpty()) return "-";
    std::string s;
    for (int i = 0; i < q.FieldCount(); ++i) {
      const rtl::Variant v = q.Fields()[i]->Value();
      if (!s.empty()) s += ' ';
      if (v.IsNull()) {
        s += '-';
      } else if (v.Type() == rtl::VarType::Integer || v.Type() == rtl::VarType::Float) {
        std::ostringstream o;
        o.precision(12);
        o << v.AsFloat();
        s += o.str();
      } else {
        s += v.AsString();
      }
    }
    return s;
  }
  // A product of its own: `unidade` its unit, the net and gross weight of one unit.
  std::int64_t Produto(const char* unidade, double liquido, double bruto) {
    const std::int64_t p = hostdb::NextVal(db(), "ZELTA_VEN.SQ_PRODUTO");
    Exec(
        "INSERT INTO ZELTA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, UNIDADE,"
        " CODIGO_UNIDADE_MEDIDA, PESO_LIQUIDO, PESO_BRUTO, ATIVO)"
        " VALUES (:P, 'T' || :P, 'PRODUTO DE TESTE', :U, :U, :L, :B, 1)",
        {{"P", p}, {"U", std::string(unidade)}, {"L", liquido}, {"B", bruto}});
    return p;
  }
  // A load of `empresa` ready to bill with one order of the company's first client.
  std::int64_t Pedido(int empresa, std::int64_t& romaneio, std::int64_t cliente = 0) {
    romaneio = hostdb::NextVal(db(), "ZELTA_VEN.SQ_ROMANEIO");
    Exec(
        "INSERT INTO ZELTA_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA, DATA, SITUACAO,"
        " SEQUENCIAL_TRANSPORTADORA) VALUES (:R, :E, SYSDATE, 'A', 1)",
        {{"R", romaneio}, {"E", empresa}});
    const std::int64_t p = hostdb::NextVal(db(), "ZELTA_VEN.SQ_PEDIDO");
    Exec(
        "INSERT INTO ZELTA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, NUMERO_PEDIDO,"
        " DATA_EMISSAO, CODIGO_CLIENTE, SITUACAO, SEQUENCIAL_CATEGORIA_PEDIDO,"
        " SEQUENCIAL_ROMANEIO, ID_ESPECIE_COBRANCA)"
        " VALUES (:P, :E, 8000 + :P, SYSDATE, :C, 'A', 2, :R, 2)",
        {{"P", p},
         {"E", empresa},
         {"C", cliente ? rtl::Variant(cliente)
                       : Scalar("SELECT MIN(CODIGO_CLIENTE) FROM ZELTA_FIN.CLIENTE")},
         {"R", romaneio}});
    return p;
  }
  // An item as the load's closing writes it: what is to bill, weighed at `peso` (0: never).
  void Item(std::int64_t pedido, std::int64_t produto, const char* tipo, double pecas, double peso,
            double preco, double bruto = 0) {
    Exec(
        "INSERT INTO ZELTA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO,"
        " SEQUENCIAL_PRODUTO, TIPO_UNIDADE_MEDIDA, QUANTIDADE, QUANTIDADE_FATURAR,"
        " QUANTIDADE_EXPEDIDO, QUANTIDADE_PESO, QUANTIDADE_PESO_BRUTO, VALOR_UNITARIO,"
        " MODO_EMBARQUE, EXPEDIDO)"
        " VALUES (ZELTA_VEN.SQ_ITEM_PEDIDO.NEXTVAL, :P, :PROD, :T, :Q, :Q, :Q, :W, :B, :V, 'B',"
        " 1)",
        {{"P", pedido},
         {"PROD", produto},
         {"T", tipo ? rtl::Variant(std::string(tipo)) : rtl::Variant()},
         {"Q", pecas},
         {"W", peso > 0 ? rtl::Variant(peso) : rtl::Variant()},
         {"B", bruto > 0 ? rtl::Variant(bruto) : rtl::Variant()},
         {"V", preco}});
  }
  void Fatura(std::int64_t romaneio) {
    Exec("BEGIN ZELTA_VEN.PKG_NOTA_SAIDA.FATURAMENTO(:R, :D); END;",
         {{"R", romaneio}, {"D", rtl::DateOf(db().Now())}});
  }
  void GeraNotasDistribuicao(std::int64_t romaneio) {
    Exec("BEGIN ZELTA_VEN.PKG_NOTA_SAIDA.GERA_NOTA_ZAVARUDI(:R, :D); END;",
         {{"R", romaneio}, {"D", rtl::DateOf(db().Now())}});
  }
  // "<value> <titles> <NF-e products>" of an invoice: the titles and the NF-e must agree.
  std::string Valores(const rtl::Variant& nota) {
    return Texto(
               "SELECT VALOR_TOTAL FROM ZELTA_MAT.NOTA_SAIDA"
               " WHERE SEQUENCIAL_NOTA_SAIDA = :N",
               {{"N", nota}}) +
           " " +
           Texto(
               "SELECT SUM(T.VALOR) FROM ZELTA_FIN.TITULO_RECEBER T"
               "  JOIN ZELTA_FIN.RELACIONAMENTO_TITULO_RECEBER RT"
               "    ON RT.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER"
               " WHERE RT.SEQUENCIAL_NOTA_SAIDA = :N",
               {{"N", nota}}) +
           " " +
           Texto(
               "SELECT NF.VALOR_PRODUTOS FROM ZELTA_NFE.NOTA_FISCAL NF"
               "  JOIN ZELTA_MAT.NOTA_SAIDA N ON N.ID_NOTA_FISCAL = NF.ID_NOTA_FISCAL"
               " WHERE N.SEQUENCIAL_NOTA_SAIDA = :N",
               {{"N", nota}});
  }
};

struct Venda {
  const char* nome;
  const char* unidade;  // the product's
  const char* tipo;     // the item's unit type
  double pecas, peso, preco;
  // The invoice's line: quantity, unit, type; its value and net weight.
  const char* linha;
  const char* valor;
  const char* liquido;
};

void PrintTo(const Venda& v, std::ostream* os) {
  *os << v.nome;
}

class ValorDoItem : public EmissaoNotas, public ::testing::WithParamInterface<Venda> {};

TEST_P(ValorDoItem, TheInvoiceBillsTheItemAsTheClosingValuesIt) {
  const Venda& v = GetParam();
  std::int64_t romaneio = 0;
  const std::int64_t pedido = Pedido(1, romaneio);
  Item(pedido, Produto(v.unidade, 1.5, 1.6), v.tipo, v.pecas, v.peso, v.preco);
  Fatura(romaneio);
  const rtl::Variant nota = Scalar(
      "SELECT SEQUENCIAL_NOTA_SAIDA FROM ZELTA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_ROMANEIO = :R",
      {{"R", romaneio}});
  ASSERT_FALSE(nota.IsNull());
  EXPECT_EQ(Texto("SELECT QUANTIDADE, CODIGO_UNIDADE_MEDIDA, TIPO_UNIDADE_MEDIDA"
                  "  FROM ZELTA_VEN.ITEM_SAIDA_PRODUTO"
                  " WHERE SEQUENCIAL_NOTA_SAIDA = :N",
                  {{"N", nota}}),
            v.linha);
  EXPECT_EQ(Valores(nota), std::string(v.valor) + " " + v.valor + " " + v.valor);
  EXPECT_EQ(Texto("SELECT PESO_LIQUIDO FROM ZELTA_MAT.NOTA_SAIDA"
                  " WHERE SEQUENCIAL_NOTA_SAIDA = :N",
                  {{"N", nota}}),
            v.liquido);
  EXPECT_EQ(Texto("SELECT I.QUANTIDADE, I.UNIDADE_MEDIDA FROM ZELTA_NFE.ITEM_NOTA I"
                  "  JOIN ZELTA_MAT.NOTA_SAIDA N ON N.ID_NOTA_FISCAL = I.ID_NOTA_FISCAL"
                  " WHERE N.SEQUENCIAL_NOTA_SAIDA = :N",
                  {{"N", nota}}),
            std::string(v.linha).substr(0, std::string(v.linha).rfind(' ')));
}

// A company on NF-e gets its invoice's NF-e records, the access key holding the invoice's
// number; the demo's branch that prints on paper forms (its parameters say no NF-e) gets none,
// so no key stands beside the number its form will give the invoice.
TEST_F(EmissaoNotas, OnlyACompanyOnNFeGetsItsInvoicesNFe) {
  struct Caso {
    const char* nome;
    int empresa;
    bool nfe;
  } const casos[] = {{"empresa com NF-e", 1, true}, {"empresa no formulário de papel", 24, false}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    ASSERT_EQ(Texto("SELECT UTILIZA_NFE FROM ZELTA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :E",
                    {{"E", c.empresa}}),
              c.nfe ? "1" : "0");
    std::int64_t romaneio = 0;
    const std::int64_t pedido = Pedido(c.empresa, romaneio);
    Item(pedido, Produto("KG", 1, 1.05), "P", 10, 201.4, 54.90);
    Fatura(romaneio);
    const rtl::Variant nota = Scalar(
        "SELECT SEQUENCIAL_NOTA_SAIDA FROM ZELTA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_ROMANEIO = :R",
        {{"R", romaneio}});
    ASSERT_FALSE(nota.IsNull());
    const std::string numero =
        Texto("SELECT NOTA_SAIDA FROM ZELTA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = :N",
              {{"N", nota}});
    const std::string chave = Texto(
        "SELECT NF.CHAVE_ACESSO FROM ZELTA_NFE.NOTA_FISCAL NF"
        "  JOIN ZELTA_MAT.NOTA_SAIDA N ON N.ID_NOTA_FISCAL = NF.ID_NOTA_FISCAL"
        " WHERE N.SEQUENCIAL_NOTA_SAIDA = :N",
        {{"N", nota}});
    if (c.nfe) {
      ASSERT_EQ(chave.size(), 44u) << chave;
      EXPECT_EQ(std::stoll(chave.substr(25, 9)), std::stoll(numero)) << chave;
    } else {
      EXPECT_EQ(chave, "-");
      EXPECT_EQ(Texto("SELECT COUNT(*) FROM ZELTA_NFE.NOTA_FISCAL WHERE TIPO_DOCUMENTO = 1"
                      "   AND SEQUENCIAL_NOTA = :N",
                      {{"N", nota}}),
                "0");
    }
    // The invoice and its titles either way.
    EXPECT_NE(Texto("SELECT SUM(T.VALOR) FROM ZELTA_FIN.TITULO_RECEBER T"
                    "  JOIN ZELTA_FIN.RELACIONAMENTO_TITULO_RECEBER RT"
                    "    ON RT.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER"
                    " WHERE RT.SEQUENCIAL_NOTA_SAIDA = :N",
                    {{"N", nota}}),
              "-");
  }
}

// The closed demo load: ten boxes of 201.4 kg at 54.90 the kilo.
INSTANTIATE_TEST_SUITE_P(
    Casos, ValorDoItem,
    ::testing::Values(
        Venda{"PesadoPorQuilo", "KG", "P", 10, 201.4, 54.90, "201.4 KG P", "11056.86", "201.4"},
        Venda{"UnidadesDeProdutoEmQuilos", "KG", "U", 10, 201.4, 54.90, "201.4 KG P", "11056.86",
              "201.4"},
        Venda{"UnidadesNuncaPesadas", "KG", "U", 10, 0, 54.90, "15 KG P", "823.5", "15"},
        Venda{"PorQuiloNuncaPesado", "KG", "P", 10, 0, 54.90, "10 KG P", "549", "10"},
        Venda{"SemTipoPesado", "CX", nullptr, 10, 201.4, 54.90, "201.4 KG P", "11056.86", "201.4"},
        Venda{"CaixasPesadas", "CX", "U", 10, 201.4, 54.90, "10 CX U", "549", "201.4"},
        Venda{"CaixasNuncaPesadas", "CX", "U", 10, 0, 54.90, "10 CX U", "549", "15"}),
    [](const auto& info) { return std::string(info.param.nome); });

// The demo's agent's order of the company that distributes by quantity: four kits and ten boxes
// of picanha, to which ten boxes of contrafilé weighed at 201.4 kg are added.
class Distribuicao : public EmissaoNotas {
 protected:
  Distribuicao() {
    romaneio =
        Scalar("SELECT SEQUENCIAL_ROMANEIO FROM ZELTA_VEN.ROMANEIO WHERE CODIGO_EMPRESA = :E",
               {{"E", hostdb::kEmpresaDistribuicaoQuantidade}})
            .AsInteger();
    pedido = Scalar("SELECT SEQUENCIAL_PEDIDO FROM ZELTA_VEN.PEDIDO WHERE SEQUENCIAL_ROMANEIO = :R",
                    {{"R", romaneio}})
                 .AsInteger();
    Item(pedido, Produto("1002"), "P", 10, 201.4, 54.90, 205.9);
    Exec("INSERT INTO ZELTA_VEN.CONDICAO_PAGAMENTO VALUES (7199, '30/60', '30 E 60 DIAS')");
  }
  std::int64_t Produto(const char* codigo) {
    return Scalar("SELECT MIN(SEQUENCIAL_PRODUTO) FROM ZELTA_VEN.PRODUTO WHERE CODIGO_PRODUTO = :C",
                  {{"C", std::string(codigo)}})
        .AsInteger();
  }
  using EmissaoNotas::Produto;
  // A distribution to the agent's client `fantasia` with a payment condition and its lines.
  void Distribui(int chave, const char* fantasia, int condicao,
                 std::vector<std::pair<const char*, double>> linhas) {
    Exec(
        "INSERT INTO ZELTA_VEN.DISTRIBUICAO_ZAVARUDI (ID_DISTRIBUICAO_ZAVARUDI, SEQUENCIAL_PEDIDO,"
        " CODIGO_CLIENTE, SEQUENCIAL_CONDICAO_PAGAMENTO)"
        " SELECT :D, :P, CODIGO_CLIENTE, :C FROM ZELTA_FIN.CLIENTE WHERE NOME_FANTAZIA = :F",
        {{"D", chave}, {"P", pedido}, {"C", condicao}, {"F", std::string(fantasia)}});
    for (const auto& [codigo, quantidade] : linhas)
      Exec(
          "INSERT INTO ZELTA_VEN.DISTRIBUICAO_ZAVARUDI_ITEM (ID_DISTRIBUICAO_ZAVARUDI_ITEM,"
          " ID_DISTRIBUICAO_ZAVARUDI, SEQUENCIAL_PRODUTO, QUANTIDADE, VALOR_UNITARIO)"
          " SELECT ZELTA_VEN.SQ_DISTRIBUICAO_ZAVARUDI_ITEM.NEXTVAL, :D, I.SEQUENCIAL_PRODUTO,"
          "        :Q, MAX(I.VALOR_UNITARIO) FROM ZELTA_VEN.ITEM_PEDIDO I"
          "  JOIN ZELTA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO"
          " WHERE I.SEQUENCIAL_PEDIDO = :P AND PR.CODIGO_PRODUTO = :C"
          " GROUP BY I.SEQUENCIAL_PRODUTO",
          {{"D", chave}, {"Q", quantidade}, {"P", pedido}, {"C", std::string(codigo)}});
  }
  // The load's invoices in order: client, origin, value, titles, NF-e products.
  std::vector<std::string> Notas() {
    data::TQuery q(&db());
    q.SetSQLText(
        "SELECT N.SEQUENCIAL_NOTA_SAIDA, C.NOME_FANTAZIA, N.ORIGEM FROM ZELTA_MAT.NOTA_SAIDA N"
        "  JOIN ZELTA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = N.CODIGO_CLIENTE"
        " WHERE N.SEQUENCIAL_ROMANEIO = :R ORDER BY N.SEQUENCIAL_NOTA_SAIDA");
    q.ParamByName("R")->SetAsInteger(romaneio);
    q.Open();
    std::vector<std::string> notas;
    for (; !q.Eof(); q.Next())
      notas.push_back(q.Fields()[1]->AsString() + " " + q.Fields()[2]->AsString() + " " +
                      Valores(q.Fields()[0]->Value()));
    return notas;
  }

  std::int64_t romaneio = 0, pedido = 0;
};

TEST_F(Distribuicao, TheAgentIsInvoicedWhatItKeepsAndEachClientItsDistribution) {
  Distribui(7191, "BOM PREÇO ESTRELA", 72, {{"PIC71", 6}, {"1002", 6}});
  Distribui(7192, "AÇOUGUE CENTRAL", 7199, {{"PIC71", 4}});
  Fatura(romaneio);
  GeraNotasDistribuicao(romaneio);
  // The kits and four boxes of contrafilé (the rest of its weight) stay with the agent; the
  // contrafilé given out goes by its share of the weight: 6 / 10 of 201.4 kg.
  EXPECT_EQ(Notas(), (std::vector<std::string>{"AGENTE SERRA A 4902.74 4902.74 4902.74",
                                               "BOM PREÇO ESTRELA Z 6904.12 6904.12 6904.12",
                                               "AÇOUGUE CENTRAL Z 180 180 180"}));
  EXPECT_EQ(
      Texto("SELECT I.QUANTIDADE FROM ZELTA_VEN.ITEM_SAIDA_PRODUTO I"
            "  JOIN ZELTA_MAT.NOTA_SAIDA N ON N.SEQUENCIAL_NOTA_SAIDA = I.SEQUENCIAL_NOTA_SAIDA"
            " WHERE N.SEQUENCIAL_ROMANEIO = :R AND I.TIPO_UNIDADE_MEDIDA = 'P'"
            " ORDER BY N.SEQUENCIAL_NOTA_SAIDA",
            {{"R", romaneio}}),
      "80.56");
  // Numbered one after another in the order's species and series, the titles after the
  // order's, by each distribution's terms.
  EXPECT_EQ(Texto("SELECT COUNT(DISTINCT NOTA_SAIDA), MAX(NOTA_SAIDA) - MIN(NOTA_SAIDA),"
                  "       MIN(ESPECIE || '/' || SERIE), MAX(ESPECIE || '/' || SERIE)"
                  "  FROM ZELTA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_ROMANEIO = :R",
                  {{"R", romaneio}}),
            "3 2 NF/1 NF/1");
  data::TQuery t(&db());
  t.SetSQLText(
      "SELECT T.NUMERO_TITULO, T.VALOR, T.DATA_VENCIMENTO - N.DATA_EMISSAO DIAS"
      "  FROM ZELTA_FIN.TITULO_RECEBER T"
      "  JOIN ZELTA_FIN.RELACIONAMENTO_TITULO_RECEBER RT"
      "    ON RT.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER"
      "  JOIN ZELTA_MAT.NOTA_SAIDA N ON N.SEQUENCIAL_NOTA_SAIDA = RT.SEQUENCIAL_NOTA_SAIDA"
      " WHERE RT.SEQUENCIAL_PEDIDO = :P ORDER BY T.SEQUENCIAL_TITULO_RECEBER");
  t.ParamByName("P")->SetAsInteger(pedido);
  t.Open();
  std::vector<std::string> titulos;
  for (; !t.Eof(); t.Next())
    titulos.push_back(t.Fields()[0]->AsString() + " " + std::to_string(t.Fields()[1]->AsFloat()) +
                      " " + std::to_string(t.Fields()[2]->AsInteger()));
  const std::string n = std::to_string(
      Scalar("SELECT NUMERO_PEDIDO FROM ZELTA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = :P",
             {{"P", pedido}})
          .AsInteger());
  EXPECT_EQ(titulos, (std::vector<std::string>{n + "-1 4902.740000 28", n + "-2 6904.120000 28",
                                               n + "-3 90.000000 30", n + "-4 90.000000 60"}));

  // Asked again, the database finds the distributions invoiced.
  GeraNotasDistribuicao(romaneio);
  EXPECT_EQ(Notas().size(), 3u);
}

TEST_F(Distribuicao, AKitsComponentsGivenOutLeaveTheAgentTheWholeKitsOnly) {
  // Twelve boxes of picanha: the order's ten and two of one kit.
  Distribui(7191, "BOM PREÇO ESTRELA", 72, {{"PIC71", 12}});
  Fatura(romaneio);
  GeraNotasDistribuicao(romaneio);
  EXPECT_EQ(
      Texto("SELECT PR.CODIGO_PRODUTO, I.QUANTIDADE FROM ZELTA_VEN.ITEM_SAIDA_PRODUTO I"
            "  JOIN ZELTA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO"
            "  JOIN ZELTA_MAT.NOTA_SAIDA N ON N.SEQUENCIAL_NOTA_SAIDA = I.SEQUENCIAL_NOTA_SAIDA"
            " WHERE N.SEQUENCIAL_ROMANEIO = :R AND N.ORIGEM = 'A'"
            "   AND PR.CODIGO_PRODUTO = 'KIT71'",
            {{"R", romaneio}}),
      "KIT71 3");
  EXPECT_EQ(
      Texto("SELECT SUM(I.QUANTIDADE) FROM ZELTA_VEN.ITEM_SAIDA_PRODUTO I"
            "  JOIN ZELTA_MAT.NOTA_SAIDA N ON N.SEQUENCIAL_NOTA_SAIDA = I.SEQUENCIAL_NOTA_SAIDA"
            " WHERE N.SEQUENCIAL_ROMANEIO = :R AND N.ORIGEM = 'Z'",
            {{"R", romaneio}}),
      "12");
}

TEST_F(Distribuicao, ADistributionOfMoreThanTheOrderHoldsStopsTheBilling) {
  Distribui(7191, "BOM PREÇO ESTRELA", 72, {{"1002", 11}});
  try {
    Fatura(romaneio);
    FAIL() << "billed";
  } catch (const std::exception& e) {
    EXPECT_NE(std::string(e.what()).find("pede mais do produto 1002 do que o pedido tem a faturar"),
              std::string::npos)
        << e.what();
  }
}

// Only where the run hands the distributions to the database do they take the goods from the
// agent: elsewhere the agent is invoiced everything and the distributions make no invoice.
struct Modo {
  const char* nome;
  const char* distribuicao;  // the company's DISTRIBUICAO_ZAVARUDI
  const char* ramo;
  std::vector<std::string> notas;
};

void PrintTo(const Modo& m, std::ostream* os) {
  *os << m.nome;
}

class QuemFatura : public Distribuicao, public ::testing::WithParamInterface<Modo> {};

TEST_P(QuemFatura, TheDistributedGoodsAreInvoicedOnce) {
  Exec(
      "UPDATE ZELTA_VEN.PARAMETROS SET DISTRIBUICAO_ZAVARUDI = :D WHERE CODIGO_EMPRESA = :E",
      {{"D", std::string(GetParam().distribuicao)}, {"E", hostdb::kEmpresaDistribuicaoQuantidade}});
  Exec("UPDATE ZELTA_FIS.EMPRESA SET RAMO_ATIVIDADE = :R WHERE CODIGO_EMPRESA = :E",
       {{"R", std::string(GetParam().ramo)}, {"E", hostdb::kEmpresaDistribuicaoQuantidade}});
  Distribui(7191, "BOM PREÇO ESTRELA", 72, {{"PIC71", 10}, {"1002", 10}});
  Fatura(romaneio);
  GeraNotasDistribuicao(romaneio);
  EXPECT_EQ(Notas(), GetParam().notas);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, QuemFatura,
    ::testing::Values(
        Modo{"PorQuantidade",
             "A",
             "FRIG",
             {"AGENTE SERRA A 480 480 480", "BOM PREÇO ESTRELA Z 11506.86 11506.86 11506.86"}},
        Modo{"PorPeso", "M", "FRIG", {"AGENTE SERRA A 11986.86 11986.86 11986.86"}},
        Modo{"OutroRamo", "A", "AGRI", {"AGENTE SERRA A 11986.86 11986.86 11986.86"}}),
    [](const auto& info) { return std::string(info.param.nome); });

}  // namespace
