#pragma once
// A printout bound by name in a test program: the frame's binding finds it
// before the module's own exports, until the binding goes out of scope.
#include <string>

void DefineExportacaoDeTeste(const std::string& nome, void* endereco);

namespace testsupport {

class ExportacaoDeTeste {
 public:
  template <class F>
  ExportacaoDeTeste(std::string nome, F* funcao) : nome_(std::move(nome)) {
    DefineExportacaoDeTeste(nome_, reinterpret_cast<void*>(funcao));
  }
  ~ExportacaoDeTeste() { DefineExportacaoDeTeste(nome_, nullptr); }
  ExportacaoDeTeste(const ExportacaoDeTeste&) = delete;
  ExportacaoDeTeste& operator=(const ExportacaoDeTeste&) = delete;

 private:
  std::string nome_;
};

}  // namespace testsupport
