#pragma once
// The trip-monitoring window of a load as the e-document window runs it after an NF-e batch,
// without showing it. The billing module, which has the window, gives the way to run it.
#include <functional>
#include <string>

class TF_eDoc;

struct TResultadoMonitoramentoEdoc {
  bool viagemFaturada = false;  // the window's vViagemFaturada is 1
  std::string retorno;          // the text of its memoRetorno
};
// Creates the window owned by the e-document window, gives it the company and load, runs its
// FormShow and btn_EnviaClick, and reads the outcome. Raises what the window raises.
using TMonitoramentoViagemEdoc = std::function<TResultadoMonitoramentoEdoc(
    TF_eDoc& janela, int codigoEmpresa, double sequencialRomaneio)>;
void DefineMonitoramentoViagemEdoc(TMonitoramentoViagemEdoc monitoramento);
const TMonitoramentoViagemEdoc& MonitoramentoViagemEdoc();
