#pragma once
// The serial packet splitter's rule on its own (no window layer): the text after the start
// string (when set) up to the end string, neither included. What waits for its end is kept to
// a bound, the oldest bytes given up, so a device that never sends the end string cannot make
// it grow.
#include <cstddef>
#include <string>
#include <vector>

namespace vcl {

class TDivisorPacotes {
 public:
  std::string StartString;
  std::string StopString;
  std::size_t MaxBufferSize = 1024;  // 0: unbounded

  // The packets the bytes complete, in order.
  std::vector<std::string> Alimenta(const std::string& bytes);
  const std::string& Buffer() const { return buffer_; }
  void Limpa() { buffer_.clear(); }

 private:
  std::string buffer_;
};

}  // namespace vcl
