/*
 * Keeps a search bar's field, clear button and icon in step and passes the text to the page's
 * search function. Two paths lead to a search: the field's CHANGE event through fieldChanged, and
 * clear, used by the button and by close. Both update the parts before they call the search
 * function.
 */
#include "LocalSearch.h"

#include "Obj.h"
#include "platform/runtime/ClassRegistry.h"
#include "platform/screens/Parts.h"
#include "popForm/PopField.h"

using platform::display::Clip;
using platform::events::Callback;
using popForm::PopField;

PLATFORM_REGISTER_CLASS(LocalSearch)

LocalSearch::LocalSearch()
    : searchTitle(Obj::findThisClass<PopField>(this)),
      closeBtn(&platform::screens::part<Clip>(*this, QStringLiteral("closeBtn_mc"))),
      iconMC(&platform::screens::part<Clip>(*this, QStringLiteral("icon_mc")))
{
    if (searchTitle == nullptr)
        throw QString("LocalSearch needs a form field among its children");
}

// Calls no search itself: a title given here only changes what the bar shows.
void LocalSearch::setup(const Callback& SerachFun_fun, const QString& title)
{
    _serachFun = SerachFun_fun;
    searchTitle->setUp(QString(""), title);
    searchTitle->addEventListener(PopField::CHANGE, Callback::bind(this, &LocalSearch::fieldChanged));
    Obj::setButton(closeBtn, Callback::bind(this, &LocalSearch::clear));
    closeBtn->setVisible(false);
    showParts();
}

void LocalSearch::close()
{
    clear();
}

void LocalSearch::showParts()
{
    const QString text = searchTitle->text();
    closeBtn->setVisible(!text.isEmpty());
    iconMC->setVisible(!closeBtn->visible());
}

void LocalSearch::fieldChanged()
{
    showParts();
    search(searchTitle->text());
}

void LocalSearch::clear()
{
    searchTitle->setText(QString(""));
    // Writing the text raises no change of the field: the bar and the page
    // would stay as they were before the clear.
    showParts();
    search(QString(""));
}

void LocalSearch::search(const QString& text)
{
    // Before setup there is no function, and a close then only empties the bar.
    if (_serachFun)
        _serachFun(text);
}
