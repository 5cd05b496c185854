#pragma once
// Small builders of the manifest windows' controls, placed by hand as the forms place them.
#include <string>

#include "frame/DataModuleLibrary.h"
#include "frame/U_PesquisaGlobal.h"
#include "frame/U_ZELTA.h"
#include "platform/rtl/Exceptions.h"
#include "platform/data/DBTables.h"
#include "platform/vcl/Vcl.h"

namespace controles {

// A caption; without a width, as wide as its text.
inline vcl::TLabel* Rotulo(vcl::TForm* dono, vcl::TWinControl* pai, const std::string& texto,
                           int x, int y, int largura = 0) {
  auto* l = new vcl::TLabel(dono);
  l->SetParent(pai);
  l->SetCaption(texto);
  l->SetBounds(x, y, largura ? largura : static_cast<int>(texto.size()) * 7 + 4, 16);
  return l;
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
inline vcl::TSpeedButton* Pesquisa(vcl::TForm* dono, vcl::TWinControl* pai,
                                   const std::string& nome, int x, int y) {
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

// BuscaValores hands every value back as text: empty counts as null.
inline rtl::Variant Lido(data::TParams* valores, const std::string& nome) {
  data::TParam* p = valores ? valores->FindParam(nome) : nullptr;
  rtl::Variant v = p ? p->Value() : rtl::Variant();
  return v.IsNull() || v.AsString().empty() ? rtl::Variant() : v;
}

// The shared word search: the chosen row's value of column `resultado` (null when none).
inline rtl::Variant PesquisaPorPalavra(const std::string& sql, int resultado) {
  if (!F_PesquisaGlobal) vcl::Application->CreateForm(F_PesquisaGlobal);
  F_PesquisaGlobal->Query->Close();
  F_PesquisaGlobal->Query->SetDatabase(&Database1());
  F_PesquisaGlobal->Query->SetSQLText(sql);
  F_PesquisaGlobal->ResultField = resultado;
  F_PesquisaGlobal->WordSearch = true;
  return F_PesquisaGlobal->Open();
}

// Leaving a crew member's code: the row takes the employee's name (none for an unknown code);
// an employee whose entity is inactive is refused with `mensagem` and a silent stop.
inline void SaidaFuncionario(data::TDataSet& linha, const char* campoCodigo, const char* campoNome,
                             const char* mensagem) {
  rtl::Variant codigo = linha.FieldByName(campoCodigo)->Value();
  auto f = codigo.IsNull() ? nullptr
                           : BuscaValores("ZELTA_RH.FUNCIONARIO", "NOME, ID_ENTIDADE",
                                          "CODIGO_FUNCIONARIO", codigo);
  rtl::Variant nome = f ? Lido(f.get(), "NOME") : rtl::Variant();
  linha.FieldByName(campoNome)->SetValue(nome);
  if (nome.IsNull()) return;
  rtl::Variant entidade = Lido(f.get(), "ID_ENTIDADE");
  if (EntidadeAtiva(entidade.IsNull() ? 0 : entidade.AsInteger()) == 0) {
    vcl::MessageDlg(mensagem, vcl::mtError, {vcl::mbOK});
    rtl::Abort();
  }
}

}  // namespace controles
