// A building made from single-floor files with the floors command, and the commands that take
// --floor: each floor answers exactly as the file it came from.
#include "CliRun.h"
#include "core/project/ProjectFiles.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

// Runs the program as a child process and reads its printed output and the files it leaves in a
// scratch directory. The first test builds one project, b.skv, by three floors commands in a row,
// then asks the analysing, drawing and reporting commands about it and compares the answers with
// those for the source files. Every later step reads what those three commands wrote, so their
// order matters. The second test feeds wrong command lines and checks the status, the message and
// that no output file appears.
const QString Examples = KVARSEL_EXAMPLES_DIR;

// The expectation is not fatal: after a failed run the test goes on with whatever was printed, and
// the failure names the command line and its error text.
QByteArray Ok(const QStringList& args)
{
    const CliRun run = RunBinary(args);
    EXPECT_EQ(run.Status, 0) << args.join(' ').toStdString() << ": " << run.Err.toStdString();
    return run.Out;
}

TEST(CliFloors, BuildingFromFilesAnswersFloorByFloor)
{
    ScratchDir dir;
    const auto at = [&](const char* name) { return QString::fromStdString(dir.path(name)); };
    // Floor order follows the arguments: room.skv becomes floor 1 and the --from file floor 2,
    // which the rename below relies on.
    Ok({"floors", Examples + "/room.skv", "--from", Examples + "/two-rooms.skv", "-o", at("b.skv")});
    // Input and output are the same file, so the program must have read the project before it
    // writes over it.
    Ok({"floors", at("b.skv"), "--rename", "2", "Подвал", "-o", at("b.skv")});
    const QByteArray printed = Ok({"floors", at("b.skv"), "--add", "Чердак", "-o", at("b.skv")});
    const QJsonArray names{"1 этаж", "Подвал", "Чердак"};
    EXPECT_EQ(QJsonDocument::fromJson(printed)["floors"].toArray(), names);
    EXPECT_EQ(QJsonDocument::fromJson(Ok({"info", at("b.skv")}))["floors"].toArray(), names);
    // A file with a single floor shows no "floors" key at all, rather than a list of one.
    EXPECT_FALSE(QJsonDocument::fromJson(Ok({"info", Examples + "/room.skv"})).object().contains("floors"));

    // By number or by name, a floor is the file it came from.
    for (const QString& floor : {QString("2"), QString("Подвал")})
        EXPECT_EQ(Ok({"analyze", at("b.skv"), "--floor", floor}), Ok({"analyze", Examples + "/two-rooms.skv"}));
    // Without a choice, every floor as its own analysis says, then totals that are their sums.
    const QJsonObject building = QJsonDocument::fromJson(Ok({"analyze", at("b.skv")})).object();
    const QJsonArray floors = building["Floors"].toArray();
    ASSERT_EQ(floors.size(), 3);
    qint64 cost = 0;
    QJsonArray strengths;
    for (qsizetype k = 0; k < floors.size(); ++k) {
        QJsonObject floor = floors[k].toObject();
        // take removes the name as it checks it. What is left must equal the floor's own analysis,
        // which carries no name. Floors count from 1 on the command line, hence k + 1 below.
        EXPECT_EQ(floor.take("Name"), names[k]);
        const QJsonObject own =
            QJsonDocument::fromJson(Ok({"analyze", at("b.skv"), "--floor", QString::number(k + 1)})).object();
        EXPECT_EQ(floor, own) << "floor " << k + 1;
        // A floor whose analysis has no Report adds nothing to the cost and has no entry among the
        // strengths; the building is held to the same rule.
        if (own.contains("Report")) {
            cost += own["Report"]["Edit2"].toString().toLongLong();
            strengths.append(QJsonObject{{"Name", names[k]}, {"SystemStrength", own["SystemStrength"]}});
        }
    }
    // The sum is compared as a 64-bit integer, although each floor gives its cost as text.
    EXPECT_EQ(building["Building"]["DeviceCost"].toInteger(), cost);
    EXPECT_EQ(building["Building"]["SystemStrengths"].toArray(), strengths);
    EXPECT_EQ(building["Building"]["WeakestFloor"], "1 этаж"); // 68 against the basement's 70
    // The ratio is taken of the totals, not averaged over floors: 2000 / 5000 = 0.4 and 7700 /
    // 5100 = 1.51 would average to about 0.95.
    EXPECT_EQ(building["Building"]["CostRatio"], "0.96039603960396"); // 9700 over 5000 + 5100
    Ok({"render", at("b.skv"), "--floor", "2", "-o", at("floor.png")});
    Ok({"render", Examples + "/two-rooms.skv", "-o", at("file.png")});
    // The files must match byte for byte, so a floor's name or number may leave no trace in its
    // picture.
    EXPECT_EQ(ReadAll(dir.path("floor.png")), ReadAll(dir.path("file.png")));
    // The floor made by --add has nothing on it, so it answers as the empty sample does.
    EXPECT_EQ(Ok({"coverage", at("b.skv"), "--floor", "3"}), Ok({"coverage", Examples + "/empty.skv"}));

    // The building's bill: every floor's rows under its name, one total; the PDF has a part per floor.
    Ok({"report", at("b.skv"), "-o", at("bill.csv")});
    const FileBytes csv = ReadAll(dir.path("bill.csv"));
    const QStringList bill = QString::fromUtf8(reinterpret_cast<const char*>(csv.data()), qsizetype(csv.size()))
                                 .split("\r\n", Qt::SkipEmptyParts);
    // endsWith leaves room for a byte-order mark ahead of the first column.
    EXPECT_TRUE(bill.front().endsWith("Этаж;Тип;Код;Модель;Количество;Цена, у. е.;Сумма, у. е.")) << bill.front().toStdString();
    EXPECT_TRUE(bill.filter(QRegularExpression("^1 этаж;")).size() > 0);
    EXPECT_TRUE(bill.filter(QRegularExpression("^Подвал;")).size() > 0);
    // The total row keeps all seven columns: an empty floor name, the label, four empty fields and
    // the sum.
    EXPECT_EQ(bill.back(), ";Итого;;;;;" + QString::number(cost));
    Ok({"report", at("b.skv"), "-o", at("b.pdf")});
    QProcess text;
    text.start("pdftotext", {"-layout", at("b.pdf"), "-"});
    // Also fails when pdftotext cannot be started, so the tool has to be installed where the tests
    // run.
    ASSERT_TRUE(text.waitForFinished(30000));
    const QString pdf = QString::fromUtf8(text.readAllStandardOutput());
    for (const char* heading : {"Подвал", "Чердак", "Самый слабый этаж"})
        EXPECT_TRUE(pdf.contains(heading)) << heading;

    Ok({"floors", at("b.skv"), "--remove", "Подвал", "-o", at("c.skv")});
    EXPECT_EQ(QJsonDocument::fromJson(Ok({"info", at("c.skv")}))["floors"].toArray(), (QJsonArray{"1 этаж", "Чердак"}));
}

