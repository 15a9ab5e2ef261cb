// The report as documents, run as the program: the PDF read back with pdftotext, the bill of
// materials as CSV, the plan as SVG, and the analysis as text.
#include "CliRun.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

namespace {

const QString RoomFile = KVARSEL_EXAMPLES_DIR "/room.skv";

QString Run(const QString& program, const QStringList& args)
{
    QProcess p;
    p.start(program, args);
    EXPECT_TRUE(p.waitForFinished(30000)) << program.toStdString();
    EXPECT_EQ(p.exitCode(), 0) << program.toStdString() << ": " << p.readAllStandardError().toStdString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The text of a PDF file, each line with its runs of spaces made one.
QString PdfText(const QString& pdf)
{
    return Run("pdftotext", {"-layout", pdf, "-"}).replace(QRegularExpression(" +"), " ");
}

int PdfPages(const QString& pdf)
{
    const QRegularExpressionMatch m = QRegularExpression(R"(Pages:\s+(\d+))").match(Run("pdfinfo", {pdf}));
    return m.hasMatch() ? m.captured(1).toInt() : 0;
}

QJsonObject Figures(const QString& plan)
{
    const CliRun run = RunBinary({"analyze", plan});
    EXPECT_EQ(run.Status, 0) << run.Err.toStdString();
    return QJsonDocument::fromJson(run.Out).object()["Report"].toObject();
}

class CliReport : public testing::Test {
protected:
    QString Write(const QStringList& command)
    {
        const QString out = dir.filePath(command.last());
        const CliRun run = RunBinary(command.mid(0, command.size() - 1) + QStringList{"-o", out});
        EXPECT_EQ(run.Status, 0) << run.Err.toStdString();
        EXPECT_TRUE(run.Out.isEmpty());
        return out;
    }
    // An office floor of that many rooms, written by the program itself.
    QString Office(int rooms)
    {
        return Write({"new-example", "office", "--rooms", QString::number(rooms), QString("office%1.skv").arg(rooms)});
    }

    QTemporaryDir dir;
};

// The sample room: the protected object's weakest piece is the door, the control unit's a wall
// of steel; one motion detector (1200) and one glass-break sensor (800) make the device cost.
TEST_F(CliReport, PdfOfTheRoomHoldsTheFiguresTheTargetsAndTheBill)
{
    const QString text = PdfText(Write({"report", RoomFile, "room.pdf"}));
    for (const char* line : {
             "Отчет о результатах анализа",
             "Название проекта Комната",
             "Прочность всей системы охраны вцелом 68 %",
             "Стоимость устройств охраны используемых в системе 2000 у. е.",
             "Отношение стоимости охр. оборуд. к стоимости охр. объектов 0.4",
             "Вероятность ложного срабатывания 9 %",
             "Детектор движения 1 ДД-1 «Обзор-90» 1 1200 1200",
             "Датчик битого стекла 1 СБ-1 «Акустический» 1 800 800",
             "Итого 2000",
             "Масштаб 1:",
             "Файл room.skv",
         })
        EXPECT_TRUE(text.contains(QString::fromUtf8(line))) << line << "\n" << text.toStdString();
    // A document handed on names the file without the folders it came from.
    EXPECT_FALSE(text.contains(QFileInfo(RoomFile).absolutePath())) << text.toStdString();
    // Table cells wrap, so a target's row is read as the words of its first line: the target's
    // strength stands before its weakest element, and the detectors' coverage of its room ends it.
    EXPECT_TRUE(text.contains(QRegularExpression("Охраняемый Охраняемый[^\\n]* 68 Дверь[^\\n]* 68 41\\.9\\n")))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QRegularExpression("Блок Блок[^\\n]* 90 Стена 5 [^\\n]* 90 41\\.9\\n"))) << text.toStdString();
    EXPECT_EQ(Figures(RoomFile)["Edit2"].toString(), "2000");
}

// A floor of any size takes one page at the largest usual scale that fits it; every target still
// has its row and the tables run on over further pages.
TEST_F(CliReport, PlanTakesOnePageAtAUsualScale)
{
    struct Case {
        int Rooms;
        const char* Scale;
        int Pages; // at least
    };
    for (const Case c : {Case{4, "Масштаб 1:200", 1}, Case{30, "Масштаб 1:1000", 3}}) {
        const QString pdf = Write({"report", Office(c.Rooms), QString("office%1.pdf").arg(c.Rooms)});
        const QString text = PdfText(pdf);
        EXPECT_TRUE(text.contains(QString::fromUtf8(c.Scale))) << c.Rooms << " rooms\n" << text.toStdString();
        EXPECT_TRUE(text.contains("Итого")) << c.Rooms << " rooms";
        EXPECT_EQ(text.count(QRegularExpression("объект " + QString::number(c.Rooms) + "\\b")), 1)
            << "the last room's target row, " << c.Rooms << " rooms";
        EXPECT_GE(PdfPages(pdf), c.Pages) << c.Rooms << " rooms";
    }
}

