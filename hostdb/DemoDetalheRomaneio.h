#pragma once
// Demo data of the load billing detail: a load of company 1 waiting to be closed for billing
// (reader-less items, one missing; the plate comes with the truck weighing), packaging, postal
// codes, cargo types, toll-voucher lists, recent weighings and sanitary-certificate control.
namespace data {
class TDatabase;
}

namespace hostdb {

void CriaDetalheRomaneioDemo(data::TDatabase& db);

}  // namespace hostdb
