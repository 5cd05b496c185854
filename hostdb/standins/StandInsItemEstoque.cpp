// Stand-ins of the stock functions an order item reads:
//   ZELTA_MAT.PKG_SALDO_ESTOQUE.PPL_SALDO_DISPONIVEL(empresa, almoxarifado, material, hoje,
//                                                    embarque)
//       pipelined: a row per product of the material with its saleable balance in the company's
//       warehouse (SEQUENCIAL_PRODUTO, CODIGO_MATERIAL, QTDE_DISPONIVEL_PRODUCAO,
//       PESO_DISPONIVEL_PRODUCAO); warehouse 0 reads every warehouse of the company
//   ZELTA_MAT.PKG_SALDO_ESTOQUE.PPL_SALDO_COMERCIAL_DISPONIVEL(almoxarifado, material, hoje,
//                                                              embarque)
//       pipelined: the same balance of the warehouse whatever its company (SEQUENCIAL_PRODUTO,
//       CODIGO_MATERIAL, QUANTIDADE_DISPONIVEL, PESO_DISPONIVEL)
//   ZELTA_VEN.PKG_DISPONIBILIDADE_PRODUTO.ESTOQUE_DISPONIVEL_COTA(p_codigo_empresa,
//       p_sequencial_produto, p_sequencial_regiao_venda, p_sequencial_setor_venda, p_data,
//       p_id_campanha_fifo)
//       the day's quota of the product for the region (rows without a region count for every
//       region) and campaign, less the units of the open orders of that day already taken
//       from it
// The balances come from ZELTA_MAT.SALDO_COMERCIAL, the quotas from ZELTA_VEN.COTA_ESTOQUE_PRODUTO.
#include "hostdb/standins/Sql.h"
#include "hostdb/standins/StandIns.h"
#include "platform/data/DBTables.h"
#include "platform/data/StoredCode.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/SysUtils.h"

