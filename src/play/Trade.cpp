// Purchases and the goods' descriptions.
#include "play/Trade.h"

#include "play/Wrap.h"

#include <QCoreApplication>

namespace bf {

void buy(World& world) {
    Hero& seller = world.Heroes[world.Player.X][world.Player.Y];
    // Zeroing the first price leaves the second, which both money lines read, untouched: with 10
    // money and a second price of 30 the player ends at -20.
    seller.Prices[0] = 0;
    seller.Money = wrapAdd(seller.Money, seller.Prices[1]);
    world.Player.Money = wrapSub(world.Player.Money, seller.Prices[1]);
}

std::optional<QString> goodsOfPrice(const QString& entry) {
    // The match is exact, so "010" or "10 " finds no goods.
    if (entry == u"10")
        return QCoreApplication::translate("Trade", "гавномет обыкновенный");
    if (entry == u"20")
        return QCoreApplication::translate("Trade", "рогатка (для метания говна)");
    if (entry == u"30")
        return QCoreApplication::translate("Trade", "говномет продвинутый");
    return std::nullopt;
}

} // namespace bf
