#include "hostdb/demo/billing/DemoFaturamentoPapel.h"

#include <string>
#include <vector>

#include "hostdb/demo/billing/DemoNotas.h"
#include "hostdb/demo/finance/DemoBoletos.h"
#include "hostdb/standins/Sql.h"
#include "platform/data/DBTables.h"

namespace hostdb {

namespace {

constexpr int kEmpresa = kEmpresaFormulario;
// Its orders and items take keys of their own, far above what the sequences give, so the orders
// the tests and the clerks add number as before it.
constexpr std::int64_t kBase = 240000000;
// Sold at 28 and 56 days, as the head office sells.
constexpr int kCondicao2856 = 2856;

struct Item {
  const char* produto;  // CODIGO_PRODUTO of the demo products
  double quantidade;
  double preco;
};

struct Carga {
  int modalidade;
  const char* lacre;
  int transportadora, veiculo, motorista;
  const char* liberadoPor;  // closed for billing in the load billing detail
  const char* observacoes;
  int numeroPedido;
  const char* cliente;  // the client's CNPJ
  std::vector<Item> itens;
};

rtl::Variant Texto(const char* s) {
  return s ? rtl::Variant(s) : rtl::Variant();
}

rtl::Variant Numero(long long n) {
  return n ? rtl::Variant(n) : rtl::Variant();
}

// A load of today with one approved order, every item expedited and weighed; `item` numbers the
// branch's items on.
void CriaCarga(data::TDatabase& db, const Carga& c, std::int64_t& item) {
  const rtl::TDateTime hoje = rtl::DateOf(db.Now());
  const rtl::TDateTime data = hoje + 7.0 / 24;
  const std::int64_t romaneio = NextVal(db, "ZELTA_VEN.SQ_ROMANEIO");
  Exec(db,
       "INSERT INTO ZELTA_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA, DATA, DATA_SAIDA,"
       " SITUACAO, TRANSBORDO_CARGA, NUMERO_LACRE, CODIGO_MODALIDADE_FRETE, FRETE, VALOR_FRETE,"
       " LOCAL_EXPEDICAO, LIBERADO, EXPEDIDO, SEQUENCIAL_TRANSPORTADORA, CODIGO_VEICULO,"
       " CODIGO_MOTORISTA, SEQUENCIAL_REGIAO_VENDA, OBSERVACOES, USUARIO_INCLUSAO, DATA_INCLUSAO,"
       " USUARIO_LIBERACAO_FATURAMENTO, DATA_LIBERACAO_FATURAMENTO)"
       " VALUES (:R, :E, :D, :D, 'A', 0, :LACRE, :MOD, :FRETE, 0.35, 'L', 1, 1, :TRANSP, :VEICULO,"
       " :MOTORISTA, 1, :OBS, 'RSOUZA', :D, :LIBERADO, :DATA_LIBERADO)",
       {{"R", romaneio},
        {"E", kEmpresa},
        {"D", data},
        {"LACRE", Texto(c.lacre)},
        {"MOD", c.modalidade},
        {"FRETE", std::to_string(c.modalidade)},
        {"TRANSP", Numero(c.transportadora)},
        {"VEICULO", Numero(c.veiculo)},
        {"MOTORISTA", Numero(c.motorista)},
        {"OBS", Texto(c.observacoes)},
        {"LIBERADO", Texto(c.liberadoPor)},
        {"DATA_LIBERADO", c.liberadoPor ? rtl::Variant(data + 3.0 / 24) : rtl::Variant()}});
  double total = 0;
  for (const Item& i : c.itens) total += i.quantidade * i.preco;
  const std::int64_t pedido = kBase + c.numeroPedido;
  Exec(db,
       "INSERT INTO ZELTA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, NUMERO_PEDIDO,"
       " DATA_EMISSAO, CODIGO_CLIENTE, SITUACAO, SEQUENCIAL_CATEGORIA_PEDIDO, SEQUENCIAL_ROMANEIO,"
       " ORDEM_CARREGAMENTO, USUARIO_INCLUSAO_ROMANEIO, DATA_INCLUSAO_ROMANEIO, LOCAL_EXPEDICAO,"
       " DATA_ENTREGA, VALOR_TOTAL, USUARIO_INCLUSAO, ID_ESPECIE_COBRANCA, CODIGO_REPRESENTANTE,"
       " EXPEDIDO, CODIGO_MODALIDADE_FRETE, SEQUENCIAL_REGIAO_VENDA,"
       " SEQUENCIAL_CONDICAO_PAGAMENTO)"
       " VALUES (:P, :E, :NUMERO, :EMISSAO, (SELECT MIN(CODIGO_CLIENTE) FROM ZELTA_FIN.CLIENTE"
       " WHERE CGC = :CLIENTE), 'A', 2, :R, 1, 'RSOUZA', :HOJE, 'L', :ENTREGA, :TOTAL, 'MSILVA',"
       " 1, 1, 1, :MOD, 1, :CONDICAO)",
       {{"P", pedido},
        {"E", kEmpresa},
        {"NUMERO", c.numeroPedido},
        {"EMISSAO", hoje - 2},
        {"R", romaneio},
        {"HOJE", hoje},
        {"ENTREGA", hoje + 2},
        {"TOTAL", total},
        {"MOD", c.modalidade},
        {"CONDICAO", kCondicao2856},
        {"CLIENTE", std::string(c.cliente)}});
  for (const Item& i : c.itens)
    Exec(db,
         "INSERT INTO ZELTA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO,"
         " SEQUENCIAL_PRODUTO, QUANTIDADE, QUANTIDADE_FATURAR, QUANTIDADE_PESO,"
         " QUANTIDADE_PESO_BRUTO, QUANTIDADE_EXPEDIDO, VALOR_UNITARIO, VALOR_TOTAL, MODO_EMBARQUE,"
         " EXPEDIDO, TIPO_UNIDADE_MEDIDA)"
         " SELECT :I, :P, SEQUENCIAL_PRODUTO, :Q, :Q, :Q, :BRUTO, :Q,"
         " :PRECO, :TOTAL, 'B', 1, CASE WHEN UNIDADE = 'KG' THEN 'P' ELSE 'U' END"
         " FROM ZELTA_VEN.PRODUTO WHERE SEQUENCIAL_PRODUTO = (SELECT MIN(SEQUENCIAL_PRODUTO)"
         " FROM ZELTA_VEN.PRODUTO WHERE CODIGO_PRODUTO = :C)",
         {{"I", kBase + item++},
          {"P", pedido},
          {"Q", i.quantidade},
          {"BRUTO", i.quantidade * 1.02},
          {"PRECO", i.preco},
          {"TOTAL", i.quantidade * i.preco},
          {"C", std::string(i.produto)}});
}

}  // namespace

void CriaFaturamentoPapelDemo(data::TDatabase& db) {
  CriaEmpresaDemo(db, kEmpresa, "Frigorífico Vale do Taquari Ltda - Filial Encantado", "FRIG",
                  6000);
  Exec(db,
       "UPDATE ZELTA_FIS.EMPRESA SET NOME_FANTASIA = 'Vale do Taquari Encantado',"
       " CNPJ = '87412356002407', INSCRICAO_ESTADUAL = '0670024180',"
       " ENDERECO = 'Rua Padre Anchieta', NUMERO = '410', BAIRRO = 'Centro',"
       " CIDADE = 'Encantado', UF = 'RS', CEP = '95960000', CODIGO_PAIS = 1058"
       " WHERE CODIGO_EMPRESA = :E",
       {{"E", kEmpresa}});
  // No NF-e: its invoices go out on the forms in the office's text printer.
  Exec(db,
       "UPDATE ZELTA_VEN.PARAMETROS SET UTILIZA_NFE = 0, TIPO_NOME_CLIENTE = 'R'"
       " WHERE CODIGO_EMPRESA = :E",
       {{"E", kEmpresa}});
  // The install's outbound invoices print on Sablor's form. The billed-invoice list calls it for a
  // company without NF-e, or after the NF-e hand-over of one in homologation (company 57); a
  // company issuing NF-e otherwise never reaches it.
  Exec(db, "UPDATE ZELTA.CONFIG_ZELTA SET IMPRIME_NOTA_SAIDA = 'ex_ImpressaoNotaSaidaSablor'");
  // Its bank slips are collected at Bradesco, on an account of its own.
  const std::int64_t conta =
      CriaContaCobrancaDemo(db, kEmpresa, 237, "24680", "8", "COBRANÇA ENCANTADO 237");
  Exec(db,
       "INSERT INTO ZELTA_FIN.ESPECIE_COBRANCA_EMPRESA (ID_ESPECIE_COBRANCA, CODIGO_EMPRESA,"
       " SEQUENCIAL_CONTA_CORRENTE) VALUES (1, :E, :C)",
       {{"E", kEmpresa}, {"C", conta}});
  std::int64_t item = 1;
  // Collected by the client at the platform: modality 9, the seal alone makes it ready.
  CriaCarga(db,
            {9,
             "LC-0024031",
             0,
             0,
             0,
             nullptr,
             "Cliente retira na plataforma.",
             24001,
             "60931487000158",
             {{"1001", 35, 71.50}, {"1004", 40, 42.50}}},
            item);
  // Closed for billing in the load billing detail.
  CriaCarga(db,
            {0,
             nullptr,
             1,
             13,
             101,
             "MSILVA",
             "Liberado pelo fechamento do frete.",
             24002,
             "41320789000145",
             {{"2001", 30, 178.80}}},
            item);
  Exec(db, "INSERT INTO ZELTA.USUARIO_EMPRESA (USERNAME, CODIGO_EMPRESA) VALUES ('MSILVA', :E)",
       {{"E", kEmpresa}});
}

}  // namespace hostdb
