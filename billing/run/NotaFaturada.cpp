#include "billing/run/NotaFaturada.h"

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Rounding.h"

// The invoice columns the list and its write-back share (NOTA_SAIDA is written on insert only).
#define ZELTA_NOTA_COLUNAS                                                                        \
  "SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, ESPECIE, SERIE, DATA_SAIDA, DATA_EMISSAO, TOTAL_PRODUTOS,"  \
  " VALOR_TOTAL, QUANTIDADE_VOLUMES, ESPECIE_VOLUMES, MARCA, SITUACAO, SEQUENCIAL_ROMANEIO,"      \
  " PESO_LIQUIDO, PESO_BRUTO, CODIGO_CLIENTE, SEQUENCIAL_TRANSPORTADORA, TIPO_FRETE, FRETE,"      \
  " OBSERVACOES, SEQUENCIAL_CATEGORIA_PEDIDO, OBSERVACOES_CORPO, SELO_FISCAL,"                    \
  " SEQUENCIAL_CONDICAO_PAGAMENTO, ALIQUOTA_FRETE, SELO_FISCAL_NUMERO, SELO_FISCAL_DIGITO,"       \
  " SELO_FISCAL_SERIE"

const char* const kSqlNotaFiscal =
    "SELECT /*PRG#4492*/ X.*, COUNT(*) OVER () LINHA, MAX(X.NOTA_SAIDA) OVER () MAIOR_NOTA\n"
    "  FROM (SELECT DISTINCT P.NUMERO_PEDIDO, NVL(P.MERCADO, 'I') TIPO_MERCADO,\n"
    "               N.SEQUENCIAL_NOTA_SAIDA, N.NOTA_SAIDA, N.ORIGEM, N.OBSERVACOES_ADICIONAIS,\n"
    "               N.VALOR_IPI, N.ID_NOTA_FISCAL,\n"
    "               N.SEQUENCIAL_PEDIDO, N.CODIGO_EMPRESA, N.ESPECIE, N.SERIE, N.DATA_SAIDA,\n"
    "               N.DATA_EMISSAO, N.TOTAL_PRODUTOS, N.VALOR_TOTAL, N.QUANTIDADE_VOLUMES,\n"
    "               N.ESPECIE_VOLUMES, N.MARCA, N.SITUACAO, N.SEQUENCIAL_ROMANEIO,\n"
    "               N.PESO_LIQUIDO, N.PESO_BRUTO, N.CODIGO_CLIENTE,\n"
    "               N.SEQUENCIAL_TRANSPORTADORA, N.TIPO_FRETE, N.FRETE, N.OBSERVACOES,\n"
    "               N.SEQUENCIAL_CATEGORIA_PEDIDO, N.OBSERVACOES_CORPO, N.SELO_FISCAL,\n"
    "               N.SEQUENCIAL_CONDICAO_PAGAMENTO, N.ALIQUOTA_FRETE, N.SELO_FISCAL_NUMERO,\n"
    "               N.SELO_FISCAL_DIGITO, N.SELO_FISCAL_SERIE,\n"
    "               SUBSTR(ZELTA_VEN.CODIGO_NATUREZA(N.SEQUENCIAL_NOTA_SAIDA), 1, 20)\n"
    "                 CODIGO_NATUREZA_OPERACAO,\n"
    "               SUBSTR(ZELTA_VEN.DESCRICAO_NATUREZA(N.SEQUENCIAL_NOTA_SAIDA), 1, 20)\n"
    "                 DESCRICAO_NATUREZA_OPERACAO,\n"
    "               CP.DESCRICAO DESCRICAO_CATEGORIA, CP.OPERACAO OPERACAO_PEDIDO,\n"
    "               CP.SERIE SERIE_CATEGORIA, CP.ESPECIE ESPECIE_CATEGORIA,\n"
    "               CP.GERA_DOC_SEM_VALIDADE_FISCAL,\n"
    "               T.RAZAO_SOCIAL RAZAO_SOCIAL_TRANSPORTADORA,\n"
    "               C.RAZAO_SOCIAL, C.NOME_FANTAZIA,\n"
    "               DECODE(N.SITUACAO, 'G', 'Gerada', 'I', 'Impressa', 'C', 'Cancelada',\n"
    "                      'R', 'Denegada', NULL) DESCRICAO_SITUACAO,\n"
    "               DECODE(E.TIPO, 'CO', 'Sim', 'Não') BOLETO,\n"
    "               DECODE(E.TIPO, 'CA', 'Sim', 'Não') DUPLICATA,\n"
    "               F.ALTERAR_NOTA_SAIDA, EM.CODIGO_PAIS,\n"
    "               ZELTA.SO_NUMERO(EM.CNPJ) CNPJ, EM.RAZAO_SOCIAL RAZAO_SOCIAL_EMPRESA, EM.SIF,\n"
    "               (SELECT COUNT(*) FROM ZELTA_FIN.RELACIONAMENTO_TITULO_RECEBER RT\n"
    "                 WHERE RT.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA\n"
    "                   AND RT.SEQUENCIAL_PEDIDO = N.SEQUENCIAL_PEDIDO) EXISTE_TITULO\n"
    "          FROM ZELTA_MAT.NOTA_SAIDA N\n"
    "          JOIN ZELTA_RH.FUNCIONARIO F ON F.USERNAME = USER\n"
    "          LEFT JOIN ZELTA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = N.SEQUENCIAL_PEDIDO\n"
    "          LEFT JOIN ZELTA_FIN.ESPECIE_COBRANCA E\n"
    "            ON E.ID_ESPECIE_COBRANCA = P.ID_ESPECIE_COBRANCA\n"
    "          LEFT JOIN ZELTA_VEN.CATEGORIA_PEDIDO CP\n"
    "            ON CP.SEQUENCIAL_CATEGORIA_PEDIDO = P.SEQUENCIAL_CATEGORIA_PEDIDO\n"
    "          LEFT JOIN ZELTA_VEN.TRANSPORTADORA T\n"
    "            ON T.SEQUENCIAL_TRANSPORTADORA = N.SEQUENCIAL_TRANSPORTADORA\n"
    "          LEFT JOIN ZELTA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = N.CODIGO_CLIENTE\n"
    "          LEFT JOIN ZELTA_FIS.EMPRESA EM ON EM.CODIGO_EMPRESA = N.CODIGO_EMPRESA\n"
    "         WHERE N.SEQUENCIAL_ROMANEIO = :ROMANEIO AND N.SEQUENCIAL_ROMANEIO > 0\n"
    "           AND N.SEQUENCIAL_NOTA_SAIDA > 0 AND NVL(N.ORIGEM, ' ') <> 'M') X\n"
    " ORDER BY X.NOTA_SAIDA";

