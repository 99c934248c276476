#pragma once

#include <QObject>
#include <QString>
#include <QVariant>

#include <cmath>
#include <optional>

namespace post::webservice::type {

// Moves a nested "Result" between its typed model and the plain record the
// JSON mapper fills, so that an answer whose "Result" is null leaves it
// holding nothing (the mapper would otherwise put a fresh instance there,
// which no reader could tell from an empty answer).
class NullableResultMapping {
public:
    // Every member of the model under its own name.
    static QVariant plainOf(const QVariant& model);
    static bool isNothing(const QVariant& plain) { return !plain.isValid() || plain.isNull(); }
    // Fills the model from a plain record by the mapper's rules; false (and
    // a log line) for a value that is no record.
    static bool fill(QVariant& model, const QVariant& plain);
};

// A nested "Result" that starts as a new instance and holds nothing only
// after an answer sends null.
template <class Model>
class NullableResult {
public:
    NullableResult() : model_(Model()) {}

    bool holdsNothing() const { return !model_.has_value(); }
    explicit operator bool() const { return model_.has_value(); }
    Model& operator*() { return *model_; }
    const Model& operator*() const { return *model_; }
    Model* operator->() { return &*model_; }
    const Model* operator->() const { return &*model_; }

    QVariant plain() const
    {
        return model_ ? NullableResultMapping::plainOf(QVariant::fromValue(*model_)) : QVariant();
    }
    void setPlain(const QVariant& plain)
    {
        if (NullableResultMapping::isNothing(plain)) {
            model_.reset();
            return;
        }
        QVariant model = QVariant::fromValue(model_.value_or(Model()));
        if (NullableResultMapping::fill(model, plain))
            model_ = model.template value<Model>();
    }

private:
    std::optional<Model> model_;
};

// The error id of an envelope whose "Result" is a nested model.
struct NullableResultEnvelope {
    Q_GADGET
    Q_PROPERTY(double ErrorId MEMBER ErrorId)
public:
    double ErrorId = std::nan("");
};

// The reply envelope of an operation whose "Result" is a nested model. A
// reply model derives from it and declares the two other members:
//   Q_PROPERTY(QString ErrorTitle MEMBER ErrorTitle)
//   Q_PROPERTY(QVariant Result READ resultValue WRITE setResultValue)
// so that the reply check sees a "Result" that holds nothing as missing.
template <class Model, class Title = QString>
struct NullableResultRespond : NullableResultEnvelope {
    Title ErrorTitle;
    NullableResult<Model> Result;

    QVariant resultValue() const { return Result.plain(); }
    void setResultValue(const QVariant& plain) { Result.setPlain(plain); }
};

} // namespace post::webservice::type
