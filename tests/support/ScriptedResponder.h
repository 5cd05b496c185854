#pragma once
// Installs the responder of a test: every dialog and modal window is answered from the script,
// shown and answered by keys as a clerk answers it (KeyboardResponder.h); an unexpected one
// fails the test, and a script left unused fails it too. RoutineDialogs answers a routine's
// messages without showing them, for tests of a routine without its window.
#include <gtest/gtest.h>

#include "platform/vcl/ScriptedResponder.h"
#include "tests/support/KeyboardResponder.h"

namespace testsupport {

template <class Responder>
class ScriptOfTest : public Responder {
 public:
  ScriptOfTest() {
    this->OnFailure = [](const std::string& message) { ADD_FAILURE() << message; };
  }
  ~ScriptOfTest() override {
    if (this->Pending() > 0)
      ADD_FAILURE() << this->Pending() << " scripted answer(s) were never asked for";
  }
};

using ScriptedDialogs = ScriptOfTest<KeyboardResponder>;
using RoutineDialogs = ScriptOfTest<vcl::ScriptedResponder>;

}  // namespace testsupport
