#pragma once
// What the manifest windows share beyond the control builders of the frame.
#include <string>

#include "frame/forms/ControlesJanela.h"
#include "frame/DataModuleLibrary.h"
#include "frame/search/U_PesquisaGlobal.h"
#include "frame/routines/U_ZELTA.h"
#include "platform/rtl/Exceptions.h"
#include "platform/data/DBTables.h"
#include "platform/vcl/Vcl.h"

namespace controles {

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
