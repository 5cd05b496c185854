// Stand-ins of the order package's routines that end an order from the list:
//   ZELTA_VEN.PKG_PEDIDO.CANCELAR(sequencial_pedido, data, sequencial_motivo)
//       the order cancelled on that date for that reason by the session user; an order already
//       cancelled with a reason or billed meanwhile is refused (-20001), nothing changed (the
//       card service's own cancellation of an order leaves no reason)
//   ZELTA_VEN.PKG_PEDIDO.MOVER_PEDIDO_EMPRESA(sequencial_pedido_origem, codigo_empresa_destino)
//       a copy of the closed order and its items under the destination company, with a key of
//       its own, the same order number, the company it came from and the situation it had there;
//       the origin cancelled for reason 1. An order cancelled, reopened or put on a load
//       meanwhile, or a destination that already has that order number, is refused (-20001)
// Each state change re-checks the order's state in its own statement, so of two clerks acting
// on one order the second is told it changed.
#include <string>
#include <vector>

#include "hostdb/standins/Sql.h"
#include "hostdb/standins/StandIns.h"
#include "platform/data/DBTables.h"
#include "platform/data/StoredCode.h"
#include "platform/rtl/SysUtils.h"

namespace hostdb {

namespace {

const rtl::Variant& Argumento(data::StoredCall& c, int posicao, const char* nome) {
  static const rtl::Variant nulo;
  if (c.HasArg(nome)) return c.Arg(nome);
  if (posicao < c.Count() && c.Args()[posicao].Name.empty()) return c.Arg(posicao);
  return nulo;
}

std::string Numero(const rtl::Variant& v) {
  return v.IsNull() ? std::string() : rtl::FloatToStr(v.AsFloat());
}

}  // namespace

void RegisterOrderMoveStandIns(data::TDatabase& db) {
  data::StoredCodeRegistry& reg = db.StoredCode();

  reg.Register("ZELTA_VEN.PKG_PEDIDO.CANCELAR", [](data::StoredCall& c) {
    data::TDatabase& d = c.Database();
    const rtl::Variant pedido = Argumento(c, 0, "SEQUENCIAL_PEDIDO");
    const rtl::Variant data = Argumento(c, 1, "DATA");
    const rtl::Variant motivo = Argumento(c, 2, "SEQUENCIAL_MOTIVO");
    const std::int64_t n =
        Exec(d,
             "UPDATE ZELTA_VEN.PEDIDO SET SITUACAO = 'C', DATA_CANCELAMENTO = :D,"
             " SEQUENCIAL_MOTIVO_CANCELAMENTO = :M, USUARIO_CANCELAMENTO = :U"
             " WHERE SEQUENCIAL_PEDIDO = :P AND NVL(SITUACAO, 'A') NOT IN ('C', 'F')"
             " AND NOT EXISTS (SELECT 1 FROM ZELTA_MAT.NOTA_SAIDA NS"
             "   WHERE NS.SEQUENCIAL_PEDIDO = :P AND NVL(NS.SITUACAO, ' ') <> 'C')",
             {{"D", data.IsNull() ? rtl::Variant(d.Now()) : data},
              {"M", motivo},
              {"U", d.UserName()},
              {"P", pedido}});
    if (n == 0)
      data::RaiseApplicationError(
          20001, "O pedido " + Numero(pedido) +
                     " foi alterado por outro usuário: já está cancelado ou faturado.");
    return rtl::Variant();
  });

  reg.Register("ZELTA_VEN.PKG_PEDIDO.MOVER_PEDIDO_EMPRESA", [](data::StoredCall& c) {
    data::TDatabase& d = c.Database();
    const rtl::Variant pedido = Argumento(c, 0, "SEQUENCIAL_PEDIDO_ORIGEM");
    const rtl::Variant destino = Argumento(c, 1, "CODIGO_EMPRESA_DESTINO");
    const rtl::Variant numero =
        Scalar(d, "SELECT NUMERO_PEDIDO FROM ZELTA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = :P",
               {{"P", pedido}});
    // One step: the origin cancelled and its copy written, or nothing.
    data::EmPasso(d, [&] {
      // The origin's row is taken first: a second clerk waits here and then finds it changed.
      const rtl::Variant situacao = Scalar(
          d, "SELECT SITUACAO FROM ZELTA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = :P FOR UPDATE",
          {{"P", pedido}});
      const std::int64_t n =
          Exec(d,
               "UPDATE ZELTA_VEN.PEDIDO SET SITUACAO = 'C', DATA_CANCELAMENTO = SYSDATE,"
               " SEQUENCIAL_MOTIVO_CANCELAMENTO = 1, USUARIO_CANCELAMENTO = :U"
               " WHERE SEQUENCIAL_PEDIDO = :P AND NVL(SITUACAO, 'A') NOT IN ('C', 'F')"
               " AND NVL(FECHADO, 0) = 1 AND SEQUENCIAL_ROMANEIO IS NULL",
               {{"U", d.UserName()}, {"P", pedido}});
      if (n == 0)
        data::RaiseApplicationError(
            20001, "O pedido " + Numero(pedido) +
                       " foi alterado por outro usuário: já não está fechado, fora de romaneio e"
                       " ativo. Nada foi movido.");
      if (Scalar(d,
                 "SELECT COUNT(*) FROM ZELTA_VEN.PEDIDO WHERE CODIGO_EMPRESA = :E"
                 " AND NUMERO_PEDIDO = :N",
                 {{"E", destino}, {"N", numero}})
              .AsInteger() > 0)
        data::RaiseApplicationError(
            20001, "A empresa " + Numero(destino) + " já tem o pedido " + Numero(numero) + ".");
      data::TQuery origem(&d);
      origem.SetSQLText("SELECT * FROM ZELTA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = :P");
      origem.ParamByName("P")->SetValue(pedido);
      origem.Open();
      const rtl::Variant empresa = origem.FieldByName("CODIGO_EMPRESA")->Value();
      const rtl::Variant novo = Scalar(d, "SELECT ZELTA_VEN.SQ_PEDIDO.NEXTVAL FROM DUAL", {});
      CopiaLinhas(d, "ZELTA_VEN.PEDIDO", origem, {},
                  {{"SEQUENCIAL_PEDIDO", novo},
                   {"CODIGO_EMPRESA", destino},
                   {"CODIGO_EMPRESA_MOVIDO", empresa},
                   {"SITUACAO_MOVIDO", situacao},
                   {"SITUACAO", situacao},
                   {"DATA_CANCELAMENTO", rtl::Variant()},
                   {"SEQUENCIAL_MOTIVO_CANCELAMENTO", rtl::Variant()},
                   {"USUARIO_CANCELAMENTO", rtl::Variant()},
                   {"SEQUENCIAL_PEDIDO_ORIGEM", pedido}});
      data::TQuery itens(&d);
      itens.SetSQLText(
          "SELECT * FROM ZELTA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = :P"
          " ORDER BY SEQUENCIAL_ITEM_PEDIDO");
      itens.ParamByName("P")->SetValue(pedido);
      itens.Open();
      CopiaLinhas(d, "ZELTA_VEN.ITEM_PEDIDO", itens,
                  {{"SEQUENCIAL_ITEM_PEDIDO", "ZELTA_VEN.SQ_ITEM_PEDIDO.NEXTVAL"}},
                  {{"SEQUENCIAL_PEDIDO", novo}});
    });
    return rtl::Variant();
  });
}

}  // namespace hostdb
