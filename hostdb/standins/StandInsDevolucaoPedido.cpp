// Stand-ins of the returns package the returns wizard calls:
//   ZELTA_VEN.PKG_DEVOLUCAO_PEDIDO.INCLUI_DEVOLUCAO(p_sequencial_pedido, p_sequencial_nota_saida,
//       p_codigo_motivo_devolucao, p_tipo_devolucao, p_sequencial_pedido_abatimento,
//       p_id_devolucao_pedido out)
//       records the return header (ZELTA_VEN.DEVOLUCAO_PEDIDO) and gives back its key
//   ZELTA_VEN.PKG_DEVOLUCAO_PEDIDO.ATUALIZA_PEDIDO(id_devolucao_pedido, sequencial_pedido,
//       codigo_motivo_devolucao, sequencial_produto, tipo_devolucao, desconto,
//       quantidade_devolvida, sequencial_pedido_abatimento)
//       marks the returned order's items of that product with the quantity returned, the
//       discount granted, the reason, the return and its type; an order without that product
//       raises ORA-20001
//   ZELTA_VEN.NOTAS_PEDIDO(sequencial_pedido)
//       the numbers of the order's invoices, in order, separated by ", "; null without one
//   ZELTA_VEN.PKG_TABELA_PRECO.PPL_TABELA_PRECO(P_TABELA, P_PRODUTO, P_EMPRESA, P_CLIENTE,
//       P_CONDICAO, P_DATA, P_LINHA, P_REGIAO, P_REPRESENTANTE, P_ESPECIE, P_SECAO, P_PESO,
//       out PRECO_MINIMO, TABELA_PRECO_BASE, SEQUENCIAL_PRODUTO_BASE, NUMERO_TABELA_BASE,
//       PRECO_BASE, PRECO_LIBERADO, PRECO_PROMOCAO, PESO_MINIMO_NEGOCIADO)
//       the product's row of the table (LePrecoTabela: the row's minimum, else its PRECO) and,
//       for a table derived from a base table (TABELA_PRECO.SEQUENCIAL_TABELA_BASE), the
//       base's price
//   ZELTA_VEN.PKG_TABELA_PRECO.VALOR_UNITARIO_TABELA(tabela, produto, linha, condicao,
//       cliente, regiao)
//       the product's PRECO in the table (the condition's row first); 0 without a row
//   ZELTA_FIN.PKG_CHEQUE_PRE.VALOR_ABERTO(cheque, data)
//       the cheque's value while it is not settled on that date; 0 after
#include "hostdb/standins/PrecoTabela.h"
#include "hostdb/standins/Sql.h"
#include "hostdb/standins/StandIns.h"
#include "platform/data/DBTables.h"
#include "platform/data/StoredCode.h"

