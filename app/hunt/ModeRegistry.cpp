/*
 * Builds a hunting method from its class name by searching a fixed table of names and factory
 * functions. The settings pass through the chosen factory into the new object, which the caller
 * owns.
 */
#include "hunt/ModeRegistry.h"

#include <array>
#include <utility>

#include "hunt/Breeding.h"
#include "hunt/ChainMode.h"
#include "hunt/Custom.h"
#include "hunt/DexnavMode.h"
#include "hunt/FishingMode.h"
#include "hunt/HordeMode.h"
#include "hunt/MasudaMode.h"
#include "hunt/RadarMode.h"
#include "hunt/ResetMode.h"
#include "hunt/SOSMode.h"
#include "hunt/SafaryMode.h"
#include "hunt/SwapMode.h"
#include "hunt/Wild.h"
#include "hunt/Wormholes.h"

namespace glint {

namespace {
using Factory = std::unique_ptr<Mode> (*)(ModeSettings);

// Each instantiation has the same function type, whatever the class, which lets one table hold
// them all. T must derive from Mode and be constructible from ModeSettings.
template <typename T>
std::unique_ptr<Mode> Make(ModeSettings settings) {
  return std::make_unique<T>(std::move(settings));
}

struct Entry {
  std::string_view className;
  Factory factory;
};

// The names are compared exactly with those in the games file, so changing a spelling here makes
// methods that use it come back null.
constexpr std::array kEntries{
    Entry{"Wild", &Make<Wild>},
    Entry{"ResetMode", &Make<ResetMode>},
    Entry{"MasudaMode", &Make<MasudaMode>},
    Entry{"Breeding", &Make<Breeding>},
    Entry{"FishingMode", &Make<FishingMode>},
    Entry{"RadarMode", &Make<RadarMode>},
    Entry{"HordeMode", &Make<HordeMode>},
    Entry{"SOSMode", &Make<SOSMode>},
    Entry{"DexnavMode", &Make<DexnavMode>},
    Entry{"SafaryMode", &Make<SafaryMode>},
    Entry{"Wormholes", &Make<Wormholes>},
    Entry{"SwapMode", &Make<SwapMode>},
    Entry{"ChainMode", &Make<ChainMode>},
    Entry{"Custom", &Make<Custom>},
};
}  // namespace

std::unique_ptr<Mode> CreateMode(std::string_view className, ModeSettings settings) {
  for (const Entry& entry : kEntries)
    if (entry.className == className) return entry.factory(std::move(settings));
  return nullptr;
}

}  // namespace glint
