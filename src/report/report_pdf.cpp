// Paints the progress report's table and player pages onto PDF pages with Qt.
#include "report_pdf.h"

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QDate>
#include <QFontMetricsF>
#include <QGraphicsScene>
#include <QLocale>
#include <QPainter>
#include <QPdfWriter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QtCharts/QCategoryAxis>
#include <QtCharts/QChart>
#include <QtCharts/QLegend>
#include <QtCharts/QLineSeries>
#include <QtCharts/QScatterSeries>
#include <QtCharts/QValueAxis>
#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <memory>

#include "results/rank_table.h"
#include "results/score_history.h"
#include "shell_widgets.h"
#include "state/shared_state.h"

#if defined(__GLIBC__)
#include <langinfo.h>

#include <clocale>
#endif

namespace varodex::report {

namespace {

// Every page coordinate is in pixels of this resolution, which points() and format_length()
// convert to and from; write_report_pdf sets the writer to it, so changing it here changes both.
constexpr int dots_per_inch = 300;
// Charts are laid out at screen size and scaled onto the page.
constexpr qreal chart_width = 800;
// The chart is drawn on the page at this 800:380 shape whatever the page width, as draw_player
// derives its height from it.
constexpr qreal chart_height = 380;

QString text(const std::string& s) {
    return QString::fromStdString(s);
}

QString html(const std::string& s) {
    return text(s).toHtmlEscaped();
}

QString date_text(int day) {
    // The day is a yyyymmdd number: day / 10000 is the year, day / 100 % 100 the month and day %
    // 100 the day of the month.
    const QDate date(day / 10000, day / 100 % 100, day % 100);
    // The file's dates are not checked against the calendar: show such a one as it stands.
    if (!date.isValid()) return text(day_text(day));
    // The English locale keeps month names the same whatever the system's language.
    return QLocale(QLocale::English).toString(date, QStringLiteral("d MMM yyyy"));
}

QString count_text(long long n, const char* one, const char* many) {
    // English grouping gives "1,234 games"; only exactly 1 takes the singular, so 0 reads "0
    // games".
    return QLocale(QLocale::English).toString(n) + QLatin1Char(' ') +
           QLatin1String(n == 1 ? one : many);
}

// The average as the summary shows it: the whole number not above it.
QString average_text(double average) {
    // floor rounds down rather than to the nearest: 87.9 shows 87, and a negative -2.5 would show
    // -3.
    return QString::number(static_cast<long long>(std::floor(average)));
}

QString rank_text(int rank) {
    return text(report_rank_name(rank));
}

QString game_and_way(int game_code, int way_to_play) {
    return text(report_game_name(game_code)) + QStringLiteral(", ") +
           text(report_way_name(way_to_play));
}

// Pixels of the page for a length in points.
qreal points(qreal pt) {
    // 72 points make an inch, so 72 pt is 300 px and points(16) about 66.7 px.
    return pt * dots_per_inch / 72.0;
}

// Lengths in text formats (tab stops, margins) are taken as pixels of a 96 dpi screen and
// scaled to the page by the document's layout.
qreal format_length(qreal page_pixels) {
    // For example 300 page pixels, one inch, become 96.
    return page_pixels * 96.0 / dots_per_inch;
}

// Shared by the class introduction, the player heading and the promotions block; each font family
// list is tried in order.
const QString table_style = QStringLiteral(
    "<style>"
    ".title { font-family: 'Comic Sans MS', 'Comic Neue'; font-size: 20pt; font-weight: bold; }"
    ".name { font-family: 'Comic Sans MS', 'Comic Neue'; font-size: 16pt; font-weight: bold; }"
    ".small { font-size: 8pt; color: #333333; }"
    "</style>");

// A table of one-line rows, set out as lines of text with tab stops, a page's part at a time:
// every part is a document of its own with the heading lines on top, so no row is cut
// between pages and a long table costs no more per row than a short one. (Qt's table
// frames cost milliseconds a row, far too much for a class of thousands.)
struct Column {
    // Percent of the page width; both tables defined below add their columns up to 100.
    qreal percent = 10;    // share of the width
    bool numbers = false;  // set flush right
};

struct Group {
    // Indexes into the table's columns; the title is centred over the span.
    int first = 0;
    int count = 1;
    QString title;  // over the columns first .. first + count - 1
};

struct TableRows {
    qreal font_points = 8;
    // Each row holds one cell per column, in column order, as line_of looks up each cell's room by
    // its index.
    std::vector<Column> columns;
    std::vector<Group> groups;
    QStringList titles;
    std::vector<QStringList> rows;
};

// One page after another on the writer, with a page number at the foot of each.
class Pages {
public:
    Pages(QPdfWriter& writer, QPainter& painter)
        : writer_(writer),
          painter_(painter),
          width_(writer.width()),
          height_(writer.height() - points(16)) {}

