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

// The bytes made readable for test messages: ESC as "<ESC>", other control bytes as <hex>.
std::string EscPVisivel(const std::string& bytes);

}  // namespace print
