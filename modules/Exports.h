#pragma once
// The C entry points the host program calls on a module, shared by the
// modules (which define them) and the host (which looks them up with dlsym).
// Arguments the module does not read are still passed, so the host's calls
// keep one shape.
#include "modules/Export.h"

class TF_Fretes_CTRC;

extern "C" {

// Hands the module the host's open database session. Only the second
// argument is read: the session handle of the host's TDatabase.
using DBSyncProc = void (*)(void* reserved1, void* databaseHandle, void* reserved3);
// Opens the module's main window; non-zero modal runs it modally and frees it.
using ExecutaProc = void (*)(void* reserved, unsigned char modal);
// Frees the module's shared objects; called once before the library unloads.
using LibExitProc = void (*)();
// A printout export: one or two pointer arguments by family (the calling
// window; or an owner and a text-printer component). The host calls one by
// name with both NULL, which suits either shape.
using PrintoutProc = void (*)(void* caller, void* printer);
// A freight-bill printout: the address of the host's variable holding its freight-bill list
// window.
using FretesCTRCProc = void (*)(TF_Fretes_CTRC** janela);
// The windows the host's menus open (a module without them does not export these): their list,
// one "name<TAB>caption" line each, and the opener of one by name for the session's company,
// answering 1 (opened), 0 (no such window) or -1 (failed, the module showed why).
using ListaJanelasProc = const char* (*)();
using ExecutaJanelaProc = int (*)(const char* nome, unsigned char modal);

}  // extern "C"

ZELTA_EXPORT void DBSync(void* reserved1, void* databaseHandle, void* reserved3);
ZELTA_EXPORT void executa_faturamento(void* reserved, unsigned char modal);
ZELTA_EXPORT void executa_romaneio(void* reserved, unsigned char modal);
ZELTA_EXPORT void LibExit();
ZELTA_EXPORT const char* lista_janelas();
ZELTA_EXPORT int executa_janela(const char* nome, unsigned char modal);
