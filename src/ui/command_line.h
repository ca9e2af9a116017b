// What the program was asked to do on its command line, and where the records then live.
#pragma once

#include <QString>
#include <QStringList>
#include <filesystem>

namespace varodex::ui {

struct CommandLine {
    enum class Action {
        play,           // start the game
        print_help,     // print `text` on standard output and end
        print_version,  // the same, for the version
        fail,           // print `text` on standard error and end with an error
    };
    Action action = Action::play;
    QString text;
    // A failure over single-dash words only, which may be Qt's own options: read the
    // arguments again once Qt has taken its options out.
    bool may_be_qt_options = false;

    // --records DIR: the folder that holds, or will hold, the records file.
    QString records_folder;
    // --records-in-data-folder: the records live in the user's data folder (the desktop
    // entry starts the game so).
    bool records_in_data_folder = false;
};

// Reads the arguments, the program's name first. Every option is declared in one table in
// command_line.cpp, which --help lists.
CommandLine parse_command_line(const QStringList& arguments);

// The folder of the records file: --records, or the user's data folder, made when missing,
// or else the working directory, as the game has always done. A folder that cannot be made
// is still given: the records file then tells the player it cannot be used.
std::filesystem::path records_folder(const CommandLine& command_line);

// The user's data folder for the game: $XDG_DATA_HOME/varodex, by default
// ~/.local/share/varodex.
QString user_data_folder();

}  // namespace varodex::ui
