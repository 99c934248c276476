#pragma once

#include "appManager/PageContentBaseClass.h"
#include "platform/display/DisplayObject.h"

#include <QPointer>

namespace appManager::displayContentElemets {
class TextParag;
class TitleText;
}
namespace map {
class Map;
}

namespace post::ui::pages {

// One post office: name, province, city and address, and a map with its
// marker over the map area, or the no-map part for an office without a
// point. The map's native view steps aside while a dialog or the side menu
// covers the area, and goes with the page.
class PostLocationDetails : public appManager::PageContentBaseClass {
    Q_OBJECT
public:
    static constexpr int markerZoom = 16;

    Q_INVOKABLE PostLocationDetails();
    ~PostLocationDetails() override;

    void setUp(const contents::PageData& pageData) override;
    void UnLoad(platform::events::Event* event) override;

    map::Map* mapWidget() const { return map_.get(); }

private:
    void openMap(double Latitude, double Longitude);
    void followCover();
    void closeMap();

    appManager::displayContentElemets::TitleText* name_mc;
    appManager::displayContentElemets::TitleText* ostan_mc;
    appManager::displayContentElemets::TitleText* city_mc;
    appManager::displayContentElemets::TextParag* address_mc;
    platform::display::Clip* mapRec_mc;
    platform::display::Clip* noMap_mc;
    platform::display::Ref<map::Map> map_;
    bool attached_ = true;
};

} // namespace post::ui::pages
