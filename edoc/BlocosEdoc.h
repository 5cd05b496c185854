#pragma once
// What the manager window's state writes and answer readers share across document kinds:
// the anonymous block that commits by itself, and an answer cut into its non-blank lines.
#include <string>
#include <utility>
#include <vector>

#include "platform/rtl/Variant.h"

using TValoresBloco = std::vector<std::pair<const char*, rtl::Variant>>;

// One anonymous block on the shared session that commits by itself; refused while the session
// holds other pending work. A database error is raised as the prefix, CR and its message.
void BlocoComCommit(const std::string& comando, const TValoresBloco& valores,
                    const std::string& mensagemErro);

// The answer's non-blank lines, without their line ends.
std::vector<std::string> LinhasResposta(const std::string& texto);
