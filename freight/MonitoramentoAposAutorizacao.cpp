#include "freight/MonitoramentoAposAutorizacao.h"

#include <algorithm>

#include "freight/U_IntegracaoMonitoramentoViagens.h"
#include "frame/DataModuleLibrary.h"
#include "platform/rtl/SysUtils.h"

using namespace vcl;

namespace monitoramento {

std::vector<double> RomaneiosMonitorados(const std::vector<double>& idsNotaFiscal) {
  std::vector<double> romaneios;
  data::TQuery q(&Database1());
  q.SetSQLText(
      "SELECT DISTINCT NVL(R.SEQUENCIAL_ROMANEIO_MESTRE, R.SEQUENCIAL_ROMANEIO) ROMANEIO"
      " FROM ZELTA_MAT.NOTA_SAIDA N"
      " JOIN ZELTA_VEN.ROMANEIO R ON R.SEQUENCIAL_ROMANEIO = N.SEQUENCIAL_ROMANEIO"
      " JOIN ZELTA_VEN.PARAMETROS P ON P.CODIGO_EMPRESA = R.CODIGO_EMPRESA"
      " WHERE N.ID_NOTA_FISCAL = :ID AND P.UTILIZA_MONITORAMENTO_VIAGEM = 1"
      " AND P.LAYOUT_INTEGRACAO IN ('T', 'A')");
  for (double id : idsNotaFiscal) {
    q.Close();
    q.ParamByName("ID")->SetValue(rtl::Variant(id));
    q.Open();
    for (; !q.Eof(); q.Next()) {
      const double r = q.FieldByName("ROMANEIO")->AsFloat();
      if (std::find(romaneios.begin(), romaneios.end(), r) == romaneios.end())
        romaneios.push_back(r);
    }
  }
  return romaneios;
}

void IntegraMonitoramentoRomaneios(TComponent* dono, const std::vector<double>& idsNotaFiscal,
                                   const TLogChamador& log) {
  const std::vector<double> romaneios = RomaneiosMonitorados(idsNotaFiscal);
  if (romaneios.empty()) return;
  log("Iniciando Integração", clBlack);
  // Only a Trafegus load with every invoice settled and not yet sent goes out here.
  data::TQuery q(&Database1());
  q.SetSQLText(
      "SELECT R.CODIGO_EMPRESA FROM ZELTA_VEN.ROMANEIO R"
      " JOIN ZELTA_VEN.PARAMETROS P ON P.CODIGO_EMPRESA = R.CODIGO_EMPRESA"
      " WHERE R.SEQUENCIAL_ROMANEIO = :R AND P.LAYOUT_INTEGRACAO = 'T'"
      " AND NVL(R.STATUS_MONITORAMENTO, '0') = '0'"
      " AND NOT EXISTS (SELECT 1 FROM ZELTA_MAT.NOTA_SAIDA N"
      " WHERE N.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO"
      " AND (N.SITUACAO IS NULL OR N.SITUACAO = 'G'))");
  for (double romaneio : romaneios) {
    TF_IntegracaoMonitoramentoViagens* janela = nullptr;
    try {
      q.Close();
      q.ParamByName("R")->SetValue(rtl::Variant(romaneio));
      q.Open();
      if (q.IsEmpty()) continue;
      log(" ", clBlack);
      janela = vcl::Create<TF_IntegracaoMonitoramentoViagens>(dono);
      janela->vCodigoEmpresa = q.FieldByName("CODIGO_EMPRESA")->AsInteger();
      janela->vSequencialRomaneio = romaneio;
      janela->FormShow(janela);
      janela->btn_EnviaClick(janela->btn_Envia);
      const std::string texto = janela->memoRetorno->Text();
      // Only a trip made effective counts as sent.
      if (janela->vViagemFaturada == 1) {
        log("Envio da Integração Concluída!", clGreen);
        log(texto, clGreen);
      } else {
        log("Erro: " + texto, clRed);
      }
    } catch (const std::exception& e) {
      log("Falha ao enviar o integração da Viagem Monitoramento do Romaneio: " +
              rtl::FloatToStr(romaneio) + ". Erro: " + e.what(),
          clRed);
    }
    if (janela) janela->Free();
  }
}

}  // namespace monitoramento
