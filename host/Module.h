#pragma once
// A module library loaded with dlopen and its exports looked up by exact name.
#include <string>

namespace host {

class Module {
 public:
  Module() = default;
  ~Module();
  Module(const Module&) = delete;
  Module& operator=(const Module&) = delete;

  // Loads the library; false with error set when it cannot be loaded.
  bool Load(const std::string& path, std::string& error);
  // The export of that exact name, or null.
  void* Find(const std::string& name) const;
  void Unload();

 private:
  void* handle_ = nullptr;
};

}  // namespace host
