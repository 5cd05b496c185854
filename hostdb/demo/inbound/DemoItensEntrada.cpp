#include "hostdb/demo/inbound/DemoItensEntrada.h"

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "hostdb/demo/inbound/DemoNotasEntrada.h"
#include "hostdb/demo/inbound/DemoRegrasImpostoEntrada.h"
#include "hostdb/standins/Sql.h"
#include "platform/data/DBTables.h"

namespace hostdb {

namespace {

struct TItemDemo {
  std::int64_t material;
  const char* descricao;
  double quantidade, unitario;
  double descontoNota;  // the item's share of the header discount
  int cfop;
  const char* situacao;  // ICMS situation
  double base, aliquota;
  std::int64_t almoxarifado = 0;  // 0: the supplies warehouse
};

void Categoria(data::TDatabase& db, std::int64_t id, const char* descricao, int importacao,
               int complemento) {
  Exec(db,
       "INSERT INTO ZELTA_MAT.CATEGORIA_NOTA_ENTRADA (SEQUENCIAL_CATEGORIA_ENTRADA, DESCRICAO,"
       " ATUALIZA_ESTOQUE_ENTRADA, ID_MODELO_DOCUMENTO_EFD, IMPRIME_NOTA, IMPRIME_NOTA_DEVOLUCAO,"
       " ATIVA, DEVOLUCAO, FRETE, OBRIGATORIO_ORDEM_COMPRA, CONTRATO_DESPESA,"
       " UTILIZA_PERMISSAO_USUARIO, PERMITIR_DIGITACAO_MANUAL, IMPORTACAO, NOTA_COMPLEMENTO,"
       " CREDITA_ICMS, CREDITA_IPI)"
       " SELECT :I, :D, 'S', ID_MODELO_DOCUMENTO_EFD, 0, 0, 1, 0, 0, 0, 0, 0, '1', :IMP, :C, 1, 1"
       " FROM ZELTA_MAT.CATEGORIA_NOTA_ENTRADA WHERE SEQUENCIAL_CATEGORIA_ENTRADA = :BASE",
       {{"I", id},
        {"D", descricao},
        {"IMP", importacao},
        {"C", complemento},
        {"BASE", kCategoriaCompraDemo}});
}

// A paper note (model 01, no access key) of the demo's supplier with its items; the products'
// total is the items' goods value, the note's total that less the header discount.
void Nota(data::TDatabase& db, std::int64_t numero, std::int64_t categoria, int diasEntrada,
          std::int64_t complementa, const std::vector<TItemDemo>& itens) {
  double produtos = 0, desconto = 0;
  for (const TItemDemo& i : itens) {
    produtos += i.quantidade * i.unitario;
    desconto += i.descontoNota;
  }
  const rtl::TDateTime entrada = rtl::DateOf(db.Now()) - diasEntrada;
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
       " VALOR_RESSARCIMENTO, CODIGO_PAIS, NOTA_COMPLEMENTO, SERIE_COMPLEMENTO)"
       " VALUES (:K, 1, :F, :N, '1', 'NF', :EMI, :ENT, :P, :T, :DESC, 0, 0, 0, 0, 0,"
       " ZELTA_MAT.SQ_SENHA_NOTA.NEXTVAL, 'M', 'N', 'A', :CAT, 1, :M, 'C', 0, 'NE', 0, 0, 0, 0,"
       " 55, :COMP, :SCOMP)",
       {{"K", chave},
        {"F", kFornecedorEntradaDemo},
        {"N", numero},
        {"EMI", entrada - 1},
        {"ENT", entrada},
        {"P", produtos},
        {"T", produtos - desconto},
        {"DESC", desconto},
        {"CAT", categoria},
        {"M", modelo},
        {"COMP", complementa ? rtl::Variant(complementa) : rtl::Variant()},
        {"SCOMP", complementa ? rtl::Variant(std::string("1")) : rtl::Variant()}});
  for (const TItemDemo& i : itens) {
    const double valor = i.quantidade * i.unitario;
    const double icms = std::round(i.base * i.aliquota) / 100;
    Exec(db,
         "INSERT INTO ZELTA_MAT.ITEM_ENTRADA (SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA,"
         " CODIGO_MATERIAL, DESCRICAO, CODIGO_UNIDADE_MEDIDA, QUANTIDADE, VALOR_UNITARIO,"
         " VALOR_TOTAL, CODIGO_NATUREZA_OPERACAO, BASE_CALCULO_ICMS, ALIQUOTA_ICMS, VALOR_ICMS,"
         " DESCONTO_NOTA, DESPESAS_ACESSORIAS, VALOR_DESCONTO_ITEM, CODIGO_ALMOXARIFADO, ICMS,"
         " VALOR_ICMS_NFE, QUANTIDADE_UND, QUANTIDADE_CONVERSAO, VALOR_UNITARIO_ITEM,"
         " VALOR_MERCADORIA, ACRESCIMO_NOTA, TRIBUTACAO_ALTERADA_MANUAL,"
         " CODIGO_SITUACAO_TRIBUTARIA, SITUACAO_TRIBUTARIA_IPI, SITUACAO_TRIBUTARIA_PIS)"
         " VALUES (ZELTA_MAT.SQ_ITEM_ENTRADA.NEXTVAL, :N, :MAT, :D, 'UN', :Q, :U, :V, :CFOP, :B,"
         " :A, :I, :DN, 0, 0, :ALM, :A, :I, :Q, :Q, :U, :V, 0, 0, :CST, '049', '70')",
         {{"N", chave},
          {"MAT", i.material},
          {"D", i.descricao},
          {"Q", i.quantidade},
          {"U", i.unitario},
          {"V", valor},
          {"CFOP", i.cfop},
          {"B", i.base},
          {"A", i.aliquota},
          {"I", icms},
          {"DN", i.descontoNota},
          {"ALM", i.almoxarifado ? i.almoxarifado : kAlmoxarifadoEntradaDemo},
          {"CST", i.situacao}});
  }
}

void NotaIpiSubstituicao(data::TDatabase& db) {
  if (Scalar(db,
             "SELECT COUNT(*) FROM ZELTA_FIS.SITUACAO_TRIBUTARIA"
             " WHERE CODIGO_SITUACAO_TRIBUTARIA = '010'")
          .AsInteger() == 0)
    Exec(
        db,
        "INSERT INTO ZELTA_FIS.SITUACAO_TRIBUTARIA (CODIGO_SITUACAO_TRIBUTARIA, DESCRICAO,"
        " CODIGO_TIPO_TRIBUTACAO, SUBSTITUICAO_TRIBUTARIA, DIFERIMENTO)"
        " VALUES ('010', 'TRIBUTADA E COM COBRANÇA DO ICMS POR SUBSTITUIÇÃO TRIBUTÁRIA', 1, 1, 0)");
  const rtl::TDateTime entrada = rtl::DateOf(db.Now()) - 7;
  const std::int64_t chave = kChaveNotaIpiSubstituicaoDemo;
  Exec(db,
       "INSERT INTO ZELTA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA,"
       " CODIGO_FORNECEDOR, NOTA_ENTRADA, SERIE, ESPECIE, DATA_EMISSAO, DATA_ENTRADA,"
       " TOTAL_PRODUTOS, VALOR_TOTAL, DESCONTOS, DESPESAS_ACESSORIAS, FRETE, VALOR_IPI,"
       " SUBSTITUICAO_ICMS, VALOR_SERVICO, SENHA, ORIGEM, CONFERIDA, SITUACAO,"
       " SEQUENCIAL_CATEGORIA_ENTRADA, CODIGO_INDICE, ID_MODELO_DOCUMENTO_EFD, TIPO_FRETE,"
       " IMPORTADA, TIPO_DOCUMENTOS_RELACIONADOS, RATEIO_MANUAL, VOUCHER, VOUCHER_UTILIZADO,"
       " VALOR_RESSARCIMENTO, CODIGO_PAIS)"
       " VALUES (:K, 1, :F, :N, '1', 'NF', :EMI, :ENT, 700, 751.4, 0, 0, 0, 25, 26.4, 0,"
       " ZELTA_MAT.SQ_SENHA_NOTA.NEXTVAL, 'M', 'N', 'A', :CAT, 1,"
       " (SELECT MIN(ID_MODELO_DOCUMENTO_EFD) FROM ZELTA_FIS.MODELO_DOCUMENTO_EFD"
       "   WHERE CODIGO = '01'), 'C', 0, 'NE', 0, 0, 0, 0, 55)",
       {{"K", chave},
        {"F", kFornecedorEntradaDemo},
        {"N", kNotaIpiSubstituicaoDemo},
        {"EMI", entrada - 1},
        {"ENT", entrada},
        {"CAT", kCategoriaCompraDemo}});
  struct {
    std::int64_t material;
    const char* descricao;
    double quantidade, unitario;
    const char* icms;
    double ipi, baseSt, aliquotaSt, valorSt;
  } const itens[] = {
      {5003, "FACA DE DESOSSA 6 POL.", 10, 50, "000", 5, 0, 0, 0},
      {5001, "EMBALAGEM PLÁSTICA A VÁCUO 30X40", 100, 2, "010", 0, 280, 18, 26.4},
  };
  for (const auto& i : itens) {
    const double valor = i.quantidade * i.unitario;
    Exec(db,
         "INSERT INTO ZELTA_MAT.ITEM_ENTRADA (SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA,"
         " CODIGO_MATERIAL, DESCRICAO, CODIGO_UNIDADE_MEDIDA, QUANTIDADE, VALOR_UNITARIO,"
         " VALOR_TOTAL, CODIGO_NATUREZA_OPERACAO, BASE_CALCULO_ICMS, ALIQUOTA_ICMS, VALOR_ICMS,"
         " DESCONTO_NOTA, DESPESAS_ACESSORIAS, VALOR_DESCONTO_ITEM, CODIGO_ALMOXARIFADO, ICMS,"
         " VALOR_ICMS_NFE, QUANTIDADE_UND, QUANTIDADE_CONVERSAO, VALOR_UNITARIO_ITEM,"
         " VALOR_MERCADORIA, ACRESCIMO_NOTA, TRIBUTACAO_ALTERADA_MANUAL,"
         " CODIGO_SITUACAO_TRIBUTARIA, SITUACAO_TRIBUTARIA_IPI, ALIQUOTA_IPI, IPI,"
         " BASE_CALCULO_IPI, VALOR_IPI, VALOR_IPI_NFE, BASE_CALCULO_ICMS_ST, ALIQUOTA_ICMS_ST,"
         " VALOR_ICMS_ST, SITUACAO_TRIBUTARIA_PIS)"
         " VALUES (ZELTA_MAT.SQ_ITEM_ENTRADA.NEXTVAL, :N, :MAT, :D, 'UN', :Q, :U, :V, 1101, :V,"
         " 12, :I, 0, 0, 0, :ALM, 12, :I, :Q, :Q, :U, :V, 0, 0, :CST, :CSTIPI, :AIPI, :AIPI,"
         " :BIPI, :VIPI, :VIPI, :BST, :AST, :VST, '70')",
         {{"N", chave},
          {"MAT", i.material},
          {"D", i.descricao},
          {"Q", i.quantidade},
          {"U", i.unitario},
          {"V", valor},
          {"I", std::round(valor * 12) / 100},
          {"ALM", kAlmoxarifadoEntradaDemo},
          {"CST", i.icms},
          {"CSTIPI", i.ipi > 0 ? "000" : "049"},
          {"AIPI", i.ipi},
          {"BIPI", i.ipi > 0 ? valor : 0.0},
          {"VIPI", std::round(valor * i.ipi) / 100},
          {"BST", i.baseSt},
          {"AST", i.aliquotaSt},
          {"VST", i.valorSt}});
  }
}

}  // namespace

