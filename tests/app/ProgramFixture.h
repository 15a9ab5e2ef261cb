#pragma once
// The whole program on screen: the main window with its commands, the palette and the canvas,
// answers scripted, and every global back at its start state through the program's own
// operations. The splash is left out; the second stage's windows are created directly.
#include "MainForm.h"
#include "RunFolder.h"
#include "ScriptedUi.h"
#include "SelectFormView.h"
#include "ShowForm.h"
#include "editor/Editor.h"
#include "editor/EditorActions.h"
#include "editor/SForm.h"
#include "editor/StatusLine.h"
#include "waves/Waves.h"

#include <QLabel>
#include <QMdiSubWindow>
#include <QToolButton>
#include <QtTest>

#include <memory>

// A window's title as the user sees it: the unsaved mark shown as "*".
inline QString ShownTitle(const QWidget* w)
{
    QString title = w->windowTitle();
    return title.replace("[*]", w->isWindowModified() ? "*" : "");
}

class Program {
public:
    // settings: the default settings file's text, copied at the first start; arranged: the
    // canvas is put beside the palette, where tests click it.
    explicit Program(const QByteArray& settings = "[MainForm]\n", bool arranged = true)
    {
        QFile ini(run.files.SettingsSource);
        if (ini.open(QIODevice::WriteOnly))
            ini.write(settings);
        ini.close();
        WaveList.Waves.clear();
        SelectForm.FormCreate();
        Editor = TEditor{}; // a session on an empty plan

        form = std::make_unique<TMainForm1>(run.files, ProgramCommands());
        ui.OnCaption = [this](const std::string& caption) {
            form->SetCanvasCaption(QString::fromStdString(caption));
        };
        ui.OnStatusLine = [this](bool repaintNow) { form->StatusLineChanged(repaintNow); };
        ui.OnPlanCheck = [this] { form->ShowPlanCheck(); };
        MainForm1.Timer1.Enabled = false; // the second stage runs below, without the splash
        form->TimersChanged();
        form->resize(900, 700);
        form->show();
        form->CreatePaletteWindow();
        form->CreateCanvasWindow();
        MainForm1.ChildrenCreated = true;
        if (arranged)
            form->CanvasWindow()->setGeometry(400, 0, 480, 450); // beside the palette
        form->Render();
        QCoreApplication::processEvents();
    }

    ~Program()
    {
        if (form->isVisible())
            form->close();
        ui.OnCaption = nullptr;
        ui.OnStatusLine = nullptr;
        ui.OnPlanCheck = nullptr;
    }

    template <class W = QWidget>
    W* find(const char* name) const
    {
        W* w = form->findChild<W*>(name);
        if (!w)
            qWarning("no widget %s", name);
        return w;
    }
    void click(const char* button) const { QTest::mouseClick(find<QAbstractButton>(button), Qt::LeftButton); }
    TPaintBox* paintBox() const { return form->CanvasView()->PaintBox1; }
    // A press and release at a pixel of the paint box.
    void clickCanvas(QPoint pixel, Qt::MouseButton button = Qt::LeftButton) const
    {
        QTest::mouseClick(paintBox(), button, {}, pixel);
    }
    // A move without a button (sent directly: a test's cursor may already stand there).
    void moveOnCanvas(QPoint pixel) const
    {
        QMouseEvent move(QEvent::MouseMove, pixel, paintBox()->mapToGlobal(pixel), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(paintBox(), &move);
    }
    QString statusText() const { return find<QLabel>("StatusPanel0")->text(); }

    RunFolder run;
    ScriptedUi ui;
    std::unique_ptr<TMainForm1> form;
};
