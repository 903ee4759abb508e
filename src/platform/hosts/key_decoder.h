// The bytes that terminals send, as keys. Terminal descriptions disagree with their terminals too often
// (above all under tmux and screen) to be relied on, so every common dialect is understood at once.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "platform/key.h"

namespace gorvan {

struct DecodedKey {
  std::optional<Key> key;  // nothing for a sequence that is no key of ours
  std::size_t length;      // the bytes used; 0 when the sequence is not complete yet
};

// The first key of `bytes`, which is not empty. When no more bytes are coming, what there is must do: a lone
// escape character is then the Esc key.
DecodedKey DecodeKey(std::string_view bytes, bool moreMayCome);

}  // namespace gorvan