    qreal width() const { return width_; }
    qreal height() const { return height_; }
    int count() const { return count_; }

    // Starts the next page; the first call uses the page the writer opened with.
    void next() {
        // The writer begins with one open page, so the first call only counts it; each later call
        // puts the closing page's number at its foot before opening the next.
        if (count_ > 0) {
            footer();
            writer_.newPage();
        }
        ++count_;
    }

    void finish() {
        // next() never footers the page it leaves open last, so this is called once after all
        // drawing and before the painter ends.
        if (count_ > 0) footer();
    }

    // A document laid out for this page's width, in the page's pixels.
    void prepare(QTextDocument& document, qreal page_height) const {
        // Laying out against the writer measures fonts at the page's 300 dpi, so heights come out
        // in page pixels.
        document.documentLayout()->setPaintDevice(&writer_);
        document.setDocumentMargin(0);
        document.setDefaultFont(ui::design_font(QStringLiteral("Arial"), 9));
        document.setPageSize(QSizeF(width_, page_height));
    }

    // Draws the document from `top` down, going on over new pages while it lasts; a table
    // row is never cut, and a table's heading rows repeat on each page. Returns where the
    // document ends on the last page.
    qreal flow(QTextDocument& document, qreal top) {
        // A page height of 1e9 lays the document out as one endless page to measure its whole
        // height.
        prepare(document, 1e9);
        const qreal whole = document.documentLayout()->documentSize().height();
        // A document that fits the room left below `top` is drawn in place, and the next one
        // follows right under it.
        if (whole <= height_ - top) {
            draw(document, top, 0, whole);
            return top + whole;
        }
        // A new page only when something is already on this one, so a document starting at the top
        // leaves no blank page.
        if (top > 0) next();
        prepare(document, height_);
        const int page_count = document.pageCount();
        qreal end = 0;
        for (int p = 0; p < page_count; ++p) {
            if (p > 0) next();
            const qreal from = p * height_;
            // The paginated layout can be taller than `whole`, as blocks are pushed past page
            // breaks; e.g. height_ 3000 and a laid-out height of 7000 give three slices and an end
            // of 1000 on the last.
            end = std::min(height_, document.documentLayout()->documentSize().height() - from);
            draw(document, 0, from, height_);
        }
        return end;
    }

    QPainter& painter() { return painter_; }

