#pragma once

#include "core/ServiceLog.h"
#include "engine/MainThreadQueue.h"

namespace service_client {

// A service log for any thread whose lines reach the engine's log on the main thread, since
// the engine's log subscribers are not thread-safe. The queue must outlive the log's users.
service::ServiceLog EngineServiceLog(engine::MainThreadQueue& completions);

}  // namespace service_client