void CriaItensEntradaDemo(data::TDatabase& db) {
  Exec(db,
       "INSERT INTO ZELTA_MAT.NATUREZA_OPERACAO (CODIGO_NATUREZA_OPERACAO, TIPO_NATUREZA,"
       " DESCRICAO, NOME, OPERACAO) SELECT 1152, 'DE',"
       " 'TRANSFERÊNCIA PARA COMERCIALIZAÇÃO', 'TRANSFERÊNCIA PARA COMERCIALIZAÇÃO', 'E' FROM DUAL"
       " WHERE NOT EXISTS (SELECT 1 FROM ZELTA_MAT.NATUREZA_OPERACAO"
       "                    WHERE CODIGO_NATUREZA_OPERACAO = 1152)");
  Categoria(db, kCategoriaImportacaoDiretaDemo, "IMPORTAÇÃO DIRETA", 1, 0);
  Categoria(db, kCategoriaComplementoPrecoDemo, "COMPLEMENTO DE PREÇO", 0, 1);
  // The transfer's item: ICMS deferred to the branch's exit ("090").
  Nota(db, kNotaTransferencia090Demo, kCategoriaTransferenciaIcmsDemo, 2, 0,
       {{5001, "EMBALAGEM PLÁSTICA A VÁCUO 30X40", 200, 1.25, 0, 1152, "090", 0, 0}});
  // The import's item: its base typed from the import declaration (goods, duties and fees).
  Nota(db, kNotaImportacaoBaseDigitadaDemo, kCategoriaImportacaoDiretaDemo, 3, 0,
       {{5003, "FACA DE DESOSSA 6 POL.", 10, 12.00, 0, 3102, "000", 150.00, 12}});
  // 25,00 of discount typed on the header, spread over the two items by their value.
  Nota(db, kNotaDescontoCabecalhoDemo, kCategoriaCompraDemo, 4, 0,
       {{5001, "EMBALAGEM PLÁSTICA A VÁCUO 30X40", 100, 1.50, 15.00, 1101, "000", 135.00, 12},
        {5003, "FACA DE DESOSSA 6 POL.", 2, 50.00, 10.00, 1101, "000", 90.00, 12}});
  // 100 knives for 1.000,00, then 200,00 more on their price.
  Nota(db, kNotaPrecoComplementadoDemo, kCategoriaCompraDemo, 6, 0,
       {{5003, "FACA DE DESOSSA 6 POL.", 100, 10.00, 0, 1101, "000", 1000.00, 12}});
  Nota(db, kNotaComplementoPrecoDemo, kCategoriaComplementoPrecoDemo, 5,
       kNotaPrecoComplementadoDemo,
       {{5003, "FACA DE DESOSSA 6 POL.", 1, 200.00, 0, 1101, "000", 200.00, 12}});
}

