// render of office floors against pictures kept from the build before the plan document: the
// surface's extent, the bottom edge of the bottom walls and the warning marks must not move.
#include "CliRun.h"
#include "core/project/ProjectFiles.h"

#include <QImage>

#include <gtest/gtest.h>

#include <map>

namespace {

const QString PicturesDir = KVARSEL_CLI_PICTURES_DIR;

struct TRenderCase {
    int Rooms;
    int Scale;
    bool Analysis;

    QString PictureName() const
    {
        return QString("office-%1-s%2%3.png").arg(Rooms).arg(Scale).arg(Analysis ? "-analysis" : "");
    }
};

// The first row whose pixels differ, or -1: enough to tell a shifted edge from a changed mark.
int FirstDifferentRow(const QImage& a, const QImage& b)
{
    for (int y = 0; y < std::min(a.height(), b.height()); ++y)
        for (int x = 0; x < std::min(a.width(), b.width()); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                return y;
    return -1;
}

TEST(CliRender, OfficeFloorsArePixelForPixelThePicturesKept)
{
    ScratchDir dir;
    std::map<int, QString> plans;
    for (const int rooms : {2, 8, 40}) {
        plans[rooms] = QString::fromStdString(dir.path(("office-" + std::to_string(rooms) + ".skv").c_str()));
        const CliRun made = RunBinary({"new-example", "office", "--rooms", QString::number(rooms), "-o", plans[rooms]});
        ASSERT_EQ(made.Status, 0) << made.Err.toStdString();
    }
    for (const auto& [rooms, plan] : plans)
        for (const int scale : {1, 2, 4})
            for (const bool analysis : {false, true}) {
                const TRenderCase c{rooms, scale, analysis};
                SCOPED_TRACE(c.PictureName().toStdString());
                const QString out = QString::fromStdString(dir.path("out.png"));
                QStringList args{"render", plan, "-o", out, "--scale", QString::number(scale)};
                if (analysis)
                    args << "--analysis";
                const CliRun run = RunBinary(args);
                ASSERT_EQ(run.Status, 0) << run.Err.toStdString();
                const QImage kept = QImage(PicturesDir + "/" + c.PictureName(), "PNG").convertToFormat(QImage::Format_RGB32);
                const QImage drawn = QImage(out, "PNG").convertToFormat(QImage::Format_RGB32);
                ASSERT_FALSE(kept.isNull());
                EXPECT_EQ(drawn.size(), kept.size());
                EXPECT_EQ(FirstDifferentRow(drawn, kept), -1);
            }
}

} // namespace
