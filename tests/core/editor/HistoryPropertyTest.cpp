// The history under long random runs of user actions, floors among them: after every action "*"
// shows exactly when a save would write other bytes than the file has, undoing everything gives
// the file the run started from and redoing everything the plan it ended with.
#include "core/editor/EditorTestSupport.h"
#include "core/project/ProjectFiles.h"

#include "core/underlay/UnderlayFixtures.h"

#include "editor/ClipboardEdit.h"
#include "editor/Dimensions.h"
#include "editor/UnderlayClicks.h"
#include "project/PlanFile.h"
#include "shell/EditCommands.h"
#include "shell/FloorCommands.h"
#include "shell/PlanCheckCommands.h"
#include "shell/ProjectCommands.h"
#include "shell/UnderlayCommands.h"
#include "underlay/Calibration.h"
#include "underlay/SourceReader.h"

#include <functional>
#include <memory>
#include <random>

namespace {

// Runs 200 random user actions per seed on one plan and checks the modified mark and the undo
// history against the bytes a save writes. Actions() lists what the user can do, and the helpers
// choose points, drags, underlay and floor changes from one generator. After every action the plan
// is saved to a scratch file and compared with the project file; at the end everything is undone,
// then redone, and compared with the bytes from the start and the end. The history must be started
// and the file saved and marked before the first action.
class HistoryPropertyTest : public EditorTest, public testing::WithParamInterface<unsigned> {
protected:
    FileBytes Saved()
    {
        // Goes to the scratch file, so the file the plan is compared with keeps its content.
        SaveProject(Plan(), scratch);
        return ReadAll(scratch);
    }

    // Both bounds are included, and lo must not exceed hi. Every random choice comes from rng
    // through here, so an added or dropped call changes the rest of the run for a seed.
    int32_t Pick(int32_t lo, int32_t hi) { return std::uniform_int_distribution<int32_t>(lo, hi)(rng); }
    int32_t GridPoint() { return Pick(3, 40) * 10; }

    // A point of some element: inside it, on a corner or at the middle of a short side (a grip).
    TPlanPoint SomeElementPoint()
    {
        std::vector<TPlanPoint> points;
        ForEachListOrderA(Plan(), [&](const auto& list) {
            list.ForEach([&](const auto& e) {
                const auto& c = e.Corners;
                // For a wall from (200, 200) to (240, 210) the four points are (220, 205), (200,
                // 200), (200, 205) and (240, 205).
                points.push_back({(c[0].X + c[2].X) / 2, (c[0].Y + c[2].Y) / 2});
                points.push_back({c[0].X, c[0].Y});
                points.push_back({(c[0].X + c[3].X) / 2, (c[0].Y + c[3].Y) / 2});
                points.push_back({(c[1].X + c[2].X) / 2, (c[1].Y + c[2].Y) / 2});
            });
        });
        // With no points the range below would run from 0 to -1, which the distribution does not
        // allow.
        if (points.empty())
            return {GridPoint(), GridPoint()};
        return points[static_cast<std::size_t>(Pick(0, static_cast<int32_t>(points.size()) - 1))];
    }

    void Drag(TMouseButton button)
    {
        const TPlanPoint from = SomeElementPoint();
        MouseDown(button, from.X, from.Y);
        // Up to 60 away on each axis in steps of ten; both offsets can be 0, which makes the drag
        // a click.
        const TPlanPoint to{from.X + Pick(-6, 6) * 10, from.Y + Pick(-6, 6) * 10};
        MouseMove((from.X + to.X) / 2, (from.Y + to.Y) / 2);
        MouseMove(to.X, to.Y);
        MouseUp(button, to.X, to.Y);
    }

    void Press(TPlanPoint p, TMouseButton button = TMouseButton::Left) { Click(p.X, p.Y, button); }

    // A small picture under the plan, set, shown or hidden, made lighter or removed.
    void ChangeSomeUnderlay()
    {
        if (!Plan().Underlay) {
            ChangeUnderlay(NewUnderlay(*underlaySource), "подложка");
            return;
        }
        switch (Pick(0, 2)) {
        case 0: ShowUnderlayCommand(); break;
        case 1: {
            // The opacity is set on a copy, so that the plan's own underlay changes through
            // ChangeUnderlay and not directly.
            TUnderlay next = *Plan().Underlay;
            next.Opacity = Pick(0, 100);
            ChangeUnderlay(next, "прозрачность");
            break;
        }
        default: RemoveUnderlayCommand(); break;
        }
    }

    // A floor added, shown, duplicated, moved or removed; edits then land on whichever is shown.
    void ChangeSomeFloor()
    {
        // Draws a new index at each call; the list must hold at least one floor for the range to
        // be valid.
        const auto floor = [&] { return static_cast<std::size_t>(Pick(0, int32_t(Plan().Floors.List.size()) - 1)); };
        switch (Pick(0, 4)) {
        case 0: AddFloorCommand(); break;
        case 1: ShowFloorCommand(floor()); break;
        case 2: DuplicateFloorCommand(floor()); break;
        case 3: MoveFloorCommand(floor(), Pick(0, 1) == 1); break;
        default: RemoveFloorCommand(floor()); break;
        }
    }

