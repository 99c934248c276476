#pragma once

#include "post/webservice/type/BaseResult.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>

#include <cmath>

namespace post::webservice::type {

// One option of a multiple-choice survey question.
struct QusetionOptionsModel {
    Q_GADGET
    Q_PROPERTY(int Id MEMBER Id)
    Q_PROPERTY(QString Title MEMBER Title)
public:
    int Id = 0;
    QString Title;

    friend bool operator==(const QusetionOptionsModel&, const QusetionOptionsModel&) = default;
};

// One survey question. Type 1 is a rating of 0 to 5 stars, 2 a free text,
// 3 a choice among the options. _answer and UserAnswerId are filled on the
// device: the stars or the text, and the chosen option.
struct AdminQuestionListRespondResultModel : BaseResult {
    Q_GADGET
    Q_PROPERTY(double Id MEMBER Id)
    Q_PROPERTY(QString Title MEMBER Title)
    Q_PROPERTY(double Type MEMBER Type)
    Q_PROPERTY(QString _answer MEMBER _answer)
    Q_PROPERTY(int UserAnswerId MEMBER UserAnswerId)
    Q_PROPERTY(QList<post::webservice::type::QusetionOptionsModel> QusetionOptions MEMBER QusetionOptions)
public:
    double Id = std::nan("");
    QString Title;
    double Type = std::nan("");
    QString _answer;
    int UserAnswerId = 0;
    QList<QusetionOptionsModel> QusetionOptions;

    // No option chosen and no answer given; untapped stars read "0".
    bool isUnanswered() const { return UserAnswerId == 0 && (_answer.isEmpty() || _answer == u"0"); }

    friend bool operator==(const AdminQuestionListRespondResultModel&, const AdminQuestionListRespondResultModel&) = default;
};

// The questions of an open survey.
struct AdminQuestionListRespond {
    Q_GADGET
    Q_PROPERTY(double ErrorId MEMBER ErrorId)
    Q_PROPERTY(QVariant ErrorTitle MEMBER ErrorTitle)
    Q_PROPERTY(QList<post::webservice::type::AdminQuestionListRespondResultModel> Result MEMBER Result)
public:
    double ErrorId = std::nan("");
    QVariant ErrorTitle;
    QList<AdminQuestionListRespondResultModel> Result;

    // The page takes only a clean answer; any other shows the title and goes back.
    bool accepted() const { return ErrorId == 0; }
    // A clean answer without questions, or whose first question has no
    // text, means that no survey is open.
    bool hasOpenSurvey() const { return !Result.isEmpty() && !Result.first().Title.isEmpty(); }
};

} // namespace post::webservice::type
