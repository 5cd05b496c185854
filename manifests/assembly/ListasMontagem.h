#pragma once
// What the two order pickers' lists share: their colours, display formats and the holiday
// lists read from a list's rows.
#include <cstdint>
#include <string>

#include "manifests/detail/RomaneioDetalhe.h"
#include "platform/data/DBTables.h"
#include "platform/rtl/DateTime.h"
#include "platform/vcl/Vcl.h"

// Appended to the pickers' "select at least one" warnings.
inline constexpr const char* kSelecioneMais =
    "\rCaso deseje selecionar vários pedidos, mantenha a tecla \"Ctrl\" pressionada e clique nos "
    "pedidos desejados.";

// A read-only list: view `v` ("tv" + nome) on `ds` inside its grid ("grd" + nome).
vcl::TcxGrid* GradeLista(vcl::TForm* dono, vcl::TWinControl* pai, const std::string& nome,
                         vcl::TcxGridDBTableView*& v, data::TDataSource* ds, bool multi, int x,
                         int y, int w, int h);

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
// The items window of the list's current order, modal, freed however it ends.
void MostraItensPedido(vcl::TComponent* dono, data::TDataSet& lista);
// The weight and volume lines under the load list.
void MostraTotaisCarga(vcl::TLabel* totais, vcl::TLabel* totaisM3, const TResumoPeso& r);
// The sectors ticked in `tv` onto `romaneio`, each after its defaulting clients were cleared.
void AtribuiSetoresSelecionados(vcl::TcxGridDBTableView* tv, data::TDataSet& setores,
                                const rtl::Variant& empresa, std::int64_t romaneio);
