// The bank-slip service's answers, on any text: an answer that is no JSON raises the platform's
// error; one that is gives its integration id, its inclusion error, its print protocol and
// whether it reports a failure, without raising.
#include <cstddef>
#include <cstdint>
#include <string>

#include "finance/slips/RespostasPlugBoleto.h"
#include "platform/rtl/Exceptions.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string corpo(reinterpret_cast<const char*>(data), size);
  net::TJson resposta;
  try {
    resposta = plugboleto::Le(corpo);
  } catch (const rtl::Exception&) {
    return 0;
  }
  LeIdIntegracao(resposta);
  LeErroInclusao(resposta);
  LeProtocoloImpressao(resposta);
  plugboleto::SituacaoFalha(resposta);
  const net::TJson& dados = plugboleto::Dados(resposta);
  if (dados.is_array())
    for (const net::TJson& e : dados) {
      SituacaoImprimivel(plugboleto::Membro(e, "situacao"));
      plugboleto::Membro(e, "idintegracao");
      plugboleto::Membro(e, "motivo");
    }
  return 0;
}
