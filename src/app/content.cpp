/*
 * Reads the settings, texts, tutorial and sounds into one `Content`. The order matters: the
 * tutorial is parsed against the board size from the finished settings and the texts of the first
 * locale, so both must be loaded before it. An extra settings file is applied after the built-in
 * one, so that it can override it.
 */
#include "app/content.h"

#include <nlohmann/json.hpp>

#include "platform/files.h"

namespace mirvo {

// The spellings that sounds.json may use for `timbre`.
template <>
constexpr std::array kEnumNames<Tone::Timbre>{"pure", "bell", "noise"};

namespace {

namespace fs = std::filesystem;

// In the order of `SystemLanguage`, which is also how the choice is saved.
constexpr const char* kLocaleFiles[]{"en.json", "de.json", "fr.json", "tr.json"};

fs::path Assets() { return MIRVO_ASSET_DIR; }

// The read stands outside the `try`, so an error from `ReadFile` passes through unchanged, while
// one from `parse` gains the path.
void Parse(const fs::path& path, const std::function<void(const std::string&)>& parse) {
  const std::string text = ReadFile(path);
  try {
    parse(text);
  } catch (const std::exception& error) {
    throw std::runtime_error(path.string() + ": " + error.what());
  }
}

std::map<std::string, AudioClip> ParseSounds(const std::string& text) {
  std::map<std::string, AudioClip> clips;
  const auto document = nlohmann::json::parse(text);
  for (const auto& [name, notes] : document.items()) {
    std::vector<Tone> tones;
    for (const auto& note : notes) {
      // Read ahead of the tone because `toHz` falls back to it: a note with `hz` 440 and no `toHz`
      // gets 440 for both. A missing `hz`, `timbre`, `length` or `gain` makes `at` throw.
      const float hertz = note.at("hz");
      tones.push_back({EnumHelper::ToEnum<Tone::Timbre>(note.at("timbre").get<std::string>()),
                       note.value("start", 0.f), note.at("length"), hertz,
                       note.value("toHz", hertz), note.at("gain")});
    }
    clips.emplace(name, AudioClip(std::move(tones)));
  }
  return clips;
}

}  // namespace

Content Content::Load(const std::optional<fs::path>& settingsFile) {
  Content content;
  const auto overlay = [&](const std::string& text) { content.settings.Overlay(text); };
  Parse(Assets() / "settings.json", overlay);
  if (settingsFile) Parse(*settingsFile, overlay);

  for (const char* file : kLocaleFiles) {
    Parse(Assets() / "text" / file,
          [&](const std::string& text) { content.locales.push_back(Locale::Parse(text)); });
  }
  Parse(Assets() / "tutorial.json", [&](const std::string& text) {
    const auto& board = content.settings.board;
    const Localization texts({content.locales.front()});
    content.tutorialSteps = ParseTutorialSteps(text, texts, board.XMax, board.YMax);
  });
  Parse(Assets() / "sounds.json",
        [&](const std::string& text) { content.sounds = ParseSounds(text); });
  return content;
}

fs::path Content::ArtFolder() { return Assets() / "art"; }

}  // namespace mirvo
