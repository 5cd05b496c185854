#pragma once
// The item area of the standalone forms that keep products and services
// apart: products down one area and services down another, placed turn by
// turn, the sheet carried over when either area is spent. One routine; each
// form gives its places and budgets.
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "printouts/Impressao.h"

namespace impressao {

struct TDuasAreas {
  // Products (ctx.Itens): a product line, then its description in pieces below it.
  int LinhaProduto = 30;          // the first sheet's first product line
  int LinhaProdutoSeguinte = 26;  // a further sheet's first line (its brought-forward line)
  int LinhasProdutoFolha = 10;    // product lines that let the services of a sheet go
  std::span<const TCampo> Produto;
  int ColunaDescricao = 16;
  int PrimeiraPeca = 45, PecaSeguinte = 45, PecasProduto = 4;
  TFonte FonteProduto = 0;
  // The line estimate: a long description counts its length by this width.
  int LarguraEstimativa = 45;
  int EstimativaMaxima = 4;  // at most this much for one product's description
  // The last product waits while more than this many services are pending.
  int RetemServicos = 12;
  // Services: the fields of a service's first turn, its description in
  // pieces at ColunaServico, at most LinhasServicoFolha lines a pass.
  int LinhaServico = 52;
  int LinhasServicoFolha = 5;
  std::span<const TCampo> Servico;
  int ColunaServico = 20, PecaServico = 80;
  TFonte FonteServico = 0;
  // The withheld income tax line below a service with an IRRF rate: the
  // running total of the tax, with the service's rate in front when asked.
  int ColunaIrrf = 8;
  TFonte FonteIrrf = 0;
  bool IrrfComAliquota = false;
  // A sheet carried over: "A TRANSPORTAR" under each area with a total, the
  // marks (and those of an invoice with services), then on the next sheet the
  // header, Seguinte ("HORA" the server's time) and "DE TRANSPORTE".
  int ColunaATransportar = 28;
  int ColunaDeTransporteProduto = 8, ColunaDeTransporteServico = 2;
  std::span<const TCampo> Continua;
  std::span<const TCampo> ContinuaServicos;
  std::span<const TCampo> Seguinte;
  // A service's second piece waits for the next sheet when the pass is on
  // its last line (false: it goes on that pass all the same).
  bool SegundaPecaEspera = true;
  // Discount rows (TIPO "D") among the products and the services: a
  // product-area one adds its amount and takes its line, printed only on an
  // invoice without services; a service-area one prints on the line below.
  std::span<const TCampo> DescontoProduto;
  std::span<const TCampo> DescontoServico;
  // After each pass of the services, with the service line.
  std::function<void(TContexto&, int& linhaServico)> AposServicos;
};

struct TFimDuasAreas {
  int LinhaProduto = 0, LinhaServico = 0;  // the next line of each area
  double TotalProdutos = 0, TotalServicos = 0, Irrf = 0;
};

// Lays out the products of ctx.Itens and the services given, every row once,
// over as many sheets as they take. When no rule lets the run go on (the
// held-back last product with too few product lines on the sheet for the
// services), the held-back product is placed.
TFimDuasAreas CorpoDuasAreas(TContexto& ctx, const TDuasAreas& d,
                             const std::vector<TRegistro>& servicos);

// The manual invoice's products (TIPO 'P', the row's own unit, CFOP_ITEM the
// item's operation code) and its services (TIPO 'S', with IRRF and ISS),
// by :SEQ_NOTA in entry order.
const std::string& ProdutosDuasAreas();
// The products (TIPO 'I') and after them one row for each ICMS-group
// observation of the invoice (TIPO null, its text in OBSERVACOES_CORPO), which
// takes a line of the product area and prints nothing there.
const std::string& ProdutosEObservacoesDuasAreas();
const std::string& ServicosDuasAreas();
// The services' total and highest ISS rate (:Sequencial), the ISS of the
// invoice's tax rows of type 11 (:Sequencial), and the products' total.
const std::string& TotalServicosAvulsa();
const std::string& IssAvulsa();
const std::string& TotalProdutosAvulsa();

}  // namespace impressao

namespace impressao {

// The Truvel form, which the Delvast, Olvik and Pelmor forms hand company 3.
const TLayout& LayoutAvulsaTruvel();
// The company's form for the Delvast, Olvik and Pelmor forms: Truvel's for
// company 3 (nullptr: the form itself).
const TLayout* PlantasTruvel(long long empresa);

}  // namespace impressao

class TF_Nota_Avulsa;
void ImprimeNotaAvulsaTruvel(TF_Nota_Avulsa* janela, print::TRDprint* rd);

namespace impressao {
// The Runegat and Tormax forms.
const TLayout& LayoutAvulsaRunegat();
const TLayout& LayoutAvulsaTormax();
}  // namespace impressao

void ImprimeNotaAvulsaRunegat(TF_Nota_Avulsa* janela, print::TRDprint* rd);
void ImprimeNotaAvulsaTormax(TF_Nota_Avulsa* janela, print::TRDprint* rd);

namespace impressao {
// The Ostrel form.
const TLayout& LayoutAvulsaOstrel();
}  // namespace impressao

void ImprimeNotaAvulsaOstrel(TF_Nota_Avulsa* janela, print::TRDprint* rd);
