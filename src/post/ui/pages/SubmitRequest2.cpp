/*
 * Edits an order's title, weight, packing size and photo, writing each change straight into the
 * shared order. The constructor fills the fields from the order, and setUp() later creates the
 * service that supplies the sizes. Tapping the packing part loads them, sizesArrived() offers them
 * in a selector, and sizeChosen() stores the pick and redraws. The gate only asks for some weight
 * text; the limits are judged in checkWeight() when the button is tapped. A stored photo is
 * decoded through a callback and shown after the page is built.
 */
#include "post/ui/pages/SubmitRequest2.h"

#include "FileManager.h"
#include "Obj.h"
#include "TamriskLogger.h"
#include "platform/files/File.h"
#include "platform/runtime/ClassRegistry.h"
#include "platform/screens/Parts.h"
#include "popForm/Hints.h"
#include "popForm/PopButtonData.h"
#include "popForm/PopField.h"
#include "popForm/PopMenuEvent.h"
#include "post/ui/pages/Hints.h"
#include "post/ui/pages/SubmitRequestImage.h"
#include "post/webservice/service/GetLafaf.h"
#include "restPymService/RestPymEvent.h"
#include "wrokersJob/WorkerFunctions.h"

#include <QImage>

namespace post::ui::pages {

using platform::display::Clip;
using platform::events::Callback;
using platform::files::File;
using platform::screens::part;
using popForm::PopField;
using post::webservice::service::GetLafaf;
using restPymService::RestPymEvent;

PLATFORM_REGISTER_CLASS(post::ui::pages::SubmitRequest2)

namespace {
constexpr unsigned sizeEntryLook = 2;
}

SubmitRequest2::SubmitRequest2()
    : SubmitRequestPage(QStringLiteral("submitrequest3")),
      Title_mc(&part<PopField>(*this, "Title_mc")),
      Weight_mc(&part<PopField>(*this, "Weight_mc")),
      unit_mc(&part<Clip>(*this, "unit_mc")),
      imageFile_mc(&part<SubmitRequestImage>(*this, "imageFile_mc"))
{
    unit_mc->stop();
    // Without packing there is no size to choose, so the part gets no tap handler.
    if (order().LafafStatus > 0)
        Obj::setButton(unit_mc, Callback::bind(this, &SubmitRequest2::openSizes));
    showPacking();

    Title_mc->setUp(QStringLiteral("عنوان:"), order().Title, QStringLiteral("default"), false, true, true, 1, 1, 1, 0,
                    {}, false, false, QStringLiteral("next"));
    Title_mc->onEnterPressed([this] { Weight_mc->activateKeyBoard(); });
    onChange(*Title_mc, [this] { order().Title = Title_mc->text(); });

    Weight_mc->setUp(QStringLiteral("وزن:"), order().Weight, QStringLiteral("decimal"));
    // Each edit tests the gate again, so emptying the weight closes it and typing opens it.
    onChange(*Weight_mc, [this] {
        order().Weight = Weight_mc->text();
        checkGate();
    });

    // The gate tests for non-empty text, so "0" opens it; checkWeight() then refuses that value on
    // the tap.
    setUpGate({QStringLiteral("Weight")}, Callback::bind(this, &SubmitRequest2::checkWeight));
    showPhoto();
    checkGate();
}

SubmitRequest2::~SubmitRequest2()
{
    // The service exists only once setUp() has run; a request still under way is cancelled before
    // its owner goes.
    if (sizes != nullptr)
        cancelServic(sizes.get());
}

void SubmitRequest2::setUp(const contents::PageData&)
{
    sizes.reset(new GetLafaf(true, true));
    addServecCalled(sizes.get());
    sizes->addEventListener(RestPymEvent::CONNECTION_ERROR, Callback::bind(this, &SubmitRequest2::sizesFailed));
    sizes->addEventListener(RestPymEvent::SERVER_RESULT, Callback::bind(this, &SubmitRequest2::sizesArrived));
    // First results and updates share one handler, so an update that follows a result opens the
    // selector anew.
    sizes->addEventListener(RestPymEvent::SERVER_RESULT_UPDATE, Callback::bind(this, &SubmitRequest2::sizesArrived));
}

PopField* SubmitRequest2::sizeValue() const
{
    return Obj::get<PopField>(QStringLiteral("sizeValue_mc"), unit_mc);
}

void SubmitRequest2::showPacking()
{
    const int packing = order().LafafStatus;
    const bool sized = packing > 0 && !order().Volume.isEmpty();
    // An envelope (1) goes to frame 2 without a size and to 1 + 3 = 4 with one; a box (2) goes to
    // 3 or 5, and no packing to 1.
    unit_mc->gotoAndStop(sized ? packing + withSizeFrame : packing + 1);
    if (!sized)
        return;
    // The size field is looked up only after the frame change, since it is present just on the
    // frames with a size.
    if (PopField* size = sizeValue())
        size->setUp(QStringLiteral("اندازه:"), order().Volume, QStringLiteral("default"), false, false);
}

void SubmitRequest2::openSizes()
{
    if (sizes == nullptr)
        return;
    // Both outcomes, sizesArrived() and sizesFailed(), take this waiting notice down again.
    Hints::pleaseWait();
    sizes->load();
}

void SubmitRequest2::sizesArrived()
{
    Hints::hide();
    const auto& reply = sizes->data();
    // The result is dereferenced further down, so an empty one is turned away here together with
    // reported errors.
    if (reply.ErrorId != 0 || reply.Result.holdsNothing()) {
        Hints::show(reply.ErrorTitle.toString());
        return;
    }
    std::vector<popForm::PopButtonEntry> entries;
    // The row's Id travels as the button's ID and comes back in sizeChosen(). The lambda is
    // generic so that it serves both lists whatever their row types.
    const auto add = [&entries](const auto& rows) {
        for (const auto& row : rows)
            entries.emplace_back(std::make_shared<popForm::PopButtonData>(row.Title, sizeEntryLook, row.Id));
    };
    if (order().LafafStatus == 1)
        add(reply.Result->Pocket);
    else
        add(reply.Result->Box);
    const QString prompt = baseParcelType(order().ParcelType) == 1 ? envelopePrompt : parcelPrompt;
    popForm::Hints::selector(QString(""), prompt, entries, Callback::bind(this, &SubmitRequest2::sizeChosen));
}

void SubmitRequest2::sizeChosen(popForm::PopMenuEvent* event)
{
    // Without a valid ID no size was picked, and the order keeps its former one.
    if (event == nullptr || !event->buttonID.isValid())
        return;
    // The title is kept for display and the ID as the number in Lafaf; showPacking() then sees a
    // non-empty Volume and moves to the frame with a size.
    order().Volume = event->buttonTitle;
    order().Lafaf = event->buttonID.toInt();
    showPacking();
}

void SubmitRequest2::sizesFailed()
{
    Hints::hide();
    Hints::noInternet();
}

void SubmitRequest2::checkWeight()
{
    const double weight = readNumber(order().Weight);
    const int type = baseParcelType(order().ParcelType);
    QString refusal;
    // Written as a negation so that a weight that is not a number is refused too; a plain "weight
    // <= 0" would let it pass.
    if (!(weight > 0))
        refusal = noWeight;
    else if (type == 1 && weight > envelopeMaximum)
        refusal = envelopeLimit;
    else if (type == 2 && weight > parcelMaximum)
        refusal = parcelLimit;
    else if (order().ParcelServiceType == 3 && weight > specialMaximum)
        refusal = text(specialLimitKey);
    // Null means that no rule matched. An empty but non-null text would still hold the user back.
    if (!refusal.isNull()) {
        Hints::show(refusal);
        return;
    }
    goNext();
}

void SubmitRequest2::showPhoto()
{
    // A photo kept in tempFile takes precedence over the one stored in the order, and nothing
    // needs decoding.
    if (tempFile) {
        setUpPhoto(*imageFile_mc, keptPhoto());
        return;
    }
    // The picture is reset first, so the element shows no photo while decoding runs or if it
    // fails.
    setUpPhoto(*imageFile_mc, std::nullopt);
    if (order().FileName.isEmpty())
        return;
    // The answer may come after the page is gone, so the callback checks a guarded pointer.
    QPointer<SubmitRequest2> self(this);
    wrokersJob::WorkerFunctions::base64ToByte(order().FileName, Callback([self](const QVariantList& answer) {
                                                  if (self != nullptr)
                                                      self->photoDecoded(answer);
                                              }));
}

// The picture element serves files of the application's own folders only,
// so the decoded file is shown by its bytes and then let go.
void SubmitRequest2::photoDecoded(const QVariantList& answer)
{
    const QString path = answer.size() == 1 ? answer[0].toString() : QString();
    const File decoded(path);
    // The bytes must be in memory before the file is deleted below. An unexpected answer gives an
    // empty path, which skips both reading and deleting.
    const FileManager::Bytes bytes = !path.isEmpty() && decoded.exists() ? FileManager::loadFile(decoded) : nullptr;
    if (!path.isEmpty() && decoded.exists())
        FileManager::deleteFile(decoded);
    // Bytes that do not form a readable image are refused as well. The log uses value(0), which
    // gives an invalid value on an empty list where an index would be out of range.
    if (bytes == nullptr || QImage::fromData(*bytes).isNull()) {
        TamriskLogger::log(QStringLiteral("The order's photo could not be decoded:"), answer.value(0));
        return;
    }
    setUpPhoto(*imageFile_mc, *bytes);
}

} // namespace post::ui::pages
