// A notification with any number of handlers.
#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace mirvo {

// A handler is called for as long as its subscription is kept.
using Subscription = std::shared_ptr<const void>;

template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  [[nodiscard]] Subscription Add(Handler handler) {
    std::erase_if(handlers, [](const auto& entry) { return entry.expired(); });
    auto kept = std::make_shared<const Handler>(std::move(handler));
    handlers.push_back(kept);
    return kept;
  }

  // A handler removed meanwhile is skipped; one added meanwhile waits for the next time.
  void Raise(Args... args) const {
    const auto present = handlers;
    for (const auto& entry : present) {
      if (const auto handler = entry.lock()) (*handler)(args...);
    }
  }

 private:
  std::vector<std::weak_ptr<const Handler>> handlers;
};

}  // namespace mirvo
