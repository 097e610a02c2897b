// The editing state the window shows (active layer, tool, each layer's brush) and the tools
// that act on the document with it: every mouse event on the map comes here. A right click on
// any tool takes the cell's terrain or character as the brush.
#pragma once

#include "editor_core/Brush.h"
#include "editor_core/Selection.h"
#include "editor_core/Stamp.h"
#include "editor_core/Tool.h"
#include "editor_core/ToolPreview.h"

#include <QObject>
#include <QPoint>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

namespace bf::editor {

class CellsCommand;

class ToolBox : public QObject {
    Q_OBJECT
public:
    explicit ToolBox(MapDocument& document, QObject* parent = nullptr);
    ~ToolBox() override;

    Layer layer() const { return layer_; }
    void setLayer(Layer layer);
    // Every tool, in the order of the toolbar and the menu (see makeTools).
    const std::vector<Tool*>& tools() const { return toolList_; }
    // The chosen tool; a held stamp takes its clicks for a while.
    Tool& tool() const { return *tool_; }
    void setTool(Tool& tool);
    // The tool of a class, and whether it is the chosen one.
    template <class T> T& find() const {
        for (Tool* tool : toolList_)
            if (auto* found = dynamic_cast<T*>(tool))
                return *found;
        Q_UNREACHABLE();
    }
    template <class T> void setTool() { setTool(find<T>()); }
    template <class T> bool uses() const { return dynamic_cast<const T*>(tool_) != nullptr; }
    // The tool a key chooses, or none.
    Tool* toolForKey(int key) const;
    // The active layer's brush.
    Brush brush() const { return brushOf(layer_); }
    Brush brushOf(Layer layer) const;
    void setBrush(const Brush& brush);

    // A digit key: chooses that brush of the active layer; false when the layer has none.
    bool chooseDigit(int digit);
    // A tool's key; false for any other key.
    bool chooseKey(int key);

    // O: the rectangle tool draws only the border.
    bool outline() const { return outline_; }
    void setOutline(bool outline);

    const Selection& selection() const { return selection_; }
    void setSelection(const Selection& selection);

    // The stamp a paste holds: while there is one, clicks put it down instead of using the
    // tool, which comes back when it is dropped.
    const std::optional<Stamp>& stamp() const { return stamp_; }
    void holdStamp(const Stamp& stamp);
    void dropStamp();
    // X mirrors the held stamp left to right, Y top to bottom.
    void flipStamp(Qt::Orientation orientation);
    // Z turns the held stamp a quarter clockwise, Shift+Z back.
    void rotateStamp(bool clockwise);

    // Ctrl+I: every cell of the map that is not selected, and none that is.
    void invertSelection();

    // Слои: a hidden layer is not drawn, a locked one takes no edit; neither takes one while
    // it is hidden or locked, also not the characters a terrain edit would take away.
    bool layerShown(Layer layer) const { return shown_[int(layer)]; }
    void setLayerShown(Layer layer, bool shown);
    bool layerLocked(Layer layer) const { return locked_[int(layer)]; }
    void setLayerLocked(Layer layer, bool locked);
    // Why an edit that changes a layer cannot be made; none where it can.
    std::optional<QString> layerRefusal(Layer layer) const;
    // Pushes a tool's edit onto the document's stack unless it changes a layer that is hidden
    // or locked; then the command is dropped and the reason, returned, is also said.
    std::optional<QString> push(CellsCommand* command);

    // D: the brush and the fill paint each cell with one of the codes picked in Палитра
    // (Ctrl+click), chosen by the cell and the seed shown; each such edit moves the seed on.
    bool randomMode() const { return random_; }
    void setRandomMode(bool on);
    const std::vector<std::int32_t>& pickedCodes(Layer layer) const { return picked_[int(layer)]; }
    void setPickedCodes(Layer layer, std::vector<std::int32_t> codes);
    std::uint32_t seed() const { return seed_; }
    void setSeed(std::uint32_t seed);
    // What the brush and the fill put down now: the brush, or the random paint of the picked
    // codes (when random mode is on and more than one is picked).
    Paint paint() const;
    // A random edit was made: the next one gets the next seed.
    void randomEditDone();

    // The last cell and keys the pointer gave, on the map or off it; none once it left the view.
    const std::optional<CellEvent>& pointer() const { return pointer_; }
    // The pointer left the view: nothing is shown under it any more.
    void leave();

    // Every mouse event of the view. A right press picks; the left button and moves go to the
    // active tool. Each ends with the preview brought up to date.
    void press(const CellEvent& event);
    void move(const CellEvent& event);
    void release(const CellEvent& event);
    // Drops the drag under way, if any (Escape, another tool or layer, another world).
    void cancel();
    const ToolPreview& preview() const { return preview_; }

    // The last cell the brush painted, where Shift+click starts its line.
    std::optional<QPoint> lastPainted() const { return lastPainted_; }
    void setLastPainted(QPoint cell) { lastPainted_ = cell; }
    // A new number for each stroke, so that only the segments of one stroke merge.
    int nextStroke() { return ++stroke_; }

    // The right click: on Terrain the cell's code, on Characters its kind (and its values for
    // the next one placed). An empty cell or an unknown code picks nothing.
    void pick(QPoint cell);

    // For the tools: an edit that could not be done as asked, said in the status bar.
    void refuse(const QString& why) { Q_EMIT refused(why); }

Q_SIGNALS:
    void layerChanged(Layer layer);
    void toolChanged(bf::editor::Tool* tool);
    void brushChanged(const Brush& brush);
    void outlineChanged(bool outline);
    void selectionChanged(const Selection& selection);
    void stampChanged(bool held);
    void layerStateChanged(Layer layer);
    void randomChanged();
    // What a click would do changed.
    void previewChanged(const ToolPreview& preview);
    void refused(const QString& why);

private:
    PointerTool& active();
    void updatePreview();
    void documentChanged();

    MapDocument& document_;
    Layer layer_ = Layer::Terrain;
    std::int32_t terrainBrush_ = Wall;
    std::int32_t characterBrush_ = Gopnik;
    std::optional<QPoint> lastPainted_;
    int stroke_ = 0;
    bool picking_ = false;
    bool outline_ = false;
    Selection selection_;
    std::optional<Stamp> stamp_;
    std::optional<CellEvent> pointer_;
    ToolPreview preview_;
    bool shown_[2] = {true, true};
    bool locked_[2] = {false, false};
    bool random_ = false;
    std::vector<std::int32_t> picked_[2];
    std::uint32_t seed_ = 1;
    std::vector<std::unique_ptr<Tool>> tools_;
    std::vector<Tool*> toolList_;
    Tool* tool_ = nullptr; // the first of the list until another is chosen
    std::unique_ptr<PointerTool> stampTool_;
};

} // namespace bf::editor
