#include "hostdb/demo/inbound/DemoPrevidenciaItem.h"

#include <string>

#include "hostdb/demo/inbound/DemoNotasEntrada.h"
#include "hostdb/demo/inbound/DemoOrdensCompraEntrada.h"
#include "hostdb/standins/Sql.h"
#include "platform/data/DBTables.h"

namespace hostdb {

void CriaPrevidenciaItemDemo(data::TDatabase& db) {
  const std::string cnpj = CnpjComDigitos("458219730001");
  const std::int64_t entidade = 8000000 + kFornecedorServicoCprbDemo;
  Exec(db,
       "INSERT INTO ZELTA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, TIPO_PESSOA, CPF_CNPJ,"
       " UF, ATIVA, TIPO_ENTIDADE) VALUES (:I, :C, :N, 'J', :D, 'RS', 1, 'J')",
       {{"I", entidade},
        {"C", kFornecedorServicoCprbDemo},
        {"N", "LIMPAR SERVIÇOS DE HIGIENIZAÇÃO INDUSTRIAL LTDA"},
        {"D", cnpj}});
  Exec(db,
       "INSERT INTO ZELTA_MAT.FORNECEDOR (CODIGO_FORNECEDOR, RAZAO_SOCIAL, NOME_FANTASIA, CGC, UF,"
       " SITUACAO, ID_ENTIDADE, TIPO_PESSOA, PREVIDENCIA_SOBRE_RECEITA_BRU)"
       " VALUES (:C, :N, 'LIMPAR', :D, 'RS', 'A', :E, 'J', 1)",
       {{"C", kFornecedorServicoCprbDemo},
        {"N", "LIMPAR SERVIÇOS DE HIGIENIZAÇÃO INDUSTRIAL LTDA"},
        {"D", cnpj},
        {"E", entidade}});

  Exec(
      db,
      "INSERT INTO ZELTA_FIS.TIPO_IMPOSTO (CODIGO_TIPO_IMPOSTO, DESCRICAO, ENTRADA, RETENCAO_FONTE,"
      " REINF_RETENCAO_PREVIDENCIARIA, REINF_ALIQUOTA_PRINCIPAL, REINF_ALIQUOTA_CPRB,"
      " REINF_ALIQUOTA_15_ANOS, REINF_ALIQUOTA_20_ANOS, REINF_ALIQUOTA_25_ANOS,"
      " PERMITIR_ALIQUOTAS_DIVERSAS) VALUES (:T, 'INSS RETENÇÃO PREVIDENCIÁRIA - REINF', 1, 1, 1,"
      " 11, 3.5, 12, 9, 6, 0)",
      {{"T", kImpostoPrevidenciaDemo}});
  Exec(db, "INSERT INTO ZELTA_FIS.PAIS_TIPO_IMPOSTO (ID_PAIS, CODIGO_TIPO_IMPOSTO) VALUES (1, :T)",
       {{"T", kImpostoPrevidenciaDemo}});
  struct {
    std::int64_t codigo;
    const char* descricao;
  } servicos[] = {{kServicoLimpezaDemo, "Limpeza, conservação ou zeladoria"},
                  {100000002, "Vigilância ou segurança"},
                  {100000003, "Construção civil"}};
  for (const auto& s : servicos)
    Exec(db,
         "INSERT INTO ZELTA_FIS.REINF_CLASSIFICACAO_SERVICO (CODIGO, DESCRICAO) VALUES (:C, :D)",
         {{"C", s.codigo}, {"D", s.descricao}});

  // Judicial process numbers with their check digits (mod 97).
  struct {
    std::int64_t processo, suspensao;
    const char* numero;
    const char* indicativo;
    const char* codigo;
  } processos[] = {{69701, kSuspensaoLiminarDemo, "50123452720254047100", "01", "0001"},
                   {69702, kSuspensaoDepositoDemo, "50678909520244047107", "02", "0002"}};
  const rtl::TDateTime hoje = rtl::DateOf(db.Now());
  for (const auto& p : processos) {
    Exec(db,
         "INSERT INTO ZELTA_FIS.REINF_PROCESSO (ID_REINF_PROCESSO, CODIGO_EMPRESA, NUMERO_PROCESSO,"
         " CODIGO_TIPO_PROCESSO, DATA_INICIO_VALIDADE) VALUES (:P, 2, :N, 2, :I)",
         {{"P", p.processo}, {"N", p.numero}, {"I", rtl::TDateTime(hoje.Value - 200)}});
    Exec(db,
         "INSERT INTO ZELTA_FIS.REINF_PROCESSO_SUSPENSAO (ID_REINF_PROCESSO_SUSPENSAO,"
         " ID_REINF_PROCESSO, CODIGO_SUSPENSAO, CODIGO_INDICATIVO_SUSPENSAO, DATA_DECISAO)"
         " VALUES (:S, :P, :C, :I, :D)",
         {{"S", p.suspensao},
          {"P", p.processo},
          {"C", p.codigo},
          {"I", p.indicativo},
          {"D", rtl::TDateTime(hoje.Value - 180)}});
  }

  Exec(db,
       "INSERT INTO ZELTA_MAT.CATEGORIA_NOTA_ENTRADA (SEQUENCIAL_CATEGORIA_ENTRADA, DESCRICAO,"
       " ATUALIZA_ESTOQUE_ENTRADA, ID_MODELO_DOCUMENTO_EFD, IMPRIME_NOTA, IMPRIME_NOTA_DEVOLUCAO,"
       " ATIVA, DEVOLUCAO, FRETE, OBRIGATORIO_ORDEM_COMPRA, CONTRATO_DESPESA,"
       " UTILIZA_PERMISSAO_USUARIO, PERMITIR_DIGITACAO_MANUAL, ESTOQUE, CREDITA_ICMS, CREDITA_IPI)"
       " SELECT :I, 'SERVIÇOS TOMADOS COM RETENÇÃO PREVIDENCIÁRIA', 'S', ID_MODELO_DOCUMENTO_EFD,"
       " 0, 0, 1, 0, 0, 0, 0, 0, '1', 1, 0, 0 FROM ZELTA_MAT.CATEGORIA_NOTA_ENTRADA"
       " WHERE SEQUENCIAL_CATEGORIA_ENTRADA = :BASE",
       {{"I", kCategoriaServicoPrevidenciaDemo}, {"BASE", kCategoriaCompraDemo}});

  // The service is stocked in the supplies warehouse, as every item of a note is.
  Exec(db,
       "INSERT INTO ZELTA_MAT.ESTOQUE (CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, ATIVO)"
       " SELECT :M, :A, 1 FROM DUAL WHERE NOT EXISTS (SELECT 1 FROM ZELTA_MAT.ESTOQUE"
       "  WHERE CODIGO_MATERIAL = :M AND CODIGO_ALMOXARIFADO = :A)",
       {{"M", kMaterialServicoDemo}, {"A", kAlmoxarifadoEntradaDemo}});

  // The cleaning of the boning room: 1.000,00 of service, 20,00 of expenses and 50,00 of the
  // header's discount.
  const rtl::TDateTime entrada(hoje.Value - 1);
  const std::int64_t chave = NextVal(db, "ZELTA_MAT.SQ_NOTA_ENTRADA");
  const rtl::Variant modelo = Scalar(db,
                                     "SELECT MIN(ID_MODELO_DOCUMENTO_EFD)"
                                     " FROM ZELTA_FIS.MODELO_DOCUMENTO_EFD WHERE CODIGO = '01'");
  Exec(db,
       "INSERT INTO ZELTA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA,"
       " CODIGO_FORNECEDOR, NOTA_ENTRADA, SERIE, ESPECIE, DATA_EMISSAO, DATA_ENTRADA,"
       " TOTAL_PRODUTOS, VALOR_TOTAL, DESCONTOS, DESPESAS_ACESSORIAS, FRETE, VALOR_IPI,"
       " SUBSTITUICAO_ICMS, VALOR_SERVICO, SENHA, ORIGEM, CONFERIDA, SITUACAO,"
       " SEQUENCIAL_CATEGORIA_ENTRADA, CODIGO_INDICE, ID_MODELO_DOCUMENTO_EFD, TIPO_FRETE,"
       " IMPORTADA, TIPO_DOCUMENTOS_RELACIONADOS, RATEIO_MANUAL, VOUCHER, VOUCHER_UTILIZADO,"
       " VALOR_RESSARCIMENTO, CODIGO_PAIS)"
       " VALUES (:K, 1, :F, :N, '1', 'NF', :EMI, :ENT, 1000, 970, 50, 20, 0, 0, 0, 0,"
       " ZELTA_MAT.SQ_SENHA_NOTA.NEXTVAL, 'M', 'N', 'A', :CAT, 1, :MOD, 'C', 0, 'NE', 0, 0, 0, 0,"
       " 55)",
       {{"K", chave},
        {"F", kFornecedorServicoCprbDemo},
        {"N", kNotaServicoPrevidenciaDemo},
        {"EMI", rtl::TDateTime(entrada.Value - 1)},
        {"ENT", entrada},
        {"CAT", kCategoriaServicoPrevidenciaDemo},
        {"MOD", modelo}});
  Exec(db,
       "INSERT INTO ZELTA_MAT.ITEM_ENTRADA (SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA,"
       " CODIGO_MATERIAL, DESCRICAO, CODIGO_UNIDADE_MEDIDA, QUANTIDADE, VALOR_UNITARIO,"
       " VALOR_TOTAL, CODIGO_NATUREZA_OPERACAO, BASE_CALCULO_ICMS, ALIQUOTA_ICMS, VALOR_ICMS,"
       " DESCONTO_NOTA, DESPESAS_ACESSORIAS, VALOR_DESCONTO_ITEM, CODIGO_ALMOXARIFADO, ICMS,"
       " VALOR_ICMS_NFE, QUANTIDADE_UND, QUANTIDADE_CONVERSAO, VALOR_UNITARIO_ITEM,"
       " VALOR_MERCADORIA, ACRESCIMO_NOTA, TRIBUTACAO_ALTERADA_MANUAL,"
       " CODIGO_SITUACAO_TRIBUTARIA, SITUACAO_TRIBUTARIA_IPI, SITUACAO_TRIBUTARIA_PIS,"
       " PREV_POSSUI_CONTRIBUICAO)"
       " VALUES (ZELTA_MAT.SQ_ITEM_ENTRADA.NEXTVAL, :N, :M, 'HIGIENIZAÇÃO DA SALA DE DESOSSA',"
       " 'UN', 1, 1000, 1000, 1933, 0, 0, 0, 50, 20, 0, :A, 0, 0, 1, 1, 1000, 1000, 0, 0, '090',"
       " '049', '70', 0)",
       {{"N", chave}, {"M", kMaterialServicoDemo}, {"A", kAlmoxarifadoEntradaDemo}});
}

}  // namespace hostdb
