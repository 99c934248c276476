#pragma once

#include "post/ui/pages/LookupForm.h"

namespace post::ui::pages {

// The delivery of state documents, by the document's key. Each form is its
// table of fields and requests (DocumentForms.cpp).

// The vehicle card ("C") or the ownership document ("S"), by the car's plate.
class GetCarCard : public LookupForm
{
    Q_OBJECT
public:
    Q_INVOKABLE GetCarCard();
};

// The motorcycle document, by the plate number and city code.
class GetMotorDoc : public LookupForm
{
    Q_OBJECT
public:
    Q_INVOKABLE GetMotorDoc();
};

// The driving licence, by the national code.
class GetLicence : public LookupForm
{
    Q_OBJECT
public:
    Q_INVOKABLE GetLicence();
};

// The conscription document, by the national code.
class GetNezamVazife : public LookupForm
{
    Q_OBJECT
public:
    Q_INVOKABLE GetNezamVazife();
};

} // namespace post::ui::pages
