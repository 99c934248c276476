#pragma once

#include "appManager/displayContentElemets/LightImage.h"
#include "platform/display/Clip.h"
#include "platform/events/Callback.h"

#include <QByteArray>
#include <QPointer>
#include <QString>

#include <optional>

namespace post::ui::pages {

// A picture widget placed in a page's layout: it shows a picture from an
// address or from bytes, lets the user take a new one from the gallery or
// the camera through the photo editor, and keeps the result as JPEG bytes in
// `photo` for the page to send. A remove button clears it after a question.
class Avatra : public platform::display::Clip
{
    Q_OBJECT
public:
    static inline const QString GALLRY = QStringLiteral("GALLRY");
    static inline const QString CAMERA = QStringLiteral("CAMERA");
    // A setting of ours: the picture both entries load on the desktop build,
    // a name in the user's desktop folder (or a full path).
    static inline QString desktopPicture = QStringLiteral("images.jpg");

    Q_INVOKABLE Avatra();

    // The chosen or shown picture; none when there is none.
    std::optional<QByteArray> photo;

    void setup(const QString& imageUrl_p = QString(""), const std::optional<QByteArray>& byteArray_p = std::nullopt,
               bool crop_p = true, const platform::events::Callback& onDeleteImage_p = nullptr,
               const platform::events::Callback& onSelectImage_p = nullptr);
    // Opens the source selector.
    void buttonArray();
    // Forgets the picture, empties the picture element and tells the page.
    void onRemoveImageFile();

    appManager::displayContentElemets::LightImage* image() const { return image_; }
    platform::display::DisplayObject* removeButton() const { return remove; }

protected:
    // Finds the two buttons; a subclass with other names overrides it and
    // calls bindButtons() from its own constructor.
    virtual void setBtn();
    void bindButtons();

    virtual void selectImage();
    virtual void openGallary();
    virtual void openCamera();
    virtual void removeImage();

    QPointer<platform::display::DisplayObject> add;
    QPointer<platform::display::DisplayObject> remove;
    bool crop = true;

private:
    void imageDelivered();
    void adopt(const QByteArray& bytes);
    void show(const QByteArray& bytes);

    QPointer<appManager::displayContentElemets::LightImage> image_;
    platform::events::Callback onDeleteImage;
    platform::events::Callback onSelectImage;
};

} // namespace post::ui::pages
