#pragma once

#include <string>

namespace glint {

// Where the server manager finds the outside world: the app's store page and the social
// network. A build of our own has neither: an empty address is one the app says it lacks, and a
// share then goes to the clipboard only. The privacy policy ships inside the app.
struct ServerSettings {
  // The app's package identifier in the store.
  std::string storePackage = "";
  // The social network's status-compose address up to its status value; the percent-encoded
  // status text is appended to it.
  std::string composeAddress = "";
  // The address of the server that keeps the backup of the records; empty when the service
  // runs inside the app, which keeps its copy in the app's own data folder.
  std::string backupServer = "";
  // The maker's handle on the social network, without the mention sign.
  std::string makerHandle = "glint_hunts";
};

}  // namespace glint
