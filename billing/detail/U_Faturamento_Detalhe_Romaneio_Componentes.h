#pragma once
// Building blocks and small rules shared by the parts of the load billing detail window.
#include <cstdint>
#include <set>
#include <string>

#include "billing/detail/ComponentesJanela.h"
#include "billing/detail/DetalheRomaneio.h"
#include "frame/DataModuleLibrary.h"
#include "frame/search/U_PesquisaGlobal.h"
#include "frame/search/U_PesquisaGlobal5.h"
#include "platform/data/DBTables.h"
#include "platform/vcl/Vcl.h"

namespace montagem_detalhe_romaneio {

using namespace vcl;

using janela::Cria;
using janela::Rotulo;

inline constexpr std::intptr_t kTagEncerrado = 99;
inline constexpr const char* kFechar = "&Fechar Romaneio";
inline constexpr const char* kReabrir = "&Reabrir Romaneio";
inline constexpr const char* kAdvertencia = ".:: Advertência ::.";

// Runs `fim` when the scope ends, also after an error.
template <class F>
struct AoSair {
  F fim;
  ~AoSair() { fim(); }
};
template <class F>
AoSair(F) -> AoSair<F>;

inline const std::set<std::string> kEstados = {
    "AC", "AL", "AP", "AM", "BA", "CE", "DF", "ES", "GO", "MA", "MT", "MS", "MG", "PA",
    "PB", "PR", "PE", "PI", "RJ", "RN", "RS", "RO", "RR", "SC", "SP", "SE", "TO"};

template <class T>
T* CampoDB(TComponent* o, TWinControl* p, const std::string& nome, data::TDataSource* fonte,
           const std::string& campo, int x, int y, int largura) {
  auto* e = Cria<T>(o, p, nome);
  e->SetDataSource(fonte);
  e->SetDataField(campo);
  e->SetBounds(x, y, largura, 24);
  return e;
}

inline TSpeedButton* BotaoBusca(TComponent* o, TWinControl* p, const std::string& nome, int x,
                                int y) {
  auto* b = Cria<TSpeedButton>(o, p, nome);
  b->SetCaption("...");
  b->SetHint("Pesquisar (F3)");
  b->SetShowHint(true);
  b->SetFlat(false);
  b->SetBounds(x, y, 26, 24);
  return b;
}

inline double Numero(const data::TField* f) {
  return !f || f->IsNull() ? 0 : f->AsFloat();
}

inline std::string TextoDe(const data::TField* f) {
  return !f || f->IsNull() ? std::string() : f->AsString();
}

// A sales parameter of the billing window's company (empty while its query is closed).
inline std::string ParametroFaturamento(const IFaturamentoDoDetalhe& fat, const char* coluna) {
  data::TQuery* q = fat.Parametros();
  if (!q->Active() || q->IsEmpty()) return "";
  return TextoDe(q->FindField(coluna));
}

inline bool Confirma(const std::string& texto) {
  return MessageDlg(texto, mtConfirmation, mbYesNo) == mrYes;
}

inline rtl::Variant PesquisaPalavra(const std::string& sql) {
  if (!F_PesquisaGlobal) Application->CreateForm(F_PesquisaGlobal);
  F_PesquisaGlobal->Query->Close();
  F_PesquisaGlobal->Query->SetDatabase(&Database1());
  F_PesquisaGlobal->Query->SetSQLText(sql);
  F_PesquisaGlobal->ResultField = 2;
  F_PesquisaGlobal->WordSearch = true;
  return F_PesquisaGlobal->Open();
}

inline rtl::Variant Pesquisa5(const std::string& sql, int resultado, int operador, int coluna) {
  if (!F_PesquisaGlobal5) Application->CreateForm(F_PesquisaGlobal5);
  return F_PesquisaGlobal5->Open(sql, resultado, coluna, operador, pgWordSearch, "");
}

}  // namespace montagem_detalhe_romaneio
