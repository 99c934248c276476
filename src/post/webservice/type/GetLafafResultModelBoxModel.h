/*
 * Gives box sizes a distinct type.
 */
#pragma once

#include "post/webservice/type/LafafSizeModel.h"

namespace post::webservice::type {

// One box size.
struct GetLafafResultModelBoxModel : LafafSizeModel {
    Q_GADGET
public:
    // Compares the inherited members; a NaN Id equals nothing.
    friend bool operator==(const GetLafafResultModelBoxModel&, const GetLafafResultModelBoxModel&) = default;
};

} // namespace post::webservice::type
