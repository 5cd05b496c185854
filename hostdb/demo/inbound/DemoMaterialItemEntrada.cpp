#include "hostdb/demo/inbound/DemoMaterialItemEntrada.h"

#include <map>
#include <string>

#include "hostdb/demo/inbound/DemoNotasEntrada.h"
#include "hostdb/standins/Sql.h"
#include "hostdb/standins/StandInsNFe.h"
#include "platform/data/DBTables.h"
#include "platform/rtl/SysUtils.h"

namespace hostdb {

namespace {

// A copy of a row of the demo with some columns changed: the new rows keep every setting of
// the rows the tests already know, so they differ only where they mean to.
void CopiaLinha(data::TDatabase& db, const std::string& tabela, const std::string& chave,
                const rtl::Variant& valor, const std::map<std::string, rtl::Variant>& muda) {
  data::TQuery origem(&db);
  origem.SetSQLText("SELECT * FROM " + tabela + " WHERE " + chave + " = :CHAVE");
  origem.ParamByName("CHAVE")->SetValue(valor);
  origem.Open();
  std::string colunas, valores;
  for (int i = 0; i < origem.FieldCount(); ++i) {
    const std::string nome = origem.Fields()[i]->FieldName();
    colunas += (i ? ", " : "") + nome;
    valores += (i ? ", :" : ":") + nome;
  }
  data::TQuery grava(&db);
  grava.SetSQLText("INSERT INTO " + tabela + " (" + colunas + ") VALUES (" + valores + ")");
  for (int i = 0; i < origem.FieldCount(); ++i) {
    data::TField* f = origem.Fields()[i];
    auto m = muda.find(f->FieldName());
    grava.ParamByName(f->FieldName())->SetValue(m == muda.end() ? f->Value() : m->second);
  }
  grava.ExecSQL();
}

}  // namespace

void CriaMaterialItemEntradaDemo(data::TDatabase& db) {
  // The fleet of company 1 fills up with group 67, family 67.
  Exec(db,
       "INSERT INTO ZELTA_FRO.PARAMETRO_EMPRESA (CODIGO_EMPRESA, CODIGO_GRUPO_COMBUSTIVEL,"
       " CODIGO_FAMILIA_COMBUSTIVEL) VALUES (1, 67, 67)");
  struct TMaterial {
    std::int64_t codigo;
    const char* nome;
    const char* situacao;
    std::int64_t almoxarifado;  // its own warehouse
    int grupo;
  } const materiais[] = {
      {kMaterialCombustivelDemo, "ÓLEO DIESEL S10", "D", kAlmoxarifadoEntradaDemo, 67},
      {kMaterialBloqueadoDemo, "LUVA NITRÍLICA DESCARTÁVEL", "B", kAlmoxarifadoEntradaDemo, 68},
      {kMaterialOutraEmpresaDemo, "DETERGENTE ALCALINO CLORADO", "D", kAlmoxarifadoEntradaDemo + 1,
       68},
  };
  for (const TMaterial& m : materiais) {
    Exec(db,
         "INSERT INTO ZELTA_MAT.MATERIAL (CODIGO_MATERIAL, NOME, CODIGO_UNIDADE_MEDIDA,"
         " CODIGO_ALMOXARIFADO, SITUACAO, TIPO_MATERIAL, CODIGO_GRUPO, CODIGO_FAMILIA)"
         " VALUES (:M, :N, 'UN', :A, :S, 'M', :G, :G)",
         {{"M", m.codigo}, {"N", m.nome}, {"A", m.almoxarifado}, {"S", m.situacao},
          {"G", m.grupo}});
    // Kept in both companies' supplies warehouses.
    for (int e = 0; e < 2; ++e)
      Exec(db,
           "INSERT INTO ZELTA_MAT.ESTOQUE (CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, ATIVO)"
           " VALUES (:M, :A, 1)",
           {{"M", m.codigo}, {"A", kAlmoxarifadoEntradaDemo + e}});
  }
  Exec(db,
       "INSERT INTO ZELTA_MAT.MATERIAL_FORNECEDOR (CODIGO_MATERIAL, CODIGO_FORNECEDOR,"
       " CODIGO_MATERIAL_FORNECEDOR) VALUES (:M, :F, :C)",
       {{"M", kMaterialCombustivelDemo},
        {"F", kFornecedorEntradaDemo},
        {"C", kCodigoFornecedorCombustivelDemo}});

  // The foreign exporter: an entity without a Brazilian tax id, of the state "EX".
  const rtl::Variant entidade =
      Scalar(db, "SELECT ID_ENTIDADE FROM ZELTA_MAT.FORNECEDOR WHERE CODIGO_FORNECEDOR = :F",
             {{"F", kFornecedorEntradaDemo}});
  CopiaLinha(db, "ZELTA_VEN.ENTIDADE", "ID_ENTIDADE", entidade,
             {{"ID_ENTIDADE", kExportadorDemo},
              {"CODIGO_ENTIDADE", kExportadorDemo},
              {"NOME", std::string("PAMPAS MEAT TRADING S.A.")},
              {"TIPO_PESSOA", std::string("J")},
              {"CPF_CNPJ", rtl::Variant()}});
  CopiaLinha(db, "ZELTA_MAT.FORNECEDOR", "CODIGO_FORNECEDOR", kFornecedorEntradaDemo,
             {{"CODIGO_FORNECEDOR", kExportadorDemo},
              {"RAZAO_SOCIAL", std::string("PAMPAS MEAT TRADING S.A.")},
              {"NOME_FANTASIA", std::string("PAMPAS MEAT")},
              {"CGC", rtl::Variant()},
              {"UF", std::string("EX")},
              {"ID_ENTIDADE", kExportadorDemo}});
  // An import category, as the purchase one but for goods from abroad.
  CopiaLinha(db, "ZELTA_MAT.CATEGORIA_NOTA_ENTRADA", "SEQUENCIAL_CATEGORIA_ENTRADA",
             kCategoriaCompraDemo,
             {{"SEQUENCIAL_CATEGORIA_ENTRADA", kCategoriaImportacaoDemo},
              {"DESCRICAO", std::string("IMPORTAÇÃO DE INSUMOS")},
              {"IMPORTACAO", 1}});
  // The import note, open, bought through the demo's supplier (the importer of record) from
  // the foreign exporter; the purchase note's item carries the declaration.
  const std::int64_t compra =
      Scalar(db,
             "SELECT SEQUENCIAL_NOTA_ENTRADA FROM ZELTA_MAT.NOTA_ENTRADA"
             " WHERE NOTA_ENTRADA = 45101 AND CODIGO_EMPRESA = 1")
          .AsInteger();
  const std::int64_t nota = NextVal(db, "ZELTA_MAT.SQ_NOTA_ENTRADA");
  // The company issues the import's own NF-e: its key carries the company's CNPJ.
  const rtl::Variant emissao = Scalar(
      db, "SELECT DATA_EMISSAO FROM ZELTA_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :N",
      {{"N", compra}});
  const std::string chave = ChaveAcessoNFe(
      "RS", emissao.AsDateTime(),
      Scalar(db, "SELECT CNPJ FROM ZELTA_FIS.EMPRESA WHERE CODIGO_EMPRESA = 1").AsString(), "1",
      kNotaImportacaoDemo, "06700101");
  CopiaLinha(db, "ZELTA_MAT.NOTA_ENTRADA", "SEQUENCIAL_NOTA_ENTRADA", compra,
             {{"SEQUENCIAL_NOTA_ENTRADA", nota},
              {"NOTA_ENTRADA", kNotaImportacaoDemo},
              {"SEQUENCIAL_CATEGORIA_ENTRADA", kCategoriaImportacaoDemo},
              {"CHAVE_ACESSO_NFE", chave},
              {"SENHA", NextVal(db, "ZELTA_MAT.SQ_SENHA_NOTA")}});
  const rtl::Variant itemCompra = Scalar(
      db, "SELECT MIN(SEQUENCIAL_ITEM_ENTRADA) FROM ZELTA_MAT.ITEM_ENTRADA"
          " WHERE SEQUENCIAL_NOTA_ENTRADA = :N",
      {{"N", compra}});
  const std::int64_t item = NextVal(db, "ZELTA_MAT.SQ_ITEM_ENTRADA");
  CopiaLinha(db, "ZELTA_MAT.ITEM_ENTRADA", "SEQUENCIAL_ITEM_ENTRADA", itemCompra,
             {{"SEQUENCIAL_ITEM_ENTRADA", item},
              {"SEQUENCIAL_NOTA_ENTRADA", nota},
              {"CODIGO_NATUREZA_OPERACAO", 3101.0},
              {"TIPO_DI", 0},
              {"NUMERO_DI", std::string("2612345678")},
              {"DATA_REGISTRO_DI", rtl::TDateTime(46090)},
              {"ID_ENTIDADE_EXPORTADOR", kExportadorDemo},
              {"CODIGO_FORNECEDOR_EXPORTADOR", kExportadorDemo},
              {"UF_DESEMBARACO", std::string("RS")},
              {"LOCAL_DESEMBARACO", std::string("PORTO DE RIO GRANDE")},
              {"DATA_DESEMBARACO", rtl::TDateTime(46092)},
              {"BASE_CALCULO_IMPORTACAO", 1250.0},
              {"DESPESAS_ADUANEIRAS", 85.0},
              {"VALOR_IMPOSTO_IMPORTACAO", 125.0},
              {"IOF", 0.0},
              {"TPVIA_TRANSPORTE_INTERMEDIARIO", 1},
              {"IMPORT_VALOR_ADICIONAL_RENOV", 31.25},
              {"IMPORT_TIPO_INTERMEDIADOR", 1}});
  for (int n = 1; n <= 2; ++n)
    Exec(db,
         "INSERT INTO ZELTA_MAT.ITEM_ENTRADA_ADICAO (ID_ITEM_ENTRADA_ADICAO,"
         " SEQUENCIAL_ITEM_ENTRADA, NUMERO_ADICAO, CODIGO_FABRICANTE, DESCONTO)"
         " VALUES (:I, :IT, :N, :F, :D)",
         {{"I", NextVal(db, "ZELTA_MAT.SQ_ITEM_ENTRADA_ADICAO")},
          {"IT", item},
          {"N", n},
          {"F", kExportadorDemo},
          {"D", n == 1 ? 0.0 : 12.5}});

  // Pallets stored at a general warehouse come back. The warehouse is both the company's client
  // (it received the remittance) and its supplier (it sends the return), under one entity. The
  // remittance went out in series 9 under a number below the invoices', so it changes nothing
  // of the company's numbering.
  const rtl::TDateTime hoje = rtl::DateOf(db.Now());
  const std::string cnpjArmazem = CnpjComDigitos("867501000001");
  CopiaLinha(db, "ZELTA_VEN.ENTIDADE", "ID_ENTIDADE", entidade,
             {{"ID_ENTIDADE", kArmazemGeralDemo},
              {"CODIGO_ENTIDADE", kArmazemGeralDemo},
              {"NOME", std::string("ARMAZÉNS GERAIS DO TAQUARI LTDA")},
              {"TIPO_PESSOA", std::string("J")},
              {"CPF_CNPJ", cnpjArmazem}});
  CopiaLinha(db, "ZELTA_MAT.FORNECEDOR", "CODIGO_FORNECEDOR", kFornecedorEntradaDemo,
             {{"CODIGO_FORNECEDOR", kArmazemGeralDemo},
              {"RAZAO_SOCIAL", std::string("ARMAZÉNS GERAIS DO TAQUARI LTDA")},
              {"NOME_FANTASIA", std::string("ARMAZÉNS TAQUARI")},
              {"CGC", cnpjArmazem},
              {"ID_ENTIDADE", kArmazemGeralDemo}});
  CopiaLinha(db, "ZELTA_FIN.CLIENTE", "CODIGO_CLIENTE", kClienteEntradaDemo,
             {{"CODIGO_CLIENTE", kArmazemGeralDemo},
              {"RAZAO_SOCIAL", std::string("ARMAZÉNS GERAIS DO TAQUARI LTDA")},
              {"NOME_FANTAZIA", std::string("ARMAZÉNS TAQUARI")},
              {"CGC", cnpjArmazem},
              {"ID_ENTIDADE", kArmazemGeralDemo}});
  Exec(db,
       "INSERT INTO ZELTA_MAT.MATERIAL (CODIGO_MATERIAL, NOME, CODIGO_UNIDADE_MEDIDA,"
       " CODIGO_ALMOXARIFADO, SITUACAO, TIPO_MATERIAL, CODIGO_GRUPO, CODIGO_FAMILIA)"
       " VALUES (:M, 'PALETE PBR DE MADEIRA 1,00 X 1,20', 'UN', :A, 'D', 'M', 68, 68)",
       {{"M", kMaterialPaleteDemo}, {"A", kAlmoxarifadoEntradaDemo}});
  Exec(db,
       "INSERT INTO ZELTA_MAT.ESTOQUE (CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, ATIVO)"
       " VALUES (:M, :A, 1)",
       {{"M", kMaterialPaleteDemo}, {"A", kAlmoxarifadoEntradaDemo}});
  Exec(db,
       "INSERT INTO ZELTA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, UNIDADE,"
       " CODIGO_MATERIAL) VALUES (:M, :C, 'PALETE PBR DE MADEIRA 1,00 X 1,20', 'UN', :M)",
       {{"M", kMaterialPaleteDemo}, {"C", std::to_string(kMaterialPaleteDemo)}});
  Exec(db,
       "INSERT INTO ZELTA_VEN.CATEGORIA_PEDIDO (SEQUENCIAL_CATEGORIA_PEDIDO, DESCRICAO, ATIVA,"
       " REMESSA_ARMAZENAGEM) VALUES (:K, 'REMESSA PARA ARMAZÉM GERAL', 1, 1)",
       {{"K", kCategoriaPedidoRemessaDemo}});
  const std::int64_t remessa = NextVal(db, "ZELTA_MAT.SQ_NOTA_SAIDA");
  Exec(db,
       "INSERT INTO ZELTA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA, NOTA_SAIDA,"
       " SITUACAO, CODIGO_CLIENTE, SEQUENCIAL_CATEGORIA_PEDIDO, CODIGO_NATUREZA_OPERACAO,"
       " ESPECIE, SERIE, DATA_SAIDA, DATA_EMISSAO, TOTAL_PRODUTOS, VALOR_TOTAL, ORIGEM, UF)"
       " VALUES (:K, 1, :N, 'I', :C, :CAT, 5905, 'NFE', '9', :D, :D, 1800, 1800, 'M', 'RS')",
       {{"K", remessa},
        {"N", kNotaRemessaArmazenagemDemo},
        {"C", kArmazemGeralDemo},
        {"CAT", kCategoriaPedidoRemessaDemo},
        {"D", hoje - 20}});
  Exec(db,
       "INSERT INTO ZELTA_VEN.ITEM_SAIDA_PRODUTO (ID_ITEM_SAIDA_PRODUTO, SEQUENCIAL_NOTA_SAIDA,"
       " SEQUENCIAL_PRODUTO, QUANTIDADE, VALOR_UNITARIO, CODIGO_UNIDADE_MEDIDA)"
       " VALUES (:I, :N, :P, 40, 45, 'UN')",
       {{"I", NextVal(db, "ZELTA_VEN.SQ_ITEM_SAIDA_PRODUTO")},
        {"N", remessa},
        {"P", kMaterialPaleteDemo}});
  Exec(db,
       "INSERT INTO ZELTA_MAT.NATUREZA_OPERACAO (CODIGO_NATUREZA_OPERACAO, TIPO_NATUREZA,"
       " DESCRICAO, NOME, OPERACAO) SELECT 1906, 'DE',"
       " 'RETORNO DE MERCADORIA REMETIDA PARA DEPÓSITO',"
       " 'RETORNO DE MERCADORIA REMETIDA PARA DEPÓSITO', 'E' FROM DUAL"
       " WHERE NOT EXISTS (SELECT 1 FROM ZELTA_MAT.NATUREZA_OPERACAO"
       "                    WHERE CODIGO_NATUREZA_OPERACAO = 1906)");
  CopiaLinha(db, "ZELTA_MAT.CATEGORIA_NOTA_ENTRADA", "SEQUENCIAL_CATEGORIA_ENTRADA",
             kCategoriaCompraDemo,
             {{"SEQUENCIAL_CATEGORIA_ENTRADA", kCategoriaRetornoArmazenagemDemo},
              {"DESCRICAO", std::string("RETORNO DE ARMAZENAGEM")},
              {"ESTOQUE", 1},
              {"REALIZAR_APONTAMENTO_RET_REM", 1}});
  // The return, open: half the pallets back, its item waiting for the remittance note. Entered
  // before the list's default period: the clerk widens it.
  const std::int64_t retorno = NextVal(db, "ZELTA_MAT.SQ_NOTA_ENTRADA");
  const rtl::TDateTime emissaoRetorno = hoje - 76;
  CopiaLinha(db, "ZELTA_MAT.NOTA_ENTRADA", "SEQUENCIAL_NOTA_ENTRADA", compra,
             {{"SEQUENCIAL_NOTA_ENTRADA", retorno},
              {"NOTA_ENTRADA", kNotaRetornoArmazenagemDemo},
              {"CODIGO_FORNECEDOR", kArmazemGeralDemo},
              {"SEQUENCIAL_CATEGORIA_ENTRADA", kCategoriaRetornoArmazenagemDemo},
              {"TOTAL_PRODUTOS", 900.0},
              {"VALOR_TOTAL", 900.0},
              {"DATA_EMISSAO", emissaoRetorno},
              {"DATA_ENTRADA", hoje - 75},
              {"CHAVE_ACESSO_NFE", ChaveAcessoNFe("RS", emissaoRetorno, cnpjArmazem, "1",
                                                  kNotaRetornoArmazenagemDemo, "06750201")},
              {"SENHA", NextVal(db, "ZELTA_MAT.SQ_SENHA_NOTA")}});
  CopiaLinha(db, "ZELTA_MAT.ITEM_ENTRADA", "SEQUENCIAL_ITEM_ENTRADA", itemCompra,
             {{"SEQUENCIAL_ITEM_ENTRADA", NextVal(db, "ZELTA_MAT.SQ_ITEM_ENTRADA")},
              {"SEQUENCIAL_NOTA_ENTRADA", retorno},
              {"CODIGO_MATERIAL", kMaterialPaleteDemo},
              {"DESCRICAO", std::string("PALETE PBR DE MADEIRA 1,00 X 1,20")},
              {"CODIGO_NATUREZA_OPERACAO", 1906.0},
              {"QUANTIDADE", 20.0},
              {"QUANTIDADE_UND", 20.0},
              {"QUANTIDADE_CONVERSAO", 20.0},
              {"VALOR_UNITARIO", 45.0},
              {"VALOR_UNITARIO_ITEM", 45.0},
              {"VALOR_TOTAL", 900.0},
              {"VALOR_MERCADORIA", 900.0},
              {"BASE_CALCULO_ICMS", 0.0},
              {"ICMS", 0.0},
              {"ALIQUOTA_ICMS", 0.0},
              {"VALOR_ICMS", 0.0},
              {"VALOR_ICMS_NFE", 0.0},
              {"CODIGO_SITUACAO_TRIBUTARIA", std::string("090")}});

  // The supplier's documents come in units of one: the materials an import maps them to take
  // them at a factor of 1.
  for (auto [id, material] : {std::pair<std::int64_t, std::int64_t>{887101, 5001},
                              {887102, 5003},
                              {887103, kMaterialCombustivelDemo}})
    Exec(db,
         "INSERT INTO ZELTA_MAT.CONVERSAO_UNIDADE (ID_CONVERSAO_UNIDADE, CODIGO_MATERIAL,"
         " CODIGO_UNIDADE_MEDIDA, UNIDADE_MEDIDA_CONVERSAO, FATOR) VALUES (:I, :M, 'UN', 'UN', 1)",
         {{"I", id}, {"M", material}});
}

}  // namespace hostdb
