/*
 * Computes the affine maps that place an underlay on the plan. Scaling by two points and by sheet
 * scale both rebuild the map from its turn and a point that must not move, while moving and
 * straightening append a plan-side shift or rotation to the map they are given. NewUnderlay picks
 * the starting map by the source's kind. Except for that new underlay nothing is stored: each step
 * returns a fresh map, and a refused one throws before it has changed anything.
 */
#include "underlay/Calibration.h"

#include "underlay/DxfLines.h"

#include "platform/Errors.h"
#include "platform/Translate.h"

#include <QLineF>

#include <cmath>
#include <numbers>

namespace {

// Source points closer than this count as one.
constexpr double SamePointDistance = 1e-6;
// The sheet scale a PDF page is first shown at.
constexpr int FirstSheetScale = 100;
// Millimetres per PDF point.
constexpr double MillimetresPerPoint = 25.4 / 72.0;

[[noreturn]] void refuse(const char* text) { throw rt::InputError(Translate("Underlay", text)); }

// The map's turn, in radians.
double turnOf(const QTransform& toPlan) { return std::atan2(toPlan.m12(), toPlan.m11()); }

// A uniform map of this scale and turn that takes source to where toPlan took it.
QTransform withScale(const QTransform& toPlan, double scale, QPointF keep)
{
    const double turn = turnOf(toPlan);
    const double c = scale * std::cos(turn), s = scale * std::sin(turn);
    const QTransform linear(c, s, -s, c, 0, 0);
    // The shift makes up for where the new scale alone would put the kept point. With no turn, a
    // scale of 2 and keep (10, 0) shown at plan (5, 0), linear gives (20, 0), the shift is (-15,
    // 0) and the point lands at 5 again.
    const QPointF shift = toPlan.map(keep) - linear.map(keep);
    return QTransform(c, s, -s, c, shift.x(), shift.y());
}

} // namespace

double PlanUnitsPerSourceUnit(const QTransform& toPlan) { return std::hypot(toPlan.m11(), toPlan.m12()); }

QTransform ScaledByTwoPoints(const QTransform& toPlan, QPointF a, QPointF b, double metres)
{
    const double length = QLineF(a, b).length();
    // The length is the divisor below. The negated form also refuses NaN, which a plain "less
    // than" test would let through.
    if (!(length > SamePointDistance))
        refuse(QT_TRANSLATE_NOOP("Underlay", "Точки совпадают: укажите две разные точки"));
    if (!(metres > 0) || !std::isfinite(metres))
        refuse(QT_TRANSLATE_NOOP("Underlay", "Расстояние между точками должно быть больше нуля"));
    return withScale(toPlan, metres * PlanUnitsPerMetre / length, a);
}

QTransform MovedToPoint(const QTransform& toPlan, QPointF source, QPointF plan)
{
    // The shift is measured in plan units, so it has to be applied after toPlan; Qt's product
    // applies its left factor first.
    const QPointF shift = plan - toPlan.map(source);
    return toPlan * QTransform::fromTranslate(shift.x(), shift.y());
}

QTransform Straightened(const QTransform& toPlan, QPointF a, QPointF b)
{
    if (!(QLineF(a, b).length() > SamePointDistance))
        refuse(QT_TRANSLATE_NOOP("Underlay", "Точки совпадают: укажите две разные точки"));
    const QPointF pa = toPlan.map(a), pb = toPlan.map(b);
    const double angle = std::atan2(pb.y() - pa.y(), pb.x() - pa.x());
    const double quarter = std::numbers::pi / 2;
    // The turn to the nearest multiple of a quarter, at most 45 degrees either way: a line at 80
    // degrees rounds to 90 and turns by +10, one at 30 rounds to 0 and turns by -30.
    const double turn = std::round(angle / quarter) * quarter - angle;
    QTransform about;
    // Qt applies these to a point in reverse order: pa goes to the origin, the turn happens there,
    // and pa comes back, so a does not move on the plan.
    about.translate(pa.x(), pa.y());
    about.rotateRadians(turn);
    about.translate(-pa.x(), -pa.y());
    return toPlan * about;
}

QTransform AtSheetScale(const TUnderlaySource& source, const QTransform& toPlan, int denominator)
{
    if (source.Kind != TUnderlayKind::PdfPage)
        refuse(QT_TRANSLATE_NOOP("Underlay", "Масштаб листа задаётся только для страницы PDF"));
    if (denominator <= 0)
        refuse(QT_TRANSLATE_NOOP("Underlay", "Масштаб листа должен быть больше нуля"));
    const double metresPerPoint = MillimetresPerPoint * denominator / 1000.0;
    return withScale(toPlan, metresPerPoint * PlanUnitsPerMetre, QPointF(0, 0));
}

TUnderlay NewUnderlay(const TUnderlaySource& source)
{
    TUnderlay underlay;
    underlay.Source = std::make_shared<const TUnderlaySource>(source);
    if (source.Kind == TUnderlayKind::PdfPage)
        underlay.ToPlan = AtSheetScale(source, underlay.ToPlan, FirstSheetScale);
    if (source.Kind == TUnderlayKind::DxfLines) {
        // Its units give the scale: calibrated already, and laid where the import puts the same drawing.
        const double k = PlanUnitsPerDxfUnit(source);
        const QRectF& b = source.Bounds;
        // Bounds has y pointing down, while DxfPlanOrigin expects the drawing's own box with y up.
        // Negating swaps the edges, so the bottom gives the minimum y and the top the maximum.
        underlay.ToPlan = DxfToPlan(k, DxfPlanOrigin({{b.left(), -b.bottom()}, {b.right(), -b.top()}}, k));
        underlay.Locked = true;
    }
    return underlay;
}
