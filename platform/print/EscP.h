#pragma once
// Epson ESC/P printer text of text-printer pages.
#include <string>
#include <vector>

#include "platform/print/TextPage.h"

namespace print {

// The bytes of a job: printer reset, then per page its line spacing and form length, every
// line's text placed at its column by absolute position (1/60 inch, from the page's default
// pitch) with the font codes of its runs, and a form feed after each page (a page longer than
// the 127 lines a form length can hold is fed to its end line by line). Characters beyond
// ASCII are written as Latin-1 bytes, or "?" when Latin-1 has none.
std::string EscPJob(const std::vector<TTextPage>& pages);

// The bytes of a raw form file: per page, a first line holding only ESC SI
// (condensed print), then each further line as written, the blanks placed
// between its values included, up to its last written character, every line
// ended by CR LF; after the last page one line holding only ESC DC2. No form
// feed: the printer's form length is the page's. Latin-1 bytes as EscPJob.
std::string ArquivoBruto(const std::vector<TTextPage>& pages);

// The bytes made readable for test messages: ESC as "<ESC>", other control bytes as <hex>.
std::string EscPVisivel(const std::string& bytes);

}  // namespace print
