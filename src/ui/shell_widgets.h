// What the shell's windows share: the design fonts with their stand-ins, placing a window
// on the screen, background pictures, the hand pointer and the desktop's scale.
#pragma once

#include <QColor>
#include <QCursor>
#include <QFont>
#include <QString>
#include <Qt>

#include "screen/control.h"
#include "shell/large_fonts.h"

class QLabel;
class QPainter;
class QRect;
class QWidget;

namespace varodex::ui {

// The design's face with the face this desktop has in its place (Arial and MS Sans Serif:
// Liberation Sans, Arial Narrow: Liberation Sans Narrow, Comic Sans MS: Comic Neue, Times New
// Roman: Liberation Serif).
QFont design_font(const QString& family, double points, bool bold = false);

// Centred across, 200 twips (about 13 pixels) above the middle.
void center_on_screen(QWidget& window);

// Draws the picture stretched over the rectangle; when the picture is not there, a plain
// gradient of the two colours keeps the window's texts readable.
void paint_picture(QPainter& painter, const QRect& area, const QString& resource,
                   const QColor& fallback_top, const QColor& fallback_bottom);

// The picture behind the splash and the about box.
void paint_splash_backdrop(QPainter& painter, const QRect& area);

// The program's hand pointer; the desktop's own when its picture is not there.
QCursor hand_pointer();

// The primary screen's dots per inch and pixel ratio.
DisplayScale primary_display_scale();

QColor to_qcolor(Colour colour);

// Caption, place, visibility and text colour of a label.
void show_label(QLabel& label, const Control& control);

// Steps the font of a label or a button down by half points from the size it was designed
// with until its caption fits its box, so a caption drawn in a wider fall-back face stays
// inside. The designed size is taken at the first call.
void fit_caption(QWidget& widget);
// A label that sizes itself to its caption may be given the most width it has, in this
// property; fit_caption then keeps it within.
inline constexpr const char* room_width_property = "varodex_room_width";
// The property that holds the designed size; a new designed size is set there.
inline constexpr const char* designed_points_property = "varodex_design_points";

// A named label of the splash or the about box, shown as the control says.
QLabel* backdrop_label(QWidget* parent, const char* name, const Control& control, const QFont& font,
                       Qt::Alignment alignment);

}  // namespace varodex::ui
