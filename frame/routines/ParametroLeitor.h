#pragma once
// The serial reader of a workstation: its row of ZELTA_PCP.PARAMETRO_BALANCA (the current
// company and the workstation's name) and the port settings the row names.
#include <memory>

#include "platform/data/DBTables.h"
#include "platform/vcl/CPort.h"

// What the clerk is told when the port does not open with the row's settings.
extern const char* const kErroAberturaLeitor;

// The row, open; empty when the workstation has none.
std::unique_ptr<data::TQuery> ParametroLeitor();

// Port, rate, data and stop bits, parity and flow control of the row; a value outside the
// known ones keeps what the port has.
void AplicaParametroLeitor(vcl::TComPort& porta, data::TDataSet& parametro);
