#include "billing/detail/FreteRomaneio.h"

#include "platform/data/DBTables.h"
#include "platform/rtl/Rounding.h"
#include "platform/rtl/SysUtils.h"

#include <string>

TEstadoFrete EstadoBotoesFrete(int calculaAutomatico, bool modalidadeZero, bool direito,
                               bool aberto) {
  TEstadoFrete e;
  const std::string fechar = "Fechar Frete";
  if (calculaAutomatico == 1) {
    if (!modalidadeZero || !direito) {
      e.Calcular = false;
      e.Fechar = false;
      e.LegendaFechar = fechar;
      e.Alterar = false;
      e.PainelTransporte = modalidadeZero ? false : true;
      e.Celulas = TCelulasFrete::Gravaveis;
    } else if (aberto) {
      e.Calcular = true;
      e.Fechar = true;
      e.LegendaFechar = fechar;
      e.Alterar = true;
      e.PainelTransporte = true;
      e.Celulas = TCelulasFrete::Editaveis;
    } else {
      e.Calcular = false;
      e.Fechar = true;
      e.LegendaFechar = "Reabrir Frete";
      e.Alterar = false;
      e.PainelTransporte = false;
      e.Celulas = TCelulasFrete::SomenteLeitura;
    }
  } else if (calculaAutomatico == 0 && modalidadeZero) {
    e.Fechar = direito;
    e.LegendaFechar = direito && !aberto ? "Reabrir Frete" : fechar;
  }
  return e;
}

double ValorDescargaFrete(double valorTonelada, double capacidade, double pesoBruto,
                          bool desconsiderarCapacidade) {
  const double base = capacidade >= pesoBruto && !desconsiderarCapacidade ? capacidade : pesoBruto;
  return valorTonelada / 1000 * base;
}

double TPedidoFrete::CalcularManualRetencaoICMSFrete(bool pGravar, data::TDatabase* db) const {
  const double valor = rtl::RoundDecimal(FAliquota / 100 * FBase, 2, rtl::TieBreak::HalfEven);
  if (pGravar && db) {
    data::TQuery q(db);
    q.SetSQLText(
        "UPDATE ZELTA_VEN.PEDIDO SET FRETE_BASE_ICMS_RETENCAO = :BASE,\n"
        "       FRETE_ALIQUOTA_ICMS_RETENCAO = :ALIQUOTA, FRETE_VALOR_ICMS_RETENCAO = :VALOR,\n"
        "       FRETE_CFOP_RETENCAO = :CFOP, FRETE_VALOR_SERVICO_RETENCAO = :SERVICO\n"
        " WHERE SEQUENCIAL_PEDIDO = :PEDIDO");
    q.ParamByName("BASE")->SetAsFloat(FBase);
    q.ParamByName("ALIQUOTA")->SetAsFloat(FAliquota);
    q.ParamByName("VALOR")->SetAsFloat(valor);
    q.ParamByName("CFOP")->SetAsFloat(FCFOP);
    q.ParamByName("SERVICO")->SetAsFloat(FBase);
    q.ParamByName("PEDIDO")->SetAsFloat(FSeqPedido);
    q.ExecSQL();
  }
  return valor;
}

