#include "platform/print/Planilha.h"

#include <xlsxwriter.h>

#include <map>

#include "platform/rtl/Exceptions.h"

namespace print {

struct TPlanilha::TImpl {
  std::string path;
  lxw_workbook* workbook = nullptr;
  lxw_worksheet* sheet = nullptr;
  std::map<std::pair<std::string, bool>, lxw_format*> formats;

  lxw_format* Format(const std::string& numberFormat, bool bold) {
    if (numberFormat.empty() && !bold) return nullptr;
    auto& f = formats[{numberFormat, bold}];
    if (!f) {
      f = workbook_add_format(workbook);
      if (!numberFormat.empty()) format_set_num_format(f, numberFormat.c_str());
      if (bold) format_set_bold(f);
    }
    return f;
  }
};

TPlanilha::TPlanilha(const std::string& path) : impl_(std::make_unique<TImpl>()) {
  impl_->path = path;
  impl_->workbook = workbook_new(path.c_str());
  if (!impl_->workbook) throw rtl::Exception("Não foi possível criar a planilha " + path);
}

TPlanilha::~TPlanilha() {
  try {
    Fecha();
  } catch (const rtl::Exception&) {
  }
}

void TPlanilha::NovaAba(const std::string& nome) {
  const std::string name = nome.substr(0, 31);
  impl_->sheet = workbook_add_worksheet(impl_->workbook, name.empty() ? nullptr : name.c_str());
  if (!impl_->sheet) throw rtl::Exception("Nome de aba inválido: " + nome);
}

void TPlanilha::Escreve(int linha, int coluna, const rtl::Variant& valor,
                        const std::string& formato, bool negrito) {
  if (!impl_->workbook) throw rtl::Exception("A planilha está fechada.");
  if (!impl_->sheet) NovaAba("");
  const auto row = static_cast<lxw_row_t>(linha);
  const auto col = static_cast<lxw_col_t>(coluna);
  switch (valor.Type()) {
    case rtl::VarType::Null:
    case rtl::VarType::Empty:
      if (negrito) worksheet_write_blank(impl_->sheet, row, col, impl_->Format(formato, true));
      break;
    case rtl::VarType::Integer:
    case rtl::VarType::Float:
      worksheet_write_number(impl_->sheet, row, col, valor.AsFloat(),
                             impl_->Format(formato, negrito));
      break;
    case rtl::VarType::DateTime:
      // Day numbers count from 1899-12-30, as Excel's do from March 1900 on.
      worksheet_write_number(impl_->sheet, row, col, valor.AsDateTime().Value,
                             impl_->Format(formato.empty() ? "dd/mm/yyyy" : formato, negrito));
      break;
    case rtl::VarType::Text:
    case rtl::VarType::Bytes:
      worksheet_write_string(impl_->sheet, row, col, valor.AsString().c_str(),
                             impl_->Format(formato, negrito));
      break;
  }
}

void TPlanilha::LarguraColuna(int coluna, double largura) {
  if (!impl_->sheet) NovaAba("");
  const auto col = static_cast<lxw_col_t>(coluna);
  worksheet_set_column(impl_->sheet, col, col, largura, nullptr);
}

void TPlanilha::Fecha() {
  if (!impl_->workbook) return;
  if (!impl_->sheet) NovaAba("");
  const lxw_error error = workbook_close(impl_->workbook);
  impl_->workbook = nullptr;
  if (error != LXW_NO_ERROR)
    throw rtl::Exception("Não foi possível gravar a planilha " + impl_->path + ": " +
                         lxw_strerror(error));
}

void ExportaPlanilha(const std::string& path, const std::string& aba,
                     const std::vector<TPlanilhaColuna>& colunas,
                     const std::vector<std::vector<rtl::Variant>>& linhas) {
  TPlanilha planilha(path);
  planilha.NovaAba(aba);
  for (size_t c = 0; c < colunas.size(); ++c) {
    planilha.LarguraColuna(static_cast<int>(c), colunas[c].Largura);
    planilha.Escreve(0, static_cast<int>(c), colunas[c].Titulo, "", true);
  }
  for (size_t r = 0; r < linhas.size(); ++r)
    for (size_t c = 0; c < linhas[r].size(); ++c)
      planilha.Escreve(static_cast<int>(r + 1), static_cast<int>(c), linhas[r][c],
                       c < colunas.size() ? colunas[c].Formato : "");
  planilha.Fecha();
}

}  // namespace print
