#pragma once
// The CT-e the freight platform returned, booked as inbound freight notes without a clerk: the
// platform's booking parameters of a company, the checks a CT-e passes before its booking, the
// error log of its row, and the booking itself through the XML import window. The intake's tab
// "Multi CTe" and the platform's load window both book through here.
#include <cstdint>
#include <string>

#include "freightplatform/ImportacaoCTeMultiCTe.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Variant.h"

namespace data {
class TDatabase;
class TQuery;
}  // namespace data
namespace vcl {
class TComponent;
}

namespace multictentrada {

// The row kind the list gives a complementary CT-e.
inline constexpr const char* kTipoComplementar = "MULTICTE COMPLEMENTAR";
bool Complementar(const std::string& tipo);

// The platform's booking parameters of the company, or of the head office whose branch it is
// (:CODIGO_EMPRESA); every code 0 when unset. CONTA_CADASTRADA is 0 when the account the
// parameters name has no row for the company or its head office.
std::string SqlParametroMultiCte();

// What the booking of one CT-e takes from the parameters.
struct TParametros {
  bool existe = false;  // the company has a parameter row
  std::int64_t categoria = 0, categoriaComplementar = 0, contaContabil = 0, objetoCusto = 0;
  bool contaCadastrada = false, possuiCentroCusto = false;
  double conta = 0;
  std::string descricaoConta, descricaoObjetoCusto;
};
TParametros LeParametros(data::TQuery& parametros);

// The first reason the CT-e of that kind and emission cannot be booked, with the category it
// books in; empty when none. Automatic entry-tax rules are a must: the booking maps its taxes
// through them.
struct TConferencia {
  std::string recusa;
  std::int64_t categoria = 0;
};
TConferencia ConfereImportacao(data::TDatabase& sessao, const std::string& tipo,
                               const rtl::Variant& emissao, const TParametros& p);

// The row's error log, by its integration protocol, in the table of its kind; empty clears it.
void GravaLogErro(data::TDatabase& sessao, const std::string& tipo, std::int64_t protocolo,
                  const std::string& texto);

// The CT-e's layout checked before the window takes it: a transport-value guide (GTVe) marks
// its addressed-document row as such and ignored, and raises; a layout other than 3.00 and 4.00
// raises. The message is the refusal without the key.
void ConfereLayoutCTe(data::TDatabase& sessao, const std::string& xml,
                      const rtl::Variant& idDocumentoDestinado);

// The CT-e booked through a new import window owned by `dono`, unattended (the window's
// questions raise), with the fields the platform's booking sets; the window is released and the
// unattended flags put back on every path. Returns the booked note's key; raises on a refusal.
// The session's intake list must be open (F_Nota_Entrada_Novo): the booking closes the note
// through it and, with `abreNota`, opens it there for the clerk who asked for the booking.
std::int64_t LancaCTe(vcl::TComponent* dono, const multicte::TImportacaoCTe& dados,
                      bool abreNota = true);

// The booking the freight platform's load window calls: an intake list of its own owned by
// `dono` (unless one is open), then LancaCTe without opening the note, as no clerk waits on it. The
// module's start-up registers it.
std::int64_t ImportaCTePlataforma(data::TDatabase& sessao, vcl::TComponent* dono,
                                  const multicte::TImportacaoCTe& dados);

}  // namespace multictentrada