const char* const kSqlNotaInsere =
    "INSERT /*PRG#4492*/ INTO ZELTA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, "
    ZELTA_NOTA_COLUNAS
    ")\n"
    "VALUES (:SEQUENCIAL_NOTA_SAIDA, :NOTA_SAIDA, :SEQUENCIAL_PEDIDO, :CODIGO_EMPRESA, :ESPECIE,\n"
    " :SERIE, TRUNC(:DATA_SAIDA), TRUNC(:DATA_EMISSAO), :TOTAL_PRODUTOS, :VALOR_TOTAL,\n"
    " :QUANTIDADE_VOLUMES, :ESPECIE_VOLUMES, :MARCA, :SITUACAO, :SEQUENCIAL_ROMANEIO,\n"
    " :PESO_LIQUIDO, :PESO_BRUTO, :CODIGO_CLIENTE, :SEQUENCIAL_TRANSPORTADORA, :TIPO_FRETE,\n"
    " :FRETE, :OBSERVACOES, :SEQUENCIAL_CATEGORIA_PEDIDO, :OBSERVACOES_CORPO, :SELO_FISCAL,\n"
    " :SEQUENCIAL_CONDICAO_PAGAMENTO, :ALIQUOTA_FRETE, :SELO_FISCAL_NUMERO,\n"
    " :SELO_FISCAL_DIGITO, :SELO_FISCAL_SERIE)";

