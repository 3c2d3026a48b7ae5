#pragma once

#include <string>
#include <string_view>
#include <tuple>

#include "engine/Event.h"
#include "engine/Record.h"
#include "frame/SingletonAsset.h"

namespace glint {

// How the live overlay page looks and where it is served: its port on 127.0.0.1, the text's
// size, colour and outline, and which lines it shows. Kept as a record of its own.
class OverlayStyle : public SingletonAsset<OverlayStyle> {
 public:
  // The lines the page can show, in the order it shows them.
  enum class Line { Encounters, Odds, Chance, Method, Game, Elapsed };
  static constexpr int kLineCount = 6;

  static constexpr int kDefaultPort = 8931;
  static constexpr int kSmallestText = 16;
  static constexpr int kLargestText = 96;
  static constexpr int kTextStep = 8;
  // The colours the colour button steps through.
  static constexpr std::string_view kColours[] = {"#FFFFFF", "#FFD447", "#7FDBFF",
                                                  "#FF85C0", "#7CFC9A", "#111111"};

  struct UserData {
    static constexpr std::string_view key = "OverlayStyle+UserData";
    int port = kDefaultPort;
    int textSize = 40;
    std::string colour = std::string(kColours[0]);
    bool outline = true;
    bool encounters = true;
    bool odds = true;
    bool chance = true;
    bool method = true;
    bool game = false;
    bool elapsed = true;

    bool operator==(const UserData&) const = default;

    static constexpr auto Fields() {
      return std::tuple{engine::Field("port", &UserData::port),
                        engine::Field("textSize", &UserData::textSize),
                        engine::Field("colour", &UserData::colour),
                        engine::Field("outline", &UserData::outline),
                        engine::Field("encounters", &UserData::encounters),
                        engine::Field("odds", &UserData::odds),
                        engine::Field("chance", &UserData::chance),
                        engine::Field("method", &UserData::method),
                        engine::Field("game", &UserData::game),
                        engine::Field("elapsed", &UserData::elapsed)};
    }
  };

  void OnBegin() override;

  const UserData& style() const { return style_; }
  bool Shows(Line line) const;

  // Each raises onStyleChanged.
  void ChangeTextSize(int steps);
  void NextColour();
  void ChangeOutline();
  void ChangeLine(Line line);
  // A port of 1024..65535 typed in the panel; other text changes nothing. False when refused.
  bool ChangePort(std::string_view text);

  void LoadData();
  void SaveData();

  engine::Event<> onStyleChanged;

 private:
  UserData style_;
  engine::Subscriptions persistence_;
};

}  // namespace glint
