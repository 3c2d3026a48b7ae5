/*
 * Turns a sound group into its fixed name, with any value outside the enumerators named as Others.
 */
#include "audio/Sound.h"

namespace glint {

std::string_view SoundGroupName(Sound::SoundGroup group) {
  switch (group) {
    case Sound::SoundGroup::Others:
      return "Others";
    case Sound::SoundGroup::Music:
      return "Music";
    case Sound::SoundGroup::Effects:
      return "Effects";
  }
  return "Others";
}

}  // namespace glint
