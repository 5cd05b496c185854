// fake_cielo_checkout: the card-checkout service of the demo's "CARTÃO CHECKOUT" charge kind,
// on this workstation (http://127.0.0.1:18095), until Ctrl+C: a token for the store's
// credentials, every link created, read and deleted, its payment paid and authorised, capture
// and void accepted. Each call is printed.
#include <chrono>
#include <csignal>
#include <iostream>
#include <thread>

#include "hostdb/Demo.h"
#include "tests/support/FakeCieloCheckout.h"

namespace {

volatile std::sig_atomic_t g_parar = 0;

}  // namespace

int main() {
  std::signal(SIGINT, [](int) { g_parar = 1; });
  std::signal(SIGTERM, [](int) { g_parar = 1; });
  testsupport::FakeCieloCheckout servico(hostdb::kPortaCartaoCheckoutDemo);
  std::cerr << "Checkout de cartão em " << servico.Url() << " (Ctrl+C encerra)\n";
  size_t mostrados = 0;
  while (!g_parar) {
    const auto pedidos = servico.Pedidos();
    for (; mostrados < pedidos.size(); ++mostrados)
      std::cerr << pedidos[mostrados].Method << " " << pedidos[mostrados].Target << "\n";
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
  }
  return 0;
}
