#include "orders/items/ReservasItem.h"

#include "frame/DataModuleLibrary.h"
#include "frame/routines/LinhasAlteradas.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Rounding.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Dialogs.h"

namespace {

// The boxes a reservation may take, before their grouping: the box's place is its pallet's,
// else its own; the production date the label's, else the tag's, else the production's.
constexpr const char* kEstoqueReservavel =
    "  FROM ZELTA_PCP.LOTE_ENTRADA L\n"
    "  JOIN ZELTA_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = L.SEQUENCIAL_PRODUTO\n"
    "  JOIN ZELTA_PCP.PALLET PL ON PL.ID_PALLET = L.ID_PALLET\n"
    "  JOIN ZELTA_MAT.ENDERECO_ALMOXARIFADO E\n"
    "    ON E.ID_ENDERECO_ALMOXARIFADO = NVL(PL.ID_ENDERECO_ALMOXARIFADO,"
    " L.ID_ENDERECO_ALMOXARIFADO)\n"
    "  JOIN ZELTA_MAT.CAMARA C ON C.ID_CAMARA = E.ID_CAMARA\n"
    "  LEFT JOIN ZELTA_MAT.ALMOXARIFADO A ON A.CODIGO_ALMOXARIFADO = E.CODIGO_ALMOXARIFADO\n"
    "  LEFT JOIN ZELTA_VEN.PARAMETROS PR ON PR.CODIGO_EMPRESA = A.CODIGO_EMPRESA\n"
    " WHERE L.SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO\n"
    "   AND NVL(L.PRINCIPAL, 0) = 1\n"
    "   AND NVL(L.EXPEDIDO, 0) = 0\n"
    "   AND NVL(L.CANCELADO, 0) = 0\n"
    "   AND NVL(L.DATA_IMPRESSA, NVL(L.DATA_ETIQUETA, L.DATA_PRODUCAO))\n"
    "       <= SYSDATE - NVL(P.TEMPO_INCUBACAO, 0) / 24\n"
    "   AND PL.SITUACAO IN ('C', 'I')\n"
    "   AND NVL(C.NAO_DISPONIVEL_VENDA, 0) = 0\n"
    "   AND (PR.ID_CAMARA_SEPARACAO IS NULL OR C.ID_CAMARA <> PR.ID_CAMARA_SEPARACAO)\n"
    "   AND NOT EXISTS (SELECT 1 FROM ZELTA_VEN.LOTE_SEPARACAO_OCORRENCIA O\n"
    "                    WHERE O.ID_PALLET = PL.ID_PALLET AND O.DATA_ESTORNO IS NULL)\n"
    "   AND NOT EXISTS (SELECT 1 FROM ZELTA_VEN.ITEM_RESERVA_PALLET RP\n"
    "                    WHERE RP.ID_PALLET = PL.ID_PALLET)\n"
    "   AND NOT EXISTS (SELECT 1 FROM ZELTA_VEN.ITEM_RESERVA_CAIXA RC\n"
    "                    WHERE RC.ID_LOTE_ENTRADA = L.ID_LOTE)\n";

// What a box counts on its pallet: its quantity when the product moves by batch, else 1.
constexpr const char* kQuantidadeCaixa =
    "CASE WHEN P.FORMA_MOVIMENTACAO = 'L' THEN NVL(L.QUANTIDADE, 0) ELSE 1 END";

void Executa(const std::string& sql, std::initializer_list<std::pair<const char*, rtl::Variant>> p,
             std::int64_t* linhas = nullptr) {
  data::TQuery q(&Database1());
  q.SetSQLText(sql);
  for (const auto& [nome, valor] : p) q.ParamByName(nome)->SetValue(valor);
  q.ExecSQL();
  if (linhas) *linhas = q.RowsAffected();
}

rtl::Variant Valor(const std::string& sql,
                   std::initializer_list<std::pair<const char*, rtl::Variant>> p) {
  data::TQuery q(&Database1());
  q.SetSQLText(sql);
  for (const auto& [nome, valor] : p) q.ParamByName(nome)->SetValue(valor);
  q.Open();
  if (q.IsEmpty()) return {};
  return q.Fields()[0]->Value();
}

}  // namespace

