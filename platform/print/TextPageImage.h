#pragma once
// A text-printer page drawn as the printer would place it, for the preview window.
#include "platform/print/TextPage.h"

class QImage;

namespace print {

// Columns advance by the page's default pitch; a run in another pitch (or expanded) starts
// at its column and its characters advance by their own pitch, as on paper.
QImage TextPageImage(const TTextPage& page, int dpi = 96);

}  // namespace print
