#include "qt_platform.h"

#include <pwd.h>
#include <unistd.h>
#include <QApplication>
#include <QAudioDevice>
#include <QAudioSink>
#include <QBuffer>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMediaDevices>
#include <QMessageBox>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <optional>

namespace varodex::ui {

QtClock::QtClock() {
    timer_.start();
}

double QtClock::now_seconds() const {
    return static_cast<double>(timer_.nsecsElapsed()) * 1e-9;
}

std::string QtClock::today() const {
    return QDate::currentDate().toString(QStringLiteral("MM-dd-yyyy")).toStdString();
}

QtRandom::QtRandom() {
    reseed();
}

double QtRandom::next() {
    return std::generate_canonical<double, 53>(engine_);
}

void QtRandom::reseed() {
    // The high-resolution clock alone could repeat within one tick; the counter makes every
    // re-seed give a sequence of its own.
    const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    std::seed_seq seed{static_cast<unsigned long long>(ticks) & 0xffffffffULL,
                       static_cast<unsigned long long>(ticks) >> 32, ++reseeds_};
    engine_.seed(seed);
}

QStringList default_sound_folders() {
    const QDir program_folder(QCoreApplication::applicationDirPath());
    return {QDir::cleanPath(program_folder.filePath(QStringLiteral(VARODEX_DATA_FROM_PROGRAM))),
            QStringLiteral(VARODEX_DATA_DIR),
            QStringLiteral(VARODEX_SOURCE_ASSETS) + QStringLiteral("/sounds")};
}

namespace {

// Calls `loaded` once, after the first window's first paint: loading the players must not
// delay the first window.
class FirstWindowWatch : public QObject {
public:
    explicit FirstWindowWatch(std::function<void()> loaded) : loaded_(std::move(loaded)) {
        QCoreApplication::instance()->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->isWindow()) {
            QCoreApplication::instance()->removeEventFilter(this);
            QTimer::singleShot(0, this, loaded_);
        }
        return false;
    }

private:
    std::function<void()> loaded_;
};

}  // namespace

QtSounds::QtSounds(QStringList folders, std::function<void()> system_beep)
    : folders_(std::move(folders)), system_beep_(std::move(system_beep)) {
    if (!system_beep_) system_beep_ = [] { QApplication::beep(); };
    if (QCoreApplication::instance() != nullptr) {
        first_window_watch_ = std::make_unique<FirstWindowWatch>([this] { load(); });
    }
}

QtSounds::~QtSounds() {
    if (!audio_thread_) return;
    QMetaObject::invokeMethod(
        audio_context_,
        [this] {
            for (auto& player : players_) player.reset();
        },
        Qt::BlockingQueuedConnection);
    audio_thread_->quit();
    audio_thread_->wait();
}

QString QtSounds::locate(const QString& file_name) const {
    for (const QString& folder : folders_) {
        const QFileInfo info(QDir(folder), file_name);
        if (info.isFile() && info.isReadable()) return info.absoluteFilePath();
    }
    return {};
}

namespace {

quint32 little_endian(const QByteArray& bytes, qsizetype at, int size) {
    quint32 value = 0;
    for (int i = size - 1; i >= 0; --i) value = (value << 8) | static_cast<quint8>(bytes[at + i]);
    return value;
}

std::optional<QAudioFormat::SampleFormat> sample_format(quint32 tag, quint32 bits) {
    if (tag == 1 && bits == 8) return QAudioFormat::UInt8;
    if (tag == 1 && bits == 16) return QAudioFormat::Int16;
    if (tag == 1 && bits == 32) return QAudioFormat::Int32;
    if (tag == 3 && bits == 32) return QAudioFormat::Float;
    return std::nullopt;
}

}  // namespace

