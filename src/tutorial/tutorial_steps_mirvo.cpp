/*
 * Turns the tutorial's JSON array into a list of steps and refuses a script that could not be
 * played. Each element is first read field by field, where absent fields keep their defaults and
 * unknown ones are errors, and then checked against the board's size and the text tables. The
 * first bad step stops the whole load, so the caller gets either every step or an exception.
 */
#include "tutorial/tutorial_steps_mirvo.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "_Qz_/Extensions/enum_helper.h"

namespace mirvo {

using Json = nlohmann::json;

// The names follow the enumerators' order: "Up" is at index 2, the value of Direction::Up.
template <>
constexpr std::array kEnumNames<Direction>{"Left", "Right", "Up", "Down"};

// A cell is written [x, y]; at() throws if one is missing. These overloads stand outside the
// unnamed namespace because the JSON library finds them by the namespace of their argument type.
static void from_json(const Json& json, Cell& cell) { cell = {json.at(0), json.at(1)}; }

static void from_json(const Json& json, LocalizedString& text) { text = {json.at(0), json.at(1)}; }

static void from_json(const Json& json, Direction& direction) {
  direction = EnumHelper::ToEnum<Direction>(json.get<std::string>());
}

namespace {

TutorialSteps_Mirvo ParseStep(Json fields) {
  // Each field is erased once read, so whatever remains at the end is unknown. A misspelt "balNo"
  // thus raises an error instead of silently leaving the default. The parameter is a copy, which
  // leaves the parsed document intact.
  const auto take = [&](const char* name, auto& field) {
    if (fields.contains(name)) fields[name].get_to(field);
    fields.erase(name);
  };
  TutorialSteps_Mirvo step;
  take("stepText", step.stepText);
  take("stepTextPC", step.stepTextPC);
  take("isContiuneButtonEnable", step.isContiuneButtonEnable);
  take("isFindAllMatches", step.isFindAllMatches);
  take("isContinuePops", step.isContinuePops);
  take("isComboPops", step.isComboPops);
  take("isBottomBallsSpawn", step.isBottomBallsSpawn);
  take("isBottomBallsMoveToBoard", step.isBottomBallsMoveToBoard);
  take("isKalanlariAsagiIndir", step.isKalanlariAsagiIndir);
  take("ballNo", step.ballNo);
  take("pointerTargetPos", step.pointerTargetPos);
  take("pointerCirclePos", step.pointerCirclePos);
  take("pointerTextDirection", step.pointerTextDirection);
  take("pointerArrowTexts", step.pointerArrowTexts);
  take("pointerArrowTextsPos", step.pointerArrowTextsPos);
  take("isFocusLevelEnable", step.isFocusLevelEnable);
  take("isFocusLevelBallsEnable", step.isFocusLevelBallsEnable);
  take("isFocusBombButtonEnable", step.isFocusBombButtonEnable);
  take("isBombButtonEnable", step.isBombButtonEnable);
  if (!fields.empty()) throw std::runtime_error("unknown field '" + fields.begin().key() + "'");
  return step;
}

void Check(const TutorialSteps_Mirvo& step, const Localization& texts, int columns, int rows) {
  std::vector<Cell> cells = step.pointerArrowTextsPos;
  // Unused positions are not checked: a target counts only with a ball, a circle only if its x is
  // set.
  if (step.ballNo != kNoBall) cells.push_back(step.pointerTargetPos);
  if (step.pointerCirclePos.x != kNoCell.x) cells.push_back(step.pointerCirclePos);
  for (const auto [x, y] : cells) {
    // With 7 columns, x may be 0 to 6.
    if (x < 0 || x >= columns || y < 0 || y >= rows) {
      throw std::runtime_error(fmt::format("cell ({}, {}) is off the board", x, y));
    }
  }
  if (step.ballNo != kNoBall && (step.ballNo < kGrayBall || step.ballNo > kHighestBall)) {
    throw std::runtime_error(fmt::format("there is no ball {}", step.ballNo));
  }
  // PlaceArrows indexes the texts by arrow, so too few would read past the end. Surplus texts do
  // no harm.
  if (step.pointerArrowTexts.size() < step.pointerArrowTextsPos.size()) {
    throw std::runtime_error("it has fewer arrow texts than arrows");
  }
  for (const LocalizedString& text : {step.stepText, step.stepTextPC}) {
    if (text.IsSet() && !texts.Has(text)) {
      throw std::runtime_error(fmt::format("'{}' has no entry '{}'", text.table, text.entry));
    }
  }
}

}  // namespace

std::vector<TutorialSteps_Mirvo> ParseTutorialSteps(const std::string& json,
                                                    const Localization& texts, int columns,
                                                    int rows) {
  std::vector<TutorialSteps_Mirvo> steps;
  for (const Json& fields : Json::parse(json)) {
    try {
      TutorialSteps_Mirvo step = ParseStep(fields);
      Check(step, texts, columns, rows);
      steps.push_back(std::move(step));
    } catch (const std::exception& error) {
      // Only finished steps are in the list, so its size is the index of the failing one, counted
      // from 0: an error in the third element reports step 2.
      throw std::runtime_error(fmt::format("tutorial step {}: {}", steps.size(), error.what()));
    }
  }
  return steps;
}

}  // namespace mirvo
