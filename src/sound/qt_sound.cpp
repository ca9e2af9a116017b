// Plays the game's sound effects through Qt Multimedia.
#include "qt_sound.h"

#include <QApplication>
#include <QAudioDevice>
#include <QAudioSink>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMediaDevices>
#include <QThread>
#include <algorithm>

#include "first_window_watch.h"

namespace varodex::ui {

QtSounds::QtSounds(QStringList folders, std::function<void()> system_beep)
    : folders_(std::move(folders)), system_beep_(std::move(system_beep)) {
    // A null beep function is replaced by the application's beep, so beep() can call system_beep_
    // without checking it.
    if (!system_beep_) system_beep_ = [] { QApplication::beep(); };
    // Without an application object there is nothing to watch, so the sounds are loaded by the
    // first call to play() instead.
    if (QCoreApplication::instance() != nullptr) {
        first_window_watch_ = std::make_unique<FirstWindowWatch>([this] { load(); });
    }
}

QtSounds::~QtSounds() {
    // If load() never ran, there is no audio thread and there are no players to release.
    if (!audio_thread_) return;
    // The players are destroyed on the audio thread, where their sinks were made. The blocking
    // call returns only after that, and only then is the thread stopped.
    QMetaObject::invokeMethod(
        audio_context_,
        [this] {
            for (auto& player : players_) player.reset();
        },
        Qt::BlockingQueuedConnection);
    audio_thread_->quit();
    audio_thread_->wait();
}

// Folders are searched in the order given, so the first folder holding a readable file wins. An
// empty result means no folder has it.
QString QtSounds::locate(const QString& file_name) const {
    for (const QString& folder : folders_) {
        const QFileInfo info(QDir(folder), file_name);
        if (info.isFile() && info.isReadable()) return info.absoluteFilePath();
    }
    return {};
}

namespace {

// Reads `size` bytes at `at` as an unsigned little-endian number, taking the highest byte first.
// For example, the bytes 0x10 0x27 give 0x2710, which is 10000.
quint32 little_endian(const QByteArray& bytes, qsizetype at, int size) {
    quint32 value = 0;
    for (int i = size - 1; i >= 0; --i) value = (value << 8) | static_cast<quint8>(bytes[at + i]);
    return value;
}

// In the WAVE format, tag 1 is integer PCM and tag 3 is IEEE float. Any other pairing of tag and
// bit depth is refused.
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
    // Chunks start after the 12-byte header. Each chunk has a 4-byte id and a 4-byte size ahead of
    // its body.
    while (at + 8 <= bytes.size()) {
        const QByteArray id = bytes.mid(at, 4);
        const qsizetype size = little_endian(bytes, at + 4, 4);
        const qsizetype body = at + 8;
        // A chunk size larger than what remains in the file is clipped to the bytes actually
        // present.
        const qsizetype available = std::min(size, bytes.size() - body);
        if (id == "fmt " && available >= 16) {
            const auto format =
                sample_format(little_endian(bytes, body, 2), little_endian(bytes, body + 14, 2));
            const int channels = static_cast<int>(little_endian(bytes, body + 2, 2));
            const int rate = static_cast<int>(little_endian(bytes, body + 4, 4));
            // Only 1 to 8 channels and 1000 to 384000 Hz are accepted.
            if (!format || channels < 1 || channels > 8 || rate < 1000 || rate > 384000)
                return std::nullopt;
            sound.format.setSampleFormat(*format);
            sound.format.setChannelCount(channels);
            sound.format.setSampleRate(rate);
            have_format = true;
        } else if (id == "data" && have_format) {
            // A whole number of frames; a file cut short keeps what it has.
            const qsizetype frame = sound.format.bytesPerFrame();
            // For example, 16-bit stereo has 4-byte frames, so 1003 available bytes keep 1000.
            sound.samples = bytes.mid(body, available / frame * frame);
            // A data chunk too short for one frame makes the whole file unusable.
            if (sound.samples.isEmpty()) return std::nullopt;
            return sound;
        }
        // A data chunk that comes before any fmt chunk is skipped. Bodies are padded to even
        // length, so a size of 5 moves the next chunk 6 bytes on.
        at = body + size + (size & 1);
    }
    return std::nullopt;
}

// An effect read once, and the audio output it plays on.
struct QtSounds::Player {
    DecodedSound sound;
    // The buffer reads the player's own samples through setBuffer, so the sound must stay in the
    // player while it plays.
    QBuffer data;
    std::unique_ptr<QAudioSink> output;

    void play() {
        // Stopping and reopening the buffer rewinds it, so repeating an effect starts again from
        // its first sample.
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
    // Both the first-window watch and play() call load(). The flag keeps it to one run.
    if (loaded_) return;
    loaded_ = true;
    std::array<std::optional<DecodedSound>, sound_effect_count> sounds;
    for (int i = 0; i < sound_effect_count; ++i) {
        const QString path =
            locate(QString::fromLatin1(sound_file_name(static_cast<SoundEffect>(i))));
        // A missing or undecodable file leaves its slot empty, and play() turns that into a beep.
        if (!path.isEmpty()) sounds[static_cast<std::size_t>(i)] = decode_wave(path);
    }
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    audio_thread_ = std::make_unique<QThread>();
    audio_thread_->setObjectName(QStringLiteral("sound effects"));
    // The context has no parent. The finished connection below deletes it once the thread stops.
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
    // Null for an effect whose file was not loaded.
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
    // last_played_ is read and written only on the calling thread. The audio thread receives only
    // the pointers.
    Player* playing = last_played_;
    last_played_ = player;
    if (player == nullptr) {
        if (playing != nullptr) {
            // Without a sound for this effect, whatever is still playing is stopped before the
            // beep.
            QMetaObject::invokeMethod(audio_context_, [playing] { playing->stop(); });
        }
        beep();
        return;
    }
    // One effect at a time: a new effect cuts off the one still playing.
    QMetaObject::invokeMethod(audio_context_, [playing, player] {
        // A repeat of the same effect is not stopped here, because Player::play stops its own
        // output first.
        if (playing != nullptr && playing != player) playing->stop();
        player->play();
    });
}

void QtSounds::beep() {
    system_beep_();
}

}  // namespace varodex::ui
