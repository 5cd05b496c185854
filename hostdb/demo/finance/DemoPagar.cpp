#include "hostdb/demo/finance/DemoPagar.h"

#include <string>

#include "hostdb/standins/Sql.h"
#include "platform/data/DBTables.h"
#include "platform/rtl/DateTime.h"

namespace hostdb {

namespace {

// The demo's payables keep keys of their own, clear of the numbers the sequence hands out.
std::int64_t proximaChave = 880000;

std::int64_t Titulo(data::TDatabase& db, const std::string& numero, std::int64_t fornecedor,
                    double valor, rtl::TDateTime emissao, rtl::TDateTime vencimento,
                    const rtl::Variant& nota, const char* origem, const char* situacao,
                    std::int64_t especie) {
  const std::int64_t k = ++proximaChave;
  Exec(db,
       "INSERT INTO ZELTA_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA,"
       " CODIGO_EMPRESA_LOCAL, NUMERO_TITULO, NUMERO_TITULO_BANCO, VALOR, CODIGO_FORNECEDOR,"
       " DATA_EMISSAO, DATA_VENCIMENTO_ORIGINAL, DATA_VENCIMENTO, SEQUENCIAL_ESPECIE_TITULO,"
       " ORIGEM, USUARIO_CRIACAO, CODIGO_USUARIO, CODIGO_INDICE, SITUACAO_APROVACAO,"
       " MODALIDADE_PAGAMENTO, TIPO_DESCONTO, MULTA, MORA_DIARIA, DESCONTO, ABATIMENTO,"
       " DESPESAS, SEQUENCIAL_NOTA_ENTRADA, DATA_CRIACAO)"
       " VALUES (:K, 1, 1, :N, '.', :V, :F, :E, :VE, :VE, :ES, :O, 'MSILVA', 1, 1, :S, '00', 'P',"
       " 0, 0, 0, 0, 0, :NOTA, :E)",
       {{"K", k},
        {"N", numero},
        {"V", valor},
        {"F", fornecedor},
        {"E", emissao},
        {"VE", vencimento},
        {"O", std::string(origem)},
        {"S", std::string(situacao)},
        {"NOTA", nota},
        {"ES", especie}});
  return k;
}

std::int64_t Especie(data::TDatabase& db, const char* codigo, const char* descricao) {
  const rtl::Variant k = Scalar(db,
                                "SELECT MIN(SEQUENCIAL_ESPECIE_TITULO) FROM ZELTA_FIN.ESPECIE_TITULO"
                                " WHERE CODIGO_ESPECIE = :C",
                                {{"C", std::string(codigo)}});
  if (!k.IsNull()) return k.AsInteger();
  const std::int64_t novo = NextVal(db, "ZELTA_FIN.SQ_ESPECIE_TITULO");
  Exec(db,
       "INSERT INTO ZELTA_FIN.ESPECIE_TITULO (SEQUENCIAL_ESPECIE_TITULO, CODIGO_ESPECIE, DESCRICAO)"
       " VALUES (:K, :C, :D)",
       {{"K", novo}, {"C", std::string(codigo)}, {"D", std::string(descricao)}});
  return novo;
}

}  // namespace

void AprovacaoTituloPagarDemo(data::TDatabase& db, std::int64_t titulo, const char* usuario,
                              const char* tipo, rtl::TDateTime quando) {
  Exec(db,
       "INSERT INTO ZELTA_FIN.TITULO_PAGAR_APROVACAO (ID_TITULO_PAGAR_APROVACAO,"
       " SEQUENCIAL_TITULO_PAGAR, USUARIO, DATA, TIPO)"
       " VALUES (ZELTA_FIN.SQ_TITULO_PAGAR_APROVACAO.NEXTVAL, :T, :U, :D, :TIPO)",
       {{"T", titulo}, {"U", std::string(usuario)}, {"D", quando}, {"TIPO", std::string(tipo)}});
}

void CriaTitulosPagarDemo(data::TDatabase& db) {
  const rtl::TDateTime hoje = rtl::DateOf(db.Now());
  proximaChave = 880000;
  Exec(db, "UPDATE ZELTA_FIS.EMPRESA SET CODIGO_INDICE = 1 WHERE CODIGO_INDICE IS NULL");
  Exec(db, "UPDATE ZELTA_FIN.INDICE SET CIFRA = 'R$', MASCARA = ',0.00' WHERE CODIGO_INDICE = 1");
  // The species, each once whoever of the demo's parts made it first.
  const std::int64_t dup = Especie(db, "DUP", "Duplicata");
  Especie(db, "TIT", "Título");
  const std::int64_t cte = Especie(db, "CTE", "Conhecimento de Transporte");
  // Every clerk may use every species; the visibility of others' payables stays per clerk.
  Exec(db,
       "INSERT INTO ZELTA_FIN.ESPECIE_TITULO_USUARIO (ID_ESPECIE_TITULO, USUARIO)"
       " SELECT E.SEQUENCIAL_ESPECIE_TITULO, F.USERNAME FROM ZELTA_FIN.ESPECIE_TITULO E,"
       " ZELTA_RH.FUNCIONARIO F WHERE F.USERNAME IS NOT NULL AND NOT EXISTS (SELECT 1 FROM"
       " ZELTA_FIN.ESPECIE_TITULO_USUARIO U WHERE U.ID_ESPECIE_TITULO = E.SEQUENCIAL_ESPECIE_TITULO"
       " AND U.USUARIO = F.USERNAME)");
  Exec(db, "UPDATE ZELTA_RH.FUNCIONARIO SET VISUALIZAR_TITULO_PAGAR = 1");
  Exec(db,
       "INSERT INTO ZELTA_MAT.FORNECEDOR (CODIGO_FORNECEDOR, RAZAO_SOCIAL, NOME_FANTASIA, CGC,"
       " TIPO_PESSOA, SITUACAO, CODIGO_BANCO, CODIGO_AGENCIA, DIGITO_AGENCIA, CONTA_CORRENTE,"
       " DIGITO_CONTA_CORRENTE) VALUES (601, 'Sal e Condimentos Serra Gaúcha Ltda',"
       " 'Sal Serra', '11222333000181', 'J', 'A', 237, '1234', '3', '67890', '2')");
  Exec(db,
       "INSERT INTO ZELTA_MAT.FORNECEDOR (CODIGO_FORNECEDOR, RAZAO_SOCIAL, NOME_FANTASIA, CGC,"
       " TIPO_PESSOA, SITUACAO) VALUES (602, 'Transportes Rota Sul Ltda', 'Rota Sul',"
       " '44555666000262', 'J', 'A')");

  // A supplier's invoice paid in two instalments; the first is already approved.
  // Without a parameter row for the company, approved payables open for viewing only.
  const std::int64_t nota = 880001;
  Exec(db,
       "INSERT INTO ZELTA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA, NOTA_ENTRADA,"
       " CODIGO_FORNECEDOR, VALOR_TOTAL, ESPECIE, DATA_EMISSAO)"
       " VALUES (:N, 1, 18452, 601, 8400, 'DUP', :D)",
       {{"N", nota}, {"D", hoje - 6}});
  int parcela = 0;
  for (double dias : {24.0, 54.0}) {
    ++parcela;
    const std::int64_t t = Titulo(db, "18452-" + std::to_string(parcela), 601, 4200, hoje - 6,
                                  hoje + dias, rtl::Variant(nota), "M", parcela == 1 ? "A" : "N", dup);
    Exec(db,
         "INSERT INTO ZELTA_MAT.VENCIMENTOS_NOTA (ID_VENCIMENTO_NOTA, SEQUENCIAL_NOTA_ENTRADA,"
         " SEQUENCIAL_TITULO_PAGAR, VALOR_PAGO)"
         " VALUES (ZELTA_MAT.SQ_VENCIMENTOS_NOTA.NEXTVAL, :N, :T, 4200)",
         {{"N", nota}, {"T", t}});
    if (parcela == 1) {
      AprovacaoTituloPagarDemo(db, t, "RSOUZA", "V", hoje - 5 + 0.4);
      AprovacaoTituloPagarDemo(db, t, "MSILVA", "A", hoje - 4 + 0.6);
    }
  }
  // A freight payable seen by the controller, awaiting approval.
  const std::int64_t frete =
      Titulo(db, "CTE-3391", 602, 1350.75, hoje - 3, hoje + 12, rtl::Variant(), "D", "V", cte);
  AprovacaoTituloPagarDemo(db, frete, "RSOUZA", "V", hoje - 2 + 0.45);
  // Sent to the bank for electronic payment; the bank has not answered yet.
  const std::int64_t pagfor =
      Titulo(db, "SAL-0907", 601, 980, hoje - 10, hoje + 2, rtl::Variant(), "D", "A", dup);
  AprovacaoTituloPagarDemo(db, pagfor, "MSILVA", "A", hoje - 8 + 0.5);
  Exec(db,
       "INSERT INTO ZELTA_FIN.TITULO_PAGAR_MODALIDADE (ID_TITULO_PAGAR_MODALIDADE,"
       " SEQUENCIAL_TITULO_PAGAR, CODIGO_BANCO_MODALIDADE, MODALIDADE_PAGAMENTO,"
       " DESCRICAO_MODALIDADE, VALOR) VALUES (ZELTA_FIN.SQ_TITULO_PAGAR_MODALIDADE.NEXTVAL, :T,"
       " 237, '01', 'Crédito em Conta Corrente', 980)",
       {{"T", pagfor}});
  Exec(db,
       "INSERT INTO ZELTA_FIN.ITEM_PAGAMENTO_ELETRONICO (ID_ITEM_PAGAMENTO_ELETRONICO,"
       " SEQUENCIAL_TITULO_PAGAR, RETORNO)"
       " VALUES (ZELTA_FIN.SQ_ITEM_PAGAMENTO_ELETRONICO.NEXTVAL, :T, NULL)",
       {{"T", pagfor}});
}

}  // namespace hostdb
