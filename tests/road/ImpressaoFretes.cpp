#include "tests/road/ImpressaoFretes.h"

#include "billing/run/U_Nota_Faturada.h"
#include "freight/U_Fretes_CTRC.h"
#include "freight/U_GerarFrete.h"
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

namespace {

// Typed over what the field holds, then left with Tab.
void Digita(vcl::TCustomEdit* e, const std::string& texto) {
  vcl::UserReplaceText(e, texto);
  vcl::UserKey(e, vcl::VK_TAB);
}

}  // namespace

TGeracaoFretes GeraFretesDasNotas(testsupport::ScriptedDialogs& dialogos, vcl::TForm& notas,
                                  const std::string& preco, const std::string& natureza,
                                  const std::string& transportadora,
                                  const std::function<void(vcl::TForm& lista)>& naLista) {
  TGeracaoFretes r;
  auto& lista = dynamic_cast<TF_Nota_Faturada_Lista&>(notas);
  for (int linha = 0; linha < lista.DBGrid1->RowCount(); ++linha)
    lista.DBGrid1->UserClickCell(linha, 0, vcl::ssCtrl);
  dialogos.Modal("F_GerarFrete", [&](vcl::TForm& f) {
    auto& g = static_cast<TF_GerarFrete&>(f);
    r.remetenteDaEmpresa = !g.NumEdit1->Enabled();
    Digita(g.NumEdit2, preco);
    r.preco = g.Label2->Caption();
    Digita(g.NumEdit3, natureza);
    r.natureza = g.Label3->Caption();
    Digita(g.Edit1, transportadora);
    r.transportadora = g.Label16->Caption();
    dialogos.Modal("F_Fretes_CTRC", [&](vcl::TForm& l) {
      r.listaAberta = true;
      naLista(l);
    });
    vcl::UserClick(g.SpeedButton1);
  });
  vcl::UserClick(lista.b_Exportacao_Frete);
  return r;
}

std::vector<long long> FretesDoRomaneio(data::TDatabase& db, std::int64_t romaneio) {
  std::vector<long long> fretes;
  data::TQuery q(&db);
  q.SetSQLText(
      "SELECT F.ID_FRETE_CTRC FROM ZELTA_PEC.FRETE_CTRC F"
      "  JOIN ZELTA_MAT.NOTA_SAIDA N ON N.SEQUENCIAL_NOTA_SAIDA = F.SEQUENCIAL_NOTA_SAIDA"
      " WHERE N.SEQUENCIAL_ROMANEIO = :R ORDER BY F.ID_FRETE_CTRC");
  q.ParamByName("R")->SetValue(rtl::Variant(static_cast<long long>(romaneio)));
  q.Open();
  for (; !q.Eof(); q.Next()) fretes.push_back(q.FieldByName("ID_FRETE_CTRC")->AsInteger());
  return fretes;
}

}  // namespace estrada
