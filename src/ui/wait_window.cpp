// Korvani Sudoku. Licensed under the MIT licence.
#include "ui/wait_window.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <QWindow>

#include "ui/board_geometry.h"

namespace korvani::ui {
namespace {

// 3510 x 675 twips.
constexpr QSize kDesignedSize{3510 / MainWindowGeometry::kTwipsPerPixel,
                              675 / MainWindowGeometry::kTwipsPerPixel};
// How long showing may wait for the window system to map the window. A
// window system usually maps within a few milliseconds; now and then (a
// wait window shown just after another one hid) it does not answer for
// much longer, and the commands that show these windows mostly take a few
// milliseconds themselves. Beyond this wait the work starts anyway, and a
// long one paints the window when it lets events run.
constexpr int kExposeWaitMs = 50;

QLabel* MakeLabel(std::string_view text, QWidget* parent) {
  auto* label =
      new QLabel(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())), parent);
  QFont label_font(QStringLiteral("Arial"));
  label_font.setStyleHint(QFont::SansSerif);
  label_font.setPointSize(12);
  label_font.setBold(true);
  label->setFont(label_font);
  label->setAlignment(Qt::AlignCenter);
  return label;
}

}  // namespace

WaitWindowWidget::WaitWindowWidget(WaitWindow which, QWidget* owner)
    : QWidget(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  const WaitWindowText texts = WaitWindowTexts(which);
  setObjectName(QString::fromUtf8(texts.object_name.data(),
                                  static_cast<qsizetype>(texts.object_name.size())));
  setWindowTitle(
      QString::fromUtf8(texts.caption.data(), static_cast<qsizetype>(texts.caption.size())));
  // The caller keeps working while the window is up; modality keeps clicks
  // on the main window from starting a second command in the middle.
  setWindowModality(Qt::ApplicationModal);
  setAutoFillBackground(true);
  QPalette colours = palette();
  colours.setColor(QPalette::Window, Qt::white);
  colours.setColor(QPalette::WindowText, Qt::black);
  setPalette(colours);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(12, 6, 12, 6);
  layout->setSpacing(2);
  layout->addWidget(MakeLabel(texts.label, this));
  if (!texts.second_label.empty()) layout->addWidget(MakeLabel(texts.second_label, this));
  if (which == WaitWindow::kNew || which == WaitWindow::kRating) {
    cancel_button_ = new QPushButton(tr("Cancel"), this);
    cancel_button_->setObjectName("cmdCancel");
    layout->addSpacing(4);
    layout->addWidget(cancel_button_, 0, Qt::AlignHCenter);
    connect(cancel_button_, &QPushButton::clicked, this, [this] { cancel_pressed_ = true; });
  }
  // The designed size is the least; a wider font or the Cancel button make
  // the window grow rather than clip its text.
  setMinimumSize(kDesignedSize);
  // Measured in the fonts the style will draw with.
  ensurePolished();
  layout->activate();
  const QSize wanted = sizeHint().expandedTo(kDesignedSize);
  setFixedSize(wanted);
}

void WaitWindowWidget::CentreOnOwner() {
  const QWidget* owner = parentWidget();
  QRect area = owner != nullptr && owner->isVisible() ? owner->frameGeometry()
                                                      : screen()->availableGeometry();
  move(area.center() - QPoint(width() / 2, height() / 2));
}

void WaitWindowWidget::ShowPainted() {
  cancel_pressed_ = false;
  CentreOnOwner();
  show();
  raise();
  // A window is only drawn once the window system has mapped it; user input
  // stays queued so nothing starts in between.
  QElapsedTimer waited;
  waited.start();
  while (windowHandle() != nullptr && !windowHandle()->isExposed() &&
         waited.elapsed() < kExposeWaitMs) {
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 20);
  }
  repaint();
}

}  // namespace korvani::ui
