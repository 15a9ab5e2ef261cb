// The File menu's documents, from the menu: the report as PDF and on paper, the plan as PNG or
// SVG; a folder that cannot be written is named in a message and the plan stays as it was.
#include "ProgramFixture.h"
#include "BuildingReportForm.h"
#include "ReportForm.h"
#include "document/FloorEdits.h"
#include "document/Marking.h"
#include "project/PlanFile.h"
#include "shell/ProjectCommands.h"

#include <QAction>
#include <QImage>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QProcess>

// Runs the export and print commands of a whole program whose dialogs are answered from queues in
// p.ui, then reads back what came out. Each test opens the same room plan, queues the file names
// and choices the command will ask for, starts it, and checks the recorded calls, the errors and
// the bytes written. PDF is compared as extracted text, PNG by size and pixels, SVG by substrings.
// Answers must be queued before the command starts, since it takes them while it runs. The
// declaration here lets an optional number be a column of test data.
Q_DECLARE_METATYPE(std::optional<int>)

namespace {

const QString RoomFile = KVARSEL_EXAMPLES_DIR "/room.skv";

// Copies the data of the plan's elements in list order, so that comparing two results with ==
// shows an element changed, added, removed or moved. The copies stay as they were while a command
// works on the live plan.
std::vector<TElementData> planRecords()
{
    std::vector<TElementData> records;
    ForEachListOrderB(Plan(), [&](auto& list) { list.ForEach([&](const auto& e) { records.push_back(e.Data); }); });
    return records;
}

// A disabled action would ignore trigger() without a word, so it fails here under its own name.
// QVERIFY2 returns from this helper only; the calling test goes on to its own checks.
void trigger(const Program& p, const char* action)
{
    QAction* a = p.form->findChild<QAction*>(action);
    QVERIFY2(a && a->isEnabled(), action);
    a->trigger();
}

// Puts the bytes in a file because pdftotext reads from disk, and takes the text from its standard
// output ("-"). simplified() turns runs of spaces and line breaks into one space, so expected
// phrases match whatever the page layout. The tool must be on the path: if it does not start, the
// text is empty and the callers' checks fail.
QString pdfText(const QByteArray& pdf, const QString& folder)
{
    QFile file(folder + "/read.pdf");
    file.open(QIODevice::WriteOnly);
    file.write(pdf);
    // Closed before the converter starts, so that buffered bytes are on disk when the other
    // process reads them.
    file.close();
    QProcess p;
    p.start("pdftotext", {"-layout", file.fileName(), "-"});
    p.waitForFinished();
    return QString::fromUtf8(p.readAllStandardOutput()).simplified();
}

// A file that cannot be opened gives an empty array, so a missing export fails the content check
// that follows.
QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class ExportCommandsTest : public QObject {
    Q_OBJECT
private slots:
    // The current folder belongs to the whole process. QtTest calls init() before and cleanup()
    // after each data row, failed rows included, so a change made in one row does not reach the
    // next.
    void init() { startFolder_ = QDir::currentPath(); }
    void cleanup() { QDir::setCurrent(startFolder_); }

    void exportReport_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("written");
        QTest::newRow("into a folder") << "room.pdf" << true;
        QTest::newRow("into a missing folder") << "no/such/room.pdf" << false;
        QTest::newRow("into a file as folder") << "room.skv/room.pdf" << false;
    }
    void exportReport()
    {
        QFETCH(QString, file);
        QFETCH(bool, written);
        Program p;
        QVERIFY(OpenPlanFile(RoomFile.toStdString()));
        // Gives the "file as folder" row its regular file: room.skv/room.pdf then has a parent
        // that exists but cannot hold files. The open plan is still RoomFile.
        QFile::copy(RoomFile, p.run.dir.filePath("room.skv"));
        const auto plan = planRecords();
        const QString path = p.run.dir.filePath(file);
        p.ui.SaveNames = {path.toStdString()};
        trigger(p, "ExportReportAction");

        // Holds in the failing rows too: one save dialog, and no second question after a failed
        // write.
        QCOMPARE(p.ui.Calls, QStringList{"save PDF|*.PDF pdf"});
        if (written) {
            QVERIFY(p.ui.Errors.empty());
            const QString text = pdfText(fileBytes(path), p.run.dir.path());
            QVERIFY2(text.contains("Прочность всей системы охраны вцелом 68 %"), qPrintable(text));
            QVERIFY(text.contains("Итого 2000"));
        } else {
            QCOMPARE(p.ui.Errors,
                     std::vector<std::string>{"Не удалось записать файл " + path.toStdString() + ".\nFile not found"});
            QVERIFY(!QFileInfo::exists(path));
        }
        // The plan keeps its elements and its file, and shows the marks the analysis found.
        QVERIFY(planRecords() == plan);
        QCOMPARE(QString::fromStdString(Plan().FileName), RoomFile);
        // The marks left by the analysis do not count as an edit, whether or not the PDF was
        // written.
        QVERIFY(!Plan().IsModified());
        QCOMPARE(MarkedElements(Plan()).empty(), false);
    }

