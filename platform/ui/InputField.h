#pragma once
// A one-line text entry. type() feeds characters as a player types them
// ('\b' deletes the last one, '\n' ends the edit); each accepted character
// tells onValueChanged, and ending the edit tells onEndEdit. In integer mode
// only digits and one leading minus are accepted.
#include <string>
#include <string_view>

#include "platform/SceneInterface.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

namespace plat {

class InputField : public ComponentOf<InputField, Selectable> {
public:
    enum class ContentType { Standard, IntegerNumber };

    UiEvent<const std::string&> onValueChanged;
    UiEvent<const std::string&> onEndEdit;
    ContentType contentType = ContentType::Standard;
    int characterLimit = 0;  // user-perceived characters, not bytes; 0: no limit
    std::string placeholder;

    const std::string& text() const { return text_; }
    // Sets the text as code does: filtered and cut like typed text, one change event.
    void setText(std::string_view t);
    void setTextWithoutNotify(std::string_view t);

    // False when the field cannot take input (not interactable or inactive).
    bool type(std::string_view typed);
    bool submit();
    bool isFocused() const { return focused_; }
    void focus();
    // Loses focus; ends the edit when it had it.
    void unfocus();

    static constexpr auto sceneInterface() {
        using I = InputField;
        return std::tuple_cat(
            Selectable::sceneInterface(),
            std::tuple{propEnum("contentType", &I::contentType,
                                std::array<EnumText<ContentType>, 2>{{{"integerNumber", ContentType::IntegerNumber},
                                                                      {"standard", ContentType::Standard}}}),
                       prop("characterLimit", &I::characterLimit), prop("placeholder", &I::placeholder),
                       prop("text", &I::text_), calls("onValueChanged", &I::onValueChanged),
                       calls("onEndEdit", &I::onEndEdit), onLoaded(&I::filterText)});
    }
    void onPointerDown(Vec2f) override {
        if (isInteractable()) focus();
    }
    void onDisable() override { unfocus(); }

private:
    // Appends one UTF-8 character when the rules allow it.
    bool accept(std::string& into, std::string_view ch) const;
    std::string filtered(std::string_view t) const;

    void filterText() { setTextWithoutNotify(std::string(text_)); }  // as if typed
    std::string text_;
    bool focused_ = false;
};

}  // namespace plat
