#pragma once

namespace engine {
class GameObject;
}

namespace glint {

// The row template's name, which every row bears.
inline constexpr const char* kChainRowTemplate = "ChainUI";

// The template "ChainUI": one row of the chain list. A card with the game's picture, the
// chain's name, method and count slides aside to reveal the share or remove button and
// unfolds the date, the duration and the rename control under it.
void BuildChainRow(engine::GameObject& root);

// The row's height with its details folded and unfolded, for the list that stacks the rows.
inline constexpr float kChainRowHeight = 196.0f;
inline constexpr float kChainRowOpenedHeight = 496.0f;

}  // namespace glint
