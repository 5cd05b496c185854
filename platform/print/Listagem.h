#pragma once
// A listing built at run time from a grid's columns: logo, title, a column header row, one
// detail row per record, and a footer with the issue time and page number. Sizes are in
// screen pixels (96 per inch), as the grids give them.
#include <string>
#include <vector>

#include "platform/print/Report.h"

namespace print {

struct TListagemColuna {
  std::string Titulo;
  std::string Campo;
  int Largura = 64;  // pixels
  TAlinhamento AlinhamentoTitulo = TAlinhamento::Esquerda;
  TAlinhamento AlinhamentoDados = TAlinhamento::Esquerda;
};

// The two generations differ in band heights, the footer caption and empty datasets.
enum class TGeracaoListagem { Listagem, Listagem5 };

double PixelsParaMm(double pixels);

class TListagem {
 public:
  explicit TListagem(TGeracaoListagem geracao = TGeracaoListagem::Listagem5);

  TReport Relatorio;
  std::string Logotipo;  // image file; a missing one prints no image

  // Adds the columns in order, each at least as wide as its title and its widest value need
  // (the pipeline is walked for them); the page turns to landscape when they are wider than
  // portrait, and columns wider together than landscape are all drawn smaller, their fonts
  // with them. The report reads its records from the pipeline. Without a pipeline nothing is
  // added.
  void CriaRelatorio(const std::vector<TListagemColuna>& colunas, TReportPipeline* dados);
  void SetTitulo(const std::string& titulo);  // the title label's caption

  // The columns printed, in order.
  const std::vector<std::string>& ColunasImpressas() const { return impressas_; }

  TReportDocument Prepara();

 private:
  std::vector<std::string> impressas_;
};

}  // namespace print