namespace {

// An order's gross weight: the items' gross weights, or their quantities plus packaging.
constexpr const char* kPesoBrutoPedido =
    "NVL((SELECT SUM(COALESCE(I.QUANTIDADE_PESO_BRUTO, NVL(I.QUANTIDADE_FATURAR, 0) +\n"
    "              CASE WHEN PR.TIPO_CLASSIFICACAO = 'CCO' THEN 0\n"
    "                   ELSE (NVL(PR.EMBALAGEM_INDIVIDUAL, 0) * NVL(PR.QUANTIDADE_EMBALAGEM, 0)\n"
    "                         + NVL(E.PESO, 0) + NVL(PR.TARA_PRODUCAO, 0))\n"
    "                        * NVL(I.QUANTIDADE_FATURAR, 0) END))\n"
    "           FROM ZELTA_VEN.ITEM_PEDIDO I\n"
    "           JOIN ZELTA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO\n"
    "           LEFT JOIN ZELTA_VEN.EMBALAGEM E ON E.ID_EMBALAGEM = PR.ID_EMBALAGEM\n"
    "          WHERE I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO), 0)";

std::string PedidosDaCarga() {
  return std::string(
             "SELECT P.SEQUENCIAL_PEDIDO, P.NUMERO_PEDIDO, C.RAZAO_SOCIAL NOME_CLIENTE,\n"
             "       C.CIDADE, C.UF, CP.DESCRICAO DESCRICAO_CATEGORIA, P.VALOR_FRETE,\n"
             "       P.VALOR_FRETE_PAGAR, NVL(P.RATEIO_FRETE, 1) RATEIO_FRETE,\n"
             "       P.DESPESA_ADICIONAL, P.FRETE_BASE_ICMS_RETENCAO,\n"
             "       P.FRETE_ALIQUOTA_ICMS_RETENCAO, P.FRETE_VALOR_ICMS_RETENCAO,\n"
             "       P.FRETE_CFOP_RETENCAO, P.FRETE_VALOR_SERVICO_RETENCAO,\n"
             "       NVL(P.COBRAR_FRETE_VENDA, 0) HABILITA_FRETE_CLIENTE, R.FRETE,\n"
             "       NVL(EQ.CAPACIDADE_CARGA, 0) CAPACIDADE,\n"
             "       CASE WHEN C.UF <> EMP.UF THEN 1 ELSE 0 END PEDIDO_INTERESTADUAL,\n"
             "       ") +
         kPesoBrutoPedido +
         " PESO_BRUTO\n"
         "  FROM ZELTA_VEN.PEDIDO P\n"
         "  JOIN ZELTA_VEN.ROMANEIO R ON R.SEQUENCIAL_ROMANEIO = P.SEQUENCIAL_ROMANEIO\n"
         "  JOIN ZELTA_FIS.EMPRESA EMP ON EMP.CODIGO_EMPRESA = R.CODIGO_EMPRESA\n"
         "  JOIN ZELTA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = P.CODIGO_CLIENTE\n"
         "  LEFT JOIN ZELTA_VEN.CATEGORIA_PEDIDO CP\n"
         "    ON CP.SEQUENCIAL_CATEGORIA_PEDIDO = P.SEQUENCIAL_CATEGORIA_PEDIDO\n"
         "  LEFT JOIN ZELTA_FRO.EQUIPAMENTO EQ ON EQ.CODIGO_EQUIPAMENTO = R.CODIGO_VEICULO\n"
         " WHERE P.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO";
}

// The load's price item: the carrier's calculation for the load's delivery sector.
constexpr const char* kItemPrecoCarga =
    "  FROM ZELTA_VEN.ROMANEIO R\n"
    "  JOIN ZELTA_VEN.TRANSPORTADORA_FRETE_VENDA TF\n"
    "    ON TF.SEQUENCIAL_TRANSPORTADORA = R.SEQUENCIAL_TRANSPORTADORA\n"
    "   AND TF.CODIGO_EMPRESA = R.CODIGO_EMPRESA\n"
    "  JOIN ZELTA_VEN.PRECO_FRETE_DESTINO_ITEM PI\n"
    "    ON PI.ID_CALCULO_FRETE = TF.ID_CALCULO_FRETE AND PI.ID_SETOR_ENTREGA = R.ID_SETOR_ENTREGA\n";

constexpr const char* kDistanciaKm =
    "CASE WHEN NVL(R.KM_TOTAL_VIAGEM_ROTEIRIZACAO, 0) <> 0 THEN R.KM_TOTAL_VIAGEM_ROTEIRIZACAO\n"
    "     ELSE SE.DISTANCIA_KM END";

}  // namespace

