#pragma once
// The card-checkout service on loopback: token, payment links, payments of a link, checkout
// orders, capture and void. Every path answers a plausible reply of its own until a test
// scripts another (the last scripted reply repeats); every request is recorded with its method,
// path, query, headers and body.
#include <map>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "host/servidores/FakeHttpServer.h"
#include "hostdb/Demo.h"

namespace testsupport {

class FakeCieloCheckout {
 public:
  enum class TRota { Token, CriaLink, Link, Pagamentos, Pedido, Captura, Cancelamento };

  // The service paths (STORED_PROCEDURE of each resource) the fake answers.
  static constexpr const char* kToken = hostdb::kCaminhoTokenCartao;
  static constexpr const char* kLinks = hostdb::kCaminhoLinksCartao;
  static constexpr const char* kPedidos = hostdb::kCaminhoPedidosCartao;

  explicit FakeCieloCheckout(int porta = 0);

  std::string Url() const { return http_.BaseUrl(); }

  // The resources of the service as (NOME_RECURSO, STORED_PROCEDURE).
  static std::vector<std::pair<std::string, std::string>> Recursos();

  // The next replies of a route (any link id or order number).
  void Responde(TRota rota, int status, const std::string& corpo);
  // Forgets every scripted reply: each route answers its default again.
  void Reinicia();

  std::vector<TRecordedRequest> Pedidos() const;
  std::vector<TRecordedRequest> Pedidos(TRota rota) const;
  // "user:password" of a request's basic authorization; empty without one.
  static std::string Basico(const TRecordedRequest& r);
  // The bearer token of a request; empty without one.
  static std::string Portador(const TRecordedRequest& r);

  // The default replies, for tests that build on them.
  static std::string RespostaLink(const std::string& id, const std::string& preco);
  static std::string RespostaPagamentos(const std::string& orderNumber, const std::string& status,
                                        const std::string& preco);
  static std::string RespostaPedido(const std::string& status, const std::string& preco);

 private:
  static bool Rota(const TRecordedRequest& r, TRota& rota);
  TScriptedReply Atende(const TRecordedRequest& r);

  mutable std::mutex m_;
  std::map<TRota, std::vector<TScriptedReply>> roteiro_;
  std::map<TRota, size_t> proxima_;
  FakeHttpServer http_;
};

}  // namespace testsupport
