#pragma once
// Everything a run of the analysis shows, as text, so that two engines can be compared in one
// assertion: the status texts and messages, the network or the figures, and the error if any.
#include "AnalysisPlans.h"

#include "analysis/Report.h"

#include <sstream>
#include <string>

inline void WriteElements(std::ostream& os, const TElDb& elements)
{
    for (const TElRecord& e : elements)
        os << int(e.Kind) << " #" << e.Number << " s" << int(e.Strength) << " d" << int(e.Detection) << " f"
           << int(e.FalseRate) << " c" << e.Cost << " (" << e.X1 << "," << e.Y1 << ")-(" << e.X2 << "," << e.Y2
           << ") k" << int(e.Contour) << "\n";
}

template <class Run>
std::string Outcome(Run run)
{
    RecordingUi ui;
    std::ostringstream os;
    try {
        run(os);
    } catch (const std::exception& e) {
        os << "error: " << e.what() << "\n";
    }
    for (const std::string& call : ui.Calls)
        os << call << "\n";
    return os.str();
}

// The network of the plan in the lists, built up to the stage.
inline std::string NetworkOutcome(TNetworkStage stage, TAnalysisEngine engine)
{
    TAnalys s;
    return Outcome([&](std::ostream& os) {
        try {
            BuildNetwork(s, Plan(), stage, PutMessageOnStateline, engine);
        } catch (...) {
            WriteElements(os, s.Elements); // the state an error leaves behind counts too
            throw;
        }
        os << "BarrierHigh " << s.BarrierHigh << "\n";
        WriteElements(os, s.Elements);
    });
}

// The analysis of the plan in the lists: figures, weak and marked elements, report, last network.
// threads 0 takes one per core.
inline std::string AnalysisOutcome(TAnalysisEngine engine, int32_t threads = 0)
{
    ResetAnalysis(Analysis, Plan());
    Analysis.Threads = threads;
    return Outcome([&](std::ostream& os) {
        std::vector<uint8_t> strengths;
        try {
            os << "system " << int(RunAnalysis(Analysis, Plan(), false, &strengths, PutMessageOnStateline, engine)) << "\n";
        } catch (...) {
            WriteElements(os, Analysis.Elements);
            throw;
        }
        for (const uint8_t t : strengths)
            os << "target " << int(t) << "\n";
        os << "weak\n";
        WriteElements(os, Analysis.WeakElements);
        for (const TMarkedElement& m : MarkedElements(Plan()))
            os << "marked " << int(m.Kind) << " #" << m.Number << "\n";
        os << "last network\n";
        WriteElements(os, Analysis.Elements);
        // The same work in both, so that a run meets its limit at the same step.
        os << "work " << Analysis.ReductionWork << "\n";
        if (const std::optional<ReportTexts> r = PrepareReport(Analysis, Plan(), ".", PutMessageOnStateline))
            os << "report " << r->Edit1 << " " << r->Edit2 << " " << r->Edit3 << " " << r->Edit4 << "\n";
    });
}
