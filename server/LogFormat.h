#pragma once

namespace server {

// How the server writes its log: "service: …" lines, or one JSON object a line for a collector.
enum class LogFormat { Plain, Json };

}  // namespace server
