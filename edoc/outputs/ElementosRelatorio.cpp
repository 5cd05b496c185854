#include "edoc/outputs/ElementosRelatorio.h"

#include <filesystem>
#include <fstream>

#include "frame/reports/U_Preview.h"
#include "frame/routines/U_ZELTA.h"
#include "platform/print/ReportRender.h"
#include "platform/rtl/SysUtils.h"

namespace saidas {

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

void Emite(print::TReport& relatorio, bool visualiza, const std::string& impressora) {
  if (visualiza) {
    VisualizaRelatorio(relatorio);
    return;
  }
  print::ImprimeRelatorio(relatorio.Prepare(), impressora);
  if (relatorio.AfterPrint) relatorio.AfterPrint();
}

void FormataData(data::TDataSet& q, const char* campo) {
  if (data::TField* f = q.FindField(campo))
    f->OnGetText = [](data::TField& c, std::string& texto, bool) {
      if (!c.IsNull()) texto = rtl::FormatDateTime("dd/mm/yyyy", c.AsDateTime());
    };
}

void FormataNumero(data::TDataSet& q, const char* campo, const char* formato) {
  if (data::TField* f = q.FindField(campo))
    f->OnGetText = [formato](data::TField& c, std::string& texto, bool) {
      if (!c.IsNull()) texto = rtl::FormatFloat(formato, c.AsFloat());
    };
}

}  // namespace saidas
