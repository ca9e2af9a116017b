// The Qt side of the game's ports: clock, chance, sounds, message boxes and printing.
#pragma once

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

class QPrinter;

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

// Where the sound module is looked for, in order: beside the installed program's libraries,
// beside the program (the build tree), and in the build tree itself (the tests).
QStringList default_sound_module_files();

// The name of the sound module's function that makes its player: it takes the folders (a
// const QStringList*) and returns a new Sounds the caller owns.
inline constexpr const char* sound_module_factory = "varodex_make_sounds";

// Plays the effects through the sound module (varodex-sound), a shared library of its own that
// is loaded once the first window has been painted, so that Qt Multimedia and the libraries it
// brings are not loaded before the first window shows. Without the module the effects fall back
// to the system beep; without an audio server they are silent.
class ModuleSounds : public Sounds {
public:
    explicit ModuleSounds(QStringList folders = default_sound_folders(),
                          QStringList module_files = default_sound_module_files());
    ~ModuleSounds() override;

    void play(SoundEffect effect) override;
    void beep() override;

    // Loads the module and its effects unless done; a play before the first window does it too.
    void load();
    // Whether the module was found and made a player.
    bool has_player() const { return player_ != nullptr; }

private:
    QStringList folders_;
    QStringList module_files_;
    std::unique_ptr<Sounds> player_;
    bool loaded_ = false;
    std::unique_ptr<QObject> first_window_watch_;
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
