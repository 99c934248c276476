#pragma once

#include "LogCapture.h"
#include "photoEditor/EditorToolbar.h"
#include "photoEditor/PhotoEdit.h"
#include "photoEditor/StampList.h"
#include "platform/graphics/Bitmap.h"
#include "dataManager/FreshStores.h"

#include <QRectF>

// The editor of the shipped screens on the stage, set up over a page whose
// image area is the page less the toolbar's 120 units; gallery saving off;
// stores of its own, for the stamps' picture loading.
class EditorTest : public FreshStoresTest
{
protected:
    using Bitmap = platform::graphics::Bitmap;

    static constexpr double toolbarHeight = 120;

    explicit EditorTest(QRectF page = QRectF(0, 0, 768, 1024))
    {
        photoEditor::StampList::stampFile.clear();
        editor = platform::display::make<photoEditor::PhotoEdit>();
        stage().addChild(editor);
        photoEditor::PhotoEdit::setUp(page, false);
    }
    ~EditorTest() override { stage().removeChildren(); }

    photoEditor::EditorToolbar& toolbar() { return *editor->toolbar(); }
    void tapPart(const QString& name) { toolbar().select(name); }
    // Opens the editor on the picture, with a first tool when named.
    void open(const Bitmap& picture, const QString& tool = {})
    {
        photoEditor::PhotoEdit::Edit(picture, [this] { ++saves; }, tool, [this] { ++cancels; });
    }
    // A picture of one colour with a marker pixel at its top-left.
    static Bitmap picture(int w, int h, quint32 argb = 0xFF3366CC)
    {
        Bitmap b(w, h, true, argb);
        b.setPixel(0, 0, 0xFF000000);
        return b;
    }

    platform::display::Ref<photoEditor::PhotoEdit> editor;
    LogCapture log;
    int saves = 0;
    int cancels = 0;
};