const char* const kSqlNotaAltera =
    "UPDATE /*PRG#4492*/ ZELTA_MAT.NOTA_SAIDA SET SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO,\n"
    " CODIGO_EMPRESA = :CODIGO_EMPRESA, ESPECIE = :ESPECIE, SERIE = :SERIE,\n"
    " DATA_SAIDA = TRUNC(:DATA_SAIDA), DATA_EMISSAO = TRUNC(:DATA_EMISSAO),\n"
    " TOTAL_PRODUTOS = :TOTAL_PRODUTOS, VALOR_TOTAL = :VALOR_TOTAL,\n"
    " QUANTIDADE_VOLUMES = :QUANTIDADE_VOLUMES, ESPECIE_VOLUMES = :ESPECIE_VOLUMES,\n"
    " MARCA = :MARCA, SITUACAO = :SITUACAO, SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO,\n"
    " PESO_LIQUIDO = :PESO_LIQUIDO, PESO_BRUTO = :PESO_BRUTO, CODIGO_CLIENTE = :CODIGO_CLIENTE,\n"
    " SEQUENCIAL_TRANSPORTADORA = :SEQUENCIAL_TRANSPORTADORA, TIPO_FRETE = :TIPO_FRETE,\n"
    " FRETE = :FRETE, OBSERVACOES = :OBSERVACOES,\n"
    " SEQUENCIAL_CATEGORIA_PEDIDO = :SEQUENCIAL_CATEGORIA_PEDIDO,\n"
    " OBSERVACOES_CORPO = :OBSERVACOES_CORPO, SELO_FISCAL = :SELO_FISCAL,\n"
    " SEQUENCIAL_CONDICAO_PAGAMENTO = :SEQUENCIAL_CONDICAO_PAGAMENTO,\n"
    " ALIQUOTA_FRETE = :ALIQUOTA_FRETE, SELO_FISCAL_NUMERO = :SELO_FISCAL_NUMERO,\n"
    " SELO_FISCAL_DIGITO = :SELO_FISCAL_DIGITO, SELO_FISCAL_SERIE = :SELO_FISCAL_SERIE\n"
    " WHERE SEQUENCIAL_NOTA_SAIDA = :OLD_SEQUENCIAL_NOTA_SAIDA\n"
    "   AND NVL(SITUACAO, ' ') = NVL(:OLD_SITUACAO, ' ')";

const char* const kSqlNotaExclui =
    "DELETE /*PRG#4492*/ FROM ZELTA_MAT.NOTA_SAIDA"
    " WHERE SEQUENCIAL_NOTA_SAIDA = :OLD_SEQUENCIAL_NOTA_SAIDA"
    "   AND NVL(SITUACAO, ' ') = NVL(:OLD_SITUACAO, ' ')";

const char* const kSqlTotalRomaneio =
    "SELECT /*PRG#4492*/ NVL(SUM(VALOR_TOTAL), 0) VALOR_TOTAL FROM ZELTA_MAT.NOTA_SAIDA\n"
    " WHERE SEQUENCIAL_ROMANEIO = :ROMANEIO AND SITUACAO NOT IN ('C', 'R')\n"
    "   AND SEQUENCIAL_NOTA_SAIDA > 0";

// An item's weight: the builder's lines carry it as their weight, older ones as their net.
const char* const kSqlPesoRomaneio =
    "SELECT /*PRG#4492*/ NVL(SUM(NVL(I.PESO, NVL(I.PESO_LIQUIDO, 0))), 0) PESO\n"
    "  FROM ZELTA_VEN.ITEM_SAIDA_PRODUTO I, ZELTA_MAT.NOTA_SAIDA N\n"
    " WHERE N.SEQUENCIAL_NOTA_SAIDA = I.SEQUENCIAL_NOTA_SAIDA\n"
    "   AND N.SEQUENCIAL_ROMANEIO = :ROMANEIO AND N.SITUACAO NOT IN ('C', 'R')";

const char* const kSqlParametrosNota =
    "SELECT /*PRG#4492*/ IMPRIME_FRETE_NOTA, NVL(UTILIZA_SELO_FISCAL, 0) UTILIZA_SELO_FISCAL,\n"
    "       PERCENTUAL_BASE, SERIE, IMPRIME_TIPO_NOTA, IMPRIME_IPI_NOTA,\n"
    "       SEQUENCIAL_TRANSPORTADORA,\n"
    "       NVL(TRAVAR_FAT_VALOR_DIVERGENTE, 0) TRAVAR_FAT_VALOR_DIVERGENTE\n"
    "  FROM ZELTA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA";

const char* const kSqlVerificaBExcluir =
    "SELECT /*PRG#4492*/ SEQUENCIAL_NOTA_SAIDA FROM ZELTA_MAT.NOTA_SAIDA\n"
    " WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO AND SITUACAO IN ('C', 'R')";

const char* const kSqlDistribuido =
    "SELECT /*PRG#4492*/ COUNT(*) QUANTIDADE\n"
    "  FROM ZELTA_VEN.ITEM_PEDIDO_LOTE L, ZELTA_VEN.ITEM_PEDIDO I, ZELTA_VEN.PEDIDO P\n"
    " WHERE L.SEQUENCIAL_ITEM_PEDIDO = I.SEQUENCIAL_ITEM_PEDIDO\n"
    "   AND I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO AND P.SEQUENCIAL_ROMANEIO = :ROMANEIO\n"
    "   AND L.DISTRIBUIDO = 1 AND L.ID_ITEM_SAIDA_PRODUTO IS NOT NULL";

