#pragma once
// The notice of a product reclassification to the integration hub: built from the database
// for a load ("FAT"), an inbound invoice ("NF"), a production reclassification table ("OP")
// or a production of composed products ("EP"), and sent through TConexao when the hub's
// resource "Reclassificacao" of the API "QuorvexWebhooks" is configured.
#include <string>

#include "platform/data/DBTables.h"
#include "platform/net/Json.h"

// Whether an order of the load has an item drawn from the stock account of a product whose
// material has an EFD item type and that shipped in weighed batches: the hub hears of that
// load's billing and of its undoing.
bool RomaneioPossuiReclassificacao(double romaneio);

class TReclassificacao {
 public:
  TReclassificacao();

  data::TQuery TReclassificacao_;     // the notice header (id_reclassificacao, tipo)
  data::TQuery TItemReclassificacao;  // its items

  // "OK" when the hub accepted the notice or none had to be sent; otherwise the text of the
  // failure (callers raise anything else as their own error).
  std::string Post_Reclassificacao(const std::string& AId_Reclassificacao,
                                   const std::string& AOperacao,
                                   const std::string& ATipoReclassificacao,
                                   const std::string& AJsonRetorno);

  // The notice itself (header row and items as the database gives them).
  static net::TJson MontaNotificacao(const std::string& AId_Reclassificacao,
                                     const std::string& AOperacao, data::TDataSet& cabecalho,
                                     data::TDataSet& itens);
};