std::string SqlSelecaoCaixas() {
  return std::string(
             "SELECT T.* FROM (\n"
             "SELECT 0 SELECIONADO, L.ID_LOTE ID_LOTE_ENTRADA, L.NUMERO_CAIXA, P.CODIGO_PRODUTO,\n"
             "       P.DESCRICAO DESCRICAO_PRODUTO,\n"
             "       NVL(L.DATA_IMPRESSA, NVL(L.DATA_ETIQUETA, L.DATA_PRODUCAO)) DATA_PRODUCAO,\n"
             "       L.DATA_VALIDADE, C.CODIGO_CAMARA, C.ID_CAMARA, C.DESCRICAO DESCRICAO_CAMARA,\n"
             "       E.DESCRICAO DESCRICAO_ENDERECO, NVL(PL.ID_PALLET, L.ID_PALLET) ID_PALLET,\n"
             "       E.ID_ENDERECO_ALMOXARIFADO\n") +
         kEstoqueReservavel +
         ") T\n"
         "/*PESQUISA*/\n"
         " ORDER BY T.DATA_PRODUCAO, T.DESCRICAO_ENDERECO, T.ID_LOTE_ENTRADA";
}

std::string SqlSelecaoPallets() {
  return std::string(
             "SELECT TMP.* FROM (\n"
             "SELECT 0 SELECIONADO, PL.ID_PALLET, P.CODIGO_PRODUTO, P.DESCRICAO DESCRICAO_PRODUTO,\n"
             "       C.ID_CAMARA, C.DESCRICAO DESCRICAO_CAMARA, E.ID_ENDERECO_ALMOXARIFADO,\n"
             "       E.DESCRICAO DESCRICAO_ENDERECO,\n"
             "       MIN(NVL(L.DATA_IMPRESSA, NVL(L.DATA_ETIQUETA, L.DATA_PRODUCAO))) DATA_PRODUCAO,\n"
             "       MIN(L.DATA_VALIDADE) DATA_VALIDADE,\n"
             "       SUM(") +
         kQuantidadeCaixa + ") QUANTIDADE\n" + kEstoqueReservavel +
         " GROUP BY PL.ID_PALLET, P.CODIGO_PRODUTO, P.DESCRICAO, C.ID_CAMARA, C.DESCRICAO,\n"
         "          E.ID_ENDERECO_ALMOXARIFADO, E.DESCRICAO\n"
         ") TMP\n"
         "/*PESQUISA*/\n"
         " ORDER BY TMP.DATA_PRODUCAO, TMP.DESCRICAO_ENDERECO, TMP.ID_PALLET";
}

std::string SqlComPesquisa(const std::string& original, const std::string& coluna,
                           const std::string& texto) {
  if (rtl::Trim(texto).empty()) return original;
  static const std::string kMarca = "/*PESQUISA*/";
  std::string sql = original;
  size_t onde = sql.find(kMarca);
  if (onde == std::string::npos) return original;
  // The number is compared as text, so that part of it finds the row.
  sql.replace(onde, kMarca.size(), " WHERE TO_CHAR(" + coluna + ") LIKE :PESQUISA");
  return sql;
}

std::string SqlReservasPallet() {
  return std::string(
             "SELECT R.ID_ITEM_RESERVA_PALLET, R.SEQUENCIAL_ITEM_PEDIDO, R.ID_PALLET,\n"
             "       C.DESCRICAO DESCRICAO_CAMARA, E.DESCRICAO DESCRICAO_ENDERECO,\n"
             "       (SELECT SUM(") +
         kQuantidadeCaixa +
         ")\n"
         "          FROM ZELTA_PCP.LOTE_ENTRADA L\n"
         "          JOIN ZELTA_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = L.SEQUENCIAL_PRODUTO\n"
         "         WHERE L.ID_PALLET = R.ID_PALLET) QUANTIDADE,\n"
         "       R.QUANTIDADE_RESERVADA, R.DATA_RESERVA, R.USUARIO_RESERVA,\n"
         "       R.DATA_CANCELAMENTO, R.USUARIO_CANCELAMENTO\n"
         "  FROM ZELTA_VEN.ITEM_RESERVA_PALLET R\n"
         "  LEFT JOIN ZELTA_PCP.PALLET PL ON PL.ID_PALLET = R.ID_PALLET\n"
         "  LEFT JOIN ZELTA_MAT.ENDERECO_ALMOXARIFADO E\n"
         "         ON E.ID_ENDERECO_ALMOXARIFADO = PL.ID_ENDERECO_ALMOXARIFADO\n"
         "  LEFT JOIN ZELTA_MAT.CAMARA C ON C.ID_CAMARA = E.ID_CAMARA\n"
         " WHERE R.SEQUENCIAL_ITEM_PEDIDO = :SEQUENCIAL_ITEM_PEDIDO\n"
         " ORDER BY R.ID_ITEM_RESERVA_PALLET";
}