const char* const kSqlVerificaZavarudi =
    "SELECT /*PRG#4492*/ COUNT(*) QUANTIDADE\n"
    "  FROM ZELTA_VEN.PEDIDO P, ZELTA_FIN.REPRESENTANTE R\n"
    " WHERE P.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO\n"
    "   AND R.CODIGO_REPRESENTANTE = P.CODIGO_REPRESENTANTE AND R.ID_TIPO_COMISSAO = 3";

const char* const kSqlVerificaDistribuicao =
    "SELECT /*PRG#4492*/ DECODE(DISTRIBUIR, 'C', 1, 0) QUANTIDADE FROM ZELTA_VEN.ROMANEIO\n"
    " WHERE SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO";

const char* const kSqlItemPedidoLote =
    "SELECT /*PRG#4492*/ COUNT(*) QUANTIDADE\n"
    "  FROM ZELTA_VEN.ITEM_PEDIDO_LOTE L, ZELTA_VEN.ITEM_PEDIDO I, ZELTA_VEN.PEDIDO P\n"
    " WHERE L.SEQUENCIAL_ITEM_PEDIDO = I.SEQUENCIAL_ITEM_PEDIDO\n"
    "   AND I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO AND P.SEQUENCIAL_ROMANEIO = :ROMANEIO";

const char* const kSqlVerificaFreteCTRC =
    "SELECT /*PRG#4492*/ N.SEQUENCIAL_NOTA_SAIDA FROM ZELTA_MAT.NOTA_SAIDA N\n"
    " WHERE N.SEQUENCIAL_ROMANEIO = :ROMANEIO AND NVL(N.SITUACAO, ' ') NOT IN ('C', 'R')\n"
    "   AND NOT EXISTS (SELECT 1 FROM ZELTA_PEC.FRETE_CTRC F\n"
    "                    WHERE F.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA)";

const char* const kSqlRomaneioTransportadora =
    "SELECT /*PRG#4492*/ E.CODIGO_EMPRESA\n"
    "  FROM ZELTA_VEN.ROMANEIO R, ZELTA_VEN.TRANSPORTADORA T, ZELTA_FIS.EMPRESA E\n"
    " WHERE R.SEQUENCIAL_ROMANEIO = :ROMANEIO\n"
    "   AND T.SEQUENCIAL_TRANSPORTADORA = R.SEQUENCIAL_TRANSPORTADORA\n"
    "   AND ZELTA.SO_NUMERO(T.CGC) = ZELTA.SO_NUMERO(E.CNPJ) AND E.RAMO_ATIVIDADE = 'TRAN'";

namespace {

rtl::Variant Escalar(data::TDatabase& db, const std::string& sql,
                     std::initializer_list<std::pair<const char*, rtl::Variant>> binds) {
  data::TQuery q(&db);
  q.SetSQLText(sql);
  for (auto& [nome, valor] : binds) q.ParamByName(nome)->SetValue(valor);
  q.Open();
  return q.IsEmpty() ? rtl::Variant() : q.Fields()[0]->Value();
}

std::int64_t Executa(data::TDatabase& db, const std::string& sql,
                     std::initializer_list<std::pair<const char*, rtl::Variant>> binds) {
  data::TQuery q(&db);
  q.SetSQLText(sql);
  for (auto& [nome, valor] : binds) q.ParamByName(nome)->SetValue(valor);
  q.ExecSQL();
  return q.RowsAffected();
}

}  // namespace

TValoresPedido ValoresPedido(data::TDatabase& db, const rtl::Variant& pedido) {
  auto numero = [](const rtl::Variant& v) { return v.IsNull() ? 0.0 : v.AsFloat(); };
  TValoresPedido v;
  v.pedido = numero(Escalar(
      db,
      "SELECT /*PRG#4492*/ VALOR_TOTAL VALOR_1 FROM ZELTA_MAT.NOTA_SAIDA"
      " WHERE SEQUENCIAL_NOTA_SAIDA = (SELECT MIN(SEQUENCIAL_NOTA_SAIDA) FROM ZELTA_MAT.NOTA_SAIDA"
      "                                 WHERE SEQUENCIAL_PEDIDO = :PEDIDO)",
      {{"PEDIDO", pedido}}));
  v.titulos =
      numero(Escalar(db,
                     "SELECT /*PRG#4492*/ NVL(SUM(T.VALOR), 0) VALOR_1"
                     "  FROM ZELTA_FIN.RELACIONAMENTO_TITULO_RECEBER R, ZELTA_FIN.TITULO_RECEBER T"
                     " WHERE R.SEQUENCIAL_PEDIDO = :PEDIDO"
                     "   AND T.SEQUENCIAL_TITULO_RECEBER = R.SEQUENCIAL_TITULO_RECEBER",
                     {{"PEDIDO", pedido}}));
  return v;
}

