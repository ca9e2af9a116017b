// The sound effects played with Qt Multimedia. Built into the sound module (varodex-sound),
// which the program loads once its first window has painted, and into the tests.
#pragma once

#include <QAudioFormat>
#include <QByteArray>
#include <QStringList>
#include <array>
#include <functional>
#include <memory>
#include <optional>

#include "platform/sounds.h"

class QAudioSink;
class QThread;

namespace varodex::ui {

// A sound file read whole into memory, ready for an audio output.
struct DecodedSound {
    QAudioFormat format;
    QByteArray samples;
};

// Reads a PCM wave file (8, 16 or 32-bit integers, or 32-bit floats); nothing when the file
// is not one.
std::optional<DecodedSound> decode_wave(const QString& path);

// Plays the effects with Qt Multimedia. The seven files are read once, after the first window
// has been painted, into players (an audio output each) that live as long as this object and
// work on a thread of their own, so an effect starts at once, whatever window is being built,
// and no window closing cuts it. A player keeps its output open after its effect ends, so the
// sound already handed to the audio server is heard to its end. A new effect stops the one
// still playing. A file that is missing or cannot be played gives the system beep instead,
// never an error; without an audio server the effects are silent.
class QtSounds : public Sounds {
public:
    explicit QtSounds(QStringList folders, std::function<void()> system_beep = {});
    ~QtSounds() override;

    void play(SoundEffect effect) override;
    void beep() override;

    // The full path of the file, or an empty text when no folder has it.
    QString locate(const QString& file_name) const;

    // Loads the effects unless they are loaded; a play before the first window loads them too.
    void load();
    bool loaded() const { return loaded_; }
    // The effect's audio output once loaded; null before, or when its file is missing or
    // cannot be played.
    const QAudioSink* output(SoundEffect effect) const;
    // The effect's sound as read from its file; null as for output().
    const DecodedSound* sound(SoundEffect effect) const;

private:
    struct Player;

    QStringList folders_;
    std::function<void()> system_beep_;
    std::array<std::unique_ptr<Player>, sound_effect_count> players_;
    Player* last_played_ = nullptr;
    bool loaded_ = false;
    std::unique_ptr<QObject> first_window_watch_;
    // The players work on a thread of their own, so a window being built cannot hold up the
    // start of an effect.
    std::unique_ptr<QThread> audio_thread_;
    QObject* audio_context_ = nullptr;  // lives on the audio thread
};

}  // namespace varodex::ui
