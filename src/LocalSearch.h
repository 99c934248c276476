#pragma once

#include "platform/display/Clip.h"
#include "platform/events/Callback.h"

#include <QPointer>
#include <QString>

namespace popForm {
class PopField;
}

// A search bar drawn in the editor: a form field, a search icon and a clear
// button. Each time the user closes the field's editor the page's search
// function gets the field's text; while the field holds text the clear
// button stands in for the icon. A clear empties the field and searches "".
class LocalSearch : public platform::display::Clip
{
    Q_OBJECT
public:
    // The field is the first child of the form-field class; "closeBtn_mc" and
    // "icon_mc" are found by name. A missing part is a layout fault.
    Q_INVOKABLE LocalSearch();

    // The search function takes the text; title is the field's text now. A
    // page calls it again to put a chosen value into the bar.
    void setup(const platform::events::Callback& SerachFun_fun, const QString& title = QString(""));
    // Empties the field, as the clear button does.
    void close();

    popForm::PopField* field() const { return searchTitle; }
    platform::display::Clip* clearButton() const { return closeBtn; }
    platform::display::Clip* icon() const { return iconMC; }

private:
    void showParts();
    void fieldChanged();
    void clear();
    void search(const QString& text);

    QPointer<popForm::PopField> searchTitle;
    QPointer<platform::display::Clip> closeBtn;
    QPointer<platform::display::Clip> iconMC;
    platform::events::Callback _serachFun;
};
