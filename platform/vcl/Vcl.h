#pragma once
// Everything a window of the modules uses from the window layer, in one include.
//
// How windows are written on it:
// - A window is a class derived from TForm (or a base window) whose constructor creates its
//   controls with the window as owner, names them (SetName("B_Grava")), sets their parent and
//   binds handlers: B_Grava->OnClick = [this](TObject* Sender) { B_GravaClick(Sender); }.
// - Create windows with Create<TF_X>(owner) or Application->CreateForm(F_X) (OnCreate runs
//   once the object is whole) and free them with Free() (OnDestroy runs first). An owner frees
//   what it owns; a parent frees its child controls.
// - Properties read as X() and are written with SetX(v); events are public std::function
//   members named as in Delphi (OnClick, OnKeyPress, OnCloseQuery ...).
// - Every message, input, file/print dialog and every ShowModal goes through Responder().
//   Tests install a ScriptedResponder (tests/support/ScriptedResponder.h) and drive controls
//   with the User* functions of Simulate.h; nothing waits on an event loop.
// - rtl::Abort() ends an event silently; any other error of an event handler reaches
//   Application->OnException (the error window).
#include "platform/vcl/Classes.h"
#include "platform/vcl/Clipbrd.h"
#include "platform/vcl/ComCtrls.h"
#include "platform/vcl/Controls.h"
#include "platform/vcl/DBCtrls.h"
#include "platform/vcl/DBGrids.h"
#include "platform/vcl/Dialogs.h"
#include "platform/vcl/ExtCtrls.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/Graphics.h"
#include "platform/vcl/Grids.h"
#include "platform/vcl/Menus.h"
#include "platform/vcl/StdCtrls.h"
#include "platform/vcl/cxEditors.h"
#include "platform/vcl/cxGrid.h"
#include "platform/vcl/siLang.h"
