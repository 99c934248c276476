#pragma once

#include "contents/multiLanguage/SmartObject.h"
#include "contents/multiLanguage/TextManager.h"
#include "platform/events/EventDispatcher.h"

#include <QHash>
#include <QList>
#include <QPointer>
#include <QString>

namespace platform::display {
class Clip;
class Container;
class DisplayObject;
class Stage;
class TextField;
}

namespace contents::multiLanguage {

// The texts of the current language, read by key from the language file, the
// current language's writing direction and script, and the user's choice of
// language, which the next start opens in.
//
// Given the stage, it also converts the display to the current language:
// every text field that joins the display gets the fonts and alignment the
// language file switches to, every named clip stops at the frame the file
// names for the language, and a change of language converts the whole stage
// again, restoring each field's first-seen format where the new language
// switches nothing.
class Language : public platform::events::EventDispatcher
{
public:
    static inline const QString EVENT_TEXT_RESIZED = QStringLiteral("EVENT_TEXT_RESIZED");
    static inline const QString IM_READY_EVENT = QStringLiteral("IM_READY_EVENT");
    // The local store and entry that keep the last language set.
    static inline const QString STORE_NAME = QStringLiteral("lastSavedLanguage");
    static inline const QString STORE_KEY = QStringLiteral("lang");

    Language();
    ~Language() override;

    // Reads the file (relative to the application folder) and opens the stored
    // language, or the file's own on the first run. A missing file is a fault
    // of the installation and is thrown as a text. Without a stage the display
    // is never converted.
    void setUp(const QString& languageFile = QStringLiteral("language.xml"),
               platform::display::Stage* mystage = nullptr);
    // Makes any id the current language and stores the choice at once.
    void changeLanguage(const QString& languageId);
    bool hasThisLangID(const QString& languageId) const;

    QString id() const { return id_; }
    bool isArabic() const { return isArabic_; }
    bool rtl() const { return rtl_; }
    const SmartObject& t() const { return t_; }
    // Texts can be set by key too (a language made without a file).
    SmartObject& t() { return t_; }

    // Sends the "added" notice on every container and text field inside the
    // container, depth first, each container before its children. An error on
    // one is logged ("manageAll Error") and the walk goes on.
    void manageAll(platform::display::Container& container);
    // Converts a clip or a text field at once, as if it had just been added.
    void MangeItem(platform::display::DisplayObject& item);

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
    // One entry of the file's font switch for one language.
    struct FontSwitch
    {
        QString fromName; // lower case
        QString fromBold;
        QString toName;
        bool toBold = false;
    };

    void read(const QString& languageFile);
    void listenToStage(platform::display::Stage* stage);
    void added(platform::events::Event* event);
    // Whether the language's own stage listener is the only one that would
    // hear an "added" notice from inside the container.
    bool onlyThisHears(const platform::display::Container& container) const;
    void notifyChildren(platform::display::Container& container, bool onlyThisHearsAbove);
    void convert(platform::display::DisplayObject& part);
    void convertClip(platform::display::Clip& clip);
    void convertField(platform::display::TextField& field);
    // The first-seen format with the file's font switches for the current
    // language applied; `switched` tells whether any applied.
    platform::text::TextFormat inCurrentLanguage(platform::text::TextFormat format, bool& switched) const;
    bool isHandled(const platform::display::DisplayObject& part) const;
    void markHandled(platform::display::DisplayObject& part);

    QString id_;
    bool isArabic_ = false;
    bool rtl_ = false;
    SmartObject t_;
    QString fileLanguage_;
    QHash<QString, Flags> languages_;
    QList<TextEntry> texts_;
    QHash<QString, QList<FontSwitch>> fontSwitches_;           // by language
    QHash<QString, QHash<QString, QString>> clipFrames_;       // clip name -> language -> frame text

    QPointer<platform::display::Stage> stage_;
    QPointer<platform::display::Stage> listenedStage_;
    platform::events::Callback added_;
    TextManager textManager_;
    // The language change in which each part was last converted: a part is
    // handled when that is the current one. A part leaves when it is deleted,
    // so an address that comes back for a new part counts as not converted.
    QHash<const platform::display::DisplayObject*, quint64> handledIn_;
    quint64 change_ = 0;
    // The part the walk of manageAll is notifying, and what kind of part it is:
    // the walk goes on into its children itself, so its conversion need not.
    struct Walk
    {
        platform::display::DisplayObject* at = nullptr;
        platform::display::Clip* clip = nullptr;
        platform::display::TextField* field = nullptr;
    };
    Walk walk_;
};

} // namespace contents::multiLanguage
