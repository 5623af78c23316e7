#include "ui/combo_items.h"

#include "formats/text.h"
#include "module/colors.h"

std::vector<Choice> PatternOffer::Choices() const {
    using enum Pattern;
    constexpr auto kStandard =
        NamedChoices(Crystal, Wave, Tile, Square, Lattice, Leaf, Diamond, Plaid, Cross, Punk, Pen, Ring, Lock,
                     Circuit, Gear, Graph, Mail, Flower, Stream, Paper);
    std::vector<Choice> choices(kStandard.begin(), kStandard.end());
    if (solid) choices.emplace_back(NameId(Solid), Solid);
    if (custom) choices.emplace_back(NameId(Custom), Custom);
    return choices;
}

Pattern PatternOffer::Shown(Pattern stored) const {
    // A job prints a pattern that it does not know as a solid fill.
    if (stored > Pattern::Custom && solid) return Pattern::Solid;
    const bool withheld = (stored == Pattern::Solid && !solid) || (stored == Pattern::Custom && !custom);
    return withheld ? kDefaultPattern : stored;
}

void LoadItems(ComboItems& items, CResourceHandler* strings, std::span<const Choice> choices) {
    items.RemoveAll();
    for (const Choice& choice : choices) {
        ComboItem item{.value = choice.value};
        SetFieldText(item.text, LoadText(strings, choice.textId));
        items.Append(item);
    }
}

void LoadColorItems(ColorItems& items, CResourceHandler* strings, bool colorAllowed) {
    const auto add = [&](MarkColor color) {
        items.Append(MakeRecordColor(color, LoadText(strings, color.nameId)));
    };
    items.RemoveAll();
    add(kBlack);
    if (!colorAllowed) return;
    add(kCyan);
    add(kMagenta);
}
