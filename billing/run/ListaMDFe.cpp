#include "billing/run/ListaMDFe.h"

#include "frame/routines/Consulta.h"
#include "billing/run/ConsultasFaturamento.h"
#include "edoc/manager/MonitoramentoEdoc.h"
#include "edoc/manager/U_eDoc.h"
#include "freight/LogMonitoramento.h"
#include "freight/U_IntegracaoMonitoramentoViagens.h"
#include "platform/rtl/SysUtils.h"

void PreparaListaMDFe(data::TQuery& q) {
  q.SetSQLText(
      "SELECT 0 SELECAO, ROM.SEQUENCIAL_ROMANEIO, ROM.DATA DATA_ROMANEIO,\n"
      "       ROM.OBSERVACOES OBS_ROMANEIO, ROM.PLACA_VEICULO,\n"
      "       T.SEQUENCIAL_TRANSPORTADORA CODIGO_TRANSPORTADORA,\n"
      "       T.RAZAO_SOCIAL NOME_TRANSPORTADORA,\n"
      "       NVL(T.GERAR_CONHECIMENTO_TRANSPORTE, 0) GERAR_CONHECIMENTO_TRANSPORTE,\n"
      "       MDFE.ID_MDFE, MDFE.SITUACAO_MDFE,\n"
      "       CASE WHEN MDFE.ID_MDFE IS NULL THEN NULL\n"
      "            WHEN MDFE.SITUACAO_MDFE = 'A' THEN 'Emitido'\n"
      "            WHEN MDFE.SITUACAO_MDFE = 'G' THEN 'Denegado'\n"
      "            WHEN MDFE.SITUACAO_MDFE = 'C' THEN 'Cancelado'\n"
      "            WHEN MDFE.SITUACAO_MDFE = 'E' THEN 'Encerrado'\n"
      "            ELSE 'Aberto' END SITUACAO_DESCRICAO,\n"
      "       MDFE.MODELO_CODIGO_DOCUMENTO,\n"
      "       CASE WHEN MDFE.ID_MDFE IS NULL THEN NULL ELSE 'MDF' END ESPECIE,\n"
      "       MDFE.NUMERO_MDFE, MDFE.SERIE,\n"
      "       CASE WHEN MDFE.ID_MDFE IS NULL THEN NULL\n"
      "            WHEN MDFE.FORMA_EMISSAO = 1 THEN 'Normal' ELSE 'Contingência' END\n"
      "         DESC_FORMA_EMISSAO,\n"
      "       MDFE.DATA_EMISSAO, MDFE.EMITENTE_RAZAO_SOCIAL,\n"
      "       MDFE.TOTAL_VALOR_MERCADORIA_TRANSP, MDFE.TOTAL_PESO_BRUTO_CARGA\n"
      "  FROM ZELTA_VEN.ROMANEIO ROM\n"
      "  JOIN ZELTA_VEN.TRANSPORTADORA T\n"
      "    ON T.SEQUENCIAL_TRANSPORTADORA = ROM.SEQUENCIAL_TRANSPORTADORA\n"
      "  JOIN " +
      // The period's orders lie from its first load on: bounded so, a server reads them by the
      // load's index instead of hashing every order of the history against the period's loads.
      // That load is the least key of the period's loads read by date (+ 0): a server would
      // otherwise walk the loads' keys from the oldest until one falls in the period.
      SqlResumoRomaneios(
          "           AND (:CODIGO_EMPRESA = 0 OR P.CODIGO_EMPRESA = :CODIGO_EMPRESA)\n"
          "           AND P.SEQUENCIAL_ROMANEIO >= (SELECT MIN(RP.SEQUENCIAL_ROMANEIO + 0)\n"
          "                                           FROM ZELTA_VEN.ROMANEIO RP\n"
          "                                          WHERE RP.DATA BETWEEN :DATA_INICIAL\n"
          "                                                            AND :DATA_FINAL)\n") +
      " RES ON RES.SEQUENCIAL_RESUMO = ROM.SEQUENCIAL_ROMANEIO\n"
      "  LEFT JOIN ZELTA_FIS.V_MDFE MDFE ON MDFE.ID_MDFE = ROM.ID_MDFE\n"
      " WHERE ROM.DATA BETWEEN :DATA_INICIAL AND :DATA_FINAL\n"
      // Every load of the chosen company, or of any company for "<Todas>", whether it has an
      // MDF-e or not.
      "   AND (:CODIGO_EMPRESA = 0 OR ROM.CODIGO_EMPRESA = :CODIGO_EMPRESA)\n"
      // A cancelled load travels with no manifest.
      "   AND NVL(ROM.SITUACAO, 'A') <> 'C'\n"
      // Loads whose orders' invoices are all issued, summed per master load as the load list
      // does.
      "   AND RES.NOTAS_IMPRESSAS >= RES.NOTAS_FISCAIS\n"
      "   AND ((:ABERTO = 1 AND NVL(MDFE.SITUACAO_MDFE, 'D') IN ('D', 'P')\n"
      "         AND MDFE.NUMERO_MDFE IS NOT NULL)\n"
      "     OR (:EMITIDO = 1 AND MDFE.SITUACAO_MDFE = 'A' AND MDFE.NUMERO_MDFE IS NOT NULL)\n"
      "     OR (:DENEGADO = 1 AND MDFE.SITUACAO_MDFE = 'G' AND MDFE.NUMERO_MDFE IS NOT NULL)\n"
      "     OR (:CANCELADO = 1 AND MDFE.SITUACAO_MDFE = 'C' AND MDFE.NUMERO_MDFE IS NOT NULL)\n"
      "     OR (:ENCERRADO = 1 AND MDFE.SITUACAO_MDFE = 'E' AND MDFE.NUMERO_MDFE IS NOT NULL)\n"
      "     OR (:SEM_MDFE = 1 AND MDFE.NUMERO_MDFE IS NULL))\n"
      " ORDER BY ROM.SEQUENCIAL_ROMANEIO");
  q.SetCachedUpdates(true);  // ticks only; never applied
}

