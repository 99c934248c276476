#pragma once

#include <functional>

// Runs Qt's event loop until the condition holds or the guard time has
// passed; true when the condition held. Tests wait for asynchronous events
// with it instead of sleeping.
bool pumpUntil(const std::function<bool()>& done, int guardMs = 30000);

// Runs the event loop until every event already queued has been handled.
void pumpPending();
