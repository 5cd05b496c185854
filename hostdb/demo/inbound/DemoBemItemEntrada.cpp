#include "hostdb/demo/inbound/DemoBemItemEntrada.h"

#include "hostdb/demo/inbound/DemoHistoricoBem.h"
#include "hostdb/demo/inbound/DemoNotasEntrada.h"
#include "hostdb/demo/inbound/DemoRegrasImpostoEntrada.h"
#include "platform/rtl/DateTime.h"
#include "hostdb/standins/Sql.h"
#include "platform/data/DBTables.h"

namespace hostdb {

void CriaBemItemEntradaDemo(data::TDatabase& db) {
  Exec(db,
       "INSERT INTO ZELTA_FIS.CATEGORIA (ID_CATEGORIA, DESCRICAO, CALCULAR_DEPRECIACAO,"
       " TAXA_DEPRECIACAO, VIDA_UTIL) VALUES (:C, 'MÁQUINAS E EQUIPAMENTOS', 1, 20, 5)",
       {{"C", kCategoriaBemVinteDemo}});
  Exec(db,
       "INSERT INTO ZELTA_FIS.CATEGORIA (ID_CATEGORIA, DESCRICAO, CALCULAR_DEPRECIACAO,"
       " TAXA_DEPRECIACAO) VALUES (:C, 'FERRAMENTAS', 1, 0)",
       {{"C", kCategoriaBemSemTaxaDemo}});
  Exec(db,
       "INSERT INTO ZELTA_FIS.MARCA_BEM (ID_MARCA_BEM, CODIGO_MARCA_BEM, DESCRICAO)"
       " VALUES (887944, :C, 'WEG EQUIPAMENTOS ELÉTRICOS')",
       {{"C", kMarcaBemDemo}});
  Exec(db,
       "INSERT INTO ZELTA_FIS.MODELO_BEM (ID_MODELO_BEM, ID_MARCA_BEM, CODIGO_MODELO_BEM,"
       " DESCRICAO) VALUES (887945, 887944, :C, 'MOTOR TRIFÁSICO W22 IR3')",
       {{"C", kModeloBemDemo}});
  Exec(db,
       "INSERT INTO ZELTA_FIS.LOCAL (ID_LOCAL, DESCRICAO, CODIGO_OBJETO_CUSTO)"
       " VALUES (:L, 'OFICINA DA FROTA', :O)",
       {{"L", kLocalBemDemo}, {"O", kObjetoCustoFrotaDemo}});

  // The purchase of two motors for the fleet's workshop, open for the clerk to make its assets;
  // a paper note (model 01), as its species says, so no access key is asked of it.
  Exec(db,
       "INSERT INTO ZELTA_MAT.CATEGORIA_NOTA_ENTRADA (SEQUENCIAL_CATEGORIA_ENTRADA, DESCRICAO,"
       " ATUALIZA_ESTOQUE_ENTRADA, ID_MODELO_DOCUMENTO_EFD, IMPRIME_NOTA, IMPRIME_NOTA_DEVOLUCAO,"
       " ATIVA, DEVOLUCAO, FRETE, OBRIGATORIO_ORDEM_COMPRA, CONTRATO_DESPESA,"
       " UTILIZA_PERMISSAO_USUARIO, PERMITIR_DIGITACAO_MANUAL, ESTOQUE, CREDITA_ICMS, CREDITA_IPI,"
       " CONTROLE_PATRIMONIAL, OPERACAO_CONTROLE_PATRIMONIAL, OBJETO_CUSTO_ITEM_NOTA_ENTRADA)"
       " SELECT :I, 'COMPRA DE IMOBILIZADO', 'S', ID_MODELO_DOCUMENTO_EFD, 0, 0, 1, 0, 0, 0, 0, 0,"
       " '1', 1, 0, 0, 1, 'A', 0 FROM ZELTA_MAT.CATEGORIA_NOTA_ENTRADA"
       " WHERE SEQUENCIAL_CATEGORIA_ENTRADA = :BASE",
       {{"I", kCategoriaImobilizadoDemo}, {"BASE", kCategoriaCompraDemo}});
  Exec(db,
       "INSERT INTO ZELTA_MAT.MATERIAL (CODIGO_MATERIAL, NOME, CODIGO_UNIDADE_MEDIDA,"
       " CODIGO_ALMOXARIFADO, SITUACAO, TIPO_MATERIAL, CODIGO_GRUPO, CODIGO_FAMILIA)"
       " VALUES (:M, 'MOTOR ELÉTRICO TRIFÁSICO W22 5 CV', 'UN', :A, 'D', 'M', 68, 68)",
       {{"M", kMaterialMotorDemo}, {"A", kAlmoxarifadoEntradaDemo}});
  Exec(db,
       "INSERT INTO ZELTA_MAT.ESTOQUE (CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, ATIVO)"
       " VALUES (:M, :A, 1)",
       {{"M", kMaterialMotorDemo}, {"A", kAlmoxarifadoEntradaDemo}});
  const rtl::TDateTime entrada(rtl::DateOf(db.Now()).Value - 1);
  const std::int64_t chave = NextVal(db, "ZELTA_MAT.SQ_NOTA_ENTRADA");
  Exec(db,
       "INSERT INTO ZELTA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA,"
       " CODIGO_FORNECEDOR, NOTA_ENTRADA, SERIE, ESPECIE, DATA_EMISSAO, DATA_ENTRADA,"
       " TOTAL_PRODUTOS, VALOR_TOTAL, DESCONTOS, DESPESAS_ACESSORIAS, FRETE, VALOR_IPI,"
       " SUBSTITUICAO_ICMS, VALOR_SERVICO, SENHA, ORIGEM, CONFERIDA, SITUACAO,"
       " SEQUENCIAL_CATEGORIA_ENTRADA, CODIGO_INDICE, ID_MODELO_DOCUMENTO_EFD, TIPO_FRETE,"
       " IMPORTADA, TIPO_DOCUMENTOS_RELACIONADOS, RATEIO_MANUAL, VOUCHER, VOUCHER_UTILIZADO,"
       " VALOR_RESSARCIMENTO, CODIGO_PAIS)"
       " SELECT :K, 1, :F, :N, '1', 'NF', :EMI, :ENT, 3000, 3000, 0, 0, 0, 0, 0, 0,"
       " ZELTA_MAT.SQ_SENHA_NOTA.NEXTVAL, 'M', 'N', 'A', :CAT, 1,"
       " (SELECT MIN(ID_MODELO_DOCUMENTO_EFD) FROM ZELTA_FIS.MODELO_DOCUMENTO_EFD"
       "   WHERE CODIGO = '01'), 'C', 0, 'NE', 0, 0, 0, 0, 55 FROM ZELTA_MAT.CATEGORIA_NOTA_ENTRADA"
       " WHERE SEQUENCIAL_CATEGORIA_ENTRADA = :CAT",
       {{"K", chave},
        {"F", kFornecedorEntradaDemo},
        {"N", kNotaImobilizadoDemo},
        {"EMI", rtl::TDateTime(entrada.Value - 1)},
        {"ENT", entrada},
        {"CAT", kCategoriaImobilizadoDemo}});
  Exec(db,
       "INSERT INTO ZELTA_MAT.ITEM_ENTRADA (SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA,"
       " CODIGO_MATERIAL, DESCRICAO, CODIGO_UNIDADE_MEDIDA, QUANTIDADE, VALOR_UNITARIO,"
       " VALOR_TOTAL, CODIGO_NATUREZA_OPERACAO, BASE_CALCULO_ICMS, ALIQUOTA_ICMS, VALOR_ICMS,"
       " DESCONTO_NOTA, DESPESAS_ACESSORIAS, VALOR_DESCONTO_ITEM, CODIGO_ALMOXARIFADO, ICMS,"
       " VALOR_ICMS_NFE, QUANTIDADE_UND, QUANTIDADE_CONVERSAO, VALOR_UNITARIO_ITEM,"
       " VALOR_MERCADORIA, ACRESCIMO_NOTA, TRIBUTACAO_ALTERADA_MANUAL,"
       " CODIGO_SITUACAO_TRIBUTARIA, SITUACAO_TRIBUTARIA_IPI, SITUACAO_TRIBUTARIA_PIS)"
       " VALUES (ZELTA_MAT.SQ_ITEM_ENTRADA.NEXTVAL, :N, :M, 'MOTOR ELÉTRICO TRIFÁSICO W22 5 CV',"
       " 'UN', 2, 1500, 3000, 1101, 0, 0, 0, 0, 0, 0, :A, 0, 0, 2, 2, 1500, 3000, 0, 0, '090',"
       " '049', '70')",
       {{"N", chave}, {"M", kMaterialMotorDemo}, {"A", kAlmoxarifadoEntradaDemo}});
  // The category's own entry-tax rules, as its motor was typed: no ICMS on the note (the asset's
  // credit goes by the CIAP), no IPI, PIS/COFINS without credit; so a clerk adds an item there.
  RegrasGeraisCategoriaDemo(db, kCategoriaImobilizadoDemo, kRegrasImobilizadoDemo);
  Exec(db,
       "UPDATE ZELTA_FIS.PARAMETRO_IMP_ENT_ICMS SET CODIGO_SITUACAO_TRIBUTARIA = '090',"
       " ALIQUOTA = 0, CREDITA_ICMS = 0 WHERE ID_PARAMETRO_IMP_ENT_ICMS = :I",
       {{"I", kRegrasImobilizadoDemo}});
  Exec(db,
       "UPDATE ZELTA_FIS.PARAMETRO_IMP_ENT_IPI SET CODIGO_SITUACAO_TRIBUTARIA = '049'"
       " WHERE ID_PARAMETRO_IMP_ENT_IPI = :I",
       {{"I", kRegrasImobilizadoDemo}});
  // Both go to the workshop, under the fleet's cost object.
  Exec(db,
       "INSERT INTO ZELTA_FIS.LOCALIZACAO_BEM (ID_LOCALIZACAO_BEM, SEQUENCIAL_ITEM_ENTRADA,"
       " CODIGO_OBJETO_CUSTO, QUANTIDADE) SELECT 887948, MIN(SEQUENCIAL_ITEM_ENTRADA), :O, 2"
       " FROM ZELTA_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :N",
       {{"O", kObjetoCustoFrotaDemo}, {"N", chave}});
}

}  // namespace hostdb
