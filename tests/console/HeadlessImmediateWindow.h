#pragma once

#include <imgui.h>

#include "engine/ImmediateWindow.h"

namespace glint::test {

// Dear ImGui without a screen: every frame is due, and its drawing is computed but not shown.
class HeadlessImmediateWindow : public engine::ImmediateWindow {
 public:
  HeadlessImmediateWindow() : context_(ImGui::CreateContext()) {
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;
    io.DisplaySize = ImVec2(540.0f, 960.0f);
    // Regular, bold and small: the built-in face stands in for each.
    for (int i = 0; i < 3; ++i) io.Fonts->AddFontDefault();
    unsigned char* pixels = nullptr;
    int width = 0;
    int height = 0;
    io.Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
  }
  HeadlessImmediateWindow(const HeadlessImmediateWindow&) = delete;
  HeadlessImmediateWindow& operator=(const HeadlessImmediateWindow&) = delete;
  ~HeadlessImmediateWindow() override { ImGui::DestroyContext(context_); }

  bool BeginFrame(bool) override {
    ImGui::SetCurrentContext(context_);
    ImGui::GetIO().DeltaTime = 1.0f / 30.0f;
    ImGui::NewFrame();
    return true;
  }
  void EndFrame() override { ImGui::Render(); }

 private:
  ImGuiContext* context_;
};

}  // namespace glint::test
