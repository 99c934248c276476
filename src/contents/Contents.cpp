/*
 * Loads the settings, language texts and page list, and hands out page records by id. Everything
 * is static, so the whole application shares one page list and one language. A requested page
 * passes through fixed steps: the block check, a fresh read of the files in debug mode, a copy of
 * the record, translation, and removal of links to blocked pages. The stored records keep their
 * language keys, so the same record can be translated again after the language changes.
 */
#include "contents/Contents.h"

#include "com/velqorapp/sanction/SanctionControl.h"

#include "TamriskLogger.h"
#include "contents/ContentsEvent.h"
#include "contents/TextFile.h"
#include "platform/data/XmlElement.h"
#include "platform/display/Stage.h"

namespace contents {

namespace {

using platform::data::XmlElement;

// The text of the current language when the value is one of its keys.
void translate(QString& value, const multiLanguage::SmartObject& texts)
{
    // A value that is not a key stays as it is, so plain text and keys can be mixed in the page
    // list.
    if (const std::optional<QString> text = texts.value(value))
        value = *text;
}

} // namespace

void Contents::setUp(std::function<void()> onLoaded, bool supportsMultiLanguage,
                     bool autoConvertFontsAndContentTextsByLanguage, bool loadConfigFile,
                     platform::display::Stage* stage)
{
    config_ = std::make_unique<Config>();
    if (loadConfigFile)
        config_->load(configFile_);
    // Runs even when no settings file is loaded; then only the declared settings can be
    // overridden, since extras come from the file.
    config_->applyOverrides();
    lang_ = std::make_unique<multiLanguage::Language>();
    langEnabled_ = supportsMultiLanguage;
    autoLangUpdate_ = supportsMultiLanguage && autoConvertFontsAndContentTextsByLanguage;
    stage_ = stage;
    if (langEnabled_)
        setUpLanguage();
    // Must be taken before readPageList, which sets ready_. The event is thus sent by the first
    // set-up only, while onLoaded is called by each one that passes it.
    const bool firstRead = !ready_;
    readPageList();
    if (onLoaded)
        onLoaded();
    if (firstRead)
        eventDispatcher().dispatchEvent(ContentsEvent());
}

void Contents::setUpLanguage()
{
    lang_->setUp(langFile, autoLangUpdate_ ? stage_.data() : nullptr);
}

void Contents::readPageList()
{
    // The list starts empty, so pages added at run time are lost at every read. If the file cannot
    // be read, the list stays empty but still counts as ready.
    pages_.clear();
    debugMode_ = false;
    ready_ = true;
    const std::optional<XmlElement> root = TextFile::loadXml(dataFile);
    if (!root)
        return;
    // The element's presence is enough; its text is not looked at, so even "false" inside it turns
    // debug mode on.
    debugMode_ = root->first(QStringLiteral("debug")).has_value();
    for (const XmlElement& page : root->children(QStringLiteral("page")))
        pages_.append(PageData(page));
}

Config& Contents::config()
{
    // Gives defaults without reading the file or the overrides. As setUp replaces the object, a
    // reference taken before it must not be kept.
    if (!config_)
        config_ = std::make_unique<Config>();
    return *config_;
}

multiLanguage::Language& Contents::lang()
{
    if (!lang_)
        lang_ = std::make_unique<multiLanguage::Language>();
    return *lang_;
}

ContentEventDispatcher& Contents::eventDispatcher()
{
    static ContentEventDispatcher dispatcher;
    return dispatcher;
}

PageData Contents::getPage(const QString& pageID, bool dontUseLanguage)
{
    if (blockedPageIds_.contains(pageID)) {
        TamriskLogger::log("This user cannot see this page!!!!!!!!!!!!!!");
        return PageData();
    }
    // Reads the files again at each request, so edits to them show up without a restart.
    if (debugMode_) {
        TamriskLogger::log("Debug mode. Warning: Debug mode will remove all pages that added dynamicaly like "
                           "News nad webGalleries!");
        if (langEnabled_)
            setUpLanguage();
        readPageList();
    }
    const auto record = std::find_if(pages_.cbegin(), pages_.cend(),
                                     [&](const PageData& page) { return page.id == pageID; });
    // The steps below change the page, so they work on a clone. An unknown id carries on with an
    // empty record.
    PageData page = record == pages_.cend() ? PageData() : record->clone();
    if (langEnabled_ && !dontUseLanguage)
        page = inCurrentLanguage(std::move(page));
    // Comes after translation, which may change link ids, so the blocked ids are compared with the
    // translated ones.
    return withoutBlockedLinks(std::move(page));
}

PageData Contents::withoutBlockedLinks(PageData page)
{
    for (QList<LinkData>* links : {&page.links1, &page.links2})
        links->removeIf([](const LinkData& link) { return blockedPageIds_.contains(link.id); });
    return page;
}

void Contents::activateSanctionForThesePages(const QStringList& pageIds)
{
    // The rule is tested once, at this call; a switch changed later does not alter the list. A new
    // list replaces the former one.
    if (com::velqorapp::sanction::SanctionControl::isForeign())
        blockedPageIds_ = pageIds;
}

PageData Contents::inCurrentLanguage(PageData page)
{
    const multiLanguage::SmartObject& texts = lang_->t();
    translate(page.musicURL, texts);
    translate(page.imageTarget, texts);
    translate(page.title, texts);
    translate(page.content, texts);
    for (QList<LinkData>* links : {&page.links1, &page.links2})
        for (LinkData& link : *links) {
            // The id is translated too, so a link may lead to a different page in each language.
            // The page's own id is left alone.
            translate(link.name, texts);
            translate(link.id, texts);
        }
    for (ImageData& image : page.images)
        translate(image.text, texts);
    return page;
}

LinkData Contents::homeLink()
{
    LinkData link;
    link.id = homeID;
    link.level = 0;
    return link;
}

void Contents::addSinglePageData(PageData page)
{
    // A replaced record does not keep its place: the new one goes to the end of the list.
    const auto record = std::find_if(pages_.begin(), pages_.end(),
                                     [&](const PageData& existing) { return existing.id == page.id; });
    if (record != pages_.end())
        pages_.erase(record);
    pages_.append(std::move(page));
}

void Contents::addMoreData(const QString& pageElements)
{
    // The elements need one root to be read as a document.
    QString error;
    const std::optional<XmlElement> root =
        XmlElement::parse(QStringLiteral("<pages>") + pageElements + QStringLiteral("</pages>"), &error);
    if (!root) {
        TamriskLogger::log("addMoreData: the pages are not well-formed XML and are not added: " + error);
        return;
    }
    for (const XmlElement& page : root->children(QStringLiteral("page")))
        addSinglePageData(PageData(page));
}

QString Contents::exportAll()
{
    QString all;
    // Writes the records as stored, so added pages are included and language keys are not
    // translated.
    for (const PageData& page : pages_)
        all += page.exportXml() + QLatin1Char('\n');
    return all;
}

bool Contents::hasThisLanguage(const QString& languageId)
{
    // The flag is tested first because lang_ is null until setUp has made it.
    return langEnabled_ && lang_->hasThisLangID(languageId);
}

void Contents::changeLanguage(const QString& languageId)
{
    // Throws a QString, so a handler for std::exception does not catch it.
    if (!langEnabled_)
        throw QString("Lanuage is not enabled yet.");
    TamriskLogger::log("languageID  : " + languageId);
    lang_->changeLanguage(languageId);
}

} // namespace contents
