/*
 * Keeps a plan's undo history by comparison. After an edit, RecordStep takes the differences
 * between the plan and State, brings State up to the plan and pushes them as a TPlanStep. Undo and
 * redo go through the Qt stack back into Apply, which changes the plan and State alike, so the
 * next comparison finds only new edits. Whether the plan is modified is judged by comparing what a
 * save would hold with Saved, and Changes tells when that answer has gone stale.
 */
#include "document/PlanDocument.h"

#include "document/FloorsHistory.h"
#include "document/ListHistory.h"
#include "platform/Translate.h"

#include <QString>
#include <QUndoStack>
#include <optional>
#include <tuple>

namespace {
template <class... L>
using HistoriesOf = std::tuple<TListHistory<typename L::Element>...>;
template <class... L>
using ChangesOf = std::tuple<TListChange<typename L::Element>...>;
} // namespace

// The plan as the last step left it.
struct TPlanDocument::TState {
    HistoriesOf<TWallList, TDoorList, TWindowList, TOtherObjectList, TProtectedObjectList, TMotionDetectorList,
                TPerimeterDetectorList, TControlUnitList>
        Lists;
    TProjectInfo Project;
    std::optional<TUnderlay> Underlay;
    TFloors Floors;
};

namespace {
// A value before and after a step, when the step changed it.
template <class T>
using BeforeAfter = std::optional<std::pair<T, T>>;

// first then next as one change of the value; empty when it ends as it began.
template <class T>
void MergeValue(BeforeAfter<T>& first, const BeforeAfter<T>& next)
{
    if (!next)
        return;
    // Copied out because reset destroys the pair it may come from. A change 1 to 2 followed by 2
    // to 3 becomes 1 to 3; followed by 2 to 1 it becomes empty.
    const T before = first ? first->first : next->first;
    first.reset();
    if (!(before == next->second))
        first.emplace(before, next->second);
}

// The change of a value since the state kept: recorded, and the state follows.
template <class T>
BeforeAfter<T> TakeValue(T& kept, const T& now)
{
    if (kept == now)
        return std::nullopt;
    BeforeAfter<T> change{std::in_place, kept, now};
    kept = now;
    return change;
}
} // namespace

struct TPlanDocument::TChange {
    ChangesOf<TWallList, TDoorList, TWindowList, TOtherObjectList, TProtectedObjectList, TMotionDetectorList,
              TPerimeterDetectorList, TControlUnitList>
        Lists;
    BeforeAfter<TProjectInfo> Project;
    BeforeAfter<std::optional<TUnderlay>> Underlay;
    // Also says which floor the lists' changes belong to.
    TFloorsChange Floors;

    bool Empty() const
    {
        return !Project && !Underlay && Floors.Empty() &&
               std::apply([](const auto&... c) { return (c.Empty() && ...); }, Lists);
    }

    // Both in place on one floor, or nothing merged.
    bool Merge(const TChange& next)
    {
        // All lists are checked before any is merged: a refusal halfway would leave some lists
        // merged and others not.
        const bool inPlace = std::apply([](const auto&... c) { return (c.InPlace() && ...); }, Lists) &&
                             std::apply([](const auto&... c) { return (c.InPlace() && ...); }, next.Lists);
        // An empty floors change has the same floor shown on both sides, so the last test asks
        // whether both steps were made on one floor.
        if (!inPlace || !Floors.Empty() || !next.Floors.Empty() || Floors.ShownAfter != next.Floors.ShownBefore)
            return false;
        std::apply([&](auto&... c) { std::apply([&](const auto&... n) { (c.MergeInPlace(n), ...); }, next.Lists); },
                   Lists);
        MergeValue(Project, next.Project);
        MergeValue(Underlay, next.Underlay);
        return true;
    }
};

