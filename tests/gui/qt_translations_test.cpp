// Qt's own texts follow the user's language: the standard context menu of an
// edit field in Russian, with the words of Debian's Qt translations.

#include <QAction>
#include <QCoreApplication>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QStringList>
#include <QTranslator>
#include <QtTest>
#include <memory>

#include "app/qt_translations.h"
#include "gui_test_main.h"

namespace {

// The menu's entries without their shortcuts.
QStringList MenuTexts(QLineEdit& edit) {
  const std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
  QStringList texts;
  for (const QAction* action : menu->actions()) {
    if (!action->isSeparator()) {
      texts << action->text().section(QLatin1Char('\t'), 0, 0);
    }
  }
  return texts;
}

}  // namespace

class QtTranslationsTest : public QObject {
  Q_OBJECT

 private slots:
  void editMenuInRussian() {
    QTranslator* translator = InstallQtTranslations(QLocale(QLocale::Russian, QLocale::Russia));
    QVERIFY(translator != nullptr);
    QLineEdit edit(QStringLiteral("0.004"));
    const QStringList texts = MenuTexts(edit);
    QCoreApplication::removeTranslator(translator);

    for (const char* expected : {"&Отменить действие", "&Повторить действие", "&Вырезать",
                                 "&Копировать", "В&ставить", "Удалить", "Выделить всё"}) {
      QVERIFY2(texts.contains(QString::fromUtf8(expected)), qPrintable(texts.join(u'|')));
    }
  }

  void languageWithoutTranslationsInstallsNothing() {
    QCOMPARE(InstallQtTranslations(QLocale(QLocale::Esperanto)), nullptr);
  }
};

int main(int argc, char* argv[]) {
  return RunGuiTest<QtTranslationsTest>(argc, argv);
}

#include "qt_translations_test.moc"
