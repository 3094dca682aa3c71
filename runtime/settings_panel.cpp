// SPDX-FileCopyrightText: 2026 The Task Stopper developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settings_panel.h"

#include "audio/audio.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QSlider>

#include <type_traits>

namespace rt {

namespace {
// Builds the settings panel row by row, each control starting from the current value. The sound's
// controls act directly on the audio object, while the others write into the shared Settings and
// then call the change callback, which takes no arguments and so relies on the value being stored
// first. Groups of radio buttons report an index, which each row turns into its own setting.
const QColor kText(244, 238, 222);

// Hands back the widget it was given, with its own type, so that a control can be created and
// styled in one expression.
template <class W> W* lightText(W* w)
{
    // Only labels have a text format, so for the check boxes and radio buttons this call must not
    // be compiled at all.
    if constexpr (std::is_base_of_v<QLabel, W>)
        w->setTextFormat(Qt::PlainText);
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, kText);
    p.setColor(QPalette::ButtonText, kText);
    w->setPalette(p);
    w->setFont(panelFont(10.5, true));
    return w;
}

// A row of the panel: its name on the left, what it sets on the right.
QWidget* row(const QString& name, std::initializer_list<QWidget*> controls)
{
    // Created without a parent; the layout makes the label and controls children of this widget,
    // and the caller passes it on to add().
    auto* r = new QWidget;
    auto* line = new QHBoxLayout(r);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(8);
    auto* label = lightText(new QLabel(name));
    // A common minimum width lines up the controls of the rows below one another.
    label->setMinimumWidth(110);
    line->addWidget(label);
    for (QWidget* c : controls)
        line->addWidget(c);
    line->addStretch(1);
    return r;
}

// Radio buttons for each choice, the current one checked; picking one calls `picked` with its index.
std::vector<QRadioButton*> choices(const QStringList& names, int current, std::function<void(int)> picked,
                                   QObject* owner)
{
    // A group of its own makes the buttons exclusive among themselves, and its ids are the indexes
    // that `picked` receives.
    auto* group = new QButtonGroup(owner);
    std::vector<QRadioButton*> buttons;
    for (int k = 0; k < names.size(); ++k) {
        auto* b = lightText(new QRadioButton(names[k]));
        b->setChecked(k == current);
        group->addButton(b, k);
        buttons.push_back(b);
    }
    // idClicked comes from clicks and not from setChecked(), so checking the current choice above
    // does not count as picking it. With the owner as context, the connection ends when the owner
    // is destroyed.
    QObject::connect(group, &QButtonGroup::idClicked, owner, [picked = std::move(picked)](int k) { picked(k); });
    return buttons;
}
} // namespace

SettingsPanel::SettingsPanel(QWidget* screenWindow, Settings& settings, std::function<void()> changed,
                             std::function<void()> close)
    : Overlay(screenWindow, tr("設定")), settings_(settings), changed_(std::move(changed))
{
    audio::Audio& sound = audio::current();
    auto* volume = new QSlider(Qt::Horizontal);
    volume->setRange(0, 100);
    volume->setSingleStep(10);
    volume->setPageStep(10);
    // Set before valueChanged is connected, so opening the panel does not set the volume again.
    volume->setValue(sound.volume());
    volume->setFixedWidth(120);
    volume->setAccessibleName(tr("音量"));
    auto* shown = lightText(new QLabel(QString::number(sound.volume())));
    shown->setFixedWidth(28);
    QObject::connect(volume, &QSlider::valueChanged, volume, [shown](int v) {
        audio::current().setVolume(v);
        shown->setText(QString::number(v));
    });
    auto* mute = lightText(new QCheckBox(tr("ミュート")));
    mute->setChecked(sound.muted());
    QObject::connect(mute, &QCheckBox::toggled, mute, [](bool on) { audio::current().setMuted(on); });
    add(row(tr("音量"), {volume, shown, mute}));

    auto* fullScreen = lightText(new QCheckBox(tr("全画面で表示する（F11）")));
    fullScreen->setChecked(settings_.fullScreen);
    add(row(tr("画面"), {fullScreen}));

    // Index and scale differ by one: scale 2 checks index 1, and picking index 2 stores scale 3.
    // The last choice matches kLargestScale, to which load() clamps.
    const auto sizes = choices(
        {QStringLiteral("×1"), QStringLiteral("×2"), QStringLiteral("×3")}, settings_.scale - 1,
        [this](int k) {
            settings_.scale = k + 1;
            changed_();
        },
        this);
    auto* sizeRow = add(row(tr("ウィンドウ"), {sizes[0], sizes[1], sizes[2]}));
    // The scale applies only to a window that is not full screen, so its row is disabled
    // meanwhile; the handler below keeps this in step.
    sizeRow->setEnabled(!settings_.fullScreen);
    QObject::connect(fullScreen, &QCheckBox::toggled, fullScreen, [this, sizeRow](bool on) {
        settings_.fullScreen = on;
        sizeRow->setEnabled(!on);
        changed_();
    });

    // The names stand in the order of Settings::Pace, because the index is cast straight to it:
    // index 2 is Fast.
    const auto paces = choices(
        {tr("遅い"), tr("普通"), tr("速い")}, int(settings_.autoAdvance),
        [this](int k) {
            settings_.autoAdvance = Settings::Pace(k);
            changed_();
        },
        this);
    add(row(tr("自動送り"), {paces[0], paces[1], paces[2]}));

    auto* pauseInactive = lightText(new QCheckBox(tr("ウィンドウを離れたら一時停止")));
    pauseInactive->setChecked(settings_.pauseWhenInactive);
    QObject::connect(pauseInactive, &QCheckBox::toggled, pauseInactive, [this](bool on) {
        settings_.pauseWhenInactive = on;
        changed_();
    });
    add(row(tr("プレイ"), {pauseInactive}));

    // Each language is named in its own; the choice takes effect from the next screen.
    const auto languages = choices(
        {tr("自動"), QStringLiteral("日本語"), QStringLiteral("English")},
        settings_.language ? 1 + int(*settings_.language) : 0,
        [this](int k) {
            // Index 0 clears the choice, and the others are shifted by one: index 2 stores
            // Language(1), which checks index 2 again next time.
            settings_.language = k == 0 ? std::nullopt : std::optional(Language(k - 1));
            changed_();
        },
        this);
    add(row(tr("言語"), {languages[0], languages[1], languages[2]}));

    addButton(tr("閉じる"), std::move(close));
    focusFirst();
}

} // namespace rt