bool RamoFrigOuSoap(const std::string& ramo) {
  return ramo == "FRIG" || ramo == "SOAP";
}

TEstadoNota RegrasLinhaNota(const TLinhaNota& l, const TEstadoNota& antes) {
  TEstadoNota e = antes;
  const bool frig = RamoFrigOuSoap(l.ramo);
  e.alterar_obs = l.situacao == "G";
  e.grid_somente_leitura = l.utiliza_selo_fiscal != 1 || l.situacao == "I";
  e.desfazer = l.situacao != "I" && l.nota_saida == l.maior_nota && !l.vazia;
  e.adiciona = l.alterar_nota_saida == 1;
  if (frig) e.liberar = l.situacao == "I";
  if (frig && l.distribuido) e.adiciona = false;
  if (l.situacao == "C" || l.situacao == "R") {
    e.cancela = e.modifica = e.exclui = e.nota_fiscal = e.menu_nota_fiscal = false;
  } else if (l.situacao == "I") {
    e.modifica = e.exclui = false;
    e.cancela = l.permite_cancelar;
    e.menu_nota_fiscal = true;
    e.nota_fiscal = l.controla_formulario == 0;
  } else if (l.situacao == "G") {
    e.nota_fiscal = true;
    e.cancela = false;
    if (l.alterar_nota_saida == 1) {
      e.modifica = true;
      e.exclui = !l.ha_nota_cancelada_no_pedido;
      if (l.carga_distribuida && l.sem_lotes_distribuidos) e.adiciona = true;
    } else {
      e.modifica = e.exclui = false;
    }
  }
  if (!frig) {
    e.duplicata = l.duplicata == "Sim";
    e.duplicata_decidida = true;
  }
  if (l.vazia) e.nota_fiscal = false;
  e.receituario_visivel = l.ramo == "AGRI" && !l.vazia && l.situacao != "C" && l.situacao != "R" &&
                          l.operacao_pedido != "R";
  return e;
}

std::optional<std::string> LiberaNotasImpressas(data::TDatabase& db,
                                                const std::vector<TNotaMarcada>& notas) {
  auto alterada = [&](const TNotaMarcada& n) -> std::optional<std::string> {
    const std::string oQue = NotaAlteradaPorOutro(db, rtl::Variant(n.chave), n.numero, "I");
    return "Atenção! " + (oQue.empty() ? "A nota " + n.numero + " foi alterada" : oQue) +
           " por outro usuário depois que a lista foi lida. Nada foi gravado.";
  };
  // Every raised number is checked before any invoice moves, so a refusal leaves all as it was.
  std::vector<const TNotaMarcada*> impressas;
  for (const TNotaMarcada& n : notas) {
    data::TQuery q(&db);
    q.SetSQLText(
        "SELECT /*PRG#4492*/ N.NOTA_SAIDA,\n"
        "       (SELECT MIN(O.NOTA_SAIDA) FROM ZELTA_MAT.NOTA_SAIDA O\n"
        "         WHERE O.NOTA_SAIDA = N.NOTA_SAIDA + 1000\n"
        "           AND O.CODIGO_EMPRESA = N.CODIGO_EMPRESA\n"
        "           AND NVL(O.SERIE, ' ') = NVL(N.SERIE, ' ')\n"
        "           AND NVL(O.ESPECIE, ' ') = NVL(N.ESPECIE, ' ')) OCUPADA\n"
        "  FROM ZELTA_MAT.NOTA_SAIDA N\n"
        " WHERE N.SEQUENCIAL_NOTA_SAIDA = :CHAVE AND N.SITUACAO = 'I'");
    q.ParamByName("CHAVE")->SetValue(rtl::Variant(n.chave));
    q.Open();
    if (q.IsEmpty()) {
      if (n.situacao == "I") return alterada(n);
      continue;
    }
    if (!q.FieldByName("OCUPADA")->IsNull())
      return "A nota " + q.FieldByName("NOTA_SAIDA")->AsString() +
             " não pode ser liberada: o número " + q.FieldByName("OCUPADA")->AsString() +
             " já existe nesta empresa, série e espécie. Nenhuma nota foi liberada.";
    impressas.push_back(&n);
  }
  // Each update finds the invoice still printed; one released meanwhile undoes them all.
  const TNotaMarcada* mudou = nullptr;
  struct Mudou {};
  try {
    data::EmPasso(db, [&] {
      for (const TNotaMarcada* n : impressas)
        if (Executa(db,
                    "UPDATE /*PRG#4492*/ ZELTA_MAT.NOTA_SAIDA SET NOTA_SAIDA = NOTA_SAIDA + 1000,"
                    " SITUACAO = 'G' WHERE SEQUENCIAL_NOTA_SAIDA = :CHAVE AND SITUACAO = 'I'",
                    {{"CHAVE", rtl::Variant(n->chave)}}) == 0) {
          mudou = n;
          throw Mudou{};
        }
    });
  } catch (const Mudou&) {
    return alterada(*mudou);
  }
  return std::nullopt;
}

