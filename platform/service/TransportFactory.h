#pragma once

#include <filesystem>
#include <memory>

#include "core/ServiceLog.h"
#include "service/BackendChoice.h"
#include "service/Transport.h"

namespace service_client {

// The transport of the choice. The embedded service keeps its file in the data folder; with no
// folder, or a file that cannot open, the app runs offline (logged) rather than not at all.
// The log must outlive the transport and take lines from any thread.
std::unique_ptr<Transport> MakeTransport(const BackendChoice& choice,
                                         const std::filesystem::path& dataFolder,
                                         const service::ServiceLog& log);

}  // namespace service_client
