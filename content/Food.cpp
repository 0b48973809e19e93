/*
 * Fills a food row's ingredient table and, along the way, names a still unnamed row from the
 * product catalogue.
 */
#include "content/Food.h"

#include "content/DataGame.h"
#include "platform/Log.h"

void Food::setIngridients(const std::string& idProduct, double count) {
    if (!dict_Ingridients.add(idProduct, count)) {
        plat::Log::warning("Food " + id + ": ingredient " + idProduct + " listed twice, first amount kept");
        return;
    }
    if (!nameFood.empty()) return;
    // An unknown product, a null entry or a missing name leaves nameFood empty, so a later
    // ingredient can still supply it.
    if (const auto* product = DataGame::dict_Products.find(idProduct); product && *product && (*product)->name)
        nameFood = *(*product)->name;
}
