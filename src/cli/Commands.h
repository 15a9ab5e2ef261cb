#pragma once
// The subcommands of kvarsel-cli.
#include "Cli.h"

#include <iosfwd>
#include <vector>

// Each command lives in its own file <Name>Command.cpp and defines
//     int Run<Name>(const TCliArgs& args, std::ostream& out);
// It writes its result to out and returns the exit status (0 on success); it raises UsageError
// for wrong arguments (exit 2) and lets rt::RunError or any std::exception out on failure (exit 1).
// Adding a command is two lines: a row here, and its file in src/cli/CMakeLists.txt.
//     X(name on the command line, function, arguments for the usage line, summary)
#define KVARSEL_CLI_COMMANDS(X)                                                                     \
    X("catalogue", RunCatalogue, "", "print every model of the built-in detector catalogue as JSON") \
    X("info", RunInfo, "<file.skv>", "print the project parameters, the floors and every element of the first floor as JSON")        \
    X("render", RunRender, "<file.skv> -o <out.png|out.svg> [--scale 1|2|4] [--analysis] [--underlay] [--floor N|NAME]", \
      "draw the plan as a PNG picture or an SVG drawing (with the analysis's warning marks, the underlay)") \
    X("new-example", RunNewExample, "<name> [--rooms R] -o <out.skv>",                              \
      "write a sample plan as a project file (office: a floor of R rooms)") \
    X("waves", RunWaves, "<file.skv> --ticks N [--extent W H] [--floor N|NAME] [-o <frame.png>]",                   \
      "run the wave display for N ticks; print the waves and points alive as JSON")              \
    X("network", RunNetwork, "<file.skv> [--stage import|touching|crossing|join]",                   \
      "print the analysis network built from the plan up to a stage (default join) as JSON")       \
    X("analyze", RunAnalyze, "<file.skv> [--format json|text] [--floor N|NAME]",                                     \
      "run the strength analysis; print target strengths, report, weak and marked elements (a building: floor by floor, then its total)")      \
    X("check", RunCheck, "<file.skv> [--floor N|NAME] [--fix -o <out.skv>]",                                        \
      "check the plan for drawing slips; print the findings as JSON (--fix: write the fixed plan)")  \
    X("coverage", RunCoverage, "<file.skv> [--floor N|NAME]",                                                        \
      "print the share of each target's room that the motion detectors see, as JSON")            \
    X("report", RunReport, "<file.skv> [--floor N|NAME] -o <out.pdf|out.csv>",                                       \
      "run the strength analysis; write the report as PDF or its bill of materials as CSV")      \
    X("underlay", RunUnderlay,                                                                     \
      "<file.skv> (--set <source> [--page N] | --remove) [--points X1,Y1,X2,Y2 --distance M] [--origin X,Y] " \
      "[--hide L1,L2] -o <out.skv>",                                                              \
      "put a picture, a PDF page or a DXF drawing under the plan, calibrate or remove it; points in the source's pixels, PDF points or drawing units; --hide names the DXF layers not shown") \
    X("dxf-layers", RunDxfLayers, "<in.dxf>",                                                       \
      "print the layers of a DXF drawing with their entity counts and guessed roles as JSON")      \
    X("import-dxf", RunImportDxf,                                                                  \
      "<in.dxf> [--walls L1,L2] [--doors …] [--windows …] [--objects …] [--underlay …] "              \
      "[--units mm|cm|m|in|ft] "                                                                   \
      "[--into <plan.skv>] -o <out.skv>",                                                          \
      "turn a DXF drawing's walls, doors, windows and objects into elements; print what was made " \
      "and what the plan check then finds") \
    X("floors", RunFloors, "<file.skv> (--add NAME | --remove N|NAME | --rename N|NAME NAME | --from <other.skv>) -o <out.skv>", \
      "add, remove or rename a floor, or append the floors of another project; print the floors as JSON") \
    /* end of the table */

#define KVARSEL_CLI_DECLARE(name, run, arguments, summary) int run(const TCliArgs& args, std::ostream& out);
KVARSEL_CLI_COMMANDS(KVARSEL_CLI_DECLARE)
#undef KVARSEL_CLI_DECLARE

// The table in the order of the rows above.
const std::vector<TCliCommand>& CliCommands();
