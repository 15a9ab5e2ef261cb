/*
 * Builds a temporary directory for one test and hands out paths inside it through files; the
 * directory is deleted with the object, so whatever uses the paths must not outlive it.
 */
#pragma once
// A run folder with the pictures and a default settings file, and an empty settings folder.
#include "shell/MainForm.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

struct RunFolder {
    QTemporaryDir dir;
    TStartupFiles files;

    explicit RunFolder(bool withToolbarPicture = true)
    {
        // The splash picture and the settings folder are only named, not created.
        files.ToolbarPicture = dir.filePath("SpeedBar.bmp");
        files.SplashPicture = dir.filePath("logo.bmp");
        files.SettingsSource = dir.filePath("kvarsel.ini");
        files.SettingsDir = dir.filePath("config/kvarsel");
        if (withToolbarPicture) {
            QImage picture(16, 16, QImage::Format_RGB32);
            picture.fill(Qt::gray);
            picture.save(files.ToolbarPicture, "BMP");
        }
        QFile ini(files.SettingsSource);
        // Closed by the destructor, which also flushes the text.
        if (ini.open(QIODevice::WriteOnly))
            ini.write("[MainForm]\n");
    }
    QString settingsFile() const { return files.SettingsDir + "/vornak.ini"; }
};
