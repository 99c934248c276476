#pragma once

#include "platform/display/Clip.h"
#include "platform/files/File.h"
#include "platform/graphics/Bitmap.h"

#include <QByteArray>
#include <QPointer>
#include <QRectF>
#include <QString>

#include <functional>
#include <optional>
#include <variant>
#include <vector>

namespace platform::events {
class KeyboardEvent;
}

namespace photoEditor {

class EditorToolbar;
class PhotoPrevew;

// The full-screen photo editor that the layout places once: a caller hands
// it a picture, the user turns, crops, draws on it or adds stamps, steps back
// and forward through the edits and saves (the caller's callback reads
// `image`) or leaves. Its services are static and act on the one editor of
// the layout.
//
// Every history entry is a full copy of a picture; the history has no limit
// of entries but a byte budget, above which the oldest entries are dropped
// (never the current one).
class PhotoEdit : public platform::display::Clip
{
    Q_OBJECT
public:
    using Bitmap = platform::graphics::Bitmap;
    using File = platform::files::File;
    using Picture = std::variant<Bitmap, QByteArray, File, QString>;

    static inline const QString notInLayout = QStringLiteral("PHOTO EDIT IS NOT EXISTS!!!!");
    static inline const QString notSetUp = QStringLiteral("You should call PhotoEdit.setUp() first.");
    // Ahead of every other back-key listener of the system.
    static constexpr int backKeyPriority = 1000000;
    // A setting of ours: the bytes the history may hold.
    static inline qint64 historyBudget = qint64(512) * 1024 * 1024;

    Q_INVOKABLE PhotoEdit();
    ~PhotoEdit() override;

    // Lays the editor out over the rectangle (its parent's coordinates).
    static void setUp(const QRectF& pageRectangle, bool autoSaveOnDevice = true);
    // Opens the editor on a bitmap, encoded bytes, a file or a file path;
    // defaultTool names a toolbar part to press at once ("crop_mc").
    static void Edit(const Picture& image, std::function<void()> onEdited, const QString& defaultTool = {},
                     std::function<void()> onCanceld = {});
    // A new copy of the current picture, or none.
    static std::optional<Bitmap> image();
    // The stamp tool's picture files; shows the stamp button.
    static void addStamps(const std::vector<File>& stampFiles);

    // For the toolbar and the tools.
    static void updateImage(const Bitmap& bitmap);
    static bool undo();
    static bool redo();
    static void save();
    static void close();
    // The current history bitmap itself (none without a history).
    static const Bitmap* getImage();
    // The preview's crop of it by a rectangle of the image area.
    static std::optional<Bitmap> getImage(const QRectF& rs);
    static QRectF imageAreaRectangle();
    static QRectF mainRectangle();
    static QRectF PageRectangle();
    static void removePhotoPrevew();
    static void resetPhotoPrevew();

    // Whether the layout has an editor and it has been set up.
    static bool isSetUp() { return editor_ && editor_->pageRect_.has_value(); }
    // The editor of the layout, or none.
    static PhotoEdit* editor() { return editor_; }
    EditorToolbar* toolbar() const { return button_mc; }
    PhotoPrevew* preview() const { return preview_.get(); }
    bool isOpen() const { return open_; }
    std::size_t historySize() const { return imageHistory.size(); }
    std::size_t historyIndex() const { return imageIndex; }

private:
    static PhotoEdit& theEditor();
    void layOut(const QRectF& pageRectangle);
    void stageResized();
    void startEditing(const Bitmap& picture);
    void showCurrent();
    void keepToBudget();
    void show();
    void hide();
    void keyDown(platform::events::KeyboardEvent* event);

    static inline QPointer<PhotoEdit> editor_;
    static inline bool AutoSaveOnDevice = true;

    platform::display::DisplayObject* back_mc;
    EditorToolbar* button_mc;
    std::vector<Bitmap> imageHistory;
    std::size_t imageIndex = 0;
    std::function<void()> onDone;
    std::function<void()> onCanceeld;
    QString selectedToolOnStartUp;
    std::optional<QRectF> pageRect_;
    QRectF imageArea_;
    platform::display::Ref<PhotoPrevew> preview_;
    bool open_ = false;
    bool listensToResize_ = false;
    // Openings whose picture is still being decoded; only the last one opens.
    unsigned opening_ = 0;
};

}  // namespace photoEditor