void PreparaFretePedidoAutomatico(data::TQuery& q, data::TUpdateSQL& upd) {
  q.SetSQLText(
      "SELECT X.*, MAX(X.HABILITA_FRETE_CLIENTE) OVER () COBRAR_FRETE_VENDA,\n"
      "       COUNT(*) OVER () QUANTIDADE_PEDIDO, SUM(X.PESO_BRUTO) OVER () PESO_BRUTO_TOTAL,\n"
      "       SUM(NVL(X.VALOR_FRETE, 0)) OVER () VALOR_FRETE_TOTAL,\n"
      "       SUM(NVL(X.VALOR_FRETE_PAGAR, 0)) OVER () VALOR_FRETE_PAGAR_TOTAL,\n"
      "       SUM(X.PEDIDO_INTERESTADUAL) OVER () POSSUI_FORA_ESTADO\n"
      "  FROM (" +
      PedidosDaCarga() + ") X\n ORDER BY X.NUMERO_PEDIDO");
  q.SetCachedUpdates(true);
  q.SetUpdateObject(&upd);
  upd.ModifySQL().SetText(
      "UPDATE ZELTA_VEN.PEDIDO SET VALOR_FRETE = :VALOR_FRETE, RATEIO_FRETE = :RATEIO_FRETE\n"
      " WHERE SEQUENCIAL_PEDIDO = :OLD_SEQUENCIAL_PEDIDO");
}

void PreparaPedidoFrete(data::TQuery& q, data::TUpdateSQL& upd) {
  q.SetSQLText(
      "SELECT Y.*,\n"
      "       ROUND(CASE WHEN Y.PESO_BRUTO = 0 THEN 0\n"
      "                  WHEN Y.PESO_BRUTO_TOTAL > Y.CAPACIDADE\n"
      "                    THEN NVL(Y.VALOR_FRETE, 0) * Y.PESO_BRUTO + NVL(Y.DESPESA_ADICIONAL, 0)\n"
      "                  ELSE ROUND(Y.TOTAL_FRETE_ROMANEIO / Y.PESO_BRUTO_TOTAL * Y.PESO_BRUTO\n"
      "                             + NVL(Y.DESPESA_ADICIONAL, 0), 2) END, 2) FRETE_PEDIDO\n"
      "  FROM (SELECT X.*, MAX(X.HABILITA_FRETE_CLIENTE) OVER () COBRAR_FRETE_VENDA,\n"
      "               SUM(X.PESO_BRUTO) OVER () PESO_BRUTO_TOTAL,\n"
      "               SUM(NVL(X.DESPESA_ADICIONAL, 0)) OVER () DESPESA_ADICIONAL_TOTAL,\n"
      "               SUM(NVL(X.VALOR_FRETE_PAGAR, 0)) OVER () TOTAL_FRETE_PAGAR,\n"
      "               NVL(X.VALOR_FRETE, 0) * X.CAPACIDADE TOTAL_FRETE_ROMANEIO,\n"
      "               SUM(X.PEDIDO_INTERESTADUAL) OVER () POSSUI_PEDIDO_INTERESTADUAL\n"
      "          FROM (" +
      PedidosDaCarga() + ") X) Y\n ORDER BY Y.NUMERO_PEDIDO");
  q.SetCachedUpdates(true);
  q.SetUpdateObject(&upd);
  upd.ModifySQL().SetText(
      "UPDATE ZELTA_VEN.PEDIDO SET DESPESA_ADICIONAL = :DESPESA_ADICIONAL,\n"
      "       FRETE_BASE_ICMS_RETENCAO = :FRETE_BASE_ICMS_RETENCAO,\n"
      "       FRETE_ALIQUOTA_ICMS_RETENCAO = :FRETE_ALIQUOTA_ICMS_RETENCAO,\n"
      "       FRETE_VALOR_ICMS_RETENCAO = :FRETE_VALOR_ICMS_RETENCAO,\n"
      "       FRETE_CFOP_RETENCAO = :FRETE_CFOP_RETENCAO,\n"
      "       FRETE_VALOR_SERVICO_RETENCAO = :FRETE_VALOR_SERVICO_RETENCAO,\n"
      "       VALOR_FRETE = :VALOR_FRETE, RATEIO_FRETE = :RATEIO_FRETE\n"
      " WHERE SEQUENCIAL_PEDIDO = :OLD_SEQUENCIAL_PEDIDO");
}

