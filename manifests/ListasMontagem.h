#pragma once
// What the two order pickers' lists share: their colours, display formats and the holiday
// lists read from a list's rows.
#include <cstdint>

#include "platform/data/DBTables.h"
#include "platform/rtl/DateTime.h"
#include "platform/vcl/Vcl.h"

// Selected rows white on navy; red for a holiday at the delivery place, green for a billing
// preference still to come, blue (`antecipado`: the order lists) for advance billing.
void CoresListaMontagem(vcl::TcxGridDBTableView* v, bool antecipado);
// Kilos and money with two decimals, volumes with three, counts without; the preference date
// shown as a date.
void FormatosListaMontagem(data::TDataSet& ds);
// `feriados` opened on the holidays at the delivery cities of `lista`'s rows, the list's own
// parameters kept.
void AbreFeriadosLista(data::TQuery& feriados, data::TQuery& lista, rtl::TDateTime dataSaida,
                       const rtl::Variant& empresa);
// The legend row ("Legenda:" and the three colours) on `pai` at height `y`, with the holiday
// button `b_Feriados` ("Exibir Feriados"), which it returns.
vcl::TButton* MontaLegenda(vcl::TForm* dono, vcl::TWinControl* pai, int y);
// The loading-order window of manifest `romaneio`, modal, freed however it ends.
void MostraOrdemCarregamento(vcl::TComponent* dono, std::int64_t romaneio, double ordemCarregamento,
                             double obrigaHorarioRecebimento, const rtl::Variant& empresa);
