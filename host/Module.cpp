#include "host/Module.h"

#include <dlfcn.h>

namespace host {

Module::~Module() {
  Unload();
}

bool Module::Load(const std::string& path, std::string& error) {
  Unload();
  // A bare name would be searched on the library path; always load the file given.
  std::string file = path.find('/') == std::string::npos ? "./" + path : path;
  handle_ = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle_) {
    const char* e = dlerror();
    error = e ? e : "dlopen falhou";
    return false;
  }
  return true;
}

void* Module::Find(const std::string& name) const {
  if (!handle_) return nullptr;
  dlerror();
  return dlsym(handle_, name.c_str());
}

void Module::Unload() {
  if (handle_) {
    dlclose(handle_);
    handle_ = nullptr;
  }
}

}  // namespace host
