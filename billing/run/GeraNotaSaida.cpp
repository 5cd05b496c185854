#include "billing/run/GeraNotaSaida.h"

#include <cmath>

#include "platform/data/Session.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"

namespace {

TLotes LeLotes(data::TQuery& q) {
  q.Open();
  TLotes l;
  for (; !q.Eof(); q.Next()) {
    l.Chaves.push_back(q.FieldByName("ID_ITEM_PEDIDO_LOTE")->AsInteger());
    l.Peso += q.FieldByName("PESO")->AsFloat();
    l.PesoEmbalagem += q.FieldByName("PESO_EMBALAGEM")->AsFloat();
  }
  return l;
}

constexpr const char* kLivre =
    "   AND NVL(L.DISTRIBUIDO, 0) = 0 AND L.ID_ITEM_SAIDA_PRODUTO IS NULL\n";

rtl::Variant Valor(data::TDatabase& db, const std::string& sql,
                   std::vector<std::pair<const char*, rtl::Variant>> params) {
  data::TQuery q(&db);
  q.SetSQLText(sql);
  for (auto& [nome, v] : params) q.ParamByName(nome)->SetValue(v);
  q.Open();
  if (q.IsEmpty()) return {};
  return q.Fields()[0]->Value();
}

}  // namespace

void TLotes::Soma(const TLotes& outro) {
  Chaves.insert(Chaves.end(), outro.Chaves.begin(), outro.Chaves.end());
  Peso += outro.Peso;
  PesoEmbalagem += outro.PesoEmbalagem;
}

TLotes LotesDoItem(data::TDatabase& db, std::int64_t itemPedido, double n) {
  data::TQuery q(&db);
  q.SetSQLText(std::string("SELECT * FROM (\n"
                           " SELECT L.ID_ITEM_PEDIDO_LOTE, NVL(L.PESO, 0) PESO,\n"
                           "        NVL(L.PESO_EMBALAGEM, 0) PESO_EMBALAGEM\n"
                           "   FROM ZELTA_VEN.ITEM_PEDIDO_LOTE L\n"
                           "  WHERE L.SEQUENCIAL_ITEM_PEDIDO = :ITEM\n") +
               kLivre + "  ORDER BY L.ID_ITEM_PEDIDO_LOTE)\n WHERE ROWNUM <= :N");
  q.ParamByName("ITEM")->SetAsInteger(itemPedido);
  q.ParamByName("N")->SetAsFloat(n);
  return LeLotes(q);
}

TLotes LotesDoProduto(data::TDatabase& db, std::int64_t romaneio, std::int64_t produto, double n) {
  data::TQuery q(&db);
  q.SetSQLText(
      std::string(
          "SELECT * FROM (\n"
          " SELECT L.ID_ITEM_PEDIDO_LOTE, NVL(L.PESO, 0) PESO,\n"
          "        NVL(L.PESO_EMBALAGEM, 0) PESO_EMBALAGEM\n"
          "   FROM ZELTA_VEN.ITEM_PEDIDO_LOTE L\n"
          "   JOIN ZELTA_VEN.ITEM_PEDIDO I\n"
          "     ON I.SEQUENCIAL_ITEM_PEDIDO = L.SEQUENCIAL_ITEM_PEDIDO\n"
          "   JOIN ZELTA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = I.SEQUENCIAL_PEDIDO\n"
          "  WHERE P.SEQUENCIAL_ROMANEIO = :ROMANEIO AND L.SEQUENCIAL_PRODUTO = :PRODUTO\n") +
      kLivre + "  ORDER BY L.ID_ITEM_PEDIDO_LOTE)\n WHERE ROWNUM <= :N");
  q.ParamByName("ROMANEIO")->SetAsInteger(romaneio);
  q.ParamByName("PRODUTO")->SetAsInteger(produto);
  q.ParamByName("N")->SetAsFloat(n);
  return LeLotes(q);
}