bool CancelaNotaSaida(data::TDatabase& db, const TCancelamentoNota& c) {
  const bool pacote = c.ramo == "FRIG" || c.ramo == "SOAP" || c.ramo == "AGRI" ||
                      c.calculo_faturamento == "METODO_B";
  const bool distribuida = c.zavarudi > 0 || c.distribuir == "C";
  bool cancelou = false;
  data::EmPasso(db, [&] {
    // The invoice's row, locked by this first statement, must still be as the list showed it:
    // two clerks cancelling it at once would otherwise cancel (and reissue) it twice.
    if (Executa(db,
                "UPDATE /*PRG# 4497*/ ZELTA_MAT.NOTA_SAIDA SET OBSERVACOES_LIVROS_FISCAIS = :MOTIVO"
                " WHERE SEQUENCIAL_NOTA_SAIDA = :NOTA AND NVL(SITUACAO, ' ') = :SITUACAO",
                {{"MOTIVO", rtl::Variant(c.motivo)},
                 {"NOTA", c.sequencial_nota_saida},
                 {"SITUACAO", rtl::Variant(c.situacao.empty() ? std::string(" ") : c.situacao)}}) ==
        0)
      return;
    cancelou = true;
    if (pacote) {
      Executa(db,
              "BEGIN /*PRG# 4497*/ ZELTA_VEN.PKG_PEDIDO.CANCELAR_NOTA_SAIDA(:SEQUENCIAL_PEDIDO,"
              " :SEQUENCIAL_NOTA_SAIDA, :REIMPRIMIR_NOTA); END;",
              {{"SEQUENCIAL_PEDIDO", c.sequencial_pedido},
               {"SEQUENCIAL_NOTA_SAIDA", c.sequencial_nota_saida},
               {"REIMPRIMIR_NOTA", rtl::Variant(c.reimprimir ? 1 : 0)}});
      if (!c.reimprimir && distribuida) LiberaLotesNota(db, c.sequencial_nota_saida);
    } else {
      // Without the package the invoice itself is marked here.
      Executa(db,
              "UPDATE /*PRG# 4497*/ ZELTA_MAT.NOTA_SAIDA SET SITUACAO = 'C'"
              " WHERE SEQUENCIAL_NOTA_SAIDA = :NOTA",
              {{"NOTA", c.sequencial_nota_saida}});
    }
    bool cancelaPedido = !pacote && !distribuida;
    if (!cancelaPedido)
      cancelaPedido = Escalar(db,
                              "SELECT /*PRG# 4497*/ COUNT(*) FROM ZELTA_MAT.NOTA_SAIDA"
                              " WHERE SEQUENCIAL_PEDIDO = :PEDIDO AND SITUACAO <> 'C'",
                              {{"PEDIDO", c.sequencial_pedido}})
                          .AsInteger() == 0;
    if (cancelaPedido)
      Executa(db,
              "UPDATE /*PRG# 4497*/ ZELTA_VEN.PEDIDO SET SITUACAO = 'C', REIMPRIMIR_NOTA = :R"
              " WHERE SEQUENCIAL_PEDIDO = :PEDIDO",
              {{"R", rtl::Variant(c.reimprimir ? 1 : 0)}, {"PEDIDO", c.sequencial_pedido}});
  });
  return cancelou;
}

std::string NotaAlteradaPorOutro(data::TDatabase& db, const rtl::Variant& nota,
                                 const std::string& numero, const std::string& listada) {
  const rtl::Variant situacao = Escalar(
      db,
      "SELECT /*PRG#4492*/ NVL(SITUACAO, ' ') FROM ZELTA_MAT.NOTA_SAIDA"
      " WHERE SEQUENCIAL_NOTA_SAIDA = :NOTA",
      {{"NOTA", nota}});
  const std::string texto = "A nota " + numero;
  if (situacao.IsNull()) return texto + " foi excluída";
  if (situacao.AsString() == (listada.empty() ? std::string(" ") : listada)) return "";
  if (situacao.AsString() == "C") return texto + " foi cancelada";
  return texto + " foi alterada";
}

