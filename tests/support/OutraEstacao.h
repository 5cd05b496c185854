#pragma once
// Another workstation booking at the same moment as the clerk, on a connection of its own.
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

#include "platform/data/DBTables.h"
#include "platform/data/Driver.h"

namespace testsupport {

struct TOutraEstacao {
  std::string falha;     // what the other workstation's work raised; empty when it committed
  bool esperou = false;  // the clerk's statement waited for the other's lock (embedded engine)
};

// The other workstation does `segura` inside its transaction and keeps it open; then the clerk
// does `clique` on this thread. The other commits once the clerk's statement waits for its lock
// (a server does not tell: a second and a half then).
inline TOutraEstacao ComOutraEstacao(data::TDatabase& outra,
                                     const std::function<void(data::TDatabase&)>& segura,
                                     const std::function<void()>& clique) {
  std::mutex m;
  std::condition_variable cv;
  bool segurando = false, clicou = false;
  TOutraEstacao r;
  auto antes = data::SetLockWaitHook([&] {
    std::lock_guard<std::mutex> l(m);
    r.esperou = true;
    cv.notify_all();
  });
  std::thread estacao([&] {
    try {
      outra.StartTransaction();
      segura(outra);
      std::unique_lock<std::mutex> l(m);
      segurando = true;
      cv.notify_all();
      cv.wait(l, [&] { return clicou; });
      cv.wait_for(l, std::chrono::milliseconds(1500), [&] { return r.esperou; });
      l.unlock();
      outra.Commit();
    } catch (const std::exception& e) {
      if (outra.InTransaction()) outra.Rollback();
      std::lock_guard<std::mutex> l(m);
      r.falha = e.what();
      segurando = true;
      cv.notify_all();
    }
  });
  {
    std::unique_lock<std::mutex> l(m);
    cv.wait(l, [&] { return segurando; });
    clicou = true;
    cv.notify_all();
  }
  try {
    clique();
  } catch (...) {
    estacao.join();
    data::SetLockWaitHook(antes);
    throw;
  }
  estacao.join();
  data::SetLockWaitHook(antes);
  return r;
}

}  // namespace testsupport