TLotes PesoDaLinha(data::TDatabase& db, std::int64_t romaneio, std::int64_t produto,
                   std::int64_t itemPedido, double quantidade) {
  TLotes total;
  data::TQuery componentes(&db);
  componentes.SetSQLText(
      "SELECT C.SEQUENCIAL_PRODUTO_FILHO, NVL(C.QUANTIDADE, 0) QUANTIDADE\n"
      "  FROM ZELTA_VEN.COMPOSICAO C\n"
      "  JOIN ZELTA_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = C.SEQUENCIAL_PRODUTO\n"
      " WHERE C.SEQUENCIAL_PRODUTO = :PRODUTO AND NVL(P.ROMANEIO_COMPOSICAO, 0) = 1\n"
      " ORDER BY C.SEQUENCIAL_PRODUTO_FILHO");
  componentes.ParamByName("PRODUTO")->SetAsInteger(produto);
  componentes.Open();
  if (!componentes.IsEmpty()) {
    for (; !componentes.Eof(); componentes.Next())
      total.Soma(LotesDoProduto(db, romaneio, componentes.Fields()[0]->AsInteger(),
                                quantidade * componentes.Fields()[1]->AsFloat()));
    return total;
  }
  total = itemPedido != 0 ? LotesDoItem(db, itemPedido, quantidade)
                          : LotesDoProduto(db, romaneio, produto, quantidade);
  if (total.Peso != 0) return total;
  data::TQuery similares(&db);
  similares.SetSQLText(
      "SELECT PRODUTO_SUBSTITUIDO FROM ZELTA_VEN.GRUPO_PRODUTO\n"
      " WHERE SEQUENCIAL_PRODUTO = :PRODUTO ORDER BY PRODUTO_SUBSTITUIDO");
  similares.ParamByName("PRODUTO")->SetAsInteger(produto);
  similares.Open();
  for (; !similares.Eof(); similares.Next())
    total.Soma(LotesDoProduto(db, romaneio, similares.Fields()[0]->AsInteger(), quantidade));
  return total;
}

void MarcaLotesDistribuidos(data::TDatabase& db, const TLotes& lotes, std::int64_t itemSaida) {
  data::TQuery q(&db);
  q.SetSQLText(
      "UPDATE ZELTA_VEN.ITEM_PEDIDO_LOTE SET DISTRIBUIDO = 1, ID_ITEM_SAIDA_PRODUTO = :ITEM\n"
      " WHERE ID_ITEM_PEDIDO_LOTE = :LOTE\n"
      "   AND NVL(DISTRIBUIDO, 0) = 0 AND ID_ITEM_SAIDA_PRODUTO IS NULL");
  for (std::int64_t lote : lotes.Chaves) {
    q.ParamByName("ITEM")->SetAsInteger(itemSaida);
    q.ParamByName("LOTE")->SetAsInteger(lote);
    q.ExecSQL();
    if (q.RowsAffected() == 0)
      throw rtl::Exception(
          "Os lotes pesados deste produto foram distribuídos em outra nota enquanto esta linha "
          "era gravada. Grave a linha novamente.");
  }
}

void LiberaLotes(data::TDatabase& db, std::int64_t itemSaida) {
  data::TQuery q(&db);
  q.SetSQLText(
      "UPDATE ZELTA_VEN.ITEM_PEDIDO_LOTE SET DISTRIBUIDO = 0, ID_ITEM_SAIDA_PRODUTO = NULL\n"
      " WHERE ID_ITEM_SAIDA_PRODUTO = :ITEM AND DISTRIBUIDO = 1");
  q.ParamByName("ITEM")->SetAsInteger(itemSaida);
  q.ExecSQL();
}

namespace {

// The next number of the company's invoices of a species and series, from the database's
// numbering (under its lock, so no other clerk takes it).
std::int64_t ProximoNumero(data::TDatabase& db, std::int64_t empresa, const std::string& especie,
                           const std::string& serie) {
  return Valor(db,
               "SELECT ZELTA_MAT.GERAR_NUMERO_NFE(:EMPRESA, 'NS', :ESPECIE, :SERIE) NUMERO_NOTA\n"
               "  FROM DUAL",
               {{"EMPRESA", rtl::Variant(empresa)},
                {"ESPECIE", especie.empty() ? rtl::Variant() : rtl::Variant(especie)},
                {"SERIE", serie.empty() ? rtl::Variant() : rtl::Variant(serie)}})
      .AsInteger();
}

}  // namespace

