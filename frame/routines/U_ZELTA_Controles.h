#pragma once
// Helpers the windows use on their own controls and queries: switching a
// panel or a field between editable and read-only, bringing a control into
// view, laying out a tool bar by tags, closing and reopening queries, telling
// whether the current record changed, and switching optional fragments of a
// statement on or off.
//
// Controls are told apart by class name and ancestry (ClassName/InheritsFrom):
// the grid pack's editors stand beside the plain controls, not under them.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/data/DBTables.h"
#include "platform/vcl/Controls.h"
#include "platform/vcl/DBCtrls.h"
#include "platform/vcl/Menus.h"

// Colours of entry fields that can and cannot be typed into.
inline constexpr vcl::TColor kCorEditavel = vcl::clWhite;
inline constexpr vcl::TColor kCorSomenteLeitura = vcl::clMenu;

// What the button of a command waiting for its window says.
inline constexpr const char* kFuncaoIndisponivel = "Função ainda não disponível nesta versão.";

// A command whose window is not there yet: its button (and menu item) disabled, the
// hint saying why, so that nothing pretends to run.
void MarcaIndisponivel(vcl::TControl* botao, vcl::TMenuItem* item = nullptr);

// Every control under container: plain and data-aware edits become read-only
// (or editable); buttons, check boxes, radio groups, the other edits, date and
// lookup editors and grids are disabled (or enabled).
void HabilitaControles(vcl::TWinControl* container, bool habilita);

// The same, remembering what it disabled: disabling marks each control that
// was enabled with tag; enabling switches on only the controls marked so.
void HabilitaControlesTag(vcl::TWinControl* container, bool habilita, std::intptr_t tag);

// Read-only mode of a detail panel (flag 1 editable, 0 read-only). A control
// with exactly one child (an editor with its inner edit) is not entered.
void HabilitaEdicaoControles(vcl::TWinControl* container, int flag);

// One entry field of an exact class (descendants are left alone): read-only,
// tab stop and colour by flag (non-zero = editable).
void HabilitaEdicaoControle(vcl::TControl* controle, int flag);
void HabilitaCampo(vcl::TControl* controle, int flag);

// The deferred-ICMS field: editable when the tax situation defers (flag 1);
// otherwise disabled with its field set to 0. flag -1 reads the situation's
// DIFERIMENTO.
void HabilitaCampoDiferimento(const std::string& codigo, vcl::TDBEdit* edit, int flag = -1);

// Shows the tab sheets that hold the control and gives it the focus.
void FocaControle(vcl::TControl* controle);

// Lays the bar's visible controls side by side in the order of their Tags
// 0, 1, 2 ...
void OrganizaToolBar(vcl::TWinControl* barra);

// Closes every open query owned by the window.
void FechaQueries(vcl::TComponent* janela);

// Closes and reopens the dataset, back on the record it was on when that
// record is still there.
void ReabreMantendoPosicao(data::TDataSet& dataset, const std::string& texto = "");

// Whether the current record of an open, non-empty query holds a change.
bool RegistroAlterado(const data::TDataSet* query);

// Replaces, line by line, a marker of the statement with program-chosen text
// (column names, formatted numbers). Values typed by users are bound, never
// put in this way. The query is closed.
void SubstituiTextoSQL(data::TQuery& query, const std::string& antigo, const std::string& novo);

// Switches the named optional fragments of the statement on or off. Raises
// rtl::Exception, leaving the statement as it was, when a fragment's end
// marker stands before its start marker.
void AtivaTrechoSQL(data::TQuery& query, const std::vector<std::string>& nomes, bool ativa);

// There is no stored print permission: every window may print.
bool PermiteImpressao(const std::string& acao, const std::string& janela);
