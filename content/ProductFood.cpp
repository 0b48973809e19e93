/*
 * An id without a catalogue entry leaves name unset and price 0.
 */
#include "content/ProductFood.h"

#include "content/DataGame.h"

ProductFood::ProductFood(std::string id_) : id(std::move(id_)) {
    // Searches by the member, since id_ was moved from.
    if (const auto* known = DataGame::dict_Products.find(id); known && *known) {
        name = (*known)->name;
        price = (*known)->price;
    }
}
