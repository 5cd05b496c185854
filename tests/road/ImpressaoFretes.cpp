#include "tests/road/ImpressaoFretes.h"

#include "freight/U_Fretes_CTRC.h"
#include "freight/U_Fretes_CTRC_Titulo.h"
#include "platform/vcl/Simulate.h"

namespace estrada {

TImpressaoFretes ImprimeFretesComTitulo(testsupport::ScriptedDialogs& dialogos, vcl::TForm& janela,
                                        const std::vector<long long>& fretes,
                                        rtl::TDateTime vencimentoPagar,
                                        rtl::TDateTime vencimentoReceber,
                                        const std::string& observacaoReceber, bool liberaEmissao) {
  TImpressaoFretes r;
  auto* lista = &dynamic_cast<TF_Fretes_CTRC_Lista&>(janela);
  auto antes = vcl::Application->OnException;
  vcl::Application->OnException = [&r](vcl::TObject*, const std::exception& e) {
    r.erros.push_back(e.what());
  };
  data::TQuery& q = *lista->Q_Fretes;
  for (int linha = 0; linha < q.RecordCount(); ++linha) {
    data::TRowPeek olha(q, linha);
    r.listados.push_back(q.FieldByName("ID_FRETE_CTRC")->AsInteger());
  }
  // Each bill Ctrl-clicked in the grid, the first one last so that it is the current one.
  for (auto f = fretes.rbegin(); f != fretes.rend(); ++f)
    for (int linha = 0; linha < q.RecordCount(); ++linha) {
      bool esta = false;
      {
        data::TRowPeek olha(q, linha);
        esta = q.FieldByName("ID_FRETE_CTRC")->AsInteger() == *f;
      }
      if (esta) lista->DBGrid1->UserClickCell(linha, 0, vcl::ssCtrl);
    }
  r.botaoImprime = lista->B_Print->Enabled();
  if (lista->b_liberar_emissao->Visible() && lista->b_liberar_emissao->Enabled())
    r.legendaLiberar = lista->b_liberar_emissao->Caption();
  dialogos.Modal("F_Fretes_CTRC_Titulo", [&](vcl::TForm& f) {
    auto& t = static_cast<TF_Fretes_CTRC_Titulo&>(f);
    r.especiePadrao = t.Edit3->Text();
    r.pagarMostrado = t.Vencimento_Pagar->Showing();
    if (r.pagarMostrado) vcl::UserTypeDate(t.Vencimento_Pagar, vencimentoPagar);
    vcl::UserTypeDate(t.Vencimento_Receber, vencimentoReceber);
    vcl::UserReplaceText(t.Memo2, observacaoReceber);
    vcl::UserClick(t.B_OK);
  });
  vcl::UserClick(liberaEmissao ? lista->b_liberar_emissao : lista->B_Print);
  vcl::Application->OnException = antes;
  vcl::UserCloseWindow(lista);
  return r;
}

}  // namespace estrada
