/*
 * Answers the program's requests to the user with Qt dialogs and passes notices on to the main
 * window. Most questions build a local dialog, run it modally and turn the result into plain C++
 * values; where an optional is returned, an empty one means the user cancelled. owner() picks the
 * parent for these windows. Between calls the object keeps the main window, the progress form and
 * the state of the busy cursor.
 */
#include "QtUiServices.h"

#include "DxfImportDialog.h"

#include "AboutForm.h"
#include "AnalysisProgressForm.h"
#include "BuildingReportForm.h"
#include "AddParamForm.h"
#include "CatalogueForm.h"
#include "FileFilter.h"
#include "MainForm.h"
#include "ReportForm.h"
#include "editor/Editor.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QDialog>
#include <QDialogButtonBox>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QVBoxLayout>
#include <QPrintDialog>
#include <QPrinter>
#include <QMessageBox>
#include <QPushButton>
#include <QEventLoop>
#include <QTimer>

// While the form is null, the notices meant for it are dropped and dialogs opened outside another
// modal one have no parent.
void QtUiServices::SetMainForm(TMainForm1* mainForm) { mainForm_ = mainForm; }

// An open modal dialog comes before the main window, so a message raised from within it appears
// above it and not behind it.
QWidget* QtUiServices::owner() const
{
    if (QWidget* active = QApplication::activeModalWidget())
        return active;
    return mainForm_.data();
}

void QtUiServices::ShowError(const std::string& text)
{
    QMessageBox::critical(owner(), "Kvarsel", QString::fromStdString(text));
}

void QtUiServices::ShowInfo(const std::string& text, const std::string& caption)
{
    QMessageBox::information(owner(), QString::fromStdString(caption), QString::fromStdString(text));
}

UiServices::Answer QtUiServices::AskYesNoCancel(const std::string& text, const std::string& caption)
{
    QMessageBox box(QMessageBox::Question, QString::fromStdString(caption), QString::fromStdString(text),
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, owner());
    // The program speaks Russian; Qt's own button texts would be English here.
    box.button(QMessageBox::Yes)->setText(QCoreApplication::translate("QtUiServices", "Да"));
    box.button(QMessageBox::No)->setText(QCoreApplication::translate("QtUiServices", "Нет"));
    box.button(QMessageBox::Cancel)->setText(QCoreApplication::translate("QtUiServices", "Отмена"));
    box.setDefaultButton(QMessageBox::Yes);
    // Whatever is neither Yes nor No, such as closing the box with Escape, counts as Cancel.
    const int answer = box.exec();
    return answer == QMessageBox::Yes ? Answer::Yes : answer == QMessageBox::No ? Answer::No : Answer::Cancel;
}

