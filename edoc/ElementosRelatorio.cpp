#include "edoc/ElementosRelatorio.h"

#include <filesystem>
#include <fstream>

#include "frame/U_ZELTA.h"

namespace relatorio {

std::string ArquivoLogotipo(const std::string& nome) {
  try {
    const std::optional<rtl::Bytes> logo = LogotipoEmpresa();
    if (!logo || logo->empty()) return "";
    const std::filesystem::path arquivo = std::filesystem::temp_directory_path() / nome;
    std::ofstream f(arquivo, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(logo->data()), static_cast<std::streamsize>(logo->size()));
    return f ? arquivo.string() : std::string();
  } catch (...) {
    return "";
  }
}

}  // namespace relatorio
