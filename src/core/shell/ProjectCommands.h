#pragma once
// The main window's project commands: new, open, save, save as and the question before the plan
// is left. Each asks its questions and file names through Ui() and runs inside RunUserAction;
// an error ends it with the state reached. The plan on the canvas is only ever replaced by a
// document that is complete.
#include <QtGlobal>
#include <string>

inline constexpr const char* ProjectFileFilter = "Sekvor|*.SKV";
inline constexpr const char* OpenDefaultExtension = "skv";
inline constexpr const char* SaveDefaultExtension = "SKV";
inline constexpr const char* SaveQuestionText = QT_TRANSLATE_NOOP("ProjectCommands", "Сохранить текущий проект ?");
inline constexpr const char* SaveQuestionCaption = QT_TRANSLATE_NOOP("ProjectCommands", "Текущий проект не сохранен.");

// When the plan changed since it was loaded or saved, asks whether to save it and saves on Yes.
// False when the user backed out (Cancel, or Yes with the save cancelled or failed).
bool OfferToSave();

// Offers to save, then puts an empty plan with a fresh history on the canvas and opens the
// parameters dialog. Backing out changes nothing.
void NewProjectCommand();

// Asks for the file first, then offers to save; the current folder is put back afterwards.
void OpenProjectCommand();

// Offers to save and opens that file (the recent-files menu, the command line).
void OpenProjectFileCommand(const std::string& fileName);

// Saves to the plan's file; a plan without one goes to Save As.
void SaveProjectCommand();

// Saves the plan under a name the user chooses; the current folder is put back.
void SaveProjectAsCommand();

// Loads the file into a new document and puts it on the canvas. A file that cannot be loaded
// leaves the plan on the canvas, its file and its history as they were, and says why.
// Returns whether it was opened.
bool OpenPlanFile(const std::string& fileName);

// The message for a file that could not be opened: the file's name, what went wrong in words,
// then the run-time text.
std::string OpenFailureText(const std::string& fileName, const std::string& errorText);
// The same for a project that could not be saved; errors other than the file's own keep their
// text, since they tell what in the plan cannot be written.
std::string SaveFailureText(const std::string& fileName, const std::string& errorText);
