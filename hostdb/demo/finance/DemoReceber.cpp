#include "hostdb/demo/finance/DemoReceber.h"

#include "hostdb/standins/Sql.h"
#include "platform/data/DBTables.h"
#include "platform/rtl/DateTime.h"

namespace hostdb {

namespace {

constexpr int kEmpresa = 1;
constexpr int kReceitaVendas = 3101;
constexpr int kReceitaFinanceira = 3102;

std::int64_t Titulo(data::TDatabase& db, const char* numero, long long cliente, int especie,
                    int empenho, const char* origem, int indice, double valor, double vence,
                    bool liquidado, const char* aprovacao) {
  const std::int64_t chave = NextVal(db, "ZELTA_FIN.SQ_TITULO_RECEBER");
  const rtl::TDateTime hoje = rtl::DateOf(db.Now());
  Exec(db,
       "INSERT INTO ZELTA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPRESA,"
       " CODIGO_EMPRESA_LOCAL, NUMERO_TITULO, CODIGO_CLIENTE,"
       " SEQUENCIAL_ESPECIE_TITULO, CODIGO_EMPENHO, ORIGEM, MANUAL, CODIGO_INDICE, VALOR,"
       " VALOR_RECEBIDO, DATA_EMISSAO, DATA_VENCIMENTO, DATA_VENCIMENTO_ORIGINAL, DATA_BAIXA,"
       " SITUACAO_APROVACAO, USUARIO_CRIACAO, DATA_CRIACAO, MULTA, MORA_DIARIA, DESCONTO,"
       " ABATIMENTO, OBSERVACAO)"
       " VALUES (:T, :E, :E, :N, :C, :ESP, :EMP, :O, :M, :I, :V, :R, :EMISSAO, :VENCE,"
       " :VENCE, :BAIXA, :A, 'MSILVA', :EMISSAO, 2, 0.033, 0, 0, :OBS)",
       {{"T", chave},
        {"E", kEmpresa},
        {"N", numero},
        {"C", cliente},
        {"ESP", especie},
        {"EMP", empenho},
        {"O", origem},
        {"M", std::string(origem) == "D" ? 1 : 0},
        {"I", indice},
        {"V", valor},
        {"R", liquidado ? valor : 0.0},
        {"EMISSAO", hoje - 20},
        {"VENCE", hoje + vence},
        {"BAIXA", liquidado ? rtl::Variant(hoje - 2) : rtl::Variant()},
        {"A", aprovacao ? rtl::Variant(aprovacao) : rtl::Variant()},
        {"OBS", std::string(origem) == "D" ? rtl::Variant("Acerto de frete cobrado do cliente")
                                           : rtl::Variant()}});
  return chave;
}

}  // namespace

void CriaTitulosReceberDemo(data::TDatabase& db) {
  Exec(db, "UPDATE ZELTA_FIN.INDICE SET CIFRA = 'R$', MASCARA = ',0.00' WHERE CODIGO_INDICE = 1");
  Exec(db, "UPDATE ZELTA_FIN.INDICE SET CIFRA = 'US$', MASCARA = ',0.00' WHERE CODIGO_INDICE = 2");
  Exec(db, "INSERT INTO ZELTA_FIN.INDICE_VALOR (CODIGO_INDICE, DATA, VALOR) VALUES (1, :D, 1)",
       {{"D", rtl::TDateTime(45261.0)}});
  Exec(db, "UPDATE ZELTA.CONFIG_ZELTA SET MOEDA_ESTRANGEIRA1 = 2");
  Exec(db, "UPDATE ZELTA_FIS.EMPRESA SET CODIGO_INDICE = 1");
  Exec(db,
       "INSERT INTO ZELTA_FIN.ESPECIE_TITULO (SEQUENCIAL_ESPECIE_TITULO, CODIGO_ESPECIE, DESCRICAO)"
       " VALUES (ZELTA_FIN.SQ_ESPECIE_TITULO.NEXTVAL, 'DUP', 'Duplicata')");
  Exec(db,
       "INSERT INTO ZELTA_FIN.ESPECIE_TITULO (SEQUENCIAL_ESPECIE_TITULO, CODIGO_ESPECIE, DESCRICAO)"
       " VALUES (ZELTA_FIN.SQ_ESPECIE_TITULO.NEXTVAL, 'TIT', 'Título')");
  const rtl::Variant dup =
      Scalar(db,
             "SELECT SEQUENCIAL_ESPECIE_TITULO FROM ZELTA_FIN.ESPECIE_TITULO WHERE"
             " CODIGO_ESPECIE = 'DUP'");
  const rtl::Variant tit =
      Scalar(db,
             "SELECT SEQUENCIAL_ESPECIE_TITULO FROM ZELTA_FIN.ESPECIE_TITULO WHERE"
             " CODIGO_ESPECIE = 'TIT'");
  Exec(db,
       "INSERT INTO ZELTA_GER.GRUPO_EMPENHO (CODIGO_GRUPO_EMPENHO, DESCRICAO, TIPO)"
       " VALUES (1, 'Receitas', 'R')");
  Exec(db,
       "INSERT INTO ZELTA_GER.GRUPO_EMPENHO (CODIGO_GRUPO_EMPENHO, DESCRICAO, TIPO)"
       " VALUES (2, 'Não Operacionais', 'I')");
  Exec(db,
       "INSERT INTO ZELTA_GER.EMPENHO (CODIGO_EMPENHO, DESCRICAO, CODIGO_GRUPO_EMPENHO)"
       " VALUES (:C, 'Receita de vendas', 1)",
       {{"C", kReceitaVendas}});
  Exec(db,
       "INSERT INTO ZELTA_GER.EMPENHO (CODIGO_EMPENHO, DESCRICAO, CODIGO_GRUPO_EMPENHO)"
       " VALUES (:C, 'Receitas financeiras', 2)",
       {{"C", kReceitaFinanceira}});
  // The titles billing wrote are duplicates of the sales revenue, created by the clerk who
  // billed (what the database's trigger records).
  Exec(db,
       "UPDATE ZELTA_FIN.TITULO_RECEBER SET SEQUENCIAL_ESPECIE_TITULO = :ESP,"
       " USUARIO_CRIACAO = NVL(USUARIO_CRIACAO, 'MSILVA'), DATA_CRIACAO = NVL(DATA_CRIACAO,"
       " DATA_EMISSAO),"
       " CODIGO_EMPENHO = :EMP, ORIGEM = 'F', MANUAL = 0, CODIGO_INDICE = NVL(CODIGO_INDICE, 1),"
       " CODIGO_EMPRESA_LOCAL = NVL(CODIGO_EMPRESA_LOCAL, CODIGO_EMPRESA)"
       " WHERE SEQUENCIAL_ESPECIE_TITULO IS NULL",
       {{"ESP", dup}, {"EMP", kReceitaVendas}});
  // A title added to an invoice by hand takes its collection species' title species and item.
  Exec(db,
       "UPDATE ZELTA_FIN.ESPECIE_COBRANCA SET SEQUENCIAL_ESPECIE_TITULO = :ESP, CODIGO_EMPENHO = :EMP",
       {{"ESP", dup}, {"EMP", kReceitaVendas}});
  const rtl::Variant cliente = Scalar(db, "SELECT MIN(CODIGO_CLIENTE) FROM ZELTA_FIN.CLIENTE");
  const long long c = cliente.IsNull() ? 0 : cliente.AsInteger();
  const int especieTit = static_cast<int>(tit.AsInteger());
  const int especieDup = static_cast<int>(dup.AsInteger());
  Titulo(db, "AV-0001", c, especieTit, kReceitaFinanceira, "D", 1, 850.00, 15, false, "P");
  Titulo(db, "LQ-0001", c, especieDup, kReceitaVendas, "D", 1, 1200.00, -5, true, nullptr);
  Titulo(db, "EX-0001", c, especieDup, kReceitaVendas, "D", 2, 3400.00, 30, false, nullptr);
}

}  // namespace hostdb
