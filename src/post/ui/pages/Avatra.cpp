/*
 * Lets the user choose, edit and delete one picture, which is held on screen by image_ and as
 * bytes in photo. A new picture goes from the menu to the gallery or camera, through
 * imageDelivered into the editor, and on to adopt, which stores it, shows it and calls
 * onSelectImage. Deleting asks first, then clears both copies and calls onDeleteImage. These steps
 * finish in later callbacks, which check that the page still exists before they touch it.
 */
#include "post/ui/pages/Avatra.h"

#include "BitmapEffects.h"
#include "DeviceImage.h"
#include "DevicePrefrence.h"
#include "Obj.h"
#include "appManager/displayContentElemets/LightImage.h"
#include "contents/Config.h"
#include "contents/Contents.h"
#include "photoEditor/PhotoEdit.h"
#include "platform/files/Folders.h"
#include "platform/runtime/ClassRegistry.h"
#include "popForm/PopButtonData.h"
#include "popForm/PopMenuEvent.h"
#include "post/ui/pages/Hints.h"

#include <QDir>

namespace post::ui::pages {

using appManager::displayContentElemets::LightImage;
using platform::events::Callback;
using platform::files::File;

PLATFORM_REGISTER_CLASS(post::ui::pages::Avatra)

namespace {

QString textOr(const QString& key, const QString& fallback)
{
    // A text that is present but empty counts as missing, so a caption is not left blank by an
    // empty entry.
    const std::optional<QString> text = contents::Contents::lang().t().value(key);
    return text && !text->isEmpty() ? *text : fallback;
}

double setting(const QString& name)
{
    return contents::Contents::config().value(name).toDouble();
}

// The picture both entries take on the desktop build; none elsewhere.
std::optional<File> desktopFallback()
{
    if (!DevicePrefrence::isItPC())
        return std::nullopt;
    // A relative name is taken from the desktop folder; an absolute path is used as it stands.
    const QString path = QDir::isAbsolutePath(Avatra::desktopPicture)
                             ? Avatra::desktopPicture
                             : platform::files::Folders::desktop() + QStringLiteral("/") + Avatra::desktopPicture;
    return File(path);
}

bool namesNoPicture(const QString& url)
{
    // Only the part after the last slash counts: "photos/null" and "photos/" name no picture,
    // "photos/a.jpg" does. Without a slash lastIndexOf gives -1, so the whole string is tested.
    const QString last = url.mid(url.lastIndexOf(QLatin1Char('/')) + 1);
    return last.isEmpty() || last == u"null";
}

} // namespace

Avatra::Avatra()
    : image_(Obj::findThisClass<LightImage>(this, true))
{
    // The image part is required, while the two buttons may be absent. The exception is a QString,
    // so a handler for std::exception does not catch it.
    if (image_ == nullptr)
        throw QString("Avatra needs a LightImage among its parts");
    // setBtn has to run first, since bindButtons works on the pointers it finds.
    setBtn();
    bindButtons();
}

void Avatra::setBtn()
{
    add = Obj::get(QStringLiteral("add_mc"), this);
    remove = Obj::get(QStringLiteral("remove_mc"), this);
}

void Avatra::bindButtons()
{
    if (add != nullptr)
        Obj::setButton(add, Callback::bind(this, &Avatra::selectImage));
    if (remove != nullptr)
        Obj::setButton(remove, Callback::bind(this, &Avatra::removeImage));
}

void Avatra::setup(const QString& imageUrl_p, const std::optional<QByteArray>& byteArray_p, bool crop_p,
                   const Callback& onDeleteImage_p, const Callback& onSelectImage_p)
{
    // crop is stored before anything is shown, because show reads it.
    crop = crop_p;
    onDeleteImage = onDeleteImage_p;
    onSelectImage = onSelectImage_p;
    if (remove != nullptr)
        remove->setVisible(!namesNoPicture(imageUrl_p));
    // Bytes win over the URL, and the delete button then appears even if the URL names no picture.
    if (byteArray_p) {
        photo = byteArray_p;
        show(*byteArray_p);
        if (remove != nullptr)
            remove->setVisible(true);
        return;
    }
    photo.reset();
    if (imageUrl_p.isEmpty()) {
        image_->unloadPicture();
        return;
    }
    image_->setUp(imageUrl_p, !crop);
    // photo was cleared above, so it stays empty if the image has no bitmap at this point.
    // Otherwise it holds a fresh JPEG of the shown picture, not the bytes behind the URL.
    if (const auto* shown = image_->getBitmapData())
        photo = BitmapEffects::createJPG(*shown);
}

void Avatra::selectImage()
{
    buttonArray();
}

void Avatra::buttonArray()
{
    const std::vector<popForm::PopButtonEntry> entries = {
        std::make_shared<popForm::PopButtonData>(textOr(QStringLiteral("gallery_l"), QStringLiteral("گالری")), 2, GALLRY),
        std::make_shared<popForm::PopButtonData>(textOr(QStringLiteral("camera_l"), QStringLiteral("دوربین")), 2, CAMERA),
    };
    // The menu may be answered after this page is gone; the QPointer is null by then and the
    // callback does nothing.
    QPointer<Avatra> self(this);
    Hints::selector(textOr(QStringLiteral("selectImage_l"), QStringLiteral("انتخاب تصویر")), QString(""), entries,
                    Callback([self](popForm::PopMenuEvent* event) {
                        if (self == nullptr || event == nullptr)
                            return;
                        const QString chosen = event->buttonID.toString();
                        // The choice is told by the entry's id, not its caption, so translated
                        // captions do not affect it.
                        if (chosen == GALLRY)
                            self->openGallary();
                        else if (chosen == CAMERA)
                            self->openCamera();
                    }));
}

void Avatra::openGallary()
{
    QPointer<Avatra> self(this);
    DeviceImage::loadImageFromGallery([self] { if (self != nullptr) self->imageDelivered(); }, std::nullopt,
                                      setting(QStringLiteral("imageW")), setting(QStringLiteral("imageH")),
                                      desktopFallback());
}

void Avatra::openCamera()
{
    QPointer<Avatra> self(this);
    DeviceImage::getCameraImage([self] { if (self != nullptr) self->imageDelivered(); },
                                setting(QStringLiteral("imageW")), setting(QStringLiteral("imageH")),
                                desktopFallback());
}

void Avatra::imageDelivered()
{
    // Without a decoded picture there is nothing to edit, and the current one stays.
    if (!DeviceImage::imageBitmapData)
        return;
    // A copy is taken because DeviceImage's fields are shared, and the editor reports back only
    // later.
    const QByteArray delivered = DeviceImage::imageBytes.value_or(QByteArray());
    QPointer<Avatra> self(this);
    // Saved or left, the editor ends here: an edited picture is taken as a
    // JPEG, else the picture as it came.
    const auto done = [self, delivered] {
        if (self == nullptr)
            return;
        const std::optional<platform::graphics::Bitmap> edited = photoEditor::PhotoEdit::image();
        self->adopt(edited ? BitmapEffects::createJPG(*edited) : delivered);
    };
    photoEditor::PhotoEdit::Edit(*DeviceImage::imageBitmapData, done, QString(), done);
}

void Avatra::adopt(const QByteArray& bytes)
{
    // photo is replaced before onSelectImage runs, so an owner that reads it from the callback
    // gets the new picture.
    photo = bytes;
    show(bytes);
    if (remove != nullptr)
        remove->setVisible(true);
    if (onSelectImage)
        onSelectImage();
}

void Avatra::show(const QByteArray& bytes)
{
    // setup passes the same !crop for a URL, so both kinds of source follow one setting.
    image_->setUpBytes(bytes, !crop);
}

void Avatra::removeImage()
{
    QPointer<Avatra> self(this);
    Hints::ask(QString(""), textOr(QStringLiteral("askDeletImageProfile"), QStringLiteral("آیا از حذف این تصویر اطمینان دارید؟")),
               Callback([self] {
                   if (self != nullptr)
                       self->onRemoveImageFile();
               }));
}

void Avatra::onRemoveImageFile()
{
    // Both copies are cleared before the owner is told, so onDeleteImage finds the picture already
    // gone.
    photo.reset();
    image_->unloadPicture();
    if (onDeleteImage)
        onDeleteImage();
}

} // namespace post::ui::pages
