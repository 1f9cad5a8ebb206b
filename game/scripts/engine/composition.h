#pragma once
// How a catalogue entry or slot is put together: its layers run in order on one and the same
// record, and each layer only fills fields that are still missing, so the first layer to give a
// field wins (a field handed to `create` beats the entry's own value, which beats a base style's
// or item base's, which beats the kind's default). Layers that check a field throw
// std::logic_error with the game's assertion text.
#include <functional>
#include <initializer_list>
#include <memory>
#include <type_traits>
#include <utility>

namespace engine {

// Sets a field only when it is still missing (an empty optional or a null pointer).
template <typename Field, typename Value>
void fillMissing(Field& field, Value&& value) {
    if (!field) field = std::forward<Value>(value);
}

template <typename Fields>
using Layer = std::function<void(Fields&)>;

// Runs the layers on `params` in order and builds the finished record from the result.
template <typename Record, typename Fields>
std::shared_ptr<Record> compose(Fields params, std::initializer_list<Layer<std::type_identity_t<Fields>>> layers) {
    for (const auto& layer : layers) layer(params);
    return std::make_shared<Record>(std::move(params));
}

}  // namespace engine
