// A text that wraps and shrinks to fit its place, and follows the selected locale.
#pragma once

#include <variant>

#include "platform/text/localization.h"
#include "platform/ui/layout_element.h"
#include "platform/ui/theme.h"

namespace mirvo {

class Label : public LayoutElement {
 public:
  static constexpr int kAnyLines = 0;

  void SetText(std::string text) { Show(std::move(text)); }
  // The arguments, if any, fill the text's `{0}`, `{1}`...
  void SetEntry(LocalizedString entry, std::vector<std::string> entryArguments = {});
  // In the format "N0".
  void SetNumber(std::int64_t number) { Show(number); }
  const std::string& Text() const;
  // The size at which it is set in its present frame: `size`, or less if it had to shrink.
  float FittedSize() const { return Fit(Frame().size.x).size; }

  float size = theme::kBodySize;
  Weight weight = Weight::Regular;
  Color color = theme::kText;
  TextAlign align = TextAlign::Center;
  int maxLines = 1;

 private:
  using Source = std::variant<std::string, LocalizedString, std::int64_t>;

  struct Word {
    std::string text;
    float width;  // at size 1
    bool endsLine;
  };
  struct Line {
    std::size_t firstWord, endWord;
    float width;
  };
  struct Setting {
    float size;
    std::vector<Line> lines;
  };

  Vec2 MeasureContent(float width) const override;
  void PaintSelf(const Painter& painter) const override;
  void Show(Source value);
  void Refresh() const;
  std::vector<Line> Wrap(float width) const;
  Setting Fit(float width) const;

  Source source;
  std::vector<std::string> arguments;
  // The source as words, worked out when it or the locale changes.
  mutable std::optional<int> wordsLocale;
  mutable std::string shownText;
  mutable std::vector<Word> words;
  mutable float spaceWidth = 0;
};

}  // namespace mirvo
