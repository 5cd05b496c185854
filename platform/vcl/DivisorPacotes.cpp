#include "platform/vcl/DivisorPacotes.h"

namespace vcl {

std::vector<std::string> TDivisorPacotes::Alimenta(const std::string& bytes) {
  std::vector<std::string> pacotes;
  buffer_ += bytes;
  for (;;) {
    std::size_t inicio = 0;
    if (!StartString.empty()) {
      const std::size_t s = buffer_.find(StartString);
      if (s == std::string::npos) {
        // Only what could still begin a start string is worth keeping.
        if (buffer_.size() >= StartString.size())
          buffer_.erase(0, buffer_.size() - (StartString.size() - 1));
        break;
      }
      inicio = s + StartString.size();
    }
    if (StopString.empty()) {
      if (inicio >= buffer_.size()) break;
      pacotes.push_back(buffer_.substr(inicio));
      buffer_.clear();
      break;
    }
    const std::size_t fim = buffer_.find(StopString, inicio);
    if (fim == std::string::npos) break;
    // Kept to the bound as if it had waited for its end, however the reads split it.
    std::size_t de = inicio;
    if (MaxBufferSize > 0 && fim - inicio > MaxBufferSize) de = fim - MaxBufferSize;
    pacotes.push_back(buffer_.substr(de, fim - de));
    buffer_.erase(0, fim + StopString.size());
  }
  if (MaxBufferSize > 0 && buffer_.size() > MaxBufferSize)
    buffer_.erase(0, buffer_.size() - MaxBufferSize);
  return pacotes;
}

}  // namespace vcl
