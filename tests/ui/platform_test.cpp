/*
 * Exercises the Qt-backed platform services one at a time: sound lookup, wave decoding and
 * playback, message boxes, random numbers and the clock. Sound tests build a QtSounds over a list
 * of folders plus a beep callback, then check when that callback fires and which sink each effect
 * keeps. Decoding tests assemble RIFF bytes by hand, write them to a temporary file and compare
 * what decode_wave returns. Message box rows pair a button set and default with a simulated
 * keyboard or close-box answer. Each function ending in _data fills QTest columns that the test of
 * the same name reads with QFETCH.
 */
#include <QAudioSink>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "qt_platform.h"
#include "qt_sound.h"
#include "support/message_box_driver.h"

using namespace varodex;
using testing::BoxAnswer;

class PlatformTest : public QObject {
    Q_OBJECT

private slots:
    // The temporary folder is empty, so neither effect is found and each play falls back to the
    // beep callback once: two plays, two beeps.
    void missing_sound_file_beeps_instead() {
        QTemporaryDir empty;
        int beeps = 0;
        ui::QtSounds sounds({empty.path()}, [&beeps] { ++beeps; });
        sounds.play(SoundEffect::tada);
        sounds.play(SoundEffect::click);
        QCOMPARE(beeps, 2);
    }

