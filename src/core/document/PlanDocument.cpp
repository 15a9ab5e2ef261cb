#include "document/PlanDocument.h"

#include "document/ListHistory.h"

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
};

struct TPlanDocument::TChange {
    ChangesOf<TWallList, TDoorList, TWindowList, TOtherObjectList, TProtectedObjectList, TMotionDetectorList,
              TPerimeterDetectorList, TControlUnitList>
        Lists;
    std::optional<std::pair<TProjectInfo, TProjectInfo>> Project; // before, after

    bool Empty() const
    {
        return !Project && std::apply([](const auto&... c) { return (c.Empty() && ...); }, Lists);
    }

    // Both in place, or nothing merged.
    bool Merge(const TChange& next)
    {
        const bool inPlace = std::apply([](const auto&... c) { return (c.InPlace() && ...); }, Lists) &&
                             std::apply([](const auto&... c) { return (c.InPlace() && ...); }, next.Lists);
        if (!inPlace)
            return false;
        std::apply([&](auto&... c) { std::apply([&](const auto&... n) { (c.MergeInPlace(n), ...); }, next.Lists); },
                   Lists);
        if (next.Project) {
            const TProjectInfo first = Project ? Project->first : next.Project->first;
            Project.reset();
            if (!(first == next.Project->second))
                Project.emplace(first, next.Project->second);
        }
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
    int id() const override { return Run == 0 ? -1 : Run; }
    bool mergeWith(const QUndoCommand* other) override
    {
        auto* next = static_cast<const TPlanStep*>(other);
        if (!Change.Merge(next->Change))
            return false;
        setObsolete(Change.Empty());
        return true;
    }
    void undo() override { Document.Apply(Change, true); }
    void redo() override
    {
        if (Pushed)
            Document.Apply(Change, false);
        Pushed = true;
    }

private:
    TPlanDocument& Document;
    TPlanDocument::TChange Change;
    int Run = 0;
    bool Pushed = false;
};

namespace {
template <class T, class Tuple>
auto& Part(Tuple& t)
{
    return std::get<std::remove_cvref_t<T>>(t);
}
} // namespace

TPlanDocument::TPlanDocument() : State(std::make_unique<TState>()), Stack(std::make_unique<QUndoStack>())
{
    InitProject(Project);
    StartHistory();
}

TPlanDocument::~TPlanDocument() = default;

void TPlanDocument::StartHistory()
{
    ForEachListOrderA(*this, [&](const auto& list) {
        Part<TListHistory<typename std::remove_cvref_t<decltype(list)>::Element>>(State->Lists).Reset(list);
    });
    State->Project = Project;
    Stack->clear();
    Stack->setClean();
    KeepSaved();
}

TPlanDocument::TContents TPlanDocument::Contents() const
{
    TContents c;
    ForEachListOrderB(*this, [&](const auto& list) {
        list.ForEach([&](const auto& e) { c.Records.push_back(e.StoredRecord().toBytes()); });
    });
    c.Project = Project;
    return c;
}

void TPlanDocument::KeepSaved()
{
    Saved = Contents();
    ++Changes;
}

bool TPlanDocument::RecordStep(const std::string& text, int run)
{
    TChange change;
    ForEachListOrderA(*this, [&](const auto& list) {
        using T = typename std::remove_cvref_t<decltype(list)>::Element;
        Part<TListChange<T>>(change.Lists) = Part<TListHistory<T>>(State->Lists).Take(list);
    });
    if (!(Project == State->Project)) {
        change.Project.emplace(State->Project, Project);
        State->Project = Project;
    }
    if (change.Empty())
        return false;
    Stack->push(new TPlanStep(*this, std::move(change), text, run));
    ++Changes;
    return true;
}

void TPlanDocument::Apply(const TChange& change, bool undo)
{
    ForEachListOrderA(*this, [&](auto& list) {
        using T = typename std::remove_cvref_t<decltype(list)>::Element;
        const TListChange<T>& c = Part<TListChange<T>>(change.Lists);
        c.Apply(list, undo);
        Part<TListHistory<T>>(State->Lists).Follow(c, undo);
    });
    if (change.Project) {
        Project = undo ? change.Project->first : change.Project->second;
        State->Project = Project;
    }
    ++Changes;
}

void TPlanDocument::MarkSaved(const std::string& fileName)
{
    FileName = fileName;
    Stack->setClean();
    KeepSaved();
}

bool TPlanDocument::IsModified() const
{
    if (Stack->isClean())
        return false;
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
    return slash == std::string::npos ? FileName : FileName.substr(slash + 1);
}
