#include "hostdb/DemoPagarDetalhe.h"

#include <string>

#include "hostdb/DemoPagar.h"
#include "hostdb/Sql.h"
#include "platform/data/DBTables.h"
#include "platform/rtl/DateTime.h"

namespace hostdb {

namespace {

// Keys clear of the first payables' and of the sequence's.
std::int64_t proximaChave = 881000;

struct TituloDemo {
  const char* numero;
  std::int64_t fornecedor;
  double valor;
  double emissao, vencimento;  // days from today
  const char* origem;
  const char* situacao;
  int indice = 1;
};

std::int64_t Titulo(data::TDatabase& db, rtl::TDateTime hoje, const TituloDemo& t) {
  const std::int64_t k = ++proximaChave;
  const rtl::Variant especie = Scalar(
      db, "SELECT MIN(SEQUENCIAL_ESPECIE_TITULO) FROM ZELTA_FIN.ESPECIE_TITULO WHERE CODIGO_ESPECIE = 'DUP'");
  Exec(db,
       "INSERT INTO ZELTA_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA,"
       " CODIGO_EMPRESA_LOCAL, NUMERO_TITULO, NUMERO_TITULO_BANCO, VALOR, CODIGO_FORNECEDOR,"
       " DATA_EMISSAO, DATA_VENCIMENTO_ORIGINAL, DATA_VENCIMENTO, SEQUENCIAL_ESPECIE_TITULO,"
       " ORIGEM, USUARIO_CRIACAO, CODIGO_USUARIO, CODIGO_INDICE, SITUACAO_APROVACAO,"
       " MODALIDADE_PAGAMENTO, TIPO_DESCONTO, MULTA, MORA_DIARIA, DESCONTO, ABATIMENTO,"
       " DESPESAS, DATA_CRIACAO)"
       " VALUES (:K, 1, 1, :N, '.', :V, :F, :E, :VE, :VE, :ES, :O, 'MSILVA', 1, :I, :S, '00', 'P',"
       " 0, 0, 0, 0, 0, :E)",
       {{"K", k},
        {"N", std::string(t.numero)},
        {"V", t.valor},
        {"F", t.fornecedor},
        {"E", hoje + t.emissao},
        {"VE", hoje + t.vencimento},
        {"ES", especie},
        {"O", std::string(t.origem)},
        {"I", t.indice},
        {"S", std::string(t.situacao)}});
  return k;
}

std::int64_t Movimento(data::TDatabase& db, const char* documento, rtl::TDateTime quando) {
  const std::int64_t m = NextVal(db, "ZELTA_FIN.SQ_MOVIMENTO_BANCARIO");
  Exec(db,
       "INSERT INTO ZELTA_FIN.MOVIMENTO_BANCARIO (SEQUENCIAL_MOVIMENTO_BANCARIO, ESPECIE, DOCUMENTO,"
       " DATA, SITUACAO, USUARIO, DATA_CRIACAO) VALUES (:M, 'TED', :D, :Q, 'C', 'MSILVA', :Q)",
       {{"M", m}, {"D", std::string(documento)}, {"Q", quando}});
  return m;
}

}  // namespace

void CriaTitulosPagarDetalheDemo(data::TDatabase& db) {
  const rtl::TDateTime hoje = rtl::DateOf(db.Now());
  proximaChave = 881000;
  Exec(db, "UPDATE ZELTA_FIN.INDICE SET CIFRA = 'US$', MASCARA = ',0.00' WHERE CODIGO_INDICE = 2");

  const std::int64_t previsao =
      Titulo(db, hoje, {"PREV-12", 602, 2800, -1, 40, "P", "N"});
  (void)previsao;
  const std::int64_t contrato = Titulo(db, hoje, {"CTR-88", 602, 5400, -4, 30, "T", "R"});
  AprovacaoTituloPagarDemo(db, contrato, "RSOUZA", "N", hoje - 2 + 0.4);
  const std::int64_t folha = Titulo(db, hoje, {"FOLHA-11", 601, 12800, -2, 5, "L", "A"});
  AprovacaoTituloPagarDemo(db, folha, "MSILVA", "A", hoje - 1 + 0.5);
  // Imported salt priced in dollars.
  Titulo(db, hoje, {"USD-4471", 601, 2500, -3, 60, "D", "N", 2});

  // Paid in part, one payment reversed: the history lists it twice, the reversal in red.
  const std::int64_t pago = Titulo(db, hoje, {"FRT-2210", 602, 1500, -15, -5, "D", "A"});
  AprovacaoTituloPagarDemo(db, pago, "MSILVA", "A", hoje - 12 + 0.5);
  const std::int64_t m1 = Movimento(db, "TED-5510", hoje - 5);
  Exec(db,
       "INSERT INTO ZELTA_FIN.PAGAMENTO_TITULO (ID_PAGAMENTO_TITULO, SEQUENCIAL_TITULO_PAGAR,"
       " SEQUENCIAL_MOVIMENTO_BANCARIO, DATA_PAGAMENTO, VALOR, CODIGO_TIPO_BAIXA, USUARIO,"
       " DATA_CRIACAO) VALUES (ZELTA_FIN.SQ_PAGAMENTO_TITULO.NEXTVAL, :T, :M, :D, 800, 'TED',"
       " 'MSILVA', :D)",
       {{"T", pago}, {"M", m1}, {"D", hoje - 5}});
  const std::int64_t m2 = Movimento(db, "TED-5521", hoje - 4);
  const std::int64_t m3 = Movimento(db, "EST-5521", hoje - 3);
  Exec(db,
       "INSERT INTO ZELTA_FIN.ESTORNO_PAGAMENTO (ID_ESTORNO_PAGAMENTO, ID_MOVIMENTO_ESTORNADO,"
       " ID_MOVIMENTO_GERADO, DATA, USUARIO_CRIACAO, DATA_CRIACAO)"
       " VALUES (881001, :M2, :M3, :D, 'RSOUZA', :D)",
       {{"M2", m2}, {"M3", m3}, {"D", hoje - 3}});
  Exec(db,
       "INSERT INTO ZELTA_FIN.ESTORNO_PAGAMENTO_TITULO (ID_ESTORNO_PAGAMENTO, SEQUENCIAL_TITULO_PAGAR,"
       " CODIGO_TIPO_BAIXA, VALOR) VALUES (881001, :T, 'TED', 300)",
       {{"T", pago}});

  // A supplier advance, approved, that paid part of the freight payable above.
  const std::int64_t adiantamento = Titulo(db, hoje, {"ADT-301", 602, 1000, -20, -18, "A", "A"});
  AprovacaoTituloPagarDemo(db, adiantamento, "MSILVA", "A", hoje - 19 + 0.5);
  Exec(db,
       "INSERT INTO ZELTA_FIN.PAGAMENTO_TIT_COM_ADIANTAMENTO (SEQUENCIAL_TITULO_PAGAR,"
       " SEQUENCIAL_TITULO_ADIANTAMENTO, VALOR_PAGO, DATA_BAIXA) VALUES (:T, :A, 400, :D)",
       {{"T", pago}, {"A", adiantamento}, {"D", hoje - 4}});
}

}  // namespace hostdb
