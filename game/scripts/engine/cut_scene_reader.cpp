/*
 * Turns a JSON list into cut scene actions and refuses a malformed one with a
 * `CutSceneFormatError` that names the document and the place in it. `readCutSceneActions` wraps
 * each entry in a `Record`, and `action` picks a builder by the entry's type number. A builder
 * first rejects fields it doesn't know, then pulls out typed values through the `Record`, which
 * makes a further `Record` for a nested object. The time and `pauseWorld` common to the types are
 * read last, in `action`. The first problem throws, so a caller gets the whole list or nothing.
 */
#include "scripts/engine/cut_scene_reader.h"

#include <cmath>
#include <initializer_list>
#include <optional>
#include <string>

namespace engine {

namespace {

using platform::Json;
using CutScene::ActionType;
using CutScene::TransitionType;

// One record of the document and where it stands, for the messages.
class Record {
public:
    // Keeps a reference to the value and a view of the document's name, so a `Record` must not
    // outlive either; only the path is its own copy. Refusing anything but an object here lets the
    // other methods look up keys without checking again.
    Record(const Json& value, std::string_view document, std::string path)
        : value_(value), document_(document), path_(std::move(path)) {
        if (!value_.is_object()) fail(path_, "must be a record");
    }

    // Gives messages such as "intro: actions[2].time must not be below 0". Being `noreturn`, it
    // can end a function that returns a value, as in `transition`.
    [[noreturn]] void fail(const std::string& where, std::string_view problem) const {
        throw CutSceneFormatError(std::string(document_) + ": " + where + " " + std::string(problem));
    }
    // Path "actions[2]" and key "time" give "actions[2].time"; an empty path gives just "time",
    // without a leading dot.
    std::string at(std::string_view key) const { return (path_.empty() ? "" : path_ + ".") + std::string(key); }
    bool has(std::string_view key) const { return value_.contains(key); }
    // Ask `has` first: a missing key fails here without the document's name and the path that
    // `fail` adds.
    const Json& get(std::string_view key) const { return value_.at(key); }

    // Every member must be one of `known`.
    void onlyFields(std::initializer_list<std::string_view> known, std::string_view what) const {
        // A misspelt optional field would otherwise pass for an absent one and silently get its
        // default. A builder's list must therefore also name the fields that `action` reads.
        for (const auto& [key, member] : value_.items()) {
            bool listed = false;
            for (std::string_view k : known) listed = listed || k == key;
            if (!listed) fail(at(key), "is not a field of " + std::string(what));
        }
    }

