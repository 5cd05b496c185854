#pragma once
// After a batch of NF-e authorisations the manager windows report the batch's loads to
// Trafegus without showing the trip-monitoring window: each load with no invoice left pending
// and not yet sent, one window per load, its outcome written to the caller's log.
#include <functional>
#include <string>
#include <vector>

#include "platform/vcl/Vcl.h"

namespace monitoramento {

// The e-document manager window, while it is shown, takes the trip-monitoring window's
// progress lines into its own log; it registers how (the result says whether it took a line).
using TLogGerenciador = std::function<bool(const std::string& texto, vcl::TColor cor)>;
bool DefineLogGerenciador(TLogGerenciador log);

using TLogChamador = std::function<void(const std::string& texto, vcl::TColor cor)>;

// The loads of the invoices (ZELTA_NFE.NOTA_FISCAL ids) whose company monitors trips with
// layout "T" or "A"; a transshipment child stands for its master.
std::vector<double> RomaneiosMonitorados(const std::vector<double>& idsNotaFiscal);

void IntegraMonitoramentoRomaneios(vcl::TComponent* dono, const std::vector<double>& idsNotaFiscal,
                                   const TLogChamador& log);

}  // namespace monitoramento
