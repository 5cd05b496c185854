#pragma once
// What the forms of the Corvane group compute alike: the plant dispatch, the
// producer line, the fiscal-price list, the driver line and the amount in words.
#include "printouts/Impressao.h"

namespace impressao::corvane {

// The form of a company's plant: 4 Caldrum, 5 Ombrel; nullptr for the others.
const TLayout* Plantas(long long empresa);

// "MERCADORIA PRODUZIDA POR <name> SIF <sif>" of the invoice's company; empty
// when the company has no SIF. The names of companies 2 and 6 (and 9, for the
// forms that know it) are settings of the installation; unset, no line is printed.
std::string LinhaProdutor(TContexto& ctx, bool comEmpresa9 = false);

// The fiscal-price list and the ICMS summary are the engine's (shared with
// other firms' forms).
using impressao::ListaPauta;
using impressao::ResumoIcms;
using impressao::TColunasResumo;
using impressao::TPauta;

// "Motorista: " and the load's driver, cut to largura; empty when none.
std::string LinhaMotorista(TContexto& ctx, int largura);

// The invoice total in words, in capitals, kept in the window's extenso.
std::string Extenso(TContexto& ctx);

using impressao::NotasFiscais;

// A standalone invoice's fiscal classifications, "code-classification", from (linha, coluna):
// porLinha a line, 16 columns apart; at most maximo of them (0: all).
void ClassificacoesAvulsa(TContexto& ctx, int linha, int coluna, int porLinha, int maximo);

}  // namespace impressao::corvane
