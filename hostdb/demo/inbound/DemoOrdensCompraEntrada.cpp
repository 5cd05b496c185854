#include "hostdb/demo/inbound/DemoOrdensCompraEntrada.h"

#include <cmath>

#include "hostdb/demo/inbound/DemoNotasEntrada.h"
#include "hostdb/standins/Sql.h"
#include "hostdb/standins/StandInsNFe.h"
#include "platform/data/DBTables.h"

namespace hostdb {

void OrdemCompraEntradaDemo(data::TDatabase& db, std::int64_t numero, const char* documento,
                            int indice, rtl::TDateTime emissao, double descontos, double acrescimos,
                            std::initializer_list<TItemOrdemDemo> itens) {
  const std::int64_t chave = numero;
  double total = 0;
  for (const TItemOrdemDemo& i : itens) total += std::round(i.quantidade * i.unitario * 100) / 100;
  Exec(db,
       "INSERT INTO ZELTA_MAT.ORDEM_COMPRA (SEQUENCIAL_ORDEM_COMPRA, CODIGO_EMPRESA,"
       " ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA, NUMERO_ORDEM, CODIGO_FORNECEDOR, DATA_EMISSAO,"
       " PREVISAO_ENTREGA, VALOR_TOTAL, CODIGO_INDICE, VALOR_DESCONTOS, IPI, VALOR_ACRESCIMOS,"
       " ENVIADA, APROVADO)"
       " VALUES (:K, 1, 2026, :N, :D, :F, :EMI, :PREV, :T, :I, :DESC, 0, :ACR, 1, 'S')",
       {{"K", chave},
        {"N", numero},
        {"D", std::string(documento)},
        {"F", kFornecedorEntradaDemo},
        {"EMI", emissao},
        {"PREV", rtl::TDateTime(emissao.Value + 10)},
        {"T", total - descontos + acrescimos},
        {"I", indice},
        {"DESC", descontos},
        {"ACR", acrescimos}});
  std::int64_t k = chave * 10;
  for (const TItemOrdemDemo& i : itens)
    Exec(db,
         "INSERT INTO ZELTA_MAT.ITEM_COMPRA (SEQUENCIAL_ITEM_COMPRA, SEQUENCIAL_ORDEM_COMPRA,"
         " CODIGO_MATERIAL, DESCRICAO, CODIGO_UNIDADE_MEDIDA, QUANTIDADE, VALOR_UNITARIO,"
         " VALOR_TOTAL, CODIGO_NATUREZA_OPERACAO, ALIQUOTA_ICMS, QUANTIDADE_RECEBIDA, APROVADO)"
         " VALUES (:K, :O, :M, :D, 'UN', :Q, :U, :T, 1101, 12, 0, 1)",
         {{"K", ++k},
          {"O", chave},
          {"M", i.material},
          {"D", std::string(i.descricao)},
          {"Q", i.quantidade},
          {"U", i.unitario},
          {"T", std::round(i.quantidade * i.unitario * 100) / 100}});
  Exec(db,
       "INSERT INTO ZELTA_MAT.FORMA_PAGAMENTO_COMPRA (ID_FORMA_PAGAMENTO_COMPRA,"
       " SEQUENCIAL_ORDEM_COMPRA, DIAS, PERCENTUAL) VALUES (:K, :O, 28, 100)",
       {{"K", chave}, {"O", chave}});
}

std::int64_t CriaNotaAguardandoOrdensDemo(data::TDatabase& db) {
  const rtl::TDateTime hoje(std::floor(db.Now().Value));
  const rtl::TDateTime emissao(hoje.Value - 2);
  const std::string cnpj =
      Scalar(db, "SELECT CGC FROM ZELTA_MAT.FORNECEDOR WHERE CODIGO_FORNECEDOR = :F",
             {{"F", kFornecedorEntradaDemo}})
          .AsString();
  const std::int64_t chave = NextVal(db, "ZELTA_MAT.SQ_NOTA_ENTRADA");
  // The note the supplier's orders wait for: typed, open, without items yet.
  Exec(db,
       "INSERT INTO ZELTA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA,"
       " CODIGO_FORNECEDOR, NOTA_ENTRADA, SERIE, ESPECIE, DATA_EMISSAO, DATA_ENTRADA,"
       " TOTAL_PRODUTOS, VALOR_TOTAL, DESCONTOS, DESPESAS_ACESSORIAS, FRETE, VALOR_IPI,"
       " SUBSTITUICAO_ICMS, VALOR_SERVICO, SENHA, ORIGEM, CONFERIDA, SITUACAO,"
       " SEQUENCIAL_CATEGORIA_ENTRADA, CODIGO_INDICE, ID_MODELO_DOCUMENTO_EFD, CHAVE_ACESSO_NFE,"
       " TIPO_FRETE, IMPORTADA, TIPO_DOCUMENTOS_RELACIONADOS, RATEIO_MANUAL, VOUCHER,"
       " VOUCHER_UTILIZADO, VALOR_RESSARCIMENTO, CODIGO_PAIS)"
       " SELECT :K, 1, :F, :N, '1', 'NFe', :EMI, :ENT,"
       " 0, 0, 0, 0, 0, 0, 0, 0, ZELTA_MAT.SQ_SENHA_NOTA.NEXTVAL, 'M', 'N', 'A', :CAT, 1,"
       " (SELECT MIN(ID_MODELO_DOCUMENTO_EFD) FROM ZELTA_FIS.MODELO_DOCUMENTO_EFD"
       "   WHERE CODIGO = '55'), :CH, 'C', 0, 'NE', 0, 0, 0, 0, 55 FROM DUAL",
       {{"K", chave},
        {"F", kFornecedorEntradaDemo},
        {"N", kNotaOrdensDemo},
        {"EMI", emissao},
        {"ENT", hoje},
        {"CAT", kCategoriaCompraDemo},
        {"CH", ChaveAcessoNFe("RS", emissao, cnpj, "1", kNotaOrdensDemo, "62001000")}});

  return chave;
}

void CriaOrdensCompraEntradaDemo(data::TDatabase& db) {
  const rtl::TDateTime hoje(std::floor(db.Now().Value));
  const rtl::TDateTime emissao(hoje.Value - 2);
  Exec(db,
       "INSERT INTO ZELTA_MAT.MATERIAL (CODIGO_MATERIAL, NOME, CODIGO_UNIDADE_MEDIDA,"
       " CODIGO_ALMOXARIFADO, TIPO_MATERIAL) VALUES (:M, 'MANUTENÇÃO DE CÂMARA FRIA', 'UN', :A,"
       " 'S')",
       {{"M", kMaterialServicoDemo}, {"A", kAlmoxarifadoEntradaDemo}});
  OrdemCompraEntradaDemo(db, kOrdemServicosDemo, "OC-62001", 1, rtl::TDateTime(emissao.Value - 6),
                         50, 20, {{kMaterialServicoDemo, "MANUTENÇÃO DE CÂMARA FRIA", 1, 1800}});
  if (Scalar(db, "SELECT COUNT(*) FROM ZELTA_FIN.INDICE WHERE CODIGO_INDICE = 2").AsInteger() == 0)
    Exec(db, "INSERT INTO ZELTA_FIN.INDICE (CODIGO_INDICE, DESCRICAO) VALUES (2, 'DOLAR')");
  Exec(db, "INSERT INTO ZELTA_FIN.INDICE_VALOR (CODIGO_INDICE, DATA, VALOR) VALUES (2, :D, 5.25)",
       {{"D", emissao}});
  OrdemCompraEntradaDemo(db, kOrdemDolarDemo, "OC-62002", 2, rtl::TDateTime(emissao.Value - 4), 0,
                         0,
                         {{5003, "FACA DE DESOSSA 6 POL.", 20, 9.5},
                          {5001, "EMBALAGEM PLÁSTICA A VÁCUO 30X40", 100, 0.8}});

  // A trip fuelled at the supplier's station: one order free, one cancelled.
  Exec(db, "INSERT INTO ZELTA_FIS.CTE_VIAGEM (ID_CTE_VIAGEM, DATA_EMISSAO) VALUES (:V, :D)",
       {{"V", kViagemAbastecimentoDemo}, {"D", rtl::TDateTime(emissao.Value - 1)}});
  struct {
    std::int64_t codigo;
    bool cancelado;
  } abastecimentos[] = {{kAbastecimentoLivreDemo, false}, {kAbastecimentoCanceladoDemo, true}};
  for (const auto& a : abastecimentos)
    Exec(db,
         "INSERT INTO ZELTA_FIS.CTE_VIAGEM_ABASTECIMENTO (ID_CTE_VIAGEM_ABASTECIMENTO,"
         " CODIGO_ORDEM_ABASTECIMENTO, ID_CTE_VIAGEM, CODIGO_FORNECEDOR, QUANTIDADE_LITROS,"
         " COMBUSTIVEL, DATA_CANCELAMENTO) VALUES (:K, :K, :V, :F, 350, 'ÓLEO DIESEL S10', :C)",
         {{"K", a.codigo},
          {"V", kViagemAbastecimentoDemo},
          {"F", kFornecedorEntradaDemo},
          {"C", a.cancelado ? rtl::Variant(emissao) : rtl::Variant()}});

  // A cattle order of the demo's rural producer, bred on his property.
  Exec(db,
       "INSERT INTO ZELTA_PEC.PECUARISTA (ID_PECUARISTA, ID_ENTIDADE, CPF_CNPJ)"
       " SELECT :P, F.ID_ENTIDADE, F.CGC FROM ZELTA_MAT.FORNECEDOR F"
       " WHERE F.CODIGO_FORNECEDOR = :F",
       {{"P", kOrdemGadoDemo}, {"F", kProdutorRuralDemo}});
  Exec(db,
       "INSERT INTO ZELTA_PEC.ORDEM_COMPRA_GADO (ID_ORDEM_COMPRA_GADO, CODIGO_EMPRESA, DATA,"
       " DATA_EMISSAO, VALOR_TOTAL, ID_PECUARISTA, ID_PROPRIEDADE_RURAL)"
       " VALUES (:O, 1, :D, :D, 15000, :P, :PR)",
       {{"O", kOrdemGadoDemo}, {"D", emissao}, {"P", kOrdemGadoDemo}, {"PR", kPropriedadeRsDemo}});
}

}  // namespace hostdb
