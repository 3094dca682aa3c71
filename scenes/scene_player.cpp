// SPDX-FileCopyrightText: 2026 The Task Stopper developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scenes/scene_player.h"

namespace scene {

using namespace rt;

Text Text::count(std::function<int(const game::Run&)> value)
{
    Text t;
    t.kind_ = Kind::Count;
    t.count_ = std::move(value);
    return t;
}

QString Text::resolve(const game::Run& run) const
{
    switch (kind_) {
    case Kind::Player: return run.playerName;
    case Kind::Count: return QString::number(count_(run));
    case Kind::Literal: break;
    }
    return literal_;
}

std::optional<QString> Text::literal() const
{
    if (kind_ == Kind::Literal)
        return literal_;
    return std::nullopt;
}

namespace {
Action make(Action::Kind kind, const QString& target = {}, const QString& source = {})
{
    Action a;
    a.kind = kind;
    a.target = target;
    a.source = source;
    return a;
}
} // namespace

Action say(Text speaker, Text first, Text second)
{
    Action a = make(Action::Kind::Say);
    a.speaker = std::move(speaker);
    a.first = std::move(first);
    a.second = std::move(second);
    return a;
}

Action narrate(Text first, Text second) { return say({}, std::move(first), std::move(second)); }
Action showImage(const QString& control) { return make(Action::Kind::Show, control); }
Action hideImage(const QString& control) { return make(Action::Kind::Hide, control); }
Action showLeft() { return showImage(kLeftSlot); }
Action hideLeft() { return hideImage(kLeftSlot); }
Action showRight() { return showImage(kRightSlot); }
Action hideRight() { return hideImage(kRightSlot); }
Action rightGets(const QString& stock) { return make(Action::Kind::Copy, kRightSlot, stock); }
Action leftGets(const QString& stock) { return make(Action::Kind::Copy, kLeftSlot, stock); }
Action background(const QString& from, const QString& to) { return make(Action::Kind::Swap, from, to); }

Action skip(int more)
{
    Action a = make(Action::Kind::Skip);
    a.amount = more;
    return a;
}

const Step* Script::find(int number) const
{
    for (const Step& s : steps)
        if (s.number == number)
            return &s;
    return nullptr;
}

// --- Layout rows

namespace {
// An image row that no member is bound to: handlers reach it by its name.
Ctl imageRow(const QString& name, const QString& picture, int left, int top, int width, int height)
{
    Ctl row(Ctl::Kind::Image, name);
    row.text = picture;
    row.left = left, row.top = top, row.width = width, row.height = height;
    return row;
}
} // namespace

Ctl Scene::okButton(const QString& name, int left, int top)
{
    return button(ok_, name, QStringLiteral("OK"), left, top, 1095, 495).font(18, true).click([this] { okClick(); });
}

Ctl Scene::speakerLabel(int left, int top, const QString& caption)
{
    return label(speaker_, QStringLiteral("Label1"), caption, left, top, kSpeakerWidth, 375)
        .font(18, true)
        .transparentBack()
        .shrinkToFit();
}

Ctl Scene::firstLine(int left, int top, int width, const QString& caption)
{
    return label(first_, QStringLiteral("Label2"), caption, left, top, width, 375).font(15.75, true).transparentBack();
}

Ctl Scene::secondLine(int left, int top, int width, const QString& caption)
{
    return label(second_, QStringLiteral("Label3"), caption, left, top, width, 375).font(15.75, true).transparentBack();
}

Ctl Scene::leftSlot(int left, int top) { return image(left_, kLeftSlot, {}, left, top, 1125, 1185).hidden(); }
Ctl Scene::rightSlot(int left, int top) { return image(right_, kRightSlot, {}, left, top, 1125, 1185).hidden(); }

Ctl Scene::panel(int left, int top, int width, int height)
{
    Ctl row = imageRow(QStringLiteral("Image3"), pic::panel, left, top, width, height);
    const Picture own = picture(pic::panel);
    row.stretch = !(width == own.widthTwips() && height == own.heightTwips());
    return row;
}

Ctl Scene::backdrop(const QString& name, const QString& picture, int left, int top, int width, int height)
{
    return imageRow(name, picture, left, top, width, height).stretched();
}

Ctl Scene::stock(const QString& name, const QString& picture, int left, int top)
{
    const Picture p = rt::picture(picture);
    return imageRow(name, picture, left, top, p.widthTwips(), p.heightTwips()).hidden();
}

Layout Scene::withFaces(Layout rows)
{
    rows.push_back(stock(QStringLiteral("Image6"), pic::face1));
    rows.push_back(stock(QStringLiteral("Image7"), pic::face2));
    rows.push_back(stock(QStringLiteral("Image8"), pic::face3));
    return rows;
}

// --- Load step and clicks

Image* Scene::imageNamed(const QString& name) const
{
    auto* image = dynamic_cast<Image*>(control(name));
    if (!image)
        qWarning("%s has no image %s", qPrintable(this->name()), qPrintable(name));
    return image;
}

void Scene::onLoad()
{
    arrive();
    const Script& s = script();
    if (s.start)
        step = *s.start;
    // Portrait rule: the face picked on the enlistment application, the first one if none was.
    static const char* const faces[] = {"Image6", "Image7", "Image8"};
    const int face = run().face;
    if (Image* picked = imageNamed(faces[face >= 0 && face < 3 ? face : 0]))
        left_->setPicture(picked->picture());
    apply(s.opening);
}

void Scene::okClick()
{
    step += 1;
    const Script& s = script();
    if (step == s.last) {
        show(s.exit.next(run())); // unloads this scene: touch nothing after it
        return;
    }
    if (const Step* st = s.find(step))
        apply(st->actions);
}

void Scene::apply(const std::vector<Action>& actions)
{
    for (const Action& a : actions) {
        switch (a.kind) {
        case Action::Kind::Say:
            speaker_->setCaption(a.speaker.resolve(run()));
            first_->setCaption(a.first.resolve(run()));
            second_->setCaption(a.second.resolve(run()));
            break;
        case Action::Kind::Show:
        case Action::Kind::Hide:
            if (Image* im = imageNamed(a.target))
                im->setVisible(a.kind == Action::Kind::Show);
            break;
        case Action::Kind::Copy: {
            Image* to = imageNamed(a.target);
            Image* from = imageNamed(a.source);
            if (to && from)
                to->setPicture(from->picture());
            break;
        }
        case Action::Kind::Swap:
            if (Image* from = imageNamed(a.target))
                from->setVisible(false);
            if (Image* to = imageNamed(a.source))
                to->setVisible(true);
            break;
        case Action::Kind::Skip: step += a.amount; break;
        }
    }
}

} // namespace scene