// One step of the history. The change has already happened when it is pushed.
class TPlanStep : public QUndoCommand {
public:
    TPlanStep(TPlanDocument& document, TPlanDocument::TChange change, const std::string& text, int run)
        : QUndoCommand(QString::fromStdString(text)), Document(document), Change(std::move(change)), Run(run)
    {
    }
    // Qt tries to merge only steps with equal ids and never those with -1, so run 0 keeps a step
    // separate.
    int id() const override { return Run == 0 ? -1 : Run; }
    bool mergeWith(const QUndoCommand* other) override
    {
        auto* next = static_cast<const TPlanStep*>(other);
        if (!Change.Merge(next->Change))
            return false;
        // Qt drops an obsolete step from the stack, which is how a run that ends where it began
        // disappears.
        setObsolete(Change.Empty());
        return true;
    }
    void undo() override { Document.Apply(Change, true); }
    void redo() override
    {
        // QUndoStack::push calls redo at once, when the plan already holds the change; only later
        // calls may apply it.
        if (Pushed)
            Document.Apply(Change, false);
        Pushed = true;
    }

private:
    // The steps live in the document's own Stack, so the reference lasts as long as they do.
    TPlanDocument& Document;
    TPlanDocument::TChange Change;
    int Run = 0;
    bool Pushed = false;
};

namespace {
// Picks a tuple member by its type, which compiles only while that type occurs once in the tuple.
template <class T, class Tuple>
auto& Part(Tuple& t)
{
    return std::get<std::remove_cvref_t<T>>(t);
}
} // namespace

TPlanDocument::TPlanDocument() : State(std::make_unique<TState>()), Stack(std::make_unique<QUndoStack>())
{
    // The defaults must be in place before the history starts, since that state counts as saved.
    InitProject(Project);
    StartHistory();
}

// Defined here because destroying State and Stack needs their complete types, which the header
// only declares.
TPlanDocument::~TPlanDocument() = default;

void TPlanDocument::KeepLists()
{
    ForEachListOrderA(*this, [&](const auto& list) {
        Part<TListHistory<typename std::remove_cvref_t<decltype(list)>::Element>>(State->Lists).Reset(list);
    });
    State->Underlay = Underlay;
}

void TPlanDocument::StartHistory()
{
    KeepLists();
    State->Project = Project;
    State->Floors = Floors;
    Stack->clear();
    Stack->setClean();
    KeepSaved();
}

TPlanDocument::TContents TPlanDocument::Contents() const
{
    TContents c;
    c.Project = Project;
    for (std::size_t k = 0; k < Floors.List.size(); ++k) {
        const TFloorRecords& entry = Floors.List[k];
        TFloorContents& floor = c.Floors.emplace_back();
        floor.Name = entry.Name;
        // The shown floor's entry carries only its name, so its records and underlay come from the
        // live plan.
        if (k == Floors.Shown) {
            ForEachListOrderB(*this, [&](const auto& list) {
                list.ForEach([&](const auto& e) { floor.Records.push_back(e.StoredRecord().toBytes()); });
            });
            floor.Underlay = Underlay;
        } else {
            for (const auto& records : entry.Lists)
                for (const TElementData& record : records)
                    floor.Records.push_back(record.toBytes());
            floor.Underlay = entry.Underlay;
        }
    }
    return c;
}

namespace {
// The same underlay block in the file: a source read again equals the one it was read from.
bool SameInFile(const std::optional<TUnderlay>& a, const std::optional<TUnderlay>& b)
{
    if (!a || !b)
        return a.has_value() == b.has_value();
    const TUnderlaySource &sa = *a->Source, &sb = *b->Source;
    // A shared source settles the question without comparing its bytes.
    const bool sameSource = a->Source == b->Source || (sa.Kind == sb.Kind && sa.Page == sb.Page &&
                                                       sa.FileName == sb.FileName && sa.Bytes == sb.Bytes);
    return sameSource && a->ToPlan == b->ToPlan && a->Opacity == b->Opacity && a->Shown == b->Shown &&
           a->Locked == b->Locked && a->HiddenLayers == b->HiddenLayers;
}
} // namespace

bool TPlanDocument::TFloorContents::operator==(const TFloorContents& other) const
{
    return Name == other.Name && Records == other.Records && SameInFile(Underlay, other.Underlay);
}

bool TPlanDocument::TContents::operator==(const TContents& other) const
{
    return Floors == other.Floors && Project == other.Project;
}

void TPlanDocument::KeepSaved()
{
    Saved = Contents();
    // Makes IsModified compare again instead of reusing an answer found against the former Saved.
    ++Changes;
}

