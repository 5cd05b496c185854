#include "hostdb/demo/orders/DemoPedidos.h"

#include <string>

#include "hostdb/standins/Sql.h"
#include "platform/data/DBTables.h"
#include "platform/rtl/DateTime.h"

namespace hostdb {

namespace {

// Keys of the registry rows and items, far above what the other demo companies use; the orders
// take theirs from the sequence.
constexpr int kBase = 9610000;

struct TSituacaoDemo {
  const char* situacao;
  int fechado;
  int expedidos;  // items shipped of two
  double pesado;  // weighed kilos of the first item
};
// Incompleto, Pendente, Aprovado, Em Expedição, Expedido, Cancelado, Faturado, Reprovado.
constexpr TSituacaoDemo kSituacoes[] = {{"A", 0, 0, 0},  {"E", 1, 0, 0},  {"A", 1, 0, 0},
                                        {"A", 1, 0, 35}, {"A", 1, 2, 40}, {"C", 1, 0, 0},
                                        {"F", 1, 2, 40}, {"R", 1, 0, 0}};

// A CNPJ with its two check digits, from its first twelve digits.
std::string Cnpj(const std::string& doze) {
  std::string c = doze;
  for (int n = 0; n < 2; ++n) {
    const int tamanho = static_cast<int>(c.size());
    int soma = 0, peso = 2;
    for (int i = tamanho - 1; i >= 0; --i) {
      soma += (c[static_cast<std::size_t>(i)] - '0') * peso;
      peso = peso == 9 ? 2 : peso + 1;
    }
    const int resto = soma % 11;
    c += static_cast<char>('0' + (resto < 2 ? 0 : 11 - resto));
  }
  return c;
}

void Empresa(data::TDatabase& db, int codigo, const char* nome, const char* filtro) {
  Exec(db,
       "INSERT INTO ZELTA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, NOME_FANTASIA, UF, CNPJ)"
       " VALUES (:C, :N, :N, 'PR', :CNPJ)",
       {{"C", codigo}, {"N", nome}, {"CNPJ", Cnpj(std::to_string(codigo) + "2345670001")}});
  Exec(db,
       "INSERT INTO ZELTA_VEN.PARAMETROS (CODIGO_EMPRESA, FRETE_PADRAO, TIPO_NOME_CLIENTE,"
       " FILTRO_DIGITACAO_PEDIDO, DIAS_MAXIMO_ENTREGA, TIPO_DIAS_MAXIMO_ENTREGA,"
       " EXPEDICAO_MANUAL_SIMPLIFICADA) VALUES (:C, 0, 'F', :F, 15, 'C', 1)",
       {{"C", codigo}, {"F", filtro}});
  // The clerk sees the company when her companies are listed.
  if (Scalar(db, "SELECT COUNT(*) FROM ZELTA.USUARIO_EMPRESA WHERE USERNAME = 'MSILVA'")
          .AsInteger() > 0)
    Exec(db, "INSERT INTO ZELTA.USUARIO_EMPRESA (USERNAME, CODIGO_EMPRESA) VALUES ('MSILVA', :C)",
         {{"C", codigo}});
}

}  // namespace

void CriaPedidosDemo(data::TDatabase& db) {
  const rtl::TDateTime hoje = rtl::DateOf(db.Now());
  Empresa(db, kEmpresaPedidosRegiao, "FRIGORÍFICO CAMPOS GERAIS LTDA", "R");
  Empresa(db, kEmpresaPedidosEquipe, "DISTRIBUIDORA VALE VERDE LTDA", "E");
  Exec(db,
       "INSERT INTO ZELTA_VEN.CATEGORIA_PEDIDO (SEQUENCIAL_CATEGORIA_PEDIDO, DESCRICAO, ATIVA,"
       " CONSULTA_SIT_CLIENTE_SEFAZ) VALUES (:K, 'VENDA MERCADO INTERNO', 1, 0)",
       {{"K", kBase}});
  Exec(db,
       "INSERT INTO ZELTA_FIN.CIDADE (ID_CIDADE, CODIGO, DESCRICAO, UF) VALUES (:K, 4119905,"
       " 'PONTA GROSSA', 'PR')",
       {{"K", kBase}});
  Exec(db,
       "INSERT INTO ZELTA_FIN.CEP (CEP, LOGRADOURO, CODIGO_CIDADE) VALUES ('84010000',"
       " 'RUA BALDUÍNO TAQUES', :K)",
       {{"K", kBase}});
  Exec(db,
       "INSERT INTO ZELTA_FIN.REGIAO_VENDA (SEQUENCIAL_REGIAO_VENDA, DESCRICAO) VALUES (:K,"
       " 'CAMPOS GERAIS')",
       {{"K", kBase}});
  Exec(db,
       "INSERT INTO ZELTA_FIN.REGIAO_USUARIO (SEQUENCIAL_REGIAO_VENDA, USUARIO) VALUES (:K,"
       " 'MSILVA')",
       {{"K", kBase}});
  Exec(db,
       "INSERT INTO ZELTA_VEN.EQUIPE_VENDA (ID_EQUIPE_VENDA, CODIGO_EQUIPE_VENDA, DESCRICAO)"
       " VALUES (:K, 12, 'EQUIPE NORTE PIONEIRO')",
       {{"K", kBase}});
  Exec(db,
       "INSERT INTO ZELTA_VEN.EQUIPE_VENDA_USUARIO (ID_EQUIPE_VENDA, USERNAME,"
       " VISUALIZA_PEDIDO_EQUIPE) VALUES (:K, 'MSILVA', 1)",
       {{"K", kBase}});
  Exec(db,
       "INSERT INTO ZELTA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, ATIVA, CEP) VALUES"
       " (:K, :K, 'RAFAEL MENDES REPRESENTAÇÕES', 1, '84010000')",
       {{"K", kBase}});
  Exec(db,
       "INSERT INTO ZELTA_FIN.REPRESENTANTE (CODIGO_REPRESENTANTE, NOME, NOME_FANTASIA,"
       " ID_ENTIDADE) VALUES (:K, 'RAFAEL MENDES REPRESENTAÇÕES', 'RAFAEL', :K)",
       {{"K", kBase}});
  Exec(db,
       "INSERT INTO ZELTA_VEN.EQUIPE_VENDA_MEMBRO (ID_EQUIPE_VENDA, CODIGO_REPRESENTANTE) VALUES"
       " (:K, :K)",
       {{"K", kBase}});
  Exec(db,
       "INSERT INTO ZELTA_VEN.CONDICAO_PAGAMENTO (SEQUENCIAL_CONDICAO_PAGAMENTO,"
       " CODIGO_CONDICAO_PAGAMENTO, DESCRICAO) VALUES (:K, 9628, '28 DIAS')",
       {{"K", kBase}});
  Exec(db,
       "INSERT INTO ZELTA_VEN.PARCELA_CONDICAO (SEQUENCIAL_CONDICAO_PAGAMENTO, PARCELA,"
       " QUANTIDADE_DIAS) VALUES (:K, 1, 28)",
       {{"K", kBase}});
  Exec(db,
       "INSERT INTO ZELTA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, UNIDADE,"
       " PESO_LIQUIDO) VALUES (:K, '96101', 'COSTELA BOVINA RESFRIADA', 'KG', 1)",
       {{"K", kBase}});
  // Its line is released to the agent, so the agent's orders may carry it.
  Exec(db, "INSERT INTO ZELTA_VEN.LINHA (SEQUENCIAL_LINHA, DESCRICAO) VALUES (:K, 'BOVINOS')",
       {{"K", kBase}});
  Exec(db, "UPDATE ZELTA_VEN.PRODUTO SET SEQUENCIAL_LINHA = :K WHERE SEQUENCIAL_PRODUTO = :K",
       {{"K", kBase}});
  Exec(db,
       "INSERT INTO ZELTA_VEN.LINHA_REPRESENTANTE (SEQUENCIAL_LINHA, CODIGO_REPRESENTANTE,"
       " DESCONTO) VALUES (:K, :K, 0)",
       {{"K", kBase}});
  const char* clientes[] = {"MERCADO PRINCESA DOS CAMPOS", "AÇOUGUE TRÊS RIOS",
                            "SUPERMERCADO UVARANAS", "CASA DE CARNES OFICINAS"};
  for (int i = 0; i < 4; ++i) {
    const int k = kBase + 1 + i;
    Exec(db,
         "INSERT INTO ZELTA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, ATIVA, CEP) VALUES"
         " (:K, :K, :N, 1, '84010000')",
         {{"K", k}, {"N", clientes[i]}});
    Exec(db,
         "INSERT INTO ZELTA_FIN.CLIENTE (CODIGO_CLIENTE, ID_ENTIDADE, RAZAO_SOCIAL, NOME_FANTAZIA,"
         " CGC, UF, CIDADE, CEP, SEQUENCIAL_SITUACAO_CLIENTE, SEQUENCIAL_REGIAO_VENDA) VALUES"
         " (:K, :K, :N, :N, :CGC, 'PR', 'PONTA GROSSA', '84010000', :K, :R)",
         {{"K", k},
          {"N", clientes[i]},
          {"CGC", Cnpj("76123456000" + std::to_string(1 + i))},
          {"R", kBase}});
    Exec(db,
         "INSERT INTO ZELTA_FIN.CLIENTE_REPRESENTANTE (CODIGO_CLIENTE, CODIGO_REPRESENTANTE)"
         " VALUES (:K, :R)",
         {{"K", k}, {"R", kBase}});
    Exec(db,
         "INSERT INTO ZELTA_FIN.CONDICAO_SITUACAO (SEQUENCIAL_SITUACAO_CLIENTE,"
         " SEQUENCIAL_CONDICAO_PAGAMENTO) VALUES (:K, :C)",
         {{"K", k}, {"C", kBase}});
  }
  // A month of orders: each day two orders per company, the situations taken in turn.
  int numero = 0;
  // Items keep to keys of their own: other demo rows copy small item keys from invoices.
  std::int64_t item = kBase;
  for (int dia = 29; dia >= 0; --dia) {
    for (int empresa : {kEmpresaPedidosRegiao, kEmpresaPedidosEquipe}) {
      for (int n = 0; n < 2; ++n) {
        const std::int64_t chave = NextVal(db, "ZELTA_VEN.SQ_PEDIDO");
        const TSituacaoDemo& s = kSituacoes[numero++ % 8];
        const rtl::TDateTime emissao = hoje - dia;
        const bool equipe = empresa == kEmpresaPedidosEquipe;
        Exec(db,
             "INSERT INTO ZELTA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, NUMERO_PEDIDO,"
             " DATA_EMISSAO, DATA_CRIACAO, CODIGO_CLIENTE, SITUACAO, FECHADO,"
             " SEQUENCIAL_CATEGORIA_PEDIDO, CODIGO_REPRESENTANTE, SEQUENCIAL_CONDICAO_PAGAMENTO,"
             " SEQUENCIAL_REGIAO_VENDA, SEQUENCIAL_SETOR_VENDA, ID_EQUIPE_VENDA,"
             " CODIGO_EQUIPE_VENDA, USUARIO_DIGITACAO, DATA_ENTREGA, CODIGO_MODALIDADE_FRETE,"
             " TIPO_FRETE, COBRAR_FRETE_VENDA, MERCADO) VALUES (:K, :E, :K, :D, :D, :C, :S, :F,"
             " :CAT, :R, :CP, :REG, NULL, :EQ, :CEQ, 'MSILVA', :ENT, 0, 'C', 0, 'I')",
             {{"K", chave},
              {"E", empresa},
              {"D", emissao + 0.35},
              {"C", kBase + 1 + (chave % 4)},
              {"S", s.situacao},
              {"F", s.fechado},
              {"CAT", kBase},
              {"R", kBase},
              {"CP", kBase},
              {"REG", kBase},
              {"EQ", equipe ? rtl::Variant(static_cast<std::int64_t>(kBase)) : rtl::Variant()},
              {"CEQ", equipe ? rtl::Variant(static_cast<std::int64_t>(12)) : rtl::Variant()},
              {"ENT", emissao + 2}});
        if (s.fechado == 0 && (numero % 16) == 1) continue;  // an incomplete order without items
        // Shipped by hand ("Manual"), as the item window writes an item of a company that
        // expedites order by order, so the expedition and the load detail list it.
        for (int i = 0; i < 2; ++i) {
          ++item;
          const bool expedido = i < s.expedidos;
          const double pesado = i == 0 ? s.pesado : (expedido ? 38.5 : 0.0);
          Exec(db,
               "INSERT INTO ZELTA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO,"
               " SEQUENCIAL_PRODUTO, QUANTIDADE, QUANTIDADE_ORIGINAL, VALOR_UNITARIO, EXPEDIDO,"
               " QUANTIDADE_PESO, QUANTIDADE_EXPEDIDO, TIPO_UNIDADE_MEDIDA, MODO_EMBARQUE) VALUES"
               " (:I, :P, :PR, 40, 40, :V, :X, :QP, :QE, 'P', 'B')",
               {{"I", item},
                {"P", chave},
                {"PR", kBase},
                {"V", 21.9 + i},
                {"X", expedido ? 1 : 0},
                {"QP", pesado},
                {"QE", expedido ? pesado : 0.0}});
        }
      }
    }
  }
  // The order header: the representative serves the region, may grant a promotional discount,
  // and the last client holds a SUFRAMA registration valid for a year.
  Exec(db,
       "INSERT INTO ZELTA_FIN.REGIAO_REPRESENTANTE (SEQUENCIAL_REGIAO_VENDA, CODIGO_REPRESENTANTE)"
       " VALUES (:K, :K)",
       {{"K", kBase}});
  Exec(
      db,
      "UPDATE ZELTA_FIN.REPRESENTANTE SET DESCONTO_PROMOCIONAL = 1 WHERE CODIGO_REPRESENTANTE = :K",
      {{"K", kBase}});
  Exec(db,
       "UPDATE ZELTA_FIN.CLIENTE SET SUFRAMA = '200123456', DATA_VALIDADE_SUFRAMA = :V"
       " WHERE CODIGO_CLIENTE = :C",
       {{"V", hoje + 365}, {"C", kBase + 4}});
  // A supermarket chain: the head office holds the network's order limit, its branch orders
  // under it; and a card species the representative may take.
  const std::string matriz = Cnpj("761234560001");
  const std::string filial = Cnpj("761234560002");
  struct TRede {
    int chave;
    const char* nome;
    const std::string& cgc;
    double limitePedido;
  } rede[] = {{kBase + 20, "REDE SUPERMERCADOS TIBAGI", matriz, 5000},
              {kBase + 21, "SUPERMERCADO TIBAGI NOVA RÚSSIA", filial, 0}};
  for (const TRede& r : rede) {
    Exec(db,
         "INSERT INTO ZELTA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, ATIVA, CEP) VALUES"
         " (:K, :K, :N, 1, '84010000')",
         {{"K", r.chave}, {"N", r.nome}});
    Exec(db,
         "INSERT INTO ZELTA_FIN.CLIENTE (CODIGO_CLIENTE, ID_ENTIDADE, RAZAO_SOCIAL, NOME_FANTAZIA,"
         " CGC, CGC_MATRIZ, UF, CIDADE, CEP, SEQUENCIAL_SITUACAO_CLIENTE, SEQUENCIAL_REGIAO_VENDA,"
         " LIMITE_CREDITO, BLOQUEIO_LIMITE, LIMITE_PEDIDO, TIPO_LIMITE_PEDIDO) VALUES (:K, :K, :N,"
         " :N, :CGC, :M, 'PR', 'PONTA GROSSA', '84010000', :K, :R, 20000, 1, :L, 'P')",
         {{"K", r.chave},
          {"N", r.nome},
          {"CGC", r.cgc},
          {"M", matriz},
          {"R", kBase},
          {"L", r.limitePedido}});
    Exec(db,
         "INSERT INTO ZELTA_FIN.CLIENTE_REPRESENTANTE (CODIGO_CLIENTE, CODIGO_REPRESENTANTE)"
         " VALUES (:K, :R)",
         {{"K", r.chave}, {"R", kBase}});
    Exec(db,
         "INSERT INTO ZELTA_FIN.CONDICAO_SITUACAO (SEQUENCIAL_SITUACAO_CLIENTE,"
         " SEQUENCIAL_CONDICAO_PAGAMENTO) VALUES (:K, :C)",
         {{"K", r.chave}, {"C", kBase}});
  }
  Exec(db,
       "INSERT INTO ZELTA_FIN.ESPECIE_COBRANCA (ID_ESPECIE_COBRANCA, DESCRICAO, TIPO) VALUES"
       " (:K, 'CARTÃO DE CRÉDITO', 'CT')",
       {{"K", kBase + 20}});
  Exec(db,
       "INSERT INTO ZELTA_FIN.ESPECIE_COBRANCA_REPRES (CODIGO_REPRESENTANTE, ID_ESPECIE_COBRANCA)"
       " VALUES (:R, :K)",
       {{"R", kBase}, {"K", kBase + 20}});
}

}  // namespace hostdb
