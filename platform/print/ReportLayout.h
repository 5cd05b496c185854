#pragma once
// Report layouts kept as text (in the database, beside the data they print): a report and its
// bands and elements written as nested objects with one property a line.
//
//   object NotaFiscal: TReport
//     PageWidth = 180
//     PageHeight = 180
//     Margin = 5
//     DataPipeline = 'RBpp_ItemNota'
//     object PageHeader: TReportBand
//       Height = 40
//       object lblTitulo: TLabel
//         Left = 2
//         Top = 2
//         Width = 60
//         Caption = 'NOTA FISCAL'
//         Font.Size = 12
//         Font.Bold = True
//       end
//       object dbNumero: TDBText
//         DataPipeline = 'RBpp_NotaFiscal'
//         DataField = 'NUMERO_DOCUMENTO'
//         ...
//       end
//     end
//     object Detail: TReportBand
//     ...
//   end
//
// Bands: PageHeader, ColumnHeader, Detail, Summary, PageFooter. Elements: TLabel (Caption),
// TDBText and TMemo (DataPipeline, DataField; a memo without a field prints its Caption),
// TSystemVariable (VarType Pagina, TotalPaginas, PaginaDeTotal, Data or DataHora, Caption before
// it), TLine and TShape (a frame; LineWidth). Every element takes Left, Top, Width, Height (mm),
// Alignment (Esquerda, Centro, Direita, Justificado), Visible and Font.Name, Font.Size,
// Font.Bold, Font.Italic; memos also Stretch and Clip. Texts are quoted with ' (doubled inside).
// A data element names its pipeline; without one it reads the report's own DataPipeline.
#include <map>
#include <memory>
#include <string>

#include "platform/print/Report.h"

namespace print {

// A layout read from its text, bound to the pipelines it names.
struct TLayoutRelatorio {
  std::string Nome;  // the report object's name
  std::shared_ptr<TReport> Relatorio;
};

using TPipelinesNomeados = std::map<std::string, TReportPipeline*>;

// Reads a layout; the report walks the pipeline its DataPipeline names and its elements read
// the pipelines they name, at the row each stands on when the band prints. Raises
// rtl::Exception naming the line for a text that is not a layout or that names a pipeline not
// given.
TLayoutRelatorio LeLayoutRelatorio(const std::string& texto, const TPipelinesNomeados& pipelines);

}  // namespace print
