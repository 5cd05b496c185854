#pragma once
// Drives controls the way a user does, through the real widget events and the same event
// dispatch (so EAbort is silent and errors reach Application->OnException). For tests and
// scripted modal steps; nothing here waits on an event loop.
#include <string>

#include "platform/vcl/Controls.h"
#include "platform/vcl/Menus.h"

namespace vcl {

// A mouse click on a button, check box, radio button, speed button, label or panel.
void UserClick(TControl* control);
// A double click in the middle of the control (a grid's row under the cursor).
void UserDblClick(TControl* control);
// A key pressed while `target` has the focus (it gets the focus first): menu shortcuts, the
// form's key preview, the control's key handlers, then the typed character.
void UserKey(TWinControl* target, Word key, TShiftState shift = 0);
// The same, sent to the form's active control (or the form when none).
void UserKey(TForm* form, Word key, TShiftState shift = 0);
// Characters typed one by one into the focused control.
void UserTypeChars(TWinControl* target, const std::string& text);
// The window dragged by its title bar to `left`, `top` (its frame's place): the window system
// moves it and the form hears of the move afterwards, as from a clerk's drag.
void UserMoveWindow(TForm* form, int left, int top);
// Choosing a menu item with the mouse.
void UserChoose(TMenuItem* item);
// What a reader sees of a label's or an edit's text: true when all of it shows in the
// control's width (a one-line text in its font, the frame and margins of an edit left out).
bool TextoInteiro(const TControl* control);

}  // namespace vcl
