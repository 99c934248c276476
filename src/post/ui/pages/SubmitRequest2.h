#pragma once

#include "platform/runtime/LaterOwned.h"
#include "popForm/PopField.h"
#include "post/ui/pages/SubmitRequestImage.h"
#include "post/ui/pages/SubmitRequestPage.h"

#include <QPointer>

namespace popForm {
class PopMenuEvent;
}

namespace post::webservice::service {
class GetLafaf;
}

namespace post::ui::pages {

// The order's details page "submitrequest2": title, weight in grams, the
// packing size from the server's list and a photo of the item.
class SubmitRequest2 : public SubmitRequestPage
{
    Q_OBJECT
public:
    // The frames of the packing part: none, envelope, box, then the two with their size.
    static constexpr int withSizeFrame = 3;

    static inline const QString noWeight = QStringLiteral("لطفا وزن مرسوله را وارد نمایید");
    static inline const QString envelopeLimit = QStringLiteral("وزن مجاز برای هر پاکت حد اکثر 2000 گرم می باشد");
    static inline const QString parcelLimit = QStringLiteral("وزن مجاز برای هر بسته حد اکثر 40 کیلو گرم می باشد");
    static inline const QString envelopePrompt = QStringLiteral("اندازه پاکت خود را انتخاب نمایید");
    static inline const QString parcelPrompt = QStringLiteral("اندازه بسته خود را انتخاب نمایید");
    // The language text of the special service's weight limit.
    static inline const QString specialLimitKey = QStringLiteral("specialServiceWeightLimit");

    static constexpr double envelopeMaximum = 2000;
    static constexpr double parcelMaximum = 40000;
    static constexpr double specialMaximum = 30000;

    Q_INVOKABLE SubmitRequest2();
    ~SubmitRequest2() override;

    void setUp(const contents::PageData& pageData) override;

    popForm::PopField* titleField() const { return Title_mc; }
    popForm::PopField* weightField() const { return Weight_mc; }
    platform::display::Clip* unit() const { return unit_mc; }
    SubmitRequestImage* image() const { return imageFile_mc; }
    // The size shown in the packing part; none on the frames without one.
    popForm::PopField* sizeValue() const;

private:
    void showPacking();
    void openSizes();
    void sizesArrived();
    void sizeChosen(popForm::PopMenuEvent* event);
    void sizesFailed();
    void checkWeight();
    void showPhoto();
    void photoDecoded(const QVariantList& answer);

    QPointer<popForm::PopField> Title_mc;
    QPointer<popForm::PopField> Weight_mc;
    QPointer<platform::display::Clip> unit_mc;
    QPointer<SubmitRequestImage> imageFile_mc;
    platform::runtime::LaterOwned<post::webservice::service::GetLafaf> sizes;
};

} // namespace post::ui::pages
