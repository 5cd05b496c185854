#include "tests/road/ImpressaoFretes.h"

#include "freight/U_Fretes_CTRC.h"
#include "freight/U_Fretes_CTRC_Titulo.h"
#include "platform/vcl/Simulate.h"

namespace estrada {

TImpressaoFretes ImprimeFretesComTitulo(testsupport::ScriptedDialogs& dialogos,
                                        const std::vector<long long>& fretes,
                                        rtl::TDateTime vencimentoPagar,
                                        rtl::TDateTime vencimentoReceber,
                                        const std::string& observacaoReceber) {
  TImpressaoFretes r;
  auto* lista = vcl::Create<TF_Fretes_CTRC_Lista>(nullptr);
  struct Libera {
    TF_Fretes_CTRC_Lista* l;
    ~Libera() { l->Free(); }
  } libera{lista};
  auto antes = vcl::Application->OnException;
  vcl::Application->OnException = [&r](vcl::TObject*, const std::exception& e) {
    r.erros.push_back(e.what());
  };
  lista->Show();
  lista->FiltrarTipo();
  lista->DBGrid1->SelectedRows().Clear();
  for (long long id : fretes)
    if (lista->Q_Fretes->Locate("ID_FRETE_CTRC", rtl::Variant(id)))
      lista->DBGrid1->SelectedRows().Toggle(lista->Q_Fretes->GetBookmark(), true);
  lista->Q_Fretes->Locate("ID_FRETE_CTRC", rtl::Variant(fretes.front()));
  r.botaoImprime = lista->B_Print->Enabled();
  dialogos.Modal("F_Fretes_CTRC_Titulo", [&](vcl::TForm& f) {
    auto& t = static_cast<TF_Fretes_CTRC_Titulo&>(f);
    r.especiePadrao = t.Edit3->Text();
    t.Vencimento_Pagar->SetDate(vencimentoPagar);
    t.Vencimento_Receber->SetDate(vencimentoReceber);
    t.Memo2->SetText(observacaoReceber);
    vcl::UserClick(t.B_OK);
  });
  vcl::UserClick(lista->B_Print);
  vcl::Application->OnException = antes;
  return r;
}

}  // namespace estrada
