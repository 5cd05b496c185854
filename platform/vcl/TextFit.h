#pragma once
// Whether a window shows its texts whole: what a look at a window checks besides the picture.
#include <string>
#include <vector>

#include "platform/vcl/Controls.h"

namespace vcl {

// The texts under `root` (itself included) that the user does not see whole, each as
// "<control>: <what>": a caption, a button's or a box's text, or an edit's value wider or
// taller than its control as drawn in its font, and a control that runs past the area of the
// control that holds it. Only what is showing is looked at; the insides of grids, lists, combo
// lists, tabs and spin boxes are their own (they scroll).
std::vector<std::string> TextsCutOff(const TWinControl& root);

}  // namespace vcl
