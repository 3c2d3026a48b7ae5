#pragma once

#include <filesystem>
#include <vector>

#include "backend/SocialMedia.h"

namespace glint {

// The maker's accounts offered for following, from the authored file. A missing file is logged
// and offers none; a malformed one throws ContentError.
std::vector<SocialMedia> LoadSocialMedias(const std::filesystem::path& file);

}  // namespace glint
