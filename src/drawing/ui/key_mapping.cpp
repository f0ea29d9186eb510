// Key and shift-state mapping.
#include "drawing/ui/key_mapping.h"

namespace vornak {

// Each unlisted key becomes Other, including Backtab and Enter. Letters are mapped regardless of
// modifiers, which are reported separately by ToShiftState.
ViewKey ToViewKey(int qtKey) {
  switch (qtKey) {
    case Qt::Key_Delete: return ViewKey::Delete;
    case Qt::Key_Tab: return ViewKey::Tab;
    case Qt::Key_Up: return ViewKey::Up;
    case Qt::Key_Down: return ViewKey::Down;
    case Qt::Key_Escape: return ViewKey::Escape;
    case Qt::Key_X: return ViewKey::X;
    case Qt::Key_C: return ViewKey::C;
    case Qt::Key_V: return ViewKey::V;
    case Qt::Key_Z: return ViewKey::Z;
    case Qt::Key_Y: return ViewKey::Y;
    default: return ViewKey::Other;
  }
}

// Each modifier and each held button sets its own bit. For example, Ctrl with the left button held
// gives kCtrl | kLeft. Key events pass no buttons, so their state has no button bits.
ShiftState ToShiftState(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons) {
  ShiftState state = 0;
  if (modifiers & Qt::ShiftModifier) state |= shift::kShift;
  if (modifiers & Qt::AltModifier) state |= shift::kAlt;
  if (modifiers & Qt::ControlModifier) state |= shift::kCtrl;
  if (buttons & Qt::LeftButton) state |= shift::kLeft;
  if (buttons & Qt::RightButton) state |= shift::kRight;
  if (buttons & Qt::MiddleButton) state |= shift::kMiddle;
  return state;
}

}  // namespace vornak