std::optional<DecodedSound> decode_wave(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    const QByteArray bytes = file.readAll();
    if (bytes.size() < 12 || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE")
        return std::nullopt;
    DecodedSound sound;
    bool have_format = false;
    qsizetype at = 12;
    while (at + 8 <= bytes.size()) {
        const QByteArray id = bytes.mid(at, 4);
        const qsizetype size = little_endian(bytes, at + 4, 4);
        const qsizetype body = at + 8;
        const qsizetype available = std::min(size, bytes.size() - body);
        if (id == "fmt " && available >= 16) {
            const auto format =
                sample_format(little_endian(bytes, body, 2), little_endian(bytes, body + 14, 2));
            const int channels = static_cast<int>(little_endian(bytes, body + 2, 2));
            const int rate = static_cast<int>(little_endian(bytes, body + 4, 4));
            if (!format || channels < 1 || channels > 8 || rate < 1000 || rate > 384000)
                return std::nullopt;
            sound.format.setSampleFormat(*format);
            sound.format.setChannelCount(channels);
            sound.format.setSampleRate(rate);
            have_format = true;
        } else if (id == "data" && have_format) {
            // A whole number of frames; a file cut short keeps what it has.
            const qsizetype frame = sound.format.bytesPerFrame();
            sound.samples = bytes.mid(body, available / frame * frame);
            if (sound.samples.isEmpty()) return std::nullopt;
            return sound;
        }
        at = body + size + (size & 1);
    }
    return std::nullopt;
}

// An effect read once, and the audio output it plays on.
struct QtSounds::Player {
    DecodedSound sound;
    QBuffer data;
    std::unique_ptr<QAudioSink> output;

    void play() {
        output->stop();
        data.close();
        data.setBuffer(&sound.samples);
        data.open(QIODevice::ReadOnly);
        output->start(&data);
    }
    // Stops the output, dropping whatever of the effect the audio server still holds.
    void stop() { output->stop(); }
};

void QtSounds::load() {
    if (loaded_) return;
    loaded_ = true;
    std::array<std::optional<DecodedSound>, sound_effect_count> sounds;
    for (int i = 0; i < sound_effect_count; ++i) {
        const QString path =
            locate(QString::fromLatin1(sound_file_name(static_cast<SoundEffect>(i))));
        if (!path.isEmpty()) sounds[static_cast<std::size_t>(i)] = decode_wave(path);
    }
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    audio_thread_ = std::make_unique<QThread>();
    audio_thread_->setObjectName(QStringLiteral("sound effects"));
    audio_context_ = new QObject;
    audio_context_->moveToThread(audio_thread_.get());
    QObject::connect(audio_thread_.get(), &QThread::finished, audio_context_,
                     &QObject::deleteLater);
    audio_thread_->start();
    // The players are made on their thread, which is theirs for good.
    QMetaObject::invokeMethod(
        audio_context_,
        [this, &sounds, &device] {
            for (std::size_t i = 0; i < players_.size(); ++i) {
                if (!sounds[i]) continue;
                auto player = std::make_unique<Player>();
                player->sound = std::move(*sounds[i]);
                player->output = std::make_unique<QAudioSink>(device, player->sound.format);
                players_[i] = std::move(player);
            }
        },
        Qt::BlockingQueuedConnection);
}

const QAudioSink* QtSounds::output(SoundEffect effect) const {
    const Player* player = players_[static_cast<std::size_t>(effect)].get();
    return player ? player->output.get() : nullptr;
}

const DecodedSound* QtSounds::sound(SoundEffect effect) const {
    const Player* player = players_[static_cast<std::size_t>(effect)].get();
    return player ? &player->sound : nullptr;
}

void QtSounds::play(SoundEffect effect) {
    load();
    Player* player = players_[static_cast<std::size_t>(effect)].get();
    Player* playing = last_played_;
    last_played_ = player;
    if (player == nullptr) {
        if (playing != nullptr) {
            QMetaObject::invokeMethod(audio_context_, [playing] { playing->stop(); });
        }
        beep();
        return;
    }
    // One effect at a time: a new effect cuts off the one still playing.
    QMetaObject::invokeMethod(audio_context_, [playing, player] {
        if (playing != nullptr && playing != player) playing->stop();
        player->play();
    });
}

void QtSounds::beep() {
    system_beep_();
}

namespace {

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

QString message_box_text(const std::string& text) {
    QString result = qs(text);
    result.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    result.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return result;
}

DialogButton QtDialogs::show_message(const MessageBoxRequest& request) {
    QMessageBox box(to_qt(request.icon), qs(request.title), message_box_text(request.text),
                    to_qt(request.buttons), QApplication::activeWindow());
    box.setDefaultButton(to_qt(request.default_button));
    // Escape and the close box never take the default: "advance" or "save" needs a click.
    box.setEscapeButton(to_qt(escape_answer(request.buttons)));
    return from_qt(box.exec());
}

bool ask_for_printer(QPrinter& printer) {
    QPrintDialog dialog(&printer, QApplication::activeWindow());
    dialog.setWindowTitle(QStringLiteral("Print"));
    return dialog.exec() == QDialog::Accepted;
}

QString cups_pdf_output_folder(const QString& configuration, const QString& home,
                               const QString& user) {
    QString folder = QStringLiteral("${HOME}/PDF");
    for (const QString& line : configuration.split(QLatin1Char('\n'))) {
        const QString setting = line.trimmed();
        if (!setting.startsWith(QLatin1String("Out")) || setting.size() < 4 ||
            !setting.at(3).isSpace())
            continue;
        folder = setting.mid(4).trimmed();
    }
    folder.replace(QLatin1String("${HOME}"), home);
    folder.replace(QLatin1String("${USER}"), user);
    return folder;
}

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
    if (printer->outputFormat() == QPrinter::PdfFormat) {
        result.destination =
            "The topic was saved as \"" + printer->outputFileName().toStdString() + "\".";
        return result;
    }
    QFile configuration(QStringLiteral("/etc/cups/cups-pdf.conf"));
    const QString cups_pdf_configuration = configuration.open(QIODevice::ReadOnly)
                                               ? QString::fromUtf8(configuration.readAll())
                                               : QString();
    const QPrinterInfo info = QPrinterInfo::printerInfo(printer->printerName());
    result.destination = printed_destination(printer->printerName(), info.makeAndModel(),
                                             cups_pdf_output_folder(cups_pdf_configuration,
                                                                    account_home(), account_name()))
                             .toStdString();
    return result;
}

PrintResult print_lines_to_pdf(const QString& path, const std::string& document_name,
                               const std::vector<std::string>& lines) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    return paint_lines(printer, document_name, lines);
}

}  // namespace varodex::ui
