/*
 * Keeps the edited pictures as a list with a current index and shows the current one in a preview.
 * Edit loads a picture, sometimes through an asynchronous decode, and startEditing begins a fresh
 * history with it. Tools add results through updateImage, while undo and redo only move the index;
 * all three then rebuild the preview through showCurrent. save and close run the caller's
 * callbacks and hide the editor. The static methods work on the instance in editor_, and setUp
 * must come before a picture is shown, because the preview needs the image area.
 */
#include "photoEditor/PhotoEdit.h"

#include "AnimData.h"
#include "DeviceImage.h"
#include "FileManager.h"
#include "TamriskLogger.h"
#include "photoEditor/EditorToolbar.h"
#include "photoEditor/PhotoPrevew.h"
#include "photoEditor/StampList.h"
#include "platform/events/Keyboard.h"
#include "platform/events/KeyboardEvent.h"
#include "platform/runtime/ClassRegistry.h"
#include "platform/runtime/Runtime.h"
#include "platform/screens/Parts.h"
#include "sliderMenu/SliderManager.h"
#include "stageManager/StageManager.h"

namespace photoEditor {

using platform::display::DisplayObject;
using platform::display::InputMode;
using platform::events::KeyboardEvent;
using platform::runtime::Runtime;
using stageManager::StageManager;

PLATFORM_REGISTER_CLASS(photoEditor::PhotoEdit)

PhotoEdit::PhotoEdit()
    : back_mc(&platform::screens::part<DisplayObject>(*this, "back_mc")),
      button_mc(&platform::screens::part<EditorToolbar>(*this, "button_mc"))
{
    // The instance built last becomes the one the static methods use. It starts hidden and without
    // touch until show.
    editor_ = this;
    setVisible(false);
    setAlpha(0);
    setTouchEnabled(false);
    setTouchChildren(false);
    if (Runtime* runtime = Runtime::current())
        runtime->application().addEventListener(KeyboardEvent::KEY_DOWN,
                                                platform::events::Callback::bind(this, &PhotoEdit::keyDown), false,
                                                backKeyPriority);
}

// Takes the key listener off, so the application cannot call into a destroyed editor.
PhotoEdit::~PhotoEdit()
{
    if (Runtime* runtime = Runtime::current())
        runtime->application().removeEventListener(KeyboardEvent::KEY_DOWN,
                                                   platform::events::Callback::bind(this, &PhotoEdit::keyDown));
}

// Throws the message as a QString, so a handler must catch that type.
PhotoEdit& PhotoEdit::theEditor()
{
    if (editor_.isNull())
        throw notInLayout;
    return *editor_;
}

// The save setting is stored even without an editor. That case is only logged here, whereas
// theEditor throws.
void PhotoEdit::setUp(const QRectF& pageRectangle, bool autoSaveOnDevice)
{
    AutoSaveOnDevice = autoSaveOnDevice;
    if (editor_.isNull()) {
        for (int i = 0; i < 7; ++i)
            TamriskLogger::log(notInLayout);
        return;
    }
    editor_->layOut(pageRectangle);
    // The flag keeps repeated calls from adding more resize listeners; the guarded pointer covers
    // a dispatcher that outlives the editor.
    if (!editor_->listensToResize_) {
        editor_->listensToResize_ = true;
        QPointer<PhotoEdit> self = editor_;
        StageManager::eventDispatcher().addEventListener(stageManager::StageManagerEvent::STAGE_RESIZED, [self] {
            if (self)
                self->stageResized();
        });
    }
}

// The image area is in the editor's own coordinates, so it starts at 0,0 whatever the page's
// position. A page of 600 x 1000 with a toolbar 100 high leaves 600 x 900, and the toolbar's
// origin goes to y 1000.
void PhotoEdit::layOut(const QRectF& pageRectangle)
{
    setX(pageRectangle.x());
    setY(pageRectangle.y());
    back_mc->setWidth(pageRectangle.width());
    back_mc->setHeight(pageRectangle.height());
    button_mc->setX(0);
    button_mc->setY(pageRectangle.height());
    imageArea_ = QRectF(0, 0, pageRectangle.width(), pageRectangle.height() - button_mc->H);
    pageRect_ = pageRectangle;
    button_mc->setUp(imageArea_);
}

void PhotoEdit::stageResized()
{
    layOut(StageManager::stageRect());
    const QRectF delta = StageManager::stageDelta();
    // Replaces the position layOut has just set, so it must come after. A delta 40 wide and 60
    // high with y 10 gives x -20 and y -20.
    setX(-delta.width() / 2);
    setY(-delta.height() / 2 + delta.y());
}

void PhotoEdit::Edit(const Picture& image, std::function<void()> onEdited, const QString& defaultTool,
                     std::function<void()> onCanceld)
{
    PhotoEdit& editor = theEditor();
    editor.selectedToolOnStartUp = defaultTool;
    editor.onDone = std::move(onEdited);
    editor.onCanceeld = std::move(onCanceld);
    // Each call takes a new number, and a decode that finishes with an older one is ignored: if a
    // second Edit starts while the first still decodes, the first sees 2 instead of its 1 and
    // stops. A bitmap needs no decoding and opens at once.
    const unsigned opening = ++editor.opening_;
    if (const auto* bitmap = std::get_if<Bitmap>(&image)) {
        editor.startEditing(*bitmap);
        return;
    }
    std::optional<QByteArray> bytes;
    if (const auto* b = std::get_if<QByteArray>(&image)) {
        bytes = *b;
    } else {
        const File file = std::holds_alternative<File>(image) ? std::get<File>(image) : File(std::get<QString>(image));
        const FileManager::Bytes read = FileManager::loadFile(file);
        // An unreadable file ends the call without opening the editor or running a callback.
        if (!read)
            return;
        bytes = *read;
    }
    QPointer<PhotoEdit> self = &editor;
    DeviceImage::resizeLoadedImage(
        [self, opening] {
            if (!self || self->opening_ != opening || !DeviceImage::imageBitmapData)
                return;
            self->startEditing(*DeviceImage::imageBitmapData);
        },
        DeviceImage::none, DeviceImage::none, bytes, false);
}

// The history is emptied first, so undo cannot reach pictures of an earlier session. The old
// preview goes at once, without a fade. The start tool is pressed last, when there is a current
// picture for it to work on.
void PhotoEdit::startEditing(const Bitmap& picture)
{
    imageIndex = 0;
    imageHistory.clear();
    show();
    if (preview_) {
        removeChild(preview_.get());
        preview_.reset();
    }
    updateImage(picture);
    button_mc->select(selectedToolOnStartUp);
}

std::optional<PhotoEdit::Bitmap> PhotoEdit::image()
{
    if (editor_.isNull() || editor_->imageHistory.empty())
        return std::nullopt;
    return editor_->imageHistory[editor_->imageIndex].clone();
}

void PhotoEdit::addStamps(const std::vector<File>& stampFiles)
{
    StampList::addStamps(stampFiles);
    theEditor().button_mc->showStampButton();
}

// Entries after the current one are dropped before the new one is added: with A, B, C and index 1,
// adding D leaves A, B, D and index 2. An empty history skips the erase, whose start would lie
// past the end.
void PhotoEdit::updateImage(const Bitmap& bitmap)
{
    PhotoEdit& editor = theEditor();
    auto& history = editor.imageHistory;
    if (!history.empty())
        history.erase(history.begin() + static_cast<std::ptrdiff_t>(editor.imageIndex) + 1, history.end());
    // Pixels are copied on write, so the caller's later changes stay its own.
    history.push_back(bitmap.clone());
    editor.imageIndex = history.size() - 1;
    editor.keepToBudget();
    editor.showCurrent();
}

// Drops entries from the front and lowers the index with each, so it keeps pointing at the same
// picture. With 512 MiB allowed, five entries of 120 MiB and index 4, one goes, leaving 480 MiB
// and index 3. The loop stops at index 0, so a single picture over the budget stays.
void PhotoEdit::keepToBudget()
{
    const auto bytesOf = [](const Bitmap& b) { return qint64(b.image().sizeInBytes()); };
    qint64 total = 0;
    for (const Bitmap& b : imageHistory)
        total += bytesOf(b);
    std::size_t dropped = 0;
    while (total > historyBudget && imageIndex > 0) {
        total -= bytesOf(imageHistory.front());
        imageHistory.erase(imageHistory.begin());
        --imageIndex;
        ++dropped;
    }
    if (dropped > 0)
        TamriskLogger::log(QStringLiteral("The edit history is over its budget; oldest entries dropped: ") +
                           QString::number(dropped));
}

bool PhotoEdit::undo()
{
    PhotoEdit& editor = theEditor();
    // An empty history also has index 0, so it is refused here too.
    if (editor.imageIndex == 0) {
        TamriskLogger::log(QStringLiteral("Undo is not available"));
        return false;
    }
    --editor.imageIndex;
    editor.showCurrent();
    return true;
}

bool PhotoEdit::redo()
{
    PhotoEdit& editor = theEditor();
    // Adding one to the index avoids size() - 1, which would wrap round for an empty history.
    if (editor.imageIndex + 1 >= editor.imageHistory.size()) {
        TamriskLogger::log(QStringLiteral("Redo is not available"));
        return false;
    }
    ++editor.imageIndex;
    editor.showCurrent();
    return true;
}

// Needs a history that is not empty. The old preview stays on the display until its fade ends, so
// the two pictures overlap for a while.
void PhotoEdit::showCurrent()
{
    if (preview_)
        preview_->killMe();
    preview_ = platform::display::make<PhotoPrevew>(imageHistory[imageIndex]);
    addChild(preview_);
    // The toolbar stays on top of the picture.
    addChild(button_mc);
}

void PhotoEdit::save()
{
    PhotoEdit& editor = theEditor();
    if (AutoSaveOnDevice && !editor.imageHistory.empty())
        DeviceImage::saveImageToGallery(editor.imageHistory[editor.imageIndex].clone(), [] {});
    if (editor.onDone) {
        // A copy is called, so replacing onDone during the call cannot destroy the function that
        // is running. The history is still whole here, so the callback can read image().
        const std::function<void()> onEdited = editor.onDone;
        onEdited();
    }
    editor.hide();
}

// The history is emptied before the callback, so image() gives none inside it. The cancel callback
// runs only for an editor that is open.
void PhotoEdit::close()
{
    PhotoEdit& editor = theEditor();
    editor.imageHistory.clear();
    editor.imageIndex = 0;
    if (editor.open_ && editor.onCanceeld) {
        const std::function<void()> onCanceld = editor.onCanceeld;
        onCanceld();
    }
    editor.hide();
}

// The pointer holds only until the history next changes.
const PhotoEdit::Bitmap* PhotoEdit::getImage()
{
    PhotoEdit& editor = theEditor();
    return editor.imageHistory.empty() ? nullptr : &editor.imageHistory[editor.imageIndex];
}

std::optional<PhotoEdit::Bitmap> PhotoEdit::getImage(const QRectF& rs)
{
    PhotoEdit& editor = theEditor();
    if (!editor.preview_)
        return std::nullopt;
    return editor.preview_->crop(rs);
}

QRectF PhotoEdit::imageAreaRectangle()
{
    PhotoEdit& editor = theEditor();
    return editor.preview_ ? editor.preview_->imageRect() : QRectF();
}

QRectF PhotoEdit::mainRectangle()
{
    PhotoEdit& editor = theEditor();
    if (!editor.pageRect_)
        throw notSetUp;
    return editor.imageArea_;
}

QRectF PhotoEdit::PageRectangle()
{
    return theEditor().pageRect_.value_or(QRectF());
}

// Works on editor_ directly, so without an editor it does nothing instead of throwing. Only
// visibility changes; imageAreaRectangle and cropping still work while the preview is hidden.
void PhotoEdit::removePhotoPrevew()
{
    if (editor_ && editor_->preview_)
        editor_->preview_->setVisible(false);
}

void PhotoEdit::resetPhotoPrevew()
{
    if (editor_ && editor_->preview_)
        editor_->preview_->setVisible(true);
}

void PhotoEdit::show()
{
    if (platform::display::Stage* s = stage())
        s->touch().setInputMode(InputMode::Gesture);
    open_ = true;
    setVisible(true);
    setTouchEnabled(true);
    setTouchChildren(true);
    AnimData::fadeIn(this);
    sliderMenu::SliderManager::lock(true);
}

// open_ and touch go off before the fade starts, so the back key and taps stop at once. The input
// mode is put back only when the fade ends, if the editor still exists.
void PhotoEdit::hide()
{
    open_ = false;
    setTouchEnabled(false);
    setTouchChildren(false);
    setVisible(false);
    sliderMenu::SliderManager::unLock();
    QPointer<PhotoEdit> self = this;
    AnimData::fadeOut(this, [self] {
        if (!self)
            return;
        if (platform::display::Stage* s = self->stage())
            s->touch().setInputMode(InputMode::None);
        self->setVisible(false);
    });
}

void PhotoEdit::keyDown(KeyboardEvent* event)
{
    namespace Keyboard = platform::events::Keyboard;
    // Shown and taking input: hidden at once on save or exit, whatever the fade.
    if (event->keyCode() != Keyboard::BACK || !open_)
        return;
    // While open, the editor keeps the key from the default action and from later listeners. With
    // a tool open, this leaves only the tool.
    event->preventDefault();
    event->stopImmediatePropagation();
    button_mc->exitTapped();
}

}  // namespace photoEditor
