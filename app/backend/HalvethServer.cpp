#include "backend/HalvethServer.h"

namespace glint {

// FIXME: the service client does not exist yet, so no device is ever signed in and no player
// identifier is known; both answers come from the signed-in session once it does.
bool HalvethServer::Login::isLogged() { return false; }

std::string HalvethServer::Login::playerId() { return {}; }

}  // namespace glint
