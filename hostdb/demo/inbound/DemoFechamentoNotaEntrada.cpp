#include "hostdb/demo/inbound/DemoFechamentoNotaEntrada.h"

#include <cstdlib>
#include <string>

#include "hostdb/demo/inbound/DemoNotasEntrada.h"
#include "hostdb/standins/Passwords.h"
#include "hostdb/standins/Sql.h"
#include "hostdb/standins/StandInsNFe.h"
#include "platform/rtl/Scrambler.h"
#include "platform/rtl/SysUtils.h"

namespace hostdb {

namespace {

std::string Zeros(std::int64_t n, size_t tamanho) {
  std::string s = std::to_string(n);
  return s.size() >= tamanho ? s : std::string(tamanho - s.size(), '0') + s;
}

struct TNotaFechamento {
  std::int64_t numero;
  double quantidade, unitario;            // on the note
  double quantidadeOrdem, unitarioOrdem;  // on its purchase order
  std::int64_t material;
};

}  // namespace

void CriaFechamentoNotasEntradaDemo(data::TDatabase& db) {
  const rtl::TDateTime hoje = rtl::DateOf(db.Now());
  const std::string cnpjFornecedor =
      Scalar(db, "SELECT CGC FROM ZELTA_MAT.FORNECEDOR WHERE CODIGO_FORNECEDOR = :F",
             {{"F", kFornecedorEntradaDemo}})
          .AsString();
  const rtl::Variant modelo = Scalar(
      db, "SELECT MIN(ID_MODELO_DOCUMENTO_EFD) FROM ZELTA_FIS.MODELO_DOCUMENTO_EFD WHERE CODIGO = '55'");
  // The kit and its component, each a material with its product; the component has an EFD
  // item type and a stock posting.
  rtl::Variant tipoEfd = Scalar(db, "SELECT MIN(ID_TIPO_ITEM_EFD) FROM ZELTA_FIS.TIPO_ITEM_EFD");
  if (tipoEfd.IsNull()) {
    Exec(db,
         "INSERT INTO ZELTA_FIS.TIPO_ITEM_EFD (ID_TIPO_ITEM_EFD, CODIGO, DESCRICAO)"
         " VALUES (64001, '01', 'Matéria-prima')");
    tipoEfd = rtl::Variant(std::int64_t{64001});
  }
  struct TMaterial {
    std::int64_t codigo;
    const char* nome;
    bool efd;
  };
  for (const TMaterial& m :
       {TMaterial{kMaterialKitFechamentoDemo, "KIT EMBALAGEM BANDEJA 20 UN", false},
        TMaterial{kMaterialComponenteFechamentoDemo, "BANDEJA ISOPOR 22X15", true}}) {
    Exec(db,
         "INSERT INTO ZELTA_MAT.MATERIAL (CODIGO_MATERIAL, NOME, CODIGO_UNIDADE_MEDIDA,"
         " CODIGO_ALMOXARIFADO, ID_TIPO_ITEM_EFD) VALUES (:C, :N, 'UN', :A, :T)",
         {{"C", m.codigo},
          {"N", m.nome},
          {"A", kAlmoxarifadoEntradaDemo},
          {"T", m.efd ? tipoEfd : rtl::Variant()}});
    Exec(db,
         "INSERT INTO ZELTA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, UNIDADE,"
         " CODIGO_MATERIAL) VALUES (:C, :P, :N, 'UN', :C)",
         {{"C", m.codigo}, {"P", std::to_string(m.codigo)}, {"N", m.nome}});
  }
  // The kit is stocked where its notes' items enter, so the clerk can save them.
  Exec(db,
       "INSERT INTO ZELTA_MAT.ESTOQUE (CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, ATIVO)"
       " VALUES (:M, :A, 1)",
       {{"M", kMaterialKitFechamentoDemo}, {"A", kAlmoxarifadoEntradaDemo}});
  Exec(db,
       "INSERT INTO ZELTA_VEN.COMPOSICAO (SEQUENCIAL_PRODUTO, SEQUENCIAL_PRODUTO_FILHO, QUANTIDADE)"
       " VALUES (:P, :F, 20)",
       {{"P", kMaterialKitFechamentoDemo}, {"F", kMaterialComponenteFechamentoDemo}});
  Exec(db,
       "INSERT INTO ZELTA_MAT.CONTA_CORRENTE_ESTOQUE (SEQUENCIAL_MATERIAL, CODIGO_MATERIAL,"
       " CODIGO_ALMOXARIFADO, QUANTIDADE, DATA_MOVIMENTO) VALUES (64001, :M, :A, 200, :D)",
       {{"M", kMaterialComponenteFechamentoDemo}, {"A", kAlmoxarifadoEntradaDemo}, {"D", hoje - 2}});

  // The integration hub that hears of the kit's closing.
  const char* senha = std::getenv("ZELTA_WEBHOOKS_SENHA");
  Exec(db,
       "INSERT INTO ZELTA_MAT.INTEGRACAO_API (ID_INTEGRACAO_API, NOME, URL, USUARIO, SENHA)"
       " VALUES (:I, 'QuorvexWebhooks', :U, :USU, :S)",
       {{"I", kApiWebhooksDemo},
        {"U", "http://127.0.0.1:" + std::to_string(kPortaWebhooksDemo) + "/"},
        {"USU", std::string(kUsuarioWebhooksDemo)},
        {"S", rtl::StoredSecret(senha && *senha ? std::string(senha) : RandomPassword(24))}});
  Exec(db,
       "INSERT INTO ZELTA_MAT.INTEGRACAO_RECURSO (ID_INTEGRACAO_RECURSO, ID_INTEGRACAO_API,"
       " NOME_RECURSO, STORED_PROCEDURE) VALUES (:I, :I, 'Reclassificacao', :C)",
       {{"I", kApiWebhooksDemo}, {"C", std::string(kRecursoReclassificacaoDemo)}});

  for (const TNotaFechamento& n :
       {TNotaFechamento{kNotaFechaLimpaDemo, 10, 38.5, 10, 38.5, kMaterialKitFechamentoDemo},
        TNotaFechamento{kNotaFechaAdvertenciaDemo, 8, 41.0, 8, 38.5, kMaterialKitFechamentoDemo},
        TNotaFechamento{kNotaFechaDivergenciaDemo, 12, 38.5, 10, 38.5,
                        kMaterialKitFechamentoDemo}}) {
    const std::int64_t chave = NextVal(db, "ZELTA_MAT.SQ_NOTA_ENTRADA");
    const rtl::TDateTime emissao = hoje - 3;
    int ano = 0, mes = 0, dia = 0;
    rtl::DecodeDate(emissao, ano, mes, dia);
    const std::string chave43 = "43" + Zeros(ano % 100, 2) + Zeros(mes, 2) + cnpjFornecedor +
                                "55" + "001" + Zeros(n.numero, 9) + "1" + Zeros(n.numero, 8);
    const std::string chaveAcesso = chave43 + DigitoChaveAcesso(chave43);
    const double total = n.quantidade * n.unitario;
    Exec(db,
         "INSERT INTO ZELTA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA,"
         " CODIGO_FORNECEDOR, NOTA_ENTRADA, SERIE, ESPECIE, DATA_EMISSAO, DATA_ENTRADA,"
         " DATA_CRIACAO, TOTAL_PRODUTOS, VALOR_TOTAL, DESCONTOS, DESPESAS_ACESSORIAS, FRETE,"
         " VALOR_IPI, SUBSTITUICAO_ICMS, VALOR_SERVICO, SENHA, ORIGEM, CONFERIDA, SITUACAO,"
         " SEQUENCIAL_CATEGORIA_ENTRADA, CODIGO_INDICE,"
         " ID_MODELO_DOCUMENTO_EFD, CHAVE_ACESSO_NFE, TIPO_FRETE, IMPORTADA,"
         " TIPO_DOCUMENTOS_RELACIONADOS, RATEIO_MANUAL, VOUCHER, VOUCHER_UTILIZADO,"
         " VALOR_RESSARCIMENTO, CODIGO_PAIS)"
         " VALUES (:K, 1, :F, :N, '1', 'NFe', :EMI, :ENT, :ENT, :P, :P, 0, 0, 0, 0, 0, 0,"
         " ZELTA_MAT.SQ_SENHA_NOTA.NEXTVAL, 'M', 'N', 'A', :CAT, 1, :M, :CH, 'C', 0,"
         " 'NE', 0, 0, 0, 0, 55)",
         {{"K", chave},
          {"F", kFornecedorEntradaDemo},
          {"N", n.numero},
          {"EMI", emissao},
          {"ENT", hoje - 1},
          {"P", total},
          {"CAT", kCategoriaCompraDemo},
          {"M", modelo},
          {"CH", chaveAcesso}});
    const std::int64_t item = n.numero;
    Exec(db,
         "INSERT INTO ZELTA_MAT.ITEM_ENTRADA (SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA,"
         " CODIGO_MATERIAL, DESCRICAO, CODIGO_UNIDADE_MEDIDA, QUANTIDADE, VALOR_UNITARIO,"
         " VALOR_TOTAL, CODIGO_NATUREZA_OPERACAO, BASE_CALCULO_ICMS, ALIQUOTA_ICMS, VALOR_ICMS,"
         " DESCONTO_NOTA, DESPESAS_ACESSORIAS, VALOR_DESCONTO_ITEM, CODIGO_ALMOXARIFADO, ICMS,"
         " VALOR_ICMS_NFE, QUANTIDADE_UND, QUANTIDADE_CONVERSAO, VALOR_UNITARIO_ITEM,"
         " VALOR_MERCADORIA, ACRESCIMO_NOTA, TRIBUTACAO_ALTERADA_MANUAL,"
         " CODIGO_SITUACAO_TRIBUTARIA, SITUACAO_TRIBUTARIA_IPI, SITUACAO_TRIBUTARIA_PIS)"
         " VALUES (:I, :N, :MAT, :D, 'UN', :Q, :U, :V, 1101, :V, 12, :ICMS, 0, 0, 0, :ALM, 12,"
         " :ICMS, :Q, 1, :U, :V, 0, 0, '000', '049', '70')",
         {{"I", item},
          {"N", chave},
          {"MAT", n.material},
          {"D", "KIT EMBALAGEM BANDEJA 20 UN"},
          {"Q", n.quantidade},
          {"U", n.unitario},
          {"V", total},
          {"ICMS", total * 0.12},
          {"ALM", kAlmoxarifadoEntradaDemo}});
    // Its purchase order.
    Exec(db,
         "INSERT INTO ZELTA_MAT.ORDEM_COMPRA (SEQUENCIAL_ORDEM_COMPRA, CODIGO_EMPRESA,"
         " NUMERO_ORDEM_COMPRA, CODIGO_FORNECEDOR, DATA_EMISSAO) VALUES (:O, 1, :O, :F, :D)",
         {{"O", n.numero}, {"F", kFornecedorEntradaDemo}, {"D", emissao - 5}});
    Exec(db,
         "INSERT INTO ZELTA_MAT.ORDEM_COMPRA_ENTREGUE (ID_ORDEM_COMPRA_ENTREGUE,"
         " SEQUENCIAL_NOTA_ENTRADA, SEQUENCIAL_ORDEM_COMPRA) VALUES (:O, :N, :O)",
         {{"N", chave}, {"O", n.numero}});
    Exec(db,
         "INSERT INTO ZELTA_MAT.ITEM_COMPRA (SEQUENCIAL_ITEM_COMPRA, SEQUENCIAL_ORDEM_COMPRA,"
         " CODIGO_MATERIAL, DESCRICAO, CODIGO_UNIDADE_MEDIDA, QUANTIDADE, VALOR_UNITARIO,"
         " CODIGO_NATUREZA_OPERACAO, ALIQUOTA_ICMS) VALUES (:O, :O, :M, :D, 'UN', :Q, :U, 1101, 12)",
         {{"O", n.numero},
          {"M", n.material},
          {"D", "KIT EMBALAGEM BANDEJA 20 UN"},
          {"Q", n.quantidadeOrdem},
          {"U", n.unitarioOrdem}});
    // The document as the intake of addressed documents lists it.
    Exec(db,
         "INSERT INTO ZELTA_FIS.MDE_CONSULTARETORNO (ID_MDECONSULTARETORNO, CODIGO_EMPRESA, CHAVE,"
         " ESPECIE, SITUACAO_NFE, IMPORTADA, TIPO_CONSULTA, DHEMI, SERIE, NNF, VALOR_TOTAL,"
         " CNPJ_EMITENTE, NOME_EMITENTE, XML_DOWNLOAD, IGNORAR_IMPORTACAO, ARQUIVO_XML_INVALIDO,"
         " NOTA_ENTRADA) VALUES (:I, 1, :C, 'NFE', 'AUTORIZADA', 1, 'NFE', :D, '1', :N, :V, :CNPJ,"
         " (SELECT RAZAO_SOCIAL FROM ZELTA_MAT.FORNECEDOR WHERE CODIGO_FORNECEDOR = :F), 'S', 0,"
         " 'N', :N)",
         {{"I", n.numero},
          {"C", chaveAcesso},
          {"D", emissao},
          {"N", n.numero},
          {"V", total},
          {"CNPJ", cnpjFornecedor},
          {"F", kFornecedorEntradaDemo}});
    // The first note's kit: its component posted to stock and received as such.
    if (n.numero == kNotaFechaLimpaDemo) {
      Exec(db,
           "INSERT INTO ZELTA_VEN.RECEPCAO_PRODUTO (ID_RECEPCAO_PRODUTO, CODIGO_EMPRESA,"
           " DATA_RECEPCAO, TIPO_RECEPCAO, NUMERO_NOTA_ENTRADA, SERIE, DATA_ENCERRAMENTO,"
           " DATA_FIM_PROCESSO, USUARIO_FIM_PROCESSO) VALUES (64001, 1, :D, 'C', :N, '1', :D, :D,"
           " 'MSILVA')",
           {{"D", hoje - 1}, {"N", n.numero}});
      Exec(db,
           "INSERT INTO ZELTA_VEN.ITEM_RECEPCAO_PRODUTO (ID_ITEM_RECEPCAO_PRODUTO,"
           " ID_RECEPCAO_PRODUTO, SEQUENCIAL_PRODUTO, QUANTIDADE, PESO, CODIGO_ALMOXARIFADO)"
           " VALUES (64001, 64001, :P, 200, 24, :A)",
           {{"P", kMaterialComponenteFechamentoDemo}, {"A", kAlmoxarifadoEntradaDemo}});
      Exec(db,
           "UPDATE ZELTA_MAT.NOTA_ENTRADA SET ID_RECEPCAO_PRODUTO = 64001"
           " WHERE SEQUENCIAL_NOTA_ENTRADA = :K",
           {{"K", chave}});
    }
    if (n.numero == kNotaFechaLimpaDemo)
      Exec(db,
           "INSERT INTO ZELTA_MAT.ITEM_ENTRADA_COMPOSTO (ID_ITEM_ENTRADA_COMPOSTO,"
           " SEQUENCIAL_NOTA_ENTRADA, SEQUENCIAL_ITEM_ENTRADA, CODIGO_MATERIAL, QUANTIDADE,"
           " SEQUENCIAL_ESTOQUE) VALUES (64001, :N, :I, :M, 200, 64001)",
           {{"N", chave}, {"I", item}, {"M", kMaterialComponenteFechamentoDemo}});
  }
}

}  // namespace hostdb