void PreparaValoresTelaAutomatico(data::TQuery& q) {
  q.SetSQLText(
      "SELECT CASE WHEN CF.UTILIZA_DESPESAS_DESCARGA = 1\n"
      "            THEN ROUND(CF.VALOR_DESCARGA_TONELADA / 1000, 2) ELSE 0 END VALOR_DESCARGA,\n"
      "       CASE WHEN :QUANTIDADE_PEDIDO > NVL(CF.QUANTIDADE_ENTREGA, 0) AND :PAGAR_ENTREGA = 1\n"
      "            THEN ROUND(CF.VALOR_ENTREGA / 1000, 2) ELSE 0 END VALOR_ENTREGA,\n"
      "       CASE NVL(PI.TIPO_VALOR, 'P') WHEN 'F' THEN 'Valor Frete'\n"
      "            WHEN 'P' THEN 'Valor Frete (Kg)' WHEN 'C' THEN 'Frete Combinado'\n"
      "            WHEN 'M' THEN 'Valor Frete (Km)' END LABEL_FRETE,\n"
      "       NVL((SELECT MAX(PF.VALOR) FROM ZELTA_VEN.PRECO_FRETE_DESTINO_FROTA PF\n"
      "              JOIN ZELTA_FRO.EQUIPAMENTO EQ ON EQ.ID_TIPO_FROTA = PF.ID_TIPO_FROTA\n"
      "             WHERE PF.ID_PRECO_FRETE_DESTINO_ITEM = PI.ID_PRECO_FRETE_DESTINO_ITEM\n"
      "               AND EQ.CODIGO_EQUIPAMENTO = :CODIGO_VEICULO), 0) VALOR_FRETE,\n"
      "       NVL(CF.UTILIZA_DESPESAS_PEDAGIO, 0) UTILIZA_DESPESAS_PEDAGIO,\n"
      "       NVL(CF.UTILIZA_DESPESAS_SEGURO, 0) UTILIZA_DESPESAS_SEGURO,\n"
      "       NVL(CF.UTILIZA_DESPESAS_DESCARGA, 0) UTILIZA_DESPESAS_DESCARGA,\n"
      "       NVL(CF.UTILIZA_DESPESAS_ADICIONAIS, 0) UTILIZA_DESPESAS_ADICIONAIS,\n"
      "       NVL(CF.PERMITE_ALTERAR_PEDAGIO, 0) PERMITE_ALTERAR_PEDAGIO,\n"
      "       NVL(CF.PERMITE_ALTERAR_SEGURO, 0) PERMITE_ALTERAR_SEGURO,\n"
      "       NVL(CF.PERMITE_ALTERAR_DESCARGA, 0) PERMITE_ALTERAR_DESCARGA,\n"
      "       NVL(CF.PERMITE_ALTERAR_DESP_ADICIO, 0) PERMITE_ALTERAR_DESP_ADICIO,\n"
      "       CF.VALOR_PEDAGIO, CF.VALOR_SEGURO, CF.VALOR_DESPESAS_ADICIONAIS,\n"
      "       NVL(CF.VALOR_DESCARGA_TONELADA, 0) VALOR_DESCARGA_TONELADA,\n"
      "       NVL(CF.DESCONSIDERAR_CAPACIDADE, 0) DESCONSIDERAR_CAPACIDADE\n"
      "  FROM ZELTA_VEN.TRANSPORTADORA_FRETE_VENDA TF\n"
      "  JOIN ZELTA_VEN.CALCULO_FRETE CF ON CF.ID_CALCULO_FRETE = TF.ID_CALCULO_FRETE\n"
      "  LEFT JOIN ZELTA_VEN.PRECO_FRETE_DESTINO_ITEM PI\n"
      "    ON PI.ID_CALCULO_FRETE = CF.ID_CALCULO_FRETE AND PI.ID_SETOR_ENTREGA = "
      ":ID_SETOR_ENTREGA\n"
      " WHERE TF.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
      "   AND TF.SEQUENCIAL_TRANSPORTADORA = :SEQUENCIAL_TRANSPORTADORA");
}

