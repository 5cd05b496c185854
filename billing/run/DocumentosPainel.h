#pragma once
// "Exibir Notas" of the inconsistent-documents list (TF_DocumentosInconsistentes) hands the
// loads of its invoices back to the list that opened it, through this interface; the billing
// window implements it.

namespace rtl {
class Variant;
}

class IRomaneiosDoPainel {
 public:
  virtual ~IRomaneiosDoPainel() = default;
  // Lists the loads of In-clause 99 with every situation ticked, over the period of their
  // invoices (an end left null keeps the list's own).
  virtual void ExibeRomaneiosDoPainel(const rtl::Variant& menor, const rtl::Variant& maior) = 0;
};
