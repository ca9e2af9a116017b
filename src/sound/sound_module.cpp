// The sound module's one entry: the program resolves it by name once its first window has
// painted.
#include <QStringList>
#include <QtGlobal>

#include "qt_sound.h"

extern "C" Q_DECL_EXPORT varodex::Sounds* varodex_make_sounds(const QStringList* folders) {
    auto* sounds = new varodex::ui::QtSounds(*folders);
    sounds->load();
    return sounds;
}
