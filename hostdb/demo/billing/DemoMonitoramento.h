#pragma once
// Three branches of the demo that report their billed loads to a trip-monitoring platform, one
// per platform: Teutônia to Trafegus, Encantado to PathFind and Arroio do Meio to Apisul. Each
// has loads of four days ago of carrier 1 with vehicle IXT4B21 and its driver, one load in
// each monitoring state of its platform, every load with its order and authorised invoice. The
// platforms' consoles point at 127.0.0.1 (Trafegus on port 18092, PathFind on 18093); Apisul's
// address is the workstation's setting.
namespace data {
class TDatabase;
}

namespace hostdb {

inline constexpr int kEmpresaTrafegus = 91;
inline constexpr int kEmpresaPathFind = 92;
inline constexpr int kEmpresaApisul = 93;
inline constexpr int kDiasMonitoramento = 4;  // the loads' day: this many days before today
inline constexpr int kPortaTrafegusDemo = 18092;
inline constexpr int kPortaPathFindDemo = 18093;
inline constexpr int kPortaApisulDemo = 18094;
// The Estrela branch reports to Ravex over REST (layout "X"): a billed load of four days ago
// with two orders, each with its authorised invoice of two items, and three open orders for
// the route planner. Its console points at 127.0.0.1:18100 (no stand-in plays it; the card
// checkout's program has 18095).
inline constexpr int kEmpresaRavex = 94;
inline constexpr int kPortaRavexDemo = 18100;

// Runs inside LoadDemoData, after every other demo company exists.
void CriaMonitoramentoDemo(data::TDatabase& db);
// Runs inside LoadDemoData, last of the companies, so the other companies' numbers stay.
void CriaRavexDemo(data::TDatabase& db);

}  // namespace hostdb
