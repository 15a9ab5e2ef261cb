/*
 * Binds the main window's command table to the core functions, so that the window reaches the core
 * through plain pointers and can be given another table instead. ProgramCommands fills a fresh
 * TMainCommands and returns it by value; the TMainForm1 constructor keeps a copy, builds menus and
 * buttons from it and runs the pointers through RunUserAction.
 */
#include "MainCommands.h"

#include "shell/AnalysisCommand.h"
#include "shell/Commands.h"
#include "shell/DisplayModes.h"
#include "shell/DrawingOptions.h"
#include "shell/DxfImportCommand.h"
#include "shell/EditCommands.h"
#include "shell/ExportCommands.h"
#include "shell/Help.h"
#include "shell/InterfaceLanguage.h"
#include "shell/PlanCheckCommands.h"
#include "editor/DetectionZones.h"
#include "shell/ProjectCommands.h"
#include "shell/UnderlayCommands.h"

TMainCommands ProgramCommands()
{
    // All pointers start null, so a command left out below still compiles. Members are set by
    // name, so the order here need not follow the struct.
    TMainCommands c;
    c.NewProject = NewProjectCommand;
    c.OpenProject = OpenProjectCommand;
    c.SaveProject = SaveProjectCommand;
    c.SaveProjectAs = SaveProjectAsCommand;
    c.OpenFile = OpenProjectFileCommand;
    c.ExportReport = ExportReportCommand;
    c.PrintReport = PrintReportCommand;
    c.ExportPlan = ExportPlanCommand;
    c.LoadUnderlay = LoadUnderlayCommand;
    c.CalibrateUnderlay = CalibrateUnderlayCommand;
    c.PlaceUnderlay = PlaceUnderlayCommand;
    c.StraightenUnderlay = StraightenUnderlayCommand;
    c.UnderlaySheetScale = UnderlaySheetScaleCommand;
    c.UnderlayOpacity = UnderlayOpacityCommand;
    c.UnderlayLayers = UnderlayLayersCommand;
    c.LockUnderlay = LockUnderlayCommand;
    c.RemoveUnderlay = RemoveUnderlayCommand;
    c.ShowUnderlay = ShowUnderlayCommand;
    c.ShowFloorBelow = ShowFloorBelowCommand;
    c.ImportDxf = ImportDxfCommand;
    c.Undo = UndoCommand;
    c.Redo = RedoCommand;
    c.Copy = CopyCommand;
    c.Cut = CutCommand;
    c.Paste = PasteCommand;
    c.Duplicate = DuplicateCommand;
    c.SelectAll = SelectAllCommand;
    c.LockWalls = LockWallsCommand;
    c.Escape = EscapeCommand;
    c.ShowAnalysisProgress = ShowAnalysisProgressCommand;
    c.CutOpenings = CutOpeningsCommand;
    c.KeepTool = KeepToolCommand;
    c.ProjectParameters = ProjectParametersCommand;
    c.StrengthAnalysis = StrengthAnalysisCommand;
    c.BuildingAnalysis = BuildingAnalysisCommand;
    c.WaveDisplay = WaveDisplayCommand;
    c.PlanCheck = PlanCheckCommand;
    c.DetectionZones = DetectionZonesCommand;
    c.EditMode = EditModeCommand;
    c.Help = HelpCommand;
    c.About = AboutCommand;
    c.InterfaceLanguage = InterfaceLanguageCommand;
    c.Scale = ScaleCommand;
    // Called by RunTimer's timeout, not by a menu item. While it succeeds the window skips its
    // full Render, which would otherwise run on each tick.
    c.AnimationTick = AnimationTick;
    return c;
}
