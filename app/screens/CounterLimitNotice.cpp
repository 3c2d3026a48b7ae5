/*
 * Shows a toast whenever the hunt reports its top reached while this component is enabled. The
 * text is picked as the event fires, so it follows the limit setting of that moment.
 */
#include "screens/CounterLimitNotice.h"

#include "hunt/CounterLimit.h"
#include "hunt/ShinyManager.h"
#include "screens/Toast.h"

namespace glint {

namespace {
// Without a CounterLimit, the limit counts as in force.
bool CountsPastLimit() {
  const CounterLimit* limit = CounterLimit::Instance();
  return limit != nullptr && limit->countPastLimit();
}
}  // namespace

const char* CounterLimitNotice::BelowZeroTextId() {
  return CountsPastLimit() ? "Value Limited Past" : "Value Limited";
}

void CounterLimitNotice::OnEnable() {
  topReached_ = hunt_.onTopReached.Subscribe(
      [this] { ShowToast(place_, CountsPastLimit() ? "Value Limited Past" : "Count Limit"); });
}

void CounterLimitNotice::OnDisable() { topReached_.Reset(); }

}  // namespace glint
