// Loading Qt's translations (Debian qt6-translations-l10n) for the caption language.
#include "gui/app/qt_translations.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "app/captions.h"

namespace kv40::app {
namespace {

QLocale LocaleOf(int language) {
  switch (language) {
    case kEnglish:
      return QLocale(QLocale::English, QLocale::UnitedStates);
    case kFrench:
      return QLocale(QLocale::French, QLocale::France);
    case kItalian:
      return QLocale(QLocale::Italian, QLocale::Italy);
    case kSwedish:
      return QLocale(QLocale::Swedish, QLocale::Sweden);
    case kPortuguese:  // Qt ships the Brazilian texts only
      return QLocale(QLocale::Portuguese, QLocale::Brazil);
    case kRomanian:
      return QLocale(QLocale::Romanian, QLocale::Romania);
    case kKorean:
      return QLocale(QLocale::Korean, QLocale::SouthKorea);
    case kSpanish:
      return QLocale(QLocale::Spanish, QLocale::Spain);
    default:
      return QLocale(QLocale::German, QLocale::Germany);
  }
}

// Korean captions: a font with Hangul behind the default one, so that menus measure the
// Korean texts with the font that draws them. Asked for only when Korean is chosen: listing
// the fonts by writing system costs a fifth of the program's start.
void AddKoreanFallbackFont() {
  static bool added = false;
  if (added) return;
  added = true;
  const QStringList korean = QFontDatabase::families(QFontDatabase::Korean);
  if (korean.isEmpty()) return;
  QFont font = QApplication::font();
  const QString resolved = QFontInfo(font).family();
  if (korean.contains(resolved)) return;
  font.setFamilies({resolved, korean.first()});
  QApplication::setFont(font);
}

}  // namespace

bool UseQtTranslations(int language) {
  if (language == kKorean) AddKoreanFallbackFont();
  static QTranslator* current = nullptr;
  if (current != nullptr) {
    QCoreApplication::removeTranslator(current);
    delete current;
    current = nullptr;
  }
  auto* translator = new QTranslator(QCoreApplication::instance());
  if (!translator->load(LocaleOf(language), "qtbase", "_",
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    delete translator;
    return false;
  }
  QCoreApplication::installTranslator(translator);
  current = translator;
  return true;
}

}  // namespace kv40::app
