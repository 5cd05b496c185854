#include "hostdb/demo/inbound/DemoDocumentosRelacionadosEntrada.h"

#include <cmath>
#include <utility>

#include "hostdb/demo/inbound/DemoCompensacaoEntrada.h"
#include "hostdb/demo/inbound/DemoNotasEntrada.h"
#include "hostdb/demo/inbound/DemoOrdensCompraEntrada.h"
#include "hostdb/demo/inbound/DemoRegrasImpostoEntrada.h"
#include "hostdb/standins/Sql.h"
#include "hostdb/standins/StandInsNFe.h"
#include "platform/data/DBTables.h"

namespace hostdb {

namespace {

void Nota(data::TDatabase& db, std::int64_t numero, const char* tipo, int manual, double total,
          rtl::TDateTime entrada, std::int64_t categoria = kCategoriaDocumentosDemo,
          std::int64_t fornecedor = kFornecedorEntradaDemo) {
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
       {{"F", fornecedor},
        {"N", numero},
        {"EMI", rtl::Variant(rtl::TDateTime(entrada.Value - 1))},
        {"ENT", rtl::Variant(entrada)},
        {"T", total},
        {"CAT", categoria},
        {"TIPO", std::string(tipo)},
        {"M", manual}});
  // Its goods: one item worth the note, taxed at 12 %.
  Exec(db,
       "INSERT INTO ZELTA_MAT.ITEM_ENTRADA (SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA,"
       " CODIGO_MATERIAL, DESCRICAO, CODIGO_UNIDADE_MEDIDA, QUANTIDADE, VALOR_UNITARIO,"
       " VALOR_TOTAL, CODIGO_NATUREZA_OPERACAO, BASE_CALCULO_ICMS, ALIQUOTA_ICMS, VALOR_ICMS,"
       " DESCONTO_NOTA, DESPESAS_ACESSORIAS, VALOR_DESCONTO_ITEM, CODIGO_ALMOXARIFADO, ICMS,"
       " VALOR_ICMS_NFE, QUANTIDADE_UND, QUANTIDADE_CONVERSAO, VALOR_UNITARIO_ITEM,"
       " VALOR_MERCADORIA, ACRESCIMO_NOTA, TRIBUTACAO_ALTERADA_MANUAL,"
       " CODIGO_SITUACAO_TRIBUTARIA, SITUACAO_TRIBUTARIA_IPI, SITUACAO_TRIBUTARIA_PIS)"
       " SELECT ZELTA_MAT.SQ_ITEM_ENTRADA.NEXTVAL, SEQUENCIAL_NOTA_ENTRADA, 5001,"
       " 'EMBALAGEM PLÁSTICA A VÁCUO 30X40', 'UN', 1, :V, :V, 1101, :V, 12, :I, 0, 0, 0, :ALM, 12,"
       " :I, 1, 1, :V, :V, 0, 0, '000', '049', '70'"
       "  FROM ZELTA_MAT.NOTA_ENTRADA WHERE NOTA_ENTRADA = :N AND CODIGO_EMPRESA = 1",
       {{"N", numero},
        {"V", total},
        {"I", std::round(total * 12) / 100},
        {"ALM", kAlmoxarifadoEntradaDemo}});
}

}  // namespace

