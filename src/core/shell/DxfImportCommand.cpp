/*
 * Takes the user from a chosen drawing file to objects on the plan. The file is read and parsed,
 * the user settles the choices over a preview, and the options and underlay are built before the
 * plan is touched. One edit action then does the import, and the views and the plan check follow.
 * An rt::RunError on the way ends the command with a message.
 */
#include "shell/DxfImportCommand.h"

#include "dxf/DxfError.h"
#include "dxf/DxfReader.h"
#include "editor/Editor.h"
#include "editor/EditorActions.h"
#include "editor/UnderlayClicks.h"
#include "import/DxfImportChoice.h"
#include "platform/Errors.h"
#include "platform/Translate.h"
#include "platform/UiServices.h"
#include "shell/PlanCheckCommands.h"

#include <QFileInfo>
#include <QString>

namespace {

constexpr int PreviewWidth = 320, PreviewHeight = 240;
constexpr const char* StepImportDxf = QT_TRANSLATE_NOOP("UndoStep", "импорт DXF");

} // namespace

void ImportDxfCommand()
{
    const std::optional<std::string> file =
        Ui().AskOpenFileName(Translate("DxfImport", "Чертежи DXF (*.dxf);;Чертежи DWG (*.dwg)"), "dxf");
    if (!file)
        return;
    try {
        // A DWG is told apart by its name as well as by its first bytes.
        if (QFileInfo(QString::fromStdString(*file)).suffix().compare("dwg", Qt::CaseInsensitive) == 0)
            throw TDxfError(DwgRefusalText());
        const std::string bytes = ReadDxfBytes(*file);
        const TDxfDrawing drawing = ReadDxf(bytes);
        TDxfImportChoice choice = ChoiceFor(drawing, PreviewWidth, PreviewHeight);
        // Giving up here leaves the plan as it was, since so far only the file has been read.
        if (!Ui().AskDxfImport(choice))
            return;
        const TDxfImportOptions options = OptionsFrom(choice);
        std::optional<TUnderlay> underlay =
            DxfUnderlay(drawing, QByteArray::fromStdString(bytes),
                        QFileInfo(QString::fromStdString(*file)).fileName().toStdString(), options);
        EditAction([&] {
            // Page values and an underlay step by clicks belong to the plan before the import, so
            // they are settled first.
            ApplyPages();
            CancelUnderlayStep();
            ImportDxf(Plan(), drawing, options, std::move(underlay));
            NameStep(StepImportDxf);
        });
        AfterHistoryStep();
        RedrawAll();
        PlanCheckCommand();
    } catch (const rt::RunError& e) {
        Ui().ShowError(e.what());
    }
}
