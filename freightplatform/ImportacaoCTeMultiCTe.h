#pragma once
// The booking of a CT-e that the freight platform returned, as an inbound freight note, through
// the inbound-invoice import windows. Those windows are the inbound folder's: the load window
// reaches them only through this interface, which the module's start-up registers. While none
// is registered a CT-e is not booked: its row says that the XML import is not available.
#include <cstdint>
#include <functional>
#include <string>

#include "platform/rtl/DateTime.h"

namespace data {
class TDatabase;
}
namespace vcl {
class TComponent;
}

namespace multicte {

// The import window of the CT-e's layout: "Importação de XML CTe 2.00 e NFe 3.10" (V2) or
// "Importação de XML CTe 3.00 e NFe 4.00" (V3).
enum class TGeracaoImportacao { V2, V3 };

// What the load window hands the import window, field by field.
struct TImportacaoCTe {
  TGeracaoImportacao geracao = TGeracaoImportacao::V3;
  std::int64_t codigoEmpresa = 0;
  std::string ufEmpresa;
  std::string chaveAcesso;
  std::string especie = "CTE";
  std::string xml;             // the CT-e as the platform returned it
  rtl::TDateTime dataEmissao;  // edt_DataEmi
  rtl::TDateTime dataEntrada;  // edt_Data: the server's day
  std::int64_t categoriaEntrada = 0;
  // The cost distribution's line (the V3 window only; a cost object of 0 is none).
  std::int64_t conta = 0;
  std::int64_t objetoCusto = 0;
  std::string descricaoConta;
  std::string descricaoObjetoCusto;
};

// Books the CT-e on the session: the inbound-note list window created with `dono` as owner and
// shown, the import window of the generation filled and its booking run, both released; returns
// the booked note's key (SEQUENCIAL_NOTA_ENTRADA). A refusal raises with the window's message.
using TImportaCTe = std::function<std::int64_t(data::TDatabase& sessao, vcl::TComponent* dono,
                                               const TImportacaoCTe& dados)>;

// Registered by the inbound folder's start-up (tests register a double); empty clears it.
void RegistraImportacaoCTe(TImportaCTe importa);
// Empty while none is registered.
TImportaCTe ImportacaoCTe();

// The text stored on a CT-e's row while no import is registered.
inline constexpr const char* kImportacaoIndisponivel =
    "A importação de XML de entrada não está disponível nesta versão: o CTe não foi lançado.";

}  // namespace multicte
