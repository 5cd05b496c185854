#pragma once
// The NFS-e road of the demo: company 1's municipal registration and city code, which the city's
// layout carries, and a service invoice of the day in typing, ready for "Envia" on the manager
// window's NFS-e tab (its number from the README's demo table).
namespace data {
class TDatabase;
}

namespace hostdb {

void CriaNFSeDemo(data::TDatabase& db);

}  // namespace hostdb
