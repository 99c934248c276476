#pragma once

#include "contents/displayPages/LinkItem.h"
#include "post/webservice/type/AdminQuestionListRespond.h"

#include <QPointer>

#include <memory>

namespace post::ui::pages {
class Q4;
}

namespace post::ui::linkItem {

// One question of a survey. The row shows the frame of the question's type
// and writes the answer into the question record it was given, which the
// survey page holds too: stars (frame 1) and text (frame 2) into `_answer`,
// the chosen option (frame 3) into `UserAnswerId`. A question already
// answered is shown locked. A question of another type shows its title alone
// (frame 4). A tap beside the parts does nothing.
class SurveyLinkItem : public contents::displayPages::LinkItem
{
    Q_OBJECT
public:
    using Question = webservice::type::AdminQuestionListRespondResultModel;
    using Record = std::shared_ptr<Question>;

    static constexpr int rateType = 1;
    static constexpr int textType = 2;
    static constexpr int choiceType = 3;
    static constexpr int otherTypeFrame = 4;
    static constexpr int optionParts = 4;
    // Room between one question's parts and the next question.
    static constexpr double gapBelow = 32;

    // Whether the row has a frame and an answer part for the question's type.
    static bool isKnownType(const Question& question);
    // A link whose dynamic data is the question record.
    static contents::LinkData linkTo(const Record& question);

    Q_INVOKABLE SurveyLinkItem();

    void setUp(const contents::LinkData& linkData) override;
    void imSelected(Event* event = nullptr) override;
    // The parts shown, without the options left hidden, and the gap below them.
    double height() const override;

    // The record the row shows; none before setUp.
    const Record& question() const { return question_; }

private:
    void setUpStars();
    void setUpText();
    void setUpOptions();
    void choose(int optionId);
    pages::Q4* option(int index) const;

    Record question_;
};

} // namespace post::ui::linkItem