    // Sets out the table from `top`, going on over new pages; returns where it ends.
    qreal table(const TableRows& table, qreal top) {
        const qreal pad = points(3);
        std::vector<qreal> left{0};
        for (const Column& c : table.columns)
            left.push_back(left.back() + width_ * c.percent / 100);
        QList<QTextOption::Tab> stops;
        // Column 0 starts at the block's left margin and needs no stop; a number column gets a
        // right tab two pads short of its right edge, any other a left tab at its left edge, all
        // converted to format lengths.
        for (std::size_t i = 1; i < table.columns.size(); ++i) {
            if (table.columns[i].numbers)
                stops << QTextOption::Tab(format_length(left[i + 1] - 2 * pad),
                                          QTextOption::RightTab);
            else
                stops << QTextOption::Tab(format_length(left[i]), QTextOption::LeftTab);
        }
        QList<QTextOption::Tab> group_stops;
        QString group_line;
        for (const Group& g : table.groups) {
            const auto first = static_cast<std::size_t>(g.first);
            const auto end = static_cast<std::size_t>(g.first) + static_cast<std::size_t>(g.count);
            // Each group's centre tab is midway between its first column's left edge and its last
            // column's right edge, less the block's left margin pad; the group {3, 3} centres
            // between left[3] and left[6].
            group_stops << QTextOption::Tab(format_length((left[first] + left[end]) / 2 - pad),
                                            QTextOption::CenterTab);
            // Each title follows its own tab, so the line starts with an empty stretch over the
            // columns that have no group.
            group_line += QLatin1Char('\t') + g.title;
        }
        const QFont font = ui::design_font(QStringLiteral("Arial"), table.font_points);
        QTextCharFormat plain;
        plain.setFont(font);
        QTextCharFormat bold = plain;
        bold.setFontWeight(QFont::Bold);
        const auto line_format = [&](const QList<QTextOption::Tab>& tabs, const QColor& back) {
            QTextBlockFormat f;
            f.setTabPositions(tabs);
            f.setLeftMargin(format_length(pad));
            f.setTopMargin(format_length(points(1.5)));
            f.setBottomMargin(format_length(points(1.5)));
            // An invalid colour, QColor(), leaves the block without a background: the unstriped
            // rows.
            if (back.isValid()) f.setBackground(back);
            return f;
        };
        const QColor heading_back(0xdd, 0xe6, 0xf0);
        const QColor stripe(0xf2, 0xf4, 0xf7);
        // A cell too wide for its column (a long name, a score no game makes) ends in an
        // ellipsis, so the cells after it keep to their columns.
        const QFontMetricsF fits(font, &writer_);
        std::vector<qreal> room;
        for (std::size_t i = 0; i < table.columns.size(); ++i) {
            // Numbers end short of their column's edge; the last column has the margin.
            const bool last = i + 1 == table.columns.size();
            // A number column keeps back 2.5 pads (its tab already stands 2 pads short of the
            // edge), the last column 1.5 and any other 0.5.
            const qreal keep = table.columns[i].numbers ? 2.5 : last ? 1.5 : 0.5;
            room.push_back(left[i + 1] - left[i] - keep * pad);
        }
        const auto line_of = [&](const QStringList& cells) {
            QString line;
            for (qsizetype i = 0; i < cells.size(); ++i) {
                if (i > 0) line += QLatin1Char('\t');
                const qreal width = room[static_cast<std::size_t>(i)];
                // elidedText cuts the cell to the room with a trailing ellipsis; a cell that fits
                // is kept as it stands.
                line += fits.horizontalAdvance(cells[i]) <= width
                            ? cells[i]
                            : fits.elidedText(cells[i], Qt::ElideRight, width);
            }
            return line;
        };
        // Builds a fresh document of the heading lines and the rows from .. to - 1; NoWrap keeps
        // every row one line high, which the height estimate below relies on.
        const auto part = [&](std::size_t from, std::size_t to) {
            auto document = std::make_unique<QTextDocument>();
            prepare(*document, 1e9);
            QTextOption option = document->defaultTextOption();
            option.setWrapMode(QTextOption::NoWrap);
            document->setDefaultTextOption(option);
            QTextCursor cursor(document.get());
            bool first = true;
            const auto add = [&](const QTextBlockFormat& f, const QTextCharFormat& c,
                                 const QString& line) {
                // A new document already holds one empty block: the first line takes it over
                // instead of leaving a blank line on top.
                if (first) {
                    cursor.setBlockFormat(f);
                    cursor.setBlockCharFormat(c);
                    first = false;
                } else {
                    cursor.insertBlock(f, c);
                }
                cursor.insertText(line, c);
            };
            if (!table.groups.empty())
                add(line_format(group_stops, heading_back), bold, group_line);
            add(line_format(stops, heading_back), bold, table.titles.join(QLatin1Char('\t')));
            const QTextBlockFormat even = line_format(stops, QColor());
            const QTextBlockFormat odd = line_format(stops, stripe);
            for (std::size_t i = from; i < to; ++i)
                add(i % 2 == 0 ? even : odd, plain, line_of(table.rows[i]));
            return document;
        };
        const auto height = [](QTextDocument& d) {
            return d.documentLayout()->documentSize().height();
        };
        const std::size_t n = table.rows.size();
        // Every row is one line high: two rows tell the heading's height and a row's, the
        // same for every table of the same form.
        const auto form = std::make_pair(table.font_points, table.groups.size());
        // Heights are cached by form, the font size and the number of groups: with part(0, 1) 100
        // high and part(0, 2) 130, a row is 30 and the heading 70.
        auto known = line_heights_.find(form);
        if (known == line_heights_.end() && n >= 2) {
            const qreal one = height(*part(0, 1));
            const qreal row = height(*part(0, 2)) - one;
            known = line_heights_.emplace(form, std::make_pair(one - row, row)).first;
        }
        // With no cached form and fewer than two rows, the heading height is taken as the whole
        // table's and the row height as 0, so the table is laid out as one part.
        const qreal head = known != line_heights_.end() ? known->second.first : height(*part(0, n));
        const qreal row = known != line_heights_.end() ? known->second.second : 0;
        std::size_t from = 0;
        do {
            // A new page when not even the heading and one row fit below `top`; at the top of a
            // page the part is drawn whatever its height.
            if (top > 0 && height_ - top < head + row) {
                next();
                top = 0;
            }
            std::size_t count = n - from;
            if (row > 0) {
                // At least one row, so every pass moves on; e.g. height_ 3000, top 500, heading 70
                // and row 30 give (3000 - 500 - 70) / 30 = 81 rows.
                const auto fit =
                    static_cast<std::size_t>(std::max(1.0, (height_ - top - head) / row));
                count = std::min(count, fit);
            }
            auto document = part(from, from + count);
            // A row a little taller than measured goes on to the next page.
            while (count > 1 && top + height(*document) > height_) {
                --count;
                document = part(from, from + count);
            }
            const qreal h = height(*document);
            draw(*document, top, 0, h);
            from += count;
            top += h;
            // The page turns only when rows remain; after the last part `top` is the table's end,
            // where the caller goes on.
            if (from < n) {
                next();
                top = 0;
            }
        } while (from < n);
        return top;
    }

private:
    void draw(QTextDocument& document, qreal top, qreal from, qreal length) {
        painter_.save();
        // Shifts the painter so document height `from` lands at page height `top`, and draws only
        // the band from `from` to `from + length`.
        painter_.translate(0, top - from);
        document.drawContents(&painter_, QRectF(0, from, width_, length));
        painter_.restore();
    }

