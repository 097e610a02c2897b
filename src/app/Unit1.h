// TForm1, the game's one window: its controls under their designer names, the view fields,
// and the handlers that glue the world, the drawing and the play rules to Qt's events.
#pragma once

#include "app/GameKeys.h"
#include "app/GameOptions.h"
#include "app/OptionsDialog.h"
#include "app/WorldPlaces.h"
#include "draw/FrameFiles.h"
#include "draw/TileDrawing.h"
#include "platform/Application.h"
#include "platform/Bitmap.h"
#include "platform/Controls.h"
#include "platform/Dialogs.h"
#include "platform/PacedProgress.h"
#include "platform/Programs.h"
#include "platform/Sound.h"
#include "platform/StepPacer.h"
#include "play/Walk.h"
#include "world/MapFileTexts.h"
#include "world/World.h"

#include <QCoreApplication>
#include <QIcon>
#include <QWidget>
#include <array>
#include <memory>

namespace bf {

struct HeroMenuEntry;

// What the window is wired to: the boxes and dialogs, sound, and the data folder that
// FormCreate takes (tests point it at a fixture folder), and the clock that paces painting
// (the steady clock when none is given).
struct FormSeams {
    Dialogs& dialogs;
    Sound& sound;
    QString dataDir;
    // How long each walking step stays on screen; the display's refresh when not given.
    StepPacer* pacer = nullptr;
    const FrameClock* frameClock = nullptr;
    // The options and the last world's folder; without them, the defaults and this run only.
    QSettings* settings = nullptr;
    // Where the map editor is found and started; without them there is no editor.
    Programs* programs = nullptr;
    // Who answers "Опции": the real dialog unless a test answers.
    OptionsQuestion askOptions = {};
};

// The game's icon, as its desktop entry shows it, in every size it is drawn in.
QIcon gameIcon();

class TForm1 : public QWidget {
    Q_DECLARE_TR_FUNCTIONS(TForm1)

public:
    TForm1(World& world, FormSeams seams);
    ~TForm1() override;

    // Runs a handler body as the application does: a failure is shown in the error box.
    template <class Body> void guarded(Body&& body) { runGuarded(dialogs_, body); }

    // --- handlers and routines -------------------------------------------------------------
    void FormCreate();
    void FormClose();
    void FormPaint();
    void ShowInfo(const QString& text);
    void SpeedButton9Click();

    void Button1Click();
    void Button7Click();
    void Button2Click();
    void SpeedButton1Click();
    void SpeedButton2Click();
    void SpeedButton3Click();
    void SpeedButton4Click();
    // Loads a pair as "Загрузить карту" does once both files are picked, and opens the game
    // view: the pair named on the command line.
    void LoadMap(const QString& territory, const QString& heroes);

    // Loads say whether the file was read; what failed has been reported.
    bool LoadTerritory(const QString& fileName);
    bool LoadHeroes(const QString& fileName);
    // Saves what is named of the pair, the player's side file with the heroes, all or none in
    // one commit: no file is replaced unless every one can be, and two names of one file are
    // refused. Says whether they were saved; what failed has been reported.
    bool SaveMap(const std::optional<QString>& territory, const std::optional<QString>& heroes);
    // Restores the player and the view from a side file, if there is one; a bad one is reported
    // and restores nothing.
    void LoadPlayer(const QString& fileName);

    void LoadTextures();
    void LoadSprites();
    void RedrawAll();
    // RedrawAll that puts on the screen only `changed` (view pixels), for a caller that changed
    // nothing else since the last frame: the rest of the screen holds those pixels already.
    void RedrawAll(const QRegion& changed);
    // RedrawAll after a step: only where the player and the marker were and are now reach the
    // screen, when nothing else changed since the last frame and the view stayed where it was.
    void RedrawStep();
    void DrawTerritory();
    void DrawHeroes();
    void DrawPlayer();
    void PresentFrame();
    void DrawMarker();

