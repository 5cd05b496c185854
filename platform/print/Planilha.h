#pragma once
// Spreadsheet (xlsx) export of typed cells.
#include <memory>
#include <string>
#include <vector>

#include "platform/rtl/Variant.h"

namespace print {

struct TPlanilhaColuna {
  std::string Titulo;
  double Largura = 12;  // characters
  std::string Formato;  // Excel number format ("#,##0.00", "dd/mm/yyyy"); "" for the default
};

// A workbook written to a file. Numbers stay numbers, dates become Excel dates (shown as
// dd/mm/yyyy unless a format is given), texts stay texts, nulls leave the cell empty.
class TPlanilha {
 public:
  explicit TPlanilha(const std::string& path);
  ~TPlanilha();
  TPlanilha(const TPlanilha&) = delete;
  TPlanilha& operator=(const TPlanilha&) = delete;

  // Starts a sheet; later writes go to it. Names longer than 31 characters are cut.
  void NovaAba(const std::string& nome);
  // 0-based row and column.
  void Escreve(int linha, int coluna, const rtl::Variant& valor, const std::string& formato = "",
               bool negrito = false);
  void LarguraColuna(int coluna, double largura);
  // Writes the file; raises rtl::Exception when it cannot. Also done by the destructor,
  // which swallows the error.
  void Fecha();

 private:
  struct TImpl;
  std::unique_ptr<TImpl> impl_;
};

// One sheet: a bold title row from the columns, then the rows.
void ExportaPlanilha(const std::string& path, const std::string& aba,
                     const std::vector<TPlanilhaColuna>& colunas,
                     const std::vector<std::vector<rtl::Variant>>& linhas);

}  // namespace print
