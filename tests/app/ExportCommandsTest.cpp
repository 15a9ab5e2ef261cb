// The File menu's documents, from the menu: the report as PDF and on paper, the plan as PNG or
// SVG; a folder that cannot be written is named in a message and the plan stays as it was.
#include "ProgramFixture.h"
#include "ReportForm.h"
#include "document/Marking.h"
#include "shell/ProjectCommands.h"

#include <QAction>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QProcess>

Q_DECLARE_METATYPE(std::optional<int>)

namespace {

const QString RoomFile = KVARSEL_EXAMPLES_DIR "/room.skv";

std::vector<TElementData> planRecords()
{
    std::vector<TElementData> records;
    ForEachListOrderB(Plan(), [&](auto& list) { list.ForEach([&](const auto& e) { records.push_back(e.Data); }); });
    return records;
}

void trigger(const Program& p, const char* action)
{
    QAction* a = p.form->findChild<QAction*>(action);
    QVERIFY2(a && a->isEnabled(), action);
    a->trigger();
}

QString pdfText(const QByteArray& pdf, const QString& folder)
{
    QFile file(folder + "/read.pdf");
    file.open(QIODevice::WriteOnly);
    file.write(pdf);
    file.close();
    QProcess p;
    p.start("pdftotext", {"-layout", file.fileName(), "-"});
    p.waitForFinished();
    return QString::fromUtf8(p.readAllStandardOutput()).simplified();
}

QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class ExportCommandsTest : public QObject {
    Q_OBJECT
private slots:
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
        QFile::copy(RoomFile, p.run.dir.filePath("room.skv"));
        const auto plan = planRecords();
        const QString path = p.run.dir.filePath(file);
        p.ui.SaveNames = {path.toStdString()};
        trigger(p, "ExportReportAction");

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
        QVERIFY(!Plan().IsModified());
        QCOMPARE(MarkedElements(Plan()).empty(), false);
    }

    void printReportPrintsTheSamePages()
    {
        Program p;
        QVERIFY(OpenPlanFile(RoomFile.toStdString()));
        p.ui.PrintAnswers = {false, true};
        trigger(p, "PrintReportAction");
        QVERIFY(p.ui.Printed.isEmpty()); // the dialog cancelled
        trigger(p, "PrintReportAction");
        QCOMPARE(p.ui.Calls, (QStringList{"print room.skv", "print room.skv"}));
        const QString text = pdfText(p.ui.Printed, p.run.dir.path());
        QVERIFY2(text.startsWith("Отчет о результатах анализа"), qPrintable(text));
        QVERIFY(text.contains("Стоимость устройств охраны используемых в системе 2000 у. е."));
    }

    void exportPlan_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<std::optional<int>>("choice");
        QTest::addColumn<QSize>("size"); // of the PNG; empty for no PNG
        QTest::addColumn<QString>("error");
        QTest::newRow("png 1:1") << "plan.png" << std::optional(0) << QSize(450, 350) << "";
        QTest::newRow("png 1:4") << "plan.png" << std::optional(2) << QSize(110, 110) << "";
        QTest::newRow("png, scale cancelled") << "plan.png" << std::optional<int>() << QSize() << "";
        QTest::newRow("svg") << "plan.svg" << std::optional<int>() << QSize() << "";
        QTest::newRow("svg into a missing folder") << "gone/plan.svg" << std::optional<int>() << QSize()
                                                   << "File not found";
    }
    void exportPlan()
    {
        QFETCH(QString, file);
        QFETCH(std::optional<int>, choice);
        QFETCH(QSize, size);
        QFETCH(QString, error);
        Program p;
        QVERIFY(OpenPlanFile(RoomFile.toStdString()));
        const auto plan = planRecords();
        const QString path = p.run.dir.filePath(file);
        p.ui.SaveNames = {path.toStdString()};
        p.ui.Choices = {choice};
        trigger(p, "ExportPlanAction");

        const bool png = file.endsWith(".png");
        QCOMPARE(p.ui.Calls.size(), png ? 2 : 1);
        if (!error.isEmpty()) {
            QCOMPARE(p.ui.Errors, std::vector<std::string>{"Не удалось записать файл " + path.toStdString() + ".\n" +
                                                           error.toStdString()});
        } else if (png && !size.isValid()) {
            QVERIFY(!QFileInfo::exists(path));
        } else if (png) {
            QCOMPARE(QImage(path).size(), size);
        } else {
            QVERIFY(fileBytes(path).startsWith("<?xml"));
            QVERIFY(fileBytes(path).contains("<path"));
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
        const QString units[] = {"%", "у. е.", "", "%"};
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(form.Units[i]->text(), units[i]);
            QCOMPARE(form.Units[i]->parentWidget(), form.Edits[i]->parentWidget());
            QVERIFY(form.Units[i]->geometry().left() >= form.Edits[i]->geometry().right());
        }
        const QString path = p.run.dir.filePath("from-window.pdf");
        p.ui.SaveNames = {path.toStdString()};
        QTest::mouseClick(form.PdfButton, Qt::LeftButton);
        QVERIFY(fileBytes(path).startsWith("%PDF"));
    }

private:
    QString startFolder_;
};

QTEST_MAIN(ExportCommandsTest)
#include "ExportCommandsTest.moc"
