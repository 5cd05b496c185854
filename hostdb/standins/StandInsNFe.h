#pragma once
// The host's NF-e generation (StandInsNFe.cpp): the records an outbound note needs before its
// NF-e can be sent, registered as
//   ZELTA_NFE.PKG_NOTA_FISCAL.GERAR_NFE(sequencial_nota_saida)
//                         header, emitter, recipient, totals, transport, items, billing and
//                         the access key; the NF-e is left in typing (D); a note without a
//                         number is numbered first (ProximoNumeroNotaSaida), the NF-e with it
//   ZELTA_NFE.PKG_NOTA_FISCAL.GERAR_ITEM_NFE(id_nota_fiscal, id_item_saida_produto, numero)
//                         one item with its taxes
//   ZELTA_NFE.PKG_NOTA_FISCAL.DENEGAR_NFE_FACADE(id_nota_fiscal)
//                         the NF-e denied by the authority (G), its outbound invoice with it (R)
//   ZELTA_NFE.PKG_NOTA_FISCAL.VALIDAREGRATRANSPORTADORA(id_nota_fiscal)
//                         a freight modality with carrier needs the carrier's document
#include <cstdint>
#include <string>

#include "platform/rtl/DateTime.h"

namespace data {
class TDatabase;
}

namespace hostdb {

void RegisterNFeStandIns(data::TDatabase& db);

// The billing run calls this for every outbound note it generates (the stand-in of the
// host's invoice generation does what GERAR_NFE does). Returns the NF-e's id.
std::int64_t GeraRegistrosNFe(data::TDatabase& db, std::int64_t sequencialNotaSaida);

// The IBGE code of a state (0 for none), shared with the manifest's key.
int CodigoUFIbge(const std::string& uf);
// The check digit of an access key's first 43 digits (mod 11, weights 2 to 9 from the right).
char DigitoChaveAcesso(const std::string& chave43);
// The 44-digit access key of an NF-e of model 55 in normal emission: state, year and month
// of emission, emitter's CNPJ, series, number, the 8-digit numeric code and the check digit.
std::string ChaveAcessoNFe(const std::string& uf, rtl::TDateTime emissao, const std::string& cnpj,
                           const std::string& serie, std::int64_t numero,
                           const std::string& codigoNumerico);

// The NF-e records for every billed outbound note of the demo that has none yet.
void CriaRegistrosNFeDemo(data::TDatabase& db);

}  // namespace hostdb