void PreparaTipoTabelaFrete(data::TQuery& q) {
  q.SetSQLText(
      std::string(
          "SELECT ZELTA_VEN.PKG_FRETE_DESTINO_FAIXA_KM.TIPO_CALCULO_TABELA_FRETE(\n"
          "         R.SEQUENCIAL_ROMANEIO) TIPO_CALCULO_TABELA_FRETE,\n"
          "       ZELTA_VEN.PKG_FRETE_DESTINO_FAIXA_KM.VALOR_FRETE_ROMANEIO(R.SEQUENCIAL_ROMANEIO)\n"
          "         VALOR_FRETE_ROMANEIO_FAIXA_KM,\n       ") +
      kDistanciaKm +
      " TOTAL_KM_VIAGEM_ROTEIRIZACAO\n"
      "  FROM ZELTA_VEN.ROMANEIO R\n"
      "  LEFT JOIN ZELTA_VEN.SETOR_ENTREGA SE ON SE.ID_SETOR_ENTREGA = R.ID_SETOR_ENTREGA\n"
      " WHERE R.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO");
}

void PreparaDistanciaKm(data::TQuery& q) {
  q.SetSQLText(std::string("SELECT NVL(") + kDistanciaKm +
               ", 0) DISTANCIA_KM\n"
               "  FROM ZELTA_VEN.ROMANEIO R\n"
               "  LEFT JOIN ZELTA_VEN.SETOR_ENTREGA SE ON SE.ID_SETOR_ENTREGA = R.ID_SETOR_ENTREGA\n"
               " WHERE R.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO");
  q.AfterOpen = [](data::TDataSet& ds) {
    ds.FieldByName("DISTANCIA_KM")->SetDisplayFormat("#,###,###,##0.00");
  };
}

