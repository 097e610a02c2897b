// A figure in the 30-unit cell: legs, torso, arms, head, then what makes the kind.
#include "Figure.h"

#include "Paint.h"

#include <QPainterPath>

namespace datagen {
namespace {

constexpr double kLine = 0.8;
// Centre of the head, with y growing downwards. With the radius below, the head spans x 10.4 to
// 19.6 and y 3.4 to 12.6, so it just overlaps the torso, which starts at 12.5.
constexpr QPointF kHead(15, 8);
constexpr double kHeadR = 4.6;

// Sets the outline and fill for what is drawn next. Both stay on the painter, so code that changes
// colour inside a loop has to call this again before the next pass.
void shape(QPainter& p, QColor fill) {
    p.setPen(inkPen(kLine));
    p.setBrush(fill);
}

// Draws the legs from the hips at y 20. In profile they swing apart; from the front or back one
// foot is lifted instead. Any stride other than 1 or 2 gives a standing figure.
void drawLegs(QPainter& p, const Look& l, View view, int stride) {
    shape(p, l.legs);
    if (view == View::Right) {
        // The leg drawn second lies on top. Stride 1 puts it behind, with the foot around x 11,
        // and stride 2 puts it ahead, around x 17, which makes the two walking tiles differ. At 0
        // both legs coincide.
        const double swing = stride == 1 ? 3 : stride == 2 ? -3 : 0;
        for (double s : {swing, -swing}) {
            QPainterPath leg;
            leg.moveTo(14, 20);
            leg.lineTo(14 + s - 1.6, 27);
            leg.lineTo(14 + s + 1.6, 27);
            leg.lineTo(17, 20);
            leg.closeSubpath();
            p.drawPath(leg);
            shape(p, l.shoes);
            // The shoe reaches further to the right than the leg, giving a toe: with s = 3 the leg
            // ends at 15.4 to 18.6 and the shoe spans 15.2 to 19.8.
            p.drawRoundedRect(QRectF(14 + s - 1.8, 26.2, 4.6, 2.3), 1, 1);
            shape(p, l.legs);
        }
        return;
    }
    // Indexed by side, 1 for the leg on the left of the picture and 2 for the right; entry 0 is
    // only a filler.
    const double lift[] = {0, stride == 1 ? 1.2 : 0, stride == 2 ? 1.2 : 0};
    const double gap = l.halfWidth > 6 ? 1.0 : 0.6;
    for (int side : {1, 2}) {
        const double x = side == 1 ? 15 - gap - 3.2 : 15 + gap;
        // A lifted leg is shortened from below, so the hip stays at y 20. The shoe rises by the
        // same 1.2 and keeps covering the leg's end.
        p.drawRect(QRectF(x, 20, 3.2, 6.5 - lift[side]));
        shape(p, l.shoes);
        p.drawRoundedRect(QRectF(x - 0.4, 25.8 - lift[side], 4, 2.4), 1, 1);
        shape(p, l.legs);
    }
}

void drawTorso(QPainter& p, const Look& l, View view) {
    // In profile every figure has the same depth; halfWidth counts only from the front and back.
    const double w = view == View::Right ? 3.8 : l.halfWidth;
    // The hem of a long coat takes precedence over that of a skirt. Even the shortest, at 21.5,
    // covers the tops of the legs at 20, so the torso must be drawn after them.
    const double bottom = l.longCoat ? 25 : l.skirt ? 24 : 21.5;
    shape(p, l.top);
    QPainterPath body;
    body.moveTo(15 - w + 0.8, 12.5);
    body.lineTo(15 + w - 0.8, 12.5);
    // Skirts and coats flare by 1.2 on each side at the hem.
    body.quadTo(15 + w, 12.8, 15 + w + (l.skirt || l.longCoat ? 1.2 : 0), bottom);
    body.lineTo(15 - w - (l.skirt || l.longCoat ? 1.2 : 0), bottom);
    body.quadTo(15 - w, 12.8, 15 - w + 0.8, 12.5);
    p.drawPath(body);
    if (l.skirt) {
        shape(p, l.legs);
        // The band in the leg colour is as wide as the flared hem: with w = 5 it runs from 8.8 to
        // 21.2, and its lower edge is the hem at 24.
        p.drawRect(QRectF(15 - w - 1.2, 19.5, 2 * w + 2.4, 4.5));
    }
    if (l.stripes && view != View::Back) {
        p.setPen(QPen(l.accent, 0.8));
        const double x = view == View::Right ? 15 : 15 - w + 1.4;
        p.drawLine(QPointF(x, 13.5), QPointF(x, bottom - 0.8));
        if (view == View::Front) {
            p.drawLine(QPointF(15 + w - 1.4, 13.5), QPointF(15 + w - 1.4, bottom - 0.8));
        }
    }
    if (l.stripes && view == View::Back) {
        p.setPen(QPen(l.accent, 0.8));
        p.drawLine(QPointF(15 - w + 0.8, 13.5), QPointF(15 - w + 0.8, bottom - 0.8));
        p.drawLine(QPointF(15 + w - 0.8, 13.5), QPointF(15 + w - 0.8, bottom - 0.8));
    }
    if (view == View::Front && l.tie) {
        shape(p, l.accent);
        QPainterPath tie;
        tie.moveTo(14.2, 12.8);
        tie.lineTo(15.8, 12.8);
        tie.lineTo(16.3, 18);
        tie.lineTo(15, 19.5);
        tie.lineTo(13.7, 18);
        tie.closeSubpath();
        p.drawPath(tie);
    }
    if (view == View::Front && l.chain) {
        p.setPen(QPen(l.accent, 0.9));
        p.setBrush(Qt::NoBrush);
        // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock. From
        // 200 over 140 degrees is the lower part of the ellipse, so the chain hangs down to y
        // 16.5, where the pendant is placed.
        p.drawArc(QRectF(12, 10, 6, 6.5), 200 * 16, 140 * 16);
        p.setPen(Qt::NoPen);
        p.setBrush(l.accent);
        p.drawEllipse(QPointF(15, 16.6), 1.1, 1.1);
    }
    if (l.longCoat && view == View::Front) {
        p.setPen(inkPen(0.5));
        p.drawLine(QPointF(15, 13), QPointF(15, bottom));
    }
}

void drawArms(QPainter& p, const Look& l, View view, int stride) {
    shape(p, l.top);
    if (view == View::Right) {
        // The sign is opposite to the swing in drawLegs. Stride 1 puts the hand at x 12.5 and
        // stride 2 at 17.5.
        const double swing = stride == 1 ? -2.5 : stride == 2 ? 2.5 : 0;
        QPainterPath arm;
        arm.moveTo(14, 13.5);
        arm.lineTo(16, 13.5);
        arm.lineTo(16 + swing + 0.9, 20);
        arm.lineTo(14 + swing - 0.9, 20);
        arm.closeSubpath();
        p.drawPath(arm);
        shape(p, l.skin);
        p.drawEllipse(QPointF(15 + swing, 20.5), 1.2, 1.2);
        return;
    }
    for (int side : {-1, 1}) {
        // Arms follow the body's width. With halfWidth 6 the right sleeve runs from 20.6 to 23.2
        // and overlaps the torso edge at 21, leaving no gap.
        const double x = 15 + side * (l.halfWidth + 0.9);
        p.drawRoundedRect(QRectF(x - 1.3, 13, 2.6, 7.5), 1.2, 1.2);
        shape(p, l.skin);
        p.drawEllipse(QPointF(x, 21), 1.2, 1.2);
        shape(p, l.top);
    }
}

void drawBackpack(QPainter& p, const Look& l, View view) {
    if (!l.backpack) {
        return;
    }
    shape(p, l.accent);
    if (view == View::Back) {
        p.drawRoundedRect(QRectF(11.5, 13.5, 7, 7), 1.5, 1.5);
        p.drawLine(QPointF(12.5, 17), QPointF(17.5, 17));
    } else if (view == View::Right) {
        // The torso's left edge in profile is at 11.2, so the last unit of the pack, up to 12.2,
        // is hidden once the torso is drawn over it.
        p.drawRoundedRect(QRectF(9.2, 13.5, 3, 6.5), 1, 1);
    }
}

void drawEyes(QPainter& p, const Look& l, View view) {
    const double y = kHead.y() + 0.2;
    const QList<double> xs = view == View::Front ? QList<double>{13.3, 16.7} : QList<double>{17.6};
    if (l.shades) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(16, 18, 30));
        if (view == View::Front) {
            p.drawRoundedRect(QRectF(11.4, y - 1.3, 7.2, 2.4), 0.8, 0.8);
        } else {
            p.drawRoundedRect(QRectF(16.2, y - 1.3, 3.4, 2.4), 0.8, 0.8);
        }
        // Shades replace the eyes and also the mouth, which is drawn further down.
        return;
    }
    for (double x : xs) {
        // The shadow is wider and sits lower than the white drawn over it, so only a rim remains
        // visible below the eye.
        if (l.tiredEyes) {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(120, 70, 120));
            p.drawEllipse(QPointF(x, y + 0.6), 1.3, 1.0);
        }
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(250, 250, 250));
        p.drawEllipse(QPointF(x, y), 1.0, 1.0);
        p.setBrush(QColor(24, 24, 30));
        // In profile the pupil moves towards the side the figure faces.
        p.drawEllipse(QPointF(x + (view == View::Right ? 0.35 : 0), y + 0.1), 0.5, 0.55);
        if (l.glasses) {
            p.setPen(QPen(QColor(30, 30, 40), 0.5));
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(QPointF(x, y), 1.6, 1.6);
        }
    }
    if (l.glasses && view == View::Front) {
        p.setPen(QPen(QColor(30, 30, 40), 0.5));
        // The bridge joins the lens edges: 13.3 + 1.6 = 14.9 and 16.7 - 1.6 = 15.1. Moving the
        // eyes or resizing the lenses means changing these numbers too.
        p.drawLine(QPointF(14.9, y), QPointF(15.1, y));
    }
    if (view == View::Front) {
        p.setPen(QPen(QColor(120, 50, 40), 0.5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(14, 10.7), QPointF(16, 10.7));
    }
}

