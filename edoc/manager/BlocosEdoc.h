#pragma once
// What the manager window's state writes and answer readers share across document kinds:
// the anonymous block that commits by itself, an answer cut into its non-blank lines, and the
// keys of a selection.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/rtl/Variant.h"

namespace data {
class TQuery;
}

using TValoresBloco = std::vector<std::pair<const char*, rtl::Variant>>;

// One anonymous block on the shared session that commits by itself; refused while the session
// holds other pending work. A database error is raised as the prefix, CR and its message.
void BlocoComCommit(const std::string& comando, const TValoresBloco& valores,
                    const std::string& mensagemErro);

// The same inside the host's replication mode (states other sites must not replicate); the
// mode is turned off again also when the write fails.
void BlocoReplicado(const std::string& comando, const TValoresBloco& valores,
                    const std::string& mensagemErro);

// The emission form of one document of `tabela` (keyed by `colunaId`), with the contingency's
// date and justification when the form is its kind's contingency. A failure is raised as
// "Problemas ao setar a forma de Emissão do <documento>! " and the database's message.
void GravaFormaEmissao(const std::string& tabela, const std::string& colunaId, std::int32_t id,
                       int forma, bool contingencia, const std::string& justificativa,
                       const std::string& documento);

// The answer's non-blank lines, without their line ends.
std::vector<std::string> LinhasResposta(const std::string& texto);

// The key field of every row of the selection, in its order; the cursor is left on its first row.
std::vector<double> IdsSelecao(data::TQuery& selecao, const char* campo);