namespace hostdb {

namespace {

using Linhas = std::vector<std::vector<rtl::Variant>>;

const rtl::Variant& Argumento(data::StoredCall& c, int posicao, const char* nome) {
  static const rtl::Variant nulo;
  if (c.HasArg(nome)) return c.Arg(nome);
  if (posicao < c.Count() && c.Args()[posicao].Name.empty()) return c.Arg(posicao);
  return nulo;
}

Linhas Saldos(data::TDatabase& db, const rtl::Variant* empresa, const rtl::Variant& almoxarifado,
              const rtl::Variant& material) {
  Linhas linhas;
  if (almoxarifado.IsNull() || material.IsNull()) return linhas;
  data::TQuery q(&db);
  // Warehouse 0 with a company: every warehouse of the company (the list of pending cuts).
  const bool todos = empresa && rtl::StrToFloatDef(almoxarifado.AsString(), -1) == 0;
  q.SetSQLText(std::string("SELECT SEQUENCIAL_PRODUTO, CODIGO_MATERIAL,"
                           " SUM(NVL(QUANTIDADE_DISPONIVEL, 0)), SUM(NVL(PESO_DISPONIVEL, 0))"
                           " FROM ZELTA_MAT.SALDO_COMERCIAL"
                           " WHERE CODIGO_MATERIAL = :M") +
               (todos ? "" : " AND CODIGO_ALMOXARIFADO = :A") +
               (empresa ? " AND CODIGO_EMPRESA = :E" : "") +
               " GROUP BY SEQUENCIAL_PRODUTO, CODIGO_MATERIAL ORDER BY SEQUENCIAL_PRODUTO");
  if (!todos) q.ParamByName("A")->SetAsFloat(rtl::StrToFloatDef(almoxarifado.AsString(), -1));
  q.ParamByName("M")->SetAsFloat(rtl::StrToFloatDef(material.AsString(), -1));
  if (empresa) q.ParamByName("E")->SetAsFloat(rtl::StrToFloatDef(empresa->AsString(), -1));
  q.Open();
  for (; !q.Eof(); q.Next())
    linhas.push_back({q.Fields()[0]->Value(), q.Fields()[1]->Value(), q.Fields()[2]->Value(),
                      q.Fields()[3]->Value()});
  return linhas;
}

}  // namespace

void RegisterItemStockStandIns(data::TDatabase& db) {
  data::StoredCodeRegistry& reg = db.StoredCode();

  reg.RegisterPipelined(
      "ZELTA_MAT.PKG_SALDO_ESTOQUE.PPL_SALDO_DISPONIVEL",
      data::PipelinedRoutine{{"SEQUENCIAL_PRODUTO NUMBER", "CODIGO_MATERIAL NUMBER",
                              "QTDE_DISPONIVEL_PRODUCAO NUMBER", "PESO_DISPONIVEL_PRODUCAO NUMBER"},
                             5,
                             [](data::StoredCall& c) {
                               const rtl::Variant empresa = Argumento(c, 0, "P_CODIGO_EMPRESA");
                               return Saldos(c.Database(), &empresa,
                                             Argumento(c, 1, "P_CODIGO_ALMOXARIFADO"),
                                             Argumento(c, 2, "P_CODIGO_MATERIAL"));
                             }});

  reg.RegisterPipelined(
      "ZELTA_MAT.PKG_SALDO_ESTOQUE.PPL_SALDO_COMERCIAL_DISPONIVEL",
      data::PipelinedRoutine{{"SEQUENCIAL_PRODUTO NUMBER", "CODIGO_MATERIAL NUMBER",
                              "QUANTIDADE_DISPONIVEL NUMBER", "PESO_DISPONIVEL NUMBER"},
                             4,
                             [](data::StoredCall& c) {
                               return Saldos(c.Database(), nullptr,
                                             Argumento(c, 0, "P_CODIGO_ALMOXARIFADO"),
                                             Argumento(c, 1, "P_CODIGO_MATERIAL"));
                             }});

  reg.Register("ZELTA_VEN.PKG_DISPONIBILIDADE_PRODUTO.ESTOQUE_DISPONIVEL_COTA",
               [](data::StoredCall& c) {
                 const rtl::Variant& empresa = Argumento(c, 0, "P_CODIGO_EMPRESA");
                 const rtl::Variant& produto = Argumento(c, 1, "P_SEQUENCIAL_PRODUTO");
                 const rtl::Variant& regiao = Argumento(c, 2, "P_SEQUENCIAL_REGIAO_VENDA");
                 const rtl::Variant& data = Argumento(c, 4, "P_DATA");
                 const rtl::Variant& campanha = Argumento(c, 5, "P_ID_CAMPANHA_FIFO");
                 if (empresa.IsNull() || produto.IsNull() || data.IsNull())
                   return rtl::Variant(0.0);
                 const rtl::Variant dia(rtl::DateOf(data.AsDateTime()));
                 const double campanhaNum =
                     campanha.IsNull() ? 0.0 : rtl::StrToFloatDef(campanha.AsString(), 0);
                 const rtl::Variant regiaoNum =
                     regiao.IsNull() ? rtl::Variant(-1.0)
                                     : rtl::Variant(rtl::StrToFloatDef(regiao.AsString(), -1));
                 const rtl::Variant cota = Scalar(
                     c.Database(),
                     "SELECT NVL(SUM(QUANTIDADE), 0) FROM ZELTA_VEN.COTA_ESTOQUE_PRODUTO"
                     " WHERE CODIGO_EMPRESA = :E AND SEQUENCIAL_PRODUTO = :P AND DATA = :D"
                     " AND (SEQUENCIAL_REGIAO_VENDA IS NULL OR SEQUENCIAL_REGIAO_VENDA = :R)"
                     " AND NVL(ID_CAMPANHA_FIFO, 0) = :C",
                     {{"E", empresa}, {"P", produto}, {"D", dia}, {"R", regiaoNum},
                      {"C", rtl::Variant(campanhaNum)}});
                 const rtl::Variant vendido = Scalar(
                     c.Database(),
                     "SELECT NVL(SUM(I.QUANTIDADE), 0) FROM ZELTA_VEN.ITEM_PEDIDO I,"
                     " ZELTA_VEN.PEDIDO P WHERE P.SEQUENCIAL_PEDIDO = I.SEQUENCIAL_PEDIDO"
                     " AND P.CODIGO_EMPRESA = :E AND I.SEQUENCIAL_PRODUTO = :P"
                     " AND TRUNC(P.DATA_EMISSAO) = :D AND NVL(P.SITUACAO, 'A') <> 'C'"
                     " AND P.SEQUENCIAL_REGIAO_VENDA = :R AND NVL(I.ID_CAMPANHA_FIFO, 0) = :C",
                     {{"E", empresa}, {"P", produto}, {"D", dia}, {"R", regiaoNum},
                      {"C", rtl::Variant(campanhaNum)}});
                 return rtl::Variant(cota.AsFloat() - vendido.AsFloat());
               });
}

}  // namespace hostdb