void PreparaTabelaPreco(data::TQuery& q) {
  // A km-band table (TIPO_CALCULO_FRETE 1) is priced by the band holding the trip's km, as a
  // tariff; the others by their own kind, with their first km band's factor for display.
  const std::string tipoValor =
      "CASE WHEN NVL(T.TIPO_CALCULO_FRETE, 0) = 1 THEN 'V' ELSE PI.TIPO_VALOR END";
  q.SetSQLText(
      "SELECT Y.*, Y.VALOR + Y.BONUS_KM + Y.BONUS_PESO VALOR_TOTAL_FRETE\n"
      "  FROM (SELECT X.*,\n"
      "               CASE WHEN X.FAIXA_KM_INICIAL < X.DISTANCIA_KM\n"
      "                    THEN NVL(X.VALOR_BONUS_KM, 0) * (X.DISTANCIA_KM - X.FAIXA_KM_INICIAL)\n"
      "                    ELSE 0 END BONUS_KM,\n"
      "               CASE WHEN NVL(X.PESO_MAXIMO, 0) > 0 AND X.PESO_MAXIMO < X.PESO_BRUTO\n"
      "                    THEN NVL(X.VALOR_BONUS_KM_PESO, 0)\n"
      "                         * (X.DISTANCIA_KM - NVL(X.FAIXA_KM_INICIAL, 0))\n"
      "                    ELSE 0 END BONUS_PESO\n"
      "          FROM (\n"
      "SELECT PI.ID_PRECO_FRETE_DESTINO || ' - ' || T.DESCRICAO TABELA,\n"
      "       TFR.DESCRICAO TIPO_FROTA, " +
      tipoValor + " TIPO_VALOR,\n       CASE " + tipoValor +
      "\n            WHEN 'F' THEN 'Valor Fechado' WHEN 'P' THEN 'Peso'\n"
      "            WHEN 'C' THEN 'Combinado' WHEN 'K' THEN 'Faixa Kg'\n"
      "            WHEN 'M' THEN 'Faixa Km' WHEN 'V' THEN 'Tarifa' END DESCRICAO_TIPO_VALOR,\n"
      "       CASE WHEN NVL(T.TIPO_CALCULO_FRETE, 0) = 1 THEN NVL(V.VALOR_TARIFA, 0)\n"
      "            WHEN PI.TIPO_VALOR = 'K' THEN\n"
      "              NVL((SELECT MAX(K.VALOR) FROM ZELTA_VEN.PRECO_FRETE_FAIXA_KG K\n"
      "                    WHERE K.ID_PRECO_FRETE_DESTINO_ITEM = PI.ID_PRECO_FRETE_DESTINO_ITEM\n"
      "                      AND NVL((SELECT SUM(NVL(I.QUANTIDADE_PESO, 0))\n"
      "                                 FROM ZELTA_VEN.ITEM_PEDIDO I\n"
      "                                 JOIN ZELTA_VEN.PEDIDO P\n"
      "                                   ON P.SEQUENCIAL_PEDIDO = I.SEQUENCIAL_PEDIDO\n"
      "                                WHERE P.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO), 0)\n"
      "                          BETWEEN K.PESO_INICIAL AND K.PESO_FINAL), 0)\n"
      "            ELSE NVL(PF.VALOR, 0) END VALOR,\n"
      "       CASE WHEN NVL(R.CODIGO_VEICULO, 0) <= 0 THEN TFR.CAPACIDADE_KG\n"
      "            ELSE EQ.CAPACIDADE_CARGA END CAPACIDADE,\n"
      "       CASE WHEN NVL(T.TIPO_CALCULO_FRETE, 0) = 1 THEN V.FATOR ELSE FK.FATOR END FATOR,\n"
      "       CASE WHEN NVL(T.TIPO_CALCULO_FRETE, 0) = 1 THEN V.TIPO ELSE FK.TIPO END TIPO,\n"
      "       V.DISTANCIA_KM_VIAGEM, V.VALOR_KM, PI.FAIXA_KM_INICIAL, PI.VALOR_BONUS_KM,\n"
      "       PI.VALOR_BONUS_KM_PESO, PI.PESO_MAXIMO,\n"
      "       NVL(" +
      kDistanciaKm +
      ", 0) DISTANCIA_KM,\n"
      "       NVL((SELECT SUM(COALESCE(I.QUANTIDADE_PESO_BRUTO, NVL(I.QUANTIDADE_FATURAR, 0) +\n"
      "                 CASE WHEN PR.TIPO_CLASSIFICACAO = 'CCO' THEN 0\n"
      "                      ELSE (NVL(PR.EMBALAGEM_INDIVIDUAL, 0)\n"
      "                            * NVL(PR.QUANTIDADE_EMBALAGEM, 0)\n"
      "                            + NVL(E.PESO, 0) + NVL(PR.TARA_PRODUCAO, 0))\n"
      "                           * NVL(I.QUANTIDADE_FATURAR, 0) END))\n"
      "              FROM ZELTA_VEN.ITEM_PEDIDO I\n"
      "              JOIN ZELTA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = I.SEQUENCIAL_PEDIDO\n"
      "              JOIN ZELTA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO\n"
      "              LEFT JOIN ZELTA_VEN.EMBALAGEM E ON E.ID_EMBALAGEM = PR.ID_EMBALAGEM\n"
      "             WHERE P.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO), 0) PESO_BRUTO,\n"
      "       PI.ID_PRECO_FRETE_DESTINO_ITEM\n"
      // A transshipment (or a load with transshipment children) is priced by the carrier's
      // transshipment calculation and its own sector; another load without a sector by the
      // sectors of its clients and of its children's clients.
      "  FROM ZELTA_VEN.ROMANEIO R\n"
      "  JOIN ZELTA_VEN.TRANSPORTADORA_FRETE_VENDA TF\n"
      "    ON TF.SEQUENCIAL_TRANSPORTADORA = R.SEQUENCIAL_TRANSPORTADORA\n"
      "   AND TF.CODIGO_EMPRESA = R.CODIGO_EMPRESA\n"
      "  JOIN ZELTA_VEN.PRECO_FRETE_DESTINO_ITEM PI\n"
      "    ON PI.ID_CALCULO_FRETE =\n"
      "       CASE WHEN NVL(R.POSSUI_ROMANEIO_TRANSBORDO, 0) = 1\n"
      "              OR NVL(R.TRANSBORDO_CARGA, 0) = 1\n"
      "            THEN TF.ID_CALCULO_TRANSBORDO ELSE TF.ID_CALCULO_FRETE END\n"
      "   AND (PI.ID_SETOR_ENTREGA = R.ID_SETOR_ENTREGA\n"
      "        OR (R.ID_SETOR_ENTREGA IS NULL AND NVL(R.POSSUI_ROMANEIO_TRANSBORDO, 0) = 0\n"
      "            AND PI.ID_SETOR_ENTREGA IN\n"
      "                (SELECT C.ID_SETOR_ENTREGA FROM ZELTA_VEN.PEDIDO P\n"
      "                   JOIN ZELTA_VEN.ROMANEIO RP\n"
      "                     ON RP.SEQUENCIAL_ROMANEIO = P.SEQUENCIAL_ROMANEIO\n"
      "                   JOIN ZELTA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = P.CODIGO_CLIENTE\n"
      "                  WHERE RP.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO\n"
      "                     OR RP.SEQUENCIAL_ROMANEIO_MESTRE = R.SEQUENCIAL_ROMANEIO)))\n"
      "  JOIN ZELTA_VEN.PRECO_FRETE_DESTINO T\n"
      "    ON T.ID_PRECO_FRETE_DESTINO = PI.ID_PRECO_FRETE_DESTINO\n"
      "  LEFT JOIN ZELTA_VEN.SETOR_ENTREGA SE ON SE.ID_SETOR_ENTREGA = R.ID_SETOR_ENTREGA\n"
      "  LEFT JOIN ZELTA_FRO.EQUIPAMENTO EQ ON EQ.CODIGO_EQUIPAMENTO = R.CODIGO_VEICULO\n"
      "  LEFT JOIN ZELTA_VEN.PRECO_FRETE_DESTINO_FROTA PF\n"
      "    ON PF.ID_PRECO_FRETE_DESTINO_ITEM = PI.ID_PRECO_FRETE_DESTINO_ITEM\n"
      "   AND PF.ID_TIPO_FROTA = EQ.ID_TIPO_FROTA\n"
      "  LEFT JOIN ZELTA_FRO.TIPO_FROTA TFR ON TFR.ID_TIPO_FROTA = EQ.ID_TIPO_FROTA\n"
      "  LEFT JOIN ZELTA_VEN.PRECO_FRETE_FAIXA_KM FK\n"
      "    ON NVL(T.TIPO_CALCULO_FRETE, 0) = 0\n"
      "   AND FK.ID_PRECO_FRETE_FAIXA_KM =\n"
      "       (SELECT MIN(F.ID_PRECO_FRETE_FAIXA_KM) FROM ZELTA_VEN.PRECO_FRETE_FAIXA_KM F\n"
      "         WHERE F.ID_PRECO_FRETE_DESTINO_ITEM = PI.ID_PRECO_FRETE_DESTINO_ITEM)\n"
      "  LEFT JOIN ZELTA_VEN.V_FRETE_DESTINO_FAIXA_KM V\n"
      "    ON NVL(T.TIPO_CALCULO_FRETE, 0) = 1\n"
      "   AND V.ID_PRECO_FRETE_DESTINO_ITEM = PI.ID_PRECO_FRETE_DESTINO_ITEM\n"
      "   AND (V.ID_TIPO_FROTA IS NULL OR V.ID_TIPO_FROTA = EQ.ID_TIPO_FROTA)\n"
      "   AND NVL(" +
      kDistanciaKm +
      ", 0)\n"
      "       BETWEEN V.DISTANCIA_INICIAL AND V.DISTANCIA_KM_VIAGEM\n"
      " WHERE R.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO) X) Y\n"
      " ORDER BY Y.ID_PRECO_FRETE_DESTINO_ITEM");
  q.AfterOpen = [](data::TDataSet& ds) {
    for (const char* c : {"VALOR", "BONUS_KM", "BONUS_PESO", "VALOR_TOTAL_FRETE", "VALOR_KM"})
      ds.FieldByName(c)->SetDisplayFormat("##,###,##0.00");
    ds.FieldByName("CAPACIDADE")->SetDisplayFormat(",0.000");
    ds.FieldByName("DISTANCIA_KM_VIAGEM")->SetDisplayFormat("#,###,###,##0.00");
  };
}

