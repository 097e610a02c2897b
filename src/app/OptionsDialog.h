// "Опции": the player's options in a small Russian dialog with OK and Отмена.
#pragma once

#include "app/GameOptions.h"

#include <QCoreApplication>
#include <QDialog>
#include <functional>
#include <optional>

class QCheckBox;
class QComboBox;
class QSlider;
class QSpinBox;

namespace bf {

class OptionsDialog : public QDialog {
    Q_DECLARE_TR_FUNCTIONS(OptionsDialog)

public:
    OptionsDialog(const GameOptions& options, QWidget* parent = nullptr);
    // The options as the dialog shows them now.
    GameOptions options() const;

    QCheckBox* muted() const { return muted_; }
    QSlider* volumeSlider() const { return volumeSlider_; }
    QSpinBox* volume() const { return volume_; }
    QCheckBox* edgeScrolling() const { return edgeScrolling_; }
    QComboBox* scale() const { return scale_; }
    QComboBox* language() const { return language_; }

private:
    QCheckBox* muted_;
    QSlider* volumeSlider_;
    QSpinBox* volume_;
    QCheckBox* edgeScrolling_;
    QComboBox* scale_;
    QComboBox* language_;
};

// Asks for new options, starting from the current ones; nothing when cancelled.
using OptionsQuestion = std::function<std::optional<GameOptions>(const GameOptions&)>;

// The real dialog, run modally over parent.
std::optional<GameOptions> askOptionsInDialog(const GameOptions& options, QWidget* parent);

} // namespace bf