    // Only the second folder holds tada.wav, so locate has to look past the first folder. A name
    // found in no folder gives an empty string rather than a path.
    void sound_files_are_found_in_folder_order() {
        QTemporaryDir first;
        QTemporaryDir second;
        // The file is created empty, so locate is expected to find it by its name alone.
        QFile file(second.filePath(QStringLiteral("tada.wav")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        ui::QtSounds sounds({first.path(), second.path()}, [] {});
        QCOMPARE(sounds.locate(QStringLiteral("tada.wav")), QFileInfo(file).absoluteFilePath());
        QVERIFY(sounds.locate(QStringLiteral("cheer.wav")).isEmpty());
    }

    // Walks every effect from 0 to sound_effect_count - 1 through sound_file_name and requires
    // each file to resolve in the source assets folder. The size floor of 1000 bytes fails the
    // test for empty or stub files.
    void every_effect_ships_with_the_game() {
        ui::QtSounds sounds({QStringLiteral(VARODEX_SOURCE_ASSETS "/sounds")}, [] {});
        for (int i = 0; i < sound_effect_count; ++i) {
            const QString name = QString::fromLatin1(sound_file_name(static_cast<SoundEffect>(i)));
            const QString path = sounds.locate(name);
            // QVERIFY2 prints the missing file name when the lookup comes back empty.
            QVERIFY2(!path.isEmpty(), qPrintable(name));
            QVERIFY(QFileInfo(path).size() > 1000);
        }
    }

    // Loading waits for the first window's paint; then each effect has one player for good.
    void effects_load_once_after_the_first_window_shows() {
        ui::QtSounds sounds({QStringLiteral(VARODEX_SOURCE_ASSETS "/sounds")}, [] {});
        // Pending events are run with no window shown, and loading still must not have started.
        QCoreApplication::processEvents();
        QVERIFY(!sounds.loaded());
        QVERIFY(sounds.output(SoundEffect::tada) == nullptr);
        QWidget window;
        window.show();
        // Showing a window lets loading run; the macro polls for up to 3000 ms before failing.
        QTRY_VERIFY_WITH_TIMEOUT(sounds.loaded(), 3000);
        std::vector<const QAudioSink*> outputs;
        for (int i = 0; i < sound_effect_count; ++i) {
            const auto effect = static_cast<SoundEffect>(i);
            QVERIFY(sounds.output(effect) != nullptr);
            const ui::DecodedSound* sound = sounds.sound(effect);
            // durationForBytes reports microseconds, so every effect must last longer than 50 ms
            // at 22050 Hz.
            QCOMPARE(sound->format.sampleRate(), 22050);
            QVERIFY(sound->format.durationForBytes(static_cast<qint32>(sound->samples.size())) >
                    50000);
            // The sink pointers are saved here so they can be compared after playback.
            outputs.push_back(sounds.output(effect));
        }
        // Playing tada twice with laser in between must reuse the same sink for each effect, so
        // every saved pointer still has to match afterwards.
        sounds.play(SoundEffect::tada);
        sounds.play(SoundEffect::laser);
        sounds.play(SoundEffect::tada);
        for (int i = 0; i < sound_effect_count; ++i)
            QCOMPARE(sounds.output(static_cast<SoundEffect>(i)), outputs[std::size_t(i)]);
    }

    void wave_files_decode_to_their_samples_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<bool>("plays");
        QTest::addColumn<int>("format");
        QTest::addColumn<int>("channels");
        QTest::addColumn<QByteArray>("samples");
        // Builds one RIFF chunk: a four-byte id, the body size as a little-endian 32-bit value,
        // the body, and one zero pad byte when the body length is odd. The stored size leaves out
        // the pad, so "abc" gets size 3 followed by four bytes of body and pad.
        const auto chunk = [](const char* id, const QByteArray& body) {
            QByteArray bytes(id, 4);
            const auto size = static_cast<quint32>(body.size());
            // Emits the size lowest byte first, which is the little-endian order RIFF uses.
            for (int i = 0; i < 4; ++i) bytes += char((size >> (8 * i)) & 0xff);
            bytes += body;
            if (body.size() % 2) bytes += '\0';
            return bytes;
        };
        // Writes a 16-byte fmt body: tag, channels, rate, byte rate = rate * channels * bits / 8,
        // block align = channels * bits / 8, then bits. For 22050 Hz mono 16-bit this gives a byte
        // rate of 44100 and a block align of 2.
        const auto fmt = [&](int tag, int channels, int rate, int bits) {
            QByteArray body;
            const auto put = [&body](quint32 value, int size) {
                for (int i = 0; i < size; ++i) body += char((value >> (8 * i)) & 0xff);
            };
            put(tag, 2);
            put(channels, 2);
            put(rate, 4);
            put(rate * channels * bits / 8, 4);
            put(channels * bits / 8, 2);
            put(bits, 2);
            return chunk("fmt ", body);
        };
        // Wraps the chunks in a RIFF chunk whose body starts with the WAVE form type.
        const auto riff = [&](const QByteArray& chunks) {
            return chunk("RIFF", QByteArray("WAVE") + chunks);
        };
        // Eight sample bytes, reused as the data payload in most rows.
        const QByteArray four("\x01\x02\x03\x04\x05\x06\x07\x08", 8);
        QTest::newRow("16-bit mono") << riff(fmt(1, 1, 22050, 16) + chunk("data", four)) << true
                                     << int(QAudioFormat::Int16) << 1 << four;
        // The LIST body has three bytes, so chunk pads it to four. The decoder has to step over
        // that pad byte to find data, and 8-bit stereo is expected to map to UInt8.
        QTest::newRow("a list chunk of odd size before the data")
            << riff(fmt(1, 2, 44100, 8) + chunk("LIST", "abc") + chunk("data", four)) << true
            << int(QAudioFormat::UInt8) << 2 << four;
        // The data header claims 0x40 = 64 bytes, but only 6 follow. A 16-bit stereo frame is 4
        // bytes, so one whole frame (4 bytes) is kept and the trailing 2 bytes are dropped.
        QTest::newRow("data cut short keeps whole frames")
            << riff(fmt(1, 2, 22050, 16)) + QByteArray("data\x40\0\0\0", 8) + four.left(6) << true
            << int(QAudioFormat::Int16) << 2 << four.left(4);
        // Tag 3 with 32 bits is expected to decode as Float.
        QTest::newRow("32-bit float") << riff(fmt(3, 1, 48000, 32) + chunk("data", four)) << true
                                      << int(QAudioFormat::Float) << 1 << four;
        // These rows all expect no sound: 24-bit samples, tag 2, no data chunk, data ahead of fmt,
        // and bytes that are not RIFF at all.
        QTest::newRow("24-bit") << riff(fmt(1, 1, 22050, 24) + chunk("data", four)) << false << 0
                                << 0 << QByteArray();
        QTest::newRow("compressed")
            << riff(fmt(2, 1, 22050, 4) + chunk("data", four)) << false << 0 << 0 << QByteArray();
        QTest::newRow("no data") << riff(fmt(1, 1, 22050, 16)) << false << 0 << 0 << QByteArray();
        QTest::newRow("data before its format")
            << riff(chunk("data", four) + fmt(1, 1, 22050, 16)) << false << 0 << 0 << QByteArray();
        QTest::newRow("not a wave")
            << QByteArray("this is not a wave file") << false << 0 << 0 << QByteArray();
    }

    // decode_wave takes a path, so each row's bytes are first written to a temporary file.
    void wave_files_decode_to_their_samples() {
        QFETCH(QByteArray, file);
        QFETCH(bool, plays);
        QTemporaryDir folder;
        QFile out(folder.filePath(QStringLiteral("effect.wav")));
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(file);
        out.close();
        const std::optional<ui::DecodedSound> sound = ui::decode_wave(out.fileName());
        QCOMPARE(sound.has_value(), plays);
        // The remaining columns are fetched only for rows that expect a sound.
        if (!plays) return;
        QFETCH(int, format);
        QFETCH(int, channels);
        QFETCH(QByteArray, samples);
        QCOMPARE(int(sound->format.sampleFormat()), format);
        QCOMPARE(sound->format.channelCount(), channels);
        QCOMPARE(sound->samples, samples);
    }

    // A file that exists but does not decode must still fall back to a beep. QTRY allows that beep
    // to arrive any time within 3000 ms, not only inside play.
    void unreadable_sound_file_beeps_and_never_blocks() {
        QTemporaryDir folder;
        QFile junk(folder.filePath(QStringLiteral("m_error.wav")));
        QVERIFY(junk.open(QIODevice::WriteOnly));
        junk.write("this is not a wave file");
        junk.close();
        int beeps = 0;
        ui::QtSounds sounds({folder.path()}, [&beeps] { ++beeps; });
        sounds.play(SoundEffect::error);
        QTRY_COMPARE_WITH_TIMEOUT(beeps, 1, 3000);
    }

    // Escape and the close box give the box's "no" answer whatever its default; Enter gives
    // the default.
    void escape_and_close_box_answer_no_data() {
        QTest::addColumn<int>("buttons");
        QTest::addColumn<int>("default_button");
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("expected");
        // Enums are stored as int so the QTest columns need only a built-in type.
        const auto row = [](const char* name, DialogButtons buttons, DialogButton by_default,
                            BoxAnswer answer, DialogButton expected) {
            QTest::newRow(name) << int(buttons) << int(by_default) << int(answer) << int(expected);
        };
        using enum DialogButton;
        using B = DialogButtons;
        // An ok-only box has no other button, so escape and the close box both give ok.
        row("ok, escape", B::ok, ok, BoxAnswer::escape, ok);
        row("ok, close box", B::ok, ok, BoxAnswer::close_box, ok);
        // With ok_cancel, escape and the close box give cancel even though ok is the default; only
        // Enter gives ok.
        row("advance, escape", B::ok_cancel, ok, BoxAnswer::escape, cancel);
        row("advance, close box", B::ok_cancel, ok, BoxAnswer::close_box, cancel);
        row("advance, enter", B::ok_cancel, ok, BoxAnswer::enter, ok);
        row("save as PDF, escape", B::yes_no, yes, BoxAnswer::escape, no);
        row("save as PDF, close box", B::yes_no, yes, BoxAnswer::close_box, no);
        row("save as PDF, enter", B::yes_no, yes, BoxAnswer::enter, yes);
        // When no is itself the default, Enter gives no as well.
        row("quit, escape", B::yes_no, no, BoxAnswer::escape, no);
        row("quit, close box", B::yes_no, no, BoxAnswer::close_box, no);
        row("quit, enter", B::yes_no, no, BoxAnswer::enter, no);
    }

    void escape_and_close_box_answer_no() {
        QFETCH(int, buttons);
        QFETCH(int, default_button);
        QFETCH(int, answer);
        QFETCH(int, expected);
        MessageBoxRequest request{"Are you sure?", "Question", DialogIcon::question,
                                  static_cast<DialogButtons>(buttons),
                                  static_cast<DialogButton>(default_button)};
        // The driver is created before show_message runs, so it is in place when the box opens.
        testing::MessageBoxDriver driver(static_cast<BoxAnswer>(answer));
        ui::QtDialogs dialogs;
        const DialogButton given = dialogs.show_message(request);
        // Fails if no box was ever answered, which would mean the result did not come from the
        // driven key or click.
        QVERIFY(driver.answered());
        QCOMPARE(int(given), expected);
    }

    // A thousand draws must all lie in the half-open range [0, 1). The first draw after each of
    // two reseeds must differ, which a reseed that restarted from a fixed seed would fail.
    void random_draws_are_in_range_and_reseeds_differ() {
        ui::QtRandom random;
        for (int i = 0; i < 1000; ++i) {
            const double r = random.next();
            QVERIFY(r >= 0.0 && r < 1.0);
        }
        random.reseed();
        const double a = random.next();
        random.reseed();
        const double b = random.next();
        QVERIFY(a != b);
    }

    // A 20 ms wait must make now_seconds strictly larger. today must be two digits, a dash, two
    // digits, a dash and four digits.
    void clock_is_monotonic_and_dates_are_mm_dd_yyyy() {
        ui::QtClock clock;
        const double t0 = clock.now_seconds();
        QTest::qWait(20);
        QVERIFY(clock.now_seconds() > t0);
        QVERIFY(QRegularExpression(QStringLiteral("^\\d\\d-\\d\\d-\\d{4}$"))
                    .match(QString::fromStdString(clock.today()))
                    .hasMatch());
    }
};

// Creates the application object and runs every private slot in declaration order.
QTEST_MAIN(PlatformTest)
#include "platform_test.moc"