// "(Acima Peso Combinado 12.500,000 Kg)": the weight above which the weight bonus counts.
std::string RotuloPesoAcima(double pesoMaximo) {
  return "(Acima Peso Combinado " + rtl::FormatFloat("#,##0.000", pesoMaximo) + " Kg)";
}

// "- Fator: 1,2 Capacidade Frota": how a km band takes the load's weight.
std::string RotuloFatorKm(const std::string& fator, const std::string& tipo) {
  if (tipo == "R") return "- Fator:" + fator + " Peso Real(Bruto) qdo acima da capacidade";
  if (tipo == "C") return "- Fator:" + fator + " Capacidade Frota";
  return "";
}

void PreparaValorFrete(data::TQuery& q) {
  q.SetSQLText(
      "SELECT R.VALOR_FRETE FROM ZELTA_VEN.ROMANEIO R\n"
      " WHERE R.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO");
  q.AfterOpen = [](data::TDataSet& ds) {
    ds.FieldByName("VALOR_FRETE")->SetDisplayFormat("#,###,###,##0.0000");
  };
}

void PreparaVerificaTipoTabelaFrete(data::TQuery& q) {
  q.SetSQLText(std::string("SELECT PI.TIPO_VALOR\n") + kItemPrecoCarga +
               " WHERE R.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO");
}

