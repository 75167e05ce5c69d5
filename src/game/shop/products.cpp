/*
 * Looks products up in the store's catalogue and in the fixed id lists. The catalogue pointer may
 * still be null, so it is tested before each use.
 */
#include "game/shop/products.h"

#include "game/state/estatica.h"
#include "platform/store.h"

#include <algorithm>

namespace brinkfall {

const Product* PurchaseState::GetProductByID(std::string_view id) const {
    if (IAP_Productos)
        for (const Product& product : *IAP_Productos)
            if (product.storeSpecificId == id || product.id == id)
                return &product;
    return nullptr;
}

std::optional<size_t> products::rowOf(std::span<const std::string_view> ids, std::string_view id) {
    const auto found = std::ranges::find(ids, id);
    return found == ids.end() ? std::nullopt : std::optional(size_t(found - ids.begin()));
}

std::string products::shownPrice(std::string_view id, std::string placeholder) {
    if (!Estatica.IAP_Productos)
        return placeholder;
    // The catalogue is here by now, so a product it lacks gives an empty price, not the
    // placeholder.
    const Product* product = Estatica.GetProductByID(id);
    return product ? product->localizedPrice : "";
}

} // namespace brinkfall
