#pragma once
// The financial approval window of the host system stands outside the module: the host's menu
// opens the return details on its current row, the company's latest payable of a return still
// pending approval, with the receivable of the returned invoice.
#include <cstdint>

#include "platform/data/DBTables.h"
#include "returns/JanelasDevolucao.h"

class TAprovacaoDevolucaoHost : public TF_AprovacaoTituloPagar {
 public:
  // The row of the company's latest pending payable of a return; none: Encontrado() false.
  TAprovacaoDevolucaoHost(data::TDatabase& db, std::int64_t empresa);
  bool Encontrado() const { return !titulo_.IsNull(); }
  rtl::Variant CodigoEmpresa() const override { return empresa_; }
  rtl::Variant SequencialTituloReceber() const override { return titulo_; }
  rtl::Variant SequencialTituloPagar() const { return pagar_; }

 private:
  rtl::Variant empresa_, titulo_, pagar_;
};

// The host menu's item: the details shown modally, or the host's message when the company has
// no such payable.
void AbreDetalhesDevolucaoAprovacao(std::int64_t empresa);