std::string SqlReservasCaixa() {
  return "SELECT R.ID_ITEM_RESERVA_CAIXA, R.SEQUENCIAL_ITEM_PEDIDO, R.ID_LOTE_ENTRADA,\n"
         "       L.NUMERO_CAIXA, L.ID_PALLET, C.DESCRICAO DESCRICAO_CAMARA,\n"
         "       E.DESCRICAO DESCRICAO_ENDERECO, R.DATA_RESERVA, R.USUARIO_RESERVA,\n"
         "       R.DATA_CANCELAMENTO, R.USUARIO_CANCELAMENTO\n"
         "  FROM ZELTA_VEN.ITEM_RESERVA_CAIXA R\n"
         "  LEFT JOIN ZELTA_PCP.LOTE_ENTRADA L ON L.ID_LOTE = R.ID_LOTE_ENTRADA\n"
         "  LEFT JOIN ZELTA_PCP.PALLET PL ON PL.ID_PALLET = L.ID_PALLET\n"
         "  LEFT JOIN ZELTA_MAT.ENDERECO_ALMOXARIFADO E\n"
         "         ON E.ID_ENDERECO_ALMOXARIFADO = NVL(PL.ID_ENDERECO_ALMOXARIFADO,"
         " L.ID_ENDERECO_ALMOXARIFADO)\n"
         "  LEFT JOIN ZELTA_MAT.CAMARA C ON C.ID_CAMARA = E.ID_CAMARA\n"
         " WHERE R.SEQUENCIAL_ITEM_PEDIDO = :SEQUENCIAL_ITEM_PEDIDO\n"
         " ORDER BY R.ID_ITEM_RESERVA_CAIXA";
}

std::string SqlTotalReserva() {
  return "SELECT NVL((SELECT SUM(RP.QUANTIDADE_RESERVADA) FROM ZELTA_VEN.ITEM_RESERVA_PALLET RP\n"
         "             WHERE RP.SEQUENCIAL_ITEM_PEDIDO = :SEQUENCIAL_ITEM_PEDIDO), 0)\n"
         "     + (SELECT COUNT(*) FROM ZELTA_VEN.ITEM_RESERVA_CAIXA RC\n"
         "         WHERE RC.SEQUENCIAL_ITEM_PEDIDO = :SEQUENCIAL_ITEM_PEDIDO) TOTAL_RESERVA\n"
         "  FROM DUAL";
}

double UnidadesInteiras(double quantidade) {
  return rtl::RoundDecimal(quantidade, 0, rtl::TieBreak::HalfEven);
}

std::string TextoTotalItem(double quantidade) {
  return rtl::FormatFloat("00", UnidadesInteiras(quantidade));
}

std::string TextoFaltam(double quantidade, double totalReserva) {
  double faltam = UnidadesInteiras(quantidade) - UnidadesInteiras(totalReserva);
  if (faltam < 1) return "0";
  return rtl::FormatFloat("00", faltam);
}

std::vector<TReservaPallet> DistribuiPallets(const std::vector<TPalletSelecionado>& pallets,
                                             double quantidadeItem, double totalReserva) {
  std::vector<TReservaPallet> r;
  double restante = UnidadesInteiras(quantidadeItem) - UnidadesInteiras(totalReserva);
  for (const TPalletSelecionado& p : pallets) {
    if (restante <= 0) break;
    if (!p.Marcado) continue;
    r.push_back({p.IdPallet, p.Quantidade <= restante ? p.Quantidade : restante});
    restante -= UnidadesInteiras(p.Quantidade);
  }
  return r;
}

