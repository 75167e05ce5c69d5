#pragma once

#include "engine/ui/scroll_view.h"
#include "game/kit/widgets_fwd.h"

#include <span>
#include <string_view>
#include <vector>

namespace brinkfall {

struct EventosCantidad;

/// The level-up's rewards in rows of three. Two rows share its height, whatever that is; more of them scroll.
class RewardGrid : public ScrollView {
public:
    explicit RewardGrid(Place place);

    /// Gives each reward a cell that still looks empty, and fills the last rows up with empty ones.
    void fill(std::span<const EventosCantidad> rewards);
    void reveal(int cell);
    void doubleAmounts();

protected:
    void update(float seconds) override;

private:
    struct Cell {
        Widget& root;
        Widget& face; ///< All that is revealed.
        Image& icon;
        Label& amountText;
        Label& name;
        int amount = 0;
        std::string_view one; ///< The reward's name, and then that of several.
        std::string_view many;

        void setAmount(int value);
    };

    Cell addRewardCell();
    float rowHeight() const;

    std::vector<Cell> cells_;
    int rows_ = 0;
};

} // namespace brinkfall