void PreparaFreteContainer(data::TQuery& q) {
  q.SetSQLText(
      "SELECT NVL(MAX(C.VALOR_FRETE), 0) VALOR_FRETE,\n"
      "       COUNT(DISTINCT C.NUMERO_CONTAINER) QUANTIDADE\n"
      "  FROM ZELTA_VEN.CONTAINER C\n"
      "  JOIN ZELTA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = C.SEQUENCIAL_PEDIDO\n"
      " WHERE P.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO");
}

void FormataFretePedidos(data::TDataSet& ds) {
  auto formato = [&ds](const char* campo, const char* padrao) {
    if (data::TField* f = ds.FindField(campo)) f->SetDisplayFormat(padrao);
  };
  for (const char* c : {"VALOR_FRETE", "VALOR_FRETE_PAGAR"}) formato(c, "#,###,###,##0.0000");
  for (const char* c : {"DESPESA_ADICIONAL", "PESO_BRUTO", "PESO_BRUTO_TOTAL", "FRETE_PEDIDO",
                        "VALOR_FRETE_PAGAR_TOTAL", "TOTAL_FRETE_PAGAR"})
    formato(c, "#,###,###,##0.00");
  for (const char* c : {"FRETE_BASE_ICMS_RETENCAO", "FRETE_VALOR_ICMS_RETENCAO"})
    formato(c, ",0.00;-,0.00");
  formato("FRETE_ALIQUOTA_ICMS_RETENCAO", "#0.00");
}
