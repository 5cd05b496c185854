#pragma once
// A text-printer page drawn as the printer would place it, for the preview window.
#include "platform/print/TextPage.h"

class QImage;

namespace print {

// Each run at its place on paper, its characters advancing by their own pitch.
QImage TextPageImage(const TTextPage& page, int dpi = 96);

}  // namespace print