void CriaDocumentosRelacionadosEntradaDemo(data::TDatabase& db) {
  const rtl::TDateTime hoje(std::floor(db.Now().Value));
  Exec(db,
       "INSERT INTO ZELTA_MAT.CATEGORIA_NOTA_ENTRADA (SEQUENCIAL_CATEGORIA_ENTRADA, DESCRICAO,"
       " ATUALIZA_ESTOQUE_ENTRADA, ID_MODELO_DOCUMENTO_EFD, IMPRIME_NOTA, IMPRIME_NOTA_DEVOLUCAO,"
       " ATIVA, DEVOLUCAO, FRETE, OBRIGATORIO_ORDEM_COMPRA, CONTRATO_DESPESA,"
       " UTILIZA_PERMISSAO_USUARIO, PERMITIR_DIGITACAO_MANUAL, RELACIONAR_DOCUMENTOS,"
       " PERMITE_RELACIONAR_ROMANEIO, ESTOQUE)"
       " SELECT :I, 'COMPRA COM DOCUMENTOS RELACIONADOS', 'N', ID_MODELO_DOCUMENTO_EFD, 0, 0, 1,"
       " 0, 0, 0, 0, 0, '1', 1, 1, 1 FROM ZELTA_MAT.CATEGORIA_NOTA_ENTRADA"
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

void CriaReferenciasProdutorCTeInvoiceDemo(data::TDatabase& db) {
  const rtl::TDateTime hoje(std::floor(db.Now().Value));
  // The rural producer is a rancher, by the entity type that names them.
  const std::int64_t produtor = 8000000 + kProdutorRuralDemo;
  Exec(db,
       "INSERT INTO ZELTA_VEN.TIPO_ENTIDADE (ID_TIPO_ENTIDADE, CODIGO_TIPO_ENTIDADE, DESCRICAO)"
       " VALUES (5, 5, 'PECUARISTA')");
  Exec(db, "INSERT INTO ZELTA_VEN.RELACIONAMENTO_ENTIDADE (ID_ENTIDADE, ID_TIPO_ENTIDADE)"
           " VALUES (:E, 5)",
       {{"E", produtor}});
  Nota(db, kNotaProdutorDemo, "NP", 0, 3200.0, rtl::TDateTime(hoje.Value - 1),
       kCategoriaDocumentosDemo, kProdutorRuralDemo);
  Exec(db,
       "UPDATE ZELTA_MAT.NOTA_ENTRADA SET ID_PROPRIEDADE_RURAL = :P"
       " WHERE NOTA_ENTRADA = :N AND CODIGO_EMPRESA = 1",
       {{"P", kPropriedadeRsDemo}, {"N", kNotaProdutorDemo}});

  // Two CT-es the supplier took from its carrier; another note already holds the second.
  Nota(db, kNotaCTeDemo, "CT", 0, 180.0, rtl::TDateTime(hoje.Value - 1));
  Nota(db, kNotaCTeReferenciadoDemo, "CT", 0, 95.0, rtl::TDateTime(hoje.Value - 4));
  const std::string cnpjTransportador = CnpjComDigitos("223334440001");
  for (const std::int64_t cte : {kCTeFornecedorDemo, kCTeReferenciadoDemo}) {
    const std::int64_t numero = cte - 863000;
    std::string chave = ChaveAcessoNFe("RS", rtl::TDateTime(hoje.Value - 2), cnpjTransportador,
                                       "1", numero, "40506070");
    chave = chave.substr(0, 20) + "57" + chave.substr(22, 21);
    chave += DigitoChaveAcesso(chave);
    Exec(db,
         "INSERT INTO ZELTA_FIS.CTE (ID_CTE, CODIGO_EMPRESA, ID_ENTIDADE_EMITENTE,"
         " TOMADOR_ID_ENTIDADE, SITUACAO, MODELO, ESPECIE, SERIE, NUMERO_DOCUMENTO, CHAVE_ACESSO,"
         " DATA_EMISSAO, VALOR_PRESTACAO_SERVICO_TOTAL)"
         " SELECT :C, 1, T.ID_ENTIDADE, F.ID_ENTIDADE, 'A', '57', 'CTE', '1', :N, :K, :D, :V"
         "   FROM ZELTA_MAT.FORNECEDOR T, ZELTA_MAT.FORNECEDOR F"
         "  WHERE T.CODIGO_FORNECEDOR = :T AND F.CODIGO_FORNECEDOR = :F",
         {{"C", cte},
          {"N", numero},
          {"K", chave},
          {"D", rtl::Variant(rtl::TDateTime(hoje.Value - 2))},
          {"V", cte == kCTeFornecedorDemo ? 180.0 : 95.0},
          {"T", kTransportadorEntradaDemo},
          {"F", kFornecedorEntradaDemo}});
  }
  Exec(db,
       "INSERT INTO ZELTA_MAT.NOTA_ENTRADA_DOCUMENTOS (ID_NOTA_ENTRADA_DOCUMENTOS,"
       " SEQUENCIAL_NOTA_ENTRADA, TIPO, ID_CTE)"
       " SELECT ZELTA_MAT.SQ_NOTA_ENTRADA_DOCUMENTOS.NEXTVAL, SEQUENCIAL_NOTA_ENTRADA, 'C', :C"
       "   FROM ZELTA_MAT.NOTA_ENTRADA WHERE NOTA_ENTRADA = :N AND CODIGO_EMPRESA = 1",
       {{"C", kCTeReferenciadoDemo}, {"N", kNotaCTeReferenciadoDemo}});

  // An expense note spread over the export invoices of two sales orders.
  Exec(db,
       "INSERT INTO ZELTA_MAT.CATEGORIA_NOTA_ENTRADA (SEQUENCIAL_CATEGORIA_ENTRADA, DESCRICAO,"
       " ATUALIZA_ESTOQUE_ENTRADA, ID_MODELO_DOCUMENTO_EFD, IMPRIME_NOTA, IMPRIME_NOTA_DEVOLUCAO,"
       " ATIVA, DEVOLUCAO, FRETE, OBRIGATORIO_ORDEM_COMPRA, CONTRATO_DESPESA,"
       " UTILIZA_PERMISSAO_USUARIO, PERMITIR_DIGITACAO_MANUAL, UTILIZA_INVOICE)"
       " SELECT :I, 'DESPESAS DE EXPORTAÇÃO', 'N', ID_MODELO_DOCUMENTO_EFD, 0, 0, 1,"
       " 0, 0, 0, 0, 0, '1', 1 FROM ZELTA_MAT.CATEGORIA_NOTA_ENTRADA"
       " WHERE SEQUENCIAL_CATEGORIA_ENTRADA = :C",
       {{"I", kCategoriaInvoiceDemo}, {"C", kCategoriaCompraDemo}});
  Nota(db, kNotaInvoiceDemo, "NE", 0, 1000.0, rtl::TDateTime(hoje.Value - 1), kCategoriaInvoiceDemo);
  for (const std::int64_t invoice : {kInvoiceDemo, kOutraInvoiceDemo}) {
    const std::int64_t ordem = invoice + 100;
    Exec(db,
         "INSERT INTO ZELTA_VEN.ORDEM_VENDA (ID_ORDEM_VENDA, DESCRICAO, CODIGO_EMPRESA)"
         " VALUES (:O, :D, 1)",
         {{"O", ordem},
          {"D", invoice == kInvoiceDemo ? std::string("CARNE BOVINA CONGELADA - HONG KONG")
                                        : std::string("MIÚDOS BOVINOS - CHILE")}});
    Exec(db,
         "INSERT INTO ZELTA_VEN.INVOICE (ID_INVOICE, NUMERO_INVOICE, ID_ORDEM_VENDA)"
         " VALUES (:V, :N, :O)",
         {{"V", invoice}, {"N", "EXP-2026-" + std::to_string(invoice - 863700)}, {"O", ordem}});
  }
  Exec(db,
       "INSERT INTO ZELTA_MAT.NOTA_ENTRADA_INVOICE (ID_NOTA_ENTRADA_INVOICE,"
       " SEQUENCIAL_NOTA_ENTRADA, ID_INVOICE, VALOR)"
       " SELECT ZELTA_MAT.SQ_NOTA_ENTRADA_INVOICE.NEXTVAL, SEQUENCIAL_NOTA_ENTRADA, :V, 400"
       "   FROM ZELTA_MAT.NOTA_ENTRADA WHERE NOTA_ENTRADA = :N AND CODIGO_EMPRESA = 1",
       {{"V", kInvoiceDemo}, {"N", kNotaInvoiceDemo}});

  // The rural producer's cattle with their producer note, order and two receipts.
  Exec(db,
       "INSERT INTO ZELTA_PEC.NOTA_FISCAL_PRODUTOR (ID_NOTA_FISCAL_PRODUTOR, DATA_EMISSAO,"
       " ESPECIE, NUMERO_NOTA_FISCAL_PRODUTOR, SERIE, VALOR_TOTAL)"
       " VALUES (:K, :D, 'NFP', 5501, '1', 12000)",
       {{"K", kNotaFiscalProdutorGadoDemo}, {"D", rtl::Variant(rtl::TDateTime(hoje.Value - 6))}});
  Exec(db,
       "INSERT INTO ZELTA_PEC.ORDEM_COMPRA_GADO (ID_ORDEM_COMPRA_GADO, CODIGO_EMPRESA,"
       " DATA_EMISSAO, VALOR_TOTAL, ID_PECUARISTA, TIPO_FRETE, ID_NOTA_FISCAL_PRODUTOR)"
       " VALUES (:O, 1, :D, 12000, :P, 'C', :K)",
       {{"O", kOrdemGadoRecebidaDemo},
        {"D", rtl::Variant(rtl::TDateTime(hoje.Value - 7))},
        {"P", kOrdemGadoDemo},
        {"K", kNotaFiscalProdutorGadoDemo}});
  for (const auto& [recebimento, frete] :
       {std::pair{kRecebimentoGadoDemo, 350.0}, std::pair{kOutroRecebimentoGadoDemo, 420.0}})
    Exec(db,
         "INSERT INTO ZELTA_PEC.RECEBIMENTO_GADO (ID_RECEBIMENTO_GADO, ID_ORDEM_COMPRA_GADO,"
         " DATA_EMISSAO, VALOR_FRETE) VALUES (:R, :O, :D, :F)",
         {{"R", recebimento},
          {"O", kOrdemGadoRecebidaDemo},
          {"D", rtl::Variant(hoje)},
          {"F", frete}});
  Nota(db, kNotaRecebimentoGadoDemo, "RG", 0, 12000.0, rtl::TDateTime(hoje.Value - 1),
       kCategoriaDocumentosDemo, kProdutorRuralDemo);
  // The category's entry-tax rules, as the purchase one's.
  RegrasGeraisCategoriaDemo(db, kCategoriaDocumentosDemo, kRegrasDocumentosDemo);
}

}  // namespace hostdb
