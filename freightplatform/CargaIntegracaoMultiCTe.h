#pragma once
// The load record the freight-platform window sends with AdicionarCarga, one per note of the
// load: the recipient from the note's row, the company as sender, the load's carrier, its
// tractor with the trailers the fleet register knows, the driver, the note's items as
// products, the load's operation type and the cargo type of the note's last item. Elements not
// named here stay unset, so they do not go on the wire.
#include <memory>
#include <string>

#include "freightplatform/TiposCargas.h"

namespace data {
class TDataSet;
class TQuery;
}  // namespace data

namespace multicte {

// Each builder reads the current row of its dataset; any failure becomes one whose message is
// the builder's prefix ("Erro na geração do Destinatário. (" ...), CR LF, the failure's
// message and ")".
std::unique_ptr<cargas::Pessoa2> GerarDestinatario(const data::TDataSet& notas);
std::unique_ptr<cargas::Pessoa2> GerarRemetente(const data::TDataSet& remetente);
// Fails with "Transportadora não informada ou não localizada." (wrapped) when the carrier's
// query has no row.
std::unique_ptr<cargas::Empresa3> GerarTransportadora(const data::TDataSet& transportadora);
// tipoTransporte: 0 the company's own vehicle, 1 a third party's.
std::unique_ptr<cargas::Veiculo4> GerarVeiculo(const data::TDataSet& veiculo, int tipoTransporte);

// Where the record of one note comes from: the note's row (current row of notas), the load,
// the company's platform API row, the company, the carrier, and the two queries the record
// reopens (the load's vehicles and the note's items).
struct TFontesCarga {
  const data::TDataSet& notas;
  const data::TDataSet& romaneio;
  const data::TDataSet& dadosApi;
  const data::TDataSet& remetente;
  const data::TDataSet& transportadora;
  data::TQuery& veiculo;
  data::TQuery& itens;
  std::int64_t sequencialRomaneio = 0;
};

// The record of the note; fecharCarga: this note closes the load on the platform.
std::unique_ptr<cargas::CargaIntegracao2> MontaCargaIntegracao(const TFontesCarga& fontes,
                                                               bool fecharCarga);

}  // namespace multicte