    void footer() {
        painter_.save();
        painter_.setFont(ui::design_font(QStringLiteral("Arial"), 7));
        painter_.setPen(QColor(0x55, 0x55, 0x55));
        // The footer sits 6 points into the reserved strip below height_, 10 points tall and right
        // aligned, numbered with count_, the page just drawn.
        painter_.drawText(QRectF(0, height_ + points(6), width_, points(10)),
                          Qt::AlignRight | Qt::AlignVCenter,
                          QStringLiteral("Varodex progress report \u2013 page %1").arg(count_));
        painter_.restore();
    }

    QPdfWriter& writer_;
    QPainter& painter_;
    // Heading and row heights per table form, kept for the whole report: after the first player's
    // level table, later ones of the same form skip the two measuring layouts.
    std::map<std::pair<qreal, std::size_t>, std::pair<qreal, qreal>> line_heights_;
    qreal width_;
    qreal height_;
    int count_ = 0;
};

QString class_intro_html(const ClassStats& stats, const QString& records_name, int player_pages) {
    QString out = QStringLiteral("<html><head>") + table_style + QStringLiteral("</head><body>");
    out += QStringLiteral("<p class=\"title\">Varodex Progress Report</p>");
    // A first day of 0 means the statistics hold no game.
    const QString covered = stats.first_day == 0
                                ? QStringLiteral("No games are recorded yet.")
                                : QStringLiteral("Games from %1 to %2: %3 by %4.")
                                      .arg(date_text(stats.first_day), date_text(stats.last_day),
                                           count_text(stats.record_lines, "game", "games"),
                                           count_text(static_cast<long long>(stats.players.size()),
                                                      "player", "players"));
    out += QStringLiteral("<p>") + covered + QStringLiteral("<br>Records file: ") +
           records_name.toHtmlEscaped() + QStringLiteral("<br>");
    out += stats.damaged_lines == 0
               ? QStringLiteral("No damaged lines were found.")
               : count_text(stats.damaged_lines, "damaged line was", "damaged lines were") +
                     QStringLiteral(" skipped, as the game skips them.");
    out += QStringLiteral("</p>");
    out += QStringLiteral(
        "<p class=\"small\">Best: the highest score of any game of the kind. Average: the mean "
        "of the last ten games (all of them when there are fewer, the number in brackets) of "
        "the game and way played last of that kind, as the score summary counts them, shown "
        "as a whole number. Rank: the rank that average earns on the kind's ladder. Highest "
        "level: the furthest Algebra Game level played, with the furthest way played at it "
        "(Figure Formula stands for Figure Formula and Calculate).");
    const auto player_count = static_cast<long long>(stats.players.size());
    if (player_count > 0) {
        // Fewer pages than players names how many follow: 5 players and --players 3 give "Pages
        // for the first 3 players follow the table."; 0 pages adds no sentence.
        if (player_pages >= player_count)
            out += QStringLiteral(" A page for each player follows the table.");
        else if (player_pages > 0)
            out += QStringLiteral(" Pages for the first %1 follow the table.")
                       .arg(count_text(player_pages, "player", "players"));
    }
    return out + QStringLiteral("</p></body></html>");
}

// The class table's font; the level tables keep TableRows' 8 points.
constexpr qreal class_font_points = 7.5;
constexpr qreal class_name_percent = 13.5;

QString short_way_name(int way_to_play) {
    // The Figure Formula way always shows as "Figure Formula"; any other way by its report name.
    return way_to_play == figure_formula_way ? QStringLiteral("Figure Formula")
                                             : text(report_way_name(way_to_play));
}

QString short_level_name(int game_code) {
    // The Savantor level shows by its name alone; any other code by its report name.
    return game_code == savantor_code ? QStringLiteral("Savantor")
                                      : text(report_game_name(game_code));
}

TableRows class_table(const ClassStats& stats) {
    TableRows table;
    table.font_points = class_font_points;
    // Player, games, last played; best, average, rank twice; level, way.
    table.columns = {{class_name_percent, false},
                     {6.5, true},
                     {10, false},
                     {6, true},
                     {8, true},
                     {10.5, false},
                     {6, true},
                     {8, true},
                     {10.5, false},
                     {8, false},
                     {13, false}};
    // Three groups over columns 3 to 5, 6 to 8 and 9 to 10; the first three columns have none. The
    // percents above add up to 100.
    table.groups = {{3, 3, QStringLiteral("Ten Problem Game")},
                    {6, 3, QStringLiteral("Time Trial Game")},
                    {9, 2, QStringLiteral("Highest level")}};
    table.titles = QStringList{
        QStringLiteral("Player"), QStringLiteral("Games"),   QStringLiteral("Last played"),
        QStringLiteral("Best"),   QStringLiteral("Average"), QStringLiteral("Rank"),
        QStringLiteral("Best"),   QStringLiteral("Average"), QStringLiteral("Rank"),
        QStringLiteral("Level"),  QStringLiteral("Way")};
    table.rows.reserve(stats.players.size());
    const auto kind_cells = [](QStringList& row, const KindStats& kind) {
        // A kind with no games still fills its three cells, blank, so the cells after it stay in
        // their columns.
        if (kind.games == 0) {
            row << QString() << QString() << QString();
            return;
        }
        QString average = average_text(kind.recent_average);
        // Fewer recent games than recent_game_count adds their number in brackets, as "84 (4)".
        if (kind.recent_games < recent_game_count)
            average += QStringLiteral(" (%1)").arg(kind.recent_games);
        row << QString::number(kind.best) << average << rank_text(kind.average_rank);
    };
    for (const PlayerStats& p : stats.players) {
        // A name too long for its column ends in an ellipsis; its own page shows it whole.
        QStringList row;
        row << text(p.name) << QString::number(p.games) << date_text(p.last_day);
        kind_cells(row, p.ten_problem);
        kind_cells(row, p.time_trial);
        if (p.highest_algebra) {
            // The level plus function_one_only_code gives the game code: level 21 is 222, shown as
            // "Savantor".
            row << short_level_name(function_one_only_code + p.highest_algebra->level)
                << short_way_name(p.highest_algebra->way_to_play);
        } else {
            row << QString() << QString();
        }
        table.rows.push_back(std::move(row));
    }
    return table;
}

// The way's line colour, the same on every chart.
QColor way_colour(int way_to_play) {
    static const std::array<QColor, 3> colours = {
        QColor(0x1f, 0x5f, 0xbf), QColor(0x1a, 0x8a, 0x3a), QColor(0x9a, 0x2a, 0xa8)};
    // Ways 0 to 2 take their own colour; any other value is grey.
    if (way_to_play >= 0 && way_to_play < 3) return colours[static_cast<std::size_t>(way_to_play)];
    return QColor(0x60, 0x60, 0x60);
}

// A step of 1, 2 or 5 times a power of ten that cuts the span into at most about `parts`.
double nice_step(double span, int parts) {
    // rough is at least 1, so no step is below 1; e.g. span 37 in 12 parts: rough 3.08, power 1,
    // step 5; span 230 in 8: rough 28.75, power 10, step 50.
    const double rough = std::max(span / parts, 1.0);
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    for (double f : {1.0, 2.0, 5.0, 10.0}) {
        if (f * power >= rough) return f * power;
    }
    return 10.0 * power;
}

struct PromotionNote {
    // The game's number among those of its kind, the same as its x on the chart; game points into
    // player.played and is used while that player's stats exist.
    int game_number = 0;
    const PlayedGame* game = nullptr;
};

// The chart of one kind of game: a line per way, the ranks of the kind's ladder as bands
// behind, and a star on each game that brought a promotion.
QChart* kind_chart(const PlayerStats& player, bool time_trial, std::vector<PromotionNote>& notes) {
    // The series and axes added to the chart pass to it; the chart itself passes to the scene in
    // draw_chart.
    auto* chart = new QChart();
    chart->setBackgroundRoundness(0);
    chart->setDropShadowEnabled(false);
    chart->setMargins(QMargins(4, 4, 4, 4));
    chart->setTitleFont(ui::design_font(QStringLiteral("Arial"), 11, true));
    chart->setTitle(text(report_kind_name(time_trial)) + QStringLiteral(" Games"));
    const QFont label_font = ui::design_font(QStringLiteral("Arial"), 8);

    auto* promotions = new QScatterSeries();
    promotions->setName(QStringLiteral("Promotion"));
    promotions->setMarkerShape(QScatterSeries::MarkerShapeStar);
    promotions->setMarkerSize(15);
    promotions->setColor(QColor(0xf0, 0xb0, 0x00));
    promotions->setBorderColor(QColor(0x80, 0x50, 0x00));

    int number = 0;
    // The score range starts at the ladder's first threshold and reaches an eighth of the ladder's
    // span above the top threshold: thresholds 100 and 900 give a first high of 1000.
    int low = rank_threshold(ladder_for(time_trial), 1);
    // Room above the top rank for its band and its name.
    const int top = rank_threshold(ladder_for(time_trial), top_rank);
    int high = top + (top - rank_threshold(ladder_for(time_trial), 1)) / 8;
    std::vector<std::pair<int, QLineSeries*>> series;
    for (const PlayedGame& game : player.played) {
        // Games of the other kind are skipped and not counted, so each chart numbers its own games
        // from 1.
        if (game.time_trial_game != time_trial) continue;
        ++number;
        low = std::min(low, game.score);
        high = std::max(high, game.score);
        QLineSeries* line = nullptr;
        // One series per way, found by a linear search over the ways already met.
        for (const auto& [way, s] : series) {
            if (way == game.way_to_play) line = s;
        }
        if (line == nullptr) {
            line = new QLineSeries();
            line->setName(text(report_way_name(game.way_to_play)));
            QPen pen(way_colour(game.way_to_play));
            pen.setWidthF(1.6);
            line->setPen(pen);
            line->setPointsVisible(true);
            line->setMarkerSize(5);
            series.emplace_back(game.way_to_play, line);
        }
        line->append(number, game.score);
        if (game.promoted()) {
            promotions->append(number, game.score);
            notes.push_back({number, &game});
        }
    }
    // Sorted by way, so the legend lists the ways in the same order on every chart, whichever was
    // played first.
    std::sort(series.begin(), series.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });

    // From a little below the lowest score or the first rank, whichever is lower, so the
    // close thresholds at the top of the ladder get room for their names.
    const Ladder ladder = ladder_for(time_trial);
    low = std::min(low, rank_threshold(ladder, 1));
    // A margin of 6 percent of the span and at least 20: low 100 and high 1000 give 54.
    const double pad = std::max((high - low) * 0.06, 20.0);
    const double y_min = low - pad;
    const double y_max = high + pad;

    auto* x_axis = new QValueAxis();
    // Half a game of room at each end keeps the first and last points off the edges; tick anchor 1
    // puts ticks on 1, 1 + step and so on.
    x_axis->setRange(0.5, number + 0.5);
    x_axis->setTickType(QValueAxis::TicksDynamic);
    x_axis->setTickAnchor(1);
    x_axis->setTickInterval(nice_step(number, 12));
    x_axis->setLabelFormat(QStringLiteral("%d"));
    x_axis->setTitleText(QStringLiteral("Game number"));
    x_axis->setGridLineVisible(false);

    auto* y_axis = new QValueAxis();
    y_axis->setRange(y_min, y_max);
    y_axis->setTickType(QValueAxis::TicksDynamic);
    y_axis->setTickAnchor(0);  // ticks on round numbers
    y_axis->setTickInterval(nice_step(y_max - y_min, 8));
    y_axis->setLabelFormat(QStringLiteral("%d"));
    y_axis->setTitleText(QStringLiteral("Score"));
    y_axis->setGridLineVisible(false);