TNumeroNota NumeroNotaSaida(data::TDatabase& db, std::int64_t empresa, std::int64_t romaneio) {
  data::TQuery p(&db);
  p.SetSQLText(
      "SELECT NVL(UTILIZA_NFE, 0) UTILIZA_NFE, NVL(IDENTIFICACAO_AMBIENTE_NFE, 0) AMBIENTE,\n"
      "       SERIE, ESPECIE\n"
      "  FROM ZELTA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :EMPRESA");
  p.ParamByName("EMPRESA")->SetAsInteger(empresa);
  p.Open();
  bool producao = !p.IsEmpty() && p.FieldByName("UTILIZA_NFE")->AsInteger() == 1 &&
                  p.FieldByName("AMBIENTE")->AsInteger() == 1;
  TNumeroNota n;
  if (!producao) {
    n.Especie = "NF";
    rtl::Variant controla = Valor(db, "SELECT CONTROLA_FORMULARIO FROM ZELTA.CONFIG_ZELTA", {});
    n.Serie = !controla.IsNull() && controla.AsInteger() == 0 ? "U" : "-";
    n.Numero = ProximoNumero(db, empresa, n.Especie, n.Serie);
    return n;
  }
  data::TQuery c(&db);
  c.SetSQLText(
      "SELECT NVL(C.GERA_DOC_SEM_VALIDADE_FISCAL, 0) GERA_DOC_SEM_VALIDADE_FISCAL,\n"
      "       C.SERIE_CATEGORIA, C.ESPECIE_CATEGORIA\n"
      "  FROM ZELTA_VEN.PEDIDO P\n"
      "  JOIN ZELTA_VEN.CATEGORIA_PEDIDO C\n"
      "    ON C.SEQUENCIAL_CATEGORIA_PEDIDO = P.SEQUENCIAL_CATEGORIA_PEDIDO\n"
      " WHERE P.SEQUENCIAL_ROMANEIO = :ROMANEIO ORDER BY P.SEQUENCIAL_PEDIDO");
  c.ParamByName("ROMANEIO")->SetAsInteger(romaneio);
  c.Open();
  if (!c.IsEmpty() && c.FieldByName("GERA_DOC_SEM_VALIDADE_FISCAL")->AsInteger() == 1) {
    n.Especie = c.FieldByName("ESPECIE_CATEGORIA")->AsString();
    n.Serie = c.FieldByName("SERIE_CATEGORIA")->AsString();
  } else {
    n.Especie = p.FieldByName("ESPECIE")->AsString();
    n.Serie = p.FieldByName("SERIE")->AsString();
  }
  n.Numero = ProximoNumero(db, empresa, n.Especie, n.Serie);
  return n;
}

