#pragma once

class QLocale;
class QTranslator;

// Installs Qt's own translations for `locale` (qtbase_<language>.qm from Qt's
// translations folder), so that the texts Qt draws itself, such as an edit's
// context menu and a message box's buttons, follow the user's language. Returns
// the installed translator, owned by the application, or nullptr when Qt has
// none for that language.
QTranslator* InstallQtTranslations(const QLocale& locale);
