#pragma once
// The targets of one network share the start of their transformations: a target only changes a
// run where a step would cut it off, so until then its run makes the steps of a run that cuts
// nothing off. One such shared run goes through the first reduction pass, and each target goes
// on alone from a copy of it taken before the scan where its own run first refuses a step.
#include "analysis/AnalysisState.h"
#include "analysis/EndPoints.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <vector>

struct TTargetOutcome;

// For each target, the scan of the first reduction pass at which its run first refuses a step,
// counting scans from 0; the pass's scan count for a target that refuses none there. Empty when
// the shared run fails. whileScanning, when set, is told of every scan (it may throw to give the
// run up, and that passes on).
std::vector<int32_t> PartingScans(const TAnalys& built, const TEndPoints& points,
                                  const std::vector<TPlanPoint>& targets,
                                  const std::function<void()>& whileScanning = {});

// Analyses targets[order[0]], targets[order[1]], … along one shared run, order being sorted by
// parting scan; done(k, outcome) is told each outcome. When the shared run fails, the targets
// still waiting are told a failed outcome.
void AnalyseAlongSharedRun(const TAnalys& built, const TEndPoints& points, const std::vector<TPlanPoint>& targets,
                           const std::vector<int32_t>& parting, const std::vector<int32_t>& order,
                           const std::atomic<bool>* stop, const std::function<void(int32_t, TTargetOutcome)>& done);
