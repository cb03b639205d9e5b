// Korvani Sudoku. Licensed under the MIT licence.
// The main states of the window against their reference pictures in
// tests/data/screenshots. After an intended change, `make
// reference-screenshots` draws them anew; look at each changed picture
// before committing it.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdlib>
#include <set>

#include "reference_scenes.h"
#include "support/test_data.h"

namespace korvani::ui::testing {
namespace {

// Fonts render a little differently from one FreeType to the next: a pixel
// counts as changed only when a channel moves by more than this, and a
// picture as changed only when more than this share of its pixels did.
constexpr int kChannelTolerance = 48;
constexpr double kChangedShareTolerance = 0.003;

struct Comparison {
  bool same_size = false;
  double changed_share = 0.0;
  QImage marked;  // the actual picture with every changed pixel in red
};

Comparison Compare(const QImage& expected_picture, const QImage& actual_picture) {
  Comparison result;
  const QImage expected = expected_picture.convertToFormat(QImage::Format_RGB32);
  const QImage actual = actual_picture.convertToFormat(QImage::Format_RGB32);
  result.same_size = expected.size() == actual.size();
  result.marked = actual;
  if (!result.same_size) return result;
  std::int64_t changed = 0;
  for (int y = 0; y < actual.height(); ++y) {
    const auto* want = reinterpret_cast<const QRgb*>(expected.constScanLine(y));
    const auto* got = reinterpret_cast<const QRgb*>(actual.constScanLine(y));
    auto* mark = reinterpret_cast<QRgb*>(result.marked.scanLine(y));
    for (int x = 0; x < actual.width(); ++x) {
      const int moved = std::max({std::abs(qRed(want[x]) - qRed(got[x])),
                                  std::abs(qGreen(want[x]) - qGreen(got[x])),
                                  std::abs(qBlue(want[x]) - qBlue(got[x]))});
      if (moved > kChannelTolerance) {
        ++changed;
        mark[x] = qRgb(255, 0, 0);
      }
    }
  }
  result.changed_share =
      static_cast<double>(changed) / static_cast<double>(actual.width() * actual.height());
  return result;
}

TEST(ScreenshotTest, TheMainStatesLookAsTheirReferencePictures) {
  const QDir references(QString::fromStdString(korvani::testing::TestDataPath("screenshots")));
  const QDir output(QStringLiteral(KORVANI_LOOK_OUTPUT_DIR));
  ASSERT_TRUE(output.mkpath(QStringLiteral(".")));
  QTemporaryDir scratch;
  std::set<QString> drawn;
  DrawReferencePictures(scratch.path(), [&](const QString& name, const QImage& actual) {
    SCOPED_TRACE(name.toStdString());
    drawn.insert(name + ".png");
    const QString reference = references.filePath(name + ".png");
    const QImage expected(reference);
    ASSERT_FALSE(expected.isNull())
        << reference.toStdString() << " is missing: make reference-screenshots draws it";
    const Comparison comparison = Compare(expected, actual);
    if (comparison.same_size && comparison.changed_share <= kChangedShareTolerance) return;
    const QString got = output.filePath(name + ".png");
    const QString marked = output.filePath(name + "-changes.png");
    actual.save(got);
    comparison.marked.save(marked);
    ADD_FAILURE() << name.toStdString() << " no longer looks as " << reference.toStdString()
                  << (comparison.same_size
                          ? " (" + std::to_string(comparison.changed_share * 100) + "% changed)"
                          : std::string(" (another size)"))
                  << ": see " << got.toStdString() << " and " << marked.toStdString()
                  << "; after an intended change, make reference-screenshots and look at them";
  });
  // A reference whose state is no longer drawn is a picture nobody checks.
  for (const QString& stored : references.entryList({QStringLiteral("*.png")}, QDir::Files)) {
    EXPECT_TRUE(drawn.count(stored) == 1) << stored.toStdString() << " is drawn no more";
  }
}

}  // namespace
}  // namespace korvani::ui::testing
