#pragma once
// The way into a note's item as the clerk takes it, for the tests of the item's distribution:
// the note from the list, its item with "Modificar", and the distribution dialog answered.
#include <functional>
#include <string>

#include "hostdb/demo/inbound/DemoItensEntrada.h"
#include "inbound/detail/U_Nota_Entrada_Detalhe_Item_RegrasImposto.h"
#include "inbound/intake/U_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo.h"
#include "inbound/item/U_Nota_Entrada_Detalhe_Item_Novo.h"
#include "tests/inbound/NotasEntradaFixture.h"

using Janela = TF_Nota_Entrada_Detalhe_Item_Novo;
using Dialogo = TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo;

// The items tab's way into a note's item, the note picked from the list.
class JanelaItemDistribuicao : public NotasEntradaTest {
 public:
  JanelaItemDistribuicao() { RegistraJanelaItemEntradaNovo(); }
  ~JanelaItemDistribuicao() override {
    RegistraJanelaItemEntrada(nullptr);
    if (F_Nota_Entrada_Detalhe_Item_RegrasImposto) {
      F_Nota_Entrada_Detalhe_Item_RegrasImposto->Free();
      F_Nota_Entrada_Detalhe_Item_RegrasImposto = nullptr;
    }
  }
  // The note's item opened with "Modificar" (the item of the grid's line `linha`, or a new one
  // with "Adicionar" when `linha` is -1); `f` works the item window, which is then left with
  // "&Sair" (No to a pending change).
  void NoItem(std::int64_t numero, const std::function<void(Janela&)>& f, int linha = 0) {
    Abre();
    // Closed notes listed too.
    if (!lista->CkbFechadas->Checked()) vcl::UserClick(lista->CkbFechadas);
    vcl::UserClick(lista->btnLocaliza);
    NoDetalhe(numero, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
      dialogos.Modal("F_Nota_Entrada_Detalhe_Item_Novo", [&](vcl::TForm& form) {
        auto& j = dynamic_cast<Janela&>(form);
        f(j);
        if (j.ModalResult() != vcl::mrNone) return;
        if (j.B_Grava->Enabled() && j.ItemAlterado())
          dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrNo,
                          "Dados alterados. Deseja gravar o registro?");
        vcl::UserClick(j.B_Sair);
      });
      if (linha < 0) {
        ASSERT_TRUE(d.b_add_item->Enabled());
        vcl::UserClick(d.b_add_item);
        return;
      }
      if (linha > 0) d.viewItens->UserClickCell(linha, 0);
      ASSERT_TRUE(d.b_modifica_item->Enabled());
      vcl::UserClick(d.b_modifica_item);
    });
  }
  void NoDialogo(const std::function<void(Dialogo&)>& f) {
    dialogos.Modal("F_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo", [f](vcl::TForm& form) {
      auto& d = dynamic_cast<Dialogo&>(form);
      f(d);
      if (d.ModalResult() != vcl::mrNone) return;
      d.Cancela();
      d.SetModalResult(vcl::mrCancel);
    });
  }
  // The note's stored lines: "a|b|...;" each.
  std::string Guardadas(const std::string& colunas) {
    return Linhas("SELECT " + colunas +
                      " FROM ZELTA_MAT.OBJETO_CUSTO_ITEM_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :N"
                      " ORDER BY ID_OBJETO_CUSTO_ITEM_ENTRADA",
                  {{"N", nota}});
  }
  // The demo's maintenance purchase 6806, in the commitment chart the demo keeps: its category
  // distributes each item and asks for the asset it is charged to.
  void CompraPorItem() { nota = Chave(hostdb::kNotaRateioPorItemDemo); }
  // Leaves the item partly distributed: the window tells so and closes.
  void SaiComRateioParcial(Janela& j, const std::string& distribuido) {
    if (j.MainTable->State() == data::dsBrowse) j.MainTable->Edit();
    // Asked only when the clerk changed the item itself; the short distribution is told anyway.
    if (j.ItemAlterado())
      dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrNo,
                      "Dados alterados. Deseja gravar o registro?");
    dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrOk,
                    "O total do rateio custo ( " + distribuido +
                        " ) não confere com o \r\nvalor da nota ( 1.250,00 ) !");
    vcl::UserClick(j.B_Sair);
  }
  std::int64_t nota = 0;
};