namespace hostdb {

void RegisterReturnStandIns(data::TDatabase& db) {
  data::StoredCodeRegistry& reg = db.StoredCode();
  reg.Register("ZELTA_VEN.PKG_DEVOLUCAO_PEDIDO.INCLUI_DEVOLUCAO", [](data::StoredCall& c) {
    data::TDatabase& db = c.Database();
    const rtl::Variant id = Scalar(db, "SELECT ZELTA_VEN.SQ_DEVOLUCAO_PEDIDO.NEXTVAL FROM DUAL");
    Exec(db,
         "INSERT INTO ZELTA_VEN.DEVOLUCAO_PEDIDO (ID_DEVOLUCAO_PEDIDO, SEQUENCIAL_PEDIDO,"
         " SEQUENCIAL_NOTA_SAIDA, CODIGO_MOTIVO_DEVOLUCAO, TIPO_DEVOLUCAO,"
         " SEQUENCIAL_PEDIDO_ABATIMENTO, USUARIO_CRIACAO, DATA_CRIACAO)"
         " VALUES (:ID, :P, :N, :M, :T, :A, USER, SYSDATE)",
         {{"ID", id},
          {"P", c.Arg("P_SEQUENCIAL_PEDIDO")},
          {"N", c.Arg("P_SEQUENCIAL_NOTA_SAIDA")},
          {"M", c.Arg("P_CODIGO_MOTIVO_DEVOLUCAO")},
          {"T", c.Arg("P_TIPO_DEVOLUCAO")},
          {"A", c.Arg("P_SEQUENCIAL_PEDIDO_ABATIMENTO")}});
    c.SetOut("P_ID_DEVOLUCAO_PEDIDO", id);
    return rtl::Variant();
  });
  reg.Register("ZELTA_VEN.PKG_DEVOLUCAO_PEDIDO.ATUALIZA_PEDIDO", [](data::StoredCall& c) {
    data::TDatabase& db = c.Database();
    if (c.Count() < 8) data::RaiseApplicationError(20000, "Parâmetros insuficientes.");
    const Binds chave{{"P", c.Arg(1)}, {"PR", c.Arg(3)}};
    const rtl::Variant itens = Scalar(db,
                                      "SELECT COUNT(*) FROM ZELTA_VEN.ITEM_PEDIDO"
                                      " WHERE SEQUENCIAL_PEDIDO = :P AND SEQUENCIAL_PRODUTO = :PR",
                                      chave);
    if (itens.AsInteger() == 0)
      data::RaiseApplicationError(20001, "Produto " + c.Arg(3).AsString() +
                                             " não encontrado no pedido " + c.Arg(1).AsString() +
                                             ".");
    Exec(db,
         "UPDATE ZELTA_VEN.ITEM_PEDIDO SET ID_DEVOLUCAO_PEDIDO = :D,"
         " CODIGO_MOTIVO_DEVOLUCAO = :M, TIPO_DEVOLUCAO = :T, DESCONTO = :DS,"
         " QUANTIDADE_DEVOLVIDA = :Q"
         " WHERE SEQUENCIAL_PEDIDO = :P AND SEQUENCIAL_PRODUTO = :PR",
         {{"D", c.Arg(0)},
          {"P", c.Arg(1)},
          {"M", c.Arg(2)},
          {"PR", c.Arg(3)},
          {"T", c.Arg(4)},
          {"DS", c.Arg(5)},
          {"Q", c.Arg(6)}});
    return rtl::Variant();
  });
  reg.Register("ZELTA_VEN.NOTAS_PEDIDO", [](data::StoredCall& c) {
    if (c.Count() < 1 || c.Arg(0).IsNull()) return rtl::Variant();
    data::TQuery q(&c.Database());
    q.SetSQLText(
        "SELECT NOTA_SAIDA FROM ZELTA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_PEDIDO = :P"
        " ORDER BY NOTA_SAIDA");
    q.ParamByName("P")->SetValue(c.Arg(0));
    q.Open();
    std::string notas;
    for (; !q.Eof(); q.Next())
      notas += (notas.empty() ? "" : ", ") + q.Fields().Fields(0)->AsString();
    return notas.empty() ? rtl::Variant() : rtl::Variant(notas);
  });
  reg.Register("ZELTA_VEN.PKG_TABELA_PRECO.PPL_TABELA_PRECO", [](data::StoredCall& c) {
    const TPrecoTabela p =
        LePrecoTabela(c.Database(), c.Arg("P_TABELA"), c.Arg("P_PRODUTO"),
                      c.HasArg("P_CONDICAO") ? c.Arg("P_CONDICAO") : rtl::Variant());
    c.SetOut("PRECO_MINIMO", p.precoMinimo);
    c.SetOut("PRECO_LIBERADO", p.precoLiberado);
    c.SetOut("PRECO_PROMOCAO", p.precoPromocao);
    c.SetOut("PESO_MINIMO_NEGOCIADO", p.pesoMinimoNegociado);
    c.SetOut("TABELA_PRECO_BASE", p.tabelaBase);
    if (p.tabelaBase != 0) {
      c.SetOut("SEQUENCIAL_PRODUTO_BASE", p.produtoBase);
      c.SetOut("PRECO_BASE", p.precoBase);
      c.SetOut("NUMERO_TABELA_BASE", p.numeroTabelaBase);
    }
    return rtl::Variant();
  });
  reg.Register("ZELTA_VEN.PKG_TABELA_PRECO.VALOR_UNITARIO_TABELA", [](data::StoredCall& c) {
    return rtl::Variant(LePrecoTabela(c.Database(), c.Arg(0), c.Arg(1),
                                      c.Count() > 3 ? c.Arg(3) : rtl::Variant())
                            .precoTabela);
  });
  reg.Register("ZELTA_FIN.PKG_CHEQUE_PRE.VALOR_ABERTO", [](data::StoredCall& c) {
    const rtl::Variant v = Scalar(c.Database(),
                                  "SELECT CASE WHEN DATA_BAIXA IS NULL OR DATA_BAIXA > :D"
                                  " THEN NVL(VALOR, 0) ELSE 0 END FROM ZELTA_FIN.CHEQUE_PRE"
                                  " WHERE SEQUENCIAL_CHEQUE_PRE = :C",
                                  {{"C", c.Arg(0)}, {"D", c.Arg(1)}});
    return v.IsNull() ? rtl::Variant(0.0) : v;
  });
}

}  // namespace hostdb