void drawHeadwear(QPainter& p, const Look& l, View view) {
    const bool back = view == View::Back;
    const bool side = view == View::Right;
    switch (l.head) {
    case Headwear::ShortHair:
        shape(p, l.hair);
        // The last two arguments are start and span, not start and end. From the front the hair
        // covers 10 to 170 degrees; from behind it covers -30 to 210 and comes further down the
        // head.
        p.drawChord(QRectF(kHead.x() - kHeadR, kHead.y() - kHeadR, 2 * kHeadR, 2 * kHeadR),
                    back ? -30 * 16 : 10 * 16, back ? 240 * 16 : 160 * 16);
        break;
    case Headwear::FlatCap:
        shape(p, l.hat);
        p.drawChord(QRectF(10.2, 3, 9.6, 7.5), 0, 180 * 16);
        if (!back) {
            const QRectF brim = side ? QRectF(17, 5.6, 4.5, 1.6) : QRectF(10.5, 5.8, 9, 1.8);
            p.drawRoundedRect(brim, 0.8, 0.8);
        }
        break;
    case Headwear::BackwardCap: {
        shape(p, l.hat);
        p.drawChord(QRectF(10.2, 3, 9.6, 7.5), 0, 180 * 16);
        // The brim points away from the face: it is behind the head in profile, in full view from
        // the back, and only a small strip shows from the front.
        const QRectF brim = side   ? QRectF(8.5, 5.6, 4.5, 1.6)
                            : back ? QRectF(10.5, 5.8, 9, 1.8)
                                   : QRectF(13, 3.3, 4, 1.2);
        p.drawRoundedRect(brim, 0.8, 0.8);
        break;
    }
    case Headwear::Mohawk: {
        // A tall fin of spikes from the forehead back over the shaved head.
        shape(p, l.hair);
        const double x = side ? 14 : 15;
        const double w = side ? 3.2 : 1.6;
        QPainterPath crest;
        crest.moveTo(x - w, 5);
        crest.lineTo(x - w - 0.2, 1.4);
        crest.lineTo(x - w / 2, -1.2);
        crest.lineTo(x, 0.8);
        crest.lineTo(x + w / 2, -1.2);
        crest.lineTo(x + w + 0.2, 1.4);
        crest.lineTo(x + w, 5);
        crest.closeSubpath();
        p.drawPath(crest);
        break;
    }
    case Headwear::Bun:
        shape(p, l.hair);
        p.drawChord(QRectF(kHead.x() - kHeadR - 0.3, kHead.y() - kHeadR - 0.3, 2 * kHeadR + 0.6,
                           2 * kHeadR + 0.6),
                    back ? -60 * 16 : 5 * 16, back ? 300 * 16 : 170 * 16);
        // The knot sits above the head, moved towards the back of it in profile.
        p.drawEllipse(side ? QPointF(12, 2.6) : QPointF(15, 2.2), 2.4, 2.2);
        break;
    case Headwear::Hood: {
        shape(p, l.top);
        QPainterPath hood;
        hood.addEllipse(kHead, kHeadR + 1.4, kHeadR + 1.3);
        // Cutting an oval out of the hood leaves the skin and eyes drawn earlier visible through
        // it. From behind the hood stays whole and covers the head.
        if (!back) {
            QPainterPath face;
            face.addEllipse(side ? QPointF(16.6, 8.6) : QPointF(15, 8.8), 3.4, 3.7);
            hood = hood.subtracted(face);
        }
        p.drawPath(hood);
        break;
    }
    case Headwear::Fedora:
        shape(p, l.hat);
        p.drawRoundedRect(QRectF(8.2, 4.6, 13.6, 2), 1, 1);
        // The crown is drawn after the brim and covers the part where they overlap, from y 4.6 to
        // 5.4.
        p.drawRoundedRect(QRectF(11, 0.8, 8, 4.6), 1.5, 1.5);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(180, 40, 40));
        p.drawRect(QRectF(11.3, 3.8, 7.4, 1));
        break;
    case Headwear::Beard: {
        shape(p, l.hair);
        p.drawChord(QRectF(kHead.x() - kHeadR, kHead.y() - kHeadR, 2 * kHeadR, 2 * kHeadR),
                    back ? -30 * 16 : 20 * 16, back ? 240 * 16 : 140 * 16);
        if (!back) {
            QPainterPath beard;
            // In profile the beard moves 2 units forward. It reaches down to y 18, well below the
            // chin, and lies over the torso because the head is drawn later.
            const double cx = side ? 17 : 15;
            beard.moveTo(cx - 3.5, 9.5);
            beard.quadTo(cx, 11, cx + 3.5, 9.5);
            beard.quadTo(cx + 2, 17, cx, 18);
            beard.quadTo(cx - 2, 17, cx - 3.5, 9.5);
            p.drawPath(beard);
        }
        break;
    }
    }
}

