#pragma once
// The demo day on the benchmark's engine for the inbound benchmarks: each opens it, adds its own
// rows, then hands the session to the module as the host program does; the notes are worked in
// their detail window opened from the intake list.
#include <cstdint>
#include <functional>

#include "bench/BenchDatabase.h"
#include "frame/Modulo.h"
#include "hostdb/Demo.h"
#include "hostdb/StandIns.h"
#include "inbound/JanelasNotaEntrada.h"
#include "inbound/detail/U_Nota_Entrada_Detalhe_Novo.h"
#include "inbound/intake/U_Nota_Entrada_Novo.h"
#include "platform/data/DBTables.h"
#include "platform/rtl/DateTime.h"
#include "platform/vcl/ScriptedResponder.h"
#include "platform/vcl/Simulate.h"
#include "platform/vcl/Vcl.h"

namespace benchentrada {

class TBancoDemo {
 public:
  explicit TBancoDemo(rtl::TDateTime hoje) {
    benchdb::AbreHost(db, hoje + 0.4);
    hostdb::LoadDemoData(db, "bench-senha-demo");
  }
  TBancoDemo(const TBancoDemo&) = delete;
  TBancoDemo& operator=(const TBancoDemo&) = delete;
  ~TBancoDemo() {
    if (entregue_) FinalizaModulo();
  }
  // After the benchmark's own rows: the planner's statistics, then company 1 and the module on
  // the session.
  void EntregaAoModulo() {
    benchdb::Manutencao(db);
    hostdb::Exec(db, "BEGIN ZELTA.PKG_ZELTA.SET_EMPRESA(1); END;");
    IniciaModulo();
    SincronizaModulo(db.Handle());
    entregue_ = true;
  }

  data::TDatabase db;

 private:
  bool entregue_ = false;
};

// The note found in the intake list and opened with "&Altera"; `f` works in its detail window
// (its dialogs answered through the responder), which is then cancelled and closed.
inline void NaNotaEntrada(
    std::int64_t nota,
    const std::function<void(TF_Nota_Entrada_Detalhe_Novo&, vcl::ScriptedResponder&)>& f) {
  TF_Nota_Entrada_Novo* lista = AbreNotasEntrada(nullptr);
  vcl::UserClick(lista->btnLocaliza);
  lista->Q_Nota_Entrada->Locate("SEQUENCIAL_NOTA_ENTRADA", rtl::Variant(nota));
  vcl::ScriptedResponder respostas;
  respostas.Modal("F_Nota_Entrada_Detalhe_Novo", [&](vcl::TForm& form) {
    auto& d = dynamic_cast<TF_Nota_Entrada_Detalhe_Novo&>(form);
    f(d, respostas);
    d.Cancela();
    d.SetModalResult(vcl::mrCancel);
  });
  vcl::UserClick(lista->B_Altera);
  lista->Free();
  F_Nota_Entrada_Novo = nullptr;
}

}  // namespace benchentrada
