#include "edoc/manager/MonitoramentoEdoc.h"

namespace {

TMonitoramentoViagemEdoc& Monitoramento() {
  static TMonitoramentoViagemEdoc m;
  return m;
}

}  // namespace

void DefineMonitoramentoViagemEdoc(TMonitoramentoViagemEdoc monitoramento) {
  Monitoramento() = std::move(monitoramento);
}

const TMonitoramentoViagemEdoc& MonitoramentoViagemEdoc() {
  return Monitoramento();
}
