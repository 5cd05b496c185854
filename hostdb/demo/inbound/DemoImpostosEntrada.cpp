#include "hostdb/demo/inbound/DemoImpostosEntrada.h"

#include <string>

#include "hostdb/demo/inbound/DemoNotasEntrada.h"
#include "hostdb/standins/Sql.h"
#include "hostdb/standins/StandInsNFe.h"
#include "platform/data/DBTables.h"

namespace hostdb {

namespace {

struct TTipoImposto {
  int codigo;
  const char* descricao;
  int retencao;
  int dirf;
  const char* tipoAliquota;
  double aliquotaFixa;
  int cumulativa;
  int geraTitulo;
};

}  // namespace

void CriaImpostosEntradaDemo(data::TDatabase& db) {
  const TTipoImposto tipos[] = {
      {kImpostoIcms, "ICMS", 0, 0, nullptr, 0, 0, 0},
      {kImpostoIpi, "IPI", 0, 0, nullptr, 0, 0, 0},
      {kImpostoPis, "PIS", 0, 0, nullptr, 0, 0, 0},
      {kImpostoCofins, "COFINS", 0, 0, nullptr, 0, 0, 0},
      {kImpostoIcmsSt, "ICMS SUBSTITUIÇÃO TRIBUTÁRIA", 0, 0, nullptr, 0, 0, 0},
      {kImpostoIss, "ISS", 0, 0, nullptr, 0, 0, 0},
      {kImpostoIrrfDemo, "IRRF - IMPOSTO DE RENDA RETIDO NA FONTE", 1, 1, "F", 1.5, 0, 1},
      {kImpostoInssDemo, "INSS RETIDO", 1, 0, "V", 0, 0, 0},
      {kImpostoCsrfDemo, "CSRF - PIS/COFINS/CSLL RETIDOS", 1, 1, "F", 4.65, 0, 0},
      {kImpostoFunruralDemo, "FUNRURAL RETIDO", 1, 0, "V", 0, 1, 0},
  };
  for (const TTipoImposto& t : tipos) {
    if (Scalar(db, "SELECT COUNT(*) FROM ZELTA_FIS.TIPO_IMPOSTO WHERE CODIGO_TIPO_IMPOSTO = :T",
               {{"T", t.codigo}})
            .AsInteger() == 0)
      Exec(db,
           "INSERT INTO ZELTA_FIS.TIPO_IMPOSTO (CODIGO_TIPO_IMPOSTO, DESCRICAO) VALUES (:T, :D)",
           {{"T", t.codigo}, {"D", t.descricao}});
    Exec(db,
         "UPDATE ZELTA_FIS.TIPO_IMPOSTO SET DESCRICAO = :D, ENTRADA = 1, RETENCAO_FONTE = :R,"
         " INCLUIR_DIRF = :I, TIPO_ALIQUOTA_IMP_RETENCAO = :TA, ALIQUOTA_FIXA_IMP_RETENCAO = :AF,"
         " BASE_CALCULO_CUMULATIVA = :C, GERA_TITULO_PAGAR = :G, CONSIDERA_VALOR_FINANCEIRO = :G"
         " WHERE CODIGO_TIPO_IMPOSTO = :T",
         {{"T", t.codigo},
          {"D", t.descricao},
          {"R", t.retencao},
          {"I", t.dirf},
          {"TA", t.tipoAliquota ? rtl::Variant(std::string(t.tipoAliquota)) : rtl::Variant()},
          {"AF", t.tipoAliquota ? rtl::Variant(t.aliquotaFixa) : rtl::Variant()},
          {"C", t.cumulativa},
          {"G", t.geraTitulo}});
    // Every type is one of Brazil's.
    Exec(db,
         "INSERT INTO ZELTA_FIS.PAIS_TIPO_IMPOSTO (ID_PAIS, CODIGO_TIPO_IMPOSTO) VALUES (1, :T)",
         {{"T", t.codigo}});
  }
  // The rural withholding goes only with the rural producer's purchases.
  Exec(db,
       "UPDATE ZELTA_FIS.TIPO_IMPOSTO SET PERMITIR_TODAS_CATEGORIAS = 0"
       " WHERE CODIGO_TIPO_IMPOSTO = :T",
       {{"T", kImpostoFunruralDemo}});
  Exec(db,
       "INSERT INTO ZELTA_FIS.TIPO_IMPOSTO_CATEGORIA_ENTRADA (CODIGO_TIPO_IMPOSTO,"
       " SEQUENCIAL_CATEGORIA_ENTRADA) VALUES (:T, :C)",
       {{"T", kImpostoFunruralDemo}, {"C", kCategoriaProdutorRuralDemo}});

  // Withholding codes of the income-tax return and the ones each withheld tax allows.
  const struct {
    std::int64_t id;
    int codigo;
    const char* descricao;
    int tipo;
  } codigos[] = {
      {887001, 1708, "Serviços profissionais prestados por pessoa jurídica", kImpostoIrrfDemo},
      {887002, 8045, "Comissões e corretagens pagas a pessoa jurídica", kImpostoIrrfDemo},
      {887003, 5952, "Retenção de CSLL, COFINS e PIS/PASEP por pessoa jurídica", kImpostoCsrfDemo},
  };
  for (const auto& c : codigos) {
    Exec(db,
         "INSERT INTO ZELTA_FIS.TIPO_RETENCAO_IRRF (ID_TIPO_RETENCAO_IRRF, CODIGO_RETENCAO,"
         " DESCRICAO) VALUES (:I, :C, :D)",
         {{"I", c.id}, {"C", c.codigo}, {"D", c.descricao}});
    Exec(db,
         "INSERT INTO ZELTA_FIS.TIPO_IMPOSTO_RET_PERMITIDO (CODIGO_TIPO_IMPOSTO,"
         " ID_TIPO_RETENCAO_IRRF) VALUES (:T, :I)",
         {{"T", c.tipo}, {"I", c.id}});
  }
  // The income tax withheld by company 1 is owed to the federal revenue on the 20th.
  Exec(db,
       "INSERT INTO ZELTA_FIS.TIPO_IMPOSTO_TITULO (ID_TIPO_IMPOSTO_TITULO, CODIGO_TIPO_IMPOSTO,"
       " CODIGO_EMPRESA, DIA_VENCIMENTO) VALUES (887001, :T, 1, 20)",
       {{"T", kImpostoIrrfDemo}});

  // Services taken from companies: booked in the fiscal books, with withholdings.
  const rtl::Variant modelo =
      Scalar(db,
             "SELECT MIN(ID_MODELO_DOCUMENTO_EFD) FROM ZELTA_FIS.MODELO_DOCUMENTO_EFD"
             " WHERE CODIGO = '55'");
  Exec(db,
       "INSERT INTO ZELTA_MAT.CATEGORIA_NOTA_ENTRADA (SEQUENCIAL_CATEGORIA_ENTRADA, DESCRICAO,"
       " ATUALIZA_ESTOQUE_ENTRADA, ID_MODELO_DOCUMENTO_EFD, IMPRIME_NOTA, IMPRIME_NOTA_DEVOLUCAO,"
       " ATIVA, DEVOLUCAO, FRETE, OBRIGATORIO_ORDEM_COMPRA, CONTRATO_DESPESA,"
       " UTILIZA_PERMISSAO_USUARIO, PERMITIR_DIGITACAO_MANUAL, LIVRO_FISCAL, CONTA_DEBITO)"
       " VALUES (:I, 'SERVIÇOS TOMADOS DE PESSOA JURÍDICA', 'N', :M, 0, 0, 1, 0, 0, 0, 0, 0, '1',"
       " 1, 1)",
       {{"I", kCategoriaServicosDemo}, {"M", modelo}});
  // Its payables take the purchases' title species, which the demo's clerks may use.
  Exec(db,
       "UPDATE ZELTA_MAT.CATEGORIA_NOTA_ENTRADA SET SEQUENCIAL_ESPECIE_TITULO ="
       " (SELECT C.SEQUENCIAL_ESPECIE_TITULO FROM ZELTA_MAT.CATEGORIA_NOTA_ENTRADA C"
       "   WHERE C.SEQUENCIAL_CATEGORIA_ENTRADA = :P) WHERE SEQUENCIAL_CATEGORIA_ENTRADA = :C",
       {{"P", kCategoriaCompraDemo}, {"C", kCategoriaServicosDemo}});

  // The maintenance of the deboning line, 2,400.00, with 1.5 % income tax withheld.
  const rtl::TDateTime entrada = rtl::DateOf(db.Now()) - 20;
  const rtl::TDateTime emissao = entrada - 1;
  const double valor = 2400;
  const std::string cnpj =
      Scalar(db, "SELECT CGC FROM ZELTA_MAT.FORNECEDOR WHERE CODIGO_FORNECEDOR = :F",
             {{"F", kFornecedorEntradaDemo}})
          .AsString();
  const std::int64_t nota = NextVal(db, "ZELTA_MAT.SQ_NOTA_ENTRADA");
  Exec(db,
       "INSERT INTO ZELTA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA,"
       " CODIGO_FORNECEDOR, NOTA_ENTRADA, SERIE, ESPECIE, DATA_EMISSAO, DATA_ENTRADA,"
       " TOTAL_PRODUTOS, VALOR_TOTAL, DESCONTOS, DESPESAS_ACESSORIAS, FRETE, VALOR_IPI,"
       " SUBSTITUICAO_ICMS, VALOR_SERVICO, SENHA, ORIGEM, CONFERIDA, SITUACAO,"
       " SEQUENCIAL_CATEGORIA_ENTRADA, CODIGO_INDICE, ID_MODELO_DOCUMENTO_EFD, CHAVE_ACESSO_NFE,"
       " TIPO_FRETE, IMPORTADA, TIPO_DOCUMENTOS_RELACIONADOS, RATEIO_MANUAL, VOUCHER,"
       " VOUCHER_UTILIZADO, VALOR_RESSARCIMENTO)"
       " VALUES (:K, 1, :F, :N, '1', 'NFe', :EMI, :ENT, :V, :V, 0, 0, 0, 0, 0, 0,"
       " ZELTA_MAT.SQ_SENHA_NOTA.NEXTVAL, 'M', 'N', 'A', :CAT, 1, :M, :CH, 'C', 0, 'NE', 0, 0, 0,"
       " 0)",
       {{"K", nota},
        {"F", kFornecedorEntradaDemo},
        {"N", kNotaRetencaoIrrfDemo},
        {"EMI", emissao},
        {"ENT", entrada},
        {"V", valor},
        {"CAT", kCategoriaServicosDemo},
        {"M", modelo},
        {"CH", ChaveAcessoNFe("RS", emissao, cnpj, "1", kNotaRetencaoIrrfDemo, "31002450")}});
  if (Scalar(db, "SELECT COUNT(*) FROM ZELTA_MAT.MATERIAL WHERE CODIGO_MATERIAL = 5004")
          .AsInteger() == 0)
    Exec(db,
         "INSERT INTO ZELTA_MAT.MATERIAL (CODIGO_MATERIAL, NOME, CODIGO_UNIDADE_MEDIDA,"
         " CODIGO_ALMOXARIFADO) VALUES (5004, 'MANUTENÇÃO PREVENTIVA DE EQUIPAMENTOS', 'UN', :A)",
         {{"A", kAlmoxarifadoEntradaDemo}});
  Exec(db,
       "INSERT INTO ZELTA_MAT.ESTOQUE (CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, ATIVO)"
       " VALUES (5004, :A, 1)",
       {{"A", kAlmoxarifadoEntradaDemo}});
  Exec(
      db,
      "INSERT INTO ZELTA_MAT.ITEM_ENTRADA (SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA,"
      " CODIGO_MATERIAL, DESCRICAO, CODIGO_UNIDADE_MEDIDA, QUANTIDADE, VALOR_UNITARIO, VALOR_TOTAL,"
      " CODIGO_NATUREZA_OPERACAO, BASE_CALCULO_ICMS, ALIQUOTA_ICMS, VALOR_ICMS, DESCONTO_NOTA,"
      " DESPESAS_ACESSORIAS, VALOR_DESCONTO_ITEM, CODIGO_ALMOXARIFADO, ICMS, VALOR_ICMS_NFE,"
      " QUANTIDADE_UND, QUANTIDADE_CONVERSAO, VALOR_UNITARIO_ITEM, VALOR_MERCADORIA,"
      " ACRESCIMO_NOTA, TRIBUTACAO_ALTERADA_MANUAL)"
      " VALUES (ZELTA_MAT.SQ_ITEM_ENTRADA.NEXTVAL, :N, 5004,"
      " 'MANUTENÇÃO PREVENTIVA DA LINHA DE DESOSSA', 'UN', 1, :V, :V, 1933, 0, 0, 0, 0, 0, 0,"
      " :A, 0, 0, 1, 1, :V, :V, 0, 0)",
      {{"N", nota}, {"V", valor}, {"A", kAlmoxarifadoEntradaDemo}});
  Exec(db,
       "INSERT INTO ZELTA_MAT.TRIBUTACAO_ENTRADA (ID_TRIBUTACAO_ENTRADA, SEQUENCIAL_NOTA_ENTRADA,"
       " CODIGO_TIPO_IMPOSTO, CODIGO_TIPO_TRIBUTACAO, CODIGO_NATUREZA_OPERACAO, BASE_CALCULO,"
       " ALIQUOTA, IMPOSTO_CREDITADO, DESTACADO, ID_TIPO_RETENCAO_IRRF,"
       " LIBERADO_IMPOSTO_CREDITADO, ORIGEM)"
       " VALUES (ZELTA_MAT.SQ_TRIBUTACAO_ENTRADA.NEXTVAL, :N, :T, 1, 1933, :V, 1.5, 36, 0, 887001,"
       " '0', 'M')",
       {{"N", nota}, {"T", kImpostoIrrfDemo}, {"V", valor}});
}

}  // namespace hostdb
