#pragma once
// For looking at a window a test built: with ZELTA_SCREENSHOTS set to a folder, the form is
// rendered there as <name>.png. Never part of an assertion.
#include <cstdlib>
#include <string>

#include "platform/vcl/Forms.h"

namespace testsupport {

inline void Screenshot(vcl::TForm& form, const std::string& name) {
  const char* dir = std::getenv("ZELTA_SCREENSHOTS");
  if (dir && *dir) form.SaveScreenshot(std::string(dir) + "/" + name + ".png");
}

}  // namespace testsupport
