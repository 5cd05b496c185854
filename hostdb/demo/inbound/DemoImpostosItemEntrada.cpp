#include "hostdb/demo/inbound/DemoImpostosItemEntrada.h"

#include <string>

#include "hostdb/demo/inbound/DemoNotasEntrada.h"
#include "hostdb/standins/Sql.h"
#include "hostdb/standins/StandInsNFe.h"
#include "platform/data/DBTables.h"

namespace hostdb {

namespace {

std::int64_t Nota(data::TDatabase& db, std::int64_t numero, const rtl::Variant& fornecedor,
                  const rtl::Variant& cliente, std::int64_t categoria, const std::string& uf,
                  const std::string& cnpj, double valor, rtl::TDateTime entrada,
                  const char* codigoNumerico) {
  const rtl::TDateTime emissao = entrada - 1;
  const rtl::Variant modelo = Scalar(
      db, "SELECT MIN(ID_MODELO_DOCUMENTO_EFD) FROM ZELTA_MAT.NOTA_ENTRADA WHERE ESPECIE = 'NFe'");
  const std::int64_t chave = NextVal(db, "ZELTA_MAT.SQ_NOTA_ENTRADA");
  Exec(db,
       "INSERT INTO ZELTA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA,"
       " CODIGO_FORNECEDOR, CODIGO_CLIENTE, NOTA_ENTRADA, SERIE, ESPECIE, DATA_EMISSAO,"
       " DATA_ENTRADA, TOTAL_PRODUTOS, VALOR_TOTAL, DESCONTOS, DESPESAS_ACESSORIAS, FRETE,"
       " VALOR_IPI, SUBSTITUICAO_ICMS, VALOR_SERVICO, SENHA, ORIGEM, CONFERIDA, SITUACAO,"
       " SEQUENCIAL_CATEGORIA_ENTRADA, CODIGO_INDICE, ID_MODELO_DOCUMENTO_EFD, CHAVE_ACESSO_NFE,"
       " TIPO_FRETE, IMPORTADA, TIPO_DOCUMENTOS_RELACIONADOS, RATEIO_MANUAL, VOUCHER,"
       " VOUCHER_UTILIZADO, VALOR_RESSARCIMENTO, CODIGO_PAIS)"
       " VALUES (:K, 1, :F, :C, :N, '1', 'NFe', :EMI, :ENT, :V, :V, 0, 0, 0, 0, 0, 0,"
       " ZELTA_MAT.SQ_SENHA_NOTA.NEXTVAL, 'M', 'N', 'A', :CAT, 1, :M, :CH, 'C', 0, 'NE', 0, 0, 0,"
       " 0, 55)",
       {{"K", chave},
        {"F", fornecedor},
        {"C", cliente},
        {"N", numero},
        {"EMI", emissao},
        {"ENT", entrada},
        {"V", valor},
        {"CAT", categoria},
        {"M", modelo},
        {"CH", ChaveAcessoNFe(uf, emissao, cnpj, "1", numero, codigoNumerico)}});
  return chave;
}

// One item of material 5001 of `valor` with 12 % ICMS; `colunas` and `valores` (constants of
// this file) add the item's DIFAL or relief.
void Item(data::TDatabase& db, std::int64_t nota, double valor, double cfop,
          const std::string& colunas, const std::string& valores) {
  Exec(db,
       "INSERT INTO ZELTA_MAT.ITEM_ENTRADA (SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA,"
       " CODIGO_MATERIAL, DESCRICAO, CODIGO_UNIDADE_MEDIDA, QUANTIDADE, VALOR_UNITARIO,"
       " VALOR_TOTAL, CODIGO_NATUREZA_OPERACAO, BASE_CALCULO_ICMS, ALIQUOTA_ICMS, VALOR_ICMS,"
       " DESCONTO_NOTA, DESPESAS_ACESSORIAS, VALOR_DESCONTO_ITEM, CODIGO_ALMOXARIFADO, ICMS,"
       " VALOR_ICMS_NFE, QUANTIDADE_UND, QUANTIDADE_CONVERSAO, VALOR_UNITARIO_ITEM,"
       " VALOR_MERCADORIA, ACRESCIMO_NOTA, TRIBUTACAO_ALTERADA_MANUAL,"
       " CODIGO_SITUACAO_TRIBUTARIA, SITUACAO_TRIBUTARIA_IPI, SITUACAO_TRIBUTARIA_PIS, " +
           colunas +
           ")"
           " VALUES (ZELTA_MAT.SQ_ITEM_ENTRADA.NEXTVAL, :N, 5001, 'EMBALAGEM PLÁSTICA A VÁCUO"
           " 30X40', 'UN', 1, :V, :V, :CFOP, :V, 12, :I, 0, 0, 0, :A, 12, :I, 1, 1, :V, :V, 0,"
           " 0, '000', '049', '70', " +
           valores + ")",
       {{"N", nota},
        {"V", valor},
        {"I", valor * 12 / 100},
        {"CFOP", cfop},
        {"A", kAlmoxarifadoEntradaDemo}});
}

}  // namespace

void CriaImpostosItemEntradaDemo(data::TDatabase& db) {
  // Entered before the list's default period: the clerk widens the period to find them.
  const rtl::TDateTime entrada = rtl::DateOf(db.Now()) - 75;
  Exec(db,
       "INSERT INTO ZELTA_MAT.ESTADO (UF, NOME, CODIGO_ORGAO_SEFAZ) SELECT 'AM', 'AMAZONAS', 13"
       " FROM DUAL WHERE NOT EXISTS (SELECT 1 FROM ZELTA_MAT.ESTADO WHERE UF = 'AM')");

  // The São Paulo supplier: 12 % interstate against the 18 % of Rio Grande do Sul.
  const std::string cnpjSp = CnpjComDigitos("660010000001");
  Exec(db,
       "INSERT INTO ZELTA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, TIPO_PESSOA, CPF_CNPJ,"
       " UF, ATIVA, TIPO_ENTIDADE) VALUES (:I, :C, 'EMBALAGENS PAULISTA LTDA', 'J', :D, 'SP', 1,"
       " 'J')",
       {{"I", 8000000 + kFornecedorDifalDemo}, {"C", kFornecedorDifalDemo}, {"D", cnpjSp}});
  Exec(db,
       "INSERT INTO ZELTA_MAT.FORNECEDOR (CODIGO_FORNECEDOR, RAZAO_SOCIAL, NOME_FANTASIA, CGC, UF,"
       " SITUACAO, ID_ENTIDADE, TIPO_PESSOA, FORMA_CALCULO_DIFAL) VALUES (:C,"
       " 'EMBALAGENS PAULISTA LTDA', 'EMBALAGENS PAULISTA', :CGC, 'SP', 'A', :E, 'J', 'U')",
       {{"C", kFornecedorDifalDemo}, {"CGC", cnpjSp}, {"E", 8000000 + kFornecedorDifalDemo}});
  const std::int64_t compra =
      Nota(db, kNotaDifalDemo, rtl::Variant(kFornecedorDifalDemo), rtl::Variant(),
           kCategoriaCompraDemo, "SP", cnpjSp, 1000, entrada, "66001001");
  // Differential 6 on a base of 1,000.00; the split all to the destination, 2 % poverty fund.
  Item(db, compra, 1000, 2101,
       "ALIQUOTA_ICMS_INTERNO, ALIQUOTA_ESTADO_ORIGEM, DIFERENCIAL_ALIQUOTA,"
       " BASE_DIFERENCIAL_ALIQUOTA, VALOR_DIFERENCIAL_ALIQUOTA, LIBERA_BASE_DIF_ALIQUOTA,"
       " CREDITA_DIFERENCIAL_ALIQUOTA, FORMA_CALCULO_DIFAL, DIFAL_ALIQUOTA_ICMS_DESTINO,"
       " DIFAL_ALIQUOTA_INTERESTADUAL, DIFAL_PERCENTUAL_PARTILHA, DIFAL_PERCENTUAL_POBREZA,"
       " DIFAL_ALIQUOTA_REDUCAO_DESTINO, DIFAL_BASE_ICMS_DESTINO, DIFAL_VALOR_ICMS_INICIO,"
       " DIFAL_VALOR_ICMS_DESTINO, DIFAL_VALOR_COMBATE_POBREZA",
       "18, 12, 6, 1000, 60, 0, 1, 'U', 18, 12, 100, 2, 0, 1000, 0, 60, 20");

  // The Manaus client registered with SUFRAMA returns goods: relieved at 7 %, reason 7.
  const std::string cnpjAm = CnpjComDigitos("661010000001");
  Exec(db,
       "INSERT INTO ZELTA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, TIPO_PESSOA, CPF_CNPJ,"
       " UF, ATIVA, TIPO_ENTIDADE) VALUES (:I, :C, 'DISTRIBUIDORA MANAUARA DE ALIMENTOS LTDA',"
       " 'J', :D, 'AM', 1, 'J')",
       {{"I", 8000000 + kClienteSuframaDemo}, {"C", kClienteSuframaDemo}, {"D", cnpjAm}});
  Exec(db,
       "INSERT INTO ZELTA_FIN.CLIENTE (CODIGO_CLIENTE, ID_ENTIDADE, RAZAO_SOCIAL, NOME_FANTAZIA,"
       " CGC, UF, ATIVO, SUFRAMA, DATA_VALIDADE_SUFRAMA) VALUES (:C, :E,"
       " 'DISTRIBUIDORA MANAUARA DE ALIMENTOS LTDA', 'MANAUARA ALIMENTOS', :CGC, 'AM', 1,"
       " '200100015', :VAL)",
       {{"C", kClienteSuframaDemo},
        {"E", 8000000 + kClienteSuframaDemo},
        {"CGC", cnpjAm},
        {"VAL", entrada + 365}});
  const std::int64_t devolucao =
      Nota(db, kNotaSuframaDemo, rtl::Variant(), rtl::Variant(kClienteSuframaDemo),
           kCategoriaDevolucaoDemo, "AM", cnpjAm, 500, entrada, "66002001");
  Item(db, devolucao, 500, 2202,
       "ALIQUOTA_DESONERACAO, VALOR_DESONERACAO, MOTIVO_DESONERACAO_ICMS,"
       " LIBERA_VALOR_DESONERACAO",
       "7, 35, 7, 0");
  // The relief is typed on the return: the company bills by method M and asks for its fiscal
  // benefits, and the return category is of a special regime.
  Exec(db, "UPDATE ZELTA.CONFIG_ZELTA SET CALCULO_FATURAMENTO = 'METODO_M'");
  Exec(db, "UPDATE ZELTA_FIS.EMPRESA SET EXIGE_BENEFICIO_FISCAL_ICMS = 1 WHERE CODIGO_EMPRESA = 1");
  Exec(db,
       "UPDATE ZELTA_MAT.CATEGORIA_NOTA_ENTRADA SET POSSUI_REGIME_ESPECIAL = 1"
       " WHERE SEQUENCIAL_CATEGORIA_ENTRADA = :C",
       {{"C", kCategoriaDevolucaoDemo}});
}

}  // namespace hostdb
