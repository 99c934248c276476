/*
 * Gives envelope sizes a distinct type.
 */
#pragma once

#include "post/webservice/type/LafafSizeModel.h"

namespace post::webservice::type {

// One envelope size.
struct GetLafafResultModelPocketModel : LafafSizeModel {
    Q_GADGET
public:
    // Two new instances compare unequal, their Ids being NaN.
    friend bool operator==(const GetLafafResultModelPocketModel&, const GetLafafResultModelPocketModel&) = default;
};

} // namespace post::webservice::type
