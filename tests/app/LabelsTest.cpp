// Labels measure what they measured in the designer, and the fixed-size ones and the side
// panel's captions show their longest texts whole.
#include "support/FormFixture.h"

using namespace bf;
using bf::test::FormTest;

// The labels are measured on the form as it is built, so a changed font, caption or autosize
// setting shows up as a size that is off.
class Labels : public FormTest {};

TEST_F(Labels, DrawWithMsSansSerifsOwnBitmaps) {
    // fonts-wine, installed by the set-up script, carries the face.
    EXPECT_TRUE(form->mh_Money->designFace());
    // This label is designed 20 pixels high and mh_Money 13, so the face is checked at two sizes.
    EXPECT_TRUE(form->Label14->designFace());
}

TEST_F(Labels, HaveTheDesignedSizesForTheirDesignedTexts) {
    struct Case {
        const char* name;
        Label* label;
        // Width and height in pixels for the caption the label starts with; no caption is changed
        // before measuring.
        QSize designed;
    };
    const Case cases[] = {
        {"mh_Money", form->mh_Money, {45, 13}},
        {"mh_Health", form->mh_Health, {58, 13}},
        {"mh_Power", form->mh_Power, {68, 13}},
        {"mh_Autority", form->mh_Autority, {62, 13}},
        {"A1", form->A1, {64, 13}},
        {"A2", form->A2, {58, 13}},
        {"A3", form->A3, {55, 13}},
        {"A4", form->A4, {53, 13}},
        {"A5", form->A5, {56, 13}},
        {"mh_Shit", form->mh_Shit, {92, 13}},
        {"Label10", form->Label10, {19, 13}},
        {"Label11", form->Label11, {39, 13}},
        {"Label12", form->Label12, {119, 13}},
        {"Label13", form->Label13, {37, 13}},
        {"Label14", form->Label14, {250, 20}},
        {"Money", form->Money, {11, 20}},
        {"Label4", form->Label4, {62, 20}},
        {"Label3", form->Label3, {85, 20}},
        {"Health", form->Health, {11, 20}},
        {"AA1", form->AA1, {11, 20}},
        {"Label2", form->Label2, {93, 20}},
        {"Label1", form->Label1, {99, 20}},
        {"Power", form->Power, {11, 20}},
        {"Label7", form->Label7, {106, 20}},
        {"Label8", form->Label8, {94, 20}},
        {"Label9", form->Label9, {93, 20}},
        {"Label15", form->Label15, {87, 20}},
        {"Label16", form->Label16, {96, 20}},
        {"AA2", form->AA2, {11, 20}},
        {"AA3", form->AA3, {11, 20}},
        {"AA4", form->AA4, {11, 20}},
        {"AA5", form->AA5, {11, 20}},
        {"Information", form->Information, {113, 57}},
        {"Label5", form->Label5, {233, 20}},
        {"Label6", form->Label6, {100, 20}},
        {"Chuvak", form->Chuvak, {129, 25}},
    };
    for (const Case& c : cases) {
        // One pixel of difference is allowed either way: Label14, designed 250 wide, passes from
        // 249 to 251.
        EXPECT_NEAR(c.label->width(), c.designed.width(), 1) << c.name;
        EXPECT_NEAR(c.label->height(), c.designed.height(), 1) << c.name;
    }
}

TEST_F(Labels, FixedSizeLabelsHoldTheirLongestTexts) {
    struct Case {
        Label* label;
        QString text;
    };
    const Case cases[] = {
        {form->Label5, "Дикорастущий канабис"},
        {form->Label5, "Какашки лицеистов"},
        {form->Label6, "-12345"},
        {form->Chuvak, "Странник"},
        {form->Chuvak, "Неформал"},
    };
    for (const Case& c : cases) {
        // Taken anew for each case, because Label5 and Chuvak come up twice and keep the caption
        // of the case before.
        const QSize before = c.label->size();
        c.label->setCaption(c.text);
        EXPECT_EQ(c.label->size(), before) << c.text.toStdString();
        // An unchanged size would also hold for a text that is cut off, so the room the text needs
        // is compared with the width as well.
        EXPECT_LE(c.label->textExtent(c.text).width(), c.label->width()) << c.text.toStdString();
    }
}

TEST_F(Labels, SidePanelCaptionsGrowWithFiveDigitValuesAndStayInTheirPanels) {
    struct Case {
        Label* label;
        QString text;
        // Counted in the coordinates of the label's parent, as geometry() is.
        int rightLimit; // the panel's edge, or the portrait beside the character's values
    };
    const Case cases[] = {
        {form->mh_Money, "Деньги: -12345", 183},
        {form->mh_Health, "Здоровье: -12345", 183},
        {form->mh_Power, "Сила удара: -12345", 183},
        {form->mh_Shit, "Запас какашек: -12345", 183},
        {form->A1, "У ботаников: -12345", 183},
        {form->A5, "У учителей: -12345", 183},
        {form->Money, "12345", 208},
        {form->Power, "12345", 208},
        {form->AA1, "12345", 208},
        {form->AA5, "12345", 208},
    };
    for (const Case& c : cases) {
        c.label->setCaption(c.text);
        // These labels follow their text, so after a new caption the size must equal the text's
        // extent exactly, with no pixel of tolerance.
        EXPECT_EQ(c.label->size(), c.label->textExtent(c.text)) << c.text.toStdString();
        // right() is the last pixel column inside the label, left + width - 1. A label at 8 that
        // is 176 wide ends at 183 and still passes a limit of 183.
        EXPECT_LE(c.label->geometry().right(), c.rightLimit) << c.text.toStdString();
    }
}

TEST_F(Labels, DrawTheirTextInTheirColourWithinTheirSize) {
    form->Panel4->show();
    const QImage drawn = form->Label4->grab().toImage();
    // Counts exact matches, each true comparison adding 1, so pixels blended with the background
    // would not count. The image has 62 * 20 = 1240 pixels, of which more than 100 must be navy.
    int inColour = 0;
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x)
            inColour += drawn.pixelColor(x, y) == clr::clNavy;
    EXPECT_GT(inColour, 100); // "Деньги" in bold 12-point strokes
    // The designed size of Label4 from the table above, required exactly here.
    EXPECT_EQ(drawn.size(), QSize(62, 20));
}