void ReservaCaixas(const rtl::Variant& item, const std::vector<rtl::Variant>& caixas) {
  data::TDatabase& db = Database1();
  rtl::Variant tomada;
  try {
  data::EmPasso(db, [&] {
    for (const rtl::Variant& caixa : caixas) {
      std::int64_t linhas = 0;
      // Re-read in the insertion itself: another clerk may have reserved the box since the
      // list was read; the unique index stops two at the same instant.
      Executa(
          "INSERT INTO ZELTA_VEN.ITEM_RESERVA_CAIXA (ID_ITEM_RESERVA_CAIXA,"
          " SEQUENCIAL_ITEM_PEDIDO, ID_LOTE_ENTRADA, DATA_RESERVA, USUARIO_RESERVA)\n"
          "SELECT ZELTA_VEN.SQ_ITEM_RESERVA_CAIXA.NEXTVAL, :ITEM, :CAIXA, SYSDATE, USER"
          " FROM DUAL\n"
          " WHERE NOT EXISTS (SELECT 1 FROM ZELTA_VEN.ITEM_RESERVA_CAIXA R"
          " WHERE R.ID_LOTE_ENTRADA = :CAIXA)",
          {{"ITEM", item}, {"CAIXA", caixa}}, &linhas);
      if (linhas != 1) {
        tomada = caixa;
        // Undoes the boxes of this confirmation already inserted.
        rtl::Abort();
      }
    }
  });
  } catch (const rtl::EAbort&) {
    if (tomada.IsNull()) throw;
  }
  if (!tomada.IsNull()) RecusaLinhaAlterada("A caixa " + tomada.AsString() + " foi reservada");
}

void ReservaPallet(const rtl::Variant& item, const TReservaPallet& reserva) {
  std::int64_t linhas = 0;
  data::EmPasso(Database1(), [&] {
    Executa(
        "INSERT INTO ZELTA_VEN.ITEM_RESERVA_PALLET (ID_ITEM_RESERVA_PALLET,"
        " SEQUENCIAL_ITEM_PEDIDO, ID_PALLET, DATA_RESERVA, USUARIO_RESERVA,"
        " QUANTIDADE_RESERVADA)\n"
        "SELECT ZELTA_VEN.SQ_ITEM_RESERVA_PALLET.NEXTVAL, :ITEM, :PALLET, SYSDATE, USER,"
        " :QUANTIDADE FROM DUAL\n"
        " WHERE NOT EXISTS (SELECT 1 FROM ZELTA_VEN.ITEM_RESERVA_PALLET R"
        " WHERE R.ID_PALLET = :PALLET)",
        {{"ITEM", item}, {"PALLET", reserva.IdPallet}, {"QUANTIDADE", reserva.Quantidade}},
        &linhas);
  });
  if (linhas != 1) {
    vcl::MessageDlg("Atenção! O pallet " + reserva.IdPallet.AsString() +
                        " foi reservado por outro usuário depois que a lista foi lida. Ele e os"
                        " pallets seguintes não foram reservados.",
                    vcl::mtWarning, {vcl::mbOK});
    rtl::Abort();
  }
}

void ExcluiReservaPallet(const rtl::Variant& idReserva) {
  data::EmPasso(Database1(), [&] {
    Executa("DELETE FROM ZELTA_VEN.ITEM_RESERVA_PALLET WHERE ID_ITEM_RESERVA_PALLET = :ID",
            {{"ID", idReserva}});
  });
}

void ExcluiReservaCaixa(const rtl::Variant& idReserva) {
  data::EmPasso(Database1(), [&] {
    Executa("DELETE FROM ZELTA_VEN.ITEM_RESERVA_CAIXA WHERE ID_ITEM_RESERVA_CAIXA = :ID",
            {{"ID", idReserva}});
  });
}

