// Lays out the progress report's figures as PDF pages: the class table first, then one page
// per player with charts of the scores and a table of the games by level.
#pragma once

#include <QPageSize>
#include <QString>

#include "report/progress_stats.h"
#include "report_options.h"

class QIODevice;

namespace varodex::report {

// The paper asked for; from the locale's paper setting when none was named.
QPageSize paper_size(PaperChoice choice);

struct PdfWritten {
    QString error;  // empty when the PDF was written
    int pages = 0;
};

// Writes the PDF to `out`, which is open for writing. `records_name` names the file the
// figures come from, for the first page.
PdfWritten write_report_pdf(const ClassStats& stats, const QString& records_name,
                            const QPageSize& paper, int player_pages, QIODevice& out);

}  // namespace varodex::report
