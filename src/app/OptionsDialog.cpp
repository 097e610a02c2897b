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
#include <QLocale>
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

// Each control is filled from the given options here, and nothing is written back to them;
// options() reads the result off the controls.
OptionsDialog::OptionsDialog(const GameOptions& options, QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("Опции"));
    setFont(layoutFont());

    muted_ = new QCheckBox(tr("Без звука"), this);
    muted_->setChecked(options.muted);
    // The slider and the box need the same range: with a narrower one on either side, that side
    // would clamp the value and send the clamped number back to the other.
    volumeSlider_ = new QSlider(Qt::Horizontal, this);
    volumeSlider_->setRange(0, 100);
    volumeSlider_->setPageStep(10);
    volume_ = new QSpinBox(this);
    volume_->setRange(0, 100);
    volume_->setSuffix(QStringLiteral(" %"));
    // The two connections form a loop that ends by itself, since setValue() with the value already
    // held emits nothing: drag the slider to 70, the box becomes 70 and asks the slider for 70,
    // which is no change.
    connect(volumeSlider_, &QSlider::valueChanged, volume_, &QSpinBox::setValue);
    connect(volume_, &QSpinBox::valueChanged, volumeSlider_, &QSlider::setValue);
    // Set after the connections, so that the slider follows: 40 here moves both. At 0 no signal
    // comes, but the slider already starts at 0.
    volume_->setValue(options.volume);
    auto* volumeRow = new QHBoxLayout;
    volumeRow->addWidget(volumeSlider_, 1);
    volumeRow->addWidget(volume_);

    edgeScrolling_ = new QCheckBox(tr("Прокрутка у края карты"), this);
    edgeScrolling_->setChecked(options.edgeScrolling);

    scale_ = new QComboBox(this);
    // The label is for reading only, with the locale's decimal sign (150 gives 1.5 or 1,5); the
    // per cent number travels as the item's data.
    for (int scale : Scales)
        scale_->addItem(QStringLiteral("%1 ×").arg(QLocale().toString(scale / 100.0)), scale);
    // findData() gives -1 for a scale that is not in the list, and -1 would leave the box empty,
    // to be read back as 0; the first entry, 100, is taken instead.
    scale_->setCurrentIndex(std::max(0, scale_->findData(options.scale)));
    auto* scaleNote = new QLabel(tr("Масштаб окна меняется при следующем запуске игры."), this);
    scaleNote->setWordWrap(true);

    language_ = new QComboBox(this);
    language_->addItem(tr("Как в системе"), int(LanguageChoice::System));
    language_->addItem(tr("Русский"), int(LanguageChoice::Russian));
    // Each language by its own name, whatever the dialog speaks.
    language_->addItem(QStringLiteral("English"), int(LanguageChoice::English));
    language_->setCurrentIndex(std::max(0, language_->findData(int(options.language))));
    auto* languageNote = new QLabel(tr("Язык меняется при следующем запуске."), this);
    languageNote->setWordWrap(true);

    auto* form = new QFormLayout;
    form->addRow(muted_);
    form->addRow(tr("Громкость"), volumeRow);
    form->addRow(edgeScrolling_);
    form->addRow(tr("Масштаб окна"), scale_);
    form->addRow(scaleNote);
    form->addRow(tr("Язык"), language_);
    form->addRow(languageNote);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
    buttons->button(QDialogButtonBox::Cancel)->setText(tr("Отмена"));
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
    // toggled tells only of changes, and the box was set before the connection, so the opening
    // state is applied by hand.
    showVolume(options.muted);
    muted_->setFocus();
}

// The volume is read even while its controls are disabled, so muting at 40 gives muted with volume
// 40, and the level is there again when the sound comes back.
GameOptions OptionsDialog::options() const {
    GameOptions options;
    options.muted = muted_->isChecked();
    options.volume = volume_->value();
    options.edgeScrolling = edgeScrolling_->isChecked();
    options.scale = scale_->currentData().toInt();
    options.language = LanguageChoice(language_->currentData().toInt());
    return options;
}

// exec() blocks until the dialog closes. Cancel, Esc and the window's close button all end as not
// accepted and give nothing, which differs from OK with unchanged options.
std::optional<GameOptions> askOptionsInDialog(const GameOptions& options, QWidget* parent) {
    OptionsDialog dialog(options, parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.options();
}

} // namespace bf
