#pragma once

#include <chrono>

namespace service {

// Times on the service are UTC, to the millisecond.
using Timestamp = std::chrono::sys_time<std::chrono::milliseconds>;

// Whether an operation changes stored data, so storage can take the right locks up front.
enum class Access { Read, Write };

// Sign-ins are the only operations served without a ticket.
enum class Caller { Anyone, SignedIn };

}  // namespace service
