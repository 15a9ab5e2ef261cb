#pragma once
// The strength analysis run: the plan's targets, and for each of them the network rebuilt from
// the plan, reduced around the target point and cut into protection contours.
#include "analysis/AnalysisEngine.h"
#include "analysis/AnalysisState.h"
#include "document/PlanLists.h"

#include <functional>
#include <string>
#include <vector>

// Receives the status texts of a run, each as its step begins.
using TProgress = std::function<void(const std::string& text)>;

// Told as each target's turn begins: its number from 1, and the number of targets.
using TTargetProgress = std::function<void(int32_t target, int32_t count)>;

// Empties the analysis state and removes every warning mark from the plan.
void ResetAnalysis(TAnalys& s, TPlanLists& plan);
// Gives the warning mark to the plan element behind every weak element.
void MarkWeakElements(const TAnalys& s, TPlanLists& plan);

enum class TNetworkStage { Import, Touching, Crossing, Join };

// Rebuilds Elements from the plan: doors, other objects, windows, walls, perimeter detectors,
// then (after BarrierHigh is set) the detector zones; then the splitting and joining stages up
// to last. Each step is announced through progress.
void BuildNetwork(TAnalys& s, const TPlanLists& plan, TNetworkStage last = TNetworkStage::Join,
                  const TProgress& progress = {}, TAnalysisEngine engine = TAnalysisEngine::Fast);

// Thrown by a caller's progress or OnWork when the user turns the pictures off (draw is false
// by then) in the middle of a target: the target starts again, without pictures and at once
// with the fast transformation.
struct TPicturesOff {};

// Collects the targets, analyses each of them and marks the weak elements; the system strength
// is the weakest target's, also stored in SystemStrength. With no target the user is told so
// and the result is 100. The strength of every target, in target order, goes to targetStrengths
// when given. The fast engine builds the network once and announces its steps for every target.
// draw is read afresh at every target's reduction and contours, so a caller may turn the
// pictures off while the run goes on.
uint8_t RunAnalysis(TAnalys& s, TPlanLists& plan, const bool& draw, std::vector<uint8_t>* targetStrengths = nullptr,
                    const TProgress& progress = {}, TAnalysisEngine engine = TAnalysisEngine::Fast,
                    const TTargetProgress& onTarget = {});
