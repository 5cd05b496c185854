#pragma once
// Demo of the card checkout: the card service's API on this workstation (the fake program
// fake_cielo_checkout answers there), its operations, a charge kind paid through it and what
// the service's answer codes mean.
namespace data {
class TDatabase;
}

namespace hostdb {

inline constexpr int kApiCartaoCheckoutDemo = 9620001;
inline constexpr int kEspecieCartaoCheckoutDemo = 9620020;
inline constexpr int kPortaCartaoCheckoutDemo = 18095;
// The demo store's password at the card service, kept scrambled in its API row.
inline constexpr const char* kSenhaCartaoCheckoutDemo = "cielo-demo-789";

// The service paths of the card service's operations (STORED_PROCEDURE of each resource).
inline constexpr const char* kCaminhoTokenCartao = "api/public/v2/token";
inline constexpr const char* kCaminhoLinksCartao = "api/public/v1/products";
inline constexpr const char* kCaminhoPedidosCartao = "api/public/v2/orders";

void CriaCartaoCheckoutDemo(data::TDatabase& db);

}  // namespace hostdb
