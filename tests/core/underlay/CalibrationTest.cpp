// Placing an underlay: two marks a known distance apart land on the plan points they should,
// from a picture and from one page of a PDF, and still do after the plan is saved and opened.
#include "UnderlayFixtures.h"

#include "document/PlanDocument.h"
#include "platform/Errors.h"
#include "project/PlanFile.h"
#include "underlay/Calibration.h"
#include "underlay/SourceReader.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <numbers>

namespace {

struct SourceCase {
    const char* Name;
    // A function, so the bytes are made only when the test body asks for them.
    QByteArray (*Bytes)();
    MarkPair Marks; // in source units
    // Counted from 0. It also tells the test whether the page chooser should be called, so a PDF
    // case with page 0 would wrongly expect no call.
    int Page;
};

QByteArray PngBytes() { return Encoded(MarkedPicture(), "PNG"); }
QByteArray JpegBytes() { return Encoded(MarkedPicture(), "JPEG"); }

class CalibratedSource : public testing::TestWithParam<SourceCase> {
protected:
    QTemporaryDir Dir;

    std::string Write(const QByteArray& bytes)
    {
        // The name has no extension, so the reader has to tell PNG, JPEG and PDF apart by their
        // content.
        const QString path = Dir.filePath("source");
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path.toStdString();
    }
};

// The marks, found in the picture as drawn, mapped to plan units.
MarkPair MarksOnPlan(const TUnderlay& underlay)
{
    // Found marks are in picture pixels, whereas ToPlan takes source units; PictureToPlan bridges
    // the two, so an error in the picture's resolution shows up here as well.
    const MarkPair found = FoundMarks(underlay.Source->Picture);
    return {underlay.PictureToPlan().map(found[0]), underlay.PictureToPlan().map(found[1])};
}

// Allows one plan unit on each axis, which is 50 mm, for marks located only to about a pixel.
void ExpectNear(QPointF actual, QPointF expected, const char* what)
{
    EXPECT_NEAR(actual.x(), expected.x(), 1.0) << what;
    EXPECT_NEAR(actual.y(), expected.y(), 1.0) << what;
}

TEST_P(CalibratedSource, MarksLandOnTheirPlanPointsAlsoAfterReopening)
{
    const SourceCase& c = GetParam();
    int pagesAsked = 0;
    // The chooser is given the page count and returns the page to read. The count stays 0 if it is
    // never called, as expected for pictures.
    const auto source = ReadUnderlaySource(Write(c.Bytes()), [&](int pages) {
        pagesAsked = pages;
        return std::optional<int>(c.Page);
    });
    ASSERT_TRUE(source.has_value());
    EXPECT_EQ(pagesAsked, c.Page > 0 ? 3 : 0);

    // The marks are 10 m apart; the first goes to the plan point (100, 60).
    const double metres = 10;
    TUnderlay underlay;
    underlay.Source = std::make_shared<const TUnderlaySource>(*source);
    underlay.ToPlan = ScaledByTwoPoints(underlay.ToPlan, c.Marks[0], c.Marks[1], metres);
    // Moving comes last: it pins the first mark to (100, 60) wherever the scaling had put it.
    underlay.ToPlan = MovedToPoint(underlay.ToPlan, c.Marks[0], QPointF(100, 60));
    // Worked out apart from the code under test: the direction between the marks is kept and their
    // distance becomes 10 m * 20 units = 200 plan units.
    const QPointF second = QPointF(100, 60) + (c.Marks[1] - c.Marks[0]) * (metres * PlanUnitsPerMetre /
                                                                            QLineF(c.Marks[0], c.Marks[1]).length());

    MarkPair onPlan = MarksOnPlan(underlay);
    ExpectNear(onPlan[0], QPointF(100, 60), "first mark");
    ExpectNear(onPlan[1], second, "second mark");

    TPlanDocument plan;
    plan.Underlay = underlay;
    const std::string path = (Dir.filePath("plan.skv")).toStdString();
    SaveProject(plan, path);
    // A fresh document, so that whatever is found in it came from the file.
    TPlanDocument back;
    LoadProject(back, path);
    ASSERT_TRUE(back.Underlay.has_value());
    EXPECT_EQ(back.Underlay->Source->Page, c.Page);
    // The source is stored byte for byte, so reopening loses no quality to another encoding.
    EXPECT_EQ(back.Underlay->Source->Bytes, source->Bytes);
    // Marks are searched again in the reopened picture, so both the picture and its placement must
    // have survived.
    onPlan = MarksOnPlan(*back.Underlay);
    ExpectNear(onPlan[0], QPointF(100, 60), "first mark reopened");
    ExpectNear(onPlan[1], second, "second mark reopened");
}

INSTANTIATE_TEST_SUITE_P(Sources, CalibratedSource,
                         testing::Values(SourceCase{"Png", PngBytes, PictureMarks, 0},
                                         SourceCase{"Jpeg", JpegBytes, PictureMarks, 0},
                                         SourceCase{"PdfPage2", MarkedPdf, PdfMarks[1], 1}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(Calibration, StraighteningTurnsTheLineLevelAboutItsFirstPoint)
{
    // A wall drawn 3 degrees off the horizontal, and one 2 degrees off the vertical.
    const double off = 3 * std::numbers::pi / 180;
    const QPointF a(10, 20);
    // The first line ends about (99.9, 5.2) from a, the second about (3.5, -99.9), so one should
    // become horizontal and the other vertical.
    for (const QPointF b : {a + QPointF(100 * std::cos(off), 100 * std::sin(off)),
                            a + QPointF(100 * std::sin(2 * off / 3), -100 * std::cos(2 * off / 3))}) {
        // Qt applies the left factor first: a = (10, 20) is doubled to (20, 40), then shifted to
        // (25, 47), where it must stay.
        const QTransform start = QTransform::fromScale(2, 2) * QTransform::fromTranslate(5, 7);
        const QTransform turned = Straightened(start, a, b);
        const QPointF pa = turned.map(a), pb = turned.map(b);
        ExpectNear(pa, start.map(a), "first point stays");
        // One difference has to vanish. Before turning, the smaller one is about 10.5 plan units
        // for the first line and 7.0 for the second.
        EXPECT_TRUE(std::abs(pb.x() - pa.x()) < 1e-6 || std::abs(pb.y() - pa.y()) < 1e-6)
            << pb.x() - pa.x() << ", " << pb.y() - pa.y();
        // Turning must not change the scale set earlier.
        EXPECT_NEAR(PlanUnitsPerSourceUnit(turned), 2.0, 1e-9);
    }
}

TEST(Calibration, SheetScaleOfAPdfPageGivesPlanUnitsFromPoints)
{
    // The kind is enough here: the sheet scale depends on the size of a PDF point, not on the
    // page's content.
    TUnderlaySource page;
    page.Kind = TUnderlayKind::PdfPage;
    // At 1:100, one point of the sheet is 35.28 mm, 0.7056 plan units.
    const QTransform map = AtSheetScale(page, QTransform(), 100);
    // 1000 points are 352.778 mm on paper, 35277.8 mm at 1:100, and divided by 50 mm per unit
    // 705.556. At 1:50 it is half that, checked on the other axis.
    EXPECT_NEAR(map.map(QPointF(1000, 0)).x(), 705.556, 1e-3);
    EXPECT_NEAR(AtSheetScale(page, QTransform(), 50).map(QPointF(0, 1000)).y(), 352.778, 1e-3);
}

struct Refusal {
    const char* Name;
    std::function<void()> Step;
};

class CalibrationRefusal : public testing::TestWithParam<Refusal> {};

// The exception type matters: any other exception fails the test just as no exception does.
TEST_P(CalibrationRefusal, IsAMessage) { EXPECT_THROW(GetParam().Step(), rt::InputError); }

// Equal points give neither a length to scale by nor a direction to turn. NaN has its own case
// because it compares false with everything, so a check for "zero or less" would let it pass. A
// default source is not a PDF page and has no sheet scale.
INSTANTIATE_TEST_SUITE_P(
    Steps, CalibrationRefusal,
    testing::Values(Refusal{"SamePoints", [] { ScaledByTwoPoints({}, {5, 5}, {5, 5}, 3); }},
                    Refusal{"ZeroDistance", [] { ScaledByTwoPoints({}, {5, 5}, {9, 5}, 0); }},
                    Refusal{"NegativeDistance", [] { ScaledByTwoPoints({}, {5, 5}, {9, 5}, -2); }},
                    Refusal{"NotANumber", [] { ScaledByTwoPoints({}, {5, 5}, {9, 5}, std::nan("")); }},
                    Refusal{"StraightenSamePoints", [] { Straightened({}, {1, 1}, {1, 1}); }},
                    Refusal{"SheetScaleOfAPicture", [] { AtSheetScale(TUnderlaySource{}, {}, 100); }}),
    [](const auto& info) { return std::string(info.param.Name); });

} // namespace
