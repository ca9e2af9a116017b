// Puts a control's data onto its widget.
#pragma once

#include <QCursor>
#include <QWidget>
#include <vector>

#include "screen/control.h"
#include "shell_widgets.h"

namespace varodex::ui {

// The game's custom hand pointer, drawn from its picture; the hot spot is the fingertip.
const QCursor& hand_cursor();
QCursor cursor_for(Pointer pointer);

// Applies caption (for labels and buttons), visibility, enabled state, check mark, place,
// colours, font size and pointer (the normal pointer is the parent's). With `before`, only
// what differs is touched, so a tick that changes nothing repaints nothing.
void apply_control(QWidget* widget, const Control& now, const Control* before = nullptr);

}  // namespace varodex::ui