// Shared by the open and save questions. The filter is turned into Qt's form for the dialog, while
// the original entries are kept to look up the extension of the chosen one. Cancelling returns an
// empty optional and leaves the current folder as it was.
std::optional<std::string> QtUiServices::askFileName(bool save, const std::string& filter,
                                                     const std::string& defaultExt)
{
    const QString entries = QString::fromStdString(filter), ext = QString::fromStdString(defaultExt);
    const QString qtFilter = QtFileFilter(entries);
    QFileDialog dialog(owner(), QString(), QDir::currentPath(), qtFilter);
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // Opening accepts only a file that exists; saving also accepts a new name.
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    // The chosen entry gives a typed name its extension, also for the question about overwriting.
    const auto entry = [&] { return int(qtFilter.split(";;").indexOf(dialog.selectedNameFilter())); };
    // The first entry is the one selected at the start, and choosing it emits no signal, so its
    // suffix is set by hand.
    dialog.setDefaultSuffix(FilterExtension(entries, 0, ext));
    // Choosing the second entry makes entry() return 1, and the suffix follows it. The lambda
    // holds references to locals, which is enough because the dialog does not outlive this call.
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                     [&] { dialog.setDefaultSuffix(FilterExtension(entries, entry(), ext)); });
    dialog.setOption(QFileDialog::DontUseNativeDialog); // the labels below are those of Qt's own dialog
    dialog.setLabelText(QFileDialog::LookIn, QCoreApplication::translate("QtUiServices", "Папка:"));
    dialog.setLabelText(QFileDialog::FileName, QCoreApplication::translate("QtUiServices", "Имя файла:"));
    dialog.setLabelText(QFileDialog::FileType, QCoreApplication::translate("QtUiServices", "Тип файлов:"));
    dialog.setLabelText(QFileDialog::Accept, save ? QCoreApplication::translate("QtUiServices", "Сохранить")
                                                  : QCoreApplication::translate("QtUiServices", "Открыть"));
    dialog.setLabelText(QFileDialog::Reject, QCoreApplication::translate("QtUiServices", "Отмена"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    // Only a name to save is adjusted to the chosen entry; a file to open already exists and keeps
    // its name.
    const QString chosen = save ? NameForFilter(dialog.selectedFiles().first(), entries, entry(), ext)
                                : dialog.selectedFiles().first();
    // Like the platform's dialogs: the next one starts where the user last chose a file. The
    // open and save-as commands put the folder back themselves.
    QDir::setCurrent(QFileInfo(chosen).absolutePath());
    return chosen.toStdString();
}

std::optional<std::string> QtUiServices::AskOpenFileName(const std::string& filter, const std::string& defaultExt)
{
    return askFileName(false, filter, defaultExt);
}

std::optional<std::string> QtUiServices::AskSaveFileName(const std::string& filter, const std::string& defaultExt)
{
    return askFileName(true, filter, defaultExt);
}

// The result of exec() is not looked at: the answer is whatever Selected() holds once the dialog
// has closed.
int32_t QtUiServices::SelectCatalogueModel(CatalogueFamily family, int32_t current)
{
    TCatalogueForm dialog(family, current, owner());
    dialog.exec();
    return dialog.Selected();
}

bool QtUiServices::RunProjectParametersDialog()
{
    TAddParamForm dialog(owner());
    // The form is given the project before it is shown; true is returned only when the user
    // accepts.
    dialog.GetInfo(Plan().Project);
    return dialog.exec() == QDialog::Accepted;
}

void QtUiServices::ShowReport(const ReportTexts& texts)
{
    TReportForm dialog(texts, owner());
    dialog.exec();
}

void QtUiServices::ShowBuildingReport(const std::string& text, const std::function<void()>& savePdf)
{
    // The form is local and modal, so text and savePdf need to live only until this call returns.
    TBuildingReportForm dialog(text, savePdf, owner());
    dialog.exec();
}

std::optional<double> QtUiServices::AskNumber(const std::string& caption, const std::string& label, double value,
                                             double min, double max, int decimals)
{
    // The number alone could not tell Cancel from accepting the starting value, so ok decides.
    bool ok = false;
    const double number = QInputDialog::getDouble(owner(), QString::fromStdString(caption),
                                                  QString::fromStdString(label), value, min, max, decimals, &ok);
    if (!ok)
        return {};
    return number;
}

std::optional<std::string> QtUiServices::AskText(const std::string& caption, const std::string& label,
                                                 const std::string& value)
{
    bool ok = false;
    const QString text = QInputDialog::getText(owner(), QString::fromStdString(caption), QString::fromStdString(label),
                                               QLineEdit::Normal, QString::fromStdString(value), &ok);
    // Accepting an empty field returns an empty string, which is different from the empty optional
    // of Cancel.
    if (!ok)
        return {};
    return text.toStdString();
}

std::optional<int> QtUiServices::AskChoice(const std::string& caption, const std::string& label,
                                           const std::vector<std::string>& items, int current)
{
    QStringList texts;
    for (const std::string& item : items)
        texts << QString::fromStdString(item);
    bool ok = false;
    // The false makes the list not editable, so the answer is one of the given texts.
    const QString chosen = QInputDialog::getItem(owner(), QString::fromStdString(caption),
                                                 QString::fromStdString(label), texts, current, false, &ok);
    if (!ok)
        return {};
    // The index is found by text, so the items must be distinct: with A, B, A the last one would
    // come back as 0.
    return static_cast<int>(texts.indexOf(chosen));
}

// checked is both input and output. It may be shorter than items, and the missing marks count as
// off: three items with {true} show only the first one ticked. OK replaces it with one mark per
// item, here three; Cancel leaves it untouched.
bool QtUiServices::AskChecks(const std::string& caption, const std::string& label,
                             const std::vector<std::string>& items, std::vector<bool>& checked)
{
    QDialog dialog(owner());
    dialog.setWindowTitle(QString::fromStdString(caption));
    // The layout belongs to the dialog and gives the widgets added to it the dialog as parent, so
    // they are deleted with it.
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(new QLabel(QString::fromStdString(label)));
    auto* list = new QListWidget;
    list->setObjectName("ChecksList");
    for (std::size_t i = 0; i < items.size(); ++i) {
        auto* item = new QListWidgetItem(QString::fromStdString(items[i]), list);
        // Without the selectable flag a row can be ticked but not highlighted.
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        item->setCheckState(i < checked.size() && checked[i] ? Qt::Checked : Qt::Unchecked);
    }
    layout->addWidget(list);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(buttons);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // Sized to items first, so that the loop can write by index; the rows were added in the order
    // of items, so row i is item i.
    checked.assign(items.size(), false);
    for (int i = 0; i < list->count(); ++i)
        checked[std::size_t(i)] = list->item(i)->checkState() == Qt::Checked;
    return true;
}

// Returns false if the user cancels, and then paint is not called. True says that paint was run,
// not that a page came out of the printer.
bool QtUiServices::PrintDocument(const std::string& title, const std::function<void(QPagedPaintDevice&)>& paint)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(QString::fromStdString(title));
    QPrintDialog dialog(&printer, owner());
    dialog.setWindowTitle(QCoreApplication::translate("QtUiServices", "Печать отчёта"));
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // Called after the dialog, so the printer already has the user's paper and page settings. The
    // printer is local: paint must be done with it before returning.
    paint(printer);
    return true;
}

