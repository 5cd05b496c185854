#include "hostdb/demo/finance/DemoRecebimentos.h"

#include <tuple>

#include "hostdb/standins/Sql.h"
#include "platform/data/DBTables.h"
#include "platform/rtl/DateTime.h"

namespace hostdb {

void CriaRecebimentosDemo(data::TDatabase& db) {
  const rtl::Variant modelo = Scalar(
      db, "SELECT MIN(SEQUENCIAL_TITULO_RECEBER) FROM ZELTA_FIN.TITULO_RECEBER"
          " WHERE NUMERO_TITULO = 'EX-0001'");
  if (modelo.IsNull()) return;
  const rtl::TDateTime hoje = rtl::DateOf(db.Now());
  const int e = kEmpresaRecebimentos;
  Exec(db,
       "INSERT INTO ZELTA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, NOME_FANTASIA, UF, CNPJ,"
       " CODIGO_HISTORICO_RECEBIMENTO, CODIGO_INDICE)"
       " VALUES (:E, 'FRIGORÍFICO RIO PARDO LTDA', 'RIO PARDO', 'RS', '68234567000166', 102, 1)",
       {{"E", e}});
  if (Scalar(db, "SELECT COUNT(*) FROM ZELTA.USUARIO_EMPRESA WHERE USERNAME = 'MSILVA'")
          .AsInteger() > 0)
    Exec(db, "INSERT INTO ZELTA.USUARIO_EMPRESA (USERNAME, CODIGO_EMPRESA) VALUES ('MSILVA', :E)",
         {{"E", e}});
  // Fine and interest go to addition 1, the abatement to deduction 1.
  Exec(db,
       "INSERT INTO ZELTA_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, CODIGO_EMPRESA, CONTA,"
       " DESCRICAO) VALUES (680301, :E, 31168, 'Juros e multas recebidos')",
       {{"E", e}});
  Exec(db,
       "INSERT INTO ZELTA_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, CODIGO_EMPRESA, CONTA,"
       " DESCRICAO) VALUES (680401, :E, 41168, 'Descontos concedidos')",
       {{"E", e}});
  Exec(db,
       "INSERT INTO ZELTA_FIN.PARAMETROS (CODIGO_EMPRESA, REC_ACRESCIMO1, REC_DESCONTO1,"
       " REC_ACRESCIMO1_MULTA, REC_ACRESCIMO1_MORA, REC_DESCONTO1_ABATIMENTO)"
       " VALUES (:E, 680301, 680401, 1, 1, 1)",
       {{"E", e}});

  // The letters the demo's kinds lacked; the bank one receives into the first account.
  for (auto [codigo, descricao, tipo] :
       {std::tuple{5, "Desconto em Folha", "F"}, std::tuple{6, "Cancelamento", "N"}})
    Exec(db,
         "INSERT INTO ZELTA_FIN.TIPO_BAIXA (CODIGO_TIPO_BAIXA, DESCRICAO, TIPO, RECEBER)"
         " VALUES (:C, :D, :T, 1)",
         {{"C", codigo}, {"D", std::string(descricao)}, {"T", std::string(tipo)}});
  Exec(db,
       "UPDATE ZELTA_FIN.TIPO_BAIXA SET SEQUENCIAL_CONTA_CORRENTE ="
       " (SELECT MIN(SEQUENCIAL_CONTA_CORRENTE) FROM ZELTA_FIN.CONTA_CORRENTE),"
       " CODIGO_HISTORICO_BANCARIO = 102 WHERE TIPO = 'B'");

  // Open titles of two clients: RP-0002 is late, RP-0003 has an abatement.
  const rtl::Variant cliente1 = Scalar(db, "SELECT MIN(CODIGO_CLIENTE) FROM ZELTA_FIN.CLIENTE");
  const rtl::Variant cliente2 = Scalar(
      db, "SELECT MIN(CODIGO_CLIENTE) FROM ZELTA_FIN.CLIENTE WHERE CODIGO_CLIENTE > :C",
      {{"C", cliente1}});
  struct Titulo {
    const char* numero;
    rtl::Variant cliente;
    double valor, abatimento;
    int dias;
  };
  for (const Titulo& t : {Titulo{"RP-0001", cliente1, 1500.00, 0, 10},
                          Titulo{"RP-0002", cliente1, 820.00, 0, -6},
                          Titulo{"RP-0003", cliente2.IsNull() ? cliente1 : cliente2, 640.00, 15, 20},
                          Titulo{"RP-0004", cliente2.IsNull() ? cliente1 : cliente2, 310.00, 0, 35}})
    Exec(db,
         "INSERT INTO ZELTA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPRESA,"
         " CODIGO_EMPRESA_LOCAL, NUMERO_TITULO, CODIGO_CLIENTE, SEQUENCIAL_ESPECIE_TITULO,"
         " CODIGO_EMPENHO, ORIGEM, MANUAL, CODIGO_INDICE, ID_ESPECIE_COBRANCA, VALOR,"
         " VALOR_RECEBIDO, ABATIMENTO, MULTA, MORA_DIARIA, DATA_EMISSAO, DATA_VENCIMENTO,"
         " DATA_VENCIMENTO_ORIGINAL, USUARIO_CRIACAO, DATA_CRIACAO)"
         " SELECT ZELTA_FIN.SQ_TITULO_RECEBER.NEXTVAL, :E, :E, :N, :C, SEQUENCIAL_ESPECIE_TITULO,"
         " CODIGO_EMPENHO, 'D', 0, CODIGO_INDICE, ID_ESPECIE_COBRANCA, :V, 0, :A, 2, 0.033,"
         " :EMISSAO, :VENCE, :VENCE, USUARIO_CRIACAO, DATA_CRIACAO"
         " FROM ZELTA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = :M",
         {{"E", e},
          {"N", std::string(t.numero)},
          {"C", t.cliente},
          {"V", t.valor},
          {"A", t.abatimento},
          {"EMISSAO", hoje - 20},
          {"VENCE", hoje + t.dias},
          {"M", modelo}});
}

}  // namespace hostdb