bool SeloJaImpresso(data::TDatabase& db, const std::string& selo, const rtl::Variant& nota) {
  return Escalar(db,
                 "SELECT /*PRG#4492*/ COUNT(*) FROM ZELTA_MAT.NOTA_SAIDA"
                 " WHERE SITUACAO = 'I' AND SELO_FISCAL = :SELO"
                 "   AND SEQUENCIAL_NOTA_SAIDA <> :NOTA",
                 {{"SELO", rtl::Variant(selo)}, {"NOTA", nota}})
             .AsInteger() > 0;
}

bool PedidoNoRomaneio(data::TDatabase& db, const rtl::Variant& pedido,
                      const rtl::Variant& romaneio) {
  return Escalar(db,
                 "SELECT /*PRG#4492*/ COUNT(*) FROM ZELTA_VEN.PEDIDO"
                 " WHERE SEQUENCIAL_PEDIDO = :PEDIDO AND SEQUENCIAL_ROMANEIO = :ROMANEIO",
                 {{"PEDIDO", pedido}, {"ROMANEIO", romaneio}})
             .AsInteger() > 0;
}

void ExcluiDependenciasNota(data::TDatabase& db, const rtl::Variant& romaneio,
                            const rtl::Variant& nota) {
  Executa(db,
          "DELETE /*PRG#4492*/ FROM ZELTA_VEN.ITEM_ROMANEIO"
          " WHERE SEQUENCIAL_ROMANEIO = :ROMANEIO AND SEQUENCIAL_NOTA_SAIDA = :NOTA",
          {{"ROMANEIO", romaneio}, {"NOTA", nota}});
  data::TQuery titulos(&db);
  titulos.SetSQLText(
      "SELECT /*PRG#4492*/ SEQUENCIAL_TITULO_RECEBER FROM ZELTA_FIN.RELACIONAMENTO_TITULO_RECEBER"
      " WHERE SEQUENCIAL_NOTA_SAIDA = :NOTA");
  titulos.ParamByName("NOTA")->SetValue(nota);
  titulos.Open();
  std::vector<rtl::Variant> chaves;
  for (; !titulos.Eof(); titulos.Next()) chaves.push_back(titulos.Fields()[0]->Value());
  // Title by title, inside the delete's transaction: a later failure leaves every one.
  for (const rtl::Variant& t : chaves) {
    Executa(db,
            "DELETE /*PRG#4492*/ FROM ZELTA_FIN.RELACIONAMENTO_TITULO_RECEBER"
            " WHERE SEQUENCIAL_TITULO_RECEBER = :T",
            {{"T", t}});
    Executa(db,
            "DELETE /*PRG#4492*/ FROM ZELTA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = :T",
            {{"T", t}});
  }
}

void LiberaLotesNota(data::TDatabase& db, const rtl::Variant& nota) {
  Executa(db,
          "UPDATE /*PRG#4492*/ ZELTA_VEN.ITEM_PEDIDO_LOTE SET DISTRIBUIDO = 0,"
          " ID_ITEM_SAIDA_PRODUTO = NULL"
          " WHERE DISTRIBUIDO = 1 AND ID_ITEM_SAIDA_PRODUTO IN"
          " (SELECT I.ID_ITEM_SAIDA_PRODUTO FROM ZELTA_VEN.ITEM_SAIDA_PRODUTO I"
          "   WHERE I.SEQUENCIAL_NOTA_SAIDA = :NOTA)",
          {{"NOTA", nota}});
}

