#pragma once
// The outbound-invoice printouts: one routine per customer form, each running
// the engine with its layout. The export table forwards to these.
#include "printouts/Impressao.h"
#include "printouts/NotaFaturada.h"
#include "frame/JanelasHost.h"

namespace impressao {

const TLayout& LayoutSablor();
const TLayout& LayoutKestrun();
const TLayout& LayoutKestrunNorte();
const TLayout& LayoutLurvane();
const TLayout& LayoutLurvaneNovo();
const TLayout& LayoutViridel();
const TLayout& LayoutCorvaneCaldrum();
const TLayout& LayoutCorvaneOmbrel();
const TLayout& LayoutCorvane();
const TLayout& LayoutCorvaneContinuo();
const TLayout& LayoutCorvaneFeston();
const TLayout& LayoutCorvaneTessul();
const TLayout& LayoutRunegat();
const TLayout& LayoutDelvast();
// The Marvex chemical unit's form (company 6); no export of its own.
const TLayout& LayoutMarvexQuimica();
const TLayout& LayoutMarvex();
const TLayout& LayoutOlvik();
const TLayout& LayoutTormax();
const TLayout& LayoutBrendil();
const TLayout& LayoutQuistal();
// The service-invoice form printed for the host.
const TLayout& LayoutDolmarsServico();
const TLayout& LayoutPelmor();
const TLayout& LayoutMarvexCP();
const TLayout& LayoutSalvenor();
const TLayout& LayoutVarnel();

// Every layout with its name, for the checks of their grids.
std::vector<const TLayout*> TodosLayouts();

}  // namespace impressao

void ImprimeNotaSaidaSablor(TF_Nota_Faturada*& janela);
void ImprimeNotaSaidaAvulsaServicoDolmars(TF_Nota_Servico* janela, print::TRDprint* rd);
void ImprimeNotaSaidaKestrun(TF_Nota_Faturada*& janela);
void ImprimeNotaSaidaKestrunNorte(TF_Nota_Faturada*& janela);
void ImprimeNotaSaidaLurvane(TF_Nota_Faturada*& janela);
void ImprimeNotaSaidaLurvaneNovo(TF_Nota_Faturada*& janela);
void ImprimeNotaSaidaViridel(TF_Nota_Faturada*& janela);
void ImprimeNotaSaidaCorvaneCaldrum(TF_Nota_Faturada*& janela);
void ImprimeNotaSaidaCorvaneOmbrel(TF_Nota_Faturada*& janela);
void ImprimeNotaSaidaCorvane(TF_Nota_Faturada*& janela);
void ImprimeNotaSaidaCorvaneContinuo(TF_Nota_Faturada*& janela);
void ImprimeNotaSaidaCorvaneFeston(TF_Nota_Faturada*& janela);
void ImprimeNotaSaidaCorvaneTessul(TF_Nota_Faturada*& janela);
void ImprimeNotaSaidaRunegat(TF_Nota_Faturada*& janela);
void ImprimeNotaSaidaDelvast(TF_Nota_Faturada*& janela);
void ImprimeNotaSaidaMarvexQuimica(TF_Nota_Faturada*& janela);
void ImprimeNotaSaidaMarvex(TF_Nota_Faturada*& janela);
void ImprimeNotaSaidaOlvik(TF_Nota_Faturada*& janela);
void ImprimeNotaSaidaTormax(TF_Nota_Faturada*& janela);
void ImprimeNotaSaidaPelmor(TF_Nota_Faturada*& janela);
void ImprimeNotaSaidaMarvexCP(TF_Nota_Faturada*& janela);
void ImprimeNotaSaidaSalvenor(TF_Nota_Faturada*& janela);
void ImprimeNotaSaidaVarnel(TF_Nota_Faturada*& janela);
void ImprimeNotaSaidaBrendil(TF_Nota_Faturada*& janela);
void ImprimeNotaSaidaQuistal(TF_Nota_Faturada*& janela);
