#pragma once
// What the carrier side of the demo needs beside its CT-e: the clerks who may bill a CT-e and
// undo that billing, and the address company 1's billing notices to carriers go out from.
namespace data {
class TDatabase;
}

namespace hostdb {

void CriaFaturamentoCTeDemo(data::TDatabase& db);

}  // namespace hostdb
