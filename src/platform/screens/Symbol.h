#pragma once

#include "platform/display/Clip.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/Graphics.h"
#include "platform/graphics/Filters.h"
#include "platform/text/TextEngine.h"

#include <QString>

#include <optional>
#include <vector>

namespace platform::screens {

// Where a description was read, for messages.
struct Origin {
    QString file;
    int line = 0;
    QString text() const { return QStringLiteral("%1:%2").arg(file).arg(line); }
};

// A text field as a screen file describes it.
struct TextPart {
    double width = 100;
    double height = 100;
    text::TextFormat format;
    QString content;
    bool html = false;
    bool multiline = false;
    bool wordWrap = false;
    bool embedded = true;
    bool selectable = false;
    bool password = false;
    bool border = false;
    quint32 borderColor = 0x000000;
    bool background = false;
    quint32 backgroundColor = 0xFFFFFF;
    int maxChars = 0;
    std::optional<QString> restrict;
    text::AutoSize autoSize = text::AutoSize::None;
    text::FieldType type = text::FieldType::Display;
};

struct Keyframe {
    int frame;
    display::Pose pose;
    display::Tween tween;
};

// One child of a symbol's timeline: what it is, where it stands, on which
// frames, and how it moves.
struct Part {
    enum class Kind { Instance, Shape, Text, Bitmap };
    Kind kind = Kind::Shape;
    Origin origin;
    QString name;  // empty: the platform names it
    display::Pose pose;
    // Unset: the part keeps what its class chose when it was built (a widget
    // that starts hidden stays hidden until it shows itself).
    std::optional<bool> visible;
    int firstFrame = 1;
    int lastFrame = 0;  // 0: to the end of the timeline
    std::vector<Keyframe> keys;
    QString mask;  // the instance name of a sibling part
    display::MaskMode maskMode = display::MaskMode::Hard;
    std::vector<graphics::Filter> filters;

    QString symbol;  // Instance
    display::Graphics drawing;  // Shape
    TextPart text;  // Text and icons
    QString imagePath;  // Bitmap: decoded when a part first shows it
    bool smoothing = true;  // Bitmap
};

// A symbol: a clip's timeline with its parts, linked to a class or not.
struct Symbol {
    Origin origin;
    QString name;
    QString linkage;  // a qualified class name ("post.ui.pages.Login2"), or empty
    // Whether this is the class's own symbol (class=), the one made when the
    // class is made by name, or one more look of it (base=).
    bool ownsClass = false;
    int frames = 1;
    std::vector<display::FrameLabel> labels;
    std::vector<Part> parts;
};

}  // namespace platform::screens
