#pragma once
// The billing module's own start-up: the detail windows, dialogs and steps that its units
// install into the units below them (the payable detail into the payables host, the receivable
// detail into the receivables host, the load billing detail, the weight check, ...), and the
// windows the host's menus open (frame/MenuJanelasHost.h). Every export runs it first; running it
// again changes nothing. Tests call it to stand where the shipped module stands.
void IniciaFatmod();
