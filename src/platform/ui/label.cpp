/*
 * Turns a label's source, whether a text, a number or a localised entry, into words, and lays them
 * out in lines that fit a width. Refresh resolves and measures the words once per source and
 * locale; Fit then wraps them at smaller and smaller sizes until they fit. Measuring and painting
 * both go through Fit, so they agree on size and line breaks when given the same width. Words are
 * measured at font size 1, so shrinking needs no new measurement.
 */
#include "platform/ui/label.h"

#include <algorithm>
#include <ranges>

#include "platform/engine.h"

namespace mirvo {
namespace {

constexpr float kLineHeight = 1.3f;
constexpr float kShrinkStep = 0.96f;
constexpr float kSmallestSize = 8;
// A label that is given just the width it asked for must not wrap because of rounding.
constexpr float kTolerance = 0.01f;

}  // namespace

void Label::SetEntry(LocalizedString entry, std::vector<std::string> entryArguments) {
  arguments = std::move(entryArguments);
  Show(std::move(entry));
}

void Label::Show(Source value) {
  source = std::move(value);
  // Clearing the locale marks the words as stale; the next Refresh rebuilds them.
  wordsLocale.reset();
}

const std::string& Label::Text() const {
  Refresh();
  return shownText;
}

void Label::Refresh() const {
  // The words stay valid until the source or the selected locale changes, so a language switch
  // reaches each label when it is next measured, painted or read.
  if (wordsLocale == Texts().SelectedIndex()) return;
  wordsLocale = Texts().SelectedIndex();
  if (const auto* entry = std::get_if<LocalizedString>(&source)) {
    shownText = arguments.empty() ? Texts().Get(*entry) : Texts().Get(*entry, arguments);
  } else if (const auto* number = std::get_if<std::int64_t>(&source)) {
    shownText = Texts().N0(*number);
  } else {
    shownText = std::get<std::string>(source);
  }

  const TextMetrics& metrics = GetEngine().metrics;
  spaceWidth = metrics.Width(" ", weight);
  words.clear();
  // The <= lets an empty text, or one that ends in a line break, yield a last empty word. There is
  // thus at least one word and one line, which the maximum taken in Fit requires. At the end of
  // the text, shownText[end] reads the terminating null, so the last word ends its line.
  for (std::size_t start = 0; start <= shownText.size();) {
    const auto end = std::min(shownText.find_first_of(" \n", start), shownText.size());
    const std::string word = shownText.substr(start, end - start);
    words.push_back({word, metrics.Width(word, weight), shownText[end] != ' '});
    start = end + 1;
  }
}

std::vector<Label::Line> Label::Wrap(float width) const {
  std::vector<Line> lines;
  for (std::size_t i = 0; i < words.size(); ++i) {
    const float added = spaceWidth + words[i].width;
    // Testing for the first word comes first because the other conditions look at a previous word
    // and line. A word wider than the room still gets a line to itself, and Fit detects that by
    // its width.
    if (i == 0 || words[i - 1].endsLine || lines.back().width + added > width) {
      lines.push_back({i, i + 1, words[i].width});
    } else {
      lines.back().endWord = i + 1;
      lines.back().width += added;
    }
  }
  return lines;
}

// Tries the full size, then 4% less each time, until the line count and the widest line both fit.
// It settles for the first size at or below 8 even if the text does not fit: from 8.2 the next try
// is 7.87, and that is the last.
Label::Setting Label::Fit(float width) const {
  Refresh();
  for (float tried = size;; tried *= kShrinkStep) {
    // The room is in units of the font size, like the word widths: 300 units at size 30 leave room
    // for 10.
    const float room = (width + kTolerance) / tried;
    auto lines = Wrap(room);
    const bool fits = (maxLines == kAnyLines || std::ssize(lines) <= maxLines) &&
                      std::ranges::max(lines, {}, &Line::width).width <= room;
    if (fits || tried <= kSmallestSize) return {tried, std::move(lines)};
  }
}

Vec2 Label::MeasureContent(float width) const {
  const auto [fitted, lines] = Fit(width);
  // A single line keeps its height when it shrinks, so that its neighbours stay where they are.
  return {std::ranges::max(lines, {}, &Line::width).width * fitted,
          std::max(size, lines.size() * fitted) * kLineHeight};
}

void Label::PaintSelf(const Painter& painter) const {
  const auto [fitted, lines] = Fit(Frame().size.x);
  const float height = fitted * kLineHeight;
  // Centres the whole block of lines in the frame; if it is too tall, it sticks out equally at the
  // top and bottom.
  Rect place{{Frame().min.x, Frame().Center().y - height * lines.size() / 2},
             {Frame().size.x, height}};
  for (const Line& line : lines) {
    std::string text = words[line.firstWord].text;
    // Puts back the one space that Wrap counted between words. Double spaces survive, since they
    // were split into an empty word.
    for (auto i = line.firstWord + 1; i < line.endWord; ++i) text += ' ' + words[i].text;
    // An empty line draws nothing but still moves the place down, which keeps blank lines visible.
    if (!text.empty()) {
      painter.Add(TextShape{std::move(text), color, Pixels(fitted), weight, align},
                  ToScreen(place));
    }
    place.min.y += height;
  }
}

}  // namespace mirvo
