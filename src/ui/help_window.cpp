// Korvani Sudoku. Licensed under the MIT licence.
#include "ui/help_window.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "ui/focus_frame.h"

namespace korvani::ui {
namespace {

// The widest the "What it does" column opens at; longer texts wrap.
constexpr int kWhatItDoesWidth = 420;

}  // namespace

std::vector<HelpEntry> HelpEntries(const QList<QAction*>& actions) {
  std::vector<HelpEntry> entries;
  for (const QAction* action : actions) {
    if (action == nullptr || action->isSeparator() || action->text().isEmpty()) continue;
    QStringList keys;
    for (const QKeySequence& key : action->shortcuts()) {
      keys << key.toString(QKeySequence::NativeText);
    }
    QString command = action->text();
    command.remove(QLatin1Char('&'));
    if (command.endsWith(QStringLiteral("..."))) command.chop(3);
    // An action without a tip of its own gives its text as the tip.
    QString what = action->toolTip();
    what.remove(QLatin1Char('&'));
    if (what == command || what == action->text()) what.clear();
    entries.push_back({command, keys.join(QStringLiteral(", ")), what});
  }
  const auto ctrl = [](const char* rest) {
    return QKeySequence(QStringLiteral("Ctrl+1")).toString(QKeySequence::NativeText).chopped(1) +
           QString::fromLatin1(rest);
  };
  // The names stay as short as the menus' commands; what more there is to
  // say goes in the last column, which wraps.
  entries.push_back({QObject::tr("Enter a digit"), QObject::tr("1 to 9, A to G"),
                     QObject::tr("Letters A to G are the digits after 9 of a 16x16 grid")});
  entries.push_back({QObject::tr("Toggle a pencil mark"), ctrl("1 to ") + ctrl("9")});
  entries.push_back({QObject::tr("Empty the cell"), QObject::tr("Delete, Backspace")});
  entries.push_back({QObject::tr("Move between cells"), QObject::tr("Arrow keys")});
  entries.push_back({QObject::tr("Move the focus"), QObject::tr("Tab, Shift+Tab"),
                     QObject::tr("Between the grid and the buttons; the one that has it is "
                                 "framed")});
  entries.push_back({QObject::tr("Digit menu for the cell"), QObject::tr("Right-click, Menu key")});
  return entries;
}

HelpWindow::HelpWindow(const std::vector<HelpEntry>& entries, QWidget* parent)
    : QDialog(parent), table_(new QTableWidget(static_cast<int>(entries.size()), 3, this)) {
  setObjectName("frmHelp");
  setWindowTitle(tr("Keyboard and commands"));
  auto* intro =
      new QLabel(tr("Every command is on a button or in a menu, and on the keyboard:"), this);
  intro->setWordWrap(true);
  table_->setHorizontalHeaderLabels({tr("Command"), tr("Keys"), tr("What it does")});
  table_->verticalHeader()->hide();
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  table_->setAlternatingRowColors(true);
  table_->setShowGrid(false);
  ShowFocusFrame(*table_);
  for (std::size_t row = 0; row < entries.size(); ++row) {
    table_->setItem(static_cast<int>(row), 0, new QTableWidgetItem(entries[row].command));
    table_->setItem(static_cast<int>(row), 1, new QTableWidgetItem(entries[row].keys));
    table_->setItem(static_cast<int>(row), 2, new QTableWidgetItem(entries[row].what));
  }
  table_->resizeColumnsToContents();
  // A command's name and keys stay on one line; what it does wraps, so that
  // a long description cannot push the window past the screen.
  table_->setWordWrap(true);
  table_->setColumnWidth(2, std::min(table_->columnWidth(2), kWhatItDoesWidth));
  table_->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  table_->horizontalHeader()->setStretchLastSection(true);
  // Wide enough for the name and keys whole, at any font size.
  const int columns = table_->columnWidth(0) + table_->columnWidth(1) + table_->columnWidth(2);
  table_->setMinimumWidth(columns + table_->verticalScrollBar()->sizeHint().width() +
                          2 * table_->frameWidth() + 8);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(intro);
  layout->addWidget(table_);
  layout->addWidget(buttons);
  resize(std::max(460, table_->minimumWidth() + 24), 520);
}

}  // namespace korvani::ui