    // The ranks as bands: every other rank shaded, its name beside it.
    auto* bands = new QCategoryAxis();
    bands->setRange(y_min, y_max);
    bands->setStartValue(y_min);
    for (int rank = 0; rank <= top_rank; ++rank) {
        // Each rank's band runs to the next rank's threshold, the top rank's to y_max; a band
        // wholly below y_min is left out and none goes past y_max.
        const double end = rank < top_rank ? rank_threshold(ladder, rank + 1) : y_max;
        if (end > y_min) bands->append(rank_text(rank), std::min(end, y_max));
    }
    bands->setLabelsPosition(QCategoryAxis::AxisLabelsPositionCenter);
    bands->setShadesVisible(true);
    bands->setShadesPen(Qt::NoPen);
    bands->setShadesBrush(QColor(0xe8, 0xee, 0xf6));
    bands->setGridLinePen(QPen(QColor(0xb8, 0xc4, 0xd4), 1, Qt::DashLine));
    bands->setTitleText(QStringLiteral("Rank"));

    for (QAbstractAxis* axis :
         {static_cast<QAbstractAxis*>(x_axis), static_cast<QAbstractAxis*>(y_axis),
          static_cast<QAbstractAxis*>(bands)}) {
        axis->setLabelsFont(label_font);
        axis->setTitleFont(label_font);
    }
    chart->addAxis(x_axis, Qt::AlignBottom);
    chart->addAxis(y_axis, Qt::AlignLeft);
    chart->addAxis(bands, Qt::AlignRight);
    // Series use only the value axes; the band axis on the right gives just the shading and the
    // rank names.
    const auto attach = [&](QXYSeries* s) {
        chart->addSeries(s);
        s->attachAxis(x_axis);
        s->attachAxis(y_axis);
    };
    for (const auto& entry : series) attach(entry.second);
    if (promotions->count() > 0)
        attach(promotions);
    else
        delete promotions;

