#pragma once
// Demo data of the load billing detail: a load of company 1 waiting to be closed for billing
// (reader-less items, one missing; the plate comes with the truck weighing), packaging, postal
// codes, cargo types, toll-voucher lists, recent weighings and sanitary-certificate control;
// a second load of that day shipped in a container.
namespace data {
class TDatabase;
}

namespace hostdb {

void CriaDetalheRomaneioDemo(data::TDatabase& db);
// A load of the same day shipped in its order's container (made last, so that the keys of the
// other demo rows stay as they were).
void CriaCargaContainerDemo(data::TDatabase& db);
// A load of that day sold by the box (products of its own whose unit is the box, items counted
// in boxes) with today's weighing of its truck (made last, for the same reason).
void CriaCargaPorCaixaDemo(data::TDatabase& db);

}  // namespace hostdb
