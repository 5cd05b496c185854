#pragma once
// Demo of item pricing: price tables A and B of the region-controlled order company, both
// pricing its beef rib for its representative; B with a released, a promotional and an
// agreement price and a commission.
namespace data {
class TDatabase;
}

namespace hostdb {

inline constexpr int kTabelaPrecoDemoA = 9619001;
inline constexpr int kTabelaPrecoDemoB = 9619002;

void CriaTabelasPrecoItemDemo(data::TDatabase& db);

}  // namespace hostdb
