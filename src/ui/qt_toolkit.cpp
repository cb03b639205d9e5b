// Korvani Sudoku. Licensed under the MIT licence.
#include "ui/qt_toolkit.h"

#include <QApplication>
#include <QEventLoop>
#include <QMessageBox>
#include <QTimer>
#include <exception>
#include <thread>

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
  for (WaitWindow window : {WaitWindow::kNew, WaitWindow::kRating}) {
    const QPointer<WaitWindowWidget>& slot = windows_[Slot(window)];
    if (!slot.isNull() && slot->isVisible() && slot->CancelPressed()) return true;
  }
  return false;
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

bool QtToolkit::RunWhileWaiting(WaitWindow window,
                                const std::function<void(std::stop_token)>& work) {
  // How often the Cancel button is looked at; short enough to feel
  // immediate.
  constexpr int kCancelPollMs = 50;
  WaitWindowWidget* widget = WindowFor(window);
  widget->ShowPainted();
  std::stop_source stop;
  std::exception_ptr failure;
  QEventLoop loop;
  QTimer poll;
  poll.setInterval(kCancelPollMs);
  QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
    if (widget->CancelPressed()) stop.request_stop();
  });
  poll.start();
  std::thread worker([&] {
    try {
      work(stop.get_token());
    } catch (...) {
      failure = std::current_exception();
    }
    // Queued, so it is handled by the loop below even when the work ends
    // before the loop starts.
    QMetaObject::invokeMethod(
        &loop, [&loop] { loop.quit(); }, Qt::QueuedConnection);
  });
  loop.exec();
  worker.join();
  poll.stop();
  widget->hide();
  if (failure) std::rethrow_exception(failure);
  return !stop.stop_requested();
}

QWidget* QtToolkit::ShownWaitWindow(WaitWindow window) const {
  const QPointer<WaitWindowWidget>& slot = windows_[Slot(window)];
  return !slot.isNull() && slot->isVisible() ? slot.data() : nullptr;
}

}  // namespace korvani::ui
