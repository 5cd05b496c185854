#pragma once
// The IPI situation a freight row without parameter shows in the first generation's mapping.

namespace importacaoxml {

// A freight row has no IPI group: it shows this situation and is mapped by it.
inline constexpr const char* kIpiFretePrimeiraGeracao = "053";

}  // namespace importacaoxml
