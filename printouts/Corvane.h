#pragma once
// What the forms of the Corvane group compute alike: the plant dispatch, the
// producer line, the fiscal-price list, the driver line and the amount in words.
#include "printouts/Impressao.h"

namespace impressao::corvane {

// The form of a company's plant: 4 Caldrum, 5 Ombrel; nullptr for the others.
const TLayout* Plantas(long long empresa);

// "MERCADORIA PRODUZIDA POR <name> SIF <sif>" of the invoice's company; empty
// when the company has no SIF. The names of companies 2 and 6 are settings of
// the installation.
std::string LinhaProdutor(TContexto& ctx);

// Where the fiscal-price list goes.
struct TPauta {
  int Inicio;       // the running line before the first product
  int LinhaTitulo;  // the heading line ("Produto   Valor Pauta")
  int Ultima;       // the last line of a column
  int Volta;        // the running line after a column is full
  int ColunaCodigo, ColunaPreco, Desloca;
};
// Products whose price in the fiscal price table is above their unit price,
// at most twelve.
void ListaPauta(TContexto& ctx, const TPauta& p);

// The ICMS lines of the invoice, one per line after linhaAntes.
struct TColunasResumo {
  int Natureza, Base, Observacao, LarguraObservacao, Imposto, Aliquota;
};
int ResumoIcms(TContexto& ctx, int linhaAntes, const TColunasResumo& c);

// "Motorista: " and the load's driver, cut to largura; empty when none.
std::string LinhaMotorista(TContexto& ctx, int largura);

// The invoice total in words, in capitals, kept in the window's extenso.
std::string Extenso(TContexto& ctx);

// The tax notes: the SUFRAMA line, or the ICMS summary and the fiscal-price
// list, as the client's SUFRAMA and state say.
void NotasFiscais(TContexto& ctx, int linhaSuframa, int colunaSuframa, int antesResumo,
                  const TColunasResumo& resumo, const TPauta* pauta);

}  // namespace impressao::corvane
