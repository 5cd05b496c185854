#pragma once
// What the booking of the demo's supplier documents needs beyond their reading: the unit the
// demo's materials are kept in, registered, and the freight material's conversion of it, so
// that their items can be booked.

namespace data {
class TDatabase;
}

namespace hostdb {

// After the materials.
void CriaGravacaoImportacaoXmlDemo(data::TDatabase& db);

}  // namespace hostdb