std::string SqlItemPedidoExportacao() {
  return "SELECT X.ID_ITEM_PEDIDO_EXPORTACAO, X.SEQUENCIAL_ITEM_PEDIDO,"
         " X.SEQUENCIAL_NOTA_ENTRADA,\n"
         "       X.CODIGO_MATERIAL, X.QUANTIDADE_EXPORTADA, X.NUMERO_RE,\n"
         "       N.NOTA_ENTRADA, N.ESPECIE, N.SERIE, N.DATA_ENTRADA,\n"
         "       N.CODIGO_FORNECEDOR || '-' || F.RAZAO_SOCIAL FORNECEDOR,\n"
         "       (SELECT SUM(IE.QUANTIDADE) FROM ZELTA_MAT.ITEM_ENTRADA IE\n"
         "         WHERE IE.SEQUENCIAL_NOTA_ENTRADA = X.SEQUENCIAL_NOTA_ENTRADA\n"
         "           AND IE.CODIGO_MATERIAL = X.CODIGO_MATERIAL) QUANTIDADE\n"
         "  FROM ZELTA_VEN.ITEM_PEDIDO_EXPORTACAO X\n"
         "  LEFT JOIN ZELTA_MAT.NOTA_ENTRADA N ON N.SEQUENCIAL_NOTA_ENTRADA ="
         " X.SEQUENCIAL_NOTA_ENTRADA\n"
         "  LEFT JOIN ZELTA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = N.CODIGO_FORNECEDOR\n"
         " WHERE X.SEQUENCIAL_ITEM_PEDIDO = :SEQUENCIAL_ITEM_PEDIDO\n"
         " ORDER BY X.ID_ITEM_PEDIDO_EXPORTACAO";
}

void LigaAtualizacaoExportacao(data::TQuery& q, data::TUpdateSQL& u) {
  u.InsertSQL().SetText(
           "INSERT INTO ZELTA_VEN.ITEM_PEDIDO_EXPORTACAO (ID_ITEM_PEDIDO_EXPORTACAO,"
           " SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_NOTA_ENTRADA, CODIGO_MATERIAL,"
           " QUANTIDADE_EXPORTADA, NUMERO_RE) VALUES (:ID_ITEM_PEDIDO_EXPORTACAO,"
           " :SEQUENCIAL_ITEM_PEDIDO, :SEQUENCIAL_NOTA_ENTRADA, :CODIGO_MATERIAL,"
           " :QUANTIDADE_EXPORTADA, :NUMERO_RE)");
  u.ModifySQL().SetText(
           "UPDATE ZELTA_VEN.ITEM_PEDIDO_EXPORTACAO SET ID_ITEM_PEDIDO_EXPORTACAO ="
           " :ID_ITEM_PEDIDO_EXPORTACAO, SEQUENCIAL_ITEM_PEDIDO = :SEQUENCIAL_ITEM_PEDIDO,"
           " SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA, CODIGO_MATERIAL ="
           " :CODIGO_MATERIAL, QUANTIDADE_EXPORTADA = :QUANTIDADE_EXPORTADA, NUMERO_RE ="
           " :NUMERO_RE WHERE ID_ITEM_PEDIDO_EXPORTACAO = :OLD_ID_ITEM_PEDIDO_EXPORTACAO");
  u.DeleteSQL().SetText(
           "DELETE FROM ZELTA_VEN.ITEM_PEDIDO_EXPORTACAO WHERE ID_ITEM_PEDIDO_EXPORTACAO ="
           " :OLD_ID_ITEM_PEDIDO_EXPORTACAO");
  q.SetCachedUpdates(true);
  q.SetUpdateObject(&u);
}