void CriaRateioPorItemDemo(data::TDatabase& db) {
  Categoria(db, kCategoriaRateioPorItemDemo, "COMPRA PARA MANUTENÇÃO COM RATEIO POR ITEM", 0, 0);
  Exec(
      db,
      "UPDATE ZELTA_MAT.CATEGORIA_NOTA_ENTRADA SET ESTOQUE = 1, OBJETO_CUSTO_ITEM_NOTA_ENTRADA = 1,"
      " INFORMAR_EQUIPAMENTO_ITEM = 1 WHERE SEQUENCIAL_CATEGORIA_ENTRADA = :C",
      {{"C", kCategoriaRateioPorItemDemo}});
  Nota(db, kNotaRateioPorItemDemo, kCategoriaRateioPorItemDemo, 1, 0,
       {{5003, "FACA DE DESOSSA 6 POL.", 25, 50.00, 0, 1101, "000", 1250.00, 12}});
}

void CriaLoteValidadeDemo(data::TDatabase& db) {
  for (auto [unidade, descricao] :
       {std::pair{"KG", "QUILOGRAMA"}, std::pair{"SC", "SACO"}, std::pair{"PCT", "PACOTE"}})
    Exec(db,
         "INSERT INTO ZELTA_MAT.UNIDADE_MEDIDA (CODIGO_UNIDADE_MEDIDA, DESCRICAO) SELECT :U, :D"
         " FROM DUAL WHERE NOT EXISTS (SELECT 1 FROM ZELTA_MAT.UNIDADE_MEDIDA"
         "                              WHERE CODIGO_UNIDADE_MEDIDA = :U)",
         {{"U", std::string(unidade)}, {"D", std::string(descricao)}});
  Exec(db,
       "INSERT INTO ZELTA_MAT.MATERIAL (CODIGO_MATERIAL, NOME, CODIGO_UNIDADE_MEDIDA,"
       " CODIGO_ALMOXARIFADO, UTILIZA_LOTE_VALIDADE) VALUES (:M, 'SEMENTE DE SOJA CERTIFICADA',"
       " 'KG', :A, 'S')",
       {{"M", kMaterialLoteValidadeDemo}, {"A", kAlmoxarifadoEntradaDemo}});
  Exec(db,
       "INSERT INTO ZELTA_MAT.ESTOQUE (CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, ATIVO)"
       " VALUES (:M, :A, 1)",
       {{"M", kMaterialLoteValidadeDemo}, {"A", kAlmoxarifadoEntradaDemo}});
  struct {
    std::int64_t chave;
    const char* descricao;
    const char* unidade;
    int porCaixa;
  } const produtos[] = {{kProdutoSacoLoteDemo, "SEMENTE DE SOJA SACO 40 KG", "SC", 40},
                        {kProdutoPacoteLoteDemo, "SEMENTE DE SOJA PACOTE 1 KG", "PCT", 1}};
  for (const auto& p : produtos)
    Exec(db,
         "INSERT INTO ZELTA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, UNIDADE,"
         " CODIGO_UNIDADE_MEDIDA, CODIGO_MATERIAL, QUANTIDADE_CAIXA)"
         " VALUES (:K, :C, :D, :U, :U, :M, :Q)",
         {{"K", p.chave},
          {"C", std::to_string(p.chave)},
          {"D", std::string(p.descricao)},
          {"U", std::string(p.unidade)},
          {"M", kMaterialLoteValidadeDemo},
          {"Q", p.porCaixa}});
  // Seed goes into stock.
  Categoria(db, kCategoriaLoteValidadeDemo, "COMPRA DE SEMENTES", 0, 0);
  Exec(db,
       "UPDATE ZELTA_MAT.CATEGORIA_NOTA_ENTRADA SET ESTOQUE = 1"
       " WHERE SEQUENCIAL_CATEGORIA_ENTRADA = :C",
       {{"C", kCategoriaLoteValidadeDemo}});
  Nota(db, kNotaLoteValidadeDemo, kCategoriaLoteValidadeDemo, 1, 0,
       {{kMaterialLoteValidadeDemo, "SEMENTE DE SOJA CERTIFICADA", 100, 9.80, 0, 1101, "000",
         980.00, 12}});
  // Bought by the kilo, the material's own unit.
  Exec(db,
       "UPDATE ZELTA_MAT.ITEM_ENTRADA SET CODIGO_UNIDADE_MEDIDA = 'KG'"
       " WHERE SEQUENCIAL_NOTA_ENTRADA = (SELECT SEQUENCIAL_NOTA_ENTRADA"
       "   FROM ZELTA_MAT.NOTA_ENTRADA WHERE NOTA_ENTRADA = :N AND CODIGO_EMPRESA = 1)",
       {{"N", kNotaLoteValidadeDemo}});
  RegrasGeraisCategoriaDemo(db, kCategoriaLoteValidadeDemo, kRegrasLoteValidadeDemo);
  NotaIpiSubstituicao(db);
}

