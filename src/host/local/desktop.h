// What the local device borrows from the computer that it runs on.
#pragma once

#include <string>

namespace mirvo {

class Desktop {
 public:
  virtual ~Desktop() = default;
  // Such as "de"; empty if unknown.
  virtual std::string LanguageCode() const = 0;
  virtual void OpenInBrowser(const std::string& url) = 0;
  virtual void CopyToClipboard(const std::string& text) = 0;
  // 0 stops it.
  virtual void Rumble(int milliseconds) = 0;
};

}  // namespace mirvo
