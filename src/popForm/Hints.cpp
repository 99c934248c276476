/*
 * Builds each ready-made dialog from a text, buttons and optional input fields, and passes it to
 * PopMenu1 with a callback for the answer. The answer is recognised by the title of the pressed
 * button, so a title serves both as label and as the value compared later. Titles come from the
 * language table, which is filled with fallbacks before it is read. The table and the preloader
 * clip are shared by all callers.
 */
#include "popForm/Hints.h"

#include "PopMenu1.h"
#include "TamriskLogger.h"
#include "contents/Contents.h"
#include "popForm/PopMenuContent.h"
#include "popForm/PopMenuEvent.h"
#include "popForm/PopMenuFields.h"

#include <memory>
#include <utility>

namespace popForm {

using platform::events::Event;

namespace {

// No identifying value is given to the button, only an empty variant. Two buttons with the same
// title in one dialog therefore cannot be told apart by the code that handles the answer.
std::shared_ptr<PopButtonData> button(const QString& title, unsigned frame, bool singleLine)
{
    return std::make_shared<PopButtonData>(title, frame, QVariant(), true, singleLine);
}

// A null event or one of another type gives an empty title, which counts as a refusal wherever the
// accepting title is not empty.
QString titleOf(Event* event)
{
    auto* answer = dynamic_cast<PopMenuEvent*>(event);
    return answer != nullptr ? answer->buttonTitle : QString("");
}

// The accepting button calls onDone with the answer; any other button calls
// onRefused, with the answer or with nothing.
platform::events::Callback answerByTitle(const QString& accepting, const platform::events::Callback& onDone,
                                         const platform::events::Callback& onRefused, bool refusalGetsTheAnswer)
{
    // Everything is captured by copy, because the references passed in may not outlive the call
    // that opens the dialog.
    return [=](Event* answer) {
        if (titleOf(answer) == accepting)
            onDone(answer);
        else if (onRefused && refusalGetsTheAnswer)
            onRefused(answer);
        else if (onRefused)
            onRefused();
    };
}

} // namespace

void Hints::makeSureTextsExist()
{
    // Without a language file the table is empty: the English texts stand in.
    if (contents::Contents::langEnabled())
        return;
    // The keys are held by pointer and read on each call, so a key changed by the program gets its
    // fallback under the new name.
    const std::pair<const QString*, const char*> fallbacks[] = {
        {&id_yes, "Yes"},         {&id_no, "No"},
        {&id_submit, "Submit"},   {&id_back, "Back"},
        {&id_search, "Search"},   {&id_please_wait, "Please wait"},
        {&id_no_internet, "Connection Error"},
    };
    auto& lang = contents::Contents::lang();
    // Only missing keys are written, so texts the program stored itself survive and repeated calls
    // change nothing.
    for (const auto& [key, text] : fallbacks)
        if (!lang.t().has(*key))
            lang.t().saveValue(*key, QString::fromLatin1(text));
}

QString Hints::text(const QString& key)
{
    makeSureTextsExist();
    return contents::Contents::lang().t().text(key);
}

void Hints::ask(const QString& title, const QString& question, const Callback& onDone, DisplayRef innerDisplayObject,
                const Callback& OnNotAccepted, int ButtonFrameYes, int ButtonFrameNo, unsigned descriptionFieldLines,
                const QString& extraDesctiptionLabel, const QVariant& defaultExtraDescription,
                const QString& extraDescriptionKeyboard)
{
    // Read once and used both as the button's title and as the accepting title, so the two cannot
    // differ.
    const QString yes = text(id_yes);
    std::shared_ptr<PopMenuFields> fields;
    // With 0 lines there is no input field and the content gets a null pointer for its fields.
    if (descriptionFieldLines > 0) {
        fields = std::make_shared<PopMenuFields>();
        fields->addField(extraDesctiptionLabel, defaultExtraDescription, extraDescriptionKeyboard, false, true, true,
                         descriptionFieldLines, 1, 1, 0, false, true);
    }
    const std::vector<PopButtonEntry> buttons{button(yes, unsigned(ButtonFrameYes), true),
                                              button(text(id_no), unsigned(ButtonFrameNo), addButtonsOnSingleLine)};
    // The 0 sets no closing time, so the question waits for a button. With the fallback texts, a
    // press titled "Yes" runs onDone, while "No" differs from it and runs OnNotAccepted without
    // the event.
    PopMenu1::popUp(title, std::nullopt,
                    std::make_shared<PopMenuContent>(question, fields, buttons, std::move(innerDisplayObject)), 0,
                    answerByTitle(yes, onDone, OnNotAccepted, false));
}

void Hints::getText(const QString& title, const QString& question, const QString& tagLable, const Callback& onDone,
                    const Callback& OnNotAccepted, const QString& keyboardType, bool isPassword,
                    DisplayRef innerDisplayObject, int ButtonFrameYes, int ButtonFrameNo,
                    const QString& defaultTextOnField)
{
    const QString submit = text(id_submit);
    auto fields = std::make_shared<PopMenuFields>();
    // The label also names the field: an answer's values are looked up by it, as answerSelector()
    // does with the search text.
    fields->addField(tagLable, defaultTextOnField, keyboardType, isPassword, true, true, 1);
    const std::vector<PopButtonEntry> buttons{button(submit, unsigned(ButtonFrameYes), true),
                                              button(text(id_back), unsigned(ButtonFrameNo), true)};
    // Unlike in ask(), the refusing callback receives the event too, so it can still read what was
    // typed.
    PopMenu1::popUp(title, std::nullopt,
                    std::make_shared<PopMenuContent>(question, fields, buttons, std::move(innerDisplayObject)), 0,
                    answerByTitle(submit, onDone, OnNotAccepted, true));
}

void Hints::show(const QString& str, bool canselable, int delyTime, DisplayRef displayObject, const QString& title,
                 const Callback& onClose, unsigned backButtonFrame, const QString& backButtonTitle)
{
    // Stays empty for a message that cannot be cancelled. Such a message ends by its timer or,
    // with a delay of 0, when something else closes or replaces it.
    std::vector<PopButtonEntry> buttons;
    if (canselable)
        buttons.emplace_back(
            button(backButtonTitle.isEmpty() ? text(id_back) : backButtonTitle, backButtonFrame, false));
    else
        makeSureTextsExist();
    // The button and the timer both end the message; its timer stops at a press.
    const Callback closed = [onClose] {
        // onClose is optional and runs without the event, so it cannot tell a press from the
        // timer.
        if (onClose)
            onClose();
    };
    // Only -1 selects the default: -1 becomes 3000, while 0 and 5000 pass through unchanged.
    const int closeOnTime = delyTime == -1 ? messageShowTime : delyTime;
    PopMenu1::popUp(title, std::nullopt, std::make_shared<PopMenuContent>(str, nullptr, buttons, std::move(displayObject)),
                    closeOnTime, closed, closed);
}

void Hints::noInternet(const QVariant&, const Callback& onClosed)
{
    show(text(id_no_internet), true, messageShowTime, nullptr, QString(""), onClosed);
}

void Hints::pleaseWait(const Callback& onClosed)
{
    const QString waitText = text(id_please_wait);
    // The clip is watched through a QPointer, so once it is destroyed the notice opens without it
    // instead of using a dangling pointer.
    DisplayRef preLoader = preLoader_ ? preLoader_->ref() : nullptr;
    // Without a callback the notice has no button, so the show time of 40000 bounds how long it
    // can stay. With one, it has a back button and no time limit.
    if (!onClosed) {
        PopMenu1::popUp(QString(""), std::nullopt,
                        std::make_shared<PopMenuContent>(waitText, nullptr, std::vector<PopButtonEntry>{}, preLoader),
                        pleaseWaitShowTime);
        return;
    }
    PopMenu1::popUp(QString(""), std::nullopt,
                    std::make_shared<PopMenuContent>(waitText, nullptr, std::vector<PopButtonEntry>{text(id_back)},
                                                     preLoader),
                    0, [onClosed](Event* answer) { onClosed(answer); });
}

void Hints::hide()
{
    PopMenu1::closeInstance();
}

void Hints::selector(const QString& title, const QString& text, const std::vector<PopButtonEntry>& buttonsList,
                     const Callback& onButtonSelected, const Callback& onSearchButton, unsigned defButtonFrame,
                     unsigned itemFrame, const Callback& onBackFUnction, int backButtonFrame, bool addBackButton,
                     const QString& defaultSearchTextToShow, unsigned filterButtonFrame, DisplayRef displayObject)
{
    // The parameter named text hides the static function, hence the qualified calls here.
    const QString searchText = Hints::text(id_search);
    std::vector<PopButtonEntry> entries;
    if (onSearchButton)
        entries.emplace_back(button(searchText, filterButtonFrame, true));
    if (addBackButton)
        entries.emplace_back(button(Hints::text(id_back), unsigned(backButtonFrame), true));
    // An empty entry separates the search and back buttons from the list, and is left out when
    // neither is present. With both buttons and three items, entries holds 1 + 1 + 1 + 3 = 6,
    // which is also the number logged below.
    if (!entries.empty())
        entries.emplace_back(QString(""));
    entries.insert(entries.end(), buttonsList.begin(), buttonsList.end());
    TamriskLogger::log("namesArray : " + QString::number(entries.size()));

    QString shown = text;
    // The caller's list is tested rather than entries, which may already hold the search and back
    // buttons.
    if (buttonsList.empty()) {
        // This key is not among the fallbacks of makeSureTextsExist(), so its English text is
        // supplied here.
        const std::optional<QString> noMatches = contents::Contents::lang().t().value(id_no_matches_found);
        shown = noMatches.value_or(QStringLiteral("No matches found")) + QLatin1Char('\n') + text;
    }
    std::shared_ptr<PopMenuFields> fields;
    if (onSearchButton) {
        fields = std::make_shared<PopMenuFields>();
        // The search text is at once the field's label, the search button's title and the key
        // under which the typed text is found in the answer.
        fields->addField(searchText, defaultSearchTextToShow);
    }
    auto content = std::make_shared<PopMenuContent>(shown, fields, entries, std::move(displayObject),
                                                    std::vector<unsigned>{defButtonFrame, defButtonFrame, itemFrame});
    // searchText is captured so that the answer is compared with the very text this dialog was
    // built with.
    PopMenu1::popUp(title, std::nullopt, content, 0,
                    [onButtonSelected, onSearchButton, onBackFUnction, searchText](Event* answer) {
                        answerSelector(onButtonSelected, onSearchButton, onBackFUnction, searchText, answer);
                    });
}

void Hints::answerSelector(const Callback& onButtonSelected, const Callback& onSearchButton,
                           const Callback& onBackFUnction, const QString& searchTag, Event* event)
{
    const QString title = titleOf(event);
    // The order of the tests decides when titles coincide: a list item titled like the back or
    // search button is handled as that button. An item reaches onButtonSelected only after both
    // tests fail, and then with the whole event.
    if (title == text(id_back)) {
        TamriskLogger::log("let this menu close");
        if (onBackFUnction)
            onBackFUnction();
    } else if (title == searchTag && onSearchButton) {
        auto* answer = dynamic_cast<PopMenuEvent*>(event);
        onSearchButton(answer != nullptr ? answer->field.value(searchTag).toString() : QString(""));
    } else if (onButtonSelected) {
        onButtonSelected(event);
    }
}

void Hints::setPreLoader(platform::display::Clip* preLoaderMC)
{
    makeSureTextsExist();
    // Only a guarded pointer is kept; the clip's lifetime stays with its owner.
    preLoader_ = preLoaderMC;
}

void Hints::controlLanguages()
{
    // Without a language file this supplies the submit text, so the test below can fail only when
    // a language file is in use.
    makeSureTextsExist();
    // What is thrown is a QString, so a handler for std::exception does not catch it.
    if (!contents::Contents::lang().t().has(id_submit))
        throw QString::fromUtf8("Add below tag to language.xml\n\n\t<id_submit>\n\t\t<fa>ثبت</fa>\n\t</id_submit>\n\n\n");
}

bool Hints::isOpen()
{
    return PopMenu1::isOpen();
}

} // namespace popForm
