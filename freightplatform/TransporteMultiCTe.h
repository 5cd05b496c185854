#pragma once
// The binding every call of the freight-platform integration goes through: the service's
// address from the company's API row, a fresh SOAP 1.2 transport with the platform's token in
// its header and copies of the last request and reply, and the record of each exchange in the
// integration log, a failed one pending until a later success concludes it.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "freightplatform/ServicoSoap.h"

namespace data {
class TDatabase;
}

namespace multicte {

// The file of a service: 0 "Cargas.svc", 1 "NFe.svc", 2 "CTe.svc", 3 "MDFe.svc"; any other
// number gives "".
std::string NomeServicoMultiCTe(int servico);

// The API row's URL as stored, "/", and the file. An empty URL would leave only "/" and the
// file: refused before any call, with a message naming the API row.
std::string URLServicoMultiCTe(int servico, const std::string& url, const std::string& nomeApi);

// The last request as sent and the last reply, as the integration keeps them.
struct TTrocaMultiCTe {
  std::string requisicao;
  std::string resposta;
};

// A new transport of the platform: SOAP 1.2 (application/soap+xml with the action, UTF-8),
// the envelope's prefix SOAP-ENV, the element Token of the namespace Token in the SOAP header,
// and hooks that copy the request as sent and the reply as received into `troca`, which must
// outlive the transport. The request keeps the UTF-8 bytes the engine wrote.
std::unique_ptr<THTTPRIO> CriarTransporteMultiCTe(const std::string& token, TTrocaMultiCTe& troca);

enum class TCorLinha { Preto, Verde, Vermelho };
// A line of the integration's progress box.
using TLinhaProgresso = std::function<void(const std::string& texto, TCorLinha cor)>;

struct TLogMultiCTe {
  std::int64_t idApi = 0;  // the company's API row of the platform
  std::string operacao;    // the resource's name, compared without regard to case
  std::string chave;
  std::string resposta, requisicao;
  bool pendente = false;
  std::string mensagem;
  std::string identificador;
  // Masked in both texts before they are written (the token; the records' secrets).
  std::vector<std::string> segredos;
};

// Writes the exchange through `conexao` (the module's connection of its own, so that an
// action rolled back keeps its log): the row of this key and resource still pending is
// carried to the new state, or a new row is inserted. Any
// failure (no resource row included) is shown as a blank line and a red "Erro na Geração do
// Log. (" line, and the action goes on; false then.
bool GravarLogIntegracao(data::TDatabase& conexao, const TLogMultiCTe& log,
                         const TLinhaProgresso& linha);

}  // namespace multicte