    std::vector<std::function<void()>> Actions()
    {
        // The action that uses this array captures it by value: the array is gone once Actions()
        // returns, while the actions run later.
        TSpeedButton TSelectForm::* const tools[] = {
            &TSelectForm::WallButton1,  &TSelectForm::DoorButton1,         &TSelectForm::WindowButton1,
            &TSelectForm::FoursButton1, &TSelectForm::ExpensiveBoxButton1, &TSelectForm::MoveDetButton,
            &TSelectForm::PerimButton,  &TSelectForm::CentralControlButton};
        return {
            [&, tools] { Place(tools[Pick(0, 7)], GridPoint(), GridPoint()); },
            [&] { Drag(TMouseButton::Left); },
            [&] { Drag(TMouseButton::Right); },
            [&] {
                Press(SomeElementPoint());
                Press(SomeElementPoint(), TMouseButton::Right);
            },
            [&] {
                Press(SomeElementPoint());
                KeyDown(VK_DELETE, 0);
                KeyUp();
            },
            [&] {
                // A page change, applied by the next press.
                Press(SomeElementPoint());
                SelectForm.WallDurability.TypeText(std::to_string(Pick(0, 100)));
                SelectForm.DoorDurab.TypeText(std::to_string(Pick(0, 100)));
                SelectForm.DurabFourBox.TypeText(std::to_string(Pick(1, 100)));
                Press({GridPoint(), GridPoint()});
            },
            [&] {
                Press(SomeElementPoint());
                CopyCommand();
                // Pasting is tried both with the mouse over the plan, at a point off the grid, and
                // with the mouse gone.
                if (Pick(0, 1))
                    MouseMove(GridPoint() + 3, GridPoint() + 7);
                else
                    MouseLeave();
                PasteCommand();
            },
            [&] {
                Press(SomeElementPoint());
                for (int i = Pick(1, 4); i > 0; --i) {
                    const unsigned shift = Pick(0, 3) == 0 ? unsigned(ssShift) : 0u;
                    // VK_LEFT to VK_LEFT + 3 are the left, up, right and down arrows; about one
                    // press in four comes with Shift.
                    KeyDown(VK_LEFT + Pick(0, 3), shift);
                    KeyUp();
                }
            },
            [&] {
                PlanCheckCommand();
                if (!PlanCheckFindings().empty())
                    FixFindingCommand(static_cast<std::size_t>(Pick(0, int32_t(PlanCheckFindings().size()) - 1)));
            },
            [&] { SaveProjectCommand(); },
            [&] {
                Press(SomeElementPoint());
                TypeDimension(Pick(0, 1) ? TDimension::X : TDimension::Length, std::to_string(Pick(1, 30)));
            },
            [&] { ChangeSomeUnderlay(); },
            [&] {
                // A wall drawn by dragging the wall tool.
                SelectForm.WallButton1.Click();
                const TPlanPoint from{GridPoint(), GridPoint()}, to{GridPoint(), GridPoint()};
                MouseDown(TMouseButton::Left, from.X, from.Y);
                MouseMove(to.X, to.Y);
                MouseUp(TMouseButton::Left, to.X, to.Y);
            },
            [&] {
                // A room outline of three or four corners, closed with Enter.
                SelectForm.RoomOutlineButton.Click();
                for (int i = Pick(3, 4); i > 0; --i) {
                    const TPlanPoint p{GridPoint(), GridPoint()};
                    MouseMove(p.X, p.Y);
                    Click(p.X, p.Y);
                }
                KeyDown(VK_RETURN, 0);
                KeyUp();
            },
            [&] { ChangeSomeFloor(); },
        };
    }

    // Has to stay above scratch and file: members are initialised in order of declaration, and
    // both ask dir for their path.
    ScratchDir dir;
    std::string scratch = dir.path("scratch.skv");
    std::string file = dir.path("plan.skv");
    std::mt19937 rng{GetParam()};
    const std::shared_ptr<const TUnderlaySource> underlaySource = [] {
        QImage picture(40, 30, QImage::Format_RGB32);
        picture.fill(Qt::lightGray);
        return std::make_shared<const TUnderlaySource>(
            DecodeUnderlaySource(Encoded(picture, "PNG"), TUnderlayKind::Image, "план.png", 0));
    }();
};

TEST_P(HistoryPropertyTest, StarShowsExactlyWhatASaveWouldChangeAndTheHistoryGoesBothWays)
{
    Build(kindWall, 100, 100);
    Build(kindDoor, 200, 200);
    Build(kindMotionDetector, 300, 150);
    // Comes after the three elements are built, so undoing everything stops at this plan and not
    // at an empty one.
    Plan().StartHistory();
    SaveProject(Plan(), file);
    Plan().MarkSaved(file);
    // Kept in memory because a save action can rewrite the file during the run.
    const FileBytes start = ReadAll(file);

    const auto actions = Actions();
    for (int step = 0; step < 200; ++step) {
        const std::size_t which = static_cast<std::size_t>(Pick(0, static_cast<int32_t>(actions.size()) - 1));
        // The result is ignored: an action that ends in an error is part of the run, and the mark
        // must be right after it too.
        RunUserAction(actions[which]);
        // The file is read again each time, since one of the actions saves. An action that leaves
        // the bytes equal to the file's must leave the mark off.
        ASSERT_EQ(PlanModified(), Saved() != ReadAll(file)) << "after action " << step << " (kind " << which << ")";
    }

    // Each undo and redo takes one of the steps made: a bound turns a history that never ends into
    // a failure.
    const FileBytes end = Saved();
    // One action may make several steps, so the bound lies well above the 200 actions.
    for (int undone = 0; UndoAvailable(); ++undone) {
        ASSERT_LE(undone, 1000) << "undo goes on: " << Plan().UndoText();
        UndoCommand();
    }
    EXPECT_EQ(Saved(), start);
    for (int redone = 0; RedoAvailable(); ++redone) {
        ASSERT_LE(redone, 1000) << "redo goes on: " << Plan().RedoText();
        RedoCommand();
    }
    EXPECT_EQ(Saved(), end);
}

// Without a name generator the test names end in 0, 1 and 2, the positions of the seeds and not
// the seeds themselves.
INSTANTIATE_TEST_SUITE_P(Seeds, HistoryPropertyTest, testing::Values(1u, 2u, 3u));

} // namespace
