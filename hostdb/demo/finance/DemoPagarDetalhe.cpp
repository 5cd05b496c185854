#include "hostdb/demo/finance/DemoPagarDetalhe.h"

#include <string>

#include "hostdb/demo/finance/DemoPagar.h"
#include "hostdb/standins/Sql.h"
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
  // Cattle feed bought on one invoice paid in three due dates; the invoice's DANFE and the
  // first instalment's slip are attached.
  const std::int64_t racao = 880002;
  Exec(db,
       "INSERT INTO ZELTA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA, NOTA_ENTRADA,"
       " CODIGO_FORNECEDOR, VALOR_TOTAL, ESPECIE, DATA_EMISSAO)"
       " VALUES (:N, 1, 20931, 601, 9000, 'DUP', :D)",
       {{"N", racao}, {"D", hoje - 2}});
  auto bytes = [](const std::string& s) { return rtl::Variant(rtl::Bytes(s.begin(), s.end())); };
  Exec(db,
       "INSERT INTO ZELTA_MAT.NOTA_ENTRADA_ANEXOS (ID_NOTA_ENTRADA_ANEXOS, SEQUENCIAL_NOTA_ENTRADA,"
       " DESCRICAO, NOME_ARQUIVO, ARQUIVO) VALUES (881001, :N, 'DANFE da nota 20931', 'danfe-20931.pdf', :A)",
       {{"N", racao}, {"A", bytes("%PDF-1.4 DANFE 20931")}});
  for (int parcela = 1; parcela <= 3; ++parcela) {
    const std::string numero = "20931-" + std::to_string(parcela) + "/3";
    const std::int64_t t =
        Titulo(db, hoje, {numero.c_str(), 601, 3000, -2, 28.0 * parcela, "M", "N"});
    Exec(db, "UPDATE ZELTA_FIN.TITULO_PAGAR SET SEQUENCIAL_NOTA_ENTRADA = :N WHERE SEQUENCIAL_TITULO_PAGAR = :T",
         {{"N", racao}, {"T", t}});
    Exec(db,
         "INSERT INTO ZELTA_MAT.VENCIMENTOS_NOTA (ID_VENCIMENTO_NOTA, SEQUENCIAL_NOTA_ENTRADA,"
         " SEQUENCIAL_TITULO_PAGAR, VALOR_PAGO) VALUES (ZELTA_MAT.SQ_VENCIMENTOS_NOTA.NEXTVAL, :N, :T, 3000)",
         {{"N", racao}, {"T", t}});
    if (parcela == 1)
      Exec(db,
           "INSERT INTO ZELTA_FIN.TITULO_PAGAR_ANEXOS (ID_TITULO_PAGAR_ANEXOS, SEQUENCIAL_TITULO_PAGAR,"
           " DESCRICAO, NOME_ARQUIVO, ARQUIVO) VALUES (881001, :T, 'Boleto da 1ª parcela',"
           " 'boleto-20931-1.pdf', :A)",
           {{"T", t}, {"A", bytes("%PDF-1.4 boleto 20931-1")}});
  }

  // The freight contract the refused contract payable refers to.
  Exec(db,
       "INSERT INTO ZELTA_FIN.TIPO_CONTRATO (ID_TIPO_CONTRATO, TIPO, DESCRICAO, CODIGO_FORNECEDOR_TIT)"
       " VALUES (881001, 'FO', 'Fornecimento de fretes', 602)");
  Exec(db,
       "INSERT INTO ZELTA_FIN.CONTRATO (ID_CONTRATO, ID_TIPO_CONTRATO, CODIGO_FORNECEDOR, DESCRICAO,"
       " CODIGO_EMPRESA, DATA, DATA_VENCIMENTO, VALOR)"
       " VALUES (881001, 881001, 602, 'Fretes da safra', 1, :D, :V, 64800)",
       {{"D", hoje - 60}, {"V", hoje + 300}});
  Exec(db, "UPDATE ZELTA_FIN.TITULO_PAGAR SET ID_CONTRATO = 881001 WHERE SEQUENCIAL_TITULO_PAGAR = :T",
       {{"T", contrato}});

  // An enrolment of the company's apprentice course, for academic payables.
  Exec(db, "INSERT INTO ZELTA_ACAD.CURSO (ID_CURSO, DESCRICAO, CODIGO_EMPRESA) VALUES (881001, 'Aprendiz de Desossa', 1)");
  Exec(db, "INSERT INTO ZELTA_ACAD.SERIE (ID_SERIE, ID_CURSO) VALUES (881001, 881001)");
  Exec(db, "INSERT INTO ZELTA_ACAD.PESSOA (ID_PESSOA, NOME) VALUES (881001, 'Lucas Pereira')");
  Exec(db,
       "INSERT INTO ZELTA_ACAD.MATRICULA (ID_MATRICULA, ID_SERIE, ID_PESSOA_CONTRATANTE, ANO, SITUACAO)"
       " VALUES (881001, 881001, 881001, 2026, 'Ativa')");

  // Occurrence types a clerk records on payables.
  struct TipoOcorrencia {
    int id;
    const char* descricao;
    int complemento;
    const char* tipo;
    const char* campo;
    int atualiza;
  };
  for (const TipoOcorrencia& o :
       {TipoOcorrencia{881001, "Contato com o fornecedor", 0, nullptr, nullptr, 0},
        TipoOcorrencia{881002, "Prorrogação de vencimento", 1, "D", "V", 1},
        TipoOcorrencia{881003, "Correção do número do título", 1, "C", "U", 1},
        TipoOcorrencia{881004, "Negociação", 1, "T", nullptr, 0}})
    Exec(db,
         "INSERT INTO ZELTA_FIN.OCORRENCIA_PAGAR (ID_OCORRENCIA_PAGAR, DESCRICAO, COMPLEMENTO,"
         " TIPO_COMPLEMENTO, CAMPO_MODIFICACAO, ATUALIZA_TITULO) VALUES (:I, :D, :C, :T, :M, :A)",
         {{"I", o.id}, {"D", std::string(o.descricao)}, {"C", o.complemento},
          {"T", o.tipo ? rtl::Variant(std::string(o.tipo)) : rtl::Variant()},
          {"M", o.campo ? rtl::Variant(std::string(o.campo)) : rtl::Variant()}, {"A", o.atualiza}});
}

}  // namespace hostdb
