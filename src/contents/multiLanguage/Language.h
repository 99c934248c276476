#pragma once

#include "contents/multiLanguage/SmartObject.h"
#include "platform/events/EventDispatcher.h"

#include <QHash>
#include <QList>
#include <QString>

namespace contents::multiLanguage {

// The texts of the current language, read by key from the language file, the
// current language's writing direction and script, and the user's choice of
// language, which the next start opens in.
class Language : public platform::events::EventDispatcher
{
public:
    static inline const QString EVENT_TEXT_RESIZED = QStringLiteral("EVENT_TEXT_RESIZED");
    static inline const QString IM_READY_EVENT = QStringLiteral("IM_READY_EVENT");
    // The local store and entry that keep the last language set.
    static inline const QString STORE_NAME = QStringLiteral("lastSavedLanguage");
    static inline const QString STORE_KEY = QStringLiteral("lang");

    Language();

    // Reads the file (relative to the application folder) and opens the stored
    // language, or the file's own on the first run. A missing file is a fault
    // of the installation and is thrown as a text.
    void setUp(const QString& languageFile = QStringLiteral("language.xml"));
    // Makes any id the current language and stores the choice at once.
    void changeLanguage(const QString& languageId);
    bool hasThisLangID(const QString& languageId) const;

    QString id() const { return id_; }
    bool isArabic() const { return isArabic_; }
    bool rtl() const { return rtl_; }
    const SmartObject& t() const { return t_; }

    platform::events::EventDispatcher langDispatcher;

private:
    struct Flags
    {
        bool rtl = false;
        bool arabic = false;
    };
    struct TextEntry
    {
        QString key;
        QHash<QString, QString> byLanguage;
    };

    void read(const QString& languageFile);

    QString id_;
    bool isArabic_ = false;
    bool rtl_ = false;
    SmartObject t_;
    QString fileLanguage_;
    QHash<QString, Flags> languages_;
    QList<TextEntry> texts_;
};

} // namespace contents::multiLanguage
