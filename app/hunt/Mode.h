#pragma once

#include <string>

#include "hunt/Gen.h"
#include "hunt/ModeSettings.h"

namespace glint {

// A hunting method: its odds, how it transforms the counter, its guaranteed perfect IVs and
// its hidden-ability chance. Methods are authored data, referenced and never copied.
class Mode {
 public:
  Mode() = default;
  explicit Mode(ModeSettings settings);
  Mode(const Mode&) = delete;
  Mode& operator=(const Mode&) = delete;
  virtual ~Mode() = default;

  // The chance that one encounter is shiny, in percent.
  virtual float Probability(bool shinyCharm, int chain) const;
  // The same in a game of the given generation, whatever game is selected: for a saved chain
  // of another game. Only the methods whose odds follow the generation tell the two apart.
  virtual float ProbabilityIn(Gen /*generation*/, bool shinyCharm, int chain) const {
    return Probability(shinyCharm, chain);
  }
  // The counter value to store instead of `chain`.
  virtual int Chain(int chain) const;
  // The number of guaranteed perfect IVs.
  virtual int IVs(int chain) const;
  // The hidden-ability chance in percent.
  virtual int HA(int chain) const;

  // The display label, also the key by which older saves name a method.
  const std::string& name() const { return name_; }
  bool modifiesPerecentage() const { return _modifiesPerecentage; }
  bool modifiesChain() const { return _modifiesChain; }
  bool modifiesIVs() const { return _modifiesIvs; }
  bool modifiesHA() const { return _modifiesHA; }

 private:
  std::string name_;
  bool _modifiesPerecentage = true;
  bool _modifiesChain = false;
  bool _modifiesIvs = false;
  bool _modifiesHA = false;
};

// The counter a method's formulas are asked at: they were made for counters up to 9,999, and a
// count past it keeps the odds, IVs and hidden-ability chance it has there.
inline constexpr int kFormulaCounterMax = 9999;
int FormulaCounter(int chain);

}  // namespace glint
