#pragma once
// Demo of item cuts: the region-controlled order company cuts what it cannot serve; one open
// order of the day before has 25 kg of ribs cut and pending, which today's stock can bring
// back into another order of the same client, and 5 kg given up on another order.
namespace data {
class TDatabase;
}

namespace hostdb {

void CriaCortesItemDemo(data::TDatabase& db);

}  // namespace hostdb
