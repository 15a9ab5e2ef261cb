#pragma once
// The main window's project commands: new, open and save as. Each asks its questions and file
// names through Ui() and runs inside RunUserAction; an error ends it with the state reached.

inline constexpr const char* ProjectFileFilter = "Sekvor|*.SKV";
inline constexpr const char* OpenDefaultExtension = "skv";
inline constexpr const char* SaveDefaultExtension = "SKV";
inline constexpr const char* SaveQuestionText = "Сохранить текущий проект ?";
inline constexpr const char* SaveQuestionCaption = "Текущий проект не сохранен.";

// Asks whether to save the current project (asked whether or not anything changed), saves on
// Yes, then empties the plan, resets the project record and opens the parameters dialog.
// Cancel, or Yes with the save dialog cancelled, changes nothing.
void NewProjectCommand();

// Asks for the file first, then the same question; loads unless cancelled. The current folder
// is put back afterwards, but not after a failed load.
void OpenProjectCommand();

// Saves the project under a name the user chooses; the current folder is put back.
void SaveProjectAsCommand();
