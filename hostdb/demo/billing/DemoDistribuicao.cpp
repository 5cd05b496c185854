#include "hostdb/demo/billing/DemoDistribuicao.h"

#include <string>
#include <vector>

#include "hostdb/demo/billing/DemoNotas.h"
#include "hostdb/standins/Sql.h"
#include "platform/rtl/DateTime.h"

namespace hostdb {

namespace {

// Keys of their own range: the tests add agents, conditions and products of their own.
constexpr int kAgente = 71;
constexpr int kTipoComissao = 71;
constexpr int kSituacaoCliente = 71;
constexpr int kCondicao21 = 71, kCondicao28 = 72;
constexpr int kKit = 7101, kPicanha = 7102, kLinguica = 7103, kMaminha = 7104;
// Batch keys past any the tests reach through the sequence or write themselves.
constexpr int kPrimeiroLote = 71001;

struct Produto {
  int chave;
  const char* codigo;
  const char* descricao;
  double pesoBruto;
};
constexpr Produto kProdutos[] = {
    {kKit, "KIT71", "KIT CHURRASCO SERRA (2 PICANHA + 3 LINGUIÇA)", 9},
    {kPicanha, "PIC71", "PICANHA BOVINA RESFRIADA CX", 18},
    {kLinguica, "LIN71", "LINGUIÇA TOSCANA CX 5KG", 5},
    {kMaminha, "MAM71", "MAMINHA BOVINA RESFRIADA CX", 17},
};

struct Cliente {
  const char* razao;
  const char* fantasia;
  const char* cnpj;
};
// The agent buys in its own name; the others are the agent's clients.
constexpr Cliente kAgenteCliente = {"Agente Serra Gaúcha Representações Ltda", "AGENTE SERRA",
                                    "71000001000184"};
constexpr Cliente kClientesAgente[] = {
    {"Mercado Bom Preço de Estrela Ltda", "BOM PREÇO ESTRELA", "71000002000129"},
    {"Açougue Central de Teutônia Ltda", "AÇOUGUE CENTRAL", "71000003000173"},
    {"Churrascaria Costelão de Arroio do Meio Ltda", "COSTELÃO", "71000004000118"},
};

std::int64_t NovoCliente(data::TDatabase& db, const Cliente& c) {
  std::int64_t e = NextVal(db, "ZELTA_VEN.SQ_ENTIDADE");
  Exec(db,
       "INSERT INTO ZELTA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, FANTASIA, TIPO_PESSOA,"
       " CPF_CNPJ, ATIVA) VALUES (:E, :E, :N, :F, 'J', :D, 1)",
       {{"E", e},
        {"N", std::string(c.razao)},
        {"F", std::string(c.fantasia)},
        {"D", std::string(c.cnpj)}});
  Exec(db,
       "INSERT INTO ZELTA_FIN.CLIENTE (CODIGO_CLIENTE, ID_ENTIDADE, RAZAO_SOCIAL, NOME_FANTAZIA,"
       " CGC, CIDADE, UF, ATIVO, SEQUENCIAL_SITUACAO_CLIENTE)"
       " VALUES (:E, :E, :N, :F, :D, 'Lajeado', 'RS', 1, :S)",
       {{"E", e},
        {"N", std::string(c.razao)},
        {"F", std::string(c.fantasia)},
        {"D", std::string(c.cnpj)},
        {"S", kSituacaoCliente}});
  return e;
}

std::int64_t Carga(data::TDatabase& db, int empresa, const char* distribuir, const char* placa) {
  std::int64_t r = NextVal(db, "ZELTA_VEN.SQ_ROMANEIO");
  // Carried by the company's usual carrier; the state of the plate and the seal are still to be
  // typed by the clerk at the closing.
  Exec(db,
       "INSERT INTO ZELTA_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA, DATA, SITUACAO,"
       " PLACA_VEICULO, CODIGO_MODALIDADE_FRETE, DISTRIBUIR, LOCAL_EXPEDICAO,"
       " SEQUENCIAL_TRANSPORTADORA)"
       " VALUES (:R, :E, :D, 'P', :P, 0, :DIST, 'L', 2)",
       {{"R", r},
        {"E", empresa},
        {"D", rtl::DateOf(db.Now()) + 0.3},
        {"P", std::string(placa)},
        {"DIST", distribuir ? rtl::Variant(distribuir) : rtl::Variant()}});
  return r;
}

// Boxes sold at the box's price.
struct Linha {
  int produto;
  double quantidade;
  double preco;
  std::vector<double> lotes;  // weighed batches of the line
};

std::int64_t Pedido(data::TDatabase& db, int empresa, std::int64_t romaneio, std::int64_t cliente,
                    bool doAgente, const std::vector<Linha>& linhas, int& proximoLote) {
  std::int64_t p = NextVal(db, "ZELTA_VEN.SQ_PEDIDO");
  double total = 0;
  for (const Linha& l : linhas) total += l.quantidade * l.preco;
  Exec(db,
       "INSERT INTO ZELTA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, NUMERO_PEDIDO,"
       " DATA_EMISSAO, CODIGO_CLIENTE, SITUACAO, SEQUENCIAL_ROMANEIO, SEQUENCIAL_CATEGORIA_PEDIDO,"
       " ID_ESPECIE_COBRANCA, EXPEDIDO, CODIGO_MODALIDADE_FRETE, CODIGO_REPRESENTANTE,"
       " SEQUENCIAL_CONDICAO_PAGAMENTO, VALOR_TOTAL)"
       " VALUES (:P, :E, :P, :D, :C, 'A', :R, 2, 2, 1, 0, :REP, :COND, :T)",
       {{"P", p},
        {"E", empresa},
        {"D", rtl::DateOf(db.Now()) - 2},
        {"C", cliente},
        {"R", romaneio},
        {"REP", doAgente ? rtl::Variant(kAgente) : rtl::Variant()},
        {"COND", kCondicao28},
        {"T", total}});
  for (const Linha& l : linhas) {
    std::int64_t item = NextVal(db, "ZELTA_VEN.SQ_ITEM_PEDIDO");
    double peso = 0;
    for (double b : l.lotes) peso += b;
    Exec(db,
         "INSERT INTO ZELTA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO,"
         " SEQUENCIAL_PRODUTO, QUANTIDADE, QUANTIDADE_FATURAR, QUANTIDADE_EXPEDIDO,"
         " QUANTIDADE_PESO, MODO_EMBARQUE, EXPEDIDO, VALOR_UNITARIO, VALOR_TOTAL,"
         " TIPO_UNIDADE_MEDIDA)"
         " VALUES (:I, :P, :PROD, :Q, :Q, :Q, :PESO, 'B', 1, :V, :T, 'U')",
         {{"I", item},
          {"P", p},
          {"PROD", l.produto},
          {"Q", l.quantidade},
          {"PESO", peso},
          {"V", l.preco},
          {"T", l.quantidade * l.preco}});
    for (double b : l.lotes)
      Exec(db,
           "INSERT INTO ZELTA_VEN.ITEM_PEDIDO_LOTE (ID_ITEM_PEDIDO_LOTE, SEQUENCIAL_ITEM_PEDIDO,"
           " SEQUENCIAL_PRODUTO, PESO, PESO_EMBALAGEM, QUANTIDADE)"
           " VALUES (:L, :I, :PROD, :P, 0.6, 1)",
           {{"L", proximoLote++}, {"I", item}, {"PROD", l.produto}, {"P", b}});
  }
  return p;
}

void Empresas(data::TDatabase& db) {
  struct Empresa {
    int codigo;
    const char* razao;
    const char* distribuicao;
    int nfe;  // the run's invoices go out as NF-e, which the billing gives their records
  } empresas[] = {
      {kEmpresaDistribuicaoQuantidade, "Frigorífico Vale do Taquari - Distribuidora Serra", "A", 1},
      {kEmpresaDistribuicaoPeso, "Frigorífico Vale do Taquari - Distribuidora Pesados", "M", 1},
      {kEmpresaNotaManual, "Frigorífico Vale do Taquari - Atacado Estrela", "N", 0},
  };
  for (const Empresa& e : empresas) {
    CriaEmpresaDemo(db, e.codigo, e.razao, "FRIG", 0, "");
    Exec(db,
         "UPDATE ZELTA_VEN.PARAMETROS SET DISTRIBUICAO_ZAVARUDI = :D, UTILIZA_NFE = :NFE"
         " WHERE CODIGO_EMPRESA = :E",
         {{"D", std::string(e.distribuicao)}, {"NFE", e.nfe}, {"E", e.codigo}});
  }
}

}  // namespace

void CriaDistribuicaoDemo(data::TDatabase& db) {
  Empresas(db);
  for (const Produto& p : kProdutos)
    Exec(db,
         "INSERT INTO ZELTA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, UNIDADE,"
         " CODIGO_MATERIAL, PESO_LIQUIDO, PESO_BRUTO, ATIVO, DESCRICAO_FATURAMENTO,"
         " CODIGO_UNIDADE_MEDIDA) VALUES (:S, :C, :D, 'CX', :S, :P, :P, 1, :D, 'CX')",
         {{"S", p.chave},
          {"C", std::string(p.codigo)},
          {"D", std::string(p.descricao)},
          {"P", p.pesoBruto}});
  Exec(db, "UPDATE ZELTA_VEN.PRODUTO SET ROMANEIO_COMPOSICAO = 1 WHERE SEQUENCIAL_PRODUTO = :K",
       {{"K", kKit}});
  // The products' ICMS group: a sale within the state taxed in full, so the invoices the clerk
  // builds from the batches take their tax situation and operation.
  Exec(db,
       "INSERT INTO ZELTA_VEN.GRUPO_ICMS (SEQUENCIAL_GRUPO_ICMS, CODIGO_GRUPO, DESCRICAO)"
       " VALUES (71, '71', 'CARNES E EMBUTIDOS - TRIBUTAÇÃO INTEGRAL')");
  for (const Produto& p : kProdutos)
    Exec(db,
         "UPDATE ZELTA_VEN.PRODUTO SET SEQUENCIAL_GRUPO_ICMS = 71 WHERE SEQUENCIAL_PRODUTO = :S",
         {{"S", p.chave}});
  if (Scalar(db, "SELECT COUNT(*) FROM ZELTA_MAT.ESTADO WHERE UF = 'RS'").AsInteger() == 0)
    Exec(db, "INSERT INTO ZELTA_MAT.ESTADO (UF, NOME) VALUES ('RS', 'RIO GRANDE DO SUL')");
  Exec(db, "UPDATE ZELTA_MAT.ESTADO SET CODIGO_REGIAO_UF = 1 WHERE UF = 'RS'");
  Exec(db,
       "INSERT INTO ZELTA_VEN.ITEM_GRUPO_ICMS (SEQUENCIAL_ITEM_GRUPO_ICMS, SEQUENCIAL_GRUPO_ICMS,"
       " SEQUENCIAL_CATEGORIA_PEDIDO, DESTINO, CODIGO_SITUACAO_TRIBUTARIA, ALIQUOTA, REDUCAO,"
       " CODIGO_NATUREZA_OPERACAO) VALUES (7101, 71, 2, 1, '000', 17, 0, 5101)");
  Exec(db, "INSERT INTO ZELTA_VEN.COMPOSICAO VALUES (:K, :C, 2)", {{"K", kKit}, {"C", kPicanha}});
  Exec(db, "INSERT INTO ZELTA_VEN.COMPOSICAO VALUES (:K, :C, 3)", {{"K", kKit}, {"C", kLinguica}});
  // Maminha may go where picanha was asked for when the picanha batches weigh nothing.
  Exec(db, "INSERT INTO ZELTA_VEN.GRUPO_PRODUTO VALUES (:P, :S)",
       {{"P", kPicanha}, {"S", kMaminha}});

  Exec(db,
       "INSERT INTO ZELTA_VEN.TIPO_COMISSAO (ID_TIPO_COMISSAO, DESCRICAO, COMPOSICAO)"
       " VALUES (:T, 'AGENTE COM CARTEIRA PRÓPRIA', 'R')",
       {{"T", kTipoComissao}});
  Exec(db, "INSERT INTO ZELTA_VEN.CONDICAO_PAGAMENTO VALUES (:C, '21', '21 DIAS')",
       {{"C", kCondicao21}});
  Exec(db, "INSERT INTO ZELTA_VEN.CONDICAO_PAGAMENTO VALUES (:C, '28', '28 DIAS')",
       {{"C", kCondicao28}});
  for (int c : {kCondicao21, kCondicao28})
    Exec(db,
         "INSERT INTO ZELTA_FIN.CONDICAO_SITUACAO (SEQUENCIAL_SITUACAO_CLIENTE, "
         "SEQUENCIAL_CONDICAO_PAGAMENTO) VALUES (:S, :C)",
         {{"S", kSituacaoCliente}, {"C", c}});

  const std::int64_t agente = NovoCliente(db, kAgenteCliente);
  Exec(db,
       "INSERT INTO ZELTA_FIN.REPRESENTANTE (CODIGO_REPRESENTANTE, NOME, NOME_FANTASIA,"
       " ID_ENTIDADE, ID_TIPO_COMISSAO) VALUES (:R, :N, 'AGENTE SERRA', :E, :T)",
       {{"R", kAgente},
        {"N", std::string(kAgenteCliente.razao)},
        {"E", agente},
        {"T", kTipoComissao}});
  // The agent buys through its own agency, so its clients may receive its goods.
  Exec(db,
       "INSERT INTO ZELTA_FIN.CLIENTE_REPRESENTANTE (CODIGO_CLIENTE, CODIGO_REPRESENTANTE)"
       " VALUES (:C, :R)",
       {{"C", agente}, {"R", kAgente}});
  std::vector<std::int64_t> clientes;
  for (const Cliente& c : kClientesAgente) {
    clientes.push_back(NovoCliente(db, c));
    Exec(db,
         "INSERT INTO ZELTA_FIN.CLIENTE_REPRESENTANTE (CODIGO_CLIENTE, CODIGO_REPRESENTANTE)"
         " VALUES (:C, :R)",
         {{"C", clientes.back()}, {"R", kAgente}});
  }
  // The steakhouse was blocked on its latest day and may not receive.
  const rtl::TDateTime hoje = rtl::DateOf(db.Now());
  Exec(db,
       "INSERT INTO ZELTA_FIN.HISTORICO_BLOQUEIO_CLIENTE (ID_HISTORICO_BLOQUEIO, CODIGO_CLIENTE, "
       "DATA, TIPO) VALUES (7101, :C, :D, 'L')",
       {{"C", clientes[2]}, {"D", hoje - 10}});
  Exec(db,
       "INSERT INTO ZELTA_FIN.HISTORICO_BLOQUEIO_CLIENTE (ID_HISTORICO_BLOQUEIO, CODIGO_CLIENTE, "
       "DATA, TIPO) VALUES (7102, :C, :D, 'B')",
       {{"C", clientes[2]}, {"D", hoje - 3}});

  // By quantity: four kits and ten boxes of picanha to give out among the agent's clients.
  int lote = kPrimeiroLote;
  Pedido(db, kEmpresaDistribuicaoQuantidade,
         Carga(db, kEmpresaDistribuicaoQuantidade, nullptr, "JAX7C12"), agente, true,
         {{kKit, 4, 120, {}}, {kPicanha, 10, 45, {}}}, lote);
  // By weight: the loaded boxes weighed one by one.
  Pedido(db, kEmpresaDistribuicaoPeso, Carga(db, kEmpresaDistribuicaoPeso, nullptr, "JBF2D45"),
         agente, true,
         {{kPicanha, 6, 45, {17.8, 18.2, 18.5, 17.6, 18.9, 18.1}},
          {kLinguica, 8, 38, {5.0, 5.1, 4.9, 5.05, 5.0, 4.95, 5.1, 5.0}}},
         lote);
  // By hand: a load marked for distribution whose invoices the clerk builds from its batches,
  // picanha and the maminha that may stand in for it.
  Pedido(db, kEmpresaNotaManual, Carga(db, kEmpresaNotaManual, "C", "JCK9E78"), clientes[0], false,
         {{kPicanha, 5, 45, {18.3, 17.9, 18.4, 18.0, 18.6}},
          {kMaminha, 3, 41, {16.8, 17.2, 17.1}},
          {kKit, 2, 120, {}},
          {kLinguica, 6, 38, {5.0, 5.1, 4.9, 5.0, 5.05, 4.95}}},
         lote);
}

}  // namespace hostdb
