// underlay: puts a picture, a PDF page or a DXF drawing under the plan of a project file,
// calibrates it by two points a known distance apart and an origin, or removes it; writes the plan
// to a new file.
#include "Commands.h"
#include "Options.h"

#include "document/PlanDocument.h"
#include "project/PlanFile.h"
#include "underlay/Calibration.h"
#include "underlay/SourceReader.h"

#include <QString>
#include <QStringList>

#include <algorithm>
#include <set>
#include <vector>

namespace {

// "X1,Y1,…" with count numbers.
std::vector<double> Numbers(const std::string& text, int count, const char* option)
{
    const QStringList parts = QString::fromStdString(text).split(',');
    std::vector<double> numbers;
    for (const QString& part : parts) {
        bool ok = false;
        numbers.push_back(part.trimmed().toDouble(&ok));
        if (!ok)
            break;
    }
    if (int(numbers.size()) != count || parts.size() != count)
        throw UsageError(std::string(option) + " takes " + std::to_string(count) + " numbers separated by commas");
    return numbers;
}

TUnderlaySource ReadSource(const std::string& path, const std::optional<std::string>& page)
{
    // Pages are counted from 1 on the command line and from 0 here: "--page 3" becomes 2, and
    // "--page 0" becomes -1 and is refused.
    int chosen = 0;
    if (page) {
        bool ok = false;
        chosen = QString::fromStdString(*page).toInt(&ok) - 1;
        if (!ok || chosen < 0)
            throw UsageError("--page takes a page number from 1");
    }
    // The callback receives the page count and either returns the chosen page or throws, so it
    // never gives the reader an empty answer.
    const auto source = ReadUnderlaySource(path, [&](int pages) -> std::optional<int> {
        if (!page)
            throw UsageError("the PDF has " + std::to_string(pages) + " pages: choose one with --page");
        return chosen;
    });
    // This can only be checked after reading, when the kind of the source is known.
    if (page && source->Kind != TUnderlayKind::PdfPage)
        throw UsageError("--page is for a PDF source");
    return *source;
}

// "L1,L2": layers of the DXF drawing; an empty list shows them all.
std::set<std::string> HiddenLayers(const TUnderlaySource& source, const std::string& text)
{
    if (source.Kind != TUnderlayKind::DxfLines)
        throw UsageError("--hide is for a DXF drawing");
    std::set<std::string> hidden;
    // Names are compared as typed, without trimming: "L1, L2" looks for a layer whose name begins
    // with a space. An unknown name throws, so a misspelt layer is not silently left visible.
    for (const QString& name : QString::fromStdString(text).split(',', Qt::SkipEmptyParts)) {
        if (std::ranges::none_of(source.Layers, [&](const TUnderlayLayer& l) { return l.Name == name.toStdString(); }))
            throw UsageError("no layer " + name.toStdString() + " in the drawing");
        hidden.insert(name.toStdString());
    }
    return hidden;
}

} // namespace

int RunUnderlay(const TCliArgs& given, std::ostream&)
{
    TCliArgs args = given;
    // Taken out first because ParseOptions gives every option it knows a value and would refuse
    // this one as unknown.
    const bool remove = TakeFlag(args, "--remove");
    const TCliOptions o =
        ParseOptions(args, {"-o", "--set", "--page", "--points", "--distance", "--origin", "--hide"});
    RequireArgCount(o.Positional, 1, 1);
    const auto set = o.Value("--set");
    if (remove && set)
        throw UsageError("--set and --remove exclude each other");
    // --page and --distance do not count as something to do, so either of them alone ends here.
    if (!remove && !set && !o.Value("--points") && !o.Value("--origin") && !o.Value("--hide"))
        throw UsageError("give --set SOURCE, --remove, --points/--origin to calibrate the underlay there is, or "
                         "--hide");
    // Thanks to this pairing, the branch for --points below can rely on --distance being there.
    if (o.Value("--points").has_value() != o.Value("--distance").has_value())
        throw UsageError("--points and --distance go together");
    if (remove && (o.Value("--points") || o.Value("--origin") || o.Value("--page") || o.Value("--hide")))
        throw UsageError("--remove takes no other option than -o");

    TPlanDocument plan;
    LoadProject(plan, o.Positional[0]);
    if (remove) {
        plan.Underlay.reset();
    } else {
        // --set puts a new underlay in place of any old one, so the old calibration and hidden
        // layers go with it. Without --set the options below adjust the underlay the plan already
        // has.
        if (set)
            plan.Underlay = NewUnderlay(ReadSource(*set, o.Value("--page")));
        else if (!plan.Underlay)
            throw UsageError("the plan has no underlay: give --set SOURCE");
        // Past this point an underlay exists, either just set or found in the plan; the case
        // without one has thrown.
        TUnderlay& underlay = *plan.Underlay;
        // A DXF drawing's points are given as the file has them, y upwards.
        const double ySign = underlay.Source->Kind == TUnderlayKind::DxfLines ? -1 : 1;
        if (const auto points = o.Value("--points")) {
            const std::vector<double> p = Numbers(*points, 4, "--points");
            bool ok = false;
            const double metres = QString::fromStdString(o.Required("--distance")).toDouble(&ok);
            if (!ok)
                throw UsageError("--distance takes a number of metres");
            // For a DXF drawing "--points 1,2,4,6" becomes (1,-2) and (4,-6). These lie 5 source
            // units apart, and --distance says how many metres that span is.
            underlay.ToPlan = ScaledByTwoPoints(underlay.ToPlan, {p[0], ySign * p[1]}, {p[2], ySign * p[3]}, metres);
            underlay.Locked = true;
        }
        // Comes after the scaling on purpose: the move is worked out from the transform as the two
        // points left it, so with both options given the chosen point still ends at the plan's (0,
        // 0).
        if (const auto origin = o.Value("--origin")) {
            const std::vector<double> p = Numbers(*origin, 2, "--origin");
            underlay.ToPlan = MovedToPoint(underlay.ToPlan, {p[0], ySign * p[1]}, {0, 0});
        }
        // The given list replaces the earlier set of hidden layers and is not added to it.
        if (const auto hide = o.Value("--hide"))
            underlay.HiddenLayers = HiddenLayers(*underlay.Source, *hide);
    }
    // The only write, reached after every option has been applied, so an error above leaves the
    // output file as it was.
    SaveProject(plan, o.Required("-o"));
    return 0;
}
