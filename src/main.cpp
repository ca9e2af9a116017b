// Varodex: wires the Qt platform to the game and starts the event loop.
#include <QApplication>
#include <QIcon>
#include <cstdio>
#include <filesystem>

#include "app_windows.h"
#include "command_line.h"
#include "help_window.h"
#include "paint_probe.h"
#include "players/records_file.h"
#include "qt_platform.h"
#include "report_command.h"
#include "report_options.h"
#include "shell/app.h"
#include "shell_widgets.h"

namespace {

// Prints what --help or --version asked for, or what was wrong; -1 when the game is to run.
int print_or_play(const varodex::ui::CommandLine& command_line) {
    using Action = varodex::ui::CommandLine::Action;
    if (command_line.action == Action::play) return -1;
    QString shown = command_line.text;
    // The progress report is a program of its own within the game; --help tells of it too.
    if (command_line.action == Action::print_help)
        shown += QStringLiteral("\n") + QString::fromStdString(varodex::report::report_help_text());
    const QByteArray text = shown.toLocal8Bit();
    std::fputs(text.constData(), command_line.action == Action::fail ? stderr : stdout);
    return command_line.action == Action::fail ? 2 : 0;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (const auto report = varodex::report::run_report_if_asked(argc, argv)) return *report;

    // --help and --version answer without a display. Anything not understood is read again
    // once Qt has taken its own options (-platform and the like) out of the arguments.
    QStringList raw_arguments;
    for (int i = 0; i < argc; ++i) raw_arguments << QString::fromLocal8Bit(argv[i]);
    varodex::ui::CommandLine command_line = varodex::ui::parse_command_line(raw_arguments);
    if (!command_line.may_be_qt_options) {
        if (const int status = print_or_play(command_line); status >= 0) return status;
    }
    QApplication application(argc, argv);
    // Only for the start-up benchmark: with VARODEX_EXIT_AFTER_PAINT set, the program ends
    // once the window it names has painted its first frame.
    varodex::ui::PaintProbe::install_from_environment();
    command_line = varodex::ui::parse_command_line(QApplication::arguments());
    if (const int status = print_or_play(command_line); status >= 0) return status;

    QApplication::setApplicationName(QStringLiteral("Varodex"));
    QApplication::setApplicationVersion(QStringLiteral(VARODEX_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral(VARODEX_APP_ID));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/images/icon.svg")));
    // The windows come and go one after the other; only the goodbye screen ends the run.
    QApplication::setQuitOnLastWindowClosed(false);

    using namespace varodex;
    ui::QtClock clock;
    ui::QtRandom random;
    ui::ModuleSounds sounds;
    ui::QtDialogs dialogs;
    ui::QtPrinter printer;
    RecordsFile records(ui::records_folder(command_line));

    ui::AppWindows windows;
    App app(AppPorts{clock, random, sounds, dialogs, printer, records, ui::primary_display_scale(),
                     [](int topic) { return ui::help_topic_text(topic).toStdString(); }},
            &windows);
    windows.attach(app);
    app.start();
    if (app.program_ended()) return 0;
    return QApplication::exec();
}
