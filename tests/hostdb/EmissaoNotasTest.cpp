// The host's invoice generation as the billing run calls it: each order item invoiced as the
// load's closing values it (by weight or by its pieces), with the invoice's weights, titles and
// NF-e records.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "hostdb/Sql.h"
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

}  // namespace