// One row per model: count × price is the line total, and the totals add up to the report's
// device cost, also on a floor with perimeter systems, several detectors and control units.
TEST_F(CliReport, CsvBillParsesAndAddsUpToTheDeviceCost)
{
    for (const QString& plan : {RoomFile, QString(KVARSEL_EXAMPLES_DIR "/two-rooms.skv"), Office(12)}) {
        QFile file(Write({"report", plan, "bill.csv"}));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        ASSERT_TRUE(bytes.startsWith("\xEF\xBB\xBF")) << "UTF-8 marked for spreadsheets";
        QStringList lines = QString::fromUtf8(bytes.mid(3)).split("\r\n", Qt::SkipEmptyParts);
        ASSERT_GE(lines.size(), 2);
        EXPECT_EQ(lines.takeFirst(), "Тип;Код;Модель;Количество;Цена, у. е.;Сумма, у. е.");
        const QStringList total = lines.takeLast().split(';');
        ASSERT_EQ(total.size(), 6);
        EXPECT_EQ(total[0], "Итого");
        long sum = 0;
        for (const QString& line : lines) {
            const QStringList f = line.split(';');
            ASSERT_EQ(f.size(), 6) << line.toStdString();
            EXPECT_EQ(f[3].toLong() * f[4].toLong(), f[5].toLong()) << line.toStdString();
            sum += f[5].toLong();
        }
        EXPECT_EQ(sum, total[5].toLong()) << plan.toStdString();
        EXPECT_EQ(QString::number(sum), Figures(plan)["Edit2"].toString()) << plan.toStdString();
        file.remove();
    }
}

// Every element leaves a path that starts where it does: a box at its first corner, a motion
// detector's dot on the rim of its 5-unit circle.
TEST_F(CliReport, SvgIsWellFormedWithAPathForEachElement)
{
    QFile svg(Write({"render", QString(KVARSEL_EXAMPLES_DIR "/two-rooms.skv"), "plan.svg"}));
    ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&svg);
    QStringList starts;
    while (!xml.atEnd())
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("path"))
            starts << xml.attributes().value("d").toString().section(' ', 0, 0);
    ASSERT_FALSE(xml.hasError()) << xml.errorString().toStdString();

    const CliRun info = RunBinary({"info", KVARSEL_EXAMPLES_DIR "/two-rooms.skv"});
    const QJsonArray elements = QJsonDocument::fromJson(info.Out).object()["elements"].toArray();
    ASSERT_EQ(elements.size(), 20);
    for (const QJsonValue& v : elements) {
        const QJsonObject e = v.toObject();
        const QJsonArray c = e["Corners"].toArray();
        auto at = [&](int i, int axis) { return c[i].toArray()[axis].toInt(); };
        QString start = QString("M%1,%2").arg(at(0, 0)).arg(at(0, 1));
        if (e["Kind"].toInt() == 6) // the dot at the middle of corners 1 and 4
            start = QString("M%1,%2").arg((at(0, 0) + at(3, 0)) / 2 + 5).arg((at(0, 1) + at(3, 1)) / 2);
        EXPECT_TRUE(starts.contains(start)) << "kind " << e["Kind"].toInt() << " number " << e["Number"].toInt()
                                            << " has no path at " << start.toStdString();
    }
}

// The text form names each figure with its value and unit, and each target with its weakest element.
TEST_F(CliReport, AnalysisAsTextReadsLikeTheReport)
{
    const CliRun run = RunBinary({"analyze", RoomFile, "--format", "text"});
    ASSERT_EQ(run.Status, 0) << run.Err.toStdString();
    const QString text = QString::fromUtf8(run.Out).replace(QRegularExpression(" +"), " ");
    for (const char* line : {"Прочность всей системы охраны вцелом 68 %\n",
                             "Стоимость устройств охраны используемых в системе 2000 у. е.\n",
                             "Вероятность ложного срабатывания 9 %\n",
                             "Охраняемый объект 1 Охраняемый объект: Стоимость: 5000 68 Дверь (ворота) 1",
                             "Блок управления 1 Блок управления: Вероятность отказа: 1 90 Стена 5 Стена: сталь.",
                             "Итого 2000\n"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(line))) << line << "\n" << text.toStdString();
    EXPECT_FALSE(text.contains('{'));
}

} // namespace
