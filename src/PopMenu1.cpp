#include "PopMenu1.h"

#include "Obj.h"
#include "TamriskLogger.h"
#include "platform/runtime/ClassRegistry.h"
#include "platform/system/Random.h"
#include "popForm/PopMenuContenDisplay.h"

#include <algorithm>

PLATFORM_REGISTER_CLASS(PopMenu1)

PopMenu1::PopMenu1()
{
    instance = this;
    contenty0 = myContent->y();
    contenth0 = myContent->height0;
    titley0 = titleContainerMC->y();
    titleBack_ = Obj::get(QStringLiteral("title_cont"), this);
    titleBackY0_ = titleBack_->y();
    panelY0_ = panel() != nullptr ? panel()->y() : 0;
    cancelY0_ = cancelButton() != nullptr ? cancelButton()->y() : 0;
    iconY0_ = icon() != nullptr ? icon()->y() : 0;
}

PopMenu1::~PopMenu1() = default;

void PopMenu1::popUp(const QString& title, std::optional<popForm::PopMenuTypes> type,
                     std::shared_ptr<popForm::PopMenuContent> content, int closeOnTime,
                     const platform::events::Callback& onButtonSelects,
                     const platform::events::Callback& onClosedByTimer, const platform::events::Callback& onClose)
{
    // Without the layout's dialog (a program without screens) nothing is shown.
    if (!instance) {
        TamriskLogger::log("PopMenu1 is not in the layout: no dialog for", title);
        return;
    }
    // Every dialog starts at the design places; only tall content moves them.
    instance->myContent->localHeight(0);
    instance->titleContainerMC->setY(titley0);
    instance->myContent->setY(contenty0);
    instance->carryTheCard(0, 0);
    TamriskLogger::log("POP 2 MENU OPENED " + QString::number(platform::system::Random::unit()));
    instance->popUp2(title, type, std::move(content), closeOnTime, onButtonSelects, onClosedByTimer, onClose);
    if (maxPageHeight != 0 && instance->myContent->laidOutHeight() > contenth0)
        instance->growForTallContent();
}

void PopMenu1::growForTallContent()
{
    popForm::PopMenuContenDisplay& body = *myContent;
    const double d = body.laidOutHeight() - contenth0;
    // The visible band, in stage coordinates.
    const double T = -(maxPageHeight - staticStageHeight) / 2;
    const double B = staticStageHeight + (maxPageHeight - staticStageHeight) / 2;

    platform::display::Container& titleParent = *titleContainerMC->parent();
    const double bandTop = titleParent.globalToLocal(QPointF(0, T)).y();
    titleContainerMC->setY(std::max(titley0 - d, bandTop));

    platform::display::Container& bodyParent = *body.parent();
    const QPointF titleBottom = titleContainerMC->localToGlobal(QPointF(0, titleContainerMC->height()));
    const double y = std::max(contenty0 - d, bodyParent.globalToLocal(titleBottom).y());
    body.setY(y);

    const double bandBottom = bodyParent.globalToLocal(QPointF(0, B)).y();
    const double bottom = std::min(y + contenth0 + d, bandBottom);
    body.localHeight(bottom - y - contenth0);
    body.updateScrollheight();
    carryTheCard(titleContainerMC->y() - titley0, y - contenty0);
    coverTheWindow(bodyParent.localToGlobal(QPointF(0, bottom)));
}

// The grown window reaches past the card's greatest height: the card follows
// it, so that no row of a long list shows beside the card.
void PopMenu1::coverTheWindow(const QPointF& windowBottom)
{
    platform::display::DisplayObject* card = panel();
    if (card == nullptr)
        return;
    // Below the window as far as a design card reaches below its content.
    const double margin = panelMargin - (contenty0 - panelY0_);
    const double bottom = card->parent()->globalToLocal(windowBottom).y() + margin;
    card->setHeight(std::max(card->height(), bottom - card->y()));
}

void PopMenu1::carryTheCard(double titleMove, double bodyMove)
{
    titleBack_->setY(titleBackY0_ + titleMove);
    // Left behind, the cancel button (white on the title's blue) would lie
    // unseen over the card's first row and take its taps.
    if (cancelButton() != nullptr)
        cancelButton()->setY(cancelY0_ + titleMove);
    if (icon() != nullptr)
        icon()->setY(iconY0_ + titleMove);
    if (panel() != nullptr)
        panel()->setY(panelY0_ + bodyMove);
}

void PopMenu1::makeHeightDynamic(double newStageHieght, double applicationStageSize)
{
    maxPageHeight = newStageHieght;
    staticStageHeight = applicationStageSize;
}

void PopMenu1::closeInstance()
{
    if (instance)
        static_cast<popForm::PopMenu*>(instance.data())->close();
}

bool PopMenu1::isOpen()
{
    return instance && instance->show;
}

popForm::PopMenuDispatcher* PopMenu1::dispatcher()
{
    return instance ? &instance->popDispatcher : nullptr;
}

double PopMenu1::width()
{
    return instance ? instance->getContentWidth() : 0;
}

double PopMenu1::height()
{
    return instance ? instance->getContentHeight() : 0;
}

bool PopMenu1::isExists()
{
    return !instance.isNull();
}
