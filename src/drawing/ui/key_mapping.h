// Qt's keys, modifiers and buttons as the core's view keys and shift states.
#pragma once

#include <Qt>

#include "drawing/doc_tool.h"
#include "drawing/doc_view.h"

namespace vornak {

ViewKey ToViewKey(int qtKey);
ShiftState ToShiftState(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons);

}  // namespace vornak
