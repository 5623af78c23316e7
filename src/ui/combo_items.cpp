#include "ui/combo_items.h"

#include "formats/text.h"
#include "module/colors.h"

std::vector<Choice> PatternChoices(PatternOffer offer) {
    using enum Pattern;
    constexpr auto kPatterns =
        NamedChoices(Crystal, Wave, Tile, Square, Lattice, Leaf, Diamond, Plaid, Cross, Punk, Pen, Ring, Lock,
                     Circuit, Gear, Graph, Mail, Flower, Stream, Paper, Solid, Custom);
    std::vector<Choice> choices;
    std::ranges::copy_if(kPatterns, std::back_inserter(choices), [&](const Choice& choice) {
        return offer.Offers(static_cast<Pattern>(choice.value));
    });
    return choices;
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
