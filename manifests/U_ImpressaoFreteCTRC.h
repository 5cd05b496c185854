#pragma once
// The two road freight-bill (CTRC) layouts, each for one customer's pre-printed form, printed
// on the freight-bill list window's text printer: one page per bill selected in its grid.
class TF_Fretes_CTRC;

void ImprimeFreteCTRCDolmar(TF_Fretes_CTRC*& janela);
void ImprimeFreteCTRCCorvane(TF_Fretes_CTRC*& janela);
