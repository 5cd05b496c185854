#pragma once
// Installs a scripted responder for one test: every dialog and modal window is answered from
// the script, an unexpected one fails the test, and a script left unused fails it too.
#include <gtest/gtest.h>

#include "platform/vcl/ScriptedResponder.h"

namespace testsupport {

class ScriptedDialogs : public vcl::ScriptedResponder {
 public:
  ScriptedDialogs() {
    OnFailure = [](const std::string& message) { ADD_FAILURE() << message; };
  }
  ~ScriptedDialogs() override {
    if (Pending() > 0) ADD_FAILURE() << Pending() << " scripted answer(s) were never asked for";
  }
};

}  // namespace testsupport
