#pragma once
// Windows outside the module that the return details read. Their programs create and own
// them and hand one to the details window before showing it; one small interface each.
#include "platform/rtl/Variant.h"

// The financial approval window ("Aprovação Financeiro"): its current title row.
class TF_AprovacaoTituloPagar {
 public:
  virtual rtl::Variant CodigoEmpresa() const = 0;
  virtual rtl::Variant SequencialTituloReceber() const = 0;

 protected:
  ~TF_AprovacaoTituloPagar() = default;
};

// A client's history: its current receivable, and the order open in the re-billing order
// window beside it.
class THistoricoClienteDevolucao {
 public:
  virtual rtl::Variant SequencialTituloReceber() const = 0;
  virtual rtl::Variant SequencialPedido() const = 0;

 protected:
  ~THistoricoClienteDevolucao() = default;
};
