#include "platform/print/PdfMerge.h"

// Use qpdf with std::shared_ptr throughout.
#define POINTERHOLDER_TRANSITION 4

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include <cstdio>
#include <filesystem>
#include <list>
#include <memory>

#include "platform/rtl/Exceptions.h"

namespace print {

void JuntaPdf(const std::vector<std::string>& arquivos, const std::string& destino) {
  if (arquivos.empty()) throw rtl::Exception("Nenhum arquivo PDF para juntar.");
  // The sources stay open until the result is written.
  std::list<QPDF> sources;
  QPDF result;
  result.emptyPDF();
  QPDFPageDocumentHelper target(result);
  for (const std::string& file : arquivos) {
    try {
      sources.emplace_back();
      sources.back().processFile(file.c_str());
      for (QPDFPageObjectHelper& page : QPDFPageDocumentHelper(sources.back()).getAllPages())
        target.addPage(page, false);
    } catch (const std::exception& e) {
      throw rtl::Exception("Não foi possível ler o arquivo PDF " + file + ": " + e.what());
    }
  }
  // Written beside the target first, since the target may be one of the sources.
  const std::string partial = destino + ".part";
  try {
    QPDFWriter writer(result, partial.c_str());
    writer.write();
  } catch (const std::exception& e) {
    std::remove(partial.c_str());
    throw rtl::Exception("Não foi possível gravar o arquivo PDF " + destino + ": " + e.what());
  }
  sources.clear();
  std::error_code ec;
  std::filesystem::rename(partial, destino, ec);
  if (ec) {
    std::remove(partial.c_str());
    throw rtl::Exception("Não foi possível gravar o arquivo PDF " + destino + ": " + ec.message());
  }
}

}  // namespace print