TEST(CliFloors, WrongFloorsAndWordsAreRefused)
{
    ScratchDir dir;
    const QString out = QString::fromStdString(dir.path("out.skv"));
    struct Case {
        QStringList Args;
        int Status;
        const char* Err;
    };
    // Status 2 goes with a command line that is wrong in itself, status 1 with a well-formed one
    // that the project cannot satisfy, such as floor 2 of a single-floor file or an empty floor
    // name.
    const std::vector<Case> cases{
        {{"analyze", Examples + "/room.skv", "--floor", "2"}, 1, "no floor 2"},
        {{"render", Examples + "/room.skv", "--floor"}, 2, "--floor needs a value"},
        {{"floors", Examples + "/room.skv", "--add", "x", "--remove", "1", "-o", out}, 2, "give one of"},
        {{"floors", Examples + "/room.skv", "--remove", "1", "-o", out}, 1, "Единственный этаж"},
        {{"floors", Examples + "/room.skv", "--rename", "1", "", "-o", out}, 1, "Имя этажа"},
    };
    for (const Case& c : cases) {
        const CliRun run = RunBinary(c.Args);
        EXPECT_EQ(run.Status, c.Status) << c.Args.join(' ').toStdString();
        EXPECT_TRUE(run.Err.contains(c.Err)) << run.Err.toStdString();
    }
    // One check after the loop is enough: the three floors cases share this path, and a file
    // written by one of them would still be there.
    EXPECT_FALSE(QFile::exists(out));
}

} // namespace
