#pragma once

namespace post::ui::pages {

// Before the order wizard opens: late in the day the user is told delivery
// takes a day longer, and the current order becomes a new, empty record.
void startNewOrder();

} // namespace post::ui::pages