    chart->legend()->setAlignment(Qt::AlignBottom);
    chart->legend()->setFont(label_font);
    return chart;
}

void draw_chart(QPainter& painter, QChart* chart, const QRectF& target) {
    // The scene is local: the chart goes with it when the function returns.
    QGraphicsScene scene;
    scene.addItem(chart);  // the scene owns the chart from here on
    chart->setGeometry(QRectF(0, 0, chart_width, chart_height));
    scene.setSceneRect(0, 0, chart_width, chart_height);
    // The chart lays out its plot area on the next turn of the event loop.
    QCoreApplication::processEvents();
    // Renders the 800 by 380 scene scaled into `target` on the page.
    scene.render(&painter, target, scene.sceneRect());
}

QString player_heading_html(const PlayerStats& p) {
    QString out = QStringLiteral("<html><head>") + table_style + QStringLiteral("</head><body>");
    out += QStringLiteral("<p class=\"name\">") + html(p.name) + QStringLiteral("</p><p>");
    out += count_text(p.games, "game", "games");
    // One date when the first and last day are the same.
    out +=
        p.first_day == p.last_day
            ? QStringLiteral(" on %1.").arg(date_text(p.first_day))
            : QStringLiteral(" from %1 to %2.").arg(date_text(p.first_day), date_text(p.last_day));
    if (p.highest_algebra)
        out += QStringLiteral(" Highest Algebra Game level: ") +
               game_and_way(function_one_only_code + p.highest_algebra->level,
                            p.highest_algebra->way_to_play) +
               QStringLiteral(".");
    // A line per kind with games: best with its rank, the recent average with its count, game and
    // way and rank, then promotions if any.
    for (const bool time_trial : {false, true}) {
        const KindStats& kind = p.kind(time_trial);
        if (kind.games == 0) continue;
        out += QStringLiteral("<br><b>") + text(report_kind_name(time_trial)) +
               QStringLiteral(":</b> ") + count_text(kind.games, "game", "games") +
               QStringLiteral(", best %1 (%2); average %3 of the last %4 of %5: %6")
                   .arg(kind.best)
                   .arg(rank_text(kind.best_rank), average_text(kind.recent_average),
                        count_text(kind.recent_games, "game", "games"),
                        game_and_way(kind.latest_game_code, kind.latest_way_to_play),
                        rank_text(kind.average_rank));
        if (kind.promotions > 0)
            out += QStringLiteral("; ") + count_text(kind.promotions, "promotion", "promotions");
        out += QStringLiteral(".");
    }
    return out + QStringLiteral("</p></body></html>");
}

QString promotions_html(const std::vector<PromotionNote>& notes) {
    QString out = QStringLiteral("<html><head>") + table_style + QStringLiteral("</head><body>");
    if (!notes.empty()) {
        out += QStringLiteral("<p><b>Promotions</b>");
        for (const PromotionNote& note : notes) {
            const PlayedGame& g = *note.game;
            out += QStringLiteral("<br>%1 game %2 (%3, %4): %5 to %6")
                       .arg(text(report_kind_name(g.time_trial_game)))
                       .arg(note.game_number)
                       .arg(game_and_way(g.game_code, g.way_to_play), date_text(g.day),
                            rank_text(g.promoted_from), rank_text(g.promoted_to));
        }
        out += QStringLiteral("</p>");
    }
    // The "Games by level" heading always ends the block, as the level table follows it in
    // draw_player.
    return out + QStringLiteral("<p><b>Games by level</b></p></body></html>");
}

TableRows level_table(const PlayerStats& p) {
    TableRows table;
    // The nine percents add up to 100.
    table.columns = {{14, false}, {12, false}, {24, false}, {7, true},  {7, true},
                     {9, true},   {12, false}, {5, true},   {10, false}};
    table.titles = QStringList{
        QStringLiteral("Game"),  QStringLiteral("Kind"),  QStringLiteral("Way"),
        QStringLiteral("Games"), QStringLiteral("Best"),  QStringLiteral("Average"),
        QStringLiteral("Rank"),  QStringLiteral("Prom."), QStringLiteral("Last played")};
    for (const HistoryStats& h : p.histories) {
        QString average = average_text(h.recent_average);
        if (h.recent_games < recent_game_count)
            average += QStringLiteral(" (%1)").arg(h.recent_games);
        table.rows.push_back(QStringList{
            text(report_game_name(h.game_code)), text(report_kind_name(h.time_trial_game)),
            text(report_way_name(h.way_to_play)), QString::number(h.games), QString::number(h.best),
            average, rank_text(h.average_rank), QString::number(h.promotions),
            date_text(h.last_day)});
    }
    return table;
}

void draw_player(Pages& pages, const PlayerStats& player) {
    // Each player starts on a page of their own.
    pages.next();
    QTextDocument heading;
    heading.setHtml(player_heading_html(player));
    qreal y = pages.flow(heading, 0) + points(6);

    // notes are filled while the charts are built, so the promotions block is made after both
    // charts.
    std::vector<PromotionNote> notes;
    const qreal chart_h = pages.width() * chart_height / chart_width;
    for (const bool time_trial : {false, true}) {
        if (player.kind(time_trial).games == 0) continue;
        QChart* chart = kind_chart(player, time_trial, notes);
        // A chart that would run past the page's foot goes to the next page whole.
        if (y + chart_h > pages.height()) {
            pages.next();
            y = 0;
        }
        draw_chart(pages.painter(), chart, QRectF(0, y, pages.width(), chart_h));
        y += chart_h + points(6);
    }
    QTextDocument details;
    details.setHtml(promotions_html(notes));
    y = pages.flow(details, y);
    pages.table(level_table(player), y);
}

}  // namespace

