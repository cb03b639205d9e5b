// Korvani Sudoku. Licensed under the MIT licence.
#pragma once

#include <QAccessible>
#include <QString>

class QObject;

namespace korvani::ui {

// Lets screen readers see the board view as a table whose children are the
// cells, each with its own name and place, since the grid is drawn in one
// widget. Installing the factory again has no effect.
void InstallBoardAccessibility();

// The interface of a board view, or null for any other object; the factory
// InstallBoardAccessibility installs.
QAccessibleInterface* BoardAccessibleFactory(const QString& class_name, QObject* object);

}  // namespace korvani::ui
