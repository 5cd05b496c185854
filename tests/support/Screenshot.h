#pragma once
// For looking at a window (or a report page) a test built: with ZELTA_SCREENSHOTS set to a folder, the form is
// rendered there as <name>.png. Never part of an assertion.
#include <cstdlib>
#include <filesystem>
#include <string>

#include <QImage>
#include <QString>

#include "platform/print/ReportRender.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/ImgList.h"

namespace testsupport {

// The folder ZELTA_SCREENSHOTS names, made when missing; "" when the variable is not set.
inline std::string ScreenshotFolder() {
  const char* dir = std::getenv("ZELTA_SCREENSHOTS");
  if (!dir || !*dir) return "";
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  return dir;
}

inline void Screenshot(vcl::TForm& form, const std::string& name) {
  const std::string dir = ScreenshotFolder();
  if (!dir.empty()) form.SaveScreenshot(dir + "/" + name + ".png");
}

// A laid-out report page, at 100 dpi.
inline void Screenshot(const print::TReportPage& page, const std::string& name) {
  const std::string dir = ScreenshotFolder();
  if (!dir.empty())
    print::PageImage(page, 100).save(QString::fromStdString(dir + "/" + name + ".png"), "PNG");
}

// A picture drawn in code (an image list's).
inline void Screenshot(const vcl::TBitmap& picture, const std::string& name) {
  const std::string dir = ScreenshotFolder();
  if (!dir.empty()) picture.SaveToFile(dir + "/" + name + ".png");
}

}  // namespace testsupport
