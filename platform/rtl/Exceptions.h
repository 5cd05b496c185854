#pragma once
// The exception family the modules raise and catch by kind.
#include <stdexcept>
#include <string>

namespace rtl {

class Exception : public std::runtime_error {
 public:
  explicit Exception(const std::string& message) : std::runtime_error(message) {}
  std::string Message() const { return what(); }
};

// Bad text given where a number or date was expected.
class EConvertError : public Exception {
 public:
  using Exception::Exception;
};

// A silent stop: the action ends and nobody is told (the user saw a message already).
class EAbort : public Exception {
 public:
  EAbort() : Exception("Operation aborted") {}
};

[[noreturn]] inline void Abort() {
  throw EAbort();
}

// Floating-point division by zero where the modules let the processor fault.
class EZeroDivide : public Exception {
 public:
  EZeroDivide() : Exception("Floating point division by zero") {}
};

}  // namespace rtl
