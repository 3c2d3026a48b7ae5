#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "chains/Chain.h"
#include "engine/Event.h"
#include "engine/Keyboard.h"
#include "engine/Record.h"
#include "frame/SingletonAsset.h"

namespace glint {

// The saved chains: ends a hunt into a named chain, renames chains on the on-screen keyboard,
// removes them and keeps them across restarts.
class ChainManager : public SingletonAsset<ChainManager> {
 public:
  struct UserData {
    struct ChainData {
      std::string n = {};
      int ch = 0;
      int g = 0;
      int m = 0;
      std::string d = {};
      std::string t = {};
      // Written only when it differs from a fresh hunt's, so older stores read as before.
      HuntDetails hd = {};
      // The instant of saving (UTC, ISO 8601); empty for chains saved before it was kept.
      std::string u = {};

      bool operator==(const ChainData&) const = default;

      static constexpr auto Fields() {
        return std::tuple{
            engine::Field("n", &ChainData::n),          engine::Field("ch", &ChainData::ch),
            engine::Field("g", &ChainData::g),          engine::Field("m", &ChainData::m),
            engine::Field("d", &ChainData::d),          engine::Field("t", &ChainData::t),
            engine::OptionalField("hd", &ChainData::hd),
            engine::OptionalField("u", &ChainData::u)};
      }
    };

    static constexpr std::string_view key = "ChainManager+UserData";
    std::vector<ChainData> chains = {};
    int numChains = 0;

    static constexpr auto Fields() {
      return std::tuple{engine::Field("chains", &UserData::chains),
                        engine::Field("numChains", &UserData::numChains)};
    }
  };

  using Chains = std::vector<std::unique_ptr<Chain>>;

  void OnBegin() override;
  void OnFrame() override;

  // Opens the save panel when anything was counted.
  void EndChain();
  // Keeps the typed name, less the characters a chain name never keeps, for the next save.
  void SetChainName(std::string_view text);
  // Saves the current hunt as a chain, shows the chain list and starts a new hunt. Does nothing
  // without a name.
  void SaveChain();
  // Removes that very chain; nothing for null or a chain not in the list. The chain removed
  // last is kept aside, with its place, until the next removal, and onChainRemoved is raised.
  void RemoveChain(const Chain* chain);
  // Puts the chain removed last back in its place, where the next save stores it again.
  void RestoreRemovedChain();
  // Oldest first.
  const Chains& GetChains() const { return chains; }
  int numChainsTotal() const { return numChainsTotal_; }
  const std::string& chainName() const { return chainName_; }

  // Starts a rename on the on-screen keyboard; the confirmed text goes to the callback unfiltered.
  void EditChain(std::function<void(const std::string&)> callback, const std::string& currentName);
  // Polls the rename in progress, once a frame.
  void UpdateEditChain();

  // The kept chains as their stored record.
  UserData Record() const;
  // Adds chains carried over from elsewhere after the kept ones; the count of chains saved
  // here stays as it is.
  void AddChains(std::vector<UserData::ChainData> added);

  void SaveData();
  void LoadData();
  void ResetData();
  // When both copies changed since they last synced: adds the cloud copy's chains that are not
  // here, and its hunt, when it is not the one going on here, as a chain named after the backup.
  void MergeCloudData();

  // Raised after a merge that added anything, once.
  engine::Event<> onCloudChainsMerged;

  // Raised after each save with the new chain.
  engine::Event<Chain&> onChainSaved;
  engine::Event<> onChainRemoved;

 private:
  Chains chains;
  std::string chainName_;
  int numChainsTotal_ = 0;
  std::unique_ptr<Chain> removed_;
  std::size_t removedIndex_ = 0;
  std::function<void(const std::string&)> methodChangeName;
  engine::Keyboard* keyboard = nullptr;
  engine::Subscriptions subscriptions_;
};

}  // namespace glint