TNotaGerada GeraCabecalhoNota(data::TDatabase& db, const TCabecalhoNota& c) {
  TNotaGerada g;
  data::EmPasso(db, [&] {
    g.Chave = Valor(db, "SELECT ZELTA_MAT.SQ_NOTA_SAIDA.NEXTVAL FROM DUAL", {}).AsInteger();
    g.Numero = NumeroNotaSaida(db, c.Empresa, c.Romaneio);
    data::TQuery q(&db);
    q.SetSQLText(
        "INSERT INTO ZELTA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, SEQUENCIAL_PEDIDO,\n"
        "       CODIGO_EMPRESA, ESPECIE, SERIE, DATA_SAIDA, DATA_EMISSAO, TOTAL_PRODUTOS,\n"
        "       VALOR_TOTAL, QUANTIDADE_VOLUMES, SITUACAO, SEQUENCIAL_ROMANEIO, PESO_BRUTO,\n"
        "       PESO_LIQUIDO, CODIGO_CLIENTE, SEQUENCIAL_TRANSPORTADORA, TIPO_FRETE, FRETE,\n"
        "       SEQUENCIAL_CATEGORIA_PEDIDO, ESPECIE_VOLUMES, MARCA)\n"
        "VALUES (:CHAVE, :NUMERO, :PEDIDO, :EMPRESA, :ESPECIE, :SERIE, :SAIDA, :EMISSAO, 0, 0, 0,\n"
        "        'G', :ROMANEIO, 0, 0, :CLIENTE, :TRANSPORTADORA, 'C', 0, :CATEGORIA,\n"
        "        :ESPECIE_VOLUMES, :MARCA)");
    q.ParamByName("CHAVE")->SetAsInteger(g.Chave);
    q.ParamByName("NUMERO")->SetAsInteger(g.Numero.Numero);
    q.ParamByName("PEDIDO")->SetAsInteger(c.Pedido);
    q.ParamByName("EMPRESA")->SetAsInteger(c.Empresa);
    q.ParamByName("ESPECIE")->SetAsString(g.Numero.Especie);
    q.ParamByName("SERIE")->SetAsString(g.Numero.Serie);
    q.ParamByName("SAIDA")->SetAsDateTime(rtl::DateOf(c.Saida));
    q.ParamByName("EMISSAO")->SetAsDateTime(rtl::DateOf(c.Emissao));
    q.ParamByName("ROMANEIO")->SetAsInteger(c.Romaneio);
    q.ParamByName("CLIENTE")->SetAsInteger(c.Cliente);
    if (c.Transportadora)
      q.ParamByName("TRANSPORTADORA")->SetAsInteger(c.Transportadora);
    else
      q.ParamByName("TRANSPORTADORA")->Clear();
    q.ParamByName("CATEGORIA")->SetAsInteger(c.Categoria);
    q.ParamByName("ESPECIE_VOLUMES")->SetValue(c.EspecieVolumes);
    q.ParamByName("MARCA")->SetValue(c.Marca);
    q.ExecSQL();
  });
  return g;
}

bool ClienteBloqueado(data::TDatabase& db, std::int64_t cliente) {
  rtl::Variant tipo = Valor(db,
                            "SELECT H.TIPO FROM ZELTA_FIN.HISTORICO_BLOQUEIO_CLIENTE H\n"
                            " WHERE H.CODIGO_CLIENTE = :CLIENTE\n"
                            " ORDER BY H.DATA DESC, H.ID_HISTORICO_BLOQUEIO DESC",
                            {{"CLIENTE", rtl::Variant(cliente)}});
  return !tipo.IsNull() && tipo.AsString() == "B";
}

void AtualizaTotaisNota(data::TDatabase& db, std::int64_t nota, double frete) {
  data::TQuery q(&db);
  q.SetSQLText(
      "UPDATE ZELTA_MAT.NOTA_SAIDA N SET\n"
      "  TOTAL_PRODUTOS = (SELECT NVL(SUM(ROUND(CASE WHEN I.TIPO_UNIDADE_MEDIDA = 'U'\n"
      "                        THEN NVL(I.QUANTIDADE, 0) ELSE NVL(I.PESO, 0) END *\n"
      "                        (NVL(I.VALOR_UNITARIO, 0) - NVL(I.VALOR_UNITARIO, 0) *\n"
      "                         NVL(I.DESCONTO, 0) / 100), 2)), 0)\n"
      "                      FROM ZELTA_VEN.ITEM_SAIDA_PRODUTO I\n"
      "                     WHERE I.SEQUENCIAL_NOTA_SAIDA = :NOTA)\n"
      " WHERE N.SEQUENCIAL_NOTA_SAIDA = :NOTA");
  q.ParamByName("NOTA")->SetAsInteger(nota);
  q.ExecSQL();
  q.SetSQLText(
      "UPDATE ZELTA_MAT.NOTA_SAIDA SET\n"
      "  VALOR_TOTAL = NVL(TOTAL_PRODUTOS, 0)\n"
      "    - NVL((SELECT SUM(D.VALOR) FROM ZELTA_MAT.NOTA_SAIDA_DESCONTO D\n"
      "            WHERE D.SEQUENCIAL_NOTA_SAIDA = :NOTA), 0) + :FRETE\n"
      " WHERE SEQUENCIAL_NOTA_SAIDA = :NOTA");
  q.ParamByName("NOTA")->SetAsInteger(nota);
  q.ParamByName("FRETE")->SetAsFloat(frete);
  q.ExecSQL();
}

