#pragma once

#include "contents/displayElements/ContentNameDispatcher.h"

namespace contents::displayElements {

// The page-id button whose links append to the history.
class ContentNameDispacherLevelEdt : public ContentNameDispatcher
{
    Q_OBJECT
public:
    Q_INVOKABLE ContentNameDispacherLevelEdt() : ContentNameDispatcher(-1, 0) {}
};

} // namespace contents::displayElements
