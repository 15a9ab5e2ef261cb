#pragma once
// UiServices for tests: records what the core shows and answers from a script instead of
// opening modal windows. An empty script answers as a user who cancels everything. Core tests
// use it too, so it needs no window; a window that shows the status line and the caption is
// reached through OnStatusLine and OnCaption.
#include "import/DxfImportChoice.h"
#include "platform/UiServices.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QPdfWriter>
#include <QStringList>

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class ScriptedUi : public UiServices {
public:
    ScriptedUi() { previous_ = SetUiServices(this); }
    ~ScriptedUi() override { SetUiServices(previous_); }

    void ShowError(const std::string& text) override { Errors.push_back(text); }
    void ShowInfo(const std::string& text, const std::string&) override { Calls << "info " + q(text); }
    void CaptionChanged(const std::string& caption) override
    {
        Captions.push_back(caption);
        if (OnCaption)
            OnCaption(caption);
    }
    void StatusLineChanged(bool repaintNow) override
    {
        if (OnStatusLine)
            OnStatusLine(repaintNow);
    }
    void ShowPlanCheck() override
    {
        if (OnPlanCheck)
            OnPlanCheck();
    }

    Answer AskYesNoCancel(const std::string& text, const std::string& caption) override
    {
        Calls << "ask " + q(text) + " | " + q(caption);
        return next(Answers, Answer::Cancel);
    }
    Answer AskPicturesOff(const std::string& text) override
    {
        Calls << "pictures " + q(text);
        return next(Answers, Answer::Cancel);
    }
    // A confirmed file dialog leaves the current folder where the file is, as the platform's does.
    std::optional<std::string> AskOpenFileName(const std::string& filter, const std::string& ext) override
    {
        Calls << "open " + q(filter) + " " + q(ext);
        return chosen(OpenNames);
    }
    std::optional<std::string> AskSaveFileName(const std::string& filter, const std::string& ext) override
    {
        Calls << "save " + q(filter) + " " + q(ext);
        return chosen(SaveNames);
    }
    int32_t SelectCatalogueModel(CatalogueFamily, int32_t current) override { return next(Models, current); }
    bool RunProjectParametersDialog() override
    {
        Calls << "parameters";
        return next(ParameterAnswers, false);
    }
    void ShowReport(const ReportTexts& texts) override
    {
        Calls << "report";
        Reports.push_back(texts);
    }
    // A building's report: its text is kept, and OnBuildingReport, when set, is told it while the
    // window would be open, with what its PDF button does.
    void ShowBuildingReport(const std::string& text, const std::function<void()>& savePdf) override
    {
        Calls << "building report";
        BuildingReports.push_back(text);
        if (OnBuildingReport)
            OnBuildingReport(text, savePdf);
    }
    std::vector<std::string> BuildingReports;
    std::function<void(const std::string&, const std::function<void()>&)> OnBuildingReport;
    void ShowAbout() override { Calls << "about"; }
    std::optional<int> AskChoice(const std::string& caption, const std::string& label,
                                 const std::vector<std::string>&, int current) override
    {
        Calls << "choice " + q(caption) + " | " + q(label) + " " + QString::number(current);
        return next(Choices, std::optional<int>());
    }
    std::optional<double> AskNumber(const std::string& caption, const std::string& label, double, double, double,
                                    int) override
    {
        Calls << "number " + q(caption) + " | " + q(label);
        return next(Numbers, std::optional<double>());
    }
    std::deque<std::optional<double>> Numbers;
    std::optional<std::string> AskText(const std::string& caption, const std::string& label,
                                       const std::string&) override
    {
        Calls << "text " + q(caption) + " | " + q(label);
        return next(Texts, std::optional<std::string>());
    }
    std::deque<std::optional<std::string>> Texts;
    // The user's marks replace the checked items; no marks cancel.
    bool AskChecks(const std::string& caption, const std::string& label, const std::vector<std::string>& items,
                   std::vector<bool>& checked) override
    {
        Calls << "checks " + q(caption) + " | " + q(label) + " " + QString::number(items.size());
        const std::optional<std::vector<bool>> marks = next(Checks, std::optional<std::vector<bool>>());
        if (!marks)
            return false;
        checked = *marks;
        return true;
    }
    std::deque<std::optional<std::vector<bool>>> Checks;
    // The DXF import dialog: OnDxfImport gives the roles; without it the dialog is cancelled.
    bool AskDxfImport(TDxfImportChoice& choice) override
    {
        Calls << "dxf";
        return OnDxfImport && OnDxfImport(choice);
    }
    std::function<bool(TDxfImportChoice&)> OnDxfImport;
    // A confirmed print dialog prints to a PDF in memory, kept in Printed.
    bool PrintDocument(const std::string& title, const std::function<void(QPagedPaintDevice&)>& paint) override
    {
        Calls << "print " + q(title);
        if (!next(PrintAnswers, false))
            return false;
        QBuffer buffer(&Printed);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter printer(&buffer);
        paint(printer);
        return true;
    }
    std::deque<std::optional<int>> Choices;
    std::deque<bool> PrintAnswers;
    QByteArray Printed;
    // The user stops a long analysis, or skips its pictures, at the progress report with that
    // index (from 0), if set. PicturesShown keeps whether each report came while drawing.
    ProgressAnswer Progress(int32_t, int32_t, bool pictures) override
    {
        const int at = ProgressReports++;
        PicturesShown.push_back(pictures);
        if (at == StopAtProgress)
            return ProgressAnswer::Stop;
        return at == SkipPicturesAtProgress ? ProgressAnswer::SkipPictures : ProgressAnswer::GoOn;
    }
    int StopAtProgress = -1;
    int SkipPicturesAtProgress = -1;
    int ProgressReports = 0;
    std::vector<bool> PicturesShown;
    void Sleep(int milliseconds) override { Slept += milliseconds; }
    void SetBusyCursor(bool) override {}

    std::function<void(const std::string&)> OnCaption;
    std::function<void(bool)> OnStatusLine;
    std::function<void()> OnPlanCheck;

    std::vector<std::string> Errors;
    std::vector<std::string> Captions;
    std::vector<ReportTexts> Reports;
    QStringList Calls;
    int Slept = 0;

    std::deque<Answer> Answers;
    std::deque<std::optional<std::string>> OpenNames;
    std::deque<std::optional<std::string>> SaveNames;
    std::deque<int32_t> Models;
    std::deque<bool> ParameterAnswers;

private:
    static QString q(const std::string& s) { return QString::fromStdString(s); }
    template <class T>
    static T next(std::deque<T>& script, T otherwise)
    {
        if (script.empty())
            return otherwise;
        T value = script.front();
        script.pop_front();
        return value;
    }
    static std::optional<std::string> chosen(std::deque<std::optional<std::string>>& script)
    {
        auto name = next(script, std::optional<std::string>());
        if (name)
            QDir::setCurrent(QFileInfo(QString::fromStdString(*name)).absolutePath());
        return name;
    }

    UiServices* previous_ = nullptr;
};
