// A left click on the map: the terrain panel and the character panel describe the cell, the
// character speaks, and the selection frames switch.
#include "app/Unit1.h"

#include "app/GameAccessible.h"
#include "play/Examine.h"
#include "play/Viewport.h"
#include "world/WorldNames.h"

namespace bf {

namespace {

// The view's length is passed on, so the bytes need no terminating zero.
QString text(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
}

} // namespace

// X and Y are pixels of the map view; cellAt turns them into world cells using the view's corner.
// Both panels are filled before the frames switch, so an exception while describing leaves the
// selection as it was.
void TForm1::inspect(int X, int Y) {
    const int cx = cellAt(ViewX, X);
    const int cy = cellAt(ViewY, Y);
    TerrainCell& terrain = Territory[cx][cy];
    Hero& hero = Heroes[cx][cy];
    describeTerrain(terrain);
    Label6->setText(QString::number(terrain.Amount));
    const QString name = describeHero(hero);
    if (inspectionShowsValues(terrain.Kind, hero.Kind))
        showValues(hero);
    // An empty name clears the one left by the character clicked before.
    Chuvak->setText(name);
    nameCharacterValues(*this);
    // Only the frames change on the map: the cell clicked and the one framed before.
    const QRect before = cellPixels(SelX, SelY);
    // Stays empty when neither frame switches; RedrawAll then repaints nothing on the map view.
    QRegion changed;
    if (switchesTerrainFrame(terrain.Kind)) {
        toggleSelection(Territory, cx, cy, SelX, SelY);
        changed = QRegion(before) + cellPixels(cx, cy);
    }
    if (switchesHeroFrame(hero.Kind)) {
        toggleSelection(Heroes, cx, cy, SelX, SelY);
        changed = changed + before + cellPixels(cx, cy);
    }
    RedrawAll(changed);
}

// World cell to view pixels: with ViewX 10, cell 12 starts at 2 * CellSize. A cell left of or
// above the view gets negative coordinates.
QRect TForm1::cellPixels(int cx, int cy) const {
    return {(cx - ViewX) * CellSize, (cy - ViewY) * CellSize, CellSize, CellSize};
}

void TForm1::describeTerrain(const TerrainCell& terrain) {
    const TerrainKindInfo* kind = inspectedTerrain(terrain.Kind);
    // An unknown kind keeps the previous name and picture, and the panel stays open or closed as
    // it was.
    if (!kind)
        return;
    const QString picture = dataFile(text(kind->picture));
    Label5->setText(kindName(kind->name));
    // Only one of the two show calls can run. The order matters if loading the picture throws: a
    // panel shown first is then already open, otherwise it is not opened.
    const bool panelFirst = terrainPanelBeforePicture(terrain.Kind);
    if (panelFirst && opensTerrainPanel(terrain))
        Panel5->show();
    Photo_Terr->LoadPictureFromFile(picture);
    if (!panelFirst && opensTerrainPanel(terrain))
        Panel5->show();
}

// The kind's name, or an empty one when no character stands there.
QString TForm1::describeHero(const Hero& hero) {
    const HeroKindInfo* kind = heroKind(hero.Kind);
    if (!kind)
        return QString();
    const QString face = dataFile(text(kind->face));
    const QString voice = dataFile(text(kind->voice));
    if (faceBeforeVoice(hero.Kind)) {
        Face_Hero->LoadPictureFromFile(face);
        sound_.PlaySound(voice);
    } else {
        sound_.PlaySound(voice);
        Face_Hero->LoadPictureFromFile(face);
    }
    // Reached only once both face and voice have gone through without an exception.
    Panel4->show();
    return kindName(kind->name);
}

void TForm1::showValues(const Hero& hero) {
    const std::pair<Label*, std::int32_t> values[] = {
        {Health, hero.Health},    {Power, hero.Power},      {Money, hero.Money},
        {AA1, hero.Authority[0]}, {AA2, hero.Authority[1]}, {AA3, hero.Authority[2]},
        {AA4, hero.Authority[3]}, {AA5, hero.Authority[4]}};
    for (const auto& [label, value] : values)
        label->setCaption(QString::number(value));
}

void TForm1::SpeedButton7Click() {
    Panel4->hide();
}

void TForm1::SpeedButton8Click() {
    // Hides the panel only; a later click on terrain that opensTerrainPanel accepts shows it
    // again.
    Panel5->hide();
}

} // namespace bf
