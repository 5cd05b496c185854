#pragma once
// A small demonstration data set: one meat-packing company, its users,
// clients, products, orders and two loads, and the configuration row; billed
// invoices (DemoNotas.h), the loads of every billing situation (DemoFaturamento.h)
// and the day's manifests and planning (DemoRomaneios.h).
#include <string>

namespace data {
class TDatabase;
}

namespace hostdb {

// Demo user names; MSILVA bills, RSOUZA plans loads and may not delete,
// ZELTA is the schema owner.
inline constexpr const char* kDemoUsers[] = {"ZELTA", "MSILVA", "RSOUZA"};

// The loopback port of the demo company's document-manager server.
inline constexpr int kPortaManagerDemo = 18090;
// The CNPJs the demo's companies sign in under at that server, all in the plant's group: the
// plant's (company 1), company 4's and company 10's (hostdb::CnpjEmpresaDemo) and the Lajeado
// branch's (company 8, which checks its typed NF-e keys there).
inline constexpr const char* kCnpjsManagerDemo[] = {"87412356000110", "11444777000161",
                                                     "11444777001052", "11222333000262"};

// Loads the data set into a database whose schema exists; every demo user
// gets the given password, the demo company's document-manager server edocPassword and its
// trip-monitoring service monitoringPassword (each a random one when empty), all kept
// scrambled. Runs in one transaction.
void LoadDemoData(data::TDatabase& db, const std::string& password,
                  const std::string& edocPassword = "", const std::string& monitoringPassword = "");

// The master database's rows (run on it through TDatabase::PrepareMasterDatabase): the head
// office's order 900001 with two shipped boxes.
void LoadMasterDemoData(data::TDatabase& db);

}  // namespace hostdb
