// The dialog in the game's own font. The first control, "Без звука", has the focus, so Space
// toggles it and Return takes OK; the tab order is the order of the rows.
#include "app/OptionsDialog.h"

#include "platform/Controls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QVBoxLayout>
#include <array>

namespace bf {

namespace {

// The scales offered, in per cent, in the order of the list.
constexpr std::array<int, 3> Scales{100, 150, 200};

} // namespace

// The controls are filled from options once; nothing is written back to it, so a caller reads the
// result through options(). The child widgets belong to the dialog and go with it.
OptionsDialog::OptionsDialog(const GameOptions& options, QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Опции"));
    setFont(layoutFont());

    muted_ = new QCheckBox(QStringLiteral("Без звука"), this);
    muted_->setChecked(options.muted);
    volumeSlider_ = new QSlider(Qt::Horizontal, this);
    volumeSlider_->setRange(0, 100);
    volumeSlider_->setPageStep(10);
    volume_ = new QSpinBox(this);
    volume_->setRange(0, 100);
    volume_->setSuffix(QStringLiteral(" %"));
    // Slider and spin box drive each other. The circle ends because Qt emits valueChanged only for
    // a real change: typing 40 moves the slider to 40, which sets the spin box to the 40 it
    // already holds, and nothing more is sent.
    connect(volumeSlider_, &QSlider::valueChanged, volume_, &QSpinBox::setValue);
    connect(volume_, &QSpinBox::valueChanged, volumeSlider_, &QSlider::setValue);
    // Set after both connections, so the slider follows without a call of its own. A volume of 0
    // emits nothing, but both controls already start at 0.
    volume_->setValue(options.volume);
    auto* volumeRow = new QHBoxLayout;
    volumeRow->addWidget(volumeSlider_, 1);
    volumeRow->addWidget(volume_);

    edgeScrolling_ = new QCheckBox(QStringLiteral("Прокрутка у края карты"), this);
    edgeScrolling_->setChecked(options.edgeScrolling);

    scale_ = new QComboBox(this);
    // The per cent travels as the item's data and the text is only for show. 150 needs its own
    // text because whole-number division would make it "1 ×"; 200 / 100 gives "2 ×".
    for (int scale : Scales)
        scale_->addItem(scale == 150 ? QStringLiteral("1,5 ×")
                                     : QStringLiteral("%1 ×").arg(scale / 100),
                        scale);
    // findData gives -1 for a scale that is not in the list; the first entry is then chosen, and
    // options() would return 100.
    scale_->setCurrentIndex(std::max(0, scale_->findData(options.scale)));
    auto* scaleNote =
        new QLabel(QStringLiteral("Масштаб окна меняется при следующем запуске игры."), this);
    scaleNote->setWordWrap(true);

    auto* form = new QFormLayout;
    form->addRow(muted_);
    form->addRow(QStringLiteral("Громкость"), volumeRow);
    form->addRow(edgeScrolling_);
    form->addRow(QStringLiteral("Масштаб окна"), scale_);
    form->addRow(scaleNote);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Отмена"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
    buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    // The volume means nothing while the sound is off.
    auto showVolume = [this](bool off) {
        volumeSlider_->setEnabled(!off);
        volume_->setEnabled(!off);
    };
    connect(muted_, &QCheckBox::toggled, this, showVolume);
    // The box was ticked before the connection existed, so the starting state has to be applied by
    // hand. Disabled controls keep their value, so muting does not lose the volume.
    showVolume(options.muted);
    muted_->setFocus();
}

// The slider is not read, since the spin box always holds the same number.
GameOptions OptionsDialog::options() const {
    GameOptions options;
    options.muted = muted_->isChecked();
    options.volume = volume_->value();
    options.edgeScrolling = edgeScrolling_->isChecked();
    options.scale = scale_->currentData().toInt();
    return options;
}

std::optional<GameOptions> askOptionsInDialog(const GameOptions& options, QWidget* parent) {
    OptionsDialog dialog(options, parent);
    // Escape and the window's close button end as a rejection too, so they count as Cancel.
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.options();
}

} // namespace bf
