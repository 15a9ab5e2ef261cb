// Pictures of the barrier kinds on the drawing surface.
#include "core/model/PlanFixture.h"

#include "model/Door.h"
#include "model/Wall.h"
#include "model/win1.h"

namespace {

// Draws one element at a time on the shared DrawSurface and reads single pixels back through
// PixelAt. Elements come out of InitFromRecord selected, so a test calls Unselect before it looks
// at the normal picture.
constexpr TColor White = RGB(255, 255, 255);
constexpr TColor Red = RGB(255, 0, 0);
constexpr TColor GripGreen = RGB(0, 128, 0);

TEST_F(PlanTest, WallIsFilledWhenNotSelectedAndShowsGripsWhenSelected)
{
    TWall1 wall = Placed<TWall1>(kindWall, 100, 100);
    wall.Draw();
    EXPECT_EQ(PixelAt(120, 105), White) << "a selected wall is not filled";
    EXPECT_EQ(PixelAt(102, 105), GripGreen);
    EXPECT_EQ(PixelAt(138, 105), GripGreen);

    DrawSurface.RestoreFromBack();
    wall.Unselect();
    wall.Draw();
    EXPECT_EQ(PixelAt(120, 105), RGB(0, 0, 0));
    EXPECT_EQ(PixelAt(115, 103), RGB(0, 0, 0));
    // Three pixels above the top edge, where a marked wall shows its warning triangle; this one is
    // unmarked.
    EXPECT_EQ(PixelAt(120, 97), White);
}

TEST_F(PlanTest, WarningTriangleOnlyWhileNotSelected)
{
    TWall1 wall = Placed<TWall1>(kindWall, 100, 100);
    wall.Marked = true;
    wall.Draw();
    EXPECT_NE(PixelAt(120, 97), Red);
    wall.Unselect();
    wall.Draw();
    EXPECT_EQ(PixelAt(120, 97), Red);
}

TEST_F(PlanTest, DoorLeavesSideOneTwoOpen)
{
    TDoor1 door = Placed<TDoor1>(kindDoor, 100, 100);
    door.Unselect();
    door.Draw();
    const TColor maroon = RGB(128, 0, 0);
    // The door spans (100, 100) to (140, 110). This point is on side 1-2, which stays open; (130,
    // 110) is on side 3-4 and (140, 105) on side 2-3.
    EXPECT_EQ(PixelAt(130, 100), White);
    EXPECT_EQ(PixelAt(130, 110), maroon);
    EXPECT_EQ(PixelAt(120, 105), maroon) << "diagonal from corner 1 to corner 3";
    EXPECT_EQ(PixelAt(140, 105), maroon);
}

TEST_F(PlanTest, WindowSensorDotOnlyWhileNotSelected)
{
    TElementData r = PlacedRecord(kindWindow, 100, 100);
    r.HasGlassSensor = true;
    Twindow1 window;
    window.InitFromRecord(r);
    EXPECT_EQ(window.SensorPoint(), (TPlanPoint{110, 110}));
    window.Draw();
    // Read one pixel up and left of the sensor point, off the row y = 110 where the window's blue
    // is found.
    EXPECT_EQ(PixelAt(109, 109), White);
    window.Unselect();
    window.Draw();
    EXPECT_EQ(PixelAt(109, 109), Red);
    EXPECT_EQ(PixelAt(125, 110), RGB(0, 0, 255));
}

} // namespace
