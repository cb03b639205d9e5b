// Korvani Sudoku. Licensed under the MIT licence.
#include "look_fixture.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QScreen>
#include <QSet>
#include <QTest>
#include <QTimer>

#include "creator/puzzle_book.h"
#include "pinned_look.h"
#include "support/window_support.h"
#include "ui/board_view.h"

namespace korvani::ui::testing {

void LookTest::SetUp() {
  ASSERT_TRUE(folder_.isValid());
  QFile book(QDir(folder_.path()).filePath("book.ini"));
  ASSERT_TRUE(book.open(QIODevice::WriteOnly));
  const std::string section = "[3Diabolical]\r\n1=" + EncodeBookForm(kDiabolicalOne, "123456789") +
                              "\r\n2=" + EncodeBookForm(kDiabolicalTwo, "123456789") + "\r\n";
  book.write(section.data(), static_cast<qint64>(section.size()));
}

std::unique_ptr<MainWindow> LookTest::MakeWindow(const char* screen) {
  const QDir folder(folder_.path());
  QFile::remove(folder.filePath("game-in-progress.json"));
  QFile::remove(folder.filePath("korvani.conf"));
  auto window = std::make_unique<MainWindow>(toolkit_, ScratchWindowOptions(folder_.path()));
  const QScreen* on = PinnedScreenNamed(screen);
  EXPECT_NE(on, nullptr) << screen;
  if (on != nullptr) window->move(on->availableGeometry().topLeft() + QPoint(40, 30));
  toolkit_.SetOwner(window.get());
  window->show();
  window->activateWindow();
  EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
  window->Board()->setFocus();
  return window;
}

void LookTest::WithDialogs(const std::function<void()>& command,
                           const std::function<void(QWidget& dialog)>& look_at) {
  QSet<QWidget*> seen;
  QTimer watch;
  watch.setInterval(5);
  QObject::connect(&watch, &QTimer::timeout, [&] {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr || seen.contains(modal)) return;
    seen.insert(modal);
    look_at(*modal);
    if (auto* dialog = qobject_cast<QDialog*>(modal)) dialog->reject();
  });
  watch.start();
  command();
  watch.stop();
}

void LookTest::ExpectNoFaults(const QStringList& faults, const std::string& state) {
  EXPECT_TRUE(faults.isEmpty()) << state << ":\n  "
                                << faults.join(QStringLiteral("\n  ")).toStdString();
}

}  // namespace korvani::ui::testing