TTotaisNota TotaisNotaSaida(data::TDatabase& db, const rtl::Variant& nota, double frete,
                            const std::string& ramo, const std::string& calculo_faturamento) {
  const bool frig = RamoFrigOuSoap(ramo);
  auto num = [](data::TField* f) { return f->IsNull() ? 0.0 : f->AsFloat(); };
  auto txt = [](data::TField* f) { return f->IsNull() ? std::string() : f->AsString(); };
  auto r2 = [](double v) { return rtl::RoundDecimal(v, 2); };
  TTotaisNota t;
  data::TQuery itens(&db);
  itens.SetSQLText(
      "SELECT /*PRG#4492*/ I.QUANTIDADE, I.VALOR_UNITARIO, I.DESCONTO, I.PESO, I.PESO_LIQUIDO,\n"
      "       I.CODIGO_UNIDADE_MEDIDA, I.TIPO_UNIDADE_MEDIDA, P.UNIDADE, P.PESO_BRUTO,\n"
      "       (SELECT COUNT(*) FROM ZELTA_VEN.ITEM_SAIDA_PRODUTO_LOTE L\n"
      "         WHERE L.ID_ITEM_SAIDA_PRODUTO = I.ID_ITEM_SAIDA_PRODUTO) LOTES,\n"
      "       (SELECT NVL(SUM(L.PESO), 0) FROM ZELTA_VEN.ITEM_SAIDA_PRODUTO_LOTE L\n"
      "         WHERE L.ID_ITEM_SAIDA_PRODUTO = I.ID_ITEM_SAIDA_PRODUTO) PESO_LOTES\n"
      "  FROM ZELTA_VEN.ITEM_SAIDA_PRODUTO I\n"
      "  LEFT JOIN ZELTA_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO\n"
      " WHERE I.SEQUENCIAL_NOTA_SAIDA = :NOTA");
  itens.ParamByName("NOTA")->SetValue(nota);
  itens.Open();
  for (; !itens.Eof(); itens.Next()) {
    const double qtde = num(itens.FieldByName("QUANTIDADE"));
    const double unitario = num(itens.FieldByName("VALOR_UNITARIO"));
    const double liquido = unitario - unitario * num(itens.FieldByName("DESCONTO")) / 100;
    const bool lotes = num(itens.FieldByName("LOTES")) > 0;
    // The weight of a batch item: its batches' for other companies, its own for FRIG/SOAP.
    data::TField* pesoItem = itens.FieldByName("PESO")->IsNull() ? itens.FieldByName("PESO_LIQUIDO")
                                                                 : itens.FieldByName("PESO");
    const double peso = frig ? num(pesoItem) : num(itens.FieldByName("PESO_LOTES"));
    auto regraLote = [&] {
      const std::string unidade = txt(itens.FieldByName("CODIGO_UNIDADE_MEDIDA"));
      if (unidade.empty())
        return txt(itens.FieldByName("UNIDADE")) == "KG" ? r2(peso * liquido) : r2(qtde * liquido);
      return unidade == "KG" ? r2(num(itens.FieldByName("PESO_BRUTO")) * liquido)
                             : r2(qtde * liquido);
    };
    t.total_produtos += (frig || lotes) ? regraLote() : r2(qtde * liquido);
    t.quantidade += lotes && !frig ? peso : qtde;
  }
  t.total_produtos = r2(t.total_produtos);
  data::TQuery descontos(&db);
  descontos.SetSQLText(
      "SELECT /*PRG#4492*/ NVL(SUM(VALOR), 0) FROM ZELTA_MAT.NOTA_SAIDA_DESCONTO"
      " WHERE SEQUENCIAL_NOTA_SAIDA = :NOTA AND (:TODOS = 1 OR NVL(TIPO, ' ') <> 'ES')");
  descontos.ParamByName("NOTA")->SetValue(nota);
  descontos.ParamByName("TODOS")->SetValue(rtl::Variant(frig ? 0 : 1));
  descontos.Open();
  t.total_descontos = r2(num(descontos.Fields()[0]));
  auto imposto = [&](int tipo, int tributacao) {
    data::TQuery q(&db);
    q.SetSQLText(
        "SELECT /*PRG#4492*/ NVL(SUM(IMPOSTO_DEBITADO), 0) FROM ZELTA_FIS.TRIBUTACAO_SAIDA"
        " WHERE SEQUENCIAL_NOTA_SAIDA = :NOTA AND CODIGO_TIPO_IMPOSTO = :TIPO"
        "   AND (:TRIBUTACAO = 0 OR CODIGO_TIPO_TRIBUTACAO = :TRIBUTACAO)");
    q.ParamByName("NOTA")->SetValue(nota);
    q.ParamByName("TIPO")->SetValue(rtl::Variant(tipo));
    q.ParamByName("TRIBUTACAO")->SetValue(rtl::Variant(tributacao));
    q.Open();
    return num(q.Fields()[0]);
  };
  double acrescimos = 0;
  if (!frig) {
    acrescimos = calculo_faturamento == "METODO_D" ? imposto(2, 0) : frete;
  } else {
    const bool freteFixo =
        Escalar(db,
                "SELECT /*PRG#4492*/ NVL(MAX(C.FRETE_VALOR_FIXO), 0)"
                "  FROM ZELTA_MAT.NOTA_SAIDA N, ZELTA_VEN.CATEGORIA_PEDIDO C"
                " WHERE N.SEQUENCIAL_NOTA_SAIDA = :NOTA"
                "   AND C.SEQUENCIAL_CATEGORIA_PEDIDO = N.SEQUENCIAL_CATEGORIA_PEDIDO",
                {{"NOTA", nota}})
            .AsInteger() == 1;
    acrescimos = imposto(2, 0) + imposto(1, 5) + (freteFixo ? frete : 0);
  }
  t.total_nota = r2(t.total_produtos - t.total_descontos + acrescimos);
  return t;
}