    void printReportPrintsTheSamePages()
    {
        Program p;
        QVERIFY(OpenPlanFile(RoomFile.toStdString()));
        // Taken in order: the first trigger is refused, the second accepted. Both leave a "print"
        // call, but only the second fills Printed.
        p.ui.PrintAnswers = {false, true};
        trigger(p, "PrintReportAction");
        QVERIFY(p.ui.Printed.isEmpty()); // the dialog cancelled
        trigger(p, "PrintReportAction");
        QCOMPARE(p.ui.Calls, (QStringList{"print room.skv", "print room.skv"}));
        const QString text = pdfText(p.ui.Printed, p.run.dir.path());
        QVERIFY2(text.startsWith("Отчет о результатах анализа"), qPrintable(text));
        QVERIFY(text.contains("Стоимость устройств охраны используемых в системе 2000 у. е."));
    }

    // Either format framed alike: the plan's bounds and a margin, the grid only when asked for.
    void exportPlan_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<std::optional<int>>("scale"); // asked for a PNG only
        QTest::addColumn<std::optional<int>>("grid");
        QTest::addColumn<QSize>("size"); // of the PNG; empty for no PNG
        QTest::addColumn<QString>("error");
        // Stands for a question cancelled or one never asked, depending on the row: in "scale
        // cancelled" the scale is refused and the grid question never comes; for SVG the scale is
        // not asked at all.
        const auto none = std::optional<int>();
        QTest::newRow("png 1:1") << "plan.png" << std::optional(0) << std::optional(0) << QSize(420, 320) << "";
        QTest::newRow("png 1:1 with the grid") << "plan.png" << std::optional(0) << std::optional(1) << QSize(420, 320)
                                               << "";
        // Choice 2 means 1:4. A quarter of 420 x 320 is 105 x 80, and the picture is one pixel
        // larger each way: 106 x 81.
        QTest::newRow("png 1:4") << "plan.png" << std::optional(2) << std::optional(0) << QSize(106, 81) << "";
        QTest::newRow("png, scale cancelled") << "plan.png" << none << none << QSize() << "";
        QTest::newRow("png, grid cancelled") << "plan.png" << std::optional(0) << none << QSize() << "";
        QTest::newRow("svg") << "plan.svg" << none << std::optional(0) << QSize() << "";
        QTest::newRow("svg with the grid") << "plan.svg" << none << std::optional(1) << QSize() << "";
        QTest::newRow("svg into a missing folder") << "gone/plan.svg" << none << std::optional(0) << QSize()
                                                   << "File not found";
    }
    void exportPlan()
    {
        QFETCH(QString, file);
        QFETCH(std::optional<int>, scale);
        QFETCH(std::optional<int>, grid);
        QFETCH(QSize, size);
        QFETCH(QString, error);
        Program p;
        QVERIFY(OpenPlanFile(RoomFile.toStdString()));
        const auto plan = planRecords();
        const QString path = p.run.dir.filePath(file);
        p.ui.SaveNames = {path.toStdString()};
        const bool png = file.endsWith(".png");
        // The queue follows the order of the questions: scale, then grid for a PNG, the grid alone
        // for an SVG.
        p.ui.Choices = png ? std::deque{scale, grid} : std::deque{grid};
        trigger(p, "ExportPlanAction");

        // The save dialog plus the questions asked: 1 + 2 for a PNG, 1 + 1 for a PNG whose scale
        // is cancelled, 1 + 1 for an SVG.
        QCOMPARE(p.ui.Calls.size(), png && !scale ? 2 : png ? 3 : 2);
        const bool withGrid = grid == 1;
        if (!error.isEmpty()) {
            QCOMPARE(p.ui.Errors, std::vector<std::string>{"Не удалось записать файл " + path.toStdString() + ".\n" +
                                                           error.toStdString()});
        } else if (png && !size.isValid()) {
            // A default QSize is invalid and marks the cancelled rows; a cancel at either question
            // must leave no file behind.
            QVERIFY(!QFileInfo::exists(path));
        } else if (png) {
            const QImage image(path);
            QCOMPARE(image.size(), size);
            // The margin round the plan: white, or crossed by a grid line.
            bool gridShown = false;
            // Pixel row 1 is above the plan's elements, so this grey can only come from a vertical
            // grid line. One matching pixel is enough.
            for (int x = 0; x < image.width(); ++x)
                gridShown = gridShown || image.pixel(x, 1) == qRgb(230, 230, 230);
            QCOMPARE(gridShown, withGrid);
        } else {
            const QByteArray svg = fileBytes(path);
            QVERIFY(svg.startsWith("<?xml"));
            QVERIFY(svg.contains("<path"));
            // The same grey as in the PNG: hexadecimal e6 is 230.
            QCOMPARE(svg.contains("#e6e6e6"), withGrid);
        }
        QVERIFY(planRecords() == plan);
        QVERIFY(!Plan().IsModified());
    }

    // The report window: each figure with its unit beside it, and a button that saves the PDF.
    void reportWindowSavesThePdf()
    {
        Program p;
        QVERIFY(OpenPlanFile(RoomFile.toStdString()));
        TReportForm form({"68", "2000", "0.4", "9"});
        form.show(); // the layout places the units
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        const QString units[] = {"%", "у. е.", "", "%"};
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(form.Units[i]->text(), units[i]);
            // geometry() is relative to the parent widget, so the comparison of left and right
            // edges below means something only when field and unit share one.
            QCOMPARE(form.Units[i]->parentWidget(), form.Edits[i]->parentWidget());
            QVERIFY(form.Units[i]->geometry().left() >= form.Edits[i]->geometry().right());
        }
        const QString path = p.run.dir.filePath("from-window.pdf");
        p.ui.SaveNames = {path.toStdString()};
        QTest::mouseClick(form.PdfButton, Qt::LeftButton);
        QVERIFY(fileBytes(path).startsWith("%PDF"));
    }

    // "Анализ здания" on two floors: one report window with both, whose button saves the PDF
    // with a section per floor.
    void buildingReportWindowSavesThePdf()
    {
        Program p;
        QVERIFY(OpenPlanFile(RoomFile.toStdString()));
        TPlanDocument upstairs;
        // The second floor is the same room loaded into a document of its own, so both floors must
        // come out with the same 68 %.
        LoadProject(upstairs, RoomFile.toStdString());
        AppendFloorsOf(Plan(), upstairs);
        p.form->Render();
        const QString path = p.run.dir.filePath("building.pdf");
        p.ui.SaveNames = {path.toStdString()};
        QString shown;
        // Takes the place of the modal report window. The form lives only inside this call, so its
        // text is copied out and its button clicked here, while savePdf can still be used.
        p.ui.OnBuildingReport = [&](const std::string& text, const std::function<void()>& savePdf) {
            TBuildingReportForm form(text, savePdf);
            shown = form.Text->toPlainText();
            QTest::mouseClick(form.PdfButton, Qt::LeftButton);
        };
        trigger(p, "BuildingAnalysisAction");

        QVERIFY2(shown.contains("== 1 этаж ==") && shown.contains("== 2 этаж =="), qPrintable(shown));
        QVERIFY(p.ui.Errors.empty());
        const QString text = pdfText(fileBytes(path), p.run.dir.path());
        QCOMPARE(text.count("Прочность всей системы охраны вцелом 68 %"), 2);
        QVERIFY2(text.contains("2 этаж"), qPrintable(text));
        // Going through both floors for the report leaves the first one shown.
        QCOMPARE(Plan().Floors.Shown, 0u);
        QVERIFY(MarkedElements(Plan()).size() > 0);
    }

private:
    QString startFolder_;
};

// Builds the application object that the windows need, then runs the test slots.
QTEST_MAIN(ExportCommandsTest)
#include "ExportCommandsTest.moc"
