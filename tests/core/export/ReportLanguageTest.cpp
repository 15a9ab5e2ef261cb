// The report in each of its forms in an English interface: every word the program writes is
// English; the catalogue's model names, being data, stay as the catalogue gives them.
#include "core/English.h"

#include "export/BillCsv.h"
#include "export/ReportData.h"
#include "export/ReportPdf.h"
#include "export/ReportText.h"
#include "project/PlanFile.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The sample room under a Latin name, so that no user text of the report is Cyrillic.
TReportData RoomReport()
{
    TPlanDocument plan;
    // The path is joined by literal concatenation, so KVARSEL_EXAMPLES_DIR must expand to a string
    // literal.
    LoadProject(plan, KVARSEL_EXAMPLES_DIR "/room.skv");
    plan.Project.Name = "Room";
    TAnalys s;
    // The fixed date and time keep two calls comparable: what differs between their reports comes
    // from the language, not the clock.
    return AnalyseForReport(s, plan, ".", QDateTime(QDate(2026, 3, 1), QTime(9, 30)));
}

// Writes the PDF into a temporary directory, has the pdftotext program print it to standard output
// and returns that text. The program must be installed where QProcess can find it. The directory
// and its file go when the function returns.
QString PdfText(const QByteArray& pdf)
{
    QTemporaryDir dir;
    QFile file(dir.filePath("report.pdf"));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write(pdf) == pdf.size());
    // Closing flushes the buffered bytes, so that the other process reads a complete file.
    file.close();
    QProcess p;
    p.start("pdftotext", {"-layout", file.fileName(), "-"});
    EXPECT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitCode(), 0);
    // Each run of whitespace, line breaks included, becomes one space; a phrase then matches even
    // where the page layout wrapped or spread it.
    return QString::fromUtf8(p.readAllStandardOutput()).replace(QRegularExpression("\\s+"), " ");
}

// Gives one report as searchable text. Any name other than "pdf" or "text" falls through to the
// CSV, which keeps its whitespace because the cases look for its "\r\n" line ends.
QString Form(const std::string& form, const TReportData& report)
{
    if (form == "pdf")
        return PdfText(ReportPdf(report));
    if (form == "text")
        return QString::fromStdString(ReportText(report)).replace(QRegularExpression("\\s+"), " ");
    return QString::fromStdString(BillCsv(report.Bill));
}

struct FormCase {
    const char* form;
    std::vector<const char*> russian; // some of the words each language must show
    std::vector<const char*> english;
    // When false, the loop over the figures passes without looking for them in the output.
    bool figures = true; // the bill alone shows none
    friend void PrintTo(const FormCase& c, std::ostream* os) { *os << c.form; }
};

class ReportLanguageTest : public testing::TestWithParam<FormCase> {};

TEST_P(ReportLanguageTest, WordsFollowTheInterfaceLanguage)
{
    EnsureApplication();
    const TReportData russianData = RoomReport();
    const QString russian = Form(GetParam().form, russianData);
    QString english;
    {
        // The analysis runs again inside this scope, not just the formatting, so words stored in
        // the report data are made in English too. The Russian data is made before the object
        // exists.
        TEnglish language;
        english = Form(GetParam().form, RoomReport());
    }
    for (const char* word : GetParam().russian)
        EXPECT_TRUE(russian.contains(QString::fromUtf8(word))) << word << "\n" << russian.toStdString();
    for (const char* word : GetParam().english)
        EXPECT_TRUE(english.contains(word)) << word << "\n" << english.toStdString();
    // Model names may hold Cyrillic letters in either language, so they are taken out before the
    // search for leftovers.
    const QString bare = WithoutModelNames(english);
    EXPECT_FALSE(HasCyrillic(bare)) << bare.toStdString();
    // The figures themselves do not change with the language.
    ASSERT_TRUE(russianData.Figures);
    // The figures come from the Russian run and are sought in the English text, which ties the two
    // analyses together. The assertion above guards the dereference.
    for (const std::string* figure :
         {&russianData.Figures->Edit1, &russianData.Figures->Edit2, &russianData.Figures->Edit4})
        EXPECT_TRUE(!GetParam().figures || english.contains(QString::fromStdString(*figure))) << *figure;
}

INSTANTIATE_TEST_SUITE_P(
    Forms, ReportLanguageTest,
    testing::Values(
        FormCase{"pdf",
                 {"Отчет о результатах анализа", "Вероятность ложного срабатывания", "План с отметками слабых мест",
                  "Отметка слабого", "Блок управления"},
                 {"Analysis results report", "Strength of the whole security system", "False-alarm probability",
                  "Plan with the weak points marked", "Scale 1:", "Bill of materials", "Weak-point mark",
                  "Control unit"}},
        FormCase{"text",
                 {"Прочность всей системы охраны вцелом", "Спецификация оборудования", "Итого"},
                 {"Strength of the whole security system", "Cost of the security devices used in the system",
                  "Annual range of the ambient temperature (C) from", "Weakest element", "Total"}},
        FormCase{"csv",
                 {"Тип;Код;Модель;Количество;Цена, у. е.;Сумма, у. е.\r\n"},
                 {"Type;Code;Model;Quantity;Price, c.u.;Amount, c.u.\r\n", "\r\nTotal;"},
                 false}),
    [](const auto& info) { return std::string(info.param.form); });

// The plan's scale is a usual one and does not follow the length of the words above it.
TEST(ReportPlanScale, SameInBothLanguages)
{
    EnsureApplication();
    const QByteArray russianPdf = ReportPdf(RoomReport());
    QByteArray englishPdf;
    {
        TEnglish language;
        englishPdf = ReportPdf(RoomReport());
    }
    // With the variable set to a directory, both PDFs are also written there for viewing; the
    // comparison below runs either way.
    if (qEnvironmentVariableIsSet("KVARSEL_SHOTS"))
        for (const auto& [name, pdf] : {std::pair{"report-ru.pdf", russianPdf}, std::pair{"report-en.pdf", englishPdf}}) {
            QFile file(qEnvironmentVariable("KVARSEL_SHOTS") + "/" + name);
            EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write(pdf) == pdf.size());
        }
    const QString russian = PdfText(russianPdf), english = PdfText(englishPdf);
    // The pattern relies on PdfText's single spaces: the scale, then the bar's labels from 0 to
    // its length in metres. The first group is the scale, the second the length.
    const QRegularExpressionMatch r = QRegularExpression("Масштаб 1:(\\d+) 0 (\\d+) м").match(russian);
    const QRegularExpressionMatch e = QRegularExpression("Scale 1:(\\d+) 0 (\\d+) m").match(english);
    ASSERT_TRUE(r.hasMatch()) << russian.toStdString();
    ASSERT_TRUE(e.hasMatch()) << english.toStdString();
    EXPECT_EQ(r.captured(1), e.captured(1));
    // Equality alone would accept any shared scale, so the expected one is pinned as well.
    EXPECT_EQ(r.captured(1), "200");
    EXPECT_EQ(r.captured(2), e.captured(2));
}

} // namespace
