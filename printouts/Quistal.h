#pragma once
// The Quistal standalone-invoice form and the two forms its export hands a
// selection to: Morlune's (company 3) and Vandrik's (company 7). What the
// three compute alike: their statements, the sheets budgeted by counted
// lines, the titles in two by two and the write-back of the number.
#include <string>
#include <vector>

#include "printouts/Impressao.h"

namespace impressao::quistal {

// The selected manual invoices with the client's own name, the rural
// property's address as each form prints it (its name and address, or the
// address alone) and, for Morlune, the invoice's ISS (VALOR_ISS).
const std::string& NotaQuistal();
const std::string& NotaMorluneVandrik();
// Item rows (:SEQ_NOTA) with the product's observation, the material's
// batch-and-validity flag and the row's kind; Morlune's products before its
// services.
const std::string& Itens();
const std::string& ItensPorTipo();
// The invoice's retained taxes (:SEQUENCIAL_NOTA), every tax type but 1, 2
// and 11, and its tax type 11 row (:sequencial_nota_saida).
const std::string& Retencoes();
const std::string& Imposto11();

// The form of a company for Quistal's export: Morlune's for 3, Vandrik's
// for 7, nullptr (Quistal's own) for any other.
const TLayout* Plantas(long long empresa);
const TLayout& LayoutQuistal();
const TLayout& LayoutMorlune();
const TLayout& LayoutVandrik();

// A form's fields on the page, every fixed line and the running line moved
// up by desloca (the forms printed one line higher than their grid).
void Coloca(TContexto& ctx, std::span<const TCampo> campos, int desloca,
            const TRegistro* item = nullptr, int linha = 0);

// The counted-line sheets of these forms. A sheet holds Linhas counted lines
// (one less once a brought-forward line printed) while the invoice's
// estimate is above Linhas; a full one gets "A TRANSPORTAR" and the running
// sum at the running line, the Continua marks, and the next sheet the
// Seguinte header, the running line LinhaInicial and, once the sum is
// positive, "DE TRANSPORTE". A sheet is always changed when it is full, also
// once the estimated sheets are spent, so the two texts never share a line.
struct TFolhas {
  int Linhas = 13;
  int LinhaInicial = 22;
  int Desloca = 0;
  int ColunaDeTransporte = 1;
  std::span<const TCampo> Continua;
  std::span<const TCampo> Seguinte;
  // The forms' item area state.
  int Linha = 0;
  int NaFolha = 0;
  double Estimativa = 0;
  double Levado = 0;
  int Reserva = 0;
  bool Transporta = false;
  // Extra reasons for a full sheet (Morlune's service area), and what a new
  // sheet or a brought-forward line does to them.
  std::function<bool()> Cheia;
  std::function<void()> NovaFolha;
  std::function<void()> AposTransporte;

  void Quebra(TContexto& ctx);
};

// The item rows' estimate: one line each, two for a product observation of
// more than 55 characters; sets lote when an item with an observation has a
// material under batch-and-validity control.
double Estimativa(const std::vector<TRegistro>& itens, bool* lote);

// The product's observation under its item: pieces 1-55 and 56-155 in
// condensed type at the column, each a counted line.
void ObservacaoProduto(TContexto& ctx, TFolhas& f, const TRegistro& item, int coluna);

// The first four titles, two by two (17/18 at columns 2, 17, 31 and 50, 65,
// 78), renumbered after the form number when the run takes one.
void Titulos(TContexto& ctx, int desloca);

// The write-back in the invoice's transaction: the number taken, the printed
// state (an empty one keeps the stored), the titles and the company's number
// row; or only the printed mark. Refused when another workstation printed the
// invoice meanwhile.
void Grava(TContexto& ctx);

// The client's and carrier's texts of the header row without accents.
void SemAcentos(TRegistro& cab);

// The fields every form of the three takes alike.
TLayout LayoutBase(const char* nome);

}  // namespace impressao::quistal

void ImprimeNotaAvulsaQuistal(TF_Nota_Avulsa* janela, print::TRDprint* rd);
