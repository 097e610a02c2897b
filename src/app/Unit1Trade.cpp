// The Buy panel of the character under the player, and the shop panel's close button.
#include "app/Unit1.h"

#include "play/Trade.h"

namespace bf {

void TForm1::openBuyPanel() {
    Buy_Panel->show();
    const Hero& seller = Heroes[Player.X][Player.Y];
    ListBox3->clear();
    for (std::int32_t price : seller.Prices)
        ListBox3->addItem(QString::number(price));
}

void TForm1::ListBox3Click() {
    if (auto goods = goodsOfPrice(ListBox3->selectedText()))
        Memo1->setPlainText(*goods);
}

void TForm1::SpeedButton5Click() {
    buy(world);
    Buy_Panel->hide();
}

void TForm1::SpeedButton6Click() {
    Buy_Panel->hide();
}

void TForm1::SpeedButton10Click() {
    Magazin->hide();
}

} // namespace bf
