// The Qt side of the game's ports: clock, chance, sounds, message boxes and printing.
#pragma once

#include <QAudioFormat>
#include <QByteArray>
#include <QElapsedTimer>
#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <random>

#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/printer.h"
#include "platform/random.h"
#include "platform/sounds.h"

class QAudioSink;
class QPrinter;
class QThread;

namespace varodex::ui {

class QtClock : public Clock {
public:
    QtClock();
    double now_seconds() const override;
    std::string today() const override;

private:
    QElapsedTimer timer_;
};

class QtRandom : public Random {
public:
    QtRandom();
    double next() override;
    void reseed() override;

private:
    std::mt19937_64 engine_;
    unsigned long long reseeds_ = 0;
};

// The folders searched for a sound file, in order: the data folder installed beside the
// program, the data folder of the configured prefix, the source tree's assets (for the
// build's own program and the tests).
QStringList default_sound_folders();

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
    explicit QtSounds(QStringList folders = default_sound_folders(),
                      std::function<void()> system_beep = {});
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

// A message's text for a Qt message box: a carriage return alone, which Qt does not break
// at, becomes a line feed, so a message of CR-separated lines shows every line.
QString message_box_text(const std::string& text);

// Message boxes parented to whichever window is active.
class QtDialogs : public Dialogs {
public:
    DialogButton show_message(const MessageBoxRequest& request) override;
};

// Asks the player which printer to print on, in Qt's print dialog; false when closed.
bool ask_for_printer(QPrinter& printer);

// Prints on the default printer; when there is none but printers are set up, on the one the
// player chooses. Says where the pages went.
class QtPrinter : public Printer {
public:
    explicit QtPrinter(std::function<bool(QPrinter&)> choose_printer = ask_for_printer);
    PrintResult print_lines(const std::string& document_name,
                            const std::vector<std::string>& lines) override;

private:
    std::function<bool(QPrinter&)> choose_printer_;
};

// Where a CUPS PDF printer puts its files: the Out setting of its configuration text, with
// ${HOME} and ${USER} filled in; ~/PDF when it has none.
QString cups_pdf_output_folder(const QString& configuration, const QString& home,
                               const QString& user);

// The line that tells where a document printed on the printer went.
QString printed_destination(const QString& printer_name, const QString& make_and_model,
                            const QString& cups_pdf_folder);

// Writes the lines as a PDF, laid out as a printed page would be.
PrintResult print_lines_to_pdf(const QString& path, const std::string& document_name,
                               const std::vector<std::string>& lines);

inline QString qs(const std::string& text) {
    return QString::fromStdString(text);
}

}  // namespace varodex::ui