void QtUiServices::ShowAbout()
{
    TAboutForm dialog(owner());
    dialog.exec();
}

// Creates the progress form on the first Progress() or Poll() and reuses it after that. Its parent
// is the owner at that moment.
TAnalysisProgressForm& QtUiServices::progress()
{
    if (!progress_)
        progress_ = new TAnalysisProgressForm(owner());
    return *progress_;
}

UiServices::ProgressAnswer QtUiServices::Progress(int32_t target, int32_t count, bool pictures)
{
    return progress().Report(target, count, pictures);
}

UiServices::ProgressAnswer QtUiServices::Poll(bool pictures) { return progress().Poll(pictures); }

// Yes means going on without pictures, No means with them, and anything else is Cancel.
UiServices::Answer QtUiServices::AskPicturesOff(const std::string& text)
{
    QMessageBox box(QMessageBox::Question, QCoreApplication::translate("QtUiServices", "Анализ прочности"),
                    QString::fromStdString(text), QMessageBox::NoButton, owner());
    // Buttons with their own texts have no standard code to compare, so the pointers are kept and
    // checked against clickedButton().
    QPushButton* without = box.addButton(QCoreApplication::translate("QtUiServices", "Без рисунков"),
                                         QMessageBox::AcceptRole);
    QPushButton* with = box.addButton(QCoreApplication::translate("QtUiServices", "С рисунками"),
                                      QMessageBox::ActionRole);
    box.addButton(QCoreApplication::translate("QtUiServices", "Отмена"), QMessageBox::RejectRole);
    box.setDefaultButton(without);
    box.exec();
    return box.clickedButton() == without ? Answer::Yes : box.clickedButton() == with ? Answer::No : Answer::Cancel;
}

void QtUiServices::EndProgress()
{
    // Deleting a null pointer does nothing, so work that never reported progress may end here too.
    delete progress_;
}

void QtUiServices::Sleep(int milliseconds)
{
    // Zero or a negative time returns at once, without handling events.
    if (milliseconds <= 0)
        return;
    // While the progress form is there, the waiting is left to it instead of the loop below.
    if (progress_) {
        progress_->Wait(milliseconds);
        return;
    }
    // The windows repaint meanwhile; the user's input waits.
    QEventLoop loop;
    // Set before exec(), which blocks until this timer quits the loop.
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

// Qt stacks override cursors, so each set needs one restore. Repeated calls with the same value
// are skipped: true, true, false sets the cursor once and restores it once.
void QtUiServices::SetBusyCursor(bool busy)
{
    if (busy == busy_)
        return;
    busy_ = busy;
    if (busy)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

void QtUiServices::StatusLineChanged(bool repaintNow)
{
    if (mainForm_)
        mainForm_->StatusLineChanged(repaintNow);
}

void QtUiServices::CaptionChanged(const std::string& caption)
{
    if (mainForm_)
        mainForm_->SetCanvasCaption(QString::fromStdString(caption));
}

// Returns true only for the button that continues. Closing the box with Escape counts as the other
// answer, and showing the findings is left to the caller.
bool QtUiServices::GoOnDespiteFindings(const std::string& text)
{
    QMessageBox box(QMessageBox::Warning, QCoreApplication::translate("QtUiServices", "Проверка плана"),
                    QString::fromStdString(text), QMessageBox::NoButton, owner());
    QPushButton* goOn =
        box.addButton(QCoreApplication::translate("QtUiServices", "Продолжить анализ"), QMessageBox::AcceptRole);
    box.addButton(QCoreApplication::translate("QtUiServices", "Показать замечания"), QMessageBox::RejectRole);
    box.setDefaultButton(goOn);
    box.exec();
    return box.clickedButton() == goOn;
}

bool QtUiServices::AskDxfImport(TDxfImportChoice& choice)
{
    TDxfImportDialog dialog(choice, owner());
    return dialog.exec() == QDialog::Accepted;
}

void QtUiServices::ShowPlanCheck()
{
    if (mainForm_)
        mainForm_->ShowPlanCheck();
}

void QtUiServices::ScrollToPlanArea(int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    // Both corners belong to the rectangle: (0, 0) and (99, 49) give 100 by 50. The values are
    // plan coordinates, which ScrollCanvasTo divides by the drawing scale.
    if (mainForm_)
        mainForm_->ScrollCanvasTo(QRect(QPoint(x1, y1), QPoint(x2, y2)));
}

void QtUiServices::SetClipboard(std::unique_ptr<QMimeData> data)
{
    // The clipboard takes ownership of the data, so the pointer is released and not deleted here.
    QGuiApplication::clipboard()->setMimeData(data.release());
}

// The data stays the clipboard's: the caller must not delete it, and should read it at once, as
// the pointer may become invalid when the clipboard changes.
const QMimeData* QtUiServices::Clipboard() { return QGuiApplication::clipboard()->mimeData(); }
