#include "hostdb/demo/inbound/DemoDocumentosRelacionadosEntrada.h"

#include <cmath>

#include "hostdb/demo/inbound/DemoCompensacaoEntrada.h"
#include "hostdb/demo/inbound/DemoNotasEntrada.h"
#include "hostdb/standins/Sql.h"
#include "platform/data/DBTables.h"

namespace hostdb {

namespace {

void Nota(data::TDatabase& db, std::int64_t numero, const char* tipo, int manual, double total,
          rtl::TDateTime entrada) {
  Exec(db,
       "INSERT INTO ZELTA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA,"
       " CODIGO_FORNECEDOR, NOTA_ENTRADA, SERIE, ESPECIE, DATA_EMISSAO, DATA_ENTRADA,"
       " TOTAL_PRODUTOS, VALOR_TOTAL, DESCONTOS, DESPESAS_ACESSORIAS, FRETE, VALOR_IPI,"
       " SUBSTITUICAO_ICMS, VALOR_SERVICO, SENHA, ORIGEM, CONFERIDA, SITUACAO,"
       " SEQUENCIAL_CATEGORIA_ENTRADA, CODIGO_INDICE, ID_MODELO_DOCUMENTO_EFD, TIPO_FRETE,"
       " IMPORTADA, TIPO_DOCUMENTOS_RELACIONADOS, RATEIO_MANUAL, VOUCHER, VOUCHER_UTILIZADO,"
       " VALOR_RESSARCIMENTO, CODIGO_PAIS)"
       " VALUES (ZELTA_MAT.SQ_NOTA_ENTRADA.NEXTVAL, 1, :F, :N, '1', 'NF', :EMI, :ENT, :T, :T,"
       " 0, 0, 0, 0, 0, 0, ZELTA_MAT.SQ_SENHA_NOTA.NEXTVAL, 'M', 'N', 'A', :CAT, 1,"
       " (SELECT MIN(ID_MODELO_DOCUMENTO_EFD) FROM ZELTA_FIS.MODELO_DOCUMENTO_EFD"
       "   WHERE CODIGO = '01'), 'C', 0, :TIPO, :M, 0, 0, 0, 55)",
       {{"F", kFornecedorEntradaDemo},
        {"N", numero},
        {"EMI", rtl::Variant(rtl::TDateTime(entrada.Value - 1))},
        {"ENT", rtl::Variant(entrada)},
        {"T", total},
        {"CAT", kCategoriaDocumentosDemo},
        {"TIPO", std::string(tipo)},
        {"M", manual}});
}

}  // namespace

void CriaDocumentosRelacionadosEntradaDemo(data::TDatabase& db) {
  const rtl::TDateTime hoje(std::floor(db.Now().Value));
  Exec(db,
       "INSERT INTO ZELTA_MAT.CATEGORIA_NOTA_ENTRADA (SEQUENCIAL_CATEGORIA_ENTRADA, DESCRICAO,"
       " ATUALIZA_ESTOQUE_ENTRADA, ID_MODELO_DOCUMENTO_EFD, IMPRIME_NOTA, IMPRIME_NOTA_DEVOLUCAO,"
       " ATIVA, DEVOLUCAO, FRETE, OBRIGATORIO_ORDEM_COMPRA, CONTRATO_DESPESA,"
       " UTILIZA_PERMISSAO_USUARIO, PERMITIR_DIGITACAO_MANUAL, RELACIONAR_DOCUMENTOS,"
       " PERMITE_RELACIONAR_ROMANEIO)"
       " SELECT :I, 'COMPRA COM DOCUMENTOS RELACIONADOS', 'N', ID_MODELO_DOCUMENTO_EFD, 0, 0, 1,"
       " 0, 0, 0, 0, 0, '1', 1, 1 FROM ZELTA_MAT.CATEGORIA_NOTA_ENTRADA"
       " WHERE SEQUENCIAL_CATEGORIA_ENTRADA = :C",
       {{"I", kCategoriaDocumentosDemo}, {"C", kCategoriaCompraDemo}});
  Nota(db, kNotaRateioManualDemo, "NE", 1, 100.0, rtl::TDateTime(hoje.Value - 2));
  Nota(db, kNotaReferenciasSaidaDemo, "NS", 0, 250.0, rtl::TDateTime(hoje.Value - 2));
  Nota(db, kNotaReferenciadaDemo, "NE", 0, 60.0, rtl::TDateTime(hoje.Value - 5));
  Exec(db,
       "INSERT INTO ZELTA_MAT.NOTA_ENTRADA_DOCUMENTOS (ID_NOTA_ENTRADA_DOCUMENTOS,"
       " SEQUENCIAL_NOTA_ENTRADA, TIPO, NOTA_ENTRADA_RELACIONADA, VALOR_RATEIO)"
       " SELECT ZELTA_MAT.SQ_NOTA_ENTRADA_DOCUMENTOS.NEXTVAL, A.SEQUENCIAL_NOTA_ENTRADA, 'E',"
       " B.SEQUENCIAL_NOTA_ENTRADA, 60 FROM ZELTA_MAT.NOTA_ENTRADA A, ZELTA_MAT.NOTA_ENTRADA B"
       " WHERE A.NOTA_ENTRADA = :A AND B.NOTA_ENTRADA = :B AND A.CODIGO_EMPRESA = 1"
       " AND B.CODIGO_EMPRESA = 1",
       {{"A", kNotaRateioManualDemo}, {"B", kNotaReferenciadaDemo}});
}

}  // namespace hostdb
