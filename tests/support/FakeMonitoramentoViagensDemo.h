#pragma once
// The trip-monitoring platforms of the demo's Teutônia, Encantado and Arroio do Meio branches,
// as fake_monitoramento_viagens plays them and the demo's tests start them:
//   Trafegus  vehicle, driver and carrier known; every trip accepted under a number of its own,
//             made effective, cancelled
//   PathFind  loading confirmed, release asked, then released; reversal
//   Apisul    every SMP numbered, found in processing, cancelled
#include <atomic>
#include <functional>
#include <string>
#include <vector>

#include "host/servidores/FakeHttpServer.h"
#include "tests/support/FakeApisulServer.h"

namespace testsupport {

class MonitoramentoViagensDemo {
 public:
  // Told each Trafegus and PathFind call as it arrives ("Trafegus", "POST /viagem").
  using TObserva = std::function<void(const char* plataforma, const std::string& chamada)>;
  // Port 0 takes a free port.
  MonitoramentoViagensDemo(int portaTrafegus, int portaPathFind, int portaApisul,
                           TObserva observa = {});

  std::string TrafegusUrl() const { return trafegus_.BaseUrl(); }
  std::string PathFindUrl() const { return pathfind_.BaseUrl(); }
  std::string ApisulUrl() const { return apisul_.Url(); }
  std::vector<TChamadaApisul> ChamadasApisul() const { return apisul_.Chamadas(); }

 private:
  TScriptedReply Trafegus(const TRecordedRequest& r);
  TScriptedReply PathFind(const TRecordedRequest& r);

  TObserva observa_;
  std::atomic<int> viagem_{5200}, sessao_{0};
  FakeHttpServer trafegus_, pathfind_;
  FakeApisulServer apisul_;
};

}  // namespace testsupport