bool TPlanDocument::RecordStep(const std::string& text, int run)
{
    TChange change;
    ForEachListOrderA(*this, [&](const auto& list) {
        using T = typename std::remove_cvref_t<decltype(list)>::Element;
        // Take also moves the kept list forward, so each difference is reported once.
        Part<TListChange<T>>(change.Lists) = Part<TListHistory<T>>(State->Lists).Take(list);
    });
    change.Project = TakeValue(State->Project, Project);
    change.Underlay = TakeValue(State->Underlay, Underlay);
    change.Floors = TakeFloors(State->Floors, Floors);
    if (change.Empty())
        return false;
    // The stack owns the step from here, and may merge it into the one before and delete it.
    Stack->push(new TPlanStep(*this, std::move(change), text, run));
    ++Changes;
    return true;
}

void TPlanDocument::Apply(const TChange& change, bool undo)
{
    // The lists' changes belong to the floor shown when the step was made.
    SwitchFloor(undo ? change.Floors.ShownAfter : change.Floors.ShownBefore);
    ForEachListOrderA(*this, [&](auto& list) {
        using T = typename std::remove_cvref_t<decltype(list)>::Element;
        const TListChange<T>& c = Part<TListChange<T>>(change.Lists);
        c.Apply(list, undo);
        // Without this the next RecordStep would take the undo or redo itself for a new edit.
        Part<TListHistory<T>>(State->Lists).Follow(c, undo);
    });
    if (change.Project) {
        Project = undo ? change.Project->first : change.Project->second;
        State->Project = Project;
    }
    if (change.Underlay) {
        Underlay = undo ? change.Underlay->first : change.Underlay->second;
        State->Underlay = Underlay;
    }
    // Floors come last, because this moves Shown away from the floor whose lists were just
    // crossed.
    change.Floors.Apply(Floors, undo);
    change.Floors.Apply(State->Floors, undo);
    ++Changes;
}

void TPlanDocument::ShowFloor(std::size_t k)
{
    if (k == Floors.Shown || k >= Floors.List.size())
        return;
    // Switching resets the kept lists to the new floor, so edits not recorded by now would be lost
    // to the history.
    RecordStep(Translate("UndoStep", "правка"));
    SwitchFloor(k);
}

void TPlanDocument::SwitchFloor(std::size_t k)
{
    const std::size_t from = Floors.Shown;
    if (k == from)
        return;
    ::ShowFloor(Floors, k, *this, Underlay);
    // The state the last step left switches alike: the plan matched it.
    State->Floors.List[from] = Floors.List[from];
    // Both entries are copied, as the floor left has gained its records and the one shown has
    // given them up; otherwise the next step would record the switch as a floors change.
    State->Floors.List[k] = Floors.List[k];
    State->Floors.Shown = k;
    KeepLists();
}

void TPlanDocument::MarkSaved(const std::string& fileName)
{
    FileName = fileName;
    Stack->setClean();
    KeepSaved();
}

bool TPlanDocument::IsModified() const
{
    // Back at the saved step nothing needs comparing.
    if (Stack->isClean())
        return false;
    // ModifiedAt starts at the largest value while Changes counts up from 0, so the first call
    // here compares.
    if (ModifiedAt != Changes) {
        // A run of steps may end where the file began: then there is nothing to save.
        Modified = !(Contents() == Saved);
        ModifiedAt = Changes;
    }
    return Modified;
}
bool TPlanDocument::CanUndo() const { return Stack->canUndo(); }
bool TPlanDocument::CanRedo() const { return Stack->canRedo(); }
std::string TPlanDocument::UndoText() const { return Stack->undoText().toStdString(); }
std::string TPlanDocument::RedoText() const { return Stack->redoText().toStdString(); }
void TPlanDocument::Undo() { Stack->undo(); }
void TPlanDocument::Redo() { Stack->redo(); }
QUndoStack& TPlanDocument::UndoStack() { return *Stack; }

std::string TPlanDocument::DisplayName() const
{
    if (FileName.empty())
        return Project.Name;
    const auto slash = FileName.find_last_of('/');
    // For "plans/house" the slash is at 5 and the name starts at 6, giving "house".
    return slash == std::string::npos ? FileName : FileName.substr(slash + 1);
}
