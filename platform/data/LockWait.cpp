#include <mutex>
#include <utility>

#include "platform/data/Driver.h"

namespace data {

namespace {

std::mutex& Guarda() {
  static std::mutex m;
  return m;
}

std::function<void()>& Gancho() {
  static std::function<void()> hook;
  return hook;
}

}  // namespace

std::function<void()> SetLockWaitHook(std::function<void()> hook) {
  std::lock_guard<std::mutex> lock(Guarda());
  return std::exchange(Gancho(), std::move(hook));
}

void NotifyLockWait() {
  std::function<void()> hook;
  {
    std::lock_guard<std::mutex> lock(Guarda());
    hook = Gancho();
  }
  if (hook) hook();
}

}  // namespace data
