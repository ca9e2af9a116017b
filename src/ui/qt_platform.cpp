// The clock, chance, sounds, message boxes and printer of the game, done with Qt.
#include "qt_platform.h"

#include "first_window_watch.h"

#include <pwd.h>
#include <unistd.h>
#include <QApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibrary>
#include <QMessageBox>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <optional>

namespace varodex::ui {

QtClock::QtClock() {
    // The timer starts at construction, so now_seconds counts from the moment this clock was made.
    timer_.start();
}

double QtClock::now_seconds() const {
    // Converts nanoseconds to seconds; for example, 1,500,000,000 ns gives 1.5.
    return static_cast<double>(timer_.nsecsElapsed()) * 1e-9;
}

std::string QtClock::today() const {
    // Gives the month, the day and the four-digit year, each zero-padded and joined by hyphens.
    return QDate::currentDate().toString(QStringLiteral("MM-dd-yyyy")).toStdString();
}

QtRandom::QtRandom() {
    reseed();
}

double QtRandom::next() {
    // Uses 53 random bits, a double's full mantissa, to give a value in [0, 1).
    return std::generate_canonical<double, 53>(engine_);
}

void QtRandom::reseed() {
    // The high-resolution clock alone could repeat within one tick; the counter makes every
    // re-seed give a sequence of its own.
    const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    // The tick count is split into its low and high 32-bit halves because seed_seq keeps only 32
    // bits of each value. The counter is 1 on the constructor's first reseed.
    std::seed_seq seed{static_cast<unsigned long long>(ticks) & 0xffffffffULL,
                       static_cast<unsigned long long>(ticks) >> 32, ++reseeds_};
    engine_.seed(seed);
}

// Lists the candidate module paths in search order. load stops at the first path that is a file
// and exports the factory.
QStringList default_sound_module_files() {
    const QDir program_folder(QCoreApplication::applicationDirPath());
    const QString name = QStringLiteral(VARODEX_SOUND_MODULE_NAME);
    // cleanPath turns the relative step from the program folder into a plain path, without any
    // "..".
    return {QDir::cleanPath(program_folder.filePath(QStringLiteral(VARODEX_MODULE_FROM_PROGRAM) +
                                                    QLatin1Char('/') + name)),
            program_folder.filePath(name),
            QStringLiteral(VARODEX_BUILD_DIR) + QLatin1Char('/') + name};
}

QStringList default_sound_folders() {
    const QDir program_folder(QCoreApplication::applicationDirPath());
    return {QDir::cleanPath(program_folder.filePath(QStringLiteral(VARODEX_DATA_FROM_PROGRAM))),
            QStringLiteral(VARODEX_DATA_DIR),
            QStringLiteral(VARODEX_SOURCE_ASSETS) + QStringLiteral("/sounds")};
}

// The first-window watch is made only when an application object exists. Without one, the module
// loads only when load or play is called.
ModuleSounds::ModuleSounds(QStringList folders, QStringList module_files)
    : folders_(std::move(folders)), module_files_(std::move(module_files)) {
    if (QCoreApplication::instance() != nullptr) {
        first_window_watch_ = std::make_unique<FirstWindowWatch>([this] { load(); });
    }
}

ModuleSounds::~ModuleSounds() = default;

void ModuleSounds::load() {
    // The flag is set before the search, so a failed search is never repeated and later plays go
    // straight to beep.
    if (loaded_) return;
    loaded_ = true;
    for (const QString& file : module_files_) {
        if (!QFileInfo(file).isFile()) continue;
        // Never unloaded: the module's player and Qt Multimedia's threads live to the end.
        QLibrary library(file);
        using Factory = Sounds* (*)(const QStringList*);
        // resolve loads the library if it is not loaded yet. A file that is not a library, or that
        // lacks the factory, leaves a null pointer.
        const auto make = reinterpret_cast<Factory>(library.resolve(sound_module_factory));
        if (make == nullptr) {
            qWarning("varodex: %s", qPrintable(library.errorString()));
            continue;
        }
        // player_ takes ownership of the Sounds the factory returns. The first module that makes a
        // player ends the search.
        player_.reset(make(&folders_));
        return;
    }
}

void ModuleSounds::play(SoundEffect effect) {
    load();
    if (player_) {
        player_->play(effect);
    } else {
        // Without a player, every effect falls back to the system beep.
        beep();
    }
}

void ModuleSounds::beep() {
    QApplication::beep();
}

namespace {

// DialogIcon::none and any value not listed map to NoIcon.
QMessageBox::Icon to_qt(DialogIcon icon) {
    switch (icon) {
        case DialogIcon::exclamation: return QMessageBox::Warning;
        case DialogIcon::question: return QMessageBox::Question;
        case DialogIcon::information: return QMessageBox::Information;
        case DialogIcon::none: break;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButton to_qt(DialogButton button) {
    switch (button) {
        case DialogButton::ok: return QMessageBox::Ok;
        case DialogButton::cancel: return QMessageBox::Cancel;
        case DialogButton::yes: return QMessageBox::Yes;
        case DialogButton::no: return QMessageBox::No;
    }
    return QMessageBox::Ok;
}

QMessageBox::StandardButtons to_qt(DialogButtons buttons) {
    switch (buttons) {
        case DialogButtons::ok: return QMessageBox::Ok;
        case DialogButtons::yes_no: return QMessageBox::Yes | QMessageBox::No;
        case DialogButtons::ok_cancel: return QMessageBox::Ok | QMessageBox::Cancel;
    }
    return QMessageBox::Ok;
}

// Anything other than Yes, No or Cancel, including Ok, maps to DialogButton::ok.
DialogButton from_qt(int button) {
    switch (button) {
        case QMessageBox::Yes: return DialogButton::yes;
        case QMessageBox::No: return DialogButton::no;
        case QMessageBox::Cancel: return DialogButton::cancel;
        default: return DialogButton::ok;
    }
}

PrintResult paint_lines(QPrinter& printer, const std::string& document_name,
                        const std::vector<std::string>& lines) {
    printer.setDocName(qs(document_name));
    QPainter painter;
    if (!painter.begin(&printer)) return {false, "The printer could not be started."};
    QFont font(QStringLiteral("Liberation Mono"));
    font.setPointSizeF(10.5);
    painter.setFont(font);
    // The printable area is taken at the printer's resolution, so its height is in the same pixels
    // the painter draws in.
    const QRect page = printer.pageLayout().paintRectPixels(printer.resolution());
    const int line_height = painter.fontMetrics().lineSpacing();
    int y = line_height;
    for (const std::string& line : lines) {
        if (y > page.height()) {
            if (!printer.newPage())
                return {false, "The printer stopped in the middle of the page."};
            y = line_height;
        }
        painter.drawText(0, y, qs(line));
        y += line_height;
    }
    if (!painter.end()) return {false, "The printer could not finish the document."};
    return {};
}

}  // namespace

// Replaces CR LF first, so each pair becomes a single line feed rather than two. For example,
// "a\r\nb\rc" becomes "a\nb\nc".
QString message_box_text(const std::string& text) {
    QString result = qs(text);
    result.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    result.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return result;
}

DialogButton QtDialogs::show_message(const MessageBoxRequest& request) {
    QMessageBox box(to_qt(request.icon), qs(request.title), message_box_text(request.text),
                    to_qt(request.buttons), QApplication::activeWindow());
    // The default is the button that Enter presses.
    box.setDefaultButton(to_qt(request.default_button));
    // Escape and the close box never take the default: "advance" or "save" needs a click.
    box.setEscapeButton(to_qt(escape_answer(request.buttons)));
    return from_qt(box.exec());
}

bool ask_for_printer(QPrinter& printer) {
    QPrintDialog dialog(&printer, QApplication::activeWindow());
    dialog.setWindowTitle(QStringLiteral("Print"));
    // Only an accepted dialog counts as a choice; closing it or pressing Cancel gives false.
    return dialog.exec() == QDialog::Accepted;
}

QString cups_pdf_output_folder(const QString& configuration, const QString& home,
                               const QString& user) {
    QString folder = QStringLiteral("${HOME}/PDF");
    // Each trimmed line that starts with "Out" followed by whitespace replaces the folder, so the
    // last such line wins. "Output …" is skipped because its fourth character is not a space, and
    // "#Out …" is skipped because it starts with "#".
    for (const QString& line : configuration.split(QLatin1Char('\n'))) {
        const QString setting = line.trimmed();
        if (!setting.startsWith(QLatin1String("Out")) || setting.size() < 4 ||
            !setting.at(3).isSpace())
            continue;
        folder = setting.mid(4).trimmed();
    }
    // The default "${HOME}/PDF" is filled in as well. For example, "Out /srv/${USER}" with the
    // user "u" gives "/srv/u".
    folder.replace(QLatin1String("${HOME}"), home);
    folder.replace(QLatin1String("${USER}"), user);
    return folder;
}

// Builds a sentence such as: The topic was sent to the printer "Office". For a CUPS-PDF model, it
// also names the folder where the file lands.
QString printed_destination(const QString& printer_name, const QString& make_and_model,
                            const QString& cups_pdf_folder) {
    QString line = QStringLiteral("The topic was sent to the printer \"%1\"").arg(printer_name);
    if (make_and_model.contains(QLatin1String("CUPS-PDF"), Qt::CaseInsensitive)) {
        line += QStringLiteral(", which saves it as a PDF file in %1").arg(cups_pdf_folder);
    }
    return line + QLatin1Char('.');
}

namespace {

// The CUPS PDF printer writes into the home folder of the account, whatever $HOME says.
QString account_home() {
    const passwd* account = ::getpwuid(::getuid());
    // getpwuid may find no entry. In that case the home folder comes from Qt and the user name
    // from $USER.
    return account && account->pw_dir ? QFile::decodeName(account->pw_dir) : QDir::homePath();
}

QString account_name() {
    const passwd* account = ::getpwuid(::getuid());
    return account && account->pw_name ? QFile::decodeName(account->pw_name)
                                       : qEnvironmentVariable("USER");
}

}  // namespace

QtPrinter::QtPrinter(std::function<bool(QPrinter&)> choose_printer)
    : choose_printer_(std::move(choose_printer)) {}

PrintResult QtPrinter::print_lines(const std::string& document_name,
                                   const std::vector<std::string>& lines) {
    // Uses the default printer when there is one. With no printers at all, it stops with a
    // message. When printers exist but none is the default, the player chooses one, and a
    // cancelled choice ends the print.
    const QPrinterInfo default_printer = QPrinterInfo::defaultPrinter();
    std::optional<QPrinter> printer;
    if (!default_printer.isNull()) {
        printer.emplace(default_printer);
    } else if (QPrinterInfo::availablePrinters().isEmpty()) {
        return {false, "There is no printer set up on this computer."};
    } else {
        printer.emplace();
        if (!choose_printer_(*printer)) return PrintResult::cancelled_choice();
    }
    PrintResult result = paint_lines(*printer, document_name, lines);
    if (!result.ok) return result;
    // When the chosen output is a PDF file, the destination line names that file instead of a
    // printer.
    if (printer->outputFormat() == QPrinter::PdfFormat) {
        result.destination =
            "The topic was saved as \"" + printer->outputFileName().toStdString() + "\".";
        return result;
    }
    // An unreadable configuration gives empty text, so cups_pdf_output_folder falls back to ~/PDF.
    QFile configuration(QStringLiteral("/etc/cups/cups-pdf.conf"));
    const QString cups_pdf_configuration = configuration.open(QIODevice::ReadOnly)
                                               ? QString::fromUtf8(configuration.readAll())
                                               : QString();
    // The make and model are looked up by the printer's name to tell whether it is a CUPS-PDF
    // printer.
    const QPrinterInfo info = QPrinterInfo::printerInfo(printer->printerName());
    result.destination = printed_destination(printer->printerName(), info.makeAndModel(),
                                             cups_pdf_output_folder(cups_pdf_configuration,
                                                                    account_home(), account_name()))
                             .toStdString();
    return result;
}

PrintResult print_lines_to_pdf(const QString& path, const std::string& document_name,
                               const std::vector<std::string>& lines) {
    // Uses high resolution so the PDF is laid out at the printer's full resolution rather than the
    // screen's.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    return paint_lines(printer, document_name, lines);
}

}  // namespace varodex::ui
