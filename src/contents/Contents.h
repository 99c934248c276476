#pragma once

#include "contents/Config.h"
#include "contents/ContentEventDispatcher.h"
#include "contents/LinkData.h"
#include "contents/PageData.h"
#include "contents/multiLanguage/Language.h"

#include <QList>
#include <QPointer>
#include <QStringList>
#include <QString>

#include <functional>
#include <memory>

namespace platform::display {
class Stage;
}

namespace contents {

// The owner of the three shipped data files: the settings, the texts of the
// current language and the page list. A page change asks it for the record of
// a page id; pages that open another page with a parameter copy a record,
// change the copy and add it back under its id.
class Contents
{
public:
    Contents() = delete;

    static inline const QString homeID = QStringLiteral("home");
    static inline const QString developer_static_page = QStringLiteral("developer_static_page");
    // Channels of the page-music player.
    static constexpr unsigned id_music = 1001;
    static constexpr unsigned id_music2 = 1004;
    static constexpr unsigned id_soundEffects = 1002;
    // Paths relative to the application folder; both may be changed before set-up.
    static inline QString dataFile = QStringLiteral("Data/data.xml");
    static inline QString langFile = QStringLiteral("Data/language.xml");

    // Reads the settings (when loadConfigFile is on), the texts (when
    // supportsMultiLanguage is on) and the page list, then calls onLoaded.
    // The language converts the stage itself only under automatic conversion.
    static void setUp(std::function<void()> onLoaded = {}, bool supportsMultiLanguage = false,
                      bool autoConvertFontsAndContentTextsByLanguage = true, bool loadConfigFile = false,
                      platform::display::Stage* stage = nullptr);
    static bool isReady() { return ready_; }

    // Made anew by each set-up; before the first one they hold the defaults.
    static Config& config();
    static multiLanguage::Language& lang();
    static ContentEventDispatcher& eventDispatcher();
    static bool langEnabled() { return langEnabled_; }
    static bool autoLangUpdate() { return autoLangUpdate_; }

    // A copy of the first record of the id, its texts in the current language
    // unless dontUseLanguage; an empty record when there is none.
    static PageData getPage(const QString& pageID, bool dontUseLanguage = false);
    static PageData homePage() { return getPage(homeID); }
    static LinkData homeLink();
    // Replaces the first record of the same id, or appends.
    static void addSinglePageData(PageData page);
    // Adds each page element of the markup as addSinglePageData does.
    static void addMoreData(const QString& pageElements);
    static QString exportAll();

    // On a device the time-zone rule calls foreign these pages are withheld:
    // they open as empty records and their links leave every page's lists.
    static void activateSanctionForThesePages(const QStringList& pageIds);

    static bool hasThisLanguage(const QString& languageId);
    static void changeLanguage(const QString& languageId);

private:
    static void readPageList();
    static void setUpLanguage();
    static PageData inCurrentLanguage(PageData page);
    static PageData withoutBlockedLinks(PageData page);

    static inline const QString configFile_ = QStringLiteral("Data/config.xml");
    static inline std::unique_ptr<Config> config_;
    static inline std::unique_ptr<multiLanguage::Language> lang_;
    static inline bool langEnabled_ = false;
    static inline bool autoLangUpdate_ = false;
    static inline bool ready_ = false;
    static inline bool debugMode_ = false;
    static inline QPointer<platform::display::Stage> stage_;
    static inline QList<PageData> pages_;
    static inline QStringList blockedPageIds_;
};

} // namespace contents
