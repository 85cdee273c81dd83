#pragma once

#include <deque>

#include "platform/ui/button.h"

namespace lumora {

/// Notices above every screen, one at a time. An open one takes all input and outlives a change of
/// screen.
class MessageBox : public Node {
 public:
  struct Message {
    std::string text;
    std::string title;

    bool operator==(const Message&) const = default;
  };

  /// The app says what the box looks like. The panel is a nine-slice with a title band on top.
  struct Look {
    std::string panel;
    float bandHeight = 0;
    TextStyle title;
    TextStyle text;
    ButtonLook button;
    TextStyle buttonText;
  };

  void setLook(Look look) { look_ = std::move(look); }

  /// Queues a notice, unless the same one is already open or waiting.
  void show(std::string text, std::string title);
  void close();

  bool isOpen() const { return !messages_.empty(); }
  /// The notice that is open.
  const Message& current() const { return messages_.front(); }

 private:
  void present();

  Look look_;
  std::deque<Message> messages_;
};

}  // namespace lumora
