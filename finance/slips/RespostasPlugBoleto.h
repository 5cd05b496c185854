#pragma once
// What the bank-slip service (PlugBoleto) answers, read apart from the exchange: the answer as
// JSON, its data, a member's text, the failure it reports, and what each operation takes of it.
#include <string>

#include "platform/net/Json.h"

namespace plugboleto {

// The answer; raises rtl::Exception when it is no JSON.
net::TJson Le(const std::string& corpo);
// Its "_dados" (an empty list when it has none), a member's text ("" when absent or null), and
// whether a member named "situacao" anywhere in it says "FALHA".
const net::TJson& Dados(const net::TJson& j);
std::string Membro(const net::TJson& j, const char* nome);
bool SituacaoFalha(const net::TJson& j);

}  // namespace plugboleto

// The answer texts the operations read.
std::string LeIdIntegracao(const net::TJson& resposta);
std::string LeErroInclusao(const net::TJson& resposta);
std::string LeProtocoloImpressao(const net::TJson& resposta);
bool SituacaoImprimivel(const std::string& situacao);
