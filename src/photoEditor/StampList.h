#pragma once

#include "photoEditor/EditorDefault.h"
#include "platform/files/File.h"

#include <vector>

namespace photoEditor {

class StampItem;

// The stamp tool: a row of stamp pictures; a tap puts one on the picture,
// a press drags it, two fingers turn and scale it, a release on the remove
// button takes it off, and save flattens the stamps into the picture on white.
class StampList : public EditorDefault
{
    Q_OBJECT
public:
    Q_INVOKABLE StampList();

    static void addStamps(const std::vector<platform::files::File>& stampFiles) { stampFile = stampFiles; }
    static inline std::vector<platform::files::File> stampFile;

    bool saveAndClose() override;

    platform::display::Container* stamps() const { return stamps_.get(); }
    platform::display::Container* workArea() const { return stamp_container_mc; }
    StampItem* held() const { return held_; }
    void addStamp(const platform::files::File& file);

private:
    static StampItem* stampOf(platform::display::DisplayObject* node);
    void release();

    platform::display::Container* stamp_container_mc;
    platform::display::Clip* remove_mc;
    platform::display::Container* stampList_mc;
    platform::display::Ref<platform::display::Container> stamps_;
    StampItem* held_ = nullptr;
};

}  // namespace photoEditor