    void ScrollRight();
    void ScrollLeft();
    void ScrollDown();
    void ScrollUp();
    void PaintBox1MouseMove(TShiftState Shift, int X, int Y);
    void MiniMapMouseMove(TShiftState Shift, int X, int Y);

    void PaintBox1MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y);
    void ShowHeroMenu(int N);
    void ShowTerrainMenu(int N);
    void Timer1Timer();
    void ShowPlayerValues(); // the side panel's values, as the clock writes them

    void SpeedButton7Click();
    void SpeedButton8Click();
    void ListBox1DblClick();
    void ListBox2DblClick();
    void ListBox3Click();
    void SpeedButton5Click();
    void SpeedButton6Click();
    void SpeedButton10Click();
    void Timer2Timer();

    // --- the world (unit-level storage, not owned by the window) ---------------------------
    World& world;
    TerritoryGrid& Territory;
    HeroesGrid& Heroes;
    Hero& Player;

    // --- controls, in creation order -------------------------------------------------------
    ImageBox* DrawBox;
    PaintBox* PaintBox1;
    Panel* Panel2;
    ImageBox* MiniMap;
    SpeedButton* SpeedButton1;
    Label* Information;
    ListBox* ListBox2;
    ListBox* ListBox1;
    Panel* Panel3;
    Label *mh_Money, *mh_Health, *mh_Power, *mh_Autority, *A1, *A2, *A3, *A4, *A5, *mh_Shit;
    Panel* Buy_Panel;
    SpeedButton* SpeedButton5;
    SpeedButton* SpeedButton6;
    QPlainTextEdit* Memo1;
    ListBox* ListBox3;
    Panel* Panel1;
    ImageBox* Image1;
    QPushButton* Button1;
    QPushButton* Button7;
    SpeedButton* SpeedButton2;
    SpeedButton* SpeedButton3;
    QPushButton* Button2;
    QProgressBar* ProgressBar1;
    SpeedButton* SpeedButton4;
    Panel* Magazin;
    Label *Label10, *Label11, *Label12, *Label13;
    SpeedButton* SpeedButton10;
    Label* Label14;
    QListWidget *ListBox4, *ListBox5, *ListBox6, *ListBox7;
    Panel* Panel5;
    ImageBox* Photo_Terr;
    Label *Label5, *Label6;
    SpeedButton* SpeedButton8;
    Panel* Info_Panel;
    SpeedButton* SpeedButton9;
    QPlainTextEdit* Game_Info;
    Panel* Panel4;
    SpeedButton* SpeedButton7;
    Label *Money, *Label4, *Label3, *Health, *AA1, *Label2, *Label1, *Power, *Chuvak;
    ImageBox* Face_Hero;
    Label *Label7, *Label8, *Label9, *Label15, *Label16, *AA2, *AA3, *AA4, *AA5;
    Timer* Timer1;
    Timer* Timer2;

    // Dialog titles, the editor's as well.
    static QString OpenDialog1Title() { return MapFileTexts::OpenTerritoryTitle(); }
    static QString OpenDialog2Title() { return MapFileTexts::OpenHeroesTitle(); }
    static QString SaveDialog1Title() { return MapFileTexts::SaveTerritoryTitle(); }
    static QString SaveDialog2Title() { return MapFileTexts::SaveHeroesTitle(); }

    // The options as the game runs with them now.
    const GameOptions& options() const { return options_; }
    // The keyboard's cursor and keys.
    GameKeys& keys() { return *keys_; }

