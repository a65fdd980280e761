// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

class QWidget;

namespace olvar {

// The folders the program works with, as About names them.
struct FoldersInUse {
    QString settings;  // the settings file
    QString data;      // the per-user data folder
    QString charts;    // where chart files are looked for by default
};

// The text of About: the program's name and version, its licence, and the folders in use.
QString aboutText(const QString& version, const FoldersInUse& folders);

// The folders of this run: the settings file of the application, its data folder, and the
// folder of the main chart (the current folder while none is loaded).
FoldersInUse foldersInUse(const QString& mainChartPath);

// The guide to writing chart files, as shipped with the program (Markdown).
QString chartFilesGuide();

// Shows the guide in a window of its own, or raises the one already open.
void showChartFilesGuide(QWidget* parent);

// Shows About in a window of its own.
void showAbout(QWidget* parent, const QString& mainChartPath);

}  // namespace olvar