void AbreListaMDFe(data::TQuery& q, const TFiltroMDFe& f) {
  q.Close();
  q.ParamByName("DATA_INICIAL")->SetAsDateTime(rtl::DateOf(f.Inicio));
  q.ParamByName("DATA_FINAL")->SetAsDateTime(rtl::DateOf(f.Fim) + (86399.0 / 86400.0));
  q.ParamByName("CODIGO_EMPRESA")->SetAsInteger(f.Empresa);
  auto flag = [&q](const char* nome, bool v) { q.ParamByName(nome)->SetAsInteger(v ? 1 : 0); };
  flag("SEM_MDFE", f.SemMDFe);
  flag("ABERTO", f.Abertos);
  flag("EMITIDO", f.Emitidos);
  flag("DENEGADO", f.Denegados);
  flag("CANCELADO", f.Cancelados);
  flag("ENCERRADO", f.Encerrados);
  q.Open();
}

bool ExisteTransportadoraDaEmpresa(std::int64_t empresa) {
  rtl::Variant v = ValorConsulta(
      "SELECT COUNT(*) FROM ZELTA_VEN.TRANSPORTADORA T, ZELTA_FIS.EMPRESA E\n"
      " WHERE T.CGC = E.CNPJ AND E.CODIGO_EMPRESA = :CODIGO_EMPRESA",
      {{"CODIGO_EMPRESA", rtl::Variant(static_cast<long long>(empresa))}});
  return !v.IsNull() && v.AsInteger() > 0;
}

void RegistraMonitoramentoViagemEdoc() {
  monitoramento::DefineLogGerenciador([](const std::string& texto, vcl::TColor cor) {
    if (!F_eDoc || !F_eDoc->Visible()) return false;
    F_eDoc->exibirLog(texto, cor);
    return true;
  });
  DefineMonitoramentoViagemEdoc([](TF_eDoc& janela, int empresa, double romaneio) {
    // Owned by the e-document window and freed with it.
    auto* m = vcl::Create<TF_IntegracaoMonitoramentoViagens>(&janela);
    m->vCodigoEmpresa = empresa;
    m->vSequencialRomaneio = romaneio;
    m->FormShow(m);
    m->btn_EnviaClick(m);
    TResultadoMonitoramentoEdoc r;
    r.viagemFaturada = m->vViagemFaturada == 1;
    r.retorno = rtl::Trim(m->memoRetorno->Lines()->Text());
    return r;
  });
}
