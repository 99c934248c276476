#pragma once

#include <QString>
#include <QVariant>

#include <memory>

namespace popForm {

// A dialog button with options: its own id, skin frame, picture and data.
class PopButtonData
{
public:
    explicit PopButtonData(const QString& Title, unsigned ButtonFrame = 1, const QVariant& Id = {},
                           bool Selectable = true, bool addInSingleLine = false, bool ignoreButtonTypesForLining = true,
                           const QString& imageURL = QString(""), const QVariant& DynamicData = {});

    QString title;
    // Invalid while the button has none.
    QVariant id;
    // False: a divider or a caption row that ignores taps.
    bool selectable = true;
    // The button may share a row with its single-line neighbours.
    bool singleLine = false;
    // 0 hides the button; it still takes its index and answers the back key.
    unsigned buttonFrame = 1;
    QString buttonImage = QString("");
    // The button may join a row whose previous button has another skin frame.
    bool ignoreButtonFrameOnLining = true;
    // Handed back as the answer's buttonData.
    QVariant dynamicData;
};

// One entry of a dialog's button list: a plain title, "" (a spacer), or a
// button with options, shared with the caller who made it.
class PopButtonEntry
{
public:
    PopButtonEntry(const QString& title) : text_(title.isNull() ? QString("") : title) {}
    PopButtonEntry(const char* title) : text_(QString::fromUtf8(title)) {}
    PopButtonEntry(std::shared_ptr<PopButtonData> data) : data_(std::move(data)) {}

    // The options, none for a plain title or a spacer.
    PopButtonData* data() const { return data_.get(); }
    const std::shared_ptr<PopButtonData>& sharedData() const { return data_; }
    // The plain entry's text; "" for a button with options.
    const QString& text() const { return text_; }

    bool isSpacer() const { return !data_ && text_.isEmpty(); }
    bool isHidden() const { return data_ && data_->buttonFrame == 0; }
    // What the button shows and the back and cancel names are matched with.
    QString title() const { return data_ ? data_->title : text_; }
    // The id the back and cancel rules answer with: the data's id, else the text.
    QVariant nameId() const { return data_ ? data_->id : QVariant(text_); }

private:
    QString text_;
    std::shared_ptr<PopButtonData> data_;
};

} // namespace popForm
