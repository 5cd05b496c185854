#pragma once
// The load-manifest part of the demo, for company 1: delivery sectors and windows, clients
// placed in them, closed orders waiting for today's loads, the reasons and rights of the
// manifest windows, and manifests of today in every state the list shows (in assembly,
// released, released and empty, billed, billed through another manifest's redelivery,
// cancelled); the clients' expedition-file layouts; the trip-monitoring service's settings, with
// the service's own password, kept scrambled.
#include <string>

namespace data {
class TDatabase;
}

namespace hostdb {

// senhaMonitoramento: the trip-monitoring service's password.
void CriaRomaneiosDemo(data::TDatabase& db, const std::string& senhaMonitoramento);

}  // namespace hostdb
