#include "billing/detail/TransferenciaCaixas.h"

#include "platform/data/DBTables.h"
#include "platform/rtl/DateTime.h"

namespace transferencia {

namespace {

// Object names of the database a link reaches.
std::string Em(const std::string& link) {
  return link == kRemoto ? "@MASTER" : "";
}

std::unique_ptr<data::TQuery> Consulta(data::TDatabase& db, const std::string& sql) {
  auto q = std::make_unique<data::TQuery>(&db);
  q->SetSQLText(sql);
  return q;
}

bool Existe(data::TDatabase& db, const std::string& sql, double pedido) {
  auto q = Consulta(db, sql);
  q->ParamByName("PEDIDO")->SetAsFloat(pedido);
  q->Open();
  return !q->IsEmpty();
}

std::string SqlPedido(const std::string& link, bool origem, bool cancelamentoNFe) {
  std::string em = Em(link);
  std::string sql = "SELECT C.RAZAO_SOCIAL, P.CODIGO_EMPRESA FROM ZELTA_VEN.PEDIDO" + em +
                    " P, ZELTA_FIN.CLIENTE" + em +
                    " C WHERE C.CODIGO_CLIENTE = P.CODIGO_CLIENTE"
                    " AND P.SEQUENCIAL_PEDIDO = :PEDIDO";
  if (!origem)
    sql += " AND NVL(P.SITUACAO, 'A') NOT IN ('F', 'C')";
  else if (!cancelamentoNFe)
    sql += " AND NVL(P.SITUACAO, 'A') <> 'F'";
  return sql;
}

// Items of the order whose product is the box's, or has it as a component (two levels).
std::string SqlItemRecebe(const std::string& link) {
  std::string em = Em(link);
  std::string itens = "ZELTA_VEN.ITEM_PEDIDO" + em + " I";
  std::string filtro =
      " I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO"
      " AND (:SEQUENCIAL_ITEM_PEDIDO = 0 OR I.SEQUENCIAL_ITEM_PEDIDO = :SEQUENCIAL_ITEM_PEDIDO)";
  return "SELECT I.SEQUENCIAL_ITEM_PEDIDO FROM " + itens + " WHERE" + filtro +
         " AND I.SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO_EXPEDIDO"
         " UNION ALL SELECT I.SEQUENCIAL_ITEM_PEDIDO FROM " +
         itens + ", ZELTA_VEN.COMPOSICAO" + em + " C WHERE" + filtro +
         " AND C.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO"
         " AND C.SEQUENCIAL_PRODUTO_FILHO = :SEQUENCIAL_PRODUTO_EXPEDIDO"
         " UNION ALL SELECT I.SEQUENCIAL_ITEM_PEDIDO FROM " +
         itens + ", ZELTA_VEN.COMPOSICAO" + em + " C, ZELTA_VEN.COMPOSICAO" + em + " C2 WHERE" +
         filtro +
         " AND C.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO"
         " AND C2.SEQUENCIAL_PRODUTO = C.SEQUENCIAL_PRODUTO_FILHO"
         " AND C2.SEQUENCIAL_PRODUTO_FILHO = :SEQUENCIAL_PRODUTO_EXPEDIDO";
}

// One block per box, by the two databases. Wherever the replication mode was turned on, an
// error turns it off again before it goes up.
std::string SqlMove(const std::string& sai, const std::string& recebe) {
  const std::string update =
      "UPDATE ZELTA_VEN.ITEM_PEDIDO_LOTE%s SET SEQUENCIAL_ITEM_PEDIDO = :SEQ_ITEM_PEDIDO_DESTINO"
      " WHERE ID_ITEM_PEDIDO_LOTE = :ID_ITEM_PEDIDO_LOTE;"
      " ZELTA_VEN.PKG_ITEM_PEDIDO_LOTE.ATUALIZA_CONSIST_ITEM_RECEPCAO%s(:ID_ITEM_PEDIDO_LOTE);";
  auto com = [](std::string texto, const std::string& em) {
    for (size_t p; (p = texto.find("%s")) != std::string::npos;) texto.replace(p, 2, em);
    return texto;
  };
  if (sai == kLocal && recebe == kLocal) return "BEGIN " + com(update, "") + " END;";
  if (sai == kRemoto && recebe == kRemoto)
    return "BEGIN ZELTA.PKG_RPL.ENABLE_REPLICATION_MODE@MASTER; " + com(update, "@MASTER") +
           " ZELTA.PKG_RPL.DISABLE_REPLICATION_MODE@MASTER;"
           " EXCEPTION WHEN OTHERS THEN ZELTA.PKG_RPL.DISABLE_REPLICATION_MODE@MASTER; RAISE;"
           " END;";
  const std::string de = Em(sai), para = Em(recebe);
  return "BEGIN ZELTA.PKG_RPL.ENABLE_REPLICATION_MODE; "
         "ZELTA.PKG_RPL.ENABLE_REPLICATION_MODE@MASTER;"
         " INSERT INTO ZELTA_VEN.ITEM_PEDIDO_LOTE" +
         para +
         " (ID_ITEM_PEDIDO_LOTE, SEQUENCIAL_ITEM_PEDIDO, ID_LOTE, PESO, NUMERO_CAIXA,"
         " DATA_PRODUCAO, SEQUENCIAL_PRODUTO, QUANTIDADE, DATA_MOVIMENTACAO, PESO_EMBALAGEM,"
         " DISTRIBUIDO, ID_LOTE_VALIDADE, ID_ITEM_PRATELEIRA, CODIGO_ALMOXARIFADO,"
         " SEQUENCIAL_CONTA_CORRENTE, DATA_DEVOLUCAO, ID_ITEM_RECEPCAO_PRODUTO,"
         " ID_ITEM_SAIDA_PRODUTO, CONTA_CORRENTE_CANCELADA, LIBERADO, USUARIO_CRIACAO)"
         " SELECT ZELTA_VEN.SQ_ITEM_PEDIDO_LOTE.NEXTVAL" +
         para +
         ", :SEQ_ITEM_PEDIDO_DESTINO, L.ID_LOTE, L.PESO, L.NUMERO_CAIXA, L.DATA_PRODUCAO,"
         " L.SEQUENCIAL_PRODUTO, L.QUANTIDADE, L.DATA_MOVIMENTACAO, L.PESO_EMBALAGEM,"
         " L.DISTRIBUIDO, L.ID_LOTE_VALIDADE, L.ID_ITEM_PRATELEIRA, L.CODIGO_ALMOXARIFADO,"
         " NULL, NULL, NULL, NULL, NULL, 1, USER FROM ZELTA_VEN.ITEM_PEDIDO_LOTE" +
         de +
         " L WHERE L.ID_ITEM_PEDIDO_LOTE = :ID_ITEM_PEDIDO_LOTE;"
         " DELETE FROM ZELTA_VEN.ITEM_PEDIDO_LOTE" +
         de +
         " WHERE ID_ITEM_PEDIDO_LOTE = :ID_ITEM_PEDIDO_LOTE;"
         " ZELTA.PKG_RPL.DISABLE_REPLICATION_MODE; ZELTA.PKG_RPL.DISABLE_REPLICATION_MODE@MASTER;"
         " EXCEPTION WHEN OTHERS THEN ZELTA.PKG_RPL.DISABLE_REPLICATION_MODE;"
         " ZELTA.PKG_RPL.DISABLE_REPLICATION_MODE@MASTER; RAISE; END;";
}

void Executa(data::TDatabase& db, const std::string& sql,
             std::initializer_list<std::pair<const char*, double>> valores) {
  data::TQuery q(&db);
  q.SetSQLText(sql);
  for (const auto& [nome, v] : valores) q.ParamByName(nome)->SetAsFloat(v);
  q.ExecSQL();
}

}  // namespace

Pedido LocalizaPedido(data::TDatabase& db, double pedido, bool origem, bool cancelamentoNFe) {
  for (const char* link : {kLocal, kRemoto}) {
    if (link == kRemoto && !db.HasMasterLink()) break;
    auto q = Consulta(db, SqlPedido(link, origem, cancelamentoNFe));
    q->ParamByName("PEDIDO")->SetAsFloat(pedido);
    q->Open();
    if (!q->IsEmpty()) return Pedido{link, q->FieldByName("RAZAO_SOCIAL")->AsString()};
  }
  return {};
}

Item LocalizaItem(data::TDatabase& db, double pedido, double codigoProduto, bool destino) {
  for (const char* link : {kLocal, kRemoto}) {
    if (link == kRemoto && !db.HasMasterLink()) break;
    std::string em = Em(link);
    std::string sql;
    if (destino && link == kLocal)
      sql =
          "SELECT PR.DESCRICAO, I.SEQUENCIAL_ITEM_PEDIDO FROM ZELTA_VEN.PEDIDO P"
          " LEFT JOIN ZELTA_VEN.ITEM_PEDIDO I ON I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO"
          " LEFT JOIN ZELTA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO"
          " WHERE P.SEQUENCIAL_PEDIDO = :PEDIDO"
          " AND (:CODIGO = 0 OR TO_NUMBER(PR.CODIGO_PRODUTO) = :CODIGO)";
    else
      sql = "SELECT PR.DESCRICAO, I.SEQUENCIAL_ITEM_PEDIDO FROM ZELTA_VEN.ITEM_PEDIDO" + em +
            " I, ZELTA_VEN.PRODUTO" + em +
            " PR WHERE PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO"
            " AND I.SEQUENCIAL_PEDIDO = :PEDIDO"
            " AND (:CODIGO = 0 OR TO_NUMBER(PR.CODIGO_PRODUTO) = :CODIGO)";
    auto q = Consulta(db, sql + " ORDER BY 2");
    q->ParamByName("PEDIDO")->SetAsFloat(pedido);
    q->ParamByName("CODIGO")->SetAsFloat(codigoProduto);
    q->Open();
    if (!q->IsEmpty()) {
      data::TField* seq = q->FieldByName("SEQUENCIAL_ITEM_PEDIDO");
      return Item{link, q->FieldByName("DESCRICAO")->AsString(),
                  seq->IsNull() ? 0 : seq->AsFloat()};
    }
  }
  return {};
}

bool PossuiProdutoComposto(data::TDatabase& db, double pedido, const std::string& link) {
  std::string em = Em(link);
  return Existe(db,
                "SELECT 1 FROM ZELTA_VEN.ITEM_PEDIDO" + em + " I, ZELTA_VEN.PRODUTO" + em +
                    " PR WHERE PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO"
                    " AND I.SEQUENCIAL_PEDIDO = :PEDIDO"
                    " AND (NVL(PR.ROMANEIO_COMPOSICAO, 0) = 1"
                    " OR NVL(ZELTA_MAT.COMPOSICAO_VIRTUAL" +
                    em + "(PR.CODIGO_MATERIAL), 0) = 1)",
                pedido);
}

bool PossuiProdutoSimilar(data::TDatabase& db, double pedido, const std::string& link) {
  std::string em = Em(link);
  return Existe(db,
                "SELECT 1 FROM ZELTA_VEN.ITEM_PEDIDO" + em +
                    " I WHERE I.SEQUENCIAL_PEDIDO = :PEDIDO"
                    " AND EXISTS (SELECT 1 FROM ZELTA_VEN.GRUPO_PRODUTO" +
                    em +
                    " G WHERE G.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO"
                    " OR G.PRODUTO_SUBSTITUIDO = I.SEQUENCIAL_PRODUTO)",
                pedido);
}

std::string SqlCaixas(const std::string& link) {
  std::string em = Em(link);
  return "SELECT '" + std::string(link == kRemoto ? kRemoto : kLocal) +
         "' TIPO, L.ID_ITEM_PEDIDO_LOTE, L.SEQUENCIAL_ITEM_PEDIDO, L.NUMERO_CAIXA,"
         " L.SEQUENCIAL_PRODUTO,"
         " SUBSTR(LPAD(PE.CODIGO_PRODUTO, 8, '0') || ' - ' || PE.DESCRICAO, 1, 250)"
         " PRODUTO, L.PESO, L.DATA_PRODUCAO, L.QUANTIDADE,"
         " I.SEQUENCIAL_PRODUTO PRODUTO_PEDIDO, L.SEQUENCIAL_PRODUTO PRODUTO_EXPEDIDO,"
         " NVL((SELECT MAX(T.CODIGO_SIF) FROM ZELTA_PCP.LOTE_ENTRADA" +
         em + " LE, ZELTA_PCP.ITEM_TABELA_PCP" + em +
         " T WHERE LE.NUMERO_CAIXA = TO_CHAR(L.NUMERO_CAIXA)"
         " AND T.ID_ITEM_TABELA_PCP = LE.ID_ITEM_TABELA_PCP),"
         " (SELECT MAX(LE.CODIGO_SIF) FROM ZELTA_PCP.LOTE_ENTRADA" +
         em +
         " LE WHERE LE.NUMERO_CAIXA = TO_CHAR(L.NUMERO_CAIXA))) CODIGO_SIF"
         " FROM ZELTA_VEN.ITEM_PEDIDO_LOTE" +
         em + " L, ZELTA_VEN.ITEM_PEDIDO" + em + " I, ZELTA_VEN.PRODUTO" + em +
         " PE, ZELTA_VEN.PRODUTO" + em +
         " PI WHERE I.SEQUENCIAL_ITEM_PEDIDO = L.SEQUENCIAL_ITEM_PEDIDO"
         " AND PE.SEQUENCIAL_PRODUTO = L.SEQUENCIAL_PRODUTO"
         " AND PI.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO"
         " AND I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO"
         " AND (:CODIGO_PRODUTO = 0 OR TO_NUMBER(PI.CODIGO_PRODUTO) = :CODIGO_PRODUTO)"
         " ORDER BY L.NUMERO_CAIXA";
}

Resultado TransferirCaixas(data::TDatabase& db, const Movimento& m) {
  Resultado r;
  data::EmPasso(db, [&] {
    Executa(db, "DELETE FROM ZELTA.CLAUSULA_IN WHERE CHAVE IN (1, 2)", {});
    data::TQuery item(&db);
    item.SetSQLText(SqlItemRecebe(m.linkRecebe));
    data::TQuery move(&db);
    move.SetSQLText(SqlMove(m.linkSai, m.linkRecebe));
    data::TQuery itemAtual(&db);
    itemAtual.SetSQLText("SELECT SEQUENCIAL_ITEM_PEDIDO FROM ZELTA_VEN.ITEM_PEDIDO_LOTE" +
                         Em(m.linkSai) + " WHERE ID_ITEM_PEDIDO_LOTE = :ID");
    data::TQuery chave(&db);
    chave.SetSQLText("INSERT INTO ZELTA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (:CHAVE, :NUMERO)");
    const bool consistencia =
        Existe(db,
               "SELECT 1 FROM ZELTA_VEN.PEDIDO" + Em(m.linkSai) + " P, ZELTA_VEN.CATEGORIA_PEDIDO" +
                   Em(m.linkSai) +
                   " C WHERE C.SEQUENCIAL_CATEGORIA_PEDIDO = P.SEQUENCIAL_CATEGORIA_PEDIDO"
                   " AND P.SEQUENCIAL_PEDIDO = :PEDIDO AND NVL(C.GERA_CONSISTENCIA_ENTRADA, 0) = 1",
               m.pedidoSai);
    data::TQuery apagaConsistencia(&db);
    apagaConsistencia.SetSQLText("DELETE FROM ZELTA_VEN.CONSISTENCIA_ITEM_RECEPCAO" +
                                 Em(m.linkSai) +
                                 " WHERE NUMERO_CAIXA = :CAIXA AND SEQUENCIAL_PEDIDO = :PEDIDO");
    std::vector<const Caixa*> movidas;
    for (const Caixa& c : m.caixas) {
      item.Close();
      item.ParamByName("SEQUENCIAL_PRODUTO_EXPEDIDO")->SetAsFloat(c.produtoExpedido);
      item.ParamByName("SEQUENCIAL_PEDIDO")->SetAsFloat(m.pedidoRecebe);
      item.ParamByName("SEQUENCIAL_ITEM_PEDIDO")->SetAsFloat(m.itemRecebe);
      item.Open();
      if (item.IsEmpty()) {
        if (r.recusados.empty() || r.recusados.back() != c.produto)
          r.recusados.push_back(c.produto);
        continue;
      }
      double recebe = item.FieldByName("SEQUENCIAL_ITEM_PEDIDO")->AsFloat();
      itemAtual.Close();
      itemAtual.ParamByName("ID")->SetAsFloat(c.id);
      itemAtual.Open();
      double saiu =
          itemAtual.IsEmpty() ? 0 : itemAtual.FieldByName("SEQUENCIAL_ITEM_PEDIDO")->AsFloat();
      move.ParamByName("ID_ITEM_PEDIDO_LOTE")->SetAsFloat(c.id);
      move.ParamByName("SEQ_ITEM_PEDIDO_DESTINO")->SetAsFloat(recebe);
      move.ExecSQL();
      for (auto [k, v] : {std::pair<int, double>{1, saiu}, {2, recebe}}) {
        chave.ParamByName("CHAVE")->SetAsInteger(k);
        chave.ParamByName("NUMERO")->SetAsFloat(v);
        chave.ExecSQL();
      }
      // Only a box that left the order loses its consistency rows there.
      if (consistencia) {
        apagaConsistencia.ParamByName("CAIXA")->SetAsFloat(c.numeroCaixa);
        apagaConsistencia.ParamByName("PEDIDO")->SetAsFloat(m.pedidoSai);
        apagaConsistencia.ExecSQL();
      }
      movidas.push_back(&c);
      ++r.movidas;
    }
    if (r.movidas > 0) {
      const std::string itens = "SELECT DISTINCT NUMERO FROM ZELTA.CLAUSULA_IN WHERE CHAVE = ";
      if (m.linkSai == kLocal && !m.devolucaoOuCancelamento) {
        auto q = Consulta(db, itens + "1");
        q->Open();
        for (; !q->Eof(); q->Next())
          Executa(db, "BEGIN ZELTA_VEN.PKG_ITEM_PEDIDO_LOTE.ATUALIZA_ITEM_PEDIDO(:ITEM); END;",
                  {{"ITEM", q->FieldByName("NUMERO")->AsFloat()}});
      }
      std::string em = Em(m.linkRecebe);
      auto q = Consulta(db, itens + "2");
      q->Open();
      for (; !q->Eof(); q->Next())
        Executa(db,
                "BEGIN UPDATE ZELTA_VEN.ITEM_PEDIDO" + em +
                    " SET EXPEDIDO = 1 WHERE SEQUENCIAL_ITEM_PEDIDO = :ITEM;"
                    " ZELTA_VEN.PKG_ITEM_PEDIDO_LOTE.ATUALIZA_ITEM_PEDIDO" +
                    em + "(:ITEM); END;",
                {{"ITEM", q->FieldByName("NUMERO")->AsFloat()}});
    }
    // The transfer control of every box that moved (also when others were refused).
    data::TQuery controle(&db);
    controle.SetSQLText(
        "SELECT ID_CONTROLE_ETIQUETA, SEQUENCIAL_PEDIDO_ORIGEM, SEQUENCIAL_PEDIDO_DESTINO"
        " FROM ZELTA_VEN.CONTROLE_ETIQUETA WHERE NUMERO_CAIXA = :CAIXA"
        " ORDER BY ID_CONTROLE_ETIQUETA DESC");
    data::TQuery apagaControle(&db);
    apagaControle.SetSQLText(
        "DELETE FROM ZELTA_VEN.CONTROLE_ETIQUETA WHERE ID_CONTROLE_ETIQUETA = :ID");
    data::TQuery insereControle(&db);
    insereControle.SetSQLText(
        "INSERT INTO ZELTA_VEN.CONTROLE_ETIQUETA (ID_CONTROLE_ETIQUETA, NUMERO_CAIXA,"
        " SEQUENCIAL_PEDIDO_ORIGEM, SEQUENCIAL_PEDIDO_DESTINO, DATA_TRANSFERENCIA,"
        " USUARIO_TRANSFERENCIA) VALUES (ZELTA_VEN.SQ_CONTROLE_ETIQUETA.NEXTVAL, :CAIXA,"
        " :ORIGEM, :DESTINO, :DATA, USER)");
    const rtl::TDateTime agora = rtl::Now();
    for (const Caixa* c : movidas) {
      controle.Close();
      controle.ParamByName("CAIXA")->SetAsFloat(c->numeroCaixa);
      controle.Open();
      bool volta = false;
      if (!controle.IsEmpty()) {
        double o = controle.FieldByName("SEQUENCIAL_PEDIDO_ORIGEM")->AsFloat(),
               d = controle.FieldByName("SEQUENCIAL_PEDIDO_DESTINO")->AsFloat();
        volta =
            (o == m.pedidoSai && d == m.pedidoRecebe) || (o == m.pedidoRecebe && d == m.pedidoSai);
      }
      if (volta) {
        apagaControle.ParamByName("ID")->SetAsFloat(
            controle.FieldByName("ID_CONTROLE_ETIQUETA")->AsFloat());
        apagaControle.ExecSQL();
      } else {
        insereControle.ParamByName("CAIXA")->SetAsFloat(c->numeroCaixa);
        insereControle.ParamByName("ORIGEM")->SetAsFloat(m.pedidoSai);
        insereControle.ParamByName("DESTINO")->SetAsFloat(m.pedidoRecebe);
        insereControle.ParamByName("DATA")->SetAsDateTime(agora);
        insereControle.ExecSQL();
      }
    }
  });
  return r;
}

std::string MensagemRecusados(const std::vector<std::string>& recusados) {
  std::string texto =
      "Os seguintes produtos não estão cadastrados no pedido destino e não puderam ser "
      "transferidos.\r";
  for (size_t i = 0; i < recusados.size(); ++i) texto += (i ? "\r" : "") + recusados[i];
  return texto;
}

}  // namespace transferencia
