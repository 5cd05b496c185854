// Typing figures into an editable grid at the keyboard, as a clerk weighs a load: the value
// typed, Tab to the next column, the next value; nothing but the figures reaches the terminal.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QTableView>

#include "platform/vcl/Forms.h"
#include "platform/vcl/QtPeer.h"
#include "platform/vcl/cxGrid.h"
#include "tests/support/TeclaSistema.h"

using namespace vcl;
using testsupport::DigitaDoSistema;
using testsupport::TeclaDoSistema;

namespace {

TEST(CxGridTeclado, TabMovesFromOneTypedFigureToTheNextWithoutWarnings) {
  testsupport::MensagensQt mensagens;
  auto* form = new TForm(nullptr);
  form->SetBounds(0, 0, 500, 300);
  data::TMemoryTable itens;
  itens.FieldDefs().Add("PEDIDO", data::ftInteger);
  itens.FieldDefs().Add("PRODUTO", data::ftString, 20);
  itens.FieldDefs().Add("QTDE", data::ftFloat);
  itens.FieldDefs().Add("PESO", data::ftFloat);
  itens.CreateDataSet();
  for (const char* produto : {"Costela", "Picanha"}) {
    itens.Append();
    itens.FieldByName("PEDIDO")->SetAsInteger(10);
    itens.FieldByName("PRODUTO")->SetAsString(produto);
    itens.FieldByName("QTDE")->SetAsFloat(1);
    itens.FieldByName("PESO")->SetAsFloat(1);
    itens.Post();
  }
  itens.First();
  data::TDataSource fonte;
  fonte.SetDataSet(&itens);
  auto* grade = new TcxGrid(form);
  grade->SetParent(form);
  grade->SetAlign(alClient);
  auto* v = new TcxGridDBTableView(form);
  auto coluna = [v](const char* campo, bool edita) {
    TcxGridDBColumn* c = v->CreateColumn();
    c->FieldName = campo;
    c->Caption = campo;
    c->Editing = edita;
    return c;
  };
  coluna("PEDIDO", false)->SetGroupIndex(0);
  coluna("PRODUTO", false);
  TcxGridDBColumn* qtde = coluna("QTDE", true);
  TcxGridDBColumn* peso = coluna("PESO", true);
  v->AddFooterSummary(peso, skSum, "#,##0.000");
  v->SetDataSource(&fonte);
  grade->SetActiveView(v);
  v->FullExpand();
  form->Show();

  auto* tabela = qobject_cast<QTableView*>(grade->Peer()->widget.data());
  ASSERT_TRUE(tabela);
  // The first item's quantity: the row under the group heading.
  const int linha = 1;
  auto indice = [v](TcxGridDBColumn* c) {
    for (int i = 0; i < v->VisibleColumnCount(); ++i)
      if (v->VisibleColumns(i) == c) return i;
    return -1;
  };
  const int colQtde = indice(qtde);
  testsupport::CelulaAtual(grade, linha, colQtde);
  DigitaDoSistema(grade, "7");
  TeclaDoSistema(*form, VK_TAB);
  EXPECT_EQ(tabela->currentIndex().column(), indice(peso));
  EXPECT_TRUE(tabela->indexWidget(tabela->currentIndex()) ||
              tabela->isPersistentEditorOpen(tabela->currentIndex()) ||
              QApplication::focusWidget() != tabela)
      << "the weight is not being edited";
  DigitaDoSistema(grade, "12");
  TeclaDoSistema(*form, VK_RETURN);
  itens.First();
  EXPECT_DOUBLE_EQ(itens.FieldByName("QTDE")->AsFloat(), 7);
  EXPECT_DOUBLE_EQ(itens.FieldByName("PESO")->AsFloat(), 12);
  for (const std::string& m : mensagens.Textos()) ADD_FAILURE() << m;
  form->Free();
}

}  // namespace