    std::optional<double> number(std::string_view key) const {
        // Absent gives an empty optional, while a present value of the wrong kind is an error. The
        // other optional readers keep the same rule, so an explicit null is refused, not taken as
        // absent.
        if (!has(key)) return std::nullopt;
        const Json& v = get(key);
        if (!v.is_number() || !std::isfinite(v.get<double>())) fail(at(key), "must be a number");
        return v.get<double>();
    }
    double requiredNumber(std::string_view key) const {
        if (!has(key)) fail(at(key), "is missing");
        // Can be dereferenced because `number` returns a value or throws once the key is known to
        // exist.
        return *number(key);
    }
    std::optional<double> positive(std::string_view key) const {
        const std::optional<double> n = number(key);
        // Zero is refused here, whereas `notNegative` lets it through.
        if (n && !(*n > 0)) fail(at(key), "must be above 0");
        return n;
    }
    std::optional<double> notNegative(std::string_view key) const {
        const std::optional<double> n = number(key);
        if (n && *n < 0) fail(at(key), "must not be below 0");
        return n;
    }
    std::optional<int> whole(std::string_view key) const {
        if (!has(key)) return std::nullopt;
        const Json& v = get(key);
        // Looks at how the number is stored, not at its value, so 3.0 is refused just as 3.5 is.
        if (!v.is_number_integer()) fail(at(key), "must be a whole number");
        return v.get<int>();
    }
    std::optional<bool> boolean(std::string_view key) const {
        if (!has(key)) return std::nullopt;
        if (!get(key).is_boolean()) fail(at(key), "must be true or false");
        return get(key).get<bool>();
    }
    std::optional<std::string> text(std::string_view key) const {
        if (!has(key)) return std::nullopt;
        if (!get(key).is_string()) fail(at(key), "must be text");
        return get(key).get<std::string>();
    }
    std::string requiredText(std::string_view key) const {
        if (!has(key)) fail(at(key), "is missing");
        return *text(key);
    }
    platform::Easing easing(std::string_view key) const {
        const std::optional<std::string> name = text(key);
        // An absent name gives a null easing, while an unknown name is an error, so a typing slip
        // can't pass for the default.
        if (!name) return nullptr;
        const platform::Easing found = platform::easing::byName(*name);
        if (!found) fail(at(key), "names no easing (\"" + *name + "\")");
        return found;
    }
    // A transition type, one of `allowed`.
    std::optional<TransitionType> transition(std::string_view key, std::initializer_list<TransitionType> allowed) const {
        const std::optional<int> value = whole(key);
        if (!value) return std::nullopt;
        // A number that is a real transition type still fails if this field doesn't take it, such
        // as THUNK for an animation's `transitionIn`.
        for (TransitionType t : allowed)
            if (static_cast<int>(t) == *value) return t;
        fail(at(key), "is not a transition this field takes (" + std::to_string(*value) + ")");
    }
    // The members of a list, each with its place.
    template <typename Each>
    void list(std::string_view key, Each each) const {
        const Json& v = get(key);
        if (!v.is_array()) fail(at(key), "must be a list");
        // The second member of "images" in "actions[2]" is reported as "actions[2].images[1]". An
        // empty list passes without a call, so a caller that needs members has to check for
        // itself.
        for (std::size_t i = 0; i < v.size(); ++i) each(v[i], at(key) + "[" + std::to_string(i) + "]");
    }
    // Nested objects become Records of their own, with the same object check and the longer path
    // in their messages.
    Record child(std::string_view key) const { return Record(get(key), document_, at(key)); }
    Record member(const Json& value, std::string path) const { return Record(value, document_, std::move(path)); }

private:
    const Json& value_;
    std::string_view document_;
    std::string path_;
};

AnimationAction animation(const Record& r) {
    r.onlyFields({"actionType", "time", "pauseWorld", "images", "animationTime", "animationLoop", "transitionIn", "transitionOut",
                  "autoRemove"},
                 "an ANIMATION action");
    AnimationAction a;
    if (!r.has("images")) r.fail(r.at("images"), "is missing");
    r.list("images", [&](const Json& file, const std::string& where) {
        if (!file.is_string()) r.fail(where, "must be text");
        a.images.push_back(file.get<std::string>());
    });
    // `executeAnimationAction` also insists on an image; checking here reports the problem at
    // reading time, with its place.
    if (a.images.empty()) r.fail(r.at("images"), "must name at least one image");
    // The time for one round of all the images, not for each: 900 with three images shows each for
    // 300 ms.
    a.animationTime = r.requiredNumber("animationTime");
    if (a.animationTime < 0) r.fail(r.at("animationTime"), "must not be below 0");
    a.animationLoop = r.boolean("animationLoop").value_or(false);
    a.transitionIn = r.transition("transitionIn", {TransitionType::FROM_RIGHT});
    a.transitionOut = r.transition("transitionOut", {TransitionType::FADE});
    a.autoRemove = r.boolean("autoRemove").value_or(false);
    return a;
}

CameraPanAction cameraPan(const Record& r) {
    r.onlyFields({"actionType", "time", "pauseWorld", "pathName", "path", "speed", "transition"}, "a CAMERA_PAN action");
    CameraPanAction a;
    a.pathName = r.text("pathName");
    if (r.has("path")) {
        // Created before the list is read, so a path that is present but empty still differs from
        // an absent one.
        a.path.emplace();
        r.list("path", [&](const Json& point, const std::string& where) {
            const Record p = r.member(point, where);
            p.onlyFields({"x", "y"}, "a point");
            a.path->push_back({p.requiredNumber("x"), p.requiredNumber("y")});
        });
    }
    // Either one is enough, and both may be given; they are then both passed on.
    if (!a.pathName && !a.path) r.fail(r.at("path"), "is missing (a CAMERA_PAN needs a path or a pathName)");
    a.speed = r.positive("speed");
    a.transition = r.easing("transition");
    return a;
}

DialogAction dialog(const Record& r) {
    r.onlyFields({"actionType", "time", "pauseWorld", "text", "image", "animation"}, "a DIALOG action");
    DialogAction a;
    a.text = r.requiredText("text");
    // `buildBox` looks at the image first, so an animation beside it would never be shown.
    if (r.has("image") && r.has("animation")) r.fail(r.at("animation"), "cannot stand beside an image");
    if (r.has("image")) {
        const Record image = r.child("image");
        image.onlyFields({"file", "width", "height"}, "a portrait");
        a.image = DialogImage{image.requiredText("file"), image.requiredNumber("width"), image.requiredNumber("height")};
    }
    if (r.has("animation")) {
        const Record sheet = r.child("animation");
        sheet.onlyFields({"file", "width", "height", "nbrOfFrames", "sheetWidth", "sheetHeight", "time", "loopCount"}, "an animation");
        // Filled in place through the reference; if a later check throws, the half-filled action
        // is discarded with it.
        DialogAnimation& d = a.animation.emplace();
        d.file = sheet.requiredText("file");
        d.width = sheet.requiredNumber("width");
        d.height = sheet.requiredNumber("height");
        if (!sheet.has("nbrOfFrames")) sheet.fail(sheet.at("nbrOfFrames"), "is missing");
        // `whole` would give an empty optional for a missing field, hence the separate check
        // before the dereference.
        d.nbrOfFrames = *sheet.whole("nbrOfFrames");
        if (d.nbrOfFrames < 1) sheet.fail(sheet.at("nbrOfFrames"), "must be at least 1");
        d.sheetWidth = sheet.requiredNumber("sheetWidth");
        d.sheetHeight = sheet.requiredNumber("sheetHeight");
        d.time = sheet.notNegative("time").value_or(0);
        d.loopCount = sheet.whole("loopCount").value_or(0);
        if (d.loopCount < 0) sheet.fail(sheet.at("loopCount"), "must not be below 0");
    }
    return a;
}

LayerTransition layerTransition(const Record& r) {
    r.onlyFields({"time", "delay", "easing", "x", "y", "rotation", "alpha", "xScale", "yScale"}, "a layer's transition");
    LayerTransition t;
    // An absent time keeps the default that `LayerTransition` itself sets, so that value is
    // changed in the struct, not here.
    t.time = r.notNegative("time").value_or(t.time);
    t.delay = r.notNegative("delay").value_or(0);
    t.easing = r.easing("easing");
    // Targets not given stay empty and are copied that way into the tween by `executeImageAction`.
    // Any number is accepted, negative ones included.
    t.x = r.number("x");
    t.y = r.number("y");
    t.rotation = r.number("rotation");
    t.alpha = r.number("alpha");
    t.xScale = r.number("xScale");
    t.yScale = r.number("yScale");
    return t;
}

ImageAction image(const Record& r) {
    r.onlyFields({"actionType", "time", "pauseWorld", "layers", "image", "width", "height", "x", "y", "left", "transitionIn",
                  "transitionOut", "replacePrevious", "autoRemove"},
                 "an IMAGE action");
    ImageAction a;
    if (r.has("layers")) {
        a.layers.emplace();
        r.list("layers", [&](const Json& value, const std::string& where) {
            const Record l = r.member(value, where);
            l.onlyFields({"image", "width", "height", "x", "y", "transition"}, "a layer");
            PictureLayer layer;
            layer.image = l.requiredText("image");
            // A layer without a width or height takes the picture's own when it is shown.
            layer.width = l.positive("width");
            layer.height = l.positive("height");
            layer.x = l.number("x");
            layer.y = l.number("y");
            if (l.has("transition")) layer.transition = layerTransition(l.child("transition"));
            a.layers->push_back(std::move(layer));
        });
    }
    a.image = r.text("image");
    // Both may be given; `executeImageAction` then shows the layers and ignores the single image.
    if (!a.layers && !a.image) r.fail(r.at("image"), "is missing (an IMAGE needs an image or layers)");
    // Left empty, the sizes come from the screen: the full width, and a height of 0.6 times that
    // but no more than the screen's. A screen 1000 wide and 700 high gives 1000 by 600.
    a.width = r.positive("width");
    a.height = r.positive("height");
    a.x = r.number("x");
    a.y = r.number("y");
    a.left = r.number("left");
    a.transitionIn = r.transition("transitionIn", {TransitionType::FROM_RIGHT, TransitionType::THUNK});
    a.transitionOut = r.transition("transitionOut", {TransitionType::FADE});
    // True unless the document says otherwise: a picture coming from the right then slides the
    // whole strip along. With false only the new picture moves, over what is shown.
    a.replacePrevious = r.boolean("replacePrevious").value_or(true);
    a.autoRemove = r.boolean("autoRemove").value_or(false);
    return a;
}

SoundAction sound(const Record& r) {
    r.onlyFields({"actionType", "time", "pauseWorld", "soundId"}, "a SOUND action");
    // The id is optional here, and an absent one is passed on as empty.
    return {r.whole("soundId")};
}

CutSceneAction action(const Record& r) {
    if (!r.has("actionType")) r.fail(r.at("actionType"), "is missing: Actions must have an actionType member.");
    const Json& type = r.get("actionType");
    // Compared as `long long` before any narrowing, so 4294967296 is refused and can't wrap round
    // to type 0. SOUND serves as the highest type: one added after it needs this limit raised as
    // well as a case below.
    if (!type.is_number_integer() || type.get<long long>() < 0 || type.get<long long>() > static_cast<int>(ActionType::SOUND))
        r.fail(r.at("actionType"), "is " + type.dump() + ": Action type [" + type.dump() + "] does not have a registered actionExecutor.");
    CutSceneAction a;
    switch (static_cast<ActionType>(type.get<int>())) {
        case ActionType::ANIMATION: a.kind = animation(r); break;
        case ActionType::CAMERA_PAN: a.kind = cameraPan(r); break;
        case ActionType::DIALOG: a.kind = dialog(r); break;
        // The type is accepted, but the action it gives is empty, as its function can't come from
        // the document.
        case ActionType::FUNCTION:
            r.onlyFields({"actionType", "time", "pauseWorld"}, "a FUNCTION action (a document holds no functions)");
            a.kind = FunctionAction{};
            break;
        case ActionType::IMAGE: a.kind = image(r); break;
        case ActionType::PAUSE:
            r.onlyFields({"actionType", "time", "pauseWorld"}, "a PAUSE action");
            a.kind = PauseAction{};
            break;
        case ActionType::SOUND: a.kind = sound(r); break;
    }
    // Read after the type's own fields, so an error in those is reported first. Both stay empty
    // when absent, which keeps "not given" apart from 0 or false.
    a.time = r.notNegative("time");
    a.pauseWorld = r.boolean("pauseWorld");
    return a;
}

}  // namespace

// The actions hold copies of the strings they read, so the list and the document's name need to
// last only for this call.
std::vector<CutSceneAction> readCutSceneActions(const Json& list, std::string_view document, std::string_view field) {
    const std::string where = field.empty() ? "the document" : std::string(field);
    if (!list.is_array()) throw CutSceneFormatError(std::string(document) + ": " + where + " must be a list of actions");
    std::vector<CutSceneAction> actions;
    for (std::size_t i = 0; i < list.size(); ++i) {
        // With the field "actions" the third entry is "actions[2]"; with an empty field, for a
        // document that is itself the list, it is "[2]".
        const std::string path = std::string(field) + "[" + std::to_string(i) + "]";
        actions.push_back(action(Record(list[i], document, path)));
    }
    return actions;
}

}  // namespace engine
