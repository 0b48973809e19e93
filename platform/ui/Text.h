#pragma once
// A UI label. The text may carry rich-text tags; runs() gives it styled.
#include <string>
#include <vector>

#include "platform/RichText.h"
#include "platform/SceneInterface.h"
#include "platform/ui/Graphic.h"

namespace plat {

class Text : public ComponentOf<Text, Graphic> {
public:
    enum class Alignment { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight,
                           LowerLeft, LowerCenter, LowerRight };

    // What a text does with what does not fit its rect: wrap at the width and
    // leave out the lines beyond the height (the defaults), or run over.
    enum class Overflow { Wrap, Truncate, Overflow };

    std::string text;
    int fontSize = 14;
    Alignment alignment = Alignment::UpperLeft;
    bool richText = true;
    bool bestFit = false;
    Overflow horizontalOverflow = Overflow::Wrap;
    Overflow verticalOverflow = Overflow::Truncate;

    static constexpr auto sceneInterface() {
        using A = Alignment;
        // An empty overflow text is the default.
        return std::tuple_cat(
            Graphic::sceneInterface(),
            std::tuple{prop("text", &Text::text), prop("fontSize", &Text::fontSize), prop("richText", &Text::richText),
                       prop("bestFit", &Text::bestFit),
                       propEnum("horizontalOverflow", &Text::horizontalOverflow,
                                std::array<EnumText<Overflow>, 3>{
                                    {{"Wrap", Overflow::Wrap}, {"Overflow", Overflow::Overflow}, {"", Overflow::Wrap}}}),
                       propEnum("verticalOverflow", &Text::verticalOverflow,
                                std::array<EnumText<Overflow>, 3>{{{"Truncate", Overflow::Truncate},
                                                                   {"Overflow", Overflow::Overflow},
                                                                   {"", Overflow::Truncate}}}),
                       propEnum("alignment", &Text::alignment,
                                std::array<EnumText<A>, 9>{{{"UpperLeft", A::UpperLeft},
                                                            {"UpperCenter", A::UpperCenter},
                                                            {"UpperRight", A::UpperRight},
                                                            {"MiddleLeft", A::MiddleLeft},
                                                            {"MiddleCenter", A::MiddleCenter},
                                                            {"MiddleRight", A::MiddleRight},
                                                            {"LowerLeft", A::LowerLeft},
                                                            {"LowerCenter", A::LowerCenter},
                                                            {"LowerRight", A::LowerRight}}})});
    }
    // Styled runs with this label's size and colour filled in where no tag sets them.
    std::vector<TextRun> runs() const;
    // What the player reads, tags removed.
    std::string plainText() const;
};

}  // namespace plat