// The batches weigh their goods without the box (the box scale's net weight) and the box apart:
// the invoice's net is their weight, its gross that and the boxes.
void AtualizaPesosNota(data::TDatabase& db, std::int64_t nota) {
  data::TQuery q(&db);
  q.SetSQLText(
      "UPDATE ZELTA_MAT.NOTA_SAIDA SET\n"
      "  PESO_BRUTO = (SELECT NVL(SUM(NVL(L.PESO, 0) + NVL(L.PESO_EMBALAGEM, 0)), 0)\n"
      "                  FROM ZELTA_VEN.ITEM_PEDIDO_LOTE L\n"
      "                  JOIN ZELTA_VEN.ITEM_SAIDA_PRODUTO I\n"
      "                    ON I.ID_ITEM_SAIDA_PRODUTO = L.ID_ITEM_SAIDA_PRODUTO\n"
      "                 WHERE I.SEQUENCIAL_NOTA_SAIDA = :NOTA),\n"
      "  PESO_LIQUIDO = (SELECT NVL(SUM(NVL(L.PESO, 0)), 0)\n"
      "                    FROM ZELTA_VEN.ITEM_PEDIDO_LOTE L\n"
      "                    JOIN ZELTA_VEN.ITEM_SAIDA_PRODUTO I\n"
      "                      ON I.ID_ITEM_SAIDA_PRODUTO = L.ID_ITEM_SAIDA_PRODUTO\n"
      "                   WHERE I.SEQUENCIAL_NOTA_SAIDA = :NOTA)\n"
      " WHERE SEQUENCIAL_NOTA_SAIDA = :NOTA");
  q.ParamByName("NOTA")->SetAsInteger(nota);
  q.ExecSQL();
}

TFechamento FechaNotasRomaneio(data::TDatabase& db, std::int64_t romaneio, std::int64_t nota) {
  data::EmPasso(db, [&] {
    data::TQuery q(&db);
    q.SetSQLText("BEGIN ZELTA_VEN.PKG_NOTA_SAIDA.TRIBUTACAO(:SEQUENCIAL_NOTA_SAIDA); END;");
    q.ParamByName("SEQUENCIAL_NOTA_SAIDA")->SetAsInteger(nota);
    q.ExecSQL();
    q.SetSQLText(
        "DELETE FROM ZELTA_MAT.NOTA_SAIDA\n"
        " WHERE SEQUENCIAL_ROMANEIO = :ROMANEIO\n"
        "   AND SEQUENCIAL_NOTA_SAIDA NOT IN (SELECT I.SEQUENCIAL_NOTA_SAIDA\n"
        "                                       FROM ZELTA_VEN.ITEM_SAIDA_PRODUTO I)");
    q.ParamByName("ROMANEIO")->SetAsInteger(romaneio);
    q.ExecSQL();
  });
  auto conta = [&](const char* funcao) {
    return Valor(db, std::string("SELECT ") + funcao + "(:ROMANEIO) FROM DUAL",
                 {{"ROMANEIO", rtl::Variant(romaneio)}})
        .AsInteger();
  };
  std::int64_t notas = conta("ZELTA_VEN.QUANTIDADE_NOTAS_ROMANEIO");
  if (notas == 0) {
    data::EmPasso(db, [&] {
      data::TQuery q(&db);
      q.SetSQLText(
          "BEGIN ZELTA_VEN.PKG_NOTA_SAIDA.DESFAZER_FATURAMENTO(:SEQUENCIAL_ROMANEIO); END;");
      q.ParamByName("SEQUENCIAL_ROMANEIO")->SetAsInteger(romaneio);
      q.ExecSQL();
    });
    return TFechamento::Desfeito;
  }
  if (notas < conta("ZELTA_VEN.QUANTIDADE_PEDIDOS_ROMANEIO"))
    return TFechamento::NotasInsuficientes;
  return TFechamento::Fecha;
}
