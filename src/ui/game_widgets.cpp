// Paints the game screen's pictures from the artwork at their size, and its outlined frames.
#include "game_widgets.h"

#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>

#include "shell_widgets.h"

namespace varodex::ui {

PictureBox::PictureBox(const QString& resource, QWidget* parent)
    : QWidget(parent), resource_(resource) {
    // Mouse events pass through to whatever lies beneath, such as the square under a backdrop.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void PictureBox::set_picture(const QString& resource) {
    if (resource == resource_) return;
    resource_ = resource;
    update();
}

void PictureBox::paintEvent(QPaintEvent* /*event*/) {
    // A widget with no area paints nothing, so no empty pixmap is made or cached.
    if (width() <= 0 || height() <= 0) return;
    // Twenty-nine backdrops share two pictures: each size is drawn from its SVG once.
    const qreal ratio = devicePixelRatioF();
    // The key holds the picture, the size and the device pixel ratio, so a resize or a move to
    // another screen draws the picture anew. For example, 100×50 at ratio 2 builds a pixmap of
    // 200×100 device pixels that is drawn at 100×50.
    const QString key =
        QStringLiteral("varodex:%1:%2x%3@%4").arg(resource_).arg(width()).arg(height()).arg(ratio);
    QPixmap pixmap;
    if (!QPixmapCache::find(key, &pixmap)) {
        pixmap = QPixmap(size() * ratio);
        pixmap.setDevicePixelRatio(ratio);
        pixmap.fill(Qt::transparent);
        QPainter picture_painter(&pixmap);
        picture_painter.setRenderHint(QPainter::Antialiasing);
        paint_picture(picture_painter, rect(), resource_, QColor(0x60, 0x60, 0x60),
                      QColor(0x30, 0x30, 0x30));
        picture_painter.end();
        // If the cache later drops this pixmap, the next paint simply draws it again.
        QPixmapCache::insert(key, pixmap);
    }
    QPainter painter(this);
    painter.drawPixmap(0, 0, pixmap);
}

FrameShape::FrameShape(int border, QWidget* parent) : QWidget(parent), border_(border) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void FrameShape::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    const QColor colour = palette().color(QPalette::WindowText);
    const QRect all = rect();
    // The side bands span only the inner height, so the corners are covered by the top and bottom
    // bands alone.
    const QRect inner = all.adjusted(border_, border_, -border_, -border_);
    // Four bands, so an odd border width stays sharp.
    painter.fillRect(QRect(all.left(), all.top(), all.width(), border_), colour);
    // QRect::bottom() is top + height - 1, hence the + 1. With a height of 20 and a border of 3,
    // the band covers rows 17 to 19.
    painter.fillRect(QRect(all.left(), all.bottom() - border_ + 1, all.width(), border_), colour);
    painter.fillRect(QRect(all.left(), inner.top(), border_, inner.height()), colour);
    painter.fillRect(QRect(all.right() - border_ + 1, inner.top(), border_, inner.height()),
                     colour);
}

}  // namespace varodex::ui
