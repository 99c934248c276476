#pragma once

#include "platform/display/Clip.h"
#include "platform/events/Callback.h"
#include "popForm/PopButtonData.h"

#include <QPointer>
#include <QString>
#include <QVariant>

#include <vector>

namespace popForm {

// The framework's ready-made dialogs on the general dialog PopMenu1: a
// message, a yes/no question, a question asking for one text, a please-wait
// notice, a pick list with an optional search, and the no-connection
// message. Each replaces the dialog on screen; the replaced one's callbacks
// are never called. Texts come from the language table by key, with English
// fallbacks when the application reads no language file.
class Hints
{
public:
    Hints() = delete;

    // The text keys; a program may point them at other keys.
    static inline QString id_yes = QStringLiteral("yes");
    static inline QString id_no = QStringLiteral("no");
    static inline QString id_submit = QStringLiteral("id_submit");
    static inline QString id_back = QStringLiteral("back");
    static inline QString id_search = QStringLiteral("search");
    static inline QString id_please_wait = QStringLiteral("please_wait");
    static inline QString id_no_internet = QStringLiteral("no_internet");
    static inline QString id_no_matches_found = QStringLiteral("no_matches_found");

    // Whether a question's "no" button shares the row of its "yes" button.
    static inline bool addButtonsOnSingleLine = true;
    static constexpr int messageShowTime = 3000;
    static constexpr int pleaseWaitShowTime = 40000;

    using Callback = platform::events::Callback;
    using DisplayRef = platform::display::Ref<platform::display::DisplayObject>;

    // "yes" calls onDone (with the answer when it takes one); any other
    // button calls OnNotAccepted with nothing.
    static void ask(const QString& title, const QString& question, const Callback& onDone,
                    DisplayRef innerDisplayObject = nullptr, const Callback& OnNotAccepted = {}, int ButtonFrameYes = 1,
                    int ButtonFrameNo = 1, unsigned descriptionFieldLines = 0,
                    const QString& extraDesctiptionLabel = QString::fromUtf8("توضیح:"),
                    const QVariant& defaultExtraDescription = QString(""),
                    const QString& extraDescriptionKeyboard = QStringLiteral("default"));
    static void getText(const QString& title, const QString& question, const QString& tagLable,
                        const Callback& onDone, const Callback& OnNotAccepted = {},
                        const QString& keyboardType = QStringLiteral("default"), bool isPassword = false,
                        DisplayRef innerDisplayObject = nullptr, int ButtonFrameYes = 1, int ButtonFrameNo = 1,
                        const QString& defaultTextOnField = QString(""));
    // delyTime: -1 is the message show time, 0 keeps it until a button.
    static void show(const QString& str, bool canselable = true, int delyTime = -1, DisplayRef displayObject = nullptr,
                     const QString& title = QString(""), const Callback& onClose = {}, unsigned backButtonFrame = 1,
                     const QString& backButtonTitle = QString(""));
    // The first argument is ignored, so that it can serve as a listener.
    static void noInternet(const QVariant& fakeInput = {}, const Callback& onClosed = {});
    static void pleaseWait(const Callback& onClosed = {});
    // Closes the general dialog; no answer callback runs.
    static void hide();
    static void selector(const QString& title, const QString& text, const std::vector<PopButtonEntry>& buttonsList,
                         const Callback& onButtonSelected, const Callback& onSearchButton = {},
                         unsigned defButtonFrame = 1, unsigned itemFrame = 2, const Callback& onBackFUnction = {},
                         int backButtonFrame = 1, bool addBackButton = true,
                         const QString& defaultSearchTextToShow = QString(""), unsigned filterButtonFrame = 1,
                         DisplayRef displayObject = nullptr);
    static void setPreLoader(platform::display::Clip* preLoaderMC);
    // Throws, for the developer, when the language file lacks the submit text.
    static void controlLanguages();
    static bool isOpen();

    // The text of a key, after making sure a text table exists.
    static QString text(const QString& key);

private:
    static void makeSureTextsExist();
    static void answerSelector(const Callback& onButtonSelected, const Callback& onSearchButton,
                               const Callback& onBackFUnction, const QString& searchTag,
                               platform::events::Event* event);

    static inline QPointer<platform::display::Clip> preLoader_;
};

} // namespace popForm
