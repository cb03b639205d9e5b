// Korvani Sudoku. Licensed under the MIT licence.
#include "pinned_look.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScreen>
#include <QStyle>
#include <QStyleFactory>

namespace korvani::ui {
namespace {

// The files of fonts-dejavu-core that the window's fonts resolve to; the
// folder is set at configure time (KORVANI_DEJAVU_DIR).
constexpr const char* kFontFiles[] = {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf", "DejaVuSansMono.ttf",
                                      "DejaVuSansMono-Bold.ttf"};

// Every family but monospace resolves to DejaVu Sans; the rendering
// settings are fixed, not the desktop's.
constexpr char kFontConfig[] = R"(<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <dir>%1</dir>
  <cachedir>%2</cachedir>
  <match target="pattern">
    <test qual="any" name="family"><string>monospace</string></test>
    <edit name="family" mode="assign_replace" binding="strong"><string>DejaVu Sans Mono</string></edit>
  </match>
  <match target="pattern">
    <test qual="all" name="family" compare="not_eq"><string>DejaVu Sans Mono</string></test>
    <edit name="family" mode="assign_replace" binding="strong"><string>DejaVu Sans</string></edit>
  </match>
  <match target="font">
    <edit name="antialias" mode="assign"><bool>true</bool></edit>
    <edit name="hinting" mode="assign"><bool>true</bool></edit>
    <edit name="autohint" mode="assign"><bool>false</bool></edit>
    <edit name="hintstyle" mode="assign"><const>hintslight</const></edit>
    <edit name="rgba" mode="assign"><const>none</const></edit>
    <edit name="embeddedbitmap" mode="assign"><bool>false</bool></edit>
  </match>
</fontconfig>
)";

bool WriteFile(const QString& path, const QByteArray& content) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
         file.write(content) == content.size() && file.flush();
}

QJsonObject ScreenConfig(const PinnedScreen& screen) {
  return QJsonObject{{"name", QString::fromLatin1(screen.name)},
                     {"x", screen.available.x()},
                     {"y", screen.available.y()},
                     {"width", screen.available.width()},
                     {"height", screen.available.height()},
                     {"logicalDpi", 96},
                     {"logicalBaseDpi", 96},
                     {"dpr", 1.0}};
}

}  // namespace

QString PinLook(const QString& folder) {
  const QDir root(folder);
  if (!root.mkpath(QStringLiteral("fonts")) || !root.mkpath(QStringLiteral("fontcache"))) {
    return QStringLiteral("cannot make folders in %1").arg(folder);
  }
  // Only these files: a machine with more of DejaVu (condensed, light)
  // would otherwise match differently.
  const QDir fonts(root.filePath(QStringLiteral("fonts")));
  for (const char* name : kFontFiles) {
    const QString source = QDir(QStringLiteral(KORVANI_DEJAVU_DIR)).filePath(QLatin1String(name));
    if (!QFile::exists(source)) {
      return QStringLiteral("%1 is missing (install fonts-dejavu-core: make setup)").arg(source);
    }
    const QString target = fonts.filePath(QLatin1String(name));
    if (!QFile::exists(target) && !QFile::link(source, target)) {
      return QStringLiteral("cannot link %1").arg(target);
    }
  }
  const QString font_config = root.filePath(QStringLiteral("fonts.conf"));
  if (!WriteFile(font_config, QString::fromLatin1(kFontConfig)
                                  .arg(fonts.path(), root.filePath(QStringLiteral("fontcache")))
                                  .toUtf8())) {
    return QStringLiteral("cannot write %1").arg(font_config);
  }
  QJsonArray screens;
  for (const PinnedScreen& screen : kPinnedScreens) screens.append(ScreenConfig(screen));
  const QString platform_config = root.filePath(QStringLiteral("screens.json"));
  if (!WriteFile(platform_config, QJsonDocument(QJsonObject{{"screens", screens}}).toJson())) {
    return QStringLiteral("cannot write %1").arg(platform_config);
  }
  qputenv("FONTCONFIG_FILE", QFile::encodeName(font_config));
  qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(platform_config));
  // Nothing of the desktop's scaling or style may reach the pictures.
  for (const char* name :
       {"QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_FONT_DPI", "QT_STYLE_OVERRIDE",
        "QT_QPA_PLATFORMTHEME", "QT_ENABLE_HIGHDPI_SCALING", "QT_AUTO_SCREEN_SCALE_FACTOR"}) {
    qunsetenv(name);
  }
  return {};
}

void SettlePinnedLook() {
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
  QApplication::setPalette(QApplication::style()->standardPalette());
}

QScreen* PinnedScreenNamed(const char* name) {
  for (QScreen* screen : QGuiApplication::screens()) {
    if (screen->name() == QLatin1String(name)) return screen;
  }
  return nullptr;
}

}  // namespace korvani::ui