QPageSize paper_size(PaperChoice choice) {
    // An explicit choice wins; only from_locale goes on to read the locale.
    switch (choice) {
        case PaperChoice::a4: return QPageSize(QPageSize::A4);
        case PaperChoice::letter: return QPageSize(QPageSize::Letter);
        case PaperChoice::from_locale: break;
    }
#if defined(__GLIBC__)
    // The locale's paper (LC_PAPER): 216 mm wide is Letter, anything else A4.
    if (const char* set = std::setlocale(LC_PAPER, ""); set != nullptr) {
        const auto width = static_cast<int>(
            reinterpret_cast<std::intptr_t>(nl_langinfo(static_cast<nl_item>(_NL_PAPER_WIDTH))));
        return QPageSize(width == 216 ? QPageSize::Letter : QPageSize::A4);
    }
#endif
    // Without glibc's answer, the US imperial measurement system picks Letter and every other
    // system A4.
    return QPageSize(QLocale::system().measurementSystem() == QLocale::ImperialUSSystem
                         ? QPageSize::Letter
                         : QPageSize::A4);
}

PdfWritten write_report_pdf(const ClassStats& stats, const QString& records_name,
                            const QPageSize& paper, int player_pages, QIODevice& out) {
    PdfWritten result;
    QPdfWriter writer(&out);
    writer.setResolution(dots_per_inch);
    writer.setPageSize(paper);
    // Margins in millimetres: 15 at the sides and top, 12 at the foot; the page number sits inside
    // this area, in the strip Pages keeps at its foot.
    writer.setPageMargins(QMarginsF(15, 15, 15, 12), QPageLayout::Millimeter);
    writer.setTitle(QStringLiteral("Varodex Progress Report"));
    writer.setCreator(QStringLiteral("Varodex"));

    QPainter painter;
    // When the painter cannot start on the writer, the result carries the error and no page is
    // drawn.
    if (!painter.begin(&writer)) {
        result.error = QStringLiteral("the PDF could not be started");
        return result;
    }
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    Pages pages(writer, painter);

    // Claims the page the writer opened with, for the introduction and the class table.
    pages.next();
    {
        QTextDocument intro;
        intro.setHtml(class_intro_html(stats, records_name, player_pages));
        const qreal y = pages.flow(intro, 0);
        // With no players there is no class table, only the introduction.
        if (!stats.players.empty()) pages.table(class_table(stats), y);
    }
    // A negative player_pages counts as 0; more than the players counts as all of them.
    const auto shown =
        std::min(stats.players.size(), static_cast<std::size_t>(std::max(player_pages, 0)));
    for (std::size_t i = 0; i < shown; ++i) draw_player(pages, stats.players[i]);
    pages.finish();
    // The page count is kept even when ending fails below.
    result.pages = pages.count();
    if (!painter.end()) result.error = QStringLiteral("the PDF could not be finished");
    return result;
}

}  // namespace varodex::report
