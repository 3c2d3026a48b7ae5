/*
 * Makes the text styles for the app's text roles. The roles pass a size, a smallest size as a
 * share of it, a colour and a weight to Style, which sets rich markup; Counter and Typed switch it
 * to plain.
 */
#include "screens/Theme.h"

namespace glint::theme {

namespace {

// The smallest size follows the size asked for: Body at 30 passes 21 and Caption at 24 passes 18.
engine::ui::TextStyle Style(float size, float minSize, Color color, engine::ui::FontWeight weight) {
  engine::ui::TextStyle style;
  style.fontSize = size;
  style.minFontSize = minSize;
  style.color = color;
  style.weight = weight;
  style.markup = engine::ui::TextMarkup::Rich;
  return style;
}

}  // namespace

engine::ui::TextStyle Counter(float size) {
  // Small enough for nine digits in the narrower card of the second layout.
  engine::ui::TextStyle style = Style(size, size * 0.35f, kText, engine::ui::FontWeight::Bold);
  style.markup = engine::ui::TextMarkup::Plain;
  style.wrap = engine::ui::TextWrap::SingleLine;
  return style;
}

engine::ui::TextStyle Headline(float size) {
  return Style(size, size * 0.6f, kText, engine::ui::FontWeight::Bold);
}

engine::ui::TextStyle Title(float size) {
  return Style(size, size * 0.6f, kText, engine::ui::FontWeight::Bold);
}

engine::ui::TextStyle Body(float size) {
  return Style(size, size * 0.7f, kText, engine::ui::FontWeight::Regular);
}

engine::ui::TextStyle Caption(float size) {
  return Style(size, size * 0.75f, kTextMuted, engine::ui::FontWeight::Regular);
}

engine::ui::TextStyle OnAccent(float size) {
  return Style(size, size * 0.6f, kOnAccent, engine::ui::FontWeight::Bold);
}

// Changes a copy of the given style. It goes around a role, as in Typed(Body(28)), because the
// roles start from a new style with rich markup.
engine::ui::TextStyle Typed(engine::ui::TextStyle style) {
  style.markup = engine::ui::TextMarkup::Plain;
  return style;
}

}  // namespace glint::theme
