/*
 * Checks two pure string helpers behind printing: finding where a PDF printer saves files from its
 * configuration text, and wording the status line shown after a print. Neither needs a display, so
 * QTEST_GUILESS_MAIN runs them without a widget application.
 */
#include <QTest>

#include "qt_platform.h"

using namespace varodex;

class PrintingTest : public QObject {
    Q_OBJECT

private slots:
    // With no uncommented Out line, the folder falls back to PDF under the home folder. ${HOME}
    // and ${USER} expand to the given home and user, and blanks around the key and value are
    // trimmed. A key that only starts with Out, such as OutputMode, is skipped in favour of the
    // real Out line.
    void cups_pdf_folder_data() {
        QTest::addColumn<QString>("configuration");
        QTest::addColumn<QString>("folder");
        QTest::newRow("no file") << QString() << "/home/mira/PDF";
        QTest::newRow("as shipped, commented out")
            << "### Key: Out\n#Out ${HOME}/PDF\n#AnonDirName /var/spool/cups-pdf/ANONYMOUS\n"
            << "/home/mira/PDF";
        QTest::newRow("set") << "# comment\nOut ${HOME}/Printed\nLabel 1\n"
                             << "/home/mira/Printed";
        QTest::newRow("user and blanks") << "  Out   /srv/pdf/${USER}  \n"
                                         << "/srv/pdf/mira";
        QTest::newRow("a longer key is not Out") << "OutputMode x\nOut /a\n"
                                                 << "/a";
    }

    void cups_pdf_folder() {
        QFETCH(QString, configuration);
        QFETCH(QString, folder);
        QCOMPARE(ui::cups_pdf_output_folder(configuration, QStringLiteral("/home/mira"),
                                            QStringLiteral("mira")),
                 folder);
    }

    // An ordinary printer model gets a sentence naming only the printer, while the PDF printer
    // model also gets the folder it saves into.
    void the_line_names_the_printer_and_where_a_pdf_printer_saves() {
        QCOMPARE(ui::printed_destination(QStringLiteral("Office"),
                                         QStringLiteral("HP LaserJet 4000 Series"),
                                         QStringLiteral("/home/mira/PDF")),
                 QStringLiteral("The topic was sent to the printer \"Office\"."));
        QCOMPARE(ui::printed_destination(QStringLiteral("PDF"),
                                         QStringLiteral("Generic CUPS-PDF Printer (w/ options)"),
                                         QStringLiteral("/home/mira/PDF")),
                 QStringLiteral("The topic was sent to the printer \"PDF\", which saves it as a "
                                "PDF file in /home/mira/PDF."));
    }
};

QTEST_GUILESS_MAIN(PrintingTest)
#include "printing_test.moc"
