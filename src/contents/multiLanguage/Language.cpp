/*
 * Loads the language file into lookup tables and switches the current language over them. Setting
 * up reads the file first and then goes through the same changeLanguage that later switches use,
 * so the choice is stored, the texts are filled and the display is converted in one path. The
 * tables hold what the file says for all its languages, while the id, the two flags and the keyed
 * texts hold the current one.
 */
#include "contents/multiLanguage/Language.h"

#include "TamriskLogger.h"
#include "UnicodeStatic.h"
#include "contents/TextFile.h"
#include "platform/data/XmlElement.h"
#include "platform/display/Stage.h"
#include "platform/storage/NamedStore.h"
#include "tamriskEvents/LanguageEvent.h"

#include <QSet>

namespace contents::multiLanguage {

namespace {

using platform::data::XmlElement;

platform::storage::NamedStore& storedChoice()
{
    return platform::storage::NamedStore::shared(Language::STORE_NAME);
}

// Absent, empty and "0" are no; any other text, "false" too, is yes.
bool flag(const XmlElement& language, const QString& attribute)
{
    const QString text = language.attribute(attribute).value_or("");
    return !text.isEmpty() && text != QLatin1String("0");
}

} // namespace

Language::Language()
{
    storedChoice();
}

Language::~Language()
{
    listenToStage(nullptr);
}

void Language::setUp(const QString& languageFile, platform::display::Stage* mystage)
{
    stage_ = mystage;
    const platform::files::File file = TextFile::applicationFile(languageFile);
    if (!file.exists())
        throw QString("You have to add Data folder contains " + file.nativePath() + " in it");
    read(languageFile);
    platform::storage::NamedStore& store = storedChoice();
    // A stored choice beats the file's language. As changeLanguage stores what it is given, the
    // file's own language is stored on the first run too, and editing it in the file later has no
    // effect while that entry exists.
    changeLanguage(store.contains(STORE_KEY) ? store.value(STORE_KEY).toText() : fileLanguage_);
    listenToStage(mystage);
    if (!mystage)
        TamriskLogger::log("**languagesAuto Convert is disabled");
    langDispatcher.dispatchEvent(platform::events::Event(IM_READY_EVENT));
}

void Language::read(const QString& languageFile)
{
    // Emptied first, so a second read keeps nothing of the earlier file, and a file that cannot be
    // loaded leaves the tables empty. The texts already in t_ are not touched.
    fileLanguage_ = QString("");
    languages_.clear();
    texts_.clear();
    fontSwitches_.clear();
    clipFrames_.clear();
    const std::optional<XmlElement> root = TextFile::loadXml(languageFile);
    if (!root)
        return;
    if (const std::optional<XmlElement> current = root->first(QStringLiteral("currentlang")))
        fileLanguage_ = current->content();
    if (const std::optional<XmlElement> info = root->first(QStringLiteral("language_info")))
        for (const XmlElement& language : info->children())
            languages_.insert(language.name(), {flag(language, QStringLiteral("rtl")),
                                                flag(language, QStringLiteral("arabic"))});
    if (const std::optional<XmlElement> texts = root->first(QStringLiteral("texts")))
        for (const XmlElement& key : texts->children()) {
            TextEntry entry{key.name(), {}};
            // If a key names a language twice, the first translation stays.
            for (const XmlElement& translation : key.children())
                if (!entry.byLanguage.contains(translation.name()))
                    entry.byLanguage.insert(translation.name(), translation.content());
            texts_.append(entry);
        }
    if (const std::optional<XmlElement> switches = root->first(QStringLiteral("fonts_switch")))
        for (const XmlElement& font : switches->children(QStringLiteral("font"))) {
            QSet<QString> seen;
            for (const XmlElement& language : font.children()) {
                if (seen.contains(language.name()))
                    continue;
                // Marked before the checks below, so a font's first block for a language uses up
                // that language even when it is skipped as incomplete.
                seen.insert(language.name());
                const QString text = language.content();
                const std::optional<XmlElement> from = language.first(QStringLiteral("from"));
                const std::optional<XmlElement> to = language.first(QStringLiteral("to"));
                if (text.isEmpty() || text == QLatin1String("null") || !from || !to)
                    continue;
                // The source's bold is kept as text, so a missing attribute stays distinct from
                // "false". The target's bold needs exactly "true"; a missing one counts as not
                // bold.
                fontSwitches_[language.name()].append(
                    {from->attribute(QStringLiteral("name")).value_or("").toLower(),
                     from->attribute(QStringLiteral("bold")).value_or(""),
                     to->attribute(QStringLiteral("name")).value_or(""),
                     to->attribute(QStringLiteral("bold")) == QStringLiteral("true")});
            }
        }
    if (const std::optional<XmlElement> clips = root->first(QStringLiteral("movieclips")))
        for (const XmlElement& clip : clips->children()) {
            // A repeated clip name is ignored whole; its frames are not merged into the first
            // one's.
            if (!clip.hasChildren() || clipFrames_.contains(clip.name()))
                continue;
            QHash<QString, QString>& frames = clipFrames_[clip.name()];
            for (const XmlElement& language : clip.children())
                if (!frames.contains(language.name()))
                    frames.insert(language.name(), language.content());
        }
}

void Language::changeLanguage(const QString& languageId)
{
    // Raising the count makes the parts converted under the previous language count as unhandled,
    // so it has to precede manageAll.
    ++change_;
    id_ = languageId;
    platform::storage::NamedStore& store = storedChoice();
    store.setValue(STORE_KEY, languageId);
    store.flush();
    // A key without a translation gets an empty text, replacing the previous language's: an entry
    // with just "en" reads as "" after a change to "fr".
    for (const TextEntry& entry : texts_)
        t_.saveValue(entry.key, entry.byLanguage.value(languageId, QString("")));
    // An id the file does not list gets default flags: left to right and not Arabic.
    const Flags flags = languages_.value(languageId);
    isArabic_ = flags.arabic;
    rtl_ = flags.rtl;
    if (stage_) {
        // The shaper stays off for a language not written in Arabic script.
        UnicodeStatic::deactiveConvertor = !isArabic_;
        // The id, texts and flags are already the new ones here, so the conversion and the
        // listeners of both events below read the new language.
        manageAll(*stage_);
        stage_->dispatchEvent(tamriskEvents::LanguageEvent(tamriskEvents::LanguageEvent::LANGUAGE_CHANGED));
    } else {
        TamriskLogger::log("**Auto language switch is disabled");
    }
    dispatchEvent(tamriskEvents::LanguageEvent(tamriskEvents::LanguageEvent::LANGUAGE_CHANGED));
}

bool Language::hasThisLangID(const QString& languageId) const
{
    // Tells what language_info lists. changeLanguage does not ask this, so a caller that wants
    // listed ids alone has to check first.
    return languages_.contains(languageId);
}

} // namespace contents::multiLanguage
