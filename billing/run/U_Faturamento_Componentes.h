#pragma once
// Building blocks of the billing main window's tabs, laid out in code.
#include <string>

#include "platform/data/DBTables.h"
#include "platform/vcl/Vcl.h"
#include "platform/vcl/cxGrid.h"

namespace montagem_faturamento {

using namespace vcl;

// Text colours of the list's rows by situation, those of the filter check boxes.
inline constexpr TColor kCorApto = RGB(62, 158, 255);
inline constexpr TColor kCorSelecao = RGB(10, 36, 106);
inline constexpr TColor kCorEditavelExpedicao = RGB(255, 255, 213);

template <class T>
T* Novo(TComponent* owner, TWinControl* parent, const std::string& nome) {
  auto* c = new T(owner);
  c->SetName(nome);
  c->SetParent(parent);
  return c;
}

inline TPanel* Painel(TComponent* owner, TWinControl* parent, const std::string& nome, TAlign align,
                      int tamanho) {
  auto* p = Novo<TPanel>(owner, parent, nome);
  p->SetBevelOuter(bvNone);
  if (align == alLeft || align == alRight)
    p->SetWidth(tamanho);
  else
    p->SetHeight(tamanho);
  p->SetAlign(align);
  return p;
}

inline TLabel* Rotulo(TComponent* owner, TWinControl* parent, const std::string& nome,
                      const std::string& caption, int x, int y, int largura = 0) {
  auto* l = Novo<TLabel>(owner, parent, nome);
  l->SetCaption(caption);
  l->SetBounds(x, y, largura ? largura : 8 * static_cast<int>(caption.size()) + 8, 18);
  return l;
}

inline TButton* Botao(TComponent* owner, TWinControl* parent, const std::string& nome,
                      const std::string& caption, const std::string& hint, int x, int y,
                      int largura) {
  auto* b = Novo<TButton>(owner, parent, nome);
  b->SetCaption(caption);
  b->SetHint(hint);
  b->SetShowHint(true);
  b->SetBounds(x, y, largura, 28);
  return b;
}

inline TSpeedButton* BotaoPequeno(TComponent* owner, TWinControl* parent, const std::string& nome,
                                  const std::string& caption, const std::string& hint, int x, int y,
                                  int largura) {
  auto* b = Novo<TSpeedButton>(owner, parent, nome);
  b->SetCaption(caption);
  b->SetHint(hint);
  b->SetShowHint(true);
  b->SetFlat(false);
  b->SetBounds(x, y, largura, 26);
  return b;
}

inline TcxGridDBColumn* Coluna(TcxGridDBTableView* v, const std::string& campo,
                               const std::string& titulo, int largura,
                               TAlignment alinhamento = taLeftJustify, bool visivel = true) {
  TcxGridDBColumn* c = v->CreateColumn();
  c->SetName(v->Name() + campo);
  c->FieldName = campo;
  c->Caption = titulo;
  c->Width = largura;
  c->Editing = false;
  c->Alignment = alinhamento;
  c->SetVisible(visivel);
  return c;
}

inline TcxGridDBColumn* ColunaMarca(TcxGridDBTableView* v, const std::string& campo) {
  TcxGridDBColumn* c = Coluna(v, campo, " ", 28, taCenter);
  c->CheckBox = true;
  c->ValueChecked = "1";
  c->ValueUnchecked = "0";
  c->Editing = true;
  return c;
}

// A situation filter box: bold, in the situation's colour.
inline TCheckBox* CaixaSituacao(TComponent* owner, TWinControl* parent, const char* nome,
                                const char* caption, TColor cor, int x, int largura) {
  auto* c = Novo<TCheckBox>(owner, parent, nome);
  c->SetCaption(caption);
  TFont f = c->Font();
  f.Color = cor;
  f.Style = fsBold;
  c->SetFont(f);
  c->SetBounds(x, 11, largura, 22);
  return c;
}

template <class T>
T* Campo(TComponent* owner, TWinControl* parent, const std::string& nome, data::TDataSource* fonte,
         const std::string& campo, int x, int y, int largura) {
  auto* e = Novo<T>(owner, parent, nome);
  e->SetDataSource(fonte);
  e->SetDataField(campo);
  e->SetBounds(x, y, largura, 24);
  return e;
}

inline bool EmEdicao(const data::TDataSet& ds) {
  return ds.State() == data::dsEdit || ds.State() == data::dsInsert;
}

}  // namespace montagem_faturamento
