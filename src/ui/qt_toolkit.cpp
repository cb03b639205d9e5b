// Korvani Sudoku. Licensed under the MIT licence.
#include "ui/qt_toolkit.h"

#include <QApplication>
#include <QMessageBox>

#include "ui/reasoned_message.h"
#include "ui/theme.h"

namespace korvani::ui {
namespace {

// Texts of the core end lines with CR LF, and a few with a bare CR; a
// message box shows "\r" as a stray glyph on some platforms.
QString DisplayText(std::string_view text) {
  QString shown = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return shown;
}

int Slot(WaitWindow window) { return static_cast<int>(window); }

}  // namespace

QtToolkit::~QtToolkit() {
  for (auto& window : windows_) delete window.data();
}

void QtToolkit::SetOwner(QWidget* owner) { owner_ = owner; }

WaitWindowWidget* QtToolkit::WindowFor(WaitWindow window) {
  QPointer<WaitWindowWidget>& slot = windows_[Slot(window)];
  if (slot.isNull()) slot = new WaitWindowWidget(window, owner_.data());
  return slot.data();
}

void QtToolkit::ShowWaitWindow(WaitWindow window) {
  WaitWindowWidget* widget = WindowFor(window);
  if (widget->isVisible()) return;
  widget->ShowPainted();
}

void QtToolkit::UnloadWaitWindow(WaitWindow window) {
  QPointer<WaitWindowWidget>& slot = windows_[Slot(window)];
  if (slot.isNull()) return;
  // Kept, hidden, for the next time: mapping a window the window system
  // knows is quicker than making one, and a solve or a grade of a moment
  // should not wait for a new window. Showing it again forgets an old
  // Cancel.
  slot->hide();
}

void QtToolkit::RunPendingEvents() { QApplication::processEvents(); }

bool QtToolkit::CancelRequested() {
  // The Cancel click is an event like any other: it has to be processed
  // before the flag can show it.
  QApplication::processEvents();
  const QPointer<WaitWindowWidget>& slot = windows_[Slot(WaitWindow::kNew)];
  return !slot.isNull() && slot->isVisible() && slot->CancelPressed();
}

void QtToolkit::ShowMessage(std::string_view text, std::string_view title, MessageIcon icon) {
  QMessageBox box(icon == MessageIcon::kCritical ? QMessageBox::Critical : QMessageBox::NoIcon,
                  DisplayText(title.empty() ? kProductTitle : title), DisplayText(text),
                  QMessageBox::Ok, owner_.data());
  ShareOwnerColours(box);
  box.exec();
}

void QtToolkit::ShowDetailedMessage(std::string_view text, std::string_view details) {
  ReasonedMessage box(DisplayText(kProductTitle), DisplayText(text), DisplayText(details),
                      owner_.data());
  ShareOwnerColours(box);
  box.exec();
}

bool QtToolkit::AskYesNo(std::string_view text) {
  QMessageBox box(QMessageBox::Critical, DisplayText(kProductTitle), DisplayText(text),
                  QMessageBox::Yes | QMessageBox::No, owner_.data());
  ShareOwnerColours(box);
  return box.exec() == QMessageBox::Yes;
}

bool QtToolkit::AskQuestion(std::string_view text) {
  QMessageBox box(QMessageBox::Question, DisplayText(kProductTitle), DisplayText(text),
                  QMessageBox::Yes | QMessageBox::No, owner_.data());
  ShareOwnerColours(box);
  return box.exec() == QMessageBox::Yes;
}

QWidget* QtToolkit::ShownWaitWindow(WaitWindow window) const {
  const QPointer<WaitWindowWidget>& slot = windows_[Slot(window)];
  return !slot.isNull() && slot->isVisible() ? slot.data() : nullptr;
}

}  // namespace korvani::ui
