#pragma once
// Drives controls the way a user does, through the real widget events and the same event
// dispatch (so EAbort is silent and errors reach Application->OnException). For tests and
// scripted modal steps; nothing here waits on an event loop.
#include <string>

#include "platform/rtl/SysUtils.h"
#include "platform/vcl/ComCtrls.h"
#include "platform/vcl/Controls.h"
#include "platform/vcl/Menus.h"
#include "platform/vcl/StdCtrls.h"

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
// Characters typed one by one: the control takes the focus as a Tab gives it (an edit's text
// is then selected, so typing replaces it), then each character is a key pressed and released
// with its text, through the widget's own key handling (mask, validator, completer). A line
// break is the Enter key. Nothing is typed into a control that cannot take the keys.
void UserTypeChars(TWinControl* target, const std::string& text);
// What the control holds selected with Ctrl+A and typed over (an empty text deletes it), as a
// clerk replaces a value in a field that keeps the focus or in a memo.
void UserReplaceText(TWinControl* target, const std::string& text);
// A date typed into a date box as a clerk types it (the digits of the box's own format, which
// the box's mask places), and the box left with Tab.
void UserTypeDate(TDateTimePicker* box, rtl::TDateTime value);
// How many times the functions above have acted for a user: a responder tells the dialogs
// of one action from those of the next by it.
unsigned UserActions();
// The window's close button on its title bar, as the window system reports it: the form decides
// (a modal window ends with Cancel, its close checks run).
void UserCloseWindow(TForm* form);
// The window dragged by its title bar to `left`, `top` (its frame's place): the window system
// moves it and the form hears of the move afterwards, as from a clerk's drag.
void UserMoveWindow(TForm* form, int left, int top);
// A mouse click on line `index` of a list box (it becomes the current line, the list takes the
// focus).
void UserClickItem(TCustomListBox* list, int index);
// Choosing a menu item with the mouse.
void UserChoose(TMenuItem* item);
// What a reader sees of a label's or an edit's text: true when all of it shows in the
// control's width (a one-line text in its font, the frame and margins of an edit left out).
bool TextoInteiro(const TControl* control);

}  // namespace vcl
