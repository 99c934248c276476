#include "contents/multiLanguage/Language.h"

#include "TamriskLogger.h"
#include "contents/TextFile.h"
#include "platform/data/XmlElement.h"
#include "platform/storage/NamedStore.h"
#include "tamriskEvents/LanguageEvent.h"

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

void Language::setUp(const QString& languageFile)
{
    const platform::files::File file = TextFile::applicationFile(languageFile);
    if (!file.exists())
        throw QString("You have to add Data folder contains " + file.nativePath() + " in it");
    read(languageFile);
    platform::storage::NamedStore& store = storedChoice();
    changeLanguage(store.contains(STORE_KEY) ? store.value(STORE_KEY).toText() : fileLanguage_);
    // The display is never converted here: fonts, alignments and clip frames
    // stay as drawn, and the shaper keeps its own switches.
    TamriskLogger::log("**languagesAuto Convert is disabled");
    langDispatcher.dispatchEvent(platform::events::Event(IM_READY_EVENT));
}

void Language::read(const QString& languageFile)
{
    fileLanguage_ = QString("");
    languages_.clear();
    texts_.clear();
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
            for (const XmlElement& translation : key.children())
                if (!entry.byLanguage.contains(translation.name()))
                    entry.byLanguage.insert(translation.name(), translation.content());
            texts_.append(entry);
        }
}

void Language::changeLanguage(const QString& languageId)
{
    id_ = languageId;
    platform::storage::NamedStore& store = storedChoice();
    store.setValue(STORE_KEY, languageId);
    store.flush();
    for (const TextEntry& entry : texts_)
        t_.saveValue(entry.key, entry.byLanguage.value(languageId, QString("")));
    const Flags flags = languages_.value(languageId);
    isArabic_ = flags.arabic;
    rtl_ = flags.rtl;
    TamriskLogger::log("**Auto language switch is disabled");
    dispatchEvent(tamriskEvents::LanguageEvent(tamriskEvents::LanguageEvent::LANGUAGE_CHANGED));
}

bool Language::hasThisLangID(const QString& languageId) const
{
    return languages_.contains(languageId);
}

} // namespace contents::multiLanguage
