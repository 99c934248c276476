#pragma once

#include "LogCapture.h"
#include "dataManager/FreshStores.h"
#include "netManager/urlSaver/URLSaver.h"
#include "platform/display/Bitmap.h"
#include "platform/files/File.h"
#include "platform/files/Folders.h"
#include "platform/screens/Library.h"
#include "velqor/FuncManager.h"
#include "wrokersJob/WorkerFunctions.h"
#include "wrokersJob/WorkerTestSupport.h"

#include "support/EventPump.h"

#include <QTemporaryDir>

// The display elements on the manual clock, with their screens, pictures in
// the application's storage folder, a record of the requests sent to the
// workers (the in-process stand-by answers them) and fresh stores.
class ElementsTest : public FreshStoresTest
{
protected:
    ElementsTest()
    {
        previousData_ = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", dataHome_.path().toUtf8());
        drainFrameQueue();
        library.add(R"(<screens>
  <symbol name="LightImage" class="appManager.displayContentElemets.LightImage">
    <rect name="box_mc" width="320" height="240" fill="#000000" fillAlpha="0"/>
  </symbol>
  <symbol name="TextParag" class="appManager.displayContentElemets.TextParag">
    <text name="txt_txt" width="700" height="400" font="B Yekan" size="26" align="right"
          multiline="true" wordWrap="true"/>
  </symbol>
  <symbol name="Gallery">
    <instance name="photo_full" symbol="LightImage"/>
    <instance name="half_mc" symbol="LightImage" scaleX="0.5" scaleY="0.5"/>
  </symbol>
</screens>)",
                    "elements-test.xml");
        previousLibrary_ = platform::screens::Library::setActive(&library);
        wrokersJob::WorkerFunctions::watchRequests([this](const QVariantList& request) { requests.append(request); });
    }
    ~ElementsTest() override
    {
        wrokersJob::WorkerFunctions::watchRequests(nullptr);
        stage().removeChildren();
        drainFrameQueue();
        pumpPending();
        platform::screens::Library::setActive(previousLibrary_);
        qputenv("XDG_DATA_HOME", previousData_);
    }

    // Work queued on frames by an earlier test would take this test's ticks.
    void drainFrameQueue()
    {
        while (velqor::FuncManager::queuedOnFrame() > 0)
            stepFrames();
    }

    // A picture file of the download folder, which the download cache serves as it is.
    QString pictureFile(const QString& name, const QByteArray& contents)
    {
        const platform::files::File folder = platform::files::File(platform::files::Folders::storage())
                                                 .child(netManager::urlSaver::URLSaver::offlineFolderName)
                                                 .child("pictures");
        folder.makeFolder();
        const platform::files::File file = folder.child(name);
        EXPECT_TRUE(file.writeAll(contents));
        return file.nativePath();
    }

    // The payload of a picture request: [path or bytes, fit, width, height, keep ratio, blur].
    QVariantList payload(int request) const { return requests.value(request).value(2).toList(); }

    platform::screens::Library library;
    QList<QVariantList> requests;
    LogCapture log;

private:
    QTemporaryDir dataHome_;
    QByteArray previousData_;
    platform::screens::Library* previousLibrary_ = nullptr;
};
