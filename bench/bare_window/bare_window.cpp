// The baseline of the start-up and idle benchmarks: the smallest Qt Widgets program that
// shows a window of the splash's size, built with the same compiler and flags as the game.
#include <QApplication>
#include <QWidget>

#include "paint_probe.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    varodex::ui::PaintProbe::install_from_environment();
    QWidget window;
    window.setObjectName(QStringLiteral("bare_window"));
    window.setWindowTitle(QStringLiteral("bare window"));
    window.setFixedSize(536, 284);
    window.show();
    return QApplication::exec();
}
