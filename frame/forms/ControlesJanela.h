#pragma once
// Small builders of window controls, placed by hand as the forms place them.
#include <string>

#include "platform/data/DBTables.h"
#include "platform/vcl/NumEdit.h"
#include "platform/vcl/Vcl.h"

namespace controles {

// A caption; without a width, as wide as its text.
inline vcl::TLabel* Rotulo(vcl::TForm* dono, vcl::TWinControl* pai, const std::string& texto, int x,
                           int y, int largura = 0) {
  auto* l = new vcl::TLabel(dono);
  l->SetParent(pai);
  l->SetCaption(texto);
  l->SetBounds(x, y, largura ? largura : static_cast<int>(texto.size()) * 7 + 4, 16);
  return l;
}

// A caption the window names, of a set width.
inline vcl::TLabel* Rotulo(vcl::TForm* dono, vcl::TWinControl* pai, const std::string& nome,
                           const std::string& texto, int x, int y, int largura) {
  vcl::TLabel* l = Rotulo(dono, pai, texto, x, y, largura);
  l->SetName(nome);
  return l;
}

// A whole-number field, with or without thousands separators.
inline vcl::TNumEdit* Numero(vcl::TForm* dono, vcl::TWinControl* pai, const std::string& nome,
                             int x, int y, int largura, bool milhares = false) {
  auto* e = new vcl::TNumEdit(dono);
  e->SetName(nome);
  e->SetParent(pai);
  e->SetBounds(x, y, largura, 22);
  e->SetDecimals(0);
  e->SetShowSeparator(milhares);
  return e;
}

// A plain text field.
inline vcl::TEdit* Campo(vcl::TForm* dono, vcl::TWinControl* pai, const std::string& nome, int x,
                         int y, int largura) {
  auto* e = new vcl::TEdit(dono);
  e->SetName(nome);
  e->SetParent(pai);
  e->SetBounds(x, y, largura, 22);
  return e;
}

// A data-aware control on a field of the data source.
template <class T>
T* Ligado(vcl::TForm* dono, vcl::TWinControl* pai, const std::string& nome, data::TDataSource* ds,
          const std::string& campo, int x, int y, int largura, int altura = 22) {
  auto* c = new T(dono);
  c->SetName(nome);
  c->SetParent(pai);
  c->SetBounds(x, y, largura, altura);
  c->SetDataSource(ds);
  c->SetDataField(campo);
  return c;
}

// The search button beside a code field (F3 in the field clicks it).
inline vcl::TSpeedButton* Pesquisa(vcl::TForm* dono, vcl::TWinControl* pai, const std::string& nome,
                                   int x, int y) {
  auto* b = new vcl::TSpeedButton(dono);
  b->SetName(nome);
  b->SetParent(pai);
  b->SetBounds(x, y - 1, 24, 24);
  b->SetGlyph(vcl::TStockGlyph::Find);
  b->SetHint("Pesquisa (F3)");
  b->SetShowHint(true);
  return b;
}

inline vcl::TButton* Botao(vcl::TForm* dono, vcl::TWinControl* pai, const std::string& nome,
                           const std::string& texto, int x, int y, int largura) {
  auto* b = new vcl::TButton(dono);
  b->SetName(nome);
  b->SetParent(pai);
  b->SetCaption(texto);
  b->SetBounds(x, y, largura, 26);
  return b;
}

// A bare panel docked to a side of its parent: `tamanho` is its width on the left or right,
// else its height.
inline vcl::TPanel* Painel(vcl::TForm* dono, vcl::TWinControl* pai, const std::string& nome,
                           vcl::TAlign alinhamento, int tamanho) {
  auto* p = new vcl::TPanel(dono);
  p->SetName(nome);
  p->SetParent(pai);
  p->SetAlign(alinhamento);
  if (alinhamento == vcl::alLeft || alinhamento == vcl::alRight)
    p->SetWidth(tamanho);
  else
    p->SetHeight(tamanho);
  p->SetCaption("");
  return p;
}

// A captioned group docked like `Painel`.
inline vcl::TGroupBox* Grupo(vcl::TForm* dono, vcl::TWinControl* pai, const std::string& nome,
                             const std::string& legenda, vcl::TAlign alinhamento, int tamanho) {
  auto* g = new vcl::TGroupBox(dono);
  g->SetName(nome);
  g->SetParent(pai);
  g->SetCaption(legenda);
  g->SetAlign(alinhamento);
  if (alinhamento == vcl::alLeft || alinhamento == vcl::alRight)
    g->SetWidth(tamanho);
  else
    g->SetHeight(tamanho);
  return g;
}

// A bare panel placed by hand.
inline vcl::TPanel* Painel(vcl::TForm* dono, vcl::TWinControl* pai, const std::string& nome, int x,
                           int y, int w, int h) {
  auto* p = new vcl::TPanel(dono);
  p->SetName(nome);
  p->SetParent(pai);
  p->SetBounds(x, y, w, h);
  p->SetBevelOuter(vcl::bvNone);
  p->SetCaption("");
  return p;
}

// A tab of a page control.
inline vcl::TTabSheet* Aba(vcl::TForm* dono, vcl::TPageControl* pc, const std::string& nome,
                           const std::string& titulo) {
  auto* t = new vcl::TTabSheet(dono);
  t->SetName(nome);
  t->SetPageControl(pc);
  t->SetCaption(titulo);
  return t;
}

// A data check box of a 1/0 column.
inline vcl::TDBCheckBox* Caixa(vcl::TForm* dono, vcl::TWinControl* pai, const std::string& nome,
                               data::TDataSource* ds, const std::string& campo,
                               const std::string& titulo, int x, int y, int w) {
  auto* c = Ligado<vcl::TDBCheckBox>(dono, pai, nome, ds, campo, x, y, w, 18);
  c->SetCaption(titulo);
  c->ValueChecked = "1";
  c->ValueUnchecked = "0";
  return c;
}

// A read-only column of a grid view.
inline vcl::TcxGridDBColumn* Coluna(vcl::TcxGridDBTableView* v, const std::string& campo,
                                    const std::string& titulo, int largura = 0) {
  vcl::TcxGridDBColumn* c = v->CreateColumn();
  c->FieldName = campo;
  c->Caption = titulo;
  c->Width = largura;
  c->Editing = false;
  return c;
}

}  // namespace controles
