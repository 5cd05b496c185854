#pragma once
// The billing module's freight-bill printout exports, from its export table (modules/fatmod.cpp)
// linked into this program. A test program exports nothing for the frame's binding to find, so
// a test hands the binding these routines by name (tests/support/ExportacaoTeste.h).
#include "modules/Export.h"

class TF_Fretes_CTRC;

ZELTA_EXPORT void ex_Impressao_Frete_CTRC_Dolmar(TF_Fretes_CTRC** janela);
ZELTA_EXPORT void ex_impressao_frete_ctrc_corvane(TF_Fretes_CTRC** janela);
