#pragma once
// The standalone-invoice printouts: the manual invoices the host's
// standalone-invoice window files under key 0, one routine per customer form,
// each running the engine's standalone run with its layout. The export table
// forwards to these.
#include "frame/JanelasHost.h"
#include "printouts/Impressao.h"

namespace impressao {

// The Corvane group's own form; its plant dispatch sends companies 4 and 5 to
// their plants' forms when those are built, else prints them here.
const TLayout& LayoutAvulsaCorvane();
// The Varnel form, on the host's printer and through the preview.
const TLayout& LayoutAvulsaVarnel();

// The standalone forms, for the checks of their grids.
std::vector<const TLayout*> LayoutsAvulsos();

}  // namespace impressao

void ImprimeNotaAvulsaCorvane(TF_Nota_Avulsa* janela, print::TRDprint* rd);
void ImprimeNotaAvulsaVarnel(TF_Nota_Avulsa* janela, print::TRDprint* rd);
