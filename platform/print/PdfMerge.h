#pragma once
// Joining PDF files page by page.
#include <string>
#include <vector>

namespace print {

// Writes the pages of the files, in order, into destino (which may be one of them).
// Raises rtl::Exception naming the file that could not be read, or when nothing is given.
void JuntaPdf(const std::vector<std::string>& arquivos, const std::string& destino);

}  // namespace print