std::string SqlNotasEntradaExportacao() {
  return "SELECT X.* FROM (\n"
         "SELECT N.SEQUENCIAL_NOTA_ENTRADA, N.DATA_ENTRADA, N.ESPECIE, N.SERIE,"
         " N.NOTA_ENTRADA DOCUMENTO,\n"
         "       N.CODIGO_FORNECEDOR || ' - ' || F.RAZAO_SOCIAL FORNECEDOR,\n"
         "       IE.QUANTIDADE QUANTIDADE_COMPRA, IE.UNIDADE_ENTRADA UNIDADE_MEDIDA,\n"
         "       IE.QUANTIDADE\n"
         "       - NVL((SELECT SUM(NE.QUANTIDADE_EXPORTADA)\n"
         "                FROM ZELTA_MAT.ITEM_NOTA_EXPORTACAO NE\n"
         "                JOIN ZELTA_MAT.ITEM_NOTA_SERVICO NS\n"
         "                  ON NS.SEQUENCIAL_ITEM_NOTA_SERVICO = NE.SEQUENCIAL_ITEM_NOTA_SERVICO\n"
         "                JOIN ZELTA_MAT.NOTA_SAIDA S ON S.SEQUENCIAL_NOTA_SAIDA ="
         " NS.SEQUENCIAL_NOTA_SAIDA\n"
         "               WHERE NE.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA\n"
         "                 AND S.SITUACAO = 'I'), 0)\n"
         "       - NVL((SELECT SUM(R.QUANTIDADE_EXPORTADA)\n"
         "                FROM ZELTA_VEN.ITEM_PEDIDO_EXPORTACAO R\n"
         "                JOIN ZELTA_VEN.ITEM_PEDIDO I ON I.SEQUENCIAL_ITEM_PEDIDO ="
         " R.SEQUENCIAL_ITEM_PEDIDO\n"
         "                JOIN ZELTA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = I.SEQUENCIAL_PEDIDO\n"
         "               WHERE R.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA\n"
         "                 AND R.CODIGO_MATERIAL = IE.CODIGO_MATERIAL\n"
         "                 AND NVL(P.SITUACAO, 'A') <> 'C'), 0) SALDO\n"
         "  FROM ZELTA_MAT.NOTA_ENTRADA N\n"
         "  LEFT JOIN ZELTA_NFE.NOTA_FISCAL NF ON NF.ID_NOTA_FISCAL = N.ID_NOTA_FISCAL\n"
         "  JOIN ZELTA_MAT.ITEM_ENTRADA IE ON IE.SEQUENCIAL_NOTA_ENTRADA ="
         " N.SEQUENCIAL_NOTA_ENTRADA\n"
         "  LEFT JOIN ZELTA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = N.CODIGO_FORNECEDOR\n"
         " WHERE TRUNC(IE.CODIGO_NATUREZA_OPERACAO) IN (1501, 2501)\n"
         "   AND IE.CODIGO_MATERIAL = :MATERIAL\n"
         "   AND NOT EXISTS (SELECT 1 FROM ZELTA_VEN.ITEM_PEDIDO_EXPORTACAO J\n"
         "                    WHERE J.SEQUENCIAL_ITEM_PEDIDO = :ITEM\n"
         "                      AND J.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA)\n"
         ") X\n"
         " WHERE X.SALDO > 0\n"
         " ORDER BY X.DATA_ENTRADA, X.SEQUENCIAL_NOTA_ENTRADA";
}

bool NotaEntradaExportacao(const rtl::Variant& nota) {
  return !Valor("SELECT 1 FROM ZELTA_MAT.ITEM_ENTRADA IE\n"
                " WHERE IE.SEQUENCIAL_NOTA_ENTRADA = :NOTA\n"
                "   AND TRUNC(IE.CODIGO_NATUREZA_OPERACAO) IN (1501, 2501)",
                {{"NOTA", nota}})
              .IsNull();
}

double PesoMedioArmazenado(const rtl::Variant& item, const rtl::Variant& produto) {
  rtl::Variant v = Valor(
      "SELECT PESO_MEDIO_ESTOQUE FROM ZELTA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_ITEM_PEDIDO = :ITEM",
      {{"ITEM", item}});
  if (!v.IsNull() && v.AsFloat() != 0) return v.AsFloat();
  v = Valor("SELECT PESO_LIQUIDO FROM ZELTA_VEN.PRODUTO WHERE SEQUENCIAL_PRODUTO = :PRODUTO",
            {{"PRODUTO", produto}});
  return v.IsNull() ? 0 : v.AsFloat();
}

double QuantidadeExportadaItem(const rtl::Variant& item) {
  rtl::Variant v = Valor(
      "SELECT SUM(QUANTIDADE_EXPORTADA) FROM ZELTA_VEN.ITEM_PEDIDO_EXPORTACAO"
      " WHERE SEQUENCIAL_ITEM_PEDIDO = :ITEM",
      {{"ITEM", item}});
  return v.IsNull() ? 0 : rtl::RoundDecimal(v.AsFloat(), 3);
}

std::string MensagemQuantidadeExportacao(double exportada, double pesoItem) {
  if (exportada == pesoItem) return "";
  return std::string("Atenção! Na aba exportação, a quantidade informada que será exportada está ") +
         (exportada > pesoItem ? "maior" : "menor") +
         " que a quantidade do item do Pedido! Quantidade exportada:" + rtl::FloatToStr(exportada) +
         ", Quantidade do pedido:" + rtl::FloatToStr(pesoItem) + ".  Por Favor verifique!";
}
