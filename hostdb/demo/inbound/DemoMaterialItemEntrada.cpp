#include "hostdb/demo/inbound/DemoMaterialItemEntrada.h"

#include <map>
#include <string>

#include "hostdb/demo/inbound/DemoNotasEntrada.h"
#include "hostdb/standins/Sql.h"
#include "hostdb/standins/StandInsNFe.h"
#include "platform/data/DBTables.h"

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
       " CODIGO_PRODUTO_FORNECEDOR) VALUES (:M, :F, :C)",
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
}

}  // namespace hostdb
