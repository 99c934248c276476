/*
 * Shows one survey question and writes the user's answer straight into the shared question record.
 * setUp stores the record, moves to the frame for its type and lets that frame choose which answer
 * part is wired. Each part reports through a callback that updates the record, so no separate step
 * collects the answers. Whether a question is locked is decided while its part is set up, from the
 * answer the record holds at that moment.
 */
#include "post/ui/linkItem/SurveyLinkItem.h"

#include "TamriskLogger.h"
#include "appManager/displayContentElemets/TitleText.h"
#include "platform/display/TextField.h"
#include "platform/events/Event.h"
#include "platform/runtime/ClassRegistry.h"
#include "platform/screens/Parts.h"
#include "popForm/PopField.h"
#include "post/ui/pages/Q4.h"
#include "post/ui/pages/Rate.h"

#include <algorithm>

namespace post::ui::linkItem {

using appManager::displayContentElemets::TitleText;
using platform::events::Callback;
using platform::screens::part;
using popForm::PopField;
using post::ui::pages::Q4;
using post::ui::pages::Rate;

PLATFORM_REGISTER_CLASS(post::ui::linkItem::SurveyLinkItem)

namespace {

// Type is a floating-point number. NaN and infinity become 0, because converting them to int is
// undefined in C++.
int typeOf(const SurveyLinkItem::Question& question)
{
    return std::isfinite(question.Type) ? int(question.Type) : 0;
}

} // namespace

bool SurveyLinkItem::isKnownType(const Question& question)
{
    const int type = typeOf(question);
    // Comparing with the truncated value rejects fractions: 2.5 becomes 2, differs from it and
    // counts as unknown. NaN becomes 0 and fails as well.
    return question.Type == type && type >= rateType && type <= choiceType;
}

contents::LinkData SurveyLinkItem::linkTo(const Record& question)
{
    contents::LinkData link;
    link.dynamicData = QVariant::fromValue(question);
    return link;
}

// The parts take the taps; the row itself opens nothing.
SurveyLinkItem::SurveyLinkItem() : LinkItem(true, false) {}

void SurveyLinkItem::setUp(const contents::LinkData& linkData)
{
    myLinkData = linkData;
    question_ = linkData.dynamicData.value<Record>();
    if (question_ == nullptr) {
        TamriskLogger::log("A survey row was given no question");
        // A blank record stands in, so the code below and the answer callbacks can dereference
        // question_ freely.
        question_ = std::make_shared<Question>();
    }
    gotoAndStop(isKnownType(*question_) ? typeOf(*question_) : otherTypeFrame);
    part<TitleText>(*this, QStringLiteral("question_mc")).setUp(question_->Title);
    // The frame is tested instead of the type, so every unknown type arrives here as frame 4 and
    // falls to the default branch.
    switch (currentFrame()) {
    case rateType:
        return setUpStars();
    case textType:
        return setUpText();
    case choiceType:
        return setUpOptions();
    default:
        TamriskLogger::log("A survey question of a type without an answer part:", question_->Type);
    }
}

void SurveyLinkItem::setUpStars()
{
    Rate& stars = part<Rate>(*this, QStringLiteral("rate_mc"));
    // Read before the widget is set up, because that call already writes an answer; read later, an
    // untouched question would look answered and be locked.
    const bool answered = !question_->_answer.isEmpty();
    // The callback shares ownership of the record but only watches the widget, so the record
    // outlives the row if need be.
    const Record question = question_;
    QPointer<Rate> widget(&stars);
    // The widget answers at once too: an untouched question holds "0".
    stars.setup(answered ? question_->_answer.toInt() : 0, Callback([question, widget] {
                    if (widget != nullptr)
                        question->_answer = QString::number(widget->scor);
                }));
    stars.setTouchChildren(!answered);
    stars.setTouchEnabled(!answered);
}

void SurveyLinkItem::setUpText()
{
    PopField& field = part<PopField>(*this, QStringLiteral("answerText_mc"));
    const bool answered = !question_->_answer.isEmpty();
    field.setUp(QString(""), answered ? question_->_answer : QString(""), QStringLiteral("default"), false, true, true,
                1, 1, 1, 0);
    const Record question = question_;
    QPointer<PopField> typed(&field);
    // Both events write the whole current text, so the record follows the field without a submit
    // step.
    const Callback write([question, typed] {
        if (typed != nullptr)
            question->_answer = typed->text();
    });
    field.addEventListener(PopField::RENDER, write);
    field.addEventListener(PopField::CHANGE, write);
    field.setEnabled(!answered);
}

void SurveyLinkItem::setUpOptions()
{
    const QList<webservice::type::QusetionOptionsModel>& options = question_->QusetionOptions;
    if (options.size() > optionParts)
        TamriskLogger::log("A survey question offers", options.size(), "options; the row shows the first",
                           optionParts);
    const bool chosen = question_->UserAnswerId > 0;
    QPointer<SurveyLinkItem> self(this);
    for (int i = 0; i < optionParts; ++i) {
        Q4* shown = option(i);
        shown->setVisible(i < options.size());
        // Parts beyond the last option stay hidden, and skipping them keeps options[i] within
        // range. With two options, q_0 and q_1 are set up and q_2 and q_3 are hidden.
        if (i >= options.size())
            continue;
        shown->setup(options[i].Id, options[i].Title, Callback([self](int id) {
                         if (self != nullptr)
                             self->choose(id);
                     }),
                     question_->UserAnswerId);
        shown->setTouchEnabled(!chosen);
        shown->setTouchChildren(!chosen);
    }
}

void SurveyLinkItem::choose(int optionId)
{
    // The record is updated first, then the visible options are marked so that the one with this
    // Id is selected. The lock is not touched here, so the choice can still change.
    question_->UserAnswerId = optionId;
    for (int i = 0; i < optionParts; ++i)
        if (Q4* shown = option(i); shown->visible())
            shown->IsSelected(shown->Id == optionId);
}

Q4* SurveyLinkItem::option(int index) const
{
    return &part<Q4>(*this, QStringLiteral("q_%1").arg(index));
}

void SurveyLinkItem::imSelected(Event* event)
{
    // Stops the tap from travelling on to listeners further up; a call without an event is
    // allowed.
    if (event != nullptr)
        event->stopPropagation();
}

double SurveyLinkItem::height() const
{
    // The lowest edge of the visible children counts, not their sum: edges at 60 and 140 give 140
    // + 32 = 172. With nothing visible the height is 32.
    double bottom = 0;
    for (const auto& child : children())
        if (child->visible())
            bottom = std::max(bottom, child->y() + child->height());
    return bottom + gapBelow;
}

} // namespace post::ui::linkItem
