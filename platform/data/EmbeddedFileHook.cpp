#include <mutex>
#include <utility>

#include "platform/data/Driver.h"

namespace data {

namespace {

std::mutex& Guarda() {
  static std::mutex m;
  return m;
}

EmbeddedFileHook& Gancho() {
  static EmbeddedFileHook hook;
  return hook;
}

}  // namespace

EmbeddedFileHook SetEmbeddedFileHook(EmbeddedFileHook hook) {
  std::lock_guard<std::mutex> lock(Guarda());
  return std::exchange(Gancho(), std::move(hook));
}

void NotifyEmbeddedFile(const std::string& path) {
  EmbeddedFileHook hook;
  {
    std::lock_guard<std::mutex> lock(Guarda());
    hook = Gancho();
  }
  if (hook) hook(path);
}

}  // namespace data
