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

namespace detail {
std::atomic<bool> statementHookSet{false};
}  // namespace detail

namespace {

std::mutex& GuardaComandos() {
  static std::mutex m;
  return m;
}

StatementHook& GanchoComandos() {
  static StatementHook hook;
  return hook;
}

}  // namespace

StatementHook SetStatementHook(StatementHook hook) {
  std::lock_guard<std::mutex> lock(GuardaComandos());
  detail::statementHookSet.store(static_cast<bool>(hook), std::memory_order_relaxed);
  return std::exchange(GanchoComandos(), std::move(hook));
}

void detail::RunStatementHook(const std::string& sql) {
  StatementHook hook;
  {
    std::lock_guard<std::mutex> lock(GuardaComandos());
    hook = GanchoComandos();
  }
  if (hook) hook(sql);
}

}  // namespace data
