#pragma once
// The rules of the manifest detail's trip-monitoring and traceability tabs that need no window.
#include <cstdint>
#include <string>

// What keeps a manifest's trip from being sent: its orders still without an invoice and its
// invoices not yet transmitted, each as numbers joined by " / " (at most 100 characters).
struct TPendenciasMonitoramento {
  std::string Pedidos;
  std::string Notas;
};
TPendenciasMonitoramento PendenciasMonitoramento(std::int64_t romaneio);

// The traceability state of a manifest (:ROMANEIO): its row, or a pending placeholder when it
// has none.
extern const char* const kSqlSituacaoSafeTrace;