// Works from the skin outwards: eyes go on the bare head and headwear comes last, so hair, brims
// and hoods can cover both.
void drawHead(QPainter& p, const Look& l, View view) {
    shape(p, l.skin);
    p.drawEllipse(kHead, kHeadR, kHeadR);
    if (view == View::Right) {
        // The nose breaks the outline on the right, reaching x 20.2 where the head ends at 19.6.
        p.drawEllipse(QPointF(kHead.x() + kHeadR - 0.3, kHead.y() + 1), 0.9, 0.9);
    }
    if (view != View::Back) {
        drawEyes(p, l, view);
    }
    drawHeadwear(p, l, view);
}

// The staff stands at a fixed place to the right of the body, the same in each view and for every
// body width.
void drawStaff(QPainter& p) {
    p.setPen(QPen(QColor(120, 80, 40), 1.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(23.5, 4), QPointF(23.5, 28));
    p.setPen(inkPen(0.5));
    p.setBrush(QColor(150, 100, 50));
    p.drawEllipse(QPointF(23.5, 3.5), 1.4, 1.4);
}

} // namespace

// Later parts cover earlier ones, so the order of calls decides what is in front. There is no left
// view; a caller mirrors the right one. The painter must already be set to the cell's units, and
// its pen and brush are left changed.
void drawFigure(QPainter& p, const Look& look, View view, int stride) {
    if (view == View::Front) {
        drawBackpack(p, look, view);
    }
    drawLegs(p, look, view, stride);
    if (view == View::Right) {
        // Seen from the side the pack goes under the torso and arm.
        drawBackpack(p, look, view);
    }
    drawTorso(p, look, view);
    drawArms(p, look, view, stride);
    if (view == View::Back) {
        // Seen from behind the pack is nearest to the viewer, so it goes over the torso and arms.
        drawBackpack(p, look, view);
    }
    drawHead(p, look, view);
    if (look.staff) {
        drawStaff(p);
    }
}

} // namespace datagen
