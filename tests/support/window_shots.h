// Saves a window as a picture in the build's shots folder, to be looked at by a person.
#pragma once

#include <QDir>
#include <QString>
#include <QTest>
#include <QWidget>

namespace varodex::testing {

// The folder of the pictures: the build's, unless the run names another (the run in
// fall-back fonts, which may run at the same time as the plain one).
inline QString shots_folder() {
    const QString folder =
        qEnvironmentVariable("VARODEX_SHOTS_DIR", QStringLiteral(VARODEX_SHOTS_DIR));
    QDir().mkpath(folder);
    return folder;
}

inline void save_shot(QWidget& window, const QString& file) {
    const QString folder = shots_folder();
    QVERIFY(window.grab().save(folder + QLatin1Char('/') + file));
}

}  // namespace varodex::testing
