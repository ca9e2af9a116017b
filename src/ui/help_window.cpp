// Shows one help topic with its Print and OK buttons.
#include "help_window.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QIcon>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include "qt_platform.h"
#include "shell/help_topics.h"
#include "shell_widgets.h"

namespace varodex::ui {

// Opens the save dialog in the home folder with the suggested name already filled in. A cancelled
// dialog gives an empty path, and that empty path is passed back unchanged.
QString ask_for_pdf_path(QWidget* parent, const QString& suggested_name) {
    QString path = QFileDialog::getSaveFileName(parent, QStringLiteral("Save Topic As PDF"),
                                                QDir::home().filePath(suggested_name),
                                                QStringLiteral("PDF files (*.pdf)"));
    // Adds ".pdf" only when the name does not already end with it in any letter case, so "notes"
    // becomes "notes.pdf" and "Notes.PDF" stays as it is. An empty path is left empty, so callers
    // can still tell that the player cancelled.
    if (!path.isEmpty() && !path.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive)) {
        path += QLatin1String(".pdf");
    }
    return path;
}

// Looks up the topic, then reads its file from the ":/help/" resource folder as UTF-8. An unknown
// topic number and a file that cannot be opened both give an empty string.
QString help_topic_text(int topic_number) {
    const HelpTopic* topic = find_help_topic(topic_number);
    if (!topic) return {};
    QFile file(QStringLiteral(":/help/") + qs(topic->file_name));
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(file.readAll());
}

namespace {

// Copies a control's position, size, visibility and enabled state onto the widget in one step.
void place(QWidget& widget, const Control& control) {
    widget.setGeometry(control.left, control.top, control.width, control.height);
    widget.setVisible(control.visible);
    widget.setEnabled(control.enabled);
}

// The text box shows line feeds; the presenter keeps the CR LF the printer counts.
QString shown_text(const std::string& text) {
    QString result = qs(text);
    result.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return result;
}

}  // namespace

// Reads the presenter's screen once and builds the heading, the read-only text box and both
// buttons from it. These widgets take the screen's values only here, at construction.
HelpWindow::HelpWindow(std::shared_ptr<HelpViewer> presenter, PdfPathChooser choose_pdf_path,
                       QWidget* parent)
    : QWidget(parent, Qt::Window),
      presenter_(std::move(presenter)),
      choose_pdf_path_(std::move(choose_pdf_path)) {
    setObjectName(QStringLiteral("definitions_form"));
    const HelpScreen& screen = presenter_->screen();
    setWindowTitle(qs(screen.window_caption));
    setWindowIcon(QIcon(QStringLiteral(":/images/icon.svg")));
    // The size is fixed because every control below is placed at absolute coordinates taken from
    // the screen data.
    setFixedSize(client_width, client_height);

    auto* heading = new QLabel(this);
    heading->setObjectName(QStringLiteral("definition_label"));
    heading->setFont(design_font(QStringLiteral("Times New Roman"), 18, true));
    show_label(*heading, screen.definition_label);

    auto* explanation = new QPlainTextEdit(this);
    explanation->setObjectName(QStringLiteral("explanation"));
    explanation->setReadOnly(true);
    // The scroll bar shows even for short text, so the text area's width is the same for every
    // topic.
    explanation->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    explanation->setFont(
        design_font(QStringLiteral("MS Sans Serif"), screen.explanation.font_size));
    explanation->setPlainText(shown_text(screen.explanation.caption));
    place(*explanation, screen.explanation);

    auto* print_button = new QPushButton(qs(screen.Command2.caption), this);
    print_button->setObjectName(QStringLiteral("Command2"));
    place(*print_button, screen.Command2);
    connect(print_button, &QPushButton::clicked, this, &HelpWindow::print_click);

    auto* ok_button = new QPushButton(qs(screen.ok_button.caption), this);
    ok_button->setObjectName(QStringLiteral("ok_button"));
    place(*ok_button, screen.ok_button);
    // The hand cursor is set only when the data asks for it; otherwise the button keeps the
    // default pointer.
    if (screen.ok_button.pointer == Pointer::hand) ok_button->setCursor(hand_pointer());
    // The host may delete this window as it closes, so nothing of it is touched after.
    connect(ok_button, &QPushButton::clicked, this, [this] { presenter_->ok_button_click(); });

    // Runs last, after setFixedSize, so the centring measures the window's final size.
    center_on_screen(*this);
}

void HelpWindow::print_click() {
    // Only the save_as_pdf outcome goes on to a file. Any other outcome of the presenter's print
    // handling ends the click here.
    if (presenter_->Command2_click() != PrintOutcome::save_as_pdf) return;
    const QString path =
        choose_pdf_path_(this, qs(presenter_->document_name()) + QStringLiteral(".pdf"));
    // An empty path means the player cancelled, so nothing is written and the presenter is not
    // told.
    if (path.isEmpty()) return;
    // The PDF result and the chosen path are reported back to the presenter, which decides what
    // the player sees.
    presenter_->pdf_saved(
        print_lines_to_pdf(path, presenter_->document_name(), presenter_->print_lines()),
        path.toStdString());
}

}  // namespace varodex::ui