    // --- view fields -----------------------------------------------------------------------
    std::int32_t ViewX = 0, ViewY = 0;
    std::int32_t MarkX = 0, MarkY = 0;
    std::int32_t SelX = 0, SelY = 0;
    QString DataDir;
    std::int32_t HeroFrame = 0;
    std::int32_t StepDelay = 0;
    std::array<std::unique_ptr<TBitmap>, 6> Textures;
    std::array<std::unique_ptr<TBitmap>, 16> Sprites;

protected:
    void closeEvent(QCloseEvent* event) override;
    // What the focused control leaves of a key: the game's keys.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void buildLayout();
    void setTabOrders();
    // The heroes file's name once it loaded; nothing when there was none or it failed.
    std::optional<QString> loadedHeroes(const std::optional<QString>& name);
    // The game view after a load, in both ways of loading a map.
    void openGameView();
    void applyOptions();
    void connectEvents();
    QString dataFile(QStringView relative) const;
    // The text of a map file, as much as its reader takes; a file that cannot be opened or is
    // not a regular file is reported and skipped.
    std::optional<QByteArray> openMapFile(const QString& fileName, qsizetype maxChars);
    // The heroes file's bytes, the progress bar moving once per element.
    QByteArray heroesBytes();
    void goTo(int X, int Y);
    void walkTo(int X, int Y);
    // The one step loop of both walks: each step moves the player, pauses, plays the step sound
    // (the map's walk only), sets the picture and stays on screen for one display refresh.
    void playSteps(const std::vector<WalkStep>& steps, bool withStepSound);
    void arrive();
    void scrollAfterWalk(int X, int Y);
    // One cell; a frame only when the view moved.
    void scroll(StepDirection direction);
    void loadMenu(ListBox* list, const QString& fileName);
    void inspect(int X, int Y);
    // A cell's square on the map view, in its pixels.
    QRect cellPixels(int cx, int cy) const;
    void describeTerrain(const TerrainCell& terrain);
    QString describeHero(const Hero& hero);
    void showValues(const Hero& hero);
    void robCharacter();
    void openBuyPanel();
    void startFight();
    // Plays a hero menu action's sound from the data folder, or says it is missing; true when
    // it plays.
    bool playActionSound(const HeroMenuEntry& entry);
    // Connects a timer to its handler; a tick that comes while the handler still runs (inside
    // a box it opened) is dropped, so a failing tick cannot stack boxes without end.
    void onTimer(Timer* timer, void (TForm1::*handler)());

    Dialogs& dialogs_;
    Sound& sound_;
    QString seamDataDir_;
    QSettings* settings_;
    Programs* programs_;
    OptionsQuestion askOptions_;
    GameOptions options_;
    WorldPlaces places_;
    QString editorPath_; // empty when the map editor is not installed
    std::unique_ptr<StepPacer> ownPacer_;
    StepPacer& pacer_;
    SteadyFrameClock steadyClock_;
    const FrameClock& frameClock_;
    FramePicture heroPicture_{QStringLiteral("hero"), QStringLiteral(".bmp")};
    FramePicture gunPicture_{QStringLiteral("gun"), QStringLiteral(".bmp")};
    FramePicture markerPicture_{QStringLiteral("krestik.bmp")};
    // The player's pictures as RedrawAll read them before composing, for DrawPlayer.
    const TBitmap* frameHero_ = nullptr;
    const TBitmap* frameGun_ = nullptr;
    // Where the last frame drew the player and the marker, in the view's pixels, and where the
    // view stood: what a step has to put on the screen again.
    QRect playerShown_, markShown_;
    QPoint frameView_{-1, -1};
    QRegion composed_;          // what the frame under way composes, in the view's pixels
    QPoint canvasView_{-1, -1}; // the view whose whole last frame the back buffer holds
    CellRect composedCells(QPainter& painter) const;
    QRect playerPlace(const TBitmap& hero, const TBitmap& gun) const;
    bool moving_ = false;    // RedrawStep's frame under way
    bool composing_ = false; // inside RedrawAll: a paint it causes must not redraw again
    bool inPaint_ = false;   // inside the map view's paint, which shows the canvas afterwards
    GameKeys* keys_ = nullptr;
};

} // namespace bf