void CriaRecepcaoFisicaDemo(data::TDatabase& db) {
  for (const char* tabela : {"ZELTA_MAT.ALMOXARIFADO", "ZELTA_MAT.V_ALMOXARIFADO"})
    Exec(db,
         std::string("INSERT INTO ") + tabela +
             " (CODIGO_ALMOXARIFADO, DESCRICAO, CODIGO_EMPRESA)"
             " VALUES (:A, 'ALMOXARIFADO DE MANUTENÇÃO', 1)",
         {{"A", kAlmoxarifadoManutencaoDemo}});
  // Each used as it arrives: the tape and the boxes on the packing line, the gloves in the
  // workshop. The boxes are kept in both stores.
  struct {
    std::int64_t codigo;
    const char* nome;
    std::int64_t almoxarifado;
    bool produto;  // a product the dock receives
  } const materiais[] = {
      {kMaterialFitaRecepcaoDemo, "FITA ADESIVA PARA LACRE DE CAIXAS", kAlmoxarifadoEntradaDemo,
       true},
      {kMaterialCaixaRecepcaoDemo, "CAIXA DE PAPELÃO ONDULADO 60X40", kAlmoxarifadoEntradaDemo,
       true},
      {kMaterialLuvaRecepcaoDemo, "LUVA NITRÍLICA DE PROTEÇÃO", kAlmoxarifadoManutencaoDemo, false},
  };
  for (const auto& m : materiais) {
    Exec(db,
         "INSERT INTO ZELTA_MAT.MATERIAL (CODIGO_MATERIAL, NOME, CODIGO_UNIDADE_MEDIDA,"
         " CODIGO_ALMOXARIFADO, TIPO_MATERIAL, APLICACAO_DIRETA, SITUACAO)"
         " VALUES (:M, :N, 'UN', :A, 'M', 1, 'D')",
         {{"M", m.codigo}, {"N", std::string(m.nome)}, {"A", m.almoxarifado}});
    if (m.produto)
      Exec(db,
           "INSERT INTO ZELTA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, UNIDADE,"
           " CODIGO_MATERIAL) VALUES (:M, :P, :N, 'UN', :M)",
           {{"M", m.codigo}, {"P", std::to_string(m.codigo)}, {"N", std::string(m.nome)}});
  }
  for (auto [material, almoxarifado] :
       {std::pair{kMaterialFitaRecepcaoDemo, kAlmoxarifadoEntradaDemo},
        std::pair{kMaterialCaixaRecepcaoDemo, kAlmoxarifadoEntradaDemo},
        std::pair{kMaterialCaixaRecepcaoDemo, kAlmoxarifadoManutencaoDemo},
        std::pair{kMaterialLuvaRecepcaoDemo, kAlmoxarifadoManutencaoDemo}})
    Exec(db,
         "INSERT INTO ZELTA_MAT.ESTOQUE (CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, ATIVO)"
         " VALUES (:M, :A, 1)",
         {{"M", material}, {"A", almoxarifado}});
  // The last line books 50 of the boxes into the maintenance store, though the dock received
  // all 150 into the supplies warehouse.
  const char* fita = "FITA ADESIVA PARA LACRE DE CAIXAS";
  const char* caixa = "CAIXA DE PAPELÃO ONDULADO 60X40";
  Nota(db, kNotaRecepcaoFisicaDemo, kCategoriaCompraDemo, 2, 0,
       {{kMaterialFitaRecepcaoDemo, fita, 30, 4.50, 0, 1101, "000", 135.00, 12},
        {kMaterialCaixaRecepcaoDemo, caixa, 100, 3.20, 0, 1101, "000", 320.00, 12},
        {kMaterialLuvaRecepcaoDemo, "LUVA NITRÍLICA DE PROTEÇÃO", 20, 8.50, 0, 1101, "000", 170.00,
         12, kAlmoxarifadoManutencaoDemo},
        {kMaterialCaixaRecepcaoDemo, caixa, 50, 3.20, 0, 1101, "000", 160.00, 12,
         kAlmoxarifadoManutencaoDemo}});
  const rtl::Variant nota = Scalar(db,
                                   "SELECT SEQUENCIAL_NOTA_ENTRADA FROM ZELTA_MAT.NOTA_ENTRADA"
                                   " WHERE NOTA_ENTRADA = :N AND CODIGO_EMPRESA = 1",
                                   {{"N", kNotaRecepcaoFisicaDemo}});
  Exec(db,
       "UPDATE ZELTA_MAT.ITEM_ENTRADA SET APLICACAO_DIRETA = 1 WHERE SEQUENCIAL_NOTA_ENTRADA = :K",
       {{"K", nota}});
  // The dock's reception, closed the day the note came in: the tape and the boxes.
  const rtl::TDateTime recepcao = rtl::DateOf(db.Now()) - 2;
  Exec(db,
       "INSERT INTO ZELTA_VEN.RECEPCAO_PRODUTO (ID_RECEPCAO_PRODUTO, CODIGO_EMPRESA,"
       " DATA_RECEPCAO, TIPO_RECEPCAO, NUMERO_NOTA_ENTRADA, SERIE, ID_ENTIDADE, DATA_ENCERRAMENTO)"
       " SELECT :R, 1, :D, 'C', :N, '1', ID_ENTIDADE, :D FROM ZELTA_MAT.FORNECEDOR"
       " WHERE CODIGO_FORNECEDOR = :F",
       {{"R", kRecepcaoFisicaDemo},
        {"D", recepcao},
        {"N", kNotaRecepcaoFisicaDemo},
        {"F", kFornecedorEntradaDemo}});
  struct {
    std::int64_t material;
    double quantidade, peso;
  } const recebidos[] = {{kMaterialFitaRecepcaoDemo, 30, 6},
                         {kMaterialCaixaRecepcaoDemo, 150, 165}};
  std::int64_t linha = kRecepcaoFisicaDemo;
  for (const auto& r : recebidos)
    Exec(db,
         "INSERT INTO ZELTA_VEN.ITEM_RECEPCAO_PRODUTO (ID_ITEM_RECEPCAO_PRODUTO,"
         " ID_RECEPCAO_PRODUTO, SEQUENCIAL_PRODUTO, QUANTIDADE, PESO, CODIGO_ALMOXARIFADO)"
         " VALUES (:I, :R, :P, :Q, :KG, :A)",
         {{"I", linha++},
          {"R", kRecepcaoFisicaDemo},
          {"P", r.material},
          {"Q", r.quantidade},
          {"KG", r.peso},
          {"A", kAlmoxarifadoEntradaDemo}});
  Exec(db,
       "UPDATE ZELTA_MAT.NOTA_ENTRADA SET ID_RECEPCAO_PRODUTO = :R"
       " WHERE SEQUENCIAL_NOTA_ENTRADA = :K",
       {{"R", kRecepcaoFisicaDemo}, {"K", nota}});
}

}  // namespace hostdb
