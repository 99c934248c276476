#pragma once

#include "post/ui/pages/SubmitRequestImage.h"
#include "post/ui/pages/SubmitRequestPage.h"

#include <QPointer>

namespace post::ui::pages {

// The truck order's photo page "submitrequestPage2": an optional photo of
// the load, kept in the order's photo file.
class SubmitReuestPage4Ui : public SubmitRequestPage
{
    Q_OBJECT
public:
    Q_INVOKABLE SubmitReuestPage4Ui();

    SubmitRequestImage* image() const { return imageFile_mc; }

private:
    QPointer<SubmitRequestImage> imageFile_mc;
};

} // namespace post::ui::pages
